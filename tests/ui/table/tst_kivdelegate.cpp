// The cell delegate and line editor in a table view: how an edit opens from each key, what the
// keys that end it store and where the current cell goes, validators, disabled columns, the
// keypad's decimal key and the editor's word moves.
#include "kivtest.h"

#include "tableviewfixture.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "kivdelegate.h"
#include "kivlineedit.h"
#include "msgmgr.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QStyleOptionViewItem>

using namespace kivtest;

namespace {

enum : int
{
    COL_LOCKED_KIND = 1030, // a column of type 100
};

QVector<RowValues> NotesRows()
{
    return {RowValues{{KivTestKind::COL_NOTES, QStringLiteral("first")}},
            RowValues{{KivTestKind::COL_NOTES, QStringLiteral("kept")}},
            RowValues{{KivTestKind::COL_NOTES, QStringLiteral("third")}}};
}

KivLineEdit *FocusedEditor()
{
    return qobject_cast<KivLineEdit *>(QApplication::focusWidget());
}

// The delegate's preparation of a cell's painting, open to the test.
class PaintProbe final : public KivDelegate
{
public:
    using KivDelegate::KivDelegate;
    QString ShownText(const QModelIndex &index, int width) const
    {
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, width, 20);
        initStyleOption(&option, index);
        return option.text;
    }
};

} // namespace

class KivDelegateTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(ToolMgr::GetMsgMgr());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    }

    // A number cut at the cell's edge would read as another value ("20.00" for "-20.00", the
    // column right-aligned and not elided): too narrow a cell shows only "#" marks, a text
    // cell is left as it is, and a wide enough cell shows the number.
    void numberTooWideForItsCell()
    {
        QVector<RowValues> rows{RowValues{{KivTestKind::COL_AMOUNT, QStringLiteral("-20.00")},
                                          {KivTestKind::COL_NOTES, QStringLiteral("a long note")}}};
        TableViewFixture f(rows);
        PaintProbe probe;
        const QModelIndex amount = f.Index(0, C_AMOUNT);
        const QModelIndex notes = f.Index(0, C_NOTES);
        QCOMPARE(amount.data().toString(), QStringLiteral("-20.00"));
        QCOMPARE(probe.ShownText(amount, 400), QStringLiteral("-20.00"));
        const QString narrow = probe.ShownText(amount, 12);
        QVERIFY2(!narrow.isEmpty() && narrow.count(QLatin1Char('#')) == narrow.size(),
                 qPrintable(narrow));
        QCOMPARE(probe.ShownText(notes, 12), QStringLiteral("a long note"));
    }

    void openingKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("editorText");
        QTest::addColumn<int>("cursor");
        QTest::newRow("space clears") << int(Qt::Key_Space) << " "
                                      << "" << 0;
        QTest::newRow("backspace clears") << int(Qt::Key_Backspace) << "\b"
                                          << "" << 0;
        QTest::newRow("F2 keeps, cursor at the end") << int(Qt::Key_F2) << ""
                                                     << "kept" << 4;
        QTest::newRow("a letter replaces") << int(Qt::Key_X) << "x"
                                           << "x" << 1;
    }
    void openingKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, editorText);
        QFETCH(int, cursor);
        TableViewFixture f(NotesRows());
        QVERIFY(ShowActive(f.view.get()));
        f.SetCurrent(1, C_NOTES);
        QTest::sendKeyEvent(QTest::Click, f.table(), Qt::Key(key), text, Qt::NoModifier);
        KivLineEdit *editor = FocusedEditor();
        QVERIFY2(editor, "an editor should have opened");
        QCOMPARE(editor->text(), editorText);
        QCOMPARE(editor->cursorPosition(), cursor);
        QVERIFY(!editor->hasSelectedText());
        QVERIFY(f.view->isEditorOpen());
        // Escape keeps the stored value whatever was typed.
        QTest::keyClicks(editor, "zz");
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), f.table());
        QCOMPARE(f.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("kept"));
        QCOMPARE(f.Index(1, C_NOTES).data().toString(), QStringLiteral("kept"));
        QVERIFY(!f.view->isEditorOpen());
        QCOMPARE(f.history().GetUndoCount(), 0);
    }

    void closingKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("Enter moves right") << int(Qt::Key_Return) << 0 << 1 << int(C_ACCOUNT);
        QTest::newRow("keypad Enter moves right")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1 << int(C_ACCOUNT);
        QTest::newRow("Tab moves right") << int(Qt::Key_Tab) << 0 << 1 << int(C_ACCOUNT);
        QTest::newRow("Backtab moves left")
            << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 1 << int(C_DATE);
        QTest::newRow("Alt+Enter moves down")
            << int(Qt::Key_Return) << int(Qt::AltModifier) << 2 << int(C_NOTES);
        QTest::newRow("Ctrl+Up moves up")
            << int(Qt::Key_Up) << int(Qt::ControlModifier) << 0 << int(C_NOTES);
        QTest::newRow("Ctrl+Down moves down")
            << int(Qt::Key_Down) << int(Qt::ControlModifier) << 2 << int(C_NOTES);
    }
    void closingKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, row);
        QFETCH(int, column);
        TableViewFixture f(NotesRows());
        QVERIFY(ShowActive(f.view.get()));
        f.SetCurrent(1, C_NOTES);
        QTest::keyClick(f.table(), Qt::Key_F2);
        KivLineEdit *editor = FocusedEditor();
        QVERIFY(editor);
        QTest::keyClicks(editor, "Q");
        QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("keptQ"));
        QCOMPARE(f.table()->currentIndex(), f.Index(row, column));
        QCOMPARE(f.history().GetUndoCount(), 1);
        QCOMPARE(QApplication::focusWidget(), f.table());
    }

    void amountColumnTakesOnlyNumbers()
    {
        TableViewFixture f(NotesRows());
        QVERIFY(ShowActive(f.view.get()));
        f.SetCurrent(0, C_AMOUNT);
        QTest::keyClick(f.table(), Qt::Key_A);
        KivLineEdit *editor = FocusedEditor();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString());
        QTest::keyClicks(editor, "12x.5");
        QCOMPARE(editor->text(), QStringLiteral("12.5"));
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(f.Cell(0, KivTestKind::COL_AMOUNT), QStringLiteral("12.50"));
    }

    void type100ColumnGetsADisabledEditor()
    {
        StruTabella structure = MakeStructure();
        StruVista main;
        structure.GetView(VIEW_MAIN, main);
        main.InsertColumn(MakeColumn("Locked", COL_LOCKED_KIND, 100));
        structure.StoreView(main);
        QVector<RowValues> rows = NotesRows();
        rows[0].insert(COL_LOCKED_KIND, QStringLiteral("fixed"));
        TableViewFixture f(rows, structure);
        QVERIFY(ShowActive(f.view.get()));
        const QModelIndex cell = f.model()->IndexOfColumnId(0, COL_LOCKED_KIND);
        QVERIFY(cell.isValid());
        f.SetCurrent(0, cell.column());
        QTest::keyClick(f.table(), Qt::Key_F2);
        auto *editor = qobject_cast<KivLineEdit *>(f.table()->indexWidget(cell));
        QVERIFY2(editor, "an editor should exist for the cell");
        QVERIFY(!editor->isEnabled());
        QTest::keyClicks(f.table(), "abc");
        QTest::keyClick(f.table(), Qt::Key_Tab);
        QCOMPARE(f.Cell(0, COL_LOCKED_KIND), QStringLiteral("fixed"));
        QCOMPARE(f.history().GetUndoCount(), 0);
    }

    void keypadDecimalKeyTypesTheSystemSeparator_data()
    {
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no locale record: the system's") << QString() << QStringLiteral("1.");
        QTest::newRow("comma") << QStringLiteral(",") << QStringLiteral("1,");
        QTest::newRow("point") << QStringLiteral(".") << QStringLiteral("1.");
    }
    void keypadDecimalKeyTypesTheSystemSeparator()
    {
        QFETCH(QString, decimalPoint);
        QFETCH(QString, expected);
        if (!decimalPoint.isEmpty())
            CreateAppLocaleInfo()->decimalPoint = decimalPoint.at(0);
        KivLineEdit edit;
        edit.setText(QStringLiteral("1"));
        // The layout's key gives another character than the separator.
        const QString layoutText =
            decimalPoint == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Period, Qt::KeypadModifier, layoutText);
        QApplication::sendEvent(&edit, &press);
        DeleteAppLocaleInfo();
        QCOMPARE(edit.text(), expected);
    }

    void wordMoves()
    {
        KivLineEdit edit;
        edit.setText(QStringLiteral("abc. def"));
        edit.setCursorPosition(8);
        QList<int> left;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(&edit, Qt::Key_Left, Qt::ControlModifier);
            left << edit.cursorPosition();
        }
        // Start of the second word; between the first word and the full stop (a blank was
        // skipped first); start of the text.
        QCOMPARE(left, (QList<int>{5, 3, 0}));
        QVERIFY(!edit.hasSelectedText());
        QList<int> right;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(&edit, Qt::Key_Right, Qt::ControlModifier);
            right << edit.cursorPosition();
        }
        QCOMPARE(right, (QList<int>{3, 5, 8}));
    }

    void storingClearsACopiedFrame()
    {
        TableViewFixture f(NotesRows());
        QVERIFY(ShowActive(f.view.get()));
        QApplication::clipboard()->setText(QStringLiteral("copied"));
        f.view->itemDelegate()->setCopiedCells(C_DOC, C_NOTES, 0, 1);
        f.SetCurrent(2, C_NOTES);
        QTest::keyClick(f.table(), Qt::Key_F2);
        KivLineEdit *editor = FocusedEditor();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(QApplication::clipboard()->text(), QString());
        QVERIFY(!f.view->itemDelegate()->hasCopiedCells());
    }

    void editorMirrorsIntoTheEditBar()
    {
        TableViewFixture f(NotesRows());
        KivLineEdit bar;
        f.view->bindEditBar(&bar);
        QVERIFY(ShowActive(f.view.get()));
        f.SetCurrent(1, C_NOTES);
        QTest::keyClick(f.table(), Qt::Key_F2);
        KivLineEdit *editor = FocusedEditor();
        QVERIFY(editor);
        QTest::keyClicks(editor, "XY");
        QCOMPARE(bar.text(), QStringLiteral("keptXY"));
        QTest::keyClick(editor, Qt::Key_Escape);
        // The bar shows the stored value again once the editor has closed.
        QCOMPARE(bar.text(), QStringLiteral("kept"));
        f.view->releaseEditBar();
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    int status = 0;
    {
        KivDelegateTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    DeleteAppGlobals();
    return status;
}

#include "tst_kivdelegate.moc"
