// The script object API checked from inside fixture scripts: each script runs as a filter on
// its fixture book and returns "@Error: " and what differed at the first mismatch. The books
// come from gen_scriptobjectfixtures; every value the scripts expect is worked out by hand.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "gruppiapplicazioni.h"
#include "ifilter.h"
#include "msgmgr.h"
#include "scriptfilter.h"
#include "scriptobjectfactorydefault.h"
#include "testdocumentholder.h"
#include "testsuite.h"

#include <QFile>
#include <QLocale>
#include <QTest>

// Runs two fixture scripts against their books under the de_CH locale and passes when each run
// reports success. The main function builds the application globals, silences message display and
// installs an object factory before the test classes start, then takes these down again. Each test
// slot hands a Fixture to RunFixture, which opens the book, fills a FilterContext and runs the
// script through ScriptFilter. Each class sets the locale before its test and restores the system
// one afterwards.
void RegisterContDoppia();

namespace {

// The two paths are relative to the test data folder; the other fields go unchanged into the
// FilterContext the script runs with.
struct Fixture
{
    const char *document;
    const char *script;
    QString tableName;
    int rowNr;
    QString columnName;
    int selectionTop;
    int selectionBottom;
};

// A failing QVERIFY leaves only this function, not the calling slot, so a slot must not do work
// after the call that relies on its success.
void RunFixture(const Fixture &fixture)
{
    const QString data = TestSuite::Instance()->GetTestDataPath();
    TestDocumentHolder holder;
    KivCartella *kivCartella = holder.Open(data + QLatin1String(fixture.document));
    QVERIFY(kivCartella);
    FilterContext filterContext(nullptr, QString(), -1, QString());
    filterContext.document = kivCartella;
    filterContext.tableName = fixture.tableName;
    filterContext.rowNr = fixture.rowNr;
    filterContext.columnName = fixture.columnName;
    filterContext.selectionTop = fixture.selectionTop;
    filterContext.selectionBottom = fixture.selectionBottom;
    const QString scriptFileName = data + QLatin1String(fixture.script);
    QVERIFY(QFile::exists(scriptFileName));
    ScriptFilter filter(scriptFileName);
    const bool scriptResult = filter.Esegui(filterContext);
    // The script's own "@Error: " text becomes the failure message, so the log shows what
    // differed.
    QVERIFY2(scriptResult, filter.GetErrorMsg().toLatin1().constData());
}

} // namespace

class TestScriptObjectsContaBase : public QObject
{
    Q_OBJECT
private slots:
    void testObjects()
    {
        RunFixture({"unittest/scripts/dorvex.test.script.objectscb.ac2",
                    "unittest/scripts/dorvex.test.script.objectscb.js", QString(), -1, QString(),
                    -1, -1});
    }
    void initTestCase() { CreateAppLocaleInfo()->Leggi(QLocale("de_CH")); }
    void cleanupTestCase() { GetAppLocaleInfo()->LeggiSistema(); }
};

class TestScriptObjects : public QObject
{
    Q_OBJECT
private slots:
    void testObjects()
    {
        // The script runs as if started from row 7, column Balance of Accounts, with 2 to 7 as the
        // selection bounds.
        RunFixture({"unittest/scripts/dorvex.test.script.objects.ac2",
                    "unittest/scripts/dorvex.test.script.objects.js", QStringLiteral("Accounts"), 7,
                    QStringLiteral("Balance"), 2, 7});
    }
    void initTestCase() { CreateAppLocaleInfo()->Leggi(QLocale("de_CH")); }
    void cleanupTestCase() { GetAppLocaleInfo()->LeggiSistema(); }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    ScriptObjects::DefaultObjectFactory factory;
    kiv::SetScriptObjectFactory(&factory);
    // The result is kept instead of returned at once, so the teardown below also runs after failed
    // tests.
    const int result =
        kivtest::RunTestClasses<TestScriptObjectsContaBase, TestScriptObjects>(argc, argv);
    // The factory is a local of main, so its pointer is withdrawn while the object still exists.
    kiv::SetScriptObjectFactory(nullptr);
    DeleteAppGlobals();
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    return result;
}

#include "tst_scriptobjectsapi.moc"
