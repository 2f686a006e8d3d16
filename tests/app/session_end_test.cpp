// The real program ended the way sessions, terminals and service managers end it:
// the choices made in the window are saved, as by a click on "Schließen".
#include "RealProgram.h"

#include <QFile>
#include <QTest>
#include <csignal>

namespace {

class SessionEnd : public RealProgram {
protected:
    QString settings() const
    {
        QFile file(home().filePath(QStringLiteral("config/Quorvel/settings.reg")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void endWith(int signal)
    {
        ::kill(program_.processId(), signal);
        ASSERT_TRUE(program_.waitForFinished(10000)) << "the program did not end";
        EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program_.exitCode(), 0);
    }

    void expectChoicesSaved()
    {
        const QString saved = settings();
        EXPECT_TRUE(saved.contains(QStringLiteral("\"50p\"=dword:00000001")))
            << saved.toStdString();
        EXPECT_TRUE(saved.contains(QStringLiteral("\"LimeBG\"=dword:00000001")))
            << saved.toStdString();
    }

    void chooseFiftyAndPink()
    {
        clickClient(152 + 8, 134 + 8); // "50%"
        clickClient(240 + 8, 110 + 8); // "Pink"
        ASSERT_TRUE(settings().isEmpty()) << "nothing is saved before the end";
    }
};

TEST_F(SessionEnd, TerminationSignalsSaveTheChoices)
{
    // One program per signal: each test of the fixture starts its own.
    chooseFiftyAndPink();
    endWith(SIGTERM);
    expectChoicesSaved();
}

TEST_F(SessionEnd, HangupSavesTheChoices)
{
    chooseFiftyAndPink();
    endWith(SIGHUP);
    expectChoicesSaved();
}

TEST_F(SessionEnd, InterruptSavesTheChoices)
{
    chooseFiftyAndPink();
    endWith(SIGINT);
    expectChoicesSaved();
}

TEST_F(SessionEnd, AnOpenAboutDialogDoesNotKeepTheProgramAlive)
{
    chooseFiftyAndPink();
    clickClient(144 + 37, 192 + 12); // "Über..."
    for (int attempt = 0; attempt < 40 && visibleWindow(QStringLiteral("^About...$")).isEmpty();
         ++attempt)
        QTest::qWait(50);
    ASSERT_FALSE(visibleWindow(QStringLiteral("^About...$")).isEmpty());
    endWith(SIGTERM);
    expectChoicesSaved();
}

} // namespace
