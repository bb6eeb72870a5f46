#pragma once

#include "WindowFixture.h"

#include <filesystem>

namespace merovin::test {

class HandClock : public PlayerClock {
public:
    float now = 3600.0F;
    float secondsSinceMidnight() override { return now; }
    void sleepMilliseconds(int) override {}
};

// A loaded, shown window with songs song0.mid ... listed unscanned, each known to the fake engine
// as 200 seconds at 120 beats per minute, and a clock the test moves.
class SongWindowTest : public WindowTest {
protected:
    static constexpr MusicTime SongLength = 307200;

    void SetUp() override {
        WindowTest::SetUp();
        window = std::make_unique<MainWindow>(WindowServices{engine, renderer, dialogs, handClock, home.path(),
                                                             settingsPath(), [](const std::string&) { return true; },
                                                             [] { return 0.5; }, dataFolder});
        window->load();
        window->show();
    }
    std::string songFolder() const { return home.file("songs"); }
    std::vector<std::string> addSongs(int songs) {
        std::filesystem::create_directories(songFolder());
        std::vector<std::string> paths;
        for (int i = 0; i < songs; ++i) {
            paths.push_back(songFolder() + "/song" + std::to_string(i) + ".mid");
            writeBytes(paths.back(), TinySong);
            engine.world.songs[paths.back()] = FakeSong{SongLength};
            window->form().commands.adder.AddFileToList(paths.back(), false);
        }
        window->refresh();
        return paths;
    }
    // Moves the view's current row; select also makes it the only selected row.
    void focusRow(int row, bool select) {
        QItemSelectionModel& selection = *window->table().selectionModel();
        const auto flags =
            select ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate;
        selection.setCurrentIndex(window->table().model()->index(row - 1, 0), flags);
    }
    std::string playing() const {
        const Player& player = window->form().player;
        return player.engine().MusicSegment ? std::filesystem::path(player.playerFile()).filename().string() : "-";
    }

    HandClock handClock;
    std::unique_ptr<MainWindow> window;
};

} // namespace merovin::test
