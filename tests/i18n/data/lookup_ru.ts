<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>list</name>
    <message numerus="yes">
        <source>已添加 %n 个文件</source>
        <translation>
            <numerusform>Добавлен %n файл</numerusform>
            <numerusform>Добавлено %n файла</numerusform>
            <numerusform>Добавлено %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>跳过 %n 个</source>
        <translation>
            <numerusform>Пропущен %n</numerusform>
            <numerusform>Пропущено %n</numerusform>
        </translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть (список)</translation>
    </message>
    <message>
        <source>打开</source>
        <comment>menu</comment>
        <translation>Открыть (меню)</translation>
    </message>
    <message>
        <source>关闭</source>
        <comment>menu</comment>
        <translation>Закрыть (меню)</translation>
    </message>
    <message>
        <source>未完成</source>
        <translation type="unfinished">Не закончено</translation>
    </message>
    <message>
        <source>空白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音符 𝄞 与 😀</source>
        <translation>Ноты 𝄞 и 😀</translation>
    </message>
</context>
<context>
    <name>fileops</name>
    <message>
        <source>打开</source>
        <translation>Открыть (файлы)</translation>
    </message>
    <message>
        <source>无法移动“%1”：%2</source>
        <translation>Не удалось переместить «%1»: %2</translation>
    </message>
</context>
<context>
    <name></name>
    <message>
        <source>无上下文</source>
        <translation>Без контекста</translation>
    </message>
</context>
</TS>
