// The commands of the accounting window that gather options, let the accounting do the work
// and show the table it built: account cards, journal, VAT summary, the transaction lock,
// basic settings, copy and added functions.
#include "contabasewindow.h"

#include "appextention.h"
#include "appmsg.h"
#include "apptext.h"
#include "columnids.h"
#include "contabasedialogs.h"
#include "contabaseeditors.h"
#include "contamsg.h"
#include "contatext.h"
#include "contbase.h"
#include "contdoppia.h"
#include "cstringw.h"
#include "datibasecartella.h"
#include "gruppoundo.h"
#include "appglobals.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivtableview.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
#include "lockstatus.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "riassuntoiva_parametri.h"
#include "savedbookguard.h"
#include "schedaconto_parametri.h"
#include "strufileinfo.h"
#include "tabdatiview.h"
#include "userdialogs.h"
#include "waittool.h"
#include "waittoolblocksignals.h"
#include "waittooloperation.h"

#include <QAction>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

const QString SchedaContoId = QStringLiteral("SchedaConto");
const QString RiassuntoIvaId = QStringLiteral("RiassuntoIva");
const QString DefaultName = QStringLiteral("__default__");

// The column kinds of the accounting's cells.
enum ColumnKind
{
    KindAccount = 1,
    KindCostCentre1 = 2,
    KindCostCentre3 = 4,
    KindVatCode = 5,
    KindVatRate = 6,
    KindLink = 7
};

bool Cancelled()
{
    const WaitTool *tool = WaitTool::Instance();
    return tool && tool->IsCanceled();
}

// Advances the running operation; false once it was cancelled.
bool StepOn()
{
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step();
}

QString WithoutLeadingMinus(QString text)
{
    if (text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    return text;
}

// The id a card is built for from a cell of that kind: the account without its segments, or
// the cost centre with the prefix of its level; empty for any other kind or an empty cell.
QString CardIdOfCell(const ContBase &cont, int kind, const QString &text)
{
    const QString plain = ContBase::UnbracketText(text);
    if (kind == KindAccount)
        return cont.NewTipoCampoConto().GetPartByIndex(plain, 0);
    if (kind >= KindCostCentre1 && kind <= KindCostCentre3) {
        const QString centre = WithoutLeadingMinus(plain);
        if (centre.isEmpty())
            return QString();
        static const QChar prefixes[] = {QLatin1Char('.'), QLatin1Char(','), QLatin1Char(';')};
        return prefixes[kind - KindCostCentre1] + centre;
    }
    return QString();
}

// Holds the paints of the window's tabs while a card is built and put in its tab: the build's
// progress lets events run, and a paint then showed the card's old rows under its tab, or its
// new label beside its old rows. Let go, the tabs are painted once, as they then stand.
class TabPaintsHeld
{
public:
    explicit TabPaintsHeld(QWidget *tabs) : m_tabs(tabs && tabs->updatesEnabled() ? tabs : nullptr)
    {
        if (m_tabs)
            m_tabs->setUpdatesEnabled(false);
    }
    ~TabPaintsHeld()
    {
        if (m_tabs)
            m_tabs->setUpdatesEnabled(true);
    }
    TabPaintsHeld(const TabPaintsHeld &) = delete;
    TabPaintsHeld &operator=(const TabPaintsHeld &) = delete;

private:
    QPointer<QWidget> m_tabs;
};

} // namespace

// ---- Account cards -----------------------------------------------------------------------

TabDatiView *ContaBaseWindow::SchedaContoTabellaVisualizza(SchedaConto_Parametri &param, int row)
{
    ContBase *cont = GetContBase();
    if (!cont)
        return nullptr;
    // An amount still in a cell editor (the command came from a menu over it) is part of the
    // book the card shows: stored later, it would reach the card only after its first paint.
    if (TabDatiView *current = currentTabDatiView())
        current->CloseAndCommitEditor();
    const TabPaintsHeld held(GetTabWidget());
    WaitToolOperation progress(CleanActionText(m_schedaConto->text()), 0);
    KDTabDati *table = cont->PreparePrintData(param);
    progress.End();
    if (!table)
        return nullptr;
    table->SetPreferiti(SchedaContoId, QString());
    // Kept before its tab comes up: a card left stale by an earlier edit would be built again
    // there, with the parameters of the card it showed before.
    KeepCardShown(param);
    TabDatiView *view = ShowKivDataUnit(table, -1, 0);
    if (view && row >= 0)
        view->setIndexAllaRigaCollegata(row, 0);
    // The card read what it shows; the rest of the index waits until the user reads it.
    PostponeCardIndexParts();
    return view;
}

void ContaBaseWindow::KeepCardShown(const SchedaConto_Parametri &param)
{
    m_cardParams = std::make_unique<SchedaConto_Parametri>(param);
    m_cardStale = false;
    ContBase *cont = GetContBase();
    if (!cont)
        return;
    // Every table a card reads its rows, amounts, currencies and descriptions from.
    for (KDTabDati *table : {cont->GetTabMovimenti(), cont->GetTabConti(), cont->GetTabCategorie(),
                             cont->GetTabCodiciIva(), cont->GetTabCambi()}) {
        if (!table || m_cardSources.contains(table))
            continue;
        m_cardSources.append(table);
        OnTableChanged(table, &ContaBaseWindow::CardSourcesChanged);
    }
}

void ContaBaseWindow::CardSourcesChanged()
{
    if (!m_cardParams || m_refreshingCard)
        return;
    m_cardStale = true;
    // Once the change is done: an edit, an undo step or a recheck announces many cells.
    m_cardTimer->start(0);
}

void ContaBaseWindow::RefreshCardIfStale(bool tabComingUp)
{
    ContBase *cont = GetContBase();
    KDTabDati *card = cont ? cont->GetTabSchedaConto() : nullptr;
    if (!m_cardStale || !m_cardParams || m_refreshingCard || !card || currentDataUnit() != card)
        return;
    // A long operation still running gets its card when it is done.
    if (const WaitTool *tool = WaitTool::Instance(); tool && tool->IsRunning()) {
        m_cardTimer->start(CoalesceIntervalMs);
        return;
    }
    m_cardStale = false;
    const QScopedValueRollback<bool> refreshing(m_refreshingCard, true);
    const TabPaintsHeld held(GetTabWidget());
    // The tab coming up was already marked for its paint with the old rows: a step of
    // progress letting events run would paint them. The card is built without one, as the
    // short work it is; the program shows no progress for it and keeps its tools as they are.
    std::optional<WaitToolBlockSignals> silent;
    if (const WaitTool *tool = WaitTool::Instance(); tabComingUp && tool && !tool->signalsBlocked())
        silent.emplace();
    TabDatiView *view = currentTabDatiView();
    KivTableView *table = view ? view->tableView() : nullptr;
    const QModelIndex current = table ? table->currentIndex() : QModelIndex();
    const int scrolled = table ? table->verticalScrollBar()->value() : 0;
    SchedaConto_Parametri params = *m_cardParams;
    cont->PreparePrintData(params);
    // The user stays where he was on the card.
    if (table && current.isValid() && table->model()) {
        const QModelIndex again = table->model()->index(
            qMin(current.row(), table->model()->rowCount() - 1), current.column());
        if (again.isValid())
            table->setCurrentIndex(again);
        table->verticalScrollBar()->setValue(scrolled);
    }
}

bool ContaBaseWindow::SchedaContoVisualizza(VisualizzaFlags flag)
{
    ContBase *cont = GetContBase();
    if (!cont)
        return false;
    SchedaConto_Parametri params = cont->GetDatiBaseConta().schedaContoTutte;
    if (flag & 1) {
        if (!GetContaBaseDialogs().EditAccountCards(*cont, params, this))
            return false;
        cont->DatiBaseConta().schedaContoTutte = params;
        if (KivCartella *document = GetCartella())
            document->SetModified(true);
    }
    TabDatiView *view = SchedaContoTabellaVisualizza(params, -1);
    if (!view)
        return false;
    if (flag & 2)
        view->restoreViewState();
    return true;
}

bool ContaBaseWindow::SchedaContoVisualizza()
{
    return SchedaContoVisualizza(1);
}

bool ContaBaseWindow::SchedaContoSelezioneVisualizza()
{
    ContBase *cont = GetContBase();
    TabDatiView *view = currentTabDatiView();
    KDTabDati *table = currentDataUnit();
    if (!cont || !view || !table)
        return false;
    QStringList ids;
    for (const QPair<int, int> &position : view->selectedPositions()) {
        QString text;
        table->GetCampo(position.first, position.second, text);
        const QString id =
            CardIdOfCell(*cont, cont->GetColumnKind(table->GetId(), position.second), text);
        if (!id.isEmpty())
            ids << id;
    }
    // A cell met twice gives one card.
    ids.removeDuplicates();
    SchedaConto_Parametri params = cont->GetDatiBaseConta().schedaContoTutte;
    params.listaConti.Svuota();
    for (const QString &id : qAsConst(ids))
        params.listaConti.AggiungiVoce(id);
    if (!GetContaBaseDialogs().EditAccountCards(*cont, params, this))
        return false;
    cont->DatiBaseConta().schedaContoTutte = params;
    if (KivCartella *document = GetCartella())
        document->SetModified(true);
    SchedaContoTabellaVisualizza(params, -1);
    return true;
}

bool ContaBaseWindow::SchedaContoIdVisualizza(QString id, int row)
{
    if (id.isEmpty())
        return SchedaContoSelezioneVisualizza();
    ContBase *cont = GetContBase();
    if (!cont)
        return false;
    SchedaConto_Parametri params = cont->GetDatiBaseConta().schedaContoTutte;
    params.listaConti.Svuota();
    params.listaConti.AggiungiVoce(id);
    // The card just looked at becomes the current one; not a change of the document.
    cont->DatiBaseConta().schedaContoTutte = params;
    return SchedaContoTabellaVisualizza(params, row) != nullptr;
}

void ContaBaseWindow::SchedaVisualizza(int dataId, int row, int ncd, QString csText)
{
    ContBase *cont = GetContBase();
    KivCartella *document = GetCartella();
    if (!cont || !document) {
        KivDataWindow::SchedaVisualizza(dataId, row, ncd, csText);
        return;
    }
    int target = row;
    // Card rows point back at transaction rows only: a row number of Accounts, or of a
    // table made from it, would put the cursor on an unrelated transaction of the card.
    bool transactionRow = dataId == kiv::tab::Transactions;
    if (KDTabDati *table = document->GetTabDati(dataId); table && row >= 0) {
        TipoRiga copy;
        if (table->GetRiga(row, copy) && copy.GetRigaOrigine() >= 0) {
            target = copy.GetRigaOrigine();
            transactionRow = transactionRow ||
                             table->GetExtractSourceId() == kiv::tab::Transactions ||
                             dataId == kiv::tab::PeriodJournal;
        }
    }
    const int kind = cont->GetColumnKind(dataId, ncd);
    if (kind == KindAccount || (kind >= KindCostCentre1 && kind <= KindCostCentre3)) {
        SchedaContoIdVisualizza(CardIdOfCell(*cont, kind, csText), transactionRow ? target : -1);
    } else if (kind == KindVatCode) {
        RiassuntoIvaVisualizza(WithoutLeadingMinus(ContBase::UnbracketText(csText)), -1, -1);
    } else if (kind == KindVatRate) {
        RiassuntoIvaVisualizza(QString(), -1, -1);
    } else if (kind == KindLink) {
        if (csText.isEmpty())
            LinkAdd();
        else
            LinkOpen();
    } else {
        KivDataWindow::SchedaVisualizza(dataId, row, ncd, csText);
    }
}

// ---- Journal -----------------------------------------------------------------------------

void ContaBaseWindow::GiornaleVisualizza()
{
    ContBase *cont = GetContBase();
    KivCartella *document = GetCartella();
    if (!cont || !document)
        return;
    DatiSelezionaPeriodo period = cont->GetDatiBaseConta().periodoGiornale;
    int sortColumn = period.ncdCampoPerSort;
    if (!GetContaBaseDialogs().EditJournalPeriod(*cont, period, sortColumn, this))
        return;
    period.ncdCampoPerSort = sortColumn;
    if (period != cont->GetDatiBaseConta().periodoGiornale)
        document->SetModified(true);
    cont->DatiBaseConta().periodoGiornale = period;
    // The journal reads the book (a cash book's balances computed again first): a saved one
    // stays so unless the user chose another period.
    SavedBookGuard saved(document);
    if (KivDataUnit *table = cont->CreateJournalTable(true))
        ShowKivDataUnit(table, -1, 0);
}

// ---- VAT summary -------------------------------------------------------------------------

TabDatiView *ContaBaseWindow::RiassuntoIvaTabellaVisualizza(RiassuntoIva_Parametri &param,
                                                            QString nomePreferito, int ncd, int row)
{
    ContBase *cont = GetContBase();
    if (!cont)
        return nullptr;
    // The summary reads the book: a saved one stays so.
    SavedBookGuard saved(GetCartella());
    auto *table = qobject_cast<KDTabDati *>(cont->CreateVatSummaryTable(param));
    if (!table)
        return nullptr;
    table->SetPreferiti(RiassuntoIvaId, nomePreferito);
    // A summary is computed, never typed into.
    ListaRighe rows = table->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        TipoRiga copy = rows.At(i);
        copy.SetProtezione(TipoRiga::PROT_PROTETTA);
        rows.SetRiga(i, copy);
    }
    table->SetRighe(rows);
    // Just computed: showing its tab has nothing to compute again.
    m_vatReportStale = false;
    TabDatiView *view = ShowKivDataUnit(table, -1, 0);
    if (view)
        view->setIndexAllaRigaCollegata(row, ncd);
    return view;
}

void ContaBaseWindow::RefreshVatReportTab()
{
    ContBase *cont = GetContBase();
    KivCartella *document = GetCartella();
    const auto *view = GetTabWidget() ? qobject_cast<TabDatiView *>(GetTabWidget()->currentWidget())
                                      : nullptr;
    if (!m_vatReportStale || !cont || !document || !view || !view->GetUnit() ||
        view->GetUnit() != cont->GetTabRiassuntoIva() || !cont->GetDatiBaseConta().ConIva)
        return;
    m_vatReportStale = false;
    RiassuntoIva_Parametri params;
    (void)cont->GetPreferiti(RiassuntoIvaId).GetParametriPreferito(DefaultName, params);
    // Computed for the user's eyes only: a book that had nothing to save still has nothing.
    const bool wasModified = document->IsModified();
    auto *table = qobject_cast<KDTabDati *>(cont->CreateVatSummaryTable(params));
    if (table) {
        ListaRighe rows = table->GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i) {
            TipoRiga copy = rows.At(i);
            copy.SetProtezione(TipoRiga::PROT_PROTETTA);
            rows.SetRiga(i, copy);
        }
        table->SetRighe(rows);
    }
    if (!wasModified)
        document->SetModified(false);
}

bool ContaBaseWindow::RiassuntoIvaVisualizza(QString nomePreferito, VisualizzaFlags flag)
{
    ContBase *cont = GetContBase();
    if (!cont)
        return false;
    IPreferiti store = cont->GetPreferiti(RiassuntoIvaId);
    RiassuntoIva_Parametri params;
    store.GetParametriPreferito(nomePreferito, params);
    if (flag & 1) {
        // The composition's own dialog: the options, the period and the composition page,
        // whose name may rename the composition.
        ContaBaseRiassuntoIvaEditor editor(cont);
        if (!editor.ModificaPreferito(&store, nomePreferito, this))
            return false;
        params = *static_cast<RiassuntoIva_Parametri *>(editor.GetParametri());
    }
    store.SetUltimoSelezionato(nomePreferito);
    store.Salva(false);
    TabDatiView *view = RiassuntoIvaTabellaVisualizza(params, nomePreferito, -1, -1);
    if (!view)
        return false;
    if (flag & 2)
        view->restoreViewState();
    return true;
}

bool ContaBaseWindow::RiassuntoIvaVisualizza(QString csCodiceIVA, int /*ncd*/, int /*row*/)
{
    ContBase *cont = GetContBase();
    if (!cont)
        return false;
    IPreferiti store = cont->GetPreferiti(RiassuntoIvaId);
    RiassuntoIva_Parametri params;
    store.GetParametriPreferito(DefaultName, params);
    // An empty code (the jump from a VAT rate) asks for the summary of every code, once.
    params.singoloCodice = !csCodiceIVA.isEmpty();
    params.csSingoloCodice = csCodiceIVA;
    store.SetLastPageIndex(0);
    store.SalvaPreferito(DefaultName, params);
    store.Salva(false);
    return RiassuntoIvaTabellaVisualizza(params, DefaultName, -1, -1) != nullptr;
}

bool ContaBaseWindow::RiassuntoIvaVisualizza(QString csCodiceIVA)
{
    return RiassuntoIvaVisualizza(csCodiceIVA, -1, -1);
}

bool ContaBaseWindow::RiassuntoIvaVisualizza()
{
    return RiassuntoIvaVisualizza(QString(), -1, -1);
}

// ---- Transaction lock --------------------------------------------------------------------

void ContaBaseWindow::BloccaMovimenti()
{
    ContBase *cont = GetContBase();
    KivCartella *document = GetCartella();
    KDTabDati *transactions = cont ? cont->GetTabMovimenti() : nullptr;
    if (!cont || !document || !transactions)
        return;
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->ClearList(document);
    WaitToolOperation progress(CleanActionText(m_blocca->text()), 3);

    LockStatus status;
    bool errors = false;
    cont->CheckTransactionRows(errors);
    status.rowErrors = errors;
    cont->VerifyLock(status);
    if (!StepOn())
        return;
    document->ScriviDatiBase();

    // Dates compare as stored texts. The later of the first and last selected row's date,
    // never before the last lock.
    QString proposal;
    KDTabDati *shown = currentDataUnit();
    TabDatiView *view = currentTabDatiView();
    if (view && shown == transactions) {
        const QList<QPair<int, int>> selected = view->selectedPositions();
        if (!selected.isEmpty()) {
            QString first;
            QString last;
            transactions->GetCampo(selected.first().first, kiv::col::Transactions::Date, first);
            transactions->GetCampo(selected.last().first, kiv::col::Transactions::Date, last);
            proposal = qMax(first, last);
        }
    }
    const QString lockDate = cont->GetDatiBaseConta().BloccoRegistrazioni_ActualDate;
    if (!lockDate.isEmpty() && lockDate > proposal)
        proposal = lockDate;

    LockDialogRequest request;
    request.status = status;
    request.earliestDate =
        GetMinColumnValue(transactions, kiv::col::Transactions::Date, false);
    request.hasPassword = cont->HasLockPassword();
    QPointer<KivCartella> guard(document);
    request.verifyPassword = [cont, guard](const QString &typed) {
        return guard && cont->VerifyLockPassword(typed);
    };
    request.date = proposal;
    if (!GetContaBaseDialogs().EditLock(request, this) || !guard)
        return;
    // A refusal is in the message list; the lock info below shows the state either way. The
    // rows were checked above: checking them again would clear the refusal from the list.
    cont->LockTransactions(request.date, request.password);
    if (!StepOn())
        return;
    LockStatus after;
    after.rowErrors = status.rowErrors;
    cont->VerifyLock(after);
    ShowLockInfo(after);
    StepOn();
}

void ContaBaseWindow::SbloccaMovimenti()
{
    ContBase *cont = GetContBase();
    KivCartella *document = GetCartella();
    if (!cont || !document)
        return;
    QString password;
    if (cont->HasLockPassword()) {
        bool ok = false;
        password = kiv::GetUserDialogs().AskPassword(QStringLiteral("Enter password"), ok);
        if (!ok)
            return;
        if (!cont->VerifyLockPassword(password)) {
            if (MsgMgr *messages = ToolMgr::GetMsgMgr())
                messages->AddMsg(AppMsg(AppMsg::ERR_PASSWORDERRATA), document);
            return;
        }
    }
    if (kiv::GetUserDialogs().Ask(ContaMsg(ContaMsg::SBLOCCO_CONTINUA).GetText(),
                                  kiv::UserDialogs::Ok | kiv::UserDialogs::Cancel,
                                  kiv::UserDialogs::Ok) != kiv::UserDialogs::Ok)
        return;
    // The accounting checks the password again: nothing unlocks without it.
    if (!cont->UnlockTransactions(password) && !cont->VerifyLockPassword(password)) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->AddMsg(AppMsg(AppMsg::ERR_PASSWORDERRATA), document);
        return;
    }
    BloccoInfoVisualizza();
}

void ContaBaseWindow::BloccoInfoVisualizza()
{
    ContBase *cont = GetContBase();
    KivCartella *document = GetCartella();
    if (!cont || !document)
        return;
    WaitToolOperation progress(CleanActionText(m_bloccoInfo->text()), 0);
    LockStatus status;
    bool errors = false;
    cont->CheckTransactionRows(errors);
    status.rowErrors = errors;
    cont->VerifyLock(status);
    if (Cancelled())
        return;
    ShowLockInfo(status);
}

void ContaBaseWindow::ShowLockInfo(const LockStatus &status)
{
    ContBase *cont = GetContBase();
    KivCartella *document = GetCartella();
    if (!cont || !document)
        return;
    StruFileInfo info(document);
    info.SetCaption(ContaText(ContaText::CAPTION_BLOCCO));
    // The lock info stands alone: it says which file, when and by which version it was made.
    cont->WriteLockSection(info, status, true);
    document->FillFileInfoTable(info);
    if (KDTabDati *table = info.GetTable())
        ShowKivDataUnit(table, -1, 0);
}

// ---- Settings, copy and added functions --------------------------------------------------

void ContaBaseWindow::ProprietaFileModifica()
{
    ImpostazioniBaseModifica(GetContBase());
}

void ContaBaseWindow::ImpostazioniBaseModifica(ContBase *cont)
{
    KivCartella *document = cont ? cont->GetDocument() : nullptr;
    if (!document)
        return;
    // The second currency's rate shown in the settings comes from the rates table.
    if (auto *doubleEntry = qobject_cast<ContDoppia *>(cont))
        doubleEntry->UpdateCurrency2Info();
    DatiBaseCartella base = document->GetDatiBase();
    ContaDatiBase data = cont->GetDatiBaseConta();
    if (!GetContaBaseDialogs().EditBasicSettings(*cont, base, data, this))
        return;
    // The file's creation parameters as they are: the dialog changes none of them, and the
    // document's own rounding method must not turn into its modern equivalent.
    ParametriNuovoFile creation;
    creation.FromCartella(document, ParametriNuovoFile::KeepRounding);
    std::unique_ptr<GruppoUndo> group;
    if (document->GetStoriaUndo().IsRecording())
        group = std::make_unique<GruppoUndo>(document, AppText(AppText::UNDO_MODIFICADATIBASE));
    // The group keeps every system key as it was before either record changes, so the base
    // data written after the accounting's are undone with it.
    cont->ApplyFileProperties(creation, data, group.get());
    document->SetDatiBase(base, nullptr);
    if (group)
        document->GetStoriaUndo().AddGroup(group.release());
    document->SetModified(true);
}

KivCartella *ContaBaseWindow::CreaCopiaFile()
{
    KivCartella *document = GetCartella();
    if (!GetContBase() || !document)
        return nullptr;
    bool keepOpenings = true;
    bool keepTransactions = true;
    bool keepRecurring = true;
    if (!GetContaBaseDialogs().EditCopyOptions(keepOpenings, keepTransactions, keepRecurring,
                                               this))
        return nullptr;
    KivCartella *copy = document->CreateCopyWithOptions(keepOpenings, keepTransactions,
                                                        keepRecurring);
    if (!copy)
        return nullptr;
    copy->SetDefaultDirectory(document->GetDirectory());
    auto *windows = qobject_cast<KDWindowMangager *>(GetRegisteredWindowManager());
    const bool shown = windows && windows->showKivWindow(copy);
    // The window holds the copy from now on; without one the copy closes again, and no
    // caller may keep its address.
    ToolMgr::GetCartMgr()->Release(copy, true);
    return shown ? copy : nullptr;
}

void ContaBaseWindow::AggiungiFunzioni()
{
    ContBase *cont = GetContBase();
    if (!cont)
        return;
    ListaContCampo entries;
    // The document says whether address columns can be added: not once they are there, and
    // never to a plain cash book.
    if (cont->KindQuery()) {
        ContCampo entry;
        entry.SetString(1, QStringLiteral("1"));
        entry.SetString(3, ContaText(ContaText::TXT_ADD_INDIRIZZIINTABCONTI).GetText());
        entries.Append(entry);
    }
    QString key;
    if (!GetContaBaseDialogs().ChooseFromList(
            AppMsg(AppMsg::TXT_AGGIUNGINUOVAFUNZIONALITA).GetText(), entries, key, this))
        return;
    if (key == QLatin1String("1") && entries.GetCount() > 0)
        cont->AddAddressColumns();
}
