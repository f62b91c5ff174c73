// Account cards for printing: the cards of several accounts one after the other in the
// AccountCard table, with the section-header and separator rows the table report reads.
// The fixture is cardfixture.h: 1000 Cash and 3010 Other revenue have transactions,
// 1100 Receivables has none.
#include "columnids.h"
#include "contdoppia.h"

#include "appglobals.h"
#include "cardfixture.h"
#include "gruppiapplicazioni.h"
#include "kdtabdati.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "schedaconto_parametri.h"
#include "stileriga.h"
#include "tiporiga.h"
#include "waittool.h"

#include <QTest>

using namespace kiv::col;
using namespace cardtest;

namespace {

constexpr int ColMarker = 3;
constexpr int ColSectionTitle = 203;
constexpr int ColNoColumnHeaders = 204;
constexpr int ColLinesBeforeEnd = 205;

QVector<TipoRiga> Rows(const KDTabDati *table)
{
    QVector<TipoRiga> rows;
    for (int i = 0; i < table->GetRowCount(); ++i)
        rows.append(table->GetRighe().At(i));
    return rows;
}

// The card of one account alone, as the builder makes it.
QVector<TipoRiga> SingleCard(ContDoppia *logic, const QString &account, QString *title = nullptr)
{
    SchedaConto_Parametri params;
    params.csConto = account;
    KDTabDati *card = logic->CallBuildAccountCard(params);
    if (!card)
        return {};
    if (title)
        *title = card->GetHeaderName();
    return Rows(card);
}

SchedaConto_Parametri ListOf(std::initializer_list<const char *> accounts)
{
    SchedaConto_Parametri params;
    for (const char *account : accounts)
        params.listaConti.AggiungiVoce(QString::fromLatin1(account));
    return params;
}

// Rows compare by their values, not by their numbers in the list.
bool SameValues(const TipoRiga &a, const TipoRiga &b)
{
    return a.CampiValori() == b.CampiValori() && a.GetIntero1() == b.GetIntero1() &&
           a.GetRigaOrigine() == b.GetRigaOrigine();
}

} // namespace

class TestPrintData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    void singleAccountWithoutTransactions()
    {
        Accounting book;
        QVERIFY(book.Fill());
        const QVector<TipoRiga> alone = SingleCard(book.logic, QStringLiteral("1100"));
        SchedaConto_Parametri params = ListOf({"1100"});
        KDTabDati *table = book.logic->PreparePrintData(params);
        QCOMPARE(table, book.logic->GetTabSchedaConto());
        const QVector<TipoRiga> rows = Rows(table);
        // Only the card: no header, no separator, even without transactions.
        QCOMPARE(rows.size(), alone.size());
        for (int i = 0; i < rows.size(); ++i) {
            QVERIFY(rows.at(i).GetCampo(ColMarker).isEmpty());
            QVERIFY(SameValues(rows.at(i), alone.at(i)));
        }
        // A single account stays the current one and names the table.
        QCOMPARE(params.csConto, QStringLiteral("1100"));
        QCOMPARE(table->GetProperty(10), QStringLiteral("1100"));
        QVERIFY(!params.schedaConMovimenti);
    }

    void threeAccountsSkipTheEmptyOne()
    {
        Accounting book;
        QVERIFY(book.Fill());
        QString title1, title3;
        const QVector<TipoRiga> card1 = SingleCard(book.logic, QStringLiteral("1000"), &title1);
        const QVector<TipoRiga> card3 = SingleCard(book.logic, QStringLiteral("3010"), &title3);
        QCOMPARE(title1, QStringLiteral("1000 CHF Cash"));
        QCOMPARE(title3, QStringLiteral("3010 CHF Other revenue"));
        QVERIFY(!card1.isEmpty());
        QVERIFY(!card3.isEmpty());

        // Listed out of order: the (empty) sort texts keep the list order, the ids sort it.
        SchedaConto_Parametri params = ListOf({"3010", "1100", "1000"});
        params.ordineAlfabetico = true;
        KDTabDati *table = book.logic->PreparePrintData(params);
        QVERIFY(table);
        const QVector<TipoRiga> rows = Rows(table);
        // header 1, card 1, separator, header 3, card 3
        QCOMPARE(rows.size(), 1 + card1.size() + 1 + 1 + card3.size());

        const TipoRiga &header1 = rows.at(0);
        QCOMPARE(header1.GetCampo(ColMarker), QStringLiteral("SECTION_HEADER"));
        QCOMPARE(header1.GetCampo(ColSectionTitle), title1);
        QCOMPARE(header1.GetCampo(AccountCard::Description), title1);
        // Defaults: 3 lines before the end of the page, headers repeated, one per page.
        QCOMPARE(header1.GetCampo(ColLinesBeforeEnd), QStringLiteral("3"));
        QVERIFY(!header1.HasCampo(ColNoColumnHeaders));
        QCOMPARE(header1.GetFlag() & 0x01, 0x01);
        QCOMPARE(header1.GetStile(), StileRiga::DefaultCode());
        QCOMPARE(header1.GetIntero1(), 2);
        for (int i = 0; i < card1.size(); ++i)
            QVERIFY2(SameValues(rows.at(1 + i), card1.at(i)), qPrintable(QString::number(i)));

        const int sep = 1 + card1.size();
        QCOMPARE(rows.at(sep).GetCampo(ColMarker), QStringLiteral("NOPRINT"));
        QCOMPARE(rows.at(sep).GetIntero1(), 2);
        QCOMPARE(rows.at(sep + 1).GetCampo(ColMarker), QStringLiteral("SECTION_HEADER"));
        QCOMPARE(rows.at(sep + 1).GetCampo(ColSectionTitle), title3);
        for (int i = 0; i < card3.size(); ++i)
            QVERIFY(SameValues(rows.at(sep + 2 + i), card3.at(i)));

        // Several accounts: no current account; the card flag cleared.
        QVERIFY(params.csConto.isEmpty());
        QVERIFY(!params.schedaConMovimenti);
        QCOMPARE(table->GetExtractSourceId(), 103);
    }

    void includeAccountsWithoutTransactions()
    {
        Accounting book;
        QVERIFY(book.Fill());
        const QVector<TipoRiga> empty = SingleCard(book.logic, QStringLiteral("1100"));
        SchedaConto_Parametri params = ListOf({"1000", "1100"});
        params.includiContiSenzaMovimenti = true;
        const QVector<TipoRiga> rows = Rows(book.logic->PreparePrintData(params));
        int headers = 0, separators = 0;
        for (const TipoRiga &row : rows) {
            headers += row.GetCampo(ColMarker) == QLatin1String("SECTION_HEADER");
            separators += row.GetCampo(ColMarker) == QLatin1String("NOPRINT");
        }
        QCOMPARE(headers, 2);
        QCOMPARE(separators, 1);
        // The empty card ends the table: its header and whatever the builder gave.
        QCOMPARE(rows.at(rows.size() - 1 - empty.size()).GetCampo(ColSectionTitle),
                 QStringLiteral("1100 CHF Receivables"));
    }

    void headerRowOptions()
    {
        Accounting book;
        QVERIFY(book.Fill());
        SchedaConto_Parametri params = ListOf({"1000", "3010"});
        params.righePrimaFinePagina = 0;
        params.ripetiIntestazioni = false;
        params.unContoPerPagina = false;
        const QVector<TipoRiga> rows = Rows(book.logic->PreparePrintData(params));
        QVERIFY(!rows.isEmpty());
        const TipoRiga &header = rows.at(0);
        QCOMPARE(header.GetCampo(ColMarker), QStringLiteral("SECTION_HEADER"));
        QVERIFY(!header.HasCampo(ColLinesBeforeEnd));
        QCOMPARE(header.GetCampo(ColNoColumnHeaders), QStringLiteral("NO_INTCOLSEZ"));
        QCOMPARE(header.GetFlag() & 0x01, 0);
    }

    void cancelKeepsTheCardsBuilt()
    {
        Accounting book;
        QVERIFY(book.Fill());
        const QVector<TipoRiga> card1 = SingleCard(book.logic, QStringLiteral("1000"));
        KDTabDati *table = book.logic->GetTabSchedaConto();
        table->SetRighe(ListaRighe());

        WaitTool *tool = WaitTool::Instance();
        QVERIFY(tool);
        qint64 now = 0;
        tool->SetClock([&now]() { return now += WaitTool::UpdateIntervalMs + 1; });
        // Cancel once the first card is complete in the table, before the second is built.
        const auto connection = connect(
            tool, &WaitTool::stateChanged, tool, [tool, table, &card1](const QString &, int) {
                if (table->GetHeaderName().startsWith(QLatin1String("1000")) &&
                    table->GetRowCount() == card1.size())
                    tool->Cancel();
            });
        SchedaConto_Parametri params = ListOf({"1000", "3010"});
        const QVector<TipoRiga> rows = Rows(book.logic->PreparePrintData(params));
        disconnect(connection);
        tool->SetClock({});

        QCOMPARE(rows.size(), 1 + card1.size());
        QCOMPARE(rows.at(0).GetCampo(ColMarker), QStringLiteral("SECTION_HEADER"));
        for (int i = 0; i < card1.size(); ++i)
            QVERIFY(SameValues(rows.at(1 + i), card1.at(i)));
    }
};

QTEST_GUILESS_MAIN(TestPrintData)
#include "tst_printdata.moc"
