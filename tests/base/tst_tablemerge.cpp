// Renumbering and removing columns, taking over another table's columns, merging another
// table's rows, and the row identifiers of the exports.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

#include <QSignalSpy>

#include <memory>

namespace {

// Two tables of one document, so that one can take over the columns and rows of the other. The
// memorized table in the tests names its source by these ids.
constexpr int TAB_A = 103;
constexpr int TAB_B = 104;

// A kind that turns away rows of another table whose column 4096 holds "no".
class MergeKind final : public KivAction
{
public:
    explicit MergeKind(KivCartella *document) : KivAction(document) {}

    // Lets the tests see which rows were offered for storing and in what order. Without a table no
    // row is turned away.
    bool CheckRowBeforeStore(KDTabDati *table, TipoRiga &row) override
    {
        // The text is noted before the verdict, so refused rows are in the list too.
        checked << row.GetCampo(4096);
        return !(table && row.GetCampo(4096) == QLatin1String("no"));
    }

    QStringList checked;
};

// A unit that is not a table.
class PlainUnit final : public KivDataUnit
{
public:
    PlainUnit(KivCartella *owner, int id) : KivDataUnit(owner, id) {}
    // This answer is what makes the import calls refuse the unit.
    bool IsTabDati() const override { return false; }
};

// The reverse of LetterOf. An unknown letter means text, so a mistyped one in a column spec does
// not fail but gives a T column.
int TypeOf(QChar letter)
{
    switch (letter.toLatin1()) {
    case 'A':
        return TipoDatoCampo::Amount;
    case 'N':
        return TipoDatoCampo::Number;
    case 'D':
        return TipoDatoCampo::Date;
    default:
        return TipoDatoCampo::Text;
    }
}

// A type other than these three is written as T, so Describe cannot tell such a type from text.
QChar LetterOf(int type)
{
    switch (type) {
    case TipoDatoCampo::Amount:
        return QLatin1Char('A');
    case TipoDatoCampo::Number:
        return QLatin1Char('N');
    case TipoDatoCampo::Date:
        return QLatin1Char('D');
    default:
        return QLatin1Char('T');
    }
}

TipoDefCampo Column(int id, int type, const QString &xmlName)
{
    TipoDefCampo definition(xmlName, id, TipoDatoCampo(type), 100);
    // Ids below PrimaColonnaUtente are system columns: 1010 and 1011 are, 4096 is not. The import
    // rules for the two groups differ.
    definition.System = id < StruVista::PrimaColonnaUtente;
    return definition;
}

// Columns written "id:type:xmlname", the type a letter (T text, A amount, N number, D date).
StruVista ColumnsFrom(const QStringList &specs, int viewNumber = 1)
{
    // The view number matters where a test stores two views, since a second view with the same
    // number would replace the first.
    StruVista view;
    view.Number = viewNumber;
    for (const QString &spec : specs) {
        const QStringList parts = spec.split(QLatin1Char(':'));
        // The id and the type letter must be given. A missing XML name is read as empty, because
        // value() returns an empty string past the end of the list.
        view.InsertColumn(Column(parts.at(0).toInt(), TypeOf(parts.at(1).at(0)), parts.value(2)));
    }
    return view;
}

// The current column list as "id:type:s|u" (s a system definition).
QStringList Describe(const StruVista &view)
{
    // Visibility and names are not part of the text, so tests that depend on them check them
    // separately.
    QStringList out;
    for (int i = 0; i < view.GetCount(); ++i) {
        const TipoDefCampo &d = view.At(i);
        out << QStringLiteral("%1:%2:%3")
                   .arg(d.Number)
                   .arg(LetterOf(d.DatoCampo.Datatype))
                   .arg(d.System ? QLatin1Char('s') : QLatin1Char('u'));
    }
    return out;
}

// The main map of a row as "id=value", in ascending id order.
QStringList Cells(const TipoRiga &row)
{
    // Empty cells are left out, so a cleared cell and one that was never set look the same here.
    // Secondary values are not listed and need a check of their own.
    QStringList out;
    const ContCampo &values = row.CampiValori();
    // Goes through the ids one by one, which gives the ascending order that the expected lists are
    // written in.
    for (int id = 1; id <= 32700; ++id) {
        const QString v = values[id];
        if (!v.isEmpty())
            out << QStringLiteral("%1=%2").arg(id).arg(v);
    }
    return out;
}

// Builds a row from pairs of column id and text. Only the main values are set; secondary ones are
// added by the test.
TipoRiga RowWith(std::initializer_list<std::pair<int, const char *>> cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, QString::fromUtf8(cell.second));
    return row;
}

// Used for both lists of a table: the kind tells its normal rows from its memorized ones.
ListaRighe RowsOf(const QVector<TipoRiga> &rows, int kind)
{
    ListaRighe list;
    list.SetTipo(kind);
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    return list;
}

// One document with the tables a and b, which most tests use as the receiving and the giving
// table. The pointers a, b and kind are borrowed views into the document and must not be used
// after it.
struct MergeDocument
{
    MergeDocument()
    {
        auto action = std::make_unique<MergeKind>(&document);
        // The pointer is taken before the move, as the unique_ptr is null afterwards. It lets the
        // tests read which rows were checked.
        kind = action.get();
        document.SetAction(std::move(action));
        a = AddTable(TAB_A);
        b = AddTable(TAB_B);
    }

    // Also used by tests that need a third table under a special id.
    KDTabDati *AddTable(int id)
    {
        auto *table = new KDTabDati(&document, id);
        table->SetPersistent(true);
        table->SetPersistentRows(true);
        document.AddDataUnit(table);
        return table;
    }

    // Replaces the whole structure of the table by a single view with the number 1, so it has to
    // be called before the rows are set and compared.
    static void SetColumns(KDTabDati *table, const QStringList &specs)
    {
        StruTabella structure;
        structure.StoreView(ColumnsFrom(specs));
        table->SetStruttura(structure);
    }

    KivCartella document;
    MergeKind *kind = nullptr;
    KDTabDati *a = nullptr;
    KDTabDati *b = nullptr;
};

} // namespace

class ColumnIdTest : public QObject
{
    Q_OBJECT
private slots:
    // A new id has to reach the key columns, the search by key, both value maps of the rows, the
    // memorized rows and each view.
    void renumbersEverywhere()
    {
        MergeDocument doc;
        StruTabella structure;
        // View 1 is stored last and gives the current column list, which therefore lacks 1014.
        // That column stands in view 2 only and still has to be renumbered later on.
        structure.StoreView(ColumnsFrom({"1010:T:Doc", "1014:T:Account", "4096:T:Notes"}, 2));
        structure.StoreView(ColumnsFrom({"1010:T:Doc", "4096:T:Notes"}, 1));
        doc.a->SetStruttura(structure);
        doc.a->SetKeyColumn2(1010);
        doc.a->SetKeyColumn(1014);
        TipoRiga first = RowWith({{1010, "D1"}, {1014, "ACC"}});
        // Each row has a second map of values beside the main one, and the renumbering has to move
        // the cell in both.
        first.SetCampoSecondario(1010, "second");
        doc.a->SetRighe(RowsOf({first, RowWith({{1010, "D2"}})}, ListaRighe::TIPO_RIGHE));
        doc.a->SetRigheMemorizzate(
            RowsOf({RowWith({{1010, "M1"}})}, ListaRighe::TIPO_RIGHEMEMORIZZATE));
        // Filling the table may have marked it as modified, so the mark is cleared to show the
        // effect of the call alone.
        doc.a->SetModified(false);

        QVERIFY(doc.a->ChangeColumnId(1010, 4200));

        QCOMPARE(doc.a->GetKeyColumn2(), 4200);
        QCOMPARE(doc.a->GetKeyColumn(), 1014);
        // Starting at -1 shows that FindRiga wrote the row. "D2" is found under the new id in the
        // second row, index 1.
        int row = -1;
        QVERIFY(doc.a->FindRiga(4200, "D2", row));
        QCOMPARE(row, 1);
        QCOMPARE(Cells(doc.a->GetRighe().At(0)), QStringList({"1014=ACC", "4200=D1"}));
        QCOMPARE(doc.a->GetRighe().At(0).CampiSecondari()[4200], QStringLiteral("second"));
        // Moved, not copied: the old secondary cell has to be empty.
        QCOMPARE(doc.a->GetRighe().At(0).CampiSecondari()[1010], QString());
        QCOMPARE(Cells(doc.a->GetRigheMemorizzate().At(0)), QStringList({"4200=M1"}));
        QVERIFY(doc.a->GetStruttura().GetColonne().HasColumn(4200));
        QVERIFY(!doc.a->GetStruttura().GetColonne().HasColumn(1010));
        // The current column list checked above is separate from the stored views, so each view is
        // looked at too.
        for (int i = 0; i < doc.a->GetStruttura().GetViewCount(); ++i) {
            const StruVista &view = doc.a->GetStruttura().ViewAt(i);
            QVERIFY2(view.HasColumn(4200) && !view.HasColumn(1010),
                     qPrintable(QStringLiteral("view %1").arg(view.Number)));
        }
        // Renumbering is a structure change, not an edit of the data.
        QVERIFY(!doc.a->IsModified());

        // The second key column is renumbered too.
        QVERIFY(doc.a->ChangeColumnId(1014, 4201));
        // 4201 is free and no other column is involved. The key column follows its id and the
        // search by it works at once.
        QCOMPARE(doc.a->GetKeyColumn(), 4201);
        QVERIFY(doc.a->FindRiga(4201, "ACC", row));
        QCOMPARE(row, 0);
    }

    // Regression: the key column used to take the new id before the structure refused it,
    // leaving the index on a column that holds another column's values.
    void idInUseChangesNothing_data()
    {
        // Each case changes one id into another that cannot be taken; the table must be left
        // exactly as it was.
        QTest::addColumn<int>("oldId");
        QTest::addColumn<int>("newId");
        QTest::newRow("first key column onto a used id") << 1010 << 4096;
        QTest::newRow("second key column onto a used id") << 1014 << 1010;
        QTest::newRow("plain column onto a used id") << 4096 << 1014;
        // A column's own id counts as in use, so a change to the same id is refused and not
        // treated as done.
        QTest::newRow("onto itself") << 1010 << 1010;
        // 0 is not a valid column id.
        QTest::newRow("onto id 0") << 1010 << 0;
    }

    // The call has to find out that the new id is unusable before it touches anything, because
    // several parts of the table would otherwise have to be put back.
    void idInUseChangesNothing()
    {
        QFETCH(int, oldId);
        QFETCH(int, newId);
        MergeDocument doc;
        StruTabella structure;
        structure.StoreView(ColumnsFrom({"1010:T:Doc", "1014:T:Account", "4096:T:Notes"}, 2));
        structure.StoreView(ColumnsFrom({"1010:T:Doc", "1014:T:Account", "4096:T:Notes"}, 1));
        doc.a->SetStruttura(structure);
        doc.a->SetKeyColumn2(1010);
        doc.a->SetKeyColumn(1014);
        // The row has a value in each of the three columns, so a cell moved by mistake would
        // overwrite or empty another one.
        doc.a->SetRighe(RowsOf({RowWith({{1010, "D1"}, {1014, "ACC"}, {4096, "note"}})},
                               ListaRighe::TIPO_RIGHE));
        doc.a->SetRigheMemorizzate(
            RowsOf({RowWith({{1010, "M1"}})}, ListaRighe::TIPO_RIGHEMEMORIZZATE));
        // Copies, not references: a reference would follow the change and the comparison would
        // hold whatever happened.
        const StruTabella structureBefore = doc.a->GetStruttura();
        const ListaRighe rowsBefore = doc.a->GetRighe();
        const ListaRighe memorizedBefore = doc.a->GetRigheMemorizzate();

        QVERIFY(!doc.a->ChangeColumnId(oldId, newId));

        QCOMPARE(doc.a->GetKeyColumn2(), 1010);
        QCOMPARE(doc.a->GetKeyColumn(), 1014);
        QCOMPARE(doc.a->GetStruttura(), structureBefore);
        QCOMPARE(doc.a->GetRighe(), rowsBefore);
        QCOMPARE(doc.a->GetRigheMemorizzate(), memorizedBefore);
        int row = -1;
        // Both key columns must still find their row under the old ids, which shows that the
        // search still fits the values.
        QVERIFY(doc.a->FindRiga(1010, "D1", row));
        QCOMPARE(row, 0);
        QVERIFY(doc.a->FindRiga(1014, "ACC", row));
        QCOMPARE(row, 0);
    }

    // Despite its name, RemoveColumn takes a list of changes: columns marked ToRemove go, and
    // unknown ones in the same list are added.
    void removeColumnDropsValuesAndDefinitions()
    {
        MergeDocument doc;
        StruTabella structure;
        structure.StoreView(ColumnsFrom({"1010:T:Doc", "4096:T:Notes", "4097:A:Total"}, 2));
        structure.StoreView(ColumnsFrom({"1010:T:Doc", "4096:T:Notes", "4097:A:Total"}, 1));
        doc.a->SetStruttura(structure);
        TipoRiga row = RowWith({{1010, "D1"}, {4096, "note"}, {4097, "5.00"}});
        // Column 4096 has a value in the main map, in the secondary map and in a memorized row;
        // all three have to go.
        row.SetCampoSecondario(4096, "second");
        doc.a->SetRighe(RowsOf({row}, ListaRighe::TIPO_RIGHE));
        doc.a->SetRigheMemorizzate(
            RowsOf({RowWith({{4096, "memo"}})}, ListaRighe::TIPO_RIGHEMEMORIZZATE));
        doc.a->SetModified(false);

        StruVista change = ColumnsFrom({"4096:T:Notes", "4098:T:Extra"});
        TipoDefCampo removed;
        // GetDefCampo fills a separate definition, so the mark takes effect only when it is
        // written back with SetDefCampo.
        QVERIFY(change.GetDefCampo(4096, removed));
        removed.ToRemove = true;
        change.SetDefCampo(removed, false);
        doc.a->RemoveColumn(change);

        QCOMPARE(Cells(doc.a->GetRighe().At(0)), QStringList({"1010=D1", "4097=5.00"}));
        QCOMPARE(doc.a->GetRighe().At(0).CampiSecondari()[4096], QString());
        // The memorized row itself stays; it has just lost its only value.
        QCOMPARE(Cells(doc.a->GetRigheMemorizzate().At(0)), QStringList());
        // 1010 and 4097 keep their order, and 4098, new here, is appended at the end.
        QCOMPARE(Describe(doc.a->GetStruttura().GetColonne()),
                 QStringList({"1010:T:s", "4097:A:u", "4098:T:u"}));
        for (int i = 0; i < doc.a->GetStruttura().GetViewCount(); ++i) {
            const StruVista &view = doc.a->GetStruttura().ViewAt(i);
            QVERIFY(!view.HasColumn(4096));
            TipoDefCampo added;
            QVERIFY(view.GetDefCampo(4098, added));
            // A column that arrives this way is hidden until the user shows it.
            QVERIFY(!added.Visible);
        }
        QVERIFY(!doc.a->IsModified());
    }

    // The two texts go into the print data of each view, not just of the current one, and the
    // table does not count as modified.
    void headerTextInEveryView()
    {
        MergeDocument doc;
        StruTabella structure;
        structure.StoreView(ColumnsFrom({"1010:T:Doc"}, 2));
        structure.StoreView(ColumnsFrom({"1010:T:Doc"}, 1));
        doc.a->SetStruttura(structure);
        doc.a->SetModified(false);

        doc.a->SetHeaderText("Transactions 2024", "Second line");

        // The views are read by reference from the table itself, so the loop sees what the call
        // stored.
        const StruTabella &result = doc.a->GetStruttura();
        QCOMPARE(result.GetViewCount(), 2);
        for (int i = 0; i < result.GetViewCount(); ++i) {
            const DatiDefTabStampa &print = result.ViewAt(i).DatiStampa;
            QCOMPARE(print.testi[DatiDefTabStampa::titoloTabella],
                     QStringLiteral("Transactions 2024"));
            QCOMPARE(print.testi[DatiDefTabStampa::testo5], QStringLiteral("Second line"));
            // The view's own header texts stay.
            QCOMPARE(print.testi[DatiDefTabStampa::intestazioneSinistra], QString());
        }
        QVERIFY(!doc.a->IsModified());
    }
};

class ImportColumnsTest : public QObject
{
    Q_OBJECT
private slots:
    // Each case gives the columns of both tables, the two flags, the columns here afterwards and
    // where the other table's values end up. The flags concern system columns.
    void importColumns_data()
    {
        QTest::addColumn<QStringList>("mine");
        QTest::addColumn<QStringList>("theirs");
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("keepSystem");
        QTest::addColumn<QStringList>("merged");
        // The other table's single row after the import: each column i held "v<i>".
        QTest::addColumn<QStringList>("theirRow");

        QTest::newRow("same id, same type: unchanged")
            << QStringList{"4096:T:Notes"} << QStringList{"4096:T:Notes"} << false << false
            << QStringList{"4096:T:u"} << QStringList{"4096=v4096"};
        // 4096 holds text here and an amount there, so the two cannot share an id. The amount gets
        // 4097, and its value moves there from 4096.
        QTest::newRow("same id, other type: next free id")
            << QStringList{"4096:T:Notes"} << QStringList{"4096:A:Total"} << false << false
            << QStringList{"4096:T:u", "4097:A:u"} << QStringList{"4097=v4096"};
        // 4200 is free here, so the column keeps its id and the values stay where they are.
        QTest::newRow("user column missing here: added unchanged")
            << QStringList{"4096:T:Notes"} << QStringList{"4200:D:When"} << false << false
            << QStringList{"4096:T:u", "4200:D:u"} << QStringList{"4200=v4200"};
        // Both columns are called Notes and hold text, so they are taken as one. No column is
        // added and the value moves from 4096 to 4100.
        QTest::newRow("user column by XML name, same type: values move")
            << QStringList{"4100:T:Notes"} << QStringList{"4096:T:Notes"} << false << false
            << QStringList{"4100:T:u"} << QStringList{"4100=v4096"};
        // XML names are identifiers: one that differs only in case names another column.
        QTest::newRow("XML name compared with its case")
            << QStringList{"4100:T:Notes"} << QStringList{"4096:T:NOTES"} << false << false
            << QStringList{"4100:T:u", "4096:T:u"} << QStringList{"4096=v4096"};
        // 4096 is free here but still a column of the other table.
        QTest::newRow("user column by XML name, other type: new id")
            << QStringList{"4100:T:Notes"} << QStringList{"4096:A:Notes"} << false << false
            << QStringList{"4100:T:u", "4097:A:u"} << QStringList{"4097=v4096"};
        // With add clear no column is made for the clash, and the value stays in cell 1011
        // although the types differ.
        QTest::newRow("system column, other type, add clear: stays")
            << QStringList{"1011:A:Amount"} << QStringList{"1011:T:Amount"} << false << false
            << QStringList{"1011:A:s"} << QStringList{"1011=v1011"};
        // The system column here is kept as it is. The other one becomes a user column with the
        // first free user id, 4096, and its value goes along.
        QTest::newRow("system column, other type, add set: user copy")
            << QStringList{"1011:A:Amount"} << QStringList{"1011:T:Amount"} << true << false
            << QStringList{"1011:A:s", "4096:T:u"} << QStringList{"4096=v1011"};
        // keepSystem outweighs add: no user copy is made.
        QTest::newRow("system column, other type, add and keepSystem: skipped")
            << QStringList{"1011:A:Amount"} << QStringList{"1011:T:Amount"} << true << true
            << QStringList{"1011:A:s"} << QStringList{"1011=v1011"};
        // The column is not taken over, yet the other table's row keeps its value in 1020, an id
        // that has no column here.
        QTest::newRow("system column missing, add clear: skipped")
            << QStringList{"1011:A:Amount"} << QStringList{"1020:T:Vat"} << false << false
            << QStringList{"1011:A:s"} << QStringList{"1020=v1020"};
        // Even though 1020 is free here, the copy gets a user id: a system column does not come
        // over under its own id.
        QTest::newRow("system column missing, add set: user copy")
            << QStringList{"1011:A:Amount"} << QStringList{"1020:T:Vat"} << true << false
            << QStringList{"1011:A:s", "4096:T:u"} << QStringList{"4096=v1020"};
        // As with the clash of types, keepSystem prevents the user copy that add asks for.
        QTest::newRow("system column missing, add and keepSystem: skipped")
            << QStringList{"1011:A:Amount"} << QStringList{"1020:T:Vat"} << true << true
            << QStringList{"1011:A:s"} << QStringList{"1020=v1020"};
        // Regression: the new id of the first column was the other's second column, whose
        // own values then ended in the same cells and were lost.
        QTest::newRow("new id never one the other still uses")
            << QStringList{"4096:T:Notes"} << QStringList{"4096:A:Total", "4097:A:Tax"} << false
            << false << QStringList{"4096:T:u", "4098:A:u", "4097:A:u"}
            << QStringList{"4097=v4097", "4098=v4096"};
        // 4096 goes to 4100 by its XML name while the other's own 4100 goes to a new id:
        // moved one after the other, the second move would carry the first one's values.
        QTest::newRow("moves read the row as it was")
            << QStringList{"4100:T:Notes"} << QStringList{"4096:T:Notes", "4100:A:Total"} << false
            << false << QStringList{"4100:T:u", "4097:A:u"}
            << QStringList{"4097=v4100", "4100=v4096"};
    }

    // The columns are merged into a, while the values are moved in the rows of b, which afterwards
    // fit the merged columns. A caller that wants b unchanged has to hand over a copy.
    void importColumns()
    {
        QFETCH(QStringList, mine);
        QFETCH(QStringList, theirs);
        QFETCH(bool, add);
        QFETCH(bool, keepSystem);
        QFETCH(QStringList, merged);
        QFETCH(QStringList, theirRow);

        MergeDocument doc;
        MergeDocument::SetColumns(doc.a, mine);
        MergeDocument::SetColumns(doc.b, theirs);
        TipoRiga row;
        const StruVista &theirColumns = doc.b->GetStruttura().GetColonne();
        for (int i = 0; i < theirColumns.GetCount(); ++i) {
            const int id = theirColumns.At(i).Number;
            // The value names the id it started in, so the result shows where each one came from:
            // "4097=v4096" means that 4096 was moved to 4097.
            row.SetCampo(id, QStringLiteral("v%1").arg(id));
        }
        doc.b->SetRighe(RowsOf({row}, ListaRighe::TIPO_RIGHE));
        // The same row is set in both lists, so the same moves are expected in the normal and in
        // the memorized rows.
        doc.b->SetRigheMemorizzate(RowsOf({row}, ListaRighe::TIPO_RIGHEMEMORIZZATE));
        doc.a->SetModified(false);

        QVERIFY(doc.a->ImportColumns(doc.b, add, keepSystem));

        QCOMPARE(Describe(doc.a->GetStruttura().GetColonne()), merged);
        // The moved values are looked for in b, not in a, which gets no rows from this call.
        QCOMPARE(Cells(doc.b->GetRighe().At(0)), theirRow);
        QCOMPARE(Cells(doc.b->GetRigheMemorizzate().At(0)), theirRow);
        // Taking over columns alone does not mark the table as modified; ImportStructure does that
        // for its callers.
        QVERIFY(!doc.a->IsModified());
    }

    // When each user id is taken, a column that needs a new one is left out and its values are
    // removed, but the import still succeeds.
    void noFreeIdDropsTheValues()
    {
        MergeDocument doc;
        StruVista full;
        full.Number = 1;
        // Fills the whole user range, both ends included, so the search for a free id finds
        // nothing.
        for (int id = StruVista::PrimaColonnaUtente; id <= StruVista::UltimaColonnaUtente; ++id)
            full.InsertColumn(Column(id, TipoDatoCampo::Text, QStringLiteral("C%1").arg(id)));
        StruTabella structure;
        structure.StoreView(full);
        doc.a->SetStruttura(structure);
        // 4096 is text in the full table and an amount here, so it would need a new id. 1010 is a
        // system column that is merely not taken over.
        MergeDocument::SetColumns(doc.b, {"4096:A:Total", "1010:T:Doc"});
        doc.b->SetRighe(RowsOf({RowWith({{4096, "5.00"}, {1010, "D1"}})}, ListaRighe::TIPO_RIGHE));

        QVERIFY(doc.a->ImportColumns(doc.b, false, false));

        // The count is the number of user ids: no column was added, neither the amount nor 1010.
        QCOMPARE(doc.a->GetStruttura().GetColonne().GetCount(), 4096);
        // The amount is gone and not left in 4096, where it would be read as the text column of
        // the other table. The value of 1010 stays.
        QCOMPARE(Cells(doc.b->GetRighe().At(0)), QStringList({"1010=D1"}));
    }

    // A simpler way to take over columns, which goes by the id alone and does not renumber.
    void userColumnsAddedHidden()
    {
        MergeDocument doc;
        StruTabella structure;
        structure.StoreView(ColumnsFrom({"1010:T:Doc", "4096:T:Notes"}, 2));
        structure.StoreView(ColumnsFrom({"1010:T:Doc", "4096:T:Notes"}, 1));
        doc.a->SetStruttura(structure);
        // 4096 has another type here. ImportColumns would give it the id 4097, but in this call an
        // id in use is enough to leave the column out.
        MergeDocument::SetColumns(doc.b, {"1011:A:Amount", "4096:A:Other", "4100:D:When"});

        doc.a->ImportUserColumns(doc.b);

        // Only the user column whose id is missing here; a system column never comes over.
        QCOMPARE(Describe(doc.a->GetStruttura().GetColonne()),
                 QStringList({"1010:T:s", "4096:T:u", "4100:D:u"}));
        // The new column is hidden in both views, so what the user sees does not change.
        for (int i = 0; i < doc.a->GetStruttura().GetViewCount(); ++i) {
            TipoDefCampo added;
            QVERIFY(doc.a->GetStruttura().ViewAt(i).GetDefCampo(4100, added));
            QVERIFY(!added.Visible);
        }
    }

    // The columns merge as in ImportColumns, the amount going to 4097, but the other table keeps
    // its rows and structure. This call does mark the receiving table as modified.
    void importStructureLeavesTheOtherTable()
    {
        MergeDocument doc;
        MergeDocument::SetColumns(doc.a, {"4096:T:Notes"});
        MergeDocument::SetColumns(doc.b, {"4096:A:Total"});
        doc.b->SetRighe(RowsOf({RowWith({{4096, "5.00"}})}, ListaRighe::TIPO_RIGHE));
        // Copies taken before the import, since the table's own lists are what might change.
        const ListaRighe theirRows = doc.b->GetRighe();
        const StruTabella theirStructure = doc.b->GetStruttura();
        doc.a->SetModified(false);

        QVERIFY(doc.a->ImportStructure(doc.b, false));

        QCOMPARE(Describe(doc.a->GetStruttura().GetColonne()),
                 QStringList({"4096:T:u", "4097:A:u"}));
        QCOMPARE(doc.b->GetRighe(), theirRows);
        QCOMPARE(doc.b->GetStruttura(), theirStructure);
        QVERIFY(doc.a->IsModified());
    }

    // A unit that is not a table, or no unit at all, is refused before anything is changed, with
    // the modified mark left clear too.
    void notATableIsRefused()
    {
        MergeDocument doc;
        MergeDocument::SetColumns(doc.a, {"4096:T:Notes"});
        doc.a->SetRighe(RowsOf({RowWith({{4096, "x"}})}, ListaRighe::TIPO_RIGHE));
        doc.a->SetModified(false);
        const StruTabella structure = doc.a->GetStruttura();
        const ListaRighe rows = doc.a->GetRighe();
        // A local object that is not added to the document. It is declared after the document it
        // refers to and so is destroyed before it.
        PlainUnit plain(&doc.document, 77);

        QVERIFY(!doc.a->ImportStructure(&plain, true));
        QVERIFY(!doc.a->ImportDataUnit(&plain, true));
        QVERIFY(!doc.a->ImportDataUnit(nullptr, true));

        QCOMPARE(doc.a->GetStruttura(), structure);
        QCOMPARE(doc.a->GetRighe(), rows);
        QVERIFY(!doc.a->IsModified());
    }
};

class ImportDataUnitTest : public QObject
{
    Q_OBJECT
private slots:
    void mergesRows_data()
    {
        // A table whose only row is empty takes over the other's rows as they are: in the first
        // case "no" is not turned away and the empty row at the end is kept.
        QTest::addColumn<QStringList>("mine");
        QTest::addColumn<QStringList>("theirs");
        QTest::addColumn<QStringList>("expected");

        // Rows are written by their 4096 text; "-" is an empty row.
        QTest::newRow("single empty row is replaced")
            << QStringList{"-"} << QStringList{"a", "no", "-"} << QStringList{"a", "no", "-"};
        // "no" is refused, the empty row between "a" and "b" is kept, and the two empty rows after
        // "b" are dropped. The empty rows that were here before stay in front of the new ones.
        QTest::newRow("three rows: accepted appended, trailing empties dropped")
            << QStringList{"x", "-", "-"} << QStringList{"a", "no", "-", "b", "-", "-"}
            << QStringList{"x", "-", "-", "a", "-", "b"};
        // Dropping the empty rows at the end stops at the three rows the table had, so its own
        // empty ones are not lost.
        QTest::newRow("never below the rows there were")
            << QStringList{"x", "-", "-"} << QStringList{"-", "-"} << QStringList{"x", "-", "-"};
        // The single empty row is replaced only if there is something to replace it with.
        QTest::newRow("other without rows leaves the rows")
            << QStringList{"-"} << QStringList{} << QStringList{"-"};
        QTest::newRow("every row refused")
            << QStringList{"x"} << QStringList{"no", "no"} << QStringList{"x"};
    }

    // Merges the rows of b into a, with the same single column on both sides, so that no ids are
    // changed and only the choice of rows counts.
    void mergesRows()
    {
        QFETCH(QStringList, mine);
        QFETCH(QStringList, theirs);
        QFETCH(QStringList, expected);

        // Turns the texts into rows. The bytes behind qPrintable live until the end of the
        // statement, by which time RowWith has made its own string of them.
        const auto listOf = [](const QStringList &texts) {
            QVector<TipoRiga> rows;
            for (const QString &text : texts)
                rows << (text == QLatin1String("-") ? TipoRiga()
                                                    : RowWith({{4096, qPrintable(text)}}));
            return rows;
        };
        MergeDocument doc;
        MergeDocument::SetColumns(doc.a, {"4096:T:Notes"});
        MergeDocument::SetColumns(doc.b, {"4096:T:Notes"});
        doc.a->SetRighe(RowsOf(listOf(mine), ListaRighe::TIPO_RIGHE));
        doc.b->SetRighe(RowsOf(listOf(theirs), ListaRighe::TIPO_RIGHE));
        doc.a->SetModified(false);

        QVERIFY(doc.a->ImportDataUnit(doc.b, false));

        // Writes the rows back in the notation of the test data, "-" for an empty one.
        QStringList result;
        for (int i = 0; i < doc.a->GetRowCount(); ++i) {
            const QString text = doc.a->GetRighe().At(i).GetCampo(4096);
            result << (text.isEmpty() ? QStringLiteral("-") : text);
        }
        QCOMPARE(result, expected);
        // The mark is set even in the cases where no row came over.
        QVERIFY(doc.a->IsModified());
        // The other table gave a copy.
        QCOMPARE(doc.b->GetRowCount(), theirs.size());
    }

    // The table has a row with a value, so the rows are appended and not put in place of the old
    // ones, and each of them has to pass the check first.
    void rowsAreCheckedOnlyWhenNotEmptied()
    {
        MergeDocument doc;
        MergeDocument::SetColumns(doc.a, {"4096:T:Notes"});
        MergeDocument::SetColumns(doc.b, {"4096:T:Notes"});
        doc.a->SetRighe(RowsOf({RowWith({{4096, "x"}})}, ListaRighe::TIPO_RIGHE));
        doc.b->SetRighe(
            RowsOf({RowWith({{4096, "no"}}), RowWith({{4096, "a"}})}, ListaRighe::TIPO_RIGHE));

        QVERIFY(doc.a->ImportDataUnit(doc.b, false));

        // The refused row is listed as well, and the order is that of the other table.
        QCOMPARE(doc.kind->checked, QStringList({"no", "a"}));
        QCOMPARE(doc.a->GetRowCount(), 2);
        QCOMPARE(doc.a->GetRighe().At(1).GetCampo(4096), QStringLiteral("a"));
        // A merged row takes the next number of this table's counter (1 was the only row's).
        QCOMPARE(doc.a->GetRighe().At(1).GetNumero(), 2);
    }

    // One import brings columns, normal rows and memorized rows; the check applies to the normal
    // rows alone.
    void memorizedRowsAndColumnsComeAlong()
    {
        MergeDocument doc;
        MergeDocument::SetColumns(doc.a, {"4096:T:Notes"});
        MergeDocument::SetColumns(doc.b, {"4096:T:Notes", "4097:A:Total"});
        // 4097 is taken here by nothing, so it comes over under its own id; the memorized rows
        // are not checked, so "no" comes along.
        doc.a->SetRigheMemorizzate(
            RowsOf({RowWith({{4096, "m"}}), TipoRiga()}, ListaRighe::TIPO_RIGHEMEMORIZZATE));
        doc.b->SetRighe(RowsOf({RowWith({{4096, "a"}, {4097, "2.50"}})}, ListaRighe::TIPO_RIGHE));
        doc.b->SetRigheMemorizzate(
            RowsOf({RowWith({{4096, "no"}}), TipoRiga()}, ListaRighe::TIPO_RIGHEMEMORIZZATE));

        QVERIFY(doc.a->ImportDataUnit(doc.b, false));

        QCOMPARE(Describe(doc.a->GetStruttura().GetColonne()),
                 QStringList({"4096:T:u", "4097:A:u"}));
        QCOMPARE(doc.a->GetRowCount(), 1);
        QCOMPARE(Cells(doc.a->GetRighe().At(0)), QStringList({"4096=a", "4097=2.50"}));
        const ListaRighe &memorized = doc.a->GetRigheMemorizzate();
        // The empty memorized row that was here stays between "m" and "no", while the empty one at
        // the end of the other list is dropped: 2 + 2 - 1 = 3.
        QCOMPARE(memorized.GetCount(), 3);
        QCOMPARE(Cells(memorized.At(0)), QStringList({"4096=m"}));
        QCOMPARE(Cells(memorized.At(1)), QStringList());
        QCOMPARE(Cells(memorized.At(2)), QStringList({"4096=no"}));
        // The merged list must still be marked as memorized rows.
        QCOMPARE(memorized.GetTipo(), int(ListaRighe::TIPO_RIGHEMEMORIZZATE));
        // The normal rows here were never set, yet the arriving row is checked: only a table with
        // a single empty row skips that.
        QCOMPARE(doc.kind->checked, QStringList({"a"}));
    }

    // The amount in 4096 becomes column 4097, so its row arrives with the value there and does not
    // mix with the text of the row that was here.
    void renumberedColumnsLandInTheirNewIds()
    {
        MergeDocument doc;
        MergeDocument::SetColumns(doc.a, {"4096:T:Notes"});
        MergeDocument::SetColumns(doc.b, {"4096:A:Total"});
        doc.a->SetRighe(RowsOf({RowWith({{4096, "mine"}})}, ListaRighe::TIPO_RIGHE));
        doc.b->SetRighe(RowsOf({RowWith({{4096, "5.00"}})}, ListaRighe::TIPO_RIGHE));

        QVERIFY(doc.a->ImportDataUnit(doc.b, false));

        QCOMPARE(doc.a->GetRowCount(), 2);
        QCOMPARE(Cells(doc.a->GetRighe().At(0)), QStringList({"4096=mine"}));
        QCOMPARE(Cells(doc.a->GetRighe().At(1)), QStringList({"4097=5.00"}));
        // The other table itself keeps its values where they were.
        QCOMPARE(Cells(doc.b->GetRighe().At(0)), QStringList({"4096=5.00"}));
    }

    // The table with the id ID_MEMORIZED shows the memorized rows of the table named as its
    // source. An import into that source has to bring its columns and rows up to date.
    void memorizedTableIsRefreshed()
    {
        MergeDocument doc;
        MergeDocument::SetColumns(doc.a, {"4096:T:Notes"});
        MergeDocument::SetColumns(doc.b, {"4096:T:Notes", "4100:T:Extra"});
        doc.b->SetRigheMemorizzate(
            RowsOf({RowWith({{4096, "m"}})}, ListaRighe::TIPO_RIGHEMEMORIZZATE));
        KDTabDati *memorized = doc.AddTable(KivDataUnit::ID_MEMORIZED);
        memorized->SetMemorizedSourceId(TAB_A);
        // The mark is set on purpose, so that the check can see the refresh clear it.
        memorized->SetModified(true);
        // The spy is made after the setup and therefore counts the resets of the import only:
        // exactly one is expected.
        QSignalSpy resets(memorized, &KDTabDati::BeginResetTable);

        QVERIFY(doc.a->ImportDataUnit(doc.b, false));

        QCOMPARE(memorized->GetStruttura().GetColonne(), doc.a->GetStruttura().GetColonne());
        QCOMPARE(memorized->GetRowCount(), 1);
        QCOMPARE(Cells(memorized->GetRighe().At(0)), QStringList({"4096=m"}));
        // What is memorized in the source is an ordinary row here, so the kind of the list changes
        // on the way.
        QCOMPARE(memorized->GetRighe().GetTipo(), int(ListaRighe::TIPO_RIGHE));
        QVERIFY(!memorized->IsModified());
        QCOMPARE(resets.count(), 1);

        // A table 1001 showing another table's memorized rows is left alone.
        memorized->SetMemorizedSourceId(TAB_B);
        memorized->SetModified(true);
        QVERIFY(doc.a->ImportDataUnit(doc.b, false));
        QVERIFY(memorized->IsModified());
        QCOMPARE(memorized->GetRowCount(), 1);
    }
};

class RowXmlIdTest : public QObject
{
    Q_OBJECT
private slots:
    // The identifier is made of the prefix, an underscore and the key. A repeated key gets a
    // number at the end, and a row without a key gets no identifier.
    void assignsUniqueIds_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("xmlName");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("ids");

        // Numbered forms step by two: the third "1" is _4, not _3.
        QTest::newRow("prefix P over 1, 1, empty, 1") << "P"
                                                      << "Table" << QStringList{"1", "1", "", "1"}
                                                      << QStringList{"P_1", "P_1_2", "", "P_1_4"};
        // Without a prefix the table's XML name takes its place, so the first row becomes
        // Accounts_1000.
        QTest::newRow("empty prefix takes the XML name")
            << ""
            << "Accounts" << QStringList{"1000", "", "1000"}
            << QStringList{"Accounts_1000", "", "Accounts_1000_2"};
        // The key "1_2" has already led to P_1_2. The second "1" would get the same text, so it
        // goes on to the next number, P_1_4.
        QTest::newRow("a numbered form already taken is passed over")
            << "P"
            << "" << QStringList{"1_2", "1", "1"} << QStringList{"P_1_2", "P_1", "P_1_4"};
        // With nothing to begin the identifier with, none is made, but the old ones are still
        // removed.
        QTest::newRow("no prefix and no XML name: only cleared")
            << ""
            << "" << QStringList{"1", "2"} << QStringList{"", ""};
    }

    void assignsUniqueIds()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, xmlName);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, ids);

        MergeDocument doc;
        // Column 1 receives the identifiers, and 1010, set as the second key column, supplies the
        // keys.
        MergeDocument::SetColumns(doc.a, {"1:T:RowId", "1010:T:Doc"});
        doc.a->SetXmlName(xmlName);
        doc.a->SetKeyColumn2(1010);
        QVector<TipoRiga> rows;
        for (const QString &key : keys) {
            TipoRiga row;
            row.SetCampo(1010, key);
            // An identifier left over from an earlier export must not survive.
            row.SetCampo(1, QStringLiteral("stale"));
            rows << row;
        }
        doc.a->SetRighe(RowsOf(rows, ListaRighe::TIPO_RIGHE));
        // Identifiers are made for an export and are not an edit, so the mark must stay clear
        // after both calls.
        doc.a->SetModified(false);

        doc.a->AssignRowXmlIds(prefix);

        QStringList result;
        for (int i = 0; i < doc.a->GetRowCount(); ++i)
            result << doc.a->GetRighe().At(i).GetCampo(1);
        QCOMPARE(result, ids);
        QVERIFY(!doc.a->IsModified());

        // Clearing empties column 1 only; the keys in 1010 stay as they were.
        doc.a->ClearRowXmlIds();
        for (int i = 0; i < doc.a->GetRowCount(); ++i) {
            QCOMPARE(doc.a->GetRighe().At(i).GetCampo(1), QString());
            QCOMPARE(doc.a->GetRighe().At(i).GetCampo(1010), keys.at(i));
        }
        QVERIFY(!doc.a->IsModified());
    }
};

int main(int argc, char *argv[])
{
    // The application object is made first and lives until the last test class has run.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // As with the other test programs built on RunTestClasses, a new class has to be named here to
    // be run.
    return kivtest::RunTestClasses<ColumnIdTest, ImportColumnsTest, ImportDataUnitTest,
                                   RowXmlIdTest>(argc, argv);
}

#include "tst_tablemerge.moc"
