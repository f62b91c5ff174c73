// The print preview with real widgets on the offscreen platform and scripted dialogs:
// navigation and modes, the zoom box, the proposed export names and opening the written
// file, the window state setting, compositions, printing without a printer, cancelled
// layouts and the delayed progress strip.
#include "kivtest.h"

#include "kivtestkind.h"
#include "scripteddialogs.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "dlgprintpreview2.h"
#include "docview.h"
#include "impostazionibase.h"
#include "ipreferiti.h"
#include "kivcartella.h"
#include "localfileopener.h"
#include "msgmgr.h"
#include "parametridlgxml.h"
#include "reportqtout.h"
#include "sectionnode.h"
#include "textnode.h"
#include "tabreportcreator.h"
#include "waittool.h"
#include "wdgprogress.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QScreen>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QValidator>

#include <functional>
#include <memory>

namespace {

// Settings, progress service and message manager of one test, installed for its length.
struct PreviewEnvironment
{
    PreviewEnvironment()
    {
        previousSettings = GetImpostazioniBase();
        SetImpostazioniBase(&settings);
        previousMessages = kiv::GetDocumentMsgMgr();
        kiv::SetDocumentMsgMgr(&messages);
        tool.SetClock([this] { return clock ? clock() : qint64(0); });
    }
    ~PreviewEnvironment()
    {
        kiv::SetDocumentMsgMgr(previousMessages);
        SetImpostazioniBase(previousSettings);
    }

    ImpostazioniBase settings;
    ImpostazioniBase *previousSettings = nullptr;
    std::function<qint64()> clock;
    WaitTool tool;
    MsgMgr messages;
    MsgMgr *previousMessages = nullptr;
};

// A transactions table of the given number of rows.
void FillRows(KivTestDocument &doc, int count)
{
    QStringList docs;
    for (int i = 1; i <= count; ++i)
        docs << QStringLiteral("D%1").arg(i);
    doc.SetColumnRows(KivTestKind::COL_DOC, docs);
}

StruVista View(KivTestDocument &doc)
{
    StruVista view;
    doc.mov->GetStruttura().GetView(0, view);
    return view;
}

QAction *Action(const QObject &window, const char *name)
{
    auto *action = window.findChild<QAction *>(QLatin1String(name));
    if (!action)
        qWarning("no action %s", name);
    return action;
}

// A report with compositions, for the settings command.
class CompositionCreator final : public IReportCreator
{
public:
    bool CreaReport(Report::DocumentNode *output, Report::CssStyleSheet *, const QSizeF &,
                    const QMarginsF &) override
    {
        output->AddParagraph(QStringLiteral("Report"));
        return true;
    }
    QString GetTitoloReport() override { return QStringLiteral("Composed"); }
    ParametriDlgXML *GetParametri() override { return &parameters; }
    bool ModificaPreferito(IPreferiti *, QString &, QWidget *) override
    {
        ++edits;
        return true;
    }

    ParametriDlgXML parameters;
    int edits = 0;
};

// A report whose texts are cut at a narrow width, each tied to an entry of the creator's
// message targets by its data index.
class CuttingCreator final : public IReportCreator
{
public:
    CuttingCreator(KDTabDati *table, const QList<int> &indexes) : m_table(table), m_indexes(indexes)
    {
    }
    bool CreaReport(Report::DocumentNode *output, Report::CssStyleSheet *styleSheet,
                    const QSizeF &, const QMarginsF &) override
    {
        styleSheet->ParseText(QStringLiteral("div.narrow { width: 20 } span.cut { overflow: hidden }"));
        for (int index : m_indexes) {
            auto *narrow = new Report::SectionNode(QStringLiteral("narrow"));
            output->AddChild(narrow);
            narrow->AddText(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), QStringLiteral("cut"))
                ->SetDataIndex(index);
        }
        return true;
    }
    QString GetTitoloReport() override { return QStringLiteral("Cut"); }
    // Index 1 is row 7 of the table; index 5 has no entry.
    QList<MsgMgrMessage> GetMessaggiElementi() override
    {
        MsgMgrMessage first;
        first.table = m_table;
        first.row = 3;
        MsgMgrMessage second = first;
        second.row = 7;
        return {first, second};
    }

private:
    KDTabDati *m_table;
    QList<int> m_indexes;
};

// A store whose last-selected name the test sets freely, without compositions in it.
class TestStore final : public IPreferiti
{
public:
    TestStore() : IPreferiti(nullptr, QStringLiteral("TestReport"), QStringLiteral("Test report")) {}
    QString GetUltimoSelezionato() const override { return last; }
    bool SetUltimoSelezionato(const QString &name) override
    {
        last = name;
        return true;
    }
    QString last;
};

} // namespace

class TestDlgPrintPreview2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void onePageDisablesNavigation()
    {
        PreviewEnvironment env;
        KivTestDocument doc;
        FillRows(doc, 3);
        TabReportCreator creator(doc.mov, VistaStampa(View(doc)));
        DlgPrintPreview2 preview(&creator, nullptr);
        preview.show();
        QCOMPARE(preview.GetPreview()->pageCount(), 1);
        for (const char *name : {"nextPageAction", "previousPageAction", "firstPageAction",
                                 "lastPageAction"})
            QVERIFY2(!Action(preview, name)->isEnabled(), name);
    }

    // A long document shows page 1 before the rest is laid out; the pages come in behind it
    // and at the end are those of a layout in one go, printing and exports back.
    void longDocumentShowsPageOneFirst()
    {
        PreviewEnvironment env;
        KivTestDocument doc;
        FillRows(doc, 150);
        int whole = 0;
        {
            TabReportCreator creator(doc.mov, VistaStampa(View(doc)));
            DlgPrintPreview2 preview(&creator, nullptr);
            preview.show();
            QVERIFY(!preview.IsLayingOutBehind());
            whole = preview.GetPreview()->pageCount();
        }
        QVERIFY2(whole >= 3, qPrintable(QString::number(whole)));
        TabReportCreator creator(doc.mov, VistaStampa(View(doc)));
        DlgPrintPreview2 preview(&creator, nullptr);
        preview.SetBackgroundLayoutSteps(0);
        preview.show();
        QVERIFY(preview.IsLayingOutBehind());
        QCOMPARE(preview.GetOutput()->GetPageCount(), 1);
        QCOMPARE(preview.GetPreview()->pageCount(), 1);
        for (const char *name : {"printAction", "exportAction", "exportPdfAction"})
            QVERIFY2(!Action(preview, name)->isEnabled(), name);
        QVERIFY(preview.GetProgressWidget()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!preview.IsLayingOutBehind(), 60000);
        QVERIFY(!preview.GetOutput()->WasCancelled());
        QCOMPARE(preview.GetPreview()->pageCount(), whole);
        for (const char *name : {"printAction", "exportAction", "exportPdfAction"})
            QVERIFY2(Action(preview, name)->isEnabled(), name);
        QVERIFY(!preview.GetProgressWidget()->isVisible());
    }

    // A cancel of the layout behind the first page keeps the whole pages laid out: here the
    // cancel comes before the next slice, so page 1 alone.
    void cancelBehindKeepsTheWholePages()
    {
        PreviewEnvironment env;
        KivTestDocument doc;
        FillRows(doc, 150);
        TabReportCreator creator(doc.mov, VistaStampa(View(doc)));
        DlgPrintPreview2 preview(&creator, nullptr);
        preview.SetBackgroundLayoutSteps(0);
        preview.show();
        QVERIFY(preview.IsLayingOutBehind());
        emit preview.GetProgressWidget()->canceledRequested();
        QTRY_VERIFY_WITH_TIMEOUT(!preview.IsLayingOutBehind(), 60000);
        QVERIFY(preview.GetOutput());
        QVERIFY(preview.GetOutput()->WasCancelled());
        QCOMPARE(preview.GetOutput()->GetPageCount(), 1);
        QCOMPARE(preview.GetPreview()->pageCount(), 1);
        QVERIFY(Action(preview, "printAction")->isEnabled());
    }

    // Closing the window ends the layout behind it; shown again, it lays the document out
    // anew and whole.
    void closingEndsTheLayoutBehind()
    {
        PreviewEnvironment env;
        KivTestDocument doc;
        FillRows(doc, 150);
        TabReportCreator creator(doc.mov, VistaStampa(View(doc)));
        DlgPrintPreview2 preview(&creator, nullptr);
        preview.SetBackgroundLayoutSteps(0);
        preview.show();
        QVERIFY(preview.IsLayingOutBehind());
        preview.reject();
        QVERIFY(!preview.IsLayingOutBehind());
        QVERIFY(!preview.GetOutput());
        QTest::qWait(50);
        QVERIFY(!preview.GetOutput());
        preview.show();
        QVERIFY(preview.GetOutput());
        QTRY_VERIFY_WITH_TIMEOUT(!preview.IsLayingOutBehind(), 60000);
        QVERIFY(!preview.GetOutput()->WasCancelled());
        QVERIFY(preview.GetPreview()->pageCount() >= 3);
    }

    // A closed window keeps no pages: the output with its recorded pages, the pictures of
    // the page view and the document made by the creator go; shown again, it has them anew.
    void closingGivesBackThePages()
    {
        PreviewEnvironment env;
        KivTestDocument doc;
        FillRows(doc, 150);
        TabReportCreator creator(doc.mov, VistaStampa(View(doc)));
        DlgPrintPreview2 preview(&creator, nullptr);
        preview.resize(600, 800);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QVERIFY(!preview.IsLayingOutBehind());
        const int pages = preview.GetPreview()->pageCount();
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        // Every page is kept as its recording, the views of all but the last one or two gone.
        QCOMPARE(preview.GetOutput()->GetRecordedPageCount(), pages);
        QVERIFY(!preview.GetOutput()->GetView()->GetPage(1));
        preview.GetPreview()->viewport()->repaint();
        QVERIFY(preview.GetPreview()->GetKeptPageCount() >= 1);
        QVERIFY(preview.GetDocument());

        preview.reject();
        QVERIFY(!preview.GetOutput());
        QCOMPARE(preview.GetPreview()->GetKeptPageCount(), 0);
        QCOMPARE(preview.GetPreview()->pageCount(), 0);
        QVERIFY(!preview.GetDocument());

        preview.show();
        QVERIFY(preview.GetOutput());
        QCOMPARE(preview.GetPreview()->pageCount(), pages);
    }

    // A page number beyond the pages laid out so far is gone to once its page is there; the
    // page view meanwhile paints only what is in sight, not every page that comes.
    void pageBeyondTheLaidOutIsGoneToWhenThere()
    {
        PreviewEnvironment env;
        KivTestDocument doc;
        FillRows(doc, 150);
        TabReportCreator creator(doc.mov, VistaStampa(View(doc)));
        DlgPrintPreview2 preview(&creator, nullptr);
        preview.SetBackgroundLayoutSteps(0);
        preview.resize(600, 800);
        preview.show();
        QVERIFY(preview.IsLayingOutBehind());
        QCOMPARE(preview.GetPreview()->pageCount(), 1);
        auto *pageEdit = preview.findChild<QLineEdit *>(QStringLiteral("pageEdit"));
        QVERIFY(pageEdit);
        pageEdit->setText(QStringLiteral("3"));
        emit pageEdit->editingFinished();
        QCOMPARE(preview.GetWantedPage(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(!preview.IsLayingOutBehind(), 60000);
        QVERIFY(preview.GetPreview()->pageCount() >= 3);
        QCOMPARE(preview.GetPreview()->currentPage(), 3);
        QCOMPARE(preview.GetWantedPage(), 0);
        QCOMPARE(pageEdit->text(), QStringLiteral("3"));
        preview.GetPreview()->viewport()->repaint();
        QVERIFY2(preview.GetPreview()->GetPaintedPageCount() <= 2 * PagePreviewWidget::MaxKeptPages,
                 qPrintable(QString::number(preview.GetPreview()->GetPaintedPageCount())));
    }

    // Closing the window takes the focus from the page number and the zoom being edited,
    // which then report their edit finished: the window, half gone, must not act on it
    // (its page view may already be freed). Caught by the sanitizer build's checks.
    void destroyedWhileAPageNumberIsEdited()
    {
        PreviewEnvironment env;
        KivTestDocument doc;
        FillRows(doc, 150);
        TabReportCreator creator(doc.mov, VistaStampa(View(doc)));
        auto preview = std::make_unique<DlgPrintPreview2>(&creator, nullptr);
        preview->SetBackgroundLayoutSteps(0);
        preview->resize(600, 800);
        preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview.get()));
        preview->activateWindow();
        auto *pageEdit = preview->findChild<QLineEdit *>(QStringLiteral("pageEdit"));
        QVERIFY(pageEdit);
        pageEdit->setFocus();
        pageEdit->setText(QStringLiteral("2"));
        QPointer<QLineEdit> edit(pageEdit);
        preview.reset();
        QVERIFY(!edit);
    }

    void navigationAndModes()
    {
        PreviewEnvironment env;
        KivTestDocument doc;
        FillRows(doc, 150);
        TabReportCreator creator(doc.mov, VistaStampa(View(doc)));
        DlgPrintPreview2 preview(&creator, nullptr);
        preview.show();
        QVERIFY(preview.GetPreview()->pageCount() > 1);
        QVERIFY(Action(preview, "nextPageAction")->isEnabled());
        QVERIFY(Action(preview, "lastPageAction")->isEnabled());
        QVERIFY(!Action(preview, "previousPageAction")->isEnabled());
        Action(preview, "lastPageAction")->trigger();
        QCOMPARE(preview.GetPreview()->currentPage(), preview.GetPreview()->pageCount());
        QVERIFY(!Action(preview, "nextPageAction")->isEnabled());
        QVERIFY(Action(preview, "firstPageAction")->isEnabled());

        QAction *fitWidth = Action(preview, "fitWidthAction");
        fitWidth->trigger();
        QCOMPARE(preview.GetPreview()->zoomMode(), QPrintPreviewWidget::FitToWidth);

        Action(preview, "overviewModeAction")->trigger();
        QCOMPARE(preview.GetPreview()->viewMode(), QPrintPreviewWidget::AllPagesView);
        for (const char *name : {"nextPageAction", "previousPageAction", "firstPageAction",
                                 "lastPageAction", "fitWidthAction", "fitPageAction"})
            QVERIFY2(!Action(preview, name)->isEnabled(), name);
        QVERIFY(!fitWidth->isChecked());

        Action(preview, "singleModeAction")->trigger();
        QCOMPARE(preview.GetPreview()->viewMode(), QPrintPreviewWidget::SinglePageView);
        QVERIFY(Action(preview, "fitWidthAction")->isEnabled());
        QVERIFY(Action(preview, "firstPageAction")->isEnabled());
        // The fit checked last, fit width, is applied again.
        QVERIFY(fitWidth->isChecked());
        QCOMPARE(preview.GetPreview()->zoomMode(), QPrintPreviewWidget::FitToWidth);
    }

    void zoomBox()
    {
        PreviewEnvironment env;
        Report::DocumentNode document(QStringLiteral("Zoom"));
        document.AddParagraph(QStringLiteral("text"));
        Report::CssStyleSheet sheet;
        DlgPrintPreview2 preview(&document, &sheet);
        QComboBox *box = preview.GetZoomBox();
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, (QStringList{"12.5%", "25%", "50%", "100%", "125%", "150%", "200%", "400%",
                                     "800%"}));
        QLineEdit *editor = box->lineEdit();
        QVERIFY(editor && editor->validator());
        int pos = 0;
        QString typed = QStringLiteral("25000");
        QCOMPARE(editor->validator()->validate(typed, pos), QValidator::Invalid);
        typed = QStringLiteral("150%");
        QCOMPARE(editor->validator()->validate(typed, pos), QValidator::Acceptable);

        for (const QString &text : {QStringLiteral("0.5"), QStringLiteral("2500")}) {
            editor->setText(QStringLiteral("100%"));
            QFocusEvent in(QEvent::FocusIn);
            QCoreApplication::sendEvent(editor, &in);
            editor->selectAll();
            QTest::keyClicks(editor, text);
            QCOMPARE(editor->text(), text);
            QFocusEvent out(QEvent::FocusOut);
            QCoreApplication::sendEvent(editor, &out);
            QCOMPARE(editor->text(), QStringLiteral("100%"));
        }
        // Typing refuses the fifth digit before the point.
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("25000"));
        QCOMPARE(editor->text(), QStringLiteral("2500"));
    }

    void proposedExportNames()
    {
        PreviewEnvironment env;
        QTemporaryDir dir;
        Report::DocumentNode document(QStringLiteral("Accounts 2020"));
        document.AddParagraph(QStringLiteral("text"));
        Report::CssStyleSheet sheet;
        DlgPrintPreview2 preview(&document, &sheet);
        preview.SetDirectory(dir.path());
        ScriptedDialogs dialogs;
        dialogs.ExpectSaveAndDisplay([](QString &, bool &) { return false; });
        dialogs.ExpectSaveAndDisplay([](QString &, bool &) { return false; });
        Action(preview, "exportPdfAction")->trigger();
        Action(preview, "exportHtmlAction")->trigger();
        const auto asked = dialogs.Questions();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].text, QStringLiteral("Accounts 2020.pdf"));
        QCOMPARE(asked[0].detail, dir.path());
        QCOMPARE(asked[1].text, QStringLiteral("Accounts 2020.html"));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void exportOpensTheWrittenFile_data()
    {
        QTest::addColumn<bool>("display");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<int>("opened");
        QTest::newRow("display checked") << true << true << 1;
        QTest::newRow("display unchecked") << false << true << 0;
        QTest::newRow("export failed") << true << false << 0;
    }
    void exportOpensTheWrittenFile()
    {
        QFETCH(bool, display);
        QFETCH(bool, writable);
        QFETCH(int, opened);
        PreviewEnvironment env;
        QTemporaryDir dir;
        Report::DocumentNode document(QStringLiteral("Accounts 2020"));
        document.AddParagraph(QStringLiteral("text"));
        Report::CssStyleSheet sheet;
        DlgPrintPreview2 preview(&document, &sheet);
        preview.SetDirectory(dir.path());
        const QString target = writable ? dir.filePath(QStringLiteral("out.pdf"))
                                        : dir.filePath(QStringLiteral("missing/out.pdf"));
        QStringList openedPaths;
        const kiv::LocalFileOpener previous = kiv::SetLocalFileOpener([&](const QString &path) {
            openedPaths << path;
            return true;
        });
        ScriptedDialogs dialogs;
        dialogs.ExpectSaveAndDisplay([&](QString &fileName, bool &show) {
            fileName = target;
            show = display;
            return true;
        });
        if (!writable)
            dialogs.ExpectNotice(false, QStringLiteral("out.pdf"));
        Action(preview, "exportPdfAction")->trigger();
        kiv::SetLocalFileOpener(previous);
        QCOMPARE(openedPaths.size(), opened);
        if (opened)
            QCOMPARE(openedPaths[0], target);
        QCOMPARE(QFileInfo::exists(target), writable);
        // A failed export is reported with the file's name.
        QCOMPARE(env.messages.GetMessageCount(), writable ? 0 : 1);
        if (!writable) {
            const MsgMgrMessage message = env.messages.GetMessage(env.messages.GetMessageIds().first());
            QVERIFY(message.msgId.contains(QStringLiteral("ERR_FILENONSCRIVE")));
            QVERIFY(message.extraText.contains(target));
        }
    }

    void windowStateRoundTrips()
    {
        PreviewEnvironment env;
        Report::DocumentNode document(QStringLiteral("State"));
        Report::CssStyleSheet sheet;
        // Not maximised, at 30, 40, 900 x 700, custom zoom 2.
        const QString state = QStringLiteral("0 30 40 900 700 0 2 ");
        env.settings.PreviewWindow = state;
        {
            DlgPrintPreview2 preview(&document, &sheet);
            QCOMPARE(preview.GetPreview()->zoomFactor(), 2.0);
            // The Close command stores the state as closing the window does.
            Action(preview, "closeAction")->trigger();
        }
        QCOMPARE(env.settings.PreviewWindow, state);

        // Fit in view comes back as fit page; the zoom factor is then the preview's own.
        env.settings.PreviewWindow = QStringLiteral("0 30 40 900 700 2 1 ");
        {
            DlgPrintPreview2 preview(&document, &sheet);
            QVERIFY(Action(preview, "fitPageAction")->isChecked());
            QCOMPARE(preview.GetPreview()->zoomMode(), QPrintPreviewWidget::FitInView);
            preview.close();
        }
        QVERIFY(env.settings.PreviewWindow.startsWith(QStringLiteral("0 30 40 900 700 2 ")));
        QCOMPARE(env.settings.PreviewWindow.count(QLatin1Char(' ')), 7);

        // Escape ends the window without a close event; the state is stored all the same.
        env.settings.PreviewWindow = state;
        {
            DlgPrintPreview2 preview(&document, &sheet);
            preview.move(50, 60);
            preview.show();
            QTest::keyClick(&preview, Qt::Key_Escape);
            QVERIFY(!preview.isVisible());
        }
        QVERIFY(env.settings.PreviewWindow.startsWith(QStringLiteral("0 50 60 900 700 ")));
    }

    // Opened for the first time (no window state kept) the window takes 80 % of the screen's
    // free area each way, fitted to the page: a whole A4 page in sight, at least half the
    // screen high. Resized by the user, it opens at the user's size next time.
    void firstOpenShowsAWholePage()
    {
        PreviewEnvironment env;
        QVERIFY(env.settings.PreviewWindow.isEmpty());
        KivTestDocument doc;
        FillRows(doc, 3);
        TabReportCreator creator(doc.mov, VistaStampa(View(doc)));
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QSize available = screen->availableGeometry().size();
        {
            DlgPrintPreview2 preview(&creator, nullptr);
            preview.show();
            QCOMPARE(preview.size(), QSize(qRound(available.width() * 0.8),
                                           qRound(available.height() * 0.8)));
            PagePreviewWidget *view = preview.GetPreview();
            QCOMPARE(view->zoomMode(), QPrintPreviewWidget::FitInView);
            QVERIFY(Action(preview, "fitPageAction")->isChecked());
            const QSizeF page = preview.GetPrinter()->pageLayout().fullRect(QPageLayout::Point).size();
            QVERIFY(page.height() > page.width());
            const double pixelsPerPoint = view->zoomFactor() * view->logicalDpiY() / 72.0;
            const QSizeF shown = page * pixelsPerPoint;
            QVERIFY2(shown.width() <= view->viewport()->width() &&
                         shown.height() <= view->viewport()->height(),
                     qPrintable(QStringLiteral("page %1 x %2 in %3 x %4")
                                    .arg(shown.width())
                                    .arg(shown.height())
                                    .arg(view->viewport()->width())
                                    .arg(view->viewport()->height())));
            QVERIFY2(shown.height() >= available.height() / 2.0,
                     qPrintable(QStringLiteral("page %1 px high at %2 %")
                                    .arg(shown.height())
                                    .arg(view->zoomFactor() * 100)));
            preview.resize(520, 430);
            preview.reject();
        }
        QVERIFY(!env.settings.PreviewWindow.isEmpty());
        DlgPrintPreview2 again(&creator, nullptr);
        again.show();
        QCOMPARE(again.size(), QSize(520, 430));
    }

    // A store that has not kept its default composition yet has no last-selected one: the
    // report shows its defaults, and the title and the compositions command say so.
    void titleNamesTheDefaultCompositionNotStoredYet()
    {
        PreviewEnvironment env;
        CompositionCreator creator;
        TestStore store;
        QVERIFY(store.last.isEmpty());
        DlgPrintPreview2 preview(&creator, &store);
        QCOMPARE(preview.windowTitle(), QStringLiteral("Test report [Default]"));
        QCOMPARE(Action(preview, "compositionsAction")->text(), QStringLiteral("Default"));
        store.last = QStringLiteral("Year end");
        Action(preview, "settingsAction")->trigger();
        QCOMPARE(preview.windowTitle(), QStringLiteral("Test report [Year end]"));
    }

    void settingsStoreTheDefaultComposition()
    {
        PreviewEnvironment env;
        CompositionCreator creator;
        TestStore store;
        store.last = QStringLiteral("__default__");
        QVERIFY(!store.EsistePreferito(QStringLiteral("__default__")));
        DlgPrintPreview2 preview(&creator, &store);
        Action(preview, "settingsAction")->trigger();
        QVERIFY(store.EsistePreferito(QStringLiteral("__default__")));
        QCOMPARE(creator.nomePreferito, QStringLiteral("__default__"));
        QCOMPARE(creator.edits, 1);
        QVERIFY(preview.windowTitle().endsWith(QStringLiteral("[Default]")));
        QCOMPARE(preview.windowTitle(), QStringLiteral("Test report [Default]"));
    }

    void printWithoutPrinter()
    {
        PreviewEnvironment env;
        Report::DocumentNode document(QStringLiteral("Print"));
        document.AddParagraph(QStringLiteral("text"));
        Report::CssStyleSheet sheet;
        DlgPrintPreview2 preview(&document, &sheet);
        preview.show();
        QPrinter probe;
        if (probe.outputFormat() == QPrinter::NativeFormat)
            QSKIP("a printer is installed here");
        // The user learns why, and the print dialog still offers to print into a PDF file.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
        bool offeredPdf = false;
        ScriptedDialogs dialogs;
        dialogs.ExpectNotice(false, QStringLiteral("There is no default printer selected."))
            .ExpectPrint([&](kiv::PrintChoice &choice) {
                offeredPdf = choice.pdfOnly;
                choice.pdfFile = pdf;
                return true;
            });
        Action(preview, "printAction")->trigger();
        QCOMPARE(env.messages.GetMessageCount(), 1);
        const MsgMgrMessage message = env.messages.GetMessage(env.messages.GetMessageIds().first());
        QVERIFY(message.msgId.contains(QStringLiteral("STAMPANTE_NON_INSTALLATA")));
        QVERIFY(offeredPdf);
        QFile written(pdf);
        QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(pdf));
        QVERIFY(written.read(5) == "%PDF-");
        QVERIFY2(dialogs.Errors().isEmpty(), qPrintable(dialogs.Errors().join(QLatin1Char('\n'))));

        // Cancelled, nothing is written.
        QVERIFY(QFile::remove(pdf));
        dialogs.ExpectNotice(false, QStringLiteral("There is no default printer selected."))
            .ExpectPrint([](kiv::PrintChoice &) { return false; });
        Action(preview, "printAction")->trigger();
        QVERIFY(!QFileInfo::exists(pdf));
    }

    void landscapePageSetupLaysOutLandscape()
    {
        PreviewEnvironment env;
        KivTestDocument doc;
        FillRows(doc, 3);
        StruVista view = View(doc);
        view.DatiStampa.stampaOrizzontale = true;
        TabReportCreator creator(doc.mov, VistaStampa(view));
        DlgPrintPreview2 preview(&creator, nullptr);
        preview.show();
        QVERIFY(preview.GetOutput());
        QCOMPARE(preview.GetPrinter()->pageLayout().orientation(), QPageLayout::Landscape);
        const QRectF page = preview.GetPrinter()->pageLayout().fullRect(QPageLayout::Point);
        QVERIFY(page.width() > page.height());
    }

    void cutTextsAreReportedOnTheirRows_data()
    {
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<int>("expected");
        // Index 1 targets row 7, index 5 has no target.
        QTest::newRow("one cut text a target") << QList<int>{1, 5} << 1;
        QTest::newRow("two cut texts of one target") << QList<int>{1, 1, 5} << 2;
        QTest::newRow("no target") << QList<int>{5, -1} << 0;
    }

    void cutTextsAreReportedOnTheirRows()
    {
        QFETCH(QList<int>, indexes);
        QFETCH(int, expected);
        PreviewEnvironment env;
        env.messages.SetMsgDisplay(false);
        KivTestDocument doc;
        FillRows(doc, 10);
        CuttingCreator creator(doc.mov, indexes);
        DlgPrintPreview2 preview(&creator, nullptr);
        preview.show();
        QVERIFY(preview.GetOutput());
        // One message per cut text, for the target's table and row; none without a target.
        QCOMPARE(env.messages.GetMessageCount(), expected);
        for (const qulonglong id : env.messages.GetMessageIds()) {
            const MsgMgrMessage message = env.messages.GetMessage(id);
            QVERIFY(message.msgId.contains(QStringLiteral("LAYOUT_TEXT_EXCEEDS_SIZE")));
            QCOMPARE(message.text, QStringLiteral("Text length exceeds layout size."));
            QCOMPARE(message.table, static_cast<KivDataUnit *>(doc.mov));
            QCOMPARE(message.row, 7);
            QCOMPARE(message.column, 0);
        }
    }

    void cancelledLayoutShowsNothing()
    {
        PreviewEnvironment env;
        qint64 now = 0;
        env.clock = [&now] { return now += 100; };
        KivTestDocument doc;
        FillRows(doc, 150);
        TabReportCreator creator(doc.mov, VistaStampa(View(doc)));
        DlgPrintPreview2 preview(&creator, nullptr);
        // The first progress report, as the layout's operation starts, cancels.
        connect(&env.tool, &WaitTool::stateChanged, &env.tool, &WaitTool::Cancel);

        // Should the window run modally after all, it closes instead of hanging the test.
        QTimer::singleShot(3000, &preview, &QDialog::reject);
        QCOMPARE(preview.Exec(), 0);
        QVERIFY(!preview.isVisible());
        QVERIFY(!preview.GetOutput());
        QCOMPARE(preview.GetStatusBar()->currentMessage(), QStringLiteral("'Layouting' canceled."));
    }

    void progressStripAfterFourSeconds_data()
    {
        QTest::addColumn<int>("layoutMs");
        QTest::addColumn<bool>("shown");
        QTest::newRow("3 s layout") << 3000 << false;
        QTest::newRow("5 s layout") << 5000 << true;
    }
    void progressStripAfterFourSeconds()
    {
        QFETCH(int, layoutMs);
        QFETCH(bool, shown);
        PreviewEnvironment env;
        // The clock follows the layout's progress: at n per mille, n / 1000 of the layout's
        // time has passed.
        WaitTool *tool = &env.tool;
        env.clock = [tool, layoutMs] {
            return tool->IsRunning() ? qint64(layoutMs) * tool->GetProgress() / 1000 : qint64(0);
        };
        KivTestDocument doc;
        FillRows(doc, 300);
        TabReportCreator creator(doc.mov, VistaStampa(View(doc)));
        DlgPrintPreview2 preview(&creator, nullptr);
        preview.SetPollInterval(0);
        bool seen = false;
        connect(tool, &WaitTool::stateChanged, this,
                [&] { seen = seen || !preview.GetProgressWidget()->isHidden(); });
        // When the note came and went, as the status bar tells it.
        QElapsedTimer clock;
        clock.start();
        qint64 notedAt = -1;
        qint64 clearedAt = -1;
        connect(preview.GetStatusBar(), &QStatusBar::messageChanged, this,
                [&](const QString &message) {
                    if (message == QStringLiteral("'Layouting' done."))
                        notedAt = clock.elapsed();
                    else if (message.isEmpty() && notedAt >= 0 && clearedAt < 0)
                        clearedAt = clock.elapsed();
                });
        preview.show();
        QVERIFY(preview.GetOutput());
        QCOMPARE(seen, shown);
        QVERIFY(preview.GetProgressWidget()->isHidden());
        QCOMPARE(preview.GetStatusBar()->currentMessage(), QStringLiteral("'Layouting' done."));
        if (!shown)
            return;
        // The note stays for 2000 ms, then goes by itself. Its timer may end 5 % early, and the
        // note is seen a moment after the timer started: a note taken off after less than
        // 1800 ms was shown too short. How late it goes depends on the machine: the wait for it
        // has only a limit.
        QTRY_VERIFY_WITH_TIMEOUT(clearedAt >= 0, 60000);
        QCOMPARE(preview.GetStatusBar()->currentMessage(), QString());
        QVERIFY(notedAt >= 0);
        QVERIFY2(clearedAt - notedAt >= 1800,
                 qPrintable(QStringLiteral("the note went after %1 ms").arg(clearedAt - notedAt)));
    }
};

QTEST_MAIN(TestDlgPrintPreview2)

#include "tst_dlgprintpreview2.moc"
