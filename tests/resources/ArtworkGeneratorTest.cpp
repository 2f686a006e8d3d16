/*
 * Runs the artwork generator as a separate process and checks both its output and its error
 * handling. runGenerator starts the tool, waits up to a minute and returns its exit code and
 * standard error. filesUnder lists every file below a folder by relative path. One test compares
 * each generated file byte for byte with the committed copy and allows no extra files. The other
 * passes bad arguments and unwritable targets, then checks the exit code, the message and that
 * nothing is left behind.
 */
#include "ArtworkFiles.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

using namespace artwork_test;

namespace {

struct GeneratorRun {
    // -1 stands for a run that did not finish normally; it matches none of the expected exit
    // codes.
    int exitCode = -1;
    QString errors;
};

GeneratorRun runGenerator(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(QUORVEL_ARTWORK_TOOL), arguments);
    // A timeout or crash returns the default run, so every exit code expectation fails.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

QSet<QString> filesUnder(const QString& folder)
{
    QSet<QString> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    // Relative paths such as form1/Knopf.bmp make the set comparable with the paths in the tables.
    while (it.hasNext())
        files.insert(QDir(folder).relativeFilePath(it.next()));
    return files;
}

TEST(ArtworkGenerator, ReproducesTheCommittedFilesByteForByte)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const GeneratorRun run = runGenerator({out.path()});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    QSet<QString> expected;
    QStringList paths;
    for (const ArtworkFile& file : ArtworkFiles)
        paths << QString::fromLatin1(file.path);
    for (const char* path : InstalledOnlyFiles)
        paths << QString::fromLatin1(path);
    for (const char* path : SourceFiles)
        paths << QString::fromLatin1(path);
    for (const QString& path : paths) {
        expected.insert(path);
        QFile written(out.filePath(path));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "not written: " << path.toStdString();
        const QByteArray committed = readCommitted(path);
        // readCommitted gives an empty array when the file cannot be opened, so emptiness means
        // the committed file is missing.
        ASSERT_FALSE(committed.isEmpty()) << "not committed: " << path.toStdString();
        EXPECT_TRUE(written.readAll() == committed)
            << path.toStdString()
            << " differs from the committed file; run quorvel-artwork resources";
    }
    // The sets must be equal, so an extra unlisted file fails as surely as a missing one.
    EXPECT_EQ(filesUnder(out.path()), expected);
}

TEST(ArtworkGenerator, ReportsBadUseAndUnwritableFolders)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // A regular file where a folder is expected gives two output paths that cannot be created: the
    // file itself, and a folder beneath it.
    QFile blocker(scratch.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    struct Case {
        QStringList arguments;
        int exitCode;
        const char* message;
    };
    // No argument, an empty string and two arguments are usage errors with exit code 2. The two
    // blocked paths fail with exit code 1.
    const Case cases[] = {
        {{}, 2, "usage: quorvel-artwork <output folder>"},
        {{
             "",
         },
         2,
         "usage: quorvel-artwork <output folder>"},
        {{"a", "b"}, 2, "usage: quorvel-artwork <output folder>"},
        {{scratch.filePath("file")}, 1, "quorvel-artwork: cannot"},
        {{scratch.filePath("file/below")}, 1, "quorvel-artwork: cannot"},
    };
    for (const Case& c : cases) {
        const GeneratorRun run = runGenerator(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.contains(QLatin1String(c.message)))
            << c.arguments.join(' ').toStdString() << ": " << run.errors.toStdString();
    }
    // Only the blocker may remain, so a failed run must leave no partial output.
    EXPECT_EQ(filesUnder(scratch.path()), QSet<QString>{"file"}) << "nothing may be left behind";
}

} // namespace
