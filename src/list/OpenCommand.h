#pragma once

#include "list/FileAdder.h"
#include "list/ListContext.h"

#include <string>
#include <vector>

namespace merovin {

// Files and folders handed to the window from outside (its command line, a later start of the
// program): queued, then added as one long command with Stop once no other command runs.
class OpenCommand {
public:
    OpenCommand(ListContext context, FileAdder& adder);

    // Paths are absolute; they wait until addQueued runs.
    void queue(std::vector<std::string> paths);
    // True when paths wait and no long command runs, so addQueued would add them now.
    bool ready() const;
    // Adds every waiting path in order: a folder is walked with the options in force, a MIDI file is
    // added; names the walk would skip and names that are not there are counted in one message at
    // the end. Stop ends it before the next file; paths queued meanwhile wait for the next call.
    void addQueued();

private:
    ListContext m_context;
    FileAdder& m_adder;
    std::vector<std::string> m_queued;
};

} // namespace merovin
