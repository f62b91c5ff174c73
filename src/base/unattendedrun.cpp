/*
 * Answers the program's dialogs without showing them, for as long as an UnattendedRun object
 * lives. Its constructor swaps in the two sets of dialogs and remembers the former ones, and its
 * destructor puts them back. In between, a question leaves its text in the message list and
 * returns a default or a cancellation at once.
 */
#include "unattendedrun.h"

#include "appglobals.h"
#include "msgmgr.h"

#include <QCoreApplication>

namespace kiv {

namespace {

// Without a default, the answer that leaves things as they are: a run nobody watches must
// not do more than it was asked to.
int AnswerWithoutDefault(int buttons)
{
    // The order decides: with Yes and No offered the answer is No, with Ok and Cancel it is
    // Cancel. Ok comes last, taken only when none of the others is offered.
    for (int safe : {UserDialogs::Cancel, UserDialogs::No, UserDialogs::Abort,
                     UserDialogs::Close, UserDialogs::Ignore, UserDialogs::Ok}) {
        if (buttons & safe)
            return safe;
    }
    // One bit left alone is the only answer there is.
    for (int bit = 0; bit < 31; ++bit) {
        if (buttons & (1 << bit))
            return 1 << bit;
    }
    return UserDialogs::NoButton;
}

// The texts of the widget layer's dialogs, in their own translation context, so that the log
// names them as the user would see them.
QString DialogTitle(const char *context, const char *title)
{
    return QCoreApplication::translate(context, title);
}

void RecordText(const QString &text)
{
    // Without a message manager the text is dropped, though Record has counted the question by
    // then.
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->AddMessageText(text);
}

} // namespace

void UnattendedDialogs::Record(const QString &text)
{
    ++m_questions;
    RecordText(text);
}

int UnattendedDialogs::DoAsk(const QString &text, int buttons, int defaultButton,
                             const QString &, Icon)
{
    Record(text);
    // A given default is returned as it is, without a check that it is among the buttons.
    return defaultButton != NoButton ? defaultButton : AnswerWithoutDefault(buttons);
}

QString UnattendedDialogs::DoAskPassword(const QString &prompt, bool &ok)
{
    Record(prompt);
    ok = false;
    return QString();
}

bool UnattendedDialogs::DoAskInteger(const QString &label, int &, int, int)
{
    Record(label);
    // As in the other cancelled prompts, the caller's value stays untouched, so only the result
    // tells that there was no answer.
    return false;
}

bool UnattendedDialogs::DoAskText(const QString &label, QString &)
{
    Record(label);
    return false;
}

bool UnattendedDialogs::DoShowNotice(const QString &, const QString &)
{
    // The notice only shows a message the list holds already.
    return false;
}

QString UnattendedDialogs::DoChooseOpenFile(const QString &caption, const QString &,
                                            const QString &)
{
    Record(caption);
    return QString();
}

QString UnattendedDialogs::DoChooseSaveFile(const QString &caption, const QString &,
                                            const QString &)
{
    Record(caption);
    return QString();
}

QStringList UnattendedDialogs::DoChooseOpenFiles(const QString &caption, const QString &,
                                                 const QString &)
{
    Record(caption);
    return QStringList();
}

QString UnattendedDialogs::DoChooseDirectory(const QString &caption, const QString &)
{
    Record(caption);
    return QString();
}

bool UnattendedDialogs::DoEditPageSetup(DatiDefTabStampa &, bool &, const QString &viewName)
{
    Record(viewName);
    return false;
}

bool UnattendedDialogs::DoEditPageNumbering(int &, QString &)
{
    Record(DialogTitle("DlgNumerazionePagina", "Page numbering"));
    return false;
}

bool UnattendedDialogs::DoManageCompositions(const QString &title, const QStringList &,
                                             QString &)
{
    Record(title);
    return false;
}

bool UnattendedDialogs::DoChooseSaveAndDisplay(QString &fileName, const QString &,
                                               const QString &, bool &)
{
    // The dialog receives no caption, so the proposed file name stands for the question in the
    // list.
    Record(fileName);
    return false;
}

bool UnattendedDialogs::DoChoosePrint(PrintChoice &choice)
{
    Record(choice.printerName);
    return false;
}

bool UnattendedNewFileDialogs::ChooseNewFile(const ListaContCampo &, QString &,
                                             IdApplicazione &, QLocale &)
{
    // Goes to RecordText directly: this class has no counter, so new-file questions do not show up
    // in QuestionCount.
    RecordText(DialogTitle("DlgKivCartellaCreaNuova", "Create new file"));
    return false;
}

bool UnattendedNewFileDialogs::EditNewFileParams(ParametriNuovoFile &, bool)
{
    RecordText(DialogTitle("DlgKivCartellaImpostazioniNuova", "Outline to create new file"));
    // True accepts the outline with the parameters exactly as the caller filled them in.
    return true;
}

// m_dialogs is declared before m_previousDialogs and so is already constructed when its address is
// installed here.
UnattendedRun::UnattendedRun() : m_previousDialogs(SetUserDialogs(&m_dialogs))
{
    if (KivCartMgr *manager = ToolMgr::GetCartMgr())
        m_previousNewFile = manager->SetNewFileDialogs(&m_newFile);
}

UnattendedRun::~UnattendedRun()
{
    if (KivCartMgr *manager = ToolMgr::GetCartMgr()) {
        // Dialogs that someone else installed during the run are left in place.
        if (manager->GetNewFileDialogs() == &m_newFile)
            manager->SetNewFileDialogs(m_previousNewFile);
    }
    // Done without such a test, so runs that overlap must end in the reverse order of their start.
    // The members are destroyed only after this body, so the installed pointer stays valid until
    // it is replaced.
    SetUserDialogs(m_previousDialogs);
}

} // namespace kiv
