/*
 * Test fixtures that build the meter window inside fresh user folders. MeterProgram's SetUp checks
 * the folders and sets the program title. start() then builds the form, runs its creation handler
 * through platform::guarded, shows it and waits until it is the active window. Every captured
 * error is appended to errors, and visibleAtError records, for each one, whether the form existed
 * and was visible at that moment. MeterWindow calls start() inside SetUp, for tests that need the
 * window running from the first line.
 */
#pragma once

#include "ErrorCapture.h"
#include "FreshUserFolders.h"
#include "meter/TForm1.h"
#include "platform/ErrorBox.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Starts the meter window as the program does (title, window, creation handler,
// then shown), with the settings and the temporary folder in a fresh folder.
class MeterProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        platform::setApplicationTitle(QStringLiteral("Brask Quorvel"));
    }

    void start()
    {
        form = std::make_unique<meter::TForm1>();
        platform::guarded([this] { form->FormCreate(); })();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override { form.reset(); }

    QString configHome() const { return home_.configHome(); }
    QString temporaryFolder() const { return home_.temporaryFolder(); }

    QImage grabClient() const
    {
        return form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<meter::TForm1> form;
    std::vector<QString> errors;
    std::vector<bool> visibleAtError;

private:
    FreshUserFolders home_;
    ErrorCapture errorCapture_{
        errors, [this](const QString&) { visibleAtError.push_back(form && form->isVisible()); }};
};

class MeterWindow : public MeterProgram {
protected:
    void SetUp() override
    {
        MeterProgram::SetUp();
        start();
    }
};
