#include "dlgavvisamessaggi.h"

#include "contexthelp.h"
#include "userdialogs.h"
#include "waittoolsuspend.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

DlgAvvisaMessaggi::DlgAvvisaMessaggi(const QString &text, const QString &helpId, QWidget *parent)
    : QDialog(parent), m_helpId(helpId)
{
    setObjectName(QStringLiteral("DlgAvvisaMessaggi"));
    setWindowTitle(tr("Message"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("messageLabel"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    // The message comes from a document: shown as it is, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    layout->addWidget(label, 1);
    m_dontWarn = new QCheckBox(tr("&Don't warn"), this);
    m_dontWarn->setObjectName(QStringLiteral("dontWarnCheckBox"));
    layout->addWidget(m_dontWarn);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Help, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &DlgAvvisaMessaggi::helpRequested);
    // The notice comes while the user types: the keys that follow must close it, never tick
    // "Don't warn" (Space) or reach Help (a Tab, then Return or Space, opened help pages
    // nobody asked for). Return, Enter and Escape close it; Help stays a click or F1 away.
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    QPushButton *help = buttons->button(QDialogButtonBox::Help);
    help->setAutoDefault(false);
    help->setFocusPolicy(Qt::NoFocus);
    m_dontWarn->setFocusPolicy(Qt::ClickFocus);
    auto *helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, &DlgAvvisaMessaggi::helpRequested);
    ok->setFocus(Qt::OtherFocusReason);
}

bool DlgAvvisaMessaggi::IsDontWarnChecked() const
{
    return m_dontWarn->isChecked();
}

int DlgAvvisaMessaggi::exec()
{
    const WaitToolSuspend pause;
    return QDialog::exec();
}

void DlgAvvisaMessaggi::helpRequested()
{
    if (!m_helpId.isEmpty())
        OpenHelpTopic(m_helpId);
    else
        kiv::GetUserDialogs().Beep();
}
