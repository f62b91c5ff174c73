// One session of the whole program on a real display, the way a user goes through it: a
// double-entry file written by our own code is opened from the command line, a transaction is
// typed into the Transactions table with the keyboard, the balances follow, the file is saved
// and read back, pictures of the windows are taken, and the program ends when its window is
// closed.
#include "pr2app.h"

#include "appglobals.h"
#include "cardfixture.h"
#include "columnids.h"
#include "contdoppia.h"
#include "filecartella.h"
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
#include "scripteddialogs.h"
#include "tabdatiview.h"
#include "tipofile.h"
#include "userdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>
#include <limits>

using namespace kiv::col;

namespace {

// True when the picture holds more than one colour.
bool HasContent(const QImage &image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// The rows of a table as text, one line per row over the given columns; what must survive a
// save and a new reading of the file.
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

// A shown amount as a number in hundredths, thousands separators and spaces left out; false
// for text that is no amount.
bool ShownCents(const QString &shown, qint64 &cents)
{
    QString plain = shown;
    plain.remove(QRegularExpression(QStringLiteral("[^0-9.\\-]")));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return false;
    cents = qRound64(value * 100.0);
    return true;
}

KivLineEdit *FocusedEditor()
{
    return qobject_cast<KivLineEdit *>(QApplication::focusWidget());
}

// The row of the Accounts table holding the account, -1 when none does.
int AccountRow(const KDTabDati *accounts, const QString &account)
{
    for (int r = 0; r < accounts->GetRowCount(); ++r) {
        TipoRiga row;
        accounts->GetRiga(r, row);
        if (row.GetCampo(Accounts::Account) == account)
            return r;
    }
    return -1;
}

} // namespace

class TestEndToEndXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeSession();

private:
    // The steps on the running program, each leaving its failure in the test log.
    void CheckDocumentWindow();
    void TypeTransaction();
    void SaveAndReadAgain();
    void TakeScreenshots();

    // The cell of the view typed as a user does: the first key opens the editor, the rest
    // goes into it, Return commits.
    void TypeCell(TabDatiView *view, int row, int columnId, const QString &text);
    [[nodiscard]] KivDataWindow *DocumentWindow() const;

    QTemporaryDir m_dir;
    QString m_file;
    QStringList m_transactionsSaved;
    QStringList m_accountsSaved;
    bool m_typedChecked = false;
};

void TestEndToEndXvfb::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
}

KivDataWindow *TestEndToEndXvfb::DocumentWindow() const
{
    kiv70 *window = GetMainWindow();
    if (!window)
        return nullptr;
    const auto windows = window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder);
    return windows.size() == 1 ? windows.first() : nullptr;
}

void TestEndToEndXvfb::TypeCell(TabDatiView *view, int row, int columnId, const QString &text)
{
    KivTableView *table = view->tableView();
    // The append row lies outside the table, where the column lookup answers with row 0.
    const QModelIndex column = view->tableModel()->IndexOfColumnId(0, columnId);
    QVERIFY2(column.isValid(), qPrintable(QStringLiteral("column %1 not shown").arg(columnId)));
    const QModelIndex cell = view->tableModel()->index(row, column.column());
    QVERIFY(cell.isValid());
    table->setFocus();
    table->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    QCOMPARE(table->currentIndex(), cell);
    // The editor holds the focus only once the window is active, and activation comes from
    // the display server whenever it gets to it: on a busy machine wait for both.
    QVERIFY2(QTest::qWaitForWindowActive(table->window(), 30000), "the window never became active");
    QTest::keyClick(table, text.at(0).toLatin1());
    KivLineEdit *editor = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        (editor = FocusedEditor()) != nullptr,
        qPrintable(QStringLiteral("no editor in column %1").arg(columnId)), 30000);
    QTest::keyClicks(editor, text.mid(1));
    QCOMPARE(editor->text(), text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void TestEndToEndXvfb::CheckDocumentWindow()
{
    kiv70 *window = GetMainWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    KivDataWindow *documentWindow = DocumentWindow();
    QVERIFY2(documentWindow, "the opened file has no single document window");
    QVERIFY(documentWindow->isVisible());
    KivCartella *document = documentWindow->GetCartella();
    QVERIFY(document);
    QCOMPARE(TipoFile::NormalizzaPath(document->GetFileName()), TipoFile::NormalizzaPath(m_file));
    auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
    QVERIFY(logic);

    // One tab per table, Accounts and Transactions among them with their rows shown.
    KivTabWidget *tabs = documentWindow->GetTabWidget();
    QVERIFY(tabs);
    QVERIFY2(tabs->count() >= 2, qPrintable(QString::number(tabs->count())));
    QVector<int> shown;
    for (int i = 0; i < tabs->count(); ++i) {
        auto *view = qobject_cast<TabDatiView *>(tabs->widget(i));
        QVERIFY2(view, qPrintable(QStringLiteral("tab %1 is no table view").arg(i)));
        QVERIFY(view->GetUnit());
        shown.append(view->GetUnit()->GetId());
    }
    QVERIFY(shown.contains(logic->GetTabConti()->GetId()));
    QVERIFY(shown.contains(logic->GetTabMovimenti()->GetId()));
    TabDatiView *transactions = documentWindow->ShowKivDataUnit(logic->GetTabMovimenti());
    QVERIFY(transactions);
    QCOMPARE(tabs->currentWidget(), static_cast<QWidget *>(transactions));
    // The fixture's eight rows and the append row.
    QCOMPARE(logic->GetTabMovimenti()->GetRowCount(), 8);
    QVERIFY(transactions->tableModel()->rowCount() >= 8);
    const QModelIndex first =
        transactions->tableModel()->IndexOfColumnId(0, Transactions::Description);
    QCOMPARE(first.data(Qt::DisplayRole).toString(), QStringLiteral("Cash sale"));
}

void TestEndToEndXvfb::TypeTransaction()
{
    KivDataWindow *documentWindow = DocumentWindow();
    QVERIFY(documentWindow);
    auto *logic = qobject_cast<ContDoppia *>(documentWindow->GetCartella()->GetAction());
    QVERIFY(logic);
    KDTabDati *accounts = logic->GetTabConti();
    KDTabDati *movements = logic->GetTabMovimenti();
    TabDatiView *accountsView = documentWindow->ShowKivDataUnit(accounts);
    QVERIFY(accountsView);
    const int cashRow = AccountRow(accounts, QStringLiteral("1000"));
    const int salesRow = AccountRow(accounts, QStringLiteral("3000"));
    QVERIFY(cashRow >= 0 && salesRow >= 0);
    KivTableModel *accountsModel = accountsView->tableModel();
    auto shownBalance = [&](int row, qint64 &cents) {
        const QModelIndex cell = accountsModel->IndexOfColumnId(row, Accounts::Balance);
        return cell.isValid() && ShownCents(cell.data(Qt::DisplayRole).toString(), cents);
    };
    qint64 cashBefore = 0;
    qint64 salesBefore = 0;
    QVERIFY2(shownBalance(cashRow, cashBefore), "no Balance of account 1000 shown");
    QVERIFY2(shownBalance(salesRow, salesBefore), "no Balance of account 3000 shown");
    // The fixture's balances, worked out by hand from its transactions.
    QCOMPARE(cashBefore, Q_INT64_C(113000));
    QCOMPARE(salesBefore, Q_INT64_C(-17000));

    TabDatiView *transactions = documentWindow->ShowKivDataUnit(movements);
    QVERIFY(transactions);
    const int newRow = movements->GetRowCount();
    // A transaction without its date would be left out of the balances.
    TypeCell(transactions, newRow, Transactions::Date, QStringLiteral("31.03.2026"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(movements->GetRowCount(), newRow + 1);
    TypeCell(transactions, newRow, Transactions::AccountDebit, QStringLiteral("1000"));
    if (QTest::currentTestFailed())
        return;
    TypeCell(transactions, newRow, Transactions::AccountCredit, QStringLiteral("3000"));
    if (QTest::currentTestFailed())
        return;
    TypeCell(transactions, newRow, Transactions::Amount, QStringLiteral("25.50"));
    if (QTest::currentTestFailed())
        return;
    TipoRiga typed;
    QVERIFY(movements->GetRiga(newRow, typed));
    QCOMPARE(typed.GetCampo(Transactions::Date), QStringLiteral("20260331"));
    QCOMPARE(typed.GetCampo(Transactions::AccountDebit), QStringLiteral("1000"));
    QCOMPARE(typed.GetCampo(Transactions::AccountCredit), QStringLiteral("3000"));
    QCOMPARE(typed.GetCampo(Transactions::Amount), QStringLiteral("25.50"));

    // The automatic recalculation runs after the edit, from the event loop; the shown balances
    // follow: 25.50 more on the debit account, 25.50 more on the credit side of 3000.
    auto shownChange = [&](int row, qint64 before) {
        qint64 now = 0;
        return shownBalance(row, now) ? now - before : std::numeric_limits<qint64>::min();
    };
    QTRY_COMPARE(shownChange(cashRow, cashBefore), Q_INT64_C(2550));
    QTRY_COMPARE(shownChange(salesRow, salesBefore), Q_INT64_C(-2550));
    m_typedChecked = true;
}

void TestEndToEndXvfb::SaveAndReadAgain()
{
    KivDataWindow *documentWindow = DocumentWindow();
    QVERIFY(documentWindow);
    KivCartella *document = documentWindow->GetCartella();
    QVERIFY(document);
    auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
    QVERIFY(logic);
    const QVector<int> movementColumns{Transactions::Date,
                                       Transactions::Description,
                                       Transactions::AccountDebit,
                                       Transactions::AccountCredit,
                                       Transactions::Amount,
                                       Transactions::DebitAmountRegistered,
                                       Transactions::CreditAmountRegistered};
    const QVector<int> accountColumns{Accounts::Group,  Accounts::Account, Accounts::Description,
                                      Accounts::BClass, Accounts::Gr,      Accounts::Opening,
                                      Accounts::Balance};
    m_transactionsSaved = RowsText(logic->GetTabMovimenti(), movementColumns);
    m_accountsSaved = RowsText(logic->GetTabConti(), accountColumns);
    // The fixture's eight transactions, and the typed one once it went in.
    QCOMPARE(m_transactionsSaved.size(), m_typedChecked ? 9 : 8);

    QVERIFY2(documentWindow->SalvaFile(), "saving the document failed");
    QVERIFY(!document->IsModified());

    // The window goes and with it the document; the file is read again from disk.
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QMdiSubWindow *subWindow = qobject_cast<QMdiSubWindow *>(documentWindow->parentWidget());
    QVERIFY(subWindow);
    QVERIFY(subWindow->close());
    QTRY_COMPARE(GetMainWindow()->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder).size(),
                 0);
    QTRY_COMPARE(manager->GetDocuments().size(), 0);

    KivCartella *opened = manager->ApriFile(m_file, QString(), false, false, false, false, true);
    QVERIFY2(opened, qPrintable(m_file));
    KivDataWindow *shownAgain = GetMainWindow()->showKivCartella(opened);
    // The window holds its own unit of the open count.
    manager->Release(opened, false);
    QVERIFY(shownAgain);
    QCOMPARE(DocumentWindow(), shownAgain);
    auto *logicAgain = qobject_cast<ContDoppia *>(opened->GetAction());
    QVERIFY(logicAgain);
    QCOMPARE(RowsText(logicAgain->GetTabMovimenti(), movementColumns), m_transactionsSaved);
    QCOMPARE(RowsText(logicAgain->GetTabConti(), accountColumns), m_accountsSaved);
}

void TestEndToEndXvfb::TakeScreenshots()
{
    kiv70 *window = GetMainWindow();
    QVERIFY(window);
    KivDataWindow *documentWindow = DocumentWindow();
    QVERIFY(documentWindow);
    auto *logic = qobject_cast<ContDoppia *>(documentWindow->GetCartella()->GetAction());
    QVERIFY(logic);
    TabDatiView *transactions = documentWindow->ShowKivDataUnit(logic->GetTabMovimenti());
    QVERIFY(transactions);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // The tab just shown may still lay itself out: wait until both pictures hold something.
    QImage mainShot;
    QImage tabShot;
    auto drawn = [&]() {
        mainShot = window->grab().toImage();
        tabShot = transactions->grab().toImage();
        return HasContent(mainShot) && HasContent(tabShot);
    };
    QTRY_VERIFY2(drawn(), "the main window or the Transactions tab drew nothing");
    QCOMPARE(mainShot.size(), window->size() * window->devicePixelRatioF());

    const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QVERIFY(QDir().mkpath(folder));
    const QDir target(folder);
    QVERIFY(mainShot.save(target.filePath(QStringLiteral("main-window.png")), "PNG"));
    QVERIFY(tabShot.save(target.filePath(QStringLiteral("transactions.png")), "PNG"));
}

void TestEndToEndXvfb::wholeSession()
{
    // The program's translations beside the test, as the build puts them beside the program.
    // Another program test of this folder stages the same files there and may run alongside:
    // files already in place are kept and the folder is left for the build to reuse.
    const QString lang = QCoreApplication::applicationDirPath() + QLatin1String("/Lang");
    QVERIFY(QDir().mkpath(lang));
    const QDir staged(QStringLiteral(KIVANO_LANG_DIR));
    for (const QString &file : staged.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
        const QString target = lang + QLatin1Char('/') + file;
        (void)QFile::copy(staged.filePath(file), target); // fails only for a file in place
        QVERIFY2(QFileInfo::exists(target), qPrintable(target));
    }

    ScriptedDialogs dialogs;
    kiv::UserDialogs *previousDialogs = kiv::SetUserDialogs(&dialogs);
    Pr2App application;
    ToolMgr::GetImpostazioni()->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    ToolMgr::GetImpostazioni()->SetDefaults();
    RegisterContDoppia();

    // The file, written by our own code: a plain double-entry book with a few transactions.
    m_file = m_dir.filePath(QStringLiteral("books.ac2"));
    {
        cardtest::Accounting accounting(100);
        QVERIFY(accounting.logic);
        QVERIFY(accounting.Fill());
        QVERIFY(FileCartella::SaveAs(*accounting.document, m_file, false, false));
    }
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork"), m_file});

    QApplication::setQuitOnLastWindowClosed(false);
    const auto connection =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    bool inspected = false;
    // Opening the file lets pending events through; the steps wait for the event loop.
    std::function<void()> steps;
    steps = [&]() {
        if (QThread::currentThread()->loopLevel() == 0) {
            QTimer::singleShot(0, qApp, steps);
            return;
        }
        CheckDocumentWindow();
        if (!QTest::currentTestFailed())
            TypeTransaction();
        // The remaining steps still run when only the typed transaction failed.
        if (DocumentWindow())
            SaveAndReadAgain();
        if (DocumentWindow())
            TakeScreenshots();
        inspected = true;
        if (kiv70 *window = GetMainWindow())
            window->close();
    };
    QTimer::singleShot(0, qApp, steps);
    // A window that does not close must not hang the test run.
    QTimer::singleShot(120000, qApp, []() { QCoreApplication::exit(99); });
    const int result = application.Run();
    QObject::disconnect(connection);
    kiv::SetUserDialogs(previousDialogs);
    QVERIFY(inspected);
    QCOMPARE(result, 0);
    QCOMPARE(GetMainWindow(), nullptr);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
    QVERIFY2(dialogs.Errors().isEmpty(), qPrintable(dialogs.Errors().join(QLatin1Char('\n'))));
    QVERIFY2(m_typedChecked, "the typed transaction did not reach the balances");
}

QTEST_MAIN(TestEndToEndXvfb)
#include "tst_endtoend_xvfb.moc"
