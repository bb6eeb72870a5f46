/*
 * Checks audioDriverOrder, which turns the set of answering sound servers into the list of drivers
 * to try, and noAudioOutputMessage, which explains why no output could open.
 */
#include "platform/engine/AudioDriverChoice.h"

#include <gtest/gtest.h>

namespace merovin::test {
namespace {

// PulseAudio goes first and JACK last, each only when its server answered, and ALSA sits between
// them in every case.
TEST(AudioDriverChoice, OnlyServersThatAnswerAreTriedAndAlsaAlwaysIs) {
    struct Case {
        AnsweringServers answering;
        std::vector<std::string> drivers;
    };
    const Case cases[] = {
        {{.pulseAudio = false, .jack = false}, {"alsa"}},
        {{.pulseAudio = true, .jack = false}, {"pulseaudio", "alsa"}},
        {{.pulseAudio = false, .jack = true}, {"alsa", "jack"}},
        {{.pulseAudio = true, .jack = true}, {"pulseaudio", "alsa", "jack"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(audioDriverOrder(c.answering), c.drivers)
            << "pulse " << c.answering.pulseAudio << ", jack " << c.answering.jack;
    }
}

TEST(AudioDriverChoice, TheMessageSaysWhatIsMissingAndWhichPackagesBringIt) {
    // An empty AnsweringServers means no server answered. The message must then name the missing
    // PulseAudio/PipeWire server and the pipewire-pulse package, but never JACK.
    const std::string none = noAudioOutputMessage({});
    EXPECT_NE(none.find("没有运行中的 PulseAudio 或 PipeWire 服务器"), std::string::npos);
    EXPECT_NE(none.find("pipewire-pulse"), std::string::npos);
    EXPECT_EQ(none.find("JACK"), std::string::npos) << "a JACK server that is not running was not asked";
    // When both servers answered, the message reports each refused connection separately.
    const std::string refused = noAudioOutputMessage({.pulseAudio = true, .jack = true});
    EXPECT_NE(refused.find("PulseAudio 服务器拒绝了连接"), std::string::npos);
    EXPECT_NE(refused.find("JACK 服务器拒绝了连接"), std::string::npos);
}

} // namespace
} // namespace merovin::test
