<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>AppCommonFileExt</name>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Ascii</source>
            <translation>ASCII</translation>
        </message>
        <message>
            <source>Csv</source>
            <translation>CSV</translation>
        </message>
        <message>
            <source>Html</source>
            <translation>HTML</translation>
        </message>
        <message>
            <source>Xml</source>
            <translation>XML</translation>
        </message>
        <message>
            <source>Css</source>
            <translation>CSS</translation>
        </message>
        <message>
            <source>Xslt</source>
            <translation>XSLT</translation>
        </message>
        <message>
            <source>Pdf</source>
            <translation>PDF</translation>
        </message>
        <message>
            <source>Excel</source>
            <translation>Excel</translation>
        </message>
        <message>
            <source>Odf</source>
            <translation>OpenDocument</translation>
        </message>
        <message>
            <source>JavaScript</source>
            <translation>JavaScript</translation>
        </message>
        <message>
            <source>Tar</source>
            <translation>Tar-Archiv</translation>
        </message>
        <message>
            <source>Zip</source>
            <translation>Zip-Archiv</translation>
        </message>
        <message>
            <source>MT940</source>
            <translation>MT940</translation>
        </message>
        <message>
            <source>ISO 20022</source>
            <translation>ISO 20022</translation>
        </message>
        <message>
            <source>Archive</source>
            <translation>Archiv</translation>
        </message>
        <message>
            <source>Files with secure extention</source>
            <translation>Dateien mit sicherer Erweiterung</translation>
        </message>
        <message>
            <source>All files</source>
            <translation>Alle Dateien</translation>
        </message>
    </context>
    <context>
        <name>AppMsg</name>
        <message>
            <source>The requested operation requires elevation (Run as administrator).</source>
            <translation>Der gewünschte Vorgang erfordert Administratorrechte (Als Administrator ausführen).</translation>
        </message>
        <message>
            <source>Invalid file format</source>
            <translation>Ungültiges Dateiformat</translation>
        </message>
        <message>
            <source>Error: No file name</source>
            <translation>Fehler: Kein Dateiname</translation>
        </message>
        <message>
            <source>Error: saving to disk not possible</source>
            <translation>Fehler: Speichern auf Datenträger nicht möglich</translation>
        </message>
        <message>
            <source>Error: saving to disk not possible. Invalid file path or permission denied.</source>
            <translation>Fehler: Speichern auf Datenträger nicht möglich. Ungültiger Dateipfad oder Zugriff verweigert.</translation>
        </message>
        <message>
            <source>Error: saving to disk not possible. File is open by another program or permission denied.</source>
            <translation>Fehler: Speichern auf Datenträger nicht möglich. Die Datei ist in einem anderen Programm geöffnet oder der Zugriff wurde verweigert.</translation>
        </message>
        <message>
            <source>Error: cannot create backup file</source>
            <translation>Fehler: Sicherungsdatei kann nicht erstellt werden</translation>
        </message>
        <message>
            <source>File already exists: Rewrite?</source>
            <translation>Datei existiert bereits: Überschreiben?</translation>
        </message>
        <message>
            <source>File is opened in read only mode</source>
            <translation>Datei ist schreibgeschützt geöffnet</translation>
        </message>
        <message>
            <source>Error: File is open by another user or permission denied.</source>
            <translation>Fehler: Die Datei ist von einem anderen Benutzer geöffnet oder der Zugriff wurde verweigert.</translation>
        </message>
        <message>
            <source>Undefined error</source>
            <translation>Unbekannter Fehler</translation>
        </message>
        <message>
            <source>That command cannot be used on multiple selections</source>
            <translation>Dieser Befehl kann nicht auf eine Mehrfachauswahl angewendet werden</translation>
        </message>
        <message>
            <source>Source and destination area don't match</source>
            <translation>Quell- und Zielbereich stimmen nicht überein</translation>
        </message>
        <message>
            <source>Destination goes beyond table limits</source>
            <translation>Das Ziel überschreitet die Grenzen der Tabelle</translation>
        </message>
        <message>
            <source>Protected cell: cannot delete or edit.</source>
            <translation>Geschützte Zelle: Löschen oder Bearbeiten nicht möglich.</translation>
        </message>
        <message>
            <source>Protected columns or rows: cannot delete or edit.</source>
            <translation>Geschützte Spalten oder Zeilen: Löschen oder Bearbeiten nicht möglich.</translation>
        </message>
        <message>
            <source>Protected rows: cannot delete or edit</source>
            <translation>Geschützte Zeilen: Löschen oder Bearbeiten nicht möglich</translation>
        </message>
        <message>
            <source>Locked rows: impossible to unprotect</source>
            <translation>Gesperrte Zeilen: Schutz kann nicht aufgehoben werden</translation>
        </message>
        <message>
            <source>Protected columns: cannot delete or edit</source>
            <translation>Geschützte Spalten: Löschen oder Bearbeiten nicht möglich</translation>
        </message>
        <message>
            <source>Text not found</source>
            <translation>Text nicht gefunden</translation>
        </message>
        <message>
            <source>Protected table: cannot add or delete rows</source>
            <translation>Geschützte Tabelle: Zeilen können weder hinzugefügt noch gelöscht werden</translation>
        </message>
        <message>
            <source>Error during row sort: cannot continue</source>
            <translation>Fehler beim Sortieren der Zeilen: Fortfahren nicht möglich</translation>
        </message>
        <message>
            <source>Infinite loop: impossible to calculate totals</source>
            <translation>Endlosschleife: Summen können nicht berechnet werden</translation>
        </message>
        <message>
            <source>Upper value has reached maximum allowed</source>
            <translation>Der obere Wert hat das zulässige Maximum erreicht</translation>
        </message>
        <message>
            <source>Lower value has reached minimum allowed</source>
            <translation>Der untere Wert hat das zulässige Minimum erreicht</translation>
        </message>
        <message>
            <source>Row length has reached maximum allowed: data not saved</source>
            <translation>Die Zeilenlänge hat das zulässige Maximum erreicht: Daten nicht gespeichert</translation>
        </message>
        <message>
            <source>Invalid date</source>
            <translation>Ungültiges Datum</translation>
        </message>
        <message>
            <source>Invalid time</source>
            <translation>Ungültige Uhrzeit</translation>
        </message>
        <message>
            <source>Must be a numeric value</source>
            <translation>Muss ein numerischer Wert sein</translation>
        </message>
        <message>
            <source>Error: unknown column type</source>
            <translation>Fehler: unbekannter Spaltentyp</translation>
        </message>
        <message>
            <source>Column not found: probably relates to a file created with a previous version</source>
            <translation>Spalte nicht gefunden: betrifft wahrscheinlich eine mit einer früheren Version erstellte Datei</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Maximum number of open files reached: please close one file</source>
            <translation>Höchstzahl offener Dateien erreicht: bitte eine Datei schliessen</translation>
        </message>
        <message>
            <source>Insufficient memory: cannot carry out operation</source>
            <translation>Nicht genügend Speicher: Vorgang kann nicht ausgeführt werden</translation>
        </message>
        <message>
            <source>Impossible to give a file the same name as an open file</source>
            <translation>Eine Datei kann nicht denselben Namen wie eine geöffnete Datei erhalten</translation>
        </message>
        <message>
            <source>No search text has been specified</source>
            <translation>Es wurde kein Suchtext angegeben</translation>
        </message>
        <message>
            <source>Column not found</source>
            <translation>Spalte nicht gefunden</translation>
        </message>
        <message>
            <source>Cannot open file: incompatible type or version</source>
            <translation>Datei kann nicht geöffnet werden: inkompatibler Typ oder inkompatible Version</translation>
        </message>
        <message>
            <source>File not available</source>
            <translation>Datei nicht verfügbar</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>Ungültiges Passwort</translation>
        </message>
        <message>
            <source>New passwords are not the same</source>
            <translation>Die neuen Passwörter stimmen nicht überein</translation>
        </message>
        <message>
            <source>Maximum number of attempts to introduce password has been reached</source>
            <translation>Die Höchstzahl an Versuchen zur Passworteingabe wurde erreicht</translation>
        </message>
        <message>
            <source>New value not valid for this column</source>
            <translation>Neuer Wert für diese Spalte nicht gültig</translation>
        </message>
        <message>
            <source>Language directory not found.
Reinstall the program.</source>
            <translation>Sprachverzeichnis nicht gefunden.
Bitte das Programm neu installieren.</translation>
        </message>
        <message>
            <source>The system or language files cannot be opened.</source>
            <translation>Die System- oder Sprachdateien können nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>Error creating Pdf file</source>
            <translation>Fehler beim Erstellen der PDF-Datei</translation>
        </message>
        <message>
            <source>Applications incompatible: impossible to proceed with merge.</source>
            <translation>Inkompatible Anwendungen: Zusammenführen nicht möglich.</translation>
        </message>
        <message>
            <source>Cannot find recurring transactions to copy</source>
            <translation>Keine wiederkehrenden Buchungen zum Kopieren gefunden</translation>
        </message>
        <message>
            <source>COMMAND ERROR:</source>
            <translation>BEFEHLSFEHLER:</translation>
        </message>
        <message>
            <source>File not found: %1</source>
            <translation>Datei nicht gefunden: %1</translation>
        </message>
        <message>
            <source>Table not found: %1</source>
            <translation>Tabelle nicht gefunden: %1</translation>
        </message>
        <message>
            <source>Column not found: %1</source>
            <translation>Spalte nicht gefunden: %1</translation>
        </message>
        <message>
            <source>Row not found</source>
            <translation>Zeile nicht gefunden</translation>
        </message>
        <message>
            <source>Comparison column not found</source>
            <translation>Vergleichsspalte nicht gefunden</translation>
        </message>
        <message>
            <source>Comparison value not found</source>
            <translation>Vergleichswert nicht gefunden</translation>
        </message>
        <message>
            <source>Command not valid: %1</source>
            <translation>Befehl nicht gültig: %1</translation>
        </message>
        <message>
            <source>Parameter not valid: %1</source>
            <translation>Parameter nicht gültig: %1</translation>
        </message>
        <message>
            <source>After these changes a Global Recalculation is advisable.</source>
            <translation>Nach diesen Änderungen empfiehlt sich eine vollständige Neuberechnung.</translation>
        </message>
        <message>
            <source>Opening file: %1</source>
            <translation>Datei wird geöffnet: %1</translation>
        </message>
        <message>
            <source>Reading file: %1</source>
            <translation>Datei wird gelesen: %1</translation>
        </message>
        <message>
            <source>Saving file: %1</source>
            <translation>Datei wird gespeichert: %1</translation>
        </message>
        <message>
            <source>Replace file with new version?
It will not be possible to open the file with the previous version of the software any more.</source>
            <translation>Datei durch die neue Version ersetzen?
Die Datei kann danach nicht mehr mit der früheren Programmversion geöffnet werden.</translation>
        </message>
        <message>
            <source>The document %1 has been modified.
Do you want to save your changes?</source>
            <translation>Das Dokument %1 wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
        </message>
        <message>
            <source>Previous version file. Still want to continue?</source>
            <translation>Datei einer früheren Version. Trotzdem fortfahren?</translation>
        </message>
        <message>
            <source>File of a more recent version (%1). There might be some incompatible data.</source>
            <translation>Datei einer neueren Version (%1). Einige Daten könnten inkompatibel sein.</translation>
        </message>
        <message>
            <source>Newer file version (%1). Impossible to read the data.</source>
            <translation>Neuere Dateiversion (%1). Die Daten können nicht gelesen werden.</translation>
        </message>
        <message>
            <source>It is strongly advised to update the program before opening this file.
Continue opening the file?</source>
            <translation>Es wird dringend empfohlen, das Programm vor dem Öffnen dieser Datei zu aktualisieren.
Datei trotzdem öffnen?</translation>
        </message>
        <message>
            <source>A new program version is available. Go to the download site?</source>
            <translation>Eine neue Programmversion ist verfügbar. Zur Download-Seite wechseln?</translation>
        </message>
        <message>
            <source>The program is up to date.</source>
            <translation>Das Programm ist auf dem neuesten Stand.</translation>
        </message>
        <message>
            <source>It was not possible to check the last available version. Check your internet settings.</source>
            <translation>Die neueste verfügbare Version konnte nicht geprüft werden. Prüfen Sie die Interneteinstellungen.</translation>
        </message>
        <message>
            <source>This file was saved with version 8 and contains new functionalities that are not supported in this version.
Continue opening the file?</source>
            <translation>Diese Datei wurde mit Version 8 gespeichert und enthält neue Funktionen, die diese Version nicht unterstützt.
Datei trotzdem öffnen?</translation>
        </message>
        <message>
            <source>Warning: this operation cannot be cancelled. Still want to continue?</source>
            <translation>Achtung: Dieser Vorgang kann nicht rückgängig gemacht werden. Trotzdem fortfahren?</translation>
        </message>
        <message>
            <source>Continue to copy recurring transactions?</source>
            <translation>Wiederkehrende Buchungen weiter kopieren?</translation>
        </message>
        <message>
            <source>File saved with another set of characters. Do you wish to convert?</source>
            <translation>Datei mit einem anderen Zeichensatz gespeichert. Möchten Sie sie konvertieren?</translation>
        </message>
        <message>
            <source>Totalization group not found</source>
            <translation>Summierungsgruppe nicht gefunden</translation>
        </message>
        <message>
            <source>Recalculation interrupted</source>
            <translation>Neuberechnung abgebrochen</translation>
        </message>
        <message>
            <source>Recalculation in progress</source>
            <translation>Neuberechnung läuft</translation>
        </message>
        <message>
            <source>Level 1 has been found more than once</source>
            <translation>Ebene 1 wurde mehr als einmal gefunden</translation>
        </message>
        <message>
            <source>Data preparation</source>
            <translation>Datenaufbereitung</translation>
        </message>
        <message>
            <source>Exporting data</source>
            <translation>Daten werden exportiert</translation>
        </message>
        <message>
            <source>Data conversion</source>
            <translation>Datenkonvertierung</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Wiederherstellen</translation>
        </message>
        <message>
            <source>Impossible to merge file with itself</source>
            <translation>Eine Datei kann nicht mit sich selbst zusammengeführt werden</translation>
        </message>
        <message>
            <source>Warning: the two accounting files are not of exactly the same type. 
Data loss is possible. Continue anyway?</source>
            <translation>Achtung: Die beiden Buchhaltungsdateien sind nicht genau vom selben Typ. 
Datenverlust ist möglich. Trotzdem fortfahren?</translation>
        </message>
        <message>
            <source>Copy file properties too (headers)?</source>
            <translation>Auch die Dateieigenschaften (Kopfzeilen) kopieren?</translation>
        </message>
        <message>
            <source>Insert date</source>
            <translation>Datum einfügen</translation>
        </message>
        <message>
            <source>Create new file (copy data)</source>
            <translation>Neue Datei erstellen (Daten kopieren)</translation>
        </message>
        <message>
            <source>Cannot modify Windows register (it is necessary being the administrator)</source>
            <translation>Die Windows-Registrierung kann nicht geändert werden (dazu sind Administratorrechte nötig)</translation>
        </message>
        <message>
            <source>File conversion from version: %1</source>
            <translation>Dateikonvertierung von Version: %1</translation>
        </message>
        <message>
            <source>File with extension considered unsecure: cannot open link</source>
            <translation>Datei mit einer als unsicher geltenden Erweiterung: Link kann nicht geöffnet werden</translation>
        </message>
        <message>
            <source>There is no default printer selected.</source>
            <translation>Es ist kein Standarddrucker ausgewählt.</translation>
        </message>
        <message>
            <source>Text length exceeds layout size.</source>
            <translation>Die Textlänge übersteigt die Grösse des Layouts.</translation>
        </message>
        <message>
            <source>Language files, or language directory 'LangDll' not found</source>
            <translation>Sprachdateien oder Sprachverzeichnis 'LangDll' nicht gefunden</translation>
        </message>
        <message>
            <source>Add new functionality</source>
            <translation>Neue Funktion hinzufügen</translation>
        </message>
        <message>
            <source>Excel export: maximum number of cell names reached</source>
            <translation>Excel-Export: Höchstzahl an Zellnamen erreicht</translation>
        </message>
        <message>
            <source>Different applications</source>
            <translation>Unterschiedliche Anwendungen</translation>
        </message>
        <message>
            <source>Excel export: table %1 has more rows than a worksheet holds, %2 rows left out</source>
            <translation>Excel-Export: Tabelle %1 hat mehr Zeilen, als ein Arbeitsblatt aufnimmt, %2 Zeilen ausgelassen</translation>
        </message>
        <message>
            <source>The column takes no negative amounts</source>
            <translation>Die Spalte nimmt keine negativen Beträge an</translation>
        </message>
    </context>
    <context>
        <name>AppText</name>
        <message>
            <source></source>
            <translation type="unfinished"></translation>
        </message>
        <message>
            <source>B</source>
            <translation>F</translation>
        </message>
        <message>
            <source>Read only</source>
            <translation>Schreibgeschützt</translation>
        </message>
        <message>
            <source>Default language</source>
            <translation>Standardsprache</translation>
        </message>
        <message>
            <source>Beta (for test)</source>
            <translation>Beta (zum Testen)</translation>
        </message>
        <message>
            <source>Reading file: please wait</source>
            <translation>Datei wird gelesen: bitte warten</translation>
        </message>
        <message>
            <source>Saving file: please wait</source>
            <translation>Datei wird gespeichert: bitte warten</translation>
        </message>
        <message>
            <source>Copy rows</source>
            <translation>Zeilen kopieren</translation>
        </message>
        <message>
            <source>Paste rows</source>
            <translation>Zeilen einfügen</translation>
        </message>
        <message>
            <source>Delete rows</source>
            <translation>Zeilen löschen</translation>
        </message>
        <message>
            <source>Redo rows</source>
            <translation>Zeilen wiederherstellen</translation>
        </message>
        <message>
            <source>Preparing data: please wait</source>
            <translation>Daten werden aufbereitet: bitte warten</translation>
        </message>
        <message>
            <source>Layouting</source>
            <translation>Seitenaufbau</translation>
        </message>
        <message>
            <source>Save file</source>
            <translation>Datei speichern</translation>
        </message>
        <message>
            <source>Open file</source>
            <translation>Datei öffnen</translation>
        </message>
        <message>
            <source>Select file</source>
            <translation>Datei auswählen</translation>
        </message>
        <message>
            <source>Extract;Extract</source>
            <translation>Extract;Auszug</translation>
        </message>
        <message>
            <source>FileInfo;Info file</source>
            <translation>FileInfo;Dateiinformationen</translation>
        </message>
        <message>
            <source>Insert column comparison value (* = all rows)</source>
            <translation>Vergleichswert der Spalte eingeben (* = alle Zeilen)</translation>
        </message>
        <message>
            <source>MemorizedText;Memorized text</source>
            <translation>MemorizedText;Gespeicherter Text</translation>
        </message>
        <message>
            <source>Syskey;Syskey</source>
            <translation>Syskey;Systemschlüssel</translation>
        </message>
        <message>
            <source>Base;Base</source>
            <translation>Base;Basis</translation>
        </message>
        <message>
            <source>Complete;Complete</source>
            <translation>Complete;Vollständig</translation>
        </message>
        <message>
            <source>P</source>
            <translation>G</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>Spalte</translation>
        </message>
        <message>
            <source>Row</source>
            <translation>Zeile</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Seite</translation>
        </message>
        <message>
            <source>Sum=</source>
            <translation>Summe=</translation>
        </message>
        <message>
            <source>Count=</source>
            <translation>Anzahl=</translation>
        </message>
        <message>
            <source>Table:</source>
            <translation>Tabelle:</translation>
        </message>
        <message>
            <source>View:</source>
            <translation>Ansicht:</translation>
        </message>
        <message>
            <source>Go to first row</source>
            <translation>Zur ersten Zeile</translation>
        </message>
        <message>
            <source>Go to last row</source>
            <translation>Zur letzten Zeile</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Alles auswählen</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Toggle filter</source>
            <translation>Filter ein/aus</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Rückgängig</translation>
        </message>
        <message>
            <source>&amp;Undo: %1</source>
            <translation>&amp;Rückgängig: %1</translation>
        </message>
        <message>
            <source>No undo</source>
            <translation>Kein Rückgängig</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Wiederholen</translation>
        </message>
        <message>
            <source>&amp;Redo: %1</source>
            <translation>&amp;Wiederholen: %1</translation>
        </message>
        <message>
            <source>No redo</source>
            <translation>Kein Wiederholen</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>Sort rows</source>
            <translation>Zeilen sortieren</translation>
        </message>
        <message>
            <source>Restore sort</source>
            <translation>Sortierung wiederherstellen</translation>
        </message>
        <message>
            <source>Extract rows</source>
            <translation>Zeilen extrahieren</translation>
        </message>
        <message>
            <source>Insert/Add rows</source>
            <translation>Zeilen einfügen/hinzufügen</translation>
        </message>
        <message>
            <source>Lock rows</source>
            <translation>Zeilen sperren</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplizieren</translation>
        </message>
        <message>
            <source>Protect rows</source>
            <translation>Zeilen schützen</translation>
        </message>
        <message>
            <source>Unprotect rows</source>
            <translation>Zeilenschutz aufheben</translation>
        </message>
        <message>
            <source>Change row style</source>
            <translation>Zeilenstil ändern</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Makro</translation>
        </message>
        <message>
            <source>Page break</source>
            <translation>Seitenumbruch</translation>
        </message>
        <message>
            <source>Edit view</source>
            <translation>Ansicht bearbeiten</translation>
        </message>
        <message>
            <source>Edit basic data</source>
            <translation>Grunddaten bearbeiten</translation>
        </message>
        <message>
            <source>Merge files</source>
            <translation>Dateien zusammenführen</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>Edit parameters %1</source>
            <translation>Parameter bearbeiten %1</translation>
        </message>
        <message>
            <source>Change Report parameters</source>
            <translation>Berichtsparameter ändern</translation>
        </message>
        <message>
            <source>Change Dialog parameters</source>
            <translation>Dialogparameter ändern</translation>
        </message>
        <message>
            <source>E&amp;xecute command</source>
            <translation>Befehl aus&amp;führen</translation>
        </message>
        <message>
            <source>E&amp;xecute command: %1</source>
            <translation>Befehl aus&amp;führen: %1</translation>
        </message>
        <message>
            <source>Default...</source>
            <comment>Composition</comment>
            <translation>Standard...</translation>
        </message>
        <message>
            <source>Create...</source>
            <comment>Composition</comment>
            <translation>Erstellen...</translation>
        </message>
        <message>
            <source>Default</source>
            <comment>Composition</comment>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Manage compositions...</source>
            <comment>Composition</comment>
            <translation>Kompositionen verwalten...</translation>
        </message>
        <message>
            <source>Edit...</source>
            <comment>Composition</comment>
            <translation>Bearbeiten...</translation>
        </message>
        <message>
            <source>copy</source>
            <comment>Composition</comment>
            <translation>Kopie</translation>
        </message>
        <message>
            <source>From Kivano %1</source>
            <comment>Composition</comment>
            <translation>Aus Kivano %1</translation>
        </message>
        <message>
            <source>Index;Index</source>
            <translation>Index;Index</translation>
        </message>
        <message>
            <source>SysCod;SysCod</source>
            <translation>SysCod;Systemcode</translation>
        </message>
        <message>
            <source>Section;Section</source>
            <translation>Section;Abschnitt</translation>
        </message>
        <message>
            <source>Description;Description</source>
            <translation>Description;Beschreibung</translation>
        </message>
        <message>
            <source>SectionText;Section</source>
            <translation>SectionText;Abschnitt</translation>
        </message>
        <message>
            <source>Id;Id</source>
            <translation>Id;Id</translation>
        </message>
        <message>
            <source>SectionXml;Section Xml</source>
            <translation>SectionXml;Abschnitt Xml</translation>
        </message>
        <message>
            <source>IdXml;ID Xml</source>
            <translation>IdXml;ID Xml</translation>
        </message>
        <message>
            <source>Value;Value</source>
            <translation>Value;Wert</translation>
        </message>
        <message>
            <source>ValueXml;Value Xml</source>
            <translation>ValueXml;Wert Xml</translation>
        </message>
        <message>
            <source>Key1</source>
            <translation>Schlüssel1</translation>
        </message>
        <message>
            <source>Key2</source>
            <translation>Schlüssel2</translation>
        </message>
        <message>
            <source>Key3</source>
            <translation>Schlüssel3</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Wert</translation>
        </message>
        <message>
            <source>Differences;Differences</source>
            <translation>Differences;Differenzen</translation>
        </message>
        <message>
            <source>Actual;Actual</source>
            <translation>Actual;Aktuell</translation>
        </message>
        <message>
            <source>Previous;Previous</source>
            <translation>Previous;Vorherig</translation>
        </message>
        <message>
            <source>File info</source>
            <translation>Dateiinformationen</translation>
        </message>
        <message>
            <source>Date;Date</source>
            <translation>Date;Datum</translation>
        </message>
        <message>
            <source>Time;Time</source>
            <translation>Time;Uhrzeit</translation>
        </message>
        <message>
            <source>ProgramVersion;Program version</source>
            <translation>ProgramVersion;Programmversion</translation>
        </message>
        <message>
            <source>HashTotal;Total Hash</source>
            <translation>HashTotal;Hash gesamt</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>FileName;File Name</source>
            <translation>FileName;Dateiname</translation>
        </message>
        <message>
            <source>DateLastSaved;Date last saved</source>
            <translation>DateLastSaved;Datum der letzten Speicherung</translation>
        </message>
        <message>
            <source>TimeLastSaved;Time last saved</source>
            <translation>TimeLastSaved;Uhrzeit der letzten Speicherung</translation>
        </message>
        <message>
            <source>FileSize;File size</source>
            <translation>FileSize;Dateigrösse</translation>
        </message>
        <message>
            <source>FilePwdProtected;File password protected</source>
            <translation>FilePwdProtected;Datei passwortgeschützt</translation>
        </message>
        <message>
            <source>HeaderLeft;Header Left</source>
            <translation>HeaderLeft;Kopfzeile links</translation>
        </message>
        <message>
            <source>HeaderRight;Header Right</source>
            <translation>HeaderRight;Kopfzeile rechts</translation>
        </message>
        <message>
            <source>DecimalsAmounts;Decimal points for amounts</source>
            <translation>DecimalsAmounts;Dezimalstellen der Beträge</translation>
        </message>
        <message>
            <source>DecimalsAmountsCurrency;Decimal points for amounts in foreign currency</source>
            <translation>DecimalsAmountsCurrency;Dezimalstellen der Beträge in Fremdwährung</translation>
        </message>
        <message>
            <source>RoundingType;Rounding Type</source>
            <translation>RoundingType;Rundungsart</translation>
        </message>
        <message>
            <source>Language;Language in use</source>
            <translation>Language;Verwendete Sprache</translation>
        </message>
        <message>
            <source>LanguageCreation;Language used to create</source>
            <translation>LanguageCreation;Sprache bei Erstellung</translation>
        </message>
        <message>
            <source>LanguageDesired;Desired language</source>
            <translation>LanguageDesired;Gewünschte Sprache</translation>
        </message>
        <message>
            <source>TableName;Table name</source>
            <translation>TableName;Tabellenname</translation>
        </message>
        <message>
            <source>TableNameXml;Xml Table name</source>
            <translation>TableNameXml;Xml-Tabellenname</translation>
        </message>
        <message>
            <source>TableHeader;Table header</source>
            <translation>TableHeader;Tabellenkopf</translation>
        </message>
        <message>
            <source>CreateProgramVersion;Version Creation</source>
            <translation>CreateProgramVersion;Version bei Erstellung</translation>
        </message>
        <message>
            <source>LastSavedProgramVersion;Version Last saved</source>
            <translation>LastSavedProgramVersion;Version der letzten Speicherung</translation>
        </message>
        <message>
            <source>MaxSavedProgramVersion;Version Max saved</source>
            <translation>MaxSavedProgramVersion;Höchste gespeicherte Version</translation>
        </message>
        <message>
            <source>FileType;Type</source>
            <translation>FileType;Typ</translation>
        </message>
        <message>
            <source>FileTypeGroup;Group type</source>
            <translation>FileTypeGroup;Gruppentyp</translation>
        </message>
        <message>
            <source>FileTypeNumber;Number type</source>
            <translation>FileTypeNumber;Nummerntyp</translation>
        </message>
        <message>
            <source>FileTypeVersion;Version type</source>
            <translation>FileTypeVersion;Versionstyp</translation>
        </message>
        <message>
            <source>FreeTexts;Free texts</source>
            <translation>FreeTexts;Freie Texte</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>CountRows;Number of rows</source>
            <translation>CountRows;Anzahl Zeilen</translation>
        </message>
        <message>
            <source>CountRowsWarning;Rows with messages</source>
            <translation>CountRowsWarning;Zeilen mit Meldungen</translation>
        </message>
        <message>
            <source>CountRowsError;Rows with errors</source>
            <translation>CountRowsError;Zeilen mit Fehlern</translation>
        </message>
        <message>
            <source>CountRowsLocked;Locked rows</source>
            <translation>CountRowsLocked;Gesperrte Zeilen</translation>
        </message>
        <message>
            <source>CountRowsProtected;Protected rows</source>
            <translation>CountRowsProtected;Geschützte Zeilen</translation>
        </message>
        <message>
            <source>HashComplete;Hash complete</source>
            <translation>HashComplete;Hash vollständig</translation>
        </message>
        <message>
            <source>HashRowsLocked;Hash rows locked</source>
            <translation>HashRowsLocked;Hash gesperrte Zeilen</translation>
        </message>
        <message>
            <source>TransactionLockUsed;Transaction lock is used</source>
            <translation>TransactionLockUsed;Buchungssperre wird verwendet</translation>
        </message>
        <message>
            <source>TransactionLockValid;Transaction lock is valid</source>
            <translation>TransactionLockValid;Buchungssperre ist gültig</translation>
        </message>
        <message>
            <source>TransactionLockPwdProtected;Transaction lock password protected</source>
            <translation>TransactionLockPwdProtected;Buchungssperre passwortgeschützt</translation>
        </message>
        <message>
            <source>LockTransactions;Lock Transactions</source>
            <translation>LockTransactions;Buchungen sperren</translation>
        </message>
        <message>
            <source>LockTransactions</source>
            <translation>Buchungen sperren</translation>
        </message>
        <message>
            <source>TabData</source>
            <translation>Daten</translation>
        </message>
        <message>
            <source>TabSysinfo</source>
            <translation>Systeminformationen</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Export to %1</source>
            <translation>Exportieren nach %1</translation>
        </message>
        <message>
            <source>Export file to %1</source>
            <translation>Datei exportieren nach %1</translation>
        </message>
        <message>
            <source>Export rows to %1</source>
            <translation>Zeilen exportieren nach %1</translation>
        </message>
        <message>
            <source>Create Pdf dossier</source>
            <translation>PDF-Dossier erstellen</translation>
        </message>
        <message>
            <source>Description: %1</source>
            <translation>Beschreibung: %1</translation>
        </message>
        <message>
            <source>Xml name: %1</source>
            <translation>Xml-Name: %1</translation>
        </message>
        <message>
            <source>The value already exists. Do you want to continue anyway?</source>
            <translation>Der Wert existiert bereits. Trotzdem fortfahren?</translation>
        </message>
        <message>
            <source>Index</source>
            <translation>Index</translation>
        </message>
    </context>
    <context>
        <name>ApplicationDescription</name>
        <message>
            <source>Double-entry</source>
            <translation>Doppelte Buchhaltung</translation>
        </message>
        <message>
            <source>Double-entry with VAT/Sales tax</source>
            <translation>Doppelte Buchhaltung mit MWST</translation>
        </message>
        <message>
            <source>Double-entry with foreign currencies</source>
            <translation>Doppelte Buchhaltung mit Fremdwährungen</translation>
        </message>
        <message>
            <source>Double-entry with foreign currencies and VAT/Sales tax</source>
            <translation>Doppelte Buchhaltung mit Fremdwährungen und MWST</translation>
        </message>
        <message>
            <source>Accounting report</source>
            <translation>Buchhaltungsbericht</translation>
        </message>
        <message>
            <source>Exchange rate history</source>
            <translation>Wechselkursverlauf</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting</source>
            <translation>Einnahmen-Ausgaben-Rechnung</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting with VAT/Sales tax</source>
            <translation>Einnahmen-Ausgaben-Rechnung mit MWST</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting with second currency</source>
            <translation>Einnahmen-Ausgaben-Rechnung mit zweiter Währung</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting with second currency and VAT/Sales tax</source>
            <translation>Einnahmen-Ausgaben-Rechnung mit zweiter Währung und MWST</translation>
        </message>
        <message>
            <source>Cash book</source>
            <translation>Kassenbuch</translation>
        </message>
        <message>
            <source>Cash book with VAT/Sales tax</source>
            <translation>Kassenbuch mit MWST</translation>
        </message>
        <message>
            <source>Cash book with second currency</source>
            <translation>Kassenbuch mit zweiter Währung</translation>
        </message>
        <message>
            <source>Cash book with second currency and VAT/Sales tax</source>
            <translation>Kassenbuch mit zweiter Währung und MWST</translation>
        </message>
        <message>
            <source>VAT/Sales tax Report</source>
            <translation>MWST-Bericht</translation>
        </message>
        <message>
            <source>Labels to be composed</source>
            <translation>Zu erstellende Etiketten</translation>
        </message>
        <message>
            <source>Labels with progressive fields (1,2,3...)</source>
            <translation>Etiketten mit fortlaufenden Feldern (1,2,3...)</translation>
        </message>
        <message>
            <source>Address book</source>
            <translation>Adressbuch</translation>
        </message>
        <message>
            <source>Payroll</source>
            <translation>Lohnbuchhaltung</translation>
        </message>
        <message>
            <source>Flex</source>
            <translation>Flex</translation>
        </message>
        <message>
            <source>Multi Language Doc</source>
            <translation>Mehrsprachiges Dokument</translation>
        </message>
        <message>
            <source>RC Text</source>
            <translation>RC-Text</translation>
        </message>
        <message>
            <source>Web Log</source>
            <translation>Web-Protokoll</translation>
        </message>
        <message>
            <source>App System</source>
            <translation>App-System</translation>
        </message>
    </context>
    <context>
        <name>ApplicationGroup</name>
        <message>
            <source>Double-entry accounting</source>
            <translation>Doppelte Buchhaltung</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting</source>
            <translation>Einnahmen-Ausgaben-Rechnung</translation>
        </message>
        <message>
            <source>Multi-currency accounting</source>
            <translation>Mehrwährungsbuchhaltung</translation>
        </message>
        <message>
            <source>Cash book</source>
            <translation>Kassenbuch</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Datenbank</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Andere</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>Entwicklung</translation>
        </message>
        <message>
            <source>Addresses / Labels</source>
            <translation>Adressen / Etiketten</translation>
        </message>
    </context>
    <context>
        <name>CArrotonda</name>
        <message>
            <source>Banking (compatible Version 4)</source>
            <translation>Bankrundung (kompatibel mit Version 4)</translation>
        </message>
        <message>
            <source>Commercial/Arithmetic (compatible Version 4)</source>
            <translation>Kaufmännisch/Arithmetisch (kompatibel mit Version 4)</translation>
        </message>
        <message>
            <source>Banking (Half at even)</source>
            <translation>Bankrundung (Hälfte zur geraden Zahl)</translation>
        </message>
        <message>
            <source>Commercial/Arithmetic (Half up)</source>
            <translation>Kaufmännisch/Arithmetisch (Hälfte aufrunden)</translation>
        </message>
    </context>
    <context>
        <name>CB_ArchiviaTo</name>
        <message>
            <source>%1 is left out of the archive: the accounting period has no start and end date (File properties) and no transaction has a date.</source>
            <translation>%1 fehlt im Archiv: Die Buchhaltungsperiode hat weder Anfangs- noch Enddatum (Dateieigenschaften) und keine Buchung hat ein Datum.</translation>
        </message>
        <message>
            <source>The accounts by period</source>
            <translation>Die Konten nach Perioden</translation>
        </message>
        <message>
            <source>The VAT report by period</source>
            <translation>Die MWST-Übersicht nach Perioden</translation>
        </message>
    </context>
    <context>
        <name>CCmdExecute</name>
        <message>
            <source>Valid formats: %1</source>
            <translation>Gültige Formate: %1</translation>
        </message>
    </context>
    <context>
        <name>CDate</name>
        <message>
            <source>Day</source>
            <translation>Tag</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Montag</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Dienstag</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Mittwoch</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Donnerstag</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Freitag</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Samstag</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Sonntag</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Monat</translation>
        </message>
        <message>
            <source>January</source>
            <translation>Januar</translation>
        </message>
        <message>
            <source>February</source>
            <translation>Februar</translation>
        </message>
        <message>
            <source>March</source>
            <translation>März</translation>
        </message>
        <message>
            <source>April</source>
            <translation>April</translation>
        </message>
        <message>
            <source>May</source>
            <translation>Mai</translation>
        </message>
        <message>
            <source>June</source>
            <translation>Juni</translation>
        </message>
        <message>
            <source>July</source>
            <translation>Juli</translation>
        </message>
        <message>
            <source>August</source>
            <translation>August</translation>
        </message>
        <message>
            <source>September</source>
            <translation>September</translation>
        </message>
        <message>
            <source>October</source>
            <translation>Oktober</translation>
        </message>
        <message>
            <source>November</source>
            <translation>November</translation>
        </message>
        <message>
            <source>December</source>
            <translation>Dezember</translation>
        </message>
        <message>
            <source>Jan</source>
            <comment>Abbreviated month name</comment>
            <translation>Jan</translation>
        </message>
        <message>
            <source>Feb</source>
            <comment>Abbreviated month name</comment>
            <translation>Feb</translation>
        </message>
        <message>
            <source>Mar</source>
            <comment>Abbreviated month name</comment>
            <translation>Mär</translation>
        </message>
        <message>
            <source>Apr</source>
            <comment>Abbreviated month name</comment>
            <translation>Apr</translation>
        </message>
        <message>
            <source>May</source>
            <comment>Abbreviated month name</comment>
            <translation>Mai</translation>
        </message>
        <message>
            <source>Jun</source>
            <comment>Abbreviated month name</comment>
            <translation>Jun</translation>
        </message>
        <message>
            <source>Jul</source>
            <comment>Abbreviated month name</comment>
            <translation>Jul</translation>
        </message>
        <message>
            <source>Aug</source>
            <comment>Abbreviated month name</comment>
            <translation>Aug</translation>
        </message>
        <message>
            <source>Sep</source>
            <comment>Abbreviated month name</comment>
            <translation>Sep</translation>
        </message>
        <message>
            <source>Oct</source>
            <comment>Abbreviated month name</comment>
            <translation>Okt</translation>
        </message>
        <message>
            <source>Nov</source>
            <comment>Abbreviated month name</comment>
            <translation>Nov</translation>
        </message>
        <message>
            <source>Dec</source>
            <comment>Abbreviated month name</comment>
            <translation>Dez</translation>
        </message>
        <message>
            <source>Quarter</source>
            <translation>Quartal</translation>
        </message>
        <message>
            <source>1. Quarter</source>
            <translation>1. Quartal</translation>
        </message>
        <message>
            <source>2. Quarter</source>
            <translation>2. Quartal</translation>
        </message>
        <message>
            <source>3. Quarter</source>
            <translation>3. Quartal</translation>
        </message>
        <message>
            <source>4. Quarter</source>
            <translation>4. Quartal</translation>
        </message>
        <message>
            <source>1.Quart</source>
            <translation>1.Quart</translation>
        </message>
        <message>
            <source>2.Quart</source>
            <translation>2.Quart</translation>
        </message>
        <message>
            <source>3.Quart</source>
            <translation>3.Quart</translation>
        </message>
        <message>
            <source>4.Quart</source>
            <translation>4.Quart</translation>
        </message>
        <message>
            <source>Semester</source>
            <translation>Semester</translation>
        </message>
        <message>
            <source>1. Semester</source>
            <translation>1. Semester</translation>
        </message>
        <message>
            <source>2. Semester</source>
            <translation>2. Semester</translation>
        </message>
        <message>
            <source>1.Sem</source>
            <translation>1.Sem</translation>
        </message>
        <message>
            <source>2.Sem</source>
            <translation>2.Sem</translation>
        </message>
        <message>
            <source>Year</source>
            <translation>Jahr</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Woche</translation>
        </message>
    </context>
    <context>
        <name>CPeriod</name>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>1 Month</source>
            <translation>1 Monat</translation>
        </message>
        <message>
            <source>2 Months</source>
            <translation>2 Monate</translation>
        </message>
        <message>
            <source>3 Months (Quarter)</source>
            <translation>3 Monate (Quartal)</translation>
        </message>
        <message>
            <source>4 Months</source>
            <translation>4 Monate</translation>
        </message>
        <message>
            <source>6 Months (Semester)</source>
            <translation>6 Monate (Semester)</translation>
        </message>
        <message>
            <source>Yearly</source>
            <translation>Jährlich</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Wöchentlich</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Täglich</translation>
        </message>
        <message>
            <source>%1 Days</source>
            <translation>%1 Tage</translation>
        </message>
        <message>
            <source>%1 Months</source>
            <translation>%1 Monate</translation>
        </message>
    </context>
    <context>
        <name>CalcolaSeriePeriodi</name>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
    </context>
    <context>
        <name>CambiBaseWindow</name>
        <message>
            <source>Exchange&amp;1</source>
            <translation>Wechselkurs&amp;1</translation>
        </message>
        <message>
            <source>&amp;Create new exchange rate series</source>
            <translation>Neue Wechselkursreihe &amp;erstellen</translation>
        </message>
        <message>
            <source>&amp;Sort by date</source>
            <translation>Nach &amp;Datum sortieren</translation>
        </message>
        <message>
            <source>Sort by c&amp;urrency</source>
            <translation>Nach &amp;Währung sortieren</translation>
        </message>
    </context>
    <context>
        <name>CambiMsg</name>
        <message>
            <source>Currency not found in the exchange rate history file</source>
            <translation>Währung nicht in der Datei des Wechselkursverlaufs gefunden</translation>
        </message>
        <message>
            <source>Currency found but multiplier is different</source>
            <translation>Währung gefunden, aber mit anderem Multiplikator</translation>
        </message>
        <message>
            <source>If the exchange rate has a date, this exchange rate is being used to fill out new transactions</source>
            <translation>Hat der Wechselkurs ein Datum, wird dieser Kurs zum Ausfüllen neuer Buchungen verwendet</translation>
        </message>
        <message>
            <source>File with currency list not found or not valid</source>
            <translation>Datei mit der Währungsliste nicht gefunden oder ungültig</translation>
        </message>
        <message>
            <source>This file uses incompatible exchange rates.
Some calculated amounts can differ from previous versions of the program.
You have to correct the exchange rates manually.</source>
            <translation>Diese Datei verwendet inkompatible Wechselkurse.
Einige berechnete Beträge können von früheren Programmversionen abweichen.
Sie müssen die Wechselkurse von Hand korrigieren.</translation>
        </message>
        <message>
            <source>Possible incompatible indirect exchange rate when multiplier is greater than 1.0.</source>
            <translation>Möglicherweise inkompatibler indirekter Wechselkurs bei einem Multiplikator grösser als 1.0.</translation>
        </message>
        <message>
            <source>Exchange rate without date not found</source>
            <translation>Wechselkurs ohne Datum nicht gefunden</translation>
        </message>
        <message>
            <source>Warning: exchange rate already exists</source>
            <translation>Achtung: Wechselkurs existiert bereits</translation>
        </message>
        <message>
            <source>Warning: historical exchange rate with different multiplier</source>
            <translation>Achtung: historischer Wechselkurs mit anderem Multiplikator</translation>
        </message>
    </context>
    <context>
        <name>CambiText</name>
        <message>
            <source>New exchange rate series</source>
            <translation>Neue Wechselkursreihe</translation>
        </message>
        <message>
            <source>Select the desired date</source>
            <translation>Gewünschtes Datum auswählen</translation>
        </message>
        <message>
            <source>Most recent exchange rates</source>
            <translation>Neueste Wechselkurse</translation>
        </message>
        <message>
            <source>Table %1</source>
            <translation>Tabelle %1</translation>
        </message>
        <message>
            <source>Table %1 as %2</source>
            <translation>Tabelle %1 als %2</translation>
        </message>
    </context>
    <context>
        <name>CassaBaseWindow</name>
        <message>
            <source>&amp;Enhanced statement...</source>
            <translation>&amp;Erweiterter Bericht...</translation>
        </message>
        <message>
            <source>E&amp;nhanced statement with groups...</source>
            <translation>Er&amp;weiterter Bericht nach Gruppen...</translation>
        </message>
    </context>
    <context>
        <name>CassaMsg</name>
        <message>
            <source>Estate increase from accounts and profit from categories don't corrispond. Continue?</source>
            <translation>Vermögenszunahme aus den Konten und Gewinn aus den Kategorien stimmen nicht überein. Fortfahren?</translation>
        </message>
        <message>
            <source>Warning: Account without GR</source>
            <translation>Achtung: Konto ohne Gr</translation>
        </message>
        <message>
            <source>Warning: Category without GR</source>
            <translation>Achtung: Kategorie ohne Gr</translation>
        </message>
        <message>
            <source>Warning: Group without GR</source>
            <translation>Achtung: Gruppe ohne Gr</translation>
        </message>
        <message>
            <source>Difference between accounts and categories</source>
            <translation>Differenz zwischen Konten und Kategorien</translation>
        </message>
        <message>
            <source>Transaction balance not at zero</source>
            <translation>Saldo der Buchung nicht null</translation>
        </message>
        <message>
            <source>Account not found</source>
            <translation>Konto nicht gefunden</translation>
        </message>
        <message>
            <source>Account Segment not found</source>
            <translation>Kontosegment nicht gefunden</translation>
        </message>
        <message>
            <source>Category not found</source>
            <translation>Kategorie nicht gefunden</translation>
        </message>
        <message>
            <source>Category Segment not found</source>
            <translation>Kategoriesegment nicht gefunden</translation>
        </message>
    </context>
    <context>
        <name>CassaText</name>
        <message>
            <source>AAAA;Account</source>
            <translation>AAAA;Konto</translation>
        </message>
        <message>
            <source>Category;Category</source>
            <translation>Category;Kategorie</translation>
        </message>
        <message>
            <source>Category2;Category2</source>
            <translation>Category2;Kategorie2</translation>
        </message>
        <message>
            <source>Income;Income</source>
            <translation>Income;Einnahmen</translation>
        </message>
        <message>
            <source>Expenses;Expenses</source>
            <translation>Expenses;Ausgaben</translation>
        </message>
        <message>
            <source>PeriodIncome;Income Per.;Period Income</source>
            <translation>PeriodIncome;Einnahmen Per.;Einnahmen der Periode</translation>
        </message>
        <message>
            <source>PeriodExpenses;Expenses Per.;Period Expenses</source>
            <translation>PeriodExpenses;Ausgaben Per.;Ausgaben der Periode</translation>
        </message>
        <message>
            <source>IncomeCurrency2;Income</source>
            <translation>IncomeCurrency2;Einnahmen</translation>
        </message>
        <message>
            <source>ExpensesCurrency2;Expenses</source>
            <translation>ExpensesCurrency2;Ausgaben</translation>
        </message>
        <message>
            <source>CategoryDes;Category Des.;Category Description</source>
            <translation>CategoryDes;Kategoriebeschr.;Beschreibung der Kategorie</translation>
        </message>
        <message>
            <source>Account;Account</source>
            <translation>Account;Konto</translation>
        </message>
        <message>
            <source>AccountDes;Account Des.;Account Description</source>
            <translation>AccountDes;Kontobeschr.;Beschreibung des Kontos</translation>
        </message>
        <message>
            <source>Balance;Balance</source>
            <translation>Balance;Saldo</translation>
        </message>
        <message>
            <source>AmountCurrency2;Amount</source>
            <translation>AmountCurrency2;Betrag</translation>
        </message>
        <message>
            <source>BalanceCurrency2;Balance</source>
            <translation>BalanceCurrency2;Saldo</translation>
        </message>
        <message>
            <source>AccountAmount;Account Amt.;Amount registered on the account</source>
            <translation>AccountAmount;Kontobetrag;Auf dem Konto gebuchter Betrag</translation>
        </message>
        <message>
            <source>CategoryAmount;Category Amt;Amount registred on the category</source>
            <translation>CategoryAmount;Kategoriebetrag;Auf der Kategorie gebuchter Betrag</translation>
        </message>
    </context>
    <context>
        <name>ClasseListaPreferiti</name>
        <message>
            <source>Composition</source>
            <translation>Komposition</translation>
        </message>
        <message>
            <source>Last used</source>
            <translation>Zuletzt verwendet</translation>
        </message>
        <message>
            <source>System's composition</source>
            <translation>Systemkomposition</translation>
        </message>
    </context>
    <context>
        <name>CloseTabButton</name>
        <message>
            <source>Close Tab</source>
            <translation>Register schliessen</translation>
        </message>
    </context>
    <context>
        <name>ColonnaReport</name>
        <message>
            <source>Account</source>
            <translation>Konto</translation>
        </message>
        <message>
            <source>Account/Group</source>
            <translation>Konto/Gruppe</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Currency</source>
            <translation>Währung</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Aktuell</translation>
        </message>
        <message>
            <source>% Current (% of total row)</source>
            <translation>% Aktuell (% der Zeilensumme)</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Amount in account currency</source>
            <translation>Betrag in Kontowährung</translation>
        </message>
        <message>
            <source>Acc. CY</source>
            <translation>Kto.-Whg.</translation>
        </message>
        <message>
            <source>Opening</source>
            <translation>Eröffnung</translation>
        </message>
        <message>
            <source>% Opening</source>
            <translation>% Eröffnung</translation>
        </message>
        <message>
            <source>Previous (period)</source>
            <translation>Vorperiode</translation>
        </message>
        <message>
            <source>% Previous</source>
            <translation>% Vorperiode</translation>
        </message>
        <message>
            <source>± Current - Previous</source>
            <translation>± Aktuell - Vorperiode</translation>
        </message>
        <message>
            <source>±</source>
            <translation>±</translation>
        </message>
        <message>
            <source>±% Current - Previous</source>
            <translation>±% Aktuell - Vorperiode</translation>
        </message>
        <message>
            <source>%±</source>
            <translation>%±</translation>
        </message>
        <message>
            <source>Previous Year</source>
            <translation>Vorjahr</translation>
        </message>
        <message>
            <source>% Previous Year</source>
            <translation>% Vorjahr</translation>
        </message>
        <message>
            <source>± Current - Previous Year</source>
            <translation>± Aktuell - Vorjahr</translation>
        </message>
        <message>
            <source>-2 Years</source>
            <translation>-2 Jahre</translation>
        </message>
        <message>
            <source>% -2 Years</source>
            <translation>% -2 Jahre</translation>
        </message>
        <message>
            <source>± Previous Year - 2 Years</source>
            <translation>± Vorjahr - 2 Jahre</translation>
        </message>
        <message>
            <source>%± Previous Year - 2 Years</source>
            <translation>%± Vorjahr - 2 Jahre</translation>
        </message>
        <message>
            <source>YTD (Year To Date)</source>
            <translation>Seit Jahresbeginn (YTD)</translation>
        </message>
        <message>
            <source>YTD</source>
            <translation>YTD</translation>
        </message>
        <message>
            <source>Budget (Current Period)</source>
            <translation>Budget (aktuelle Periode)</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>± Current - Budget</source>
            <translation>± Aktuell - Budget</translation>
        </message>
        <message>
            <source>± Budget</source>
            <translation>± Budget</translation>
        </message>
        <message>
            <source>±% Current - Budget</source>
            <translation>±% Aktuell - Budget</translation>
        </message>
        <message>
            <source>±% Budget</source>
            <translation>±% Budget</translation>
        </message>
        <message>
            <source>Budget Previous</source>
            <translation>Budget Vorperiode</translation>
        </message>
        <message>
            <source>± Previous - Budget Previous</source>
            <translation>± Vorperiode - Budget Vorperiode</translation>
        </message>
        <message>
            <source>± Previous</source>
            <translation>± Vorperiode</translation>
        </message>
        <message>
            <source>±% Previous - Budget Previous</source>
            <translation>±% Vorperiode - Budget Vorperiode</translation>
        </message>
        <message>
            <source>±% Previous</source>
            <translation>±% Vorperiode</translation>
        </message>
        <message>
            <source>Budget Previous Year</source>
            <translation>Budget Vorjahr</translation>
        </message>
        <message>
            <source>± Previous Year - Budget Prev.Year</source>
            <translation>± Vorjahr - Budget Vorjahr</translation>
        </message>
        <message>
            <source>%± Previous Year - Budget Prev.Year</source>
            <translation>%± Vorjahr - Budget Vorjahr</translation>
        </message>
        <message>
            <source>% Budget</source>
            <translation>% Budget</translation>
        </message>
    </context>
    <context>
        <name>ContBase</name>
        <message>
            <source>Datev Account</source>
            <translation>DATEV-Konto</translation>
        </message>
        <message>
            <source>Datev Is Automatic</source>
            <translation>DATEV-Automatikkonto</translation>
        </message>
        <message>
            <source>Single entry journal</source>
            <translation>Journal der einfachen Buchhaltung</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Bericht</translation>
        </message>
        <message>
            <source>Don't repeat</source>
            <translation>Nicht wiederholen</translation>
        </message>
    </context>
    <context>
        <name>ContCassa</name>
        <message>
            <source>Enhanced Report</source>
            <translation>Erweiterter Bericht</translation>
        </message>
        <message>
            <source>Enhanced Report with groups</source>
            <translation>Erweiterter Bericht nach Gruppen</translation>
        </message>
    </context>
    <context>
        <name>ContDoppia</name>
        <message>
            <source>Enhanced Report</source>
            <translation>Erweiterter Bericht</translation>
        </message>
        <message>
            <source>Enhanced balance sheet per groups</source>
            <translation>Erweiterte Bilanz nach Gruppen</translation>
        </message>
    </context>
    <context>
        <name>ContaBaseWindow</name>
        <message>
            <source>File from previous year</source>
            <translation>Datei des Vorjahres</translation>
        </message>
        <message>
            <source>Exported to %1</source>
            <translation>Exportiert nach %1</translation>
        </message>
        <message>
            <source>Account&amp;1</source>
            <translation>Buchhaltung&amp;1</translation>
        </message>
        <message>
            <source>Account&amp;2</source>
            <translation>Buchhaltung&amp;2</translation>
        </message>
        <message>
            <source>&amp;Swiss VAT reports</source>
            <translation>&amp;Schweizer MWST-Abrechnungen</translation>
        </message>
        <message>
            <source>&amp;Links</source>
            <translation>&amp;Links</translation>
        </message>
        <message>
            <source>L&amp;ock transactions</source>
            <translation>Buchungen s&amp;perren</translation>
        </message>
        <message>
            <source>Account/Category &amp;cards...</source>
            <translation>Konto-/Kategorien&amp;auszüge...</translation>
        </message>
        <message>
            <source>Account &amp;cards...</source>
            <translation>Konto&amp;auszüge...</translation>
        </message>
        <message>
            <source>&amp;Journal by period...</source>
            <translation>&amp;Journal nach Periode...</translation>
        </message>
        <message>
            <source>Recalculate &amp;group totals</source>
            <translation>&amp;Gruppentotale neu berechnen</translation>
        </message>
        <message>
            <source>&amp;Recheck accounting</source>
            <translation>Buchhaltung neu &amp;prüfen</translation>
        </message>
        <message>
            <source>Search for transaction &amp;difference</source>
            <translation>Buchungs&amp;differenz suchen</translation>
        </message>
        <message>
            <source>&amp;Enhanced balance sheet...</source>
            <translation>&amp;Erweiterte Bilanz...</translation>
        </message>
        <message>
            <source>En&amp;hanced balance sheet with groups...</source>
            <translation>E&amp;rweiterte Bilanz nach Gruppen...</translation>
        </message>
        <message>
            <source>&amp;Accounting reports...</source>
            <translation>&amp;Buchhaltungsberichte...</translation>
        </message>
        <message>
            <source>&amp;VAT/Sales tax report...</source>
            <translation>&amp;MWST-Bericht...</translation>
        </message>
        <message>
            <source>Effective method...</source>
            <translation>Effektive Methode...</translation>
        </message>
        <message>
            <source>Flat tax rate method...</source>
            <translation>Saldosteuersatzmethode...</translation>
        </message>
        <message>
            <source>&amp;Import to accounting...</source>
            <translation>In die Buchhaltung &amp;importieren...</translation>
        </message>
        <message>
            <source>&amp;Sort transactions by date</source>
            <translation>Buchungen nach Datum &amp;sortieren</translation>
        </message>
        <message>
            <source>S&amp;how expiry dates</source>
            <translation>&amp;Fälligkeiten anzeigen</translation>
        </message>
        <message>
            <source>Re&amp;curring transactions</source>
            <translation>&amp;Wiederkehrende Buchungen</translation>
        </message>
        <message>
            <source>&amp;Add link...</source>
            <translation>Link &amp;hinzufügen...</translation>
        </message>
        <message>
            <source>&amp;Open link</source>
            <translation>Link ö&amp;ffnen</translation>
        </message>
        <message>
            <source>&amp;Remove link</source>
            <translation>Link &amp;entfernen</translation>
        </message>
        <message>
            <source>&amp;Lock transactions...</source>
            <translation>Buchungen &amp;sperren...</translation>
        </message>
        <message>
            <source>&amp;Unlock transactions...</source>
            <translation>Buchungen &amp;entsperren...</translation>
        </message>
        <message>
            <source>S&amp;how lock info</source>
            <translation>Sperrinformationen &amp;anzeigen</translation>
        </message>
        <message>
            <source>Create &amp;transaction for exchange rate variation...</source>
            <translation>&amp;Buchung für Kursdifferenzen erstellen...</translation>
        </message>
        <message>
            <source>Create &amp;New Year...</source>
            <translation>&amp;Neues Jahr erstellen...</translation>
        </message>
        <message>
            <source>Updat&amp;e opening balances...</source>
            <translation>Eröffnungssalden a&amp;ktualisieren...</translation>
        </message>
        <message>
            <source>Create Xbrl Instance...</source>
            <translation>Xbrl-Instanz erstellen...</translation>
        </message>
    </context>
    <context>
        <name>ContaMsg</name>
        <message>
            <source>VAT/Sales tax code not found</source>
            <translation>MWST-Code nicht gefunden</translation>
        </message>
        <message>
            <source>This VAT/Sales tax code already exists</source>
            <translation>Dieser MWST-Code existiert bereits</translation>
        </message>
        <message>
            <source>VAT/Sales tax group not found</source>
            <translation>MWST-Gruppe nicht gefunden</translation>
        </message>
        <message>
            <source>Totals not updated: Recalculate %1</source>
            <translation>Summen nicht aktualisiert: Neu berechnen %1</translation>
        </message>
        <message>
            <source>Difference in opening balances (should be nil)</source>
            <translation>Differenz in den Eröffnungssalden (sollte null sein)</translation>
        </message>
        <message>
            <source>Due to some changes it's necessary to recheck the accounting (%1)</source>
            <translation>Aufgrund einiger Änderungen muss die Buchhaltung neu geprüft werden (%1)</translation>
        </message>
        <message>
            <source>Errors within the rows: recheck the accounting (%1)</source>
            <translation>Fehler in den Zeilen: Buchhaltung neu prüfen (%1)</translation>
        </message>
        <message>
            <source>Account balance and account card total don't match: Recheck accounting (%1)</source>
            <translation>Kontosaldo und Summe des Kontoauszugs stimmen nicht überein: Buchhaltung neu prüfen (%1)</translation>
        </message>
        <message>
            <source>Account not found</source>
            <translation>Konto nicht gefunden</translation>
        </message>
        <message>
            <source>Merge: same VAT/Sales tax code but with different values</source>
            <translation>Zusammenführen: gleicher MWST-Code, aber mit anderen Werten</translation>
        </message>
        <message>
            <source>Transaction errors: Impossible to lock</source>
            <translation>Fehler in den Buchungen: Sperren nicht möglich</translation>
        </message>
        <message>
            <source>Last lock not valid: Impossible to lock</source>
            <translation>Letzte Sperre nicht gültig: Sperren nicht möglich</translation>
        </message>
        <message>
            <source>Invalid date: Impossible to lock</source>
            <translation>Ungültiges Datum: Sperren nicht möglich</translation>
        </message>
        <message>
            <source>Continue to unlock transactions?</source>
            <translation>Buchungen weiter entsperren?</translation>
        </message>
        <message>
            <source>Hash not valid</source>
            <translation>Hash nicht gültig</translation>
        </message>
        <message>
            <source>Hash algorithm not supported: Impossible to lock or to verify the lock</source>
            <translation>Hash-Algorithmus nicht unterstützt: Sperren oder Prüfen der Sperre nicht möglich</translation>
        </message>
        <message>
            <source>Previous year file not available or not valid</source>
            <translation>Datei des Vorjahres nicht verfügbar oder ungültig</translation>
        </message>
        <message>
            <source>Reading previous year file: %1</source>
            <translation>Datei des Vorjahres wird gelesen: %1</translation>
        </message>
        <message>
            <source>Possible difference (from row: %1  - to row: %2)</source>
            <translation>Mögliche Differenz (ab Zeile: %1  - bis Zeile: %2)</translation>
        </message>
        <message>
            <source>Difference starts at row</source>
            <translation>Differenz beginnt bei Zeile</translation>
        </message>
        <message>
            <source>Transaction difference not found (alternative command Recheck accounting %1)</source>
            <translation>Buchungsdifferenz nicht gefunden (alternativer Befehl Buchhaltung neu prüfen %1)</translation>
        </message>
        <message>
            <source>Last year's file cannot be the current one</source>
            <translation>Die Datei des Vorjahres kann nicht die aktuelle Datei sein</translation>
        </message>
        <message>
            <source>Accounting Lock is active: can't proceed</source>
            <translation>Buchhaltungssperre ist aktiv: Fortfahren nicht möglich</translation>
        </message>
        <message>
            <source>The file doesn't have a VAT codes table</source>
            <translation>Die Datei hat keine Tabelle der MWST-Codes</translation>
        </message>
        <message>
            <source>Opening date and/or closing date not valid or missing (file and accounting properties)</source>
            <translation>Eröffnungs- und/oder Abschlussdatum ungültig oder fehlend (Datei- und Buchhaltungseigenschaften)</translation>
        </message>
        <message>
            <source>Cannot find recurring transaction to copy</source>
            <translation>Keine wiederkehrende Buchung zum Kopieren gefunden</translation>
        </message>
        <message>
            <source>Smart Fill: previous year file not available or not valid</source>
            <translation>Smart Fill: Datei des Vorjahres nicht verfügbar oder ungültig</translation>
        </message>
        <message>
            <source>Flat tax rate: vat codes that belong to the same group number have different rates defined</source>
            <translation>Saldosteuersatz: MWST-Codes derselben Gruppennummer haben unterschiedliche Sätze</translation>
        </message>
        <message>
            <source>Flat tax rate: vat codes are missing</source>
            <translation>Saldosteuersatz: MWST-Codes fehlen</translation>
        </message>
        <message>
            <source>Flat tax rate: 'VAT% on Gross' must be 'Yes'</source>
            <translation>Saldosteuersatz: 'MWST% auf Brutto' muss 'Ja' sein</translation>
        </message>
        <message>
            <source>Flat tax rate: VAT codes Table is not valid</source>
            <translation>Saldosteuersatz: Tabelle der MWST-Codes ist nicht gültig</translation>
        </message>
        <message>
            <source>Flat tax rate: 'Amount type' must be void</source>
            <translation>Saldosteuersatz: 'Betragsart' muss leer sein</translation>
        </message>
        <message>
            <source>This ISO 20022 file doesn't contain a bank customer statement (camt.052/053/054)</source>
            <translation>Diese ISO-20022-Datei enthält keinen Kontoauszug der Bank (camt.052/053/054)</translation>
        </message>
        <message>
            <source>VAT/Sales tax parameters are different from the ones defined for the VAT/Sales tax code</source>
            <translation>Die MWST-Parameter weichen von den für den MWST-Code definierten ab</translation>
        </message>
        <message>
            <source>Credit card percentage not used (the Amount type column of the VAT/Sales tax code is not with VAT/Sales tax)</source>
            <translation>Kreditkartenprozentsatz nicht verwendet (die Spalte Betragsart des MWST-Codes ist nicht mit MWST)</translation>
        </message>
        <message>
            <source>This account/category already exists</source>
            <translation>Dieses Konto bzw. diese Kategorie existiert bereits</translation>
        </message>
        <message>
            <source>This group already exists</source>
            <translation>Diese Gruppe existiert bereits</translation>
        </message>
        <message>
            <source>Group not found</source>
            <translation>Gruppe nicht gefunden</translation>
        </message>
        <message>
            <source>Group and Gr cannot be the same</source>
            <translation>Gruppe und Gr dürfen nicht gleich sein</translation>
        </message>
        <message>
            <source>If there's a group there cannot be an account</source>
            <translation>Bei einer Gruppe darf kein Konto stehen</translation>
        </message>
        <message>
            <source>If there's a group there cannot be a VAT/Sales tax Code</source>
            <translation>Bei einer Gruppe darf kein MWST-Code stehen</translation>
        </message>
        <message>
            <source>VAT/Sales tax account not found</source>
            <translation>MWST-Konto nicht gefunden</translation>
        </message>
        <message>
            <source>CC1 not found</source>
            <translation>KS1 nicht gefunden</translation>
        </message>
        <message>
            <source>CC2 not found</source>
            <translation>KS2 nicht gefunden</translation>
        </message>
        <message>
            <source>CC3 not found</source>
            <translation>KS3 nicht gefunden</translation>
        </message>
        <message>
            <source>Date prior to opening date of the accounting (file and accounting properties)</source>
            <translation>Datum vor dem Eröffnungsdatum der Buchhaltung (Datei- und Buchhaltungseigenschaften)</translation>
        </message>
        <message>
            <source>Date after closing date of the accounting (file and accounting properties)</source>
            <translation>Datum nach dem Abschlussdatum der Buchhaltung (Datei- und Buchhaltungseigenschaften)</translation>
        </message>
        <message>
            <source>Transaction ignored: date prior or equal to the lock date</source>
            <translation>Buchung ignoriert: Datum vor oder gleich dem Sperrdatum</translation>
        </message>
        <message>
            <source>Transaction ignored: no entry date</source>
            <translation>Buchung ignoriert: kein Buchungsdatum</translation>
        </message>
        <message>
            <source>There is an opening balance but no account</source>
            <translation>Es gibt einen Eröffnungssaldo, aber kein Konto</translation>
        </message>
        <message>
            <source>Account number cannot contain a minus sign (-)</source>
            <translation>Die Kontonummer darf kein Minuszeichen (-) enthalten</translation>
        </message>
        <message>
            <source>Exchange rate below minimum exchange rate</source>
            <translation>Wechselkurs unter dem Mindestkurs</translation>
        </message>
        <message>
            <source>Exchange rate above maximum exchange rate</source>
            <translation>Wechselkurs über dem Höchstkurs</translation>
        </message>
        <message>
            <source>The exchange rate input is not the one actually calculated</source>
            <translation>Der eingegebene Wechselkurs ist nicht der tatsächlich berechnete</translation>
        </message>
        <message>
            <source>Currency symbol not found</source>
            <translation>Währungssymbol nicht gefunden</translation>
        </message>
        <message>
            <source>Basic currency amount missing</source>
            <translation>Betrag in Basiswährung fehlt</translation>
        </message>
        <message>
            <source>Foreign currency amount missing</source>
            <translation>Betrag in Fremdwährung fehlt</translation>
        </message>
        <message>
            <source>There are two different amounts, both in basic currency</source>
            <translation>Es gibt zwei verschiedene Beträge, beide in Basiswährung</translation>
        </message>
        <message>
            <source>An exchange rate has been input, but all amounts are in basic currency</source>
            <translation>Ein Wechselkurs wurde eingegeben, aber alle Beträge sind in Basiswährung</translation>
        </message>
        <message>
            <source>Warning: This isn't the fixed rate</source>
            <translation>Achtung: Dies ist nicht der feste Kurs</translation>
        </message>
        <message>
            <source>Warning: transaction multiplier is not the one from the Exchange rates table</source>
            <translation>Achtung: Der Multiplikator der Buchung ist nicht der aus der Wechselkurstabelle</translation>
        </message>
        <message>
            <source>VAT/Sales tax account not in basic currency</source>
            <translation>MWST-Konto nicht in Basiswährung</translation>
        </message>
        <message>
            <source>VAT/Sales tax amount greater than transaction amount</source>
            <translation>MWST-Betrag grösser als der Buchungsbetrag</translation>
        </message>
        <message>
            <source>Warning: VAT Account segment not found</source>
            <translation>Achtung: Segment des MWST-Kontos nicht gefunden</translation>
        </message>
        <message>
            <source>Warning: recoverable VAT/Sales tax is not entered correctly</source>
            <translation>Achtung: Vorsteuer ist nicht korrekt erfasst</translation>
        </message>
        <message>
            <source>Warning: due VAT/Sales tax is not entered correctly</source>
            <translation>Achtung: geschuldete MWST ist nicht korrekt erfasst</translation>
        </message>
        <message>
            <source>Warning: VAT/Sales tax account is used more then once</source>
            <translation>Achtung: MWST-Konto wird mehr als einmal verwendet</translation>
        </message>
        <message>
            <source>Warning: Credit Card % will not be supported in future program's versions</source>
            <translation>Achtung: Kreditkarten-% wird in künftigen Programmversionen nicht mehr unterstützt</translation>
        </message>
        <message>
            <source>CC1 not in the transaction currency</source>
            <translation>KS1 nicht in der Währung der Buchung</translation>
        </message>
        <message>
            <source>CC2 not in the transaction currency</source>
            <translation>KS2 nicht in der Währung der Buchung</translation>
        </message>
        <message>
            <source>CC3 not in the transaction currency</source>
            <translation>KS3 nicht in der Währung der Buchung</translation>
        </message>
        <message>
            <source>Minus sign in cost centers is not used</source>
            <translation>Das Minuszeichen bei Kostenstellen wird nicht verwendet</translation>
        </message>
        <message>
            <source>CC1 account not in basic currency and with VAT/Sales tax splitting</source>
            <translation>KS1-Konto nicht in Basiswährung und mit MWST-Aufteilung</translation>
        </message>
        <message>
            <source>CC2 account not in basic currency and with VAT/Sales tax splitting</source>
            <translation>KS2-Konto nicht in Basiswährung und mit MWST-Aufteilung</translation>
        </message>
        <message>
            <source>CC3 account not in basic currency and with VAT/Sales tax splitting</source>
            <translation>KS3-Konto nicht in Basiswährung und mit MWST-Aufteilung</translation>
        </message>
        <message>
            <source>Conversion: the account balance is different</source>
            <translation>Konvertierung: Der Kontosaldo ist anders</translation>
        </message>
        <message>
            <source>Warning: there are two or more transactions with identical data</source>
            <translation>Achtung: Es gibt zwei oder mehr Buchungen mit identischen Daten</translation>
        </message>
        <message>
            <source>Warning: Transactions without date will not be included in the balances of the Balance Sheet and the Profit &amp; Loss Statement</source>
            <translation>Achtung: Buchungen ohne Datum werden in den Salden von Bilanz und Erfolgsrechnung nicht berücksichtigt</translation>
        </message>
        <message>
            <source>Warning: statement entry in another currency than the statement's not imported</source>
            <translation>Achtung: Auszugsposition in einer anderen Währung als der des Auszugs nicht importiert</translation>
        </message>
        <message>
            <source>Warning: the difference of the statement's balances is not the total of its entries</source>
            <translation>Achtung: Die Differenz der Auszugssalden ist nicht die Summe seiner Positionen</translation>
        </message>
        <message>
            <source>Bank statement refused: nothing imported</source>
            <translation>Bankauszug abgelehnt: nichts importiert</translation>
        </message>
        <message>
            <source>The statement's currency is not the currency of the account: nothing imported</source>
            <translation>Die Währung des Auszugs ist nicht die Währung des Kontos: nichts importiert</translation>
        </message>
        <message>
            <source>The bank statement holds no entries: nothing imported</source>
            <translation>Der Bankauszug enthält keine Positionen: nichts importiert</translation>
        </message>
        <message>
            <source>Warning: an entry's text is longer than the transaction's description</source>
            <translation>Achtung: Der Text einer Position ist länger als die Beschreibung der Buchung</translation>
        </message>
    </context>
    <context>
        <name>ContaText</name>
        <message>
            <source>Accounts;Accounts</source>
            <translation>Accounts;Konten</translation>
        </message>
        <message>
            <source>Categories;Categories</source>
            <translation>Categories;Kategorien</translation>
        </message>
        <message>
            <source>Budget;Budget</source>
            <translation>Budget;Budget</translation>
        </message>
        <message>
            <source>RecurringTransactions;Recurring transactions</source>
            <translation>RecurringTransactions;Wiederkehrende Buchungen</translation>
        </message>
        <message>
            <source>Transaction;Transaction</source>
            <translation>Transaction;Buchung</translation>
        </message>
        <message>
            <source>Previous;Previous</source>
            <translation>Previous;Vorherig</translation>
        </message>
        <message>
            <source>Period;Period</source>
            <translation>Period;Periode</translation>
        </message>
        <message>
            <source>Print;Print</source>
            <translation>Print;Druck</translation>
        </message>
        <message>
            <source>Balances;Balances</source>
            <translation>Balances;Salden</translation>
        </message>
        <message>
            <source>Other;Other</source>
            <translation>Other;Andere</translation>
        </message>
        <message>
            <source>Currency2;Currency2</source>
            <translation>Currency2;Währung2</translation>
        </message>
        <message>
            <source>Address;Address</source>
            <translation>Address;Adresse</translation>
        </message>
        <message>
            <source>Totals;Totals</source>
            <translation>Totals;Summen</translation>
        </message>
        <message>
            <source>BudgetBalances;Budget Balances</source>
            <translation>BudgetBalances;Budgetsalden</translation>
        </message>
        <message>
            <source>BudgetTotals;Budget Totals</source>
            <translation>BudgetTotals;Budgetsummen</translation>
        </message>
        <message>
            <source>PrevYearBalances;Previous Year Balances</source>
            <translation>PrevYearBalances;Salden Vorjahr</translation>
        </message>
        <message>
            <source>PrevYearTotals;Previous Year Totals</source>
            <translation>PrevYearTotals;Summen Vorjahr</translation>
        </message>
        <message>
            <source>PrevPeriodBalances;Previous Period Balances</source>
            <translation>PrevPeriodBalances;Salden Vorperiode</translation>
        </message>
        <message>
            <source>PrevPeriodTotals;Previous Period Totals</source>
            <translation>PrevPeriodTotals;Summen Vorperiode</translation>
        </message>
        <message>
            <source>Group;Group;Group name</source>
            <translation>Group;Gruppe;Gruppenname</translation>
        </message>
        <message>
            <source>Account;Account;Account number</source>
            <translation>Account;Konto;Kontonummer</translation>
        </message>
        <message>
            <source>Description;Description</source>
            <translation>Description;Beschreibung</translation>
        </message>
        <message>
            <source>BClass;BClass;Base class</source>
            <translation>BClass;BKlasse;Basisklasse</translation>
        </message>
        <message>
            <source>Gr;Gr;Belongs to group</source>
            <translation>Gr;Gr;Gehört zur Gruppe</translation>
        </message>
        <message>
            <source>Gr1;Gr1</source>
            <translation>Gr1;Gr1</translation>
        </message>
        <message>
            <source>Gr2;Gr2</source>
            <translation>Gr2;Gr2</translation>
        </message>
        <message>
            <source>GrVat;GrVAT;VAT Group</source>
            <translation>GrVat;GrMWST;MWST-Gruppe</translation>
        </message>
        <message>
            <source>ReportTotalsOnly;Tot;Only print totals</source>
            <translation>ReportTotalsOnly;Tot;Nur Summen drucken</translation>
        </message>
        <message>
            <source>ReportKeepRows;Keep;Keep rows</source>
            <translation>ReportKeepRows;Behalten;Zeilen behalten</translation>
        </message>
        <message>
            <source>ReportWithMovements;With mov.;with movements</source>
            <translation>ReportWithMovements;Mit Bew.;mit Bewegungen</translation>
        </message>
        <message>
            <source>Disable;Disable;Disable account or group</source>
            <translation>Disable;Deaktivieren;Konto oder Gruppe deaktivieren</translation>
        </message>
        <message>
            <source>Opening;Opening;Opening balance</source>
            <translation>Opening;Eröffnung;Eröffnungssaldo</translation>
        </message>
        <message>
            <source>Balance;Balance;Balance</source>
            <translation>Balance;Saldo;Saldo</translation>
        </message>
        <message>
            <source>Movement;Movement;Total transaction's movements</source>
            <translation>Movement;Bewegung;Summe der Buchungsbewegungen</translation>
        </message>
        <message>
            <source>Budget;Budget;Budget amount</source>
            <translation>Budget;Budget;Budgetbetrag</translation>
        </message>
        <message>
            <source>BudgetDifference;Diff.Budget;Difference between budget and balance</source>
            <translation>BudgetDifference;Diff.Budget;Differenz zwischen Budget und Saldo</translation>
        </message>
        <message>
            <source>Prior;Prior;Balance from previous year</source>
            <translation>Prior;Vorjahr;Saldo aus dem Vorjahr</translation>
        </message>
        <message>
            <source>PriorDifference;Prior Diff;Difference between previous year and balance</source>
            <translation>PriorDifference;Diff. Vorjahr;Differenz zwischen Vorjahr und Saldo</translation>
        </message>
        <message>
            <source>PeriodBegin;Period Begin;Balance at start of period</source>
            <translation>PeriodBegin;Periodenbeginn;Saldo zu Periodenbeginn</translation>
        </message>
        <message>
            <source>PeriodEnd;Period End;Balance at end of period</source>
            <translation>PeriodEnd;Periodenende;Saldo am Periodenende</translation>
        </message>
        <message>
            <source>PeriodTotal;Total Per.;Total movements in the period</source>
            <translation>PeriodTotal;Total Per.;Summe der Bewegungen in der Periode</translation>
        </message>
        <message>
            <source>PeriodCashFlowIncrease;CF Increase;Cash Flow Increase</source>
            <translation>PeriodCashFlowIncrease;CF Zunahme;Cashflow Zunahme</translation>
        </message>
        <message>
            <source>PeriodCashFlowDecrease;CF Decrease;Cash Flow Decrease</source>
            <translation>PeriodCashFlowDecrease;CF Abnahme;Cashflow Abnahme</translation>
        </message>
        <message>
            <source>DifferenceEnd;End Diff.;Balance end difference</source>
            <translation>DifferenceEnd;Diff. Ende;Differenz Endsaldo</translation>
        </message>
        <message>
            <source>DifferenceEndPerc;End Diff. %;Balance end difference percentage</source>
            <translation>DifferenceEndPerc;Diff. Ende %;Differenz Endsaldo in Prozent</translation>
        </message>
        <message>
            <source>DifferenceTotal;Total Diff.;Total period difference</source>
            <translation>DifferenceTotal;Diff. Total;Differenz Periodentotal</translation>
        </message>
        <message>
            <source>DifferenceTotalPerc;Total Diff.%;Total period differenc percentagee</source>
            <translation>DifferenceTotalPerc;Diff. Total %;Differenz Periodentotal in Prozent</translation>
        </message>
        <message>
            <source>RowPercOpening;Row Perc. Opening;Row Percentage Opening</source>
            <translation>RowPercOpening;Zeilen-% Eröffnung;Zeilenprozent Eröffnung</translation>
        </message>
        <message>
            <source>RowPercBalance;Row Perc. Balance;Row Percentage End Balance</source>
            <translation>RowPercBalance;Zeilen-% Saldo;Zeilenprozent Endsaldo</translation>
        </message>
        <message>
            <source>RowPercMovement;Row Perc. Movement;Row Percentage Total Movement</source>
            <translation>RowPercMovement;Zeilen-% Bewegung;Zeilenprozent Gesamtbewegung</translation>
        </message>
        <message>
            <source>VatNumber;VAT number;VAT/Sales tax number</source>
            <translation>VatNumber;MWST-Nummer;MWST-Nummer</translation>
        </message>
        <message>
            <source>FiscalNumber;Fiscal number</source>
            <translation>FiscalNumber;Steuernummer</translation>
        </message>
        <message>
            <source>VatCode;VAT code;VAT/Sales tax code</source>
            <translation>VatCode;MWST-Code;MWST-Code</translation>
        </message>
        <message>
            <source>Currency;Currency</source>
            <translation>Currency;Währung</translation>
        </message>
        <message>
            <source>OpeningCurrency;Opening currency</source>
            <translation>OpeningCurrency;Eröffnung Währung</translation>
        </message>
        <message>
            <source>BalanceCurrency;Balance currency</source>
            <translation>BalanceCurrency;Saldo Währung</translation>
        </message>
        <message>
            <source>DebitCurrency;Debit currency</source>
            <translation>DebitCurrency;Soll Währung</translation>
        </message>
        <message>
            <source>CreditCurrency;Credit currency</source>
            <translation>CreditCurrency;Haben Währung</translation>
        </message>
        <message>
            <source>BalanceCalculated;Calculated balance</source>
            <translation>BalanceCalculated;Berechneter Saldo</translation>
        </message>
        <message>
            <source>ExchangeDifference;Exchange rate difference</source>
            <translation>ExchangeDifference;Kursdifferenz</translation>
        </message>
        <message>
            <source>OpeningCurrency2;Opening</source>
            <translation>OpeningCurrency2;Eröffnung</translation>
        </message>
        <message>
            <source>BalanceCurrency2;Balance</source>
            <translation>BalanceCurrency2;Saldo</translation>
        </message>
        <message>
            <source>BalanceCalculatedCurrency2;Calclulated balance</source>
            <translation>BalanceCalculatedCurrency2;Berechneter Saldo</translation>
        </message>
        <message>
            <source>JCBalance;JC Balance;JC Balance</source>
            <translation>JCBalance;JC Saldo;JC Saldo</translation>
        </message>
        <message>
            <source>JCBalanceCurrency;JC Balance Curr.;JC Balance Currency</source>
            <translation>JCBalanceCurrency;JC Saldo Whg.;JC Saldo Währung</translation>
        </message>
        <message>
            <source>OpeningDifference;Opening Diff.;Opening Difference</source>
            <translation>OpeningDifference;Diff. Eröffnung;Differenz Eröffnung</translation>
        </message>
        <message>
            <source>OpeningDifferenceCurrency;Opening Diff.Curr.;Opening Difference Currency</source>
            <translation>OpeningDifferenceCurrency;Diff. Eröffnung Whg.;Differenz Eröffnung Währung</translation>
        </message>
        <message>
            <source>BalanceDifference;Balance Diff.;Balance Difference</source>
            <translation>BalanceDifference;Diff. Saldo;Differenz Saldo</translation>
        </message>
        <message>
            <source>BalanceDifferenceCurrency;Balance Diff.Curr.;Balance Difference Currency</source>
            <translation>BalanceDifferenceCurrency;Diff. Saldo Whg.;Differenz Saldo Währung</translation>
        </message>
        <message>
            <source>NextYearDifference;Next Year Diff.;Next Year Difference</source>
            <translation>NextYearDifference;Diff. Folgejahr;Differenz Folgejahr</translation>
        </message>
        <message>
            <source>NextYearDifferenceCurrency;Next Year Diff. Curr.;Next Year Difference Currency</source>
            <translation>NextYearDifferenceCurrency;Diff. Folgejahr Whg.;Differenz Folgejahr Währung</translation>
        </message>
        <message>
            <source>Transactions;Transactions</source>
            <translation>Transactions;Buchungen</translation>
        </message>
        <message>
            <source>Vat;VAT;VAT/Sales tax</source>
            <translation>Vat;MWST;MWST</translation>
        </message>
        <message>
            <source>PatialVat;Partial VAT;Partial VAT/Sales tax</source>
            <translation>PatialVat;MWST teilweise;MWST teilweise</translation>
        </message>
        <message>
            <source>CompleteVat;Complete VAT;Complete VAT/Sales tax</source>
            <translation>CompleteVat;MWST vollständig;MWST vollständig</translation>
        </message>
        <message>
            <source>ExpirationDate;Exp. Date;Expiration Date</source>
            <translation>ExpirationDate;Verfalldatum;Verfalldatum</translation>
        </message>
        <message>
            <source>CostCenters;Cost centers</source>
            <translation>CostCenters;Kostenstellen</translation>
        </message>
        <message>
            <source>Lock;Lock</source>
            <translation>Lock;Sperre</translation>
        </message>
        <message>
            <source>Date;Date</source>
            <translation>Date;Datum</translation>
        </message>
        <message>
            <source>Doc;Doc;Document number</source>
            <translation>Doc;Beleg;Belegnummer</translation>
        </message>
        <message>
            <source>DocProtocol;Doc.Prot.;Protocol number</source>
            <translation>DocProtocol;Beleg-Prot.;Protokollnummer</translation>
        </message>
        <message>
            <source>DocOriginal;Doc.Original;Original document number</source>
            <translation>DocOriginal;Originalbeleg;Nummer des Originalbelegs</translation>
        </message>
        <message>
            <source>ExternalReference;ExtRef;External reference</source>
            <translation>ExternalReference;ExtRef;Externe Referenz</translation>
        </message>
        <message>
            <source>DocLink;Link;Link to external file</source>
            <translation>DocLink;Link;Link zu externer Datei</translation>
        </message>
        <message>
            <source>Notes;Notes;Annotations</source>
            <translation>Notes;Notizen;Anmerkungen</translation>
        </message>
        <message>
            <source>DocType;Type;Document type</source>
            <translation>DocType;Typ;Belegart</translation>
        </message>
        <message>
            <source>DocInvoice;Invoice;Invoice number</source>
            <translation>DocInvoice;Rechnung;Rechnungsnummer</translation>
        </message>
        <message>
            <source>DateEnd;End</source>
            <translation>DateEnd;Ende</translation>
        </message>
        <message>
            <source>Repeat;Repeat;Repeat</source>
            <translation>Repeat;Wiederholen;Wiederholen</translation>
        </message>
        <message>
            <source>Variant;Variant;Variant</source>
            <translation>Variant;Variante;Variante</translation>
        </message>
        <message>
            <source>VatCode;VAT Code;VAT/Sales tax code</source>
            <translation>VatCode;MWST-Code;MWST-Code</translation>
        </message>
        <message>
            <source>VatAmountType;VatType;Transaction amount is: 0=with VAT/Sales tax, 1=without VAT/Sales tax, 2=VAT/Sales tax amount</source>
            <translation>VatAmountType;MWST-Art;Buchungsbetrag ist: 0=mit MWST, 1=ohne MWST, 2=MWST-Betrag</translation>
        </message>
        <message>
            <source>VatExtraInfo;Extra info;VAT Extra Info</source>
            <translation>VatExtraInfo;Zusatzinfo;MWST-Zusatzinformation</translation>
        </message>
        <message>
            <source>VatRate;%VAT;VAT/Sales tax percentage</source>
            <translation>VatRate;%MWST;MWST-Prozentsatz</translation>
        </message>
        <message>
            <source>VatRateEffective;%Eff.;Effective VAT/Sales tax rate</source>
            <translation>VatRateEffective;%Eff.;Effektiver MWST-Satz</translation>
        </message>
        <message>
            <source>VatTaxable;Taxable;Sales tax/VAT taxable amount</source>
            <translation>VatTaxable;Steuerbar;Steuerbarer Betrag MWST</translation>
        </message>
        <message>
            <source>VatPercentCC;%CC;Credit card percentage</source>
            <translation>VatPercentCC;%KK;Kreditkartenprozentsatz</translation>
        </message>
        <message>
            <source>VatCommissionCC;Comm. CC;Credit card commission</source>
            <translation>VatCommissionCC;Komm. KK;Kreditkartenkommission</translation>
        </message>
        <message>
            <source>VatAmount;Amt.VAT;VAT/Sales tax amount</source>
            <translation>VatAmount;MWST-Betr.;MWST-Betrag</translation>
        </message>
        <message>
            <source>VatAccount;VAT A/C;VAT/Sales tax account</source>
            <translation>VatAccount;MWST-Kto.;MWST-Konto</translation>
        </message>
        <message>
            <source>VatAccountDes;VAT A/C Des.;VAT/Sales tax account description</source>
            <translation>VatAccountDes;MWST-Kto. Beschr.;Beschreibung des MWST-Kontos</translation>
        </message>
        <message>
            <source>VatContraAccount;VAT Contra A/C;VAT/Sales tax contra account</source>
            <translation>VatContraAccount;MWST-Gegenkto.;MWST-Gegenkonto</translation>
        </message>
        <message>
            <source>VatPercentNonDeductible;%NonDed.;Percent non deductible</source>
            <translation>VatPercentNonDeductible;%NichtAbz.;Prozentsatz nicht abziehbar</translation>
        </message>
        <message>
            <source>VatNonDeductible;NonDed;Amount non deductible</source>
            <translation>VatNonDeductible;NichtAbz;Betrag nicht abziehbar</translation>
        </message>
        <message>
            <source>VatPosted;VAT Acc;VAT/Sales tax accountable</source>
            <translation>VatPosted;MWST Verb.;Verbuchte MWST</translation>
        </message>
        <message>
            <source>VatNumber;VAT Number;VAT/Sales tax number</source>
            <translation>VatNumber;MWST-Nummer;MWST-Nummer</translation>
        </message>
        <message>
            <source>VatRecoverable;Recoverable;Recoverable VAT/Sales tax amount</source>
            <translation>VatRecoverable;Vorsteuer;Betrag Vorsteuer</translation>
        </message>
        <message>
            <source>VatDue;Due;Amount VAT/Sales tax due</source>
            <translation>VatDue;Geschuldet;Betrag geschuldete MWST</translation>
        </message>
        <message>
            <source>VatBalance;Balance</source>
            <translation>VatBalance;Saldo</translation>
        </message>
        <message>
            <source>VatTaxableCurrency2;Taxable</source>
            <translation>VatTaxableCurrency2;Steuerbar</translation>
        </message>
        <message>
            <source>VatRecoverableCurrency2;Recoverable</source>
            <translation>VatRecoverableCurrency2;Vorsteuer</translation>
        </message>
        <message>
            <source>VatDueCurrency2;Due;Amount VAT/Sales tax due</source>
            <translation>VatDueCurrency2;Geschuldet;Betrag geschuldete MWST</translation>
        </message>
        <message>
            <source>VatBalanceCurrency2;Balance</source>
            <translation>VatBalanceCurrency2;Saldo</translation>
        </message>
        <message>
            <source>LockNumber;LockNum;Lock number</source>
            <translation>LockNumber;SperrNr;Sperrnummer</translation>
        </message>
        <message>
            <source>LockAmount;LockAmt;Lock amount</source>
            <translation>LockAmount;SperrBetr;Sperrbetrag</translation>
        </message>
        <message>
            <source>LockProgressive;LockProgr;Lock progressive</source>
            <translation>LockProgressive;SperrProgr;Sperre fortlaufend</translation>
        </message>
        <message>
            <source>LockLine;LockLine</source>
            <translation>LockLine;SperrZeile</translation>
        </message>
        <message>
            <source>DateDocument;Doc Date;Document date</source>
            <translation>DateDocument;Belegdatum;Belegdatum</translation>
        </message>
        <message>
            <source>DateExpiration;Date Exp.;Expiration date</source>
            <translation>DateExpiration;Verfall;Verfalldatum</translation>
        </message>
        <message>
            <source>DatePayment;Date Pay.;Payment date</source>
            <translation>DatePayment;Zahlung;Zahlungsdatum</translation>
        </message>
        <message>
            <source>DateValue;Date value</source>
            <translation>DateValue;Valutadatum</translation>
        </message>
        <message>
            <source>Cc1;CC1;Cost center 1</source>
            <translation>Cc1;KS1;Kostenstelle 1</translation>
        </message>
        <message>
            <source>Cc1Des;CC1 Description;Description of cost center 1</source>
            <translation>Cc1Des;KS1 Beschreibung;Beschreibung der Kostenstelle 1</translation>
        </message>
        <message>
            <source>Cc2;CC2;Cost center 2</source>
            <translation>Cc2;KS2;Kostenstelle 2</translation>
        </message>
        <message>
            <source>Cc2Des;CC2 Description;Description of cost center 2</source>
            <translation>Cc2Des;KS2 Beschreibung;Beschreibung der Kostenstelle 2</translation>
        </message>
        <message>
            <source>Cc3;CC3;Cost center 3</source>
            <translation>Cc3;KS3;Kostenstelle 3</translation>
        </message>
        <message>
            <source>Cc3Des;CC3 Description;Description of cost center 3</source>
            <translation>Cc3Des;KS3 Beschreibung;Beschreibung der Kostenstelle 3</translation>
        </message>
        <message>
            <source>ProbableIndexGroup;Index Group;Index of probable group begin</source>
            <translation>ProbableIndexGroup;Index Gruppe;Index des wahrscheinlichen Gruppenbeginns</translation>
        </message>
        <message>
            <source>VatAccountAmount;Amt. Vat Account;Amount registered on VatAccount</source>
            <translation>VatAccountAmount;Betr. MWST-Konto;Auf dem MWST-Konto gebuchter Betrag</translation>
        </message>
        <message>
            <source>VatAccountAmountCurrency;Amt. Cur. Vat Account;Amount in currency registered on VatAccount</source>
            <translation>VatAccountAmountCurrency;Betr. Whg. MWST-Konto;Auf dem MWST-Konto gebuchter Betrag in Währung</translation>
        </message>
        <message>
            <source>Cc1Amount;Amt. CC1;Amount registered on CC1</source>
            <translation>Cc1Amount;Betr. KS1;Auf KS1 gebuchter Betrag</translation>
        </message>
        <message>
            <source>Cc1AmountCurrency;Amt. Cur. CC1;Amount in currency registered on CC1</source>
            <translation>Cc1AmountCurrency;Betr. Whg. KS1;Auf KS1 gebuchter Betrag in Währung</translation>
        </message>
        <message>
            <source>Cc2Amount;Amt. CC2;Amount registered on CC2</source>
            <translation>Cc2Amount;Betr. KS2;Auf KS2 gebuchter Betrag</translation>
        </message>
        <message>
            <source>Cc2AmountCurrency;Amt. Cur. CC2;Amount in currency registered on CC2</source>
            <translation>Cc2AmountCurrency;Betr. Whg. KS2;Auf KS2 gebuchter Betrag in Währung</translation>
        </message>
        <message>
            <source>Cc3Amount;Amt. CC3;Amount registered on CC3</source>
            <translation>Cc3Amount;Betr. KS3;Auf KS3 gebuchter Betrag</translation>
        </message>
        <message>
            <source>Cc3AmountCurrency;Amt. Cur. CC3;Amount in currency registered on CC3</source>
            <translation>Cc3AmountCurrency;Betr. Whg. KS3;Auf KS3 gebuchter Betrag in Währung</translation>
        </message>
        <message>
            <source>JCTransactionDate;JC Date;JournalTransaction Date</source>
            <translation>JCTransactionDate;JC Datum;Datum der Journalbuchung</translation>
        </message>
        <message>
            <source>JCTransactionRowNumber;Transaction;Transaction Row Number</source>
            <translation>JCTransactionRowNumber;Buchung;Zeilennummer der Buchung</translation>
        </message>
        <message>
            <source>JCGroup;Group;Group name</source>
            <translation>JCGroup;Gruppe;Gruppenname</translation>
        </message>
        <message>
            <source>JCGr;Gr;Belongs to group</source>
            <translation>JCGr;Gr;Gehört zur Gruppe</translation>
        </message>
        <message>
            <source>JCAccountType;Account Type;Account Type</source>
            <translation>JCAccountType;Kontoart;Kontoart</translation>
        </message>
        <message>
            <source>JCOperationType;Operation Type;Operation Type</source>
            <translation>JCOperationType;Vorgangsart;Vorgangsart</translation>
        </message>
        <message>
            <source>JCValueOrigin;Value origin;Value Origin</source>
            <translation>JCValueOrigin;Herkunft Wert;Herkunft des Werts</translation>
        </message>
        <message>
            <source>JCFileOrigin;File Origin;File Origin</source>
            <translation>JCFileOrigin;Herkunft Datei;Herkunft der Datei</translation>
        </message>
        <message>
            <source>JCC1;CC1;Cost center 1</source>
            <translation>JCC1;KS1;Kostenstelle 1</translation>
        </message>
        <message>
            <source>JCC2;CC2;Cost center 2</source>
            <translation>JCC2;KS2;Kostenstelle 2</translation>
        </message>
        <message>
            <source>JCC3;CC3;Cost center 3</source>
            <translation>JCC3;KS3;Kostenstelle 3</translation>
        </message>
        <message>
            <source>JCAccountID;Account ID;Account ID</source>
            <translation>JCAccountID;Konto-ID;Konto-ID</translation>
        </message>
        <message>
            <source>JCAccountCurrency;Account Curr.;Account Currency</source>
            <translation>JCAccountCurrency;Kontowhg.;Kontowährung</translation>
        </message>
        <message>
            <source>JCAccountDes;Account Description;Account Description</source>
            <translation>JCAccountDes;Kontobeschreibung;Kontobeschreibung</translation>
        </message>
        <message>
            <source>JCAccountClass;Account Class;Account Class</source>
            <translation>JCAccountClass;Kontoklasse;Kontoklasse</translation>
        </message>
        <message>
            <source>JCAccountGrOriginal;Account Gr Original;Account Gr Original</source>
            <translation>JCAccountGrOriginal;Konto Gr ursprünglich;Konto Gr ursprünglich</translation>
        </message>
        <message>
            <source>JCAccountGr;Account Gr;Account Gr</source>
            <translation>JCAccountGr;Konto Gr;Konto Gr</translation>
        </message>
        <message>
            <source>JCAccountGrDes;Account Gr Des.;Account Gr Description</source>
            <translation>JCAccountGrDes;Konto Gr Beschr.;Konto Gr Beschreibung</translation>
        </message>
        <message>
            <source>JCAccountSection;Act.Section.;Account Section</source>
            <translation>JCAccountSection;Kto.Abschn.;Kontoabschnitt</translation>
        </message>
        <message>
            <source>JCAmount;Amount;Amount</source>
            <translation>JCAmount;Betrag;Betrag</translation>
        </message>
        <message>
            <source>JCAmountCurrency;Amount Curr.;Amount Currency</source>
            <translation>JCAmountCurrency;Betrag Whg.;Betrag Währung</translation>
        </message>
        <message>
            <source>JCAmountSection;Amt.Section.;Amount for Section</source>
            <translation>JCAmountSection;Betr.Abschn.;Betrag für Abschnitt</translation>
        </message>
        <message>
            <source>JCSegment1;Segment 1;Segment 1</source>
            <translation>JCSegment1;Segment 1;Segment 1</translation>
        </message>
        <message>
            <source>JCSegment2;Segment 2;Segment 2</source>
            <translation>JCSegment2;Segment 2;Segment 2</translation>
        </message>
        <message>
            <source>JCSegment3;Segment 3;Segment 3</source>
            <translation>JCSegment3;Segment 3;Segment 3</translation>
        </message>
        <message>
            <source>JCSegment4;Segment 4;Segment 4</source>
            <translation>JCSegment4;Segment 4;Segment 4</translation>
        </message>
        <message>
            <source>JCSegment5;Segment 5;Segment 5</source>
            <translation>JCSegment5;Segment 5;Segment 5</translation>
        </message>
        <message>
            <source>JCSegment6;Segment 6;Segment 6</source>
            <translation>JCSegment6;Segment 6;Segment 6</translation>
        </message>
        <message>
            <source>JCSegment7;Segment 7;Segment 7</source>
            <translation>JCSegment7;Segment 7;Segment 7</translation>
        </message>
        <message>
            <source>JCSegment8;Segment 8;Segment 8</source>
            <translation>JCSegment8;Segment 8;Segment 8</translation>
        </message>
        <message>
            <source>JCSegment9;Segment 9;Segment 9</source>
            <translation>JCSegment9;Segment 9;Segment 9</translation>
        </message>
        <message>
            <source>JCSegment10;Segment 10;Segment 10</source>
            <translation>JCSegment10;Segment 10;Segment 10</translation>
        </message>
        <message>
            <source>JCDebit;Debit;Debit</source>
            <translation>JCDebit;Soll;Soll</translation>
        </message>
        <message>
            <source>JCCredit;Credit;Credit</source>
            <translation>JCCredit;Haben;Haben</translation>
        </message>
        <message>
            <source>JCBalance;Balance;Balance</source>
            <translation>JCBalance;Saldo;Saldo</translation>
        </message>
        <message>
            <source>JCDebitCurrency;Debit Curr.;Debit Currency</source>
            <translation>JCDebitCurrency;Soll Whg.;Soll Währung</translation>
        </message>
        <message>
            <source>JCCreditCurrency;Credit Curr.;Credit Currency</source>
            <translation>JCCreditCurrency;Haben Whg.;Haben Währung</translation>
        </message>
        <message>
            <source>JCBalanceCurrency;Balance Curr.;Balance Currency</source>
            <translation>JCBalanceCurrency;Saldo Whg.;Saldo Währung</translation>
        </message>
        <message>
            <source>JCInvoiceStatus;Status;Invoice Status</source>
            <translation>JCInvoiceStatus;Status;Rechnungsstatus</translation>
        </message>
        <message>
            <source>JCInvoiceDueDate;Due Date;Invoice Due Date</source>
            <translation>JCInvoiceDueDate;Fälligkeit;Fälligkeitsdatum der Rechnung</translation>
        </message>
        <message>
            <source>JCInvoiceDaysPastDue;Aging;Invoice Aging</source>
            <translation>JCInvoiceDaysPastDue;Überfällig;Tage überfällig</translation>
        </message>
        <message>
            <source>JCInvoiceLastReminder;Last Reminder;Invoice Last Reminder</source>
            <translation>JCInvoiceLastReminder;Letzte Mahnung;Letzte Mahnung der Rechnung</translation>
        </message>
        <message>
            <source>JCInvoiceIssueDate;Issue Date;Invoice Issue Date</source>
            <translation>JCInvoiceIssueDate;Ausstellung;Ausstellungsdatum der Rechnung</translation>
        </message>
        <message>
            <source>JCInvoicePaymentDate;Pay. Date;Invoice Payment Date</source>
            <translation>JCInvoicePaymentDate;Zahlung;Zahlungsdatum der Rechnung</translation>
        </message>
        <message>
            <source>JCInvoiceDuePeriod;Due Period;Invoice Due Period</source>
            <translation>JCInvoiceDuePeriod;Fälligkeitsfrist;Zahlungsfrist der Rechnung</translation>
        </message>
        <message>
            <source>JCPeriodYear;Year;Year</source>
            <translation>JCPeriodYear;Jahr;Jahr</translation>
        </message>
        <message>
            <source>JCPeriodQuarter;Quarter;Quarter</source>
            <translation>JCPeriodQuarter;Quartal;Quartal</translation>
        </message>
        <message>
            <source>JCPeriodMonth;Month;Month</source>
            <translation>JCPeriodMonth;Monat;Monat</translation>
        </message>
        <message>
            <source>JCContraAccount;Contra Account;Contra Account</source>
            <translation>JCContraAccount;Gegenkonto;Gegenkonto</translation>
        </message>
        <message>
            <source>JCContraAccountDes;Contra Account Des;Contra Account Des</source>
            <translation>JCContraAccountDes;Gegenkonto Beschr.;Gegenkonto Beschreibung</translation>
        </message>
        <message>
            <source>JCContraAccountClass;CAccount Class;Contra Account Class</source>
            <translation>JCContraAccountClass;GKonto Klasse;Gegenkonto Klasse</translation>
        </message>
        <message>
            <source>JCContraAccountGr;CAccount Gr;Contra Account Gr</source>
            <translation>JCContraAccountGr;GKonto Gr;Gegenkonto Gr</translation>
        </message>
        <message>
            <source>JCCashFlowContraAccount;CF ContAcc.;Cash Flow Contra Account</source>
            <translation>JCCashFlowContraAccount;CF GegKto.;Cashflow Gegenkonto</translation>
        </message>
        <message>
            <source>JCCashFlowAmount;CF Amount;Cash Flow Amount</source>
            <translation>JCCashFlowAmount;CF Betrag;Cashflow Betrag</translation>
        </message>
        <message>
            <source>JCCashFlowBalance;CF Balance;Cash Flow Balance</source>
            <translation>JCCashFlowBalance;CF Saldo;Cashflow Saldo</translation>
        </message>
        <message>
            <source>JCVatIsVatOperation;Is Vat Operation;Is Vat Operation</source>
            <translation>JCVatIsVatOperation;Ist MWST-Vorgang;Ist MWST-Vorgang</translation>
        </message>
        <message>
            <source>JCVatCodWithoutSign;Vat Code Without Sign;Vat Code Without Sign</source>
            <translation>JCVatCodWithoutSign;MWST-Code ohne Vorzeichen;MWST-Code ohne Vorzeichen</translation>
        </message>
        <message>
            <source>JCVatCodDescription;Vat Code Description;Vat Code Description</source>
            <translation>JCVatCodDescription;MWST-Code Beschreibung;MWST-Code Beschreibung</translation>
        </message>
        <message>
            <source>JCVatCodWithMinus;Vat Code With Minus;Vat Code With Minus</source>
            <translation>JCVatCodWithMinus;MWST-Code mit Minus;MWST-Code mit Minus</translation>
        </message>
        <message>
            <source>JCVatSignPostedNegative;Sign Posted Negative;Sign Posted Negative</source>
            <translation>JCVatSignPostedNegative;Vorzeichen negativ verbucht;Vorzeichen negativ verbucht</translation>
        </message>
        <message>
            <source>JCVatTaxableSignPosted;Vat Taxable Sign Posted;Vat Taxable Sign Posted</source>
            <translation>JCVatTaxableSignPosted;Steuerbar mit verbuchtem Vorzeichen;Steuerbar mit verbuchtem Vorzeichen</translation>
        </message>
        <message>
            <source>Grouping;Grouping;Grouping</source>
            <translation>Grouping;Gruppierung;Gruppierung</translation>
        </message>
        <message>
            <source>Segments;Segments;Segments</source>
            <translation>Segments;Segmente;Segmente</translation>
        </message>
        <message>
            <source>Period;Period;Period</source>
            <translation>Period;Periode;Periode</translation>
        </message>
        <message>
            <source>AccountsPeriods;Accounts periods</source>
            <translation>AccountsPeriods;Konten nach Perioden</translation>
        </message>
        <message>
            <source>CategoriesPeriods;Categories periods</source>
            <translation>CategoriesPeriods;Kategorien nach Perioden</translation>
        </message>
        <message>
            <source>VatReportPeriods;VAT report periods;VAT/Sales tax report periods</source>
            <translation>VatReportPeriods;MWST-Bericht Perioden;MWST-Bericht nach Perioden</translation>
        </message>
        <message>
            <source>VatReport;VAT report;VAT/Sales tax report</source>
            <translation>VatReport;MWST-Bericht;MWST-Bericht</translation>
        </message>
        <message>
            <source>AccountCard;Account card</source>
            <translation>AccountCard;Kontoauszug</translation>
        </message>
        <message>
            <source>Journal</source>
            <translation>Journal</translation>
        </message>
        <message>
            <source>Single entry journal</source>
            <translation>Journal der einfachen Buchhaltung</translation>
        </message>
        <message>
            <source>Lock info</source>
            <translation>Sperrinformationen</translation>
        </message>
        <message>
            <source>AccountsCards;Accounts cards</source>
            <translation>AccountsCards;Kontoauszüge</translation>
        </message>
        <message>
            <source>CategoriesCards;Categories cards</source>
            <translation>CategoriesCards;Kategorienauszüge</translation>
        </message>
        <message>
            <source>Report;Report</source>
            <translation>Report;Bericht</translation>
        </message>
        <message>
            <source>AccountsReport;Accounts Report</source>
            <translation>AccountsReport;Kontenbericht</translation>
        </message>
        <message>
            <source>CategoriesReport;Categories Report</source>
            <translation>CategoriesReport;Kategorienbericht</translation>
        </message>
        <message>
            <source>ExpiryDates;Expiry Dates</source>
            <translation>ExpiryDates;Fälligkeiten</translation>
        </message>
        <message>
            <source>VatCodes;VAT codes;VAT/Sales tax codes</source>
            <translation>VatCodes;MWST-Codes;MWST-Codes</translation>
        </message>
        <message>
            <source>Disable;Disable;Disable vat code</source>
            <translation>Disable;Deaktivieren;MWST-Code deaktivieren</translation>
        </message>
        <message>
            <source>IsDue;Due VAT; Due VAT/Sales tax</source>
            <translation>IsDue;Geschuldete MWST; Geschuldete MWST</translation>
        </message>
        <message>
            <source>AmountType;Amount type;Transaction amount is: 0=with VAT/Sales tax, 1=without VAT/Sales tax, 2=VAT/Sales tax amount</source>
            <translation>AmountType;Betragsart;Buchungsbetrag ist: 0=mit MWST, 1=ohne MWST, 2=MWST-Betrag</translation>
        </message>
        <message>
            <source>VatAccount;VAT account;VAT/Sales tax account</source>
            <translation>VatAccount;MWST-Konto;MWST-Konto</translation>
        </message>
        <message>
            <source>VatRate;%VAT;% VAT/Sales tax</source>
            <translation>VatRate;%MWST;% MWST</translation>
        </message>
        <message>
            <source>VatRateOnGross;VAT% on Gross; VAT/Sales tax percentage on gross amount</source>
            <translation>VatRateOnGross;MWST% auf Brutto; MWST-Prozentsatz auf dem Bruttobetrag</translation>
        </message>
        <message>
            <source>RoundMin;Round Min;Minimal amount rounding</source>
            <translation>RoundMin;Rund. Min;Minimale Betragsrundung</translation>
        </message>
        <message>
            <source>NoWarning;Don't warn</source>
            <translation>NoWarning;Nicht warnen</translation>
        </message>
        <message>
            <source>ExchangeRates;Exchange rates</source>
            <translation>ExchangeRates;Wechselkurse</translation>
        </message>
        <message>
            <source>History;History</source>
            <translation>History;Verlauf</translation>
        </message>
        <message>
            <source>Description;Text</source>
            <translation>Description;Text</translation>
        </message>
        <message>
            <source>Rounding;Rounding</source>
            <translation>Rounding;Rundung</translation>
        </message>
        <message>
            <source>Multiplier;Mult.;Multiplier</source>
            <translation>Multiplier;Mult.;Multiplikator</translation>
        </message>
        <message>
            <source>IsFixed;Fixed;Is fixed</source>
            <translation>IsFixed;Fest;Ist fest</translation>
        </message>
        <message>
            <source>Rate;Exchange rate</source>
            <translation>Rate;Wechselkurs</translation>
        </message>
        <message>
            <source>DecimalPoints;Decimal points</source>
            <translation>DecimalPoints;Dezimalstellen</translation>
        </message>
        <message>
            <source>RateOpening;Rate Opening;Opening exchange rate</source>
            <translation>RateOpening;Kurs Eröffnung;Eröffnungskurs</translation>
        </message>
        <message>
            <source>RateMin;Min</source>
            <translation>RateMin;Min</translation>
        </message>
        <message>
            <source>RateMax;Max</source>
            <translation>RateMax;Max</translation>
        </message>
        <message>
            <source>CurrencyReference;Ref.Currency;Reference Currency</source>
            <translation>CurrencyReference;Ref.Währung;Referenzwährung</translation>
        </message>
        <message>
            <source>Country;Country</source>
            <translation>Country;Land</translation>
        </message>
        <message>
            <source>EUR</source>
            <translation>EUR</translation>
        </message>
        <message>
            <source>Initial balance</source>
            <translation>Anfangssaldo</translation>
        </message>
        <message>
            <source>Total transactions</source>
            <translation>Total Buchungen</translation>
        </message>
        <message>
            <source>[VAT/Sales tax]</source>
            <translation>[MWST]</translation>
        </message>
        <message>
            <source>Total imported:</source>
            <translation>Total importiert:</translation>
        </message>
        <message>
            <source>Rounding difference</source>
            <translation>Rundungsdifferenz</translation>
        </message>
        <message>
            <source>Period:</source>
            <translation>Periode:</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Carry forward</source>
            <translation>Vortrag</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Spalten</translation>
        </message>
        <message>
            <source>Col.</source>
            <translation>Sp.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Void</source>
            <translation>Leer</translation>
        </message>
        <message>
            <source>Total code:</source>
            <translation>Total Code:</translation>
        </message>
        <message>
            <source>Percentage total:</source>
            <translation>Total Prozentsatz:</translation>
        </message>
        <message>
            <source>Total due:</source>
            <translation>Total geschuldet:</translation>
        </message>
        <message>
            <source>Total recoverable:</source>
            <translation>Total Vorsteuer:</translation>
        </message>
        <message>
            <source>Overall total (Recoverable - Due):</source>
            <translation>Gesamttotal (Vorsteuer - Geschuldet):</translation>
        </message>
        <message>
            <source>Total for group:</source>
            <translation>Total Gruppe:</translation>
        </message>
        <message>
            <source>Total for account:</source>
            <translation>Total Konto:</translation>
        </message>
        <message>
            <source>%1 Key = increase date by a day</source>
            <translation>Taste %1 = Datum um einen Tag erhöhen</translation>
        </message>
        <message>
            <source>%1 Key = set date doc same as date</source>
            <translation>Taste %1 = Belegdatum gleich Datum setzen</translation>
        </message>
        <message>
            <source>%1 Key = automatic progressive numbering or paste recurring transactions</source>
            <translation>Taste %1 = automatische fortlaufende Nummerierung oder wiederkehrende Buchungen einfügen</translation>
        </message>
        <message>
            <source>%1 Key = complete payment transaction</source>
            <translation>Taste %1 = Zahlungsbuchung vervollständigen</translation>
        </message>
        <message>
            <source>%1 Key = import row values with similar text</source>
            <translation>Taste %1 = Zeilenwerte mit ähnlichem Text übernehmen</translation>
        </message>
        <message>
            <source>%1 Key = add the VAT/Sales tax to the transaction's amount</source>
            <translation>Taste %1 = MWST zum Buchungsbetrag hinzufügen</translation>
        </message>
        <message>
            <source>%1 Key = subtract the VAT/Sales tax from the transaction's amount</source>
            <translation>Taste %1 = MWST vom Buchungsbetrag abziehen</translation>
        </message>
        <message>
            <source>This is the '%1' group that will be added to the '%2' group</source>
            <translation>Dies ist die Gruppe '%1', die zur Gruppe '%2' addiert wird</translation>
        </message>
        <message>
            <source>This is the '%1' account that will be added to the '%2' group</source>
            <translation>Dies ist das Konto '%1', das zur Gruppe '%2' addiert wird</translation>
        </message>
        <message>
            <source>Opening: insert credit amounts (liabilities) with the minus sign</source>
            <translation>Eröffnung: Habenbeträge (Passiven) mit Minuszeichen eingeben</translation>
        </message>
        <message>
            <source>Automatic progressive number</source>
            <translation>Automatische fortlaufende Nummer</translation>
        </message>
        <message>
            <source>paste recurring transactions</source>
            <translation>wiederkehrende Buchungen einfügen</translation>
        </message>
        <message>
            <source>01;Opening transaction</source>
            <translation>01;Eröffnungsbuchung</translation>
        </message>
        <message>
            <source>02;After year transaction</source>
            <translation>02;Buchung nach Jahresende</translation>
        </message>
        <message>
            <source>10;Invoice to client</source>
            <translation>10;Rechnung an Kunde</translation>
        </message>
        <message>
            <source>11;Payment by client</source>
            <translation>11;Zahlung von Kunde</translation>
        </message>
        <message>
            <source>12;Credit note to client</source>
            <translation>12;Gutschrift an Kunde</translation>
        </message>
        <message>
            <source>13;Discount to client</source>
            <translation>13;Rabatt an Kunde</translation>
        </message>
        <message>
            <source>14;Correction client</source>
            <translation>14;Korrektur Kunde</translation>
        </message>
        <message>
            <source>15;Close document client</source>
            <translation>15;Beleg Kunde abschliessen</translation>
        </message>
        <message>
            <source>16;Reminder to client</source>
            <translation>16;Mahnung an Kunde</translation>
        </message>
        <message>
            <source>19;Other operation client</source>
            <translation>19;Anderer Vorgang Kunde</translation>
        </message>
        <message>
            <source>20;Invoice supplier</source>
            <translation>20;Rechnung Lieferant</translation>
        </message>
        <message>
            <source>21;Payment to supplier</source>
            <translation>21;Zahlung an Lieferant</translation>
        </message>
        <message>
            <source>22;Credit note from supplier</source>
            <translation>22;Gutschrift von Lieferant</translation>
        </message>
        <message>
            <source>23;Discount from supplier</source>
            <translation>23;Rabatt von Lieferant</translation>
        </message>
        <message>
            <source>24;Correction supplier</source>
            <translation>24;Korrektur Lieferant</translation>
        </message>
        <message>
            <source>25;Close documents supplier</source>
            <translation>25;Belege Lieferant abschliessen</translation>
        </message>
        <message>
            <source>26;Reminder from supplier</source>
            <translation>26;Mahnung von Lieferant</translation>
        </message>
        <message>
            <source>29;Other operation supplier</source>
            <translation>29;Anderer Vorgang Lieferant</translation>
        </message>
        <message>
            <source>Transaction amount is 0 (or null)=with VAT/Sales tax,  1=without VAT/Sales tax, 2=VAT/Sales tax amount</source>
            <translation>Buchungsbetrag ist 0 (oder leer)=mit MWST,  1=ohne MWST, 2=MWST-Betrag</translation>
        </message>
        <message>
            <source>Transaction amount includes VAT/Sales tax</source>
            <translation>Buchungsbetrag inklusive MWST</translation>
        </message>
        <message>
            <source>Transaction amount is net of VAT/Sales tax</source>
            <translation>Buchungsbetrag ist netto ohne MWST</translation>
        </message>
        <message>
            <source>Transaction amount is VAT/Sales tax amount (VAT 100%)</source>
            <translation>Buchungsbetrag ist der MWST-Betrag (MWST 100%)</translation>
        </message>
        <message>
            <source>%1 Key = Invert sign (+/-)</source>
            <translation>Taste %1 = Vorzeichen umkehren (+/-)</translation>
        </message>
        <message>
            <source>0 or null</source>
            <translation>0 oder leer</translation>
        </message>
        <message>
            <source>Use transaction amount</source>
            <translation>Buchungsbetrag verwenden</translation>
        </message>
        <message>
            <source>Use amount inclusive VAT/Sales tax</source>
            <translation>Betrag inklusive MWST verwenden</translation>
        </message>
        <message>
            <source>Use amount without VAT/Sales tax</source>
            <translation>Betrag ohne MWST verwenden</translation>
        </message>
        <message>
            <source>Print Payment Reminders</source>
            <translation>Zahlungserinnerungen drucken</translation>
        </message>
        <message>
            <source>Add addresses columns in the Accounts table</source>
            <translation>Adressspalten in der Kontentabelle hinzufügen</translation>
        </message>
        <message>
            <source>Add cost centers</source>
            <translation>Kostenstellen hinzufügen</translation>
        </message>
        <message>
            <source>Add currency2</source>
            <translation>Währung2 hinzufügen</translation>
        </message>
        <message>
            <source>Add Budget Table</source>
            <translation>Budgettabelle hinzufügen</translation>
        </message>
        <message>
            <source>Add column VAT Amount Type in the transactions</source>
            <translation>Spalte MWST-Betragsart in den Buchungen hinzufügen</translation>
        </message>
        <message>
            <source>Add DATEV columns in the Accounts table</source>
            <translation>DATEV-Spalten in der Kontentabelle hinzufügen</translation>
        </message>
        <message>
            <source>Not defined</source>
            <translation>Nicht definiert</translation>
        </message>
        <message>
            <source>Heading</source>
            <translation>Überschrift</translation>
        </message>
        <message>
            <source>Heading 2</source>
            <translation>Überschrift 2</translation>
        </message>
        <message>
            <source>Heading 3</source>
            <translation>Überschrift 3</translation>
        </message>
        <message>
            <source>Personalized</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Hidden</source>
            <translation>Verborgen</translation>
        </message>
        <message>
            <source>Lock transactions</source>
            <translation>Buchungen sperren</translation>
        </message>
        <message>
            <source>Unlock transactions</source>
            <translation>Buchungen entsperren</translation>
        </message>
        <message>
            <source>Update opening balances</source>
            <translation>Eröffnungssalden aktualisieren</translation>
        </message>
        <message>
            <source>Update exchange rates</source>
            <translation>Wechselkurse aktualisieren</translation>
        </message>
        <message>
            <source>Import cash/bank transactions</source>
            <translation>Kassen-/Bankbuchungen übernehmen</translation>
        </message>
        <message>
            <source>Transactions for Exchange rate Profit/Loss</source>
            <translation>Buchungen für Kursgewinn/-verlust</translation>
        </message>
        <message>
            <source>Edit report data</source>
            <translation>Berichtsdaten bearbeiten</translation>
        </message>
        <message>
            <source>Closing transactions</source>
            <translation>Abschlussbuchungen</translation>
        </message>
        <message>
            <source>Import transactions</source>
            <translation>Buchungen importieren</translation>
        </message>
        <message>
            <source>Import accounts</source>
            <translation>Konten importieren</translation>
        </message>
        <message>
            <source>Import VAT Codes</source>
            <translation>MWST-Codes importieren</translation>
        </message>
        <message>
            <source>Change sections</source>
            <translation>Abschnitte ändern</translation>
        </message>
        <message>
            <source>Recalculate entire accounting?</source>
            <translation>Gesamte Buchhaltung neu berechnen?</translation>
        </message>
        <message>
            <source>AccountingDataBase;Accounting data base</source>
            <translation>AccountingDataBase;Buchhaltungsgrunddaten</translation>
        </message>
        <message>
            <source>Recalculate;Entire recalculation</source>
            <translation>Recalculate;Vollständige Neuberechnung</translation>
        </message>
        <message>
            <source>OpeningDate;Opening date</source>
            <translation>OpeningDate;Eröffnungsdatum</translation>
        </message>
        <message>
            <source>ClosureDate;Closure date</source>
            <translation>ClosureDate;Abschlussdatum</translation>
        </message>
        <message>
            <source>TransactionLockActiveDate;Active date for the transaction lock</source>
            <translation>TransactionLockActiveDate;Aktivierungsdatum der Buchungssperre</translation>
        </message>
        <message>
            <source>TransactionLockLastNum;Number of last locked transaction</source>
            <translation>TransactionLockLastNum;Nummer der zuletzt gesperrten Buchung</translation>
        </message>
        <message>
            <source>TransactionLockLastDate;Date of last locked transaction</source>
            <translation>TransactionLockLastDate;Datum der zuletzt gesperrten Buchung</translation>
        </message>
        <message>
            <source>TransactionLockLastAmount;Amount of last locked transaction</source>
            <translation>TransactionLockLastAmount;Betrag der zuletzt gesperrten Buchung</translation>
        </message>
        <message>
            <source>TransactionLockLastHashProgr;Progressive hash of last locked transaction</source>
            <translation>TransactionLockLastHashProgr;Fortlaufender Hash der zuletzt gesperrten Buchung</translation>
        </message>
        <message>
            <source>ObligatoryDate;Obligatory transaction date</source>
            <translation>ObligatoryDate;Buchungsdatum obligatorisch</translation>
        </message>
        <message>
            <source>BasicCurrency;Basic Currency</source>
            <translation>BasicCurrency;Basiswährung</translation>
        </message>
        <message>
            <source>Currency2;Currency 2</source>
            <translation>Currency2;Währung 2</translation>
        </message>
        <message>
            <source>FixedExchange;Accounting fixed exchange rate</source>
            <translation>FixedExchange;Fester Buchhaltungskurs</translation>
        </message>
        <message>
            <source>Currency2Multiplier;Currency2 multiplier</source>
            <translation>Currency2Multiplier;Multiplikator Währung2</translation>
        </message>
        <message>
            <source>Currency2ExchangeRate;Currency2 exchange rate</source>
            <translation>Currency2ExchangeRate;Wechselkurs Währung2</translation>
        </message>
        <message>
            <source>DecimalAmountsCurrency;Decimal points amounts in currency</source>
            <translation>DecimalAmountsCurrency;Dezimalstellen der Beträge in Währung</translation>
        </message>
        <message>
            <source>DecimalAmountsCurrency2;Decimal points amounts currency2</source>
            <translation>DecimalAmountsCurrency2;Dezimalstellen der Beträge in Währung2</translation>
        </message>
        <message>
            <source>AccountExchangeRateProfit;Account for exchange rate profit</source>
            <translation>AccountExchangeRateProfit;Konto für Kursgewinn</translation>
        </message>
        <message>
            <source>AccountExchangeRateLoss;Account for exchange rate loss</source>
            <translation>AccountExchangeRateLoss;Konto für Kursverlust</translation>
        </message>
        <message>
            <source>ExchangeRateValidFromBasicCurrency;Exchange rate valid even from basic currency</source>
            <translation>ExchangeRateValidFromBasicCurrency;Wechselkurs auch ab Basiswährung gültig</translation>
        </message>
        <message>
            <source>InitialBalanceDifference;Difference on initial balance</source>
            <translation>InitialBalanceDifference;Differenz im Anfangssaldo</translation>
        </message>
        <message>
            <source>DebitCreditDifference;Debit/credit difference</source>
            <translation>DebitCreditDifference;Soll-Haben-Differenz</translation>
        </message>
        <message>
            <source>AccountingDifference;There are accounting imbalances</source>
            <translation>AccountingDifference;Es bestehen Differenzen in der Buchhaltung</translation>
        </message>
        <message>
            <source>ExchangeRateProfitNotRegistered;Exchange rate Profit/Loss not registered</source>
            <translation>ExchangeRateProfitNotRegistered;Kursgewinn/-verlust nicht verbucht</translation>
        </message>
        <message>
            <source>TransactionsDifference;Difference on transactions</source>
            <translation>TransactionsDifference;Differenz in den Buchungen</translation>
        </message>
        <message>
            <source>VatAccount;VAT Account;VAT account</source>
            <translation>VatAccount;MWST-Konto;MWST-Konto</translation>
        </message>
        <message>
            <source>VatRounding;VAT rounding; VAT/Sales tax rounding</source>
            <translation>VatRounding;MWST-Rundung; MWST-Rundung</translation>
        </message>
        <message>
            <source>Cc1VatAmount;CC1 VAT amount;CC1 VAT/Sales tax amount</source>
            <translation>Cc1VatAmount;KS1 MWST-Betrag;KS1 MWST-Betrag</translation>
        </message>
        <message>
            <source>Cc2VatAmount;CC2 VAT amount;CC2 VAT/Sales tax amount</source>
            <translation>Cc2VatAmount;KS2 MWST-Betrag;KS2 MWST-Betrag</translation>
        </message>
        <message>
            <source>Cc3VatAmount;CC3 VAT amount;CC3 VAT/Sales tax amount</source>
            <translation>Cc3VatAmount;KS3 MWST-Betrag;KS3 MWST-Betrag</translation>
        </message>
        <message>
            <source>CostCenterSign;Cost center sign relative to amount</source>
            <translation>CostCenterSign;Vorzeichen der Kostenstelle relativ zum Betrag</translation>
        </message>
        <message>
            <source>FileNamePreviousYear;File from previous year</source>
            <translation>FileNamePreviousYear;Datei des Vorjahres</translation>
        </message>
        <message>
            <source>Company;Company</source>
            <translation>Company;Firma</translation>
        </message>
        <message>
            <source>Name;Name</source>
            <translation>Name;Name</translation>
        </message>
        <message>
            <source>Address1;Address 1</source>
            <translation>Address1;Adresse 1</translation>
        </message>
        <message>
            <source>Address2;Address 2</source>
            <translation>Address2;Adresse 2</translation>
        </message>
        <message>
            <source>Zip;Zip</source>
            <translation>Zip;PLZ</translation>
        </message>
        <message>
            <source>City;City</source>
            <translation>City;Ort</translation>
        </message>
        <message>
            <source>State;State</source>
            <translation>State;Kanton/Bundesland</translation>
        </message>
        <message>
            <source>Email;Email</source>
            <translation>Email;E-Mail</translation>
        </message>
        <message>
            <source>Web;Web</source>
            <translation>Web;Web</translation>
        </message>
        <message>
            <source>Phone;Phone</source>
            <translation>Phone;Telefon</translation>
        </message>
        <message>
            <source>Fax;Fax</source>
            <translation>Fax;Fax</translation>
        </message>
        <message>
            <source>VatNumber;VAT Number; VAT/Sales tax number</source>
            <translation>VatNumber;MWST-Nummer; MWST-Nummer</translation>
        </message>
        <message>
            <source>CountGroups;Number of groups</source>
            <translation>CountGroups;Anzahl Gruppen</translation>
        </message>
        <message>
            <source>CountAccounts;Number of accounts</source>
            <translation>CountAccounts;Anzahl Konten</translation>
        </message>
        <message>
            <source>CountAccountsBalance;Number of accounts with a balance</source>
            <translation>CountAccountsBalance;Anzahl Konten mit Saldo</translation>
        </message>
        <message>
            <source>CountTransactions;Number of accounts with transactions</source>
            <translation>CountTransactions;Anzahl Konten mit Buchungen</translation>
        </message>
        <message>
            <source>CountAccountsOpening;Number of accounts with opening balance</source>
            <translation>CountAccountsOpening;Anzahl Konten mit Eröffnungssaldo</translation>
        </message>
        <message>
            <source>HashAccountsBalance;Hash of the balance</source>
            <translation>HashAccountsBalance;Hash des Saldos</translation>
        </message>
        <message>
            <source>HashAccountsOpening;Hash of the opening balance</source>
            <translation>HashAccountsOpening;Hash des Eröffnungssaldos</translation>
        </message>
        <message>
            <source>Transactions</source>
            <translation>Buchungen</translation>
        </message>
        <message>
            <source>DateEarliestTransaction;Earliest transaction date</source>
            <translation>DateEarliestTransaction;Datum der frühesten Buchung</translation>
        </message>
        <message>
            <source>DateLatestTransaction;Latest transaction date</source>
            <translation>DateLatestTransaction;Datum der letzten Buchung</translation>
        </message>
        <message>
            <source>Account cards (in account number order)</source>
            <translation>Kontoauszüge (nach Kontonummer sortiert)</translation>
        </message>
        <message>
            <source>Text file with column headers (text file *.txt)</source>
            <translation>Textdatei mit Spaltenüberschriften (Textdatei *.txt)</translation>
        </message>
        <message>
            <source>Double-entry accounting transactions (*.%1)</source>
            <translation>Buchungen der doppelten Buchhaltung (*.%1)</translation>
        </message>
        <message>
            <source>Cash book transactions (*.%1)</source>
            <translation>Kassenbuchbuchungen (*.%1)</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting transactions (*.%1)</source>
            <translation>Buchungen der Einnahmen-Ausgaben-Rechnung (*.%1)</translation>
        </message>
        <message>
            <source>Double-entry accounting transactions (text file *.txt)</source>
            <translation>Buchungen der doppelten Buchhaltung (Textdatei *.txt)</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting transactions (text file *.txt)</source>
            <translation>Buchungen der Einnahmen-Ausgaben-Rechnung (Textdatei *.txt)</translation>
        </message>
        <message>
            <source>Receipt/payment transactions (text file *.txt)</source>
            <translation>Einnahmen-/Ausgabenbuchungen (Textdatei *.txt)</translation>
        </message>
        <message>
            <source>Bank customer's statement (MT 940)</source>
            <translation>Kontoauszug der Bank (MT 940)</translation>
        </message>
        <message>
            <source>Bank customer's xml statement (ISO 20022)</source>
            <translation>XML-Kontoauszug der Bank (ISO 20022)</translation>
        </message>
        <message>
            <source>Transactions in file format DATEV (Germany)</source>
            <translation>Buchungen im DATEV-Dateiformat (Deutschland)</translation>
        </message>
        <message>
            <source>Accounting file (*.%1)</source>
            <translation>Buchhaltungsdatei (*.%1)</translation>
        </message>
        <message>
            <source>Accounting or exchange rate history file (*.%1)</source>
            <translation>Buchhaltungs- oder Wechselkursverlaufsdatei (*.%1)</translation>
        </message>
        <message>
            <source>Accounts in DATEV file (Germany)</source>
            <translation>Konten in DATEV-Datei (Deutschland)</translation>
        </message>
        <message>
            <source>Accounts in interchange file</source>
            <translation>Konten in Austauschdatei</translation>
        </message>
        <message>
            <source>Files in Html format</source>
            <translation>Dateien im HTML-Format</translation>
        </message>
        <message>
            <source>Files in Xml format</source>
            <translation>Dateien im XML-Format</translation>
        </message>
        <message>
            <source>Accounting in interchange files</source>
            <translation>Buchhaltung in Austauschdateien</translation>
        </message>
        <message>
            <source>Segment</source>
            <translation>Segment</translation>
        </message>
        <message>
            <source>Segment %1</source>
            <translation>Segment %1</translation>
        </message>
        <message>
            <source>In</source>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Out</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Opening amount</source>
            <translation>Eröffnungsbetrag</translation>
        </message>
    </context>
    <context>
        <name>ConvToExcel</name>
        <message>
            <source>Row</source>
            <translation>Zeile</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Unique</source>
            <translation>Eindeutig</translation>
        </message>
        <message>
            <source>Base Row</source>
            <translation>Basiszeile</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Header1</source>
            <translation>Kopfzeile1</translation>
        </message>
        <message>
            <source>Header2</source>
            <translation>Kopfzeile2</translation>
        </message>
        <message>
            <source>FieldName</source>
            <translation>Feldname</translation>
        </message>
        <message>
            <source>FieldNameXml</source>
            <translation>FeldnameXml</translation>
        </message>
        <message>
            <source>PeriodNumber</source>
            <translation>Periodennummer</translation>
        </message>
        <message>
            <source>PeriodBegin</source>
            <translation>Periodenbeginn</translation>
        </message>
        <message>
            <source>PeriodEnd</source>
            <translation>Periodenende</translation>
        </message>
        <message>
            <source>PeriodFrequency</source>
            <translation>Periodenhäufigkeit</translation>
        </message>
        <message>
            <source>Preparing data: please wait</source>
            <translation>Daten werden aufbereitet: bitte warten</translation>
        </message>
    </context>
    <context>
        <name>ConvToOds</name>
        <message>
            <source>Row</source>
            <translation>Zeile</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Unique</source>
            <translation>Eindeutig</translation>
        </message>
        <message>
            <source>Base Row</source>
            <translation>Basiszeile</translation>
        </message>
    </context>
    <context>
        <name>ConvToPdf</name>
        <message>
            <source>Cover</source>
            <translation>Deckblatt</translation>
        </message>
    </context>
    <context>
        <name>ConvToXml</name>
        <message>
            <source>Preparing data: please wait</source>
            <translation>Daten werden aufbereitet: bitte warten</translation>
        </message>
    </context>
    <context>
        <name>ConvertTabellaToHtml</name>
        <message>
            <source>Preparing data: please wait</source>
            <translation>Daten werden aufbereitet: bitte warten</translation>
        </message>
    </context>
    <context>
        <name>DefStrutDatiExport</name>
        <message>
            <source>line %1</source>
            <translation>Zeile %1</translation>
        </message>
    </context>
    <context>
        <name>DlgAbout</name>
        <message>
            <source>Copyright © the Kivano developers. All rights reserved.</source>
            <translation>Copyright © die Entwickler von Kivano. Alle Rechte vorbehalten.</translation>
        </message>
        <message>
            <source>Kivano is not covered by any patent held by its developers.</source>
            <translation>Kivano ist durch kein Patent seiner Entwickler geschützt.</translation>
        </message>
        <message>
            <source>The names of other products mentioned in this program and its documentation may be trademarks of their respective owners.</source>
            <translation>Die Namen anderer Produkte, die in diesem Programm und seiner Dokumentation erwähnt werden, können Marken ihrer jeweiligen Inhaber sein.</translation>
        </message>
        <message>
            <source>The Kivano development team</source>
            <translation>Das Entwicklungsteam von Kivano</translation>
        </message>
        <message>
            <source>the translators</source>
            <translation>die Übersetzer</translation>
        </message>
        <message>
            <source>the testers</source>
            <translation>die Tester</translation>
        </message>
        <message>
            <source>Qt Framework %1 under the terms of the GNU LGPL license version 2.1, copyright by its contributors.</source>
            <translation>Qt Framework %1 unter den Bedingungen der Lizenz GNU LGPL Version 2.1, Copyright bei seinen Mitwirkenden.</translation>
        </message>
        <message>
            <source>LibHaru %1 under the terms of the ZLIB/LIBPNG license, copyright by its contributors.</source>
            <translation>LibHaru %1 unter den Bedingungen der Lizenz ZLIB/LIBPNG, Copyright bei seinen Mitwirkenden.</translation>
        </message>
        <message>
            <source>This software uses %1</source>
            <translation>Diese Software verwendet %1</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Patents and legal notices</source>
            <translation>Patente und rechtliche Hinweise</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>Mitwirkende</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Homepage %1</source>
            <translation>Homepage %1</translation>
        </message>
        <message>
            <source>We would like to thank our employees and contributors, whose efforts make this software what it is. These people have helped by writing code and documentation, and by testing. They have created and maintained this product and our web sites.</source>
            <translation>Wir danken unseren Mitarbeitenden und allen, die mitgewirkt haben: Ihr Einsatz macht diese Software zu dem, was sie ist. Sie haben Code und Dokumentation geschrieben und die Software getestet. Sie haben dieses Produkt und unsere Websites geschaffen und gepflegt.</translation>
        </message>
    </context>
    <context>
        <name>DlgAvvisaMessaggi</name>
        <message>
            <source>Message</source>
            <translation>Meldung</translation>
        </message>
        <message>
            <source>&amp;Don't warn</source>
            <translation>&amp;Nicht warnen</translation>
        </message>
    </context>
    <context>
        <name>DlgBloccaRegistrazioni</name>
        <message>
            <source>Lock transactions</source>
            <translation>Buchungen sperren</translation>
        </message>
        <message>
            <source>&amp;Date of new lock (inclusive)</source>
            <translation>&amp;Datum der neuen Sperre (inklusive)</translation>
        </message>
        <message>
            <source>&amp;Password (optional)</source>
            <translation>&amp;Passwort (optional)</translation>
        </message>
        <message>
            <source>Password &amp;confirmation</source>
            <translation>Passwort &amp;bestätigen</translation>
        </message>
        <message>
            <source>ErrorMsg</source>
            <translation>Fehlermeldung</translation>
        </message>
        <message>
            <source>Last lock</source>
            <translation>Letzte Sperre</translation>
        </message>
        <message>
            <source>Lock valid</source>
            <translation>Sperre gültig</translation>
        </message>
        <message>
            <source>Date of  lock</source>
            <translation>Datum der  Sperre</translation>
        </message>
        <message>
            <source>Lock number</source>
            <translation>Sperrnummer</translation>
        </message>
        <message>
            <source>Progressive Hash</source>
            <translation>Fortlaufender Hash</translation>
        </message>
    </context>
    <context>
        <name>DlgContBaseImpostazioniBase</name>
        <message>
            <source>File and accounting properties</source>
            <translation>Datei- und Buchhaltungseigenschaften</translation>
        </message>
    </context>
    <context>
        <name>DlgContCassaProspetto</name>
        <message>
            <source>Accounting report</source>
            <translation>Buchhaltungsbericht</translation>
        </message>
    </context>
    <context>
        <name>DlgContaCopia</name>
        <message>
            <source>Accounting copy options</source>
            <translation>Optionen Buchhaltungskopie</translation>
        </message>
        <message>
            <source>Keep &amp;Opening balances</source>
            <translation>&amp;Eröffnungssalden behalten</translation>
        </message>
        <message>
            <source>Keep &amp;Transactions</source>
            <translation>&amp;Buchungen behalten</translation>
        </message>
        <message>
            <source>Keep &amp;Recurring transactions</source>
            <translation>&amp;Wiederkehrende Buchungen behalten</translation>
        </message>
    </context>
    <context>
        <name>DlgConvertToPdfBase</name>
        <message>
            <source>Print rows to Pdf</source>
            <translation>Zeilen als PDF drucken</translation>
        </message>
    </context>
    <context>
        <name>DlgCopiaEmail</name>
        <message>
            <source>Copy email list</source>
            <translation>E-Mail-Liste kopieren</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>&amp;All emails</source>
            <translation>&amp;Alle E-Mails</translation>
        </message>
        <message>
            <source>&amp;Selected emails</source>
            <translation>Ausgewählte &amp;E-Mails</translation>
        </message>
        <message>
            <source>&amp;Delimiter</source>
            <translation>&amp;Trennzeichen</translation>
        </message>
        <message>
            <source>Semicolon</source>
            <translation>Strichpunkt</translation>
        </message>
        <message>
            <source>Comma</source>
            <translation>Komma</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>Leerzeichen</translation>
        </message>
        <message>
            <source>Carriage return</source>
            <translation>Zeilenumbruch</translation>
        </message>
    </context>
    <context>
        <name>DlgDatiTabExport</name>
        <message>
            <source>Export rows to txt</source>
            <translation>Zeilen als Text exportieren</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>&amp;Dateiname</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Dur&amp;chsuchen...</translation>
        </message>
        <message>
            <source>Fo&amp;rmat</source>
            <translation>Fo&amp;rmat</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>Datei sofort &amp;anzeigen</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>&amp;Selected rows only</source>
            <translation>&amp;Nur ausgewählte Zeilen</translation>
        </message>
        <message>
            <source>&amp;Visible columns only</source>
            <translation>Nur &amp;sichtbare Spalten</translation>
        </message>
        <message>
            <source>Co&amp;lumn header</source>
            <translation>Spalten&amp;überschrift</translation>
        </message>
        <message>
            <source>&amp;Unicode (Utf-8)</source>
            <translation>&amp;Unicode (Utf-8)</translation>
        </message>
    </context>
    <context>
        <name>DlgDatiTabImport</name>
        <message>
            <source>Import rows</source>
            <translation>Zeilen importieren</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>&amp;Dateiname</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Dur&amp;chsuchen...</translation>
        </message>
        <message>
            <source>Fo&amp;rmat</source>
            <translation>Fo&amp;rmat</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>&amp;Import data from clipboard</source>
            <translation>Daten aus der Zwischenablage &amp;importieren</translation>
        </message>
        <message>
            <source>&amp;Autocomplete values</source>
            <translation>Werte &amp;automatisch vervollständigen</translation>
        </message>
        <message>
            <source>Co&amp;lumn headers</source>
            <translation>Spalten&amp;überschriften</translation>
        </message>
        <message>
            <source>&amp;Unicode (Utf-8)</source>
            <translation>&amp;Unicode (Utf-8)</translation>
        </message>
    </context>
    <context>
        <name>DlgDefTabStampa</name>
        <message>
            <source>&amp;Header left</source>
            <translation>&amp;Kopfzeile links</translation>
        </message>
        <message>
            <source>H&amp;eader right</source>
            <translation>K&amp;opfzeile rechts</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Ränder</translation>
        </message>
        <message>
            <source>&amp;Left</source>
            <translation>&amp;Links</translation>
        </message>
        <message>
            <source>&amp;Right</source>
            <translation>&amp;Rechts</translation>
        </message>
        <message>
            <source>&amp;Top</source>
            <translation>&amp;Oben</translation>
        </message>
        <message>
            <source>&amp;Bottom</source>
            <translation>&amp;Unten</translation>
        </message>
        <message>
            <source>&amp;Shrink page to printable area</source>
            <translation>Seite auf den &amp;druckbaren Bereich verkleinern</translation>
        </message>
        <message>
            <source>Include in printout</source>
            <translation>Im Ausdruck einschliessen</translation>
        </message>
        <message>
            <source>&amp;File headers</source>
            <translation>&amp;Dateikopfzeilen</translation>
        </message>
        <message>
            <source>Page &amp;numbers</source>
            <translation>Seiten&amp;nummern</translation>
        </message>
        <message>
            <source>&amp;Page headers</source>
            <translation>&amp;Seitenkopfzeilen</translation>
        </message>
        <message>
            <source>Print ti&amp;me</source>
            <translation>Druck&amp;zeit</translation>
        </message>
        <message>
            <source>T&amp;able name</source>
            <translation>T&amp;abellenname</translation>
        </message>
        <message>
            <source>Print &amp;date</source>
            <translation>Druck&amp;datum</translation>
        </message>
        <message>
            <source>&amp;Column headers</source>
            <translation>&amp;Spaltenüberschriften</translation>
        </message>
        <message>
            <source>Ro&amp;w numbers</source>
            <translation>Zeilen&amp;nummern</translation>
        </message>
        <message>
            <source>Large f&amp;ont</source>
            <translation>Grosse &amp;Schrift</translation>
        </message>
        <message>
            <source>&amp;Grid</source>
            <translation>&amp;Gitter</translation>
        </message>
        <message>
            <source>Page brea&amp;k</source>
            <translation>Seiten&amp;umbruch</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Font si&amp;ze</source>
            <translation>Schrift&amp;grösse</translation>
        </message>
        <message>
            <source>&amp;Shrink to page width</source>
            <translation>Auf Seiten&amp;breite verkleinern</translation>
        </message>
        <message>
            <source>As on scr&amp;een</source>
            <translation>Wie am Bildschir&amp;m</translation>
        </message>
        <message>
            <source>&amp;Print black and white</source>
            <translation>&amp;Schwarzweiss drucken</translation>
        </message>
        <message>
            <source>Print lan&amp;dscape</source>
            <translation>&amp;Querformat drucken</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Seite einrichten</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiaBaseImpostazioniBase</name>
        <message>
            <source>File and accounting properties</source>
            <translation>Datei- und Buchhaltungseigenschaften</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiaRiportaSaldi</name>
        <message>
            <source>Carry forward new balances</source>
            <translation>Neue Salden vortragen</translation>
        </message>
        <message>
            <source>Carry forward account opening balances</source>
            <translation>Eröffnungssalden der Konten vortragen</translation>
        </message>
        <message>
            <source>&amp;Balance Sheet</source>
            <translation>&amp;Bilanz</translation>
        </message>
        <message>
            <source>Profit &amp;and Loss Statement</source>
            <translation>&amp;Erfolgsrechnung</translation>
        </message>
        <message>
            <source>O&amp;ff balance sheet</source>
            <translation>&amp;Ausserbilanz</translation>
        </message>
        <message>
            <source>Cost centers CC&amp;1</source>
            <translation>Kostenstellen KS&amp;1</translation>
        </message>
        <message>
            <source>Cost centers CC&amp;2</source>
            <translation>Kostenstellen KS&amp;2</translation>
        </message>
        <message>
            <source>Cost centers CC&amp;3</source>
            <translation>Kostenstellen KS&amp;3</translation>
        </message>
        <message>
            <source>Allocation profit/loss</source>
            <translation>Verteilung Gewinn/Verlust</translation>
        </message>
        <message>
            <source>Total to allocate</source>
            <translation>Zu verteilendes Total</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Konten</translation>
        </message>
        <message>
            <source>Amounts</source>
            <translation>Beträge</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiaRiprendiCassa</name>
        <message>
            <source>Import cash/bank transactions</source>
            <translation>Kassen-/Bankbuchungen übernehmen</translation>
        </message>
        <message>
            <source>In accounting</source>
            <translation>In die Buchhaltung</translation>
        </message>
        <message>
            <source>Destination accoun&amp;t</source>
            <translation>Ziel&amp;konto</translation>
        </message>
        <message>
            <source>Initial document &amp;number</source>
            <translation>Erste Beleg&amp;nummer</translation>
        </message>
        <message>
            <source>Select transactions</source>
            <translation>Buchungen auswählen</translation>
        </message>
        <message>
            <source>&amp;Start date (inclusive)</source>
            <translation>&amp;Anfangsdatum (inklusive)</translation>
        </message>
        <message>
            <source>&amp;End date (inclusive)</source>
            <translation>&amp;Enddatum (inklusive)</translation>
        </message>
        <message>
            <source>Group transactions</source>
            <translation>Buchungen gruppieren</translation>
        </message>
        <message>
            <source>&amp;No period grouping</source>
            <translation>&amp;Keine Gruppierung nach Periode</translation>
        </message>
        <message>
            <source>&amp;Monthly</source>
            <translation>&amp;Monatlich</translation>
        </message>
        <message>
            <source>By Semes&amp;ter</source>
            <translation>Nach Semes&amp;ter</translation>
        </message>
        <message>
            <source>&amp;Quarterly</source>
            <translation>&amp;Quartalsweise</translation>
        </message>
        <message>
            <source>&amp;Yearly</source>
            <translation>&amp;Jährlich</translation>
        </message>
        <message>
            <source>O&amp;ne transaction per account</source>
            <translation>Eine Buchung &amp;pro Konto</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseProspetto</name>
        <message>
            <source>Accounting report</source>
            <translation>Buchhaltungsbericht</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseStampaColonne</name>
        <message>
            <source>Print Columns</source>
            <translation>Druckspalten</translation>
        </message>
        <message>
            <source>Accounts Table Columns</source>
            <translation>Spalten der Kontentabelle</translation>
        </message>
        <message>
            <source>Categories Table Columns</source>
            <translation>Spalten der Kategorientabelle</translation>
        </message>
        <message>
            <source>Accounting Amounts [A]</source>
            <translation>Buchhaltungsbeträge [A]</translation>
        </message>
        <message>
            <source>Budget Amounts [B]</source>
            <translation>Budgetbeträge [B]</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseStampaColonneLista</name>
        <message>
            <source>Columns</source>
            <translation>Spalten</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>&amp;Eigenschaften...</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Hinzufügen...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Entfernen</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Nach &amp;oben</translation>
        </message>
        <message>
            <source>Move &amp;Down</source>
            <translation>Nach &amp;unten</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>Spalte</translation>
        </message>
        <message>
            <source>Headers</source>
            <translation>Überschriften</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Farben</translation>
        </message>
        <message>
            <source>[A] </source>
            <translation>[A] </translation>
        </message>
        <message>
            <source>[B] </source>
            <translation>[B] </translation>
        </message>
        <message>
            <source>&lt;total&gt;</source>
            <translation>&lt;Total&gt;</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseStampaColonneProp</name>
        <message>
            <source>Column Properties:</source>
            <translation>Spalteneigenschaften:</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseStampa_2JC</name>
        <message>
            <source>Page</source>
            <translation>Seite</translation>
        </message>
        <message>
            <source>Header And Footer</source>
            <translation>Kopf- und Fusszeile</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Ränder</translation>
        </message>
        <message>
            <source>Chart of accounts</source>
            <translation>Kontenplan</translation>
        </message>
        <message>
            <source>Sections</source>
            <translation>Abschnitte</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Zeilen</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Spalten</translation>
        </message>
        <message>
            <source>Subdivision</source>
            <translation>Unterteilung</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Periode</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Number Formats</source>
            <translation>Zahlenformate</translation>
        </message>
        <message>
            <source>Texts</source>
            <translation>Texte</translation>
        </message>
    </context>
    <context>
        <name>DlgFilesList</name>
        <message>
            <source>Favorites</source>
            <translation>Favoriten</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Hinzufügen...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Entfernen</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Nach &amp;oben</translation>
        </message>
        <message>
            <source>Move &amp;Down</source>
            <translation>Nach &amp;unten</translation>
        </message>
        <message>
            <source>&amp;Open folder...</source>
            <translation>Ordner &amp;öffnen...</translation>
        </message>
        <message>
            <source>Can't have more than %1 files in the list</source>
            <translation>Die Liste kann nicht mehr als %1 Dateien enthalten</translation>
        </message>
    </context>
    <context>
        <name>DlgFindAndReplace</name>
        <message>
            <source>Find and replace</source>
            <translation>Suchen und ersetzen</translation>
        </message>
        <message>
            <source>Search &amp;text</source>
            <translation>Such&amp;text</translation>
        </message>
        <message>
            <source>Replace wit&amp;h</source>
            <translation>Ersetzen dur&amp;ch</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Whole &amp;words only</source>
            <translation>Nur ganze &amp;Wörter</translation>
        </message>
        <message>
            <source>&amp;Match case</source>
            <translation>&amp;Gross-/Kleinschreibung beachten</translation>
        </message>
        <message>
            <source>Selected area onl&amp;y</source>
            <translation>Nur ausgewählter &amp;Bereich</translation>
        </message>
        <message>
            <source>Replace &amp;all</source>
            <translation>&amp;Alle ersetzen</translation>
        </message>
        <message>
            <source>&amp;Replace</source>
            <translation>&amp;Ersetzen</translation>
        </message>
        <message>
            <source>&amp;Find next</source>
            <translation>&amp;Weitersuchen</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>&amp;Suchen</translation>
        </message>
    </context>
    <context>
        <name>DlgGestisciFiltri</name>
        <message>
            <source>Manage filters</source>
            <translation>Filter verwalten</translation>
        </message>
        <message>
            <source>&amp;Enable</source>
            <translation>&amp;Aktivieren</translation>
        </message>
        <message>
            <source>Di&amp;sable</source>
            <translation>&amp;Deaktivieren</translation>
        </message>
        <message>
            <source>&amp;Modify...</source>
            <translation>&amp;Ändern...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>&amp;Importieren...</translation>
        </message>
        <message>
            <source>&amp;Update filters</source>
            <translation>Filter a&amp;ktualisieren</translation>
        </message>
        <message>
            <source>Id: %1</source>
            <translation>Id: %1</translation>
        </message>
        <message>
            <source>Path: %1</source>
            <translation>Pfad: %1</translation>
        </message>
        <message>
            <source>Cannot delete the filter.</source>
            <translation>Der Filter kann nicht gelöscht werden.</translation>
        </message>
        <message>
            <source>Only user's filters can be deleted.</source>
            <translation>Nur Filter des Benutzers können gelöscht werden.</translation>
        </message>
        <message>
            <source>Filter to import</source>
            <translation>Zu importierender Filter</translation>
        </message>
        <message>
            <source>Cannot import the filter.</source>
            <translation>Der Filter kann nicht importiert werden.</translation>
        </message>
        <message>
            <source>Only script files (.js) with an id can be imported.</source>
            <translation>Nur Skriptdateien (.js) mit einer Id können importiert werden.</translation>
        </message>
        <message>
            <source>The filter can't be used to '%1'.</source>
            <translation>Der Filter kann nicht für '%1' verwendet werden.</translation>
        </message>
        <message>
            <source>Import failed.</source>
            <translation>Import fehlgeschlagen.</translation>
        </message>
        <message>
            <source>Unable to save filters to '%1', check the access rights to the folder.</source>
            <translation>Die Filter können nicht in '%1' gespeichert werden; prüfen Sie die Zugriffsrechte des Ordners.</translation>
        </message>
        <message>
            <source>Update failed.</source>
            <translation>Aktualisierung fehlgeschlagen.</translation>
        </message>
        <message>
            <source>Unable to connect to the update server, check the internet connection and retry later.</source>
            <translation>Keine Verbindung zum Aktualisierungsserver; prüfen Sie die Internetverbindung und versuchen Sie es später erneut.</translation>
        </message>
        <message>
            <source>The upgrade was successful.</source>
            <translation>Die Aktualisierung war erfolgreich.</translation>
        </message>
        <message>
            <source>A&amp;bort update</source>
            <translation>Aktualisierung a&amp;bbrechen</translation>
        </message>
    </context>
    <context>
        <name>DlgGestisciFiltriCartella</name>
        <message>
            <source>Manage JavaScripts</source>
            <translation>JavaScripts verwalten</translation>
        </message>
        <message>
            <source>Execute</source>
            <translation>Ausführen</translation>
        </message>
        <message>
            <source>Debug</source>
            <translation>Debuggen</translation>
        </message>
        <message>
            <source>Modify...</source>
            <translation>Ändern...</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Hinzufügen...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Entfernen</translation>
        </message>
        <message>
            <source>Id: %1</source>
            <translation>Id: %1</translation>
        </message>
        <message>
            <source>Path: %1</source>
            <translation>Pfad: %1</translation>
        </message>
        <message>
            <source>Filter to add</source>
            <translation>Hinzuzufügender Filter</translation>
        </message>
    </context>
    <context>
        <name>DlgGiornalePerPeriodo</name>
        <message>
            <source>Journal by period</source>
            <translation>Journal nach Periode</translation>
        </message>
    </context>
    <context>
        <name>DlgHelpPageViewer</name>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
    </context>
    <context>
        <name>DlgHelpViewer</name>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Vorwärts</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Inhalt</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Help - %1</source>
            <translation>Hilfe - %1</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaCambi</name>
        <message>
            <source>Import Exchange rates</source>
            <translation>Wechselkurse importieren</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>Select &amp;date</source>
            <translation>&amp;Datum auswählen</translation>
        </message>
        <message>
            <source>&amp;Substitute exchange rates</source>
            <translation>Wechselkurse &amp;ersetzen</translation>
        </message>
        <message>
            <source>&amp;Add rows</source>
            <translation>Zeilen &amp;hinzufügen</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaCodIva</name>
        <message>
            <source>Import VAT codes</source>
            <translation>MWST-Codes importieren</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>&amp;Add new codes and new groups</source>
            <translation>Neue Codes und neue Gruppen &amp;hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Replace all rows</source>
            <translation>Alle Zeilen &amp;ersetzen</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaConti</name>
        <message>
            <source>Import accounts</source>
            <translation>Konten importieren</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Optionen</translation>
        </message>
        <message>
            <source>I&amp;nclude Cost centers</source>
            <translation>Kostenstellen ei&amp;nschliessen</translation>
        </message>
        <message>
            <source>A&amp;dd new accounts</source>
            <translation>Neue Konten hin&amp;zufügen</translation>
        </message>
        <message>
            <source>&amp;Replace text description</source>
            <translation>Beschreibungstext &amp;ersetzen</translation>
        </message>
        <message>
            <source>R&amp;eplace opening balance</source>
            <translation>Eröffnungssaldo e&amp;rsetzen</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaFile</name>
        <message>
            <source>Import to accounting</source>
            <translation>In die Buchhaltung importieren</translation>
        </message>
        <message>
            <source>&amp;Import transactions</source>
            <translation>&amp;Buchungen importieren</translation>
        </message>
        <message>
            <source>Import &amp;accounts</source>
            <translation>&amp;Konten importieren</translation>
        </message>
        <message>
            <source>Import catego&amp;ries</source>
            <translation>Kate&amp;gorien importieren</translation>
        </message>
        <message>
            <source>Import VAT Co&amp;des</source>
            <translation>&amp;MWST-Codes importieren</translation>
        </message>
        <message>
            <source>I&amp;mport exchange rates</source>
            <translation>&amp;Wechselkurse importieren</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>&amp;Dateiname</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>D&amp;urchsuchen</translation>
        </message>
        <message>
            <source>Im&amp;port data from clipboard</source>
            <translation>Daten aus der Zwischenablage im&amp;portieren</translation>
        </message>
        <message>
            <source>&amp;Unicode (Utf-8)</source>
            <translation>&amp;Unicode (Utf-8)</translation>
        </message>
        <message>
            <source>&amp;Manage filters...</source>
            <translation>&amp;Filter verwalten...</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaMov</name>
        <message>
            <source>Import to accounting</source>
            <translation>In die Buchhaltung importieren</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Dateiname</translation>
        </message>
        <message>
            <source>Number of rows</source>
            <translation>Anzahl Zeilen</translation>
        </message>
        <message>
            <source>#Num</source>
            <translation>#Anz</translation>
        </message>
        <message>
            <source>Select transactions</source>
            <translation>Buchungen auswählen</translation>
        </message>
        <message>
            <source>&amp;Start date (inclusive)</source>
            <translation>&amp;Anfangsdatum (inklusive)</translation>
        </message>
        <message>
            <source>&amp;End date (inclusive)</source>
            <translation>&amp;Enddatum (inklusive)</translation>
        </message>
        <message>
            <source>&amp;Autocomplete values</source>
            <translation>Werte &amp;automatisch vervollständigen</translation>
        </message>
        <message>
            <source>A&amp;utocomplete contra account</source>
            <translation>Gegenkonto a&amp;utomatisch vervollständigen</translation>
        </message>
        <message>
            <source>&amp;Don’t import transactions with already existing date and amount</source>
            <translation>Buchungen mit bereits vorhandenem Datum und Betrag &amp;nicht importieren</translation>
        </message>
        <message>
            <source>Complete the transactions with</source>
            <translation>Buchungen ergänzen mit</translation>
        </message>
        <message>
            <source>Initial document &amp;number</source>
            <translation>Erste Beleg&amp;nummer</translation>
        </message>
        <message>
            <source>Destination accoun&amp;t</source>
            <translation>Ziel&amp;konto</translation>
        </message>
        <message>
            <source>&amp;Group transactions by invoice number</source>
            <translation>Buchungen nach Rechnungsnummer &amp;gruppieren</translation>
        </message>
        <message>
            <source>Dest&amp;ination account for balance differences</source>
            <translation>Zielkonto für &amp;Saldodifferenzen</translation>
        </message>
    </context>
    <context>
        <name>DlgImpostazioniBase</name>
        <message>
            <source>Program options</source>
            <translation>Programmoptionen</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Oberfläche</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Programm</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Font type</source>
            <translation>Schriftart</translation>
        </message>
        <message>
            <source>% Zoom</source>
            <translation>% Zoom</translation>
        </message>
        <message>
            <source>Negative numbers</source>
            <translation>Negative Zahlen</translation>
        </message>
        <message>
            <source>Show negative numbers in red</source>
            <translation>Negative Zahlen rot anzeigen</translation>
        </message>
        <message>
            <source>Startup</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Nach Aktualisierungen suchen</translation>
        </message>
        <message>
            <source>Display start page</source>
            <translation>Startseite anzeigen</translation>
        </message>
        <message>
            <source>&amp;Show recently used files</source>
            <translation>&amp;Zuletzt verwendete Dateien anzeigen</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>Verhalten</translation>
        </message>
        <message>
            <source>Edit table with single click</source>
            <translation>Tabelle mit einfachem Klick bearbeiten</translation>
        </message>
        <message>
            <source>Autocomplete text</source>
            <translation>Text automatisch vervollständigen</translation>
        </message>
        <message>
            <source>Add up during selection</source>
            <translation>Bei Auswahl summieren</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Eingabe</translation>
        </message>
        <message>
            <source>Maximum number of undo operations</source>
            <translation>Höchstzahl der Rückgängig-Schritte</translation>
        </message>
        <message>
            <source>Smart fill rows limit</source>
            <translation>Zeilenlimit für Smart Fill</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Erweitert</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Sicherung</translation>
        </message>
        <message>
            <source>Autosave (in minutes)</source>
            <translation>Automatisch speichern (in Minuten)</translation>
        </message>
        <message>
            <source>Create backup copy (.bak)</source>
            <translation>Sicherungskopie erstellen (.bak)</translation>
        </message>
        <message>
            <source>Files extension</source>
            <translation>Dateierweiterungen</translation>
        </message>
        <message>
            <source>Extensions of files considered secure</source>
            <translation>Als sicher geltende Dateierweiterungen</translation>
        </message>
        <message>
            <source>Web site</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>Address of the web site for news, updates and help (empty: the help pages installed with the program)</source>
            <translation>Adresse der Website für Neuigkeiten, Updates und Hilfe (leer: die mit dem Programm installierten Hilfeseiten)</translation>
        </message>
        <message>
            <source>Support e-mail</source>
            <translation>Support-E-Mail</translation>
        </message>
        <message>
            <source>Address the feedback of the Help menu is sent to (empty: none)</source>
            <translation>Adresse, an die das Feedback aus dem Hilfe-Menü geht (leer: keine)</translation>
        </message>
        <message>
            <source>Default language</source>
            <translation>Standardsprache</translation>
        </message>
    </context>
    <context>
        <name>DlgInputBoxLista</name>
        <message>
            <source>Select value</source>
            <translation>Wert auswählen</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Meldung</translation>
        </message>
    </context>
    <context>
        <name>DlgIvaCh</name>
        <message>
            <source>Swiss VAT tax report - effective method</source>
            <translation>Schweizer MWST-Abrechnung - effektive Methode</translation>
        </message>
    </context>
    <context>
        <name>DlgIvaChASaldo</name>
        <message>
            <source>Swiss VAT tax report - flat tax rate method</source>
            <translation>Schweizer MWST-Abrechnung - Saldosteuersatzmethode</translation>
        </message>
    </context>
    <context>
        <name>DlgKivCartellaCreaNuova</name>
        <message>
            <source>Create new file</source>
            <translation>Neue Datei erstellen</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Gruppe</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Examples/Templates</source>
            <translation>Beispiele/Vorlagen</translation>
        </message>
    </context>
    <context>
        <name>DlgKivCartellaImpostazioniBase</name>
        <message>
            <source>File and accounting properties</source>
            <translation>Datei- und Buchhaltungseigenschaften</translation>
        </message>
    </context>
    <context>
        <name>DlgKivCartellaImpostazioniNuova</name>
        <message>
            <source>Outline to create new file</source>
            <translation>Vorgaben für die neue Datei</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Sprache</translation>
        </message>
        <message>
            <source>&amp;Decimal points for amounts</source>
            <translation>&amp;Dezimalstellen der Beträge</translation>
        </message>
        <message>
            <source>Decimal points for amounts in &amp;foreign currency</source>
            <translation>Dezimalstellen der Beträge in &amp;Fremdwährung</translation>
        </message>
        <message>
            <source>&amp;Rounding Type</source>
            <translation>&amp;Rundungsart</translation>
        </message>
        <message>
            <source>&amp;Addresses columns in the accounts table</source>
            <translation>&amp;Adressspalten in der Kontentabelle</translation>
        </message>
    </context>
    <context>
        <name>DlgListaCampi</name>
        <message>
            <source>Columns setup</source>
            <translation>Spalten einrichten</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Zentriert</translation>
        </message>
        <message>
            <source>&amp;Header</source>
            <translation>&amp;Überschrift</translation>
        </message>
        <message>
            <source>Header&amp;2</source>
            <translation>Überschrift&amp;2</translation>
        </message>
        <message>
            <source>Des&amp;cription</source>
            <translation>&amp;Beschreibung</translation>
        </message>
        <message>
            <source>Fo&amp;rmat</source>
            <translation>Fo&amp;rmat</translation>
        </message>
        <message>
            <source>&amp;Width</source>
            <translation>Br&amp;eite</translation>
        </message>
        <message>
            <source>Column &amp;style</source>
            <translation>Spalten&amp;stil</translation>
        </message>
        <message>
            <source>Ali&amp;gnment</source>
            <translation>&amp;Ausrichtung</translation>
        </message>
        <message>
            <source>Wrap &amp;text</source>
            <translation>&amp;Text umbrechen</translation>
        </message>
        <message>
            <source>&amp;Protected</source>
            <translation>&amp;Geschützt</translation>
        </message>
        <message>
            <source>&amp;Exclude from printing</source>
            <translation>&amp;Vom Druck ausschliessen</translation>
        </message>
        <message>
            <source>&amp;Visible</source>
            <translation>S&amp;ichtbar</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Anzeige</translation>
        </message>
        <message>
            <source>&amp;Name</source>
            <translation>&amp;Name</translation>
        </message>
        <message>
            <source>Name &amp;Xml</source>
            <translation>Name &amp;Xml</translation>
        </message>
        <message>
            <source>Data t&amp;ype</source>
            <translation>&amp;Datentyp</translation>
        </message>
        <message>
            <source>&amp;Max length</source>
            <translation>&amp;Max. Länge</translation>
        </message>
        <message>
            <source>Min &amp;length</source>
            <translation>Min. L&amp;änge</translation>
        </message>
        <message>
            <source>Max &amp;value</source>
            <translation>Max. &amp;Wert</translation>
        </message>
        <message>
            <source>M&amp;in value</source>
            <translation>M&amp;in. Wert</translation>
        </message>
        <message>
            <source>D&amp;ecimal points</source>
            <translation>D&amp;ezimalstellen</translation>
        </message>
        <message>
            <source>Column number</source>
            <translation>Spaltennummer</translation>
        </message>
        <message>
            <source>All &amp;caps</source>
            <translation>&amp;Alles in Grossbuchstaben</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Nach &amp;oben</translation>
        </message>
        <message>
            <source>Move D&amp;own</source>
            <translation>Nach &amp;unten</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>Name is empty or already exists</source>
            <translation>Name ist leer oder existiert bereits</translation>
        </message>
        <message>
            <source>Name Xml is empty or already exists</source>
            <translation>Name Xml ist leer oder existiert bereits</translation>
        </message>
        <message>
            <source>NewColumn</source>
            <translation>NeueSpalte</translation>
        </message>
        <message>
            <source>System column: cannot delete</source>
            <translation>Systemspalte: kann nicht gelöscht werden</translation>
        </message>
    </context>
    <context>
        <name>DlgListaViste</name>
        <message>
            <source>Table name</source>
            <translation>Tabellenname</translation>
        </message>
        <message>
            <source>Xml table name</source>
            <translation>Xml-Tabellenname</translation>
        </message>
        <message>
            <source>Table &amp;header</source>
            <translation>Tabellen&amp;kopf</translation>
        </message>
        <message>
            <source>&amp;Name</source>
            <translation>&amp;Name</translation>
        </message>
        <message>
            <source>&amp;Xml name</source>
            <translation>&amp;Xml-Name</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Nummer</translation>
        </message>
        <message>
            <source>&amp;Visible</source>
            <translation>S&amp;ichtbar</translation>
        </message>
        <message>
            <source>S&amp;ystem</source>
            <translation>S&amp;ystem</translation>
        </message>
        <message>
            <source>&amp;Columns setup...</source>
            <translation>S&amp;palten einrichten...</translation>
        </message>
        <message>
            <source>&amp;Page setup...</source>
            <translation>Seite &amp;einrichten...</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>&amp;Select view</source>
            <translation>Ansicht &amp;auswählen</translation>
        </message>
        <message>
            <source>Views setup</source>
            <translation>Ansichten einrichten</translation>
        </message>
        <message>
            <source>Name is empty or already exists</source>
            <translation>Name ist leer oder existiert bereits</translation>
        </message>
        <message>
            <source>Name Xml is empty or already exists</source>
            <translation>Name Xml ist leer oder existiert bereits</translation>
        </message>
        <message>
            <source>System view: cannot delete</source>
            <translation>Systemansicht: kann nicht gelöscht werden</translation>
        </message>
    </context>
    <context>
        <name>DlgNumerazionePagina</name>
        <message>
            <source>Page numbering</source>
            <translation>Seitennummerierung</translation>
        </message>
        <message>
            <source>&amp;Start with</source>
            <translation>&amp;Beginnen mit</translation>
        </message>
        <message>
            <source>&amp;Add prefix</source>
            <translation>Präfix &amp;hinzufügen</translation>
        </message>
    </context>
    <context>
        <name>DlgNuovaVista</name>
        <message>
            <source>&amp;View name</source>
            <translation>Name der &amp;Ansicht</translation>
        </message>
        <message>
            <source>View name &amp;Xml</source>
            <translation>Name der Ansicht &amp;Xml</translation>
        </message>
        <message>
            <source>New view</source>
            <translation>Neue Ansicht</translation>
        </message>
        <message>
            <source>Name is empty or already exists</source>
            <translation>Name ist leer oder existiert bereits</translation>
        </message>
        <message>
            <source>Name Xml is empty or already exists</source>
            <translation>Name Xml ist leer oder existiert bereits</translation>
        </message>
    </context>
    <context>
        <name>DlgNuovoCampo</name>
        <message>
            <source>&amp;Name</source>
            <translation>&amp;Name</translation>
        </message>
        <message>
            <source>Name &amp;Xml</source>
            <translation>Name &amp;Xml</translation>
        </message>
        <message>
            <source>&amp;Data type</source>
            <translation>&amp;Datentyp</translation>
        </message>
        <message>
            <source>New column [%1]</source>
            <translation>Neue Spalte [%1]</translation>
        </message>
        <message>
            <source>Name is empty or already exists</source>
            <translation>Name ist leer oder existiert bereits</translation>
        </message>
        <message>
            <source>Name Xml is empty or already exists</source>
            <translation>Name Xml ist leer oder existiert bereits</translation>
        </message>
    </context>
    <context>
        <name>DlgOrdinaRighe</name>
        <message>
            <source>Sort rows</source>
            <translation>Zeilen sortieren</translation>
        </message>
        <message>
            <source>First key</source>
            <translation>Erster Schlüssel</translation>
        </message>
        <message>
            <source>Ascending</source>
            <translation>Aufsteigend</translation>
        </message>
        <message>
            <source>Descending</source>
            <translation>Absteigend</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Nummer</translation>
        </message>
        <message>
            <source>Second key</source>
            <translation>Zweiter Schlüssel</translation>
        </message>
        <message>
            <source>Third key</source>
            <translation>Dritter Schlüssel</translation>
        </message>
        <message>
            <source>Sort selected rows only</source>
            <translation>Nur ausgewählte Zeilen sortieren</translation>
        </message>
    </context>
    <context>
        <name>DlgPreferiti</name>
        <message>
            <source>Compositions %1</source>
            <translation>Kompositionen %1</translation>
        </message>
    </context>
    <context>
        <name>DlgPrintPreview2</name>
        <message>
            <source>Next page</source>
            <translation>Nächste Seite</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Vorherige Seite</translation>
        </message>
        <message>
            <source>First page</source>
            <translation>Erste Seite</translation>
        </message>
        <message>
            <source>Last page</source>
            <translation>Letzte Seite</translation>
        </message>
        <message>
            <source>Fit width</source>
            <translation>An Breite anpassen</translation>
        </message>
        <message>
            <source>Fit page</source>
            <translation>An Seite anpassen</translation>
        </message>
        <message>
            <source>Zoom +</source>
            <translation>Zoom +</translation>
        </message>
        <message>
            <source>Zoom -</source>
            <translation>Zoom -</translation>
        </message>
        <message>
            <source>Show single page</source>
            <translation>Einzelne Seite anzeigen</translation>
        </message>
        <message>
            <source>Show facing pages</source>
            <translation>Gegenüberliegende Seiten anzeigen</translation>
        </message>
        <message>
            <source>Show overview of all pages</source>
            <translation>Übersicht aller Seiten anzeigen</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Create P&amp;df...</source>
            <translation>&amp;PDF erstellen...</translation>
        </message>
        <message>
            <source>&amp;Html</source>
            <translation>&amp;Html</translation>
        </message>
        <message>
            <source>&amp;Excel</source>
            <translation>&amp;Excel</translation>
        </message>
        <message>
            <source>Copy to &amp;Clipboard</source>
            <translation>In die &amp;Zwischenablage kopieren</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Page numbering...</source>
            <translation>Seitennummerierung...</translation>
        </message>
        <message>
            <source>Settings...</source>
            <translation>Einstellungen...</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schliessen</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navigation</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Layouting page %1</source>
            <translation>Seite %1 wird umbrochen</translation>
        </message>
        <message>
            <source>'%1' canceled.</source>
            <comment>'Operation' canceled.</comment>
            <translation>'%1' abgebrochen.</translation>
        </message>
        <message>
            <source>'%1' done.</source>
            <comment>'Operation' done.</comment>
            <translation>'%1' erledigt.</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <translation>Druckvorschau</translation>
        </message>
    </context>
    <context>
        <name>DlgReportSemplice</name>
        <message>
            <source>Enhanced statement</source>
            <translation>Erweiterter Bericht</translation>
        </message>
    </context>
    <context>
        <name>DlgReportSempliceGruppi</name>
        <message>
            <source>Page</source>
            <translation>Seite</translation>
        </message>
        <message>
            <source>Header And Footer</source>
            <translation>Kopf- und Fusszeile</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Ränder</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Konten</translation>
        </message>
        <message>
            <source>Sections</source>
            <translation>Abschnitte</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Zeilen</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Spalten</translation>
        </message>
        <message>
            <source>Categories</source>
            <translation>Kategorien</translation>
        </message>
        <message>
            <source>Subdivision</source>
            <translation>Unterteilung</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Periode</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Number Formats</source>
            <translation>Zahlenformate</translation>
        </message>
        <message>
            <source>Texts</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Enhanced statement with groups</source>
            <translation>Erweiterter Bericht nach Gruppen</translation>
        </message>
    </context>
    <context>
        <name>DlgRiassuntoIva</name>
        <message>
            <source>VAT/Sales tax report</source>
            <translation>MWST-Bericht</translation>
        </message>
    </context>
    <context>
        <name>DlgRubricaStampa</name>
        <message>
            <source>Labels</source>
            <translation>Etiketten</translation>
        </message>
    </context>
    <context>
        <name>DlgSaveAndDisplay</name>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Dateiname</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Durchsuchen</translation>
        </message>
        <message>
            <source>Display file immediately</source>
            <translation>Datei sofort anzeigen</translation>
        </message>
    </context>
    <context>
        <name>DlgSchedaConto</name>
        <message>
            <source>Account/Category cards</source>
            <translation>Konto-/Kategorienauszüge</translation>
        </message>
        <message>
            <source>Account cards</source>
            <translation>Kontoauszüge</translation>
        </message>
        <message>
            <source>No account selected.
Select at least one account.</source>
            <translation>Kein Konto ausgewählt.
Wählen Sie mindestens ein Konto aus.</translation>
        </message>
    </context>
    <context>
        <name>DlgSelezionaRighe</name>
        <message>
            <source>Extract rows</source>
            <translation>Zeilen extrahieren</translation>
        </message>
        <message>
            <source>&amp;All rows</source>
            <translation>&amp;Alle Zeilen</translation>
        </message>
        <message>
            <source>&amp;Selected rows</source>
            <translation>A&amp;usgewählte Zeilen</translation>
        </message>
        <message>
            <source>&amp;Filter by value</source>
            <translation>Nach Wert &amp;filtern</translation>
        </message>
        <message>
            <source>&amp;Column</source>
            <translation>&amp;Spalte</translation>
        </message>
        <message>
            <source>C&amp;ondition</source>
            <translation>&amp;Bedingung</translation>
        </message>
        <message>
            <source>&amp;Value</source>
            <translation>&amp;Wert</translation>
        </message>
        <message>
            <source>&amp;Match case</source>
            <translation>&amp;Gross-/Kleinschreibung beachten</translation>
        </message>
        <message>
            <source>&amp;Invert result</source>
            <translation>&amp;Ergebnis umkehren</translation>
        </message>
    </context>
    <context>
        <name>DlgSingleEntryJournal</name>
        <message>
            <source>Single entry journal</source>
            <translation>Journal der einfachen Buchhaltung</translation>
        </message>
    </context>
    <context>
        <name>DlgStileRiga</name>
        <message>
            <source>Modify style</source>
            <translation>Stil ändern</translation>
        </message>
    </context>
    <context>
        <name>DlgTextViewer</name>
        <message>
            <source>Document</source>
            <translation>Dokument</translation>
        </message>
        <message>
            <source>Create P&amp;df...</source>
            <translation>&amp;PDF erstellen...</translation>
        </message>
    </context>
    <context>
        <name>DlgTreeTabBase</name>
        <message>
            <source>Composition</source>
            <translation>Komposition</translation>
        </message>
    </context>
    <context>
        <name>DoppiaBaseWindow</name>
        <message>
            <source>&amp;Enhanced balance sheet...</source>
            <translation>&amp;Erweiterte Bilanz...</translation>
        </message>
        <message>
            <source>En&amp;hanced balance sheet with groups...</source>
            <translation>E&amp;rweiterte Bilanz nach Gruppen...</translation>
        </message>
        <message>
            <source>Si&amp;ngle entry journal...</source>
            <translation>Journal der ei&amp;nfachen Buchhaltung...</translation>
        </message>
    </context>
    <context>
        <name>DoppiaMsg</name>
        <message>
            <source>Warning: account without BClass</source>
            <translation>Achtung: Konto ohne BKlasse</translation>
        </message>
        <message>
            <source>Warning: BClass 1,2,3 or 4 without a Gr</source>
            <translation>Achtung: BKlasse 1,2,3 oder 4 ohne Gr</translation>
        </message>
        <message>
            <source>Warning: BClass 1,2,3 or 4 without an account</source>
            <translation>Achtung: BKlasse 1,2,3 oder 4 ohne Konto</translation>
        </message>
        <message>
            <source>Warning: Group without GR</source>
            <translation>Achtung: Gruppe ohne Gr</translation>
        </message>
        <message>
            <source>Recalculation suspended</source>
            <translation>Neuberechnung ausgesetzt</translation>
        </message>
        <message>
            <source>DEBIT-CREDIT difference</source>
            <translation>SOLL-HABEN-Differenz</translation>
        </message>
        <message>
            <source>Accounting report not found</source>
            <translation>Buchhaltungsbericht nicht gefunden</translation>
        </message>
        <message>
            <source>Not an accounting report type file</source>
            <translation>Keine Datei vom Typ Buchhaltungsbericht</translation>
        </message>
        <message>
            <source>The total for group '00' is different than the one in the Totals table</source>
            <translation>Das Total der Gruppe '00' weicht von dem in der Tabelle Totale ab</translation>
        </message>
        <message>
            <source>Account 'Profit exchange rate' not found (check file and accounting properties)</source>
            <translation>Konto 'Kursgewinn' nicht gefunden (Datei- und Buchhaltungseigenschaften prüfen)</translation>
        </message>
        <message>
            <source>Account 'Loss exchange rate' not found (check file and accounting properties)</source>
            <translation>Konto 'Kursverlust' nicht gefunden (Datei- und Buchhaltungseigenschaften prüfen)</translation>
        </message>
        <message>
            <source>Exchange rate differences account not in basic currency</source>
            <translation>Konto für Kursdifferenzen nicht in Basiswährung</translation>
        </message>
        <message>
            <source>Account without grouping</source>
            <translation>Konto ohne Gruppierung</translation>
        </message>
        <message>
            <source>This is not an accounting report file</source>
            <translation>Dies ist keine Datei eines Buchhaltungsberichts</translation>
        </message>
        <message>
            <source>This file is not a cash book</source>
            <translation>Diese Datei ist kein Kassenbuch</translation>
        </message>
        <message>
            <source>This file is not a double-entry accounting</source>
            <translation>Diese Datei ist keine doppelte Buchhaltung</translation>
        </message>
        <message>
            <source>This file is not an income &amp; expense accounting</source>
            <translation>Diese Datei ist keine Einnahmen-Ausgaben-Rechnung</translation>
        </message>
        <message>
            <source>This file is not an exchange rate history file</source>
            <translation>Diese Datei ist keine Datei eines Wechselkursverlaufs</translation>
        </message>
        <message>
            <source>The file contains no exchange rates</source>
            <translation>Die Datei enthält keine Wechselkurse</translation>
        </message>
        <message>
            <source>Warning: profit/loss not yet assigned</source>
            <translation>Achtung: Gewinn/Verlust noch nicht zugewiesen</translation>
        </message>
        <message>
            <source>Different exchange rate multiplier</source>
            <translation>Anderer Multiplikator des Wechselkurses</translation>
        </message>
        <message>
            <source>Account with different currencies</source>
            <translation>Konto mit unterschiedlichen Währungen</translation>
        </message>
        <message>
            <source>Accounting file not of multi-currency type: cannot recover opening balances</source>
            <translation>Buchhaltungsdatei nicht vom Typ Mehrwährung: Eröffnungssalden können nicht übernommen werden</translation>
        </message>
        <message>
            <source>Before proceeding, you need to indicate the basic accounting currency (file and accounting properties)</source>
            <translation>Bevor Sie fortfahren, müssen Sie die Basiswährung der Buchhaltung angeben (Datei- und Buchhaltungseigenschaften)</translation>
        </message>
        <message>
            <source>File with currency list not found or not valid</source>
            <translation>Datei mit der Währungsliste nicht gefunden oder ungültig</translation>
        </message>
        <message>
            <source>No exchange rate differences</source>
            <translation>Keine Kursdifferenzen</translation>
        </message>
        <message>
            <source>File and accounting properties: accounts exchange rate profit or exchange rate loss are missing. Continue anyway?</source>
            <translation>Datei- und Buchhaltungseigenschaften: Die Konten für Kursgewinn oder Kursverlust fehlen. Trotzdem fortfahren?</translation>
        </message>
        <message>
            <source>Warning: there are imbalances. 
Continue anyway?</source>
            <translation>Achtung: Es gibt Differenzen. 
Trotzdem fortfahren?</translation>
        </message>
        <message>
            <source>Date of the transactions for the exchange rate differences</source>
            <translation>Datum der Buchungen für die Kursdifferenzen</translation>
        </message>
        <message>
            <source>There are exchange rate differences not entered. 
Continue anyway?</source>
            <translation>Es gibt nicht erfasste Kursdifferenzen. 
Trotzdem fortfahren?</translation>
        </message>
        <message>
            <source>There is a difference in the opening balances due to rounding. You have to balance the opening balances manually.</source>
            <translation>Rundungsbedingt besteht eine Differenz in den Eröffnungssalden. Sie müssen die Eröffnungssalden von Hand ausgleichen.</translation>
        </message>
        <message>
            <source>No sections in accounting plan. 
Do you want to have it automatically added?</source>
            <translation>Keine Abschnitte im Kontenplan. 
Sollen sie automatisch hinzugefügt werden?</translation>
        </message>
        <message>
            <source>Profit from balance sheet and profit &amp; loss statement (balance column) don't match</source>
            <translation>Gewinn aus Bilanz und Erfolgsrechnung (Spalte Saldo) stimmen nicht überein</translation>
        </message>
        <message>
            <source>Profit from balance sheet and profit &amp; loss statement (balance from previous year column) don't match</source>
            <translation>Gewinn aus Bilanz und Erfolgsrechnung (Spalte Saldo Vorjahr) stimmen nicht überein</translation>
        </message>
        <message>
            <source>There are errors in the report, continue?</source>
            <translation>Der Bericht enthält Fehler, fortfahren?</translation>
        </message>
        <message>
            <source>Profit doesn't match the Totals table</source>
            <translation>Gewinn stimmt nicht mit der Tabelle Totale überein</translation>
        </message>
        <message>
            <source>Currency symbol does not exist.</source>
            <translation>Währungssymbol existiert nicht.</translation>
        </message>
        <message>
            <source>For this currency the opening or current exchange rate is missing</source>
            <translation>Für diese Währung fehlt der Eröffnungs- oder der aktuelle Kurs</translation>
        </message>
        <message>
            <source>A cost center cannot have the BClass number</source>
            <translation>Eine Kostenstelle kann keine BKlasse-Nummer haben</translation>
        </message>
        <message>
            <source>A group cannot have the BClass number</source>
            <translation>Eine Gruppe kann keine BKlasse-Nummer haben</translation>
        </message>
        <message>
            <source>BClass number not valid</source>
            <translation>BKlasse-Nummer nicht gültig</translation>
        </message>
        <message>
            <source>A group cannot have a currency symbol</source>
            <translation>Eine Gruppe kann kein Währungssymbol haben</translation>
        </message>
        <message>
            <source>Currency symbol exists but not the account</source>
            <translation>Währungssymbol existiert, aber nicht das Konto</translation>
        </message>
        <message>
            <source>Warning: BClass 3 or 4 account not in basic currency</source>
            <translation>Achtung: Konto der BKlasse 3 oder 4 nicht in Basiswährung</translation>
        </message>
        <message>
            <source>Debit account not found</source>
            <translation>Sollkonto nicht gefunden</translation>
        </message>
        <message>
            <source>Debit account not in transaction currency</source>
            <translation>Sollkonto nicht in der Währung der Buchung</translation>
        </message>
        <message>
            <source>Debit account with VAT/Sales tax and not in basic currency</source>
            <translation>Sollkonto mit MWST und nicht in Basiswährung</translation>
        </message>
        <message>
            <source>Warning: VAT/Sales tax with net amount not in basic currency</source>
            <translation>Achtung: MWST mit Nettobetrag nicht in Basiswährung</translation>
        </message>
        <message>
            <source>Warning: VAT/Sales tax in debit without debit account</source>
            <translation>Achtung: MWST im Soll ohne Sollkonto</translation>
        </message>
        <message>
            <source>Warning: Debit account has no BClass</source>
            <translation>Achtung: Sollkonto hat keine BKlasse</translation>
        </message>
        <message>
            <source>Credit account not found</source>
            <translation>Habenkonto nicht gefunden</translation>
        </message>
        <message>
            <source>Credit account not in transaction currency</source>
            <translation>Habenkonto nicht in der Währung der Buchung</translation>
        </message>
        <message>
            <source>Credit account with VAT/Sales tax and not in basic currency</source>
            <translation>Habenkonto mit MWST und nicht in Basiswährung</translation>
        </message>
        <message>
            <source>Warning: VAT/Sales tax in credit without credit account</source>
            <translation>Achtung: MWST im Haben ohne Habenkonto</translation>
        </message>
        <message>
            <source>Warning: Credit account has no BClass</source>
            <translation>Achtung: Habenkonto hat keine BKlasse</translation>
        </message>
        <message>
            <source>This section already exists</source>
            <translation>Dieser Abschnitt existiert bereits</translation>
        </message>
        <message>
            <source>The chart of accounts doesn't have any section</source>
            <translation>Der Kontenplan hat keinen Abschnitt</translation>
        </message>
        <message>
            <source>Chart of accounts doesn't have a group for Balance Sheet / Profit &amp; Loss Statement</source>
            <translation>Der Kontenplan hat keine Gruppe für Bilanz / Erfolgsrechnung</translation>
        </message>
        <message>
            <source>Section has more than one total group</source>
            <translation>Abschnitt hat mehr als eine Totalgruppe</translation>
        </message>
        <message>
            <source>Warning: Debit account segment not found</source>
            <translation>Achtung: Segment des Sollkontos nicht gefunden</translation>
        </message>
        <message>
            <source>Warning: Credit account segment not found</source>
            <translation>Achtung: Segment des Habenkontos nicht gefunden</translation>
        </message>
    </context>
    <context>
        <name>DoppiaText</name>
        <message>
            <source>Debit;Debit;Total debit transactions</source>
            <translation>Debit;Soll;Total Sollbuchungen</translation>
        </message>
        <message>
            <source>Credit;Credit;Total credit transactions</source>
            <translation>Credit;Haben;Total Habenbuchungen</translation>
        </message>
        <message>
            <source>PeriodDebit;Debit Per.;Total debit for period</source>
            <translation>PeriodDebit;Soll Per.;Total Soll der Periode</translation>
        </message>
        <message>
            <source>PeriodCredit;Credit Per.;Total credit for period</source>
            <translation>PeriodCredit;Haben Per.;Total Haben der Periode</translation>
        </message>
        <message>
            <source>DebitCurrency2;Debit</source>
            <translation>DebitCurrency2;Soll</translation>
        </message>
        <message>
            <source>CreditCurrency2;Credit</source>
            <translation>CreditCurrency2;Haben</translation>
        </message>
        <message>
            <source>BasicCurrency;Basic Currency</source>
            <translation>BasicCurrency;Basiswährung</translation>
        </message>
        <message>
            <source>Currency;Currency</source>
            <translation>Currency;Währung</translation>
        </message>
        <message>
            <source>AccountDebit;Debit A/C ;Debit account</source>
            <translation>AccountDebit;Soll ;Sollkonto</translation>
        </message>
        <message>
            <source>AccountCredit;Credit A/C ;Credit account</source>
            <translation>AccountCredit;Haben ;Habenkonto</translation>
        </message>
        <message>
            <source>AccountDebitDes;Debit A/C Des.</source>
            <translation>AccountDebitDes;Soll Beschr.</translation>
        </message>
        <message>
            <source>AccountCreditDes;Credit A/C Des.</source>
            <translation>AccountCreditDes;Haben Beschr.</translation>
        </message>
        <message>
            <source>Amount;Amount</source>
            <translation>Amount;Betrag</translation>
        </message>
        <message>
            <source>ExchangeCurrency;Currency</source>
            <translation>ExchangeCurrency;Währung</translation>
        </message>
        <message>
            <source>ExchangeRate;Exchange Rate</source>
            <translation>ExchangeRate;Wechselkurs</translation>
        </message>
        <message>
            <source>ExchangeMultiplier;Mult.;Multiplier</source>
            <translation>ExchangeMultiplier;Mult.;Multiplikator</translation>
        </message>
        <message>
            <source>ExchangeIsFixed;Fixed;Fixed exchange rate</source>
            <translation>ExchangeIsFixed;Fest;Fester Wechselkurs</translation>
        </message>
        <message>
            <source>AmountCurrency;Currency Amount;Amount in currency</source>
            <translation>AmountCurrency;Betrag Währung;Betrag in Währung</translation>
        </message>
        <message>
            <source>DebitCurrency;Debit Currency</source>
            <translation>DebitCurrency;Soll Währung</translation>
        </message>
        <message>
            <source>CreditCurrency;Credit Currency</source>
            <translation>CreditCurrency;Haben Währung</translation>
        </message>
        <message>
            <source>BalanceCurrency;Balance Currency</source>
            <translation>BalanceCurrency;Saldo Währung</translation>
        </message>
        <message>
            <source>BalanceCurrency2;Balance</source>
            <translation>BalanceCurrency2;Saldo</translation>
        </message>
        <message>
            <source>AccountDebitAmount;Amt. Debit;Amount registered on debit account</source>
            <translation>AccountDebitAmount;Betr. Soll;Auf dem Sollkonto gebuchter Betrag</translation>
        </message>
        <message>
            <source>AccountDebitAmountCurrency;Amt. Cur. Debit;Amount in currency registered on debit account</source>
            <translation>AccountDebitAmountCurrency;Betr. Whg. Soll;Auf dem Sollkonto gebuchter Betrag in Währung</translation>
        </message>
        <message>
            <source>AccountCreditAmount;Amt. Credit;Amount registered on credit account</source>
            <translation>AccountCreditAmount;Betr. Haben;Auf dem Habenkonto gebuchter Betrag</translation>
        </message>
        <message>
            <source>AccountCreditAmountCurrency;Amt. Cur. Credit;Amount in currency registered on credit account</source>
            <translation>AccountCreditAmountCurrency;Betr. Whg. Haben;Auf dem Habenkonto gebuchter Betrag in Währung</translation>
        </message>
        <message>
            <source>ContraAccount;C-Acct.;Contra Account</source>
            <translation>ContraAccount;Gegenkto.;Gegenkonto</translation>
        </message>
        <message>
            <source>ContraAccountDes;C-Acct. Des.;Contra Account Description</source>
            <translation>ContraAccountDes;Gegenkto. Beschr.;Beschreibung des Gegenkontos</translation>
        </message>
        <message>
            <source>Debit;Debit;Debit Movements</source>
            <translation>Debit;Soll;Sollbewegungen</translation>
        </message>
        <message>
            <source>Credit;Credit;Credit Movements</source>
            <translation>Credit;Haben;Habenbewegungen</translation>
        </message>
        <message>
            <source>Balance;Balance</source>
            <translation>Balance;Saldo</translation>
        </message>
        <message>
            <source>Totals;Totals</source>
            <translation>Totals;Totale</translation>
        </message>
        <message>
            <source>Group;Group;Group name</source>
            <translation>Group;Gruppe;Gruppenname</translation>
        </message>
        <message>
            <source>Gr;Gr</source>
            <translation>Gr;Gr</translation>
        </message>
        <message>
            <source>Total Assets</source>
            <translation>Total Aktiven</translation>
        </message>
        <message>
            <source>Total Liabilities</source>
            <translation>Total Passiven</translation>
        </message>
        <message>
            <source>Total Expenses</source>
            <translation>Total Aufwand</translation>
        </message>
        <message>
            <source>Total Revenue</source>
            <translation>Total Ertrag</translation>
        </message>
        <message>
            <source>Total off balance sheet: Assets</source>
            <translation>Total Ausserbilanz: Aktiven</translation>
        </message>
        <message>
            <source>Total off balance sheet: Liabilities</source>
            <translation>Total Ausserbilanz: Passiven</translation>
        </message>
        <message>
            <source>Total class 7</source>
            <translation>Total Klasse 7</translation>
        </message>
        <message>
            <source>Total class 8</source>
            <translation>Total Klasse 8</translation>
        </message>
        <message>
            <source>Total class 9</source>
            <translation>Total Klasse 9</translation>
        </message>
        <message>
            <source>Net Profit(+) Loss(-) from Balance Sheet</source>
            <translation>Reingewinn(+) Verlust(-) aus der Bilanz</translation>
        </message>
        <message>
            <source>Loss(+)  Profit(-) from Profit &amp; Loss Statement</source>
            <translation>Verlust(+)  Gewinn(-) aus der Erfolgsrechnung</translation>
        </message>
        <message>
            <source>Difference should be = 0 (or empty)</source>
            <translation>Differenz muss = 0 (oder leer) sein</translation>
        </message>
        <message>
            <source>DEBIT-CREDIT difference (should be = 0)</source>
            <translation>SOLL-HABEN-Differenz (muss = 0 sein)</translation>
        </message>
        <message>
            <source>Basic Currency</source>
            <translation>Basiswährung</translation>
        </message>
        <message>
            <source>Currency 2</source>
            <translation>Währung 2</translation>
        </message>
        <message>
            <source>Assets</source>
            <translation>Aktiven</translation>
        </message>
        <message>
            <source>Liabilities</source>
            <translation>Passiven</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Aufwand</translation>
        </message>
        <message>
            <source>Revenue</source>
            <translation>Ertrag</translation>
        </message>
        <message>
            <source>Similar to Assets</source>
            <translation>Ähnlich wie Aktiven</translation>
        </message>
        <message>
            <source>Similar to Liabilities</source>
            <translation>Ähnlich wie Passiven</translation>
        </message>
        <message>
            <source>Similar to Expenses</source>
            <translation>Ähnlich wie Aufwand</translation>
        </message>
        <message>
            <source>Similar to Revenues</source>
            <translation>Ähnlich wie Ertrag</translation>
        </message>
        <message>
            <source>%1 key = calculate exchange rate and amount in basic currency</source>
            <translation>Taste %1 = Wechselkurs und Betrag in Basiswährung berechnen</translation>
        </message>
        <message>
            <source>%1 key = calculate exchange rate</source>
            <translation>Taste %1 = Wechselkurs berechnen</translation>
        </message>
        <message>
            <source>%1 key = calculate amount in basic currency</source>
            <translation>Taste %1 = Betrag in Basiswährung berechnen</translation>
        </message>
        <message>
            <source>%1 key = swap debit and credit accounts</source>
            <translation>Taste %1 = Soll- und Habenkonto tauschen</translation>
        </message>
        <message>
            <source>Exchange rate loss</source>
            <translation>Kursverlust</translation>
        </message>
        <message>
            <source>Exchange rate profit</source>
            <translation>Kursgewinn</translation>
        </message>
        <message>
            <source>Loss</source>
            <translation>Verlust</translation>
        </message>
        <message>
            <source>Profit</source>
            <translation>Gewinn</translation>
        </message>
        <message>
            <source>Balance</source>
            <translation>Bilanz</translation>
        </message>
        <message>
            <source>Income statement</source>
            <translation>Erfolgsrechnung</translation>
        </message>
    </context>
    <context>
        <name>FilterTools</name>
        <message>
            <source>Import rows in table %1?</source>
            <translation>Zeilen in Tabelle %1 importieren?</translation>
        </message>
    </context>
    <context>
        <name>GruppiApplicazioni</name>
        <message>
            <source>New blank file (without data, without chart of accounts)</source>
            <translation>Neue leere Datei (ohne Daten, ohne Kontenplan)</translation>
        </message>
    </context>
    <context>
        <name>HelpShortcuts</name>
        <message>
            <source>Accounting Keys</source>
            <translation>Buchhaltungstasten</translation>
        </message>
        <message>
            <source>Perform simple recheck.</source>
            <translation>Einfache Neuprüfung ausführen.</translation>
        </message>
        <message>
            <source>Perform global recheck.</source>
            <translation>Vollständige Neuprüfung ausführen.</translation>
        </message>
        <message>
            <source>This key executes different functions depending on the column the user is working on. The functions are explained in the information window.</source>
            <translation>Diese Taste führt je nach Spalte, in der gearbeitet wird, unterschiedliche Funktionen aus. Die Funktionen sind im Infofenster erklärt.</translation>
        </message>
        <message>
            <source>Display the Extract rows table or the Account card table when clicking on an account number.</source>
            <translation>Zeigt beim Klick auf eine Kontonummer die Tabelle der extrahierten Zeilen oder die Kontoauszugstabelle an.</translation>
        </message>
        <message>
            <source>On a date column insert the current date.</source>
            <translation>In einer Datumsspalte das aktuelle Datum einfügen.</translation>
        </message>
        <message>
            <source>Editing Keys</source>
            <translation>Bearbeitungstasten</translation>
        </message>
        <message>
            <source>Confirming keyed-in text and advance one cell.</source>
            <translation>Eingegebenen Text bestätigen und eine Zelle weiter.</translation>
        </message>
        <message>
            <source>Confirming keyed-in text and advance one row.</source>
            <translation>Eingegebenen Text bestätigen und eine Zeile weiter.</translation>
        </message>
        <message>
            <source>Confirming keyed-in text and return to previous cell.</source>
            <translation>Eingegebenen Text bestätigen und zur vorherigen Zelle zurück.</translation>
        </message>
        <message>
            <source>Edit content of cell.</source>
            <translation>Zelleninhalt bearbeiten.</translation>
        </message>
        <message>
            <source>Edit content of cell. Under the program options you can select to edit content of cell with a single click.</source>
            <translation>Zelleninhalt bearbeiten. In den Programmoptionen kann eingestellt werden, dass der Zelleninhalt mit einem einfachen Klick bearbeitet wird.</translation>
        </message>
        <message>
            <source>Delete content of current cell and edit the content.</source>
            <translation>Inhalt der aktuellen Zelle löschen und neu bearbeiten.</translation>
        </message>
        <message>
            <source>Delete preceding character.</source>
            <translation>Vorangehendes Zeichen löschen.</translation>
        </message>
        <message>
            <source>Delete subsequent characters.</source>
            <translation>Nachfolgende Zeichen löschen.</translation>
        </message>
        <message>
            <source>Copy selected text or cells.</source>
            <translation>Ausgewählten Text oder ausgewählte Zellen kopieren.</translation>
        </message>
        <message>
            <source>Paste copied text or cells.</source>
            <translation>Kopierten Text oder kopierte Zellen einfügen.</translation>
        </message>
        <message>
            <source>Delete content of selection.</source>
            <translation>Inhalt der Auswahl löschen.</translation>
        </message>
        <message>
            <source>Delete text from the cursor point to the end of the cell.</source>
            <translation>Text von der Cursorposition bis zum Ende der Zelle löschen.</translation>
        </message>
        <message>
            <source>Copy previous cell from same column.</source>
            <translation>Vorherige Zelle derselben Spalte kopieren.</translation>
        </message>
        <message>
            <source>Copy previous cell from same column and advance one cell.</source>
            <translation>Vorherige Zelle derselben Spalte kopieren und eine Zelle weiter.</translation>
        </message>
        <message>
            <source>Copy selected rows.</source>
            <translation>Ausgewählte Zeilen kopieren.</translation>
        </message>
        <message>
            <source>Insert copied rows.</source>
            <translation>Kopierte Zeilen einfügen.</translation>
        </message>
        <message>
            <source>Delete selected rows.</source>
            <translation>Ausgewählte Zeilen löschen.</translation>
        </message>
        <message>
            <source>Insert rows before position of cursor.</source>
            <translation>Zeilen vor der Cursorposition einfügen.</translation>
        </message>
        <message>
            <source>Add one row below position of cursor.</source>
            <translation>Eine Zeile unter der Cursorposition hinzufügen.</translation>
        </message>
        <message>
            <source>Moving keys</source>
            <translation>Bewegungstasten</translation>
        </message>
        <message>
            <source>Scroll towards left.</source>
            <translation>Nach links blättern.</translation>
        </message>
        <message>
            <source>Scroll towards right.</source>
            <translation>Nach rechts blättern.</translation>
        </message>
        <message>
            <source>Scroll up.</source>
            <translation>Nach oben blättern.</translation>
        </message>
        <message>
            <source>Scroll down.</source>
            <translation>Nach unten blättern.</translation>
        </message>
        <message>
            <source>Scroll up one screen page.</source>
            <translation>Eine Bildschirmseite nach oben blättern.</translation>
        </message>
        <message>
            <source>Scroll down one screen page.</source>
            <translation>Eine Bildschirmseite nach unten blättern.</translation>
        </message>
        <message>
            <source>Scroll to beginning of row.</source>
            <translation>Zum Anfang der Zeile.</translation>
        </message>
        <message>
            <source>Scroll to end of row.</source>
            <translation>Zum Ende der Zeile.</translation>
        </message>
        <message>
            <source>Scroll to top-left angle of table.</source>
            <translation>Zur oberen linken Ecke der Tabelle.</translation>
        </message>
        <message>
            <source>Scroll to bottom-right angle of table.</source>
            <translation>Zur unteren rechten Ecke der Tabelle.</translation>
        </message>
        <message>
            <source>Moves towards left to the edge of the current data region.</source>
            <translation>Nach links an den Rand des aktuellen Datenbereichs.</translation>
        </message>
        <message>
            <source>Moves towards right to the edge of the current data region.</source>
            <translation>Nach rechts an den Rand des aktuellen Datenbereichs.</translation>
        </message>
        <message>
            <source>Moves up to the edge of the current data region.</source>
            <translation>Nach oben an den Rand des aktuellen Datenbereichs.</translation>
        </message>
        <message>
            <source>Moves down to the edge of the current data region.</source>
            <translation>Nach unten an den Rand des aktuellen Datenbereichs.</translation>
        </message>
        <message>
            <source>Next view.</source>
            <translation>Nächste Ansicht.</translation>
        </message>
        <message>
            <source>Previous view.</source>
            <translation>Vorherige Ansicht.</translation>
        </message>
        <message>
            <source>Next table.</source>
            <translation>Nächste Tabelle.</translation>
        </message>
        <message>
            <source>Previous table.</source>
            <translation>Vorherige Tabelle.</translation>
        </message>
        <message>
            <source>Next window.</source>
            <translation>Nächstes Fenster.</translation>
        </message>
        <message>
            <source>Previous window.</source>
            <translation>Vorheriges Fenster.</translation>
        </message>
        <message>
            <source>Scroll to desired row by keying in row number in active window.</source>
            <translation>Zur gewünschten Zeile im aktiven Fenster durch Eingabe der Zeilennummer.</translation>
        </message>
        <message>
            <source>Go to original row.</source>
            <translation>Zur Originalzeile.</translation>
        </message>
        <message>
            <source>Selection Keys</source>
            <translation>Auswahltasten</translation>
        </message>
        <message>
            <source>Select column moving upwards, page by page.</source>
            <translation>Spalte seitenweise nach oben auswählen.</translation>
        </message>
        <message>
            <source>Select column moving downwards, page by page.</source>
            <translation>Spalte seitenweise nach unten auswählen.</translation>
        </message>
        <message>
            <source>Select row to left.</source>
            <translation>Zeile nach links auswählen.</translation>
        </message>
        <message>
            <source>Select row to right.</source>
            <translation>Zeile nach rechts auswählen.</translation>
        </message>
        <message>
            <source>Select upper column.</source>
            <translation>Spalte nach oben auswählen.</translation>
        </message>
        <message>
            <source>Select lower column.</source>
            <translation>Spalte nach unten auswählen.</translation>
        </message>
        <message>
            <source>Select back to start of row.</source>
            <translation>Bis zum Anfang der Zeile auswählen.</translation>
        </message>
        <message>
            <source>Select forward to end of row.</source>
            <translation>Bis zum Ende der Zeile auswählen.</translation>
        </message>
        <message>
            <source>Select back to top of table.</source>
            <translation>Bis zum Anfang der Tabelle auswählen.</translation>
        </message>
        <message>
            <source>Select forward to end of table.</source>
            <translation>Bis zum Ende der Tabelle auswählen.</translation>
        </message>
        <message>
            <source>Select entire table.</source>
            <translation>Ganze Tabelle auswählen.</translation>
        </message>
        <message>
            <source>Other Keys</source>
            <translation>Weitere Tasten</translation>
        </message>
        <message>
            <source>Close active window.</source>
            <translation>Aktives Fenster schliessen.</translation>
        </message>
        <message>
            <source>Exit program.</source>
            <translation>Programm beenden.</translation>
        </message>
        <message>
            <source>New file.</source>
            <translation>Neue Datei.</translation>
        </message>
        <message>
            <source>Save.</source>
            <translation>Speichern.</translation>
        </message>
        <message>
            <source>Open.</source>
            <translation>Öffnen.</translation>
        </message>
        <message>
            <source>Print.</source>
            <translation>Drucken.</translation>
        </message>
        <message>
            <source>Cancel operation.</source>
            <translation>Vorgang abbrechen.</translation>
        </message>
        <message>
            <source>Undo operation.</source>
            <translation>Vorgang rückgängig machen.</translation>
        </message>
        <message>
            <source>Redo operation.</source>
            <translation>Vorgang wiederholen.</translation>
        </message>
        <message>
            <source>Find.</source>
            <translation>Suchen.</translation>
        </message>
        <message>
            <source>Find next.</source>
            <translation>Weitersuchen.</translation>
        </message>
        <message>
            <source>Bold text.</source>
            <translation>Fetter Text.</translation>
        </message>
        <message>
            <source>Italic text.</source>
            <translation>Kursiver Text.</translation>
        </message>
        <message>
            <source>View help.</source>
            <translation>Hilfe anzeigen.</translation>
        </message>
        <message>
            <source>Press the fn key as well as the corresponding function key (e.g. Fn+F6).</source>
            <translation>Die Fn-Taste zusammen mit der entsprechenden Funktionstaste drücken (z. B. Fn+F6).</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>not assigned</source>
            <translation>nicht zugewiesen</translation>
        </message>
        <message>
            <source>Short-cut Keys</source>
            <translation>Tastenkombinationen</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>Linksklick</translation>
        </message>
        <message>
            <source>Full stop/Period</source>
            <translation>Punkt</translation>
        </message>
        <message>
            <source>Double click</source>
            <translation>Doppelklick</translation>
        </message>
        <message>
            <source>Multimedia keyboard</source>
            <translation>Multimedia-Tastatur</translation>
        </message>
        <message>
            <source>Is performed by</source>
            <translation>Wird ausgeführt mit</translation>
        </message>
        <message>
            <source>Funtion key (eg. F6)</source>
            <translation>Funktionstaste (z. B. F6)</translation>
        </message>
    </context>
    <context>
        <name>IFilter</name>
        <message>
            <source>Import rows</source>
            <translation>Zeilen importieren</translation>
        </message>
        <message>
            <source>Import accounts</source>
            <translation>Konten importieren</translation>
        </message>
        <message>
            <source>Import categories</source>
            <translation>Kategorien importieren</translation>
        </message>
        <message>
            <source>Import transactions</source>
            <translation>Buchungen importieren</translation>
        </message>
        <message>
            <source>Import exchange rates</source>
            <translation>Wechselkurse importieren</translation>
        </message>
        <message>
            <source>Import VAT Codes</source>
            <translation>MWST-Codes importieren</translation>
        </message>
        <message>
            <source>Export file</source>
            <translation>Datei exportieren</translation>
        </message>
        <message>
            <source>Export rows</source>
            <translation>Zeilen exportieren</translation>
        </message>
        <message>
            <source>Export transactions</source>
            <translation>Buchungen exportieren</translation>
        </message>
        <message>
            <source>Application command</source>
            <translation>Anwendungsbefehl</translation>
        </message>
    </context>
    <context>
        <name>ImportaMov</name>
        <message>
            <source>not a regular file (a device, a pipe or a folder)</source>
            <translation>keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Ordner)</translation>
        </message>
        <message>
            <source>larger than %1 MB, more than any bank statement</source>
            <translation>grösser als %1 MB, mehr als jeder Bankauszug</translation>
        </message>
        <message>
            <source>the file cannot be read</source>
            <translation>die Datei kann nicht gelesen werden</translation>
        </message>
        <message>
            <source>, line %1</source>
            <translation>, Zeile %1</translation>
        </message>
        <message>
            <source>, statement %1</source>
            <translation>, Auszug %1</translation>
        </message>
        <message>
            <source>, entry %1</source>
            <translation>, Position %1</translation>
        </message>
        <message>
            <source>the entry line is incomplete or its amount is not an amount: &quot;%1&quot;</source>
            <translation>die Positionszeile ist unvollständig oder ihr Betrag ist kein Betrag: &quot;%1&quot;</translation>
        </message>
        <message>
            <source>the entry's date does not exist: &quot;%1&quot;</source>
            <translation>das Datum der Position existiert nicht: &quot;%1&quot;</translation>
        </message>
        <message>
            <source>the statement that starts at line %1 does not end before the next one (no closing balance)</source>
            <translation>der Auszug, der bei Zeile %1 beginnt, endet nicht vor dem nächsten (kein Schlusssaldo)</translation>
        </message>
        <message>
            <source>&quot;%1&quot; stands outside a statement (no &quot;:20:&quot; before it)</source>
            <translation>&quot;%1&quot; steht ausserhalb eines Auszugs (kein &quot;:20:&quot; davor)</translation>
        </message>
        <message>
            <source>the statement has no opening balance</source>
            <translation>der Auszug hat keinen Anfangssaldo</translation>
        </message>
        <message>
            <source>the statement ends without its closing balance</source>
            <translation>der Auszug endet ohne seinen Schlusssaldo</translation>
        </message>
        <message>
            <source>a second opening balance, or one after the entries</source>
            <translation>ein zweiter Anfangssaldo oder einer nach den Positionen</translation>
        </message>
        <message>
            <source>the opening balance is incomplete or not a balance: &quot;%1&quot;</source>
            <translation>der Anfangssaldo ist unvollständig oder kein Saldo: &quot;%1&quot;</translation>
        </message>
        <message>
            <source>an entry before the opening balance</source>
            <translation>eine Position vor dem Anfangssaldo</translation>
        </message>
        <message>
            <source>an entry after the closing balance</source>
            <translation>eine Position nach dem Schlusssaldo</translation>
        </message>
        <message>
            <source>a closing balance without an opening balance</source>
            <translation>ein Schlusssaldo ohne Anfangssaldo</translation>
        </message>
        <message>
            <source>a second closing balance</source>
            <translation>ein zweiter Schlusssaldo</translation>
        </message>
        <message>
            <source>the closing balance is incomplete or not a balance: &quot;%1&quot;</source>
            <translation>der Schlusssaldo ist unvollständig oder kein Saldo: &quot;%1&quot;</translation>
        </message>
        <message>
            <source>the closing balance is in %1, the opening balance in %2</source>
            <translation>der Schlusssaldo ist in %1, der Anfangssaldo in %2</translation>
        </message>
        <message>
            <source>the statement that starts at line %1 breaks off: no closing balance</source>
            <translation>der Auszug, der bei Zeile %1 beginnt, bricht ab: kein Schlusssaldo</translation>
        </message>
        <message>
            <source>the file holds statements in %1 and in %2</source>
            <translation>die Datei enthält Auszüge in %1 und in %2</translation>
        </message>
        <message>
            <source>opening balance %1 + entries %2 = %3, closing balance %4</source>
            <translation>Anfangssaldo %1 + Positionen %2 = %3, Schlusssaldo %4</translation>
        </message>
        <message>
            <source>the message &quot;%1&quot; is no version of camt.052, camt.053 or camt.054 this program reads (02 to 10)</source>
            <translation>die Meldung &quot;%1&quot; ist keine Version von camt.052, camt.053 oder camt.054, die dieses Programm liest (02 bis 10)</translation>
        </message>
        <message>
            <source>the entry has no amount</source>
            <translation>die Position hat keinen Betrag</translation>
        </message>
        <message>
            <source>the amount &quot;%1&quot; is not an amount</source>
            <translation>der Betrag &quot;%1&quot; ist kein Betrag</translation>
        </message>
        <message>
            <source>the amount has no currency</source>
            <translation>der Betrag hat keine Währung</translation>
        </message>
        <message>
            <source>the entry is neither a credit nor a debit (CdtDbtInd &quot;%1&quot;)</source>
            <translation>die Position ist weder eine Gutschrift noch eine Belastung (CdtDbtInd &quot;%1&quot;)</translation>
        </message>
        <message>
            <source>the entry has no date</source>
            <translation>die Position hat kein Datum</translation>
        </message>
        <message>
            <source>the booking date &quot;%1&quot; is no date</source>
            <translation>das Buchungsdatum &quot;%1&quot; ist kein Datum</translation>
        </message>
        <message>
            <source>the value date &quot;%1&quot; is no date</source>
            <translation>das Valutadatum &quot;%1&quot; ist kein Datum</translation>
        </message>
        <message>
            <source>the entry is in %1 and the file gives no amount in the statement's currency %2</source>
            <translation>die Position ist in %1 und die Datei gibt keinen Betrag in der Währung des Auszugs %2 an</translation>
        </message>
        <message>
            <source>column %1: the XML breaks off or is damaged (%2)</source>
            <translation>Spalte %1: das XML bricht ab oder ist beschädigt (%2)</translation>
        </message>
        <message>
            <source>the full text is in the notes</source>
            <translation>der vollständige Text steht in den Notizen</translation>
        </message>
        <message>
            <source>the rest is in the notes</source>
            <translation>der Rest steht in den Notizen</translation>
        </message>
        <message>
            <source>the rest is in the notes but for its last %1 characters</source>
            <translation>der Rest steht in den Notizen, ausser den letzten %1 Zeichen</translation>
        </message>
        <message>
            <source>the last %1 characters are not kept</source>
            <translation>die letzten %1 Zeichen werden nicht behalten</translation>
        </message>
        <message>
            <source>, entry %1 (%2 %3)</source>
            <translation>, Position %1 (%2 %3)</translation>
        </message>
        <message>
            <source>%1 characters, the description holds %2, %3</source>
            <translation>%1 Zeichen, die Beschreibung fasst %2, %3</translation>
        </message>
        <message>
            <source>statement in %1, account %2 in %3</source>
            <translation>Auszug in %1, Konto %2 in %3</translation>
        </message>
        <message>
            <source>statement in %1, accounting in %2</source>
            <translation>Auszug in %1, Buchhaltung in %2</translation>
        </message>
    </context>
    <context>
        <name>InputDialog</name>
        <message>
            <source>(max: %1)</source>
            <translation>(max: %1)</translation>
        </message>
        <message>
            <source>Enter password</source>
            <translation>Passwort eingeben</translation>
        </message>
    </context>
    <context>
        <name>KivDataWindow</name>
        <message>
            <source>Export f&amp;ile</source>
            <translation>Datei e&amp;xportieren</translation>
        </message>
        <message>
            <source>This function is not yet implemented</source>
            <translation>Diese Funktion ist noch nicht umgesetzt</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>The installed mail program is incompatible with this program.</source>
            <translation>Das installierte E-Mail-Programm ist mit diesem Programm nicht kompatibel.</translation>
        </message>
        <message>
            <source>To send the file via mail, attach the file '%1' to the mail.</source>
            <translation>Um die Datei per E-Mail zu senden, hängen Sie die Datei '%1' an die E-Mail an.</translation>
        </message>
    </context>
    <context>
        <name>KivInputDateDlg</name>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
    </context>
    <context>
        <name>KivInputFileDlg</name>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>D&amp;urchsuchen</translation>
        </message>
    </context>
    <context>
        <name>KivLineEdit</name>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Alles auswählen</translation>
        </message>
    </context>
    <context>
        <name>KivMessageBox</name>
        <message>
            <source>Don't Save</source>
            <translation>Nicht speichern</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>KivRubrica</name>
        <message>
            <source>Insert table name</source>
            <translation>Tabellenname eingeben</translation>
        </message>
        <message>
            <source>Labels %1x%2</source>
            <translation>Etiketten %1x%2</translation>
        </message>
        <message>
            <source>Envelope C5</source>
            <translation>Couvert C5</translation>
        </message>
        <message>
            <source>Envelope C6</source>
            <translation>Couvert C6</translation>
        </message>
        <message>
            <source>Address on A4</source>
            <translation>Adresse auf A4</translation>
        </message>
    </context>
    <context>
        <name>KivTableModel</name>
        <message>
            <source>Edit is not allowed</source>
            <translation>Bearbeiten ist nicht erlaubt</translation>
        </message>
        <message>
            <source>The row is protected</source>
            <translation>Die Zeile ist geschützt</translation>
        </message>
        <message>
            <source>The column is protected</source>
            <translation>Die Spalte ist geschützt</translation>
        </message>
    </context>
    <context>
        <name>LangModuleInfo</name>
        <message>
            <source>en_US</source>
            <comment>Locale in form of language_COUNTRY, where language is a lowercase, two-letter ISO 639 language code, and country is an uppercase, two-letter ISO 3166 country code</comment>
            <translation>de_DE</translation>
        </message>
        <message>
            <source>English</source>
            <comment>Language name in the locale language</comment>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>English</source>
            <comment>Language name in english</comment>
            <translation>German</translation>
        </message>
        <message>
            <source>enu</source>
            <comment>Language three characters abbreviation</comment>
            <translation>deu</translation>
        </message>
    </context>
    <context>
        <name>LocalFileOpener</name>
        <message>
            <source>No program to open it was found.</source>
            <translation>Es wurde kein Programm gefunden, um es zu öffnen.</translation>
        </message>
        <message>
            <source>The file is written, but no program to show it was found. Open it from its folder.</source>
            <translation>Die Datei ist geschrieben, aber kein Programm zum Anzeigen wurde gefunden. Öffnen Sie sie aus dem Ordner, in dem sie gespeichert ist.</translation>
        </message>
    </context>
    <context>
        <name>MenuFiltriCartella</name>
        <message>
            <source>JavaScripts</source>
            <translation>JavaScripts</translation>
        </message>
        <message>
            <source>Execute JavaScript...</source>
            <translation>JavaScript ausführen...</translation>
        </message>
        <message>
            <source>Manage JavaScripts...</source>
            <translation>JavaScripts verwalten...</translation>
        </message>
        <message>
            <source>Select script</source>
            <translation>Skript auswählen</translation>
        </message>
    </context>
    <context>
        <name>PreferitiNameValidator</name>
        <message>
            <source>Name can't be empty.</source>
            <translation>Der Name darf nicht leer sein.</translation>
        </message>
        <message>
            <source>Name is already used.</source>
            <translation>Der Name wird bereits verwendet.</translation>
        </message>
        <message>
            <source>Name can't be a reserved name.</source>
            <translation>Der Name darf kein reservierter Name sein.</translation>
        </message>
    </context>
    <context>
        <name>QFileListModel</name>
        <message>
            <source>File &quot;%1&quot; doesn't exist</source>
            <translation>Datei &quot;%1&quot; existiert nicht</translation>
        </message>
    </context>
    <context>
        <name>Report::ReportPdfOut</name>
        <message>
            <source>Some characters are not in any installed font and print as &quot;�&quot;: %1</source>
            <translation>Einige Zeichen sind in keiner installierten Schrift vorhanden und werden als &quot;�&quot; gedruckt: %1</translation>
        </message>
    </context>
    <context>
        <name>ReportBilancioText</name>
        <message>
            <source>Enhanced balance sheet</source>
            <translation>Erweiterte Bilanz</translation>
        </message>
        <message>
            <source>Enhanced balance sheet per groups</source>
            <translation>Erweiterte Bilanz nach Gruppen</translation>
        </message>
        <message>
            <source>ASSETS</source>
            <translation>AKTIVEN</translation>
        </message>
        <message>
            <source>TOTAL ASSETS</source>
            <translation>TOTAL AKTIVEN</translation>
        </message>
        <message>
            <source>LIABILITIES</source>
            <translation>PASSIVEN</translation>
        </message>
        <message>
            <source>TOTAL LIABILITIES</source>
            <translation>TOTAL PASSIVEN</translation>
        </message>
        <message>
            <source>EXPENSES</source>
            <translation>AUFWAND</translation>
        </message>
        <message>
            <source>TOTAL EXPENSES</source>
            <translation>TOTAL AUFWAND</translation>
        </message>
        <message>
            <source>REVENUES</source>
            <translation>ERTRAG</translation>
        </message>
        <message>
            <source>TOTAL REVENUE</source>
            <translation>TOTAL ERTRAG</translation>
        </message>
        <message>
            <source>Profit</source>
            <translation>Gewinn</translation>
        </message>
        <message>
            <source>Loss</source>
            <translation>Verlust</translation>
        </message>
        <message>
            <source>Profit and Loss</source>
            <translation>Gewinn und Verlust</translation>
        </message>
        <message>
            <source>-.-</source>
            <translation>-.-</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Balance Sheet</source>
            <translation>Bilanz</translation>
        </message>
        <message>
            <source>Profit &amp; Loss Statement</source>
            <translation>Erfolgsrechnung</translation>
        </message>
        <message>
            <source>Attachements</source>
            <translation>Anhänge</translation>
        </message>
        <message>
            <source>Clients</source>
            <translation>Kunden</translation>
        </message>
        <message>
            <source>Suppliers</source>
            <translation>Lieferanten</translation>
        </message>
        <message>
            <source>Classes off balance sheet</source>
            <translation>Klassen ausserhalb der Bilanz</translation>
        </message>
        <message>
            <source>Off balance sheet assets</source>
            <translation>Ausserbilanz Aktiven</translation>
        </message>
        <message>
            <source>Total off balance sheet assets</source>
            <translation>Total Ausserbilanz Aktiven</translation>
        </message>
        <message>
            <source>Off balance sheet liabilities</source>
            <translation>Ausserbilanz Passiven</translation>
        </message>
        <message>
            <source>Total off balance sheet liabilities</source>
            <translation>Total Ausserbilanz Passiven</translation>
        </message>
    </context>
    <context>
        <name>ReportSempliceText</name>
        <message>
            <source>Operating result</source>
            <translation>Betriebsergebnis</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Einnahmen</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Ausgaben</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>Categories Total</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>Profit</source>
            <translation>Gewinn</translation>
        </message>
        <message>
            <source>Loss</source>
            <translation>Verlust</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Estate</source>
            <translation>Vermögen</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>Accounts Total</comment>
            <translation>Total</translation>
        </message>
        <message>
            <source>Estate increase</source>
            <translation>Vermögenszunahme</translation>
        </message>
        <message>
            <source>Estate decrease</source>
            <translation>Vermögensabnahme</translation>
        </message>
        <message>
            <source>Difference (Error)</source>
            <translation>Differenz (Fehler)</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>-.-</source>
            <translation>-.-</translation>
        </message>
    </context>
    <context>
        <name>ReportSezioniModelIndex</name>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>[exclude childs]</source>
            <translation>[Untergeordnete ausschliessen]</translation>
        </message>
        <message>
            <source>[exclude row]</source>
            <translation>[Zeile ausschliessen]</translation>
        </message>
        <message>
            <source>[new page]</source>
            <translation>[neue Seite]</translation>
        </message>
    </context>
    <context>
        <name>ResocontoIvaCh2011</name>
        <message>
            <source>Swiss VAT report - effective method</source>
            <translation>Schweizer MWST-Abrechnung - effektive Methode</translation>
        </message>
    </context>
    <context>
        <name>ResocontoIvaChASaldo2011</name>
        <message>
            <source>Swiss VAT report - flat rate method</source>
            <translation>Schweizer MWST-Abrechnung - Saldosteuersatzmethode</translation>
        </message>
    </context>
    <context>
        <name>RubrBaseWindow</name>
        <message>
            <source>Label&amp;1</source>
            <translation>Etikette&amp;1</translation>
        </message>
        <message>
            <source>Print Label</source>
            <translation>Etikette drucken</translation>
        </message>
        <message>
            <source>Cop&amp;y email list...</source>
            <translation>E-Mail-Liste &amp;kopieren...</translation>
        </message>
    </context>
    <context>
        <name>RubrMsg</name>
        <message>
            <source>Number of horizontal or vertical labels incorrectly inserted</source>
            <translation>Anzahl horizontaler oder vertikaler Etiketten falsch eingegeben</translation>
        </message>
        <message>
            <source>Value exceeding the number of existing labels</source>
            <translation>Wert übersteigt die Anzahl vorhandener Etiketten</translation>
        </message>
        <message>
            <source>Some texts length exceeds label size. Continue anyway?</source>
            <translation>Einige Texte sind länger als die Etikettengrösse. Trotzdem fortfahren?</translation>
        </message>
        <message>
            <source>Label size incorrect: check margins and borders.</source>
            <translation>Etikettengrösse falsch: Ränder und Abstände prüfen.</translation>
        </message>
        <message>
            <source>Selection fields area for printing labels is blank</source>
            <translation>Der Bereich der Auswahlfelder für den Etikettendruck ist leer</translation>
        </message>
        <message>
            <source>Too wide</source>
            <translation>Zu breit</translation>
        </message>
        <message>
            <source>Text length exceeds label size</source>
            <translation>Textlänge übersteigt die Etikettengrösse</translation>
        </message>
        <message>
            <source>Wait: Printing rectangle....</source>
            <translation>Bitte warten: Rechteck wird gedruckt....</translation>
        </message>
        <message>
            <source>Field not found: %1</source>
            <translation>Feld nicht gefunden: %1</translation>
        </message>
    </context>
    <context>
        <name>RubrText</name>
        <message>
            <source>Labels</source>
            <translation>Etiketten</translation>
        </message>
        <message>
            <source>Data;Data</source>
            <translation>Data;Daten</translation>
        </message>
        <message>
            <source>Labels;Labels</source>
            <translation>Labels;Etiketten</translation>
        </message>
        <message>
            <source>Select;Select</source>
            <translation>Select;Auswahl</translation>
        </message>
        <message>
            <source>Code1;Code 1</source>
            <translation>Code1;Code 1</translation>
        </message>
        <message>
            <source>Code2;Code 2</source>
            <translation>Code2;Code 2</translation>
        </message>
        <message>
            <source>Code3;Code 3</source>
            <translation>Code3;Code 3</translation>
        </message>
        <message>
            <source>Errors;Errors;Printing Errors</source>
            <translation>Errors;Fehler;Druckfehler</translation>
        </message>
        <message>
            <source>Field1;Field 1</source>
            <translation>Field1;Feld 1</translation>
        </message>
        <message>
            <source>Field2;Field 2</source>
            <translation>Field2;Feld 2</translation>
        </message>
        <message>
            <source>Field3;Field 3</source>
            <translation>Field3;Feld 3</translation>
        </message>
        <message>
            <source>Field4;Field 4</source>
            <translation>Field4;Feld 4</translation>
        </message>
        <message>
            <source>Field5;Field 5</source>
            <translation>Field5;Feld 5</translation>
        </message>
        <message>
            <source>Field6;Field 6</source>
            <translation>Field6;Feld 6</translation>
        </message>
        <message>
            <source>Field7;Field 7</source>
            <translation>Field7;Feld 7</translation>
        </message>
        <message>
            <source>Field8;Field 8</source>
            <translation>Field8;Feld 8</translation>
        </message>
        <message>
            <source>Field9;Field 9</source>
            <translation>Field9;Feld 9</translation>
        </message>
        <message>
            <source>Addresses;Addresses</source>
            <translation>Addresses;Adressen</translation>
        </message>
        <message>
            <source>Acronym;Acronym</source>
            <translation>Acronym;Kürzel</translation>
        </message>
        <message>
            <source>Salutation;Salutation</source>
            <translation>Salutation;Anrede</translation>
        </message>
        <message>
            <source>FirstName;First name</source>
            <translation>FirstName;Vorname</translation>
        </message>
        <message>
            <source>LastName;Last name</source>
            <translation>LastName;Nachname</translation>
        </message>
        <message>
            <source>Company;Company</source>
            <translation>Company;Firma</translation>
        </message>
        <message>
            <source>Address1;Address1</source>
            <translation>Address1;Adresse1</translation>
        </message>
        <message>
            <source>Address2;Address2</source>
            <translation>Address2;Adresse2</translation>
        </message>
        <message>
            <source>Address3;Address3</source>
            <translation>Address3;Adresse3</translation>
        </message>
        <message>
            <source>Zip;Zip;Postal Code</source>
            <translation>Zip;PLZ;Postleitzahl</translation>
        </message>
        <message>
            <source>Town;Town</source>
            <translation>Town;Ort</translation>
        </message>
        <message>
            <source>Province;State/Province</source>
            <translation>Province;Kanton/Bundesland</translation>
        </message>
        <message>
            <source>Country;Country</source>
            <translation>Country;Land</translation>
        </message>
        <message>
            <source>Phone;Phone</source>
            <translation>Phone;Telefon</translation>
        </message>
        <message>
            <source>MobilePhone;Mobile;Mobile phone</source>
            <translation>MobilePhone;Mobil;Mobiltelefon</translation>
        </message>
        <message>
            <source>Fax;Fax.</source>
            <translation>Fax;Fax.</translation>
        </message>
        <message>
            <source>Code;Code</source>
            <translation>Code;Code</translation>
        </message>
        <message>
            <source>Notes;Notes;Annotations</source>
            <translation>Notes;Notizen;Anmerkungen</translation>
        </message>
        <message>
            <source>FiscalNumber;Fiscal number</source>
            <translation>FiscalNumber;Steuernummer</translation>
        </message>
        <message>
            <source>VatNumber;VAT Number;VAT/Sales tax number</source>
            <translation>VatNumber;MWST-Nummer;MWST-Nummer</translation>
        </message>
        <message>
            <source>CountryCode;Country Code</source>
            <translation>CountryCode;Ländercode</translation>
        </message>
        <message>
            <source>Language;Language</source>
            <translation>Language;Sprache</translation>
        </message>
        <message>
            <source>Email;Email;Email</source>
            <translation>Email;E-Mail;E-Mail</translation>
        </message>
        <message>
            <source>Www;WWW;Web site</source>
            <translation>Www;WWW;Website</translation>
        </message>
        <message>
            <source>DateOfBirth;Birth;Date of birth</source>
            <translation>DateOfBirth;Geburt;Geburtsdatum</translation>
        </message>
        <message>
            <source>DateNotify;Notify;Notify date</source>
            <translation>DateNotify;Erinnerung;Erinnerungsdatum</translation>
        </message>
        <message>
            <source>CreditLimit;Limit;Credit limit</source>
            <translation>CreditLimit;Limite;Kreditlimite</translation>
        </message>
        <message>
            <source>RecurringAmount;Recurring;RecurringAmount</source>
            <translation>RecurringAmount;Wiederkehrend;Wiederkehrender Betrag</translation>
        </message>
        <message>
            <source>BankName;Bank name;Bank name</source>
            <translation>BankName;Bankname;Bankname</translation>
        </message>
        <message>
            <source>BankAccount;Bank account;Bank account</source>
            <translation>BankAccount;Bankkonto;Bankkonto</translation>
        </message>
        <message>
            <source>BankClearing;Bank clearing;Bank clearing</source>
            <translation>BankClearing;Bankclearing;Bankclearing</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>Etikette</translation>
        </message>
        <message>
            <source>&lt;space&gt;</source>
            <translation>&lt;space&gt;</translation>
        </message>
        <message>
            <source>&lt;return&gt;</source>
            <translation>&lt;return&gt;</translation>
        </message>
        <message>
            <source>&lt;always return&gt;</source>
            <translation>&lt;always return&gt;</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
    </context>
    <context>
        <name>ScriptMsg</name>
        <message>
            <source>Script aborted by user</source>
            <translation>Skript vom Benutzer abgebrochen</translation>
        </message>
        <message>
            <source>Script aborted by timeout</source>
            <translation>Skript wegen Zeitüberschreitung abgebrochen</translation>
        </message>
        <message>
            <source>Function 'exec(string)' not found</source>
            <translation>Funktion 'exec(string)' nicht gefunden</translation>
        </message>
        <message>
            <source>File not found: %1</source>
            <translation>Datei nicht gefunden: %1</translation>
        </message>
        <message>
            <source>Ui file not valid: %1</source>
            <translation>Ui-Datei nicht gültig: %1</translation>
        </message>
        <message>
            <source>Security error: path contains '..'</source>
            <translation>Sicherheitsfehler: Pfad enthält '..'</translation>
        </message>
        <message>
            <source>Security error: qml outside a .rcc resource file</source>
            <translation>Sicherheitsfehler: qml ausserhalb einer .rcc-Ressourcendatei</translation>
        </message>
    </context>
    <context>
        <name>ScriptText</name>
        <message>
            <source>Line: %1</source>
            <translation>Zeile: %1</translation>
        </message>
    </context>
    <context>
        <name>StileRiga</name>
        <message>
            <source>8 points</source>
            <translation>8 Punkt</translation>
        </message>
        <message>
            <source>10 points</source>
            <translation>10 Punkt</translation>
        </message>
        <message>
            <source>12 points</source>
            <translation>12 Punkt</translation>
        </message>
        <message>
            <source>14 points</source>
            <translation>14 Punkt</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>Standardstil</translation>
        </message>
        <message>
            <source>bold</source>
            <translation>fett</translation>
        </message>
        <message>
            <source>italic</source>
            <translation>kursiv</translation>
        </message>
    </context>
    <context>
        <name>StruRigheEstrai</name>
        <message>
            <source>= Equal</source>
            <translation>= Gleich</translation>
        </message>
        <message>
            <source>&lt;&gt; Different</source>
            <translation>&lt;&gt; Verschieden</translation>
        </message>
        <message>
            <source>&gt; Greater</source>
            <translation>&gt; Grösser</translation>
        </message>
        <message>
            <source>&lt; Less</source>
            <translation>&lt; Kleiner</translation>
        </message>
        <message>
            <source>&gt;= Greater or equal</source>
            <translation>&gt;= Grösser oder gleich</translation>
        </message>
        <message>
            <source>&lt;= Less or equal</source>
            <translation>&lt;= Kleiner oder gleich</translation>
        </message>
        <message>
            <source>Contains text</source>
            <translation>Enthält Text</translation>
        </message>
        <message>
            <source>Does not contain the text</source>
            <translation>Enthält den Text nicht</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>Leer</translation>
        </message>
        <message>
            <source>Not blank</source>
            <translation>Nicht leer</translation>
        </message>
    </context>
    <context>
        <name>StyleBuilder</name>
        <message>
            <source>No style</source>
            <translation>Kein Stil</translation>
        </message>
    </context>
    <context>
        <name>StyleClassic1</name>
        <message>
            <source>London (Double underlined totals)</source>
            <translation>London (doppelt unterstrichene Totale)</translation>
        </message>
    </context>
    <context>
        <name>StyleColor1</name>
        <message>
            <source>New York (Highlighted headers)</source>
            <translation>New York (hervorgehobene Überschriften)</translation>
        </message>
    </context>
    <context>
        <name>StyleColor2</name>
        <message>
            <source>Corvessa (Highlighted groups)</source>
            <translation>Corvessa (hervorgehobene Gruppen)</translation>
        </message>
    </context>
    <context>
        <name>StyleColor3</name>
        <message>
            <source>Paris (Box &amp; Grid)</source>
            <translation>Paris (Rahmen &amp; Gitter)</translation>
        </message>
    </context>
    <context>
        <name>StyleColor4</name>
        <message>
            <source>Berlin (Coloured columns)</source>
            <translation>Berlin (farbige Spalten)</translation>
        </message>
    </context>
    <context>
        <name>StyleDefault</name>
        <message>
            <source>Shangai (Black &amp; White)</source>
            <translation>Shanghai (Schwarz &amp; Weiss)</translation>
        </message>
    </context>
    <context>
        <name>StyleText</name>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Querformat</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Hochformat</translation>
        </message>
        <message>
            <source>solid 1px</source>
            <translation>solid 1px</translation>
        </message>
        <message>
            <source>solid 2px</source>
            <translation>solid 2px</translation>
        </message>
        <message>
            <source>dashed</source>
            <translation>dashed</translation>
        </message>
        <message>
            <source>dotted</source>
            <translation>dotted</translation>
        </message>
        <message>
            <source>double</source>
            <translation>double</translation>
        </message>
        <message>
            <source>double-strong</source>
            <translation>double-strong</translation>
        </message>
        <message>
            <source>none</source>
            <translation>none</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Zentriert</translation>
        </message>
        <message>
            <source>arial, helvetica, sans-serif</source>
            <translation>arial, helvetica, sans-serif</translation>
        </message>
        <message>
            <source>times, serif</source>
            <translation>times, serif</translation>
        </message>
        <message>
            <source>Accounts: Bottom border: Color</source>
            <translation>Konten: Unterer Rand: Farbe</translation>
        </message>
        <message>
            <source>Accounts: Bottom border: Style</source>
            <translation>Konten: Unterer Rand: Stil</translation>
        </message>
        <message>
            <source>Accounts and groups: Bottom border: Style</source>
            <translation>Konten und Gruppen: Unterer Rand: Stil</translation>
        </message>
        <message>
            <source>Amount Columns: Background: Color</source>
            <translation>Betragsspalten: Hintergrund: Farbe</translation>
        </message>
        <message>
            <source>Balance column: Background: Color</source>
            <translation>Saldospalte: Hintergrund: Farbe</translation>
        </message>
        <message>
            <source>Groups: Top border: Style</source>
            <translation>Gruppen: Oberer Rand: Stil</translation>
        </message>
        <message>
            <source>Groups: Bottom border: Style</source>
            <translation>Gruppen: Unterer Rand: Stil</translation>
        </message>
        <message>
            <source>Groups and totals: Text and border: Color</source>
            <translation>Gruppen und Totale: Text und Rand: Farbe</translation>
        </message>
        <message>
            <source>Groups and totals: Background: Color</source>
            <translation>Gruppen und Totale: Hintergrund: Farbe</translation>
        </message>
        <message>
            <source>Groups: Background: Color</source>
            <translation>Gruppen: Hintergrund: Farbe</translation>
        </message>
        <message>
            <source>Table: Header: Background: Color</source>
            <translation>Tabelle: Kopf: Hintergrund: Farbe</translation>
        </message>
        <message>
            <source>Report: Bottom border: Color</source>
            <translation>Bericht: Unterer Rand: Farbe</translation>
        </message>
        <message>
            <source>Report: Font name</source>
            <translation>Bericht: Schriftname</translation>
        </message>
        <message>
            <source>Report: Text and border: Color</source>
            <translation>Bericht: Text und Rand: Farbe</translation>
        </message>
        <message>
            <source>Report: Header: Alignment</source>
            <translation>Bericht: Kopf: Ausrichtung</translation>
        </message>
        <message>
            <source>Final totals: Top border: Style</source>
            <translation>Schlusstotale: Oberer Rand: Stil</translation>
        </message>
        <message>
            <source>Final totals: Bottom border: Style</source>
            <translation>Schlusstotale: Unterer Rand: Stil</translation>
        </message>
        <message>
            <source>Final totals: Background: Color</source>
            <translation>Schlusstotale: Hintergrund: Farbe</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Inline style</source>
            <translation>Inline-Stil</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Alternate Text</source>
            <translation>Alternativer Text</translation>
        </message>
    </context>
    <context>
        <name>SystemMsg</name>
        <message>
            <source>File not found</source>
            <translation>Datei nicht gefunden</translation>
        </message>
        <message>
            <source>Deleting not permitted</source>
            <translation>Löschen nicht erlaubt</translation>
        </message>
        <message>
            <source>Deleting error</source>
            <translation>Fehler beim Löschen</translation>
        </message>
        <message>
            <source>Not a regular file</source>
            <translation>Keine gewöhnliche Datei</translation>
        </message>
        <message>
            <source>Larger than %1 bytes</source>
            <translation>Grösser als %1 Bytes</translation>
        </message>
        <message>
            <source>Longer than %1 characters</source>
            <translation>Länger als %1 Zeichen</translation>
        </message>
        <message>
            <source>Elements nested deeper than %1 levels (line %2, column %3)</source>
            <translation>Elemente tiefer als %1 Ebenen verschachtelt (Zeile %2, Spalte %3)</translation>
        </message>
        <message>
            <source>Not well-formed XML (line %1, column %2)</source>
            <translation>Kein wohlgeformtes XML (Zeile %1, Spalte %2)</translation>
        </message>
        <message>
            <source>Reading error</source>
            <translation>Lesefehler</translation>
        </message>
        <message>
            <source>Not read: %1</source>
            <translation>Nicht gelesen: %1</translation>
        </message>
        <message>
            <source>Stored copy removed, it could not be read: %1</source>
            <translation>Gespeicherte Kopie entfernt, sie konnte nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>This is a folder, not a file</source>
            <translation>Dies ist ein Ordner, keine Datei</translation>
        </message>
        <message>
            <source>File too large: %1 MB, the limit is %2 MB</source>
            <translation>Datei zu gross: %1 MB, die Grenze ist %2 MB</translation>
        </message>
    </context>
    <context>
        <name>SystemText</name>
        <message>
            <source>Kivano Accounting</source>
            <comment>Localised application name</comment>
            <translation>Kivano Buchhaltung</translation>
        </message>
        <message>
            <source>Kivano</source>
            <comment>Main windows caption</comment>
            <translation>Kivano</translation>
        </message>
        <message>
            <source>Kivano</source>
            <comment>Print preview caption</comment>
            <translation>Kivano</translation>
        </message>
    </context>
    <context>
        <name>TabColori</name>
        <message>
            <source>Colors</source>
            <translation>Farben</translation>
        </message>
        <message>
            <source>Text color:</source>
            <translation>Textfarbe:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>Ä&amp;ndern...</translation>
        </message>
        <message>
            <source>Default Color</source>
            <translation>Standardfarbe</translation>
        </message>
        <message>
            <source>Background color:</source>
            <translation>Hintergrundfarbe:</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseArchiviaInclude2</name>
        <message>
            <source>Include</source>
            <translation>Einschliessen</translation>
        </message>
        <message>
            <source>Rechec&amp;k accounting</source>
            <translation>Buchhaltung neu &amp;prüfen</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>Periods</source>
            <translation>Perioden</translation>
        </message>
        <message>
            <source>Acc&amp;ounts/Categories by period</source>
            <translation>K&amp;onten/Kategorien nach Periode</translation>
        </message>
        <message>
            <source>VAT/&amp;Sales tax report</source>
            <translation>&amp;MWST-Bericht</translation>
        </message>
        <message>
            <source>Create periods for the whole &amp;year</source>
            <translation>Perioden für das ganze &amp;Jahr erstellen</translation>
        </message>
        <message>
            <source>&amp;Max number of periods</source>
            <translation>&amp;Höchstzahl der Perioden</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseBase</name>
        <message>
            <source>Accounting</source>
            <translation>Buchhaltung</translation>
        </message>
        <message>
            <source>Header &amp;left</source>
            <translation>Kopfzeile &amp;links</translation>
        </message>
        <message>
            <source>Header &amp;right</source>
            <translation>Kopfzeile &amp;rechts</translation>
        </message>
        <message>
            <source>O&amp;pening date</source>
            <translation>Er&amp;öffnungsdatum</translation>
        </message>
        <message>
            <source>&amp;Closing date</source>
            <translation>&amp;Abschlussdatum</translation>
        </message>
        <message>
            <source>Basic c&amp;urrency</source>
            <translation>Basis&amp;währung</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseIndirizzi</name>
        <message>
            <source>Address</source>
            <translation>Adresse</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Firma</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Address 1</source>
            <translation>Adresse 1</translation>
        </message>
        <message>
            <source>Address 2</source>
            <translation>Adresse 2</translation>
        </message>
        <message>
            <source>Zip / City</source>
            <translation>PLZ / Ort</translation>
        </message>
        <message>
            <source>State / Country</source>
            <translation>Kanton / Land</translation>
        </message>
        <message>
            <source>Web / Email</source>
            <translation>Web / E-Mail</translation>
        </message>
        <message>
            <source>Phone / Fax</source>
            <translation>Telefon / Fax</translation>
        </message>
        <message>
            <source>Fiscal number</source>
            <translation>Steuernummer</translation>
        </message>
        <message>
            <source>VAT/Sales tax number</source>
            <translation>MWST-Nummer</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseIva</name>
        <message>
            <source>VAT/Sales tax</source>
            <translation>MWST</translation>
        </message>
        <message>
            <source>VAT Account</source>
            <translation>MWST-Konto</translation>
        </message>
        <message>
            <source>VAT/Sales tax rounding</source>
            <translation>MWST-Rundung</translation>
        </message>
        <message>
            <source>Cost center 1 (CC1)</source>
            <translation>Kostenstelle 1 (KS1)</translation>
        </message>
        <message>
            <source>Cost center 2 (CC2)</source>
            <translation>Kostenstelle 2 (KS2)</translation>
        </message>
        <message>
            <source>Cost center 3 (CC3)</source>
            <translation>Kostenstelle 3 (KS3)</translation>
        </message>
        <message>
            <source>Use transaction amount</source>
            <translation>Buchungsbetrag verwenden</translation>
        </message>
        <message>
            <source>Use amount inclusive VAT/Sales tax</source>
            <translation>Betrag inklusive MWST verwenden</translation>
        </message>
        <message>
            <source>Use amount without VAT/Sales tax</source>
            <translation>Betrag ohne MWST verwenden</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseMulti</name>
        <message>
            <source>Currency 2</source>
            <translation>Währung 2</translation>
        </message>
        <message>
            <source>Symbol</source>
            <translation>Symbol</translation>
        </message>
        <message>
            <source>Decimal points</source>
            <translation>Dezimalstellen</translation>
        </message>
        <message>
            <source>Multiplier</source>
            <translation>Multiplikator</translation>
        </message>
        <message>
            <source>Exchange rate</source>
            <translation>Wechselkurs</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseOpzioni</name>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>&amp;Transaction date required</source>
            <translation>Buchungsdatum &amp;erforderlich</translation>
        </message>
        <message>
            <source>R&amp;ecalculate totals manually (F9)</source>
            <translation>Summen von Hand neu &amp;berechnen (F9)</translation>
        </message>
        <message>
            <source>File from previous year</source>
            <translation>Datei des Vorjahres</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Dur&amp;chsuchen...</translation>
        </message>
        <message>
            <source>&amp;Smart fill with transactions from previous year</source>
            <translation>&amp;Smart Fill mit den Buchungen des Vorjahres</translation>
        </message>
        <message>
            <source>&amp;Use the minus sign (-) as segments separator</source>
            <translation>Minuszeichen (-) als Segment&amp;trennzeichen verwenden</translation>
        </message>
        <message>
            <source>&amp;Records (+/-) cost centers according to the category</source>
            <translation>Kostenstellen (+/-) gemäss der Kategorie &amp;verbuchen</translation>
        </message>
    </context>
    <context>
        <name>TabContCassaProspetto</name>
        <message>
            <source>Report</source>
            <translation>Bericht</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Anzeigen</translation>
        </message>
        <message>
            <source>&amp;Accounts</source>
            <translation>&amp;Konten</translation>
        </message>
        <message>
            <source>&amp;Categories</source>
            <translation>Ka&amp;tegorien</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>&amp;Exclude accounts</source>
            <translation>Konten &amp;ausschliessen</translation>
        </message>
        <message>
            <source>Include accounts &amp;with transactions</source>
            <translation>Konten &amp;mit Buchungen einschliessen</translation>
        </message>
        <message>
            <source>Include accounts with &amp;0 balance</source>
            <translation>Konten mit Saldo &amp;0 einschliessen</translation>
        </message>
        <message>
            <source>E&amp;xclude groups without accounts</source>
            <translation>Gruppen ohne Konten a&amp;usschliessen</translation>
        </message>
    </context>
    <context>
        <name>TabContCassaStampaColonneCategorie</name>
        <message>
            <source>Columns</source>
            <translation>Spalten</translation>
        </message>
        <message>
            <source>Profit and loss statement</source>
            <translation>Erfolgsrechnung</translation>
        </message>
        <message>
            <source>Account numbers</source>
            <translation>Kontonummern</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Aktuell</translation>
        </message>
        <message>
            <source>% of row</source>
            <translation>% der Zeile</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Veränderung</translation>
        </message>
        <message>
            <source>% Change</source>
            <translation>% Veränderung</translation>
        </message>
        <message>
            <source>Previous period</source>
            <translation>Vorperiode</translation>
        </message>
        <message>
            <source>Previous year</source>
            <translation>Vorjahr</translation>
        </message>
        <message>
            <source>Year-to-date</source>
            <translation>Seit Jahresbeginn</translation>
        </message>
        <message>
            <source>More columns</source>
            <translation>Weitere Spalten</translation>
        </message>
        <message>
            <source>Advanced...</source>
            <translation>Erweitert...</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
    </context>
    <context>
        <name>TabContCassaStampaColonneConti</name>
        <message>
            <source>Columns</source>
            <translation>Spalten</translation>
        </message>
        <message>
            <source>Balance sheet</source>
            <translation>Bilanz</translation>
        </message>
        <message>
            <source>Account numbers</source>
            <translation>Kontonummern</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Aktuell</translation>
        </message>
        <message>
            <source>% of row</source>
            <translation>% der Zeile</translation>
        </message>
        <message>
            <source>Opening</source>
            <translation>Eröffnung</translation>
        </message>
        <message>
            <source>Previous period</source>
            <translation>Vorperiode</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Veränderung</translation>
        </message>
        <message>
            <source>% Change</source>
            <translation>% Veränderung</translation>
        </message>
        <message>
            <source>Previous year</source>
            <translation>Vorjahr</translation>
        </message>
        <message>
            <source>More columns</source>
            <translation>Weitere Spalten</translation>
        </message>
        <message>
            <source>Advanced...</source>
            <translation>Erweitert...</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToExcelBase</name>
        <message>
            <source>Base</source>
            <translation>Basis</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>&amp;Dateiname</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Dur&amp;chsuchen...</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>Datei sofort &amp;anzeigen</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Create &amp;cell names</source>
            <translation>&amp;Zellnamen erstellen</translation>
        </message>
        <message>
            <source>Create &amp;table names</source>
            <translation>&amp;Tabellennamen erstellen</translation>
        </message>
        <message>
            <source>&amp;Use names Xml (English)</source>
            <translation>Xml-Namen (Englisch) &amp;verwenden</translation>
        </message>
        <message>
            <source>&amp;Protect tables</source>
            <translation>Tabellen &amp;schützen</translation>
        </message>
        <message>
            <source>&amp;Export selection only</source>
            <translation>Nur Aus&amp;wahl exportieren</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToHtmlBase</name>
        <message>
            <source>Base</source>
            <translation>Basis</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>&amp;Dateiname</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Dur&amp;chsuchen...</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>Datei sofort &amp;anzeigen</translation>
        </message>
        <message>
            <source>File creation options</source>
            <translation>Optionen für die Dateierstellung</translation>
        </message>
        <message>
            <source>Header &amp;1</source>
            <translation>Kopfzeile &amp;1</translation>
        </message>
        <message>
            <source>Header &amp;2</source>
            <translation>Kopfzeile &amp;2</translation>
        </message>
        <message>
            <source>Header &amp;3</source>
            <translation>Kopfzeile &amp;3</translation>
        </message>
        <message>
            <source>&amp;Export selection only</source>
            <translation>Nur Aus&amp;wahl exportieren</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToHtmlOptions</name>
        <message>
            <source>Html Options</source>
            <translation>Html-Optionen</translation>
        </message>
        <message>
            <source>Use &amp;stylesheet CSS</source>
            <translation>CSS-&amp;Stylesheet verwenden</translation>
        </message>
        <message>
            <source>&amp;Use predefined stylesheet</source>
            <translation>&amp;Vordefiniertes Stylesheet verwenden</translation>
        </message>
        <message>
            <source>&amp;External stylesheet</source>
            <translation>&amp;Externes Stylesheet</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>&amp;Dateiname</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Dur&amp;chsuchen...</translation>
        </message>
        <message>
            <source>Include s&amp;tylesheet within Html file</source>
            <translation>S&amp;tylesheet in die Html-Datei einschliessen</translation>
        </message>
        <message>
            <source>Export &amp;visible columns only</source>
            <translation>Nur s&amp;ichtbare Spalten exportieren</translation>
        </message>
        <message>
            <source>Table wit&amp;h border</source>
            <translation>Tabelle mit &amp;Rahmen</translation>
        </message>
        <message>
            <source>Colu&amp;mns with headers</source>
            <translation>Spalten &amp;mit Überschriften</translation>
        </message>
        <message>
            <source>Preserve &amp;page breaks within the table</source>
            <translation>Seitenumbrüche in der Tabelle &amp;beibehalten</translation>
        </message>
        <message>
            <source>Export as &amp;data</source>
            <translation>A&amp;ls Daten exportieren</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToIncludeBase</name>
        <message>
            <source>Base</source>
            <translation>Basis</translation>
        </message>
        <message>
            <source>Rechec&amp;k all</source>
            <translation>Alles neu &amp;prüfen</translation>
        </message>
        <message>
            <source>Include</source>
            <translation>Einschliessen</translation>
        </message>
        <message>
            <source>File &amp;info table</source>
            <translation>Tabelle &amp;Dateiinformationen</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToPdfBase</name>
        <message>
            <source>Base</source>
            <translation>Basis</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>&amp;Dateiname</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Dur&amp;chsuchen...</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>Datei sofort &amp;anzeigen</translation>
        </message>
        <message>
            <source>File creation options</source>
            <translation>Optionen für die Dateierstellung</translation>
        </message>
        <message>
            <source>Header &amp;1</source>
            <translation>Kopfzeile &amp;1</translation>
        </message>
        <message>
            <source>Header &amp;2</source>
            <translation>Kopfzeile &amp;2</translation>
        </message>
        <message>
            <source>Header &amp;3</source>
            <translation>Kopfzeile &amp;3</translation>
        </message>
        <message>
            <source>Page options</source>
            <translation>Seitenoptionen</translation>
        </message>
        <message>
            <source>Include page &amp;numbers</source>
            <translation>Seiten&amp;nummern einschliessen</translation>
        </message>
        <message>
            <source>&amp;Restart numbering for each section</source>
            <translation>Nummerierung für jeden Abschnitt neu &amp;beginnen</translation>
        </message>
        <message>
            <source>&amp;Include date</source>
            <translation>Da&amp;tum einschliessen</translation>
        </message>
        <message>
            <source>Page &amp;size</source>
            <translation>Seiten&amp;grösse</translation>
        </message>
        <message>
            <source>&amp;Export selection only</source>
            <translation>Nur Aus&amp;wahl exportieren</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToXmlBase</name>
        <message>
            <source>Base</source>
            <translation>Basis</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>&amp;Dateiname</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Dur&amp;chsuchen...</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>Datei sofort &amp;anzeigen</translation>
        </message>
        <message>
            <source>&amp;Stylesheet XSLT</source>
            <translation>&amp;Stylesheet XSLT</translation>
        </message>
        <message>
            <source>B&amp;rowse...</source>
            <translation>D&amp;urchsuchen...</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Export &amp;visible columns only</source>
            <translation>Nur s&amp;ichtbare Spalten exportieren</translation>
        </message>
        <message>
            <source>&amp;Include view list</source>
            <translation>Liste der Ansichten &amp;einschliessen</translation>
        </message>
        <message>
            <source>Export &amp;as data</source>
            <translation>A&amp;ls Daten exportieren</translation>
        </message>
        <message>
            <source>&amp;Export selection only</source>
            <translation>Nur Aus&amp;wahl exportieren</translation>
        </message>
    </context>
    <context>
        <name>TabDatiView</name>
        <message>
            <source>Select composition</source>
            <translation>Komposition auswählen</translation>
        </message>
        <message>
            <source>Edit composition</source>
            <translation>Komposition bearbeiten</translation>
        </message>
        <message>
            <source>Refresh table</source>
            <translation>Tabelle aktualisieren</translation>
        </message>
        <message>
            <source>Account &amp;cards...</source>
            <translation>Konto&amp;auszüge...</translation>
        </message>
        <message>
            <source>Count: %1</source>
            <translation>Anzahl: %1</translation>
        </message>
        <message>
            <source>Sum: %1</source>
            <translation>Summe: %1</translation>
        </message>
        <message>
            <source>&amp;Open link</source>
            <translation>Link ö&amp;ffnen</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Rückgängig</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Wiederholen</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>&amp;Ausschneiden</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopieren</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Einfügen</translation>
        </message>
        <message>
            <source>I&amp;nsert copied cells</source>
            <translation>Kopierte &amp;Zellen einfügen</translation>
        </message>
        <message>
            <source>Select a&amp;ll</source>
            <translation>A&amp;lles auswählen</translation>
        </message>
        <message>
            <source>Copy from abo&amp;ve</source>
            <translation>&amp;Von oben kopieren</translation>
        </message>
        <message>
            <source>E&amp;xecute command</source>
            <translation>Befehl aus&amp;führen</translation>
        </message>
        <message>
            <source>&amp;Insert rows...</source>
            <translation>Zeilen ei&amp;nfügen...</translation>
        </message>
        <message>
            <source>&amp;Add rows...</source>
            <translation>Zeilen &amp;hinzufügen...</translation>
        </message>
        <message>
            <source>Duplicate ro&amp;ws...</source>
            <translation>Zeilen d&amp;uplizieren...</translation>
        </message>
        <message>
            <source>Cop&amp;y rows</source>
            <translation>Zeilen kop&amp;ieren</translation>
        </message>
        <message>
            <source>&amp;Delete rows...</source>
            <translation>Zeilen lö&amp;schen...</translation>
        </message>
        <message>
            <source>In&amp;sert copied rows</source>
            <translation>Kopierte Zeilen einf&amp;ügen</translation>
        </message>
        <message>
            <source>Pr&amp;otect rows...</source>
            <translation>Zeilen schü&amp;tzen...</translation>
        </message>
        <message>
            <source>Unprot&amp;ect rows...</source>
            <translation>Zeilenschutz aufhe&amp;ben...</translation>
        </message>
        <message>
            <source>A&amp;dd row</source>
            <translation>Zeile hinzu&amp;fügen</translation>
        </message>
        <message>
            <source>&amp;Search...</source>
            <translation>&amp;Suchen...</translation>
        </message>
        <message>
            <source>Search &amp;next</source>
            <translation>&amp;Weitersuchen</translation>
        </message>
        <message>
            <source>&amp;Replace...</source>
            <translation>Erset&amp;zen...</translation>
        </message>
        <message>
            <source>Rena&amp;me...</source>
            <translation>U&amp;mbenennen...</translation>
        </message>
        <message>
            <source>&amp;Go to...</source>
            <translation>&amp;Gehe zu...</translation>
        </message>
        <message>
            <source>Go to &amp;original row</source>
            <translation>Zur &amp;Originalzeile</translation>
        </message>
        <message>
            <source>Ex&amp;tract rows...</source>
            <translation>Zeilen ex&amp;trahieren...</translation>
        </message>
        <message>
            <source>Sort ro&amp;ws...</source>
            <translation>Zeilen so&amp;rtieren...</translation>
        </message>
        <message>
            <source>&amp;Import rows...</source>
            <translation>Zeilen &amp;importieren...</translation>
        </message>
        <message>
            <source>&amp;Columns setup...</source>
            <translation>S&amp;palten einrichten...</translation>
        </message>
        <message>
            <source>&amp;Views setup...</source>
            <translation>&amp;Ansichten einrichten...</translation>
        </message>
        <message>
            <source>Extract rows</source>
            <translation>Zeilen extrahieren</translation>
        </message>
        <message>
            <source>Open invoice link</source>
            <translation>Rechnungslink öffnen</translation>
        </message>
        <message>
            <source>&amp;Default style</source>
            <translation>&amp;Standardstil</translation>
        </message>
        <message>
            <source>&amp;8 points</source>
            <translation>&amp;8 Punkt</translation>
        </message>
        <message>
            <source>1&amp;0 points</source>
            <translation>1&amp;0 Punkt</translation>
        </message>
        <message>
            <source>1&amp;2 points</source>
            <translation>1&amp;2 Punkt</translation>
        </message>
        <message>
            <source>1&amp;4 points</source>
            <translation>1&amp;4 Punkt</translation>
        </message>
        <message>
            <source>12 &amp;points bold</source>
            <translation>12 &amp;Punkt fett</translation>
        </message>
        <message>
            <source>14 p&amp;oints bold</source>
            <translation>14 P&amp;unkt fett</translation>
        </message>
        <message>
            <source>&amp;Bold</source>
            <translation>&amp;Fett</translation>
        </message>
        <message>
            <source>&amp;Italic</source>
            <translation>&amp;Kursiv</translation>
        </message>
        <message>
            <source>Modify default st&amp;yle...</source>
            <translation>Standardst&amp;il ändern...</translation>
        </message>
        <message>
            <source>Calculate row &amp;height</source>
            <translation>Zeilen&amp;höhe berechnen</translation>
        </message>
        <message>
            <source>Calculate all &amp;row heights</source>
            <translation>Alle Zeilenhöhen &amp;berechnen</translation>
        </message>
        <message>
            <source>Re&amp;set all row heights</source>
            <translation>Alle Zeilenhöhen &amp;zurücksetzen</translation>
        </message>
        <message>
            <source>Pa&amp;ge break</source>
            <translation>Seite&amp;numbruch</translation>
        </message>
        <message>
            <source>Rows to add</source>
            <translation>Hinzuzufügende Zeilen</translation>
        </message>
        <message>
            <source>Rows to insert</source>
            <translation>Einzufügende Zeilen</translation>
        </message>
        <message>
            <source>Rows to delete</source>
            <translation>Zu löschende Zeilen</translation>
        </message>
        <message>
            <source>Rows to protect</source>
            <translation>Zu schützende Zeilen</translation>
        </message>
        <message>
            <source>Rows to unprotect</source>
            <translation>Zeilen, deren Schutz aufgehoben wird</translation>
        </message>
        <message>
            <source>Go to row</source>
            <translation>Zur Zeile</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>&amp;Data</source>
            <translation>D&amp;aten</translation>
        </message>
        <message>
            <source>&amp;Export rows</source>
            <translation>Zeilen &amp;exportieren</translation>
        </message>
        <message>
            <source>F&amp;ormat</source>
            <translation>F&amp;ormat</translation>
        </message>
        <message>
            <source>Rename %1 %2 to</source>
            <translation>%1 %2 umbenennen in</translation>
        </message>
        <message>
            <source>New value not valid.</source>
            <translation>Neuer Wert nicht gültig.</translation>
        </message>
        <message>
            <source>New value same as precedent.</source>
            <translation>Neuer Wert gleich wie der bisherige.</translation>
        </message>
        <message>
            <source>New value can't be empty.</source>
            <translation>Neuer Wert darf nicht leer sein.</translation>
        </message>
    </context>
    <context>
        <name>TabDisponiCampiLabel</name>
        <message>
            <source>Compose label</source>
            <translation>Etikette zusammenstellen</translation>
        </message>
        <message>
            <source>Field list</source>
            <translation>Feldliste</translation>
        </message>
        <message>
            <source>Add &amp;Field</source>
            <translation>&amp;Feld hinzufügen</translation>
        </message>
        <message>
            <source>View labels</source>
            <translation>Etiketten anzeigen</translation>
        </message>
        <message>
            <source>&amp;Preserve line feeds and spaces</source>
            <translation>Zeilenumbrüche und Leerzeichen &amp;beibehalten</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiaBaseMulti</name>
        <message>
            <source>Foreign currency</source>
            <translation>Fremdwährung</translation>
        </message>
        <message>
            <source>Account for exch&amp;ange rate profit</source>
            <translation>Konto für K&amp;ursgewinn</translation>
        </message>
        <message>
            <source>Account for exchange rate &amp;loss</source>
            <translation>Konto für Kurs&amp;verlust</translation>
        </message>
        <message>
            <source>Currency &amp;2</source>
            <translation>Währung &amp;2</translation>
        </message>
        <message>
            <source>&amp;Decimal points Currency 2</source>
            <translation>&amp;Dezimalstellen Währung 2</translation>
        </message>
        <message>
            <source>E&amp;xchange rate valid even from basic currency</source>
            <translation>Wechselkurs auch ab Basiswährung &amp;gültig</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseProspetto</name>
        <message>
            <source>Base</source>
            <translation>Basis</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Bericht</translation>
        </message>
        <message>
            <source>&amp;As on Accounts table</source>
            <translation>&amp;Wie Kontentabelle</translation>
        </message>
        <message>
            <source>A&amp;ccounts by class</source>
            <translation>K&amp;onten nach Klasse</translation>
        </message>
        <message>
            <source>&amp;External accounting report</source>
            <translation>&amp;Externer Buchhaltungsbericht</translation>
        </message>
        <message>
            <source>&amp;Report File</source>
            <translation>&amp;Berichtsdatei</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>D&amp;urchsuchen</translation>
        </message>
        <message>
            <source>Grouping co&amp;lumn</source>
            <translation>Gruppierungs&amp;spalte</translation>
        </message>
        <message>
            <source>S&amp;ignal missing grouping</source>
            <translation>Fehlende Gruppierung &amp;melden</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Optionen</translation>
        </message>
        <message>
            <source>&amp;Show group totals only</source>
            <translation>&amp;Nur Gruppentotale anzeigen</translation>
        </message>
        <message>
            <source>Include accounts &amp;with transactions</source>
            <translation>Konten &amp;mit Buchungen einschliessen</translation>
        </message>
        <message>
            <source>Include accounts with &amp;0 balance</source>
            <translation>Konten mit Saldo &amp;0 einschliessen</translation>
        </message>
        <message>
            <source>E&amp;xclude groups without accounts</source>
            <translation>Gruppen ohne Konten a&amp;usschliessen</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampa</name>
        <message>
            <source>Base</source>
            <translation>Basis</translation>
        </message>
        <message>
            <source>Page header</source>
            <translation>Seitenkopf</translation>
        </message>
        <message>
            <source>Row &amp;1</source>
            <translation>Zeile &amp;1</translation>
        </message>
        <message>
            <source>Row &amp;2</source>
            <translation>Zeile &amp;2</translation>
        </message>
        <message>
            <source>Row &amp;3</source>
            <translation>Zeile &amp;3</translation>
        </message>
        <message>
            <source>Row &amp;4</source>
            <translation>Zeile &amp;4</translation>
        </message>
        <message>
            <source>Print c&amp;over page</source>
            <translation>&amp;Deckblatt drucken</translation>
        </message>
        <message>
            <source>Print dat&amp;e</source>
            <translation>&amp;Datum drucken</translation>
        </message>
        <message>
            <source>Print page numbe&amp;rs</source>
            <translation>Seiten&amp;nummern drucken</translation>
        </message>
        <message>
            <source>Column header (Balance / Profit and Loss)</source>
            <translation>Spaltenkopf (Bilanz / Erfolgsrechnung)</translation>
        </message>
        <message>
            <source>&amp;Current year</source>
            <translation>Aktuelles &amp;Jahr</translation>
        </message>
        <message>
            <source>/</source>
            <translation>/</translation>
        </message>
        <message>
            <source>Previo&amp;us year</source>
            <translation>Vor&amp;jahr</translation>
        </message>
        <message>
            <source>Print pages</source>
            <translation>Zu druckende Seiten</translation>
        </message>
        <message>
            <source>&amp;Assets</source>
            <translation>&amp;Aktiven</translation>
        </message>
        <message>
            <source>Liabili&amp;ties</source>
            <translation>Pas&amp;siven</translation>
        </message>
        <message>
            <source>&amp;Expenses</source>
            <translation>Auf&amp;wand</translation>
        </message>
        <message>
            <source>Reve&amp;nue</source>
            <translation>Er&amp;trag</translation>
        </message>
        <message>
            <source>Off Balance Sheet Assets(&amp;5)</source>
            <translation>Ausserbilanz Aktiven(&amp;5)</translation>
        </message>
        <message>
            <source>Off Balance Sheet Liabilities(&amp;6)</source>
            <translation>Ausserbilanz Passiven(&amp;6)</translation>
        </message>
        <message>
            <source>&amp;Loss in Liabilities</source>
            <translation>&amp;Verlust in den Passiven</translation>
        </message>
        <message>
            <source>2 cla&amp;sses per page</source>
            <translation>2 Kla&amp;ssen pro Seite</translation>
        </message>
        <message>
            <source>Include in printout</source>
            <translation>Im Ausdruck einschliessen</translation>
        </message>
        <message>
            <source>Acc&amp;ount number</source>
            <translation>K&amp;ontonummer</translation>
        </message>
        <message>
            <source>Percenta&amp;ges</source>
            <translation>Prozentsät&amp;ze</translation>
        </message>
        <message>
            <source>Accounts with &amp;zero balance</source>
            <translation>Konten mit Saldo &amp;null</translation>
        </message>
        <message>
            <source>Foreign currenc&amp;y</source>
            <translation>Fremdwährun&amp;g</translation>
        </message>
        <message>
            <source>Pre&amp;vious year balances</source>
            <translation>Salden des Vor&amp;jahres</translation>
        </message>
        <message>
            <source>Accounts wit&amp;h transactions</source>
            <translation>Konten mi&amp;t Buchungen</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaColonneDefault</name>
        <message>
            <source>Columns</source>
            <translation>Spalten</translation>
        </message>
        <message>
            <source>Balance sheet</source>
            <translation>Bilanz</translation>
        </message>
        <message>
            <source>Account numbers</source>
            <translation>Kontonummern</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Aktuell</translation>
        </message>
        <message>
            <source>% of row</source>
            <translation>% der Zeile</translation>
        </message>
        <message>
            <source>Foreign currency</source>
            <translation>Fremdwährung</translation>
        </message>
        <message>
            <source>Only foreign currency amounts</source>
            <translation>Nur Beträge in Fremdwährung</translation>
        </message>
        <message>
            <source>All amounts</source>
            <translation>Alle Beträge</translation>
        </message>
        <message>
            <source>Opening</source>
            <translation>Eröffnung</translation>
        </message>
        <message>
            <source>Previous period</source>
            <translation>Vorperiode</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Veränderung</translation>
        </message>
        <message>
            <source>% Change</source>
            <translation>% Veränderung</translation>
        </message>
        <message>
            <source>Previous year</source>
            <translation>Vorjahr</translation>
        </message>
        <message>
            <source>More columns</source>
            <translation>Weitere Spalten</translation>
        </message>
        <message>
            <source>Advanced...</source>
            <translation>Erweitert...</translation>
        </message>
        <message>
            <source>Profit and loss statement</source>
            <translation>Erfolgsrechnung</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Budget</translation>
        </message>
        <message>
            <source>Year-to-date</source>
            <translation>Seit Jahresbeginn</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaColonneIntestazioni</name>
        <message>
            <source>Headers and Options</source>
            <translation>Überschriften und Optionen</translation>
        </message>
        <message>
            <source>Headers</source>
            <translation>Überschriften</translation>
        </message>
        <message>
            <source>Row &amp;1</source>
            <translation>Zeile &amp;1</translation>
        </message>
        <message>
            <source>Row &amp;2</source>
            <translation>Zeile &amp;2</translation>
        </message>
        <message>
            <source>Row &amp;3</source>
            <translation>Zeile &amp;3</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>&amp;Visible</source>
            <translation>S&amp;ichtbar</translation>
        </message>
        <message>
            <source>&amp;Display as a total column</source>
            <translation>Als Total&amp;spalte anzeigen</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Column Name</source>
            <translation>Spaltenname</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Periode</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaIncludi</name>
        <message>
            <source>Rows</source>
            <translation>Zeilen</translation>
        </message>
        <message>
            <source>Include</source>
            <translation>Einschliessen</translation>
        </message>
        <message>
            <source>&amp;Accounts</source>
            <translation>&amp;Konten</translation>
        </message>
        <message>
            <source>Accounts with &amp;zero balance</source>
            <translation>Konten mit Saldo &amp;null</translation>
        </message>
        <message>
            <source>Accounts wit&amp;h transactions</source>
            <translation>Konten mi&amp;t Buchungen</translation>
        </message>
        <message>
            <source>Groups with zero &amp;balance</source>
            <translation>Gruppen mit Saldo nu&amp;ll</translation>
        </message>
        <message>
            <source>&amp;Empty rows</source>
            <translation>&amp;Leere Zeilen</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaPagina</name>
        <message>
            <source>Page</source>
            <translation>Seite</translation>
        </message>
        <message>
            <source>Header</source>
            <translation>Kopfzeile</translation>
        </message>
        <message>
            <source>Row &amp;1</source>
            <translation>Zeile &amp;1</translation>
        </message>
        <message>
            <source>Row &amp;2</source>
            <translation>Zeile &amp;2</translation>
        </message>
        <message>
            <source>Row &amp;3</source>
            <translation>Zeile &amp;3</translation>
        </message>
        <message>
            <source>Row &amp;4</source>
            <translation>Zeile &amp;4</translation>
        </message>
        <message>
            <source>Print &amp;period and/or subdivision</source>
            <translation>&amp;Periode und/oder Unterteilung drucken</translation>
        </message>
        <message>
            <source>Footer</source>
            <translation>Fusszeile</translation>
        </message>
        <message>
            <source>Print page &amp;numbers</source>
            <translation>Seiten&amp;nummern drucken</translation>
        </message>
        <message>
            <source>Print &amp;date</source>
            <translation>&amp;Datum drucken</translation>
        </message>
        <message>
            <source>Print &amp;cover page</source>
            <translation>Deck&amp;blatt drucken</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaSezioniJC</name>
        <message>
            <source>Rows</source>
            <translation>Zeilen</translation>
        </message>
        <message>
            <source>&amp;As on Accounts table</source>
            <translation>&amp;Wie Kontentabelle</translation>
        </message>
        <message>
            <source>Current item</source>
            <translation>Aktuelles Element</translation>
        </message>
        <message>
            <source>Hide &amp;section</source>
            <translation>&amp;Abschnitt ausblenden</translation>
        </message>
        <message>
            <source>Hide &amp;child rows</source>
            <translation>&amp;Untergeordnete Zeilen ausblenden</translation>
        </message>
        <message>
            <source>Hide current &amp;row</source>
            <translation>Aktuelle &amp;Zeile ausblenden</translation>
        </message>
        <message>
            <source>Sho&amp;w as account</source>
            <translation>Als Konto an&amp;zeigen</translation>
        </message>
        <message>
            <source>Start on new &amp;page</source>
            <translation>Auf neuer &amp;Seite beginnen</translation>
        </message>
        <message>
            <source>&amp;Alternative text</source>
            <translation>&amp;Alternativer Text</translation>
        </message>
        <message>
            <source>Gr&amp;oup for % calculation (%)</source>
            <translation>Gr&amp;uppe für %-Berechnung (%)</translation>
        </message>
        <message>
            <source>Section </source>
            <translation>Abschnitt </translation>
        </message>
        <message>
            <source>Group: </source>
            <translation>Gruppe: </translation>
        </message>
        <message>
            <source>Row: </source>
            <translation>Zeile: </translation>
        </message>
        <message>
            <source>Empty Row</source>
            <translation>Leere Zeile</translation>
        </message>
        <message>
            <source>Determined by software</source>
            <translation>Von der Software bestimmt</translation>
        </message>
    </context>
    <context>
        <name>TabIvaChASaldo</name>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>1. vat rate (code 321)</source>
            <translation>1. MWST-Satz (Ziffer 321)</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>2. vat  rate (code 331)</source>
            <translation>2. MWST-Satz (Ziffer 331)</translation>
        </message>
        <message>
            <source>1. vat rate (code 320 - until 31.12.2010)</source>
            <translation>1. MWST-Satz (Ziffer 320 - bis 31.12.2010)</translation>
        </message>
        <message>
            <source>2. vat  rate (code 330 - until 31.12.2010)</source>
            <translation>2. MWST-Satz (Ziffer 330 - bis 31.12.2010)</translation>
        </message>
    </context>
    <context>
        <name>TabKivCartellaBase</name>
        <message>
            <source>File properties</source>
            <translation>Dateieigenschaften</translation>
        </message>
        <message>
            <source>Header left</source>
            <translation>Kopfzeile links</translation>
        </message>
        <message>
            <source>Header right</source>
            <translation>Kopfzeile rechts</translation>
        </message>
    </context>
    <context>
        <name>TabKivCartellaPassword</name>
        <message>
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>Confirm old password</source>
            <translation>Altes Passwort bestätigen</translation>
        </message>
        <message>
            <source>New password</source>
            <translation>Neues Passwort</translation>
        </message>
        <message>
            <source>Confirm new password</source>
            <translation>Neues Passwort bestätigen</translation>
        </message>
    </context>
    <context>
        <name>TabKivCartellaVaria</name>
        <message>
            <source>Other</source>
            <translation>Andere</translation>
        </message>
        <message>
            <source>Current language</source>
            <translation>Aktuelle Sprache</translation>
        </message>
        <message>
            <source>Creation language</source>
            <translation>Sprache bei Erstellung</translation>
        </message>
    </context>
    <context>
        <name>TabLayout</name>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Schriftgrösse</translation>
        </message>
        <message>
            <source> %</source>
            <translation> %</translation>
        </message>
        <message>
            <source>&amp;Page orientation</source>
            <translation>&amp;Seitenausrichtung</translation>
        </message>
    </context>
    <context>
        <name>TabMargini</name>
        <message>
            <source>Margins</source>
            <translation>Ränder</translation>
        </message>
        <message>
            <source>&amp;Top</source>
            <translation>&amp;Oben</translation>
        </message>
        <message>
            <source> cm</source>
            <translation> cm</translation>
        </message>
        <message>
            <source>&amp;Bottom</source>
            <translation>&amp;Unten</translation>
        </message>
        <message>
            <source>&amp;Left</source>
            <translation>&amp;Links</translation>
        </message>
        <message>
            <source>&amp;Right</source>
            <translation>&amp;Rechts</translation>
        </message>
        <message>
            <source>&amp;Header</source>
            <translation>&amp;Kopfzeile</translation>
        </message>
        <message>
            <source>&amp;Footer</source>
            <translation>&amp;Fusszeile</translation>
        </message>
        <message>
            <source>&amp;Increase margins to printable area</source>
            <translation>Ränder auf den druckbaren Bereich &amp;vergrössern</translation>
        </message>
    </context>
    <context>
        <name>TabOpzioniIva</name>
        <message>
            <source>VAT/Sales tax</source>
            <translation>MWST</translation>
        </message>
        <message>
            <source>Include &amp;transactions</source>
            <translation>&amp;Buchungen einschliessen</translation>
        </message>
        <message>
            <source>Include totals by Acc&amp;ount</source>
            <translation>Totale nach K&amp;onto einschliessen</translation>
        </message>
        <message>
            <source>Include totals by &amp;Code</source>
            <translation>Totale nach &amp;Code einschliessen</translation>
        </message>
        <message>
            <source>Include totals by Pe&amp;rcentage</source>
            <translation>Totale nach P&amp;rozentsatz einschliessen</translation>
        </message>
        <message>
            <source>Include un&amp;used codes</source>
            <translation>Nicht ver&amp;wendete Codes einschliessen</translation>
        </message>
        <message>
            <source>Use own (Group, Gr) grouping &amp;scheme</source>
            <translation>Eigenes Gruppierungs&amp;schema (Gruppe, Gr) verwenden</translation>
        </message>
        <message>
            <source>Sort transactions &amp;by</source>
            <translation>Buchungen sortieren &amp;nach</translation>
        </message>
        <message>
            <source>Partial report</source>
            <translation>Teilbericht</translation>
        </message>
        <message>
            <source>Only co&amp;de specified</source>
            <translation>Nur angegebener Co&amp;de</translation>
        </message>
        <message>
            <source>Only &amp;group specified</source>
            <translation>Nur angegebene &amp;Gruppe</translation>
        </message>
    </context>
    <context>
        <name>TabPageSettingsLabel</name>
        <message>
            <source>Page settings</source>
            <translation>Seiteneinstellungen</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Seite</translation>
        </message>
        <message>
            <source>&amp;Left margin</source>
            <translation>&amp;Linker Rand</translation>
        </message>
        <message>
            <source> cm</source>
            <translation> cm</translation>
        </message>
        <message>
            <source>Right &amp;margin</source>
            <translation>Rechter &amp;Rand</translation>
        </message>
        <message>
            <source>Top mar&amp;gin</source>
            <translation>Ob&amp;erer Rand</translation>
        </message>
        <message>
            <source>&amp;Bottom margin</source>
            <translation>&amp;Unterer Rand</translation>
        </message>
        <message>
            <source>&amp;Number horizontal labels</source>
            <translation>Anzahl &amp;horizontale Etiketten</translation>
        </message>
        <message>
            <source>N&amp;umber vertical labels</source>
            <translation>Anzahl &amp;vertikale Etiketten</translation>
        </message>
        <message>
            <source>Print Lan&amp;dscape</source>
            <translation>&amp;Querformat drucken</translation>
        </message>
        <message>
            <source>&amp;Arrange labels from right to left</source>
            <translation>Etiketten von rechts nach links &amp;anordnen</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>Etikette</translation>
        </message>
        <message>
            <source>L&amp;eft margin</source>
            <translation>Lin&amp;ker Rand</translation>
        </message>
        <message>
            <source>R&amp;ight margin</source>
            <translation>Rech&amp;ter Rand</translation>
        </message>
        <message>
            <source>To&amp;p margin</source>
            <translation>O&amp;berer Rand</translation>
        </message>
        <message>
            <source>Bo&amp;ttom margin</source>
            <translation>Unterer Ran&amp;d</translation>
        </message>
        <message>
            <source>Center text &amp;horizontally</source>
            <translation>Text horizontal &amp;zentrieren</translation>
        </message>
        <message>
            <source>Center text verticall&amp;y</source>
            <translation>Te&amp;xt vertikal zentrieren</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Schriftgrösse</translation>
        </message>
        <message>
            <source>Base &amp;size</source>
            <translation>Basis&amp;grösse</translation>
        </message>
        <message>
            <source> pt</source>
            <translation> pt</translation>
        </message>
        <message>
            <source>&amp;Reduce to fit, but no less than</source>
            <translation>Anpassend verkleinern, aber &amp;nicht unter</translation>
        </message>
    </context>
    <context>
        <name>TabPreferito</name>
        <message>
            <source>Composition</source>
            <translation>Komposition</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>&amp;Open settings dialog </source>
            <translation>Einstellungsdialog &amp;öffnen </translation>
        </message>
        <message>
            <source>&amp;Read only</source>
            <translation>&amp;Schreibgeschützt</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Zurücksetzen</translation>
        </message>
    </context>
    <context>
        <name>TabReportSemplice</name>
        <message>
            <source>Enhanced statement</source>
            <translation>Erweiterter Bericht</translation>
        </message>
        <message>
            <source>Page headers</source>
            <translation>Seitenkopfzeilen</translation>
        </message>
        <message>
            <source>Row &amp;1</source>
            <translation>Zeile &amp;1</translation>
        </message>
        <message>
            <source>Row &amp;2</source>
            <translation>Zeile &amp;2</translation>
        </message>
        <message>
            <source>Row &amp;3</source>
            <translation>Zeile &amp;3</translation>
        </message>
        <message>
            <source>Row &amp;4</source>
            <translation>Zeile &amp;4</translation>
        </message>
        <message>
            <source>Column headers</source>
            <translation>Spaltenüberschriften</translation>
        </message>
        <message>
            <source>&amp;Initial date</source>
            <translation>&amp;Anfangsdatum</translation>
        </message>
        <message>
            <source>Final &amp;date</source>
            <translation>&amp;Enddatum</translation>
        </message>
        <message>
            <source>Previo&amp;us year</source>
            <translation>Vor&amp;jahr</translation>
        </message>
        <message>
            <source>Print pages</source>
            <translation>Zu druckende Seiten</translation>
        </message>
        <message>
            <source>&amp;Accounts</source>
            <translation>&amp;Konten</translation>
        </message>
        <message>
            <source>&amp;Categories</source>
            <translation>Ka&amp;tegorien</translation>
        </message>
        <message>
            <source>I&amp;nitial page</source>
            <translation>&amp;Anfangsseite</translation>
        </message>
        <message>
            <source>&amp;End of page after Accounts</source>
            <translation>Seiten&amp;ende nach den Konten</translation>
        </message>
        <message>
            <source>Include in printout</source>
            <translation>Im Ausdruck einschliessen</translation>
        </message>
        <message>
            <source>Acc&amp;ount number</source>
            <translation>K&amp;ontonummer</translation>
        </message>
        <message>
            <source>Accounts with &amp;zero balance</source>
            <translation>Konten mit Saldo &amp;null</translation>
        </message>
        <message>
            <source>Percenta&amp;ges</source>
            <translation>Prozentsät&amp;ze</translation>
        </message>
        <message>
            <source>Accounts wit&amp;h transactions</source>
            <translation>Konten mi&amp;t Buchungen</translation>
        </message>
        <message>
            <source>Pre&amp;vious year balances</source>
            <translation>Salden des Vor&amp;jahres</translation>
        </message>
        <message>
            <source>Da&amp;te</source>
            <translation>Da&amp;tum</translation>
        </message>
        <message>
            <source>&amp;Budget balances</source>
            <translation>&amp;Budgetsalden</translation>
        </message>
        <message>
            <source>Page numbe&amp;rs</source>
            <translation>Seiten&amp;nummern</translation>
        </message>
    </context>
    <context>
        <name>TabSchedaContoBase</name>
        <message>
            <source>Accounts/Categories</source>
            <translation>Konten/Kategorien</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Auswahl</translation>
        </message>
        <message>
            <source>&amp;Accounts</source>
            <translation>&amp;Konten</translation>
        </message>
        <message>
            <source>&amp;Categories</source>
            <translation>Ka&amp;tegorien</translation>
        </message>
        <message>
            <source>Cost c&amp;enters</source>
            <translation>Kosten&amp;stellen</translation>
        </message>
        <message>
            <source>Se&amp;lect all</source>
            <translation>&amp;Alle auswählen</translation>
        </message>
        <message>
            <source>&amp;Deselect all</source>
            <translation>Alle ab&amp;wählen</translation>
        </message>
        <message>
            <source>Alphabetic &amp;order</source>
            <translation>Alphabetische &amp;Reihenfolge</translation>
        </message>
    </context>
    <context>
        <name>TabSchedaContoOpzioni</name>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>&amp;Lines before end of page</source>
            <translation>&amp;Zeilen vor Seitenende</translation>
        </message>
        <message>
            <source>One account per &amp;page</source>
            <translation>Ein Konto pro &amp;Seite</translation>
        </message>
        <message>
            <source>Repeat &amp;column's headers</source>
            <translation>Spaltenüberschriften &amp;wiederholen</translation>
        </message>
        <message>
            <source>Include &amp;accounts with no transactions</source>
            <translation>&amp;Konten ohne Buchungen einschliessen</translation>
        </message>
    </context>
    <context>
        <name>TabSelezionaDaLista</name>
        <message>
            <source>Sort column</source>
            <translation>Sortierspalte</translation>
        </message>
        <message>
            <source>&amp;Value</source>
            <translation>&amp;Wert</translation>
        </message>
    </context>
    <context>
        <name>TabSelezionaPeriodo</name>
        <message>
            <source>Period</source>
            <translation>Periode</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alles</translation>
        </message>
        <message>
            <source>Period selected</source>
            <translation>Ausgewählte Periode</translation>
        </message>
        <message>
            <source>Start date (inclusive)</source>
            <translation>Anfangsdatum (inklusive)</translation>
        </message>
        <message>
            <source>End date (inclusive)</source>
            <translation>Enddatum (inklusive)</translation>
        </message>
        <message>
            <source>&amp;All %1</source>
            <translation>&amp;Alles %1</translation>
        </message>
    </context>
    <context>
        <name>TabSelezionaSuddivisionePeriodo</name>
        <message>
            <source>Subdivision</source>
            <translation>Unterteilung</translation>
        </message>
        <message>
            <source>&amp;None</source>
            <translation>&amp;Keine</translation>
        </message>
        <message>
            <source>&amp;Subdivision by period</source>
            <translation>&amp;Unterteilung nach Periode</translation>
        </message>
        <message>
            <source>&amp;Only segment</source>
            <translation>&amp;Nur Segment</translation>
        </message>
        <message>
            <source>Create periods for the whole &amp;year</source>
            <translation>Perioden für das ganze &amp;Jahr erstellen</translation>
        </message>
        <message>
            <source>&amp;Totals column</source>
            <translation>&amp;Totalspalte</translation>
        </message>
        <message>
            <source>&amp;Max number of divisions</source>
            <translation>&amp;Höchstzahl der Unterteilungen</translation>
        </message>
        <message>
            <source>Subdivision by se&amp;gment</source>
            <translation>Unterteilung nach Se&amp;gment</translation>
        </message>
        <message>
            <source>Tota&amp;ls column</source>
            <translation>Tota&amp;lspalte</translation>
        </message>
        <message>
            <source>Segment Header</source>
            <translation>Segmentkopf</translation>
        </message>
        <message>
            <source>(Select all)</source>
            <translation>(Alle auswählen)</translation>
        </message>
    </context>
    <context>
        <name>TabSingleEntryJournal</name>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>&amp;Add opening transactions</source>
            <translation>Eröffnungsbuchungen &amp;hinzufügen</translation>
        </message>
    </context>
    <context>
        <name>TabStampaLabel</name>
        <message>
            <source>Print</source>
            <translation>Druck</translation>
        </message>
        <message>
            <source>First label starting position</source>
            <translation>Startposition der ersten Etikette</translation>
        </message>
        <message>
            <source>&amp;Horizontal</source>
            <translation>&amp;Horizontal</translation>
        </message>
        <message>
            <source>&amp;Vertical</source>
            <translation>&amp;Vertikal</translation>
        </message>
        <message>
            <source>No. c&amp;opies of each label</source>
            <translation>Anzahl &amp;Kopien jeder Etikette</translation>
        </message>
        <message>
            <source>&amp;Selected lines only</source>
            <translation>Nur a&amp;usgewählte Zeilen</translation>
        </message>
        <message>
            <source>&amp;Warn if text exceeds label</source>
            <translation>&amp;Warnen, wenn der Text die Etikette übersteigt</translation>
        </message>
    </context>
    <context>
        <name>TabStile</name>
        <message>
            <source>Style</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>&amp;Use style</source>
            <translation>Stil &amp;verwenden</translation>
        </message>
        <message>
            <source>&amp;Style property</source>
            <translation>&amp;Stileigenschaft</translation>
        </message>
        <message>
            <source>&amp;Value</source>
            <translation>&amp;Wert</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>Ä&amp;ndern...</translation>
        </message>
        <message>
            <source>&amp;Default</source>
            <translation>&amp;Standard</translation>
        </message>
        <message>
            <source>&amp;Ignore line formatting</source>
            <translation>Zeilenformatierung &amp;ignorieren</translation>
        </message>
        <message>
            <source>&amp;External style</source>
            <translation>&amp;Externer Stil</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Dur&amp;chsuchen...</translation>
        </message>
        <message>
            <source>&amp;Inline style</source>
            <translation>&amp;Inline-Stil</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Optionen</translation>
        </message>
    </context>
    <context>
        <name>TabStileNumeri</name>
        <message>
            <source>Number Formats</source>
            <translation>Zahlenformate</translation>
        </message>
        <message>
            <source>&amp;Divide by 1,000</source>
            <translation>Durch 1'000 &amp;teilen</translation>
        </message>
        <message>
            <source>Show &amp;cents</source>
            <translation>&amp;Rappen anzeigen</translation>
        </message>
        <message>
            <source>Show &amp;zero amounts</source>
            <translation>&amp;Nullbeträge anzeigen</translation>
        </message>
        <message>
            <source>&amp;Negative numbers</source>
            <translation>&amp;Negative Zahlen</translation>
        </message>
        <message>
            <source>Show in &amp;red</source>
            <translation>&amp;Rot anzeigen</translation>
        </message>
    </context>
    <context>
        <name>TabTesti</name>
        <message>
            <source>Texts</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Hinzufügen...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Entfernen</translation>
        </message>
        <message>
            <source>Key</source>
            <translation>Schlüssel</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Wert</translation>
        </message>
        <message>
            <source>Key can't be empty</source>
            <translation>Schlüssel darf nicht leer sein</translation>
        </message>
        <message>
            <source>Key is already used</source>
            <translation>Schlüssel wird bereits verwendet</translation>
        </message>
        <message>
            <source>Add key</source>
            <translation>Schlüssel hinzufügen</translation>
        </message>
        <message>
            <source>Key can't be changed</source>
            <translation>Schlüssel kann nicht geändert werden</translation>
        </message>
        <message>
            <source>Rename key</source>
            <translation>Schlüssel umbenennen</translation>
        </message>
    </context>
    <context>
        <name>TipoDefCampo</name>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Zahl</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>Betrag</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Uhrzeit</translation>
        </message>
        <message>
            <source>True/False</source>
            <translation>Wahr/Falsch</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>type it as %1</source>
            <translation>als %1 eingeben</translation>
        </message>
    </context>
    <context>
        <name>WaitTool</name>
        <message>
            <source>No pending operation ...</source>
            <translation>Kein laufender Vorgang ...</translation>
        </message>
    </context>
    <context>
        <name>WdgMessageList</name>
        <message>
            <source>Go to row</source>
            <translation>Zur Zeile</translation>
        </message>
        <message>
            <source>Recheck</source>
            <translation>Neu prüfen</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Clear all</source>
            <translation>Alle löschen</translation>
        </message>
        <message>
            <source>View help</source>
            <translation>Hilfe anzeigen</translation>
        </message>
    </context>
    <context>
        <name>WdgPreferiti</name>
        <message>
            <source>Compositions</source>
            <translation>Kompositionen</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Edit...</source>
            <translation>Bearbeiten...</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Duplicate...</source>
            <translation>Duplizieren...</translation>
        </message>
        <message>
            <source>Rename...</source>
            <translation>Umbenennen...</translation>
        </message>
        <message>
            <source>Add new</source>
            <translation>Neu hinzufügen</translation>
        </message>
        <message>
            <source>New...</source>
            <translation>Neu...</translation>
        </message>
    </context>
    <context>
        <name>WidgetPreferiti</name>
        <message>
            <source>Id</source>
            <translation>Id</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
    </context>
    <context>
        <name>WinStartPage</name>
        <message>
            <source>Start page</source>
            <translation>Startseite</translation>
        </message>
        <message>
            <source>Edit list...</source>
            <translation>Liste bearbeiten...</translation>
        </message>
        <message>
            <source>Remove all</source>
            <translation>Alle entfernen</translation>
        </message>
        <message>
            <source>Add to favorites</source>
            <translation>Zu Favoriten hinzufügen</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Highlights</source>
            <translation>Höhepunkte</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Neuigkeiten</translation>
        </message>
        <message>
            <source>Favorites</source>
            <translation>Favoriten</translation>
        </message>
        <message>
            <source>Recent files</source>
            <translation>Zuletzt verwendete Dateien</translation>
        </message>
        <message>
            <source>Open file...</source>
            <translation>Datei öffnen...</translation>
        </message>
        <message>
            <source>Create new...</source>
            <translation>Neu erstellen...</translation>
        </message>
    </context>
    <context>
        <name>kiv70</name>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Edit bar</source>
            <translation>Bearbeitungsleiste</translation>
        </message>
        <message>
            <source>No e-mail address for feedback is set. Enter one in %1.</source>
            <translation>Es ist keine E-Mail-Adresse für Feedback festgelegt. Geben Sie eine unter %1 ein.</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>&amp;Neu...</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>Ö&amp;ffnen...</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Schliessen</translation>
        </message>
        <message>
            <source>Close a&amp;ll</source>
            <translation>&amp;Alle schliessen</translation>
        </message>
        <message>
            <source>&amp;File and accounting properties...</source>
            <translation>&amp;Datei- und Buchhaltungseigenschaften...</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>Spei&amp;chern</translation>
        </message>
        <message>
            <source>Save &amp;as...</source>
            <translation>Speichern &amp;unter...</translation>
        </message>
        <message>
            <source>Sa&amp;ve all</source>
            <translation>A&amp;lle speichern</translation>
        </message>
        <message>
            <source>Page set&amp;up...</source>
            <translation>Seite &amp;einrichten...</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>D&amp;rucken...</translation>
        </message>
        <message>
            <source>Create P&amp;df...</source>
            <translation>&amp;PDF erstellen...</translation>
        </message>
        <message>
            <source>Print previe&amp;w...</source>
            <translation>Druck&amp;vorschau...</translation>
        </message>
        <message>
            <source>Send file via &amp;Email...</source>
            <translation>Datei per E-&amp;Mail senden...</translation>
        </message>
        <message>
            <source>Open folde&amp;r</source>
            <translation>&amp;Ordner öffnen</translation>
        </message>
        <message>
            <source>&amp;Clear list recent files</source>
            <translation>Liste der zuletzt verwendeten Dateien &amp;leeren</translation>
        </message>
        <message>
            <source>&amp;Add to favorites</source>
            <translation>Zu Favoriten &amp;hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Edit list favorites...</source>
            <translation>Favoritenliste &amp;bearbeiten...</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Copy from above</source>
            <translation>Von oben kopieren</translation>
        </message>
        <message>
            <source>Add row</source>
            <translation>Zeile hinzufügen</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Fett</translation>
        </message>
        <message>
            <source>&amp;Recheck accounting</source>
            <translation>Buchhaltung neu &amp;prüfen</translation>
        </message>
        <message>
            <source>Search...</source>
            <translation>Suchen...</translation>
        </message>
        <message>
            <source>Search next</source>
            <translation>Weitersuchen</translation>
        </message>
        <message>
            <source>Columns setup...</source>
            <translation>Spalten einrichten...</translation>
        </message>
        <message>
            <source>File &amp;info</source>
            <translation>Datei&amp;informationen</translation>
        </message>
        <message>
            <source>Add ne&amp;w functionalities...</source>
            <translation>Neue &amp;Funktionen hinzufügen...</translation>
        </message>
        <message>
            <source>&amp;Create file copy...</source>
            <translation>Datei&amp;kopie erstellen...</translation>
        </message>
        <message>
            <source>C&amp;onvert to new file...</source>
            <translation>In &amp;neue Datei konvertieren...</translation>
        </message>
        <message>
            <source>Merge &amp;file...</source>
            <translation>Datei &amp;zusammenführen...</translation>
        </message>
        <message>
            <source>&amp;Program options...</source>
            <translation>&amp;Programmoptionen...</translation>
        </message>
        <message>
            <source>&amp;New window</source>
            <translation>&amp;Neues Fenster</translation>
        </message>
        <message>
            <source>&amp;Tile</source>
            <translation>N&amp;ebeneinander</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <translation>Ü&amp;berlappend</translation>
        </message>
        <message>
            <source>Ne&amp;xt window</source>
            <translation>Nächstes &amp;Fenster</translation>
        </message>
        <message>
            <source>&amp;Previous window</source>
            <translation>&amp;Vorheriges Fenster</translation>
        </message>
        <message>
            <source>Warnin&amp;g messages</source>
            <translation>&amp;Warnmeldungen</translation>
        </message>
        <message>
            <source>&amp;Acoustic signal</source>
            <translation>&amp;Akustisches Signal</translation>
        </message>
        <message>
            <source>C&amp;lear messages</source>
            <translation>Meldungen &amp;löschen</translation>
        </message>
        <message>
            <source>&amp;Start page</source>
            <translation>&amp;Startseite</translation>
        </message>
        <message>
            <source>&amp;User's guide</source>
            <translation>&amp;Benutzerhandbuch</translation>
        </message>
        <message>
            <source>&amp;Keyboard shortcuts</source>
            <translation>&amp;Tastenkombinationen</translation>
        </message>
        <message>
            <source>&amp;Check for updates...</source>
            <translation>Nach &amp;Aktualisierungen suchen...</translation>
        </message>
        <message>
            <source>&amp;Support center</source>
            <translation>&amp;Supportcenter</translation>
        </message>
        <message>
            <source>Send feedback by &amp;e-mail...</source>
            <translation>Feedback per &amp;E-Mail senden...</translation>
        </message>
        <message>
            <source>&amp;About %1</source>
            <translation>&amp;Über %1</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>Recent files</source>
            <translation>Zuletzt verwendete Dateien</translation>
        </message>
        <message>
            <source>Favori&amp;te files</source>
            <translation>Favor&amp;iten</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>&amp;Werkzeuge</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>&amp;Fenster</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
    </context>
    <context>
        <name>kiv::MsgPanel</name>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Messages</source>
            <translation>Meldungen</translation>
        </message>
        <message>
            <source>Messages (%1)</source>
            <translation>Meldungen (%1)</translation>
        </message>
    </context>
    <context>
        <name>kiv::ProgressDisplay</name>
        <message>
            <source>'%1' canceled.</source>
            <translation>'%1' abgebrochen.</translation>
        </message>
        <message>
            <source>'%1' done.</source>
            <translation>'%1' erledigt.</translation>
        </message>
    </context>
</TS>
