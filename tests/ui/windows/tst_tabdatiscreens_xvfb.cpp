// The Transactions view of a double-entry book on a display: its Edit menu opened over the
// view shows the view's own commands, and the floating tool bar stands at a current account
// cell, and a window resting there paints nothing more (a repaint that schedules the next
// would keep a core busy while the user only reads); the editor opened by a key paints no
// other cell of the table. With KIV_SCREENSHOT_DIR set, the menu
// over the view is saved there as a picture.
#include "kivtest.h"

#include "cardfixture.h"

#include "kivdatawindow.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "msgmgr.h"
#include "tabdatiview.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEvent>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QToolBar>

namespace {

bool HasContent(const QImage &image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// How long the first paints of a window may take to end: only a limit, as a busy display server
// or machine delays them.
constexpr int SettleLimitMs = 60000;

// Counts the paint events of every widget of the program while it is installed.
class PaintCounter : public QObject
{
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    PaintCounter(const PaintCounter &) = delete;
    PaintCounter &operator=(const PaintCounter &) = delete;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (auto *widget = qobject_cast<QWidget *>(watched))
                painted.insert(widget->metaObject()->className());
        }
        return false;
    }

    int paints = 0;
    QSet<QString> painted;
};

} // namespace

class TestTabDatiScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanupTestCase() { DeleteAppGlobals(); }

    // The bar is placed when the current cell changes, never from the painting of a cell:
    // placed from there it asked for the next repaint of the whole table, forever.
    void idleAccountCellPaintsNothing()
    {
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        KivDataWindow window(book.document);
        window.resize(1000, 520);
        TabDatiView *view = window.ShowKivDataUnit(book.logic->GetTabMovimenti());
        QVERIFY(view);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QModelIndex account =
            view->tableModel()->IndexOfColumnId(4, kiv::col::Transactions::AccountDebit);
        QVERIFY(account.isValid());
        view->tableView()->setFocus();
        view->tableView()->setCurrentIndex(account);
        view->tableView()->scrollTo(account);
        QTRY_VERIFY_WITH_TIMEOUT(view->floatingToolBar()->isVisible(), 30000);

        // The first paints of the window and of the bar end sooner or later, and then a whole
        // second passes with no paint; a table that asks for its next repaint from its painting
        // never has one. How soon it settles depends on the display server and the machine:
        // the wait has only a limit.
        PaintCounter counter;
        QElapsedTimer settling;
        settling.start();
        bool quiet = false;
        int paints = 0;
        QStringList painted;
        while (!quiet && settling.elapsed() < SettleLimitMs) {
            counter.paints = 0;
            counter.painted.clear();
            QTest::qWait(1000);
            paints = counter.paints;
            painted = counter.painted.values();
            quiet = paints == 0;
        }
        painted.sort();
        QVERIFY2(quiet, qPrintable(QStringLiteral("%1 paint events in each second, the last (%2)")
                                       .arg(paints)
                                       .arg(painted.join(QStringLiteral(", ")))));
        QVERIFY(view->floatingToolBar()->isVisible());
    }

    // The first key typed into a cell opens its editor, which takes the focus from the table:
    // only the current cell changes its look, and the cells above it are not painted again
    // (the whole table was, which in a large window was the greater part of that key).
    void openingAnEditorPaintsNoOtherCell()
    {
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        KivDataWindow window(book.document);
        window.resize(1000, 520);
        TabDatiView *view = window.ShowKivDataUnit(book.logic->GetTabMovimenti());
        QVERIFY(view);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        KivTableView *table = view->tableView();
        const QModelIndex description =
            view->tableModel()->IndexOfColumnId(4, kiv::col::Transactions::Description);
        QVERIFY(description.isValid());
        table->setFocus();
        table->setCurrentIndex(description);
        table->scrollTo(description);

        // Collects what the table's cells area paints once the window has settled.
        struct PaintedRegion : QObject
        {
            QRegion region;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    region += static_cast<QPaintEvent *>(event)->region();
                return false;
            }
        } painted;
        PaintCounter counter;
        QElapsedTimer settling;
        settling.start();
        do {
            counter.paints = 0;
            QTest::qWait(300);
        } while (counter.paints > 0 && settling.elapsed() < SettleLimitMs);
        table->viewport()->installEventFilter(&painted);
        QTest::keyClick(table, Qt::Key_T);
        const auto editorOpen = [table] {
            for (QLineEdit *editor : table->viewport()->findChildren<QLineEdit *>()) {
                if (editor->isVisible())
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(editorOpen(), 10000);
        QTest::qWait(500);
        table->viewport()->removeEventFilter(&painted);

        const QModelIndex above = view->tableModel()->index(1, description.column());
        const QRect aboveRect = table->visualRect(above);
        QVERIFY(!aboveRect.isEmpty());
        QVERIFY2(!painted.region.intersects(aboveRect),
                 qPrintable(QStringLiteral("painted %1 x %2 at (%3, %4)")
                                .arg(painted.region.boundingRect().width())
                                .arg(painted.region.boundingRect().height())
                                .arg(painted.region.boundingRect().x())
                                .arg(painted.region.boundingRect().y())));
    }

    // A table filled anew (an account card shown or brought up to date) paints its cells
    // once. The columns take their stored widths as the table is reset; each width set
    // asked the view to paint again, a moment later, everything right of that column, which
    // for a card was the cost of its whole first paint once more.
    void tableFilledAnewPaintsItsCellsOnce()
    {
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        KivDataWindow window(book.document);
        // Narrow enough that the transactions scroll sideways.
        window.resize(500, 420);
        KDTabDati *transactions = book.logic->GetTabMovimenti();
        TabDatiView *view = window.ShowKivDataUnit(transactions);
        QVERIFY(view);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        KivTableView *table = view->tableView();
        // The header's own width of a column is not the stored one, or no column would be
        // set anew by the reset and the test would show nothing.
        const int defaultWidth = table->horizontalHeader()->defaultSectionSize();
        int storedWidths = 0;
        QVector<int> widths;
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            widths.append(table->columnWidth(column));
            if (!table->isColumnHidden(column) && table->columnWidth(column) != defaultWidth)
                ++storedWidths;
        }
        QVERIFY(storedWidths > 0);
        QVERIFY(table->horizontalScrollBar()->maximum() > 0);
        const int scrollLength = table->horizontalHeader()->length();

        QVERIFY(window.ShowKivDataUnit(book.logic->GetTabConti()));
        PaintCounter counter;
        QElapsedTimer settling;
        settling.start();
        do {
            counter.paints = 0;
            QTest::qWait(300);
        } while (counter.paints > 0 && settling.elapsed() < SettleLimitMs);

        struct Paints : QObject
        {
            int count = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    ++count;
                return false;
            }
        } cells;
        table->viewport()->installEventFilter(&cells);
        // As a card is shown: the table filled anew while another tab is in front, and
        // brought to the front at once.
        // A card's columns may come back with other widths (the description here, made 20 mm
        // wider), which the view sets as the table is reset.
        const QModelIndex description =
            view->tableModel()->IndexOfColumnId(0, kiv::col::Transactions::Description);
        QVERIFY(description.isValid() && !table->isColumnHidden(description.column()));
        const int storedWidth = view->tableModel()->GetDefCampo(description.column()).Width;
        transactions->NotifyViewBeginResetTable();
        view->tableModel()->SetColumnAttribute(kiv::col::Transactions::Description,
                                               TipoDefCampo::AttrWidth,
                                               QString::number(storedWidth + 200));
        transactions->NotifyViewEndResetTable();
        QCOMPARE(window.ShowKivDataUnit(transactions), view);
        QTest::qWait(500);
        table->viewport()->removeEventFilter(&cells);

        QCOMPARE(cells.count, 1);
        // The other widths are those the columns had before, and the view knows the table's
        // new width: wider by what the description gained.
        int gained = 0;
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            if (column == description.column())
                gained = table->columnWidth(column) - widths.at(column);
            else
                QCOMPARE(table->columnWidth(column), widths.at(column));
        }
        QVERIFY(gained > 0);
        // Scrolled to its end, the table shows its last column whole.
        QHeaderView *header = table->horizontalHeader();
        QCOMPARE(header->length(), scrollLength + gained);
        table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
        QTest::qWait(50);
        int last = -1;
        for (int visual = header->count() - 1; visual >= 0 && last < 0; --visual) {
            if (!header->isSectionHidden(header->logicalIndex(visual)))
                last = header->logicalIndex(visual);
        }
        QVERIFY(last >= 0);
        const QRect lastCell = table->visualRect(table->model()->index(0, last));
        QVERIFY2(table->viewport()->rect().contains(lastCell.adjusted(0, 0, -1, 0)),
                 qPrintable(QStringLiteral("last column at %1 + %2 in %3")
                                .arg(lastCell.x())
                                .arg(lastCell.width())
                                .arg(table->viewport()->width())));
    }

    // Placed from the current cell and the scroll position, the bar still stands at the cell
    // wherever it goes, and only at an account cell that is in sight.
    void floatingBarFollowsTheCurrentCell()
    {
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        KivDataWindow window(book.document);
        window.resize(1000, 520);
        TabDatiView *view = window.ShowKivDataUnit(book.logic->GetTabMovimenti());
        QVERIFY(view);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        KivTableView *table = view->tableView();
        QToolBar *bar = view->floatingToolBar();

        const QModelIndex account =
            view->tableModel()->IndexOfColumnId(4, kiv::col::Transactions::AccountDebit);
        QVERIFY(account.isValid());
        table->setFocus();
        table->setCurrentIndex(account);
        table->scrollTo(account);
        QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), 30000);
        // Its label is drawn on its own background, whatever stands beneath: nothing of a
        // colour laid under it shows through.
        QPixmap under(bar->size());
        under.fill(Qt::magenta);
        bar->render(&under, QPoint(), QRegion(),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
        const QImage drawn = under.toImage();
        int through = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                through += drawn.pixel(x, y) == QColor(Qt::magenta).rgb() ? 1 : 0;
        }
        QVERIFY2(through == 0, qPrintable(QStringLiteral("%1 of %2 pixels show through")
                                              .arg(through)
                                              .arg(drawn.width() * drawn.height())));
        // At the cell's right edge, or right after the cell when the bar is wider than the cell
        // (the cell's value stays in sight), in the cell's row: the rows above and below stay
        // readable.
        const auto standsAt = [&](const QModelIndex &index) {
            const QRect cell = table->visualRect(index);
            const int x = cell.width() >= bar->width()
                              ? cell.right() - bar->width()
                              : std::min(cell.right() + 1, table->viewport()->width() - bar->width());
            return bar->x() == x && bar->y() >= cell.top() &&
                   bar->geometry().bottom() <= cell.bottom();
        };
        QTRY_VERIFY2(standsAt(account),
                     qPrintable(QStringLiteral("bar at %1,%2 %3x%4, cell at %5,%6 %7x%8")
                                    .arg(bar->x())
                                    .arg(bar->y())
                                    .arg(bar->width())
                                    .arg(bar->height())
                                    .arg(table->visualRect(account).x())
                                    .arg(table->visualRect(account).y())
                                    .arg(table->visualRect(account).width())
                                    .arg(table->visualRect(account).height())));

        // A wider column before it: the cell moves right, the bar with it.
        const QRect before = table->visualRect(account);
        QHeaderView *header = table->horizontalHeader();
        int left = header->visualIndex(account.column()) - 1;
        while (left >= 0 && header->isSectionHidden(header->logicalIndex(left)))
            --left;
        QVERIFY(left >= 0);
        const int widened = header->logicalIndex(left);
        table->setColumnWidth(widened, table->columnWidth(widened) + 40);
        QTRY_VERIFY(table->visualRect(account).left() > before.left());
        QTRY_VERIFY(standsAt(account));

        // A text cell carries no bar; the account cell again does.
        const QModelIndex description =
            view->tableModel()->IndexOfColumnId(4, kiv::col::Transactions::Description);
        QVERIFY(description.isValid());
        table->setCurrentIndex(description);
        QTRY_VERIFY(!bar->isVisible());
        table->setCurrentIndex(account);
        QTRY_VERIFY(bar->isVisible());
        QTRY_VERIFY(standsAt(account));

        // Scrolled out of sight, the cell is not drawn and the bar goes; back in sight, it
        // comes back at the cell.
        table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
        if (!table->viewport()->rect().intersects(table->visualRect(account)))
            QTRY_VERIFY(!bar->isVisible());
        table->horizontalScrollBar()->setValue(0);
        table->scrollTo(account);
        QTRY_VERIFY(bar->isVisible());
        QTRY_VERIFY(standsAt(account));
    }

    void editMenuAndFloatingBar()
    {
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        KivDataWindow window(book.document);
        window.resize(1000, 520);
        TabDatiView *view = window.ShowKivDataUnit(book.logic->GetTabMovimenti());
        QVERIFY(view);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The debit account of the fifth transaction: an account cell carries the bar.
        const QModelIndex account =
            view->tableModel()->IndexOfColumnId(4, kiv::col::Transactions::AccountDebit);
        QVERIFY(account.isValid());
        view->tableView()->setFocus();
        view->tableView()->setCurrentIndex(account);
        view->tableView()->scrollTo(account);
        // The bar follows the focus, which the window gets once the display server has
        // activated it: generous on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(view->floatingToolBar()->isVisible(), 30000);
        QTest::qWait(100);
        const auto screenShot = [&window] {
            const QRect frame = window.frameGeometry();
            return window.screen()
                ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                .toImage();
        };

        QMenu *edit = view->menus().value(0);
        QVERIFY(edit);
        edit->popup(view->tableView()->viewport()->mapToGlobal(QPoint(40, 30)));
        QVERIFY(QTest::qWaitForWindowExposed(edit));
        QTest::qWait(200);
        QCOMPARE(edit->actions().first()->objectName(), QStringLiteral("Undo"));
        QImage menuShot;
        QTRY_VERIFY_WITH_TIMEOUT((menuShot = screenShot(), HasContent(menuShot)), 30000);
        edit->hide();
        QTest::qWait(100);

        // The bar stands over the cell on a background of its own: the screen shows it as it
        // draws itself, with nothing of the cells beneath it.
        QToolBar *bar = view->floatingToolBar();
        QTRY_VERIFY(bar->isVisible());
        const QImage own = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(HasContent(own));
        const QPoint barAt = bar->mapTo(&window, QPoint(0, 0)) +
                             (window.geometry().topLeft() - window.frameGeometry().topLeft());
        QImage barShot;
        QTRY_VERIFY((barShot = screenShot(), HasContent(barShot)));
        QTRY_COMPARE((barShot = screenShot(),
                      barShot.copy(QRect(barAt, bar->size())).convertToFormat(QImage::Format_RGB32)),
                     own);

        const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QVERIFY(QDir().mkpath(folder));
        const QDir target(folder);
        QVERIFY(menuShot.save(target.filePath(QStringLiteral("transactions-edit-menu.png")),
                              "PNG"));
        QVERIFY(barShot.save(target.filePath(QStringLiteral("transactions-floating-bar.png")),
                             "PNG"));
    }
};

QTEST_MAIN(TestTabDatiScreens)

#include "tst_tabdatiscreens_xvfb.moc"
