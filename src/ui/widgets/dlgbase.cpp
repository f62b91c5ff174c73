#include "dlgbase.h"

#include "contexthelp.h"
#include "waittoolsuspend.h"

DlgBase::DlgBase(QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
{
}

int DlgBase::exec()
{
    // The guard ends the pause on every way out of the modal loop.
    const WaitToolSuspend pause;
    return QDialog::exec();
}

void DlgBase::helpRequested()
{
    OpenHelpTopic(QString::fromLatin1(metaObject()->className()));
}
