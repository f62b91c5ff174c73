// The script filter as its users see it: the encodings of output, input and script file, a run
// and its errors, resource packages and included files, the header values with their defaults
// and language variants, and the time limit of a run.
#include "kivtest.h"

#include "applocaleinfo.h"
#include "ifilter.h"
#include "langmoduleinfo.h"
#include "languagedll.h"
#include "scriptfilter.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <QTextStream>

namespace {

// Writes accented letters as byte escapes, "\xe9" for é, so that the expected texts do not depend
// on the encoding in which a compiler reads this source.
QString uText(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

// The id written into the script headers; testParametriDefault() reads it back through GetId().
const char *const kSampleId = "dorvex.filter.import.zkb";

} // namespace

// Most tests build a script as text, with its "// @name = value" header lines, and hand it to a
// ScriptFilter; the remaining ones load fixture files. The header decides encoding, parameters and
// time limit, and exec() is what Esegui() runs.
class TestScriptFilter : public QObject
{
    Q_OBJECT

private slots:
    // The header line picks the encoding, and without it the output is Latin-1. The sample has 9
    // characters: 12 bytes in UTF-8, where each of the three accented letters takes two, and 9 in
    // Latin-1.
    void testCodificaOutput()
    {
        ScriptFilter scriptUtf8(QStringLiteral("// @encoding = utf8"), QString());
        QCOMPARE(scriptUtf8.Codifica(uText("Testo \xe9\xfc\xe8")),
                 uText("Testo \xe9\xfc\xe8").toUtf8());
        // Braces are needed here: with parentheses the line would declare a function instead of a
        // filter.
        ScriptFilter scriptDefault{QString(), QString()};
        QCOMPARE(scriptDefault.Codifica(uText("Testo \xe9\xfc\xe8")),
                 uText("Testo \xe9\xfc\xe8").toLatin1());
    }

    // The description with accented letters must read the same from a resource package and from a
    // plain script file.
    void testCodificaScript()
    {
        const QString scriptFileNameRcc = TestSuite::Instance()->GetTestDataPath()
                                          + "unittest/scripts/dorvex.test.script.include.rcc";
        QVERIFY(QFile::exists(scriptFileNameRcc));
        ScriptFilter scriptRcc(scriptFileNameRcc);
        QCOMPARE(scriptRcc.GetDescrizione(), uText("Description \xe9\xe4\xe8"));
        const QString scriptFileNameJs = TestSuite::Instance()->GetTestDataPath()
                                         + "unittest/scripts/dorvex.test.script.include.js";
        QVERIFY(QFile::exists(scriptFileNameJs));
        ScriptFilter scriptJs(scriptFileNameJs);
        QCOMPARE(scriptJs.GetDescrizione(), uText("Description \xe9\xe4\xe8"));
    }

    // The way back from testCodificaOutput(): the same header that chooses the output encoding
    // also decides how the input bytes are read.
    void testDecodificaInput()
    {
        ScriptFilter scriptUtf8(QStringLiteral("// @encoding = utf8"), QString());
        const QByteArray testoUtf8 = uText("Testo \xe9\xfc\xe8").toUtf8();
        QCOMPARE(scriptUtf8.Decodifica(&testoUtf8), uText("Testo \xe9\xfc\xe8"));
        ScriptFilter scriptDefault{QString(), QString()};
        const QByteArray testoLatin1 = uText("Testo \xe9\xfc\xe8").toLatin1();
        QCOMPARE(scriptDefault.Decodifica(&testoLatin1), uText("Testo \xe9\xfc\xe8"));
    }

    // A run carries inData into exec() and its return value into outData; the first script returns
    // its argument unchanged, the second ignores it.
    void testEsegui()
    {
        FilterContext filterContext(nullptr, QString(), -1, QString());
        filterContext.inData = QStringLiteral("Testo di prova");
        QString script;
        // The stream appends to the string, so clearing the string is enough to write the next
        // script through the same stream.
        QTextStream stream(&script);
        stream << "// @id = " << kSampleId << "\n";
        stream << "function exec( inData) { return inData;};\n";
        stream.flush();
        QVERIFY(ScriptFilter(script, QString()).Esegui(filterContext));
        QCOMPARE(filterContext.outData, filterContext.inData);

        script.clear();
        filterContext.inData = QStringLiteral("Testo di prova");
        stream << "// @id = " << kSampleId << "\n";
        stream << "function exec( inData) { return \"I'm lucky\";}\n";
        stream.flush();
        QVERIFY(ScriptFilter(script, QString()).Esegui(filterContext));
        QCOMPARE(QString("I'm lucky"), filterContext.outData);
    }

    // A run fails in two ways: by an uncaught script error, and by a returned text that starts
    // with "@Error:". In both, Esegui() returns false and GetErrorMsg() tells why.
    void testEseguiErrori()
    {
        FilterContext filterContext(nullptr, QString(), -1, QString());
        filterContext.inData = QStringLiteral("Testo di prova");
        QString script;
        QTextStream stream(&script);
        stream << "// @id = " << kSampleId << "\n";
        stream << "function exec( inData) { var test = []; return test.xxxx();};\n";
        stream.flush();
        ScriptFilter scriptFilter(script, QString());
        QVERIFY(!scriptFilter.Esegui(filterContext));
        // Just the failing expression is looked for, since the wording around it is the script
        // engine's.
        QVERIFY(scriptFilter.GetErrorMsg().contains("test.xxxx"));

        script.clear();
        filterContext.inData = QStringLiteral("Testo di prova");
        stream << "// @id = " << kSampleId << "\n";
        // The marker does not belong to the message: "@Error: Errore xyz" is reported as "Errore
        // xyz".
        stream << "function exec( inData) { return \"@Error: Errore xyz\";};\n";
        stream.flush();
        // A new filter, so the message cannot be left over from the first script.
        ScriptFilter scriptFilter2(script, QString());
        QVERIFY(!scriptFilter2.Esegui(filterContext));
        QCOMPARE(scriptFilter2.GetErrorMsg(), QString("Errore xyz"));
    }

    // The packaged counterpart of testIncludiJs(): both fixtures have to give the same text,
    // accented letters included.
    void testEseguiRcc()
    {
        const QString scriptFileName = TestSuite::Instance()->GetTestDataPath()
                                       + "unittest/scripts/dorvex.test.script.include.rcc";
        QVERIFY(QFile::exists(scriptFileName));
        FilterContext filterContext(nullptr, QString(), -1, QString());
        ScriptFilter script(scriptFileName);
        QVERIFY(script.Esegui(filterContext));
        QCOMPARE(filterContext.outData, uText("Text \xe9\xe4\xe8"));
    }

    void testIncludiJs()
    {
        const QString scriptFileName = TestSuite::Instance()->GetTestDataPath()
                                       + "unittest/scripts/dorvex.test.script.include.js";
        QVERIFY(QFile::exists(scriptFileName));
        FilterContext filterContext(nullptr, QString(), -1, QString());
        ScriptFilter script(scriptFileName);
        QVERIFY(script.Esegui(filterContext));
        QCOMPARE(filterContext.outData, uText("Text \xe9\xe4\xe8"));
    }

    // With an empty script each getter falls back on its default: empty texts, and for the
    // enumerated parameters the open file dialog, text input, a table with headers and the import
    // of transactions.
    void testParametri()
    {
        ScriptFilter scriptFilter{QString(), QString()};
        QCOMPARE(scriptFilter.GetId(), QString());
        QCOMPARE(scriptFilter.GetDescrizione(), QString());
        QCOMPARE(scriptFilter.GetInputDataSource(), int(IFilter::INPUT_SOURCE_OPEN_FILE_DIALOG));
        QCOMPARE(scriptFilter.GetInputFileFilter(), QString());
        QCOMPARE(scriptFilter.GetInputFilePath(), QString());
        QCOMPARE(scriptFilter.GetInputFormat(), int(IFilter::INPUT_FORMAT_TEXT));
        QCOMPARE(scriptFilter.GetOutputFormat(), int(IFilter::OUTPUT_FORMAT_TABLE_HEADERS));
        QCOMPARE(scriptFilter.GetTask(), int(IFilter::TASK_IMPORT_TRANSACTIONS));
        QCOMPARE(scriptFilter.GetExportFileName(), QString());
        QCOMPARE(scriptFilter.GetExportFileType(), QString());
    }

    // Header values are taken whole up to the end of the line and without the blanks around them.
    // The slashes of an address and the ";;" between two file filters are therefore part of the
    // value and do not end it.
    void testParametriDefault()
    {
        QString script;
        QTextStream stream(&script);
        stream << "// @id = " << kSampleId << "\n";
        stream << "// @version = 1.0\n";
        stream << "// @publisher = Dorvex Software AG \n";
        stream << "// @pubdate = 2013-11-22\n";
        stream << "// @description = Import filter \n";
        stream << "// @task = import.transactions   \n";
        stream << "// @outputformat = transactions.simple\n";
        stream << "// @inputdatasource = openfiledialog  \n";
        stream << "// @inputfilepath = http://www.dorvex.example/files/sample.ac2  \n";
        stream << "// @inputfilefilter = Text files (*.txt *.csv);;All files (*.*) \n";
        stream << "// @inputformat = text \n";
        // "<Date>" is replaced when the name is asked for: on 5 March 2024 the name starts with
        // "Datev20240305". What follows the day is left open by the comparison below.
        stream << "// @exportfilename = Datev<Date>\n";
        stream << "// @exportfiletype = txt\n";
        stream << "\n";
        stream.flush();
        ScriptFilter scriptFilter(script, QString());
        QCOMPARE(scriptFilter.GetId(), QString(kSampleId));
        QCOMPARE(scriptFilter.GetDescrizione(), QString("Import filter"));
        QCOMPARE(scriptFilter.GetInputDataSource(), int(IFilter::INPUT_SOURCE_OPEN_FILE_DIALOG));
        QCOMPARE(scriptFilter.GetInputFileFilter(),
                 QString("Text files (*.txt *.csv);;All files (*.*)"));
        QCOMPARE(scriptFilter.GetInputFilePath(),
                 QString("http://www.dorvex.example/files/sample.ac2"));
        QCOMPARE(scriptFilter.GetInputFormat(), int(IFilter::INPUT_FORMAT_TEXT));
        QCOMPARE(scriptFilter.GetOutputFormat(), int(IFilter::OUTPUT_FORMAT_TRANSACTION_SIMPLE));
        QCOMPARE(scriptFilter.GetTask(), int(IFilter::TASK_IMPORT_TRANSACTIONS));
        QVERIFY(scriptFilter.GetExportFileName().startsWith(
            "Datev" + QDateTime::currentDateTime().toString("yyyyMMdd")));
        QCOMPARE(scriptFilter.GetExportFileType(), QString("txt"));
    }

    // A parameter with the suffix of the current language wins over the plain one, whichever comes
    // first: the description's variant stands after the plain line, the file filter's before it.
    // The variant for "zz" must not be taken.
    void testParametriLocale()
    {
        QString script = QStringLiteral("// @description = xxx \n"
                                        "// @description.zz = ttt\n"
                                        "// @description.%lang = aaa \n"
                                        "// @inputfilefilter.%lang = bbb \n"
                                        "// @inputfilefilter = yyy \n");
        // The language is that of the program's loaded language module; without one the default
        // locale stands in for it.
        QLocale locale;
        if (LanguageDll::Instance() && LanguageDll::Instance()->CurrentModule())
            locale = LanguageDll::Instance()->CurrentModule()->GetLocale();
        // Two letters of the locale's name are the suffix, "de" out of "de_CH".
        script.replace(QLatin1String("%lang"), locale.name().left(2));
        ScriptFilter scriptFilter(script, QString());
        QCOMPARE(scriptFilter.GetDescrizione(), QString("aaa"));
        QCOMPARE(scriptFilter.GetInputFileFilter(), QString("bbb"));
    }

    // The limit has to hold in both phases of a run: while the script's top level is evaluated and
    // while exec() is running.
    void testTimeout()
    {
        FilterContext filterContext(nullptr, QString(), -1, QString());
        filterContext.inData = QStringLiteral("Timeout in script");
        QVERIFY(!ScriptFilter(QStringLiteral("while (true) {;}"), QString()).Esegui(filterContext));

        filterContext.inData = QStringLiteral("Timeout in exec()");
        QVERIFY(!ScriptFilter(QStringLiteral("function exec( inData) { while (true) {;}}"), QString())
                     .Esegui(filterContext));

        // With the limit switched off the loop runs until the script leaves it by itself, so this
        // part takes about 4 seconds. exec() returns nothing here, and the run still counts as a
        // success.
        filterContext.inData = QStringLiteral("Time out disabled, script self aborted after 4 s");
        const QString script = QStringLiteral("// @timeout = -1\n"
                                              "function exec( inData) { \n"
                                              "   var startTime = new Date();\n"
                                              "   while (true) {\n"
                                              "      var currentTime = new Date();\n"
                                              "      if ((currentTime - startTime) > 4000)\n"
                                              "         break;\n"
                                              "   }\n"
                                              "}");
        QVERIFY(ScriptFilter(script, QString()).Esegui(filterContext));
    }

    // Runs after each test, also after a failed one. The locale object may not exist, hence the
    // test for null.
    void cleanup()
    {
        if (AppLocaleInfo *info = GetAppLocaleInfo())
            info->LeggiSistema();
    }
};

QTEST_GUILESS_MAIN(TestScriptFilter)
#include "tst_scriptfilter.moc"
