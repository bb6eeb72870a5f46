/*
 * Builds the list's attribute text. The names of the set FileAttributes flags are joined by "|" in
 * the array's fixed order.
 */
#include "scan/AttributeText.h"

#include <array>
#include <utility>

namespace merovin {

std::string attributeText(const FileAttributes& attributes) {
    const std::array<std::pair<bool, const char*>, 7> pieces = {{
        {attributes.alias, "别名"},
        {attributes.volumeLabel, "卷标"},
        {attributes.folder, "目录"},
        {attributes.readOnly, "只读"},
        {attributes.hidden, "隐藏"},
        {attributes.system, "系统"},
        {attributes.archive, "存档"},
    }};
    std::string text;
    for (const auto& [set, name] : pieces) {
        if (set) {
            // The separator goes only between names, so readOnly and archive give "只读|存档", and no
            // flags give "".
            text += text.empty() ? "" : "|";
            text += name;
        }
    }
    return text;
}

} // namespace merovin
