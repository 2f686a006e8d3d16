/*
 * folder_ is constructed before both guards, so its paths exist when they are set.
 */
#include "FreshUserFolders.h"

FreshUserFolders::FreshUserFolders()
    : temp_("TEMP", temporaryFolder().toStdString()),
      configHome_("XDG_CONFIG_HOME", configHome().toStdString())
{
}
