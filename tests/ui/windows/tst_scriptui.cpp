// The script object Ui: a plain script may not load a qml view, a package may; a script loads
// the form beside it; a script asks every dialog once. The eight dialog tests run only when a
// person answers them (interactiveTests), never in an unattended run.
#include "kivtest.h"

#include "appglobals.h"
#include "dlgtextviewer.h"
#include "ifilter.h"
#include "modaldialogs.h"
#include "scriptfilter.h"
#include "scriptobjectfactory.h"
#include "scriptui.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QScriptEngine>
#include <QTest>
#include <QtDebug>

// Runs script files from the test data folder through ScriptFilter, and calls ScriptUi directly
// for checks by hand. In the file tests a path is checked, a FilterContext is built, Esegui runs
// the script, and the verdict is read from its return value, the error message or outData.
// testDialoghi also fills a ModalDialogs queue first, because Esegui returns only when the script
// has finished with its dialogs. initTestCase must come before all of them: it creates the
// application globals and registers m_factory, and cleanupTestCase puts the earlier factory back.
class TestScriptUi : public QObject
{
    Q_OBJECT

private slots:
    void testCaricaQmlDaJs()
    {
        const QString scriptFileNameJs = TestSuite::Instance()->GetTestDataPath()
                                         + "unittest/scripts/dorvex.test.script.createqml.js";
        QVERIFY(QFile::exists(scriptFileNameJs));
        FilterContext filterContextJs(nullptr, QString(), -1, QString());
        ScriptFilter scriptJs(scriptFileNameJs);
        // The run has to fail here, so a true result ends the test before the message is looked
        // at. The next check uses contains, so other text may stand around the security error.
        QVERIFY(!scriptJs.Esegui(filterContextJs));
        QVERIFY2(scriptJs.GetErrorMsg().contains("Security error: qml outside a .rcc resource file"),
                 qPrintable(scriptJs.GetErrorMsg()));
    }

    void testCaricaQmlDaRcc()
    {
        const QString scriptFileNameQml = TestSuite::Instance()->GetTestDataPath()
                                          + "unittest/scripts/dorvex.test.script.createqml.rcc";
        QVERIFY(QFile::exists(scriptFileNameQml));
        FilterContext filterContextQml(nullptr, QString(), -1, QString());
        ScriptFilter scriptQml(scriptFileNameQml);
        // The counterpart of the .js case: with the script in a .rcc package the run must succeed,
        // and the script's own error is printed if it does not.
        QVERIFY2(scriptQml.Esegui(filterContextQml), qPrintable(scriptQml.GetErrorMsg()));
    }

    void testCaricaUi()
    {
        const QString scriptFileNameJs = TestSuite::Instance()->GetTestDataPath()
                                         + "unittest/scripts/dorvex.test.script.createui.js";
        QVERIFY(QFile::exists(scriptFileNameJs));
        FilterContext filterContext(nullptr, QString(), -1, QString());
        ScriptFilter scriptJs(scriptFileNameJs);
        QVERIFY2(scriptJs.Esegui(filterContext), qPrintable(scriptJs.GetErrorMsg()));
    }

    void testDialoghi()
    {
        FilterContext filterContext(nullptr, QString(), -1, QString());
        const QString scriptFileName = TestSuite::Instance()->GetTestDataPath()
                                       + "unittest/scripts/dorvex.test.script.ui.js";
        QVERIFY(QFile::exists(scriptFileName));
        ScriptFilter scriptJs(scriptFileName);
        // Every dialog accepted as it opens; Yes to the question.
        ModalDialogs answers;
        // One entry per dialog, eight in all: four input dialogs, the period dialog, two message
        // boxes and the text viewer. They are queued before Esegui starts because the script
        // blocks at each modal dialog. A dialog added to the script needs its entry here, at the
        // same place in the sequence.
        answers.Press<QInputDialog>(QDialogButtonBox::Ok)
            .Press<QInputDialog>(QDialogButtonBox::Ok)
            .Press<QInputDialog>(QDialogButtonBox::Ok)
            .Press<QInputDialog>(QDialogButtonBox::Ok)
            .Press<ScriptObjects::DlgSelectPeriod>(QDialogButtonBox::Ok)
            .Press<QMessageBox>(QMessageBox::Ok)
            .Press<QMessageBox>(QMessageBox::Yes)
            .Press<DlgTextViewer>(QDialogButtonBox::Close);
        const bool scriptResult = scriptJs.Esegui(filterContext);
        QVERIFY2(scriptResult, scriptJs.GetErrorMsg().toLatin1().constData());
        // A true result only says that the script ran to its end; the script's own verdict is the
        // text it leaves in outData.
        QCOMPARE(filterContext.outData, QString("ok"));
    }

    void testGetDouble()
    {
        // Returning here counts as a pass, not as a skipped test, so an unattended run shows
        // nothing of what was left out.
        if (!interactiveTests)
            return;
        ScriptObjects::ScriptUi ui(QString(), QString(), nullptr);
        // The values are only printed for a person to judge. The first call starts at 0 over the
        // whole range; the later ones change the start to 5, then raise the lower bound to -100,
        // then bring the upper bound to 100, then go from 2 to 4 in the last argument.
        qDebug() << ui.getDouble("Title", "Label", 0, -2147483647, 2147483647, 2).toNumber();
        qDebug() << ui.getDouble("Title", "Label", 5, -2147483647, 2147483647, 2).toNumber();
        qDebug() << ui.getDouble("Title", "Label", 5, -100, 2147483647, 2).toNumber();
        qDebug() << ui.getDouble("Title", "Label", 5, -100, 100, 2).toNumber();
        qDebug() << ui.getDouble("Title", "Label", 5, -100, 100, 4).toNumber();
    }

    void testGetInt()
    {
        if (!interactiveTests)
            return;
        ScriptObjects::ScriptUi ui(QString(), QString(), nullptr);
        qDebug() << ui.getInt("Title", "Label", 0, -2147483647, 2147483647, 1).toInt32();
        qDebug() << ui.getInt("Title", "Label", 10, -2147483647, 2147483647, 1).toInt32();
        qDebug() << ui.getInt("Title", "Label", 10, -100, 2147483647, 1).toInt32();
        qDebug() << ui.getInt("Title", "Label", 10, -100, 100, 1).toInt32();
        qDebug() << ui.getInt("Title", "Label", 10, -100, 100, 2).toInt32();
    }

    void testGetItem()
    {
        if (!interactiveTests)
            return;
        ScriptObjects::ScriptUi ui(QString(), QString(), nullptr);
        const QStringList items = {"Item 1", "Item 2", "Item 3", "Item 4", "Item 5"};
        // The index counts from 0, so 2 starts the second and third dialogs at Item 3.
        qDebug() << ui.getItem("Title", "Label", items, 0, false).toString();
        qDebug() << ui.getItem("Title", "Label", items, 2, false).toString();
        qDebug() << ui.getItem("Title", "Label", items, 2, true).toString();
    }

    void testGetPeriod()
    {
        if (!interactiveTests)
            return;
        QScriptEngine engine;
        auto *ui = new ScriptObjects::ScriptUi(QString(), QString(), &engine);
        // A default-constructed QScriptValue is invalid; it stands for an argument that the caller
        // leaves out.
        const QScriptValue none;
        auto print = [](const QScriptValue &map) {
            qDebug() << map.property("startDate").toString() << map.property("endDate").toString()
                     << map.property("hasSelection").toString();
        };
        print(ui->getPeriod("Title", QScriptValue("20130101"), QScriptValue("20131231"), none,
                            none, false));
        print(ui->getPeriod("Title", QScriptValue("20130101"), QScriptValue("20131231"),
                            QScriptValue("20130301"), none, false));
        print(ui->getPeriod("Title", QScriptValue("20130101"), QScriptValue("20131231"),
                            QScriptValue("20130301"), QScriptValue("20130630"), false));
        print(ui->getPeriod("Title", QScriptValue("20130101"), QScriptValue("20131231"),
                            QScriptValue("20130301"), QScriptValue("20130630"), true));
    }

    void testGetText()
    {
        if (!interactiveTests)
            return;
        ScriptObjects::ScriptUi ui(QString(), QString(), nullptr);
        qDebug() << ui.getText("Title", "Label").toString();
        qDebug() << ui.getText("Title", "Label", "Text").toString();
    }

    void testShowInformation()
    {
        if (!interactiveTests)
            return;
        ScriptObjects::ScriptUi ui(QString(), QString(), nullptr);
        ui.showInformation("Title", "Information");
    }

    void testShowQuestion()
    {
        if (!interactiveTests)
            return;
        ScriptObjects::ScriptUi ui(QString(), QString(), nullptr);
        qDebug() << ui.showQuestion("Title", "Question");
    }

    void testShowText()
    {
        if (!interactiveTests)
            return;
        ScriptObjects::ScriptUi ui(QString(), QString(), nullptr);
        ui.showText("Title", "Text");
        ui.showText("Title", "<html><head></head><body>Html content</body></html>");
        ui.showText("Title",
                    "<html><head><title>Html title</title></head><body>Html content</body></html>");
    }

    void initTestCase()
    {
        KIV_TEST_INIT();
        // Set again before the tests run, so changing the initialiser of the member alone does not
        // switch the dialog tests on.
        interactiveTests = false;
        QVERIFY(CreateAppGlobals());
        m_previous = kiv::SetScriptObjectFactory(&m_factory);
    }

    void cleanupTestCase()
    {
        // Undone in reverse order of initTestCase, and while m_factory still exists: it is a
        // member, so it must not stay registered after this object is gone.
        kiv::SetScriptObjectFactory(m_previous);
        DeleteAppGlobals();
    }

private:
    bool interactiveTests = false;
    ScriptObjects::UiObjectFactory m_factory;
    ScriptObjectFactory *m_previous = nullptr;
};

QTEST_MAIN(TestScriptUi)
#include "tst_scriptui.moc"
