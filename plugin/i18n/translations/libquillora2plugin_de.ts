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
    <name>ActionToolBar</name>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
</context>
<context>
    <name>ApplicationHeader</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
</context>
</TS>
