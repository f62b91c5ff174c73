/*
 * Puts every question to the user through a public method that opens a pause of the progress
 * service and then calls the protected virtual Do method of the installed dialogs. GetUserDialogs
 * picks the object that answers: the one last given to SetUserDialogs, or the built-in one while
 * that pointer is null. The built-in object writes the question to stderr and returns at once with
 * the default button or a cancelled result. Base versions of the optional Do methods cancel too,
 * so an implementation overrides only the dialogs it can show.
 */
#include "userdialogs.h"

#include "waittoolsuspend.h"

#include <cstdio>

namespace kiv {

namespace {

// The text is passed as an argument and not as the format, so a percent sign in a question prints
// as it is.
void WriteToStderr(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Answers without a user: tools, tests and early start-up must never block on a question
// nobody can see, and the question must still leave a trace.
class StderrDialogs final : public UserDialogs
{
protected:
    int DoAsk(const QString &text, int buttons, int defaultButton, const QString &title,
              Icon) override
    {
        // One arg call fills all four places in a single pass, so a "%1" inside the question's
        // text is not replaced in turn. Yes and No with No as the default logs buttons 0x14000 and
        // answer 0x10000.
        WriteToStderr(QStringLiteral("Question (%1, buttons 0x%2): %3 -> 0x%4")
                          .arg(title, QString::number(buttons, 16), text,
                               QString::number(defaultButton, 16)));
        return defaultButton;
    }
    QString DoAskPassword(const QString &prompt, bool &ok) override
    {
        WriteToStderr(QStringLiteral("Password: %1 -> cancelled").arg(prompt));
        ok = false;
        return QString();
    }
    bool DoAskInteger(const QString &label, int &value, int minimum, int maximum) override
    {
        WriteToStderr(QStringLiteral("Number: %1 (%2, %3 to %4) -> cancelled")
                          .arg(label, QString::number(value), QString::number(minimum),
                               QString::number(maximum)));
        return false;
    }
    bool DoShowNotice(const QString &text, const QString &helpId) override
    {
        // The false returned after this means "don't warn" was not ticked, so an unattended run
        // does not silence a notice.
        WriteToStderr(QStringLiteral("Message [%1]: %2").arg(helpId, text));
        return false;
    }
    QString DoChooseOpenFile(const QString &caption, const QString &dir, const QString &) override
    {
        WriteToStderr(QStringLiteral("Open file: %1 (%2) -> cancelled").arg(caption, dir));
        return QString();
    }
    QString DoChooseSaveFile(const QString &caption, const QString &dir, const QString &) override
    {
        WriteToStderr(QStringLiteral("Save file: %1 (%2) -> cancelled").arg(caption, dir));
        return QString();
    }
    void DoBeep() override { WriteToStderr(QStringLiteral("Beep")); }
};

StderrDialogs s_default;
// Null stands for the built-in dialogs; the object pointed to belongs to whoever installed it and
// must outlive its installation.
UserDialogs *s_installed = nullptr;

} // namespace

int UserDialogs::Ask(const QString &text, int buttons, int defaultButton, const QString &title,
                     Icon icon)
{
    // The pause needs a name: an unnamed temporary would end at the semicolon, before the question
    // is shown. It lasts until DoAsk has returned its answer.
    const WaitToolSuspend pause;
    return DoAsk(text, buttons, defaultButton, title, icon);
}

QString UserDialogs::AskPassword(const QString &prompt, bool &ok)
{
    const WaitToolSuspend pause;
    // Cleared first, so an implementation that returns without setting ok counts as cancelled.
    ok = false;
    return DoAskPassword(prompt, ok);
}

bool UserDialogs::AskInteger(const QString &label, int &value, int minimum, int maximum)
{
    const WaitToolSuspend pause;
    // The implementation works on a copy. If value is 5 and the user types 9 and then cancels, the
    // 9 is dropped and the caller still has 5.
    int answer = value;
    if (!DoAskInteger(label, answer, minimum, maximum))
        return false;
    // The answer is taken as it comes; keeping it between minimum and maximum is up to the
    // DoAskInteger override.
    value = answer;
    return true;
}

// Unlike the other base versions that cancel, this one writes nothing to stderr.
bool UserDialogs::DoAskInteger(const QString &, int &, int, int)
{
    return false;
}

bool UserDialogs::AskText(const QString &label, QString &text)
{
    const WaitToolSuspend pause;
    QString answer = text;
    if (!DoAskText(label, answer))
        return false;
    text = answer;
    return true;
}

bool UserDialogs::DoAskText(const QString &label, QString &)
{
    WriteToStderr(QStringLiteral("Text: %1 -> cancelled").arg(label));
    return false;
}

bool UserDialogs::ShowNotice(const QString &text, const QString &helpId)
{
    const WaitToolSuspend pause;
    return DoShowNotice(text, helpId);
}

QString UserDialogs::ChooseOpenFile(const QString &caption, const QString &dir,
                                    const QString &filter)
{
    const WaitToolSuspend pause;
    return DoChooseOpenFile(caption, dir, filter);
}

QString UserDialogs::ChooseSaveFile(const QString &caption, const QString &dir,
                                    const QString &filter)
{
    const WaitToolSuspend pause;
    return DoChooseSaveFile(caption, dir, filter);
}

QStringList UserDialogs::ChooseOpenFiles(const QString &caption, const QString &dir,
                                         const QString &filter)
{
    const WaitToolSuspend pause;
    return DoChooseOpenFiles(caption, dir, filter);
}

QStringList UserDialogs::DoChooseOpenFiles(const QString &caption, const QString &dir,
                                           const QString &filter)
{
    // Calls the Do method and not ChooseOpenFile, because ChooseOpenFiles already holds the pause.
    const QString path = DoChooseOpenFile(caption, dir, filter);
    // A cancelled choice must give an empty list, not a list holding one empty path.
    return path.isEmpty() ? QStringList() : QStringList{path};
}

QString UserDialogs::ChooseDirectory(const QString &caption, const QString &dir)
{
    const WaitToolSuspend pause;
    return DoChooseDirectory(caption, dir);
}

QString UserDialogs::DoChooseDirectory(const QString &caption, const QString &dir)
{
    WriteToStderr(QStringLiteral("Folder: %1 (%2) -> cancelled").arg(caption, dir));
    return QString();
}

// No pause here, since a beep waits for no answer.
void UserDialogs::Beep()
{
    DoBeep();
}

// The references go straight to the implementation, without the working copy AskInteger makes, so
// an override must leave them unchanged when it returns false. The same holds for the other report
// and print dialogs below.
bool UserDialogs::EditPageSetup(DatiDefTabStampa &setup, bool &blackAndWhite,
                                const QString &viewName)
{
    const WaitToolSuspend pause;
    return DoEditPageSetup(setup, blackAndWhite, viewName);
}

bool UserDialogs::EditPageNumbering(int &firstNumber, QString &prefix)
{
    const WaitToolSuspend pause;
    return DoEditPageNumbering(firstNumber, prefix);
}

bool UserDialogs::ManageCompositions(const QString &title, const QStringList &names,
                                     QString &name)
{
    const WaitToolSuspend pause;
    return DoManageCompositions(title, names, name);
}

bool UserDialogs::ChooseSaveAndDisplay(QString &fileName, const QString &filter,
                                       const QString &dir, bool &display)
{
    const WaitToolSuspend pause;
    return DoChooseSaveAndDisplay(fileName, filter, dir, display);
}

bool UserDialogs::ChoosePrint(PrintChoice &choice)
{
    const WaitToolSuspend pause;
    return DoChoosePrint(choice);
}

bool UserDialogs::DoEditPageSetup(DatiDefTabStampa &, bool &, const QString &viewName)
{
    WriteToStderr(QStringLiteral("Page setup: %1 -> cancelled").arg(viewName));
    return false;
}

bool UserDialogs::DoEditPageNumbering(int &, QString &)
{
    WriteToStderr(QStringLiteral("Page numbering -> cancelled"));
    return false;
}

bool UserDialogs::DoManageCompositions(const QString &title, const QStringList &, QString &)
{
    WriteToStderr(QStringLiteral("Compositions: %1 -> cancelled").arg(title));
    return false;
}

bool UserDialogs::DoChooseSaveAndDisplay(QString &fileName, const QString &, const QString &dir,
                                         bool &)
{
    WriteToStderr(QStringLiteral("Save: %1 (%2) -> cancelled").arg(fileName, dir));
    return false;
}

bool UserDialogs::DoChoosePrint(PrintChoice &choice)
{
    WriteToStderr(QStringLiteral("Print: %1 -> cancelled").arg(choice.printerName));
    return false;
}

// Passing the returned pointer back later restores the earlier state, null included, so temporary
// installations can nest if they are undone in reverse order.
UserDialogs *SetUserDialogs(UserDialogs *dialogs)
{
    UserDialogs *previous = s_installed;
    s_installed = dialogs;
    return previous;
}

// The choice is made at each call; a reference kept by a caller does not follow a later
// SetUserDialogs.
UserDialogs &GetUserDialogs()
{
    return s_installed ? *s_installed : static_cast<UserDialogs &>(s_default);
}

} // namespace kiv
