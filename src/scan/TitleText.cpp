/*
 * Shows a record's title bytes as text: decoded as GBK, then spaces trimmed at both ends.
 */
#include "scan/TitleText.h"

#include "scan/PathText.h"
#include "scan/TextCodec.h"

namespace merovin {

std::string titleText(std::string_view titleBytes) {
    if (titleBytes.empty()) {
        return {};
    }
    return std::string(trimSpaces(decodeGbk(titleBytes)));
}

} // namespace merovin
