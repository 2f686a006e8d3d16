#pragma once

#include <QString>
#include <memory>

class QLockFile;
class QTemporaryDir;

namespace meter {

// The folder in which a drag of the picture leaves the file that file managers take.
// It is made at the first drag and removed when the program ends; a lock file in it
// tells other instances that its owner still runs, so that the folders of instances
// that crashed or were killed can be removed.
class DragFolder {
public:
    DragFolder();
    ~DragFolder();

    // The folder, made now when needed; empty when it cannot be made.
    QString path();

    // Removes the drag folders of this user in `temporaryFolder` that no running
    // instance owns.
    static void removeAbandoned(const QString& temporaryFolder);

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<QLockFile> lock_; // released before the folder is removed
};

} // namespace meter
