<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
</TS>
