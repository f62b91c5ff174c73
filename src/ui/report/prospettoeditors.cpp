/*
 * Keeps one process-wide function that builds accounting report tables, and edits report
 * parameters through option dialogs. An editor's parameters reach that function by way of
 * CreaTabella, which yields null while no function is installed. Editing the live parameters
 * writes straight into m_parametri, whereas editing a stored composition works on a local copy
 * that replaces m_parametri only after acceptance. The subclasses of ProspettoEditor supply the
 * dialog and the choice of table, and the journal editor follows the same copy-then-commit path by
 * itself.
 */
#include "prospettoeditors.h"

#include "classelistapreferiti.h"
#include "contbase.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "dlgcontcassaprospetto.h"
#include "dlgdoppiabaseprospetto.h"
#include "dlgsingleentryjournal.h"
#include "dlgtabbase.h"
#include "ipreferiti.h"
#include "ireportcreator.h"

namespace {

AccountingReportRun &ReportRunHook()
{
    // Being local to the function, the hook is constructed empty on the first call, so a run can
    // be installed even while other static objects are still being initialised.
    static AccountingReportRun hook;
    return hook;
}

} // namespace

AccountingReportRun SetAccountingReportRun(AccountingReportRun run)
{
    // A moved-from std::function has an unspecified value, so the assignment that follows is
    // needed to give the hook a definite state. Passing an empty run uninstalls the current one.
    AccountingReportRun previous = std::move(ReportRunHook());
    ReportRunHook() = std::move(run);
    return previous;
}

bool AccountingReportAvailable()
{
    return static_cast<bool>(ReportRunHook());
}

KDTabDati *RunAccountingReport(ContBase &cont, const ProspettoParam &param, int tableId)
{
    const AccountingReportRun &run = ReportRunHook();
    return run ? run(cont, param, tableId) : nullptr;
}

ProspettoEditor::ProspettoEditor(ContBase *cont) : m_cont(cont) {}

bool ProspettoEditor::ModificaParametri(QWidget *parent)
{
    const std::unique_ptr<DlgTabBase> dialog = CreaDialogo(&m_parametri, parent);
    if (!dialog)
        return false;
    dialog->SetCurrentTab(ultimaPagina);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    ultimaPagina = dialog->GetCurrentTab();
    return accepted;
}

bool ProspettoEditor::ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent)
{
    // Fresh parameters, so that a cancelled dialog leaves the live ones as they were.
    ProspettoParam fresh;
    // The callback holds references to locals of this call, so it must not be kept beyond it.
    const bool accepted = ModificaPreferitoComune(
        store, name, fresh,
        [this, &fresh, store, &name](QWidget *owner) -> std::unique_ptr<DlgBase> {
            if (name == ClasseListaPreferiti::NomeDefault)
                OffriOpzioniDialogo(store, fresh, owner);
            return CreaDialogo(&fresh, owner);
        },
        parent);
    if (!accepted)
        return false;
    m_parametri = fresh;
    nomePreferito = name;
    return true;
}

void ProspettoEditor::OffriOpzioniDialogo(IPreferiti *store, const ProspettoParam &loaded,
                                          QWidget *parent)
{
    if (!store)
        return;
    // The dialog fills what the options leave open (the grouping column, the period) as it
    // opens: OK on it as it opened stores those, and on a first run they are what the report
    // offers, no choice of the user's. Read from a dialog of its own on a copy, they are
    // recorded as the options offered; stored options replace them.
    ProspettoParam offered = loaded;
    // This dialog is never executed: the signal is emitted directly. It is destroyed before
    // offered goes to the store, and without a dialog the store receives the loaded values
    // unchanged.
    if (const std::unique_ptr<DlgTabBase> dialog = CreaDialogo(&offered, parent))
        emit dialog->leggiDati();
    (void)store->GetParametriPreferito(ClasseListaPreferiti::NomeDefault, offered);
}

KDTabDati *DoppiaBaseProspettoEditor::CreaTabella()
{
    return m_cont ? RunAccountingReport(*m_cont, m_parametri, kiv::tab::Accounts) : nullptr;
}

std::unique_ptr<DlgTabBase> DoppiaBaseProspettoEditor::CreaDialogo(ProspettoParam *parametri,
                                                                    QWidget *parent)
{
    // qobject_cast gives null both for a null pointer and for another kind of accounting, so one
    // test covers both.
    auto *cont = qobject_cast<ContDoppia *>(m_cont);
    if (!cont)
        return nullptr;
    return std::make_unique<DlgDoppiabaseProspetto>(cont, parametri, parent);
}

std::unique_ptr<DlgTabBase> ContCassaProspettoEditor::CreaDialogo(ProspettoParam *parametri,
                                                                  QWidget *parent)
{
    auto *cont = qobject_cast<ContCassa *>(m_cont);
    if (!cont)
        return nullptr;
    return std::make_unique<DlgContCassaProspetto>(cont, parametri, parent);
}

KDTabDati *ContCassaProspettoEditor::CreaTabella()
{
    // With tabIdVisibile 101 the second comparison fails and the categories table is built; with
    // 102 both hold, and null is returned without calling the run.
    if (!m_cont || (m_parametri.tabIdVisibile != kiv::tab::Accounts &&
                    m_parametri.tabIdVisibile != kiv::tab::Categories))
        return nullptr;
    return RunAccountingReport(*m_cont, m_parametri, m_parametri.tabIdVisibile);
}

bool SingleEntryJournalEditor::ModificaPreferito(IPreferiti *store, QString &name,
                                                 QWidget *parent)
{
    SingleEntryJournal_Param fresh;
    ContBase *cont = m_cont;
    const bool accepted = ModificaPreferitoComune(
        store, name, fresh,
        [cont, &fresh](QWidget *owner) -> std::unique_ptr<DlgBase> {
            return std::make_unique<DlgSingleEntryJournal>(cont, &fresh, owner);
        },
        parent);
    if (!accepted)
        return false;
    m_parametri = fresh;
    nomePreferito = name;
    return true;
}
