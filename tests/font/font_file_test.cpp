/*
 * Tests how the digit font file's path is built from TEMP and TMPDIR, how system error texts are
 * trimmed, and what ProvideFontFile does on disk. ProvideFontFile takes an encoded path and the
 * font's bytes and returns the bytes now at the path, returns nullopt, or throws platform::Error.
 * The FontFile fixture gives each test a fresh QTemporaryDir with the path DS-DIGI.TTF in it. The
 * tests inspect the result with lstat and full directory listings. They cover a missing font,
 * entries already present, a link to nothing, creation failures, a write cut short, and threads
 * calling at once. The helpers rely on POSIX calls (getpwnam, umask, chown, setrlimit).
 */
#include "meter/FontFile.h"
#include "meter/FontFilePath.h"
#include "platform/Error.h"
#include "platform/SystemErrorText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "PrintQt.h"

#include <gtest/gtest.h>

#include "EnvironmentGuard.h"
#include "FileHelpers.h"

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <latch>
#include <optional>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using meter::ProvideFontFile;

// Four fixed leading bytes, then 12000 bytes from a simple pattern; longer than the 1000-byte file
// size limit used below, so that write stops part-way.
const QByteArray kFont = [] {
    QByteArray font("\0\1\0\0", 4);
    for (int i = 0; i < 12000; ++i)
        font.append(char(i * 7));
    return font;
}();

// Hidden and system entries are listed too, so a leftover temporary file would show.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

uid_t nobody()
{
    const passwd* user = ::getpwnam("nobody");
    // 65534 is used when the system has no user named nobody.
    return user ? user->pw_uid : 65534;
}

mode_t currentUmask()
{
    // The mask can only be read by setting it, so it is set to 0 and restored at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

TEST(DigitFontFilePath, FollowsTheTemporaryFolderVariablesAsGiven)
{
    struct Case {
        const char* temp;
        const char* tmpdir;
        QString expected;
    };
    // TEMP wins over TMPDIR; a trailing slash is kept, giving a double slash; a relative folder
    // and non-ASCII names pass unchanged; an empty variable counts as unset; with neither set the
    // path falls back to /tmp.
    const Case cases[] = {
        {"/data/temp", "/other", QStringLiteral("/data/temp/DS-DIGI.TTF")},
        {"/data/temp/", nullptr, QStringLiteral("/data/temp//DS-DIGI.TTF")},
        {"relative", nullptr, QStringLiteral("relative/DS-DIGI.TTF")},
        {"/tmp/Ordner mit Größe", nullptr, QStringLiteral("/tmp/Ordner mit Größe/DS-DIGI.TTF")},
        {nullptr, "/var/tmp", QStringLiteral("/var/tmp/DS-DIGI.TTF")},
        {"", "/var/tmp", QStringLiteral("/var/tmp/DS-DIGI.TTF")},
        {nullptr, nullptr, QStringLiteral("/tmp/DS-DIGI.TTF")},
        {"", "", QStringLiteral("/tmp/DS-DIGI.TTF")},
    };
    for (const Case& c : cases) {
        EnvironmentGuard temp("TEMP", c.temp);
        EnvironmentGuard tmpdir("TMPDIR", c.tmpdir);
        EXPECT_EQ(meter::DigitFontFilePath(), c.expected)
            << "TEMP=" << (c.temp ? c.temp : "<unset>")
            << " TMPDIR=" << (c.tmpdir ? c.tmpdir : "<unset>");
    }
}

TEST(SystemErrorText, DropsTrailingBlanksControlCharactersAndFullStops)
{
    // Trailing blanks, CR LF, tabs and full stops go, also in runs such as " . .\t"; a full stop
    // inside the text stays; a text made only of blanks and dots becomes empty.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("No such file or directory"), QStringLiteral("No such file or directory")},
        {QStringLiteral("Access is denied.\r\n"), QStringLiteral("Access is denied")},
        {QStringLiteral("Disk full . .\t"), QStringLiteral("Disk full")},
        {QStringLiteral("Version 1.2 of the driver failed"),
         QStringLiteral("Version 1.2 of the driver failed")},
        {QStringLiteral(" ...\n"), QString()},
        {QString(), QString()},
    };
    for (const auto& [raw, trimmed] : cases)
        EXPECT_EQ(platform::TrimSystemMessage(raw.toStdString()), trimmed.toStdString())
            << raw.toStdString();
    EXPECT_EQ(platform::SystemErrorText(ENOENT), "No such file or directory");
}

class FontFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before it uses a folder that could not be made.
        ASSERT_TRUE(folder.isValid());
        path = folder.path() + QStringLiteral("/DS-DIGI.TTF");
    }

    QTemporaryDir folder;
    QString path;
};

TEST_F(FontFile, WritesTheWholeFontWhenNoneIsThere)
{
    const std::optional<QByteArray> loaded = ProvideFontFile(QFile::encodeName(path), kFont);

    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, kFont);
    EXPECT_EQ(readFile(path), kFont);
    EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("DS-DIGI.TTF")});
    // The file gets the usual 0666 less the umask, so a umask of 022 gives 0644.
    EXPECT_EQ(lstatOf(path).st_mode & 0777, 0666 & ~currentUmask());
}

TEST_F(FontFile, LeavesWhateverIsAlreadyThereUnchanged)
{
    // Cases that change an owner to nobody need root and are skipped otherwise.
    const bool root = ::geteuid() == 0;
    const QString victim = folder.path() + QStringLiteral("/victim");
    struct Case {
        const char* name;
        bool needsRoot;
        std::function<void()> plant;
        std::optional<QByteArray> loaded; // what may be loaded from the path
    };
    const QByteArray garbage("this is not a font\n");
    // The process's own regular file is returned as it is, even when empty or not a font; another
    // user's file, any link and a named pipe give nullopt.
    const Case cases[] = {
        {"own file, not a font", false, [&] { writeFile(path, garbage); }, garbage},
        {"own empty file", false, [&] { writeFile(path, {}); }, QByteArray()},
        {"file of another user", true,
         [&] {
             writeFile(path, kFont);
             ASSERT_EQ(::chown(QFile::encodeName(path).constData(), nobody(), -1), 0);
         },
         std::nullopt},
        {"link to an existing file", false,
         [&] {
             writeFile(victim, garbage);
             ASSERT_TRUE(QFile::link(victim, path));
         },
         std::nullopt},
        {"named pipe", false,
         [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }, std::nullopt},
        {"dangling link of another user", true,
         [&] {
             ASSERT_TRUE(QFile::link(victim, path));
             ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), nobody(), -1), 0);
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !root)
            continue;
        // Both names are cleared so no case sees what the previous one planted.
        QFile::remove(path);
        QFile::remove(victim);
        c.plant();
        // Sets the times on the entry itself, not on a link's target, so any write shows as a
        // changed mtime.
        const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), old, AT_SYMLINK_NOFOLLOW);
        const struct stat before = lstatOf(path);
        const QByteArray victimBefore = readFile(victim);

        EXPECT_EQ(ProvideFontFile(QFile::encodeName(path), kFont), c.loaded);

        const struct stat after = lstatOf(path);
        // Same inode, mode, owner, size and mtime: the entry was neither replaced nor written, and
        // an unchanged victim shows no link was followed for writing.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_sec, 1000000000);
        EXPECT_EQ(readFile(victim), victimBefore);
    }
}

TEST_F(FontFile, ReplacesALinkToNothingRatherThanFollowingIt)
{
    // The link points into a folder that exists, so following it would create planted.ttf there.
    const QString target = folder.path() + QStringLiteral("/elsewhere/planted.ttf");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("elsewhere")));
    ASSERT_TRUE(QFile::link(target, path));

    EXPECT_EQ(ProvideFontFile(QFile::encodeName(path), kFont), kFont);

    EXPECT_TRUE(S_ISREG(lstatOf(path).st_mode));
    EXPECT_EQ(readFile(path), kFont);
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(FontFile, ReportsWhyTheFileCannotBeCreatedAndLeavesNothingBehind)
{
    struct Case {
        const char* name;
        std::function<QString()> prepare; // returns the font file's path
        const char* reason;
    };
    // Each case gives a different system reason: no such folder, a file where a folder should be,
    // and a folder where the font file should be.
    const Case cases[] = {
        {"folder missing", [&] { return folder.path() + QStringLiteral("/missing/DS-DIGI.TTF"); },
         "No such file or directory"},
        {"folder is a file",
         [&] {
             writeFile(folder.path() + QStringLiteral("/plain"), "x");
             return folder.path() + QStringLiteral("/plain/DS-DIGI.TTF");
         },
         "Not a directory"},
        {"folder in the way",
         [&] {
             QDir(folder.path()).mkdir(QStringLiteral("DS-DIGI.TTF"));
             return path;
         },
         "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = c.prepare();
        // Taken after prepare, so only what the failing call leaves behind can differ.
        const QStringList before = entries(folder.path());
        try {
            ProvideFontFile(QFile::encodeName(target), kFont);
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& error) {
            // The reason has no full stop, as the system text is trimmed.
            EXPECT_EQ(error.message(),
                      QStringLiteral("Cannot create file \"%1\". %2").arg(target, c.reason));
        }
        EXPECT_EQ(entries(folder.path()), before);
    }
    // The call does not create the missing folder.
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/missing")));
}

TEST_F(FontFile, AFailedWriteLeavesNoPartialFile)
{
    // The file size limit makes the write stop part-way, as a full disk would.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, writing past the limit fails with "File too large" instead of ending
    // the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    std::optional<QString> message;
    try {
        ProvideFontFile(QFile::encodeName(path), kFont);
    } catch (const platform::Error& error) {
        message = error.message();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, QStringLiteral("Cannot create file \"%1\". File too large").arg(path));
    // Not even a temporary file remains.
    EXPECT_EQ(entries(folder.path()), QStringList());

    // Once the limit is lifted, a new call succeeds, so the failed one left nothing in the way.
    EXPECT_EQ(ProvideFontFile(QFile::encodeName(path), kFont), kFont);
    EXPECT_EQ(readFile(path), kFont);
}

TEST_F(FontFile, CallersRacingForTheSameFileAllSucceed)
{
    constexpr int kCallers = 6;
    // Each of the 20 rounds uses its own subfolder, so every round starts with no font file.
    for (int round = 0; round < 20; ++round) {
        const QString folderPath = folder.path() + QStringLiteral("/round%1").arg(round);
        ASSERT_TRUE(QDir().mkdir(folderPath));
        const QString target = folderPath + QStringLiteral("/DS-DIGI.TTF");
        // Every thread waits until all six have arrived, so their calls overlap as much as
        // possible.
        std::latch start(kCallers);
        std::atomic<int> good = 0;
        std::vector<std::thread> callers;
        for (int i = 0; i < kCallers; ++i)
            callers.emplace_back([&] {
                start.arrive_and_wait();
                try {
                    // A thrown error or other bytes leave good short of kCallers, so each caller
                    // must get the font back.
                    if (ProvideFontFile(QFile::encodeName(target), kFont) == kFont)
                        ++good;
                } catch (...) {
                }
            });
        for (std::thread& caller : callers)
            caller.join();
        EXPECT_EQ(good, kCallers);
        EXPECT_EQ(readFile(target), kFont);
        // Only the font remains, with no temporary file from any caller.
        EXPECT_EQ(entries(folderPath), QStringList{QStringLiteral("DS-DIGI.TTF")});
    }
}

} // namespace
