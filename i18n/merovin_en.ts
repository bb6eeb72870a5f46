<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
    <name>list</name>
    <message>
        <source>标题编码已改为“%1”，列表中的标题和文件名已按新编码显示。

是否重新扫描列表中的全部文件，让标题与文件保持一致？</source>
        <translation>The title encoding is now “%1”; the titles and file names in the list are shown in it.

Rescan every file in the list so that its title matches the file?</translation>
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
        <translation>The first file of each group in list order is kept; once the others are selected, remove, move or rename them with “Remove selected”, “Move selected files” or “Rename selected files”.</translation>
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
        <translation>Browse....&gt;</translation>
    </message>
    <message>
        <source>默认&gt;</source>
        <translation>Default&gt;</translation>
    </message>
    <message>
        <source>不叠加&gt;</source>
        <translation>None&gt;</translation>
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
        <translation>Not compared: %1 files that hold no MIDI song, %2 files that could not be read.</translation>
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
</context>
</TS>
