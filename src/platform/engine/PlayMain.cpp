// merovin-play FILE: plays one song through the player and the real engine on the default
// output, ticking the progress every 128 ms until the song ends. Used by tools/play.sh.
// merovin-play --render OUT SONG: renders the song into an audio file instead.
#include "platform/CancellingDialogs.h"
#include "platform/engine/RealMusicEngine.h"
#include "platform/engine/SystemPlayerClock.h"
#include "platform/render/RenderToFile.h"
#include "player/Player.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <thread>

namespace {

using namespace merovin;

class OneRowList : public PlayerList {
public:
    explicit OneRowList(std::string key) : m_key(std::move(key)) {}
    std::int32_t rowCount() const override { return 1; }
    std::optional<std::string> selectedKey() const override { return m_key; }
    std::int32_t selectedRow() const override { return 1; }
    std::string keyAt(std::int32_t) const override { return m_key; }
    // The only row is always the selected one.
    void selectRow(std::int32_t) override {}
    std::optional<std::string> timeCell(const std::string& key) const override {
        return key == m_key ? std::optional<std::string>(m_time) : std::nullopt;
    }
    void setTimeCell(const std::string& key, const std::string& text) override {
        if (key == m_key) {
            m_time = text;
        }
    }

private:
    std::string m_key;
    std::string m_time;
};

class PrintingDialogs : public CancellingDialogs {
public:
    Answer messageBox(Icon, Buttons, const std::string& title, const std::string& text) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return Answer::Ok;
    }
};

class NoEvents : public EventYield {
public:
    void processEvents() override {}
};

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--render") {
        return renderToFile(argv[2], argv[3]);
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: merovin-play FILE\n       merovin-play --render OUT.{wav,flac,ogg} FILE\n");
        return 2;
    }
    const std::string path = std::filesystem::absolute(argv[1]).string();
    RealMusicSystem engine;
    OneRowList list(path);
    WorkState work;
    SystemPlayerClock clock;
    PrintingDialogs dialogs;
    NoEvents events;
    Player player(PlayerServices{engine, list, work, clock, dialogs, events,
                                 [](const std::string& p) { return std::filesystem::is_regular_file(p); },
                                 [](const std::string& p) { return p; },
                                 [] { return 0.0; }}); // one row: there is nothing to shuffle
    player.setPlayRoll(false);
    player.InitMusicEngine(false);
    player.PlayPlay_Click();
    if (!player.view().musicTimerOn) {
        return 1;
    }
    while (player.view().musicTimerOn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(128));
        player.MusicTimer_Timer();
    }
    std::printf("played %s (%s)\n", path.c_str(), list.timeCell(path).value_or("").c_str());
    return 0;
}
