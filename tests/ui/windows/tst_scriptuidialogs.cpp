// What a script gets from the dialogs of Ui: defaults and ranges of the input dialogs,
// undefined for a cancel, the period dialog's texts, the question closed by the window's close
// button, the text viewer's title, and the errors of forms and qml views that a script may
// not or cannot load. The scripts run through the filter run with the program's objects, and
// a person's time at a dialog does not count against the script's limit.
#include "kivtest.h"

#include "appglobals.h"
#include "dlgtextviewer.h"
#include "ifilter.h"
#include "modaldialogs.h"
#include "scriptfilter.h"
#include "scriptobjectfactory.h"
#include "scriptui.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// The outcome of one script run. text holds the result when ok is true and the error otherwise, so
// a test that compares text without checking ok still fails with the script's error in its output.
struct RunResult
{
    bool ok = false;
    QString text; // the result, or the error
};

// Builds a script in memory around body and runs it to the end. The call returns only after the
// last dialog has closed, so answers must be queued before it. body has to return its result
// itself; folder is where createUi and createQml look for files, and without it the script has no
// folder of its own.
RunResult Run(const QString &body, const QString &folder = QString(), int timeout = -2)
{
    QString script;
    // -2 means that no limit is asked for: the line is left out and the default applies. With 500
    // the script opens with '// @timeout = 500'. Any other number, -1 included, is passed on as it
    // is.
    if (timeout != -2)
        script += QString("// @timeout = %1\n").arg(timeout);
    // The line breaks around body keep a // comment on its last line from swallowing the closing
    // brace.
    script += "function exec(inData) {\n" + body + "\n}\n";
    ScriptFilter filter(script, folder);
    FilterContext context(nullptr, QString(), -1, QString());
    RunResult result;
    result.ok = filter.Esegui(context);
    result.text = result.ok ? context.outData : filter.GetErrorMsg();
    return result;
}

// The message of what the call throws, or "no error".
QString Thrown(const QString &call)
{
    // The exception is caught inside the script, so the run itself still succeeds and ok is true;
    // the tests tell failure by the text. The E: prefix keeps a thrown message apart from the
    // plain 'no error'.
    return "try { " + call + "; } catch (e) { return 'E:' + e.message; } return 'no error';";
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A small valid form, from which formErrors_data makes bad ones. They rely on its text: QLabel
// occurs once, and the last 7 characters are a line break, the closing ui tag and another line
// break.
const QByteArray kForm = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n"
                         " <class>Form</class>\n <widget class=\"QWidget\" name=\"Form\">\n"
                         "  <widget class=\"QLabel\" name=\"label\"/>\n </widget>\n</ui>\n";

// A dialog form with OK and Cancel and no connections of its own.
const QByteArray kDialogForm =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n"
    " <class>Form</class>\n <widget class=\"QDialog\" name=\"Form\">\n"
    "  <layout class=\"QVBoxLayout\" name=\"layout\">\n   <item>\n"
    "    <widget class=\"QDialogButtonBox\" name=\"buttonBox\">\n"
    "     <property name=\"standardButtons\">\n"
    "      <set>QDialogButtonBox::Cancel|QDialogButtonBox::Ok</set>\n     </property>\n"
    "    </widget>\n   </item>\n  </layout>\n </widget>\n</ui>\n";

} // namespace

// The dialog tests follow one pattern: ModalDialogs is given its answers, Run executes a short
// script, and the returned text is compared, sometimes with values that a handler read from the
// open dialog. The form tests write files to a temporary folder and pass that folder to Run.
// Scripts reach Kivano.Ui through the factory registered in initTestCase.
class TestScriptUiDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(CreateAppGlobals());
        m_previous = kiv::SetScriptObjectFactory(&m_factory);
    }

    void cleanupTestCase()
    {
        kiv::SetScriptObjectFactory(m_previous);
        DeleteAppGlobals();
    }

    void getIntDefaults()
    {
        // The start values differ from the expected ones, so the comparisons also fail if the
        // handler never ran.
        int minimum = 0, maximum = 0, value = -1;
        Qt::WindowFlags flags;
        ModalDialogs answers;
        answers.Run<QInputDialog>([&](QInputDialog *dialog) {
            minimum = dialog->intMinimum();
            maximum = dialog->intMaximum();
            value = dialog->intValue();
            flags = dialog->windowFlags();
            dialog->accept();
        });
        const RunResult run = Run("return Kivano.Ui.getInt('T', 'L');");
        QVERIFY2(run.ok, qPrintable(run.text));
        QCOMPARE(run.text, QString("0"));
        QCOMPARE(minimum, -2147483647);
        QCOMPARE(maximum, 2147483647);
        QCOMPARE(value, 0);
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        // 0x3000 is the title hint, 0x1000, together with the system menu hint, 0x2000: both must
        // be set.
        QCOMPARE(int(flags & (Qt::WindowTitleHint | Qt::WindowSystemMenuHint)), 0x3000);
    }

    void getDoubleDecimals()
    {
        int decimals = 0;
        ModalDialogs answers;
        answers.Run<QInputDialog>([&](QInputDialog *dialog) {
            decimals = dialog->doubleDecimals();
            dialog->setDoubleValue(12.345);
            dialog->accept();
        });
        const RunResult run = Run("return Kivano.Ui.getDouble('T', 'L');");
        QVERIFY2(run.ok, qPrintable(run.text));
        QCOMPARE(decimals, 2);
        // Two decimals: 12.345 is kept as 12.35 (or 12.34, as the spin box rounds); the
        // value is one of the two numbers with two decimals around it.
        QVERIFY2(run.text == "12.35" || run.text == "12.34", qPrintable(run.text));
    }

    void getItemCurrent()
    {
        ModalDialogs answers;
        answers.Press<QInputDialog>(QDialogButtonBox::Ok);
        const RunResult run = Run("return Kivano.Ui.getItem('T', 'L', ['A', 'B', 'C'], 2);");
        QCOMPARE(run.text, QString("C"));
    }

    void cancelGivesUndefined_data()
    {
        QTest::addColumn<QString>("call");
        // The preset text, and the 3 of getDouble below, show that a cancel does not give back the
        // start value.
        QTest::newRow("getText") << "Kivano.Ui.getText('T', 'L', 'preset')";
        QTest::newRow("getInt") << "Kivano.Ui.getInt('T', 'L')";
        QTest::newRow("getDouble") << "Kivano.Ui.getDouble('T', 'L', 3)";
        QTest::newRow("getItem") << "Kivano.Ui.getItem('T', 'L', ['A'])";
    }

    void cancelGivesUndefined()
    {
        QFETCH(QString, call);
        ModalDialogs answers;
        answers.Press<QInputDialog>(QDialogButtonBox::Cancel);
        // typeof applies to the value the call returns. It tells undefined from null, for which it
        // would give 'object'.
        const RunResult run = Run("return typeof " + call + ";");
        QCOMPARE(run.text, QString("undefined"));
    }

    // arguments is what follows the title in the call. result is startDate, endDate and
    // hasSelection joined by bars, or {} for an object without properties.
    void getPeriod_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("result");
        QTest::newRow("whole period")
            << "'20130101', '20131231'" << true << "2013-01-01|2013-12-31|false";
        // The end left undefined is filled from the end of the period, hence 2013-12-31.
        QTest::newRow("start only, checked")
            << "'20130101', '20131231', '20130301', undefined, true" << true
            << "2013-03-01|2013-12-31|true";
        // The selection given is ignored while the flag is false, and the whole period comes back.
        QTest::newRow("selection not checked")
            << "'20130101', '20131231', '20130301', '20130630', false" << true
            << "2013-01-01|2013-12-31|false";
        QTest::newRow("selection checked")
            << "'20130101', '20131231', '20130301', '20130630', true" << true
            << "2013-03-01|2013-06-30|true";
        QTest::newRow("iso texts")
            << "'2013-01-01', '2013-12-31', '2013-02-01', '2013-02-28', true" << true
            << "2013-02-01|2013-02-28|true";
        // Months of a script Date count from 0: new Date(2013, 3, 1) is 1 April, hence 2013-04-01.
        QTest::newRow("script dates")
            << "new Date(2013, 0, 1), new Date(2013, 11, 31), new Date(2013, 3, 1), "
               "new Date(2013, 3, 30), true"
            << true << "2013-04-01|2013-04-30|true";
        QTest::newRow("cancel") << "'20130101', '20131231'" << false << "{}";
    }

    void getPeriod()
    {
        QFETCH(QString, arguments);
        QFETCH(bool, accept);
        QFETCH(QString, result);
        ModalDialogs answers;
        answers.Press<ScriptObjects::DlgSelectPeriod>(accept ? QDialogButtonBox::Ok
                                                            : QDialogButtonBox::Cancel);
        // A cancel gives an empty object, not undefined: Object.keys finds no keys and the script
        // returns '{}'. Without that line the row would read 'undefined|undefined|undefined'.
        const RunResult run = Run(
            "var p = Kivano.Ui.getPeriod('T', " + arguments + ");"
            " if (Object.keys(p).length == 0) return '{}';"
            " return p.startDate + '|' + p.endDate + '|' + p.hasSelection;");
        QVERIFY2(run.ok, qPrintable(run.text));
        QCOMPARE(run.text, result);
    }

    void questionClosedByTheWindowGivesFalse()
    {
        ModalDialogs answers;
        answers.Run<QMessageBox>([](QMessageBox *box) { box->close(); });
        // The strict comparison runs in the script, so undefined or null would not pass as false;
        // the 'true' expected below is its result, not the answer to the question.
        const RunResult run = Run("return Kivano.Ui.showQuestion('T', 'Q?') === false;");
        QCOMPARE(run.text, QString("true"));
    }

    void questionYes()
    {
        // Starts as Ok so that the expected NoButton can only come from the handler.
        QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
        ModalDialogs answers;
        answers.Run<QMessageBox>([&](QMessageBox *box) {
            defaultButton = box->standardButton(box->defaultButton());
            ModalDialogs::PressButton(box, QMessageBox::Yes);
        });
        const RunResult run = Run("return Kivano.Ui.showQuestion('T', 'Q?');");
        QCOMPARE(run.text, QString("true"));
        QCOMPARE(defaultButton, QMessageBox::NoButton);
    }

    void showTextTitle_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        const QString html =
            "'<html><head><title>Html title</title></head><body>Html content</body></html>'";
        QTest::newRow("title of the text") << "Kivano.Ui.showText(" + html + ")" << "Html title"
                                           << "Html content";
        QTest::newRow("argument wins") << "Kivano.Ui.showText('Argument', " + html + ")"
                                       << "Argument" << "Html content";
        // The < of a plain text has to be shown as it is, not read as the start of a tag.
        QTest::newRow("plain text") << "Kivano.Ui.showText('P', '1 < 2')" << "P" << "1 < 2";
    }

    void showTextTitle()
    {
        QFETCH(QString, call);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QString seenTitle, seenText;
        ModalDialogs answers;
        answers.Run<DlgTextViewer>([&](DlgTextViewer *viewer) {
            seenTitle = viewer->windowTitle();
            seenText = viewer->GetPlainText();
            viewer->reject();
        });
        const RunResult run = Run(call + "; return 'ok';");
        QVERIFY2(run.ok, qPrintable(run.text));
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenText, shown);
    }

    void formErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // written under the name unless null
        QTest::addColumn<QString>("error");      // %1: the form's path
        // formErrors writes x.ui in the parent folder for every row, so this refusal is due to the
        // path and not to a missing file.
        QTest::newRow("parent folder, file exists")
            << "../x.ui" << QByteArray() << "E:Security error: path contains '..'";
        QTest::newRow("missing") << "missing.ui" << QByteArray() << "E:File not found: %1";
        QTest::newRow("junk") << "junk.ui" << QByteArray("not a form at all") << "E:Ui file not valid: %1";
        // Empty but not null, so formErrors does create the file, with 0 bytes; a default
        // QByteArray() would leave it missing.
        QTest::newRow("empty") << "empty.ui" << QByteArray("") << "E:Ui file not valid: %1";
        QTest::newRow("cut") << "cut.ui" << kForm.left(kForm.size() / 2)
                             << "E:Ui file not valid: %1";
        // The last 7 characters come off, 10,485,760 spaces go in, and the closing tag is put
        // back: the form is still well-formed and only its size can be the reason to refuse it.
        QTest::newRow("10 MB") << "big.ui"
                               << kForm.left(kForm.size() - 7) + QByteArray(10 * 1024 * 1024, ' ')
                                      + "</ui>\n"
                               << "E:Ui file not valid: %1";
        QByteArray unknown = kForm;
        unknown.replace("QLabel", "QNoSuchWidget");
        QTest::newRow("unknown widget class") << "unknown.ui" << unknown << "E:Ui file not valid: %1";
        QByteArray custom = kForm;
        // The class is declared as extending QWidget, yet the form must be refused, not loaded
        // with the base class in its place.
        custom.replace("</ui>", "<customwidgets><customwidget><class>MyWidget</class>"
                                "<extends>QWidget</extends><header>my.h</header>"
                                "</customwidget></customwidgets></ui>");
        custom.replace("QLabel", "MyWidget");
        QTest::newRow("plugin widget") << "custom.ui" << custom << "E:Ui file not valid: %1";
        // A FIFO (made under the name, for a null content) would block the read for good.
        QTest::newRow("FIFO") << "fifo.ui" << QByteArray() << "E:Ui file not valid: %1";
        // 100,000 widgets each inside the one before: within the size bound, but the loader
        // reads nested widgets by recursion.
        QByteArray deep = "<ui version=\"4.0\"><class>Deep</class>";
        // Each level takes 24 bytes to open and 9 to close, about 3.3 million bytes in all, well
        // below the 10 MB row; so it is the depth that is tested.
        deep += QByteArray("<widget class=\"QWidget\">").repeated(100000);
        deep += QByteArray("</widget>").repeated(100000) + "</ui>\n";
        QTest::newRow("nested 100,000 deep") << "deep.ui" << deep << "E:Ui file not valid: %1";
        QTest::newRow("good") << "good.ui" << kForm << "no error";
    }

    void formErrors()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/scripts";
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WriteFile(dir.path() + "/x.ui", kForm));
        if (!content.isNull())
            QVERIFY(WriteFile(folder + "/" + name, content));
        else if (name == QLatin1String("fifo.ui"))
            QCOMPARE(::mkfifo(QFile::encodeName(folder + "/" + name).constData(), 0600), 0);
        const RunResult run = Run(Thrown("Kivano.Ui.createUi('" + name + "')"), folder);
        QVERIFY2(run.ok, qPrintable(run.text));
        QCOMPARE(run.text, error.contains("%1") ? error.arg(folder + "/" + name) : error);
    }

    // A script without a folder of its own (a document's missing script) loads no form: its
    // name would be read from the root of the file system.
    void formWithoutAScriptFolder()
    {
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.path() + "/x.ui", kForm));
        // The leading slash is cut off, so a folder /tmp/a gives tmp/a/x.ui. Joined to an empty
        // folder and a slash, that would name the existing file again, so a missing file cannot be
        // what refuses it.
        const QString fromRoot = dir.path().mid(1) + "/x.ui";
        const RunResult run = Run(Thrown("Kivano.Ui.createUi('" + fromRoot + "')"));
        QVERIFY2(run.ok, qPrintable(run.text));
        QVERIFY2(run.text.startsWith("E:"), qPrintable(run.text));
    }

    void qmlOutsideAPackage()
    {
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.path() + "/view.qml", "import QtQuick 2.0\nItem {}\n"));
        const RunResult run = Run(Thrown("Kivano.Ui.createQml('view.qml')"), dir.path());
        QCOMPARE(run.text, QString("E:Security error: qml outside a .rcc resource file"));
        // A plain script is outside a package here too, but the '..' message comes first: the path
        // is checked before the kind of file.
        const RunResult parent = Run(Thrown("Kivano.Ui.createQml('../view.qml')"), dir.path());
        QCOMPARE(parent.text, QString("E:Security error: path contains '..'"));
    }

    // The default limit is 2 s; the user answers after 3 s.
    void timeAtADialogIsNotTheScripts()
    {
        ModalDialogs answers(15000);
        answers.Run<QInputDialog>([](QInputDialog *dialog) {
            dialog->setTextValue("typed");
            // The handler returns at once and the timer fires in the dialog's own event loop, so
            // the 3 s pass while the script waits in getText. With the dialog as context, the
            // timer is dropped if the dialog is destroyed earlier.
            QTimer::singleShot(3000, dialog, &QDialog::accept);
        });
        const RunResult run = Run("var t = Kivano.Ui.getText('T', 'L'); return t == 'typed' ? 'ok' : t;");
        QVERIFY2(run.ok, qPrintable(run.text));
        QCOMPARE(run.text, QString("ok"));
    }

    // A form the script runs itself: the 3 s the user looks at it are not the script's.
    void waitingAtAFormIsNotTheScripts()
    {
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.path() + "/form.ui", kDialogForm));
        ModalDialogs answers(15000);
        // The form is built from the .ui text, so it is matched by the QDialog meta-object and
        // arrives as a QWidget; its root is a QDialog, which makes the cast valid.
        answers.Expect(QDialog::staticMetaObject, [](QWidget *form) {
            QTimer::singleShot(3000, form, [form]() { static_cast<QDialog *>(form)->accept(); });
        });
        const RunResult run =
            Run("var f = Kivano.Ui.createUi('form.ui'); return f.exec() == 1 ? 'ok' : 'no';",
                dir.path());
        QVERIFY2(run.ok, qPrintable(run.text));
        QCOMPARE(run.text, QString("ok"));
    }

    // Script code a form runs counts: an endless handler is stopped at the limit (500 ms),
    // and once past it a second click runs nothing more of the script's.
    void codeRunByAFormCounts_data()
    {
        QTest::addColumn<QString>("handler");
        // Each handler ends in an endless loop, so only the limit can stop it.
        QTest::newRow("endless loop") << "while (true) {}";
        // A call into the program that throws ends as any other: the loop after it counts.
        QTest::newRow("after a thrown call")
            << "try { Kivano.Ui.createUi('../x.ui'); } catch (e) {} while (true) {}";
        QTest::newRow("after a script throw")
            << "try { (function() { throw 1; })(); } catch (e) {} while (true) {}";
    }

    void codeRunByAFormCounts()
    {
        QFETCH(QString, handler);
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.path() + "/form.ui", kDialogForm));
        ModalDialogs answers(20000);
        QElapsedTimer clock;
        answers.Expect(QDialog::staticMetaObject, [&clock](QWidget *form) {
            // The clock starts before the click because the click runs the script's handler and
            // comes back only when the limit has stopped it.
            clock.start();
            ModalDialogs::PressButton(form, QDialogButtonBox::Ok);
            // The handler has been stopped: the form is still up, the user closes it.
            QTimer::singleShot(0, form, [form]() {
                // The second click: were the handler run again, it would loop anew. Ok does not
                // close the form, since nothing connects it to accept, so the reject queued next
                // has to end exec.
                ModalDialogs::PressButton(form, QDialogButtonBox::Ok);
                QTimer::singleShot(0, form, [form]() { static_cast<QDialog *>(form)->reject(); });
            });
        });
        const RunResult run = Run("var f = Kivano.Ui.createUi('form.ui');"
                                  " f.buttonBox.accepted.connect(function() { " + handler + " });"
                                  " f.exec(); return 'ran on';",
                                  dir.path(), 500);
        QVERIFY(!run.ok);
        QCOMPARE(run.text, QString("Script aborted by timeout"));
        // Far above the 500 ms limit, the bound catches only an abort that comes much too late.
        QVERIFY2(clock.elapsed() < 12000, qPrintable(QString::number(clock.elapsed())));
    }

private:
    ScriptObjects::UiObjectFactory m_factory;
    ScriptObjectFactory *m_previous = nullptr;
};

QTEST_MAIN(TestScriptUiDialogs)
#include "tst_scriptuidialogs.moc"
