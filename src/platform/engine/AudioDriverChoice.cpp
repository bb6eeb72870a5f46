/*
 * Turns which sound servers answered into a list of FluidSynth drivers to try and a user message
 * for when none opened.
 */
#include "platform/engine/AudioDriverChoice.h"

#include "i18n/Translate.h"

namespace merovin {

std::vector<std::string> audioDriverOrder(const AnsweringServers& answering) {
    std::vector<std::string> drivers;
    if (answering.pulseAudio) {
        drivers.emplace_back("pulseaudio");
    }
    // ALSA is added unconditionally between the two optional drivers, so the list is never empty.
    drivers.emplace_back("alsa");
    if (answering.jack) {
        drivers.emplace_back("jack");
    }
    return drivers;
}

std::string noAudioOutputMessage(const AnsweringServers& answering) {
    // One whole sentence for each set of servers that answered.
    const std::array<std::array<i18n::Text, 2>, 2> messages{{
        {i18n::text("platform/engine",
                    "没有可用的音频输出：没有运行中的 PulseAudio 或 PipeWire 服务器，ALSA "
                    "设备无法打开。请启动 pulseaudio 或 pipewire-pulse（同名软件包）后重新选择播放端口"),
         i18n::text("platform/engine",
                    "没有可用的音频输出：没有运行中的 PulseAudio 或 PipeWire 服务器，ALSA 设备无法打开，"
                    "JACK 服务器拒绝了连接。请启动 pulseaudio 或 pipewire-pulse（同名软件包）后重新选择播放端口")},
        {i18n::text("platform/engine", "没有可用的音频输出：PulseAudio 服务器拒绝了连接，ALSA 设备无法打开。"
                                       "请启动 pulseaudio 或 pipewire-pulse（同名软件包）后重新选择播放端口"),
         i18n::text("platform/engine",
                    "没有可用的音频输出：PulseAudio 服务器拒绝了连接，ALSA 设备无法打开，"
                    "JACK 服务器拒绝了连接。请启动 pulseaudio 或 pipewire-pulse（同名软件包）后重新选择播放端口")},
    }};
    // The row follows whether PulseAudio answered and the column whether JACK did. For example,
    // pulseAudio true and jack false select messages[1][0], the second row's first sentence.
    return i18n::translated(messages[answering.pulseAudio ? 1 : 0][answering.jack ? 1 : 0]);
}

} // namespace merovin
