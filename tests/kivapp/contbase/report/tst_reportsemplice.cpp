// The cash book's income and expense report on small books worked out by hand: the estate
// change against the operating result, the question when they differ, the two tables as
// printed, percentages, page breaks, page margins and the PDF of the whole report.
#include "appextention.h"
#include "applocaleinfo.h"
#include "cassafixture.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "gruppiapplicazioni.h"
#include "journalfilebuilder.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "recordingsheet.h"
#include "reportexportertool.h"
#include "reportsemplice.h"
#include "reportsempliceopzioni.h"
#include "scripteddialogs.h"
#include "tablenode.h"
#include "virtualnode.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;
using namespace cassatest;

namespace {

// A plain cash book of 2024 with the cash account opening at 5000.00, the income category
// 4000 Sales and the expense category 3000 Rent.
class CashBook
{
public:
    // Leaves early when Logic() is null, so a book that failed to open stays empty instead of
    // crashing here. Move() has no such check and dereferences the logic.
    CashBook() : file(Params(130, 100))
    {
        ContCassa *logic = file.Logic();
        if (!logic)
            return;
        logic->DatiBaseConta().DataInizio = QStringLiteral("20240101");
        logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
        // The opening amount is typed into the existing cash row, found by lookup instead of a
        // fixed row number. It is the 5000.00 from which the estate change in the tests starts.
        Type(logic->GetTabConti(), logic->FindCashAccountRow(), CashAccounts::Opening,
             QStringLiteral("5000.00"));
        ListaRighe rows;
        for (const TipoRiga &row :
             {Row({{Categories::Category, "3000"}, {Categories::Description, "Rent"}}),
              Row({{Categories::Category, "4000"}, {Categories::Description, "Sales"}})})
            rows.AppendRiga(row, true);
        logic->GetTabCategorie()->SetRighe(rows);
    }

    // column decides whether the amount is an income or an expense. An empty category gives a
    // transaction that moves the cash but belongs to no category, which is how the tests provoke a
    // difference.
    void Move(int row, const char *date, const char *category, int column, const char *amount)
    {
        // QVERIFY returns from Move() alone: after a failure here the test is marked failed, but
        // its body carries on with the row missing.
        QVERIFY(Put(file.Logic()->GetTabMovimenti(), row,
                    Row({{Transactions::Date, date},
                         {CashTransactions::Category, category},
                         {column, amount}})));
    }

    // Options and reports take pointers obtained from this file, so a test declares its CashBook
    // before them and lets it be destroyed last.
    NewDocument file;
};

// Rows of the report's tables by their test section: the cells' texts joined by "|".
QMap<QString, QString> Rows(const Report::DocumentNode &report, QStringList *tables = nullptr)
{
    // Keys look like "accounts/tot_3" and values like "Total|5'000.00|100.0|5'200.00|100.0#group
    // level1", the row's classes standing after "#". Two rows with the same key would leave the
    // later one in the map.
    QMap<QString, QString> rows;
    // Children that are no tables, such as a page break between two tables, are passed over by the
    // cast, so the names in tables give the order of the printed tables alone.
    for (Report::BaseNode *child : report.GetChildren()) {
        auto *table = dynamic_cast<Report::TableNode *>(child);
        if (!table)
            continue;
        const QString name = table->GetAttribute(QStringLiteral("data-test-section"));
        if (tables)
            *tables << name;
        // Rows are read from the table's body, so the column headings do not turn up in the map.
        for (Report::BaseNode *row : table->GetBody()->GetChildren()) {
            QStringList cells;
            for (Report::BaseNode *cell : row->GetChildren())
                cells << cell->GetText();
            rows.insert(name + QLatin1Char('/') + row->GetAttribute(QStringLiteral("data-test-section")),
                        cells.join(QLatin1Char('|')) + QLatin1Char('#') + row->GetClassList().join(' '));
        }
    }
    return rows;
}

// Looks at the document's direct children and not inside them; a break nested in a table would not
// be counted.
int PageBreaks(const Report::DocumentNode &report)
{
    int breaks = 0;
    for (Report::BaseNode *child : report.GetChildren())
        breaks += child->GetClassList().contains(QLatin1String("pagebreakbefore")) ? 1 : 0;
    return breaks;
}

// The exit code starts at -1, which no successful run gives, so a tool that could not be started
// fails a comparison with 0.
struct Run
{
    int exitCode = -1;
    QString output;
};

// Runs a tool to its end without a time limit. Both output channels are merged, so what the tool
// writes about an error is also in the text the tests show on failure.
Run RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(-1))
        return run;
    // After a crash QProcess's exitCode() is not valid, hence the exit status is looked at first
    // and a crash becomes -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

} // namespace

// QtTest calls init() and cleanup() around every test function and every data row, so each case
// has globals, locale and registration of its own and no book is shared between cases.
class TestReportSemplice : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The globals come first because the message manager used below is reached through them.
        // The locale is fixed to de_CH so that amounts such as 5'000.00 do not depend on the
        // machine's settings.
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContCassa();
    }
    void cleanup()
    {
        // The pipeline setting is static and runAgainAfterAChange() alters it. Setting it here,
        // not at the end of that test, also covers a test that stopped at a failed check.
        JournalFileBuilder::SetPipeline(4096, 256, -1, 4096);
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    // Income 1000 on 4000, expenses 800 on 3000: the cash goes 5000 -> 5200, the estate grows
    // by 200 and the result is a profit of 200: no question, no difference row.
    void profitAgrees()
    {
        CashBook book;
        // Move() uses the logic unchecked, so a document that did not open has to stop the test at
        // this point.
        QVERIFY(book.file.Logic());
        book.Move(0, "20240201", "4000", CashTransactions::Income, "1000.00");
        book.Move(1, "20240301", "3000", CashTransactions::Expenses, "800.00");
        ReportSempliceOpzioni options(book.file.document);
        options.conPercentuali = true;
        ReportSemplice report(book.file.Logic(), &options);
        // No answer is scripted: the estate change and the result are both 200.00, so the run has
        // nothing to ask.
        ScriptedDialogs dialogs;
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        // Crea() fills the document and the sheet passed in; the figures read below with
        // GetVariazionePatrimonio() and GetRisultato() are those of this run.
        QVERIFY(report.Crea(&document, &sheet, {0, 0, 0, 0}));
        QCOMPARE(report.GetVariazionePatrimonio(), QStringLiteral("200.00"));
        QCOMPARE(report.GetRisultato(), QStringLiteral("200.00"));
        QStringList tables;
        const QMap<QString, QString> rows = Rows(document, &tables);
        QCOMPARE(tables, QStringList({"accounts", "categories"}));
        QCOMPARE(rows.value("accounts/tot_3"), QStringLiteral("Total|5'000.00|100.0|5'200.00|100.0#group level1"));
        // 200 of the closing 5200: 3.846, one decimal.
        QCOMPARE(rows.value("accounts/tot_4"),
                 QStringLiteral("Estate increase|-.-||200.00|3.8#group profit"));
        // Amounts and percentages come in pairs. A zero amount prints as "-.-" and its percentage
        // stays empty, here for the expenses of an income category.
        QCOMPARE(rows.value("categories/acc_4000"),
                 QStringLiteral("4000|Sales|1'000.00|100.0|-.-||-.-|#account"));
        QCOMPARE(rows.value("categories/acc_3000"),
                 QStringLiteral("3000|Rent|-.-||800.00|100.0|-.-|#account"));
        QCOMPARE(rows.value("categories/tot_3"),
                 QStringLiteral("Total|1'000.00|100.0|800.00|100.0|-.-|-.-#group level1"));
        // Result 200: of the expenses base 800, 25.0.
        QCOMPARE(rows.value("categories/tot_4"),
                 QStringLiteral("Profit|-.-||200.00|25.0|-.-|-.-#group profit"));
        // The row tot_5 is the difference between estate change and result; with 200.00 against
        // 200.00 it has to be left out, not printed as zero.
        QVERIFY(!rows.contains("categories/tot_5"));
        QCOMPARE(PageBreaks(document), 0);
    }

    void differenceAsked_data()
    {
        // The answer column is an int, so the dialog constants are cast; the test compares the
        // fetched value with the same constants to choose its branch.
        QTest::addColumn<int>("answer");
        QTest::newRow("ok") << int(kiv::UserDialogs::Ok);
        QTest::newRow("cancel") << int(kiv::UserDialogs::Cancel);
    }

    // Expenses 850 on 3000 and a further income of 50 without category: the estate grows by
    // 5000 + 1000 + 50 - 850 - 5000 = 200, the result is 1000 - 850 = 150.
    void differenceAsked()
    {
        QFETCH(int, answer);
        CashBook book;
        book.Move(0, "20240201", "4000", CashTransactions::Income, "1000.00");
        book.Move(1, "20240301", "3000", CashTransactions::Expenses, "850.00");
        // The 50.00 reaches the cash but no category, so it enters the estate change and not the
        // result. That alone makes the difference of 200 - 150 = 50.
        book.Move(2, "20240401", "", CashTransactions::Income, "50.00");
        ReportSempliceOpzioni options(book.file.document);
        ReportSemplice report(book.file.Logic(), &options);
        ScriptedDialogs dialogs;
        // The second argument ties the answer to a piece of the question's text, so the test names
        // the question it means to answer.
        dialogs.ExpectAsk(answer, QStringLiteral("corrispond"));
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        // The outcome is kept instead of being verified at once, because it depends on the answer:
        // Ok goes on with a difference row, Cancel ends the run.
        const bool made = report.Crea(&document, &sheet, {0, 0, 0, 0});
        if (answer == kiv::UserDialogs::Ok) {
            QVERIFY(made);
            QCOMPARE(report.GetDifferenza(), QStringLiteral("50.00"));
            QCOMPARE(Rows(document).value("categories/tot_5"),
                     QStringLiteral("Difference (Error)|-.-||50.00||-.-|-.-#group should-be-zero"));
        } else {
            QVERIFY(!made);
            // A cancelled run has to leave nothing behind, neither in the body nor in header and
            // footer, so that a caller cannot print half a report.
            QVERIFY(document.GetChildren().isEmpty());
            QVERIFY(document.GetHeader()->GetChildren().isEmpty());
            QVERIFY(document.GetFooter()->GetChildren().isEmpty());
        }
    }

    void runAgainAfterAChange_data()
    {
        QTest::addColumn<int>("workers");
        QTest::newRow("calling thread") << 0;
        QTest::newRow("three workers") << 3;
    }

    // The same report run again, after a change of the book and once more without one, by
    // one report object, and one destroyed right after its run: each run calculates from a
    // journal of its own. 300 transactions alternate an income of 10.00 on 4000 with an
    // expense of 7.50 on 3000: 150 * 10.00 = 1500.00, 150 * 7.50 = 1125.00, a profit of
    // 375.00. The change makes the first income 110.00: 1600.00 and a profit of 475.00.
    void runAgainAfterAChange()
    {
        QFETCH(int, workers);
        // Must be set before the report runs, since it decides how the journal is built. The third
        // argument is the number of workers; with workers the first argument is 0 instead of 4096.
        JournalFileBuilder::SetPipeline(workers > 0 ? 0 : 4096, 7, workers, 60);
        CashBook book;
        QVERIFY(book.file.Logic());
        ListaRighe moves;
        moves.SetTipo(ListaRighe::TIPO_RIGHE);
        for (int i = 0; i < 300; ++i) {
            // Even indexes are incomes, so row 0, which the test changes later, is an income on
            // 4000.
            const bool income = i % 2 == 0;
            TipoRiga row = Row({{Transactions::Date, "20240301"}});
            row.SetCampo(CashTransactions::Category,
                         income ? QStringLiteral("4000") : QStringLiteral("3000"));
            row.SetCampo(income ? CashTransactions::Income : CashTransactions::Expenses,
                         income ? QStringLiteral("10.00") : QStringLiteral("7.50"));
            moves.AppendRiga(row, true);
        }
        book.file.Logic()->GetTabMovimenti()->SetRighe(moves);
        // The 300 rows were put in as one list, so the logic goes over the whole book once before
        // the first report is calculated.
        book.file.Logic()->RecheckAll();
        ReportSempliceOpzioni options(book.file.document);
        ScriptedDialogs dialogs;
        ReportSemplice report(book.file.Logic(), &options);
        // Joins the result, the row of 4000 and the cash total into one text, so one comparison
        // covers both tables. A failed run gives an empty text, which matches neither expectation.
        // Document and sheet are new in each call, so no row can come from an earlier run.
        const auto run = [&](ReportSemplice &simple) -> QString {
            Report::DocumentNode document;
            Report::CssStyleSheet sheet;
            if (!simple.Crea(&document, &sheet, {0, 0, 0, 0}))
                return QString();
            const QMap<QString, QString> rows = Rows(document);
            return simple.GetRisultato() + QLatin1Char(' ') + rows.value("categories/acc_4000") +
                   QLatin1Char(' ') + rows.value("accounts/tot_3");
        };
        // Sales are all of the income (100.0), the cash totals are their own base.
        const QString before = QStringLiteral("375.00 4000|Sales|1'500.00|100.0|-.-||-.-|#account "
                                              "Total|5'000.00|100.0|5'375.00|100.0#group level1");
        // One income rises from 10.00 to 110.00: sales 1500 - 10 + 110 = 1600, closing cash 5000 +
        // 1600 - 1125 = 5475.
        const QString after = QStringLiteral("475.00 4000|Sales|1'600.00|100.0|-.-||-.-|#account "
                                             "Total|5'000.00|100.0|5'475.00|100.0#group level1");
        QCOMPARE(run(report), before);
        QVERIFY(Type(book.file.Logic()->GetTabMovimenti(), 0, CashTransactions::Income,
                     QStringLiteral("110.00")));
        QCOMPARE(run(report), after);
        // Nothing changed since the last run, so amounts added up on top of the earlier ones would
        // show here, for instance as sales of 3'200.00.
        QCOMPARE(run(report), after);
        {
            // This report is destroyed at the end of the block. The first one runs once more
            // afterwards, which would go wrong if the two shared a journal.
            ReportSemplice once(book.file.Logic(), &options);
            QCOMPARE(run(once), after);
        }
        QCOMPARE(run(report), after);
    }

    // Help opens the question's help page and asks again; ten helps stop the run.
    void helpAsksAgain()
    {
        CashBook book;
        // Result 1000.00 against an estate change of 1050.00: the missing category on the second
        // income makes the question appear.
        book.Move(0, "20240201", "4000", CashTransactions::Income, "1000.00");
        book.Move(1, "20240401", "", CashTransactions::Income, "50.00");
        ReportSempliceOpzioni options(book.file.document);
        ReportSemplice report(book.file.Logic(), &options);
        QStringList topics;
        // The function refers to the local list and stays installed for both halves of the test,
        // which is why the list is cleared between them.
        ToolMgr::GetMsgMgr()->SetHelpFunction([&topics](const QString &topic) { topics << topic; });
        const QString topic = QStringLiteral("CassaMsg::REP_MESS_ERR_DIFFUTILE");
        {
            // The block ends this script of answers before the second half sets up its own.
            ScriptedDialogs dialogs;
            for (int i = 0; i < 10; ++i)
                dialogs.ExpectAsk(kiv::UserDialogs::Help);
            Report::DocumentNode document;
            Report::CssStyleSheet sheet;
            QVERIFY(!report.Crea(&document, &sheet, {0, 0, 0, 0}));
            // The count shows that the run gave up after the tenth help and did not ask an
            // eleventh time.
            QCOMPARE(dialogs.Questions().size(), 10);
        }
        QCOMPARE(topics, QStringList(QVector<QString>(10, topic).toList()));

        topics.clear();
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(kiv::UserDialogs::Help);
        dialogs.ExpectAsk(kiv::UserDialogs::Ok);
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        // The same report object is used after its aborted run, so giving up must not leave it in
        // a state that spoils the next one. One help and one Ok now lead to a finished report.
        QVERIFY(report.Crea(&document, &sheet, {0, 0, 0, 0}));
        QCOMPARE(topics, QStringList{topic});
        QCOMPARE(report.GetDifferenza(), QStringLiteral("50.00"));
    }

    // A category at -250 shows 250 as expense; percentages of 250, 1200 and -1200.
    void expensesAndPercentages()
    {
        CashBook book;
        book.Move(0, "20240201", "4000", CashTransactions::Income, "1000.00");
        book.Move(1, "20240301", "3000", CashTransactions::Expenses, "250.00");
        ReportSempliceOpzioni options(book.file.document);
        options.conPercentuali = true;
        ReportSemplice report(book.file.Logic(), &options);
        ScriptedDialogs dialogs;
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        QVERIFY(report.Crea(&document, &sheet, {0, 0, 0, 0}));
        QCOMPARE(Rows(document).value("categories/acc_3000"),
                 QStringLiteral("3000|Rent|-.-||250.00|100.0|-.-|#account"));
        // Result 750 of the expenses 250: 300.0.
        QCOMPARE(Rows(document).value("categories/tot_4"),
                 QStringLiteral("Profit|-.-||750.00|300.0|-.-|-.-#group profit"));
        // The arguments are amount, base, decimals and a limit. 250 of 1000 is 25.0; 1200 of 100
        // is above 1000 and becomes asterisks, while -1200.0 is printed, so the limit works
        // upwards. An empty base gives an empty text.
        QCOMPARE(PercentageText("250", "1000", 1, 1000), QStringLiteral("25.0"));
        QCOMPARE(PercentageText("1200", "100", 1, 1000), QStringLiteral("****"));
        QCOMPARE(PercentageText("-1200", "100", 1, 1000), QStringLiteral("-1200.0"));
        QCOMPARE(PercentageText("5", "", 1, 1000), QString());
    }

    void pageBreaksAndMargins()
    {
        CashBook book;
        // The single income counts the same in cash and category, so none of the three reports
        // below asks anything and no dialogs are scripted.
        book.Move(0, "20240201", "4000", CashTransactions::Income, "1000.00");
        // The three blocks share these options and build on each other: the page break switched on
        // in the first is still on in the second.
        ReportSempliceOpzioni options(book.file.document);
        {
            options.stampaConti = false;
            options.finePaginaDopoConti = true;
            ReportSemplice report(book.file.Logic(), &options);
            Report::DocumentNode document;
            Report::CssStyleSheet sheet;
            QVERIFY(report.Crea(&document, &sheet, {0, 0, 0, 0}));
            QStringList tables;
            Rows(document, &tables);
            QCOMPARE(tables, QStringList{"categories"});
            // The break after the accounts is asked for, but the accounts are not printed, so the
            // categories must not begin behind an empty page.
            QCOMPARE(PageBreaks(document), 0);
        }
        {
            options.stampaConti = true;
            ReportSemplice report(book.file.Logic(), &options);
            Report::DocumentNode document;
            Report::CssStyleSheet sheet;
            QVERIFY(report.Crea(&document, &sheet, {0, 0, 0, 0}));
            QCOMPARE(PageBreaks(document), 1);
            // Accounts table, break and categories table, in this order; the next check finds the
            // break between the two.
            QCOMPARE(document.GetChildren().size(), 3);
            QVERIFY(document.GetChildren()[1]->GetClassList().contains("pagebreakbefore"));
        }
        {
            // 20 pt = 7.06 mm raises a left margin of 5 mm to 7.1 mm.
            options.ccMargini.SetMargin3(5.f);
            options.ccMargini.SetFitPrintable(true);
            // 20 * 25.4 / 72 = 7.06 mm is wider than the 5 mm asked for, so with the fit switched
            // on the printable border wins, rounded to 7.1.
            ReportSemplice report(book.file.Logic(), &options);
            Report::DocumentNode document;
            kivtest::RecordingSheet sheet;
            QVERIFY(report.Crea(&document, &sheet, {20, 0, 0, 0}));
            QVERIFY(!sheet.added.isEmpty());
            // The margin is read from the first rule added, so the page's rule has to stay ahead
            // of the others in the sheet.
            QCOMPARE(sheet.added.at(0)->GetProperty(Report::CssStyle::PropMarginLeft),
                     QStringLiteral("7.1mm"));
        }
    }

    void pdf_data()
    {
        QTest::addColumn<bool>("breakAfterAccounts");
        QTest::addColumn<int>("pages");
        QTest::newRow("one page") << false << 1;
        QTest::newRow("categories on a new page") << true << 2;
    }

    void pdf()
    {
        QFETCH(bool, breakAfterAccounts);
        QFETCH(int, pages);
        // findExecutable() gives an empty path when a tool is missing. The test then fails instead
        // of skipping, so a machine without the tools is noticed.
        const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        if (qpdf.isEmpty() || pdfinfo.isEmpty() || pdftotext.isEmpty() || xmllint.isEmpty())
            QFAIL("qpdf, poppler-utils and libxml2-utils are needed: scripts/install-deps.sh");
        CashBook book;
        book.Move(0, "20240201", "4000", CashTransactions::Income, "1000.00");
        book.Move(1, "20240301", "3000", CashTransactions::Expenses, "800.00");
        ReportSempliceOpzioni options(book.file.document);
        options.finePaginaDopoConti = breakAfterAccounts;
        ReportSemplice report(book.file.Logic(), &options);
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        QVERIFY(report.Crea(&document, &sheet, {0, 0, 0, 0}));
        // The directory and the files exported into it are removed when the test ends, also after
        // a failed check.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("simple.pdf"));
        Report::ReportExporterTool exporter(&document, &sheet);
        QVERIFY2(exporter.ExportPdf(path), qPrintable(exporter.GetLastError()));
        const Run info = RunTool(pdfinfo, {path});
        // The word boundary keeps an expected 1 from matching a count such as 12.
        QVERIFY2(info.output.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(pages))),
                 qPrintable(info.output));
        // qpdf ends with a code other than 0 for warnings as well as for errors, so the file has
        // to pass without either.
        QCOMPARE(RunTool(qpdf, {QStringLiteral("--check"), path}).exitCode, 0);
        // The "-" sends the extracted text to the standard output, where RunTool() collects it.
        QVERIFY(RunTool(pdftotext, {path, QStringLiteral("-")}).output.contains("Estate increase"));
        const QString html = dir.filePath(QStringLiteral("simple.html"));
        QVERIFY(exporter.ExportHtml(html));
        // With --noout xmllint parses the file and prints nothing but its complaints, so the
        // output serves as the failure text.
        const Run lint = RunTool(xmllint, {QStringLiteral("--noout"), html});
        QVERIFY2(lint.exitCode == 0, qPrintable(lint.output));
    }
};

int main(int argc, char **argv)
{
    // The application object is created before the tests and lives until they have run; its
    // console form is enough, as no window is opened.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestReportSemplice>(argc, argv);
}

#include "tst_reportsemplice.moc"
