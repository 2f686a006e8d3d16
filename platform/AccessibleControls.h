#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace platform {

// Roles for controls Qt does not know: a picture is a graphic, a clickable label a link (both with
// a press action while clicks do something), a plain window a frame. Installed by the application.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object);

} // namespace platform
