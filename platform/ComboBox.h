#pragma once

#include <QComboBox>

namespace platform {

// Editable drop-down with typing completion and its own ItemIndex(): a pick selects that entry, any
// text change selects the entry equal to it ignoring case (or -1), setEditTextUnselected() selects
// none. changed() follows every change of the text and every pick, and nothing else: leaving the
// field or pressing Return changes neither.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

    int ItemIndex() const { return itemIndex_; }
    // Does what picking the entry from the list does.
    void pick(int index);
    void setEditTextUnselected(const QString& text);

signals:
    void changed();

private:
    friend class CompletingField;
    void selectPicked(int index);

    int itemIndex_ = -1;
    QString shownText_;
    bool finishingEdit_ = false;
};

} // namespace platform
