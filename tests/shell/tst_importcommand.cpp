// The "import" command of a program started for it, on amounts written in every way a bank
// export or a hand-made list writes them: an amount is imported exactly as the file says it or
// not at all, and every row left out is named with its file and line.
#include "pr2app.h"

#include "cmdexecute_param.h"
#include "columnids.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivtest.h"
#include "parametrinuovofile.h"
#include "shelltestdocument.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

int RunProgram(const QStringList &arguments)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(KIVANO_EXE), arguments);
    if (!program.waitForFinished(-1)) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

QString ReadLog(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct AmountCase
{
    const char *name;
    QString text;
    QString stored; // the Amount cell after the import; null: the row is refused
};

// The Amount column keeps two decimals; a zero amount is stored as an empty cell.
QVector<AmountCase> AmountCases()
{
    return {
        {"plain", QStringLiteral("1234.56"), QStringLiteral("1234.56")},
        {"negative whole", QStringLiteral("-5"), QStringLiteral("-5.00")},
        {"whole", QStringLiteral("100"), QStringLiteral("100.00")},
        {"leading point", QStringLiteral(".5"), QStringLiteral("0.50")},
        {"leading zeros", QStringLiteral("0012.3"), QStringLiteral("12.30")},
        {"trailing point", QStringLiteral("7."), QStringLiteral("7.00")},
        {"negative cents", QStringLiteral("-0.25"), QStringLiteral("-0.25")},
        {"zero", QStringLiteral("0.00"), QStringLiteral("")},
        {"comma grouping", QStringLiteral("1,234.56"), QString()},
        {"apostrophe grouping", QStringLiteral("1'234.56"), QString()},
        {"blank grouping", QStringLiteral("1 234.56"), QString()},
        {"exponent", QStringLiteral("1e3"), QString()},
        {"letters after digits", QStringLiteral("12abc"), QString()},
        {"trailing minus", QStringLiteral("5-"), QString()},
        {"decimal comma with point grouping", QStringLiteral("1.234,56"), QString()},
        {"two decimal points", QStringLiteral("1,000,000.00.00"), QString()},
        {"double minus", QStringLiteral("--5"), QString()},
        {"brackets", QStringLiteral("(100)"), QString()},
        {"hexadecimal", QStringLiteral("0x10"), QString()},
        {"plus sign", QStringLiteral("+7.5"), QString()},
        {"not a number", QStringLiteral("NaN"), QString()},
        {"Arabic-Indic digits", QStringLiteral("\u0661\u0662\u0663"), QString()},
        {"minus sign character", QStringLiteral("\u22125"), QString()},
        {"word", QStringLiteral("five"), QString()},
    };
}

// A book of the kind written to path: a double entry (its Amount column carries no sign: the
// sides do) or a cash book (its Income column does).
bool WriteBook(const QString &path, const IdApplicazione &kind)
{
    ParametriNuovoFile params(kind);
    params.decimaliImporti = 2;
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    if (!document)
        return false;
    const bool saved = FileCartella::SaveAs(*document, path, false, false);
    ToolMgr::GetCartMgr()->Release(document, false);
    return saved;
}

} // namespace

class TestImportCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }

    void amountsAreExactOrRefused_data();
    void amountsAreExactOrRefused();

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

void TestImportCommand::amountsAreExactOrRefused_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("columnId");
    QTest::addColumn<bool>("withSign");
    QTest::newRow("double entry, Amount")
        << 100 << 100 << QStringLiteral("Amount") << int(kiv::col::Transactions::Amount) << false;
    QTest::newRow("cash book, Income") << 130 << 100 << QStringLiteral("Income")
                                       << int(kiv::col::CashTransactions::Income) << true;
}

// One line per case, its description naming it; the header is line 1, case k is on line k + 2.
// A column without sign takes no negative amount: turned positive it would be booked the
// other way, so the row is refused like any other it cannot take as written.
void TestImportCommand::amountsAreExactOrRefused()
{
    QFETCH(int, group);
    QFETCH(int, number);
    QFETCH(QString, column);
    QFETCH(int, columnId);
    QFETCH(bool, withSign);
    Pr2App application;
    IsolateSettings();
    RegisterContDoppia();
    RegisterContCassa();
    const QString book = m_dir.filePath(QStringLiteral("amounts.ac2"));
    QFile::remove(book);
    QVERIFY(WriteBook(book, IdApplicazione(group, number, 100)));
    const QVector<AmountCase> cases = AmountCases();
    const QString text = m_dir.filePath(QStringLiteral("amounts.txt"));
    {
        QByteArray bytes("Date\tDescription\t" + column.toUtf8() + "\r\n");
        for (const AmountCase &c : cases)
            bytes += "2024-03-01\t" + QByteArray(c.name) + '\t' + c.text.toUtf8() + "\r\n";
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    const QString log = m_dir.filePath(QStringLiteral("amounts.log"));
    const int code =
        RunProgram({QStringLiteral("-cmd=import"), QLatin1String("-cmd_file=") + book,
                    QStringLiteral("-cmd_table=Transactions"), QLatin1String("-cmd_p1=") + text,
                    QLatin1String("-log_file=") + log, QStringLiteral("-cmd_exit=1")});
    const QString logText = ReadLog(log);
    // Rows were refused: the run says so in its exit code and the log's first line.
    QCOMPARE(code, int(CmdExecute_param::ErrRowsRefused));
    QVERIFY2(logText.startsWith(QLatin1String("017: ")), qPrintable(logText));

    KivCartella *document = ToolMgr::GetCartMgr()->Apri(book, QString(), false);
    QVERIFY(document);
    KDTabDati *transactions = document->GetTabDati(kiv::tab::Transactions);
    QVERIFY(transactions);
    QHash<QString, QString> imported; // description -> amount
    for (int row = 0; row < transactions->GetRowCount(); ++row) {
        QString description;
        QString amount;
        transactions->GetCampo(row, kiv::col::Transactions::Description, description);
        transactions->GetCampo(row, columnId, amount);
        if (!description.isEmpty()) {
            QVERIFY2(!imported.contains(description), qPrintable(description));
            imported.insert(description, amount);
        }
    }
    ToolMgr::GetCartMgr()->Release(document, false);

    int expectedRows = 0;
    for (int k = 0; k < cases.size(); ++k) {
        const AmountCase &c = cases.at(k);
        const QString name = QString::fromLatin1(c.name);
        const QString line = QStringLiteral("line %1,").arg(k + 2);
        const bool refused =
            c.stored.isNull() || (!withSign && c.stored.startsWith(QLatin1Char('-')));
        if (refused) {
            QVERIFY2(!imported.contains(name),
                     qPrintable(name + QLatin1String(" imported as ") + imported.value(name)));
            // The message names the file, the line, the column and the text as written.
            const QString named = QStringLiteral("amounts.txt, ") + line + QLatin1Char(' ') +
                                  column + QLatin1String(": ") + c.text;
            QVERIFY2(logText.contains(named), qPrintable(named + QLatin1String("\n") + logText));
        } else {
            ++expectedRows;
            QVERIFY2(imported.contains(name), qPrintable(name + QLatin1String(" not imported")));
            QCOMPARE(imported.value(name), c.stored);
            QVERIFY2(!logText.contains(line), qPrintable(name + QLatin1String("\n") + logText));
        }
    }
    QCOMPARE(imported.size(), expectedRows);
}

QTEST_MAIN(TestImportCommand)

#include "tst_importcommand.moc"
