<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Avatar</name>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
</context>
<context>
    <name>CardActionBar</name>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
</context>
<context>
    <name>Chip</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>InlineMessage</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>LoadingPlaceholder</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen …</translation>
    </message>
</context>
<context>
    <name>SelectableLabel</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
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
    <name>UrlButton</name>
    <message>
        <source>Opens %1</source>
        <translation>Öffnet %1</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
</context>
</TS>
