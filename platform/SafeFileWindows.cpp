#include "SafeFile.h"

#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <random>

namespace platform {

namespace {

std::wstring wide(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), size);
    return text;
}

// Closes the handle when it goes.
struct Handle {
    HANDLE value;
    ~Handle()
    {
        if (value != INVALID_HANDLE_VALUE)
            CloseHandle(value);
    }
};

// Creates a file of our own next to `target`, under a name nobody else uses.
HANDLE createTemporary(const std::string& target, const ReplaceOptions& options, std::wstring& name)
{
    const auto create = [&] {
        return CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    if (!options.temporarySuffix.empty()) {
        name = wide(target + options.temporarySuffix);
        if (!DeleteFileW(name.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
            return INVALID_HANDLE_VALUE;
        return create();
    }
    std::random_device random;
    for (;;) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%08x%08x", random(), random());
        name = wide(target + suffix);
        const HANDLE file = create();
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
}

bool writeAllTo(HANDLE file, std::string_view data)
{
    while (!data.empty()) {
        const DWORD chunk = DWORD(std::min<size_t>(data.size(), 1 << 30));
        DWORD written = 0;
        if (!WriteFile(file, data.data(), chunk, &written, nullptr))
            return false;
        if (written == 0) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        data.remove_prefix(written);
    }
    return true;
}

} // namespace

FileDescriptor::~FileDescriptor()
{
    if (fd_ >= 0)
        ::_close(fd_);
}

bool FileDescriptor::close()
{
    const int fd = fd_;
    fd_ = -1;
    return ::_close(fd) == 0;
}

int openFile(const char* path, int flags, mode_t mode)
{
    return ::_wopen(wide(path).c_str(), flags | _O_BINARY | _O_NOINHERIT, int(mode));
}

std::optional<std::string> readRegularFile(int fd, size_t maxSize)
{
    struct _stat64 status {};
    if (::_fstat64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG ||
        static_cast<unsigned long long>(status.st_size) > maxSize)
        return std::nullopt;
    std::string content;
    char buffer[16384];
    for (;;) {
        const int got = ::_read(fd, buffer, sizeof buffer);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return content;
        if (content.size() + static_cast<size_t>(got) > maxSize)
            return std::nullopt;
        content.append(buffer, static_cast<size_t>(got));
    }
}

bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const unsigned chunk = unsigned(std::min<size_t>(data.size(), 1 << 30));
        const int written = ::_write(fd, data.data(), chunk);
        if (written < 0)
            return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// ReplaceFileW keeps the replaced file's permissions, and its attributes are copied (what `like`
// asks for on POSIX); MOVEFILE_WRITE_THROUGH makes the move itself durable (what `syncFolder` asks
// for).
int replaceFile(const std::string& target, std::string_view data, const ReplaceOptions& options)
{
    const std::wstring targetName = wide(target);
    // A folder in the way is refused as the system refuses to create a file there.
    const DWORD attributes = GetFileAttributesW(targetName.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return ERROR_ACCESS_DENIED;

    std::wstring temporary;
    Handle out{createTemporary(target, options, temporary)};
    if (out.value == INVALID_HANDLE_VALUE)
        return int(GetLastError());
    const auto fail = [&] {
        const DWORD error = GetLastError();
        if (out.value != INVALID_HANDLE_VALUE)
            CloseHandle(out.value);
        out.value = INVALID_HANDLE_VALUE;
        DeleteFileW(temporary.c_str());
        return int(error);
    };
    if (!writeAllTo(out.value, data) || !FlushFileBuffers(out.value))
        return fail();
    const HANDLE written = out.value;
    out.value = INVALID_HANDLE_VALUE;
    if (!CloseHandle(written))
        return fail();

    // Hidden, system or archive, the new file is what the old one was.
    if (attributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesW(temporary.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    if (ReplaceFileW(targetName.c_str(), temporary.c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return 0;
    if (GetLastError() != ERROR_FILE_NOT_FOUND)
        return fail();
    // Nothing to replace yet: moved into place in one step, over a file that a racing
    // writer may have put there in the meantime.
    if (!MoveFileExW(temporary.c_str(), targetName.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return fail();
    return 0;
}

} // namespace platform
