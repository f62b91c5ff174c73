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

    const QStringList ids = {"1000", "1010", "1100", "1170", "2000",
                             "3000", "3010", "4000", "9999"};
    const QStringList dates = {"20260105", "20260110", "20260110", "20260201",
                               "20260215", "20260301", "20260320", ""};
    const QStringList codes = {"V8", "-V8", "D8", "-D8"};
    ListaRighe rows;
    for (int i = 0; i < count; ++i) {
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
        rows.AppendRiga(row, true);
    }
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

QTEST_MAIN(TestCardRowIndex)
#include "tst_cardrowindex.moc"
