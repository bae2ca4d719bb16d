<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SharedFiles</name>
    <message>
        <source>%1 is a link made by another account: it is not written through.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link made by another account or leading out of its folder: it is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too big (more than %2 KB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link made by another account: it is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a plain file: nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the export stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: the file was cut short (the disk is full or a file size limit was reached).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentaro::SettingsMenus</name>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as the computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game will speak its new language the next time it starts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
