/*
 * POSIX file helpers. replaceFile writes the new content to a temporary file beside the target,
 * copies the target's mode and owner from options.like, syncs the temporary file, closes it and
 * renames it over the target, so readers see the whole old file or the whole new one. Errors come
 * back as errno values, and 0 means success. FileDescriptor closes its descriptor when it goes out
 * of scope.
 */
#include "SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace platform {

namespace {

// Creates a file of our own next to `target`, under a name nobody can have prepared.
int createTemporary(const std::string& target, const ReplaceOptions& options, std::string& name)
{
    if (!options.temporarySuffix.empty()) {
        name = target + options.temporarySuffix;
        // An old leftover under the fixed suffix is removed first; O_EXCL would refuse it
        // otherwise. O_NOFOLLOW refuses a symbolic link put in its place.
        if (::unlink(name.c_str()) != 0 && errno != ENOENT)
            return -1;
        return openFile(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    }
    std::random_device random;
    for (;;) {
        char suffix[24];
        // The 24-byte buffer holds the 17-character ".%08x%08x" suffix and its terminator.
        std::snprintf(suffix, sizeof suffix, ".%08x%08x", random(), random());
        name = target + suffix;
        const int fd = openFile(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
        // Only a name clash tries again with fresh random digits; any other error ends the loop.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

std::string folderOf(const std::string& path)
{
    // "a/b" gives "a", "/x" gives "/", and "x" gives ".".
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

FileDescriptor::~FileDescriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool FileDescriptor::close()
{
    const int fd = fd_;
    // Marked closed before closing, so the destructor never closes the number a second time, even
    // when close fails.
    fd_ = -1;
    return ::close(fd) == 0;
}

int openFile(const char* path, int flags, mode_t mode)
{
    int fd;
    do {
        // O_CLOEXEC is always added, and a call interrupted by a signal is retried.
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

std::optional<std::string> readRegularFile(int fd, size_t maxSize)
{
    struct stat status {};
    // Anything that is not a regular file, or that is larger than maxSize, is refused before
    // reading.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<size_t>(status.st_size) > maxSize)
        return std::nullopt;
    std::string content;
    content.reserve(static_cast<size_t>(status.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return content;
        // Checked again while reading, since the file can grow after fstat.
        if (content.size() + static_cast<size_t>(got) > maxSize)
            return std::nullopt;
        content.append(buffer, static_cast<size_t>(got));
    }
}

bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            // A write of zero bytes would loop forever, so it is reported as a full disk.
            errno = ENOSPC;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

int replaceFile(const std::string& target, std::string_view data, const ReplaceOptions& options)
{
    std::string temporary;
    FileDescriptor out(createTemporary(target, options, temporary));
    if (!out)
        return errno;
    const auto fail = [&] {
        // errno is saved before unlink, which can overwrite it.
        const int error = errno;
        ::unlink(temporary.c_str());
        return error;
    };
    if (options.like &&
        (::fchmod(out.get(), options.like->st_mode & 07777) != 0 ||
         (::fchown(out.get(), options.like->st_uid, options.like->st_gid) != 0 && errno != EPERM)))
        return fail();
    if (!writeAll(out.get(), data))
        return fail();
    // Some file systems cannot sync at all; what was written stands all the same.
    if (::fsync(out.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return fail();
    // close can report a write error that surfaced late, so it is checked before the rename. The
    // temporary file sits in the target's folder, so the rename stays within one file system.
    if (!out.close() || ::rename(temporary.c_str(), target.c_str()) != 0)
        return fail();

    // The new content is in place already, so a folder that cannot be synced does not
    // turn the replacement into a failure.
    if (options.syncFolder) {
        // Syncing the folder makes the rename itself durable.
        FileDescriptor folder(openFile(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY));
        if (folder)
            ::fsync(folder.get());
    }
    return 0;
}

} // namespace platform
