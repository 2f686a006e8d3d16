#include "ComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <limits>

namespace platform {
namespace {

// Completes a typed beginning to the first entry it starts (ignoring case), selecting the added
// part; one undoable text change per keystroke, none while the text stays the same entry.
class CompletingField : public QLineEdit {
public:
    explicit CompletingField(QComboBox* combo) : QLineEdit(combo), combo_(combo) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!completeWith(event))
            QLineEdit::keyPressEvent(event);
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

    QComboBox* combo_;
};

} // namespace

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
        itemIndex_ = findText(text, Qt::MatchFixedString);
        emit changed();
    });
    connect(this, &QComboBox::activated, this, &ComboBox::selectPicked);
}

// A pick of the entry whose text is already shown changes no text but selects it.
void ComboBox::selectPicked(int index)
{
    if (index == itemIndex_)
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
    itemIndex_ = -1;
}

} // namespace platform
