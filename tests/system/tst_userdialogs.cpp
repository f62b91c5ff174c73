// The one interface through which logic asks the user: the built-in answers when no dialogs
// are installed, the pause of the progress service around every question, and the scripted
// dialogs the other tests rely on.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "scripteddialogs.h"
#include "userdialogs.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QSignalSpy>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

using kiv::UserDialogs;

// Sends the process's standard error into a file until Finish().
class StderrCapture
{
public:
    // Points descriptor 2 at a temporary file, so that text written through stdio and text written
    // straight to the descriptor both land there. When the file can't be opened, stderr stays
    // where it was and IsOk() tells the test not to go on.
    StderrCapture()
    {
        // Text still buffered from before the capture must go to the old target first, or it would
        // turn up in the file.
        std::fflush(stderr);
        m_ok = m_file.open();
        // A second descriptor for the real stderr, kept because dup2 below closes the original 2.
        // Finish() needs it to put things back.
        m_saved = dup(2);
        if (m_ok && m_saved >= 0)
            dup2(m_file.handle(), 2);
    }
    ~StderrCapture() { Finish(); }
    // Puts the real stderr back and returns what was captured. It does its work once: m_saved is
    // set to -1, so a later call, such as the destructor's, returns an empty text and touches no
    // descriptor. The destructor's call matters when a failed check leaves the test before
    // Finish() is reached.
    QString Finish()
    {
        if (m_saved < 0)
            return QString();
        // Must come before the switch back, or text still in the buffer would go to the real
        // stderr and be missing from the result.
        std::fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
        m_saved = -1;
        // Descriptor 2 was a duplicate of this file's handle and shared its offset, which the
        // writes have moved to the end. Without the seek there would be nothing to read.
        m_file.seek(0);
        return QString::fromLocal8Bit(m_file.readAll());
    }
    bool IsOk() const { return m_ok; }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
    bool m_ok = false;
};

// Dialogs that take the user five seconds on the test's clock and note what they saw.
class SlowDialogs final : public UserDialogs
{
public:
    // Keeps a reference to the test's clock variable, which therefore has to outlive this object.
    explicit SlowDialogs(qint64 &now) : m_now(now) {}
    int questions = 0;
    // How many of the questions found the progress service paused while they were open. A test
    // compares it with the number of questions.
    int pausedQuestions = 0;

protected:
    int DoAsk(const QString &, int, int defaultButton, const QString &, Icon) override
    {
        Answering();
        return defaultButton;
    }
    QString DoAskPassword(const QString &, bool &ok) override
    {
        Answering();
        ok = true;
        return QStringLiteral("pw");
    }
    // False is the answer that does not ask to suppress the notice from now on, so the notice
    // counts as a plain question here.
    bool DoShowNotice(const QString &, const QString &) override
    {
        Answering();
        return false;
    }
    QString DoChooseOpenFile(const QString &, const QString &, const QString &) override
    {
        Answering();
        return QString();
    }
    QString DoChooseSaveFile(const QString &, const QString &, const QString &) override
    {
        Answering();
        return QString();
    }
    bool DoAskText(const QString &, QString &text) override
    {
        Answering();
        text = QStringLiteral("typed");
        return true;
    }
    QString DoChooseDirectory(const QString &, const QString &) override
    {
        Answering();
        return QStringLiteral("/chosen");
    }
    // A beep waits for nobody, so it neither counts as a question nor moves the clock.
    void DoBeep() override {}

private:
    // Stands for the time the user takes, and is called by each override that asks something. It
    // looks at the progress service from inside the question, the only moment at which the pause
    // can be seen, and then moves the clock.
    void Answering()
    {
        ++questions;
        const WaitTool *tool = WaitTool::Instance();
        // IsRunning() is asked before constLast(), which must not be called on an empty list. The
        // last entry is the one whose pause flag counts here.
        if (tool && tool->IsRunning() && tool->GetEntries().constLast().pause)
            ++pausedQuestions;
        // Moved while the question is still open: if the pause failed, these 5000 ms would show up
        // in the tool's elapsed time.
        m_now += 5000;
    }
    qint64 &m_now;
};

} // namespace

class TestUserDialogsDefault : public QObject
{
    Q_OBJECT
private slots:
    // Puts one question of each kind, and a beep, to the built-in dialogs while stderr is
    // captured. The answers are kept in locals and compared after Finish(), when the written text
    // is complete and stderr is restored.
    void answersDefaultsAndWritesToStderr()
    {
        UserDialogs &dialogs = kiv::GetUserDialogs();
        StderrCapture capture;
        QVERIFY(capture.IsOk());
        const int button = dialogs.Ask(QStringLiteral("Delete 3 rows?"),
                                       UserDialogs::Yes | UserDialogs::No, UserDialogs::No);
        // Starts as true, so that the false expected below proves the call wrote it.
        bool ok = true;
        const QString password = dialogs.AskPassword(QStringLiteral("Enter password"), ok);
        const bool dontWarn = dialogs.ShowNotice(QStringLiteral("\"a.ac2\"\r\nFile not found"),
                                                 QStringLiteral("SystemMsg::FILENOTFOUND"));
        const QString open = dialogs.ChooseOpenFile(QStringLiteral("Open accounting"),
                                                    QStringLiteral("/home/u/books"),
                                                    QStringLiteral("Accounting (*.ac2)"));
        const QString save = dialogs.ChooseSaveFile(QStringLiteral("Save accounting as"),
                                                    QStringLiteral("/home/u/books"),
                                                    QStringLiteral("Accounting (*.ac2)"));
        // A prompt that is not accepted must leave the caller's text alone, hence a starting value
        // that can be recognised afterwards.
        QString text = QStringLiteral("start");
        const bool accepted = dialogs.AskText(QStringLiteral("Insert table name"), text);
        const QString folder =
            dialogs.ChooseDirectory(QStringLiteral("Select folder"), QStringLiteral("/home/u"));
        dialogs.Beep();
        const QString written = capture.Finish();

        QCOMPARE(button, int(UserDialogs::No));
        QCOMPARE(ok, false);
        QCOMPARE(password, QString());
        QCOMPARE(dontWarn, false);
        QCOMPARE(open, QString());
        QCOMPARE(save, QString());
        QCOMPARE(accepted, false);
        QCOMPARE(text, QStringLiteral("start"));
        QCOMPARE(folder, QString());
        // Only fragments are looked for, so the layout of the messages, such as how the line break
        // in the notice is printed, may change without breaking the test.
        for (const char *part :
             {"Delete 3 rows?", "Enter password", "File not found", "SystemMsg::FILENOTFOUND",
              "Open accounting", "Save accounting as", "Insert table name", "Select folder",
              "Beep"}) {
            QVERIFY2(written.contains(QLatin1String(part)),
                     qPrintable(QStringLiteral("\"%1\" not in: %2").arg(part, written)));
        }
    }

    // SetUserDialogs() hands back what was installed before, or null when that was the built-in
    // object. The three calls here give null, first and second in turn.
    void installingReturnsThePrevious()
    {
        UserDialogs &builtIn = kiv::GetUserDialogs();
        qint64 now = 0;
        SlowDialogs first(now);
        SlowDialogs second(now);
        QVERIFY(!kiv::SetUserDialogs(&first));
        QCOMPARE(&kiv::GetUserDialogs(), static_cast<UserDialogs *>(&first));
        QCOMPARE(kiv::SetUserDialogs(&second), static_cast<UserDialogs *>(&first));
        // Null brings the built-in dialogs back. It also has to happen before first and second go
        // out of scope, since the installed object is used by address.
        QCOMPARE(kiv::SetUserDialogs(nullptr), static_cast<UserDialogs *>(&second));
        QCOMPARE(&kiv::GetUserDialogs(), &builtIn);
    }
};

class TestUserDialogsPause : public QObject
{
    Q_OBJECT
private slots:
    // Whatever is installed, the time a question stays open is not work and shows no busy
    // cursor.
    void questionsPauseTheProgress_data()
    {
        // The number selects the case in the switch of the test below. A row without a case there
        // would ask nothing and fail on the count of questions.
        QTest::addColumn<int>("kind");
        QTest::newRow("question") << 0;
        QTest::newRow("password") << 1;
        QTest::newRow("notice") << 2;
        QTest::newRow("open file") << 3;
        QTest::newRow("save file") << 4;
        QTest::newRow("text") << 5;
        QTest::newRow("folder") << 6;
    }
    // Runs one operation with one question in the middle and checks time, cursor and entries while
    // the operation is still running. The clock goes from 50000 to 50100, to 55100 during the
    // answer, and to 55200: 5200 ms pass, of which 200 are work.
    void questionsPauseTheProgress()
    {
        QFETCH(int, kind);
        // The clock and both counters are declared before the tool because its functions hold
        // references to them. Locals are destroyed in reverse order, so they are still there when
        // the operation and the tool end.
        qint64 now = 50000;
        int pushes = 0;
        int pops = 0;
        WaitTool tool([&now] { return now; });
        tool.SetCursorFunctions([&pushes] { ++pushes; }, [&pops] { ++pops; });
        SlowDialogs slow(now);
        kiv::SetUserDialogs(&slow);

        WaitToolOperation op(QStringLiteral("Import"), 10);
        now += 100;
        UserDialogs &dialogs = kiv::GetUserDialogs();
        bool ok = false;
        switch (kind) {
        case 0:
            (void)dialogs.Ask(QStringLiteral("Go on?"), UserDialogs::Ok, UserDialogs::Ok);
            break;
        case 1:
            (void)dialogs.AskPassword(QStringLiteral("Enter password"), ok);
            break;
        case 2:
            (void)dialogs.ShowNotice(QStringLiteral("Row 5: no date"), QString());
            break;
        case 3:
            (void)dialogs.ChooseOpenFile(QStringLiteral("Open"), QString(), QString());
            break;
        case 4:
            (void)dialogs.ChooseSaveFile(QStringLiteral("Save"), QString(), QString());
            break;
        case 5: {
            QString text;
            // Text and folder also have their results checked, which shows that the answer gets
            // through the public method wrapped in the pause.
            QVERIFY(dialogs.AskText(QStringLiteral("Name"), text));
            QCOMPARE(text, QStringLiteral("typed"));
            break;
        }
        case 6:
            QCOMPARE(dialogs.ChooseDirectory(QStringLiteral("Folder"), QString()),
                     QStringLiteral("/chosen"));
            break;
        }
        // Work after the answer, so that the total of 200 also proves that counting resumed and
        // did not just stop at 100.
        now += 100;
        kiv::SetUserDialogs(nullptr);

        QCOMPARE(slow.questions, 1);
        QCOMPARE(slow.pausedQuestions, 1);
        // The question must leave no entry of its own behind: only the import remains.
        QCOMPARE(tool.GetEntries().size(), 1);
        QCOMPARE(tool.TimeElapsed(), 200); // the 5000 ms of the answer are not counted
        // The busy cursor is set when the operation starts, taken away for the question and set
        // again after it: two pushes and one pop. The final pop is not in these numbers, as the
        // operation has not ended yet.
        QCOMPARE(pops, 1);
        QCOMPARE(pushes, 2);
    }

    void beepDoesNotPause()
    {
        qint64 now = 50000;
        WaitTool tool([&now] { return now; });
        ScriptedDialogs dialogs;
        WaitToolOperation op(QStringLiteral("Import"), 10);
        // Created after the operation has started, so that the start itself is not among the
        // signals counted.
        QSignalSpy state(&tool, &WaitTool::stateChanged);
        kiv::GetUserDialogs().Beep();
        kiv::GetUserDialogs().Beep();
        QCOMPARE(dialogs.BeepCount(), 2);
        QCOMPARE(state.count(), 0);
        QCOMPARE(tool.GetEntries().size(), 1);
    }
};

// ScriptedDialogs installs itself on construction, answers from a queue and records each question.
// Half of these tests check that it fails a test when script and questions disagree; there
// QEXPECT_FAIL turns the wanted failure into a pass.
class TestScriptedDialogs : public QObject
{
    Q_OBJECT
private slots:
    void answersInScriptedOrder()
    {
        qint64 now = 0;
        WaitTool tool([&now] { return now; });
        ScriptedDialogs dialogs;
        // The text argument is a part the question must contain, not the whole: "Delete" matches
        // "Delete 3 rows?". Where it is left out, as for the open-file choice, the wording is not
        // checked.
        dialogs.ExpectAsk(UserDialogs::Yes, QStringLiteral("Delete"))
            .ExpectPassword(QStringLiteral("s3cret"))
            .ExpectNotice(true, QStringLiteral("not found"))
            .ExpectOpenFile(QStringLiteral("/tmp/in.ac2"))
            .ExpectSaveFile(QStringLiteral("/tmp/out.ac2"), QStringLiteral("Save"));
        UserDialogs &asked = kiv::GetUserDialogs();
        QCOMPARE(&asked, static_cast<UserDialogs *>(&dialogs));

        WaitToolOperation op(QStringLiteral("Work"), 2);
        QCOMPARE(asked.Ask(QStringLiteral("Delete 3 rows?"), UserDialogs::Yes | UserDialogs::No,
                           UserDialogs::No, QStringLiteral("Rows")),
                 int(UserDialogs::Yes));
        // Ended early on purpose: the first question falls inside the operation and is recorded as
        // paused, the second comes after it and is not.
        op.End();
        bool ok = false;
        QCOMPARE(asked.AskPassword(QStringLiteral("Enter password"), ok), QStringLiteral("s3cret"));
        QCOMPARE(ok, true);
        QCOMPARE(asked.ShowNotice(QStringLiteral("File not found"), QStringLiteral("Sys::F")),
                 true);
        QCOMPARE(asked.ChooseOpenFile(QStringLiteral("Open"), QStringLiteral("/tmp"), QString()),
                 QStringLiteral("/tmp/in.ac2"));
        QCOMPARE(asked.ChooseSaveFile(QStringLiteral("Save as"), QStringLiteral("/tmp"), QString()),
                 QStringLiteral("/tmp/out.ac2"));

        QCOMPARE(dialogs.RemainingAnswers(), 0);
        QCOMPARE(dialogs.Errors(), QStringList());
        const QVector<ScriptedDialogs::Question> questions = dialogs.Questions();
        QCOMPARE(questions.size(), 5);
        QCOMPARE(questions.at(0).kind, ScriptedDialogs::Kind::Ask);
        QCOMPARE(questions.at(0).text, QStringLiteral("Delete 3 rows?"));
        QCOMPARE(questions.at(0).detail, QStringLiteral("Rows"));
        QCOMPARE(questions.at(0).buttons, int(UserDialogs::Yes | UserDialogs::No));
        QCOMPARE(questions.at(0).defaultButton, int(UserDialogs::No));
        QCOMPARE(questions.at(0).progressPaused, true);
        QCOMPARE(questions.at(1).kind, ScriptedDialogs::Kind::Password);
        QCOMPARE(questions.at(1).progressPaused, false); // nothing ran any more
        QCOMPARE(questions.at(2).kind, ScriptedDialogs::Kind::Notice);
        QCOMPARE(questions.at(2).detail, QStringLiteral("Sys::F"));
        QCOMPARE(questions.at(3).kind, ScriptedDialogs::Kind::OpenFile);
        QCOMPARE(questions.at(4).kind, ScriptedDialogs::Kind::SaveFile);
    }

    // The script holds a text, but the prompt is cancelled: the caller must get an empty string
    // and ok set to false, never the text typed so far.
    void cancelledPasswordGivesNoText()
    {
        ScriptedDialogs dialogs;
        dialogs.ExpectPassword(QStringLiteral("typed, then cancelled"), false);
        bool ok = true;
        QCOMPARE(kiv::GetUserDialogs().AskPassword(QStringLiteral("Enter password"), ok),
                 QString());
        QCOMPARE(ok, false);
    }

    // The typed text reaches the caller only when accepted; the prompt's starting text and
    // label are recorded.
    void textPrompt()
    {
        ScriptedDialogs dialogs;
        dialogs.ExpectText(QStringLiteral("Suppliers"), true, QStringLiteral("table name"))
            .ExpectText(QStringLiteral("typed, then cancelled"), false);
        UserDialogs &asked = kiv::GetUserDialogs();
        QString text = QStringLiteral("start");
        QVERIFY(asked.AskText(QStringLiteral("Insert table name"), text));
        QCOMPARE(text, QStringLiteral("Suppliers"));
        // The variable still holds the text accepted by the first prompt, so finding it unchanged
        // shows that the cancelled one was dropped.
        QVERIFY(!asked.AskText(QStringLiteral("Insert table name"), text));
        QCOMPARE(text, QStringLiteral("Suppliers"));
        const QVector<ScriptedDialogs::Question> questions = dialogs.Questions();
        QCOMPARE(questions.size(), 2);
        QCOMPARE(questions.at(0).kind, ScriptedDialogs::Kind::Text);
        QCOMPARE(questions.at(0).text, QStringLiteral("Insert table name"));
        QCOMPARE(questions.at(0).detail, QStringLiteral("start"));
        QCOMPARE(dialogs.Errors(), QStringList());
    }

    // Script objects nest: when the inner one is destroyed, the outer one must be installed again
    // with its queue intact.
    void restoresThePreviousDialogs()
    {
        ScriptedDialogs outer;
        outer.ExpectAsk(UserDialogs::Ok);
        {
            ScriptedDialogs inner;
            QCOMPARE(&kiv::GetUserDialogs(), static_cast<UserDialogs *>(&inner));
        }
        QCOMPARE(
            kiv::GetUserDialogs().Ask(QStringLiteral("Ready?"), UserDialogs::Ok, UserDialogs::Ok),
            int(UserDialogs::Ok));
        // This is what proves that the outer script answered. The returned Ok alone would not,
        // because it is also the question's default button.
        QCOMPARE(outer.RemainingAnswers(), 0);
    }

    // The fake must fail the running test on a question nobody scripted, and still answer it
    // with the default so the code under test goes on.
    void unexpectedQuestionFailsTheTest()
    {
        ScriptedDialogs dialogs;
        // Applies to the next check made, which is the one inside the fake. Should the fake stop
        // failing, the next check that passes would be reported as an unexpected pass, and the
        // test would fail. The same holds for the other uses below.
        QEXPECT_FAIL("", "no answer scripted", Continue);
        const int button = kiv::GetUserDialogs().Ask(
            QStringLiteral("Overwrite?"), UserDialogs::Yes | UserDialogs::No, UserDialogs::No);
        QCOMPARE(button, int(UserDialogs::No));
        QCOMPARE(dialogs.Errors().size(), 1);
        QVERIFY2(dialogs.Errors().at(0).contains(QLatin1String("Overwrite?")),
                 qPrintable(dialogs.Errors().at(0)));
    }

    // A question of another kind than the next scripted one gets the refusing answer and leaves
    // the queue as it was, so one stray question does not shift the answers after it.
    void wrongKindFailsAndKeepsTheAnswer()
    {
        ScriptedDialogs dialogs;
        dialogs.ExpectNotice(true);
        bool ok = true;
        QEXPECT_FAIL("", "a password prompt where a notice was scripted", Continue);
        const QString password =
            kiv::GetUserDialogs().AskPassword(QStringLiteral("Enter password"), ok);
        QCOMPARE(password, QString());
        QCOMPARE(ok, false);
        QCOMPARE(dialogs.Errors().size(), 1);
        QCOMPARE(dialogs.RemainingAnswers(), 1);
        // The kept notice answer is now used. This also empties the queue, since answers left over
        // at destruction are a failure of their own.
        QCOMPARE(kiv::GetUserDialogs().ShowNotice(QStringLiteral("x"), QString()), true);
    }

    // With a text that doesn't match, the question gets its default and the scripted answer stays
    // in the queue.
    void wrongTextFails()
    {
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(UserDialogs::Yes, QStringLiteral("Delete"));
        QEXPECT_FAIL("", "the text lacks the scripted part", Continue);
        const int button = kiv::GetUserDialogs().Ask(
            QStringLiteral("Save changes?"), UserDialogs::Yes | UserDialogs::No, UserDialogs::Yes);
        QCOMPARE(button, int(UserDialogs::Yes));
        QCOMPARE(dialogs.Errors().size(), 1);
        // The first question's default and the scripted answer are both Yes, so only this count
        // shows that the script was not used. The next question has No as its default, and there
        // the Yes must come from the script.
        QCOMPARE(dialogs.RemainingAnswers(), 1);
        QCOMPARE(kiv::GetUserDialogs().Ask(QStringLiteral("Delete 1 row?"),
                                           UserDialogs::Yes | UserDialogs::No, UserDialogs::No),
                 int(UserDialogs::Yes));
    }

    // A script answering with a button the question does not offer is a broken test.
    void buttonNotOfferedFails()
    {
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(UserDialogs::Cancel);
        QEXPECT_FAIL("", "Cancel is not offered", Continue);
        (void)kiv::GetUserDialogs().Ask(QStringLiteral("Done."), UserDialogs::Ok, UserDialogs::Ok);
        QCOMPARE(dialogs.Errors().size(), 1);
    }

    // Leftover answers are noticed in the destructor. The object is on the heap so that reset()
    // runs that destructor at a chosen point, right after the expected failure is announced.
    void leftOverAnswersFail()
    {
        auto dialogs = std::make_unique<ScriptedDialogs>();
        dialogs->ExpectOpenFile(QStringLiteral("/tmp/never.ac2"));
        QEXPECT_FAIL("", "the open-file choice was never asked for", Continue);
        dialogs.reset();
    }
};

// A new test class in this file runs only if it is added to the template list below.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestUserDialogsDefault, TestUserDialogsPause,
                                   TestScriptedDialogs>(argc, argv);
}

#include "tst_userdialogs.moc"
