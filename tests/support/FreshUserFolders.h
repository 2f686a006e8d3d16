#pragma once

#include "EnvironmentGuard.h"

#include <QString>
#include <QTemporaryDir>

// A new, empty folder that stands in for the user's folders while it lives: the temporary
// folder (TEMP, where the digit font is written) is the folder itself and the settings go
// to its "config" subfolder (XDG_CONFIG_HOME). Child processes started meanwhile inherit
// both. Afterwards the variables are restored and the folder is removed.
class FreshUserFolders {
public:
    FreshUserFolders();

    bool isValid() const { return folder_.isValid(); }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }
    QString temporaryFolder() const { return path(); }
    QString configHome() const { return filePath(QStringLiteral("config")); }

private:
    QTemporaryDir folder_;
    EnvironmentGuard temp_;
    EnvironmentGuard configHome_;
};
