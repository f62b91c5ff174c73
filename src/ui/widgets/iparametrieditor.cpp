/*
 * Default behaviour for objects that edit one feature's parameters and exchange them with a store
 * of named compositions. GetParametri answers null here, and the two edit operations answer false,
 * so an implementer overrides what its feature supports. The ModificaPreferitoComune overloads
 * carry the shared editing flow of load, dialog and save: one takes a callback that runs the
 * dialog, the other makes that callback from a dialog creator.
 */
#include "iparametrieditor.h"

#include "apptext.h"
#include "classelistapreferiti.h"
#include "dlgbase.h"
#include "dlgpreferiti.h"
#include "idlgtab.h"
#include "ipreferiti.h"
#include "parametridlgxml.h"

IParametriEditor::~IParametriEditor() = default;

void IParametriEditor::ReimpostaParametri()
{
    // The name is reset even when there is no parameter object.
    nomePreferito = AppText(AppText::PREFERITI_DEFAULT).GetText();
    if (ParametriDlgXML *parameters = GetParametri())
        parameters->Reset();
}

bool IParametriEditor::GestisciPreferiti(IPreferiti *store, QWidget *parent)
{
    DlgPreferiti dialog(store, this, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Saving leaves nomePreferito alone; in this class only a reset or a successful load changes it.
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
    // The tests run left to right, so the store is asked only when both pointers are set, and
    // nomePreferito keeps the earlier name after a failed load.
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

bool IParametriEditor::ModificaPreferitoComune(IPreferiti *store, QString &name,
                                               ParametriDlgXML &parameters,
                                               const EseguiDialogoPreferito &dialog)
{
    if (!store || !dialog)
        return false;
    // A name the store does not have yet (the default one on first use) opens the
    // parameters as they are.
    (void)store->GetParametriPreferito(name, parameters);
    DialogoPreferito run;
    run.nome = name;
    run.nomi = store->GetListaPreferiti();
    run.pagina = store->GetLastPageIndex();
    const bool accepted = dialog(run);
    store->SetLastPageIndex(run.pagina);
    if (!accepted)
        return false;
    // A page that gives no name back keeps the composition's own.
    const QString typed = run.nome.isEmpty() ? name : run.nome;
    // Renaming "A" to "B" removes "A" and then saves "B"; an unchanged name is simply saved again;
    // starting from NomeDefault, the default entry stays and "B" is saved beside it. The store's
    // answers are not passed on: true means that the dialog was accepted.
    if (typed != name && name != ClasseListaPreferiti::NomeDefault)
        (void)store->EliminaPreferito(name);
    (void)store->SalvaPreferito(typed, parameters);
    name = typed;
    return true;
}

bool IParametriEditor::ModificaPreferitoComune(IPreferiti *store, QString &name,
                                               ParametriDlgXML &parameters,
                                               const CreaDialogoPreferito &create, QWidget *parent)
{
    // An empty creator has to be caught here: the lambda below always counts as a callable, so the
    // other overload's test of its dialog argument would not notice.
    if (!create)
        return false;
    // Capturing by reference works because the other overload calls the lambda before it returns
    // and keeps no copy.
    return ModificaPreferitoComune(store, name, parameters,
                                   [&create, &parameters, parent](DialogoPreferito &run) {
                                       const std::unique_ptr<DlgBase> dialog = create(parent);
                                       auto *tabs = dynamic_cast<IDlgTab *>(dialog.get());
                                       // A null dialog also casts to null, so this one test covers
                                       // a dialog that could not be built and one that is no
                                       // IDlgTab. run.pagina is then unchanged and the store gets
                                       // its own page index back.
                                       if (!tabs)
                                           return false;
                                       // The composition page is added before a page is selected,
                                       // because the remembered page may be that very one.
                                       tabs->AddTabPreferito(run.nome, &parameters, run.nomi);
                                       tabs->SetCurrentTab(run.pagina);
                                       const bool accepted = dialog->exec() == QDialog::Accepted;
                                       run.pagina = tabs->GetCurrentTab();
                                       run.nome = accepted ? tabs->GetNomePreferito() : run.nome;
                                       return accepted;
                                   });
}
