#pragma once

#include "convertto_parametri.h"

#include <QString>

#include <memory>

class ConvertTabellaTo;
class KDTabDati;
class KivCartella;
class QIODevice;

// One export of a document, or of one of its tables, into one output file: it owns the
// options, creates the converter of the format, has the accounting rechecked and the file
// information built when asked, hands the tables to the converter and has it write the
// result into the device its caller opened. The caller writes through a temporary file
// (QSaveFile) and keeps it only when Esegui succeeded. A stack object of its caller, run
// once. GUI thread only.
class ArchiviaTo
{
public:
    ArchiviaTo(KivCartella *document, int formato);
    virtual ~ArchiviaTo();
    ArchiviaTo(const ArchiviaTo &) = delete;
    ArchiviaTo &operator=(const ArchiviaTo &) = delete;

    // Whether a converter of the format exists: XHTML (1), the XML form (2), SpreadsheetML (3),
    // PDF (5) and the OpenDocument spreadsheet content (7).
    [[nodiscard]] static bool FormatoDisponibile(int formato);

    // The tables into the converter and the converter's document into the device.
    virtual bool EseguiExport(QIODevice &device) = 0;
    // Tables stored in the document file, never the system keys (50); the file information
    // of this export when includiStat is set.
    [[nodiscard]] virtual bool DaEsportare(const KDTabDati *table) const;
    [[nodiscard]] virtual int IncludiStat() const;

    // The output name made of the document's name, the suffix and the extension, and the
    // two header texts of the document.
    void ImpostaNomeFileDefault();
    // The output file name; with a document, absolute against the document's folder.
    [[nodiscard]] QString GetNomeFile(const KivCartella *document) const;
    // The default name, then the options last used ("__default__" of the favourites);
    // defaults stay where none were stored. False without options.
    bool CaricaPreferito();
    // Stores the options as "__default__" and writes the favourites back (with undo when
    // salva is set). False without options.
    // proposed: the options the command offered before its dialog, as they would be stored
    // had the user changed nothing; stored unchanged they are the last-run entry only.
    bool SalvaPreferito(bool salva, const ConvertTo_Parametri *proposed = nullptr);
    // Runs the export: true when the converter wrote everything. A cancel of the progress
    // makes it false (IsAnnullato), and the caller keeps nothing.
    bool Esegui(QIODevice &device);

    [[nodiscard]] ConvertTo_Parametri *Opzioni() { return m_opzioni.get(); }
    [[nodiscard]] KivCartella *Documento() const { return m_documento; }
    [[nodiscard]] QString IdPreferito() const { return m_idPreferito; }
    [[nodiscard]] bool IsAnnullato() const { return m_annullato; }
    // Why the converter failed, when it knows; empty otherwise.
    [[nodiscard]] QString TestoErrore() const;

protected:
    // The converter of the options' format, or null.
    [[nodiscard]] virtual std::unique_ptr<ConvertTabellaTo> CreaConvertitore() const;
    // One table into the converter's pending texts; false when the converter failed.
    bool ConvertiTabella(KDTabDati *table);

    KivCartella *m_documento = nullptr;
    KDTabDati *m_tabellaInfo = nullptr;
    std::unique_ptr<ConvertTabellaTo> m_convertitore;
    QString m_idPreferito;
    QString m_estensione;
    QString m_suffisso;
    QString m_parolaFormato;
    std::unique_ptr<ConvertTo_Parametri> m_opzioni;
    bool m_annullato = false;
    // This run has rechecked the book as its options ask, before any table is written.
    bool m_ricalcolato = false;
};

// Every exportable table of a document, in the document's order.
class ArchiviaToNormale : public ArchiviaTo
{
public:
    ArchiviaToNormale(KivCartella *document, int formato);
    ~ArchiviaToNormale() override;

    bool EseguiExport(QIODevice &device) override;
};

// One table. Its last-used options are kept per table (the favourites id gets "Tab" and the
// table's XML name), and its default name carries the table's name.
class ArchiviaToSingolaTabella : public ArchiviaTo
{
public:
    ArchiviaToSingolaTabella(KDTabDati *table, int formato);
    ~ArchiviaToSingolaTabella() override;

    bool EseguiExport(QIODevice &device) override;

    [[nodiscard]] KDTabDati *Tabella() const { return m_tabella; }

private:
    KDTabDati *m_tabella = nullptr;
};
