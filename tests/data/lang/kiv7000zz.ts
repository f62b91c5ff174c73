<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AppMsg</name>
    <message>
        <source>Invalid file format</source>
        <translation>Formato non dichiarato</translation>
    </message>
</context>
</TS>
