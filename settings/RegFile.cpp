/*
 * Reads and rewrites REG_DWORD values in a settings file's raw bytes. The bytes are decoded to
 * UTF-8 and handed to a RegDocument for the lookup or change. On writing, the changed text is
 * encoded back in the encoding found when decoding.
 */
#include "RegFile.h"

#include "RegDocument.h"
#include "RegEncoding.h"

namespace settings {

std::vector<std::optional<uint32_t>> dwordsInFile(std::string_view bytes, std::string_view keyPath,
                                                  std::span<const std::string_view> valueNames)
{
    return RegDocument(decodeText(bytes).utf8).dwords(keyPath, valueNames);
}

std::optional<std::string> fileWithDwords(std::optional<std::string_view> bytes,
                                          std::string_view keyPath,
                                          std::span<const NamedDword> values)
{
    // With no file yet, a default DecodedText stands in, so the document starts from empty text
    // and the result takes that default's encoding.
    DecodedText text = bytes ? decodeText(*bytes) : DecodedText{};
    RegDocument document(std::move(text.utf8));
    document.setDwords(keyPath, values);
    return encodeText(document.text(), text.encoding);
}

} // namespace settings
