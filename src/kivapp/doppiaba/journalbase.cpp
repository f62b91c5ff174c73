#include "journalbase.h"

#include "apptext.h"
#include "contatext.h"
#include "contbase.h"
#include "journalcolumns.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "nomicampo.h"
#include "rilasciorighe.h"
#include "strutabella.h"
#include "struvista.h"
#include "tabledefiners.h"
#include "tiporiga.h"
#include "tableresetguard.h"

#include <atomic>

using namespace kiv::col;

namespace {

// The journal sits with the journal-by-period table in the document's table order, and both
// are made from the Transactions table.
constexpr int JournalOrderValue = 97;
constexpr int StructureValue = 2;

enum View : int
{
    ViewBase = 1,
    ViewComplete = 2,
    ViewCompleteVat = 14,
    ViewCostCenters = 15,
    ViewGrouping = 300,
    ViewSegments = 301,
    ViewPeriod = 302,
};

// Every view starts from the full list with everything hidden but the date, the document,
// the description and the account; the journal date and its group come first.
StruVista StartView(const StruVista &all, int number, const MsgBase &names,
                    LangModuleInfo *language)
{
    StruVista view = all;
    view.HideAll();
    view.MoveColumn(JournalBase::JCGroup, 0);
    view.MoveColumn(JournalBase::JCTransactionDate, 0);
    kiv::SetColumnsVisible(view,
                           {Journal::TransactionDate, Journal::DocInvoice, Journal::DocType,
                            Journal::Description, Journal::AccountId, Journal::AccountDes},
                           true);
    view.SetNames(NomiCampo::FromCatalogue(names, language), true);
    view.Number = number;
    return view;
}

StruTabella JournalStructure(const ContBase &accounting, const KDTabDati *transactions)
{
    LangModuleInfo *language =
        accounting.GetDocument() ? accounting.GetDocument()->GetLanguageInfo() : nullptr;
    StruVista all;
    if (transactions)
        all.AppendAll(transactions->GetStruttura().GetColonne());
    all.AppendAll(accounting.DefineJournalColumns());

    StruTabella structure;
    structure.SetHeaderLines(StructureValue);

    StruVista base = StartView(all, ViewBase, AppText(AppText::NOMEVISTABASE), language);
    kiv::SetColumnsVisible(
        base,
        {Journal::AccountCurrency, Journal::AmountCurrency, Journal::Amount, Journal::DebitCurrency,
         Journal::Debit, Journal::CreditCurrency, Journal::Credit, Journal::BalanceCurrency,
         Journal::Balance, Journal::VatCode, Journal::ContraAccount, Journal::ContraAccountDes,
         Journal::InvoiceStatus, Journal::InvoiceDueDate, Journal::InvoiceDaysPastDue,
         Journal::InvoiceLastReminder, Journal::InvoiceIssueDate, Journal::InvoicePaymentDate,
         Journal::InvoiceDuePeriod},
        true);
    structure.StoreView(base);

    StruVista vat =
        StartView(all, ViewCompleteVat, ContaText(ContaText::MOV_NOMEVISTA_IVACOMPLETA), language);
    ShowVatColumnsComplete(vat);
    kiv::SetColumnsVisible(vat,
                           {Journal::VatIsVatOperation, Journal::VatCodWithoutSign,
                            Journal::VatCodDescription, Journal::VatCodWithMinus,
                            Journal::VatSignPostedNegative, Journal::VatTaxableSignPosted},
                           true);
    structure.StoreView(vat);

    StruVista grouping = StartView(
        all, ViewGrouping, ContaText(ContaText::JOURNALCALC_NOMEVISTA_RAGGRUPPAMENTO), language);
    kiv::SetColumnsVisible(grouping,
                           {Journal::Group, Journal::Gr, Journal::AccountGrOriginal,
                            Journal::AccountGr, Journal::AccountGrDes},
                           true);
    structure.StoreView(grouping);

    StruVista costCenters =
        StartView(all, ViewCostCenters, ContaText(ContaText::MOV_NOMEVISTA_CC), language);
    kiv::SetColumnsVisible(costCenters, {Journal::C1, Journal::C2, Journal::C3}, true);
    structure.StoreView(costCenters);

    StruVista segments = StartView(all, ViewSegments,
                                   ContaText(ContaText::JOURNALCALC_NOMEVISTA_SEGMENTI), language);
    for (int level = 1; level <= JournalBase::SegmentLevels; ++level)
        segments.SetColumnVisible(JournalBase::JCSegment1 - 1 + level, true);
    structure.StoreView(segments);

    StruVista period =
        StartView(all, ViewPeriod, ContaText(ContaText::JOURNALCALC_NOMEVISTA_PERIODO), language);
    kiv::SetColumnsVisible(
        period, {Journal::PeriodYear, Journal::PeriodQuarter, Journal::PeriodMonth}, true);
    structure.StoreView(period);

    StruVista complete =
        StartView(all, ViewComplete, AppText(AppText::NOMEVISTACOMPLETA), language);
    for (int i = 0; i < complete.GetCount(); ++i)
        complete.SetColumnVisible(complete.At(i).Number, true);
    structure.StoreView(complete);

    // Storing the base view again makes the current column list that view.
    StruVista current;
    structure.GetView(ViewBase, current);
    structure.StoreView(current);
    structure.SetCurrentView(ViewBase);
    return structure;
}

} // namespace

namespace {

// One counter for every journal: rows made where another journal's were freed never repeat
// their number.
quint64 NextGeneration()
{
    static std::atomic<quint64> counter{0};
    return ++counter;
}

} // namespace

JournalBase::JournalBase(ContBase *accounting)
    : m_accounting(accounting), m_generation(NextGeneration())
{
}

JournalBase::~JournalBase()
{
    // A report destroys its journal when it goes; the rows are freed beside the program.
    kiv::ReleaseRowsLater(std::move(m_righe));
}

KDTabDati *JournalBase::BuildJournalTable(const ListaRighe &rows)
{
    KivCartella *document = m_accounting ? m_accounting->GetDocument() : nullptr;
    if (!document)
        return nullptr;

    KDTabDati *table = document->GetTabDati(JournalTableId);
    if (!table) {
        table = new KDTabDati(document, JournalTableId);
        document->AddDataUnit(table);
    }
    kiv::TableResetGuard reset(table);

    table->SetPersistent(false);
    table->SetPersistentRows(false);
    table->SetFirstInteger(kiv::tab::Transactions);
    table->SetDisplayGroup(JournalOrderValue);
    table->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::CAPTION_GIORNALE),
                                             document->GetLanguageInfo()));
    table->SetStruttura(JournalStructure(*m_accounting, m_accounting->GetTabMovimenti()));

    // Protected copies: the user can neither edit nor delete a journal row.
    ListaRighe copies;
    int unprotected = 0;
    while (unprotected < rows.GetCount() &&
           rows.At(unprotected).GetProtezione() == TipoRiga::PROT_PROTETTA)
        ++unprotected;
    if (unprotected == rows.GetCount()) {
        // The builder protected every row: the table shares the whole list instead of taking
        // a reference to each row.
        copies = rows;
    } else {
        copies.Reserve(rows.GetCount());
        // Rows the builder already protected are shared, not copied.
        for (int i = 0; i < rows.GetCount(); ++i) {
            const TipoRiga &row = rows.At(i);
            if (row.GetProtezione() == TipoRiga::PROT_PROTETTA) {
                copies.AppendRiga(row, false);
            } else {
                TipoRiga copy(row);
                copy.SetProtezione(TipoRiga::PROT_PROTETTA);
                copies.AppendRiga(copy, false);
            }
        }
    }
    copies.SetTipo(ListaRighe::TIPO_RIGHE);
    copies.SetContatore(rows.GetContatore());
    if (copies.GetCount() == 0)
        copies.AppendRiga(TipoRiga(), true);
    table->SetRighe(copies);
    return table;
}

ListaRighe &JournalBase::Righe()
{
    m_generation = NextGeneration();
    return m_righe;
}

void JournalBase::ReleaseRows()
{
    kiv::ReleaseRowsLater(std::move(Righe()));
}

void JournalBase::Reset()
{
    // A report building its journal again first gives up the previous one.
    kiv::ReleaseRowsLater(std::move(Righe()));
    m_fileMap.clear();
}

KDTabDati *JournalBase::CreateTable()
{
    return BuildJournalTable(m_righe);
}
