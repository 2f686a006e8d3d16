#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class QFileDevice;

namespace platform {

// The few things that differ between the systems the program runs on, besides the safe
// replacement of files (SafeFile.h) and the system's request to end (TerminationSignals.h).
// SystemPosix.cpp and SystemWindows.cpp implement it; the build picks one.

// The user's temporary folder as the environment names it, as file-system bytes and taken as it
// is: on POSIX a non-empty TEMP, else a non-empty TMPDIR, else /tmp; on Windows TEMP, empty
// when it is unset.
QByteArray temporaryFolderName();

// `name` in `folder`, joined with the system's separator (a trailing one is not looked at).
QByteArray fileInFolder(const QByteArray& folder, const char* name);

// What lies at a path, told apart without following a final symbolic link: nothing usable
// (missing, or a folder), an entry of another user, or an entry of this user.
enum class FileEntry { Missing, Foreign, Present };
FileEntry inspectEntry(const QByteArray& path);

// The content of a regular file of this user at `path` (no link followed on POSIX); nullopt
// when there is none or it holds more than `maxSize` bytes.
std::optional<QByteArray> readOwnFile(const QByteArray& path, size_t maxSize);

// Whether the entry at `path` belongs to the user this program runs as.
bool isOwnedByCurrentUser(const QString& path);

// Makes the faces of the font file at `path` available by name to the user's other programs
// until log-off (AddFontResourceW on Windows); never undone. POSIX desktops take fonts only
// from their own folders, so there it does nothing and the program keeps the face to itself.
void shareFontWithDesktop(const QString& path);

// How the clipboard and drags offer a picture, best first: a MIME type for QMimeData and the
// image format that encodes it, or none for the picture itself (Qt's application/x-qt-image).
// X11 and Wayland: PNG, then BMP, and nothing lossy. Windows: Qt's own image, which Qt offers
// as a device-independent bitmap (CF_DIB), and PNG beside it under the name Windows programs
// ask for ("PNG").
struct PictureFormat {
    QString mimeType;
    const char* encoding;
};
QList<PictureFormat> clipboardPictureFormats();

// Writes all of `bytes` to the open, unbuffered `file` and flushes them to the disk, so that a full
// disk or quota shows here and not later; the error's text, or empty.
QString writeAndSync(QFileDevice& file, const QByteArray& bytes);

// The Qt platform plugin for drawing without showing anything: "offscreen" on POSIX, which needs
// no display server; "windows" on Windows, where there is no display to lack and which, unlike
// offscreen there, finds the system's fonts.
QByteArray platformForDrawingOnly();

// Makes standard input, output and error safe to use for a command-line program: on POSIX closed
// ones lead to /dev/null and a closed pipe gives an error, not SIGPIPE; on Windows output is
// binary, so that pictures written there keep their bytes.
void prepareStandardStreams();

} // namespace platform
