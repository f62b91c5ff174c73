/*
 * Runs the option dialogs of the accounting reports and conversions and moves what the user
 * accepts into the editors' live parameters. An editor fills a run record, and RunOptionsDialog
 * hands it to the installed hook or, without one, to the built-in dialogs. The same record brings
 * back the page last shown and, after acceptance, the composition name. Stored compositions go
 * through ModificaComposizione, which edits a separate record and touches the live one only once
 * the dialog is accepted. The hook is a single value shared by all the editors.
 */
#include "contabaseeditors.h"

#include "classelistapreferiti.h"
#include "dlgtabbase.h"
#include "ipreferiti.h"
#include "riassuntoiva_parametri.h"
#include "tabopzioniiva.h"

#include <QCoreApplication>

namespace {

// The composition page alone, until the features' own pages come.
class DlgOpzioniPreferito final : public DlgTabBase
{
public:
    explicit DlgOpzioniPreferito(QWidget *parent) : DlgTabBase(parent) {}
    QString GetTitle() override
    {
        return QCoreApplication::translate("ContaBaseWindow", "Composition");
    }
};

// The VAT summary's own dialog, on a copy that becomes the parameters only when accepted.
bool DialogoRiassuntoIva(ContaBaseOpzioniDialogo &run, RiassuntoIva_Parametri &parametri)
{
    RiassuntoIva_Parametri copy = parametri;
    DlgRiassuntoIva dialog(run.cont, copy, run.parent);
    // The composition tab gets the address of the copy, not of the caller's record, so Cancel also
    // drops whatever the tab changed there.
    if (run.conPreferito)
        dialog.AddTabPreferito(run.nomePreferito, &copy, run.nomi);
    dialog.SetCurrentTab(run.pagina);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Read before the result is tested, so the page is remembered after Cancel too.
    run.pagina = dialog.GetCurrentTab();
    if (!accepted)
        return false;
    parametri = copy;
    if (run.conPreferito)
        run.nomePreferito = dialog.GetNomePreferito();
    return true;
}

bool DialogoPredefinito(ContaBaseOpzioniDialogo &run)
{
    // A null record fails this cast as well and is then turned away by the check below. The VAT
    // parameters come first because their dialog also works without a composition, while the
    // fallback has nothing but the composition page to show.
    if (auto *vat = dynamic_cast<RiassuntoIva_Parametri *>(run.parametri))
        return DialogoRiassuntoIva(run, *vat);
    if (!run.conPreferito || !run.parametri)
        return false;
    DlgOpzioniPreferito dialog(run.parent);
    // This dialog works on the record itself, without a copy. ModificaComposizione passes its own
    // local record here, so a cancelled run still leaves the live parameters alone.
    dialog.AddTabPreferito(run.nomePreferito, run.parametri, run.nomi);
    dialog.SetCurrentTab(run.pagina);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    run.pagina = dialog.GetCurrentTab();
    if (accepted)
        run.nomePreferito = dialog.GetNomePreferito();
    return accepted;
}

ContaBaseOptionsDialog &OptionsDialogHook()
{
    // Built on the first call, so it can be used whatever the order in which static objects are
    // initialised. The reference returned lets the setter replace the value in place.
    static ContaBaseOptionsDialog hook;
    return hook;
}

bool RunOptionsDialog(ContaBaseOpzioniDialogo &run)
{
    const ContaBaseOptionsDialog &hook = OptionsDialogHook();
    return hook ? hook(run) : DialogoPredefinito(run);
}

// Edits the composition name of the store in a fresh record of the feature (its defaults when
// the name is not stored yet); accepted, the record becomes the live parameters and is stored
// under the name typed.
template <class Record>
bool ModificaComposizione(ContaBaseOpzioniDialogo run, IPreferiti *store, QString &name,
                          Record record, Record &live)
{
    if (!store)
        return false;
    (void)store->GetParametriPreferito(name, record);
    // Points at the by-value parameter of this function, and run is a by-value copy too, so the
    // pointer does not outlive the call.
    run.parametri = &record;
    run.conPreferito = true;
    run.nomePreferito = name;
    run.nomi = store->GetListaPreferiti();
    run.pagina = store->GetLastPageIndex();
    const bool accepted = RunOptionsDialog(run);
    // The page goes back to the store before the accept test, so Cancel keeps it as well.
    store->SetLastPageIndex(run.pagina);
    if (!accepted)
        return false;
    live = record;
    // An empty name means the old one. Editing "Q1" and typing "Q2" removes Q1 and saves Q2;
    // leaving the name empty saves over Q1.
    const QString newName = run.nomePreferito.isEmpty() ? name : run.nomePreferito;
    // A new name renames the composition; the default one stays, the new one joins it.
    if (newName != name && name != ClasseListaPreferiti::NomeDefault)
        (void)store->EliminaPreferito(name);
    (void)store->SalvaPreferito(newName, record);
    name = newName;
    return true;
}

} // namespace

ContaBaseOptionsDialog SetContaBaseOptionsDialog(ContaBaseOptionsDialog dialog)
{
    // The old hook is handed back so that the caller can install it again afterwards.
    ContaBaseOptionsDialog previous = std::move(OptionsDialogHook());
    OptionsDialogHook() = std::move(dialog);
    return previous;
}

bool RunContaBaseOptionsDialog(ContaBaseOpzioniDialogo &run)
{
    return RunOptionsDialog(run);
}

ContaBaseRiassuntoIvaEditor::ContaBaseRiassuntoIvaEditor(ContBase *cont) : m_cont(cont) {}

bool ContaBaseRiassuntoIvaEditor::ModificaParametri(QWidget *parent)
{
    ContaBaseOpzioniDialogo run;
    run.cont = m_cont;
    // Without a composition the live parameters are edited directly, and the page is kept in the
    // editor instead of in a store.
    run.parametri = &m_parametri;
    run.pagina = ultimaPagina;
    run.parent = parent;
    const bool accepted = RunOptionsDialog(run);
    ultimaPagina = run.pagina;
    return accepted;
}

bool ContaBaseRiassuntoIvaEditor::ModificaPreferito(IPreferiti *store, QString &name,
                                                    QWidget *parent)
{
    ContaBaseOpzioniDialogo run;
    run.cont = m_cont;
    run.parent = parent;
    // run.parametri stays unset here because ModificaComposizione points it at its own record.
    return ModificaComposizione(run, store, name, RiassuntoIva_Parametri(), m_parametri);
}

CovertToEditor::CovertToEditor(int formato, ContBase *cont, KivCartella *document)
    : m_formato(formato), m_cont(cont), m_document(document), m_parametri(formato, document)
{
}

bool CovertToEditor::ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent)
{
    ContaBaseOpzioniDialogo run;
    run.formato = m_formato;
    run.cont = m_cont;
    run.formatiPagina = FormatiPagina();
    run.parent = parent;
    // The fresh record is built from the same format and document as m_parametri in the
    // constructor, so both start alike.
    return ModificaComposizione(run, store, name, CB_ArchiviaTo_parametri(m_formato, m_document),
                                m_parametri);
}

QList<QPair<QString, QString>> CovertToPdfEditor::FormatiPagina() const
{
    return {{QStringLiteral("A4"), QStringLiteral("A4")},
            {QStringLiteral("letter"), QStringLiteral("letter")}};
}
