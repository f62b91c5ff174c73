#include "contabasewindow.h"

#include "storiaundo.h"

#include "appicons.h"
#include "contamsg.h"
#include "columnids.h"
#include "contatext.h"
#include "contbase.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "schedaconto_parametri.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "menucommand.h"
#include "menupreferitiapp.h"
#include "msgmgr.h"
#include "nomicampo.h"
#include "shortcutkeys.h"
#include "tabdatiview.h"
#include "appglobals.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QAction>
#include <QTabWidget>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("ContaBaseWindow", text);
}

// The first part of the cards' index is read this long after the window was shown, once the
// program was idle that long.
constexpr int kCardIndexFirstPartAfterMs = 200;
// How often the idle parts look whether the pass's own thread is done.
constexpr int kCardIndexReaderLookMs = 20;

bool NoLongOperation()
{
    const WaitTool *tool = WaitTool::Instance();
    return !(tool && tool->IsRunning());
}

} // namespace

ContaBaseWindow::ContaBaseWindow(KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : KivDataWindow(cartella, parent, flags)
{
    // The base constructor ran its own createWindowActions; the accounting actions come now
    // that the object is a ContaBaseWindow.
    ContaBaseWindow::createWindowActions();
    BuildMenus();
    ContaBaseWindow::buildExportMenu();
    ContaBaseWindow::AggiornaActions();
    ContaBaseWindow::AggiornaViewActions();
    if (cartella)
        connect(&cartella->GetStoriaUndo(), &StoriaUndo::undoChanged, this,
                [this] { m_vatReportStale = true; });

    m_cardTimer = new QTimer(this);
    m_cardTimer->setObjectName(QStringLiteral("cardTimer"));
    m_cardTimer->setSingleShot(true);
    m_cardTimer->setInterval(0);
    connect(m_cardTimer, &QTimer::timeout, this, [this] { RefreshCardIfStale(); });
    // The card's tab coming back shows it as it stands now: built again here, as the tab
    // changes, since the tab is painted at the next turn of the event loop, before any timer
    // would build it, and the user saw the old figures until then.
    if (QTabWidget *tabs = GetTabWidget()) {
        connect(tabs, &QTabWidget::currentChanged, this, &ContaBaseWindow::RefreshVatReportTab);
        connect(tabs, &QTabWidget::currentChanged, this, [this] { RefreshCardIfStale(true); });
    }

    // Cards are asked for one by one while the book changes: the logic keeps what it reads
    // for them. Its first read of a large book took half a second, so it is done ahead, in
    // parts of a few milliseconds while the program is idle: read at once after opening, it
    // cost the keys a user was already typing into the first row's account cells. Where the
    // processors allow it, a large book's rows are read on a thread of their own instead,
    // from the moment the window is made: that takes nothing from drawing or typing, and a
    // card asked soon after opening finds most rows read.
    if (ContBase *cont = GetContBase()) {
        cont->KeepCardIndex(true);
        m_cardIndexTimer = new QTimer(this);
        connect(m_cardIndexTimer, &QTimer::timeout, this,
                &ContaBaseWindow::PrepareCardIndexPart);
        // What the index was read with besides the transactions: a change makes it stale,
        // and it is read again while idle instead of at the next card. Transaction edits are
        // taken in by the card.
        for (KDTabDati *table : {cont->GetTabConti(), cont->GetTabCategorie(),
                                 cont->GetTabCodiciIva(), cont->GetTabCambi()}) {
            if (!table)
                continue;
            OnTableChanged(table, &ContaBaseWindow::CardIndexSourcesChanged);
        }
        (void)cont->BeginCardIndexInBackground();
    }
}

void ContaBaseWindow::OnTableChanged(KDTabDati *table, void (ContaBaseWindow::*slot)())
{
    // Every way a table tells that its cells, rows or whole content changed.
    const auto changed = [this, slot] { (this->*slot)(); };
    connect(table, &KDTabDati::FieldDataChanged, this, changed);
    connect(table, &KDTabDati::RowDataChanged, this, changed);
    connect(table, &KDTabDati::ColumnDataChanged, this, changed);
    connect(table, &KDTabDati::EndInsertRows, this, changed);
    connect(table, &KDTabDati::EndRemoveRows, this, changed);
    connect(table, &KDTabDati::EndResetTable, this, changed);
    connect(table, &KDTabDati::ResetTable, this, changed);
    connect(table, &KDTabDati::AllDataChanged, this, changed);
}

void ContaBaseWindow::CardIndexSourcesChanged()
{
    // Before the window is shown the first pass has not begun; a pass going on checks for
    // changes before each part.
    if (!m_cardIndexStarted || m_cardIndexTimer->isActive())
        return;
    m_cardIndexWaited.restart();
    m_cardIndexTimer->start(kCardIndexFirstPartAfterMs);
}

void ContaBaseWindow::PostponeCardIndexParts()
{
    if (!m_cardIndexTimer || !m_cardIndexTimer->isActive())
        return;
    m_cardIndexWaited.restart();
    m_cardIndexTimer->start(kCardIndexFirstPartAfterMs);
}

void ContaBaseWindow::showEvent(QShowEvent *event)
{
    KivDataWindow::showEvent(event);
    if (m_cardIndexTimer && !m_cardIndexStarted) {
        m_cardIndexStarted = true;
        // A book filled after the window was made has its rows read on their thread now.
        if (ContBase *cont = GetContBase())
            (void)cont->BeginCardIndexInBackground();
        m_cardIndexWaited.start();
        m_cardIndexTimer->start(kCardIndexFirstPartAfterMs);
    }
}

void ContaBaseWindow::PrepareCardIndexPart()
{
    // About this many rows per part: a few milliseconds, however many threads read them.
    constexpr int PartRows = 4096;
    // A long operation lets events run while it holds the book: the part waits for its end.
    if (!NoLongOperation())
        return;
    // While the pass's own thread reads, the timer only looks now and then whether it is done.
    if (ContBase *cont = GetContBase(); cont && cont->CardIndexReadInBackground()) {
        m_cardIndexWaited.restart();
        m_cardIndexTimer->start(kCardIndexReaderLookMs);
        return;
    }
    if (m_cardIndexTimer->interval() != 0) {
        // A wait that ended late had the program busy, as drawing the window's first table
        // keeps it: the parts begin only after a wait on time.
        const bool late = m_cardIndexWaited.elapsed() > kCardIndexFirstPartAfterMs * 3 / 2;
        m_cardIndexWaited.restart();
        if (late)
            return;
        m_cardIndexTimer->setInterval(0);
    }
    ContBase *cont = GetContBase();
    if (cont && cont->PrepareCardIndexPart(PartRows))
        return;
    m_cardIndexTimer->stop();
    if (!cont || m_descriptionTextsAsked)
        return;
    // The first key typed into a description otherwise reads every description of the book
    // first: the next idle moment does it instead. Later changes are taken in by the key.
    m_descriptionTextsAsked = true;
    QTimer::singleShot(0, this, [this] {
        if (ContBase *logic = GetContBase(); logic && NoLongOperation())
            (void)logic->PrepareDescriptionTexts();
    });
}

ContaBaseWindow::~ContaBaseWindow() = default;

void ContaBaseWindow::Register()
{
    KDWindowMangager::RegisterWindowClass(
        [](const KivAction *logic) { return qobject_cast<const ContBase *>(logic) != nullptr; },
        [](KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags) -> KivDataWindow * {
            return new ContaBaseWindow(cartella, parent, flags);
        });
}

ContBase *ContaBaseWindow::GetContBase() const
{
    KivCartella *cartella = GetCartella();
    return cartella ? qobject_cast<ContBase *>(cartella->GetAction()) : nullptr;
}

QAction *ContaBaseWindow::NewAction(const char *icon)
{
    auto *action = new QAction(this);
    if (icon)
        action->setIcon(LoadAppIcon(icon));
    m_actions.append(action);
    return action;
}

QAction *ContaBaseWindow::NewPendingAction()
{
    QAction *action = NewAction();
    m_pending.append(action);
    return action;
}

void ContaBaseWindow::createWindowActions()
{
    // Called a first time by the base constructor, before this class exists.
    if (!m_actions.isEmpty())
        return;
    m_schedaConto = NewAction("scheda_conto_freccia");
    connect(m_schedaConto, &QAction::triggered, this, [this] { SchedaContoSelezioneVisualizza(); });
    m_giornale = NewAction();
    connect(m_giornale, &QAction::triggered, this, [this] { GiornaleVisualizza(); });
    m_ricalcola = NewAction("recsemplice");
    m_ricalcola->setShortcut(GetShortcut(ShortcutSimpleRecheck));
    connect(m_ricalcola, &QAction::triggered, this, [this] { RicalcolaTotali(); });
    m_ricontrolla = NewAction("rectutto");
    m_ricontrolla->setShortcut(GetShortcut(ShortcutGlobalRecheck));
    connect(m_ricontrolla, &QAction::triggered, this, [this] { RicontrollaContabilita(); });
    m_trovaDifferenze = NewAction();
    connect(m_trovaDifferenze, &QAction::triggered, this,
            [this] { TrovaDifferenzeRegistrazioni(); });
    m_bilancio = NewPendingAction();
    m_bilancioGruppi = NewPendingAction();
    m_resoconto = NewPendingAction();
    // This window computes and shows the VAT summary itself, through its compositions menu.
    m_riassuntoIva = NewAction();
    m_ivaCHEffettivo = NewAction();
    connect(m_ivaCHEffettivo, &QAction::triggered, this, [this] { RiassuntoIvaCHVisualizza(); });
    m_ivaCHSaldo = NewAction();
    connect(m_ivaCHSaldo, &QAction::triggered, this, [this] { RiassuntoIvaCHASaldoVisualizza(); });
    m_importa = ImportAvailable() ? NewAction() : NewPendingAction();
    connect(m_importa, &QAction::triggered, this, [this] { ImportaFile(); });
    m_ordina = NewAction();
    kiv::ConnectMenuCommand(m_ordina, [this] { OrdinaMovimentiPerData(); });
    m_scadenze = NewAction();
    connect(m_scadenze, &QAction::triggered, this, [this] { ScadenzeVisualizza(); });
    m_ricorrenti = NewAction();
    connect(m_ricorrenti, &QAction::triggered, this, [this] { MovimentiRicorrentiVisualizza(); });
    m_linkAdd = NewAction();
    connect(m_linkAdd, &QAction::triggered, this, [this] { LinkAdd(); });
    m_linkOpen = NewAction();
    connect(m_linkOpen, &QAction::triggered, this, [this] { LinkOpen(); });
    m_linkRemove = NewAction();
    connect(m_linkRemove, &QAction::triggered, this, [this] { LinkRemove(); });
    m_blocca = NewAction();
    connect(m_blocca, &QAction::triggered, this, [this] { BloccaMovimenti(); });
    m_sblocca = NewAction();
    connect(m_sblocca, &QAction::triggered, this, [this] { SbloccaMovimenti(); });
    m_bloccoInfo = NewAction();
    connect(m_bloccoInfo, &QAction::triggered, this, [this] { BloccoInfoVisualizza(); });
    m_differenzeCambio = NewPendingAction();
    m_nuovoAnno = NewPendingAction();
    m_saldiApertura = NewPendingAction();

    // In no menu: a separator, the XBRL instance and the customer and supplier operations.
    QAction *separator = NewAction();
    separator->setSeparator(true);
    m_xbrl = NewAction();
    connect(m_xbrl, &QAction::triggered, this, [this] { EsportaFileXbrl(); });
    const QList<void (ContaBaseWindow::*)()> voidOps = {
        &ContaBaseWindow::Clienti_Estratto, &ContaBaseWindow::Clienti_FattureAperte,
        &ContaBaseWindow::Clienti_FattureApertePerScadenza, &ContaBaseWindow::Fornitori_Estratto,
        &ContaBaseWindow::Fornitori_FattureAperte,
        &ContaBaseWindow::Fornitori_FattureApertePerScadenza};
    for (auto op : voidOps)
        connect(NewAction(), &QAction::triggered, this, [this, op] { (this->*op)(); });
    const QList<bool (ContaBaseWindow::*)()> boolOps = {&ContaBaseWindow::Clienti_Impostazioni,
                                                        &ContaBaseWindow::Clienti_Richiami,
                                                        &ContaBaseWindow::Fornitori_Impostazioni};
    for (auto op : boolOps)
        connect(NewAction(), &QAction::triggered, this, [this, op] { (void)(this->*op)(); });
}

void ContaBaseWindow::ActivatePendingAction(QAction *action)
{
    if (m_pending.removeAll(action) > 0)
        AggiornaActions();
}

QAction *ContaBaseWindow::AddCompositionsAfterJournal(const QString &id)
{
    QAction *action = NewAction();
    action->setMenu(NewPreferitiMenu(id));
    const QList<QAction *> entries = m_menu1->actions();
    // Before the entry that follows the journal; at the end when there is none.
    m_menu1->insertAction(entries.value(entries.indexOf(m_giornale) + 1), action);
    AggiornaActions();
    return action;
}

QMenu *ContaBaseWindow::NewPreferitiMenu(const QString &id)
{
    auto *menu = new MenuPreferitiApp(GetContBase(), id, this);
    menu->setObjectName(id);
    menu->ConnectReceiver(this);
    m_preferitiMenus.append(menu);
    return menu;
}

QMenu *ContaBaseWindow::GetPreferitiMenu(const QString &id) const
{
    for (QMenu *menu : m_preferitiMenus) {
        if (menu->objectName() == id)
            return menu;
    }
    return nullptr;
}

void ContaBaseWindow::BuildMenus()
{
    const ContBase *cont = GetContBase();
    const bool cassa = cont && cont->IsTipoCassa();
    const bool doppia = cont && cont->IsContDoppia();
    const bool conIva = cont && cont->GetDatiBaseConta().ConIva;
    const bool valute = cont && cont->GetDatiBaseConta().MultiValuta;

    m_menuBarMenus.clear();
    m_menu1 = new QMenu(this);
    m_menu1->addAction(m_schedaConto);
    m_menu1->addAction(m_giornale);
    m_menu1->addSeparator();
    m_menu1->addAction(m_ricalcola);
    m_menu1->addAction(m_ricontrolla);
    m_menu1->addAction(m_trovaDifferenze);
    m_menu1->addSeparator();
    m_bilancio->setMenu(NewPreferitiMenu(QStringLiteral("ReportEnhancedSemplice")));
    m_menu1->addAction(m_bilancio);
    if (doppia || cassa) {
        m_bilancioGruppi->setMenu(NewPreferitiMenu(cassa ? QStringLiteral("ReportEnhancedSempliceGruppiJC")
                                                         : QStringLiteral("ReportEnhancedGruppiJC")));
        m_menu1->addAction(m_bilancioGruppi);
    }
    m_resoconto->setMenu(NewPreferitiMenu(QStringLiteral("AccountingReport")));
    m_menu1->addAction(m_resoconto);
    m_riassuntoIva->setMenu(NewPreferitiMenu(QStringLiteral("RiassuntoIva")));
    m_menuIvaCH = new QMenu(m_menu1);
    m_menuIvaCH->addAction(m_ivaCHEffettivo);
    m_menuIvaCH->addAction(m_ivaCHSaldo);
    if (conIva) {
        m_menu1->addSeparator();
        m_menu1->addAction(m_riassuntoIva);
        m_menu1->addMenu(m_menuIvaCH);
    }
    m_menu1->addSeparator();
    m_menu1->addAction(m_importa);
    m_menuBarMenus.append(m_menu1);

    m_menu2 = new QMenu(this);
    m_menu2->addAction(m_ordina);
    m_menu2->addAction(m_scadenze);
    m_menu2->addAction(m_ricorrenti);
    m_menuLinks = new QMenu(m_menu2);
    m_menuLinks->addAction(m_linkAdd);
    m_menuLinks->addAction(m_linkOpen);
    m_menuLinks->addAction(m_linkRemove);
    m_menu2->addMenu(m_menuLinks);
    m_menu2->addSeparator();
    m_menuBlocco = new QMenu(m_menu2);
    m_menuBlocco->addAction(m_blocca);
    m_menuBlocco->addAction(m_sblocca);
    m_menuBlocco->addAction(m_bloccoInfo);
    m_menu2->addMenu(m_menuBlocco);
    if (valute) {
        m_menu2->addSeparator();
        m_menu2->addAction(m_differenzeCambio);
    }
    m_menu2->addSeparator();
    m_menu2->addAction(m_nuovoAnno);
    m_menu2->addAction(m_saldiApertura);
    m_menuBarMenus.append(m_menu2);
}

void ContaBaseWindow::buildExportMenu()
{
    KivDataWindow::buildExportMenu();
    // Called a first time by the base constructor, before the menus exist.
    if (!m_menu1)
        return;
    const ContBase *cont = GetContBase();
    m_menu1->setTitle(Tr("Account&1"));
    m_menu2->setTitle(Tr("Account&2"));
    m_menuIvaCH->setTitle(Tr("&Swiss VAT reports"));
    m_menuLinks->setTitle(Tr("&Links"));
    m_menuBlocco->setTitle(Tr("L&ock transactions"));
    m_schedaConto->setText(cont && cont->IsTipoCassa() ? Tr("Account/Category &cards...")
                                                       : Tr("Account &cards..."));
    m_giornale->setText(Tr("&Journal by period..."));
    m_ricalcola->setText(Tr("Recalculate &group totals"));
    m_ricontrolla->setText(Tr("&Recheck accounting"));
    m_trovaDifferenze->setText(Tr("Search for transaction &difference"));
    m_bilancio->setText(Tr("&Enhanced balance sheet..."));
    m_bilancioGruppi->setText(Tr("En&hanced balance sheet with groups..."));
    m_resoconto->setText(Tr("&Accounting reports..."));
    m_riassuntoIva->setText(Tr("&VAT/Sales tax report..."));
    m_ivaCHEffettivo->setText(Tr("Effective method..."));
    m_ivaCHSaldo->setText(Tr("Flat tax rate method..."));
    m_importa->setText(Tr("&Import to accounting..."));
    m_ordina->setText(Tr("&Sort transactions by date"));
    m_scadenze->setText(Tr("S&how expiry dates"));
    m_ricorrenti->setText(Tr("Re&curring transactions"));
    m_linkAdd->setText(Tr("&Add link..."));
    m_linkOpen->setText(Tr("&Open link"));
    m_linkRemove->setText(Tr("&Remove link"));
    m_blocca->setText(Tr("&Lock transactions..."));
    m_sblocca->setText(Tr("&Unlock transactions..."));
    m_bloccoInfo->setText(Tr("S&how lock info"));
    m_differenzeCambio->setText(Tr("Create &transaction for exchange rate variation..."));
    m_nuovoAnno->setText(Tr("Create &New Year..."));
    m_saldiApertura->setText(Tr("Updat&e opening balances..."));
    m_xbrl->setText(Tr("Create Xbrl Instance..."));
}

void ContaBaseWindow::AggiornaActions()
{
    const bool free = NoLongOperation();
    // A menu set on an action enables that action with itself: menus first.
    for (QMenu *menu : qAsConst(m_preferitiMenus))
        menu->setEnabled(free);
    for (QAction *action : qAsConst(m_actions)) {
        if (action == m_linkAdd || action == m_linkOpen || action == m_linkRemove)
            continue;
        action->setEnabled(free && !m_pending.contains(action));
    }
    KivDataWindow::AggiornaActions();
}

void ContaBaseWindow::AggiornaViewActions()
{
    if (!m_linkAdd)
        return;
    const bool free = NoLongOperation();
    TabDatiView *view = currentTabDatiView();
    m_linkAdd->setEnabled(free && view && view->LinkAddEnabled());
    m_linkOpen->setEnabled(free && view && view->LinkOpenEnabled());
    m_linkRemove->setEnabled(free && view && view->LinkRemoveEnabled());
}

void ContaBaseWindow::RunRecalculation(QAction *action, bool full)
{
    ContBase *cont = GetContBase();
    if (!cont)
        return;
    if (TabDatiView *view = currentTabDatiView())
        view->CloseAndCommitEditor();
    WaitToolOperation progress(CleanActionText(action->text()), 0);
    if (full)
        cont->RecheckAll();
    else
        cont->Recalculate();
    emit currentChanged();
    progress.End();
}

void ContaBaseWindow::RicalcolaTotali()
{
    RunRecalculation(m_ricalcola, false);
}

void ContaBaseWindow::RicontrollaContabilita()
{
    RunRecalculation(m_ricontrolla, true);
}

void ContaBaseWindow::TrovaDifferenzeRegistrazioni()
{
    ContBase *cont = GetContBase();
    if (!cont)
        return;
    WaitToolOperation progress(CleanActionText(m_trovaDifferenze->text()), 0);
    const int row = cont->FindTransactionDifference();
    progress.End();
    if (row >= 0) {
        ShowKivDataUnit(103, row, 0);
    } else if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
        messages->AddMsg(ContaMsg(ContaMsg::NONTROVATADIFF)
                             .AddArg(GetShortcutText(ShortcutGlobalRecheck)),
                         GetCartella());
    }
}

void ContaBaseWindow::DocInvoiceOpen(int, int, int, QString) {}

void ContaBaseWindow::SchedaFatturaVisualizza(int, int, int, QString) {}

bool ContaBaseWindow::BilancioVisualizza(QString)
{
    return false;
}

bool ContaBaseWindow::BilancioConGruppiVisualizza()
{
    return false;
}

bool ContaBaseWindow::BilancioConGruppiVisualizzaJC(QString)
{
    return false;
}

void ContaBaseWindow::CreaMovimentiDifferenzeCambio() {}

KivCartella *ContaBaseWindow::CreaNuovoAnno()
{
    return nullptr;
}

void ContaBaseWindow::EsportaFileXbrl() {}

void ContaBaseWindow::LinkAdd()
{
    if (TabDatiView *view = currentTabDatiView())
        view->LinkAdd();
}

void ContaBaseWindow::LinkOpen()
{
    if (TabDatiView *view = currentTabDatiView())
        view->LinkOpen();
}

void ContaBaseWindow::LinkRemove()
{
    if (TabDatiView *view = currentTabDatiView())
        view->LinkRemove();
}

bool ContaBaseWindow::ResocontoVisualizza(QString)
{
    return false;
}

void ContaBaseWindow::OrdinaMovimentiPerData()
{
    ContBase *cont = GetContBase();
    if (!cont)
        return;
    cont->SortTransactionsByDate();
    ShowKivDataUnit(kiv::tab::Transactions);
}

void ContaBaseWindow::ScadenzeVisualizza()
{
    ContBase *cont = GetContBase();
    if (!cont || !cont->ExtractExpiryDates())
        return;
    // The view of the expiry columns.
    constexpr int ExpiryView = 12;
    if (auto *view = qobject_cast<TabDatiView *>(ShowKivDataUnit(1000, -1, 0)))
        view->setVistaEtichette(ExpiryView);
}

void ContaBaseWindow::MovimentiRicorrentiVisualizza()
{
    ContBase *cont = GetContBase();
    KivCartella *cartella = GetCartella();
    if (!cont || !cartella)
        return;
    KDTabDati *table = cartella->OpenMemorizedTable(kiv::tab::Transactions);
    if (!table)
        return;
    const NomiCampo names = NomiCampo::FromCatalogue(
        ContaText(ContaText::MOVRICORRENTI_NOMETAB), cartella->GetLanguageInfo());
    table->SetNames(names);
    table->SetName(names.Header);
    ShowKivDataUnit(table, -1, 0);
}
