// The table model over a document table: its shape (append row, columns), the roles of cells
// and headers, typed edits with their undo steps and refusals, the relay of the table's change
// signals, views, navigation and the selection sum.
#include "kivtest.h"
#include "kivtestrunner.h"
#include "tablemodelfixture.h"

#include "apptext.h"
#include "engineids.h"
#include "gruppoundo.h"
#include "stileriga.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QSignalSpy>

using namespace kivtest;
using K = KivTestKind;

namespace {

// Most tests build their fixture from these rows. With four table rows, model row 4 is the append
// row and rowCount() is 5. Rows 0 and 1 carry amounts for the sums, while rows 2 and 3 have none
// and serve as empty cells. Many expected numbers below depend on this size and these texts, so a
// change here reaches far. Tests name a column in two ways: K::COL_... and COL_QTY are column ids
// in the table, C_... are positions in the view.
const QVector<RowValues> kFourRows = {
    {{K::COL_DOC, "A"}, {K::COL_AMOUNT, "10.50"}, {COL_QTY, "3"}},
    {{K::COL_DOC, "B"}, {K::COL_AMOUNT, "-0.25"}, {COL_QTY, "4"}},
    {{K::COL_DOC, "C"}},
    {{K::COL_DOC, "D"}},
};

// Both refusal texts are compared literally, line break included, so rewording the message in the
// engine means changing them here too.
const QString kRowProtected = QStringLiteral("Edit is not allowed\nThe row is protected");
const QString kColumnProtected = QStringLiteral("Edit is not allowed\nThe column is protected");

// In Qt's values this is 1 + 32 + 2 = 35. Comparing the whole set rather than testing the editable
// bit also catches a flag that appears unexpectedly.
constexpr int kEditableFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;

// The flags of a cell without the table models' ItemNeverHasChildren, which changes nothing for
// editing.
int EditFlags(Qt::ItemFlags flags)
{
    return int(flags & ~Qt::ItemNeverHasChildren);
}

// Works on a copy of the structure and puts it back, which the table announces as a reset. Call it
// before taking a QModelIndex that has to stay valid.
void ProtectColumn(KDTabDati *table, int columnId)
{
    StruTabella structure = table->GetStruttura();
    structure.SetColumnAttributeAll(columnId, TipoDefCampo::AttrAppProtected, QStringLiteral("1"));
    table->SetStruttura(structure);
}

} // namespace

// ---- Shape --------------------------------------------------------------------------------

class KivTableModelShapeTest : public QObject
{
    Q_OBJECT
private slots:
    // An unprotected table with no rows still offers one model row to type into. That row is fully
    // editable, shows empty texts and has "*" as its header.
    void emptyDataTableShowsOnlyTheAppendRow()
    {
        ModelFixture f;
        QCOMPARE(f.table()->GetRowCount(), 0);
        QCOMPARE(f.model->rowCount(), 1);
        QCOMPARE(f.model->columnCount(), 6);
        QCOMPARE(f.model->headerData(0, Qt::Vertical).toString(), QString("*"));
        // 132 is Qt::AlignCenter: 128 for AlignVCenter plus 4 for AlignHCenter.
        QCOMPARE(f.model->headerData(0, Qt::Vertical, Qt::TextAlignmentRole).toInt(), 132);
        // An invalid value leaves the choice of font to the view, unlike the headers of table
        // rows, which get a font of their own.
        QVERIFY(!f.model->headerData(0, Qt::Vertical, Qt::FontRole).isValid());
        for (int c = 0; c < f.model->columnCount(); ++c) {
            const QModelIndex cell = f.model->index(0, c);
            QCOMPARE(f.model->data(cell).toString(), QString());
            QCOMPARE(EditFlags(f.model->flags(cell)), kEditableFlags);
        }
        // The two calls treat the append row differently. getLastVisibleRow() counts it and gives
        // 0, while NextRow() moves among table rows alone and, having none, stays at -1.
        QCOMPARE(f.model->getLastVisibleRow(), 0);
        QCOMPARE(f.model->NextRow(-1), -1);
        QVERIFY(f.model->IsAppendRow(0));
    }

    // Qt Test calls the _data slot first and then runs the test once per row; QFETCH finds a value
    // by the column name and type declared here. The cases show when the append row exists: the
    // table is unprotected, and it either has persistent rows or carries the id MemorizedRows.
    void appendRow_data()
    {
        QTest::addColumn<int>("tableId");
        QTest::addColumn<bool>("persistentRows");
        QTest::addColumn<bool>("isProtected");
        QTest::addColumn<int>("extraRows");

        QTest::newRow("data table") << 2000 << true << false << 1;
        QTest::newRow("protected data table") << 2000 << true << true << 0;
        QTest::newRow("work table") << 2000 << false << false << 0;
        // persistentRows is false here, yet one extra row is expected: for this table the id alone
        // is enough. The work table above, with the same flag and another id, gets none.
        QTest::newRow("memorized rows 1001") << kiv::tab::MemorizedRows << false << false << 1;
        QTest::newRow("protected 1001") << kiv::tab::MemorizedRows << false << true << 0;
    }
    void appendRow()
    {
        QFETCH(int, tableId);
        QFETCH(bool, persistentRows);
        QFETCH(bool, isProtected);
        QFETCH(int, extraRows);

        // The document and table are built by hand because the table id and the persistent flag
        // vary per case. Both rows exist before the model is created, so this checks the count a
        // new model starts with, not one it reached through signals.
        KivTestDocument doc;
        auto *table = new KDTabDati(&doc.document, tableId);
        table->SetPersistentRows(persistentRows);
        table->SetProtected(isProtected);
        table->SetStruttura(MakeStructure());
        QVERIFY(doc.document.AddDataUnit(table));
        table->AppendEmptyRow();
        table->AppendEmptyRow();

        // Declared after the document, so it is destroyed first and does not outlive the table it
        // shows.
        KivTableModel model(table);
        QCOMPARE(model.rowCount(), 2 + extraRows);
        QCOMPARE(model.HasAppendRow(), extraRows == 1);
        // The last visible row is rowCount() - 1: 2 when the append row follows the two table
        // rows, 1 without it.
        QCOMPARE(model.getLastVisibleRow(), 1 + extraRows);
    }

    // A model without a table has to answer each of these calls with an empty or invalid result or
    // a plain refusal, as views may query it at any time.
    void withoutTableEverythingIsEmpty()
    {
        KivTableModel model(nullptr);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 0);
        QVERIFY(!model.data(model.index(0, 0)).isValid());
        QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.insertRows(0, 1));
        QVERIFY(!model.removeRows(0, 1));
        QVERIFY(!model.SetCampoDati(0, 0, "x", true));
        // The out parameter starts with a text so the test can tell that a failed read empties it
        // instead of leaving the old content.
        QString text = "stale";
        QVERIFY(!model.GetCampoDati(0, 0, text));
        QCOMPARE(text, QString());
        QCOMPARE(model.VistaId(), 0);
        QVERIFY(!model.GetDefCampo(0).Valid);
        // There is no row at all, so the result is one below the first valid row.
        QCOMPARE(model.getLastVisibleRow(), -1);
        // Two invalid indexes are passed, so the empty text does not come from the rule for a
        // single cell. Without a table the sum is "", whereas two empty amounts in a real table
        // give "0".
        QCOMPARE(model.SelectionSum({QModelIndex(), QModelIndex()}), qMakePair(QString(), 0));
        QVERIFY(!model.InsertRowsUndo(0, 1, QModelIndex()));
    }

    // Positions 0 to 5 are the view's columns, so 6 is the first one outside. Callers get a
    // definition back in either direction and must look at its fields: 6 yields one that is
    // neither valid nor visible, -1 yields one marked System.
    void placeholderOutsideTheColumns()
    {
        ModelFixture f(kFourRows);
        const TipoDefCampo outside = f.model->GetDefCampo(6);
        QVERIFY(!outside.Valid);
        QVERIFY(!outside.Visible);
        QVERIFY(f.model->GetDefCampo(-1).System);
        QCOMPARE(f.model->GetDefCampo(C_AMOUNT).Number, int(K::COL_AMOUNT));
        QCOMPARE(f.model->GetRiga(1).GetCampo(K::COL_DOC), QString("B"));
        // Row 4 is the append row. It has no stored row behind it, so the result equals a
        // default-constructed TipoRiga.
        QCOMPARE(f.model->GetRiga(4), TipoRiga());
    }

    // Removing the table from the document must reach the model as exactly one reset, after which
    // the model acts like one built without a table. Later edits are refused instead of touching
    // the removed table.
    void tableDeletedResetsTheModel()
    {
        ModelFixture f(kFourRows);
        QSignalSpy reset(f.model.get(), &QAbstractItemModel::modelReset);
        QVERIFY(f.doc.document.RemoveDataUnit(f.doc.mov));
        // The fixture's own pointer is not cleared by the removal, so the test clears it before
        // anything can use it again.
        f.doc.mov = nullptr;
        QCOMPARE(reset.count(), 1);
        QCOMPARE(f.model->rowCount(), 0);
        QCOMPARE(f.model->columnCount(), 0);
        QVERIFY(!f.model->SetCampoDati(0, 0, "x", true));
    }
};

// ---- Cell roles ---------------------------------------------------------------------------

class KivTableModelRolesTest : public QObject
{
    Q_OBJECT
private slots:
    // Row protection covers all six columns, including the notes column, which is protected in its
    // own right, and it decides which refusal text is shown.
    void protectedRowRefusesEveryCell()
    {
        ModelFixture f(kFourRows);
        ProtectColumn(f.table(), K::COL_NOTES);
        f.ChangeRow(1, [](TipoRiga &row) { row.SetProtezione(TipoRiga::PROT_PROTETTA); });
        for (int c = 0; c < f.model->columnCount(); ++c) {
            const QModelIndex cell = f.model->index(1, c);
            // 37 is 32 + 4 + 1: enabled, drag enabled and selectable. The editable bit (2) is
            // missing, so a view opens no editor but the cell can still be selected and dragged.
            // The value is compared unmasked, so ItemNeverHasChildren must be absent as well.
            QCOMPARE(int(f.model->flags(cell)), 37);
            // The row wins over the protected column.
            QCOMPARE(f.model->data(cell, KivTableModel::EditRefusalRole).toString(), kRowProtected);
        }
        // Only the row's own protection counts here: row 0 has a protected notes column and still
        // answers false. The append row, 4, answers false too.
        QVERIFY(f.model->IsRowProtected(1));
        QVERIFY(!f.model->IsRowProtected(0));
        QVERIFY(!f.model->IsRowProtected(4));
    }

    // Column protection refuses one cell and leaves its neighbours in the same row editable, with
    // an empty refusal text. The column header shows the protection in italics.
    void protectedColumnInAnOrdinaryRow()
    {
        ModelFixture f(kFourRows);
        ProtectColumn(f.table(), K::COL_NOTES);
        const QModelIndex notes = f.model->index(0, C_NOTES);
        QCOMPARE(f.model->data(notes, KivTableModel::EditRefusalRole).toString(), kColumnProtected);
        QCOMPARE(int(f.model->flags(notes)), 37);
        const QModelIndex doc = f.model->index(0, C_DOC);
        QCOMPARE(f.model->data(doc, KivTableModel::EditRefusalRole).toString(), QString());
        QCOMPARE(EditFlags(f.model->flags(doc)), kEditableFlags);
        QVERIFY(f.model->headerData(C_NOTES, Qt::Horizontal, Qt::FontRole).value<QFont>().italic());
        QVERIFY(!f.model->headerData(C_DOC, Qt::Horizontal, Qt::FontRole).value<QFont>().italic());
    }

    // editBarIndex and editBarText together overlay one cell with text that is not stored yet. The
    // overlay affects the display form alone; the edit form keeps giving the stored value, and
    // other cells are untouched.
    void editBarTextShownWhileTyping()
    {
        ModelFixture f(kFourRows);
        const QModelIndex cell = f.model->index(0, C_DOC);
        f.model->editBarIndex = cell;
        f.model->editBarText = "typed";
        QCOMPARE(f.model->data(cell, Qt::DisplayRole).toString(), QString("typed"));
        QCOMPARE(f.model->data(cell, Qt::EditRole).toString(), QString("A"));
        QCOMPARE(f.model->data(f.model->index(1, C_DOC)).toString(), QString("B"));
        // Clearing the index is enough to end the overlay. The text "typed" is still set but no
        // longer belongs to a cell.
        f.model->editBarIndex = QModelIndex();
        QCOMPARE(f.model->data(cell).toString(), QString("A"));
    }

    // The column format shapes what is displayed, not what an editor starts with. The amount is
    // edited as its stored text, without grouping marks, and the date as dd.mm.yyyy although the
    // column displays yyyy-mm-dd.
    void displayAndEditForms()
    {
        ModelFixture f({{{K::COL_AMOUNT, "1234567.56"}, {K::COL_DATE, "20131231"}}});
        StruTabella structure = f.table()->GetStruttura();
        structure.SetColumnAttributeAll(K::COL_AMOUNT, TipoDefCampo::AttrFormat, "#,##0.00");
        structure.SetColumnAttributeAll(K::COL_DATE, TipoDefCampo::AttrFormat, "yyyy-mm-dd");
        f.table()->SetStruttura(structure);
        // The indexes are taken after SetStruttura(), because the reset it causes would invalidate
        // earlier ones.
        const QModelIndex amount = f.model->index(0, C_AMOUNT);
        const QModelIndex date = f.model->index(0, C_DATE);
        // The comma in the format only asks for grouping; the mark that appears is an apostrophe.
        QCOMPARE(f.model->data(amount, Qt::DisplayRole).toString(), QString("1'234'567.56"));
        QCOMPARE(f.model->data(amount, Qt::EditRole).toString(), QString("1234567.56"));
        QCOMPARE(f.model->data(date, Qt::DisplayRole).toString(), QString("2013-12-31"));
        QCOMPARE(f.model->data(date, Qt::EditRole).toString(), QString("31.12.2013"));
        // An empty cell is an empty text in both forms, never an invalid value.
        const QModelIndex empty = f.model->index(0, C_DOC);
        QCOMPARE(f.model->data(empty, Qt::DisplayRole), QVariant(QString()));
        QCOMPARE(f.model->data(empty, Qt::EditRole), QVariant(QString()));
    }

    // Red needs three things at once: a number column, a negative value and the setting switched
    // on. Each case without red lacks exactly one of them.
    void negativeNumbersInRed_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("settingOn");
        QTest::addColumn<bool>("red");

        QTest::newRow("negative amount, on") << int(C_AMOUNT) << "-5.00" << true << true;
        QTest::newRow("negative amount, off") << int(C_AMOUNT) << "-5.00" << false << false;
        QTest::newRow("positive amount, on") << int(C_AMOUNT) << "5.00" << true << false;
        QTest::newRow("negative number, on") << int(C_QTY) << "-2" << true << true;
        // The column type decides, not the leading minus: "-x" in a text column keeps the default
        // colour.
        QTest::newRow("text with minus, on") << int(C_NOTES) << "-x" << true << false;
    }
    void negativeNumbersInRed()
    {
        QFETCH(int, column);
        QFETCH(QString, stored);
        QFETCH(bool, settingOn);
        QFETCH(bool, red);

        // The fixture starts without rows because the row to store needs a column id, and the
        // model has to exist first to translate the position into one.
        ModelFixture f;
        const int columnId = f.model->GetDefCampo(column).Number;
        f.SetRows({{{columnId, stored}}});
        f.settings.ShowNegativeNumbersInRed = settingOn;
        const QVariant foreground = f.model->data(f.model->index(0, column), Qt::ForegroundRole);
        // When red does not apply the role must be invalid, not some other brush, so that the view
        // uses its own text colour.
        QCOMPARE(foreground.isValid(), red);
        if (red)
            QCOMPARE(foreground.value<QBrush>(), QBrush(Qt::red, Qt::SolidPattern));
    }

    // The state belongs to the row, so the colour must not depend on the column; row 2 is
    // therefore read at column 3. State 1 gives yellow, state 2 red, and a row without a state,
    // like the append row, gives no brush.
    void rowStateBackground()
    {
        ModelFixture f(kFourRows);
        f.ChangeRow(1, [](TipoRiga &row) { row.SetStato(1); });
        f.ChangeRow(2, [](TipoRiga &row) { row.SetStato(2); });
        QVERIFY(!f.model->data(f.model->index(0, 0), Qt::BackgroundRole).isValid());
        QCOMPARE(f.model->data(f.model->index(1, 0), Qt::BackgroundRole).value<QBrush>(),
                 QBrush(Qt::yellow, Qt::Dense7Pattern));
        QCOMPARE(f.model->data(f.model->index(2, 3), Qt::BackgroundRole).value<QBrush>(),
                 QBrush(Qt::red, Qt::Dense7Pattern));
        QVERIFY(!f.model->data(f.model->index(4, 0), Qt::BackgroundRole).isValid());
    }

    // The horizontal part of the result comes from the column and the vertical part from the row's
    // line count. With 0 lines the text is centred vertically; with 2 or 3 it starts at the top,
    // so an amount over three lines gives 2 + 32 = 34.
    void alignment_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("alignment");

        // Amounts are right-aligned (0x02), text left (0x01); centre is 0x04.
        QTest::newRow("amount, one line")
            << int(C_AMOUNT) << 0 << int(Qt::AlignRight | Qt::AlignVCenter);
        QTest::newRow("amount, three lines")
            << int(C_AMOUNT) << 3 << int(Qt::AlignRight | Qt::AlignTop);
        QTest::newRow("text, one line") << int(C_DOC) << 0 << int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("centred") << int(C_NOTES) << 0 << int(Qt::AlignHCenter | Qt::AlignVCenter);
        // Alignment code 7 is unknown, so no horizontal flag is set at all. The vertical part
        // still applies: 2 lines give AlignTop alone.
        QTest::newRow("unknown code") << int(C_ACCOUNT) << 2 << int(Qt::AlignTop);
    }
    void alignment()
    {
        QFETCH(int, column);
        QFETCH(int, lines);
        QFETCH(int, alignment);

        ModelFixture f(kFourRows);
        StruTabella structure = f.table()->GetStruttura();
        // GetView() fills a copy, so a change travels back in steps: definition into view, view
        // into structure, structure into table. If one of them is left out, the model keeps
        // showing the old alignment.
        StruVista view;
        structure.GetView(VIEW_MAIN, view);
        TipoDefCampo notes = view.GetDefCampoById(K::COL_NOTES);
        // The column's codes are not Qt's flag values. Code 2 means centred here, while 2 in Qt is
        // AlignRight.
        notes.Alignment = 2;
        view.SetDefCampo(notes, true);
        TipoDefCampo account = view.GetDefCampoById(K::COL_ACCOUNT);
        account.Alignment = 7;
        view.SetDefCampo(account, true);
        structure.StoreView(view);
        f.table()->SetStruttura(structure);
        f.ChangeRow(0, [lines](TipoRiga &row) { row.SetIntero2(lines); });
        QCOMPARE(f.model->data(f.model->index(0, column), Qt::TextAlignmentRole).toInt(),
                 alignment);
    }

    // Checks what delegates and other callers get through the model's own roles, and that an
    // unknown role or an invalid index yields an invalid value.
    void ownRoles()
    {
        ModelFixture f(kFourRows);
        // A style is one integer that joins the flags with the size in tenths of a point: Bold |
        // 120 is bold at 12 points.
        f.ChangeRow(1, [](TipoRiga &row) { row.SetStile(StileRiga::Bold | 120); });
        const QModelIndex amount = f.model->index(1, C_AMOUNT);
        const QVariant definition = f.model->data(amount, KivTableModel::ColumnDefinitionRole);
        // The metatype is registered under the name "TipoColonna" although the C++ type is
        // TipoDefCampo. Code that looks the type up by name depends on this spelling.
        QCOMPARE(definition.userType(), QMetaType::type("TipoColonna"));
        QCOMPARE(definition.value<TipoDefCampo>().Number, int(K::COL_AMOUNT));
        QCOMPARE(f.model->data(amount, KivTableModel::TableIdRole).toInt(), int(K::TAB_MOV));
        // The pointer travels as void *, so the receiver has to cast it back to the right type
        // itself; the variant does not check that.
        QCOMPARE(f.model->data(amount, KivTableModel::ActionRole).value<void *>(),
                 static_cast<void *>(f.doc.kind));
        QCOMPARE(f.model->data(amount, KivTableModel::RowStyleRole).toInt(), StileRiga::Bold | 120);
        // The append row has no stored style and answers 0, a valid value, rather than an invalid
        // variant.
        QCOMPARE(f.model->data(f.model->index(4, 0), KivTableModel::RowStyleRole).toInt(), 0);
        QCOMPARE(f.model->data(amount, KivTableModel::PageBreakRole).toBool(), false);
        QVERIFY(!f.model->data(amount, Qt::UserRole + 100).isValid());
        QVERIFY(!f.model->data(QModelIndex(), Qt::DisplayRole).isValid());
    }

    // Size and flags are resolved separately. For the size the column comes first, then the row,
    // then the document, where a style without a size passes the question on; with no size
    // anywhere the result is 10 points. Flags such as bold and italic are merged, so a column can
    // add italic without touching the row's size.
    void cellFont_data()
    {
        QTest::addColumn<int>("rowStyle");
        QTest::addColumn<int>("columnStyle");
        QTest::addColumn<int>("documentStyle");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");

        QTest::newRow("plain") << 0 << 0 << 0 << 100 << 10 << false << false;
        QTest::newRow("row 12 bold")
            << (StileRiga::Bold | 120) << 0 << 0 << 100 << 12 << true << false;
        QTest::newRow("column size wins") << 120 << 140 << 0 << 100 << 14 << false << false;
        QTest::newRow("row without size takes the document's")
            << int(StileRiga::Italic) << 0 << 80 << 100 << 8 << false << true;
        QTest::newRow("row size beats the document's")
            << 120 << 0 << 80 << 100 << 12 << false << false;
        QTest::newRow("document bold")
            << 0 << 0 << (StileRiga::Bold | 100) << 100 << 10 << true << false;
        // The row's 120 is 12 points, and 12 x 150 / 100 = 18. Zoom is applied after the size has
        // been chosen.
        QTest::newRow("zoom 150: 12 x 150 / 100") << 120 << 0 << 0 << 150 << 18 << false << false;
        QTest::newRow("column italic merges")
            << 100 << int(StileRiga::Italic) << 0 << 100 << 10 << false << true;
    }
    void cellFont()
    {
        QFETCH(int, rowStyle);
        QFETCH(int, columnStyle);
        QFETCH(int, documentStyle);
        QFETCH(int, zoom);
        QFETCH(int, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);

        // All three styles and the zoom are set on an existing model, so the font has to follow
        // changes made after the model was built.
        ModelFixture f(kFourRows);
        f.settings.Zoom = zoom;
        DatiBaseCartella base = f.doc.document.GetDatiBase();
        base.stileDefault = documentStyle;
        f.doc.document.SetDatiBase(base, nullptr);
        StruTabella structure = f.table()->GetStruttura();
        // Column attributes are passed as text, so the number is converted first.
        structure.SetColumnAttributeAll(K::COL_AMOUNT, TipoDefCampo::AttrStyle,
                                        QString::number(columnStyle));
        f.table()->SetStruttura(structure);
        f.ChangeRow(0, [rowStyle](TipoRiga &row) { row.SetStile(rowStyle); });

        const QFont font = f.model->data(f.model->index(0, C_AMOUNT), Qt::FontRole).value<QFont>();
        // pointSize() is an integer, so the cases use sizes that stay whole after zooming.
        QCOMPARE(font.pointSize(), points);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
        QCOMPARE(font.family(), QString("Kivano Test Sans"));
    }
};

// ---- Headers ------------------------------------------------------------------------------

class KivTableModelHeaderTest : public QObject
{
    Q_OBJECT
private slots:
    // The icon loader is static and outlives the test that set it. Its lambda refers to a local
    // list of that test, so it must be removed before another test asks for an icon. Qt Test runs
    // this slot after each test function, even a failed one.
    void cleanup() { KivTableModel::SetIconLoader({}); }

    // The two header texts are joined with a space, and a column without a second text shows the
    // first alone.
    void horizontalTexts()
    {
        ModelFixture f(kFourRows);
        StruTabella structure = f.table()->GetStruttura();
        structure.SetColumnAttributeAll(K::COL_AMOUNT, TipoDefCampo::AttrHeader1, "Amount");
        structure.SetColumnAttributeAll(K::COL_AMOUNT, TipoDefCampo::AttrHeader2, "CHF");
        structure.SetColumnAttributeAll(K::COL_AMOUNT, TipoDefCampo::AttrDescription, "In francs");
        structure.SetHeaderLines(3);
        f.table()->SetStruttura(structure);

        QCOMPARE(f.model->headerData(C_AMOUNT, Qt::Horizontal).toString(), QString("Amount CHF"));
        QCOMPARE(f.model->headerData(C_DOC, Qt::Horizontal).toString(), QString("Doc"));
        QCOMPARE(f.model->headerData(C_AMOUNT, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QString("In francs"));
        // The structure asks for 3 header lines. The column with two header texts answers 2, and
        // the one with a single text answers 3.
        QCOMPARE(f.model->headerData(C_AMOUNT, Qt::Horizontal, KivTableModel::LinesRole).toInt(),
                 2);
        QCOMPARE(f.model->headerData(C_DOC, Qt::Horizontal, KivTableModel::LinesRole).toInt(), 3);
        // 4228 is 4096 + 132: Qt::TextWordWrap added to AlignCenter, so long headers may break
        // into several lines.
        QCOMPARE(f.model->headerData(C_DOC, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 4228);
        QVERIFY(!f.model->headerData(6, Qt::Horizontal).isValid());
        QVERIFY(!f.model->headerData(6, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }

    // The test's own loader replaces the real icons and records each name it is asked for. This
    // shows both which icon is wanted and that none is requested for a printed column.
    void notPrintedColumnShowsTheIcon()
    {
        ModelFixture f(kFourRows);
        QStringList asked;
        KivTableModel::SetIconLoader([&asked](const QString &name) {
            asked << name;
            QPixmap pixmap(4, 4);
            // A new QPixmap has undefined content, so it is filled before it becomes an icon.
            pixmap.fill(Qt::black);
            return QIcon(pixmap);
        });
        StruTabella structure = f.table()->GetStruttura();
        structure.SetColumnAttributeAll(K::COL_NOTES, TipoDefCampo::AttrExcludeFromPrint, "1");
        f.table()->SetStruttura(structure);
        QVERIFY(!f.model->headerData(C_DOC, Qt::Horizontal, Qt::DecorationRole).isValid());
        QVERIFY(asked.isEmpty());
        const QVariant icon = f.model->headerData(C_NOTES, Qt::Horizontal, Qt::DecorationRole);
        QCOMPARE(asked, QStringList{"no_print"});
        QVERIFY(!icon.value<QIcon>().isNull());
    }

    // The order matters: the application font is first limited to 10 points and then zoomed. 14 at
    // 200 percent becomes 10 and then 20; zooming first would end at 10. Likewise 8 at 150 percent
    // gives 12, above the limit, because the limit is not applied again.
    void headerFont_data()
    {
        QTest::addColumn<int>("appPoints");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("points");

        QTest::newRow("14 capped at 10") << 14 << 100 << 10;
        QTest::newRow("8 stays") << 8 << 100 << 8;
        QTest::newRow("8 zoomed 150") << 8 << 150 << 12;
        QTest::newRow("14 capped, then zoomed 200") << 14 << 200 << 20;
    }
    void headerFont()
    {
        QFETCH(int, appPoints);
        QFETCH(int, zoom);
        QFETCH(int, points);

        // The application font is global, so a changed size would leak into the tests that follow.
        const QFont saved = QGuiApplication::font();
        QFont appFont = saved;
        appFont.setPointSize(appPoints);
        QGuiApplication::setFont(appFont);
        ModelFixture f(kFourRows);
        f.settings.Zoom = zoom;
        const QFont horizontal =
            f.model->headerData(C_DOC, Qt::Horizontal, Qt::FontRole).value<QFont>();
        const QFont vertical = f.model->headerData(0, Qt::Vertical, Qt::FontRole).value<QFont>();
        // The font is restored before the comparisons, because a failing QCOMPARE returns from the
        // function at once and would skip anything below it.
        QGuiApplication::setFont(saved);
        QCOMPARE(horizontal.pointSize(), points);
        QCOMPARE(vertical.pointSize(), points);
    }

    // Each row stands for one case: 0 is locked and has a style and a line count, 1 has state 2
    // and an origin row, 2 has state 1, 3 is left plain for contrast, and 4 is the append row.
    void verticalForRows()
    {
        ModelFixture f(kFourRows);
        f.ChangeRow(0, [](TipoRiga &row) {
            row.SetProtezione(TipoRiga::PROT_BLOCCATA);
            row.SetStile(140);
            row.SetIntero2(3);
        });
        f.ChangeRow(1, [](TipoRiga &row) {
            row.SetStato(2);
            row.SetRigaOrigine(7);
        });
        f.ChangeRow(2, [](TipoRiga &row) { row.SetStato(1); });

        // Row headers count from 1 while model rows count from 0, so row 3 shows "4".
        QCOMPARE(f.model->headerData(0, Qt::Vertical).toString(), QString("1"));
        QCOMPARE(f.model->headerData(3, Qt::Vertical).toString(), QString("4"));
        QCOMPARE(f.model->headerData(4, Qt::Vertical).toString(), QString("*"));
        QCOMPARE(f.model->headerData(1, Qt::Vertical, Qt::TextAlignmentRole).toInt(), 132);

        // Locking a row makes its header italic and nothing more; weight and underline stay
        // normal.
        const QFont locked = f.model->headerData(0, Qt::Vertical, Qt::FontRole).value<QFont>();
        QVERIFY(locked.italic());
        QCOMPARE(locked.weight(), int(QFont::Normal));
        QVERIFY(!locked.underline());
        const QFont marked = f.model->headerData(1, Qt::Vertical, Qt::FontRole).value<QFont>();
        QVERIFY(!marked.italic());
        // 75 is QFont::Bold on the weight scale of Qt 5. Row 1 has both a state and an origin row,
        // and its header is bold and underlined.
        QCOMPARE(marked.weight(), 75);
        QVERIFY(marked.underline());

        // The background matches that of the row's cells, but the header also gets a text colour
        // that goes with it: dark red for state 2, magenta for state 1.
        QCOMPARE(f.model->headerData(1, Qt::Vertical, Qt::BackgroundRole).value<QBrush>(),
                 QBrush(Qt::red, Qt::Dense7Pattern));
        QCOMPARE(f.model->headerData(1, Qt::Vertical, Qt::ForegroundRole).value<QBrush>(),
                 QBrush(Qt::darkRed, Qt::SolidPattern));
        QCOMPARE(f.model->headerData(2, Qt::Vertical, Qt::BackgroundRole).value<QBrush>(),
                 QBrush(Qt::yellow, Qt::Dense7Pattern));
        QCOMPARE(f.model->headerData(2, Qt::Vertical, Qt::ForegroundRole).value<QBrush>(),
                 QBrush(Qt::magenta, Qt::SolidPattern));
        QVERIFY(!f.model->headerData(3, Qt::Vertical, Qt::BackgroundRole).isValid());
        QVERIFY(!f.model->headerData(3, Qt::Vertical, Qt::ForegroundRole).isValid());

        QCOMPARE(f.model->headerData(0, Qt::Vertical, KivTableModel::RowStyleRole).toInt(), 140);
        QCOMPARE(f.model->headerData(0, Qt::Vertical, KivTableModel::LinesRole).toInt(), 3);
        // A table row without a line count answers 0, while the append row below gives an invalid
        // value. Callers must tell the two apart.
        QCOMPARE(f.model->headerData(3, Qt::Vertical, KivTableModel::LinesRole).toInt(), 0);
        QVERIFY(!f.model->headerData(4, Qt::Vertical, KivTableModel::LinesRole).isValid());
    }
};

// ---- Typed edits --------------------------------------------------------------------------

class KivTableModelEditTest : public QObject
{
    Q_OBJECT
private slots:
    // Typing into the append row first creates a table row and then stores the value. Views must
    // see a single insertion: the table grows from 4 to 5 rows, the model from 5 to 6, and the
    // append row moves down to 5.
    void valueOnTheAppendRowAddsOneRowAndOneStep()
    {
        ModelFixture f(kFourRows);
        QSignalSpy appended(f.model.get(), &KivTableModel::RigaAppendedOnSetCampoDati);
        QSignalSpy inserted(f.model.get(), &QAbstractItemModel::rowsInserted);
        QVERIFY(f.model->setData(f.model->index(4, C_DOC), "E"));
        QCOMPARE(f.table()->GetRowCount(), 5);
        QCOMPARE(f.model->rowCount(), 6);
        QCOMPARE(f.Cell(4, K::COL_DOC), QString("E"));
        QCOMPARE(appended.count(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(f.history().GetUndoCount(), 1);
        QCOMPARE(f.history().UndoCaption(), AppText(AppText::UNDO_MODIFICA).GetText());
        QVERIFY(f.doc.document.IsModified());

        // One undo takes back both the value and the row created for it, so no empty row is left
        // at the end.
        QVERIFY(f.history().Undo());
        QCOMPARE(f.table()->GetRowCount(), 4);
        QCOMPARE(f.model->rowCount(), 5);
        QCOMPARE(f.Cell(3, K::COL_DOC), QString("D"));
    }

    // The append row is the harder case: the refusal must also leave no new row behind, so the
    // table still has 4 rows and the model 5.
    void refusedValueChangesNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("ordinary row") << 1;
        QTest::newRow("append row") << 4;
    }
    void refusedValueChangesNothing()
    {
        QFETCH(int, row);
        ModelFixture f(kFourRows);
        // Makes the document logic reject the value. Neither the cell nor the undo history may
        // show that an attempt was made.
        f.doc.kind->validateAnswer = false;
        QVERIFY(!f.model->setData(f.model->index(row, C_NOTES), "memo"));
        QCOMPARE(f.table()->GetRowCount(), 4);
        QCOMPARE(f.model->rowCount(), 5);
        QCOMPARE(f.Cell(row, K::COL_NOTES), QString());
        QCOMPARE(f.history().GetUndoCount(), 0);
    }

    // Row and column protection are tried separately, each through setData() and through
    // SetCampoDati() without undo, so that neither way in gets past the check.
    void protectedCellsAreRefusedBeforeTheTable_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("protectRow");
        QTest::newRow("protected row") << int(C_DOC) << true;
        QTest::newRow("protected column") << int(C_NOTES) << false;
    }
    void protectedCellsAreRefusedBeforeTheTable()
    {
        QFETCH(int, column);
        QFETCH(bool, protectRow);
        ModelFixture f(kFourRows);
        ProtectColumn(f.table(), K::COL_NOTES);
        if (protectRow)
            f.ChangeRow(1, [](TipoRiga &row) { row.SetProtezione(TipoRiga::PROT_BLOCCATA); });
        const TipoRiga before = f.table()->GetRighe().At(1);
        // Setting up the protection may have written to the log, so it is emptied just before the
        // attempts. Anything found afterwards comes from them.
        f.doc.kind->log.clear();
        QVERIFY(!f.model->setData(f.model->index(1, column), "X"));
        QVERIFY(!f.model->SetCampoDati(1, column, "X", false));
        QCOMPARE(f.table()->GetRighe().At(1), before);
        QCOMPARE(f.history().GetUndoCount(), 0);
        // The document logic never saw a change begin.
        QCOMPARE(f.doc.kind->log, QStringList());
    }

    // The stored text is the normalised one, not what was typed. Undo restores the old text
    // exactly, trailing zero included, and also the table's unmodified state.
    void typedAmountIsNormalisedAndUndone()
    {
        ModelFixture f(kFourRows);
        QVERIFY(f.model->setData(f.model->index(0, C_AMOUNT), "1234.567"));
        // Two decimals, half-up: 1234.567 -> 1234.57.
        QCOMPARE(f.Cell(0, K::COL_AMOUNT), QString("1234.57"));
        QVERIFY(f.history().Undo());
        QCOMPARE(f.Cell(0, K::COL_AMOUNT), QString("10.50"));
        QVERIFY(!f.table()->IsModified());
    }

    // The last argument of SetCampoDati() decides whether an undo step is recorded. Passing false
    // also rules out the append row, which a store with undo would turn into a new table row.
    void storeWithoutUndoRecordsNothing()
    {
        ModelFixture f(kFourRows);
        QVERIFY(f.model->SetCampoDati(2, C_NOTES, "memo", false));
        QCOMPARE(f.Cell(2, K::COL_NOTES), QString("memo"));
        QCOMPARE(f.history().GetUndoCount(), 0);
        // Without undo the append row is not a row to store into.
        QVERIFY(!f.model->SetCampoDati(4, C_NOTES, "memo", false));
        QCOMPARE(f.table()->GetRowCount(), 4);
    }

    // Tries both ways of naming a column that does not exist: as a bare position, and as an index,
    // which Qt already makes invalid because 6 lies beyond columnCount().
    void invalidColumnIsNeverWritten()
    {
        ModelFixture f(kFourRows);
        QVERIFY(!f.model->SetCampoDati(0, 6, "x", true));
        QVERIFY(!f.model->setData(f.model->index(0, 6), "x"));
        QCOMPARE(f.history().GetUndoCount(), 0);
    }

    // The copy counts as an edit with one undo step. Undoing it makes the target empty again, as
    // it was before.
    void copyOfACell()
    {
        ModelFixture f(kFourRows);
        f.model->CopiaCampo(f.model->index(0, C_AMOUNT), f.model->index(2, C_AMOUNT));
        QCOMPARE(f.Cell(2, K::COL_AMOUNT), QString("10.50"));
        QCOMPARE(f.history().GetUndoCount(), 1);
        QVERIFY(f.history().Undo());
        QCOMPARE(f.Cell(2, K::COL_AMOUNT), QString());
    }

    // Qt::FontRole sets the style of the whole row; the column of the index plays no part in the
    // result. It is a full edit with its own caption, it marks the document modified and it ends
    // with "totals 1" in the document logic's log.
    void rowStyleThroughTheFontRole()
    {
        ModelFixture f(kFourRows);
        const int style = StileRiga::Bold | 120;
        QVERIFY(f.model->setData(f.model->index(1, C_DOC), style, Qt::FontRole));
        QCOMPARE(f.table()->GetStileRiga(1), style);
        QCOMPARE(f.history().GetUndoCount(), 1);
        QCOMPARE(f.history().UndoCaption(), AppText(AppText::UNDO_RIGHESTILE).GetText());
        QVERIFY(f.doc.document.IsModified());
        QCOMPARE(f.doc.kind->log.last(), QString("totals 1"));
        QVERIFY(f.history().Undo());
        QCOMPARE(f.table()->GetStileRiga(1), 0);
        // The append row has no style to change.
        QVERIFY(!f.model->setData(f.model->index(4, C_DOC), style, Qt::FontRole));
        // The one step was undone above, so 0 here means the refused attempt added no step.
        QCOMPARE(f.history().GetUndoCount(), 0);
    }

    // The two calls differ in undo: insertRows() records no step, removeRows() does. Use
    // InsertRowsUndo() when an insertion has to be undoable.
    void insertAndRemoveRows()
    {
        ModelFixture f(kFourRows);
        // Position 9 lies past the end, so the two rows are added after the last one: "D" stays in
        // row 3 and the new rows are 4 and 5. A count of 0, tried below, is refused.
        QVERIFY(f.model->insertRows(9, 2));
        QCOMPARE(f.table()->GetRowCount(), 6);
        QCOMPARE(f.Cell(3, K::COL_DOC), QString("D"));
        QCOMPARE(f.history().GetUndoCount(), 0);
        QVERIFY(!f.model->insertRows(0, 0));

        QVERIFY(f.model->removeRows(4, 2));
        QCOMPARE(f.table()->GetRowCount(), 4);
        QCOMPARE(f.history().UndoCaption(), AppText(AppText::UNDO_RIGHECANCELLA).GetText());

        // The document refuses to delete a protected row: that is no success.
        f.ChangeRow(1, [](TipoRiga &row) { row.SetProtezione(TipoRiga::PROT_PROTETTA); });
        // Row 0 could be deleted but row 1 is protected. The request fails as a whole, with no
        // partial deletion.
        QVERIFY(!f.model->removeRows(0, 2));
        QCOMPARE(f.table()->GetRowCount(), 4);

        f.table()->SetProtected(true);
        QVERIFY(!f.model->insertRows(0, 1));
        QCOMPARE(f.table()->GetRowCount(), 4);
    }
};

// ---- Relays of the table's signals --------------------------------------------------------

class KivTableModelRelayTest : public QObject
{
    Q_OBJECT
private:
    // Returns the first two arguments of the recorded signal, which for dataChanged are the top
    // left and bottom right cells. They are plain indexes, so compare them before the model
    // changes shape.
    static QPair<QModelIndex, QModelIndex> Range(const QSignalSpy &spy, int i)
    {
        return qMakePair(spy.at(i).at(0).value<QModelIndex>(),
                         spy.at(i).at(1).value<QModelIndex>());
    }

private slots:
    // QSignalSpy stores signal arguments as QVariant and needs their types registered; otherwise
    // the index and orientation arguments could not be read back.
    void initTestCase()
    {
        qRegisterMetaType<QModelIndex>();
        qRegisterMetaType<Qt::Orientation>();
    }

    // The table takes a first row and a count, while Qt announces the first and the last row: 2
    // rows from 1 become 1 to 2, and 3 rows from 0 become 0 to 2. The end count is 4 + 2 - 3 = 3
    // table rows plus the append row.
    void rowsInsertedAndRemoved()
    {
        ModelFixture f(kFourRows);
        QSignalSpy inserted(f.model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(f.model.get(), &QAbstractItemModel::rowsRemoved);
        QVERIFY(f.table()->InsertEmptyRows(1, 2));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 1);
        QCOMPARE(inserted.at(0).at(2).toInt(), 2);
        QVERIFY(f.table()->RemoveRighe(0, 3));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        QCOMPARE(removed.at(0).at(2).toInt(), 2);
        QCOMPARE(f.model->rowCount(), 4);
    }

    // A change to one cell is announced for exactly that cell, so views repaint no more than
    // needed.
    void oneCellChanged()
    {
        ModelFixture f(kFourRows);
        QSignalSpy changed(f.model.get(), &QAbstractItemModel::dataChanged);
        QString text = "7";
        QVERIFY(f.table()->SetCampo(2, K::COL_AMOUNT, text));
        QCOMPARE(changed.count(), 1);
        const QModelIndex cell = f.model->index(2, C_AMOUNT);
        QCOMPARE(Range(changed, 0), qMakePair(cell, cell));
        // A column the view lacks: the whole row.
        f.table()->NotifyViewFieldDataChanged(2, 9999);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(Range(changed, 1), qMakePair(f.model->index(2, 0), f.model->index(2, 5)));
    }

    // The table speaks in column ids and the model translates them into positions. When that is
    // impossible it announces a wider range, which costs some repainting but leaves no stale cell.
    void columnAndAllData()
    {
        ModelFixture f(kFourRows);
        QSignalSpy changed(f.model.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy header(f.model.get(), &QAbstractItemModel::headerDataChanged);
        // Only the table rows, never the append row.
        f.table()->NotifyViewColumnDataChanged(K::COL_AMOUNT);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(Range(changed, 0),
                 qMakePair(f.model->index(0, C_AMOUNT), f.model->index(3, C_AMOUNT)));
        f.table()->NotifyViewAllDataChanged();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(Range(changed, 1), qMakePair(f.model->index(0, 0), f.model->index(3, 5)));
        // This one signal comes from the all-data notice, which also refreshes the headers of rows
        // 0 to 3. The column notice before it sent none.
        QCOMPARE(header.count(), 1);
        QCOMPARE(header.at(0).at(0).value<Qt::Orientation>(), Qt::Vertical);
        QCOMPARE(header.at(0).at(1).toInt(), 0);
        QCOMPARE(header.at(0).at(2).toInt(), 3);
        // A column not in the view: everything.
        f.table()->NotifyViewColumnDataChanged(9999);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(Range(changed, 2), qMakePair(f.model->index(0, 0), f.model->index(3, 5)));
    }

    // The meaning of "first" depends on the orientation: for columns it is a column id, for rows a
    // row position. Id 0 and an id missing from the view both widen to all columns, 0 to 5.
    void headerChanges_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");

        QTest::newRow("column id 0: all columns") << int(Qt::Horizontal) << 0 << 1 << 0 << 5;
        QTest::newRow("one column") << int(Qt::Horizontal) << int(K::COL_DATE) << 1 << 2 << 2;
        QTest::newRow("column not in the view") << int(Qt::Horizontal) << 9999 << 1 << 0 << 5;
        // Two rows starting at 2 end at 2 + 2 - 1 = 3.
        QTest::newRow("rows 2 to 3") << int(Qt::Vertical) << 2 << 2 << 2 << 3;
    }
    void headerChanges()
    {
        QFETCH(int, orientation);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(int, from);
        QFETCH(int, to);

        ModelFixture f(kFourRows);
        QSignalSpy header(f.model.get(), &QAbstractItemModel::headerDataChanged);
        QSignalSpy reset(f.model.get(), &QAbstractItemModel::modelReset);
        f.table()->NotifyViewHeaderDataChanged(Qt::Orientation(orientation), first, count);
        // The column count still matches what the model shows, so a header signal is enough. A
        // reset would needlessly cost attached views their selection.
        QCOMPARE(reset.count(), 0);
        QCOMPARE(header.count(), 1);
        QCOMPARE(header.at(0).at(0).value<Qt::Orientation>(), Qt::Orientation(orientation));
        QCOMPARE(header.at(0).at(1).toInt(), from);
        QCOMPARE(header.at(0).at(2).toInt(), to);
    }

    // Qt has no header signal for a changed number of columns. When the table's view has 7 columns
    // and the model still shows 6, the model must reset instead of announcing a header change.
    void headerChangeWithOtherColumnCountResets()
    {
        ModelFixture f(kFourRows);
        StruTabella structure = f.table()->GetStruttura();
        StruVista view;
        structure.GetView(VIEW_MAIN, view);
        view.InsertColumn(MakeColumn("Extra", 1030, TipoDatoCampo::Text));
        structure.StoreView(view);
        // A structure the table puts in place without announcing a reset.
        f.table()->NotifyViewBeginAllDataChange();
        f.table()->SetStruttura(structure);
        f.table()->NotifyViewEndAllDataChange();
        // The model still reports the old count, so what it tells its views stays consistent until
        // the reset.
        QCOMPARE(f.model->columnCount(), 6);

        // The spies are created only now, so they count what the header notice causes and nothing
        // from the preparation above.
        QSignalSpy reset(f.model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy header(f.model.get(), &QAbstractItemModel::headerDataChanged);
        f.table()->NotifyViewHeaderDataChanged(Qt::Horizontal, 1030);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(header.count(), 0);
        QCOMPARE(f.model->columnCount(), 7);
        QCOMPARE(f.model->headerData(6, Qt::Horizontal).toString(), QString("Extra"));
    }

    // A reset makes the model read the table's current view again. It must come as one matching
    // pair of signals, whether the table announces it in a single call or as a separate begin and
    // end.
    void tableResetsTakeTheCurrentView()
    {
        ModelFixture f(kFourRows);
        QSignalSpy aboutToReset(f.model.get(), &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy reset(f.model.get(), &QAbstractItemModel::modelReset);
        StruTabella structure = f.table()->GetStruttura();
        QVERIFY(structure.SetCurrentView(VIEW_SHORT));
        f.table()->SetStruttura(structure); // announced as ResetTable
        QCOMPARE(aboutToReset.count(), 1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(f.model->VistaId(), int(VIEW_SHORT));
        QCOMPARE(f.model->columnCount(), 3);

        f.table()->NotifyViewBeginResetTable();
        QVERIFY(structure.SetCurrentView(VIEW_MAIN));
        f.table()->SetStruttura(structure); // held back while the reset is open
        QCOMPARE(reset.count(), 1);
        f.table()->NotifyViewEndResetTable();
        QCOMPARE(aboutToReset.count(), 2);
        QCOMPARE(reset.count(), 2);
        QCOMPARE(f.model->VistaId(), int(VIEW_MAIN));
        QCOMPARE(f.model->columnCount(), 6);
    }
};

// ---- Views, navigation and the selection sum -----------------------------------------------

class KivTableModelViewTest : public QObject
{
    Q_OBJECT
private slots:
    // Each switch causes exactly one reset, although a known id also changes the table's current
    // view. An unknown id changes what the model shows and nothing in the table.
    void switchingTheView()
    {
        ModelFixture f(kFourRows);
        QCOMPARE(f.model->VistaId(), int(VIEW_MAIN));
        QSignalSpy reset(f.model.get(), &QAbstractItemModel::modelReset);
        // An unknown id shows the first view (Short) and leaves the table's current view alone.
        f.model->SetVista(77);
        QCOMPARE(f.model->VistaId(), int(VIEW_SHORT));
        QCOMPARE(f.model->columnCount(), 3);
        QCOMPARE(f.table()->GetStruttura().GetCurrentView(), int(VIEW_MAIN));
        QCOMPARE(reset.count(), 1);
        f.model->SetVista(VIEW_MAIN);
        QCOMPARE(f.model->columnCount(), 6);
        f.model->SetVista(VIEW_SHORT);
        QCOMPARE(f.model->VistaId(), int(VIEW_SHORT));
        QCOMPARE(f.table()->GetStruttura().GetCurrentView(), int(VIEW_SHORT));
        QCOMPARE(reset.count(), 3);
        // 0 is the table's current view.
        f.model->SetVista(0);
        QCOMPARE(f.model->VistaId(), int(VIEW_SHORT));
    }

    // The width is addressed by column id and has to reach both the model's view and the one
    // stored in the table, or it would be lost the next time the view is loaded. The Doc column of
    // the other view keeps its 100.
    void columnWidthReachesTheStoredView()
    {
        ModelFixture f(kFourRows);
        QSignalSpy reset(f.model.get(), &QAbstractItemModel::modelReset);
        f.model->SetColumnAttribute(K::COL_AMOUNT, TipoDefCampo::AttrWidth, "250");
        QCOMPARE(f.model->GetDefCampo(C_AMOUNT).Width, 250);
        StruVista stored;
        f.table()->GetStruttura().GetView(VIEW_MAIN, stored);
        QCOMPARE(stored.GetDefCampoById(K::COL_AMOUNT).Width, 250);
        StruVista other;
        f.table()->GetStruttura().GetView(VIEW_SHORT, other);
        QCOMPARE(other.GetDefCampoById(K::COL_DOC).Width, 100);
        QVERIFY(f.doc.document.IsModified());
        // A new width leaves the shape alone, so no reset may occur; it would make attached views
        // drop their selection and current cell.
        QCOMPARE(reset.count(), 0);
    }

    // Each step stops at the border instead of running past it, so a caller recognises the end
    // when the result equals the value passed in.
    void navigation()
    {
        ModelFixture f(kFourRows);
        QCOMPARE(f.model->NextVisibleColumn(-1), 0);
        QCOMPARE(f.model->NextVisibleColumn(3), 4);
        // Qty (5) is hidden: 4 is the last visible column.
        QCOMPARE(f.model->NextVisibleColumn(4), 4);
        QCOMPARE(f.model->LastVisibleColumn(), 4);
        QCOMPARE(f.model->NextRow(-1), 0);
        QCOMPARE(f.model->NextRow(2), 3);
        // NextRow() stays on the last table row, 3, and does not step onto the append row,
        // although getLastVisibleRow() reports 4.
        QCOMPARE(f.model->NextRow(3), 3);
        QCOMPARE(f.model->PreviousRow(0), 0);
        QCOMPARE(f.model->PreviousRow(3), 2);
        QCOMPARE(f.model->getLastVisibleRow(), 4);
        QVERIFY(f.model->IsAppendRow(4));
        QVERIFY(!f.model->IsAppendRow(3));
    }

    // A row outside the table, be it -5 or the append row 4, falls back to row 0, whereas an
    // unknown column id gives an invalid index. Callers must check the result for the latter.
    void indexOfColumnId()
    {
        ModelFixture f(kFourRows);
        QCOMPARE(f.model->IndexOfColumnId(-5, K::COL_AMOUNT), f.model->index(0, C_AMOUNT));
        QCOMPARE(f.model->IndexOfColumnId(2, K::COL_AMOUNT), f.model->index(2, C_AMOUNT));
        QCOMPARE(f.model->IndexOfColumnId(4, K::COL_DATE), f.model->index(0, C_DATE));
        QVERIFY(!f.model->IndexOfColumnId(1, 9999).isValid());
    }

    // The count tells how many cells contributed a number, not how many are selected. Empty
    // amounts, text cells, hidden columns and the append row are left out of it.
    void selectionSum_data()
    {
        QTest::addColumn<QVector<QPoint>>("cells"); // (column, row)
        QTest::addColumn<QString>("sum");
        QTest::addColumn<int>("count");

        using P = QPoint;
        QTest::newRow("two empty amounts")
            << QVector<P>{P(C_AMOUNT, 2), P(C_AMOUNT, 3)} << "0" << 0;
        // A single cell has nothing to add up, so the text is empty even though the cell holds
        // 10.50.
        QTest::newRow("one cell") << QVector<P>{P(C_AMOUNT, 0)} << "" << 0;
        // 10.50 + -0.25 = 10.25; the text cell is left out.
        QTest::newRow("amounts and a text")
            << QVector<P>{P(C_DOC, 0), P(C_AMOUNT, 0), P(C_AMOUNT, 1)} << "10.25" << 2;
        // The quantities 3 and 4 are skipped because their column is hidden. The rule for a single
        // cell does not apply, since three cells are selected.
        QTest::newRow("hidden number left out")
            << QVector<P>{P(C_AMOUNT, 0), P(C_QTY, 0), P(C_QTY, 1)} << "10.50" << 1;
        // 10.50 + -10.50 = 0.
        QTest::newRow("amounts cancelling")
            << QVector<P>{P(C_AMOUNT, 0), P(C_AMOUNT, 4)} << "0" << 2;
        QTest::newRow("with the append row")
            << QVector<P>{P(C_AMOUNT, 1), P(C_AMOUNT, 5)} << "-0.25" << 1;
    }
    void selectionSum()
    {
        QFETCH(QVector<QPoint>, cells);
        QFETCH(QString, sum);
        QFETCH(int, count);

        // Adds a fifth row, so in this test row 4 holds -10.50 and the append row is 5. The shared
        // constant stays unchanged.
        QVector<RowValues> rows = kFourRows;
        rows.append({{K::COL_AMOUNT, "-10.50"}});
        ModelFixture f(rows);
        QModelIndexList indexes;
        // The points are stored as (column, row), while index() takes the row first, hence y
        // before x.
        for (const QPoint &cell : cells)
            indexes << f.model->index(cell.y(), cell.x());
        QCOMPARE(f.model->SelectionSum(indexes), qMakePair(sum, count));
    }

    void selectionSumOfAColumnWithNumbers()
    {
        // Number column with no decimals, shown: 3 + 4 + 2.6 rounds at each step to 0 decimals
        // (half-up): 3 + 4 = 7, 7 + 2.6 = 9.6 -> 10.
        ModelFixture f({{{COL_QTY, "3"}}, {{COL_QTY, "4"}}, {{COL_QTY, "2.6"}}});
        // The quantity column is hidden by default and would be left out of the sum, so it is
        // shown first.
        f.model->SetColumnAttribute(COL_QTY, TipoDefCampo::AttrVisible, "1");
        QModelIndexList indexes;
        for (int row = 0; row < 3; ++row)
            indexes << f.model->index(row, C_QTY);
        QCOMPARE(f.model->SelectionSum(indexes), qMakePair(QString("10"), 3));
    }
};

// ---- Consistency of the model's announcements -----------------------------------------------

// The framework's model checker watches every announcement while the table changes in all the
// ways the engine changes it: a count the views were not told about fails the test.
class KivTableModelConsistencyTest : public QObject
{
    Q_OBJECT
private slots:
    // The order of steps matters, because each one starts from the shape the last one left. The
    // table goes from 4 rows to 5, 4 and 5 again, then to 8 and 5 with the undone insertion, then
    // to 3 and 5 with the undone removal.
    void everyChangeIsAnnouncedConsistently()
    {
        ModelFixture f(kFourRows);
        // The tester follows the model's signals and compares them with its counts. QtTest mode
        // turns an inconsistency into a failure of this test, so many of the calls below need no
        // check of their own.
        QAbstractItemModelTester tester(f.model.get(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.model->setData(f.model->index(4, C_DOC), "E"));
        QVERIFY(f.history().Undo());
        QVERIFY(f.history().Redo());
        QVERIFY(f.model->InsertRowsUndo(2, 3, f.model->index(0, C_DOC)));
        QVERIFY(f.history().Undo());
        QVERIFY(f.model->removeRows(1, 2));
        QVERIFY(f.history().Undo());
        f.model->ClearRows({f.model->index(0, 0), f.model->index(1, 0)},
                           AppText::UNDO_RIGHECANCELLA);
        f.model->ClearCells({f.model->index(2, 0), f.model->index(3, 1)}, AppText::UNDO_TAGLIA);
        QVERIFY(f.history().Undo());
        // All rows away: the document leaves one empty row behind.
        QVERIFY(f.model->removeRows(0, f.table()->GetRowCount()));
        QCOMPARE(f.table()->GetRowCount(), 1);
        f.model->SetVista(VIEW_SHORT);
        f.model->SetVista(VIEW_MAIN);
        f.model->SetColumnAttribute(K::COL_AMOUNT, TipoDefCampo::AttrWidth, "300");
        f.table()->NotifyViewHeaderDataChanged(Qt::Horizontal, 0);
        f.table()->SetProtected(true);
        // Protection takes the append row away, and the views have to hear about it. The expected
        // count of 1 is the single table row left by the removal.
        f.table()->NotifyViewResetTable();
        QCOMPARE(f.model->rowCount(), 1);
        QVERIFY(f.doc.document.RemoveDataUnit(f.doc.mov));
        f.doc.mov = nullptr;
        QCOMPARE(f.model->rowCount(), 0);
    }
};

// Fonts, pixmaps and icons need a QGuiApplication, and it has to exist before the first test runs.
// A new test class must also be added to the list below: declaring it with Q_OBJECT makes it
// compile but does not run it.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<KivTableModelShapeTest, KivTableModelRolesTest,
                                   KivTableModelHeaderTest, KivTableModelEditTest,
                                   KivTableModelRelayTest, KivTableModelViewTest,
                                   KivTableModelConsistencyTest>(argc, argv);
}

#include "tst_kivtablemodel.moc"
