// The group hierarchy of a cash-book chart table as the report by groups checks it: every
// plain account in a group, all of them ending in one top group.

#include "appmsg.h"
#include "cassamsg.h"
#include "columnids.h"
#include "contamsg.h"
#include "kivtest.h"
#include "listarighe.h"
#include "strutturapianocontisemplice.h"
#include "tiporiga.h"

#include <QTest>

namespace pianotest {

// One row: account, group, Gr.
struct Voce
{
    // In the charts here a row fills either account or group and leaves the other empty; an empty
    // gr means the row names no containing group.
    const char *account;
    const char *group;
    const char *gr;
};

} // namespace pianotest

// The macro specialises a Qt template, so it has to stand at global scope, between the two
// namespace blocks and before the first addColumn or QFETCH of this type.
Q_DECLARE_METATYPE(QVector<pianotest::Voce>)

namespace {

namespace Acc = kiv::col::Accounts;
using pianotest::Voce;

// Keeps the order of the entries, so an entry's index is the row number expected in the messages.
ListaRighe Righe(const QVector<Voce> &entries)
{
    ListaRighe rows;
    for (const Voce &entry : entries) {
        TipoRiga row;
        row.SetCampo(Acc::Account, QLatin1String(entry.account));
        row.SetCampo(Acc::Group, QLatin1String(entry.group));
        row.SetCampo(Acc::Gr, QLatin1String(entry.gr));
        rows.AppendRiga(row, true);
    }
    return rows;
}

// "key@row" per message; the column is the Gr column for the messages of the cash-book
// checks.
QStringList Messaggi(const StrutturaPianoContiSemplice &structure)
{
    QStringList list;
    for (const MsgMgrMessage &message : structure.GetErrorList()) {
        // Drops the part before the first "::", so CassaMsg::KEY at row 2 becomes KEY@2.
        QString text = QStringLiteral("%1@%2")
                           .arg(message.msgId.section(QLatin1String("::"), 1))
                           .arg(message.row);
        // Only a deviation adds text. An expected plain key@row therefore also asserts the Gr
        // column and, below, the absence of file, table and extra text.
        if (message.msgId.startsWith(QLatin1String("CassaMsg")) && message.column != Acc::Gr)
            text += QStringLiteral(" column %1").arg(message.column);
        if (message.document || message.table || !message.extraText.isEmpty())
            text += QStringLiteral(" with file, table or extra text");
        list << text;
    }
    return list;
}

// Rows: 0 1000 in LIQ, 1 1010 in LIQ, 2 1100 in REC, 3 LIQ in TA, 4 REC in TA, 5 TA.
QVector<Voce> Pulito()
{
    // The cases change entries by index and expect fixed row numbers, so reordering these breaks
    // them; an appended entry becomes row 6.
    return {{"1000", "", "LIQ"}, {"1010", "", "LIQ"}, {"1100", "", "REC"},
            {"", "LIQ", "TA"},   {"", "REC", "TA"},   {"", "TA", ""}};
}

} // namespace

// Qt Test runs charts() once for each row that charts_data() adds, pairing the two by name.
class TestStrutturaPianoContiSemplice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void charts_data()
    {
        QTest::addColumn<QVector<Voce>>("entries");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("common");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("one top group") << Pulito() << true << "TA" << QStringList{};
        QVector<Voce> loose = Pulito();
        loose[2].gr = "";
        QTest::newRow("account without Gr")
            << loose << false << "" << QStringList{"REP_MESS_WARNING_CONTOSENZAGR@2"};
        // REC moves from TA to TB, which leaves two groups without Gr, TA at row 5 and TB at row
        // 6, and both are reported.
        QVector<Voce> twoTrees = Pulito();
        twoTrees[4].gr = "TB";
        twoTrees.append({"", "TB", ""});
        QTest::newRow("two trees")
            << twoTrees << false << ""
            << QStringList{"REP_MESS_WARNING_GRUPPOSENZAGR@5", "REP_MESS_WARNING_GRUPPOSENZAGR@6"};
        // XX has no row of its own, so its message carries row -1; TA is then reported as well.
        QVector<Voce> missing = Pulito();
        missing.append({"1200", "", "XX"});
        QTest::newRow("Gr naming no row")
            << missing << false << ""
            << QStringList{"REP_MESS_WARNING_GRUPPOSENZAGR@5", "REP_MESS_WARNING_GRUPPOSENZAGR@-1"};
        // Ids starting with these characters may lack a Gr without a message, unlike the plain
        // account 1100 above.
        QVector<Voce> others = Pulito();
        for (const char *id : {".P1", ",X", ";Y", ":A"})
            others.append({id, "", ""});
        QTest::newRow("cost centres and segments") << others << true << "TA" << QStringList{};
        // With no Gr anywhere the chart is still usable, but the common group is empty.
        QTest::newRow("no groups")
            << QVector<Voce>{{"1000", "", ""}, {"1010", "", ""}} << true << "" << QStringList{};
        // A build can fail with no message at all, so an empty list does not prove success.
        QTest::newRow("groups without accounts")
            << QVector<Voce>{{"", "LIQ", "TA"}, {"", "TA", ""}} << false << "" << QStringList{};
        // The lowest group holding both accounts.
        QTest::newRow("common below the top") << QVector<Voce>{{"1000", "", "LIQ"},
                                                               {"1010", "", "SUB"},
                                                               {"", "SUB", "LIQ"},
                                                               {"", "LIQ", "TA"},
                                                               {"", "TA", ""}}
                                              << true << "LIQ" << QStringList{};
        // One later account with a Gr is enough to make the missing one at row 0 an error, in
        // contrast to "no groups".
        QTest::newRow("first account without Gr")
            << QVector<Voce>{{"1000", "", ""}, {"1010", "", "TA"}, {"", "TA", ""}} << false << ""
            << QStringList{"REP_MESS_WARNING_CONTOSENZAGR@0"};
        // A lies in B and B in A. The ERR_ prefix makes charts() compare only the start of the
        // first message, not its row.
        QTest::newRow("loop") << QVector<Voce>{{"1000", "", "A"}, {"", "A", "B"}, {"", "B", "A"}}
                              << false << "" << QStringList{"ERR_RICORSIONEINF@1"};
    }
    void charts()
    {
        QFETCH(QVector<Voce>, entries);
        QFETCH(bool, usable);
        QFETCH(QString, common);
        QFETCH(QStringList, messages);
        // The column order is group, Gr, account, which differs from the field order of Voce.
        StrutturaPianoContiSemplice structure(Acc::Group, Acc::Gr, Acc::Account);
        QCOMPARE(structure.BuildChartStructure(Righe(entries)), usable);
        QCOMPARE(structure.GetGruppoComune(), common);
        const QStringList found = Messaggi(structure);
        // value(0) gives an empty string for an empty list, so rows expecting no messages reach
        // the exact comparison.
        if (messages.value(0).startsWith(QLatin1String("ERR_")))
            QVERIFY2(!found.isEmpty() &&
                         found.first().startsWith(QLatin1String("ERR_RICORSIONEINF")),
                     qPrintable(found.join(',')));
        else
            QCOMPARE(found, messages);
        // A second build starts from scratch.
        QCOMPARE(structure.BuildChartStructure(Righe(Pulito())), true);
        // The same object is reused, so a common group or messages left from the fetched chart
        // would show here.
        QCOMPARE(structure.GetGruppoComune(), QStringLiteral("TA"));
        QVERIFY(!structure.HasErrors());
    }

    void deepHierarchy()
    {
        // 100,000 groups, each in the next; accounts in the deepest and in the middle one.
        constexpr int Depth = 100000;
        ListaRighe rows;
        QVector<QByteArray> ids;
        // Captures rows by reference, so the call after the first build extends the same chart.
        const auto add = [&rows](const QString &account, const QString &group, const QString &gr) {
            TipoRiga row;
            row.SetCampo(Acc::Account, account);
            row.SetCampo(Acc::Group, group);
            row.SetCampo(Acc::Gr, gr);
            rows.AppendRiga(row, true);
        };
        add(QStringLiteral("1000"), QString(), QStringLiteral("G1"));
        add(QStringLiteral("1010"), QString(), QStringLiteral("G1"));
        // G1 lies in G2 and so on up to G100000, the single top group without Gr. A walk making
        // one nested call per level could exhaust the stack, and a chain this long must not pass
        // for a loop.
        for (int k = 1; k <= Depth; ++k)
            add(QString(), QStringLiteral("G%1").arg(k),
                k < Depth ? QStringLiteral("G%1").arg(k + 1) : QString());
        StrutturaPianoContiSemplice structure(Acc::Group, Acc::Gr, Acc::Account);
        QVERIFY(structure.BuildChartStructure(rows));
        QCOMPARE(structure.GetGruppoComune(), QStringLiteral("G1"));
        // The new account joins halfway up. The path from G1 reaches G50000 after 49,999 steps, so
        // that becomes the lowest group holding all three accounts.
        add(QStringLiteral("1020"), QString(), QStringLiteral("G50000"));
        QVERIFY(structure.BuildChartStructure(rows));
        QCOMPARE(structure.GetGruppoComune(), QStringLiteral("G50000"));
    }
};

// Runs on QCoreApplication, so no display is needed. The .moc include follows because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestStrutturaPianoContiSemplice)
#include "tst_strutturapianocontisemplice.moc"
