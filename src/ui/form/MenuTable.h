#pragma once

#include "text/TextEncoding.h"

#include <array>
#include <span>
#include <string_view>

namespace merovin {

enum class Check { None, Off, On }; // None: a command, not an option

// An entry with a submenu opens it and runs nothing itself. A submenu's option entries are one
// choice: exactly one is checked, drawn as radio buttons.
struct MenuEntry {
    std::string_view name;
    std::string_view caption; // "-" is a separator line
    Check check = Check::None;
    std::span<const MenuEntry> submenu = {};
};

struct Menu {
    std::string_view name;
    std::string_view caption;
    std::span<const MenuEntry> entries;
};

// In the order of TextEncodingNames.
inline constexpr std::array<MenuEntry, 6> TitleEncodingEntries{{
    {"TitleEncodingGbk", TextEncodingNames[0].caption.source, Check::On},
    {"TitleEncodingAuto", TextEncodingNames[1].caption.source, Check::Off},
    {"TitleEncodingShiftJis", TextEncodingNames[2].caption.source, Check::Off},
    {"TitleEncodingBig5", TextEncodingNames[3].caption.source, Check::Off},
    {"TitleEncodingUtf8", TextEncodingNames[4].caption.source, Check::Off},
    {"TitleEncodingWindows1252", TextEncodingNames[5].caption.source, Check::Off},
}};

inline constexpr std::array<MenuEntry, 17> FilesEntries{{
    {"FolderDefault", "设置默认目录....>"},
    {"FavFolder", "添加常用目录....>"},
    {"Folder1", "添加目录下全部文件....>"},
    {"Folder2", "添加默认目录下全部文件>"},
    {"FolderSub", "遍历子目录", Check::Off},
    {"File", "添加文件....>"},
    {"FolderAutoLoad", "启动程序时自动载入默认目录", Check::Off},
    {"AddScan", "添加时不扫描", Check::On},
    {"MidiKar", "包括 .midi/.kar 文件", Check::On},
    {"TitleEncoding", "标题编码", Check::None, TitleEncodingEntries},
    {"sp1", "-"},
    {"ReNameFile", "将选中文件规范命名....>"},
    {"FileMove", "将选中文件迁移....>"},
    {"PlayList", "将选中文件生成M3U播放列表....>"},
    {"ExportAudio", "导出为音频....>"},
    {"sp2", "-"},
    {"Close", "关闭>"},
}};

inline constexpr std::array<MenuEntry, 13> EditEntries{{
    {"SelectAll", "选中全部>"},
    {"sp5", "-"},
    {"ScanAll", "扫描全部>"},
    {"ScanSel", "扫描选中>"},
    {"Report", "将扫描结果保存成报表....>"},
    {"CollectionChart", "收藏统计....>"},
    {"FindDuplicates", "查找重复歌曲....>"},
    {"ClearScanCache", "清除扫描缓存....>"},
    {"sp3", "-"},
    {"OutAll", "清空列表>"},
    {"OutSel", "剔除所选>"},
    {"sp4", "-"},
    {"AddCode", "添加自定义系统码....>"},
}};

inline constexpr std::array<MenuEntry, 5> PlayerEntries{{
    {"PlayAll", "播放全部>"},
    {"PlayRoll", "循环播放", Check::On},
    {"PlayRandom", "乱序播放", Check::On},
    {"sp8", "-"},
    {"SoundFonts", "音色库....>"},
}};

inline constexpr std::array<MenuEntry, 2> AboutEntries{{
    {"AboutMe", "关于Merovin>"},
    {"Gotowebsite", "造访Tessaran>"},
}};

inline constexpr std::array<MenuEntry, 9> PopEntries{{
    {"PopRenameFile", "规范命名....>"},
    {"PopFileMove", "迁移....>"},
    {"PopPlayList", "生成M3U播放列表....>"},
    {"PopExportAudio", "导出为音频....>"},
    {"sp6", "-"},
    {"PopScanSel", "扫描>"},
    {"PopOutSel", "剔除>"},
    {"sp7", "-"},
    {"PopPlay", "播放>"},
}};

// The menu bar in order; the pop-up menu is never shown in it.
inline constexpr std::array<Menu, 4> MenuBar{{
    {"Files", "文件", FilesEntries},
    {"EDIT", "编辑", EditEntries},
    {"Player", "播放", PlayerEntries},
    {"About", "关于", AboutEntries},
}};

inline constexpr Menu PopMenu{"PopMenu", "弹出菜单", PopEntries};

} // namespace merovin
