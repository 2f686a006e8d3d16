#include "ComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <limits>

namespace platform {

// Completes a typed beginning to the first entry it starts (ignoring case), selecting the added
// part; one undoable text change per keystroke, none while the text stays the same entry.
// Leaving the field or pressing Return makes Qt select the entry the text names and report it as
// activated; that is no pick, and the text stays as it is, so none of it is passed on.
class CompletingField : public QLineEdit {
public:
    explicit CompletingField(ComboBox* combo) : QLineEdit(combo), combo_(combo) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            const QScopedValueRollback finishing(combo_->finishingEdit_, true);
            QLineEdit::keyPressEvent(event);
            return;
        }
        if (!completeWith(event))
            QLineEdit::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        const QScopedValueRollback finishing(combo_->finishingEdit_, true);
        QLineEdit::focusOutEvent(event);
    }

private:
    bool completeWith(QKeyEvent* event)
    {
        const QString typed = event->text();
        constexpr auto commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (typed.isEmpty() || !typed.at(0).isPrint() || (event->modifiers() & commandKeys))
            return false;
        QString text = this->text();
        int cursor = cursorPosition();
        if (hasSelectedText()) {
            cursor = selectionStart();
            text.remove(cursor, selectedText().size());
        }
        text.insert(cursor, typed);
        cursor += typed.size();
        if (cursor != text.size())
            return false;
        const int entry = combo_->findText(text, Qt::MatchStartsWith);
        if (entry < 0)
            return false;
        const QString completed = combo_->itemText(entry);
        if (completed != this->text()) {
            selectAll();
            insert(completed);
        }
        setSelection(cursor, completed.size() - cursor);
        return true;
    }

    ComboBox* combo_;
};

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setLineEdit(new CompletingField(this));
    // Qt's own completer keeps the typed letters' case and, with it, Qt rewrites the text
    // to an entry's case on focus loss, Return and closing the list. Without it the text
    // changes only as the user edits it or picks an entry.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());

    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // Qt also reports the text when it only selects the entry that is shown already.
        if (text == shownText_)
            return;
        shownText_ = text;
        itemIndex_ = findText(text, Qt::MatchFixedString);
        emit changed();
    });
    connect(this, &QComboBox::activated, this, &ComboBox::selectPicked);
}

// A pick of the entry whose text is already shown changes no text but selects it.
void ComboBox::selectPicked(int index)
{
    if (finishingEdit_ || index == itemIndex_)
        return;
    itemIndex_ = index;
    emit changed();
}

void ComboBox::pick(int index)
{
    setCurrentIndex(index);
    selectPicked(index);
}

void ComboBox::setEditTextUnselected(const QString& text)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(-1);
    setEditText(text);
    shownText_ = text;
    itemIndex_ = -1;
}

} // namespace platform
