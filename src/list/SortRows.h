#pragma once

namespace merovin {

class ListModel;
class TextOrder;

// Sorts every row once by the text shown in the column (1-based index), as text in the
// Chinese order; rows with equal texts keep their order, in both directions.
void sortRows(ListModel& model, int column, bool descending, TextOrder& order);

} // namespace merovin
