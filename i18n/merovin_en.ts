<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
</context>
</TS>
