#include "StartFailureNotice.h"

#include <windows.h>

namespace app {

// Windows has no notification service to ask; a message box tells the same.
bool notifyMissingPackage(const QString& package)
{
    const QString text =
        QStringLiteral("Quorvel kann kein Fenster öffnen: Es fehlt %1.").arg(package);
    return MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Brask Quorvel",
                       MB_OK | MB_ICONSTOP) != 0;
}

} // namespace app
