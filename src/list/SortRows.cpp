#include "list/SortRows.h"

#include "list/ListModel.h"
#include "list/TextOrder.h"
#include "scan/TextCodec.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace merovin {

namespace {

std::string shownText(const ListRow& row, int column) {
    return column == 1 ? row.text() : row.cell(column - 1);
}

} // namespace

void sortRows(ListModel& model, int column, bool descending, TextOrder& order) {
    const int rows = model.count();
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(rows));
    for (int i = 1; i <= rows; ++i) {
        keys.push_back(order.sortKey(displayText(shownText(model.row(i), column))));
    }
    std::vector<int> positions(static_cast<std::size_t>(rows));
    std::iota(positions.begin(), positions.end(), 1);
    const auto keyOf = [&](int index) -> const std::string& { return keys[static_cast<std::size_t>(index - 1)]; };
    if (descending) {
        std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) { return keyOf(b) < keyOf(a); });
    } else {
        std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) { return keyOf(a) < keyOf(b); });
    }
    model.reorder(positions);
}

} // namespace merovin
