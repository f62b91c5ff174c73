// The recalculation drivers of a double-entry book: group totals, the full recheck (also
// cancelled), exchange differences, and the recheck agreeing with the balances that the row
// handlers kept current through a random run of edits.
#include "msgbase.h"
#include "readerfixture.h"

#include "appmsg.h"
#include "doppiamsg.h"
#include "kdtabdati.h"
#include "tiporiga.h"
#include "waittool.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace readertest;

namespace {

QString Cell(KDTabDati *table, int row, int column)
{
    QString text;
    table->GetCampo(row, column, text);
    return text;
}

bool HasMessage(KivCartella *document, const MsgBase &msg)
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds(document)) {
        if (messages->GetMessage(id).msgId == msg.GetMsgId())
            return true;
    }
    for (qulonglong id : messages->GetMessageIds(nullptr)) {
        if (messages->GetMessage(id).msgId == msg.GetMsgId())
            return true;
    }
    return false;
}

// Accounts 1000, 1010 (group 11 in 1 in TA), 2000 (group 21 in 2 in TA); 3000 (group 3).
QVector<TipoRiga> NestedChart()
{
    return {Row({{1011, "1000"}, {1013, "1"}, {1014, "11"}}),
            Row({{1011, "1010"}, {1013, "1"}, {1014, "11"}}),
            Row({{1010, "11"}, {1014, "1"}}),
            Row({{1011, "2000"}, {1013, "2"}, {1014, "21"}}),
            Row({{1010, "21"}, {1014, "2"}}),
            Row({{1010, "1"}, {1014, "TA"}}),
            Row({{1010, "2"}, {1014, "TA"}}),
            Row({{1010, "TA"}}),
            Row({{1011, "3000"}, {1013, "3"}, {1014, "3"}}),
            Row({{1010, "3"}})};
}

} // namespace

class TestRecheck : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    void threeLevelGroupSums();
    void budgetDifferenceOnlyWithABudget();
    void autoRecalculateRespectsManualMode();
    void cancelledRecheckStaysMarked();
    void exchangeDifferences_data();
    void exchangeDifferences();
    void randomEditsAgreeWithRecheck_data();
    void randomEditsAgreeWithRecheck();
    void completeVatRowsKeepTheBookBalanced_data();
    void completeVatRowsKeepTheBookBalanced();
    void calculatedColumnsOfCompositeTransactions();
    void checkTransactionRowsRequiresDates();
    void clearMovementsForNewYear();
    void cellEditorQueries_data();
    void cellEditorQueries();
    void formatPartsText();
    void pastedRowTakesVatCodeOfItsAccount();

private:
    std::unique_ptr<Globals> m_globals;
};

void TestRecheck::threeLevelGroupSums()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::SetRows(accounts, NestedChart());
    Book::SetRows(book.logic->GetTabMovimenti(),
                  {Row({{1010, "20260105"}, {1350, "1000"}, {1351, "2000"}, {1352, "100.00"}}),
                   Row({{1010, "20260106"}, {1350, "1010"}, {1351, "1000"}, {1352, "30.00"}}),
                   Row({{1010, "20260107"}, {1350, "3000"}, {1351, "1010"}, {1352, "5.00"}})});
    book.logic->RecheckAll();
    QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
    QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTutto);
    // 1000: +100 -30 = 70; 1010: +30 -5 = 25; group 11 = 95; 2000: -100.
    QCOMPARE(Cell(accounts, 0, 1025), QStringLiteral("70.00"));
    QCOMPARE(Cell(accounts, 1, 1025), QStringLiteral("25.00"));
    QCOMPARE(Cell(accounts, 2, 1025), QStringLiteral("95.00"));
    QCOMPARE(Cell(accounts, 2, 1026), QStringLiteral("130.00"));
    QCOMPARE(Cell(accounts, 2, 1027), QStringLiteral("35.00"));
    QCOMPARE(Cell(accounts, 5, 1025), QStringLiteral("95.00"));
    QCOMPARE(Cell(accounts, 6, 1025), QStringLiteral("-100.00"));
    QCOMPARE(Cell(accounts, 7, 1025), QStringLiteral("-5.00"));
    QCOMPARE(Cell(accounts, 7, 1026), QStringLiteral("130.00"));
    QCOMPARE(Cell(accounts, 7, 1027), QStringLiteral("135.00"));

    // An edit leaves the totals stale until the automatic recalculation.
    QString text = QStringLiteral("40.00");
    QVERIFY(book.logic->GetTabMovimenti()->SetCampo(1, 1352, text));
    QVERIFY(book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
    book.logic->Recalculate();
    QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
    QCOMPARE(Cell(accounts, 2, 1025), QStringLiteral("95.00"));
    QCOMPARE(Cell(accounts, 2, 1026), QStringLiteral("140.00"));
    QCOMPARE(Cell(accounts, 5, 1027), QStringLiteral("45.00"));
}

void TestRecheck::budgetDifferenceOnlyWithABudget()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::SetRows(accounts, NestedChart());
    Book::SetRows(book.logic->GetTabMovimenti(),
                  {Row({{1010, "20260105"}, {1350, "1000"}, {1351, "2000"}, {1352, "100.00"}})});
    book.logic->RecheckAll();
    for (int i = 0; i < accounts->GetRowCount(); ++i)
        QCOMPARE(Cell(accounts, i, 1036), QString());
    QString text = QStringLiteral("60.00");
    QVERIFY(accounts->SetCampo(0, 1035, text));
    book.logic->Recalculate();
    QCOMPARE(Cell(accounts, 0, 1036), QStringLiteral("40.00"));
    QCOMPARE(Cell(accounts, 3, 1036), QStringLiteral("-100.00"));
}

void TestRecheck::autoRecalculateRespectsManualMode()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::SetRows(accounts, NestedChart());
    Book::SetRows(book.logic->GetTabMovimenti(),
                  {Row({{1010, "20260105"}, {1350, "1000"}, {1351, "2000"}, {1352, "100.00"}})});
    book.logic->RecheckAll();
    book.logic->DatiBaseConta().RicalcoloManuale = true;
    QString text = QStringLiteral("10.00");
    QVERIFY(book.logic->GetTabMovimenti()->SetCampo(0, 1352, text));
    book.logic->UpdateTotals(true);
    QVERIFY(book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
    QCOMPARE(Cell(accounts, 2, 1025), QStringLiteral("100.00"));
    book.logic->DatiBaseConta().RicalcoloManuale = false;
    book.logic->UpdateTotals(true);
    QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
    QCOMPARE(Cell(accounts, 2, 1025), QStringLiteral("10.00"));
}

void TestRecheck::cancelledRecheckStaysMarked()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::SetRows(accounts, NestedChart());
    QVector<TipoRiga> moves;
    for (int i = 0; i < 50; ++i)
        moves.append(Row({{1010, "20260105"}, {1350, "1000"}, {1351, "2000"}, {1352, "1.00"}}));
    Book::SetRows(book.logic->GetTabMovimenti(), moves);
    book.logic->DatiBaseConta().DeveRicalcolareTutto = true;

    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    qint64 now = 0;
    tool->SetClock([&now]() { return now += WaitTool::UpdateIntervalMs + 1; });
    // The user presses cancel at the first progress the display shows.
    int shown = 0;
    const auto connection =
        connect(tool, &WaitTool::stateChanged, tool, [&shown, tool](const QString &, int) {
            if (++shown == 3)
                tool->Cancel();
        });
    book.logic->RecheckAll();
    disconnect(connection);

    QVERIFY(HasMessage(nullptr, AppMsg(AppMsg::RICALCOLOINTER)));
    QVERIFY(book.logic->GetDatiBaseConta().DeveRicalcolareTutto);
    // The walk was left half-way, yet every table's views are live again.
    for (KDTabDati *table : {accounts, book.logic->GetTabMovimenti(), book.logic->GetTabTotali()})
        QCOMPARE(table->GetResetNesting(), 0);
    // The walk stopped before the transactions: no balance was rebuilt.
    QCOMPARE(Cell(accounts, 0, 1025), QString());

    // A recheck that runs to its end clears the mark.
    tool->SetClock({});
    book.logic->RecheckAll();
    QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTutto);
    QCOMPARE(Cell(accounts, 0, 1025), QStringLiteral("50.00"));
}

void TestRecheck::exchangeDifferences_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("profitAccount");
    QTest::addColumn<QString>("lossAccount");
    QTest::addColumn<QString>("expectedProfit");
    QTest::addColumn<QString>("expectedLoss");
    QTest::addColumn<bool>("lossMessage");
    // Account 1020: 100 USD opened at 0.75 (75.00 CHF); at the current rate r its balance
    // is worth 100 r. Worth more: a profit, a credit (negative) sum for the profit account;
    // worth less: a loss, a debit (positive) sum for the loss account.
    QTest::newRow("profit") << "0.875"
                            << "6900"
                            << "6950"
                            << "-12.50"
                            << "" << false;
    QTest::newRow("loss") << "0.625"
                          << "6900"
                          << "6950"
                          << ""
                          << "12.50" << false;
    QTest::newRow("none") << "0.75"
                          << "6900"
                          << "6950"
                          << ""
                          << "" << false;
    QTest::newRow("loss account missing") << "0.625"
                                          << "6900"
                                          << ""
                                          << ""
                                          << "" << true;
}

void TestRecheck::exchangeDifferences()
{
    QFETCH(QString, rate);
    QFETCH(QString, profitAccount);
    QFETCH(QString, lossAccount);
    QFETCH(QString, expectedProfit);
    QFETCH(QString, expectedLoss);
    QFETCH(bool, lossMessage);
    QVERIFY(m_globals->ok);
    Book book(120);
    QVERIFY(book.logic);
    Book::SetRows(
        book.logic->GetTabCambi(),
        {Row({{1010, "USD"}, {1013, "1"}, {1014, rate.toUtf8().constData()}, {1015, "0.75"}})});
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::SetRows(accounts, {Row({{1011, "1020"}, {1013, "1"}, {1050, "USD"}, {1051, "100.00"}}),
                             Row({{1011, "6900"}, {1013, "4"}, {1050, "CHF"}}),
                             Row({{1011, "6950"}, {1013, "3"}, {1050, "CHF"}})});
    ContaDatiBase &data = book.logic->DatiBaseConta();
    data.ContoUtiliDiCambio = profitAccount;
    data.ContoPerditeDiCambio = lossAccount;
    book.logic->RecheckAll();
    QCOMPARE(Cell(accounts, 0, 1024), QStringLiteral("75.00"));
    QCOMPARE(Cell(accounts, 1, 1053), expectedProfit);
    QCOMPARE(Cell(accounts, 2, 1053), expectedLoss);
    QCOMPARE(HasMessage(nullptr, DoppiaMsg(DoppiaMsg::CTPERDCNONTROVAT)) ||
                 HasMessage(book.document, DoppiaMsg(DoppiaMsg::CTPERDCNONTROVAT)),
             lossMessage);
}

void TestRecheck::randomEditsAgreeWithRecheck_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("plain") << 100 << 20261213u;
    QTest::newRow("plain, other seed") << 100 << 7u;
    QTest::newRow("currencies") << 120 << 20261213u;
}

void TestRecheck::randomEditsAgreeWithRecheck()
{
    QFETCH(int, kind);
    QFETCH(unsigned, seed);
    QVERIFY(m_globals->ok);
    Book book(kind);
    QVERIFY(book.logic);
    const bool currencies = kind == 120;
    KDTabDati *accounts = book.logic->GetTabConti();
    KDTabDati *moves = book.logic->GetTabMovimenti();
    QVector<TipoRiga> chart = NestedChart();
    if (currencies) {
        for (TipoRiga &row : chart) {
            if (!row.GetCampo(1011).isEmpty())
                row.SetCampo(1050, QStringLiteral("CHF"));
        }
        chart.append(
            Row({{1011, "1100"}, {1013, "1"}, {1014, "11"}, {1050, "USD"}, {1051, "10.00"}}));
        chart.append(Row({{1011, "1110"}, {1013, "1"}, {1014, "11"}, {1050, "USD"}}));
    }
    Book::SetRows(accounts, chart);
    Book::SetRows(moves, {});
    book.logic->RecheckAll();

    // Accounts that transactions use are never deleted nor renamed: their postings would
    // stay behind on no account, which is what the recheck repairs and not what it checks.
    const QStringList used = {"1000", "1010", "2000", "3000", "", "1999"};
    QRandomGenerator random(seed);
    int added = 0;
    const auto amount = [&random]() {
        return QString::number(random.bounded(1, 100000) / 100.0, 'f', 2);
    };
    for (int step = 0; step < 400; ++step) {
        const int op = random.bounded(10);
        const int moveCount = moves->GetRowCount();
        if (op <= 2 || moveCount == 0) {
            const int at = random.bounded(moveCount + 1);
            TipoRiga row;
            row.SetCampo(1010, QStringLiteral("20260105"));
            row.SetCampo(1350, used.at(random.bounded(used.size())));
            row.SetCampo(1351, used.at(random.bounded(used.size())));
            row.SetCampo(1352, amount());
            if (currencies && random.bounded(3) == 0) {
                // Dollars between the two dollar accounts; the amount in francs follows
                // from the rate when the dollar amount is typed.
                row.SetCampo(1350, QStringLiteral("1100"));
                row.SetCampo(1351, QStringLiteral("1110"));
                row.SetCampo(1370, QStringLiteral("USD"));
                row.RemoveCampo(1352);
            } else if (currencies) {
                row.SetCampo(1370, QStringLiteral("CHF"));
                row.SetCampo(1371, row.GetCampo(1352));
            }
            QVERIFY(moves->InsertEmptyRows(at, 1));
            QVERIFY(moves->SetRiga(at, row));
            if (currencies) {
                QString text = amount();
                QVERIFY(moves->SetCampo(at, 1371, text));
            }
        } else if (op <= 4) {
            QString text = amount();
            QVERIFY(moves->SetCampo(random.bounded(moveCount), 1352, text));
        } else if (op == 5) {
            QString text = used.at(random.bounded(used.size()));
            moves->SetCampo(random.bounded(moveCount), random.bounded(2) ? 1350 : 1351, text);
        } else if (op == 6) {
            QVERIFY(moves->RemoveRighe(random.bounded(moveCount), 1));
        } else if (op == 7) {
            // A new account in a group, with an opening.
            TipoRiga row;
            row.SetCampo(1011, QStringLiteral("5%1").arg(++added));
            row.SetCampo(1013, QString::number(random.bounded(1, 10)));
            row.SetCampo(1014, QStringLiteral("11"));
            row.SetCampo(currencies ? 1051 : 1024, amount());
            if (currencies)
                row.SetCampo(1050, QStringLiteral("CHF"));
            QVERIFY(accounts->InsertEmptyRows(0, 1));
            QVERIFY(accounts->SetRiga(0, row));
        } else if (op == 8) {
            // The opening of any account row.
            QString text = amount();
            accounts->SetCampo(random.bounded(accounts->GetRowCount()), currencies ? 1051 : 1024,
                               text);
        } else {
            // Delete one of the new accounts, if any.
            for (int i = 0; i < accounts->GetRowCount(); ++i) {
                if (Cell(accounts, i, 1011).startsWith(QLatin1Char('5'))) {
                    QVERIFY(accounts->RemoveRighe(i, 1));
                    break;
                }
            }
        }
    }
    book.logic->Recalculate();

    const ListaRighe incrementalAccounts = accounts->GetRighe();
    const ListaRighe incrementalTotals = book.logic->GetTabTotali()->GetRighe();
    const ContaDatiBase incrementalData = book.logic->GetDatiBaseConta();
    book.logic->RecheckAll();

    QCOMPARE(accounts->GetRowCount(), incrementalAccounts.GetCount());
    for (int i = 0; i < accounts->GetRowCount(); ++i) {
        for (const int column : {1024, 1025, 1026, 1027, 1052, 1060, 1061}) {
            const QString context = QStringLiteral("row %1 column %2").arg(i).arg(column);
            QVERIFY2(Cell(accounts, i, column) == incrementalAccounts.At(i).GetCampo(column),
                     qPrintable(context + ": " + Cell(accounts, i, column) + " vs " +
                                incrementalAccounts.At(i).GetCampo(column)));
        }
    }
    KDTabDati *totals = book.logic->GetTabTotali();
    for (int i = 0; i < totals->GetRowCount(); ++i) {
        for (const int column : {1024, 1025})
            QCOMPARE(Cell(totals, i, column), incrementalTotals.At(i).GetCampo(column));
    }
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaDareAvere,
             incrementalData.DifferenzaDareAvere);
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali,
             incrementalData.DifferenzaSaldiIniziali);
    if (currencies) {
        int dollars = -1;
        QVERIFY(accounts->FindRiga(1011, QStringLiteral("1100"), dollars));
        QVERIFY2(!Cell(accounts, dollars, 1060).isEmpty(), "dollars posted");
        QVERIFY2(!Cell(accounts, dollars, 1052).isEmpty(), "dollar balance");
    }
    // Something was posted at all.
    QVERIFY(!Cell(accounts, accounts->GetRowCount() - 1, 1025).isEmpty() ||
            !Cell(totals, 6, 1025).isEmpty() || !Cell(totals, 0, 1025).isEmpty());
}

void TestRecheck::completeVatRowsKeepTheBookBalanced_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("VAT") << 110 << 20261214u;
    QTest::newRow("VAT, other seed") << 110 << 99u;
    QTest::newRow("VAT and currencies") << 130 << 20261214u;
}

// Every row names two existing accounts and, if any, a known VAT code (due or recoverable,
// written with or without a minus, of each amount type, sometimes partly non-deductible).
// Such a row balances on its own, so debit minus credit of the whole book must stay exactly
// 0 after every edit, and the balances kept edit by edit must equal a full recheck. The sides
// are drawn at random, so many VAT rows are implausible (a sale booked on an expense) and
// rightly warned about; they must balance all the same.
void TestRecheck::completeVatRowsKeepTheBookBalanced()
{
    QFETCH(int, kind);
    QFETCH(unsigned, seed);
    QVERIFY(m_globals->ok);
    Book book(kind);
    QVERIFY(book.logic);
    const bool currencies = kind == 130;
    KDTabDati *accounts = book.logic->GetTabConti();
    KDTabDati *moves = book.logic->GetTabMovimenti();
    QVERIFY(book.logic->GetTabCodiciIva());
    QVector<TipoRiga> chart = NestedChart();
    chart.append(Row({{1011, "1170"}, {1013, "1"}, {1014, "11"}}));
    chart.append(Row({{1011, "2200"}, {1013, "2"}, {1014, "21"}}));
    chart.append(Row({{1011, "4000"}, {1013, "4"}, {1014, "3"}}));
    if (currencies) {
        for (TipoRiga &row : chart) {
            if (!row.GetCampo(1011).isEmpty())
                row.SetCampo(1050, QStringLiteral("CHF"));
        }
    }
    Book::SetRows(accounts, chart);
    Book::SetRows(book.logic->GetTabCodiciIva(),
                  {Row({{1011, "S8"}, {1015, "1"}, {1016, "8"}, {1017, "2200"}}),
                   Row({{1011, "S8N"}, {1015, "1"}, {1016, "8"}, {1017, "2200"}, {1018, "1"}}),
                   Row({{1011, "S8V"}, {1015, "1"}, {1016, "8"}, {1017, "2200"}, {1018, "2"}}),
                   Row({{1011, "S25"}, {1015, "1"}, {1016, "2.5"}, {1017, "2200"}}),
                   Row({{1011, "P8"}, {1016, "8"}, {1017, "1170"}}),
                   Row({{1011, "P8N"}, {1016, "8"}, {1017, "1170"}, {1018, "1"}}),
                   Row({{1011, "P8V"}, {1016, "8"}, {1017, "1170"}, {1018, "2"}}),
                   Row({{1011, "P77"}, {1016, "7.7"}, {1017, "1170"}, {1021, "0.05"}})});
    Book::SetRows(moves, {});
    book.logic->RecheckAll();

    const QStringList ids = {"1000", "1010", "2000", "3000", "4000"};
    const QStringList codes = {"",    "S8",   "-S8", "S8N", "-S8N", "S8V", "S25", "-S25",
                               "P8",  "-P8",  "P8N", "-P8N", "P8V", "-P8V", "P77", "-P77"};
    QRandomGenerator random(seed);
    const auto amount = [&random]() {
        return QString::number(random.bounded(1, 100000) / 100.0, 'f', 2);
    };
    const auto pick = [&random](const QStringList &list) {
        return list.at(random.bounded(list.size()));
    };
    const auto compareWithRecheck = [&](int step) {
        book.logic->Recalculate();
        const ListaRighe incremental = accounts->GetRighe();
        const ListaRighe incrementalTotals = book.logic->GetTabTotali()->GetRighe();
        book.logic->RecheckAll();
        for (int i = 0; i < accounts->GetRowCount(); ++i) {
            for (const int column : {1024, 1025, 1026, 1027}) {
                QVERIFY2(Cell(accounts, i, column) == incremental.At(i).GetCampo(column),
                         qPrintable(QStringLiteral("seed %1 step %2 row %3 column %4: %5 vs %6")
                                        .arg(seed)
                                        .arg(step)
                                        .arg(i)
                                        .arg(column)
                                        .arg(Cell(accounts, i, column),
                                             incremental.At(i).GetCampo(column))));
            }
        }
        KDTabDati *totals = book.logic->GetTabTotali();
        for (int i = 0; i < totals->GetRowCount(); ++i)
            QCOMPARE(Cell(totals, i, 1025), incrementalTotals.At(i).GetCampo(1025));
    };

    for (int step = 0; step < 300; ++step) {
        const int op = random.bounded(8);
        const int moveCount = moves->GetRowCount();
        if (op <= 2 || moveCount == 0) {
            const int at = random.bounded(moveCount + 1);
            const QString debit = pick(ids);
            QString credit = pick(ids);
            while (credit == debit)
                credit = pick(ids);
            TipoRiga row;
            row.SetCampo(1010, QStringLiteral("20260105"));
            row.SetCampo(1350, debit);
            row.SetCampo(1351, credit);
            if (currencies)
                row.SetCampo(1370, QStringLiteral("CHF"));
            QVERIFY(moves->InsertEmptyRows(at, 1));
            QVERIFY(moves->SetRiga(at, row));
            QString text = amount();
            QVERIFY(moves->SetCampo(at, currencies ? 1371 : 1352, text));
            if (random.bounded(4) == 0) {
                text = QStringLiteral("50");
                QVERIFY(moves->SetCampo(at, 1116, text));
            }
            text = pick(codes);
            moves->SetCampo(at, 1111, text);
        } else if (op == 3) {
            QString text = amount();
            QVERIFY(
                moves->SetCampo(random.bounded(moveCount), currencies ? 1371 : 1352, text));
        } else if (op == 4) {
            // Another account on one side, never the one of the other side.
            const int at = random.bounded(moveCount);
            const int column = random.bounded(2) ? 1350 : 1351;
            const QString other = Cell(moves, at, column == 1350 ? 1351 : 1350);
            QString text = pick(ids);
            if (text != other)
                moves->SetCampo(at, column, text);
        } else if (op == 5) {
            QString text = pick(codes);
            moves->SetCampo(random.bounded(moveCount), 1111, text);
        } else if (op == 6) {
            QVERIFY(moves->RemoveRighe(random.bounded(moveCount), 1));
        } else {
            QString text = random.bounded(2) ? QStringLiteral("50") : QString();
            moves->SetCampo(random.bounded(moveCount), 1116, text);
        }
        QVERIFY2(book.logic->GetDatiBaseConta().DifferenzaDareAvere.isEmpty(),
                 qPrintable(QStringLiteral("seed %1 step %2 op %3: difference %4")
                                .arg(seed)
                                .arg(step)
                                .arg(op)
                                .arg(book.logic->GetDatiBaseConta().DifferenzaDareAvere)));
        if (step % 50 == 49)
            compareWithRecheck(step);
    }
    compareWithRecheck(300);
    QVERIFY(book.logic->GetDatiBaseConta().DifferenzaDareAvere.isEmpty());
    // The run posted VAT of both kinds.
    int vatRecoverable = -1;
    int vatDue = -1;
    QVERIFY(accounts->FindRiga(1011, QStringLiteral("1170"), vatRecoverable));
    QVERIFY(accounts->FindRiga(1011, QStringLiteral("2200"), vatDue));
    QVERIFY(!Cell(accounts, vatRecoverable, 1026).isEmpty());
    QVERIFY(!Cell(accounts, vatDue, 1027).isEmpty());
}

void TestRecheck::calculatedColumnsOfCompositeTransactions()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabConti(), NestedChart());
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves,
                  {Row({{1010, "20260105"}, {1350, "1000"}, {1352, "100.00"}}),
                   Row({{1010, "20260105"}, {1351, "3000"}, {1352, "60.00"}}),
                   Row({{1010, "20260105"}, {1351, "2000"}, {1352, "40.00"}}),
                   Row({{1010, "20260105"}, {1350, "1000"}, {1351, "3000"}, {1352, "10.00"}})});
    book.logic->RecheckAll();
    book.logic->UpdateTransactionsCalculatedColumns();
    QCOMPARE(Cell(moves, 0, 1200), QStringLiteral("1"));
    QCOMPARE(Cell(moves, 0, 1201), QString());
    QCOMPARE(Cell(moves, 1, 1200), QStringLiteral("1"));
    QCOMPARE(Cell(moves, 1, 1201), QStringLiteral("1000"));
    QCOMPARE(Cell(moves, 2, 1200), QStringLiteral("1"));
    QCOMPARE(Cell(moves, 2, 1201), QStringLiteral("1000"));
    QCOMPARE(Cell(moves, 3, 1200), QStringLiteral("4"));
    QCOMPARE(Cell(moves, 3, 1201), QString());
}

void TestRecheck::checkTransactionRowsRequiresDates()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabConti(), NestedChart());
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, {Row({{1010, "20260105"}, {1350, "1000"}, {1351, "2000"}, {1352, "1.00"}}),
                          Row({{1350, "1000"}, {1351, "2000"}, {1352, "1.00"}})});
    book.logic->DatiBaseConta().DataRegistrazioneObbligatoria = false;
    bool errors = false;
    QVERIFY(book.logic->CheckTransactionRows(errors));
    QVERIFY(errors);
    QCOMPARE(moves->GetStatoRiga(1), 2);
    QCOMPARE(moves->GetStatoRiga(0), 0);
    QVERIFY(!book.logic->GetDatiBaseConta().DataRegistrazioneObbligatoria);
}

void TestRecheck::clearMovementsForNewYear()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::SetRows(accounts, NestedChart());
    Book::SetRows(book.logic->GetTabMovimenti(),
                  {Row({{1010, "20260105"}, {1350, "1000"}, {1351, "2000"}, {1352, "100.00"}})});
    book.logic->RecheckAll();
    QString text = QStringLiteral("5.00");
    QVERIFY(accounts->SetCampo(0, 1037, text));
    text = QStringLiteral("8.00");
    QVERIFY(accounts->SetCampo(0, 1035, text));
    book.logic->ClearMovementsForNewYear();
    KDTabDati *moves = book.logic->GetTabMovimenti();
    QCOMPARE(moves->GetRowCount(), 1);
    QVERIFY(moves->GetRighe().At(0).IsEmpty());
    QCOMPARE(Cell(accounts, 0, 1011), QStringLiteral("1000"));
    QCOMPARE(Cell(accounts, 0, 1014), QStringLiteral("11"));
    QCOMPARE(Cell(accounts, 0, 1035), QStringLiteral("8.00"));
    for (const int column : {1024, 1025, 1026, 1027, 1037})
        QVERIFY2(Cell(accounts, 0, column).isEmpty(), qPrintable(QString::number(column)));
}

void TestRecheck::cellEditorQueries_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("smartFill");
    QTest::addColumn<bool>("parts");
    QTest::addColumn<bool>("colonSeparates");
    QTest::newRow("base class") << 100 << 100 << 1013 << true << false << false;
    QTest::newRow("currency without rates") << 100 << 100 << 1050 << false << false << false;
    QTest::newRow("currency with rates") << 120 << 100 << 1050 << true << false << false;
    QTest::newRow("account VAT code") << 110 << 100 << 1042 << true << false << false;
    QTest::newRow("debit") << 100 << 103 << 1350 << true << true << true;
    QTest::newRow("budget credit") << 100 << 106 << 1351 << true << true << true;
    QTest::newRow("memorized debit") << 100 << 1001 << 1350 << true << true << false;
    QTest::newRow("rate without rates") << 100 << 103 << 1372 << false << false << false;
    QTest::newRow("rate with rates") << 120 << 103 << 1372 << true << false << false;
    QTest::newRow("VAT account of a code") << 110 << 110 << 1017 << true << true << false;
    QTest::newRow("amount") << 100 << 103 << 1352 << false << false << false;
}

void TestRecheck::cellEditorQueries()
{
    QFETCH(int, kind);
    QFETCH(int, table);
    QFETCH(int, column);
    QFETCH(bool, smartFill);
    QFETCH(bool, parts);
    QFETCH(bool, colonSeparates);
    QVERIFY(m_globals->ok);
    Book book(kind);
    QVERIFY(book.logic);
    book.logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    QCOMPARE(book.logic->IsSpecialColumn(table, 0, column), smartFill);
    QCOMPARE(book.logic->HasParts(table, column), parts);
    QCOMPARE(book.logic->IsPartSeparator(table, 0, column, QLatin1Char(':')), colonSeparates);
    QVERIFY(!book.logic->IsPartSeparator(table, 0, column, QLatin1Char('x')));
}

void TestRecheck::formatPartsText()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    book.logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    // The part under the cursor of an account cell is replaced by the chosen id.
    QString text = QStringLiteral("1000:A:B");
    int position = 6;
    book.logic->FormatPartsText(103, 0, 1350, text, position, QStringLiteral("C"));
    QCOMPARE(text, QStringLiteral("1000:C:B"));
    // Any other cell takes the chosen text whole.
    text = QStringLiteral("abc");
    position = 1;
    book.logic->FormatPartsText(103, 0, 1012, text, position, QStringLiteral("xyz1"));
    QCOMPARE(text, QStringLiteral("xyz1"));
    QCOMPARE(position, 4);
}

void TestRecheck::pastedRowTakesVatCodeOfItsAccount()
{
    QVERIFY(m_globals->ok);
    Book book(110);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabCodiciIva(), {Row({{1011, "V1"}, {1016, "10"}})});
    Book::SetRows(book.logic->GetTabConti(), {Row({{1011, "1000"}, {1013, "1"}, {1042, "V1"}}),
                                              Row({{1011, "3000"}, {1013, "3"}})});
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves,
                  {Row({{1010, "20260105"}, {1350, "1000"}, {1351, "3000"}, {1352, "10.00"}})});
    book.logic->NotifyRowChanged(103, 0);
    QCOMPARE(Cell(moves, 0, 1111), QStringLiteral("V1"));
    // A code the row already has is kept.
    Book::SetRows(
        moves,
        {Row({{1010, "20260105"}, {1350, "1000"}, {1351, "3000"}, {1352, "10.00"}, {1111, "V9"}})});
    book.logic->NotifyRowChanged(103, 0);
    QCOMPARE(Cell(moves, 0, 1111), QStringLiteral("V9"));
}

QTEST_GUILESS_MAIN(TestRecheck)
#include "tst_recheck.moc"
