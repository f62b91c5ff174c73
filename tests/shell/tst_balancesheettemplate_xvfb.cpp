// Under a real X server: the enhanced balance sheet of a book made from the shipped English
// company template with five transactions, opened as a user opens it (Account1 > Enhanced
// balance sheet > Default...). The preview opens at a size that shows a whole page, titled
// with the report and its composition; the pages carry the template's header text and the
// accounting's dates over the amounts. Its picture goes to KIV_SCREENSHOT_DIR when set.
#include "kiv70.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "columnids.h"
#include "contdoppia.h"
#include "doppiabasewindow.h"
#include "dlgprintpreview2.h"
#include "documentnode.h"
#include "fakedevice.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "pagepreviewwidget.h"
#include "reportqtout.h"
#include "tablenode.h"
#include "virtualnode.h"
#include "yearfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString Template = QStringLiteral(KIVANO_EXAMPLES_DIR "/company-en.ac2");

// The texts of the leaves under a node, in document order (a node with children answers
// theirs joined).
void CollectTexts(const Report::BaseNode *node, QStringList &texts)
{
    if (!node)
        return;
    if (node->GetChildren().isEmpty()) {
        if (!node->GetText().isEmpty())
            texts << node->GetText();
        return;
    }
    for (const Report::BaseNode *child : node->GetChildren())
        CollectTexts(child, texts);
}

} // namespace

class TestBalanceSheetTemplate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dir.isValid());
        QVERIFY(CreateAppGlobals());
        // The program's regional settings, as its start reads them: none under LANG=C.
        CreateAppLocaleInfo();
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
        settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
        settings->SetDefaults();
        settings->CheckForProgramUpdate = false;
        RegisterContDoppia();
        DoppiaBaseWindow::Register();
    }

    void cleanupTestCase()
    {
        DeleteAppGlobals();
        DeleteAppLocaleInfo();
    }

    void defaultBalanceSheetOfATemplateBook();

private:
    QTemporaryDir m_dir;
};

void TestBalanceSheetTemplate::defaultBalanceSheetOfATemplateBook()
{
    using namespace kiv::col;
    const QString book = m_dir.filePath(QStringLiteral("company 2024.ac2"));
    {
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        KivCartella *document =
            manager->ApriFile(Template, QString(), false, true, false, false, true);
        QVERIFY2(document, qPrintable(Template));
        const auto release = qScopeGuard([&] { manager->Release(document, false); });
        auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
        QVERIFY(logic);
        QCOMPARE(document->GetDatiBase().intestazione1, QStringLiteral("Company name"));
        ContaDatiBase &data = logic->DatiBaseConta();
        data.DataInizio = QStringLiteral("20240101");
        data.DataFine = QStringLiteral("20241231");
        // Capital 20,000 paid into the bank; services sold for 4,800 and paid; rent 1,200;
        // office equipment 2,500. Bank 20,000 + 4,800 - 1,200 - 2,500 = 21,100; profit
        // 4,800 - 1,200 = 3,600.
        yeartest::Fill(
            logic->GetTabMovimenti(),
            {yeartest::Row({{Transactions::Date, "20240105"},
                            {Transactions::Description, "Share capital paid in"},
                            {Transactions::AccountDebit, "1020"},
                            {Transactions::AccountCredit, "2800"},
                            {Transactions::Amount, "20000.00"}}),
             yeartest::Row({{Transactions::Date, "20240210"},
                            {Transactions::Description, "Consulting, invoice 1"},
                            {Transactions::AccountDebit, "1100"},
                            {Transactions::AccountCredit, "3400"},
                            {Transactions::Amount, "4800.00"}}),
             yeartest::Row({{Transactions::Date, "20240301"},
                            {Transactions::Description, "Office rent, first quarter"},
                            {Transactions::AccountDebit, "6000"},
                            {Transactions::AccountCredit, "1020"},
                            {Transactions::Amount, "1200.00"}}),
             yeartest::Row({{Transactions::Date, "20240315"},
                            {Transactions::Description, "Invoice 1 paid"},
                            {Transactions::AccountDebit, "1020"},
                            {Transactions::AccountCredit, "1100"},
                            {Transactions::Amount, "4800.00"}}),
             yeartest::Row({{Transactions::Date, "20240430"},
                            {Transactions::Description, "Laptop"},
                            {Transactions::AccountDebit, "1520"},
                            {Transactions::AccountCredit, "1020"},
                            {Transactions::Amount, "2500.00"}})});
        logic->RecheckAll();
        QVERIFY(yeartest::Save(document, book));
    }

    kiv70 window;
    window.initMainWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.open(book);
    auto *documentWindow =
        qobject_cast<DoppiaBaseWindow *>(window.GetWindowManager()->currentKivWindow());
    QVERIFY(documentWindow);
    QAction *balanceSheet = documentWindow->GetBilancioAction();
    QVERIFY(balanceSheet && balanceSheet->menu());
    emit balanceSheet->menu()->aboutToShow();
    QAction *byDefault = balanceSheet->menu()->actions().value(0);
    QVERIFY(byDefault && byDefault->text().startsWith(QLatin1String("Default")));

    QString title;
    QSize size;
    QSize screen;
    double zoom = 0;
    QSizeF pageShown;
    QSize viewport;
    int pages = -1;
    QStringList header;
    QList<QStringList> headings;
    QStringList texts;
    QStringList drawn;
    bool exposed = false;
    ModalDialogs answers(60000);
    answers.Run<DlgPrintPreview2>([&](DlgPrintPreview2 *preview) {
        exposed = QTest::qWaitForWindowExposed(preview);
        title = preview->windowTitle();
        size = preview->size();
        screen = preview->screen()->availableGeometry().size();
        PagePreviewWidget *view = preview->GetPreview();
        zoom = view->zoomFactor();
        pageShown = preview->GetPrinter()->pageLayout().fullRect(QPageLayout::Point).size() *
                    (zoom * view->logicalDpiY() / 72.0);
        viewport = view->viewport()->size();
        pages = preview->GetOutput() ? preview->GetOutput()->GetPageCount() : -1;
        if (preview->GetOutput()) {
            // The texts page 1 draws, each run as the layout put it on a line.
            FakeDevice device;
            preview->GetOutput()->PaintPage(&device, 1);
            for (const DeviceCall &call : device.calls) {
                if (call.op == QLatin1String("DrawText"))
                    drawn << call.text;
            }
        }
        if (Report::DocumentNode *report = preview->GetDocument()) {
            CollectTexts(report->GetHeader(), header);
            CollectTexts(report, texts);
            for (const Report::BaseNode *child : report->GetChildren()) {
                if (const auto *table = dynamic_cast<const Report::TableNode *>(child)) {
                    QStringList row;
                    CollectTexts(table->GetHeader(), row);
                    headings << row;
                }
            }
        }
        QApplication::processEvents();
        const QImage shot = preview->grab().toImage();
        QVERIFY(!shot.isNull());
        const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(shot.save(QDir(folder).filePath(QStringLiteral(
                                  "enhanced-balance-sheet-default.png")),
                              "PNG"));
        }
        preview->reject();
    });
    byDefault->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(answers.Remaining(), 0, 60000);

    QVERIFY(exposed);
    QCOMPARE(title, QStringLiteral("Enhanced Report [Default]"));
    // A share of the screen, fitted to the page: the whole page in sight, half the screen high
    // at least.
    QCOMPARE(size, QSize(qRound(screen.width() * 0.8), qRound(screen.height() * 0.8)));
    QVERIFY2(pageShown.width() <= viewport.width() && pageShown.height() <= viewport.height() &&
                 pageShown.height() >= screen.height() / 2.0,
             qPrintable(QStringLiteral("page %1 x %2 at %3 % in %4 x %5")
                            .arg(pageShown.width())
                            .arg(pageShown.height())
                            .arg(zoom * 100)
                            .arg(viewport.width())
                            .arg(viewport.height())));
    QCOMPARE(header, QStringList{QStringLiteral("Company name")});
    // Closing date over the balance sheet, its year over the profit and loss; without
    // regional settings dates are in the ISO form.
    QCOMPARE(headings.size(), 4);
    QCOMPARE(headings[0].mid(0, 2), (QStringList{"ASSETS", "2024-12-31"}));
    QCOMPARE(headings[2].mid(0, 2), (QStringList{"EXPENSES", "2024"}));
    // The date over the amounts on one line, as the amounts under it.
    QVERIFY2(drawn.contains(QStringLiteral("2024-12-31")), qPrintable(drawn.join(QLatin1Char('|'))));
    // One class a page, "2 classes per page" being off by default.
    QCOMPARE(pages, 4);
    QVERIFY(texts.contains(QStringLiteral("21,100.00")));
    // Total assets: bank 21,100 + office equipment 2,500.
    QVERIFY(texts.contains(QStringLiteral("23,600.00")));
    QVERIFY(texts.contains(QStringLiteral("3,600.00")));

    for (KivCartella *document : ToolMgr::GetCartMgr()->GetDocuments())
        document->SetModified(false);
    window.GetWindowManager()->closeAllSubWindows();
}

QTEST_MAIN(TestBalanceSheetTemplate)
#include "tst_balancesheettemplate_xvfb.moc"
