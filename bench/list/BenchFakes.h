#pragma once

#include "list/PlayerControl.h"
#include "list/WorkState.h"
#include "platform/EventYield.h"
#include "platform/UserDialogs.h"

#include <string>

namespace merovin::bench {

class SilentDialogs : public UserDialogs {
public:
    Answer messageBox(Icon, Buttons, const std::string&, const std::string&) override { return Answer::Ok; }
    std::optional<OpenFilesResult> openFiles(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseFolder(const std::string&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const std::string&, const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
};

class NoYield : public EventYield {
public:
    void processEvents() override {}
};

class IdlePlayer : public PlayerControl {
public:
    explicit IdlePlayer(WorkState& work) : m_work(work) {}
    void PlayStop_Click() override { m_work.Busy = false; }
    const std::string& playerFile() const override { return m_file; }

private:
    WorkState& m_work;
    std::string m_file;
};

} // namespace merovin::bench
