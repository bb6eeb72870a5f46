#include "rename/RenamePlan.h"
#include "rename/SafeFileName.h"

#include <cstdlib>
#include <string_view>

namespace {

bool holdsForbiddenByte(std::string_view name) {
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            return true;
    }
    return false;
}

} // namespace

// Input: a pattern, a NUL, then a title. Whatever they hold, a planned name stays in its
// folder, within 255 bytes, without a byte a file name cannot hold, and keeps its extension.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t nul = input.find('\0');
    std::string_view patternText = input.substr(0, nul);
    std::string title(nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1));

    merovin::RenamePattern::Parsed parsed = merovin::RenamePattern::parse(patternText);
    if (!parsed.pattern)
        return parsed.error.empty() ? (std::abort(), 0) : 0;
    std::vector<merovin::RenameSource> sources = {{"/music/old name.mid", title, "old name.mid", 42}};
    merovin::PlannedRename entry =
        merovin::planRenames(*parsed.pattern, sources, [](const std::string&) { return false; })[0];
    std::string_view name = entry.newName;
    if (entry.newKey != "/music/" + entry.newName || name.size() > merovin::kMaxFileNameBytes ||
        holdsForbiddenByte(name) || !name.ends_with(".mid") || name.starts_with(".") || name.starts_with(" "))
        std::abort();
    return 0;
}
