// A user types rows into a double-entry book on a real display, key by key through the event
// loop, and the book answers with messages while he types: an account whose group does not
// exist ("Group not found" on every edit of its row) and a transaction whose credit account
// does not exist ("Credit account not found"). The keys go wherever the keyboard focus is, as
// the display server would send them, also into a box that pops up in the middle of a row.
// Every typed value must arrive in its cell; a box may appear only after the row is done,
// once per message and row, and the keyboard must be back in the cell when it closes.
#include "pr2app.h"

#include "appglobals.h"
#include "cardfixture.h"
#include "columnids.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "cstringw.h"
#include "dlgavvisamessaggi.h"
#include "doppiabasewindow.h"
#include "filecartella.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kiv70.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "kivtest.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "tabdatiview.h"
#include "widgetuserdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QMdiArea>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <deque>
#include <tuple>
#include <functional>

using namespace kiv::col;

namespace {

// One cell to type: the column by its id, the keys, and the value the table must then hold
// (its stored form).
struct TypedCell
{
    int column;
    QString keys;
    QString stored;
};

// One row: the table, its row number, the cells in the order the user types them.
struct TypedRow
{
    KDTabDati *table;
    TabDatiView *view;
    int row;
    QVector<TypedCell> cells;
};

// The user at the keyboard. Every few milliseconds he does the next thing of his script: a
// key goes to whatever widget has the keyboard focus, a click to a cell of a table. The next
// step is scheduled before the current one is carried out, so he keeps typing while a modal
// box runs its own event loop inside a key he pressed, as a person who has not looked up yet.
// After each row he looks at the screen and closes the boxes that came, with Return.
class KeyboardUser final : public QObject
{
public:
    struct BoxSeen
    {
        int rowIndex;   // the row the user was typing, or had just finished
        bool midRow;    // the box took keys meant for a cell
        QString text;
    };

    void Click(TabDatiView *view, int row, int column)
    {
        m_steps.push_back([=] {
            KivTableView *table = view->tableView();
            const QModelIndex cell = view->tableModel()->IndexOfColumnId(0, column);
            const QModelIndex target = view->tableModel()->index(row, cell.column());
            table->scrollTo(target);
            const QRect rect = table->visualRect(target);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
            m_lastClicked = target;
            m_lastView = view;
        });
    }
    void Key(int key)
    {
        m_steps.push_back([=] { Send(key, QString()); });
    }
    void Type(const QString &text)
    {
        for (const QChar c : text)
            m_steps.push_back([=] { Send(0, QString(c)); });
    }
    // The user looks up and closes every box on the screen, until none came for a while.
    void CloseBoxes() { m_steps.push_back([this] { LookForBoxes(0); }); }
    void StartRow(int rowIndex)
    {
        m_steps.push_back([=] { m_rowIndex = rowIndex; m_typing = true; });
    }
    void EndRow()
    {
        m_steps.push_back([this] { m_typing = false; });
    }

    void Start() { Tick(); }
    [[nodiscard]] bool Done() const { return m_steps.empty() && m_running == 0; }

    QVector<BoxSeen> boxes;
    // Per typed row, where each of its keys went: the widget and the view's current cell.
    QMap<int, QStringList> routes;
    // One entry per box closed: empty when the keyboard was back in the cell the user was on,
    // else what was wrong.
    QStringList focusAfterBox;

private:
    void Tick()
    {
        if (m_steps.empty())
            return;
        const std::function<void()> step = m_steps.front();
        m_steps.pop_front();
        // Scheduled first: a modal loop started by this step keeps the user going.
        QTimer::singleShot(3, this, [this] { Tick(); });
        ++m_running;
        step();
        --m_running;
    }

    static DlgAvvisaMessaggi *Notice()
    {
        return qobject_cast<DlgAvvisaMessaggi *>(QApplication::activeModalWidget());
    }

    static QString NoticeText(DlgAvvisaMessaggi *notice)
    {
        const auto *label = notice->findChild<QLabel *>(QStringLiteral("messageLabel"));
        return label ? label->text() : QString();
    }

    void Send(int key, const QString &text)
    {
        if (DlgAvvisaMessaggi *notice = Notice()) {
            if (m_typing && !m_interrupted.contains(notice)) {
                m_interrupted.append(notice);
                boxes.append({m_rowIndex, true, NoticeText(notice)});
            }
        }
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeModalWidget();
        if (!target)
            target = QApplication::activeWindow();
        const QString shown = key == Qt::Key_Tab ? QStringLiteral("Tab")
                              : key != 0         ? QString::number(key)
                                                 : text;
        if (!target) {
            // The display server would give such a key to no window of the program.
            if (m_typing)
                routes[m_rowIndex].append(shown + QStringLiteral(">nowhere"));
            if (qEnvironmentVariableIsSet("KIV_TYPING_TRACE"))
                qDebug() << "key" << key << text << "went nowhere; focus window"
                         << QGuiApplication::focusWindow();
            return;
        }
        if (m_typing) {
            const QModelIndex current =
                m_lastView ? m_lastView->tableView()->currentIndex() : QModelIndex();
            routes[m_rowIndex].append(QStringLiteral("%1>%2(%3,%4)")
                                          .arg(shown,
                                               QString::fromLatin1(
                                                   target->metaObject()->className()))
                                          .arg(current.row())
                                          .arg(current.column()));
        }
        if (qEnvironmentVariableIsSet("KIV_TYPING_TRACE"))
            qDebug() << "key" << key << text << "to" << target->metaObject()->className()
                     << (m_lastView ? m_lastView->tableView()->currentIndex() : QModelIndex());
        if (key != 0)
            QTest::keyClick(target, Qt::Key(key));
        else
            QTest::keyClick(target, text.at(0).toLatin1());
    }

    void LookForBoxes(int quietTicks)
    {
        if (DlgAvvisaMessaggi *notice = Notice()) {
            if (!m_interrupted.contains(notice) && !m_looked.contains(notice)) {
                m_looked.append(notice);
                boxes.append({m_rowIndex, false, NoticeText(notice)});
            }
            // The display server gives the box the keyboard a moment after it shows (until
            // then the box blocks the keys meant for the window behind it): the user presses
            // Return once the box has it.
            QWidget *focus = QApplication::focusWidget();
            if (!focus || (focus != notice && !notice->isAncestorOf(focus))) {
                m_steps.push_front([this] { LookForBoxes(0); });
                return;
            }
            const QModelIndex before = m_lastView ? m_lastView->tableView()->currentIndex()
                                                  : QModelIndex();
            QTest::keyClick(focus, Qt::Key_Return);
            // Where the keyboard is once the box has gone, looked at on the next step.
            m_steps.push_front([this, before] { CheckFocus(before); });
            m_steps.push_front([this] { LookForBoxes(0); });
            return;
        }
        if (quietTicks < 15)
            m_steps.push_front([this, quietTicks] { LookForBoxes(quietTicks + 1); });
    }

    void CheckFocus(const QModelIndex &before)
    {
        if (Notice()) {
            focusAfterBox.append(QString()); // the next box has the keyboard now
            return;
        }
        if (!m_lastView) {
            focusAfterBox.append(QStringLiteral("the table view is gone"));
            return;
        }
        KivTableView *table = m_lastView->tableView();
        QWidget *focus = QApplication::focusWidget();
        if (focus != table && !(focus && table->isAncestorOf(focus)))
            focusAfterBox.append(QStringLiteral("the keyboard went to %1")
                                     .arg(focus ? QString::fromLatin1(
                                                      focus->metaObject()->className())
                                                : QStringLiteral("nowhere")));
        else if (table->currentIndex() != before)
            focusAfterBox.append(QStringLiteral("the current cell moved from (%1, %2) to (%3, %4)")
                                     .arg(before.row())
                                     .arg(before.column())
                                     .arg(table->currentIndex().row())
                                     .arg(table->currentIndex().column()));
        else
            focusAfterBox.append(QString());
    }

    std::deque<std::function<void()>> m_steps;
    QVector<QPointer<DlgAvvisaMessaggi>> m_interrupted;
    QVector<QPointer<DlgAvvisaMessaggi>> m_looked;
    QPointer<TabDatiView> m_lastView;
    QModelIndex m_lastClicked;
    int m_rowIndex = -1;
    int m_running = 0;
    bool m_typing = false;
};

// The number of Tab presses from one shown column to another on the right of it.
int TabsBetween(TabDatiView *view, int fromColumn, int toColumn)
{
    KivTableModel *model = view->tableModel();
    QHeaderView *header = view->tableView()->horizontalHeader();
    const int from = header->visualIndex(model->IndexOfColumnId(0, fromColumn).column());
    const int to = header->visualIndex(model->IndexOfColumnId(0, toColumn).column());
    int tabs = 0;
    for (int visual = from + 1; visual <= to; ++visual) {
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            ++tabs;
    }
    return tabs;
}

// A date as the user types it: in the program's numeric date form.
QString TypedDate(const QString &stored)
{
    CStringW text(stored);
    (void)text.ConvSNumToDate(GetLocaleDateMask(true));
    return text;
}

} // namespace

class TestTypingXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsTypedWhileMessagesCome();

private:
    void TypeAndCheck();

    QTemporaryDir m_dir;
    bool m_checked = false;
};

void TestTypingXvfb::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    // The program looks for its translations beside itself.
    const QString lang = QCoreApplication::applicationDirPath() + QLatin1String("/Lang");
    QVERIFY(QDir().mkpath(lang));
    const QDir staged(QStringLiteral(KIVANO_LANG_DIR));
    for (const QString &file : staged.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
        const QString target = lang + QLatin1Char('/') + file;
        (void)QFile::copy(staged.filePath(file), target); // fails only for a file in place
        QVERIFY2(QFileInfo::exists(target), qPrintable(target));
    }
}

void TestTypingXvfb::TypeAndCheck()
{
    kiv70 *window = GetMainWindow();
    QVERIFY(window);
    const auto windows = window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder);
    QCOMPARE(windows.size(), 1);
    KivDataWindow *documentWindow = windows.first();
    auto *logic = qobject_cast<ContDoppia *>(documentWindow->GetCartella()->GetAction());
    QVERIFY(logic);
    KDTabDati *accounts = logic->GetTabConti();
    KDTabDati *transactions = logic->GetTabMovimenti();
    TabDatiView *accountsView = documentWindow->ShowKivDataUnit(accounts);
    QVERIFY(accountsView);
    QVERIFY2(QTest::qWaitForWindowActive(window, 30000), "the window never became active");

    // The rows, each value with the form the table stores.
    const int newAccount = accounts->GetRowCount();
    const int firstTransaction = transactions->GetRowCount();
    TabDatiView *transactionsView = nullptr;
    QVector<TypedRow> rows;
    rows.append({accounts, accountsView, newAccount,
                 {{Accounts::Account, QStringLiteral("1200"), QStringLiteral("1200")},
                  {Accounts::Description, QStringLiteral("Stock"), QStringLiteral("Stock")},
                  {Accounts::BClass, QStringLiteral("1"), QStringLiteral("1")},
                  // No group "19" exists: the row's check says so after every edit.
                  {Accounts::Gr, QStringLiteral("19"), QStringLiteral("19")}}});
    // The same row edited again at once: its message comes again while the user types, and is
    // not shown twice.
    rows.append({accounts, accountsView, newAccount,
                 {{Accounts::Description, QStringLiteral("Stock goods"),
                   QStringLiteral("Stock goods")}}});

    KeyboardUser user;
    const auto script = [&user](const TypedRow &row, int rowIndex) {
        user.Click(row.view, row.row, row.cells.first().column);
        user.CloseBoxes();
        user.StartRow(rowIndex);
        for (int i = 0; i < row.cells.size(); ++i) {
            const TypedCell &cell = row.cells.at(i);
            if (i > 0) {
                // The Tab that ends the cell before moves one column on; the others skip the
                // columns the user leaves empty.
                const int tabs = TabsBetween(row.view, row.cells.at(i - 1).column, cell.column);
                for (int t = 0; t < tabs; ++t)
                    user.Key(Qt::Key_Tab);
            }
            user.Type(cell.keys);
        }
        user.Key(Qt::Key_Tab);
        user.EndRow();
        // Done with the row, the user goes to the one below; the boxes of the row come now.
        user.Click(row.view, row.row + 1, row.cells.first().column);
        user.CloseBoxes();
    };
    for (int i = 0; i < rows.size(); ++i)
        script(rows.at(i), i);
    user.Start();
    QTRY_VERIFY_WITH_TIMEOUT(user.Done(), 60000);

    transactionsView = documentWindow->ShowKivDataUnit(transactions);
    QVERIFY(transactionsView);
    const int accountRows = rows.size();
    rows.append({transactions, transactionsView, firstTransaction,
                 {{Transactions::Date, TypedDate(QStringLiteral("20260401")),
                   QStringLiteral("20260401")},
                  {Transactions::Description, QStringLiteral("Goods in"),
                   QStringLiteral("Goods in")},
                  {Transactions::AccountDebit, QStringLiteral("1200"), QStringLiteral("1200")},
                  {Transactions::AccountCredit, QStringLiteral("1000"), QStringLiteral("1000")},
                  {Transactions::Amount, QStringLiteral("300.00"), QStringLiteral("300.00")}}});
    rows.append({transactions, transactionsView, firstTransaction + 1,
                 {{Transactions::Date, TypedDate(QStringLiteral("20260402")),
                   QStringLiteral("20260402")},
                  {Transactions::Description, QStringLiteral("Unknown supplier"),
                   QStringLiteral("Unknown supplier")},
                  {Transactions::AccountDebit, QStringLiteral("4000"), QStringLiteral("4000")},
                  // No account 2999: the row says so from this cell on.
                  {Transactions::AccountCredit, QStringLiteral("2999"), QStringLiteral("2999")},
                  {Transactions::Amount, QStringLiteral("45.50"), QStringLiteral("45.50")}}});
    rows.append({transactions, transactionsView, firstTransaction + 2,
                 {{Transactions::Date, TypedDate(QStringLiteral("20260403")),
                   QStringLiteral("20260403")},
                  {Transactions::Description, QStringLiteral("Cash sale"),
                   QStringLiteral("Cash sale")},
                  {Transactions::AccountDebit, QStringLiteral("1000"), QStringLiteral("1000")},
                  {Transactions::AccountCredit, QStringLiteral("3000"), QStringLiteral("3000")},
                  {Transactions::Amount, QStringLiteral("12.30"), QStringLiteral("12.30")}}});
    for (int i = accountRows; i < rows.size(); ++i)
        script(rows.at(i), i);
    user.Start();
    QTRY_VERIFY_WITH_TIMEOUT(user.Done(), 60000);

    // No key went to no window: the display gave the keyboard to another program meanwhile
    // (another test's window on the same display), and no value check below would mean much.
    for (auto it = user.routes.cbegin(); it != user.routes.cend(); ++it) {
        QVERIFY2(!it.value().join(QLatin1Char(' ')).contains(QLatin1String(">nowhere")),
                 qPrintable(QStringLiteral("row %1: keys reached no window of the program: %2")
                                .arg(it.key())
                                .arg(it.value().join(QLatin1Char(' ')))));
    }
    // Every typed value arrived: the last one typed into each cell (rows 0 and 1 are two edits
    // of the same accounts row).
    QMap<std::tuple<KDTabDati *, int, int>, QPair<int, TypedCell>> last;
    for (int i = 0; i < rows.size(); ++i) {
        for (const TypedCell &cell : rows.at(i).cells)
            last.insert({rows.at(i).table, rows.at(i).row, cell.column}, {i, cell});
    }
    for (auto it = last.cbegin(); it != last.cend(); ++it) {
        KDTabDati *table = std::get<0>(it.key());
        const int row = std::get<1>(it.key());
        const TypedCell &cell = it.value().second;
        TipoRiga stored;
        QVERIFY2(table->GetRiga(row, stored),
                 qPrintable(QStringLiteral("typed row %1 is missing").arg(it.value().first)));
        QVERIFY2(stored.GetCampo(cell.column) == cell.stored,
                 qPrintable(QStringLiteral("row %1, column %2: \"%3\" typed, \"%4\" stored; "
                                           "the row's keys went to: %5")
                                .arg(it.value().first)
                                .arg(cell.column)
                                .arg(cell.keys, stored.GetCampo(cell.column),
                                     user.routes.value(it.value().first)
                                         .join(QLatin1Char(' ')))));
    }
    QCOMPARE(transactions->GetRowCount(), firstTransaction + 3);

    // No box came in the middle of a row, each box came once per message and row edit, and
    // the keyboard was back in the cell after each.
    QStringList seen;
    for (const KeyboardUser::BoxSeen &box : std::as_const(user.boxes)) {
        QVERIFY2(!box.midRow, qPrintable(QStringLiteral("row %1 was interrupted by \"%2\"")
                                             .arg(box.rowIndex)
                                             .arg(box.text)));
        const QString key = QString::number(box.rowIndex) + QLatin1Char('|') + box.text;
        QVERIFY2(!seen.contains(key),
                 qPrintable(QStringLiteral("\"%1\" shown twice for row %2")
                                .arg(box.text)
                                .arg(box.rowIndex)));
        seen.append(key);
    }
    for (const QString &problem : std::as_const(user.focusAfterBox))
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const auto shownAfter = [&](int rowIndex, const QString &part) {
        for (const KeyboardUser::BoxSeen &box : std::as_const(user.boxes)) {
            if (box.rowIndex == rowIndex && box.text.contains(part))
                return true;
        }
        return false;
    };
    // The book did raise its messages, and each came as a box once its row was done.
    QVERIFY(shownAfter(0, QStringLiteral("Group not found")));
    QVERIFY(shownAfter(accountRows + 1, QStringLiteral("Credit account not found")));
    QCOMPARE(user.focusAfterBox.size(), user.boxes.size());
    m_checked = true;
}

void TestTypingXvfb::rowsTypedWhileMessagesCome()
{
    kiv::WidgetUserDialogs widgets;
    kiv::UserDialogs *previousDialogs = kiv::SetUserDialogs(&widgets);
    Pr2App application;
    // After the program object, which installs the portal it replaces.
    HelpTopics help;
    ToolMgr::GetImpostazioni()->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    ToolMgr::GetImpostazioni()->SetDefaults();
    RegisterContDoppia();
    KDWindowMangager::ClearWindowClasses();
    DoppiaBaseWindow::Register();
    ContaBaseWindow::Register();

    const QString file = m_dir.filePath(QStringLiteral("books.ac2"));
    {
        cardtest::Accounting accounting(100);
        QVERIFY(accounting.logic);
        QVERIFY(accounting.Fill());
        QVERIFY(FileCartella::SaveAs(*accounting.document, file, false, false));
    }
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork"), file});

    QApplication::setQuitOnLastWindowClosed(false);
    const auto connection =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    std::function<void()> steps;
    steps = [&]() {
        // The book's own messages may come as boxes while it opens: the user reads them and
        // starts typing once his window is there.
        if (auto *notice = qobject_cast<DlgAvvisaMessaggi *>(QApplication::activeModalWidget()))
            notice->accept();
        kiv70 *window = GetMainWindow();
        if (QThread::currentThread()->loopLevel() == 0 || !window || !window->isVisible() ||
            window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder).isEmpty() ||
            QApplication::activeModalWidget()) {
            QTimer::singleShot(20, qApp, steps);
            return;
        }
        TypeAndCheck();
        if (kiv70 *window = GetMainWindow()) {
            // The typed rows are not kept: closing must not ask to save them.
            for (KivDataWindow *document :
                 window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder))
                document->GetCartella()->SetModified(false);
            window->close();
        }
    };
    QTimer::singleShot(0, qApp, steps);
    QTimer::singleShot(240000, qApp, []() { QCoreApplication::exit(99); });
    const int result = application.Run();
    QObject::disconnect(connection);
    kiv::SetUserDialogs(previousDialogs);
    QVERIFY(m_checked);
    QCOMPARE(result, 0);
    // No key a user typed asked for a help page.
    QCOMPARE(help.topics, QStringList());
}

QTEST_MAIN(TestTypingXvfb)
#include "tst_typing_xvfb.moc"
