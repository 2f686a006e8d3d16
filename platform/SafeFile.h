#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace platform {

// File handling where QFile and QSaveFile don't let the caller decide: links not followed,
// ownership checked, files shared with other processes. No Qt, so the settings store can use it.
// SafeFile.cpp is the POSIX implementation, SafeFileWindows.cpp the Windows one; there paths are
// UTF-8, the POSIX-only flags (O_NOFOLLOW, ...) are not used, and errors are the system's codes.

// An open file descriptor, closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now, since close can report a failed write-back.
    bool close();

private:
    int fd_;
};

// open() with O_CLOEXEC, tried again when a signal interrupts it.
int openFile(const char* path, int flags, mode_t mode = 0);

// The whole content of the regular file open at `fd`; nullopt when it is no regular file,
// holds more than `maxSize` bytes or cannot be read.
std::optional<std::string> readRegularFile(int fd, size_t maxSize);

// Writes all of `data`, going on after short writes; false with errno set on failure
// (ENOSPC when the system took nothing).
bool writeAll(int fd, std::string_view data);

struct ReplaceOptions {
    // Appended to the target's name for the temporary file. Empty: a fresh random name,
    // safe among racing writers. A fixed name is for callers that hold a lock; a leftover
    // of that name, from a writer that died, is removed first.
    std::string temporarySuffix;
    // Gives the new file these permission bits and, where allowed, this owner.
    std::optional<struct stat> like;
    // Also flushes the folder, so that the rename itself survives a power cut.
    bool syncFolder = false;
};

// Replaces `target` with `data` in one step (temporary file beside it, flushed, renamed); a link at
// `target` is replaced, not followed. Returns 0 or the failing step's error (errno, or GetLastError
// on Windows; SystemErrorText describes either), leaving no temporary.
int replaceFile(const std::string& target, std::string_view data,
                const ReplaceOptions& options = {});

} // namespace platform
