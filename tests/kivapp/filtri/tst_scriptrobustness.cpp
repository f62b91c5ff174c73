// Scripts, packages and input files come from outside: every malformed one gives a failed run
// with a message a user can act on, or an empty filter, and never a crash.
#include "kivtest.h"

#include "ifilter.h"
#include "scriptfilter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// Feeds ScriptFilter damaged, extreme and unreadable scripts, includes and packages, and checks
// how each run ends. A slot writes its input to a temporary folder or takes it as text, builds a
// filter, runs Esegui on a fresh context and compares the output or the error message. The folder
// shared by the class is prepared in initTestCase, and some rows of files rely on what is put
// there. Slots with a _data partner run once for each row of it.
QString DataPath(const QString &name)
{
    return TestSuite::Instance()->GetTestDataPath() + "unittest/scripts/" + name;
}

// A file that can't be opened gives an empty array, just as an empty file does, so callers must
// check the size.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short write counts as a failure, so no test goes on with half its input.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The leading newline ends a "//" header placed in front; without it exec would be part of that
// comment and never be defined.
const QByteArray kExec = "\nfunction exec(inData) { return 'ok'; }\n";

} // namespace

class TestScriptRobustness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(dir.isValid());
        // The target of the row "include a folder": the name exists but is no file.
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        // This is where sub/../x.js leads once shortened, so the row "include parent" is about the
        // ".." and not about an absent x.js.
        QVERIFY(WriteFile(dir.filePath("x.js"), "function f() { return 'X'; }"));
    }

    void files_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        // The result of a successful run, or the start of the error message of a failed one.
        QTest::addColumn<QString>("text");

        QTest::newRow("empty file") << "empty.js" << QByteArray() << false
                                    << "Function 'exec(string)' not found";
        QByteArray junk;
        // A fixed formula gives the same junk in every run: 13, 252 and so on. The factor is odd,
        // so each byte value turns up once in every 256 bytes, zero included.
        for (int i = 0; i < 4096; ++i)
            junk.append(char((i * 7919 + 13) % 256));
        QTest::newRow("binary junk") << "junk.js" << junk << false << "SyntaxError";
        QTest::newRow("invalid UTF-8") << "utf8.js"
                                       << QByteArray("// \xff\xfe\xc3 comment") + kExec << true
                                       << "ok";
        // The mark FF FE announces little-endian text, while utf16() gives the machine's own byte
        // order, so this row presumes a little-endian machine. Each UTF-16 unit takes two bytes,
        // hence size() * 2.
        QByteArray utf16("\xff\xfe", 2);
        const QString text = QString::fromUtf8("function exec(i) { return 'é'; }");
        utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        QTest::newRow("UTF-16 with mark") << "utf16.js" << utf16 << true << QString::fromUtf8("é");
        // 20 x 1024 x 1024 = 20971520 bytes of comment, large but below the bound of 67108864
        // tested in unreadableFiles, so it must still run.
        QByteArray big = "// " + QByteArray(20 * 1024 * 1024, 'x') + kExec;
        QTest::newRow("20 MB script") << "big.js" << big << true << "ok";
        QTest::newRow("long header") << "header.js"
                                     << "// @description = " + QByteArray(100000, 'd') + kExec
                                     << true << "ok";
        QTest::newRow("header ends in CR") << "cr.js" << "// @timeout = 5000\r" + kExec << true
                                           << "ok";
        // The number doesn't fit a 32-bit int, whose largest value is 2147483647; the run must
        // succeed all the same.
        QTest::newRow("huge timeout") << "timeout.js" << "// @timeout = 99999999999" + kExec
                                      << true << "ok";
        QTest::newRow("include a folder") << "folder.js" << "// @includejs = folder" + kExec
                                          << false << "File not found: ";
        QTest::newRow("include missing") << "missing.js" << "// @includejs = nothing.js" + kExec
                                         << false << "File not found: ";
        // Success here shows that a script naming itself doesn't include itself without end.
        QTest::newRow("include itself") << "self.js" << "// @includejs = self.js" + kExec << true
                                        << "ok";
        QTest::newRow("include parent") << "parent.js" << "// @includejs = sub/../x.js" + kExec
                                        << false << "Security error: path contains '..'";
    }

    void files()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        const QString path = dir.filePath(name);
        QVERIFY(WriteFile(path, bytes));
        ScriptFilter filter(path);
        FilterContext context(nullptr, QString(), -1, QString());
        const bool result = filter.Esegui(context);
        QCOMPARE(result, ok);
        // A result is compared whole, an error only by its start, because messages such as "File
        // not found: " may go on with text that the row can't know.
        if (ok)
            QCOMPARE(context.outData, text);
        else
            QVERIFY2(filter.GetErrorMsg().startsWith(text), qPrintable(filter.GetErrorMsg()));
        // An empty expected text would match any message above, so this separately demands that a
        // failed run says something.
        QVERIFY(!filter.GetErrorMsg().isEmpty() || ok);
    }

    // A script, an included file or a package that is a FIFO or a device would be read
    // forever (a FIFO without writer blocks the open itself), and one beyond the bound would
    // take the memory: none is read, and the run fails naming the file and why.
    void unreadableFiles_data()
    {
        // The first word says which role the bad file plays, the last what is wrong with it;
        // unreadableFiles picks its branches from these two.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("script is a FIFO") << "script fifo" << "Not a regular file";
        QTest::newRow("include is a FIFO") << "include fifo" << "Not a regular file";
        QTest::newRow("package is a FIFO") << "package fifo" << "Not a regular file";
        // 64 x 1024 x 1024 = 67108864.
        QTest::newRow("script over the bound") << "script large"
                                               << "Larger than 67108864 bytes";
        QTest::newRow("include over the bound") << "include large"
                                                << "Larger than 67108864 bytes";
        QTest::newRow("include a device") << "include device" << "Not a regular file";
    }
    void unreadableFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // A new folder for each row, since the rows reuse the same file names and a leftover would
        // make mkfifo or link fail.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString suffix = kind.startsWith(QLatin1String("package")) ? ".rcc" : ".js";
        QString bad = folder.filePath("bad" + suffix);
        if (kind.endsWith(QLatin1String("fifo"))) {
            QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
        } else if (kind.endsWith(QLatin1String("large"))) {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte over the bound: 67108865. Setting the size avoids writing 64 MB of content.
            QVERIFY(file.resize(64 * 1024 * 1024 + 1));
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), bad));
        }
        QString script = bad;
        // For an include the run starts from a good main.js in the same folder, so only the
        // included file is at fault; otherwise the bad file itself is run.
        if (kind.startsWith(QLatin1String("include"))) {
            script = folder.filePath("main.js");
            QVERIFY(WriteFile(script, "// @includejs = bad.js" + kExec));
        }
        ScriptFilter filter(script);
        FilterContext context(nullptr, QString(), -1, QString());
        QVERIFY(!filter.Esegui(context));
        // The message must name the bad file, also when main.js is the script being run.
        QCOMPARE(filter.GetErrorMsg(), "Not read: " + reason + ": " + bad);
        // The package check gets the same FIFO and must return false instead of waiting for a
        // writer.
        if (kind.startsWith(QLatin1String("package")))
            QVERIFY(!ScriptFilter::IsValidPackage(bad));
    }

    // A null property value makes objectsToTable throw; the run must fail with a line number, not
    // just a message.
    void nullPropertyLine()
    {
        const QString script = QStringLiteral(
            "function exec(i) {\n  return Kivano.Converter.objectsToTable([{a: null}], ['a']);\n}");
        ScriptFilter objects(script, QString());
        FilterContext context(nullptr, QString(), -1, QString());
        QVERIFY(!objects.Esegui(context));
        // The engine's type error, raised inside the library, with its line.
        QVERIFY2(objects.GetErrorMsg().startsWith("TypeError"), qPrintable(objects.GetErrorMsg()));
        QVERIFY(objects.GetErrorLine() > 0);
        QVERIFY2(objects.GetErrorMsg().endsWith(" Line: " + QString::number(objects.GetErrorLine())),
                 qPrintable(objects.GetErrorMsg()));
    }

    void packages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray package = ReadAll(DataPath("dorvex.test.script.include.rcc"));
        // ReadAll gives an empty array on failure; this stops before the rows below cut and index
        // a package that isn't there.
        QVERIFY(package.size() > 100);
        QTest::newRow("cut after 10 bytes") << package.left(10);
        QTest::newRow("cut in the middle") << package.left(package.size() / 2);
        // The first 8 bytes stay valid, so the file still starts like a package and the damage
        // begins only after them.
        QByteArray junk = package.left(8);
        for (int i = 8; i < 4096; ++i)
            junk.append(char((i * 31 + 7) % 256));
        QTest::newRow("junk after the header") << junk;
        QByteArray offsets = package;
        // This is the top byte of the big-endian data offset, which becomes at least 0x7f000000 =
        // 2130706432, far past the end of the file. The change is made on a copy, so the next row
        // still starts from the intact package.
        offsets[12] = char(0x7f);
        QTest::newRow("data beyond the end") << offsets;
        // The length 8 is given because the literal holds zero bytes; without it the array would
        // end after "qres".
        QTest::newRow("version 9") << QByteArray("qres\0\0\0\x09", 8) + package.mid(8);
    }

    void packages()
    {
        QFETCH(QByteArray, bytes);
        const QString path = dir.filePath("bad.rcc");
        QFile::remove(path);
        QVERIFY(WriteFile(path, bytes));
        QVERIFY(!ScriptFilter::IsValidPackage(path));
        ScriptFilter filter(path);
        // A rejected package leaves no script text and no main.js under its resource root, so the
        // run below ends like that of an empty script.
        QVERIFY(filter.GetScriptText().isEmpty());
        QVERIFY(!QFile::exists(ScriptFilter::PackageRoot(path) + "/main.js"));
        FilterContext context(nullptr, QString(), -1, QString());
        QVERIFY(!filter.Esegui(context));
        QCOMPARE(filter.GetErrorMsg(), QString("Function 'exec(string)' not found"));
    }

    // Here the package itself is valid and its other files can be reached; only main.js is absent,
    // which must give the same message as a damaged package.
    void packageWithoutMain()
    {
        const QString path = DataPath("dorvex.test.script.nomain.rcc");
        QVERIFY(ScriptFilter::IsValidPackage(path));
        ScriptFilter filter(path);
        QVERIFY(filter.GetScriptText().isEmpty());
        // Checked while the filter is alive, because the resource root goes away with the last
        // filter on the package.
        QVERIFY(QFile::exists(ScriptFilter::PackageRoot(path) + "/lib/text.js"));
        FilterContext context(nullptr, QString(), -1, QString());
        QVERIFY(!filter.Esegui(context));
        QCOMPARE(filter.GetErrorMsg(), QString("Function 'exec(string)' not found"));
    }

    void unmatchedDelimiters()
    {
        // One opening delimiter and a megabyte of text: one value holding all of it.
        ScriptFilter filter("function exec(i) { var t = Kivano.Converter.csvToTable(i);"
                            " return t.length + ':' + t[0].length + ':' + t[0][0].length; }",
                            QString());
        FilterContext context(nullptr, QString(), -1, QString());
        // Outside quotes each comma would separate two values. After the unclosed quote all 1024 x
        // 1024 = 1048576 are plain text, so the script reports 1 row, 1 value and 1048576
        // characters, without the quote.
        context.inData = "\"" + QString(1024 * 1024, QLatin1Char(','));
        QVERIFY2(filter.Esegui(context), qPrintable(filter.GetErrorMsg()));
        QCOMPARE(context.outData, QString("1:1:1048576"));
    }

private:
    // Shared by initTestCase, files and packages; it is deleted from disk together with the test
    // object.
    QTemporaryDir dir;
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestScriptRobustness)
#include "tst_scriptrobustness.moc"
