#pragma once

#include <QString>
#include <memory>

class QLockFile;
class QTemporaryDir;

namespace meter {

// Holds the file a picture drag leaves for file managers; made at the first drag, removed at exit.
// Its lock file marks the owner as running, so folders left by crashed instances can be removed.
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
