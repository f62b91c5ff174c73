// Postings and recalculation of the cash book: the running balance and the account balances
// after typed rows, a change made twice (the direction of the row hooks), a transfer between
// two accounts, the group of a new account, manual recalculation, VAT rows of both kinds, the
// second currency, and seeded runs of random edits whose balances must equal a full recheck,
// keep complete rows balanced, come back to the start when everything is undone and come
// back unchanged from a saved file. A cancelled recheck leaves the file marked.
#include "cassafixture.h"

#include "appmsg.h"
#include "cassamsg.h"
#include "contamsg.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "storiaundo.h"
#include "tipofile.h"
#include "tipomovcassa.h"
#include "waittool.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;
using namespace cassatest;

namespace {

bool HasMessage(KivCartella *document, const MsgBase &msg)
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (KivCartella *owner : {document, static_cast<KivCartella *>(nullptr)}) {
        for (qulonglong id : messages->GetMessageIds(owner)) {
            if (messages->GetMessage(id).msgId == msg.GetMsgId())
                return true;
        }
    }
    return false;
}

// Every posted value of Accounts and Categories, the accounts-categories difference and, in
// a plain cash book, the running balance, as one list of texts to compare.
QStringList Balances(ContCassa *logic)
{
    QStringList out;
    for (KDTabDati *table : {logic->GetTabConti(), logic->GetTabCategorie()}) {
        for (int i = 0; i < table->GetRowCount(); ++i) {
            QStringList cells;
            for (int column : {int(CashAccounts::Account), int(CashAccounts::Income),
                               int(CashAccounts::Expenses), int(CashAccounts::Balance)})
                cells << Cell(table, i, column);
            out << QStringLiteral("%1/%2: %3").arg(table->GetId()).arg(i).arg(cells.join(' '));
        }
    }
    out << QStringLiteral("difference %1").arg(logic->GetDatiBaseConta().DifferenzaMovimenti);
    if (KDTabDati *moves = logic->GetTabMovimenti()) {
        QStringList running;
        for (int i = 0; i < moves->GetRowCount(); ++i)
            running << Cell(moves, i, CashTransactions::Balance);
        out << QStringLiteral("running %1").arg(running.join(' '));
    }
    return out;
}

// The first difference of two balance lists, for a failure message.
QString FirstDifference(const QStringList &a, const QStringList &b)
{
    for (int i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a.at(i) != b.at(i))
            return a.at(i) + QStringLiteral("  vs  ") + b.at(i);
    }
    return QStringLiteral("lengths %1 and %2").arg(a.size()).arg(b.size());
}

int FindId(KDTabDati *table, const QString &id)
{
    for (int i = 0; i < table->GetRowCount(); ++i) {
        if (Cell(table, i, CashAccounts::Account) == id)
            return i;
    }
    return -1;
}

QString RandomAmount(QRandomGenerator &random)
{
    return QString::number(random.bounded(1, 100000) / 100.0, 'f', 2);
}

// The chart of a seeded run. An income & expense accounting has the cash 1000, the bank 1020
// and the recoverable VAT 1170 as accounts; every book has the income 3000 and the expense
// 4000 in groups, the due VAT 2200 and the cost centre .P1 as categories; in a plain cash
// book the recoverable VAT 1170 is a category too.
void StartChart(ContCassa *logic, bool vat)
{
    KDTabDati *accounts = logic->GetTabConti();
    KDTabDati *categories = logic->GetTabCategorie();
    if (logic->IsEntrateUscite()) {
        Put(accounts, 0, Row({{CashAccounts::Account, "1000"}, {CashAccounts::Opening, "500.00"},
                              {CashAccounts::Gr, "1"}}));
        Put(accounts, 1, Row({{CashAccounts::Account, "1020"}, {CashAccounts::Gr, "1"}}));
        Put(accounts, 2, Row({{CashAccounts::Account, "1170"}, {CashAccounts::Gr, "1"}}));
        Put(accounts, 3, Row({{CashAccounts::Group, "1"}}));
    } else {
        Type(accounts, logic->FindCashAccountRow(), CashAccounts::Opening,
             QStringLiteral("500.00"));
    }
    int i = 0;
    Put(categories, i++, Row({{Categories::Category, "3000"}, {Categories::Gr, "3"}}));
    Put(categories, i++, Row({{Categories::Group, "3"}}));
    Put(categories, i++, Row({{Categories::Category, "4000"}, {Categories::Gr, "4"}}));
    Put(categories, i++, Row({{Categories::Group, "4"}}));
    Put(categories, i++, Row({{Categories::Category, "2200"}}));
    Put(categories, i++, Row({{Categories::Category, ".P1"}}));
    if (!logic->IsEntrateUscite())
        Put(categories, i++, Row({{Categories::Category, "1170"}}));
    if (vat) {
        KDTabDati *codes = logic->GetTabCodiciIva();
        int c = 0;
        Put(codes, c++, Row({{VatCodes::VatCode, "S8"}, {VatCodes::IsDue, "1"},
                             {VatCodes::VatRate, "8"}, {VatCodes::VatAccount, "2200"}}));
        Put(codes, c++, Row({{VatCodes::VatCode, "S8N"}, {VatCodes::IsDue, "1"},
                             {VatCodes::VatRate, "8"}, {VatCodes::VatAccount, "2200"},
                             {VatCodes::AmountType, "1"}}));
        Put(codes, c++, Row({{VatCodes::VatCode, "P8"}, {VatCodes::VatRate, "8"},
                             {VatCodes::VatAccount, "1170"}}));
        Put(codes, c++, Row({{VatCodes::VatCode, "P8V"}, {VatCodes::VatRate, "8"},
                             {VatCodes::VatAccount, "1170"}, {VatCodes::AmountType, "2"}}));
        Put(codes, c++, Row({{VatCodes::VatCode, "P77"}, {VatCodes::VatRate, "7.7"},
                             {VatCodes::VatAccount, "1170"}, {VatCodes::RoundMin, "0.05"},
                             {VatCodes::VatPercentNonDeductible, "50"}}));
    }
    logic->RecheckAll();
}

// A complete transaction row: a found account (income & expense), a found category, an
// amount, maybe a VAT code and a cost centre.
TipoRiga RandomRow(QRandomGenerator &random, ContCassa *logic, bool vat)
{
    static const char *const accounts[] = {"1000", "1020"};
    static const char *const categories[] = {"3000", "4000", "3000", "4000", "1020", "1000"};
    static const char *const codes[] = {"", "S8", "S8N", "P8", "P8V", "P77", "-S8", "-P8"};
    TipoRiga row;
    row.SetCampo(Transactions::Date, QStringLiteral("20260105"));
    QString account;
    if (logic->IsEntrateUscite()) {
        account = QLatin1String(accounts[random.bounded(2)]);
        row.SetCampo(CashTransactions::Account, account);
    }
    // A category that is an account only where accounts are many; never the row's account.
    QString category;
    do {
        category = QLatin1String(categories[random.bounded(logic->IsEntrateUscite() ? 6 : 4)]);
    } while (category == account);
    row.SetCampo(CashTransactions::Category, category);
    row.SetCampo(random.bounded(2) ? CashTransactions::Income : CashTransactions::Expenses,
                 RandomAmount(random));
    if (vat)
        row.SetCampo(Transactions::VatCode, QLatin1String(codes[random.bounded(8)]));
    if (random.bounded(3) == 0)
        row.SetCampo(Transactions::Cc1, QStringLiteral("P1"));
    return row;
}

} // namespace

class TestCassaPostings : public QObject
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

    // Plain cash book, opening 1000.00: +200.00 (3000), -50.00 (4000), an empty row,
    // +10.00. Running balance 1000 + 200 = 1200.00, 1200 - 50 = 1150.00, empty, 1150 + 10 =
    // 1160.00; the cash account 210.00 in, 50.00 out. Then the expense typed as 60.00 and
    // as 55.00: each change takes the old amount out before the new one goes in, so
    // Expenses is 60.00 (Balance 1000 + 210 - 60 = 1150.00), then 55.00 (1155.00).
    void plainCashBookPostings()
    {
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        KDTabDati *accounts = logic->GetTabConti();
        KDTabDati *categories = logic->GetTabCategorie();
        KDTabDati *moves = logic->GetTabMovimenti();
        const int cash = logic->FindCashAccountRow();
        QVERIFY(Type(accounts, cash, CashAccounts::Opening, QStringLiteral("1000.00")));
        QCOMPARE(Cell(accounts, cash, CashAccounts::Balance), QStringLiteral("1000.00"));
        QVERIFY(Type(categories, 0, Categories::Category, QStringLiteral("3000")));
        QVERIFY(Type(categories, 1, Categories::Category, QStringLiteral("4000")));

        // A row without its date is left out of the balances.
        for (int row : {0, 1, 3})
            QVERIFY(Type(moves, row, Transactions::Date, QStringLiteral("20260105")));
        QVERIFY(Type(moves, 0, CashTransactions::Category, QStringLiteral("3000")));
        QVERIFY(Type(moves, 0, CashTransactions::Income, QStringLiteral("200.00")));
        QVERIFY(Type(moves, 1, CashTransactions::Category, QStringLiteral("4000")));
        QVERIFY(Type(moves, 1, CashTransactions::Expenses, QStringLiteral("50.00")));
        QVERIFY(Type(moves, 3, CashTransactions::Income, QStringLiteral("10.00")));
        logic->Recalculate();

        const QStringList running = {Cell(moves, 0, CashTransactions::Balance),
                                     Cell(moves, 1, CashTransactions::Balance),
                                     Cell(moves, 2, CashTransactions::Balance),
                                     Cell(moves, 3, CashTransactions::Balance)};
        QCOMPARE(running, QStringList({"1200.00", "1150.00", "", "1160.00"}));
        QCOMPARE(Cell(accounts, cash, CashAccounts::Income), QStringLiteral("210.00"));
        QCOMPARE(Cell(accounts, cash, CashAccounts::Expenses), QStringLiteral("50.00"));
        QCOMPARE(Cell(accounts, cash, CashAccounts::Balance), QStringLiteral("1160.00"));
        QCOMPARE(Cell(categories, 0, CashAccounts::Income), QStringLiteral("200.00"));
        QCOMPARE(Cell(categories, 0, CashAccounts::Balance), QStringLiteral("200.00"));
        QCOMPARE(Cell(categories, 1, CashAccounts::Expenses), QStringLiteral("50.00"));
        QCOMPARE(Cell(categories, 1, CashAccounts::Balance), QStringLiteral("-50.00"));
        // The row without a category: 10.00 on the cash account and on no category.
        QCOMPARE(logic->GetDatiBaseConta().DifferenzaMovimenti, QStringLiteral("10.00"));

        QVERIFY(Type(moves, 1, CashTransactions::Expenses, QStringLiteral("60.00")));
        QCOMPARE(Cell(accounts, cash, CashAccounts::Expenses), QStringLiteral("60.00"));
        QCOMPARE(Cell(accounts, cash, CashAccounts::Balance), QStringLiteral("1150.00"));
        QCOMPARE(Cell(categories, 1, CashAccounts::Expenses), QStringLiteral("60.00"));
        QVERIFY(Type(moves, 1, CashTransactions::Expenses, QStringLiteral("55.00")));
        QCOMPARE(Cell(accounts, cash, CashAccounts::Expenses), QStringLiteral("55.00"));
        QCOMPARE(Cell(accounts, cash, CashAccounts::Balance), QStringLiteral("1155.00"));
        QCOMPARE(Cell(categories, 1, CashAccounts::Expenses), QStringLiteral("55.00"));
    }

    // Income & expense accounting: Account 1020, Category 1000, Income 100.00 moves 100.00
    // from the cash 1000 to the bank 1020; nothing goes to a category: no difference.
    void transferBetweenAccounts()
    {
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        KDTabDati *accounts = logic->GetTabConti();
        KDTabDati *moves = logic->GetTabMovimenti();
        QVERIFY(Type(accounts, 0, CashAccounts::Account, QStringLiteral("1000")));
        QVERIFY(Type(accounts, 1, CashAccounts::Account, QStringLiteral("1020")));
        QVERIFY(Put(moves, 0, Row({{Transactions::Date, "20260105"},
                                   {CashTransactions::Account, "1020"},
                                   {CashTransactions::Category, "1000"},
                                   {CashTransactions::Income, "100.00"}})));
        QCOMPARE(Cell(accounts, 1, CashAccounts::Income), QStringLiteral("100.00"));
        QCOMPARE(Cell(accounts, 0, CashAccounts::Expenses), QStringLiteral("100.00"));
        QCOMPARE(Cell(accounts, 0, CashAccounts::Balance), QStringLiteral("-100.00"));
        QCOMPARE(logic->GetDatiBaseConta().DifferenzaMovimenti, QString());
        // The row's own columns: the account and category descriptions' source rows and
        // the two signed amounts of the account card.
        QCOMPARE(Cell(moves, 0, AccountCard::AccountAmount), QStringLiteral("100.00"));
        QCOMPARE(Cell(moves, 0, AccountCard::CategoryAmount), QStringLiteral("-100.00"));
        // Deleting the row takes both postings out again.
        QVERIFY(moves->RemoveRighe(0, 1));
        QCOMPARE(Cell(accounts, 1, CashAccounts::Income), QString());
        QCOMPARE(Cell(accounts, 0, CashAccounts::Expenses), QString());
    }

    // A new account typed below an account of group G1 joins G1; below a group row it
    // does not.
    void newAccountJoinsTheGroupAbove()
    {
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        KDTabDati *accounts = logic->GetTabConti();
        QVERIFY(Put(accounts, 0, Row({{CashAccounts::Account, "1000"}, {CashAccounts::Gr, "G1"}})));
        QVERIFY(Type(accounts, 2, CashAccounts::Account, QStringLiteral("1010")));
        QCOMPARE(Cell(accounts, 2, CashAccounts::Gr), QStringLiteral("G1"));
        QVERIFY(Put(accounts, 3, Row({{CashAccounts::Group, "G1"}})));
        QVERIFY(Type(accounts, 4, CashAccounts::Account, QStringLiteral("1020")));
        QCOMPARE(Cell(accounts, 4, CashAccounts::Gr), QString());
    }

    // With manual recalculation the group row keeps its old total after an edit until
    // Recalculate: 100.00, then 100.00 + 25.00 = 125.00.
    void manualRecalculation()
    {
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        KDTabDati *accounts = logic->GetTabConti();
        KDTabDati *moves = logic->GetTabMovimenti();
        Put(accounts, 0, Row({{CashAccounts::Account, "1000"}, {CashAccounts::Gr, "G1"}}));
        Put(accounts, 1, Row({{CashAccounts::Group, "G1"}}));
        Put(logic->GetTabCategorie(), 0, Row({{Categories::Category, "3000"}}));
        Put(moves, 0, Row({{Transactions::Date, "20260105"}, {CashTransactions::Account, "1000"},
                           {CashTransactions::Category, "3000"},
                           {CashTransactions::Income, "100.00"}}));
        logic->UpdateTotals(true);
        QCOMPARE(Cell(accounts, 1, CashAccounts::Balance), QStringLiteral("100.00"));

        logic->DatiBaseConta().RicalcoloManuale = true;
        Put(moves, 1, Row({{Transactions::Date, "20260105"}, {CashTransactions::Account, "1000"},
                           {CashTransactions::Category, "3000"},
                           {CashTransactions::Income, "25.00"}}));
        logic->UpdateTotals(true);
        QCOMPARE(Cell(accounts, 0, CashAccounts::Balance), QStringLiteral("125.00"));
        QCOMPARE(Cell(accounts, 1, CashAccounts::Balance), QStringLiteral("100.00"));
        logic->Recalculate();
        QCOMPARE(Cell(accounts, 1, CashAccounts::Balance), QStringLiteral("125.00"));
    }

    // VAT rows balance account, category and VAT account, both kinds of VAT each way.
    // Code S8 (due 8 %, on the gross amount): 108.00 holds 8.00 VAT (108 * 8 / 108).
    // Code P8 (recoverable 8 %): the same split.
    void vatRowsBalance_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("amountColumn");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("vatPosted");
        QTest::addColumn<bool>("warning");
        // The due VAT account 2200 is a category: it registers the VAT as categories do,
        // +8.00 (VAT collected); the recoverable VAT account 1170 is an account: +8.00 (VAT to
        // get back). Sale: cash +108.00 = income 100.00 + VAT 8.00.
        QTest::newRow("due VAT on an income") << "S8" << int(CashTransactions::Income)
                                              << "108.00" << "100.00" << "8.00" << false;
        // Purchase: cash -108.00 = expense -100.00 - VAT 8.00 (1170 up by 8.00).
        QTest::newRow("recoverable VAT on an expense") << "P8" << int(CashTransactions::Expenses)
                                                       << "-108.00" << "-100.00" << "8.00"
                                                       << false;
        // Refund of a sale: the VAT still goes to 2200 as collected (+8.00), so the category
        // carries the gross amount: cash -100.00 = income -108.00 + VAT 8.00. Warned.
        QTest::newRow("due VAT on an expense") << "S8" << int(CashTransactions::Expenses)
                                               << "-100.00" << "-108.00" << "8.00" << true;
        // Refund of a purchase: cash +100.00 = income 108.00 - VAT 8.00 (1170 up by 8.00).
        QTest::newRow("recoverable VAT on an income") << "P8" << int(CashTransactions::Income)
                                                      << "100.00" << "108.00" << "8.00" << true;
    }
    void vatRowsBalance()
    {
        QFETCH(QString, code);
        QFETCH(int, amountColumn);
        QFETCH(QString, account);
        QFETCH(QString, category);
        QFETCH(QString, vatPosted);
        QFETCH(bool, warning);
        NewDocument file(Params(110, 110));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        StartChart(logic, true);
        KDTabDati *moves = logic->GetTabMovimenti();
        TipoRiga row = Row({{Transactions::Date, "20260105"},
                            {CashTransactions::Account, "1000"},
                            {CashTransactions::Category, "3000"},
                            {Transactions::VatCode, code.toLatin1().constData()}});
        row.SetCampo(amountColumn, QStringLiteral("108.00"));
        QVERIFY(Put(moves, 0, row));
        QCOMPARE(Cell(moves, 0, CashTransactions::AccountAmount), account);
        QCOMPARE(Cell(moves, 0, CashTransactions::CategoryAmount), category);
        QCOMPARE(Cell(moves, 0, Transactions::VatAccountAmount), vatPosted);
        QCOMPARE(logic->GetDatiBaseConta().DifferenzaMovimenti, QString());
        std::unique_ptr<TipoMovBase> record = logic->NewTipoMov();
        logic->DispatchReadTransactionRow(0, moves->GetRighe().At(0), record.get());
        QCOMPARE(record->GetRowAmount(), QString());
        QCOMPARE(record->wrnPossibileErrRegIvaDovuta || record->wrnPossibileErrRegIvaRecuperabile,
                 warning);
        QCOMPARE(record->state, warning ? 1 : 0);
    }

    // The second currency at multiplier 1 and rate 1.25 (1 unit is worth 1.25 in the basic
    // currency): 100.00 is 80.00 in the second currency and 80.00 back is 100.00.
    void currency2Conversions()
    {
        NewDocument file(Params(130, 140));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        ContaDatiBase &data = logic->DatiBaseConta();
        data.DivisaBase = QStringLiteral("CHF");
        data.Divisa2 = QStringLiteral("EUR");
        data.Divisa2_Molt = QStringLiteral("1");
        data.Divisa2_Cambio = QStringLiteral("1.25");
        QCOMPARE(logic->ToCurrency2(QStringLiteral("100.00")), QStringLiteral("80.00"));
        QCOMPARE(logic->FromCurrency2(QStringLiteral("80.00")), QStringLiteral("100.00"));
        QCOMPARE(logic->ToCurrency2(QString()), QString());
        // A row whose second-currency amount does not fit its amount is an error, one that
        // fits is not; an empty one is nothing to compare.
        KDTabDati *moves = logic->GetTabMovimenti();
        Put(logic->GetTabCategorie(), 0, Row({{Categories::Category, "3000"}}));
        TipoRiga row = Row({{Transactions::Date, "20260105"}, {CashTransactions::Category, "3000"},
                            {CashTransactions::Income, "100.00"}});
        QVERIFY(Put(moves, 0, row));
        QCOMPARE(moves->GetStatoRiga(0), 0);
        row = moves->GetRighe().At(0);
        TipoMovCassa record;
        row.SetCampo(CashTransactions::AmountCurrency2, QStringLiteral("80.00"));
        logic->ReadTransactionRow(0, row, record);
        QVERIFY(!record.errDivisa2NonCorrisponde);
        row.SetCampo(CashTransactions::AmountCurrency2, QStringLiteral("81.00"));
        logic->ReadTransactionRow(0, row, record);
        QVERIFY(record.errDivisa2NonCorrisponde);
        QCOMPARE(record.state, 2);
        // The accounts' second-currency columns follow with the totals: 100.00 is 80.00.
        logic->Recalculate();
        const int cash = logic->FindCashAccountRow();
        QCOMPARE(Cell(logic->GetTabConti(), cash, CashAccounts::IncomeCurrency2),
                 QStringLiteral("80.00"));
        QCOMPARE(Cell(logic->GetTabConti(), cash, CashAccounts::BalanceCurrency2),
                 QStringLiteral("80.00"));
    }

    // A recheck cancelled at the first step: AppMsg 80, no running balance, and the
    // document marked for a recheck, also after a save and a reload; the mark makes the
    // opening of the file run the recheck to its end.
    void cancelledRecheckStaysMarked()
    {
        const QString path =
            TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("cancelled.ac2")));
        {
            NewDocument file(Params(130, 100));
            ContCassa *logic = file.Logic();
            QVERIFY(logic);
            KDTabDati *moves = logic->GetTabMovimenti();
            Put(logic->GetTabCategorie(), 0, Row({{Categories::Category, "3000"}}));
            for (int i = 0; i < 20; ++i)
                Put(moves, i, Row({{Transactions::Date, "20260105"},
                                   {CashTransactions::Category, "3000"},
                                   {CashTransactions::Income, "1.00"}}));
            logic->Recalculate();
            QCOMPARE(Cell(moves, 19, CashTransactions::Balance), QStringLiteral("20.00"));

            WaitTool *tool = WaitTool::Instance();
            QVERIFY(tool);
            qint64 now = 0;
            tool->SetClock([&now]() { return now += WaitTool::UpdateIntervalMs + 1; });
            int shown = 0;
            const auto connection = connect(tool, &WaitTool::stateChanged, tool,
                                            [&shown, tool](const QString &, int) {
                                                if (++shown == 3)
                                                    tool->Cancel();
                                            });
            logic->RecheckAll();
            disconnect(connection);
            tool->SetClock({});
            QVERIFY(HasMessage(file.document, AppMsg(AppMsg::RICALCOLOINTER)));
            QVERIFY(logic->GetDatiBaseConta().DeveRicalcolareTutto);
            QVERIFY(logic->GetDatiBaseConta().DeveRicalcolareTotali);
            // Nothing was walked to the end: no running balance was computed.
            QCOMPARE(Cell(moves, 19, CashTransactions::Balance), QStringLiteral("20.00"));
            QCOMPARE(Cell(logic->GetTabConti(), logic->FindCashAccountRow(), CashAccounts::Income),
                     QString());
            QVERIFY(FileCartella::SaveAs(*file.document, path, false, false));
        }
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY(opened);
        auto *logic = qobject_cast<ContCassa *>(opened->GetAction());
        QVERIFY(logic);
        // The mark came back with the basic data the file holds, and the opening, finding
        // it, rechecked the book to its end: the mark is cleared and the postings are there.
        bool stored = false;
        QVERIFY(opened->GetSystemKeyBool(stored, QStringLiteral("CONTADATIBASE"),
                                         QStringLiteral("CONTAVALORI"),
                                         QStringLiteral("DeveRicalcolareTutto")));
        QVERIFY(stored);
        QVERIFY(!logic->GetDatiBaseConta().DeveRicalcolareTutto);
        QCOMPARE(Cell(logic->GetTabConti(), logic->FindCashAccountRow(), CashAccounts::Income),
                 QStringLiteral("20.00"));
        QVERIFY(opened->IsModified());
        logic->RecheckAll();
        QVERIFY(!logic->GetDatiBaseConta().DeveRicalcolareTutto);
        QCOMPARE(Cell(logic->GetTabConti(), logic->FindCashAccountRow(), CashAccounts::Income),
                 QStringLiteral("20.00"));
        manager->Release(opened, false);
    }

    // Seeded runs of random inserts, edits and deletes of complete rows through the table
    // engine and the document's undoable row operations. After every edit the accounts-
    // categories difference is empty (complete rows balance, VAT of both kinds included);
    // every so often the balances kept edit by edit equal a full recheck; a saved and
    // reopened file has the same balances; and after as many more edits as the history
    // keeps, undoing them all gives the rows and balances of before.
    void randomEdits_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("number");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("income & expense, VAT") << 110 << 110 << 20261214u;
        QTest::newRow("income & expense, VAT, other seed") << 110 << 110 << 7u;
        QTest::newRow("plain cash book, VAT") << 130 << 110 << 20261214u;
        QTest::newRow("income & expense") << 110 << 100 << 31u;
        QTest::newRow("plain cash book") << 130 << 100 << 5u;
    }
    void randomEdits()
    {
        QFETCH(int, group);
        QFETCH(int, number);
        QFETCH(unsigned, seed);
        const bool vat = number == 110;
        const QString path = TipoFile::NormalizzaPath(
            m_dir.filePath(QStringLiteral("random%1_%2_%3.ac2").arg(group).arg(number).arg(seed)));
        QStringList saved;
        {
            NewDocument file(Params(group, number));
            ContCassa *logic = file.Logic();
            QVERIFY(logic);
            StartChart(logic, vat);
            KDTabDati *moves = logic->GetTabMovimenti();
            StoriaUndo &history = file.document->GetStoriaUndo();
            history.SetMaxUndo(StoriaUndo::MaxUndoLimit);
            const int undoAtStart = history.GetUndoCount();

            QRandomGenerator random(seed);
            for (int step = 0; step < 200; ++step) {
                const int op = random.bounded(8);
                const int count = moves->GetRowCount();
                const QString context = QStringLiteral("seed %1 step %2 op %3").arg(seed).arg(step).arg(op);
                if (op <= 2 || count == 0) {
                    ListaRighe rows;
                    rows.AppendRiga(RandomRow(random, logic, vat), true);
                    QVERIFY(file.document->InsertRows(moves, random.bounded(count + 1), rows, true,
                                                      AppMsg(AppMsg::RICALCOLOINCORSO)));
                } else if (op == 3) {
                    const int at = random.bounded(count);
                    if (!IsRowWithoutDataOf(moves, at)) {
                        TipoRiga row = moves->GetRighe().At(at);
                        const int column = row.GetCampo(CashTransactions::Income).isEmpty()
                                               ? CashTransactions::Expenses
                                               : CashTransactions::Income;
                        row.SetCampo(column, RandomAmount(random));
                        QVERIFY(file.document->ReplaceRow(moves, at, row));
                    }
                } else if (op == 4) {
                    const int at = random.bounded(count);
                    if (!IsRowWithoutDataOf(moves, at)) {
                        TipoRiga row = moves->GetRighe().At(at);
                        const TipoRiga other = RandomRow(random, logic, vat);
                        for (int column : {int(CashTransactions::Category),
                                           int(CashTransactions::Account), int(Transactions::VatCode),
                                           int(Transactions::Cc1)})
                            row.SetCampo(column, other.GetCampo(column));
                        QVERIFY(file.document->ReplaceRow(moves, at, row));
                    }
                } else if (op == 5 && count > 1) {
                    QCOMPARE(file.document->DeleteRows(moves, random.bounded(count), 1, true), 1);
                } else if (op == 6 && history.GetUndoCount() > undoAtStart) {
                    QVERIFY(history.Undo());
                } else {
                    const int at = random.bounded(count);
                    QVERIFY(file.document->ReplaceRow(moves, at, RandomRow(random, logic, vat)));
                }
                QVERIFY2(logic->GetDatiBaseConta().DifferenzaMovimenti.isEmpty(),
                         qPrintable(context + QStringLiteral(": difference ") +
                                    logic->GetDatiBaseConta().DifferenzaMovimenti));
                if (step % 50 == 49) {
                    logic->Recalculate();
                    const QStringList incremental = Balances(logic);
                    logic->RecheckAll();
                    const QStringList rechecked = Balances(logic);
                    QVERIFY2(incremental == rechecked,
                             qPrintable(context + QStringLiteral(": ") +
                                        FirstDifference(incremental, rechecked)));
                }
            }
            // Something was posted, of every kind the run wanted.
            QVERIFY(!Cell(logic->GetTabCategorie(), FindId(logic->GetTabCategorie(), QStringLiteral(".P1")),
                          CashAccounts::Balance)
                         .isEmpty());
            if (vat)
                QVERIFY(!Cell(logic->GetTabCategorie(), FindId(logic->GetTabCategorie(), QStringLiteral("2200")),
                              CashAccounts::Balance)
                             .isEmpty());
            logic->Recalculate();
            saved = Balances(logic);
            QVERIFY(FileCartella::SaveAs(*file.document, path, false, false));

            // As many undoable edits as the history keeps, then every one undone: the rows
            // and balances of before.
            const ListaRighe checkpointRows = moves->GetRighe();
            const int steps = StoriaUndo::MaxUndoLimit - 2;
            for (int step = 0; step < steps; ++step) {
                const int count = moves->GetRowCount();
                const int op = random.bounded(3);
                if (op == 0) {
                    ListaRighe rows;
                    rows.AppendRiga(RandomRow(random, logic, vat), true);
                    QVERIFY(file.document->InsertRows(moves, random.bounded(count + 1), rows, true,
                                                      AppMsg(AppMsg::RICALCOLOINCORSO)));
                } else if (op == 1 && count > 1) {
                    QCOMPARE(file.document->DeleteRows(moves, random.bounded(count), 1, true), 1);
                } else {
                    QVERIFY(file.document->ReplaceRow(moves, random.bounded(count),
                                                      RandomRow(random, logic, vat)));
                }
            }
            for (int step = 0; step < steps; ++step)
                QVERIFY(history.Undo());
            logic->Recalculate();
            const QStringList undone = Balances(logic);
            QVERIFY2(undone == saved, qPrintable(FirstDifference(undone, saved)));
            QCOMPARE(moves->GetRowCount(), checkpointRows.GetCount());
            for (int i = 0; i < checkpointRows.GetCount(); ++i) {
                for (int column : {int(CashTransactions::Category), int(CashTransactions::Income),
                                   int(CashTransactions::Expenses), int(Transactions::VatCode)})
                    QCOMPARE(Cell(moves, i, column), checkpointRows.At(i).GetCampo(column));
            }
            Q_UNUSED(undoAtStart);
        }
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY(opened);
        auto *logic = qobject_cast<ContCassa *>(opened->GetAction());
        QVERIFY(logic);
        logic->Recalculate();
        const QStringList reopened = Balances(logic);
        QVERIFY2(reopened == saved, qPrintable(FirstDifference(reopened, saved)));
        manager->Release(opened, false);
    }

private:
    static bool IsRowWithoutDataOf(KDTabDati *table, int row)
    {
        const TipoRiga &values = table->GetRighe().At(row);
        return values.GetCampo(CashTransactions::Income).isEmpty() &&
               values.GetCampo(CashTransactions::Expenses).isEmpty();
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCassaPostings)

#include "tst_cassapostings.moc"
