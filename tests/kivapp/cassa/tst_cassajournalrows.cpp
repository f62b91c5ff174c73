// The cash book's journal rows, cell for cell and in their order, on seeded generated books:
// several accounts, categories under groups, VAT codes with and without minus, transfers
// between accounts, rows without a date, cost centres, segments, rows without an account (which
// take the group index of the row above), rows the program generated, stray cells in the
// journal's own and in user columns and rows whose second map holds journal columns; under the
// options that change the rows; made on the calling thread and by one and by three worker
// threads in small batches and waves; against the rows the journal made before its cash-book
// rows were made the way they are now (pinned by their digest). Also the calculated group index
// against the row-by-row reading it replaced, and a cancel that keeps a prefix.
#include "cassafixture.h"

#include "appextention.h"
#include "cdecimal.h"
#include "cstringw.h"
#include "gruppiapplicazioni.h"
#include "journalcolumns.h"
#include "journalbase.h"
#include "journalfilebuilder.h"
#include "journaltransactions.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "tipomovcassa.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTest>

using namespace kiv::col;
using namespace cassatest;
using J = JournalBase;

namespace {

QString Amount(QRandomGenerator &random)
{
    const int cents = int(random.bounded(1, 250000));
    return QString::number(cents / 100) + QLatin1Char('.') +
           QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
}

ListaRighe Rows(const QVector<TipoRiga> &rows)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    return list;
}

// An income & expense accounting with four accounts, twenty categories under two groups,
// VAT codes, cost centres and segments, and count transactions drawn from the seed, rechecked.
// plain: a plain cash book (one cash account, whatever the rows name) with VAT and a second
// currency instead.
void Fill(ContCassa *logic, quint32 seed, int count, bool plain)
{
    QRandomGenerator random(seed);
    ContaDatiBase &data = logic->DatiBaseConta();
    data.DataInizio = QStringLiteral("20260101");
    data.DataFine = QStringLiteral("20261231");
    data.usaSegnoMenoComeSeparatoreSegmenti = false;
    // Rows without a date are posted, and reach the journal.
    data.DataRegistrazioneObbligatoria = false;
    if (plain) {
        data.DivisaBase = QStringLiteral("CHF");
        data.Divisa2 = QStringLiteral("EUR");
        data.Divisa2_Molt = QStringLiteral("1");
        data.Divisa2_Cambio = QStringLiteral("1.25");
    }

    QVector<TipoRiga> accounts;
    if (plain) {
        // The plain cash book's own cash account row stays; an opening is typed on it.
        const ListaRighe &own = logic->GetTabConti()->GetRighe();
        for (int i = 0; i < own.GetCount(); ++i)
            accounts.append(own.At(i));
        const int cash = logic->FindCashAccountRow();
        if (cash >= 0)
            accounts[cash].SetCampo(CashAccounts::Opening, QStringLiteral("1500.00"));
    } else {
        for (int a = 0; a < 4; ++a) {
            TipoRiga row;
            row.SetCampo(CashAccounts::Account, QString::number(1000 + 10 * a));
            row.SetCampo(CashAccounts::Description, QStringLiteral("Account %1").arg(a));
            if (a != 2)
                row.SetCampo(CashAccounts::Opening, Amount(random));
            row.SetCampo(CashAccounts::Gr, QStringLiteral("1"));
            accounts.append(row);
        }
    }
    // Cost centres and segments live in Accounts.
    for (const char *id : {".P1", ",P2", ";P3", ":A", ":B", "::X"}) {
        TipoRiga row;
        row.SetCampo(CashAccounts::Account, QString::fromLatin1(id));
        row.SetCampo(CashAccounts::Description, QStringLiteral("Extra ") + QLatin1String(id));
        accounts.append(row);
    }
    accounts.append(TipoRiga());
    TipoRiga group;
    group.SetCampo(CashAccounts::Group, QStringLiteral("1"));
    group.SetCampo(CashAccounts::Description, QStringLiteral("Liquidity"));
    accounts.append(group);

    QVector<TipoRiga> categories;
    for (int c = 0; c < 20; ++c) {
        TipoRiga row;
        row.SetCampo(Categories::Category, QString::number(3000 + 10 * c));
        row.SetCampo(Categories::Description, QStringLiteral("Category %1").arg(c));
        row.SetCampo(Categories::Gr, QString::number(3 + c % 2));
        if (c % 3 == 0)
            row.SetCampo(Categories::Budget, Amount(random));
        categories.append(row);
    }
    for (const char *id : {"2200", "2210"}) {
        TipoRiga row;
        row.SetCampo(Categories::Category, QLatin1String(id));
        row.SetCampo(Categories::Description, QStringLiteral("VAT ") + QLatin1String(id));
        categories.append(row);
    }
    for (const char *id : {"3", "4"}) {
        TipoRiga row;
        row.SetCampo(Categories::Group, QLatin1String(id));
        row.SetCampo(Categories::Description, QStringLiteral("Group ") + QLatin1String(id));
        categories.append(row);
    }
    QVector<TipoRiga> codes;
    for (const char *code : {"S8", "P8", "P25"}) {
        TipoRiga row;
        row.SetCampo(VatCodes::VatCode, QLatin1String(code));
        row.SetCampo(VatCodes::Description, QStringLiteral("Code ") + QLatin1String(code));
        row.SetCampo(VatCodes::VatRate,
                     code[1] == '8' ? QStringLiteral("8") : QStringLiteral("2.5"));
        if (code[0] == 'S')
            row.SetCampo(VatCodes::IsDue, QStringLiteral("1"));
        row.SetCampo(VatCodes::VatAccount,
                     code[0] == 'S' ? QStringLiteral("2200") : QStringLiteral("2210"));
        codes.append(row);
    }

    QVector<TipoRiga> moves;
    for (int i = 0; i < count; ++i) {
        TipoRiga row;
        const int draw = int(random.bounded(100));
        if (draw >= 3)
            row.SetCampo(Transactions::Date,
                         QStringLiteral("2026%1%2")
                             .arg(int(random.bounded(1, 13)), 2, 10, QLatin1Char('0'))
                             .arg(int(random.bounded(1, 29)), 2, 10, QLatin1Char('0')));
        row.SetCampo(Transactions::Description, QStringLiteral("Row %1").arg(i));
        const int a = int(random.bounded(4));
        const QString account = QString::number(1000 + 10 * a);
        // Some rows name no account: they take the group index of the row above.
        if (draw < 90 || draw >= 95)
            row.SetCampo(CashTransactions::Account, draw < 6 ? account + QStringLiteral(":A")
                                                             : account);
        if (draw >= 90 && draw < 92)
            row.SetCampo(CashTransactions::Category,
                         QString::number(1000 + 10 * ((a + 1) % 4)));
        else
            row.SetCampo(CashTransactions::Category,
                         QString::number(3000 + 10 * int(random.bounded(20))) +
                             (draw >= 6 && draw < 9 ? QStringLiteral(":B:X") : QString()));
        const bool income = random.bounded(2) == 1;
        if (draw >= 20 && draw < 45) {
            const bool due = draw < 32;
            const QString code = due ? QStringLiteral("S8")
                                     : (draw < 38 ? QStringLiteral("P8") : QStringLiteral("P25"));
            row.SetCampo(Transactions::VatCode, due == income ? code : QStringLiteral("-") + code);
        }
        row.SetCampo(income ? CashTransactions::Income : CashTransactions::Expenses,
                     Amount(random));
        if (draw >= 45 && draw < 52)
            row.SetCampo(Transactions::Cc1, QStringLiteral("P1"));
        if (draw >= 50 && draw < 55)
            row.SetCampo(Transactions::Cc3, QStringLiteral("P3"));
        if (draw >= 54 && draw < 57)
            row.SetCampo(Transactions::Cc2, QStringLiteral("P2"));
        // A second-currency amount, most of them not the row's amount at the rate.
        if (plain && draw >= 60 && draw < 70)
            row.SetCampo(CashTransactions::AmountCurrency2, Amount(random));
        moves.append(row);
    }
    logic->GetTabConti()->SetRighe(Rows(accounts));
    logic->GetTabCategorie()->SetRighe(Rows(categories));
    if (logic->GetTabCodiciIva())
        logic->GetTabCodiciIva()->SetRighe(Rows(codes));
    logic->GetTabMovimenti()->SetRighe(Rows(moves));
    logic->RecheckAll();

    // After the recheck, as a file may hold them: cells where the journal writes (its value
    // wins), user columns, journal columns in the second map (those rows are made the general
    // way), rows the program generated, empty rows and a stale group index.
    QRandomGenerator extra(seed ^ 0x5a5a5a5au);
    ListaRighe rows = logic->GetTabMovimenti()->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const int draw = int(extra.bounded(100));
        TipoRiga row = rows.At(i);
        if (draw < 3) {
            row.SetCampo(J::JCDebit, QStringLiteral("9.99"));
            row.SetCampo(J::JCSegment1 + 3, QStringLiteral("stray"));
            row.SetCampo(Journal::InvoiceStatus, QStringLiteral("open"));
        } else if (draw < 6) {
            row.SetCampo(5000 + draw, QStringLiteral("user %1").arg(i));
        } else if (draw < 8) {
            row.SetCampoSecondario(J::JCCredit, QStringLiteral("second"));
        } else if (draw < 9) {
            row.SetIntero1(2);
        } else if (draw < 10) {
            row = TipoRiga();
        } else if (draw < 12) {
            row.SetCampo(Transactions::ProbableIndexGroup, QStringLiteral("0%1").arg(i));
        } else if (draw < 13) {
            row.SetCampo(Transactions::ContraCalculated, QStringLiteral("3010"));
        }
        rows.SetRiga(i, row);
    }
    logic->GetTabMovimenti()->SetRighe(rows);
}

void DumpMap(QString &text, const char *name, const ContCampo &map)
{
    text += QLatin1String(name);
    for (int c = map.GetNextColonna(0); c != 0; c = map.GetNextColonna(c))
        text += QStringLiteral(" %1=%2").arg(c).arg(map.Valore(c));
    text += QLatin1Char(';');
}

// Everything a row holds, each map by rising column, as one line.
QString DumpRow(const TipoRiga &row)
{
    QString text = QStringLiteral("#%1 p%2 s%3 y%4 o%5 i%6,%7,%8 f%9 t[%10] ")
                       .arg(row.GetNumero())
                       .arg(row.GetProtezione())
                       .arg(row.GetStato())
                       .arg(row.GetStile())
                       .arg(row.GetRigaOrigine())
                       .arg(row.GetIntero1())
                       .arg(row.GetIntero2())
                       .arg(row.GetIntero3())
                       .arg(row.GetFlag())
                       .arg(row.GetTesto());
    DumpMap(text, "v", row.CampiValori());
    DumpMap(text, "s", row.CampiSecondari());
    DumpMap(text, "3", row.GetCampi3());
    DumpMap(text, "4", row.GetCampi4());
    return text;
}

// Bits of the options of a case.
enum Option : int
{
    VatInfo = 1,
    Segments = 2,
    CostCentreRows = 4,
    AccountInfo = 8,
    Selection = 16,
    Openings = 32,
    PlainCashBook = 64,
};

void SetOptions(JournalTransactionsParam &param, int options)
{
    param.addTransactions = true;
    param.addVatInfo = options & VatInfo;
    param.addSegmenti = options & Segments;
    param.addSeparateLineForCostCenters = options & CostCentreRows;
    param.addAccountInfo = options & AccountInfo;
    param.addOpeningAmounts = options & Openings;
    if (options & Selection) {
        for (const char *id : {"1000", "1020", "3010", "3100", "2200", ".P1", ";P3", "AAAA"})
            param.selectedAccounts.insert(QString::fromLatin1(id));
    }
}

} // namespace

class TestCassaJournalRows : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContCassa();
    }
    void cleanup()
    {
        JournalFileBuilder::SetPipeline(4096, 256, -1, 4096);
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }
    void rowsAsBeforeOnGeneratedBooks_data();
    void rowsAsBeforeOnGeneratedBooks();
    void groupIndexAsReadRowByRow_data();
    void groupIndexAsReadRowByRow();
    void accountFoundWithoutMakingIt_data();
    void accountFoundWithoutMakingIt();
    void cancelKeepsTheRowsOfTheTransactionsWalked_data();
    void cancelKeepsTheRowsOfTheTransactionsWalked();
};

void TestCassaJournalRows::rowsAsBeforeOnGeneratedBooks_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("options");
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<int>("workers");
    // The digests are those of the rows the journal made before the cash book's rows were made
    // the way they are now. Those of the two plain cash books (seeds 9 and 10) were made again
    // when the transactions' amounts in the second currency came to be converted at the
    // accounting's rate by the recheck: the rows the fixture gives an amount in the second
    // currency at another rate are no longer error rows (state 2 became 0, and nothing else
    // changed in the rows compared); the converted amounts are checked on their own. All
    // were made again when a VAT row came to take its contra account as a double-entry VAT row
    // does (the account side for a VAT amount below zero, the category side above it): with
    // the contra columns of the VAT rows (2025 to 2028) left out, the rows hashed the same
    // before and after that change.
    const struct
    {
        quint32 seed;
        int options;
        const char *digest;
    } cases[] = {
        {5u, 0, "2b9fe62b90c2744c55b42b192bdc4555e2726ad3ed6797be2957500bd4546f73"},
        {5u, VatInfo | AccountInfo | Openings,
         "c5b85d68b2e3c837562f7404a5943d30e4afce95f3fe4f84898f74eb73e41ad4"},
        {6u, Segments | CostCentreRows | AccountInfo,
         "8063eea91386e6247882d852ff9f1f2169b95c81c6777e1af514caf0a78395f5"},
        {7u, Selection | AccountInfo | VatInfo,
         "bb97dda82c4f28eadfd2aa45639343b684b679770c9e35a910d37cb475809a67"},
        {8u, VatInfo | Segments | CostCentreRows | AccountInfo | Openings,
         "f1451a64c599594efc8341cb961599ab0bf8d87444007905aa528303049f01e0"},
        {9u, PlainCashBook | AccountInfo | Openings | VatInfo,
         "d6385afbea1fb64008ed6d8f447832bfec63e88d11e6a404edace9c979f3d95c"},
        {10u, PlainCashBook | Selection | Segments,
         "975ff92e14fa5782c336e434020faebcc3e74975f2ba44daf257709eb2a80f5c"},
    };
    // Each case also with its rows made by worker threads in batches of 7 transactions (some
    // waiting for a free worker), by one worker and by three, with a step of progress after
    // every 60 transactions (before which every batch given is taken).
    for (const int workers : {0, 1, 3}) {
        for (const auto &c : cases) {
            const QByteArray name = QByteArray::number(c.seed) + " options " +
                                    QByteArray::number(c.options) + " workers " +
                                    QByteArray::number(workers);
            QTest::newRow(name.constData()) << c.seed << c.options << QByteArray(c.digest)
                                            << workers;
        }
    }
}

void TestCassaJournalRows::rowsAsBeforeOnGeneratedBooks()
{
    QFETCH(quint32, seed);
    QFETCH(int, options);
    QFETCH(QByteArray, digest);
    QFETCH(int, workers);
    JournalFileBuilder::SetPipeline(workers > 0 ? 0 : 4096, 7, workers, 60);
    // Every reading of the progress clock moves it on 100 ms: each step publishes, so the
    // workers stop for every one of them.
    struct SteppingClock
    {
        SteppingClock() { WaitTool::Instance()->SetClock([this] { return now += 100; }); }
        ~SteppingClock() { WaitTool::Instance()->SetClock({}); }
        qint64 now = 0;
    } clock;
    const bool plain = options & PlainCashBook;
    NewDocument file(plain ? Params(130, 150) : Params(110, 110));
    ContCassa *logic = file.Logic();
    QVERIFY(logic);
    Fill(logic, seed, 700, plain);

    JournalTransactions journal(logic);
    SetOptions(journal.Param(), options);
    journal.CreateJournal(logic);
    KDTabDati *table = journal.CreateTable();
    QVERIFY(table);

    const ListaRighe &rows = journal.GetRighe();
    QVERIFY2(rows.GetCount() > (options & Selection ? 50 : 700),
             qPrintable(QString::number(rows.GetCount())));
    // The kinds of rows each case is there for.
    int vat = 0, segments = 0, centres = 0, described = 0, opening = 0;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        vat += row.GetCampo(J::JCVatCodWithoutSign).isEmpty() ? 0 : 1;
        segments += row.GetCampo(J::JCSegment1).isEmpty() ? 0 : 1;
        centres += row.GetCampoInt(J::JCAccountType) == J::TypeCostCenter1 ? 1 : 0;
        described += row.GetCampo(J::JCAccountDes).isEmpty() ? 0 : 1;
        if (row.GetCampoInt(J::JCOperationType) != J::OperationOpening)
            continue;
        ++opening;
        // An opening is in the base currency. With a second currency it is no amount in that
        // currency, so that column stays empty, as on the transactions' rows; without one the
        // amount in the account's currency is the opening itself.
        QVERIFY(!row.GetCampo(J::JCAmount).isEmpty());
        QCOMPARE(row.GetCampo(J::JCAmountCurrency),
                 plain ? QString() : row.GetCampo(J::JCAmount));
        QCOMPARE(row.GetCampo(J::JCAccountCurrency), QString());
    }
    QCOMPARE(vat > 0, bool(options & VatInfo));
    QCOMPARE(segments > 0, bool(options & Segments));
    QCOMPARE(centres > 0, bool(options & CostCentreRows));
    QCOMPARE(described > 0, bool(options & AccountInfo));
    QCOMPARE(opening > 0, bool(options & Openings));
    const JournalFileInfo info = journal.GetFileMap().value(QStringLiteral("C"));
    QVERIFY(info.transactionWithoutDate);

    // The rows are compared without the transactions' amounts and running balances in the
    // second currency, which are checked on their own below.
    const auto dumped = [](TipoRiga row) -> QByteArray {
        row.RemoveCampo(CashTransactions::AmountCurrency2);
        row.RemoveCampo(CashTransactions::BalanceCurrency2);
        return DumpRow(row).toUtf8() + '\n';
    };
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(rows.GetCount()) + '/' +
                 QByteArray::number(rows.GetContatore()) + '/' +
                 QByteArray::number(journal.GetMaxSegmentLevel()) + '\n');
    for (int i = 0; i < rows.GetCount(); ++i)
        hash.addData(dumped(rows.At(i)));
    const ListaRighe &tableRows = table->GetRighe();
    QCOMPARE(tableRows.GetCount(), rows.GetCount());
    for (int i = 0; i < tableRows.GetCount(); ++i)
        hash.addData(dumped(tableRows.At(i)));
    // The transactions as the journal left them, their calculated group index included.
    const ListaRighe &moves = logic->GetTabMovimenti()->GetRighe();
    for (int i = 0; i < moves.GetCount(); ++i)
        hash.addData(dumped(moves.At(i)));

    // In the second currency at 1.25 francs a euro: the amount on the cash account and the
    // running balance, each divided by 1.25 and rounded as the second currency's amounts are.
    const CArrotonda second = logic->GetDatiBaseConta().DecimaliImportiDivisa2;
    const auto inEuros = [&second](const QString &francs) -> QString {
        if (francs.isEmpty())
            return QString();
        CStringW euros;
        euros.SetDecimal(CDecimal(francs) / CDecimal(QStringLiteral("1.25")), second, false);
        return QString(euros);
    };
    int converted = 0;
    for (int i = 0; i < moves.GetCount() && plain; ++i) {
        const TipoRiga &move = moves.At(i);
        const QString context = QStringLiteral("row %1").arg(i);
        QVERIFY2(move.GetCampo(CashTransactions::AmountCurrency2) ==
                     inEuros(move.GetCampo(CashTransactions::AccountAmount)),
                 qPrintable(context));
        QVERIFY2(move.GetCampo(CashTransactions::BalanceCurrency2) ==
                     inEuros(move.GetCampo(CashTransactions::Balance)),
                 qPrintable(context));
        converted += move.GetCampo(CashTransactions::AmountCurrency2).isEmpty() ? 0 : 1;
    }
    QVERIFY(!plain || converted > 500);
    const QByteArray made = hash.result().toHex();
    if (made != digest)
        qWarning("digest of seed %u options %d: %s", seed, options, made.constData());
    QCOMPARE(made, digest);
}

void TestCassaJournalRows::groupIndexAsReadRowByRow_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("plain");
    for (const quint32 seed : {1u, 2u, 3u}) {
        QTest::newRow(QByteArray::number(seed).constData()) << seed << false;
        QTest::newRow(QByteArray(QByteArray::number(seed) + " plain").constData()) << seed << true;
    }
}

// The group index of the rows without an account: the number of the last row above with one,
// written only where it differs. Checked against each row read in full, as it was found before.
void TestCassaJournalRows::groupIndexAsReadRowByRow()
{
    QFETCH(quint32, seed);
    QFETCH(bool, plain);
    NewDocument file(plain ? Params(130, 150) : Params(110, 110));
    ContCassa *logic = file.Logic();
    QVERIFY(logic);
    Fill(logic, seed, 400, plain);
    const ListaRighe before = logic->GetTabMovimenti()->GetRighe();
    QStringList beforeDump;
    for (int i = 0; i < before.GetCount(); ++i)
        beforeDump << DumpRow(before.At(i));

    ListaRighe expected = before;
    TipoMovCassa record;
    QString groupIndex;
    int written = 0;
    for (int i = 0; i < expected.GetCount(); ++i) {
        logic->ReadTransactionRow(i, expected.At(i), record);
        if (!record.accountId.isEmpty()) {
            groupIndex = QString::number(i + 1);
            continue;
        }
        if (IsRowWithoutData(expected.At(i)))
            continue;
        if (expected.At(i).GetCampo(Transactions::ProbableIndexGroup) != groupIndex) {
            ++written;
            if (groupIndex.isEmpty())
                expected.RemoveCampoAt(i, Transactions::ProbableIndexGroup);
            else
                expected.SetCampo(i, Transactions::ProbableIndexGroup, groupIndex);
        }
    }
    // The book has rows to write: without an account, and with a stale index.
    QVERIFY(written > (plain ? 0 : 10));

    logic->GetTabMovimenti()->SetModified(false);
    logic->UpdateTransactionsCalculatedColumns();
    const ListaRighe &made = logic->GetTabMovimenti()->GetRighe();
    QCOMPARE(made.GetCount(), expected.GetCount());
    for (int i = 0; i < made.GetCount(); ++i)
        QCOMPARE(DumpRow(made.At(i)), DumpRow(expected.At(i)));
    // A list taken before (as the undo history keeps rows) keeps its rows.
    for (int i = 0; i < before.GetCount(); ++i)
        QCOMPARE(DumpRow(before.At(i)), beforeDump.at(i));
    QCOMPARE(logic->GetTabMovimenti()->IsModified(), written > 0);
}

void TestCassaJournalRows::accountFoundWithoutMakingIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QChar>("remark");
    QTest::addColumn<bool>("expected");
    const QChar none;
    const QChar colon(QLatin1Char(':'));
    const QChar minus(QLatin1Char('-'));
    const QChar hash(QLatin1Char('#'));
    // expected: the id of the first part, without brackets, is not empty.
    QTest::newRow("empty") << QString() << colon << none << false;
    QTest::newRow("plain id") << QStringLiteral("1000") << colon << none << true;
    QTest::newRow("bracketed") << QStringLiteral("[1000]") << colon << none << false;
    QTest::newRow("with segments") << QStringLiteral("1000:A:X") << colon << none << true;
    QTest::newRow("segment only") << QStringLiteral(":A") << colon << none << false;
    QTest::newRow("separator alone") << QStringLiteral(":") << colon << none << false;
    QTest::newRow("minus separator") << QStringLiteral("1000-A") << minus << none << true;
    QTest::newRow("minus first") << QStringLiteral("-1000") << minus << none << false;
    QTest::newRow("colon under minus") << QStringLiteral(":A") << minus << none << true;
    QTest::newRow("remark after id") << QStringLiteral("1000#note") << colon << hash << true;
    QTest::newRow("remark first") << QStringLiteral("#note") << colon << hash << false;
    QTest::newRow("remark then separator") << QStringLiteral("#n:1000") << colon << hash << true;
    QTest::newRow("separator in remark") << QStringLiteral("10#n:A") << colon << hash << true;
    QTest::newRow("bracket later") << QStringLiteral("1000:[A]") << colon << none << true;
    QTest::newRow("space") << QStringLiteral(" ") << colon << none << true;
}

// The quick test of the group index against the id that reading a transaction makes.
void TestCassaJournalRows::accountFoundWithoutMakingIt()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QChar, remark);
    QFETCH(bool, expected);
    const TipoCampoConParti parts(separator, remark);
    QCOMPARE(!ContCassa::TransactionAccountId(text, parts).isEmpty(), expected);
    QCOMPARE(ContCassa::HasTransactionAccount(text, parts), expected);
}

void TestCassaJournalRows::cancelKeepsTheRowsOfTheTransactionsWalked_data()
{
    QTest::addColumn<int>("workers");
    QTest::newRow("calling thread") << 0;
    QTest::newRow("three workers") << 3;
}

// Cancelled while its transactions are walked, the journal keeps the rows made so far: the
// first rows of the whole journal, in order and numbered alike.
void TestCassaJournalRows::cancelKeepsTheRowsOfTheTransactionsWalked()
{
    QFETCH(int, workers);
    JournalFileBuilder::SetPipeline(workers > 0 ? 0 : 4096, 7, workers, 60);
    NewDocument file(Params(110, 110));
    ContCassa *logic = file.Logic();
    QVERIFY(logic);
    Fill(logic, 12, 700, false);
    const auto build = [logic](JournalTransactions &journal) {
        journal.Param().addTransactions = true;
        journal.Param().addAccountInfo = true;
        journal.CreateJournal(logic);
    };
    JournalTransactions whole(logic);
    build(whole);
    const ListaRighe &all = whole.GetRighe();
    QVERIFY(all.GetCount() > 1000);

    // Every step publishes (the clock moves on 100 ms per reading); the user cancels at the
    // third publication inside the walk that makes the transactions' rows.
    WaitTool &tool = *WaitTool::Instance();
    qint64 now = 0;
    tool.SetClock([&now] { return now += 100; });
    int published = 0;
    int walks = 0;
    int last = -1;
    QObject::connect(&tool, &WaitTool::stateChanged, &tool, [&](const QString &, int) {
        const QVector<WaitToolEntry> entries = tool.GetEntries();
        if (entries.isEmpty() || entries.last().maxCount != 700)
            return;
        // The first walk over the 700 transactions brings the group index up to date; the
        // second makes the rows. A walk starts where the count goes back.
        const int at = entries.last().actualCount;
        if (last < 0 || at < last)
            ++walks;
        last = at;
        if (walks >= 2 && ++published == 3)
            tool.Cancel();
    });
    JournalTransactions cancelled(logic);
    {
        WaitToolOperation outer(1);
        build(cancelled);
    }
    QVERIFY(tool.IsCanceled());
    const ListaRighe &kept = cancelled.GetRighe();
    QVERIFY(kept.GetCount() > 0);
    QVERIFY(kept.GetCount() < all.GetCount());
    for (int i = 0; i < kept.GetCount(); ++i)
        QCOMPARE(DumpRow(kept.At(i)), DumpRow(all.At(i)));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestCassaJournalRows>(argc, argv);
}

#include "tst_cassajournalrows.moc"
