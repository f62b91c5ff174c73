// The group structure of a chart: ids, parents, duplicates and loops of the general
// structure, and the balance-sheet, profit-and-loss and top groups of the double-entry chart
// with its warnings.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "columnids.h"
#include "listarighe.h"
#include "strutturagruppi.h"
#include "strutturapianoconti.h"

#include <QCoreApplication>

#include <initializer_list>

using namespace kiv::col;

namespace {

const QString kDuplicateId = QStringLiteral("ContaMsg::errGruppoDoppio");
const QString kLoopId = QStringLiteral("AppMsg::ERR_RICORSIONEINF");
const QString kGroupNotFoundId = QStringLiteral("ContaMsg::errGruppoNonTrovato");
const QString kNoGrId = QStringLiteral("DoppiaMsg::wrnReportBClasse1234SenzaGr");
const QString kClassOnGroupId = QStringLiteral("DoppiaMsg::wrnReportBClasse1234SenzaConto");
const QString kNoClassId = QStringLiteral("DoppiaMsg::wrnContoNormaleSenzaClasse");
const QString kGroupNoGrId = QStringLiteral("DoppiaMsg::wrnReportGruppo1234SenzaGr");

// One chart row: account or group id, the group it belongs to, the base class.
struct ChartRow
{
    const char *account;
    const char *group;
    const char *gr;
    const char *baseClass;
};

ListaRighe Chart(std::initializer_list<ChartRow> rows)
{
    ListaRighe list;
    for (const ChartRow &r : rows) {
        TipoRiga row;
        row.SetCampo(Accounts::Account, QString::fromUtf8(r.account));
        row.SetCampo(Accounts::Group, QString::fromUtf8(r.group));
        row.SetCampo(Accounts::Gr, QString::fromUtf8(r.gr));
        row.SetCampo(Accounts::BClass, QString::fromUtf8(r.baseClass));
        list.AppendRiga(row, true);
    }
    return list;
}

// Group id and parent only, for the general structure.
ListaRighe Tree(std::initializer_list<std::pair<const char *, const char *>> rows)
{
    ListaRighe list;
    for (const auto &r : rows) {
        TipoRiga row;
        row.SetCampo(Accounts::Group, QString::fromUtf8(r.first));
        row.SetCampo(Accounts::Gr, QString::fromUtf8(r.second));
        list.AppendRiga(row, true);
    }
    return list;
}

// The well-formed chart: top "00" holds the balance group "BAL" (assets "A", liabilities
// "L") and the profit and loss group "PL" (expenses "E", income "I").
ListaRighe WellFormedChart()
{
    return Chart({
        {"1000", "", "A", "1"}, // 0
        {"1010", "", "A", "1"}, // 1
        {"", "A", "BAL", ""},   // 2
        {"2000", "", "L", "2"}, // 3
        {"", "L", "BAL", ""},   // 4
        {"", "BAL", "00", ""},  // 5
        {"3000", "", "E", "3"}, // 6
        {"", "E", "PL", ""},    // 7
        {"4000", "", "I", "4"}, // 8
        {"", "I", "PL", ""},    // 9
        {"", "PL", "00", ""},   // 10
        {"", "00", "", ""},     // 11
    });
}

QStringList MessageIds(const StrutturaGruppi &structure)
{
    QStringList ids;
    const QVector<MsgMgrMessage> list = structure.GetErrorList();
    for (const MsgMgrMessage &message : list)
        ids.append(message.msgId);
    return ids;
}

} // namespace

class TestStrutturaGruppi : public QObject
{
    Q_OBJECT
private slots:
    void rowMinusOneAddsNothing()
    {
        StrutturaGruppi structure;
        int data = 0;
        QCOMPARE(structure.AddGroupRow(-1, QStringLiteral("A"), QStringLiteral("B"), &data), false);
        QCOMPARE(structure.FindGroup(QStringLiteral("A")), -1);
        QCOMPARE(structure.GetRowData(-1), nullptr);
        QCOMPARE(structure.HasErrors(), false);
        QCOMPARE(structure.AddGroupRow(0, QStringLiteral("A"), QString(), &data), true);
        QCOMPARE(structure.FindGroup(QStringLiteral("A")), 0);
        QCOMPARE(structure.GetRowData(0), static_cast<void *>(&data));
    }

    void duplicateGroupNamesTheLaterRow()
    {
        StrutturaGruppi structure;
        QCOMPARE(structure.BuildBase(Tree({{"A", ""}, {"B", "A"}, {"A", ""}}), Accounts::Group,
                                     Accounts::Gr),
                 false);
        const QVector<MsgMgrMessage> messages = structure.GetErrorList();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).msgId, kDuplicateId);
        QCOMPARE(messages.at(0).text, QStringLiteral("This group already exists"));
        QCOMPARE(messages.at(0).extraText, QStringLiteral("A"));
        QCOMPARE(messages.at(0).row, 2);
        QCOMPARE(messages.at(0).column, 0);
        QCOMPARE(messages.at(0).table, nullptr);
        QCOMPARE(structure.FindGroup(QStringLiteral("A")), 2);
        QCOMPARE(structure.GetParentGroupRow(1), 2);
    }

    void loopIsReportedOnce_data()
    {
        QTest::addColumn<ListaRighe>("rows");
        QTest::addColumn<int>("loopRow");
        QTest::addColumn<int>("outsideRow"); // a row below the loop, not on it
        // Adding row 1 closes the loop: its walk goes 1 -> 0 -> 1.
        QTest::newRow("A in B, B in A") << Tree({{"A", "B"}, {"B", "A"}, {"", "A"}}) << 1 << 2;
        QTest::newRow("group in itself") << Tree({{"A", "A"}, {"", "A"}}) << 0 << 1;
        // The account comes first: the loop closes when C is added (2 -> 1 -> 0 -> 2).
        QTest::newRow("three groups")
            << Tree({{"A", "B"}, {"B", "C"}, {"C", "A"}, {"", "C"}}) << 2 << 3;
    }
    void loopIsReportedOnce()
    {
        QFETCH(ListaRighe, rows);
        QFETCH(int, loopRow);
        QFETCH(int, outsideRow);
        StrutturaGruppi structure;
        QCOMPARE(structure.BuildBase(rows, Accounts::Group, Accounts::Gr), false);
        const QVector<MsgMgrMessage> messages = structure.GetErrorList();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).msgId, kLoopId);
        QCOMPARE(messages.at(0).text,
                 QStringLiteral("Infinite loop: impossible to calculate totals"));
        QCOMPARE(messages.at(0).extraText, QString());
        QCOMPARE(messages.at(0).row, loopRow);
        QCOMPARE(messages.at(0).column, 0);
        QCOMPARE(structure.GetParentGroupRow(loopRow), -1);
        QVERIFY2(structure.GetParentGroupRow(outsideRow) >= 0,
                 "a row outside the loop keeps its group");
    }

    void membersOfAGroup()
    {
        StrutturaGruppi structure;
        const ListaRighe rows = Tree({
            {"", "G1"},  // 0
            {"", "G2"},  // 1
            {"G1", "T"}, // 2
            {"", "G1"},  // 3
            {"T", ""},   // 4
            {"G2", "T"}, // 5
            {"", "G1"},  // 6
        });
        QVERIFY(structure.BuildBase(rows, Accounts::Group, Accounts::Gr));
        QCOMPARE(structure.GetMemberRows(2), (QVector<int>{0, 3, 6}));
        QCOMPARE(structure.GetMemberRows(4), (QVector<int>{2, 5}));
        QCOMPARE(structure.GetMemberRows(0), QVector<int>());
        QCOMPARE(structure.HasMembers(2), true);
        QCOMPARE(structure.HasMembers(0), false);
        // G1: members 3 and 6 below (+2), 0 above (-1).
        QCOMPARE(structure.HasMoreMembersBelow(2), true);
        // G2: its one member lies above it.
        QCOMPARE(structure.HasMoreMembersBelow(5), false);
        QCOMPARE(structure.HasMoreMembersBelow(0), false);
        QCOMPARE(structure.IsGroupRow(2), true);
        QCOMPARE(structure.IsGroupRow(3), false);
        QCOMPARE(structure.GetGroupIdOfRow(5), QStringLiteral("G2"));
        QCOMPARE(structure.GetGroupIdOfRow(-1), QString());
        QCOMPARE(structure.GetParentGroupRow(6), 2);
        QCOMPARE(structure.GetParentGroupRow(4), -1);
        QCOMPARE(structure.FindGroup(QString()), -1);
        QCOMPARE(structure.HasErrors(), false);
    }

    // Rows added one by one, as the report sections do: a row may change its id or its
    // parent, and the queries must follow the latest state.
    void rowsAddedOneByOne()
    {
        StrutturaGruppi structure;
        int item = 0;
        QVERIFY(structure.AddGroupRow(1, QStringLiteral("B"), QString(), nullptr));
        QVERIFY(structure.AddGroupRow(1, QStringLiteral("A"), QString(), &item));
        // Two ids point to row 1: the lower one names it.
        QCOMPARE(structure.GetGroupIdOfRow(1), QStringLiteral("A"));
        QVERIFY(structure.AddGroupRow(2, QStringLiteral("A"), QString(), nullptr));
        QCOMPARE(structure.GetGroupIdOfRow(1), QStringLiteral("B"));
        QCOMPARE(structure.GetErrorList().size(), 1); // "A" defined again
        QVERIFY(structure.AddGroupRow(3, QString(), QStringLiteral("A"), nullptr));
        QCOMPARE(structure.GetMemberRows(2), QVector<int>{3});
        QVERIFY(structure.AddGroupRow(3, QString(), QStringLiteral("B"), nullptr));
        QCOMPARE(structure.GetMemberRows(2), QVector<int>());
        QCOMPARE(structure.GetMemberRows(1), QVector<int>{3});
        QCOMPARE(structure.GetParentGroupRow(3), 1);
        // The data stays through a rebuild from rows.
        QCOMPARE(structure.BuildBase(Tree({{"X", ""}}), Accounts::Group, Accounts::Gr), true);
        QCOMPARE(structure.GetRowData(1), static_cast<void *>(&item));
        QCOMPARE(structure.GetMemberRows(1), QVector<int>());
        QCOMPARE(structure.FindGroup(QStringLiteral("A")), -1);
    }
};

class TestStrutturaPianoConti : public QObject
{
    Q_OBJECT
private slots:
    void wellFormedChart()
    {
        StrutturaPianoConti chart(Accounts::Group, Accounts::Gr, Accounts::BClass,
                                  Accounts::Account);
        QCOMPARE(chart.BuildChartStructure(WellFormedChart()), true);
        QCOMPARE(MessageIds(chart), QStringList());
        QCOMPARE(chart.GetBalanceGroupRows(), QVector<int>{5});
        QCOMPARE(chart.GetProfitLossGroupRows(), QVector<int>{10});
        QCOMPARE(chart.GetTopGroupId(), QStringLiteral("00"));
        QCOMPARE(chart.GetListaGruppi(), QVector<int>{11});
        // A second build gives the same lists, not twice the rows.
        QCOMPARE(chart.BuildChartStructure(WellFormedChart()), true);
        QCOMPARE(chart.GetBalanceGroupRows(), QVector<int>{5});
        QCOMPARE(chart.GetProfitLossGroupRows(), QVector<int>{10});
    }

    // Balance sheet and profit and loss end in the same group: the common chains of classes
    // 1/2 and 3/4 are both [X, 00]; X lies on the other side's chains, so neither keeps it.
    void sharedResultGroup()
    {
        StrutturaPianoConti chart(Accounts::Group, Accounts::Gr, Accounts::BClass,
                                  Accounts::Account);
        const ListaRighe rows = Chart({
            {"1000", "", "X", "1"},
            {"2000", "", "X", "2"},
            {"3000", "", "X", "3"},
            {"4000", "", "X", "4"},
            {"", "X", "00", ""},
            {"", "00", "", ""},
        });
        QCOMPARE(chart.BuildChartStructure(rows), true);
        QCOMPARE(chart.GetBalanceGroupRows(), QVector<int>());
        QCOMPARE(chart.GetProfitLossGroupRows(), QVector<int>());
        QCOMPARE(chart.GetTopGroupId(), QStringLiteral("X"));
        QCOMPARE(chart.GetListaGruppi(), QVector<int>{5}); // the row of "00"
    }

    // A liability inside the profit-and-loss group: the merged liabilities chain
    // [L, BAL, PLX, PL, 00] holds PL, which the profit and loss chain [PL, 00] then loses;
    // the common liabilities chain is only [00], which leaves no balance group either.
    void mergedChainRemovesProfitLossGroup()
    {
        StrutturaPianoConti chart(Accounts::Group, Accounts::Gr, Accounts::BClass,
                                  Accounts::Account);
        const ListaRighe rows = Chart({
            {"1000", "", "A", "1"},
            {"", "A", "BAL", ""},
            {"2000", "", "L", "2"},
            {"2100", "", "PLX", "2"},
            {"", "L", "BAL", ""},
            {"", "PLX", "PL", ""},
            {"", "BAL", "00", ""},
            {"3000", "", "E", "3"},
            {"", "E", "PL", ""},
            {"4000", "", "I", "4"},
            {"", "I", "PL", ""},
            {"", "PL", "00", ""},
            {"", "00", "", ""},
        });
        QCOMPARE(chart.BuildChartStructure(rows), true);
        QCOMPARE(chart.GetProfitLossGroupRows(), QVector<int>());
        QCOMPARE(chart.GetBalanceGroupRows(), QVector<int>());
        QCOMPARE(chart.GetListaGruppi(), QVector<int>{12});
    }

    void noBaseClassMeansNoTop_data()
    {
        QTest::addColumn<ListaRighe>("rows");
        QTest::addColumn<QStringList>("messages");
        // Cost centres need no base class: the build fails only for the missing top.
        QTest::newRow("cost centres")
            << Chart({{".C1", "", "G", ""}, {",C2", "", "G", ""}, {"", "G", "", ""}})
            << QStringList();
        QTest::newRow("accounts without class")
            << Chart({{"1000", "", "G", ""}, {"", "G", "", ""}}) << QStringList{kNoClassId};
        QTest::newRow("class 5 only")
            << Chart({{"1000", "", "G", "5"}, {"", "G", "", ""}}) << QStringList();
        QTest::newRow("empty chart") << ListaRighe() << QStringList();
    }
    void noBaseClassMeansNoTop()
    {
        QFETCH(ListaRighe, rows);
        QFETCH(QStringList, messages);
        StrutturaPianoConti chart(Accounts::Group, Accounts::Gr, Accounts::BClass,
                                  Accounts::Account);
        QCOMPARE(chart.BuildChartStructure(rows), false);
        QCOMPARE(chart.GetListaGruppi(), QVector<int>());
        QCOMPARE(chart.GetTopGroupId(), QString());
        QCOMPARE(MessageIds(chart), messages);
    }

    // The base build fails first: no chart check runs, though this chart has an account
    // without class and an asset without Gr.
    void loopStopsBeforeChartChecks()
    {
        StrutturaPianoConti chart(Accounts::Group, Accounts::Gr, Accounts::BClass,
                                  Accounts::Account);
        const ListaRighe rows = Chart({
            {"", "A", "B", ""},
            {"", "B", "A", ""},
            {"1000", "", "A", ""},
            {"1100", "", "", "1"},
        });
        QCOMPARE(chart.BuildChartStructure(rows), false);
        QCOMPARE(MessageIds(chart), QStringList{kLoopId});
        QCOMPARE(chart.GetListaGruppi(), QVector<int>());
    }

    void rowWarnings_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("gr");
        QTest::addColumn<QString>("baseClass");
        QTest::addColumn<QString>("msgId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVector<int>>("topRows");

        // Its chain is empty, which leaves the assets no common chain and the chart no top.
        QTest::newRow("asset without Gr")
            << QStringLiteral("1500") << QStringLiteral("") << QStringLiteral("")
            << QStringLiteral("1") << kNoGrId
            << QStringLiteral("Warning: BClass 1,2,3 or 4 without a Gr") << Accounts::Gr
            << QVector<int>();
        QTest::newRow("group with a base class")
            << QStringLiteral("") << QStringLiteral("A2") << QStringLiteral("A")
            << QStringLiteral("1") << kClassOnGroupId
            << QStringLiteral("Warning: BClass 1,2,3 or 4 without an account") << Accounts::BClass
            << QVector<int>{11};
        QTest::newRow("group with base class 7")
            << QStringLiteral("") << QStringLiteral("A2") << QStringLiteral("A")
            << QStringLiteral("7") << kClassOnGroupId
            << QStringLiteral("Warning: BClass 1,2,3 or 4 without an account") << Accounts::BClass
            << QVector<int>{11};
        QTest::newRow("account without class")
            << QStringLiteral("1500") << QStringLiteral("") << QStringLiteral("A")
            << QStringLiteral("") << kNoClassId << QStringLiteral("Warning: account without BClass")
            << Accounts::BClass << QVector<int>{11};
    }
    void rowWarnings()
    {
        QFETCH(QString, account);
        QFETCH(QString, group);
        QFETCH(QString, gr);
        QFETCH(QString, baseClass);
        QFETCH(QString, msgId);
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(QVector<int>, topRows);
        ListaRighe rows = WellFormedChart();
        TipoRiga extra;
        extra.SetCampo(Accounts::Account, account);
        extra.SetCampo(Accounts::Group, group);
        extra.SetCampo(Accounts::Gr, gr);
        extra.SetCampo(Accounts::BClass, baseClass);
        rows.AppendRiga(extra, true);
        StrutturaPianoConti chart(Accounts::Group, Accounts::Gr, Accounts::BClass,
                                  Accounts::Account);
        QCOMPARE(chart.BuildChartStructure(rows), false);
        const QVector<MsgMgrMessage> messages = chart.GetErrorList();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).msgId, msgId);
        QCOMPARE(messages.at(0).text, text);
        QCOMPARE(messages.at(0).row, 12);
        QCOMPARE(messages.at(0).column, column);
        QCOMPARE(messages.at(0).extraText, QString());
        // A warning fails the build but does not hide the structure that was found.
        QCOMPARE(chart.GetListaGruppi(), topRows);
    }

    void idsThatNeedNoClass()
    {
        ListaRighe rows = WellFormedChart();
        rows.AppendRiga(Chart({{".C1", "", "", ""}}).At(0), true);
        rows.AppendRiga(Chart({{";C3", "", "", ""}}).At(0), true);
        rows.AppendRiga(Chart({{":1", "", "", ""}}).At(0), true);
        StrutturaPianoConti chart(Accounts::Group, Accounts::Gr, Accounts::BClass,
                                  Accounts::Account);
        QCOMPARE(chart.BuildChartStructure(rows), true);
        QCOMPARE(MessageIds(chart), QStringList());
    }

    // An asset in a group that does not exist: its chain [XX] shares nothing with the others,
    // so the assets have no common chain and the chart no top.
    void strayTopUnknownGroup()
    {
        ListaRighe rows = WellFormedChart();
        rows.AppendRiga(Chart({{"1100", "", "XX", "1"}}).At(0), true);
        StrutturaPianoConti chart(Accounts::Group, Accounts::Gr, Accounts::BClass,
                                  Accounts::Account);
        QCOMPARE(chart.BuildChartStructure(rows), false);
        const QVector<MsgMgrMessage> messages = chart.GetErrorList();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).msgId, kGroupNotFoundId);
        QCOMPARE(messages.at(0).text, QStringLiteral("Group not found"));
        QCOMPARE(messages.at(0).extraText, QStringLiteral("XX"));
        QCOMPARE(messages.at(0).row, -1);
        QCOMPARE(messages.at(0).column, Accounts::Gr);
        QCOMPARE(chart.GetListaGruppi(), QVector<int>());
    }

    // A second top group "99" without Gr holding an asset.
    void strayTopExistingGroup()
    {
        ListaRighe rows = WellFormedChart();
        rows.AppendRiga(Chart({{"1100", "", "99", "1"}}).At(0), true); // 12
        rows.AppendRiga(Chart({{"", "99", "", ""}}).At(0), true);      // 13
        StrutturaPianoConti chart(Accounts::Group, Accounts::Gr, Accounts::BClass,
                                  Accounts::Account);
        QCOMPARE(chart.BuildChartStructure(rows), false);
        const QVector<MsgMgrMessage> messages = chart.GetErrorList();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).msgId, kGroupNoGrId);
        QCOMPARE(messages.at(0).text, QStringLiteral("Warning: Group without GR"));
        QCOMPARE(messages.at(0).row, 13);
        QCOMPARE(messages.at(0).column, Accounts::Gr);
    }

    // Assets and liabilities meet only at the top, which expenses and income reach too:
    // there is no balance group, while the profit and loss still ends in "PL".
    void noBalanceGroup()
    {
        StrutturaPianoConti chart(Accounts::Group, Accounts::Gr, Accounts::BClass,
                                  Accounts::Account);
        const ListaRighe rows = Chart({
            {"1000", "", "A", "1"},
            {"", "A", "00", ""},
            {"2000", "", "L", "2"},
            {"", "L", "00", ""},
            {"3000", "", "PL", "3"},
            {"4000", "", "PL", "4"},
            {"", "PL", "00", ""},
            {"", "00", "", ""},
        });
        QCOMPARE(chart.BuildChartStructure(rows), true);
        QCOMPARE(MessageIds(chart), QStringList());
        QCOMPARE(chart.GetBalanceGroupRows(), QVector<int>());
        QCOMPARE(chart.GetProfitLossGroupRows(), QVector<int>{6});
        QCOMPARE(chart.GetListaGruppi(), QVector<int>{7});
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestStrutturaGruppi, TestStrutturaPianoConti>(argc, argv);
}

#include "tst_strutturagruppi.moc"
