// The tables a user types in, in a book made from the shipped English company template: the
// Transactions, Accounts and Totals tables show a transaction of 20,000,000.00 and the balances
// and totals it makes whole when shown and after a wider amount is typed in its cell, and
// the document numbers of the Doc column whole; showing them leaves the book unmodified; a
// column the user sized with the mouse keeps his width and its "#" marks.
#include "appglobals.h"
#include "applocaleinfo.h"
#include "columnids.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivlineedit.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "shownvalues.h"
#include "yearfixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

const QString Template = QStringLiteral(KIVANO_EXAMPLES_DIR "/company-en.ac2");

QString Joined(const QStringList &texts)
{
    return texts.join(QLatin1Char('\n'));
}

} // namespace

class TestAmountColumns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dir.isValid());
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo();
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
        settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
        settings->SetDefaults();
        settings->CheckForProgramUpdate = false;
        RegisterContDoppia();
    }

    void cleanupTestCase()
    {
        DeleteAppGlobals();
        DeleteAppLocaleInfo();
    }

    void typedTablesShowTheirAmountsWhole();

private:
    QTemporaryDir m_dir;
};

void TestAmountColumns::typedTablesShowTheirAmountsWhole()
{
    using namespace kiv::col;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->ApriFile(Template, QString(), false, true, false, false, true);
    QVERIFY2(document, qPrintable(Template));
    const auto release = qScopeGuard([&] { manager->Release(document, false); });
    auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
    QVERIFY(logic);
    ContaDatiBase &data = logic->DatiBaseConta();
    data.DataInizio = QStringLiteral("20240101");
    data.DataFine = QStringLiteral("20241231");
    // The share capital paid into the bank: 1020 and the totals above it 20,000,000.00, the
    // capital 2800 and the liabilities -20,000,000.00.
    yeartest::Fill(logic->GetTabMovimenti(),
                   {yeartest::Row({{Transactions::Date, "20240105"},
                                   {Transactions::Doc, "100000"},
                                   {Transactions::Description, "Share capital paid in"},
                                   {Transactions::AccountDebit, "1020"},
                                   {Transactions::AccountCredit, "2800"},
                                   {Transactions::Amount, "20000000.00"}})});
    logic->RecheckAll();
    QCOMPARE(yeartest::IdCell(logic->GetTabConti(), QStringLiteral("1020"), Accounts::Balance),
             QStringLiteral("20000000.00"));
    document->SetModified(false);

    ContaBaseWindow window(document);
    window.resize(1200, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto allWhole = [&window](const QString &when) {
        for (const int id : {kiv::tab::Transactions, kiv::tab::Accounts, kiv::tab::Totals}) {
            auto *view = qobject_cast<TabDatiView *>(window.ShowKivDataUnit(id, 0, 0));
            QVERIFY2(view, qPrintable(QString::number(id)));
            int cells = 0;
            const QStringList cut = kivtest::ValuesNotShownWhole(view, cells);
            QVERIFY2(
                cut.isEmpty(),
                qPrintable(QStringLiteral("%1, table %2:\n%3").arg(when).arg(id).arg(Joined(cut))));
            QVERIFY2(cells > 0, qPrintable(QString::number(id)));
        }
    };
    allWhole(QStringLiteral("shown"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!document->IsModified());

    // A wider amount typed in the cell: 123,456,789.00.
    auto *transactions =
        qobject_cast<TabDatiView *>(window.ShowKivDataUnit(kiv::tab::Transactions, 0, 0));
    QVERIFY(transactions);
    KivTableView *table = transactions->tableView();
    const QModelIndex amount = transactions->tableModel()->IndexOfColumnId(0, Transactions::Amount);
    QVERIFY(amount.isValid());
    table->setFocus();
    table->selectionModel()->setCurrentIndex(amount, QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(table, Qt::Key_1);
    auto *editor = qobject_cast<KivLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("23456789.00"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(yeartest::Cell(logic->GetTabMovimenti(), 0, Transactions::Amount),
             QStringLiteral("123456789.00"));
    QTRY_COMPARE(yeartest::IdCell(logic->GetTabConti(), QStringLiteral("1020"), Accounts::Balance),
                 QStringLiteral("123456789.00"));
    allWhole(QStringLiteral("typed"));
    if (QTest::currentTestFailed())
        return;

    // The Balance column of the accounts narrowed with the mouse keeps its width through a
    // still wider amount, and marks the balances it cannot show.
    auto *accounts = qobject_cast<TabDatiView *>(window.ShowKivDataUnit(kiv::tab::Accounts, 0, 0));
    QVERIFY(accounts);
    const int row = yeartest::FindId(logic->GetTabConti(), QStringLiteral("1020"));
    QVERIFY(row >= 0);
    const QModelIndex balance = accounts->tableModel()->IndexOfColumnId(row, Accounts::Balance);
    QVERIFY(balance.isValid());
    QHeaderView *header = accounts->tableView()->horizontalHeader();
    const int narrow = accounts->tableView()->columnWidth(balance.column()) / 2;
    header->resizeSection(balance.column(), narrow);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(accounts->tableModel()->GetDefCampo(balance.column()).WidthPx, narrow);
    QString larger = QStringLiteral("9123456789.00");
    QVERIFY(logic->GetTabMovimenti()->SetCampo(0, Transactions::Amount, larger));
    QTRY_COMPARE(yeartest::IdCell(logic->GetTabConti(), QStringLiteral("1020"), Accounts::Balance),
                 larger);
    window.ShowKivDataUnit(kiv::tab::Transactions, 0, 0);
    window.ShowKivDataUnit(kiv::tab::Accounts, 0, 0);
    QCOMPARE(accounts->tableView()->columnWidth(balance.column()), narrow);
    const kivtest::ShownTextProbe probe;
    const QString marks = probe.ShownText(accounts->tableView(), balance);
    QVERIFY2(!marks.isEmpty() && marks.count(QLatin1Char('#')) == marks.size(), qPrintable(marks));
}

QTEST_MAIN(TestAmountColumns)
#include "tst_amountcolumns.moc"
