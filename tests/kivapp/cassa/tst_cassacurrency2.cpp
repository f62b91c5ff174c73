// The second currency of the four cash-book kinds that have one (130.140, 130.150, 110.140,
// 110.150): every transaction's amount in the second currency and, where the table has a
// running balance, the balance in it, from the accounting's rate as the accounts' columns are;
// a new rate taken by the recheck; a row whose second-currency amount was made at another rate
// (kept on a locked row) is an error with its message; and seeded runs of random edits whose
// balances in both currencies equal a full recheck, balance when complete, come back from a
// saved file and come back to the start when every edit is undone.
#include "cassafixture.h"

#include "appmsg.h"
#include "contamsg.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "infomessages.h"
#include "kivtest.h"
#include "lockstatus.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "storiaundo.h"
#include "tipofile.h"
#include "tipomovcassa.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;
using namespace cassatest;

namespace {

// Basic currency CHF, second currency EUR at multiplier 1 and the given rate: one euro is
// worth that many francs, so francs / rate are euros, at two decimals half up.
void SecondCurrencyAt(ContCassa *logic, const char *rate)
{
    ContaDatiBase &data = logic->DatiBaseConta();
    data.DivisaBase = QStringLiteral("CHF");
    data.Divisa2 = QStringLiteral("EUR");
    data.Divisa2_Molt = QStringLiteral("1");
    data.Divisa2_Cambio = QString::fromLatin1(rate);
    data.DecimaliImportiDivisa2 = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
}

bool IsPlain(int group)
{
    return group == 130;
}

bool HasVat(int number)
{
    return number == 150;
}

// The chart: the cash account (plain cash book) or the accounts 1000 and 1020, opening
// 1000.00 on the cash account; the categories 3000, 4000, the due VAT 2200, the cost centre
// .P1 and, in a plain cash book, the recoverable VAT 1170; VAT codes V80 (due 8% on 2200) and
// P80 (recoverable 8% on 1170).
void C2Chart(ContCassa *logic, bool vat)
{
    KDTabDati *accounts = logic->GetTabConti();
    KDTabDati *categories = logic->GetTabCategorie();
    if (logic->IsEntrateUscite()) {
        Put(accounts, 0, Row({{CashAccounts::Account, "1000"}, {CashAccounts::Opening, "1000.00"}}));
        Put(accounts, 1, Row({{CashAccounts::Account, "1020"}}));
        Put(accounts, 2, Row({{CashAccounts::Account, "1170"}}));
    } else {
        Type(accounts, logic->FindCashAccountRow(), CashAccounts::Opening,
             QStringLiteral("1000.00"));
    }
    int i = 0;
    Put(categories, i++, Row({{Categories::Category, "3000"}}));
    Put(categories, i++, Row({{Categories::Category, "4000"}}));
    Put(categories, i++, Row({{Categories::Category, "2200"}}));
    Put(categories, i++, Row({{Categories::Category, ".P1"}}));
    if (!logic->IsEntrateUscite())
        Put(categories, i++, Row({{Categories::Category, "1170"}}));
    if (vat) {
        KDTabDati *codes = logic->GetTabCodiciIva();
        Put(codes, 0, Row({{VatCodes::VatCode, "V80"}, {VatCodes::IsDue, "1"},
                           {VatCodes::VatRate, "8"}, {VatCodes::VatAccount, "2200"}}));
        Put(codes, 1, Row({{VatCodes::VatCode, "P80"}, {VatCodes::VatRate, "8"},
                           {VatCodes::VatAccount, "1170"}}));
    }
    logic->RecheckAll();
}

TipoRiga C2Move(ContCassa *logic, const char *category, int column, const char *amount)
{
    TipoRiga row = Row({{Transactions::Date, "20260105"}, {CashTransactions::Category, category}});
    row.SetCampo(column, QString::fromLatin1(amount));
    if (logic->IsEntrateUscite())
        row.SetCampo(CashTransactions::Account, QStringLiteral("1000"));
    return row;
}

QStringList Column(KDTabDati *table, int column)
{
    QStringList out;
    for (int i = 0; i < table->GetRowCount(); ++i)
        out << Cell(table, i, column);
    return out;
}

bool HasColumn(KDTabDati *table, int column)
{
    return table->GetStruttura().GetColonne().HasColumn(column);
}

// Every balance of Accounts and Categories in both currencies, the difference, and the
// transactions' amounts and running balances in both currencies.
QStringList C2Balances(ContCassa *logic)
{
    QStringList out;
    for (KDTabDati *table : {logic->GetTabConti(), logic->GetTabCategorie()}) {
        for (int i = 0; i < table->GetRowCount(); ++i) {
            QStringList cells;
            for (int column : {int(CashAccounts::Account), int(CashAccounts::Income),
                               int(CashAccounts::Expenses), int(CashAccounts::Balance),
                               int(CashAccounts::OpeningCurrency2),
                               int(CashAccounts::IncomeCurrency2),
                               int(CashAccounts::ExpensesCurrency2),
                               int(CashAccounts::BalanceCurrency2)})
                cells << Cell(table, i, column);
            out << QStringLiteral("%1/%2: %3").arg(table->GetId()).arg(i).arg(cells.join(' '));
        }
    }
    out << QStringLiteral("difference %1").arg(logic->GetDatiBaseConta().DifferenzaMovimenti);
    KDTabDati *moves = logic->GetTabMovimenti();
    for (int column : {int(CashTransactions::Balance), int(CashTransactions::AmountCurrency2),
                       int(CashTransactions::BalanceCurrency2)})
        out << QStringLiteral("%1: %2").arg(column).arg(Column(moves, column).join(' '));
    return out;
}

QString C2FirstDifference(const QStringList &a, const QStringList &b)
{
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a.at(i) != b.at(i))
            return a.at(i) + QStringLiteral("  vs  ") + b.at(i);
    }
    return QStringLiteral("lengths %1 and %2").arg(a.size()).arg(b.size());
}

QString C2RandomAmount(QRandomGenerator &random)
{
    return QString::number(random.bounded(1, 100000) / 100.0, 'f', 2);
}

TipoRiga C2RandomRow(QRandomGenerator &random, ContCassa *logic, bool vat)
{
    static const char *const accounts[] = {"1000", "1020"};
    static const char *const categories[] = {"3000", "4000", "3000", "4000", "1020", "1000"};
    static const char *const codes[] = {"", "V80", "P80", "-V80", "-P80"};
    TipoRiga row;
    row.SetCampo(Transactions::Date, QStringLiteral("20260105"));
    QString account;
    if (logic->IsEntrateUscite()) {
        account = QLatin1String(accounts[random.bounded(2)]);
        row.SetCampo(CashTransactions::Account, account);
    }
    QString category;
    do {
        category = QLatin1String(categories[random.bounded(logic->IsEntrateUscite() ? 6 : 4)]);
    } while (category == account);
    row.SetCampo(CashTransactions::Category, category);
    row.SetCampo(random.bounded(2) ? CashTransactions::Income : CashTransactions::Expenses,
                 C2RandomAmount(random));
    if (vat)
        row.SetCampo(Transactions::VatCode, QLatin1String(codes[random.bounded(5)]));
    if (random.bounded(3) == 0)
        row.SetCampo(Transactions::Cc1, QStringLiteral("P1"));
    return row;
}

bool C2HasMessage(KivCartella *document, const MsgBase &msg, const QString &extra)
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds(document)) {
        const MsgMgrMessage message = messages->GetMessage(id);
        if (message.msgId == msg.GetMsgId() && message.extraText == extra)
            return true;
    }
    return false;
}

} // namespace

class TestCassaCurrency2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }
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

    void kinds_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("number");
        QTest::newRow("cash book, second currency") << 130 << 140;
        QTest::newRow("cash book, second currency and VAT") << 130 << 150;
        QTest::newRow("income & expense, second currency") << 110 << 140;
        QTest::newRow("income & expense, second currency and VAT") << 110 << 150;
    }

    // At 1.25 francs a euro, typed rows: +200.00 (3000) is 160.00 EUR, -50.00 (4000) is
    // -40.00, +0.03 is 0.024, 0.02; with VAT +108.00 under V80 (the cash account takes the
    // gross 108.00) is 86.40. The running balances of a plain cash book, 1000.00 at the start:
    // 1200.00 = 960.00 EUR, 1150.00 = 920.00, 1150.03 = 920.024, 920.02, 1258.03 = 1006.424,
    // 1006.42; converted as the cash account's balance is, so the last one is the account's.
    // The amounts are there as soon as a row is typed; the balances come with the totals.
    void typedRowsInTheSecondCurrency_data() { kinds_data(); }
    void typedRowsInTheSecondCurrency()
    {
        QFETCH(int, group);
        QFETCH(int, number);
        NewDocument file(Params(group, number));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        SecondCurrencyAt(logic, "1.25");
        C2Chart(logic, HasVat(number));
        KDTabDati *moves = logic->GetTabMovimenti();
        QVERIFY(HasColumn(moves, CashTransactions::AmountCurrency2));
        QCOMPARE(HasColumn(moves, CashTransactions::BalanceCurrency2), IsPlain(group));

        QVERIFY(Put(moves, 0, C2Move(logic, "3000", CashTransactions::Income, "200.00")));
        QCOMPARE(Cell(moves, 0, CashTransactions::AmountCurrency2), QStringLiteral("160.00"));
        QVERIFY(Put(moves, 1, C2Move(logic, "4000", CashTransactions::Expenses, "50.00")));
        QVERIFY(Put(moves, 2, C2Move(logic, "3000", CashTransactions::Income, "0.03")));
        QStringList amounts = {"160.00", "-40.00", "0.02"};
        QStringList balances = {"960.00", "920.00", "920.02"};
        if (HasVat(number)) {
            TipoRiga row = C2Move(logic, "3000", CashTransactions::Income, "108.00");
            row.SetCampo(Transactions::VatCode, QStringLiteral("V80"));
            QVERIFY(Put(moves, 3, row));
            QCOMPARE(Cell(moves, 3, CashTransactions::AccountAmount), QStringLiteral("108.00"));
            amounts << QStringLiteral("86.40");
            balances << QStringLiteral("1006.42");
        }
        for (int i = 0; i < amounts.size(); ++i)
            QCOMPARE(Cell(moves, i, CashTransactions::AmountCurrency2), amounts.at(i));
        logic->Recalculate();
        for (int i = 0; i < amounts.size(); ++i) {
            QCOMPARE(Cell(moves, i, CashTransactions::AmountCurrency2), amounts.at(i));
            QCOMPARE(moves->GetStatoRiga(i), 0);
        }
        if (IsPlain(group)) {
            for (int i = 0; i < balances.size(); ++i)
                QCOMPARE(Cell(moves, i, CashTransactions::BalanceCurrency2), balances.at(i));
            QCOMPARE(Cell(logic->GetTabConti(), logic->FindCashAccountRow(),
                          CashAccounts::BalanceCurrency2),
                     balances.last());
        }
        // A full recheck finds the same.
        logic->RecheckAll();
        QCOMPARE(Column(moves, CashTransactions::AmountCurrency2).mid(0, amounts.size()), amounts);
        if (IsPlain(group))
            QCOMPARE(Column(moves, CashTransactions::BalanceCurrency2).mid(0, balances.size()),
                     balances);
    }

    // At 1.60 francs a euro after the recheck: 200.00 is 125.00, -50.00 is -31.25, 0.03 is
    // 0.01875, 0.02; 108.00 is 67.50. Balances 1200.00 = 750.00, 1150.00 = 718.75,
    // 1150.03 = 718.76875, 718.77, 1258.03 = 786.26875, 786.27.
    void newRateTakenByTheRecheck_data() { kinds_data(); }
    void newRateTakenByTheRecheck()
    {
        QFETCH(int, group);
        QFETCH(int, number);
        NewDocument file(Params(group, number));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        SecondCurrencyAt(logic, "1.25");
        C2Chart(logic, HasVat(number));
        KDTabDati *moves = logic->GetTabMovimenti();
        Put(moves, 0, C2Move(logic, "3000", CashTransactions::Income, "200.00"));
        Put(moves, 1, C2Move(logic, "4000", CashTransactions::Expenses, "50.00"));
        Put(moves, 2, C2Move(logic, "3000", CashTransactions::Income, "0.03"));
        QStringList amounts = {"125.00", "-31.25", "0.02"};
        QStringList balances = {"750.00", "718.75", "718.77"};
        if (HasVat(number)) {
            TipoRiga row = C2Move(logic, "3000", CashTransactions::Income, "108.00");
            row.SetCampo(Transactions::VatCode, QStringLiteral("V80"));
            Put(moves, 3, row);
            amounts << QStringLiteral("67.50");
            balances << QStringLiteral("786.27");
        }
        logic->Recalculate();

        SecondCurrencyAt(logic, "1.60");
        logic->RecheckAll();
        QCOMPARE(Column(moves, CashTransactions::AmountCurrency2).mid(0, amounts.size()), amounts);
        for (int i = 0; i < amounts.size(); ++i)
            QCOMPARE(moves->GetStatoRiga(i), 0);
        if (IsPlain(group)) {
            QCOMPARE(Column(moves, CashTransactions::BalanceCurrency2).mid(0, balances.size()),
                     balances);
            QCOMPARE(Cell(logic->GetTabConti(), logic->FindCashAccountRow(),
                          CashAccounts::BalanceCurrency2),
                     balances.last());
        }
    }

    // Plain cash book at 1.25: +200.00 is 160.00 EUR. A row whose second-currency amount
    // was made at another rate (185.19, the dollars of 200.00 francs at 1.08) keeps it only
    // when it is locked; the recheck then finds it an error, says so and shows it in the
    // information panel. Unlocked, the recheck converts it again.
    void amountAtAnotherRate_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("error");
        QTest::newRow("locked, other rate") << true << "185.19" << "185.19" << true;
        QTest::newRow("locked, other rate, negative") << true << "-185.19" << "-185.19" << true;
        QTest::newRow("locked, this rate") << true << "160.00" << "160.00" << false;
        QTest::newRow("locked, none") << true << "" << "" << false;
        QTest::newRow("free, other rate") << false << "185.19" << "160.00" << false;
        QTest::newRow("free, none") << false << "" << "160.00" << false;
    }
    void amountAtAnotherRate()
    {
        QFETCH(bool, locked);
        QFETCH(QString, stored);
        QFETCH(QString, after);
        QFETCH(bool, error);
        NewDocument file(Params(130, 140));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        SecondCurrencyAt(logic, "1.25");
        C2Chart(logic, false);
        KDTabDati *moves = logic->GetTabMovimenti();
        TipoRiga row = Row({{Transactions::Date, "20260105"},
                            {CashTransactions::Category, "3000"},
                            {CashTransactions::Income, "200.00"},
                            {CashTransactions::Amount, "200.00"},
                            {CashTransactions::AccountAmount, "200.00"},
                            {CashTransactions::CategoryAmount, "200.00"}});
        row.SetCampo(CashTransactions::AmountCurrency2, stored);
        if (locked)
            row.SetProtezione(TipoRiga::PROT_BLOCCATA);
        ListaRighe rows;
        rows.AppendRiga(row, true);
        moves->SetRighe(rows);
        logic->RecheckAll();

        QCOMPARE(Cell(moves, 0, CashTransactions::AmountCurrency2), after);
        QCOMPARE(moves->GetStatoRiga(0), error ? 2 : 0);
        QCOMPARE(C2HasMessage(file.document, ContaMsg(ContaMsg::errCambioInesatto), stored),
                 error);
        InfoMessages info;
        QVERIFY(logic->CollectRowInfo(info, kiv::tab::Transactions, 0,
                                      CashTransactions::Income));
        bool red = false;
        for (const InfoMessageEntry &entry : info.GetEntries())
            red = red || (entry.kind == InfoMessageEntry::Error && entry.value == stored &&
                          entry.description == ContaMsg(ContaMsg::errCambioInesatto).GetText());
        QCOMPARE(red, error);
        // The row is posted all the same: 1000.00 + 200.00.
        QCOMPARE(Cell(logic->GetTabConti(), logic->FindCashAccountRow(), CashAccounts::Balance),
                 QStringLiteral("1200.00"));
    }

    // The running balances follow the rows above: a row put in front of locked rows changes
    // their balances in both currencies, and the lock still holds. 1000.00 + 200.00 = 1200.00
    // (960.00 EUR) on the locked row; after 50.00 more before it, 1250.00 (1000.00 EUR).
    void lockHoldsOverRunningBalances()
    {
        NewDocument file(Params(130, 140));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        SecondCurrencyAt(logic, "1.25");
        C2Chart(logic, false);
        KDTabDati *moves = logic->GetTabMovimenti();
        TipoRiga row = C2Move(logic, "3000", CashTransactions::Income, "200.00");
        row.SetCampo(Transactions::Date, QStringLiteral("20260110"));
        QVERIFY(Put(moves, 0, row));
        logic->Recalculate();
        QCOMPARE(Cell(moves, 0, CashTransactions::BalanceCurrency2), QStringLiteral("960.00"));
        QVERIFY(logic->LockTransactions(QStringLiteral("20260131"), QString()));
        LockStatus locked;
        QVERIFY(logic->VerifyLock(locked));

        // Dated after the lock, so it counts, but standing before the locked row.
        TipoRiga later = C2Move(logic, "3000", CashTransactions::Income, "50.00");
        later.SetCampo(Transactions::Date, QStringLiteral("20260205"));
        ListaRighe before;
        before.AppendRiga(later, true);
        QVERIFY(file.document->InsertRows(moves, 0, before, true,
                                          AppMsg(AppMsg::RICALCOLOINCORSO)));
        logic->Recalculate();
        QCOMPARE(Cell(moves, 1, CashTransactions::Balance), QStringLiteral("1250.00"));
        QCOMPARE(Cell(moves, 1, CashTransactions::BalanceCurrency2), QStringLiteral("1000.00"));
        LockStatus status;
        QVERIFY2(logic->VerifyLock(status), qPrintable(QString::number(status.lastNumber)));
    }

    // Seeded runs of random inserts, edits, deletes and undos of complete rows through the
    // table engine. After every edit the accounts-categories difference is empty; every 50
    // edits the balances kept edit by edit, in both currencies, equal a full recheck; the
    // saved and reopened file has the same balances; and undoing every later edit gives the
    // rows and balances of before.
    void randomEdits_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("number");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("cash book, second currency") << 130 << 140 << 20261216u;
        QTest::newRow("cash book, second currency and VAT") << 130 << 150 << 11u;
        QTest::newRow("income & expense, second currency") << 110 << 140 << 23u;
        QTest::newRow("income & expense, second currency and VAT") << 110 << 150 << 20261216u;
    }
    void randomEdits()
    {
        QFETCH(int, group);
        QFETCH(int, number);
        QFETCH(unsigned, seed);
        const bool vat = HasVat(number);
        const QString path = TipoFile::NormalizzaPath(m_dir.filePath(
            QStringLiteral("c2random%1_%2_%3.ac2").arg(group).arg(number).arg(seed)));
        QStringList saved;
        {
            NewDocument file(Params(group, number));
            ContCassa *logic = file.Logic();
            QVERIFY(logic);
            SecondCurrencyAt(logic, "1.0785");
            C2Chart(logic, vat);
            KDTabDati *moves = logic->GetTabMovimenti();
            StoriaUndo &history = file.document->GetStoriaUndo();
            history.SetMaxUndo(StoriaUndo::MaxUndoLimit);
            const int undoAtStart = history.GetUndoCount();

            QRandomGenerator random(seed);
            for (int step = 0; step < 150; ++step) {
                const int op = random.bounded(7);
                const int count = moves->GetRowCount();
                const QString context =
                    QStringLiteral("seed %1 step %2 op %3").arg(seed).arg(step).arg(op);
                if (op <= 2 || count == 0) {
                    ListaRighe rows;
                    rows.AppendRiga(C2RandomRow(random, logic, vat), true);
                    QVERIFY(file.document->InsertRows(moves, random.bounded(count + 1), rows,
                                                      true, AppMsg(AppMsg::RICALCOLOINCORSO)));
                } else if (op == 3) {
                    const int at = random.bounded(count);
                    TipoRiga row = moves->GetRighe().At(at);
                    row.SetCampo(row.GetCampo(CashTransactions::Income).isEmpty()
                                     ? CashTransactions::Expenses
                                     : CashTransactions::Income,
                                 C2RandomAmount(random));
                    QVERIFY(file.document->ReplaceRow(moves, at, row));
                } else if (op == 4 && count > 1) {
                    QCOMPARE(file.document->DeleteRows(moves, random.bounded(count), 1, true), 1);
                } else if (op == 5 && history.GetUndoCount() > undoAtStart) {
                    QVERIFY(history.Undo());
                } else {
                    QVERIFY(file.document->ReplaceRow(moves, random.bounded(count),
                                                      C2RandomRow(random, logic, vat)));
                }
                QVERIFY2(logic->GetDatiBaseConta().DifferenzaMovimenti.isEmpty(),
                         qPrintable(context + QStringLiteral(": difference ") +
                                    logic->GetDatiBaseConta().DifferenzaMovimenti));
                if (step % 50 == 49) {
                    logic->Recalculate();
                    const QStringList incremental = C2Balances(logic);
                    logic->RecheckAll();
                    const QStringList rechecked = C2Balances(logic);
                    QVERIFY2(incremental == rechecked,
                             qPrintable(context + QStringLiteral(": ") +
                                        C2FirstDifference(incremental, rechecked)));
                }
            }
            // The second currency was written, in the rows and in the accounts.
            QVERIFY(!Column(moves, CashTransactions::AmountCurrency2).join(QString()).isEmpty());
            logic->Recalculate();
            saved = C2Balances(logic);
            QVERIFY(saved.join(' ').contains(QLatin1Char('.')));
            QVERIFY(FileCartella::SaveAs(*file.document, path, false, false));

            // Every later edit undone: the rows and balances of before.
            const ListaRighe checkpoint = moves->GetRighe();
            const int steps = StoriaUndo::MaxUndoLimit - 2;
            for (int step = 0; step < steps; ++step) {
                const int count = moves->GetRowCount();
                const int op = random.bounded(3);
                if (op == 0) {
                    ListaRighe rows;
                    rows.AppendRiga(C2RandomRow(random, logic, vat), true);
                    QVERIFY(file.document->InsertRows(moves, random.bounded(count + 1), rows,
                                                      true, AppMsg(AppMsg::RICALCOLOINCORSO)));
                } else if (op == 1 && count > 1) {
                    QCOMPARE(file.document->DeleteRows(moves, random.bounded(count), 1, true), 1);
                } else {
                    QVERIFY(file.document->ReplaceRow(moves, random.bounded(count),
                                                      C2RandomRow(random, logic, vat)));
                }
            }
            for (int step = 0; step < steps; ++step)
                QVERIFY(history.Undo());
            logic->Recalculate();
            const QStringList undone = C2Balances(logic);
            QVERIFY2(undone == saved, qPrintable(C2FirstDifference(undone, saved)));
            QCOMPARE(moves->GetRowCount(), checkpoint.GetCount());
            for (int i = 0; i < checkpoint.GetCount(); ++i)
                QCOMPARE(moves->GetRighe().At(i).CampiValori(), checkpoint.At(i).CampiValori());
        }
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY(opened);
        auto *logic = qobject_cast<ContCassa *>(opened->GetAction());
        QVERIFY(logic);
        logic->Recalculate();
        const QStringList reopened = C2Balances(logic);
        QVERIFY2(reopened == saved, qPrintable(C2FirstDifference(reopened, saved)));
        manager->Release(opened, false);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCassaCurrency2)

#include "tst_cassacurrency2.moc"
