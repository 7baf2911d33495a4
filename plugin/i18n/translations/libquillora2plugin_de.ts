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
    <name>ContextDrawer</name>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
</context>
<context>
    <name>DrawerActionDelegate</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>DrawerHandle</name>
    <message>
        <source>Close drawer</source>
        <translation>Seitenleiste schließen</translation>
    </message>
    <message>
        <source>Open drawer</source>
        <translation>Seitenleiste öffnen</translation>
    </message>
</context>
<context>
    <name>GlobalDrawer</name>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Seitenleiste ausklappen</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Seitenleiste einklappen</translation>
    </message>
</context>
</TS>
