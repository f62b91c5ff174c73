#pragma once

#include "kivlineedit.h"
#include "kivtableview.h"
#include "tipodefcampo.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QStringList>

class KivAction;
class SmartListModel;
class QWidget;

// The smart-fill popup of a line editor (a cell editor or the edit bar) for a column whose
// values the document logic can complete. While the user types, the logic refills a list of
// keys and descriptions, the popup shows it under the field, the first key that starts with
// the typed text is written into the field with its untyped tail selected, and the arrow
// keys or a click choose an entry. Values made of parts joined by a separator (account
// segments) are completed part by part, following the text cursor.
//
// No parent: owned by its line editor, which deletes it. Owns the popup (a child of the line
// editor's top-level window, the main window in the program) and, through it, the list model.
// GUI thread only.
class KivCompleter final : public QObject
{
    Q_OBJECT
public:
    KivCompleter(KivLineEdit *lineEdit, const TipoDefCampo &columnDefinition, int tableId, int row,
                 KivAction *provider);
    ~KivCompleter() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    [[nodiscard]] KivLineEdit *GetLineEdit() const { return lineEdit; }
    [[nodiscard]] int GetTableId() const { return tableId; }
    [[nodiscard]] int GetRow() const { return row; }
    [[nodiscard]] const TipoDefCampo &GetColumnDefinition() const { return columnDefinition; }
    [[nodiscard]] KivTableView *GetPopup() const { return popup; }
    [[nodiscard]] SmartListModel *GetListModel() const { return listModel; }
    [[nodiscard]] int GetPartIndex() const { return partIndex; }
    [[nodiscard]] QChar GetSeparator() const { return separator; }

    // Asks the logic for the list of text (the part under the cursor for parts), completes
    // and shows the popup.
    void refreshList(const QString &newText);
    void positionPopup();
    void adjustPopupHeight();
    void adjustPopupWidth();
    [[nodiscard]] bool hasSelectedRow() const;

signals:
    void completionDone();

public slots:
    void popupSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void SetAutoCompletion();
    void parentCursorChanged(int oldPos, int newPos);
    void popupClicked(const QModelIndex &index);
    void parentTextEdited(const QString &newText);
    void parentTextEdited();
    void parentEditTextSetted(const QString &newText);
    void parentEditTextSetted();

private:
    [[nodiscard]] int PartsBefore(int position) const;
    // refreshList without writing a completion into the field.
    void RefreshWithoutCompletion(const QString &newText);
    bool PopupEvent(QEvent *event);
    bool LineEditKey(QKeyEvent *event);
    void SelectPopupRow(int popupRow);

    // The window may delete the popup before the line editor deletes this completer.
    QPointer<KivTableView> popup;
    // The popup and the line editor as the objects the event filter watches: their widget
    // destructors still send events, when they are no KivTableView or KivLineEdit any more,
    // so the filter compares with these instead of going through the typed pointers.
    const QObject *m_watchedPopup = nullptr;
    const QObject *m_watchedLineEdit = nullptr;
    TipoDefCampo columnDefinition;
    int tableId = 0;
    int row = 0;
    KivAction *provider = nullptr;
    QString text;
    SmartListModel *listModel = nullptr;
    QChar separator = QLatin1Char(':');
    QStringList parts;
    int partIndex = -1;
    QPointer<QWidget> mainWindow;
    bool hasParts = false;
    bool autoComplete = true;
    QPointer<KivLineEdit> lineEdit;
    // Off while the completer itself moves the cursor or changes the text.
    bool trackCursor = true;
};
