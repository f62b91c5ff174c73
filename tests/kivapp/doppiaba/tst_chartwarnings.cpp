// The warnings of the chart's group structure are entries of the double-entry catalogue,
// which the structure's library cannot reach: they must stay the catalogue's own entries
// (same id, same text) for help pages and translations to find them.
#include "kivtest.h"

#include "columnids.h"
#include "doppiamsg.h"
#include "listarighe.h"
#include "strutturapianoconti.h"

#include <iterator>

using namespace kiv::col;

namespace {

TipoRiga ChartRow(const char *account, const char *group, const char *gr, const char *baseClass)
{
    TipoRiga row;
    row.SetCampo(Accounts::Account, QString::fromUtf8(account));
    row.SetCampo(Accounts::Group, QString::fromUtf8(group));
    row.SetCampo(Accounts::Gr, QString::fromUtf8(gr));
    row.SetCampo(Accounts::BClass, QString::fromUtf8(baseClass));
    return row;
}

} // namespace

class TestChartWarnings : public QObject
{
    Q_OBJECT
private slots:
    void warningsAreCatalogueEntries()
    {
        ListaRighe rows;
        rows.AppendRiga(ChartRow("1000", "", "A", "1"), true);
        rows.AppendRiga(ChartRow("2000", "", "A", "2"), true);
        rows.AppendRiga(ChartRow("3000", "", "A", "3"), true);
        rows.AppendRiga(ChartRow("4000", "", "A", "4"), true);
        rows.AppendRiga(ChartRow("", "A", "", ""), true);
        rows.AppendRiga(ChartRow("1100", "", "", "1"), true); // 53: no Gr
        rows.AppendRiga(ChartRow("", "A2", "A", "1"), true);  // 54: a group with a class
        rows.AppendRiga(ChartRow("1200", "", "A", ""), true); // 41: no class
        // A liability in a second top "99": the liabilities end in two tops, "99" and "A",
        // and neither is the end of the assets' or the profit and loss chain (both empty
        // here), so both are groups without Gr (59, in id order).
        rows.AppendRiga(ChartRow("2100", "", "99", "2"), true);
        rows.AppendRiga(ChartRow("", "99", "", ""), true);
        StrutturaPianoConti chart(Accounts::Group, Accounts::Gr, Accounts::BClass,
                                  Accounts::Account);
        QCOMPARE(chart.BuildChartStructure(rows), false);

        const QVector<MsgMgrMessage> messages = chart.GetErrorList();
        const int expected[] = {
            DoppiaMsg::wrnReportBClasse1234SenzaGr, DoppiaMsg::wrnReportBClasse1234SenzaConto,
            DoppiaMsg::wrnContoNormaleSenzaClasse,  DoppiaMsg::wrnReportGruppo1234SenzaGr,
            DoppiaMsg::wrnReportGruppo1234SenzaGr,
        };
        QCOMPARE(messages.size(), int(std::size(expected)));
        for (int i = 0; i < messages.size(); ++i) {
            const DoppiaMsg entry(expected[i]);
            QCOMPARE(messages.at(i).msgId, entry.GetMsgId());
            QCOMPARE(messages.at(i).text, entry.GetText());
        }
    }
};

QTEST_GUILESS_MAIN(TestChartWarnings)

#include "tst_chartwarnings.moc"
