/*
 * Makes a unique folder under gtest's temporary directory with mkdtemp and points XDG_CONFIG_HOME
 * at it, so the settings code under test reads and writes <folder>/Quorvel/settings.reg. path_ is
 * declared before configHome_, so the folder exists before the variable names it. On destruction,
 * the destructor body deletes the folder first, and only then does the guard restore the variable.
 */
#pragma once

#include "EnvironmentGuard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

// Points XDG_CONFIG_HOME at a fresh folder for the lifetime of the object.
class TempConfigHome {
public:
    TempConfigHome() : path_(makeFolder()), configHome_("XDG_CONFIG_HOME", path_.string()) {}
    ~TempConfigHome()
    {
        namespace fs = std::filesystem;
        std::error_code error;
        // Owner permissions are added back to the root and every real subdirectory first, so a
        // test that made them unreadable or unwritable cannot stop remove_all. Every error is
        // collected in `error` and ignored.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
        for (auto it = fs::recursive_directory_iterator(path_, error);
             it != fs::recursive_directory_iterator(); it.increment(error)) {
            // Symlinks are skipped so that no permissions change on targets outside the folder.
            if (it->is_directory(error) && !it->is_symlink(error))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
        }
        fs::remove_all(path_, error);
    }
    TempConfigHome(const TempConfigHome&) = delete;
    TempConfigHome& operator=(const TempConfigHome&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path folder() const { return path_ / "Quorvel"; }
    std::filesystem::path file() const { return folder() / "settings.reg"; }

    std::string contents() const { return read(file()); }
    void setContents(std::string_view bytes) const
    {
        std::filesystem::create_directories(folder());
        std::ofstream(file(), std::ios::binary) << bytes;
    }

    static std::string read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

private:
    static std::filesystem::path makeFolder()
    {
        std::string pattern = testing::TempDir() + "quorvel-settings-XXXXXX";
        // mkdtemp replaces the six X's in place, which needs the writable buffer that
        // pattern.data() gives.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        return pattern;
    }

    std::filesystem::path path_;
    EnvironmentGuard configHome_;
};
