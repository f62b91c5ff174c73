/*
 * Puts questions, notices and file choices on screen with Qt's dialogs and the program's own
 * boxes, and turns the answers into the plain values that the logic works with. Calls arrive
 * through the UserDialogs interface. Nothing is kept between calls; where a box gets a parent, it
 * is the window active at that moment.
 */
#include "widgetuserdialogs.h"

#include "contexthelp.h"
#include "cprogrversion.h"
#include "inputdialog.h"
#include "kivmessagebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kiv {

namespace {

QString TitleOr(const QString &title)
{
    return title.isEmpty() ? GetAppName() : title;
}

} // namespace

// The logic's questions are the widgets' own boxes, so that both look and behave alike.
int WidgetUserDialogs::DoAsk(const QString &text, int buttons, int defaultButton,
                             const QString &title, Icon icon)
{
    // Button and icon numbers are cast straight to Qt's enums, so the values of UserDialogs must
    // stay equal to those of QMessageBox. A buttons value of 0 becomes Ok, so the box has a button
    // to close it.
    const auto set = static_cast<QMessageBox::StandardButtons>(buttons ? buttons : Ok);
    const auto preferred = static_cast<QMessageBox::StandardButton>(defaultButton);
    if (icon == Question && title.isEmpty())
        return KivMessageBox::Question(text, set, preferred, nullptr);
    return kiv::ShowMessageBox(static_cast<QMessageBox::Icon>(icon), TitleOr(title), text, set,
                               preferred, nullptr, true);
}

QString WidgetUserDialogs::DoAskPassword(const QString &prompt, bool &ok)
{
    QString password;
    // The comparison is with the exact English text: that prompt, or none, leaves the wording to
    // InputDialog, and any other text is shown as given.
    ok = prompt.isEmpty() || prompt == QLatin1String("Enter password")
             ? InputDialog::GetPassword(password, QApplication::activeWindow())
             : InputDialog::GetPassword(prompt, password, QApplication::activeWindow());
    return ok ? password : QString();
}

// TODO(issue 68): the message notice dialog takes the place of this box.
bool WidgetUserDialogs::DoAskInteger(const QString &label, int &value, int minimum, int maximum)
{
    return InputDialog::GetInteger(label, value, minimum, maximum, QApplication::activeWindow());
}

bool WidgetUserDialogs::DoShowNotice(const QString &text, const QString &helpId)
{
    QMessageBox box(QMessageBox::Warning, GetAppName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    QPushButton *help = nullptr;
    if (!helpId.isEmpty())
        help = box.addButton(QMessageBox::Help);
    auto *dontWarn = new QCheckBox(QApplication::translate("WidgetUserDialogs", "Don't warn"));
    box.setCheckBox(dontWarn);
    box.exec();
    // Help also ends the box, so the topic opens only after exec returns. The tick is returned
    // whichever button closed the box.
    if (help && box.clickedButton() == help)
        OpenHelpTopic(helpId);
    return dontWarn->isChecked();
}

QString WidgetUserDialogs::DoChooseOpenFile(const QString &caption, const QString &dir,
                                            const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, dir, filter);
}

QString WidgetUserDialogs::DoChooseSaveFile(const QString &caption, const QString &dir,
                                            const QString &filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, dir, filter);
}

void WidgetUserDialogs::DoBeep()
{
    QApplication::beep();
}

} // namespace kiv
