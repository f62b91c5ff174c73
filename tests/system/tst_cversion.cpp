// Version numbers: reading, comparing and writing them, and the versions recorded
// in a document when it is written.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "cprogrversion.h"

#include <QGuiApplication>
#include <QTranslator>

namespace {

// A translation that leaves chosen captions empty: the framework passes an empty (not null)
// text on as the translation, as a file with a blank entry would.
class BlankCaptions final : public QTranslator
{
public:
    // The list holds the disambiguation comments of the captions to blank. Text not listed here
    // falls through to the later cases in translate().
    explicit BlankCaptions(QStringList blankComments) : m_blank(std::move(blankComments)) {}

    // The base class judges by loaded .qm data, and this translator loads none. Without the
    // override it would report itself empty, which installTranslator() treats as a failed
    // installation.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *comment,
                      int n) const override
    {
        // The source text plays no part in the choice: a caption is picked by its context and
        // disambiguation comment alone. The null string returned for other requests means "no
        // translation here", so Qt goes on to the next translator or to the source text.
        Q_UNUSED(sourceText)
        Q_UNUSED(n)
        if (qstrcmp(context, "SystemText") != 0 || !comment)
            return QString();
        const QString which = QString::fromLatin1(comment);
        // This check comes before the "Main windows caption" case, so a test that blanks that
        // caption gets the empty text and not "Kivano Main". The literal "" gives an empty but not
        // null string, which Qt accepts as a found translation.
        if (m_blank.contains(which))
            return QStringLiteral("");
        if (which == QLatin1String("Main windows caption"))
            return QStringLiteral("Kivano Main");
        return QString();
    }

private:
    QStringList m_blank;
};

} // namespace

// Wraps the check that the version class brings with it. It gives a single yes or no, so a failure
// here does not tell which number is wrong.
class TestCProgrVersion : public QObject
{
    Q_OBJECT
private slots:
    void testCheckNumbers() { QVERIFY(CProgrVersion::CheckNumbers()); }
};

// Reads, compares and writes the same three texts: an empty one, one with four parts and leading
// zeros, and one with three parts.
class TestCProgrVersionNum : public QObject
{
    Q_OBJECT
private slots:
    void testCProgrVersionNum()
    {
        // An empty text is accepted as input and gives four zeros. IsValid() is what tells it
        // apart from a real version.
        const CProgrVersionNum prgVersion(QStringLiteral(""));
        // The parts fill major, sub, minor and build in that order and are read as decimal
        // numbers, so "07" becomes 7 and "90" stays 90.
        const CProgrVersionNum prgVersion2(QStringLiteral("4.90.07.122"));
        // A missing fourth part counts as build 0. The zero in the second place does not make the
        // version invalid.
        const CProgrVersionNum prgVersion3(QStringLiteral("7.0.02"));
        QCOMPARE(prgVersion.major, 0);
        QCOMPARE(prgVersion.sub, 0);
        QCOMPARE(prgVersion.minor, 0);
        QCOMPARE(prgVersion.build, 0);
        QVERIFY(!prgVersion.IsValid());
        QCOMPARE(prgVersion2.major, 4);
        QCOMPARE(prgVersion2.sub, 90);
        QCOMPARE(prgVersion2.minor, 7);
        QCOMPARE(prgVersion2.build, 122);
        QVERIFY(prgVersion2.IsValid());
        QCOMPARE(prgVersion3.major, 7);
        QCOMPARE(prgVersion3.sub, 0);
        QCOMPARE(prgVersion3.minor, 2);
        QCOMPARE(prgVersion3.build, 0);
        QVERIFY(prgVersion3.IsValid());
    }

    void testCompare()
    {
        const CProgrVersionNum prgVersion(QStringLiteral(""));
        const CProgrVersionNum prgVersion2(QStringLiteral("4.90.07.122"));
        const CProgrVersionNum prgVersion3(QStringLiteral("7.0.02"));
        QCOMPARE(prgVersion > prgVersion2, false);
        QCOMPARE(prgVersion2 > prgVersion3, false);
        QCOMPARE(prgVersion2 > prgVersion, true);
        QCOMPARE(prgVersion3 > prgVersion2, true);
        QCOMPARE(prgVersion3 > prgVersion, true);
        QCOMPARE(prgVersion < prgVersion2, true);
        QCOMPARE(prgVersion2 < prgVersion3, true);
        QCOMPARE(prgVersion2 < prgVersion, false);
        QCOMPARE(prgVersion3 < prgVersion2, false);
        QCOMPARE(prgVersion3 < prgVersion, false);
        QCOMPARE(prgVersion == prgVersion2, false);
        QCOMPARE(prgVersion == prgVersion, true);
        QCOMPARE(prgVersion2 == prgVersion2, true);
        QCOMPARE(prgVersion3 == prgVersion3, true);
    }

    void testGetVersionString()
    {
        // QCOMPARE takes a null and an empty QString as equal, so this asks for a text without
        // characters and not for a null one.
        QCOMPARE(CProgrVersionNum(QStringLiteral("")).GetVersionString(), QString());
        // Leading zeros are lost on the way through the numbers, so a version read and written
        // again need not give the same text.
        QCOMPARE(CProgrVersionNum(QStringLiteral("4.90.07.122")).GetVersionString(),
                 QStringLiteral("4.90.7.122"));
        // A build of 0 is left out, while sub and minor are written even when they are 0.
        QCOMPARE(CProgrVersionNum(QStringLiteral("7.0.02")).GetVersionString(),
                 QStringLiteral("7.0.2"));
    }
};

// Beyond the self-checks: odd texts and the document version rules.
class TestVersionRules : public QObject
{
    Q_OBJECT
private slots:
    // Regression: without a GUI application QFont has no database and crashed here.
    void defaultFontFamilyWithoutGui()
    {
        // The test means something only under a plain QCoreApplication, as main() creates it. With
        // a QGuiApplication it would stop here instead of passing without testing the fallback.
        QVERIFY(!qobject_cast<QGuiApplication *>(QCoreApplication::instance()));
        QCOMPARE(GetDefaultFontFamily(), QStringLiteral("Arial"));
    }

    void parseOddTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        // An empty part is skipped and does not hold its place: the 6 moves up to second place and
        // the third part becomes 0. Compare "7.x.3" below, where the unreadable part stays in
        // place as 0.
        QTest::newRow("empty part between points") << "7..6" << "7.6.0";
        QTest::newRow("blanks around") << "  5.0.11 " << "5.0.11";
        QTest::newRow("part not a number") << "7.x.3" << "7.0.3";
        QTest::newRow("fifth part ignored") << "1.2.3.4.5" << "1.2.3.4";
        // The 9 is dropped as well: with major 0 the whole version is written as an empty text.
        QTest::newRow("zero major is no version") << "0.9" << "";
    }
    void parseOddTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(CProgrVersionNum(text).GetVersionString(), written);
    }

    void documentVersions_data()
    {
        // "stored" is the version text found in a document; the other two columns are what the
        // writer and reader functions make of it.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("reader");
        // With nothing stored both functions give their lower limits: 7.0.6 for the writer and
        // 5.0.11 for the reader.
        QTest::newRow("empty") << "" << "7.0.6" << "5.0.11";
        // Taken as a major number, 4901 would be far above 7, yet the writer result is 7.0.6, so a
        // whole number counts as an older version. The reader result hands the text back as it was
        // stored.
        QTest::newRow("old whole number 4901") << "4901" << "7.0.6" << "4901";
        // A stored version above both limits comes back in its own spelling, "7.1" and not
        // "7.1.0".
        QTest::newRow("newer 7.1") << "7.1" << "7.1" << "7.1";
        QTest::newRow("older 6.0.3") << "6.0.3" << "7.0.6" << "6.0.3";
        QTest::newRow("below reader 4.9") << "4.9" << "7.0.6" << "5.0.11";
        // 7.0.1 lies between the two limits, so the writer rises to 7.0.6 while the reader stays.
        QTest::newRow("reader 7.0.1 kept") << "7.0.1" << "7.0.6" << "7.0.1";
    }
    void documentVersions()
    {
        QFETCH(QString, stored);
        QFETCH(QString, writer);
        QFETCH(QString, reader);
        QCOMPARE(GetHighestWriterVersion(stored), writer);
        QCOMPARE(GetLowestReaderVersion(stored), reader);
    }

    void captionsWithoutTranslation()
    {
        // No translator is installed at this point, so these are the built-in texts. The version
        // text is the application name followed by "7.0".
        QCOMPARE(GetAppName(), QStringLiteral("Kivano Accounting"));
        QCOMPARE(GetAppCaption(), QStringLiteral("Kivano"));
        QCOMPARE(GetPrintCaption(), QStringLiteral("Kivano"));
        QCOMPARE(GetProgramVersionText(), QStringLiteral("Kivano Accounting 7.0"));
    }

    void programVersionTextWithEmptyName()
    {
        BlankCaptions blank(QStringList{QStringLiteral("Localised application name"),
                                        QStringLiteral("Print preview caption")});
        // The results are gathered while the translator is installed and compared after its
        // removal, because a failed QCOMPARE leaves the function at once and would skip a removal
        // placed below it.
        QCoreApplication::installTranslator(&blank);
        const QString name = GetAppName();
        const QString versionText = GetProgramVersionText();
        const QString caption = GetAppCaption();
        const QString printCaption = GetPrintCaption();
        QCoreApplication::removeTranslator(&blank);
        QCOMPARE(name, QStringLiteral("Kivano"));
        // The version text follows the fallback name too: an empty application name gives "Kivano
        // 7.0", not a text starting with a blank.
        QCOMPARE(versionText, QStringLiteral("Kivano 7.0"));
        QCOMPARE(caption, QStringLiteral("Kivano Main"));
        // An empty print caption takes the main window's caption, translated or not.
        QCOMPARE(printCaption, QStringLiteral("Kivano Main"));
    }

    void emptyCaptionsFallBackToTheProduct()
    {
        // With the main caption blank as well, the print caption has nothing to take over, so both
        // end at the product name.
        BlankCaptions blank(QStringList{QStringLiteral("Main windows caption"),
                                        QStringLiteral("Print preview caption")});
        QCoreApplication::installTranslator(&blank);
        const QString caption = GetAppCaption();
        const QString printCaption = GetPrintCaption();
        QCoreApplication::removeTranslator(&blank);
        QCOMPARE(caption, QStringLiteral("Kivano"));
        QCOMPARE(printCaption, QStringLiteral("Kivano"));
    }
};

int main(int argc, char **argv)
{
    // A QGuiApplication here would make defaultFontFamilyWithoutGui() fail.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // The slots of a class run only if it is named in this list, so a new test class must be added
    // here.
    return kivtest::RunTestClasses<TestCProgrVersion, TestCProgrVersionNum, TestVersionRules>(argc,
                                                                                              argv);
}

#include "tst_cversion.moc"
