#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;

// The "Message" notice shown over the active window when a new message is posted and the
// message display is on: the message in its two-line form, a "&Don't warn" box that the
// caller reads afterwards to switch the display off, Ok and Help (the message's help page, or
// a beep for a message without one; the notice stays open). Built on the stack and run with
// exec(), which pauses the progress service; GUI thread only.
class DlgAvvisaMessaggi : public QDialog
{
    Q_OBJECT
public:
    // text: the message without document names, location and text on two lines; helpId:
    // the message's help topic, empty for none.
    DlgAvvisaMessaggi(const QString &text, const QString &helpId, QWidget *parent = nullptr);

    [[nodiscard]] bool IsDontWarnChecked() const;

public slots:
    int exec() override;

protected slots:
    virtual void helpRequested();

private:
    QString m_helpId;
    QCheckBox *m_dontWarn = nullptr;
};
