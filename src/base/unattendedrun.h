#pragma once

#include "kivcartmgr.h"
#include "userdialogs.h"

#include <QString>

// A run that nobody watches: the program started for one command that ends the process
// afterwards. There is no person to answer, so no question may wait for one: every question
// takes its default answer at once and leaves its text in the message list, which the command
// writes into its log; whether the command did its work is then told by its exit code alone.
//
// GUI thread only.
namespace kiv {

// The questions of such a run: Ask answers its default button (without one, the answer that
// changes nothing: Cancel, else No, else the only button offered); passwords, prompts, file
// and folder choices and the report dialogs count as cancelled. Each question but the notice
// of a message (already in the list) is recorded as a message without document.
class UnattendedDialogs final : public UserDialogs
{
public:
    UnattendedDialogs() = default;
    // How many questions were answered without a person.
    [[nodiscard]] int QuestionCount() const { return m_questions; }

protected:
    int DoAsk(const QString &text, int buttons, int defaultButton, const QString &title,
              Icon icon) override;
    QString DoAskPassword(const QString &prompt, bool &ok) override;
    bool DoAskInteger(const QString &label, int &value, int minimum, int maximum) override;
    bool DoAskText(const QString &label, QString &text) override;
    bool DoShowNotice(const QString &text, const QString &helpId) override;
    QString DoChooseOpenFile(const QString &caption, const QString &dir,
                             const QString &filter) override;
    QString DoChooseSaveFile(const QString &caption, const QString &dir,
                             const QString &filter) override;
    QStringList DoChooseOpenFiles(const QString &caption, const QString &dir,
                                  const QString &filter) override;
    QString DoChooseDirectory(const QString &caption, const QString &dir) override;
    void DoBeep() override {}
    bool DoEditPageSetup(DatiDefTabStampa &setup, bool &blackAndWhite,
                         const QString &viewName) override;
    bool DoEditPageNumbering(int &firstNumber, QString &prefix) override;
    bool DoManageCompositions(const QString &title, const QStringList &names,
                              QString &name) override;
    bool DoChooseSaveAndDisplay(QString &fileName, const QString &filter, const QString &dir,
                                bool &display) override;
    bool DoChoosePrint(PrintChoice &choice) override;

private:
    void Record(const QString &text);

    int m_questions = 0;
};

// The new-file questions of such a run: the outline of a converted old file keeps the values
// proposed (its dialog's default button is OK), the choice of a new file's kind counts as
// cancelled. Both are recorded like the other questions.
class UnattendedNewFileDialogs final : public KivCartMgr::NewFileDialogs
{
public:
    bool ChooseNewFile(const ListaContCampo &templates, QString &templateFile,
                       IdApplicazione &kind, QLocale &locale) override;
    bool EditNewFileParams(ParametriNuovoFile &params, bool hideDecimals) override;
};

// Installs both for its lifetime; what was installed before comes back when it goes.
class UnattendedRun final
{
public:
    UnattendedRun();
    ~UnattendedRun();
    UnattendedRun(const UnattendedRun &) = delete;
    UnattendedRun &operator=(const UnattendedRun &) = delete;

    [[nodiscard]] int QuestionCount() const { return m_dialogs.QuestionCount(); }

private:
    UnattendedDialogs m_dialogs;
    UnattendedNewFileDialogs m_newFile;
    UserDialogs *m_previousDialogs = nullptr;
    KivCartMgr::NewFileDialogs *m_previousNewFile = nullptr;
};

} // namespace kiv
