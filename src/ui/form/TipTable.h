/*
 * The fixed list of usage tips: each is a question and its answer, held as translatable text under
 * the "ui/form" context.
 */
#pragma once

#include "i18n/Text.h"

#include <array>

namespace merovin {

struct TipEntry {
    i18n::Text question;
    i18n::Text answer;
};

// TipPanel takes its last index from this array's size, so a new tip needs only a new element and
// a matching count in the template argument.
inline constexpr std::array<TipEntry, 4> TipTable{{
    {i18n::text("ui/form", "为什么《Merovin》不能编辑具体MIDI文件？为什么播放功能这么简陋？……"),
     i18n::text("ui/form", "因为《Merovin》是一个MIDI文件的“管理”工具，而不是编辑或播放器。经过本工具处理的MIDI文件的文"
                           "件体本身不会有改变，"
                           "提供的简单播放功能也仅用于即时聆听方便管理。")},
    {i18n::text("ui/form", "添加或扫描大批文件过程中，如何中途停止？"),
     i18n::text("ui/form", "点击左下方播放界面的停止按钮[■]。")},
    {i18n::text("ui/form", "为什么有些MIDI播放时没有声音？"), i18n::text("ui/form", "更改播放端口。")},
    {i18n::text("ui/form", "《Merovin》的运行环境是什么？"),
     i18n::text("ui/form", "2000年之后出产的PC软硬件环境即可，无需太高级设备。")},
}};

} // namespace merovin
