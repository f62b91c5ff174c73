// The translation checker over fixture sources written here in a temporary
// "kiv70/translations": the finding of each kind of message, the upward search, bad files
// skipped with a reason while the others are still read, and the checker's own test run as a
// program over a fixture tree and over an empty one. Every well-formed fixture converts with
// lrelease, the consumer of these files.
#include "kivtest.h"
#include "translationcheckresult.h"
#include "translationcheckvisitor.h"
#include "translationvisitor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using Finding = QPair<int, int>; // isError, type

// Wraps the messages in a whole translation source with one context. The text goes in unescaped,
// so callers write "&lt;" themselves; empty messages still give a well-formed file.
QByteArray Ts(const QString &messages, const QString &context = QStringLiteral("Ctx"))
{
    return QString(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                  "<TS version=\"2.1\" language=\"it_IT\">\n<context>\n"
                                  "    <name>") +
                   context + QStringLiteral("</name>\n") + messages +
                   QStringLiteral("</context>\n</TS>\n"))
        .toUtf8();
}

// Creates the missing folders first. The result of mkpath is not looked at, since open then fails
// and returns false. The file is closed when the function returns, so the caller can hand the path
// on at once.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// lrelease, the tool that turns the sources into the program's translations, must read every
// well-formed fixture: a fixture it refuses would test a file that cannot occur.
bool ConvertsWithLrelease(const QString &path, QString &output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The converted file goes beside the fixture with ".qm" added to its name, which the checker's
    // file search does not pick up: findings() still sees one file.
    process.start(QStringLiteral(KIV_LRELEASE),
                  {QStringLiteral("-silent"), path, QStringLiteral("-qm"), path + ".qm"});
    if (!process.waitForFinished(-1))
        return false;
    output = QString::fromLocal8Bit(process.readAll());
    // "rror" matches both "Error" and "error". A message of that kind counts as a refusal even
    // when the exit code is 0.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
           !output.contains(QLatin1String("rror"));
}

} // namespace

class TestTranslationCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void typeTexts_data();
    void typeTexts();
    void findings_data();
    void findings();
    void fieldNames_data();
    void fieldNames();
    void searchGoesUpward();
    void badFilesAreSkipped();
    void selfTestPrintsAndFails();
    void selfTestFailsOnAnEmptyFolder();
};

void TestTranslationCheck::initTestCase()
{
    KIV_TEST_INIT();
}

void TestTranslationCheck::typeTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    // Types 0 and 6 lie on either side of the known range 1 to 5 and give an empty text instead of
    // failing.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1 << "Traduzione non terminata";
    QTest::newRow("2") << 2 << "Traduzione vuota marcata come terminata";
    QTest::newRow("3") << 3 << "TipoNomeCampo con caratteri non validi";
    QTest::newRow("4") << 4 << "Traduzione TipoNomeCampo con caratteri non validi";
    QTest::newRow("5") << 5 << "Traduzione TipoNomeCampo con numero campi differente";
    QTest::newRow("6") << 6 << "";
}

void TestTranslationCheck::typeTexts()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QCOMPARE(TranslationCheckResult(0, type, QString(), QString()).TypeText(), text);
}

void TestTranslationCheck::findings_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<Finding>>("expected");
    const auto msg = [](const char *inner) -> QString {
        return QStringLiteral("    <message>\n        ") + QString::fromUtf8(inner) +
               QStringLiteral("\n    </message>\n");
    };
    // A message without a source is passed over, even though its empty finished translation would
    // otherwise be a finding of type 2.
    QTest::newRow("no source") << msg("<translation></translation>") << QList<Finding>{};
    // A missing translation element counts as unfinished. Each expected pair holds the error flag
    // first and then the type, so {0, 1} is a finding that does not fail the checker's own test.
    QTest::newRow("no translation element") << msg("<source>Hello</source>")
                                            << QList<Finding>{{0, 1}};
    QTest::newRow("unfinished")
        << msg("<source>Hello</source><translation type=\"unfinished\">Ciao</translation>")
        << QList<Finding>{{0, 1}};
    // "account" would be an invalid source name, but an obsolete message yields no finding at all.
    QTest::newRow("obsolete with a bad field text")
        << msg("<source>account;Description</source>"
               "<translation type=\"obsolete\">il conto</translation>")
        << QList<Finding>{};
    QTest::newRow("empty finished")
        << msg("<source>Hello</source><translation></translation>") << QList<Finding>{{0, 2}};
    // The comment suppresses type 2; it is matched inside a longer text and without needing
    // capitals.
    QTest::newRow("empty finished, do not translate in lower case")
        << msg("<source>Hello</source><extracomment>please do not translate</extracomment>"
               "<translation></translation>")
        << QList<Finding>{};
    QTest::newRow("two names, two names")
        << msg("<source>Account;Description</source><translation>Conto;Descrizione</translation>")
        << QList<Finding>{};
    QTest::newRow("two names, one name")
        << msg("<source>Account;Description</source><translation>Conto</translation>")
        << QList<Finding>{{1, 5}};
    // Three names for a source of two are accepted here. The next two rows bound this: a comma, or
    // a name broken up by repeated double spaces, brings type 5 back.
    QTest::newRow("two names, three names")
        << msg("<source>Account;Description</source>"
               "<translation>Conto;Descrizione;Altro</translation>")
        << QList<Finding>{};
    QTest::newRow("three names with a comma")
        << msg("<source>Account;Description</source>"
               "<translation>Conto;Descrizione,Nota;Altro</translation>")
        << QList<Finding>{{1, 5}};
    // The second name has spaces, which fieldNames() treats as invalid, yet the count error is
    // reported alone, without type 4.
    QTest::newRow("three names, a repeated empty word")
        << msg("<source>Account;Description</source>"
               "<translation>Conto;Des  cri  zione;Altro</translation>")
        << QList<Finding>{{1, 5}};
    QTest::newRow("source name in lower case")
        << msg("<source>account;Description</source><translation>Conto;Descrizione</translation>")
        << QList<Finding>{{1, 3}};
    QTest::newRow("translation name with a space")
        << msg("<source>Account;Description</source>"
               "<translation>Il conto;Descrizione</translation>")
        << QList<Finding>{{1, 4}};
    // A source that begins with a less-than sign is not read as field names; without the leading
    // tag, "account" would be reported. The "&lt;" becomes the plain sign when the XML is parsed.
    QTest::newRow("source beginning with less-than")
        << msg("<source>&lt;b&gt;account;x</source><translation>il conto</translation>")
        << QList<Finding>{};
    // An empty translation does not end the checks of the source: type 2 comes first, then type 3,
    // and no count error is added. The order matters because the lists are compared whole.
    QTest::newRow("empty translation of a bad field text")
        << msg("<source>account;Description</source><translation></translation>")
        << QList<Finding>{{0, 2}, {1, 3}};
}

void TestTranslationCheck::findings()
{
    QFETCH(QString, message);
    QFETCH(QList<Finding>, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kiv70/translations/kiv7000xx.ts"));
    QVERIFY(WriteFile(path, Ts(message)));
    QString output;
    QVERIFY2(ConvertsWithLrelease(path, output), qPrintable(output));

    TranslationCheckVisitor visitor;
    const TranslationVisitor::VisitReport report = TranslationVisitor::VisitAll(visitor, dir.path());
    // Rows that expect no finding would also pass if nothing were read, so the list of parsed
    // files is checked first.
    QCOMPARE(report.parsedFiles, QStringList{"kiv7000xx.ts"});
    QList<Finding> found;
    for (const TranslationCheckResult &result : qAsConst(visitor.results)) {
        found.append({result.isError, result.type});
        QCOMPARE(result.context, QStringLiteral("Ctx"));
        QCOMPARE(result.fileName, QStringLiteral("kiv7000xx.ts"));
    }
    QCOMPARE(found, expected);
}

void TestTranslationCheck::fieldNames_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<bool>("valid");
    QTest::newRow("capitalised") << "Account" << true;
    QTest::newRow("capitals after letters") << "AccountId" << true;
    QTest::newRow("leading underscore") << "_Account" << true;
    // Digits may come before a capital, but "A1b" below fails: after a digit a lower-case letter
    // is not accepted.
    QTest::newRow("digits then capital") << "1A" << true;
    QTest::newRow("lower-case start") << "account" << false;
    QTest::newRow("lower case after a digit") << "A1b" << false;
    QTest::newRow("space") << "Il Conto" << false;
    QTest::newRow("hyphen") << "Conto-Ricavi" << false;
    // An underscore has to be followed by the start of a name, so one at the end or a doubled one
    // is invalid, while a leading one is fine.
    QTest::newRow("trailing underscore") << "Conto_" << false;
    QTest::newRow("double underscore") << "Conto__Ricavi" << false;
    QTest::newRow("section sign") << QString("Conto") + QChar(0xA7) << false;
}

void TestTranslationCheck::fieldNames()
{
    QFETCH(QString, part);
    QFETCH(bool, valid);
    QCOMPARE(TranslationCheckVisitor::IsValidFieldName(part), valid);
}

void TestTranslationCheck::searchGoesUpward()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString deep = dir.filePath(QStringLiteral("a/b/c"));
    QVERIFY(QDir().mkpath(deep));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("kiv70/translations/kiv7000de.ts")), Ts(QString())));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("kiv70/translations/other.ts")), Ts(QString())));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("kiv70/translations/kiv7000dir.ts"))));
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link. For a path that does not exist the result is empty, which cannot equal the expected
    // one.
    QCOMPARE(QFileInfo(TranslationVisitor::FindTsFolder(deep)).canonicalFilePath(),
             QFileInfo(dir.filePath(QStringLiteral("kiv70/translations"))).canonicalFilePath());
    // Only plain files of the pattern.
    const QStringList files = TranslationVisitor::GetTsFiles(deep);
    QCOMPARE(files.size(), 1);
    QVERIFY(files.first().endsWith(QLatin1String("kiv70/translations/kiv7000de.ts")));
}

void TestTranslationCheck::badFilesAreSkipped()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("kiv70/translations"));
    const QByteArray good = Ts(QStringLiteral("    <message><source>Hello</source>"
                                              "<translation></translation></message>\n"));
    QVERIFY(WriteFile(folder + "/kiv7000ok.ts", good));
    QByteArray cut;
    for (int i = 0; i < good.size(); ++i) {
        // Each 64th byte is left out, at the indexes 63, 127, 191 and so on. The one at 127 lies
        // in the opening message tag, whose name becomes "mesage" and no longer matches its end
        // tag. A change to the header in Ts() moves these cuts.
        if ((i + 1) % 64 != 0)
            cut.append(good.at(i));
    }
    QVERIFY(WriteFile(folder + "/kiv7000cut.ts", cut));
    QVERIFY(WriteFile(folder + "/kiv7000malformed.ts", "<TS><context><name>x</name></TS>"));
    QByteArray latin1 = good;
    // The byte E9 followed by "l" is not valid UTF-8, although the file declares that encoding.
    // The hex escape ends at the "l" because that is no hex digit.
    latin1.replace("Hello", "H\xe9llo");
    QVERIFY(WriteFile(folder + "/kiv7000latin1.ts", latin1));
    // The document element's name is not examined: this file's context is read like any.
    QVERIFY(WriteFile(folder + "/kiv7000root.ts",
                      "<?xml version=\"1.0\"?><html><context><name>x</name><message><source>"
                      "Bye</source><translation></translation></message></context></html>"));
    QByteArray large = good;
    // Spaces before the document element are legal XML, so ten million of them change the size and
    // nothing else. The search text finds that element and not the DOCTYPE line, which has a space
    // before TS.
    large.insert(large.indexOf("<TS"), QByteArray(10 * 1000 * 1000, ' '));
    QVERIFY(WriteFile(folder + "/kiv7000large.ts", large));
    // The entities nest tenfold: a is 10 letters, b 100, c 1,000 and d 10,000. The file is refused
    // for declaring entities, and not for its syntax.
    QVERIFY(WriteFile(folder + "/kiv7000bomb.ts",
                      "<?xml version=\"1.0\"?>\n<!DOCTYPE TS [\n<!ENTITY a \"aaaaaaaaaa\">\n"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
                      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
                      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n]>\n"
                      "<TS><context><name>&d;</name></context></TS>\n"));

    TranslationCheckVisitor visitor;
    const TranslationVisitor::VisitReport report = TranslationVisitor::VisitAll(visitor, dir.path());
    QStringList parsed = report.parsedFiles;
    parsed.sort();
    QCOMPARE(parsed, (QStringList{"kiv7000ok.ts", "kiv7000root.ts"}));
    QStringList skipped = report.skippedFiles;
    skipped.sort();
    QCOMPARE(skipped.size(), 5);
    // The reasons stand in the sorted order of the file names, as they are compared index by
    // index; startsWith leaves the rest of each reason open.
    const QStringList reasons{"kiv7000bomb.ts: declares entities",
                              "kiv7000cut.ts: not well-formed XML",
                              "kiv7000large.ts: larger than",
                              "kiv7000latin1.ts: not UTF-8",
                              "kiv7000malformed.ts: not well-formed XML"};
    for (int i = 0; i < reasons.size(); ++i)
        QVERIFY2(skipped.at(i).startsWith(reasons.at(i)), qPrintable(skipped.at(i)));
    // The readable files are still checked.
    QCOMPARE(visitor.results.size(), 2);
    QCOMPARE(visitor.results.at(0).type, 2);
    QCOMPARE(visitor.results.at(1).type, 2);
}

void TestTranslationCheck::selfTestPrintsAndFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("kiv70/translations"));
    QVERIFY(WriteFile(folder + "/kiv7000xx.ts",
                      Ts(QStringLiteral("    <message><source>Source</source>"
                                        "<translation></translation></message>\n"
                                        "    <message><source>Open</source>"
                                        "<translation type=\"unfinished\"></translation></message>\n"))));
    // This lower-case source name is the one error among the fixtures, and the run fails because
    // of it; the empty translation in kiv7000xx.ts is printed but is no error.
    QVERIFY(WriteFile(folder + "/kiv7000yy.ts",
                      Ts(QStringLiteral("    <message><source>account;Id</source>"
                                        "<translation>Conto;Id</translation></message>\n"),
                         QStringLiteral("Other"))));
    QVERIFY(WriteFile(folder + "/kiv7000zz.ts", "<TS>"));

    QProcess process;
    // The child gets a copy of the whole environment plus one variable, since
    // setProcessEnvironment replaces what it would inherit.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KIV_TRANSLATIONS_START"), dir.path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(KIV_TESTTRANSLATIONS_PROGRAM),
                  QStringLiteral(KIV_TESTTRANSLATIONS_ARGS).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    QVERIFY(process.waitForFinished(-1));
    const QString output = QString::fromUtf8(process.readAll());
    QVERIFY2(process.exitCode() != 0, qPrintable(output));
    // The fields are joined by commas with the translation last; it is empty here, so the line
    // ends in a comma.
    QVERIFY2(output.contains(QLatin1String(
                 "WARNING: TestTranslations::testTranslations() "
                 "Traduzione vuota marcata come terminata,kiv7000xx.ts,Ctx,Source,\n")),
             qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("TipoNomeCampo con caratteri non validi,kiv7000yy.ts,"
                                           "Other,account;Id,Conto;Id\n")),
             qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("Skipped: kiv7000zz.ts: not well-formed XML")),
             qPrintable(output));
    // Unfinished messages are not printed.
    QVERIFY2(!output.contains(QLatin1String("Traduzione non terminata")), qPrintable(output));
    // Qt Test prints the checked expression as written, so renaming transErrorsFound in
    // tst_testtranslations.cpp breaks this comparison.
    QVERIFY2(output.contains(QLatin1String("FAIL!  : TestTranslations::testTranslations() "
                                           "'!transErrorsFound' returned FALSE.")),
             qPrintable(output));
}

void TestTranslationCheck::selfTestFailsOnAnEmptyFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("kiv70/translations"));
    QVERIFY(QDir().mkpath(folder));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KIV_TRANSLATIONS_START"), dir.path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(KIV_TESTTRANSLATIONS_PROGRAM),
                  QStringLiteral(KIV_TESTTRANSLATIONS_ARGS).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    QVERIFY(process.waitForFinished(-1));
    const QString output = QString::fromUtf8(process.readAll());
    // An empty run has no error finding; it fails because no source was parsed, which the message
    // below proves.
    QVERIFY2(process.exitCode() != 0, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("No translation source read in ") +
                             QDir::cleanPath(folder)),
             qPrintable(output));
}

// No widget is used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestTranslationCheck)

#include "tst_translationcheck.moc"
