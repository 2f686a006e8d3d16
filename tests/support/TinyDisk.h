#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A tmpfs of a few pages, mounted for one test, that can be filled up to its last
// bytes: the full disk a save meets. Mounted read-only it is a folder that even root
// cannot write into. Mounting needs root; without it isMounted() is false and
// notMountedBecause() says why. The destructor unmounts it.
class TinyDisk {
public:
    enum class Access { Writable, ReadOnly };

    explicit TinyDisk(Access access = Access::Writable);
    ~TinyDisk();
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool isMounted() const { return mounted_; }
    QString notMountedBecause() const { return reason_; }

    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }
    QStringList files() const;

    // Fills the disk with a file "filler" so that `freeBytes` (whole pages) stay free.
    void fillLeaving(qint64 freeBytes);

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    QString reason_;
};
