// A bank statement turned into a cash book by a second program process: "file_saveas" of a
// camt.053 file writes a cash book, and "get_cell" of the cash account answers the opening
// balance the statement implies and its closing balance. "import" of a statement into a book
// posts its entries, MT940 files in every layout banks write included, and of a damaged
// statement exits with an error that the log and the standard error explain, leaving the book
// as it was.
#include "damagedstatements.h"
#include "kivtest.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray ReadBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The English text of each refusal's message, as the log shows it.
QString RefusalText(const QString &key)
{
    if (key == QLatin1String("ESTRATTO_RIFIUTATO"))
        return QStringLiteral("Bank statement refused: nothing imported");
    if (key == QLatin1String("ESTRATTO_VUOTO"))
        return QStringLiteral("The bank statement holds no entries: nothing imported");
    if (key == QLatin1String("ISO20022_NOTCAMT053"))
        return QStringLiteral("This ISO 20022 file doesn't contain a bank customer statement");
    return QStringLiteral("Invalid file format");
}

// The program run for one command; its answer on the standard output, what it had to say
// on the standard error.
int RunKivano(const QStringList &arguments, QString *output = nullptr, QString *errors = nullptr)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral(KIVANO_EXE), arguments);
    if (!program.waitForFinished(-1)) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(program.readAllStandardOutput());
    if (errors)
        *errors = QString::fromUtf8(program.readAllStandardError());
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

} // namespace

class TestStatementCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void statementSavedAsCashBook();
    void notAStatementSavesNothing();
    void statementImportedIntoBook();
    void mt940LayoutsImportedIntoBook_data();
    void mt940LayoutsImportedIntoBook();
    void damagedStatementsRefusedByImport_data();
    void damagedStatementsRefusedByImport();
    void damagedStatementOpenedSaysWhy();

private:
    // A cash book in EUR made by the program from a good statement, with its two entries.
    QString MakeBook(const QTemporaryDir &dir);
    // The book the damaged statements are refused from, made once.
    QTemporaryDir m_dir;
    QString m_book;
};

QString TestStatementCommand::MakeBook(const QTemporaryDir &dir)
{
    const QString statement = dir.filePath(QStringLiteral("good.sta"));
    const QString book = dir.filePath(QStringLiteral("book.ac2"));
    if (!WriteBytes(statement, kivtest::GoodMt940()) ||
        RunKivano({QStringLiteral("-cmd=file_saveas"), QLatin1String("-cmd_file=") + statement,
                   QLatin1String("-cmd_p1=") + book, QStringLiteral("-cmd_exit=1")}) != 0)
        return QString();
    return book;
}

// march.053.xml: closing balance 1000.00, income 300.00 and expenses 100.00, no opening
// balance: opening 1000.00 - 300.00 + 100.00 = 800.00.
void TestStatementCommand::statementSavedAsCashBook()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString statement = dir.filePath(QStringLiteral("march.053.xml"));
    QVERIFY(QFile::copy(QString::fromLocal8Bit(qgetenv("KIV_TEST_DATA")) +
                            QStringLiteral("/unittest/statements/march.053.xml"),
                        statement));
    const QString book = dir.filePath(QStringLiteral("march.ac2"));
    QCOMPARE(RunKivano({QStringLiteral("-cmd=file_saveas"), QLatin1String("-cmd_file=") + statement,
                        QLatin1String("-cmd_p1=") + book, QStringLiteral("-cmd_exit=1")}),
             0);
    QVERIFY(QFile::exists(book));
    const QString fileOption = QLatin1String("-cmd_file=") + book;
    QString reply;
    QCOMPARE(RunKivano({QStringLiteral("-cmd=get_tableinfo"), fileOption,
                        QStringLiteral("-cmd_table=Transactions"), QStringLiteral("-cmd_exit=1")},
                       &reply),
             0);
    QCOMPARE(reply.section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("LineCount\t2"));
    const QList<QPair<const char *, const char *>> cells = {{"Opening", "800.00"},
                                                            {"Balance", "1000.00"}};
    for (const auto &cell : cells) {
        QCOMPARE(RunKivano({QStringLiteral("-cmd=get_cell"), fileOption,
                            QStringLiteral("-cmd_table=Accounts"),
                            QStringLiteral("-cmd_row=SysCod=ACCOUNT"),
                            QLatin1String("-cmd_column=") + QLatin1String(cell.first),
                            QStringLiteral("-cmd_exit=1")},
                           &reply),
                 0);
        QCOMPARE(reply, QLatin1String(cell.second));
    }
}

// A file that is no statement and no document: the command fails and writes no book.
void TestStatementCommand::notAStatementSavesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString statement = dir.filePath(QStringLiteral("cut.053.xml"));
    {
        QFile file(statement);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">"
                   "<BkToCstmrStmt><Stmt><Ntry><Amt>5");
    }
    const QString book = dir.filePath(QStringLiteral("cut.ac2"));
    QVERIFY(RunKivano({QStringLiteral("-cmd=file_saveas"), QLatin1String("-cmd_file=") + statement,
                       QLatin1String("-cmd_p1=") + book, QStringLiteral("-cmd_exit=1")}) != 0);
    QVERIFY(!QFile::exists(book));
}

// A camt statement in the book's currency imported by the command: its two entries follow
// the two the book was made with, and the book is saved.
void TestStatementCommand::statementImportedIntoBook()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString book = MakeBook(dir);
    QVERIFY(!book.isEmpty());
    const QString statement = dir.filePath(QStringLiteral("may.053.xml"));
    QVERIFY(WriteBytes(statement, kivtest::GoodCamt()));
    const QString log = dir.filePath(QStringLiteral("import.log"));
    QCOMPARE(RunKivano({QStringLiteral("-cmd=import"), QLatin1String("-cmd_file=") + book,
                        QStringLiteral("-cmd_table=Transactions"),
                        QLatin1String("-cmd_p1=") + statement, QLatin1String("-log_file=") + log,
                        QStringLiteral("-cmd_exit=1")}),
             0);
    QString reply;
    QCOMPARE(RunKivano({QStringLiteral("-cmd=get_tableinfo"), QLatin1String("-cmd_file=") + book,
                        QStringLiteral("-cmd_table=Transactions"), QStringLiteral("-cmd_exit=1")},
                       &reply),
             0);
    // 2 entries of the MT940 statement + 2 of the camt statement.
    QCOMPARE(reply.section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("LineCount\t4"));
    // The fourth row: the fee of 2.40 paid (1000.00 - 11.59 + 200.00 + 12.40 - 2.40).
    QCOMPARE(RunKivano({QStringLiteral("-cmd=get_cell"), QLatin1String("-cmd_file=") + book,
                        QStringLiteral("-cmd_table=Transactions"), QStringLiteral("-cmd_row=4"),
                        QStringLiteral("-cmd_column=Expenses"), QStringLiteral("-cmd_exit=1")},
                       &reply),
             0);
    QCOMPARE(reply, QStringLiteral("2.40"));
}

void TestStatementCommand::mt940LayoutsImportedIntoBook_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("balance"); // of the cash account after the import
    const auto fixture = [](const char *name) {
        QFile file(QString::fromLocal8Bit(qgetenv("KIV_TEST_DATA")) +
                   QStringLiteral("/unittest/statements/") + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray mt = kivtest::GoodMt940();
    // The book opens with the statement it was made of: 1188.41 in two entries.
    // 1188.41 - 11.59 + 200.00 = 1376.82
    QTest::newRow("well-formed") << "good.sta" << mt << 2 << "1376.82";
    QTest::newRow("without end line")
        << "no end line.sta" << kivtest::CutAt(mt, "-\n", false, mt.indexOf(":62F:")) << 2
        << "1376.82";
    // 1188.41 - 25.40 + 120.00 = 1283.01
    QTest::newRow("blank before the type")
        << "mt940_blank_type.sta" << fixture("mt940_blank_type.sta") << 2 << "1283.01";
    // 1188.41 - 45.00 + 25.00 = 1168.41
    QTest::newRow("ends with its closing balance")
        << "mt940_closing_last.sta" << fixture("mt940_closing_last.sta") << 2 << "1168.41";
    // 1188.41 - 99.90 + 10.10 = 1098.61
    QTest::newRow("blank lines between messages")
        << "mt940_blank_lines.sta" << fixture("mt940_blank_lines.sta") << 2 << "1098.61";
    // 1188.41 - 80.00 + 80.00 + 50.00 - 50.00 - 20.00 = 1168.41
    QTest::newRow("reversals") << "mt940_reversals.sta" << fixture("mt940_reversals.sta") << 5
                               << "1168.41";
}

// Each MT940 layout imported into a book by the command: exit code 0, its entries after the
// two the book was made with, the cash account's balance moved by their sum, and no error on
// the standard error.
void TestStatementCommand::mt940LayoutsImportedIntoBook()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, entries);
    QFETCH(QString, balance);
    QVERIFY(!bytes.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString book = MakeBook(dir);
    QVERIFY(!book.isEmpty());
    const QString statement = dir.filePath(name);
    QVERIFY(WriteBytes(statement, bytes));
    const QString log = dir.filePath(QStringLiteral("import.log"));
    QString errors;
    QCOMPARE(RunKivano({QStringLiteral("-cmd=import"), QLatin1String("-cmd_file=") + book,
                        QStringLiteral("-cmd_table=Transactions"),
                        QLatin1String("-cmd_p1=") + statement, QLatin1String("-log_file=") + log,
                        QStringLiteral("-cmd_exit=1")},
                       nullptr, &errors),
             0);
    QVERIFY2(!errors.contains(QLatin1String("COMMAND ERROR")), qPrintable(errors));
    QVERIFY2(!errors.contains(QLatin1String("Bank statement")), qPrintable(errors));
    QString reply;
    QCOMPARE(RunKivano({QStringLiteral("-cmd=get_tableinfo"), QLatin1String("-cmd_file=") + book,
                        QStringLiteral("-cmd_table=Transactions"), QStringLiteral("-cmd_exit=1")},
                       &reply),
             0);
    QCOMPARE(reply.section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("LineCount\t%1").arg(2 + entries));
    QCOMPARE(RunKivano({QStringLiteral("-cmd=get_cell"), QLatin1String("-cmd_file=") + book,
                        QStringLiteral("-cmd_table=Accounts"),
                        QStringLiteral("-cmd_row=SysCod=ACCOUNT"),
                        QStringLiteral("-cmd_column=Balance"), QStringLiteral("-cmd_exit=1")},
                       &reply),
             0);
    QCOMPARE(reply, balance);
}

void TestStatementCommand::damagedStatementsRefusedByImport_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("key");
    for (const kivtest::DamagedStatement &file : kivtest::DamagedStatements())
        QTest::newRow(qPrintable(file.name)) << file.name << file.bytes << file.key;
}

// Every damaged statement: the program exits with the refusal's code, the log gives the
// refusal with the file's name, and the book is the same file byte for byte.
void TestStatementCommand::damagedStatementsRefusedByImport()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);
    if (!m_dir.isValid() || m_book.isEmpty())
        m_book = MakeBook(m_dir);
    QVERIFY(!m_book.isEmpty());
    const QByteArray before = ReadBytes(m_book);
    QVERIFY(!before.isEmpty());
    const QString statement = m_dir.filePath(name);
    QVERIFY(WriteBytes(statement, bytes));
    const QString log = m_dir.filePath(QStringLiteral("refused.log"));
    QFile::remove(log);
    QString reply;
    QString errors;
    QCOMPARE(RunKivano({QStringLiteral("-cmd=import"), QLatin1String("-cmd_file=") + m_book,
                        QStringLiteral("-cmd_table=Transactions"),
                        QLatin1String("-cmd_p1=") + statement, QLatin1String("-log_file=") + log,
                        QStringLiteral("-cmd_exit=1")},
                       &reply, &errors),
             16);
    const QString text = QString::fromUtf8(ReadBytes(log));
    QVERIFY2(text.startsWith(QLatin1String("016: ")), qPrintable(text));
    QVERIFY2(text.contains(RefusalText(key)), qPrintable(text));
    QVERIFY2(text.contains(statement), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("File not found")), qPrintable(text));
    // The same words on the standard error, a line each; nothing on the standard output.
    const QStringList lines = errors.split(QLatin1Char('\n'));
    for (const QString &entry : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        QVERIFY2(lines.contains(entry), qPrintable(entry + QStringLiteral("\nnot among\n") + errors));
    QCOMPARE(reply, QString());
    QCOMPARE(ReadBytes(m_book), before);
}

// A damaged statement opened as a book: the command says what is wrong with the file, not
// that it was not found, and writes no book.
void TestStatementCommand::damagedStatementOpenedSaysWhy()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString statement = dir.filePath(QStringLiteral("cut.sta"));
    QVERIFY(WriteBytes(statement, kivtest::CutAt(kivtest::GoodMt940(), "D11,5", true)));
    const QString book = dir.filePath(QStringLiteral("cut.ac2"));
    const QString log = dir.filePath(QStringLiteral("cut.log"));
    QCOMPARE(RunKivano({QStringLiteral("-cmd=file_saveas"), QLatin1String("-cmd_file=") + statement,
                        QLatin1String("-cmd_p1=") + book, QLatin1String("-log_file=") + log,
                        QStringLiteral("-cmd_exit=1")}),
             16);
    const QString text = QString::fromUtf8(ReadBytes(log));
    QVERIFY2(text.startsWith(QLatin1String("016: ")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Bank statement refused")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("line 5")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("File not found")), qPrintable(text));
    QVERIFY(!QFile::exists(book));
}

QTEST_MAIN(TestStatementCommand)
#include "tst_statementcommand.moc"
