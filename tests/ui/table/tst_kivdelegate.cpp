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
#include "uistylekivano.h"

#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <memory>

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

// Paints every cell the way the widget's style paints it, as the reference.
class StyleOnlyDelegate final : public KivDelegate
{
public:
    using KivDelegate::KivDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        paintThroughStyle(painter, option, index);
    }
};

// Where two pictures of a cell first differ, or an empty text when they are equal.
QString FirstDifference(const QImage &one, const QImage &other)
{
    if (one.size() != other.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                return QStringLiteral("pixel %1,%2: %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(one.pixel(x, y), 8, 16)
                    .arg(other.pixel(x, y), 8, 16);
        }
    }
    return QString();
}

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

    // A plain one-line text that fits is drawn from one layout of its own instead of the
    // style's three; its pixels are the style's, whatever the alignment, font, height or
    // state. Cells the style places otherwise (elided, wrapped, focused, several lines, a
    // line taller than the cell) are painted by the style.
    void cellsPaintedAsTheStylePaintsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("features");
        QTest::addColumn<bool>("oneLayout");
        QTest::addColumn<bool>("wholeCell");
        const int plain = QStyle::State_Enabled | QStyle::State_Active;
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        const QString invoice = QStringLiteral("Invoice 4711");
        QTest::newRow("left") << invoice << left << 9 << false << QSize(200, 24) << plain << 0
                              << true << true;
        QTest::newRow("amount right") << QStringLiteral("-1,234.50") << right << 9 << false
                                      << QSize(120, 24) << plain << 0 << true << true;
        QTest::newRow("centred") << QStringLiteral("EUR") << int(Qt::AlignCenter) << 9 << false
                                 << QSize(61, 24) << plain << 0 << true << true;
        QTest::newRow("top") << invoice << int(Qt::AlignLeft | Qt::AlignTop) << 9 << false
                             << QSize(200, 31) << plain << 0 << true << true;
        QTest::newRow("bottom") << invoice << int(Qt::AlignRight | Qt::AlignBottom) << 9 << false
                                << QSize(200, 31) << plain << 0 << true << true;
        QTest::newRow("odd height")
            << invoice << left << 9 << false << QSize(200, 23) << plain << 0 << true << true;
        QTest::newRow("even height")
            << invoice << left << 10 << false << QSize(201, 26) << plain << 0 << true << true;
        QTest::newRow("bold, larger")
            << invoice << right << 13 << true << QSize(200, 30) << plain << 0 << true << true;
        QTest::newRow("accents") << QStringLiteral("M\u00fcller & S\u00f8n, Z\u00fcrich") << left
                                 << 9 << false << QSize(220, 24) << plain << 0 << true << true;
        QTest::newRow("selected") << invoice << left << 9 << false << QSize(200, 24)
                                  << (plain | QStyle::State_Selected) << 0 << true << true;
        QTest::newRow("selected, inactive")
            << invoice << left << 9 << false << QSize(200, 24)
            << int(QStyle::State_Enabled | QStyle::State_Selected) << 0 << true << true;
        QTest::newRow("disabled") << invoice << left << 9 << false << QSize(200, 24) << 0 << 0
                                  << true << true;
        QTest::newRow("too long") << invoice << left << 9 << false << QSize(40, 24) << plain << 0
                                  << false << true;
        QTest::newRow("taller than the row")
            << invoice << left << 20 << false << QSize(200, 14) << plain << 0 << false << true;
        QTest::newRow("focused") << invoice << left << 9 << false << QSize(200, 24)
                                 << (plain | QStyle::State_HasFocus) << 0 << false << true;
        QTest::newRow("wrapped") << invoice << left << 9 << false << QSize(200, 40) << plain
                                 << int(QStyleOptionViewItem::WrapText) << false << true;
        QTest::newRow("two lines") << QStringLiteral("first\nsecond") << left << 9 << false
                                   << QSize(200, 40) << plain << 0 << false << true;
        QTest::newRow("tab") << QStringLiteral("a\tb") << left << 9 << false << QSize(200, 24)
                             << plain << 0 << false << true;
        // Outside a table widget the text's room is a rectangle of its own size.
        QTest::newRow("room of the text's size")
            << invoice << right << 9 << false << QSize(200, 24) << plain << 0 << false << false;
    }

    void cellsPaintedAsTheStylePaintsThem()
    {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(int, pointSize);
        QFETCH(bool, bold);
        QFETCH(QSize, size);
        QFETCH(int, state);
        QFETCH(int, features);
        QFETCH(bool, oneLayout);
        QFETCH(bool, wholeCell);
        // setStyle takes no ownership: the style is ours and outlives the view.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QTableView view;
        view.setStyle(fusion.get());
        QStandardItemModel model(1, 1);
        auto *item = new QStandardItem(text);
        item->setTextAlignment(Qt::Alignment(alignment));
        QFont font = view.font();
        font.setPointSize(pointSize);
        font.setBold(bold);
        item->setFont(font);
        model.setItem(0, 0, item);
        KivDelegate delegate;
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.widget = &view;
        option.state = QStyle::State(state);
        option.features = QStyleOptionViewItem::ViewItemFeatures(features);
        option.rect = QRect(QPoint(3, 2), size);
        option.showDecorationSelected = wholeCell;
        const auto picture = [&](bool throughStyle) {
            QImage image(size + QSize(6, 4), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            if (throughStyle)
                delegate.paintThroughStyle(&painter, option, model.index(0, 0));
            else
                delegate.paint(&painter, option, model.index(0, 0));
            return image;
        };
        const QImage reference = picture(true);
        QCOMPARE(delegate.textsDrawnFromOneLayout(), 0);
        const QImage painted = picture(false);
        QCOMPARE(delegate.textsDrawnFromOneLayout(), oneLayout ? 1 : 0);
        // The text is there at all: the cell differs from its background alone.
        QImage blank(reference.size(), QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::white);
        {
            QPainter painter(&blank);
            QStyleOptionViewItem empty(option);
            empty.features |= QStyleOptionViewItem::HasDisplay;
            view.style()->drawControl(QStyle::CE_ItemViewItem, &empty, &painter, &view);
        }
        QVERIFY(!FirstDifference(reference, blank).isEmpty());
        const QString difference = FirstDifference(painted, reference);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A whole table painted: every plain cell's text from one layout (11 of the 12 cells; the
    // empty one has no text), one cell selected, and the picture the style's own.
    void tablePaintedAsTheStylePaintsIt()
    {
        // setStyle takes no ownership: the style is ours and outlives the view.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QTableView view;
        view.setStyle(fusion.get());
        // As the program's table widget: a cell wraps only where its row has several lines.
        view.setWordWrap(false);
        view.resize(420, 200);
        QStandardItemModel model(4, 3);
        for (int row = 0; row < 4; ++row) {
            model.setItem(row, 0, new QStandardItem(QStringLiteral("2024-0%1-1%1").arg(row + 1)));
            auto *amount = new QStandardItem(QStringLiteral("%1.50").arg(-17 * row * row));
            amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            model.setItem(row, 1, amount);
            model.setItem(
                row, 2,
                new QStandardItem(row == 2 ? QString() : QStringLiteral("Payment %1").arg(row)));
        }
        view.setModel(&model);
        // Wide enough for every text: a cut text is the style's to elide.
        for (int column = 0; column < 3; ++column)
            view.setColumnWidth(column, 130);
        view.selectionModel()->select(model.index(1, 1), QItemSelectionModel::Select);
        StyleOnlyDelegate reference;
        view.setItemDelegate(&reference);
        const QImage expected = view.grab().toImage();
        KivDelegate delegate;
        view.setItemDelegate(&delegate);
        const QImage painted = view.grab().toImage();
        view.setItemDelegate(nullptr);
        QCOMPARE(delegate.textsDrawnFromOneLayout(), 11);
        const QString difference = FirstDifference(painted, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Under the table's own style sheet the plain cells keep their one-layout painting; the
    // selected one, whose look the sheet gives, is left to the style; the picture is the one
    // the style paints.
    void tablePaintedUnderTheTableSheet()
    {
        // setStyle takes no ownership: the style is ours and outlives the view.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QTableView view;
        view.setStyle(fusion.get());
        view.setStyleSheet(uiStyleKivano::LoadSheet(QStringLiteral("tableView.qss")));
        QVERIFY(view.style()->inherits("QStyleSheetStyle"));
        view.setWordWrap(false);
        view.resize(420, 200);
        QStandardItemModel model(4, 3);
        for (int row = 0; row < 4; ++row) {
            model.setItem(row, 0, new QStandardItem(QStringLiteral("Row %1").arg(row + 1)));
            auto *amount = new QStandardItem(QStringLiteral("%1.25").arg(-31 * row));
            amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            model.setItem(row, 1, amount);
            model.setItem(row, 2, new QStandardItem(row == 1 ? QString() : QStringLiteral("x")));
        }
        view.setModel(&model);
        for (int column = 0; column < 3; ++column)
            view.setColumnWidth(column, 130);
        view.selectionModel()->select(model.index(2, 1), QItemSelectionModel::Select);
        StyleOnlyDelegate reference;
        view.setItemDelegate(&reference);
        const QImage expected = view.grab().toImage();
        KivDelegate delegate;
        view.setItemDelegate(&delegate);
        const QImage painted = view.grab().toImage();
        view.setItemDelegate(nullptr);
        QCOMPARE(delegate.textsDrawnFromOneLayout(), 10);
        const QString difference = FirstDifference(painted, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A number painted is measured from the line its text is drawn from, not laid out once
    // more for the measure: at the edge of its room, a pixel narrower and wider, it shows
    // the same digits or marks, in the same pixels, as the style's own painting of what the
    // measuring prepares.
    void numbersMeasuredFromTheirLine_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("drawnFromOneLayout");
        for (const QString &amount : {QStringLiteral("-20.00"), QStringLiteral("1234567.89"),
                                      QStringLiteral("7.05"), QStringLiteral("-98765.43")}) {
            // One pixel short of the text's width: marks, painted by the style.
            QTest::addRow("%s narrower", qPrintable(amount)) << amount << -1 << 0;
            // Exactly the width: whichever way the fraction of a pixel falls, as the style.
            QTest::addRow("%s exact", qPrintable(amount)) << amount << 0 << -1;
            // A pixel more than the rounded width is more than the text's own width.
            QTest::addRow("%s wider", qPrintable(amount)) << amount << 1 << 1;
        }
    }

    void numbersMeasuredFromTheirLine()
    {
        QFETCH(QString, amount);
        QFETCH(int, change);
        QFETCH(int, drawnFromOneLayout);
        TableViewFixture f(QVector<RowValues>{RowValues{{KivTestKind::COL_AMOUNT, amount}}});
        const QModelIndex index = f.Index(0, C_AMOUNT);
        const QString shown = index.data().toString();
        QVERIFY2(shown.contains(QLatin1Char('.')) && !shown.contains(QLatin1Char('#')),
                 qPrintable(shown));
        KivTableView *table = f.table();
        KivDelegate delegate;
        QStyleOptionViewItem option;
        option.initFrom(table);
        option.widget = table;
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        option.showDecorationSelected = true;
        const int margin =
            table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        // Measured in the cell's own font, as the number is painted.
        const QVariant font = index.data(Qt::FontRole);
        const int width = QFontMetrics(font.canConvert<QFont>() ? font.value<QFont>() : option.font)
                              .horizontalAdvance(shown);
        option.rect = QRect(3, 2, width + 2 * margin + change, 24);
        const auto picture = [&](bool throughStyle) {
            QImage image(option.rect.size() + QSize(6, 4), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            if (throughStyle)
                delegate.paintThroughStyle(&painter, option, index);
            else
                delegate.paint(&painter, option, index);
            return image;
        };
        const QImage reference = picture(true);
        QCOMPARE(delegate.numbersMeasuredApart(), 1);
        const QImage painted = picture(false);
        if (drawnFromOneLayout >= 0) {
            QCOMPARE(delegate.textsDrawnFromOneLayout(), drawnFromOneLayout);
            // Drawn from one layout, the number was measured from it alone.
            QCOMPARE(delegate.numbersMeasuredApart(), 2 - drawnFromOneLayout);
        }
        const QString difference = FirstDifference(painted, reference);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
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
