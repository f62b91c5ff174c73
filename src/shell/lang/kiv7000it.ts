<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>AppCommonFileExt</name>
        <message>
            <source>Text</source>
            <translation>Testo</translation>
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
            <translation>Archivio tar</translation>
        </message>
        <message>
            <source>Zip</source>
            <translation>Archivio zip</translation>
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
            <translation>Archivio</translation>
        </message>
        <message>
            <source>Files with secure extention</source>
            <translation>File con estensione sicura</translation>
        </message>
        <message>
            <source>All files</source>
            <translation>Tutti i file</translation>
        </message>
    </context>
    <context>
        <name>AppMsg</name>
        <message>
            <source>The requested operation requires elevation (Run as administrator).</source>
            <translation>L'operazione richiesta necessita dei diritti di amministratore (Esegui come amministratore).</translation>
        </message>
        <message>
            <source>Invalid file format</source>
            <translation>Formato file non valido</translation>
        </message>
        <message>
            <source>Error: No file name</source>
            <translation>Errore: nessun nome file</translation>
        </message>
        <message>
            <source>Error: saving to disk not possible</source>
            <translation>Errore: impossibile salvare su disco</translation>
        </message>
        <message>
            <source>Error: saving to disk not possible. Invalid file path or permission denied.</source>
            <translation>Errore: impossibile salvare su disco. Percorso file non valido o accesso negato.</translation>
        </message>
        <message>
            <source>Error: saving to disk not possible. File is open by another program or permission denied.</source>
            <translation>Errore: impossibile salvare su disco. Il file è aperto in un altro programma o l'accesso è negato.</translation>
        </message>
        <message>
            <source>Error: cannot create backup file</source>
            <translation>Errore: impossibile creare il file di backup</translation>
        </message>
        <message>
            <source>File already exists: Rewrite?</source>
            <translation>Il file esiste già: sovrascrivere?</translation>
        </message>
        <message>
            <source>File is opened in read only mode</source>
            <translation>Il file è aperto in sola lettura</translation>
        </message>
        <message>
            <source>Error: File is open by another user or permission denied.</source>
            <translation>Errore: il file è aperto da un altro utente o l'accesso è negato.</translation>
        </message>
        <message>
            <source>Undefined error</source>
            <translation>Errore non definito</translation>
        </message>
        <message>
            <source>That command cannot be used on multiple selections</source>
            <translation>Questo comando non può essere usato con una selezione multipla</translation>
        </message>
        <message>
            <source>Source and destination area don't match</source>
            <translation>L'area di origine e quella di destinazione non corrispondono</translation>
        </message>
        <message>
            <source>Destination goes beyond table limits</source>
            <translation>La destinazione supera i limiti della tabella</translation>
        </message>
        <message>
            <source>Protected cell: cannot delete or edit.</source>
            <translation>Cella protetta: impossibile eliminare o modificare.</translation>
        </message>
        <message>
            <source>Protected columns or rows: cannot delete or edit.</source>
            <translation>Colonne o righe protette: impossibile eliminare o modificare.</translation>
        </message>
        <message>
            <source>Protected rows: cannot delete or edit</source>
            <translation>Righe protette: impossibile eliminare o modificare</translation>
        </message>
        <message>
            <source>Locked rows: impossible to unprotect</source>
            <translation>Righe bloccate: impossibile togliere la protezione</translation>
        </message>
        <message>
            <source>Protected columns: cannot delete or edit</source>
            <translation>Colonne protette: impossibile eliminare o modificare</translation>
        </message>
        <message>
            <source>Text not found</source>
            <translation>Testo non trovato</translation>
        </message>
        <message>
            <source>Protected table: cannot add or delete rows</source>
            <translation>Tabella protetta: impossibile aggiungere o eliminare righe</translation>
        </message>
        <message>
            <source>Error during row sort: cannot continue</source>
            <translation>Errore durante l'ordinamento delle righe: impossibile continuare</translation>
        </message>
        <message>
            <source>Infinite loop: impossible to calculate totals</source>
            <translation>Ciclo infinito: impossibile calcolare i totali</translation>
        </message>
        <message>
            <source>Upper value has reached maximum allowed</source>
            <translation>Il valore superiore ha raggiunto il massimo consentito</translation>
        </message>
        <message>
            <source>Lower value has reached minimum allowed</source>
            <translation>Il valore inferiore ha raggiunto il minimo consentito</translation>
        </message>
        <message>
            <source>Row length has reached maximum allowed: data not saved</source>
            <translation>La lunghezza della riga ha raggiunto il massimo consentito: dati non salvati</translation>
        </message>
        <message>
            <source>Invalid date</source>
            <translation>Data non valida</translation>
        </message>
        <message>
            <source>Invalid time</source>
            <translation>Ora non valida</translation>
        </message>
        <message>
            <source>Must be a numeric value</source>
            <translation>Deve essere un valore numerico</translation>
        </message>
        <message>
            <source>Error: unknown column type</source>
            <translation>Errore: tipo di colonna sconosciuto</translation>
        </message>
        <message>
            <source>Column not found: probably relates to a file created with a previous version</source>
            <translation>Colonna non trovata: riguarda probabilmente un file creato con una versione precedente</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Errore</translation>
        </message>
        <message>
            <source>Maximum number of open files reached: please close one file</source>
            <translation>Raggiunto il numero massimo di file aperti: chiudere un file</translation>
        </message>
        <message>
            <source>Insufficient memory: cannot carry out operation</source>
            <translation>Memoria insufficiente: impossibile eseguire l'operazione</translation>
        </message>
        <message>
            <source>Impossible to give a file the same name as an open file</source>
            <translation>Impossibile dare a un file lo stesso nome di un file aperto</translation>
        </message>
        <message>
            <source>No search text has been specified</source>
            <translation>Non è stato indicato alcun testo da cercare</translation>
        </message>
        <message>
            <source>Column not found</source>
            <translation>Colonna non trovata</translation>
        </message>
        <message>
            <source>Cannot open file: incompatible type or version</source>
            <translation>Impossibile aprire il file: tipo o versione incompatibile</translation>
        </message>
        <message>
            <source>File not available</source>
            <translation>File non disponibile</translation>
        </message>
        <message>
            <source>Invalid password</source>
            <translation>Password non valida</translation>
        </message>
        <message>
            <source>New passwords are not the same</source>
            <translation>Le nuove password non coincidono</translation>
        </message>
        <message>
            <source>Maximum number of attempts to introduce password has been reached</source>
            <translation>È stato raggiunto il numero massimo di tentativi di inserimento della password</translation>
        </message>
        <message>
            <source>New value not valid for this column</source>
            <translation>Nuovo valore non valido per questa colonna</translation>
        </message>
        <message>
            <source>Language directory not found.
Reinstall the program.</source>
            <translation>Cartella delle lingue non trovata.
Reinstallare il programma.</translation>
        </message>
        <message>
            <source>The system or language files cannot be opened.</source>
            <translation>I file di sistema o di lingua non possono essere aperti.</translation>
        </message>
        <message>
            <source>Error creating Pdf file</source>
            <translation>Errore nella creazione del file PDF</translation>
        </message>
        <message>
            <source>Applications incompatible: impossible to proceed with merge.</source>
            <translation>Applicazioni incompatibili: impossibile procedere con l'unione.</translation>
        </message>
        <message>
            <source>Cannot find recurring transactions to copy</source>
            <translation>Nessuna registrazione ricorrente da copiare trovata</translation>
        </message>
        <message>
            <source>COMMAND ERROR:</source>
            <translation>ERRORE DI COMANDO:</translation>
        </message>
        <message>
            <source>File not found: %1</source>
            <translation>File non trovato: %1</translation>
        </message>
        <message>
            <source>Table not found: %1</source>
            <translation>Tabella non trovata: %1</translation>
        </message>
        <message>
            <source>Column not found: %1</source>
            <translation>Colonna non trovata: %1</translation>
        </message>
        <message>
            <source>Row not found</source>
            <translation>Riga non trovata</translation>
        </message>
        <message>
            <source>Comparison column not found</source>
            <translation>Colonna di confronto non trovata</translation>
        </message>
        <message>
            <source>Comparison value not found</source>
            <translation>Valore di confronto non trovato</translation>
        </message>
        <message>
            <source>Command not valid: %1</source>
            <translation>Comando non valido: %1</translation>
        </message>
        <message>
            <source>Parameter not valid: %1</source>
            <translation>Parametro non valido: %1</translation>
        </message>
        <message>
            <source>After these changes a Global Recalculation is advisable.</source>
            <translation>Dopo queste modifiche è consigliabile un ricalcolo completo.</translation>
        </message>
        <message>
            <source>Opening file: %1</source>
            <translation>Apertura file: %1</translation>
        </message>
        <message>
            <source>Reading file: %1</source>
            <translation>Lettura file: %1</translation>
        </message>
        <message>
            <source>Saving file: %1</source>
            <translation>Salvataggio file: %1</translation>
        </message>
        <message>
            <source>Replace file with new version?
It will not be possible to open the file with the previous version of the software any more.</source>
            <translation>Sostituire il file con la nuova versione?
Non sarà più possibile aprire il file con la versione precedente del programma.</translation>
        </message>
        <message>
            <source>The document %1 has been modified.
Do you want to save your changes?</source>
            <translation>Il documento %1 è stato modificato.
Salvare le modifiche?</translation>
        </message>
        <message>
            <source>Previous version file. Still want to continue?</source>
            <translation>File di una versione precedente. Continuare comunque?</translation>
        </message>
        <message>
            <source>File of a more recent version (%1). There might be some incompatible data.</source>
            <translation>File di una versione più recente (%1). Alcuni dati potrebbero essere incompatibili.</translation>
        </message>
        <message>
            <source>Newer file version (%1). Impossible to read the data.</source>
            <translation>Versione del file più recente (%1). Impossibile leggere i dati.</translation>
        </message>
        <message>
            <source>It is strongly advised to update the program before opening this file.
Continue opening the file?</source>
            <translation>Si consiglia vivamente di aggiornare il programma prima di aprire questo file.
Continuare l'apertura del file?</translation>
        </message>
        <message>
            <source>A new program version is available. Go to the download site?</source>
            <translation>È disponibile una nuova versione del programma. Andare al sito di download?</translation>
        </message>
        <message>
            <source>The program is up to date.</source>
            <translation>Il programma è aggiornato.</translation>
        </message>
        <message>
            <source>It was not possible to check the last available version. Check your internet settings.</source>
            <translation>Non è stato possibile verificare l'ultima versione disponibile. Controllare le impostazioni Internet.</translation>
        </message>
        <message>
            <source>This file was saved with version 8 and contains new functionalities that are not supported in this version.
Continue opening the file?</source>
            <translation>Questo file è stato salvato con la versione 8 e contiene nuove funzionalità non supportate da questa versione.
Continuare l'apertura del file?</translation>
        </message>
        <message>
            <source>Warning: this operation cannot be cancelled. Still want to continue?</source>
            <translation>Attenzione: questa operazione non può essere annullata. Continuare comunque?</translation>
        </message>
        <message>
            <source>Continue to copy recurring transactions?</source>
            <translation>Continuare a copiare le registrazioni ricorrenti?</translation>
        </message>
        <message>
            <source>File saved with another set of characters. Do you wish to convert?</source>
            <translation>File salvato con un altro set di caratteri. Convertirlo?</translation>
        </message>
        <message>
            <source>Totalization group not found</source>
            <translation>Gruppo di totalizzazione non trovato</translation>
        </message>
        <message>
            <source>Recalculation interrupted</source>
            <translation>Ricalcolo interrotto</translation>
        </message>
        <message>
            <source>Recalculation in progress</source>
            <translation>Ricalcolo in corso</translation>
        </message>
        <message>
            <source>Level 1 has been found more than once</source>
            <translation>Il livello 1 è stato trovato più di una volta</translation>
        </message>
        <message>
            <source>Data preparation</source>
            <translation>Preparazione dati</translation>
        </message>
        <message>
            <source>Exporting data</source>
            <translation>Esportazione dati</translation>
        </message>
        <message>
            <source>Data conversion</source>
            <translation>Conversione dati</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Ripristina</translation>
        </message>
        <message>
            <source>Impossible to merge file with itself</source>
            <translation>Impossibile unire il file con se stesso</translation>
        </message>
        <message>
            <source>Warning: the two accounting files are not of exactly the same type. 
Data loss is possible. Continue anyway?</source>
            <translation>Attenzione: i due file contabili non sono esattamente dello stesso tipo. 
È possibile una perdita di dati. Continuare comunque?</translation>
        </message>
        <message>
            <source>Copy file properties too (headers)?</source>
            <translation>Copiare anche le proprietà del file (intestazioni)?</translation>
        </message>
        <message>
            <source>Insert date</source>
            <translation>Inserisci data</translation>
        </message>
        <message>
            <source>Create new file (copy data)</source>
            <translation>Crea nuovo file (copia dati)</translation>
        </message>
        <message>
            <source>Cannot modify Windows register (it is necessary being the administrator)</source>
            <translation>Impossibile modificare il registro di Windows (sono necessari i diritti di amministratore)</translation>
        </message>
        <message>
            <source>File conversion from version: %1</source>
            <translation>Conversione del file dalla versione: %1</translation>
        </message>
        <message>
            <source>File with extension considered unsecure: cannot open link</source>
            <translation>File con estensione considerata non sicura: impossibile aprire il collegamento</translation>
        </message>
        <message>
            <source>There is no default printer selected.</source>
            <translation>Non è selezionata alcuna stampante predefinita.</translation>
        </message>
        <message>
            <source>Text length exceeds layout size.</source>
            <translation>La lunghezza del testo supera le dimensioni del layout.</translation>
        </message>
        <message>
            <source>Language files, or language directory 'LangDll' not found</source>
            <translation>File di lingua o cartella delle lingue 'LangDll' non trovati</translation>
        </message>
        <message>
            <source>Add new functionality</source>
            <translation>Aggiungi nuova funzionalità</translation>
        </message>
        <message>
            <source>Excel export: maximum number of cell names reached</source>
            <translation>Esportazione Excel: raggiunto il numero massimo di nomi di cella</translation>
        </message>
        <message>
            <source>Different applications</source>
            <translation>Applicazioni diverse</translation>
        </message>
        <message>
            <source>Excel export: table %1 has more rows than a worksheet holds, %2 rows left out</source>
            <translation>Esportazione Excel: la tabella %1 ha più righe di quante ne contenga un foglio di lavoro, %2 righe omesse</translation>
        </message>
        <message>
            <source>The column takes no negative amounts</source>
            <translation>La colonna non accetta importi negativi</translation>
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
            <translation>G</translation>
        </message>
        <message>
            <source>Read only</source>
            <translation>Sola lettura</translation>
        </message>
        <message>
            <source>Default language</source>
            <translation>Lingua predefinita</translation>
        </message>
        <message>
            <source>Beta (for test)</source>
            <translation>Beta (per test)</translation>
        </message>
        <message>
            <source>Reading file: please wait</source>
            <translation>Lettura file: attendere prego</translation>
        </message>
        <message>
            <source>Saving file: please wait</source>
            <translation>Salvataggio file: attendere prego</translation>
        </message>
        <message>
            <source>Copy rows</source>
            <translation>Copia righe</translation>
        </message>
        <message>
            <source>Paste rows</source>
            <translation>Incolla righe</translation>
        </message>
        <message>
            <source>Delete rows</source>
            <translation>Elimina righe</translation>
        </message>
        <message>
            <source>Redo rows</source>
            <translation>Ripeti righe</translation>
        </message>
        <message>
            <source>Preparing data: please wait</source>
            <translation>Preparazione dati: attendere prego</translation>
        </message>
        <message>
            <source>Layouting</source>
            <translation>Impaginazione</translation>
        </message>
        <message>
            <source>Save file</source>
            <translation>Salva file</translation>
        </message>
        <message>
            <source>Open file</source>
            <translation>Apri file</translation>
        </message>
        <message>
            <source>Select file</source>
            <translation>Seleziona file</translation>
        </message>
        <message>
            <source>Extract;Extract</source>
            <translation>Extract;Estrazione</translation>
        </message>
        <message>
            <source>FileInfo;Info file</source>
            <translation>FileInfo;Info file</translation>
        </message>
        <message>
            <source>Insert column comparison value (* = all rows)</source>
            <translation>Inserire il valore di confronto della colonna (* = tutte le righe)</translation>
        </message>
        <message>
            <source>MemorizedText;Memorized text</source>
            <translation>MemorizedText;Testo memorizzato</translation>
        </message>
        <message>
            <source>Syskey;Syskey</source>
            <translation>Syskey;Chiave di sistema</translation>
        </message>
        <message>
            <source>Base;Base</source>
            <translation>Base;Base</translation>
        </message>
        <message>
            <source>Complete;Complete</source>
            <translation>Complete;Completo</translation>
        </message>
        <message>
            <source>P</source>
            <translation>P</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>Colonna</translation>
        </message>
        <message>
            <source>Row</source>
            <translation>Riga</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Pagina</translation>
        </message>
        <message>
            <source>Sum=</source>
            <translation>Somma=</translation>
        </message>
        <message>
            <source>Count=</source>
            <translation>Numero=</translation>
        </message>
        <message>
            <source>Table:</source>
            <translation>Tabella:</translation>
        </message>
        <message>
            <source>View:</source>
            <translation>Vista:</translation>
        </message>
        <message>
            <source>Go to first row</source>
            <translation>Vai alla prima riga</translation>
        </message>
        <message>
            <source>Go to last row</source>
            <translation>Vai all'ultima riga</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Seleziona tutto</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Conferma</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Toggle filter</source>
            <translation>Attiva/disattiva filtro</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Annulla</translation>
        </message>
        <message>
            <source>&amp;Undo: %1</source>
            <translation>&amp;Annulla: %1</translation>
        </message>
        <message>
            <source>No undo</source>
            <translation>Nessun annullamento</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Ripeti</translation>
        </message>
        <message>
            <source>&amp;Redo: %1</source>
            <translation>&amp;Ripeti: %1</translation>
        </message>
        <message>
            <source>No redo</source>
            <translation>Nessuna ripetizione</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Sostituisci</translation>
        </message>
        <message>
            <source>Sort rows</source>
            <translation>Ordina righe</translation>
        </message>
        <message>
            <source>Restore sort</source>
            <translation>Ripristina ordinamento</translation>
        </message>
        <message>
            <source>Extract rows</source>
            <translation>Estrai righe</translation>
        </message>
        <message>
            <source>Insert/Add rows</source>
            <translation>Inserisci/aggiungi righe</translation>
        </message>
        <message>
            <source>Lock rows</source>
            <translation>Blocca righe</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importa</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplica</translation>
        </message>
        <message>
            <source>Protect rows</source>
            <translation>Proteggi righe</translation>
        </message>
        <message>
            <source>Unprotect rows</source>
            <translation>Togli protezione righe</translation>
        </message>
        <message>
            <source>Change row style</source>
            <translation>Cambia stile riga</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Incolla</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Page break</source>
            <translation>Interruzione di pagina</translation>
        </message>
        <message>
            <source>Edit view</source>
            <translation>Modifica vista</translation>
        </message>
        <message>
            <source>Edit basic data</source>
            <translation>Modifica dati di base</translation>
        </message>
        <message>
            <source>Merge files</source>
            <translation>Unisci file</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Rinomina</translation>
        </message>
        <message>
            <source>Edit parameters %1</source>
            <translation>Modifica parametri %1</translation>
        </message>
        <message>
            <source>Change Report parameters</source>
            <translation>Cambia parametri del rendiconto</translation>
        </message>
        <message>
            <source>Change Dialog parameters</source>
            <translation>Cambia parametri del dialogo</translation>
        </message>
        <message>
            <source>E&amp;xecute command</source>
            <translation>E&amp;segui comando</translation>
        </message>
        <message>
            <source>E&amp;xecute command: %1</source>
            <translation>E&amp;segui comando: %1</translation>
        </message>
        <message>
            <source>Default...</source>
            <comment>Composition</comment>
            <translation>Predefinito...</translation>
        </message>
        <message>
            <source>Create...</source>
            <comment>Composition</comment>
            <translation>Crea...</translation>
        </message>
        <message>
            <source>Default</source>
            <comment>Composition</comment>
            <translation>Predefinito</translation>
        </message>
        <message>
            <source>Manage compositions...</source>
            <comment>Composition</comment>
            <translation>Gestisci composizioni...</translation>
        </message>
        <message>
            <source>Edit...</source>
            <comment>Composition</comment>
            <translation>Modifica...</translation>
        </message>
        <message>
            <source>copy</source>
            <comment>Composition</comment>
            <translation>copia</translation>
        </message>
        <message>
            <source>From Kivano %1</source>
            <comment>Composition</comment>
            <translation>Da Kivano %1</translation>
        </message>
        <message>
            <source>Index;Index</source>
            <translation>Index;Indice</translation>
        </message>
        <message>
            <source>SysCod;SysCod</source>
            <translation>SysCod;Codice sistema</translation>
        </message>
        <message>
            <source>Section;Section</source>
            <translation>Section;Sezione</translation>
        </message>
        <message>
            <source>Description;Description</source>
            <translation>Description;Descrizione</translation>
        </message>
        <message>
            <source>SectionText;Section</source>
            <translation>SectionText;Sezione</translation>
        </message>
        <message>
            <source>Id;Id</source>
            <translation>Id;Id</translation>
        </message>
        <message>
            <source>SectionXml;Section Xml</source>
            <translation>SectionXml;Sezione Xml</translation>
        </message>
        <message>
            <source>IdXml;ID Xml</source>
            <translation>IdXml;ID Xml</translation>
        </message>
        <message>
            <source>Value;Value</source>
            <translation>Value;Valore</translation>
        </message>
        <message>
            <source>ValueXml;Value Xml</source>
            <translation>ValueXml;Valore Xml</translation>
        </message>
        <message>
            <source>Key1</source>
            <translation>Chiave1</translation>
        </message>
        <message>
            <source>Key2</source>
            <translation>Chiave2</translation>
        </message>
        <message>
            <source>Key3</source>
            <translation>Chiave3</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valore</translation>
        </message>
        <message>
            <source>Differences;Differences</source>
            <translation>Differences;Differenze</translation>
        </message>
        <message>
            <source>Actual;Actual</source>
            <translation>Actual;Attuale</translation>
        </message>
        <message>
            <source>Previous;Previous</source>
            <translation>Previous;Precedente</translation>
        </message>
        <message>
            <source>File info</source>
            <translation>Info file</translation>
        </message>
        <message>
            <source>Date;Date</source>
            <translation>Date;Data</translation>
        </message>
        <message>
            <source>Time;Time</source>
            <translation>Time;Ora</translation>
        </message>
        <message>
            <source>ProgramVersion;Program version</source>
            <translation>ProgramVersion;Versione del programma</translation>
        </message>
        <message>
            <source>HashTotal;Total Hash</source>
            <translation>HashTotal;Hash totale</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>FileName;File Name</source>
            <translation>FileName;Nome file</translation>
        </message>
        <message>
            <source>DateLastSaved;Date last saved</source>
            <translation>DateLastSaved;Data ultimo salvataggio</translation>
        </message>
        <message>
            <source>TimeLastSaved;Time last saved</source>
            <translation>TimeLastSaved;Ora ultimo salvataggio</translation>
        </message>
        <message>
            <source>FileSize;File size</source>
            <translation>FileSize;Dimensione file</translation>
        </message>
        <message>
            <source>FilePwdProtected;File password protected</source>
            <translation>FilePwdProtected;File protetto da password</translation>
        </message>
        <message>
            <source>HeaderLeft;Header Left</source>
            <translation>HeaderLeft;Intestazione sinistra</translation>
        </message>
        <message>
            <source>HeaderRight;Header Right</source>
            <translation>HeaderRight;Intestazione destra</translation>
        </message>
        <message>
            <source>DecimalsAmounts;Decimal points for amounts</source>
            <translation>DecimalsAmounts;Decimali degli importi</translation>
        </message>
        <message>
            <source>DecimalsAmountsCurrency;Decimal points for amounts in foreign currency</source>
            <translation>DecimalsAmountsCurrency;Decimali degli importi in moneta estera</translation>
        </message>
        <message>
            <source>RoundingType;Rounding Type</source>
            <translation>RoundingType;Tipo di arrotondamento</translation>
        </message>
        <message>
            <source>Language;Language in use</source>
            <translation>Language;Lingua in uso</translation>
        </message>
        <message>
            <source>LanguageCreation;Language used to create</source>
            <translation>LanguageCreation;Lingua di creazione</translation>
        </message>
        <message>
            <source>LanguageDesired;Desired language</source>
            <translation>LanguageDesired;Lingua desiderata</translation>
        </message>
        <message>
            <source>TableName;Table name</source>
            <translation>TableName;Nome tabella</translation>
        </message>
        <message>
            <source>TableNameXml;Xml Table name</source>
            <translation>TableNameXml;Nome Xml tabella</translation>
        </message>
        <message>
            <source>TableHeader;Table header</source>
            <translation>TableHeader;Intestazione tabella</translation>
        </message>
        <message>
            <source>CreateProgramVersion;Version Creation</source>
            <translation>CreateProgramVersion;Versione di creazione</translation>
        </message>
        <message>
            <source>LastSavedProgramVersion;Version Last saved</source>
            <translation>LastSavedProgramVersion;Versione ultimo salvataggio</translation>
        </message>
        <message>
            <source>MaxSavedProgramVersion;Version Max saved</source>
            <translation>MaxSavedProgramVersion;Versione massima di salvataggio</translation>
        </message>
        <message>
            <source>FileType;Type</source>
            <translation>FileType;Tipo</translation>
        </message>
        <message>
            <source>FileTypeGroup;Group type</source>
            <translation>FileTypeGroup;Tipo gruppo</translation>
        </message>
        <message>
            <source>FileTypeNumber;Number type</source>
            <translation>FileTypeNumber;Tipo numero</translation>
        </message>
        <message>
            <source>FileTypeVersion;Version type</source>
            <translation>FileTypeVersion;Tipo versione</translation>
        </message>
        <message>
            <source>FreeTexts;Free texts</source>
            <translation>FreeTexts;Testi liberi</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sì</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>CountRows;Number of rows</source>
            <translation>CountRows;Numero di righe</translation>
        </message>
        <message>
            <source>CountRowsWarning;Rows with messages</source>
            <translation>CountRowsWarning;Righe con messaggi</translation>
        </message>
        <message>
            <source>CountRowsError;Rows with errors</source>
            <translation>CountRowsError;Righe con errori</translation>
        </message>
        <message>
            <source>CountRowsLocked;Locked rows</source>
            <translation>CountRowsLocked;Righe bloccate</translation>
        </message>
        <message>
            <source>CountRowsProtected;Protected rows</source>
            <translation>CountRowsProtected;Righe protette</translation>
        </message>
        <message>
            <source>HashComplete;Hash complete</source>
            <translation>HashComplete;Hash completo</translation>
        </message>
        <message>
            <source>HashRowsLocked;Hash rows locked</source>
            <translation>HashRowsLocked;Hash righe bloccate</translation>
        </message>
        <message>
            <source>TransactionLockUsed;Transaction lock is used</source>
            <translation>TransactionLockUsed;Blocco registrazioni in uso</translation>
        </message>
        <message>
            <source>TransactionLockValid;Transaction lock is valid</source>
            <translation>TransactionLockValid;Blocco registrazioni valido</translation>
        </message>
        <message>
            <source>TransactionLockPwdProtected;Transaction lock password protected</source>
            <translation>TransactionLockPwdProtected;Blocco registrazioni protetto da password</translation>
        </message>
        <message>
            <source>LockTransactions;Lock Transactions</source>
            <translation>LockTransactions;Blocca registrazioni</translation>
        </message>
        <message>
            <source>LockTransactions</source>
            <translation>Blocca registrazioni</translation>
        </message>
        <message>
            <source>TabData</source>
            <translation>Dati</translation>
        </message>
        <message>
            <source>TabSysinfo</source>
            <translation>Info di sistema</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <source>Export to %1</source>
            <translation>Esporta in %1</translation>
        </message>
        <message>
            <source>Export file to %1</source>
            <translation>Esporta file in %1</translation>
        </message>
        <message>
            <source>Export rows to %1</source>
            <translation>Esporta righe in %1</translation>
        </message>
        <message>
            <source>Create Pdf dossier</source>
            <translation>Crea dossier PDF</translation>
        </message>
        <message>
            <source>Description: %1</source>
            <translation>Descrizione: %1</translation>
        </message>
        <message>
            <source>Xml name: %1</source>
            <translation>Nome Xml: %1</translation>
        </message>
        <message>
            <source>The value already exists. Do you want to continue anyway?</source>
            <translation>Il valore esiste già. Continuare comunque?</translation>
        </message>
        <message>
            <source>Index</source>
            <translation>Indice</translation>
        </message>
    </context>
    <context>
        <name>ApplicationDescription</name>
        <message>
            <source>Double-entry</source>
            <translation>Contabilità in partita doppia</translation>
        </message>
        <message>
            <source>Double-entry with VAT/Sales tax</source>
            <translation>Contabilità in partita doppia con IVA</translation>
        </message>
        <message>
            <source>Double-entry with foreign currencies</source>
            <translation>Contabilità in partita doppia con monete estere</translation>
        </message>
        <message>
            <source>Double-entry with foreign currencies and VAT/Sales tax</source>
            <translation>Contabilità in partita doppia con monete estere e IVA</translation>
        </message>
        <message>
            <source>Accounting report</source>
            <translation>Rendiconto contabile</translation>
        </message>
        <message>
            <source>Exchange rate history</source>
            <translation>Storico dei cambi</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting</source>
            <translation>Contabilità entrate e uscite</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting with VAT/Sales tax</source>
            <translation>Contabilità entrate e uscite con IVA</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting with second currency</source>
            <translation>Contabilità entrate e uscite con seconda moneta</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting with second currency and VAT/Sales tax</source>
            <translation>Contabilità entrate e uscite con seconda moneta e IVA</translation>
        </message>
        <message>
            <source>Cash book</source>
            <translation>Libro cassa</translation>
        </message>
        <message>
            <source>Cash book with VAT/Sales tax</source>
            <translation>Libro cassa con IVA</translation>
        </message>
        <message>
            <source>Cash book with second currency</source>
            <translation>Libro cassa con seconda moneta</translation>
        </message>
        <message>
            <source>Cash book with second currency and VAT/Sales tax</source>
            <translation>Libro cassa con seconda moneta e IVA</translation>
        </message>
        <message>
            <source>VAT/Sales tax Report</source>
            <translation>Rendiconto IVA</translation>
        </message>
        <message>
            <source>Labels to be composed</source>
            <translation>Etichette da comporre</translation>
        </message>
        <message>
            <source>Labels with progressive fields (1,2,3...)</source>
            <translation>Etichette con campi progressivi (1,2,3...)</translation>
        </message>
        <message>
            <source>Address book</source>
            <translation>Rubrica indirizzi</translation>
        </message>
        <message>
            <source>Payroll</source>
            <translation>Contabilità salari</translation>
        </message>
        <message>
            <source>Flex</source>
            <translation>Flex</translation>
        </message>
        <message>
            <source>Multi Language Doc</source>
            <translation>Documento multilingue</translation>
        </message>
        <message>
            <source>RC Text</source>
            <translation>Testo RC</translation>
        </message>
        <message>
            <source>Web Log</source>
            <translation>Log Web</translation>
        </message>
        <message>
            <source>App System</source>
            <translation>Sistema applicazione</translation>
        </message>
    </context>
    <context>
        <name>ApplicationGroup</name>
        <message>
            <source>Double-entry accounting</source>
            <translation>Contabilità in partita doppia</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting</source>
            <translation>Contabilità entrate e uscite</translation>
        </message>
        <message>
            <source>Multi-currency accounting</source>
            <translation>Contabilità multimoneta</translation>
        </message>
        <message>
            <source>Cash book</source>
            <translation>Libro cassa</translation>
        </message>
        <message>
            <source>Database</source>
            <translation>Database</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Altro</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>Sviluppo</translation>
        </message>
        <message>
            <source>Addresses / Labels</source>
            <translation>Indirizzi / Etichette</translation>
        </message>
    </context>
    <context>
        <name>CArrotonda</name>
        <message>
            <source>Banking (compatible Version 4)</source>
            <translation>Bancario (compatibile versione 4)</translation>
        </message>
        <message>
            <source>Commercial/Arithmetic (compatible Version 4)</source>
            <translation>Commerciale/aritmetico (compatibile versione 4)</translation>
        </message>
        <message>
            <source>Banking (Half at even)</source>
            <translation>Bancario (metà al pari)</translation>
        </message>
        <message>
            <source>Commercial/Arithmetic (Half up)</source>
            <translation>Commerciale/aritmetico (metà per eccesso)</translation>
        </message>
    </context>
    <context>
        <name>CB_ArchiviaTo</name>
        <message>
            <source>%1 is left out of the archive: the accounting period has no start and end date (File properties) and no transaction has a date.</source>
            <translation>%1 non è incluso nell'archivio: il periodo contabile non ha data di inizio e di fine (Proprietà file) e nessuna registrazione ha una data.</translation>
        </message>
        <message>
            <source>The accounts by period</source>
            <translation>I conti per periodo</translation>
        </message>
        <message>
            <source>The VAT report by period</source>
            <translation>Il rendiconto IVA per periodo</translation>
        </message>
    </context>
    <context>
        <name>CCmdExecute</name>
        <message>
            <source>Valid formats: %1</source>
            <translation>Formati validi: %1</translation>
        </message>
    </context>
    <context>
        <name>CDate</name>
        <message>
            <source>Day</source>
            <translation>Giorno</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Lunedì</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Martedì</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Mercoledì</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Giovedì</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Venerdì</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Sabato</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Domenica</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Mese</translation>
        </message>
        <message>
            <source>January</source>
            <translation>Gennaio</translation>
        </message>
        <message>
            <source>February</source>
            <translation>Febbraio</translation>
        </message>
        <message>
            <source>March</source>
            <translation>Marzo</translation>
        </message>
        <message>
            <source>April</source>
            <translation>Aprile</translation>
        </message>
        <message>
            <source>May</source>
            <translation>Maggio</translation>
        </message>
        <message>
            <source>June</source>
            <translation>Giugno</translation>
        </message>
        <message>
            <source>July</source>
            <translation>Luglio</translation>
        </message>
        <message>
            <source>August</source>
            <translation>Agosto</translation>
        </message>
        <message>
            <source>September</source>
            <translation>Settembre</translation>
        </message>
        <message>
            <source>October</source>
            <translation>Ottobre</translation>
        </message>
        <message>
            <source>November</source>
            <translation>Novembre</translation>
        </message>
        <message>
            <source>December</source>
            <translation>Dicembre</translation>
        </message>
        <message>
            <source>Jan</source>
            <comment>Abbreviated month name</comment>
            <translation>gen</translation>
        </message>
        <message>
            <source>Feb</source>
            <comment>Abbreviated month name</comment>
            <translation>feb</translation>
        </message>
        <message>
            <source>Mar</source>
            <comment>Abbreviated month name</comment>
            <translation>mar</translation>
        </message>
        <message>
            <source>Apr</source>
            <comment>Abbreviated month name</comment>
            <translation>apr</translation>
        </message>
        <message>
            <source>May</source>
            <comment>Abbreviated month name</comment>
            <translation>mag</translation>
        </message>
        <message>
            <source>Jun</source>
            <comment>Abbreviated month name</comment>
            <translation>giu</translation>
        </message>
        <message>
            <source>Jul</source>
            <comment>Abbreviated month name</comment>
            <translation>lug</translation>
        </message>
        <message>
            <source>Aug</source>
            <comment>Abbreviated month name</comment>
            <translation>ago</translation>
        </message>
        <message>
            <source>Sep</source>
            <comment>Abbreviated month name</comment>
            <translation>set</translation>
        </message>
        <message>
            <source>Oct</source>
            <comment>Abbreviated month name</comment>
            <translation>ott</translation>
        </message>
        <message>
            <source>Nov</source>
            <comment>Abbreviated month name</comment>
            <translation>nov</translation>
        </message>
        <message>
            <source>Dec</source>
            <comment>Abbreviated month name</comment>
            <translation>dic</translation>
        </message>
        <message>
            <source>Quarter</source>
            <translation>Trimestre</translation>
        </message>
        <message>
            <source>1. Quarter</source>
            <translation>1° trimestre</translation>
        </message>
        <message>
            <source>2. Quarter</source>
            <translation>2° trimestre</translation>
        </message>
        <message>
            <source>3. Quarter</source>
            <translation>3° trimestre</translation>
        </message>
        <message>
            <source>4. Quarter</source>
            <translation>4° trimestre</translation>
        </message>
        <message>
            <source>1.Quart</source>
            <translation>1.Trim</translation>
        </message>
        <message>
            <source>2.Quart</source>
            <translation>2.Trim</translation>
        </message>
        <message>
            <source>3.Quart</source>
            <translation>3.Trim</translation>
        </message>
        <message>
            <source>4.Quart</source>
            <translation>4.Trim</translation>
        </message>
        <message>
            <source>Semester</source>
            <translation>Semestre</translation>
        </message>
        <message>
            <source>1. Semester</source>
            <translation>1° semestre</translation>
        </message>
        <message>
            <source>2. Semester</source>
            <translation>2° semestre</translation>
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
            <translation>Anno</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>Settimana</translation>
        </message>
    </context>
    <context>
        <name>CPeriod</name>
        <message>
            <source>None</source>
            <translation>Nessuna</translation>
        </message>
        <message>
            <source>1 Month</source>
            <translation>1 mese</translation>
        </message>
        <message>
            <source>2 Months</source>
            <translation>2 mesi</translation>
        </message>
        <message>
            <source>3 Months (Quarter)</source>
            <translation>3 mesi (trimestre)</translation>
        </message>
        <message>
            <source>4 Months</source>
            <translation>4 mesi</translation>
        </message>
        <message>
            <source>6 Months (Semester)</source>
            <translation>6 mesi (semestre)</translation>
        </message>
        <message>
            <source>Yearly</source>
            <translation>Annuale</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Settimanale</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Giornaliero</translation>
        </message>
        <message>
            <source>%1 Days</source>
            <translation>%1 giorni</translation>
        </message>
        <message>
            <source>%1 Months</source>
            <translation>%1 mesi</translation>
        </message>
    </context>
    <context>
        <name>CalcolaSeriePeriodi</name>
        <message>
            <source>Total</source>
            <translation>Totale</translation>
        </message>
    </context>
    <context>
        <name>CambiBaseWindow</name>
        <message>
            <source>Exchange&amp;1</source>
            <translation>Cambi&amp;1</translation>
        </message>
        <message>
            <source>&amp;Create new exchange rate series</source>
            <translation>&amp;Crea nuova serie di cambi</translation>
        </message>
        <message>
            <source>&amp;Sort by date</source>
            <translation>Ordina per &amp;data</translation>
        </message>
        <message>
            <source>Sort by c&amp;urrency</source>
            <translation>Ordina per &amp;moneta</translation>
        </message>
    </context>
    <context>
        <name>CambiMsg</name>
        <message>
            <source>Currency not found in the exchange rate history file</source>
            <translation>Moneta non trovata nel file dello storico dei cambi</translation>
        </message>
        <message>
            <source>Currency found but multiplier is different</source>
            <translation>Moneta trovata ma con moltiplicatore diverso</translation>
        </message>
        <message>
            <source>If the exchange rate has a date, this exchange rate is being used to fill out new transactions</source>
            <translation>Se il cambio ha una data, questo cambio viene usato per compilare le nuove registrazioni</translation>
        </message>
        <message>
            <source>File with currency list not found or not valid</source>
            <translation>File con l'elenco delle monete non trovato o non valido</translation>
        </message>
        <message>
            <source>This file uses incompatible exchange rates.
Some calculated amounts can differ from previous versions of the program.
You have to correct the exchange rates manually.</source>
            <translation>Questo file usa cambi incompatibili.
Alcuni importi calcolati possono differire dalle versioni precedenti del programma.
Occorre correggere i cambi manualmente.</translation>
        </message>
        <message>
            <source>Possible incompatible indirect exchange rate when multiplier is greater than 1.0.</source>
            <translation>Possibile cambio indiretto incompatibile quando il moltiplicatore è maggiore di 1.0.</translation>
        </message>
        <message>
            <source>Exchange rate without date not found</source>
            <translation>Cambio senza data non trovato</translation>
        </message>
        <message>
            <source>Warning: exchange rate already exists</source>
            <translation>Attenzione: il cambio esiste già</translation>
        </message>
        <message>
            <source>Warning: historical exchange rate with different multiplier</source>
            <translation>Attenzione: cambio storico con moltiplicatore diverso</translation>
        </message>
    </context>
    <context>
        <name>CambiText</name>
        <message>
            <source>New exchange rate series</source>
            <translation>Nuova serie di cambi</translation>
        </message>
        <message>
            <source>Select the desired date</source>
            <translation>Selezionare la data desiderata</translation>
        </message>
        <message>
            <source>Most recent exchange rates</source>
            <translation>Cambi più recenti</translation>
        </message>
        <message>
            <source>Table %1</source>
            <translation>Tabella %1</translation>
        </message>
        <message>
            <source>Table %1 as %2</source>
            <translation>Tabella %1 come %2</translation>
        </message>
    </context>
    <context>
        <name>CassaBaseWindow</name>
        <message>
            <source>&amp;Enhanced statement...</source>
            <translation>Rendiconto &amp;avanzato...</translation>
        </message>
        <message>
            <source>E&amp;nhanced statement with groups...</source>
            <translation>Rendiconto avanzato &amp;per gruppi...</translation>
        </message>
    </context>
    <context>
        <name>CassaMsg</name>
        <message>
            <source>Estate increase from accounts and profit from categories don't corrispond. Continue?</source>
            <translation>L'aumento del patrimonio dai conti e l'utile dalle categorie non corrispondono. Continuare?</translation>
        </message>
        <message>
            <source>Warning: Account without GR</source>
            <translation>Attenzione: conto senza Gr</translation>
        </message>
        <message>
            <source>Warning: Category without GR</source>
            <translation>Attenzione: categoria senza Gr</translation>
        </message>
        <message>
            <source>Warning: Group without GR</source>
            <translation>Attenzione: gruppo senza Gr</translation>
        </message>
        <message>
            <source>Difference between accounts and categories</source>
            <translation>Differenza tra conti e categorie</translation>
        </message>
        <message>
            <source>Transaction balance not at zero</source>
            <translation>Saldo della registrazione diverso da zero</translation>
        </message>
        <message>
            <source>Account not found</source>
            <translation>Conto non trovato</translation>
        </message>
        <message>
            <source>Account Segment not found</source>
            <translation>Segmento di conto non trovato</translation>
        </message>
        <message>
            <source>Category not found</source>
            <translation>Categoria non trovata</translation>
        </message>
        <message>
            <source>Category Segment not found</source>
            <translation>Segmento di categoria non trovato</translation>
        </message>
    </context>
    <context>
        <name>CassaText</name>
        <message>
            <source>AAAA;Account</source>
            <translation>AAAA;Conto</translation>
        </message>
        <message>
            <source>Category;Category</source>
            <translation>Category;Categoria</translation>
        </message>
        <message>
            <source>Category2;Category2</source>
            <translation>Category2;Categoria2</translation>
        </message>
        <message>
            <source>Income;Income</source>
            <translation>Income;Entrate</translation>
        </message>
        <message>
            <source>Expenses;Expenses</source>
            <translation>Expenses;Uscite</translation>
        </message>
        <message>
            <source>PeriodIncome;Income Per.;Period Income</source>
            <translation>PeriodIncome;Entrate per.;Entrate del periodo</translation>
        </message>
        <message>
            <source>PeriodExpenses;Expenses Per.;Period Expenses</source>
            <translation>PeriodExpenses;Uscite per.;Uscite del periodo</translation>
        </message>
        <message>
            <source>IncomeCurrency2;Income</source>
            <translation>IncomeCurrency2;Entrate</translation>
        </message>
        <message>
            <source>ExpensesCurrency2;Expenses</source>
            <translation>ExpensesCurrency2;Uscite</translation>
        </message>
        <message>
            <source>CategoryDes;Category Des.;Category Description</source>
            <translation>CategoryDes;Descr. categoria;Descrizione della categoria</translation>
        </message>
        <message>
            <source>Account;Account</source>
            <translation>Account;Conto</translation>
        </message>
        <message>
            <source>AccountDes;Account Des.;Account Description</source>
            <translation>AccountDes;Descr. conto;Descrizione del conto</translation>
        </message>
        <message>
            <source>Balance;Balance</source>
            <translation>Balance;Saldo</translation>
        </message>
        <message>
            <source>AmountCurrency2;Amount</source>
            <translation>AmountCurrency2;Importo</translation>
        </message>
        <message>
            <source>BalanceCurrency2;Balance</source>
            <translation>BalanceCurrency2;Saldo</translation>
        </message>
        <message>
            <source>AccountAmount;Account Amt.;Amount registered on the account</source>
            <translation>AccountAmount;Importo conto;Importo registrato sul conto</translation>
        </message>
        <message>
            <source>CategoryAmount;Category Amt;Amount registred on the category</source>
            <translation>CategoryAmount;Importo categoria;Importo registrato sulla categoria</translation>
        </message>
    </context>
    <context>
        <name>ClasseListaPreferiti</name>
        <message>
            <source>Composition</source>
            <translation>Composizione</translation>
        </message>
        <message>
            <source>Last used</source>
            <translation>Ultima usata</translation>
        </message>
        <message>
            <source>System's composition</source>
            <translation>Composizione di sistema</translation>
        </message>
    </context>
    <context>
        <name>CloseTabButton</name>
        <message>
            <source>Close Tab</source>
            <translation>Chiudi scheda</translation>
        </message>
    </context>
    <context>
        <name>ColonnaReport</name>
        <message>
            <source>Account</source>
            <translation>Conto</translation>
        </message>
        <message>
            <source>Account/Group</source>
            <translation>Conto/Gruppo</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>Currency</source>
            <translation>Moneta</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Attuale</translation>
        </message>
        <message>
            <source>% Current (% of total row)</source>
            <translation>% Attuale (% del totale riga)</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Amount in account currency</source>
            <translation>Importo nella moneta del conto</translation>
        </message>
        <message>
            <source>Acc. CY</source>
            <translation>Mon. conto</translation>
        </message>
        <message>
            <source>Opening</source>
            <translation>Apertura</translation>
        </message>
        <message>
            <source>% Opening</source>
            <translation>% Apertura</translation>
        </message>
        <message>
            <source>Previous (period)</source>
            <translation>Precedente (periodo)</translation>
        </message>
        <message>
            <source>% Previous</source>
            <translation>% Precedente</translation>
        </message>
        <message>
            <source>± Current - Previous</source>
            <translation>± Attuale - Precedente</translation>
        </message>
        <message>
            <source>±</source>
            <translation>±</translation>
        </message>
        <message>
            <source>±% Current - Previous</source>
            <translation>±% Attuale - Precedente</translation>
        </message>
        <message>
            <source>%±</source>
            <translation>%±</translation>
        </message>
        <message>
            <source>Previous Year</source>
            <translation>Anno precedente</translation>
        </message>
        <message>
            <source>% Previous Year</source>
            <translation>% Anno precedente</translation>
        </message>
        <message>
            <source>± Current - Previous Year</source>
            <translation>± Attuale - Anno precedente</translation>
        </message>
        <message>
            <source>-2 Years</source>
            <translation>-2 anni</translation>
        </message>
        <message>
            <source>% -2 Years</source>
            <translation>% -2 anni</translation>
        </message>
        <message>
            <source>± Previous Year - 2 Years</source>
            <translation>± Anno precedente - 2 anni</translation>
        </message>
        <message>
            <source>%± Previous Year - 2 Years</source>
            <translation>%± Anno precedente - 2 anni</translation>
        </message>
        <message>
            <source>YTD (Year To Date)</source>
            <translation>Da inizio anno (YTD)</translation>
        </message>
        <message>
            <source>YTD</source>
            <translation>YTD</translation>
        </message>
        <message>
            <source>Budget (Current Period)</source>
            <translation>Preventivo (periodo attuale)</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Preventivo</translation>
        </message>
        <message>
            <source>± Current - Budget</source>
            <translation>± Attuale - Preventivo</translation>
        </message>
        <message>
            <source>± Budget</source>
            <translation>± Preventivo</translation>
        </message>
        <message>
            <source>±% Current - Budget</source>
            <translation>±% Attuale - Preventivo</translation>
        </message>
        <message>
            <source>±% Budget</source>
            <translation>±% Preventivo</translation>
        </message>
        <message>
            <source>Budget Previous</source>
            <translation>Preventivo precedente</translation>
        </message>
        <message>
            <source>± Previous - Budget Previous</source>
            <translation>± Precedente - Preventivo precedente</translation>
        </message>
        <message>
            <source>± Previous</source>
            <translation>± Precedente</translation>
        </message>
        <message>
            <source>±% Previous - Budget Previous</source>
            <translation>±% Precedente - Preventivo precedente</translation>
        </message>
        <message>
            <source>±% Previous</source>
            <translation>±% Precedente</translation>
        </message>
        <message>
            <source>Budget Previous Year</source>
            <translation>Preventivo anno precedente</translation>
        </message>
        <message>
            <source>± Previous Year - Budget Prev.Year</source>
            <translation>± Anno precedente - Preventivo anno prec.</translation>
        </message>
        <message>
            <source>%± Previous Year - Budget Prev.Year</source>
            <translation>%± Anno precedente - Preventivo anno prec.</translation>
        </message>
        <message>
            <source>% Budget</source>
            <translation>% Preventivo</translation>
        </message>
    </context>
    <context>
        <name>ContBase</name>
        <message>
            <source>Datev Account</source>
            <translation>Conto DATEV</translation>
        </message>
        <message>
            <source>Datev Is Automatic</source>
            <translation>Conto automatico DATEV</translation>
        </message>
        <message>
            <source>Single entry journal</source>
            <translation>Giornale in partita semplice</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Rendiconto</translation>
        </message>
        <message>
            <source>Don't repeat</source>
            <translation>Non ripetere</translation>
        </message>
    </context>
    <context>
        <name>ContCassa</name>
        <message>
            <source>Enhanced Report</source>
            <translation>Rendiconto avanzato</translation>
        </message>
        <message>
            <source>Enhanced Report with groups</source>
            <translation>Rendiconto avanzato per gruppi</translation>
        </message>
    </context>
    <context>
        <name>ContDoppia</name>
        <message>
            <source>Enhanced Report</source>
            <translation>Rendiconto avanzato</translation>
        </message>
        <message>
            <source>Enhanced balance sheet per groups</source>
            <translation>Bilancio avanzato per gruppi</translation>
        </message>
    </context>
    <context>
        <name>ContaBaseWindow</name>
        <message>
            <source>File from previous year</source>
            <translation>File dell'anno precedente</translation>
        </message>
        <message>
            <source>Exported to %1</source>
            <translation>Esportato in %1</translation>
        </message>
        <message>
            <source>Account&amp;1</source>
            <translation>Contabilità&amp;1</translation>
        </message>
        <message>
            <source>Account&amp;2</source>
            <translation>Contabilità&amp;2</translation>
        </message>
        <message>
            <source>&amp;Swiss VAT reports</source>
            <translation>Rendiconti IVA &amp;svizzeri</translation>
        </message>
        <message>
            <source>&amp;Links</source>
            <translation>Co&amp;llegamenti</translation>
        </message>
        <message>
            <source>L&amp;ock transactions</source>
            <translation>&amp;Blocco registrazioni</translation>
        </message>
        <message>
            <source>Account/Category &amp;cards...</source>
            <translation>Schede &amp;conto/categoria...</translation>
        </message>
        <message>
            <source>Account &amp;cards...</source>
            <translation>Schede &amp;conto...</translation>
        </message>
        <message>
            <source>&amp;Journal by period...</source>
            <translation>&amp;Giornale per periodo...</translation>
        </message>
        <message>
            <source>Recalculate &amp;group totals</source>
            <translation>Ricalcola i &amp;totali dei gruppi</translation>
        </message>
        <message>
            <source>&amp;Recheck accounting</source>
            <translation>&amp;Ricontrolla la contabilità</translation>
        </message>
        <message>
            <source>Search for transaction &amp;difference</source>
            <translation>Cerca la &amp;differenza di registrazione</translation>
        </message>
        <message>
            <source>&amp;Enhanced balance sheet...</source>
            <translation>Bilancio &amp;avanzato...</translation>
        </message>
        <message>
            <source>En&amp;hanced balance sheet with groups...</source>
            <translation>&amp;Bilancio avanzato per gruppi...</translation>
        </message>
        <message>
            <source>&amp;Accounting reports...</source>
            <translation>R&amp;endiconti contabili...</translation>
        </message>
        <message>
            <source>&amp;VAT/Sales tax report...</source>
            <translation>Rendiconto &amp;IVA...</translation>
        </message>
        <message>
            <source>Effective method...</source>
            <translation>Metodo effettivo...</translation>
        </message>
        <message>
            <source>Flat tax rate method...</source>
            <translation>Metodo delle aliquote saldo...</translation>
        </message>
        <message>
            <source>&amp;Import to accounting...</source>
            <translation>Importa &amp;nella contabilità...</translation>
        </message>
        <message>
            <source>&amp;Sort transactions by date</source>
            <translation>&amp;Ordina registrazioni per data</translation>
        </message>
        <message>
            <source>S&amp;how expiry dates</source>
            <translation>Mostra le &amp;scadenze</translation>
        </message>
        <message>
            <source>Re&amp;curring transactions</source>
            <translation>Registrazioni ri&amp;correnti</translation>
        </message>
        <message>
            <source>&amp;Add link...</source>
            <translation>&amp;Aggiungi collegamento...</translation>
        </message>
        <message>
            <source>&amp;Open link</source>
            <translation>A&amp;pri collegamento</translation>
        </message>
        <message>
            <source>&amp;Remove link</source>
            <translation>&amp;Rimuovi collegamento</translation>
        </message>
        <message>
            <source>&amp;Lock transactions...</source>
            <translation>&amp;Blocca registrazioni...</translation>
        </message>
        <message>
            <source>&amp;Unlock transactions...</source>
            <translation>&amp;Sblocca registrazioni...</translation>
        </message>
        <message>
            <source>S&amp;how lock info</source>
            <translation>&amp;Mostra info blocco</translation>
        </message>
        <message>
            <source>Create &amp;transaction for exchange rate variation...</source>
            <translation>Crea &amp;registrazione per la variazione di cambio...</translation>
        </message>
        <message>
            <source>Create &amp;New Year...</source>
            <translation>Crea &amp;nuovo anno...</translation>
        </message>
        <message>
            <source>Updat&amp;e opening balances...</source>
            <translation>Aggiorna i saldi di &amp;apertura...</translation>
        </message>
        <message>
            <source>Create Xbrl Instance...</source>
            <translation>Crea istanza Xbrl...</translation>
        </message>
    </context>
    <context>
        <name>ContaMsg</name>
        <message>
            <source>VAT/Sales tax code not found</source>
            <translation>Codice IVA non trovato</translation>
        </message>
        <message>
            <source>This VAT/Sales tax code already exists</source>
            <translation>Questo codice IVA esiste già</translation>
        </message>
        <message>
            <source>VAT/Sales tax group not found</source>
            <translation>Gruppo IVA non trovato</translation>
        </message>
        <message>
            <source>Totals not updated: Recalculate %1</source>
            <translation>Totali non aggiornati: ricalcolare %1</translation>
        </message>
        <message>
            <source>Difference in opening balances (should be nil)</source>
            <translation>Differenza nei saldi di apertura (dovrebbe essere nulla)</translation>
        </message>
        <message>
            <source>Due to some changes it's necessary to recheck the accounting (%1)</source>
            <translation>A causa di alcune modifiche occorre ricontrollare la contabilità (%1)</translation>
        </message>
        <message>
            <source>Errors within the rows: recheck the accounting (%1)</source>
            <translation>Errori nelle righe: ricontrollare la contabilità (%1)</translation>
        </message>
        <message>
            <source>Account balance and account card total don't match: Recheck accounting (%1)</source>
            <translation>Il saldo del conto e il totale della scheda conto non corrispondono: ricontrollare la contabilità (%1)</translation>
        </message>
        <message>
            <source>Account not found</source>
            <translation>Conto non trovato</translation>
        </message>
        <message>
            <source>Merge: same VAT/Sales tax code but with different values</source>
            <translation>Unione: stesso codice IVA ma con valori diversi</translation>
        </message>
        <message>
            <source>Transaction errors: Impossible to lock</source>
            <translation>Errori nelle registrazioni: impossibile bloccare</translation>
        </message>
        <message>
            <source>Last lock not valid: Impossible to lock</source>
            <translation>Ultimo blocco non valido: impossibile bloccare</translation>
        </message>
        <message>
            <source>Invalid date: Impossible to lock</source>
            <translation>Data non valida: impossibile bloccare</translation>
        </message>
        <message>
            <source>Continue to unlock transactions?</source>
            <translation>Continuare a sbloccare le registrazioni?</translation>
        </message>
        <message>
            <source>Hash not valid</source>
            <translation>Hash non valido</translation>
        </message>
        <message>
            <source>Hash algorithm not supported: Impossible to lock or to verify the lock</source>
            <translation>Algoritmo di hash non supportato: impossibile bloccare o verificare il blocco</translation>
        </message>
        <message>
            <source>Previous year file not available or not valid</source>
            <translation>File dell'anno precedente non disponibile o non valido</translation>
        </message>
        <message>
            <source>Reading previous year file: %1</source>
            <translation>Lettura del file dell'anno precedente: %1</translation>
        </message>
        <message>
            <source>Possible difference (from row: %1  - to row: %2)</source>
            <translation>Possibile differenza (dalla riga: %1  - alla riga: %2)</translation>
        </message>
        <message>
            <source>Difference starts at row</source>
            <translation>La differenza inizia alla riga</translation>
        </message>
        <message>
            <source>Transaction difference not found (alternative command Recheck accounting %1)</source>
            <translation>Differenza di registrazione non trovata (comando alternativo Ricontrolla contabilità %1)</translation>
        </message>
        <message>
            <source>Last year's file cannot be the current one</source>
            <translation>Il file dell'anno precedente non può essere quello attuale</translation>
        </message>
        <message>
            <source>Accounting Lock is active: can't proceed</source>
            <translation>Il blocco della contabilità è attivo: impossibile procedere</translation>
        </message>
        <message>
            <source>The file doesn't have a VAT codes table</source>
            <translation>Il file non ha una tabella codici IVA</translation>
        </message>
        <message>
            <source>Opening date and/or closing date not valid or missing (file and accounting properties)</source>
            <translation>Data di apertura e/o di chiusura non valida o mancante (proprietà file e contabilità)</translation>
        </message>
        <message>
            <source>Cannot find recurring transaction to copy</source>
            <translation>Nessuna registrazione ricorrente da copiare trovata</translation>
        </message>
        <message>
            <source>Smart Fill: previous year file not available or not valid</source>
            <translation>Smart Fill: file dell'anno precedente non disponibile o non valido</translation>
        </message>
        <message>
            <source>Flat tax rate: vat codes that belong to the same group number have different rates defined</source>
            <translation>Aliquota saldo: i codici IVA dello stesso numero di gruppo hanno aliquote diverse</translation>
        </message>
        <message>
            <source>Flat tax rate: vat codes are missing</source>
            <translation>Aliquota saldo: mancano codici IVA</translation>
        </message>
        <message>
            <source>Flat tax rate: 'VAT% on Gross' must be 'Yes'</source>
            <translation>Aliquota saldo: 'IVA% sul lordo' deve essere 'Sì'</translation>
        </message>
        <message>
            <source>Flat tax rate: VAT codes Table is not valid</source>
            <translation>Aliquota saldo: la tabella codici IVA non è valida</translation>
        </message>
        <message>
            <source>Flat tax rate: 'Amount type' must be void</source>
            <translation>Aliquota saldo: 'Tipo importo' deve essere vuoto</translation>
        </message>
        <message>
            <source>This ISO 20022 file doesn't contain a bank customer statement (camt.052/053/054)</source>
            <translation>Questo file ISO 20022 non contiene un estratto conto bancario (camt.052/053/054)</translation>
        </message>
        <message>
            <source>VAT/Sales tax parameters are different from the ones defined for the VAT/Sales tax code</source>
            <translation>I parametri IVA differiscono da quelli definiti per il codice IVA</translation>
        </message>
        <message>
            <source>Credit card percentage not used (the Amount type column of the VAT/Sales tax code is not with VAT/Sales tax)</source>
            <translation>Percentuale carta di credito non usata (la colonna Tipo importo del codice IVA non è con IVA)</translation>
        </message>
        <message>
            <source>This account/category already exists</source>
            <translation>Questo conto o categoria esiste già</translation>
        </message>
        <message>
            <source>This group already exists</source>
            <translation>Questo gruppo esiste già</translation>
        </message>
        <message>
            <source>Group not found</source>
            <translation>Gruppo non trovato</translation>
        </message>
        <message>
            <source>Group and Gr cannot be the same</source>
            <translation>Gruppo e Gr non possono essere uguali</translation>
        </message>
        <message>
            <source>If there's a group there cannot be an account</source>
            <translation>Se c'è un gruppo non può esserci un conto</translation>
        </message>
        <message>
            <source>If there's a group there cannot be a VAT/Sales tax Code</source>
            <translation>Se c'è un gruppo non può esserci un codice IVA</translation>
        </message>
        <message>
            <source>VAT/Sales tax account not found</source>
            <translation>Conto IVA non trovato</translation>
        </message>
        <message>
            <source>CC1 not found</source>
            <translation>CC1 non trovato</translation>
        </message>
        <message>
            <source>CC2 not found</source>
            <translation>CC2 non trovato</translation>
        </message>
        <message>
            <source>CC3 not found</source>
            <translation>CC3 non trovato</translation>
        </message>
        <message>
            <source>Date prior to opening date of the accounting (file and accounting properties)</source>
            <translation>Data anteriore alla data di apertura della contabilità (proprietà file e contabilità)</translation>
        </message>
        <message>
            <source>Date after closing date of the accounting (file and accounting properties)</source>
            <translation>Data posteriore alla data di chiusura della contabilità (proprietà file e contabilità)</translation>
        </message>
        <message>
            <source>Transaction ignored: date prior or equal to the lock date</source>
            <translation>Registrazione ignorata: data anteriore o uguale alla data di blocco</translation>
        </message>
        <message>
            <source>Transaction ignored: no entry date</source>
            <translation>Registrazione ignorata: nessuna data di registrazione</translation>
        </message>
        <message>
            <source>There is an opening balance but no account</source>
            <translation>C'è un saldo di apertura ma nessun conto</translation>
        </message>
        <message>
            <source>Account number cannot contain a minus sign (-)</source>
            <translation>Il numero di conto non può contenere un segno meno (-)</translation>
        </message>
        <message>
            <source>Exchange rate below minimum exchange rate</source>
            <translation>Cambio inferiore al cambio minimo</translation>
        </message>
        <message>
            <source>Exchange rate above maximum exchange rate</source>
            <translation>Cambio superiore al cambio massimo</translation>
        </message>
        <message>
            <source>The exchange rate input is not the one actually calculated</source>
            <translation>Il cambio inserito non è quello effettivamente calcolato</translation>
        </message>
        <message>
            <source>Currency symbol not found</source>
            <translation>Simbolo della moneta non trovato</translation>
        </message>
        <message>
            <source>Basic currency amount missing</source>
            <translation>Manca l'importo in moneta base</translation>
        </message>
        <message>
            <source>Foreign currency amount missing</source>
            <translation>Manca l'importo in moneta estera</translation>
        </message>
        <message>
            <source>There are two different amounts, both in basic currency</source>
            <translation>Ci sono due importi diversi, entrambi in moneta base</translation>
        </message>
        <message>
            <source>An exchange rate has been input, but all amounts are in basic currency</source>
            <translation>È stato inserito un cambio, ma tutti gli importi sono in moneta base</translation>
        </message>
        <message>
            <source>Warning: This isn't the fixed rate</source>
            <translation>Attenzione: questo non è il cambio fisso</translation>
        </message>
        <message>
            <source>Warning: transaction multiplier is not the one from the Exchange rates table</source>
            <translation>Attenzione: il moltiplicatore della registrazione non è quello della tabella cambi</translation>
        </message>
        <message>
            <source>VAT/Sales tax account not in basic currency</source>
            <translation>Conto IVA non in moneta base</translation>
        </message>
        <message>
            <source>VAT/Sales tax amount greater than transaction amount</source>
            <translation>Importo IVA maggiore dell'importo della registrazione</translation>
        </message>
        <message>
            <source>Warning: VAT Account segment not found</source>
            <translation>Attenzione: segmento del conto IVA non trovato</translation>
        </message>
        <message>
            <source>Warning: recoverable VAT/Sales tax is not entered correctly</source>
            <translation>Attenzione: l'IVA a credito non è registrata correttamente</translation>
        </message>
        <message>
            <source>Warning: due VAT/Sales tax is not entered correctly</source>
            <translation>Attenzione: l'IVA dovuta non è registrata correttamente</translation>
        </message>
        <message>
            <source>Warning: VAT/Sales tax account is used more then once</source>
            <translation>Attenzione: il conto IVA è usato più di una volta</translation>
        </message>
        <message>
            <source>Warning: Credit Card % will not be supported in future program's versions</source>
            <translation>Attenzione: la % carta di credito non sarà più supportata nelle versioni future del programma</translation>
        </message>
        <message>
            <source>CC1 not in the transaction currency</source>
            <translation>CC1 non nella moneta della registrazione</translation>
        </message>
        <message>
            <source>CC2 not in the transaction currency</source>
            <translation>CC2 non nella moneta della registrazione</translation>
        </message>
        <message>
            <source>CC3 not in the transaction currency</source>
            <translation>CC3 non nella moneta della registrazione</translation>
        </message>
        <message>
            <source>Minus sign in cost centers is not used</source>
            <translation>Il segno meno nei centri di costo non è usato</translation>
        </message>
        <message>
            <source>CC1 account not in basic currency and with VAT/Sales tax splitting</source>
            <translation>Conto CC1 non in moneta base e con scorporo IVA</translation>
        </message>
        <message>
            <source>CC2 account not in basic currency and with VAT/Sales tax splitting</source>
            <translation>Conto CC2 non in moneta base e con scorporo IVA</translation>
        </message>
        <message>
            <source>CC3 account not in basic currency and with VAT/Sales tax splitting</source>
            <translation>Conto CC3 non in moneta base e con scorporo IVA</translation>
        </message>
        <message>
            <source>Conversion: the account balance is different</source>
            <translation>Conversione: il saldo del conto è diverso</translation>
        </message>
        <message>
            <source>Warning: there are two or more transactions with identical data</source>
            <translation>Attenzione: ci sono due o più registrazioni con dati identici</translation>
        </message>
        <message>
            <source>Warning: Transactions without date will not be included in the balances of the Balance Sheet and the Profit &amp; Loss Statement</source>
            <translation>Attenzione: le registrazioni senza data non saranno incluse nei saldi del bilancio e del conto economico</translation>
        </message>
        <message>
            <source>Warning: statement entry in another currency than the statement's not imported</source>
            <translation>Attenzione: movimento dell'estratto in una moneta diversa da quella dell'estratto non importato</translation>
        </message>
        <message>
            <source>Warning: the difference of the statement's balances is not the total of its entries</source>
            <translation>Attenzione: la differenza dei saldi dell'estratto non è il totale dei suoi movimenti</translation>
        </message>
        <message>
            <source>Bank statement refused: nothing imported</source>
            <translation>Estratto bancario rifiutato: nulla importato</translation>
        </message>
        <message>
            <source>The statement's currency is not the currency of the account: nothing imported</source>
            <translation>La moneta dell'estratto non è la moneta del conto: nulla importato</translation>
        </message>
        <message>
            <source>The bank statement holds no entries: nothing imported</source>
            <translation>L'estratto bancario non contiene movimenti: nulla importato</translation>
        </message>
        <message>
            <source>Warning: an entry's text is longer than the transaction's description</source>
            <translation>Attenzione: il testo di un movimento è più lungo della descrizione della registrazione</translation>
        </message>
    </context>
    <context>
        <name>ContaText</name>
        <message>
            <source>Accounts;Accounts</source>
            <translation>Accounts;Conti</translation>
        </message>
        <message>
            <source>Categories;Categories</source>
            <translation>Categories;Categorie</translation>
        </message>
        <message>
            <source>Budget;Budget</source>
            <translation>Budget;Preventivo</translation>
        </message>
        <message>
            <source>RecurringTransactions;Recurring transactions</source>
            <translation>RecurringTransactions;Registrazioni ricorrenti</translation>
        </message>
        <message>
            <source>Transaction;Transaction</source>
            <translation>Transaction;Registrazione</translation>
        </message>
        <message>
            <source>Previous;Previous</source>
            <translation>Previous;Precedente</translation>
        </message>
        <message>
            <source>Period;Period</source>
            <translation>Period;Periodo</translation>
        </message>
        <message>
            <source>Print;Print</source>
            <translation>Print;Stampa</translation>
        </message>
        <message>
            <source>Balances;Balances</source>
            <translation>Balances;Saldi</translation>
        </message>
        <message>
            <source>Other;Other</source>
            <translation>Other;Altro</translation>
        </message>
        <message>
            <source>Currency2;Currency2</source>
            <translation>Currency2;Moneta2</translation>
        </message>
        <message>
            <source>Address;Address</source>
            <translation>Address;Indirizzo</translation>
        </message>
        <message>
            <source>Totals;Totals</source>
            <translation>Totals;Totali</translation>
        </message>
        <message>
            <source>BudgetBalances;Budget Balances</source>
            <translation>BudgetBalances;Saldi preventivo</translation>
        </message>
        <message>
            <source>BudgetTotals;Budget Totals</source>
            <translation>BudgetTotals;Totali preventivo</translation>
        </message>
        <message>
            <source>PrevYearBalances;Previous Year Balances</source>
            <translation>PrevYearBalances;Saldi anno precedente</translation>
        </message>
        <message>
            <source>PrevYearTotals;Previous Year Totals</source>
            <translation>PrevYearTotals;Totali anno precedente</translation>
        </message>
        <message>
            <source>PrevPeriodBalances;Previous Period Balances</source>
            <translation>PrevPeriodBalances;Saldi periodo precedente</translation>
        </message>
        <message>
            <source>PrevPeriodTotals;Previous Period Totals</source>
            <translation>PrevPeriodTotals;Totali periodo precedente</translation>
        </message>
        <message>
            <source>Group;Group;Group name</source>
            <translation>Group;Gruppo;Nome del gruppo</translation>
        </message>
        <message>
            <source>Account;Account;Account number</source>
            <translation>Account;Conto;Numero di conto</translation>
        </message>
        <message>
            <source>Description;Description</source>
            <translation>Description;Descrizione</translation>
        </message>
        <message>
            <source>BClass;BClass;Base class</source>
            <translation>BClass;BClasse;Classe base</translation>
        </message>
        <message>
            <source>Gr;Gr;Belongs to group</source>
            <translation>Gr;Gr;Appartiene al gruppo</translation>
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
            <translation>GrVat;GrIVA;Gruppo IVA</translation>
        </message>
        <message>
            <source>ReportTotalsOnly;Tot;Only print totals</source>
            <translation>ReportTotalsOnly;Tot;Stampa solo i totali</translation>
        </message>
        <message>
            <source>ReportKeepRows;Keep;Keep rows</source>
            <translation>ReportKeepRows;Mantieni;Mantieni le righe</translation>
        </message>
        <message>
            <source>ReportWithMovements;With mov.;with movements</source>
            <translation>ReportWithMovements;Con mov.;con movimenti</translation>
        </message>
        <message>
            <source>Disable;Disable;Disable account or group</source>
            <translation>Disable;Disattiva;Disattiva conto o gruppo</translation>
        </message>
        <message>
            <source>Opening;Opening;Opening balance</source>
            <translation>Opening;Apertura;Saldo di apertura</translation>
        </message>
        <message>
            <source>Balance;Balance;Balance</source>
            <translation>Balance;Saldo;Saldo</translation>
        </message>
        <message>
            <source>Movement;Movement;Total transaction's movements</source>
            <translation>Movement;Movimento;Totale dei movimenti delle registrazioni</translation>
        </message>
        <message>
            <source>Budget;Budget;Budget amount</source>
            <translation>Budget;Preventivo;Importo preventivo</translation>
        </message>
        <message>
            <source>BudgetDifference;Diff.Budget;Difference between budget and balance</source>
            <translation>BudgetDifference;Diff.preventivo;Differenza tra preventivo e saldo</translation>
        </message>
        <message>
            <source>Prior;Prior;Balance from previous year</source>
            <translation>Prior;Prec.;Saldo dell'anno precedente</translation>
        </message>
        <message>
            <source>PriorDifference;Prior Diff;Difference between previous year and balance</source>
            <translation>PriorDifference;Diff. prec.;Differenza tra anno precedente e saldo</translation>
        </message>
        <message>
            <source>PeriodBegin;Period Begin;Balance at start of period</source>
            <translation>PeriodBegin;Inizio per.;Saldo all'inizio del periodo</translation>
        </message>
        <message>
            <source>PeriodEnd;Period End;Balance at end of period</source>
            <translation>PeriodEnd;Fine per.;Saldo alla fine del periodo</translation>
        </message>
        <message>
            <source>PeriodTotal;Total Per.;Total movements in the period</source>
            <translation>PeriodTotal;Totale per.;Totale movimenti nel periodo</translation>
        </message>
        <message>
            <source>PeriodCashFlowIncrease;CF Increase;Cash Flow Increase</source>
            <translation>PeriodCashFlowIncrease;Aumento CF;Aumento del flusso di cassa</translation>
        </message>
        <message>
            <source>PeriodCashFlowDecrease;CF Decrease;Cash Flow Decrease</source>
            <translation>PeriodCashFlowDecrease;Diminuzione CF;Diminuzione del flusso di cassa</translation>
        </message>
        <message>
            <source>DifferenceEnd;End Diff.;Balance end difference</source>
            <translation>DifferenceEnd;Diff. fine;Differenza saldo finale</translation>
        </message>
        <message>
            <source>DifferenceEndPerc;End Diff. %;Balance end difference percentage</source>
            <translation>DifferenceEndPerc;Diff. fine %;Differenza saldo finale in percentuale</translation>
        </message>
        <message>
            <source>DifferenceTotal;Total Diff.;Total period difference</source>
            <translation>DifferenceTotal;Diff. totale;Differenza totale del periodo</translation>
        </message>
        <message>
            <source>DifferenceTotalPerc;Total Diff.%;Total period differenc percentagee</source>
            <translation>DifferenceTotalPerc;Diff. totale %;Differenza totale del periodo in percentuale</translation>
        </message>
        <message>
            <source>RowPercOpening;Row Perc. Opening;Row Percentage Opening</source>
            <translation>RowPercOpening;% riga apertura;Percentuale riga apertura</translation>
        </message>
        <message>
            <source>RowPercBalance;Row Perc. Balance;Row Percentage End Balance</source>
            <translation>RowPercBalance;% riga saldo;Percentuale riga saldo finale</translation>
        </message>
        <message>
            <source>RowPercMovement;Row Perc. Movement;Row Percentage Total Movement</source>
            <translation>RowPercMovement;% riga movimento;Percentuale riga movimento totale</translation>
        </message>
        <message>
            <source>VatNumber;VAT number;VAT/Sales tax number</source>
            <translation>VatNumber;Numero IVA;Numero IVA</translation>
        </message>
        <message>
            <source>FiscalNumber;Fiscal number</source>
            <translation>FiscalNumber;Codice fiscale</translation>
        </message>
        <message>
            <source>VatCode;VAT code;VAT/Sales tax code</source>
            <translation>VatCode;Codice IVA;Codice IVA</translation>
        </message>
        <message>
            <source>Currency;Currency</source>
            <translation>Currency;Moneta</translation>
        </message>
        <message>
            <source>OpeningCurrency;Opening currency</source>
            <translation>OpeningCurrency;Apertura moneta</translation>
        </message>
        <message>
            <source>BalanceCurrency;Balance currency</source>
            <translation>BalanceCurrency;Saldo moneta</translation>
        </message>
        <message>
            <source>DebitCurrency;Debit currency</source>
            <translation>DebitCurrency;Dare moneta</translation>
        </message>
        <message>
            <source>CreditCurrency;Credit currency</source>
            <translation>CreditCurrency;Avere moneta</translation>
        </message>
        <message>
            <source>BalanceCalculated;Calculated balance</source>
            <translation>BalanceCalculated;Saldo calcolato</translation>
        </message>
        <message>
            <source>ExchangeDifference;Exchange rate difference</source>
            <translation>ExchangeDifference;Differenza di cambio</translation>
        </message>
        <message>
            <source>OpeningCurrency2;Opening</source>
            <translation>OpeningCurrency2;Apertura</translation>
        </message>
        <message>
            <source>BalanceCurrency2;Balance</source>
            <translation>BalanceCurrency2;Saldo</translation>
        </message>
        <message>
            <source>BalanceCalculatedCurrency2;Calclulated balance</source>
            <translation>BalanceCalculatedCurrency2;Saldo calcolato</translation>
        </message>
        <message>
            <source>JCBalance;JC Balance;JC Balance</source>
            <translation>JCBalance;JC Saldo;JC Saldo</translation>
        </message>
        <message>
            <source>JCBalanceCurrency;JC Balance Curr.;JC Balance Currency</source>
            <translation>JCBalanceCurrency;JC Saldo mon.;JC Saldo moneta</translation>
        </message>
        <message>
            <source>OpeningDifference;Opening Diff.;Opening Difference</source>
            <translation>OpeningDifference;Diff. apertura;Differenza di apertura</translation>
        </message>
        <message>
            <source>OpeningDifferenceCurrency;Opening Diff.Curr.;Opening Difference Currency</source>
            <translation>OpeningDifferenceCurrency;Diff. apert. mon.;Differenza di apertura moneta</translation>
        </message>
        <message>
            <source>BalanceDifference;Balance Diff.;Balance Difference</source>
            <translation>BalanceDifference;Diff. saldo;Differenza di saldo</translation>
        </message>
        <message>
            <source>BalanceDifferenceCurrency;Balance Diff.Curr.;Balance Difference Currency</source>
            <translation>BalanceDifferenceCurrency;Diff. saldo mon.;Differenza di saldo moneta</translation>
        </message>
        <message>
            <source>NextYearDifference;Next Year Diff.;Next Year Difference</source>
            <translation>NextYearDifference;Diff. anno succ.;Differenza anno successivo</translation>
        </message>
        <message>
            <source>NextYearDifferenceCurrency;Next Year Diff. Curr.;Next Year Difference Currency</source>
            <translation>NextYearDifferenceCurrency;Diff. anno succ. mon.;Differenza anno successivo moneta</translation>
        </message>
        <message>
            <source>Transactions;Transactions</source>
            <translation>Transactions;Registrazioni</translation>
        </message>
        <message>
            <source>Vat;VAT;VAT/Sales tax</source>
            <translation>Vat;IVA;IVA</translation>
        </message>
        <message>
            <source>PatialVat;Partial VAT;Partial VAT/Sales tax</source>
            <translation>PatialVat;IVA parziale;IVA parziale</translation>
        </message>
        <message>
            <source>CompleteVat;Complete VAT;Complete VAT/Sales tax</source>
            <translation>CompleteVat;IVA completa;IVA completa</translation>
        </message>
        <message>
            <source>ExpirationDate;Exp. Date;Expiration Date</source>
            <translation>ExpirationDate;Scadenza;Data di scadenza</translation>
        </message>
        <message>
            <source>CostCenters;Cost centers</source>
            <translation>CostCenters;Centri di costo</translation>
        </message>
        <message>
            <source>Lock;Lock</source>
            <translation>Lock;Blocco</translation>
        </message>
        <message>
            <source>Date;Date</source>
            <translation>Date;Data</translation>
        </message>
        <message>
            <source>Doc;Doc;Document number</source>
            <translation>Doc;Doc;Numero documento</translation>
        </message>
        <message>
            <source>DocProtocol;Doc.Prot.;Protocol number</source>
            <translation>DocProtocol;Doc.Prot.;Numero di protocollo</translation>
        </message>
        <message>
            <source>DocOriginal;Doc.Original;Original document number</source>
            <translation>DocOriginal;Doc.Originale;Numero documento originale</translation>
        </message>
        <message>
            <source>ExternalReference;ExtRef;External reference</source>
            <translation>ExternalReference;RifEst;Riferimento esterno</translation>
        </message>
        <message>
            <source>DocLink;Link;Link to external file</source>
            <translation>DocLink;Link;Collegamento a file esterno</translation>
        </message>
        <message>
            <source>Notes;Notes;Annotations</source>
            <translation>Notes;Note;Annotazioni</translation>
        </message>
        <message>
            <source>DocType;Type;Document type</source>
            <translation>DocType;Tipo;Tipo documento</translation>
        </message>
        <message>
            <source>DocInvoice;Invoice;Invoice number</source>
            <translation>DocInvoice;Fattura;Numero fattura</translation>
        </message>
        <message>
            <source>DateEnd;End</source>
            <translation>DateEnd;Fine</translation>
        </message>
        <message>
            <source>Repeat;Repeat;Repeat</source>
            <translation>Repeat;Ripeti;Ripeti</translation>
        </message>
        <message>
            <source>Variant;Variant;Variant</source>
            <translation>Variant;Variante;Variante</translation>
        </message>
        <message>
            <source>VatCode;VAT Code;VAT/Sales tax code</source>
            <translation>VatCode;Codice IVA;Codice IVA</translation>
        </message>
        <message>
            <source>VatAmountType;VatType;Transaction amount is: 0=with VAT/Sales tax, 1=without VAT/Sales tax, 2=VAT/Sales tax amount</source>
            <translation>VatAmountType;Tipo IVA;L'importo della registrazione è: 0=IVA inclusa, 1=IVA esclusa, 2=importo IVA</translation>
        </message>
        <message>
            <source>VatExtraInfo;Extra info;VAT Extra Info</source>
            <translation>VatExtraInfo;Info extra;Informazione extra IVA</translation>
        </message>
        <message>
            <source>VatRate;%VAT;VAT/Sales tax percentage</source>
            <translation>VatRate;%IVA;Percentuale IVA</translation>
        </message>
        <message>
            <source>VatRateEffective;%Eff.;Effective VAT/Sales tax rate</source>
            <translation>VatRateEffective;%Eff.;Aliquota IVA effettiva</translation>
        </message>
        <message>
            <source>VatTaxable;Taxable;Sales tax/VAT taxable amount</source>
            <translation>VatTaxable;Imponibile;Importo imponibile IVA</translation>
        </message>
        <message>
            <source>VatPercentCC;%CC;Credit card percentage</source>
            <translation>VatPercentCC;%CC;Percentuale carta di credito</translation>
        </message>
        <message>
            <source>VatCommissionCC;Comm. CC;Credit card commission</source>
            <translation>VatCommissionCC;Comm. CC;Commissione carta di credito</translation>
        </message>
        <message>
            <source>VatAmount;Amt.VAT;VAT/Sales tax amount</source>
            <translation>VatAmount;Imp.IVA;Importo IVA</translation>
        </message>
        <message>
            <source>VatAccount;VAT A/C;VAT/Sales tax account</source>
            <translation>VatAccount;Conto IVA;Conto IVA</translation>
        </message>
        <message>
            <source>VatAccountDes;VAT A/C Des.;VAT/Sales tax account description</source>
            <translation>VatAccountDes;Descr. conto IVA;Descrizione del conto IVA</translation>
        </message>
        <message>
            <source>VatContraAccount;VAT Contra A/C;VAT/Sales tax contra account</source>
            <translation>VatContraAccount;Contropartita IVA;Conto di contropartita IVA</translation>
        </message>
        <message>
            <source>VatPercentNonDeductible;%NonDed.;Percent non deductible</source>
            <translation>VatPercentNonDeductible;%NonDetr.;Percentuale non detraibile</translation>
        </message>
        <message>
            <source>VatNonDeductible;NonDed;Amount non deductible</source>
            <translation>VatNonDeductible;NonDetr;Importo non detraibile</translation>
        </message>
        <message>
            <source>VatPosted;VAT Acc;VAT/Sales tax accountable</source>
            <translation>VatPosted;IVA contab.;IVA contabilizzata</translation>
        </message>
        <message>
            <source>VatNumber;VAT Number;VAT/Sales tax number</source>
            <translation>VatNumber;Numero IVA;Numero IVA</translation>
        </message>
        <message>
            <source>VatRecoverable;Recoverable;Recoverable VAT/Sales tax amount</source>
            <translation>VatRecoverable;A credito;Importo IVA a credito</translation>
        </message>
        <message>
            <source>VatDue;Due;Amount VAT/Sales tax due</source>
            <translation>VatDue;Dovuta;Importo IVA dovuta</translation>
        </message>
        <message>
            <source>VatBalance;Balance</source>
            <translation>VatBalance;Saldo</translation>
        </message>
        <message>
            <source>VatTaxableCurrency2;Taxable</source>
            <translation>VatTaxableCurrency2;Imponibile</translation>
        </message>
        <message>
            <source>VatRecoverableCurrency2;Recoverable</source>
            <translation>VatRecoverableCurrency2;A credito</translation>
        </message>
        <message>
            <source>VatDueCurrency2;Due;Amount VAT/Sales tax due</source>
            <translation>VatDueCurrency2;Dovuta;Importo IVA dovuta</translation>
        </message>
        <message>
            <source>VatBalanceCurrency2;Balance</source>
            <translation>VatBalanceCurrency2;Saldo</translation>
        </message>
        <message>
            <source>LockNumber;LockNum;Lock number</source>
            <translation>LockNumber;NumBlocco;Numero di blocco</translation>
        </message>
        <message>
            <source>LockAmount;LockAmt;Lock amount</source>
            <translation>LockAmount;ImpBlocco;Importo di blocco</translation>
        </message>
        <message>
            <source>LockProgressive;LockProgr;Lock progressive</source>
            <translation>LockProgressive;ProgrBlocco;Progressivo di blocco</translation>
        </message>
        <message>
            <source>LockLine;LockLine</source>
            <translation>LockLine;RigaBlocco</translation>
        </message>
        <message>
            <source>DateDocument;Doc Date;Document date</source>
            <translation>DateDocument;Data doc;Data documento</translation>
        </message>
        <message>
            <source>DateExpiration;Date Exp.;Expiration date</source>
            <translation>DateExpiration;Scadenza;Data di scadenza</translation>
        </message>
        <message>
            <source>DatePayment;Date Pay.;Payment date</source>
            <translation>DatePayment;Data pag.;Data di pagamento</translation>
        </message>
        <message>
            <source>DateValue;Date value</source>
            <translation>DateValue;Data valuta</translation>
        </message>
        <message>
            <source>Cc1;CC1;Cost center 1</source>
            <translation>Cc1;CC1;Centro di costo 1</translation>
        </message>
        <message>
            <source>Cc1Des;CC1 Description;Description of cost center 1</source>
            <translation>Cc1Des;Descrizione CC1;Descrizione del centro di costo 1</translation>
        </message>
        <message>
            <source>Cc2;CC2;Cost center 2</source>
            <translation>Cc2;CC2;Centro di costo 2</translation>
        </message>
        <message>
            <source>Cc2Des;CC2 Description;Description of cost center 2</source>
            <translation>Cc2Des;Descrizione CC2;Descrizione del centro di costo 2</translation>
        </message>
        <message>
            <source>Cc3;CC3;Cost center 3</source>
            <translation>Cc3;CC3;Centro di costo 3</translation>
        </message>
        <message>
            <source>Cc3Des;CC3 Description;Description of cost center 3</source>
            <translation>Cc3Des;Descrizione CC3;Descrizione del centro di costo 3</translation>
        </message>
        <message>
            <source>ProbableIndexGroup;Index Group;Index of probable group begin</source>
            <translation>ProbableIndexGroup;Indice gruppo;Indice del probabile inizio gruppo</translation>
        </message>
        <message>
            <source>VatAccountAmount;Amt. Vat Account;Amount registered on VatAccount</source>
            <translation>VatAccountAmount;Imp. conto IVA;Importo registrato sul conto IVA</translation>
        </message>
        <message>
            <source>VatAccountAmountCurrency;Amt. Cur. Vat Account;Amount in currency registered on VatAccount</source>
            <translation>VatAccountAmountCurrency;Imp. mon. conto IVA;Importo in moneta registrato sul conto IVA</translation>
        </message>
        <message>
            <source>Cc1Amount;Amt. CC1;Amount registered on CC1</source>
            <translation>Cc1Amount;Imp. CC1;Importo registrato su CC1</translation>
        </message>
        <message>
            <source>Cc1AmountCurrency;Amt. Cur. CC1;Amount in currency registered on CC1</source>
            <translation>Cc1AmountCurrency;Imp. mon. CC1;Importo in moneta registrato su CC1</translation>
        </message>
        <message>
            <source>Cc2Amount;Amt. CC2;Amount registered on CC2</source>
            <translation>Cc2Amount;Imp. CC2;Importo registrato su CC2</translation>
        </message>
        <message>
            <source>Cc2AmountCurrency;Amt. Cur. CC2;Amount in currency registered on CC2</source>
            <translation>Cc2AmountCurrency;Imp. mon. CC2;Importo in moneta registrato su CC2</translation>
        </message>
        <message>
            <source>Cc3Amount;Amt. CC3;Amount registered on CC3</source>
            <translation>Cc3Amount;Imp. CC3;Importo registrato su CC3</translation>
        </message>
        <message>
            <source>Cc3AmountCurrency;Amt. Cur. CC3;Amount in currency registered on CC3</source>
            <translation>Cc3AmountCurrency;Imp. mon. CC3;Importo in moneta registrato su CC3</translation>
        </message>
        <message>
            <source>JCTransactionDate;JC Date;JournalTransaction Date</source>
            <translation>JCTransactionDate;JC Data;Data della registrazione nel giornale</translation>
        </message>
        <message>
            <source>JCTransactionRowNumber;Transaction;Transaction Row Number</source>
            <translation>JCTransactionRowNumber;Registrazione;Numero di riga della registrazione</translation>
        </message>
        <message>
            <source>JCGroup;Group;Group name</source>
            <translation>JCGroup;Gruppo;Nome del gruppo</translation>
        </message>
        <message>
            <source>JCGr;Gr;Belongs to group</source>
            <translation>JCGr;Gr;Appartiene al gruppo</translation>
        </message>
        <message>
            <source>JCAccountType;Account Type;Account Type</source>
            <translation>JCAccountType;Tipo conto;Tipo conto</translation>
        </message>
        <message>
            <source>JCOperationType;Operation Type;Operation Type</source>
            <translation>JCOperationType;Tipo operazione;Tipo operazione</translation>
        </message>
        <message>
            <source>JCValueOrigin;Value origin;Value Origin</source>
            <translation>JCValueOrigin;Origine valore;Origine del valore</translation>
        </message>
        <message>
            <source>JCFileOrigin;File Origin;File Origin</source>
            <translation>JCFileOrigin;Origine file;Origine del file</translation>
        </message>
        <message>
            <source>JCC1;CC1;Cost center 1</source>
            <translation>JCC1;CC1;Centro di costo 1</translation>
        </message>
        <message>
            <source>JCC2;CC2;Cost center 2</source>
            <translation>JCC2;CC2;Centro di costo 2</translation>
        </message>
        <message>
            <source>JCC3;CC3;Cost center 3</source>
            <translation>JCC3;CC3;Centro di costo 3</translation>
        </message>
        <message>
            <source>JCAccountID;Account ID;Account ID</source>
            <translation>JCAccountID;ID conto;ID conto</translation>
        </message>
        <message>
            <source>JCAccountCurrency;Account Curr.;Account Currency</source>
            <translation>JCAccountCurrency;Mon. conto;Moneta del conto</translation>
        </message>
        <message>
            <source>JCAccountDes;Account Description;Account Description</source>
            <translation>JCAccountDes;Descrizione conto;Descrizione del conto</translation>
        </message>
        <message>
            <source>JCAccountClass;Account Class;Account Class</source>
            <translation>JCAccountClass;Classe conto;Classe del conto</translation>
        </message>
        <message>
            <source>JCAccountGrOriginal;Account Gr Original;Account Gr Original</source>
            <translation>JCAccountGrOriginal;Gr conto originale;Gr del conto originale</translation>
        </message>
        <message>
            <source>JCAccountGr;Account Gr;Account Gr</source>
            <translation>JCAccountGr;Gr conto;Gr del conto</translation>
        </message>
        <message>
            <source>JCAccountGrDes;Account Gr Des.;Account Gr Description</source>
            <translation>JCAccountGrDes;Descr. Gr conto;Descrizione del Gr del conto</translation>
        </message>
        <message>
            <source>JCAccountSection;Act.Section.;Account Section</source>
            <translation>JCAccountSection;Sez.conto;Sezione del conto</translation>
        </message>
        <message>
            <source>JCAmount;Amount;Amount</source>
            <translation>JCAmount;Importo;Importo</translation>
        </message>
        <message>
            <source>JCAmountCurrency;Amount Curr.;Amount Currency</source>
            <translation>JCAmountCurrency;Importo mon.;Importo moneta</translation>
        </message>
        <message>
            <source>JCAmountSection;Amt.Section.;Amount for Section</source>
            <translation>JCAmountSection;Imp.sez.;Importo per la sezione</translation>
        </message>
        <message>
            <source>JCSegment1;Segment 1;Segment 1</source>
            <translation>JCSegment1;Segmento 1;Segmento 1</translation>
        </message>
        <message>
            <source>JCSegment2;Segment 2;Segment 2</source>
            <translation>JCSegment2;Segmento 2;Segmento 2</translation>
        </message>
        <message>
            <source>JCSegment3;Segment 3;Segment 3</source>
            <translation>JCSegment3;Segmento 3;Segmento 3</translation>
        </message>
        <message>
            <source>JCSegment4;Segment 4;Segment 4</source>
            <translation>JCSegment4;Segmento 4;Segmento 4</translation>
        </message>
        <message>
            <source>JCSegment5;Segment 5;Segment 5</source>
            <translation>JCSegment5;Segmento 5;Segmento 5</translation>
        </message>
        <message>
            <source>JCSegment6;Segment 6;Segment 6</source>
            <translation>JCSegment6;Segmento 6;Segmento 6</translation>
        </message>
        <message>
            <source>JCSegment7;Segment 7;Segment 7</source>
            <translation>JCSegment7;Segmento 7;Segmento 7</translation>
        </message>
        <message>
            <source>JCSegment8;Segment 8;Segment 8</source>
            <translation>JCSegment8;Segmento 8;Segmento 8</translation>
        </message>
        <message>
            <source>JCSegment9;Segment 9;Segment 9</source>
            <translation>JCSegment9;Segmento 9;Segmento 9</translation>
        </message>
        <message>
            <source>JCSegment10;Segment 10;Segment 10</source>
            <translation>JCSegment10;Segmento 10;Segmento 10</translation>
        </message>
        <message>
            <source>JCDebit;Debit;Debit</source>
            <translation>JCDebit;Dare;Dare</translation>
        </message>
        <message>
            <source>JCCredit;Credit;Credit</source>
            <translation>JCCredit;Avere;Avere</translation>
        </message>
        <message>
            <source>JCBalance;Balance;Balance</source>
            <translation>JCBalance;Saldo;Saldo</translation>
        </message>
        <message>
            <source>JCDebitCurrency;Debit Curr.;Debit Currency</source>
            <translation>JCDebitCurrency;Dare mon.;Dare moneta</translation>
        </message>
        <message>
            <source>JCCreditCurrency;Credit Curr.;Credit Currency</source>
            <translation>JCCreditCurrency;Avere mon.;Avere moneta</translation>
        </message>
        <message>
            <source>JCBalanceCurrency;Balance Curr.;Balance Currency</source>
            <translation>JCBalanceCurrency;Saldo mon.;Saldo moneta</translation>
        </message>
        <message>
            <source>JCInvoiceStatus;Status;Invoice Status</source>
            <translation>JCInvoiceStatus;Stato;Stato della fattura</translation>
        </message>
        <message>
            <source>JCInvoiceDueDate;Due Date;Invoice Due Date</source>
            <translation>JCInvoiceDueDate;Scadenza;Data di scadenza della fattura</translation>
        </message>
        <message>
            <source>JCInvoiceDaysPastDue;Aging;Invoice Aging</source>
            <translation>JCInvoiceDaysPastDue;Ritardo;Giorni di ritardo della fattura</translation>
        </message>
        <message>
            <source>JCInvoiceLastReminder;Last Reminder;Invoice Last Reminder</source>
            <translation>JCInvoiceLastReminder;Ultimo sollecito;Ultimo sollecito della fattura</translation>
        </message>
        <message>
            <source>JCInvoiceIssueDate;Issue Date;Invoice Issue Date</source>
            <translation>JCInvoiceIssueDate;Emissione;Data di emissione della fattura</translation>
        </message>
        <message>
            <source>JCInvoicePaymentDate;Pay. Date;Invoice Payment Date</source>
            <translation>JCInvoicePaymentDate;Data pag.;Data di pagamento della fattura</translation>
        </message>
        <message>
            <source>JCInvoiceDuePeriod;Due Period;Invoice Due Period</source>
            <translation>JCInvoiceDuePeriod;Termine;Termine di pagamento della fattura</translation>
        </message>
        <message>
            <source>JCPeriodYear;Year;Year</source>
            <translation>JCPeriodYear;Anno;Anno</translation>
        </message>
        <message>
            <source>JCPeriodQuarter;Quarter;Quarter</source>
            <translation>JCPeriodQuarter;Trimestre;Trimestre</translation>
        </message>
        <message>
            <source>JCPeriodMonth;Month;Month</source>
            <translation>JCPeriodMonth;Mese;Mese</translation>
        </message>
        <message>
            <source>JCContraAccount;Contra Account;Contra Account</source>
            <translation>JCContraAccount;Contropartita;Conto di contropartita</translation>
        </message>
        <message>
            <source>JCContraAccountDes;Contra Account Des;Contra Account Des</source>
            <translation>JCContraAccountDes;Descr. contropartita;Descrizione contropartita</translation>
        </message>
        <message>
            <source>JCContraAccountClass;CAccount Class;Contra Account Class</source>
            <translation>JCContraAccountClass;Classe controp.;Classe della contropartita</translation>
        </message>
        <message>
            <source>JCContraAccountGr;CAccount Gr;Contra Account Gr</source>
            <translation>JCContraAccountGr;Gr controp.;Gr della contropartita</translation>
        </message>
        <message>
            <source>JCCashFlowContraAccount;CF ContAcc.;Cash Flow Contra Account</source>
            <translation>JCCashFlowContraAccount;CF controp.;Flusso di cassa contropartita</translation>
        </message>
        <message>
            <source>JCCashFlowAmount;CF Amount;Cash Flow Amount</source>
            <translation>JCCashFlowAmount;CF importo;Flusso di cassa importo</translation>
        </message>
        <message>
            <source>JCCashFlowBalance;CF Balance;Cash Flow Balance</source>
            <translation>JCCashFlowBalance;CF saldo;Flusso di cassa saldo</translation>
        </message>
        <message>
            <source>JCVatIsVatOperation;Is Vat Operation;Is Vat Operation</source>
            <translation>JCVatIsVatOperation;Operazione IVA;È un'operazione IVA</translation>
        </message>
        <message>
            <source>JCVatCodWithoutSign;Vat Code Without Sign;Vat Code Without Sign</source>
            <translation>JCVatCodWithoutSign;Codice IVA senza segno;Codice IVA senza segno</translation>
        </message>
        <message>
            <source>JCVatCodDescription;Vat Code Description;Vat Code Description</source>
            <translation>JCVatCodDescription;Descrizione codice IVA;Descrizione del codice IVA</translation>
        </message>
        <message>
            <source>JCVatCodWithMinus;Vat Code With Minus;Vat Code With Minus</source>
            <translation>JCVatCodWithMinus;Codice IVA con meno;Codice IVA con segno meno</translation>
        </message>
        <message>
            <source>JCVatSignPostedNegative;Sign Posted Negative;Sign Posted Negative</source>
            <translation>JCVatSignPostedNegative;Segno contabilizzato negativo;Segno contabilizzato negativo</translation>
        </message>
        <message>
            <source>JCVatTaxableSignPosted;Vat Taxable Sign Posted;Vat Taxable Sign Posted</source>
            <translation>JCVatTaxableSignPosted;Imponibile con segno contabilizzato;Imponibile con segno contabilizzato</translation>
        </message>
        <message>
            <source>Grouping;Grouping;Grouping</source>
            <translation>Grouping;Raggruppamento;Raggruppamento</translation>
        </message>
        <message>
            <source>Segments;Segments;Segments</source>
            <translation>Segments;Segmenti;Segmenti</translation>
        </message>
        <message>
            <source>Period;Period;Period</source>
            <translation>Period;Periodo;Periodo</translation>
        </message>
        <message>
            <source>AccountsPeriods;Accounts periods</source>
            <translation>AccountsPeriods;Conti per periodi</translation>
        </message>
        <message>
            <source>CategoriesPeriods;Categories periods</source>
            <translation>CategoriesPeriods;Categorie per periodi</translation>
        </message>
        <message>
            <source>VatReportPeriods;VAT report periods;VAT/Sales tax report periods</source>
            <translation>VatReportPeriods;Rendiconto IVA periodi;Rendiconto IVA per periodi</translation>
        </message>
        <message>
            <source>VatReport;VAT report;VAT/Sales tax report</source>
            <translation>VatReport;Rendiconto IVA;Rendiconto IVA</translation>
        </message>
        <message>
            <source>AccountCard;Account card</source>
            <translation>AccountCard;Scheda conto</translation>
        </message>
        <message>
            <source>Journal</source>
            <translation>Giornale</translation>
        </message>
        <message>
            <source>Single entry journal</source>
            <translation>Giornale in partita semplice</translation>
        </message>
        <message>
            <source>Lock info</source>
            <translation>Info blocco</translation>
        </message>
        <message>
            <source>AccountsCards;Accounts cards</source>
            <translation>AccountsCards;Schede conti</translation>
        </message>
        <message>
            <source>CategoriesCards;Categories cards</source>
            <translation>CategoriesCards;Schede categorie</translation>
        </message>
        <message>
            <source>Report;Report</source>
            <translation>Report;Rendiconto</translation>
        </message>
        <message>
            <source>AccountsReport;Accounts Report</source>
            <translation>AccountsReport;Rendiconto conti</translation>
        </message>
        <message>
            <source>CategoriesReport;Categories Report</source>
            <translation>CategoriesReport;Rendiconto categorie</translation>
        </message>
        <message>
            <source>ExpiryDates;Expiry Dates</source>
            <translation>ExpiryDates;Scadenze</translation>
        </message>
        <message>
            <source>VatCodes;VAT codes;VAT/Sales tax codes</source>
            <translation>VatCodes;Codici IVA;Codici IVA</translation>
        </message>
        <message>
            <source>Disable;Disable;Disable vat code</source>
            <translation>Disable;Disattiva;Disattiva il codice IVA</translation>
        </message>
        <message>
            <source>IsDue;Due VAT; Due VAT/Sales tax</source>
            <translation>IsDue;IVA dovuta; IVA dovuta</translation>
        </message>
        <message>
            <source>AmountType;Amount type;Transaction amount is: 0=with VAT/Sales tax, 1=without VAT/Sales tax, 2=VAT/Sales tax amount</source>
            <translation>AmountType;Tipo importo;L'importo della registrazione è: 0=IVA inclusa, 1=IVA esclusa, 2=importo IVA</translation>
        </message>
        <message>
            <source>VatAccount;VAT account;VAT/Sales tax account</source>
            <translation>VatAccount;Conto IVA;Conto IVA</translation>
        </message>
        <message>
            <source>VatRate;%VAT;% VAT/Sales tax</source>
            <translation>VatRate;%IVA;% IVA</translation>
        </message>
        <message>
            <source>VatRateOnGross;VAT% on Gross; VAT/Sales tax percentage on gross amount</source>
            <translation>VatRateOnGross;IVA% sul lordo; Percentuale IVA sull'importo lordo</translation>
        </message>
        <message>
            <source>RoundMin;Round Min;Minimal amount rounding</source>
            <translation>RoundMin;Arr. min;Arrotondamento minimo dell'importo</translation>
        </message>
        <message>
            <source>NoWarning;Don't warn</source>
            <translation>NoWarning;Non avvisare</translation>
        </message>
        <message>
            <source>ExchangeRates;Exchange rates</source>
            <translation>ExchangeRates;Cambi</translation>
        </message>
        <message>
            <source>History;History</source>
            <translation>History;Storico</translation>
        </message>
        <message>
            <source>Description;Text</source>
            <translation>Description;Testo</translation>
        </message>
        <message>
            <source>Rounding;Rounding</source>
            <translation>Rounding;Arrotondamento</translation>
        </message>
        <message>
            <source>Multiplier;Mult.;Multiplier</source>
            <translation>Multiplier;Molt.;Moltiplicatore</translation>
        </message>
        <message>
            <source>IsFixed;Fixed;Is fixed</source>
            <translation>IsFixed;Fisso;È fisso</translation>
        </message>
        <message>
            <source>Rate;Exchange rate</source>
            <translation>Rate;Cambio</translation>
        </message>
        <message>
            <source>DecimalPoints;Decimal points</source>
            <translation>DecimalPoints;Decimali</translation>
        </message>
        <message>
            <source>RateOpening;Rate Opening;Opening exchange rate</source>
            <translation>RateOpening;Cambio apertura;Cambio di apertura</translation>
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
            <translation>CurrencyReference;Mon.rif.;Moneta di riferimento</translation>
        </message>
        <message>
            <source>Country;Country</source>
            <translation>Country;Paese</translation>
        </message>
        <message>
            <source>EUR</source>
            <translation>EUR</translation>
        </message>
        <message>
            <source>Initial balance</source>
            <translation>Saldo iniziale</translation>
        </message>
        <message>
            <source>Total transactions</source>
            <translation>Totale registrazioni</translation>
        </message>
        <message>
            <source>[VAT/Sales tax]</source>
            <translation>[IVA]</translation>
        </message>
        <message>
            <source>Total imported:</source>
            <translation>Totale importato:</translation>
        </message>
        <message>
            <source>Rounding difference</source>
            <translation>Differenza di arrotondamento</translation>
        </message>
        <message>
            <source>Period:</source>
            <translation>Periodo:</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nessuno</translation>
        </message>
        <message>
            <source>Carry forward</source>
            <translation>Riporto</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Colonne</translation>
        </message>
        <message>
            <source>Col.</source>
            <translation>Col.</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Totale</translation>
        </message>
        <message>
            <source>Void</source>
            <translation>Vuoto</translation>
        </message>
        <message>
            <source>Total code:</source>
            <translation>Totale codice:</translation>
        </message>
        <message>
            <source>Percentage total:</source>
            <translation>Totale percentuale:</translation>
        </message>
        <message>
            <source>Total due:</source>
            <translation>Totale dovuto:</translation>
        </message>
        <message>
            <source>Total recoverable:</source>
            <translation>Totale a credito:</translation>
        </message>
        <message>
            <source>Overall total (Recoverable - Due):</source>
            <translation>Totale generale (a credito - dovuto):</translation>
        </message>
        <message>
            <source>Total for group:</source>
            <translation>Totale gruppo:</translation>
        </message>
        <message>
            <source>Total for account:</source>
            <translation>Totale conto:</translation>
        </message>
        <message>
            <source>%1 Key = increase date by a day</source>
            <translation>Tasto %1 = aumenta la data di un giorno</translation>
        </message>
        <message>
            <source>%1 Key = set date doc same as date</source>
            <translation>Tasto %1 = data documento uguale alla data</translation>
        </message>
        <message>
            <source>%1 Key = automatic progressive numbering or paste recurring transactions</source>
            <translation>Tasto %1 = numerazione progressiva automatica o incolla registrazioni ricorrenti</translation>
        </message>
        <message>
            <source>%1 Key = complete payment transaction</source>
            <translation>Tasto %1 = completa la registrazione di pagamento</translation>
        </message>
        <message>
            <source>%1 Key = import row values with similar text</source>
            <translation>Tasto %1 = riprendi i valori di una riga con testo simile</translation>
        </message>
        <message>
            <source>%1 Key = add the VAT/Sales tax to the transaction's amount</source>
            <translation>Tasto %1 = aggiungi l'IVA all'importo della registrazione</translation>
        </message>
        <message>
            <source>%1 Key = subtract the VAT/Sales tax from the transaction's amount</source>
            <translation>Tasto %1 = sottrai l'IVA dall'importo della registrazione</translation>
        </message>
        <message>
            <source>This is the '%1' group that will be added to the '%2' group</source>
            <translation>Questo è il gruppo '%1' che verrà sommato al gruppo '%2'</translation>
        </message>
        <message>
            <source>This is the '%1' account that will be added to the '%2' group</source>
            <translation>Questo è il conto '%1' che verrà sommato al gruppo '%2'</translation>
        </message>
        <message>
            <source>Opening: insert credit amounts (liabilities) with the minus sign</source>
            <translation>Apertura: inserire gli importi in avere (passivi) con il segno meno</translation>
        </message>
        <message>
            <source>Automatic progressive number</source>
            <translation>Numero progressivo automatico</translation>
        </message>
        <message>
            <source>paste recurring transactions</source>
            <translation>incolla registrazioni ricorrenti</translation>
        </message>
        <message>
            <source>01;Opening transaction</source>
            <translation>01;Registrazione di apertura</translation>
        </message>
        <message>
            <source>02;After year transaction</source>
            <translation>02;Registrazione dopo fine anno</translation>
        </message>
        <message>
            <source>10;Invoice to client</source>
            <translation>10;Fattura al cliente</translation>
        </message>
        <message>
            <source>11;Payment by client</source>
            <translation>11;Pagamento dal cliente</translation>
        </message>
        <message>
            <source>12;Credit note to client</source>
            <translation>12;Nota di credito al cliente</translation>
        </message>
        <message>
            <source>13;Discount to client</source>
            <translation>13;Sconto al cliente</translation>
        </message>
        <message>
            <source>14;Correction client</source>
            <translation>14;Correzione cliente</translation>
        </message>
        <message>
            <source>15;Close document client</source>
            <translation>15;Chiudi documento cliente</translation>
        </message>
        <message>
            <source>16;Reminder to client</source>
            <translation>16;Sollecito al cliente</translation>
        </message>
        <message>
            <source>19;Other operation client</source>
            <translation>19;Altra operazione cliente</translation>
        </message>
        <message>
            <source>20;Invoice supplier</source>
            <translation>20;Fattura fornitore</translation>
        </message>
        <message>
            <source>21;Payment to supplier</source>
            <translation>21;Pagamento al fornitore</translation>
        </message>
        <message>
            <source>22;Credit note from supplier</source>
            <translation>22;Nota di credito dal fornitore</translation>
        </message>
        <message>
            <source>23;Discount from supplier</source>
            <translation>23;Sconto dal fornitore</translation>
        </message>
        <message>
            <source>24;Correction supplier</source>
            <translation>24;Correzione fornitore</translation>
        </message>
        <message>
            <source>25;Close documents supplier</source>
            <translation>25;Chiudi documenti fornitore</translation>
        </message>
        <message>
            <source>26;Reminder from supplier</source>
            <translation>26;Sollecito dal fornitore</translation>
        </message>
        <message>
            <source>29;Other operation supplier</source>
            <translation>29;Altra operazione fornitore</translation>
        </message>
        <message>
            <source>Transaction amount is 0 (or null)=with VAT/Sales tax,  1=without VAT/Sales tax, 2=VAT/Sales tax amount</source>
            <translation>L'importo della registrazione è 0 (o vuoto)=IVA inclusa,  1=IVA esclusa, 2=importo IVA</translation>
        </message>
        <message>
            <source>Transaction amount includes VAT/Sales tax</source>
            <translation>Importo della registrazione IVA inclusa</translation>
        </message>
        <message>
            <source>Transaction amount is net of VAT/Sales tax</source>
            <translation>Importo della registrazione al netto dell'IVA</translation>
        </message>
        <message>
            <source>Transaction amount is VAT/Sales tax amount (VAT 100%)</source>
            <translation>L'importo della registrazione è l'importo IVA (IVA 100%)</translation>
        </message>
        <message>
            <source>%1 Key = Invert sign (+/-)</source>
            <translation>Tasto %1 = inverti il segno (+/-)</translation>
        </message>
        <message>
            <source>0 or null</source>
            <translation>0 o vuoto</translation>
        </message>
        <message>
            <source>Use transaction amount</source>
            <translation>Usa l'importo della registrazione</translation>
        </message>
        <message>
            <source>Use amount inclusive VAT/Sales tax</source>
            <translation>Usa l'importo IVA inclusa</translation>
        </message>
        <message>
            <source>Use amount without VAT/Sales tax</source>
            <translation>Usa l'importo IVA esclusa</translation>
        </message>
        <message>
            <source>Print Payment Reminders</source>
            <translation>Stampa solleciti di pagamento</translation>
        </message>
        <message>
            <source>Add addresses columns in the Accounts table</source>
            <translation>Aggiungi le colonne indirizzo nella tabella Conti</translation>
        </message>
        <message>
            <source>Add cost centers</source>
            <translation>Aggiungi centri di costo</translation>
        </message>
        <message>
            <source>Add currency2</source>
            <translation>Aggiungi moneta2</translation>
        </message>
        <message>
            <source>Add Budget Table</source>
            <translation>Aggiungi tabella Preventivo</translation>
        </message>
        <message>
            <source>Add column VAT Amount Type in the transactions</source>
            <translation>Aggiungi la colonna Tipo importo IVA nelle registrazioni</translation>
        </message>
        <message>
            <source>Add DATEV columns in the Accounts table</source>
            <translation>Aggiungi le colonne DATEV nella tabella Conti</translation>
        </message>
        <message>
            <source>Not defined</source>
            <translation>Non definito</translation>
        </message>
        <message>
            <source>Heading</source>
            <translation>Titolo</translation>
        </message>
        <message>
            <source>Heading 2</source>
            <translation>Titolo 2</translation>
        </message>
        <message>
            <source>Heading 3</source>
            <translation>Titolo 3</translation>
        </message>
        <message>
            <source>Personalized</source>
            <translation>Personalizzato</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Hidden</source>
            <translation>Nascosto</translation>
        </message>
        <message>
            <source>Lock transactions</source>
            <translation>Blocca registrazioni</translation>
        </message>
        <message>
            <source>Unlock transactions</source>
            <translation>Sblocca registrazioni</translation>
        </message>
        <message>
            <source>Update opening balances</source>
            <translation>Aggiorna saldi di apertura</translation>
        </message>
        <message>
            <source>Update exchange rates</source>
            <translation>Aggiorna cambi</translation>
        </message>
        <message>
            <source>Import cash/bank transactions</source>
            <translation>Importa registrazioni cassa/banca</translation>
        </message>
        <message>
            <source>Transactions for Exchange rate Profit/Loss</source>
            <translation>Registrazioni per utile/perdita di cambio</translation>
        </message>
        <message>
            <source>Edit report data</source>
            <translation>Modifica dati del rendiconto</translation>
        </message>
        <message>
            <source>Closing transactions</source>
            <translation>Registrazioni di chiusura</translation>
        </message>
        <message>
            <source>Import transactions</source>
            <translation>Importa registrazioni</translation>
        </message>
        <message>
            <source>Import accounts</source>
            <translation>Importa conti</translation>
        </message>
        <message>
            <source>Import VAT Codes</source>
            <translation>Importa codici IVA</translation>
        </message>
        <message>
            <source>Change sections</source>
            <translation>Cambia sezioni</translation>
        </message>
        <message>
            <source>Recalculate entire accounting?</source>
            <translation>Ricalcolare tutta la contabilità?</translation>
        </message>
        <message>
            <source>AccountingDataBase;Accounting data base</source>
            <translation>AccountingDataBase;Dati di base della contabilità</translation>
        </message>
        <message>
            <source>Recalculate;Entire recalculation</source>
            <translation>Recalculate;Ricalcolo completo</translation>
        </message>
        <message>
            <source>OpeningDate;Opening date</source>
            <translation>OpeningDate;Data di apertura</translation>
        </message>
        <message>
            <source>ClosureDate;Closure date</source>
            <translation>ClosureDate;Data di chiusura</translation>
        </message>
        <message>
            <source>TransactionLockActiveDate;Active date for the transaction lock</source>
            <translation>TransactionLockActiveDate;Data di attivazione del blocco registrazioni</translation>
        </message>
        <message>
            <source>TransactionLockLastNum;Number of last locked transaction</source>
            <translation>TransactionLockLastNum;Numero dell'ultima registrazione bloccata</translation>
        </message>
        <message>
            <source>TransactionLockLastDate;Date of last locked transaction</source>
            <translation>TransactionLockLastDate;Data dell'ultima registrazione bloccata</translation>
        </message>
        <message>
            <source>TransactionLockLastAmount;Amount of last locked transaction</source>
            <translation>TransactionLockLastAmount;Importo dell'ultima registrazione bloccata</translation>
        </message>
        <message>
            <source>TransactionLockLastHashProgr;Progressive hash of last locked transaction</source>
            <translation>TransactionLockLastHashProgr;Hash progressivo dell'ultima registrazione bloccata</translation>
        </message>
        <message>
            <source>ObligatoryDate;Obligatory transaction date</source>
            <translation>ObligatoryDate;Data di registrazione obbligatoria</translation>
        </message>
        <message>
            <source>BasicCurrency;Basic Currency</source>
            <translation>BasicCurrency;Moneta base</translation>
        </message>
        <message>
            <source>Currency2;Currency 2</source>
            <translation>Currency2;Moneta 2</translation>
        </message>
        <message>
            <source>FixedExchange;Accounting fixed exchange rate</source>
            <translation>FixedExchange;Cambio fisso della contabilità</translation>
        </message>
        <message>
            <source>Currency2Multiplier;Currency2 multiplier</source>
            <translation>Currency2Multiplier;Moltiplicatore moneta2</translation>
        </message>
        <message>
            <source>Currency2ExchangeRate;Currency2 exchange rate</source>
            <translation>Currency2ExchangeRate;Cambio moneta2</translation>
        </message>
        <message>
            <source>DecimalAmountsCurrency;Decimal points amounts in currency</source>
            <translation>DecimalAmountsCurrency;Decimali degli importi in moneta</translation>
        </message>
        <message>
            <source>DecimalAmountsCurrency2;Decimal points amounts currency2</source>
            <translation>DecimalAmountsCurrency2;Decimali degli importi in moneta2</translation>
        </message>
        <message>
            <source>AccountExchangeRateProfit;Account for exchange rate profit</source>
            <translation>AccountExchangeRateProfit;Conto per utile di cambio</translation>
        </message>
        <message>
            <source>AccountExchangeRateLoss;Account for exchange rate loss</source>
            <translation>AccountExchangeRateLoss;Conto per perdita di cambio</translation>
        </message>
        <message>
            <source>ExchangeRateValidFromBasicCurrency;Exchange rate valid even from basic currency</source>
            <translation>ExchangeRateValidFromBasicCurrency;Cambio valido anche dalla moneta base</translation>
        </message>
        <message>
            <source>InitialBalanceDifference;Difference on initial balance</source>
            <translation>InitialBalanceDifference;Differenza nel saldo iniziale</translation>
        </message>
        <message>
            <source>DebitCreditDifference;Debit/credit difference</source>
            <translation>DebitCreditDifference;Differenza dare/avere</translation>
        </message>
        <message>
            <source>AccountingDifference;There are accounting imbalances</source>
            <translation>AccountingDifference;Ci sono squilibri nella contabilità</translation>
        </message>
        <message>
            <source>ExchangeRateProfitNotRegistered;Exchange rate Profit/Loss not registered</source>
            <translation>ExchangeRateProfitNotRegistered;Utile/perdita di cambio non registrato</translation>
        </message>
        <message>
            <source>TransactionsDifference;Difference on transactions</source>
            <translation>TransactionsDifference;Differenza nelle registrazioni</translation>
        </message>
        <message>
            <source>VatAccount;VAT Account;VAT account</source>
            <translation>VatAccount;Conto IVA;Conto IVA</translation>
        </message>
        <message>
            <source>VatRounding;VAT rounding; VAT/Sales tax rounding</source>
            <translation>VatRounding;Arrotondamento IVA; Arrotondamento IVA</translation>
        </message>
        <message>
            <source>Cc1VatAmount;CC1 VAT amount;CC1 VAT/Sales tax amount</source>
            <translation>Cc1VatAmount;CC1 importo IVA;CC1 importo IVA</translation>
        </message>
        <message>
            <source>Cc2VatAmount;CC2 VAT amount;CC2 VAT/Sales tax amount</source>
            <translation>Cc2VatAmount;CC2 importo IVA;CC2 importo IVA</translation>
        </message>
        <message>
            <source>Cc3VatAmount;CC3 VAT amount;CC3 VAT/Sales tax amount</source>
            <translation>Cc3VatAmount;CC3 importo IVA;CC3 importo IVA</translation>
        </message>
        <message>
            <source>CostCenterSign;Cost center sign relative to amount</source>
            <translation>CostCenterSign;Segno del centro di costo rispetto all'importo</translation>
        </message>
        <message>
            <source>FileNamePreviousYear;File from previous year</source>
            <translation>FileNamePreviousYear;File dell'anno precedente</translation>
        </message>
        <message>
            <source>Company;Company</source>
            <translation>Company;Ditta</translation>
        </message>
        <message>
            <source>Name;Name</source>
            <translation>Name;Nome</translation>
        </message>
        <message>
            <source>Address1;Address 1</source>
            <translation>Address1;Indirizzo 1</translation>
        </message>
        <message>
            <source>Address2;Address 2</source>
            <translation>Address2;Indirizzo 2</translation>
        </message>
        <message>
            <source>Zip;Zip</source>
            <translation>Zip;NAP</translation>
        </message>
        <message>
            <source>City;City</source>
            <translation>City;Località</translation>
        </message>
        <message>
            <source>State;State</source>
            <translation>State;Cantone/Stato</translation>
        </message>
        <message>
            <source>Email;Email</source>
            <translation>Email;E-mail</translation>
        </message>
        <message>
            <source>Web;Web</source>
            <translation>Web;Web</translation>
        </message>
        <message>
            <source>Phone;Phone</source>
            <translation>Phone;Telefono</translation>
        </message>
        <message>
            <source>Fax;Fax</source>
            <translation>Fax;Fax</translation>
        </message>
        <message>
            <source>VatNumber;VAT Number; VAT/Sales tax number</source>
            <translation>VatNumber;Numero IVA; Numero IVA</translation>
        </message>
        <message>
            <source>CountGroups;Number of groups</source>
            <translation>CountGroups;Numero di gruppi</translation>
        </message>
        <message>
            <source>CountAccounts;Number of accounts</source>
            <translation>CountAccounts;Numero di conti</translation>
        </message>
        <message>
            <source>CountAccountsBalance;Number of accounts with a balance</source>
            <translation>CountAccountsBalance;Numero di conti con saldo</translation>
        </message>
        <message>
            <source>CountTransactions;Number of accounts with transactions</source>
            <translation>CountTransactions;Numero di conti con registrazioni</translation>
        </message>
        <message>
            <source>CountAccountsOpening;Number of accounts with opening balance</source>
            <translation>CountAccountsOpening;Numero di conti con saldo di apertura</translation>
        </message>
        <message>
            <source>HashAccountsBalance;Hash of the balance</source>
            <translation>HashAccountsBalance;Hash del saldo</translation>
        </message>
        <message>
            <source>HashAccountsOpening;Hash of the opening balance</source>
            <translation>HashAccountsOpening;Hash del saldo di apertura</translation>
        </message>
        <message>
            <source>Transactions</source>
            <translation>Registrazioni</translation>
        </message>
        <message>
            <source>DateEarliestTransaction;Earliest transaction date</source>
            <translation>DateEarliestTransaction;Data della prima registrazione</translation>
        </message>
        <message>
            <source>DateLatestTransaction;Latest transaction date</source>
            <translation>DateLatestTransaction;Data dell'ultima registrazione</translation>
        </message>
        <message>
            <source>Account cards (in account number order)</source>
            <translation>Schede conti (in ordine di numero di conto)</translation>
        </message>
        <message>
            <source>Text file with column headers (text file *.txt)</source>
            <translation>File di testo con intestazioni di colonna (file di testo *.txt)</translation>
        </message>
        <message>
            <source>Double-entry accounting transactions (*.%1)</source>
            <translation>Registrazioni di contabilità in partita doppia (*.%1)</translation>
        </message>
        <message>
            <source>Cash book transactions (*.%1)</source>
            <translation>Registrazioni del libro cassa (*.%1)</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting transactions (*.%1)</source>
            <translation>Registrazioni della contabilità entrate e uscite (*.%1)</translation>
        </message>
        <message>
            <source>Double-entry accounting transactions (text file *.txt)</source>
            <translation>Registrazioni di contabilità in partita doppia (file di testo *.txt)</translation>
        </message>
        <message>
            <source>Income &amp; Expense accounting transactions (text file *.txt)</source>
            <translation>Registrazioni della contabilità entrate e uscite (file di testo *.txt)</translation>
        </message>
        <message>
            <source>Receipt/payment transactions (text file *.txt)</source>
            <translation>Registrazioni di incassi/pagamenti (file di testo *.txt)</translation>
        </message>
        <message>
            <source>Bank customer's statement (MT 940)</source>
            <translation>Estratto conto bancario (MT 940)</translation>
        </message>
        <message>
            <source>Bank customer's xml statement (ISO 20022)</source>
            <translation>Estratto conto bancario XML (ISO 20022)</translation>
        </message>
        <message>
            <source>Transactions in file format DATEV (Germany)</source>
            <translation>Registrazioni in formato file DATEV (Germania)</translation>
        </message>
        <message>
            <source>Accounting file (*.%1)</source>
            <translation>File contabile (*.%1)</translation>
        </message>
        <message>
            <source>Accounting or exchange rate history file (*.%1)</source>
            <translation>File contabile o dello storico dei cambi (*.%1)</translation>
        </message>
        <message>
            <source>Accounts in DATEV file (Germany)</source>
            <translation>Conti in file DATEV (Germania)</translation>
        </message>
        <message>
            <source>Accounts in interchange file</source>
            <translation>Conti in file di interscambio</translation>
        </message>
        <message>
            <source>Files in Html format</source>
            <translation>File in formato HTML</translation>
        </message>
        <message>
            <source>Files in Xml format</source>
            <translation>File in formato XML</translation>
        </message>
        <message>
            <source>Accounting in interchange files</source>
            <translation>Contabilità in file di interscambio</translation>
        </message>
        <message>
            <source>Segment</source>
            <translation>Segmento</translation>
        </message>
        <message>
            <source>Segment %1</source>
            <translation>Segmento %1</translation>
        </message>
        <message>
            <source>In</source>
            <translation>Entrata</translation>
        </message>
        <message>
            <source>Out</source>
            <translation>Uscita</translation>
        </message>
        <message>
            <source>Opening amount</source>
            <translation>Importo di apertura</translation>
        </message>
    </context>
    <context>
        <name>ConvToExcel</name>
        <message>
            <source>Row</source>
            <translation>Riga</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Errore</translation>
        </message>
        <message>
            <source>Unique</source>
            <translation>Univoco</translation>
        </message>
        <message>
            <source>Base Row</source>
            <translation>Riga base</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>Header1</source>
            <translation>Intestazione1</translation>
        </message>
        <message>
            <source>Header2</source>
            <translation>Intestazione2</translation>
        </message>
        <message>
            <source>FieldName</source>
            <translation>NomeCampo</translation>
        </message>
        <message>
            <source>FieldNameXml</source>
            <translation>NomeCampoXml</translation>
        </message>
        <message>
            <source>PeriodNumber</source>
            <translation>NumeroPeriodo</translation>
        </message>
        <message>
            <source>PeriodBegin</source>
            <translation>InizioPeriodo</translation>
        </message>
        <message>
            <source>PeriodEnd</source>
            <translation>FinePeriodo</translation>
        </message>
        <message>
            <source>PeriodFrequency</source>
            <translation>FrequenzaPeriodo</translation>
        </message>
        <message>
            <source>Preparing data: please wait</source>
            <translation>Preparazione dati: attendere prego</translation>
        </message>
    </context>
    <context>
        <name>ConvToOds</name>
        <message>
            <source>Row</source>
            <translation>Riga</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Errore</translation>
        </message>
        <message>
            <source>Unique</source>
            <translation>Univoco</translation>
        </message>
        <message>
            <source>Base Row</source>
            <translation>Riga base</translation>
        </message>
    </context>
    <context>
        <name>ConvToPdf</name>
        <message>
            <source>Cover</source>
            <translation>Copertina</translation>
        </message>
    </context>
    <context>
        <name>ConvToXml</name>
        <message>
            <source>Preparing data: please wait</source>
            <translation>Preparazione dati: attendere prego</translation>
        </message>
    </context>
    <context>
        <name>ConvertTabellaToHtml</name>
        <message>
            <source>Preparing data: please wait</source>
            <translation>Preparazione dati: attendere prego</translation>
        </message>
    </context>
    <context>
        <name>DefStrutDatiExport</name>
        <message>
            <source>line %1</source>
            <translation>riga %1</translation>
        </message>
    </context>
    <context>
        <name>DlgAbout</name>
        <message>
            <source>Copyright © the Kivano developers. All rights reserved.</source>
            <translation>Copyright © gli sviluppatori di Kivano. Tutti i diritti riservati.</translation>
        </message>
        <message>
            <source>Kivano is not covered by any patent held by its developers.</source>
            <translation>Kivano non è coperto da alcun brevetto detenuto dai suoi sviluppatori.</translation>
        </message>
        <message>
            <source>The names of other products mentioned in this program and its documentation may be trademarks of their respective owners.</source>
            <translation>I nomi di altri prodotti citati in questo programma e nella sua documentazione possono essere marchi dei rispettivi proprietari.</translation>
        </message>
        <message>
            <source>The Kivano development team</source>
            <translation>Il team di sviluppo di Kivano</translation>
        </message>
        <message>
            <source>the translators</source>
            <translation>i traduttori</translation>
        </message>
        <message>
            <source>the testers</source>
            <translation>i tester</translation>
        </message>
        <message>
            <source>Qt Framework %1 under the terms of the GNU LGPL license version 2.1, copyright by its contributors.</source>
            <translation>Qt Framework %1 secondo i termini della licenza GNU LGPL versione 2.1, copyright dei suoi contributori.</translation>
        </message>
        <message>
            <source>LibHaru %1 under the terms of the ZLIB/LIBPNG license, copyright by its contributors.</source>
            <translation>LibHaru %1 secondo i termini della licenza ZLIB/LIBPNG, copyright dei suoi contributori.</translation>
        </message>
        <message>
            <source>This software uses %1</source>
            <translation>Questo software usa %1</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>Patents and legal notices</source>
            <translation>Brevetti e note legali</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>Riconoscimenti</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>Versione %1</translation>
        </message>
        <message>
            <source>Homepage %1</source>
            <translation>Pagina web %1</translation>
        </message>
        <message>
            <source>We would like to thank our employees and contributors, whose efforts make this software what it is. These people have helped by writing code and documentation, and by testing. They have created and maintained this product and our web sites.</source>
            <translation>Desideriamo ringraziare i nostri collaboratori e contributori, il cui impegno rende questo software ciò che è. Hanno aiutato scrivendo codice e documentazione e con i test. Hanno creato e curato questo prodotto e i nostri siti web.</translation>
        </message>
    </context>
    <context>
        <name>DlgAvvisaMessaggi</name>
        <message>
            <source>Message</source>
            <translation>Messaggio</translation>
        </message>
        <message>
            <source>&amp;Don't warn</source>
            <translation>&amp;Non avvisare</translation>
        </message>
    </context>
    <context>
        <name>DlgBloccaRegistrazioni</name>
        <message>
            <source>Lock transactions</source>
            <translation>Blocca registrazioni</translation>
        </message>
        <message>
            <source>&amp;Date of new lock (inclusive)</source>
            <translation>&amp;Data del nuovo blocco (inclusa)</translation>
        </message>
        <message>
            <source>&amp;Password (optional)</source>
            <translation>&amp;Password (facoltativa)</translation>
        </message>
        <message>
            <source>Password &amp;confirmation</source>
            <translation>&amp;Conferma password</translation>
        </message>
        <message>
            <source>ErrorMsg</source>
            <translation>Messaggio di errore</translation>
        </message>
        <message>
            <source>Last lock</source>
            <translation>Ultimo blocco</translation>
        </message>
        <message>
            <source>Lock valid</source>
            <translation>Blocco valido</translation>
        </message>
        <message>
            <source>Date of  lock</source>
            <translation>Data del  blocco</translation>
        </message>
        <message>
            <source>Lock number</source>
            <translation>Numero di blocco</translation>
        </message>
        <message>
            <source>Progressive Hash</source>
            <translation>Hash progressivo</translation>
        </message>
    </context>
    <context>
        <name>DlgContBaseImpostazioniBase</name>
        <message>
            <source>File and accounting properties</source>
            <translation>Proprietà file e contabilità</translation>
        </message>
    </context>
    <context>
        <name>DlgContCassaProspetto</name>
        <message>
            <source>Accounting report</source>
            <translation>Rendiconto contabile</translation>
        </message>
    </context>
    <context>
        <name>DlgContaCopia</name>
        <message>
            <source>Accounting copy options</source>
            <translation>Opzioni copia contabilità</translation>
        </message>
        <message>
            <source>Keep &amp;Opening balances</source>
            <translation>Mantieni saldi di &amp;apertura</translation>
        </message>
        <message>
            <source>Keep &amp;Transactions</source>
            <translation>Mantieni &amp;registrazioni</translation>
        </message>
        <message>
            <source>Keep &amp;Recurring transactions</source>
            <translation>Mantieni registrazioni r&amp;icorrenti</translation>
        </message>
    </context>
    <context>
        <name>DlgConvertToPdfBase</name>
        <message>
            <source>Print rows to Pdf</source>
            <translation>Stampa righe in PDF</translation>
        </message>
    </context>
    <context>
        <name>DlgCopiaEmail</name>
        <message>
            <source>Copy email list</source>
            <translation>Copia elenco e-mail</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>&amp;All emails</source>
            <translation>&amp;Tutte le e-mail</translation>
        </message>
        <message>
            <source>&amp;Selected emails</source>
            <translation>E-mail &amp;selezionate</translation>
        </message>
        <message>
            <source>&amp;Delimiter</source>
            <translation>&amp;Delimitatore</translation>
        </message>
        <message>
            <source>Semicolon</source>
            <translation>Punto e virgola</translation>
        </message>
        <message>
            <source>Comma</source>
            <translation>Virgola</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>Spazio</translation>
        </message>
        <message>
            <source>Carriage return</source>
            <translation>A capo</translation>
        </message>
    </context>
    <context>
        <name>DlgDatiTabExport</name>
        <message>
            <source>Export rows to txt</source>
            <translation>Esporta righe in testo</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nome &amp;file</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Sfo&amp;glia...</translation>
        </message>
        <message>
            <source>Fo&amp;rmat</source>
            <translation>Fo&amp;rmato</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>&amp;Visualizza subito il file</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>&amp;Selected rows only</source>
            <translation>Solo rig&amp;he selezionate</translation>
        </message>
        <message>
            <source>&amp;Visible columns only</source>
            <translation>Solo &amp;colonne visibili</translation>
        </message>
        <message>
            <source>Co&amp;lumn header</source>
            <translation>Intestazione co&amp;lonna</translation>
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
            <translation>Importa righe</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nome &amp;file</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Sfo&amp;glia...</translation>
        </message>
        <message>
            <source>Fo&amp;rmat</source>
            <translation>Fo&amp;rmato</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>&amp;Import data from clipboard</source>
            <translation>&amp;Importa dati dagli appunti</translation>
        </message>
        <message>
            <source>&amp;Autocomplete values</source>
            <translation>Completa &amp;automaticamente i valori</translation>
        </message>
        <message>
            <source>Co&amp;lumn headers</source>
            <translation>Intestazioni co&amp;lonne</translation>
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
            <translation>Intestazione a &amp;sinistra</translation>
        </message>
        <message>
            <source>H&amp;eader right</source>
            <translation>Intestazione a &amp;destra</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Margini</translation>
        </message>
        <message>
            <source>&amp;Left</source>
            <translation>&amp;Sinistro</translation>
        </message>
        <message>
            <source>&amp;Right</source>
            <translation>&amp;Destro</translation>
        </message>
        <message>
            <source>&amp;Top</source>
            <translation>&amp;Superiore</translation>
        </message>
        <message>
            <source>&amp;Bottom</source>
            <translation>&amp;Inferiore</translation>
        </message>
        <message>
            <source>&amp;Shrink page to printable area</source>
            <translation>&amp;Riduci la pagina all'area stampabile</translation>
        </message>
        <message>
            <source>Include in printout</source>
            <translation>Includi nella stampa</translation>
        </message>
        <message>
            <source>&amp;File headers</source>
            <translation>Intestazioni &amp;file</translation>
        </message>
        <message>
            <source>Page &amp;numbers</source>
            <translation>&amp;Numeri di pagina</translation>
        </message>
        <message>
            <source>&amp;Page headers</source>
            <translation>Intestazioni di &amp;pagina</translation>
        </message>
        <message>
            <source>Print ti&amp;me</source>
            <translation>&amp;Ora di stampa</translation>
        </message>
        <message>
            <source>T&amp;able name</source>
            <translation>Nome t&amp;abella</translation>
        </message>
        <message>
            <source>Print &amp;date</source>
            <translation>&amp;Data di stampa</translation>
        </message>
        <message>
            <source>&amp;Column headers</source>
            <translation>Intestazioni &amp;colonne</translation>
        </message>
        <message>
            <source>Ro&amp;w numbers</source>
            <translation>Numeri di ri&amp;ga</translation>
        </message>
        <message>
            <source>Large f&amp;ont</source>
            <translation>&amp;Carattere grande</translation>
        </message>
        <message>
            <source>&amp;Grid</source>
            <translation>&amp;Griglia</translation>
        </message>
        <message>
            <source>Page brea&amp;k</source>
            <translation>Interruzione di pa&amp;gina</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Font si&amp;ze</source>
            <translation>Dimensione &amp;carattere</translation>
        </message>
        <message>
            <source>&amp;Shrink to page width</source>
            <translation>Riduci alla &amp;larghezza della pagina</translation>
        </message>
        <message>
            <source>As on scr&amp;een</source>
            <translation>Come sullo sc&amp;hermo</translation>
        </message>
        <message>
            <source>&amp;Print black and white</source>
            <translation>Stampa in &amp;bianco e nero</translation>
        </message>
        <message>
            <source>Print lan&amp;dscape</source>
            <translation>Stampa &amp;orizzontale</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Imposta pagina</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiaBaseImpostazioniBase</name>
        <message>
            <source>File and accounting properties</source>
            <translation>Proprietà file e contabilità</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiaRiportaSaldi</name>
        <message>
            <source>Carry forward new balances</source>
            <translation>Riporta i nuovi saldi</translation>
        </message>
        <message>
            <source>Carry forward account opening balances</source>
            <translation>Riporta i saldi di apertura dei conti</translation>
        </message>
        <message>
            <source>&amp;Balance Sheet</source>
            <translation>&amp;Bilancio</translation>
        </message>
        <message>
            <source>Profit &amp;and Loss Statement</source>
            <translation>Conto &amp;economico</translation>
        </message>
        <message>
            <source>O&amp;ff balance sheet</source>
            <translation>&amp;Fuori bilancio</translation>
        </message>
        <message>
            <source>Cost centers CC&amp;1</source>
            <translation>Centri di costo CC&amp;1</translation>
        </message>
        <message>
            <source>Cost centers CC&amp;2</source>
            <translation>Centri di costo CC&amp;2</translation>
        </message>
        <message>
            <source>Cost centers CC&amp;3</source>
            <translation>Centri di costo CC&amp;3</translation>
        </message>
        <message>
            <source>Allocation profit/loss</source>
            <translation>Ripartizione utile/perdita</translation>
        </message>
        <message>
            <source>Total to allocate</source>
            <translation>Totale da ripartire</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Conti</translation>
        </message>
        <message>
            <source>Amounts</source>
            <translation>Importi</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiaRiprendiCassa</name>
        <message>
            <source>Import cash/bank transactions</source>
            <translation>Importa registrazioni cassa/banca</translation>
        </message>
        <message>
            <source>In accounting</source>
            <translation>Nella contabilità</translation>
        </message>
        <message>
            <source>Destination accoun&amp;t</source>
            <translation>Con&amp;to di destinazione</translation>
        </message>
        <message>
            <source>Initial document &amp;number</source>
            <translation>&amp;Numero documento iniziale</translation>
        </message>
        <message>
            <source>Select transactions</source>
            <translation>Seleziona registrazioni</translation>
        </message>
        <message>
            <source>&amp;Start date (inclusive)</source>
            <translation>Data di &amp;inizio (inclusa)</translation>
        </message>
        <message>
            <source>&amp;End date (inclusive)</source>
            <translation>Data di &amp;fine (inclusa)</translation>
        </message>
        <message>
            <source>Group transactions</source>
            <translation>Raggruppa registrazioni</translation>
        </message>
        <message>
            <source>&amp;No period grouping</source>
            <translation>&amp;Nessun raggruppamento per periodo</translation>
        </message>
        <message>
            <source>&amp;Monthly</source>
            <translation>&amp;Mensile</translation>
        </message>
        <message>
            <source>By Semes&amp;ter</source>
            <translation>Per semes&amp;tre</translation>
        </message>
        <message>
            <source>&amp;Quarterly</source>
            <translation>&amp;Trimestrale</translation>
        </message>
        <message>
            <source>&amp;Yearly</source>
            <translation>&amp;Annuale</translation>
        </message>
        <message>
            <source>O&amp;ne transaction per account</source>
            <translation>U&amp;na registrazione per conto</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseProspetto</name>
        <message>
            <source>Accounting report</source>
            <translation>Rendiconto contabile</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseStampaColonne</name>
        <message>
            <source>Print Columns</source>
            <translation>Colonne di stampa</translation>
        </message>
        <message>
            <source>Accounts Table Columns</source>
            <translation>Colonne della tabella Conti</translation>
        </message>
        <message>
            <source>Categories Table Columns</source>
            <translation>Colonne della tabella Categorie</translation>
        </message>
        <message>
            <source>Accounting Amounts [A]</source>
            <translation>Importi contabili [A]</translation>
        </message>
        <message>
            <source>Budget Amounts [B]</source>
            <translation>Importi preventivo [B]</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseStampaColonneLista</name>
        <message>
            <source>Columns</source>
            <translation>Colonne</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>&amp;Proprietà...</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Aggiungi...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Rimuovi</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Sposta &amp;su</translation>
        </message>
        <message>
            <source>Move &amp;Down</source>
            <translation>Sposta &amp;giù</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>Colonna</translation>
        </message>
        <message>
            <source>Headers</source>
            <translation>Intestazioni</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Colori</translation>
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
            <translation>&lt;totale&gt;</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseStampaColonneProp</name>
        <message>
            <source>Column Properties:</source>
            <translation>Proprietà della colonna:</translation>
        </message>
    </context>
    <context>
        <name>DlgDoppiabaseStampa_2JC</name>
        <message>
            <source>Page</source>
            <translation>Pagina</translation>
        </message>
        <message>
            <source>Header And Footer</source>
            <translation>Intestazione e piè di pagina</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Margini</translation>
        </message>
        <message>
            <source>Chart of accounts</source>
            <translation>Piano dei conti</translation>
        </message>
        <message>
            <source>Sections</source>
            <translation>Sezioni</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Righe</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Colonne</translation>
        </message>
        <message>
            <source>Subdivision</source>
            <translation>Suddivisione</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Periodo</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stile</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Generale</translation>
        </message>
        <message>
            <source>Number Formats</source>
            <translation>Formati numerici</translation>
        </message>
        <message>
            <source>Texts</source>
            <translation>Testi</translation>
        </message>
    </context>
    <context>
        <name>DlgFilesList</name>
        <message>
            <source>Favorites</source>
            <translation>Preferiti</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Aggiungi...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Rimuovi</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Sposta &amp;su</translation>
        </message>
        <message>
            <source>Move &amp;Down</source>
            <translation>Sposta &amp;giù</translation>
        </message>
        <message>
            <source>&amp;Open folder...</source>
            <translation>Apri &amp;cartella...</translation>
        </message>
        <message>
            <source>Can't have more than %1 files in the list</source>
            <translation>L'elenco non può contenere più di %1 file</translation>
        </message>
    </context>
    <context>
        <name>DlgFindAndReplace</name>
        <message>
            <source>Find and replace</source>
            <translation>Trova e sostituisci</translation>
        </message>
        <message>
            <source>Search &amp;text</source>
            <translation>&amp;Testo da cercare</translation>
        </message>
        <message>
            <source>Replace wit&amp;h</source>
            <translation>Sostituisci &amp;con</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>Whole &amp;words only</source>
            <translation>Solo parole &amp;intere</translation>
        </message>
        <message>
            <source>&amp;Match case</source>
            <translation>&amp;Maiuscole/minuscole</translation>
        </message>
        <message>
            <source>Selected area onl&amp;y</source>
            <translation>Solo area selezionat&amp;a</translation>
        </message>
        <message>
            <source>Replace &amp;all</source>
            <translation>Sostituisci &amp;tutto</translation>
        </message>
        <message>
            <source>&amp;Replace</source>
            <translation>&amp;Sostituisci</translation>
        </message>
        <message>
            <source>&amp;Find next</source>
            <translation>Trova &amp;successivo</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Trova</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>T&amp;rova</translation>
        </message>
    </context>
    <context>
        <name>DlgGestisciFiltri</name>
        <message>
            <source>Manage filters</source>
            <translation>Gestisci filtri</translation>
        </message>
        <message>
            <source>&amp;Enable</source>
            <translation>&amp;Attiva</translation>
        </message>
        <message>
            <source>Di&amp;sable</source>
            <translation>&amp;Disattiva</translation>
        </message>
        <message>
            <source>&amp;Modify...</source>
            <translation>&amp;Modifica...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Elimina</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>&amp;Importa...</translation>
        </message>
        <message>
            <source>&amp;Update filters</source>
            <translation>Aggiorna &amp;filtri</translation>
        </message>
        <message>
            <source>Id: %1</source>
            <translation>Id: %1</translation>
        </message>
        <message>
            <source>Path: %1</source>
            <translation>Percorso: %1</translation>
        </message>
        <message>
            <source>Cannot delete the filter.</source>
            <translation>Impossibile eliminare il filtro.</translation>
        </message>
        <message>
            <source>Only user's filters can be deleted.</source>
            <translation>Possono essere eliminati solo i filtri dell'utente.</translation>
        </message>
        <message>
            <source>Filter to import</source>
            <translation>Filtro da importare</translation>
        </message>
        <message>
            <source>Cannot import the filter.</source>
            <translation>Impossibile importare il filtro.</translation>
        </message>
        <message>
            <source>Only script files (.js) with an id can be imported.</source>
            <translation>Possono essere importati solo file di script (.js) con un id.</translation>
        </message>
        <message>
            <source>The filter can't be used to '%1'.</source>
            <translation>Il filtro non può essere usato per '%1'.</translation>
        </message>
        <message>
            <source>Import failed.</source>
            <translation>Importazione non riuscita.</translation>
        </message>
        <message>
            <source>Unable to save filters to '%1', check the access rights to the folder.</source>
            <translation>Impossibile salvare i filtri in '%1', verificare i diritti di accesso alla cartella.</translation>
        </message>
        <message>
            <source>Update failed.</source>
            <translation>Aggiornamento non riuscito.</translation>
        </message>
        <message>
            <source>Unable to connect to the update server, check the internet connection and retry later.</source>
            <translation>Impossibile collegarsi al server di aggiornamento, verificare la connessione Internet e riprovare più tardi.</translation>
        </message>
        <message>
            <source>The upgrade was successful.</source>
            <translation>L'aggiornamento è riuscito.</translation>
        </message>
        <message>
            <source>A&amp;bort update</source>
            <translation>Interrompi aggiorna&amp;mento</translation>
        </message>
    </context>
    <context>
        <name>DlgGestisciFiltriCartella</name>
        <message>
            <source>Manage JavaScripts</source>
            <translation>Gestisci JavaScript</translation>
        </message>
        <message>
            <source>Execute</source>
            <translation>Esegui</translation>
        </message>
        <message>
            <source>Debug</source>
            <translation>Debug</translation>
        </message>
        <message>
            <source>Modify...</source>
            <translation>Modifica...</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Aggiungi...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Rimuovi</translation>
        </message>
        <message>
            <source>Id: %1</source>
            <translation>Id: %1</translation>
        </message>
        <message>
            <source>Path: %1</source>
            <translation>Percorso: %1</translation>
        </message>
        <message>
            <source>Filter to add</source>
            <translation>Filtro da aggiungere</translation>
        </message>
    </context>
    <context>
        <name>DlgGiornalePerPeriodo</name>
        <message>
            <source>Journal by period</source>
            <translation>Giornale per periodo</translation>
        </message>
    </context>
    <context>
        <name>DlgHelpPageViewer</name>
        <message>
            <source>Help</source>
            <translation>Guida</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Stampa</translation>
        </message>
    </context>
    <context>
        <name>DlgHelpViewer</name>
        <message>
            <source>Help</source>
            <translation>Guida</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Avanti</translation>
        </message>
        <message>
            <source>Contents</source>
            <translation>Indice</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Stampa</translation>
        </message>
        <message>
            <source>Help - %1</source>
            <translation>Guida - %1</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaCambi</name>
        <message>
            <source>Import Exchange rates</source>
            <translation>Importa cambi</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>Select &amp;date</source>
            <translation>Seleziona &amp;data</translation>
        </message>
        <message>
            <source>&amp;Substitute exchange rates</source>
            <translation>&amp;Sostituisci i cambi</translation>
        </message>
        <message>
            <source>&amp;Add rows</source>
            <translation>&amp;Aggiungi righe</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaCodIva</name>
        <message>
            <source>Import VAT codes</source>
            <translation>Importa codici IVA</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>&amp;Add new codes and new groups</source>
            <translation>&amp;Aggiungi nuovi codici e nuovi gruppi</translation>
        </message>
        <message>
            <source>&amp;Replace all rows</source>
            <translation>&amp;Sostituisci tutte le righe</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaConti</name>
        <message>
            <source>Import accounts</source>
            <translation>Importa conti</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opzioni</translation>
        </message>
        <message>
            <source>I&amp;nclude Cost centers</source>
            <translation>I&amp;ncludi centri di costo</translation>
        </message>
        <message>
            <source>A&amp;dd new accounts</source>
            <translation>Aggiungi nuovi con&amp;ti</translation>
        </message>
        <message>
            <source>&amp;Replace text description</source>
            <translation>&amp;Sostituisci il testo della descrizione</translation>
        </message>
        <message>
            <source>R&amp;eplace opening balance</source>
            <translation>Sostituisci il saldo di a&amp;pertura</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaFile</name>
        <message>
            <source>Import to accounting</source>
            <translation>Importa nella contabilità</translation>
        </message>
        <message>
            <source>&amp;Import transactions</source>
            <translation>&amp;Importa registrazioni</translation>
        </message>
        <message>
            <source>Import &amp;accounts</source>
            <translation>Importa &amp;conti</translation>
        </message>
        <message>
            <source>Import catego&amp;ries</source>
            <translation>Importa cate&amp;gorie</translation>
        </message>
        <message>
            <source>Import VAT Co&amp;des</source>
            <translation>Importa co&amp;dici IVA</translation>
        </message>
        <message>
            <source>I&amp;mport exchange rates</source>
            <translation>I&amp;mporta cambi</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nome &amp;file</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>&amp;Sfoglia</translation>
        </message>
        <message>
            <source>Im&amp;port data from clipboard</source>
            <translation>Im&amp;porta dati dagli appunti</translation>
        </message>
        <message>
            <source>&amp;Unicode (Utf-8)</source>
            <translation>&amp;Unicode (Utf-8)</translation>
        </message>
        <message>
            <source>&amp;Manage filters...</source>
            <translation>&amp;Gestisci filtri...</translation>
        </message>
    </context>
    <context>
        <name>DlgImportaMov</name>
        <message>
            <source>Import to accounting</source>
            <translation>Importa nella contabilità</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Nome file</translation>
        </message>
        <message>
            <source>Number of rows</source>
            <translation>Numero di righe</translation>
        </message>
        <message>
            <source>#Num</source>
            <translation>#Num</translation>
        </message>
        <message>
            <source>Select transactions</source>
            <translation>Seleziona registrazioni</translation>
        </message>
        <message>
            <source>&amp;Start date (inclusive)</source>
            <translation>Data di &amp;inizio (inclusa)</translation>
        </message>
        <message>
            <source>&amp;End date (inclusive)</source>
            <translation>Data di &amp;fine (inclusa)</translation>
        </message>
        <message>
            <source>&amp;Autocomplete values</source>
            <translation>Completa &amp;automaticamente i valori</translation>
        </message>
        <message>
            <source>A&amp;utocomplete contra account</source>
            <translation>Completa a&amp;utomaticamente la contropartita</translation>
        </message>
        <message>
            <source>&amp;Don’t import transactions with already existing date and amount</source>
            <translation>&amp;Non importare registrazioni con data e importo già esistenti</translation>
        </message>
        <message>
            <source>Complete the transactions with</source>
            <translation>Completa le registrazioni con</translation>
        </message>
        <message>
            <source>Initial document &amp;number</source>
            <translation>&amp;Numero documento iniziale</translation>
        </message>
        <message>
            <source>Destination accoun&amp;t</source>
            <translation>Con&amp;to di destinazione</translation>
        </message>
        <message>
            <source>&amp;Group transactions by invoice number</source>
            <translation>&amp;Raggruppa registrazioni per numero fattura</translation>
        </message>
        <message>
            <source>Dest&amp;ination account for balance differences</source>
            <translation>Conto di dest&amp;inazione per le differenze di saldo</translation>
        </message>
    </context>
    <context>
        <name>DlgImpostazioniBase</name>
        <message>
            <source>Program options</source>
            <translation>Opzioni del programma</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Interfaccia</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Programma</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>Font type</source>
            <translation>Tipo di carattere</translation>
        </message>
        <message>
            <source>% Zoom</source>
            <translation>% Zoom</translation>
        </message>
        <message>
            <source>Negative numbers</source>
            <translation>Numeri negativi</translation>
        </message>
        <message>
            <source>Show negative numbers in red</source>
            <translation>Mostra i numeri negativi in rosso</translation>
        </message>
        <message>
            <source>Startup</source>
            <translation>Avvio</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Cerca aggiornamenti</translation>
        </message>
        <message>
            <source>Display start page</source>
            <translation>Mostra la pagina iniziale</translation>
        </message>
        <message>
            <source>&amp;Show recently used files</source>
            <translation>Mo&amp;stra i file usati di recente</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>Comportamento</translation>
        </message>
        <message>
            <source>Edit table with single click</source>
            <translation>Modifica la tabella con un solo clic</translation>
        </message>
        <message>
            <source>Autocomplete text</source>
            <translation>Completamento automatico del testo</translation>
        </message>
        <message>
            <source>Add up during selection</source>
            <translation>Somma durante la selezione</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Inserimento</translation>
        </message>
        <message>
            <source>Maximum number of undo operations</source>
            <translation>Numero massimo di operazioni da annullare</translation>
        </message>
        <message>
            <source>Smart fill rows limit</source>
            <translation>Limite di righe per Smart Fill</translation>
        </message>
        <message>
            <source>Advanced</source>
            <translation>Avanzate</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Backup</translation>
        </message>
        <message>
            <source>Autosave (in minutes)</source>
            <translation>Salvataggio automatico (in minuti)</translation>
        </message>
        <message>
            <source>Create backup copy (.bak)</source>
            <translation>Crea copia di backup (.bak)</translation>
        </message>
        <message>
            <source>Files extension</source>
            <translation>Estensioni dei file</translation>
        </message>
        <message>
            <source>Extensions of files considered secure</source>
            <translation>Estensioni dei file considerati sicuri</translation>
        </message>
        <message>
            <source>Web site</source>
            <translation>Sito web</translation>
        </message>
        <message>
            <source>Address of the web site for news, updates and help (empty: the help pages installed with the program)</source>
            <translation>Indirizzo del sito web per novità, aggiornamenti e guida (vuoto: le pagine della guida installate con il programma)</translation>
        </message>
        <message>
            <source>Support e-mail</source>
            <translation>E-mail di assistenza</translation>
        </message>
        <message>
            <source>Address the feedback of the Help menu is sent to (empty: none)</source>
            <translation>Indirizzo a cui vengono inviati i commenti del menu Guida (vuoto: nessuno)</translation>
        </message>
        <message>
            <source>Default language</source>
            <translation>Lingua predefinita</translation>
        </message>
    </context>
    <context>
        <name>DlgInputBoxLista</name>
        <message>
            <source>Select value</source>
            <translation>Seleziona il valore</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Messaggio</translation>
        </message>
    </context>
    <context>
        <name>DlgIvaCh</name>
        <message>
            <source>Swiss VAT tax report - effective method</source>
            <translation>Rendiconto IVA svizzero - metodo effettivo</translation>
        </message>
    </context>
    <context>
        <name>DlgIvaChASaldo</name>
        <message>
            <source>Swiss VAT tax report - flat tax rate method</source>
            <translation>Rendiconto IVA svizzero - metodo delle aliquote saldo</translation>
        </message>
    </context>
    <context>
        <name>DlgKivCartellaCreaNuova</name>
        <message>
            <source>Create new file</source>
            <translation>Crea nuovo file</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Gruppo</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Examples/Templates</source>
            <translation>Esempi/Modelli</translation>
        </message>
    </context>
    <context>
        <name>DlgKivCartellaImpostazioniBase</name>
        <message>
            <source>File and accounting properties</source>
            <translation>Proprietà file e contabilità</translation>
        </message>
    </context>
    <context>
        <name>DlgKivCartellaImpostazioniNuova</name>
        <message>
            <source>Outline to create new file</source>
            <translation>Impostazioni per creare il nuovo file</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Lingua</translation>
        </message>
        <message>
            <source>&amp;Decimal points for amounts</source>
            <translation>&amp;Decimali degli importi</translation>
        </message>
        <message>
            <source>Decimal points for amounts in &amp;foreign currency</source>
            <translation>Decimali degli importi in moneta &amp;estera</translation>
        </message>
        <message>
            <source>&amp;Rounding Type</source>
            <translation>Tipo di a&amp;rrotondamento</translation>
        </message>
        <message>
            <source>&amp;Addresses columns in the accounts table</source>
            <translation>Colonne &amp;indirizzo nella tabella Conti</translation>
        </message>
    </context>
    <context>
        <name>DlgListaCampi</name>
        <message>
            <source>Columns setup</source>
            <translation>Impostazione colonne</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Sinistra</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Destra</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>&amp;Header</source>
            <translation>&amp;Intestazione</translation>
        </message>
        <message>
            <source>Header&amp;2</source>
            <translation>Intestazione&amp;2</translation>
        </message>
        <message>
            <source>Des&amp;cription</source>
            <translation>&amp;Descrizione</translation>
        </message>
        <message>
            <source>Fo&amp;rmat</source>
            <translation>Fo&amp;rmato</translation>
        </message>
        <message>
            <source>&amp;Width</source>
            <translation>&amp;Larghezza</translation>
        </message>
        <message>
            <source>Column &amp;style</source>
            <translation>Stile c&amp;olonna</translation>
        </message>
        <message>
            <source>Ali&amp;gnment</source>
            <translation>Alli&amp;neamento</translation>
        </message>
        <message>
            <source>Wrap &amp;text</source>
            <translation>A capo &amp;testo</translation>
        </message>
        <message>
            <source>&amp;Protected</source>
            <translation>&amp;Protetta</translation>
        </message>
        <message>
            <source>&amp;Exclude from printing</source>
            <translation>Es&amp;cludi dalla stampa</translation>
        </message>
        <message>
            <source>&amp;Visible</source>
            <translation>&amp;Visibile</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Visualizzazione</translation>
        </message>
        <message>
            <source>&amp;Name</source>
            <translation>&amp;Nome</translation>
        </message>
        <message>
            <source>Name &amp;Xml</source>
            <translation>Nome &amp;Xml</translation>
        </message>
        <message>
            <source>Data t&amp;ype</source>
            <translation>Tipo di &amp;dati</translation>
        </message>
        <message>
            <source>&amp;Max length</source>
            <translation>Lunghezza &amp;max</translation>
        </message>
        <message>
            <source>Min &amp;length</source>
            <translation>&amp;Lunghezza min</translation>
        </message>
        <message>
            <source>Max &amp;value</source>
            <translation>&amp;Valore max</translation>
        </message>
        <message>
            <source>M&amp;in value</source>
            <translation>Valore m&amp;in</translation>
        </message>
        <message>
            <source>D&amp;ecimal points</source>
            <translation>De&amp;cimali</translation>
        </message>
        <message>
            <source>Column number</source>
            <translation>Numero colonna</translation>
        </message>
        <message>
            <source>All &amp;caps</source>
            <translation>&amp;Tutto maiuscolo</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Sposta &amp;su</translation>
        </message>
        <message>
            <source>Move D&amp;own</source>
            <translation>Sposta &amp;giù</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Aggiungi</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Elimina</translation>
        </message>
        <message>
            <source>Name is empty or already exists</source>
            <translation>Il nome è vuoto o esiste già</translation>
        </message>
        <message>
            <source>Name Xml is empty or already exists</source>
            <translation>Il nome Xml è vuoto o esiste già</translation>
        </message>
        <message>
            <source>NewColumn</source>
            <translation>NuovaColonna</translation>
        </message>
        <message>
            <source>System column: cannot delete</source>
            <translation>Colonna di sistema: impossibile eliminarla</translation>
        </message>
    </context>
    <context>
        <name>DlgListaViste</name>
        <message>
            <source>Table name</source>
            <translation>Nome tabella</translation>
        </message>
        <message>
            <source>Xml table name</source>
            <translation>Nome Xml tabella</translation>
        </message>
        <message>
            <source>Table &amp;header</source>
            <translation>Intestazione &amp;tabella</translation>
        </message>
        <message>
            <source>&amp;Name</source>
            <translation>&amp;Nome</translation>
        </message>
        <message>
            <source>&amp;Xml name</source>
            <translation>Nome &amp;Xml</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Numero</translation>
        </message>
        <message>
            <source>&amp;Visible</source>
            <translation>&amp;Visibile</translation>
        </message>
        <message>
            <source>S&amp;ystem</source>
            <translation>S&amp;istema</translation>
        </message>
        <message>
            <source>&amp;Columns setup...</source>
            <translation>Impostazione &amp;colonne...</translation>
        </message>
        <message>
            <source>&amp;Page setup...</source>
            <translation>I&amp;mposta pagina...</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Aggiungi</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Elimina</translation>
        </message>
        <message>
            <source>&amp;Select view</source>
            <translation>&amp;Seleziona vista</translation>
        </message>
        <message>
            <source>Views setup</source>
            <translation>Impostazione viste</translation>
        </message>
        <message>
            <source>Name is empty or already exists</source>
            <translation>Il nome è vuoto o esiste già</translation>
        </message>
        <message>
            <source>Name Xml is empty or already exists</source>
            <translation>Il nome Xml è vuoto o esiste già</translation>
        </message>
        <message>
            <source>System view: cannot delete</source>
            <translation>Vista di sistema: impossibile eliminarla</translation>
        </message>
    </context>
    <context>
        <name>DlgNumerazionePagina</name>
        <message>
            <source>Page numbering</source>
            <translation>Numerazione pagine</translation>
        </message>
        <message>
            <source>&amp;Start with</source>
            <translation>&amp;Inizia con</translation>
        </message>
        <message>
            <source>&amp;Add prefix</source>
            <translation>&amp;Aggiungi prefisso</translation>
        </message>
    </context>
    <context>
        <name>DlgNuovaVista</name>
        <message>
            <source>&amp;View name</source>
            <translation>Nome della &amp;vista</translation>
        </message>
        <message>
            <source>View name &amp;Xml</source>
            <translation>Nome della vista &amp;Xml</translation>
        </message>
        <message>
            <source>New view</source>
            <translation>Nuova vista</translation>
        </message>
        <message>
            <source>Name is empty or already exists</source>
            <translation>Il nome è vuoto o esiste già</translation>
        </message>
        <message>
            <source>Name Xml is empty or already exists</source>
            <translation>Il nome Xml è vuoto o esiste già</translation>
        </message>
    </context>
    <context>
        <name>DlgNuovoCampo</name>
        <message>
            <source>&amp;Name</source>
            <translation>&amp;Nome</translation>
        </message>
        <message>
            <source>Name &amp;Xml</source>
            <translation>Nome &amp;Xml</translation>
        </message>
        <message>
            <source>&amp;Data type</source>
            <translation>Tipo di &amp;dati</translation>
        </message>
        <message>
            <source>New column [%1]</source>
            <translation>Nuova colonna [%1]</translation>
        </message>
        <message>
            <source>Name is empty or already exists</source>
            <translation>Il nome è vuoto o esiste già</translation>
        </message>
        <message>
            <source>Name Xml is empty or already exists</source>
            <translation>Il nome Xml è vuoto o esiste già</translation>
        </message>
    </context>
    <context>
        <name>DlgOrdinaRighe</name>
        <message>
            <source>Sort rows</source>
            <translation>Ordina righe</translation>
        </message>
        <message>
            <source>First key</source>
            <translation>Prima chiave</translation>
        </message>
        <message>
            <source>Ascending</source>
            <translation>Crescente</translation>
        </message>
        <message>
            <source>Descending</source>
            <translation>Decrescente</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Numero</translation>
        </message>
        <message>
            <source>Second key</source>
            <translation>Seconda chiave</translation>
        </message>
        <message>
            <source>Third key</source>
            <translation>Terza chiave</translation>
        </message>
        <message>
            <source>Sort selected rows only</source>
            <translation>Ordina solo le righe selezionate</translation>
        </message>
    </context>
    <context>
        <name>DlgPreferiti</name>
        <message>
            <source>Compositions %1</source>
            <translation>Composizioni %1</translation>
        </message>
    </context>
    <context>
        <name>DlgPrintPreview2</name>
        <message>
            <source>Next page</source>
            <translation>Pagina successiva</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Pagina precedente</translation>
        </message>
        <message>
            <source>First page</source>
            <translation>Prima pagina</translation>
        </message>
        <message>
            <source>Last page</source>
            <translation>Ultima pagina</translation>
        </message>
        <message>
            <source>Fit width</source>
            <translation>Adatta alla larghezza</translation>
        </message>
        <message>
            <source>Fit page</source>
            <translation>Adatta alla pagina</translation>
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
            <translation>Mostra pagina singola</translation>
        </message>
        <message>
            <source>Show facing pages</source>
            <translation>Mostra pagine affiancate</translation>
        </message>
        <message>
            <source>Show overview of all pages</source>
            <translation>Mostra panoramica di tutte le pagine</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <source>Create P&amp;df...</source>
            <translation>Crea P&amp;df...</translation>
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
            <translation>Copia negli &amp;appunti</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Stampa</translation>
        </message>
        <message>
            <source>Page numbering...</source>
            <translation>Numerazione pagine...</translation>
        </message>
        <message>
            <source>Settings...</source>
            <translation>Impostazioni...</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Navigation</source>
            <translation>Navigazione</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Layouting page %1</source>
            <translation>Impaginazione della pagina %1</translation>
        </message>
        <message>
            <source>'%1' canceled.</source>
            <comment>'Operation' canceled.</comment>
            <translation>'%1' annullato.</translation>
        </message>
        <message>
            <source>'%1' done.</source>
            <comment>'Operation' done.</comment>
            <translation>'%1' eseguito.</translation>
        </message>
        <message>
            <source>Print Preview</source>
            <translation>Anteprima di stampa</translation>
        </message>
    </context>
    <context>
        <name>DlgReportSemplice</name>
        <message>
            <source>Enhanced statement</source>
            <translation>Rendiconto avanzato</translation>
        </message>
    </context>
    <context>
        <name>DlgReportSempliceGruppi</name>
        <message>
            <source>Page</source>
            <translation>Pagina</translation>
        </message>
        <message>
            <source>Header And Footer</source>
            <translation>Intestazione e piè di pagina</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Margins</source>
            <translation>Margini</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Conti</translation>
        </message>
        <message>
            <source>Sections</source>
            <translation>Sezioni</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Righe</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Colonne</translation>
        </message>
        <message>
            <source>Categories</source>
            <translation>Categorie</translation>
        </message>
        <message>
            <source>Subdivision</source>
            <translation>Suddivisione</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Periodo</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stile</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Generale</translation>
        </message>
        <message>
            <source>Number Formats</source>
            <translation>Formati numerici</translation>
        </message>
        <message>
            <source>Texts</source>
            <translation>Testi</translation>
        </message>
        <message>
            <source>Enhanced statement with groups</source>
            <translation>Rendiconto avanzato per gruppi</translation>
        </message>
    </context>
    <context>
        <name>DlgRiassuntoIva</name>
        <message>
            <source>VAT/Sales tax report</source>
            <translation>Rendiconto IVA</translation>
        </message>
    </context>
    <context>
        <name>DlgRubricaStampa</name>
        <message>
            <source>Labels</source>
            <translation>Etichette</translation>
        </message>
    </context>
    <context>
        <name>DlgSaveAndDisplay</name>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Nome file</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Sfoglia</translation>
        </message>
        <message>
            <source>Display file immediately</source>
            <translation>Visualizza subito il file</translation>
        </message>
    </context>
    <context>
        <name>DlgSchedaConto</name>
        <message>
            <source>Account/Category cards</source>
            <translation>Schede conto/categoria</translation>
        </message>
        <message>
            <source>Account cards</source>
            <translation>Schede conto</translation>
        </message>
        <message>
            <source>No account selected.
Select at least one account.</source>
            <translation>Nessun conto selezionato.
Selezionare almeno un conto.</translation>
        </message>
    </context>
    <context>
        <name>DlgSelezionaRighe</name>
        <message>
            <source>Extract rows</source>
            <translation>Estrai righe</translation>
        </message>
        <message>
            <source>&amp;All rows</source>
            <translation>&amp;Tutte le righe</translation>
        </message>
        <message>
            <source>&amp;Selected rows</source>
            <translation>Righe &amp;selezionate</translation>
        </message>
        <message>
            <source>&amp;Filter by value</source>
            <translation>&amp;Filtra per valore</translation>
        </message>
        <message>
            <source>&amp;Column</source>
            <translation>&amp;Colonna</translation>
        </message>
        <message>
            <source>C&amp;ondition</source>
            <translation>C&amp;ondizione</translation>
        </message>
        <message>
            <source>&amp;Value</source>
            <translation>&amp;Valore</translation>
        </message>
        <message>
            <source>&amp;Match case</source>
            <translation>&amp;Maiuscole/minuscole</translation>
        </message>
        <message>
            <source>&amp;Invert result</source>
            <translation>&amp;Inverti il risultato</translation>
        </message>
    </context>
    <context>
        <name>DlgSingleEntryJournal</name>
        <message>
            <source>Single entry journal</source>
            <translation>Giornale in partita semplice</translation>
        </message>
    </context>
    <context>
        <name>DlgStileRiga</name>
        <message>
            <source>Modify style</source>
            <translation>Modifica stile</translation>
        </message>
    </context>
    <context>
        <name>DlgTextViewer</name>
        <message>
            <source>Document</source>
            <translation>Documento</translation>
        </message>
        <message>
            <source>Create P&amp;df...</source>
            <translation>Crea P&amp;df...</translation>
        </message>
    </context>
    <context>
        <name>DlgTreeTabBase</name>
        <message>
            <source>Composition</source>
            <translation>Composizione</translation>
        </message>
    </context>
    <context>
        <name>DoppiaBaseWindow</name>
        <message>
            <source>&amp;Enhanced balance sheet...</source>
            <translation>Bilancio &amp;avanzato...</translation>
        </message>
        <message>
            <source>En&amp;hanced balance sheet with groups...</source>
            <translation>&amp;Bilancio avanzato per gruppi...</translation>
        </message>
        <message>
            <source>Si&amp;ngle entry journal...</source>
            <translation>Giornale in partita se&amp;mplice...</translation>
        </message>
    </context>
    <context>
        <name>DoppiaMsg</name>
        <message>
            <source>Warning: account without BClass</source>
            <translation>Attenzione: conto senza BClasse</translation>
        </message>
        <message>
            <source>Warning: BClass 1,2,3 or 4 without a Gr</source>
            <translation>Attenzione: BClasse 1,2,3 o 4 senza Gr</translation>
        </message>
        <message>
            <source>Warning: BClass 1,2,3 or 4 without an account</source>
            <translation>Attenzione: BClasse 1,2,3 o 4 senza conto</translation>
        </message>
        <message>
            <source>Warning: Group without GR</source>
            <translation>Attenzione: gruppo senza Gr</translation>
        </message>
        <message>
            <source>Recalculation suspended</source>
            <translation>Ricalcolo sospeso</translation>
        </message>
        <message>
            <source>DEBIT-CREDIT difference</source>
            <translation>Differenza DARE-AVERE</translation>
        </message>
        <message>
            <source>Accounting report not found</source>
            <translation>Rendiconto contabile non trovato</translation>
        </message>
        <message>
            <source>Not an accounting report type file</source>
            <translation>Non è un file di tipo rendiconto contabile</translation>
        </message>
        <message>
            <source>The total for group '00' is different than the one in the Totals table</source>
            <translation>Il totale del gruppo '00' è diverso da quello della tabella Totali</translation>
        </message>
        <message>
            <source>Account 'Profit exchange rate' not found (check file and accounting properties)</source>
            <translation>Conto 'Utile di cambio' non trovato (verificare le proprietà file e contabilità)</translation>
        </message>
        <message>
            <source>Account 'Loss exchange rate' not found (check file and accounting properties)</source>
            <translation>Conto 'Perdita di cambio' non trovato (verificare le proprietà file e contabilità)</translation>
        </message>
        <message>
            <source>Exchange rate differences account not in basic currency</source>
            <translation>Conto delle differenze di cambio non in moneta base</translation>
        </message>
        <message>
            <source>Account without grouping</source>
            <translation>Conto senza raggruppamento</translation>
        </message>
        <message>
            <source>This is not an accounting report file</source>
            <translation>Questo non è un file di rendiconto contabile</translation>
        </message>
        <message>
            <source>This file is not a cash book</source>
            <translation>Questo file non è un libro cassa</translation>
        </message>
        <message>
            <source>This file is not a double-entry accounting</source>
            <translation>Questo file non è una contabilità in partita doppia</translation>
        </message>
        <message>
            <source>This file is not an income &amp; expense accounting</source>
            <translation>Questo file non è una contabilità entrate e uscite</translation>
        </message>
        <message>
            <source>This file is not an exchange rate history file</source>
            <translation>Questo file non è un file di storico dei cambi</translation>
        </message>
        <message>
            <source>The file contains no exchange rates</source>
            <translation>Il file non contiene cambi</translation>
        </message>
        <message>
            <source>Warning: profit/loss not yet assigned</source>
            <translation>Attenzione: utile/perdita non ancora assegnato</translation>
        </message>
        <message>
            <source>Different exchange rate multiplier</source>
            <translation>Moltiplicatore del cambio diverso</translation>
        </message>
        <message>
            <source>Account with different currencies</source>
            <translation>Conto con monete diverse</translation>
        </message>
        <message>
            <source>Accounting file not of multi-currency type: cannot recover opening balances</source>
            <translation>File contabile non di tipo multimoneta: impossibile riprendere i saldi di apertura</translation>
        </message>
        <message>
            <source>Before proceeding, you need to indicate the basic accounting currency (file and accounting properties)</source>
            <translation>Prima di procedere occorre indicare la moneta base della contabilità (proprietà file e contabilità)</translation>
        </message>
        <message>
            <source>File with currency list not found or not valid</source>
            <translation>File con l'elenco delle monete non trovato o non valido</translation>
        </message>
        <message>
            <source>No exchange rate differences</source>
            <translation>Nessuna differenza di cambio</translation>
        </message>
        <message>
            <source>File and accounting properties: accounts exchange rate profit or exchange rate loss are missing. Continue anyway?</source>
            <translation>Proprietà file e contabilità: mancano i conti di utile o perdita di cambio. Continuare comunque?</translation>
        </message>
        <message>
            <source>Warning: there are imbalances. 
Continue anyway?</source>
            <translation>Attenzione: ci sono squilibri. 
Continuare comunque?</translation>
        </message>
        <message>
            <source>Date of the transactions for the exchange rate differences</source>
            <translation>Data delle registrazioni per le differenze di cambio</translation>
        </message>
        <message>
            <source>There are exchange rate differences not entered. 
Continue anyway?</source>
            <translation>Ci sono differenze di cambio non registrate. 
Continuare comunque?</translation>
        </message>
        <message>
            <source>There is a difference in the opening balances due to rounding. You have to balance the opening balances manually.</source>
            <translation>C'è una differenza nei saldi di apertura dovuta agli arrotondamenti. Occorre pareggiare i saldi di apertura manualmente.</translation>
        </message>
        <message>
            <source>No sections in accounting plan. 
Do you want to have it automatically added?</source>
            <translation>Nessuna sezione nel piano dei conti. 
Aggiungerle automaticamente?</translation>
        </message>
        <message>
            <source>Profit from balance sheet and profit &amp; loss statement (balance column) don't match</source>
            <translation>L'utile del bilancio e quello del conto economico (colonna saldo) non corrispondono</translation>
        </message>
        <message>
            <source>Profit from balance sheet and profit &amp; loss statement (balance from previous year column) don't match</source>
            <translation>L'utile del bilancio e quello del conto economico (colonna saldo anno precedente) non corrispondono</translation>
        </message>
        <message>
            <source>There are errors in the report, continue?</source>
            <translation>Il rendiconto contiene errori, continuare?</translation>
        </message>
        <message>
            <source>Profit doesn't match the Totals table</source>
            <translation>L'utile non corrisponde alla tabella Totali</translation>
        </message>
        <message>
            <source>Currency symbol does not exist.</source>
            <translation>Il simbolo della moneta non esiste.</translation>
        </message>
        <message>
            <source>For this currency the opening or current exchange rate is missing</source>
            <translation>Per questa moneta manca il cambio di apertura o quello attuale</translation>
        </message>
        <message>
            <source>A cost center cannot have the BClass number</source>
            <translation>Un centro di costo non può avere il numero BClasse</translation>
        </message>
        <message>
            <source>A group cannot have the BClass number</source>
            <translation>Un gruppo non può avere il numero BClasse</translation>
        </message>
        <message>
            <source>BClass number not valid</source>
            <translation>Numero BClasse non valido</translation>
        </message>
        <message>
            <source>A group cannot have a currency symbol</source>
            <translation>Un gruppo non può avere un simbolo di moneta</translation>
        </message>
        <message>
            <source>Currency symbol exists but not the account</source>
            <translation>Il simbolo della moneta esiste ma non il conto</translation>
        </message>
        <message>
            <source>Warning: BClass 3 or 4 account not in basic currency</source>
            <translation>Attenzione: conto di BClasse 3 o 4 non in moneta base</translation>
        </message>
        <message>
            <source>Debit account not found</source>
            <translation>Conto dare non trovato</translation>
        </message>
        <message>
            <source>Debit account not in transaction currency</source>
            <translation>Conto dare non nella moneta della registrazione</translation>
        </message>
        <message>
            <source>Debit account with VAT/Sales tax and not in basic currency</source>
            <translation>Conto dare con IVA e non in moneta base</translation>
        </message>
        <message>
            <source>Warning: VAT/Sales tax with net amount not in basic currency</source>
            <translation>Attenzione: IVA con importo netto non in moneta base</translation>
        </message>
        <message>
            <source>Warning: VAT/Sales tax in debit without debit account</source>
            <translation>Attenzione: IVA in dare senza conto dare</translation>
        </message>
        <message>
            <source>Warning: Debit account has no BClass</source>
            <translation>Attenzione: il conto dare non ha BClasse</translation>
        </message>
        <message>
            <source>Credit account not found</source>
            <translation>Conto avere non trovato</translation>
        </message>
        <message>
            <source>Credit account not in transaction currency</source>
            <translation>Conto avere non nella moneta della registrazione</translation>
        </message>
        <message>
            <source>Credit account with VAT/Sales tax and not in basic currency</source>
            <translation>Conto avere con IVA e non in moneta base</translation>
        </message>
        <message>
            <source>Warning: VAT/Sales tax in credit without credit account</source>
            <translation>Attenzione: IVA in avere senza conto avere</translation>
        </message>
        <message>
            <source>Warning: Credit account has no BClass</source>
            <translation>Attenzione: il conto avere non ha BClasse</translation>
        </message>
        <message>
            <source>This section already exists</source>
            <translation>Questa sezione esiste già</translation>
        </message>
        <message>
            <source>The chart of accounts doesn't have any section</source>
            <translation>Il piano dei conti non ha alcuna sezione</translation>
        </message>
        <message>
            <source>Chart of accounts doesn't have a group for Balance Sheet / Profit &amp; Loss Statement</source>
            <translation>Il piano dei conti non ha un gruppo per bilancio / conto economico</translation>
        </message>
        <message>
            <source>Section has more than one total group</source>
            <translation>La sezione ha più di un gruppo di totale</translation>
        </message>
        <message>
            <source>Warning: Debit account segment not found</source>
            <translation>Attenzione: segmento del conto dare non trovato</translation>
        </message>
        <message>
            <source>Warning: Credit account segment not found</source>
            <translation>Attenzione: segmento del conto avere non trovato</translation>
        </message>
    </context>
    <context>
        <name>DoppiaText</name>
        <message>
            <source>Debit;Debit;Total debit transactions</source>
            <translation>Debit;Dare;Totale registrazioni in dare</translation>
        </message>
        <message>
            <source>Credit;Credit;Total credit transactions</source>
            <translation>Credit;Avere;Totale registrazioni in avere</translation>
        </message>
        <message>
            <source>PeriodDebit;Debit Per.;Total debit for period</source>
            <translation>PeriodDebit;Dare per.;Totale dare del periodo</translation>
        </message>
        <message>
            <source>PeriodCredit;Credit Per.;Total credit for period</source>
            <translation>PeriodCredit;Avere per.;Totale avere del periodo</translation>
        </message>
        <message>
            <source>DebitCurrency2;Debit</source>
            <translation>DebitCurrency2;Dare</translation>
        </message>
        <message>
            <source>CreditCurrency2;Credit</source>
            <translation>CreditCurrency2;Avere</translation>
        </message>
        <message>
            <source>BasicCurrency;Basic Currency</source>
            <translation>BasicCurrency;Moneta base</translation>
        </message>
        <message>
            <source>Currency;Currency</source>
            <translation>Currency;Moneta</translation>
        </message>
        <message>
            <source>AccountDebit;Debit A/C ;Debit account</source>
            <translation>AccountDebit;Dare ;Conto dare</translation>
        </message>
        <message>
            <source>AccountCredit;Credit A/C ;Credit account</source>
            <translation>AccountCredit;Avere ;Conto avere</translation>
        </message>
        <message>
            <source>AccountDebitDes;Debit A/C Des.</source>
            <translation>AccountDebitDes;Descr. dare</translation>
        </message>
        <message>
            <source>AccountCreditDes;Credit A/C Des.</source>
            <translation>AccountCreditDes;Descr. avere</translation>
        </message>
        <message>
            <source>Amount;Amount</source>
            <translation>Amount;Importo</translation>
        </message>
        <message>
            <source>ExchangeCurrency;Currency</source>
            <translation>ExchangeCurrency;Moneta</translation>
        </message>
        <message>
            <source>ExchangeRate;Exchange Rate</source>
            <translation>ExchangeRate;Cambio</translation>
        </message>
        <message>
            <source>ExchangeMultiplier;Mult.;Multiplier</source>
            <translation>ExchangeMultiplier;Molt.;Moltiplicatore</translation>
        </message>
        <message>
            <source>ExchangeIsFixed;Fixed;Fixed exchange rate</source>
            <translation>ExchangeIsFixed;Fisso;Cambio fisso</translation>
        </message>
        <message>
            <source>AmountCurrency;Currency Amount;Amount in currency</source>
            <translation>AmountCurrency;Importo moneta;Importo in moneta</translation>
        </message>
        <message>
            <source>DebitCurrency;Debit Currency</source>
            <translation>DebitCurrency;Dare moneta</translation>
        </message>
        <message>
            <source>CreditCurrency;Credit Currency</source>
            <translation>CreditCurrency;Avere moneta</translation>
        </message>
        <message>
            <source>BalanceCurrency;Balance Currency</source>
            <translation>BalanceCurrency;Saldo moneta</translation>
        </message>
        <message>
            <source>BalanceCurrency2;Balance</source>
            <translation>BalanceCurrency2;Saldo</translation>
        </message>
        <message>
            <source>AccountDebitAmount;Amt. Debit;Amount registered on debit account</source>
            <translation>AccountDebitAmount;Imp. dare;Importo registrato sul conto dare</translation>
        </message>
        <message>
            <source>AccountDebitAmountCurrency;Amt. Cur. Debit;Amount in currency registered on debit account</source>
            <translation>AccountDebitAmountCurrency;Imp. mon. dare;Importo in moneta registrato sul conto dare</translation>
        </message>
        <message>
            <source>AccountCreditAmount;Amt. Credit;Amount registered on credit account</source>
            <translation>AccountCreditAmount;Imp. avere;Importo registrato sul conto avere</translation>
        </message>
        <message>
            <source>AccountCreditAmountCurrency;Amt. Cur. Credit;Amount in currency registered on credit account</source>
            <translation>AccountCreditAmountCurrency;Imp. mon. avere;Importo in moneta registrato sul conto avere</translation>
        </message>
        <message>
            <source>ContraAccount;C-Acct.;Contra Account</source>
            <translation>ContraAccount;Controp.;Conto di contropartita</translation>
        </message>
        <message>
            <source>ContraAccountDes;C-Acct. Des.;Contra Account Description</source>
            <translation>ContraAccountDes;Descr. controp.;Descrizione del conto di contropartita</translation>
        </message>
        <message>
            <source>Debit;Debit;Debit Movements</source>
            <translation>Debit;Dare;Movimenti in dare</translation>
        </message>
        <message>
            <source>Credit;Credit;Credit Movements</source>
            <translation>Credit;Avere;Movimenti in avere</translation>
        </message>
        <message>
            <source>Balance;Balance</source>
            <translation>Balance;Saldo</translation>
        </message>
        <message>
            <source>Totals;Totals</source>
            <translation>Totals;Totali</translation>
        </message>
        <message>
            <source>Group;Group;Group name</source>
            <translation>Group;Gruppo;Nome del gruppo</translation>
        </message>
        <message>
            <source>Gr;Gr</source>
            <translation>Gr;Gr</translation>
        </message>
        <message>
            <source>Total Assets</source>
            <translation>Totale attivi</translation>
        </message>
        <message>
            <source>Total Liabilities</source>
            <translation>Totale passivi</translation>
        </message>
        <message>
            <source>Total Expenses</source>
            <translation>Totale costi</translation>
        </message>
        <message>
            <source>Total Revenue</source>
            <translation>Totale ricavi</translation>
        </message>
        <message>
            <source>Total off balance sheet: Assets</source>
            <translation>Totale fuori bilancio: attivi</translation>
        </message>
        <message>
            <source>Total off balance sheet: Liabilities</source>
            <translation>Totale fuori bilancio: passivi</translation>
        </message>
        <message>
            <source>Total class 7</source>
            <translation>Totale classe 7</translation>
        </message>
        <message>
            <source>Total class 8</source>
            <translation>Totale classe 8</translation>
        </message>
        <message>
            <source>Total class 9</source>
            <translation>Totale classe 9</translation>
        </message>
        <message>
            <source>Net Profit(+) Loss(-) from Balance Sheet</source>
            <translation>Utile netto(+) Perdita(-) dal bilancio</translation>
        </message>
        <message>
            <source>Loss(+)  Profit(-) from Profit &amp; Loss Statement</source>
            <translation>Perdita(+)  Utile(-) dal conto economico</translation>
        </message>
        <message>
            <source>Difference should be = 0 (or empty)</source>
            <translation>La differenza deve essere = 0 (o vuota)</translation>
        </message>
        <message>
            <source>DEBIT-CREDIT difference (should be = 0)</source>
            <translation>Differenza DARE-AVERE (deve essere = 0)</translation>
        </message>
        <message>
            <source>Basic Currency</source>
            <translation>Moneta base</translation>
        </message>
        <message>
            <source>Currency 2</source>
            <translation>Moneta 2</translation>
        </message>
        <message>
            <source>Assets</source>
            <translation>Attivi</translation>
        </message>
        <message>
            <source>Liabilities</source>
            <translation>Passivi</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Costi</translation>
        </message>
        <message>
            <source>Revenue</source>
            <translation>Ricavi</translation>
        </message>
        <message>
            <source>Similar to Assets</source>
            <translation>Simile agli attivi</translation>
        </message>
        <message>
            <source>Similar to Liabilities</source>
            <translation>Simile ai passivi</translation>
        </message>
        <message>
            <source>Similar to Expenses</source>
            <translation>Simile ai costi</translation>
        </message>
        <message>
            <source>Similar to Revenues</source>
            <translation>Simile ai ricavi</translation>
        </message>
        <message>
            <source>%1 key = calculate exchange rate and amount in basic currency</source>
            <translation>Tasto %1 = calcola il cambio e l'importo in moneta base</translation>
        </message>
        <message>
            <source>%1 key = calculate exchange rate</source>
            <translation>Tasto %1 = calcola il cambio</translation>
        </message>
        <message>
            <source>%1 key = calculate amount in basic currency</source>
            <translation>Tasto %1 = calcola l'importo in moneta base</translation>
        </message>
        <message>
            <source>%1 key = swap debit and credit accounts</source>
            <translation>Tasto %1 = scambia conto dare e conto avere</translation>
        </message>
        <message>
            <source>Exchange rate loss</source>
            <translation>Perdita di cambio</translation>
        </message>
        <message>
            <source>Exchange rate profit</source>
            <translation>Utile di cambio</translation>
        </message>
        <message>
            <source>Loss</source>
            <translation>Perdita</translation>
        </message>
        <message>
            <source>Profit</source>
            <translation>Utile</translation>
        </message>
        <message>
            <source>Balance</source>
            <translation>Bilancio</translation>
        </message>
        <message>
            <source>Income statement</source>
            <translation>Conto economico</translation>
        </message>
    </context>
    <context>
        <name>FilterTools</name>
        <message>
            <source>Import rows in table %1?</source>
            <translation>Importare righe nella tabella %1?</translation>
        </message>
    </context>
    <context>
        <name>GruppiApplicazioni</name>
        <message>
            <source>New blank file (without data, without chart of accounts)</source>
            <translation>Nuovo file vuoto (senza dati, senza piano dei conti)</translation>
        </message>
    </context>
    <context>
        <name>HelpShortcuts</name>
        <message>
            <source>Accounting Keys</source>
            <translation>Tasti di contabilità</translation>
        </message>
        <message>
            <source>Perform simple recheck.</source>
            <translation>Esegue un ricontrollo semplice.</translation>
        </message>
        <message>
            <source>Perform global recheck.</source>
            <translation>Esegue un ricontrollo completo.</translation>
        </message>
        <message>
            <source>This key executes different functions depending on the column the user is working on. The functions are explained in the information window.</source>
            <translation>Questo tasto esegue funzioni diverse a seconda della colonna in cui si lavora. Le funzioni sono spiegate nella finestra delle informazioni.</translation>
        </message>
        <message>
            <source>Display the Extract rows table or the Account card table when clicking on an account number.</source>
            <translation>Mostra la tabella delle righe estratte o la scheda conto facendo clic su un numero di conto.</translation>
        </message>
        <message>
            <source>On a date column insert the current date.</source>
            <translation>In una colonna data inserisce la data odierna.</translation>
        </message>
        <message>
            <source>Editing Keys</source>
            <translation>Tasti di modifica</translation>
        </message>
        <message>
            <source>Confirming keyed-in text and advance one cell.</source>
            <translation>Conferma il testo digitato e avanza di una cella.</translation>
        </message>
        <message>
            <source>Confirming keyed-in text and advance one row.</source>
            <translation>Conferma il testo digitato e avanza di una riga.</translation>
        </message>
        <message>
            <source>Confirming keyed-in text and return to previous cell.</source>
            <translation>Conferma il testo digitato e torna alla cella precedente.</translation>
        </message>
        <message>
            <source>Edit content of cell.</source>
            <translation>Modifica il contenuto della cella.</translation>
        </message>
        <message>
            <source>Edit content of cell. Under the program options you can select to edit content of cell with a single click.</source>
            <translation>Modifica il contenuto della cella. Nelle opzioni del programma si può scegliere di modificare il contenuto della cella con un solo clic.</translation>
        </message>
        <message>
            <source>Delete content of current cell and edit the content.</source>
            <translation>Cancella il contenuto della cella corrente e lo modifica.</translation>
        </message>
        <message>
            <source>Delete preceding character.</source>
            <translation>Cancella il carattere precedente.</translation>
        </message>
        <message>
            <source>Delete subsequent characters.</source>
            <translation>Cancella i caratteri successivi.</translation>
        </message>
        <message>
            <source>Copy selected text or cells.</source>
            <translation>Copia il testo o le celle selezionati.</translation>
        </message>
        <message>
            <source>Paste copied text or cells.</source>
            <translation>Incolla il testo o le celle copiati.</translation>
        </message>
        <message>
            <source>Delete content of selection.</source>
            <translation>Cancella il contenuto della selezione.</translation>
        </message>
        <message>
            <source>Delete text from the cursor point to the end of the cell.</source>
            <translation>Cancella il testo dal cursore fino alla fine della cella.</translation>
        </message>
        <message>
            <source>Copy previous cell from same column.</source>
            <translation>Copia la cella precedente della stessa colonna.</translation>
        </message>
        <message>
            <source>Copy previous cell from same column and advance one cell.</source>
            <translation>Copia la cella precedente della stessa colonna e avanza di una cella.</translation>
        </message>
        <message>
            <source>Copy selected rows.</source>
            <translation>Copia le righe selezionate.</translation>
        </message>
        <message>
            <source>Insert copied rows.</source>
            <translation>Inserisce le righe copiate.</translation>
        </message>
        <message>
            <source>Delete selected rows.</source>
            <translation>Elimina le righe selezionate.</translation>
        </message>
        <message>
            <source>Insert rows before position of cursor.</source>
            <translation>Inserisce righe prima della posizione del cursore.</translation>
        </message>
        <message>
            <source>Add one row below position of cursor.</source>
            <translation>Aggiunge una riga sotto la posizione del cursore.</translation>
        </message>
        <message>
            <source>Moving keys</source>
            <translation>Tasti di spostamento</translation>
        </message>
        <message>
            <source>Scroll towards left.</source>
            <translation>Scorre verso sinistra.</translation>
        </message>
        <message>
            <source>Scroll towards right.</source>
            <translation>Scorre verso destra.</translation>
        </message>
        <message>
            <source>Scroll up.</source>
            <translation>Scorre verso l'alto.</translation>
        </message>
        <message>
            <source>Scroll down.</source>
            <translation>Scorre verso il basso.</translation>
        </message>
        <message>
            <source>Scroll up one screen page.</source>
            <translation>Scorre in alto di una pagina dello schermo.</translation>
        </message>
        <message>
            <source>Scroll down one screen page.</source>
            <translation>Scorre in basso di una pagina dello schermo.</translation>
        </message>
        <message>
            <source>Scroll to beginning of row.</source>
            <translation>Va all'inizio della riga.</translation>
        </message>
        <message>
            <source>Scroll to end of row.</source>
            <translation>Va alla fine della riga.</translation>
        </message>
        <message>
            <source>Scroll to top-left angle of table.</source>
            <translation>Va all'angolo in alto a sinistra della tabella.</translation>
        </message>
        <message>
            <source>Scroll to bottom-right angle of table.</source>
            <translation>Va all'angolo in basso a destra della tabella.</translation>
        </message>
        <message>
            <source>Moves towards left to the edge of the current data region.</source>
            <translation>Si sposta a sinistra fino al bordo dell'area di dati corrente.</translation>
        </message>
        <message>
            <source>Moves towards right to the edge of the current data region.</source>
            <translation>Si sposta a destra fino al bordo dell'area di dati corrente.</translation>
        </message>
        <message>
            <source>Moves up to the edge of the current data region.</source>
            <translation>Si sposta in alto fino al bordo dell'area di dati corrente.</translation>
        </message>
        <message>
            <source>Moves down to the edge of the current data region.</source>
            <translation>Si sposta in basso fino al bordo dell'area di dati corrente.</translation>
        </message>
        <message>
            <source>Next view.</source>
            <translation>Vista successiva.</translation>
        </message>
        <message>
            <source>Previous view.</source>
            <translation>Vista precedente.</translation>
        </message>
        <message>
            <source>Next table.</source>
            <translation>Tabella successiva.</translation>
        </message>
        <message>
            <source>Previous table.</source>
            <translation>Tabella precedente.</translation>
        </message>
        <message>
            <source>Next window.</source>
            <translation>Finestra successiva.</translation>
        </message>
        <message>
            <source>Previous window.</source>
            <translation>Finestra precedente.</translation>
        </message>
        <message>
            <source>Scroll to desired row by keying in row number in active window.</source>
            <translation>Va alla riga desiderata della finestra attiva digitandone il numero.</translation>
        </message>
        <message>
            <source>Go to original row.</source>
            <translation>Va alla riga originale.</translation>
        </message>
        <message>
            <source>Selection Keys</source>
            <translation>Tasti di selezione</translation>
        </message>
        <message>
            <source>Select column moving upwards, page by page.</source>
            <translation>Seleziona la colonna verso l'alto, pagina per pagina.</translation>
        </message>
        <message>
            <source>Select column moving downwards, page by page.</source>
            <translation>Seleziona la colonna verso il basso, pagina per pagina.</translation>
        </message>
        <message>
            <source>Select row to left.</source>
            <translation>Seleziona la riga verso sinistra.</translation>
        </message>
        <message>
            <source>Select row to right.</source>
            <translation>Seleziona la riga verso destra.</translation>
        </message>
        <message>
            <source>Select upper column.</source>
            <translation>Seleziona la colonna verso l'alto.</translation>
        </message>
        <message>
            <source>Select lower column.</source>
            <translation>Seleziona la colonna verso il basso.</translation>
        </message>
        <message>
            <source>Select back to start of row.</source>
            <translation>Seleziona fino all'inizio della riga.</translation>
        </message>
        <message>
            <source>Select forward to end of row.</source>
            <translation>Seleziona fino alla fine della riga.</translation>
        </message>
        <message>
            <source>Select back to top of table.</source>
            <translation>Seleziona fino all'inizio della tabella.</translation>
        </message>
        <message>
            <source>Select forward to end of table.</source>
            <translation>Seleziona fino alla fine della tabella.</translation>
        </message>
        <message>
            <source>Select entire table.</source>
            <translation>Seleziona l'intera tabella.</translation>
        </message>
        <message>
            <source>Other Keys</source>
            <translation>Altri tasti</translation>
        </message>
        <message>
            <source>Close active window.</source>
            <translation>Chiude la finestra attiva.</translation>
        </message>
        <message>
            <source>Exit program.</source>
            <translation>Esce dal programma.</translation>
        </message>
        <message>
            <source>New file.</source>
            <translation>Nuovo file.</translation>
        </message>
        <message>
            <source>Save.</source>
            <translation>Salva.</translation>
        </message>
        <message>
            <source>Open.</source>
            <translation>Apri.</translation>
        </message>
        <message>
            <source>Print.</source>
            <translation>Stampa.</translation>
        </message>
        <message>
            <source>Cancel operation.</source>
            <translation>Interrompe l'operazione.</translation>
        </message>
        <message>
            <source>Undo operation.</source>
            <translation>Annulla l'operazione.</translation>
        </message>
        <message>
            <source>Redo operation.</source>
            <translation>Ripete l'operazione.</translation>
        </message>
        <message>
            <source>Find.</source>
            <translation>Cerca.</translation>
        </message>
        <message>
            <source>Find next.</source>
            <translation>Cerca successivo.</translation>
        </message>
        <message>
            <source>Bold text.</source>
            <translation>Testo in grassetto.</translation>
        </message>
        <message>
            <source>Italic text.</source>
            <translation>Testo in corsivo.</translation>
        </message>
        <message>
            <source>View help.</source>
            <translation>Mostra la guida.</translation>
        </message>
        <message>
            <source>Press the fn key as well as the corresponding function key (e.g. Fn+F6).</source>
            <translation>Premere il tasto Fn insieme al tasto funzione corrispondente (p. es. Fn+F6).</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>not assigned</source>
            <translation>non assegnato</translation>
        </message>
        <message>
            <source>Short-cut Keys</source>
            <translation>Scorciatoie da tastiera</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>Clic sinistro</translation>
        </message>
        <message>
            <source>Full stop/Period</source>
            <translation>Punto</translation>
        </message>
        <message>
            <source>Double click</source>
            <translation>Doppio clic</translation>
        </message>
        <message>
            <source>Multimedia keyboard</source>
            <translation>Tastiera multimediale</translation>
        </message>
        <message>
            <source>Is performed by</source>
            <translation>Si esegue con</translation>
        </message>
        <message>
            <source>Funtion key (eg. F6)</source>
            <translation>Tasto funzione (p. es. F6)</translation>
        </message>
    </context>
    <context>
        <name>IFilter</name>
        <message>
            <source>Import rows</source>
            <translation>Importa righe</translation>
        </message>
        <message>
            <source>Import accounts</source>
            <translation>Importa conti</translation>
        </message>
        <message>
            <source>Import categories</source>
            <translation>Importa categorie</translation>
        </message>
        <message>
            <source>Import transactions</source>
            <translation>Importa registrazioni</translation>
        </message>
        <message>
            <source>Import exchange rates</source>
            <translation>Importa cambi</translation>
        </message>
        <message>
            <source>Import VAT Codes</source>
            <translation>Importa codici IVA</translation>
        </message>
        <message>
            <source>Export file</source>
            <translation>Esporta file</translation>
        </message>
        <message>
            <source>Export rows</source>
            <translation>Esporta righe</translation>
        </message>
        <message>
            <source>Export transactions</source>
            <translation>Esporta registrazioni</translation>
        </message>
        <message>
            <source>Application command</source>
            <translation>Comando applicazione</translation>
        </message>
    </context>
    <context>
        <name>ImportaMov</name>
        <message>
            <source>not a regular file (a device, a pipe or a folder)</source>
            <translation>non è un file normale (un dispositivo, una pipe o una cartella)</translation>
        </message>
        <message>
            <source>larger than %1 MB, more than any bank statement</source>
            <translation>più grande di %1 MB, più di qualsiasi estratto bancario</translation>
        </message>
        <message>
            <source>the file cannot be read</source>
            <translation>il file non può essere letto</translation>
        </message>
        <message>
            <source>, line %1</source>
            <translation>, riga %1</translation>
        </message>
        <message>
            <source>, statement %1</source>
            <translation>, estratto %1</translation>
        </message>
        <message>
            <source>, entry %1</source>
            <translation>, movimento %1</translation>
        </message>
        <message>
            <source>the entry line is incomplete or its amount is not an amount: &quot;%1&quot;</source>
            <translation>la riga del movimento è incompleta o il suo importo non è un importo: &quot;%1&quot;</translation>
        </message>
        <message>
            <source>the entry's date does not exist: &quot;%1&quot;</source>
            <translation>la data del movimento non esiste: &quot;%1&quot;</translation>
        </message>
        <message>
            <source>the statement that starts at line %1 does not end before the next one (no closing balance)</source>
            <translation>l'estratto che inizia alla riga %1 non termina prima del successivo (nessun saldo finale)</translation>
        </message>
        <message>
            <source>&quot;%1&quot; stands outside a statement (no &quot;:20:&quot; before it)</source>
            <translation>&quot;%1&quot; si trova fuori da un estratto (nessun &quot;:20:&quot; prima)</translation>
        </message>
        <message>
            <source>the statement has no opening balance</source>
            <translation>l'estratto non ha un saldo iniziale</translation>
        </message>
        <message>
            <source>the statement ends without its closing balance</source>
            <translation>l'estratto termina senza il suo saldo finale</translation>
        </message>
        <message>
            <source>a second opening balance, or one after the entries</source>
            <translation>un secondo saldo iniziale, o uno dopo i movimenti</translation>
        </message>
        <message>
            <source>the opening balance is incomplete or not a balance: &quot;%1&quot;</source>
            <translation>il saldo iniziale è incompleto o non è un saldo: &quot;%1&quot;</translation>
        </message>
        <message>
            <source>an entry before the opening balance</source>
            <translation>un movimento prima del saldo iniziale</translation>
        </message>
        <message>
            <source>an entry after the closing balance</source>
            <translation>un movimento dopo il saldo finale</translation>
        </message>
        <message>
            <source>a closing balance without an opening balance</source>
            <translation>un saldo finale senza saldo iniziale</translation>
        </message>
        <message>
            <source>a second closing balance</source>
            <translation>un secondo saldo finale</translation>
        </message>
        <message>
            <source>the closing balance is incomplete or not a balance: &quot;%1&quot;</source>
            <translation>il saldo finale è incompleto o non è un saldo: &quot;%1&quot;</translation>
        </message>
        <message>
            <source>the closing balance is in %1, the opening balance in %2</source>
            <translation>il saldo finale è in %1, il saldo iniziale in %2</translation>
        </message>
        <message>
            <source>the statement that starts at line %1 breaks off: no closing balance</source>
            <translation>l'estratto che inizia alla riga %1 si interrompe: nessun saldo finale</translation>
        </message>
        <message>
            <source>the file holds statements in %1 and in %2</source>
            <translation>il file contiene estratti in %1 e in %2</translation>
        </message>
        <message>
            <source>opening balance %1 + entries %2 = %3, closing balance %4</source>
            <translation>saldo iniziale %1 + movimenti %2 = %3, saldo finale %4</translation>
        </message>
        <message>
            <source>the message &quot;%1&quot; is no version of camt.052, camt.053 or camt.054 this program reads (02 to 10)</source>
            <translation>il messaggio &quot;%1&quot; non è una versione di camt.052, camt.053 o camt.054 letta da questo programma (da 02 a 10)</translation>
        </message>
        <message>
            <source>the entry has no amount</source>
            <translation>il movimento non ha un importo</translation>
        </message>
        <message>
            <source>the amount &quot;%1&quot; is not an amount</source>
            <translation>l'importo &quot;%1&quot; non è un importo</translation>
        </message>
        <message>
            <source>the amount has no currency</source>
            <translation>l'importo non ha una moneta</translation>
        </message>
        <message>
            <source>the entry is neither a credit nor a debit (CdtDbtInd &quot;%1&quot;)</source>
            <translation>il movimento non è né un accredito né un addebito (CdtDbtInd &quot;%1&quot;)</translation>
        </message>
        <message>
            <source>the entry has no date</source>
            <translation>il movimento non ha una data</translation>
        </message>
        <message>
            <source>the booking date &quot;%1&quot; is no date</source>
            <translation>la data di registrazione &quot;%1&quot; non è una data</translation>
        </message>
        <message>
            <source>the value date &quot;%1&quot; is no date</source>
            <translation>la data valuta &quot;%1&quot; non è una data</translation>
        </message>
        <message>
            <source>the entry is in %1 and the file gives no amount in the statement's currency %2</source>
            <translation>il movimento è in %1 e il file non indica un importo nella moneta dell'estratto %2</translation>
        </message>
        <message>
            <source>column %1: the XML breaks off or is damaged (%2)</source>
            <translation>colonna %1: l'XML si interrompe o è danneggiato (%2)</translation>
        </message>
        <message>
            <source>the full text is in the notes</source>
            <translation>il testo completo è nelle note</translation>
        </message>
        <message>
            <source>the rest is in the notes</source>
            <translation>il resto è nelle note</translation>
        </message>
        <message>
            <source>the rest is in the notes but for its last %1 characters</source>
            <translation>il resto è nelle note tranne gli ultimi %1 caratteri</translation>
        </message>
        <message>
            <source>the last %1 characters are not kept</source>
            <translation>gli ultimi %1 caratteri non vengono conservati</translation>
        </message>
        <message>
            <source>, entry %1 (%2 %3)</source>
            <translation>, movimento %1 (%2 %3)</translation>
        </message>
        <message>
            <source>%1 characters, the description holds %2, %3</source>
            <translation>%1 caratteri, la descrizione ne contiene %2, %3</translation>
        </message>
        <message>
            <source>statement in %1, account %2 in %3</source>
            <translation>estratto in %1, conto %2 in %3</translation>
        </message>
        <message>
            <source>statement in %1, accounting in %2</source>
            <translation>estratto in %1, contabilità in %2</translation>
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
            <translation>Inserire la password</translation>
        </message>
    </context>
    <context>
        <name>KivDataWindow</name>
        <message>
            <source>Export f&amp;ile</source>
            <translation>Esporta f&amp;ile</translation>
        </message>
        <message>
            <source>This function is not yet implemented</source>
            <translation>Questa funzione non è ancora disponibile</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Informazione</translation>
        </message>
        <message>
            <source>The installed mail program is incompatible with this program.</source>
            <translation>Il programma di posta installato non è compatibile con questo programma.</translation>
        </message>
        <message>
            <source>To send the file via mail, attach the file '%1' to the mail.</source>
            <translation>Per inviare il file per e-mail, allegare il file '%1' al messaggio.</translation>
        </message>
    </context>
    <context>
        <name>KivInputDateDlg</name>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
    </context>
    <context>
        <name>KivInputFileDlg</name>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>&amp;Sfoglia</translation>
        </message>
    </context>
    <context>
        <name>KivLineEdit</name>
        <message>
            <source>Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Incolla</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Seleziona tutto</translation>
        </message>
    </context>
    <context>
        <name>KivMessageBox</name>
        <message>
            <source>Don't Save</source>
            <translation>Non salvare</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
    </context>
    <context>
        <name>KivRubrica</name>
        <message>
            <source>Insert table name</source>
            <translation>Inserire il nome della tabella</translation>
        </message>
        <message>
            <source>Labels %1x%2</source>
            <translation>Etichette %1x%2</translation>
        </message>
        <message>
            <source>Envelope C5</source>
            <translation>Busta C5</translation>
        </message>
        <message>
            <source>Envelope C6</source>
            <translation>Busta C6</translation>
        </message>
        <message>
            <source>Address on A4</source>
            <translation>Indirizzo su A4</translation>
        </message>
    </context>
    <context>
        <name>KivTableModel</name>
        <message>
            <source>Edit is not allowed</source>
            <translation>Modifica non consentita</translation>
        </message>
        <message>
            <source>The row is protected</source>
            <translation>La riga è protetta</translation>
        </message>
        <message>
            <source>The column is protected</source>
            <translation>La colonna è protetta</translation>
        </message>
    </context>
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
        <name>LocalFileOpener</name>
        <message>
            <source>No program to open it was found.</source>
            <translation>Non è stato trovato alcun programma per aprirlo.</translation>
        </message>
        <message>
            <source>The file is written, but no program to show it was found. Open it from its folder.</source>
            <translation>Il file è stato scritto, ma non è stato trovato alcun programma per visualizzarlo. Aprirlo dalla sua cartella.</translation>
        </message>
    </context>
    <context>
        <name>MenuFiltriCartella</name>
        <message>
            <source>JavaScripts</source>
            <translation>JavaScript</translation>
        </message>
        <message>
            <source>Execute JavaScript...</source>
            <translation>Esegui JavaScript...</translation>
        </message>
        <message>
            <source>Manage JavaScripts...</source>
            <translation>Gestisci JavaScript...</translation>
        </message>
        <message>
            <source>Select script</source>
            <translation>Seleziona script</translation>
        </message>
    </context>
    <context>
        <name>PreferitiNameValidator</name>
        <message>
            <source>Name can't be empty.</source>
            <translation>Il nome non può essere vuoto.</translation>
        </message>
        <message>
            <source>Name is already used.</source>
            <translation>Il nome è già usato.</translation>
        </message>
        <message>
            <source>Name can't be a reserved name.</source>
            <translation>Il nome non può essere un nome riservato.</translation>
        </message>
    </context>
    <context>
        <name>QFileListModel</name>
        <message>
            <source>File &quot;%1&quot; doesn't exist</source>
            <translation>Il file &quot;%1&quot; non esiste</translation>
        </message>
    </context>
    <context>
        <name>Report::ReportPdfOut</name>
        <message>
            <source>Some characters are not in any installed font and print as &quot;�&quot;: %1</source>
            <translation>Alcuni caratteri non sono in nessun tipo di carattere installato e vengono stampati come &quot;�&quot;: %1</translation>
        </message>
    </context>
    <context>
        <name>ReportBilancioText</name>
        <message>
            <source>Enhanced balance sheet</source>
            <translation>Bilancio avanzato</translation>
        </message>
        <message>
            <source>Enhanced balance sheet per groups</source>
            <translation>Bilancio avanzato per gruppi</translation>
        </message>
        <message>
            <source>ASSETS</source>
            <translation>ATTIVI</translation>
        </message>
        <message>
            <source>TOTAL ASSETS</source>
            <translation>TOTALE ATTIVI</translation>
        </message>
        <message>
            <source>LIABILITIES</source>
            <translation>PASSIVI</translation>
        </message>
        <message>
            <source>TOTAL LIABILITIES</source>
            <translation>TOTALE PASSIVI</translation>
        </message>
        <message>
            <source>EXPENSES</source>
            <translation>COSTI</translation>
        </message>
        <message>
            <source>TOTAL EXPENSES</source>
            <translation>TOTALE COSTI</translation>
        </message>
        <message>
            <source>REVENUES</source>
            <translation>RICAVI</translation>
        </message>
        <message>
            <source>TOTAL REVENUE</source>
            <translation>TOTALE RICAVI</translation>
        </message>
        <message>
            <source>Profit</source>
            <translation>Utile</translation>
        </message>
        <message>
            <source>Loss</source>
            <translation>Perdita</translation>
        </message>
        <message>
            <source>Profit and Loss</source>
            <translation>Utile e perdita</translation>
        </message>
        <message>
            <source>-.-</source>
            <translation>-.-</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Preventivo</translation>
        </message>
        <message>
            <source>Balance Sheet</source>
            <translation>Bilancio</translation>
        </message>
        <message>
            <source>Profit &amp; Loss Statement</source>
            <translation>Conto economico</translation>
        </message>
        <message>
            <source>Attachements</source>
            <translation>Allegati</translation>
        </message>
        <message>
            <source>Clients</source>
            <translation>Clienti</translation>
        </message>
        <message>
            <source>Suppliers</source>
            <translation>Fornitori</translation>
        </message>
        <message>
            <source>Classes off balance sheet</source>
            <translation>Classi fuori bilancio</translation>
        </message>
        <message>
            <source>Off balance sheet assets</source>
            <translation>Attivi fuori bilancio</translation>
        </message>
        <message>
            <source>Total off balance sheet assets</source>
            <translation>Totale attivi fuori bilancio</translation>
        </message>
        <message>
            <source>Off balance sheet liabilities</source>
            <translation>Passivi fuori bilancio</translation>
        </message>
        <message>
            <source>Total off balance sheet liabilities</source>
            <translation>Totale passivi fuori bilancio</translation>
        </message>
    </context>
    <context>
        <name>ReportSempliceText</name>
        <message>
            <source>Operating result</source>
            <translation>Risultato d'esercizio</translation>
        </message>
        <message>
            <source>Income</source>
            <translation>Entrate</translation>
        </message>
        <message>
            <source>Expenses</source>
            <translation>Uscite</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>Categories Total</comment>
            <translation>Totale</translation>
        </message>
        <message>
            <source>Profit</source>
            <translation>Utile</translation>
        </message>
        <message>
            <source>Loss</source>
            <translation>Perdita</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>Estate</source>
            <translation>Patrimonio</translation>
        </message>
        <message>
            <source>Total</source>
            <comment>Accounts Total</comment>
            <translation>Totale</translation>
        </message>
        <message>
            <source>Estate increase</source>
            <translation>Aumento del patrimonio</translation>
        </message>
        <message>
            <source>Estate decrease</source>
            <translation>Diminuzione del patrimonio</translation>
        </message>
        <message>
            <source>Difference (Error)</source>
            <translation>Differenza (errore)</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Preventivo</translation>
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
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>[exclude childs]</source>
            <translation>[escludi figli]</translation>
        </message>
        <message>
            <source>[exclude row]</source>
            <translation>[escludi riga]</translation>
        </message>
        <message>
            <source>[new page]</source>
            <translation>[nuova pagina]</translation>
        </message>
    </context>
    <context>
        <name>ResocontoIvaCh2011</name>
        <message>
            <source>Swiss VAT report - effective method</source>
            <translation>Rendiconto IVA svizzero - metodo effettivo</translation>
        </message>
    </context>
    <context>
        <name>ResocontoIvaChASaldo2011</name>
        <message>
            <source>Swiss VAT report - flat rate method</source>
            <translation>Rendiconto IVA svizzero - metodo delle aliquote saldo</translation>
        </message>
    </context>
    <context>
        <name>RubrBaseWindow</name>
        <message>
            <source>Label&amp;1</source>
            <translation>Etichetta&amp;1</translation>
        </message>
        <message>
            <source>Print Label</source>
            <translation>Stampa etichetta</translation>
        </message>
        <message>
            <source>Cop&amp;y email list...</source>
            <translation>Cop&amp;ia elenco e-mail...</translation>
        </message>
    </context>
    <context>
        <name>RubrMsg</name>
        <message>
            <source>Number of horizontal or vertical labels incorrectly inserted</source>
            <translation>Numero di etichette orizzontali o verticali inserito in modo errato</translation>
        </message>
        <message>
            <source>Value exceeding the number of existing labels</source>
            <translation>Valore superiore al numero di etichette esistenti</translation>
        </message>
        <message>
            <source>Some texts length exceeds label size. Continue anyway?</source>
            <translation>La lunghezza di alcuni testi supera le dimensioni dell'etichetta. Continuare comunque?</translation>
        </message>
        <message>
            <source>Label size incorrect: check margins and borders.</source>
            <translation>Dimensioni dell'etichetta errate: verificare margini e bordi.</translation>
        </message>
        <message>
            <source>Selection fields area for printing labels is blank</source>
            <translation>L'area dei campi di selezione per la stampa delle etichette è vuota</translation>
        </message>
        <message>
            <source>Too wide</source>
            <translation>Troppo largo</translation>
        </message>
        <message>
            <source>Text length exceeds label size</source>
            <translation>La lunghezza del testo supera le dimensioni dell'etichetta</translation>
        </message>
        <message>
            <source>Wait: Printing rectangle....</source>
            <translation>Attendere: stampa del rettangolo....</translation>
        </message>
        <message>
            <source>Field not found: %1</source>
            <translation>Campo non trovato: %1</translation>
        </message>
    </context>
    <context>
        <name>RubrText</name>
        <message>
            <source>Labels</source>
            <translation>Etichette</translation>
        </message>
        <message>
            <source>Data;Data</source>
            <translation>Data;Dati</translation>
        </message>
        <message>
            <source>Labels;Labels</source>
            <translation>Labels;Etichette</translation>
        </message>
        <message>
            <source>Select;Select</source>
            <translation>Select;Selezione</translation>
        </message>
        <message>
            <source>Code1;Code 1</source>
            <translation>Code1;Codice 1</translation>
        </message>
        <message>
            <source>Code2;Code 2</source>
            <translation>Code2;Codice 2</translation>
        </message>
        <message>
            <source>Code3;Code 3</source>
            <translation>Code3;Codice 3</translation>
        </message>
        <message>
            <source>Errors;Errors;Printing Errors</source>
            <translation>Errors;Errori;Errori di stampa</translation>
        </message>
        <message>
            <source>Field1;Field 1</source>
            <translation>Field1;Campo 1</translation>
        </message>
        <message>
            <source>Field2;Field 2</source>
            <translation>Field2;Campo 2</translation>
        </message>
        <message>
            <source>Field3;Field 3</source>
            <translation>Field3;Campo 3</translation>
        </message>
        <message>
            <source>Field4;Field 4</source>
            <translation>Field4;Campo 4</translation>
        </message>
        <message>
            <source>Field5;Field 5</source>
            <translation>Field5;Campo 5</translation>
        </message>
        <message>
            <source>Field6;Field 6</source>
            <translation>Field6;Campo 6</translation>
        </message>
        <message>
            <source>Field7;Field 7</source>
            <translation>Field7;Campo 7</translation>
        </message>
        <message>
            <source>Field8;Field 8</source>
            <translation>Field8;Campo 8</translation>
        </message>
        <message>
            <source>Field9;Field 9</source>
            <translation>Field9;Campo 9</translation>
        </message>
        <message>
            <source>Addresses;Addresses</source>
            <translation>Addresses;Indirizzi</translation>
        </message>
        <message>
            <source>Acronym;Acronym</source>
            <translation>Acronym;Sigla</translation>
        </message>
        <message>
            <source>Salutation;Salutation</source>
            <translation>Salutation;Titolo</translation>
        </message>
        <message>
            <source>FirstName;First name</source>
            <translation>FirstName;Nome</translation>
        </message>
        <message>
            <source>LastName;Last name</source>
            <translation>LastName;Cognome</translation>
        </message>
        <message>
            <source>Company;Company</source>
            <translation>Company;Ditta</translation>
        </message>
        <message>
            <source>Address1;Address1</source>
            <translation>Address1;Indirizzo1</translation>
        </message>
        <message>
            <source>Address2;Address2</source>
            <translation>Address2;Indirizzo2</translation>
        </message>
        <message>
            <source>Address3;Address3</source>
            <translation>Address3;Indirizzo3</translation>
        </message>
        <message>
            <source>Zip;Zip;Postal Code</source>
            <translation>Zip;NAP;Numero postale</translation>
        </message>
        <message>
            <source>Town;Town</source>
            <translation>Town;Località</translation>
        </message>
        <message>
            <source>Province;State/Province</source>
            <translation>Province;Cantone/Provincia</translation>
        </message>
        <message>
            <source>Country;Country</source>
            <translation>Country;Paese</translation>
        </message>
        <message>
            <source>Phone;Phone</source>
            <translation>Phone;Telefono</translation>
        </message>
        <message>
            <source>MobilePhone;Mobile;Mobile phone</source>
            <translation>MobilePhone;Cellulare;Telefono cellulare</translation>
        </message>
        <message>
            <source>Fax;Fax.</source>
            <translation>Fax;Fax.</translation>
        </message>
        <message>
            <source>Code;Code</source>
            <translation>Code;Codice</translation>
        </message>
        <message>
            <source>Notes;Notes;Annotations</source>
            <translation>Notes;Note;Annotazioni</translation>
        </message>
        <message>
            <source>FiscalNumber;Fiscal number</source>
            <translation>FiscalNumber;Codice fiscale</translation>
        </message>
        <message>
            <source>VatNumber;VAT Number;VAT/Sales tax number</source>
            <translation>VatNumber;Numero IVA;Numero IVA</translation>
        </message>
        <message>
            <source>CountryCode;Country Code</source>
            <translation>CountryCode;Codice paese</translation>
        </message>
        <message>
            <source>Language;Language</source>
            <translation>Language;Lingua</translation>
        </message>
        <message>
            <source>Email;Email;Email</source>
            <translation>Email;E-mail;E-mail</translation>
        </message>
        <message>
            <source>Www;WWW;Web site</source>
            <translation>Www;WWW;Sito web</translation>
        </message>
        <message>
            <source>DateOfBirth;Birth;Date of birth</source>
            <translation>DateOfBirth;Nascita;Data di nascita</translation>
        </message>
        <message>
            <source>DateNotify;Notify;Notify date</source>
            <translation>DateNotify;Promemoria;Data promemoria</translation>
        </message>
        <message>
            <source>CreditLimit;Limit;Credit limit</source>
            <translation>CreditLimit;Limite;Limite di credito</translation>
        </message>
        <message>
            <source>RecurringAmount;Recurring;RecurringAmount</source>
            <translation>RecurringAmount;Ricorrente;Importo ricorrente</translation>
        </message>
        <message>
            <source>BankName;Bank name;Bank name</source>
            <translation>BankName;Nome banca;Nome banca</translation>
        </message>
        <message>
            <source>BankAccount;Bank account;Bank account</source>
            <translation>BankAccount;Conto bancario;Conto bancario</translation>
        </message>
        <message>
            <source>BankClearing;Bank clearing;Bank clearing</source>
            <translation>BankClearing;Clearing bancario;Clearing bancario</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>Etichetta</translation>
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
            <translation>Script interrotto dall'utente</translation>
        </message>
        <message>
            <source>Script aborted by timeout</source>
            <translation>Script interrotto per timeout</translation>
        </message>
        <message>
            <source>Function 'exec(string)' not found</source>
            <translation>Funzione 'exec(string)' non trovata</translation>
        </message>
        <message>
            <source>File not found: %1</source>
            <translation>File non trovato: %1</translation>
        </message>
        <message>
            <source>Ui file not valid: %1</source>
            <translation>File ui non valido: %1</translation>
        </message>
        <message>
            <source>Security error: path contains '..'</source>
            <translation>Errore di sicurezza: il percorso contiene '..'</translation>
        </message>
        <message>
            <source>Security error: qml outside a .rcc resource file</source>
            <translation>Errore di sicurezza: qml al di fuori di un file di risorse .rcc</translation>
        </message>
    </context>
    <context>
        <name>ScriptText</name>
        <message>
            <source>Line: %1</source>
            <translation>Riga: %1</translation>
        </message>
    </context>
    <context>
        <name>StileRiga</name>
        <message>
            <source>8 points</source>
            <translation>8 punti</translation>
        </message>
        <message>
            <source>10 points</source>
            <translation>10 punti</translation>
        </message>
        <message>
            <source>12 points</source>
            <translation>12 punti</translation>
        </message>
        <message>
            <source>14 points</source>
            <translation>14 punti</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>Stile predefinito</translation>
        </message>
        <message>
            <source>bold</source>
            <translation>grassetto</translation>
        </message>
        <message>
            <source>italic</source>
            <translation>corsivo</translation>
        </message>
    </context>
    <context>
        <name>StruRigheEstrai</name>
        <message>
            <source>= Equal</source>
            <translation>= Uguale</translation>
        </message>
        <message>
            <source>&lt;&gt; Different</source>
            <translation>&lt;&gt; Diverso</translation>
        </message>
        <message>
            <source>&gt; Greater</source>
            <translation>&gt; Maggiore</translation>
        </message>
        <message>
            <source>&lt; Less</source>
            <translation>&lt; Minore</translation>
        </message>
        <message>
            <source>&gt;= Greater or equal</source>
            <translation>&gt;= Maggiore o uguale</translation>
        </message>
        <message>
            <source>&lt;= Less or equal</source>
            <translation>&lt;= Minore o uguale</translation>
        </message>
        <message>
            <source>Contains text</source>
            <translation>Contiene il testo</translation>
        </message>
        <message>
            <source>Does not contain the text</source>
            <translation>Non contiene il testo</translation>
        </message>
        <message>
            <source>Blank</source>
            <translation>Vuoto</translation>
        </message>
        <message>
            <source>Not blank</source>
            <translation>Non vuoto</translation>
        </message>
    </context>
    <context>
        <name>StyleBuilder</name>
        <message>
            <source>No style</source>
            <translation>Nessuno stile</translation>
        </message>
    </context>
    <context>
        <name>StyleClassic1</name>
        <message>
            <source>London (Double underlined totals)</source>
            <translation>Londra (totali sottolineati due volte)</translation>
        </message>
    </context>
    <context>
        <name>StyleColor1</name>
        <message>
            <source>New York (Highlighted headers)</source>
            <translation>New York (intestazioni evidenziate)</translation>
        </message>
    </context>
    <context>
        <name>StyleColor2</name>
        <message>
            <source>Corvessa (Highlighted groups)</source>
            <translation>Corvessa (gruppi evidenziati)</translation>
        </message>
    </context>
    <context>
        <name>StyleColor3</name>
        <message>
            <source>Paris (Box &amp; Grid)</source>
            <translation>Parigi (riquadro e griglia)</translation>
        </message>
    </context>
    <context>
        <name>StyleColor4</name>
        <message>
            <source>Berlin (Coloured columns)</source>
            <translation>Berlino (colonne colorate)</translation>
        </message>
    </context>
    <context>
        <name>StyleDefault</name>
        <message>
            <source>Shangai (Black &amp; White)</source>
            <translation>Shanghai (bianco e nero)</translation>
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
            <translation>Orizzontale</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Verticale</translation>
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
            <translation>Sinistra</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Destra</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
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
            <translation>Conti: bordo inferiore: colore</translation>
        </message>
        <message>
            <source>Accounts: Bottom border: Style</source>
            <translation>Conti: bordo inferiore: stile</translation>
        </message>
        <message>
            <source>Accounts and groups: Bottom border: Style</source>
            <translation>Conti e gruppi: bordo inferiore: stile</translation>
        </message>
        <message>
            <source>Amount Columns: Background: Color</source>
            <translation>Colonne importi: sfondo: colore</translation>
        </message>
        <message>
            <source>Balance column: Background: Color</source>
            <translation>Colonna saldo: sfondo: colore</translation>
        </message>
        <message>
            <source>Groups: Top border: Style</source>
            <translation>Gruppi: bordo superiore: stile</translation>
        </message>
        <message>
            <source>Groups: Bottom border: Style</source>
            <translation>Gruppi: bordo inferiore: stile</translation>
        </message>
        <message>
            <source>Groups and totals: Text and border: Color</source>
            <translation>Gruppi e totali: testo e bordo: colore</translation>
        </message>
        <message>
            <source>Groups and totals: Background: Color</source>
            <translation>Gruppi e totali: sfondo: colore</translation>
        </message>
        <message>
            <source>Groups: Background: Color</source>
            <translation>Gruppi: sfondo: colore</translation>
        </message>
        <message>
            <source>Table: Header: Background: Color</source>
            <translation>Tabella: intestazione: sfondo: colore</translation>
        </message>
        <message>
            <source>Report: Bottom border: Color</source>
            <translation>Rendiconto: bordo inferiore: colore</translation>
        </message>
        <message>
            <source>Report: Font name</source>
            <translation>Rendiconto: nome del carattere</translation>
        </message>
        <message>
            <source>Report: Text and border: Color</source>
            <translation>Rendiconto: testo e bordo: colore</translation>
        </message>
        <message>
            <source>Report: Header: Alignment</source>
            <translation>Rendiconto: intestazione: allineamento</translation>
        </message>
        <message>
            <source>Final totals: Top border: Style</source>
            <translation>Totali finali: bordo superiore: stile</translation>
        </message>
        <message>
            <source>Final totals: Bottom border: Style</source>
            <translation>Totali finali: bordo inferiore: stile</translation>
        </message>
        <message>
            <source>Final totals: Background: Color</source>
            <translation>Totali finali: sfondo: colore</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>Inline style</source>
            <translation>Stile in linea</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Codice</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>Alternate Text</source>
            <translation>Testo alternativo</translation>
        </message>
    </context>
    <context>
        <name>SystemMsg</name>
        <message>
            <source>File not found</source>
            <translation>File non trovato</translation>
        </message>
        <message>
            <source>Deleting not permitted</source>
            <translation>Eliminazione non consentita</translation>
        </message>
        <message>
            <source>Deleting error</source>
            <translation>Errore di eliminazione</translation>
        </message>
        <message>
            <source>Not a regular file</source>
            <translation>Non è un file normale</translation>
        </message>
        <message>
            <source>Larger than %1 bytes</source>
            <translation>Più grande di %1 byte</translation>
        </message>
        <message>
            <source>Longer than %1 characters</source>
            <translation>Più lungo di %1 caratteri</translation>
        </message>
        <message>
            <source>Elements nested deeper than %1 levels (line %2, column %3)</source>
            <translation>Elementi annidati oltre %1 livelli (riga %2, colonna %3)</translation>
        </message>
        <message>
            <source>Not well-formed XML (line %1, column %2)</source>
            <translation>XML non ben formato (riga %1, colonna %2)</translation>
        </message>
        <message>
            <source>Reading error</source>
            <translation>Errore di lettura</translation>
        </message>
        <message>
            <source>Not read: %1</source>
            <translation>Non letto: %1</translation>
        </message>
        <message>
            <source>Stored copy removed, it could not be read: %1</source>
            <translation>Copia salvata rimossa, non è stato possibile leggerla: %1</translation>
        </message>
        <message>
            <source>This is a folder, not a file</source>
            <translation>Questa è una cartella, non un file</translation>
        </message>
        <message>
            <source>File too large: %1 MB, the limit is %2 MB</source>
            <translation>File troppo grande: %1 MB, il limite è %2 MB</translation>
        </message>
    </context>
    <context>
        <name>SystemText</name>
        <message>
            <source>Kivano Accounting</source>
            <comment>Localised application name</comment>
            <translation>Kivano Contabilità</translation>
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
            <translation>Colori</translation>
        </message>
        <message>
            <source>Text color:</source>
            <translation>Colore del testo:</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>&amp;Cambia...</translation>
        </message>
        <message>
            <source>Default Color</source>
            <translation>Colore predefinito</translation>
        </message>
        <message>
            <source>Background color:</source>
            <translation>Colore di sfondo:</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseArchiviaInclude2</name>
        <message>
            <source>Include</source>
            <translation>Includi</translation>
        </message>
        <message>
            <source>Rechec&amp;k accounting</source>
            <translation>Ricontrolla la &amp;contabilità</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Vista</translation>
        </message>
        <message>
            <source>Periods</source>
            <translation>Periodi</translation>
        </message>
        <message>
            <source>Acc&amp;ounts/Categories by period</source>
            <translation>C&amp;onti/categorie per periodo</translation>
        </message>
        <message>
            <source>VAT/&amp;Sales tax report</source>
            <translation>Rendiconto &amp;IVA</translation>
        </message>
        <message>
            <source>Create periods for the whole &amp;year</source>
            <translation>Crea i periodi per tutto l'&amp;anno</translation>
        </message>
        <message>
            <source>&amp;Max number of periods</source>
            <translation>Numero &amp;massimo di periodi</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseBase</name>
        <message>
            <source>Accounting</source>
            <translation>Contabilità</translation>
        </message>
        <message>
            <source>Header &amp;left</source>
            <translation>Intestazione a &amp;sinistra</translation>
        </message>
        <message>
            <source>Header &amp;right</source>
            <translation>Intestazione a &amp;destra</translation>
        </message>
        <message>
            <source>O&amp;pening date</source>
            <translation>Data di a&amp;pertura</translation>
        </message>
        <message>
            <source>&amp;Closing date</source>
            <translation>Data di &amp;chiusura</translation>
        </message>
        <message>
            <source>Basic c&amp;urrency</source>
            <translation>Moneta &amp;base</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseIndirizzi</name>
        <message>
            <source>Address</source>
            <translation>Indirizzo</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Ditta</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Address 1</source>
            <translation>Indirizzo 1</translation>
        </message>
        <message>
            <source>Address 2</source>
            <translation>Indirizzo 2</translation>
        </message>
        <message>
            <source>Zip / City</source>
            <translation>NAP / Località</translation>
        </message>
        <message>
            <source>State / Country</source>
            <translation>Cantone / Paese</translation>
        </message>
        <message>
            <source>Web / Email</source>
            <translation>Web / E-mail</translation>
        </message>
        <message>
            <source>Phone / Fax</source>
            <translation>Telefono / Fax</translation>
        </message>
        <message>
            <source>Fiscal number</source>
            <translation>Codice fiscale</translation>
        </message>
        <message>
            <source>VAT/Sales tax number</source>
            <translation>Numero IVA</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseIva</name>
        <message>
            <source>VAT/Sales tax</source>
            <translation>IVA</translation>
        </message>
        <message>
            <source>VAT Account</source>
            <translation>Conto IVA</translation>
        </message>
        <message>
            <source>VAT/Sales tax rounding</source>
            <translation>Arrotondamento IVA</translation>
        </message>
        <message>
            <source>Cost center 1 (CC1)</source>
            <translation>Centro di costo 1 (CC1)</translation>
        </message>
        <message>
            <source>Cost center 2 (CC2)</source>
            <translation>Centro di costo 2 (CC2)</translation>
        </message>
        <message>
            <source>Cost center 3 (CC3)</source>
            <translation>Centro di costo 3 (CC3)</translation>
        </message>
        <message>
            <source>Use transaction amount</source>
            <translation>Usa l'importo della registrazione</translation>
        </message>
        <message>
            <source>Use amount inclusive VAT/Sales tax</source>
            <translation>Usa l'importo IVA inclusa</translation>
        </message>
        <message>
            <source>Use amount without VAT/Sales tax</source>
            <translation>Usa l'importo IVA esclusa</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseMulti</name>
        <message>
            <source>Currency 2</source>
            <translation>Moneta 2</translation>
        </message>
        <message>
            <source>Symbol</source>
            <translation>Simbolo</translation>
        </message>
        <message>
            <source>Decimal points</source>
            <translation>Decimali</translation>
        </message>
        <message>
            <source>Multiplier</source>
            <translation>Moltiplicatore</translation>
        </message>
        <message>
            <source>Exchange rate</source>
            <translation>Cambio</translation>
        </message>
    </context>
    <context>
        <name>TabContBaseOpzioni</name>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>&amp;Transaction date required</source>
            <translation>Data di registrazione &amp;obbligatoria</translation>
        </message>
        <message>
            <source>R&amp;ecalculate totals manually (F9)</source>
            <translation>Ricalcola i totali &amp;manualmente (F9)</translation>
        </message>
        <message>
            <source>File from previous year</source>
            <translation>File dell'anno precedente</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Sfo&amp;glia...</translation>
        </message>
        <message>
            <source>&amp;Smart fill with transactions from previous year</source>
            <translation>Smart &amp;Fill con le registrazioni dell'anno precedente</translation>
        </message>
        <message>
            <source>&amp;Use the minus sign (-) as segments separator</source>
            <translation>&amp;Usa il segno meno (-) come separatore di segmenti</translation>
        </message>
        <message>
            <source>&amp;Records (+/-) cost centers according to the category</source>
            <translation>&amp;Registra i centri di costo (+/-) secondo la categoria</translation>
        </message>
    </context>
    <context>
        <name>TabContCassaProspetto</name>
        <message>
            <source>Report</source>
            <translation>Rendiconto</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Mostra</translation>
        </message>
        <message>
            <source>&amp;Accounts</source>
            <translation>&amp;Conti</translation>
        </message>
        <message>
            <source>&amp;Categories</source>
            <translation>C&amp;ategorie</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>&amp;Exclude accounts</source>
            <translation>&amp;Escludi conti</translation>
        </message>
        <message>
            <source>Include accounts &amp;with transactions</source>
            <translation>Includi conti &amp;con registrazioni</translation>
        </message>
        <message>
            <source>Include accounts with &amp;0 balance</source>
            <translation>Includi conti con saldo &amp;0</translation>
        </message>
        <message>
            <source>E&amp;xclude groups without accounts</source>
            <translation>E&amp;scludi gruppi senza conti</translation>
        </message>
    </context>
    <context>
        <name>TabContCassaStampaColonneCategorie</name>
        <message>
            <source>Columns</source>
            <translation>Colonne</translation>
        </message>
        <message>
            <source>Profit and loss statement</source>
            <translation>Conto economico</translation>
        </message>
        <message>
            <source>Account numbers</source>
            <translation>Numeri di conto</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Attuale</translation>
        </message>
        <message>
            <source>% of row</source>
            <translation>% della riga</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Preventivo</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Variazione</translation>
        </message>
        <message>
            <source>% Change</source>
            <translation>% Variazione</translation>
        </message>
        <message>
            <source>Previous period</source>
            <translation>Periodo precedente</translation>
        </message>
        <message>
            <source>Previous year</source>
            <translation>Anno precedente</translation>
        </message>
        <message>
            <source>Year-to-date</source>
            <translation>Da inizio anno</translation>
        </message>
        <message>
            <source>More columns</source>
            <translation>Altre colonne</translation>
        </message>
        <message>
            <source>Advanced...</source>
            <translation>Avanzate...</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
    </context>
    <context>
        <name>TabContCassaStampaColonneConti</name>
        <message>
            <source>Columns</source>
            <translation>Colonne</translation>
        </message>
        <message>
            <source>Balance sheet</source>
            <translation>Bilancio</translation>
        </message>
        <message>
            <source>Account numbers</source>
            <translation>Numeri di conto</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Attuale</translation>
        </message>
        <message>
            <source>% of row</source>
            <translation>% della riga</translation>
        </message>
        <message>
            <source>Opening</source>
            <translation>Apertura</translation>
        </message>
        <message>
            <source>Previous period</source>
            <translation>Periodo precedente</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Variazione</translation>
        </message>
        <message>
            <source>% Change</source>
            <translation>% Variazione</translation>
        </message>
        <message>
            <source>Previous year</source>
            <translation>Anno precedente</translation>
        </message>
        <message>
            <source>More columns</source>
            <translation>Altre colonne</translation>
        </message>
        <message>
            <source>Advanced...</source>
            <translation>Avanzate...</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToExcelBase</name>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nome &amp;file</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Sfo&amp;glia...</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>&amp;Visualizza subito il file</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>Create &amp;cell names</source>
            <translation>Crea nomi di &amp;cella</translation>
        </message>
        <message>
            <source>Create &amp;table names</source>
            <translation>Crea nomi di &amp;tabella</translation>
        </message>
        <message>
            <source>&amp;Use names Xml (English)</source>
            <translation>&amp;Usa i nomi Xml (inglese)</translation>
        </message>
        <message>
            <source>&amp;Protect tables</source>
            <translation>&amp;Proteggi le tabelle</translation>
        </message>
        <message>
            <source>&amp;Export selection only</source>
            <translation>&amp;Esporta solo la selezione</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToHtmlBase</name>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nome &amp;file</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Sfo&amp;glia...</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>&amp;Visualizza subito il file</translation>
        </message>
        <message>
            <source>File creation options</source>
            <translation>Opzioni di creazione del file</translation>
        </message>
        <message>
            <source>Header &amp;1</source>
            <translation>Intestazione &amp;1</translation>
        </message>
        <message>
            <source>Header &amp;2</source>
            <translation>Intestazione &amp;2</translation>
        </message>
        <message>
            <source>Header &amp;3</source>
            <translation>Intestazione &amp;3</translation>
        </message>
        <message>
            <source>&amp;Export selection only</source>
            <translation>&amp;Esporta solo la selezione</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToHtmlOptions</name>
        <message>
            <source>Html Options</source>
            <translation>Opzioni Html</translation>
        </message>
        <message>
            <source>Use &amp;stylesheet CSS</source>
            <translation>Usa foglio di &amp;stile CSS</translation>
        </message>
        <message>
            <source>&amp;Use predefined stylesheet</source>
            <translation>&amp;Usa il foglio di stile predefinito</translation>
        </message>
        <message>
            <source>&amp;External stylesheet</source>
            <translation>Foglio di stile &amp;esterno</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nome &amp;file</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Sfo&amp;glia...</translation>
        </message>
        <message>
            <source>Include s&amp;tylesheet within Html file</source>
            <translation>Includi il foglio di s&amp;tile nel file Html</translation>
        </message>
        <message>
            <source>Export &amp;visible columns only</source>
            <translation>Esporta solo &amp;le colonne visibili</translation>
        </message>
        <message>
            <source>Table wit&amp;h border</source>
            <translation>Tabella con &amp;bordo</translation>
        </message>
        <message>
            <source>Colu&amp;mns with headers</source>
            <translation>Colonne con &amp;intestazioni</translation>
        </message>
        <message>
            <source>Preserve &amp;page breaks within the table</source>
            <translation>Mantieni le interruzioni di &amp;pagina nella tabella</translation>
        </message>
        <message>
            <source>Export as &amp;data</source>
            <translation>Esporta come &amp;dati</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToIncludeBase</name>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>Rechec&amp;k all</source>
            <translation>Ricontrolla &amp;tutto</translation>
        </message>
        <message>
            <source>Include</source>
            <translation>Includi</translation>
        </message>
        <message>
            <source>File &amp;info table</source>
            <translation>Tabella &amp;info file</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToPdfBase</name>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nome &amp;file</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Sfo&amp;glia...</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>&amp;Visualizza subito il file</translation>
        </message>
        <message>
            <source>File creation options</source>
            <translation>Opzioni di creazione del file</translation>
        </message>
        <message>
            <source>Header &amp;1</source>
            <translation>Intestazione &amp;1</translation>
        </message>
        <message>
            <source>Header &amp;2</source>
            <translation>Intestazione &amp;2</translation>
        </message>
        <message>
            <source>Header &amp;3</source>
            <translation>Intestazione &amp;3</translation>
        </message>
        <message>
            <source>Page options</source>
            <translation>Opzioni pagina</translation>
        </message>
        <message>
            <source>Include page &amp;numbers</source>
            <translation>Includi i &amp;numeri di pagina</translation>
        </message>
        <message>
            <source>&amp;Restart numbering for each section</source>
            <translation>&amp;Ricomincia la numerazione per ogni sezione</translation>
        </message>
        <message>
            <source>&amp;Include date</source>
            <translation>Includi la &amp;data</translation>
        </message>
        <message>
            <source>Page &amp;size</source>
            <translation>Formato &amp;pagina</translation>
        </message>
        <message>
            <source>&amp;Export selection only</source>
            <translation>&amp;Esporta solo la selezione</translation>
        </message>
    </context>
    <context>
        <name>TabConvertToXmlBase</name>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>&amp;File name</source>
            <translation>Nome &amp;file</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Sfo&amp;glia...</translation>
        </message>
        <message>
            <source>&amp;Display file immediately</source>
            <translation>&amp;Visualizza subito il file</translation>
        </message>
        <message>
            <source>&amp;Stylesheet XSLT</source>
            <translation>Foglio di stile &amp;XSLT</translation>
        </message>
        <message>
            <source>B&amp;rowse...</source>
            <translation>Sf&amp;oglia...</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>Export &amp;visible columns only</source>
            <translation>Esporta solo &amp;le colonne visibili</translation>
        </message>
        <message>
            <source>&amp;Include view list</source>
            <translation>&amp;Includi l'elenco delle viste</translation>
        </message>
        <message>
            <source>Export &amp;as data</source>
            <translation>Esporta come &amp;dati</translation>
        </message>
        <message>
            <source>&amp;Export selection only</source>
            <translation>&amp;Esporta solo la selezione</translation>
        </message>
    </context>
    <context>
        <name>TabDatiView</name>
        <message>
            <source>Select composition</source>
            <translation>Seleziona composizione</translation>
        </message>
        <message>
            <source>Edit composition</source>
            <translation>Modifica composizione</translation>
        </message>
        <message>
            <source>Refresh table</source>
            <translation>Aggiorna tabella</translation>
        </message>
        <message>
            <source>Account &amp;cards...</source>
            <translation>Schede &amp;conto...</translation>
        </message>
        <message>
            <source>Count: %1</source>
            <translation>Numero: %1</translation>
        </message>
        <message>
            <source>Sum: %1</source>
            <translation>Somma: %1</translation>
        </message>
        <message>
            <source>&amp;Open link</source>
            <translation>A&amp;pri collegamento</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Annulla</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Ripeti</translation>
        </message>
        <message>
            <source>Cu&amp;t</source>
            <translation>&amp;Taglia</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copia</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Incolla</translation>
        </message>
        <message>
            <source>I&amp;nsert copied cells</source>
            <translation>I&amp;nserisci celle copiate</translation>
        </message>
        <message>
            <source>Select a&amp;ll</source>
            <translation>Se&amp;leziona tutto</translation>
        </message>
        <message>
            <source>Copy from abo&amp;ve</source>
            <translation>Copia da &amp;sopra</translation>
        </message>
        <message>
            <source>E&amp;xecute command</source>
            <translation>Esegui coman&amp;do</translation>
        </message>
        <message>
            <source>&amp;Insert rows...</source>
            <translation>Ins&amp;erisci righe...</translation>
        </message>
        <message>
            <source>&amp;Add rows...</source>
            <translation>A&amp;ggiungi righe...</translation>
        </message>
        <message>
            <source>Duplicate ro&amp;ws...</source>
            <translation>D&amp;uplica righe...</translation>
        </message>
        <message>
            <source>Cop&amp;y rows</source>
            <translation>Copia rig&amp;he</translation>
        </message>
        <message>
            <source>&amp;Delete rows...</source>
            <translation>Eli&amp;mina righe...</translation>
        </message>
        <message>
            <source>In&amp;sert copied rows</source>
            <translation>Inserisci righe c&amp;opiate</translation>
        </message>
        <message>
            <source>Pr&amp;otect rows...</source>
            <translation>&amp;Proteggi righe...</translation>
        </message>
        <message>
            <source>Unprot&amp;ect rows...</source>
            <translation>Togli prote&amp;zione righe...</translation>
        </message>
        <message>
            <source>A&amp;dd row</source>
            <translation>Aggiun&amp;gi riga</translation>
        </message>
        <message>
            <source>&amp;Search...</source>
            <translation>&amp;Cerca...</translation>
        </message>
        <message>
            <source>Search &amp;next</source>
            <translation>Cerca &amp;successivo</translation>
        </message>
        <message>
            <source>&amp;Replace...</source>
            <translation>Sostit&amp;uisci...</translation>
        </message>
        <message>
            <source>Rena&amp;me...</source>
            <translation>Rino&amp;mina...</translation>
        </message>
        <message>
            <source>&amp;Go to...</source>
            <translation>&amp;Vai a...</translation>
        </message>
        <message>
            <source>Go to &amp;original row</source>
            <translation>Vai alla riga &amp;originale</translation>
        </message>
        <message>
            <source>Ex&amp;tract rows...</source>
            <translation>Es&amp;trai righe...</translation>
        </message>
        <message>
            <source>Sort ro&amp;ws...</source>
            <translation>Ordi&amp;na righe...</translation>
        </message>
        <message>
            <source>&amp;Import rows...</source>
            <translation>&amp;Importa righe...</translation>
        </message>
        <message>
            <source>&amp;Columns setup...</source>
            <translation>Impostazione co&amp;lonne...</translation>
        </message>
        <message>
            <source>&amp;Views setup...</source>
            <translation>Im&amp;postazione viste...</translation>
        </message>
        <message>
            <source>Extract rows</source>
            <translation>Estrai righe</translation>
        </message>
        <message>
            <source>Open invoice link</source>
            <translation>Apri collegamento fattura</translation>
        </message>
        <message>
            <source>&amp;Default style</source>
            <translation>&amp;Stile predefinito</translation>
        </message>
        <message>
            <source>&amp;8 points</source>
            <translation>&amp;8 punti</translation>
        </message>
        <message>
            <source>1&amp;0 points</source>
            <translation>1&amp;0 punti</translation>
        </message>
        <message>
            <source>1&amp;2 points</source>
            <translation>1&amp;2 punti</translation>
        </message>
        <message>
            <source>1&amp;4 points</source>
            <translation>1&amp;4 punti</translation>
        </message>
        <message>
            <source>12 &amp;points bold</source>
            <translation>12 &amp;punti grassetto</translation>
        </message>
        <message>
            <source>14 p&amp;oints bold</source>
            <translation>14 p&amp;unti grassetto</translation>
        </message>
        <message>
            <source>&amp;Bold</source>
            <translation>&amp;Grassetto</translation>
        </message>
        <message>
            <source>&amp;Italic</source>
            <translation>C&amp;orsivo</translation>
        </message>
        <message>
            <source>Modify default st&amp;yle...</source>
            <translation>Modifica lo st&amp;ile predefinito...</translation>
        </message>
        <message>
            <source>Calculate row &amp;height</source>
            <translation>Calcola &amp;altezza riga</translation>
        </message>
        <message>
            <source>Calculate all &amp;row heights</source>
            <translation>Calcola tutte le altezze delle &amp;righe</translation>
        </message>
        <message>
            <source>Re&amp;set all row heights</source>
            <translation>R&amp;eimposta tutte le altezze delle righe</translation>
        </message>
        <message>
            <source>Pa&amp;ge break</source>
            <translation>Interruzione &amp;di pagina</translation>
        </message>
        <message>
            <source>Rows to add</source>
            <translation>Righe da aggiungere</translation>
        </message>
        <message>
            <source>Rows to insert</source>
            <translation>Righe da inserire</translation>
        </message>
        <message>
            <source>Rows to delete</source>
            <translation>Righe da eliminare</translation>
        </message>
        <message>
            <source>Rows to protect</source>
            <translation>Righe da proteggere</translation>
        </message>
        <message>
            <source>Rows to unprotect</source>
            <translation>Righe da cui togliere la protezione</translation>
        </message>
        <message>
            <source>Go to row</source>
            <translation>Vai alla riga</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Modifica</translation>
        </message>
        <message>
            <source>&amp;Data</source>
            <translation>&amp;Dati</translation>
        </message>
        <message>
            <source>&amp;Export rows</source>
            <translation>&amp;Esporta righe</translation>
        </message>
        <message>
            <source>F&amp;ormat</source>
            <translation>F&amp;ormato</translation>
        </message>
        <message>
            <source>Rename %1 %2 to</source>
            <translation>Rinomina %1 %2 in</translation>
        </message>
        <message>
            <source>New value not valid.</source>
            <translation>Nuovo valore non valido.</translation>
        </message>
        <message>
            <source>New value same as precedent.</source>
            <translation>Nuovo valore uguale al precedente.</translation>
        </message>
        <message>
            <source>New value can't be empty.</source>
            <translation>Il nuovo valore non può essere vuoto.</translation>
        </message>
    </context>
    <context>
        <name>TabDisponiCampiLabel</name>
        <message>
            <source>Compose label</source>
            <translation>Componi etichetta</translation>
        </message>
        <message>
            <source>Field list</source>
            <translation>Elenco campi</translation>
        </message>
        <message>
            <source>Add &amp;Field</source>
            <translation>Aggiungi &amp;campo</translation>
        </message>
        <message>
            <source>View labels</source>
            <translation>Mostra etichette</translation>
        </message>
        <message>
            <source>&amp;Preserve line feeds and spaces</source>
            <translation>&amp;Mantieni a capo e spazi</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiaBaseMulti</name>
        <message>
            <source>Foreign currency</source>
            <translation>Moneta estera</translation>
        </message>
        <message>
            <source>Account for exch&amp;ange rate profit</source>
            <translation>Conto per utile di c&amp;ambio</translation>
        </message>
        <message>
            <source>Account for exchange rate &amp;loss</source>
            <translation>Conto per &amp;perdita di cambio</translation>
        </message>
        <message>
            <source>Currency &amp;2</source>
            <translation>Moneta &amp;2</translation>
        </message>
        <message>
            <source>&amp;Decimal points Currency 2</source>
            <translation>&amp;Decimali moneta 2</translation>
        </message>
        <message>
            <source>E&amp;xchange rate valid even from basic currency</source>
            <translation>Cambio valido anche dalla moneta &amp;base</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseProspetto</name>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>Report</source>
            <translation>Rendiconto</translation>
        </message>
        <message>
            <source>&amp;As on Accounts table</source>
            <translation>&amp;Come la tabella Conti</translation>
        </message>
        <message>
            <source>A&amp;ccounts by class</source>
            <translation>C&amp;onti per classe</translation>
        </message>
        <message>
            <source>&amp;External accounting report</source>
            <translation>Rendiconto contabile &amp;esterno</translation>
        </message>
        <message>
            <source>&amp;Report File</source>
            <translation>&amp;File del rendiconto</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>&amp;Sfoglia</translation>
        </message>
        <message>
            <source>Grouping co&amp;lumn</source>
            <translation>Co&amp;lonna di raggruppamento</translation>
        </message>
        <message>
            <source>S&amp;ignal missing grouping</source>
            <translation>Segnala raggruppamento &amp;mancante</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opzioni</translation>
        </message>
        <message>
            <source>&amp;Show group totals only</source>
            <translation>&amp;Mostra solo i totali dei gruppi</translation>
        </message>
        <message>
            <source>Include accounts &amp;with transactions</source>
            <translation>Includi conti &amp;con registrazioni</translation>
        </message>
        <message>
            <source>Include accounts with &amp;0 balance</source>
            <translation>Includi conti con saldo &amp;0</translation>
        </message>
        <message>
            <source>E&amp;xclude groups without accounts</source>
            <translation>E&amp;scludi gruppi senza conti</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampa</name>
        <message>
            <source>Base</source>
            <translation>Base</translation>
        </message>
        <message>
            <source>Page header</source>
            <translation>Intestazione pagina</translation>
        </message>
        <message>
            <source>Row &amp;1</source>
            <translation>Riga &amp;1</translation>
        </message>
        <message>
            <source>Row &amp;2</source>
            <translation>Riga &amp;2</translation>
        </message>
        <message>
            <source>Row &amp;3</source>
            <translation>Riga &amp;3</translation>
        </message>
        <message>
            <source>Row &amp;4</source>
            <translation>Riga &amp;4</translation>
        </message>
        <message>
            <source>Print c&amp;over page</source>
            <translation>Stampa la pagina di c&amp;opertina</translation>
        </message>
        <message>
            <source>Print dat&amp;e</source>
            <translation>Stampa la dat&amp;a</translation>
        </message>
        <message>
            <source>Print page numbe&amp;rs</source>
            <translation>Stampa i nume&amp;ri di pagina</translation>
        </message>
        <message>
            <source>Column header (Balance / Profit and Loss)</source>
            <translation>Intestazione colonna (bilancio / conto economico)</translation>
        </message>
        <message>
            <source>&amp;Current year</source>
            <translation>Anno &amp;corrente</translation>
        </message>
        <message>
            <source>/</source>
            <translation>/</translation>
        </message>
        <message>
            <source>Previo&amp;us year</source>
            <translation>Anno pre&amp;cedente</translation>
        </message>
        <message>
            <source>Print pages</source>
            <translation>Pagine da stampare</translation>
        </message>
        <message>
            <source>&amp;Assets</source>
            <translation>&amp;Attivi</translation>
        </message>
        <message>
            <source>Liabili&amp;ties</source>
            <translation>Pas&amp;sivi</translation>
        </message>
        <message>
            <source>&amp;Expenses</source>
            <translation>&amp;Costi</translation>
        </message>
        <message>
            <source>Reve&amp;nue</source>
            <translation>Ri&amp;cavi</translation>
        </message>
        <message>
            <source>Off Balance Sheet Assets(&amp;5)</source>
            <translation>Attivi fuori bilancio(&amp;5)</translation>
        </message>
        <message>
            <source>Off Balance Sheet Liabilities(&amp;6)</source>
            <translation>Passivi fuori bilancio(&amp;6)</translation>
        </message>
        <message>
            <source>&amp;Loss in Liabilities</source>
            <translation>&amp;Perdita nei passivi</translation>
        </message>
        <message>
            <source>2 cla&amp;sses per page</source>
            <translation>2 cla&amp;ssi per pagina</translation>
        </message>
        <message>
            <source>Include in printout</source>
            <translation>Includi nella stampa</translation>
        </message>
        <message>
            <source>Acc&amp;ount number</source>
            <translation>Numero di c&amp;onto</translation>
        </message>
        <message>
            <source>Percenta&amp;ges</source>
            <translation>Percentua&amp;li</translation>
        </message>
        <message>
            <source>Accounts with &amp;zero balance</source>
            <translation>Conti con saldo &amp;zero</translation>
        </message>
        <message>
            <source>Foreign currenc&amp;y</source>
            <translation>Moneta este&amp;ra</translation>
        </message>
        <message>
            <source>Pre&amp;vious year balances</source>
            <translation>Saldi dell'anno pre&amp;cedente</translation>
        </message>
        <message>
            <source>Accounts wit&amp;h transactions</source>
            <translation>Conti con re&amp;gistrazioni</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaColonneDefault</name>
        <message>
            <source>Columns</source>
            <translation>Colonne</translation>
        </message>
        <message>
            <source>Balance sheet</source>
            <translation>Bilancio</translation>
        </message>
        <message>
            <source>Account numbers</source>
            <translation>Numeri di conto</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Attuale</translation>
        </message>
        <message>
            <source>% of row</source>
            <translation>% della riga</translation>
        </message>
        <message>
            <source>Foreign currency</source>
            <translation>Moneta estera</translation>
        </message>
        <message>
            <source>Only foreign currency amounts</source>
            <translation>Solo gli importi in moneta estera</translation>
        </message>
        <message>
            <source>All amounts</source>
            <translation>Tutti gli importi</translation>
        </message>
        <message>
            <source>Opening</source>
            <translation>Apertura</translation>
        </message>
        <message>
            <source>Previous period</source>
            <translation>Periodo precedente</translation>
        </message>
        <message>
            <source>Change</source>
            <translation>Variazione</translation>
        </message>
        <message>
            <source>% Change</source>
            <translation>% Variazione</translation>
        </message>
        <message>
            <source>Previous year</source>
            <translation>Anno precedente</translation>
        </message>
        <message>
            <source>More columns</source>
            <translation>Altre colonne</translation>
        </message>
        <message>
            <source>Advanced...</source>
            <translation>Avanzate...</translation>
        </message>
        <message>
            <source>Profit and loss statement</source>
            <translation>Conto economico</translation>
        </message>
        <message>
            <source>Budget</source>
            <translation>Preventivo</translation>
        </message>
        <message>
            <source>Year-to-date</source>
            <translation>Da inizio anno</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaColonneIntestazioni</name>
        <message>
            <source>Headers and Options</source>
            <translation>Intestazioni e opzioni</translation>
        </message>
        <message>
            <source>Headers</source>
            <translation>Intestazioni</translation>
        </message>
        <message>
            <source>Row &amp;1</source>
            <translation>Riga &amp;1</translation>
        </message>
        <message>
            <source>Row &amp;2</source>
            <translation>Riga &amp;2</translation>
        </message>
        <message>
            <source>Row &amp;3</source>
            <translation>Riga &amp;3</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>&amp;Visible</source>
            <translation>&amp;Visibile</translation>
        </message>
        <message>
            <source>&amp;Display as a total column</source>
            <translation>&amp;Mostra come colonna di totale</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nessuno</translation>
        </message>
        <message>
            <source>Column Name</source>
            <translation>Nome colonna</translation>
        </message>
        <message>
            <source>Period</source>
            <translation>Periodo</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Testo</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaIncludi</name>
        <message>
            <source>Rows</source>
            <translation>Righe</translation>
        </message>
        <message>
            <source>Include</source>
            <translation>Includi</translation>
        </message>
        <message>
            <source>&amp;Accounts</source>
            <translation>&amp;Conti</translation>
        </message>
        <message>
            <source>Accounts with &amp;zero balance</source>
            <translation>Conti con saldo &amp;zero</translation>
        </message>
        <message>
            <source>Accounts wit&amp;h transactions</source>
            <translation>Conti con re&amp;gistrazioni</translation>
        </message>
        <message>
            <source>Groups with zero &amp;balance</source>
            <translation>Gruppi con sal&amp;do zero</translation>
        </message>
        <message>
            <source>&amp;Empty rows</source>
            <translation>Righe &amp;vuote</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaPagina</name>
        <message>
            <source>Page</source>
            <translation>Pagina</translation>
        </message>
        <message>
            <source>Header</source>
            <translation>Intestazione</translation>
        </message>
        <message>
            <source>Row &amp;1</source>
            <translation>Riga &amp;1</translation>
        </message>
        <message>
            <source>Row &amp;2</source>
            <translation>Riga &amp;2</translation>
        </message>
        <message>
            <source>Row &amp;3</source>
            <translation>Riga &amp;3</translation>
        </message>
        <message>
            <source>Row &amp;4</source>
            <translation>Riga &amp;4</translation>
        </message>
        <message>
            <source>Print &amp;period and/or subdivision</source>
            <translation>Stampa il &amp;periodo e/o la suddivisione</translation>
        </message>
        <message>
            <source>Footer</source>
            <translation>Piè di pagina</translation>
        </message>
        <message>
            <source>Print page &amp;numbers</source>
            <translation>Stampa i &amp;numeri di pagina</translation>
        </message>
        <message>
            <source>Print &amp;date</source>
            <translation>Stampa la &amp;data</translation>
        </message>
        <message>
            <source>Print &amp;cover page</source>
            <translation>Stampa la pagina di &amp;copertina</translation>
        </message>
    </context>
    <context>
        <name>TabDoppiabaseStampaSezioniJC</name>
        <message>
            <source>Rows</source>
            <translation>Righe</translation>
        </message>
        <message>
            <source>&amp;As on Accounts table</source>
            <translation>&amp;Come la tabella Conti</translation>
        </message>
        <message>
            <source>Current item</source>
            <translation>Elemento attuale</translation>
        </message>
        <message>
            <source>Hide &amp;section</source>
            <translation>Nascondi &amp;sezione</translation>
        </message>
        <message>
            <source>Hide &amp;child rows</source>
            <translation>Nascondi le righe &amp;figlie</translation>
        </message>
        <message>
            <source>Hide current &amp;row</source>
            <translation>Nascondi la &amp;riga attuale</translation>
        </message>
        <message>
            <source>Sho&amp;w as account</source>
            <translation>Mostra come co&amp;nto</translation>
        </message>
        <message>
            <source>Start on new &amp;page</source>
            <translation>Inizia su una nuova &amp;pagina</translation>
        </message>
        <message>
            <source>&amp;Alternative text</source>
            <translation>Testo &amp;alternativo</translation>
        </message>
        <message>
            <source>Gr&amp;oup for % calculation (%)</source>
            <translation>Gr&amp;uppo per il calcolo della % (%)</translation>
        </message>
        <message>
            <source>Section </source>
            <translation>Sezione </translation>
        </message>
        <message>
            <source>Group: </source>
            <translation>Gruppo: </translation>
        </message>
        <message>
            <source>Row: </source>
            <translation>Riga: </translation>
        </message>
        <message>
            <source>Empty Row</source>
            <translation>Riga vuota</translation>
        </message>
        <message>
            <source>Determined by software</source>
            <translation>Determinato dal programma</translation>
        </message>
    </context>
    <context>
        <name>TabIvaChASaldo</name>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>1. vat rate (code 321)</source>
            <translation>1a aliquota IVA (cifra 321)</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>2. vat  rate (code 331)</source>
            <translation>2a aliquota IVA (cifra 331)</translation>
        </message>
        <message>
            <source>1. vat rate (code 320 - until 31.12.2010)</source>
            <translation>1a aliquota IVA (cifra 320 - fino al 31.12.2010)</translation>
        </message>
        <message>
            <source>2. vat  rate (code 330 - until 31.12.2010)</source>
            <translation>2a aliquota IVA (cifra 330 - fino al 31.12.2010)</translation>
        </message>
    </context>
    <context>
        <name>TabKivCartellaBase</name>
        <message>
            <source>File properties</source>
            <translation>Proprietà del file</translation>
        </message>
        <message>
            <source>Header left</source>
            <translation>Intestazione a sinistra</translation>
        </message>
        <message>
            <source>Header right</source>
            <translation>Intestazione a destra</translation>
        </message>
    </context>
    <context>
        <name>TabKivCartellaPassword</name>
        <message>
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>Confirm old password</source>
            <translation>Conferma la vecchia password</translation>
        </message>
        <message>
            <source>New password</source>
            <translation>Nuova password</translation>
        </message>
        <message>
            <source>Confirm new password</source>
            <translation>Conferma la nuova password</translation>
        </message>
    </context>
    <context>
        <name>TabKivCartellaVaria</name>
        <message>
            <source>Other</source>
            <translation>Altro</translation>
        </message>
        <message>
            <source>Current language</source>
            <translation>Lingua attuale</translation>
        </message>
        <message>
            <source>Creation language</source>
            <translation>Lingua di creazione</translation>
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
            <translation>Dimensione carattere</translation>
        </message>
        <message>
            <source> %</source>
            <translation> %</translation>
        </message>
        <message>
            <source>&amp;Page orientation</source>
            <translation>&amp;Orientamento pagina</translation>
        </message>
    </context>
    <context>
        <name>TabMargini</name>
        <message>
            <source>Margins</source>
            <translation>Margini</translation>
        </message>
        <message>
            <source>&amp;Top</source>
            <translation>&amp;Superiore</translation>
        </message>
        <message>
            <source> cm</source>
            <translation> cm</translation>
        </message>
        <message>
            <source>&amp;Bottom</source>
            <translation>&amp;Inferiore</translation>
        </message>
        <message>
            <source>&amp;Left</source>
            <translation>S&amp;inistro</translation>
        </message>
        <message>
            <source>&amp;Right</source>
            <translation>&amp;Destro</translation>
        </message>
        <message>
            <source>&amp;Header</source>
            <translation>&amp;Intestazione</translation>
        </message>
        <message>
            <source>&amp;Footer</source>
            <translation>&amp;Piè di pagina</translation>
        </message>
        <message>
            <source>&amp;Increase margins to printable area</source>
            <translation>&amp;Aumenta i margini all'area stampabile</translation>
        </message>
    </context>
    <context>
        <name>TabOpzioniIva</name>
        <message>
            <source>VAT/Sales tax</source>
            <translation>IVA</translation>
        </message>
        <message>
            <source>Include &amp;transactions</source>
            <translation>Includi le &amp;registrazioni</translation>
        </message>
        <message>
            <source>Include totals by Acc&amp;ount</source>
            <translation>Includi i totali per c&amp;onto</translation>
        </message>
        <message>
            <source>Include totals by &amp;Code</source>
            <translation>Includi i totali per &amp;codice</translation>
        </message>
        <message>
            <source>Include totals by Pe&amp;rcentage</source>
            <translation>&amp;Includi i totali per percentuale</translation>
        </message>
        <message>
            <source>Include un&amp;used codes</source>
            <translation>Includi i codici non &amp;usati</translation>
        </message>
        <message>
            <source>Use own (Group, Gr) grouping &amp;scheme</source>
            <translation>Usa il proprio &amp;schema di raggruppamento (Gruppo, Gr)</translation>
        </message>
        <message>
            <source>Sort transactions &amp;by</source>
            <translation>Ordina le registrazioni &amp;per</translation>
        </message>
        <message>
            <source>Partial report</source>
            <translation>Rendiconto parziale</translation>
        </message>
        <message>
            <source>Only co&amp;de specified</source>
            <translation>Solo il co&amp;dice indicato</translation>
        </message>
        <message>
            <source>Only &amp;group specified</source>
            <translation>Solo il &amp;gruppo indicato</translation>
        </message>
    </context>
    <context>
        <name>TabPageSettingsLabel</name>
        <message>
            <source>Page settings</source>
            <translation>Impostazioni pagina</translation>
        </message>
        <message>
            <source>Page</source>
            <translation>Pagina</translation>
        </message>
        <message>
            <source>&amp;Left margin</source>
            <translation>Margine &amp;sinistro</translation>
        </message>
        <message>
            <source> cm</source>
            <translation> cm</translation>
        </message>
        <message>
            <source>Right &amp;margin</source>
            <translation>&amp;Margine destro</translation>
        </message>
        <message>
            <source>Top mar&amp;gin</source>
            <translation>Mar&amp;gine superiore</translation>
        </message>
        <message>
            <source>&amp;Bottom margin</source>
            <translation>Margine &amp;inferiore</translation>
        </message>
        <message>
            <source>&amp;Number horizontal labels</source>
            <translation>&amp;Numero di etichette orizzontali</translation>
        </message>
        <message>
            <source>N&amp;umber vertical labels</source>
            <translation>N&amp;umero di etichette verticali</translation>
        </message>
        <message>
            <source>Print Lan&amp;dscape</source>
            <translation>Stampa orizzonta&amp;le</translation>
        </message>
        <message>
            <source>&amp;Arrange labels from right to left</source>
            <translation>&amp;Disponi le etichette da destra a sinistra</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>Etichetta</translation>
        </message>
        <message>
            <source>L&amp;eft margin</source>
            <translation>M&amp;argine sinistro</translation>
        </message>
        <message>
            <source>R&amp;ight margin</source>
            <translation>Margine d&amp;estro</translation>
        </message>
        <message>
            <source>To&amp;p margin</source>
            <translation>Margine su&amp;periore</translation>
        </message>
        <message>
            <source>Bo&amp;ttom margin</source>
            <translation>Margine infe&amp;riore</translation>
        </message>
        <message>
            <source>Center text &amp;horizontally</source>
            <translation>Centra il testo &amp;orizzontalmente</translation>
        </message>
        <message>
            <source>Center text verticall&amp;y</source>
            <translation>&amp;Centra il testo verticalmente</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Dimensione carattere</translation>
        </message>
        <message>
            <source>Base &amp;size</source>
            <translation>Dimensione di &amp;base</translation>
        </message>
        <message>
            <source> pt</source>
            <translation> pt</translation>
        </message>
        <message>
            <source>&amp;Reduce to fit, but no less than</source>
            <translation>Riduci per ada&amp;ttare, ma non meno di</translation>
        </message>
    </context>
    <context>
        <name>TabPreferito</name>
        <message>
            <source>Composition</source>
            <translation>Composizione</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>&amp;Open settings dialog </source>
            <translation>&amp;Apri il dialogo delle impostazioni </translation>
        </message>
        <message>
            <source>&amp;Read only</source>
            <translation>&amp;Sola lettura</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reimposta</translation>
        </message>
    </context>
    <context>
        <name>TabReportSemplice</name>
        <message>
            <source>Enhanced statement</source>
            <translation>Rendiconto avanzato</translation>
        </message>
        <message>
            <source>Page headers</source>
            <translation>Intestazioni di pagina</translation>
        </message>
        <message>
            <source>Row &amp;1</source>
            <translation>Riga &amp;1</translation>
        </message>
        <message>
            <source>Row &amp;2</source>
            <translation>Riga &amp;2</translation>
        </message>
        <message>
            <source>Row &amp;3</source>
            <translation>Riga &amp;3</translation>
        </message>
        <message>
            <source>Row &amp;4</source>
            <translation>Riga &amp;4</translation>
        </message>
        <message>
            <source>Column headers</source>
            <translation>Intestazioni di colonna</translation>
        </message>
        <message>
            <source>&amp;Initial date</source>
            <translation>Data &amp;iniziale</translation>
        </message>
        <message>
            <source>Final &amp;date</source>
            <translation>Data &amp;finale</translation>
        </message>
        <message>
            <source>Previo&amp;us year</source>
            <translation>Anno pre&amp;cedente</translation>
        </message>
        <message>
            <source>Print pages</source>
            <translation>Pagine da stampare</translation>
        </message>
        <message>
            <source>&amp;Accounts</source>
            <translation>&amp;Conti</translation>
        </message>
        <message>
            <source>&amp;Categories</source>
            <translation>C&amp;ategorie</translation>
        </message>
        <message>
            <source>I&amp;nitial page</source>
            <translation>Pagina i&amp;niziale</translation>
        </message>
        <message>
            <source>&amp;End of page after Accounts</source>
            <translation>&amp;Fine pagina dopo i conti</translation>
        </message>
        <message>
            <source>Include in printout</source>
            <translation>Includi nella stampa</translation>
        </message>
        <message>
            <source>Acc&amp;ount number</source>
            <translation>Numero di c&amp;onto</translation>
        </message>
        <message>
            <source>Accounts with &amp;zero balance</source>
            <translation>Conti con saldo &amp;zero</translation>
        </message>
        <message>
            <source>Percenta&amp;ges</source>
            <translation>Percentua&amp;li</translation>
        </message>
        <message>
            <source>Accounts wit&amp;h transactions</source>
            <translation>Conti con re&amp;gistrazioni</translation>
        </message>
        <message>
            <source>Pre&amp;vious year balances</source>
            <translation>Saldi dell'anno pre&amp;cedente</translation>
        </message>
        <message>
            <source>Da&amp;te</source>
            <translation>Da&amp;ta</translation>
        </message>
        <message>
            <source>&amp;Budget balances</source>
            <translation>Saldi &amp;preventivo</translation>
        </message>
        <message>
            <source>Page numbe&amp;rs</source>
            <translation>Nume&amp;ri di pagina</translation>
        </message>
    </context>
    <context>
        <name>TabSchedaContoBase</name>
        <message>
            <source>Accounts/Categories</source>
            <translation>Conti/categorie</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Selezione</translation>
        </message>
        <message>
            <source>&amp;Accounts</source>
            <translation>&amp;Conti</translation>
        </message>
        <message>
            <source>&amp;Categories</source>
            <translation>C&amp;ategorie</translation>
        </message>
        <message>
            <source>Cost c&amp;enters</source>
            <translation>Centri di c&amp;osto</translation>
        </message>
        <message>
            <source>Se&amp;lect all</source>
            <translation>Seleziona &amp;tutto</translation>
        </message>
        <message>
            <source>&amp;Deselect all</source>
            <translation>&amp;Deseleziona tutto</translation>
        </message>
        <message>
            <source>Alphabetic &amp;order</source>
            <translation>Ordine &amp;alfabetico</translation>
        </message>
    </context>
    <context>
        <name>TabSchedaContoOpzioni</name>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>&amp;Lines before end of page</source>
            <translation>&amp;Righe prima di fine pagina</translation>
        </message>
        <message>
            <source>One account per &amp;page</source>
            <translation>Un conto per &amp;pagina</translation>
        </message>
        <message>
            <source>Repeat &amp;column's headers</source>
            <translation>Ripeti le intestazioni di &amp;colonna</translation>
        </message>
        <message>
            <source>Include &amp;accounts with no transactions</source>
            <translation>&amp;Includi i conti senza registrazioni</translation>
        </message>
    </context>
    <context>
        <name>TabSelezionaDaLista</name>
        <message>
            <source>Sort column</source>
            <translation>Colonna di ordinamento</translation>
        </message>
        <message>
            <source>&amp;Value</source>
            <translation>&amp;Valore</translation>
        </message>
    </context>
    <context>
        <name>TabSelezionaPeriodo</name>
        <message>
            <source>Period</source>
            <translation>Periodo</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Tutto</translation>
        </message>
        <message>
            <source>Period selected</source>
            <translation>Periodo selezionato</translation>
        </message>
        <message>
            <source>Start date (inclusive)</source>
            <translation>Data di inizio (inclusa)</translation>
        </message>
        <message>
            <source>End date (inclusive)</source>
            <translation>Data di fine (inclusa)</translation>
        </message>
        <message>
            <source>&amp;All %1</source>
            <translation>&amp;Tutto %1</translation>
        </message>
    </context>
    <context>
        <name>TabSelezionaSuddivisionePeriodo</name>
        <message>
            <source>Subdivision</source>
            <translation>Suddivisione</translation>
        </message>
        <message>
            <source>&amp;None</source>
            <translation>&amp;Nessuna</translation>
        </message>
        <message>
            <source>&amp;Subdivision by period</source>
            <translation>&amp;Suddivisione per periodo</translation>
        </message>
        <message>
            <source>&amp;Only segment</source>
            <translation>&amp;Solo segmento</translation>
        </message>
        <message>
            <source>Create periods for the whole &amp;year</source>
            <translation>Crea i periodi per tutto l'&amp;anno</translation>
        </message>
        <message>
            <source>&amp;Totals column</source>
            <translation>Colonna dei &amp;totali</translation>
        </message>
        <message>
            <source>&amp;Max number of divisions</source>
            <translation>Numero &amp;massimo di suddivisioni</translation>
        </message>
        <message>
            <source>Subdivision by se&amp;gment</source>
            <translation>Suddivisione per se&amp;gmento</translation>
        </message>
        <message>
            <source>Tota&amp;ls column</source>
            <translation>Colonna dei tota&amp;li</translation>
        </message>
        <message>
            <source>Segment Header</source>
            <translation>Intestazione segmento</translation>
        </message>
        <message>
            <source>(Select all)</source>
            <translation>(Seleziona tutto)</translation>
        </message>
    </context>
    <context>
        <name>TabSingleEntryJournal</name>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
        </message>
        <message>
            <source>&amp;Add opening transactions</source>
            <translation>&amp;Aggiungi le registrazioni di apertura</translation>
        </message>
    </context>
    <context>
        <name>TabStampaLabel</name>
        <message>
            <source>Print</source>
            <translation>Stampa</translation>
        </message>
        <message>
            <source>First label starting position</source>
            <translation>Posizione di partenza della prima etichetta</translation>
        </message>
        <message>
            <source>&amp;Horizontal</source>
            <translation>&amp;Orizzontale</translation>
        </message>
        <message>
            <source>&amp;Vertical</source>
            <translation>&amp;Verticale</translation>
        </message>
        <message>
            <source>No. c&amp;opies of each label</source>
            <translation>&amp;Numero di copie di ogni etichetta</translation>
        </message>
        <message>
            <source>&amp;Selected lines only</source>
            <translation>Solo rig&amp;he selezionate</translation>
        </message>
        <message>
            <source>&amp;Warn if text exceeds label</source>
            <translation>&amp;Avvisa se il testo supera l'etichetta</translation>
        </message>
    </context>
    <context>
        <name>TabStile</name>
        <message>
            <source>Style</source>
            <translation>Stile</translation>
        </message>
        <message>
            <source>&amp;Use style</source>
            <translation>&amp;Usa lo stile</translation>
        </message>
        <message>
            <source>&amp;Style property</source>
            <translation>Proprietà di &amp;stile</translation>
        </message>
        <message>
            <source>&amp;Value</source>
            <translation>&amp;Valore</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>&amp;Change...</source>
            <translation>&amp;Cambia...</translation>
        </message>
        <message>
            <source>&amp;Default</source>
            <translation>&amp;Predefinito</translation>
        </message>
        <message>
            <source>&amp;Ignore line formatting</source>
            <translation>&amp;Ignora la formattazione delle righe</translation>
        </message>
        <message>
            <source>&amp;External style</source>
            <translation>Stile &amp;esterno</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>Sfo&amp;glia...</translation>
        </message>
        <message>
            <source>&amp;Inline style</source>
            <translation>Stile in &amp;linea</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <translation>&amp;Opzioni</translation>
        </message>
    </context>
    <context>
        <name>TabStileNumeri</name>
        <message>
            <source>Number Formats</source>
            <translation>Formati numerici</translation>
        </message>
        <message>
            <source>&amp;Divide by 1,000</source>
            <translation>&amp;Dividi per 1'000</translation>
        </message>
        <message>
            <source>Show &amp;cents</source>
            <translation>Mostra i &amp;centesimi</translation>
        </message>
        <message>
            <source>Show &amp;zero amounts</source>
            <translation>Mostra gli importi &amp;zero</translation>
        </message>
        <message>
            <source>&amp;Negative numbers</source>
            <translation>Numeri &amp;negativi</translation>
        </message>
        <message>
            <source>Show in &amp;red</source>
            <translation>Mostra in &amp;rosso</translation>
        </message>
    </context>
    <context>
        <name>TabTesti</name>
        <message>
            <source>Texts</source>
            <translation>Testi</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Aggiungi...</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Rimuovi</translation>
        </message>
        <message>
            <source>Key</source>
            <translation>Chiave</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Valore</translation>
        </message>
        <message>
            <source>Key can't be empty</source>
            <translation>La chiave non può essere vuota</translation>
        </message>
        <message>
            <source>Key is already used</source>
            <translation>La chiave è già usata</translation>
        </message>
        <message>
            <source>Add key</source>
            <translation>Aggiungi chiave</translation>
        </message>
        <message>
            <source>Key can't be changed</source>
            <translation>La chiave non può essere cambiata</translation>
        </message>
        <message>
            <source>Rename key</source>
            <translation>Rinomina chiave</translation>
        </message>
    </context>
    <context>
        <name>TipoDefCampo</name>
        <message>
            <source>Text</source>
            <translation>Testo</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Numero</translation>
        </message>
        <message>
            <source>Amount</source>
            <translation>Importo</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Ora</translation>
        </message>
        <message>
            <source>True/False</source>
            <translation>Vero/Falso</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sì</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>type it as %1</source>
            <translation>digitarla come %1</translation>
        </message>
    </context>
    <context>
        <name>WaitTool</name>
        <message>
            <source>No pending operation ...</source>
            <translation>Nessuna operazione in corso ...</translation>
        </message>
    </context>
    <context>
        <name>WdgMessageList</name>
        <message>
            <source>Go to row</source>
            <translation>Vai alla riga</translation>
        </message>
        <message>
            <source>Recheck</source>
            <translation>Ricontrolla</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>Clear all</source>
            <translation>Cancella tutto</translation>
        </message>
        <message>
            <source>View help</source>
            <translation>Mostra la guida</translation>
        </message>
    </context>
    <context>
        <name>WdgPreferiti</name>
        <message>
            <source>Compositions</source>
            <translation>Composizioni</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Edit...</source>
            <translation>Modifica...</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Duplicate...</source>
            <translation>Duplica...</translation>
        </message>
        <message>
            <source>Rename...</source>
            <translation>Rinomina...</translation>
        </message>
        <message>
            <source>Add new</source>
            <translation>Aggiungi nuova</translation>
        </message>
        <message>
            <source>New...</source>
            <translation>Nuova...</translation>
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
            <translation>Nome</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
    </context>
    <context>
        <name>WinStartPage</name>
        <message>
            <source>Start page</source>
            <translation>Pagina iniziale</translation>
        </message>
        <message>
            <source>Edit list...</source>
            <translation>Modifica elenco...</translation>
        </message>
        <message>
            <source>Remove all</source>
            <translation>Rimuovi tutto</translation>
        </message>
        <message>
            <source>Add to favorites</source>
            <translation>Aggiungi ai preferiti</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Rimuovi</translation>
        </message>
        <message>
            <source>Highlights</source>
            <translation>In evidenza</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Notizie</translation>
        </message>
        <message>
            <source>Favorites</source>
            <translation>Preferiti</translation>
        </message>
        <message>
            <source>Recent files</source>
            <translation>File recenti</translation>
        </message>
        <message>
            <source>Open file...</source>
            <translation>Apri file...</translation>
        </message>
        <message>
            <source>Create new...</source>
            <translation>Crea nuovo...</translation>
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
            <translation>Barra di modifica</translation>
        </message>
        <message>
            <source>No e-mail address for feedback is set. Enter one in %1.</source>
            <translation>Non è impostato alcun indirizzo e-mail per i commenti. Inserirne uno in %1.</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>&amp;Nuovo...</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <translation>&amp;Apri...</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Chiudi</translation>
        </message>
        <message>
            <source>Close a&amp;ll</source>
            <translation>Chiudi t&amp;utto</translation>
        </message>
        <message>
            <source>&amp;File and accounting properties...</source>
            <translation>Proprietà file e conta&amp;bilità...</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Salva</translation>
        </message>
        <message>
            <source>Save &amp;as...</source>
            <translation>Salva con n&amp;ome...</translation>
        </message>
        <message>
            <source>Sa&amp;ve all</source>
            <translation>Sal&amp;va tutto</translation>
        </message>
        <message>
            <source>Page set&amp;up...</source>
            <translation>I&amp;mposta pagina...</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>S&amp;tampa...</translation>
        </message>
        <message>
            <source>Create P&amp;df...</source>
            <translation>Crea P&amp;df...</translation>
        </message>
        <message>
            <source>Print previe&amp;w...</source>
            <translation>Antep&amp;rima di stampa...</translation>
        </message>
        <message>
            <source>Send file via &amp;Email...</source>
            <translation>Invia fi&amp;le per e-mail...</translation>
        </message>
        <message>
            <source>Open folde&amp;r</source>
            <translation>A&amp;pri cartella</translation>
        </message>
        <message>
            <source>&amp;Clear list recent files</source>
            <translation>Ca&amp;ncella l'elenco dei file recenti</translation>
        </message>
        <message>
            <source>&amp;Add to favorites</source>
            <translation>&amp;Aggiungi ai preferiti</translation>
        </message>
        <message>
            <source>&amp;Edit list favorites...</source>
            <translation>&amp;Modifica l'elenco dei preferiti...</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Esci</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Incolla</translation>
        </message>
        <message>
            <source>Copy from above</source>
            <translation>Copia da sopra</translation>
        </message>
        <message>
            <source>Add row</source>
            <translation>Aggiungi riga</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Grassetto</translation>
        </message>
        <message>
            <source>&amp;Recheck accounting</source>
            <translation>&amp;Ricontrolla la contabilità</translation>
        </message>
        <message>
            <source>Search...</source>
            <translation>Cerca...</translation>
        </message>
        <message>
            <source>Search next</source>
            <translation>Cerca successivo</translation>
        </message>
        <message>
            <source>Columns setup...</source>
            <translation>Impostazione colonne...</translation>
        </message>
        <message>
            <source>File &amp;info</source>
            <translation>&amp;Info file</translation>
        </message>
        <message>
            <source>Add ne&amp;w functionalities...</source>
            <translation>Aggiungi nuove &amp;funzionalità...</translation>
        </message>
        <message>
            <source>&amp;Create file copy...</source>
            <translation>&amp;Crea copia del file...</translation>
        </message>
        <message>
            <source>C&amp;onvert to new file...</source>
            <translation>C&amp;onverti in nuovo file...</translation>
        </message>
        <message>
            <source>Merge &amp;file...</source>
            <translation>&amp;Unisci file...</translation>
        </message>
        <message>
            <source>&amp;Program options...</source>
            <translation>Opzioni del &amp;programma...</translation>
        </message>
        <message>
            <source>&amp;New window</source>
            <translation>&amp;Nuova finestra</translation>
        </message>
        <message>
            <source>&amp;Tile</source>
            <translation>&amp;Affianca</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <translation>&amp;Sovrapponi</translation>
        </message>
        <message>
            <source>Ne&amp;xt window</source>
            <translation>&amp;Finestra successiva</translation>
        </message>
        <message>
            <source>&amp;Previous window</source>
            <translation>Finestra &amp;precedente</translation>
        </message>
        <message>
            <source>Warnin&amp;g messages</source>
            <translation>Messaggi di a&amp;vviso</translation>
        </message>
        <message>
            <source>&amp;Acoustic signal</source>
            <translation>S&amp;egnale acustico</translation>
        </message>
        <message>
            <source>C&amp;lear messages</source>
            <translation>&amp;Cancella i messaggi</translation>
        </message>
        <message>
            <source>&amp;Start page</source>
            <translation>Pagina &amp;iniziale</translation>
        </message>
        <message>
            <source>&amp;User's guide</source>
            <translation>&amp;Guida per l'utente</translation>
        </message>
        <message>
            <source>&amp;Keyboard shortcuts</source>
            <translation>&amp;Scorciatoie da tastiera</translation>
        </message>
        <message>
            <source>&amp;Check for updates...</source>
            <translation>&amp;Cerca aggiornamenti...</translation>
        </message>
        <message>
            <source>&amp;Support center</source>
            <translation>Centro &amp;di supporto</translation>
        </message>
        <message>
            <source>Send feedback by &amp;e-mail...</source>
            <translation>Invia commenti per &amp;e-mail...</translation>
        </message>
        <message>
            <source>&amp;About %1</source>
            <translation>&amp;Informazioni su %1</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>Recent files</source>
            <translation>File recenti</translation>
        </message>
        <message>
            <source>Favori&amp;te files</source>
            <translation>Pre&amp;feriti</translation>
        </message>
        <message>
            <source>&amp;Tools</source>
            <translation>S&amp;trumenti</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>F&amp;inestra</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Guida</translation>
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
            <translation>Messaggi</translation>
        </message>
        <message>
            <source>Messages (%1)</source>
            <translation>Messaggi (%1)</translation>
        </message>
    </context>
    <context>
        <name>kiv::ProgressDisplay</name>
        <message>
            <source>'%1' canceled.</source>
            <translation>'%1' annullato.</translation>
        </message>
        <message>
            <source>'%1' done.</source>
            <translation>'%1' eseguito.</translation>
        </message>
    </context>
</TS>
