// Commands that only read the book (the PDF of the whole file, its exports, the enhanced
// balance sheet's preview and its PDF, a table's rows to PDF) leave a saved book unmodified
// when they run with the options they kept in it: they keep their last options in the book,
// and only a change of those options is a change of the book.
#include "kivtest.h"

#include "modaldialogs.h"
#include "scripteddialogs.h"
#include "yearfixture.h"

#include "applocaleinfo.h"
#include "classelistapreferiti.h"
#include "contabaseeditors.h"
#include "contdoppia.h"
#include "dlgdoppiabasestampa.h"
#include "dlgprintpreview2.h"
#include "doppiabasewindow.h"
#include "esportatoriarchivia.h"
#include "ipreferiti.h"
#include "kivcartella.h"
#include "localfileopener.h"
#include "msgmgr.h"
#include "tabdatiview.h"
#include "userdialogs.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace yeartest;

namespace {

const IdApplicazione DoubleKind(100, 100, 100);
const QString EnhancedId = QStringLiteral("ReportEnhancedSemplice");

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

} // namespace

Q_DECLARE_METATYPE(Command)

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

private:
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::LocalFileOpener m_previousOpener;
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
}

// The first run stores the command's options in the book (a change of the book, to be saved);
// saved, the book then stays unmodified through the next run with the same options.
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
        // The run before kept its options in the book; saved, the book is as on disk.
        QVERIFY(Save(book.document, path));
        QVERIFY(!book.document->IsModified());
        const QString written = command(window, *m_dialogs, folder.path(), run);
        QCOMPARE(m_dialogs->RemainingAnswers(), 0);
        if (!written.isEmpty())
            QVERIFY2(QFileInfo::exists(written),
                     qPrintable(written + QLatin1String(" among ") +
                                QDir(folder.path()).entryList(QDir::Files).join(QLatin1Char(' '))));
        if (run == 1)
            QVERIFY2(!book.document->IsModified(), "the book reads modified after the command");
    }
}

QTEST_MAIN(TestReadOnlyCommands)
#include "tst_readonlycommands.moc"
