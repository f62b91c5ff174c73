#pragma once

#include "kivlineedit.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>

class IParametriEditor;
class InfoMessages;
class KDTabDati;
class KivCartella;
class KivDataUnit;
class KivUnitView;
class QAction;
class QIODevice;
class QMenu;
class QRect;
class QRegExp;
class QSignalMapper;
class QTimer;
class QVBoxLayout;
class TabDatiView;
namespace kiv {
class CoalescedNotice;
}

// The tab widget of a document window: a tab's close button asks, through the mapper, for its
// page to be removed and deleted.
class KivTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit KivTabWidget(QWidget *parent = nullptr);

    [[nodiscard]] QSignalMapper *GetSignalMapper() const { return m_mapper; }

public slots:
    // Removes the page's tab, when the page is one of ours, and deletes the page later.
    void TabCloseRequested(QWidget *page);

private:
    QSignalMapper *m_mapper = nullptr;
};

// The close button of one tab, drawn as the style's tab-close indicator.
class CloseTabButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CloseTabButton(QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// The window of one open document inside the main window's MDI area: one tab per shown table,
// each a TabDatiView. It receives the main window's document commands; table commands go to
// the view of the current tab. A change of the document (title refresh and cartellaModified())
// or of the current cell (currentChanged() and currentUnitChanged()) reaches the listeners
// (the main window's panel, status bar and tool bars) once the work that made it is done, in
// the same paint as the table; the changes that follow within 50 ms are gathered into one
// notice at the interval's end.
//
// Holds one unit of the document's open count for its whole life. Owned by its MDI
// sub-window (Qt parent); its views belong to the tab widget. GUI thread only.
class KivDataWindow : public QWidget
{
    Q_OBJECT
public:
    // Bit 1: the settings dialog or composition editor opens before the report or table is
    // shown; bit 2: the view's stored state is restored after showing.
    using VisualizzaFlags = int;

    // How long the changes that follow a notice are gathered before the listeners hear of
    // them.
    static constexpr int CoalesceIntervalMs = 50;

    KivDataWindow(KivCartella *cartella, QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::WindowFlags());
    // Gives back the window's unit of the document's open count; the document closes when no
    // other holder is left.
    ~KivDataWindow() override;

    // Null once the document has been closed under the window.
    [[nodiscard]] KivCartella *GetCartella() const;
    [[nodiscard]] KivTabWidget *GetTabWidget() const { return tabWidget; }
    // Stands for the window in the main window's Window menu; its text is the window title.
    [[nodiscard]] QAction *GetWindowAction() const { return m_windowAction; }

    virtual void buildExportMenu();
    [[nodiscard]] virtual QList<QMenu *> menuBarMenus();
    // The Edit, Data and Format menus of the current table view; empty without one.
    [[nodiscard]] virtual QList<QMenu *> currentViewMenus();
    [[nodiscard]] virtual QList<QMenu *> fileMenuMenus();

    // The stored placement of the document's window: maximised flag and the four edges, right
    // and bottom inclusive. True only when all five items were found.
    virtual bool restorePlacement(bool *maximized, QRect *rect);
    // Writes the maximised flag, and the edges while the sub-window is in its normal state;
    // then every view stores its view state.
    virtual void savePlacement();

    // Enables the export entries while no long operation runs.
    virtual void AggiornaActions();
    virtual void AggiornaViewActions() {}
    virtual void AggiungiFunzioni() {}
    virtual void AggiornaSaldiApertura() {}
    virtual void RicalcolaTotali() {}
    virtual void RicontrollaContabilita() {}
    virtual void StileDefaultModifica() {}
    // Saves the document under its file name; a read-only or unnamed document goes through
    // the save dialog, a file converted from an older version asks first. False when it was
    // not saved; true without a document.
    virtual bool SalvaFile();

    // Gives the focus to the current view's table.
    virtual void CurrentTabChanged();
    // Opens the help topic of the current cell's most important message.
    virtual bool OpenHelp();
    virtual void CampoRiprendiDaSopra();
    virtual void DocInvoiceOpen(int dataId, int row, int ncd, QString csText);
    virtual void SelectAll();
    // The current table view's commands; nothing without one.
    virtual void EditCopy();
    virtual void EditCut();
    // Pastes without inserting rows.
    virtual void EditPaste();
    virtual void RigheAddOne();
    virtual void StileSetBold();
    virtual void SchedaFatturaVisualizza(int dataId, int row, int ncd, QString csText);
    virtual bool EseguiMacro();
    // The current table view's commands of the same names; nothing (false, or an empty
    // text) without one.
    virtual bool EseguiMacro(QString &inputText);
    virtual bool EseguiMacroEnabled(QString &inputText);
    virtual void Undo();
    virtual void Redo();
    virtual bool UndoEnabled(QString &caption);
    virtual bool RedoEnabled(QString &caption);
    virtual void Anteprima();
    virtual void Stampa();
    virtual void TestoFind();
    virtual void TestoFindNext();
    virtual void TestoReplace();
    virtual bool FormatoPaginaModifica();
    virtual void ListaCampiModifica();
    // The rows of the current table that share the value of cell (row, ncd) of table dataId,
    // shown in the extraction table on the row that came from it.
    virtual void SchedaVisualizza(int dataId, int row, int ncd, QString csText);

    // Exports and compositions that the document kinds' windows provide; the base window has
    // none of them (false, null, nothing).
    virtual bool EsportaFileExcel(QString nomePreferito, VisualizzaFlags flag);
    virtual bool EsportaFileHtml(QString nomePreferito, VisualizzaFlags flag);
    virtual bool EsportaFileXml(QString nomePreferito, VisualizzaFlags flag);
    virtual void EsportaFilePdf();
    virtual bool EsportaFilePdf(QString nomePreferito, VisualizzaFlags flag);
    virtual bool SchedaContoVisualizza(VisualizzaFlags flag);
    // A new editor of the compositions of that id, owned by the caller.
    [[nodiscard]] virtual IParametriEditor *PreferitiGetEditor(QString id);
    // The compositions manager of the id; a composition opened there is then run (flag 0).
    // Invokable: the compositions menus reach it by name from the event loop.
    Q_INVOKABLE virtual bool PreferitiGestisci(QString id);
    // Runs an export composition by its id; false for any other id.
    virtual bool PreferitiVisualizza(QString id, QString nome, VisualizzaFlags flag);
    // As a compositions menu asks: flag 3 for a stored composition, 2 for another name.
    Q_INVOKABLE virtual bool PreferitiVisualizza(QString id, QString nome);

    // Document file commands. Saving under a name asks again while the name chosen is that
    // of another open document.
    virtual bool SalvaFileConNome();
    virtual void UnisciFile();
    virtual KivCartella *ConvertiFile();
    // A copy of the document in a new unnamed document; the base window has none (null).
    virtual KivCartella *CreaCopiaFile();
    virtual void ProprietaFileModifica();
    virtual void InviaFilePerMail();
    virtual void FileInfoVisualizza();
    virtual void ApriCartella();
    virtual void StampaInPdf();

    // The one member of a tar archive whose name matches the pattern exactly (any member for
    // an empty pattern), the user choosing when several match, written whole to out. False
    // for a file that is no tar archive by its name, an unreadable archive (reported), no
    // match or a cancelled choice. A null out only tells whether a member was found.
    static bool ExtractFileFromArchive(QIODevice *out, const QString &archivePath,
                                       const QRegExp &pattern);

    // The main window's cell edit bar while it is attached to this window, else null; not
    // owned.
    virtual void setEditBarElements(KivLineEdit *textEdit);
    virtual void resetEditBarElements();
    [[nodiscard]] KivLineEdit *GetEditBar() const;
    // Collects the information lines of the current cell for the information panel.
    virtual void RecuperaInfo(InfoMessages &info);

    [[nodiscard]] TabDatiView *currentTabDatiView() const;
    [[nodiscard]] KivUnitView *currentKivUnitView() const;
    [[nodiscard]] KDTabDati *currentDataUnit() const;
    [[nodiscard]] int currentViewStyleState() const;
    [[nodiscard]] bool isCurrentCellOfTable(int dataId, int row, int ncd) const;

    // 0 when the document has a single window, else its 1-based number among them.
    [[nodiscard]] int GetWindowNumber() const { return m_windowNumber; }
    void SetWindowNumber(int n);

public slots:
    // Shows a table of the document in a tab, switching to its tab when it is already shown;
    // moves to (row, column id) when row is 0 or more. The table's view, or null for a null
    // table, a table of another document or a unit that is not a table.
    TabDatiView *ShowKivDataUnit(KDTabDati *tabDati, int row = -1, int ncd = 0);
    TabDatiView *ShowKivDataUnit(KivDataUnit *du, int row = -1, int ncd = 0);
    // The first unit of the document with that id; overridable so that the document kinds'
    // windows can show their own units.
    virtual QWidget *ShowKivDataUnit(int dataId, long nrRiga = -1, int ncd = 0);
    // Every view redraws itself with the document's default font.
    void RifareVisualizzazione();
    // Tells the user that the command has no implementation yet.
    void notImplemented();

protected slots:
    void AboutToActivate();
    void AggiornaEditBar();
    void AggiornaTabHeaders();
    void AggiornaWindowTitle();
    // Moves to the next or previous tab; nothing past either end.
    void handleGotoTab(bool next);
    // A report table's refresh and edit buttons: the composition shown again (flag 2), or
    // edited first (flag 3).
    void PreferitiAggiorna(QString id, QString nome);
    void PreferitiModifica(QString id, QString nome);

protected:
    virtual void createWindowActions();
    virtual void createExportMenus();

    // Refused while a long operation runs; a modified document asks to be saved first, and
    // a failed save keeps the window.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

    QList<QMenu *> m_menuBarMenus;
    QList<QMenu *> m_fileMenuMenus;

signals:
    void cartellaModified();
    void currentChanged();
    void currentUnitChanged();
    void captionChanged();

private:
    void SetupForm();
    void AddCloseButton(int index);
    [[nodiscard]] QList<TabDatiView *> AllTabDatiViews() const;

    QVBoxLayout *verticalLayout_2 = nullptr;
    KivTabWidget *tabWidget = nullptr;
    QWidget *tab1 = nullptr;

    QMenu *m_exportMenu = nullptr;
    QMenu *m_pdfMenu = nullptr;
    QAction *m_excelAction = nullptr;
    QAction *m_htmlAction = nullptr;
    QAction *m_xmlAction = nullptr;
    QMenu *m_excelMenu = nullptr;
    QMenu *m_htmlMenu = nullptr;
    QMenu *m_xmlMenu = nullptr;

    QPointer<KivCartella> m_cartella;
    QPointer<KivLineEdit> m_editBar;
    int m_hideTopBar = 0;
    QAction *m_windowAction = nullptr;
    int m_windowNumber = 0;
    kiv::CoalescedNotice *m_titleNotice = nullptr;
    kiv::CoalescedNotice *m_currentNotice = nullptr;
    kiv::CoalescedNotice *m_rowsNotice = nullptr;
};
