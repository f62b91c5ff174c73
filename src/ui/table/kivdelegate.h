#pragma once

#include "kivlineedit.h"
#include "kivtableview.h"

#include <QModelIndex>
#include <QPoint>
#include <QPointer>
#include <QStyledItemDelegate>

class KivCompleter;
class QToolBar;

// The item delegate of every table view: paints the cells (word wrap in rows of several lines,
// the dashed frame of copied cells, the page-break line), places the floating tool bar at the
// current cell, creates the KivLineEdit cell editor, decides from the key or click that started an
// edit how the editor opens, and from the key that ends it whether the value is stored and
// where the current cell goes next. Values are written back through the table model's EditRole.
//
// Owned by its table widget (Qt parent); never owns the edit bar or the floating bar. GUI
// thread only.
class KivDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit KivDelegate(QObject *parent = nullptr);
    ~KivDelegate() override;

    bool eventFilter(QObject *object, QEvent *event) override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

protected:
    // A number too wide for its cell is shown as "#" marks: the table widget does not elide,
    // and a right-aligned "-20.00" cut at the left edge would read as another value, "20.00".
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

public:
    // The cell painted wholly by the widget's style. The style lays a cell's text out three
    // times (measured, fitted to the cell, drawn); paint draws a plain one-line text that fits
    // from one layout, with the same pixels, and leaves every other cell to this.
    void paintThroughStyle(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const;
    // Cells whose text paint drew from a single layout of its own since the delegate was made.
    [[nodiscard]] int textsDrawnFromOneLayout() const { return m_textsDrawnFromOneLayout; }
    // Numbers laid out in their font only to be measured, apart from the layout they are
    // drawn from.
    [[nodiscard]] int numbersMeasuredApart() const { return m_numbersMeasuredApart; }

    void setCopiedCells(int left, int right, int top, int bottom);
    [[nodiscard]] bool hasCopiedCells() const { return copiedLeft != -1; }
    void setEditBarEditor(KivLineEdit *editor);
    [[nodiscard]] KivLineEdit *getEditBarEditor() const { return editBarEditor; }
    // Null when the cell's column offers no completion.
    KivCompleter *createCompleter(const QModelIndex &index, KivLineEdit *editor) const;
    void attachCompleter(const QModelIndex &index, KivLineEdit *editor,
                         KivCompleter *completer) const;
    // Shows the floating bar at the cell of floatingBarIndex, whose rectangle in the viewport
    // is cell, when the view answers paintedCurrentIndex with yes, and hides it otherwise.
    // The view calls it when the current cell, the scroll position or the geometry of the
    // cells changes: a bar moved or resized from the painting of a cell would ask for the
    // next repaint of the table, and the painting would never end.
    void placeFloatingBar(const QRect &cell);

    int copiedLeft = -1;
    int copiedRight = -1;
    int copiedTop = -1;
    int copiedBottom = -1;
    // The key that started the edit (-1 when the last event was no key press) and the type of
    // the last event seen; the view writes both when it starts an edit itself.
    int lastKey = -1;
    int lastEventType = 0;
    QPoint lastMousePos;
    QModelIndex floatingBarIndex;
    QPointer<QToolBar> floatingBar;

public slots:
    void resetCopiedCells();
    void completionDone();

signals:
    void editorCreated();
    void eseguiMacro();
    void paintedCurrentIndex(bool &showFloatingBar);
    void moveCursorRequired(KivTableView::selectNextDirection direction);

private:
    void StoreAndClose(QWidget *editor);
    // Paints a cell prepared by initStyleOption whose text is one plain line that fits: the
    // style paints the cell without its text, then the text is drawn where the style would
    // draw it. False, with nothing painted, for any other cell.
    // A number is measured from the line, where number says the cell holds one whose width
    // initStyleOption left unchecked.
    bool PaintOneLineCell(QPainter *painter, const QStyleOptionViewItem &cell, const QStyle *style,
                          bool number) const;
    // Whether the cell's text is a number that must fit its room (see initStyleOption).
    static bool IsNumberCell(const QStyleOptionViewItem &option, const QModelIndex &index);
    static int NumberRoom(const QStyleOptionViewItem &option);
    // The number's text turned into marks when its width exceeds the room.
    static void FitNumber(QStyleOptionViewItem *option, int width);

    mutable int m_textsDrawnFromOneLayout = 0;
    mutable int m_numbersMeasuredApart = 0;
    // While paint prepares a cell: where initStyleOption tells whether the cell's number is
    // still to be measured, instead of measuring it.
    mutable bool *m_numberToFit = nullptr;

    QPointer<KivLineEdit> editBarEditor;
};
