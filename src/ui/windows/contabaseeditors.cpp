/*
 * Opens the option dialogs of the VAT summary and of the document exports, and stores the accepted
 * options as named compositions. An editor fills a ContaBaseOpzioniDialogo and passes it to
 * RunOptionsDialog, which calls the installed hook or else DialogoPredefinito; that one picks the
 * dialog by the record's dynamic type, then by formato. Page, name and record come back through
 * the same struct. Both ModificaPreferito methods go through ModificaComposizione, which edits a
 * scratch record and touches the live one only after acceptance.
 */
#include "contabaseeditors.h"

#include "classelistapreferiti.h"
#include "contcampo.h"
#include "dlgconverttoexcel.h"
#include "dlgconverttohtml.h"
#include "dlgconverttopdf.h"
#include "dlgconverttoxml.h"
#include "dlgtabbase.h"
#include "listacontcampo.h"
#include "ipreferiti.h"
#include "riassuntoiva_parametri.h"
#include "tabopzioniiva.h"


#include <memory>

namespace {

// The VAT summary's own dialog, on a copy that becomes the parameters only when accepted.
bool DialogoRiassuntoIva(ContaBaseOpzioniDialogo &run, RiassuntoIva_Parametri &parametri)
{
    RiassuntoIva_Parametri copy = parametri;
    DlgRiassuntoIva dialog(run.cont, copy, run.parent);
    // Must come before SetCurrentTab: run.pagina may be -1, the composition page, which is there
    // only once added. The page gets the same copy the dialog edits.
    if (run.conPreferito)
        dialog.AddTabPreferito(run.nomePreferito, &copy, run.nomi);
    dialog.SetCurrentTab(run.pagina);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Read before the result is tested, so that a cancelled run also remembers its page.
    run.pagina = dialog.GetCurrentTab();
    if (!accepted)
        return false;
    parametri = copy;
    if (run.conPreferito)
        run.nomePreferito = dialog.GetNomePreferito();
    return true;
}

// The option dialog of the export format, over the record the run edits.
std::unique_ptr<DlgTabBase> DialogoEsportazione(const ContaBaseOpzioniDialogo &run,
                                                CB_ArchiviaTo_parametri *params)
{
    switch (run.formato) {
    case 1:
        return std::make_unique<DlgConvertToHtml>(run.cont, params, run.parent);
    case 2:
        return std::make_unique<DlgConvertToXml>(run.cont, params, run.parent);
    case 3:
        return std::make_unique<DlgConvertToExcel>(run.cont, params, run.parent);
    case 5: {
        // The dialog takes the sizes as list entries, key in field 1 and text in field 3: the pair
        // ("letter", "letter") fills both with "letter".
        ListaContCampo sizes;
        for (const auto &size : run.formatiPagina) {
            ContCampo entry;
            entry.SetString(1, size.first);
            entry.SetString(3, size.second);
            sizes.Append(entry);
        }
        return std::make_unique<DlgConvertToPdf>(run.cont, params, sizes, run.parent);
    }
    default:
        // Any other format, 0 and 4 included, has no dialog; the caller answers that as cancelled.
        return nullptr;
    }
}

// A null record fails both casts and is answered as cancelled, as is an export without the
// composition page. The VAT record is recognised by its type alone, whatever formato says.
bool DialogoPredefinito(ContaBaseOpzioniDialogo &run)
{
    if (auto *vat = dynamic_cast<RiassuntoIva_Parametri *>(run.parametri))
        return DialogoRiassuntoIva(run, *vat);
    auto *archive = dynamic_cast<CB_ArchiviaTo_parametri *>(run.parametri);
    if (!run.conPreferito || !archive)
        return false;
    // No copy is made on this path, unlike the VAT one: the dialog works on the caller's record,
    // so a caller that must keep its values on cancel passes a scratch record, as
    // ModificaComposizione does.
    std::unique_ptr<DlgTabBase> dialog = DialogoEsportazione(run, archive);
    if (!dialog)
        return false;
    dialog->AddTabPreferito(run.nomePreferito, run.parametri, run.nomi);
    dialog->SetCurrentTab(run.pagina);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    run.pagina = dialog->GetCurrentTab();
    if (accepted)
        run.nomePreferito = dialog->GetNomePreferito();
    return accepted;
}

ContaBaseOptionsDialog &OptionsDialogHook()
{
    // Built at the first call, so it is ready even if a hook is installed during static
    // initialisation.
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
    // The record is this function's own parameter, so the pointer holds only until it returns; run
    // is a copy too, and the caller's struct keeps its values.
    run.parametri = &record;
    run.conPreferito = true;
    run.nomePreferito = name;
    run.nomi = store->GetListaPreferiti();
    run.pagina = store->GetLastPageIndex();
    const bool accepted = RunOptionsDialog(run);
    // Stored on cancel as well, so the next run opens on the page left last.
    store->SetLastPageIndex(run.pagina);
    if (!accepted)
        return false;
    live = record;
    // An empty name typed keeps the old one. Typing "B" over "A" deletes "A" and saves "B"; typing
    // "B" over the default name saves "B" and leaves the default in place; an unchanged name is
    // simply saved again.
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
    // The moved-from hook has an unspecified value until the next line assigns it; an empty
    // function assigned there brings back the default dialog.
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
    // The live record is handed over, with no composition page. The default dialog edits a copy of
    // it, while an installed hook gets the live one itself.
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
    // The new record supplies the defaults for a name the store does not hold yet.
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
    // Virtual: empty unless the subclass offers page sizes, as the PDF editor does.
    run.formatiPagina = FormatiPagina();
    run.parent = parent;
    // The scratch record is made with the same format and document as m_parametri, which it
    // replaces when accepted.
    return ModificaComposizione(run, store, name, CB_ArchiviaTo_parametri(m_formato, m_document),
                                m_parametri);
}

QList<QPair<QString, QString>> CovertToPdfEditor::FormatiPagina() const
{
    return {{QStringLiteral("A4"), QStringLiteral("A4")},
            {QStringLiteral("letter"), QStringLiteral("letter")}};
}
