#pragma once

#include <array>
#include <string_view>

namespace merovin {

struct TipEntry {
    std::string_view question;
    std::string_view answer;
};

inline constexpr std::array<TipEntry, 4> TipTable{{
    {"为什么《Merovin》不能编辑具体MIDI文件？为什么播放功能这么简陋？……",
     "因为《Merovin》是一个MIDI文件的“管理”工具，而不是编辑或播放器。经过本工具处理的MIDI文件的文件体本身不会有改变，"
     "提供的简单播放功能也仅用于即时聆听方便管理。"},
    {"添加或扫描大批文件过程中，如何中途停止？", "点击左下方播放界面的停止按钮[■]。"},
    {"为什么有些MIDI播放时没有声音？", "更改播放端口。"},
    {"《Merovin》的运行环境是什么？", "2000年之后出产的PC软硬件环境即可，无需太高级设备。"},
}};

} // namespace merovin
