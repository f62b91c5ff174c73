/*
 * Runs a periodic balance report: builds the journal, has a calculator total one series of columns
 * for the whole period, each sub-period or each segment, and keeps the resulting column lists.
 * Calcola drives it, choosing one of three methods that hand series to the calculator; these work
 * on copies of the options and write back only periodoComplessivo. The queries on undated
 * transactions and the segment headings read the series and columns a run leaves behind, so they
 * come after Calcola.
 */
#include "reportcalcolaserie.h"

#include "appextention.h"
#include "columnids.h"
#include "contamsg.h"
#include "contbase.h"
#include "ireportitem.h"
#include "journaltransactions.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listaconti.h"
#include "listarighe.h"
#include "parametrireport.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportbilanciotext.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

namespace {

// Key that InizioSerie requires in the journal's file map; it has the same value as the default
// origineFile of QueryContiOpzioni.
const QString CurrentYear = QStringLiteral("C");

// The steps never stop the computation: the user's cancel is not asked here.
void PassoSerie()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step(1);
}

// The first row whose account is the id; -1.
int RigaDelConto(const KDTabDati *table, const QString &id)
{
    if (!table)
        return -1;
    const ListaRighe &rows = table->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (rows.At(i).GetCampo(kiv::col::Accounts::Account) == id)
            return i;
    }
    return -1;
}

} // namespace

// The accounting period is read once here, so a later change of it in the document is not seen by
// this object. A null document is accepted: the period stays unset and Calcola returns false.
ReportCalcolaSerie::ReportCalcolaSerie(ContBase *document,
                                       ReportBilancioPerGruppi_Parametri *parameters)
    : m_documento(document), m_parametri(parameters),
      m_calcolatore(std::make_unique<CalcolaSeriePeriodi>(document))
{
    if (m_documento)
        m_periodoContabile = GetPeriodoContabilitaDefault(m_documento, false);
}

ReportCalcolaSerie::~ReportCalcolaSerie() = default;

// May be null: Calcola tests the same pointer before completing the table.
KDTabDati *ReportCalcolaSerie::GetTabellaConti() const
{
    return m_calcolatore->GetTabConti();
}

KDTabDati *ReportCalcolaSerie::GetTabellaCategorie() const
{
    return m_calcolatore->GetTabCategorie();
}

// Returns false without touching the results when an input is null or calcolato is already true.
// True means the run finished, not that it has data: when a series method returns early, the
// calculator still runs, with no series added.
bool ReportCalcolaSerie::Calcola()
{
    if (!m_documento || !m_documento->GetDocument() || !m_parametri || calcolato)
        return false;
    KivCartella *file = m_documento->GetDocument();
    // The count of 3 matches the three PassoSerie calls below; a step added or removed must change
    // both.
    WaitToolOperation operation(ReportBilancioText(ReportBilancioText::REP_DIALOG_CAPTION2)
                                    .GetText(file->GetLanguageInfo()),
                                3);
    m_calcolatore->Reset();
    calcolato = false;
    // The journal is built on the first run only. A later run, made with calcolato false again,
    // resets the calculator but reuses the journal as it stands.
    if (!m_preparato) {
        Prepara();
        m_preparato = true;
    }
    PassoSerie();
    switch (m_parametri->paramContiPeriodo.tipoSuddivisione) {
    case 0:
        CalcolaPeriodoIntero();
        break;
    case 1:
        CalcolaPerPeriodi();
        break;
    case 2:
        CalcolaPerSegmenti();
        break;
    default:
        break;
    }
    PassoSerie();
    m_calcolatore->Calcola();
    PassoSerie();
    // These are copies, so the headings ImpostaIntestazioniSegmenti writes later do not reach the
    // calculator's own columns.
    m_bilancio = m_calcolatore->GetColonneBilancio();
    m_conto = m_calcolatore->GetColonneConto();
    m_note = m_calcolatore->GetColonneNote();
    // Copied after the switch, so that the tables are completed with the periodoComplessivo the
    // series method has just stored.
    const CreaListaSerie_Parametri series = m_parametri->paramContiPeriodo;
    if (KDTabDati *accounts = m_calcolatore->GetTabConti())
        m_calcolatore->CompletaTabella(accounts, series);
    if (KDTabDati *categories = m_calcolatore->GetTabCategorie())
        m_calcolatore->CompletaTabella(categories, series);
    calcolato = true;
    operation.End();
    return true;
}

// All options are set before CreateJournal, which reads the document once for every kind of
// subdivision: segments, cost centre lines, budget and previous year are therefore asked for even
// if the chosen report uses none of them.
void ReportCalcolaSerie::Prepara()
{
    JournalTransactions &journal = m_calcolatore->Journal();
    journal.Reset();
    JournalTransactionsParam &options = journal.Param();
    options.addOpeningAmounts = true;
    options.addTransactions = true;
    options.addSegmenti = true;
    options.addSeparateLineForCostCenters = true;
    options.addBudget = true;
    options.addBudgetOpeningAmounts = true;
    options.addAccountInfo = true;
    options.includiAnnoPrecedente = true;
    journal.CreateJournal(m_documento);
    ++m_costruzioniGiornale;
}

// Depends on the file map filled by CreateJournal, so it is meaningful only after Prepara. When
// false, the series methods add nothing and leave periodoComplessivo as it was.
bool ReportCalcolaSerie::InizioSerie() const
{
    return m_documento && m_parametri &&
           m_calcolatore->Journal().GetFileMap().contains(CurrentYear);
}

ListaColonneReport ReportCalcolaSerie::Colonne() const
{
    return m_parametri->parametriColonne;
}

// Column 0 means no row condition: the parameters are still copied, but attiva stays false.
CondizioneSerie ReportCalcolaSerie::Condizione() const
{
    CondizioneSerie condition;
    condition.condizione = m_parametri->righeEstrai;
    condition.attiva = m_parametri->righeEstrai.colonna != 0;
    return condition;
}

void ReportCalcolaSerie::CalcolaPeriodoIntero()
{
    if (!InizioSerie())
        return;
    CreaListaSerie_Parametri parameters = m_parametri->paramContiPeriodo;
    DatiSelezionaPeriodo overall = parameters.periodo;
    overall.csPeriodID = QStringLiteral("0");
    parameters.periodiAnnoCompleto = false;
    // The month count and maximum are not used for a single whole period, yet a zero in either
    // still means no series here, as in the other two methods.
    if (parameters.contiPeriodiNrMesi == 0 || parameters.maxNrPeriodi <= 0)
        return;
    // A failure leaves the run without series and the stored periodoComplessivo unchanged.
    if (!overall.AggiungiPeriodo(m_periodoContabile, false))
        return;
    // The only series added with the fifth argument true; level 0 and an empty list mean no
    // segment filter.
    m_calcolatore->AggiungiSerie(overall, Colonne(), Condizione(), false, true, 0, {});
    m_parametri->paramContiPeriodo.periodoComplessivo = overall;
}

void ReportCalcolaSerie::CalcolaPerPeriodi()
{
    if (!InizioSerie())
        return;
    CreaListaSerie_Parametri parameters = m_parametri->paramContiPeriodo;
    DatiSelezionaPeriodo overall = parameters.periodo;
    overall.csPeriodID = QStringLiteral("0");
    // An explicitly given period wins over the full-year option, which would otherwise be passed
    // to AggiungiPeriodo.
    if (parameters.periodo.periodoSpecificato)
        parameters.periodiAnnoCompleto = false;
    const int months = parameters.contiPeriodiNrMesi;
    if (months == 0 || parameters.maxNrPeriodi <= 0)
        return;
    if (!overall.AggiungiPeriodo(m_periodoContabile, parameters.periodiAnnoCompleto))
        return;
    overall = overall.EstendiAPeriodiInteri(months, parameters.maxNrPeriodi);
    // The extended period replaces the whole object, so the id is set again.
    overall.csPeriodID = QStringLiteral("0");

    int level = 0;
    QStringList filter;
    const QString segment = parameters.csSegmentoPeriodi;
    // The level is also the number of leading characters to drop: for "::B" at level 2, mid(2)
    // leaves "B" as the filter. A level that is not positive means no filter, and a negative one
    // is brought back to 0.
    if (!segment.isEmpty()) {
        level = GetSegmentLevel(segment);
        if (level > 0)
            filter.append(segment.mid(level));
        else
            level = 0;
    }
    const ListaColonneReport columns = Colonne();
    m_calcolatore->DividiColonneTesto(columns);
    const CondizioneSerie condition = Condizione();
    int added = 0;
    // Periods are counted from the start of the extended range, up to the maximum. With 3 months
    // and a range of one year, the fourth ends with the range, so the loop stops with added at 4.
    // The test comes after the series is added, so the period reaching the end is included, and a
    // total follows only if there are at least two.
    for (int i = 1; i <= parameters.maxNrPeriodi; ++i) {
        DatiSelezionaPeriodo period;
        period.SetPeriodoNr(overall.csPeriodo_DataInizio, months, i);
        m_calcolatore->AggiungiSerie(period, columns, condition, false, false, level, filter);
        ++added;
        if (!(period.csPeriodo_DataFine < overall.csPeriodo_DataFine))
            break;
    }
    // The total series takes the columns marked to show only in the total, as no period does.
    if (parameters.colonnaTotalePeriodi && added > 1)
        m_calcolatore->AggiungiSerie(overall, columns, condition, true, false, level, filter);
    m_parametri->paramContiPeriodo.periodoComplessivo = overall;
}

void ReportCalcolaSerie::CalcolaPerSegmenti()
{
    if (!InizioSerie())
        return;
    CreaListaSerie_Parametri parameters = m_parametri->paramContiPeriodo;
    DatiSelezionaPeriodo overall = parameters.periodo;
    overall.csPeriodID = QStringLiteral("0");
    parameters.periodiAnnoCompleto = false;
    const int level = parameters.nrLivelloSegmento;
    // Level 0 names no segment to divide by, so nothing is added.
    if (parameters.contiPeriodiNrMesi == 0 || parameters.maxNrPeriodi <= 0 || level == 0)
        return;
    const QStringList codes = m_calcolatore->ListaSegmenti(parameters);
    if (!overall.AggiungiPeriodo(m_periodoContabile, false))
        return;
    const ListaColonneReport columns = Colonne();
    m_calcolatore->DividiColonneTesto(columns);
    const CondizioneSerie condition = Condizione();
    // Every series covers the same period and differs only in its filter. Codes A and B give one
    // series for {A}, one for {B} and, if the total is asked for, one for {A, B}; a single code
    // gets no total, which would repeat it.
    for (const QString &code : codes)
        m_calcolatore->AggiungiSerie(overall, columns, condition, false, false, level, {code});
    if (parameters.colonnaTotaleSegmenti && codes.size() > 1)
        m_calcolatore->AggiungiSerie(overall, columns, condition, true, false, level, codes);
    // Without any segment no series was added: the options keep the range they had.
    if (!codes.isEmpty())
        m_parametri->paramContiPeriodo.periodoComplessivo = overall;
}

// Looks only at files some series draws on: an undated transaction in another journal file does
// not count, and a series whose file is not in the map is skipped.
bool ReportCalcolaSerie::ConMovimentiSenzaData() const
{
    const QMap<QString, JournalFileInfo> &files = m_calcolatore->Journal().GetFileMap();
    const QMap<int, SerieReport> &series = m_calcolatore->GetSerie();
    for (const SerieReport &serie : series) {
        const auto file = files.constFind(serie.fileOrigine);
        if (file != files.cend() && file->transactionWithoutDate)
            return true;
    }
    return false;
}

// Gives one message per series, not per file: two series on the same file yield two messages with
// the same text, told apart by the series key in extraText.
QVector<MsgMgrMessage> ReportCalcolaSerie::GetMessaggiSenzaData() const
{
    QVector<MsgMgrMessage> messages;
    if (!m_documento)
        return messages;
    KivCartella *file = m_documento->GetDocument();
    const ContaMsg entry(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa);
    const QMap<QString, JournalFileInfo> &files = m_calcolatore->Journal().GetFileMap();
    const QMap<int, SerieReport> &series = m_calcolatore->GetSerie();
    for (auto it = series.cbegin(); it != series.cend(); ++it) {
        const auto found = files.constFind(it->fileOrigine);
        if (found == files.cend() || !found->transactionWithoutDate)
            continue;
        MsgMgrMessage message;
        message.document = file;
        message.table = nullptr;
        // Null table and row -1: the message concerns a series and points to no table row.
        message.row = -1;
        message.column = 0;
        message.extraText = QString::number(it.key());
        message.text = entry.GetText(file ? file->GetLanguageInfo() : nullptr);
        message.msgId = entry.GetMsgId();
        message.type = 0;
        messages.append(message);
    }
    return messages;
}

// Changes only the balance and income column lists, not the notes, and only for a subdivision by
// segments. The row found in table is passed to TrovaItem, so sections must number its items by
// the rows of that same table.
void ReportCalcolaSerie::ImpostaIntestazioniSegmenti(const IReportItem *sections,
                                                     const KDTabDati *table)
{
    if (!sections || !m_documento || !m_parametri ||
        m_parametri->paramContiPeriodo.tipoSuddivisione != 2)
        return;
    ListaConti segments;
    OpzioniListaSegmenti options;
    options.tipo = OpzioniListaSegmenti::SoloValori;
    options.livello = m_parametri->paramContiPeriodo.nrLivelloSegmento;
    // Accounts and categories go into one list, so a segment defined in either table can supply a
    // description.
    segments.CaricaSegmenti(m_documento->GetTabConti(), options);
    segments.CaricaSegmenti(m_documento->GetTabCategorie(), options);
    const QMap<int, SerieReport> &series = m_calcolatore->GetSerie();
    for (QList<ColonnaReport> *list : {&m_bilancio, &m_conto}) {
        for (ColonnaReport &column : *list) {
            // The calculator keeps a segment series' code in segmentoSerie.
            const QString code = column.segmentoSerie;
            if (code.isEmpty())
                continue;
            const auto serie = series.constFind(column.idSerie);
            if (serie == series.cend() || serie->livelloSegmento <= 0)
                continue;
            // Rebuilds the full segment id from level and bare code: level 2 and "B" give "::B",
            // the form searched for in both the segment list and the table. The check above keeps
            // the level positive.
            const QString key = QString(serie->livelloSegmento, QLatin1Char(':')) + code;
            QString description;
            const int entry = segments.GetEntries().FindByValue(ListaConti::KeyId, key);
            if (entry >= 0)
                description = segments.GetEntries().At(entry).Valore(ListaConti::KeyOrigine);
            if (!description.isEmpty())
                column.descrizioneSegmento = description;
            const int row = RigaDelConto(table, key);
            if (row >= 0) {
                const IReportItem *item = sections->TrovaItem(row);
                const ParametriReport *parameters = item ? item->GetParametri() : nullptr;
                if (parameters) {
                    const TriStateQString own = parameters->GetDescrizione();
                    // A description set in the section wins even when empty: the text is then
                    // empty and the report heading is left alone, without falling back to the
                    // segment's own description.
                    const QString text = own.IsSet() ? own.value : description;
                    if (!text.isEmpty())
                        column.descrizioneSegmentoReport = text;
                }
            }
        }
    }
}
