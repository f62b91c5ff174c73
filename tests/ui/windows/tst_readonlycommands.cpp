// Commands that only read the book (the PDF of the whole file, its exports, the enhanced
// balance sheet's preview and its PDF, the balance sheet with groups, the accounting report, a
// table's rows to PDF) leave a saved book unmodified,
// the first run on a book as well as the next: they keep the options they last ran with in the
// book, which is no change the user made. Options the user changes in the dialog, or a
// composition stored under a name, are.
#include "kivtest.h"

#include "modaldialogs.h"
#include "scripteddialogs.h"
#include "yearfixture.h"

#include "accountingreportengine.h"
#include "applocaleinfo.h"
#include "classelistapreferiti.h"
#include "contabaseeditors.h"
#include "contdoppia.h"
#include "convertto_parametri.h"
#include "defstrutdatiexport.h"
#include "dlgdoppiabaseprospetto.h"
#include "dlgdoppiabasestampa.h"
#include "dlgdoppiabasestampa_2jc.h"
#include "dlgprintpreview2.h"
#include "doppiabasewindow.h"
#include "esportatoriarchivia.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "localfileopener.h"
#include "msgmgr.h"
#include "prospettoeditors.h"
#include "storiaundo.h"
#include "tabdatiview.h"
#include "userdialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace yeartest;

namespace {

const IdApplicazione DoubleKind(100, 100, 100);
const QString EnhancedId = QStringLiteral("ReportEnhancedSemplice");
const QString GroupsId = QStringLiteral("ReportEnhancedGruppiJC");
const QString ReportId = QStringLiteral("AccountingReport");

// Cash 1000 and equity opening 1000.00; a sale of 500.00 and an expense of 200.00 in 2024.
ContDoppia *FillBook(ContDoppia *logic)
{
    using namespace kiv::col;
    if (!logic)
        return nullptr;
    ContaDatiBase &data = logic->DatiBaseConta();
    data.DataInizio = QStringLiteral("20240101");
    data.DataFine = QStringLiteral("20241231");
    Fill(logic->GetTabConti(),
         {Row({{Accounts::Account, "1000"}, {Accounts::Description, "Cash"},
               {Accounts::BClass, "1"}, {Accounts::Opening, "1000.00"}}),
          Row({{Accounts::Account, "2800"}, {Accounts::Description, "Equity"},
               {Accounts::BClass, "2"}, {Accounts::Opening, "-1000.00"}}),
          Row({{Accounts::Account, "4000"}, {Accounts::Description, "Expenses"},
               {Accounts::BClass, "3"}}),
          Row({{Accounts::Account, "3000"}, {Accounts::Description, "Revenue"},
               {Accounts::BClass, "4"}})});
    Fill(logic->GetTabMovimenti(),
         {Row({{Transactions::Date, "20240110"}, {Transactions::AccountDebit, "1000"},
               {Transactions::AccountCredit, "3000"}, {Transactions::Amount, "500.00"},
               {Transactions::Description, "Sale"}}),
          Row({{Transactions::Date, "20240120"}, {Transactions::AccountDebit, "4000"},
               {Transactions::AccountCredit, "1000"}, {Transactions::Amount, "200.00"},
               {Transactions::Description, "Expense"}})});
    logic->RecheckAll();
    return logic;
}

// The book of FillBook with its chart in sections and groups (so no report asks to add
// them): assets 1000 Cash and liabilities 2800 Equity in the balance sheet, expenses 4000 and
// revenue 3000 in the profit and loss, each class totalled by a group.
ContDoppia *FillBookInSections(ContDoppia *logic)
{
    using namespace kiv::col;
    if (!FillBook(logic))
        return nullptr;
    Fill(logic->GetTabConti(),
         {Row({{Accounts::Section, "*"}, {Accounts::Description, "Balance sheet"}}),
          Row({{Accounts::Section, "1"}, {Accounts::Description, "Assets"}}),
          Row({{Accounts::Account, "1000"},
               {Accounts::Description, "Cash"},
               {Accounts::BClass, "1"},
               {Accounts::Gr, "1"},
               {Accounts::Opening, "1000.00"}}),
          Row({{Accounts::Group, "1"},
               {Accounts::Description, "Total assets"},
               {Accounts::Gr, "00"}}),
          Row({{Accounts::Section, "2"}, {Accounts::Description, "Liabilities"}}),
          Row({{Accounts::Account, "2800"},
               {Accounts::Description, "Equity"},
               {Accounts::BClass, "2"},
               {Accounts::Gr, "2"},
               {Accounts::Opening, "-1000.00"}}),
          Row({{Accounts::Group, "2"},
               {Accounts::Description, "Total liabilities"},
               {Accounts::Gr, "00"}}),
          Row({{Accounts::Group, "00"}, {Accounts::Description, "Difference"}}),
          Row({{Accounts::Section, "*"}, {Accounts::Description, "Profit and loss"}}),
          Row({{Accounts::Section, "3"}, {Accounts::Description, "Expenses"}}),
          Row({{Accounts::Account, "4000"},
               {Accounts::Description, "Expenses"},
               {Accounts::BClass, "3"},
               {Accounts::Gr, "3"}}),
          Row({{Accounts::Group, "3"},
               {Accounts::Description, "Total expenses"},
               {Accounts::Gr, "02"}}),
          Row({{Accounts::Section, "4"}, {Accounts::Description, "Revenue"}}),
          Row({{Accounts::Account, "3000"},
               {Accounts::Description, "Revenue"},
               {Accounts::BClass, "4"},
               {Accounts::Gr, "4"}}),
          Row({{Accounts::Group, "4"},
               {Accounts::Description, "Total revenue"},
               {Accounts::Gr, "02"}}),
          Row({{Accounts::Group, "02"}, {Accounts::Description, "Result"}})});
    logic->RecheckAll();
    return logic;
}

// An answer to a report's dialog.
using Answer = std::function<void(QDialog *dialog)>;

// OK on the dialog, the options stored under name first unless it is empty (the options as
// offered).
Answer PressOk(const QString &name = QString())
{
    return [name](QDialog *dialog) {
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"));
            edit && !name.isEmpty())
            edit->setText(name);
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    };
}

// The check box named box clicked, then OK: an option the user changed. A dialog without the
// box is cancelled, so the report shows nothing.
Answer ClickAndPressOk(const QString &box)
{
    return [box](QDialog *dialog) {
        auto *check = dialog->findChild<QCheckBox *>(box);
        if (!check) {
            dialog->reject();
            return;
        }
        check->click();
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    };
}

// One report run from the book's compositions with its dialog (flag 3), the dialog given the
// answer. Answers whether it showed the report with every dialog answered.
using ReportCommand = std::function<bool(DoppiaBaseWindow &window, ScriptedDialogs &dialogs,
                                         const QString &folder, const Answer &answer)>;

// The balance sheet with groups: its preview seen and closed, once written to PDF from the
// preview's toolbar first.
ReportCommand BalanceSheetWithGroups(bool toPdf)
{
    return [toPdf](DoppiaBaseWindow &window, ScriptedDialogs &dialogs, const QString &folder,
                   const Answer &answer) {
        if (toPdf) {
            const QString pdf = QDir(folder).filePath(QStringLiteral("groups.pdf"));
            dialogs.ExpectSaveAndDisplay([pdf](QString &fileName, bool &show) {
                fileName = pdf;
                show = false;
                return true;
            });
        }
        ModalDialogs modal(20000);
        modal.Run<DlgDoppiabaseStampa_2JC>(
            [answer](DlgDoppiabaseStampa_2JC *dialog) { answer(dialog); });
        modal.Run<DlgPrintPreview2>([toPdf](DlgPrintPreview2 *preview) {
            if (toPdf) {
                if (auto *action = preview->findChild<QAction *>(QStringLiteral("exportPdfAction")))
                    action->trigger();
            }
            preview->reject();
        });
        const bool shown =
            window.PreferitiVisualizza(GroupsId, ClasseListaPreferiti::NomeDefault, 3);
        return shown && modal.Remaining() == 0;
    };
}

// The accounting report, its table shown.
ReportCommand AccountingReport()
{
    return [](DoppiaBaseWindow &window, ScriptedDialogs &, const QString &, const Answer &answer) {
        ModalDialogs modal(20000);
        modal.Run<DlgDoppiabaseProspetto>(
            [answer](DlgDoppiabaseProspetto *dialog) { answer(dialog); });
        const bool shown =
            window.PreferitiVisualizza(ReportId, ClasseListaPreferiti::NomeDefault, 3);
        return shown && modal.Remaining() == 0;
    };
}

// One read-only command run on the book's window, answering its questions; run 0 is the
// first on the book, run 1 the next with the same options. Answers the path of the file it
// writes, empty when it writes none.
using Command = std::function<QString(DoppiaBaseWindow &window, ScriptedDialogs &dialogs,
                                      const QString &folder, int run)>;

// The export replaces the file it wrote the run before only once asked.
void ExpectReplace(ScriptedDialogs &dialogs, int run)
{
    if (run > 0)
        dialogs.ExpectAsk(kiv::UserDialogs::Ok, QStringLiteral("File already exists"));
}

// File > Create Pdf, its dialog answered by the installed hook; the file goes beside the book.
void CreatePdf(DoppiaBaseWindow &window, ScriptedDialogs &dialogs, const QString &folder)
{
    if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("2024.pdf"))))
        dialogs.ExpectAsk(kiv::UserDialogs::Ok, QStringLiteral("File already exists"));
    window.EsportaFilePdf();
}

// The options Create PDF keeps in the book ("__default__" of its compositions), empty when
// none.
QString KeptPdfOptions(KivCartella *document)
{
    ParametriDlgXML options;
    const IPreferiti store(document, QStringLiteral("ArchiviaPdf"), QString());
    if (!store.GetParametriPreferito(ClasseListaPreferiti::NomeDefault, options))
        return QString();
    return QStringLiteral("kept");
}

// A saved book of FillBook under folder, with the window over it.
struct SavedBook
{
    explicit SavedBook(const QString &folder)
        : book(DoubleKind), path(QDir(folder).filePath(QStringLiteral("2024.ac2")))
    {
        cont = FillBook(book.As<ContDoppia>());
        saved = cont && Save(book.document, path) && !book.document->IsModified();
        if (saved)
            window = std::make_unique<DoppiaBaseWindow>(book.document);
    }
    Holder book;
    QString path;
    ContDoppia *cont = nullptr;
    bool saved = false;
    std::unique_ptr<DoppiaBaseWindow> window;
};

} // namespace

Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(ReportCommand)
Q_DECLARE_METATYPE(ContaBaseOptionsDialog)

class TestReadOnlyCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void savedBookStaysUnmodified_data();
    void savedBookStaysUnmodified();
    void optionsTheUserChangesChangeTheBook_data();
    void optionsTheUserChangesChangeTheBook();
    void reportsLeaveASavedBookUnmodified_data();
    void reportsLeaveASavedBookUnmodified();
    void reportsStoredUnderANameChangeTheBook_data();
    void reportsStoredUnderANameChangeTheBook();
    void reportsWithAnOptionChangedChangeTheBook_data();
    void reportsWithAnOptionChangedChangeTheBook();
    void keptOptionsGoToDiskWithTheNextSave();
    void textExportKeepsItsOptionsAndMarksOnlyAChoice();
    void undoAfterCreatePdfUndoesTheLastEdit();
    void closingAfterCreatePdfAsksNothing();

private:
    void addReportRows();

    ScriptedDialogs *m_dialogs = nullptr;
    kiv::LocalFileOpener m_previousOpener;
    AccountingReportRun m_previousReport;
    ContaBaseOptionsDialog m_previousOptions;
    TabDatiView::ConvertOptionsDialog m_previousConvert;
};

void TestReadOnlyCommands::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("en_US")));
    RegisterContDoppia();
    EsportatoriArchivia::Installa();
}

void TestReadOnlyCommands::cleanupTestCase()
{
    EsportatoriArchivia::Disinstalla();
    DeleteAppGlobals();
}

void TestReadOnlyCommands::init()
{
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ToolMgr::GetMsgMgr()->ClearList();
    m_dialogs = new ScriptedDialogs;
    // A file written to be shown at once goes to no desktop program here.
    m_previousOpener = kiv::SetLocalFileOpener([](const QString &) { return true; });
    m_previousReport = SetAccountingReportRun(AccountingReportEngine());
    // The options dialogs are accepted as they open: the options the command kept.
    m_previousOptions = SetContaBaseOptionsDialog([](ContaBaseOpzioniDialogo &) { return true; });
    m_previousConvert =
        TabDatiView::SetConvertOptionsDialog([](TabDatiView::RigheExportOpzioni &, TabDatiView *) {
            return true;
        });
}

void TestReadOnlyCommands::cleanup()
{
    TabDatiView::SetConvertOptionsDialog(std::move(m_previousConvert));
    SetContaBaseOptionsDialog(std::move(m_previousOptions));
    kiv::SetLocalFileOpener(std::move(m_previousOpener));
    (void)SetAccountingReportRun(std::move(m_previousReport));
    delete m_dialogs;
    m_dialogs = nullptr;
}

void TestReadOnlyCommands::savedBookStaysUnmodified_data()
{
    QTest::addColumn<Command>("command");

    // File > Create Pdf: the whole book through the PDF archive's dialog, beside the book.
    const auto exportAs = [](int format, const char *suffix) {
        return Command([format, suffix](DoppiaBaseWindow &window, ScriptedDialogs &dialogs,
                                        const QString &folder, int run) {
            ExpectReplace(dialogs, run);
            const QString name = ClasseListaPreferiti::NomeDefault;
            switch (format) {
            case 1:
                (void)window.EsportaFileHtml(name, 1);
                break;
            case 2:
                (void)window.EsportaFileXml(name, 1);
                break;
            case 3:
                (void)window.EsportaFileExcel(name, 1);
                break;
            default:
                window.EsportaFilePdf();
                break;
            }
            return QDir(folder).filePath(QStringLiteral("2024.") + QLatin1String(suffix));
        });
    };
    QTest::newRow("create PDF") << exportAs(5, "pdf");
    QTest::newRow("export HTML") << exportAs(1, "html");
    QTest::newRow("export XML") << exportAs(2, "xml");
    QTest::newRow("export Excel") << exportAs(3, "excel.xls");

    // The enhanced balance sheet: its dialog confirmed, the preview seen and closed, and once
    // written to PDF from the preview's toolbar.
    const auto balanceSheet = [](bool toPdf) {
        return Command([toPdf](DoppiaBaseWindow &window, ScriptedDialogs &dialogs,
                               const QString &folder, int) {
            const QString pdf = QDir(folder).filePath(QStringLiteral("balance.pdf"));
            if (toPdf) {
                dialogs.ExpectSaveAndDisplay([pdf](QString &fileName, bool &show) {
                    fileName = pdf;
                    show = false;
                    return true;
                });
            }
            ModalDialogs answers(20000);
            answers.Press<DlgDoppiabaseStampa>(QDialogButtonBox::Ok);
            answers.Run<DlgPrintPreview2>([toPdf](DlgPrintPreview2 *preview) {
                if (toPdf) {
                    if (auto *action =
                            preview->findChild<QAction *>(QStringLiteral("exportPdfAction")))
                        action->trigger();
                }
                preview->reject();
            });
            (void)window.PreferitiVisualizza(EnhancedId, ClasseListaPreferiti::NomeDefault, 3);
            return toPdf ? pdf : QString();
        });
    };
    QTest::newRow("balance sheet preview") << balanceSheet(false);
    QTest::newRow("balance sheet to PDF") << balanceSheet(true);

    // The Transactions' print preview, looked at and closed.
    QTest::newRow("transactions preview")
        << Command([](DoppiaBaseWindow &window, ScriptedDialogs &, const QString &, int) {
               ModalDialogs answers(20000);
               answers.Run<DlgPrintPreview2>([](DlgPrintPreview2 *preview) { preview->reject(); });
               if (TabDatiView *view =
                       window.ShowKivDataUnit(window.GetCartella()->GetTabDati(103)))
                   view->Anteprima();
               return QString();
           });

    // The Transactions' rows to PDF from the table's own command.
    QTest::newRow("transactions to PDF")
        << Command([](DoppiaBaseWindow &window, ScriptedDialogs &dialogs, const QString &folder,
                      int run) {
               ExpectReplace(dialogs, run);
               TabDatiView *view = window.ShowKivDataUnit(window.GetCartella()->GetTabDati(103));
               if (view)
                   view->RigheEsportaPdf();
               return QDir(folder).filePath(QStringLiteral("2024.Transactions.pdf"));
           });

    // The Transactions' rows as text, the export's dialog taken as it was offered.
    QTest::newRow("transactions as text")
        << Command([](DoppiaBaseWindow &window, ScriptedDialogs &dialogs, const QString &folder,
                      int run) {
               ExpectReplace(dialogs, run);
               const TabDatiView::TxtExportDialog previous = TabDatiView::SetTxtExportDialog(
                   [](DefStrutDatiExport &, TabDatiView *) { return true; });
               TabDatiView *view = window.ShowKivDataUnit(window.GetCartella()->GetTabDati(103));
               if (view)
                   view->RigheEsportaTxt();
               (void)TabDatiView::SetTxtExportDialog(previous);
               return QDir(folder).filePath(QStringLiteral("2024.Transactions.txt"));
           });

    // The card of the cash account, opened from the first transaction as a click on its
    // debit account opens it: the card's table is built, none of the book's.
    QTest::newRow("account card")
        << Command([](DoppiaBaseWindow &window, ScriptedDialogs &, const QString &, int) {
               window.SchedaVisualizza(kiv::tab::Transactions, 0,
                                       kiv::col::Transactions::AccountDebit,
                                       QStringLiteral("1000"));
               return QString();
           });
}

// Run 0 finds no options of the command in the book and keeps the ones it ran with; run 1
// reads them back. Neither asks for the book to be saved.
void TestReadOnlyCommands::savedBookStaysUnmodified()
{
    QFETCH(Command, command);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Holder book(DoubleKind);
    ContDoppia *cont = FillBook(book.As<ContDoppia>());
    QVERIFY(cont);
    const QString path = folder.filePath(QStringLiteral("2024.ac2"));
    QVERIFY(Save(book.document, path));
    QVERIFY(!book.document->IsModified());
    DoppiaBaseWindow window(book.document);
    for (int run = 0; run < 2; ++run) {
        // Saved again, the options run 0 kept are on disk for run 1.
        QVERIFY(Save(book.document, path));
        QVERIFY(!book.document->IsModified());
        const QString written = command(window, *m_dialogs, folder.path(), run);
        QCOMPARE(m_dialogs->RemainingAnswers(), 0);
        if (!written.isEmpty())
            QVERIFY2(QFileInfo::exists(written),
                     qPrintable(written + QLatin1String(" among ") +
                                QDir(folder.path()).entryList(QDir::Files).join(QLatin1Char(' '))));
        QVERIFY2(!book.document->IsModified(),
                 qPrintable(QStringLiteral("the book reads modified after run %1").arg(run)));
    }
}

// What the user chooses in Create PDF's dialog is a change of the book, to be saved: an
// option changed, the options stored as a composition of their own.
void TestReadOnlyCommands::optionsTheUserChangesChangeTheBook_data()
{
    QTest::addColumn<ContaBaseOptionsDialog>("dialog");
    QTest::addColumn<QStringList>("compositions");
    QTest::newRow("an option changed") << ContaBaseOptionsDialog([](ContaBaseOpzioniDialogo &run) {
        auto *options = dynamic_cast<ConvertTo_Parametri *>(run.parametri);
        if (!options)
            return false;
        options->includiStat = !options->includiStat;
        return true;
    }) << QStringList{ClasseListaPreferiti::NomeDefault};
    QTest::newRow("stored under a name")
        << ContaBaseOptionsDialog([](ContaBaseOpzioniDialogo &run) {
               run.nomePreferito = QStringLiteral("Year end");
               return true;
           })
        << QStringList{QStringLiteral("Year end"), ClasseListaPreferiti::NomeDefault};
}

void TestReadOnlyCommands::optionsTheUserChangesChangeTheBook()
{
    QFETCH(ContaBaseOptionsDialog, dialog);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SavedBook saved(folder.path());
    QVERIFY(saved.saved);
    // Once with the options offered and saved, then with the user's choice: a first run and
    // a later one alike.
    CreatePdf(*saved.window, *m_dialogs, folder.path());
    QVERIFY(!saved.book.document->IsModified());
    (void)SetContaBaseOptionsDialog(dialog);
    const int steps = saved.book.document->GetStoriaUndo().GetUndoCount();
    CreatePdf(*saved.window, *m_dialogs, folder.path());
    QCOMPARE(m_dialogs->RemainingAnswers(), 0);
    QVERIFY2(saved.book.document->IsModified(), "the user's choice is no change of the book");
    QCOMPARE(saved.book.document->GetStoriaUndo().GetUndoCount(), steps + 1);
    QTEST(IPreferiti(saved.book.document, QStringLiteral("ArchiviaPdf"), QString())
              .GetListaPreferiti(),
          "compositions");

    // On a book never saved with options of its own, the same choice made the first time.
    QTemporaryDir other;
    QVERIFY(other.isValid());
    SavedBook fresh(other.path());
    QVERIFY(fresh.saved);
    CreatePdf(*fresh.window, *m_dialogs, other.path());
    QVERIFY2(fresh.book.document->IsModified(), "the first run's choice is no change of the book");
}

void TestReadOnlyCommands::addReportRows()
{
    QTest::addColumn<ReportCommand>("report");
    QTest::addColumn<QString>("id");
    // A check box of the dialog, an option the user may change.
    QTest::addColumn<QString>("option");
    const QString pageNumbers = QStringLiteral("pageNumberCheckBox");
    QTest::newRow("balance sheet with groups")
        << BalanceSheetWithGroups(false) << GroupsId << pageNumbers;
    QTest::newRow("balance sheet with groups to PDF")
        << BalanceSheetWithGroups(true) << GroupsId << pageNumbers;
    QTest::newRow("accounting report")
        << AccountingReport() << ReportId << QStringLiteral("SoloTotCheckBox");
}

void TestReadOnlyCommands::reportsLeaveASavedBookUnmodified_data()
{
    addReportRows();
}

// The reports with a dialog of their own, taken as it opens: run 0 finds no options of the
// report in the book and keeps those it offered, run 1 reads them back. Neither asks for the
// book to be saved.
void TestReadOnlyCommands::reportsLeaveASavedBookUnmodified()
{
    QFETCH(ReportCommand, report);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Holder book(DoubleKind);
    QVERIFY(FillBookInSections(book.As<ContDoppia>()));
    const QString path = folder.filePath(QStringLiteral("2024.ac2"));
    DoppiaBaseWindow window(book.document);
    QStringList modifiedAfter;
    for (int run = 0; run < 2; ++run) {
        // Saved again, the options run 0 kept are on disk for run 1.
        QVERIFY(Save(book.document, path));
        QVERIFY(!book.document->IsModified());
        QVERIFY2(report(window, *m_dialogs, folder.path(), PressOk()),
                 qPrintable(QStringLiteral("run %1 showed no report").arg(run)));
        QCOMPARE(m_dialogs->RemainingAnswers(), 0);
        QCOMPARE(m_dialogs->Errors(), QStringList());
        if (book.document->IsModified())
            modifiedAfter << QStringLiteral("run %1").arg(run);
    }
    QVERIFY2(modifiedAfter.isEmpty(), qPrintable(QLatin1String("the book reads modified after ") +
                                                 modifiedAfter.join(QLatin1String(" and "))));
}

void TestReadOnlyCommands::reportsStoredUnderANameChangeTheBook_data()
{
    addReportRows();
}

// The same reports with the options stored as a composition of their own, after a run that
// kept the offered ones: the new composition is the user's, to be saved.
void TestReadOnlyCommands::reportsStoredUnderANameChangeTheBook()
{
    QFETCH(ReportCommand, report);
    QFETCH(QString, id);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Holder book(DoubleKind);
    ContDoppia *cont = FillBookInSections(book.As<ContDoppia>());
    QVERIFY(cont);
    const QString path = folder.filePath(QStringLiteral("2024.ac2"));
    DoppiaBaseWindow window(book.document);
    QVERIFY(report(window, *m_dialogs, folder.path(), PressOk()));
    QVERIFY(Save(book.document, path));
    QVERIFY(report(window, *m_dialogs, folder.path(), PressOk(QStringLiteral("Final"))));
    QCOMPARE(m_dialogs->RemainingAnswers(), 0);
    QVERIFY2(book.document->IsModified(), "the composition stored is no change of the book");
    QVERIFY(cont->GetPreferiti(id).EsistePreferito(QStringLiteral("Final")));
}

void TestReadOnlyCommands::reportsWithAnOptionChangedChangeTheBook_data()
{
    addReportRows();
}

// The same reports with an option the user changed in the dialog, on the first run on the
// book and on a later one: the choice is a change of the book, to be saved.
void TestReadOnlyCommands::reportsWithAnOptionChangedChangeTheBook()
{
    QFETCH(ReportCommand, report);
    QFETCH(QString, option);
    for (const bool firstRun : {true, false}) {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Holder book(DoubleKind);
        QVERIFY(FillBookInSections(book.As<ContDoppia>()));
        const QString path = folder.filePath(QStringLiteral("2024.ac2"));
        DoppiaBaseWindow window(book.document);
        if (!firstRun)
            QVERIFY(report(window, *m_dialogs, folder.path(), PressOk()));
        QVERIFY(Save(book.document, path));
        QVERIFY(report(window, *m_dialogs, folder.path(), ClickAndPressOk(option)));
        QCOMPARE(m_dialogs->RemainingAnswers(), 0);
        QVERIFY2(book.document->IsModified(),
                 firstRun ? "the first run's choice is no change of the book"
                          : "the choice on a later run is no change of the book");
    }
}

// The options a run kept without marking the book are written with the next save it gets for
// another change, and read back from the file.
void TestReadOnlyCommands::keptOptionsGoToDiskWithTheNextSave()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path;
    {
        SavedBook saved(folder.path());
        QVERIFY(saved.saved);
        path = saved.path;
        CreatePdf(*saved.window, *m_dialogs, folder.path());
        QVERIFY(!saved.book.document->IsModified());
        QCOMPARE(KeptPdfOptions(saved.book.document), QStringLiteral("kept"));
        KDTabDati *transactions = saved.book.Table(103);
        TipoRiga row;
        QVERIFY(transactions->GetRiga(0, row));
        row.SetCampo(kiv::col::Transactions::Description, QStringLiteral("Sale, invoice 1"));
        QVERIFY(saved.book.document->ReplaceRow(transactions, 0, row));
        QVERIFY(saved.book.document->IsModified());
        QVERIFY(Save(saved.book.document, path));
    }
    Holder reopened(ToolMgr::GetCartMgr()->Apri(path, QString(), false));
    QVERIFY(reopened.document);
    QCOMPARE(KeptPdfOptions(reopened.document), QStringLiteral("kept"));
    QVERIFY(!reopened.document->IsModified());
}

// The rows as text: the options taken as offered are kept without marking the book and go to
// disk with the next save; a separator the user chose is a change of the book.
void TestReadOnlyCommands::textExportKeepsItsOptionsAndMarksOnlyAChoice()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto keptFormat = [](const KivCartella *document, const KDTabDati *table) {
        DefStrutDatiExport options;
        options.formato = -1;
        (void)options.LeggiDaDocumento(document, QStringLiteral("TABELLA_") + QString::number(table->GetId()),
                                       QStringLiteral("DatiExport"));
        return options.formato;
    };
    int chosen = 1;
    const TabDatiView::TxtExportDialog previous = TabDatiView::SetTxtExportDialog(
        [&chosen](DefStrutDatiExport &options, TabDatiView *) {
            options.formato = chosen;
            return true;
        });
    QString path;
    {
        SavedBook saved(folder.path());
        QVERIFY(saved.saved);
        path = saved.path;
        KDTabDati *transactions = saved.book.Table(103);
        TabDatiView *view = saved.window->ShowKivDataUnit(transactions);
        QVERIFY(view);
        view->RigheEsportaTxt();
        QVERIFY(!saved.book.document->IsModified());
        QCOMPARE(keptFormat(saved.book.document, transactions), 1);

        // Comma-separated this time: the user's choice, to be saved.
        chosen = 2;
        m_dialogs->ExpectAsk(kiv::UserDialogs::Ok, QStringLiteral("File already exists"));
        view->RigheEsportaTxt();
        QCOMPARE(m_dialogs->RemainingAnswers(), 0);
        QVERIFY2(saved.book.document->IsModified(), "the separator chosen is no change");
        QCOMPARE(keptFormat(saved.book.document, transactions), 2);
        QVERIFY(Save(saved.book.document, path));
    }
    (void)TabDatiView::SetTxtExportDialog(previous);
    Holder reopened(ToolMgr::GetCartMgr()->Apri(path, QString(), false));
    QVERIFY(reopened.document);
    QCOMPARE(keptFormat(reopened.document, reopened.Table(103)), 2);
}

// The run records no step of its own: Undo still undoes the user's last edit, and the book is
// modified by it as by any undo.
void TestReadOnlyCommands::undoAfterCreatePdfUndoesTheLastEdit()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SavedBook saved(folder.path());
    QVERIFY(saved.saved);
    KivCartella *document = saved.book.document;
    KDTabDati *transactions = saved.book.Table(103);
    TipoRiga before;
    QVERIFY(transactions->GetRiga(1, before));
    TipoRiga edited = before;
    edited.SetCampo(kiv::col::Transactions::Description, QStringLiteral("Rent"));
    QVERIFY(document->ReplaceRow(transactions, 1, edited));
    // Saved with its figures up to date, as the program saves an edit it posted.
    saved.cont->RecheckAll();
    QVERIFY(Save(document, saved.path));
    StoriaUndo &history = document->GetStoriaUndo();
    const int steps = history.GetUndoCount();
    const QString caption = history.UndoCaption();

    CreatePdf(*saved.window, *m_dialogs, folder.path());
    QVERIFY(!document->IsModified());
    QCOMPARE(history.GetUndoCount(), steps);
    QCOMPARE(history.UndoCaption(), caption);

    QVERIFY(history.Undo());
    QCOMPARE(Cell(transactions, 1, kiv::col::Transactions::Description), QStringLiteral("Expense"));
    QVERIFY(document->IsModified());
    // The options the run kept stay: the undo took back the edit only.
    QCOMPARE(KeptPdfOptions(document), QStringLiteral("kept"));
    QVERIFY(history.Redo());
    QCOMPARE(Cell(transactions, 1, kiv::col::Transactions::Description), QStringLiteral("Rent"));
}

// Closing the book's window after Create PDF on a saved book closes it without asking to save.
void TestReadOnlyCommands::closingAfterCreatePdfAsksNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    SavedBook saved(folder.path());
    QVERIFY(saved.saved);
    CreatePdf(*saved.window, *m_dialogs, folder.path());
    const int asked = m_dialogs->Questions().size();
    QVERIFY2(saved.window->close(), "the window stayed open");
    QCOMPARE(m_dialogs->Questions().size(), asked);
    QCOMPARE(m_dialogs->Errors(), QStringList());
}

QTEST_MAIN(TestReadOnlyCommands)
#include "tst_readonlycommands.moc"
