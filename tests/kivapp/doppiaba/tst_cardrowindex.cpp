// Cards built over the row index (as printing many cards does) against cards built by walking
// every transaction: on seeded random books with VAT, currencies, cost centres, groups and
// multi-row transactions, every card must come out row for row the same, whole periods and
// a period with its carry-forward alike.
#include "columnids.h"
#include "contdoppia.h"

#include "appglobals.h"
#include "cardfixture.h"
#include "gruppiapplicazioni.h"
#include "kdtabdati.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "schedaconto_parametri.h"
#include "strucampichiavisort.h"
#include "tiporiga.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <algorithm>

#include <climits>

#include <sched.h>

using namespace kiv::col;

using namespace cardtest;

namespace {

QString Pick(QRandomGenerator &random, const QStringList &list)
{
    return list.at(random.bounded(list.size()));
}

// An amount from -99.99 to 999.99, never zero.
QString RandomAmount(QRandomGenerator &random)
{
    int cents = random.bounded(1, 100000);
    if (random.bounded(8) == 0)
        cents = -random.bounded(1, 10000);
    return QString::number(cents / 100.0, 'f', 2);
}

// An account text as a user may also type it: with a segment, in brackets (a remark, no
// account), or with a VAT account of its own.
void MakeOdd(QRandomGenerator &random, TipoRiga &row)
{
    for (int column : {Transactions::AccountDebit, Transactions::AccountCredit}) {
        const QString text = row.GetCampo(column);
        if (text.isEmpty())
            continue;
        switch (random.bounded(6)) {
        case 0:
            row.SetCampo(column, text + QStringLiteral(":A1"));
            break;
        case 1:
            row.SetCampo(column, QLatin1Char('[') + text + QLatin1Char(']'));
            break;
        case 2:
            row.SetCampo(column, text + QStringLiteral("::B2"));
            break;
        default:
            break;
        }
    }
    switch (random.bounded(8)) {
    case 0:
        row.SetCampo(Transactions::VatAccount, QStringLiteral("1170:A1"));
        break;
    case 1:
        row.SetCampo(Transactions::VatAccount, QStringLiteral("[1170]"));
        break;
    default:
        break;
    }
    if (random.bounded(8) == 0)
        row.SetCampo(Transactions::Cc1, QStringLiteral("[P1]"));
}

// A random transaction row: most on two accounts, some single-sided so that they form
// multi-row transactions with their neighbours of the same date, some on an unknown account;
// with odd, some account texts written as MakeOdd writes them.
TipoRiga RandomTransaction(QRandomGenerator &random, int i, bool multi, bool vat, bool odd = false)
{
    const QStringList ids = {"1000", "1010", "1100", "1170", "2000",
                             "3000", "3010", "4000", "9999"};
    const QStringList dates = {"20260105", "20260110", "20260110", "20260201",
                               "20260215", "20260301", "20260320", ""};
    const QStringList codes = {"V8", "-V8", "D8", "-D8"};
    TipoRiga row;
    row.SetCampo(Transactions::Date, Pick(random, dates));
    row.SetCampo(Transactions::Description, QStringLiteral("Row %1").arg(i));
    const int shape = random.bounded(10);
    const QString debit = Pick(random, ids);
    QString credit = Pick(random, ids);
    if (shape < 7 || shape == 8)
        row.SetCampo(Transactions::AccountDebit, debit);
    if (shape < 7 || shape == 9)
        row.SetCampo(Transactions::AccountCredit, credit);
    const QString amount = RandomAmount(random);
    row.SetCampo(Transactions::Amount, amount);
    if (multi) {
        const bool euro = random.bounded(3) == 0;
        row.SetCampo(Transactions::ExchangeCurrency,
                     euro ? QStringLiteral("EUR") : QStringLiteral("CHF"));
        row.SetCampo(Transactions::AmountCurrency, euro ? RandomAmount(random) : amount);
        if (euro)
            row.SetCampo(Transactions::ExchangeRate, QStringLiteral("1.5"));
    }
    if (vat && random.bounded(3) == 0)
        row.SetCampo(Transactions::VatCode, Pick(random, codes));
    if (random.bounded(4) == 0)
        row.SetCampo(Transactions::Cc1, random.bounded(2) ? QStringLiteral("P1")
                                                           : QStringLiteral("-P1"));
    if (random.bounded(6) == 0)
        row.SetCampo(Transactions::Cc2, QStringLiteral("C2"));
    if (random.bounded(6) == 0)
        row.SetCampo(Transactions::Cc3, QStringLiteral("C3"));
    if (odd)
        MakeOdd(random, row);
    return row;
}

// The fixture's chart with two more cost centres and a due VAT code, and random transactions
// in place of the fixture's: most on two accounts, some single-sided so that they form
// multi-row transactions with their neighbours of the same date, some on an unknown account.
void FillRandomBook(Accounting &book, QRandomGenerator &random, int count, bool odd = false)
{
    ContDoppia *logic = book.logic;
    const bool multi = logic->GetDatiBaseConta().MultiValuta;
    const bool vat = logic->GetDatiBaseConta().ConIva;
    KDTabDati *accounts = logic->GetTabConti();
    ListaRighe chart = accounts->GetRighe();
    for (const char *centre : {",C2", ";C3"}) {
        TipoRiga row = Row({{Accounts::Account, centre}, {Accounts::Description, "Centre"}});
        if (multi)
            row.SetCampo(Accounts::Currency, QStringLiteral("CHF"));
        chart.AppendRiga(row, true);
    }
    accounts->SetRighe(chart);
    accounts->RebuildKeyIndexes(true);
    if (KDTabDati *codes = logic->GetTabCodiciIva()) {
        ListaRighe list = codes->GetRighe();
        list.AppendRiga(Row({{VatCodes::VatCode, "D8"},
                             {VatCodes::IsDue, "1"},
                             {VatCodes::VatRate, "8.00"},
                             {VatCodes::VatAccount, "2000"}}),
                        true);
        codes->SetRighe(list);
        codes->RebuildKeyIndexes(true);
    }

    ListaRighe rows;
    for (int i = 0; i < count; ++i)
        rows.AppendRiga(RandomTransaction(random, i, multi, vat, odd), true);
    KDTabDati *moves = logic->GetTabMovimenti();
    moves->SetRighe(rows);
    moves->RebuildKeyIndexes(true);
    logic->RecheckAll();
}

// Every account, cost centre and group of the chart, and an id that is none of them.
QStringList CardIds(ContDoppia *logic)
{
    QStringList ids;
    const ListaRighe &chart = logic->GetTabConti()->GetRighe();
    for (int i = 0; i < chart.GetCount(); ++i) {
        const TipoRiga &row = chart.At(i);
        for (int column : {Accounts::Account, Accounts::Group}) {
            const QString id = row.GetCampo(column);
            if (!id.isEmpty())
                ids.append(id);
        }
    }
    ids.append(QStringLiteral("9999"));
    ids.append(QStringLiteral("NONE"));
    return ids;
}

QVector<ListaRighe> BuildCards(ContDoppia *logic, const QStringList &ids, bool period)
{
    QVector<ListaRighe> cards;
    for (const QString &id : ids) {
        SchedaConto_Parametri params;
        params.csConto = id;
        if (period)
            params.periodo.SetPeriodo(QStringLiteral("20260201"), QStringLiteral("20260228"));
        KDTabDati *card = logic->CallBuildAccountCard(params);
        cards.append(card ? card->GetRighe() : ListaRighe());
    }
    return cards;
}

// One seeded change of any kind (cells typed, rows inserted, removed, appended, replaced and
// sorted, a recheck, an account and a VAT code edited); what it did, empty when it failed.
// transactionsOnly: whether only transaction rows changed.
QString RandomChange(ContDoppia *logic, QRandomGenerator &random, int step, bool &transactionsOnly,
                     bool odd = false)
{
    const bool multi = logic->GetDatiBaseConta().MultiValuta;
    const bool vat = logic->GetDatiBaseConta().ConIva;
    KDTabDati *moves = logic->GetTabMovimenti();
    const int count = moves->GetRowCount();
    const int what = random.bounded(12);
    QString done = QStringLiteral("nothing");
    transactionsOnly = true;
    if (what <= 3 && count > 0) {
        // A cell typed: an amount, an account, a date or a VAT code.
        const int row = random.bounded(count);
        const TipoRiga source = RandomTransaction(random, step, multi, vat, odd);
        const int columns[] = {Transactions::Amount, Transactions::AccountCredit,
                               Transactions::Date, Transactions::VatCode};
        const int column = columns[what];
        QString text = source.GetCampo(column);
        moves->SetCampo(row, column, text);
        done = QStringLiteral("cell %1/%2 = '%3'").arg(row).arg(column).arg(text);
    } else if (what == 4) {
        const int row = count > 0 ? random.bounded(count) : 0;
        moves->InsertRighe(row, RandomTransaction(random, step, multi, vat, odd), true);
        done = QStringLiteral("row inserted at %1").arg(row);
    } else if (what == 5 && count > 0) {
        const int row = random.bounded(count);
        const int removed = qMin(count - row, 1 + random.bounded(3));
        moves->RemoveRighe(row, removed);
        done = QStringLiteral("%1 rows removed at %2").arg(removed).arg(row);
    } else if (what == 6) {
        ListaRighe list = moves->GetRighe();
        list.AppendRiga(RandomTransaction(random, step, multi, vat, odd), true);
        moves->SetRighe(list);
        done = QStringLiteral("row appended");
    } else if (what == 7) {
        // A few rows replaced, as a paste does.
        ListaRighe list = moves->GetRighe();
        for (int n = random.bounded(1, 4); n > 0 && list.GetCount() > 0; --n)
            list.SetRiga(random.bounded(list.GetCount()),
                         RandomTransaction(random, step, multi, vat, odd));
        moves->SetRighe(list);
        done = QStringLiteral("rows replaced");
    } else if (what == 8) {
        StruCampiChiaviSort keys;
        keys.SetChiave(0, Transactions::Date, random.bounded(2) == 0);
        moves->Sort(keys);
        done = QStringLiteral("sorted");
    } else if (what == 9) {
        logic->RecheckAll();
        done = QStringLiteral("rechecked");
    } else if (what == 10) {
        // An account of the chart moved to another group, or its currency changed.
        KDTabDati *accounts = logic->GetTabConti();
        int row = -1;
        if (!accounts->GetRighe().FindValue(Accounts::Account, QStringLiteral("1010"), row))
            return QString();
        QString text = random.bounded(2) ? QStringLiteral("EUR") : QStringLiteral("CHF");
        const int column = multi ? Accounts::Currency : Accounts::Description;
        if (!multi)
            text = QStringLiteral("Renamed %1").arg(step);
        accounts->SetCampo(row, column, text);
        transactionsOnly = false;
        done = QStringLiteral("account 1010 column %1 = %2").arg(column).arg(text);
    } else if (vat) {
        KDTabDati *codes = logic->GetTabCodiciIva();
        int row = -1;
        if (!codes->GetRighe().FindValue(VatCodes::VatCode, QStringLiteral("D8"), row))
            return QString();
        QString rate = random.bounded(2) ? QStringLiteral("7.70") : QStringLiteral("8.00");
        codes->SetCampo(row, VatCodes::VatRate, rate);
        transactionsOnly = false;
        done = QStringLiteral("VAT code D8 rate %1").arg(rate);
    }
    return done;
}

} // namespace

class TestCardRowIndex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init();
    void cleanup();

    void indexedCardsEqualFullWalk_data();
    void indexedCardsEqualFullWalk();
    void printingManyCardsLeavesNoIndex();
    void keptIndexFollowsEveryChange_data();
    void keptIndexFollowsEveryChange();
    void keptIndexReadInPartsAmidChanges_data();
    void keptIndexReadInPartsAmidChanges();
    void firstCardReadsOnlyWhatItShows();
    void keptIndexReadAgainAfterAnAccountOrVatCodeEdit_data();
    void keptIndexReadAgainAfterAnAccountOrVatCodeEdit();
    void cardAskedAtEveryStageOfTheIndexEqualsFullWalk_data();
    void cardAskedAtEveryStageOfTheIndexEqualsFullWalk();
    void firstCardAskedAtOnceReadsOnlyItsRows();
    void firstCardAskedAtOnceMakesTheStorageOfItsRowsOnly_data();
    void firstCardAskedAtOnceMakesTheStorageOfItsRowsOnly();
    void cardRowsSortedOnlyWhenOutOfDateOrder_data();
    void cardRowsSortedOnlyWhenOutOfDateOrder();
    void balancesWrittenOnThreadsEqualThoseWrittenAlone_data();
    void balancesWrittenOnThreadsEqualThoseWrittenAlone();
    void cardThreadsFollowTheProcessorsTheProgramMayUse_data();
    void cardThreadsFollowTheProcessorsTheProgramMayUse();
    void cardAskedWhileThePassIsReadOnItsOwnThreadEqualsFullWalk_data();
    void cardAskedWhileThePassIsReadOnItsOwnThreadEqualsFullWalk();
    void passReadOnItsOwnThreadOnlyForLargeBooksAndSeveralProcessors();
};

void TestCardRowIndex::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
}

void TestCardRowIndex::cleanup()
{
    ContDoppia::SetCardIndexWorkers(4096, -1);
    ContDoppia::SetCardIndexBackground(16384, 256);
    DeleteAppGlobals();
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
}

void TestCardRowIndex::indexedCardsEqualFullWalk_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<bool>("period");
    // Threads reading the index's rows besides the calling one.
    QTest::addColumn<int>("workers");
    // Account texts with segments, in brackets, VAT accounts of their own.
    QTest::addColumn<bool>("odd");
    QTest::newRow("plain") << 100 << 20261214u << false << 0 << false;
    QTest::newRow("VAT") << 110 << 20261214u << false << 0 << false;
    QTest::newRow("currencies") << 120 << 31u << false << 0 << false;
    QTest::newRow("VAT and currencies") << 130 << 20261214u << false << 0 << false;
    QTest::newRow("VAT and currencies, other seed") << 130 << 5u << false << 0 << false;
    QTest::newRow("VAT and currencies, period") << 130 << 77u << true << 0 << false;
    QTest::newRow("plain, 3 workers") << 100 << 20261214u << false << 3 << false;
    QTest::newRow("VAT and currencies, 2 workers") << 130 << 20261214u << false << 2 << false;
    QTest::newRow("VAT and currencies, period, 3 workers") << 130 << 77u << true << 3 << false;
    QTest::newRow("plain, odd ids") << 100 << 61u << false << 0 << true;
    QTest::newRow("VAT and currencies, odd ids") << 130 << 62u << false << 0 << true;
    QTest::newRow("VAT and currencies, odd ids, period, 3 workers")
        << 130 << 63u << true << 3 << true;
}

void TestCardRowIndex::indexedCardsEqualFullWalk()
{
    QFETCH(int, kind);
    QFETCH(unsigned, seed);
    QFETCH(bool, period);
    QFETCH(int, workers);
    QFETCH(bool, odd);
    // Some threads with fewer rows than others.
    ContDoppia::SetCardIndexWorkers(0, workers, 7);
    Accounting book(kind);
    QVERIFY(book.Fill());
    QRandomGenerator random(seed);
    FillRandomBook(book, random, 200, odd);
    QCOMPARE(book.logic->GetTabMovimenti()->GetRowCount(), 200);
    const QStringList ids = CardIds(book.logic);

    QVERIFY(!book.logic->HasCardRowIndex());
    const QVector<ListaRighe> walked = BuildCards(book.logic, ids, period);
    QVector<ListaRighe> indexed;
    {
        // As the archive writes its cards: a batch over the kind's generic hooks.
        ContBase::CardBatch batch(book.logic);
        QVERIFY(book.logic->HasCardRowIndex());
        indexed = BuildCards(book.logic, ids, period);
    }
    // The index must not outlive the batch: a later edit would meet a stale one.
    QVERIFY(!book.logic->HasCardRowIndex());
    // With workers the larger cards' rows were made on them: the comparison covers that too.
    QCOMPARE(book.logic->CardRowsMadeOnThreads() > 0, workers > 0);

    int movements = 0;
    for (int c = 0; c < ids.size(); ++c) {
        const ListaRighe &a = walked.at(c);
        const ListaRighe &b = indexed.at(c);
        const QString context = QStringLiteral("seed %1 card %2").arg(seed).arg(ids.at(c));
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
    QVERIFY2(movements > 200, qPrintable(QString::number(movements)));
}

// Printing builds the index for its cards only: a later edit must not meet a stale one, and
// the printed cards equal the cards built one by one.
void TestCardRowIndex::printingManyCardsLeavesNoIndex()
{
    Accounting book(130);
    QVERIFY(book.Fill());
    QRandomGenerator random(20261214u);
    FillRandomBook(book, random, 120);
    const QStringList ids = CardIds(book.logic);

    SchedaConto_Parametri params;
    for (const QString &id : ids)
        params.listaConti.AggiungiVoce(id);
    params.includiContiSenzaMovimenti = true;
    KDTabDati *printed = book.logic->PreparePrintData(params);
    QVERIFY(printed);
    QVERIFY(!book.logic->HasCardRowIndex());
    const ListaRighe printedRows = printed->GetRighe();

    // The same cards one by one without the index, found in the print by their titles.
    QHash<QString, ListaRighe> single;
    for (const QString &id : ids) {
        SchedaConto_Parametri one;
        one.csConto = id;
        KDTabDati *card = book.logic->CallBuildAccountCard(one);
        QVERIFY(card);
        single.insert(card->GetHeaderName(), card->GetRighe());
    }
    QCOMPARE(single.size(), ids.size());
    int at = 0;
    for (int c = 0; c < ids.size(); ++c) {
        // A separator before every card but the first, then the card's title row.
        if (c > 0)
            ++at;
        QVERIFY(at < printedRows.GetCount());
        const QString title = printedRows.At(at++).GetCampo(AccountCard::Description);
        QVERIFY2(single.contains(title), qPrintable(title));
        const ListaRighe card = single.take(title);
        for (int r = 0; r < card.GetCount(); ++r, ++at) {
            QVERIFY2(at < printedRows.GetCount(), qPrintable(title));
            // The print numbers its rows anew; everything else is the card's.
            TipoRiga shown = printedRows.At(at);
            TipoRiga built = card.At(r);
            shown.SetNumero(0);
            built.SetNumero(0);
            QVERIFY2(shown == built,
                     qPrintable(QStringLiteral("card %1 row %2").arg(title).arg(r)));
        }
    }
    QCOMPARE(at, printedRows.GetCount());
}

// The index a window keeps from one card to the next, after seeded changes of every kind
// (cells typed, rows inserted, removed, appended, replaced and sorted, a recheck, an account
// and a VAT code edited): each card equals the card built over an index read afresh (which
// the test above holds equal to a walk over every row). The changes of transaction rows
// alone are taken in without reading every row again.
void TestCardRowIndex::keptIndexFollowsEveryChange_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("plain") << 100 << 3u;
    QTest::newRow("VAT and currencies") << 130 << 20261215u;
    QTest::newRow("VAT and currencies, other seed") << 130 << 8u;
    QTest::newRow("VAT") << 110 << 41u;
}

void TestCardRowIndex::keptIndexFollowsEveryChange()
{
    QFETCH(int, kind);
    QFETCH(unsigned, seed);
    Accounting book(kind);
    QVERIFY(book.Fill());
    QRandomGenerator random(seed);
    FillRandomBook(book, random, 150);
    ContDoppia *logic = book.logic;
    const QStringList ids = CardIds(logic);
    logic->KeepCardIndex(true);
    logic->PrepareCardIndex();
    QVERIFY(logic->HasKeptCardIndex());
    QVERIFY(!logic->HasCardRowIndex());
    QCOMPARE(logic->KeptCardIndexReads(), 1);

    int fullReadsExpected = 1;
    int movements = 0;
    for (int step = 0; step < 60; ++step) {
        bool transactionsOnly = true;
        const QString done = RandomChange(logic, random, step, transactionsOnly);
        QVERIFY2(!done.isEmpty(), "no change made");
        const bool period = random.bounded(3) == 0;
        const QVector<ListaRighe> kept = BuildCards(logic, ids, period);
        if (!transactionsOnly && logic->KeptCardIndexReads() > fullReadsExpected)
            fullReadsExpected = logic->KeptCardIndexReads();
        QVector<ListaRighe> fresh;
        {
            ContBase::CardBatch batch(logic);
            fresh = BuildCards(logic, ids, period);
        }
        QVERIFY(logic->HasKeptCardIndex());
        // The card as a window shows it (one card asked for through the printing data) is the
        // card its own build gives.
        {
            const int c = step % ids.size();
            SchedaConto_Parametri params;
            params.listaConti.AggiungiVoce(ids.at(c));
            if (period)
                params.periodo.SetPeriodo(QStringLiteral("20260201"), QStringLiteral("20260228"));
            KDTabDati *shown = logic->PreparePrintData(params);
            QVERIFY(shown);
            const ListaRighe &a = kept.at(c);
            const ListaRighe &b = shown->GetRighe();
            QVERIFY2(a.GetCount() == b.GetCount(),
                     qPrintable(QStringLiteral("seed %1 step %2 card %3 shown: %4 rows vs %5")
                                    .arg(seed)
                                    .arg(step)
                                    .arg(ids.at(c))
                                    .arg(a.GetCount())
                                    .arg(b.GetCount())));
            for (int r = 0; r < a.GetCount(); ++r) {
                QVERIFY2(a.At(r).CampiValori() == b.At(r).CampiValori(),
                         qPrintable(QStringLiteral("seed %1 step %2 card %3 shown row %4")
                                        .arg(seed)
                                        .arg(step)
                                        .arg(ids.at(c))
                                        .arg(r)));
            }
        }
        for (int c = 0; c < ids.size(); ++c) {
            const ListaRighe &a = fresh.at(c);
            const ListaRighe &b = kept.at(c);
            const QString context =
                QStringLiteral("seed %1 step %2 (%3) card %4").arg(seed).arg(step).arg(done).arg(ids.at(c));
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
        // Transaction rows changed, whatever the way, are taken in one by one.
        if (transactionsOnly)
            QVERIFY2(logic->KeptCardIndexReads() == fullReadsExpected,
                     qPrintable(QStringLiteral("step %1 (%2) read every row").arg(step).arg(done)));
    }
    QVERIFY2(movements > 1000, qPrintable(QString::number(movements)));
    logic->KeepCardIndex(false);
    QVERIFY(!logic->HasKeptCardIndex());
}

// The kept index read in parts, as a window reads it while the program is idle, with seeded
// changes of every kind between the parts: each card over the finished index equals the card
// over an index read afresh in one pass. The parts read the rows as they were when the pass
// began; a change of what else the rows are read with begins the pass again.
void TestCardRowIndex::keptIndexReadInPartsAmidChanges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("workers");
    QTest::addColumn<bool>("odd");
    QTest::newRow("plain") << 100 << 11u << 0 << false;
    QTest::newRow("VAT and currencies") << 130 << 20261216u << 0 << false;
    QTest::newRow("VAT and currencies, 3 workers") << 130 << 20261216u << 3 << false;
    QTest::newRow("VAT, 2 workers") << 110 << 42u << 2 << false;
    QTest::newRow("VAT and currencies, odd ids") << 130 << 71u << 0 << true;
    QTest::newRow("VAT and currencies, odd ids, 2 workers") << 130 << 72u << 2 << true;
}

void TestCardRowIndex::keptIndexReadInPartsAmidChanges()
{
    QFETCH(int, kind);
    QFETCH(unsigned, seed);
    QFETCH(int, workers);
    QFETCH(bool, odd);
    ContDoppia::SetCardIndexWorkers(0, workers, 3);
    Accounting book(kind);
    QVERIFY(book.Fill());
    QRandomGenerator random(seed);
    FillRandomBook(book, random, 150, odd);
    ContDoppia *logic = book.logic;
    const QStringList ids = CardIds(logic);
    constexpr int PartRows = 16;

    int movements = 0;
    int restarts = 0;
    int finishedByCard = 0;
    for (int round = 0; round < 12; ++round) {
        logic->KeepCardIndex(false);
        logic->KeepCardIndex(true);
        QVERIFY(!logic->HasKeptCardIndex());
        const int readsBefore = logic->KeptCardIndexReads();
        // Some rounds leave the pass unfinished: the first card finishes it.
        const int partsToRun = round % 3 == 2 ? 3 : INT_MAX;
        int parts = 0;
        int roundRestarts = 0;
        QStringList done;
        while (parts < partsToRun && logic->PrepareCardIndexPart(PartRows)) {
            ++parts;
            if (random.bounded(3) == 0) {
                bool transactionsOnly = true;
                const QString change = RandomChange(logic, random, round * 100 + parts,
                                                    transactionsOnly, odd);
                QVERIFY2(!change.isEmpty(), "no change made");
                done << change;
                if (!transactionsOnly)
                    ++roundRestarts;
            }
        }
        restarts += roundRestarts;
        // 150 rows and more in parts of 16: the pass took several parts.
        QVERIFY2(parts >= qMin(partsToRun, 9), qPrintable(QString::number(parts)));
        // An account or a VAT code changed once every row was read has the rows read again.
        const int readsAfterParts = logic->KeptCardIndexReads();
        if (partsToRun == INT_MAX) {
            QVERIFY(logic->HasKeptCardIndex());
            QVERIFY2(readsAfterParts >= readsBefore + 1 &&
                         readsAfterParts <= readsBefore + 1 + roundRestarts,
                     qPrintable(QString::number(readsAfterParts - readsBefore)));
        } else {
            QVERIFY(!logic->HasKeptCardIndex());
            QCOMPARE(readsAfterParts, readsBefore);
            ++finishedByCard;
        }
        const bool period = random.bounded(3) == 0;
        const QVector<ListaRighe> kept = BuildCards(logic, ids, period);
        // The pass the parts began is the one the cards used: no second read of every row.
        QCOMPARE(logic->KeptCardIndexReads(),
                 partsToRun == INT_MAX ? readsAfterParts : readsBefore + 1);
        QVector<ListaRighe> fresh;
        {
            ContBase::CardBatch batch(logic);
            fresh = BuildCards(logic, ids, period);
        }
        for (int c = 0; c < ids.size(); ++c) {
            const ListaRighe &a = fresh.at(c);
            const ListaRighe &b = kept.at(c);
            const QString context = QStringLiteral("seed %1 round %2 (%3) card %4")
                                        .arg(seed)
                                        .arg(round)
                                        .arg(done.join(QStringLiteral(", ")))
                                        .arg(ids.at(c));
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
    }
    // The comparison means something only with movements, restarted passes and passes a card
    // finished.
    QVERIFY2(movements > 1000, qPrintable(QString::number(movements)));
    QVERIFY2(restarts > 0, "no change of an account or a VAT code between parts");
    QVERIFY(finishedByCard > 0);
    logic->KeepCardIndex(false);
}

// The index read while idle names only the rows of each account; a card reads whole only the
// rows it shows and those that tell its multi-row transactions apart, once.
void TestCardRowIndex::firstCardReadsOnlyWhatItShows()
{
    Accounting book(100);
    QVERIFY(book.Fill());
    ContDoppia *logic = book.logic;
    ListaRighe rows;
    rows.AppendRiga(Row({{Transactions::Date, "20260105"}, {Transactions::AccountDebit, "1000"},
                         {Transactions::AccountCredit, "3000"}, {Transactions::Amount, "100.00"}}),
                    true);
    rows.AppendRiga(Row({{Transactions::Date, "20260105"}, {Transactions::AccountDebit, "1010"},
                         {Transactions::AccountCredit, "3000"}, {Transactions::Amount, "50.00"}}),
                    true);
    // One transaction over two rows: 1000 on the first, 3010 on the second.
    rows.AppendRiga(Row({{Transactions::Date, "20260110"}, {Transactions::AccountDebit, "1000"},
                         {Transactions::Amount, "30.00"}}),
                    true);
    rows.AppendRiga(Row({{Transactions::Date, "20260110"}, {Transactions::AccountCredit, "3010"},
                         {Transactions::Amount, "30.00"}}),
                    true);
    rows.AppendRiga(Row({{Transactions::Date, "20260201"}, {Transactions::AccountDebit, "4000"},
                         {Transactions::AccountCredit, "1010"}, {Transactions::Amount, "20.00"}}),
                    true);
    rows.AppendRiga(Row({{Transactions::Date, "20260202"}, {Transactions::AccountDebit, "1000"},
                         {Transactions::AccountCredit, "4000"}, {Transactions::Amount, "10.00"}}),
                    true);
    KDTabDati *moves = logic->GetTabMovimenti();
    moves->SetRighe(rows);
    moves->RebuildKeyIndexes(true);
    logic->RecheckAll();

    logic->KeepCardIndex(true);
    for (int part = 0; part < 10 && !logic->HasKeptCardIndex(); ++part)
        (void)logic->PrepareCardIndexPart(2);
    QVERIFY(logic->HasKeptCardIndex());
    QCOMPARE(logic->CardRowsReadWhole(), qint64(0));

    const auto contraOf = [&](const QString &id, int source) {
        SchedaConto_Parametri params;
        params.csConto = id;
        KDTabDati *card = logic->CallBuildAccountCard(params);
        const ListaRighe &shown = card->GetRighe();
        for (int r = 0; r < shown.GetCount(); ++r) {
            if (shown.At(r).GetRigaOrigine() == source)
                return shown.At(r).GetCampo(AccountCard::ContraAccount);
        }
        return QStringLiteral("no row %1").arg(source);
    };
    // 1000: its rows 0, 2 and 5; row 1 shows that no transaction is open before row 2 (50.00 -
    // 50.00 = 0), row 3 closes the one row 2 opens (30.00 - 30.00 = 0): 5 rows.
    QCOMPARE(contraOf(QStringLiteral("1000"), 2), QStringLiteral("[*]"));
    QCOMPARE(logic->CardRowsReadWhole(), qint64(5));
    // 3010: row 3, read already; its contra the account that opened the transaction.
    QCOMPARE(contraOf(QStringLiteral("3010"), 3), QStringLiteral("[1000]"));
    QCOMPARE(logic->CardRowsReadWhole(), qint64(5));
    // 4000: rows 4 and 5, of which row 4 is new.
    QCOMPARE(contraOf(QStringLiteral("4000"), 4), QStringLiteral("1010"));
    QCOMPARE(logic->CardRowsReadWhole(), qint64(6));
    QCOMPARE(logic->KeptCardIndexReads(), 1);
    logic->KeepCardIndex(false);
}

// An edit of an account or a VAT code makes the kept index stale: the idle parts read it again
// by themselves, so that the next card does not.
void TestCardRowIndex::keptIndexReadAgainAfterAnAccountOrVatCodeEdit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("vatCode");
    QTest::newRow("account") << 100 << false;
    QTest::newRow("VAT code") << 110 << true;
}

void TestCardRowIndex::keptIndexReadAgainAfterAnAccountOrVatCodeEdit()
{
    QFETCH(int, kind);
    QFETCH(bool, vatCode);
    Accounting book(kind);
    QVERIFY(book.Fill());
    QRandomGenerator random(91u);
    FillRandomBook(book, random, 150);
    ContDoppia *logic = book.logic;
    logic->KeepCardIndex(true);
    while (logic->PrepareCardIndexPart(16)) {
    }
    QVERIFY(logic->HasKeptCardIndex());
    QCOMPARE(logic->KeptCardIndexReads(), 1);
    // Nothing changed: nothing to read.
    QVERIFY(!logic->PrepareCardIndexPart(16));

    if (vatCode) {
        KDTabDati *codes = logic->GetTabCodiciIva();
        int row = -1;
        QVERIFY(codes->GetRighe().FindValue(VatCodes::VatCode, QStringLiteral("D8"), row));
        QString rate = QStringLiteral("7.70");
        QVERIFY(codes->SetCampo(row, VatCodes::VatRate, rate));
    } else {
        KDTabDati *accounts = logic->GetTabConti();
        int row = -1;
        QVERIFY(accounts->GetRighe().FindValue(Accounts::Account, QStringLiteral("1010"), row));
        QString text = QStringLiteral("Bank renamed");
        QVERIFY(accounts->SetCampo(row, Accounts::Description, text));
    }
    QVERIFY(logic->PrepareCardIndexPart(16));
    int parts = 1;
    while (logic->PrepareCardIndexPart(16))
        ++parts;
    // 150 rows in parts of 16: at least 10 parts.
    QVERIFY2(parts >= 10, qPrintable(QString::number(parts)));
    QVERIFY(logic->HasKeptCardIndex());
    QCOMPARE(logic->KeptCardIndexReads(), 2);

    const QStringList ids = CardIds(logic);
    const QVector<ListaRighe> kept = BuildCards(logic, ids, false);
    QCOMPARE(logic->KeptCardIndexReads(), 2);
    QVector<ListaRighe> fresh;
    {
        ContBase::CardBatch batch(logic);
        fresh = BuildCards(logic, ids, false);
    }
    for (int c = 0; c < ids.size(); ++c) {
        const ListaRighe &a = fresh.at(c);
        const ListaRighe &b = kept.at(c);
        QVERIFY2(a.GetCount() == b.GetCount(), qPrintable(ids.at(c)));
        for (int r = 0; r < a.GetCount(); ++r)
            QVERIFY2(a.At(r) == b.At(r), qPrintable(ids.at(c)));
    }
    logic->KeepCardIndex(false);
}

// A card asked while the kept index is still being read, at every stage of its reading (not
// begun, part read, read, its amounts read ahead), and with rows or accounts edited between
// the parts and the card: every card as a walk over every row gives it, and the index the
// pass finishes afterwards still gives the same cards.
void TestCardRowIndex::cardAskedAtEveryStageOfTheIndexEqualsFullWalk_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("workers");
    QTest::addColumn<bool>("odd");
    QTest::newRow("plain") << 100 << 20261216u << 0 << false;
    QTest::newRow("VAT and currencies") << 130 << 81u << 0 << false;
    QTest::newRow("VAT and currencies, 3 workers") << 130 << 82u << 3 << false;
    QTest::newRow("VAT, 2 workers") << 110 << 83u << 2 << false;
    QTest::newRow("VAT and currencies, odd ids") << 130 << 84u << 0 << true;
    QTest::newRow("VAT and currencies, odd ids, 3 workers") << 130 << 85u << 3 << true;
}

void TestCardRowIndex::cardAskedAtEveryStageOfTheIndexEqualsFullWalk()
{
    QFETCH(int, kind);
    QFETCH(unsigned, seed);
    QFETCH(int, workers);
    QFETCH(bool, odd);
    // Threads of a few rows each, so that the rows after the pass are looked at by several.
    ContDoppia::SetCardIndexWorkers(0, workers, 3);
    Accounting book(kind);
    QVERIFY(book.Fill());
    QRandomGenerator random(seed);
    FillRandomBook(book, random, 150, odd);
    ContDoppia *logic = book.logic;
    const QStringList ids = CardIds(logic);
    constexpr int PartRows = 16;
    // 150 rows in parts of 16: the ids in 10 parts, then the amounts read ahead in 10 more.
    constexpr int Stages = 22;

    int movements = 0;
    int beforeReady = 0;
    int edited = 0;
    for (int stage = 0; stage <= Stages; ++stage) {
        logic->KeepCardIndex(false);
        logic->KeepCardIndex(true);
        for (int part = 0; part < stage; ++part) {
            if (!logic->PrepareCardIndexPart(PartRows))
                break;
        }
        QString change = QStringLiteral("none");
        if (stage % 3 == 1) {
            bool transactionsOnly = true;
            change = RandomChange(logic, random, stage, transactionsOnly, odd);
            QVERIFY2(!change.isEmpty(), "no change made");
            ++edited;
        }
        if (!logic->HasKeptCardIndex())
            ++beforeReady;
        // Each stage asks first for another card.
        QStringList order = ids.mid(stage % ids.size()) + ids.mid(0, stage % ids.size());
        const QVector<ListaRighe> early = BuildCards(logic, order, stage % 2 == 1);
        while (logic->PrepareCardIndexPart(PartRows)) {
        }
        QVERIFY(logic->HasKeptCardIndex());
        const QVector<ListaRighe> later = BuildCards(logic, order, stage % 2 == 1);
        logic->KeepCardIndex(false);
        const QVector<ListaRighe> walked = BuildCards(logic, order, stage % 2 == 1);
        for (int c = 0; c < order.size(); ++c) {
            for (const bool first : {true, false}) {
                const ListaRighe &a = walked.at(c);
                const ListaRighe &b = first ? early.at(c) : later.at(c);
                const QString context =
                    QStringLiteral("seed %1 stage %2 (%3) card %4 %5")
                        .arg(seed)
                        .arg(stage)
                        .arg(change, order.at(c),
                             first ? QStringLiteral("while read") : QStringLiteral("once read"));
                QVERIFY2(
                    a.GetCount() == b.GetCount(),
                    qPrintable(
                        context +
                        QStringLiteral(": %1 rows vs %2").arg(a.GetCount()).arg(b.GetCount())));
                for (int r = 0; r < a.GetCount(); ++r) {
                    QVERIFY2(a.At(r) == b.At(r) && a.At(r).GetTrailing() == b.At(r).GetTrailing(),
                             qPrintable(context + QStringLiteral(" row %1").arg(r)));
                    if (first && a.At(r).GetRigaOrigine() >= 0)
                        ++movements;
                }
            }
        }
    }
    // The comparison means something only with movements, with cards asked before the index
    // was ready, and with edits between the parts and the cards.
    QVERIFY2(movements > 1000, qPrintable(QString::number(movements)));
    QVERIFY2(beforeReady >= 10, qPrintable(QString::number(beforeReady)));
    QVERIFY(edited >= 5);
}

// A card asked as soon as the book is open, before any idle part ran: it reads whole only the
// rows it shows and those that tell its multi-row transactions apart, and leaves the reading
// of every row's ids to the idle parts.
void TestCardRowIndex::firstCardAskedAtOnceReadsOnlyItsRows()
{
    Accounting book(100);
    QVERIFY(book.Fill());
    ContDoppia *logic = book.logic;
    ListaRighe rows;
    rows.AppendRiga(Row({{Transactions::Date, "20260105"},
                         {Transactions::AccountDebit, "1000"},
                         {Transactions::AccountCredit, "3000"},
                         {Transactions::Amount, "100.00"}}),
                    true);
    rows.AppendRiga(Row({{Transactions::Date, "20260105"},
                         {Transactions::AccountDebit, "1010"},
                         {Transactions::AccountCredit, "3000"},
                         {Transactions::Amount, "50.00"}}),
                    true);
    // One transaction over two rows: 1000 on the first, 3010 on the second.
    rows.AppendRiga(Row({{Transactions::Date, "20260110"},
                         {Transactions::AccountDebit, "1000"},
                         {Transactions::Amount, "30.00"}}),
                    true);
    rows.AppendRiga(Row({{Transactions::Date, "20260110"},
                         {Transactions::AccountCredit, "3010"},
                         {Transactions::Amount, "30.00"}}),
                    true);
    // 10000, whose cell holds the text 1000 without naming it.
    rows.AppendRiga(Row({{Transactions::Date, "20260201"},
                         {Transactions::AccountDebit, "4000"},
                         {Transactions::AccountCredit, "10000"},
                         {Transactions::Amount, "20.00"}}),
                    true);
    rows.AppendRiga(Row({{Transactions::Date, "20260202"},
                         {Transactions::AccountDebit, "1000"},
                         {Transactions::AccountCredit, "4000"},
                         {Transactions::Amount, "10.00"}}),
                    true);
    KDTabDati *moves = logic->GetTabMovimenti();
    moves->SetRighe(rows);
    moves->RebuildKeyIndexes(true);
    logic->RecheckAll();

    logic->KeepCardIndex(true);
    QCOMPARE(logic->CardIndexPassRows(), -1);
    QCOMPARE(logic->CardRowsReadWhole(), qint64(0));
    const auto card = [&](const QString &id) {
        SchedaConto_Parametri params;
        params.csConto = id;
        KDTabDati *built = logic->CallBuildAccountCard(params);
        QStringList shown;
        const ListaRighe &list = built->GetRighe();
        for (int r = 0; r < list.GetCount(); ++r) {
            if (list.At(r).GetRigaOrigine() >= 0)
                shown << QStringLiteral("%1 %2")
                             .arg(list.At(r).GetRigaOrigine())
                             .arg(list.At(r).GetCampo(AccountCard::ContraAccount));
        }
        return shown.join(QStringLiteral(", "));
    };
    // 1000: its rows 0, 2 and 5; row 1 shows that no transaction is open before row 2 (50.00 -
    // 50.00 = 0), row 3 closes the one row 2 opens (30.00 - 30.00 = 0): 5 rows read whole.
    QCOMPARE(card(QStringLiteral("1000")), QStringLiteral("0 3000, 2 [*], 5 4000"));
    QCOMPARE(logic->CardRowsReadWhole(), qint64(5));
    // The pass began and read no row's ids yet: the card waited for none of it.
    QCOMPARE(logic->CardIndexPassRows(), 0);
    QVERIFY(!logic->HasKeptCardIndex());
    QCOMPARE(logic->KeptCardIndexReads(), 0);
    // 3010: row 3, read already; its contra the account that opened the transaction.
    QCOMPARE(card(QStringLiteral("3010")), QStringLiteral("3 [1000]"));
    QCOMPARE(logic->CardRowsReadWhole(), qint64(5));
    // Half the ids read by an idle part: 4000 from its list (row 4) and the rows after it (row
    // 5); row 4 is new.
    QVERIFY(logic->PrepareCardIndexPart(3));
    QCOMPARE(logic->CardIndexPassRows(), 3);
    QCOMPARE(card(QStringLiteral("4000")), QStringLiteral("4 10000, 5 1000"));
    QCOMPARE(logic->CardRowsReadWhole(), qint64(6));
    QCOMPARE(logic->KeptCardIndexReads(), 0);
    // The pass goes on from there; the rows the cards read are not read again ahead.
    while (!logic->HasKeptCardIndex())
        QVERIFY(logic->PrepareCardIndexPart(3));
    QCOMPARE(logic->KeptCardIndexReads(), 1);
    while (logic->PrepareCardIndexPart(3)) {
    }
    // Every row was read whole by a card already: nothing left to read ahead.
    QCOMPARE(logic->CardRowsReadWhole(), qint64(6));
    QCOMPARE(card(QStringLiteral("1000")), QStringLiteral("0 3000, 2 [*], 5 4000"));
    QCOMPARE(logic->CardRowsReadWhole(), qint64(6));
    logic->KeepCardIndex(false);
}

// A card asked as soon as a large book is open: the per-row storage of the index is made only
// around the rows the card reads, not for every row of the book, and the pass makes the rest
// as it reads it.
void TestCardRowIndex::firstCardAskedAtOnceMakesTheStorageOfItsRowsOnly_data()
{
    QTest::addColumn<int>("workers");
    QTest::newRow("this thread") << 0;
    QTest::newRow("4 threads") << 3;
}

void TestCardRowIndex::firstCardAskedAtOnceMakesTheStorageOfItsRowsOnly()
{
    QFETCH(int, workers);
    ContDoppia::SetCardIndexWorkers(0, workers, 3);
    Accounting book(100);
    QVERIFY(book.Fill());
    ContDoppia *logic = book.logic;
    // 3,000 rows of 4000 against 2000; rows 100, 1500 and 2900 of 1000 against 3000 (no other
    // account cell holds the text 1000).
    constexpr int Count = 3000;
    const QVector<int> cash{100, 1500, 2900};
    ListaRighe rows;
    for (int i = 0; i < Count; ++i) {
        const bool mine = cash.contains(i);
        TipoRiga row = Row({{Transactions::Date, "20260105"}, {Transactions::Amount, "1.00"}});
        row.SetCampo(Transactions::AccountDebit,
                     mine ? QStringLiteral("1000") : QStringLiteral("4000"));
        row.SetCampo(Transactions::AccountCredit,
                     mine ? QStringLiteral("3000") : QStringLiteral("2000"));
        rows.AppendRiga(row, true);
    }
    KDTabDati *moves = logic->GetTabMovimenti();
    moves->SetRighe(rows);
    moves->RebuildKeyIndexes(true);
    logic->RecheckAll();

    logic->KeepCardIndex(true);
    QCOMPARE(logic->CardIndexChunksMade(), -1);
    SchedaConto_Parametri params;
    params.csConto = QStringLiteral("1000");
    KDTabDati *built = logic->CallBuildAccountCard(params);
    QStringList shown;
    for (int r = 0; r < built->GetRighe().GetCount(); ++r) {
        const TipoRiga &row = built->GetRighe().At(r);
        if (row.GetRigaOrigine() >= 0)
            shown << QStringLiteral("%1 %2 %3")
                         .arg(row.GetRigaOrigine())
                         .arg(row.GetCampo(AccountCard::ContraAccount), row.GetCampo(AccountCard::Balance));
    }
    // Opening 1000.00, then 1.00 a row: 1001.00, 1002.00, 1003.00.
    QCOMPARE(shown.join(QStringLiteral(", ")),
             QStringLiteral("100 3000 1001.00, 1500 3000 1002.00, 2900 3000 1003.00"));
    QCOMPARE(logic->CardRowsReadWhole(), qint64(3));
    QCOMPARE(logic->CardIndexPassRows(), 0);
    // Rows 100, 1500 and 2900 lie in the chunks 100 / 32 = 3, 1500 / 32 = 46 and
    // 2900 / 32 = 90: three chunks of 32 rows, not the 94 of 3,000 rows.
    QCOMPARE(ContDoppia::CardIndexChunkRows, 32);
    QCOMPARE(logic->CardIndexChunksMade(), 3);
    while (!logic->HasKeptCardIndex())
        QVERIFY(logic->PrepareCardIndexPart(1000));
    // 3,000 / 32 = 93.75: 94 chunks once every row's ids are read.
    QCOMPARE(logic->CardIndexChunksMade(), 94);
    QCOMPARE(logic->CardRowsReadWhole(), qint64(3));
    logic->KeepCardIndex(false);
}

// A card lists its rows in table order, and a book mostly keeps its rows by date: the card is
// sorted by date only when its rows are not in that order already, and comes out the same.
void TestCardRowIndex::cardRowsSortedOnlyWhenOutOfDateOrder_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("sorts");
    // Opening 1000.00, then 10.00 a row in the card's order.
    QTest::addColumn<QString>("balances");
    const QString three = QStringLiteral("1010.00 1020.00 1030.00");
    QTest::newRow("rising") << QStringList{"20260105", "20260106", "20260110"}
                            << QStringLiteral("0 1 2") << 0 << three;
    QTest::newRow("rising, a day twice") << QStringList{"20260105", "20260110", "20260110"}
                                         << QStringLiteral("0 1 2") << 0 << three;
    QTest::newRow("a later day first") << QStringList{"20260110", "20260105", "20260105"}
                                       << QStringLiteral("1 2 0") << 1 << three;
    // Without a date the row is placed first, before every dated one; it is ignored and
    // posts nothing: 1000.00, then 1010.00 and 1020.00.
    const QString ignoredFirst = QStringLiteral("1000.00 1010.00 1020.00");
    QTest::newRow("no date last") << QStringList{"20260105", "20260106", ""}
                                  << QStringLiteral("2 0 1") << 1 << ignoredFirst;
    QTest::newRow("no date first") << QStringList{"", "20260105", "20260106"}
                                   << QStringLiteral("0 1 2") << 0 << ignoredFirst;
    // Read as a whole number a date of nine digits comes after every one of eight.
    QTest::newRow("a date of nine digits") << QStringList{"202601050", "20260106", "20260107"}
                                           << QStringLiteral("1 2 0") << 1 << three;
}

void TestCardRowIndex::cardRowsSortedOnlyWhenOutOfDateOrder()
{
    QFETCH(QStringList, dates);
    QFETCH(QString, order);
    QFETCH(int, sorts);
    QFETCH(QString, balances);
    Accounting book(100);
    QVERIFY(book.Fill());
    ContDoppia *logic = book.logic;
    ListaRighe rows;
    for (const QString &date : dates) {
        TipoRiga row = Row({{Transactions::AccountDebit, "1000"},
                            {Transactions::AccountCredit, "3000"},
                            {Transactions::Amount, "10.00"}});
        row.SetCampo(Transactions::Date, date);
        rows.AppendRiga(row, true);
    }
    KDTabDati *moves = logic->GetTabMovimenti();
    moves->SetRighe(rows);
    moves->RebuildKeyIndexes(true);
    logic->RecheckAll();
    for (const bool kept : {false, true}) {
        logic->KeepCardIndex(kept);
        const int before = logic->CardRowSorts();
        SchedaConto_Parametri params;
        params.csConto = QStringLiteral("1000");
        KDTabDati *built = logic->CallBuildAccountCard(params);
        QStringList origins;
        QStringList shown;
        const ListaRighe &list = built->GetRighe();
        for (int r = 0; r < list.GetCount(); ++r) {
            if (list.At(r).GetRigaOrigine() >= 0) {
                origins << QString::number(list.At(r).GetRigaOrigine());
                shown << list.At(r).GetCampo(AccountCard::Balance);
            }
        }
        QCOMPARE(origins.join(QLatin1Char(' ')), order);
        QCOMPARE(shown.join(QLatin1Char(' ')), balances);
        QCOMPARE(logic->CardRowSorts() - before, sorts);
    }
    logic->KeepCardIndex(false);
}

// A program kept to one processor (a container's share, taskset) finds, reads and makes a
// card's rows on the calling thread alone, and a program of two processors on threads as one
// of four does, whatever number of processors the machine has.
void TestCardRowIndex::cardThreadsFollowTheProcessorsTheProgramMayUse_data()
{
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("threads");
    // One processor: the calling thread alone; from two on, three workers besides it, the
    // rows cut as on four processors.
    QTest::newRow("1 processor") << 1 << 1;
    QTest::newRow("2 processors") << 2 << 4;
    QTest::newRow("3 processors") << 3 << 4;
}

void TestCardRowIndex::cardThreadsFollowTheProcessorsTheProgramMayUse()
{
    QFETCH(int, cores);
    QFETCH(int, threads);
    cpu_set_t all;
    CPU_ZERO(&all);
    QCOMPARE(sched_getaffinity(0, sizeof(all), &all), 0);
    if (CPU_COUNT(&all) < cores)
        QSKIP("fewer processors than the case keeps");
    cpu_set_t kept;
    CPU_ZERO(&kept);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &kept);
            ++taken;
        }
    }
    QCOMPARE(sched_setaffinity(0, sizeof(kept), &kept), 0);
    struct Restore
    {
        cpu_set_t set;
        ~Restore() { (void)sched_setaffinity(0, sizeof(set), &set); }
    } restore{all};

    // As many threads as help, each with at least 3 rows.
    ContDoppia::SetCardIndexWorkers(0, -1, 3);
    Accounting book(100);
    QVERIFY(book.Fill());
    ContDoppia *logic = book.logic;
    // 3,000 rows of 4000 against 2000, every tenth of 1000 against 3000 instead.
    constexpr int Count = 3000;
    ListaRighe rows;
    for (int i = 0; i < Count; ++i) {
        const bool mine = i % 10 == 0;
        TipoRiga row = Row({{Transactions::Date, "20260105"}, {Transactions::Amount, "1.00"}});
        row.SetCampo(Transactions::AccountDebit,
                     mine ? QStringLiteral("1000") : QStringLiteral("4000"));
        row.SetCampo(Transactions::AccountCredit,
                     mine ? QStringLiteral("3000") : QStringLiteral("2000"));
        rows.AppendRiga(row, true);
    }
    KDTabDati *moves = logic->GetTabMovimenti();
    moves->SetRighe(rows);
    moves->RebuildKeyIndexes(true);
    logic->RecheckAll();

    // Asked before the index is read (its rows found on threads), then once it is.
    logic->KeepCardIndex(true);
    for (int asked = 0; asked < 2; ++asked) {
        SchedaConto_Parametri params;
        params.csConto = QStringLiteral("1000");
        KDTabDati *built = logic->CallBuildAccountCard(params);
        QCOMPARE(logic->CardThreadsLastUsed(), threads);
        // The opening 1000.00 and 300 rows of 1.00: the last row's balance is 1300.00, on
        // the card's 302nd row (the opening, 300 rows; the totals row after them).
        const ListaRighe &card = built->GetRighe();
        QCOMPARE(card.GetCount(), 302);
        QCOMPARE(card.At(300).GetCampo(AccountCard::Balance), QStringLiteral("1300.00"));
        QCOMPARE(card.At(300).GetRigaOrigine(), 2990);
        while (logic->PrepareCardIndexPart(1000)) {
        }
        QVERIFY(logic->HasKeptCardIndex());
    }
    logic->KeepCardIndex(false);
}

// The running balances of a large card are summed in table order and their texts written
// on several threads: every card, with its carry-forward and totals, comes out as written by
// the calling thread alone.
void TestCardRowIndex::balancesWrittenOnThreadsEqualThoseWrittenAlone_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<bool>("period");
    QTest::addColumn<int>("workers");
    QTest::newRow("plain, 3 workers") << 100 << 11u << false << 3;
    QTest::newRow("VAT and currencies, 1 worker") << 130 << 12u << false << 1;
    QTest::newRow("VAT and currencies, period, 3 workers") << 130 << 13u << true << 3;
    QTest::newRow("currencies, period, 2 workers") << 120 << 14u << true << 2;
}

void TestCardRowIndex::balancesWrittenOnThreadsEqualThoseWrittenAlone()
{
    QFETCH(int, kind);
    QFETCH(unsigned, seed);
    QFETCH(bool, period);
    QFETCH(int, workers);
    Accounting book(kind);
    QVERIFY(book.Fill());
    QRandomGenerator random(seed);
    FillRandomBook(book, random, 300);
    const QStringList ids = CardIds(book.logic);

    ContDoppia::SetCardIndexWorkers(0, 0, 7);
    const QVector<ListaRighe> alone = BuildCards(book.logic, ids, period);
    // Threads from 7 rows each on: every card of 14 rows or more.
    ContDoppia::SetCardIndexWorkers(0, workers, 7);
    int mostThreads = 0;
    QVector<ListaRighe> onThreads;
    for (const QString &id : ids) {
        onThreads += BuildCards(book.logic, {id}, period);
        mostThreads = std::max(mostThreads, book.logic->CardThreadsLastUsed());
    }
    QCOMPARE(mostThreads, workers + 1);

    int balances = 0;
    for (int c = 0; c < ids.size(); ++c) {
        const ListaRighe &a = alone.at(c);
        const ListaRighe &b = onThreads.at(c);
        const QString context = QStringLiteral("seed %1 card %2").arg(seed).arg(ids.at(c));
        QVERIFY2(a.GetCount() == b.GetCount(), qPrintable(context));
        for (int r = 0; r < a.GetCount(); ++r) {
            QVERIFY2(a.At(r) == b.At(r) && a.At(r).GetTrailing() == b.At(r).GetTrailing() &&
                         a.At(r).GetNumero() == b.At(r).GetNumero(),
                     qPrintable(context + QStringLiteral(" row %1").arg(r)));
            if (!a.At(r).GetCampo(AccountCard::Balance).isEmpty())
                ++balances;
        }
    }
    // The comparison means something only when the cards hold balances.
    QVERIFY2(balances > 300, qPrintable(QString::number(balances)));
}

void TestCardRowIndex::cardAskedWhileThePassIsReadOnItsOwnThreadEqualsFullWalk_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<bool>("odd");
    QTest::newRow("plain") << 100 << 20261217u << false;
    QTest::newRow("VAT and currencies") << 130 << 91u << false;
    QTest::newRow("VAT and currencies, odd ids") << 130 << 92u << true;
}

// The pass begun on a thread of its own as the window begins it, held at a row the test
// chooses, then, while that thread holds there, an edit and the cards: every card equals the one
// built by walking every row, the thread hands over exactly the rows it read, and once the pass
// is done the index it read is the one kept.
void TestCardRowIndex::cardAskedWhileThePassIsReadOnItsOwnThreadEqualsFullWalk()
{
    QFETCH(int, kind);
    QFETCH(unsigned, seed);
    QFETCH(bool, odd);
    // A few rows between two looks at whether to stop, so that a hold row between them is met
    // by a shorter read.
    ContDoppia::SetCardIndexBackground(0, 4, true);
    Accounting book(kind);
    QVERIFY(book.Fill());
    QRandomGenerator random(seed);
    constexpr int Rows = 1500;
    FillRandomBook(book, random, Rows, odd);
    ContDoppia *logic = book.logic;
    // The accounts' cards, and those of the cost centres (their ids begin with a point, a
    // comma or a semicolon), the groups and the ids of nothing.
    QStringList accounts;
    QStringList others;
    const ListaRighe &chart = logic->GetTabConti()->GetRighe();
    for (const QString &id : CardIds(logic)) {
        bool account = !id.isEmpty() && !QStringLiteral(".,;:").contains(id.at(0));
        bool inChart = false;
        for (int i = 0; i < chart.GetCount() && !inChart; ++i)
            inChart = chart.At(i).GetCampo(Accounts::Account) == id;
        (account && inChart ? accounts : others).append(id);
    }
    QVERIFY(accounts.size() > 3 && others.size() > 2);
    const auto Rotated = [](const QStringList &list, int by) {
        return list.mid(by % list.size()) + list.mid(0, by % list.size());
    };

    // Where the thread holds: before any row, after one, between two looks, at the last row
    // (-1), and a few in between.
    constexpr int HoldRows[] = {0, 1, 5, 333, 750, 1021, -1, 1497};
    int movements = 0;
    int edited = 0;
    for (int round = 0; round < 8; ++round) {
        logic->KeepCardIndex(false);
        logic->KeepCardIndex(true);
        const int count = logic->GetTabMovimenti()->GetRowCount();
        const int hold = HoldRows[round] < 0 ? count - 1 : std::min(HoldRows[round], count - 1);
        logic->HoldNextCardIndexReaderAt(hold);
        QVERIFY(logic->BeginCardIndexInBackground());
        QVERIFY2(logic->WaitForCardIndexReaderHeld(120),
                 qPrintable(QStringLiteral("round %1: the thread never held").arg(round)));
        QVERIFY(logic->CardIndexReadInBackground());
        QCOMPARE(logic->CardIndexPassRows(), hold);
        const qint64 readBefore = logic->CardIndexRowsReadInBackground();
        QString change = QStringLiteral("none");
        if (round % 2 == 1) {
            bool transactionsOnly = true;
            change = RandomChange(logic, random, round, transactionsOnly, odd);
            QVERIFY2(!change.isEmpty(), "no change made");
            ++edited;
        }
        const bool period = round % 3 == 2;
        // The accounts' cards first: each takes the rows the thread has read from its lists
        // and looks at the others itself, and none finishes the pass. A group's card first,
        // in two rounds, finishes the pass on this thread before any account's.
        const bool groupsFirst = round == 4 || round == 7;
        const QStringList accountsOrder = Rotated(accounts, round);
        const QStringList othersOrder = Rotated(others, round);
        const QStringList order =
            groupsFirst ? othersOrder + accountsOrder : accountsOrder + othersOrder;
        QVector<ListaRighe> early = BuildCards(logic, groupsFirst ? othersOrder : accountsOrder,
                                               period);
        // The first card stopped the thread where it held and took over what it had read.
        QVERIFY(!logic->CardIndexReadInBackground());
        QCOMPARE(logic->CardIndexRowsReadInBackground() - readBefore, qint64(hold));
        if (!groupsFirst && round % 2 == 0) {
            QVERIFY(!logic->HasKeptCardIndex());
            QCOMPARE(logic->CardIndexPassRows(), hold);
        }
        early += BuildCards(logic, groupsFirst ? accountsOrder : othersOrder, period);
        // The rest of the pass on its own thread again, as the window's idle parts go on.
        while (logic->PrepareCardIndexPart(64)) {
            if (logic->CardIndexReadInBackground())
                QThread::yieldCurrentThread();
        }
        QVERIFY(logic->HasKeptCardIndex());
        QVERIFY(!logic->CardIndexReadInBackground());
        const QVector<ListaRighe> later = BuildCards(logic, order, period);
        logic->KeepCardIndex(false);
        const QVector<ListaRighe> walked = BuildCards(logic, order, period);
        for (int c = 0; c < order.size(); ++c) {
            for (const bool first : {true, false}) {
                const ListaRighe &a = walked.at(c);
                const ListaRighe &b = first ? early.at(c) : later.at(c);
                const QString context =
                    QStringLiteral("seed %1 round %2 (%3, thread held at row %4) card %5 %6")
                        .arg(seed)
                        .arg(round)
                        .arg(change)
                        .arg(hold)
                        .arg(order.at(c),
                             first ? QStringLiteral("while read") : QStringLiteral("once read"));
                QVERIFY2(
                    a.GetCount() == b.GetCount(),
                    qPrintable(
                        context +
                        QStringLiteral(": %1 rows vs %2").arg(a.GetCount()).arg(b.GetCount())));
                for (int r = 0; r < a.GetCount(); ++r) {
                    QVERIFY2(a.At(r) == b.At(r) && a.At(r).GetTrailing() == b.At(r).GetTrailing(),
                             qPrintable(context + QStringLiteral(" row %1").arg(r)));
                    if (first && a.At(r).GetRigaOrigine() >= 0)
                        ++movements;
                }
            }
        }
    }
    QVERIFY2(movements > 5000, qPrintable(QString::number(movements)));
    QVERIFY(edited > 0);
}

// Where the pass is read: on its own thread from the given size of book on and with two
// processors or more the program may use; else in the idle parts, on the calling thread.
// Every row is read once either way.
void TestCardRowIndex::passReadOnItsOwnThreadOnlyForLargeBooksAndSeveralProcessors()
{
    Accounting book(130);
    QVERIFY(book.Fill());
    QRandomGenerator random(20261218u);
    constexpr int Rows = 600;
    FillRandomBook(book, random, Rows, false);
    ContDoppia *logic = book.logic;

    // A smaller book: nothing begun, the idle parts read the rows here.
    ContDoppia::SetCardIndexBackground(Rows + 1, 16, true);
    logic->KeepCardIndex(true);
    QVERIFY(!logic->BeginCardIndexInBackground());
    int parts = 0;
    while (logic->PrepareCardIndexPart(100)) {
        QVERIFY(!logic->CardIndexReadInBackground());
        ++parts;
    }
    QVERIFY(logic->HasKeptCardIndex());
    QCOMPARE(logic->CardIndexRowsReadInBackground(), qint64(0));
    // 600 rows in parts of 100, then their amounts ahead in as many.
    QVERIFY2(parts >= 6, qPrintable(QString::number(parts)));

    // Large enough: begun by the window or by the first idle part, read there whole.
    ContDoppia::SetCardIndexBackground(Rows, 16, true);
    for (const bool byWindow : {true, false}) {
        logic->KeepCardIndex(false);
        logic->KeepCardIndex(true);
        const int reads = logic->KeptCardIndexReads();
        const qint64 before = logic->CardIndexRowsReadInBackground();
        if (byWindow)
            QVERIFY(logic->BeginCardIndexInBackground());
        while (logic->PrepareCardIndexPart(100)) {
            if (logic->CardIndexReadInBackground())
                QThread::yieldCurrentThread();
        }
        QVERIFY(logic->HasKeptCardIndex());
        QCOMPARE(logic->KeptCardIndexReads(), reads + 1);
        QCOMPARE(logic->CardIndexRowsReadInBackground() - before, qint64(Rows));
    }

    // One processor the program may use: the thread would only take the window's time.
    cpu_set_t all;
    QCOMPARE(sched_getaffinity(0, sizeof(all), &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    QCOMPARE(sched_setaffinity(0, sizeof(one), &one), 0);
    ContDoppia::SetCardIndexBackground(Rows, 16, false);
    logic->KeepCardIndex(false);
    logic->KeepCardIndex(true);
    const bool begun = logic->BeginCardIndexInBackground();
    QCOMPARE(sched_setaffinity(0, sizeof(all), &all), 0);
    QVERIFY(!begun);
    logic->KeepCardIndex(false);
}

QTEST_MAIN(TestCardRowIndex)
#include "tst_cardrowindex.moc"
