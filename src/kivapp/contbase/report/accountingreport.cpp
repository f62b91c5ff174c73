/*
 * Computes the amounts of the accounting report and then decides which rows of its tables stay.
 * ComputeReport creates the journal, adds one or more series to the calculator for the chosen
 * subdivision and has it calculate and complete the tables. RiempiTabella then clears the keep
 * marks and hands over to the variant's PreparaRighe and CompilaRighe, for which MarcaRighe and
 * SelezionaRighe are the shared tools. These steps meet in the calculator, which gives access to
 * the tables, and in the column ReportKeepRows, where non-empty text means that a row stays. The
 * selection tests computed amounts and removes rows, so it has to follow the calculation and
 * anything that relies on row numbers.
 */
#include "accountingreport.h"

#include "appextention.h"
#include "columnids.h"
#include "appmsg.h"
#include "contamsg.h"
#include "contbase.h"
#include "datiselezionaperiodo.h"
#include "journaltransactions.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listacolonnereport.h"
#include "listaconti.h"
#include "appglobals.h"
#include "msgmgr.h"
#include "strutotaligruppi.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QHash>
#include <QSet>
#include <QVector>

namespace {

// False when the user has cancelled.
bool Step()
{
    // Without a wait tool nobody can cancel, so the run goes on.
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step(1);
}

const QString CurrentFile = QStringLiteral("C");

} // namespace

AccountingReport::AccountingReport(ContBase *document, const ProspettoParam &parameters)
    : m_document(document), m_calcolatore(std::make_unique<CalcolaSeriePeriodi>(document))
{
    m_parametri = parameters;
    // Without an open document behind the accounting the column list stays empty, and the series
    // are later added with no columns.
    if (m_document && m_document->GetDocument()) {
        KivCartella *file = m_document->GetDocument();
        m_colonne = ListaColonneDefault(m_document->GetDatiBaseConta().MultiValuta, false,
                                        file->GetLanguageInfo());
    }
}

AccountingReport::~AccountingReport() = default;

ListaColonneReport AccountingReport::Colonne() const
{
    ListaColonneReport columns;
    columns.colonne = m_colonne;
    return columns;
}

bool AccountingReport::ComputeReport()
{
    if (!m_document)
        return false;
    // The 3 matches the calls of Step below: after the journal, after the series and after the
    // calculation. Change the number together with them.
    WaitToolOperation operation(
        AppMsg(AppMsg::RICALCOLOINCORSO)
            .GetText(m_document->GetDocument() ? m_document->GetDocument()->GetLanguageInfo()
                                               : nullptr),
        3);
    // Cleared before anything can fail, so that after a cancelled or refused run the table getters
    // return null instead of the tables of an earlier run.
    m_calcolato = false;
    m_calcolatore->Reset();

    JournalTransactions &journal = m_calcolatore->Journal();
    journal.Reset();
    JournalTransactionsParam &options = journal.Param();
    options.addOpeningAmounts = true;
    options.addTransactions = true;
    options.addSegmenti = true;
    options.addSeparateLineForCostCenters = true;
    options.addBudget = false;
    options.addAccountInfo = true;
    options.includiAnnoPrecedente = true;
    // The closing entries the checks add belong to the previous years only, which no column
    // of this report reads.
    options.addClosingEntries = m_controlliSaldi;
    journal.CreateJournal(m_document);
    if (!Step())
        return false;

    const int subdivision = m_parametri.paramContiPeriodo.tipoSuddivisione;
    // A value outside 0 to 2 forms no series and takes no second step, yet the run goes on to the
    // calculation and can still return true.
    if (subdivision >= 0 && subdivision <= 2) {
        const bool formed = subdivision == 0   ? CalcolaSeriePeriodoIntero()
                            : subdivision == 1 ? CalcolaSeriePerPeriodi()
                                               : CalcolaSeriePerSegmenti();
        if (!formed || !Step())
            return false;
    }

    m_calcolatore->Calcola();
    m_calcolato = true;
    // The answer is ignored on purpose of order: the amounts are complete and m_calcolato is set,
    // so a cancel at this point no longer changes the result.
    Step();
    if (KDTabDati *accounts = m_calcolatore->GetTabConti())
        m_calcolatore->CompletaTabella(accounts, m_parametri.paramContiPeriodo);
    if (KDTabDati *categories = m_calcolatore->GetTabCategorie())
        m_calcolatore->CompletaTabella(categories, m_parametri.paramContiPeriodo);
    AvvisoMovimentiSenzaData();
    return true;
}

// Works on the caller's copy of the series options: it may switch off periodiAnnoCompleto and, on
// success, fills periodoComplessivo, which the callers then use. False means that no series can be
// formed, and ComputeReport ends with false.
bool AccountingReport::InizioComune(CreaListaSerie_Parametri &parameters, bool wholePeriod,
                                    bool segments) const
{
    if (!m_calcolatore->Journal().GetFileMap().contains(CurrentFile))
        return false;
    // A period given by the user, or a report over the whole period, is not widened to complete
    // years.
    if (parameters.periodo.periodoSpecificato || wholePeriod)
        parameters.periodiAnnoCompleto = false;
    // Applies to all three subdivisions, so a report over the whole period also needs a month
    // count other than 0 and a positive maximum of periods.
    if (parameters.contiPeriodiNrMesi == 0 || parameters.maxNrPeriodi <= 0)
        return false;
    if (segments && parameters.nrLivelloSegmento == 0)
        return false;
    // The range is built on a copy, which leaves parameters.periodo as it was entered and
    // periodoComplessivo unset when the step below fails.
    DatiSelezionaPeriodo range = parameters.periodo;
    range.csPeriodID = QStringLiteral("0");
    if (!range.AggiungiPeriodo(GetPeriodoContabilitaDefault(m_document, false),
                               parameters.periodiAnnoCompleto))
        return false;
    parameters.periodoComplessivo = range;
    return true;
}

bool AccountingReport::CalcolaSeriePeriodoIntero()
{
    CreaListaSerie_Parametri parameters = m_parametri.paramContiPeriodo;
    if (!InizioComune(parameters, true, false))
        return false;
    // A single series over the overall range, with level 0 and an empty segment list, so no
    // segment restricts it. The options for total columns are not read here.
    m_calcolatore->AggiungiSerie(parameters.periodoComplessivo, Colonne(),
                                 CondizioneSerie{m_filtroRighe, false}, false, true, 0, {});
    return true;
}

// Adds one series per period of contiPeriodiNrMesi months, counted from the start of the extended
// range, and then, if asked for, one for the total. The optional segment restricts them all alike.
bool AccountingReport::CalcolaSeriePerPeriodi()
{
    CreaListaSerie_Parametri parameters = m_parametri.paramContiPeriodo;
    if (!InizioComune(parameters, false, false))
        return false;
    const int months = parameters.contiPeriodiNrMesi;
    DatiSelezionaPeriodo range =
        parameters.periodoComplessivo.EstendiAPeriodiInteri(months, parameters.maxNrPeriodi);
    range.csPeriodID = QStringLiteral("0");

    int level = 0;
    QStringList filter;
    const QString segment = parameters.csSegmentoPeriodi;
    if (!segment.isEmpty()) {
        level = GetSegmentLevel(segment);
        // The level is also the number of leading colons to cut off: for "::P1" it is 2 and the
        // filter becomes "P1". With level 0 the filter stays empty.
        if (level > 0)
            filter.append(segment.mid(level));
    }

    const ListaColonneReport columns = Colonne();
    m_calcolatore->DividiColonneTesto(columns);
    const CondizioneSerie condition{m_filtroRighe, false};
    int added = 0;
    for (int i = 1; i <= parameters.maxNrPeriodi; ++i) {
        DatiSelezionaPeriodo period;
        period.SetPeriodoNr(range.csPeriodo_DataInizio, months, i);
        m_calcolatore->AggiungiSerie(period, columns, condition, false, false, level, filter);
        ++added;
        // Stops once a period reaches the end of the range. With 3 months and a range of one year
        // the fourth period ends with the range, so the loop leaves at i = 4 even when
        // maxNrPeriodi is 12.
        if (!(period.csPeriodo_DataFine < range.csPeriodo_DataFine))
            break;
    }
    // After a single period a total would only repeat it. The total is a series of its own over
    // the whole range, not a sum of the columns before it.
    if (parameters.colonnaTotalePeriodi && added > 1)
        m_calcolatore->AggiungiSerie(range, columns, condition, false, false, level, filter);
    return true;
}

// Adds one series per segment code, all over the same overall period, then an optional total, and
// last replaces the segment descriptions if asked to. An empty code list adds no series and still
// counts as success.
bool AccountingReport::CalcolaSeriePerSegmenti()
{
    if (!m_document || !m_document->GetDocument())
        return false;
    CreaListaSerie_Parametri parameters = m_parametri.paramContiPeriodo;
    if (!InizioComune(parameters, false, true))
        return false;
    const QStringList codes = m_calcolatore->ListaSegmenti(parameters);
    const int level = parameters.nrLivelloSegmento;

    const ListaColonneReport columns = Colonne();
    m_calcolatore->DividiColonneTesto(columns);
    const CondizioneSerie condition{m_filtroRighe, false};
    for (const QString &code : codes)
        m_calcolatore->AggiungiSerie(parameters.periodoComplessivo, columns, condition, false,
                                     false, level, {code});
    // The total passes all codes in one list. That longer list is what tells it from the single
    // segments further down.
    if (parameters.colonnaTotaleSegmenti && codes.size() > 1)
        m_calcolatore->AggiungiSerie(parameters.periodoComplessivo, columns, condition, false,
                                     false, level, codes);

    if (parameters.intestazioneSegmenti == 1) {
        ListaConti segments;
        OpzioniListaSegmenti options;
        options.tipo = OpzioniListaSegmenti::SoloValori;
        options.livello = level;
        // Segments are collected from both the accounts and the categories table, so a code found
        // in either can supply a description.
        segments.CaricaSegmenti(m_document->GetTabConti(), options);
        segments.CaricaSegmenti(m_document->GetTabCategorie(), options);
        // The series hold bare codes, while the lookup needs the identifier with its colons: level
        // 2 gives "::", and code "P1" is searched as "::P1".
        const QString prefix(level, QLatin1Char(':'));
        // Held by value, so setting descriptions in the calculator does not disturb the loop.
        const QMap<int, SerieReport> series = m_calcolatore->GetSerie();
        for (auto it = series.cbegin(); it != series.cend(); ++it) {
            // Skips the total, which has several codes and no single description. A code that is
            // not found keeps the description it has.
            if (it->segmenti.size() != 1)
                continue;
            const int found =
                segments.GetEntries().FindByValue(ListaConti::KeyId, prefix + it->segmenti.first());
            if (found >= 0)
                m_calcolatore->ImpostaDescrizioneSegmento(
                    it.key(), segments.GetEntries().At(found).Valore(ListaConti::KeyOrigine));
        }
    }
    return true;
}

QList<int> AccountingReport::IdColonneSerie0() const
{
    return m_calcolatore->IdColonneSerie(SerieReport::Apertura);
}

QList<int> AccountingReport::IdColonneSerie4() const
{
    return m_calcolatore->IdColonneSerie(SerieReport::Movimento);
}

QList<int> AccountingReport::IdColonneSerie3() const
{
    return m_calcolatore->IdColonneSerie(SerieReport::Saldo);
}

// True as soon as one of the given columns holds text in at least one plain series. A missing
// table or a row number out of range counts as no value.
bool AccountingReport::HaValore(const KDTabDati *table, int row,
                                std::initializer_list<int> offsets) const
{
    if (!table || row < 0 || row >= table->GetRowCount())
        return false;
    const TipoRiga &values = table->GetRighe().At(row);
    // Offset 0 yields the first column of each series, and the offsets are added to it: a series
    // starting at 2000 with offset 3 is tested at column 2003.
    const QList<int> bases = m_calcolatore->IdColonneSerie(0);
    for (const int offset : offsets) {
        for (const int base : bases) {
            // The test is for text, not for an amount: a field holding "0.00" would count as a
            // value.
            if (!values.GetCampo(base + offset).isEmpty())
                return true;
        }
    }
    return false;
}

bool AccountingReport::RigaConMovimento(const KDTabDati *table, int row) const
{
    // The balance is included, so a row with a balance but neither debit nor credit also passes.
    return HaValore(table, row, {SerieReport::Avere, SerieReport::Dare, SerieReport::Saldo});
}

// Differs from RigaConMovimento in looking at the opening instead of debit and credit. An account
// with debit 100, credit 100 and both opening and balance empty passes only the other test.
bool AccountingReport::RigaConSaldo(const KDTabDati *table, int row) const
{
    return HaValore(table, row, {SerieReport::Apertura, SerieReport::Saldo});
}

KDTabDati *AccountingReport::GetTabellaConti() const
{
    return m_calcolato ? m_calcolatore->GetTabConti() : nullptr;
}

KDTabDati *AccountingReport::GetTabellaCategorie() const
{
    return m_calcolato ? m_calcolatore->GetTabCategorie() : nullptr;
}

void AccountingReport::AvvisoMovimentiSenzaData()
{
    if (!m_document || !m_document->GetDocument())
        return;
    const QMap<QString, JournalFileInfo> &files = m_calcolatore->Journal().GetFileMap();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // Only the entry of the current file leads to the warning; undated transactions in the
        // journal's other files are passed over.
        if (it.key() != CurrentFile || !it->transactionWithoutDate)
            continue;
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsg(ContaMsg(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa),
                             m_document->GetDocument());
        return;
    }
}

namespace {

namespace Col = kiv::col::Accounts;

// Ends on every path the view reset it begins.
class ViewReset
{
public:
    explicit ViewReset(KDTabDati *table) : m_table(table)
    {
        if (m_table)
            m_table->NotifyViewBeginResetTable();
    }
    ~ViewReset()
    {
        if (m_table)
            m_table->NotifyViewEndResetTable();
    }
    // A copy would send the end of the reset a second time.
    ViewReset(const ViewReset &) = delete;
    ViewReset &operator=(const ViewReset &) = delete;

private:
    KDTabDati *m_table;
};

// HasMark only asks whether the field is empty, so the text itself carries no meaning.
const QString Mark = QStringLiteral("1");

bool HasMark(const TipoRiga &row)
{
    return !row.GetCampo(Col::ReportKeepRows).isEmpty();
}

} // namespace

// Marks rows by their kind, without looking at amounts. It only adds marks and never clears one;
// SelezionaRighe later leaves out its tests for the rows marked here.
void AccountingReport::MarcaRighe(KDTabDati *table, bool descriptionRows, bool accountRows,
                                  bool groupRows, bool otherRows, bool sectionRows)
{
    if (!table)
        return;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const TipoRiga &row = table->GetRighe().At(i);
        // The first filled column decides, in the order section, group, account, description: a
        // row with both a section and a group code follows sectionRows. A row with none of the
        // four follows otherRows.
        bool flag = otherRows;
        if (!row.GetCampo(Col::Section).isEmpty())
            flag = sectionRows;
        else if (!row.GetCampo(Col::Group).isEmpty())
            flag = groupRows;
        else if (!row.GetCampo(Col::Account).isEmpty())
            flag = accountRows;
        else if (!row.GetCampo(Col::Description).isEmpty())
            flag = descriptionRows;
        if (!flag)
            continue;
        QString mark = Mark;
        table->SetCampoChecked(i, Col::ReportKeepRows, mark, 0, CArrotonda::ARROT_HALF_UP, 0);
    }
}

// Marks the rows to keep in several passes and removes the others at the end. The passes build on
// each other: accounts and groups by their amounts, then the group structure, then the empty rows,
// whose fate depends on the marks of their neighbours.
void AccountingReport::SelezionaRighe(KDTabDati *table)
{
    if (!table || !m_document || !m_document->GetDocument())
        return;
    const DatiBaseCartella &data = m_document->GetDocument()->GetDatiBase();
    const ProspettoParam &p = m_parametri;

    for (int i = table->GetRowCount() - 1; i >= 0; --i) {
        // A copy, because marks are written to the table while the fields of this row are still
        // being read.
        const TipoRiga row = table->GetRighe().At(i);
        if (HasMark(row))
            continue;
        const QString account = row.GetCampo(Col::Account);
        const QString group = row.GetCampo(Col::Group);
        if (!account.isEmpty()) {
            // ncdGRConti is the number of the column that holds the account's group. With 0 or
            // less no group is looked up, and the options set on group rows have no effect on the
            // account.
            const QString grouping = p.ncdGRConti > 0 ? row.GetCampo(p.ncdGRConti) : QString();
            int groupRow = -1;
            bool groupTotalsOnly = false;
            bool groupWithMovements = false;
            if (!grouping.isEmpty() && table->FindRiga(Col::Group, grouping, groupRow) &&
                groupRow >= 0) {
                const TipoRiga &parent = table->GetRighe().At(groupRow);
                // Settings on the group row add to the report options for its own accounts; they
                // can switch a restriction or an extension on, but not off.
                groupTotalsOnly = !parent.GetCampo(Col::ReportTotalsOnly).isEmpty();
                groupWithMovements = !parent.GetCampo(Col::ReportWithMovements).isEmpty();
            } else {
                // Discards whatever a failed search left in the variable, since any number from 0
                // up is marked as the group's row below.
                groupRow = -1;
            }
            // An account of kind 5 without a group is kept for its movements alone, even when
            // opzioneConMovimento is off.
            const bool segmentWithMovement =
                grouping.isEmpty() && GetAccountIdKind(account) == 5 && RigaConMovimento(table, i);
            // Leaves before the group is marked, so with totals only a group stays only through
            // its own amounts, an earlier mark or the group pass.
            if (p.opzioneSoloTotali || groupTotalsOnly)
                continue;
            // opzioneSaldoZero keeps each account that gets this far, even one without amounts.
            // Without it, an account whose debit and credit cancel out, with empty opening and
            // balance, needs opzioneConMovimento or the setting on its group.
            const bool keep = p.opzioneSaldoZero || RigaConSaldo(table, i) ||
                              ((p.opzioneConMovimento || groupWithMovements) &&
                               RigaConMovimento(table, i)) ||
                              segmentWithMovement;
            if (!keep)
                continue;
            // A kept account brings its group row along, even if the group shows no amounts. With
            // the option on, the account does not do so.
            if (!p.opzioneEscludiGruppiSenzaConti && groupRow >= 0) {
                QString mark = Mark;
                table->SetCampoChecked(groupRow, Col::ReportKeepRows, mark, data.decimaliImporto,
                                       data.arrotonda, 0);
            }
            table->RigheInPlace().SetCampo(i, Col::ReportKeepRows, Mark);
        } else if (!group.isEmpty()) {
            // Reached only by rows without an account. opzioneSaldoZero is not consulted here, so
            // a group without amounts is not kept by this test.
            const bool withMovements =
                p.opzioneConMovimento || !row.GetCampo(Col::ReportWithMovements).isEmpty();
            if (RigaConSaldo(table, i) || (withMovements && RigaConMovimento(table, i)))
                table->RigheInPlace().SetCampo(i, Col::ReportKeepRows, Mark);
        }
    }

    // Follows the links from Gr to Group and uses the mark column as its flags, so it has to run
    // after the loop that sets the marks. Account rows are left out of its marking.
    StruTotaliGruppi totals(data.decimaliImporto, CArrotonda(data.decimaliImporto, data.arrotonda));
    totals.groupColumn = Col::Group;
    totals.parentColumn = Col::Gr;
    totals.flagsColumn = Col::ReportKeepRows;
    totals.markAccountRows = false;
    totals.TotalizzaTabella(table);

    ListaRighe &rows = table->RigheInPlace();
    // Going upwards, an empty row is kept when the nearest filled row below it is kept. Starting
    // with false, this pass does not keep empty rows at the end of the table.
    bool flag = false;
    for (int i = rows.GetCount() - 1; i >= 0; --i) {
        if (rows.At(i).IsEmpty()) {
            if (flag)
                rows.SetCampo(i, Col::ReportKeepRows, Mark);
        } else {
            flag = HasMark(rows.At(i));
        }
    }
    // The same downwards, for empty rows below a kept row. For the rows kept, empty, dropped,
    // empty, dropped, this pass keeps the first empty row and neither pass keeps the second.
    // Starting with true, it keeps empty rows at the top of the table.
    flag = true;
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (rows.At(i).IsEmpty()) {
            if (flag)
                rows.SetCampo(i, Col::ReportKeepRows, Mark);
        } else {
            flag = HasMark(rows.At(i));
        }
    }
    table->SetRighe(table->GetRighe());

    // Only rows with a mark remain. The extraction moves the rest up, so no row number found
    // before it may be used afterwards.
    StruRigheEstrai keep;
    keep.colonna = Col::ReportKeepRows;
    keep.operatore = StruRigheEstrai::OP_NONVUOTO;
    table->ExtractRows(keep);
}

namespace {

// The plain report names no base for its row percentages: each amount is shown as a share of
// the total of its section, the group in which the row's chain of groups ends before it leaves
// the section (a section runs from one row with a section code to the next; a chart without
// them is one section). A group that totals out of its section is its own base; an account
// outside any group has none.
void ScriviRigheSezione(KDTabDati *table)
{
    namespace Rep = kiv::col::AccountsReport;
    if (!table)
        return;
    ListaRighe &rows = table->RigheInPlace();
    const int count = rows.GetCount();
    // Rows above the first section code keep -1 and so form a section of their own.
    QVector<int> section(count, -1);
    QHash<QString, int> groups;
    int current = -1;
    for (int i = 0; i < count; ++i) {
        const TipoRiga &row = rows.At(i);
        if (!row.GetCampo(Col::Section).isEmpty())
            current = i;
        section[i] = current;
        const QString group = row.GetCampo(Col::Group);
        // When a group code occurs twice, the first row with it is the one that chains lead to.
        if (!group.isEmpty() && !groups.contains(group))
            groups.insert(group, i);
    }
    for (int i = 0; i < count; ++i) {
        const TipoRiga &row = rows.At(i);
        const bool isGroup = !row.GetCampo(Col::Group).isEmpty();
        int reference = -1;
        if (row.GetCampo(Col::Section).isEmpty() &&
            (isGroup || !row.GetCampo(Col::Account).isEmpty())) {
            // A group starts as its own base and an account with none, which is what remains when
            // the first link already fails.
            reference = isGroup ? i : -1;
            QString parent = row.GetCampo(Col::Gr);
            // A chart whose groups total into each other in a ring ends where it comes back.
            QSet<int> seen{i};
            // Say row 1 is an account in group 10, row 2 is group 10 in group 1, row 3 is group 1
            // in group 0, and group 0 stands in the next section. From row 1 the base moves to row
            // 2, then to row 3, and stops there because group 0 lies outside. An unknown group
            // code ends the chain the same way.
            while (!parent.isEmpty()) {
                const auto found = groups.constFind(parent);
                if (found == groups.cend() || section.at(*found) != section.at(i) ||
                    seen.contains(*found))
                    break;
                reference = *found;
                seen.insert(reference);
                parent = rows.At(reference).GetCampo(Col::Gr);
            }
        }
        // The base is stored as a row number counted from 0. A row without a base gets an old
        // number cleared, so that a repeated run does not leave it behind.
        if (reference >= 0)
            rows.SetCampo(i, Rep::ReferenceRow, QString::number(reference));
        else if (!row.GetCampo(Rep::ReferenceRow).isEmpty())
            rows.SetCampo(i, Rep::ReferenceRow, QString());
    }
}

} // namespace

// Both tables need their base rows before the calculator works out the percentages, so the order
// of the three calls matters.
void AccountingReport::PercentualiRigaSezione()
{
    ScriviRigheSezione(m_calcolatore->GetTabConti());
    ScriviRigheSezione(m_calcolatore->GetTabCategorie());
    m_calcolatore->CalcolaPercentualiRiga();
}

void AccountingReport::RiempiTabella(KDTabDati *table)
{
    if (!table)
        return;
    // Begins the reset before the rows are replaced and ends it when the function returns, so the
    // view does not follow the single changes in between.
    ViewReset reset(table);
    ListaRighe rows = table->GetRighe();
    // Marks left from an earlier run would make SelezionaRighe keep those rows without testing
    // them.
    rows.RemoveCampoAll(Col::ReportKeepRows);
    table->SetRighe(rows);
    // Only one of these values comes from the options. If a variant hands the five on to
    // MarcaRighe in this order, description and section rows are marked beforehand, groups only
    // while opzioneEscludiGruppiSenzaConti is off, and accounts are left to the selection. The
    // versions of this call and the next in this class do nothing, so here only the old marks are
    // cleared.
    PreparaRighe(table, true, false, !m_parametri.opzioneEscludiGruppiSenzaConti, false, true);
    CompilaRighe(table);
}
