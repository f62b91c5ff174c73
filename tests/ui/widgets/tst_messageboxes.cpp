/*
 * Drives the program's modal boxes and one-value prompts without a user. A test first queues in a
 * ModalDialogs object what is to happen to each coming dialog, because the call that opens a
 * dialog returns only after it has closed. The queued handlers press buttons, edit fields and copy
 * out what can be seen only while the dialog is open. Afterwards the test compares those copies,
 * the recorded boxes and the returned values. Where today's date or elapsed time matters, a fixed
 * clock or a counter in the test takes the place of the real one.
 */
#include "kivtest.h"

#include "appmsg.h"
#include "cprogrversion.h"
#include "inputdialog.h"
#include "inputfiledialog.h"
#include "kivclock.h"
#include "kivmessagebox.h"
#include "modaldialogs.h"
#include "scripteddialogs.h"
#include "waittool.h"
#include "waittooloperation.h"
#include "widgetuserdialogs.h"

#include <QApplication>
#include <QDateEdit>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <climits>
#include <functional>

using Box = QMessageBox;

namespace {

// A count of 0 gives an empty list, which is what a question answered without any Help must leave
// in the recorded topics.
QStringList Repeated(int count, const QString &text)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

} // namespace

// The message boxes and one-value prompts every subsystem uses, and the logic's questions
// shown through them.
class TestMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        // Pins the default locale, so that text and dates formatted through it do not follow the
        // settings of the machine running the tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void everyBoxHasItsIconButtonsAndTitle_data();
    void everyBoxHasItsIconButtonsAndTitle();
    void catalogueQuestionHelpLoop_data();
    void catalogueQuestionHelpLoop();
    void catalogueInformationHelpLoopEndsOnClose();
    void questionNamesSaveButtons();
    void parentIsActiveWindowWhenNoneGiven();
    void boxesPauseTheProgressService();
    void integerPromptLabelAndClamp_data();
    void integerPromptLabelAndClamp();
    void cancelledPromptsKeepTheValue();
    void datePromptStartsOnTodayAndBounds();
    void dateStringPrompt_data();
    void dateStringPrompt();
    void passwordPrompt();
    void filePromptAndBrowse();
    void logicQuestionsAreWidgetBoxes();

private:
    // Given in UTC at 10:00, so the calendar date is still 15 March after conversion to any local
    // zone from UTC-10 to UTC+13.
    const QDateTime m_today = QDateTime(QDate(2026, 3, 15), QTime(10, 0), Qt::UTC);
};

void TestMessageBoxes::everyBoxHasItsIconButtonsAndTitle_data()
{
    // The number selects the case in the switch of the test function, so rows and cases must be
    // changed together.
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("result");
    // Held as int because QTest checks the type of each streamed value against its column, and
    // because the sets of buttons are built with a plain integer "or".
    const int ok = Box::Ok, cancel = Box::Cancel, yes = Box::Yes, no = Box::No;
    // A default button of 0 is QMessageBox::NoButton: the box names no default itself. The result
    // is 0 as well, since this call gives back nothing that the test keeps.
    QTest::newRow("Information") << 0 << ok << int(Box::Information) << ok << 0 << 0;
    QTest::newRow("InformationButton") << 1 << int(Box::Close) << int(Box::Information)
                                       << int(Box::Close) << int(Box::Close) << 0;
    QTest::newRow("Critical") << 2 << ok << int(Box::Critical) << ok << 0 << 0;
    QTest::newRow("CriticalButton") << 3 << int(Box::Abort) << int(Box::Critical)
                                    << int(Box::Abort) << int(Box::Abort) << 0;
    QTest::newRow("Question") << 4 << no << int(Box::Question) << (yes | no) << no << no;
    // The Ok/Cancel questions answer yes or no, not with a button: Ok gives 1 and Cancel 0. The
    // two rows for case 5 differ only in the button pressed, which shows that the answer follows
    // the press and not the default, Cancel in both.
    QTest::newRow("QuestionOkCancel, Ok") << 5 << ok << int(Box::Question) << (ok | cancel)
                                          << cancel << 1;
    QTest::newRow("QuestionOkCancel, Cancel") << 5 << cancel << int(Box::Question)
                                              << (ok | cancel) << cancel << 0;
    QTest::newRow("AskOkCancel") << 6 << ok << int(Box::Question) << (ok | cancel) << ok << 1;
    QTest::newRow("QuestionYesNoCancel") << 7 << cancel << int(Box::Question)
                                         << (yes | no | cancel) << no << cancel;
    // Pressing No while Yes is the default proves that the pressed button comes back, not the
    // default one.
    QTest::newRow("AskYesNoCancel") << 8 << no << int(Box::Question) << (yes | no | cancel)
                                    << yes << no;
}

void TestMessageBoxes::everyBoxHasItsIconButtonsAndTitle()
{
    QFETCH(int, which);
    QFETCH(int, answer);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, result);
    const QString text = QStringLiteral("Something to say");
    // No QMessageBox icon has the value -1, so a handler that never ran cannot pass the icon
    // comparison by accident.
    int shownIcon = -1;
    int shownButtons = 0;
    ModalDialogs answers;
    // Icon and button set are copied while the box is open. The press must come last, as it ends
    // the box.
    answers.Run<QMessageBox>([&](QMessageBox *box) {
        shownIcon = box->icon();
        shownButtons = box->standardButtons();
        ModalDialogs::PressButton(box, answer);
    });
    // Stays 0 for cases 0 to 3, whose calls assign nothing, and so matches the 0 in their rows.
    int got = 0;
    switch (which) {
    case 0: KivMessageBox::Information(text); break;
    case 1: KivMessageBox::InformationButton(text, Box::Close); break;
    case 2: KivMessageBox::Critical(text); break;
    case 3: KivMessageBox::CriticalButton(text, Box::Abort); break;
    case 4: got = KivMessageBox::Question(text, Box::Yes | Box::No, Box::No); break;
    case 5: got = KivMessageBox::QuestionOkCancel(text, Box::Cancel); break;
    case 6: got = KivMessageBox::AskOkCancel(text); break;
    case 7: got = KivMessageBox::QuestionYesNoCancel(text, Box::No); break;
    case 8: got = KivMessageBox::AskYesNoCancel(text); break;
    }
    // Comes before first() on the answered boxes: if no box had opened, that list would be empty
    // and first() would not be allowed.
    QCOMPARE(answers.Remaining(), 0);
    const ModalDialogs::Seen seen = answers.Answered().first();
    QCOMPARE(seen.title, GetAppName());
    QCOMPARE(seen.text, text);
    QCOMPARE(shownIcon, icon);
    QCOMPARE(shownButtons, buttons);
    QCOMPARE(int(seen.defaultButton), defaultButton);
    QCOMPARE(got, result);
}

void TestMessageBoxes::catalogueQuestionHelpLoop_data()
{
    QTest::addColumn<int>("helps");
    QTest::addColumn<int>("last");  // the button after the helps; 0 for none
    QTest::addColumn<bool>("result");
    // Ten Help presses and no closing button: the question has to give up by itself after the
    // tenth and count as not confirmed, hence false.
    QTest::newRow("help ten times") << 10 << 0 << false;
    QTest::newRow("help, then Ok") << 1 << int(Box::Ok) << true;
    QTest::newRow("help, then Cancel") << 1 << int(Box::Cancel) << false;
    QTest::newRow("Ok at once") << 0 << int(Box::Ok) << true;
}

void TestMessageBoxes::catalogueQuestionHelpLoop()
{
    QFETCH(int, helps);
    QFETCH(int, last);
    QFETCH(bool, result);
    // Has to exist before the question is asked, since the topics opened by the Help presses are
    // read from it afterwards.
    HelpTopics help;
    const AppMsg message(AppMsg::ERR_PASSWORDERRATA);
    ModalDialogs answers;
    // The answers are used in the order they are queued. With helps 1 and last Ok, the first box
    // gets Help, and the second, opened because Help does not settle the question, gets Ok.
    for (int i = 0; i < helps; ++i)
        answers.Press<QMessageBox>(Box::Help);
    if (last)
        answers.Press<QMessageBox>(last);
    // After the tenth Help no eleventh box may come: the fixture would fail on it.
    QCOMPARE(KivMessageBox::QuestionMsg(message), result);
    QCOMPARE(answers.Remaining(), 0);
    // Each Help press asks for one topic, named after the message constant, so ten presses give
    // ten equal entries and "Ok at once" gives none.
    QCOMPARE(help.topics, Repeated(helps, QStringLiteral("AppMsg::ERR_PASSWORDERRATA")));
    // Checks every box and not just the first: one reopened after Help must look the same and
    // still have Ok as its default.
    for (const ModalDialogs::Seen &seen : answers.Answered()) {
        QCOMPARE(seen.text, QStringLiteral("Invalid password"));
        QCOMPARE(seen.title, GetAppName());
        QCOMPARE(seen.defaultButton, Box::Ok);
    }
}

void TestMessageBoxes::catalogueInformationHelpLoopEndsOnClose()
{
    HelpTopics help;
    ModalDialogs answers;
    // Three boxes but two topics: both Help presses bring the information back, and Close ends it
    // without asking for help.
    answers.Press<QMessageBox>(Box::Help).Press<QMessageBox>(Box::Help).Press<QMessageBox>(Box::Close);
    KivMessageBox::InformationMsg(AppMsg(AppMsg::ERR_DATAINESATTA));
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(help.topics, Repeated(2, QStringLiteral("AppMsg::ERR_DATAINESATTA")));
    QCOMPARE(answers.Answered().last().defaultButton, Box::Close);
    QCOMPARE(answers.Answered().last().text, QStringLiteral("Invalid date"));
}

void TestMessageBoxes::questionNamesSaveButtons()
{
    ModalDialogs answers;
    answers.Press<QMessageBox>(Box::Discard);
    QCOMPARE(KivMessageBox::Question(QStringLiteral("Save the changes?"),
                                     Box::Save | Box::Discard | Box::Cancel, Box::Save),
             Box::Discard);
    const ModalDialogs::Seen seen = answers.Answered().first();
    // The list is searched for a whole label, so "Don't Save" cannot satisfy the check for "Save".
    // The joined labels are only printed if the check fails.
    QVERIFY2(seen.buttons.contains(QStringLiteral("Save")), qPrintable(seen.buttons.join('|')));
    QVERIFY2(seen.buttons.contains(QStringLiteral("Don't Save")),
             qPrintable(seen.buttons.join('|')));
    QVERIFY2(seen.buttons.contains(QStringLiteral("Cancel")), qPrintable(seen.buttons.join('|')));
    QCOMPARE(seen.defaultButton, Box::Save);
}

void TestMessageBoxes::parentIsActiveWindowWhenNoneGiven()
{
    ModalDialogs answers;
    // A precondition: with another window active, the box would get that one as its parent and the
    // null check below would mean nothing.
    QVERIFY(!QApplication::activeWindow());
    answers.Press<QMessageBox>(Box::Ok);
    KivMessageBox::Information(QStringLiteral("Alone"));
    QCOMPARE(answers.Answered().last().parent, nullptr);

    QWidget window;
    window.show();
    // Activation is set directly instead of being left to the window system, and confirmed on the
    // next line, because the parent check rests on it.
    QApplication::setActiveWindow(&window);
    QCOMPARE(QApplication::activeWindow(), &window);
    answers.Press<QMessageBox>(Box::Ok);
    KivMessageBox::Information(QStringLiteral("Over the window"));
    QCOMPARE(answers.Answered().last().parent, &window);

    // Prompts keep the parent they are given, none included.
    answers.Press<QInputDialog>(QDialogButtonBox::Cancel);
    QString text;
    // The window above is still active here, so a null parent shows that the prompt does not fall
    // back to the active window as the message boxes do.
    QVERIFY(!InputDialog::GetText(QStringLiteral("Name"), text, nullptr));
    QCOMPARE(answers.Answered().last().parent, nullptr);
    QCOMPARE(answers.Answered().last().title, GetAppName());
}

void TestMessageBoxes::boxesPauseTheProgressService()
{
    // The tool reads its time from this variable, so time passes only where the test adds to it.
    // Both counters are declared before the tool because its lambdas refer to them and they must
    // outlive it.
    qint64 now = 0;
    int cursors = 0;
    WaitTool tool([&now] { return now; });
    tool.SetCursorFunctions([&cursors] { ++cursors; }, [&cursors] { --cursors; });
    // Must stay in scope to the end of the test: the wait cursor and the elapsed time checked
    // below belong to a running operation.
    WaitToolOperation operation(QStringLiteral("Working"), 10);
    now += 200;
    QVector<int> cursorsWhileOpen;
    ModalDialogs answers;
    // Queues one box that notes the cursor count, lets 1000 ms pass and then presses the button.
    // The button is captured by value because the handler runs after this lambda has returned.
    const auto answer = [&](int button) {
        answers.Run<QMessageBox>([&, button](QMessageBox *box) {
            cursorsWhileOpen << cursors;
            now += 1000;
            ModalDialogs::PressButton(box, button);
        });
    };
    // These two answers serve a single question: Help brings it back and Ok confirms it. That
    // makes two pauses within one call.
    answer(Box::Help);
    answer(Box::Ok);
    HelpTopics help;
    QVERIFY(KivMessageBox::QuestionMsg(AppMsg(AppMsg::ERR_DATAINESATTA)));
    answer(Box::Ok);
    KivMessageBox::Critical(QStringLiteral("Bad"));
    // The operation's wait cursor must be off in each of the three boxes, the one reopened after
    // Help included.
    QCOMPARE(cursorsWhileOpen, QVector<int>({0, 0, 0}));
    // One cursor again once the boxes are closed: each pause was undone exactly once, as a missed
    // or doubled resume would leave 0 or 2.
    QCOMPARE(cursors, 1);
    // The 3000 ms of the three boxes do not count.
    QCOMPARE(tool.TimeElapsed(), 200);
}

void TestMessageBoxes::integerPromptLabelAndClamp_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("shown");
    QTest::newRow("maximum 10") << 3 << 1 << 10 << "Go to row (max: 10)" << 3;
    // INT_MAX stands for "no upper limit", so the label leaves out the maximum instead of showing
    // a meaningless number.
    QTest::newRow("largest int") << 3 << 1 << INT_MAX << "Go to row" << 3;
    // A start value outside the range is moved to the nearest bound before it is shown: 50 in 1 to
    // 10 becomes 10, and -4 in the next row becomes 1.
    QTest::newRow("above the range") << 50 << 1 << 10 << "Go to row (max: 10)" << 10;
    QTest::newRow("below the range") << -4 << 1 << 10 << "Go to row (max: 10)" << 1;
}

void TestMessageBoxes::integerPromptLabelAndClamp()
{
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, label);
    QFETCH(int, shown);
    int seenValue = 0;
    ModalDialogs answers;
    answers.Run<QInputDialog>([&](QInputDialog *dialog) {
        seenValue = dialog->intValue();
        QCOMPARE(dialog->intMinimum(), minimum);
        QCOMPARE(dialog->intMaximum(), maximum);
        // Gives 7 in every row, which differs from each start value shown (3, 10 and 1), so the
        // final comparison proves that the value came from the dialog.
        dialog->setIntValue(qMin(maximum, 7));
        dialog->accept();
    });
    QVERIFY(InputDialog::GetInteger(QStringLiteral("Go to row"), value, minimum, maximum));
    QCOMPARE(answers.Answered().first().text, label);
    QCOMPARE(answers.Answered().first().title, GetAppName());
    QCOMPARE(seenValue, shown);
    QCOMPARE(value, qMin(maximum, 7));
}

void TestMessageBoxes::cancelledPromptsKeepTheValue()
{
    ModalDialogs answers;
    int number = 5;
    answers.Run<QInputDialog>([](QInputDialog *dialog) {
        // Each prompt here is edited before it is cancelled. Without the edit, an unchanged
        // variable would not show that the input is dropped. The 9 lies within 1 to 10, so the
        // range does not alter it.
        dialog->setIntValue(9);
        dialog->reject();
    });
    QVERIFY(!InputDialog::GetInteger(QStringLiteral("Rows"), number, 1, 10));
    QCOMPARE(number, 5);

    QString text = QStringLiteral("kept");
    answers.Run<QInputDialog>([](QInputDialog *dialog) {
        dialog->setTextValue(QStringLiteral("typed"));
        dialog->reject();
    });
    QVERIFY(!InputDialog::GetText(QStringLiteral("Name"), text));
    QCOMPARE(text, QStringLiteral("kept"));

    QDate date(2020, 2, 29);
    answers.Run<QDialog>([](QDialog *dialog) {
        // The date prompt is handled as a plain QDialog, so its editor is found by type and it is
        // closed through its Cancel button.
        dialog->findChild<QDateEdit *>()->setDate(QDate(2021, 1, 1));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
    });
    QVERIFY(!InputDialog::GetDate(QStringLiteral("Date"), date, QDate(), QDate()));
    QCOMPARE(date, QDate(2020, 2, 29));

    QString file = QStringLiteral("a.txt");
    answers.Run<InputFileDialog>([](InputFileDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("fileLineEdit"))->setText(QStringLiteral("b.txt"));
        dialog->reject();
    });
    QVERIFY(!InputDialog::GetFile(QStringLiteral("File"), file, QString(), QString()));
    QCOMPARE(file, QStringLiteral("a.txt"));
    QCOMPARE(answers.Remaining(), 0);
}

void TestMessageBoxes::datePromptStartsOnTodayAndBounds()
{
    // Must live until the prompts have closed, since they take today's date from the clock while
    // it is fixed.
    const kiv::ScopedFixedClock clock(m_today);
    QDate shown, minimum, maximum;
    QString label;
    ModalDialogs answers;
    // Used for both prompts. It overwrites the captured values each time, so the checks for the
    // first must come before the second one opens. It accepts without editing, so the date handed
    // back is the one the prompt started on.
    const auto look = [&](QDialog *dialog) {
        auto *edit = dialog->findChild<QDateEdit *>();
        shown = edit->date();
        minimum = edit->minimumDate();
        maximum = edit->maximumDate();
        label = dialog->findChild<QLabel *>(QStringLiteral("textLabel"))->text();
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    };
    // Taken from a fresh QDateEdit rather than written as a date, so the check holds whatever
    // lower limit Qt uses.
    const QDate defaultMinimum = QDateEdit().minimumDate();

    // An invalid date means "nothing chosen yet": the prompt starts on the fixed today, 15 March
    // 2026, and OK writes that date back.
    QDate date;
    answers.Run<QDialog>(look);
    QVERIFY(InputDialog::GetDate(QStringLiteral("Lock until"), date, QDate(), QDate(2030, 1, 1)));
    QCOMPARE(shown, QDate(2026, 3, 15));
    QCOMPARE(date, QDate(2026, 3, 15));
    QCOMPARE(minimum, defaultMinimum); // the invalid minimum leaves the bottom open
    QCOMPARE(maximum, QDate(2030, 1, 1));
    QCOMPARE(label, QStringLiteral("Lock until"));
    QCOMPARE(answers.Answered().last().title, GetAppName());

    // A valid date is kept as the start, so 1 June 2024 is shown although today is in 2026.
    date = QDate(2024, 6, 1);
    answers.Run<QDialog>(look);
    QVERIFY(InputDialog::GetDate(QString(), date, QDate(2024, 1, 1), QDate()));
    QCOMPARE(shown, QDate(2024, 6, 1));
    QCOMPARE(minimum, QDate(2024, 1, 1));
}

void TestMessageBoxes::dateStringPrompt_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QDate>("shown");
    // The text form is eight digits, year, month and day without separators: "20240229" is 29
    // February 2024.
    QTest::newRow("a date") << "20240229" << QDate(2024, 2, 29);
    QTest::newRow("seven characters") << "2024011" << QDate(2026, 3, 15);
    // Eight characters, so the length is right, but they make no date. The prompt falls back to
    // today as it does for text that is too short or empty.
    QTest::newRow("letters") << "abcdefgh" << QDate(2026, 3, 15);
    QTest::newRow("empty") << "" << QDate(2026, 3, 15);
}

void TestMessageBoxes::dateStringPrompt()
{
    QFETCH(QString, given);
    QFETCH(QDate, shown);
    const kiv::ScopedFixedClock clock(m_today);
    QDate seen;
    ModalDialogs answers;
    answers.Run<QDialog>([&](QDialog *dialog) {
        auto *edit = dialog->findChild<QDateEdit *>();
        seen = edit->date();
        // Differs from the start date of every row, so "20251231" can only come from this edit. It
        // also shows that the result is written in the eight-digit form even when the given text
        // was unusable.
        edit->setDate(QDate(2025, 12, 31));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    QString date = given;
    QVERIFY(InputDialog::GetDateString(QStringLiteral("Date"), date));
    QCOMPARE(seen, shown);
    QCOMPARE(date, QStringLiteral("20251231"));
}

void TestMessageBoxes::passwordPrompt()
{
    ModalDialogs answers;
    // Starts as Normal so that the later check fails unless the handler has seen a field that
    // masks its input.
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    QString initial;
    answers.Run<QInputDialog>([&](QInputDialog *dialog) {
        echo = dialog->textEchoMode();
        initial = dialog->textValue();
        dialog->setTextValue(QStringLiteral("n3w"));
        dialog->accept();
    });
    // The variable serves both ways: its old content fills the field at the start, and the
    // accepted text replaces it.
    QString password = QStringLiteral("old");
    QVERIFY(InputDialog::GetPassword(password));
    QCOMPARE(password, QStringLiteral("n3w"));
    QCOMPARE(initial, QStringLiteral("old"));
    QCOMPARE(echo, QLineEdit::Password);
    QCOMPARE(answers.Answered().first().text, QStringLiteral("Enter password"));
    QCOMPARE(answers.Answered().first().title, GetAppName());
}

void TestMessageBoxes::filePromptAndBrowse()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    // Never created, so the second prompt gets a base folder that is not on the disk.
    const QString missing = base.path() + QStringLiteral("/not-there");
    ScriptedDialogs choosers;
    // Three file choosers in the order they will open: a file below the base, an empty name for a
    // cancelled choice, and a file elsewhere. The first prompt uses two of them, the second prompt
    // the last.
    choosers.ExpectOpenFile(base.path() + QStringLiteral("/sub/data.txt"), QStringLiteral("Import"))
        .ExpectOpenFile(QString())
        .ExpectOpenFile(QStringLiteral("/elsewhere/other.txt"));
    QStringList shown;
    ModalDialogs answers;
    answers.Run<InputFileDialog>([&](InputFileDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), GetAppName());
        shown << dialog->GetFileName();
        dialog->findChild<QPushButton *>(QStringLiteral("browseButton"))->click();
        shown << dialog->GetFileName();
        dialog->findChild<QPushButton *>(QStringLiteral("browseButton"))->click(); // cancelled: unchanged
        shown << dialog->GetFileName();
        dialog->accept();
    });
    QString file = QStringLiteral("old.txt");
    QVERIFY(InputDialog::GetFile(QStringLiteral("Import"), file, QStringLiteral("Text (*.txt)"),
                                 base.path()));
    // The name as given, after the first choice and after the cancelled one. A file below the base
    // is shortened to its relative path, so base/sub/data.txt becomes sub/data.txt.
    QCOMPARE(shown, QStringList({"old.txt", "sub/data.txt", "sub/data.txt"}));
    QCOMPARE(file, QStringLiteral("sub/data.txt"));
    const ScriptedDialogs::Question first = choosers.Questions().first();
    // The chooser starts at the current name joined to the base folder, although the field itself
    // shows just "old.txt".
    QCOMPARE(first.detail, base.path() + QStringLiteral("/old.txt"));

    // A base folder that does not exist: the name is shown as given; a file outside the base
    // stays whole.
    answers.Run<InputFileDialog>([&](InputFileDialog *dialog) {
        shown << dialog->GetFileName();
        dialog->findChild<QPushButton *>(QStringLiteral("browseButton"))->click();
        dialog->accept();
    });
    file = QStringLiteral("report.txt");
    QVERIFY(InputDialog::GetFile(QStringLiteral("Open"), file, QString(), missing));
    // The handler noted this before it clicked Browse, so it is the name as first shown and not
    // the chosen file.
    QCOMPARE(shown.last(), QStringLiteral("report.txt"));
    QCOMPARE(file, QStringLiteral("/elsewhere/other.txt"));
}

void TestMessageBoxes::logicQuestionsAreWidgetBoxes()
{
    kiv::WidgetUserDialogs widgets;
    // The dialogs in use are process-wide. The previous ones are kept so that they can be put back
    // before the local object goes away.
    kiv::UserDialogs *previous = kiv::SetUserDialogs(&widgets);
    ModalDialogs answers;
    answers.Press<QMessageBox>(Box::Discard);
    const int answer = kiv::GetUserDialogs().Ask(
        QStringLiteral("Save the changes?"),
        kiv::UserDialogs::Save | kiv::UserDialogs::Discard | kiv::UserDialogs::Cancel,
        kiv::UserDialogs::Save);
    answers.Run<QInputDialog>([](QInputDialog *dialog) {
        dialog->setTextValue(QStringLiteral("secret"));
        dialog->accept();
    });
    // Starts false, so the later check proves that accepting the password prompt set it.
    bool ok = false;
    const QString password = kiv::GetUserDialogs().AskPassword(QStringLiteral("Enter password"), ok);
    QString started;
    answers.Run<QInputDialog>([&started](QInputDialog *dialog) {
        started = dialog->textValue();
        dialog->setTextValue(QStringLiteral("Suppliers"));
        dialog->accept();
    });
    QString name = QStringLiteral("start");
    const bool named = kiv::GetUserDialogs().AskText(QStringLiteral("Insert table name"), name);
    // Put back before any check: a failing QCOMPARE or QVERIFY returns from the function at once
    // and would leave the global setting pointing at the destroyed local object.
    kiv::SetUserDialogs(previous);

    // The box was closed with Qt's Discard button, and the caller gets the answer as a UserDialogs
    // value.
    QCOMPARE(answer, int(kiv::UserDialogs::Discard));
    const ModalDialogs::Seen box = answers.Answered().first();
    QCOMPARE(box.className, QStringLiteral("QMessageBox"));
    QCOMPARE(box.title, GetAppName());
    QVERIFY(box.buttons.contains(QStringLiteral("Don't Save")));
    QVERIFY(ok);
    QCOMPARE(password, QStringLiteral("secret"));
    // The dialogs are recorded in the order they were answered: the question at 0, the password at
    // 1 and the table name last.
    QCOMPARE(answers.Answered().at(1).text, QStringLiteral("Enter password"));
    QVERIFY(named);
    QCOMPARE(started, QStringLiteral("start"));
    QCOMPARE(name, QStringLiteral("Suppliers"));
    QCOMPARE(answers.Answered().last().text, QStringLiteral("Insert table name"));
}

// Creates the QApplication that widgets need and runs the private slots. The moc output is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
