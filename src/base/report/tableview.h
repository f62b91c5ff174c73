#pragma once

#include "blockview.h"
#include "cssborderside.h"

#include <QPointer>
#include <QVector>

#include <memory>
#include <vector>

namespace Report {

class ColumnLayout;
class RowsAhead;
class ITextWidthMeter;
class PageView;
class TableSectionView;

// A table laid out page by page. The leading view (the one made for the node) builds the
// columns once and decides the column widths, shared through the layout context with every
// table of the same "layout-sym", measuring every body row on views that go again at once;
// each page is a view of its own (the leading one, then one continuation per page) that
// takes the next body rows from a row pool all of them share. Body rows get their views only
// when a page comes to them, and a page's rows go with its view: a long table holds the rows
// of the pages not yet written, not those of the whole table. The leading view's page is
// pinned while the table goes on, as the rows take their style through it. Caption, thead
// and tfoot are laid out again on every page. A page break always falls between body rows.
// Borders are drawn as one grid of lines in the gaps between columns and rows, the gap being
// the widest border found in the table.
class TableView : public BlockView
{
public:
    struct GridSegment
    {
        CssBorderSide side;
        QPointF from;
        QPointF to;
    };

    TableView(BaseNode *node, CssStyleSheet *styleSheet, AbstractView *parent);
    ~TableView() override;

    void Paint(IBaseDevice *device) override;
    AbstractView *Layout(IBaseDevice *device, LayoutContext *context, const QSizeF &available,
                         int &outFlags, int flags) override;
    CssBreak GetColumnBreakAfter() override;
    CssBreak GetPageBreakAfter() override;
    CssBreak GetColumnBreakBefore() override;
    CssBreak GetPageBreakBefore() override;
    AbstractView *CreateContinuation(const QList<AbstractView *> &views) override;
    // With the column groups that follow this one on the same page.
    QSizeF GetSize() const override;
    // The table's rows are not its children: caption, sections and the rows still to be
    // placed are walked here.
    void CollectStringList(int propertyId, QStringList &list) override;
    virtual QSizeF GetTableSize();
    // The boxes of the table below its caption, which paints above them.
    QRectF GetBorderRect() override;
    QRectF GetContentRect() override;

    int GetColumnCount() const { return m_columnCount; }
    // A table that would have to be shrunk below a readable text size to fit the page width
    // is printed in column groups: the key columns on every page, the others in groups that
    // follow one another, each group with all the rows before the next group begins. This
    // page's group, counted from 0, and the number of groups (1 when the table fits).
    int GetColumnGroup() const { return m_group; }
    int GetColumnGroupCount() const;
    // The next column group when it follows this one on the same page, a line below it (the
    // page held its header and first row); it is placed in this view's coordinates.
    TableView *GetNextGroupView() const { return m_nextGroup.get(); }
    float GetGap() const { return m_gap; }
    bool IsLeading() const { return m_leading; }
    // Widths as laid out; a hidden column is 0 wide.
    float GetColumnWidth(int column) const;
    AbstractView *GetColumnView(int column) const;
    AbstractView *GetCaptionView() const;
    BlockView *GetHeaderView() const;
    // The body rows placed on this page.
    BlockView *GetBodyView() const;
    BlockView *GetFooterView() const;
    const QVector<GridSegment> &GetBorderGrid() const { return m_grid; }

    // Left edge of column n's area inside the table; x of vertical grid line j.
    double ColumnX(int n) const;
    double GridLineX(int j) const;
    double SpanWidth(int first, int count) const;
    int VisibleColumns(int first, int count) const;

    // Off: every body cell is laid out to be measured, as tests compare.
    static void SetPlainCellMeasuring(bool on);
    static bool IsPlainCellMeasuring();
    // Cells measured without views since the program started.
    static qint64 PlainCellsMeasured();
    // Texts of those cells whose width was asked of the device since the program started.
    static qint64 PlainTextsMeasured();
    // Texts of those cells measured on other threads that were not shaped at all since the
    // program started: a bound of their width showed they could not widen their column.
    static qint64 PlainTextsBounded();
    // Whether such texts go unshaped (the default); off, every text is measured (to compare).
    static void SetPlainTextBounding(bool on);
    // Cells measured without views in the chunks of a body that threads share (not on the
    // layout's thread alone) since the program started.
    static qint64 PlainCellsMeasuredInChunks();
    // Body cells of a known shape whose views a page sized and placed without laying them
    // out, and body cells a page laid out, since the program started.
    static qint64 PlainCellsPlaced();
    // Off: such cells are laid out on their pages, as tests compare.
    static void SetPlainCellPlacing(bool on);
    static qint64 BodyCellsLaidOutOnPages();
    // Cells a row laid out again at their column's width the general way, and cells holding
    // one text that keeps its line there, which the row placed as that layout would without
    // it (off with the placing above), since the program started.
    static qint64 CellsRelaidInRows();
    static qint64 CellsKeptOnTheirLineInRows();
    // Cell and text styles whose say on placing a placed cell asked them, since the program
    // started (the others were those last met in the cell's column, or learnt).
    static qint64 PlacingStylesAsked();
    // Body cells on pages whose shape was searched among those learnt, since the program
    // started (the others had the shape of a cell met before in their column).
    static qint64 PlainShapesSearched();
    // Texts of placed cells whose size was that of the same text met before in the column,
    // not asked of the device again, since the program started.
    static qint64 PlacedTextSizesKept();
    // A body of more rows than a batch is measured on that many threads (0: as many as the
    // process may run on, at most 8; 1: the layout's thread alone), a batch of rows at a
    // time: the rows made and their plain cells' texts measured on all of them, the widths
    // raised in row order on the layout's thread. A batch of 0 keeps the one of 4,096 rows.
    // Only on a device that makes text width meters.
    static void SetMeasuringThreads(int threads, int rowsPerBatch = 0);
    static int MeasuringThreads();
    // The body rows of a long table are made for its pages on that many threads (0 or 1: the
    // layout's thread alone, the default), a chunk of rows at a time (0: 64 rows), at most two
    // chunks per thread ahead of the page being laid out. Only for a body whose rows may be
    // made on any thread. Off unless asked for: a whole export ran slower with it (rows made
    // on one thread and freed on another cost more in the allocator than making them saved).
    static void SetRowMakingThreads(int threads, int rowsPerChunk = 0);
    static int RowMakingThreads();
    // Body rows made on threads other than the layout's since the program started.
    static qint64 RowsMadeAhead();
    // Display and width lookups of column views made on this thread since it started.
    static qint64 ColumnLookupsOnThisThread();

private:
    using ColumnList = std::vector<std::unique_ptr<AbstractView>>;
    struct BodyRows;
    struct PlainCellShape;
    using PlainCellShapes = std::vector<PlainCellShape>;
    struct PlainJob;
    struct PlacingMemo;

    struct ColumnGroups;
    // What a page's rows and grid ask of the columns, read once for the page: a cell's x, its
    // span's width and the grid lines walked the columns before it at every cell.
    struct ColumnFacts
    {
        std::vector<char> shown;    // displayed, and in this page's column group
        std::vector<float> width;   // as laid out, of the columns shown
        std::vector<double> x;      // ColumnX of 0 .. column count
        std::vector<float> laidOut; // GetColumnWidth of every column
        // Of the column layout record as it was read: whether a cell of one column is
        // measured there, and the column's width in the record.
        const ColumnLayout *record = nullptr;
        quint64 recordChanges = 0;
        std::vector<char> measured;
        std::vector<float> recordWidth;
    };
    void ReadColumnFacts(ColumnFacts &facts) const;
    bool ShownColumn(int column) const
    {
        return m_facts ? column >= 0 && column < m_columnCount && m_facts->shown[size_t(column)]
                       : IsColumnDisplayed(column);
    }

    // Displayed, and in this page's column group.
    bool IsColumnDisplayed(int column) const;
    bool IsColumnInTable(int column) const;
    float SmallestFontSize();
    // Splits the columns, at their widths in the record, into groups that each fit `limit`
    // at a scale of at least `minimumScale`; answers the scale the groups share.
    double SplitIntoColumnGroups(const ColumnLayout &widths, double limit, double minimumScale);
    void PaintGroupCells(AbstractView *row, IBaseDevice *device);
    // Lays out the next column group below this one when the rest of the page holds its
    // header and first row; answers what goes on to the next page.
    AbstractView *LayoutNextGroup(IBaseDevice *device, LayoutContext *context,
                                  const QSizeF &available, int &outFlags, int flags);
    void DropNextGroup();
    void BuildTable(LayoutContext *context);
    void BuildRows(TableSectionView *section, LayoutContext *context);
    // Made on any thread: the views read nothing but their node and parent's style sheet.
    static AbstractView *MakeRow(BaseNode *rowNode, AbstractView *parent);
    // The i-th body row still to be placed, its view made when first asked for; none past
    // the last row.
    AbstractView *PendingRow(int i);
    // The rows made ahead on other threads from body row index on, started when the body
    // is long enough; none when this thread makes them.
    RowsAhead *RowsAheadFrom(int index);
    // Rows from index on, made on other threads; none when the body is short or its rows
    // are made on the layout's thread only.
    std::unique_ptr<RowsAhead> MakeRowsAhead(int index, bool withCells);
    // The body rows, made when asked for where the body makes them: row index's view, which
    // holds the node made for it.
    int BodyRowCount() const;
    AbstractView *MakeBodyRow(int index, AbstractView *parent, bool withCells = true);
    bool HasPendingRow(int i) const;
    void MeasureBody(IBaseDevice *device, LayoutContext *context);
    // As MeasureBody, with widths, steps and messages exactly those of the one-thread pass.
    void MeasureBodyOnThreads(IBaseDevice *device, LayoutContext *context, int threads,
                              int batch);
    void Pin(bool on);
    float MaxBorderWidth(LayoutContext *context);
    float TargetWidth(const QSizeF &available, bool forColumns);
    void ComputeColumnWidths(IBaseDevice *device, LayoutContext *context, const QSizeF &available);
    // Raise: the measures go into the column widths (else the cells are only laid out as
    // measuring lays them out).
    // Raise: the measures go into the column widths (else the cells are only laid out as
    // measuring lays them out).
    void MeasureRow(AbstractView *row, IBaseDevice *device, LayoutContext *context,
                    bool raise = true);
    // Measures a body row whose cells have no views yet: a cell of one run of text of a
    // shape seen before is measured without views, the others get theirs.
    // From the cell firstCell on, which begins at column firstColumn.
    void MeasurePlainRow(AbstractView *row, IBaseDevice *device, LayoutContext *context,
                         PlainCellShapes &shapes, int firstCell = 0, int firstColumn = 0);
    struct CellMeasure
    {
        float minimum = 0;
        float preferred = 0;
        bool both = false; // measured again for the preferred width
        int steps = -1;    // layout steps counted
    };
    // A body row's cell of a shape measured without views, laid out on its page as measuring
    // would have left it; false for other cells.
    // The record's facts are read from the page's when given.
    bool LayOutPlainCell(CssStyle *rowStyle, AbstractView *cell, int c, int s, IBaseDevice *device,
                         LayoutContext *context, const ColumnFacts *record = nullptr);
    // Sizes and places the cell's views as its last layout pass would (after the minimum
    // pass too when bothPasses), from the shape; false, the cell left without content, when
    // its or its text's style lays out otherwise.
    // What the styles last met in the cell's column say, when given, is taken from there
    // while the cell and its text have them, and noted there.
    static bool PlacePlainCell(const PlainCellShape &shape, AbstractView *cell, BaseNode *textNode,
                               const QString &text, double width, bool bothPasses,
                               IBaseDevice *device, LayoutContext *context, bool &both,
                               PlacingMemo *column = nullptr);
    bool IsMeasured(int c, int s) const;
    void RaiseColumns(int c, int s, const CellMeasure &measure);
    void MeasureCell(AbstractView *cell, int c, int s, IBaseDevice *device, LayoutContext *context,
                     CellMeasure &measure);
    // False when the cell is not of a shape measured without views.
    bool MeasurePlainCell(CssStyle *rowStyle, BaseNode *cellNode, IBaseDevice *device,
                          LayoutContext *context, PlainCellShapes &shapes, CellMeasure &measure);
    // Notes the shape of a cell just laid out to be measured, when cells like it can be
    // measured without views: the widths it gave must come out of the shape again.
    void LearnPlainCell(CssStyle *rowStyle, AbstractView *cell, IBaseDevice *device,
                        PlainCellShapes &shapes, const CellMeasure &measured);
    // Texts the shape does not know are measured by the meter when one is given, else by the
    // device; kept in the shape, or noted in the job when one is given (the shape's texts
    // are then only read, as other threads read them; notes stop once the shape keeps all
    // it may). False when the meter cannot measure a text: the measure is then not whole.
    // With a meter and the widths a cell must pass to raise its column (beat), a text whose
    // bounded cell width does not pass them is not measured: its measure is then that bound.
    static bool PlainWidths(const PlainCellShape &shape, const QString &text, IBaseDevice *device,
                            CellMeasure &measure, ITextWidthMeter *meter = nullptr,
                            PlainJob *job = nullptr, const CellMeasure *beat = nullptr);
    static int PlainSteps(const QString &text, bool both);
    void RemeasureRow(AbstractView *row, IBaseDevice *device, LayoutContext *context);
    void FitColumns(const QSizeF &available);
    void LayoutRow(AbstractView *row, IBaseDevice *device, LayoutContext *context);
    // Lays a cell of free height out again at that width as its layout pass would when the
    // cell holds one text that keeps its whole line there, without the pass; false, nothing
    // changed, for any other cell.
    static bool RelayOneLineCell(AbstractView *cell, double width, IBaseDevice *device,
                                 LayoutContext *context);
    QSizeF TableContentSize();
    QSizeF SizeBelowCaption();
    void ComputeBorderGrid(LayoutContext *context);
    void TakeBackRows();

    bool m_prepared = false;
    bool m_leading = false;
    bool m_widthsChanged = false;
    float m_gap = 0;
    QVector<GridSegment> m_grid;
    quint16 m_columnCount = 0;
    std::unique_ptr<AbstractView> m_caption;
    std::unique_ptr<TableSectionView> m_thead;
    std::unique_ptr<TableSectionView> m_tbody;
    std::unique_ptr<TableSectionView> m_tfoot;
    std::shared_ptr<TableSectionView> m_rowPool;
    std::shared_ptr<BodyRows> m_bodyRows;
    std::shared_ptr<ColumnList> m_columns;
    ColumnLayout *m_columnLayout = nullptr;
    // The record belongs to this context; another run measures again.
    QPointer<LayoutContext> m_layoutOwner;
    std::unique_ptr<ColumnLayout> m_ownLayout; // runs without a context
    QSizeF m_available;
    std::shared_ptr<const ColumnGroups> m_groups; // none: every column on every page
    int m_group = 0;
    std::unique_ptr<TableView> m_nextGroup;
    // Laid out below an earlier group: places no row unless the first one fits.
    bool m_needsRoom = false;
    // Set while a page lays out its rows and grid, whose columns stay as they are meanwhile.
    const ColumnFacts *m_facts = nullptr;
};

} // namespace Report
