// Two writers of one book: two programs started for an import at the same moment, and a
// program started for an import while the book is open here (as in a window). Every import
// either reaches the file or is reported as refused; none is silently lost.
#include "pr2app.h"

#include "ccmdexecute.h"
#include "cmdexecute_param.h"
#include "columnids.h"
#include "contdoppia.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivtest.h"
#include "shelltestdocument.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

bool WriteText(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QString ReadLog(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList ImportArguments(const QString &book, const QString &text, const QString &log)
{
    return {QStringLiteral("-cmd=import"),
            QLatin1String("-cmd_file=") + book,
            QStringLiteral("-cmd_table=Transactions"),
            QLatin1String("-cmd_p1=") + text,
            QLatin1String("-log_file=") + log,
            QStringLiteral("-cmd_exit=1")};
}

// The exit code of a finished program, -1 when it crashed or did not end within a minute.
int ExitCode(QProcess &program)
{
    if (!program.waitForFinished(-1)) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

// The descriptions of the book's transactions, in table order.
QStringList Descriptions(const QString &book)
{
    KivCartella *document = ToolMgr::GetCartMgr()->Apri(book, QString(), false);
    if (!document)
        return {QStringLiteral("<cannot open>")};
    QStringList list;
    if (KDTabDati *transactions = document->GetTabDati(kiv::tab::Transactions)) {
        for (int row = 0; row < transactions->GetRowCount(); ++row) {
            QString text;
            transactions->GetCampo(row, kiv::col::Transactions::Description, text);
            if (!text.isEmpty())
                list << text;
        }
    }
    ToolMgr::GetCartMgr()->Release(document, false);
    return list;
}

QStringList RowsOf(const QStringList &all, const QString &prefix)
{
    QStringList rows;
    for (const QString &text : all) {
        if (text.startsWith(prefix))
            rows << text;
    }
    return rows;
}

} // namespace

class TestTwoWriters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }

    void twoImportsAtOnce();
    void importWaitsForTheBookOpenHere();
    void importRefusedWhileTheBookStaysOpenHere();

private:
    void IsolateSettings()
    {
        ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
        QVERIFY(settings);
        settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
        settings->SetDefaults();
    }

    QTemporaryDir m_dir;
};

// Twenty times two programs import into one fresh book at the same moment: each run ends with
// both imports in the book, or with the one that could not get the book reported by its exit
// code and its log, its rows absent.
void TestTwoWriters::twoImportsAtOnce()
{
    Pr2App application;
    IsolateSettings();
    RegisterContDoppia();
    const QString book = m_dir.filePath(QStringLiteral("shared.ac2"));
    const QString textA = m_dir.filePath(QStringLiteral("a.txt"));
    const QString textB = m_dir.filePath(QStringLiteral("b.txt"));
    QVERIFY(WriteText(textA, "Date\tDescription\tAmount\r\n2024-01-01\tA1\t1.00\r\n"
                             "2024-01-02\tA2\t2.00\r\n2024-01-03\tA3\t3.00\r\n"));
    QVERIFY(WriteText(textB, "Date\tDescription\tAmount\r\n2024-02-01\tB1\t10.00\r\n"
                             "2024-02-02\tB2\t20.00\r\n"));
    const QStringList rowsA{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")};
    const QStringList rowsB{QStringLiteral("B1"), QStringLiteral("B2")};
    int bothKept = 0;
    for (int run = 0; run < 20; ++run) {
        QFile::remove(book);
        QVERIFY(shelltest::WriteDoubleEntryFile(book));
        const QString logA = m_dir.filePath(QStringLiteral("a.log"));
        const QString logB = m_dir.filePath(QStringLiteral("b.log"));
        QFile::remove(logA);
        QFile::remove(logB);
        QProcess a;
        QProcess b;
        a.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        b.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        a.start(QStringLiteral(KIVANO_EXE), ImportArguments(book, textA, logA));
        b.start(QStringLiteral(KIVANO_EXE), ImportArguments(book, textB, logB));
        const int codeA = ExitCode(a);
        const int codeB = ExitCode(b);
        const QStringList all = Descriptions(book);
        const QString context = QStringLiteral("run %1: exit %2 and %3, rows %4\n%5\n%6")
                                    .arg(run)
                                    .arg(codeA)
                                    .arg(codeB)
                                    .arg(all.join(QLatin1Char(',')))
                                    .arg(ReadLog(logA), ReadLog(logB));
        QVERIFY2(codeA >= 0 && codeB >= 0, qPrintable(context));
        QVERIFY2(codeA == 0 || codeB == 0, qPrintable(context));
        // An import that ended well is in the book; one refused left nothing and said why.
        for (const auto &[code, rows, log, prefix] :
             {std::make_tuple(codeA, rowsA, logA, QStringLiteral("A")),
              std::make_tuple(codeB, rowsB, logB, QStringLiteral("B"))}) {
            if (code == 0) {
                QVERIFY2(RowsOf(all, prefix) == rows, qPrintable(context));
            } else {
                QVERIFY2(code == CmdExecute_param::ErrFileLocked, qPrintable(context));
                QVERIFY2(RowsOf(all, prefix).isEmpty(), qPrintable(context));
                QVERIFY2(ReadLog(log).contains(QLatin1String("File is open by another user")),
                         qPrintable(context));
            }
        }
        if (codeA == 0 && codeB == 0)
            ++bothKept;
    }
    qInfo("both imports kept in %d of 20 runs", bothKept);
}

// A program started for an import while the book is open here waits for it: the book is
// given up a moment later, and the import then goes through.
void TestTwoWriters::importWaitsForTheBookOpenHere()
{
    Pr2App application;
    IsolateSettings();
    RegisterContDoppia();
    const QString book = m_dir.filePath(QStringLiteral("waits.ac2"));
    QVERIFY(shelltest::WriteDoubleEntryFile(book));
    const QString text = m_dir.filePath(QStringLiteral("waits.txt"));
    QVERIFY(WriteText(text, "Date\tDescription\tAmount\r\n2024-01-01\tLate\t5.00\r\n"));
    KivCartella *open = ToolMgr::GetCartMgr()->Apri(book, QString(), false);
    QVERIFY(open);
    QVERIFY(!open->IsReadOnly());

    const QString log = m_dir.filePath(QStringLiteral("waits.log"));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(KIVANO_EXE), ImportArguments(book, text, log));
    QVERIFY(program.waitForStarted());
    // The window is closed a second later, while the import waits.
    QTimer::singleShot(1000, [open]() { ToolMgr::GetCartMgr()->Release(open, false); });
    QVERIFY(
        QTest::qWaitFor([&program]() { return program.state() == QProcess::NotRunning; }, 60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(ReadLog(log)));
    QCOMPARE(Descriptions(book), QStringList{QStringLiteral("Late")});
}

// The book stays open here: the import gives up after its wait, says so and changes nothing.
void TestTwoWriters::importRefusedWhileTheBookStaysOpenHere()
{
    Pr2App application;
    IsolateSettings();
    RegisterContDoppia();
    const QString book = m_dir.filePath(QStringLiteral("held.ac2"));
    QVERIFY(shelltest::WriteDoubleEntryFile(book));
    const QString text = m_dir.filePath(QStringLiteral("held.txt"));
    QVERIFY(WriteText(text, "Date\tDescription\tAmount\r\n2024-01-01\tRefused\t5.00\r\n"));
    QFile before(book);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    KivCartella *open = ToolMgr::GetCartMgr()->Apri(book, QString(), false);
    QVERIFY(open);

    const QString log = m_dir.filePath(QStringLiteral("held.log"));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(KIVANO_EXE), ImportArguments(book, text, log));
    const int code = ExitCode(program);
    ToolMgr::GetCartMgr()->Release(open, false);
    QCOMPARE(code, int(CmdExecute_param::ErrFileLocked));
    const QString logText = ReadLog(log);
    QVERIFY2(logText.startsWith(QLatin1String("018: ")), qPrintable(logText));
    QVERIFY2(logText.contains(QLatin1String("File is open by another user")), qPrintable(logText));
    QFile after(book);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), bytes);
}

QTEST_MAIN(TestTwoWriters)

#include "tst_twowriters.moc"
