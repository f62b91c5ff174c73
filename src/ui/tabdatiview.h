#pragma once

#include "beforeqevent.h"
#include "beforeqkeyevent.h"
#include "kivunitview.h"
#include "posizione.h"

#include <QItemSelection>
#include <QItemSelectionModel>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QPointer>
#include <QString>

class AreaSelezione;
class InfoMessages;
class KivDelegate;
class KivLabel;
class KivLineEdit;
class KivTableModel;
class KivTableView;
class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class QVBoxLayout;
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
    TabDatiView(KDTabDati *tabella, QWidget *parent = nullptr);
    ~TabDatiView() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    void resetUnit() override;
    [[nodiscard]] int currentRowStyle() const override;
    void defaultFontChanged() override;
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
    void aggiornaAltezzaRighe(WaitToolOperation *progress);
    void aggiornaViste();
    void aggiornaColonneVista();
    void vistaClicked(KivLabel *labelClicked);
    void vistaClicked();
    void tableSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void columnMouseResized(int index, int newSize);
    void addNewLine();
    void ClipboardAreaReset();
    void ClipboardAreaUpdate();

    // Cell and row commands used by the keys.
    void cancellaCelle(int undoText);
    void CampoRiprendiDaSopra();
    void CampoRiprendiDaSopraPoiNext();
    void RigheInsert(bool after, int count);
    void EseguiMacro();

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

protected slots:
    void modelDataHasChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void RigaAppendedOnEdit();
    void tbrFloatingUpdate(bool &showFloatingBar);
    void tableClicked(const QModelIndex &index);
    void delegateEditorCreated();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    [[nodiscard]] bool HasTable() const;
    void DisconnectEditBar();
    void ConnectGotFocus();
    void DisconnectGotFocus();
    void ConnectEditingFinished();
    void DisconnectEditingFinished();
    [[nodiscard]] int FirstVisibleColumn() const;
    void RebuildViewLabels();

    // The widgets of the frame.
    QVBoxLayout *verticalLayout = nullptr;
    QFrame *topFrame = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QHBoxLayout *hlyListaViste = nullptr;
    QHBoxLayout *hlyFavoriti = nullptr;
    QPushButton *selectFavoriteButton = nullptr;
    QPushButton *editFavoriteButton = nullptr;
    QPushButton *refreshReportButton = nullptr;
    KivTableView *tbvVista = nullptr;

    KivLabel *currentViewLabel = nullptr;
    QPointer<KivLineEdit> editBarEditor;
    bool editorOpen = false;
    QString selectionSum;
    int selectionCount = 0;
    int copiedView = -1;
    int copiedTop = -1;
    int copiedBottom = -1;
    int copiedLeft = -1;
    int copiedRight = -1;
    KivTableModel *model = nullptr;
    KivDelegate *delegate = nullptr;
    QList<KivLabel *> viewLabels;
    QList<QMenu *> m_menus;
    QToolBar *floatingBar = nullptr;
    QAction *accountCardAction = nullptr;
};
