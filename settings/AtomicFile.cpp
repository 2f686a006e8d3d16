#include "AtomicFile.h"

#include "platform/SafeFile.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace settings {

namespace {

namespace fs = std::filesystem;
using platform::FileDescriptor;
using platform::openFile;
using platform::readRegularFile;
using platform::replaceFile;
using platform::ReplaceOptions;

bool createFolders(const fs::path& folder)
{
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Gives up at `deadline` rather than hang the caller when another process keeps the lock.
bool lockExclusively(int fd, Deadline deadline)
{
    auto pause = std::chrono::microseconds(200);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(1000));
    }
    return true;
}

std::optional<fs::path> followSymlink(const fs::path& file)
{
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error)))
        return file;
    fs::path target = fs::canonical(file, error);
    if (error)
        return std::nullopt;
    return target;
}

fs::path sibling(const fs::path& file, std::string_view suffix)
{
    fs::path path = file;
    path += suffix;
    return path;
}

} // namespace

std::optional<std::string> readWholeFile(const fs::path& file)
{
    // Non-blocking, so that a FIFO in the file's place cannot stall the open.
    FileDescriptor fd(openFile(file.c_str(), O_RDONLY | O_NONBLOCK));
    if (!fd)
        return std::nullopt;
    return readRegularFile(fd.get(), MaxFileSize);
}

bool replaceFileLocked(const fs::path& requested, const FileEdit& edit, Deadline deadline)
{
    const auto file = followSymlink(requested);
    if (!file || !file->has_parent_path() || !createFolders(file->parent_path()))
        return false;

    // Non-blocking and only a regular file: a FIFO or device planted under the lock's name
    // must not stall the open or take the lock's place.
    FileDescriptor lock(openFile(sibling(*file, ".lock").c_str(),
                                 O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0666));
    struct stat lockStatus {};
    if (!lock || ::fstat(lock.get(), &lockStatus) != 0 || !S_ISREG(lockStatus.st_mode) ||
        !lockExclusively(lock.get(), deadline))
        return false;

    // Opened for writing although only read, so that a file the user may not write
    // refuses the change instead of being replaced behind its permissions.
    std::optional<std::string> current;
    ReplaceOptions options;
    options.temporarySuffix = ".tmp"; // only the lock holder uses it
    options.syncFolder = true;
    FileDescriptor existing(openFile(file->c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK));
    if (existing) {
        struct stat status {};
        if (::fstat(existing.get(), &status) != 0)
            return false;
        options.like = status;
        current = readRegularFile(existing.get(), MaxFileSize);
        if (!current)
            return false;
    } else if (errno != ENOENT) {
        return false;
    }

    // A file past the limit could no longer be read, so a change that would grow it
    // there fails instead.
    const auto content = edit(current);
    if (!content || content->size() > MaxFileSize)
        return false;
    return replaceFile(file->string(), *content, options) == 0;
}

} // namespace settings
