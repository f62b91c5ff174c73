// The names of a table's views above the table, on a real display: the accounting report of a
// double-entry book with its default composition (Account1 > Accounting reports, the first
// entry of its submenu) adds four check views per year to the report table, with names such as
// "JC Balances 2024" and "Opening Difference Check 2024". Each name must be readable whole, so
// that the year that tells two of them apart is seen.
#include "kiv70.h"

#include "yearfixture.h"

#include "accountingreportengine.h"
#include "appicons.h"
#include "contabasewindow.h"
#include "contbase.h"
#include "contdoppia.h"
#include "doppiabasewindow.h"
#include "filecartella.h"
#include "impostazionibase.h"
#include "internetportal.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivlabel.h"
#include "kivtablemodel.h"
#include "kivtest.h"
#include "localfileopener.h"
#include "pr2app.h"
#include "scripteddialogs.h"
#include "shortcutkeys.h"
#include "strutabella.h"
#include "struvista.h"
#include "kivtableview.h"
#include "tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

// Opens a saved book in a real main window, triggers the default report and measures the name
// labels over its table. The setup redirects settings to a temporary folder, registers the
// document and window classes and installs the hooks that the windows use; the cleanup undoes the
// hooks before it drops the application object. The test itself runs as one chain: write the file,
// open it, trigger the menu entry, wait for the report, then compare the labels with the table
// structure and with each other.
class TestViewTabsXvfb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void reportViewNamesShownWhole();

private:
    // Holds both the settings file and the saved book, and removes them when the test object is
    // destroyed. Declared before m_application, so it would outlive that object even without the
    // cleanup.
    QTemporaryDir m_dir;
    std::unique_ptr<Pr2App> m_application;
};

void TestViewTabsXvfb::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    QApplication::setQuitOnLastWindowClosed(false);
    m_application = std::make_unique<Pr2App>();
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // The store is moved into the temporary folder before the defaults are set, so the run works
    // on its own settings file.
    settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    settings->CheckForProgramUpdate = false;
    settings->DownloadNews = false;
    InternetPortal::SetNetworkAllowed(false);
    RegisterContDoppia();
    KDWindowMangager::ClearWindowClasses();
    DoppiaBaseWindow::Register();
    ContaBaseWindow::Register();
    ContBase::SetShortcutTextProvider([](int kind) { return GetShortcutText(kind); });
    KivTableModel::SetIconLoader(
        [](const QString &name) { return LoadAppIcon(name.toLatin1().constData()); });
    InstallAccountingReportEngine();
    // Both openers report success without doing anything, so a link or file opened during the test
    // starts no outside program.
    kiv::SetUrlOpener([](const QString &) { return true; });
    kiv::SetLocalFileOpener([](const QString &) { return true; });
}

void TestViewTabsXvfb::cleanupTestCase()
{
    // Empty functions take the lambdas out again while the application object still exists.
    kiv::SetLocalFileOpener({});
    kiv::SetUrlOpener({});
    ContBase::SetShortcutTextProvider({});
    KDWindowMangager::ClearWindowClasses();
    m_application.reset();
}

void TestViewTabsXvfb::reportViewNamesShownWhole()
{
    // The double entry of the fixture: 2023, two transactions.
    const QString file = m_dir.filePath(QStringLiteral("book.ac2"));
    {
        // The inner scope destroys the holder and its document before the window opens the file,
        // so the report is built from what was read back from disk.
        yeartest::Holder holder(IdApplicazione(100, 100, 100));
        QVERIFY(yeartest::FillDoubleEntry(holder.As<ContDoppia>()));
        QVERIFY(FileCartella::SaveAs(*holder.document, file, false, false));
    }
    ScriptedDialogs dialogs;
    dialogs.CancelWhenUnscripted();
    auto window = std::make_unique<kiv70>();
    window->initMainWindow();
    window->resize(1024, 700);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->open(file);
    auto *documentWindow =
        qobject_cast<DoppiaBaseWindow *>(window->GetWindowManager()->currentKivWindow());
    QVERIFY(documentWindow);
    QVERIFY(window->GetMdiArea()->activeSubWindow());
    window->GetMdiArea()->activeSubWindow()->showMaximized();

    // Account1 > Accounting reports > the default composition.
    QAction *reports = documentWindow->GetResocontoAction();
    QVERIFY(reports && reports->isEnabled() && reports->menu());
    // The menu is not popped up here, so its signal is emitted by hand to let connected code
    // prepare the entries before they are read.
    emit reports->menu()->aboutToShow();
    // value(0) yields null for an empty menu, which the next check reports, where at(0) would be
    // out of range.
    QAction *byDefault = reports->menu()->actions().value(0);
    QVERIFY(byDefault && byDefault->isEnabled());
    byDefault->trigger();
    // Polls while events run, since the report need not be current as soon as trigger() returns.
    // The null test must come first because the unit is dereferenced after it.
    QTRY_VERIFY(documentWindow->currentDataUnit() &&
                documentWindow->currentDataUnit()->GetId() == int(kiv::tab::AccountsReport));
    TabDatiView *view = documentWindow->currentTabDatiView();
    QVERIFY(view);
    QTRY_VERIFY(!view->findChildren<KivLabel *>().isEmpty());
    QApplication::processEvents();

    const StruTabella &structure = documentWindow->currentDataUnit()->GetStruttura();
    QStringList names;
    // Hidden views are skipped, as they are expected to have no visible label. The order counts
    // too: the list is later compared item by item with the labels.
    for (int i = 0; i < structure.GetViewCount(); ++i) {
        if (structure.ViewAt(i).Visible)
            names << structure.ViewAt(i).Name;
    }
    // Each label as wide as its text, inside the view, beside no other, above the table.
    QStringList cut;
    // Layout faults are gathered in cut instead of failing at once, so one run names every label
    // that is wrong.
    QStringList shown;
    QVector<QRect> places;
    int lowest = 0;
    for (KivLabel *label : view->findChildren<KivLabel *>()) {
        if (!label->isVisible())
            continue;
        shown << label->text();
        // Text width in the label's own font against the room inside its margins: 130 needed and
        // 118 present gives "(118 of 130 pixels)".
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        const int has = label->contentsRect().width();
        // Mapped to the view's coordinates, so that all rectangles can be compared whatever the
        // labels' direct parents are.
        const QRect place(label->mapTo(view, QPoint()), label->size());
        if (has < needed)
            cut << QStringLiteral("%1 (%2 of %3 pixels)").arg(label->text()).arg(has).arg(needed);
        // QRect::right() is left + width - 1, so a label ending flush with a view 800 wide has
        // right 799 and passes.
        if (place.left() < 0 || place.right() >= view->width())
            cut << QStringLiteral("%1 (outside the view)").arg(label->text());
        // Only earlier labels are in the list, so each pair is tested once and no label meets
        // itself.
        for (const QRect &other : qAsConst(places)) {
            if (other.intersects(place))
                cut << QStringLiteral("%1 (over another name)").arg(label->text());
        }
        places << place;
        lowest = std::max(lowest, place.bottom());
    }
    QCOMPARE(shown, names);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    // bottom() is the last pixel row a label covers, hence strictly greater.
    QVERIFY(view->tableView()->geometry().top() > lowest);
    // The picture is optional: without the variable nothing is written. It is taken after the
    // checks, so a failed check leaves none.
    const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(window->grab().save(QDir(folder).filePath(QStringLiteral("report-view-names.png")),
                                    "PNG"));
    }

    // The flags are cleared before the windows close, so no document counts as having unsaved
    // changes by then.
    for (KivCartella *document : ToolMgr::GetCartMgr()->GetDocuments())
        document->SetModified(false);
    window->GetWindowManager()->closeAllSubWindows();
}

QTEST_MAIN(TestViewTabsXvfb)
#include "tst_viewtabs_xvfb.moc"
