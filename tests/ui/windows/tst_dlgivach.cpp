// The Swiss VAT return by the effective method from the accounting window: its period
// dialog as a real widget (cancel, accept, help), the adapter that exports the document for
// the plug-in and stores its compositions, and the whole command on a real double-entry
// book up to the PDF and HTML files of the preview, read back by outside programs.
#include "kivtest.h"

#include "modaldialogs.h"
#include "scripteddialogs.h"
#include "vatbook.h"

#include "applocaleinfo.h"
#include "contabasewindow.h"
#include "contexthelp.h"
#include "cssstylesheet.h"
#include "datibasecartella.h"
#include "dlgivach.h"
#include "documentnode.h"
#include "dlgprintpreview2.h"
#include "impostazionibase.h"
#include "ipreferiti.h"
#include "kdwindowmangager.h"
#include "reportpluginadapter.h"
#include "resocontoivach2011.h"
#include "tabselezionaperiodo.h"
#include "userdialogs.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Takes the place of the real help portal and notes the topics asked for. Both calls answer true,
// as if the help had opened, so nothing appears on screen during the test.
class RecordingHelp final : public kiv::HelpPortal
{
public:
    bool OpenHelpTopic(const QString &topic, const QString &) override
    {
        topics << topic;
        return true;
    }
    bool OpenPage(int) override { return true; }
    QStringList topics;
};

// Runs a program; its standard output, or a null text when it could not run or failed.
QString Run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // Waits without a time limit. The result is also false when the program could not be started,
    // and the null text then fails the comparisons of the callers.
    if (!process.waitForFinished(-1))
        return QString();
    // Written only once the program has finished, so a caller's starting value survives a failed
    // start. A non-zero exit still returns the output; the code is the way to notice it.
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Evaluates one expression with xmllint's HTML parser. The callers wrap it in string(...), which
// yields plain text instead of markup, and the trimming removes the line end that xmllint prints.
QString XPath(const QString &html, const QString &expression)
{
    return Run(QStringLiteral("xmllint"),
               {QStringLiteral("--html"), QStringLiteral("--xpath"), expression, html})
        .trimmed();
}

// Enters a date as a user would, in the dd.MM.yyyy form set in initTestCase(). A failed QVERIFY
// leaves only this helper; the calling test goes on, already marked as failed.
void TypeDate(QWidget *page, const char *name, const QString &text)
{
    auto *edit = page->findChild<QLineEdit *>(QLatin1String(name));
    QVERIFY(edit);
    edit->setText(text);
    // QLineEdit sends this signal on Return or on losing the focus, not on setText(), so it is
    // sent by hand to let the page take the date over.
    emit edit->editingFinished();
}

} // namespace

class TestDlgIvaCh : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        AppLocaleInfo *info = CreateAppLocaleInfo();
        QVERIFY(info);
        // Separators and date form are fixed here because the tests compare formatted text such as
        // 10'000.00 and type dates such as 31.03.2024.
        info->groupSeparator = QLatin1Char('\'');
        info->decimalPoint = QLatin1Char('.');
        info->dateFormat = QStringLiteral("dd.MM.yyyy");
        // Makes m_widgets the provider of the period dialogs, which the adapter and the window
        // command reach without being handed it. The previous provider is kept for
        // cleanupTestCase().
        m_previousDialogs = SetResocontoIvaChDialoghi(&m_widgets);
    }

    void cleanupTestCase()
    {
        // Put back here because m_widgets is a member of the test object and ends with it.
        SetResocontoIvaChDialoghi(m_previousDialogs);
        DeleteAppLocaleInfo();
    }

    void dialogPage()
    {
        ResocontoIvaCh2011 plugin;
        DatiSelezionaPeriodo period;
        // February lies inside the bounds of the full year 2024, so the check on the start date
        // below can tell the caller's period from the bounds.
        period.SetPeriodo(QStringLiteral("20240201"), QStringLiteral("20240229"));
        DatiSelezionaPeriodo bounds;
        bounds.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20241231"));
        bounds.periodoSpecificato = false;
        DlgIvaCh dialog(period, bounds, &plugin);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Swiss VAT tax report - effective method"));
        auto *tabs = dialog.findChild<QTabWidget *>();
        QVERIFY(tabs);
        // This return has no settings beyond the period, so the dialog holds the period page and
        // nothing else, and the tab takes its text from the page's window title.
        QCOMPARE(tabs->count(), 1);
        QVERIFY(qobject_cast<TabSelezionaPeriodo *>(tabs->widget(0)));
        QCOMPARE(tabs->tabText(0), tabs->widget(0)->windowTitle());
        QCOMPARE(dialog.GetPeriodo().GetDataInizio(), QStringLiteral("20240201"));

        RecordingHelp help;
        kiv::HelpPortal *previous = kiv::SetHelpPortal(&help);
        auto *box = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(box);
        box->button(QDialogButtonBox::Help)->click();
        // Restored before the comparison: a failing QCOMPARE returns at once and would leave the
        // portal pointing to a local object that is gone.
        kiv::SetHelpPortal(previous);
        QCOMPARE(help.topics, QStringList{QStringLiteral("RESOCONTOIVACH2011")});
    }

    // Cancel leaves the caller's period even after the page changed; OK takes it over.
    void cancelAndAccept()
    {
        ResocontoIvaCh2011 plugin;
        DatiSelezionaPeriodo period;
        period.SetPeriodo(QStringLiteral("20240201"), QStringLiteral("20240229"));
        DatiSelezionaPeriodo bounds;
        bounds.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20241231"));
        bounds.periodoSpecificato = false;
        {
            ModalDialogs modal;
            // The script has to be registered before the call, because ModificaPeriodoEffettivo()
            // shows a modal dialog and returns only once that is closed.
            modal.Run<DlgIvaCh>([](DlgIvaCh *dialog) {
                TypeDate(dialog, "startDateEdit", QStringLiteral("01.03.2024"));
                ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
            });
            // Cancel is reported as false, and the 1 March typed into the page does not reach
            // period, which still starts on 20240201.
            QVERIFY(!m_widgets.ModificaPeriodoEffettivo(period, bounds, &plugin, nullptr));
        }
        QCOMPARE(period.GetDataInizio(), QStringLiteral("20240201"));
        {
            ModalDialogs modal;
            modal.Run<DlgIvaCh>([](DlgIvaCh *dialog) {
                TypeDate(dialog, "startDateEdit", QStringLiteral("01.01.2024"));
                TypeDate(dialog, "endDateEdit", QStringLiteral("31.03.2024"));
                ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
            });
            // The same call with OK returns true and writes both ends back: 01.01.2024 becomes
            // 20240101 and 31.03.2024 becomes 20240331.
            QVERIFY(m_widgets.ModificaPeriodoEffettivo(period, bounds, &plugin, nullptr));
        }
        QCOMPARE(period.GetDataInizio(), QStringLiteral("20240101"));
        QCOMPARE(period.GetDataFine(), QStringLiteral("20240331"));
    }

    // The adapter: one export at construction, one more before the first report and after
    // every accepted edit; the composition is the period under the plug-in's id.
    void adapter()
    {
        vattest::Globals globals;
        QVERIFY(globals.ok);
        vattest::Holder book(IdApplicazione::FromString(QStringLiteral("100.110")));
        QVERIFY(Fill(book));
        ResocontoIvaCh2011 plugin;
        // The rounding is set by hand, as this test drives the plug-in directly: two decimals,
        // halves rounded up.
        plugin.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        ReportPluginAdapter adapter(book.document, &plugin);
        // The adapter counts its exports, and this count is how the test sees when the document is
        // read again. Here it is 1, before any report was asked for.
        QCOMPARE(adapter.GetNumeroEsportazioni(), 1);
        QVERIFY(plugin.datiXml);
        QVERIFY(plugin.datiXml->contains("<AC2"));
        QCOMPARE(adapter.GetTitoloReport(), QStringLiteral("Swiss VAT report - effective method"));
        QCOMPARE(adapter.GetOrientamentoPagina(), 2);
        {
            Report::DocumentNode document;
            Report::CssStyleSheet sheet;
            // Two reports raise the count only from 1 to 2: the first exports again and the second
            // reuses that result.
            QVERIFY(adapter.CreaReport(&document, &sheet, QSizeF(595, 842), QMarginsF()));
            QVERIFY(adapter.CreaReport(&document, &sheet, QSizeF(595, 842), QMarginsF()));
        }
        QCOMPARE(adapter.GetNumeroEsportazioni(), 2);

        IPreferiti store(book.document, plugin.GetId(), plugin.GetDescrizione());
        QString name = QStringLiteral("__default__");
        {
            ModalDialogs modal;
            modal.Run<DlgIvaCh>([](DlgIvaCh *dialog) {
                // The page has to be switched to a selected period before the two dates are typed.
                auto *selection = dialog->findChild<QRadioButton *>(
                    QStringLiteral("periodSelectionRadioButton"));
                selection->setChecked(true);
                TypeDate(dialog, "startDateEdit", QStringLiteral("01.01.2024"));
                TypeDate(dialog, "endDateEdit", QStringLiteral("31.03.2024"));
                ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
            });
            QVERIFY(adapter.ModificaPreferito(&store, name, nullptr));
        }
        // The accepted edit only marks the export as out of date. The plug-in's command parameters
        // already hold the new end date, while the export itself waits for the next report, which
        // brings the count to 3.
        QVERIFY(adapter.IsEsportazioneScaduta());
        QCOMPARE(plugin.parametriComando.value("period_end"), QStringLiteral("20240331"));
        {
            Report::DocumentNode document;
            Report::CssStyleSheet sheet;
            QVERIFY(adapter.CreaReport(&document, &sheet, QSizeF(595, 842), QMarginsF()));
        }
        QCOMPARE(adapter.GetNumeroEsportazioni(), 3);
        // A composition of another period read as the preview reads it, without a dialog:
        // the next report exports that period, or its heading would stand over the figures
        // of the first quarter.
        {
            // The second plug-in serves only to produce the XML of another composition, April to
            // June. Reading that XML changes the parameters of the first plug-in without any
            // dialog.
            ResocontoIvaCh2011 second;
            second.selezionePeriodo.SetPeriodo(QStringLiteral("20240401"),
                                               QStringLiteral("20240630"));
            const ParametriDlgAdapter source(&second);
            adapter.GetParametri()->LeggiDaXml(source.ScriviInXml());
        }
        QCOMPARE(plugin.parametriComando.value("period_begin"), QStringLiteral("20240401"));
        QCOMPARE(plugin.parametriComando.value("period_end"), QStringLiteral("20240630"));
        {
            Report::DocumentNode document;
            Report::CssStyleSheet sheet;
            QVERIFY(adapter.CreaReport(&document, &sheet, QSizeF(595, 842), QMarginsF()));
            QVERIFY(adapter.CreaReport(&document, &sheet, QSizeF(595, 842), QMarginsF()));
        }
        // Again two reports and one export, from 3 to 4: reading the XML made the export out of
        // date, and the first report cleared that.
        QCOMPARE(adapter.GetNumeroEsportazioni(), 4);
        // The stored composition reads back into a fresh plug-in.
        ResocontoIvaCh2011 other;
        ParametriDlgAdapter stored(&other);
        // The store still holds January to March, although the live plug-in has moved on to the
        // second quarter: reading XML into the adapter does not alter the stored composition.
        QVERIFY(store.GetParametriPreferito(name, stored));
        QCOMPARE(other.selezionePeriodo.GetDataInizio(), QStringLiteral("20240101"));
        QCOMPARE(other.selezionePeriodo.GetDataFine(), QStringLiteral("20240331"));
        // The root element bears the plug-in's id, and the period is its first child.
        QCOMPARE(stored.ScriviInXml().tagName(), QStringLiteral("RESOCONTOIVACH2011"));
        QCOMPARE(stored.ScriviInXml().firstChildElement().tagName(),
                 QStringLiteral("DatiSelezionaPeriodo"));
    }

    // The window's command on a real book, through the preview to its files.
    void endToEnd()
    {
        // A missing checker is a broken setup, not a reason to pass: fail and name it.
        for (const char *tool : {"xmllint", "pdftotext", "qpdf", "pdfinfo"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 missing: scripts/install-deps.sh installs it")
                                     .arg(QLatin1String(tool))));
        }
        vattest::Globals globals;
        QVERIFY(globals.ok);
        // Local settings keep this run apart from whatever was set globally. They must outlive the
        // window, and the previous ones are put back once it is gone.
        ImpostazioniBase settings;
        ImpostazioniBase *previousSettings = GetImpostazioniBase();
        SetImpostazioniBase(&settings);
        vattest::Holder book(IdApplicazione::FromString(QStringLiteral("100.110")));
        QVERIFY(Fill(book));
        DatiBaseCartella data = book.document->GetDatiBase();
        // The German locale of the document selects the German form of the return, which the "_de"
        // at the end of the version text in the PDF confirms later.
        data.SetCurrentLocale(QLocale(QStringLiteral("de_CH")));
        book.document->SetDatiBase(data, nullptr);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("return.pdf"));
        const QString html = dir.filePath(QStringLiteral("return.html"));
        ScriptedDialogs dialogs;
        kiv::UserDialogs *previousDialogs = kiv::SetUserDialogs(&dialogs);
        // The answers are used in the order in which they are queued: first the PDF name, then the
        // HTML name. That must match the order of the two export actions triggered in the preview.
        // With show set to false no viewer is opened.
        dialogs.ExpectSaveAndDisplay([&](QString &fileName, bool &show) {
            fileName = pdf;
            show = false;
            return true;
        });
        dialogs.ExpectSaveAndDisplay([&](QString &fileName, bool &show) {
            fileName = html;
            show = false;
            return true;
        });
        bool shown = false;
        {
            ContaBaseWindow window(book.document);
            QAction *command = nullptr;
            // The command is found by its English text, so this lookup depends on the program
            // running in English.
            for (QAction *action : window.findChildren<QAction *>()) {
                if (action->text() == QLatin1String("Effective method..."))
                    command = action;
            }
            QVERIFY(command);
            QVERIFY(command->isEnabled());
            ModalDialogs modal(20000);
            // Two modal dialogs follow each other within the one call below: the period dialog,
            // accepted as it opens, and then the preview.
            modal.Press<DlgIvaCh>(QDialogButtonBox::Ok);
            modal.Run<DlgPrintPreview2>([](DlgPrintPreview2 *preview) {
                for (const char *name : {"exportPdfAction", "exportHtmlAction"}) {
                    // An action that is not found is passed over here and shows up later as a
                    // missing file. The reject() after the loop closes the preview; otherwise the
                    // command would not return.
                    if (auto *action = preview->findChild<QAction *>(QLatin1String(name)))
                        action->trigger();
                }
                preview->reject();
            });
            // Runs the whole command and comes back after both dialogs are closed. Leaving the
            // preview through reject() still counts as shown.
            shown = window.RiassuntoIvaCHVisualizza();
        }
        // The scripted dialogs and the settings are local, so the previous ones go back before the
        // checks below, each of which returns from the test when it fails.
        kiv::SetUserDialogs(previousDialogs);
        SetImpostazioniBase(previousSettings);
        QVERIFY(shown);
        QVERIFY(QFileInfo::exists(pdf));
        QVERIFY(QFileInfo::exists(html));

        // 10,800 at 8 % = 10,000 + 800; 3,240 at 8 % = 3,000 + 240; 800 - 240 = 560.
        const auto cell = [&html](const char *mark) {
            // Finds an element by its data-test-node mark rather than by its place in the table,
            // so changes of layout do not disturb the checks.
            return XPath(html, QStringLiteral("string(//*[@data-test-node='%1'])")
                                   .arg(QLatin1String(mark)));
        };
        QCOMPARE(cell("TVA_299"), QStringLiteral("10'000.00"));
        QCOMPARE(cell("TVA_301_POST"), QStringLiteral("800.00"));
        QCOMPARE(cell("TVA_400"), QStringLiteral("240.00"));
        QCOMPARE(cell("TVA_500"), QStringLiteral("560.00"));
        // The total carries the opposite sign of the 560.00 payable, and the difference after it
        // has to be zero for the return to agree with the book.
        QCOMPARE(cell("TVA_KIV_TOT"), QStringLiteral("-560.00"));
        QCOMPARE(cell("TVA_KIV_REP_DIF"), QStringLiteral("0.00"));
        QVERIFY(XPath(html, QStringLiteral("string(//*[@data-test-node='TVA_KIV_REP_DIF']/@class)"))
                    .contains(QLatin1String("normal")));

        const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.contains(QLatin1String("560.00")));
        QVERIFY(text.contains(QLatin1String("Version 20121030ef_de")));
        // Starts at -1 so that a qpdf run that never finished cannot be mistaken for a successful
        // check with code 0.
        int exitCode = -1;
        (void)Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &exitCode);
        QCOMPARE(exitCode, 0);
        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"));
        const QRegularExpressionMatch match = size.match(info);
        QVERIFY2(match.hasMatch(), qPrintable(info));
        // pdfinfo prints the width before the height, so a smaller first number means that the
        // page is upright.
        QVERIFY(match.captured(1).toDouble() < match.captured(2).toDouble());
    }

private:
    // Must stay alive while it is installed as the dialog provider, hence a member and not a local
    // of initTestCase().
    IvaChDialoghiWidgets m_widgets;
    ResocontoIvaChDialoghi *m_previousDialogs = nullptr;

    // V80 (due, 8.0, Gr1 "200;301") and M80 (recoverable, 8.0, Gr1 "400"); a sale of
    // 10,800.00 with V80 and a purchase of 3,240.00 with M80.
    static bool Fill(vattest::Holder &book)
    {
        using namespace kiv::col;
        // Gr1 links a code to the boxes of the return, with ";" between several. The tax of M80
        // goes to 400, where endToEnd() reads 240.00; only V80 is marked as due.
        const QVector<TipoRiga> codes = {
            vattest::Row({{VatCodes::VatCode, "V80"}, {VatCodes::IsDue, "1"},
                          {VatCodes::VatRate, "8.0"}, {VatCodes::Gr1, "200;301"},
                          {VatCodes::VatAccount, "2200"}}),
            vattest::Row({{VatCodes::VatCode, "M80"}, {VatCodes::VatRate, "8.0"},
                          {VatCodes::Gr1, "400"}, {VatCodes::VatAccount, "1170"}})};
        const QVector<TipoRiga> moves = {
            vattest::DoubleEntryMove("sale", "20240110", "V80", "1000", "3000", "10800.00"),
            vattest::DoubleEntryMove("purchase", "20240115", "M80", "4000", "1000", "3240.00")};
        // The logic is tested first, so a book without one gives false here, and the QVERIFY
        // around Fill() stops the test before it reads an empty book.
        return book.Logic() && vattest::FillDoubleEntry(book.Logic(), codes, moves);
    }
};

QTEST_MAIN(TestDlgIvaCh)

#include "tst_dlgivach.moc"
