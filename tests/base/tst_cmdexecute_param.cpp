// The command line of an external command: options and file names, the option fields, the
// flag letters, the error record and the row selector; and the executor's common steps.
#include "cmdexecute_param.h"

#include "appglobals.h"
#include "ccmdexecute.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "parametrinuovofile.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "kivtestkind.h"
#include "msgmgr.h"

#include <QTemporaryDir>

// Checks how command-line arguments become fields, flags, error texts and row numbers, and then
// how an executor handles whole commands. Qt Test runs each private slot as a test of its own; a
// slot with a partner ending in "_data" runs once for each row of that table. The parsing and
// error tests need only a bare CmdExecute_param, while the row selector and the second constructor
// work on a KivTestDocument. The last three tests pass a filled parameter object to CCmdExecute
// and read the result back from it. Two of these also create the application globals first and
// delete them at the end.
class TestCmdExecuteParam : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void optionsAndFiles();
    void optionForms_data();
    void optionForms();
    void exitAndNames_data();
    void exitAndNames();
    void secondConstructor();
    void errors_data();
    void errors();
    void rowSelector_data();
    void rowSelector();
    void lastErrorOfFreshExecutor();
    void missingFileWithLog();
    void failedSaveIsAnError();
};

void TestCmdExecuteParam::initTestCase()
{
    KIV_TEST_INIT();
}

void TestCmdExecuteParam::optionsAndFiles()
{
    CmdExecute_param p;
    // Covers the three kinds of argument at once: with a leading dash it is an option, without one
    // a file name, and the empty string is neither. So four arguments give two options and one
    // file.
    QVERIFY(p.SetCommandLine({QStringLiteral("-cmd=file_open"),
                              QStringLiteral("-cmd_file=C:/a b/x.ac2"),
                              QStringLiteral("report.ac2"), QString()}));
    // The path given in -cmd_file does not count here; it stays an option and reaches only
    // cmd_file.
    QCOMPARE(p.files, QStringList{QStringLiteral("report.ac2")});
    QCOMPARE(p.cmd, QStringLiteral("file_open"));
    QCOMPARE(p.cmd_file, QStringLiteral("C:/a b/x.ac2"));
    QVERIFY(p.HasCommand());
    QCOMPARE(p.options.size(), 2);
    // Naming a file in -cmd_file does not request opening it: the flag stays false until the
    // caller sets it, as missingFileWithLog does.
    QVERIFY(!p.openIfNeeded);
    QVERIFY(p.commandLineMode);
    QVERIFY(p.useXmlNames);
    QVERIFY(p.withUndo);
}

void TestCmdExecuteParam::optionForms_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("upper-case key") << "-CMD=get_cell"
                                    << "cmd"
                                    << "get_cell";
    QTest::newRow("trailing blank") << "-cmd=get_cell "
                                    << "cmd"
                                    << "get_cell";
    QTest::newRow("value keeps its case") << "-cmd_p1=Conto"
                                          << "cmd_p1"
                                          << "Conto";
    // The value is everything after the first equals sign, so "-cmd_p1=a=b" gives key "cmd_p1" and
    // value "a=b".
    QTest::newRow("only the first = splits") << "-cmd_p1=a=b"
                                             << "cmd_p1"
                                             << "a=b";
    QTest::newRow("without value") << "-nonetwork"
                                   << "nonetwork"
                                   << "";
    QTest::newRow("empty value") << "-cmd_p2="
                                 << "cmd_p2"
                                 << "";
}

void TestCmdExecuteParam::optionForms()
{
    // QFETCH looks a column up by its name, so the variable names and types here must match the
    // addColumn calls of the data slot.
    QFETCH(QString, argument);
    QFETCH(QString, key);
    QFETCH(QString, value);
    CmdExecute_param p;
    p.SetCommandLine({argument});
    // Comparing the keys is what proves that the option was stored. value() also returns an empty
    // string for a missing key, so the rows with an empty value would pass without this check.
    QCOMPARE(p.options.keys(), QStringList{key});
    QCOMPARE(p.options.value(key), value);
    QVERIFY(p.files.isEmpty());
}

void TestCmdExecuteParam::exitAndNames_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("exitAfter");
    QTest::addColumn<bool>("xmlNames");
    QTest::newRow("exit 1") << QStringList{"-cmd_exit=1"} << true << true;
    // The option being present is not enough: "yes" leaves exitAfter false, whereas "1" sets it.
    QTest::newRow("exit yes") << QStringList{"-cmd_exit=yes"} << false << true;
    QTest::newRow("names a") << QStringList{"-cmd_names=a"} << false << false;
    // Unlike the keys, the value is case-sensitive: "a" switches the XML names off and "A" leaves
    // them on.
    QTest::newRow("names A") << QStringList{"-cmd_names=A"} << false << true;
    QTest::newRow("names Aa: lower case wins") << QStringList{"-cmd_names=Aa"} << false << false;
    // Keys are stored in lower case, so "-CMD_NAMES=A" overwrites the earlier "a" and useXmlNames
    // ends true. In the same way exit goes from 0 to 1, so the flags follow the last value given.
    QTest::newRow("a later option replaces")
        << QStringList{"-cmd_names=a", "-CMD_NAMES=A", "-cmd_exit=0", "-cmd_exit=1"} << true
        << true;
}

void TestCmdExecuteParam::exitAndNames()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, exitAfter);
    QFETCH(bool, xmlNames);
    CmdExecute_param p;
    p.SetCommandLine(arguments);
    QCOMPARE(p.exitAfter, exitAfter);
    QCOMPARE(p.useXmlNames, xmlNames);
}

void TestCmdExecuteParam::secondConstructor()
{
    KivTestDocument doc;
    QVERIFY(doc.created);
    CmdExecute_param p(&doc.document, doc.mov);
    QCOMPARE(p.document, &doc.document);
    QCOMPARE(p.GetTabDati(), doc.mov);
    QVERIFY(!p.commandLineMode);
    QVERIFY(p.useXmlNames);
    // A copy refers to the same document object; the document itself is not duplicated.
    CmdExecute_param copy = p;
    QCOMPARE(copy.document, &doc.document);
    QCOMPARE(CmdExecute_param().GetTabDati(), nullptr);
}

void TestCmdExecuteParam::errors_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("text");
    QTest::newRow("7 column") << 7 << "Amount"
                              << "007: COMMAND ERROR:Column not found: Amount";
    QTest::newRow("5 file") << 5 << "x.ac2"
                            << "005: COMMAND ERROR:File not found: x.ac2";
    // This message takes an argument, so an empty one still leaves the closing colon and blank.
    // Compare code 8, whose text ends without them.
    QTest::newRow("4 parameter") << 4 << ""
                                 << "004: COMMAND ERROR:Parameter not valid: ";
    QTest::newRow("8 row") << 8 << ""
                           << "008: COMMAND ERROR:Row not found";
    // A code without a message drops its argument too: "x" does not appear after the prefix.
    QTest::newRow("12 no message") << 12 << "x"
                                   << "012: COMMAND ERROR:";
    QTest::newRow("11 write failed") << 11 << "/ro/x.ac2"
                                     << "011: COMMAND ERROR:Error: saving to disk not possible: "
                                        "/ro/x.ac2";
    QTest::newRow("13 protected table") << 13 << "Accounts"
                                        << "013: COMMAND ERROR:Protected table: cannot add or "
                                           "delete rows: Accounts";
    QTest::newRow("14 not available") << 14 << "import"
                                      << "014: COMMAND ERROR:Command not valid: import";
    QTest::newRow("15 protected rows") << 15 << ""
                                       << "015: COMMAND ERROR:Protected rows: cannot delete or "
                                          "edit";
    // Three digits are a minimum width: 7 becomes "007", but 1000 is written in full.
    QTest::newRow("1000 wider") << 1000 << ""
                                << "1000: COMMAND ERROR:";
}

void TestCmdExecuteParam::errors()
{
    QFETCH(int, code);
    QFETCH(QString, argument);
    QFETCH(QString, text);
    CmdExecute_param p;
    p.SetErrore(code, argument);
    QCOMPARE(p.errorCode, code);
    QCOMPARE(p.errorText, text);
}

void TestCmdExecuteParam::rowSelector_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<bool>("xmlNames");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("error");
    // Rows of the Notes column: "x", "1000", "y".
    QTest::newRow("0 header") << "0" << true << 0 << 0;
    QTest::newRow("row 2") << "2" << true << 2 << 0;
    QTest::newRow("row 3 of 3") << "3" << true << 3 << 0;
    // The column has three rows, so 4 is one past the end; the result is -1 with error 8.
    QTest::newRow("row 4 of 3") << "4" << true << -1 << 8;
    // The leading digits decide and the rest is ignored, so "2abc" selects row 2.
    QTest::newRow("digits then text") << "2abc" << true << 2 << 0;
    // With an equals sign the right side is searched for as cell content, not used as a row
    // number: "1000" is the second value, hence row 2.
    QTest::newRow("by value") << "Notes=1000" << true << 2 << 0;
    QTest::newRow("value absent") << "Notes=2000" << true << -1 << 8;
    // An unknown column gives error 9, which keeps it apart from a known column without the value,
    // error 8.
    QTest::newRow("no such column") << "Konto=1000" << true << -1 << 9;
    QTest::newRow("xml name is case-sensitive") << "notes=1000" << true << -1 << 9;
    QTest::newRow("language name ignores case") << "notes=1000" << false << 2 << 0;
    // An empty selector must not be read as 0, which would silently select the header.
    QTest::newRow("empty") << "" << true << -1 << 8;
}

void TestCmdExecuteParam::rowSelector()
{
    QFETCH(QString, selector);
    QFETCH(bool, xmlNames);
    QFETCH(int, row);
    QFETCH(int, error);
    KivTestDocument doc;
    QVERIFY(doc.created);
    doc.SetColumnRows(KivTestKind::COL_NOTES, {"x", "1000", "y"});
    CmdExecute_param p(&doc.document, doc.mov);
    // The fields are set directly, so the result depends on the row search alone and not on option
    // parsing.
    p.cmd_row = selector;
    p.useXmlNames = xmlNames;
    // TrovaRiga must run before errorCode is compared, because the search is what sets the error.
    QCOMPARE(p.TrovaRiga(), row);
    QCOMPARE(p.errorCode, error);
}

void TestCmdExecuteParam::lastErrorOfFreshExecutor()
{
    CCmdExecute executor;
    CmdExecute_param p;
    p.SetCommandLine({QStringLiteral("-cmd=get_lasterror")});
    executor.EseguiComando(p);
    // The reply has four fields separated by tabs. With no earlier error these are code 0 and
    // three empty fields.
    QCOMPARE(p.reply, QStringLiteral("0\t\t\t"));
    QVERIFY(p.handled);
}

void TestCmdExecuteParam::missingFileWithLog()
{
    QVERIFY(CreateAppGlobals());
    // The test runs without a GUI application, so messages must not be displayed.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log.txt"));
    const QString missing = dir.filePath(QStringLiteral("missing.ac2"));
    CCmdExecute executor;
    CmdExecute_param p;
    p.SetCommandLine({QStringLiteral("-cmd=get_cell"), QLatin1String("-cmd_file=") + missing,
                      QLatin1String("-log_file=") + log, QStringLiteral("-cmd_exit=1")});
    p.openIfNeeded = true;
    executor.EseguiComando(p);
    QCOMPARE(p.errorCode, 5);
    QCOMPARE(p.document, nullptr);
    // A failed open must not leave an entry in the executor's document list.
    QVERIFY(executor.GetListaDocumenti().isEmpty());
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Only the start of the log is compared, since more lines may follow the error. The file is
    // opened without text mode, so the "\r\n" ending is seen as written.
    QVERIFY2(text.startsWith(QLatin1String("005: COMMAND ERROR:File not found: ") + missing +
                             QLatin1String("\r\n")),
             qPrintable(text));
    // The error is remembered for the next "get_lasterror".
    CmdExecute_param last;
    last.cmd = QStringLiteral("get_lasterror");
    executor.EseguiComando(last);
    // The code field is the plain number 5, while the text in the second field keeps its padded
    // "005" prefix.
    QCOMPARE(last.reply, QLatin1String("5\t") + p.errorText + QLatin1String("\t\t"));
    DeleteAppGlobals();
}

// A save that cannot write leaves an error, so that "-cmd_exit=1" does not exit 0; the
// message stays in the log after the error line.
void TestCmdExecuteParam::failedSaveIsAnError()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    const char *kindName = GruppiApplicazioni::ContCassa;
    // The factory has to be registered before CreaKivCartella below, so that the new document can
    // get its logic from KivTestKind.
    GruppiApplicazioni::RegisterLogic(
        QLatin1String(kindName),
        [](KivCartella *document, const ParametriNuovoFile &, int) -> std::unique_ptr<KivAction> {
            return std::make_unique<KivTestKind>(document);
        });
    QTemporaryDir dir;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document =
        manager->CreaKivCartella(ParametriNuovoFile(IdApplicazione(130, 100, 100)), false);
    QVERIFY(document);
    const QString path = dir.filePath(QStringLiteral("books.ac2"));
    // This first save gives the open document the path that both commands below name in -cmd_file.
    QVERIFY(FileCartella::SaveAs(*document, path, false, false));

    const QString log = dir.filePath(QStringLiteral("log.txt"));
    // The parent folder is never created, so the write fails whatever rights the user running the
    // test has.
    const QString target = dir.filePath(QStringLiteral("no such folder/copy.ac2"));
    CCmdExecute executor;
    CmdExecute_param p;
    p.SetCommandLine({QStringLiteral("-cmd=file_saveas"), QLatin1String("-cmd_file=") + path,
                      QLatin1String("-cmd_p1=") + target, QLatin1String("-log_file=") + log});
    executor.EseguiComando(p);
    QCOMPARE(p.errorCode, 11);
    // The argument in the error is the target of the save, not the source document's path.
    QCOMPARE(p.errorText,
             QLatin1String("011: COMMAND ERROR:Error: saving to disk not possible: ") + target);
    QVERIFY(!QFile::exists(target));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll()).startsWith(p.errorText + QLatin1String("\r\n")));

    // A save that works leaves no error.
    CmdExecute_param good;
    const QString copy = dir.filePath(QStringLiteral("copy.ac2"));
    good.SetCommandLine({QStringLiteral("-cmd=file_saveas"), QLatin1String("-cmd_file=") + path,
                         QLatin1String("-cmd_p1=") + copy});
    executor.EseguiComando(good);
    // The same executor has just failed with code 11; a fresh parameter object must not inherit
    // that error.
    QCOMPARE(good.errorCode, 0);
    QVERIFY(QFile::exists(copy));

    // The document is released while its manager still exists. The empty function then replaces
    // the test factory, and the globals go last.
    manager->Release(document, false);
    GruppiApplicazioni::RegisterLogic(QLatin1String(kindName), {});
    DeleteAppGlobals();
}

// Supplies a main() with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCmdExecuteParam)
#include "tst_cmdexecute_param.moc"
