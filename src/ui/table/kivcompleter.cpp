/*
 * Gives a line editor a drop-down list of suggestions supplied by a KivAction. An edit leads to
 * refreshList, which has the provider refill the model, sizes and shows the popup, and lets
 * SetAutoCompletion extend the text or scroll to a match. Selecting a row writes its key into the
 * editor, while an event filter steers the list from the editor's keys. For values made of parts,
 * text, parts and partIndex describe the latest refresh, and trackCursor is lowered so that cursor
 * moves caused here do not start another one.
 */
#include "kivcompleter.h"

#include "cstringw.h"
#include "impostazionibase.h"
#include "kivaction.h"
#include "kivlineedit.h"
#include "kivtableview.h"
#include "shortcutkeys.h"
#include "smartlistmodel.h"
#include "stileriga.h"
#include "tipodatocampo.h"
#include "waittool.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

constexpr int kClickedEvent = QEvent::User; // 1000: a popup entry was clicked
constexpr int kMaxPopupHeight = 150;
constexpr int kMinPopupWidth = 40;

// Restores a flag when the scope ends.
class FlagGuard
{
public:
    // Puts back the earlier value rather than its opposite, so guards can nest:
    // parentCursorChanged holds trackCursor down while SetAutoCompletion lowers and restores it
    // inside. The flag must outlive the guard.
    FlagGuard(bool &flag, bool value) : m_flag(flag), m_old(flag) { m_flag = value; }
    ~FlagGuard() { m_flag = m_old; }
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &m_flag;
    bool m_old;
};

} // namespace

KivCompleter::KivCompleter(KivLineEdit *lineEdit, const TipoDefCampo &columnDefinition, int tableId,
                           int row, KivAction *provider)
    : QObject(nullptr), columnDefinition(columnDefinition), tableId(tableId), row(row),
      provider(provider), lineEdit(lineEdit)
{
    hasParts = provider && provider->HasParts(tableId, columnDefinition.Number);
    mainWindow = lineEdit ? lineEdit->window() : nullptr;

    // As a child of the editor's window the popup is placed in window coordinates and can be
    // deleted by that window first, which is why the methods test it before use.
    popup = new KivTableView(mainWindow);
    popup->setupAsPopup();
    popup->setMaximumHeight(kMaxPopupHeight);
    // Keyboard focus stays in the editor, and LineEditKey moves the list from there.
    popup->setFocusProxy(lineEdit);
    popup->setFocusPolicy(Qt::NoFocus);
    popup->hide();
    popup->installEventFilter(this);
    m_watchedPopup = popup.data();

    listModel = new SmartListModel(popup);
    listModel->SetFont(StileRiga::MakeFont(0, 100));
    // True/False columns get their entries once, here; refreshList neither clears the model nor
    // calls the provider for them.
    if (provider && columnDefinition.DatoCampo.Datatype == TipoDatoCampo::TrueFalse)
        provider->FillBoolValues(listModel);
    popup->setModel(listModel);
    popup->verticalHeader()->setDefaultSectionSize(listModel->RowHeight());
    connect(popup->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KivCompleter::popupSelectionChanged);
    connect(popup, &QAbstractItemView::clicked, this, &KivCompleter::popupClicked);

    separator = provider && provider->GetFlag() ? QLatin1Char('-') : QLatin1Char(':');
    if (const ImpostazioniBase *settings = GetImpostazioniBase())
        autoComplete = settings->AutoCompleteEdit;

    if (lineEdit) {
        // textEdited is not emitted for setText, so the texts written by this class do not come
        // back through this slot.
        connect(lineEdit, &QLineEdit::textEdited, this,
                QOverload<const QString &>::of(&KivCompleter::parentTextEdited));
        connect(lineEdit, &KivLineEdit::editDataSetted, this,
                QOverload<const QString &>::of(&KivCompleter::parentEditTextSetted));
        lineEdit->installEventFilter(this);
        m_watchedLineEdit = lineEdit;
    }
}

KivCompleter::~KivCompleter()
{
    if (lineEdit) {
        disconnect(lineEdit, nullptr, this, nullptr);
        lineEdit->removeEventFilter(this);
    }
    if (popup) {
        popup->setFocusProxy(nullptr);
        popup->close();
        // The model is a child of the popup and goes with it.
        delete popup.data();
    }
}

int KivCompleter::PartsBefore(int position) const
{
    if (!lineEdit)
        return -1;
    // The number of separators left of the position is the index of the part. In "10:20:3"
    // position 4 has "10:2" before it, which gives 1, the second part.
    return lineEdit->text().left(position).count(separator);
}

// ---- Filling and matching -------------------------------------------------------------------

void KivCompleter::refreshList(const QString &newText)
{
    text = newText;
    if (!lineEdit || !popup)
        return;
    if (columnDefinition.DatoCampo.Datatype == TipoDatoCampo::TrueFalse) {
        SetAutoCompletion();
        popup->show();
        return;
    }
    // Painting stays off until the list is refilled and sized. A return added before it is
    // switched on again would leave the popup frozen.
    popup->setUpdatesEnabled(false);
    const int pos = lineEdit->cursorPosition();
    // Emptied and filled again as one change of the list.
    listModel->BeginRefill();
    listModel->kivClear();
    if (hasParts) {
        // The part is taken from the editor's cursor but the pieces from newText, so both must
        // describe the same text. SetAutoCompletion needs them set.
        partIndex = PartsBefore(pos);
        parts = text.split(separator);
    }
    if (provider) {
        WaitTool::BlockSignals();
        provider->HandleCellHook(tableId, row, columnDefinition.Number, text, pos, true, listModel);
        WaitTool::UnblockSignals();
    }
    listModel->EndRefill();
    adjustPopupHeight();
    adjustPopupWidth();
    SetAutoCompletion();
    popup->setUpdatesEnabled(true);
    popup->update();
    popup->show();
    popup->raise();
}

void KivCompleter::RefreshWithoutCompletion(const QString &newText)
{
    // The matching row is still found and scrolled to; just the text in the editor is left alone.
    const FlagGuard noCompletion(autoComplete, false);
    refreshList(newText);
}

void KivCompleter::SetAutoCompletion()
{
    if (!lineEdit || !popup)
        return;
    const int pos = lineEdit->cursorPosition();
    const bool inPart = hasParts && partIndex >= 0 && partIndex < parts.size();
    QString search = inPart ? parts.at(partIndex) : text;
    if (search.isEmpty())
        return;
    const bool laterPart = hasParts && partIndex > 0;
    // Keys for later parts carry nome in front. With nome "=" and the part "12" the search is for
    // "=12", and a key "=125" is cut back to "125" below.
    if (laterPart)
        search = listModel->nome + search;
    int found = listModel->kivFindRowFromKey(search, KivPairModel::FindStartsWith);
    int selection = -1;
    if (found >= 0) {
        QString completed = listModel->kivGetKey(found);
        if (laterPart)
            completed.remove(0, listModel->nome.size());
        // A part that already equals the key is not written again, and selection stays -1, so the
        // cursor is not touched.
        const bool differs = !hasParts || !inPart || completed != parts.at(partIndex);
        if (autoComplete && differs) {
            QString newText;
            if (hasParts && inPart && parts.size() > 1) {
                parts[partIndex] = completed;
                newText = parts.join(separator);
                // The added tail ends at the next separator. In "10:2:7" with the cursor at 4 and
                // the key "25", the text becomes "10:25:7", the separator is found at 5, and one
                // character is selected.
                const int next = newText.indexOf(separator, pos);
                selection = (next < 0 ? newText.size() : next) - pos;
            } else {
                // The typed characters keep their case.
                newText = text + completed.mid(text.size());
                selection = completed.size() - pos;
            }
            // setText moves the cursor to the end, which parentCursorChanged would otherwise take
            // for a move to another part.
            const FlagGuard noTracking(trackCursor, false);
            lineEdit->setText(newText);
            text = newText;
        }
    } else {
        // Weaker matches, inside a key or in the value column, just position the list and do not
        // change the text.
        found = listModel->kivFindRowFromKey(search, KivPairModel::FindContains);
        if (found < 0 && !listModel->kivIsKeyOnly()) {
            found = listModel->kivFindRowFromValue(search, KivPairModel::FindStartsWith);
            if (found < 0)
                found = listModel->kivFindRowFromValue(search, KivPairModel::FindContains);
        }
    }
    if (found >= 0) {
        // The row found becomes current but not selected, so the first Up or Down key selects this
        // very row. Signals are blocked because popupSelectionChanged would otherwise answer the
        // cleared selection and reset the macro mark.
        const QSignalBlocker blocker(popup->selectionModel());
        const QModelIndex index = listModel->index(found, 0);
        popup->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        popup->selectionModel()->clearSelection();
        popup->scrollTo(index, QAbstractItemView::PositionAtTop);
    }
    if (selection >= 0) {
        const FlagGuard noTracking(trackCursor, false);
        // Selected backwards so that the cursor stays where typing stopped. For "ab" completed to
        // "abcd" this is setSelection(4, -2): "cd" is marked, the cursor stays at 2, and the next
        // character typed replaces the tail.
        lineEdit->setSelection(pos + selection, -selection);
    }
}

// ---- Choosing ---------------------------------------------------------------------------------

void KivCompleter::popupSelectionChanged(const QItemSelection &selected,
                                         const QItemSelection & /*deselected*/)
{
    if (!lineEdit || !popup)
        return;
    lineEdit->setMacroChosen(false);
    const QModelIndexList indexes = selected.indexes();
    if (indexes.isEmpty() || !indexes.first().isValid())
        return;
    const QModelIndex chosen = indexes.first();
    QString key = listModel->index(chosen.row(), 0).data(Qt::DisplayRole).toString();
    if (listModel->kivTestFlag(chosen.row(), 1))
        lineEdit->setMacroChosen(true);
    if (hasParts && !parts.isEmpty() && partIndex >= 0 && partIndex < parts.size()) {
        const FlagGuard noTracking(trackCursor, false);
        // Keys for later parts must begin with a lead-in character, because the first character
        // and its repeats are dropped whatever they are: "==25" becomes "25".
        if (partIndex > 0 && !key.isEmpty()) {
            const QChar lead = key.at(0);
            int drop = 0;
            while (drop < key.size() && key.at(drop) == lead)
                ++drop;
            key.remove(0, drop);
        }
        parts[partIndex] = key;
        lineEdit->setText(parts.join(separator));
        // Starts with one separator per preceding part and adds the lengths. For "10:25:7" and
        // part 1 this is 1 + 2 + 2 = 5, just behind "25".
        int end = partIndex;
        for (int i = 0; i <= partIndex; ++i)
            end += parts.at(i).size();
        lineEdit->setCursorPosition(end);
        text = lineEdit->text();
        return;
    }
    lineEdit->setText(key);
    text = key;
}

void KivCompleter::popupClicked(const QModelIndex & /*index*/)
{
    // Posted instead of emitting completionDone here, so that the view finishes its own mouse
    // handling first. PopupEvent receives it through the event filter.
    if (popup)
        QCoreApplication::postEvent(popup, new QEvent(QEvent::Type(kClickedEvent)));
}

// ---- Following the line editor ------------------------------------------------------------

void KivCompleter::parentTextEdited(const QString &newText)
{
    // An empty argument means the editor's present text, which the overload without arguments
    // relies on.
    refreshList(newText.isEmpty() && lineEdit ? lineEdit->text() : newText);
    if (popup && popup->isHidden())
        popup->show();
}

void KivCompleter::parentTextEdited()
{
    parentTextEdited(QString());
}

void KivCompleter::parentEditTextSetted(const QString &newText)
{
    // Runs for the first value set in the editor and then drops the connection. The loaded value
    // is listed but not completed, and cursor tracking starts after it is in place.
    if (lineEdit)
        disconnect(lineEdit, &KivLineEdit::editDataSetted, this, nullptr);
    RefreshWithoutCompletion(newText);
    positionPopup();
    // refreshList returns early for True/False columns without sizing the popup, so the width is
    // set here for them.
    adjustPopupWidth();
    if (hasParts && lineEdit)
        connect(lineEdit, &QLineEdit::cursorPositionChanged, this,
                &KivCompleter::parentCursorChanged, Qt::UniqueConnection);
}

void KivCompleter::parentEditTextSetted()
{
    parentEditTextSetted(QString());
}

void KivCompleter::parentCursorChanged(int /*oldPos*/, int newPos)
{
    if (!trackCursor || !lineEdit)
        return;
    // Moves within the same part keep the list; refreshList records the new partIndex when the
    // part changes.
    if (PartsBefore(newPos) == partIndex)
        return;
    const FlagGuard noTracking(trackCursor, false);
    refreshList(lineEdit->text());
}

// ---- Geometry -----------------------------------------------------------------------------------

void KivCompleter::positionPopup()
{
    if (!lineEdit || !popup)
        return;
    const QPoint corner = lineEdit->rect().bottomLeft();
    const QPoint place = mainWindow ? lineEdit->mapTo(mainWindow, corner) : corner;
    popup->move(place);
}

void KivCompleter::adjustPopupHeight()
{
    if (!popup)
        return;
    const int count = listModel->rowCount();
    int height = 0;
    if (count > 0) {
        const int rowHeight = popup->verticalHeader()->defaultSectionSize();
        // Two to six rows get their exact height, other filled lists the height of seven. With
        // rows of 20 pixels, 3 rows give 62 and 10 rows give 142; rows of 25 would give 177 and
        // are cut to 150.
        height = count >= 2 && count <= 6 ? count * rowHeight + 2 : 7 * rowHeight + 2;
    }
    popup->resize(popup->width(), qMin(height, kMaxPopupHeight));
}

void KivCompleter::adjustPopupWidth()
{
    if (!popup)
        return;
    popup->setColumnWidth(0, listModel->KeyColumnWidth());
    const int scrollBar = popup->verticalScrollBar()->sizeHint().width();
    int width = listModel->kivIsKeyOnly()
                    ? listModel->KeyColumnWidth() + scrollBar + 2
                    : listModel->KeyColumnWidth() + listModel->ValueColumnWidth() + scrollBar + 2;
    if (lineEdit)
        width = qMax(width, lineEdit->width());
    width = qMax(width, kMinPopupWidth);
    int free = 0;
    if (mainWindow && lineEdit)
        free = mainWindow->width() - lineEdit->mapTo(mainWindow, QPoint(0, 0)).x();
    // The popup shrinks to the room right of the editor if that is more than 40 pixels. With a
    // wanted width of 300, a window 500 wide and the editor at 280, it becomes 220. With less room
    // the wanted width is kept.
    const int chosen = free > kMinPopupWidth && free < width ? free : width;
    // The minimum must change before the resize, since an older, larger minimum would stop the
    // popup from shrinking.
    popup->setMinimumWidth(chosen);
    popup->resize(chosen, popup->height());
    adjustPopupHeight();
}

bool KivCompleter::hasSelectedRow() const
{
    return popup && popup->selectionModel() && popup->selectionModel()->hasSelection();
}

void KivCompleter::SelectPopupRow(int popupRow)
{
    const QModelIndex index = listModel->index(popupRow, 0);
    if (!index.isValid())
        return;
    // The selection change triggers popupSelectionChanged, so moving through the list also writes
    // the key into the editor.
    popup->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    popup->scrollTo(index);
}

// ---- Events -------------------------------------------------------------------------------------

bool KivCompleter::eventFilter(QObject *watched, QEvent *event)
{
    // The window may have deleted the popup already, and LineEditKey uses it without a test of its
    // own.
    if (popup.isNull())
        return QObject::eventFilter(watched, event);
    if (watched == m_watchedPopup)
        return PopupEvent(event);
    if (watched != m_watchedLineEdit || lineEdit.isNull())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        positionPopup();
        adjustPopupWidth();
        // Passed on: the field's own focus handling places the cursor, shows the text cursor
        // and announces the focus (the edit bar starts its edit from that).
        return false;
    case QEvent::Wheel:
        return true;
    case QEvent::KeyPress:
        return LineEditKey(static_cast<QKeyEvent *>(event));
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool KivCompleter::PopupEvent(QEvent *event)
{
    if (event->type() == QEvent::Wheel)
        return true;
    if (event->type() == QEvent::Type(kClickedEvent)) {
        emit completionDone();
        return true;
    }
    return false;
}

// Returns true when the key is dealt with here and false when the editor should handle it. The
// order of the tests matters, since an earlier one takes the key from those below.
bool KivCompleter::LineEditKey(QKeyEvent *event)
{
    const QString typed = event->text();
    // 1. Punctuation in a date column types the program's date separator.
    if (columnDefinition.DatoCampo.Datatype == TipoDatoCampo::Date && !typed.isEmpty() &&
        typed.at(0).isPunct()) {
        // Removing the letters from "dd.mm.yyyy" leaves "..", and the first character is inserted,
        // so a typed comma becomes a point. If nothing is left, the key is swallowed.
        QString mask = GetLocaleDateMask(true);
        mask.remove(QLatin1Char('d')).remove(QLatin1Char('m')).remove(QLatin1Char('y'));
        if (!mask.isEmpty())
            lineEdit->insert(mask.left(1));
        return true;
    }
    // 2. The separator at the end moves on to the next part.
    if (hasParts && !typed.isEmpty() && typed.at(0) == separator) {
        const QString current = lineEdit->text();
        // A completed tail is selected with the cursor in front of it, so a selection reaching the
        // end counts as the end too. With "1" completed to "10", the separator accepts the tail
        // and gives "10:" instead of replacing the "0".
        const bool atEnd =
            lineEdit->cursorPosition() == current.size() ||
            (lineEdit->hasSelectedText() &&
             lineEdit->selectionStart() + lineEdit->selectedText().size() == current.size());
        if (atEnd) {
            const FlagGuard noTracking(trackCursor, false);
            lineEdit->setText(current + separator);
            // setText emits no textEdited, so the list for the new, empty part is requested here.
            refreshList(lineEdit->text());
            return true;
        }
    }
    const QKeySequence sequence(int(event->modifiers() & ~Qt::KeypadModifier) | event->key());
    // 3. Ctrl+End and Ctrl+Home move the list.
    if (event->matches(QKeySequence::MoveToEndOfDocument)) {
        popup->scrollTo(listModel->index(listModel->rowCount() - 1, 0),
                        QAbstractItemView::PositionAtTop);
        return true;
    }
    if (event->matches(QKeySequence::MoveToStartOfDocument)) {
        popup->scrollTo(listModel->index(0, 0), QAbstractItemView::PositionAtBottom);
        return true;
    }
    // 4. Region keys belong to the table.
    if (sequence.matches(GetShortcut(ShortcutRegionDown)) == QKeySequence::ExactMatch ||
        sequence.matches(GetShortcut(ShortcutRegionUp)) == QKeySequence::ExactMatch)
        return false;
    switch (event->key()) {
    case Qt::Key_Escape:
        lineEdit->btnResetClicked();
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A completed tail loses its marking but stays in the text, so confirming accepts it. The
        // event goes along so that the receiver can tell which key confirmed.
        lineEdit->deselect();
        emit lineEdit->clickOk(event);
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        // The removed characters are not completed again.
        const FlagGuard noTracking(trackCursor, false);
        {
            // Blocked so that the deletion does not reach parentTextEdited, which would complete
            // the text again. Backspace on "abcd" with the tail "cd" selected leaves "ab".
            const QSignalBlocker editBlocker(lineEdit);
            const QSignalBlocker popupBlocker(popup->selectionModel());
            if (event->key() == Qt::Key_Backspace)
                lineEdit->backspace();
            else
                lineEdit->del();
            popup->selectionModel()->clearSelection();
        }
        const int pos = lineEdit->cursorPosition();
        const QString current = lineEdit->text();
        RefreshWithoutCompletion(current);
        const QSignalBlocker editBlocker(lineEdit);
        // Text and cursor are written back after the refresh, so the editor ends with exactly what
        // the deletion left.
        lineEdit->setText(current);
        lineEdit->setCursorPosition(pos);
        return true;
    }
    case Qt::Key_Up: {
        const QModelIndex current = popup->currentIndex();
        // From the first row Up stays there. Without a selection it selects the current row, or
        // the last one if there is none.
        if (hasSelectedRow() && current.row() > 0)
            SelectPopupRow(current.row() - 1);
        else
            SelectPopupRow(current.isValid() ? current.row() : listModel->rowCount() - 1);
        return true;
    }
    case Qt::Key_Down: {
        const QModelIndex current = popup->currentIndex();
        if (hasSelectedRow()) {
            // Down stops at the last row and does not wrap round.
            if (current.row() + 1 < listModel->rowCount())
                SelectPopupRow(current.row() + 1);
        } else {
            SelectPopupRow(current.isValid() ? current.row() : 0);
        }
        return true;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The editor has the focus, so the popup would not get the paging keys by itself.
        QCoreApplication::sendEvent(popup, event);
        event->accept();
        return true;
    default:
        return false;
    }
}
