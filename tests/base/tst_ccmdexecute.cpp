// The external commands on a document: the reading commands and their replies, the deletion
// of lines, and the commands that must not report success when they changed nothing (a
// refused table, an import or export this library cannot do on its own).
#include "ccmdexecute.h"

#include "appglobals.h"
#include "cmdexecute_param.h"
#include "cmdexecutehooks.h"
#include "engineids.h"
#include "kivtest.h"
#include "kivtestkind.h"
#include "msgmgr.h"
#include "strutabella.h"

#include <QTemporaryDir>

namespace {

// Doc, Amount, Date, Notes, Account of three rows of table 103.
void FillRows(KivTestDocument &doc)
{
    // The cells of each line stand in the order of ids below. The last row leaves amount and date
    // empty, and account 1000 occurs twice so that a selector has more than one candidate.
    const QStringList values[] = {
        {"1", "1234.50", "20230131", "Rent", "1000"},
        {"2", "-3.00", "20230201", "Food", "1020"},
        {"3", "", "", "Tax", "1000"},
    };
    // Parallel to the columns of values: ids[i] names the field that line.at(i) goes into, and the
    // loop's 5 is the length of both.
    const int ids[] = {KivTestKind::COL_DOC, KivTestKind::COL_AMOUNT, KivTestKind::COL_DATE,
                       KivTestKind::COL_NOTES, KivTestKind::COL_ACCOUNT};
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const QStringList &line : values) {
        TipoRiga row;
        for (int i = 0; i < 5; ++i)
            row.SetCampo(ids[i], line.at(i));
        rows.AppendRiga(row, true);
    }
    // Replaces the table's rows in one call, after the list is complete.
    doc.mov->SetRighe(rows);
    // A header that differs from the column's name, so that a reply shows which one it took.
    StruTabella structure = doc.mov->GetStruttura();
    // Both the structure and this column definition are local copies. The new header reaches the
    // table only by putting the definition back into the structure and the structure back into the
    // table.
    TipoDefCampo amount = structure.GetColonne().GetDefCampoById(KivTestKind::COL_AMOUNT);
    amount.Header1 = QStringLiteral("Total sum");
    structure.SetDefCampoAll(amount, true);
    doc.mov->SetStruttura(structure);
}

// Collects one field of each row in table order. With the Doc column, whose values are 1, 2 and 3,
// the result shows which rows survived a deletion.
QStringList Column(const KDTabDati *table, int id)
{
    QStringList texts;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        QString text;
        table->GetCampo(row, id, text);
        texts << text;
    }
    return texts;
}

} // namespace

class TestCCmdExecute : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    // The globals are created afresh for each data row, and the message manager can be fetched
    // only once they exist. Display is switched off because many rows provoke command errors on
    // purpose.
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    }
    void cleanup() { DeleteAppGlobals(); }

    void readingCommands_data();
    void readingCommands();
    void deleteLines_data();
    void deleteLines();
    void refusedChangesAreErrors_data();
    void refusedChangesAreErrors();
    void fileInfo();
    void kindSeesTheCommandFirst();
};

// The row argument counts from 1, with 0 for the header line, or selects by "Column=value". An
// error leaves the reply empty.
void TestCCmdExecute::readingCommands_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("error");
    const QString crlf = QStringLiteral("\r\n");
    // The exchange form keeps both decimals of the stored 1234.50; only the display form below
    // shortens it.
    QTest::newRow("cell, exchange form") << "get_cell" << "1" << "Amount" << "" << "1234.50" << 0;
    // The date's stored 20230131 in its exchange form.
    QTest::newRow("date cell") << "get_cell" << "2" << "Date" << "" << "2023-02-01" << 0;
    // With A the display form: superfluous decimal zeros go.
    QTest::newRow("cell, letter A") << "get_cell" << "1" << "Amount" << "A" << "1234.5" << 0;
    // The a after the A brings the exchange form back, so the case of the option letters matters.
    QTest::newRow("cell, A then a") << "get_cell" << "1" << "Amount" << "Aa" << "1234.50" << 0;
    QTest::newRow("row 0 is the header") << "get_cell" << "0" << "Amount" << "" << "Total sum"
                                         << 0;
    // Account is a key column of the table: still the first row holding the value.
    QTest::newRow("row by selector") << "get_cell" << "Account=1000" << "Notes" << "" << "Rent"
                                     << 0;
    // Columns are looked up before anything is read: a name the table does not have gives error 7
    // and no text.
    QTest::newRow("unknown column") << "get_cell" << "1" << "Saldo" << "" << "" << 7;
    // Three rows are numbered 1 to 3, so 4 is the first number past the end.
    QTest::newRow("row past the end") << "get_cell" << "4" << "Notes" << "" << "" << 8;
    // A line comes back as name, tab and value per column, each ended by CR LF, with the line
    // number first. Values are in exchange form, as the date shows.
    QTest::newRow("line") << "get_line" << "2" << "" << ""
                          << "LineNum\t2" + crlf + "Doc\t2" + crlf + "Amount\t-3.00" + crlf +
                                 "Date\t2023-02-01" + crlf + "Notes\tFood" + crlf +
                                 "Account\t1020" + crlf
                          << 0;
    QTest::newRow("line 0: names and headers")
        << "get_line" << "0" << "" << ""
        << "LineNum\t0" + crlf + "Doc\tDoc" + crlf + "Amount\tTotal sum" + crlf + "Date\tDate" +
               crlf + "Notes\tNotes" + crlf + "Account\tAccount" + crlf
        << 0;
    // LineCount holds the three data rows without the header line, and FieldCount the five
    // columns.
    QTest::newRow("table info") << "get_tableinfo" << "" << "" << ""
                                << "LineCount\t3" + crlf + "FieldCount\t5" + crlf +
                                       "TableNameXml\tTransactions" + crlf +
                                       "TableName\tTransactions" + crlf +
                                       "TableHeader\tTransactions" + crlf
                                << 0;
}

void TestCCmdExecute::readingCommands()
{
    QFETCH(QString, cmd);
    QFETCH(QString, row);
    QFETCH(QString, column);
    QFETCH(QString, options);
    QFETCH(QString, reply);
    QFETCH(int, error);
    KivTestDocument doc;
    QVERIFY(doc.created);
    FillRows(doc);
    CCmdExecute executor;
    // The parameter object carries the command in and the result out: the executor fills handled,
    // errorCode and reply in it.
    CmdExecute_param p(&doc.document, nullptr);
    p.cmd = cmd;
    p.cmd_table = QStringLiteral("Transactions");
    p.cmd_row = row;
    p.cmd_column = column;
    p.cmd_op = options;
    executor.EseguiComando(p);
    // Handled means that the command was recognised, not that it succeeded: it is also true for
    // the rows that expect error 7 or 8.
    QVERIFY(p.handled);
    QCOMPARE(p.errorCode, error);
    QCOMPARE(p.reply, reply);
}

// The first argument is a row number counted from 1, the second a number of rows. The column
// "left" lists the Doc values that must remain.
void TestCCmdExecute::deleteLines_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("2/0 deletes the second only") << "2" << "0" << QStringList{"1", "3"};
    // Two rows from row 1 on: documents 1 and 2 go and 3 stays.
    QTest::newRow("1/2") << "1" << "2" << QStringList{"3"};
    // Nine rows from row 2 on would reach row 10; the deletion ends with the table, after rows 2
    // and 3.
    QTest::newRow("count past the end") << "2" << "9" << QStringList{"1"};
    // Nothing lies at row 4, and the command still ends without an error, unlike the refusals
    // tested further down.
    QTest::newRow("first past the end") << "4" << "1" << QStringList{"1", "2", "3"};
    QTest::newRow("first 0") << "0" << "1" << QStringList{"1", "2", "3"};
}

void TestCCmdExecute::deleteLines()
{
    QFETCH(QString, first);
    QFETCH(QString, count);
    QFETCH(QStringList, left);
    KivTestDocument doc;
    QVERIFY(doc.created);
    FillRows(doc);
    CCmdExecute executor;
    CmdExecute_param p(&doc.document, nullptr);
    p.cmd = QStringLiteral("deletelines");
    p.cmd_table = QStringLiteral("Transactions");
    p.cmd_p1 = first;
    p.cmd_p2 = count;
    executor.EseguiComando(p);
    QCOMPARE(p.errorCode, 0);
    QCOMPARE(Column(doc.mov, KivTestKind::COL_DOC), left);
}

// Each of these did nothing; the error makes "-cmd_exit=1" say so.
void TestCCmdExecute::refusedChangesAreErrors_data()
{
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("p2");
    QTest::addColumn<int>("setup"); // 0 none, 1 protected table, 2 protected row 2
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    // The text begins with the error code in three digits, so 13 gives "013", and ends with the
    // table's name.
    const QString protectedTable =
        QStringLiteral("013: COMMAND ERROR:Protected table: cannot add or delete rows: ");
    QTest::newRow("deletelines, protected table")
        << "deletelines" << "Transactions" << "1" << 1 << 13 << protectedTable + "Transactions";
    QTest::newRow("import, protected table")
        << "import" << "Transactions" << "" << 1 << 13 << protectedTable + "Transactions";
    // Three rows from row 1 on include the protected second one. The whole command is refused, so
    // rows 1 and 3 stay as well.
    QTest::newRow("deletelines, protected row")
        << "deletelines" << "Transactions" << "3" << 2 << 15
        << "015: COMMAND ERROR:Protected rows: cannot delete or edit";
    // Without a table there is nothing to delete from: the command names the missing table.
    QTest::newRow("deletelines, no table")
        << "deletelines" << "" << "1" << 0 << 6 << "006: COMMAND ERROR:Table not found: ";
    QTest::newRow("import without a text reader")
        << "import" << "Transactions" << "" << 0 << 14
        << "014: COMMAND ERROR:Command not valid: import";
    // "xml" is a valid format, so this gets past the format check and fails only for want of an
    // exporter: error 14, not 2.
    QTest::newRow("export of a table without exporter")
        << "export" << "Transactions" << "xml" << 0 << 14
        << "014: COMMAND ERROR:Command not valid: export";
    // Format names are compared with their case, so "XML" is unknown. The error lists the names
    // that would do.
    QTest::newRow("export of a table, unknown format")
        << "export" << "Transactions" << "XML" << 0 << 2
        << "002: COMMAND ERROR:Parameter not valid: XML. Valid formats: html, xml, excel, pdf";
    QTest::newRow("get_cell without a table")
        << "get_cell" << "" << "" << 0 << 6 << "006: COMMAND ERROR:Table not found: ";
    // An export without a table name means the whole document, so this ends with error 14 and not
    // with the missing table's error 6.
    QTest::newRow("export of the document without exporter")
        << "export" << "" << "pdf" << 0 << 14 << "014: COMMAND ERROR:Command not valid: export";
}

void TestCCmdExecute::refusedChangesAreErrors()
{
    QFETCH(QString, cmd);
    QFETCH(QString, table);
    QFETCH(QString, p2);
    QFETCH(int, setup);
    QFETCH(int, error);
    QFETCH(QString, text);
    // The import row expects error 14 only while no text reader is registered; with one, the
    // command could run.
    QVERIFY(kiv::GetRowTextReader() == nullptr);
    KivTestDocument doc;
    QVERIFY(doc.created);
    FillRows(doc);
    if (setup == 1)
        doc.mov->SetProtected(true);
    // Rows count from 0 here, so index 1 is the second row. The row is a copy: protection takes
    // effect once it is stored back, which the last check confirms.
    if (setup == 2) {
        TipoRiga row;
        QVERIFY(doc.mov->GetRiga(1, row));
        row.SetProtezione(1);
        QVERIFY(doc.mov->SetRiga(1, row));
        QVERIFY(doc.mov->IsRigaProtetta(1));
    }
    CCmdExecute executor;
    CmdExecute_param p(&doc.document, nullptr);
    p.cmd = cmd;
    p.cmd_table = table;
    // The same in each data row: deletions start at row 1, and only the count in p2 varies.
    p.cmd_p1 = QStringLiteral("1");
    p.cmd_p2 = p2;
    executor.EseguiComando(p);
    QCOMPARE(p.errorCode, error);
    QCOMPARE(p.errorText, text);
    // The error alone would not prove that nothing happened, so the rows are counted too.
    QCOMPARE(doc.mov->GetRowCount(), 3);
}

void TestCCmdExecute::fileInfo()
{
    KivTestDocument doc;
    QVERIFY(doc.created);
    FillRows(doc);
    // The table does not exist yet, so finding it afterwards shows that the command created it.
    QCOMPARE(doc.document.GetTabDati(kiv::tab::FileInfo), nullptr);
    CCmdExecute executor;
    CmdExecute_param p(&doc.document, nullptr);
    p.cmd = QStringLiteral("fileinfo");
    executor.EseguiComando(p);
    QVERIFY(p.handled);
    QCOMPARE(p.errorCode, 0);
    // Looked up again after the command, since the first lookup returned null.
    const KDTabDati *info = doc.document.GetTabDati(kiv::tab::FileInfo);
    QVERIFY(info);
    QVERIFY(info->GetRowCount() > 0);
}


// The document's kind is handed every command that names the document, before the executor
// runs it: for "deletelines" its entry comes before the row hooks of the deletion.
void TestCCmdExecute::kindSeesTheCommandFirst()
{
    KivTestDocument doc;
    QVERIFY(doc.created);
    FillRows(doc);
    // Creating and filling the document may log entries of their own; the checks below need a log
    // that starts with the command.
    doc.kind->log.clear();
    CCmdExecute executor;
    CmdExecute_param p(&doc.document, nullptr);
    p.cmd = QStringLiteral("deletelines");
    p.cmd_table = QStringLiteral("Transactions");
    p.cmd_p1 = QStringLiteral("2");
    executor.EseguiComando(p);
    QCOMPARE(p.errorCode, 0);
    QVERIFY(!doc.kind->log.isEmpty());
    // First place and a count of one together show that the kind is told before the rows change,
    // and not a second time for the same command.
    QCOMPARE(doc.kind->log.first(), QStringLiteral("command deletelines"));
    QCOMPARE(doc.kind->log.count(QStringLiteral("command deletelines")), 1);
    // More than the command's entry means that the deletion itself was logged as well. On failure
    // the whole log is printed, joined by bars.
    QVERIFY2(doc.kind->log.size() > 1, qPrintable(doc.kind->log.join(QLatin1Char('|'))));

    // A command for a table the document does not have still names the document.
    doc.kind->log.clear();
    // A new parameter object, so that no result of the first command remains in it.
    CmdExecute_param q(&doc.document, nullptr);
    q.cmd = QStringLiteral("get_cell");
    q.cmd_table = QStringLiteral("NoSuchTable");
    executor.EseguiComando(q);
    // The log must hold exactly this entry: the failed table lookup neither hides the command from
    // the kind nor adds anything.
    QCOMPARE(doc.kind->log, QStringList{QStringLiteral("command get_cell")});
}

// Runs with a core application only; no test here needs a window.
QTEST_GUILESS_MAIN(TestCCmdExecute)
#include "tst_ccmdexecute.moc"
