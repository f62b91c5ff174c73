/*
 * Runs one export from options to finished output. The constructor sets the names that go with the
 * format and leaves the options to the subclass, so every step that needs them first tests for
 * null. Esegui creates the converter, rechecks the book when asked and then calls the subclass's
 * EseguiExport, which hands over table texts and ends with ScriviFile. The converter stays a
 * member after the run, so that TestoErrore can still ask it for the reason of a failure.
 */
#include "archiviato.h"

#include "appmsg.h"
#include "apptext.h"
#include "converttabellatohtml.h"
#include "convtoexcel.h"
#include "convtoods.h"
#include "convtopdf.h"
#include "convtoxml.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivdataunit.h"
#include "msgmgr.h"
#include "savedbookguard.h"
#include "tipofile.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QFileInfo>
#include <QIODevice>
#include <QTextStream>

namespace {

// Loading and saving must use the same entry name, or the options stored by one run would not be
// found by the next.
const QString NomePreferitoDefault = QStringLiteral("__default__");

} // namespace

// m_opzioni is still null when this returns: the subclass constructor has to create it, otherwise
// CaricaPreferito, SalvaPreferito and Esegui return false. The favourites id differs by format, so
// the options last used for PDF do not replace those for Excel.
ArchiviaTo::ArchiviaTo(KivCartella *document, int formato) : m_documento(document)
{
    switch (formato) {
    case 2:
        m_idPreferito = QStringLiteral("ArchiviaXml");
        m_estensione = QStringLiteral("xml");
        m_parolaFormato = QStringLiteral("xml");
        break;
    case 3:
        m_idPreferito = QStringLiteral("ArchiviaExcel");
        // The extension has two parts: a document titled "conti" gets the default name
        // "conti.excel.xls".
        m_estensione = QStringLiteral("excel.xls");
        m_parolaFormato = QStringLiteral("excel");
        break;
    case 5:
        m_idPreferito = QStringLiteral("ArchiviaPdf");
        m_estensione = QStringLiteral("pdf");
        m_parolaFormato = QStringLiteral("pdf");
        break;
    default:
        m_idPreferito = QStringLiteral("ArchiviaHtml");
        m_estensione = QStringLiteral("html");
        m_parolaFormato = QStringLiteral("html");
        break;
    }
}

ArchiviaTo::~ArchiviaTo() = default;

// Has to agree with the cases of CreaConvertitore: a number accepted here without a case there
// would make Esegui return false before anything is written.
bool ArchiviaTo::FormatoDisponibile(int formato)
{
    return formato == 1 || formato == 2 || formato == 3 || formato == 5 || formato == 7;
}

bool ArchiviaTo::DaEsportare(const KDTabDati *table) const
{
    if (!table)
        return false;
    if (table->IsPersistentRows() && table->GetId() != KivDataUnit::ID_SYSTEMTABLE)
        return true;
    // The file information is recognised by pointer, not by id. Until EseguiExport has built it
    // m_tabellaInfo is null, and no table matches.
    return table == m_tabellaInfo && IncludiStat() != 0;
}

int ArchiviaTo::IncludiStat() const
{
    return m_opzioni && m_opzioni->includiStat ? 1 : 0;
}

void ArchiviaTo::ImpostaNomeFileDefault()
{
    if (!m_opzioni || !m_documento)
        return;
    // completeBaseName drops only the last extension. A title "conti.2024.abc" with the suffix
    // "Giornale" and the format PDF gives "conti.2024.Giornale.pdf".
    QString name = QFileInfo(m_documento->GetTitle(true)).completeBaseName();
    if (!m_suffisso.isEmpty())
        name += QLatin1Char('.') + m_suffisso;
    m_opzioni->csFileName = name + QLatin1Char('.') + m_estensione;
    m_opzioni->csIntestazione1 = m_documento->GetDatiBase().intestazione1;
    m_opzioni->csIntestazione2 = m_documento->GetDatiBase().intestazione2;
}

QString ArchiviaTo::GetNomeFile(const KivCartella *document) const
{
    if (!m_opzioni)
        return QString();
    // No name stays no name: the folder alone is no file to write.
    if (!document || m_opzioni->csFileName.isEmpty())
        return m_opzioni->csFileName;
    return document->AggiungiPathCartella(m_opzioni->csFileName);
}

bool ArchiviaTo::CaricaPreferito()
{
    if (!m_opzioni)
        return false;
    // The defaults go in first and the stored options are read over them. In the reverse order the
    // document's name and headers would replace the stored ones.
    ImpostaNomeFileDefault();
    const IPreferiti store(m_documento, m_idPreferito,
                           AppText(AppText::ARCHIVIA).GetText() + m_parolaFormato);
    (void)store.GetParametriPreferito(NomePreferitoDefault, *m_opzioni);
    return true;
}

bool ArchiviaTo::SalvaPreferito(bool salva, const ConvertTo_Parametri *proposed)
{
    if (!m_opzioni)
        return false;
    IPreferiti store(m_documento, m_idPreferito,
                     AppText(AppText::ARCHIVIA).GetText() + m_parolaFormato);
    // Read as the store reads a proposal: the options offered where it holds none.
    if (proposed) {
        ConvertTo_Parametri offered = *proposed;
        (void)store.GetParametriPreferito(NomePreferitoDefault, offered);
    }
    (void)store.SalvaPreferito(NomePreferitoDefault, *m_opzioni);
    (void)store.Salva(salva);
    return true;
}

// Reads m_opzioni without a test, so it may be called only once the options exist; Esegui checks
// them first. The class follows tipoFormato of the options, not the number given to the
// constructor.
std::unique_ptr<ConvertTabellaTo> ArchiviaTo::CreaConvertitore() const
{
    switch (m_opzioni->tipoFormato) {
    case 1:
        return std::make_unique<ConvertTabellaToHtml>(*m_opzioni);
    case 2:
        return std::make_unique<ConvToXml>(*m_opzioni);
    case 3:
        return std::make_unique<ConvToExcel>(*m_opzioni);
    case 5: {
        auto pdf = std::make_unique<ConvToPdf>(*m_opzioni);
        pdf->SetTitolo(m_opzioni->csIntestazione1 + QLatin1Char(' ') + m_opzioni->csIntestazione2 +
                       QLatin1Char(' ') + m_opzioni->csIntestazione3);
        return pdf;
    }
    case 7:
        return std::make_unique<ConvToOds>(*m_opzioni);
    default:
        return nullptr;
    }
}

// False stands for missing options, a format without converter, a failed write or a cancel;
// m_annullato tells the cancel from the others.
bool ArchiviaTo::Esegui(QIODevice &device)
{
    m_annullato = false;
    WaitToolOperation progress(AppMsg(AppMsg::ESPORTADATI).GetText(), 2);
    if (!m_opzioni)
        return false;
    // An export is a command the user just gave: its recheck's and its converter's messages are
    // shown even after the notices were switched off.
    if (MsgMgr *messages = kiv::GetDocumentMsgMgr())
        messages->SetMsgDisplay(true);
    m_convertitore = CreaConvertitore();
    if (!m_convertitore)
        return false;
    // Every text the converter writes here is handed over with AggiungiTesto.
    m_convertitore->ConsegnaParziale(true);
    // Cleared first, because EseguiExport passes it on to the file information: a run without
    // recheck must not claim one.
    m_ricalcolato = false;
    if (m_opzioni->ricalcolaTutto && m_documento) {
        if (KivAction *action = m_documento->GetAction()) {
            // A recheck that finds every figure as saved leaves a saved book unmodified; one
            // that corrected a figure does not.
            SavedBookGuard saved(m_documento);
            action->RecheckAll();
            m_ricalcolato = true;
        }
    }
    // Without a progress tool the export runs all the same, but it cannot be cancelled.
    WaitTool *tool = WaitTool::Instance();
    if (tool)
        tool->Step();
    const bool written = EseguiExport(device);
    // A cancel ends the rows early; what was written so far is no export.
    if (tool && tool->IsCanceled()) {
        // This holds even when EseguiExport returned true: a cancel noticed after the last table
        // still discards the export.
        m_annullato = true;
        return false;
    }
    return written;
}

QString ArchiviaTo::TestoErrore() const
{
    // There is no converter before Esegui, nor after a run that had no options or an unknown
    // format; the text is then empty.
    return m_convertitore ? m_convertitore->TestoErrore() : QString();
}

// The table is written into a text of its own, in view 0. The converter gets that text only after
// ScriviTabella succeeded, so a table that failed halfway adds nothing.
bool ArchiviaTo::ConvertiTabella(KDTabDati *table)
{
    QString text;
    QTextStream out(&text);
    if (!m_convertitore->ScriviTabella(out, table, 0))
        return false;
    out.flush();
    m_convertitore->AggiungiTesto(text);
    return true;
}

ArchiviaToNormale::ArchiviaToNormale(KivCartella *document, int formato)
    : ArchiviaTo(document, formato)
{
    // The same number serves the base class for its names and the options for the converter.
    m_opzioni = std::make_unique<ConvertTo_Parametri>(formato);
}

ArchiviaToNormale::~ArchiviaToNormale() = default;

// The file information has to be built before the loop, since DaEsportare compares each table with
// m_tabellaInfo. A table that fails ends the export without ScriviFile.
bool ArchiviaToNormale::EseguiExport(QIODevice &device)
{
    if (!m_documento || !m_convertitore)
        return false;
    // The recheck the options ask for has just run (or was not asked for): the file
    // information describes the book as it is written and does not recheck it again.
    if (m_opzioni->includiStat)
        m_tabellaInfo = m_documento->BuildExportFileInfoTable(m_ricalcolato);
    // A converter that writes in order needs the device before the first table. For the others the
    // second call is skipped and the device reaches them in ScriviFile.
    if (m_convertitore->ScriveInOrdine() && !m_convertitore->IniziaScrittura(device, m_documento))
        return false;
    // Every unit the program builds is a table; anything else is skipped, not an end.
    for (KivDataUnit *unit = m_documento->NextDataUnit(nullptr); unit;
         unit = m_documento->NextDataUnit(unit)) {
        if (!unit->IsTabDati())
            continue;
        KDTabDati *table = static_cast<KDTabDati *>(unit);
        if (DaEsportare(table) && !ConvertiTabella(table))
            return false;
    }
    return m_convertitore->ScriviFile(device, m_documento);
}

// A null table is accepted: the base gets a null document, the options still exist, and
// EseguiExport returns false.
ArchiviaToSingolaTabella::ArchiviaToSingolaTabella(KDTabDati *table, int formato)
    : ArchiviaTo(table ? table->GetDocument() : nullptr, formato), m_tabella(table)
{
    m_opzioni = std::make_unique<ConvertTo_Parametri>(formato);
    if (!table)
        return;
    // For PDF and a table with the XML name "Accounts" the id becomes "ArchiviaPdfTabAccounts".
    m_idPreferito += QLatin1String("Tab") + table->GetXmlName();
    // The display name is passed through NomeFileValido because it becomes part of a file name.
    // The XML format takes the XML name instead.
    m_suffisso = TipoFile::NomeFileValido(table->GetDisplayName());
    switch (formato) {
    case 2:
        m_suffisso = table->GetXmlName();
        break;
    case 3:
        m_opzioni->creaNomiCelle = true;
        break;
    case 5:
        // These are starting values for a single table; options stored for it and read by
        // CaricaPreferito afterwards can replace them.
        m_opzioni->conCopertina = false;
        m_opzioni->conIndice = false;
        m_opzioni->opzioneReportPdf = false;
        m_opzioni->senzaSezioni = true;
        break;
    default:
        break;
    }
}

ArchiviaToSingolaTabella::~ArchiviaToSingolaTabella() = default;

// DaEsportare is not asked here: the table was chosen explicitly, so it is written even when it is
// not one of the persistent ones.
bool ArchiviaToSingolaTabella::EseguiExport(QIODevice &device)
{
    if (!m_tabella || !m_convertitore)
        return false;
    if (m_convertitore->ScriveInOrdine() && !m_convertitore->IniziaScrittura(device, m_documento))
        return false;
    if (!ConvertiTabella(m_tabella))
        return false;
    return m_convertitore->ScriviFile(device, m_documento);
}
