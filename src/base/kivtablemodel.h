#pragma once

#include "struvista.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QModelIndex>
#include <QModelIndexList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class AreaSelezione;
class KDTabDati;
class KivCartella;
class QFont;
class StruTabella;

// The item model through which a table view shows and edits one table of an open document.
// Rows are the table's rows (plus, for tables that take new rows, one empty append row after
// the last); columns are the column definitions of a private copy of one view of the table,
// hidden columns included. Cell texts, fonts, colours and protection are read from the table at
// the time of each call; edits go back through the table's validating store, each typed edit
// and each many-cell command as exactly one undo step of the document.
//
// The model never owns its table. It watches it: when the document deletes the table the model
// resets itself and from then on answers as a model without table (no rows, no columns, every
// command false). The view that creates the model owns it (QObject parent). The edit bar writes
// editBarIndex and editBarText directly; the model only reads them. GUI thread only; the table's
// signals reach the relay slots by direct connections.
//
// Cost: rowCount, columnCount, flags and data are O(1) in the number of rows (one list lookup
// and one cell lookup, plus the text conversion of the asked role), so the model stays fast on
// tables of 100,000 rows.
class KivTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Roles beyond the framework's, read by the table widget, the delegate and the views.
    enum Role : int
    {
        ColumnDefinitionRole = 33, // TipoDefCampo in a variant of meta type "TipoColonna"
        TableIdRole = 34,          // int
        ActionRole = 35,           // the document's KivAction as void*
        RowStyleRole = 36,         // int style code (StileRiga)
        PageBreakRole = 37,        // bool
        EditRefusalRole = 38,      // why the cell may not be edited; empty when it may
        LinesRole = 39,            // header: header lines of a column, height in lines of a row
    };

    // Results of PasteFromClipboard.
    enum PasteResult : int
    {
        pasteOk = 0,           // done, or nothing to paste
        protectedRow = 1,      // a target row is protected; nothing changed
        protectedTable = 2,    // rows would be added to a table that takes none; nothing changed
        beyondTableLimits = 3, // whole columns of this model pasted below the first row
    };

    // Exactly Selectable | DragEnabled | Enabled: the flags of a cell that may not be edited.
    static constexpr int ReadOnlyCellFlags = 37;

    // The icon of a header whose column is not printed comes from the application's icon set,
    // which the shell installs; without a loader that header shows a null icon.
    using IconLoader = std::function<QIcon(const QString &name)>;
    static void SetIconLoader(IconLoader loader);

    explicit KivTableModel(KDTabDati *tabella, QObject *parent = nullptr);
    ~KivTableModel() override;

    // Drops every connection from the previous table, binds the new one (may be null) and takes
    // a copy of its current view. Announced to the views as a reset.
    void SetTabella(KDTabDati *tabella);
    [[nodiscard]] KDTabDati *GetTabella() const { return m_tabella.data(); }

    // ---- Qt overrides -----------------------------------------------------------------
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // EditRole: the typed value converted for the column and stored with one undo step "Edit";
    // false when refused (a protected cell included). FontRole: the row's style code (int) as
    // one undo step "Change row style".
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // Empty rows through the table, without undo (the commands record it). False without table,
    // for a protected table and for count below 1.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    // Through the document, as one undo step "Delete rows"; false when the document refused
    // (protected table or rows) or nothing was removed.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // ---- Cells, rows and columns ---------------------------------------------------------
    // The definition at that model column, or the invalid placeholder outside the columns.
    // Valid until the view's columns change; searches over every cell read it without a copy.
    [[nodiscard]] const TipoDefCampo &GetDefCampo(int column) const;
    // A copy of the table row; an empty row outside the table.
    [[nodiscard]] TipoRiga GetRiga(int row) const;
    // The stored text of a cell; false for a column without valid definition and for a row
    // outside the table (text then empty).
    bool GetCampoDati(int row, int column, QString &text) const;
    // Stores a text in its stored form. Typing on the append row appends the row first (and
    // emits RigaAppendedOnSetCampoDati); a refused text leaves neither the row nor an undo step.
    // Protected rows and columns are refused without a message (the views show role 38).
    bool SetCampoDati(int row, int column, QString text, bool undo);
    // Copies the stored text of one cell into another with an undo step.
    void CopiaCampo(const QModelIndex &from, const QModelIndex &to);

    [[nodiscard]] int VistaId() const;
    // The model shows that view of the table from now on (0 the current view; the first view
    // for an unknown id), and the table's current view becomes it when it exists.
    void SetVista(int viewId);
    // One attribute of a column (the width after a mouse resize) in this view and in the table's
    // stored view with the same id; marks the document modified.
    void SetColumnAttribute(int columnId, int attribute, const QString &value);

    // Navigation. Each answers the argument itself when there is no further column or row.
    [[nodiscard]] int NextVisibleColumn(int column) const;
    [[nodiscard]] int LastVisibleColumn() const;
    [[nodiscard]] int NextRow(int row) const;
    [[nodiscard]] int PreviousRow(int row) const;
    [[nodiscard]] int getLastVisibleRow() const;

    // Whether the model shows the append row (a table taking new rows, not protected).
    [[nodiscard]] bool HasAppendRow() const;
    [[nodiscard]] bool IsAppendRow(int row) const;
    [[nodiscard]] bool IsRowProtected(int row) const;
    [[nodiscard]] bool IsPageBreak(int row) const;
    // The cell of that column id in row (a row outside the table taken as 0); invalid when the
    // view lacks the column.
    [[nodiscard]] QModelIndex IndexOfColumnId(int row, int columnId) const;
    // The sum of the selected cells of visible Number and Amount columns, and how many of them
    // hold a value. Fewer than two indexes: ("", 0). Nothing to add: "0".
    [[nodiscard]] QPair<QString, int> SelectionSum(const QModelIndexList &indexes) const;

    // ---- Clipboard (kivtablemodel_clipboard.cpp) ---------------------------------------------
    // Puts the block on the system clipboard as plain text, an HTML table, RTF and the
    // program's own formats; hidden columns are left out. Rows 0 to the last row mark the
    // entry as whole columns and leave the append row out.
    void CopyToClipboard(int firstRow, int lastRow, int firstColumn, int lastColumn);
    // The bounding box of the area.
    void CopyAreaToClipboard(const AreaSelezione &area);
    // Pastes the clipboard at current, or repeated over the area where the area is larger
    // than the block, as one undo step "Paste"; insertRows inserts a row for every block row.
    // Returns a PasteResult; lastPasted receives the last cell written when something was.
    int PasteFromClipboard(const QModelIndex &current, const AreaSelezione &area,
                           QModelIndex *lastPasted, bool insertRows);
    // The rows of cell texts of an HTML table (also the internal format).
    static QList<QStringList> ParseClipboardHtml(const QString &html);
    // The rows of cell texts of tab-separated text; a cell starting with a double quote runs
    // to its closing quote, line feeds and tabs included, and loses its enclosing quotes.
    static QList<QStringList> ParseClipboardText(const QString &text);
    // The identity written with every copy: unique among the models of the process.
    [[nodiscard]] QString ClipboardId() const { return QString::number(m_clipboardId); }
    // The next identity of the process-wide counter behind ClipboardId, for other objects
    // that put tables on the clipboard: never an address, and no two copy sources share one.
    [[nodiscard]] static qint64 NextClipboardId();

    // ---- Editing commands (one undo step each) --------------------------------------------
    // Target of a control+arrow jump: the edge of the data region in the key's direction.
    [[nodiscard]] QModelIndex MoveToDataEdge(int key, const QModelIndex &current) const;
    // Empties the cells (the selection's visible indexes); skips the append row and cells that
    // may not be edited. undoText is the AppText code of the step's caption.
    void ClearCells(const QModelIndexList &indexes, int undoText);
    // Empties the values of the rows of the indexes (whole-row delete); the append row and
    // protected rows are left alone. Each row is recorded once.
    void ClearRows(const QModelIndexList &indexes, int undoText);
    // count empty rows at first (clamped to the end), one undo step "Insert/Add rows".
    bool InsertRowsUndo(int first, int count, const QModelIndex &current);
    void SetPageBreak(int row, bool on);

    // The cell being typed in the cell edit bar and the bar's live text, written by the bar.
    QModelIndex editBarIndex;
    QString editBarText;

signals:
    // Typing on the append row added a table row.
    void RigaAppendedOnSetCampoDati();

protected slots:
    void kdtBeginInsertRows(int first, int count);
    void kdtBeginRemoveRows(int first, int count);
    void kdtEndInsertRows();
    void kdtEndRemoveRows();
    void kdtBeginResetTable();
    void kdtEndResetTable();
    void kdtResetTable();
    void kdtFieldDataChanged(int row, int ncd);
    void kdtRowDataChanged(int row, int count);
    void kdtRowDataChanged(int row);
    void kdtColumnDataChanged(int ncd);
    void kdtAllDataChanged();
    void kdtHeaderDataChanged(Qt::Orientation orientation, int first, int count);
    void kdtHeaderDataChanged(Qt::Orientation orientation, int first);

private slots:
    void TableDestroyed();

private:
    // Replaces the row as one undo step with the caption and updates the totals; with
    // markDocument the document is marked modified whatever kind the table is.
    void ReplaceRowWithUndo(KDTabDati *table, int row, const TipoRiga &before,
                            const TipoRiga &after, int caption, bool markDocument);
    // The definition at a model column without a copy; the placeholder outside.
    [[nodiscard]] const TipoDefCampo &DefAt(int column) const;
    // Null outside the table's rows.
    [[nodiscard]] const TipoRiga *RowAt(int row) const;
    [[nodiscard]] KivCartella *Document() const;
    // Empty when the cell may be edited.
    [[nodiscard]] QString EditRefusal(int row, int column) const;
    // The style code a cell is drawn with: the row's, the document's default size when the
    // row has none, merged with the column's.
    [[nodiscard]] int CellStyle(int row, int column) const;
    [[nodiscard]] QFont CellFont(int row, int column) const;
    [[nodiscard]] QFont HeaderFont() const;
    [[nodiscard]] int ColumnPosition(int columnId) const;
    // vista := the table's current view (the first view when the current id names none).
    void TakeCurrentView();
    // Makes the view shown the table's current one when the table's current id names no view.
    void ConfirmCurrentView();
    // Writes a changed structure into the table announcing a change of data, never a reset.
    void StoreStructure(const StruTabella &structure);
    [[nodiscard]] QModelIndex Neighbour(int key, const QModelIndex &cell) const;
    [[nodiscard]] bool IsCellEmpty(const QModelIndex &cell) const;
    void RecalculateTotals();

    QPointer<KDTabDati> m_tabella;
    StruVista vista;
    qint64 m_clipboardId = 0;
    TipoDefCampo m_placeholder{true};
};
