#pragma once

#include <QMessageBox>
#include <QString>

class MsgBase;
class QWidget;

// The message boxes of the program: errors, notices and questions, all titled with the
// application's name. Each box pauses the progress service while it is up (the busy cursor
// goes away and the time the user needs is not counted as work) and, without a parent, stands
// over the active window. Modal; every function returns after the user closed the box.
// GUI thread only.
namespace KivMessageBox {

void Information(const QString &text, QWidget *parent = nullptr);
void InformationButton(const QString &text, QMessageBox::StandardButton button,
                       QWidget *parent = nullptr);
void Critical(const QString &text, QWidget *parent = nullptr);
void CriticalButton(const QString &text, QMessageBox::StandardButton button,
                    QWidget *parent = nullptr);
// Discard reads "Don't Save" and Save "Save", as a document's closing question wants them.
QMessageBox::StandardButton Question(const QString &text, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton,
                                     QWidget *parent = nullptr);
bool QuestionOkCancel(const QString &text, QMessageBox::StandardButton defaultButton,
                      QWidget *parent = nullptr);
bool AskOkCancel(const QString &text, QWidget *parent = nullptr);
QMessageBox::StandardButton QuestionYesNoCancel(const QString &text,
                                                QMessageBox::StandardButton defaultButton,
                                                QWidget *parent = nullptr);
QMessageBox::StandardButton AskYesNoCancel(const QString &text, QWidget *parent = nullptr);
// Catalogue messages offer Help, which opens the message's help page and shows the box again,
// at most ten times.
void InformationMsg(MsgBase message, QWidget *parent = nullptr);
bool QuestionMsg(MsgBase message, QWidget *parent = nullptr);

} // namespace KivMessageBox

namespace kiv {

// The box every function above shows, for callers that choose icon and title themselves
// (an empty title means the application's name). No pause of its own.
QMessageBox::StandardButton ShowMessageBox(QMessageBox::Icon icon, const QString &title,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton,
                                           QWidget *parent, bool saveLabels);

} // namespace kiv
