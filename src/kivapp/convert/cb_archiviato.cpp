/*
 * Writes the accounting archive: reports, tables, periods, VAT periods, account cards and file
 * information, in that order and each only when its element is chosen in the options. EseguiExport
 * prepares the transactions and VAT tables, lets Passi run the blocks, has the converter write the
 * file and then puts the tables back. The blocks put their text into the converter, not into the
 * device. Each step reports through Passo, and a false from it or from a block ends the archive
 * before the file is written. A part that merely has nothing to show returns true and the rest
 * goes on.
 */
#include "cb_archiviato.h"

#include "accountingreportvarianti.h"
#include "appglobals.h"
#include "appmsg.h"
#include "contatext.h"
#include "contbase.h"
#include "converttabellato.h"
#include "csspagesize.h"
#include "datiselezionaperiodo.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "listaconti.h"
#include "listarighe.h"
#include "nomicampo.h"
#include "prospettoparam.h"
#include "reportbilanciotext.h"
#include "riassuntoiva.h"
#include "schedaconto_parametri.h"
#include "strutabella.h"
#include "struvista.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextStream>

namespace {

constexpr int ColonnaSaldoScheda = 1200;
const QString NomePreferitoDefault = QStringLiteral("__default__");

// The static lives inside the function, so it is constructed at the first use, whatever the
// initialisation order of other files. Returning a reference lets SetCreaReportBilancio both take
// the old function out and put the new one in.
CB_ArchiviaTo::CreaReportBilancio &CreatoreBilancio()
{
    static CB_ArchiviaTo::CreaReportBilancio creator;
    return creator;
}

// The identifier form of the catalogue text's first part: the name a block carries in the
// progress and in the XML wrappers.
QString NomeXml(int code, KivCartella *document)
{
    return NomiCampo::FromCatalogue(ContaText(code), document->GetLanguageInfo()).Name;
}

// Puts back every property the table had and removes those it gained.
void RipristinaProprieta(KDTabDati *table, const ContCampo &saved)
{
    // The range covers the larger of the two key sets. With saved keys up to 5 and present keys up
    // to 8, keys 6 to 8 are overwritten too; stopping at 5 would leave what was added since.
    const int last = qMax(saved.GetMaxColonna(), table->GetProperties().GetMaxColonna());
    for (int key = 0; key <= last; ++key)
        table->SetProperty(key, saved[key]);
}

} // namespace

CB_ArchiviaTo::CB_ArchiviaTo(KivCartella *document, int formato) : ArchiviaTo(document, formato)
{
    // The options must be of this derived type, because GetParametri casts to it without a check.
    m_opzioni = std::make_unique<CB_ArchiviaTo_parametri>(formato, document);
}

CB_ArchiviaTo::~CB_ArchiviaTo() = default;

// Returns the function installed before, so that a caller can put it back later. The moved-from
// object is overwritten at once.
CB_ArchiviaTo::CreaReportBilancio CB_ArchiviaTo::SetCreaReportBilancio(CreaReportBilancio creator)
{
    CreaReportBilancio previous = std::move(CreatoreBilancio());
    CreatoreBilancio() = std::move(creator);
    return previous;
}

CB_ArchiviaTo_parametri *CB_ArchiviaTo::GetParametri() const
{
    return static_cast<CB_ArchiviaTo_parametri *>(m_opzioni.get());
}

// Null without a document and also when the document's action is not an accounting one;
// EseguiExport tests this before the blocks, which use the result directly.
ContBase *CB_ArchiviaTo::GetContBase() const
{
    return m_documento ? dynamic_cast<ContBase *>(m_documento->GetAction()) : nullptr;
}

// Replaces the base rule entirely: neither persistence nor the system table id counts, only
// whether the options contain the table's id with its print flag set.
bool CB_ArchiviaTo::DaEsportare(const KDTabDati *table) const
{
    return table && IsElementoIncluso(table->GetId());
}

// Unlike in the base class this is a number of progress steps, not a yes or no. With the file
// information on, 12 elements and two of the four blocks chosen it returns 1 + 12 + 2 = 15, and
// Passi announces 8 + 15 = 23.
int CB_ArchiviaTo::IncludiStat() const
{
    const CB_ArchiviaTo_parametri *params = GetParametri();
    int steps = params->includiStat ? 1 : 0;
    steps += params->GetNrElementi();
    for (const int block : {CB_ArchiviaTo_parametri::ID_CONTIPERIODO,
                            CB_ArchiviaTo_parametri::ID_CATEGORIEPERIODO,
                            CB_ArchiviaTo_parametri::ID_IVAPERIODI,
                            CB_ArchiviaTo_parametri::ID_SCHEDECONTO}) {
        if (IsElementoIncluso(block))
            ++steps;
    }
    return steps;
}

int CB_ArchiviaTo::GetVistaTabella(const KDTabDati *table) const
{
    return table ? GetVistaElemento(table->GetId(), table) : 0;
}

// The options keep the view by its XML name, while the converter wants its number, so the name is
// looked up in the structure the table has now. The result is 0 when the table, the element or the
// name is missing, or when no view has that name. The element id is passed separately because a
// table built for a block is looked up under the block's id.
int CB_ArchiviaTo::GetVistaElemento(int itemId, const KDTabDati *table) const
{
    const CB_ArchiviaTo_parametri::Item *item = GetParametri()->TrovaElemento(itemId);
    if (!table || !item || item->viewSelected.isEmpty())
        return 0;
    const StruTabella &structure = table->GetStruttura();
    for (int i = 0; i < structure.GetViewCount(); ++i) {
        if (structure.ViewAt(i).XmlName == item->viewSelected)
            return structure.ViewAt(i).Number;
    }
    return 0;
}

// An id the options do not know counts as not included.
bool CB_ArchiviaTo::IsElementoIncluso(int itemId) const
{
    const CB_ArchiviaTo_parametri::Item *item = GetParametri()->TrovaElemento(itemId);
    return item && item->print;
}

// Advances the progress by one and tells whether to go on. Without a progress tool nothing can be
// cancelled, so the answer is true.
bool CB_ArchiviaTo::Passo(const QString &text)
{
    WaitTool *tool = WaitTool::Instance();
    if (!tool)
        return true;
    if (text.isEmpty())
        tool->Step();
    else
        tool->Step(text);
    return !tool->IsCanceled();
}

bool CB_ArchiviaTo::EseguiExport(QIODevice &device)
{
    ContBase *cont = GetContBase();
    if (!m_documento || !m_convertitore || !cont)
        return false;
    KDTabDati *transactions = m_documento->GetTabDati(103);
    // The transactions are touched only when they are part of the archive; the same flag later
    // decides whether they are put back.
    const bool conMovimenti = transactions && DaEsportare(transactions);
    StruTabella saved;
    if (conMovimenti) {
        cont->UpdateTransactionsCalculatedColumns();
        saved = transactions->GetStruttura();
        StruVista cardColumns;
        cont->DefineAccountCardColumns(cardColumns);
        // The columns of the account card are added to a copy, so that saved keeps the structure
        // to return to at the end.
        StruTabella widened = saved;
        widened.AppendColumnsAll(cardColumns);
        transactions->SetStruttura(widened);
    }

    // The archive computes the VAT report table for its own options and periods. That is the
    // archive's content, not the user's: the table and the document's saved state are given
    // back as they were, or the tab would show the archive's last quarter, to be saved with
    // the file.
    KDTabDati *vat = m_documento->GetTabDati(111);
    const bool wasModified = m_documento->IsModified();
    ListaRighe vatRows;
    StruTabella vatStructure;
    ContCampo vatProperties;
    if (vat) {
        vatRows = vat->GetRighe();
        vatStructure = vat->GetStruttura();
        vatProperties = vat->GetProperties();
    }

    // ScriviFile is not reached when a block failed or the user cancelled. The result is kept
    // instead of returned at once, because the tables below have to be put back in either case.
    const bool written = Passi(device) && m_convertitore->ScriviFile(device, m_documento);

    if (vat) {
        vat->SetStruttura(vatStructure);
        vat->SetRighe(vatRows);
        RipristinaProprieta(vat, vatProperties);
    }
    if (conMovimenti) {
        // Rows and structure are put back separately: first the values under this column go, then
        // the structure from before the widening returns.
        transactions->RigheInPlace().RemoveCampoAll(ColonnaSaldoScheda);
        transactions->SetStruttura(saved);
    }
    // The flag is only cleared here, never set: a document that had unsaved changes keeps them
    // marked.
    if (!wasModified)
        m_documento->SetModified(false);
    // The caller reports a failure with the file's name and TestoErrore; a message from here
    // would say it twice.
    return written;
}

// The order of the blocks is the order of their texts in the file. The device is not used, since
// the texts gather in the converter until ScriviFile.
bool CB_ArchiviaTo::Passi(QIODevice & /*device*/)
{
    ContBase *cont = GetContBase();
    // The 8 are the calls of Passo made whatever the options: one after the first report, two
    // after the second, one each after the VAT summary, the periods, the VAT periods and the
    // cards, and one at the end.
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), 8 + IncludiStat());

    // A report that cannot be built returns no error: it is left out and the archive goes on.
    ScriviBilancio(CB_ArchiviaTo_parametri::ID_BILANCIO1);
    if (!Passo())
        return false;
    ScriviBilancio(CB_ArchiviaTo_parametri::ID_BILANCIO2);
    if (!Passo() || !Passo())
        return false;

    KDTabDati *vat = m_documento->GetTabDati(111);
    // The summary has to be computed before the loop below, so that table 111 holds the figures
    // for the archive's options when its turn comes.
    if (cont->GetDatiBaseConta().ConIva && vat && DaEsportare(vat)) {
        if (!Passo(ContaText(ContaText::RIASSUNTO_IVA_NOMETAB).GetText()))
            return false;
        const RiassuntoIva_Parametri &options = GetParametri()->parametriIva;
        RiassuntoIva summary(cont, options, options.csSingoloCodice);
        (void)summary.computeVatSummary();
    }
    if (!Passo())
        return false;

    for (KivDataUnit *unit = m_documento->NextDataUnit(nullptr); unit;
         unit = m_documento->NextDataUnit(unit)) {
        // Every unit the program builds is a table; anything else is skipped, not an end.
        if (!unit->IsTabDati())
            continue;
        auto *table = static_cast<KDTabDati *>(unit);
        // Tables that are not included are passed over, yet they advance the progress as well, so
        // a cancel is noticed between them too.
        if (DaEsportare(table) && !ScriviInBuffer(table, GetVistaTabella(table)))
            return false;
        if (!Passo(table->GetDisplayName()))
            return false;
    }

    // Runs one block writer on a text of its own and hands that text over only on success.
    // ScriviPeriodi leaves the text empty because it passes its tables on itself; ScriviSchede
    // hands over part of it while it runs.
    const auto blocco = [this](bool (CB_ArchiviaTo::*write)(QTextStream &)) {
        QString text;
        QTextStream out(&text);
        if (!(this->*write)(out))
            return false;
        out.flush();
        m_convertitore->AggiungiTesto(text);
        return true;
    };

    // One report run yields both the accounts and the categories, so either choice starts the
    // block and ScriviPeriodi decides which of the two to write.
    if (IsElementoIncluso(CB_ArchiviaTo_parametri::ID_CONTIPERIODO) ||
        IsElementoIncluso(CB_ArchiviaTo_parametri::ID_CATEGORIEPERIODO)) {
        if (!Passo(NomeXml(ContaText::CONTIPERIODO_NOMETAB, m_documento)))
            return false;
        if (!blocco(&CB_ArchiviaTo::ScriviPeriodi))
            return false;
    }
    if (!Passo())
        return false;

    if (IsElementoIncluso(CB_ArchiviaTo_parametri::ID_IVAPERIODI)) {
        if (!Passo(NomeXml(ContaText::IVACODPERIODO_NOMETAB, m_documento)))
            return false;
        if (!blocco(&CB_ArchiviaTo::ScriviIvaPeriodi))
            return false;
    }
    if (!Passo())
        return false;

    // The card table is tested here because ScriviSchede treats a missing one as a failure, which
    // would end the whole archive.
    if (cont->GetTabSchedaConto() && IsElementoIncluso(CB_ArchiviaTo_parametri::ID_SCHEDECONTO)) {
        if (!Passo(NomeXml(ContaText::SCHEDECONTO_NOMETAB, m_documento)))
            return false;
        if (!blocco(&CB_ArchiviaTo::ScriviSchede))
            return false;
    }
    if (!Passo())
        return false;

    if (IsElementoIncluso(CB_ArchiviaTo_parametri::ID_INFOFILE)) {
        // The run has already rechecked the book when its options ask for it: a second
        // recheck here would only repeat it (and, when not asked, change what is archived).
        m_tabellaInfo = m_documento->BuildExportFileInfoTable(m_ricalcolato);
        // Without a table the file information is left out and the archive still succeeds.
        if (m_tabellaInfo) {
            if (!Passo(m_tabellaInfo->GetDisplayName()))
                return false;
            if (!ScriviInBuffer(m_tabellaInfo, GetVistaTabella(m_tabellaInfo)))
                return false;
        }
    }
    // The last step checks for a cancel once more, so one made during the file information still
    // prevents the file from being written.
    return Passo();
}

// The counterpart of ConvertiTabella for a chosen view; on failure the partial text is dropped.
bool CB_ArchiviaTo::ScriviInBuffer(KDTabDati *table, int viewId)
{
    QString text;
    QTextStream out(&text);
    if (!m_convertitore->ScriviTabella(out, table, viewId))
        return false;
    out.flush();
    m_convertitore->AggiungiTesto(text);
    return true;
}

// For these two elements viewSelected holds the name of a report composition, not of a table view.
// Nothing is written for a book that is neither double entry nor of the cash type, or when no
// builder is installed.
void CB_ArchiviaTo::ScriviBilancio(int itemId)
{
    ContBase *cont = GetContBase();
    const CB_ArchiviaTo_parametri::Item *item = GetParametri()->TrovaElemento(itemId);
    if (!item || !item->print || !(cont->IsContDoppia() || cont->IsTipoCassa()))
        return;
    // The report creators live above this library: the program installs the builder (the
    // balance sheet by groups of a double entry, the enhanced statement of a cash book).
    const CreaReportBilancio &creator = CreatoreBilancio();
    if (!creator)
        return;
    const QString &composition = item->viewSelected;
    // A named composition gives the title, then the element's description, then the catalogue
    // text. "Annual" becomes the title as it is; "__default__" with the description "Balance"
    // gives "Balance".
    QString title;
    if (!composition.isEmpty() && composition != NomePreferitoDefault)
        title = composition;
    else if (!item->descr.isEmpty())
        title = item->descr;
    else
        title = ReportBilancioText(ReportBilancioText::REP_DIALOG_CAPTION).GetSourceText();
    Report::DocumentNode report(title);
    Report::CssStyleSheet sheet;
    const QPair<double, double> size = Report::CssPageSize().GetOrientedSize();
    // The report and its style sheet are locals, filled by the builder and converted before they
    // go out of scope. When the builder returns false nothing is converted.
    if (creator(*cont, composition, &report, &sheet, QSizeF(size.first, size.second)))
        (void)m_convertitore->ScriviReport(&report, &sheet);
}

namespace {

// A part of the archive that needs the periods of the accounting, left out of a book that has
// none: without the dates of its accounting period (File properties) and without a dated
// transaction.
void LeftOutWithoutPeriod(const QString &part)
{
    // This only informs: both callers report success afterwards, so the other parts of the archive
    // are still written.
    const QString text =
        QCoreApplication::translate("CB_ArchiviaTo",
                                    "%1 is left out of the archive: the accounting period has "
                                    "no start and end date (File properties) and no "
                                    "transaction has a date.")
            .arg(part);
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->AddMessageText(text);
}

} // namespace

// True means written or nothing to write; false means a failure and ends the archive. One of the
// tables 100 and 101 is enough to go on, while zero months or no allowed periods switch the part
// off.
bool CB_ArchiviaTo::ScriviPeriodi(QTextStream & /*out*/)
{
    ContBase *cont = GetContBase();
    const CB_ArchiviaTo_parametri &params = *GetParametri();
    if ((!m_documento->GetTabDati(100) && !m_documento->GetTabDati(101)) ||
        params.contiPeriodiNrMesi == 0 || params.maxNrPeriodi <= 0)
        return true;
    ProspettoParam report;
    report.opzioneConMovimento = true;
    report.paramContiPeriodo.tipoSuddivisione = 1;
    report.paramContiPeriodo.contiPeriodiNrMesi = params.contiPeriodiNrMesi;
    report.paramContiPeriodo.periodiAnnoCompleto = params.periodiAnnoCompleto;
    report.paramContiPeriodo.maxNrPeriodi = params.maxNrPeriodi;
    report.paramContiPeriodo.colonnaTotalePeriodi = true;
    report.paramContiPeriodo.periodo = params.periodo;

    // Without a start and an end there are no periods to divide: the rest of the archive is
    // still whole, and the user learns why this part is missing.
    if (!params.periodo.periodoSpecificato) {
        // The range is only tested here and not passed on: the report keeps the period of the
        // options, even when none is specified.
        const DatiSelezionaPeriodo range = GetPeriodoContabilitaDefault(cont, false);
        if (range.csPeriodo_DataInizio.isEmpty() || range.csPeriodo_DataFine.isEmpty()) {
            LeftOutWithoutPeriod(QCoreApplication::translate("CB_ArchiviaTo",
                                                             "The accounts by period"));
            return true;
        }
    }

    // The kind of book selects the report class. A book of another kind has no such report, which
    // counts as success.
    std::unique_ptr<AccountingReport> run;
    if (cont->IsCassaSemplice() || cont->IsEntrateUscite())
        run = std::make_unique<AccountingReportCassa>(cont, report);
    else if (cont->IsContDoppia())
        run = std::make_unique<AccountingReportDoppia>(cont, report);
    else
        return true;
    if (!run->Esegui())
        return false;
    // The two tables are chosen independently, so each is tested against its own element and takes
    // its view from there.
    if (KDTabDati *accounts = run->GetTabellaConti();
        accounts && IsElementoIncluso(CB_ArchiviaTo_parametri::ID_CONTIPERIODO)) {
        if (!ScriviInBuffer(accounts,
                            GetVistaElemento(CB_ArchiviaTo_parametri::ID_CONTIPERIODO, accounts)))
            return false;
    }
    if (KDTabDati *categories = run->GetTabellaCategorie();
        categories && IsElementoIncluso(CB_ArchiviaTo_parametri::ID_CATEGORIEPERIODO)) {
        if (!ScriviInBuffer(categories, GetVistaElemento(
                                            CB_ArchiviaTo_parametri::ID_CATEGORIEPERIODO,
                                            categories)))
            return false;
    }
    return true;
}

// Table 111 is computed anew for each period and written at once, because the next period replaces
// its figures. The rows and structure left by the last period are put back by EseguiExport, the
// properties at the end of this method.
bool CB_ArchiviaTo::ScriviIvaPeriodi(QTextStream &out)
{
    KDTabDati *vat = m_documento->GetTabDati(111);
    if (!vat)
        return true;
    const bool xml = GetParametri()->tipoFormato == 2;
    const QString wrapper = QStringLiteral("VatReportPeriods");
    if (xml) {
        // The wrapper is opened before the checks below, so in XML it is present, though without
        // periods, even when they find nothing to write.
        ConvertTabellaTo::ApriElemento(out, wrapper);
        if (!m_convertitore->Prepara(out, vat))
            return false;
    }
    // Once the wrapper is open and prepared, the method has to leave through this function, or the
    // element would stay unclosed. The earlier return after Prepara needs no closing, as the
    // caller drops the text of a failed block.
    const auto fine = [&](bool result) {
        if (xml)
            ConvertTabellaTo::ChiudiElemento(out, wrapper);
        return result;
    };
    const CB_ArchiviaTo_parametri &params = *GetParametri();
    if (params.ivaPeriodiNrMesi == 0)
        return fine(true);

    ContBase *cont = GetContBase();
    const DatiSelezionaPeriodo accounting = GetPeriodoContabilitaDefault(cont, false);
    QString start;
    QString end;
    // The period chosen in the options comes before that of the accounting; if neither is
    // specified both dates stay empty.
    if (params.periodo.periodoSpecificato) {
        start = params.periodo.GetDataInizio();
        end = params.periodo.GetDataFine();
    } else if (accounting.periodoSpecificato) {
        start = accounting.GetDataInizio();
        end = accounting.GetDataFine();
    }
    // Whole years replace even a period chosen above. The dates are texts of the form YYYYMMDD: an
    // accounting period from 20230701 to 20240630 becomes 20230101 to 20241231.
    if (params.periodiAnnoCompleto) {
        const QString from = accounting.GetDataInizio();
        const QString to = accounting.GetDataFine();
        if (from.size() >= 4 && to.size() >= 4) {
            start = from.left(4) + QLatin1String("0101");
            end = to.left(4) + QLatin1String("1231");
        }
    }
    if (start.isEmpty() || end.isEmpty()) {
        LeftOutWithoutPeriod(QCoreApplication::translate("CB_ArchiviaTo", "The VAT report by period"));
        return fine(true);
    }

    const ContCampo savedProperties = vat->GetProperties();
    m_convertitore->Opzioni().senzaListe = true;
    // Failures leave the loop with break instead of returning, so that the list option and the
    // table's properties are reset below.
    bool ok = true;
    for (int n = 1; n <= params.maxNrPeriodi; ++n) {
        // A fresh copy for each turn: the period set on it neither carries over to the next turn
        // nor changes the options of the archive.
        RiassuntoIva_Parametri options = params.parametriIva;
        options.periodo.SetPeriodoNr(start, params.ivaPeriodiNrMesi, n);
        RiassuntoIva summary(cont, options, options.csSingoloCodice);
        if (!summary.computeVatSummary()) {
            ok = false;
            break;
        }
        // Belongs between the computation and the writing, so that the table carries this period's
        // dates when the converter reads it.
        options.periodo.ScriviInProprietaTabella(vat);
        if (!m_convertitore->ScriviTabella(out, vat, 0)) {
            ok = false;
            break;
        }
        // Text comparison follows the calendar because year, month and day come in that order with
        // fixed widths. From 20240101 with quarters and the end 20241231, the fourth period ends
        // on 20241231 and stops the loop, even if maxNrPeriodi is 10.
        if (options.periodo.GetDataFine() >= end)
            break;
    }
    m_convertitore->Opzioni().senzaListe = false;
    RipristinaProprieta(vat, savedProperties);
    return fine(ok);
}

// Writes the account cards in one of two ways: with sections one table for each account, without
// them a single table prepared for all the accounts together.
bool CB_ArchiviaTo::ScriviSchede(QTextStream &out)
{
    ContBase *cont = GetContBase();
    KDTabDati *card = cont->GetTabSchedaConto();
    if (!card)
        return false;
    const bool xml = GetParametri()->tipoFormato == 2;
    const QString wrapper = QStringLiteral("AccountsCards");
    if (xml) {
        ConvertTabellaTo::ApriElemento(out, wrapper);
        if (!m_convertitore->Prepara(out, card))
            return false;
    }
    const bool sezioni = !m_convertitore->Opzioni().senzaSezioni;
    if (sezioni)
        (void)m_convertitore->InizioSezione(ContaText(ContaText::ARCHIVIA_TITSCHEDENUM).GetText());

    // A copy of the book's settings for all cards: the archive's period and the account list are
    // set on it without changing what the book keeps.
    SchedaConto_Parametri params = cont->GetDatiBaseConta().schedaContoTutte;
    params.periodo = GetParametri()->periodo;
    params.listaConti.CaricaConti(cont->GetTabConti(), OpzioniListaConti());
    // Categories join the list only in a book that has a table for them.
    if (cont->GetTabCategorie())
        params.listaConti.CaricaConti(cont->GetTabCategorie(), OpzioniListaConti());

    m_convertitore->Opzioni().senzaListe = true;
    // Views of the card table are told once, around the whole rebuilding. Both branches below
    // record a failure in ok and run on, so the matching end call is reached.
    card->NotifyViewBeginResetTable();
    bool ok = true;
    if (!sezioni) {
        params.includiContiSenzaMovimenti = true;
        params.listaConti.SelezionaTipo(0, true);
        KDTabDati *cards = cont->PreparePrintData(params);
        if (!cards) {
            ok = false;
        } else {
            // The combined table is named after the title of the cards in the document's language,
            // not in that of the program.
            cards->SetName(
                ContaText(ContaText::ARCHIVIA_TITSCHEDENUM).GetText(m_documento->GetLanguageInfo()));
            ok = m_convertitore->ScriviTabella(out, cards, 0);
        }
    } else {
        const ListaContCampo entries = params.listaConti.GetEntries();
        // A second progress with one step for each account; Passo in the loop advances it and
        // notices a cancel between two cards.
        WaitToolOperation progress(entries.GetCount());
        // Nothing edits the transactions while the cards are written: one pass over them
        // serves every card.
        ContBase::CardBatch batch(cont);
        for (int i = 0; ok && i < entries.GetCount(); ++i) {
            if (!Passo()) {
                ok = false;
                break;
            }
            // The same parameters serve every card; only the account changes from turn to turn.
            params.csConto = entries.At(i)[ListaConti::KeyId];
            KDTabDati *built = cont->CallBuildAccountCard(params);
            ok = built && m_convertitore->ScriviTabella(out, built, 0);
            // Each card's text goes to the converter at once, instead of a thousand cards
            // growing one text: what was written before stays first, the rest follows.
            out.flush();
            // This is the string blocco created for the stream. Emptying it after the handover
            // keeps a card from being added twice; at the end it holds only what was written
            // since, such as the closing tag. The first handover also carries the opening of the
            // wrapper, so the order stays right.
            if (QString *written = out.string(); ok && written) {
                m_convertitore->AggiungiTesto(*written);
                written->resize(0);
            }
        }
        (void)m_convertitore->FineSezione();
    }
    m_convertitore->Opzioni().senzaListe = false;
    card->NotifyViewEndResetTable();
    // Written after the last handover, so the closing tag reaches the converter through blocco,
    // behind all the cards.
    if (xml)
        ConvertTabellaTo::ChiudiElemento(out, wrapper);
    return ok;
}
