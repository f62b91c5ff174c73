// The helpers that ready an account card or a grouped listing: the table title with the
// period, the card parameters, and the group key of a row.

#include "columnids.h"
#include "kivtest.h"

#include "contbasefixture.h"
#include "datiselezionaperiodo.h"
#include "schedaconto_parametri.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

#include <QSignalSpy>
#include <QTest>

using namespace kiv::col;

namespace {

KDTabDati *CardTable(TestAccountingFile &file)
{
    KDTabDati *table = file.AddTable(kiv::tab::AccountCard);
    StruVista columns;
    (void)columns.InsertColumn(TipoDefCampo(QStringLiteral("Description"), AccountCard::Description,
                                            TipoDatoCampo(), 100));
    StruTabella structure = table->GetStruttura();
    structure.AppendColumnsAll(columns);
    table->SetStruttura(structure);
    table->SetName(QStringLiteral("Card 1000"));
    return table;
}

QString Header2Of1012(const KDTabDati *table)
{
    return table->GetStruttura().GetColonne().GetDefCampoById(AccountCard::Description).Header2;
}

} // namespace

class TestCardHelpers : public QObject
{
    Q_OBJECT
private slots:
    void titleWithPeriod()
    {
        TestAccountingFile file;
        KDTabDati *table = CardTable(file);
        DatiSelezionaPeriodo period;
        period.SetPeriodo(QStringLiteral("20260401"), QStringLiteral("20260630"));
        file.logic->SetTableTitlePeriod(period, table, true);
        QCOMPARE(table->GetDisplayName(), QStringLiteral("Card 1000 [2. Quarter 2026]"));
        QCOMPARE(table->GetProperty(17), QStringLiteral("2. Quarter 2026"));
        QCOMPARE(Header2Of1012(table), QStringLiteral("Description [2. Quarter 2026]"));

        // A second title must not carry the first period along in the column header.
        period.SetPeriodo(QStringLiteral("20260101"), QStringLiteral("20261231"));
        file.logic->SetTableTitlePeriod(period, table, true);
        QCOMPARE(Header2Of1012(table), QStringLiteral("Description [2026]"));
    }

    void titleWithoutPeriodClears()
    {
        TestAccountingFile file;
        KDTabDati *table = CardTable(file);
        DatiSelezionaPeriodo period;
        period.SetPeriodo(QStringLiteral("20260401"), QStringLiteral("20260630"));
        file.logic->SetTableTitlePeriod(period, table, true);
        table->SetName(QStringLiteral("Card 1000"));

        file.logic->SetTableTitlePeriod(DatiSelezionaPeriodo(), table, false);
        QCOMPARE(table->GetDisplayName(), QStringLiteral("Card 1000"));
        QCOMPARE(table->GetProperty(17), QString());
        QVERIFY2(!Header2Of1012(table).isEmpty(), "without the flag the column header stays");
        file.logic->SetTableTitlePeriod(DatiSelezionaPeriodo(), table, true);
        QCOMPARE(Header2Of1012(table), QString());
    }

    void irregularPeriodUsesDates()
    {
        TestAccountingFile file;
        KDTabDati *table = CardTable(file);
        DatiSelezionaPeriodo period;
        period.SetPeriodo(QStringLiteral("20260115"), QStringLiteral("20260220"));
        file.logic->SetTableTitlePeriod(period, table, false);
        QCOMPARE(table->GetProperty(17), period.GetTestoPeriodo());
        QVERIFY(table->GetDisplayName().endsWith(QLatin1Char(']')));
    }

    void cardParameters()
    {
        TestAccountingFile file;
        KDTabDati *table = CardTable(file);
        SchedaConto_Parametri params;
        params.schedaConMovimenti = true;
        params.periodo.SetPeriodo(QStringLiteral("20260101"), QStringLiteral("20260331"));
        params.periodo.ncdCampoPerSort = 0;
        file.logic->PrepareCardParameters(params, table);
        QCOMPARE(params.periodo.ncdCampoPerSort, AccountCard::Date);
        QVERIFY(!params.schedaConMovimenti);
        QCOMPARE(table->GetExtractSourceId(), kiv::tab::Transactions);

        params.periodo.ncdCampoPerSort = AccountCard::Cc1;
        file.logic->PrepareCardParameters(params, table);
        QCOMPARE(params.periodo.ncdCampoPerSort, AccountCard::Cc1);
        params.periodo.periodoSpecificato = false;
        params.periodo.ncdCampoPerSort = 0;
        file.logic->PrepareCardParameters(params, nullptr);
        QCOMPARE(params.periodo.ncdCampoPerSort, 0);
    }

    void groupKey_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expectedKey");
        QTest::addColumn<bool>("kept");
        QTest::newRow("own group") << 0 << "G1" << true;
        QTest::newRow("grouping column") << Accounts::Currency << "EUR" << true;
        QTest::newRow("empty grouping value falls back")
            << Accounts::OpeningCurrency << "G1" << true;
        QTest::newRow("excluded key") << Accounts::BalanceCurrency << "" << false;
    }
    void groupKey()
    {
        QFETCH(int, column);
        QFETCH(QString, expectedKey);
        QFETCH(bool, kept);
        ParametriRaggruppamento params;
        params.ncdRaggruppamento = column;
        params.chiaviEscluse.insert(QStringLiteral("X"));
        RigaRaggruppata row;
        row.riga.SetCampo(Accounts::Group, QStringLiteral("G1"));
        row.riga.SetCampo(Accounts::Currency, QStringLiteral("EUR"));
        row.riga.SetCampo(Accounts::BalanceCurrency, QStringLiteral("X"));
        row.secondoSegno = true;
        QCOMPARE(ContBase::MarkRowGroupKey(params, row), kept);
        QCOMPARE(row.riga.GetCampo(Accounts::GroupingKey), expectedKey);
        QCOMPARE(row.inclusa, kept);
        QCOMPARE(row.secondoSegno, !kept);
    }
};

QTEST_GUILESS_MAIN(TestCardHelpers)

#include "tst_contbase_cardhelpers.moc"
