/*
 * Stands in for the program's user dialogs and answers each question from a script instead of
 * showing a window. The Expect methods append answers to m_script; each Do method describes its
 * call as a Question and passes it to Take, which logs it and compares it with the first answer
 * only, so the order of the script matters. A match is moved to m_current and the Do method turns
 * it into its own return value. On a mismatch the test fails and the Do method falls back to a
 * refusal or, for DoAsk, to the default button.
 */
#include "scripteddialogs.h"

#include "waittool.h"

#include <QTest>

namespace {

// Wording for failure messages and debug output. The switch has no default, so compilers that
// check enum switches can point out a Kind that was added without a name.
QString KindName(ScriptedDialogs::Kind kind)
{
    switch (kind) {
    case ScriptedDialogs::Kind::Ask:
        return QStringLiteral("question");
    case ScriptedDialogs::Kind::Password:
        return QStringLiteral("password prompt");
    case ScriptedDialogs::Kind::Notice:
        return QStringLiteral("notice");
    case ScriptedDialogs::Kind::OpenFile:
        return QStringLiteral("open-file choice");
    case ScriptedDialogs::Kind::SaveFile:
        return QStringLiteral("save-file choice");
    case ScriptedDialogs::Kind::PageSetup:
        return QStringLiteral("page setup");
    case ScriptedDialogs::Kind::PageNumbering:
        return QStringLiteral("page numbering");
    case ScriptedDialogs::Kind::Compositions:
        return QStringLiteral("compositions");
    case ScriptedDialogs::Kind::SaveAndDisplay:
        return QStringLiteral("save-and-display");
    case ScriptedDialogs::Kind::Print:
        return QStringLiteral("print dialog");
    case ScriptedDialogs::Kind::Integer:
        return QStringLiteral("number prompt");
    case ScriptedDialogs::Kind::Text:
        return QStringLiteral("text prompt");
    case ScriptedDialogs::Kind::OpenFiles:
        return QStringLiteral("open-files choice");
    case ScriptedDialogs::Kind::Directory:
        return QStringLiteral("folder choice");
    }
    return QStringLiteral("?");
}

// Tells whether the progress display was paused at the moment of the question. Each Do method
// stores this in its Question before calling Take, so a test can check that the pause came before
// the dialog.
bool ProgressPaused()
{
    const WaitTool *tool = WaitTool::Instance();
    if (!tool || !tool->IsRunning())
        return false;
    // constLast() needs a non-empty list; this relies on a running tool having at least one entry.
    return tool->GetEntries().constLast().pause;
}

} // namespace

QDebug operator<<(QDebug debug, ScriptedDialogs::Kind kind)
{
    // Restores the caller's quoting when the operator returns; otherwise noquote() would carry on
    // to whatever is streamed next.
    QDebugStateSaver saver(debug);
    debug.noquote() << KindName(kind);
    return debug;
}

ScriptedDialogs::ScriptedDialogs() : m_previous(kiv::SetUserDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    // The earlier dialogs come back first, whatever the check below reports. Nested objects must
    // therefore be destroyed in reverse order of creation.
    kiv::SetUserDialogs(m_previous);
    if (!m_script.isEmpty() && !QTest::currentTestFailed()) {
        QStringList left;
        for (const Answer &answer : qAsConst(m_script))
            left.append(KindName(answer.kind));
        Fail(QStringLiteral("scripted answers never asked for: ") + left.join(QLatin1String(", ")));
    }
}

// An empty textPart accepts any question text. Whether the button is really offered is only known,
// and checked, in DoAsk.
ScriptedDialogs &ScriptedDialogs::ExpectAsk(int answer, const QString &textPart)
{
    Answer a;
    a.kind = Kind::Ask;
    a.textPart = textPart;
    a.button = answer;
    m_script.append(a);
    return *this;
}

// With ok false the prompt counts as cancelled and the answer text is not handed out.
ScriptedDialogs &ScriptedDialogs::ExpectPassword(const QString &answer, bool ok,
                                                 const QString &textPart)
{
    Answer a;
    a.kind = Kind::Password;
    a.textPart = textPart;
    a.text = answer;
    a.flag = ok;
    m_script.append(a);
    return *this;
}

// dontWarn becomes the return value of DoShowNotice.
ScriptedDialogs &ScriptedDialogs::ExpectNotice(bool dontWarn, const QString &textPart)
{
    Answer a;
    a.kind = Kind::Notice;
    a.textPart = textPart;
    a.flag = dontWarn;
    m_script.append(a);
    return *this;
}

// An empty path gives the caller the same result as a question that found no answer.
ScriptedDialogs &ScriptedDialogs::ExpectOpenFile(const QString &path, const QString &textPart)
{
    Answer a;
    a.kind = Kind::OpenFile;
    a.textPart = textPart;
    a.text = path;
    m_script.append(a);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::ExpectOpenFiles(const QStringList &paths,
                                                  const QString &textPart)
{
    Answer a;
    a.kind = Kind::OpenFiles;
    a.textPart = textPart;
    a.texts = paths;
    m_script.append(a);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::ExpectSaveFile(const QString &path, const QString &textPart)
{
    Answer a;
    a.kind = Kind::SaveFile;
    a.textPart = textPart;
    a.text = path;
    m_script.append(a);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::ExpectDirectory(const QString &path, const QString &textPart)
{
    Answer a;
    a.kind = Kind::Directory;
    a.textPart = textPart;
    a.text = path;
    m_script.append(a);
    return *this;
}

// This answer is a callable, run with the caller's values when the question comes; its result
// becomes the result of the dialog. There is no text condition, so only the kind and the order
// have to fit. The other callable answers below work the same way.
ScriptedDialogs &ScriptedDialogs::ExpectPageSetup(PageSetupAnswer answer)
{
    Answer a;
    a.kind = Kind::PageSetup;
    a.pageSetup = std::move(answer);
    m_script.append(a);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::ExpectPageNumbering(PageNumberingAnswer answer)
{
    Answer a;
    a.kind = Kind::PageNumbering;
    a.pageNumbering = std::move(answer);
    m_script.append(a);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::ExpectCompositions(CompositionsAnswer answer)
{
    Answer a;
    a.kind = Kind::Compositions;
    a.compositions = std::move(answer);
    m_script.append(a);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::ExpectSaveAndDisplay(SaveAndDisplayAnswer answer)
{
    Answer a;
    a.kind = Kind::SaveAndDisplay;
    a.saveAndDisplay = std::move(answer);
    m_script.append(a);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::ExpectPrint(PrintAnswer answer)
{
    Answer a;
    a.kind = Kind::Print;
    a.print = std::move(answer);
    m_script.append(a);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::ExpectInteger(int answer, bool ok, const QString &textPart)
{
    Answer a;
    a.kind = Kind::Integer;
    a.textPart = textPart;
    a.number = answer;
    a.flag = ok;
    m_script.append(a);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::ExpectText(const QString &answer, bool ok,
                                             const QString &textPart)
{
    Answer a;
    a.kind = Kind::Text;
    a.textPart = textPart;
    a.text = answer;
    a.flag = ok;
    m_script.append(a);
    return *this;
}

// Takes effect only once the script is empty. While answers are left, a question that does not fit
// the first one still fails the test.
ScriptedDialogs &ScriptedDialogs::CancelWhenUnscripted()
{
    m_cancelUnscripted = true;
    return *this;
}

// Returns to the caller after marking the failure, so every path that calls it still has to
// produce an answer for the code under test.
void ScriptedDialogs::Fail(const QString &error)
{
    m_errors.append(error);
    // Through the verify path, unlike qFail, so that a test may announce the failure with
    // QEXPECT_FAIL when the failing itself is what it checks.
    const QByteArray text = (QStringLiteral("ScriptedDialogs: ") + error).toUtf8();
    QTest::qVerify(false, "scripted question", text.constData(), __FILE__, __LINE__);
}

// Finds the answer for a question, or fails the test and returns null. The pointer refers to
// m_current and holds only until the next call of Take overwrites it.
const ScriptedDialogs::Answer *ScriptedDialogs::Take(const Question &question)
{
    // Logged before any matching, so the list also contains questions that were unexpected or
    // cancelled.
    m_asked.append(question);
    const QString asked =
        KindName(question.kind) + QStringLiteral(" \"") + question.text + QLatin1Char('"');
    if (m_script.isEmpty() && m_cancelUnscripted) {
        m_current = Answer();
        m_current.kind = question.kind;
        // The first offered button in this order wins: a question with Yes and No is answered No,
        // one with No and Cancel is answered Cancel.
        for (int button : {Cancel, No, Close, Abort, Ignore}) {
            if (question.buttons & button) {
                m_current.button = button;
                break;
            }
        }
        // None of the refusing buttons was offered. x & -x keeps the lowest set bit: buttons 0x6
        // give 0x2, and 0 stays 0 for questions without buttons.
        if (m_current.button == NoButton)
            m_current.button = question.buttons & -question.buttons; // the lowest one offered
        return &m_current;
    }
    if (m_script.isEmpty()) {
        Fail(QStringLiteral("unexpected ") + asked + QStringLiteral(": no answer left"));
        return nullptr;
    }
    // On either mismatch below, the answer stays at the front of the script, where a later
    // question can still use it.
    const Answer &next = m_script.constFirst();
    if (next.kind != question.kind) {
        Fail(QStringLiteral("unexpected ") + asked + QStringLiteral(", expected a ") +
             KindName(next.kind));
        return nullptr;
    }
    // The comparison is case-sensitive and looks at the question's text only, not at its detail or
    // filter.
    if (!next.textPart.isEmpty() && !question.text.contains(next.textPart)) {
        Fail(QStringLiteral("unexpected ") + asked + QStringLiteral(", expected a text with \"") +
             next.textPart + QLatin1Char('"'));
        return nullptr;
    }
    // Moved into a member because next refers to an element that leaves the list here, while the
    // caller still needs the answer.
    m_current = m_script.takeFirst();
    return &m_current;
}

int ScriptedDialogs::DoAsk(const QString &text, int buttons, int defaultButton,
                           const QString &title, Icon)
{
    Question q;
    q.kind = Kind::Ask;
    q.text = text;
    q.detail = title;
    q.buttons = buttons;
    q.defaultButton = defaultButton;
    q.progressPaused = ProgressPaused();
    const Answer *answer = Take(q);
    // The code under test must go on even though the test has failed, and the default button is a
    // choice it offered itself.
    if (!answer)
        return defaultButton;
    // All bits of the scripted button must be among those offered: with buttons 0x6, 0x2 passes
    // and 0x8 fails. A value of zero would pass that mask for any buttons, hence the separate test
    // for NoButton.
    if ((buttons & answer->button) != answer->button || answer->button == NoButton)
        Fail(QStringLiteral("scripted button 0x%1 is not offered by \"%2\" (buttons 0x%3)")
                 .arg(QString::number(answer->button, 16), text, QString::number(buttons, 16)));
    // Returned even when the check above failed; the failure is already reported.
    return answer->button;
}

QString ScriptedDialogs::DoAskPassword(const QString &prompt, bool &ok)
{
    Question q;
    q.kind = Kind::Password;
    q.text = prompt;
    q.progressPaused = ProgressPaused();
    const Answer *answer = Take(q);
    // ok is set on every path, so a missing answer looks like a cancelled prompt to the caller.
    ok = answer && answer->flag;
    return ok ? answer->text : QString();
}

bool ScriptedDialogs::DoAskInteger(const QString &label, int &value, int minimum, int maximum)
{
    Question q;
    q.kind = Kind::Integer;
    q.text = label;
    // Keeps the value proposed to the user, before the answer replaces it.
    q.value = value;
    q.minimum = minimum;
    q.maximum = maximum;
    q.progressPaused = ProgressPaused();
    const Answer *answer = Take(q);
    if (!answer || !answer->flag)
        return false;
    // Written only for an accepted answer; on refusal the caller's value stays as it was. The
    // number is not held against minimum and maximum, which are just recorded for the test.
    value = answer->number;
    return true;
}

bool ScriptedDialogs::DoAskText(const QString &label, QString &text)
{
    Question q;
    q.kind = Kind::Text;
    q.text = label;
    // The text proposed to the user, kept because an accepted answer overwrites it below.
    q.detail = text;
    q.progressPaused = ProgressPaused();
    const Answer *answer = Take(q);
    if (!answer || !answer->flag)
        return false;
    text = answer->text;
    return true;
}

bool ScriptedDialogs::DoShowNotice(const QString &text, const QString &helpId)
{
    Question q;
    q.kind = Kind::Notice;
    q.text = text;
    q.detail = helpId;
    q.progressPaused = ProgressPaused();
    const Answer *answer = Take(q);
    // A notice without a matching answer returns false, the same as one scripted with dontWarn
    // false.
    return answer && answer->flag;
}

QString ScriptedDialogs::DoChooseOpenFile(const QString &caption, const QString &dir,
                                          const QString &filter)
{
    Question q;
    q.kind = Kind::OpenFile;
    q.text = caption;
    q.detail = dir;
    q.filter = filter;
    q.progressPaused = ProgressPaused();
    const Answer *answer = Take(q);
    return answer ? answer->text : QString();
}

// Unlike the single-file choice, the filter is not recorded here, so a test cannot check it.
QStringList ScriptedDialogs::DoChooseOpenFiles(const QString &caption, const QString &dir,
                                              const QString &)
{
    Question q;
    q.kind = Kind::OpenFiles;
    q.text = caption;
    q.detail = dir;
    q.progressPaused = ProgressPaused();
    const Answer *answer = Take(q);
    return answer ? answer->texts : QStringList();
}

QString ScriptedDialogs::DoChooseSaveFile(const QString &caption, const QString &dir,
                                          const QString &filter)
{
    Question q;
    q.kind = Kind::SaveFile;
    q.text = caption;
    q.detail = dir;
    q.filter = filter;
    q.progressPaused = ProgressPaused();
    const Answer *answer = Take(q);
    return answer ? answer->text : QString();
}

QString ScriptedDialogs::DoChooseDirectory(const QString &caption, const QString &dir)
{
    Question q;
    q.kind = Kind::Directory;
    q.text = caption;
    q.detail = dir;
    q.progressPaused = ProgressPaused();
    const Answer *answer = Take(q);
    return answer ? answer->text : QString();
}

bool ScriptedDialogs::DoEditPageSetup(DatiDefTabStampa &setup, bool &blackAndWhite,
                                      const QString &viewName)
{
    Question q;
    q.kind = Kind::PageSetup;
    q.text = viewName;
    q.progressPaused = ProgressPaused();
    const Answer *answer = Take(q);
    // The order of the tests matters: Take may return null, and the callable may be empty, as it
    // is when an unscripted question is cancelled. Both count as a refusal.
    return answer && answer->pageSetup && answer->pageSetup(setup, blackAndWhite);
}

bool ScriptedDialogs::DoEditPageNumbering(int &firstNumber, QString &prefix)
{
    Question q;
    // No text is recorded for this question, so a failure message shows empty quotes after the
    // kind.
    q.kind = Kind::PageNumbering;
    q.progressPaused = ProgressPaused();
    const Answer *answer = Take(q);
    return answer && answer->pageNumbering && answer->pageNumbering(firstNumber, prefix);
}

bool ScriptedDialogs::DoManageCompositions(const QString &title, const QStringList &names,
                                           QString &name)
{
    Question q;
    q.kind = Kind::Compositions;
    q.text = title;
    q.progressPaused = ProgressPaused();
    const Answer *answer = Take(q);
    // The names are passed to the callable but are not part of the logged question; a test that
    // wants to check them has to do so there.
    return answer && answer->compositions && answer->compositions(names, name);
}

bool ScriptedDialogs::DoChooseSaveAndDisplay(QString &fileName, const QString &,
                                             const QString &dir, bool &display)
{
    Question q;
    q.kind = Kind::SaveAndDisplay;
    // Logged before the callable runs, so the question holds the proposed file name and not the
    // one chosen.
    q.text = fileName;
    q.detail = dir;
    q.progressPaused = ProgressPaused();
    const Answer *answer = Take(q);
    return answer && answer->saveAndDisplay && answer->saveAndDisplay(fileName, display);
}

bool ScriptedDialogs::DoChoosePrint(kiv::PrintChoice &choice)
{
    Question q;
    q.kind = Kind::Print;
    // Only the printer name goes into the log; the other settings can be seen and changed in the
    // callable alone, which receives the whole choice.
    q.text = choice.printerName;
    q.progressPaused = ProgressPaused();
    const Answer *answer = Take(q);
    return answer && answer->print && answer->print(choice);
}
