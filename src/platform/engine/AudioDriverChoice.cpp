#include "platform/engine/AudioDriverChoice.h"

namespace merovin {

std::vector<std::string> audioDriverOrder(const AnsweringServers& answering) {
    std::vector<std::string> drivers;
    if (answering.pulseAudio) {
        drivers.emplace_back("pulseaudio");
    }
    drivers.emplace_back("alsa");
    if (answering.jack) {
        drivers.emplace_back("jack");
    }
    return drivers;
}

std::string noAudioOutputMessage(const AnsweringServers& answering) {
    std::string message = "没有可用的音频输出：";
    message += answering.pulseAudio ? "PulseAudio 服务器拒绝了连接" : "没有运行中的 PulseAudio 或 PipeWire 服务器";
    message += "，ALSA 设备无法打开";
    message += answering.jack ? "，JACK 服务器拒绝了连接" : "";
    message += "。请启动 pulseaudio 或 pipewire-pulse（同名软件包）后重新选择播放端口";
    return message;
}

} // namespace merovin
