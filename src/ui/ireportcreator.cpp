/*
 * Base behaviour shared by the parameter editors and report creators. Loading, saving, resetting
 * and describing reach the parameters through the virtual GetParametri, which answers null here,
 * so an implementer gets these operations by overriding that one method. The two option dialog
 * operations refuse until overridden. The store is handed in on each call and not kept.
 */
#include "ireportcreator.h"

#include "apptext.h"
#include "ipreferiti.h"
#include "parametridlgxml.h"
#include "userdialogs.h"

IParametriEditor::~IParametriEditor() = default;

void IParametriEditor::ReimpostaParametri()
{
    // The name goes back to the default even when there are no parameters to reset.
    nomePreferito = AppText(AppText::PREFERITI_DEFAULT).GetText();
    if (ParametriDlgXML *parameters = GetParametri())
        parameters->Reset();
}

// TODO(issue 69): the compositions manager dialog itself replaces the list of names asked
// here.
bool IParametriEditor::GestisciPreferiti(IPreferiti *store, QWidget *)
{
    if (!store)
        return false;
    QString name = store->GetUltimoSelezionato();
    if (!kiv::GetUserDialogs().ManageCompositions(store->GetTitolo(),
                                                  store->GetListaPreferiti(), name))
        return false;
    // Reached only on acceptance, so a refused dialog leaves the store's selection as it was.
    store->SetUltimoSelezionato(name);
    return true;
}

bool IParametriEditor::SalvaPreferito(IPreferiti *store, const QString &name)
{
    ParametriDlgXML *parameters = GetParametri();
    return store && parameters && store->SalvaPreferito(name, *parameters);
}

bool IParametriEditor::ModificaParametri(QWidget *)
{
    return false;
}

bool IParametriEditor::ModificaPreferito(IPreferiti *, QString &, QWidget *)
{
    return false;
}

bool IParametriEditor::CaricaPreferito(IPreferiti *store, const QString &name)
{
    ParametriDlgXML *parameters = GetParametri();
    // The name changes only after the store has filled the parameters, so a failed load keeps the
    // earlier one.
    if (!store || !parameters || !store->GetParametriPreferito(name, *parameters))
        return false;
    nomePreferito = name;
    return true;
}

void IParametriEditor::SetDescrizioneParametri(const QString &text)
{
    if (ParametriDlgXML *parameters = GetParametri())
        parameters->csDescrizioneParametri = text;
}

ParametriDlgXML *IParametriEditor::GetParametri()
{
    return nullptr;
}

QList<MsgMgrMessage> IReportCreator::GetMessaggiReport()
{
    return {};
}

QList<MsgMgrMessage> IReportCreator::GetMessaggiElementi()
{
    return {};
}

int IReportCreator::GetOrientamentoPagina()
{
    return 2;
}
