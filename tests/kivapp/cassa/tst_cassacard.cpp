// The account card of a cash book: the cash account from its opening to the account's
// balance and row by row equal to the running balance, a category without opening, the
// account of a transaction spread over rows, a cost centre, a period with its carry-forward,
// and an outdated balance reported on the table of the id.
#include "cassafixture.h"

#include "cardrows.h"
#include "carrotonda.h"
#include "kivcartella.h"

#include "contamsg.h"
#include "gruppiapplicazioni.h"
#include "infomessages.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "schedaconto_parametri.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kiv::col;
using namespace cassatest;

namespace {

// The card rows as "SysCod Income Expenses Balance", one text per row.
QStringList CardRows(KDTabDati *card)
{
    QStringList out;
    for (int i = 0; i < card->GetRowCount(); ++i)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(Cell(card, i, Base::SysCod), Cell(card, i, CashTransactions::Income),
                        Cell(card, i, CashTransactions::Expenses),
                        Cell(card, i, CashTransactions::Balance));
    return out;
}

KDTabDati *Card(ContCassa *logic, const QString &id, SchedaConto_Parametri params = {})
{
    params.csConto = id;
    return logic->CallBuildAccountCard(params);
}

// ContaMsg 7 messages as "table id: extra text".
QStringList BalanceMessages(KivCartella *document)
{
    QStringList out;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds(document)) {
        const MsgMgrMessage message = messages->GetMessage(id);
        if (message.msgId == ContaMsg(ContaMsg::SALCOSCHEDADIVERSO).GetMsgId())
            out << QStringLiteral("%1: %2")
                       .arg(message.table ? message.table->GetId() : 0)
                       .arg(message.extraText);
    }
    return out;
}

// Plain cash book, opening 1000.00: +200.00 on 3000, -50.00 on 4000, an empty row, +10.00
// without category, +100.00 on 3000 with cost centre P1 (in February).
void FillPlain(ContCassa *logic)
{
    Type(logic->GetTabConti(), logic->FindCashAccountRow(), CashAccounts::Opening,
         QStringLiteral("1000.00"));
    Put(logic->GetTabCategorie(), 0, Row({{Categories::Category, "3000"}}));
    Put(logic->GetTabCategorie(), 1, Row({{Categories::Category, "4000"}}));
    Put(logic->GetTabCategorie(), 2, Row({{Categories::Category, ".P1"}}));
    KDTabDati *moves = logic->GetTabMovimenti();
    Put(moves, 0, Row({{Transactions::Date, "20260105"}, {CashTransactions::Category, "3000"},
                       {CashTransactions::Income, "200.00"}}));
    Put(moves, 1, Row({{Transactions::Date, "20260110"}, {CashTransactions::Category, "4000"},
                       {CashTransactions::Expenses, "50.00"}}));
    Put(moves, 2, Row({}));
    Put(moves, 3, Row({{Transactions::Date, "20260120"}, {CashTransactions::Income, "10.00"}}));
    Put(moves, 4, Row({{Transactions::Date, "20260210"}, {CashTransactions::Category, "3000"},
                       {CashTransactions::Income, "100.00"}, {Transactions::Cc1, "P1"}}));
    Put(moves, 5, Row({{Transactions::Date, "20260310"}, {CashTransactions::Category, "4000"},
                       {CashTransactions::Expenses, "5.00"}}));
    logic->Recalculate();
}

} // namespace

class TestCassaCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContCassa();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    // The cash account: Opening 1000.00, then 1200.00, 1150.00, 1160.00, 1260.00, 1255.00;
    // the totals 310.00 in and 55.00 out end at the account's Balance; each transaction row
    // has the balance of its Transactions row.
    void cashAccountCard()
    {
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        FillPlain(logic);
        KDTabDati *card = Card(logic, logic->CashAccountId());
        QVERIFY(card);
        QCOMPARE(CardRows(card), QStringList({"Opening   1000.00", " 200.00  1200.00",
                                              "  50.00 1150.00", " 10.00  1160.00",
                                              " 100.00  1260.00", "  5.00 1255.00",
                                              "Totals 310.00 55.00 1255.00"}));
        const int cash = logic->FindCashAccountRow();
        QCOMPARE(Cell(logic->GetTabConti(), cash, CashAccounts::Balance),
                 QStringLiteral("1255.00"));
        KDTabDati *moves = logic->GetTabMovimenti();
        for (int i = 1; i + 1 < card->GetRowCount(); ++i) {
            const int origin = card->GetRighe().At(i).GetRigaOrigine();
            QCOMPARE(Cell(card, i, CashTransactions::Balance),
                     Cell(moves, origin, CashTransactions::Balance));
        }
        // The row without a category names none: "[*]".
        QCOMPARE(Cell(card, 3, CashTransactions::Category), QStringLiteral("[*]"));
        QVERIFY(BalanceMessages(file.document).isEmpty());
        QVERIFY(!logic->GetDatiBaseConta().DeveRicalcolareTutto);
    }

    // Category 3000: 200.00 and 100.00, balance 200.00 then 300.00, no opening row.
    void categoryCard()
    {
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        FillPlain(logic);
        KDTabDati *card = Card(logic, QStringLiteral("3000"));
        QCOMPARE(CardRows(card), QStringList({" 200.00  200.00", " 100.00  300.00",
                                              "Totals 300.00  300.00"}));
    }

    // Cost centre P1 of the first level, asked for as ".P1": only its row, with the cost
    // centre's amount.
    void costCentreCard()
    {
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        FillPlain(logic);
        KDTabDati *card = Card(logic, QStringLiteral(".P1"));
        QCOMPARE(CardRows(card), QStringList({" 100.00  100.00", "Totals 100.00  100.00"}));
        QCOMPARE(Cell(card, 0, Transactions::Cc1), QStringLiteral("P1"));
    }

    // A row with only the account 1000 and 30.00, then a row with only the category 3000
    // and 30.00: on the card of 3000 the second row names the account "[1000]".
    void accountOfASpreadTransaction()
    {
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        Put(logic->GetTabConti(), 0, Row({{CashAccounts::Account, "1000"}}));
        Put(logic->GetTabCategorie(), 0, Row({{Categories::Category, "3000"}}));
        KDTabDati *moves = logic->GetTabMovimenti();
        Put(moves, 0, Row({{Transactions::Date, "20260105"}, {CashTransactions::Account, "1000"},
                           {CashTransactions::Income, "30.00"}}));
        Put(moves, 1, Row({{Transactions::Date, "20260105"}, {CashTransactions::Category, "3000"},
                           {CashTransactions::Income, "30.00"}}));
        KDTabDati *card = Card(logic, QStringLiteral("3000"));
        QCOMPARE(card->GetRowCount(), 2);
        QCOMPARE(Cell(card, 0, CashTransactions::Account), QStringLiteral("[1000]"));
        QCOMPARE(Cell(card, 0, CashTransactions::Income), QStringLiteral("30.00"));
    }

    // February: the January rows fold into a carry-forward of 1000 + 200 - 50 + 10 =
    // 1160.00, March is left out, and nothing is compared.
    void periodCard()
    {
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        FillPlain(logic);
        SchedaConto_Parametri params;
        params.periodo.SetPeriodo(QStringLiteral("20260201"), QStringLiteral("20260228"));
        KDTabDati *card = Card(logic, logic->CashAccountId(), params);
        const QStringList rows = CardRows(card);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0), QStringLiteral("CarryForward   1160.00"));
        QCOMPARE(rows.at(1), QStringLiteral(" 100.00  1260.00"));
        QCOMPARE(rows.at(2), QStringLiteral("Totals 100.00  1260.00"));
        QVERIFY(BalanceMessages(file.document).isEmpty());
    }

    // A Balance edited outside the program: ContaMsg 7 on the table where the id is (the
    // category 3000 on Categories, the cash account on Accounts), the accounting marked for
    // a recheck, and every account row's information starting with ContaMsg 5.
    void outdatedBalance()
    {
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        FillPlain(logic);
        for (KDTabDati *table : {logic->GetTabCategorie(), logic->GetTabConti()}) {
            ListaRighe rows = table->GetRighe();
            const int row = table == logic->GetTabConti() ? logic->FindCashAccountRow() : 0;
            rows.SetCampo(row, CashAccounts::Balance, QStringLiteral("1.00"));
            table->SetRighe(rows);
        }
        Card(logic, QStringLiteral("3000"));
        Card(logic, logic->CashAccountId());
        QCOMPARE(BalanceMessages(file.document),
                 QStringList({QStringLiteral("101: 3000"), QStringLiteral("100: AAAA")}));
        QVERIFY(logic->GetDatiBaseConta().DeveRicalcolareTutto);
        InfoMessages info;
        logic->CollectRowInfo(info, kiv::tab::Accounts, logic->FindCashAccountRow(), 0);
        QVERIFY(!info.GetEntries().isEmpty());
        QCOMPARE(info.GetEntries().first().link,
                 ContaMsg(ContaMsg::DEVERICALCOLARETUTTO).GetMsgId());
        logic->RecheckAll();
        QVERIFY(!logic->GetDatiBaseConta().DeveRicalcolareTutto);
        QCOMPARE(Cell(logic->GetTabCategorie(), 0, CashAccounts::Balance),
                 QStringLiteral("300.00"));
    }

    // Cards built in a batch (as the archive builds them) against cards built by walking
    // every transaction: on seeded random books with accounts, categories, a cost centre,
    // unknown ids and rows spread over several lines, every card must come out row for row
    // the same, whole periods and a period with its carry-forward alike.
    void batchCardsEqualFullWalk_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<bool>("period");
        QTest::newRow("income & expense") << 110 << 20261214u << false;
        QTest::newRow("income & expense, other seed, period") << 110 << 7u << true;
        QTest::newRow("cash book") << 130 << 20261214u << false;
        QTest::newRow("cash book, period") << 130 << 41u << true;
    }
    void batchCardsEqualFullWalk()
    {
        QFETCH(int, group);
        QFETCH(unsigned, seed);
        QFETCH(bool, period);
        NewDocument file(Params(group, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        QStringList ids = {"3000", "4000", ".P1", "8888", "NONE", ""};
        QStringList accounts = {"", "9999"};
        if (group == 110) {
            Put(logic->GetTabConti(), 0, Row({{CashAccounts::Account, "1000"}}));
            Put(logic->GetTabConti(), 1, Row({{CashAccounts::Account, "1010"}}));
            accounts << "1000" << "1010" << "1000";
            ids << "1000" << "1010" << "9999";
        } else {
            ids << logic->CashAccountId();
        }
        Put(logic->GetTabCategorie(), 0, Row({{Categories::Category, "3000"}}));
        Put(logic->GetTabCategorie(), 1, Row({{Categories::Category, "4000"}}));
        Put(logic->GetTabCategorie(), 2, Row({{Categories::Category, ".P1"}}));
        const QStringList categories = {"3000", "4000", "3000", "", "8888"};
        const QStringList dates = {"20260105", "20260110", "20260110", "20260201",
                                   "20260215", "20260301", ""};
        QRandomGenerator random(seed);
        const auto pick = [&random](const QStringList &list) {
            return list.at(random.bounded(list.size()));
        };
        ListaRighe rows;
        for (int i = 0; i < 150; ++i) {
            TipoRiga row;
            row.SetCampo(Transactions::Date, pick(dates));
            row.SetCampo(Transactions::Description, QStringLiteral("Row %1").arg(i));
            if (group == 110)
                row.SetCampo(CashTransactions::Account, pick(accounts));
            row.SetCampo(CashTransactions::Category, pick(categories));
            const QString amount = QString::number(random.bounded(1, 100000) / 100.0, 'f', 2);
            row.SetCampo(random.bounded(2) ? CashTransactions::Income : CashTransactions::Expenses,
                         amount);
            if (random.bounded(4) == 0)
                row.SetCampo(Transactions::Cc1, QStringLiteral("P1"));
            rows.AppendRiga(row, true);
        }
        KDTabDati *moves = logic->GetTabMovimenti();
        moves->SetRighe(rows);
        moves->RebuildKeyIndexes(true);
        logic->RecheckAll();

        const auto build = [&]() {
            QVector<ListaRighe> cards;
            for (const QString &id : ids) {
                SchedaConto_Parametri params;
                if (period)
                    params.periodo.SetPeriodo(QStringLiteral("20260201"),
                                              QStringLiteral("20260228"));
                KDTabDati *card = Card(logic, id, params);
                cards.append(card ? card->GetRighe() : ListaRighe());
            }
            return cards;
        };
        QVERIFY(!logic->HasCardRowIndex());
        const QVector<ListaRighe> walked = build();
        QVector<ListaRighe> batched;
        {
            ContBase::CardBatch batch(logic);
            QVERIFY(logic->HasCardRowIndex());
            batched = build();
        }
        QVERIFY(!logic->HasCardRowIndex());

        int movements = 0;
        for (int c = 0; c < ids.size(); ++c) {
            const ListaRighe &a = walked.at(c);
            const ListaRighe &b = batched.at(c);
            const QString context = QStringLiteral("seed %1 card '%2'").arg(seed).arg(ids.at(c));
            QVERIFY2(a.GetCount() == b.GetCount(),
                     qPrintable(context + QStringLiteral(": %1 rows vs %2")
                                              .arg(a.GetCount())
                                              .arg(b.GetCount())));
            for (int r = 0; r < a.GetCount(); ++r) {
                QVERIFY2(a.At(r) == b.At(r) && a.At(r).GetTrailing() == b.At(r).GetTrailing(),
                         qPrintable(context + QStringLiteral(" row %1").arg(r)));
                if (a.At(r).GetRigaOrigine() >= 0)
                    ++movements;
            }
        }
        // The comparison means something only when the cards hold movements.
        QVERIFY2(movements > (period ? 40 : 150), qPrintable(QString::number(movements)));
    }

    // Seeded: the running balance, the totals and the balance in the second currency come
    // out, row by row, as the sums kept as texts give them (each step rounded, an empty text
    // zero), whatever the amounts: decimals beyond the document's, signs, zeros, texts that
    // are no number, and an opening with more decimals than the document keeps, which the
    // opening row shows as typed and the next row rounds.
    void balancesEqualTheTextSums_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<QString>("opening");
        QTest::newRow("opening of three decimals") << 11u << QStringLiteral("1000.005");
        QTest::newRow("no opening") << 12u << QString();
        QTest::newRow("rounded opening") << 13u << QStringLiteral("-25.50");
    }
    void balancesEqualTheTextSums()
    {
        QFETCH(unsigned, seed);
        QFETCH(QString, opening);
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        const int cash = logic->FindCashAccountRow();
        if (!opening.isEmpty()) {
            // Written into the row as it stands, not typed: typing would round it.
            ListaRighe accounts = logic->GetTabConti()->GetRighe();
            TipoRiga account = accounts.At(cash);
            account.SetCampo(CashAccounts::Opening, opening);
            accounts.SetRiga(cash, account);
            logic->GetTabConti()->SetRighe(accounts);
        }
        const QStringList odd = {QString(),
                                 QStringLiteral("0"),
                                 QStringLiteral("-0.00"),
                                 QStringLiteral("abc"),
                                 QStringLiteral("1E+2"),
                                 QStringLiteral("007.5")};
        QRandomGenerator random(seed);
        ListaRighe rows;
        for (int i = 0; i < 120; ++i) {
            QString amount;
            if (random.bounded(8) == 0) {
                amount = odd.at(random.bounded(odd.size()));
            } else {
                const int places = random.bounded(5);
                amount = QString::number(random.bounded(2000000));
                if (places > 0) {
                    amount = amount.rightJustified(places + 1, QLatin1Char('0'));
                    amount.insert(amount.size() - places, QLatin1Char('.'));
                }
                if (random.bounded(4) == 0)
                    amount.prepend(QLatin1Char('-'));
            }
            TipoRiga row;
            row.SetCampo(
                Transactions::Date,
                QStringLiteral("202601%1").arg(1 + random.bounded(28), 2, 10, QLatin1Char('0')));
            row.SetCampo(random.bounded(2) ? CashTransactions::Income : CashTransactions::Expenses,
                         amount);
            rows.AppendRiga(row, true);
        }
        KDTabDati *moves = logic->GetTabMovimenti();
        moves->SetRighe(rows);
        moves->RebuildKeyIndexes(true);
        logic->RecheckAll();

        KDTabDati *card = Card(logic, logic->CashAccountId());
        QVERIFY(card);
        const DatiBaseCartella &data = file.document->GetDatiBase();
        const CArrotonda rule(data.decimaliImporto, data.arrotonda);
        // The sums kept as texts, over the card's own rows in their order.
        // The opening as the Accounts row holds it once the book is rechecked.
        const QString stored = Cell(logic->GetTabConti(), cash, CashAccounts::Opening);
        QString running, income, expenses;
        int movements = 0;
        for (int i = 0; i + 1 < card->GetRowCount(); ++i) {
            const QString context = QStringLiteral("seed %1 row %2").arg(seed).arg(i);
            const QString in = Cell(card, i, CashTransactions::Income);
            const QString out = Cell(card, i, CashTransactions::Expenses);
            QString balance;
            if (Cell(card, i, Base::SysCod) == QLatin1String("Opening"))
                balance = stored;
            kiv::card::AddAmount(balance, running, rule);
            kiv::card::AddAmount(balance, in, rule);
            kiv::card::SubtractAmount(balance, out, rule);
            running = balance;
            kiv::card::AddAmount(income, in, rule);
            kiv::card::AddAmount(expenses, out, rule);
            QVERIFY2(Cell(card, i, CashTransactions::Balance) == running,
                     qPrintable(context + QStringLiteral(": ") +
                                Cell(card, i, CashTransactions::Balance) + QStringLiteral(" vs ") +
                                running));
            if (card->GetRighe().At(i).GetRigaOrigine() >= 0)
                ++movements;
        }
        const int last = card->GetRowCount() - 1;
        QCOMPARE(Cell(card, last, Base::SysCod), QStringLiteral("Totals"));
        QCOMPARE(Cell(card, last, CashTransactions::Income), income);
        QCOMPARE(Cell(card, last, CashTransactions::Expenses), expenses);
        QCOMPARE(Cell(card, last, CashTransactions::Balance), running);
        QVERIFY2(movements >= 100, qPrintable(QString::number(movements)));
        if (opening == QLatin1String("1000.005")) {
            // Shown as it stands on the opening row; the next row starts from it rounded.
            QCOMPARE(stored, opening);
            QCOMPARE(Cell(card, 0, CashTransactions::Balance), opening);
        }
    }
};

QTEST_GUILESS_MAIN(TestCassaCard)

#include "tst_cassacard.moc"
