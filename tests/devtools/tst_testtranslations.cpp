// The translation checker's own test: every translation source of the program is read, every
// finding but an unfinished message is printed as a warning, and an error fails the test. A
// run that read no source at all fails too, naming the folder it looked in.
//
// The sources are found upward from the test program: the build stages them in
// <build>/kiv70/translations. KIV_TRANSLATIONS_START, when set, names another start folder
// (the checker's tests run this test over fixture trees).
#include "kivtest.h"
#include "kivtestrunner.h"
#include "translationcheckvisitor.h"
#include "translationvisitor.h"

#include <QObject>
#include <QString>

class TestTranslations : public QObject
{
    Q_OBJECT

protected:
    // For a runner that logs results; this test reports none.
    Q_SIGNAL void addResult(const QString &value, const QString &key2, const QString &key3);

private slots:
    void testTranslations();
};

void TestTranslations::testTranslations()
{
    TranslationCheckVisitor visitor;
    const TranslationVisitor::VisitReport report = TranslationVisitor::VisitAll(
        visitor, qEnvironmentVariable("KIV_TRANSLATIONS_START"));
    for (const QString &skipped : report.skippedFiles)
        QWARN(QString(QStringLiteral("Skipped: ") + skipped).toUtf8().constData());
    // A check that read nothing checked nothing.
    QVERIFY2(!report.parsedFiles.isEmpty(),
             qPrintable(QStringLiteral("No translation source read in %1").arg(report.folder)));

    bool transErrorsFound = false;
    for (const TranslationCheckResult &result : qAsConst(visitor.results)) {
        if (result.isError == 1)
            transErrorsFound = true;
        if (result.type != 1) {
            const QString line = QStringList{result.TypeText(), result.fileName, result.context,
                                             result.source, result.translation}
                                     .join(QLatin1Char(','));
            QWARN(line.toUtf8().constData());
        }
    }
    QVERIFY(!transErrorsFound);
}

// The result signal is the class's own to emit: a runner connects to it by its signature, as it
// does for the timing tests, but no one else may raise it.
class TestTranslationsSignal : public QObject
{
    Q_OBJECT
private slots:
    void addResultIsProtected()
    {
        const QMetaObject &meta = TestTranslations::staticMetaObject;
        const int index = meta.indexOfSignal("addResult(QString,QString,QString)");
        QVERIFY(index >= 0);
        const QMetaMethod signal = meta.method(index);
        QCOMPARE(signal.access(), QMetaMethod::Protected);
        QCOMPARE(signal.parameterNames(), (QList<QByteArray>{"value", "key2", "key3"}));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return kivtest::RunTestClasses<TestTranslations, TestTranslationsSignal>(argc, argv);
}

#include "tst_testtranslations.moc"
