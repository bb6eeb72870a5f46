#pragma once

namespace merovin {

class ListModel;
class TextOrder;

// Sorts every row once by the column (1-based index): the sizes and `time` by the number shown,
// empty cells first when ascending; every other column by the text shown, in the Chinese order.
// Rows with equal keys keep their order, in both directions.
void sortRows(ListModel& model, int column, bool descending, TextOrder& order);

} // namespace merovin
