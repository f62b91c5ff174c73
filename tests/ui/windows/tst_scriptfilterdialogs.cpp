// A script run and the windows around it: a modal dialog of the script does not count against
// its time limit while a pause of the progress display without one does, and a window closed
// through the run's event processing stays open until the run has ended.
#include "kivtest.h"

#include "cardfixture.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "contdoppia.h"
#include "msgmgr.h"
#include "contabasewindow.h"
#include "ifilter.h"
#include "scriptfilter.h"
#include "scriptobjectfactory.h"
#include "waittool.h"
#include "waittoolsuspend.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QScriptEngine>
#include <QTest>
#include <QTimer>

namespace {

// The script's Ui: a dialog held open by a timer, a pause of the progress display alone, and
// a close of a window while the script runs.
class TestUi : public QObject
{
    Q_OBJECT
public:
    explicit TestUi(QObject *parent) : QObject(parent) {}
    static QPointer<QWidget> windowToClose;

public slots:
    void holdDialog(int ms)
    {
        WaitToolSuspend suspend;
        QDialog dialog;
        QTimer::singleShot(ms, &dialog, &QDialog::accept);
        dialog.exec();
    }
    void pauseProgress(int ms)
    {
        WaitToolSuspend suspend;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    bool closeWindow()
    {
        return windowToClose && windowToClose->close();
    }
};

QPointer<QWidget> TestUi::windowToClose;

class TestFactory : public ScriptObjectFactory
{
public:
    QObject *CreateApplication(const QString &, const QString &, QScriptEngine *) override
    {
        return nullptr;
    }
    QObject *CreateDocument(KivCartella *, const FilterContext *, QObject *) override
    {
        return nullptr;
    }
    QObject *CreateUi(const QString &, const QString &, QScriptEngine *engine) override
    {
        return new TestUi(engine);
    }
};

} // namespace

class TestScriptFilterDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo();
        RegisterContDoppia();
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        previous = kiv::SetScriptObjectFactory(&factory);
    }

    void cleanupTestCase()
    {
        kiv::SetScriptObjectFactory(previous);
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
    }

    void dialogTimeDoesNotCount()
    {
        ScriptFilter filter("function exec(i) { Kivano.Ui.holdDialog(3000);"
                            " var s = new Date(); while (new Date() - s < 500) {;} return 'done'; }",
                            QString());
        FilterContext context(nullptr, QString(), -1, QString());
        QVERIFY2(filter.Esegui(context), qPrintable(filter.GetErrorMsg()));
        QCOMPARE(context.outData, QString("done"));
    }

    void pauseWithoutDialogCounts()
    {
        ScriptFilter filter("function exec(i) { Kivano.Ui.pauseProgress(3000); return 'done'; }",
                            QString());
        FilterContext context(nullptr, QString(), -1, QString());
        QVERIFY(!filter.Esegui(context));
        QCOMPARE(filter.GetErrorMsg(), QString("Script aborted by timeout"));
    }

    void windowStaysOpenDuringRun()
    {
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        auto *window = new ContaBaseWindow(book.document);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        TestUi::windowToClose = window;
        ScriptFilter filter("function exec(i) { return Kivano.Ui.closeWindow(); }", QString());
        FilterContext context(book.document, QString(), -1, QString());
        QVERIFY(filter.Esegui(context));
        QCOMPARE(context.outData, QString("false"));
        QVERIFY(TestUi::windowToClose);
        QVERIFY(window->isVisible());
        // After the run the window closes as usual.
        book.document->SetModified(false);
        QVERIFY(window->close());
    }

private:
    TestFactory factory;
    ScriptObjectFactory *previous = nullptr;
};

QTEST_MAIN(TestScriptFilterDialogs)
#include "tst_scriptfilterdialogs.moc"
