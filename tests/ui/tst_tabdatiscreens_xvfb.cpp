// The Transactions view of a double-entry book on a display: its Edit menu opened over the
// view shows the view's own commands, and the floating tool bar stands at a current account
// cell. With KIV_SCREENSHOT_DIR set, the menu over the view is saved there as a picture.
#include "kivtest.h"

#include "cardfixture.h"

#include "kivdatawindow.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "msgmgr.h"
#include "tabdatiview.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QScreen>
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

        // The bar stands over the cell, but a screen grab under this display shows the cells
        // beneath it: the picture gets the bar drawn in at its place.
        QToolBar *bar = view->floatingToolBar();
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(HasContent(bar->grab().toImage()));
        const QPoint barAt = bar->mapTo(&window, QPoint(0, 0)) +
                             (window.geometry().topLeft() - window.frameGeometry().topLeft());
        QImage barShot;
        QTRY_VERIFY((barShot = screenShot(), HasContent(barShot)));
        const QImage withoutBar = barShot.copy(QRect(barAt, bar->size()));
        {
            QPainter painter(&barShot);
            bar->render(&painter, barAt, QRegion(), QWidget::DrawChildren);
        }
        QVERIFY(barShot.copy(QRect(barAt, bar->size())) != withoutBar);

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
