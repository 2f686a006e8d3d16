#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace platform {

// What a screen reader learns about the controls Qt does not know: a picture is a graphic
// and a clickable label a link, both with the press action while a click does something; a
// plain window is a frame.
// Installed by the application object.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object);

} // namespace platform
