#pragma once

#include "../export/FakeSongRenderer.h"
#include "../player/FakeMusicEngine.h"
#include "../settings/TempFolder.h"
#include "scan/ScanRecord.h"
#include "ui/window/MainWindow.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace merovin::test {

// The smallest song the scanner and the fake engine accept: one empty track.
inline const std::string TinySong("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\4\0\xff\x2f\0", 26);

class StillClock : public PlayerClock {
public:
    float secondsSinceMidnight() override { return 3600.0F; }
    void sleepMilliseconds(int) override {}
};

// Gives the row a title, as a scan that read only its title would (title bytes are GBK).
inline void writeTitle(ListModel& list, int index, std::string titleBytes) {
    ScanRecord record;
    record.Path = list.row(index).key();
    record.TitleBytes = std::move(titleBytes);
    record.CodeCount = -1;
    list.writeScan(index, record);
}

// Records every message box and answers it (Yes unless told otherwise); file dialogs answer as
// scripted.
class ScriptedDialogs : public UserDialogs {
public:
    std::vector<std::string> messages;
    std::optional<std::string> folder;
    std::optional<std::string> savePath;
    std::optional<OpenFilesResult> openResult;
    std::optional<std::size_t> choice;
    Answer messageBox(Icon, Buttons, const std::string&, const std::string& text) override {
        messages.push_back(text);
        return answer;
    }
    std::optional<OpenFilesResult> openFiles(const std::string&, const std::string&, const std::string&) override {
        return openResult;
    }
    std::optional<std::string> chooseFolder(const std::string&) override { return folder; }
    std::optional<std::string> saveFile(const std::string&, const std::string&, const std::string&,
                                        const std::string&) override {
        return savePath;
    }
    std::optional<std::size_t> chooseItem(const std::string&, const std::string&, const std::vector<std::string>&,
                                          std::size_t) override {
        return choice;
    }
    DialogFolders lastFolders() const override { return folders; }
    void setLastFolders(const DialogFolders& kept) override { folders = kept; }
    DialogFolders folders;
    Answer answer = Answer::Yes;
};

// One QApplication for the whole test program, on the offscreen platform; never destroyed, as Qt
// objects torn down by exit handlers after it would crash.
inline QApplication& application() {
    static int argc = 1;
    static char name[] = "window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv); // lives until the process ends
    return *app;
}

// A real window over the fake engine, with its settings file in a temporary folder.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { application(); }

    // A tiny song at a path below the home folder, its folders made as needed.
    std::string song(const std::string& relative) {
        const std::string path = home.file(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        writeBytes(path, TinySong);
        return path;
    }
    static std::vector<std::string> rowKeys(MainWindow& window) {
        std::vector<std::string> keys;
        for (int row = 1; row <= window.form().model.count(); ++row)
            keys.push_back(window.form().model.row(row).key());
        return keys;
    }

    std::string settingsPath() const { return home.file("Quillet.ini"); }

    std::unique_ptr<MainWindow> makeWindow(double random = 0.5) {
        return std::make_unique<MainWindow>(WindowServices{engine, renderer, dialogs, clock, home.path(),
                                                           settingsPath(),
                                                           [this](const std::string& path) {
                                                               opened.push_back(path);
                                                               return launcherFound;
                                                           },
                                                           [random] { return random; }, dataFolder});
    }

    TempFolder home;
    std::string dataFolder = "/opt/merovin/share/merovin";
    FakeMusicSystem engine;
    FakeSongRenderer renderer;
    ScriptedDialogs dialogs;
    StillClock clock;
    std::vector<std::string> opened;
    bool launcherFound = true;
};

} // namespace merovin::test
