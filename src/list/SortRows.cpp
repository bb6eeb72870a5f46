/*
 * Sorts a model's rows by one column: one key is built per row in row order, 1-based row positions
 * are stably sorted by those keys, and the model is reordered by the result. Value columns key on
 * cellValue's optional number; other columns key on TextOrder's byte-comparable collation key of
 * the displayed text.
 */
#include "list/SortRows.h"

#include "list/CellValue.h"
#include "list/ListModel.h"
#include "list/TextOrder.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace merovin {

namespace {

std::string shownText(const ListRow& row, int column) {
    // Column 1 is the row's own text; a higher column n shows cell n - 1.
    return column == 1 ? row.text() : row.cell(column - 1);
}

// Stable in both directions: rows with equal keys keep their order.
template <typename Key> void sortByKeys(ListModel& model, const std::vector<Key>& keys, bool descending) {
    std::vector<int> positions(keys.size());
    std::iota(positions.begin(), positions.end(), 1);
    const auto keyOf = [&](int index) -> const Key& { return keys[static_cast<std::size_t>(index - 1)]; };
    if (descending) {
        // Swapping the arguments, rather than negating the comparison, keeps equal keys unordered
        // both ways, so stable_sort leaves them in place.
        std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) { return keyOf(b) < keyOf(a); });
    } else {
        std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) { return keyOf(a) < keyOf(b); });
    }
    model.reorder(positions);
}

} // namespace

void sortRows(ListModel& model, int column, bool descending, TextOrder& order) {
    const auto rows = static_cast<std::size_t>(model.count());
    if (sortsByValue(column)) {
        // An empty cell is no value, which orders before every number.
        std::vector<std::optional<std::int64_t>> values;
        values.reserve(rows);
        for (int i = 1; i <= model.count(); ++i) {
            values.push_back(cellValue(model.row(i), column));
        }
        sortByKeys(model, values, descending);
        return;
    }
    std::vector<std::string> keys;
    keys.reserve(rows);
    for (int i = 1; i <= model.count(); ++i) {
        keys.push_back(order.sortKey(displayText(shownText(model.row(i), column))));
    }
    sortByKeys(model, keys, descending);
}

} // namespace merovin
