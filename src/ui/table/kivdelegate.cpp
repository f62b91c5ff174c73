#include "kivdelegate.h"

#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcompleter.h"
#include "kivlineedit.h"
#include "kivtablemodel.h"
#include "shortcutkeys.h"
#include "tipodefcampo.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QClipboard>
#include <QDoubleValidator>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QToolBar>

#include <algorithm>

namespace {

bool ColumnDefinition(const QModelIndex &index, TipoDefCampo &definition)
{
    const QVariant value = index.data(KivTableModel::ColumnDefinitionRole);
    if (!value.isValid() || !value.canConvert<TipoDefCampo>())
        return false;
    definition = value.value<TipoDefCampo>();
    return true;
}

bool IsMouseEvent(int type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

} // namespace

KivDelegate::KivDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

KivDelegate::~KivDelegate() = default;

void KivDelegate::setCopiedCells(int left, int right, int top, int bottom)
{
    copiedLeft = left;
    copiedRight = right;
    copiedTop = top;
    copiedBottom = bottom;
}

void KivDelegate::resetCopiedCells()
{
    setCopiedCells(-1, -1, -1, -1);
}

void KivDelegate::setEditBarEditor(KivLineEdit *editor)
{
    editBarEditor = editor;
}

bool KivDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                              const QStyleOptionViewItem &option, const QModelIndex &index)
{
    lastEventType = int(event->type());
    lastKey = -1;
    // The event's own position: the pointer may have moved on since the click was queued.
    if (IsMouseEvent(lastEventType))
        lastMousePos = static_cast<QMouseEvent *>(event)->globalPos();
    if (event->type() == QEvent::KeyPress)
        lastKey = static_cast<QKeyEvent *>(event)->key();
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

KivCompleter *KivDelegate::createCompleter(const QModelIndex &index, KivLineEdit *editor) const
{
    auto *provider =
        static_cast<KivAction *>(index.data(KivTableModel::ActionRole).value<void *>());
    if (!provider)
        return nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int tableId = index.data(KivTableModel::TableIdRole).toInt();
    TipoDefCampo definition;
    ColumnDefinition(index, definition);
    KivCompleter *completer = nullptr;
    if (provider->IsSpecialColumn(tableId, index.row(), definition.Number) ||
        definition.DatoCampo.Datatype == TipoDatoCampo::TrueFalse)
        completer = new KivCompleter(editor, definition, tableId, index.row(), provider);
    QApplication::restoreOverrideCursor();
    return completer;
}

void KivDelegate::attachCompleter(const QModelIndex &index, KivLineEdit *editor,
                                  KivCompleter *completer) const
{
    if (!editor)
        return;
    if (!completer)
        completer = createCompleter(index, editor);
    if (completer)
        editor->setCompleter(completer);
}

QWidget *KivDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    Q_UNUSED(option)
    if (!parent || !parent->isVisible())
        return nullptr;
    TipoDefCampo definition;
    const bool hasDefinition = ColumnDefinition(index, definition);
    const QString text = index.data(Qt::EditRole).toString();
    const QVariant fontValue = index.data(Qt::FontRole);

    auto *editor = new KivLineEdit(parent);
    if (fontValue.canConvert<QFont>())
        editor->setFont(fontValue.value<QFont>());
    editor->setCellEditor(true);
    if (editBarEditor)
        editor->setMirrorEditor(editBarEditor);
    if (IsMouseEvent(lastEventType))
        editor->setClickPosition(lastMousePos);
    if (lastKey == Qt::Key_F2)
        editor->setCursorAtEnd();
    editor->setOpeningText(text);
    editor->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
    attachCompleter(index, editor, createCompleter(index, editor));

    const int type = hasDefinition ? definition.DatoCampo.Datatype : TipoDatoCampo::Text;
    if (type == TipoDatoCampo::Number || type == TipoDatoCampo::Amount)
        editor->setValidator(new QDoubleValidator(editor));
    else if (type == 100)
        editor->setEnabled(false);

    connect(editor, &KivLineEdit::completionDone, this, &KivDelegate::completionDone);
    const int maxLength = hasDefinition ? definition.DatoCampo.MaxLength : 0;
    editor->setMaxLength(maxLength > 0 ? maxLength : 32767);
    emit const_cast<KivDelegate *>(this)->editorCreated();
    return editor;
}

void KivDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QString text = index.data(Qt::EditRole).toString();
    // The edit was started by clearing the cell.
    if (lastKey == Qt::Key_Space || lastKey == Qt::Key_Backspace)
        text.clear();
    if (auto *lineEdit = qobject_cast<KivLineEdit *>(editor)) {
        lineEdit->setEditText(text);
        lineEdit->emitEditDataSetted(text);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void KivDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                               const QModelIndex &index) const
{
    TipoDefCampo definition;
    if (!ColumnDefinition(index, definition))
        return;
    const int type = definition.DatoCampo.Datatype;
    auto *lineEdit = qobject_cast<KivLineEdit *>(editor);
    if (type >= TipoDatoCampo::Text && type <= TipoDatoCampo::TrueFalse && lineEdit) {
        model->setData(index, lineEdit->text(), Qt::EditRole);
        if (copiedLeft != -1)
            QApplication::clipboard()->clear();
        return;
    }
    if (type == 100)
        return; // a disabled editor cannot change its cell
    QStyledItemDelegate::setModelData(editor, model, index);
}

void KivDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const bool number = IsNumberCell(*option, index);
    // Painted, the number is measured from the layout its text is drawn from.
    if (m_numberToFit) {
        *m_numberToFit = number;
        return;
    }
    if (number) {
        ++m_numbersMeasuredApart;
        FitNumber(option, QFontMetrics(option->font).horizontalAdvance(option->text));
    }
}

bool KivDelegate::IsNumberCell(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (option.text.isEmpty() || option.rect.width() <= 0)
        return false;
    // Painted for every cell: measuring a text lays it out in its font, some twenty times the
    // work of looking up the column's kind, so only the numbers of a column are measured.
    TipoDefCampo definition;
    if (!ColumnDefinition(index, definition))
        return false;
    const int type = definition.DatoCampo.Datatype;
    return type == TipoDatoCampo::Number || type == TipoDatoCampo::Amount;
}

int KivDelegate::NumberRoom(const QStyleOptionViewItem &option)
{
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    return option.rect.width() - 2 * margin;
}

void KivDelegate::FitNumber(QStyleOptionViewItem *option, int width)
{
    const int room = NumberRoom(*option);
    if (width <= room)
        return;
    const QFontMetrics metrics(option->font);
    const int mark = std::max(1, metrics.horizontalAdvance(QLatin1Char('#')));
    option->text = QString(std::max(1, room / mark), QLatin1Char('#'));
}

void KivDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

void KivDelegate::StoreAndClose(QWidget *editor)
{
    // Storing runs the document's checks, and a question or box they open runs an event loop
    // in which the view may already have closed and deleted this editor: closing it again
    // would follow a dangling pointer.
    const QPointer<QWidget> alive(editor);
    emit commitData(editor);
    if (alive)
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool KivDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !object->isWidgetType())
        return QStyledItemDelegate::eventFilter(object, event);
    auto *editor = static_cast<QWidget *>(object);
    auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Escape:
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto *lineEdit = qobject_cast<KivLineEdit *>(editor);
        if (lineEdit && lineEdit->isMacroChosen()) {
            emit eseguiMacro();
            key->accept();
            return true;
        }
        if (key->modifiers().testFlag(Qt::AltModifier)) {
            StoreAndClose(editor);
            emit moveCursorRequired(KivTableView::Down);
            return true;
        }
        Q_FALLTHROUGH();
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        StoreAndClose(editor);
        // Not accepted: the key travels on to the table widget, which moves the current cell
        // or asks for a new line.
        key->ignore();
        return true;
    default:
        break;
    }
    const QKeySequence typed(int(key->modifiers() & ~Qt::KeypadModifier) | key->key());
    if (typed.matches(GetShortcut(ShortcutRegionDown)) == QKeySequence::ExactMatch) {
        StoreAndClose(editor);
        emit moveCursorRequired(KivTableView::Down);
        return true;
    }
    if (typed.matches(GetShortcut(ShortcutRegionUp)) == QKeySequence::ExactMatch) {
        StoreAndClose(editor);
        emit moveCursorRequired(KivTableView::Up);
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void KivDelegate::completionDone()
{
    auto *lineEdit = qobject_cast<KivLineEdit *>(sender());
    if (!lineEdit)
        return;
    if (lineEdit->isMacroChosen()) {
        emit eseguiMacro();
        return;
    }
    StoreAndClose(lineEdit);
}

void KivDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    TipoDefCampo definition;
    if (ColumnDefinition(index, definition) && definition.WrapText && index.model() &&
        index.model()->headerData(index.row(), Qt::Vertical, KivTableModel::LinesRole).toInt() > 1)
        cell.features |= QStyleOptionViewItem::WrapText;
    // As the base delegate paints, with the cell prepared once for both ways.
    bool number = false;
    {
        const QScopedValueRollback<bool *> measuredLater(m_numberToFit, &number);
        initStyleOption(&cell, index);
    }
    const QWidget *widget = cell.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    if (!PaintOneLineCell(painter, cell, style, number)) {
        if (number) {
            ++m_numbersMeasuredApart;
            FitNumber(&cell, QFontMetrics(cell.font).horizontalAdvance(cell.text));
        }
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    }

    const QRect r = option.rect;
    if (copiedLeft >= 0) {
        const int row = index.row();
        const int column = index.column();
        painter->save();
        QPen pen(QApplication::palette().color(QPalette::Text));
        pen.setStyle(Qt::DashLine);
        painter->setPen(pen);
        const bool rowInside = row >= copiedTop && row <= copiedBottom;
        const bool columnInside = column >= copiedLeft && column <= copiedRight;
        if (column == copiedLeft && rowInside)
            painter->drawLine(r.topLeft(), r.bottomLeft());
        if (column == copiedRight && rowInside)
            painter->drawLine(r.topRight(), r.bottomRight());
        if (row == copiedTop && columnInside)
            painter->drawLine(r.topLeft(), r.topRight());
        if (row == copiedBottom && columnInside)
            painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }

    if (index.data(KivTableModel::PageBreakRole).toBool()) {
        painter->save();
        painter->setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter->drawLine(r.topLeft(), r.topRight());
        painter->restore();
    }
}

void KivDelegate::paintThroughStyle(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

bool KivDelegate::PaintOneLineCell(QPainter *painter, const QStyleOptionViewItem &cell,
                                   const QStyle *style, bool number) const
{
    // Only where the style is known to draw the text as below: another style may draw it its
    // own way. The program's sheets (on the table, or cascading from the main window) style a
    // cell only when it is selected or has the focus; any other cell the sheet's style hands
    // to the style beneath it unchanged, so that one is the style to know.
    if (cell.text.isEmpty() || !style)
        return false;
    if (style->inherits("QStyleSheetStyle")) {
        if (cell.state & QStyle::State_Selected)
            return false;
        const QStyle *beneath = QApplication::style();
        if (!beneath || beneath->inherits("QStyleSheetStyle") ||
            !beneath->inherits("QFusionStyle"))
            return false;
    } else if (!style->inherits("QFusionStyle")) {
        return false;
    }
    // A focus frame is drawn over the text, a check mark or an icon moves it, an editor
    // frames it, and wrapped or right-to-left texts are laid out otherwise.
    if (cell.features & (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
                         QStyleOptionViewItem::HasDecoration))
        return false;
    if (cell.state & (QStyle::State_HasFocus | QStyle::State_Editing))
        return false;
    if (cell.direction != Qt::LeftToRight)
        return false;
    // The text's room is then the whole cell, not a rectangle of the text's own size, as
    // in a table widget.
    if (!cell.showDecorationSelected)
        return false;
    for (const QChar c : cell.text) {
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    QStyleOptionViewItem blank(cell);
    blank.text.clear();
    const QWidget *widget = cell.widget;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &blank, widget)
                               .adjusted(margin, 0, -margin, 0);
    if (textRect.width() <= 0 || textRect.height() <= 0)
        return false;
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    QTextLayout layout(cell.text, cell.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return false;
    }
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    const bool moreLines = layout.createLine().isValid();
    layout.endLayout();
    // A text cut short or taller than the cell is elided or placed by the style.
    const QSize size = layout.boundingRect().size().toSize();
    if (moreLines || line.textStart() != 0 || line.textLength() != cell.text.size() ||
        line.naturalTextWidth() > textRect.width() || line.height() > textRect.height() ||
        size.height() > textRect.height())
        return false;
    // The line's width is the text's advance in its font: a number too wide for its room is
    // shown as marks, by the style. Where the text's room is the number's (as in Fusion) the
    // width check above already holds this.
    if (number && qRound(line.naturalTextWidth()) > NumberRoom(cell))
        return false;

    style->drawControl(QStyle::CE_ItemViewItem, &blank, painter, widget);
    // The line's top where the style puts a block of the line's height, aligned in the cell.
    const QRect aligned =
        QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment, size, textRect);
    QPalette::ColorGroup group =
        cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setPen(cell.palette.color(
        group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter, QPointF(textRect.x(), aligned.top()));
    painter->restore();
    ++m_textsDrawnFromOneLayout;
    return true;
}

void KivDelegate::placeFloatingBar(const QRect &cell)
{
    QToolBar *bar = floatingBar.data();
    if (!bar)
        return;
    bool show = false;
    if (floatingBarIndex.isValid())
        emit paintedCurrentIndex(show);
    if (!show) {
        bar->hide();
        return;
    }
    const int h = cell.height();
    if (QAction *action = bar->actionAt(bar->width() / 2, bar->height() / 2)) {
        const QSize actual = action->icon().actualSize(QSize(h, h / 2), QIcon::Normal, QIcon::Off);
        // A bar without a picture has no size of its own to take: asking for it again would
        // only lay the bar out once more.
        if (actual.isValid() && actual != bar->iconSize()) {
            bar->setIconSize(actual);
            bar->update();
        }
    }
    // The bar was sized when it was made; a style sheet reaching it later (the view put into a
    // styled window) changes what it needs, and the old size would stand over the rows around.
    const QSize needed = bar->sizeHint();
    if (needed.isValid() && bar->size() != needed)
        bar->resize(needed);
    // At the cell's right end; a cell narrower than the bar keeps its value in sight, the bar
    // standing right after it (inside the table's area).
    int x = cell.width() >= bar->width() ? cell.right() - bar->width() : cell.right() + 1;
    if (const QWidget *area = bar->parentWidget())
        x = std::max(0, std::min(x, area->width() - bar->width()));
    // Within the cell's row: standing half above it, the bar covered the row above, which the
    // user reads while typing.
    const int y = cell.top() + std::max(0, (cell.height() - bar->height()) / 2);
    if (bar->pos() != QPoint(x, y))
        bar->move(x, y);
    bar->show();
}
