/*
 * Produces the shown title: the bytes decoded in the given or program-wide encoding, then trimmed
 * of spaces.
 */
#include "text/TitleText.h"

#include "text/PathText.h"
#include "text/ShownEncoding.h"
#include "text/TextCodec.h"

namespace merovin {

std::string titleText(std::string_view titleBytes, TextEncoding encoding) {
    // Empty bytes return at once, without running an Auto guess.
    if (titleBytes.empty()) {
        return {};
    }
    return std::string(trimSpaces(decodeText(titleBytes, encoding).text));
}

std::string titleText(std::string_view titleBytes) {
    return titleText(titleBytes, shownEncoding());
}

} // namespace merovin
