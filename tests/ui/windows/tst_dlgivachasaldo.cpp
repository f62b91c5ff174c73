// The Swiss VAT return by the flat-rate method from the accounting window: its dialog of the
// rates and the period as real widgets (the form, OK, Cancel, locked rates, help), and the
// whole command on real double-entry books: a wrong set-up of the VAT codes posted at its
// cell with no dialog opened, and a typed rate up to the PDF and HTML files of the preview,
// read back by outside programs.
#include "kivtest.h"

#include "modaldialogs.h"
#include "scripteddialogs.h"
#include "vatbook.h"

#include "applocaleinfo.h"
#include "contabasewindow.h"
#include "datibasecartella.h"
#include "dlgivach.h"
#include "dlgivachasaldo.h"
#include "dlgprintpreview2.h"
#include "impostazionibase.h"
#include "ipreferiti.h"
#include "reportpluginadapter.h"
#include "resocontoivach2011.h"
#include "resocontoivachasaldo2011.h"
#include "tabivachasaldo.h"
#include "tabselezionaperiodo.h"
#include "userdialogs.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// Starts the program, waits without a time limit and returns what it wrote to standard output,
// read as UTF-8; standard error is not part of the result. If the program cannot be started the
// result is an empty string and exitCode keeps the caller's value, so callers preset it to
// something other than success.
QString Run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1))
        return QString();
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Evaluates one XPath expression on an HTML file through xmllint. The --html parser is needed
// because the file need not be well-formed XML, and the result is trimmed because xmllint ends its
// output with a line break, which would spoil exact comparisons.
QString XPath(const QString &html, const QString &expression)
{
    return Run(QStringLiteral("xmllint"),
               {QStringLiteral("--html"), QStringLiteral("--xpath"), expression, html})
        .trimmed();
}

// The index is the figure: 0 is code 321, 1 is 331, 2 is 320 and 3 is 330. The label names below,
// the locked array, cifraTrovata and the strings from Enabled() follow the same order, so a change
// here has to be made in all of them.
const char *const kSpinBoxes[] = {"vatRate1SpinBox", "vatRate2SpinBox", "vatRate1_2010SpinBox",
                                  "vatRate2_2010SpinBox"};
const char *const kLabels[] = {"vatRate1Label", "vatRate2Label", "vatRate1_2010Label",
                               "vatRate2_2010Label"};

// Looks the box up by object name anywhere below the given widget, so it serves the bare page and
// the whole dialog alike. The result is null if there is no such box; figura must be 0 to 3, as it
// is not checked.
QDoubleSpinBox *Box(QWidget *dialog, int figura)
{
    return dialog->findChild<QDoubleSpinBox *>(QLatin1String(kSpinBoxes[figura]));
}

// The year 2024 as the range handed to the dialogs. The flag is cleared after SetPeriodo, so it
// ends up false whatever that call does with it.
DatiSelezionaPeriodo Bounds()
{
    DatiSelezionaPeriodo bounds;
    bounds.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20241231"));
    bounds.periodoSpecificato = false;
    return bounds;
}

// The enabled state of the four boxes and their labels, "1" enabled, per figure.
QString Enabled(QWidget *dialog)
{
    QString flags;
    for (int f = 0; f < 4; ++f) {
        // A box that does not exist counts as disabled, so a "0" alone does not prove that a rate
        // is locked. Where that matters, a "1" for the same figure is seen first or the box's
        // value is read as well.
        const bool box = Box(dialog, f) && Box(dialog, f)->isEnabled();
        auto *label = dialog->findChild<QLabel *>(QLatin1String(kLabels[f]));
        // Box and label must both be enabled for a "1": a lock that greyed just one of the two
        // would give "0" here, and an unlock that forgot one would too.
        flags += box && label && label->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    }
    return flags;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, between initTestCase and
// cleanupTestCase. The tests share the application's locale data and the registered maker of the
// VAT dialogs; books, plug-ins and settings are made by each test that needs them.
class TestDlgIvaChASaldo : public QObject
{
    Q_OBJECT

private slots:
    // Separators and date format are given fixed values here instead of those of the machine,
    // since later tests compare formatted amounts such as 61.00 as text.
    void initTestCase()
    {
        KIV_TEST_INIT();
        AppLocaleInfo *info = CreateAppLocaleInfo();
        QVERIFY(info);
        info->groupSeparator = QLatin1Char('\'');
        info->decimalPoint = QLatin1Char('.');
        info->dateFormat = QStringLiteral("dd.MM.yyyy");
        // From here on the VAT reports open their dialogs through m_widgets. The call returns the
        // maker registered before, which is kept so that cleanupTestCase can put it back.
        m_previousDialogs = SetResocontoIvaChDialoghi(&m_widgets);
    }

    // The registered maker is a member of this object, so it has to be taken out before the object
    // goes, or the global pointer would dangle.
    void cleanupTestCase()
    {
        SetResocontoIvaChDialoghi(m_previousDialogs);
        DeleteAppLocaleInfo();
    }

    // The form as it is written down: names, texts, size, boxes and spacers.
    void form()
    {
        ResocontoIvaChASaldoParam parameters;
        TabIvaChASaldo page(&parameters, nullptr);
        QCOMPARE(page.objectName(), QStringLiteral("TabIvaChASaldo"));
        QCOMPARE(page.windowTitle(), QStringLiteral("Options"));
        QCOMPARE(page.size(), QSize(323, 333));
        // The texts are compared character by character, so the double space in the two "2. vat
        // rate" labels belongs to the expected value and must stay as it is.
        const QStringList texts = {"1. vat rate (code 321)", "2. vat  rate (code 331)",
                                   "1. vat rate (code 320 - until 31.12.2010)",
                                   "2. vat  rate (code 330 - until 31.12.2010)"};
        auto *grid = page.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
        QVERIFY(grid);
        // Grid row of each figure. Row 2 is left out because it holds the fixed gap between the
        // two current rates and the two older ones: figure 2 therefore sits in row 3, not in row
        // 2.
        const int rows[] = {0, 1, 3, 4};
        for (int f = 0; f < 4; ++f) {
            auto *label = page.findChild<QLabel *>(QLatin1String(kLabels[f]));
            QVERIFY(label);
            QCOMPARE(label->text(), texts.at(f));
            QDoubleSpinBox *box = Box(&page, f);
            QVERIFY(box);
            QCOMPARE(box->suffix(), QStringLiteral("%"));
            QCOMPARE(box->minimum(), 0.0);
            QCOMPARE(box->maximum(), 99.99);
            QCOMPARE(box->decimals(), 2);
            QCOMPARE(box->singleStep(), 1.0);
            QCOMPARE(grid->itemAtPosition(rows[f], 0)->widget(), label);
            QCOMPARE(grid->itemAtPosition(rows[f], 1)->widget(), box);
        }
        // spacerItem() gives null for a layout item that holds a widget, so the check below fails
        // if a label or a box ever moves into the gap's row.
        QSpacerItem *gap = grid->itemAtPosition(2, 0)->spacerItem();
        QVERIFY(gap);
        QCOMPARE(gap->sizeHint(), QSize(20, 10));
        QCOMPARE(gap->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(gap->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        auto *column = page.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout"));
        QVERIFY(column);
        QCOMPARE(column->count(), 2);
        // The second item of the column is the stretch below the rates: with its Expanding policy
        // it takes the spare height, so the rows stay together at the top when the dialog grows.
        QSpacerItem *rest = column->itemAt(1)->spacerItem();
        QVERIFY(rest);
        QCOMPARE(rest->sizeHint(), QSize(20, 190));
        QCOMPARE(rest->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }

    // The dialog is built but not executed, so pages, locks and help button can be examined
    // directly, without a modal loop to answer.
    void dialogPages()
    {
        ResocontoIvaChASaldo2011 plugin;
        ResocontoIvaChASaldoParam parameters;
        parameters.percentualeAliquota1 = 6.1;
        DlgIvaChASaldo dialog(&plugin, &parameters, Bounds());
        QCOMPARE(dialog.windowTitle(),
                 QStringLiteral("Swiss VAT tax report - flat tax rate method"));
        QCOMPARE(dialog.GetTitle(), dialog.windowTitle());
        auto *tabs = dialog.findChild<QTabWidget *>();
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Options"));
        QVERIFY(qobject_cast<TabIvaChASaldo *>(tabs->widget(0)));
        QVERIFY(qobject_cast<TabSelezionaPeriodo *>(tabs->widget(1)));
        QCOMPARE(tabs->tabText(1), tabs->widget(1)->windowTitle());
        QCOMPARE(Box(&dialog, 0)->value(), 6.1);
        QCOMPARE(Enabled(&dialog), QStringLiteral("1111"));
        // Each call locks one figure, and the flags show which: rate 2 is the second character,
        // hence "1011". The other three follow in mixed order, to end at "0000" whatever the
        // sequence.
        dialog.DisabilitaAliquota2();
        QCOMPARE(Enabled(&dialog), QStringLiteral("1011"));
        dialog.DisabilitaAliquota2_2010();
        dialog.DisabilitaAliquota1_2010();
        dialog.DisabilitaAliquota1();
        QCOMPARE(Enabled(&dialog), QStringLiteral("0000"));

        // Help opens the plug-in's topic, here and in the effective method's dialog.
        {
            HelpTopics help;
            dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Help)->click();
            ResocontoIvaCh2011 effective;
            DlgIvaCh other(DatiSelezionaPeriodo(), Bounds(), &effective);
            other.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Help)->click();
            // Both clicks land in the same list, in click order, so this also proves that each
            // dialog passes the topic of its own plug-in.
            QCOMPARE(help.topics, (QStringList{"RESOCONTOIVACHASALDO2011", "RESOCONTOIVACH2011"}));
        }
        // Without a plug-in the help button does nothing.
        {
            HelpTopics help;
            DlgIvaChASaldo orphan(nullptr, &parameters, Bounds());
            orphan.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Help)->click();
            QCOMPARE(help.topics, QStringList());
        }
        // Once the rates page is gone, locking a rate does nothing.
        delete tabs->widget(0);
        dialog.DisabilitaAliquota1();
        QCOMPARE(tabs->count(), 1);
    }

    // OK without a change writes back what the boxes show, the locked ones too.
    void okWritesShownRates()
    {
        ResocontoIvaChASaldoParam parameters;
        // The four values cover what a box does to a number it cannot show. With two decimals and
        // a range of 0 to 99.99, 6.128 becomes 6.13, 150 becomes 99.99, -2 becomes 0 and 2.345
        // becomes 2.35; these are the values expected back after OK.
        parameters.percentualeAliquota1 = 6.128;
        parameters.percentualeAliquota2 = 150;
        parameters.percentualeAliquota1_2010 = -2;
        parameters.percentualeAliquota2_2010 = 2.345;
        // Figures 1 and 3 are locked, which the dialog shows as "1010". Their rates, 150 and
        // 2.345, still come back adjusted, so a lock stops typing but not the writing back.
        const bool locked[4] = {false, true, false, true};
        ResocontoIvaChASaldo2011 plugin;
        {
            ModalDialogs modal;
            // The action is queued before the call that opens the dialog, because that call does
            // not return until the dialog is closed; the lambda then runs against the open dialog.
            modal.Run<DlgIvaChASaldo>([](DlgIvaChASaldo *dialog) {
                QCOMPARE(Enabled(dialog), QStringLiteral("1010"));
                ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
            });
            QVERIFY(
                m_widgets.ModificaParametriASaldo(parameters, Bounds(), locked, &plugin, nullptr));
            // Nothing left in the queue means that the dialog really opened; without this a call
            // that returned true with no dialog would pass.
            QCOMPARE(modal.Remaining(), 0);
        }
        QCOMPARE(parameters.percentualeAliquota1, 6.13);
        QCOMPARE(parameters.percentualeAliquota2, 99.99);
        QCOMPARE(parameters.percentualeAliquota1_2010, 0.0);
        QCOMPARE(parameters.percentualeAliquota2_2010, 2.35);
        // Cancel leaves the record, even after a box and the period page changed.
        const ResocontoIvaChASaldoParam before = parameters;
        {
            ModalDialogs modal;
            modal.Run<DlgIvaChASaldo>([](DlgIvaChASaldo *dialog) {
                Box(dialog, 0)->setValue(7.7);
                ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
            });
            QVERIFY(
                !m_widgets.ModificaParametriASaldo(parameters, Bounds(), locked, &plugin, nullptr));
        }
        QCOMPARE(parameters, before);
    }

    // The plug-in's editing: a typed rate is taken over only on OK; a rate stored for a
    // figure no code names is 0 afterwards.
    void pluginDialog()
    {
        ResocontoIvaChASaldo2011 plugin;
        // Only figure 321 is marked as named by a code, so the dialog opens with "1000". The 3.3
        // stored for figure 3 is shown as 0.0, survives Cancel, and is replaced by 0 once OK
        // writes the boxes back.
        plugin.cifraTrovata[0] = true;
        plugin.parametri.percentualeAliquota1 = 5.0;
        plugin.parametri.percentualeAliquota2_2010 = 3.3;
        const ResocontoIvaChASaldoParam before = plugin.parametri;
        {
            ModalDialogs modal;
            modal.Run<DlgIvaChASaldo>([](DlgIvaChASaldo *dialog) {
                QCOMPARE(Enabled(dialog), QStringLiteral("1000"));
                QCOMPARE(Box(dialog, 3)->value(), 0.0);
                Box(dialog, 0)->setValue(6.1);
                ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
            });
            QVERIFY(!plugin.ModificaParametri(nullptr));
        }
        QCOMPARE(plugin.parametri, before);
        {
            ModalDialogs modal;
            modal.Run<DlgIvaChASaldo>([](DlgIvaChASaldo *dialog) {
                Box(dialog, 0)->setValue(6.1);
                ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
            });
            QVERIFY(plugin.ModificaParametri(nullptr));
        }
        QCOMPARE(plugin.parametri.percentualeAliquota1, 6.1);
        QCOMPARE(plugin.parametri.percentualeAliquota2_2010, 0.0);

        // Rates from the codes: every box locked, 321 showing the code's rate.
        plugin.aliquoteDaCodiciIva = true;
        plugin.aliquotaCodici[0] = 6.1;
        // A stored rate that differs from the code's 6.1 on purpose: if the stored 4.0 won, the
        // box would not read "6.10%" and the record would not hold 6.1 after OK.
        plugin.parametri.percentualeAliquota1 = 4.0;
        {
            ModalDialogs modal;
            modal.Run<DlgIvaChASaldo>([](DlgIvaChASaldo *dialog) {
                QCOMPARE(Enabled(dialog), QStringLiteral("0000"));
                QCOMPARE(Box(dialog, 0)->text(), QStringLiteral("6.10%"));
                ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
            });
            QVERIFY(plugin.ModificaParametri(nullptr));
        }
        QCOMPARE(plugin.parametri.percentualeAliquota1, 6.1);
    }

    // Two codes naming 331 with different rates: the message sits at the second one's rate,
    // and neither the dialog nor the preview opens.
    void commandRefusesCodes()
    {
        // Declared before the book, so it is destroyed after it; the book and its window rely on
        // these globals while they live.
        vattest::Globals globals;
        QVERIFY(globals.ok);
        using namespace kiv::col;
        vattest::Holder book(IdApplicazione::FromString(QStringLiteral("100.110")));
        // The codes agree in all but name and rate, 2.4 against 2.5. Both put their amounts under
        // 331, and one figure cannot have two rates.
        const QVector<TipoRiga> codes = {vattest::Row({{VatCodes::VatCode, "S24"},
                                                       {VatCodes::IsDue, "1"},
                                                       {VatCodes::VatRate, "2.4"},
                                                       {VatCodes::VatRateOnGross, "1"},
                                                       {VatCodes::Gr1, "200;331"},
                                                       {VatCodes::VatAccount, "2200"}}),
                                         vattest::Row({{VatCodes::VatCode, "S25"},
                                                       {VatCodes::IsDue, "1"},
                                                       {VatCodes::VatRate, "2.5"},
                                                       {VatCodes::VatRateOnGross, "1"},
                                                       {VatCodes::Gr1, "200;331"},
                                                       {VatCodes::VatAccount, "2200"}})};
        QVERIFY(vattest::FillDoubleEntry(book.Logic(), codes, {}));
        // Filling the book may leave messages of its own. They are cleared so that the exact list
        // compared at the end comes from the command.
        ToolMgr::GetMsgMgr()->ClearList(book.document);
        // Starts as true, the opposite of the expected result, so the check below passes only if
        // the command really returned false.
        bool shown = true;
        {
            ContaBaseWindow window(book.document);
            QAction *command = Command(window);
            QVERIFY(command);
            QVERIFY(command->isEnabled());
            ModalDialogs modal(3000);
            // Called directly rather than through the action, because the return value is wanted
            // here; endToEnd goes through the action instead.
            shown = window.RiassuntoIvaCHASaldoVisualizza();
            QCOMPARE(modal.Answered().size(), 0);
        }
        QVERIFY(!shown);
        QCOMPARE(vattest::Messages(book.document),
                 QStringList{QStringLiteral("IVAASALDO_ALIQUOTEDIVERSE  110 1 1016")});
    }

    // The window's command on a real book, a rate typed, through the preview to its files.
    void endToEnd()
    {
        // Checked before any global is replaced, so skipping leaves nothing to restore.
        for (const char *tool : {"xmllint", "pdftotext", "qpdf"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP("outside tools missing (scripts/install-deps.sh installs them)");
        }
        vattest::Globals globals;
        QVERIFY(globals.ok);
        ImpostazioniBase settings;
        ImpostazioniBase *previousSettings = GetImpostazioniBase();
        SetImpostazioniBase(&settings);
        using namespace kiv::col;
        vattest::Holder book(IdApplicazione::FromString(QStringLiteral("100.110")));
        // The code names 321 but carries the rate 0, so the rate has to be typed: box 0 is open
        // and the other three are locked, as no code names their figures.
        const QVector<TipoRiga> codes = {vattest::Row({{VatCodes::VatCode, "C321"},
                                                       {VatCodes::IsDue, "1"},
                                                       {VatCodes::VatRate, "0"},
                                                       {VatCodes::Gr1, "200;321"},
                                                       {VatCodes::VatAccount, "2200"}})};
        const QVector<TipoRiga> moves = {
            vattest::DoubleEntryMove("sale", "20240110", "C321", "1000", "3000", "1000.00")};
        QVERIFY(vattest::FillDoubleEntry(book.Logic(), codes, moves));
        // The base data are fetched as a copy, changed and set again; changing the copy alone
        // would leave the document's locale as it was.
        DatiBaseCartella data = book.document->GetDatiBase();
        data.SetCurrentLocale(QLocale(QStringLiteral("de_CH")));
        book.document->SetDatiBase(data, nullptr);
        ToolMgr::GetMsgMgr()->ClearList(book.document);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("flat.pdf"));
        const QString html = dir.filePath(QStringLiteral("flat.html"));
        ScriptedDialogs dialogs;
        kiv::UserDialogs *previousDialogs = kiv::SetUserDialogs(&dialogs);
        // The answers are used up in the order they are queued, first the PDF and then the HTML
        // name, so the preview below must trigger its two exports in that same order. The lambda
        // copies the name, because the loop variable is gone by the time it runs.
        for (const QString &file : {pdf, html}) {
            dialogs.ExpectSaveAndDisplay([file](QString &fileName, bool &show) {
                fileName = file;
                show = false;
                return true;
            });
        }
        bool shown = false;
        {
            ContaBaseWindow window(book.document);
            QAction *command = Command(window);
            QVERIFY(command);
            ModalDialogs modal(20000);
            modal.Run<DlgIvaChASaldo>([](DlgIvaChASaldo *dialog) {
                QCOMPARE(Enabled(dialog), QStringLiteral("1000"));
                Box(dialog, 0)->setValue(6.1);
                ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
            });
            modal.Run<DlgPrintPreview2>([](DlgPrintPreview2 *preview) {
                for (const char *name : {"exportPdfAction", "exportHtmlAction"}) {
                    // An action that is not found is passed over here; the check that its file
                    // exists fails later instead. Closing the preview afterwards is what lets the
                    // command return.
                    if (auto *action = preview->findChild<QAction *>(QLatin1String(name)))
                        action->trigger();
                }
                preview->reject();
            });
            // Returns after the rates dialog and the preview have both been closed. Their actions
            // were queued in that order, and an empty queue afterwards shows that both dialogs
            // appeared.
            command->trigger();
            shown = modal.Remaining() == 0;
        }
        // Both globals point to objects on this function's stack, so they are put back before the
        // checks that follow: a failed QVERIFY returns at once.
        kiv::SetUserDialogs(previousDialogs);
        SetImpostazioniBase(previousSettings);
        QVERIFY(shown);
        // No VAT code named 331, 320 or 330: no message beside the report.
        QCOMPARE(vattest::Messages(book.document), QStringList());
        QVERIFY(QFileInfo::exists(pdf));
        QVERIFY(QFileInfo::exists(html));

        // 1,000.00 at the typed 6.1 % = 61.00, nothing booked by the accounting.
        const auto cell = [&html](const char *mark) {
            return XPath(
                html, QStringLiteral("string(//*[@data-test-node='%1'])").arg(QLatin1String(mark)));
        };
        QCOMPARE(cell("TVA_321_POST"), QStringLiteral("61.00"));
        QCOMPARE(cell("TVA_RATE_TOT"), QStringLiteral("61.00"));
        QCOMPARE(cell("TVA_KIV_REP_DIF"), QStringLiteral("0.00"));
        QVERIFY(XPath(html, QStringLiteral("string(//*[@data-test-node='TVA_KIV_REP_DIF']/@class)"))
                    .contains(QLatin1String("normal")));

        // The "-" sends the text to standard output, where Run() picks it up, instead of into a
        // file beside the PDF.
        const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.contains(QLatin1String("61.00")));
        QVERIFY(text.contains(QLatin1String("Version 20121030sa_de")));
        // Preset to a value that is not success: if qpdf could not run, -1 stays and the
        // comparison fails. qpdf gives 0 when it finds neither errors nor warnings.
        int exitCode = -1;
        (void)Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &exitCode);
        QCOMPARE(exitCode, 0);

        // The accepted rate is the default composition of the next return.
        ResocontoIvaChASaldo2011 next;
        IPreferiti store(book.document, next.GetId(), next.GetDescrizione());
        ParametriDlgAdapter stored(&next);
        QVERIFY(store.GetParametriPreferito(QStringLiteral("__default__"), stored));
        QCOMPARE(next.parametri.percentualeAliquota1, 6.1);
    }

private:
    // Registered by address in initTestCase, so it has to live as long as the registration does.
    IvaChDialoghiWidgets m_widgets;
    ResocontoIvaChDialoghi *m_previousDialogs = nullptr;

    // Finds the command by its exact English text among the window's actions, at any depth, and
    // returns null if there is none. A changed menu text therefore shows up as a failed check on
    // the command.
    static QAction *Command(ContaBaseWindow &window)
    {
        for (QAction *action : window.findChildren<QAction *>()) {
            if (action->text() == QLatin1String("Flat tax rate method..."))
                return action;
        }
        return nullptr;
    }
};

QTEST_MAIN(TestDlgIvaChASaldo)

#include "tst_dlgivachasaldo.moc"
