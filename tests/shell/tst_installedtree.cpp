// The program installed by its install rules: the read-only folders land in share/kivano/
// beside bin/, and the program in bin/ finds them there (templates, currency list, help pages
// and languages).
#include "pr2app.h"

#include "kivtest.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

class TestInstalledTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void dataFoldersFoundFromBin();
};

void TestInstalledTree::dataFoldersFoundFromBin()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    // The data alone: the program itself is large, and where it goes is the rule's own line.
    install.start(QStringLiteral(KIVANO_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(KIVANO_BINARY_DIR),
                   QStringLiteral("--component"), QStringLiteral("kivano_data"),
                   QStringLiteral("--prefix"), prefix.path()});
    QVERIFY(install.waitForFinished(-1));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString shared = QDir::cleanPath(prefix.path()) + QLatin1String("/share/kivano/");

    const QString examples = Pr2App::GetDirectoryOf(bin, Pr2App::DirExamples);
    QCOMPARE(examples, shared + QLatin1String("Examples/"));
    QVERIFY(QFileInfo(examples + QLatin1String("kivano.cfg")).isFile());
    QVERIFY(QFileInfo(examples + QLatin1String("exchange.ac2")).isFile());
    QVERIFY(QFileInfo(examples + QLatin1String("ch-company-vat-effective-de.ac2")).isFile());
    const QString doc = Pr2App::GetDirectoryOf(bin, Pr2App::DirDoc);
    QCOMPARE(doc, shared + QLatin1String("Doc/"));
    QVERIFY(QFileInfo(doc + QLatin1String("help/topics.map")).isFile());
    QVERIFY(QFileInfo(doc + QLatin1String("help/en/index.html")).isFile());
    const QString languages = Pr2App::GetDirectoryOf(bin, Pr2App::DirLang);
    QCOMPARE(languages, shared + QLatin1String("Lang/"));
    QVERIFY(!QDir(languages).entryList({QStringLiteral("kiv7000*.qm")}, QDir::Files).isEmpty());
}

QTEST_MAIN(TestInstalledTree)
#include "tst_installedtree.moc"
