/*
 * Holds two replaceable hooks, one running an accounting report into a table and one building
 * enhanced report creators, together with the editors that own and edit report parameters. The
 * hooks let the calculating code register itself, as InstallAccountingReportEngine does, and while
 * one is empty its runner answers null. The editors open the option dialog on the live parameters,
 * or on a separate object when a stored composition is edited.
 */
#include "prospettoeditors.h"

#include "contabaseeditors.h"
#include "contbase.h"
#include "dlgsingleentryjournal.h"
#include "ipreferiti.h"
#include "ireportcreator.h"

namespace {

AccountingReportRun &ReportRunHook()
{
    // A local static is built at the first call, so the hook is ready however early it is set.
    static AccountingReportRun hook;
    return hook;
}

EnhancedReportFactory &EnhancedFactoryHook()
{
    static EnhancedReportFactory hook;
    return hook;
}

} // namespace

AccountingReportRun SetAccountingReportRun(AccountingReportRun run)
{
    // The earlier hook is handed back so that the caller can restore it later.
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
    // Null means either no hook or no table from it; AccountingReportAvailable tells the two
    // apart.
    return run ? run(cont, param, tableId) : nullptr;
}

EnhancedReportFactory SetEnhancedReportFactory(EnhancedReportFactory factory)
{
    EnhancedReportFactory previous = std::move(EnhancedFactoryHook());
    EnhancedFactoryHook() = std::move(factory);
    return previous;
}

bool EnhancedReportsAvailable()
{
    return static_cast<bool>(EnhancedFactoryHook());
}

IReportCreator *NewEnhancedReportCreator(ContBase &cont, const QString &id)
{
    const EnhancedReportFactory &factory = EnhancedFactoryHook();
    return factory ? factory(cont, id) : nullptr;
}

ProspettoEditor::ProspettoEditor(int formato, ContBase *cont) : m_cont(cont), m_formato(formato) {}

bool ProspettoEditor::ModificaParametri(QWidget *parent)
{
    ContaBaseOpzioniDialogo run;
    run.formato = m_formato;
    run.cont = m_cont;
    run.parametri = &m_parametri;
    run.pagina = ultimaPagina;
    run.parent = parent;
    const bool accepted = RunContaBaseOptionsDialog(run);
    // The page is remembered even after a cancelled dialog.
    ultimaPagina = run.pagina;
    return accepted;
}

bool ProspettoEditor::ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent)
{
    // Worked on a copy so that a cancelled dialog leaves the parameters as they were.
    ProspettoParam copy;
    // The common flow loads the composition into the copy before it calls this lambda, so the
    // dialog opens on the stored values. Page and name go back through dlg whatever the answer.
    const bool accepted =
        ModificaPreferitoComune(store, name, copy, [this, &copy, parent](DialogoPreferito &dlg) {
            ContaBaseOpzioniDialogo run;
            run.formato = m_formato;
            run.cont = m_cont;
            run.parametri = &copy;
            run.conPreferito = true;
            run.nomePreferito = dlg.nome;
            run.nomi = dlg.nomi;
            run.pagina = dlg.pagina;
            run.parent = parent;
            const bool ok = RunContaBaseOptionsDialog(run);
            dlg.pagina = run.pagina;
            dlg.nome = run.nomePreferito;
            return ok;
        });
    if (accepted)
        m_parametri = copy;
    return accepted;
}

KDTabDati *DoppiaBaseProspettoEditor::CreaTabella()
{
    return m_cont ? RunAccountingReport(*m_cont, m_parametri, kiv::tab::Accounts) : nullptr;
}

KDTabDati *ContCassaProspettoEditor::CreaTabella()
{
    // Only accounts and categories can be produced; another visible table gives null without
    // running the report.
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
    // Parameters and name change together, and only after acceptance.
    m_parametri = fresh;
    nomePreferito = name;
    return true;
}
