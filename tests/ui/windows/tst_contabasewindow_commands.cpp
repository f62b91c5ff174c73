// The commands of the accounting window: account cards from the selection and from a cell,
// the journal, the VAT summary, lock, unlock and lock info, basic settings, the copy of a
// document and the added functions. Every dialog is scripted.
#include "kivtest.h"

#include "cardfixture.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contabasedialogs.h"
#include "contabasewindow.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "cstringw.h"
#include "datibasecartella.h"
#include "dlgbloccaregistrazioni.h"
#include "dlgschedaconto.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdelegate.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "listacontcampo.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "riassuntoiva_parametri.h"
#include "schedaconto_parametri.h"
#include "scripteddialogs.h"
#include "shortcutkeys.h"
#include "storicocambi.h"
#include "strufileinfo.h"
#include "tabdatiview.h"
#include "userdialogs.h"
#include "progressdisplay.h"
#include "waittool.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMdiArea>
#include <QMenu>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabBar>
#include <QApplication>
#include <QStyleOptionViewItem>

#include <functional>

namespace commandstest {

using namespace kiv::col;
using Cells = QList<QPair<int, int>>;

// The accounting dialogs answered by the test: each answer gets what the dialog was opened
// with, may change it and says whether the user accepted. A dialog without an answer fails.
class ScriptedAccountingDialogs final : public ContaBaseDialogs
{
public:
    std::function<bool(SchedaConto_Parametri &)> cards;
    std::function<bool(DatiSelezionaPeriodo &, int &)> journal;
    std::function<bool(RiassuntoIva_Parametri &)> vat;
    std::function<bool(LockDialogRequest &)> lock;
    std::function<bool(bool &, bool &, bool &)> copy;
    std::function<bool(ContaDatiBase &)> settings;
    std::function<bool(const ListaContCampo &, QString &)> choose;
    QStringList unexpected;

    bool EditAccountCards(ContBase &, SchedaConto_Parametri &params, QWidget *) override
    {
        return Run(cards, "cards", params);
    }
    bool EditJournalPeriod(ContBase &, DatiSelezionaPeriodo &period, int &column,
                           QWidget *) override
    {
        return Run(journal, "journal", period, column);
    }
    bool EditVatReport(ContBase &, RiassuntoIva_Parametri &params, QWidget *) override
    {
        return Run(vat, "vat", params);
    }
    bool EditLock(LockDialogRequest &request, QWidget *) override
    {
        return Run(lock, "lock", request);
    }
    bool EditCopyOptions(bool &a, bool &b, bool &c, QWidget *) override
    {
        return Run(copy, "copy", a, b, c);
    }
    bool EditBasicSettings(ContBase &, DatiBaseCartella &, ContaDatiBase &data,
                           QWidget *) override
    {
        return Run(settings, "settings", data);
    }
    bool ChooseFromList(const QString &, const ListaContCampo &entries, QString &key,
                        QWidget *) override
    {
        return Run(choose, "list", entries, key);
    }

private:
    template <typename F, typename... Args>
    bool Run(const F &answer, const char *name, Args &...args)
    {
        if (!answer) {
            unexpected << QString::fromLatin1(name);
            return false;
        }
        return answer(args...);
    }
};

QAction *FindAction(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu())
            if (QAction *inner = FindAction(action->menu(), text))
                return inner;
    }
    return nullptr;
}

QStringList CardIds(const SchedaConto_Parametri &params)
{
    QStringList ids;
    const ListaContCampo &entries = params.listaConti.GetEntries();
    for (int i = 0; i < entries.GetCount(); ++i) {
        QString id;
        entries.At(i).GetString(1, id);
        ids << id;
    }
    return ids;
}

// Selects the cells (row, column id) of the view, in that order; hidden columns are shown.
void SelectCells(TabDatiView *view, const QList<QPair<int, int>> &cells)
{
    KivTableView *table = view->tableView();
    auto *model = qobject_cast<KivTableModel *>(table->model());
    QVERIFY(model);
    table->clearSelection();
    for (const auto &cell : cells) {
        const QModelIndex index = model->IndexOfColumnId(cell.first, cell.second);
        QVERIFY2(index.isValid(), qPrintable(QString::number(cell.second)));
        table->setColumnHidden(index.column(), false);
        table->selectionModel()->select(index, QItemSelectionModel::Select);
    }
}

// The values of every row, for comparisons of whole tables.
QStringList RowTexts(const KDTabDati *table)
{
    QStringList texts;
    const ListaRighe &rows = table->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        QStringList cells;
        for (int id = 1; id < 1600; ++id) {
            const QString value = row.GetCampo(id);
            if (!value.isEmpty())
                cells << QString::number(id) + QLatin1Char('=') + value;
        }
        cells << QStringLiteral("prot=%1").arg(row.GetProtezione());
        texts << cells.join(QLatin1Char(' '));
    }
    return texts;
}

// The text the view's delegate paints a cell with at its column's present width: the
// number itself, or "#" marks where it does not fit.
class ShownTextProbe final : public KivDelegate
{
public:
    QString ShownText(const KivTableView *table, const QModelIndex &index) const
    {
        QStyleOptionViewItem option;
        option.initFrom(table);
        option.widget = table;
        option.showDecorationSelected = true;
        // The cell as the table paints it: its column less the grid line.
        option.rect = QRect(0, 0, table->columnWidth(index.column()) - (table->showGrid() ? 1 : 0),
                            table->rowHeight(index.row()));
        initStyleOption(&option, index);
        return option.text;
    }
};

// The number cells of the view's shown columns that are not painted as their text: "row,
// column id: text -> painted" for each. numbers receives how many number cells were looked at.
QStringList NumbersNotShownWhole(const TabDatiView *view, int &numbers)
{
    const KivTableView *table = view->tableView();
    const KivTableModel *model = view->tableModel();
    const ShownTextProbe probe;
    QStringList cut;
    numbers = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        const TipoDefCampo definition = model->GetDefCampo(column);
        const int type = definition.DatoCampo.Datatype;
        if (table->isColumnHidden(column) ||
            (type != TipoDatoCampo::Number && type != TipoDatoCampo::Amount))
            continue;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data().toString();
            if (text.isEmpty())
                continue;
            ++numbers;
            const QString shown = probe.ShownText(table, index);
            if (shown != text)
                cut << QStringLiteral("%1,%2: %3 -> %4")
                           .arg(row)
                           .arg(definition.Number)
                           .arg(text, shown);
        }
    }
    return cut;
}

// Records, at every paint of a card's cells, the Balance column as the model then gives it.
class BalancesAtPaint final : public QObject
{
public:
    explicit BalancesAtPaint(TabDatiView *view) : m_view(view)
    {
        view->tableView()->viewport()->installEventFilter(this);
    }
    QList<QStringList> painted;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const KivTableModel *model = m_view->tableModel();
            QStringList balances;
            for (int row = 0; row < model->rowCount(); ++row)
                balances << model->IndexOfColumnId(row, AccountCard::Balance).data().toString();
            painted << balances;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TabDatiView *m_view;
};

// Records, at every paint of a card's cells or of its window's tab bar, what that paint would
// show: the card tab's label, whether it is the tab shown, and the card's Balance column as
// the model then gives it.
class CardAtPaint final : public QObject
{
public:
    struct Paint
    {
        QString widget;
        QString label;
        // Whether the card's tab was the one shown.
        bool shown = false;
        QStringList balances;
    };

    CardAtPaint(QTabWidget *tabs, TabDatiView *card) : m_tabs(tabs), m_card(card)
    {
        card->tableView()->viewport()->installEventFilter(this);
        tabs->tabBar()->installEventFilter(this);
    }
    QList<Paint> painted;

    [[nodiscard]] int CellPaints() const
    {
        return int(std::count_if(painted.cbegin(), painted.cend(), [](const Paint &paint) {
            return paint.widget == QLatin1String("cells");
        }));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            Paint paint;
            paint.widget = watched == m_tabs->tabBar() ? QStringLiteral("tab bar")
                                                       : QStringLiteral("cells");
            paint.label = m_tabs->tabText(m_tabs->indexOf(m_card));
            paint.shown = m_tabs->currentWidget() == m_card;
            const KivTableModel *model = m_card->tableModel();
            for (int row = 0; row < model->rowCount(); ++row)
                paint.balances << model->IndexOfColumnId(row, AccountCard::Balance)
                                      .data()
                                      .toString();
            painted << paint;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTabWidget *m_tabs;
    TabDatiView *m_card;
};

// A window that counts the VAT summaries it shows.
class CountingWindow : public ContaBaseWindow
{
public:
    using ContaBaseWindow::ContaBaseWindow;
    TabDatiView *RiassuntoIvaTabellaVisualizza(RiassuntoIva_Parametri &param,
                                               QString nomePreferito, int ncd,
                                               int row) override
    {
        ++summaries;
        return ContaBaseWindow::RiassuntoIvaTabellaVisualizza(param, nomePreferito, ncd, row);
    }
    int summaries = 0;
};

} // namespace commandstest

using namespace commandstest;

// A stored date as the date fields show it.
static QString ShownDate(const char *stored)
{
    CStringW text(QString::fromLatin1(stored));
    (void)text.ConvSNumToDate4();
    return text;
}

// The texts of the selected rows of a list, top to bottom.
static QStringList SelectedTexts(QListView *list)
{
    QStringList texts;
    QModelIndexList rows = list->selectionModel()->selectedIndexes();
    std::sort(rows.begin(), rows.end());
    for (const QModelIndex &index : qAsConst(rows)) {
        if (index.column() == list->modelColumn())
            texts << index.data().toString();
    }
    return texts;
}

// Adds to the selection the rows whose text begins with one of the ids and a blank.
static void SelectRowsStartingWith(QListView *list, const QStringList &ids)
{
    QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, list->modelColumn());
        const QString text = index.data().toString();
        for (const QString &id : ids) {
            if (text.section(QLatin1Char(' '), 0, 0) == id)
                list->selectionModel()->select(index, QItemSelectionModel::Select);
        }
    }
}

class TestContaBaseWindowCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void commandsAreWired();
    void cardsFromTheSelection_data();
    void cardsFromTheSelection();
    void cardsDialogCancelledShowsNothing();
    void cardJumpPositionsOnTheLinkedRow();
    void cardFromAnAccountRowIsNotPositionedOnATransaction_data();
    void cardFromAnAccountRowIsNotPositionedOnATransaction();
    void cardOnScreenFollowsEdits();
    void cardShownAgainIsUpToDateAtItsFirstPaint();
    void cardMadeCurrentIsUpToDateAtEveryPaint_data();
    void cardMadeCurrentIsUpToDateAtEveryPaint();
    void amountColumnsAsWideAsTheirValues();
    void largeJournalShowsItsWidestAmountWhole();
    void linkCellAddsOrOpensTheLink();
    void journalTakesThePeriodAndDateColumn();
    void vatSummaryOfOneCode();
    void vatSummaryWithoutCodeIsBuiltOnce();
    void lockProposal_data();
    void lockProposal();
    void lockThenUnlockLeavesTheTransactions_data();
    void lockThenUnlockLeavesTheTransactions();
    void unlockWithoutPasswordAsksOnlyToConfirm();
    void wrongPasswordUnlocksNothing();
    void refusedLockShowsMessagesAndLockInfo();
    void lockInfoCommandShowsTheFileRows();
    void basicSettingsApplyAsOneUndoStep();
    void basicSettingsKeepTheDocumentsOwnData();
    void copyKeepsWhatTheOptionsSay_data();
    void copyKeepsWhatTheOptionsSay();
    void addedFunctionsAddTheAddressColumnsOnce();
    void plainCashBookIsOfferedNoAddressColumns();
    void lockDialogNeedsTheCurrentPassword();
    void cardDialogTakesOneIdALine();

private:
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
    ScriptedAccountingDialogs *m_accounting = nullptr;
    ContaBaseDialogs *m_previousAccounting = nullptr;
};

void TestContaBaseWindowCommands::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo();
    RegisterContDoppia();
    RegisterContCassa();
    RegisterStoricoCambi();
    ContBase::SetShortcutTextProvider([](int kind) { return GetShortcutText(kind); });
}

void TestContaBaseWindowCommands::cleanupTestCase()
{
    ContBase::SetShortcutTextProvider({});
    KDWindowMangager::ClearWindowClasses();
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

void TestContaBaseWindowCommands::init()
{
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ToolMgr::GetMsgMgr()->ClearList();
    m_dialogs = new ScriptedDialogs;
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
    m_accounting = new ScriptedAccountingDialogs;
    m_previousAccounting = SetContaBaseDialogs(m_accounting);
}

void TestContaBaseWindowCommands::cleanup()
{
    SetContaBaseDialogs(m_previousAccounting);
    const QStringList unexpected = m_accounting->unexpected;
    delete m_accounting;
    m_accounting = nullptr;
    kiv::SetUserDialogs(m_previousDialogs);
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("unexpected dialogs: ") +
                                              unexpected.join(QLatin1Char(' '))));
}

void TestContaBaseWindowCommands::commandsAreWired()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    const QStringList wired = {QStringLiteral("Account &cards..."),
                               QStringLiteral("&Journal by period..."),
                               QStringLiteral("&Lock transactions..."),
                               QStringLiteral("&Unlock transactions..."),
                               QStringLiteral("S&how lock info")};
    for (const QString &text : wired) {
        QAction *action = FindAction(window.GetMenuConta1(), text);
        if (!action)
            action = FindAction(window.GetMenuConta2(), text);
        QVERIFY2(action, qPrintable(text));
        QVERIFY2(action->isEnabled(), qPrintable(text));
        QVERIFY2(!window.PendingActions().contains(action), qPrintable(text));
    }
}

void TestContaBaseWindowCommands::cardsFromTheSelection_data()
{
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QStringList>("ids");
    // Fixture row 5 has Cc1 "-P1"; row 0 debits 1000 and has Cc1 "P1"; row 2 holds Cc2 "-X"
    // (set by the test). Text columns give no id.
    QTest::newRow("nothing selected") << Cells() << QStringList();
    QTest::newRow("cost centre 2 with minus")
        << Cells{{2, Transactions::Cc2}} << QStringList{QStringLiteral(",X")};
    QTest::newRow("account, cost centre 1, description, in selection order")
        << Cells{{0, Transactions::AccountDebit},
                                  {5, Transactions::Cc1},
                                  {0, Transactions::Description}}
        << QStringList{QStringLiteral("1000"), QStringLiteral(".P1")};
}

void TestContaBaseWindowCommands::cardsFromTheSelection()
{
    QFETCH(Cells, cells);
    QFETCH(QStringList, ids);
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    QString centre = QStringLiteral("-X");
    QVERIFY(book.logic->GetTabMovimenti()->SetCampo(2, Transactions::Cc2, centre));
    ContaBaseWindow window(book.document);
    auto *view = qobject_cast<TabDatiView *>(window.ShowKivDataUnit(kiv::tab::Transactions, 0, 0));
    QVERIFY(view);
    SelectCells(view, cells);
    QCOMPARE(view->selectedPositions().size(), cells.size());

    QStringList received;
    m_accounting->cards = [&](SchedaConto_Parametri &params) {
        received = CardIds(params);
        return true;
    };
    book.document->SetModified(false);
    FindAction(window.GetMenuConta1(), QStringLiteral("Account &cards..."))->trigger();
    QCOMPARE(received, ids);
    // Accepted: the parameters are the document's now, and the cards are shown.
    QCOMPARE(CardIds(book.logic->GetDatiBaseConta().schedaContoTutte), ids);
    QVERIFY(book.document->IsModified());
    QVERIFY(window.currentDataUnit());
    QCOMPARE(window.currentDataUnit()->GetId(), int(kiv::tab::AccountCard));
    QCOMPARE(window.currentDataUnit()->GetPreferitiId(), QStringLiteral("SchedaConto"));
}

void TestContaBaseWindowCommands::cardsDialogCancelledShowsNothing()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    window.ShowKivDataUnit(kiv::tab::Transactions, 0, 0);
    const SchedaConto_Parametri before = book.logic->GetDatiBaseConta().schedaContoTutte;
    book.document->SetModified(false);
    int asked = 0;
    m_accounting->cards = [&asked](SchedaConto_Parametri &params) {
        ++asked;
        params.listaConti.AggiungiVoce(QStringLiteral("3000"));
        return false;
    };
    QVERIFY(!window.SchedaContoSelezioneVisualizza());
    // Bit 1: the dialog first, whatever composition name led here.
    QVERIFY(!window.SchedaContoVisualizza(1));
    QCOMPARE(asked, 2);
    QCOMPARE(window.currentDataUnit()->GetId(), int(kiv::tab::Transactions));
    QVERIFY(book.logic->GetDatiBaseConta().schedaContoTutte == before);
    QVERIFY(!book.document->IsModified());
}

void TestContaBaseWindowCommands::cardJumpPositionsOnTheLinkedRow()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    // Account 4000 is debited by transaction rows 4 and 6.
    window.SchedaVisualizza(kiv::tab::Transactions, 6, Transactions::AccountDebit,
                            QStringLiteral("4000"));
    KDTabDati *card = window.currentDataUnit();
    QVERIFY(card);
    QCOMPARE(card->GetId(), int(kiv::tab::AccountCard));
    TabDatiView *view = window.currentTabDatiView();
    TipoRiga current;
    QVERIFY(card->GetRiga(view->tableView()->currentIndex().row(), current));
    QCOMPARE(current.GetRigaOrigine(), 6);
    QCOMPARE(CardIds(book.logic->GetDatiBaseConta().schedaContoTutte),
             QStringList{QStringLiteral("4000")});

    // From a row of a table copied from Transactions, the card is positioned on the row it
    // came from: here the extract's row 1 came from transaction row 4.
    KDTabDati *extract = book.document->GetExtractTable(kiv::tab::Transactions);
    QVERIFY(extract);
    TipoRiga copied;
    QVERIFY(extract->GetRiga(4, copied));
    QCOMPARE(copied.GetRigaOrigine(), 4);
    window.SchedaVisualizza(extract->GetId(), 4, Transactions::AccountDebit,
                            QStringLiteral("4000"));
    card = window.currentDataUnit();
    QCOMPARE(card->GetId(), int(kiv::tab::AccountCard));
    QVERIFY(card->GetRiga(window.currentTabDatiView()->tableView()->currentIndex().row(),
                          current));
    QCOMPARE(current.GetRigaOrigine(), 4);

    // A cost-centre cell: the card of the centre with its level's prefix.
    window.SchedaVisualizza(kiv::tab::Transactions, 5, Transactions::Cc1, QStringLiteral("-P1"));
    QCOMPARE(CardIds(book.logic->GetDatiBaseConta().schedaContoTutte),
             QStringList{QStringLiteral(".P1")});
}

// A row of the Accounts table (or of a table copied from it) is no transaction: its number
// must not pick the card row of the transaction that happens to have the same number.
void TestContaBaseWindowCommands::cardFromAnAccountRowIsNotPositionedOnATransaction_data()
{
    QTest::addColumn<bool>("fromExtract");
    QTest::newRow("accounts") << false;
    QTest::newRow("copied accounts") << true;
}

void TestContaBaseWindowCommands::cardFromAnAccountRowIsNotPositionedOnATransaction()
{
    QFETCH(bool, fromExtract);
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    // Account 1000 is row 0 of Accounts; transaction row 0 ("Cash sale") debits 1000, so
    // its card has a row that came from transaction row 0, but not as its first row (the
    // opening balance 1000.00 comes first).
    int dataId = kiv::tab::Accounts;
    if (fromExtract) {
        KDTabDati *extract = book.document->GetExtractTable(kiv::tab::Accounts);
        QVERIFY(extract);
        TipoRiga copied;
        QVERIFY(extract->GetRiga(0, copied));
        QCOMPARE(copied.GetRigaOrigine(), 0);
        dataId = extract->GetId();
    }
    window.SchedaVisualizza(dataId, 0, Accounts::Account, QStringLiteral("1000"));
    KDTabDati *card = window.currentDataUnit();
    QVERIFY(card);
    QCOMPARE(card->GetId(), int(kiv::tab::AccountCard));
    int fromTransactionZero = -1;
    for (int i = 0; i < card->GetRowCount() && fromTransactionZero < 0; ++i) {
        TipoRiga row;
        QVERIFY(card->GetRiga(i, row));
        if (row.GetRigaOrigine() == 0)
            fromTransactionZero = i;
    }
    QVERIFY(fromTransactionZero > 0);
    const QModelIndex current = window.currentTabDatiView()->tableView()->currentIndex();
    QVERIFY(!current.isValid() || current.row() == 0);
}

// The running balances of a card table, top to bottom, each row's SysCod in front of its
// Balance ("" for a transaction row).
static QStringList CardBalances(const KDTabDati *card)
{
    QStringList balances;
    const ListaRighe &rows = card->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i)
        balances << rows.At(i).GetCampo(kiv::col::Base::SysCod) + QLatin1Char('=') +
                        rows.At(i).GetCampo(AccountCard::Balance);
    return balances;
}

// A card stays on screen while the user edits the transactions elsewhere: it shows the new
// running balances when its tab comes back, and at once while it is the tab shown.
void TestContaBaseWindowCommands::cardOnScreenFollowsEdits()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    window.ShowKivDataUnit(kiv::tab::Transactions, 0, 0);
    // Account 4000 is debited by row 4 (50.00) and row 6 (108.00 with 8.00 VAT on 1170,
    // so 100.00 on 4000): balances 50.00, 50 + 100 = 150.00, total 150.00.
    window.SchedaVisualizza(kiv::tab::Transactions, 4, Transactions::AccountDebit,
                            QStringLiteral("4000"));
    KDTabDati *card = window.currentDataUnit();
    QVERIFY(card);
    QCOMPARE(card->GetId(), int(kiv::tab::AccountCard));
    const QStringList before = {QStringLiteral("=50.00"), QStringLiteral("=150.00"),
                                QStringLiteral("Totals=150.00")};
    QCOMPARE(CardBalances(card), before);

    // Typed in the Transactions tab: row 4 becomes 70.00, so 70.00, 70 + 100 = 170.00.
    auto *transactions =
        qobject_cast<TabDatiView *>(window.ShowKivDataUnit(kiv::tab::Transactions, 4, 0));
    QVERIFY(transactions);
    QCOMPARE(window.currentDataUnit()->GetId(), int(kiv::tab::Transactions));
    const QModelIndex amount =
        transactions->tableModel()->IndexOfColumnId(4, Transactions::Amount);
    QVERIFY(amount.isValid());
    QVERIFY(transactions->tableModel()->setData(amount, QStringLiteral("70.00"), Qt::EditRole));
    QCOMPARE(book.logic->GetTabMovimenti()->GetRighe().At(4).GetCampo(Transactions::Amount),
             QStringLiteral("70.00"));
    window.ShowKivDataUnit(card, -1, 0);
    QCOMPARE(window.currentDataUnit(), card);
    const QStringList edited = {QStringLiteral("=70.00"), QStringLiteral("=170.00"),
                                QStringLiteral("Totals=170.00")};
    QTRY_COMPARE(CardBalances(card), edited);

    // Undone while the card is the tab shown (as the window's Undo does from any tab).
    book.document->GetStoriaUndo().Undo();
    QCOMPARE(book.logic->GetTabMovimenti()->GetRighe().At(4).GetCampo(Transactions::Amount),
             QStringLiteral("50.00"));
    QTRY_COMPARE(CardBalances(card), before);

    // A change made elsewhere (another window, a script) while the card is shown: row 6
    // no longer debits 4000 but 1100, so only 50.00 is left.
    QString other = QStringLiteral("1100");
    QVERIFY(book.logic->GetTabMovimenti()->SetCampo(6, Transactions::AccountDebit, other));
    const QStringList moved = {QStringLiteral("=50.00"), QStringLiteral("Totals=50.00")};
    QTRY_COMPARE(CardBalances(card), moved);
}

// A card shown again after an edit made in another tab is brought up to date before it is
// painted: no paint shows its old figures, not even one made at once as the tab changes.
void TestContaBaseWindowCommands::cardShownAgainIsUpToDateAtItsFirstPaint()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ShowKivDataUnit(kiv::tab::Transactions, 0, 0);
    // Account 4000: row 4 (50.00) and row 6 (100.00 net of VAT), as in the test above.
    window.SchedaVisualizza(kiv::tab::Transactions, 4, Transactions::AccountDebit,
                            QStringLiteral("4000"));
    KDTabDati *card = window.currentDataUnit();
    QVERIFY(card);
    QCOMPARE(card->GetId(), int(kiv::tab::AccountCard));
    TabDatiView *cardView = window.currentTabDatiView();
    QVERIFY(cardView);
    QCOMPARE(CardBalances(card), (QStringList{QStringLiteral("=50.00"), QStringLiteral("=150.00"),
                                              QStringLiteral("Totals=150.00")}));

    // Row 4 becomes 70.00 in the Transactions tab: 70.00, 170.00 and the total 170.00.
    auto *transactions =
        qobject_cast<TabDatiView *>(window.ShowKivDataUnit(kiv::tab::Transactions, 4, 0));
    QVERIFY(transactions);
    QVERIFY(transactions->tableModel()->setData(
        transactions->tableModel()->IndexOfColumnId(4, Transactions::Amount),
        QStringLiteral("70.00"), Qt::EditRole));
    // Whatever the edit left for later runs now, as it would before the user's next click.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    BalancesAtPaint recorder(cardView);
    QTabWidget *tabs = window.GetTabWidget();
    QVERIFY(tabs);
    // As a click on the card's tab; painted at once, before any event is handled.
    tabs->setCurrentWidget(cardView);
    (void)cardView->tableView()->viewport()->grab();
    // And painted by the window too.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.painted.size() >= 2, 10000);
    const QStringList edited = {QStringLiteral("70.00"), QStringLiteral("170.00"),
                                QStringLiteral("170.00")};
    for (const QStringList &balances : qAsConst(recorder.painted))
        QCOMPARE(balances, edited);
}

// The fixture's book with count purchases of 1.00 more on account 4000, paid from 1000 and
// dated after its own rows, rechecked so that every stored balance agrees with the rows.
static void AddPurchases(cardtest::Accounting &book, int count)
{
    KDTabDati *table = book.logic->GetTabMovimenti();
    ListaRighe rows = table->GetRighe();
    for (int i = 0; i < count; ++i) {
        TipoRiga row = cardtest::Row({{Transactions::Date, "20260401"},
                                      {Transactions::Description, "Paper"},
                                      {Transactions::AccountDebit, "4000"},
                                      {Transactions::AccountCredit, "1000"},
                                      {Transactions::Amount, "1.00"}});
        if (book.logic->GetDatiBaseConta().MultiValuta) {
            row.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("CHF"));
            row.SetCampo(Transactions::AmountCurrency, QStringLiteral("1.00"));
        }
        rows.AppendRiga(row, true);
    }
    table->SetRighe(rows);
    table->RebuildKeyIndexes(true);
    book.logic->RecheckAll();
}

// The Balance column of account 4000's card in that book, its row 4 being of first: first,
// first + 100.00 (row 6, net of its VAT), then 1.00 more for each purchase, and the total.
static QStringList PurchasesBalances(int first, int purchases)
{
    QStringList balances;
    int balance = first;
    balances << QStringLiteral("%1.00").arg(balance);
    balance += 100;
    balances << QStringLiteral("%1.00").arg(balance);
    for (int i = 0; i < purchases; ++i)
        balances << QStringLiteral("%1.00").arg(++balance);
    balances << QStringLiteral("%1.00").arg(balance);
    return balances;
}

// The card made current the ways a user has, right after an amount typed into a cell of the
// Transactions table (the editor still open), shows the new figures at every paint: no paint
// of its cells or of the tab bar shows the old ones, and a card of another account gets its
// tab's label in the same paint as its rows. The card is large enough for its rows to
// be made on several threads, its book's index is read on a thread of its own (held partway,
// as the user may be quicker than it), and the progress of each build lets events run at every
// step, as the main window's display does.
void TestContaBaseWindowCommands::cardMadeCurrentIsUpToDateAtEveryPaint_data()
{
    // The account whose card the tab showed before: the menu and the Alt+click show another
    // account's card in the same tab, whose label and rows then change in one paint.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("before");
    QTest::newRow("click on the card's tab") << QStringLiteral("tab") << QStringLiteral("4000");
    QTest::newRow("next table key") << QStringLiteral("key") << QStringLiteral("4000");
    QTest::newRow("Account cards menu, same card") << QStringLiteral("menu") << QStringLiteral("4000");
    QTest::newRow("Account cards menu, other card") << QStringLiteral("menu") << QStringLiteral("1000");
    QTest::newRow("Alt+click, same card") << QStringLiteral("alt") << QStringLiteral("4000");
    QTest::newRow("Alt+click, other card") << QStringLiteral("alt") << QStringLiteral("1000");
}

void TestContaBaseWindowCommands::cardMadeCurrentIsUpToDateAtEveryPaint()
{
    QFETCH(QString, path);
    QFETCH(QString, before);
    ContDoppia::SetCardIndexWorkers(256, 2, 64);
    ContDoppia::SetCardIndexBackground(512, 16, true);
    const auto restoreThreads = qScopeGuard([] {
        ContDoppia::SetCardIndexWorkers(4096, -1, 512);
        ContDoppia::SetCardIndexBackground(16384, 256);
    });
    constexpr int Purchases = 600;
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    AddPurchases(book, Purchases);
    book.logic->HoldNextCardIndexReaderAt(300);

    // Every step of an operation published at once, and events run there, as the main
    // window's progress display runs them.
    QStatusBar statusBar;
    kiv::ProgressDisplay progress(&statusBar);
    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    qint64 clock = 0;
    tool->SetClock([&clock] { return clock += WaitTool::UpdateIntervalMs; });
    const auto restoreClock = qScopeGuard([tool] { tool->SetClock({}); });

    ContaBaseWindow window(book.document);
    window.resize(1000, 700);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(book.logic->WaitForCardIndexReaderHeld(120));
    auto *transactions =
        qobject_cast<TabDatiView *>(window.ShowKivDataUnit(kiv::tab::Transactions, 0, 0));
    QVERIFY(transactions);
    // Row 4 debits 4000 and credits 1000.
    window.SchedaVisualizza(kiv::tab::Transactions, 4,
                            before == QLatin1String("4000") ? Transactions::AccountDebit
                                                            : Transactions::AccountCredit,
                            before);
    KDTabDati *card = window.currentDataUnit();
    QVERIFY(card);
    QCOMPARE(card->GetId(), int(kiv::tab::AccountCard));
    TabDatiView *cardView = window.currentTabDatiView();
    QVERIFY(cardView);
    QVERIFY(book.logic->CardRowsMadeOnThreads() > 0);
    QTabWidget *tabs = window.GetTabWidget();
    const QString labelBefore = tabs->tabText(tabs->indexOf(cardView));
    QVERIFY2(labelBefore.contains(before), qPrintable(labelBefore));
    if (before == QLatin1String("4000")) {
        QCOMPARE(CardBalances(card).size(), Purchases + 3);
        QCOMPARE(CardBalances(card).constLast(), QStringLiteral("Totals=750.00"));
    }

    // Back to the Transactions tab, where 70.00 is typed over row 4's 50.00 (in a book of
    // several currencies, as the amount in the currency of its accounts, francs).
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                      tabs->tabBar()->tabRect(tabs->indexOf(transactions)).center());
    QCOMPARE(window.currentTabDatiView(), transactions);
    KivTableView *table = transactions->tableView();
    const int typed = book.logic->GetDatiBaseConta().MultiValuta ? Transactions::AmountCurrency
                                                                  : Transactions::Amount;
    const QModelIndex amount = transactions->tableModel()->IndexOfColumnId(4, typed);
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentIndex(amount);
    QTest::keyClick(table, Qt::Key_7);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("0.00"));
    QCOMPARE(editor->text(), QStringLiteral("70.00"));
    // The edit is still the editor's: nothing in the book changed yet.
    QCOMPARE(book.logic->GetTabMovimenti()->GetRighe().At(4).GetCampo(Transactions::Amount),
             QStringLiteral("50.00"));

    CardAtPaint recorder(tabs, cardView);
    if (path == QLatin1String("tab")) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(tabs->indexOf(cardView)).center());
    } else if (path == QLatin1String("key")) {
        // Ctrl+PageDown, table after table up to the card's.
        for (int i = 0; i < tabs->count() && window.currentTabDatiView() != cardView; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    } else if (path == QLatin1String("menu")) {
        m_accounting->cards = [](SchedaConto_Parametri &params) {
            params.listaConti.Svuota();
            params.listaConti.AggiungiVoce(QStringLiteral("4000"));
            return true;
        };
        QMenu *menu = window.GetMenuConta1();
        QAction *cards = FindAction(menu, QStringLiteral("Account &cards..."));
        QVERIFY(cards);
        menu->popup(table->viewport()->mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(cards).center());
    } else {
        const QModelIndex account =
            transactions->tableModel()->IndexOfColumnId(6, Transactions::AccountDebit);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::AltModifier,
                          table->visualRect(account).center());
    }
    QCOMPARE(window.currentTabDatiView(), cardView);
    QCOMPARE(book.logic->GetTabMovimenti()->GetRighe().At(4).GetCampo(Transactions::Amount),
             QStringLiteral("70.00"));
    const QStringList edited = PurchasesBalances(70, Purchases);
    // Whatever is left for later runs; the card is painted at least once.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.CellPaints() > 0, 10000);
    QCoreApplication::processEvents();
    QCOMPARE(CardBalances(card).constLast(), QStringLiteral("Totals=770.00"));
    const QString label = tabs->tabText(tabs->indexOf(cardView));
    QVERIFY2(label.contains(QLatin1String("4000")), qPrintable(label));
    // The tab keeps its label while it is not shown; shown, it has the card's label and rows.
    for (const CardAtPaint::Paint &paint : qAsConst(recorder.painted)) {
        const QString context = QStringLiteral("%1 painted %2 with the label \"%3\" and %4 first")
                                    .arg(paint.widget,
                                         paint.shown ? QStringLiteral("shown")
                                                     : QStringLiteral("not shown"),
                                         paint.label, paint.balances.value(0));
        QVERIFY2(paint.label == (paint.shown ? label : labelBefore), qPrintable(context));
        QVERIFY2(!paint.shown || paint.balances == edited, qPrintable(context));
    }
}

// A card or report whose amounts grew past the width its columns were given shows them whole
// (the widths measured when the table was built); a column the user narrowed by hand keeps
// his width and its "#" marks.
void TestContaBaseWindowCommands::amountColumnsAsWideAsTheirValues()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    window.resize(1200, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Account 1000 opens with 7,654,321.10 and row 0 debits it with 12,345,678.90 instead of
    // 100.00; its running balances: 7,654,321.10 + 12,345,678.90 = 20,000,000.00, + 100.00
    // (row 1) = 20,000,100.00, - 50.00 (row 4) = 20,000,050.00, - 20.00 (row 7) =
    // 20,000,030.00.
    KDTabDati *accounts = book.logic->GetTabConti();
    KDTabDati *movements = book.logic->GetTabMovimenti();
    int cash = -1;
    QVERIFY(accounts->FindRiga(Accounts::Account, QStringLiteral("1000"), cash));
    QString opening = QStringLiteral("7654321.10");
    QVERIFY(accounts->SetCampo(cash, Accounts::Opening, opening));
    QString amount = QStringLiteral("12345678.90");
    QVERIFY(movements->SetCampo(0, Transactions::Amount, amount));
    window.ShowKivDataUnit(kiv::tab::Transactions, 0, 0);
    window.SchedaVisualizza(kiv::tab::Transactions, 0, Transactions::AccountDebit,
                            QStringLiteral("1000"));
    KDTabDati *card = window.currentDataUnit();
    QVERIFY(card);
    QCOMPARE(card->GetId(), int(kiv::tab::AccountCard));
    TabDatiView *cardView = window.currentTabDatiView();
    const QStringList balances = CardBalances(card);
    QVERIFY2(balances.contains(QStringLiteral("=20000100.00")) &&
                 balances.contains(QStringLiteral("=20000030.00")),
             qPrintable(balances.join(QLatin1Char(' '))));
    int numbers = 0;
    QStringList cut = NumbersNotShownWhole(cardView, numbers);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    QVERIFY(numbers >= 8);

    // A report: the journal of the year, with the 12,345,678.90 of row 0.
    m_accounting->journal = [](DatiSelezionaPeriodo &period, int &column) {
        period.SetPeriodo(QStringLiteral("20260101"), QStringLiteral("20261231"));
        column = Transactions::Date;
        return true;
    };
    window.GiornaleVisualizza();
    QCOMPARE(window.currentDataUnit()->GetId(), int(kiv::tab::PeriodJournal));
    TabDatiView *journal = window.currentTabDatiView();
    QVERIFY(RowTexts(window.currentDataUnit()).join(QLatin1Char('\n')).contains(
        QStringLiteral("=12345678.90 ")));
    cut = NumbersNotShownWhole(journal, numbers);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    QVERIFY(numbers >= 8);

    // The widest row changes: the journal built again measures its new rows, not the row
    // that was the widest before. Row 0 is 100.00 again and row 1 91,234,567,890.12.
    QString small = QStringLiteral("100.00");
    QVERIFY(movements->SetCampo(0, Transactions::Amount, small));
    QString larger = QStringLiteral("91234567890.12");
    QVERIFY(movements->SetCampo(1, Transactions::Amount, larger));
    window.GiornaleVisualizza();
    QCOMPARE(window.currentDataUnit()->GetId(), int(kiv::tab::PeriodJournal));
    journal = window.currentTabDatiView();
    QVERIFY(RowTexts(window.currentDataUnit()).join(QLatin1Char('\n')).contains(
        QStringLiteral("=91234567890.12 ")));
    cut = NumbersNotShownWhole(journal, numbers);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    QVERIFY(movements->SetCampo(0, Transactions::Amount, amount));
    QVERIFY(movements->SetCampo(1, Transactions::Amount, small));
    QTRY_VERIFY(CardBalances(card).contains(QStringLiteral("=20000030.00")));

    // The user narrows the card's Balance column with the mouse: it stays narrow, and its
    // eight-digit balances show as marks, also once the card is built again after an edit.
    window.ShowKivDataUnit(card, -1, 0);
    QCOMPARE(window.currentTabDatiView(), cardView);
    KivTableView *table = cardView->tableView();
    const QModelIndex balance = cardView->tableModel()->IndexOfColumnId(0, AccountCard::Balance);
    QVERIFY(balance.isValid());
    const int wide = table->columnWidth(balance.column());
    const int narrow = wide / 2;
    table->horizontalHeader()->resizeSection(balance.column(), narrow);
    cardView->columnMouseResized(balance.column(), narrow);
    QString more = QStringLiteral("12345688.90");
    QVERIFY(movements->SetCampo(0, Transactions::Amount, more));
    QTRY_VERIFY(CardBalances(card).contains(QStringLiteral("=20000040.00")));
    QVERIFY2(table->columnWidth(balance.column()) < wide,
             qPrintable(QString::number(table->columnWidth(balance.column()))));
    const ShownTextProbe probe;
    int last = -1;
    for (int row = 0; row < card->GetRowCount(); ++row) {
        if (card->GetRighe().At(row).GetCampo(AccountCard::Balance) ==
            QStringLiteral("20000040.00"))
            last = row;
    }
    QVERIFY(last >= 0);
    const QString marks = probe.ShownText(table, cardView->tableModel()->IndexOfColumnId(
                                                     last, AccountCard::Balance));
    QVERIFY2(!marks.isEmpty() && marks.count(QLatin1Char('#')) == marks.size(), qPrintable(marks));
}

// A journal of many rows has its widest amounts looked for in parts on several processors:
// the widest, in the last part, shows whole.
void TestContaBaseWindowCommands::largeJournalShowsItsWidestAmountWhole()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    window.resize(1200, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    constexpr int Count = 50000;
    constexpr int Widest = 45000;
    const QString wide = QStringLiteral("98765432109.87");
    ListaRighe rows;
    for (int i = 0; i < Count; ++i) {
        TipoRiga row;
        row.SetCampo(Transactions::Date, QStringLiteral("20260115"));
        row.SetCampo(Transactions::Description, QStringLiteral("Row %1").arg(i));
        row.SetCampo(Transactions::AccountDebit, QStringLiteral("1000"));
        row.SetCampo(Transactions::AccountCredit, QStringLiteral("3000"));
        row.SetCampo(Transactions::Amount, i == Widest ? wide : QStringLiteral("1.00"));
        rows.AppendRiga(row, true);
    }
    book.logic->GetTabMovimenti()->SetRighe(rows);
    m_accounting->journal = [](DatiSelezionaPeriodo &period, int &column) {
        period.SetPeriodo(QStringLiteral("20260101"), QStringLiteral("20261231"));
        column = Transactions::Date;
        return true;
    };
    window.GiornaleVisualizza();
    QCOMPARE(window.currentDataUnit()->GetId(), int(kiv::tab::PeriodJournal));
    const TabDatiView *journal = window.currentTabDatiView();
    const KDTabDati *table = window.currentDataUnit();
    int found = -1;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetRighe().At(row).GetCampo(Transactions::Amount) == wide)
            found = row;
    }
    QVERIFY(found >= Count / 2);
    const QModelIndex index =
        journal->tableModel()->IndexOfColumnId(found, Transactions::Amount);
    QVERIFY(index.isValid());
    const ShownTextProbe probe;
    QCOMPARE(probe.ShownText(journal->tableView(), index), index.data().toString());
}

void TestContaBaseWindowCommands::linkCellAddsOrOpensTheLink()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    window.ShowKivDataUnit(kiv::tab::Transactions, 0, Transactions::Description);
    const QString file = QDir(QDir::tempPath()).filePath(QStringLiteral("receipt-missing.pdf"));
    m_dialogs->ExpectOpenFile(file);
    window.SchedaVisualizza(kiv::tab::Transactions, 0, Transactions::DocLink, QString());
    QString link;
    QVERIFY(book.logic->GetTabMovimenti()->GetCampo(0, Transactions::DocLink, link));
    QVERIFY2(link.endsWith(QStringLiteral("receipt-missing.pdf")), qPrintable(link));

    // A filled cell opens its link: the file does not exist, so the list says so.
    window.SchedaVisualizza(kiv::tab::Transactions, 0, Transactions::DocLink, link);
    QVERIFY2(ToolMgr::GetMsgMgr()->GetMessagesText().contains(QStringLiteral("receipt-missing.pdf")),
             qPrintable(ToolMgr::GetMsgMgr()->GetMessagesText()));
}

void TestContaBaseWindowCommands::journalTakesThePeriodAndDateColumn()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    book.document->SetModified(false);
    m_accounting->journal = [](DatiSelezionaPeriodo &period, int &column) {
        period.SetPeriodo(QStringLiteral("20260201"), QStringLiteral("20260228"));
        column = Transactions::DateDocument;
        return true;
    };
    FindAction(window.GetMenuConta1(), QStringLiteral("&Journal by period..."))->trigger();
    const DatiSelezionaPeriodo &stored = book.logic->GetDatiBaseConta().periodoGiornale;
    QCOMPARE(stored.GetDataInizio(), QStringLiteral("20260201"));
    QCOMPARE(stored.GetDataFine(), QStringLiteral("20260228"));
    QCOMPARE(stored.ncdCampoPerSort, int(Transactions::DateDocument));
    QVERIFY(book.document->IsModified());
    QVERIFY(window.currentDataUnit());
    QCOMPARE(window.currentDataUnit()->GetId(), int(kiv::tab::PeriodJournal));

    // Cancelled: nothing changes and nothing more is shown.
    window.ShowKivDataUnit(kiv::tab::Transactions, 0, 0);
    book.document->SetModified(false);
    m_accounting->journal = [](DatiSelezionaPeriodo &period, int &column) {
        period.Reset();
        column = Transactions::Date;
        return false;
    };
    window.GiornaleVisualizza();
    QCOMPARE(book.logic->GetDatiBaseConta().periodoGiornale.ncdCampoPerSort,
             int(Transactions::DateDocument));
    QVERIFY(!book.document->IsModified());
    QCOMPARE(window.currentDataUnit()->GetId(), int(kiv::tab::Transactions));
}

void TestContaBaseWindowCommands::vatSummaryOfOneCode()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    {
        // A default composition of every code, left on page 3 by an earlier dialog.
        IPreferiti store = book.logic->GetPreferiti(QStringLiteral("RiassuntoIva"));
        RiassuntoIva_Parametri all;
        all.includiConti = true;
        QVERIFY(store.SalvaPreferito(QStringLiteral("__default__"), all));
        store.SetLastPageIndex(3);
        QVERIFY(store.Salva(false));
    }
    // The jump from a VAT-code cell: bracket and minus go.
    window.SchedaVisualizza(kiv::tab::Transactions, 6, Transactions::VatCode,
                            QStringLiteral("[-V8]"));
    IPreferiti store = book.logic->GetPreferiti(QStringLiteral("RiassuntoIva"));
    RiassuntoIva_Parametri stored;
    QVERIFY(store.GetParametriPreferito(QStringLiteral("__default__"), stored));
    QVERIFY(stored.singoloCodice);
    QCOMPARE(stored.csSingoloCodice, QStringLiteral("V8"));
    QVERIFY(stored.includiConti); // the rest of the composition stays
    QCOMPARE(store.GetLastPageIndex(), 0);
    KDTabDati *summary = window.currentDataUnit();
    QVERIFY(summary);
    QCOMPARE(summary->GetId(), int(kiv::tab::VatReport));
    QCOMPARE(summary->GetPreferitiId(), QStringLiteral("RiassuntoIva"));
    QCOMPARE(summary->GetPreferitiNome(), QStringLiteral("__default__"));
    for (int i = 0; i < summary->GetRowCount(); ++i) {
        TipoRiga row;
        QVERIFY(summary->GetRiga(i, row));
        QCOMPARE(row.GetProtezione(), int(TipoRiga::PROT_PROTETTA));
    }
}

void TestContaBaseWindowCommands::vatSummaryWithoutCodeIsBuiltOnce()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    CountingWindow window(book.document);
    QVERIFY(window.RiassuntoIvaVisualizza());
    QCOMPARE(window.summaries, 1);
    IPreferiti store = book.logic->GetPreferiti(QStringLiteral("RiassuntoIva"));
    RiassuntoIva_Parametri stored;
    QVERIFY(store.GetParametriPreferito(QStringLiteral("__default__"), stored));
    QVERIFY(!stored.singoloCodice);
    // The VAT-rate cell asks for the same.
    window.SchedaVisualizza(kiv::tab::Transactions, 6, Transactions::VatRate,
                            QStringLiteral("8.00"));
    QCOMPARE(window.summaries, 2);
}

void TestContaBaseWindowCommands::lockProposal_data()
{
    QTest::addColumn<QString>("lastLock");
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<QString>("proposal");
    // Row dates: 0 20260105, 1-3 20260110, 4 20260210, 5 20260215, 6 20260301, 7 20260320.
    QTest::newRow("no selection, no lock") << QString() << QList<int>() << QString();
    QTest::newRow("no selection, a lock") << QStringLiteral("20260110") << QList<int>()
                                          << QStringLiteral("20260110");
    QTest::newRow("later of first and last selected")
        << QString() << QList<int>{5, 1} << QStringLiteral("20260215");
    QTest::newRow("never before the last lock")
        << QStringLiteral("20260210") << QList<int>{0, 3} << QStringLiteral("20260210");
    QTest::newRow("after the last lock") << QStringLiteral("20260110") << QList<int>{6, 7}
                                         << QStringLiteral("20260320");
}

void TestContaBaseWindowCommands::lockProposal()
{
    QFETCH(QString, lastLock);
    QFETCH(QList<int>, selectedRows);
    QFETCH(QString, proposal);
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    if (!lastLock.isEmpty())
        QVERIFY(book.logic->SetLock(lastLock, QString()));
    ContaBaseWindow window(book.document);
    auto *view = qobject_cast<TabDatiView *>(window.ShowKivDataUnit(kiv::tab::Transactions, 0, 0));
    QVERIFY(view);
    QList<QPair<int, int>> cells;
    for (int row : selectedRows)
        cells << qMakePair(row, int(Transactions::Description));
    SelectCells(view, cells);
    const QStringList before = RowTexts(book.logic->GetTabMovimenti());

    QString received = QStringLiteral("not asked");
    QString earliest;
    m_accounting->lock = [&](LockDialogRequest &request) {
        received = request.date;
        earliest = request.earliestDate;
        return false;
    };
    FindAction(window.GetMenuConta2(), QStringLiteral("&Lock transactions..."))->trigger();
    QCOMPARE(received, proposal);
    QCOMPARE(earliest, QStringLiteral("20260105"));
    // Cancelled: the transactions are as they were.
    QCOMPARE(RowTexts(book.logic->GetTabMovimenti()), before);
}

void TestContaBaseWindowCommands::lockThenUnlockLeavesTheTransactions_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("password");
    QTest::newRow("seed 1, no password") << 1u << QString();
    QTest::newRow("seed 7, password") << 7u << QStringLiteral("Secret 7");
    QTest::newRow("seed 42, password") << 42u << QStringLiteral("pw");
}

void TestContaBaseWindowCommands::lockThenUnlockLeavesTheTransactions()
{
    QFETCH(quint32, seed);
    QFETCH(QString, password);
    // Double entry with VAT in one currency, so the random rows need no currency columns.
    cardtest::Accounting book(110);
    QVERIFY(book.Fill());
    // Balanced transactions on random dates of the year, some undated text rows between.
    QRandomGenerator random(seed);
    KDTabDati *movements = book.logic->GetTabMovimenti();
    ListaRighe rows = movements->GetRighe();
    const char *accounts[] = {"1000", "1100", "2000", "3000", "4000"};
    for (int i = 0; i < 40; ++i) {
        if (random.bounded(8) == 0) {
            rows.AppendRiga(cardtest::Row({{Transactions::Description, "Note"}}), true);
            continue;
        }
        const QDate date = QDate(2026, 1, 1).addDays(random.bounded(365));
        const QString amount = QString::number(random.bounded(1, 100000) / 100.0, 'f', 2);
        TipoRiga row;
        row.SetCampo(Transactions::Date, date.toString(QStringLiteral("yyyyMMdd")));
        row.SetCampo(Transactions::Description, QStringLiteral("Random %1").arg(i));
        row.SetCampo(Transactions::AccountDebit, QString::fromLatin1(accounts[random.bounded(5)]));
        row.SetCampo(Transactions::AccountCredit, QString::fromLatin1(accounts[random.bounded(5)]));
        row.SetCampo(Transactions::Amount, amount);
        rows.AppendRiga(row, true);
    }
    movements->SetRighe(rows);
    ContaBaseWindow window(book.document);
    window.RicontrollaContabilita();
    const QStringList before = RowTexts(movements);
    const QStringList accountsBefore = RowTexts(book.logic->GetTabConti());
    const QString lockDate = QDate(2026, 1, 1).addDays(random.bounded(365)).toString(
        QStringLiteral("yyyyMMdd"));

    bool hadPassword = true;
    m_accounting->lock = [&](LockDialogRequest &request) {
        hadPassword = request.hasPassword;
        request.date = lockDate;
        request.password = password;
        return true;
    };
    window.BloccaMovimenti();
    QVERIFY(!hadPassword);
    QCOMPARE(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate, lockDate);
    int locked = 0;
    for (int i = 0; i < movements->GetRowCount(); ++i) {
        TipoRiga row;
        movements->GetRiga(i, row);
        const QString date = row.GetCampo(Transactions::Date);
        const bool shouldLock = !date.isEmpty() && date <= lockDate;
        QCOMPARE(row.GetProtezione() == TipoRiga::PROT_BLOCCATA, shouldLock);
        locked += shouldLock ? 1 : 0;
    }
    QVERIFY(locked > 0);
    // The lock info is shown after the lock.
    QCOMPARE(window.currentDataUnit()->GetDisplayName(), QStringLiteral("Lock info"));

    if (!password.isEmpty())
        m_dialogs->ExpectPassword(password);
    m_dialogs->ExpectAsk(kiv::UserDialogs::Ok, QStringLiteral("Continue to unlock transactions?"));
    window.SbloccaMovimenti();
    QVERIFY(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate.isEmpty());
    QVERIFY(book.logic->GetDatiBaseConta().BloccoRegistrazioni_Pw.isEmpty());
    QCOMPARE(RowTexts(movements), before);
    window.RicontrollaContabilita();
    QCOMPARE(RowTexts(book.logic->GetTabConti()), accountsBefore);
}

void TestContaBaseWindowCommands::unlockWithoutPasswordAsksOnlyToConfirm()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    QVERIFY(book.logic->SetLock(QStringLiteral("20260131"), QString()));
    ContaBaseWindow window(book.document);
    // Cancel first: still locked.
    m_dialogs->ExpectAsk(kiv::UserDialogs::Cancel, QStringLiteral("Continue to unlock"));
    window.SbloccaMovimenti();
    QCOMPARE(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate,
             QStringLiteral("20260131"));
    m_dialogs->ExpectAsk(kiv::UserDialogs::Ok, QStringLiteral("Continue to unlock"));
    window.SbloccaMovimenti();
    QVERIFY(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate.isEmpty());
    QCOMPARE(m_dialogs->RemainingAnswers(), 0);
}

void TestContaBaseWindowCommands::wrongPasswordUnlocksNothing()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    QVERIFY(book.logic->SetLock(QStringLiteral("20260131"), QStringLiteral("Right one")));
    const QString storedForm = book.logic->GetDatiBaseConta().BloccoRegistrazioni_Pw;
    QVERIFY(!storedForm.isEmpty());
    ContaBaseWindow window(book.document);
    const QStringList before = RowTexts(book.logic->GetTabMovimenti());

    m_dialogs->ExpectPassword(QStringLiteral("right one"));
    window.SbloccaMovimenti();
    QVERIFY2(ToolMgr::GetMsgMgr()->GetMessagesText().contains(QStringLiteral("Invalid password")),
             qPrintable(ToolMgr::GetMsgMgr()->GetMessagesText()));
    QCOMPARE(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate,
             QStringLiteral("20260131"));
    QCOMPARE(RowTexts(book.logic->GetTabMovimenti()), before);

    // Cancelling the password prompt asks nothing more.
    m_dialogs->ExpectPassword(QString(), false);
    window.SbloccaMovimenti();
    QCOMPARE(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate,
             QStringLiteral("20260131"));

    // The lock dialog learns only that there is a password and checks typed ones through
    // the accounting; what it is opened with never holds the stored form.
    bool hasPassword = false;
    bool verifiedRight = false;
    bool verifiedWrong = true;
    QString openedWith = QStringLiteral("not asked");
    m_accounting->lock = [&](LockDialogRequest &request) {
        hasPassword = request.hasPassword;
        openedWith = request.password;
        if (request.verifyPassword) {
            verifiedRight = request.verifyPassword(QStringLiteral("Right one"));
            verifiedWrong = request.verifyPassword(QStringLiteral("Wrong"));
        }
        return false;
    };
    window.BloccaMovimenti();
    QVERIFY(hasPassword);
    QVERIFY(openedWith.isEmpty());
    QVERIFY(verifiedRight);
    QVERIFY(!verifiedWrong);
    QCOMPARE(book.logic->GetDatiBaseConta().BloccoRegistrazioni_Pw, storedForm);
}

void TestContaBaseWindowCommands::refusedLockShowsMessagesAndLockInfo()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    QVERIFY(book.logic->SetLock(QStringLiteral("20260210"), QString()));
    ContaBaseWindow window(book.document);
    m_accounting->lock = [](LockDialogRequest &request) {
        request.date = QStringLiteral("20260105"); // before the last lock
        return true;
    };
    // The accounting's refusal pops up.
    m_dialogs->ExpectNotice(false, QStringLiteral("Invalid date: Impossible to lock"));
    window.BloccaMovimenti();
    QVERIFY2(ToolMgr::GetMsgMgr()->GetMessagesText().contains(
                 QStringLiteral("Invalid date: Impossible to lock")),
             qPrintable(ToolMgr::GetMsgMgr()->GetMessagesText()));
    QCOMPARE(book.logic->GetDatiBaseConta().BloccoRegistrazioni_ActualDate,
             QStringLiteral("20260210"));
    QVERIFY(window.currentDataUnit());
    QCOMPARE(window.currentDataUnit()->GetDisplayName(), QStringLiteral("Lock info"));
    QVERIFY(window.currentDataUnit()->GetRowCount() > 0);
}

void TestContaBaseWindowCommands::lockInfoCommandShowsTheFileRows()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    DatiBaseCartella base = book.document->GetDatiBase();
    base.intestazione1 = QStringLiteral("Left head");
    base.intestazione2 = QStringLiteral("Right head");
    book.document->SetDatiBase(base, nullptr);
    ContaBaseWindow window(book.document);
    QAction *action = FindAction(window.GetMenuConta1(), QStringLiteral("S&how lock info"));
    if (!action)
        action = FindAction(window.GetMenuConta2(), QStringLiteral("S&how lock info"));
    QVERIFY(action);
    action->trigger();
    KDTabDati *shown = window.currentDataUnit();
    QVERIFY(shown);
    QCOMPARE(shown->GetDisplayName(), QStringLiteral("Lock info"));
    QStringList ids;
    QMap<QString, QString> values;
    for (int i = 0; i < shown->GetRowCount(); ++i) {
        TipoRiga row;
        shown->GetRiga(i, row);
        const QString id = row.GetCampo(StruFileInfo::COL_SECTION_XML) + QLatin1Char('|') +
                           row.GetCampo(StruFileInfo::COL_ID_XML);
        ids << id;
        values.insert(id, row.GetCampo(StruFileInfo::COL_VALUE_XML));
    }
    // The file rows come first, then the lock section after an empty row.
    for (const char *id : {"Base|Date", "Base|Time", "Base|ProgramVersion", "Base|FileName",
                           "Base|HeaderLeft", "Base|HeaderRight"})
        QVERIFY2(ids.contains(QLatin1String(id)), qPrintable(ids.join(QLatin1Char(' '))));
    QCOMPARE(values.value(QStringLiteral("Base|HeaderLeft")), QStringLiteral("Left head"));
    QCOMPARE(values.value(QStringLiteral("Base|HeaderRight")), QStringLiteral("Right head"));
    QVERIFY(ids.indexOf(QStringLiteral("Base|HeaderRight")) <
            ids.indexOf(QStringLiteral("LockTransactions|TransactionLockUsed")));
    QCOMPARE(values.value(QStringLiteral("LockTransactions|TransactionLockUsed")),
             QStringLiteral("No"));
}

void TestContaBaseWindowCommands::basicSettingsApplyAsOneUndoStep()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    book.logic->DatiBaseConta().DataInizio = QStringLiteral("20260101");
    // A second currency whose rate the settings show as the rates table gives it (1.5).
    book.logic->DatiBaseConta().Divisa2 = QStringLiteral("EUR");
    book.logic->DatiBaseConta().Divisa2_Cambio.clear();
    book.document->ScriviDatiBase();
    ContaBaseWindow window(book.document);
    QString shownRate;
    m_accounting->settings = [&shownRate](ContaDatiBase &data) {
        shownRate = data.Divisa2_Cambio;
        data.DataInizio = QStringLiteral("20250101");
        data.csAddressCompany = QStringLiteral("Company & Co");
        return true;
    };
    book.document->SetModified(false);
    window.ProprietaFileModifica();
    QCOMPARE(shownRate, QStringLiteral("1.5"));
    QCOMPARE(book.logic->GetDatiBaseConta().DataInizio, QStringLiteral("20250101"));
    QCOMPARE(book.logic->GetDatiBaseConta().csAddressCompany, QStringLiteral("Company & Co"));
    QVERIFY(book.document->IsModified());
    QVERIFY(book.document->GetStoriaUndo().Undo());
    QCOMPARE(book.logic->GetDatiBaseConta().DataInizio, QStringLiteral("20260101"));
    QVERIFY(book.logic->GetDatiBaseConta().csAddressCompany.isEmpty());

    // Cancelled: nothing.
    m_accounting->settings = [](ContaDatiBase &data) {
        data.DataInizio = QStringLiteral("20240101");
        return false;
    };
    window.ProprietaFileModifica();
    QCOMPARE(book.logic->GetDatiBaseConta().DataInizio, QStringLiteral("20260101"));
}

// The settings dialog edits the accounting's data and a few file properties (decimals,
// rounding, country, language); everything else the document keeps in its base data (its
// password, headers, hash method, default style) must come through an accepted dialog as it
// was, or a protected file would be saved without its password.
void TestContaBaseWindowCommands::basicSettingsKeepTheDocumentsOwnData()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    DatiBaseCartella before = book.document->GetDatiBase();
    before.SetPassword(QStringLiteral("secret"));
    before.intestazione1 = QStringLiteral("Head one");
    before.intestazione2 = QStringLiteral("Head two");
    before.hashMethod = 2;
    before.stileDefault = 3;
    before.numeroNuovoDocumento = 7;
    book.document->SetDatiBase(before, nullptr);
    ContaBaseWindow window(book.document);
    m_accounting->settings = [](ContaDatiBase &) { return true; };
    window.ProprietaFileModifica();

    const DatiBaseCartella &after = book.document->GetDatiBase();
    QVERIFY(after.HasPassword());
    QVERIFY(after.MatchesPassword(QStringLiteral("secret")));
    QCOMPARE(after.intestazione1, QStringLiteral("Head one"));
    QCOMPARE(after.intestazione2, QStringLiteral("Head two"));
    QCOMPARE(after.hashMethod, 2);
    QCOMPARE(after.stileDefault, 3);
    QCOMPARE(after.numeroNuovoDocumento, 7);
    QCOMPARE(after.decimaliImporto, before.decimaliImporto);
    QCOMPARE(after.arrotonda, before.arrotonda);
    QCOMPARE(after.nazione, before.nazione);
    QCOMPARE(after.GetCurrentLocale(), before.GetCurrentLocale());
    QCOMPARE(after.GetCreationLocale(), before.GetCreationLocale());
}

void TestContaBaseWindowCommands::copyKeepsWhatTheOptionsSay_data()
{
    QTest::addColumn<bool>("keepOpenings");
    QTest::addColumn<bool>("keepTransactions");
    QTest::addColumn<bool>("keepRecurring");
    QTest::newRow("keep everything") << true << true << true;
    QTest::newRow("without transactions") << true << false << true;
    QTest::newRow("without recurring") << true << true << false;
    QTest::newRow("transactions alone") << false << true << false;
    QTest::newRow("none") << false << false << false;
}

void TestContaBaseWindowCommands::copyKeepsWhatTheOptionsSay()
{
    QFETCH(bool, keepOpenings);
    QFETCH(bool, keepTransactions);
    QFETCH(bool, keepRecurring);
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    KDTabDati *movements = book.logic->GetTabMovimenti();
    ListaRighe memorized;
    memorized.AppendRiga(cardtest::Row({{Transactions::Doc, "R1"},
                                        {Transactions::Description, "Rent"}}),
                         true);
    movements->SetRigheMemorizzate(memorized);
    // Balances as a full recheck leaves them, which is how the copy comes.
    ContaBaseWindow(book.document).RicontrollaContabilita();
    QMdiArea area;
    KDWindowMangager manager(&area);
    RegisterWindowManager(&manager);
    ContaBaseWindow window(book.document);

    m_accounting->copy = [&](bool &openings, bool &transactions, bool &recurring) {
        openings = keepOpenings;
        transactions = keepTransactions;
        recurring = keepRecurring;
        return true;
    };
    KivCartella *copy = window.CreaCopiaFile();
    QVERIFY(copy);
    QCOMPARE(manager.windowOfDocument(copy) != nullptr, true);
    auto *logic = qobject_cast<ContBase *>(copy->GetAction());
    QVERIFY(logic);
    if (keepTransactions)
        QCOMPARE(RowTexts(logic->GetTabMovimenti()), RowTexts(movements));
    else
        QVERIFY(RowTexts(logic->GetTabMovimenti()).size() <= 1);
    KDTabDati *copiedAccounts = logic->GetTabConti();
    const auto cell = [copiedAccounts](const char *account, int column) {
        int row = -1;
        if (!copiedAccounts->FindRiga(Accounts::Account, QLatin1String(account), row))
            return QStringLiteral("<no row>");
        QString value;
        copiedAccounts->GetCampo(row, column, value);
        return value;
    };
    // The chart itself is always kept, row for row.
    QCOMPARE(copiedAccounts->GetRowCount(), book.logic->GetTabConti()->GetRowCount());
    for (int i = 0; i < copiedAccounts->GetRowCount(); ++i) {
        QCOMPARE(copiedAccounts->GetRighe().At(i).GetCampo(Accounts::Account),
                 book.logic->GetTabConti()->GetRighe().At(i).GetCampo(Accounts::Account));
        QCOMPARE(copiedAccounts->GetRighe().At(i).GetCampo(Accounts::Group),
                 book.logic->GetTabConti()->GetRighe().At(i).GetCampo(Accounts::Group));
    }
    if (keepOpenings && keepTransactions) {
        QCOMPARE(RowTexts(copiedAccounts), RowTexts(book.logic->GetTabConti()));
    } else if (keepOpenings) {
        // Without transactions every balance is its opening: 1000 keeps 1000.00.
        QCOMPARE(cell("1000", Accounts::Opening), QStringLiteral("1000.00"));
        QCOMPARE(cell("1000", Accounts::Balance), QStringLiteral("1000.00"));
    } else {
        // No opening balance is left, in either currency.
        for (int i = 0; i < copiedAccounts->GetRowCount(); ++i) {
            QCOMPARE(copiedAccounts->GetRighe().At(i).GetCampo(Accounts::Opening), QString());
            QCOMPARE(copiedAccounts->GetRighe().At(i).GetCampo(Accounts::OpeningCurrency),
                     QString());
        }
        if (keepTransactions) {
            // The transactions alone: 1000 = 100 + 100 - 50 - 20 = 130.00, 1010 = 30.00.
            QCOMPARE(cell("1000", Accounts::Balance), QStringLiteral("130.00"));
            QCOMPARE(cell("1010", Accounts::Balance), QStringLiteral("30.00"));
            QCOMPARE(cell("3000", Accounts::Balance), QStringLiteral("-170.00"));
        } else {
            // Nothing moves and nothing opens: no account has a balance.
            for (const char *account : {"1000", "1010", "2000", "3000", "4000"})
                QCOMPARE(CDecimal(cell(account, Accounts::Balance)).IsZero(), true);
        }
    }
    const ListaRighe &copiedMemorized = logic->GetTabMovimenti()->GetRigheMemorizzate();
    bool hasRent = false;
    for (int i = 0; i < copiedMemorized.GetCount(); ++i)
        hasRent = hasRent || copiedMemorized.At(i).GetCampo(Transactions::Doc) == QLatin1String("R1");
    QCOMPARE(hasRent, keepRecurring);
    // The original is untouched.
    QCOMPARE(movements->GetRigheMemorizzate().GetCount(), 1);

    // Cancelled: no copy.
    m_accounting->copy = [](bool &, bool &, bool &) { return false; };
    QVERIFY(!window.CreaCopiaFile());
    copy->SetModified(false);
    manager.closeAllSubWindows();
    RegisterWindowManager(nullptr);
}

void TestContaBaseWindowCommands::addedFunctionsAddTheAddressColumnsOnce()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    QVERIFY(!book.logic->GetDatiBaseConta().ConIndirizziInTabConti);
    ContaBaseWindow window(book.document);
    QStringList offered;
    m_accounting->choose = [&](const ListaContCampo &entries, QString &key) {
        offered.clear();
        for (int i = 0; i < entries.GetCount(); ++i) {
            QString entryKey;
            QString text;
            entries.At(i).GetString(1, entryKey);
            entries.At(i).GetString(3, text);
            offered << entryKey + QLatin1Char('=') + text;
        }
        key = QStringLiteral("1");
        return true;
    };
    window.AggiungiFunzioni();
    QCOMPARE(offered, QStringList{QStringLiteral("1=Add addresses columns in the Accounts table")});
    QVERIFY(book.logic->GetDatiBaseConta().ConIndirizziInTabConti);
    // Offered no more once there.
    window.AggiungiFunzioni();
    QVERIFY(offered.isEmpty());
}

// A plain cash book never has address columns: the window asks the document whether they can
// be added, so the list offers nothing there, while an income & expense book is offered them.
void TestContaBaseWindowCommands::plainCashBookIsOfferedNoAddressColumns()
{
    for (const int group : {130, 110}) {
        ParametriNuovoFile kind(IdApplicazione(group, 100, 100));
        kind.decimaliImporti = 2;
        KivCartella *cash = ToolMgr::GetCartMgr()->CreaKivCartella(kind, false);
        const auto release = qScopeGuard([cash] {
            if (cash)
                ToolMgr::GetCartMgr()->Release(cash, false);
        });
        auto *logic = cash ? qobject_cast<ContCassa *>(cash->GetAction()) : nullptr;
        QVERIFY(logic);
        QVERIFY(!logic->GetDatiBaseConta().ConIndirizziInTabConti);
        QStringList offered;
        m_accounting->choose = [&](const ListaContCampo &entries, QString &key) {
            for (int i = 0; i < entries.GetCount(); ++i) {
                QString entryKey;
                entries.At(i).GetString(1, entryKey);
                offered << entryKey;
            }
            key = QStringLiteral("1");
            return true;
        };
        {
            ContaBaseWindow window(cash);
            window.AggiungiFunzioni();
        }
        const bool incomeExpense = group == 110;
        QCOMPARE(offered, incomeExpense ? QStringList{QStringLiteral("1")} : QStringList());
        QCOMPARE(logic->GetDatiBaseConta().ConIndirizziInTabConti, incomeExpense);
        m_accounting->choose = nullptr;
    }
}

void TestContaBaseWindowCommands::lockDialogNeedsTheCurrentPassword()
{
    // Through the window's hook, so the request carries back what the command locks with.
    LockDialogRequest request;
    request.status.used = true;
    request.status.lockDate = QStringLiteral("20260131");
    request.hasPassword = true;
    request.verifyPassword = [](const QString &typed) { return typed == QLatin1String("old"); };
    request.date = QStringLiteral("20260131");
    ModalDialogs modal;
    modal.Run<DlgBloccaRegistrazioni>([](DlgBloccaRegistrazioni *dialog) {
        auto *date = dialog->findChild<QLineEdit *>(QStringLiteral("dateEdit"));
        auto *current = dialog->findChild<QLineEdit *>(QStringLiteral("passordLineEdit"));
        auto *confirmation =
            dialog->findChild<QLineEdit *>(QStringLiteral("passwordConfirmationLineEdit"));
        auto *error = dialog->findChild<QLabel *>(QStringLiteral("errorMessageLabel"));
        QVERIFY(date && current && confirmation && error);
        QCOMPARE(date->text(), ShownDate("20260131"));
        // With a lock password only the confirmation field takes it.
        QVERIFY(current->isHidden());
        // A wrong password keeps the dialog open.
        date->setText(ShownDate("20260228"));
        confirmation->setText(QStringLiteral("guess"));
        dialog->accept();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(error->text(), QStringLiteral("Invalid password"));
        // The right one: the lock keeps it.
        confirmation->setText(QStringLiteral("old"));
        dialog->accept();
    });
    ContaBaseDialogs widgets;
    QVERIFY(widgets.EditLock(request, nullptr));
    QCOMPARE(request.password, QStringLiteral("old"));
    QCOMPARE(request.date, QStringLiteral("20260228"));

    // Without a stored password there is nothing to verify; a date is required, and a day
    // that does not exist is no date.
    LockDialogRequest first;
    modal.Run<DlgBloccaRegistrazioni>([](DlgBloccaRegistrazioni *dialog) {
        auto *date = dialog->findChild<QLineEdit *>(QStringLiteral("dateEdit"));
        auto *password = dialog->findChild<QLineEdit *>(QStringLiteral("passordLineEdit"));
        auto *confirmation =
            dialog->findChild<QLineEdit *>(QStringLiteral("passwordConfirmationLineEdit"));
        QVERIFY(date && password && confirmation);
        QVERIFY(!password->isHidden());
        dialog->accept();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // The shown form of 28 February with the day replaced by 30.
        date->setText(ShownDate("20260228").replace(QStringLiteral("28"), QStringLiteral("30")));
        dialog->accept();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        date->setText(ShownDate("20260131"));
        password->setText(QStringLiteral("new"));
        confirmation->setText(QStringLiteral("new"));
        dialog->accept();
    });
    QVERIFY(widgets.EditLock(first, nullptr));
    QCOMPARE(first.password, QStringLiteral("new"));
    QCOMPARE(first.date, QStringLiteral("20260131"));
}

void TestContaBaseWindowCommands::cardDialogTakesOneIdALine()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    // Cost centres of the second and third level beside the fixture's .P1.
    KDTabDati *accounts = book.logic->GetTabConti();
    ListaRighe rows = accounts->GetRighe();
    rows.AppendRiga(cardtest::Row({{Accounts::Account, ",X"}}), true);
    rows.AppendRiga(cardtest::Row({{Accounts::Account, ";Z"}}), true);
    accounts->SetRighe(rows);

    // Chosen last time: 1000, and 9999, which the chart no longer holds.
    SchedaConto_Parametri params;
    params.listaConti.AggiungiVoce(QStringLiteral("9999"));
    params.listaConti.AggiungiVoce(QStringLiteral("1000"));
    DlgSchedaConto dialog(book.logic, params);
    auto *list = dialog.findChild<QListView *>(QStringLiteral("accountsList"));
    QVERIFY(list);
    QCOMPARE(SelectedTexts(list).size(), 1);
    QVERIFY(SelectedTexts(list).first().startsWith(QStringLiteral("1000")));
    // Cost centres keep their prefixes; the list keeps the chart's order.
    list->selectionModel()->clearSelection();
    SelectRowsStartingWith(list, {QStringLiteral("3000"), QStringLiteral(";Z"),
                                  QStringLiteral(".P1"), QStringLiteral(",X")});
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(CardIds(params), (QStringList{QStringLiteral("3000"), QStringLiteral(".P1"),
                                           QStringLiteral(",X"), QStringLiteral(";Z")}));

    // Nothing chosen: a notice, and the dialog stays open until an account is chosen.
    SchedaConto_Parametri other;
    DlgSchedaConto second(book.logic, other);
    auto *otherList = second.findChild<QListView *>(QStringLiteral("accountsList"));
    QVERIFY(otherList);
    QVERIFY(SelectedTexts(otherList).isEmpty());
    m_dialogs->ExpectAsk(kiv::UserDialogs::Ok, QStringLiteral("No account selected."));
    second.accept();
    QCOMPARE(second.result(), int(QDialog::Rejected));
    SelectRowsStartingWith(otherList, {QStringLiteral("2000")});
    second.accept();
    QCOMPARE(second.result(), int(QDialog::Accepted));
    QCOMPARE(CardIds(other), QStringList{QStringLiteral("2000")});

    // A cash book offers its categories after its accounts.
    ParametriNuovoFile cashKind(IdApplicazione(110, 100, 100));
    cashKind.decimaliImporti = 2;
    KivCartella *cash = ToolMgr::GetCartMgr()->CreaKivCartella(cashKind, false);
    const auto release = qScopeGuard([cash] {
        if (cash)
            ToolMgr::GetCartMgr()->Release(cash, false);
    });
    auto *cashLogic = cash ? qobject_cast<ContCassa *>(cash->GetAction()) : nullptr;
    QVERIFY(cashLogic);
    ListaRighe categories;
    categories.AppendRiga(cardtest::Row({{Categories::Category, "3000"}}), true);
    cashLogic->GetTabCategorie()->SetRighe(categories);
    ListaRighe cashAccounts;
    cashAccounts.AppendRiga(cardtest::Row({{CashAccounts::Account, "1000"}}), true);
    cashLogic->GetTabConti()->SetRighe(cashAccounts);
    SchedaConto_Parametri cashCards;
    DlgSchedaConto third(cashLogic, cashCards);
    auto *cashList = third.findChild<QListView *>(QStringLiteral("accountsList"));
    QVERIFY(cashList);
    SelectRowsStartingWith(cashList, {QStringLiteral("3000"), QStringLiteral("1000")});
    third.accept();
    QCOMPARE(third.result(), int(QDialog::Accepted));
    QCOMPARE(CardIds(cashCards), (QStringList{QStringLiteral("1000"), QStringLiteral("3000")}));
}

QTEST_MAIN(TestContaBaseWindowCommands)
#include "tst_contabasewindow_commands.moc"
