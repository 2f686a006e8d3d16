#include "System.h"

#include <QFile>
#include <QFileInfo>

#include <windows.h>

#include <aclapi.h>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <memory>
#include <vector>

namespace platform {
namespace {

const wchar_t* wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

} // namespace

QByteArray temporaryFolderName()
{
    const DWORD size = GetEnvironmentVariableW(L"TEMP", nullptr, 0);
    if (size == 0)
        return {};
    std::vector<wchar_t> value(size);
    const DWORD length = GetEnvironmentVariableW(L"TEMP", value.data(), size);
    return QFile::encodeName(QString::fromWCharArray(value.data(), int(length)));
}

QByteArray fileInFolder(const QByteArray& folder, const char* name)
{
    return folder + '\\' + name;
}

// Each user has a temporary folder of their own, so there is no foreign entry to tell apart.
FileEntry inspectEntry(const QByteArray& path)
{
    const QString name = QFile::decodeName(path);
    const DWORD attributes = GetFileAttributesW(wide(name));
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return FileEntry::Missing;
    // A link counts by what it leads to.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) && !QFileInfo(name).isFile())
        return FileEntry::Missing;
    return FileEntry::Present;
}

std::optional<QByteArray> readOwnFile(const QByteArray& path, size_t maxSize)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly) || file.isSequential() ||
        static_cast<unsigned long long>(file.size()) > maxSize)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool isOwnedByCurrentUser(const QString& path)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(wide(path), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                              nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    const std::unique_ptr<void, decltype(&LocalFree)> release(descriptor, &LocalFree);

    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<char> buffer(size);
    const bool known = size && GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
    CloseHandle(token);
    return known && EqualSid(owner, reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid);
}

// The count of added faces is not looked at: a file without a usable face is registered
// silently, as the system does it.
void shareFontWithDesktop(const QString& path)
{
    AddFontResourceW(wide(path));
}

// Windows programs look for CF_DIB and the registered format "PNG". Qt names every format it can
// write beside its own image type too; those stay empty (ImageMimeData encodes none of them).
QList<PictureFormat> clipboardPictureFormats()
{
    return {{QStringLiteral("application/x-qt-image"), nullptr},
            {QStringLiteral("application/x-qt-windows-mime;value=\"PNG\""), "PNG"}};
}

// Qt's own commit flushes the file to the disk (FlushFileBuffers) and reports what fails there.
QString writeAndSync(QFileDevice& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size())
        return file.errorString();
    return {};
}

QByteArray platformForDrawingOnly()
{
    return QByteArrayLiteral("windows");
}

void prepareStandardStreams()
{
    for (std::FILE* stream : {stdin, stdout})
        _setmode(_fileno(stream), _O_BINARY);
}

} // namespace platform
