// The exchange-rate history document: its table, its commands and the lists built from rate
// rows for dialogs.
#include "storicocambi.h"

#include "appglobals.h"
#include "apptext.h"
#include "cambimsg.h"
#include "cambitext.h"
#include "cdate.h"
#include "contatext.h"
#include "cprogrversion.h"
#include "cstringw.h"
#include "gruppiapplicazioni.h"
#include "gruppoundo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "nomicampo.h"
#include "operazioneundo.h"
#include "parametrinuovofile.h"
#include "stileriga.h"
#include "strucampichiavisort.h"
#include "strutabella.h"
#include "struvista.h"
#include "tabledefiners.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QFileInfo>
#include <QSet>

#include <memory>

namespace {

// The view that shows the rate limits as well.
constexpr int ViewComplete = 12;
// Structure mode value of the accounting's tables.
constexpr int ModeValue = 2;
constexpr int DisplayPosition = 1;

// The sort key of the undated series: after every date, so that it comes first in the
// descending list.
const QLatin1String UndatedSortKey("99999999");

} // namespace

StoricoCambi::StoricoCambi(KivCartella *document, const ParametriNuovoFile &params)
    : KivAction(document, params)
{
    if (document)
        document->SetMainTableId(kiv::tab::ExchangeRates);
}

StoricoCambi::~StoricoCambi() = default;

bool StoricoCambi::CreateDataUnits()
{
    KivCartella *document = GetDocument();
    if (!document)
        return false;
    KDTabDati *table = CreaTabellaCambi();
    table->SetDisplayGroup(DisplayPosition);
    document->AddDataUnit(table);
    m_tabCambi = table;
    return true;
}

void StoricoCambi::AdjustCellInput(int tableId, int columnId, QString &text)
{
    // trimmed() strips tabs and line ends as well as blanks, and leaves blanks inside the text
    // alone.
    Q_UNUSED(columnId)
    if (tableId == kiv::tab::ExchangeRates)
        text = text.trimmed();
}

bool StoricoCambi::AttachDataUnits()
{
    KivCartella *document = GetDocument();
    // The pointer is replaced even on failure: without the table it becomes null, and the sort and
    // series commands then return false.
    m_tabCambi = document ? document->GetTabDati(kiv::tab::ExchangeRates) : nullptr;
    return m_tabCambi != nullptr;
}

KDTabDati *StoricoCambi::CreaTabellaCambi()
{
    KivCartella *document = GetDocument();
    LangModuleInfo *language = document ? document->GetLanguageInfo() : nullptr;
    auto *table = new KDTabDati(document, kiv::tab::ExchangeRates);
    table->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::CAMBI_NOMETAB), language));
    table->AppendEmptyRow();

    StruVista base;
    DefineExchangeRatesColumns(base, language, true);
    StruTabella structure;
    structure.SetHeaderLines(ModeValue);
    structure.StoreView(base);

    // The complete view starts as a copy of the base view, so a column added to the base appears
    // here too. It differs in its names, its number and the two visible limit columns.
    StruVista complete = base;
    complete.SetNames(NomiCampo::FromCatalogue(AppText(AppText::NOMEVISTACOMPLETA), language),
                      true);
    complete.Number = ViewComplete;
    kiv::SetColumnsVisible(complete, {RateMin, RateMax}, true);
    structure.StoreView(complete);

    // Storing a view makes it the field list: store the base view again to make it current.
    StruVista current;
    structure.GetView(base.Number, current);
    structure.StoreView(current);
    structure.SetCurrentView(base.Number);
    table->SetStruttura(structure);

    // An editable data table: saved with the document, rows included, shown with its tab.
    table->SetPersistent(true);
    table->SetPersistentRows(true);
    return table;
}

bool StoricoCambi::SortTable(int key1, int key2, int key3)
{
    KivCartella *document = GetDocument();
    if (!m_tabCambi || !document)
        return false;
    // The table is recorded before it is sorted, since undo needs the rows in their earlier order.
    // release() hands the step over to the undo history.
    auto step = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_RIGHESORT));
    document->RecordTableForUndo(step.get(), m_tabCambi, false, false);
    document->GetStoriaUndo().AddGroup(step.release());

    // Key 0 decides first; keys 1 and 2 order the rows that tie on the keys before them. Sorting
    // by currency thus keeps the rows of one pair together.
    StruCampiChiaviSort keys;
    keys.SetChiave(0, key1);
    keys.SetChiave(1, key2);
    keys.SetChiave(2, key3);
    m_tabCambi->Sort(keys);
    return true;
}

bool StoricoCambi::OrdinaRighePerDivisa()
{
    return SortTable(CurrencyReference, Currency, Date);
}

bool StoricoCambi::OrdinaRighePerData()
{
    return SortTable(Date, CurrencyReference, Currency);
}

bool StoricoCambi::CreaNuovaSerie(const QString &date)
{
    KivCartella *document = GetDocument();
    KDTabDati *table = m_tabCambi;
    if (!table || !document)
        return false;
    // Copies without a date would repeat the current rates as second undated rows.
    QString seriesDate = date;
    // The tests run left to right, so the last one sees the text as TestaData left it; a text
    // emptied there is refused too.
    if (seriesDate.isEmpty() || !CDate::TestaData(seriesDate) || seriesDate.isEmpty())
        return false;

    // The count before any insertion serves twice: it bounds the loop, so that appended rows are
    // not visited themselves, and it is the index of the first new row for the undo step.
    const int before = table->GetRowCount();
    // Read before the first insertion, so that the undo step gets the state the table had before
    // this command.
    const bool wasModified = table->IsModified();
    WaitToolOperation progress(AppText(AppText::WAIT_COPIARIGHE).GetText(), before);
    WaitTool *waitTool = WaitTool::Instance();

    // Returns the new row's index, which equals the row count just before the insertion.
    auto append = [table](const TipoRiga &row) {
        const int index = table->GetRowCount();
        table->InsertRighe(index, row, true);
        return index;
    };

    int appended = 0;
    for (int i = 0; i < before; ++i) {
        if (waitTool)
            waitTool->Step(1);
        // A copy: appending below may move the rows.
        const TipoRiga row = table->GetRighe().At(i);
        // A row needs at least one of its two currencies and no date. Blank rows, plain text rows
        // and earlier dated series are passed over.
        const bool qualifies =
            (!row.GetCampo(Currency).isEmpty() || !row.GetCampo(CurrencyReference).isEmpty()) &&
            row.GetCampo(Date).isEmpty();
        if (!qualifies)
            continue;
        // The title waits for the first row that qualifies, so a table without one stays
        // untouched. It has a date but no currency, so later calls do not copy it and
        // Cambio_ListaSerie skips it.
        if (appended == 0) {
            TipoRiga title;
            title.SetCampo(Description,
                           document->GetCatalogueText(CambiText(CambiText::NUOVASERIE)));
            title.SetCampo(Date, seriesDate);
            title.SetStile(StileRiga::Bold);
            append(title);
            ++appended;
        }
        TipoRiga copy = row;
        copy.SetCampo(Date, seriesDate);
        copy.SetProtezione(TipoRiga::PROT_NESSUNA);
        const int index = append(copy);
        ++appended;
        // Called once the copy stands in the table, because the call refers to the row by its
        // index there.
        CallRowEntered(kiv::tab::ExchangeRates, index, -1);
    }

    // One operation covers the title and the copies. With 10 rows of which 3 qualify, the title
    // goes to index 10 and the copies to 11 to 13; the step then records 4 rows from index 10.
    if (appended > 0) {
        auto step = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_RIGHEINSERISCI));
        OperazioneUndo *insert =
            step->AddOperation(OperazioneUndo::RIGHE_INSERITE, table, before, appended);
        insert->SetTableModified(wasModified);
        document->GetStoriaUndo().AddGroup(step.release());
    }
    progress.End();
    return appended > 0;
}

bool StoricoCambi::Cambio_ListaSerie(const ListaRighe &rows, ListaContCampo &list)
{
    QStringList dates;
    QSet<QString> seen;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        if (row.GetCampo(Currency).isEmpty())
            continue;
        const QString date = row.GetCampo(Date);
        // The set answers whether a date was met before, while the list keeps the dates in the
        // order found.
        if (!seen.contains(date)) {
            seen.insert(date);
            dates.append(date);
        }
    }

    list.Clear();
    for (const QString &date : qAsConst(dates)) {
        ContCampo entry;
        entry.SetString(1, date);
        if (date.isEmpty()) {
            entry.SetString(3, CambiText(CambiText::ULTIMICAMBI).GetText());
            entry.SetString(4, UndatedSortKey);
        } else {
            // Only a copy is turned into display form; the sort key stays "yyyyMMdd", whose text
            // order is also date order.
            CStringW shown = date;
            shown.ConvSNumToDate4();
            entry.SetString(3, shown);
            entry.SetString(4, date);
        }
        list.Append(entry);
    }
    // Descending order: the keys "20230101", "99999999" and "20240101" end as the undated series,
    // then 2024, then 2023.
    list.SortByKey(false);
    return true;
}

// The list is not emptied, so calls with different tables add up in one list, which is sorted anew
// each time.
bool StoricoCambi::Cambio_ListaDivise(const ListaRighe &rows, ListaContCampo &list)
{
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        const QString currency = row.GetCampo(Currency);
        // The first row of a currency supplies its description; later rows with the same code are
        // skipped, whatever their text. A row "EUR" described as "Euro" is shown as "EUR Euro".
        if (currency.isEmpty() || list.FindByValue(1, currency) >= 0)
            continue;
        ContCampo entry;
        entry.SetString(1, currency);
        entry.SetString(3, currency + QLatin1Char(' ') + row.GetCampo(Description));
        entry.SetString(4, currency);
        list.Append(entry);
    }
    // Rows without a reference currency are rated against the empty currency, which the
    // lists then offer as their first entry.
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (!rows.At(i).GetCampo(CurrencyReference).isEmpty())
            continue;
        // The list may already hold an empty entry from an earlier call, so it is searched before
        // one is added.
        if (list.FindByValue(1, QString()) < 0)
            list.Append(ContCampo());
        // One row without a reference currency is enough; further ones would ask for the same
        // entry.
        break;
    }
    list.SortByKey(true);
    return true;
}

bool StoricoCambi::Cambio_CaricaFileDivise(ListaRighe &rows, bool showMessage)
{
    rows.RemoveAll();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = nullptr;
    if (manager) {
        const QString path =
            manager->GetExamplesDirectory() + QStringLiteral("exchange.") + GetDocumentExtension();
        // A missing file is not opened at all: document stays null and the call ends at the
        // message below.
        if (QFileInfo::exists(path))
            document = manager->ApriFile(path, QString(), false, showMessage, false, false, true);
    }
    if (document) {
        // The kind of document is checked besides the table, because a double-entry accounting can
        // have an ExchangeRates table as well and must not pass as the currency list.
        const auto *logic = qobject_cast<const StoricoCambi *>(document->GetAction());
        const KDTabDati *table = logic ? document->GetTabDati(kiv::tab::ExchangeRates) : nullptr;
        if (table) {
            // The rows are copied out before the release, since the table belongs to the document
            // and must not be used after it.
            rows = table->GetRighe();
            manager->Release(document, false);
            return true;
        }
    }
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (showMessage && messages)
        messages->AddMsg(CambiMsg(CambiMsg::MANCA_FILECAMBI));
    // Reached with a document when the file opened but is of another kind or lacks the table. The
    // document can only have come from the manager, so manager is not null here.
    if (document)
        manager->Release(document, true);
    return false;
}

void RegisterStoricoCambi()
{
    // What is registered is a factory, not an object: each call builds a new logic for one
    // document and passes its ownership to the caller. The third argument is ignored.
    GruppiApplicazioni::RegisterLogic(
        QString::fromLatin1(GruppiApplicazioni::StoricoCambi),
        [](KivCartella *document, const ParametriNuovoFile &params, int) {
            // The explicit conversion makes the lambda return a pointer to the base class instead
            // of one to StoricoCambi.
            return std::unique_ptr<KivAction>(std::make_unique<StoricoCambi>(document, params));
        });
}
