/*
 * Exercises the settings functions, which keep integers and booleans in a per-user settings.reg
 * file in registry-export text under the XDG config home. Each test sets up a fresh
 * TempConfigHome, reads and writes through ReadIntegerSetting, ReadBoolSetting,
 * WriteIntegerSetting and WriteBoolSetting, and compares the exact file text. Writes use a lock
 * file and a temporary file beside settings.reg. The tests check that foreign lines, UTF-16 files,
 * symlinks and permissions survive, that a size limit holds, and that a failing write leaves
 * everything unchanged. Failure cases run in a child process, optionally as an unprivileged user,
 * so that permission bits and file size limits apply to them.
 */
#include "settings/MyFunctions.h"

#include "ChildProcess.h"
#include "TempConfigHome.h"

#include <gtest/gtest.h>

#include "Utf16.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

using namespace settings;
namespace fs = std::filesystem;

namespace {

// Expected start of every written file: the version line, a blank line, then the section of the
// Quorvel key.
const std::string Head =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quorvel]\n";

// Everything below `root` but the lock file, which a write may have to create before it
// can find that it fails: each entry's type, permission bits and content.
std::map<std::string, std::string> snapshot(const fs::path& root)
{
    std::map<std::string, std::string> entries;
    // Small files are described by their full text and larger ones by size and change time, so the
    // 17 MiB case is not read into the map.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().filename() == "settings.reg.lock")
            continue;
        // symlink_status describes a link itself, so replacing a link with a plain file shows up
        // as a difference.
        const auto status = fs::symlink_status(entry.path());
        std::string description = std::to_string(static_cast<int>(status.type())) + " " +
                                  std::to_string(static_cast<int>(status.permissions()));
        if (fs::is_regular_file(status)) {
            const auto size = fs::file_size(entry.path());
            description +=
                size <= 4096
                    ? " " + TempConfigHome::read(entry.path())
                    : " " + std::to_string(size) + " bytes, changed " +
                          std::to_string(
                              fs::last_write_time(entry.path()).time_since_epoch().count());
        }
        entries[fs::relative(entry.path(), root).string()] = description;
    }
    return entries;
}

void giveToUnprivilegedUser(const fs::path& root)
{
    // Without root the files already belong to the running user, so the check applies as it is.
    if (geteuid() != 0)
        return;
    // lchown changes links themselves, not their targets.
    ASSERT_EQ(lchown(root.c_str(), UnprivilegedId, UnprivilegedId), 0);
    for (const auto& entry : fs::recursive_directory_iterator(root))
        ASSERT_EQ(lchown(entry.path().c_str(), UnprivilegedId, UnprivilegedId), 0);
}

TEST(SettingsStore, ReadsDefaultsWithoutCreatingAnything)
{
    TempConfigHome home;
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Top", 100), 100);
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Left", -7), -7);
    EXPECT_TRUE(ReadBoolSetting("Quorvel", "100p", true));
    EXPECT_FALSE(ReadBoolSetting("Quorvel", "75p", false));
    // Reads that find no file leave the config home empty.
    EXPECT_TRUE(fs::is_empty(home.path()));

    // A missing name, or the right name under another key, gives the default.
    home.setContents(Head + "\"Left\"=dword:00000001\n");
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Top", 100), 100);
    EXPECT_EQ(ReadIntegerSetting("Other", "Left", 5), 5);
    // Two entries, the folder and settings.reg; the lock file is not counted, so reading left no
    // other file.
    EXPECT_EQ(snapshot(home.path()).size(), 2u);
}

TEST(SettingsStore, FirstWriteCreatesTheKey)
{
    TempConfigHome home;
    EXPECT_TRUE(WriteIntegerSetting("Quorvel", "Top", 100));
    // 100 is written as eight hex digits, 00000064.
    EXPECT_EQ(home.contents(), Head + "\"Top\"=dword:00000064\n");
    // The folder the store creates is accessible to its owner only.
    EXPECT_EQ(fs::status(home.folder()).permissions(), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(home.folder() / "settings.reg.tmp"));

    EXPECT_TRUE(WriteBoolSetting("Quorvel", "100p", true));
    // A new name is appended after the existing values.
    EXPECT_EQ(home.contents(), Head + "\"Top\"=dword:00000064\n\"100p\"=dword:00000001\n");
}

TEST(SettingsStore, CreatesAMissingConfigFolder)
{
    TempConfigHome home;
    // Points the config home at folders that do not exist yet, all of which the write must create.
    setenv("XDG_CONFIG_HOME", (home.path() / "a" / "b").c_str(), 1);
    EXPECT_TRUE(WriteIntegerSetting("Quorvel", "Top", 1));
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Top", 0), 1);
    EXPECT_TRUE(fs::exists(home.path() / "a" / "b" / "Quorvel" / "settings.reg"));
}

TEST(SettingsStore, StoresIntegersAndBooleansAsDwords)
{
    struct Case {
        std::function<bool()> write;
        const char* line;
        int32_t readBack;
    };
    // Integers are stored as their 32-bit two's-complement bits, so -8 becomes fffffff8 and
    // INT32_MIN becomes 80000000. Booleans become 1 or 0.
    const Case cases[] = {
        {[] { return WriteIntegerSetting("Quorvel", "V", -8); }, "\"V\"=dword:fffffff8", -8},
        {[] { return WriteIntegerSetting("Quorvel", "V", 0); }, "\"V\"=dword:00000000", 0},
        {[] { return WriteIntegerSetting("Quorvel", "V", INT32_MIN); }, "\"V\"=dword:80000000",
         INT32_MIN},
        {[] { return WriteIntegerSetting("Quorvel", "V", INT32_MAX); }, "\"V\"=dword:7fffffff",
         INT32_MAX},
        {[] { return WriteBoolSetting("Quorvel", "V", true); }, "\"V\"=dword:00000001", 1},
        {[] { return WriteBoolSetting("Quorvel", "V", false); }, "\"V\"=dword:00000000", 0},
    };
    for (const Case& c : cases) {
        TempConfigHome home;
        EXPECT_TRUE(c.write());
        EXPECT_EQ(home.contents(), Head + c.line + "\n");
        EXPECT_EQ(ReadIntegerSetting("Quorvel", "V", 12345), c.readBack) << c.line;
        // The default passed is the opposite of the stored value, so a match proves the value was
        // read.
        EXPECT_EQ(ReadBoolSetting("Quorvel", "V", c.readBack == 0), c.readBack != 0) << c.line;
    }
}

TEST(SettingsStore, ReadsOnlyDwordsAndOtherwiseTheDefault)
{
    struct Case {
        const char* data;
        int32_t integer;     // read with default 42
        bool booleanIfTrue;  // read with default true
        bool booleanIfFalse; // read with default false
    };
    // Only dword lines count. Strings and every hex form give back the default: 42, or the boolean
    // passed.
    const Case cases[] = {
        {"dword:00000005", 5, true, true},
        {"dword:00000000", 0, false, false},
        {"dword:fffffff8", -8, true, true},
        {"\"1\"", 42, true, false},
        {"\"100\"", 42, true, false},
        {"hex:64,00,00,00", 42, true, false},
        {"hex(b):64,00,00,00,00,00,00,00", 42, true, false},
        {"hex(5):00,00,00,64", 42, true, false},
    };
    TempConfigHome home;
    for (const Case& c : cases) {
        home.setContents(Head + "\"V\"=" + c.data + "\n");
        EXPECT_EQ(ReadIntegerSetting("Quorvel", "V", 42), c.integer) << c.data;
        EXPECT_EQ(ReadBoolSetting("Quorvel", "V", true), c.booleanIfTrue) << c.data;
        EXPECT_EQ(ReadBoolSetting("Quorvel", "V", false), c.booleanIfFalse) << c.data;
    }
}

TEST(SettingsStore, KeepsWhatItDidNotWrite)
{
    TempConfigHome home;
    const std::string foreign = Head + "; a person's note\n"
                                       "\"Top\"=\"100\"\n"
                                       "\"Blob\"=hex:64,00,00,00\n"
                                       "\"Wide\"=hex(b):64,00,00,00,00,00,00,00\n"
                                       "not a value at all\n"
                                       "\n[HKEY_CURRENT_USER\\Software\\Quorvel\\Sub]\n"
                                       "\"Left\"=dword:00000009\n";
    home.setContents(foreign);

    // The new line goes at the end of its own section, before the blank line that opens Sub, and
    // every foreign line stays. 300 is 0000012c.
    EXPECT_TRUE(WriteIntegerSetting("Quorvel", "Left", 300));
    EXPECT_EQ(home.contents(), Head + "; a person's note\n"
                                      "\"Top\"=\"100\"\n"
                                      "\"Blob\"=hex:64,00,00,00\n"
                                      "\"Wide\"=hex(b):64,00,00,00,00,00,00,00\n"
                                      "not a value at all\n"
                                      "\"Left\"=dword:0000012c\n"
                                      "\n[HKEY_CURRENT_USER\\Software\\Quorvel\\Sub]\n"
                                      "\"Left\"=dword:00000009\n");
    // The string Top and the hex Blob are not dwords, so their defaults come back.
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Top", 100), 100);
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Blob", 1), 1);
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Left", 0), 300);
    // A subkey is addressed with a backslash in the key name.
    EXPECT_EQ(ReadIntegerSetting("Quorvel\\Sub", "Left", 0), 9);

    // Writing over the string Top replaces that line rather than adding a second Top.
    EXPECT_TRUE(WriteIntegerSetting("Quorvel", "Top", 40));
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Top", 100), 40);
    EXPECT_EQ(home.contents().find("\"Top\"=\"100\""), std::string::npos);
}

TEST(SettingsStore, RewritesUtf16FilesInTheirOwnEncoding)
{
    // A UTF-16 sample with CRLF line ends and non-ASCII names; hex 28 is 40.
    const std::u16string exported = u"Windows Registry Editor Version 5.00\r\n\r\n"
                                    u"[HKEY_CURRENT_USER\\Software\\Quorvel]\r\n"
                                    u"\"Top\"=dword:00000028\r\n"
                                    u"\"Größe\"=\"groß\"\r\n\r\n";
    // The added line keeps CRLF and goes before the trailing blank line.
    const std::u16string rewritten = u"Windows Registry Editor Version 5.00\r\n\r\n"
                                     u"[HKEY_CURRENT_USER\\Software\\Quorvel]\r\n"
                                     u"\"Top\"=dword:00000028\r\n"
                                     u"\"Größe\"=\"groß\"\r\n"
                                     u"\"Left\"=dword:0000012c\r\n\r\n";
    struct Case {
        const char* what;
        bool bigEndian;
        bool mark;
        std::string oddByte; // half a character at the end, dropped on rewriting
    };
    const Case cases[] = {
        {"as regedit exports", false, true, ""}, {"big-endian", true, true, ""},
        {"without a mark", false, false, ""},    {"big-endian without a mark", true, false, ""},
        {"odd byte count", false, true, "!"},    {"big-endian, odd byte count", true, true, "!"},
    };
    for (const Case& c : cases) {
        TempConfigHome home;
        home.setContents(utf16(exported, c.bigEndian, c.mark) + c.oddByte);
        EXPECT_EQ(ReadIntegerSetting("Quorvel", "Top", 100), 40) << c.what;

        EXPECT_TRUE(WriteIntegerSetting("Quorvel", "Left", 300)) << c.what;
        // The rewrite keeps the byte order and mark and drops the half character.
        EXPECT_EQ(home.contents(), utf16(rewritten, c.bigEndian, c.mark)) << c.what;
        EXPECT_EQ(ReadIntegerSetting("Quorvel", "Left", 0), 300) << c.what;
        EXPECT_EQ(ReadIntegerSetting("Quorvel", "Top", 100), 40) << c.what;
    }
}

TEST(SettingsStore, AWriteThatWouldPassTheSizeLimitFailsAndKeepsTheFileReadable)
{
    TempConfigHome home;
    const std::string start = Head + "\"Top\"=dword:00000001\n; ";
    const std::string line = "\"Left\"=dword:00000002\n";
    // Room for the one line and not for a second.
    const size_t filler = MaxFileSize - start.size() - 1 - line.size() - line.size() / 2;
    home.setContents(start + std::string(filler, 'x') + "\n");

    EXPECT_TRUE(WriteIntegerSetting("Quorvel", "Left", 2));
    EXPECT_FALSE(WriteIntegerSetting("Quorvel", "Down", 3));
    // The refused write must not have grown the file past the limit.
    EXPECT_LE(fs::file_size(home.file()), MaxFileSize);
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Top", 0), 1);
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Left", 0), 2);
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Down", 0), 0);

    // Changing Top keeps the line's length, so the size does not grow.
    EXPECT_TRUE(WriteIntegerSetting("Quorvel", "Top", 4)) << "changing a value in place still fits";
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Top", 0), 4);
}

TEST(SettingsStore, RefusesNamesItCannotStore)
{
    TempConfigHome home;
    // Refused names: empty, dots, a slash, a trailing backslash, an incomplete UTF-8 sequence,
    // line breaks, an embedded NUL and a lone 0xFF byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Top"},         {"..", "Top"},
        {"a/b", "Top"},      {"Quorvel\\", "Top"},
        {"Quo\xC3", "Top"},  {"Quorvel", "a\nb"},
        {"Quorvel", "a\rb"}, {"Quorvel", std::string("a\0b", 3)},
        {"Quorvel", "\xFF"},
    };
    for (const auto& [key, value] : cases) {
        EXPECT_FALSE(WriteIntegerSetting(key, value, 1)) << key << " / " << value;
        EXPECT_FALSE(WriteBoolSetting(key, value, true)) << key << " / " << value;
        EXPECT_EQ(ReadIntegerSetting(key, value, 7), 7) << key << " / " << value;
    }
    // Refused names create nothing, not even the folder.
    EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST(SettingsStore, ReplacesTheFileALinkPointsTo)
{
    TempConfigHome home;
    fs::create_directories(home.folder());
    fs::create_directories(home.path() / "dotfiles");
    const fs::path target = home.path() / "dotfiles" / "quorvel.reg";
    std::ofstream(target) << Head << "\"Top\"=dword:00000001\n";
    fs::create_symlink(target, home.file());

    EXPECT_TRUE(WriteIntegerSetting("Quorvel", "Top", 2));
    // The link stays a link, and its target receives the new text.
    EXPECT_TRUE(fs::is_symlink(home.file()));
    EXPECT_EQ(TempConfigHome::read(target), Head + "\"Top\"=dword:00000002\n");
}

TEST(SettingsStore, KeepsTheFilesPermissions)
{
    TempConfigHome home;
    home.setContents(Head);
    fs::permissions(home.file(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(WriteIntegerSetting("Quorvel", "Top", 2));
    // The file's owner read/write and group read bits must be unchanged after the rewrite.
    EXPECT_EQ(fs::status(home.file()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(SettingsStore, RecoversFromALeftoverTemporaryFile)
{
    TempConfigHome home;
    home.setContents(Head + "\"Top\"=dword:00000001\n");
    // A leftover temporary file with partial content must neither block the write nor remain
    // afterwards.
    std::ofstream(home.folder() / "settings.reg.tmp") << "half a fil";
    EXPECT_TRUE(WriteIntegerSetting("Quorvel", "Top", 2));
    EXPECT_EQ(home.contents(), Head + "\"Top\"=dword:00000002\n");
    EXPECT_FALSE(fs::exists(home.folder() / "settings.reg.tmp"));
}

TEST(SettingsStore, WaitsWhileAnotherWriterHoldsTheLock)
{
    using namespace std::chrono_literals;
    TempConfigHome home;
    ASSERT_TRUE(WriteIntegerSetting("Quorvel", "Top", 1));
    // Opening without O_CREAT works only because the first write created the lock file.
    const int lock = open((home.folder() / "settings.reg.lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);

    std::atomic<bool> done = false;
    bool written = false;
    std::thread writer([&] {
        written = WriteIntegerSetting("Quorvel", "Top", 2);
        done = true;
    });
    std::this_thread::sleep_for(150ms);
    // After 150 ms the writer must still wait. Meanwhile the read on this thread returns the old 1
    // while the lock is held.
    EXPECT_FALSE(done);
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Top", 0), 1);

    // Releasing the lock lets the waiting write finish.
    flock(lock, LOCK_UN);
    close(lock);
    writer.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(ReadIntegerSetting("Quorvel", "Top", 0), 2);
}

struct FailureCase {
    const char* what;
    std::function<void(const TempConfigHome&)> setUp;
    // When true, the writes run as an unprivileged user, so permission bits bind even when the
    // tests run as root.
    bool unprivileged;
    int topRead; // what reading Top gives, with default -1
    // Runs in the child before the writes, so limits set here do not touch the test process.
    std::function<void()> inChild = [] {};
};

class SettingsStoreFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(SettingsStoreFailure, WritesFailAndChangeNothing)
{
    const FailureCase& c = GetParam();
    TempConfigHome home;
    home.setContents(Head + "\"Top\"=dword:00000001\n\"Left\"=dword:00000002\n");
    c.setUp(home);
    if (c.unprivileged)
        giveToUnprivilegedUser(home.path());
    const auto before = snapshot(home.path());

    // runInChild gives no value when the child could not run; the case is then skipped.
    const auto results = runInChild(c.unprivileged, [&] {
        c.inChild();
        // Booleans and integers share one vector of ints: two writes, then reads of Top and Left.
        return std::vector<int>{
            WriteIntegerSetting("Quorvel", "Top", 7), WriteBoolSetting("Quorvel", "100p", true),
            ReadIntegerSetting("Quorvel", "Top", -1), ReadIntegerSetting("Quorvel", "Left", -1)};
    });
    if (!results)
        GTEST_SKIP() << "could not run the check in a child process as an unprivileged user";
    ASSERT_EQ(results->size(), 4u);
    EXPECT_FALSE((*results)[0]) << c.what;
    EXPECT_FALSE((*results)[1]) << c.what;
    EXPECT_EQ((*results)[2], c.topRead) << c.what;
    // Left reads 2 whenever Top reads its stored 1. When the file cannot be read, both give -1.
    EXPECT_EQ((*results)[3], c.topRead == -1 ? -1 : 2) << c.what;
    // Every file except the lock file must be exactly as before.
    EXPECT_EQ(snapshot(home.path()), before) << c.what;
}

void chmodFolder(const TempConfigHome& home)
{
    // The owner may list and enter the folder but cannot create or rename files in it.
    fs::permissions(home.folder(), fs::perms::owner_read | fs::perms::owner_exec);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsStoreFailure,
    testing::Values(FailureCase{"read-only folder", chmodFolder, true, 1},
                    FailureCase{"read-only folder with a lock file",
                                [](const TempConfigHome& home) {
                                    std::ofstream(home.folder() / "settings.reg.lock");
                                    chmodFolder(home);
                                },
                                true, 1},
                    FailureCase{"read-only file",
                                [](const TempConfigHome& home) {
                                    fs::permissions(home.file(), fs::perms::owner_read);
                                },
                                true, 1},
                    FailureCase{"unreadable file",
                                [](const TempConfigHome& home) {
                                    fs::permissions(home.file(), fs::perms::none);
                                },
                                true, -1},
                    FailureCase{"disk full", [](const TempConfigHome&) {}, false, 1,
                                [] {
                                    // Ignoring SIGXFSZ makes a write past the limit fail with an
                                    // error instead of ending the child. 64 bytes is less than the
                                    // header alone.
                                    signal(SIGXFSZ, SIG_IGN);
                                    const rlimit limit{64, 64};
                                    setrlimit(RLIMIT_FSIZE, &limit);
                                }},
                    FailureCase{"config home beneath a file",
                                [](const TempConfigHome& home) {
                                    std::ofstream(home.path() / "file") << "x";
                                    // The config home lies below a regular file, so it can never
                                    // be created.
                                    setenv("XDG_CONFIG_HOME",
                                           (home.path() / "file" / "cfg").c_str(), 1);
                                },
                                false, -1},
                    FailureCase{"a folder in the file's place",
                                [](const TempConfigHome& home) {
                                    fs::remove(home.file());
                                    fs::create_directory(home.file());
                                },
                                false, -1},
                    FailureCase{"file too large to be settings",
                                [](const TempConfigHome& home) {
                                    // At 17 MiB the file is too large to read, so both reads give
                                    // -1.
                                    fs::resize_file(home.file(), 17 * 1024 * 1024);
                                },
                                false, -1}),
    [](const testing::TestParamInfo<FailureCase>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes an underscore; read-only folder becomes read_only_folder.
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

} // namespace
