// The meter window's settings saved when the session asks, without the window closing,
// and the termination signals handled in the program's own event loop.
#include "FreshUserFolders.h"
#include "app/SessionEnd.h"
#include "meter/TForm1.h"
#include "platform/RadioButton.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace {

class SessionSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        // The close saves only what a successful start loaded.
        form_.FormCreate();
        form_.show();
        app::saveWithTheSession(form_);
        form_.RadioButton5->setChecked(true);
    }

    QString settingsFile() const
    {
        return QDir(home_.configHome()).filePath(QStringLiteral("Quorvel/settings.reg"));
    }

    QString settings() const
    {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    FreshUserFolders home_;
    meter::TForm1 form_;
};

TEST_F(SessionSave, CommitRequestSavesAndKeepsTheWindowOpen)
{
    // QSessionManager cannot be made outside Qt; the handler does not look at it.
    alignas(std::max_align_t) char sessionManager[256] = {};
    void* arguments[] = {nullptr, sessionManager};
    const QMetaMethod signal = QMetaMethod::fromSignal(&QGuiApplication::commitDataRequest);
    QMetaObject::activate(qApp, signal.enclosingMetaObject(),
                          signal.methodIndex() - signal.enclosingMetaObject()->methodOffset(),
                          arguments);
    EXPECT_TRUE(settings().contains(QStringLiteral("\"LimeBG\"=dword:00000001")));
    EXPECT_TRUE(form_.isVisible());
}

TEST_F(SessionSave, TerminationSignalClosesTheWindowOnce)
{
    ::raise(SIGTERM);
    for (int attempt = 0; attempt < 100 && form_.isVisible(); ++attempt)
        QTest::qWait(50);
    EXPECT_FALSE(form_.isVisible());
    EXPECT_TRUE(settings().contains(QStringLiteral("\"LimeBG\"=dword:00000001")));

    // A second signal while the program ends changes nothing.
    QFile::remove(settingsFile());
    ::raise(SIGHUP);
    QTest::qWait(100);
    EXPECT_TRUE(settings().isEmpty());
}

} // namespace
