/*
 * Checks how the platform error functions word and show failures. errorBoxText appends a full stop
 * depending on the last character. guarded wraps a handler so that a thrown exception is shown and
 * the call returns, and an exception from an unguarded slot is shown while the event loop keeps
 * running. showErrorBox opens a modal critical box captioned with the application title. The
 * CapturedErrors fixture collects the texts shown while it lives into shown.
 */
#include "ErrorCapture.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class CapturedErrors : public ::testing::Test {
protected:
    // Declared before capture_ so that it exists when capture_ is built with a reference to it.
    std::vector<QString> shown;

private:
    ErrorCapture capture_{shown};
};

TEST(ErrorBoxText, AppendsFullStopOnlyAfterCharactersSortingAfterIt)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Resource pips not found", "Resource pips not found."},
        {"Cannot create file \"/x/DS-DIGI.TTF\". No such file or directory",
         "Cannot create file \"/x/DS-DIGI.TTF\". No such file or directory."},
        {"Ends in a digit 7", "Ends in a digit 7."},
        {"Ends in a slash /", "Ends in a slash /."},
        {"Already ends.", "Already ends."},
        {"Ends with a bang!", "Ends with a bang!"},
        {"Ends with a dash -", "Ends with a dash -"},
        {"Ends with a parenthesis)", "Ends with a parenthesis)"},
        {"", ""},
    };
    // A stop is added only when the last character sorts after '.'. For example, '/' sorts right
    // after '.' and gets one, while '-' sorts right before it and does not; an empty message stays
    // empty.
    for (const auto& c : cases)
        EXPECT_EQ(platform::errorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown))
            << c.message;
}

TEST_F(CapturedErrors, GuardedHandlerShowsTheErrorAndReturns)
{
    bool after = false;
    // The wrapper is called at once. If the Error escaped, the test would stop here and after
    // would stay false.
    platform::guarded([] { throw platform::Error(QStringLiteral("Datei fehlt")); })();
    after = true;
    // A standard exception is shown through its what() text and also gets the full stop.
    platform::guarded([] { throw std::runtime_error("plain error"); })();
    // A handler that throws nothing shows nothing, so three calls give two messages.
    platform::guarded([] {})();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], QStringLiteral("Datei fehlt."));
    EXPECT_EQ(shown[1], QStringLiteral("plain error."));
    EXPECT_TRUE(after);
}

TEST_F(CapturedErrors, ErrorEscapingAnUnguardedHandlerIsShownAndTheLoopGoesOn)
{
    QPushButton button(QStringLiteral("Go"));
    int runs = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++runs;
        throw platform::Error(QStringLiteral("Boom"));
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // The wait lets the event loop handle the click and the error before the second click.
    QTest::qWait(20);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], QStringLiteral("Boom."));
    // The button must not stay pressed after its handler threw.
    EXPECT_FALSE(button.isDown());
}

TEST(ErrorBox, IsAStopBoxWithTheTitleAsCaptionAndOnlyOk)
{
    platform::setApplicationTitle(QStringLiteral("Brask Quorvel"));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // showErrorBox blocks inside the modal box, so the inspection is queued to run from the box's
    // own event loop. Accepting the box lets showErrorBox return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->accept();
    });
    platform::showErrorBox(QStringLiteral("Resource <pips> not found"));
    EXPECT_EQ(title, QStringLiteral("Brask Quorvel"));
    // The angle brackets arrive unchanged, and the full stop is added.
    EXPECT_EQ(text, QStringLiteral("Resource <pips> not found."));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

} // namespace
