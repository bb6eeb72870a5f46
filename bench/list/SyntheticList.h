#pragma once

#include "list/ListModel.h"

namespace merovin::bench {

// Fills the model with rows like a scanned collection: Chinese and Latin titles and names,
// marks, sizes and attributes, in a fixed pseudo-random mix.
void fillSyntheticRows(ListModel& model, int rows);

} // namespace merovin::bench
