/*
 * Adds the double-entry commands and reports to the accounting window. Register gives the window
 * manager the test and the factory for such windows, and the constructor connects the commands.
 * Reports are reached by id: PreferitiGetEditor supplies the editor of the parameters,
 * PreferitiVisualizza picks the method that shows the report, and other ids go to the base class.
 * The two carry-forward commands share one order: load the stored settings, ask, mark the document
 * if they changed, store them, run. Commands and reports take the accounting logic from
 * GetContDoppia and stop when it is null.
 */
#include "doppiabasewindow.h"

#include "accountingwindowsteps.h"
#include "appglobals.h"
#include "cd_riportasaldi_parametri.h"
#include "contamsg.h"
#include "contdoppia.h"
#include "contexthelp.h"
#include "dlgdoppiariportasaldi.h"
#include "doppiabasestampa2jccreator.h"
#include "doppiabasestampacreator.h"
#include "doppiamsg.h"
#include "idapplicazione.h"
#include "inputdialog.h"
#include "ipreferiti.h"
#include "ireportcreator.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "prospettoeditors.h"
#include "singleentryjournal.h"
#include "singleentryjournal_param.h"
#include "tabdatiview.h"
#include "userdialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>

#include <memory>

namespace {

// Names the translation context itself, so the texts are looked up under "DoppiaBaseWindow"
// although this is a free function.
QString TrDoppia(const char *text)
{
    return QCoreApplication::translate("DoppiaBaseWindow", text);
}

// The same ids select the stored compositions, the editor and the method that shows the report, so
// a changed id no longer finds what was stored under the old one.
const QString DoppiaAccountingReportId = QStringLiteral("AccountingReport");
const QString DoppiaEnhancedId = QStringLiteral("ReportEnhancedSemplice");
const QString DoppiaEnhancedGroupsId = QStringLiteral("ReportEnhancedGruppiJC");
const QString SingleEntryJournalId = QStringLiteral("SingleEntryJournal");

// The result of the year as the carry forward allocates it: with the other sign.
QString InvertedResult(ContDoppia &cont)
{
    // Works on the text, so no digits are lost in a conversion: "-1250.40" gives "1250.40" and
    // "300.00" gives "-300.00". An empty result stays empty instead of becoming a lone minus sign.
    QString result = cont.GetBalanceSheetResult().trimmed();
    if (result.isEmpty())
        return result;
    if (result.startsWith(QLatin1Char('-')))
        return result.mid(1);
    return QLatin1Char('-') + result;
}

// The Help button of the commands' questions opens the page of the message asked.
void OpenMessageHelp(const QString &msgId)
{
    OpenHelpTopic(msgId);
}

} // namespace

DoppiaBaseWindow::DoppiaBaseWindow(KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : ContaBaseWindow(cartella, parent, flags)
{
    // A window whose logic is not double entry gets none of these commands connected.
    if (GetContDoppia()) {
        connect(GetSaldiAperturaAction(), &QAction::triggered, this,
                [this] { AggiornaSaldiApertura(); });
        ActivatePendingAction(GetSaldiAperturaAction());
        connect(GetDifferenzeCambioAction(), &QAction::triggered, this,
                [this] { CreaMovimentiDifferenzeCambio(); });
        ActivatePendingAction(GetDifferenzeCambioAction());
        connect(GetNuovoAnnoAction(), &QAction::triggered, this, [this] { CreaNuovoAnno(); });
        ActivatePendingAction(GetNuovoAnnoAction());
        // The reports come through their compositions menus; the accounting report runs
        // where its engine is installed.
        if (AccountingReportAvailable())
            ActivatePendingAction(GetResocontoAction());
        ActivatePendingAction(GetBilancioAction());
        ActivatePendingAction(GetBilancioGruppiAction());
        m_singleEntryJournal = AddCompositionsAfterJournal(SingleEntryJournalId);
    }
    // A virtual call made while a base constructor runs does not reach this override, so the texts
    // are set here. It has to follow the creation of m_singleEntryJournal, whose text is set only
    // once the action exists.
    DoppiaBaseWindow::buildExportMenu();
}

void DoppiaBaseWindow::Register()
{
    // The first function decides from the type of the logic object whether this class fits a
    // document; the second creates the window.
    KDWindowMangager::RegisterWindowClass(
        [](const KivAction *logic) { return qobject_cast<const ContDoppia *>(logic) != nullptr; },
        [](KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags) -> KivDataWindow * {
            return new DoppiaBaseWindow(cartella, parent, flags);
        });
}

ContDoppia *DoppiaBaseWindow::GetContDoppia() const
{
    // Gives null both when there is no logic object and when it is of another kind, so callers
    // test the pointer before use.
    return qobject_cast<ContDoppia *>(GetContBase());
}

void DoppiaBaseWindow::buildExportMenu()
{
    ContaBaseWindow::buildExportMenu();
    // Called first by the base constructors, before this class exists.
    if (!GetBilancioAction())
        return;
    // Set after the base class has built its menu, so that these texts are the ones that remain.
    GetBilancioAction()->setText(TrDoppia("&Enhanced balance sheet..."));
    GetBilancioGruppiAction()->setText(TrDoppia("En&hanced balance sheet with groups..."));
    if (m_singleEntryJournal)
        m_singleEntryJournal->setText(TrDoppia("Si&ngle entry journal..."));
}

bool DoppiaBaseWindow::OpenHelp()
{
    // The current view goes first: if it shows information of its own, no help page is opened.
    TabDatiView *view = currentTabDatiView();
    if (view && view->showInfo())
        return true;
    const ContDoppia *cont = GetContDoppia();
    const bool multi = cont && cont->GetDatiBaseConta().MultiValuta;
    const KDTabDati *table = view ? view->GetUnit() : nullptr;
    // The topic joins the kind of accounting and the XML name of the current table. Without a
    // table it ends at the colons, as in "doubleentry::".
    OpenHelpTopic(QStringLiteral("%1::%2").arg(multi ? QStringLiteral("multicurrency")
                                                     : QStringLiteral("doubleentry"),
                                               table ? table->GetXmlName() : QString()));
    return true;
}

IParametriEditor *DoppiaBaseWindow::PreferitiGetEditor(QString id)
{
    ContDoppia *cont = GetContDoppia();
    if (!cont)
        return ContaBaseWindow::PreferitiGetEditor(std::move(id));
    // Each branch returns a newly allocated editor and the window keeps no pointer to it. The id
    // is moved only in the last call, after all comparisons.
    if (id == DoppiaAccountingReportId)
        return new DoppiaBaseProspettoEditor(cont);
    if (id == DoppiaEnhancedId)
        return new DoppiaBaseStampaCreator(cont, GetCartella());
    if (id == DoppiaEnhancedGroupsId)
        return new DoppiaBaseStampa2JCCreator(cont);
    if (id == SingleEntryJournalId)
        return new SingleEntryJournalEditor(cont);
    return ContaBaseWindow::PreferitiGetEditor(std::move(id));
}

bool DoppiaBaseWindow::PreferitiVisualizza(QString id, QString nome, VisualizzaFlags flag)
{
    if (id == DoppiaAccountingReportId)
        return ResocontoVisualizza(std::move(nome), flag);
    if (id == DoppiaEnhancedGroupsId)
        return BilancioConGruppiVisualizzaJC(std::move(nome), flag);
    if (id == DoppiaEnhancedId)
        return BilancioVisualizza(std::move(nome), flag);
    if (id == SingleEntryJournalId)
        return SingleEntryJournalVisualizza(std::move(nome), flag);
    return ContaBaseWindow::PreferitiVisualizza(std::move(id), std::move(nome), flag);
}

bool DoppiaBaseWindow::ResocontoVisualizza(QString nomePreferito)
{
    // The value 2 leaves out the editor, so the report runs at once with the composition stored
    // under this name.
    return ResocontoVisualizza(std::move(nomePreferito), 2);
}

bool DoppiaBaseWindow::ResocontoVisualizza(QString nomePreferito, VisualizzaFlags flag)
{
    ContDoppia *cont = GetContDoppia();
    if (!cont || accountingwindow::DatesMissing(*cont))
        return false;
    IPreferiti store = cont->GetPreferiti(DoppiaAccountingReportId);
    ProspettoParam param;
    // In flag, the value 1 asks for the editor first and 2 is passed on to the display; 3 does
    // both. Cancelling the editor returns before the last selection is set and the store is saved.
    if (flag & 1) {
        DoppiaBaseProspettoEditor editor(cont);
        if (!editor.ModificaPreferito(&store, nomePreferito, this))
            return false;
    }
    (void)store.GetParametriPreferito(nomePreferito, param);
    (void)store.SetUltimoSelezionato(nomePreferito);
    (void)store.Salva(false);
    // The run gives null when it yields no table; the user hears a beep and the caller gets false.
    KDTabDati *table = RunAccountingReport(*cont, param, kiv::tab::Accounts);
    if (!table) {
        kiv::GetUserDialogs().Beep();
        return false;
    }
    return accountingwindow::ShowReportTable(this, table, DoppiaAccountingReportId, nomePreferito,
                                             flag & 2) != nullptr;
}

bool DoppiaBaseWindow::SingleEntryJournalVisualizza(QString nomePreferito, VisualizzaFlags flag)
{
    ContDoppia *cont = GetContDoppia();
    if (!cont)
        return false;
    IPreferiti store = cont->GetPreferiti(SingleEntryJournalId);
    SingleEntryJournal_Param param;
    if (flag & 1) {
        SingleEntryJournalEditor editor(cont);
        if (!editor.ModificaPreferito(&store, nomePreferito, this))
            return false;
        // Copied while the editor still exists, since it is destroyed at the end of this block.
        // The cast relies on GetParametri returning a SingleEntryJournal_Param. Without the editor
        // the parameters come from the store instead.
        param = *static_cast<SingleEntryJournal_Param *>(editor.GetParametri());
    } else {
        (void)store.GetParametriPreferito(nomePreferito, param);
    }
    (void)store.SetUltimoSelezionato(nomePreferito);
    (void)store.Salva(false);
    SingleEntryJournal journal(cont, param);
    KDTabDati *table = journal.Build();
    if (!table) {
        kiv::GetUserDialogs().Beep();
        return false;
    }
    return accountingwindow::ShowReportTable(this, table, SingleEntryJournalId, nomePreferito,
                                             flag & 2) != nullptr;
}

bool DoppiaBaseWindow::BilancioVisualizza(QString nomePreferito)
{
    return BilancioVisualizza(std::move(nomePreferito), 2);
}

bool DoppiaBaseWindow::BilancioVisualizza(QString nomePreferito, VisualizzaFlags flag)
{
    ContDoppia *cont = GetContDoppia();
    if (!cont || !GetCartella())
        return false;
    // The creator is built only after both pointers it receives have been tested, and its
    // ownership passes to the call.
    return accountingwindow::ShowEnhancedReport(
        this, *cont, DoppiaEnhancedId,
        std::make_unique<DoppiaBaseStampaCreator>(cont, GetCartella()), std::move(nomePreferito),
        flag);
}

bool DoppiaBaseWindow::BilancioConGruppiVisualizza()
{
    return GetContDoppia() != nullptr;
}

bool DoppiaBaseWindow::BilancioConGruppiVisualizzaJC(QString nomePreferito)
{
    return BilancioConGruppiVisualizzaJC(std::move(nomePreferito), 2);
}

bool DoppiaBaseWindow::BilancioConGruppiVisualizzaJC(QString nomePreferito, VisualizzaFlags flag)
{
    ContDoppia *cont = GetContDoppia();
    if (!cont || !cont->GetTabConti())
        return false;
    // Checked before the sections are added, so that a report refused for its dates does not leave
    // new sections in the accounts.
    if (accountingwindow::DatesMissing(*cont))
        return false;
    // The added sections belong to the document, which therefore counts as modified even if the
    // report is then cancelled.
    if (cont->AddMissingSections())
        GetCartella()->SetModified(true);
    return accountingwindow::ShowEnhancedReport(this, *cont, DoppiaEnhancedGroupsId,
                                                std::move(nomePreferito), flag);
}

// Takes the opening balances from the previous year's file. The file is chosen, opened and checked
// before the allocation dialog appears, so an unsuitable file is refused before the user fills in
// anything.
void DoppiaBaseWindow::AggiornaSaldiApertura()
{
    ContDoppia *cont = GetContDoppia();
    KivCartella *document = GetCartella();
    if (!cont || !document)
        return;
    const QString path = accountingwindow::ChoosePreviousYearFile(this, *cont);
    if (path.isEmpty())
        return;
    KivCartella *previous = accountingwindow::OpenPreviousYearFile(document, path);
    if (!previous)
        return;
    // Whatever happens below, the opened file is given back.
    struct Release
    {
        // The object is destroyed when the method ends, by whichever return. In a complete run
        // that is after CarryForwardBalances, so previousCont stays usable until then.
        KivCartella *held;
        ~Release() { ToolMgr::GetCartMgr()->Release(held, false); }
    } release{previous};

    MsgMgr *messages = ToolMgr::GetMsgMgr();
    // The user may have picked the current document itself, which cannot be its own previous year.
    if (previous == document) {
        if (messages)
            messages->AddMsg(ContaMsg(ContaMsg::RIPRENDIPREC_UGUALECORRENTE), document);
        return;
    }
    // Also null when the opened file has no logic object at all.
    auto *previousCont = qobject_cast<ContDoppia *>(previous->GetAction());
    if (!previousCont) {
        if (messages)
            messages->AddMsg(DoppiaMsg(DoppiaMsg::NON_DOPPIA), previous);
        return;
    }
    // Both files must be multicurrency or both not; a mixed pair is refused with a message.
    if (previousCont->GetDatiBaseConta().MultiValuta != cont->GetDatiBaseConta().MultiValuta) {
        if (messages)
            messages->AddMsg(DoppiaMsg(DoppiaMsg::RIPRENDISALDICONMULTI), document);
        return;
    }
    // The amount comes from the previous year's accounting, while the dialog below receives the
    // current one.
    const QString result = InvertedResult(*previousCont);
    CD_RiportaSaldi_Parametri loaded;
    (void)loaded.LeggiDaDocumento(document, QStringLiteral("CONTA"),
                                  QStringLiteral("RIPRENDISALDI"));
    // The dialog edits this copy; loaded stays as read, so that Differs can tell whether the user
    // changed anything.
    CD_RiportaSaldi_Parametri params = loaded;
    // The result is allocated to accounts of this file: the list offers its own.
    if (!RunCarryForwardDialog(params, result, *cont, this))
        return;
    if (params.Differs(loaded))
        document->SetModified(true);
    // Filled in after the comparison, so setting the computed amount here does not mark the
    // document as modified.
    params.totalAmountToAllocate = result;
    (void)params.SalvaInDocumento(document, QStringLiteral("CONTA"),
                                  QStringLiteral("RIPRENDISALDI"));
    // The run records the basic data for its undo step before it changes anything; the name
    // set only after it goes back with the openings on undo.
    cont->CarryForwardBalances(previousCont, params);
    // Stored relative to the document's folder: for a document in /books/new, the file
    // /books/old/y1 becomes "../old/y1". The link then holds when both folders are moved together.
    cont->DatiBaseConta().NomeFileAnnoPrecedente =
        QDir(document->GetDirectory()).relativeFilePath(path);
}

void DoppiaBaseWindow::CreaMovimentiDifferenzeCambio()
{
    ContDoppia *cont = GetContDoppia();
    if (!cont || !cont->ConfirmExchangeDifferences(OpenMessageHelp))
        return;
    QString date = kiv::CurrentDateTime().date().toString(QStringLiteral("yyyyMMdd"));
    // Dates written as yyyyMMdd sort as text in calendar order. With today "20250315" and a
    // closing date of "20241231" the proposal is "20241231"; without a closing date it stays
    // today.
    const QString closing = cont->GetDatiBaseConta().DataFine;
    if (!closing.isEmpty() && closing < date)
        date = closing;
    const DoppiaMsg label(DoppiaMsg::CAMBI_INSERIREDATA);
    // The date goes in as the proposal, and the entries are recorded with what the dialog leaves
    // in it. Cancelling records nothing.
    if (!InputDialog::GetDateString(GetCartella()->GetCatalogueText(label), date, this))
        return;
    KDTabDati *transactions = cont->GetTabMovimenti();
    // Counted before the recording: with 40 rows present, the view goes to index 40, the first row
    // appended after them.
    const int firstNew = transactions ? transactions->GetRowCount() : 0;
    (void)cont->RecordExchangeDifferences(date);
    ShowKivDataUnit(kiv::tab::Transactions, firstNew, kiv::col::Transactions::Date);
}

// Creates the file of the following year from this one. Returns null if a question is cancelled or
// the creation fails.
KivCartella *DoppiaBaseWindow::CreaNuovoAnno()
{
    ContDoppia *cont = GetContDoppia();
    KivCartella *document = GetCartella();
    if (!cont || !document || !cont->ConfirmNewYear(OpenMessageHelp))
        return nullptr;
    // Here the current accounting supplies the amount, since it is the year being closed.
    const QString result = InvertedResult(*cont);
    CD_RiportaSaldi_Parametri loaded;
    (void)loaded.LeggiDaDocumento(document, QStringLiteral("CONTA"),
                                  QStringLiteral("RIPORTASALDI"));
    // These settings are stored under another name than those of AggiornaSaldiApertura, so the two
    // commands remember their choices separately.
    CD_RiportaSaldi_Parametri params = loaded;
    if (!RunCarryForwardDialog(params, result, *cont, this))
        return nullptr;
    if (params.Differs(loaded))
        document->SetModified(true);
    params.totalAmountToAllocate = result;
    (void)params.SalvaInDocumento(document, QStringLiteral("CONTA"),
                                  QStringLiteral("RIPORTASALDI"));
    // The settings are already stored in the current document at this point, so they remain there
    // even if no new file is created.
    ContDoppia *created = cont->CreateNewYear(params);
    if (!created)
        return nullptr;
    return accountingwindow::ShowNewYear(this, created->GetDocument());
}

KivCartella *DoppiaBaseWindow::ConvertiFile()
{
    ContDoppia *cont = GetContDoppia();
    KivCartella *document = GetCartella();
    if (!cont || !document)
        return nullptr;
    // Read before the conversion, because the warning below is only for a difference that was not
    // there already.
    const bool balancedBefore = !cont->Verifica_CiSonoSbilanci_Apertura();
    const QList<IdApplicazione> kinds = {
        IdApplicazione(110, 100, 100), IdApplicazione(110, 110, 100),
        IdApplicazione(100, 100, 100), IdApplicazione(100, 110, 100),
        IdApplicazione(100, 120, 100), IdApplicazione(100, 130, 100)};
    IdApplicazione chosen;
    // A cancelled choice returns before any new document is created.
    if (!accountingwindow::ChooseConversionKind(this, document->GetIdApplicazione(), kinds, chosen))
        return nullptr;
    // Only the file type is set; the other parameters keep the values of a default-constructed
    // object.
    ParametriNuovoFile params;
    params.tipoFile = chosen;
    KivCartella *created = cont->CreateNewFileFrom(params);
    if (!created)
        return nullptr;
    auto *createdCont = qobject_cast<ContDoppia *>(created->GetAction());
    // Compares decimals and rounding method, both of which can change the rounded amounts. Either
    // one differing makes it false.
    const auto sameRounding = [&] {
        return created->GetDatiBase().decimaliImporto == document->GetDatiBase().decimaliImporto &&
               created->GetDatiBase().arrotonda == document->GetDatiBase().arrotonda;
    };
    // The warning needs a source that balanced, different rounding and openings in the new file
    // that do not balance. The openings of the new file are verified last, and only if the
    // rounding differs. It is a notice: the converted file is returned all the same.
    if (balancedBefore && createdCont && !sameRounding() &&
        createdCont->Verifica_CiSonoSbilanci_Apertura()) {
        const DoppiaMsg warning(DoppiaMsg::APERTURA_WRNDIFFCAMBI_ARROT);
        (void)kiv::GetUserDialogs().ShowNotice(document->GetCatalogueText(warning),
                                               warning.GetMsgId());
    }
    created->SetDefaultDirectory(document->GetDirectory());
    return created;
}
