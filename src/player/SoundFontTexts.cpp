/*
 * Builds the user-facing texts about SoundFonts, passing each path through display before it is
 * shown.
 */
#include "player/SoundFontTexts.h"

#include "i18n/Translate.h"

namespace merovin {

std::string soundFontsCaption(const std::vector<std::string>& loaded, const DisplayText& display) {
    std::string caption;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        // The first file gets the base label; each later one goes on its own line with the stacked
        // label. An empty list gives an empty caption.
        caption += i == 0 ? i18n::format(i18n::text("player", "音色库：%1"), display(loaded[i]))
                          : "\n" + i18n::format(i18n::text("player", "叠加（优先）：%1"), display(loaded[i]));
    }
    return caption;
}

std::string soundFontFailureMessage(const SoundFontFailure& failure, const DisplayText& display) {
    // Which message is used depends on whether a fallback replaced the file; the path and fallback
    // are shown in display form.
    if (failure.fallback.empty())
        return i18n::format(i18n::text("player", "无法载入音色库（文件不存在、无法读取或不是 SF2/SF3 音色库）：\n%1\n"
                                                 "改为只用其下的音色库播放。"),
                            display(failure.path));
    return i18n::format(i18n::text("player", "无法载入音色库（文件不存在、无法读取或不是 SF2/SF3 音色库）：\n%1\n"
                                             "改用默认音色库：\n%2"),
                        display(failure.path), display(failure.fallback));
}

std::string withSoundFonts(const std::string& toolTip, const std::string& soundFonts) {
    // An empty SoundFont text leaves the tooltip unchanged, with no trailing line break.
    return soundFonts.empty() ? toolTip : toolTip + "\n" + soundFonts;
}

} // namespace merovin
