#pragma once

#include <string>

namespace merovin {

// What the list's commands need of the player: the general stop command, and the file the
// player works on (a row key, native path bytes; empty when none).
class PlayerControl {
public:
    virtual ~PlayerControl() = default;
    // Clears WorkState::Busy first, always, then stops and unloads any loaded song.
    virtual void PlayStop_Click() = 0;
    virtual const std::string& playerFile() const = 0;
    // A file the list renamed: the song keeps playing under its new name.
    virtual void fileRenamed(const std::string& from, const std::string& to) = 0;
};

} // namespace merovin
