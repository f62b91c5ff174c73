#pragma once

#include "userdialogs.h"

namespace kiv {

// The user dialogs as the program shows them: message boxes, the password prompt, the notice
// with its "don't warn" box, the file dialogs and the system beep, each over the active
// window. Installed by main for the life of the application; tests install their own.
class WidgetUserDialogs final : public UserDialogs
{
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
    void DoBeep() override;
    bool DoEditPageSetup(DatiDefTabStampa &setup, bool &blackAndWhite,
                         const QString &viewName) override;
    bool DoEditPageNumbering(int &firstNumber, QString &prefix) override;
    bool DoChooseSaveAndDisplay(QString &fileName, const QString &filter, const QString &dir,
                                bool &display) override;
    bool DoChoosePrint(PrintChoice &choice) override;
};

} // namespace kiv
