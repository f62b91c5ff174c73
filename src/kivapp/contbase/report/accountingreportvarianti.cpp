/*
 * Runs the accounting report of a cash book and of a double entry. Esegui chooses an arrangement
 * by report type; each arrangement has ComputeReport fill the report tables first, then decides
 * which rows they keep. The two grouped arrangements of the double entry share one path: a
 * temporary work table receives the group rows, RaggruppaConti places the accounts among them, and
 * the accounts table takes over the result before its rows are selected. Scope guards remove the
 * work table, close the view reset and release an opened layout, so an early return needs no
 * cleanup of its own.
 */
#include "accountingreportvarianti.h"

#include "contatext.h"
#include "contbase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "doppiamsg.h"
#include "msgmgr.h"
#include "appglobals.h"
#include "columnids.h"
#include "appextention.h"
#include "waittooloperation.h"
#include "contprosp1.h"
#include "kivcartmgr.h"
#include "nomicampo.h"
#include "tipofile.h"

#include <QScopeGuard>
#include <QStringList>

namespace {

// The progress text of a run: the accounts report table's name in identifier form.
QString ProgressText(const ContBase *document)
{
    // Esegui asks for this text before anything has checked the document, so a missing document or
    // accounting must end in a null language here, not in a dereference.
    LangModuleInfo *language = document && document->GetDocument()
                                   ? document->GetDocument()->GetLanguageInfo()
                                   : nullptr;
    // Only the part before the first semicolon is kept: "A;B" gives "A", and a text without a
    // semicolon comes back whole.
    return ContaText(ContaText::PROSP_CONTI_NOMETAB).GetText(language).section(QLatin1Char(';'), 0, 0);
}

} // namespace

bool AccountingReportCassa::Esegui()
{
    WaitToolOperation operation(ProgressText(m_document), 1);
    if (m_parametri.tipoProspetto != 0)
        return false;
    // The result is dropped on purpose of the return below: Calcolato() answers for the run, so a
    // computed report whose tables were not refilled is not a failure by itself.
    AggiornaTabelle();
    return Calcolato();
}

bool AccountingReportCassa::AggiornaTabelle()
{
    if (!ComputeReport())
        return false;
    KDTabDati *accounts = GetTabellaConti();
    KDTabDati *categories = GetTabellaCategorie();
    // One of the two tables is enough to go on, so RiempiTabella can be called with a null table.
    if (!accounts && !categories)
        return false;
    PercentualiRigaSezione();
    RiempiTabella(accounts);
    RiempiTabella(categories);
    return true;
}

void AccountingReportCassa::PreparaRighe(KDTabDati *table, bool descriptionRows, bool accountRows,
                                         bool groupRows, bool otherRows, bool sectionRows)
{
    MarcaRighe(table, descriptionRows, accountRows, groupRows, otherRows, sectionRows);
}

void AccountingReportCassa::CompilaRighe(KDTabDati *table)
{
    if (m_document && m_document->IsTipoCassa())
        SelezionaRighe(table);
}

bool AccountingReportDoppia::Esegui()
{
    WaitToolOperation operation(ProgressText(m_document), 1);
    // Types other than 0, 1 and 2 are refused before anything is computed.
    switch (m_parametri.tipoProspetto) {
    case 0:
        AggiornaTabelle();
        return Calcolato();
    case 1:
        AggiornaPerGruppo();
        return Calcolato();
    case 2:
        AggiornaDaVista();
        return Calcolato();
    default:
        return false;
    }
}

bool AccountingReportDoppia::AggiornaTabelle()
{
    // The computation comes before the test on the visible table, so the report can be computed
    // although this method returns false and leaves the rows as they are.
    const bool computed = ComputeReport();
    KDTabDati *accounts = GetTabellaConti();
    if (!computed || m_parametri.tabIdVisibile != 100 || !accounts)
        return false;
    PercentualiRigaSezione();
    RiempiTabella(accounts);
    return true;
}

void AccountingReportDoppia::PreparaRighe(KDTabDati *table, bool descriptionRows, bool accountRows,
                                          bool groupRows, bool otherRows, bool sectionRows)
{
    MarcaRighe(table, descriptionRows, accountRows, groupRows, otherRows, sectionRows);
}

void AccountingReportDoppia::CompilaRighe(KDTabDati *table)
{
    if (m_document && m_document->IsContDoppia())
        SelezionaRighe(table);
}

namespace {

constexpr int WorkTableId = 1002;

// Removes and deletes the work table on every path.
class WorkTable
{
public:
    // Get() is null without a document or when the table could not be created; the caller must
    // test it before use.
    WorkTable(KivCartella *document, int modelId)
        : m_document(document),
          m_table(document ? document->CreateSystemTable(WorkTableId, modelId) : nullptr)
    {
    }
    ~WorkTable()
    {
        if (m_document && m_table)
            m_document->RemoveDataUnit(m_table);
    }
    // A copy would remove the same table from the document a second time.
    WorkTable(const WorkTable &) = delete;
    WorkTable &operator=(const WorkTable &) = delete;

    [[nodiscard]] KDTabDati *Get() const { return m_table; }

private:
    KivCartella *m_document;
    KDTabDati *m_table;
};

// Pairs the begin and end notifications of a table reset, so that views get the end on every
// return. The table is used unchecked: it must not be null and must outlive the guard.
class ViewResetGuard
{
public:
    explicit ViewResetGuard(KDTabDati *table) : m_table(table)
    {
        m_table->NotifyViewBeginResetTable();
    }
    ~ViewResetGuard() { m_table->NotifyViewEndResetTable(); }
    ViewResetGuard(const ViewResetGuard &) = delete;
    ViewResetGuard &operator=(const ViewResetGuard &) = delete;

private:
    KDTabDati *m_table;
};

} // namespace

bool AccountingReportDoppia::AggiornaPerGruppo()
{
    if (!m_document || !m_document->IsContDoppia() || !m_document->GetDocument())
        return false;
    const bool computed = ComputeReport();
    KDTabDati *accounts = GetTabellaConti();
    KDTabDati *totals = m_document->GetTabTotali();
    if (!computed || m_parametri.tabIdVisibile != 100 || !accounts || !totals)
        return false;
    // Opened only after the tests above, since the guard needs a table. Being declared before the
    // work table it is destroyed after it, so the work table is already gone when the views are
    // told that the reset has ended.
    ViewResetGuard reset(accounts);
    // A column set here keeps RaggruppaConti from looking one up by csCmdParam2. Both settings
    // stay in m_parametri after the run.
    m_parametri.ncdGRConti = kiv::col::Accounts::BClass;
    m_parametri.opzioneSegnalaMancaRagr = true;
    WorkTable work(m_document->GetDocument(), totals->GetId());
    if (!work.Get())
        return false;
    // The Totals rows serve as the groups: an account whose BClass is "1" goes to the row whose
    // Group is "1".
    work.Get()->SetRighe(totals->GetRighe());
    RaggruppaConti(work.Get());
    // The selection has to follow RaggruppaConti, which replaces all rows of the accounts table.
    CompilaRighe(accounts);
    return true;
}

void AccountingReportDoppia::RaggruppaConti(KDTabDati *workTable)
{
    namespace Col = kiv::col::Accounts;
    KDTabDati *accounts = GetTabellaConti();
    if (!workTable || !accounts || !m_document || !m_document->IsContDoppia() ||
        !m_document->GetDocument())
        return;
    KivCartella *document = m_document->GetDocument();
    // The name is searched first, the XML name only if that fails or gives column 0. When the
    // column stays 0, no account has grouping text and every one is left out of the arrangement.
    if (m_parametri.ncdGRConti == 0 && !m_parametri.csCmdParam2.isEmpty()) {
        int column = 0;
        const StruVista &columns = workTable->GetStruttura().GetColonne();
        if (!columns.FindColumnByName(m_parametri.csCmdParam2, column, true) || column == 0)
            columns.FindColumnByXmlName(m_parametri.csCmdParam2, column, true);
        m_parametri.ncdGRConti = column;
    }
    const int grouping = m_parametri.ncdGRConti;

    // Inserting needs no key upkeep while the key columns are off.
    const int key1 = workTable->GetKeyColumn2();
    // The names run crosswise: key1 holds key column 2 and key2 holds the key column. The restore
    // after the loop relies on the same pairing.
    const int key2 = workTable->GetKeyColumn();
    workTable->SetKeyColumn2(0);
    workTable->SetKeyColumn(0);
    ListaRighe arranged = workTable->GetRighe();
    // The group rows of the work table by id; the first row of an id wins.
    QHash<QString, int> groups;
    for (int g = 0; g < arranged.GetCount(); ++g) {
        const QString id = arranged.At(g).GetCampo(Col::Group);
        if (!id.isEmpty() && !groups.contains(id))
            groups.insert(id, g);
    }

    const int sourceId =
        accounts->GetFirstInteger() > 0 ? accounts->GetFirstInteger() : int(kiv::tab::Accounts);
    KivDataUnit *source = document->GetDataUnit(sourceId);
    const bool multiCurrency = m_document->GetDatiBaseConta().MultiValuta;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (int i = 0; i < accounts->GetRowCount(); ++i) {
        TipoRiga row = accounts->GetRighe().At(i);
        const QString account = row.GetCampo(Col::Account);
        const QString group = grouping > 0 ? row.GetCampo(grouping) : QString();
        // Report rows without an account, such as headings or totals, are not carried over; the
        // group rows come from the work table alone.
        if (account.isEmpty())
            continue;
        // An account without grouping text finds no group either.
        const auto found = group.isEmpty() ? groups.cend() : groups.constFind(group);
        if (found != groups.cend()) {
            row.SetCampo(Col::Gr, group);
            row.SetRigaOrigine(i);
            // The index is the group row's current place, so the account lands just above it. With
            // groups A at 0 and B at 1, a first account of A goes to 0 and moves A to 1 and B to
            // 2; a second goes to 1, below the first and still above A.
            const int at = *found;
            arranged.InsertAt(at, row, true);
            // The rows from the insertion on moved down by one.
            for (auto it = groups.begin(); it != groups.end(); ++it) {
                // The group's own index must move too, hence the equality: otherwise the next
                // account of the group would land above the earlier ones and reverse their order.
                if (*it >= at)
                    ++*it;
            }
            continue;
        }
        // An amount counts by its text being present, whatever its value; the currency columns
        // count only in a multi-currency accounting.
        const bool hasAmounts =
            !row.GetCampo(Col::Opening).isEmpty() || !row.GetCampo(Col::Balance).isEmpty() ||
            !row.GetCampo(Col::Debit).isEmpty() || !row.GetCampo(Col::Credit).isEmpty() ||
            (multiCurrency && (!row.GetCampo(Col::OpeningCurrency).isEmpty() ||
                               !row.GetCampo(Col::BalanceCurrency).isEmpty()));
        if (m_parametri.opzioneSegnalaMancaRagr && GetAccountIdKind(account) == 1 && hasAmounts &&
            messages)
            messages->AddMsgTextRowType2(DoppiaMsg(DoppiaMsg::CONTOSENZARAGR), account, source, i,
                                         Col::Gr);
    }
    workTable->SetRighe(arranged);
    workTable->SetKeyColumn2(key1);
    workTable->SetKeyColumn(key2);
    // From here the row indexes used in the loop, including those given to SetRigaOrigine, no
    // longer match positions in this table.
    accounts->SetRighe(workTable->GetRighe());

    const DatiBaseCartella &data = document->GetDatiBase();
    const StruVista &columns = accounts->GetStruttura().GetColonne();
    // User amount columns must be registered before the recalculation below for their totals to be
    // included, each rounded as the document asks. Columns from PrimaColonnaSerie on are left out.
    for (const int column : m_document->GetUserAmountColumns(&columns)) {
        if (column < CalcolaSeriePeriodi::PrimaColonnaSerie)
            m_calcolatore->AggiungiColonnaTotaleConti(
                column, CArrotonda(data.decimaliImporto, data.arrotonda));
    }
    m_calcolatore->RicalcolaTabelle();
}

namespace {

// Gives the opened layout document back on every path, leaving the recent files alone.
class OpenedLayout
{
public:
    explicit OpenedLayout(KivCartella *document) : m_document(document) {}
    ~OpenedLayout()
    {
        if (m_document)
            ToolMgr::GetCartMgr()->Release(m_document, false);
    }
    OpenedLayout(const OpenedLayout &) = delete;
    OpenedLayout &operator=(const OpenedLayout &) = delete;

    [[nodiscard]] KivCartella *Get() const { return m_document; }

private:
    KivCartella *m_document;
};

// An opened document counts as a layout only when its application id has both this group and the
// number below.
constexpr int LayoutGroup = 100;
constexpr int LayoutType = 500;
constexpr int AccountsReportOrder = 98;

} // namespace

// The work table is created after every other check, so a null result leaves none in the document.
// A returned table stays there until the caller removes it.
KDTabDati *AccountingReportDoppia::CaricaTabellaProspetto(int tableId, bool reportErrors)
{
    if (!m_document || !m_document->GetDocument() || !ToolMgr::GetCartMgr())
        return nullptr;
    KivCartella *document = m_document->GetDocument();
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    QString path = m_parametri.csFileProsp;
    // The path is tried as configured, then as completed by AggiungiPathCartella; the error
    // message shows the configured one.
    if (!TipoFile::Esiste(path)) {
        path = document->AggiungiPathCartella(m_parametri.csFileProsp);
        if (path.isEmpty() || !TipoFile::Esiste(path)) {
            if (reportErrors && messages)
                messages->AddMsgText(DoppiaMsg(DoppiaMsg::PROSPNONTROVATO), m_parametri.csFileProsp,
                                     document);
            return nullptr;
        }
    }
    // A layout that exists but cannot be opened is reported by the open itself (the report
    // would otherwise come out unarranged without a word); the quiet check asks quietly.
    OpenedLayout layout(
        ToolMgr::GetCartMgr()->ApriFile(path, QString(), false, reportErrors, false, false, true));
    if (!layout.Get())
        return nullptr;
    const IdApplicazione &kind = layout.Get()->GetIdApplicazione();
    if (kind.GetGroup() != LayoutGroup || kind.GetNumber() != LayoutType) {
        if (reportErrors && messages)
            messages->AddMsgText(DoppiaMsg(DoppiaMsg::NON_PROSPETTO), layout.Get()->GetFileName(),
                                 document);
        return nullptr;
    }
    // The cast is also null when the document has no action at all. This refusal adds no message,
    // even with reportErrors.
    if (!qobject_cast<ContProsp1 *>(layout.Get()->GetAction()))
        return nullptr;
    // This table belongs to the layout document, so its rows must be taken before the guard
    // releases that document on return.
    const KDTabDati *main = layout.Get()->GetTabDati(layout.Get()->GetMainTableId());
    KDTabDati *work = document->CreateSystemTable(tableId, kiv::tab::Accounts);
    if (!work)
        return nullptr;
    work->SetFirstInteger(kiv::tab::Accounts);
    work->SetDisplayGroup(AccountsReportOrder);
    work->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::PROSP_NOMETAB),
                                            document->GetLanguageInfo()));
    // A layout without a main table still yields a work table, which then offers no groups from
    // the layout.
    if (main) {
        ListaRighe rows = main->GetRighe();
        // The rows arrive with the type of the layout's table and must take that of the work table
        // before they are set.
        rows.SetTipo(work->GetRighe().GetTipo());
        work->SetRighe(rows);
    }
    return work;
}

bool AccountingReportDoppia::AggiornaDaVista()
{
    if (!m_document || !m_document->IsContDoppia() || !m_document->GetDocument())
        return false;
    const bool computed = ComputeReport();
    KDTabDati *accounts = GetTabellaConti();
    if (!computed || m_parametri.tabIdVisibile != 100 || !accounts)
        return false;
    ViewResetGuard reset(accounts);
    KivCartella *document = m_document->GetDocument();
    // A layout that cannot be used ends the method here, before the accounts table's rows are
    // touched.
    KDTabDati *work = CaricaTabellaProspetto(WorkTableId, true);
    if (!work)
        return false;
    // The work table goes whatever happens next.
    const auto remove = qScopeGuard([document, work]() { document->RemoveDataUnit(work); });
    RaggruppaConti(work);
    // Only the section flag is set. The marking must come after RaggruppaConti, because it
    // concerns the rows that call has just put into the table.
    PreparaRighe(accounts, false, false, false, false, true);
    CompilaRighe(accounts);
    return true;
}

bool AccountingReportDoppia::VerificaConti()
{
    if (m_parametri.csFileProsp.isEmpty())
        return false;
    const KDTabDati *work = CaricaTabellaProspetto(WorkTableId, false);
    // A layout that could not be loaded and one that lists no account both give false; the caller
    // cannot tell them apart.
    return work && work->GetRighe().AnyRowHasCampo(kiv::col::Accounts::Account);
}
