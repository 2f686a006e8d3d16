/*
 * Turns a table of ControlDefinitions into widgets. buildControls walks the table in order, looks
 * up each parent among the controls already made, and creates the widget by kind. It then sets
 * geometry, font, options and accessible name, and records the widget under its object name.
 * FormControls::get later finds controls by that name and checks their type.
 */
#include "FormBuilder.h"

#include "ClickableLabel.h"
#include "ComboBox.h"
#include "KeyColour.h"
#include "Language.h"
#include "Panel.h"
#include "Picture.h"
#include "PushButton.h"
#include "RadioButton.h"
#include "Shape.h"
#include "StaticText.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <limits>
#include <stdexcept>

namespace platform {
namespace {

QWidget* createControl(const ControlDefinition& definition, QWidget* parent,
                       const CustomControlFactory& makeCustom)
{
    // Translated once here, so every kind shows its text in the language in use.
    const QString text = translated(definition.text);
    // A PaintedElsewhere control keeps its text but does not draw: a picture is not even loaded,
    // and a static text is told not to paint.
    const bool drawn = !(definition.options & PaintedElsewhere);
    switch (definition.kind) {
    case ControlKind::Custom:
        // A Custom row in a window that passed no factory is a programming error and names the
        // control.
        if (!makeCustom)
            throw std::logic_error(std::string("no factory for the control ") + definition.name);
        return makeCustom(definition, parent);
    case ControlKind::Shape:
        return new Shape(parent);
    case ControlKind::Picture: {
        auto* picture = new Picture(parent);
        if (definition.picture && drawn)
            picture->setPicture(QImage(QString::fromUtf8(definition.picture)));
        // Every Picture from a definition skips its key colour, so the window shows through.
        picture->setTransparent(true);
        return picture;
    }
    case ControlKind::StaticText: {
        auto* staticText = new StaticText(parent);
        staticText->setText(text);
        staticText->setDrawn(drawn);
        return staticText;
    }
    case ControlKind::LinkLabel: {
        auto* label = new ClickableLabel(parent);
        label->setText(text);
        return label;
    }
    case ControlKind::Button: {
        auto* button = new PushButton(text, parent);
        if (definition.picture) {
            const QImage glyph(QString::fromUtf8(definition.picture));
            button->setIcon(QPixmap::fromImage(withKeyColourTransparent(glyph)));
            // The icon takes the glyph's own size, so the glyph is shown unscaled.
            button->setIconSize(glyph.size());
        }
        return button;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(text, parent);
    case ControlKind::Panel:
        return new Panel(parent);
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, parent);
        // Lifts QLineEdit's default limit of 32767 characters, so a long text is not cut.
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    case ControlKind::ComboBox: {
        auto* combo = new ComboBox(parent);
        for (const char* item : definition.items)
            combo->addItem(translated(item));
        // Set after the items, so the text selects no entry even when it equals one: ItemIndex()
        // stays -1.
        combo->setEditTextUnselected(text);
        return combo;
    }
    case ControlKind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setPlainText(text);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab moves on to the next control; Enter stays in the memo as a new line.
        memo->setTabChangesFocus(true);
        return memo;
    }
    case ControlKind::RadioButton:
        return new RadioButton(text, parent);
    }
    // Reached only by a ControlKind value outside the enumerators.
    throw std::logic_error("unknown control kind");
}

void setAccessibleName(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    // On Linux Qt names an editable list after its text; its field and its opened list, which
    // take the focus, carry the name a screen reader speaks.
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A combo box that is not editable has no line edit.
        if (combo->lineEdit())
            combo->lineEdit()->setAccessibleName(name);
        combo->view()->setAccessibleName(name);
    }
}

} // namespace

QWidget* FormControls::find(const char* name) const
{
    QWidget* control = controls_.value(QString::fromUtf8(name));
    // Throws instead of returning null, so a misspelt name fails where it is used.
    if (!control)
        throw std::logic_error(std::string("the window definition has no control ") + name);
    return control;
}

void FormControls::wrongType(const char* name)
{
    throw std::logic_error(std::string("the control ") + name +
                           " is not of the type the window expects");
}

FormControls buildControls(QWidget* window, std::span<const ControlDefinition> definitions,
                           const char* fallbackFamily, const CustomControlFactory& makeCustom)
{
    FormControls controls;
    for (const ControlDefinition& definition : definitions) {
        // A parent is looked up among the controls built so far, so it must come earlier in the
        // table. A later or unknown parent throws std::logic_error.
        QWidget* parent = definition.parent ? controls.find(definition.parent) : window;
        QWidget* control = createControl(definition, parent, makeCustom);
        control->setObjectName(QString::fromUtf8(definition.name));
        // Geometry comes before the font and SizesToText, so resizing to the size hint keeps the
        // top-left corner and measures the text in its final font.
        control->setGeometry(definition.geometry);
        if (definition.font)
            applyFont(control, *definition.font, fallbackFamily);
        if (definition.options & SizesToText)
            control->resize(control->sizeHint());
        if (definition.options & PaintedElsewhere)
            control->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (definition.options & HandCursor)
            control->setCursor(Qt::PointingHandCursor);
        // An empty accessibleName leaves Qt's own name in place.
        if (*definition.accessibleName)
            setAccessibleName(control, translated(definition.accessibleName));
        // A second control with the same name replaces the first in the lookup; both widgets still
        // exist.
        controls.controls_.insert(control->objectName(), control);
    }
    return controls;
}

} // namespace platform
