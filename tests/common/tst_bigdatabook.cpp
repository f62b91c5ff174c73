// The large book of the timing tests, written small: the account "330000" with its 500
// transactions, the one "P-51128", the openings file, the same bytes from the same seed, a
// balanced book after opening and rechecking it, and nothing written into a folder that is
// missing or takes no file.
#include "bigdatabook.h"

#include "appglobals.h"
#include "contdoppia.h"
#include "guastiprogrammati.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "scripteddialogs.h"
#include "tiporiga.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>

// The tests share the temporary folder and the program globals that initTestCase creates and
// cleanupTestCase deletes. Each test writes into subfolders of its own (small, first, second,
// other, one per refused row), so none finds another's files and any of them can run alone.
class TestBigDataBook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void smallBookMeetsItsPromises();
    void sameSeedSameBytes();
    void refusedFolderGetsNothing_data();
    void refusedFolderGetsNothing();

private:
    QTemporaryDir m_dir;
};

namespace {

// The seed keeps its default here, so sameSeedSameBytes can change it and nothing else. The
// numbers expected in smallBookMeetsItsPromises (row positions, 101 lines, last index 1999) follow
// from these two counts and must change with them.
bigdatabook::Counts Small()
{
    bigdatabook::Counts counts;
    counts.accounts = 100;
    counts.transactions = 2000;
    return counts;
}

// An unreadable file and an empty one both give an empty array, so a caller that compares two
// results must first check that one is not empty.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestBigDataBook::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // The settings get a file in the temporary folder before the defaults are applied, so the test
    // names its own store instead of relying on whatever was set before.
    settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    settings->CheckForProgramUpdate = false;
    RegisterContDoppia();
}

void TestBigDataBook::cleanupTestCase()
{
    // The globals go first; m_dir is removed later, when the test object is destroyed.
    DeleteAppGlobals();
}

void TestBigDataBook::smallBookMeetsItsPromises()
{
    const QString folder = m_dir.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(folder));
    // Write returns an error text, empty on success. Comparing it with an empty text makes a
    // failure print the reason.
    QCOMPARE(bigdatabook::Write(folder, QStringLiteral("small"), Small()), QString());

    // The name is spelled out here instead of being built with BookName, so a change of the naming
    // scheme fails this test.
    const QString bookPath = QDir(folder).filePath(QStringLiteral("unittest/test_bigdata_small.ac2"));
    KivCartella *document = ToolMgr::GetCartMgr()->Apri(bookPath, QString(), false);
    QVERIFY(document);
    auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
    QVERIFY(logic);
    // The differences below are read only after the recheck. Both an empty text and "0.00" count
    // as balanced.
    logic->RecheckAll();
    const QString difference = logic->GetDatiBaseConta().DifferenzaDareAvere;
    QVERIFY2(difference.isEmpty() || difference == QLatin1String("0.00"), qPrintable(difference));
    // The openings balance too: a kept book's balance sheet shows no difference.
    const QString openings = logic->GetDatiBaseConta().DifferenzaSaldiIniziali;
    QVERIFY2(openings.isEmpty() || openings == QLatin1String("0.00"), qPrintable(openings));

    // 100 accounts, one of them 330000, an expense account in francs.
    const ListaRighe &chart = logic->GetTabConti()->GetRighe();
    QStringList accounts;
    QString expenseClass;
    // The chart has more rows than accounts, so rows with nothing in column 1011 are skipped. The
    // ids are kept in chart order, because the openings file is compared with this list at the
    // end.
    for (int i = 0; i < chart.GetCount(); ++i) {
        const QString id = chart.At(i).GetCampo(1011);
        if (id.isEmpty())
            continue;
        accounts.append(id);
        if (id == QLatin1String("330000"))
            expenseClass = chart.At(i).GetCampo(1013);
    }
    QCOMPARE(accounts.size(), 100);
    QCOMPARE(accounts.count(QStringLiteral("330000")), 1);
    QCOMPARE(expenseClass, QStringLiteral("3"));

    // 2,000 transactions, 500 of them on 330000; "P-51128" once, as a whole word, in the
    // last one (the book has no transaction 51128); more than 1,024 descriptions.
    const ListaRighe &moves = logic->GetTabMovimenti()->GetRighe();
    QCOMPARE(moves.GetCount(), 2000);
    int on330 = 0;
    int found = 0;
    int foundAt = -1;
    QSet<QString> descriptions;
    // A word character on either side spoils the match: "P-51128," is accepted, "P-511280" and
    // "AP-51128" are not.
    const QRegularExpression word(QStringLiteral("(^|\\W)P-51128($|\\W)"));
    for (int t = 0; t < moves.GetCount(); ++t) {
        const TipoRiga &row = moves.At(t);
        // A transaction counts once, even if it had the account on both the debit and the credit
        // side.
        if (row.GetCampo(1350) == QLatin1String("330000") ||
            row.GetCampo(1351) == QLatin1String("330000"))
            ++on330;
        descriptions.insert(row.GetCampo(1012));
        // Cells are counted, not rows, so a second hit in the same transaction would also make
        // found 2 and fail the test.
        for (const int column : {1010, 1011, 1012, 1350, 1351, 1370, 1371, 1352, 1111}) {
            if (row.GetCampo(column).contains(QLatin1String("P-51128"))) {
                QVERIFY(word.match(row.GetCampo(column)).hasMatch());
                ++found;
                foundAt = t;
            }
        }
    }
    QCOMPARE(on330, 500);
    QCOMPARE(found, 1);
    // Rows count from 0, so the last of 2,000 is row 1999.
    QCOMPARE(foundAt, 1999);
    QVERIFY(descriptions.size() > 1024);

    // The chart is laid out as a kept one, 25 accounts of each class under its heading, so
    // the sections the program offers land on the headings: "*" over the balance sheet and
    // over the profit and loss statement, the class over each class's heading.
    {
        // The scripted answer lives only in this block; AddMissingSections asks its question and
        // gets a Yes.
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(kiv::UserDialogs::Yes, QStringLiteral("No sections in accounting plan"));
        QVERIFY(logic->AddMissingSections());
        // Only filled cells of column 4 enter the map, so the comparison also proves that no other
        // row received a section.
        QMap<int, QString> sections;
        for (int i = 0; i < chart.GetCount(); ++i) {
            if (!chart.At(i).GetCampo(4).isEmpty())
                sections.insert(i, chart.At(i).GetCampo(4));
        }
        // A class heading and the rows up to the next one take 28 rows: 1 + 28 = 29 and 59 + 28 =
        // 87. After the second class, 29 + 28 = 57, and one more row precedes the "*" at 58. A
        // changed chart layout moves these keys.
        const QMap<int, QString> expected{{0, "*"}, {1, "1"}, {29, "2"},
                                          {58, "*"}, {59, "3"}, {87, "4"}};
        QCOMPARE(sections, expected);
        QCOMPARE(chart.At(29).GetCampo(1012), QStringLiteral("Liabilities"));
        QCOMPARE(chart.At(87).GetCampo(1012), QStringLiteral("Revenue"));
    }
    // The added sections were only needed for the check above, so the document is marked
    // unmodified before it is released.
    document->SetModified(false);
    ToolMgr::GetCartMgr()->Release(document, false);

    // The header, then every account once with an opening balance.
    const QList<QByteArray> lines =
        Bytes(QDir(folder).filePath(QStringLiteral("unittest/test_bigdata_small_aperture.txt")))
            .split('\n');
    QCOMPARE(lines.first(), QByteArray("Account\tOpening\tOpeningCurrency"));
    // The file ends with a line break, so the split leaves an empty last element. With the header
    // and 100 accounts that makes 102 elements, hence 101 after subtracting one.
    QCOMPARE(lines.last(), QByteArray());
    QCOMPARE(lines.size() - 1, 101);
    QStringList inFile;
    for (int i = 1; i < lines.size() - 1; ++i) {
        const QList<QByteArray> cells = lines.at(i).split('\t');
        QCOMPARE(cells.size(), 3);
        // The opening in currency needs digits, a point and exactly two decimals: "1200.50"
        // passes, while "1200.5", "-3.00" and an empty cell fail.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d$"))
                    .match(QString::fromLatin1(cells.at(2)))
                    .hasMatch());
        inFile.append(QString::fromLatin1(cells.at(0)));
    }
    // Comparing the lists in order catches a missing, doubled or misplaced account at once.
    QCOMPARE(inFile, accounts);
}

void TestBigDataBook::sameSeedSameBytes()
{
    const QString first = m_dir.filePath(QStringLiteral("first"));
    const QString second = m_dir.filePath(QStringLiteral("second"));
    const QString other = m_dir.filePath(QStringLiteral("other"));
    // The files carry the same names in all three runs, so each run needs its own folder.
    for (const QString &folder : {first, second, other})
        QVERIFY(QDir().mkpath(folder));
    QCOMPARE(bigdatabook::Write(first, QStringLiteral("s"), Small()), QString());
    QCOMPARE(bigdatabook::Write(second, QStringLiteral("s"), Small()), QString());
    bigdatabook::Counts seeded = Small();
    seeded.seed = 7;
    QCOMPARE(bigdatabook::Write(other, QStringLiteral("s"), seeded), QString());
    for (const QString &name : {bigdatabook::BookName(QStringLiteral("s")),
                                bigdatabook::OpeningsName(QStringLiteral("s"))}) {
        const QByteArray bytes = Bytes(QDir(first).filePath(name));
        // Without this check, two files that could not be read would compare as equal.
        QVERIFY(!bytes.isEmpty());
        QVERIFY2(bytes == Bytes(QDir(second).filePath(name)), qPrintable(name));
        // Both files must depend on the seed, not just the book.
        QVERIFY2(bytes != Bytes(QDir(other).filePath(name)), qPrintable(name));
    }
}

// The fourth combination is left out, since old files cannot lie in a folder that does not exist.
void TestBigDataBook::refusedFolderGetsNothing_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("withOldFiles");
    QTest::newRow("missing folder") << true << false;
    QTest::newRow("folder takes no file") << false << false;
    QTest::newRow("folder takes no file, old files kept") << false << true;
}

void TestBigDataBook::refusedFolderGetsNothing()
{
    QFETCH(bool, missing);
    QFETCH(bool, withOldFiles);
    const QString folder = m_dir.filePath(QStringLiteral("refused_%1").arg(QTest::currentDataTag()));
    const QString book = QDir(folder).filePath(bigdatabook::BookName(QStringLiteral("r")));
    const QString openings = QDir(folder).filePath(bigdatabook::OpeningsName(QStringLiteral("r")));
    // The unittest subfolder is where both files belong. Creating it in advance leaves the refused
    // opening as the only obstacle in these rows.
    if (!missing)
        QVERIFY(QDir().mkpath(QDir(folder).filePath(QStringLiteral("unittest"))));
    if (withOldFiles) {
        for (const QString &path : {book, openings}) {
            // The file object closes at the end of each pass, so the old content is on disk before
            // Write runs.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
    }
    // Declared outside the block so that the checks, which open files themselves, run after the
    // programmed fault has gone out of scope.
    QString message;
    {
        // A read-only folder as any user sees it, the superuser included.
        GuastiProgrammati faults;
        // A missing folder must be refused without help, so the fault is programmed only where the
        // folder exists.
        if (!missing)
            faults.Fallisci(kiv::PassoFile::AperturaScrittura, 1, EACCES, true);
        message = bigdatabook::Write(folder, QStringLiteral("r"), Small());
    }
    QVERIFY(!message.isEmpty());
    if (withOldFiles) {
        // The old bytes must survive unchanged: a refused write may neither truncate nor replace
        // them.
        QCOMPARE(Bytes(book), QByteArray("old"));
        QCOMPARE(Bytes(openings), QByteArray("old"));
    } else {
        QVERIFY(!QFile::exists(book));
        QVERIFY(!QFile::exists(openings));
    }
    if (!missing) {
        // Hidden files are listed too, so a temporary file left behind by the refused write would
        // be counted. Only the two old files may remain.
        const QStringList left = QDir(QDir(folder).filePath(QStringLiteral("unittest")))
                                     .entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), withOldFiles ? 2 : 0);
    }
}

QTEST_MAIN(TestBigDataBook)
#include "tst_bigdatabook.moc"
