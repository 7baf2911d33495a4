<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Settings</name>
    <message>
        <source>Vesk Frameworks %1</source>
        <extracomment>%1 is the version of the frameworks</extracomment>
        <translation>Vesk-Frameworks %1</translation>
    </message>
    <message>
        <source>The %1 windowing system</source>
        <extracomment>%1 is the name of the windowing system, such as &quot;xcb&quot; or &quot;android&quot;</extracomment>
        <translation>Das Fenstersystem %1</translation>
    </message>
    <message>
        <source>Qt %2 (built against %3)</source>
        <extracomment>%2 is the Qt version in use, %3 the one the frameworks were built with</extracomment>
        <translation>Qt %2 (erstellt mit %3)</translation>
    </message>
</context>
<context>
    <name>ListItemDragHandle</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Drag to move the row, or press Up or Down</source>
        <translation>Ziehen, um die Zeile zu verschieben, oder die Pfeiltaste nach oben oder unten drücken</translation>
    </message>
</context>
</TS>
