/*
 * POSIX versions of the system helpers: environment lookup, path joining, ownership checks against
 * the effective user through lstat and fstat, fixed clipboard formats, and setup of the standard
 * streams and SIGPIPE. None keeps state between calls; readOwnFile builds on SafeFile's descriptor
 * helpers.
 */
#include "System.h"

#include "SafeFile.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QByteArray temporaryFolderName()
{
    for (const char* name : {"TEMP", "TMPDIR"}) {
        const QByteArray folder = qgetenv(name);
        if (!folder.isEmpty())
            return folder;
    }
    return QByteArrayLiteral("/tmp");
}

QByteArray fileInFolder(const QByteArray& folder, const char* name)
{
    return folder + '/' + name;
}

FileEntry inspectEntry(const QByteArray& path)
{
    struct stat entry {};
    if (::lstat(path.constData(), &entry) != 0)
        return FileEntry::Missing;
    // Ownership is checked before the kind of entry, so another user's folder or link reports
    // Foreign, not Missing.
    if (entry.st_uid != ::geteuid())
        return FileEntry::Foreign;
    if (S_ISDIR(entry.st_mode))
        return FileEntry::Missing;
    // A link of this user counts only when what it leads to exists and is no folder.
    if (S_ISLNK(entry.st_mode)) {
        struct stat target {};
        if (::stat(path.constData(), &target) != 0 || S_ISDIR(target.st_mode))
            return FileEntry::Missing;
    }
    return FileEntry::Present;
}

std::optional<QByteArray> readOwnFile(const QByteArray& path, size_t maxSize)
{
    FileDescriptor file(openFile(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
    struct stat info {};
    // Ownership is checked on the descriptor actually opened, so the path cannot change between
    // check and read; O_NOFOLLOW makes a link fail the open and O_NONBLOCK keeps a FIFO from
    // stalling it.
    if (!file || ::fstat(file.get(), &info) != 0 || info.st_uid != ::geteuid())
        return std::nullopt;
    const auto bytes = readRegularFile(file.get(), maxSize);
    if (!bytes)
        return std::nullopt;
    return QByteArray::fromStdString(*bytes);
}

bool isOwnedByCurrentUser(const QString& path)
{
    return QFileInfo(path).ownerId() == ::geteuid();
}

void shareFontWithDesktop(const QString&) {}

QList<PictureFormat> clipboardPictureFormats()
{
    return {{QStringLiteral("image/png"), "PNG"}, {QStringLiteral("image/bmp"), "BMP"}};
}

QString writeAndSync(QFileDevice& file, const QByteArray& bytes)
{
    // Straight to the descriptor, so that every write's error is ours to see.
    if (!writeAll(file.handle(), {bytes.constData(), size_t(bytes.size())}))
        return qt_error_string(errno);
    // EINVAL: the file cannot be synced at all.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return qt_error_string(errno);
    return {};
}

QByteArray platformForDrawingOnly()
{
    return QByteArrayLiteral("offscreen");
}

void prepareStandardStreams()
{
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1)
            continue;
        // open takes the lowest free descriptor, so it usually lands on the closed stream itself
        // and stays open there; only a different number is moved and closed.
        const int null = ::open("/dev/null", O_RDONLY);
        if (null >= 0 && null != stream) {
            ::dup2(null, stream);
            ::close(null);
        }
    }
    // With SIGPIPE ignored, a write to a closed pipe fails with EPIPE.
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace platform
