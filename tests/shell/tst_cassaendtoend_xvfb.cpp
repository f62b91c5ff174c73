// One session of the whole program with a plain cash book on a real display: the file,
// written by our own code, is opened from the command line into a document window with one
// tab per table of the kind, an income is typed into Transactions with the keyboard, the row's
// running balance and the cash account's balance follow, and the file saved and read back
// holds the same rows.
#include "pr2app.h"

#include "appglobals.h"
#include "columnids.h"
#include "contcassa.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kiv70.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivlineedit.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "kivtest.h"
#include "parametrinuovofile.h"
#include "scripteddialogs.h"
#include "tabdatiview.h"
#include "tipofile.h"
#include "userdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

using namespace kiv::col;

namespace {

// Each row becomes "column=text" cells joined by semicolons, so a failed comparison shows which
// column differs. A null table gives an empty list, just like a table without rows.
QStringList RowsText(const KDTabDati *table, const QVector<int> &columns)
{
    QStringList lines;
    if (!table)
        return lines;
    for (int r = 0; r < table->GetRowCount(); ++r) {
        TipoRiga row;
        table->GetRiga(r, row);
        QStringList cells;
        for (int column : columns)
            cells.append(QString::number(column) + QLatin1Char('=') + row.GetCampo(column));
        lines.append(cells.join(QLatin1Char(';')));
    }
    return lines;
}

// Gives the text as the row holds it, not as the view shows it. The table must not be null.
QString Cell(const KDTabDati *table, int row, int column)
{
    TipoRiga values;
    table->GetRiga(row, values);
    return values.GetCampo(column);
}

} // namespace

// QtTest runs the private slots only, so wholeSession is the one real test. The other methods are
// plain helpers that it calls while the program's event loop is running.
class TestCassaEndToEndXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }
    void wholeSession();

private:
    // Null means no main window, no document window or more than one, so callers also use it to
    // ask whether exactly one document is on screen.
    KivDataWindow *DocumentWindow() const
    {
        kiv70 *window = GetMainWindow();
        if (!window)
            return nullptr;
        const auto windows = window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder);
        return windows.size() == 1 ? windows.first() : nullptr;
    }
    void TypeCell(TabDatiView *view, int row, int columnId, const QString &text);
    void CheckWindowAndType();
    void SaveAndReadAgain();

    // Holds the settings file and the cash book, and is deleted together with the test object.
    QTemporaryDir m_dir;
    QString m_file;
    // Stays false when CheckWindowAndType returns early on a failed check; wholeSession looks at
    // it last.
    bool m_typedChecked = false;
};

// Types as a user does: the first key opens the editor, the rest goes into it, Return commits. The
// text must not be empty. A failed check leaves only this method, so callers have to ask
// currentTestFailed before going on.
void TestCassaEndToEndXvfb::TypeCell(TabDatiView *view, int row, int columnId, const QString &text)
{
    KivTableView *table = view->tableView();
    // The column is looked up on row 0 because the target may be the append row, which lies
    // outside the table; only the column number is taken from the result.
    const QModelIndex column = view->tableModel()->IndexOfColumnId(0, columnId);
    QVERIFY2(column.isValid(), qPrintable(QStringLiteral("column %1 not shown").arg(columnId)));
    const QModelIndex cell = view->tableModel()->index(row, column.column());
    QVERIFY(cell.isValid());
    table->setFocus();
    table->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    // The editor holds the focus only once the window is active, and activation comes from
    // the display server whenever it gets to it: on a busy machine wait for both.
    QVERIFY2(QTest::qWaitForWindowActive(table->window(), 30000), "the window never became active");
    // For "25.50" the table gets the "2" and the editor the remaining "5.50".
    QTest::keyClick(table, text.at(0).toLatin1());
    KivLineEdit *editor = nullptr;
    // The cast gives null as long as the focus is still on the table, so the assignment is
    // repeated until an editor has the focus or 30 seconds are over.
    QTRY_VERIFY2_WITH_TIMEOUT(
        (editor = qobject_cast<KivLineEdit *>(QApplication::focusWidget())) != nullptr,
        qPrintable(QStringLiteral("no editor in column %1").arg(columnId)), 30000);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void TestCassaEndToEndXvfb::CheckWindowAndType()
{
    kiv70 *window = GetMainWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    KivDataWindow *documentWindow = DocumentWindow();
    QVERIFY2(documentWindow, "the opened cash book has no single document window");
    KivCartella *document = documentWindow->GetCartella();
    QVERIFY(document);
    auto *logic = qobject_cast<ContCassa *>(document->GetAction());
    QVERIFY(logic);

    // One tab per table of the kind: Categories, Accounts, Transactions, each shown.
    KivTabWidget *tabs = documentWindow->GetTabWidget();
    QVERIFY(tabs);
    QVector<int> shown;
    for (int i = 0; i < tabs->count(); ++i) {
        auto *view = qobject_cast<TabDatiView *>(tabs->widget(i));
        QVERIFY(view && view->GetUnit());
        shown.append(view->GetUnit()->GetId());
    }
    // Only the presence of the three tables is required; the order of the tabs is left open.
    for (int id : {int(kiv::tab::Accounts), int(kiv::tab::Categories), int(kiv::tab::Transactions)})
        QVERIFY2(shown.contains(id), qPrintable(QStringLiteral("no tab for table %1").arg(id)));

    KDTabDati *accounts = logic->GetTabConti();
    KDTabDati *moves = logic->GetTabMovimenti();
    const int cash = logic->FindCashAccountRow();
    QVERIFY(cash >= 0);
    // The file's opening 1000.00 and its one income of 200.00.
    QCOMPARE(Cell(accounts, cash, CashAccounts::Balance), QStringLiteral("1200.00"));

    TabDatiView *transactions = documentWindow->ShowKivDataUnit(moves);
    QVERIFY(transactions);
    // Taken before typing, since this index is the append row. Committing the date turns it into a
    // stored row, and a later GetRowCount would point one row too far for the other cells.
    const int newRow = moves->GetRowCount();
    // The date is typed in display form, while the table stores it as 20260331. It goes in first
    // because a transaction without a date is left out of the balances.
    TypeCell(transactions, newRow, Transactions::Date, QStringLiteral("31.03.2026"));
    if (QTest::currentTestFailed())
        return;
    TypeCell(transactions, newRow, CashTransactions::Category, QStringLiteral("3000"));
    if (QTest::currentTestFailed())
        return;
    TypeCell(transactions, newRow, CashTransactions::Income, QStringLiteral("25.50"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Cell(moves, newRow, CashTransactions::Income), QStringLiteral("25.50"));
    // 1200.00 + 25.50: the cash account at once, the row's running balance with the
    // automatic recalculation after the edit.
    QCOMPARE(Cell(accounts, cash, CashAccounts::Balance), QStringLiteral("1225.50"));
    QTRY_COMPARE(Cell(moves, newRow, CashTransactions::Balance), QStringLiteral("1225.50"));
    m_typedChecked = true;
}

void TestCassaEndToEndXvfb::SaveAndReadAgain()
{
    KivDataWindow *documentWindow = DocumentWindow();
    QVERIFY(documentWindow);
    KivCartella *document = documentWindow->GetCartella();
    auto *logic = qobject_cast<ContCassa *>(document->GetAction());
    QVERIFY(logic);
    const QVector<int> moveColumns{Transactions::Date,       CashTransactions::Category,
                                   CashTransactions::Income, CashTransactions::Expenses,
                                   CashTransactions::Balance, CashTransactions::AccountAmount};
    const QVector<int> accountColumns{CashAccounts::Account, CashAccounts::Opening,
                                      CashAccounts::Income, CashAccounts::Expenses,
                                      CashAccounts::Balance};
    // Copied as text before the window closes, because the tables go away with the document.
    const QStringList moves = RowsText(logic->GetTabMovimenti(), moveColumns);
    const QStringList accounts = RowsText(logic->GetTabConti(), accountColumns);
    const QStringList categories = RowsText(logic->GetTabCategorie(), accountColumns);
    QVERIFY2(documentWindow->SalvaFile(), "saving the cash book failed");

    KivCartMgr *manager = ToolMgr::GetCartMgr();
    auto *subWindow = qobject_cast<QMdiSubWindow *>(documentWindow->parentWidget());
    QVERIFY(subWindow);
    QVERIFY(subWindow->close());
    // The document is released through the event loop after the close. Waiting for an empty list
    // makes sure that the rows compared below come from the file and not from the document still
    // in memory.
    QTRY_COMPARE(manager->GetDocuments().size(), 0);

    KivCartella *opened = manager->ApriFile(m_file, QString(), false, false, false, false, true);
    QVERIFY2(opened, qPrintable(m_file));
    KivDataWindow *shownAgain = GetMainWindow()->showKivCartella(opened);
    // Gives back the unit of the open count that ApriFile took. It must follow showKivCartella,
    // whose window holds a unit of its own that keeps the document alive.
    manager->Release(opened, false);
    QVERIFY(shownAgain);
    auto *again = qobject_cast<ContCassa *>(opened->GetAction());
    QVERIFY(again);
    // The compared columns include the balances, so computed amounts must survive the round trip
    // as well as typed ones.
    QCOMPARE(RowsText(again->GetTabMovimenti(), moveColumns), moves);
    QCOMPARE(RowsText(again->GetTabConti(), accountColumns), accounts);
    QCOMPARE(RowsText(again->GetTabCategorie(), accountColumns), categories);
}

void TestCassaEndToEndXvfb::wholeSession()
{
    // The translations are staged beside the test executable. Another program test may put the
    // same files there, so a copy refused because the target exists is fine and only the presence
    // of the file is checked.
    const QString lang = QCoreApplication::applicationDirPath() + QLatin1String("/Lang");
    QVERIFY(QDir().mkpath(lang));
    const QDir staged(QStringLiteral(KIVANO_LANG_DIR));
    for (const QString &file : staged.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
        const QString target = lang + QLatin1Char('/') + file;
        (void)QFile::copy(staged.filePath(file), target); // fails only for a file in place
        QVERIFY2(QFileInfo::exists(target), qPrintable(target));
    }

    // Declared before the application so that it is destroyed after it. The messages it collects
    // as errors are checked at the end.
    ScriptedDialogs dialogs;
    kiv::UserDialogs *previousDialogs = kiv::SetUserDialogs(&dialogs);
    Pr2App application;
    ToolMgr::GetImpostazioni()->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    ToolMgr::GetImpostazioni()->SetDefaults();
    RegisterContCassa();

    // The file, written by our own code: a plain cash book, opening 1000.00, one income.
    m_file = m_dir.filePath(QStringLiteral("cash.ac2"));
    {
        ParametriNuovoFile params(IdApplicazione(130, 100, 100));
        params.decimaliImporti = 2;
        KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        QVERIFY(document);
        auto *logic = qobject_cast<ContCassa *>(document->GetAction());
        QVERIFY(logic);
        QString text = QStringLiteral("1000.00");
        logic->GetTabConti()->SetCampo(logic->FindCashAccountRow(), CashAccounts::Opening, text);
        text = QStringLiteral("3000");
        logic->GetTabCategorie()->SetCampo(0, Categories::Category, text);
        text = QStringLiteral("Sales");
        logic->GetTabCategorie()->SetCampo(0, Categories::Description, text);
        KDTabDati *moves = logic->GetTabMovimenti();
        // Fields set directly take the stored form, year, month and day without separators, unlike
        // the date typed later.
        text = QStringLiteral("20260105");
        moves->SetCampo(0, Transactions::Date, text);
        text = QStringLiteral("3000");
        moves->SetCampo(0, CashTransactions::Category, text);
        text = QStringLiteral("200.00");
        moves->SetCampo(0, CashTransactions::Income, text);
        // Brings the balances up to date before saving: 1000.00 + 200.00 gives the 1200.00 that
        // CheckWindowAndType expects on the cash account.
        logic->Recalculate();
        // The result is kept and checked only after Release, because a failing QVERIFY returns at
        // once and would leave the document open.
        const bool saved = FileCartella::SaveAs(*document, m_file, false, false);
        ToolMgr::GetCartMgr()->Release(document, false);
        QVERIFY(saved);
    }
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork"), m_file});

    // Qt's own quitting is replaced by an explicit connection, which can be removed once Run has
    // returned. Closing the last window still ends the loop with code 0.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto connection =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    bool inspected = false;
    // Declared apart from its assignment because the lambda captures the variable by reference to
    // schedule itself again.
    std::function<void()> steps;
    steps = [&]() {
        // Level 0 means that the timer fired from events let through during start-up, before the
        // main loop runs. The steps then put themselves back in the queue, otherwise they could
        // look for a document window that is not there yet.
        if (QThread::currentThread()->loopLevel() == 0) {
            QTimer::singleShot(0, qApp, steps);
            return;
        }
        CheckWindowAndType();
        // Runs even after a failed typing step, so one session reports both results, provided that
        // a single document window exists.
        if (DocumentWindow())
            SaveAndReadAgain();
        // Says only that the steps ran to their end; failed checks inside them are recorded by
        // QtTest.
        inspected = true;
        if (kiv70 *window = GetMainWindow())
            window->close();
    };
    QTimer::singleShot(0, qApp, steps);
    // Keeps a window that does not close from hanging the run: after two minutes the loop ends
    // with 99, which fails the comparison with 0 below.
    QTimer::singleShot(120000, qApp, []() { QCoreApplication::exit(99); });
    const int result = application.Run();
    QObject::disconnect(connection);
    // Put back before the checks, since a failing one returns and would leave a pointer to the
    // destroyed local object.
    kiv::SetUserDialogs(previousDialogs);
    // Catches a loop that ended before the steps ran, which would otherwise pass for a clean exit
    // with code 0.
    QVERIFY(inspected);
    QCOMPARE(result, 0);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
    QVERIFY2(dialogs.Errors().isEmpty(), qPrintable(dialogs.Errors().join(QLatin1Char('\n'))));
    QVERIFY2(m_typedChecked, "the typed income did not reach the balances");
}

// Creates the QApplication that qApp refers to. The moc file is included here because the Q_OBJECT
// class is declared in a source file and not in a header.
QTEST_MAIN(TestCassaEndToEndXvfb)
#include "tst_cassaendtoend_xvfb.moc"
