#include "player/SoundFontTexts.h"

namespace merovin {

std::string soundFontsCaption(const std::vector<std::string>& loaded, const DisplayText& display) {
    std::string caption;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        caption += i == 0 ? "音色库：" : "\n叠加（优先）：";
        caption += display(loaded[i]);
    }
    return caption;
}

std::string soundFontFailureMessage(const SoundFontFailure& failure, const DisplayText& display) {
    const std::string instead =
        failure.fallback.empty() ? "改为只用其下的音色库播放。" : "改用默认音色库：\n" + display(failure.fallback);
    return "无法载入音色库（文件不存在、无法读取或不是 SF2/SF3 音色库）：\n" + display(failure.path) + "\n" + instead;
}

std::string withSoundFonts(const std::string& toolTip, const std::string& soundFonts) {
    return soundFonts.empty() ? toolTip : toolTip + "\n" + soundFonts;
}

} // namespace merovin
