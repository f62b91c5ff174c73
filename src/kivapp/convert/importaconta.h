#pragma once

#include "defstrutdatiexport.h"
#include "listarighe.h"

#include <QString>

class ContBase;
class KDTabDati;
class ListaContCampo;
class TipoRiga;

// What every importer of an accounting shares: the document that receives the rows, the
// source (a file, or the clipboard under the file's name), how a file without byte-order mark
// is decoded, and the rows read so far, keyed by the target table's column ids.
//
// The importer holds one reference on the document for its life, so the document stays open
// while it runs; a null document is allowed (no reference, the options keep their defaults)
// for reading a statement text without an accounting. One run per object; GUI thread only.
class ImportaConta
{
public:
    ImportaConta(ContBase *documento, const QString &nomeFile, bool daAppunti);
    ~ImportaConta();
    ImportaConta(const ImportaConta &) = delete;
    ImportaConta &operator=(const ImportaConta &) = delete;

    // The source text split into cells at the separator found on it (quoted fields kept
    // whole). The clipboard when daAppunti, else the file: a byte-order mark wins, without
    // one utf8 chooses between UTF-8 and Latin-1. A file that cannot be read posts "File
    // not found" with its name and answers false.
    [[nodiscard]] bool LeggiTesto(ListaContCampo &righeTesto);

    // The source text with a header line of column names read into righe with the table's
    // columns and stored forms; false when the text cannot be read. A line with a number that
    // cannot be read whole gives no row (ConvertiValoriRighe names it).
    [[nodiscard]] bool LeggiRigheConIntestazione(KDTabDati *tabella);

    // The source for the message naming a row left out: the file (none for the clipboard) and
    // the line of the first row converted.
    [[nodiscard]] OrigineRighe Origine(int primaLinea) const;

    // One row per row of the source table appended to righe, each filled column by column
    // (CopiaRigaPerNomeColonna); nothing when either table is missing.
    void PrendiRigheTabella(KDTabDati *sorgente, KDTabDati *destinazione);

    ContBase *documento = nullptr;
    QString nomeFile;
    bool utf8 = true;
    bool daAppunti = false;
    ListaRighe righe;
};

// Fills target from the source row column by column, over the target table's columns in
// their order: columns that take no input are skipped; a built-in column (id up to 4095)
// takes the source's value of the same id unless soloColonneUtente; a user column takes the
// value of the source column of the same XML name (case-sensitive). A value enters only when
// the target table's input check accepts it (the check posts its own message otherwise).
void CopiaRigaPerNomeColonna(KDTabDati *sorgente, const TipoRiga &rigaSorgente,
                             KDTabDati *destinazione, TipoRiga &rigaDestinazione,
                             bool soloColonneUtente);
