// Group totals: sums through nested groups, signed members, loops and missing groups, the
// row styles by level, flags, linked currency columns, the order by groups, the walk up a
// group chain and the difference columns.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "cdecimal.h"
#include "columnids.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "strutotaligruppi.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <initializer_list>
#include <random>

using namespace kiv::col;

namespace {

// Column id for a second amount column, used by threeLevels to total with three decimals beside
// the two-decimal Balance.
constexpr int kUserAmount = 4100;

// The expected values of GetStile. 100 and 120 both lie below 0x400, so adding 0x400 or 0x800
// never carries into the base number: kBold100 is 1124, kBoldItalic100 is 3172 and kBold120 is
// 1144.
constexpr int kPlain100 = 100;
constexpr int kBold100 = 100 + 0x400;
constexpr int kBoldItalic100 = 100 + 0x400 + 0x800;
constexpr int kBold120 = 120 + 0x400;

// The tests compare message ids as well as texts, so a loop and a missing group cannot be mistaken
// for each other.
const QString kLoopId = QStringLiteral("AppMsg::ERR_RICORSIONEINF");
const QString kMissingGroupId = QStringLiteral("AppMsg::GRUPPOTOTNONTR");

// The message manager of the document layer for the length of one test, silent.
class MessageCapture
{
public:
    // The member manager is fully built before this body runs, so its address can be handed to the
    // document layer here. The capture has to be created before the call under test, or messages
    // posted earlier are not seen.
    MessageCapture()
    {
        manager.SetMsgDisplay(false);
        manager.SetSuonoOn(false);
        kiv::SetDocumentMsgMgr(&manager);
    }
    // This body runs before the member manager is destroyed, so the document layer never keeps a
    // pointer to a dead object. It sets nullptr and does not restore an earlier manager, so keep
    // to one capture at a time: the end of an inner one would also cut off the outer one.
    ~MessageCapture() { kiv::SetDocumentMsgMgr(nullptr); }
    // Copying is forbidden because the document layer points at the manager inside this very
    // object, and destroying a copy would unregister it.
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    // Collects the messages in the order of the ids from GetMessageIds, so a test can check their
    // number and look at the first by index.
    QVector<MsgMgrMessage> Messages() const
    {
        QVector<MsgMgrMessage> list;
        const QVector<qulonglong> ids = manager.GetMessageIds();
        for (const qulonglong id : ids)
            list.append(manager.GetMessage(id));
        return list;
    }

    MsgMgr manager;
};

// Builds a row from pairs of column id and UTF-8 text. The texts are converted to QString during
// the call, so a temporary such as the result of qPrintable may be passed. Columns that are not
// named stay unset, which several tests rely on to tell a missing value from a zero.
TipoRiga Row(std::initializer_list<std::pair<int, const char *>> values)
{
    TipoRiga row;
    for (const auto &value : values)
        row.SetCampo(value.first, QString::fromUtf8(value.second));
    return row;
}

// The rows keep the order in which they are written, so a test may address them by index as long
// as it does not sort them.
ListaRighe Rows(std::initializer_list<TipoRiga> rows)
{
    ListaRighe list;
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    return list;
}

// The row that defines the group id (first one) or holds the account id.
int RowOf(const ListaRighe &rows, const QString &id)
{
    // Returns the first match from the top, so a group id must not also be used as an account id
    // within one test. The id must not be empty either: a row without an account or without a
    // group would match it.
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (rows.At(i).GetCampo(Accounts::Group) == id ||
            rows.At(i).GetCampo(Accounts::Account) == id)
            return i;
    }
    return -1;
}

// A missing row yields a text that names the id, not an empty string. Many tests expect an empty
// total, and those would pass by mistake if a mistyped id also gave an empty result.
QString Cell(const ListaRighe &rows, const char *id, int column)
{
    const int row = RowOf(rows, QString::fromUtf8(id));
    return row < 0 ? QStringLiteral("<no row %1>").arg(QString::fromUtf8(id))
                   : rows.At(row).GetCampo(column);
}

// The common starting point: Balance is totalled with two decimals, half up, and rows are tied
// together by their Group and Gr columns. Options such as signs, styles, flags and sorting are
// left as the constructor sets them, and each test turns on what it needs.
StruTotaliGruppi Totaliser()
{
    StruTotaliGruppi totals(2, CArrotonda(2, CArrotonda::ARROT_HALF_UP));
    totals.groupColumn = Accounts::Group;
    totals.parentColumn = Accounts::Gr;
    totals.AggiungiColonna(Accounts::Balance);
    return totals;
}

// The ids of the rows in their order: account id, else group id.
QStringList Order(const ListaRighe &rows)
{
    QStringList ids;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const QString account = rows.At(i).GetCampo(Accounts::Account);
        ids.append(account.isEmpty() ? rows.At(i).GetCampo(Accounts::Group) : account);
    }
    return ids;
}

// LevelColumn and SortKeyColumn are scratch columns of the totalling and must not remain in the
// rows afterwards. OrderColumn is left out on purpose, since it holds values given by the caller
// and is meant to survive.
bool AnyRowHasWorkColumns(const ListaRighe &rows)
{
    return rows.AnyRowHasCampo(StruTotaliGruppi::LevelColumn) ||
           rows.AnyRowHasCampo(StruTotaliGruppi::SortKeyColumn);
}

// A chain of groups g1 .. gN above one account of 1.00: g1 holds the account, gK is in
// gK+1, gN has no group.
ListaRighe Chain(int groups)
{
    // The account is row 0, so group gK ends up at row K and the top group is at the index given
    // by groups. The tests on depth and styles depend on this. Chain(3) gives the rows a, g1, g2,
    // g3.
    ListaRighe rows;
    TipoRiga account;
    account.SetCampo(Accounts::Account, QStringLiteral("a"));
    account.SetCampo(Accounts::Gr, QStringLiteral("g1"));
    account.SetCampo(Accounts::Balance, QStringLiteral("1.00"));
    rows.AppendRiga(account, true);
    for (int k = 1; k <= groups; ++k) {
        TipoRiga group;
        group.SetCampo(Accounts::Group, QStringLiteral("g%1").arg(k));
        // The last group gets no parent. Naming g(N+1) here would turn the top of the chain into a
        // missing-group case.
        if (k < groups)
            group.SetCampo(Accounts::Gr, QStringLiteral("g%1").arg(k + 1));
        rows.AppendRiga(group, true);
    }
    return rows;
}

} // namespace

// Covers the sums themselves, with the loop and missing-group handling that decides whether a sum
// is made. Qt Test runs each private slot as a test and takes a slot with the suffix _data as the
// source of its rows. The Q_OBJECT classes are declared in this source file, so the moc include at
// its end has to stay.
class TestGroupTotals : public QObject
{
    Q_OBJECT
private slots:
    void twoMembers_data()
    {
        // Only the second account's group text and the sign option vary. The first account always
        // adds 10.00 to G, so the total shows whether the 5.50 was added (15.50), subtracted
        // (4.50) or did not reach G at all (10.00).
        QTest::addColumn<QString>("secondParent");
        QTest::addColumn<bool>("signedParents");
        QTest::addColumn<QString>("total");

        QTest::newRow("10.00 + 5.50") << QStringLiteral("G") << false << QStringLiteral("15.50");
        QTest::newRow("10.00 - 5.50") << QStringLiteral("-G") << true << QStringLiteral("4.50");
        QTest::newRow("bracketed minus, 10.00 - 5.50")
            << QStringLiteral("[-G]") << true << QStringLiteral("4.50");
        QTest::newRow("brackets only, 10.00 + 5.50")
            << QStringLiteral("[G]") << true << QStringLiteral("15.50");
        // Without the sign rule "-G" is a group of its own, which does not exist.
        QTest::newRow("minus without the sign rule")
            << QStringLiteral("-G") << false << QStringLiteral("10.00");
    }
    void twoMembers()
    {
        QFETCH(QString, secondParent);
        QFETCH(bool, signedParents);
        QFETCH(QString, total);
        ListaRighe rows = Rows({
            Row({{Accounts::Account, "1"}, {Accounts::Gr, "G"}, {Accounts::Balance, "10.00"}}),
            Row({{Accounts::Account, "2"}, {Accounts::Balance, "5.50"}}),
            Row({{Accounts::Group, "G"}}),
        });
        // The second account's group is filled in afterwards because it comes from the data row as
        // a QString, while Row takes plain C strings.
        rows.SetCampo(1, Accounts::Gr, secondParent);
        StruTotaliGruppi totals = Totaliser();
        totals.signedParents = signedParents;
        totals.Totalizza(rows, nullptr);
        QCOMPARE(Cell(rows, "G", Accounts::Balance), total);
        // The sign acts on the sum alone. The members' own amounts must stay as they were, also
        // when the account is subtracted.
        QCOMPARE(Cell(rows, "1", Accounts::Balance), QStringLiteral("10.00"));
        QCOMPARE(Cell(rows, "2", Accounts::Balance), QStringLiteral("5.50"));
    }

    // Three ways to a total that is empty or nearly so. G is 10.00 - 10.00 and loses its old
    // 99.00; H has a member without an amount and loses its old 7.00; K adds 1.00 and a blank,
    // which gives 1.00. Old totals must never be added to or left standing.
    void emptyTotals()
    {
        ListaRighe rows = Rows({
            Row({{Accounts::Account, "1"}, {Accounts::Gr, "G"}, {Accounts::Balance, "10.00"}}),
            Row({{Accounts::Account, "2"}, {Accounts::Gr, "G"}, {Accounts::Balance, "-10.00"}}),
            Row({{Accounts::Group, "G"}, {Accounts::Balance, "99.00"}}), // an old total
            Row({{Accounts::Account, "3"}, {Accounts::Gr, "H"}}),
            Row({{Accounts::Group, "H"}, {Accounts::Balance, "7.00"}}),
            Row({{Accounts::Account, "4"}, {Accounts::Gr, "K"}, {Accounts::Balance, "1.00"}}),
            Row({{Accounts::Account, "5"}, {Accounts::Gr, "K"}}),
            Row({{Accounts::Group, "K"}}),
        });
        StruTotaliGruppi totals = Totaliser();
        totals.Totalizza(rows, nullptr);
        // Members that cancel out leave no "0.00" behind.
        QVERIFY2(!rows.At(2).HasCampo(Accounts::Balance),
                 qPrintable(Cell(rows, "G", Accounts::Balance)));
        // HasCampo is asked because the column itself must be gone; comparing the text with an
        // empty string would not show that.
        QVERIFY2(!rows.At(4).HasCampo(Accounts::Balance),
                 qPrintable(Cell(rows, "H", Accounts::Balance)));
        QCOMPARE(Cell(rows, "K", Accounts::Balance), QStringLiteral("1.00"));
        // Row 6 is account 5, which has no amount. Totalling must not write a zero into a member
        // that was blank.
        QVERIFY(!rows.At(6).HasCampo(Accounts::Balance));
    }

    // Groups come before and after their members; the sums are worked out by hand.
    void threeLevels()
    {
        // T stands above its subgroups and G2 above its members, while G1 lies between its own
        // members. A single pass from top to bottom would therefore add subtotals that are not
        // ready yet; T is right only if G1 and G2 are finished first.
        ListaRighe rows = Rows({
            Row({{Accounts::Group, "T"}}),
            Row({{Accounts::Group, "G2"}, {Accounts::Gr, "T"}}),
            Row({{Accounts::Account, "a3"},
                 {Accounts::Gr, "G2"},
                 {Accounts::Balance, "-50.05"},
                 {kUserAmount, "2.250"}}),
            Row({{Accounts::Account, "a1"},
                 {Accounts::Gr, "G1"},
                 {Accounts::Balance, "100.10"},
                 {kUserAmount, "1.125"}}),
            Row({{Accounts::Group, "G1"}, {Accounts::Gr, "T"}}),
            Row({{Accounts::Account, "a2"}, {Accounts::Gr, "G1"}, {Accounts::Balance, "200.20"}}),
            Row({{Accounts::Account, "a5"}, {Accounts::Gr, "T"}, {Accounts::Balance, "9.00"}}),
            Row({{Accounts::Account, "a4"}, {Accounts::Gr, "G2"}, {Accounts::Balance, "0.75"}}),
        });
        StruTotaliGruppi totals = Totaliser();
        // This column brings its own decimals and rounding, which must win over the two decimals
        // given to the constructor. With two decimals G1 would show 1.13 and not 1.125. Rows
        // without this column, such as a2, add nothing to it.
        totals.AggiungiColonnaParam(kUserAmount, 3, CArrotonda(3, CArrotonda::ARROT_HALF_UP));
        // The ids come back in the order in which the columns were added.
        QCOMPARE(totals.GetColumnIds(), (QVector<int>{Accounts::Balance, kUserAmount}));
        totals.Totalizza(rows, nullptr);
        // G1 = 100.10 + 200.20; G2 = -50.05 + 0.75; T = 300.30 - 49.30 + 9.00.
        QCOMPARE(Cell(rows, "G1", Accounts::Balance), QStringLiteral("300.30"));
        QCOMPARE(Cell(rows, "G2", Accounts::Balance), QStringLiteral("-49.30"));
        QCOMPARE(Cell(rows, "T", Accounts::Balance), QStringLiteral("260.00"));
        // G1 = 1.125; G2 = 2.250; T = 3.375.
        QCOMPARE(Cell(rows, "G1", kUserAmount), QStringLiteral("1.125"));
        QCOMPARE(Cell(rows, "G2", kUserAmount), QStringLiteral("2.250"));
        QCOMPARE(Cell(rows, "T", kUserAmount), QStringLiteral("3.375"));
        QCOMPARE(Cell(rows, "a3", Accounts::Balance), QStringLiteral("-50.05"));
        // The levels worked out for the nesting are only a means to order the sums, so no trace of
        // them may stay in the caller's rows.
        QVERIFY(!AnyRowHasWorkColumns(rows));
    }

    // The total takes the column's decimals and rounding, and the group above adds the
    // rounded total.
    // The total takes the column's decimals and rounding, and the group above adds the
    // stored (rounded) total: G2 = G1 + 1.005.
    void columnFormat_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("g1Total");
        QTest::addColumn<QString>("g2Total");
        // 1.01 + 1.005 = 2.015 -> 2.02
        QTest::newRow("half-up") << int(CArrotonda::ARROT_HALF_UP) << QStringLiteral("1.01")
                                 << QStringLiteral("2.02");
        // 1.00 + 1.005 = 2.005 -> 2.00
        QTest::newRow("half-even")
            << int(CArrotonda::ARROT_HALF_EVEN) << QStringLiteral("1.00") << QStringLiteral("2.00");
    }
    void columnFormat()
    {
        QFETCH(int, method);
        QFETCH(QString, g1Total);
        QFETCH(QString, g2Total);
        // Adding the two amounts without rounding in between gives 2.010, which is 2.01 under both
        // methods. The expected 2.02 and 2.00 both differ from that, so each case proves that G2
        // receives G1's rounded total and not the exact sum behind it.
        ListaRighe rows = Rows({
            Row({{Accounts::Account, "1"}, {Accounts::Gr, "G1"}, {Accounts::Balance, "1.005"}}),
            Row({{Accounts::Group, "G1"}, {Accounts::Gr, "G2"}}),
            Row({{Accounts::Account, "2"}, {Accounts::Gr, "G2"}, {Accounts::Balance, "1.005"}}),
            Row({{Accounts::Group, "G2"}}),
        });
        StruTotaliGruppi totals(0, CArrotonda(0, CArrotonda::ARROT_HALF_UP));
        totals.groupColumn = Accounts::Group;
        totals.parentColumn = Accounts::Gr;
        // The object's default is zero decimals, and so is the CArrotonda passed here. The results
        // still have two decimals, so the decimals argument of the column decides the precision
        // and the CArrotonda supplies the method.
        totals.AggiungiColonnaParam(Accounts::Balance, 2, CArrotonda(0, method));
        totals.Totalizza(rows, nullptr);
        QCOMPARE(Cell(rows, "G1", Accounts::Balance), g1Total);
        QCOMPARE(Cell(rows, "G2", Accounts::Balance), g2Total);
    }

    // Balance is still a total column here; what is switched off is parentColumn, where 0 stands
    // for no column. Without it no row can belong to a group, and the call must leave the rows
    // alone: G keeps its 3.00 although account 1 holds 10.00.
    void noColumnsConfigured()
    {
        const ListaRighe before = Rows({
            Row({{Accounts::Account, "1"}, {Accounts::Gr, "G"}, {Accounts::Balance, "10.00"}}),
            Row({{Accounts::Group, "G"}, {Accounts::Balance, "3.00"}}),
        });
        ListaRighe rows = before;
        StruTotaliGruppi totals = Totaliser();
        totals.parentColumn = 0;
        totals.Totalizza(rows, nullptr);
        // Compares the whole lists, so a changed order, an extra work column or a cleared total
        // would all fail here.
        QCOMPARE(rows, before);
    }

    // G1 names a group that does not exist: it keeps its own total, which reaches no other
    // group. G1 comes before its member, so the level passes meet it twice; its missing
    // group is still one fault and one message.
    void missingParentGroup_data()
    {
        // The message needs both the option and a table to report on; taking either one away gives
        // none. The totals are expected to be the same in all three cases.
        QTest::addColumn<bool>("report");
        QTest::addColumn<bool>("withTable");
        QTest::addColumn<int>("messages");
        QTest::newRow("reported") << true << true << 1;
        QTest::newRow("not asked for") << false << true << 0;
        QTest::newRow("no table") << true << false << 0;
    }
    void missingParentGroup()
    {
        QFETCH(bool, report);
        QFETCH(bool, withTable);
        QFETCH(int, messages);
        // Installed in each case, also where no message is expected, so that the zero is a real
        // count from a listening manager.
        MessageCapture capture;
        KDTabDati table(nullptr, kiv::tab::Accounts);
        ListaRighe rows = Rows({
            Row({{Accounts::Group, "G1"}, {Accounts::Gr, "ZZ"}}),
            Row({{Accounts::Group, "S"}, {Accounts::Gr, "G1"}}),
            Row({{Accounts::Account, "1"}, {Accounts::Gr, "S"}, {Accounts::Balance, "10.00"}}),
            Row({{Accounts::Account, "2"}, {Accounts::Gr, "G1"}, {Accounts::Balance, "1.00"}}),
            Row({{Accounts::Group, "T"}}),
            Row({{Accounts::Account, "3"}, {Accounts::Gr, "T"}, {Accounts::Balance, "5.00"}}),
        });
        StruTotaliGruppi totals = Totaliser();
        totals.reportMissingGroups = report;
        // The rows are totalled in place, and the table is passed beside them without holding
        // these rows. Its visible part in this test is to be the object that the message refers
        // to.
        totals.Totalizza(rows, withTable ? &table : nullptr);
        QCOMPARE(Cell(rows, "S", Accounts::Balance), QStringLiteral("10.00"));
        // S passes its 10.00 up and account 2 adds 1.00, so G1 has 11.00 even though its own
        // parent ZZ is missing. T stays at 5.00, which shows that the 11.00 did not end up in an
        // unrelated group.
        QCOMPARE(Cell(rows, "G1", Accounts::Balance), QStringLiteral("11.00"));
        QCOMPARE(Cell(rows, "T", Accounts::Balance), QStringLiteral("5.00"));
        const QVector<MsgMgrMessage> posted = capture.Messages();
        QCOMPARE(posted.size(), messages);
        // The details are read only when a message is expected, because at(0) on an empty list is
        // an error.
        if (messages == 1) {
            QCOMPARE(posted.at(0).msgId, kMissingGroupId);
            QCOMPARE(posted.at(0).text, QStringLiteral("Totalization group not found"));
            QCOMPARE(posted.at(0).extraText, QStringLiteral("ZZ"));
            // Row 0 is G1, the row that names the missing group, while the extra text carries the
            // name that could not be found.
            QCOMPARE(posted.at(0).row, 0);
            QCOMPARE(posted.at(0).column, 0);
            // QCOMPARE needs both sides to have the same type, so the table is cast to the base
            // class pointer that the message stores.
            QCOMPARE(posted.at(0).table, static_cast<KivDataUnit *>(&table));
        }
    }

    // G1 and G2 each name the other as parent, so neither can be finished first. The whole run is
    // then given up: T has nothing to do with the loop, yet it loses its old 3.00 and does not get
    // the 2.00 of its member. No totals are better than a mix of new and old ones.
    void loopLeavesTotalsEmpty()
    {
        MessageCapture capture;
        KDTabDati table(nullptr, kiv::tab::Accounts);
        ListaRighe rows = Rows({
            Row({{Accounts::Group, "G1"}, {Accounts::Gr, "G2"}, {Accounts::Balance, "5.00"}}),
            Row({{Accounts::Group, "G2"}, {Accounts::Gr, "G1"}}),
            Row({{Accounts::Account, "1"}, {Accounts::Gr, "G1"}, {Accounts::Balance, "10.00"}}),
            Row({{Accounts::Group, "T"}, {Accounts::Balance, "3.00"}}),
            Row({{Accounts::Account, "2"}, {Accounts::Gr, "T"}, {Accounts::Balance, "2.00"}}),
        });
        StruTotaliGruppi totals = Totaliser();
        // Styles and sorting are asked for as well, to see that a loop also stops the work that
        // would follow the sums.
        totals.styleRows = true;
        totals.sortByGroups = true;
        totals.Totalizza(rows, &table);
        for (const char *group : {"G1", "G2", "T"})
            QCOMPARE(Cell(rows, group, Accounts::Balance), QString());
        // Clearing the totals is limited to group rows; an account's own amount is input and must
        // survive.
        QCOMPARE(Cell(rows, "1", Accounts::Balance), QStringLiteral("10.00"));
        QVERIFY(!AnyRowHasWorkColumns(rows));
        // The order is the one from the start. A completed sort would have put account 2 before
        // its group T.
        QCOMPARE(Order(rows), (QStringList{"G1", "G2", "1", "T", "2"}));
        const QVector<MsgMgrMessage> posted = capture.Messages();
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.at(0).msgId, kLoopId);
        QCOMPARE(posted.at(0).text,
                 QStringLiteral("Infinite loop: impossible to calculate totals"));
        // A loop belongs to no single row, so the message has row -1, unlike the missing-group
        // message, which names its row.
        QCOMPARE(posted.at(0).row, -1);
        QCOMPARE(posted.at(0).column, 0);
        // Both groups are part of the loop, so the test accepts either name and does not tie the
        // code to where its search begins.
        QVERIFY2(posted.at(0).extraText == QLatin1String("G1") ||
                     posted.at(0).extraText == QLatin1String("G2"),
                 qPrintable(posted.at(0).extraText));
    }

    // 98 levels of groups above an account are settled; 99 count as a loop.
    void nestingDepth_data()
    {
        // Fixes the limit from both sides. The chain of 99 groups has no loop in it, but it is
        // treated as one: the top total stays empty and one message is posted.
        QTest::addColumn<int>("groups");
        QTest::addColumn<QString>("topTotal");
        QTest::addColumn<int>("messages");
        QTest::newRow("98 levels") << 98 << QStringLiteral("1.00") << 0;
        QTest::newRow("99 levels") << 99 << QString() << 1;
    }
    void nestingDepth()
    {
        QFETCH(int, groups);
        QFETCH(QString, topTotal);
        QFETCH(int, messages);
        MessageCapture capture;
        KDTabDati table(nullptr, kiv::tab::Accounts);
        ListaRighe rows = Chain(groups);
        StruTotaliGruppi totals = Totaliser();
        totals.Totalizza(rows, &table);
        // In a list from Chain the index equals the group's number, so this reads the top group,
        // the last one the 1.00 reaches.
        QCOMPARE(rows.At(groups).GetCampo(Accounts::Balance), topTotal);
        QCOMPARE(capture.Messages().size(), messages);
    }

    // TotalizzaTabella takes the rows from the table and stores the result there, so the checks
    // read the table again and not a local list. The stored rows must be as free of work columns
    // as a list totalled directly.
    void tableIsWrittenBack()
    {
        KDTabDati table(nullptr, kiv::tab::Accounts);
        table.SetRighe(Rows({
            Row({{Accounts::Account, "1"}, {Accounts::Gr, "G"}, {Accounts::Balance, "10.00"}}),
            Row({{Accounts::Account, "2"}, {Accounts::Gr, "G"}, {Accounts::Balance, "5.50"}}),
            Row({{Accounts::Group, "G"}}),
        }));
        StruTotaliGruppi totals = Totaliser();
        totals.TotalizzaTabella(&table);
        QCOMPARE(Cell(table.GetRighe(), "G", Accounts::Balance), QStringLiteral("15.50"));
        QVERIFY(!AnyRowHasWorkColumns(table.GetRighe()));
        totals.TotalizzaTabella(nullptr); // nothing to do, and no crash
    }

    // Property: totals do not depend on the order of the rows. The expected total of each
    // group is the sum of the accounts below it, found by walking up from every account.
    void totalsIndependentOfRowOrder()
    {
        // A fixed seed makes a failure repeatable, and the failure text prints it together with
        // the round.
        const unsigned seed = 20261213;
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> cents(-99999, 99999);
        QVector<TipoRiga> chart;
        // Holds parents for G0 to G5 only. T1 and T2 are missing on purpose: looking them up gives
        // an empty string, which ends the walk upwards.
        QHash<QString, QString> parentOf;
        const QStringList tops{"T1", "T2"};
        for (const QString &top : tops)
            chart.append(Row({{Accounts::Group, qPrintable(top)}}));
        for (int g = 0; g < 6; ++g) {
            const QString id = QStringLiteral("G%1").arg(g);
            // Even numbers go to T1 and odd ones to T2, so each top group has three subgroups.
            const QString parent = tops.at(g % 2);
            parentOf.insert(id, parent);
            TipoRiga row;
            row.SetCampo(Accounts::Group, id);
            row.SetCampo(Accounts::Gr, parent);
            chart.append(row);
        }
        QHash<QString, CDecimal> expected;
        for (int a = 0; a < 40; ++a) {
            const QString parent = QStringLiteral("G%1").arg(a % 6);
            // Whole cents divided by 100, for example -12345 becomes -123.45. Amounts with exactly
            // two decimals are never changed by rounding to two, and this is what makes the sums
            // independent of the order of addition.
            const QString amount = (CDecimal(QString::number(cents(random))) / CDecimal("100"))
                                       .GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP));
            TipoRiga row;
            row.SetCampo(Accounts::Account, QStringLiteral("A%1").arg(a));
            row.SetCampo(Accounts::Gr, parent);
            row.SetCampo(Accounts::Balance, amount);
            chart.append(row);
            // Adds the amount to each group above the account. A8, for instance, is in G2, which
            // is in T1, so both of these get it.
            for (QString up = parent; !up.isEmpty(); up = parentOf.value(up))
                expected[up] += CDecimal(amount);
        }
        // Each round shuffles the arrangement left by the round before, so the rounds test
        // different orders from one seed.
        for (int round = 0; round < 5; ++round) {
            std::shuffle(chart.begin(), chart.end(), random);
            ListaRighe rows;
            // as_const keeps the loop from detaching the Qt container, which a range loop over a
            // non-const one may do.
            for (const TipoRiga &row : std::as_const(chart))
                rows.AppendRiga(row, true);
            StruTotaliGruppi totals = Totaliser();
            totals.Totalizza(rows, nullptr);
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                // The expected sum has no more than two decimals, so the rounding method given
                // here has no influence on the text.
                const QString want = it.value().GetAsQString(CArrotonda(2, 3));
                QVERIFY2(Cell(rows, qPrintable(it.key()), Accounts::Balance) == want,
                         qPrintable(QStringLiteral("seed %1, round %2, group %3: %4, want %5")
                                        .arg(seed)
                                        .arg(round)
                                        .arg(it.key(),
                                             Cell(rows, qPrintable(it.key()), Accounts::Balance),
                                             want)));
            }
        }
    }

    // Property: each addition to a total is rounded as storing the total as text would, also
    // for amounts with more decimals than the column's and for the rounding methods of older
    // files. The reference adds each group's members in the order totals are made (members
    // without members first, then by level, each level in row order), rounding after each.
    void totalsRoundEachAddition_data()
    {
        // All four methods run on the same seed and thus on the same chart, so a failure in just
        // one of them points to the method and not to the data.
        QTest::addColumn<int>("method");
        QTest::newRow("half even, old files") << int(CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4);
        QTest::newRow("half up, old files") << int(CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4);
        QTest::newRow("half even") << int(CArrotonda::ARROT_HALF_EVEN);
        QTest::newRow("half up") << int(CArrotonda::ARROT_HALF_UP);
    }
    void totalsRoundEachAddition()
    {
        QFETCH(int, method);
        // One rule serves both the reference and the totals under test; with two separate ones
        // they could drift apart when the test is changed.
        const CArrotonda rule(2, method);
        const unsigned seed = 20261215;
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> pick(0, 999);
        // Groups G0..G9: Gk is in G(k / 3) for k > 0, so levels are mixed; accounts anywhere.
        QVector<TipoRiga> chart;
        QHash<QString, QString> parentOf;
        for (int g = 0; g < 10; ++g) {
            TipoRiga row;
            row.SetCampo(Accounts::Group, QStringLiteral("G%1").arg(g));
            // G0 must stay without a parent. 0 / 3 is 0, so without this check it would become its
            // own group and the whole run would end as a loop.
            if (g > 0) {
                row.SetCampo(Accounts::Gr, QStringLiteral("G%1").arg(g / 3));
                parentOf.insert(QStringLiteral("G%1").arg(g), QStringLiteral("G%1").arg(g / 3));
            }
            chart.append(row);
        }
        for (int a = 0; a < 60; ++a) {
            // Zero to five decimals, so many amounts are finer than the two decimals of the column
            // and the rounding has something to do.
            const int decimals = pick(random) % 6;
            QString digits = QString::number(pick(random) * 1000 + pick(random));
            // Pads with zeros until at least one digit is left before the point. For 7 with three
            // decimals the text grows to 0007, which is then split into 0.007.
            while (digits.size() <= decimals)
                digits.prepend(QLatin1Char('0'));
            QString amount = decimals == 0 ? digits
                                           : digits.left(digits.size() - decimals) +
                                                 QLatin1Char('.') + digits.right(decimals);
            if (pick(random) % 3 == 0)
                amount.prepend(QLatin1Char('-'));
            TipoRiga row;
            row.SetCampo(Accounts::Account, QStringLiteral("A%1").arg(a));
            // Accounts are hung on any of the ten groups, also on those that hold subgroups, so
            // totals and plain amounts meet in one sum.
            const QString parent = QStringLiteral("G%1").arg(pick(random) % 10);
            // Some members count negatively.
            row.SetCampo(Accounts::Gr, pick(random) % 4 == 0 ? QLatin1Char('-') + parent : parent);
            row.SetCampo(Accounts::Balance, amount);
            chart.append(row);
        }
        // Shuffling after the chart is complete puts groups both before and after their members.
        std::shuffle(chart.begin(), chart.end(), random);

        // The reference: levels, then each group's members in level and row order.
        const int count = chart.size();
        // Splits a parent text into id and sign: -G4 gives G4 with minus set. This is the
        // counterpart of signedParents below, cut down to what this chart contains, as no parent
        // here is written in brackets.
        auto parentIdOf = [&](int i, bool &minus) {
            QString parent = chart.at(i).GetCampo(Accounts::Gr);
            minus = parent.startsWith(QLatin1Char('-'));
            return minus ? parent.mid(1) : parent;
        };
        // Maps a group id to its row. Each parent used in the chart is one of G0 to G9 and so is
        // found; an unknown id would silently give the default 0 and charge whatever row stands
        // first.
        QHash<QString, int> groupRow;
        for (int i = 0; i < count; ++i) {
            const QString id = chart.at(i).GetCampo(Accounts::Group);
            if (!id.isEmpty())
                groupRow.insert(id, i);
        }
        QVector<int> level(count, 0);
        // Raises each group to one level above its highest member until nothing changes. The
        // longest path is an account in G9, then G3, G1 and G0, which puts G0 at level 4 at most.
        // Each pass settles at least one more level, so 20 passes are more than enough in any row
        // order.
        for (int pass = 0; pass < 20; ++pass) {
            for (int i = 0; i < count; ++i) {
                bool minus = false;
                const QString parent = parentIdOf(i, minus);
                if (!parent.isEmpty())
                    level[groupRow.value(parent)] =
                        std::max(level[groupRow.value(parent)], level[i] + 1);
            }
        }
        QVector<int> order(count);
        for (int i = 0; i < count; ++i)
            order[i] = i;
        // The sort has to be stable. Rows of one level must stay in row order, because rounding
        // after each addition makes the result depend on the order of the additions.
        std::stable_sort(order.begin(), order.end(),
                         [&](int x, int y) { return level[x] < level[y]; });
        QVector<CDecimal> total(count);
        QVector<bool> hasMembers(count, false);
        // A group's level is higher than that of each of its members, so by the time a group is
        // passed on to its parent, its own total is complete.
        for (const int i : std::as_const(order)) {
            bool minus = false;
            const QString parent = parentIdOf(i, minus);
            // G0 has no parent, so its total goes nowhere.
            if (parent.isEmpty())
                continue;
            const int g = groupRow.value(parent);
            hasMembers[g] = true;
            // A row that has received members passes on its total, and any other row passes on its
            // own Balance. The choice rests on hasMembers and not on the value, since a group with
            // members may well total zero.
            const CDecimal amount =
                hasMembers[i] ? total[i] : CDecimal(chart.at(i).GetCampo(Accounts::Balance));
            if (minus)
                total[g] -= amount;
            else
                total[g] += amount;
            // Rounding comes after each addition and not once at the end. With two decimals, half
            // up, 0.005 + 0.005 becomes 0.01, then 0.015 and so 0.02, whereas rounding the exact
            // sum would give 0.01.
            if (!total[g].IsZero())
                total[g].ArrotondaInPlace(rule);
        }

        ListaRighe rows;
        for (const TipoRiga &row : std::as_const(chart))
            rows.AppendRiga(row, true);
        StruTotaliGruppi totals(2, rule);
        totals.groupColumn = Accounts::Group;
        totals.parentColumn = Accounts::Gr;
        // Needed for the members with a leading minus; without it their parent would be read as a
        // group named with the minus.
        totals.signedParents = true;
        totals.AggiungiColonna(Accounts::Balance);
        totals.Totalizza(rows, nullptr);
        // The rows were not sorted, so index i means the same row in the chart, in the reference
        // and in the result.
        for (int i = 0; i < count; ++i) {
            if (chart.at(i).GetCampo(Accounts::Group).isEmpty())
                continue;
            // A group that no row belongs to is expected to stay empty, not to show a zero.
            const QString want = hasMembers[i] ? total[i].GetAsQString(rule) : QString();
            QVERIFY2(rows.At(i).GetCampo(Accounts::Balance) == want,
                     qPrintable(QStringLiteral("seed %1, method %2, group %3: %4, want %5")
                                    .arg(seed)
                                    .arg(method)
                                    .arg(chart.at(i).GetCampo(Accounts::Group),
                                         rows.At(i).GetCampo(Accounts::Balance), want)));
        }
    }
};

// Covers what can be done along with the sums: row styles, flags, columns linked to a currency,
// and the order by groups. The results are all in the rows, so these tests pass no table and need
// no message manager.
class TestGroupTotalOptions : public QObject
{
    Q_OBJECT
private slots:
    void stylesByLevel()
    {
        ListaRighe rows = Rows({
            Row({{Accounts::Account, "a1"}, {Accounts::Gr, "G1"}}),
            Row({{Accounts::Group, "G1"}, {Accounts::Gr, "T"}}),
            Row({{Accounts::Account, "a2"}, {Accounts::Gr, "G1"}}),
            Row({{Accounts::Group, "GE"}, {Accounts::Gr, "T"}}), // a group without members
            Row({{Accounts::Group, "T"}}),
            Row({{Accounts::Account, "a3"}}),
        });
        StruTotaliGruppi totals = Totaliser();
        totals.styleRows = true;
        totals.Totalizza(rows, nullptr);
        // The style follows the level: a1 is at level 0, G1 at level 1 and T at level 2. a3
        // belongs to no group and looks like any other account.
        QCOMPARE(rows.At(RowOf(rows, "a1")).GetStile(), kPlain100);
        QCOMPARE(rows.At(RowOf(rows, "a3")).GetStile(), kPlain100);
        QCOMPARE(rows.At(RowOf(rows, "G1")).GetStile(), kBold100);
        // GE has no members, but it is styled like G1. A group therefore counts as one level above
        // the accounts even when it is empty, at least in rows where some nesting exists.
        QCOMPARE(rows.At(RowOf(rows, "GE")).GetStile(), kBold100);
        QCOMPARE(rows.At(RowOf(rows, "T")).GetStile(), kBoldItalic100);
    }

    // No row here names a parent, so there are no levels to show. G stays plain, while the equally
    // empty GE in stylesByLevel is bold.
    void stylesWithoutNesting()
    {
        ListaRighe rows = Rows({
            Row({{Accounts::Account, "a1"}}),
            Row({{Accounts::Group, "G"}}),
        });
        // A style from before must be replaced.
        TipoRiga styled = rows.At(1);
        styled.SetStile(kBold120);
        // The style was set on a copy of the row, and this puts it back into the list.
        rows.SetRiga(1, styled);
        StruTotaliGruppi totals = Totaliser();
        totals.styleRows = true;
        totals.Totalizza(rows, nullptr);
        QCOMPARE(rows.At(0).GetStile(), kPlain100);
        QCOMPARE(rows.At(1).GetStile(), kPlain100);
    }

    // In this chain the row index is also the level, so the checks read off the scale: 0 plain, 1
    // bold, 2 bold italic, 3 bold with the larger base number 120.
    void stylesOfDeepGroups()
    {
        ListaRighe rows = Chain(3);
        StruTotaliGruppi totals = Totaliser();
        totals.styleRows = true;
        totals.Totalizza(rows, nullptr);
        QCOMPARE(rows.At(0).GetStile(), kPlain100);
        QCOMPARE(rows.At(1).GetStile(), kBold100);
        QCOMPARE(rows.At(2).GetStile(), kBoldItalic100);
        QCOMPARE(rows.At(3).GetStile(), kBold120);
    }

    // Without styleRows the styles belong to the caller: one set before the call stays, and a row
    // that had none keeps 0.
    void stylesKeptWhenNotAsked()
    {
        ListaRighe rows = Chain(2);
        TipoRiga styled = rows.At(2);
        styled.SetStile(kBold120);
        rows.SetRiga(2, styled);
        StruTotaliGruppi totals = Totaliser();
        totals.Totalizza(rows, nullptr);
        QCOMPARE(rows.At(2).GetStile(), kBold120);
        // The account would have become kPlain100 with styling on, so 0 shows that no style was
        // written.
        QCOMPARE(rows.At(0).GetStile(), 0);
    }

    // Flags are combined as bits on the way up. G has 4 of its own and gets 2 from a1, which makes
    // 6; with marking on, bit 1 for the accounts makes it 7. T has no flags of its own and ends
    // with the same value as G.
    void flagsCarriedUp_data()
    {
        QTest::addColumn<bool>("markAccounts");
        QTest::addColumn<QString>("groupFlags");
        QTest::addColumn<QString>("topFlags");
        // G: own 4 | member 2 | 1 for the accounts; T takes G's, no mark for a group.
        QTest::newRow("accounts marked") << true << QStringLiteral("7") << QStringLiteral("7");
        QTest::newRow("accounts not marked") << false << QStringLiteral("6") << QStringLiteral("6");
    }
    void flagsCarriedUp()
    {
        QFETCH(bool, markAccounts);
        QFETCH(QString, groupFlags);
        QFETCH(QString, topFlags);
        ListaRighe rows = Rows({
            Row({{Accounts::Account, "a1"}, {Accounts::Gr, "G"}, {Accounts::ReportKeepRows, "2"}}),
            Row({{Accounts::Account, "a2"}, {Accounts::Gr, "G"}}),
            Row({{Accounts::Group, "G"}, {Accounts::Gr, "T"}, {Accounts::ReportKeepRows, "4"}}),
            Row({{Accounts::Group, "T"}}),
        });
        StruTotaliGruppi totals = Totaliser();
        totals.flagsColumn = Accounts::ReportKeepRows;
        totals.markAccountRows = markAccounts;
        totals.Totalizza(rows, nullptr);
        QCOMPARE(Cell(rows, "G", Accounts::ReportKeepRows), groupFlags);
        QCOMPARE(Cell(rows, "T", Accounts::ReportKeepRows), topFlags);
        // The mark goes into the group above, not into the account, so a2 must still have no
        // flags.
        QCOMPARE(Cell(rows, "a2", Accounts::ReportKeepRows), QString());
    }

    // A report that only keeps rows (flags) and styles them, with no amount column to total:
    // the groups still get their flags and styles, and no amount appears.
    void flagsAndStylesWithoutTotalColumns()
    {
        ListaRighe rows = Rows({
            Row({{Accounts::Account, "a1"}, {Accounts::Gr, "G"}, {Accounts::ReportKeepRows, "2"},
                 {Accounts::Balance, "5.00"}}),
            Row({{Accounts::Group, "G"}, {Accounts::Gr, "T"}}),
            Row({{Accounts::Group, "T"}}),
        });
        // Built by hand and not with Totaliser, because that one adds Balance and here no total
        // column may be set. Having none must not end the call early, as flags and styles need the
        // same levels.
        StruTotaliGruppi totals(2, CArrotonda(2, CArrotonda::ARROT_HALF_UP));
        totals.groupColumn = Accounts::Group;
        totals.parentColumn = Accounts::Gr;
        totals.flagsColumn = Accounts::ReportKeepRows;
        totals.markAccountRows = true;
        totals.styleRows = true;
        totals.Totalizza(rows, nullptr);
        // G: member 2 | 1 for the account = 3; T takes G's.
        QCOMPARE(Cell(rows, "G", Accounts::ReportKeepRows), QStringLiteral("3"));
        QCOMPARE(Cell(rows, "T", Accounts::ReportKeepRows), QStringLiteral("3"));
        // a1 has a Balance of 5.00, so this would show 5.00 if the column were totalled without
        // having been added.
        QCOMPARE(Cell(rows, "G", Accounts::Balance), QString());
        QCOMPARE(rows.At(0).GetStile(), kPlain100);
        QCOMPARE(rows.At(1).GetStile(), kBold100);
        QCOMPARE(rows.At(2).GetStile(), kBoldItalic100);
    }

    // With no flags on the rows and no marking, the combined value is zero. It must leave the
    // column unset and not write a 0, in line with the empty amount totals.
    void noFlagsLeaveNoValue()
    {
        ListaRighe rows = Rows({
            Row({{Accounts::Account, "a1"}, {Accounts::Gr, "G"}}),
            Row({{Accounts::Group, "G"}}),
        });
        StruTotaliGruppi totals = Totaliser();
        totals.flagsColumn = Accounts::ReportKeepRows;
        totals.markAccountRows = false;
        totals.Totalizza(rows, nullptr);
        QVERIFY(!rows.At(1).HasCampo(Accounts::ReportKeepRows));
    }

    // An amount in a foreign currency can be added only among rows of the same currency. G1 and
    // its members are all EUR, so it gets 10.00 + 5.00. G2 mixes EUR and USD, and G3 names no
    // currency to compare with, so both stay empty in the linked column.
    void linkedCurrencyColumn()
    {
        ListaRighe rows = Rows({
            Row({{Accounts::Account, "1"},
                 {Accounts::Gr, "G1"},
                 {Accounts::Currency, "EUR"},
                 {Accounts::BalanceCurrency, "10.00"},
                 {Accounts::Balance, "10.00"}}),
            Row({{Accounts::Account, "2"},
                 {Accounts::Gr, "G1"},
                 {Accounts::Currency, "EUR"},
                 {Accounts::BalanceCurrency, "5.00"},
                 {Accounts::Balance, "5.00"}}),
            Row({{Accounts::Group, "G1"}, {Accounts::Currency, "EUR"}}),
            Row({{Accounts::Account, "3"},
                 {Accounts::Gr, "G2"},
                 {Accounts::Currency, "EUR"},
                 {Accounts::BalanceCurrency, "10.00"},
                 {Accounts::Balance, "10.00"}}),
            Row({{Accounts::Account, "4"},
                 {Accounts::Gr, "G2"},
                 {Accounts::Currency, "USD"},
                 {Accounts::BalanceCurrency, "5.00"},
                 {Accounts::Balance, "4.00"}}),
            Row({{Accounts::Group, "G2"}, {Accounts::Currency, "EUR"}}),
            Row({{Accounts::Account, "5"},
                 {Accounts::Gr, "G3"},
                 {Accounts::Currency, "EUR"},
                 {Accounts::BalanceCurrency, "1.00"},
                 {Accounts::Balance, "1.00"}}),
            Row({{Accounts::Group, "G3"}}),
        });
        StruTotaliGruppi totals = Totaliser();
        totals.AggiungiColonna(Accounts::BalanceCurrency);
        // Links BalanceCurrency to the Currency column. Balance gets no such link and is totalled
        // for all three groups, whatever their currencies.
        totals.AggiungiVincoloColonna(Accounts::BalanceCurrency, Accounts::Currency);
        totals.Totalizza(rows, nullptr);
        QCOMPARE(Cell(rows, "G1", Accounts::BalanceCurrency), QStringLiteral("15.00"));
        QCOMPARE(Cell(rows, "G2", Accounts::BalanceCurrency), QString()); // EUR and USD
        QCOMPARE(Cell(rows, "G3", Accounts::BalanceCurrency), QString()); // no currency of its own
        // The basic-currency totals are not linked.
        QCOMPARE(Cell(rows, "G2", Accounts::Balance), QStringLiteral("14.00"));
        // The same group that gets no BalanceCurrency total still gets its Balance total, so the
        // link works per column and not per group.
        QCOMPARE(Cell(rows, "G3", Accounts::Balance), QStringLiteral("1.00"));
    }

    // Top T (order 5) holds account A (1) and subgroup S (2), which holds account M (3).
    void sortByGroups()
    {
        ListaRighe rows = Rows({
            Row({{Accounts::Group, "T"}, {StruTotaliGruppi::OrderColumn, "5"}}),
            Row({{Accounts::Group, "S"},
                 {Accounts::Gr, "T"},
                 {StruTotaliGruppi::OrderColumn, "2"}}),
            Row({{Accounts::Account, "M"},
                 {Accounts::Gr, "S"},
                 {StruTotaliGruppi::OrderColumn, "3"}}),
            Row({{Accounts::Account, "A"},
                 {Accounts::Gr, "T"},
                 {StruTotaliGruppi::OrderColumn, "1"}}),
        });
        StruTotaliGruppi totals = Totaliser();
        totals.sortByGroups = true;
        totals.Totalizza(rows, nullptr);
        // M has order 3 and S has order 2, yet M comes first, because order values are compared
        // among the members of one group and a group closes after its members. Within T, A (1)
        // comes before the block of S (2), and T itself comes last.
        QCOMPARE(Order(rows), (QStringList{"A", "M", "S", "T"}));
        QVERIFY(!AnyRowHasWorkColumns(rows));
        // The sort key is a work column and is removed, but the order value given by the caller
        // must still be there.
        QCOMPARE(Cell(rows, "T", StruTotaliGruppi::OrderColumn), QStringLiteral("5"));
    }

    // Order values of the caller that are words still put a group after its members.
    void sortWithWordOrders()
    {
        ListaRighe rows = Rows({
            Row({{Accounts::Group, "W"}, {StruTotaliGruppi::OrderColumn, "w"}}),
            Row({{Accounts::Account, "m"},
                 {Accounts::Gr, "W"},
                 {StruTotaliGruppi::OrderColumn, "m"}}),
            Row({{Accounts::Account, "b"},
                 {Accounts::Gr, "W"},
                 {StruTotaliGruppi::OrderColumn, "b"}}),
        });
        StruTotaliGruppi totals = Totaliser();
        totals.sortByGroups = true;
        totals.Totalizza(rows, nullptr);
        // b comes before m by text, although the rows were given the other way round, and W closes
        // the group.
        QCOMPARE(Order(rows), (QStringList{"b", "m", "W"}));
    }

    // Regression: order values written from the row index as plain decimals put row 10
    // before row 9 under a text comparison; siblings must keep their order past nine rows.
    void sortKeepsManySiblingsInOrder()
    {
        ListaRighe rows;
        rows.AppendRiga(Row({{Accounts::Group, "G"}}), true);
        QStringList expected;
        // These rows and G carry no order value, so their place comes from their position in the
        // list. G is the first row and has to move behind its twelve members, which must still run
        // from a1 to a12; as text, a10 to a12 would slip in before a2 or a9.
        for (int i = 1; i <= 12; ++i) {
            const QString id = QStringLiteral("a%1").arg(i);
            TipoRiga row;
            row.SetCampo(Accounts::Account, id);
            row.SetCampo(Accounts::Gr, QStringLiteral("G"));
            rows.AppendRiga(row, true);
            expected.append(id);
        }
        expected.append(QStringLiteral("G"));
        // Order values of the caller, 9 before 10 by number.
        rows.AppendRiga(Row({{Accounts::Group, "H"}, {StruTotaliGruppi::OrderColumn, "100"}}),
                        true);
        // h10 is added before h9, so neither the original order nor a text comparison, where 10
        // sorts before 9, would give the expected result.
        rows.AppendRiga(Row({{Accounts::Account, "h10"},
                             {Accounts::Gr, "H"},
                             {StruTotaliGruppi::OrderColumn, "10"}}),
                        true);
        rows.AppendRiga(Row({{Accounts::Account, "h9"},
                             {Accounts::Gr, "H"},
                             {StruTotaliGruppi::OrderColumn, "9"}}),
                        true);
        // The block of G stays in front of the block of H, so rows with and without order values
        // can be sorted in one list.
        expected << QStringLiteral("h9") << QStringLiteral("h10") << QStringLiteral("H");
        StruTotaliGruppi totals = Totaliser();
        totals.sortByGroups = true;
        totals.Totalizza(rows, nullptr);
        QCOMPARE(Order(rows), expected);
    }
};

// Covers the free functions that work without a StruTotaliGruppi: the search up a group chain and
// the column of differences.
class TestGroupChainAndDifference : public QObject
{
    Q_OBJECT
private slots:
    void findRowInGroupChain_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("found");
        // Row 0 is the account, which leads to G1 in row 1 and on to G2 in row 2. The result is
        // the index of the row that defines the group asked for, or -1.
        QTest::newRow("account in G1 in G2, asked G2") << 0 << QStringLiteral("G2") << 2;
        QTest::newRow("account in G1, asked G1") << 0 << QStringLiteral("G1") << 1;
        QTest::newRow("outside the chain") << 0 << QStringLiteral("X") << -1;
        // The search starts at the given row itself, so a group finds its own id before any step
        // upwards.
        QTest::newRow("the row itself") << 1 << QStringLiteral("G1") << 1;
        // L1 and L2 contain each other, so the walk never reaches a row without a parent. It must
        // end by itself with -1.
        QTest::newRow("loop without the id") << 3 << QStringLiteral("X") << -1;
        QTest::newRow("loop with the id") << 3 << QStringLiteral("L2") << 4;
        // The list has five rows, so 9 is out of range and has to be turned down before any row is
        // read.
        QTest::newRow("no such row") << 9 << QStringLiteral("G1") << -1;
    }
    void findRowInGroupChain()
    {
        QFETCH(int, row);
        QFETCH(QString, id);
        QFETCH(int, found);
        const ListaRighe rows = Rows({
            Row({{Accounts::Account, "1000"}, {Accounts::Gr, "G1"}}),
            Row({{Accounts::Group, "G1"}, {Accounts::Gr, "G2"}}),
            Row({{Accounts::Group, "G2"}}),
            Row({{Accounts::Group, "L1"}, {Accounts::Gr, "L2"}}),
            Row({{Accounts::Group, "L2"}, {Accounts::Gr, "L1"}}),
        });
        // The same question is put to a plain list and then to a table holding the same rows; both
        // forms must agree in each case. Without a table the answer is -1, whatever is asked.
        QCOMPARE(FindRowInGroupChainInRows(rows, row, id, Accounts::Group, Accounts::Gr), found);
        KDTabDati table(nullptr, kiv::tab::Accounts);
        table.SetRighe(rows);
        QCOMPARE(FindRowInGroupChain(&table, row, id, Accounts::Group, Accounts::Gr), found);
        QCOMPARE(FindRowInGroupChain(nullptr, row, id, Accounts::Group, Accounts::Gr), -1);
    }

    // Each result is Balance minus Budget, with a missing side counted as zero: 100.00 - 40.00 =
    // 60.00, 10 - nothing = 10.00 and nothing - 5.5 = -5.50. The results get two decimals even
    // where the input has fewer.
    void differenceColumn()
    {
        KDTabDati table(nullptr, kiv::tab::Accounts);
        table.SetRighe(Rows({
            Row({{Accounts::Balance, "100.00"}, {Accounts::Budget, "40.00"}}),
            Row({{Accounts::Balance, "10"}}),
            Row({{Accounts::Budget, "5.5"}}),
            Row({{Accounts::BudgetDifference, "1.00"}}),
        }));
        SetDifferenceColumn(&table, Accounts::Balance, Accounts::Budget, Accounts::BudgetDifference,
                            2, CArrotonda(2, CArrotonda::ARROT_HALF_UP));
        const ListaRighe &rows = table.GetRighe();
        QCOMPARE(rows.At(0).GetCampo(Accounts::BudgetDifference), QStringLiteral("60.00"));
        QCOMPARE(rows.At(1).GetCampo(Accounts::BudgetDifference), QStringLiteral("10.00"));
        QCOMPARE(rows.At(2).GetCampo(Accounts::BudgetDifference), QStringLiteral("-5.50"));
        // With neither amount there is no difference, so the old 1.00 is removed and no 0.00 is
        // written.
        QVERIFY(!rows.At(3).HasCampo(Accounts::BudgetDifference));
    }

    // No row here has a Budget, so there is nothing to compare with and the whole column is
    // cleared, including the old 3.00. In differenceColumn a single row without a Budget still
    // gets its difference, because other rows have one.
    void differenceColumnWithoutSubtrahend()
    {
        KDTabDati table(nullptr, kiv::tab::Accounts);
        table.SetRighe(Rows({
            Row({{Accounts::Balance, "100.00"}, {Accounts::BudgetDifference, "3.00"}}),
            Row({{Accounts::Balance, "7.00"}}),
        }));
        SetDifferenceColumn(&table, Accounts::Balance, Accounts::Budget, Accounts::BudgetDifference,
                            2, CArrotonda(2, CArrotonda::ARROT_HALF_UP));
        QVERIFY(!table.GetRighe().AnyRowHasCampo(Accounts::BudgetDifference));
        // Without a table the call must simply return.
        SetDifferenceColumn(nullptr, Accounts::Balance, Accounts::Budget,
                            Accounts::BudgetDifference, 2, CArrotonda());
    }
};

int main(int argc, char **argv)
{
    // The application object is created first, so it exists for the whole run of the tests.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // A test class has to be named in this list to be run; declaring it above is not enough. The
    // result becomes the exit code of the program.
    return kivtest::RunTestClasses<TestGroupTotals, TestGroupTotalOptions,
                                   TestGroupChainAndDifference>(argc, argv);
}

#include "tst_strutotaligruppi.moc"
