/*
 * Case-folds UTF-8 text: pure ASCII is lowered byte by byte, while anything else goes through one
 * shared ICU case map with default folding. On an ICU error, or a buffer still too small after the
 * retry, the input comes back unchanged.
 */
#include "list/TextFold.h"

#include <unicode/ucasemap.h>

#include <algorithm>
#include <memory>

namespace merovin {

namespace {

struct CaseMapCloser {
    void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

UCaseMap* caseMap() {
    // As a function-local static, the map is opened once on the first call and closed by
    // CaseMapCloser at exit.
    static const std::unique_ptr<UCaseMap, CaseMapCloser> map = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<UCaseMap, CaseMapCloser>(ucasemap_open("", U_FOLD_CASE_DEFAULT, &status));
    }();
    return map.get();
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::string foldCase(std::string_view utf8) {
    std::string folded(utf8);
    if (isAscii(utf8)) {
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return folded;
    }
    // Folding may lengthen the text (ß becomes ss); retry once with the size ICU asks for.
    folded.resize(utf8.size() * 3 + 4);
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = ucasemap_utf8FoldCase(caseMap(), folded.data(), static_cast<int32_t>(folded.size()),
                                                     utf8.data(), static_cast<int32_t>(utf8.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            // On overflow ICU returns the length it needs, so the second pass fits.
            folded.resize(static_cast<std::size_t>(length));
            continue;
        }
        if (U_FAILURE(status)) {
            return std::string(utf8);
        }
        folded.resize(static_cast<std::size_t>(length));
        return folded;
    }
    return std::string(utf8);
}

} // namespace merovin
