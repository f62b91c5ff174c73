// Every external command, and the export, import and archive options, run by the program
// started for that one command ("-cmd_exit=1") without any display, each under a watchdog of
// 60 s. The books are written here so that the program has its questions to ask: a cash book
// whose accounts and categories are out of step, a multi-currency book without its exchange
// rates, a book with locked transactions and a file of an old version that asks for the
// outline of its conversion. Nobody may be waited for: each run ends with the exit code that
// says whether the command did its work, and its log holds what the run had to say, the
// questions it answered on its own included; the standard error says the same, line by line.
#include "pr2app.h"

#include "cardfixture.h"
#include "cassafixture.h"
#include "vecchifixture.h"

#include "appglobals.h"
#include "appmsg.h"
#include "cassamsg.h"
#include "columnids.h"
#include "contatext.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace kiv::col;

namespace {

constexpr int WatchdogMs = 60000;

// Exit code of a run the watchdog had to stop, or that crashed.
constexpr int Stopped = -1;
// Expected exit code: any but 0 (the command must not report success).
constexpr int NotZero = -100;

struct Run
{
    int exitCode = Stopped;
    bool stopped = false;
    qint64 milliseconds = 0;
    QString output; // the standard output: the command's answer
    QString errors; // the standard error
};

// The program for one command, as a scheduled job starts it: no display of any kind and no
// platform asked for.
Run RunUnattended(const QStringList &arguments, const QString &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(KIVANO_EXE), arguments);
    Run run;
    if (!program.waitForFinished(WatchdogMs)) {
        run.stopped = true;
        program.kill();
        program.waitForFinished();
    } else if (program.exitStatus() == QProcess::NormalExit) {
        run.exitCode = program.exitCode();
    }
    run.milliseconds = clock.elapsed();
    run.output = QString::fromUtf8(program.readAllStandardOutput());
    run.errors = QString::fromUtf8(program.readAllStandardError());
    return run;
}

QString Read(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool Save(KivCartella *document, const QString &path)
{
    const bool saved = document && FileCartella::SaveAs(*document, path, false, false);
    if (document)
        ToolMgr::GetCartMgr()->Release(document, false);
    return saved;
}

// An income & expense book whose second transaction moves the cash without a category:
// the accounts grow by 150.00 (50.00 + 100.00), the categories' profit by 50.00 only, so
// the enhanced statement asks whether to go on.
bool WriteCashBook(const QString &path)
{
    using namespace cassatest;
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(Params(110, 100), false);
    auto *logic = document ? qobject_cast<ContCassa *>(document->GetAction()) : nullptr;
    if (!logic) {
        Save(document, QString());
        return false;
    }
    logic->DatiBaseConta().DataInizio = QStringLiteral("20240101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
    bool ok = Put(logic->GetTabConti(), 0,
                  Row({{CashAccounts::Account, "1000"}, {CashAccounts::Description, "Cash"}})) &&
              Put(logic->GetTabCategorie(), 0,
                  Row({{Categories::Category, "3000"}, {Categories::Description, "Sales"}})) &&
              Put(logic->GetTabMovimenti(), 0,
                  Row({{Transactions::Date, "20240105"},
                       {Transactions::Description, "Sale"},
                       {CashTransactions::Account, "1000"},
                       {CashTransactions::Category, "3000"},
                       {CashTransactions::Income, "50.00"}})) &&
              Put(logic->GetTabMovimenti(), 1,
                  Row({{Transactions::Date, "20240110"},
                       {Transactions::Description, "Deposit"},
                       {CashTransactions::Account, "1000"},
                       {CashTransactions::Income, "100.00"}}));
    logic->RecheckAll();
    return Save(document, ok ? path : QString()) && ok;
}

// The multi-currency book of the card tests without any exchange rate: its EUR account and
// its EUR transaction have no rate to go by.
bool WriteBookWithoutRates(const QString &path)
{
    auto *book = new cardtest::Accounting(130);
    bool ok = book->Fill();
    if (ok) {
        KDTabDati *rates = book->logic->GetTabCambi();
        ok = rates != nullptr;
        if (ok) {
            ListaRighe none = rates->GetRighe();
            none.RemoveAll();
            rates->SetRighe(none);
        }
        ok = ok && FileCartella::SaveAs(*book->document, path, false, false);
    }
    delete book;
    return ok;
}

// The card tests' book with its transactions locked up to 2026-02-28 (rows 0 to 4).
bool WriteLockedBook(const QString &path)
{
    auto *book = new cardtest::Accounting(130);
    bool ok = book->Fill();
    if (ok) {
        book->logic->RecheckAll();
        ok = book->logic->LockTransactions(QStringLiteral("20260228"), QString()) &&
             FileCartella::SaveAs(*book->document, path, false, false);
    }
    delete book;
    return ok;
}

// The Accounts rows of a book as they were saved.
int AccountRows(const QString &path)
{
    KivCartella *document = ToolMgr::GetCartMgr()->Apri(path, QString(), false);
    if (!document)
        return -1;
    KDTabDati *accounts = document->GetTabDati(kiv::tab::Accounts);
    const int rows = accounts ? accounts->GetRowCount() : -1;
    ToolMgr::GetCartMgr()->Release(document, false);
    return rows;
}

bool WriteText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace

class TestUnattendedCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase()
    {
        qInfo("%d unattended runs", int(m_walked.size()));
        m_application.reset();
    }
    void everyCommand_data();
    void everyCommand();

private:
    QString Path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    std::unique_ptr<Pr2App> m_application;
    QStringList m_walked;
};

void TestUnattendedCommands::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    m_application = std::make_unique<Pr2App>();
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    QVERIFY(settings);
    settings->SetStoreFile(Path(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    RegisterContDoppia();
    RegisterContCassa();
    QVERIFY(WriteCashBook(Path(QStringLiteral("cash.ac2"))));
    QVERIFY(WriteBookWithoutRates(Path(QStringLiteral("norates.ac2"))));
    QVERIFY(WriteLockedBook(Path(QStringLiteral("locked.ac2"))));
    QVERIFY(vecchi::ScriviBytes(Path(QStringLiteral("old300.ac2")),
                                vecchi::File300(100, 130, vecchi::DoppiaVecchia(false),
                                                Path(QStringLiteral("header.tmp")))));
    QVERIFY(WriteText(Path(QStringLiteral("accounts.txt")),
                      "Account\tDescription\n5000\tWages\n5010\tRent\n"));
    QVERIFY(WriteText(Path(QStringLiteral("semicolons.csv")),
                      "Account;Description\n5000;Wages\n5010;Rent\n"));
    QVERIFY(WriteText(Path(QStringLiteral("statement.xml")), "<Document>not a statement"));
}

// Each row: the arguments (cash.ac2, norates.ac2, locked.ac2 and old300.ac2 lie in the
// working folder), the expected exit code, a text the log must hold (empty: any log) and
// whether it stands there once only, a file the run must write (empty: none) or must leave
// unwritten ("!" and its name), and a book with the number of Accounts rows the run adds to
// it (-1: not checked).
void TestUnattendedCommands::everyCommand_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("logHolds");
    QTest::addColumn<bool>("once");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("rowsAdded");
    const QString recalculate = ContaText(ContaText::STAT_RICALCOLA).GetText();
    const QString difference = CassaMsg(CassaMsg::REP_MESS_ERR_DIFFUTILE).GetText();

    auto row = [](const char *name, QStringList arguments, int exitCode, QString logHolds,
                  QString file = QString(), QString book = QString(), int rowsAdded = -1,
                  bool once = false) {
        QTest::newRow(name) << arguments << exitCode << logHolds << once << file << book
                            << rowsAdded;
    };
    const QString cash = QStringLiteral("-cmd_file=cash.ac2");
    const QString norates = QStringLiteral("-cmd_file=norates.ac2");
    const QString locked = QStringLiteral("-cmd_file=locked.ac2");
    // The commands of the command table.
    row("get_lasterror", {"-cmd=get_lasterror"}, 0, QString());
    row("set_language", {"-cmd=set_language", "-cmd_p1=en", cash}, 0, QString());
    row("file_open", {"-cmd=file_open", cash}, 0, QString());
    row("file_close", {"-cmd=file_close", cash}, 0, QString());
    row("calc_simple", {"-cmd=calc_simple", cash}, 0, QString());
    row("calc_all, accounts and categories apart", {"-cmd=calc_all", cash}, 0, QString());
    row("calc_all, no exchange rates", {"-cmd=calc_all", norates}, 0, QString());
    row("file_show", {"-cmd=file_show", cash}, 0, QString());
    row("file_save", {"-cmd=file_save", norates}, 0, QString(), QString(), "norates.ac2");
    row("file_saveas", {"-cmd=file_saveas", cash, "-cmd_p1=copy.ac2"}, 0, QString(),
        "copy.ac2");
    row("file_saveas without a name", {"-cmd=file_saveas", cash}, 4, "Parameter not valid");
    // The recalculation question takes its default, Yes, and stands in the log.
    row("fileinfo, recalculate asked", {"-cmd=fileinfo", cash, "-cmd_op=A"}, 0, recalculate);
    row("get_cell", {"-cmd=get_cell", cash, "-cmd_table=Accounts", "-cmd_row=1",
                     "-cmd_column=Account"},
        0, QString());
    row("get_cell, no such column", {"-cmd=get_cell", cash, "-cmd_table=Accounts",
                                     "-cmd_row=1", "-cmd_column=Nothing"},
        7, "Column not found: Nothing");
    row("get_line", {"-cmd=get_line", cash, "-cmd_table=Accounts", "-cmd_row=1"}, 0,
        QString());
    row("get_line, no such row", {"-cmd=get_line", cash, "-cmd_table=Accounts", "-cmd_row=9"},
        8, "Row not found");
    row("get_tableinfo", {"-cmd=get_tableinfo", cash, "-cmd_table=Accounts"}, 0, QString());
    row("get_tableinfo, no such table", {"-cmd=get_tableinfo", cash, "-cmd_table=Nothing"}, 6,
        "Table not found: Nothing");
    // Two accounts, 5000 and 5010, come in.
    row("import", {"-cmd=import", locked, "-cmd_table=Accounts", "-cmd_p1=accounts.txt"}, 0,
        QString(), QString(), "locked.ac2", 2);
    // The same before the first row, completed by the book ("A" of cmd_op).
    row("import, first and completed", {"-cmd=import", norates, "-cmd_table=Accounts",
                                        "-cmd_p1=accounts.txt", "-cmd_p2=1", "-cmd_op=A"},
        0, QString(), QString(), "norates.ac2", 2);
    // A file without a TAB-separated header the table knows adds nothing.
    row("import, semicolons", {"-cmd=import", cash, "-cmd_table=Accounts",
                               "-cmd_p1=semicolons.csv"},
        NotZero, "semicolons.csv", QString(), "cash.ac2", 0);
    row("import, no such file", {"-cmd=import", cash, "-cmd_table=Accounts",
                                 "-cmd_p1=missing.txt"},
        5, "missing.txt", QString(), "cash.ac2", 0);
    row("deletelines, locked rows", {"-cmd=deletelines", locked, "-cmd_table=Transactions",
                                     "-cmd_p1=1", "-cmd_p2=2"},
        15, AppMsg(AppMsg::ERR_RIGHEPROT).GetText());
    row("deletelines, protected table", {"-cmd=deletelines", cash, "-cmd_table=FileInfo",
                                         "-cmd_p1=1"},
        NotZero, QString());
    row("export of a table", {"-cmd=export", cash, "-cmd_table=Accounts", "-cmd_p2=xml",
                              "-cmd_p1=accounts.xml"},
        0, QString(), "accounts.xml");
    // A format the command does not know names the ones it knows (README's command line).
    row("export, unknown format", {"-cmd=export", cash, "-cmd_p2=txt", "-cmd_p1=cash.txt"}, 2,
        "Parameter not valid: txt. Valid formats: html, xml, excel, pdf", "!cash.txt");
    row("export of a table, unknown format", {"-cmd=export", cash, "-cmd_table=Accounts",
                                              "-cmd_p2=txt", "-cmd_p1=accounts.out"},
        2, "Parameter not valid: txt. Valid formats: html, xml, excel, pdf", "!accounts.out");
    // The enhanced statement asks whether to go on; its default, Ok, writes the archive.
    row("archive with the enhanced statement", {"-cmd=export", cash, "-cmd_p2=pdf",
                                                "-cmd_p1=cash.pdf", "-export_include=O"},
        0, difference, "cash.pdf");
    row("archive as html", {"-cmd=export", norates, "-cmd_p2=html", "-cmd_p1=norates.html",
                            "-export_include=bCDFGHILN", "-export_include_ma=3"},
        0, QString(), "norates.html");
    row("archive as xml, stored options", {"-cmd=export", locked, "-cmd_p2=xml",
                                           "-cmd_p1=locked.xml", "-export_use_param=1",
                                           "-vat_op=abCdefg"},
        0, QString(), "locked.xml");
    row("archive as excel, a period", {"-cmd=export", norates, "-cmd_p2=excel",
                                       "-cmd_p1=norates.xls", "-period_begin=2026-01-01",
                                       "-period_end=2026-02-28"},
        0, QString(), "norates.xls");
    // A wrong argument ends the command before anything is written.
    row("archive, wrong period", {"-cmd=export", cash, "-cmd_p2=pdf", "-cmd_p1=wrong.pdf",
                                  "-period_begin=2024-13-45"},
        2, "Parameter not valid: period_begin", "!wrong.pdf", QString(), -1, true);
    // The outline of the conversion keeps its proposals.
    row("old file converted", {"-cmd=get_tableinfo", "-cmd_file=old300.ac2",
                               "-cmd_table=Accounts"},
        0, "Outline to create new file");
    row("unknown command", {"-cmd=no_such_command", cash}, 0, QString());
    row("no such file", {"-cmd=file_open", "-cmd_file=missing.ac2"}, 5,
        "File not found: missing.ac2");
    // Which error an invalid statement gives is another matter; it must not be success.
    row("invalid statement file", {"-cmd=file_open", "-cmd_file=statement.xml"}, NotZero,
        QString());
}

void TestUnattendedCommands::everyCommand()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, logHolds);
    QFETCH(bool, once);
    QFETCH(QString, file);
    QFETCH(QString, book);
    QFETCH(int, rowsAdded);
    const QString log = Path(QStringLiteral("run.log"));
    QFile::remove(log);
    const int rowsBefore = book.isEmpty() ? -1 : AccountRows(Path(book));
    arguments << QLatin1String("-log_file=") + log << QStringLiteral("-cmd_exit=1");
    const Run run = RunUnattended(arguments, m_dir.path());
    m_walked << QStringLiteral("%1 -> %2 in %3 ms")
                    .arg(arguments.join(QLatin1Char(' ')))
                    .arg(run.exitCode)
                    .arg(run.milliseconds);
    qInfo("%s", qPrintable(m_walked.last()));
    QVERIFY2(!run.stopped, qPrintable(QStringLiteral("still running after %1 s: %2")
                                          .arg(WatchdogMs / 1000)
                                          .arg(run.output + run.errors)));
    QVERIFY2(run.exitCode != Stopped, qPrintable(run.output + run.errors));
    const QString logText = Read(log);
    if (exitCode == NotZero)
        QVERIFY2(run.exitCode != 0, qPrintable(logText));
    else
        QVERIFY2(run.exitCode == exitCode,
                 qPrintable(QStringLiteral("exit code %1\n%2").arg(run.exitCode).arg(logText)));
    if (arguments.first() != QLatin1String("-cmd=get_lasterror"))
        QVERIFY2(QFile::exists(log), "no log written");
    if (!logHolds.isEmpty())
        QVERIFY2(logText.contains(logHolds), qPrintable(logText));
    if (once)
        QVERIFY2(logText.count(logHolds) == 1, qPrintable(logText));
    // Whoever started the run reads on the standard error what the log holds, in the same
    // words, an entry a line; the error of a failed command first. The standard output
    // carries the answer alone.
    const QStringList errorLines = run.errors.split(QLatin1Char('\n'));
    // A message of two lines stands on one, its lines joined by a blank.
    QStringList entries = logText.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (QString &entry : entries)
        entry.replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const QString &entry : std::as_const(entries))
        QVERIFY2(errorLines.contains(entry),
                 qPrintable(entry + QStringLiteral("\nnot a line of the standard error:\n") +
                            run.errors));
    if (run.exitCode != 0 && !entries.isEmpty()) {
        QVERIFY2(entries.first().contains(QLatin1String("COMMAND ERROR")), qPrintable(logText));
        QVERIFY2(!run.output.contains(QLatin1String("COMMAND ERROR")), qPrintable(run.output));
    }
    if (file.startsWith(QLatin1Char('!')))
        QVERIFY2(!QFile::exists(Path(file.mid(1))), qPrintable(file));
    else if (!file.isEmpty())
        QVERIFY2(QFile(Path(file)).size() > 0, qPrintable(file));
    if (!book.isEmpty()) {
        const int rows = AccountRows(Path(book));
        QVERIFY(rows >= 0);
        if (rowsAdded >= 0)
            QCOMPARE(rows, rowsBefore + rowsAdded);
    }
}

QTEST_MAIN(TestUnattendedCommands)
#include "tst_unattendedcommands.moc"
