#pragma once

#include "kivdatawindow.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ContBase;
class IFilter;
class KDTabDati;
class QAction;
class QMenu;
class QTimer;
class RiassuntoIva_Parametri;
struct LockStatus;
class SchedaConto_Parametri;

// The document window of the accounting documents (double entry and cash books): the two
// accounting menus, the compositions menus of the accounting reports and the accounting
// commands. Menus and actions are built once, at construction, for the document's kind and
// options at that time; only their enabled state changes afterwards. Every command is a
// no-op without an accounting logic.
//
// The commands that only a kind's own window runs (new year, opening balances, exchange
// differences, the reports) keep their actions disabled until that window activates them,
// and so do the accounting report and the import where their engine is not installed: in a
// window that cannot run them none seems to run (see PendingActions).
//
// The account card it shows follows the rows it is made of: a change of the accounting's
// tables marks it stale, and it is built again with the parameters it was shown with as soon
// as the change is done, when its tab is the one shown, or else when its tab comes back.
//
// Owned by its MDI sub-window, like every document window. GUI thread only.
class ContaBaseWindow : public KivDataWindow
{
    Q_OBJECT
public:
    ContaBaseWindow(KivCartella *cartella, QWidget *parent = nullptr,
                    Qt::WindowFlags flags = Qt::WindowFlags());
    ~ContaBaseWindow() override;

    // Makes the window manager open accounting documents (any logic derived from the
    // accounting base) in this window class.
    static void Register();

    // The document's accounting logic; null without a document or for another logic.
    [[nodiscard]] ContBase *GetContBase() const;

    void buildExportMenu() override;
    // Accounting actions and compositions menus are enabled exactly while no long operation
    // runs; the link actions follow AggiornaViewActions.
    void AggiornaActions() override;
    void AggiornaViewActions() override;
    // Commit the cell being edited, then recalculate (group totals) or recheck everything
    // under a progress operation; the panels hear of it through currentChanged().
    void RicalcolaTotali() override;
    void RicontrollaContabilita() override;
    void DocInvoiceOpen(int dataId, int row, int ncd, QString csText) override;
    void SchedaFatturaVisualizza(int dataId, int row, int ncd, QString csText) override;

    // The two accounting menus, for tests and for the menu bar.
    [[nodiscard]] QMenu *GetMenuConta1() const { return m_menu1; }
    [[nodiscard]] QMenu *GetMenuConta2() const { return m_menu2; }
    // The compositions menu of one report id ("ReportEnhancedSemplice", ...); null when the
    // window has none for that id.
    [[nodiscard]] QMenu *GetPreferitiMenu(const QString &id) const;
    // Every accounting action, the ones in no menu included.
    [[nodiscard]] QList<QAction *> AccountingActions() const { return m_actions; }
    // The actions kept disabled until their command is part of the program.
    [[nodiscard]] QList<QAction *> PendingActions() const { return m_pending; }
    // The actions of the commands that each kind of accounting brings; the kinds' windows
    // name and wire them.
    [[nodiscard]] QAction *GetBilancioAction() const { return m_bilancio; }
    [[nodiscard]] QAction *GetBilancioGruppiAction() const { return m_bilancioGruppi; }
    [[nodiscard]] QAction *GetResocontoAction() const { return m_resoconto; }
    [[nodiscard]] QAction *GetDifferenzeCambioAction() const { return m_differenzeCambio; }
    [[nodiscard]] QAction *GetNuovoAnnoAction() const { return m_nuovoAnno; }
    [[nodiscard]] QAction *GetSaldiAperturaAction() const { return m_saldiApertura; }

public slots:
    virtual bool BilancioVisualizza(QString nomePreferito);
    virtual bool BilancioConGruppiVisualizza();
    virtual bool BilancioConGruppiVisualizzaJC(QString nomePreferito);
    virtual void CreaMovimentiDifferenzeCambio();
    virtual KivCartella *CreaNuovoAnno();
    virtual void EsportaFileXbrl();
    virtual void LinkAdd();
    virtual void LinkOpen();
    virtual void LinkRemove();
    virtual bool ResocontoVisualizza(QString nomePreferito);
    // Sorts the transactions by date (one undo step) and shows them.
    virtual void OrdinaMovimentiPerData();
    // The transactions due, by expiry date, in work table 1000 shown in its expiry view.
    virtual void ScadenzeVisualizza();
    // The memorized recurring transactions in work table 1001; rows edited there earlier are
    // kept, not replaced.
    virtual void MovimentiRicorrentiVisualizza();
    // Marks where the transactions stop balancing and shows the first row of the last
    // unbalanced stretch; without one the message list says so and names the full-recheck
    // key.
    virtual void TrovaDifferenzeRegistrazioni();

    // Customer and supplier operations: in no menu, they do nothing.
    virtual void Clienti_Estratto() {}
    virtual void Clienti_FattureAperte() {}
    virtual void Clienti_FattureApertePerScadenza() {}
    virtual bool Clienti_Impostazioni() { return true; }
    virtual bool Clienti_Richiami() { return true; }
    virtual void Fornitori_Estratto() {}
    virtual void Fornitori_FattureAperte() {}
    virtual void Fornitori_FattureApertePerScadenza() {}
    virtual bool Fornitori_Impostazioni() { return true; }

    // Compositions, exports and imports
public:
    // What the import dialog yields: the import kind (101, 100, 102, 50 text table, 51 script
    // filter, 104, 112, 113, 310, 200, 300), the text table's subtype, the file (relative to
    // the document's folder), the filter's id, whether a text without byte-order mark is
    // UTF-8 and whether the text comes from the clipboard (under the file's name).
    struct ImportaFileScelta
    {
        int tipo = 0;
        int sottoTipo = 0;
        QString nomeFile;
        QString idFiltro;
        bool utf8 = true;
        bool daAppunti = false;
    };
    // One import to run: the file is the one to read (a temporary copy of an archive's
    // statement or of a filter's result, kept while the import runs).
    struct ImportaFileRichiesta
    {
        int tipo = 0;
        int sottoTipo = 0;
        QString nomeFile;
        bool daFiltro = false;
        bool utf8 = true;
        bool daAppunti = false;
    };
    // The dialog installed at the start is "Import to accounting" (DlgImportaFile); tests
    // install their own. The importer installed at the start is ImportaTransazioni.
    // The finder of a filter by its id is the system filter library's at the start; tests
    // install their own, and without one a filter import does nothing. Each returns the one
    // installed before.
    using ImportDialog =
        std::function<bool(ContBase &cont, ImportaFileScelta &scelta, QWidget *parent)>;
    using Importer = std::function<bool(ContBase &cont, const ImportaFileRichiesta &richiesta)>;
    using FilterFinder = std::function<std::unique_ptr<IFilter>(ContBase &cont, const QString &id)>;
    static ImportDialog SetImportDialog(ImportDialog dialog);
    static Importer SetImporter(Importer importer);
    static FilterFinder SetFilterFinder(FilterFinder finder);
    [[nodiscard]] static bool ImportAvailable();
    // The transaction imports: a text table (kind 50, subtype 4), a receipt/payment list
    // (104), the transactions of a double-entry file (100) or of an income & expense file
    // (102), each with its options dialog. A filter's result is read as UTF-8. False for
    // every other kind and when nothing was appended.
    static bool ImportaTransazioni(ContBase &cont, const ImportaFileRichiesta &richiesta);

    // The editors of the VAT summary and of the four exports (deleted by the caller); null
    // without an accounting logic.
    [[nodiscard]] IParametriEditor *PreferitiGetEditor(QString id) override;
    // "SchedaConto" shows the account card with its current parameters, whatever the name;
    // the exports go through the base.
    using KivDataWindow::PreferitiVisualizza;
    bool PreferitiVisualizza(QString id, QString nome, VisualizzaFlags flag) override;
    bool EsportaFileExcel(QString nomePreferito, VisualizzaFlags flag) override;
    bool EsportaFileHtml(QString nomePreferito, VisualizzaFlags flag) override;
    bool EsportaFileXml(QString nomePreferito, VisualizzaFlags flag) override;
    void EsportaFilePdf() override;
    bool EsportaFilePdf(QString nomePreferito, VisualizzaFlags flag) override;
    // The document exported in a format (1 Html, 2 Xml, 3 Excel, 5 Pdf) with the options of a
    // composition (flag bit 1: edited first). An existing file is replaced only when the user
    // agrees and everything was written; a file that cannot be written keeps its old content
    // and the message list says so. True when the file was written.
    virtual bool EsportaFileFormato(QString nomePreferito, int formato, VisualizzaFlags flag);

public slots:
    // Rows of another file, a bank statement or a text table imported into the accounting,
    // then shown from the first imported row. Temporary copies never outlive the command.
    virtual void ImportaFile();

    // Accounting commands
    // Each starts from the document's accounting logic and does nothing (false, null)
    // without one. Where the flags have bit 1 the options dialog opens first; bit 2 restores
    // the view's stored state after showing.
public:
    // The cards of the document's current card parameters.
    bool SchedaContoVisualizza(VisualizzaFlags flag) override;
    // From an account, cost-centre or VAT cell: its card or VAT summary, positioned on the
    // row the jump came from (or the row it is linked to); from a document-link cell the
    // link; otherwise the base window's rows of the same value.
    void SchedaVisualizza(int dataId, int row, int ncd, QString csText) override;
    void ProprietaFileModifica() override;
    // The copy is shown in its own window; the window manager holds it from then on.
    KivCartella *CreaCopiaFile() override;
    void AggiungiFunzioni() override;
    virtual void ImpostazioniBaseModifica(ContBase *cont);
    // The cards of the parameters' accounts in the AccountCard table, shown; with row 0 or
    // more positioned on the card row that came from that transaction row.
    virtual TabDatiView *SchedaContoTabellaVisualizza(SchedaConto_Parametri &param, int row);
    // The card of one id (an empty id: the selection's cards, through the dialog).
    virtual bool SchedaContoIdVisualizza(QString id, int row);
    virtual TabDatiView *RiassuntoIvaTabellaVisualizza(RiassuntoIva_Parametri &param,
                                                       QString nomePreferito, int ncd, int row);

public slots:
    bool SchedaContoVisualizza();
    // The cards of the accounts and cost centres of the selected cells, after the dialog.
    virtual bool SchedaContoSelezioneVisualizza();
    virtual void GiornaleVisualizza();
    // The VAT summary of a stored composition.
    virtual bool RiassuntoIvaVisualizza(QString nomePreferito, VisualizzaFlags flag);
    // The VAT summary of one code (an empty code: of every code), kept as the default
    // composition; ncd and row are not used.
    virtual bool RiassuntoIvaVisualizza(QString csCodiceIVA, int ncd, int row);
    bool RiassuntoIvaVisualizza(QString csCodiceIVA);
    bool RiassuntoIvaVisualizza();
    // The Swiss VAT return by the effective method: its period dialog, then the preview of
    // the return; false when the window holds no accounting or the dialog was cancelled.
    bool RiassuntoIvaCHVisualizza();
    // The Swiss VAT return by the flat-rate method: the VAT codes are checked first (a wrong
    // set-up is posted at its cell and ends the command with false), then the dialog of the
    // rates and the period and the preview; false also when the dialog was cancelled.
    bool RiassuntoIvaCHASaldoVisualizza();
    virtual void BloccaMovimenti();
    // Asks for the lock's password only when it has one; a wrong one unlocks nothing.
    virtual void SbloccaMovimenti();
    virtual void BloccoInfoVisualizza();

private:
    // The lock-info table of a state already checked, shown.
    void ShowLockInfo(const LockStatus &status);
    // End of accounting commands

protected:
    void createWindowActions() override;
    // The first show starts the idle reading of the cards' index.
    void showEvent(QShowEvent *event) override;
    // A pending action whose command a kind's window now runs: it is enabled like the others
    // from then on.
    void ActivatePendingAction(QAction *action);
    // A report of a kind's own, reached through its compositions menu of the id: an entry of
    // the first menu right after the journal by period, enabled like the other accounting
    // actions. The kind's window gives it its text.
    QAction *AddCompositionsAfterJournal(const QString &id);

private:
    // The VAT report tab, when it comes up after the book changed (or never computed), is
    // computed again with the last options used, for their period: a table left empty, or from
    // the archive's last quarter, would show figures that are not the book's.
    void RefreshVatReportTab();
    bool m_vatReportStale = true;

    QAction *NewAction(const char *icon = nullptr);
    QAction *NewPendingAction();
    QMenu *NewPreferitiMenu(const QString &id);
    void BuildMenus();
    void RunRecalculation(QAction *action, bool full);
    // The card shown lately: its parameters kept, the accounting's tables watched.
    void KeepCardShown(const SchedaConto_Parametri &param);
    void CardSourcesChanged();
    // Calls slot whenever table's cells, rows or whole content change.
    void OnTableChanged(KDTabDati *table, void (ContaBaseWindow::*slot)());
    // Builds the card again when it is stale and its tab is the one shown; with tabComingUp,
    // as its tab was just made the current one, before the tab's first paint.
    void RefreshCardIfStale(bool tabComingUp = false);

    std::unique_ptr<SchedaConto_Parametri> m_cardParams;
    QList<QPointer<KDTabDati>> m_cardSources;
    QTimer *m_cardTimer = nullptr;
    // Reads the first card's index in short parts while the program is idle.
    QTimer *m_cardIndexTimer = nullptr;
    bool m_cardIndexStarted = false;
    // The descriptions' texts made ready once, after the card index, for the first key.
    bool m_descriptionTextsAsked = false;
    QElapsedTimer m_cardIndexWaited;
    void PrepareCardIndexPart();
    void CardIndexSourcesChanged();
    void PostponeCardIndexParts();
    bool m_cardStale = false;
    bool m_refreshingCard = false;

    QMenu *m_menu1 = nullptr;
    QMenu *m_menu2 = nullptr;
    QMenu *m_menuIvaCH = nullptr;
    QMenu *m_menuLinks = nullptr;
    QMenu *m_menuBlocco = nullptr;
    QList<QMenu *> m_preferitiMenus;
    QList<QAction *> m_actions;
    QList<QAction *> m_pending;

    QAction *m_schedaConto = nullptr;
    QAction *m_giornale = nullptr;
    QAction *m_ricalcola = nullptr;
    QAction *m_ricontrolla = nullptr;
    QAction *m_trovaDifferenze = nullptr;
    QAction *m_bilancio = nullptr;
    QAction *m_bilancioGruppi = nullptr;
    QAction *m_resoconto = nullptr;
    QAction *m_riassuntoIva = nullptr;
    QAction *m_ivaCHEffettivo = nullptr;
    QAction *m_ivaCHSaldo = nullptr;
    QAction *m_importa = nullptr;
    QAction *m_ordina = nullptr;
    QAction *m_scadenze = nullptr;
    QAction *m_ricorrenti = nullptr;
    QAction *m_linkAdd = nullptr;
    QAction *m_linkOpen = nullptr;
    QAction *m_linkRemove = nullptr;
    QAction *m_blocca = nullptr;
    QAction *m_sblocca = nullptr;
    QAction *m_bloccoInfo = nullptr;
    QAction *m_differenzeCambio = nullptr;
    QAction *m_nuovoAnno = nullptr;
    QAction *m_saldiApertura = nullptr;
    QAction *m_xbrl = nullptr;
};
