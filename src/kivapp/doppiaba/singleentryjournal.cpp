/*
 * Makes a list with a running balance out of the journal rows of an accounting. Build has the
 * journal made, gives table 160 the structure of the journal table, then calls FillRows,
 * SetupViews, an optional sort and SetBalances. That order matters: the balance runs over the rows
 * as they finally stand, so it comes after the sort. Build tests the accounting for null, while
 * the other three methods use it without a test. Each longer stage steps the wait tool, and a
 * refused step ends the run with null or false.
 */
#include "singleentryjournal.h"

#include "appmsg.h"
#include "apptext.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contatext.h"
#include "contbase.h"
#include "journalbase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "nomicampo.h"
#include "strucampichiavisort.h"
#include "strutabella.h"
#include "struvista.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"
#include "tableresetguard.h"

using namespace kiv::col;

namespace {

using JSingle = JournalBase;

constexpr int SingleEntryOrderValue = 97;

// With no wait tool the step counts as accepted, so the journal can also be made where no progress
// is shown.
bool SingleStep()
{
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step(1);
}

// Table 160 emptied, or created and added to the document.
KDTabDati *SingleEntryTable(KivCartella *document)
{
    KDTabDati *table = document->GetTabDati(kiv::tab::PeriodJournal);
    if (!table) {
        table = new KDTabDati(document, kiv::tab::PeriodJournal);
        // A table the document refuses is deleted here, so the caller gets either a table that is
        // in the document or null.
        if (!document->AddDataUnit(table)) {
            delete table;
            return nullptr;
        }
    }
    return table;
}

// VAT data stay on the VAT rows only.
void RemoveVatValues(TipoRiga &row)
{
    row.RemoveCampo(Transactions::VatTaxable);
    // Runs over the ids as numbers, so any column numbered between these two is removed as well; a
    // new column id placed in that range would be lost on rows without VAT.
    for (int id = Transactions::VatExtraInfo; id <= Transactions::VatNonDeductible; ++id)
        row.RemoveCampo(id);
    row.RemoveCampo(Transactions::VatCommissionCC);
}

} // namespace

SingleEntryJournal::SingleEntryJournal(ContBase *accounting,
                                       const SingleEntryJournal_Param &parameters)
    : m_accounting(accounting), m_journal(accounting), m_parameters(parameters)
{
}

KDTabDati *SingleEntryJournal::Build()
{
    KivCartella *document = m_accounting ? m_accounting->GetDocument() : nullptr;
    // The names of the table and its views need the language settings, so without them the run
    // ends before anything is changed.
    if (!document || !document->GetLanguageInfo())
        return nullptr;
    // Four steps, one for each SingleStep call in this method: journal made, rows filled, views
    // and sort done, balances set.
    WaitToolOperation operation(document->GetCatalogueText(AppMsg(AppMsg::RICALCOLOINCORSO)), 4);

    m_journal.Reset();
    // A reference into m_journal: the options act on the builder itself and have to be set before
    // CreateJournal.
    JournalTransactionsParam &options = m_journal.Param();
    options.addAccountInfo = true;
    // Asked for whatever includiApertura says; FillRows leaves the opening rows out when that flag
    // is off.
    options.addOpeningAmounts = true;
    options.addTransactions = true;
    options.addSeparateLineForCostCenters = true;
    options.addSegmenti = true;
    m_journal.CreateJournal(m_accounting);
    if (!SingleStep())
        return nullptr;

    KDTabDati *journalTable = m_journal.CreateTable();
    if (!journalTable)
        return nullptr;
    KDTabDati *table = SingleEntryTable(document);
    if (!table)
        return nullptr;
    kiv::TableResetGuard reset(table);
    table->SetPersistent(false);
    table->SetPersistentRows(false);
    table->SetFirstInteger(kiv::tab::Transactions);
    table->SetDisplayGroup(SingleEntryOrderValue);
    table->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::CAPTION_SINGLEENTRYJOURNAL),
                                             document->GetLanguageInfo()));
    // The rows are copies of journal rows, so they need the journal's columns. SetupViews starts
    // from this structure too and has to run later.
    table->SetStruttura(journalTable->GetStruttura());
    const bool filled = FillRows(table, m_journal.GetRighe());
    if (!filled || !SingleStep())
        return nullptr;

    SetupViews(table);
    const int sortColumn = m_parameters.periodo.ncdCampoPerSort;
    // With 0 or a negative value there is no sort and the rows keep the order of the journal.
    if (sortColumn > 0) {
        StruCampiChiaviSort keys;
        TipoDatoCampo type;
        table->GetDatoCampo(sortColumn, type);
        keys.SetChiave(0, sortColumn, true, true, type.Datatype);
        table->Sort(keys);
    }
    if (!SingleStep())
        return nullptr;
    const bool balanced = SetBalances(table);
    // Ended before the result is tested, so that a cancel while balancing passes through here too.
    reset.End();
    if (!balanced || !SingleStep())
        return nullptr;
    return table;
}

bool SingleEntryJournal::FillRows(KDTabDati *table, const ListaRighe &journalRows)
{
    KivCartella *document = m_accounting->GetDocument();
    const QString openingText =
        document->GetCatalogueText(ContaText(ContaText::SINGLEENTRYJOURNAL_RIGAAPERTURA));
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    table->SetRighe(rows);

    WaitToolOperation operation(journalRows.GetCount());
    bool done = true;
    QVector<TipoRiga> taken;
    taken.reserve(journalRows.GetCount());
    for (int i = 0; i < journalRows.GetCount(); ++i) {
        const TipoRiga &source = journalRows.At(i);
        const bool opening =
            source.GetCampoInt(JSingle::JCOperationType) == JSingle::OperationOpening;
        // The period applies to opening rows as well: one whose date fails DataNelPeriodo is left
        // out even with includiApertura on.
        if ((!opening || m_parameters.includiApertura) &&
            m_parameters.periodo.DataNelPeriodo(source.GetCampo(Transactions::Date))) {
            // Changes go to a copy, so the journal row keeps its own description and protection.
            TipoRiga row(source);
            if (opening)
                row.SetCampo(Transactions::Description, openingText);
            row.SetProtezione(TipoRiga::PROT_PROTETTA);
            // The index in the journal, not in this table: if journal row 1 is skipped, rows 0, 2
            // and 3 are taken, and the third row here remembers 3.
            row.SetRigaOrigine(i);
            taken.append(row);
        }
        // Stepped for skipped rows too, because the operation was opened with the count of all
        // journal rows.
        if (!SingleStep()) {
            done = false;
            break;
        }
    }
    if (m_accounting->GetDatiBaseConta().ConIva) {
        for (TipoRiga &row : taken) {
            if (row.GetCampo(JSingle::JCVatIsVatOperation).isEmpty())
                RemoveVatValues(row);
        }
    }
    for (const TipoRiga &row : std::as_const(taken))
        rows.AppendRiga(row, true);
    // Done after a cancel as well; the table then holds the rows taken up to that point.
    table->SetRighe(rows);
    return done;
}

void SingleEntryJournal::SetupViews(KDTabDati *table) const
{
    // Without double entry the views that came with the journal's structure stay as they are.
    if (!m_accounting->IsContDoppia())
        return;
    LangModuleInfo *language = m_accounting->GetDocument()->GetLanguageInfo();
    const StruTabella &current = table->GetStruttura();

    StruVista base = current.GetColonne();
    // Everything is hidden first, so the base view shows just the columns listed below, whatever
    // the journal's view showed.
    base.HideAll();
    for (int id : {Transactions::Date, Transactions::DateDocument, Transactions::Doc,
                   Transactions::DocProtocol, Transactions::Description, int(JSingle::JCAccountID),
                   int(JSingle::JCAccountDes), int(JSingle::JCAmount), int(JSingle::JCDebit),
                   int(JSingle::JCCredit), int(JSingle::JCBalance)})
        base.SetColumnVisible(id, true);
    base.SetNames(NomiCampo::FromCatalogue(AppText(AppText::NOMEVISTABASE), language), true);
    base.Number = 1;

    StruTabella structure;
    structure.SetHeaderLines(current.GetHeaderLines());
    structure.StoreView(base);
    if (m_accounting->GetDatiBaseConta().ConIva) {
        // Starts as a copy of the base view: the same columns are visible, and it needs names and
        // a number of its own.
        StruVista vat = base;
        vat.SetNames(
            NomiCampo::FromCatalogue(ContaText(ContaText::MOV_NOMEVISTA_IVACOMPLETA), language),
            true);
        vat.Number = 14;
        // The first VAT column present goes right after the amount, and each later one after the
        // one placed before it. Without VatRate, for example, VatTaxable follows the amount.
        int anchor = JSingle::JCAmount;
        for (int id : {Transactions::VatRate, Transactions::VatTaxable, Transactions::VatAmount,
                       Transactions::VatPercentNonDeductible, Transactions::VatNonDeductible,
                       Transactions::VatPosted}) {
            if (!vat.HasColumn(id))
                continue;
            vat.SetColumnVisible(id, true);
            // Moved to the end first, the anchor's index is the same with or without it.
            vat.MoveColumn(id, vat.GetCount());
            // With the anchor at index 5 the column goes to 6; when the anchor is not in the view,
            // the column stays at the end.
            int position = -1;
            if (vat.FindColumn(anchor, position))
                vat.MoveColumn(id, position + 1);
            anchor = id;
        }
        structure.StoreView(vat);
        structure.StoreView(base);
    }
    structure.SetCurrentView(1);
    table->SetStruttura(structure);
    table->NotifyViewResetTable();
}

// To be run once per FillRows: the indent is added to the stored description, so a second run over
// the same rows would indent them further.
bool SingleEntryJournal::SetBalances(KDTabDati *table)
{
    const KivCartella *document = m_accounting->GetDocument();
    const CArrotonda rounding(document->GetDatiBase().decimaliImporto,
                              document->GetDatiBase().arrotonda);
    ListaRighe rows = table->GetRighe();
    WaitToolOperation operation(rows.GetCount());
    CDecimal balance;
    QString previousGroup;
    bool done = true;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &source = rows.At(i);
        // Other rows get no balance and leave previousGroup alone, so one lying between two
        // account rows of a group does not break the group.
        if (source.GetCampoInt(JSingle::JCAccountType) == JSingle::TypeAccount) {
            TipoRiga row(source);
            // One balance for all account rows together, not one per account: from 100.00, a debit
            // of 50.00 gives 150.00 and a credit of 30.00 on the next row gives 120.00.
            balance.ImportoAddiziona(row.GetCampo(JSingle::JCDebit));
            balance.ImportoSottrai(row.GetCampo(JSingle::JCCredit));
            // The carried value itself is rounded, not just its text, so the next row goes on from
            // the figure shown here.
            balance.ArrotondaInPlace(rounding);
            row.SetCampo(JSingle::JCBalance, balance.GetAsQString(rounding));
            const QString group = row.GetCampo(Transactions::ProbableIndexGroup);
            // Compared with the account row just before only: groups 7, 7, 8 indent the second
            // row, while 7, 8, 7 indent none. Rows without a group are not indented.
            if (!group.isEmpty() && group == previousGroup)
                row.SetCampo(Transactions::Description,
                             QStringLiteral("   ") + row.GetCampo(Transactions::Description));
            previousGroup = group;
            rows.SetRiga(i, row);
        }
        if (!SingleStep()) {
            done = false;
            break;
        }
    }
    table->SetRighe(rows);
    return done;
}
