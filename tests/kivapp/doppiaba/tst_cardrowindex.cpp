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

// A random transaction row: most on two accounts, some single-sided so that they form
// multi-row transactions with their neighbours of the same date, some on an unknown account.
TipoRiga RandomTransaction(QRandomGenerator &random, int i, bool multi, bool vat)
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
    return row;
}

// The fixture's chart with two more cost centres and a due VAT code, and random transactions
// in place of the fixture's: most on two accounts, some single-sided so that they form
// multi-row transactions with their neighbours of the same date, some on an unknown account.
void FillRandomBook(Accounting &book, QRandomGenerator &random, int count)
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
        rows.AppendRiga(RandomTransaction(random, i, multi, vat), true);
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
};

void TestCardRowIndex::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
}

void TestCardRowIndex::cleanup()
{
    DeleteAppGlobals();
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
}

void TestCardRowIndex::indexedCardsEqualFullWalk_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<bool>("period");
    QTest::newRow("plain") << 100 << 20261214u << false;
    QTest::newRow("VAT") << 110 << 20261214u << false;
    QTest::newRow("currencies") << 120 << 31u << false;
    QTest::newRow("VAT and currencies") << 130 << 20261214u << false;
    QTest::newRow("VAT and currencies, other seed") << 130 << 5u << false;
    QTest::newRow("VAT and currencies, period") << 130 << 77u << true;
}

void TestCardRowIndex::indexedCardsEqualFullWalk()
{
    QFETCH(int, kind);
    QFETCH(unsigned, seed);
    QFETCH(bool, period);
    Accounting book(kind);
    QVERIFY(book.Fill());
    QRandomGenerator random(seed);
    FillRandomBook(book, random, 200);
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
    const bool multi = logic->GetDatiBaseConta().MultiValuta;
    const bool vat = logic->GetDatiBaseConta().ConIva;
    const QStringList ids = CardIds(logic);
    KDTabDati *moves = logic->GetTabMovimenti();
    logic->KeepCardIndex(true);
    logic->PrepareCardIndex();
    QVERIFY(logic->HasKeptCardIndex());
    QVERIFY(!logic->HasCardRowIndex());
    QCOMPARE(logic->KeptCardIndexReads(), 1);

    int fullReadsExpected = 1;
    int movements = 0;
    for (int step = 0; step < 60; ++step) {
        const int count = moves->GetRowCount();
        const int what = random.bounded(12);
        QString done;
        bool transactionsOnly = true;
        if (what <= 3 && count > 0) {
            // A cell typed: an amount, an account, a date or a VAT code.
            const int row = random.bounded(count);
            const TipoRiga source = RandomTransaction(random, step, multi, vat);
            const int columns[] = {Transactions::Amount, Transactions::AccountCredit,
                                   Transactions::Date, Transactions::VatCode};
            const int column = columns[what];
            QString text = source.GetCampo(column);
            moves->SetCampo(row, column, text);
            done = QStringLiteral("cell %1/%2 = '%3'").arg(row).arg(column).arg(text);
        } else if (what == 4) {
            const int row = count > 0 ? random.bounded(count) : 0;
            moves->InsertRighe(row, RandomTransaction(random, step, multi, vat), true);
            done = QStringLiteral("row inserted at %1").arg(row);
        } else if (what == 5 && count > 0) {
            const int row = random.bounded(count);
            const int removed = qMin(count - row, 1 + random.bounded(3));
            moves->RemoveRighe(row, removed);
            done = QStringLiteral("%1 rows removed at %2").arg(removed).arg(row);
        } else if (what == 6) {
            ListaRighe list = moves->GetRighe();
            list.AppendRiga(RandomTransaction(random, step, multi, vat), true);
            moves->SetRighe(list);
            done = QStringLiteral("row appended");
        } else if (what == 7) {
            // A few rows replaced, as a paste does.
            ListaRighe list = moves->GetRighe();
            for (int n = random.bounded(1, 4); n > 0 && list.GetCount() > 0; --n)
                list.SetRiga(random.bounded(list.GetCount()),
                             RandomTransaction(random, step, multi, vat));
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
            QVERIFY(accounts->GetRighe().FindValue(Accounts::Account, QStringLiteral("1010"), row));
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
            QVERIFY(codes->GetRighe().FindValue(VatCodes::VatCode, QStringLiteral("D8"), row));
            QString rate = random.bounded(2) ? QStringLiteral("7.70") : QStringLiteral("8.00");
            codes->SetCampo(row, VatCodes::VatRate, rate);
            transactionsOnly = false;
            done = QStringLiteral("VAT code D8 rate %1").arg(rate);
        }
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

QTEST_MAIN(TestCardRowIndex)
#include "tst_cardrowindex.moc"
