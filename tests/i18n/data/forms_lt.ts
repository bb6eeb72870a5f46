<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="zh_CN">
<context>
    <name>list</name>
    <message numerus="yes">
        <source>%n 首歌</source>
        <translation>
            <numerusform>form 0: %n</numerusform>
            <numerusform>form 1: %n</numerusform>
            <numerusform>form 2: %n</numerusform>
        </translation>
    </message>
</context>
</TS>
