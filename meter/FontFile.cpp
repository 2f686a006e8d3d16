#include "FontFile.h"

#include "platform/Error.h"
#include "platform/SafeFile.h"
#include "platform/SystemErrorText.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace meter {
namespace {

// No typeface comes near this; a larger file is not read at all.
constexpr size_t kMaxFontFileSize = 64 * 1024 * 1024;

// What lies at the path, told apart without following a final symbolic link.
enum class Entry { Missing, Foreign, Present };

Entry inspect(const QByteArray& path)
{
    struct stat entry {};
    if (::lstat(path.constData(), &entry) != 0)
        return Entry::Missing;
    if (entry.st_uid != ::geteuid())
        return Entry::Foreign;
    if (S_ISDIR(entry.st_mode))
        return Entry::Missing;
    if (S_ISLNK(entry.st_mode)) {
        struct stat target {};
        if (::stat(path.constData(), &target) != 0 || S_ISDIR(target.st_mode))
            return Entry::Missing;
    }
    return Entry::Present;
}

std::optional<QByteArray> readOwnFile(const QByteArray& path)
{
    platform::FileDescriptor file(
        platform::openFile(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
    struct stat info {};
    if (!file || ::fstat(file.get(), &info) != 0 || info.st_uid != ::geteuid())
        return std::nullopt;
    const auto bytes = platform::readRegularFile(file.get(), kMaxFontFileSize);
    if (!bytes)
        return std::nullopt;
    return QByteArray::fromStdString(*bytes);
}

} // namespace

std::optional<QByteArray> ProvideFontFile(const QByteArray& nativePath, const QByteArray& data)
{
    switch (inspect(nativePath)) {
    case Entry::Foreign:
        return std::nullopt;
    case Entry::Missing:
        if (const int error = platform::replaceFile(nativePath.toStdString(), data.toStdString()))
            throw platform::Error(
                QStringLiteral("Cannot create file \"%1\". %2")
                    .arg(QFile::decodeName(nativePath),
                         QString::fromLocal8Bit(platform::SystemErrorText(error))));
        break;
    case Entry::Present:
        break;
    }
    return readOwnFile(nativePath);
}

} // namespace meter
