<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BottomFrame</name>
    <message>
        <source>下一提示 &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>&lt; 上一提示</source>
        <translation>&lt; Previous</translation>
    </message>
    <message>
        <source>播放下一首</source>
        <translation>Play the next song</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>播放上一首</source>
        <translation>Play the previous song</translation>
    </message>
    <message>
        <source>查找下一位置</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>查找上一位置</source>
        <translation>Find previous</translation>
    </message>
    <message>
        <source>在此输入关键字查询</source>
        <translation>Type a keyword to search</translation>
    </message>
    <message>
        <source>DirectX版本：</source>
        <translation>DirectX:</translation>
    </message>
    <message>
        <source>节拍：</source>
        <translation>Beat:</translation>
    </message>
    <message>
        <source>速度：</source>
        <translation>BPM:</translation>
    </message>
    <message>
        <source>使用提示</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>个文件</source>
        <translation>files</translation>
    </message>
    <message>
        <source>列表总数：</source>
        <translation>In the list:</translation>
    </message>
    <message>
        <source>本次处理：</source>
        <translation>This run:</translation>
    </message>
</context>
<context>
    <name>DialogPaths</name>
    <message>
        <source>对话框给出的路径在磁盘上找不到：
%1
名字不是UTF-8编码的文件或目录无法经对话框选取，请添加它所在的目录。</source>
        <translation>The path the dialog gave cannot be found on the disk:
%1
Files and folders whose names are not in UTF-8 cannot be chosen in the dialog; add the folder that holds them instead.</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>不变</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>重名，跳过</source>
        <translation>Name taken, skipped</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>Rename</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>merovin-scan: 扫描缓存 %1 已损坏（%2），已移到 %3 并重新建立</source>
        <translation>merovin-scan: scan cache %1 was damaged (%2); moved to %3 and started afresh</translation>
    </message>
    <message>
        <source>merovin-scan: 扫描缓存 %1 无法使用（%2），本次扫描不用缓存</source>
        <translation>merovin-scan: scan cache %1 cannot be used (%2); scanning without it</translation>
    </message>
    <message>
        <source>无法读取：%1</source>
        <translation>cannot read: %1</translation>
    </message>
    <message>
        <source>无法读取目录：%1</source>
        <translation>cannot read folder: %1</translation>
    </message>
    <message>
        <source>找不到：%1</source>
        <translation>not found: %1</translation>
    </message>
    <message>
        <source>不是可见的普通文件：%1</source>
        <translation>not a visible regular file: %1</translation>
    </message>
    <message>
        <source>merovin-scan: 无法写出结果：%1</source>
        <translation>merovin-scan: cannot write the output: %1</translation>
    </message>
</context>
<context>
    <name>codes</name>
    <message>
        <source>“%1”的位数是奇数：每个字节要写两位，如 0A</source>
        <translation>“%1” has an odd number of digits: write each byte as two digits, such as 0A</translation>
    </message>
    <message>
        <source>“%1”不是十六进制字节：请写 00 到 FF，或用 ?? 表示任意字节</source>
        <translation>“%1” is not a hexadecimal byte: write 00 to FF, or ?? for any byte</translation>
    </message>
    <message>
        <source>第一个字节必须是 F0，不能是 ??</source>
        <translation>The first byte must be F0, not ??</translation>
    </message>
    <message>
        <source>最后一个字节必须是 F7，不能是 ??</source>
        <translation>The last byte must be F7, not ??</translation>
    </message>
    <message>
        <source>系统码必须以 F0 开头</source>
        <translation>A system code must start with F0</translation>
    </message>
    <message>
        <source>系统码必须以 F7 结尾</source>
        <translation>A system code must end with F7</translation>
    </message>
    <message>
        <source>系统码太短：至少要有 F0、长度、一个数据字节和 F7 共 4 个字节</source>
        <translation>The system code is too short: it needs at least 4 bytes, F0, the length, one data byte and F7</translation>
    </message>
    <message>
        <source>系统码太长：最多 %1 个字节</source>
        <translation>The system code is too long: at most %1 bytes</translation>
    </message>
    <message>
        <source>第 2 个字节是 %1，但其后有 %2 个字节（含 F7）</source>
        <translation>Byte 2 is %1, but %2 bytes follow it (F7 included)</translation>
    </message>
    <message>
        <source>第 2 个字节是 %1，但其后有 %2 个字节（含 F7）；若 %1 是厂商号，请在 F0 后插入长度字节 %3</source>
        <translation>Byte 2 is %1, but %2 bytes follow it (F7 included); if %1 is a manufacturer ID, insert the length byte %3 after F0</translation>
    </message>
    <message>
        <source>第 %1 个字节 %2 不对：F0 与 F7 之间的字节只能是 00 到 7F</source>
        <translation>Byte %1 (%2) is wrong: the bytes between F0 and F7 can only be 00 to 7F</translation>
    </message>
    <message>
        <source>请输入系统码的字节，例如 F0 0A 41 10 42 12 40 00 7F 00 41 F7</source>
        <translation>Enter the bytes of the system code, for example F0 0A 41 10 42 12 40 00 7F 00 41 F7</translation>
    </message>
    <message>
        <source>请输入系统码的名称</source>
        <translation>Enter a name for the system code</translation>
    </message>
    <message>
        <source>名称太长：最多 %1 个字</source>
        <translation>The name is too long: at most %1 characters</translation>
    </message>
    <message>
        <source>名称里不能有“|”或控制字符</source>
        <translation>The name cannot contain “|” or control characters</translation>
    </message>
    <message>
        <source>已有名为“%1”的一列，请换一个名称</source>
        <translation>There is already a column named “%1”; choose another name</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>FLAC（无损压缩）</source>
        <translation>FLAC (lossless, compressed)</translation>
    </message>
    <message>
        <source>Ogg Vorbis（有损压缩，文件最小）</source>
        <translation>Ogg Vorbis (lossy, smallest files)</translation>
    </message>
    <message>
        <source>WAV（无损，不压缩）</source>
        <translation>WAV (lossless, uncompressed)</translation>
    </message>
    <message>
        <source>请先在列表中选中要导出为音频的歌曲。</source>
        <translation>Select the songs to export to audio in the list first.</translation>
    </message>
    <message>
        <source>请选择保存音频文件的目录</source>
        <translation>Choose the folder to save the audio files in</translation>
    </message>
    <message>
        <source>找不到目录：%1</source>
        <translation>Folder not found: %1</translation>
    </message>
    <message>
        <source>导出为音频</source>
        <translation>Export to Audio</translation>
    </message>
    <message>
        <source>音频格式：</source>
        <translation>Audio format:</translation>
    </message>
    <message>
        <source>导出已停止，未处理 %1 首。</source>
        <translation>Export stopped; songs not exported: %1.</translation>
    </message>
    <message>
        <source>已导出 %1 个音频文件，跳过 %2 个（目标目录中已有同名文件），失败 %3 个。</source>
        <translation>Audio files exported: %1; skipped (a file of that name was already in the folder): %2; failed: %3.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>……另有 %1 个失败</source>
        <translation>… and %1 more failed</translation>
    </message>
    <message>
        <source>不支持的音频格式，请用 .wav、.flac 或 .ogg 作扩展名</source>
        <translation>unsupported audio format; name the file .wav, .flac or .ogg</translation>
    </message>
    <message>
        <source>文件已存在，不会覆盖</source>
        <translation>the file exists and is not overwritten</translation>
    </message>
    <message>
        <source>无法创建音频文件（%1）</source>
        <translation>Cannot create the audio file (%1)</translation>
    </message>
    <message>
        <source>写入音频文件失败（%1）</source>
        <translation>Writing the audio file failed (%1)</translation>
    </message>
    <message>
        <source>写入音频文件失败</source>
        <translation>Writing the audio file failed</translation>
    </message>
</context>
<context>
    <name>fileops</name>
    <message>
        <source>没有写入权限</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>not enough space on the disk</translation>
    </message>
    <message>
        <source>目录不存在</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>这是一个目录</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>磁盘读写错误</source>
        <translation>a disk input/output error</translation>
    </message>
    <message>
        <source>这不是普通文件，而是管道或设备</source>
        <translation>this is not a regular file but a pipe or a device</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>请选择MIDI文件需迁移至的目录</source>
        <translation>Choose the folder to move the MIDI files to</translation>
    </message>
    <message numerus="yes">
        <source>成功处理%n 个文件，跳过%1 个，失败%2个</source>
        <translation>
            <numerusform>Moved %n file; skipped %1, failed %2</numerusform>
            <numerusform>Moved %n files; skipped %1, failed %2</numerusform>
        </translation>
    </message>
    <message>
        <source>创建播放列表完成，您可以随时用音乐播放器播放该列表</source>
        <translation>The playlist is ready; you can play it in any music player</translation>
    </message>
    <message numerus="yes">
        <source>创建播放列表完成，您可以随时用音乐播放器播放该列表
%n 个文件的名字含有换行符，未写入播放列表</source>
        <translation>
            <numerusform>The playlist is ready; you can play it in any music player
%n file has a line break in its name and was left out of the playlist</numerusform>
            <numerusform>The playlist is ready; you can play it in any music player
%n files have a line break in their names and were left out of the playlist</numerusform>
        </translation>
    </message>
    <message>
        <source>请指定播放列表文件</source>
        <translation>Save the playlist as</translation>
    </message>
    <message>
        <source>播放列表(*.m3u)|*.m3u</source>
        <translation>Playlists (*.m3u)|*.m3u</translation>
    </message>
    <message>
        <source>无法写入播放列表 %1
%2</source>
        <translation>Cannot write the playlist %1
%2</translation>
    </message>
</context>
<context>
    <name>list</name>
    <message>
        <source>标题编码已改为“%1”，列表中的标题和文件名已按新编码显示。

是否重新扫描列表中的全部文件，让标题与文件保持一致？</source>
        <translation>The title encoding is now “%1”; the titles and file names in the list are shown in it.

Rescan every file in the list so that its title matches the file?</translation>
    </message>
    <message>
        <source>请选择MIDI文件</source>
        <translation>Choose MIDI files</translation>
    </message>
    <message>
        <source>MIDI文件(*.mid;*.rmi;*.midi;*.kar)|*.mid;*.rmi;*.midi;*.kar</source>
        <translation>MIDI files (*.mid;*.rmi;*.midi;*.kar)|*.mid;*.rmi;*.midi;*.kar</translation>
    </message>
    <message>
        <source>MIDI文件(*.mid;*.rmi)|*.mid;*.rmi</source>
        <translation>MIDI files (*.mid;*.rmi)|*.mid;*.rmi</translation>
    </message>
    <message>
        <source>请选择要添加MIDI文件的目录</source>
        <translation>Choose the folder whose MIDI files to add</translation>
    </message>
    <message>
        <source>目前默认目录是：“%1”
请选择新的默认目录</source>
        <translation>The default folder is now “%1”
Choose the new default folder</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>设置默认目录有误，请重新设置</source>
        <translation>The default folder could not be set; please set it again</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>设置默认目录成功
%1</source>
        <translation>The default folder is set
%1</translation>
    </message>
    <message>
        <source>这将可能导致耗费您启动本软件的时间

确定要启动程序时自动载入默认目录？</source>
        <translation>This may make the program take longer to start.

Load the default folder whenever the program starts?</translation>
    </message>
    <message>
        <source>扫描缓存文件已损坏，已移到
%1
并重新建立。</source>
        <translation>The scan cache file was damaged; it was moved to
%1
and started afresh.</translation>
    </message>
    <message>
        <source>扫描缓存无法使用，本次运行的扫描都直接读取文件。

缓存文件：%1
原因：%2</source>
        <translation>The scan cache cannot be used; scans read every file for as long as the program runs.

Cache file: %1
Reason: %2</translation>
    </message>
    <message>
        <source>请选择要加入常用目录的目录</source>
        <translation>Choose a folder to add to the favourite folders</translation>
    </message>
    <message>
        <source>所选目录不存在：
%1</source>
        <translation>The chosen folder does not exist:
%1</translation>
    </message>
    <message>
        <source>该目录已在常用目录中：
%1</source>
        <translation>This folder is already a favourite folder:
%1</translation>
    </message>
    <message>
        <source>目录名中含有换行符，无法记入常用目录：
%1</source>
        <translation>The folder name contains a line break and cannot be kept as a favourite folder:
%1</translation>
    </message>
    <message>
        <source>常用目录最多%1个，请先删除不再使用的目录</source>
        <translation>There can be at most %1 favourite folders; remove one you no longer use first</translation>
    </message>
    <message>
        <source>常用目录无法保存到设置文件，本次的修改在关闭程序后将不会保留：
%1</source>
        <translation>The favourite folders cannot be saved to the settings file; these changes will be lost when the program closes:
%1</translation>
    </message>
    <message>
        <source>该目录已不存在：
%1</source>
        <translation>This folder no longer exists:
%1</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>无定义</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>有效体积</source>
        <translation>Music size</translation>
    </message>
    <message>
        <source>文件体积</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>非MIDI文件</source>
        <translation>Not a MIDI file</translation>
    </message>
    <message numerus="yes">
        <source>有 %n 个名字不是MIDI文件或文件夹，或已不存在，未添加</source>
        <translation>
            <numerusform>%n name is not a MIDI file or a folder, or no longer exists; it was not added</numerusform>
            <numerusform>%n names are not MIDI files or folders, or no longer exist; they were not added</numerusform>
        </translation>
    </message>
    <message>
        <source>清除扫描缓存吗？

缓存记着扫描过的文件，清除后下次扫描将重新读取每个文件。</source>
        <translation>Clear the scan cache?

The cache remembers the files already scanned; once it is cleared, the next scans read every file again.</translation>
    </message>
    <message>
        <source>扫描缓存已清除。</source>
        <translation>The scan cache is cleared.</translation>
    </message>
    <message>
        <source>扫描缓存无法清除。

缓存文件：%1
原因：%2</source>
        <translation>The scan cache cannot be cleared.

Cache file: %1
Reason: %2</translation>
    </message>
    <message>
        <source>扫描缓存无法清除。

缓存文件：%1</source>
        <translation>The scan cache cannot be cleared.

Cache file: %1</translation>
    </message>
    <message>
        <source>找不到匹配结果！</source>
        <translation>No match found.</translation>
    </message>
    <message>
        <source>在此输入关键字查询</source>
        <translation>Type a keyword to search</translation>
    </message>
</context>
<context>
    <name>merovin::CollectionChartDialog</name>
    <message>
        <source>收藏统计</source>
        <translation>Collection Statistics</translation>
    </message>
    <message numerus="yes">
        <source>列表中共 %n 个文件。</source>
        <translation>
            <numerusform>The list holds %n file.</numerusform>
            <numerusform>The list holds %n files.</numerusform>
        </translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>merovin::CustomCodesDialog</name>
    <message>
        <source>添加&gt;</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除所选&gt;</source>
        <translation>Remove Selected</translation>
    </message>
    <message>
        <source>自定义系统码</source>
        <translation>Custom System Codes</translation>
    </message>
    <message>
        <source>名称（成为列标题）：</source>
        <translation>Name (becomes the column title):</translation>
    </message>
    <message>
        <source>字节（十六进制，?? 表示任意字节）：</source>
        <translation>Bytes (hexadecimal, ?? for any byte):</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>已保存。新列在下次扫描时填写。</source>
        <translation>Saved. The new column is filled at the next scan.</translation>
    </message>
</context>
<context>
    <name>merovin::DuplicatesDialog</name>
    <message>
        <source>完全相同 %1</source>
        <translation>Identical %1</translation>
    </message>
    <message>
        <source>第 %1 组：%2 个文件</source>
        <translation>Group %1: %2 files</translation>
    </message>
    <message>
        <source>选中每组中除第一首外的文件</source>
        <translation>Select all but the first file of each group</translation>
    </message>
    <message>
        <source>重复歌曲</source>
        <translation>Duplicate songs</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>字节相同</source>
        <translation>Same bytes</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>每组的第一首按列表顺序保留；选中其余的文件后，可以用“剔除所选”、“将选中文件迁移”或“将选中文件规范命名”处理它们。</source>
        <translation>The first file of each group in list order is kept; once the others are selected, remove, move or rename them with “Remove Selected”, “Move Selected Files” or “Rename Selected Files”.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>merovin::ExportProgressDialog</name>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>导出为音频</source>
        <translation>Export to Audio</translation>
    </message>
    <message>
        <source>全部：</source>
        <translation>All songs:</translation>
    </message>
    <message>
        <source>本首：</source>
        <translation>This song:</translation>
    </message>
    <message>
        <source>正在导出第 %1 首，共 %2 首：%3</source>
        <translation>Exporting song %1 of %2: %3</translation>
    </message>
</context>
<context>
    <name>merovin::FavouriteFoldersDialog</name>
    <message>
        <source>添加目录....&gt;</source>
        <translation>Add Folder...</translation>
    </message>
    <message>
        <source>删除&gt;</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>载入该目录下全部文件&gt;</source>
        <translation>Load All Files in This Folder</translation>
    </message>
    <message>
        <source>常用目录</source>
        <translation>Favourite Folders</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>第一项是默认目录；双击一项即载入其中的MIDI文件。</source>
        <translation>The first entry is the default folder; double-click an entry to load its MIDI files.</translation>
    </message>
</context>
<context>
    <name>merovin::RenameDialog</name>
    <message>
        <source>命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>将选中文件规范命名</source>
        <translation>Rename Selected Files</translation>
    </message>
    <message>
        <source>原文件名</source>
        <translation>Old name</translation>
    </message>
    <message>
        <source>新文件名</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>处理</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>命名规则：</source>
        <translation>Naming pattern:</translation>
    </message>
</context>
<context>
    <name>merovin::SoundFontsDialog</name>
    <message>
        <source>音色库</source>
        <translation>SoundFonts</translation>
    </message>
    <message>
        <source>通用音色库（每首歌曲）：</source>
        <translation>General SoundFont (every song):</translation>
    </message>
    <message>
        <source>GS 歌曲叠加的音色库：</source>
        <translation>Stacked for GS songs:</translation>
    </message>
    <message>
        <source>XG 歌曲叠加的音色库：</source>
        <translation>Stacked for XG songs:</translation>
    </message>
    <message>
        <source>浏览....&gt;</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>默认&gt;</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>不叠加&gt;</source>
        <translation>None</translation>
    </message>
    <message>
        <source>GS、XG 音色库叠加在通用音色库之上：其中有的音色优先，其余由通用音色库提供。扫描出 XG 标记的歌曲用 XG 音色库，否则有 GS 标记的用 GS 音色库；未扫描的歌曲只用通用音色库。选择从下一首歌曲起生效。</source>
        <translation>The GS and XG SoundFonts are stacked above the general one: their presets win where they have them and the general one plays the rest. A song whose scan found the XG mark plays with the XG SoundFont, else one with the GS mark with the GS SoundFont; an unscanned song plays with the general one alone. The choice takes effect from the next song.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>不叠加</source>
        <translation>None</translation>
    </message>
    <message>
        <source>请选择音色库</source>
        <translation>Choose a SoundFont</translation>
    </message>
    <message>
        <source>音色库(*.sf2;*.sf3)</source>
        <translation>SoundFonts (*.sf2;*.sf3)</translation>
    </message>
</context>
<context>
    <name>platform/engine</name>
    <message>
        <source>找不到可用的音色库 %1（General MIDI 音色库由 fluid-soundfont-gm 软件包提供）</source>
        <translation>No usable SoundFont at %1 (the General MIDI SoundFont comes with the fluid-soundfont-gm package)</translation>
    </message>
    <message>
        <source>没有可用的音频输出：没有运行中的 PulseAudio 或 PipeWire 服务器，ALSA 设备无法打开。请启动 pulseaudio 或 pipewire-pulse（同名软件包）后重新选择播放端口</source>
        <translation>No audio output is available: no PulseAudio or PipeWire server is running, and the ALSA device cannot be opened. Start pulseaudio or pipewire-pulse (packages of the same names), then choose the port again</translation>
    </message>
    <message>
        <source>没有可用的音频输出：没有运行中的 PulseAudio 或 PipeWire 服务器，ALSA 设备无法打开，JACK 服务器拒绝了连接。请启动 pulseaudio 或 pipewire-pulse（同名软件包）后重新选择播放端口</source>
        <translation>No audio output is available: no PulseAudio or PipeWire server is running, the ALSA device cannot be opened, and the JACK server refused the connection. Start pulseaudio or pipewire-pulse (packages of the same names), then choose the port again</translation>
    </message>
    <message>
        <source>没有可用的音频输出：PulseAudio 服务器拒绝了连接，ALSA 设备无法打开。请启动 pulseaudio 或 pipewire-pulse（同名软件包）后重新选择播放端口</source>
        <translation>No audio output is available: the PulseAudio server refused the connection, and the ALSA device cannot be opened. Start pulseaudio or pipewire-pulse (packages of the same names), then choose the port again</translation>
    </message>
    <message>
        <source>没有可用的音频输出：PulseAudio 服务器拒绝了连接，ALSA 设备无法打开，JACK 服务器拒绝了连接。请启动 pulseaudio 或 pipewire-pulse（同名软件包）后重新选择播放端口</source>
        <translation>No audio output is available: the PulseAudio server refused the connection, the ALSA device cannot be opened, and the JACK server refused the connection. Start pulseaudio or pipewire-pulse (packages of the same names), then choose the port again</translation>
    </message>
    <message>
        <source>端口无法打开</source>
        <translation>the port cannot be opened</translation>
    </message>
    <message>
        <source>端口已不存在</source>
        <translation>the port no longer exists</translation>
    </message>
    <message>
        <source>没有选择播放端口</source>
        <translation>no port is chosen</translation>
    </message>
</context>
<context>
    <name>platform/settings</name>
    <message>
        <source>无法保存设置 %1: %2</source>
        <translation>Cannot save the settings %1: %2</translation>
    </message>
    <message>
        <source>无法读取设置 %1: %2</source>
        <translation>Cannot read the settings %1: %2</translation>
    </message>
</context>
<context>
    <name>platform/smf</name>
    <message>
        <source>文件中没有音轨</source>
        <translation>the file holds no tracks</translation>
    </message>
    <message>
        <source>文件大于 %1 MiB，不是可以播放的乐曲</source>
        <translation>the file is larger than %1 MiB, not a song that can be played</translation>
    </message>
    <message>
        <source>RIFF 文件中没有 MIDI 数据</source>
        <translation>the RIFF file holds no MIDI data</translation>
    </message>
    <message>
        <source>不是标准 MIDI 文件</source>
        <translation>not a Standard MIDI File</translation>
    </message>
    <message>
        <source>MIDI 文件头已损坏</source>
        <translation>the MIDI file header is damaged</translation>
    </message>
    <message>
        <source>MIDI 文件的时间单位无效</source>
        <translation>the MIDI file has an invalid time division</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>cannot open the file</translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation>cannot read the file</translation>
    </message>
</context>
<context>
    <name>player</name>
    <message>
        <source>音色库：%1</source>
        <translation>SoundFont: %1</translation>
    </message>
    <message>
        <source>叠加（优先）：%1</source>
        <translation>Stacked above (wins): %1</translation>
    </message>
    <message>
        <source>无法载入音色库（文件不存在、无法读取或不是 SF2/SF3 音色库）：
%1
改为只用其下的音色库播放。</source>
        <translation>Cannot load the SoundFont (missing, unreadable or not an SF2/SF3 SoundFont):
%1
Playing with the SoundFonts below it only.</translation>
    </message>
    <message>
        <source>无法载入音色库（文件不存在、无法读取或不是 SF2/SF3 音色库）：
%1
改用默认音色库：
%2</source>
        <translation>Cannot load the SoundFont (missing, unreadable or not an SF2/SF3 SoundFont):
%1
Playing with the default SoundFont instead:
%2</translation>
    </message>
    <message>
        <source>无法播放文件：
%1
%2</source>
        <translation>Cannot play the file:
%1
%2</translation>
    </message>
    <message>
        <source>播放时将没有声音：
%1</source>
        <translation>Songs will play without sound:
%1</translation>
    </message>
    <message>
        <source>Merovin 系统初始化，请稍候……</source>
        <translation>Merovin is starting up, please wait…</translation>
    </message>
    <message>
        <source>请选择播放端口(默认：DX模仿)</source>
        <translation>Choose a port (default: DX imitation)</translation>
    </message>
    <message>
        <source>无法打开播放端口：%1
%2</source>
        <translation>Cannot open the port: %1
%2</translation>
    </message>
</context>
<context>
    <name>rename</name>
    <message numerus="yes">
        <source>成功命名%n 个文件，跳过%1 个，失败%2个</source>
        <translation>
            <numerusform>Renamed %n file; skipped %1, failed %2</numerusform>
            <numerusform>Renamed %n files; skipped %1, failed %2</numerusform>
        </translation>
    </message>
    <message>
        <source>不认识的字段“{%1}”：可用的字段是 {title}、{name} 和 {index}</source>
        <translation>Unknown field “{%1}”: the fields are {title}, {name} and {index}</translation>
    </message>
    <message>
        <source>只有 {index} 可以指定位数，如 {index:3}</source>
        <translation>Only {index} takes a number of digits, such as {index:3}</translation>
    </message>
    <message>
        <source>“{%1}”的位数应是 1 到 9 之间的一个数字，如 {index:3}</source>
        <translation>The digits of “{%1}” should be one number from 1 to 9, such as {index:3}</translation>
    </message>
    <message>
        <source>“}”前面缺少配对的“{”</source>
        <translation>“}” has no matching “{” before it</translation>
    </message>
    <message>
        <source>“{”后面缺少配对的“}”</source>
        <translation>“{” has no matching “}” after it</translation>
    </message>
    <message>
        <source>命名格式不能为空</source>
        <translation>The naming pattern cannot be empty</translation>
    </message>
    <message>
        <source>{title}  歌曲标题（没有标题时用原文件名）
{name}  原文件名（不含扩展名）
{index}  选中文件按列表顺序的序号，从 1 起；{index:3} 补足三位，如 001
其余文字照写。扩展名保持不变；文件名不能含有的字符 / \ : * ? &quot; &lt; &gt; | 换成“_”；已有同名文件时跳过，不会覆盖。</source>
        <translation>{title}  the song title (the old file name when there is none)
{name}  the old file name (without extension)
{index}  the number of the selected file in list order, from 1; {index:3} pads it to three digits, such as 001
Other text is kept as written. The extension stays; characters a file name cannot hold, / \ : * ? &quot; &lt; &gt; |, become “_”; a file whose new name is taken is skipped, never overwritten.</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>未测</source>
        <translation>Not scanned</translation>
    </message>
    <message>
        <source>非MIDI文件</source>
        <translation>Not a MIDI file</translation>
    </message>
    <message>
        <source>Merovin 扫描报表</source>
        <translation>Merovin Scan Report</translation>
    </message>
    <message>
        <source>zh-CN</source>
        <translation>en</translation>
    </message>
    <message>
        <source>汇总</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>文件数</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>文件总体积（字节）</source>
        <translation>Total file size (bytes)</translation>
    </message>
    <message>
        <source>有效总体积（字节）</source>
        <translation>Total music size (bytes)</translation>
    </message>
    <message>
        <source>文件列表</source>
        <translation>File List</translation>
    </message>
    <message>
        <source>文件构成</source>
        <translation>What the Files Are Made For</translation>
    </message>
    <message numerus="yes">
        <source>报表已保存，共%n 个文件</source>
        <translation>
            <numerusform>The report is saved: %n file</numerusform>
            <numerusform>The report is saved: %n files</numerusform>
        </translation>
    </message>
    <message>
        <source>报表保存失败：%1
%2</source>
        <translation>Cannot save the report: %1
%2</translation>
    </message>
    <message>
        <source>请选择报表的保存位置</source>
        <translation>Save the report as</translation>
    </message>
    <message>
        <source>报表(*.csv;*.htm;*.html)|*.csv;*.htm;*.html</source>
        <translation>Reports (*.csv;*.htm;*.html)|*.csv;*.htm;*.html</translation>
    </message>
    <message>
        <source>Merovin报表.csv</source>
        <translation>Merovin report.csv</translation>
    </message>
</context>
<context>
    <name>start</name>
    <message>
        <source>您系统中的DirectX版本过低，程序将退出。请升级新版DirectX</source>
        <translation>The DirectX version of your system is too old, so the program will quit. Please upgrade DirectX</translation>
    </message>
</context>
<context>
    <name>text</name>
    <message>
        <source>GBK（默认）</source>
        <translation>GBK (default)</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Detect automatically</translation>
    </message>
    <message>
        <source>Shift-JIS</source>
        <translation>Shift-JIS</translation>
    </message>
    <message>
        <source>Big5</source>
        <translation>Big5</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>西文 (Windows-1252)</source>
        <translation>Western (Windows-1252)</translation>
    </message>
</context>
<context>
    <name>ui/form</name>
    <message>
        <source>比较了 %1 个文件，找到 %2 组相同乐曲的文件，共 %3 个，其中 %4 个与同组文件完全相同。</source>
        <translation>Files compared: %1. Groups of files with the same music: %2, holding %3 files, %4 of them identical to another file of their group.</translation>
    </message>
    <message>
        <source>%1 个文件不是 MIDI 乐曲，%2 个文件无法读取，未参加比较。</source>
        <translation>Not compared: not a MIDI song: %1; could not be read: %2.</translation>
    </message>
    <message>
        <source>查找重复歌曲已停止，比较了 %1 个文件。</source>
        <translation>The search for duplicate songs was stopped after %1 files.</translation>
    </message>
    <message>
        <source>没有找到相同乐曲的文件。
%1</source>
        <translation>No files with the same music were found.
%1</translation>
    </message>
    <message>
        <source>找不到音色库：
%1</source>
        <translation>SoundFont not found:
%1</translation>
    </message>
    <message>
        <source>无法读取音色库：
%1</source>
        <translation>Cannot read the SoundFont:
%1</translation>
    </message>
    <message>
        <source>不是 SF2/SF3 音色库：
%1</source>
        <translation>Not an SF2/SF3 SoundFont:
%1</translation>
    </message>
    <message>
        <source>音色库的选择未能写入设置文件，下次启动时将不再使用：
%1</source>
        <translation>The SoundFont choice could not be written to the settings file and will not be used at the next start:
%1</translation>
    </message>
    <message>
        <source>自定义系统码未能写入设置文件：%1</source>
        <translation>The custom system codes could not be written to the settings file: %1</translation>
    </message>
    <message>
        <source>正在处理文件，请先停止或等待其结束</source>
        <translation>Files are being processed; stop it or wait for it to finish first</translation>
    </message>
    <message>
        <source>找不到使用说明：
%1</source>
        <translation>Cannot find the user guide:
%1</translation>
    </message>
    <message>
        <source>没有可以打开使用说明的程序，请用浏览器打开：
%1</source>
        <translation>No program can open the user guide; open it in a web browser:
%1</translation>
    </message>
    <message>
        <source>设置默认目录....&gt;</source>
        <translation>Set Default Folder...</translation>
    </message>
    <message>
        <source>添加常用目录....&gt;</source>
        <translation>Favourite Folders...</translation>
    </message>
    <message>
        <source>添加目录下全部文件....&gt;</source>
        <translation>Add All Files in a Folder...</translation>
    </message>
    <message>
        <source>添加默认目录下全部文件&gt;</source>
        <translation>Add All Files in the Default Folder</translation>
    </message>
    <message>
        <source>遍历子目录</source>
        <translation>Include Sub-folders</translation>
    </message>
    <message>
        <source>添加文件....&gt;</source>
        <translation>Add Files...</translation>
    </message>
    <message>
        <source>启动程序时自动载入默认目录</source>
        <translation>Load the Default Folder at Start</translation>
    </message>
    <message>
        <source>添加时不扫描</source>
        <translation>Add Without Scanning</translation>
    </message>
    <message>
        <source>包括 .midi/.kar 文件</source>
        <translation>Include .midi/.kar Files</translation>
    </message>
    <message>
        <source>将选中文件规范命名....&gt;</source>
        <translation>Rename Selected Files...</translation>
    </message>
    <message>
        <source>将选中文件迁移....&gt;</source>
        <translation>Move Selected Files...</translation>
    </message>
    <message>
        <source>将选中文件生成M3U播放列表....&gt;</source>
        <translation>Make an M3U Playlist of Selected Files...</translation>
    </message>
    <message>
        <source>关闭&gt;</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>选中全部&gt;</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>扫描全部&gt;</source>
        <translation>Scan All</translation>
    </message>
    <message>
        <source>扫描选中&gt;</source>
        <translation>Scan Selected</translation>
    </message>
    <message>
        <source>将扫描结果保存成报表....&gt;</source>
        <translation>Save Scan Results as a Report...</translation>
    </message>
    <message>
        <source>收藏统计....&gt;</source>
        <translation>Collection Statistics...</translation>
    </message>
    <message>
        <source>清除扫描缓存....&gt;</source>
        <translation>Clear the Scan Cache...</translation>
    </message>
    <message>
        <source>清空列表&gt;</source>
        <translation>Clear the List</translation>
    </message>
    <message>
        <source>剔除所选&gt;</source>
        <translation>Remove Selected</translation>
    </message>
    <message>
        <source>添加自定义系统码....&gt;</source>
        <translation>Custom System Codes...</translation>
    </message>
    <message>
        <source>播放全部&gt;</source>
        <translation>Play All</translation>
    </message>
    <message>
        <source>循环播放</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>乱序播放</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>关于Merovin&gt;</source>
        <translation>About Merovin</translation>
    </message>
    <message>
        <source>造访Tessaran&gt;</source>
        <translation>User Guide</translation>
    </message>
    <message>
        <source>规范命名....&gt;</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <source>迁移....&gt;</source>
        <translation>Move...</translation>
    </message>
    <message>
        <source>生成M3U播放列表....&gt;</source>
        <translation>Make an M3U Playlist...</translation>
    </message>
    <message>
        <source>扫描&gt;</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>剔除&gt;</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>播放&gt;</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>弹出菜单</source>
        <translation>Pop-up Menu</translation>
    </message>
    <message>
        <source>Q：%1</source>
        <translation>Q: %1</translation>
    </message>
    <message>
        <source>A：&#x3000;&#x3000;%1</source>
        <translation>A: %1</translation>
    </message>
    <message>
        <source>为什么《Merovin》不能编辑具体MIDI文件？为什么播放功能这么简陋？……</source>
        <translation>Why can’t Merovin edit a MIDI file? Why is its player so simple?</translation>
    </message>
    <message>
        <source>因为《Merovin》是一个MIDI文件的“管理”工具，而不是编辑或播放器。经过本工具处理的MIDI文件的文件体本身不会有改变，提供的简单播放功能也仅用于即时聆听方便管理。</source>
        <translation>Because Merovin is a tool for managing MIDI files, not an editor or a player. The MIDI files it handles are never changed inside, and its simple player is only there to listen to a song while you sort your collection.</translation>
    </message>
    <message>
        <source>添加或扫描大批文件过程中，如何中途停止？</source>
        <translation>How do I stop while many files are being added or scanned?</translation>
    </message>
    <message>
        <source>点击左下方播放界面的停止按钮[■]。</source>
        <translation>Click the Stop button [■] of the player at the bottom left.</translation>
    </message>
    <message>
        <source>为什么有些MIDI播放时没有声音？</source>
        <translation>Why do some MIDI files play without sound?</translation>
    </message>
    <message>
        <source>更改播放端口。</source>
        <translation>Choose another port.</translation>
    </message>
    <message>
        <source>《Merovin》的运行环境是什么？</source>
        <translation>What does Merovin need to run?</translation>
    </message>
    <message>
        <source>2000年之后出产的PC软硬件环境即可，无需太高级设备。</source>
        <translation>Any PC hardware and software made after the year 2000; nothing high-end is needed.</translation>
    </message>
    <message>
        <source>标题编码</source>
        <translation>Title Encoding</translation>
    </message>
    <message>
        <source>导出为音频....&gt;</source>
        <translation>Export as Audio...</translation>
    </message>
    <message>
        <source>查找重复歌曲....&gt;</source>
        <translation>Find Duplicate Songs...</translation>
    </message>
    <message>
        <source>音色库....&gt;</source>
        <translation>SoundFonts...</translation>
    </message>
</context>
<context>
    <name>ui/window</name>
    <message>
        <source>找不到英文界面的翻译文件，界面仍用中文：
%1</source>
        <translation>The English translation cannot be found, so the interface stays in Chinese:
%1</translation>
    </message>
</context>
</TS>
