// Replacing files in one step on Windows: ReplaceFileW over an existing file, MoveFileExW for a new
// one, no temporary left behind, and the system's own error for a path that cannot be written.
#include "platform/SafeFile.h"
#include "platform/SystemErrorText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class SafeFile : public ::testing::Test {
protected:
    // A folder for each process under the system temp directory. It is emptied before each test
    // and removed after.
    fs::path folder;

    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("quorvel-safe-file-" + std::to_string(GetCurrentProcessId()));
        // remove_all first clears whatever an interrupted run left behind.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string content(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

    // Counts the folder's entries, so a test can check that no temporary file is left beside the
    // target.
    size_t entries() const { return size_t(std::distance(fs::directory_iterator(folder), {})); }
};

TEST_F(SafeFile, CreatesAndReplacesWholeFilesLeavingNoTemporary)
{
    const fs::path target = folder / "DS-DIGI.TTF";
    // Carriage return, line feed, a NUL and a 0x1A byte check that the content is written in
    // binary. None of them may be translated or end the write early.
    const std::string binary("\r\n\0\x1a\n", 5);
    ASSERT_EQ(platform::replaceFile(target.string(), binary), 0);
    EXPECT_EQ(content(target), binary);

    ASSERT_EQ(platform::replaceFile(target.string(), "second"), 0);
    EXPECT_EQ(content(target), "second");

    platform::ReplaceOptions fixed;
    fixed.temporarySuffix = ".tmp";
    // A leftover file with the fixed temporary name already sits beside the target. The replace
    // must cope with it, and afterwards only the target remains.
    std::ofstream(folder / "DS-DIGI.TTF.tmp") << "left by a crash";
    ASSERT_EQ(platform::replaceFile(target.string(), "third", fixed), 0);
    EXPECT_EQ(content(target), "third");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(SafeFile, KeepsTheReplacedFilesAttributes)
{
    const fs::path target = folder / "hidden.reg";
    ASSERT_EQ(platform::replaceFile(target.string(), "old"), 0);
    // The hidden attribute is set on the existing file, so the next replace shows whether
    // attributes carry over.
    ASSERT_TRUE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_EQ(platform::replaceFile(target.string(), "new"), 0);
    EXPECT_EQ(content(target), "new");
    EXPECT_TRUE(GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(SafeFile, FailuresGiveTheSystemsErrorAndTouchNothing)
{
    const int missingFolder =
        platform::replaceFile((folder / "missing" / "DS-DIGI.TTF").string(), "data");
    // A path under a missing folder fails with the system's own error code. That code's text must
    // end in neither a full stop nor a newline.
    EXPECT_EQ(missingFolder, ERROR_PATH_NOT_FOUND);
    const std::string text = platform::SystemErrorText(missingFolder);
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text.back(), '.');
    EXPECT_NE(text.back(), '\n');

    // A directory with the target's name cannot be replaced by a file. It must survive, and no
    // temporary file may remain beside it.
    fs::create_directories(folder / "DS-DIGI.TTF");
    EXPECT_NE(platform::replaceFile((folder / "DS-DIGI.TTF").string(), "data"), 0);
    EXPECT_TRUE(fs::is_directory(folder / "DS-DIGI.TTF"));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(SafeFile, PathsAreUtf8)
{
    const std::string name = "Me\xc3\x9fger\xc3\xa4t.txt"; // Messgerät with ß and ä
    ASSERT_EQ(platform::replaceFile((folder.string() + "\\" + name), "x"), 0);
    // The UTF-8 bytes must reach the file system as the matching wide characters.
    EXPECT_TRUE(fs::exists(folder / fs::path(L"Me\u00dfger\u00e4t.txt")));
}

} // namespace
