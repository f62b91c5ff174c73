// The program as a new user first sees it, on a real display with settings never written: the
// window's size, its tool bar with pictures, the Window menu, table columns wide enough for
// their headers and dates, the new-file list and the properties dialog wide enough for what
// they show, and what an export without its dialog and a file shown at once tell the user.
// With KIV_SCREENSHOT_DIR set, pictures of the window with a book and of the tool bar are
// saved there.
#include "pr2app.h"

#include "appglobals.h"
#include "basenode.h"
#include "cardfixture.h"
#include "cassafixture.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "dlgprintpreview2.h"
#include "esportatoriarchivia.h"
#include "virtualnode.h"
#include "reportsemplicecreator.h"
#include "columnids.h"
#include "contabasewindow.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "dlgcontbaseimpostazionibase.h"
#include "dlgkivcartellacreanuova.h"
#include "doppiabasewindow.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kiv70.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "kivtest.h"
#include "listacontcampo.h"
#include "localfileopener.h"
#include "msgmgr.h"
#include "scripteddialogs.h"
#include "tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

using namespace kiv::col;

namespace {

// Runs the program object's run step with check called once its event loop runs.
int RunWith(Pr2App &application, const std::function<void(kiv70 *)> &check)
{
    QApplication::setQuitOnLastWindowClosed(false);
    const auto connection =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    std::function<void()> inspect;
    inspect = [&inspect, check]() {
        kiv70 *window = GetMainWindow();
        if (QThread::currentThread()->loopLevel() == 0 || !window || !window->isVisible()) {
            QTimer::singleShot(10, qApp, inspect);
            return;
        }
        check(window);
        if (window->isVisible()) {
            for (KivDataWindow *document :
                 window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder))
                document->GetCartella()->SetModified(false);
            window->close();
        }
    };
    QTimer::singleShot(0, qApp, inspect);
    QTimer::singleShot(120000, qApp, []() { QCoreApplication::exit(99); });
    const int result = application.Run();
    QObject::disconnect(connection);
    return result;
}

void SaveShot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(widget->grab().toImage().save(QDir(folder).filePath(name), "PNG"));
}

// What a header section needs to show its longest line unclipped, as the header paints it.
int HeaderTextWidth(const QHeaderView *header, const QString &title)
{
    const QFontMetrics metrics(header->font());
    int widest = 0;
    for (const QString &line : title.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

} // namespace

class TestFirstHourXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void firstStart();
    void newFileKindsReadApart();
    void cashBookStatementHeader();

private:
    void CheckWindowAndToolBar(kiv70 *window);
    void CheckColumns(KivDataWindow *documentWindow);
    void CheckPropertiesTabs(KivDataWindow *documentWindow);
    void CheckVatReportTab(KivDataWindow *documentWindow);
    void CheckExportAndDisplay(kiv70 *window, KivDataWindow *documentWindow);

    QTemporaryDir m_dir;
    ScriptedDialogs *m_dialogs = nullptr;
};

void TestFirstHourXvfb::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    // The program looks for its translations beside itself.
    const QString lang = QCoreApplication::applicationDirPath() + QLatin1String("/Lang");
    QVERIFY(QDir().mkpath(lang));
    const QDir staged(QStringLiteral(KIVANO_LANG_DIR));
    for (const QString &file : staged.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
        const QString target = lang + QLatin1Char('/') + file;
        (void)QFile::copy(staged.filePath(file), target); // fails only for a file in place
        QVERIFY2(QFileInfo::exists(target), qPrintable(target));
    }
}

void TestFirstHourXvfb::cleanup()
{
    KDWindowMangager::ClearWindowClasses();
    (void)kiv::SetLocalFileOpener({});
}

void TestFirstHourXvfb::CheckWindowAndToolBar(kiv70 *window)
{
    // Never placed by its user: most of the screen, at least 1200 by 800 where that fits.
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(window->width() >= std::min(1200, available.width()) &&
                 window->height() >= std::min(800, available.height()),
             qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                            .arg(window->width())
                            .arg(window->height())
                            .arg(available.width())
                            .arg(available.height())));
    QVERIFY(window->width() >= available.width() * 4 / 5 ||
            window->width() >= 1200);

    auto *toolBar = window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    QVERIFY(toolBar);
    int buttons = 0;
    for (QAction *action : toolBar->actions()) {
        if (action->isSeparator())
            continue;
        ++buttons;
        QVERIFY2(!action->icon().isNull() && !action->icon().availableSizes().isEmpty(),
                 qPrintable(QStringLiteral("no picture for \"%1\"").arg(action->text())));
        auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
        QVERIFY2(button && button->isVisible(),
                 qPrintable(QStringLiteral("\"%1\" is not on the bar").arg(action->text())));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }
    // New, Open, Save, PDF; Print, Preview; Cut, Copy, Paste; Undo, Redo; Copy from above,
    // Add row, Bold, Columns; Recheck; Search, Search next; Next window: 19.
    QCOMPARE(buttons, 19);
    // Nothing folded behind the bar's overflow button.
    auto *overflow = toolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(!overflow || !overflow->isVisible());
    SaveShot(toolBar, QStringLiteral("tool-bar.png"));

    // "Start page" is in the Window menu once: its command, which brings the page forward.
    window->showStartPageWindow();
    int startPages = 0;
    for (QAction *action : window->GetWindowMenu()->actions()) {
        if (action->text().remove(QLatin1Char('&')) == QLatin1String("Start page"))
            ++startPages;
    }
    QCOMPARE(startPages, 1);
    if (QMdiSubWindow *page = window->GetStartPage())
        page->close();
}

void TestFirstHourXvfb::CheckColumns(KivDataWindow *documentWindow)
{
    auto *logic = qobject_cast<ContDoppia *>(documentWindow->GetCartella()->GetAction());
    QVERIFY(logic);
    for (KDTabDati *table : {logic->GetTabConti(), logic->GetTabMovimenti(),
                             logic->GetTabCodiciIva(), logic->GetTabCambi()}) {
        QVERIFY(table);
        TabDatiView *view = documentWindow->ShowKivDataUnit(table);
        QVERIFY(view);
        KivTableView *grid = view->tableView();
        KivTableModel *model = view->tableModel();
        const QHeaderView *header = grid->horizontalHeader();
        for (int column = 0; column < model->columnCount(); ++column) {
            if (grid->isColumnHidden(column))
                continue;
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            QVERIFY2(header->sectionSize(column) >= HeaderTextWidth(header, title),
                     qPrintable(QStringLiteral("%1: \"%2\" clipped at %3 pixels")
                                    .arg(table->GetDisplayName(), title)
                                    .arg(header->sectionSize(column))));
            if (model->GetDefCampo(column).DatoCampo.Datatype == TipoDatoCampo::Date) {
                // A date of two-digit day and month, as the column shows it.
                const QString date = model->GetDefCampo(column).DatoCampo.DisplayText(
                    QStringLiteral("20241231"), model->GetDefCampo(column).Format, nullptr);
                QVERIFY2(header->sectionSize(column) >
                             QFontMetrics(grid->font()).horizontalAdvance(date),
                         qPrintable(QStringLiteral("%1: the date \"%2\" is clipped")
                                        .arg(table->GetDisplayName(), date)));
            }
        }
    }
}

// The VAT report tab of a book with a VAT transaction (code V8 in row 6 of the fixture) shows
// the summary when it comes up, not an empty table, and showing it leaves nothing to save.
void TestFirstHourXvfb::CheckVatReportTab(KivDataWindow *documentWindow)
{
    auto *logic = qobject_cast<ContDoppia *>(documentWindow->GetCartella()->GetAction());
    QVERIFY(logic);
    KDTabDati *vat = logic->GetTabRiassuntoIva();
    QVERIFY(vat);
    documentWindow->GetCartella()->SetModified(false);
    QVERIFY(documentWindow->ShowKivDataUnit(vat));
    QTRY_VERIFY(vat->GetRowCount() > 0);
    QStringList groups;
    for (int row = 0; row < vat->GetRowCount(); ++row) {
        TipoRiga values;
        QVERIFY(vat->GetRiga(row, values));
        groups << values.GetCampo(VatReport::Group);
    }
    // The code's total row exists only when its transaction was summarised; the overall
    // total closes the table.
    QVERIFY2(groups.contains(QStringLiteral("_c_V8")), qPrintable(groups.join(QLatin1Char(' '))));
    QVERIFY2(groups.contains(QStringLiteral("_tot_")), qPrintable(groups.join(QLatin1Char(' '))));
    QVERIFY(!documentWindow->GetCartella()->IsModified());
}

void TestFirstHourXvfb::CheckPropertiesTabs(KivDataWindow *documentWindow)
{
    auto *logic = qobject_cast<ContDoppia *>(documentWindow->GetCartella()->GetAction());
    QVERIFY(logic);
    DatiBaseCartella base = documentWindow->GetCartella()->GetDatiBase();
    ContaDatiBase data = logic->GetDatiBaseConta();
    DlgDoppiaBaseImpostazioniBase dialog(base, data, logic, documentWindow);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabs);
    QVERIFY(tabs->count() > 1);
    // Every tab title side by side: no scroll arrows hide a page.
    QVERIFY2(tabs->tabBar()->sizeHint().width() <= tabs->tabBar()->width(),
             qPrintable(QStringLiteral("%1 pixels of tabs in %2")
                            .arg(tabs->tabBar()->sizeHint().width())
                            .arg(tabs->tabBar()->width())));
    dialog.reject();
}

void TestFirstHourXvfb::CheckExportAndDisplay(kiv70 *window, KivDataWindow *documentWindow)
{
    auto *accounting = qobject_cast<ContaBaseWindow *>(documentWindow);
    QVERIFY(accounting);
    // The default composition of the Excel export writes without a dialog: the status bar
    // says where the file went.
    QVERIFY(accounting->EsportaFileExcel(QString(), 0));
    const QString told = window->statusBar()->currentMessage();
    const QString expected = QDir::toNativeSeparators(
        QFileInfo(documentWindow->GetCartella()->GetFileName()).absolutePath());
    QVERIFY2(told.contains(expected), qPrintable(told));

    // A file shown at once while the desktop has no program for it: the user is told where
    // it is instead of seeing nothing.
    (void)kiv::SetLocalFileOpener([](const QString &) { return false; });
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    messages->ClearList();
    // The user asked to see the file: the notice opens even with notices switched off.
    m_dialogs->ExpectNotice(false, QStringLiteral("no program to show it"));
    const QString shown = m_dir.filePath(QStringLiteral("shown.pdf"));
    QVERIFY(!kiv::ShowWrittenFile(shown));
    const QVector<qulonglong> ids = messages->GetMessageIds();
    QCOMPARE(ids.size(), 1);
    QCOMPARE(messages->GetMessage(ids.first()).extraText, QDir::toNativeSeparators(shown));
    QCOMPARE(m_dialogs->RemainingAnswers(), 0);
    (void)kiv::SetLocalFileOpener({});
}

void TestFirstHourXvfb::firstStart()
{
    ScriptedDialogs dialogs;
    m_dialogs = &dialogs;
    Pr2App application;
    // Settings never written: the store file does not exist yet.
    ToolMgr::GetImpostazioni()->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    ToolMgr::GetImpostazioni()->SetDefaults();
    RegisterContDoppia();
    KDWindowMangager::ClearWindowClasses();
    DoppiaBaseWindow::Register();
    ContaBaseWindow::Register();
    // The document exports write through the export driver, as the program installs it.
    EsportatoriArchivia::Installa();
    const QString file = m_dir.filePath(QStringLiteral("company.ac2"));
    {
        cardtest::Accounting accounting(130);
        QVERIFY(accounting.logic);
        QVERIFY(accounting.Fill());
        QVERIFY(FileCartella::SaveAs(*accounting.document, file, false, false));
    }
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork"), file});
    // The export and the shown file below; the book's own notices answered by default.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);

    bool inspected = false;
    const int result = RunWith(application, [&](kiv70 *window) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto windows = window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder);
        QCOMPARE(windows.size(), 1);
        CheckWindowAndToolBar(window);
        if (QTest::currentTestFailed())
            return;
        CheckColumns(windows.first());
        if (QTest::currentTestFailed())
            return;
        auto *logic = qobject_cast<ContDoppia *>(windows.first()->GetCartella()->GetAction());
        windows.first()->ShowKivDataUnit(logic->GetTabMovimenti());
        QTest::qWait(100);
        SaveShot(window, QStringLiteral("main-window-book.png"));
        CheckPropertiesTabs(windows.first());
        if (QTest::currentTestFailed())
            return;
        CheckVatReportTab(windows.first());
        if (QTest::currentTestFailed())
            return;
        CheckExportAndDisplay(window, windows.first());
        inspected = true;
    });
    m_dialogs = nullptr;
    QVERIFY(inspected);
    QCOMPARE(result, 0);
    QVERIFY2(dialogs.Errors().isEmpty(), qPrintable(dialogs.Errors().join(QLatin1Char('\n'))));
}

void TestFirstHourXvfb::newFileKindsReadApart()
{
    QVERIFY(CreateAppGlobals());
    RegisterContDoppia();
    RegisterContCassa();
    DlgKivCartellaCreaNuova dialog(ListaContCampo(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *groups = dialog.findChild<QListView *>(QStringLiteral("groupsListView"));
    auto *kinds = dialog.findChild<QListView *>(QStringLiteral("fileListView"));
    QVERIFY(groups && kinds);
    // Every kind of every group fits in the list, so that none is cut to look like another.
    for (int g = 0; g < groups->model()->rowCount(); ++g) {
        groups->setCurrentIndex(groups->model()->index(g, 1));
        QCoreApplication::processEvents();
        const QFontMetrics metrics(kinds->font());
        for (int k = 0; k < kinds->model()->rowCount(); ++k) {
            const QString text = kinds->model()->index(k, 1).data().toString();
            QVERIFY2(metrics.horizontalAdvance(text) < kinds->viewport()->width(),
                     qPrintable(QStringLiteral("\"%1\" cut at %2 pixels")
                                    .arg(text)
                                    .arg(kinds->viewport()->width())));
        }
    }
    dialog.reject();
    DeleteAppGlobals();
}

// A cash book with its header texts and year, its enhanced statement printed with the
// default composition (no dialog): the page header and the amount columns carry them.
void TestFirstHourXvfb::cashBookStatementHeader()
{
    QVERIFY(CreateAppGlobals());
    RegisterContCassa();
    {
        cassatest::NewDocument cashBook(cassatest::Params(130, 100));
        ContCassa *logic = cashBook.Logic();
        QVERIFY(logic);
        DatiBaseCartella base = cashBook.document->GetDatiBase();
        base.intestazione1 = QStringLiteral("Garden club");
        base.intestazione2 = QStringLiteral("Accounts 2026");
        cashBook.document->SetDatiBase(base, nullptr);
        logic->DatiBaseConta().DataInizio = QStringLiteral("20260101");
        logic->DatiBaseConta().DataFine = QStringLiteral("20261231");
        KDTabDati *moves = logic->GetTabMovimenti();
        QVERIFY(cassatest::Type(logic->GetTabConti(), logic->FindCashAccountRow(),
                                CashAccounts::Opening, QStringLiteral("1000.00")));
        cassatest::Put(logic->GetTabCategorie(), 0,
                       cassatest::Row({{Categories::Category, "3000"},
                                       {Categories::Description, "Membership fees"}}));
        cassatest::Put(logic->GetTabCategorie(), 1,
                       cassatest::Row({{Categories::Category, "4000"},
                                       {Categories::Description, "Seeds and tools"}}));
        cassatest::Put(moves, 0, cassatest::Row({{Transactions::Date, "20260105"},
                                                 {CashTransactions::Category, "3000"},
                                                 {CashTransactions::Income, "200.00"}}));
        cassatest::Put(moves, 1, cassatest::Row({{Transactions::Date, "20260110"},
                                                 {CashTransactions::Category, "4000"},
                                                 {CashTransactions::Expenses, "50.00"}}));
        logic->Recalculate();

        ReportSempliceCreator creator(logic, cashBook.document);
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        QVERIFY(creator.CreaReport(&document, &sheet, QSizeF(595, 842),
                                   QMarginsF(20, 20, 20, 20)));
        document.SetTitle(creator.GetTitoloReport());
        QStringList texts;
        std::function<void(const Report::BaseNode *)> collect = [&](const Report::BaseNode *n) {
            if (!n->GetText().isEmpty())
                texts << n->GetText();
            for (const Report::BaseNode *child : n->GetChildren())
                collect(child);
        };
        collect(document.GetHeader());
        collect(&document);
        for (const char *expected : {"Garden club", "Accounts 2026"})
            QVERIFY2(texts.contains(QLatin1String(expected)),
                     qPrintable(QLatin1String(expected) + QLatin1String(" missing: ") +
                                texts.join(QLatin1String(" | "))));
        DlgPrintPreview2 preview(&document, &sheet);
        preview.resize(900, 1000);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QTest::qWait(300);
        SaveShot(&preview, QStringLiteral("cash-book-statement.png"));
        preview.close();
    }
    DeleteAppGlobals();
}

QTEST_MAIN(TestFirstHourXvfb)
#include "tst_firsthour_xvfb.moc"
