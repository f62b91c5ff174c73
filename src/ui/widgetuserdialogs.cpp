#include "widgetuserdialogs.h"

#include "contexthelp.h"
#include "cprogrversion.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kiv {

namespace {

QString TitleOr(const QString &title)
{
    return title.isEmpty() ? GetAppName() : title;
}

} // namespace

int WidgetUserDialogs::DoAsk(const QString &text, int buttons, int defaultButton,
                             const QString &title, Icon icon)
{
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), TitleOr(title), text,
                    static_cast<QMessageBox::StandardButtons>(buttons ? buttons : Ok),
                    QApplication::activeWindow());
    if (defaultButton)
        box.setDefaultButton(static_cast<QMessageBox::StandardButton>(defaultButton));
    return box.exec();
}

QString WidgetUserDialogs::DoAskPassword(const QString &prompt, bool &ok)
{
    return QInputDialog::getText(QApplication::activeWindow(), GetAppName(), prompt,
                                 QLineEdit::Password, QString(), &ok);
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
