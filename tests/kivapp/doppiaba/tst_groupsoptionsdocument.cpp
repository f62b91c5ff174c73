// The options of the reports by groups made for a real accounting: the columns a new record
// starts with follow the accounting's currencies and budget, and the per-row options travel
// through the accounts report table of the document.

#include "kivtest.h"

#include "appglobals.h"
#include "cardfixture.h"
#include "columnids.h"
#include "contdoppia.h"
#include "gruppiapplicazioni.h"
#include "msgmgr.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "reportbilanciopergruppi_parametri.h"
#include "tiporiga.h"

#include <QTest>

namespace {

// Gives each column as group and id with a space between, such as "PL BUDGET", in the order of the
// options. Comparing two such lists therefore compares the order too.
QStringList Columns(const ReportBilancioPerGruppi_Parametri &options)
{
    QStringList columns;
    for (const ColonnaReport &column : options.parametriColonne.colonne)
        columns << column.grColonna + QLatin1Char(' ') + column.idColonna;
    return columns;
}

} // namespace

class TestGroupsOptionsDocument : public QObject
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

    // The column currency serves twice: it is what the kind must say about itself and whether the
    // foreign currency columns are expected.
    void defaultColumns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("budget");
        QTest::addColumn<bool>("currency");
        QTest::newRow("multi-currency, no budget") << 130 << false << true;
        QTest::newRow("multi-currency, budget") << 130 << true << true;
        QTest::newRow("plain, budget") << 100 << true << false;
        QTest::newRow("plain") << 100 << false << false;
    }
    void defaultColumns()
    {
        QFETCH(int, kind);
        QFETCH(bool, budget);
        QFETCH(bool, currency);
        {
            // The accounting lives in this block and is closed at its end, before cleanup deletes
            // the globals.
            cardtest::Accounting book(kind);
            QVERIFY(book.Fill());
            // Confirms that the kind number really stands for the case the data row describes.
            QCOMPARE(book.logic->GetDatiBaseConta().MultiValuta, currency);
            if (budget) {
                // One budget value in any row is enough.
                KDTabDati *accounts = book.logic->GetTabConti();
                // A copy is changed and handed back with SetRighe; until then the table keeps its
                // old rows.
                ListaRighe rows = accounts->GetRighe();
                // The last row is taken, so looking at the first rows alone would not find the
                // budget.
                rows.SetCampo(rows.GetCount() - 1, kiv::col::Accounts::Budget,
                              QStringLiteral("100.00"));
                accounts->SetRighe(rows);
            }
            // Made after the budget was set, because the columns are chosen when the options are
            // constructed.
            const ReportBilancioPerGruppi_Parametri fromDocument(book.document, 15000);
            // The cast picks the constructor that takes an accounting instead of a document. Both
            // have to arrive at the same columns in the same order.
            const ReportBilancioPerGruppi_Parametri fromLogic(
                static_cast<const ContBase *>(book.logic), 15000);
            const QStringList columns = Columns(fromDocument);
            QCOMPARE(Columns(fromLogic), columns);
            // Compared with the flag, so the column must be there with a budget and missing
            // without one.
            QCOMPARE(columns.contains(QStringLiteral("PL BUDGET")), budget);
            QCOMPARE(columns.contains(QStringLiteral("BALANCE ACTUAL_FOREIGNCURRENCY")), currency);
            QCOMPARE(columns.contains(QStringLiteral("BALANCE VIRTUAL_CURRENCY")), currency);
            QCOMPARE(fromDocument.ccTesti.Valore(1), QStringLiteral("Profit"));
        }
    }
};

QTEST_GUILESS_MAIN(TestGroupsOptionsDocument)
#include "tst_groupsoptionsdocument.moc"
