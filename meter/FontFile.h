#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace meter {

// Ensures a font file at `path` (file-system bytes): a missing one is written from `data` and
// renamed into place (a dangling link is replaced, racing callers both succeed); an existing one is
// never rewritten. Returns its bytes only for a plain file of this user reached without a link.
// Throws platform::Error "Cannot create file "<path>". <reason>" when a missing file can't be made.
std::optional<QByteArray> ProvideFontFile(const QByteArray& path, const QByteArray& data);

} // namespace meter
