// The cash book's reports only read the book: its enhanced statement (with groups or
// without, previewed or written to PDF), its accounting report, the journal, the VAT summary
// and the print preview leave a saved book unmodified, the first run on a book as well as the
// next with the same options. A composition the user stores under a name is a change of the
// book, to be saved.
#include "kivtest.h"

#include "modaldialogs.h"
#include "scripteddialogs.h"
#include "yearfixture.h"

#include "accountingreportengine.h"
#include "applocaleinfo.h"
#include "cassabasewindow.h"
#include "classelistapreferiti.h"
#include "contabaseeditors.h"
#include "dlgcontcassaprospetto.h"
#include "dlggiornaleperperiodo.h"
#include "dlgprintpreview2.h"
#include "dlgreportsemplice.h"
#include "dlgreportsemplicegruppi.h"
#include "ipreferiti.h"
#include "kivcartella.h"
#include "localfileopener.h"
#include "msgmgr.h"
#include "prospettoeditors.h"
#include "tabdatiview.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace kiv::col;
using namespace yeartest;

namespace {

const IdApplicazione IncomeExpenseKind(110, 100, 100);
const IdApplicazione CashBookKind(130, 100, 100);
const IdApplicazione IncomeExpenseVatKind(110, 110, 100);
const IdApplicazione CashBookVatKind(130, 110, 100);
const QString StatementId = QStringLiteral("ReportEnhancedSemplice");
const QString GroupsId = QStringLiteral("ReportEnhancedSempliceGruppiJC");
const QString ReportId = QStringLiteral("AccountingReport");

// A book of 2024 whose chart is in sections (so no report asks to add them): 1000 Cash,
// opening 500.00, in section 1; income 4000 Sales in section 4, expenses 3000 Rent in
// section 3. Sales of 300.00 in January and 200.00 in May, rent of 100.00 in February.
ContCassa *FillBook(ContCassa *logic)
{
    if (!logic)
        return nullptr;
    logic->DatiBaseConta().DataInizio = QStringLiteral("20240101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
    KDTabDati *accounts = logic->GetTabConti();
    const int cashRow = logic->FindCashAccountRow();
    TipoRiga cash =
        cashRow >= 0 ? accounts->GetRighe().At(cashRow) : Row({{Accounts::Account, "1000"}});
    cash.SetCampo(Accounts::Description, QStringLiteral("Cash"));
    cash.SetCampo(Accounts::Gr, QStringLiteral("LIQ"));
    cash.SetCampo(Accounts::Opening, QStringLiteral("500.00"));
    ListaRighe chart;
    for (const TipoRiga &row :
         {Row({{Accounts::Section, "*"}, {Accounts::Description, "Assets"}}),
          Row({{Accounts::Section, "1"}, {Accounts::Description, "Liquidity"}}), cash,
          Row({{Accounts::Group, "LIQ"}, {Accounts::Description, "Liquid"}})})
        chart.AppendRiga(row, true);
    accounts->SetRighe(chart);
    ListaRighe categories;
    for (const TipoRiga &row :
         {Row({{Categories::Section, "*"}, {Categories::Description, "Result"}}),
          Row({{Categories::Section, "4"}, {Categories::Description, "Income"}}),
          Row({{Categories::Category, "4000"},
               {Categories::Description, "Sales"},
               {Categories::Gr, "IN"}}),
          Row({{Categories::Group, "IN"},
               {Categories::Description, "Total income"},
               {Categories::Gr, "RES"}}),
          Row({{Categories::Section, "3"}, {Categories::Description, "Expenses"}}),
          Row({{Categories::Category, "3000"},
               {Categories::Description, "Rent"},
               {Categories::Gr, "EX"}}),
          Row({{Categories::Group, "EX"},
               {Categories::Description, "Total expenses"},
               {Categories::Gr, "RES"}}),
          Row({{Categories::Group, "RES"}, {Categories::Description, "Result"}})})
        categories.AppendRiga(row, true);
    logic->GetTabCategorie()->SetRighe(categories);
    const QString cashId = cash.GetCampo(Accounts::Account);
    const auto move = [&](const char *date, const char *category, int column, const char *amount) {
        TipoRiga row = Row(
            {{Transactions::Date, date}, {CashTransactions::Category, category}, {column, amount}});
        if (!logic->IsCassaSemplice())
            row.SetCampo(CashTransactions::Account, cashId);
        return row;
    };
    Fill(logic->GetTabMovimenti(), {move("20240110", "4000", CashTransactions::Income, "300.00"),
                                    move("20240210", "3000", CashTransactions::Expenses, "100.00"),
                                    move("20240510", "4000", CashTransactions::Income, "200.00")});
    logic->RecheckAll();
    return logic;
}

// OK on a report's dialog, the composition named first unless the name is empty (the options
// as offered).
void PressOk(QDialog *dialog, const QString &name)
{
    if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"));
        edit && !name.isEmpty())
        edit->setText(name);
    ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
}

// One report run from the book's compositions with its dialog (flag 3), the dialog answered
// with OK, the options stored under name unless it is empty; a statement's preview seen and
// closed, once written to PDF from its toolbar first.
using Command = std::function<bool(CassaBaseWindow &window, ScriptedDialogs &dialogs,
                                   const QString &folder, const QString &name)>;

template <class Dialog> Command Statement(const QString &id, bool toPdf)
{
    return [id, toPdf](CassaBaseWindow &window, ScriptedDialogs &dialogs, const QString &folder,
                       const QString &name) {
        if (toPdf) {
            const QString pdf = QDir(folder).filePath(QStringLiteral("statement.pdf"));
            dialogs.ExpectSaveAndDisplay([pdf](QString &fileName, bool &show) {
                fileName = pdf;
                show = false;
                return true;
            });
        }
        ModalDialogs modal(20000);
        modal.Run<Dialog>([name](Dialog *dialog) { PressOk(dialog, name); });
        modal.Run<DlgPrintPreview2>([toPdf](DlgPrintPreview2 *preview) {
            if (toPdf) {
                if (auto *action = preview->findChild<QAction *>(QStringLiteral("exportPdfAction")))
                    action->trigger();
            }
            preview->reject();
        });
        const bool shown = window.PreferitiVisualizza(id, ClasseListaPreferiti::NomeDefault, 3);
        return shown && modal.Remaining() == 0;
    };
}

Command AccountingReport()
{
    return [](CassaBaseWindow &window, ScriptedDialogs &, const QString &, const QString &name) {
        ModalDialogs modal(20000);
        modal.Run<DlgContCassaProspetto>(
            [name](DlgContCassaProspetto *dialog) { PressOk(dialog, name); });
        const bool shown =
            window.PreferitiVisualizza(ReportId, ClasseListaPreferiti::NomeDefault, 3);
        return shown && modal.Remaining() == 0;
    };
}

// Reports without compositions of their own: the journal of the period its dialog offers,
// the Transactions' print preview looked at and closed.
Command JournalByPeriod()
{
    return [](CassaBaseWindow &window, ScriptedDialogs &, const QString &, const QString &) {
        ModalDialogs modal(20000);
        modal.Run<DlgGiornalePerPeriodo>(
            [](DlgGiornalePerPeriodo *dialog) { PressOk(dialog, QString()); });
        window.GiornaleVisualizza();
        return modal.Remaining() == 0;
    };
}

Command TransactionsPreview()
{
    return [](CassaBaseWindow &window, ScriptedDialogs &, const QString &, const QString &) {
        ModalDialogs modal(20000);
        modal.Run<DlgPrintPreview2>([](DlgPrintPreview2 *preview) { preview->reject(); });
        TabDatiView *view =
            window.ShowKivDataUnit(window.GetCartella()->GetTabDati(kiv::tab::Transactions));
        if (!view)
            return false;
        view->Anteprima();
        return modal.Remaining() == 0;
    };
}

// The VAT summary from its compositions, its options dialog answered in the same way.
Command VatSummary()
{
    return [](CassaBaseWindow &window, ScriptedDialogs &, const QString &, const QString &name) {
        const ContaBaseOptionsDialog previous =
            SetContaBaseOptionsDialog([name](ContaBaseOpzioniDialogo &run) {
                if (!name.isEmpty())
                    run.nomePreferito = name;
                return true;
            });
        const bool shown = window.PreferitiVisualizza(QStringLiteral("RiassuntoIva"),
                                                      ClasseListaPreferiti::NomeDefault, 3);
        (void)SetContaBaseOptionsDialog(previous);
        return shown;
    };
}

} // namespace

Q_DECLARE_METATYPE(Command)

class TestReadOnlyCashBook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void savedBookStaysUnmodified_data();
    void savedBookStaysUnmodified();
    void compositionStoredUnderANameChangesTheBook_data();
    void compositionStoredUnderANameChangesTheBook();

private:
    void addRows();

    ScriptedDialogs *m_dialogs = nullptr;
    kiv::LocalFileOpener m_previousOpener;
    AccountingReportRun m_previousReport;
};

void TestReadOnlyCashBook::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("en_US")));
    RegisterContCassa();
}

void TestReadOnlyCashBook::cleanupTestCase()
{
    DeleteAppGlobals();
}

void TestReadOnlyCashBook::init()
{
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ToolMgr::GetMsgMgr()->ClearList();
    m_dialogs = new ScriptedDialogs;
    // A file written to be shown at once goes to no desktop program here.
    m_previousOpener = kiv::SetLocalFileOpener([](const QString &) { return true; });
    m_previousReport = SetAccountingReportRun(AccountingReportEngine());
}

void TestReadOnlyCashBook::cleanup()
{
    (void)SetAccountingReportRun(std::move(m_previousReport));
    kiv::SetLocalFileOpener(std::move(m_previousOpener));
    delete m_dialogs;
    m_dialogs = nullptr;
}

void TestReadOnlyCashBook::addRows()
{
    QTest::addColumn<IdApplicazione>("kind");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("id");
    for (const auto &[kind, name] :
         {std::pair{IncomeExpenseKind, "income & expense"}, std::pair{CashBookKind, "cash book"}}) {
        QTest::addRow("statement preview, %s", name)
            << kind << Statement<DlgReportSemplice>(StatementId, false) << StatementId;
        QTest::addRow("statement to PDF, %s", name)
            << kind << Statement<DlgReportSemplice>(StatementId, true) << StatementId;
        QTest::addRow("statement with groups, %s", name)
            << kind << Statement<DlgReportSempliceGruppi>(GroupsId, false) << GroupsId;
        QTest::addRow("accounting report, %s", name) << kind << AccountingReport() << ReportId;
    }
    QTest::addRow("VAT summary, income & expense")
        << IncomeExpenseVatKind << VatSummary() << QStringLiteral("RiassuntoIva");
    QTest::addRow("VAT summary, cash book")
        << CashBookVatKind << VatSummary() << QStringLiteral("RiassuntoIva");
}

void TestReadOnlyCashBook::savedBookStaysUnmodified_data()
{
    addRows();
    for (const auto &[kind, name] :
         {std::pair{IncomeExpenseKind, "income & expense"}, std::pair{CashBookKind, "cash book"}}) {
        QTest::addRow("journal, %s", name) << kind << JournalByPeriod() << QString();
        QTest::addRow("transactions preview, %s", name)
            << kind << TransactionsPreview() << QString();
    }
}

// Run 0 finds no options of the report in the book and keeps the ones it ran with; run 1
// reads them back. Neither asks for the book to be saved.
void TestReadOnlyCashBook::savedBookStaysUnmodified()
{
    QFETCH(IdApplicazione, kind);
    QFETCH(Command, command);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Holder book(kind);
    QVERIFY(FillBook(book.As<ContCassa>()));
    const QString path = folder.filePath(QStringLiteral("2024.ac2"));
    CassaBaseWindow window(book.document);
    QStringList modifiedAfter;
    for (int run = 0; run < 2; ++run) {
        // Saved again, the options run 0 kept are on disk for run 1.
        QVERIFY(Save(book.document, path));
        QVERIFY(!book.document->IsModified());
        QVERIFY2(command(window, *m_dialogs, folder.path(), QString()),
                 qPrintable(QStringLiteral("run %1 showed no report").arg(run)));
        QCOMPARE(m_dialogs->RemainingAnswers(), 0);
        QCOMPARE(m_dialogs->Errors(), QStringList());
        if (book.document->IsModified())
            modifiedAfter << QStringLiteral("run %1").arg(run);
    }
    QVERIFY2(modifiedAfter.isEmpty(), qPrintable(QLatin1String("the book reads modified after ") +
                                                 modifiedAfter.join(QLatin1String(" and "))));
}

void TestReadOnlyCashBook::compositionStoredUnderANameChangesTheBook_data()
{
    addRows();
}

// The same reports with the options stored as a composition of their own, after a run that
// kept the offered ones: the new composition is the user's, to be saved.
void TestReadOnlyCashBook::compositionStoredUnderANameChangesTheBook()
{
    QFETCH(IdApplicazione, kind);
    QFETCH(Command, command);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Holder book(kind);
    ContCassa *cont = FillBook(book.As<ContCassa>());
    QVERIFY(cont);
    const QString path = folder.filePath(QStringLiteral("2024.ac2"));
    CassaBaseWindow window(book.document);
    QVERIFY(command(window, *m_dialogs, folder.path(), QString()));
    QVERIFY(Save(book.document, path));
    QVERIFY(command(window, *m_dialogs, folder.path(), QStringLiteral("Final")));
    QCOMPARE(m_dialogs->RemainingAnswers(), 0);
    QVERIFY2(book.document->IsModified(), "the composition stored is no change of the book");
    QFETCH(QString, id);
    QVERIFY(cont->GetPreferiti(id).EsistePreferito(QStringLiteral("Final")));
}

QTEST_MAIN(TestReadOnlyCashBook)
#include "tst_readonlycashbook.moc"
