/*
 * Edits a label layout in a dialog and prints the rows of a table with it. Both editing methods
 * work on a copy of the layout, pass it to the dialog in a DialogRun and take it over only after
 * OK. The dialog is reached through a replaceable function shared by all creators, so the same
 * path runs with or without a real window. Printing uses a fresh StampaEtichette each time and
 * keeps its references for the preview's messages.
 */
#include "etichettecreator.h"

#include "dlgrubricastampa.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivrubrica.h"
#include "stampaetichette.h"
#include "strutabella.h"

namespace {

// Writes straight into the layout it is given, which is why the callers pass a copy.
bool RunRealDialog(EtichetteCreator::DialogRun &run)
{
    DlgRubricaStampa dialog(run.layout, run.columns, run.parent);
    if (run.withComposition)
        dialog.AddTabPreferito(run.compositionName, run.layout, run.compositionNames);
    // The composition page must already have been added, as the requested page may be that one.
    dialog.SetCurrentTab(run.page);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    run.page = dialog.GetCurrentTab();
    if (accepted && run.withComposition)
        run.compositionName = dialog.GetNomePreferito();
    return accepted;
}

// A local static is built on first use, so a hook can be installed at any time during start-up.
EtichetteCreator::Dialog &DialogHook()
{
    static EtichetteCreator::Dialog hook;
    return hook;
}

bool RunDialog(EtichetteCreator::DialogRun &run)
{
    const EtichetteCreator::Dialog &hook = DialogHook();
    return hook ? hook(run) : RunRealDialog(run);
}

} // namespace

EtichetteCreator::Dialog EtichetteCreator::SetDialog(Dialog dialog)
{
    Dialog previous = std::move(DialogHook());
    DialogHook() = std::move(dialog);
    return previous;
}

EtichetteCreator::EtichetteCreator(KivRubrica *logic, KDTabDati *table, const VistaStampa &view)
    : m_logic(logic), m_table(table), m_view(view)
{
    // Without the logic or the table the column list stays empty.
    if (m_logic && m_table)
        m_colonne = m_table->GetStruttura().GetColonne();
    if (!m_view.TuttaTabella) {
        m_layout.rigaSelezionataDa = m_view.PrimaRiga;
        m_layout.rigaSelezionataA = m_view.UltimaRiga;
        m_layout.soloRigheSelezionate = true;
    }
    // Type 2 starts with the address text and type 1 with the fields text; other types, and a
    // missing logic counted as 0, keep the layout's initial text.
    switch (m_logic ? m_logic->GetTipoTabella() : 0) {
    case 2:
        m_layout.ImpostaTestoIndirizzi();
        break;
    case 1:
        m_layout.ImpostaTestoCampi();
        break;
    default:
        break;
    }
}

bool EtichetteCreator::ModificaParametri(QWidget *parent)
{
    StruStampaEtichette copy = m_layout;
    DialogRun run;
    run.layout = &copy;
    run.columns = m_colonne;
    run.page = ultimaPagina;
    run.parent = parent;
    if (!RunDialog(run))
        return false;
    // Here the page is remembered only after OK.
    ultimaPagina = run.page;
    m_layout = copy;
    return true;
}

bool EtichetteCreator::ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent)
{
    // Worked on a copy so that a cancelled dialog leaves the layout as it was.
    StruStampaEtichette copy = m_layout;
    const bool accepted =
        ModificaPreferitoComune(store, name, copy, [this, &copy, parent](DialogoPreferito &dlg) {
            DialogRun run;
            run.layout = &copy;
            run.columns = m_colonne;
            run.withComposition = true;
            run.compositionName = dlg.nome;
            run.compositionNames = dlg.nomi;
            run.page = dlg.pagina;
            run.parent = parent;
            const bool ok = RunDialog(run);
            // Page and name go back after Cancel as well; the answer tells the caller whether to
            // use them.
            dlg.pagina = run.page;
            dlg.nome = run.compositionName;
            return ok;
        });
    if (accepted)
        m_layout = copy;
    return accepted;
}

bool EtichetteCreator::CreaReport(Report::DocumentNode *output, Report::CssStyleSheet *styleSheet,
                                  const QSizeF &pageSize, const QMarginsF &margins)
{
    StampaEtichette print(m_logic, m_table, m_view);
    // An empty label text was reported; the sheet of empty cells is still shown.
    (void)print.PreparaEtichette(m_layout);
    const double printer[4] = {margins.left(), margins.top(), margins.right(),
                               margins.bottom()};
    const bool built = print.Stampa(output, styleSheet, pageSize, printer);
    // Copied out even when the print fails, because the print object ends with this call.
    m_riferimenti = print.GetRiferimenti();
    return built;
}

int EtichetteCreator::GetOrientamentoPagina()
{
    return m_layout.isLandscape ? 1 : 2;
}

QString EtichetteCreator::GetTitoloReport()
{
    return TitoloDocumento(m_logic ? m_logic->GetDocument() : nullptr,
                           m_layout.csDescrizioneParametri);
}
