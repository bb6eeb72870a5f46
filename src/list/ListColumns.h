#pragma once

#include "i18n/Text.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace merovin {

enum class Alignment { Left, Right, Centre };

// One column as the list is designed: the key is how every other piece addresses it.
struct ColumnDefinition {
    std::string_view key;
    std::string_view caption;
    Alignment alignment;
};

inline constexpr int ColumnCount = 18;
inline constexpr int DefaultColumnWidth = 45; // pixels
inline constexpr int NoSlot = 0;              // the first column shows the row's own text, not a cell

// In index order (index = position + 1); column n > 1 takes cell slot n - 1.
inline constexpr std::array<ColumnDefinition, ColumnCount> ColumnDefinitions = {{
    {"file", i18n::text("list", "文件").source, Alignment::Left},
    {"path", i18n::text("list", "路径").source, Alignment::Left},
    {"title", i18n::text("list", "标题").source, Alignment::Left},
    {"notdefined", i18n::text("list", "无定义").source, Alignment::Centre},
    {"gm", "GM", Alignment::Centre},
    {"gm2", "GM2", Alignment::Centre},
    {"gs", "GS", Alignment::Centre},
    {"xg", "XG", Alignment::Centre},
    {"cme", "CME", Alignment::Centre},
    {"sc88s", "SC-88sng", Alignment::Centre},
    {"sc88d", "SC-88dbl", Alignment::Centre},
    {"native", "Native", Alignment::Centre},
    {"tt1", "Tt-1", Alignment::Centre},
    {"tg300", "TG300", Alignment::Centre},
    {"time", i18n::text("list", "时长").source, Alignment::Right},
    {"musicsize", i18n::text("list", "有效体积").source, Alignment::Right},
    {"filesize", i18n::text("list", "文件体积").source, Alignment::Right},
    {"attr", i18n::text("list", "属性").source, Alignment::Right},
}};

inline constexpr int CellSlotCount = ColumnCount - 1;

// A built-in column's caption as the window shows it, to be translated: the list, its reports and
// the command-line tables keep the Chinese source.
constexpr i18n::Text shownCaption(const ColumnDefinition& definition) {
    return {"list", definition.caption.data()};
}

// Custom code columns follow `attr`, one per code in the order the codes were added: code k
// (0-based) is column ColumnCount + 1 + k and takes the slot after the built-in ones.
constexpr int customCodeSlot(std::size_t code) {
    return CellSlotCount + 1 + static_cast<int>(code);
}

// What a custom code's name may not repeat: the keys and captions of the built-in columns.
inline std::vector<std::string> builtInColumnNames() {
    std::vector<std::string> names;
    for (const ColumnDefinition& definition : ColumnDefinitions) {
        names.emplace_back(definition.key);
        names.emplace_back(definition.caption);
    }
    return names;
}

// The 1-based index of the column with this key; 0 when there is none.
constexpr int columnIndexOf(std::string_view key) {
    for (int i = 0; i < ColumnCount; ++i) {
        if (ColumnDefinitions[static_cast<std::size_t>(i)].key == key) {
            return i + 1;
        }
    }
    return 0;
}

// The cell slot (1..17) of the column with this key; NoSlot for `file` or an unknown key.
constexpr int slotOf(std::string_view key) {
    const int index = columnIndexOf(key);
    return index > 1 ? index - 1 : NoSlot;
}

} // namespace merovin
