<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>LangModuleInfo</name>
    <message>
        <source>en_US</source>
        <comment>Locale in form of language_COUNTRY, where language is a lowercase, two-letter ISO 639 language code, and country is an uppercase, two-letter ISO 3166 country code</comment>
        <translation>it_IT</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name in the locale language</comment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Language name in english</comment>
        <translation>Italian</translation>
    </message>
    <message>
        <source>enu</source>
        <comment>Language three characters abbreviation</comment>
        <translation>ita</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AppMsg</name>
    <message>
        <source>File not found: %1</source>
        <translation>File non trovato: %1</translation>
    </message>
</context>
<context>
    <name>SystemText</name>
    <message>
        <source>Kivano Accounting</source>
        <comment>Localised application name</comment>
        <translation>Kivano Contabilità</translation>
    </message>
</context>
<context>
    <name>AppText</name>
    <message numerus="yes">
        <source>Copy rows</source>
        <translation>
            <numerusform>Copia di %n riga</numerusform>
            <numerusform>Copia di %n righe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppCommonFileExt</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Text</source>
        <comment>Plain text file</comment>
        <translation>Testo semplice</translation>
    </message>
</context>
</TS>
