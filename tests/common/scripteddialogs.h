#pragma once

#include "userdialogs.h"

#include <QDebug>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Test double of the user dialogs. A test scripts the questions it expects, in order, with
// their answers; the fake installs itself for its lifetime and answers from the script. A
// question that is not the next one scripted (other kind, or a text without the expected
// part), or one asked after the script ran out, fails the running test, is recorded in
// Errors() and is answered with the default. Answers left over when the fake is destroyed fail
// the test too, unless it has already failed. Beeps are counted, not scripted.
class ScriptedDialogs final : public kiv::UserDialogs
{
public:
    enum class Kind
    {
        Ask,
        Password,
        Notice,
        OpenFile,
        SaveFile,
        PageSetup,
        PageNumbering,
        Compositions,
        SaveAndDisplay,
        Print,
        Integer,
        Text,
        OpenFiles,
        Directory
    };

    // Answers of the report and print dialogs: each gets the values the dialog was opened
    // with, may change them and answers whether the user accepted.
    using PageSetupAnswer = std::function<bool(DatiDefTabStampa &setup, bool &blackAndWhite)>;
    using PageNumberingAnswer = std::function<bool(int &firstNumber, QString &prefix)>;
    using CompositionsAnswer = std::function<bool(const QStringList &names, QString &name)>;
    using SaveAndDisplayAnswer = std::function<bool(QString &fileName, bool &display)>;
    using PrintAnswer = std::function<bool(kiv::PrintChoice &choice)>;

    // One question as it was asked.
    struct Question
    {
        Kind kind = Kind::Ask;
        QString text;   // text, prompt or caption
        QString detail; // title, help id or folder
        int buttons = 0;
        int defaultButton = 0;
        bool progressPaused = false; // the progress service stood in a pause while asked
        int value = 0;               // an integer prompt's starting value and bounds
        int minimum = 0;
        int maximum = 0;
        QString filter; // a file choice's type filter
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // textPart: a part the asked text must contain; empty accepts any text.
    ScriptedDialogs &ExpectAsk(int answer, const QString &textPart = QString());
    ScriptedDialogs &ExpectPassword(const QString &answer, bool ok = true,
                                    const QString &textPart = QString());
    ScriptedDialogs &ExpectNotice(bool dontWarn = false, const QString &textPart = QString());
    ScriptedDialogs &ExpectOpenFile(const QString &path, const QString &textPart = QString());
    // The question's detail: the folder the chooser starts in.
    ScriptedDialogs &ExpectOpenFiles(const QStringList &paths, const QString &textPart = QString());
    ScriptedDialogs &ExpectSaveFile(const QString &path, const QString &textPart = QString());
    // The question's detail: the folder the chooser starts in. An empty path answers as
    // cancelled.
    ScriptedDialogs &ExpectDirectory(const QString &path, const QString &textPart = QString());
    // The question's text: the view name, the compositions' title, the proposed file name or
    // the printer name; its detail: the folder of a save.
    ScriptedDialogs &ExpectPageSetup(PageSetupAnswer answer);
    ScriptedDialogs &ExpectPageNumbering(PageNumberingAnswer answer);
    ScriptedDialogs &ExpectCompositions(CompositionsAnswer answer);
    ScriptedDialogs &ExpectSaveAndDisplay(SaveAndDisplayAnswer answer);
    ScriptedDialogs &ExpectPrint(PrintAnswer answer);
    // ok false answers as a cancelled prompt.
    ScriptedDialogs &ExpectInteger(int answer, bool ok = true, const QString &textPart = QString());
    // The question's detail: the text the prompt started on. ok false answers as cancelled.
    ScriptedDialogs &ExpectText(const QString &answer, bool ok = true,
                                const QString &textPart = QString());

    // From now on a question asked after the scripted answers ran out is recorded and answered
    // as cancelled instead of failing the test: Cancel where offered (else No, Close, Abort,
    // Ignore, the only button), prompts and choices cancelled. For walks over commands whose
    // questions cannot all be known in advance.
    ScriptedDialogs &CancelWhenUnscripted();

    QVector<Question> Questions() const { return m_asked; }
    QStringList Errors() const { return m_errors; }
    int RemainingAnswers() const { return m_script.size(); }
    int BeepCount() const { return m_beeps; }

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
    QString DoChooseDirectory(const QString &caption, const QString &dir) override;
    void DoBeep() override { ++m_beeps; }
    QStringList DoChooseOpenFiles(const QString &caption, const QString &dir,
                                  const QString &filter) override;
    bool DoEditPageSetup(DatiDefTabStampa &setup, bool &blackAndWhite,
                         const QString &viewName) override;
    bool DoEditPageNumbering(int &firstNumber, QString &prefix) override;
    bool DoManageCompositions(const QString &title, const QStringList &names,
                              QString &name) override;
    bool DoChooseSaveAndDisplay(QString &fileName, const QString &filter, const QString &dir,
                                bool &display) override;
    bool DoChoosePrint(kiv::PrintChoice &choice) override;

private:
    struct Answer
    {
        Kind kind = Kind::Ask;
        QString textPart;
        int button = 0;
        QString text;
        bool flag = false;
        PageSetupAnswer pageSetup;
        PageNumberingAnswer pageNumbering;
        CompositionsAnswer compositions;
        SaveAndDisplayAnswer saveAndDisplay;
        PrintAnswer print;
        int number = 0;
        QStringList texts;
    };

    // The scripted answer for this question, or null (error recorded) when it was not expected.
    const Answer *Take(const Question &question);
    void Fail(const QString &error);

    Q_DISABLE_COPY(ScriptedDialogs)

    kiv::UserDialogs *m_previous = nullptr;
    QVector<Answer> m_script;
    Answer m_current;
    QVector<Question> m_asked;
    QStringList m_errors;
    int m_beeps = 0;
    bool m_cancelUnscripted = false;
};

QDebug operator<<(QDebug debug, ScriptedDialogs::Kind kind);
