// The journal rows of the transactions made in one pass per row (the way the journal builds
// them) against the general way, row after row on the working copy, on seeded books: the
// benchmark's book (VAT codes with and without minus, dollars at a rate) with cost centres,
// segments, rows without a date, stray cells in the journal's own and in user columns, and
// rows whose second map holds journal columns, under every combination of the options that
// change the rows; and the account information given while the rows are made against the
// information given to all rows afterwards.
#include "bigledger.h"

#include "columnids.h"
#include "journalcolumns.h"
#include "journalfilebuilder.h"
#include "journalfixture.h"
#include "journaltransactions.h"

#include "appglobals.h"
#include "contdoppia.h"
#include "gruppiapplicazioni.h"
#include "kdtabdati.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTest>

using namespace kiv::col;
using J = JournalBase;

namespace {

constexpr int kTransactions = 1500;

// One more account row each: cost centres of the three kinds and two segment levels.
void AddCentresAndSegments(ContDoppia *logic)
{
    ListaRighe rows = logic->GetTabConti()->GetRighe();
    for (const char *id : {".P1", ",P2", ";P3", ":A", ":B", "::X"}) {
        TipoRiga row;
        row.SetCampo(Accounts::Account, QString::fromLatin1(id));
        row.SetCampo(Accounts::Description, QStringLiteral("Extra ") + QLatin1String(id));
        rows.AppendRiga(row, true);
    }
    logic->GetTabConti()->SetRighe(rows);
    logic->RebuildAccountIndexes(true);
}

// Draws the extras over the generated transactions.
void Vary(ContDoppia *logic, quint32 seed)
{
    QRandomGenerator random(seed);
    ListaRighe rows = logic->GetTabMovimenti()->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        TipoRiga row = rows.At(i);
        const int draw = random.bounded(100);
        if (draw < 8)
            row.SetCampo(Transactions::Cc1, QStringLiteral("P1"));
        if (draw >= 5 && draw < 10)
            row.SetCampo(Transactions::Cc3, QStringLiteral("P3"));
        if (draw >= 9 && draw < 12)
            row.SetCampo(Transactions::Cc2, QStringLiteral("P2"));
        if (draw >= 12 && draw < 18)
            row.SetCampo(Transactions::AccountDebit,
                         row.GetCampo(Transactions::AccountDebit) +
                             (draw % 2 ? QStringLiteral(":A:X") : QStringLiteral(":B")));
        if (draw >= 18 && draw < 20)
            row.RemoveCampo(Transactions::Date);
        // Cells a file may hold where the journal writes: the journal's value wins, a
        // column the journal leaves alone keeps the transaction's.
        if (draw >= 20 && draw < 24) {
            row.SetCampo(J::JCDebit, QStringLiteral("9.99"));
            row.SetCampo(J::JCSegment1 + 3, QStringLiteral("stray"));
            row.SetCampo(Journal::InvoiceStatus, QStringLiteral("open"));
        }
        if (draw >= 24 && draw < 28)
            row.SetCampo(5000 + draw, QStringLiteral("user %1").arg(i));
        if (draw >= 28 && draw < 30)
            row.SetCampoSecondario(J::JCCredit, QStringLiteral("second"));
        rows.SetRiga(i, row);
    }
    logic->GetTabMovimenti()->SetRighe(rows);
}

QString Describe(const TipoRiga &row)
{
    QString text;
    QDebug(&text) << row;
    return text;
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

// A few budget rows, some repeating, over generated accounts.
void AddBudget(ContDoppia *logic)
{
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    const char *repeats[] = {"1M", "", "3M", "1M"};
    for (int b = 0; b < 4; ++b) {
        TipoRiga row;
        row.SetCampo(Transactions::Date, QStringLiteral("202401%1").arg(10 + b));
        row.SetCampo(Transactions::Description, QStringLiteral("Budget %1").arg(b));
        row.SetCampo(Transactions::AccountDebit, QString::number(1003 + 7 * b));
        row.SetCampo(Transactions::AccountCredit, QString::number(1170 + b));
        row.SetCampo(Transactions::Amount, QStringLiteral("%1.25").arg(100 + b));
        if (*repeats[b])
            row.SetCampo(Budget::Repeat, QString::fromLatin1(repeats[b]));
        rows.AppendRiga(row, true);
    }
    logic->GetTabBudget()->SetRighe(rows);
}

} // namespace

class TestJournalDirectRows : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanup()
    {
        JournalFileBuilder::SetPipeline(4096, 256, -1, 4096);
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }
    void sameRowsAsGeneralWay_data();
    void sameRowsAsGeneralWay();
    void accountInformationWhileBuilding_data();
    void accountInformationWhileBuilding();
    void sharedNegationEqualsPlainNegation();
    void buildingLeavesTheBookUnmodified();
    void generatedBooksRecheckWithoutMessages_data();
    void generatedBooksRecheckWithoutMessages();
    void rowsAsBeforeOnGeneratedBooks_data();
    void rowsAsBeforeOnGeneratedBooks();
    void cancelKeepsTheRowsOfTheTransactionsWalked_data();
    void cancelKeepsTheRowsOfTheTransactionsWalked();
};

void TestJournalDirectRows::sameRowsAsGeneralWay_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("options");
    // Bits: 1 VAT columns, 2 segments, 4 own rows for cost centres, 8 account information,
    // 16 a selection of accounts.
    for (const quint32 seed : {1u, 77u, 20261214u}) {
        for (const int options : {0, 1, 2, 4, 8, 16, 31, 1 | 4 | 16}) {
            const QByteArray name = QByteArray::number(seed) + " options " +
                                    QByteArray::number(options);
            QTest::newRow(name.constData()) << seed << options;
        }
    }
}

void TestJournalDirectRows::sameRowsAsGeneralWay()
{
    QFETCH(quint32, seed);
    QFETCH(int, options);
    ParametriNuovoFile params = journaltest::Params(130);
    params.decimaliImportiDivisa = 2;
    journaltest::JournalFile file(params);
    ContDoppia *logic = file.Logic();
    QVERIFY(logic);
    bigledger::Fill(logic, seed, kTransactions);
    AddCentresAndSegments(logic);
    Vary(logic, seed);
    logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    logic->RecheckAll();
    // The calculated columns are written into the table's rows in place: a list taken
    // before (as the undo history keeps rows) must not see them.
    const ListaRighe before = logic->GetTabMovimenti()->GetRighe();
    logic->UpdateTransactionsCalculatedColumns();
    QVERIFY(!before.At(0).HasCampo(Transactions::ProbableIndexGroup));
    QVERIFY(logic->GetTabMovimenti()->GetRighe().At(0).HasCampo(Transactions::ProbableIndexGroup));

    JournalTransactions journal(logic);
    JournalTransactionsParam &param = journal.Param();
    param.addVatInfo = options & 1;
    param.addSegmenti = options & 2;
    param.addSeparateLineForCostCenters = options & 4;
    param.addAccountInfo = options & 8;
    if (options & 16) {
        for (const char *id : {"1003", "1170", "1173", ".P1", ";P3", "1132"})
            param.selectedAccounts.insert(QString::fromLatin1(id));
    }

    const ListaRighe &transactions = logic->GetTabMovimenti()->GetRighe();
    QVector<TipoRiga> list;
    for (int i = 0; i < transactions.GetCount(); ++i)
        list.append(transactions.At(i));
    JournalFileBuilder general(journal, logic, QStringLiteral("C"));
    QVERIFY(general.AddTransactionRows(list, J::OriginActual, J::OperationNormal));
    const QVector<TipoRiga> &expected = general.NewRows();
    // Every transaction posts at least one side, and the selection keeps some of them.
    QVERIFY(expected.size() >= (options & 16 ? 50 : kTransactions));

    // Both ways the journal goes: over a list of rows, and while it updates the calculated
    // columns (already up to date here, so the rows read are the same).
    JournalFileBuilder direct(journal, logic, QStringLiteral("C"));
    QVERIFY(direct.AddTransactionRowsDirect(transactions, J::OriginActual, J::OperationNormal));
    JournalFileBuilder updating(journal, logic, QStringLiteral("C"));
    param.addTransactions = true;
    QVERIFY(updating.BuildRows());
    for (JournalFileBuilder *builder : {&direct, &updating}) {
        const QVector<TipoRiga> &made = builder->NewRows();
        QCOMPARE(made.size(), expected.size());
        for (int i = 0; i < made.size(); ++i) {
            if (!(made.at(i) == expected.at(i)) ||
                !made.at(i).CampiSecondari().IsEqual(expected.at(i).CampiSecondari()))
                QFAIL(qPrintable(QStringLiteral("journal row %1 differs:\n%2\n%3")
                                     .arg(i)
                                     .arg(Describe(made.at(i)), Describe(expected.at(i)))));
        }
        QCOMPARE(builder->TransactionWithoutDate(), general.TransactionWithoutDate());
    }
    if (!(options & 16)) {
        QVERIFY(general.TransactionWithoutDate());
        QCOMPARE(journal.GetMaxSegmentLevel(), options & 2 ? 2 : 0);
    }
    QVERIFY(logic->GetTabMovimenti()->GetRighe().At(0).HasCampo(Transactions::ProbableIndexGroup));
}

void TestJournalDirectRows::accountInformationWhileBuilding_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("withOptions");
    QTest::newRow("seed 3") << 3u << false;
    QTest::newRow("seed 3, every option") << 3u << true;
    QTest::newRow("seed 2026, every option") << 2026u << true;
}

// A journal gives the transactions' rows their account information while it makes them,
// unless a previous year's file is named: its accounts join the chart only afterwards, so then
// every row gets its information at the end. Here the named file is not found and there are no
// prior amounts, so all ways give the same rows.
void TestJournalDirectRows::accountInformationWhileBuilding()
{
    QFETCH(quint32, seed);
    QFETCH(bool, withOptions);
    ParametriNuovoFile params = journaltest::Params(130);
    params.decimaliImportiDivisa = 2;
    journaltest::JournalFile file(params);
    ContDoppia *logic = file.Logic();
    QVERIFY(logic);
    bigledger::Fill(logic, seed, kTransactions);
    AddCentresAndSegments(logic);
    Vary(logic, seed);
    logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    // A section above some accounts: their amounts turn in the section column.
    ListaRighe accounts = logic->GetTabConti()->GetRighe();
    accounts.SetCampo(400, 4, QStringLiteral("2"));
    logic->GetTabConti()->SetRighe(accounts);
    logic->RecheckAll();

    const auto build = [&](JournalTransactions &journal, bool previousYears,
                           const QString &previousFile) {
        logic->DatiBaseConta().NomeFileAnnoPrecedente = previousFile;
        JournalTransactionsParam &param = journal.Param();
        param.addOpeningAmounts = true;
        param.addTransactions = true;
        param.addAccountInfo = true;
        param.addVatInfo = withOptions;
        param.addSegmenti = withOptions;
        param.addSeparateLineForCostCenters = withOptions;
        param.includiAnnoPrecedente = previousYears;
        journal.SetPreviousYearAccess([](ContBase &) { return nullptr; }, nullptr);
        journal.CreateJournal(logic);
    };
    JournalTransactions afterwards(logic);
    build(afterwards, true, QStringLiteral("missing-previous-year.ac2"));
    JournalTransactions whileBuilding(logic);
    build(whileBuilding, false, QString());
    // Asked for previous years, but the book names no previous file.
    JournalTransactions withoutPreviousFile(logic);
    build(withoutPreviousFile, true, QString());

    const ListaRighe &expected = afterwards.GetRighe();
    QVERIFY(expected.GetCount() > kTransactions);
    for (const JournalTransactions *journal : {&whileBuilding, &withoutPreviousFile}) {
        const ListaRighe &made = journal->GetRighe();
        QCOMPARE(made.GetCount(), expected.GetCount());
        int withInformation = 0;
        int inverted = 0;
        int layered = 0;
        for (int i = 0; i < made.GetCount(); ++i) {
            if (!(made.At(i) == expected.At(i)))
                QFAIL(qPrintable(QStringLiteral("journal row %1 differs:\n%2\n%3")
                                     .arg(i)
                                     .arg(Describe(made.At(i)), Describe(expected.At(i)))));
            withInformation += made.At(i).GetCampo(J::JCAccountDes).isEmpty() ? 0 : 1;
            const QString amount = made.At(i).GetCampo(J::JCAmount);
            inverted += !amount.isEmpty() && made.At(i).GetCampo(J::JCAmountSection) != amount;
            layered += made.At(i).CampiValori().IsComposto() ? 1 : 0;
        }
        QVERIFY(withInformation > kTransactions);
        QVERIFY(inverted > 0);
        // Rows given their information while made share their transaction's cells instead of
        // holding a copy of them: half the journal's memory on a large book.
        QVERIFY2(layered > kTransactions, qPrintable(QString::number(layered)));
    }
}

// The journal fills the transactions' calculated columns, which are never saved: reading
// balances must not leave the book asking to be saved.
void TestJournalDirectRows::buildingLeavesTheBookUnmodified()
{
    journaltest::JournalFile file(journaltest::Params(130));
    ContDoppia *logic = file.Logic();
    QVERIFY(logic);
    bigledger::Fill(logic, 11, 200);
    logic->RecheckAll();
    file.document->SetModified(false);
    JournalTransactions journal(logic);
    journal.Param().addTransactions = true;
    journal.CreateJournal(logic);
    QVERIFY(journal.GetRighe().GetCount() > 200);
    QVERIFY(!file.document->IsModified());
    QVERIFY(!logic->GetTabMovimenti()->IsModified());
}

// The negation the rows share, over a seeded walk through amounts and texts of odd forms in
// the order the builder meets them (remembered pairs, negations, negations of negations),
// against the negation written out: a minus put before the text, or taken from its front.
void TestJournalDirectRows::sharedNegationEqualsPlainNegation()
{
    const QStringList texts{QStringLiteral("12.50"), QStringLiteral("-12.50"),
                            QStringLiteral("0.05"),  QStringLiteral("-0.05"),
                            QStringLiteral("--1"),   QStringLiteral("-1"),
                            QStringLiteral("1"),     QStringLiteral("-"),
                            QStringLiteral("- 3"),   QStringLiteral("1'000.00"),
                            QString()};
    const auto plain = [](const QString &text) -> QString {
        if (text.isEmpty())
            return QString();
        if (text.startsWith(QLatin1Char('-')))
            return text.mid(1);
        return QLatin1Char('-') + text;
    };
    QRandomGenerator random(20261214u);
    JournalTransactions::SharedNegation negation;
    for (int step = 0; step < 20000; ++step) {
        const QString text = texts.at(int(random.bounded(quint32(texts.size()))));
        switch (random.bounded(4u)) {
        case 0:
            QCOMPARE(negation.Of(text), plain(text));
            break;
        case 1:
            QCOMPARE(negation.Shared(text), text);
            break;
        case 2:
            // As the builder remembers a credit amount with its known positive text.
            if (text.startsWith(QLatin1Char('-')))
                negation.Remember(text, text.mid(1));
            break;
        default:
            // Two texts that need not be a pair, as a transaction's cells may hold them.
            negation.Remember(text, texts.at(int(random.bounded(quint32(texts.size())))));
            break;
        }
    }
    // The texts are shared, not only equal: a credit row made after its debit row holds the
    // debit row's negation.
    JournalTransactions::SharedNegation shared;
    const QString amount = QStringLiteral("7.25");
    const QString negated = shared.Of(amount);
    QCOMPARE(negated, QStringLiteral("-7.25"));
    const QString again = QStringLiteral("-7.25");
    QVERIFY(shared.Shared(again).constData() == negated.constData());
    QVERIFY(shared.Of(negated).constData() == amount.constData());
}

void TestJournalDirectRows::generatedBooksRecheckWithoutMessages_data()
{
    QTest::addColumn<quint32>("seed");
    // Seed 3 once drew a francs transaction onto a dollar account at row 6757.
    for (const quint32 seed : {3u, 1u, 77u})
        QTest::newRow(QByteArray::number(seed).constData()) << seed;
}

// The books the tests and benchmarks generate are valid input: the recheck finds nothing to
// report on any row, so a message there is a fault of the program, not of the book.
void TestJournalDirectRows::generatedBooksRecheckWithoutMessages()
{
    QFETCH(quint32, seed);
    journaltest::JournalFile file(journaltest::Params(130));
    ContDoppia *logic = file.Logic();
    QVERIFY(logic);
    bigledger::Fill(logic, seed, 7000);
    ToolMgr::GetMsgMgr()->ClearList();
    logic->RecheckAll();
    QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageCount(), 0);
}

void TestJournalDirectRows::rowsAsBeforeOnGeneratedBooks_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("options");
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<int>("workers");
    QTest::addColumn<bool>("cellsKept");
    // Bits: 1 VAT columns, 2 segments, 4 own rows for cost centres, 8 account information,
    // 16 a selection of accounts, 32 openings, 64 budget, 128 a previous year with closing
    // entries. The digests are those of the rows the journal made before its rows were built
    // the way they are now.
    const struct
    {
        quint32 seed;
        int options;
        const char *digest;
    } cases[] = {
        {5u, 0,
         "80dcf95c21d17b47995cc52420d28900ea98bae4f18bf6d67f93a08a3bb8ae3a"},
        {5u, 1 | 8 | 32,
         "73dc348dc1cf4505d595dbf0391460f3b0c9b382a7347a7d003681b3a2cf1e13"},
        {6u, 2 | 4 | 8,
         "86c9f1041c6c4cb34ec04ff2d28196fd83341c0744b5e320d88360aaf8f03df0"},
        {7u, 64 | 32 | 8,
         "163e4cfefee9094b8ee39fcee2bb1adc4bce338fa7eaca9c72aecbce6fa780a6"},
        {8u, 128 | 8 | 32,
         "314ec6a26aa1e620c7046e2c1232743f61d3e45ca45ef4102333cd5e71657db4"},
        {9u, 128 | 1 | 2 | 4,
         "cc3b78a890f1a583790e9e462ff5ddb5ee7f2b1571d9e60927742edfda9d03f3"},
        {10u, 16 | 8 | 1,
         "ac5758312d36604aea408a8d4298281915b38db8c27f7a4ad539eee9c9be5f86"},
        {11u, 255,
         "fa76cddc51d66a087b4c33274f5f34b079be3c5b556ff4f43ea311c359388289"},
    };
    // Each case also with its rows made by worker threads in batches of 7 transactions, walked
    // in waves of 60 (so that batches end inside groups and cut short at the end of a wave,
    // beside rows made on the calling thread, and some wait for a free worker), by one worker
    // and by three; and by three while a walk around the build keeps account cells, when the
    // transactions are read on the calling thread.
    for (const int workers : {0, 1, 3, -3}) {
        for (const auto &c : cases) {
            const QByteArray name = QByteArray::number(c.seed) + " options " +
                                    QByteArray::number(c.options) + " workers " +
                                    QByteArray::number(qAbs(workers)) +
                                    (workers < 0 ? " cells kept" : "");
            QTest::newRow(name.constData()) << c.seed << c.options << QByteArray(c.digest)
                                            << qAbs(workers) << (workers < 0);
        }
    }
}

// The journal's rows and its table, cell for cell and in their order, on generated books
// with dollars, VAT, groups, cost centres, segments, budget and a previous year, against the
// rows the journal made before (pinned by their digest).
void TestJournalDirectRows::rowsAsBeforeOnGeneratedBooks()
{
    QFETCH(quint32, seed);
    QFETCH(int, options);
    QFETCH(QByteArray, digest);
    QFETCH(int, workers);
    QFETCH(bool, cellsKept);
    JournalFileBuilder::SetPipeline(workers > 0 ? 0 : 4096, 7, workers, 60);
    ParametriNuovoFile params = journaltest::Params(130, true);
    params.decimaliImportiDivisa = 2;
    journaltest::JournalFile file(params);
    ContDoppia *logic = file.Logic();
    QVERIFY(logic);
    bigledger::Fill(logic, seed, 700);
    AddCentresAndSegments(logic);
    Vary(logic, seed);
    logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    if (options & 64) {
        QVERIFY(logic->GetTabBudget());
        AddBudget(logic);
    }
    logic->RecheckAll();

    journaltest::JournalFile previous(params);
    QVERIFY(previous.Logic());
    if (options & 128) {
        bigledger::Fill(previous.Logic(), seed + 1000, 300);
        previous.Logic()->DatiBaseConta().DataInizio = QStringLiteral("20230101");
        previous.Logic()->DatiBaseConta().DataFine = QStringLiteral("20231231");
        previous.Logic()->RecheckAll();
        logic->DatiBaseConta().NomeFileAnnoPrecedente = QStringLiteral("previous");
    }

    JournalTransactions journal(logic);
    journal.SetPreviousYearAccess([&](ContBase &) -> ContBase * { return previous.Logic(); },
                                  [](ContBase *) {});
    JournalTransactionsParam &param = journal.Param();
    param.addTransactions = true;
    param.addVatInfo = options & 1;
    param.addSegmenti = options & 2;
    param.addSeparateLineForCostCenters = options & 4;
    param.addAccountInfo = options & 8;
    if (options & 16) {
        for (const char *id : {"1003", "1170", "1173", ".P1", ";P3", "1132", "1010"})
            param.selectedAccounts.insert(QString::fromLatin1(id));
    }
    param.addOpeningAmounts = options & 32;
    param.addBudget = options & 64;
    param.addBudgetOpeningAmounts = options & 64;
    param.includiAnnoPrecedente = options & 128;
    param.addClosingEntries = options & 128;
    if (cellsKept)
        logic->BeginAccountCellCache();
    journal.CreateJournal(logic);
    if (cellsKept)
        logic->EndAccountCellCache();
    KDTabDati *table = journal.CreateTable();
    QVERIFY(table);

    QCryptographicHash hash(QCryptographicHash::Sha256);
    const ListaRighe &rows = journal.GetRighe();
    QVERIFY(rows.GetCount() > (options & 16 ? 20 : 700));
    // The kinds of rows each case is there for.
    int previousYear = 0, closing = 0, budget = 0, opening = 0;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        previousYear += row.GetCampo(J::JCFileOrigin) == QLatin1String("P1") ? 1 : 0;
        closing += row.GetCampoInt(J::JCOperationType) == J::OperationClosing ? 1 : 0;
        budget += row.GetCampoInt(J::JCValueOrigin) == J::OriginBudget ? 1 : 0;
        opening += row.GetCampoInt(J::JCOperationType) == J::OperationOpening ? 1 : 0;
    }
    QCOMPARE(previousYear > 0, bool(options & 128));
    QCOMPARE(closing > 0, bool(options & 128));
    QCOMPARE(budget > 0, bool(options & 64));
    QCOMPARE(opening > 0, bool(options & 32));
    hash.addData(QByteArray::number(rows.GetCount()) + '/' +
                 QByteArray::number(rows.GetContatore()) + '\n');
    for (int i = 0; i < rows.GetCount(); ++i)
        hash.addData(DumpRow(rows.At(i)).toUtf8() + '\n');
    const ListaRighe &tableRows = table->GetRighe();
    QCOMPARE(tableRows.GetCount(), rows.GetCount());
    for (int i = 0; i < tableRows.GetCount(); ++i)
        hash.addData(DumpRow(tableRows.At(i)).toUtf8() + '\n');
    const QByteArray made = hash.result().toHex();
    if (made != digest)
        qWarning("digest of seed %u options %d: %s", seed, options, made.constData());
    QCOMPARE(made, digest);
}

void TestJournalDirectRows::cancelKeepsTheRowsOfTheTransactionsWalked_data()
{
    QTest::addColumn<int>("workers");
    QTest::newRow("calling thread") << 0;
    QTest::newRow("three workers") << 3;
}

// Cancelled while its transactions are walked, the journal keeps the rows made so far: the
// first rows of the whole journal, in order and numbered alike, with nothing after a gap.
void TestJournalDirectRows::cancelKeepsTheRowsOfTheTransactionsWalked()
{
    QFETCH(int, workers);
    JournalFileBuilder::SetPipeline(workers > 0 ? 0 : 4096, 7, workers, 60);
    journaltest::JournalFile file(journaltest::Params(130));
    ContDoppia *logic = file.Logic();
    QVERIFY(logic);
    bigledger::Fill(logic, 12, 700);
    logic->RecheckAll();
    const auto build = [logic](JournalTransactions &journal) {
        journal.Param().addTransactions = true;
        journal.Param().addAccountInfo = true;
        journal.CreateJournal(logic);
    };
    JournalTransactions whole(logic);
    build(whole);
    const ListaRighe &all = whole.GetRighe();
    QVERIFY(all.GetCount() > 1400);

    // Every step publishes (the clock moves on 100 ms per reading); the user cancels at the
    // third publication inside the walk of the transactions.
    WaitTool &tool = *WaitTool::Instance();
    qint64 now = 0;
    tool.SetClock([&now] { return now += 100; });
    int published = 0;
    int depth = 0;
    QObject::connect(&tool, &WaitTool::stateChanged, &tool, [&](const QString &, int) {
        const QVector<WaitToolEntry> entries = tool.GetEntries();
        // The walk: the innermost operation counts the transactions.
        if (!entries.isEmpty() && entries.last().maxCount == 700 && ++published == 3) {
            depth = entries.size();
            tool.Cancel();
        }
    });
    JournalTransactions cancelled(logic);
    {
        WaitToolOperation outer(1);
        build(cancelled);
    }
    QVERIFY(tool.IsCanceled());
    QVERIFY(depth > 0);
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
    return kivtest::RunTestClasses<TestJournalDirectRows>(argc, argv);
}

#include "tst_journaldirect.moc"
