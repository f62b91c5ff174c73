#include "contbase.h"

#include "appglobals.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "datiselezionaperiodo.h"
#include "gruppoundo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "nomicampo.h"
#include "operazioneundo.h"
#include "strucampichiavisort.h"
#include "strutabella.h"
#include "struvista.h"
#include "tableresetguard.h"
#include "tipodatocampo.h"
#include "tipofile.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace kiv::col;

namespace {

constexpr int PreviousYearNotRead = 0;
constexpr int PreviousYearRead = 1;
constexpr int PreviousYearUnavailable = 2;
// The journal tables are shown after the document's own tables.
constexpr int PeriodJournalOrder = 97;
constexpr int AddressViewNumber = 21;
constexpr int BaseViewNumber = 1;

bool IsExistingFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

// Whether no row sorts before the one above it.
bool JournalRowsInKeyOrder(const ListaRighe &rows, const StruCampiChiaviSort &keys)
{
    for (int i = 1; i < rows.GetCount(); ++i) {
        if (ContCampo::IsMinore(keys, rows.At(i).CampiValori(), rows.At(i - 1).CampiValori()))
            return false;
    }
    return true;
}

// The key of a number or date column as a whole number without sign (dates in stored form),
// compared as integers in the order the sort gives by comparing decimals; an empty key reads
// as zero there too. False for any other text.
bool WholeNumberKey(const QString &text, quint64 &value)
{
    // 18 digits stay below 2^63.
    constexpr int MostDigits = 18;
    if (text.size() > MostDigits)
        return false;
    value = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < '0' || u > '9')
            return false;
        value = value * 10 + (u - '0');
    }
    return true;
}

bool PrevYearStep()
{
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step(1);
}

// The previous year's document through the manager, read into a document of its own (one
// reference for the caller), or null.
KivCartella *OpenPreviousYearDocument(const ContBase &accounting)
{
    KivCartella *document = accounting.GetDocument();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!document || !manager)
        return nullptr;
    const QString path = ContBase::ResolvePreviousYearPath(
        accounting.GetDatiBaseConta().NomeFileAnnoPrecedente, document->GetDirectory());
    if (path.isEmpty())
        return nullptr;
    return manager->ApriFile(path, QString(), false, false, false, false, false);
}

void ReleasePreviousYearDocument(KivCartella *document)
{
    if (KivCartMgr *manager = ToolMgr::GetCartMgr(); manager && document)
        manager->Release(document, false);
}

} // namespace

QString ContBase::ResolvePreviousYearPath(const QString &stored, const QString &documentFolder)
{
    // Files written on other machines may hold "C:\books\2023.ac2".
    const QString path = TipoFile::NormalizzaPath(stored.trimmed());
    if (path.isEmpty())
        return QString();
    if (IsExistingFile(path))
        return path;
    if (documentFolder.isEmpty())
        return QString();
    const QString relative = TipoFile::AggiungiPath(path, documentFolder);
    if (IsExistingFile(relative))
        return relative;
    const QString beside = TipoFile::CambiaPath(path, documentFolder);
    if (IsExistingFile(beside))
        return beside;
    return QString();
}

KivCartella *ContBase::OpenPreviousYearFile()
{
    const KivCartella *document = GetDocument();
    if (!document)
        return nullptr;
    const QString path =
        ResolvePreviousYearPath(m_datiBase.NomeFileAnnoPrecedente, document->GetDirectory());
    if (path.isEmpty())
        return nullptr;
    ContaMsg reading(ContaMsg::FILEANNOPREC_LETTURA);
    reading.AddArg(path);
    WaitToolOperation progress(reading.GetText(), 1);
    return OpenPreviousYearDocument(*this);
}

ContBase *ContBase::OpenPreviousYearAccounting()
{
    KivCartella *previous = OpenPreviousYearFile();
    if (!previous)
        return nullptr;
    auto *logic = qobject_cast<ContBase *>(previous->GetAction());
    if (!logic)
        ReleasePreviousYearDocument(previous);
    return logic;
}

bool ContBase::LoadPreviousYearTransactions()
{
    if (!m_datiBase.RiprendiDesMovAnnoPrec || m_datiBase.NomeFileAnnoPrecedente.isEmpty() ||
        m_previousYearState == PreviousYearUnavailable)
        return false;
    if (m_previousYearState == PreviousYearRead)
        return true;
    KivCartella *previous = OpenPreviousYearDocument(*this);
    const auto *logic = previous ? qobject_cast<ContBase *>(previous->GetAction()) : nullptr;
    const KDTabDati *transactions = logic ? logic->GetTabMovimenti() : nullptr;
    if (transactions) {
        m_righeAnnoPrec = transactions->GetRighe();
        m_previousYearState = PreviousYearRead;
    }
    ReleasePreviousYearDocument(previous);
    if (transactions)
        return true;
    m_righeAnnoPrec.RemoveAll();
    m_previousYearState = PreviousYearUnavailable;
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->AddMsgText(ContaMsg(ContaMsg::SMARTFILL_FILEANNOPREC_NONTROV),
                             m_datiBase.NomeFileAnnoPrecedente, GetDocument());
    return false;
}

void ContBase::AddAddressColumns()
{
    KivCartella *document = GetDocument();
    if (!document || !m_tabConti || m_datiBase.ConIndirizziInTabConti)
        return;
    StoriaUndo &history = document->GetStoriaUndo();
    std::unique_ptr<GruppoUndo> step;
    if (history.IsRecording()) {
        // The flag lives in the basic data: the undo puts back their stored form with the
        // structure, so the columns can be added again afterwards.
        document->ScriviDatiBase();
        step = std::make_unique<GruppoUndo>(ContaText(ContaText::TXT_ADD_INDIRIZZIINTABCONTI));
        OperazioneUndo *operation = step->AddOperation(OperazioneUndo::SISTEMA, m_tabConti);
        operation->SetSavedStructure(m_tabConti->GetStruttura());
        if (const KDTabDati *system = document->GetSystemTable())
            operation->SetSavedSystemRows(system->GetRighe());
    }
    m_datiBase.ConIndirizziInTabConti = true;

    StruTabella structure = m_tabConti->GetStruttura();
    const int current = structure.GetCurrentView();
    const StruVista address = DefineAddressColumns();
    // Added hidden to every view, then shown as defined in the base view.
    structure.MergeColumns(address);
    for (int i = 0; i < address.GetCount(); ++i)
        structure.SetColumnVisibleInView(BaseViewNumber, address.At(i).Number,
                                         address.At(i).Visible);
    StruVista view;
    structure.GetView(BaseViewNumber, view);
    view.SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::CONTI_VISTA_INDIRIZZI), Language()),
                  true);
    view.Number = AddressViewNumber;
    SetAddressViewColumns(view);
    structure.StoreView(view);
    structure.SetCurrentView(current > 0 ? current : BaseViewNumber);
    m_tabConti->SetStruttura(structure);
    m_tabConti->SetModified(true);
    document->ScriviDatiBase();
    m_tabConti->NotifyViewResetTable();
    if (step)
        history.AddGroup(step.release());
    document->SetModified(true);
    UpdateTotals(true);
}

KivDataUnit *ContBase::CreateJournalTable(bool recalculateFirst)
{
    KivCartella *document = GetDocument();
    if (!document || !m_tabMovimenti)
        return nullptr;
    WaitToolOperation progress(3);
    if (recalculateFirst && IsTipoCassa())
        Recalculate();
    if (!PrevYearStep())
        return nullptr;
    KDTabDati *table = document->GetTabDati(kiv::tab::PeriodJournal);
    if (!table) {
        table = new KDTabDati(document, kiv::tab::PeriodJournal);
        if (!document->AddDataUnit(table)) {
            delete table;
            return nullptr;
        }
    }
    kiv::TableResetGuard reset(table);
    table->SetPersistent(false);
    table->SetPersistentRows(false);
    table->SetFirstInteger(kiv::tab::Transactions);
    table->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::CAPTION_GIORNALE), Language()));
    table->SetStruttura(m_tabMovimenti->GetStruttura());

    const DatiSelezionaPeriodo &period = m_datiBase.periodoGiornale;
    const ListaRighe &source = m_tabMovimenti->GetRighe();
    const int sortColumn = period.ncdCampoPerSort;
    TipoDatoCampo sortType;
    const bool typed = sortColumn > 0 && table->GetDatoCampo(sortColumn, sortType);
    // Keys of a number or date column that are all whole numbers are sorted here as integers;
    // any other key leaves the rows in their order for the table's own sort below.
    bool wholeKeys = typed && sortType.Datatype >= 1 && sortType.Datatype <= 5;
    const bool limited = period.periodoSpecificato && (!period.csPeriodo_DataInizio.isEmpty() ||
                                                       !period.csPeriodo_DataFine.isEmpty());
    // One pass over the book: each row's cells are read while they are at hand (a row of a
    // large book is elsewhere in memory), the date and the key together. The pairs are the
    // key and the row's place among the rows taken, which numbers it.
    std::vector<int> taken;
    std::vector<std::pair<quint64, int>> keys;
    taken.reserve(size_t(source.GetCount()));
    if (wholeKeys)
        keys.reserve(size_t(source.GetCount()));
    for (int i = 0; i < source.GetCount(); ++i) {
        const ContCampo &cells = source.At(i).CampiValori();
        if (limited && !period.DataNelPeriodo(cells.Valore(Transactions::Date)))
            continue;
        if (wholeKeys) {
            quint64 key = 0;
            if (WholeNumberKey(cells.Valore(sortColumn), key))
                keys.emplace_back(key, int(taken.size()));
            else
                wholeKeys = false;
        }
        taken.push_back(i);
    }
    if (!PrevYearStep())
        return nullptr;
    const bool sorted = wholeKeys;
    // Transactions are mostly kept by date: keys already in order are left as they stand.
    const auto keyBefore = [](const std::pair<quint64, int> &a, const std::pair<quint64, int> &b) {
        return a.first < b.first;
    };
    if (sorted && !std::is_sorted(keys.begin(), keys.end(), keyBefore))
        std::stable_sort(keys.begin(), keys.end(), keyBefore);
    // Each row numbered by its place among the rows taken, as the list numbers appended rows;
    // the ordinal is the tie-break of the sort, as the sort itself sets it.
    QVector<TipoRiga> selected;
    selected.reserve(int(taken.size()));
    const auto take = [&](int place) {
        const int i = taken[size_t(place)];
        TipoRiga copy(source.At(i));
        copy.SetProtezione(TipoRiga::PROT_PROTETTA);
        copy.SetRigaOrigine(i);
        copy.SetNumero(place + 1);
        copy.SetOrdinale(place);
        selected.append(std::move(copy));
    };
    if (sorted) {
        for (const auto &key : keys)
            take(key.second);
    } else {
        for (int place = 0; place < int(taken.size()); ++place)
            take(place);
    }
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    const int selectedCount = selected.size();
    rows.AppendRighe(selected);
    rows.SetContatore(selectedCount);
    if (rows.GetCount() == 0)
        rows.AppendRiga(TipoRiga(), true);
    // The journal shown before goes on a worker: freeing its rows took as long as sorting.
    ListaRighe previous = table->GetRighe();
    table->SetRighe(rows);
    ReleaseRowsLater(std::move(previous));
    if (sortColumn > 0 && !sorted) {
        StruCampiChiaviSort sortKeys;
        sortKeys.SetChiave(0, sortColumn, true, true, sortType.Datatype);
        // Transactions are mostly kept by date: rows already in order are what the stable
        // sort would give, found at the cost of one comparison per row instead of a sort.
        if (!JournalRowsInKeyOrder(table->GetRighe(), sortKeys))
            table->Sort(sortKeys);
    }
    if (!PrevYearStep())
        return nullptr;
    SetTableTitlePeriod(period, table, false);
    period.ScriviInProprietaTabella(table);
    table->SetDisplayGroup(PeriodJournalOrder);
    table->SetModified(false);
    reset.End();
    progress.End();
    return table;
}
