#include "platform/translation/ProgramTranslationFile.h"

#include "platform/fs/ReadRegularFile.h"
#include "platform/translation/ProgramFolders.h"

namespace merovin {

namespace {

// The program's own translation is tens of kilobytes; a file far beyond that is not one.
constexpr std::size_t MaxTranslationBytes = 16u << 20;

} // namespace

std::string programTranslationPath(const std::string& dataFolder, i18n::Language language) {
    return translationsFolder(dataFolder) + "/" + i18n::translationName(language) + ".qm";
}

std::optional<i18n::CompiledTranslation> readCompiledTranslation(const std::string& path) {
    std::string bytes;
    if (readRegularFile(path, MaxTranslationBytes, bytes) != 0)
        return std::nullopt;
    return i18n::CompiledTranslation::read(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

} // namespace merovin
