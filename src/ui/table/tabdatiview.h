#pragma once

#include "beforeqevent.h"
#include "beforeqkeyevent.h"
#include "kivlineedit.h"
#include "kivunitview.h"
#include "posizione.h"

#include <QHash>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>

class AreaSelezione;
class ConvertTo_Parametri;
class DefStrutDatiExport;
class IReportCreator;
class InfoMessages;
class KivDelegate;
class KivLabel;
class KivTableModel;
class KivTableView;
class MenuPreferitiApp;
class QAction;
class QComboBox;
class QHBoxLayout;
namespace kiv {
class FlowLayout;
}
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class QVBoxLayout;
class StileOverride;
class StruCampiChiaviSort;
class StruFindReplace;
class StruRigheEstrai;
class StruTabella;
class StruVista;
class TipoDefCampo;
class VistaStampa;
class WaitToolOperation;

// The editing view of one table of an open document, one per tab of a document window: the
// table widget over its own table model and cell delegate, a top bar for the view labels and
// composition buttons, and the floating tool bar at the current cell. It decides whether a cell
// may be edited, starts edits from keys and double clicks, and drives the main window's cell
// edit bar while it is bound to it. It talks to its window only through signals; the window
// calls its operations directly.
//
// Owns its model, delegate and floating bar; never owns the table or the edit bar. Owned by the
// window's tab widget. GUI thread only.
class TabDatiView : public KivUnitView
{
    Q_OBJECT
public:
    // The views setup dialog over a copy of the table's structure and its display name
    // (edited in place; true when accepted), given the xml name and the table's name.
    using ViewsDialog = std::function<bool(StruTabella &structure, const QString &xmlName,
                                           const QString &name, QString &displayName,
                                           QWidget *parent)>;
    // The row style dialog over a style code (edited in place; true when accepted).
    using StyleDialog = std::function<bool(const QString &title, int &code, QWidget *parent)>;
    // The sort keys over the view's columns (edited in place; true when accepted).
    using SortDialog =
        std::function<bool(StruCampiChiaviSort &keys, const StruVista &view, QWidget *parent)>;
    // The extraction criteria over the table and its first view (edited in place; true when
    // accepted); the selected-rows choice is offered only when asked.
    using ExtractDialog =
        std::function<bool(StruRigheEstrai &criteria, KDTabDati *table, const StruVista &view,
                           bool selectedRowsEnabled, QWidget *parent)>;
    // The find and replace dialog over the search state; it drives the view's find slots.
    using FindDialog = std::function<void(StruFindReplace &state, TabDatiView *view)>;
    // The columns setup over a copy of the current view, with the view position of the
    // current column (-1 for none) and the table's name (edited in place; true when
    // accepted). fixedColumns hides the adding and deleting of columns.
    using ColumnsDialog =
        std::function<bool(StruVista &columns, int currentPosition, const QString &tableName,
                           bool fixedColumns, QWidget *parent)>;
    // The print preview of a report, run modally, with the document's folder for its exports.
    using PreviewDialog =
        std::function<void(IReportCreator &creator, const QString &directory, QWidget *parent)>;
    // The dialogs live with the widgets that build them; tests install their own. Each
    // returns the one installed before. Without one the command does nothing.
    static ViewsDialog SetViewsDialog(ViewsDialog dialog);
    static StyleDialog SetStyleDialog(StyleDialog dialog);
    static SortDialog SetSortDialog(SortDialog dialog);
    static ExtractDialog SetExtractDialog(ExtractDialog dialog);
    static FindDialog SetFindDialog(FindDialog dialog);
    static ColumnsDialog SetColumnsDialog(ColumnsDialog dialog);
    static PreviewDialog SetPreviewDialog(PreviewDialog dialog);
    // The widest values of a large table are read in parts, one a processor the program may
    // use, each of at least so many rows; tests choose both (0: the program's own).
    static void SetWidestScanSplit(int processors, int rowsPerPart);

    TabDatiView(KDTabDati *tabella, QWidget *parent = nullptr);
    ~TabDatiView() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    void resetUnit() override;
    [[nodiscard]] int currentRowStyle() const override;
    void defaultFontChanged() override;
    // Sets the texts, shortcuts and icons of the view's actions; runs again to re-translate.
    void createMenuActions() override;
    // The current view, row, column and top row under the table's own section of the
    // document's system keys, and back.
    void saveViewState() override;
    void saveViewState(const QString &section);
    void restoreViewState() override;
    // Opens the help topic of the current cell's most important message; false when it has
    // none.
    bool showInfo() override;

    [[nodiscard]] QList<QMenu *> menus() const { return m_menus; }
    [[nodiscard]] QString unitName() const;
    // (row, column id) of the current cell.
    [[nodiscard]] QPair<int, int> currentPosition() const;
    [[nodiscard]] bool isCurrentCell(int row, int ncd) const;
    [[nodiscard]] bool isRowInSelection(int row) const;
    [[nodiscard]] bool isClosable() const;
    void gotoInizio();
    void gotoPosizione(const Posizione &position);
    void gotoRigaColonna(int row, int ncd);
    void selectPosizione(const Posizione &position, QItemSelectionModel::SelectionFlags flags);
    void setVista(int vista);
    void setVistaEtichette(int vista);
    // The right-click menu of the table as tableContextMenu shows it, for the number of fully
    // selected rows now; owned by the caller.
    [[nodiscard]] QMenu *buildTableContextMenu();
    // The view's actions by their slot name ("EditCopy", "StileSetBold" ...); null for none.
    [[nodiscard]] QAction *action(const QString &slotName) const;
    [[nodiscard]] QToolBar *floatingToolBar() const { return floatingBar; }

    void bindEditBar(KivLineEdit *editor);
    void releaseEditBar();
    void setTopBarVisible(bool visible);
    // (row, column id) of the selected cells shown in the current view, in selection order.
    [[nodiscard]] QList<QPair<int, int>> selectedPositions() const;
    void RecuperaInfo(InfoMessages &info);

    [[nodiscard]] AreaSelezione selectionArea() const;
    // The selection as a range of rows and shown-column positions; the whole table for a single
    // cell or a selection that is not one rectangle.
    [[nodiscard]] VistaStampa selectionRange() const;
    // The same for printing: the column limits are the shown columns inside the selection.
    [[nodiscard]] VistaStampa printRange() const;
    [[nodiscard]] bool isColumnVisible(int ncd) const;
    [[nodiscard]] bool isCellProtected(int row, int col) const;
    [[nodiscard]] TipoDefCampo currentColumnDef() const;
    [[nodiscard]] StruVista currentViewColumns() const;

    [[nodiscard]] KivTableView *tableView() const { return tbvVista; }
    [[nodiscard]] QList<KivLabel *> getViewLabels() const { return viewLabels; }
    [[nodiscard]] KivTableModel *tableModel() const { return model; }
    [[nodiscard]] KivDelegate *itemDelegate() const { return delegate; }
    [[nodiscard]] bool isEditorOpen() const { return editorOpen; }
    [[nodiscard]] QString getSelectionSum() const { return selectionSum; }
    [[nodiscard]] int getSelectionCount() const { return selectionCount; }
    [[nodiscard]] QModelIndex getEditBarIndex() const;
    [[nodiscard]] QString getEditBarText() const;
    void setEditBarText(const QString &text);

    // ---- Export and import of rows (tabdatiview_rows.cpp) -------------------------------
    // What the Excel, HTML, XML and PDF row exports ask before they write: the output file,
    // whether to open it, and the part of the table (rows and shown-column positions, the
    // whole table unless conArea).
    struct RigheExportOpzioni
    {
        int formato = 0;
        QString nomeFile;
        bool apriDopoExport = false;
        bool conArea = false;
        int primaRiga = 0;
        int ultimaRiga = 0;
        int primaColonna = 0;
        int ultimaColonna = 0;
        // The copy of the table's export options the format's dialog edits; null for none.
        ConvertTo_Parametri *parametri = nullptr;
    };
    // The options dialogs of the text export and the import (edited in place; true when
    // accepted), and of the other formats. Installed like the view's other dialogs.
    using TxtExportDialog = std::function<bool(DefStrutDatiExport &options, TabDatiView *view)>;
    using TxtImportDialog = std::function<bool(DefStrutDatiExport &options, TabDatiView *view)>;
    using ConvertOptionsDialog =
        std::function<bool(RigheExportOpzioni &options, TabDatiView *view)>;
    static TxtExportDialog SetTxtExportDialog(TxtExportDialog dialog);
    static TxtImportDialog SetTxtImportDialog(TxtImportDialog dialog);
    static ConvertOptionsDialog SetConvertOptionsDialog(ConvertOptionsDialog dialog);
    // The shared preparation of the four file exports: the selection rules, the options
    // dialog and the question before an existing file is replaced; false when the export is
    // not to run.
    bool RigheEsportaPrepara(RigheExportOpzioni &options);
    // The export of the table's rows through the export driver in a format that has a
    // writer: its last options, the dialog, the options kept, the file written.
    void RigheEsportaArchivio(int formato);
public slots:
    void RigheEsportaTxt();
    void RigheEsportaExcel();
    void RigheEsportaHtml();
    void RigheEsportaXml();
    void RigheEsportaPdf();
    void RigheImporta();

signals:
    void currentChanged();
    void gotoTab(bool next);
    void headerChanged();
    void PreferitoAggiornaRequested(QString id, QString nome);
    void PreferitoVisualizzaRequested(QString id, QString nome);
    void PreferitiGestisciRequested(QString id);
    void PreferitoModificaRequested(QString id, QString nome);
    void SchedaContoRequested(int tabDati, int row, int ncd, QString text);
    void ShowKivDataUnitRequested(int tabDati, int row, int ncd);
    void DocInvoiceOpenRequested(int tabDati, int row, int ncd, QString text);

public slots:
    void aggiornaAltezzaRighe();
    void aggiornaViste();
    void aggiornaColonneVista();
    void vistaClicked(KivLabel *labelClicked);
    void vistaClicked();
    void aggiornaComboViste(QComboBox *comboViste);
    void comboVisteIndexChanged(int currentIndex);
    void ListaVisteModifica();
    void tableSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void columnMouseResized(int index, int newSize);
    void addNewLine();
    void ClipboardAreaReset();
    void ClipboardAreaUpdate();

    // Row and cell commands.
    void cancellaCelle(int undoText);
    void CampoRiprendiDaSopra();
    void CampoRiprendiDaSopraPoiNext();
    void RigheInsert();
    void RigheInsert(bool dopo);
    void RigheInsert(bool dopo, int nrRighe);
    void RigheAdd();
    void RigheAddOne();
    void RigheDelete();
    void RigheDuplica();
    void RigheCopy();
    void RigheCopy(bool copyToClipboad);
    void RigheCut();
    void RighePaste();
    void RighePaste(int insertDaRiga);
    void RigheProteggi();
    void RigheSproteggi();
    void EditCopy();
    void EditCut();
    void EditPaste();
    void EditPaste(bool insertRows);
    void EditInsert();
    void SelectAll();
    void VaiAllaRiga();
    // The cell command of the document logic on the current cell (F6); the text of the open
    // editor or of the edit bar is its input.
    bool EseguiMacro();
    bool EseguiMacro(const QString &inputText);
    // Whether the logic has a command for the current cell, and its text.
    bool EseguiMacroEnabled(QString &macroText);
    void Undo();
    void Redo();
    // Each fills text for its own action and tells whether it can run.
    bool UndoEnabled(QString &text);
    bool RedoEnabled(QString &text);

    // Printing, page and columns setup, rename.
    void Stampa();
    void Anteprima();
    bool FormatoPaginaModifica();
    void ListaCampiModifica();
    void CampoRinomina();

    // Sorting and extracting rows.
    void RigheSort();
    KDTabDati *RigheEstrai();
    KDTabDati *RigheEstrai(StruRigheEstrai &criteria);
    KDTabDati *RigheEstrai(StruRigheEstrai &criteria, int rigaOrigine);
    KDTabDati *RigheEstraiStessoContentuto();

    // Find and replace. The forms with a state search from its current cell; true on a match
    // (its cell in trovato).
    void TestoFind();
    void TestoReplace();
    void TestoFindNext();
    bool TestoFindNext(StruFindReplace &datiFiRe, bool Replace);
    bool TestoReplace(StruFindReplace &datiFiRe);
    bool TestoReplaceAll(StruFindReplace &datiFiRe);

    // Document links and jumps between tables.
    void LinkAdd();
    bool LinkAddEnabled();
    void LinkOpen();
    void LinkOpen(const QString &filePath);
    bool LinkOpenEnabled();
    void LinkRemove();
    bool LinkRemoveEnabled();
    void VaiAllaRigaCollegata();
    void VaiAllaRigaCollegata(int currentRiga);
    void setIndexAllaRigaCollegata(int row, int ncd);
    void tableHeaderDoubleClick(int rigaIndex);
    void apriDocInvoiceTriggered();
    void creaSchedaContoTriggered();

    // Row styles, heights and page breaks.
    void StileSetDefault();
    void StileSet8Points();
    void StileSet10Points();
    void StileSet12Points();
    void StileSet14Points();
    void StileSet12PointsBold();
    void StileSet14PointsBold();
    void StileSetBold();
    void StileSetItalic();
    void StileModificaDefault();
    void RigaCalcolaAltezza();
    void RigheCalcolaAltezza();
    void RigheAzzeraAltezza();
    void TogglePageBreak();

    // Enabling and ticks of the actions.
    void AggiornaActions();
    void AggiornaEditActions();
    void AggiornaDataActions();
    void AggiornaFormatActions();
    void AggiornaUndoRedoActions();

    // Right-click menus.
    void tableContextMenu(const QPoint &point);
    void tableVertHeaderContextMenu(const QPoint &point);
    void tableHorizHeaderContextMenu(const QPoint &point);

    // Editing interaction and the cell edit bar.
    bool tableCheckBeforeEdit(const QModelIndex &index);
    void tableBeforeDoubleClick(QModelIndex index, beforeQEvent &e);
    void TableBeforeKeyPress(beforeQKeyEvent &beforeEvent);
    void editBarUpdate();
    void editBarCellEditorTextChanged(const QString &text);
    void editBarCellEditorGotFocus();
    void editBarCellEditorClickOk(QEvent *e);
    void editBarCellEditorClickReset();
    void editBarCellEditorLeaveEdit();
    void editBarCellEditorEditingFinished();
    void editBarCellEditorCompletionDone();
    void delegateEditorClosed();
    void CloseAndCommitEditor();

    // Compositions bar: a report table's composition, its family's menu, edit and refresh.
    // The choices go to the window as the Preferit* requests.
    void preferitiAggiornaMenu();
    void preferitiAggiornaWidgets();
    void preferitiAggiornaActions();
    void preferitiAggiornaClicked();
    void preferitoModificaClicked();
    void preferitiGestisciClicked();
    // The family passed by the menu is not used: the table's is.
    void preferitoClicked(const QString &classePreferito, const QString &nomePreferito);

protected slots:
    void modelDataHasChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void RigaAppendedOnEdit();
    void tbrFloatingUpdate(bool &showFloatingBar);
    // The floating bar placed at the current cell as it now stands (or hidden).
    void placeFloatingBar();
    void tableClicked(const QModelIndex &index);
    void delegateEditorCreated();

protected:
    // The narrowest width at which the column shows its header and, for a date, a whole date.
    [[nodiscard]] int MinimumColumnWidth(int column) const;
    // The width at which the column's widest value shows whole: a number or amount, or a
    // text of digits in a one-line text column (0 for other columns); measured once for each
    // build of the rows, and widened as wider values are written.
    int ValueColumnWidth(int column);
    // The widths of the changed cells' values, kept where wider than measured before; the
    // columns widened at once (a large change is measured anew when the view is shown).
    void WidenForValues(int firstRow, int lastRow, int firstColumn, int lastColumn);
    // Typing in row starts holding the notices of new messages, if not already held for it.
    void HoldNoticesForRow(int row);
    // Stops holding; the notices show after the event that left the row, and the focus then
    // goes back to the cell the user is on.
    void ReleaseHeldNotices();
    void focusInEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static ViewsDialog &ViewsDialogHook();
    static StyleDialog &StyleDialogHook();
    static SortDialog &SortDialogHook();
    static ExtractDialog &ExtractDialogHook();
    static FindDialog &FindDialogHook();
    static ColumnsDialog &ColumnsDialogHook();
    static PreviewDialog &PreviewDialogHook();
    void UndoRedo(bool undo);
    void OpenFindDialog(bool replace);
    // Searches the rectangle from..to (both inclusive) of the shown columns; false when
    // cancelled or without a match.
    bool FindInRect(StruFindReplace &state, int fromRow, int fromColumn, int toRow, int toColumn);
    // The searched text of a cell as the state's cercaIn asks.
    QString SearchText(const StruFindReplace &state, int row, int column) const;
    // The text of the current cell for the card and invoice requests.
    QString CardText() const;
    // The view position of a column id shown in the view; -1 when it is not shown.
    int ShownColumnOf(int ncd) const;
    [[nodiscard]] bool HasTable() const;
    void DisconnectEditBar();
    void ConnectGotFocus();
    void DisconnectGotFocus();
    void ConnectEditingFinished();
    void DisconnectEditingFinished();
    [[nodiscard]] int FirstVisibleColumn() const;
    void RebuildViewLabels();
    // Gives an AppMsg entry to the message manager (for the table when asked).
    void Refuse(int appMsg, bool forTable = false);
    [[nodiscard]] bool IsBusy() const;
    // The number of rows asked with the title, starting on value; false when cancelled.
    bool AskRows(const QString &title, int &value, int minimum, int maximum);
    void applicaStile(const StileOverride &change);
    void calcolaAltezze(int start, int end);
    void MarkCopiedArea();
    void ConnectClipboard();
    void DisconnectClipboard();
    void createActions();
    void setupCompositionsBar();
    QAction *makeAction(const char *slotName, void (TabDatiView::*slot)(), bool checkable = false);
    QAction *makeActionFn(const char *slotName, const std::function<void()> &slot,
                          bool checkable = false);

    // The widgets of the frame.
    QVBoxLayout *verticalLayout = nullptr;
    QFrame *topFrame = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    kiv::FlowLayout *hlyListaViste = nullptr;
    QHBoxLayout *hlyFavoriti = nullptr;
    QPushButton *selectFavoriteButton = nullptr;
    QPushButton *editFavoriteButton = nullptr;
    QPushButton *refreshReportButton = nullptr;
    MenuPreferitiApp *compositionsMenu = nullptr;
    KivTableView *tbvVista = nullptr;

    KivLabel *currentViewLabel = nullptr;
    QPointer<KivLineEdit> editBarEditor;
    bool editorOpen = false;
    // The row whose typing holds the notices of new messages (MsgMgr::HoldNotices), -1 while
    // none does: a box opened by the commit of a cell would take the keys typed into the next
    // one. They show once the user leaves the row or the table.
    int m_noticeRow = -1;
    QString selectionSum;
    int selectionCount = 0;
    int copiedView = -1;
    int copiedTop = -1;
    int copiedBottom = -1;
    int copiedLeft = -1;
    int copiedRight = -1;
    KivTableModel *model = nullptr;
    KivDelegate *delegate = nullptr;
    // ValueColumnWidth's measures by column id, and the zoom they were measured at. Only
    // shown; the widths the document keeps are the ones the user chose.
    QHash<int, int> m_valueWidths;
    int m_valueWidthsZoom = 0;
    // Measured anew after the next paint, or as the view is shown (a large change came).
    bool m_valueWidthsStale = false;
    QList<KivLabel *> viewLabels;
    QList<QMenu *> m_menus;
    QToolBar *floatingBar = nullptr;
    QAction *accountCardAction = nullptr;
    // Places the floating bar once after a burst of changes of the current cell, the scroll
    // position or the cells' geometry.
    QTimer *floatingBarTimer = nullptr;
    void scheduleFloatingBar();
    QPointer<QComboBox> comboViste;

    // Actions by slot name, and the menus that hold them.
    QHash<QString, QAction *> m_actions;
    QMenu *editMenu = nullptr;
    QMenu *dataMenu = nullptr;
    QMenu *exportMenu = nullptr;
    QMenu *formatMenu = nullptr;
};
