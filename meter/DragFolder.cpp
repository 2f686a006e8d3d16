#include "DragFolder.h"

#include "platform/System.h"

#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>

namespace meter {
namespace {

const QString Prefix = QStringLiteral("quorvel-");
const QString LockName = QStringLiteral("owner.lock");

bool abandoned(const QFileInfo& folder)
{
    const QString lockPath = QDir(folder.filePath()).filePath(LockName);
    if (!QFileInfo::exists(lockPath)) {
        // Being set up this very moment, or left by a crash before its lock was made.
        return folder.lastModified().secsTo(QDateTime::currentDateTime()) > 60;
    }
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0); // stale only when its owner no longer runs, however old
    return lock.tryLock(0);   // takes over (and then drops) a lock whose owner is gone
}

} // namespace

DragFolder::DragFolder() = default;
DragFolder::~DragFolder() = default;

QString DragFolder::path()
{
    if (!folder_) {
        const QString temporaryFolder = QDir::tempPath();
        removeAbandoned(temporaryFolder);
        auto folder = std::make_unique<QTemporaryDir>(
            QDir(temporaryFolder).filePath(Prefix + QStringLiteral("XXXXXX")));
        if (!folder->isValid())
            return {};
        lock_ = std::make_unique<QLockFile>(folder->filePath(LockName));
        lock_->tryLock(0);
        folder_ = std::move(folder);
    }
    return folder_->path();
}

void DragFolder::removeAbandoned(const QString& temporaryFolder)
{
    const QFileInfoList folders = QDir(temporaryFolder)
                                      .entryInfoList({Prefix + QLatin1Char('*')},
                                                     QDir::Dirs | QDir::NoSymLinks | QDir::Hidden);
    for (const QFileInfo& folder : folders) {
        if (platform::isOwnedByCurrentUser(folder.filePath()) && abandoned(folder))
            QDir(folder.filePath()).removeRecursively();
    }
}

} // namespace meter
