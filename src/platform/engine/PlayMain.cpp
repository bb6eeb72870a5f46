// merovin-play [--soundfont SF2] FILE: plays one song through the player and the real engine on
// the default output, ticking the progress every 128 ms until the song ends. Without --soundfont
// the song plays with the program's default SoundFonts, chosen by the marks a scan finds in it.
// Used by tools/play.sh.
// merovin-play --render OUT SONG: renders the song into an audio file instead.
#include "platform/CancellingDialogs.h"
#include "platform/engine/RealMusicEngine.h"
#include "platform/engine/SystemPlayerClock.h"
#include "platform/render/RenderToFile.h"
#include "platform/translation/CommandLineLanguage.h"
#include "platform/translation/ProgramFolders.h"
#include "player/Player.h"
#include "scan/ScanMidiFile.h"
#include "scan/SystemCodes.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <thread>

namespace {

using namespace merovin;

class OneRowList : public PlayerList {
public:
    OneRowList(std::string key, SongStandard standard) : m_key(std::move(key)), m_standard(standard) {}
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
    SongStandard standardOf(const std::string&) const override { return m_standard; }

private:
    std::string m_key;
    std::string m_time;
    SongStandard m_standard;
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

// The marks a scan finds, as the window's list would show them.
SongStandard standardOfFile(const std::string& path) {
    ScanRecord record;
    ScanMidiFile(path, record, true);
    return songStandard(record.Found[systemCodeIndex("gs")], record.Found[systemCodeIndex("xg")]);
}

} // namespace

int main(int argc, char** argv) {
    speakLanguageOfEnvironment(runningProgramDataFolder());
    if (argc == 4 && std::string_view(argv[1]) == "--render") {
        return renderToFile(argv[2], argv[3]);
    }
    const bool chosenFont = argc == 4 && std::string_view(argv[1]) == "--soundfont";
    if (argc != 2 && !chosenFont) {
        std::fprintf(
            stderr,
            "usage: merovin-play [--soundfont SF2] FILE\n       merovin-play --render OUT.{wav,flac,ogg} FILE\n");
        return 2;
    }
    const std::string path = std::filesystem::absolute(argv[argc - 1]).string();
    RealMusicSystem engine;
    OneRowList list(path, standardOfFile(path));
    WorkState work;
    SystemPlayerClock clock;
    PrintingDialogs dialogs;
    NoEvents events;
    Player player(PlayerServices{engine, list, work, clock, dialogs, events,
                                 [](const std::string& p) { return std::filesystem::is_regular_file(p); },
                                 [](const std::string& p) { return p; },
                                 [] { return 0.0; }}); // one row: there is nothing to shuffle
    if (chosenFont) {
        // The file alone, with the default standing in should it fail.
        SoundFontChoice choice = player.soundFonts();
        choice.chosen = {std::filesystem::absolute(argv[2]).string(), "", ""};
        player.setSoundFonts(choice);
    }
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
