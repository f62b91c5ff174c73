// The Tools menu's program options: enabled without any document, it opens the program
// options dialog over the program settings, and OK changes them in place.
#include "kiv70.h"

#include "appglobals.h"
#include "dlgimpostazionibase.h"
#include "impostazionibase.h"
#include "kdwindowmangager.h"
#include "kivtest.h"
#include "msgmgr.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

class TestProgramOptionsCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
        // Closing the main window at the end of a test must not quit the application that QTest is
        // still running in.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    // Runs before each test function, so every test starts from new globals and default settings;
    // cleanup() takes the globals down again. The settings pointer belongs to these globals and
    // must not be kept from one test to the next.
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
        settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
        settings->SetDefaults();
        settings->CheckForProgramUpdate = false;
        KDWindowMangager::ClearWindowClasses();
    }
    void cleanup()
    {
        KDWindowMangager::ClearWindowClasses();
        DeleteAppGlobals();
    }

    void opensTheDialog()
    {
        auto window = std::make_unique<kiv70>();
        window->initMainWindow();
        window->show();
        QAction *options = nullptr;
        for (QAction *action : window->GetToolsMenu()->actions()) {
            if (action->text() == QLatin1String("&Program options..."))
                options = action;
        }
        QVERIFY(options);
        QVERIFY(options->isEnabled());

        ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
        // A failing QCOMPARE inside the lambda leaves only the lambda. Answer() then rejects the
        // dialog and still returns true, and the test goes on to the next check.
        QVERIFY(Answer(options, [](DlgImpostazioniBase *dialog) {
            QCOMPARE(dialog->zoomSpinBox->value(), 100);
            dialog->zoomSpinBox->setValue(130);
            dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
        }));
        QCOMPARE(settings->Zoom, 130);

        // Cancel leaves the settings as they were.
        QVERIFY(Answer(options, [](DlgImpostazioniBase *dialog) {
            dialog->zoomSpinBox->setValue(50);
            dialog->buttonBox->button(QDialogButtonBox::Cancel)->click();
        }));
        // 130 is what the first OK stored; the 50 typed before Cancel must not have reached the
        // settings.
        QCOMPARE(settings->Zoom, 130);
        QVERIFY(window->close());
    }

private:
    // Runs action on the modal options dialog the next command opens; false when none came.
    bool Answer(QAction *command, const std::function<void(DlgImpostazioniBase *)> &action)
    {
        bool answered = false;
        // The shot is queued before the trigger because trigger() does not return while the modal
        // dialog is open. The dialog's own event loop runs the shot, which finds the dialog as the
        // active modal widget.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<DlgImpostazioniBase *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answered = true;
            action(dialog);
            // A dialog that action left open would keep trigger() from returning, so it is
            // rejected here.
            if (dialog->isVisible())
                dialog->reject();
        });
        command->trigger();
        return answered;
    }

    QTemporaryDir m_dir;
};

QTEST_MAIN(TestProgramOptionsCommand)
#include "tst_programoptionscommand.moc"
