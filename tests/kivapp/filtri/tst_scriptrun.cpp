// The script run beyond the self-tests: header values and their codes, the error text with its
// line, packages and their resource roots, the time limit and the user's cancel, included
// files, the objects a run leaves behind, expression evaluation and the messages of the script
// layer.
#include "kivtest.h"

#include "appglobals.h"
#include "appmsg.h"
#include "carrotonda.h"
#include "cstringw.h"
#include "ifilter.h"
#include "interrompiscriptengine.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "scriptfilter.h"
#include "scriptmsg.h"
#include "scriptobjectfactory.h"
#include "waittool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QResource>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// How long after its limit a stopped run may take to end on a loaded machine.
constexpr qint64 kEndsWithinMs = 12000;

QString DataPath(const QString &name)
{
    return TestSuite::Instance()->GetTestDataPath() + "unittest/scripts/" + name;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs a filter made from the text; the error message or the result.
struct RunResult
{
    bool ok = false;
    QString text;
    qint64 ms = 0;
};

RunResult Run(ScriptFilter &filter, const QString &inData = QString())
{
    FilterContext context(inData, nullptr, QString(), -1, QString());
    QElapsedTimer clock;
    clock.start();
    RunResult result;
    result.ok = filter.Esegui(context);
    result.ms = clock.elapsed();
    result.text = result.ok ? context.outData : filter.GetErrorMsg();
    return result;
}

RunResult Run(const QString &script, const QString &folder = QString())
{
    ScriptFilter filter(script, folder);
    return Run(filter);
}

// Counts the objects a run's factory made that are still alive.
class CountingFactory : public ScriptObjectFactory
{
public:
    QObject *CreateApplication(const QString &, const QString &, QScriptEngine *engine) override
    {
        return Track(new QObject(static_cast<QObject *>(engine)));
    }
    QObject *CreateDocument(KivCartella *, const FilterContext *, QObject *parent) override
    {
        return Track(new QObject(parent));
    }
    QObject *CreateUi(const QString &, const QString &, QScriptEngine *engine) override
    {
        return Track(new QObject(static_cast<QObject *>(engine)));
    }
    QObject *Track(QObject *object)
    {
        ++made;
        ++alive;
        QObject::connect(object, &QObject::destroyed, [this]() { --alive; });
        return object;
    }
    int made = 0;
    int alive = 0;
};

} // namespace

class TestScriptRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
    }

    void catalogues()
    {
        ScriptMsg notFound(ScriptMsg::ERROR_SCRIPT_FILE_NOT_FOUND);
        notFound.AddArg(QStringLiteral("/x/y.ui"));
        QCOMPARE(notFound.GetText(), QString("File not found: /x/y.ui"));
        QCOMPARE(ScriptMsg(ScriptMsg::SECURITY_ERROR_QML_OUTSIDE_RESOURCE).GetText(),
                 QString("Security error: qml outside a .rcc resource file"));
        QCOMPARE(ScriptMsg(1).GetMsgId(), QString("ScriptMsg::SCRIPT_ABORTED_BY_TIMEOUT"));
        QCOMPARE(ScriptText(0).AddArgInt(7).GetText(), QString("Line: 7"));
        QVERIFY(ScriptMsg(7).GetText().isEmpty());
        QVERIFY(ScriptMsg(7).GetMsgId().isEmpty());
        QVERIFY(ScriptText(1).GetText().isEmpty());

        QCOMPARE(IFilter::GetTaskName(5), QString("Import exchange rates"));
        QCOMPARE(IFilter::GetTaskName(6), QString("Import VAT Codes"));
        QCOMPARE(IFilter::GetTaskName(10), QString("Application command"));
        QVERIFY(IFilter::GetTaskName(0).isEmpty());
        QVERIFY(IFilter::GetTaskName(-1).isEmpty());
    }

    void headers_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("timeout");
        QTest::newRow("no blanks") << "//@task=import.rows" << 1 << 2000;
        QTest::newRow("other case") << "// @task = Import.rows" << -1 << 2000;
        QTest::newRow("colon") << "// @task: export.file" << 4 << 2000;
        QTest::newRow("block comment") << "/* @task = export.file */" << 4 << 2000;
        QTest::newRow("in the code") << "var a = 1;\nvar b = 2; // @task = export.rows\n" << 8 << 2000;
        QTest::newRow("blank instead of =") << "// @task  import.vatcodes" << 6 << 2000;
        QTest::newRow("so spelled") << "// @task = import.exhangerates" << 5 << 2000;
        QTest::newRow("spelled right") << "// @task = import.exchangerates" << -1 << 2000;
        QTest::newRow("extract") << "// @task = extract" << 10 << 2000;
        QTest::newRow("first of two") << "// @task = export.file\n// @task = app.command" << 7 << 2000;
        QTest::newRow("timeout") << "// @timeout = 5000" << 4 << 5000;
        QTest::newRow("timeout no number") << "// @timeout = abc" << 4 << 0;
        QTest::newRow("no limit") << "// @timeout = -1" << 4 << -1;
        // Beyond a timer's range: the largest limit, never a wrapped one.
        QTest::newRow("huge timeout") << "// @timeout = 99999999999" << 4 << 2147483647;
        QTest::newRow("CR only") << "// @task = export.file\r// @timeout = 300\r" << 7 << 300;
    }

    void headers()
    {
        QFETCH(QString, script);
        QFETCH(int, task);
        QFETCH(int, timeout);
        ScriptFilter filter(script, QString());
        QCOMPARE(filter.GetTask(), task);
        QCOMPARE(filter.GetTimeout(), timeout);
    }

    void headerValues()
    {
        ScriptFilter filter(QStringLiteral("// @id = first\n// @id = second\n"
                                           "// @includejs = a.js\n// @includejs =\n"
                                           "// @includejs = b.js \n// @version = 2.1\n"
                                           "// @pubdate = 2013-11-22\n"),
                            QString());
        QCOMPARE(filter.GetId(), QString("first"));
        QCOMPARE(filter.ReadScriptHeaderAll("includejs"), (QStringList{"a.js", "", "b.js"}));
        QCOMPARE(filter.ReadScriptHeader(QString()), QString());
        const QStringList version = filter.GetVersionInfo();
        QCOMPARE(version.size(), 2);
        QCOMPARE(version.at(0), QString("Version: 2.1"));
        QCOMPARE(version.at(1), "Publication date: "
                                    + QLocale::system().toString(QDate(2013, 11, 22),
                                                                 QLocale::ShortFormat));
        ScriptFilter noDate(QStringLiteral("// @pubdate = 2013-13-45"), QString());
        QCOMPARE(noDate.GetVersionInfo(), (QStringList{"Version: ", "Publication date: "}));

        kiv::ScopedFixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 31)));
        QCOMPARE(ScriptFilter("// @exportfilename = Report<Date>", QString()).GetExportFileName(),
                 QString("Report20240305-1407"));
        QCOMPARE(ScriptFilter("// @exportfilename = <Date><Date>.txt", QString()).GetExportFileName(),
                 QString("20240305-140720240305-1407.txt"));
        QCOMPARE(ScriptFilter("// @exportfilename = Report<date>", QString()).GetExportFileName(),
                 QString("Report<date>"));
    }

    void encodings()
    {
        // A byte-order mark decides without an encoding header; without either, Latin-1.
        ScriptFilter plain{QString(), QString()};
        const QByteArray utf16 = QByteArray("\xff\xfe", 2) + QByteArray("a\0\xe9\0", 4);
        QCOMPARE(plain.Decodifica(&utf16), QString::fromLatin1("a\xe9"));
        QCOMPARE(plain.Decodifica(nullptr), QString());
        const QByteArray none;
        QCOMPARE(plain.Decodifica(&none), QString());
        // An unknown codec falls back to Latin-1.
        ScriptFilter unknown(QStringLiteral("// @encoding = no-such-codec"), QString());
        QCOMPARE(unknown.Codifica(QString::fromLatin1("\xe9")), QByteArray("\xe9"));
        // The codec writes no byte-order mark.
        ScriptFilter utf16Filter(QStringLiteral("// @encoding = UTF-16LE"), QString());
        QCOMPARE(utf16Filter.Codifica(QStringLiteral("a")), QByteArray("a\0", 2));
    }

    void errorMessages_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("message");
        const QString six = QStringLiteral("\n\n\n\n\n\n");
        QTest::newRow("no full stop") << six + "throw 'Bad value';" << "Bad value; Line: 7";
        QTest::newRow("full stop") << six + "throw 'Bad value.';" << "Bad value. Line: 7";
        QTest::newRow("semicolon") << six + "throw 'Bad value;';" << "Bad value; Line: 7";
        QTest::newRow("no line") << "function exec(i) { return '@Error:   Bad value  '; }"
                                 << "Bad value";
        QTest::newRow("no exec") << "var a = 1;" << "Function 'exec(string)' not found";
        QTest::newRow("exec not a function") << "var exec = 3;" << "Function 'exec(string)' not found";
    }

    void errorMessages()
    {
        QFETCH(QString, script);
        QFETCH(QString, message);
        const RunResult result = Run(script);
        QVERIFY(!result.ok);
        QCOMPARE(result.text, message);
    }

    void results()
    {
        QCOMPARE(Run("function exec(inData) { }").text, QString("undefined"));
        QCOMPARE(Run("function exec(inData) { return null; }").text, QString("null"));
        QVERIFY(Run("function exec(inData) { return '@Cancel'; }").ok);

        // An object's text is its own code's: used when it returns, bounded when it never does.
        QCOMPARE(Run("function exec(i) { return { toString: function() { return 't'; } }; }").text,
                 QString("t"));
        const RunResult endless =
            Run("function exec(i) { return { toString: function() { while (true) {;} } }; }");
        QVERIFY(!endless.ok);
        QCOMPARE(endless.text, QString("Script aborted by timeout"));
        const RunResult thrown =
            Run("function exec(i) {\n throw { toString: function() { while (true) {;} } }; }");
        QVERIFY(!thrown.ok);
        QCOMPARE(thrown.text, QString("Script aborted by timeout; Line: 2"));

        // A script's own accessors of exec and inData run bounded, or not at all.
        const RunResult getter =
            Run("this.__defineGetter__('exec', function() { while (true) {;} });");
        QVERIFY(!getter.ok);
        QCOMPARE(getter.text, QString("Script aborted by timeout"));
        const RunResult setter =
            Run("this.__defineSetter__('inData', function(v) { while (true) {;} });\n"
                "function exec(i) { return 'in:' + i; }");
        QCOMPARE(setter.text, QString("in:"));
        // The program's own working names are no door either: a setter put on them is never run.
        const RunResult working =
            Run("this.__defineSetter__('__kivanoValueText', function(v) { while (true) {;} });\n"
                "function exec(i) { return { toString: function() { return 'w'; } }; }");
        QCOMPARE(working.text, QString("w"));
        const RunResult workingThrown =
            Run("this.__defineSetter__('__kivanoValueText', function(v) { while (true) {;} });\n"
                "function exec(i) {\n throw { toString: function() { return 'e'; } }; }");
        QVERIFY(!workingThrown.ok);
        QVERIFY2(workingThrown.text.startsWith(QLatin1String("e")), qPrintable(workingThrown.text));

        // A missing member: the engine's text names it, and its line follows.
        const RunResult missing = Run("function exec(inData) {\n  return Kivano.nothing.call();\n}");
        QVERIFY(!missing.ok);
        QVERIFY2(missing.text.contains("Kivano.nothing"), qPrintable(missing.text));
        QVERIFY2(missing.text.endsWith(" Line: 2"), qPrintable(missing.text));

        // The failed run leaves no result; the "@Error:" run leaves the whole returned text.
        FilterContext context(nullptr, QString(), -1, QString());
        context.outData = QStringLiteral("old");
        ScriptFilter failing("function exec(inData) { throw 'x'; }", QString());
        QVERIFY(!failing.Esegui(context));
        QVERIFY(context.outData.isEmpty());
        ScriptFilter error("function exec(inData) { return '@Error: abc '; }", QString());
        QVERIFY(!error.Esegui(context));
        QCOMPARE(context.outData, QString("@Error: abc "));
        QCOMPARE(error.GetErrorLine(), -1);
        // A later run starts clean.
        ScriptFilter twice("var n = 0; function exec(inData) { return inData; }", QString());
        context.inData = QStringLiteral("again");
        QVERIFY(twice.Esegui(context));
        QVERIFY(twice.GetErrorMsg().isEmpty());
        QCOMPARE(context.outData, QString("again"));
    }

    void packages()
    {
        const QString path = DataPath("dorvex.test.script.include.rcc");
        QVERIFY(QFile::exists(path));
        const QString root = ScriptFilter::PackageRoot(path);
        QCOMPARE(root, ":/scripts/" + CStringW::HashMd5(path));
        QVERIFY(QRegularExpression("^:/scripts/[0-9a-f]{32}$").match(root).hasMatch());
        {
            ScriptFilter filter(path);
            QVERIFY(QFile::exists(root + "/main.js"));
            QCOMPARE(filter.GetFolder(), root);
            // Two filters over one package: each registers and unregisters once.
            {
                ScriptFilter second(path);
                QVERIFY(Run(second).ok);
            }
            QVERIFY(QFile::exists(root + "/main.js"));
        }
        QVERIFY(!QFile::exists(root + "/main.js"));

        // The older format runs the same.
        ScriptFilter older(DataPath("dorvex.test.script.include.v1.rcc"));
        const RunResult run = Run(older);
        QVERIFY2(run.ok, qPrintable(run.text));
        QCOMPARE(run.text, QString::fromLatin1("Text \xe9\xe4\xe8"));

        // The suffix in capitals is a plain file.
        QTemporaryDir dir;
        const QString upper = dir.filePath("package.RCC");
        QVERIFY(QFile::copy(path, upper));
        ScriptFilter plain(upper);
        QVERIFY(plain.GetScriptText().startsWith("qres"));
        QCOMPARE(plain.GetFolder(), dir.path());
    }

    void timeLimit()
    {
        const RunResult loop = Run("while (true) {;}");
        QVERIFY(!loop.ok);
        QCOMPARE(loop.text, QString("Script aborted by timeout"));
        // Never before the limit; the upper bound only says the run ends (how soon after the
        // limit depends on the machine's load, which a test cannot fix).
        QVERIFY2(loop.ms >= 2000 && loop.ms <= kEndsWithinMs, qPrintable(QString::number(loop.ms)));

        // An include cut short by the limit fails the run, and the filter never runs.
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath("loop.js"), "while (true) {;}"));
        const RunResult include = Run("// @timeout = 300\n// @includejs = loop.js\n"
                                      "function exec(i) { return 'ran'; }",
                                      dir.path());
        QVERIFY(!include.ok);
        QCOMPARE(include.text, QString("Script aborted by timeout"));
    }

    void cancel()
    {
        WaitTool tool;
        QElapsedTimer clock;
        qint64 canceledAt = -1;
        connect(&tool, &WaitTool::canceled, this, [&]() { canceledAt = clock.elapsed(); });
        QTimer::singleShot(100, &tool, &WaitTool::Cancel);
        clock.start();
        const RunResult run = Run("// @timeout = -1\nfunction exec(i) { while (true) {;} }");
        QVERIFY(!run.ok);
        QCOMPARE(run.text, QString("Script aborted by user"));
        // The cancel reaches the run at its next processing of events (about 100 to 500 ms in,
        // later on a busy machine); the abort follows 2000 ms after it, within the engine's
        // tightened interval.
        QVERIFY(canceledAt >= 100);
        QVERIFY2(run.ms - canceledAt >= 2000 && run.ms - canceledAt <= kEndsWithinMs,
                 qPrintable(QString("%1 %2").arg(canceledAt).arg(run.ms)));

        // A script that ends by itself after the cancel still failed. It works long enough for
        // the cancel to reach it even on a loaded machine.
        QTimer::singleShot(100, &tool, &WaitTool::Cancel);
        const RunResult ended = Run("// @timeout = -1\nfunction exec(i) { var s = new Date();"
                                    " while (new Date() - s < 1500) {;} return 'done'; }");
        QVERIFY(!ended.ok);
        QCOMPARE(ended.text, QString("Script aborted by user"));

        // A cancel during an endless include without limit ends the run, and exec never runs.
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath("loop.js"), "while (true) {;}"));
        QTimer::singleShot(100, &tool, &WaitTool::Cancel);
        const RunResult include = Run("// @timeout = -1\n// @includejs = loop.js\n"
                                      "function exec(i) { return 'ran'; }",
                                      dir.path());
        QVERIFY(!include.ok);
        QCOMPARE(include.text, QString("Script aborted by user"));
        QVERIFY(!tool.IsRunning());
    }

    void includes()
    {
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath("a.js"), "function f() { return 'A'; }"));
        QVERIFY(WriteFile(dir.filePath("b.js"), "function f() { return 'B'; }"));
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QVERIFY(WriteFile(dir.filePath("x.js"), "function f() { return 'X'; }"));
        const QString exec = QStringLiteral("function exec(i) { return f(); }");

        QCOMPARE(Run("// @includejs = a.js\n// @includejs = b.js\n" + exec, dir.path()).text,
                 QString("B"));
        // No once-only rule: the later one wins again.
        QCOMPARE(Run("// @includejs = a.js\n// @includejs = b.js\n// @includejs = a.js\n" + exec,
                     dir.path()).text,
                 QString("A"));
        const RunResult parent = Run("// @includejs = sub/../x.js\n" + exec, dir.path());
        QVERIFY(!parent.ok);
        QCOMPARE(parent.text, QString("Security error: path contains '..'"));
        const RunResult missing = Run("// @includejs = missing.js\n" + exec, dir.path());
        QCOMPARE(missing.text, "File not found: " + dir.path() + "/missing.js");
        // Without a folder an include is never looked for from the root of the disk.
        const RunResult noFolder = Run("// @includejs = x.js\n" + exec);
        QVERIFY(!noFolder.ok);
        QCOMPARE(noFolder.text, QString("File not found: x.js"));
        // An error in an include names the include's line.
        QVERIFY(WriteFile(dir.filePath("bad.js"), "\n\nthrow 'Broken include';"));
        QCOMPARE(Run("// @includejs = bad.js\n" + exec, dir.path()).text,
                 QString("Broken include; Line: 3"));
    }

    void noObjectOutlivesTheRun()
    {
        CountingFactory factory;
        ScriptObjectFactory *previous = kiv::SetScriptObjectFactory(&factory);
        const RunResult run = Run("// @inputformat = ac2\n"
                                  "function exec(i) { return typeof Kivano.application + typeof "
                                  "Kivano.document + typeof Kivano.Ui + typeof i; }");
        const RunResult failed = Run("// @inputformat = ac2\nfunction exec(i) { throw 'x'; }");
        kiv::SetScriptObjectFactory(previous);
        QVERIFY2(run.ok, qPrintable(run.text));
        QCOMPARE(run.text, QString("objectobjectobjectobject"));
        QVERIFY(!failed.ok);
        // application, document, Ui and the input document, twice.
        QCOMPARE(factory.made, 8);
        QCOMPARE(factory.alive, 0);

        // Without a factory the members are empty objects.
        QCOMPARE(Run("function exec(i) { return typeof Kivano.document + typeof Kivano.Converter"
                     " + typeof Kivano.Converter.csvToTable + typeof qDebug; }")
                     .text,
                 QString("objectobjectfunctionfunction"));
    }

    void mt940WithoutReader()
    {
        QVERIFY(CreateAppGlobals());
        MsgMgr *messages = ToolMgr::GetMsgMgr();
        QVERIFY(messages);
        messages->ClearList(true);
        const RunResult run =
            Run("function exec(i) { var t = Kivano.Converter.mt940ToTable(':20:X\\n:25:Y\\n');"
                " return (t instanceof Array) + ':' + t.length; }");
        QCOMPARE(run.text, QString("true:0"));
        QCOMPARE(messages->GetMessageCount(), 1);
        const MsgMgrMessage message = messages->GetMessage(messages->GetMessageIds().constFirst());
        QCOMPARE(message.msgId, AppMsg(AppMsg::ERR_FILENONVALIDO).GetMsgId());
        DeleteAppGlobals();
    }

    // One entry line and its information give one row of five texts: date, description,
    // original text, credit, debit.
    void mt940ToTableRows()
    {
        QVERIFY(CreateAppGlobals());
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
        const RunResult run = Run(
            "function exec(i) { var t = Kivano.Converter.mt940ToTable("
            "':20:STARTUMS\\n:60F:C240301CHF1000,00\\n:61:2403010301C300,5NTRF\\n"
            ":86:?20SALARY MARCH?21ACME AG\\n:61:240305D100,5NMSC\\n:86:RENT\\n"
            ":62F:C240331CHF1200,00\\n-');"
            " return t.length + '|' + t[0].join('|') + '|' + t[1].join('|'); }");
        // 300,5 as a credit is written with two decimals; a debit keeps its digits.
        QCOMPARE(run.text, QString("2|2024-03-01|Salary March, Acme Ag|?20SALARY MARCH?21ACME AG"
                                   "|300.50||2024-03-05|Rent|RENT||100.5"));
        DeleteAppGlobals();
    }

    void evaluation()
    {
        QScriptEngine engine;
        QCOMPARE(ValutaEspressione(&engine, "10/4", CArrotonda(1, CArrotonda::ARROT_HALF_UP)),
                 QString("2.5"));
        QCOMPARE(ValutaEspressione(&engine, "foo(", CArrotonda(2, CArrotonda::ARROT_HALF_UP)),
                 QString());
        QCOMPARE(ValutaEspressione(&engine, "new Error('12')", CArrotonda(2, CArrotonda::ARROT_HALF_UP)),
                 QString());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(ValutaEspressione(&engine, "while (true) {;}", CArrotonda(2, CArrotonda::ARROT_HALF_UP)),
                 QString());
        QVERIFY2(clock.elapsed() >= 2000 && clock.elapsed() <= kEndsWithinMs,
                 qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(ValutaEspressione(&engine, "({ toString: function() { while (true) {;} } })",
                                   CArrotonda(2, CArrotonda::ARROT_HALF_UP)),
                 QString());
        QCOMPARE(ValutaEspressione(&engine, "({ toString: function() { return '1.25'; } })",
                                   CArrotonda(1, CArrotonda::ARROT_HALF_UP)),
                 QString("1.3"));
        // The engine works again afterwards.
        QCOMPARE(ValutaEspressione(&engine, "1+1", CArrotonda(0, CArrotonda::ARROT_HALF_UP)),
                 QString("2"));
    }

    void guards()
    {
        QScriptEngine engine;
        engine.setProcessEventsInterval(100);
        const QString busy =
            QStringLiteral("var s = new Date(); while (new Date() - s < 700) {;} 'done'");
        {
            // A guard destroyed before its delay never aborts a later evaluation.
            InterrompiScriptEngine early(&engine, 300);
            early.InterrompiRitardato(200);
        }
        QCOMPARE(engine.evaluate(busy).toString(), QString("done"));
        {
            InterrompiScriptEngine none(&engine, -1);
            QCOMPARE(engine.evaluate(busy).toString(), QString("done"));
            QVERIFY(!none.IsTimedOut());
        }
        {
            InterrompiScriptEngine limit(&engine, 200);
            QVERIFY(!engine.evaluate(busy).isValid());
            QVERIFY(limit.IsTimedOut());
        }
        KivScript script(this);
        QCOMPARE(script.GetContextObject(), static_cast<QObject *>(this));
        QVERIFY(!script.GetOwner());
    }
};

QTEST_GUILESS_MAIN(TestScriptRun)
#include "tst_scriptrun.moc"
