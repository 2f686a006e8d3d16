/*
 * Tests argument handling in two layers. parseProgramArguments maps an argument list to one
 * alternative of a variant: StartWindow, ShowHelp, ShowVersion or UsageError with its message. The
 * built program is also run as a child process with every way of finding a display removed. There,
 * help and version must still answer on standard output with exit code 0, and refusals must come
 * as one line on standard error with exit code 1.
 */
#include "app/ProgramArguments.h"
#include "resources/Version.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using app::parseProgramArguments;

TEST(ProgramArguments, TheWindowTakesNoOptions)
{
    // No arguments at all opens the window.
    EXPECT_TRUE(std::holds_alternative<app::StartWindow>(parseProgramArguments({})));
    // How a session manager restarts the program; Qt reads the option itself.
    EXPECT_TRUE(
        std::holds_alternative<app::StartWindow>(parseProgramArguments({"-session", "1a2b"})));
    // Help wins even with a stray argument after it.
    for (const QStringList& help : {QStringList{"--help"}, {"-h"}, {"--help", "stray"}})
        EXPECT_TRUE(std::holds_alternative<app::ShowHelp>(parseProgramArguments(help)));
    EXPECT_TRUE(std::holds_alternative<app::ShowVersion>(parseProgramArguments({"--version"})));

    // The single-dash "-platform" is reported in its double-dash form. "-session" is accepted with
    // a value but refused without one.
    const std::pair<QStringList, const char*> errors[] = {
        {{"meter.png"}, "unexpected argument \"meter.png\""},
        {{"--reading", "12"}, "unknown option \"--reading\""},
        {{"-platform", "xcb"}, "unknown option \"--platform\""},
        {{"-session"}, "-session needs a value"},
    };
    for (const auto& [arguments, message] : errors) {
        const auto command = parseProgramArguments(arguments);
        ASSERT_TRUE(std::holds_alternative<app::UsageError>(command)) << message;
        EXPECT_EQ(std::get<app::UsageError>(command).message.toStdString(), message);
    }
}

// exitCode is -1 when the child did not end normally.
struct Answer {
    int exitCode;
    QString out;
    QString err;
};

// The real program, with no display of any kind to be found.
Answer runWithoutDisplay(const QStringList& arguments, const QString& standardOutput = {})
{
    // With both display variables and the platform override removed, and the runtime folder
    // pointed at a path that does not exist, the child has no display to connect to.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("/nonexistent"));
    QProcess process;
    process.setProcessEnvironment(environment);
    // Redirecting standard output to a file leaves nothing to read back from the pipe.
    if (!standardOutput.isEmpty())
        process.setStandardOutputFile(standardOutput);
    process.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
    // After 30 s the wait gives up; a crashed child reports -1 through exitStatus.
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(ProgramArguments, HelpAndVersionAnswerWithoutADisplay)
{
    const Answer help = runWithoutDisplay({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: quorvel [options]\n")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("  --version ")) << help.out.toStdString();
    // Help must not list the session option.
    EXPECT_FALSE(help.out.contains("session")) << "a session manager's option is no user's";
    EXPECT_EQ(help.err, QString());

    const Answer version = runWithoutDisplay({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("quorvel " QUORVEL_VERSION "\n"));
    EXPECT_EQ(version.err, QString());
}

TEST(ProgramArguments, AnythingElseIsRefusedInOneLine)
{
    // The third argument holds a newline, and the message must show it escaped as \x0A so the
    // refusal stays on one line.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--bogus"}, "quorvel: unknown option \"--bogus\"; see --help\n"},
        {{"meter.png"}, "quorvel: unexpected argument \"meter.png\"; see --help\n"},
        {{"--a\nb"}, "quorvel: unknown option \"--a\\x0Ab\"; see --help\n"},
    };
    for (const auto& [arguments, message] : cases) {
        const Answer answer = runWithoutDisplay(arguments);
        EXPECT_EQ(answer.exitCode, 1) << message;
        EXPECT_EQ(answer.out, QString()) << message;
        EXPECT_EQ(answer.err.toStdString(), message);
    }
}

TEST(ProgramArguments, AnAnswerThatCannotBeWrittenFails)
{
    // /dev/full opens but fails every write with "No space left on device"; the program must
    // notice the failed write of its help and exit with 1.
    const Answer full = runWithoutDisplay({"--help"}, QStringLiteral("/dev/full"));
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err.toStdString(),
              "quorvel: cannot write to standard output: No space left on device\n");
}

} // namespace
