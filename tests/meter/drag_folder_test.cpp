/*
 * Tests meter::DragFolder with TMPDIR pointed at a fresh temporary folder. A drag folder is
 * created only when path() is first asked for, always the same one, holding an owner.lock, and it
 * is deleted with the object. removeAbandoned must delete quorvel- folders whose lock owner has
 * died, or which are unlocked and an hour old. It must keep folders under a live lock, newly made
 * unlocked ones, a symbolic link and folders with other names.
 */
#include "meter/DragFolder.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class DragFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp_.isValid());
        // DragFolder picks its parent folder from TMPDIR, so every folder it makes lands inside
        // temp_.
        qputenv("TMPDIR", temp_.path().toUtf8());
    }

    QStringList folders() const
    {
        return QDir(temp_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    QString make(const QString& name) const
    {
        QDir(temp_.path()).mkdir(name);
        return temp_.filePath(name);
    }

    QTemporaryDir temp_;
};

TEST_F(DragFolderTest, MadeAtTheFirstDragAndRemovedAtTheEnd)
{
    QString path;
    {
        meter::DragFolder folder;
        EXPECT_TRUE(folders().isEmpty()) << "nothing before a drag";
        path = folder.path();
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(folder.path(), path) << "one folder for every drag";
        EXPECT_TRUE(QFileInfo(path).dir() == QDir(temp_.path()));
        EXPECT_TRUE(QFile::exists(QDir(path).filePath("owner.lock")));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(DragFolderTest, OnlyFoldersWhoseOwnerIsGoneAreRemoved)
{
    // A lock whose owner died without releasing it, as after a crash or SIGKILL.
    const QString dead = make("quorvel-dead00");
    // The child takes the lock and leaves through _exit, so no destructor releases it. The lock
    // file stays behind, naming a process that no longer runs.
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(QDir(dead).filePath("owner.lock"));
        lock.lock();
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    // A file inside the dead folder checks that a folder with contents is removed too.
    QFile(QDir(dead).filePath("Quorvel.png")).open(QIODevice::WriteOnly);

    QLockFile held(QDir(make("quorvel-live00")).filePath("owner.lock"));
    ASSERT_TRUE(held.tryLock(0));

    const QString unlockedOld = make("quorvel-old000");
    // Sets both the access and the modification time an hour back, so the unlocked folder counts
    // as old.
    const timeval hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ::utimes(unlockedOld.toLocal8Bit().constData(), hourAgo);
    make("quorvel-new000"); // no lock yet: being set up right now
    make("other-folder");
    // The link carries a drag-folder name but points at another folder; both the link and its
    // target must survive.
    QFile::link(temp_.filePath("other-folder"), temp_.filePath("quorvel-link00"));

    meter::DragFolder::removeAbandoned(temp_.path());
    EXPECT_EQ(folders(),
              QStringList({"other-folder", "quorvel-link00", "quorvel-live00", "quorvel-new000"}));
}

} // namespace
