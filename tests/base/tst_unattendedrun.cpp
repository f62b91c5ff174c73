// The answers of a run nobody watches: every question takes its default at once (without
// one, the answer that changes nothing), prompts and choices count as cancelled, each
// question stands in the message list for the command's log, the outline of an old file's
// conversion keeps its proposals, and what was installed before comes back afterwards.
#include "unattendedrun.h"

#include "appglobals.h"
#include "datideftabstampa.h"
#include "idapplicazione.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "parametrinuovofile.h"
#include "scripteddialogs.h"

#include <QLocale>

namespace {

using kiv::UserDialogs;

// The texts of the messages the manager holds, oldest first.
QStringList MessageTexts()
{
    // Texts come back in the order of the ids, so comparing the whole list checks wording, order
    // and number at once: one extra message fails the test.
    QStringList texts;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds())
        texts << messages->GetMessage(id).text;
    return texts;
}

// New-file dialogs that must never be reached while the run lasts.
class ForbiddenNewFile final : public KivCartMgr::NewFileDialogs
{
public:
    // Both overrides give the opposite of what the run is expected to answer: true here where the
    // run cancels, false below where it accepts. A call that got through would show in the result
    // as well as in the count.
    bool ChooseNewFile(const ListaContCampo &, QString &, IdApplicazione &, QLocale &) override
    {
        ++asked;
        return true;
    }
    bool EditNewFileParams(ParametriNuovoFile &, bool) override
    {
        ++asked;
        return false;
    }
    int asked = 0;
};

} // namespace

// Qt Test calls init and cleanup around each test function and each data row, so no message
// carries over from one to the next. The exact list comparisons below depend on that.
class TestUnattendedRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        // The globals must exist before the next line, which gets the message manager from them.
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    }
    void cleanup() { DeleteAppGlobals(); }

    void questionsTakeTheirDefault_data();
    void questionsTakeTheirDefault();
    void promptsAndChoicesAreCancelled();
    void oldFileOutlineKeepsItsProposals();
    void installedForItsLifetime();
};

void TestUnattendedRun::questionsTakeTheirDefault_data()
{
    // Buttons are combined flags, hence plain int columns; a defaultButton of 0 means that the
    // question has no default.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("answer");
    QTest::newRow("Ok default of Ok, Cancel and Help")
        << int(UserDialogs::Ok | UserDialogs::Cancel | UserDialogs::Help) << int(UserDialogs::Ok)
        << int(UserDialogs::Ok);
    // Shows that the default decides, not the affirmative button: Ok is on offer, yet Cancel comes
    // back.
    QTest::newRow("Cancel default of Ok and Cancel")
        << int(UserDialogs::Ok | UserDialogs::Cancel) << int(UserDialogs::Cancel)
        << int(UserDialogs::Cancel);
    QTest::newRow("Yes default of Yes, No and Cancel")
        << int(UserDialogs::Yes | UserDialogs::No | UserDialogs::Cancel) << int(UserDialogs::Yes)
        << int(UserDialogs::Yes);
    // Without a default, nothing is done that was not asked for.
    QTest::newRow("no default: Cancel")
        << int(UserDialogs::Save | UserDialogs::Discard | UserDialogs::Cancel) << 0
        << int(UserDialogs::Cancel);
    // With no Cancel among the buttons, No is the answer that changes nothing.
    QTest::newRow("no default: No") << int(UserDialogs::Yes | UserDialogs::No) << 0
                                    << int(UserDialogs::No);
    QTest::newRow("no default, a single Ok") << int(UserDialogs::Ok) << 0 << int(UserDialogs::Ok);
}

void TestUnattendedRun::questionsTakeTheirDefault()
{
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, answer);
    // Constructing the run installs its dialogs, so it has to come before GetUserDialogs is
    // called.
    kiv::UnattendedRun run;
    QCOMPARE(kiv::GetUserDialogs().Ask(QStringLiteral("Go on?"), buttons, defaultButton), answer);
    QCOMPARE(run.QuestionCount(), 1);
    // The question's text stands in the list, without a document, for the log.
    QCOMPARE(MessageTexts(), QStringList{QStringLiteral("Go on?")});
    // Taking the first id is possible because the comparison above has already ended the test
    // unless there is exactly one message.
    QCOMPARE(ToolMgr::GetMsgMgr()->GetMessage(ToolMgr::GetMsgMgr()->GetMessageIds().first())
                 .document,
             nullptr);
}

void TestUnattendedRun::promptsAndChoicesAreCancelled()
{
    kiv::UnattendedRun run;
    kiv::UserDialogs &dialogs = kiv::GetUserDialogs();
    // Starts as true, so that the false checked below can only come from the call.
    bool ok = true;
    QCOMPARE(dialogs.AskPassword(QStringLiteral("Enter password"), ok), QString());
    QVERIFY(!ok);
    // 7 lies within the range 1 to 10 and must come back unchanged: a cancelled prompt leaves the
    // caller's value alone.
    int number = 7;
    QVERIFY(!dialogs.AskInteger(QStringLiteral("How many?"), number, 1, 10));
    QCOMPARE(number, 7);
    QString text = QStringLiteral("kept");
    QVERIFY(!dialogs.AskText(QStringLiteral("Insert table name"), text));
    QCOMPARE(text, QStringLiteral("kept"));
    QCOMPARE(dialogs.ChooseOpenFile(QStringLiteral("File from previous year"), QString(),
                                    QString()),
             QString());
    QCOMPARE(dialogs.ChooseSaveFile(QStringLiteral("Save as"), QString(), QString()), QString());
    QVERIFY(dialogs.ChooseOpenFiles(QStringLiteral("Favourites"), QString(), QString()).isEmpty());
    QCOMPARE(dialogs.ChooseDirectory(QStringLiteral("Folder"), QString()), QString());
    DatiDefTabStampa setup;
    bool blackAndWhite = false;
    QVERIFY(!dialogs.EditPageSetup(setup, blackAndWhite, QStringLiteral("Base")));
    kiv::PrintChoice print;
    // The printer name is the text that this choice leaves in the message list, as the last entry
    // below.
    print.printerName = QStringLiteral("Office");
    QVERIFY(!dialogs.ChoosePrint(print));
    // The notice shows a message of the list; it is not written a second time.
    QVERIFY(!dialogs.ShowNotice(QStringLiteral("Row not found"), QString()));
    dialogs.Beep();
    // Nine calls count: three prompts, four file or folder choices, the page setup and the print
    // choice. ShowNotice and Beep add neither to the count nor to the list.
    QCOMPARE(run.QuestionCount(), 9);
    QCOMPARE(MessageTexts(),
             (QStringList{"Enter password", "How many?", "Insert table name",
                          "File from previous year", "Save as", "Favourites", "Folder", "Base",
                          "Office"}));
}

void TestUnattendedRun::oldFileOutlineKeepsItsProposals()
{
    // Declared outside the inner block so that it outlives the run, which has to hand it back to
    // the manager.
    ForbiddenNewFile widgets;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    manager->SetNewFileDialogs(&widgets);
    {
        kiv::UnattendedRun run;
        KivCartMgr::NewFileDialogs *dialogs = manager->GetNewFileDialogs();
        QVERIFY(dialogs && dialogs != &widgets);
        ParametriNuovoFile params(IdApplicazione(100, 130, 100));
        // A recognisable value: accepting the outline must return true and still leave the 3 as it
        // was.
        params.decimaliImporti = 3;
        QVERIFY(dialogs->EditNewFileParams(params, true));
        QCOMPARE(params.decimaliImporti, 3);
        QString templateFile;
        IdApplicazione kind;
        QLocale locale;
        QVERIFY(!dialogs->ChooseNewFile(ListaContCampo(), templateFile, kind, locale));
        // Both dialogs are logged, the accepted outline as well as the cancelled choice of a new
        // file.
        QCOMPARE(MessageTexts(), (QStringList{"Outline to create new file", "Create new file"}));
    }
    QCOMPARE(manager->GetNewFileDialogs(), &widgets);
    QCOMPARE(widgets.asked, 0);
    // The manager holds only a pointer to the local object, so it is cleared before that object
    // goes out of scope.
    manager->SetNewFileDialogs(nullptr);
}

void TestUnattendedRun::installedForItsLifetime()
{
    ScriptedDialogs scripted;
    // The script answers Cancel where the question's default is Ok, so the answer alone tells
    // which dialogs replied.
    scripted.ExpectAsk(UserDialogs::Cancel, QStringLiteral("after"));
    {
        // Installed on top of the scripted dialogs; the end of this block destroys it and brings
        // them back.
        kiv::UnattendedRun run;
        QCOMPARE(kiv::GetUserDialogs().Ask(QStringLiteral("during"),
                                           UserDialogs::Ok | UserDialogs::Cancel,
                                           UserDialogs::Ok),
                 int(UserDialogs::Ok));
    }
    QCOMPARE(kiv::GetUserDialogs().Ask(QStringLiteral("after"),
                                       UserDialogs::Ok | UserDialogs::Cancel, UserDialogs::Ok),
             int(UserDialogs::Cancel));
    // Only "after" reached the script. Had "during" got there too, two questions would be
    // recorded.
    QCOMPARE(scripted.Questions().size(), 1);
    QCOMPARE(scripted.RemainingAnswers(), 0);
}

QTEST_MAIN(TestUnattendedRun)
#include "tst_unattendedrun.moc"
