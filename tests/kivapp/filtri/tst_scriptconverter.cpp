// The conversion functions scripts find in Kivano.Converter: the library's reading of comma-
// separated, fixed-width and line texts called directly in an engine of the test's own, the
// program's time and number conversions through one-line filters, and a fixture script that
// checks the rest from inside a run. Numbers are written under the locale "de_CH".
#include "kivtest.h"

#include "applocaleinfo.h"
#include "ifilter.h"
#include "kivclock.h"
#include "scriptfilter.h"

#include <QFile>
#include <QLocale>
#include <QScriptEngine>
#include <QScriptValueIterator>
#include <QTest>
#include <QTextStream>

#include <memory>

namespace {

// One call of csvToTable and what its result must be. An empty separator means the call passes the
// text alone, so the library falls back on its own separator and delimiter; the delimiter field is
// then not passed either.
struct CsvCase
{
    QString text;
    QString separator;
    QString delimiter;
    // The size of the whole returned table, also when compared names just some of its rows: the
    // "\r\r" case expects 3 rows but looks into rows 0 and 2.
    int rows;
    // Per compared row: its index, its value count (-1: not compared) and its values.
    struct Row
    {
        // Must be below the rows of the case, because the table is read with at() after its size
        // was checked.
        int index;
        int count;
        // Compared position by position from the first value on. With a count of -1, further
        // values in the line go unnoticed.
        QStringList values;
    };
    // The rows looked into; empty when the size alone is tested, as for the empty text.
    QVector<Row> compared;
};

} // namespace

// The tests reach the conversions in two ways. Those of the script library are called directly
// through kivScriptConverter in an engine that init() builds anew for each test; those of the
// program need a ScriptFilter, which runs a small exec() on the context's inData and leaves the
// answer in outData. Locale and clock are set once for the whole class.
class TestScriptConverter : public QObject
{
    Q_OBJECT

private slots:
    void testCsvToTable()
    {
        QScriptValue function = kivScriptConverter.property("csvToTable");
        QVERIFY(function.isFunction());
        // The broken bar U+00A6, a separator outside ASCII. The conversion from Latin-1 is spelled
        // out because a lone 0xA6 byte is not valid UTF-8, which the plain QString constructor
        // expects.
        const QString pipe = QString::fromLatin1("\xa6");
        const QStringList three = {"value1", "value2", "value3"};
        // Line ends are the hard part. "\r\r" and "\r\n\r\n" are two ends with a row between them,
        // while "\n\r", "\n\r\r" and "\r\r\n" count as one: value3, value5 and value9 follow
        // directly in rows 1, 2 and 4. "\n\n\n" leaves the valueless rows 5 and 6. An end after
        // the last value adds no row, but a single blank there does. Between delimiters,
        // separators and line ends belong to the value and a backslash keeps the delimiter itself.
        const QVector<CsvCase> cases = {
            {"", {}, {}, 0, {}},
            {" ", {}, {}, 1, {{0, 1, {" "}}}},
            {"value1,value2\nx,n", {}, {}, 2, {{0, 2, {"value1", "value2"}}, {1, 2, {"x", "n"}}}},
            {"value1,value2\r\rx,n", {}, {}, 3, {{0, 2, {"value1", "value2"}}, {2, 2, {"x", "n"}}}},
            {"value1,value2\r\n\r\nx,n", {}, {}, 3,
             {{0, 2, {"value1", "value2"}}, {2, 2, {"x", "n"}}}},
            {"value1,value2,\nx,n,", {}, {}, 2,
             {{0, 3, {"value1", "value2", ""}}, {1, 3, {"x", "n", ""}}}},
            {"value1,value2\nx,n\n", {}, {}, 2, {{0, 2, {"value1", "value2"}}, {1, 2, {"x", "n"}}}},
            // The same call again: the function keeps nothing between calls.
            {"value1,value2\nx,n\n", {}, {}, 2, {{0, 2, {"value1", "value2"}}, {1, 2, {"x", "n"}}}},
            {"value1,value2,\n,x, \n , ,\n ", {}, {}, 4,
             {{0, -1, {"value1", "value2", ""}},
              {1, -1, {"", "x", " "}},
              {2, -1, {" ", " ", ""}},
              {3, 1, {" "}}}},
            {"value1,value2,value3\nvalue1,\"a\nb\",value3\nx,\"n,m\",z", {}, {}, 3,
             {{0, 3, three}, {1, 3, {"value1", "a\nb", "value3"}}, {2, 3, {"x", "n,m", "z"}}}},
            {"value1,value2,\"value3\"\nvalue1,\"a\nb\",value3\n\"x\",\"n,m\",\"z\"", {}, {}, 3,
             {{0, 3, three}, {1, 3, {"value1", "a\nb", "value3"}}, {2, 3, {"x", "n,m", "z"}}}},
            {"value1,value2,value3\nvalue1,\"a\\\"b\",value3\nx,\"n,m\",z", {}, {}, 3,
             {{0, 3, three}, {1, 3, {"value1", "a\"b", "value3"}}, {2, 3, {"x", "n,m", "z"}}}},
            {QString("value1%1value2%1value3\nvalue1%1%a\\%b%%1value3\nx%1%n%1m%%1z").arg(pipe),
             pipe, "%", 3,
             {{0, 3, three}, {1, 3, {"value1", "a%b", "value3"}}, {2, 3, {"x", "n" + pipe + "m", "z"}}}},
            {"value1,value2\n\rvalue3,value4\n\r\rvalue5,value6\r\nvalue7,value8\r\r\nvalue9,value10"
             "\n\n\n,\n\r\nvalue11,value12",
             {}, {}, 10,
             {{0, 2, {"value1", "value2"}},
              {1, 2, {"value3", "value4"}},
              {2, 2, {"value5", "value6"}},
              {3, 2, {"value7", "value8"}},
              {4, 2, {"value9", "value10"}},
              {5, 0, {}},
              {6, 0, {}},
              {7, 2, {"", ""}},
              {8, 0, {}},
              {9, 2, {"value11", "value12"}}}},
        };
        for (const CsvCase &csv : cases) {
            QScriptValueList arguments;
            arguments << QScriptValue(csv.text);
            // The arguments are positional, so separator and delimiter go together or not at all.
            if (!csv.separator.isEmpty())
                arguments << QScriptValue(csv.separator) << QScriptValue(csv.delimiter);
            const QScriptValue returnValue = function.call(scriptEngine->globalObject(), arguments);
            // A script error does not surface as a C++ exception: call() returns and the error
            // stays in the engine. It is asked for first so that a failure shows the script's own
            // message.
            QVERIFY2(!scriptEngine->hasUncaughtException(),
                     scriptEngine->uncaughtException().toString().toLocal8Bit().constData());
            QVERIFY(returnValue.isArray());
            // The script array becomes a list of variants whose elements, the rows, are lists
            // again.
            const QVariantList table = returnValue.toVariant().toList();
            QCOMPARE(table.size(), csv.rows);
            for (const CsvCase::Row &row : csv.compared) {
                const QVariantList line = table.at(row.index).toList();
                if (row.count >= 0)
                    QCOMPARE(line.size(), row.count);
                // value() reads past the end of the line as an invalid variant, whose text is
                // empty. The count compared above is what tells a missing value from an empty one.
                for (int i = 0; i < row.values.size(); ++i)
                    QCOMPARE(line.value(i).toString(), row.values.at(i));
            }
        }
    }

    // The function takes the text and a script array with the width of each column.
    void testFlvToTable()
    {
        QScriptValue function = kivScriptConverter.property("flvToTable");
        QVERIFY(function.isFunction());
        // The two entries are still undefined here; an empty text must give an empty table without
        // needing them.
        QScriptValue lengths = scriptEngine->newArray(2);
        QScriptValue returnValue = function.call(scriptEngine->globalObject(),
                                                 QScriptValueList() << QString() << lengths);
        QVERIFY2(!scriptEngine->hasUncaughtException(),
                 scriptEngine->uncaughtException().toString().toLocal8Bit().constData());
        QVERIFY(returnValue.isArray());
        QCOMPARE(returnValue.toVariant().toList().size(), 0);

        // Two columns of 8 characters make lines of 16. In the second line "n" stands at position
        // 10, so the first field is "x" with seven blanks and the second begins with two blanks.
        lengths.setProperty(0, 8);
        lengths.setProperty(1, 8);
        returnValue = function.call(scriptEngine->globalObject(),
                                    QScriptValueList()
                                        << QString("value1  value2  \nx         n     ") << lengths);
        QVERIFY2(!scriptEngine->hasUncaughtException(),
                 scriptEngine->uncaughtException().toString().toLocal8Bit().constData());
        QVERIFY(returnValue.isArray());
        const QVariantList table = returnValue.toVariant().toList();
        QCOMPARE(table.size(), 2);
        QCOMPARE(table.at(0).toList().size(), 2);
        // Blanks are part of the fields.
        QCOMPARE(table.at(0).toList().at(1).toString(), QString("value2  "));
        QCOMPARE(table.at(1).toList().at(0).toString(), QString("x       "));
    }

    // Unlike csvToTable, empty lines are dropped: "line1\n\nline3" gives 2 lines, not 3. "\n\r"
    // and "\r\n" again separate two lines once, which makes 5 of the last text.
    void testStringToLines()
    {
        QScriptValue function = kivScriptConverter.property("stringToLines");
        QVERIFY(function.isFunction());
        const QVector<QPair<QString, int>> cases = {
            {"", 0},
            {"line1", 1},
            {"line1\n", 1},
            {"line1\n\nline3", 2},
            {"line1\nline2\rline3\n\rline4\r\nline5", 5},
        };
        for (const auto &entry : cases) {
            const QScriptValue returnValue =
                function.call(scriptEngine->globalObject(), QScriptValueList() << entry.first);
            QVERIFY2(!scriptEngine->hasUncaughtException(),
                     scriptEngine->uncaughtException().toString().toLocal8Bit().constData());
            QVERIFY(returnValue.isArray());
            const QStringList lines = returnValue.toVariant().toStringList();
            QCOMPARE(lines.size(), entry.second);
        }
    }

    // Missing seconds are filled in as ":00", while milliseconds appear just when the input has
    // them. The two midnights differ: "24:00" stays a time, "00:00" becomes the empty text.
    void testToInternalTimeFormat()
    {
        ScriptFilter scriptFilter1(
            "function exec( inData) {return Kivano.Converter.toInternalTimeFormat(inData);}",
            QString());
        // No document and no cursor position, since the conversions need none. One context serves
        // the whole loop; inData is replaced before each run and outData read after it.
        FilterContext filterContext(nullptr, QString(), -1, QString());
        const QVector<QPair<QString, QString>> rows = {
            {"13:24", "13:24:00"},
            {"13:24:31", "13:24:31"},
            {"13:24:31.047", "13:24:31.047"},
            {"24:00", "24:00:00"},
            {"00:00", ""},
        };
        for (const auto &row : rows) {
            filterContext.inData = row.first;
            QVERIFY(scriptFilter1.Esegui( filterContext));
            QCOMPARE(filterContext.outData, row.second);
        }
    }

    // The expected apostrophe between the thousands and the point before the decimals come from
    // the "de_CH" locale set in initTestCase(), so the test depends on that call.
    void testToLocaleNumberFormat()
    {
        ScriptFilter scriptFilter1(
            "function exec( inData) {return Kivano.Converter.toLocaleNumberFormat(inData);}",
            QString());
        FilterContext filterContext("1200.45", nullptr, QString(), -1, QString());
        QVERIFY(scriptFilter1.Esegui(filterContext));
        QCOMPARE(filterContext.outData, QString("1'200.45"));
    }

    // A date mask is read as the program reads every date mask: "m" names the month, as "M"
    // does, so "dd.mm.yyyy" and "dd.MM.yyyy" write the same date.
    void testToLocaleDateFormatWithMask()
    {
        // Input, mask and expected text. The input may be in ISO form or as eight digits;
        // "2013-1-1" is neither and gives the empty text instead of a guessed date.
        const QVector<QStringList> rows = {
            {"2013-12-31", "dd.MM.yyyy", "31.12.2013"},
            {"2013-12-31", "dd.mm.yyyy", "31.12.2013"},
            {"20130704", "yyyy-mm-dd", "2013-07-04"},
            {"2013-07-04", "mm/dd/yy", "07/04/13"},
            {"2013-1-1", "dd.mm.yyyy", ""},
        };
        // exec() receives one text, so date and mask travel together, joined by a '|' that occurs
        // in neither, and the script splits them again.
        ScriptFilter scriptFilter1("function exec( inData) {var p = inData.split('|');"
                                   " return Kivano.Converter.toLocaleDateFormat(p[0], p[1]);}",
                                   QString());
        FilterContext filterContext(nullptr, QString(), -1, QString());
        for (const QStringList &row : rows) {
            filterContext.inData = row.at(0) + QLatin1Char('|') + row.at(1);
            QVERIFY(scriptFilter1.Esegui(filterContext));
            QCOMPARE(filterContext.outData, row.at(2));
        }
    }

    // The same inputs run through two filters, without a mask and with one. Input without colons
    // is read by its digits, "132431071" as 13:24:31.071, and a point before the milliseconds is
    // accepted too. 24:00 must not turn into 00:00, and empty input stays empty.
    void testToLocaleTimeFormat()
    {
        struct Row
        {
            QString in;
            // The result without a mask: hours and minutes, the rest of the input is left out.
            QString plain;
            // The result with 'hh:mm:ss.zzz', where parts the input lacks are written as zeros.
            QString withFormat;
        };
        const QVector<Row> rows = {
            {"1324", "13:24", "13:24:00.000"},
            {"132431", "13:24", "13:24:31.000"},
            {"132431071", "13:24", "13:24:31.071"},
            {"132431.071", "13:24", "13:24:31.071"},
            {"13:24", "13:24", "13:24:00.000"},
            {"13:24:31", "13:24", "13:24:31.000"},
            {"13:24:31.071", "13:24", "13:24:31.071"},
            {"240000000", "24:00", "24:00:00.000"},
            {"240000.000", "24:00", "24:00:00.000"},
            {"", "", ""},
        };
        FilterContext filterContext(nullptr, QString(), -1, QString());
        ScriptFilter scriptFilter1(
            "function exec( inData) {return Kivano.Converter.toLocaleTimeFormat(inData);}",
            QString());
        for (const Row &row : rows) {
            filterContext.inData = row.in;
            QVERIFY(scriptFilter1.Esegui( filterContext));
            QCOMPARE(filterContext.outData, row.plain);
        }
        ScriptFilter scriptFilter2("function exec( inData) {return "
                                   "Kivano.Converter.toLocaleTimeFormat(inData,'hh:mm:ss.zzz');}",
                                   QString());
        for (const Row &row : rows) {
            filterContext.inData = row.in;
            QVERIFY(scriptFilter2.Esegui( filterContext));
            QCOMPARE(filterContext.outData, row.withFormat);
        }
    }

    // The fixture does its checks inside the run; a check that fails there has to make Esegui()
    // return false, and GetErrorMsg() then carries the reason into the test's output.
    void testWithScript()
    {
        const QString scriptFileName = TestSuite::Instance()->GetTestDataPath()
                                       + "unittest/scripts/dorvex.test.script.convert.js";
        QVERIFY(QFile::exists(scriptFileName));
        FilterContext filterContext(nullptr, QString(), -1, QString());
        // With one argument the filter takes a file name; the other tests pass two and give the
        // script's text itself.
        ScriptFilter scriptFilter(scriptFileName);
        const bool scriptResult = scriptFilter.Esegui(filterContext);
        QVERIFY2(scriptResult, scriptFilter.GetErrorMsg().toLatin1().constData());
    }

    // The library alone does not bring the program's conversions: they are added to
    // Kivano.Converter only by the engine of a filter run, which is why the three tests above
    // go through a filter.
    void nativeConversionsOnlyInAFilterRun()
    {
        for (const char *name :
             {"toInternalTimeFormat", "toLocaleNumberFormat", "toLocaleTimeFormat"})
            QVERIFY2(!kivScriptConverter.property(QLatin1String(name)).isValid(), name);
        // The counterpart to the loop: the converter object is there and filled, so the names
        // missing above are not due to a library that failed to load.
        QVERIFY(kivScriptConverter.property("csvToTable").isFunction());
    }

    // Runs before each test, so nothing a script leaves in the global object reaches the next one.
    // The library is evaluated first, because the two handles are read from what it defines.
    void init()
    {
        scriptEngine = new QScriptEngine();
        QVERIFY(scriptEngine);
        // The library is read from the program's compiled-in resources, not from the disk.
        QFile scriptLibraryFile(":/kiv70/kivapp/filtri/scriptdataconv.js");
        QVERIFY(scriptLibraryFile.open( QIODevice::ReadOnly));
        QTextStream stream(&scriptLibraryFile);
        // Without this the stream would decode by the machine's locale, and the library's text
        // could differ from one machine to the next.
        stream.setCodec("UTF-8");
        scriptEngine->evaluate(stream.readAll(), QString(), 1);
        QVERIFY(!scriptEngine->hasUncaughtException());
        scriptLibraryFile.close();
        kivScriptLib = scriptEngine->globalObject().property("Kivano");
        QVERIFY(kivScriptLib.isObject());
        kivScriptConverter = kivScriptLib.property("Converter");
        QVERIFY(kivScriptConverter.isObject());
    }

    // The handles are let go while their engine still exists, then the engine is deleted. This
    // also runs after a failed init(), where deleting a null engine does no harm.
    void cleanup()
    {
        kivScriptConverter = QScriptValue();
        kivScriptLib = QScriptValue();
        delete scriptEngine;
        scriptEngine = nullptr;
    }

    void initTestCase()
    {
        KIV_TEST_INIT();
        // Two-digit years are read relative to the clock.
        clock = std::make_unique<kiv::ScopedFixedClock>(QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
        // Sets the separators that the number test expects; cleanupTestCase() goes back to those
        // of the system.
        CreateAppLocaleInfo()->Leggi(QLocale("de_CH"));
    }

    void cleanupTestCase()
    {
        GetAppLocaleInfo()->LeggiSistema();
        clock.reset();
    }

private:
    // Owned by the class: made in init(), deleted in cleanup(), null in between.
    QScriptEngine *scriptEngine = nullptr;
    // Handles into scriptEngine, of use only as long as it lives.
    QScriptValue kivScriptLib;
    QScriptValue kivScriptConverter;
    std::unique_ptr<kiv::ScopedFixedClock> clock;
};

QTEST_GUILESS_MAIN(TestScriptConverter)
#include "tst_scriptconverter.moc"
