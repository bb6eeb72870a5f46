#pragma once

namespace merovin {

// The keys the list answers while it has the focus.
enum class ListKey {
    Delete, // removes the selected rows
    Enter,  // plays the focused row
    Space,  // pauses or resumes the song
};

} // namespace merovin
