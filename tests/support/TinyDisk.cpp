/*
 * As root, mounts a 64 KiB tmpfs over a QTemporaryDir with nosuid, nodev, mode 0700 and optionally
 * read-only; otherwise it stores why it could not. The destructor detaches the mount lazily before
 * QTemporaryDir removes the folder.
 */
#include "TinyDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

TinyDisk::TinyDisk(Access access)
{
    const unsigned long readOnly = access == Access::ReadOnly ? MS_RDONLY : 0;
    if (::geteuid() != 0) {
        reason_ = QStringLiteral("mounting a small tmpfs needs root");
    } else if (::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs",
                       MS_NOSUID | MS_NODEV | readOnly, "size=64k,mode=0700") != 0) {
        reason_ = QStringLiteral("cannot mount a tmpfs: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
    } else {
        mounted_ = true;
    }
}

TinyDisk::~TinyDisk()
{
    if (mounted_)
        ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
}

QStringList TinyDisk::files() const
{
    return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

void TinyDisk::fillLeaving(qint64 freeBytes)
{
    QFile filler(filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray page(4096, '\0');
    // Writes unbuffered 4096-byte pages until one comes up short, meaning the disk is full, then
    // shrinks the filler: freeBytes 8192 frees two pages.
    while (filler.write(page) == page.size()) {
    }
    filler.resize(std::max<qint64>(0, filler.size() - freeBytes));
}
