#pragma once

#include "platform/UserDialogs.h"

namespace merovin {

// Dialogs for a caller with nobody to ask (a command-line tool, a benchmark, a test that needs no
// answers): every message is acknowledged with OK and every file, folder or choice dialog is cancelled.
class CancellingDialogs : public UserDialogs {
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
    std::optional<std::size_t> chooseItem(const std::string&, const std::string&, const std::vector<std::string>&,
                                          std::size_t) override {
        return std::nullopt;
    }
    DialogFolders lastFolders() const override { return m_lastFolders; }
    void setLastFolders(const DialogFolders& folders) override { m_lastFolders = folders; }

private:
    DialogFolders m_lastFolders;
};

} // namespace merovin
