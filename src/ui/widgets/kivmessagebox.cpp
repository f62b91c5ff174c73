/*
 * Runs the program's modal message boxes. The functions of KivMessageBox reach kiv::ShowMessageBox
 * through Show, which passes an empty title; ShowMessageBox builds the box and returns the button
 * pressed. Those that call Show hold a WaitToolSuspend until they return, while AskOkCancel,
 * QuestionYesNoCancel and AskYesNoCancel only forward and rely on the pause taken further down.
 * The two catalogue functions show their box in a loop, so that it returns after Help.
 */
#include "kivmessagebox.h"

#include "contexthelp.h"
#include "cprogrversion.h"
#include "msgbase.h"
#include "waittoolsuspend.h"

#include <QApplication>
#include <QPushButton>

namespace {

// The help page of a catalogue message may not answer the user's question; the box comes
// back after each Help, but not forever.
constexpr int MaxHelpRounds = 10;

// A box has no button object for a choice it was not given, so callers may name Save and Discard
// without checking which were asked for.
void Relabel(QMessageBox &box, QMessageBox::StandardButton which, const char *source)
{
    QAbstractButton *button = box.button(which);
    if (!button)
        return;
    // The context must match the one in the QT_TRANSLATE_NOOP marks at the calls: those only mark
    // the strings for extraction, and the translation happens here. An empty result keeps Qt's own
    // label.
    const QString text = QCoreApplication::translate("KivMessageBox", source);
    if (!text.isEmpty())
        button->setText(text);
}

QMessageBox::StandardButton Show(QMessageBox::Icon icon, const QString &text,
                                 QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton, QWidget *parent,
                                 bool saveLabels = false)
{
    return kiv::ShowMessageBox(icon, QString(), text, buttons, defaultButton, parent,
                               saveLabels);
}

} // namespace

namespace kiv {

QMessageBox::StandardButton ShowMessageBox(QMessageBox::Icon icon, const QString &title,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton,
                                           QWidget *parent, bool saveLabels)
{
    // activeWindow() may be null as well, in which case the box has no parent.
    QMessageBox box(icon, title.isEmpty() ? GetAppName() : title, text, buttons,
                    parent ? parent : QApplication::activeWindow());
    // With NoButton, QMessageBox chooses the default button itself.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Only the text changes; the answer is still Discard or Save.
    if (saveLabels) {
        Relabel(box, QMessageBox::Discard, QT_TRANSLATE_NOOP("KivMessageBox", "Don't Save"));
        Relabel(box, QMessageBox::Save, QT_TRANSLATE_NOOP("KivMessageBox", "Save"));
    }
    // The cast holds because the box has standard buttons only. Escape answers Cancel where Cancel
    // is offered.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace kiv

namespace KivMessageBox {

void Information(const QString &text, QWidget *parent)
{
    const WaitToolSuspend pause;
    Show(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::NoButton, parent);
}

void InformationButton(const QString &text, QMessageBox::StandardButton button,
                       QWidget *parent)
{
    const WaitToolSuspend pause;
    // The one button is also the default, so Enter presses it, and there is no answer to hand
    // back.
    Show(QMessageBox::Information, text, button, button, parent);
}

void Critical(const QString &text, QWidget *parent)
{
    const WaitToolSuspend pause;
    Show(QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::NoButton, parent);
}

void CriticalButton(const QString &text, QMessageBox::StandardButton button, QWidget *parent)
{
    const WaitToolSuspend pause;
    Show(QMessageBox::Critical, text, button, button, parent);
}

QMessageBox::StandardButton Question(const QString &text, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton, QWidget *parent)
{
    const WaitToolSuspend pause;
    // The save labels are always requested here; a set without Save and Discard, such as Yes, No
    // and Cancel, is not affected.
    return Show(QMessageBox::Question, text, buttons, defaultButton, parent, true);
}

bool QuestionOkCancel(const QString &text, QMessageBox::StandardButton defaultButton,
                      QWidget *parent)
{
    const WaitToolSuspend pause;
    // Anything but Ok, including Escape, gives false.
    return Show(QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel,
                defaultButton, parent)
           == QMessageBox::Ok;
}

bool AskOkCancel(const QString &text, QWidget *parent)
{
    return QuestionOkCancel(text, QMessageBox::Ok, parent);
}

QMessageBox::StandardButton QuestionYesNoCancel(const QString &text,
                                                QMessageBox::StandardButton defaultButton,
                                                QWidget *parent)
{
    return Question(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    defaultButton, parent);
}

QMessageBox::StandardButton AskYesNoCancel(const QString &text, QWidget *parent)
{
    return QuestionYesNoCancel(text, QMessageBox::Yes, parent);
}

void InformationMsg(MsgBase message, QWidget *parent)
{
    // One pause spans all rounds and the opening of the help page, so the progress service does
    // not resume between two boxes.
    const WaitToolSuspend pause;
    for (int helpRounds = 0; helpRounds < MaxHelpRounds; ++helpRounds) {
        // Close and Escape end the loop. A tenth Help still opens the page, but no further box
        // follows.
        if (Show(QMessageBox::Information, message.GetText(),
                 QMessageBox::Help | QMessageBox::Close, QMessageBox::Close, parent)
            != QMessageBox::Help)
            return;
        OpenHelpTopic(message.GetMsgId());
    }
}

bool QuestionMsg(MsgBase message, QWidget *parent)
{
    const WaitToolSuspend pause;
    for (int helpRounds = 0; helpRounds < MaxHelpRounds; ++helpRounds) {
        const QMessageBox::StandardButton answer =
            Show(QMessageBox::Question, message.GetText(),
                 QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Help, QMessageBox::Ok,
                 parent);
        if (answer != QMessageBox::Help)
            return answer == QMessageBox::Ok;
        OpenHelpTopic(message.GetMsgId());
    }
    // Reached after ten Help answers: the user has confirmed nothing, so the result is the same as
    // for Cancel.
    return false;
}

} // namespace KivMessageBox
