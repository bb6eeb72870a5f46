#pragma once

#include "cache/CacheProblem.h"

#include <string>

namespace merovin {

// What the window tells the user about a problem of the scan cache, in one message.
std::string cacheProblemText(const CacheProblem& problem);

} // namespace merovin
