/*
 * Declares the menus as constant tables: the menu bar's four menus, a separate pop-up menu and the
 * title-encoding submenu. Each entry carries a name, a translatable caption, an initial check
 * state and an optional submenu. The names are the keys MainForm uses to find handlers and check
 * marks. Separators are recognised by caption alone.
 */
#pragma once

#include "i18n/Text.h"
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
    i18n::Text caption; // Separator: a line between entries
    Check check = Check::None;
    // Views a static array, so the table it names must outlive the entry; the constexpr arrays
    // here do.
    std::span<const MenuEntry> submenu = {};
};

struct Menu {
    std::string_view name;
    i18n::Text caption;
    std::span<const MenuEntry> entries;
};

inline constexpr i18n::Text Separator{"", "-"};

// Compares only the source text with Separator's, so the sp names play no part and any entry with
// that source is drawn as a line.
constexpr bool isSeparator(const MenuEntry& entry) {
    return std::string_view(entry.caption.source) == Separator.source;
}

// In the order of TextEncodingNames.
inline constexpr std::array<MenuEntry, 6> TitleEncodingEntries{{
    {"TitleEncodingGbk", TextEncodingNames[0].caption, Check::On},
    {"TitleEncodingAuto", TextEncodingNames[1].caption, Check::Off},
    {"TitleEncodingShiftJis", TextEncodingNames[2].caption, Check::Off},
    {"TitleEncodingBig5", TextEncodingNames[3].caption, Check::Off},
    {"TitleEncodingUtf8", TextEncodingNames[4].caption, Check::Off},
    {"TitleEncodingWindows1252", TextEncodingNames[5].caption, Check::Off},
}};

// The array size must equal the entry count: a larger size adds value-initialised entries with
// empty names, and a smaller one fails to compile. The Check values are initial marks, and
// TitleEncoding opens the encoding submenu.
inline constexpr std::array<MenuEntry, 17> FilesEntries{{
    {"FolderDefault", i18n::text("ui/form", "设置默认目录....>")},
    {"FavFolder", i18n::text("ui/form", "添加常用目录....>")},
    {"Folder1", i18n::text("ui/form", "添加目录下全部文件....>")},
    {"Folder2", i18n::text("ui/form", "添加默认目录下全部文件>")},
    {"FolderSub", i18n::text("ui/form", "遍历子目录"), Check::Off},
    {"File", i18n::text("ui/form", "添加文件....>")},
    {"FolderAutoLoad", i18n::text("ui/form", "启动程序时自动载入默认目录"), Check::Off},
    {"AddScan", i18n::text("ui/form", "添加时不扫描"), Check::On},
    {"MidiKar", i18n::text("ui/form", "包括 .midi/.kar 文件"), Check::On},
    {"TitleEncoding", i18n::text("ui/form", "标题编码"), Check::None, TitleEncodingEntries},
    {"sp1", Separator},
    {"ReNameFile", i18n::text("ui/form", "将选中文件规范命名....>")},
    {"FileMove", i18n::text("ui/form", "将选中文件迁移....>")},
    {"PlayList", i18n::text("ui/form", "将选中文件生成M3U播放列表....>")},
    {"ExportAudio", i18n::text("ui/form", "导出为音频....>")},
    {"sp2", Separator},
    {"Close", i18n::text("ui/form", "关闭>")},
}};

inline constexpr std::array<MenuEntry, 13> EditEntries{{
    {"SelectAll", i18n::text("ui/form", "选中全部>")},
    {"sp5", Separator},
    {"ScanAll", i18n::text("ui/form", "扫描全部>")},
    {"ScanSel", i18n::text("ui/form", "扫描选中>")},
    {"Report", i18n::text("ui/form", "将扫描结果保存成报表....>")},
    {"CollectionChart", i18n::text("ui/form", "收藏统计....>")},
    {"FindDuplicates", i18n::text("ui/form", "查找重复歌曲....>")},
    {"ClearScanCache", i18n::text("ui/form", "清除扫描缓存....>")},
    {"sp3", Separator},
    {"OutAll", i18n::text("ui/form", "清空列表>")},
    {"OutSel", i18n::text("ui/form", "剔除所选>")},
    {"sp4", Separator},
    {"AddCode", i18n::text("ui/form", "添加自定义系统码....>")},
}};

// PlayRoll and PlayRandom start checked here; their live marks come from the player's view.
inline constexpr std::array<MenuEntry, 5> PlayerEntries{{
    {"PlayAll", i18n::text("ui/form", "播放全部>")},
    {"PlayRoll", i18n::text("ui/form", "循环播放"), Check::On},
    {"PlayRandom", i18n::text("ui/form", "乱序播放"), Check::On},
    {"sp8", Separator},
    {"SoundFonts", i18n::text("ui/form", "音色库....>")},
}};

inline constexpr std::array<MenuEntry, 2> AboutEntries{{
    {"AboutMe", i18n::text("ui/form", "关于Merovin>")},
    {"Gotowebsite", i18n::text("ui/form", "造访Tessaran>")},
}};

// The Pop prefix keeps these names apart from the menu bar's, so each gets its own handler even
// where the command is shared.
inline constexpr std::array<MenuEntry, 9> PopEntries{{
    {"PopRenameFile", i18n::text("ui/form", "规范命名....>")},
    {"PopFileMove", i18n::text("ui/form", "迁移....>")},
    {"PopPlayList", i18n::text("ui/form", "生成M3U播放列表....>")},
    {"PopExportAudio", i18n::text("ui/form", "导出为音频....>")},
    {"sp6", Separator},
    {"PopScanSel", i18n::text("ui/form", "扫描>")},
    {"PopOutSel", i18n::text("ui/form", "剔除>")},
    {"sp7", Separator},
    {"PopPlay", i18n::text("ui/form", "播放>")},
}};

// The menu bar in order; the pop-up menu is never shown in it.
inline constexpr std::array<Menu, 4> MenuBar{{
    {"Files", i18n::text("ui/form", "文件"), FilesEntries},
    {"EDIT", i18n::text("ui/form", "编辑"), EditEntries},
    {"Player", i18n::text("ui/form", "播放"), PlayerEntries},
    {"About", i18n::text("ui/form", "关于"), AboutEntries},
}};

// Kept out of MenuBar, so the window shows it on its own after a right-button press, per
// MusicTable_MouseDown.
inline constexpr Menu PopMenu{"PopMenu", i18n::text("ui/form", "弹出菜单"), PopEntries};

} // namespace merovin
