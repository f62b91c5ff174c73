/*
 * Connects the commands of the cash-book window to its ContCassa logic and to the steps shared in
 * accountingwindow. The logic is fetched anew by each command, and a null one ends the command or
 * hands it to the base window. Compositions come in through PreferitiVisualizza, which picks the
 * display method by id; the forms without a flag pass 2, which shows the report without the
 * options dialog. Taking over balances changes this document and is recorded for undo, while the
 * new year and the conversion produce another document.
 */
#include "cassabasewindow.h"

#include "accountingwindowsteps.h"
#include "appglobals.h"
#include "appmsg.h"
#include "contamsg.h"
#include "contatext.h"
#include "contcassa.h"
#include "contexthelp.h"
#include "gruppoundo.h"
#include "idapplicazione.h"
#include "ipreferiti.h"
#include "ireportcreator.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "storiaundo.h"
#include "prospettoeditors.h"
#include "reportsemplicecreator.h"
#include "reportsemplicegruppicreator.h"
#include "tabdatiview.h"
#include "userdialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>

#include <memory>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("CassaBaseWindow", text);
}

// One id names the same report in three places: the store asked of GetPreferiti, the editor from
// PreferitiGetEditor and the display in PreferitiVisualizza. All three must agree on it, or a
// report would read another report's compositions.
const QString AccountingReportId = QStringLiteral("AccountingReport");
const QString EnhancedId = QStringLiteral("ReportEnhancedSemplice");
const QString EnhancedGroupsId = QStringLiteral("ReportEnhancedSempliceGruppiJC");

// A new creator of an enhanced statement id on the cash book, owned by the caller; null for
// another id.
IReportCreator *NewEnhancedStatementCreator(ContCassa &cont, const QString &id)
{
    if (id == EnhancedId)
        return new ReportSempliceCreator(&cont, cont.GetDocument());
    if (id == EnhancedGroupsId)
        return new ReportSempliceGruppiCreator(&cont);
    return nullptr;
}

} // namespace

CassaBaseWindow::CassaBaseWindow(KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : ContaBaseWindow(cartella, parent, flags)
{
    // On another kind of logic nothing is connected or activated here, and the actions stay as the
    // accounting window left them. The lambdas call virtual slots, so a derived window's override
    // is the one that runs.
    if (GetContCassa()) {
        connect(GetSaldiAperturaAction(), &QAction::triggered, this,
                [this] { AggiornaSaldiApertura(); });
        ActivatePendingAction(GetSaldiAperturaAction());
        connect(GetNuovoAnnoAction(), &QAction::triggered, this, [this] { CreaNuovoAnno(); });
        ActivatePendingAction(GetNuovoAnnoAction());
        // The reports come through their compositions menus; the accounting report runs
        // where its engine is installed.
        if (AccountingReportAvailable())
            ActivatePendingAction(GetResocontoAction());
        ActivatePendingAction(GetBilancioAction());
        ActivatePendingAction(GetBilancioGruppiAction());
    }
    // The base constructors could not reach this override, so the two statement texts are set by
    // this call.
    CassaBaseWindow::buildExportMenu();
}

void CassaBaseWindow::Register()
{
    // Only a ContCassa passes the test. Since a ContCassa can also be reached as a ContBase, a
    // test for the broader type would accept the same document, hence the order of registration
    // the header asks for.
    KDWindowMangager::RegisterWindowClass(
        [](const KivAction *logic) { return qobject_cast<const ContCassa *>(logic) != nullptr; },
        [](KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags) -> KivDataWindow * {
            return new CassaBaseWindow(cartella, parent, flags);
        });
}

ContCassa *CassaBaseWindow::GetContCassa() const
{
    return qobject_cast<ContCassa *>(GetContBase());
}

void CassaBaseWindow::buildExportMenu()
{
    ContaBaseWindow::buildExportMenu();
    // Called first by the base constructors, before this class exists.
    if (!GetBilancioAction())
        return;
    GetBilancioAction()->setText(Tr("&Enhanced statement..."));
    GetBilancioGruppiAction()->setText(Tr("E&nhanced statement with groups..."));
}

bool CassaBaseWindow::OpenHelp()
{
    TabDatiView *view = currentTabDatiView();
    if (view && view->showInfo())
        return true;
    const KDTabDati *table = view ? view->GetUnit() : nullptr;
    OpenHelpTopic(QStringLiteral("incomeexpense::%1").arg(table ? table->GetXmlName() : QString()));
    return true;
}

IParametriEditor *CassaBaseWindow::PreferitiGetEditor(QString id)
{
    ContCassa *cont = GetContCassa();
    if (!cont)
        return ContaBaseWindow::PreferitiGetEditor(std::move(id));
    // The caller owns the editor returned. For the two enhanced ids it is a report creator, which
    // ShowEnhancedReport can recover from the editor interface with a cast.
    if (id == AccountingReportId)
        return new ContCassaProspettoEditor(cont);
    if (id == EnhancedId || id == EnhancedGroupsId)
        return NewEnhancedStatementCreator(*cont, id);
    return ContaBaseWindow::PreferitiGetEditor(std::move(id));
}

bool CassaBaseWindow::PreferitiVisualizza(QString id, QString nome, VisualizzaFlags flag)
{
    if (id == AccountingReportId)
        return ResocontoVisualizza(std::move(nome), flag);
    if (id == EnhancedId)
        return BilancioVisualizza(std::move(nome), flag);
    if (id == EnhancedGroupsId)
        return BilancioConGruppiVisualizzaJC(std::move(nome), flag);
    return ContaBaseWindow::PreferitiVisualizza(std::move(id), std::move(nome), flag);
}

bool CassaBaseWindow::ResocontoVisualizza(QString nomePreferito)
{
    // With 2 the lowest bit is clear, so the report is shown with the stored parameters and no
    // dialog.
    return ResocontoVisualizza(std::move(nomePreferito), 2);
}

bool CassaBaseWindow::ResocontoVisualizza(QString nomePreferito, VisualizzaFlags flag)
{
    ContCassa *cont = GetContCassa();
    if (!cont || accountingwindow::DatesMissing(*cont))
        return false;
    IPreferiti store = cont->GetPreferiti(AccountingReportId);
    ProspettoParam param;
    // The editor works on the same store from which the parameters are read afterwards, so the
    // report is computed from the composition as it stands after the dialog. A cancel leaves
    // before anything is selected or saved.
    if (flag & 1) {
        ContCassaProspettoEditor editor(cont);
        if (!editor.ModificaPreferito(&store, nomePreferito, this))
            return false;
    }
    (void)store.GetParametriPreferito(nomePreferito, param);
    (void)store.SetUltimoSelezionato(nomePreferito);
    (void)store.Salva(false);
    // The table stays null for any other tabIdVisibile as well as when the report yields nothing,
    // and both cases end in the same beep. By then the composition has already been saved as the
    // last selected.
    KDTabDati *table = nullptr;
    if (param.tabIdVisibile == kiv::tab::Accounts || param.tabIdVisibile == kiv::tab::Categories)
        table = RunAccountingReport(*cont, param, param.tabIdVisibile);
    if (!table) {
        kiv::GetUserDialogs().Beep();
        return false;
    }
    return accountingwindow::ShowReportTable(this, table, AccountingReportId, nomePreferito,
                                             false) != nullptr;
}

bool CassaBaseWindow::BilancioVisualizza(QString nomePreferito)
{
    return BilancioVisualizza(std::move(nomePreferito), 2);
}

bool CassaBaseWindow::BilancioVisualizza(QString nomePreferito, VisualizzaFlags flag)
{
    ContCassa *cont = GetContCassa();
    // The dates are not checked here because ShowEnhancedReport does so before it uses the
    // creator. The creator is handed over in a unique_ptr and so is deleted on every way out.
    if (!cont)
        return false;
    // Shown as the double entry's statements are: a saved book stays unmodified unless the
    // user changes the options in the dialog.
    return accountingwindow::ShowEnhancedReport(
        this, *cont, EnhancedId,
        std::unique_ptr<IReportCreator>(NewEnhancedStatementCreator(*cont, EnhancedId)),
        std::move(nomePreferito), flag);
}

bool CassaBaseWindow::BilancioConGruppiVisualizzaJC(QString nomePreferito)
{
    return BilancioConGruppiVisualizzaJC(std::move(nomePreferito), 2);
}

bool CassaBaseWindow::BilancioConGruppiVisualizzaJC(QString nomePreferito, VisualizzaFlags flag)
{
    ContCassa *cont = GetContCassa();
    // ShowEnhancedReport checks the dates again, but the check is needed here too: without it the
    // sections would be prepared for a report that is then not shown.
    if (!cont || accountingwindow::DatesMissing(*cont))
        return false;
    bool ask = true;
    // The categories come first, and the accounts are prepared only if that succeeds. The report
    // is shown in either case.
    if (cont->PrepareReportSections(cont->GetTabCategorie(), ask)) {
        // A plain cash book's accounts get their sections without a question.
        if (cont->IsCassaSemplice())
            ask = false;
        (void)cont->PrepareReportSections(cont->GetTabConti(), ask);
    }
    return accountingwindow::ShowEnhancedReport(
        this, *cont, EnhancedGroupsId,
        std::unique_ptr<IReportCreator>(NewEnhancedStatementCreator(*cont, EnhancedGroupsId)),
        std::move(nomePreferito), flag);
}

void CassaBaseWindow::AggiornaSaldiApertura()
{
    ContCassa *cont = GetContCassa();
    KivCartella *document = GetCartella();
    if (!cont || !document)
        return;
    // An empty path means the choice was cancelled, and the command ends before any file is opened
    // or the message list is cleared.
    const QString path = accountingwindow::ChoosePreviousYearFile(this, *cont);
    if (path.isEmpty())
        return;
    KivCartella *previous = accountingwindow::OpenPreviousYearFile(document, path);
    if (!previous)
        return;
    // Whatever happens below, the opened file is given back.
    struct Release
    {
        // The destructor runs on every return below, including the two that only add a message. It
        // gives back the one reference that OpenPreviousYearFile obtained for this method.
        KivCartella *held;
        ~Release() { ToolMgr::GetCartMgr()->Release(held, false); }
    } release{previous};

    MsgMgr *messages = ToolMgr::GetMsgMgr();
    // The user can choose the file of this very book, and the manager may then return the document
    // already open. Taking balances from itself is refused before anything is recorded or changed.
    if (previous == document) {
        if (messages)
            messages->AddMsg(ContaMsg(ContaMsg::RIPRENDIPREC_UGUALECORRENTE), document);
        return;
    }
    // A file of another kind can be opened but has no ContCassa logic to take balances from. The
    // message is listed under this document, as the other one is about to be released.
    auto *previousCont = qobject_cast<ContCassa *>(previous->GetAction());
    if (!previousCont) {
        if (messages)
            messages->AddMsg(AppMsg(AppMsg::ERR_KIVAPPDIVERSE), document);
        return;
    }
    // One undo step for the whole command: both tables and the basic data (the previous
    // year's file name), recorded before anything changes.
    StoriaUndo &history = document->GetStoriaUndo();
    // When the history is not recording, the balances are still taken over, only without an undo
    // step.
    if (history.IsRecording()) {
        auto step = std::make_unique<GruppoUndo>(
            document, ContaText(ContaText::UNDO_RIPRENDISALDIAPERTURA));
        document->RecordTableForUndo(step.get(), cont->GetTabConti(), true, false);
        document->RecordTableForUndo(step.get(), cont->GetTabCategorie(), false, false);
        history.AddGroup(step.release());
    }
    // Stored relative to the document's folder, so the link holds when both files move together:
    // /books/2023/cash seen from /books/2024 becomes "../2023/cash". ChoosePreviousYearFile turns
    // it back into a full path the next time.
    cont->DatiBaseConta().NomeFileAnnoPrecedente =
        QDir(document->GetDirectory()).relativeFilePath(path);
    cont->ResetPeriodColumns();
    cont->TakeBalancesFromFile(previousCont, kiv::tab::Accounts, false);
    cont->TakeBalancesFromFile(previousCont, kiv::tab::Categories, false);
    // Recalculated once, after both tables have their new balances, so that the results do not
    // rest on a mix of old and new figures.
    cont->Recalculate();
    document->SetModified(true);
}

KivCartella *CassaBaseWindow::CreaNuovoAnno()
{
    ContCassa *cont = GetContCassa();
    if (!cont)
        return nullptr;
    ContCassa *created = cont->CreateNewYear();
    if (!created)
        return nullptr;
    // The view is removed from the new book before its window opens, whereas the period columns
    // are reset in the current book.
    created->RimuoviVista15();
    cont->ResetPeriodColumns();
    // ShowNewYear gives back the hold on the new document and returns null if no window took it,
    // so created must not be used after this call.
    return accountingwindow::ShowNewYear(this, created->GetDocument());
}

KivCartella *CassaBaseWindow::ConvertiFile()
{
    ContCassa *cont = GetContCassa();
    KivCartella *document = GetCartella();
    if (!cont || !document)
        return nullptr;
    const QList<IdApplicazione> kinds = {
        IdApplicazione(130, 100, 100), IdApplicazione(130, 110, 100), IdApplicazione(110, 100, 100),
        IdApplicazione(110, 110, 100), IdApplicazione(100, 100, 100), IdApplicazione(100, 110, 100),
        IdApplicazione(100, 120, 100), IdApplicazione(100, 130, 100)};
    IdApplicazione chosen;
    // The entry with the document's own group and number is preselected. A cancel and an empty
    // choice both end here, before any file is created.
    if (!accountingwindow::ChooseConversionKind(this, document->GetIdApplicazione(), kinds, chosen))
        return nullptr;
    // Only the file type is set; the other parameters keep the defaults of ParametriNuovoFile.
    ParametriNuovoFile params;
    params.tipoFile = chosen;
    KivCartella *created = cont->CreateNewFileFrom(params);
    if (created)
        created->SetDefaultDirectory(document->GetDirectory());
    // The new document is neither shown nor released here, so both are left to the caller. Null
    // stands for a cancelled choice as well as for a file that could not be created.
    return created;
}
