#pragma once

namespace merovin {

// The menu check marks that steer adding; the check mark is the option.
struct AddOptions {
    bool FolderSub = false;      // "遍历子目录": walk sub-folders too
    bool AddScan = true;         // "添加时不扫描": add without scanning
    bool FolderAutoLoad = false; // "启动程序时自动载入默认目录"
    bool MidiKar = true;         // "包括 .midi/.kar 文件": .midi and .kar files are added too
};

} // namespace merovin
