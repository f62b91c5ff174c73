// A bank statement turned into a cash book by a second program process: "file_saveas" of a
// camt.053 file writes a cash book, and "get_cell" of the cash account answers the opening
// balance the statement implies and its closing balance.
#include "kivtest.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

int RunKivano(const QStringList &arguments, QString *output = nullptr)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral(KIVANO_EXE), arguments);
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(program.readAllStandardOutput());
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
};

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

QTEST_MAIN(TestStatementCommand)
#include "tst_statementcommand.moc"
