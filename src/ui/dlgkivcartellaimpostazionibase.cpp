/*
 * Lets the user edit the two header texts of a document's base data in a small modal form. Run()
 * is the way in: it passes the call to the installed runner if there is one, and otherwise builds
 * the dialog on the stack and executes it. The constructor fills the fields from the caller's
 * data, and accept() writes them back through the reference kept in m_data, so after Cancel the
 * data is as it was.
 */
#include "dlgkivcartellaimpostazionibase.h"

#include "datibasecartella.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <utility>

namespace {

// The one slot shared by SetRunner() and Run(). As a function-local static it is constructed at
// the first call, whatever the order in which other files initialise.
DlgKivCartellaImpostazioniBase::Runner &InstalledRunner()
{
    static DlgKivCartellaImpostazioniBase::Runner runner;
    return runner;
}

} // namespace

DlgKivCartellaImpostazioniBase::Runner DlgKivCartellaImpostazioniBase::SetRunner(Runner runner)
{
    return std::exchange(InstalledRunner(), std::move(runner));
}

bool DlgKivCartellaImpostazioniBase::Run(DatiBaseCartella &data, KivCartella *cartella,
                                         QWidget *parent)
{
    // An empty std::function tests false, so with no runner installed control falls through to the
    // dialog below.
    if (const Runner &runner = InstalledRunner())
        return runner(data, cartella, parent);
    DlgKivCartellaImpostazioniBase dialog(data, cartella, parent);
    return dialog.exec() == QDialog::Accepted;
}

DlgKivCartellaImpostazioniBase::DlgKivCartellaImpostazioniBase(DatiBaseCartella &data,
                                                               KivCartella * /*cartella*/,
                                                               QWidget *parent)
    : DlgBase(parent), m_data(data)
{
    setObjectName(QStringLiteral("DlgKivCartellaImpostazioniBase"));
    setWindowTitle(tr("File and accounting properties"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_headerLeft = new QLineEdit(data.intestazione1, this);
    m_headerLeft->setObjectName(QStringLiteral("headerLeftLineEdit"));
    m_headerRight = new QLineEdit(data.intestazione2, this);
    m_headerRight->setObjectName(QStringLiteral("headerRightLineEdit"));
    form->addRow(tr("Header left"), m_headerLeft);
    form->addRow(tr("Header right"), m_headerRight);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgKivCartellaImpostazioniBase::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            &DlgKivCartellaImpostazioniBase::helpRequested);
    layout->addWidget(buttons);
}

void DlgKivCartellaImpostazioniBase::accept()
{
    // Both texts are stored before the base class accepts, so the data is already up to date when
    // exec() returns to Run().
    m_data.intestazione1 = m_headerLeft->text();
    m_data.intestazione2 = m_headerRight->text();
    DlgBase::accept();
}
