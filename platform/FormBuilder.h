#pragma once

#include "platform/FontDefinition.h"

#include <QHash>
#include <QRect>
#include <QString>
#include <functional>
#include <span>

class QWidget;

namespace platform {

enum class ControlKind {
    Shape,
    Picture, // drawn with its key colour transparent
    StaticText,
    LinkLabel, // a static text that reports clicks
    Button,    // a push button; with a picture, the picture is its glyph
    GroupBox,
    Panel,
    Edit,
    ComboBox, // an editable drop-down list of `items`
    Memo,
    RadioButton,
    Custom, // a control of the window's own class, made by the window's factory
};

enum ControlOption {
    SizesToText = 1, // keeps its top-left corner and takes the size of its text
    HandCursor = 2,
    // Another control paints its pixels: it keeps its place, text and name for screen readers,
    // draws nothing and lets the mouse through.
    PaintedElsewhere = 4,
};

// One control of a window definition. Controls are created in table order, which is also
// the order the Tab key follows and the order in which siblings are stacked.
struct ControlDefinition {
    ControlKind kind;
    const char* name;                // the designer name, also the control's object name
    const char* parent;              // nullptr for the window itself
    QRect geometry;                  // in the parent's client area
    const char* text = "";           // UTF-8, shown in the language in use (platform/Language.h)
    const char* accessibleName = ""; // what a screen reader calls it; empty: Qt's choice
    const FontDefinition* font = nullptr;
    int options = 0;               // ControlOption flags
    const char* picture = nullptr; // resource path of its picture or glyph
    // A ComboBox's entries, shown in the language in use as the texts are.
    std::span<const char* const> items = {};
};

// Makes a control of kind Custom on `parent`.
using CustomControlFactory =
    std::function<QWidget*(const ControlDefinition& definition, QWidget* parent)>;

// The controls a window definition created, by designer name.
class FormControls {
public:
    // The control of that name. A name the definition lacks, or a control of another type,
    // is a programming error: it throws std::logic_error at once instead of leaving a null
    // pointer for later.
    template <class Control> Control* get(const char* name) const
    {
        auto* control = dynamic_cast<Control*>(find(name));
        if (!control)
            wrongType(name);
        return control;
    }

private:
    friend FormControls buildControls(QWidget*, std::span<const ControlDefinition>, const char*,
                                      const CustomControlFactory&);

    QWidget* find(const char* name) const;
    [[noreturn]] static void wrongType(const char* name);

    QHash<QString, QWidget*> controls_;
};

// Creates the controls of `definitions` on `window`, in table order. `fallbackFamily`, when
// given, stands in for fonts that are not installed.
FormControls buildControls(QWidget* window, std::span<const ControlDefinition> definitions,
                           const char* fallbackFamily = nullptr,
                           const CustomControlFactory& makeCustom = {});

} // namespace platform
