// The report-layout document: a new file's table with its columns and view, the input rules
// (capitals, trimmed blanks), the completion lists of Gr and Section, the renaming of group
// ids with its undo step and its refusal, and the document kind created, saved and opened
// again through the document manager.
#include "kivtest.h"

#include "appglobals.h"
#include "appmsg.h"
#include "contprosp1.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "gruppoundo.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivpairmodel.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tipofile.h"
#include "tiporiga.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <array>

namespace {

using P = ContProsp1;
using Ids = QVector<int>;

// The id reads back as "100.500.100". The NewLayout fixture and kindNeedsItsLogic share these
// parameters, so the refusal there concerns the very kind the other tests create.
ParametriNuovoFile LayoutParams()
{
    return ParametriNuovoFile(IdApplicazione(100, 500, 100));
}

// A new document of the manager, given back when the test ends.
class NewLayout
{
public:
    // The manager can return null, as kindNeedsItsLogic shows, so Logic() and Table() test the
    // pointer and the tests check one of them before going on.
    NewLayout() : document(ToolMgr::GetCartMgr()->CreaKivCartella(LayoutParams(), false)) {}
    // A failing QVERIFY or QCOMPARE returns from the test function at once; releasing here covers
    // that path too. The manager is still there, because cleanup() deletes the globals only after
    // the test's locals are gone.
    ~NewLayout()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // A copy would release the same document a second time.
    NewLayout(const NewLayout &) = delete;
    NewLayout &operator=(const NewLayout &) = delete;

    // Null when there is no document or when its action is of another type, so one check covers
    // both.
    [[nodiscard]] ContProsp1 *Logic() const
    {
        return document ? qobject_cast<ContProsp1 *>(document->GetAction()) : nullptr;
    }
    [[nodiscard]] KDTabDati *Table() const
    {
        return document ? document->GetTabDati(P::TableId) : nullptr;
    }
    // Rows as a file would bring them: unmodified, without history.
    void Load(const ListaRighe &rows) const
    {
        // The rows go in first, and the flag and history are cleared afterwards, so whatever
        // setting the rows left in them is gone. The rename tests rely on this: they count undo
        // steps from 0 and read IsModified() as the effect of the rename alone.
        Table()->SetRighe(rows);
        document->SetModified(false);
        document->GetStoriaUndo().Clear();
    }

    KivCartella *document = nullptr;
};

// Rows of (Group, Description, Gr).
ListaRighe Groups(std::initializer_list<std::array<const char *, 3>> values)
{
    ListaRighe rows;
    for (const auto &value : values) {
        TipoRiga row;
        row.SetCampo(P::Group, QString::fromLatin1(value[0]));
        row.SetCampo(P::Description, QString::fromLatin1(value[1]));
        row.SetCampo(P::Gr, QString::fromLatin1(value[2]));
        rows.AppendRiga(row, true);
    }
    return rows;
}

// Texts come in row order, one for each row, so comparing the list also checks the number of rows.
QStringList Column(const KDTabDati *table, int column)
{
    QStringList texts;
    for (int i = 0; i < table->GetRowCount(); ++i)
        texts << table->GetRighe().At(i).GetCampo(column);
    return texts;
}

// Key and value are joined, as in "A|Assets", so one comparison checks the texts, their order and
// their number.
QStringList Pairs(const KivPairModel &model)
{
    QStringList pairs;
    for (int i = 0; i < model.rowCount(); ++i)
        pairs << model.kivGetKey(i) + QLatin1Char('|') + model.kivGetValue(i);
    return pairs;
}

// For each row, the row whose Group its Gr names (-1 for none): what renames must keep.
QVector<int> Parents(const KDTabDati *table)
{
    // Holds row indexes, not ids, so the result survives a correct rename. Groups A and A1 with Gr
    // "" and "A" give {-1, 0}; after renaming A to B in both places the answer is still {-1, 0}.
    QVector<int> parents;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const QString gr = table->GetRighe().At(i).GetCampo(P::Gr);
        int parent = -1;
        // An empty Gr skips the search; otherwise it would match the first row that has an empty
        // Group. If ids are repeated, the first row wins.
        for (int j = 0; j < table->GetRowCount() && !gr.isEmpty(); ++j) {
            if (table->GetRighe().At(j).GetCampo(P::Group) == gr) {
                parent = j;
                break;
            }
        }
        parents << parent;
    }
    return parents;
}

// Tests compare the whole list with a single expected id, so a missing message and an additional
// one both fail.
QStringList MessageIds()
{
    const MsgMgr *messages = ToolMgr::GetMsgMgr();
    QStringList ids;
    for (const qulonglong id : messages->GetMessageIds())
        ids << messages->GetMessage(id).msgId;
    return ids;
}

// Ids come in list order, so a moved column shows up as well as a missing one.
Ids AllIds(const StruVista &list)
{
    Ids ids;
    for (int i = 0; i < list.GetCount(); ++i)
        ids << list.At(i).Number;
    return ids;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each of its data rows, so every
// case works on its own globals. Only the temporary directory lasts for the whole run.
class TestContProsp1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        // A failure here keeps the remaining tests from running, so the save tests can count on a
        // writable place.
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        // The globals come first, since the message manager is reached through them. The logic
        // must be registered before a test creates or opens a document of this kind.
        QVERIFY(CreateAppGlobals());
        // Messages not displayed can still be read back by id, which is how MessageIds() checks
        // refusals.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContProsp1();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        // The registration is reset separately from the globals, with the same empty logic that
        // kindNeedsItsLogic uses to make the kind unavailable. Nothing carries over to the next
        // init().
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContProsp1), {});
    }

    void newDocument();
    void columns_data();
    void columns();
    void input_data();
    void input();
    void groupCompletion();
    void sectionCompletion_data();
    void sectionCompletion();
    void renameOffered();
    void renameGroup();
    void renameEmptyGroup();
    void renameRefusedPutsEverythingBack();
    void renamesKeepTheTreeAndUndo_data();
    void renamesKeepTheTreeAndUndo();
    void savedAndOpenedAgain();
    void fileWithoutReportTableRefused();
    void kindNeedsItsLogic();

private:
    // Receives layout.ac2 and empty.ac2, and removes them with itself when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

void TestContProsp1::newDocument()
{
    NewLayout file;
    QVERIFY2(file.Logic(), "the catalogue of kinds gives 100.500 this logic");
    QCOMPARE(file.document->GetMainTableId(), 100);
    KDTabDati *table = file.Table();
    QVERIFY(table);
    // The same object, not an equal one: the logic works directly on the document's table.
    QCOMPARE(file.Logic()->GetTabella(), table);
    QCOMPARE(table->GetXmlName(), QStringLiteral("Report"));
    QCOMPARE(table->GetKeyColumn2(), int(P::Group));
    // A new document already has one empty row; input() depends on it when it writes to row 0
    // without adding any.
    QCOMPARE(table->GetRowCount(), 1);
    QVERIFY(table->GetRighe().At(0).IsEmpty());
    QVERIFY(table->IsPersistent());
    QVERIFY(table->IsPersistentRows());
    QCOMPARE(table->GetDisplayGroup(), 1);
    const StruTabella &structure = table->GetStruttura();
    QCOMPARE(structure.GetViewCount(), 1);
    QCOMPARE(structure.GetCurrentView(), 1);
    QCOMPARE(structure.ViewAt(0).Name, QStringLiteral("Report"));
    // The order counts as well as the set. The ids 1, 2 and 4 stand ahead of the six columns that
    // columns() checks in detail.
    QCOMPARE(AllIds(structure.GetColonne()), (Ids{1, 2, 4, 1010, 1012, 1014, 1018, 1019, 1020}));
}

void TestContProsp1::columns_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("xmlName");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("alignment"); // 0 left, 2 centre
    QTest::addColumn<bool>("capitals");
    // Held as int because Qt Test requires the streamed value to have exactly the type declared by
    // addColumn.
    const int text = TipoDatoCampo::Text;
    const int yesNo = TipoDatoCampo::TrueFalse;
    QTest::newRow("Group") << 1010 << "Group"
                           << "Group"
                           << "Group name" << text << 150 << 0 << true;
    QTest::newRow("Description") << 1012 << "Description"
                                 << "Description"
                                 << "" << text << 600 << 0 << false;
    QTest::newRow("Gr") << 1014 << "Gr"
                        << "Gr"
                        << "Belongs to group" << text << 100 << 2 << true;
    QTest::newRow("ReportTotalsOnly") << 1018 << "ReportTotalsOnly"
                                      << "Tot"
                                      << "Only print totals" << yesNo << 200 << 2 << false;
    QTest::newRow("ReportKeepRows") << 1019 << "ReportKeepRows"
                                    << "Keep"
                                    << "Keep rows" << yesNo << 200 << 2 << false;
    QTest::newRow("ReportWithMovements") << 1020 << "ReportWithMovements"
                                         << "With mov."
                                         << "with movements" << yesNo << 200 << 2 << false;
}

void TestContProsp1::columns()
{
    QFETCH(int, id);
    QFETCH(QString, xmlName);
    QFETCH(QString, header);
    QFETCH(QString, description);
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(int, alignment);
    QFETCH(bool, capitals);
    NewLayout file;
    QVERIFY(file.Table());
    TipoDefCampo column;
    QVERIFY(file.Table()->GetStruttura().GetColonne().GetDefCampo(id, column));
    QCOMPARE(column.XmlName, xmlName);
    QCOMPARE(column.Header1, header);
    QCOMPARE(column.Description, description);
    QCOMPARE(column.DatoCampo.Datatype, type);
    // The length follows from the type, so it needs no data column of its own: 256 for Text, 5 for
    // the yes/no columns.
    QCOMPARE(column.DatoCampo.MaxLength, type == TipoDatoCampo::Text ? 256 : 5);
    QCOMPARE(column.Width, width);
    QCOMPARE(column.Alignment, alignment);
    QCOMPARE(column.DatoCampo.AllCaps, capitals);
    QVERIFY(column.System);
    // Visibility is expected of all six columns listed in the data, the yes/no ones included.
    QVERIFY(column.Visible);
}

void TestContProsp1::input_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("group in capitals") << int(P::Group) << "a"
                                       << "A";
    QTest::newRow("gr in capitals") << int(P::Gr) << "a"
                                    << "A";
    // Both rules act on one input: the blanks go and the letter is raised, so "  b1 " becomes
    // "B1".
    QTest::newRow("gr trimmed") << int(P::Gr) << "  b1 "
                                << "B1";
    // The tab counts as a blank at the start, while the blank between the two words stays.
    QTest::newRow("description trimmed") << int(P::Description) << "\t Assets total "
                                         << "Assets total";
    // Counterpart of the capitals cases: Description is trimmed but its letters are left alone.
    QTest::newRow("description keeps case") << int(P::Description) << "net"
                                            << "net";
    QTest::newRow("section trimmed") << int(P::Section) << " 01 "
                                     << "01";
}

void TestContProsp1::input()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    NewLayout file;
    QVERIFY(file.Table());
    // Written through the table rather than by calling the logic, so this also proves that the
    // table passes its input to the logic before storing it.
    QVERIFY(file.Table()->SetCampo(0, column, typed));
    QCOMPARE(file.Table()->GetRighe().At(0).GetCampo(column), stored);

    // Other tables are not this logic's.
    QString other = QStringLiteral(" x ");
    // Called directly with table id 101 in place of 100. Description would be trimmed in the
    // report table, so the blanks that remain show that the table id is checked.
    file.Logic()->AdjustCellInput(101, P::Description, other);
    QCOMPARE(other, QStringLiteral(" x "));
}

// Gr offers the groups with their descriptions.
void TestContProsp1::groupCompletion()
{
    NewLayout file;
    // The last row has a Gr but no Group: it belongs to L, yet nothing can belong to it.
    file.Load(Groups({{"A", "Assets", ""},
                      {"AB", "Bank", "A"},
                      {"L", "Liabilities", ""},
                      {"", "no group", "L"}}));
    ContProsp1 *logic = file.Logic();
    // Only table 100 and the columns Gr and Section offer a list; Group itself is typed freely.
    QVERIFY(logic->IsSpecialColumn(100, 0, P::Gr));
    QVERIFY(logic->IsSpecialColumn(100, 0, P::Section));
    QVERIFY(!logic->IsSpecialColumn(100, 0, P::Group));
    QVERIFY(!logic->IsSpecialColumn(101, 0, P::Gr));

    KivPairModel model;
    // The typed "a" is lower case while the ids are capitals, so the match ignores case. The 1 is
    // the length of the typed text, as sectionCompletion passes it.
    logic->HandleCellHook(100, 3, P::Gr, QStringLiteral("a"), 1, true, &model);
    // The first of the three result lists: every row with a group, shown because some group
    // ("A", "AB") begins with the typed text; the row without group is no choice.
    QCOMPARE(Pairs(model), (QStringList{"A|Assets", "AB|Bank", "L|Liabilities"}));

    // Nothing begins with "x" and no description holds it: nothing is offered.
    KivPairModel none;
    logic->HandleCellHook(100, 3, P::Gr, QStringLiteral("x"), 1, true, &none);
    QCOMPARE(none.rowCount(), 0);

    KivPairModel other;
    // One model serves both calls: it must remain empty for a foreign table and then for a column
    // that has no list.
    logic->HandleCellHook(101, 3, P::Gr, QStringLiteral("a"), 1, true, &other);
    QCOMPARE(other.rowCount(), 0);
    logic->HandleCellHook(100, 3, P::Description, QStringLiteral("a"), 1, true, &other);
    QCOMPARE(other.rowCount(), 0);
}

void TestContProsp1::sectionCompletion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<QStringList>("pairs");
    // The typed text is matched against the start of the key: "0" keeps 01 to 04 and drops "1",
    // "*" and "#".
    QTest::newRow("0") << "0" << true
                       << QStringList{"01|Similar to Assets", "02|Similar to Liabilities",
                                      "03|Similar to Expenses", "04|Similar to Revenues"};
    // "#" is not offered, because the key must begin with the whole typed text; "#X" matches
    // despite the case.
    QTest::newRow("#x in lower case") << "#x" << true << QStringList{"#X|Hidden"};
    QTest::newRow("nothing begins so") << "9" << true << QStringList{};
    // With the filter off the typed "0" has no influence, and all twelve sections come in their
    // fixed order. That order is not alphabetical, so it is part of the expectation.
    QTest::newRow("filter off") << "0" << false
                                << QStringList{"*|Heading",
                                               "**|Heading 2",
                                               "1|Assets",
                                               "2|Liabilities",
                                               "3|Expenses",
                                               "4|Revenue",
                                               "01|Similar to Assets",
                                               "02|Similar to Liabilities",
                                               "03|Similar to Expenses",
                                               "04|Similar to Revenues",
                                               "#|Notes",
                                               "#X|Hidden"};
}

void TestContProsp1::sectionCompletion()
{
    QFETCH(QString, typed);
    QFETCH(bool, filter);
    QFETCH(QStringList, pairs);
    NewLayout file;
    KivPairModel model;
    file.Logic()->HandleCellHook(100, 0, P::Section, typed, typed.size(), filter, &model);
    QCOMPARE(Pairs(model), pairs);
}

void TestContProsp1::renameOffered()
{
    NewLayout file;
    file.Load(Groups({{"A", "Assets", ""}, {"", "no group", "A"}}));
    ContProsp1 *logic = file.Logic();
    // A rename is offered only for a filled Group cell of table 100. Each of the following checks
    // breaks one of these conditions.
    QVERIFY(logic->CheckCellWithParts(100, 0, P::Group));
    QVERIFY(!logic->CheckCellWithParts(100, 1, P::Group)); // empty
    QVERIFY(!logic->CheckCellWithParts(100, 1, P::Gr));
    QVERIFY(!logic->CheckCellWithParts(100, 0, P::Description));
    QVERIFY(!logic->CheckCellWithParts(101, 0, P::Group));
    // The setter refuses by itself, without relying on the caller to have asked CheckCellWithParts
    // first. The column compared below shows that the refused calls wrote nothing.
    QVERIFY(!logic->SetCellWithParts(100, 1, P::Gr, QStringLiteral("B")));
    QVERIFY(!logic->SetCellWithParts(101, 0, P::Group, QStringLiteral("B")));
    QCOMPARE(Column(file.Table(), P::Gr), QStringList({"", "A"}));
}

void TestContProsp1::renameGroup()
{
    NewLayout file;
    // Renaming A must touch only cells equal to "A". "A1" and "A2" begin with it and "CA" ends
    // with it, so a partial match would spoil them. The last row has no Group of its own, but its
    // Gr must still follow.
    const ListaRighe rows = Groups({{"A", "Assets", ""},
                                    {"A1", "Cash", "A"},
                                    {"A2", "Bank", "A"},
                                    {"C", "Costs", "CA"},
                                    {"", "Total", "A"}});
    file.Load(rows);
    StoriaUndo &history = file.document->GetStoriaUndo();
    QVERIFY(file.Logic()->SetCellWithParts(100, 0, P::Group, QStringLiteral("B")));
    QCOMPARE(Column(file.Table(), P::Group), QStringList({"B", "A1", "A2", "C", ""}));
    QCOMPARE(Column(file.Table(), P::Gr), QStringList({"", "B", "B", "CA", "B"}));
    QVERIFY(file.document->IsModified());
    // Four cells change, one Group and three Gr, but the user takes them back with a single undo.
    QCOMPARE(history.GetUndoCount(), 1);
    QCOMPARE(history.GetFirstUndo()->GetCaption().GetSourceText(), QStringLiteral("Rename"));
    QVERIFY(history.Undo());
    // Whole rows are compared, so the undo must restore the Gr cells along with the renamed id.
    QCOMPARE(file.Table()->GetRighe(), rows);
}

void TestContProsp1::renameEmptyGroup()
{
    NewLayout file;
    // Both rows have an empty Gr. If an empty old id were treated as a name to replace, "B" would
    // be written into both of them.
    const ListaRighe rows = Groups({{"", "no group", ""}, {"X", "x", ""}});
    file.Load(rows);
    QVERIFY(!file.Logic()->SetCellWithParts(100, 0, P::Group, QStringLiteral("B")));
    // The opposite case: an existing group may not be renamed to nothing, which would leave it
    // without an id.
    QVERIFY(!file.Logic()->SetCellWithParts(100, 1, P::Group, QString()));
    QCOMPARE(file.Table()->GetRighe(), rows);
    // A refused rename must look as if it had not been tried: no modified flag and no undo step.
    QVERIFY(!file.document->IsModified());
    QCOMPARE(file.document->GetStoriaUndo().GetUndoCount(), 0);
}

// A protected row that would change stops the rename: it is reported and nothing of it stays.
void TestContProsp1::renameRefusedPutsEverythingBack()
{
    NewLayout file;
    ListaRighe rows = Groups({{"A", "Assets", ""}, {"A1", "Cash", "A"}, {"A2", "Bank", "A"}});
    // The row is taken out, changed and put back with SetRiga. It is the last of the rows that
    // need the new id, so rows 0 and 1 may already carry "B" when the protection is met; the
    // comparisons below prove that they are back at "A".
    TipoRiga locked = rows.At(2);
    locked.SetProtezione(TipoRiga::PROT_PROTETTA);
    rows.SetRiga(2, locked);
    file.Load(rows);
    QVERIFY(!file.Logic()->SetCellWithParts(100, 0, P::Group, QStringLiteral("B")));
    QCOMPARE(Column(file.Table(), P::Group), QStringList({"A", "A1", "A2"}));
    QCOMPARE(Column(file.Table(), P::Gr), QStringList({"", "A", "A"}));
    QCOMPARE(file.Table()->GetRighe(), rows);
    // Exactly one message, however many rows the rename would have touched.
    QCOMPARE(MessageIds(), QStringList(AppMsg(AppMsg::ERR_RIGHEPROT).GetMsgId()));
    QCOMPARE(file.document->GetStoriaUndo().GetUndoCount(), 0);
    QVERIFY(!file.document->IsModified());
}

void TestContProsp1::renamesKeepTheTreeAndUndo_data()
{
    QTest::addColumn<quint32>("seed");
    // The seed is part of the row name, so a failing sequence can be run again by itself.
    for (quint32 seed : {1u, 7u, 42u, 2024u, 99991u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Random groups, each belonging to a random earlier one; random renames to new ids. Every
// rename keeps which row belongs to which, is one undo step, and undoing all of them gives
// the rows back as they were, redoing all the last state.
void TestContProsp1::renamesKeepTheTreeAndUndo()
{
    QFETCH(quint32, seed);
    // A fixed seed gives the same groups and renames on every run.
    QRandomGenerator random(seed);
    NewLayout file;
    ListaRighe rows;
    // With twelve rows the ids reach G10 and G11, which begin with G1, so a rename matching only
    // the start of an id would alter the tree.
    const int count = 12;
    for (int i = 0; i < count; ++i) {
        TipoRiga row;
        row.SetCampo(P::Group, QStringLiteral("G%1").arg(i));
        // The first row is always a root, and later rows get a parent about three times in four.
        // bounded(i) yields 0 to i - 1, so a parent always lies above its child and no cycle can
        // arise. Testing i > 0 first also keeps bounded(0) from being called.
        if (i > 0 && random.bounded(4) != 0)
            row.SetCampo(P::Gr, QStringLiteral("G%1").arg(random.bounded(i)));
        rows.AppendRiga(row, true);
    }
    file.Load(rows);
    const QVector<int> tree = Parents(file.Table());
    StoriaUndo &history = file.document->GetStoriaUndo();
    const int renames = 8;
    for (int step = 0; step < renames; ++step) {
        // The same row may be drawn again, in which case an id such as N0 is renamed in its turn.
        const int row = random.bounded(count);
        // Each step has its own number and the initial ids begin with G, so a new id never equals
        // an existing one. Two groups with the same id would make Parents() ambiguous.
        const QString newId = QStringLiteral("N%1").arg(step);
        const QString context =
            QStringLiteral("seed %1 step %2 row %3").arg(seed).arg(step).arg(row);
        QVERIFY2(file.Logic()->SetCellWithParts(100, row, P::Group, newId), qPrintable(context));
        QCOMPARE(file.Table()->GetRighe().At(row).GetCampo(P::Group), newId);
        QVERIFY2(Parents(file.Table()) == tree, qPrintable(context));
        // One step for each rename, whether the row has many children or none.
        QCOMPARE(history.GetUndoCount(), step + 1);
    }
    // Taken before the undo loop, as the state that redoing all the steps must reach again.
    const ListaRighe last = file.Table()->GetRighe();
    for (int step = 0; step < renames; ++step)
        QVERIFY(history.Undo());
    QVERIFY2(file.Table()->GetRighe() == rows, qPrintable(QStringLiteral("seed %1").arg(seed)));
    for (int step = 0; step < renames; ++step)
        QVERIFY(history.Redo());
    QVERIFY2(file.Table()->GetRighe() == last, qPrintable(QStringLiteral("seed %1").arg(seed)));
}

void TestContProsp1::savedAndOpenedAgain()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("layout.ac2")));
    const ListaRighe rows = Groups({{"A", "Assets", ""}, {"A1", "Cash", "A"}});
    // Declared outside the block because it must outlive the document it is copied from.
    StruTabella written;
    {
        // The block ends with the first document released, so the checks that follow concern what
        // was read from the file and not a document still open.
        NewLayout file;
        file.Table()->SetRighe(rows);
        written = file.Table()->GetStruttura();
        QVERIFY(FileCartella::SaveAs(*file.document, path, false, false));
    }
    KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY2(opened, qPrintable(path));
    auto *logic = qobject_cast<ContProsp1 *>(opened->GetAction());
    QVERIFY(logic);
    QCOMPARE(opened->GetIdApplicazione().ToString(), QStringLiteral("100.500.100"));
    // Opening must link the logic to the table just loaded, as creating a document does.
    QCOMPARE(logic->GetTabella(), opened->GetTabDati(100));
    const KDTabDati *table = logic->GetTabella();
    QCOMPARE(Column(table, P::Group), QStringList({"A", "A1"}));
    QCOMPARE(Column(table, P::Gr), QStringList({"", "A"}));
    QCOMPARE(table->GetXmlName(), QStringLiteral("Report"));
    QCOMPARE(table->GetStruttura().GetViewCount(), written.GetViewCount());
    QCOMPARE(table->GetStruttura().GetCurrentView(), written.GetCurrentView());
    // The id lists are compared before the full columns, so a lost or moved column is reported in
    // terms of ids rather than as a bare inequality.
    QCOMPARE(AllIds(table->GetStruttura().GetColonne()), AllIds(written.GetColonne()));
    QCOMPARE(table->GetStruttura().GetColonne(), written.GetColonne());
    // This document came from ApriFile and no NewLayout owns it, so it is given back by hand.
    manager->Release(opened, false);
}

void TestContProsp1::fileWithoutReportTableRefused()
{
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("empty.ac2")));
    {
        NewLayout file;
        QVERIFY(file.Table());
        // The table is removed before saving, so the file is written normally but lacks what this
        // kind of document needs.
        QVERIFY(file.document->RemoveDataUnit(file.Table()));
        QVERIFY(FileCartella::SaveAs(*file.document, path, false, false));
    }
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QVERIFY(!manager->ApriFile(path, QString(), false, false, false, false, true));
    // The refused document must not stay listed in the manager. The one that wrote the file has
    // already gone with its block.
    QVERIFY(manager->GetDocuments().isEmpty());
}

void TestContProsp1::kindNeedsItsLogic()
{
    // Undoes the registration made by init(); the kind is still known by its id but has no logic
    // to create.
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContProsp1), {});
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QVERIFY(!manager->CreaKivCartella(LayoutParams(), false));
    QCOMPARE(MessageIds(), QStringList(AppMsg(AppMsg::ERR_APPNONSUPPORTATA).GetMsgId()));
    // Registering again is enough to make the kind available, with the same globals and manager
    // that have just refused it.
    RegisterContProsp1();
    NewLayout file;
    QVERIFY(file.Logic());
}

// Runs the tests on a core application without a GUI, so nothing in them may need a window.
QTEST_GUILESS_MAIN(TestContProsp1)
#include "tst_contprosp1.moc"
