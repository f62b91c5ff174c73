// The filling of missing amounts in currency over seeded random multi-currency books: every
// complete row balances afterwards, one undo gives back every row as it was and one redo
// every changed row, and the balances that undo and redo post row by row equal those of a
// full recheck. Each failure names its seed.
#include "kiv70.h"

#include "appglobals.h"
#include "columnids.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "noticerecorder.h"
#include "storiaundo.h"
#include "testmenu.h"
#include "tipomovdoppia.h"
#include "yearfixture.h"

#include <QAction>
#include <QApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

using namespace kiv::col;
using yeartest::Cell;
using yeartest::Fill;
using yeartest::Row;

namespace {

// Reads the whole table into a list of its own, so that the states before the run, after it, after
// undo and after redo can be held side by side and compared.
QVector<TipoRiga> Rows(KDTabDati *table)
{
    QVector<TipoRiga> rows;
    for (int r = 0; r < table->GetRowCount(); ++r) {
        TipoRiga row;
        table->GetRiga(r, row);
        rows.append(row);
    }
    return rows;
}

// What the postings leave: each account's balances and the Totals.
QStringList Balances(ContDoppia *logic)
{
    // Everything is kept as text, so two states compare with a single QCOMPARE and a difference
    // shows the account or total concerned.
    QStringList out;
    KDTabDati *accounts = logic->GetTabConti();
    for (int r = 0; r < accounts->GetRowCount(); ++r)
        out << Cell(accounts, r, Accounts::Account) + ": " + Cell(accounts, r, Accounts::Debit) +
                   " " + Cell(accounts, r, Accounts::Credit) + " " +
                   Cell(accounts, r, Accounts::Balance) + " " +
                   Cell(accounts, r, Accounts::BalanceCurrency);
    KDTabDati *totals = logic->GetTabTotali();
    // The "total " prefix is what TotalsOnly selects by; account lines start with the account
    // number and so do not match.
    for (int r = 0; r < totals->GetRowCount(); ++r)
        out << QStringLiteral("total %1: ").arg(r) + Cell(totals, r, Totals::Opening) + " " +
                   Cell(totals, r, Totals::Balance);
    return out;
}

// The empty last entry leaves a side without an account in about one draw of six. The length must
// agree with the bounded(6) calls in FillBook. Both sides may also draw the same account.
const char *const kAccounts[] = {"1000", "1010", "1020", "3000", "4000", ""};

// Basic currency CHF; 1000 and 3000 without currency, 1010 and 4000 in CHF, 1020 in USD.
void FillBook(ContDoppia *logic, quint32 seed)
{
    ContaDatiBase &data = logic->DatiBaseConta();
    data.DivisaBase = QStringLiteral("CHF");
    data.DataInizio = QStringLiteral("20240101");
    data.DataFine = QStringLiteral("20241231");
    Fill(logic->GetTabCambi(), {Row({{ExchangeRates::Currency, "USD"},
                                     {ExchangeRates::Multiplier, "1"},
                                     {ExchangeRates::Rate, "0.9"},
                                     {ExchangeRates::RateOpening, "0.9"}})});
    Fill(logic->GetTabConti(),
         {Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"}}),
          Row({{Accounts::Account, "1010"}, {Accounts::BClass, "1"}, {Accounts::Currency, "CHF"}}),
          Row({{Accounts::Account, "1020"}, {Accounts::BClass, "1"}, {Accounts::Currency, "USD"}}),
          Row({{Accounts::Account, "3000"}, {Accounts::BClass, "3"}}),
          Row({{Accounts::Account, "4000"}, {Accounts::BClass, "4"}, {Accounts::Currency, "CHF"}})});
    // The same seed gives the same book on every run, so a failure can be repeated. The draws
    // follow a fixed order, and adding or moving one changes the books of all seeds.
    QRandomGenerator random(seed);
    ListaRighe rows = logic->GetTabMovimenti()->GetRighe();
    rows.RemoveAll();
    for (int i = 0; i < 40; ++i) {
        TipoRiga row;
        // The day stays within 01 to 28 and is padded to two digits: row 0 gives 20240101, row 27
        // gives 20240128 and row 28 starts again at 20240101.
        row.SetCampo(Transactions::Date, QStringLiteral("202401%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        row.SetCampo(Transactions::Description, QStringLiteral("Row %1").arg(i));
        row.SetCampo(Transactions::AccountDebit, QString::fromLatin1(kAccounts[random.bounded(6)]));
        row.SetCampo(Transactions::AccountCredit, QString::fromLatin1(kAccounts[random.bounded(6)]));
        // About one row in six gets no amount. Otherwise the upper bound is exclusive, so the
        // range is 1 to 99999 cents, that is 0.01 to 999.99.
        const int cents = random.bounded(6) == 0 ? 0 : int(random.bounded(1, 100000));
        // Built from whole cents, so no floating-point rounding enters: 1205 gives 12.05 and 5
        // gives 0.05. Zero gives an empty amount, not 0.00.
        const QString amount =
            cents ? QString::number(cents / 100) + QLatin1Char('.') +
                        QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'))
                  : QString();
        row.SetCampo(Transactions::Amount, amount);
        // Case 1 is a row already complete in CHF, case 2 has the currency but no amount in
        // currency, and 0 and 3, about half the rows, leave both columns blank.
        switch (random.bounded(4)) {
        case 1:
            row.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("CHF"));
            row.SetCampo(Transactions::AmountCurrency, amount);
            break;
        case 2:
            row.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("CHF"));
            break;
        default:
            break; // the rows the tool fills
        }
        rows.AppendRiga(row, true);
    }
    // The rows go in as a whole, then the key indexes are rebuilt and the book is rechecked. The
    // recheck must come last, so that the balances read before the run already include these rows;
    // otherwise the run itself would change the totals.
    logic->GetTabMovimenti()->SetRighe(rows);
    logic->GetTabMovimenti()->RebuildKeyIndexes(true);
    logic->RecheckAll();
}

QStringList TotalsOnly(const QStringList &balances)
{
    // The account lines, which also carry the balance in currency, are left out; the totals are
    // what must not move when the tool fills its columns.
    return balances.filter(QRegularExpression(QStringLiteral("^total ")));
}

} // namespace

// Qt Test calls init and cleanup around every data row, so each seed gets fresh globals and window
// classes. Only the temporary folder lasts for the whole run.
class TestTestMenuProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void invariants_data();
    void invariants();

private:
    // Holds the settings file, so a run does not write to the user's own settings; the folder is
    // removed together with the test object.
    QTemporaryDir m_dir;
};

void TestTestMenuProperties::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    // Each seed closes its main window, and that must not make the application quit while other
    // seeds are still to run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestTestMenuProperties::init()
{
    // The globals come first because the ToolMgr calls below depend on them.
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    // Set after SetDefaults, which could otherwise overwrite it.
    settings->CheckForProgramUpdate = false;
    RegisterContDoppia();
    KDWindowMangager::ClearWindowClasses();
    ContaBaseWindow::Register();
}

void TestTestMenuProperties::cleanup()
{
    // The window classes are cleared while the globals still exist, the reverse of the order in
    // init.
    KDWindowMangager::ClearWindowClasses();
    DeleteAppGlobals();
}

void TestTestMenuProperties::invariants_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 7u, 42u, 2024u, 31337u, 20261213u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestTestMenuProperties::invariants()
{
    QFETCH(quint32, seed);
    // Random books hold unbalanced rows, for which every recheck opens its messages.
    NoticeRecorder dialogs;
    // Locals are destroyed in reverse order: the book goes before the window, and the recorder
    // declared above outlives both. It also has to exist before FillBook, which already runs a
    // recheck.
    kiv70 window;
    window.initMainWindow();
    window.show();
    yeartest::Holder book(IdApplicazione(100, 120, 100));
    auto *logic = book.As<ContDoppia>();
    QVERIFY(logic);
    FillBook(logic, seed);
    KDTabDati *moves = logic->GetTabMovimenti();
    // Taken before the window opens, so the comparison after undo also covers any change that
    // opening the book might make to the rows.
    const QVector<TipoRiga> start = Rows(moves);
    QVERIFY(window.GetWindowManager()->showKivWindow(book.document));
    // The window switches the message pop-up on; the tool alone may do so here.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);

    const QStringList before = Balances(logic);
    TestMenu menu(window.GetWindowManager());
    menu.actions().first()->trigger();
    const QVector<TipoRiga> filled = Rows(moves);
    const QStringList rechecked = Balances(logic);
    // The two columns filled change no posting in the basic currency: a rechecked book keeps
    // its result and reports no difference.
    QCOMPARE(TotalsOnly(rechecked), TotalsOnly(before));
    for (const qulonglong id : ToolMgr::GetMsgMgr()->GetMessageIds(book.document))
        QVERIFY2(ToolMgr::GetMsgMgr()->GetMessage(id).text != TestMenu::DifferenceMessage(),
                 qPrintable(QStringLiteral("seed %1").arg(seed)));

    // Every row with both accounts and an amount balances.
    for (int r = 0; r < moves->GetRowCount(); ++r) {
        TipoRiga row;
        moves->GetRiga(r, row);
        TipoMovDoppia record;
        // The program's own reading of the row decides which sides are valid; rows where either is
        // not are skipped, and for the others an empty row amount means that nothing is left over.
        logic->ReadTransactionRow(r, row, record);
        if (record.debitValid && record.creditValid)
            QVERIFY2(record.GetRowAmount().isEmpty(),
                     qPrintable(QStringLiteral("seed %1, row %2 leaves %3")
                                    .arg(seed)
                                    .arg(r)
                                    .arg(record.GetRowAmount())));
    }

    StoriaUndo &history = book.document->GetStoriaUndo();
    // A single call must take back the whole run. Had the tool left one step per row, most of the
    // filled rows would still differ from start.
    QVERIFY2(history.Undo(), qPrintable(QStringLiteral("seed %1").arg(seed)));
    const QVector<TipoRiga> undone = Rows(moves);
    QCOMPARE(undone.size(), start.size());
    for (int r = 0; r < start.size(); ++r)
        QVERIFY2(undone.at(r) == start.at(r),
                 qPrintable(QStringLiteral("seed %1, row %2 after undo").arg(seed).arg(r)));
    // Read before the recheck, since these are the balances that undo posted row by row. Reading
    // them after it would compare the recheck with itself.
    const QStringList afterUndo = Balances(logic);
    logic->RecheckAll();
    QCOMPARE(afterUndo, Balances(logic));

    QVERIFY2(history.Redo(), qPrintable(QStringLiteral("seed %1").arg(seed)));
    const QVector<TipoRiga> redone = Rows(moves);
    for (int r = 0; r < filled.size(); ++r)
        QVERIFY2(redone.at(r) == filled.at(r),
                 qPrintable(QStringLiteral("seed %1, row %2 after redo").arg(seed).arg(r)));
    const QStringList afterRedo = Balances(logic);
    logic->RecheckAll();
    QCOMPARE(afterRedo, Balances(logic));
    // Redo must also arrive at the balances that the tool's run left, not merely at some state
    // that agrees with its own recheck.
    QCOMPARE(afterRedo, rechecked);
    QCOMPARE(dialogs.others, 0);
    // The modified flag is cleared first because the test needs close() to be accepted without a
    // question about saving.
    book.document->SetModified(false);
    QVERIFY(window.close());
}

QTEST_MAIN(TestTestMenuProperties)

#include "tst_testmenu_properties.moc"
