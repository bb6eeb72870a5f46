#pragma once

#include "list/ListContext.h"
#include "list/ListModel.h"
#include "list/PlayerControl.h"
#include "list/WorkState.h"
#include "platform/EventYield.h"
#include "platform/UserDialogs.h"
#include "scan/ScanRecord.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace merovin::testing {

// Records every question and answers from scripts; an empty script means "cancelled".
class FakeDialogs : public UserDialogs {
public:
    struct Message {
        Icon icon;
        Buttons buttons;
        std::string title;
        std::string text;
    };

    Answer messageBox(Icon icon, Buttons buttons, const std::string& title, const std::string& text) override {
        messages.push_back({icon, buttons, title, text});
        return answer;
    }
    std::optional<OpenFilesResult> openFiles(const std::string& title, const std::string& filter,
                                             const std::string& defaultExtension) override {
        asked.push_back(title + "|" + filter + "|" + defaultExtension);
        return next(files);
    }
    std::optional<std::string> chooseFolder(const std::string& title) override {
        asked.push_back(title);
        return next(folders);
    }
    std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                        const std::string& defaultName, const std::string& defaultExtension) override {
        asked.push_back(title + "|" + filter + "|" + defaultName + "|" + defaultExtension);
        return next(saves);
    }
    std::optional<std::size_t> chooseItem(const std::string& title, const std::string& label,
                                          const std::vector<std::string>& items, std::size_t current) override {
        std::string question = title + "|" + label + "|" + std::to_string(current);
        for (const std::string& item : items) {
            question += "|" + item;
        }
        asked.push_back(question);
        return next(choices);
    }
    DialogFolders lastFolders() const override { return lastFolderOf; }
    void setLastFolders(const DialogFolders& folders) override { lastFolderOf = folders; }
    DialogFolders lastFolderOf;

    std::deque<std::optional<OpenFilesResult>> files;
    std::deque<std::optional<std::string>> folders;
    std::deque<std::optional<std::string>> saves;
    std::deque<std::optional<std::size_t>> choices;
    Answer answer = Answer::Ok;
    std::vector<std::string> asked;
    std::vector<Message> messages;

private:
    template <typename T> std::optional<T> next(std::deque<std::optional<T>>& script) {
        if (script.empty()) {
            return std::nullopt;
        }
        auto value = script.front();
        script.pop_front();
        return value;
    }
};

// Runs a hook in place of the event loop, so a test can press Stop between two files.
class FakeYield : public EventYield {
public:
    void processEvents() override {
        ++calls;
        if (hook) {
            hook();
        }
    }
    int calls = 0;
    std::function<void()> hook;
};

class FakePlayer : public PlayerControl {
public:
    explicit FakePlayer(WorkState& work) : m_work(work) {}
    void PlayStop_Click() override {
        m_work.Busy = false;
        ++stops;
        if (onStop) {
            onStop();
        }
    }
    const std::string& playerFile() const override { return file; }
    void fileRenamed(const std::string& from, const std::string& to) override {
        if (file == from) {
            file = to;
        }
    }

    int stops = 0;
    std::string file;
    std::function<void()> onStop;

private:
    WorkState& m_work;
};

// A fresh folder, removed again at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // path of the folder with a trailing separator
    const std::string& path() const { return m_path; }
    // Writes a file (creating folders on the way) and returns its full path.
    std::string write(const std::string& relative, const std::string& bytes) const;

private:
    std::string m_path;
};

// A Standard MIDI File holding a track name and the given extra bytes (e.g. System Exclusive).
std::string midiBytes(const std::string& title, const std::string& extra = {});

struct ListFixture {
    ListModel model;
    WorkState work;
    FakeDialogs dialogs;
    FakeYield yield;
    FakePlayer player{work};
    ListContext context{model, work, dialogs, yield, player};

    std::vector<std::string> keys() const;
    std::string cell(int index, std::string_view columnKey) const;
    // Writes a scan of a MIDI file without codes that found these title bytes (GBK) and size.
    void writeScanned(int index, std::string titleBytes, std::int64_t fileSize = 0);
};

} // namespace merovin::testing
