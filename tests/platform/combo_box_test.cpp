/*
 * Drives a platform::ComboBox with real key clicks and pick calls, then checks the text, the
 * ItemIndex and the changed signals it reports. Each test starts from a focused window and eight
 * entries, with the edit showing Volt but no entry selected. A recorder stores the text and
 * ItemIndex at every change, so tests can compare the last pair or count the changes.
 */
#include "platform/ComboBox.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Combo : ::testing::Test {
    QWidget window;
    // window is declared first, so it already exists when the combo is created as its child, and
    // it deletes the combo when the fixture is destroyed.
    platform::ComboBox* combo = new platform::ComboBox(&window);
    std::vector<std::pair<QString, int>> changes; // text and ItemIndex at each change

    void SetUp() override
    {
        combo->addItems({"Off", "mV", "Volt", "mA", "Ampere", "kOhm", "Ohm", "Durchgang"});
        combo->setEditTextUnselected(QStringLiteral("Volt"));
        // The handler reads the combo while the signal is being handled, so each pair shows the
        // state right after the change.
        QObject::connect(combo, &platform::ComboBox::changed, [this] {
            changes.emplace_back(combo->currentText(), combo->ItemIndex());
        });
        window.show();
        window.activateWindow();
        // The typing tests need this active, focused window so that the line edit receives the
        // clicked keys.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        combo->setFocus();
    }
};

TEST_F(Combo, StartsWithTextButNoEntrySelected)
{
    EXPECT_EQ(combo->currentText(), QStringLiteral("Volt"));
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->count(), 8);
    EXPECT_TRUE(changes.empty());
}

TEST_F(Combo, TypedTextSelectsTheEntryItCompletesTo)
{
    // Selecting all first makes the typed letter replace Volt. Lower-case d still completes to
    // Durchgang, so matching the start of an entry ignores case.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("d"));
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().first, QStringLiteral("Durchgang"));
    EXPECT_EQ(changes.back().second, 7);

    // Backspace removes the selected completion and leaves the prefix D in the entry's spelling. D
    // matches no entry as a whole, so ItemIndex is back to -1.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(combo->currentText(), QStringLiteral("D"));
    EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST_F(Combo, CompletionIsOneChangePerKeystrokeAndCanBeUndone)
{
    combo->lineEdit()->selectAll();
    QTest::keyClick(combo->lineEdit(), Qt::Key_O, Qt::ShiftModifier);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(QStringLiteral("Off"), 0));
    // The typed f agrees with the completed Off, so the entry stays the same and only the
    // selection shrinks to the last f.
    QTest::keyClick(combo->lineEdit(), Qt::Key_F);
    EXPECT_EQ(changes.size(), 1u) << "still the same entry";
    EXPECT_EQ(combo->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(combo->lineEdit()->selectedText(), QStringLiteral("f"));
    // One undo goes back to Volt rather than to O, so a keystroke together with its completion is
    // a single undo step.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Volt"));
}

TEST_F(Combo, TextThatBeginsNoEntrySelectsNone)
{
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("x"));
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), std::make_pair(QStringLiteral("x"), -1));
    EXPECT_EQ(combo->count(), 8);
    // Pressing Return on text that matches no entry must leave the entry list as it is.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(combo->count(), 8) << "Return must not add an entry";
}

TEST_F(Combo, PickingEntriesSelectsThemEvenWhenTheTextAlreadyMatches)
{
    // The indexes run out of order and include the first and last entries.
    for (int index : {3, 7, 0}) {
        changes.clear();
        combo->pick(index);
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.back().second, index);
        EXPECT_EQ(combo->currentText(), combo->itemText(index));
    }
    // Now the text already equals entry 2, yet pick must still report exactly one change carrying
    // index 2.
    combo->setEditTextUnselected(QStringLiteral("Volt"));
    changes.clear();
    combo->pick(2);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(QStringLiteral("Volt"), 2));
}

} // namespace
