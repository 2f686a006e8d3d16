#include "RegFile.h"

#include "RegDocument.h"
#include "RegEncoding.h"

namespace settings {

std::optional<uint32_t> dwordInFile(std::string_view bytes, std::string_view keyPath,
                                    std::string_view valueName)
{
    return RegDocument(decodeText(bytes).utf8).dword(keyPath, valueName);
}

std::optional<std::string> fileWithDwords(std::optional<std::string_view> bytes,
                                          std::string_view keyPath,
                                          std::span<const NamedDword> values)
{
    DecodedText text = bytes ? decodeText(*bytes) : DecodedText{};
    RegDocument document(std::move(text.utf8));
    for (const NamedDword& value : values)
        document.setDword(keyPath, value.name, value.value);
    return encodeText(document.text(), text.encoding);
}

} // namespace settings
