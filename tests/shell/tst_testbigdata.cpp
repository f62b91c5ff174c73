// The timing class on a small generated book (2,000 transactions, 100 accounts, more distinct
// descriptions than a completion list may hold): it runs in full with the real main window,
// window manager and accounting window, and a second class then checks what it reported and
// what it left behind. Its times are reported but not checked against its limits here: how long
// a command takes depends on the machine and its load, and the limits are the bench's to check
// (bench_testbigdata, on the large book).
#include "testbigdata.h"

#include "appglobals.h"
#include "bigdatabook.h"
#include "contbase.h"
#include "contdoppia.h"
#include "doppiabasewindow.h"
#include "contabasewindow.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kiv70.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "kivpairmodel.h"
#include "kivtestrunner.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "scripteddialogs.h"
#include "tiporiga.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

struct Result
{
    QString value;
    QString key2;
    QString key3;
    bool failedBefore = false;
};

// What the timing class reported and what the run saw around it.
struct Run
{
    QVector<Result> results;
    QString importedOpening;
    QString fileOpening;
    // Rows of the description list for the empty text, under the class's limit.
    int descriptionRows = -1;
    int zoomBefore = 0;
    int limitBefore = 0;
    int changesBefore = 0;
    int changes = 0;
    QVector<ScriptedDialogs::Question> questions;
    // The class over a fixture that does not exist: its exit status, results and the
    // settings' change signals it caused; the settings after it.
    int missingStatus = 0;
    int missingResults = -1;
    int missingChanges = -1;
    int zoomAfterMissing = 0;
    int limitAfterMissing = 0;
    QString missingLog;
};

Run &TheRun()
{
    static Run run;
    return run;
}

ContBase *OpenBook()
{
    for (KivCartella *document : ToolMgr::GetCartMgr()->GetDocuments()) {
        if (auto *logic = qobject_cast<ContBase *>(document->GetAction()))
            return logic;
    }
    return nullptr;
}

// The opening in currency of account 330000 in the one open document.
QString OpeningOf330000()
{
    if (ContBase *logic = OpenBook()) {
        const ListaRighe &chart = logic->GetTabConti()->GetRighe();
        for (int i = 0; i < chart.GetCount(); ++i) {
            if (chart.At(i).GetCampo(1011) == QLatin1String("330000"))
                return chart.At(i).GetCampo(1051);
        }
    }
    return QStringLiteral("<no account 330000>");
}

class Recorder : public QObject
{
    Q_OBJECT
public slots:
    void onAddResult(const QString &value, const QString &key2, const QString &key3)
    {
        TheRun().results.append({value, key2, key3, QTest::currentTestFailed()});
        if (key3 == QLatin1String("TestBigData::testTimeToImportAccountBalances"))
            TheRun().importedOpening = OpeningOf330000();
        if (key3 == QLatin1String("TestBigData::testTimeToGetSmartFillDescrMov")) {
            if (ContBase *logic = OpenBook()) {
                KivPairModel list;
                logic->GetSmartFillDescription(QString(), &list, -1);
                TheRun().descriptionRows = list.rowCount();
            }
        }
    }
};

} // namespace

class TestBigDataAfterRun : public QObject
{
    Q_OBJECT

private slots:
    void tenResultsEachBeforeItsCheck();
    void descriptionListStopsAtTheLimit();
    void importTookTheFilesOpening();
    void settingsRestoredAndAnnouncedOnce();
    void windowClosedWithoutQuestion();
    void missingFixtureStopsAtInitAndRestores();
};

void TestBigDataAfterRun::tenResultsEachBeforeItsCheck()
{
    const QStringList expected = {
        QStringLiteral("testTimeToOpenFile"),
        QStringLiteral("testTimeToRecheckAccounting"),
        QStringLiteral("testTimeToAccountCard"),
        QStringLiteral("testTimeToAccountingReport"),
        QStringLiteral("testTimeToFindText"),
        QStringLiteral("testTimeToImportAccountBalances"),
        QStringLiteral("testTimeToGetSmartFillDescrMov"),
        QStringLiteral("testTimeToGetSmartFillAccount"),
        QStringLiteral("testTimeToChangeDefaultStyle"),
        QStringLiteral("testTimeToChangeZoom")};
    const QVector<Result> &results = TheRun().results;
    QCOMPARE(results.size(), expected.size());
    for (int i = 0; i < results.size(); ++i) {
        QCOMPARE(results.at(i).key2, QStringLiteral("!INFO_TEST_TIME_ELAPSED"));
        QCOMPARE(results.at(i).key3, QStringLiteral("TestBigData::") + expected.at(i));
        bool number = false;
        QVERIFY(results.at(i).value.toInt(&number) >= 0);
        QVERIFY(number);
        QVERIFY(!results.at(i).failedBefore);
    }
}

// The book has 2,000 distinct descriptions: the class's limit is what stops the list.
void TestBigDataAfterRun::descriptionListStopsAtTheLimit()
{
    QCOMPARE(TheRun().descriptionRows, int(TestBigData::LIMITE_SMART_FILL));
}

void TestBigDataAfterRun::importTookTheFilesOpening()
{
    QVERIFY(!TheRun().fileOpening.isEmpty());
    QCOMPARE(TheRun().importedOpening, TheRun().fileOpening);
}

void TestBigDataAfterRun::settingsRestoredAndAnnouncedOnce()
{
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    QCOMPARE(settings->Zoom, TheRun().zoomBefore);
    QCOMPARE(settings->LimitSmartFill, TheRun().limitBefore);
    // The two zoom steps, then the restoring.
    QCOMPARE(TheRun().changes - TheRun().changesBefore, 3);
}

void TestBigDataAfterRun::windowClosedWithoutQuestion()
{
    QCOMPARE(TheRun().questions.size(), 0);
    QVERIFY(ToolMgr::GetCartMgr()->GetDocuments().isEmpty());
}

// Without its book the class fails in initTestCase, runs no test function, and its cleanup
// puts back and announces the settings it had kept.
void TestBigDataAfterRun::missingFixtureStopsAtInitAndRestores()
{
    const Run &run = TheRun();
    QVERIFY(run.missingStatus != 0);
    QCOMPARE(run.missingResults, 0);
    QVERIFY2(run.missingLog.contains(QLatin1String("FAIL!  : TestBigData::initTestCase()")),
             qPrintable(run.missingLog));
    QVERIFY(!run.missingLog.contains(QLatin1String("testTimeToOpenFile")));
    QCOMPARE(run.zoomAfterMissing, run.zoomBefore);
    QCOMPARE(run.limitAfterMissing, run.limitBefore);
    QCOMPARE(run.missingChanges, 1);
}

namespace {

// The file's opening in currency of account 330000 (third column).
QString FileOpening(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> cells = line.split('\t');
        if (cells.size() == 3 && cells.at(0) == "330000")
            return QString::fromLatin1(cells.at(2));
    }
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir dir;
    if (!dir.isValid() || !CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    settings->CheckForProgramUpdate = false;
    // Values the class must give back, different from the ones it sets.
    settings->Zoom = 110;
    settings->LimitSmartFill = 300;
    RegisterContDoppia();
    KDWindowMangager::ClearWindowClasses();
    DoppiaBaseWindow::Register();
    ContaBaseWindow::Register();

    bigdatabook::Counts small;
    small.accounts = 100;
    small.transactions = 2000;
    const QString error = bigdatabook::Write(dir.path(), QStringLiteral("small"), small);
    if (!error.isEmpty()) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    TestSuite::Instance()->SetTestDataPath(dir.path());
    Run &run = TheRun();
    run.fileOpening =
        FileOpening(dir.filePath(bigdatabook::OpeningsName(QStringLiteral("small"))));
    run.zoomBefore = settings->Zoom;
    run.limitBefore = settings->LimitSmartFill;
    QObject::connect(settings, &ImpostazioniBase::ImpostazioniChanged, [&run] { ++run.changes; });

    int status = 0;
    {
        auto window = std::make_unique<kiv70>();
        window->initMainWindow();
        window->show();
        // The window switches the message pop-up on.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        Recorder recorder;
        {
            const int changes = run.changes;
            const int results = run.results.size();
            const QString log = dir.filePath(QStringLiteral("missing.txt"));
            TestBigData missing(QStringLiteral("missing"));
            QObject::connect(&missing, SIGNAL(addResult(QString, QString, QString)), &recorder,
                             SLOT(onAddResult(QString, QString, QString)));
            run.missingStatus = kivtest::RunOneClass(
                &missing, {QStringLiteral("tst_testbigdata"), QStringLiteral("-o"),
                           log + QStringLiteral(",txt")});
            run.missingResults = run.results.size() - results;
            run.missingChanges = run.changes - changes;
            run.zoomAfterMissing = settings->Zoom;
            run.limitAfterMissing = settings->LimitSmartFill;
            QFile file(log);
            if (file.open(QIODevice::ReadOnly))
                run.missingLog = QString::fromUtf8(file.readAll());
            run.results.clear();
        }
        run.changesBefore = run.changes;
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        {
            ScriptedDialogs dialogs;
            status = kivtest::RunTestClasses(
                arguments,
                {kivtest::TestClassEntry{&TestBigData::staticMetaObject,
                                         [&recorder](const QStringList &args) {
                                             TestBigData test(QStringLiteral("small"));
                                             test.SetLimitsChecked(false);
                                             QObject::connect(
                                                 &test, SIGNAL(addResult(QString, QString, QString)),
                                                 &recorder,
                                                 SLOT(onAddResult(QString, QString, QString)));
                                             return kivtest::RunOneClass(&test, args);
                                         }},
                 kivtest::TestClassEntry{&TestBigDataAfterRun::staticMetaObject,
                                         [&dialogs, &run](const QStringList &args) {
                                             run.questions = dialogs.Questions();
                                             TestBigDataAfterRun test;
                                             return kivtest::RunOneClass(&test, args);
                                         }}});
        }
        window->close();
    }
    DeleteAppGlobals();
    return status;
}

#include "tst_testbigdata.moc"
