/*
 * Shows four pages that edit one DatiBaseCartella, each given pointers into the caller's object.
 * Run is the entry point: it hands the call to the installed runner if there is one, else it
 * builds the dialog and turns the result of exec into true or false. A runner stays in force for
 * later calls until SetRunner replaces it.
 */
#include "dlgkivcartellaimpostazionibase.h"

#include "datibasecartella.h"
#include "tabkivcartella.h"
#include "tabtesti.h"

#include <utility>

namespace {

DlgKivCartellaImpostazioniBase::Runner &InstalledRunner()
{
    // Built on first use, so SetRunner works even when called while other static objects are still
    // being constructed.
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
    if (const Runner &runner = InstalledRunner())
        return runner(data, cartella, parent);
    DlgKivCartellaImpostazioniBase dialog(data, cartella, parent);
    return dialog.exec() == QDialog::Accepted;
}

DlgKivCartellaImpostazioniBase::DlgKivCartellaImpostazioniBase(DatiBaseCartella &data,
                                                               KivCartella * /*cartella*/,
                                                               QWidget *parent)
    : DlgTabBase(parent)
{
    setObjectName(QStringLiteral("DlgKivCartellaImpostazioniBase"));
    setWindowTitle(GetTitle());
    AddTabUsingTitle(new TabKivCartellaBase(&data, this));
    AddTabUsingTitle(new TabKivCartellaVaria(&data, this));
    AddTabUsingTitle(new TabKivCartellaPassword(&data, this));
    auto *texts = new TabKivCartellaTesti(&data.varLibereChiave, &data.varLibereValore, this);
    texts->SetChiaviModificabili(true);
    AddTabUsingTitle(texts);
}

QString DlgKivCartellaImpostazioniBase::GetTitle()
{
    return tr("File and accounting properties");
}
