#pragma once

#include <string>
#include <vector>

namespace merovin {

// What an export of several songs came to, for its one message at the end.
struct ExportSummary {
    struct Failure {
        std::string name;   // the song's file name as shown
        std::string reason; // in the user's words
    };
    int written = 0;
    int skipped = 0; // a file of that name was already in the folder
    std::vector<Failure> failures;
    bool stopped = false;
    int notReached = 0; // songs left when it was stopped
};

// The message: counts first, then each failure with its reason (the first ones, when many).
std::string exportSummaryMessage(const ExportSummary& summary);

} // namespace merovin
