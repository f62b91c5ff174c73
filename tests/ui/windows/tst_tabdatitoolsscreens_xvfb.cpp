// The completion popup and the find and replace dialog over the Transactions view of a
// double-entry book on a display. With KIV_SCREENSHOT_DIR set, both are saved there as
// pictures.
#include "kivtest.h"

#include "cardfixture.h"

#include "dlgfindandreplace.h"
#include "kivcompleter.h"
#include "kivdatawindow.h"
#include "kivlineedit.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "storiaundo.h"
#include "msgmgr.h"
#include "strufindreplace.h"
#include "tabdatiview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <limits>

namespace {

// Treats a picture as drawn once any sampled pixel differs from the top-left one; a null or
// single-colour image counts as empty. Sampling every 7th pixel each way keeps repeated polling
// cheap, so a 15 by 15 image is checked at 0, 7 and 14 only, and a smaller detail between those
// points can go unnoticed.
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

// Grabs from the screen (window id 0) rather than from one widget, so separate top-level windows
// lying over the area, such as the popup or the dialog, are in the picture too. The rectangle is
// in screen coordinates.
QImage ScreenArea(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

void Save(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // QVERIFY returns from this helper only: a failed save marks the test as failed, but the
    // caller carries on.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(image.save(QDir(folder).filePath(name), "PNG"));
}

} // namespace

// Each test builds its own book and window, so edits in one don't reach the next; only the
// application globals are shared.
class TestTabDatiToolsScreens : public QObject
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

    void completionPopupOnAnAccountCell()
    {
        // Declared before the window, so it is destroyed after the window that was given its
        // document.
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        KivDataWindow window(book.document);
        window.resize(1000, 520);
        TabDatiView *view = window.ShowKivDataUnit(book.logic->GetTabMovimenti());
        QVERIFY(view);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        // Qt reports a focus widget only while one of the application's windows is active, and the
        // editor is looked up through it below.
        QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), 30000);
        const QModelIndex account =
            view->tableModel()->IndexOfColumnId(1, kiv::col::Transactions::AccountDebit);
        QVERIFY(account.isValid());
        view->tableView()->setFocus();
        view->tableView()->setCurrentIndex(account);
        view->tableView()->edit(account);
        KivLineEdit *editor = nullptr;
        // The cast is retried and gives null until the focus has moved to the cell's line edit.
        QTRY_VERIFY((editor = qobject_cast<KivLineEdit *>(QApplication::focusWidget())));
        QVERIFY(editor->getCompleter());
        // Drops the account already in the cell, so the typed prefix is exactly "10".
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("10"));
        KivTableView *popup = editor->getCompleter()->GetPopup();
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(popup->model()->rowCount() >= 2); // 1000 and 1010 of the book
        QVERIFY(editor->text().startsWith(QStringLiteral("10")));
        // The check below accepts any picture that isn't one flat colour, so this pause is what
        // gives the popup time to paint.
        QTest::qWait(200);
        QImage shot;
        // The comma expression takes a fresh grab on every try, and the last one tested is the one
        // saved.
        QTRY_VERIFY_WITH_TIMEOUT((shot = ScreenArea(window.frameGeometry()), HasContent(shot)),
                                 30000);
        Save(shot, QStringLiteral("transactions-completion.png"));
        editor->clear();
    }

    // The view's cell command reaches the accounting's own key actions: on an empty input the
    // nearest date from the current row upwards, the current one included, moves one day on
    // (the second transaction's own 2026-01-10 -> 2026-01-11), as one undo step.
    void cellCommandRunsTheAccountingKeyAction()
    {
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        KivDataWindow window(book.document);
        KDTabDati *transactions = book.logic->GetTabMovimenti();
        TabDatiView *view = window.ShowKivDataUnit(transactions);
        QVERIFY(view);
        const QModelIndex date = view->tableModel()->IndexOfColumnId(1, kiv::col::Transactions::Date);
        QVERIFY(date.isValid());
        view->tableView()->setCurrentIndex(date);
        QString text;
        QVERIFY(view->EseguiMacroEnabled(text));
        // Counted after filling, so steps already in the history don't matter and only the
        // difference of one is checked.
        const int undoSteps = book.document->GetStoriaUndo().GetUndoCount();
        QVERIFY(view->EseguiMacro(QString()));
        QString stored;
        QVERIFY(transactions->GetCampo(1, kiv::col::Transactions::Date, stored));
        QCOMPARE(stored, QStringLiteral("20260111"));
        QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), undoSteps + 1);
        view->Undo();
        QVERIFY(transactions->GetCampo(1, kiv::col::Transactions::Date, stored));
        QCOMPARE(stored, QStringLiteral("20260110"));
    }

    void findAndReplaceOverTransactions()
    {
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        KivDataWindow window(book.document);
        window.resize(1000, 520);
        TabDatiView *view = window.ShowKivDataUnit(book.logic->GetTabMovimenti());
        QVERIFY(view);
        window.move(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        view->tableView()->setCurrentIndex(view->tableModel()->index(0, 0));

        StruFindReplace state(book.logic->GetTabMovimenti()->GetId(), true);
        state.cercaIn = 1;
        // From the first cell to the largest possible position, the range covers the table
        // whatever its size.
        state.inizio = Posizione(0, 0);
        state.fine = Posizione(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
        state.testoCerca = QStringLiteral("1010");
        state.testoSostituisci = QStringLiteral("1010");
        DlgFindAndReplace dialog(state, view);
        dialog.show();
        // Keeps the dialog inside the captured frame: with a right edge of 999 and a dialog 400
        // wide, x is 559.
        dialog.move(window.frameGeometry().right() - dialog.width() - 40, 200);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
        QPushButton *findNext = nullptr;
        for (QPushButton *button : buttons) {
            // The mnemonic marker is stripped first, so "&Find next" matches as well.
            if (button->text().remove(QLatin1Char('&')) == QStringLiteral("Find next"))
                findNext = button;
        }
        QVERIFY(findNext);
        findNext->click();
        const QModelIndex found = view->tableView()->currentIndex();
        QCOMPARE(found.data(Qt::EditRole).toString(), QStringLiteral("1010"));
        QTest::qWait(200);
        QImage shot;
        QTRY_VERIFY_WITH_TIMEOUT((shot = ScreenArea(window.frameGeometry()), HasContent(shot)),
                                 30000);
        Save(shot, QStringLiteral("transactions-find-replace.png"));
        dialog.close();
    }
};

QTEST_MAIN(TestTabDatiToolsScreens)

#include "tst_tabdatitoolsscreens_xvfb.moc"
