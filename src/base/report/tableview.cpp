#include "tableview.h"

#include "basenode.h"
#include "cellview.h"
#include "columnlayout.h"
#include "cssalign.h"
#include "csscolor.h"
#include "cssoverflow.h"
#include "cssposition.h"
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "cssvalign.h"
#include "cssviewfont.h"
#include "ibasedevice.h"
#include "lavoroinparti.h"
#include "layoutcontext.h"
#include "pageview.h"
#include "stylecolor.h"
#include "tablebodynode.h"
#include "tablecellnode.h"
#include "tablecolumnnode.h"
#include "tablenode.h"
#include "textview.h"
#include "virtualnode.h"
#include "virtualnodeview.h"

#include <QHash>
#include <QThread>

#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <typeinfo>


namespace Report {

namespace {

// Cells measured "without a height limit" get this much room.
constexpr double kUnbounded = 1e9;
// Rows chained by "avoid" move to the next page only when this many rows stay.
constexpr int kChainMinRowsLeft = 4;
// The smallest text a shrunk table may print; below it the table goes on in column groups.
constexpr double kMinimumTextSize = 6.0;
// The key columns repeated in every column group take no more than this share of a page.
constexpr double kMaxKeyShare = 0.4;

bool IsSetLength(const CssLength &length)
{
    return length.Valid() && !length.Auto();
}

CssLength StyleLength(CssStyle *style, int id)
{
    const QString text = style ? style->GetProperty(id) : QString();
    return text.isNull() ? CssLength() : CssLength(text);
}

bool IsSetProperty(CssStyle *style, int id)
{
    if (!style || style->GetProperty(id).isNull())
        return false;
    return IsSetLength(CssLength(style->GetProperty(id)));
}

// A length of a view that is not a box of its own (columns, rows): em by its font size,
// percentages of the reference.
float ResolveLength(CssStyle *style, const CssLength &length, double reference)
{
    if (!length.Valid() || length.Auto())
        return 0;
    if (length.Percentage())
        return float(length.Value() * reference);
    if (length.RelativeToFont())
        return length.Value() * (style ? style->GetFontSize().Value() : 0);
    return length.Value();
}

CssBorderSide SideOf(AbstractView *view, int side)
{
    CssBorderSide border;
    if (view)
        border.FromStyle(view->GetStyle(), side);
    return border;
}

QColor BackgroundOf(AbstractView *view)
{
    CssStyle *style = view ? view->GetStyle() : nullptr;
    if (!style)
        return QColor();
    // Every row and column asks when painted.
    const StyleColor &color = ColorOfStyle(*style, CssStyle::PropBackgroundColor);
    return color.valid ? color.color : QColor();
}

int SpanOf(AbstractView *cell)
{
    return std::max(1, cell->GetColumnSpan());
}

void ReportRemainder(LayoutContext *context, AbstractView *view, AbstractView *rest)
{
    if (!rest)
        return;
    if (context) {
        BaseNode *node = view->GetNode();
        context->AddMessage(
            {LayoutMessage::TextCut, node ? node->GetDataIndex() : -1, view, QString()});
    }
    delete rest;
}

// A cell kept as an earlier pass laid it out reports no cut in this pass, though its texts stay
// cut: the first page is measured once and laid out again, and the measuring pass's messages
// are taken back. Each cut text of the kept cell is reported here, once.
void ReportKeptCuts(LayoutContext *context, const AbstractView *cell)
{
    if (!context)
        return;
    // Walked for every cell a page keeps: a list on the heap for each cost more than the walk.
    QVarLengthArray<const AbstractView *, 16> pending;
    pending.append(cell);
    while (!pending.isEmpty()) {
        const AbstractView *view = pending.last();
        pending.removeLast();
        // Most are a plain cell, which is no text, and its plain text: asked of their exact
        // kind before the cast that walks the classes.
        const TextView *text = nullptr;
        if (typeid(*view) == typeid(TextView))
            text = static_cast<const TextView *>(view);
        else if (typeid(*view) != typeid(CellView))
            text = dynamic_cast<const TextView *>(view);
        if (text) {
            if (!text->IsTruncated())
                continue;
            if (!context->HasMessage(text, LayoutMessage::TextCut)) {
                const BaseNode *node = text->GetNode();
                context->AddMessage(
                    {LayoutMessage::TextCut, node ? node->GetDataIndex() : -1, text, QString()});
            }
            continue;
        }
        for (const AbstractView *child : view->GetChildren())
            pending.append(child);
    }
}

std::atomic<bool> s_plainCellMeasuring{true};
std::atomic<qint64> s_plainCellsMeasured{0};
std::atomic<qint64> s_plainTextsMeasured{0};
std::atomic<qint64> s_plainTextsBounded{0};
std::atomic<bool> s_plainTextBounding{true};
std::atomic<qint64> s_plainCellsInChunks{0};
std::atomic<qint64> s_plainCellsPlaced{0};
std::atomic<bool> s_plainCellPlacing{true};
std::atomic<qint64> s_bodyCellsLaidOutOnPages{0};
std::atomic<qint64> s_cellsRelaidInRows{0};
std::atomic<qint64> s_cellsKeptOnTheirLine{0};
std::atomic<qint64> s_placingStylesAsked{0};
std::atomic<qint64> s_plainShapesSearched{0};
std::atomic<qint64> s_textSizesKept{0};
std::atomic<int> s_measuringThreads{0};
std::atomic<int> s_measuringBatch{0};
constexpr int kMeasuringBatch = 4096;
constexpr int kMostMeasuringThreads = 8;

// Threads that share the chunks of a task with the calling thread, kept for all the batches
// of a body: each keeps the font engines it loaded. A thread takes the next chunk when it is
// done with one, so that threads the system keeps waiting leave their chunks to the others;
// one that comes after the last chunk was taken leaves the task alone.
class MeasuringWorkers
{
public:
    explicit MeasuringWorkers(int threads)
    {
        try {
            for (int worker = 1; worker < threads; ++worker)
                m_threads.emplace_back([this, worker] { Work(worker); });
        } catch (const std::system_error &) {
            // Out of threads: those started share the chunks, or the calling thread measures
            // alone; the widths are the same either way.
        }
    }
    ~MeasuringWorkers()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }
    MeasuringWorkers(const MeasuringWorkers &) = delete;
    MeasuringWorkers &operator=(const MeasuringWorkers &) = delete;

    int Threads() const { return int(m_threads.size()) + 1; }

    // task(worker, chunk) for every chunk of [0, chunks), worker being the thread's own number
    // (0: the calling thread). Returns when every chunk is done.
    void Run(int chunks, const std::function<void(int worker, int chunk)> &task)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_task = &task;
            m_chunks = chunks;
            m_next = 0;
            m_active = true;
            ++m_round;
        }
        if (!m_threads.empty())
            m_wake.notify_all();
        Share(0, task);
        std::unique_lock<std::mutex> lock(m_mutex);
        m_active = false;
        m_done.wait(lock, [this] { return m_inside == 0; });
        m_task = nullptr;
    }

    // Each thread runs that task once, with its own number: what a thread holds goes there.
    void RunOnEach(const std::function<void(int worker)> &task)
    {
        int left = Threads();
        std::mutex mutex;
        std::condition_variable all;
        const std::function<void(int)> own = [&](int worker) {
            task(worker);
            std::lock_guard<std::mutex> lock(mutex);
            if (--left == 0)
                all.notify_all();
        };
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_own = &own;
            ++m_round;
        }
        m_wake.notify_all();
        own(0);
        std::unique_lock<std::mutex> lock(mutex);
        all.wait(lock, [&left] { return left == 0; });
        std::lock_guard<std::mutex> guard(m_mutex);
        m_own = nullptr;
    }

private:
    void Share(int worker, const std::function<void(int, int)> &task)
    {
        const BaseNode::ThreadTally tally;
        for (int chunk = m_next++; chunk < m_chunks; chunk = m_next++)
            task(worker, chunk);
    }

    void Work(int worker)
    {
        quint64 seen = 0;
        for (;;) {
            const std::function<void(int, int)> *task = nullptr;
            const std::function<void(int)> *own = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stop || m_round != seen; });
                if (m_stop)
                    return;
                seen = m_round;
                own = m_own;
                if (!own && m_active) {
                    task = m_task;
                    ++m_inside;
                }
            }
            if (own) {
                (*own)(worker);
                continue;
            }
            if (!task)
                continue;
            Share(worker, *task);
            std::lock_guard<std::mutex> lock(m_mutex);
            if (--m_inside == 0)
                m_done.notify_all();
        }
    }

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int, int)> *m_task = nullptr;
    const std::function<void(int)> *m_own = nullptr;
    std::atomic<int> m_next{0};
    int m_chunks = 0;
    bool m_active = false;
    int m_inside = 0;
    quint64 m_round = 0;
    bool m_stop = false;
};

std::atomic<int> s_rowMakingThreads{0};
std::atomic<int> s_rowMakingChunk{0};
std::atomic<qint64> s_rowsMadeAhead{0};
constexpr int kRowsAheadChunk = 64;
// Chunks made and not yet taken, per thread making them: one being taken while the next waits.
constexpr int kChunksAheadPerThread = 2;

} // namespace

// The body rows of a long table made ahead of its pages on other threads, nodes and views,
// while the layout's thread lays out and writes the pages before them: the page then takes
// rows ready to be laid out, in table order. The threads make chunks of rows in turn and stop
// while a fixed number of chunks wait, so the rows held ahead do not grow with the table.
class RowsAhead
{
public:
    // make(i): row i's view holding its node, made on any thread; none for a row not made.
    RowsAhead(int first, int end, int threads, int chunkRows,
              std::function<AbstractView *(int)> make)
        : m_make(std::move(make)), m_next(first), m_claim(first), m_end(end),
          m_chunkRows(std::max(1, chunkRows)),
          m_mostChunks(size_t(std::max(1, threads)) * kChunksAheadPerThread)
    {
        try {
            for (int i = 0; i < threads; ++i)
                m_threads.emplace_back([this] { Work(); });
        } catch (const std::system_error &) {
            // Out of threads: those started make the rows, or the layout's thread makes them.
        }
    }
    ~RowsAhead()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_room.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
        // A thread finishes the chunk it took before it stops: every chunk is complete.
        for (Chunk &chunk : m_chunks) {
            for (size_t i = chunk.taken; i < chunk.rows.size(); ++i)
                delete chunk.rows[i];
        }
    }
    RowsAhead(const RowsAhead &) = delete;
    RowsAhead &operator=(const RowsAhead &) = delete;

    bool IsWorking() const { return !m_threads.empty(); }
    // The row Take answers next.
    int Next() const { return m_next; }
    // Row Next(), waiting for its chunk when that is not made yet.
    AbstractView *Take()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_ready.wait(lock, [this] { return !m_chunks.empty() && m_chunks.front().done; });
        Chunk &chunk = m_chunks.front();
        AbstractView *row = chunk.taken < chunk.rows.size() ? chunk.rows[chunk.taken] : nullptr;
        ++chunk.taken;
        ++m_next;
        if (chunk.taken >= size_t(chunk.count)) {
            m_chunks.pop_front();
            lock.unlock();
            m_room.notify_one();
        }
        return row;
    }

private:
    struct Chunk
    {
        int first = 0;
        int count = 0;
        std::vector<AbstractView *> rows;
        size_t taken = 0;
        bool done = false;
    };

    void Work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_room.wait(lock, [this] {
                return m_stop || m_claim >= m_end || m_chunks.size() < m_mostChunks;
            });
            if (m_stop || m_claim >= m_end)
                return;
            // Chunks are claimed in row order: the one at the front is the next to be taken.
            m_chunks.push_back(Chunk());
            Chunk &chunk = m_chunks.back(); // a deque keeps its elements where they are
            chunk.first = m_claim;
            chunk.count = std::min(m_chunkRows, m_end - m_claim);
            m_claim += chunk.count;
            lock.unlock();
            std::vector<AbstractView *> rows;
            rows.reserve(size_t(chunk.count));
            {
                // The chunk's nodes count as alive once it is handed over, as rows made
                // on the layout's thread count.
                const BaseNode::ThreadTally tally;
                for (int i = 0; i < chunk.count; ++i)
                    rows.push_back(m_make(chunk.first + i));
            }
            s_rowsMadeAhead += chunk.count;
            lock.lock();
            chunk.rows = std::move(rows);
            chunk.done = true;
            m_ready.notify_all();
        }
    }

    const std::function<AbstractView *(int)> m_make;
    std::mutex m_mutex;
    std::condition_variable m_ready; // the front chunk is made
    std::condition_variable m_room;  // a chunk was taken: another may be made
    std::deque<Chunk> m_chunks;
    int m_next;
    int m_claim;
    const int m_end;
    const int m_chunkRows;
    const size_t m_mostChunks;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

namespace {



// The box of a view with a side given in percent depends on the width of its parent.
bool HasPercentSide(const CssStyle *style)
{
    for (const CssLength *length : {&style->GetMarginLeft(), &style->GetMarginRight(),
                                    static_cast<const CssLength *>(&style->GetBorderLeftWidth()),
                                    static_cast<const CssLength *>(&style->GetBorderRightWidth()),
                                    &style->GetPaddingLeft(), &style->GetPaddingRight()}) {
        if (length->GetUnit() == CssLength::UnitPercentage)
            return true;
    }
    return false;
}

bool HasPercentOnAnySide(const CssStyle *style)
{
    for (const CssLength *length :
         {&style->GetMarginLeft(), &style->GetMarginTop(), &style->GetMarginRight(),
          &style->GetMarginBottom(), &style->GetPaddingLeft(), &style->GetPaddingTop(),
          &style->GetPaddingRight(), &style->GetPaddingBottom(),
          static_cast<const CssLength *>(&style->GetBorderLeftWidth()),
          static_cast<const CssLength *>(&style->GetBorderTopWidth()),
          static_cast<const CssLength *>(&style->GetBorderRightWidth()),
          static_cast<const CssLength *>(&style->GetBorderBottomWidth())}) {
        if (length->GetUnit() == CssLength::UnitPercentage)
            return true;
    }
    return false;
}

// What a style says of the views that have it, worked out once per style and thread: the
// cells and texts of every row ask it again, of the same few styles.
template <int Kind> bool StyleVerdict(const CssStyle *style, bool (*decide)(const CssStyle *))
{
    struct Kept
    {
        quint64 serial = 0;
        bool verdict = false;
    };
    thread_local Kept kept[16];
    Kept &slot = kept[style->GetSerial() % 16];
    if (slot.serial != style->GetSerial())
        slot = {style->GetSerial(), decide(style)};
    return slot.verdict;
}

bool CellStylePlacesAsOneLine(const CssStyle *style)
{
    const CssOverflow &overflow = style->GetOverflow();
    return !overflow.IsHidden() && !overflow.IsShrink() && !IsSetLength(style->GetWidth()) &&
           !IsSetLength(style->GetHeight()) && !HasPercentOnAnySide(style) &&
           style->GetProperty(CssStyle::PropContent).isEmpty() &&
           style->GetProperty(CssStyle::PropMoveTo).isNull() &&
           style->GetProperty(CssStyle::PropCopyTo).isEmpty() &&
           style->GetProperty(CssStyle::PropClearContent).isNull();
}

bool TextStylePlacesAsOneLine(const CssStyle *style)
{
    return !HasPercentOnAnySide(style) && !style->GetDisplay().IsNone() &&
           !style->GetDisplay().IsBlock() && style->GetPosition().IsStatic() &&
           !style->GetOverflow().IsHidden();
}

// A cell whose layout puts its one text, if it has one, alone on its first line at the
// text's own size, the cell as large as that: no set size, nothing cut or shrunk, no
// content taken from or given to elsewhere, no side resolved against a width.
bool PlacesAsOneLine(CellView *cell)
{
    CssStyle *style = cell->GetStyle();
    if (!style || typeid(*cell) != typeid(CellView) || cell->GetScale() != 1.0f)
        return false;
    return StyleVerdict<0>(style, CellStylePlacesAsOneLine);
}

// A text that sits on its cell's line where the line puts it, at the size of its characters.
bool PlacesAsOneLine(TextView *text)
{
    CssStyle *style = text->GetStyle();
    return style && typeid(*text) == typeid(TextView) && text->GetScale() == 1.0f &&
           StyleVerdict<1>(style, TextStylePlacesAsOneLine);
}

// The characters of the longest word, words being what lies between spaces.
int LongestWord(const QString &text)
{
    int longest = 0;
    int run = 0;
    for (const QChar ch : text) {
        if (ch == QLatin1Char(' ')) {
            run = 0;
        } else {
            ++run;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// A cell whose content is one run of text, or nothing: its text node, if any. False for
// other content.
bool PlainContent(BaseNode *node, BaseNode *&text)
{
    text = nullptr;
    const QList<BaseNode *> &children = node->GetChildren();
    if (children.isEmpty())
        return true;
    if (children.size() != 1)
        return false;
    text = children.constFirst();
    return text && text->GetTag() == QLatin1String("span");
}

} // namespace

// Cells of one style holding one run of text whose node has the same classes and id: their
// text takes the same style, font and box, so that measuring one of them needs its text's
// width alone. Learnt from a cell laid out to be measured, whose widths the shape gave again.
struct TableView::PlainCellShape
{
    CssStyle *rowStyle = nullptr;
    QString cellTag;
    QStringList cellClasses;
    QString cellId;
    bool hasText = false;
    QStringList textClasses;
    QString textId;
    bool plain = false;      // false: cells of this shape are laid out to be measured
    bool keepsWhole = false; // the text never breaks: its minimum is the whole text
    // A cell of this shape on a page gets its views' sizes and places without a layout pass
    // when its and its text's styles are those learnt here (else when they lay out as one
    // line too): the cell's alignment, and the text's font on the device learnt with.
    bool placed = false;
    CssStyle *cellStyle = nullptr;
    CssStyle *textStyle = nullptr;
    int align = 0;
    quint64 device = 0;
    // The room a box adds left and right of its content, summed as the box sums it.
    struct SideRoom
    {
        float left = 0;
        float right = 0;

        static SideRoom Of(BoxView *view)
        {
            return {view->GetMarginLeft() + view->GetBorderLeftWidth() + view->GetPaddingLeft(),
                    view->GetMarginRight() + view->GetBorderRightWidth() + view->GetPaddingRight()};
        }
    };

    std::shared_ptr<CssViewFont> font;
    SideRoom text;
    SideRoom cell;
    // Widths of the texts met, as the device gave them in this font: a long table repeats
    // its dates, accounts and codes, and shaping a text is most of what measuring it costs.
    // Bounded: the first texts are kept, so that a column of all different texts (amounts,
    // numbers) neither keeps them all nor keeps making room for new ones.
    mutable QHash<QString, double> textWidths;
    static constexpr int kMaxTextWidths = 8192;

    bool Matches(const CssStyle *row, const BaseNode *cellNode, const BaseNode *textNode) const
    {
        if (rowStyle != row || hasText != (textNode != nullptr) ||
            cellClasses != cellNode->GetClassList() || cellTag != cellNode->GetTag() ||
            cellId != cellNode->GetId())
            return false;
        return !textNode ||
               (textClasses == textNode->GetClassList() && textId == textNode->GetId());
    }

    // A shape learnt for cells of these classes in any row style whose cells are placed
    // without a layout pass, null if none.
    static const PlainCellShape *PlacedOf(const PlainCellShapes &shapes, const BaseNode *cellNode,
                                          const BaseNode *textNode)
    {
        for (const PlainCellShape &known : shapes) {
            if (known.placed && known.Matches(known.rowStyle, cellNode, textNode))
                return &known;
        }
        return nullptr;
    }

    // The plain shape a cell has among those learnt; null when it has none or when cells of
    // its shape are laid out to be measured.
    static const PlainCellShape *PlainOf(const PlainCellShapes &shapes, const CssStyle *row,
                                         const BaseNode *cellNode, const BaseNode *textNode)
    {
        for (const PlainCellShape &known : shapes) {
            if (known.Matches(row, cellNode, textNode))
                return known.plain ? &known : nullptr;
        }
        return nullptr;
    }
};

// The texts a cell measured on another thread had measured, for the layout's thread to
// keep in the shape.
struct TableView::PlainJob
{
    int texts = 0;    // widths asked of a meter
    int bounded = 0;  // texts whose bound showed them too narrow to matter, not measured
    int measured = 0; // of those, the ones to keep: the minimum's and the whole text's
    QString lines[2];
    double widths[2] = {0, 0};
};

// What a cell's and its text's styles say of placing them, for the styles last met in a
// column: the cells of a page come in rows whose styles are not those the shapes were learnt
// with, and each cell asked its style and its text's style the same questions again.
struct TableView::PlacingMemo
{
    // A few of each: rows of a few styles take turns (a total every so many rows).
    static constexpr int kKept = 4;
    struct Cell
    {
        const CssStyle *style = nullptr;
        quint64 serial = 0;
        int align = 0;
    };
    struct Text
    {
        const CssStyle *style = nullptr;
        quint64 serial = 0;
        quint64 device = 0;
        bool keepsWhole = false;
        CssViewFont font{nullptr, nullptr};
    };
    Cell cells[kKept];
    Text texts[kKept];
    int nextCell = 0;
    int nextText = 0;
    // The sizes the device gave for the last texts of each hash: a column repeats its dates,
    // accounts and currencies, and the device shapes a text again each time it is asked.
    struct Measured
    {
        quint64 device = 0;
        const IBaseFont *font = nullptr;
        QString text;
        QPair<double, double> size;
    };
    static constexpr size_t kMeasured = 1024;
    std::unique_ptr<Measured[]> measured;
    // A column whose texts seldom repeat (numbers, amounts, descriptions) stops keeping them
    // once a couple of thousand have shown it: hashing and keeping them cost what it saved.
    static constexpr int kTrial = 2048;
    int asked = 0;
    int kept = 0;

    bool KeepsSizes() const { return asked < kTrial || 4 * kept >= asked; }

    QPair<double, double> TextSize(IBaseDevice *device, CssViewFont &font, const QString &text)
    {
        if (!measured)
            measured.reset(new Measured[kMeasured]);
        Measured &slot = measured[qHash(text) % kMeasured];
        const IBaseFont *deviceFont = font.GetDeviceFont();
        if (asked < kTrial)
            ++asked;
        if (slot.device != device->GetSerial() || slot.font != deviceFont || slot.text != text) {
            slot.size = device->GetTextSize(&font, text);
            slot.device = device->GetSerial();
            slot.font = deviceFont;
            slot.text = text;
        } else {
            if (asked < kTrial || kept < asked)
                ++kept;
            ++s_textSizesKept;
        }
        return slot.size;
    }

    const Cell *CellOf(const CssStyle *style) const
    {
        for (const Cell &cell : cells) {
            if (cell.style == style && cell.serial == style->GetSerial())
                return &cell;
        }
        return nullptr;
    }
    const Text *TextOf(const CssStyle *style, quint64 device) const
    {
        for (const Text &text : texts) {
            if (text.style == style && text.serial == style->GetSerial() && text.device == device)
                return &text;
        }
        return nullptr;
    }
    void KeepCell(const CssStyle *style, int align)
    {
        cells[nextCell] = {style, style->GetSerial(), align};
        nextCell = (nextCell + 1) % kKept;
    }
    void KeepText(const CssStyle *style, quint64 device, bool keepsWhole, const CssViewFont &font)
    {
        texts[nextText] = {style, style->GetSerial(), device, keepsWhole, font};
        nextText = (nextText + 1) % kKept;
    }
};

// The body rows of a table that its pages share: the next row without a view, and the
// "page-classes" words of every row that has some, read when the rows were measured, so that
// a page still to come knows the classes of the rows it will hold before their views exist.
struct TableView::BodyRows
{
    int next = 0;
    QMap<int, QStringList> pageClasses;
    PageView *pinned = nullptr;
    // The column widths and table width the table had in the document's pass without page
    // breaks, when its own rows were measured but not yet those of the tables after it that
    // share its widths; empty when it was not prepared in such a pass.
    std::vector<float> measureWidths;
    double measureTableWidth = 0;
    // The shapes of the cells measured without views: a page lays such a cell out in one
    // pass instead of the two of measuring.
    PlainCellShapes shapes;
    // Rows made on other threads for the pages to come; it goes first, before what its
    // threads read.
    std::unique_ptr<RowsAhead> ahead;
    // By column, the shapes found for the last cell met there: the cells of a column are
    // mostly alike, and finding a shape compared the cell with every shape learnt.
    struct ShapeMemo
    {
        bool known = false;
        size_t shapeCount = 0;
        const CssStyle *rowStyle = nullptr;
        QString cellTag;
        QStringList cellClasses;
        QString cellId;
        bool hasText = false;
        QStringList textClasses;
        QString textId;
        int plain = -1;  // index of the plain shape, -1: none
        int placed = -1; // index of the shape placing such cells, -1: none

        bool Holds(const CssStyle *row, size_t count, const BaseNode *cellNode,
                   const BaseNode *textNode) const
        {
            return known && shapeCount == count && rowStyle == row &&
                   hasText == (textNode != nullptr) && cellClasses == cellNode->GetClassList() &&
                   cellTag == cellNode->GetTag() && cellId == cellNode->GetId() &&
                   (!textNode ||
                    (textClasses == textNode->GetClassList() && textId == textNode->GetId()));
        }
    };
    // A few per column: amounts below zero have classes of their own, and rows of other
    // styles come in between.
    struct ColumnMemos
    {
        static constexpr int kKept = 4;
        ShapeMemo kept[kKept];
        int next = 0;
        PlacingMemo placing;
    };
    std::vector<ColumnMemos> shapeMemos;
};

// The columns each group of a table printed in column groups shows, key columns included.
struct TableView::ColumnGroups
{
    std::vector<std::vector<bool>> shown;
};

// A row group of a table (thead, tbody, tfoot, and the row pool). The view of the body rows
// placed on a page holds rows whose parent stays the pool, through which they take their
// style: it does not adopt them, but owns them once they are placed.
class TableSectionView final : public BlockView
{
public:
    TableSectionView(BaseNode *node, CssStyleSheet *styleSheet, AbstractView *parent, bool ownsRows)
        : BlockView(node, styleSheet, parent), m_ownsRows(ownsRows)
    {
    }
    ~TableSectionView() override
    {
        if (!m_ownsRows)
            m_children.clear();
    }

    QList<AbstractView *> &Rows() { return m_children; }

private:
    bool m_ownsRows;
};

TableView::TableView(BaseNode *node, CssStyleSheet *styleSheet, AbstractView *parent)
    : BlockView(node, styleSheet, parent), m_columns(std::make_shared<ColumnList>())
{
    m_boxFlags = NoBorders | NoPadding; // the table's borders belong to the grid
    if (auto *table = dynamic_cast<TableNode *>(node)) {
        if (table->GetHeader())
            m_thead =
                std::make_unique<TableSectionView>(table->GetHeader(), styleSheet, this, true);
        if (table->GetBody())
            m_tbody = std::make_unique<TableSectionView>(table->GetBody(), styleSheet, this, true);
        if (table->GetFooter())
            m_tfoot =
                std::make_unique<TableSectionView>(table->GetFooter(), styleSheet, this, true);
    }
}

TableView::~TableView()
{
    // The rows placed on this page go with it: the pages after it take theirs from the pool.
    if (m_rowPool && m_rowPool.use_count() > 1 && m_rowPool->GetParent() == this)
        m_rowPool->SetParent(nullptr);
    if (m_leading && m_columns && m_columns.use_count() > 1) {
        for (const auto &column : *m_columns)
            column->SetParent(nullptr);
    }
}

void TableView::TakeBackRows()
{
    if (!m_tbody)
        return;
    QList<AbstractView *> &placed = m_tbody->Rows();
    if (m_rowPool) {
        QList<AbstractView *> &pool = m_rowPool->Rows();
        for (int i = placed.size() - 1; i >= 0; --i)
            pool.prepend(placed.at(i));
    }
    placed.clear();
}

AbstractView *TableView::GetColumnView(int column) const
{
    return m_columns && column >= 0 && size_t(column) < m_columns->size()
               ? m_columns->at(size_t(column)).get()
               : nullptr;
}

AbstractView *TableView::GetCaptionView() const
{
    return m_caption.get();
}

BlockView *TableView::GetHeaderView() const
{
    return m_thead.get();
}

BlockView *TableView::GetBodyView() const
{
    return m_tbody.get();
}

BlockView *TableView::GetFooterView() const
{
    return m_tfoot.get();
}

namespace {
thread_local qint64 t_columnLookups = 0;
} // namespace

qint64 TableView::ColumnLookupsOnThisThread()
{
    return t_columnLookups;
}

bool TableView::IsColumnInTable(int column) const
{
    ++t_columnLookups;
    AbstractView *view = GetColumnView(column);
    return view && view->IsDisplayed();
}

bool TableView::IsColumnDisplayed(int column) const
{
    if (!IsColumnInTable(column))
        return false;
    if (!m_groups || m_group < 0 || size_t(m_group) >= m_groups->shown.size())
        return true;
    const std::vector<bool> &shown = m_groups->shown[size_t(m_group)];
    return size_t(column) < shown.size() && shown[size_t(column)];
}

int TableView::GetColumnGroupCount() const
{
    return m_groups ? int(m_groups->shown.size()) : 1;
}

float TableView::GetColumnWidth(int column) const
{
    ++t_columnLookups;
    AbstractView *view = GetColumnView(column);
    return view && view->IsDisplayed() ? float(view->GetLayoutSize().width()) : 0;
}

void TableView::ReadColumnFacts(ColumnFacts &facts) const
{
    const size_t n = m_columnCount;
    facts.shown.assign(n, 0);
    facts.width.assign(n, 0);
    facts.x.assign(n + 1, 0);
    facts.laidOut.assign(n, 0);
    facts.measured.assign(n, 0);
    facts.recordWidth.assign(n, 0);
    facts.record = m_columnLayout;
    facts.recordChanges = m_columnLayout ? m_columnLayout->GetChanges() : 0;
    // Summed as ColumnX sums, so that every x is the same to the bit.
    double x = m_gap;
    for (size_t i = 0; i < n; ++i) {
        facts.x[i] = x;
        facts.laidOut[i] = GetColumnWidth(int(i));
        if (IsColumnDisplayed(int(i))) {
            facts.shown[i] = 1;
            facts.width[i] = GetColumnWidth(int(i));
            x += double(facts.width[i]) + m_gap;
        }
        if (m_columnLayout) {
            // As IsMeasured answers for a cell of one column.
            const ColumnLayout::Entry entry = m_columnLayout->GetColumn(int(i));
            facts.measured[i] = facts.shown[i] && entry.fixedWidth < 0 && entry.percentage < 0;
            facts.recordWidth[i] = entry.width;
        }
    }
    facts.x[n] = x;
}

double TableView::ColumnX(int n) const
{
    if (m_facts)
        return m_facts->x[size_t(std::clamp(n, 0, int(m_columnCount)))];
    double x = m_gap;
    for (int i = 0; i < n && i < m_columnCount; ++i) {
        if (IsColumnDisplayed(i))
            x += double(GetColumnWidth(i)) + m_gap;
    }
    return x;
}

double TableView::GridLineX(int j) const
{
    return ColumnX(j) - m_gap / 2.0;
}

double TableView::SpanWidth(int first, int count) const
{
    double width = 0;
    int shown = 0;
    for (int i = first; i < first + count && i < m_columnCount; ++i) {
        if (m_facts) {
            if (i < 0 || !m_facts->shown[size_t(i)])
                continue;
            width += double(m_facts->width[size_t(i)]);
        } else {
            if (!IsColumnDisplayed(i))
                continue;
            width += double(GetColumnWidth(i));
        }
        ++shown;
    }
    return shown > 1 ? width + (shown - 1) * double(m_gap) : width;
}

int TableView::VisibleColumns(int first, int count) const
{
    int shown = 0;
    for (int i = first; i < first + count && i < m_columnCount; ++i) {
        if (ShownColumn(i))
            ++shown;
    }
    return shown;
}

CssBreak TableView::GetPageBreakBefore()
{
    const CssBreak own = AbstractView::GetPageBreakBefore();
    if (!own.IsAuto() || !m_tbody)
        return own;
    if (!m_tbody->Rows().isEmpty())
        return m_tbody->Rows().first()->GetPageBreakBefore();
    // The table's first row, before a page has taken it.
    AbstractView *first = m_leading ? PendingRow(0) : nullptr;
    return first ? first->GetPageBreakBefore() : own;
}

CssBreak TableView::GetColumnBreakBefore()
{
    const CssBreak own = AbstractView::GetColumnBreakBefore();
    if (!own.IsAuto() || !m_tbody)
        return own;
    if (!m_tbody->Rows().isEmpty())
        return m_tbody->Rows().first()->GetColumnBreakBefore();
    AbstractView *first = m_leading ? PendingRow(0) : nullptr;
    return first ? first->GetColumnBreakBefore() : own;
}

CssBreak TableView::GetPageBreakAfter()
{
    if (m_nextGroup)
        return m_nextGroup->GetPageBreakAfter(); // its rows end the page's part of the table
    const CssBreak own = AbstractView::GetPageBreakAfter();
    if (!own.IsAuto() || !m_tbody || m_tbody->Rows().isEmpty())
        return own;
    return m_tbody->Rows().last()->GetPageBreakAfter();
}

CssBreak TableView::GetColumnBreakAfter()
{
    const CssBreak own = AbstractView::GetColumnBreakAfter();
    if (!own.IsAuto() || !m_tbody || m_tbody->Rows().isEmpty())
        return own;
    return m_tbody->Rows().last()->GetColumnBreakAfter();
}

AbstractView *TableView::CreateContinuation(const QList<AbstractView *> &)
{
    auto *next = new TableView(m_node, m_styleSheet, m_parent);
    next->m_prepared = true;
    next->m_leading = false;
    next->m_columnCount = m_columnCount;
    next->m_columns = m_columns;
    next->m_gap = m_gap;
    next->m_scale = m_scale;
    next->m_rowPool = m_rowPool;
    next->m_bodyRows = m_bodyRows;
    next->m_columnLayout = m_columnLayout;
    next->m_layoutOwner = m_layoutOwner;
    next->m_groups = m_groups;
    next->m_group = m_group;
    next->AddClass(QStringLiteral("following-view"));
    return next;
}

void TableView::CollectStringList(int propertyId, QStringList &list)
{
    AbstractView::CollectStringList(propertyId, list);
    if (m_caption)
        m_caption->CollectStringList(propertyId, list);
    // Like a block's continuation, a page of the table holds the rows still to come: those
    // placed on it, those left in the pool, and those without a view yet.
    for (TableSectionView *section : {m_thead.get(), m_tbody.get(), m_rowPool.get()}) {
        if (section)
            section->CollectStringList(propertyId, list);
    }
    if (m_bodyRows && propertyId == CssStyle::PropPageClasses) {
        for (auto it = m_bodyRows->pageClasses.lowerBound(m_bodyRows->next);
             it != m_bodyRows->pageClasses.end(); ++it)
            list += it.value();
    }
    if (m_tfoot)
        m_tfoot->CollectStringList(propertyId, list);
}

void TableView::BuildRows(TableSectionView *section, LayoutContext *context)
{
    if (!section || !section->GetNode())
        return;
    for (BaseNode *rowNode : section->GetNode()->GetChildren()) {
        if (context && context->IsCancelled())
            return;
        if (AbstractView *row = MakeRow(rowNode, section))
            section->AddChildView(row);
    }
}

AbstractView *TableView::MakeRow(BaseNode *rowNode, AbstractView *parent)
{
    AbstractView *row = parent->CreateChildView(rowNode, parent);
    if (!row)
        return nullptr;
    const QList<BaseNode *> &cells = rowNode->GetChildren();
    if (auto *block = dynamic_cast<BlockView *>(row))
        block->ReserveChildViews(cells.size());
    for (BaseNode *cellNode : cells) {
        // A plain cell node gets the view the factory gives a "td", without asking its tag.
        AbstractView *cell = cellNode && typeid(*cellNode) == typeid(TableCellNode)
                                 ? new CellView(cellNode, row->GetStyleSheet(), row)
                                 : row->CreateChildView(cellNode, row);
        row->AddChildView(cell);
    }
    return row;
}

bool TableView::HasPendingRow(int i) const
{
    if (!m_rowPool || i < 0)
        return false;
    const int made = m_rowPool->Rows().size();
    if (i < made)
        return true;
    return m_bodyRows && i - made < BodyRowCount() - m_bodyRows->next;
}

int TableView::BodyRowCount() const
{
    const BaseNode *body = m_rowPool ? m_rowPool->GetNode() : nullptr;
    if (const auto *rows = dynamic_cast<const TableBodyNode *>(body))
        return rows->GetRowCount();
    return body ? body->GetChildren().size() : 0;
}

AbstractView *TableView::MakeBodyRow(int index, AbstractView *parent, bool withCells)
{
    BaseNode *body = m_rowPool ? m_rowPool->GetNode() : nullptr;
    std::unique_ptr<BaseNode> made;
    BaseNode *node = nullptr;
    if (const auto *rows = dynamic_cast<const TableBodyNode *>(body))
        node = rows->GetRow(index, made);
    else if (body && index >= 0 && index < body->GetChildren().size())
        node = body->GetChildren().at(index);
    if (!node)
        return nullptr;
    // Plain cells are measured from the row's nodes: their views are not needed for that.
    AbstractView *row = withCells ? MakeRow(node, parent) : CreateChildView(node, parent);
    // A row made for this view goes with it, when its page is written.
    if (row && made)
        row->KeepNode(std::move(made));
    return row;
}

AbstractView *TableView::PendingRow(int i)
{
    if (!HasPendingRow(i))
        return nullptr;
    QList<AbstractView *> &made = m_rowPool->Rows();
    const int total = BodyRowCount();
    while (made.size() <= i && m_bodyRows->next < total) {
        const int index = m_bodyRows->next++;
        RowsAhead *ahead = RowsAheadFrom(index);
        // The pool is the parent, as it was when the row was measured.
        AbstractView *row = ahead ? ahead->Take() : MakeBodyRow(index, m_rowPool.get());
        if (row)
            made.append(row);
    }
    return i < made.size() ? made.at(i) : nullptr;
}

RowsAhead *TableView::RowsAheadFrom(int index)
{
    std::unique_ptr<RowsAhead> &ahead = m_bodyRows->ahead;
    // The pages went back to an earlier row (the next column group) or on past the rows made.
    if (ahead && ahead->Next() != index)
        ahead.reset();
    if (!ahead)
        ahead = MakeRowsAhead(index, true);
    return ahead.get();
}

std::unique_ptr<RowsAhead> TableView::MakeRowsAhead(int index, bool withCells)
{
    const int threads = RowMakingThreads() - 1;
    if (threads < 1)
        return nullptr;
    const auto *source = dynamic_cast<const TableBodyNode *>(m_rowPool->GetNode());
    const int chunk = s_rowMakingChunk > 0 ? int(s_rowMakingChunk) : kRowsAheadChunk;
    // A short rest is made here: threads would not repay their start.
    if (!source || !source->MakesRowsOnAnyThread() || BodyRowCount() - index < 2 * chunk)
        return nullptr;
    const int total = BodyRowCount();
    // What the threads read: the body's node and the pool, the rows' parent, which they
    // keep while they make rows.
    std::shared_ptr<TableSectionView> pool = m_rowPool;
    auto ahead = std::make_unique<RowsAhead>(
        index, total, threads, chunk, [source, pool, withCells](int i) -> AbstractView * {
            std::unique_ptr<BaseNode> made;
            BaseNode *node = source->GetRow(i, made);
            if (!node)
                return nullptr;
            // Plain cells are measured from the row's nodes: their views are not needed.
            AbstractView *row =
                withCells ? MakeRow(node, pool.get()) : pool->CreateChildView(node, pool.get());
            if (row && made)
                row->KeepNode(std::move(made));
            return row;
        });
    if (!ahead->IsWorking())
        ahead.reset();
    return ahead;
}

void TableView::Pin(bool on)
{
    if (!m_bodyRows)
        return;
    if (on && !m_bodyRows->pinned) {
        // The leading view's page: the rows still to come take their style through it.
        AbstractView *leading = m_rowPool ? m_rowPool->GetParent() : nullptr;
        for (AbstractView *view = leading; view; view = view->GetParent()) {
            if (auto *page = dynamic_cast<PageView *>(view)) {
                page->Pin();
                m_bodyRows->pinned = page;
                break;
            }
        }
    } else if (!on && m_bodyRows->pinned) {
        m_bodyRows->pinned->Unpin();
        m_bodyRows->pinned = nullptr;
    }
}

void TableView::BuildTable(LayoutContext *context)
{
    auto *table = dynamic_cast<TableNode *>(m_node);
    m_columnCount = table ? table->GetColumnCount() : 0;
    m_columns->clear();
    for (int i = 0; i < m_columnCount; ++i) {
        BaseNode *columnNode = table->GetColumn(quint16(i));
        AbstractView *column = columnNode
                                   ? CreateChildView(columnNode, this)
                                   : new VirtualNodeView(QStringLiteral("col"), m_styleSheet, this);
        m_columns->emplace_back(column);
        column->RefreshStyle();
    }
    if (m_thead && m_thead->Rows().isEmpty())
        BuildRows(m_thead.get(), context);
    if (m_tfoot && m_tfoot->Rows().isEmpty())
        BuildRows(m_tfoot.get(), context);
    if (m_tbody) {
        // The body rows get their views when measured and again when a page takes them.
        m_rowPool =
            std::make_shared<TableSectionView>(m_tbody->GetNode(), m_styleSheet, this, true);
        m_bodyRows = std::make_shared<BodyRows>();
    }
}

float TableView::MaxBorderWidth(LayoutContext *context)
{
    float widest = 0;
    auto consider = [&widest](AbstractView *view) {
        for (int side = CssBorderSide::Left; side <= CssBorderSide::Bottom; ++side)
            widest = std::max(widest, SideOf(view, side).EffectiveWidth());
    };
    consider(this);
    for (const auto &column : *m_columns)
        consider(column.get());
    for (TableSectionView *section : {m_thead.get(), m_tbody.get(), m_tfoot.get()}) {
        if (!section)
            continue;
        consider(section);
        for (AbstractView *row : section->Rows()) {
            if (context && context->IsCancelled())
                return 0;
            consider(row);
            for (AbstractView *cell : row->GetChildren())
                consider(cell);
        }
    }
    return widest;
}

float TableView::TargetWidth(const QSizeF &available, bool forColumns)
{
    CssStyle *style = GetStyle();
    float width = float(available.width());
    const CssLength &own = style->GetWidth();
    if (IsSetLength(own))
        width = ResolveWidth(own);
    if (IsSetProperty(style, CssStyle::PropMaxWidth)) {
        const float maximum = ResolveWidth(StyleLength(style, CssStyle::PropMaxWidth));
        if (maximum <= width)
            width = maximum;
    }
    if (!forColumns) {
        // The widths a page can use: no more than the room there is, nor than the table's
        // own width asks.
        width = std::min(width, float(available.width()));
    }
    return width - m_gap * float(m_columnCount);
}

void TableView::ComputeColumnWidths(IBaseDevice *device, LayoutContext *context,
                                    const QSizeF &available)
{
    CssStyle *style = GetStyle();
    const float target = TargetWidth(available, true);
    QString key = style->GetProperty(CssStyle::PropLayoutSym);
    if (key.isEmpty())
        key = m_node ? m_node->GetUniqueId() : QString();
    if (context) {
        m_columnLayout = context->GetColumnLayout(key, target);
        m_ownLayout.reset();
    } else {
        m_ownLayout = std::make_unique<ColumnLayout>(target);
        m_columnLayout = m_ownLayout.get();
    }
    m_layoutOwner = context;
    ColumnLayout *record = m_columnLayout;
    record->SetTarget(target);
    record->EnsureColumnCount(m_columnCount);

    for (int i = 0; i < m_columnCount; ++i) {
        AbstractView *column = GetColumnView(i);
        if (!column->IsDisplayed()) {
            record->SetFixedWidth(i, 0);
            continue;
        }
        CssStyle *cs = column->GetStyle();
        if (!cs)
            continue;
        const CssLength &width = cs->GetWidth();
        if (!IsSetLength(width)) {
            if (cs->GetProperty(CssStyle::PropFlexibleWidth) == QLatin1String("always"))
                record->SetFlexible(i, true);
        } else if (width.Percentage()) {
            record->SetPercentage(i, width.Value());
        } else {
            record->SetFixedWidth(i, ResolveLength(cs, width, target));
        }
        if (IsSetProperty(cs, CssStyle::PropMinWidth))
            record->RaiseMinimum(
                i, ResolveLength(cs, StyleLength(cs, CssStyle::PropMinWidth), target));
        if (IsSetProperty(cs, CssStyle::PropMaxWidth))
            record->LowerMaximum(
                i, ResolveLength(cs, StyleLength(cs, CssStyle::PropMaxWidth), target));
        const QString sym = cs->GetProperty(CssStyle::PropWidthSym);
        if (!sym.isEmpty())
            record->SetWidthSym(i, sym);
    }

    for (TableSectionView *section :
         {m_thead.get(), m_tbody ? m_rowPool.get() : nullptr, m_tfoot.get()}) {
        if (!section)
            continue;
        if (section == m_rowPool.get()) {
            MeasureBody(device, context);
            if (context && context->IsCancelled())
                return;
            continue;
        }
        for (AbstractView *row : section->Rows()) {
            if (context && context->IsCancelled())
                return;
            if (!row->IsDisplayed()) {
                row->SetSize(QSizeF(0, 0));
                continue;
            }
            MeasureRow(row, device, context);
        }
    }
    record->Distribute();
    for (int i = 0; i < m_columnCount; ++i) {
        AbstractView *column = GetColumnView(i);
        if (column->IsDisplayed())
            column->SetSize(QSizeF(record->GetWidth(i), 0));
    }
}

void TableView::MeasureBody(IBaseDevice *device, LayoutContext *context)
{
    if (!m_rowPool || !m_bodyRows || !m_rowPool->GetNode())
        return;
    m_bodyRows->pageClasses.clear();
    const bool pageClasses =
        !m_styleSheet || m_styleSheet->DeclaresProperty(CssStyle::PropPageClasses);
    // A cell whose text a style moves elsewhere, or whose text gives page classes, is laid
    // out to be measured.
    bool plainCells = IsPlainCellMeasuring() && m_styleSheet && !pageClasses;
    for (int id : {CssStyle::PropContent, CssStyle::PropMoveTo, CssStyle::PropCopyTo,
                   CssStyle::PropClearContent})
        plainCells = plainCells && !m_styleSheet->DeclaresProperty(id);
    PlainCellShapes &shapes = m_bodyRows->shapes;
    shapes.clear();
    // The widths of the texts met serve this pass alone: a document of many tables does not
    // keep them while its pages are laid out.
    struct ForgetTextWidths
    {
        PlainCellShapes &shapes;
        ~ForgetTextWidths()
        {
            for (PlainCellShape &shape : shapes)
                shape.textWidths = QHash<QString, double>();
        }
    } forget{shapes};
    const int total = BodyRowCount();
    // Rows made on the layout's thread alone would wait there in batches for the other
    // threads: such a body is measured a row at a time here, holding one row.
    const auto *source = dynamic_cast<const TableBodyNode *>(m_rowPool->GetNode());
    const bool rowsAnywhere = !source || !source->MakesRows() || source->MakesRowsOnAnyThread();
    // Rows made ahead, when asked for, serve this pass too.
    const int threads = plainCells && rowsAnywhere && RowMakingThreads() <= 1 && device &&
                                device->MakesTextWidthMeters()
                            ? MeasuringThreads()
                            : 1;
    const int batch = s_measuringBatch > 0 ? int(s_measuringBatch) : kMeasuringBatch;
    if (threads > 1 && total > batch) {
        MeasureBodyOnThreads(device, context, threads, batch);
        return;
    }
    // The rows to be measured made ahead on other threads, as those of the pages.
    const std::unique_ptr<RowsAhead> ahead = MakeRowsAhead(0, !plainCells);
    for (int i = 0; i < total; ++i) {
        if (context && context->IsCancelled())
            return;
        // Each row is measured on a view of its own that goes again at once: a page makes
        // the row's view anew when it comes to it.
        const quint64 mark = context ? context->GetMessageMark() : 0;
        std::unique_ptr<AbstractView> row(ahead ? ahead->Take()
                                                : MakeBodyRow(i, m_rowPool.get(), !plainCells));
        if (!row)
            continue;
        if (row->IsDisplayed()) {
            if (plainCells)
                MeasurePlainRow(row.get(), device, context, shapes);
            else
                MeasureRow(row.get(), device, context);
        }
        QStringList classes;
        if (pageClasses)
            row->CollectStringList(CssStyle::PropPageClasses, classes);
        if (!classes.isEmpty())
            m_bodyRows->pageClasses.insert(i, classes);
        if (context)
            context->ForgetViews(mark, context->GetMessageMark());
    }
}

void TableView::MeasureBodyOnThreads(IBaseDevice *device, LayoutContext *context, int threads,
                                     int batch)
{
    PlainCellShapes &shapes = m_bodyRows->shapes;
    const auto *source = dynamic_cast<const TableBodyNode *>(m_rowPool->GetNode());
    const bool madeAnywhere = source && source->MakesRowsOnAnyThread();
    MeasuringWorkers workers(threads);
    const int threadCount = workers.Threads();
    // Per shape, a meter for each worker; none for a shape whose font the device measures on
    // its own thread only (its cells are measured there).
    std::vector<std::vector<std::unique_ptr<ITextWidthMeter>>> meters;
    // The meters' fonts go on the threads that used them, before those end.
    struct DropMeters
    {
        MeasuringWorkers &workers;
        std::vector<std::vector<std::unique_ptr<ITextWidthMeter>>> &meters;
        ~DropMeters()
        {
            workers.RunOnEach([this](int worker) {
                for (auto &perWorker : meters) {
                    if (size_t(worker) < perWorker.size())
                        perWorker[size_t(worker)].reset();
                }
            });
        }
    } dropMeters{workers, meters};

    // The styles of the rows met: a fresh row view's style follows from its node's classes,
    // id and tag alone (its parent being the pool), so a row like one seen needs no view.
    struct RowStyle
    {
        QStringList classes;
        QString id;
        QString tag;
        CssStyle *style = nullptr;
        bool displayed = true;
    };
    std::vector<RowStyle> rowStyles;
    auto findRowStyle = [&rowStyles](const BaseNode *node) -> const RowStyle * {
        for (const RowStyle &known : rowStyles) {
            if (known.classes == node->GetClassList() && known.tag == node->GetTag() &&
                known.id == node->GetId())
                return &known;
        }
        return nullptr;
    };

    // What another thread found of a row: measured cells in order up to the first cell it
    // could not measure (of a shape not learnt when the batch began), which the layout's
    // thread measures with the rest of the row as the one-thread pass does.
    enum class RowKind { Plain, Unknown, Hidden };
    struct CellResult
    {
        int c;
        int s;
        float minimum;
        float preferred;
        int steps;
        bool raise;
    };
    struct RowPlan
    {
        bool present = false;
        RowKind kind = RowKind::Unknown;
        int firstResult = 0;
        int results = 0;
        int stopCell = -1;
        int stopColumn = 0;
    };
    struct Noted
    {
        int shape;
        QString line;
        double width;
    };
    // A batch goes in chunks of a few rows, each taken by the next thread free.
    constexpr int kChunkRows = 64;
    struct ChunkWork
    {
        std::vector<CellResult> results;
        std::vector<Noted> noted;
        qint64 texts = 0;
        qint64 bounded = 0;
        // Per column, what a cell must pass to raise it: the widths raised before the batch,
        // then the chunk's own widths before the cell. Raises come in row order, so a cell
        // that passes neither raises nothing whatever its exact width.
        std::vector<float> minimum;
        std::vector<float> preferred;
    };
    std::vector<ChunkWork> work;
    std::vector<float> raisedMinimum;
    std::vector<float> raisedPreferred;
    const bool bounding = s_plainTextBounding;

    // Which cells are measured, as IsMeasured answers, read on every thread.
    std::vector<int> shownBefore(size_t(m_columnCount) + 1, 0);
    std::vector<bool> measuredAlone(size_t(m_columnCount), false);
    for (int i = 0; i < m_columnCount; ++i) {
        shownBefore[size_t(i) + 1] = shownBefore[size_t(i)] + (IsColumnDisplayed(i) ? 1 : 0);
        measuredAlone[size_t(i)] = IsMeasured(i, 1);
    }
    auto isMeasured = [&](int c, int s) {
        if (c >= m_columnCount)
            return false;
        if (s == 1)
            return bool(measuredAlone[size_t(c)]);
        const int last = std::min(c + s, int(m_columnCount));
        return shownBefore[size_t(last)] - shownBefore[size_t(c)] > 0;
    };

    // Raises of single columns wait as the largest of each column: the widths they leave are
    // those of raising one by one. They are made before anything that reads the widths.
    std::vector<float> waitingMinimum(size_t(m_columnCount), 0);
    std::vector<float> waitingPreferred(size_t(m_columnCount), 0);
    std::vector<bool> waiting(size_t(m_columnCount), false);
    int waitingSteps = 0;
    qint64 cellsMeasured = 0;
    auto raiseWaiting = [&] {
        for (int i = 0; i < m_columnCount; ++i) {
            if (!waiting[size_t(i)])
                continue;
            m_columnLayout->RaiseMinimum(i, waitingMinimum[size_t(i)]);
            m_columnLayout->RaisePreferred(i, waitingPreferred[size_t(i)]);
            waiting[size_t(i)] = false;
        }
        if (context && waitingSteps)
            context->IncrLayoutStep(waitingSteps);
        waitingSteps = 0;
    };

    const int total = BodyRowCount();
    std::vector<std::unique_ptr<BaseNode>> made(static_cast<size_t>(batch));
    std::vector<BaseNode *> nodes(size_t(batch), nullptr);
    std::vector<RowPlan> plans(static_cast<size_t>(batch));
    const QList<BaseNode *> *children = source ? nullptr : &m_rowPool->GetNode()->GetChildren();
    // The first rows are few: they are measured on this thread, and the shapes and row
    // styles they teach serve the rows after them on every thread.
    constexpr int kFirstRows = 32;
    for (int first = 0; first < total;) {
        if (context && context->IsCancelled())
            return;
        const int count =
            std::min(first == 0 ? std::min(batch, kFirstRows) : batch, total - first);
        // Meters for the shapes learnt so far.
        if (meters.size() < shapes.size()) {
            const size_t known = meters.size();
            meters.resize(shapes.size());
            for (size_t shape = known; shape < shapes.size(); ++shape) {
                if (!shapes[shape].font)
                    continue;
                for (int worker = 0; worker < threadCount; ++worker) {
                    std::unique_ptr<ITextWidthMeter> meter =
                        device->MakeTextWidthMeter(shapes[shape].font.get());
                    if (!meter) {
                        meters[shape].clear();
                        break;
                    }
                    meters[shape].push_back(std::move(meter));
                }
            }
        }
        const int chunks = (count + kChunkRows - 1) / kChunkRows;
        if (work.size() < size_t(chunks))
            work.resize(size_t(chunks));
        auto chunkRows = [count](int chunk) {
            return std::make_pair(chunk * kChunkRows, std::min(count, (chunk + 1) * kChunkRows));
        };
        auto planRows = [&](int worker, int chunk) {
            ChunkWork &own = work[size_t(chunk)];
            own.results.clear();
            own.noted.clear();
            own.texts = 0;
            own.bounded = 0;
            if (bounding) {
                own.minimum = raisedMinimum;
                own.preferred = raisedPreferred;
            }
            const auto range = chunkRows(chunk);
            for (int k = range.first; k < range.second; ++k) {
                if (madeAnywhere)
                    nodes[size_t(k)] = source->GetRow(first + k, made[size_t(k)]);
                BaseNode *node = nodes[size_t(k)];
                RowPlan &plan = plans[size_t(k)];
                plan = RowPlan();
                if (!node)
                    continue;
                plan.present = true;
                // A row made here goes here once read: the threads hold a row each, not a
                // batch. The layout's thread makes again the few it has to measure itself.
                struct Drop
                {
                    std::unique_ptr<BaseNode> &row;
                    BaseNode *&node;
                    ~Drop()
                    {
                        if (row) {
                            row.reset();
                            node = nullptr;
                        }
                    }
                } drop{made[size_t(k)], nodes[size_t(k)]};
                const RowStyle *rowStyle = findRowStyle(node);
                if (!rowStyle)
                    continue;
                if (!rowStyle->displayed) {
                    plan.kind = RowKind::Hidden;
                    continue;
                }
                plan.kind = RowKind::Plain;
                plan.firstResult = int(own.results.size());
                int c = 0;
                int index = 0;
                for (BaseNode *cellNode : node->GetChildren()) {
                    const int s = std::max(1, cellNode->GetColSpan());
                    if (!isMeasured(c, s)) {
                        own.results.push_back({c, s, 0, 0, 1, false});
                    } else {
                        BaseNode *textNode = nullptr;
                        const PlainCellShape *shape =
                            PlainContent(cellNode, textNode)
                                ? PlainCellShape::PlainOf(shapes, rowStyle->style, cellNode,
                                                          textNode)
                                : nullptr;
                        const QString text = textNode ? textNode->GetText() : QString();
                        const size_t shapeIndex = shape ? size_t(shape - shapes.data()) : 0;
                        ITextWidthMeter *meter =
                            shape && shapeIndex < meters.size() && !meters[shapeIndex].empty()
                                ? meters[shapeIndex][size_t(worker)].get()
                                : nullptr;
                        if (!shape || (!meter && !text.isEmpty())) {
                            plan.stopCell = index;
                            plan.stopColumn = c;
                            break;
                        }
                        CellMeasure measure;
                        PlainJob noted;
                        CellMeasure beat;
                        const bool bounded = bounding && s == 1;
                        if (bounded) {
                            beat.minimum = own.minimum[size_t(c)];
                            beat.preferred = own.preferred[size_t(c)];
                        }
                        if (!PlainWidths(*shape, text, device, measure, meter, &noted,
                                         bounded ? &beat : nullptr)) {
                            plan.stopCell = index;
                            plan.stopColumn = c;
                            break;
                        }
                        if (bounded) {
                            own.minimum[size_t(c)] = std::max(beat.minimum, measure.minimum);
                            own.preferred[size_t(c)] = std::max(beat.preferred, measure.preferred);
                        }
                        own.texts += noted.texts;
                        own.bounded += noted.bounded;
                        for (int i = 0; i < noted.measured; ++i)
                            own.noted.push_back({int(shapeIndex), noted.lines[i], noted.widths[i]});
                        own.results.push_back({c, s, measure.minimum, measure.preferred,
                                               PlainSteps(text, measure.both) + 1, true});
                    }
                    c += s;
                    ++index;
                }
                plan.results = int(own.results.size()) - plan.firstResult;
            }
        };
        // A source that makes its rows on its own thread only makes them here.
        if (!madeAnywhere) {
            for (int k = 0; k < count; ++k) {
                nodes[size_t(k)] = source ? source->GetRow(first + k, made[size_t(k)])
                                          : children->value(first + k);
            }
        }
        if (bounding)
            m_columnLayout->ReadRaised(m_columnCount, raisedMinimum, raisedPreferred);
        workers.Run(chunks, planRows);

        qint64 texts = 0;
        qint64 bounded = 0;
        for (int chunk = 0; chunk < chunks; ++chunk) {
            const ChunkWork &own = work[size_t(chunk)];
            texts += own.texts;
            bounded += own.bounded;
            for (const Noted &noted : own.noted) {
                PlainCellShape &shape = shapes[size_t(noted.shape)];
                if (shape.textWidths.size() < PlainCellShape::kMaxTextWidths)
                    shape.textWidths.insert(noted.line, noted.width);
            }
        }
        s_plainTextsMeasured += texts;
        s_plainTextsBounded += bounded;

        for (int chunk = 0; chunk < chunks; ++chunk) {
            const ChunkWork &own = work[size_t(chunk)];
            const auto range = chunkRows(chunk);
            for (int k = range.first; k < range.second; ++k) {
                if (context && context->IsCancelled())
                    return;
                BaseNode *node = nodes[size_t(k)];
                const RowPlan &plan = plans[size_t(k)];
                if (!plan.present || plan.kind == RowKind::Hidden)
                    continue;
                for (int r = plan.firstResult; r < plan.firstResult + plan.results; ++r) {
                    const CellResult &cell = own.results[size_t(r)];
                    waitingSteps += cell.steps;
                    if (!cell.raise)
                        continue;
                    ++cellsMeasured;
                    if (cell.s == 1) {
                        const size_t c = size_t(cell.c);
                        if (!waiting[c]) {
                            waiting[c] = true;
                            waitingMinimum[c] = cell.minimum;
                            waitingPreferred[c] = cell.preferred;
                        } else {
                            waitingMinimum[c] = std::max(waitingMinimum[c], cell.minimum);
                            waitingPreferred[c] = std::max(waitingPreferred[c], cell.preferred);
                        }
                    } else {
                        // A span's raise reads the columns' minimums.
                        raiseWaiting();
                        CellMeasure measure;
                        measure.minimum = cell.minimum;
                        measure.preferred = cell.preferred;
                        RaiseColumns(cell.c, cell.s, measure);
                    }
                }
                if (plan.kind == RowKind::Plain && plan.stopCell < 0)
                    continue;
                // The rest of the row as the one-thread pass measures it, on its view.
                raiseWaiting();
                std::unique_ptr<BaseNode> again;
                if (!node)
                    node = source->GetRow(first + k, again);
                if (!node)
                    continue;
                const quint64 mark = context ? context->GetMessageMark() : 0;
                std::unique_ptr<AbstractView> row(CreateChildView(node, m_rowPool.get()));
                if (row) {
                    if (plan.kind == RowKind::Unknown && !findRowStyle(node))
                        rowStyles.push_back({node->GetClassList(), node->GetId(), node->GetTag(),
                                             row->GetStyle(), row->IsDisplayed()});
                    if (row->IsDisplayed()) {
                        if (plan.kind == RowKind::Plain)
                            MeasurePlainRow(row.get(), device, context, shapes, plan.stopCell,
                                            plan.stopColumn);
                        else
                            MeasurePlainRow(row.get(), device, context, shapes);
                    }
                }
                row.reset();
                if (context)
                    context->ForgetViews(mark, context->GetMessageMark());
            }
        }
        raiseWaiting();
        // The rows made go when the next batch's rows take their places, on the threads that
        // make those.
        first += count;
    }
    if (madeAnywhere) {
        const int chunks = (batch + kChunkRows - 1) / kChunkRows;
        workers.Run(chunks, [&](int, int chunk) {
            for (int k = chunk * kChunkRows; k < std::min(batch, (chunk + 1) * kChunkRows); ++k)
                made[size_t(k)].reset();
        });
    }
    for (std::unique_ptr<BaseNode> &row : made)
        row.reset();
    s_plainCellsMeasured += cellsMeasured;
    s_plainCellsInChunks += cellsMeasured;
}

void TableView::MeasureRow(AbstractView *row, IBaseDevice *device, LayoutContext *context,
                           bool raise)
{
    if (!m_columnLayout)
        return;
    const bool plainCells = !raise && m_bodyRows && !m_bodyRows->shapes.empty();
    CssStyle *rowStyle = plainCells ? row->GetStyle() : nullptr;
    // A page's rows read what the record says of each column once with the page's columns,
    // while nothing changed it since.
    const ColumnFacts *facts = !raise && m_facts && m_facts->record == m_columnLayout &&
                                       m_facts->recordChanges == m_columnLayout->GetChanges() &&
                                       m_facts->measured.size() == size_t(m_columnCount)
                                   ? m_facts
                                   : nullptr;
    int c = 0;
    for (AbstractView *cell : row->GetChildren()) {
        const int s = SpanOf(cell);
        const bool measured = facts && s == 1 && c >= 0 && c < m_columnCount
                                  ? facts->measured[size_t(c)] != 0
                                  : IsMeasured(c, s);
        if (measured &&
            !(plainCells && LayOutPlainCell(rowStyle, cell, c, s, device, context, facts))) {
            CellMeasure measure;
            MeasureCell(cell, c, s, device, context, measure);
            if (raise)
                RaiseColumns(c, s, measure);
            else
                ++s_bodyCellsLaidOutOnPages;
            // A table inside the cell sharing the record may have changed it.
            if (facts && facts->recordChanges != m_columnLayout->GetChanges())
                facts = nullptr;
        }
        c += s;
        if (context && raise)
            context->IncrLayoutStep(1);
    }
}

void TableView::MeasurePlainRow(AbstractView *row, IBaseDevice *device, LayoutContext *context,
                                PlainCellShapes &shapes, int firstCell, int firstColumn)
{
    if (!m_columnLayout || !row->GetNode())
        return;
    CssStyle *rowStyle = row->GetStyle();
    int c = firstColumn;
    int index = 0;
    for (BaseNode *cellNode : row->GetNode()->GetChildren()) {
        if (index++ < firstCell)
            continue;
        const int s = std::max(1, cellNode->GetColSpan());
        if (IsMeasured(c, s)) {
            CellMeasure measure;
            if (!MeasurePlainCell(rowStyle, cellNode, device, context, shapes, measure)) {
                // A cell of a shape not seen yet gets its view, laid out to be measured.
                AbstractView *cell = row->CreateChildView(cellNode, row);
                row->AddChildView(cell);
                MeasureCell(cell, c, s, device, context, measure);
                LearnPlainCell(rowStyle, cell, device, shapes, measure);
            }
            RaiseColumns(c, s, measure);
        }
        c += s;
        if (context)
            context->IncrLayoutStep(1);
    }
}

bool TableView::IsMeasured(int c, int s) const
{
    ++t_columnLookups;
    if (VisibleColumns(c, s) == 0)
        return false;
    if (s > 1)
        return true;
    // Cells of columns of a set width are not measured.
    return !m_columnLayout->HasSetWidth(c);
}

void TableView::RaiseColumns(int c, int s, const CellMeasure &measure)
{
    if (s == 1) {
        m_columnLayout->RaiseMinimum(c, measure.minimum);
        m_columnLayout->RaisePreferred(c, measure.preferred);
    } else {
        m_columnLayout->RaiseSpanMinimum(c, s, measure.minimum);
        m_columnLayout->RaiseSpanPreferred(c, s, measure.preferred);
    }
}

bool TableView::LayOutPlainCell(CssStyle *rowStyle, AbstractView *cell, int c, int s,
                                IBaseDevice *device, LayoutContext *context,
                                const ColumnFacts *record)
{
    BaseNode *cellNode = cell->GetNode();
    BaseNode *textNode = nullptr;
    if (!cellNode || !cell->GetChildren().isEmpty() || !PlainContent(cellNode, textNode))
        return false;
    const PlainCellShapes &shapes = m_bodyRows->shapes;
    std::vector<BodyRows::ColumnMemos> &memos = m_bodyRows->shapeMemos;
    if (c >= 0 && size_t(c) >= memos.size())
        memos.resize(size_t(c) + 1);
    BodyRows::ColumnMemos *column = c >= 0 ? &memos[size_t(c)] : nullptr;
    BodyRows::ShapeMemo *memo = nullptr;
    if (column) {
        for (BodyRows::ShapeMemo &kept : column->kept) {
            if (kept.Holds(rowStyle, shapes.size(), cellNode, textNode)) {
                memo = &kept;
                break;
            }
        }
    }
    const PlainCellShape *shape = nullptr;
    const PlainCellShape *placed = nullptr;
    if (memo) {
        shape = memo->plain >= 0 ? &shapes[size_t(memo->plain)] : nullptr;
        placed = memo->placed >= 0 ? &shapes[size_t(memo->placed)] : nullptr;
    } else {
        ++s_plainShapesSearched;
        shape = PlainCellShape::PlainOf(shapes, rowStyle, cellNode, textNode);
        placed =
            shape && shape->placed ? shape : PlainCellShape::PlacedOf(shapes, cellNode, textNode);
        if (column) {
            memo = &column->kept[column->next];
            column->next = (column->next + 1) % BodyRows::ColumnMemos::kKept;
            memo->known = true;
            memo->shapeCount = shapes.size();
            memo->rowStyle = rowStyle;
            memo->cellTag = cellNode->GetTag();
            memo->cellClasses = cellNode->GetClassList();
            memo->cellId = cellNode->GetId();
            memo->hasText = textNode != nullptr;
            memo->textClasses = textNode ? textNode->GetClassList() : QStringList();
            memo->textId = textNode ? textNode->GetId() : QString();
            memo->plain = shape ? int(shape - shapes.data()) : -1;
            memo->placed = placed ? int(placed - shapes.data()) : -1;
        }
    }
    if (!shape && !placed)
        return false;
    const QString text = textNode ? textNode->GetText() : QString();
    double width = 0;
    if (s == 1) {
        if (record && c >= 0 && c < m_columnCount) {
            width = record->recordWidth[size_t(c)];
        } else {
            ++t_columnLookups;
            width = m_columnLayout->GetWidth(c);
        }
    } else {
        for (int i = c; i < c + s; ++i)
            width += double(m_columnLayout->GetWidth(i));
    }
    bool both = false;
    if (placed && s_plainCellPlacing &&
        PlacePlainCell(*placed, cell, textNode, text, width, !shape, device, context, both,
                       column ? &column->placing : nullptr)) {
        ++s_plainCellsPlaced;
        // Laid out in both passes, as measuring lays out a cell of no shape known in its row.
        if (!shape)
            return true;
    } else if (shape) {
        // The last of the measuring passes alone leaves the cell as both leave it: the
        // minimum pass for a text of one word, else the preferred pass.
        const int count = shape->keepsWhole ? int(text.size()) : LongestWord(text);
        both = count < text.size();
        const int flags =
            UnboundedHeight | ShrinkToFitWidth | (both ? PreferredWidthPass : MinimumWidthPass);
        int out = 0;
        ReportRemainder(context, cell,
                        cell->Layout(device, context, QSizeF(width, kUnbounded), out, flags));
        ++s_bodyCellsLaidOutOnPages;
    } else {
        return false;
    }
    // The steps of the pass left out, so that the progress moves as before.
    if (both && context)
        context->IncrLayoutStep(PlainSteps(text, false));
    return true;
}

bool TableView::PlacePlainCell(const PlainCellShape &shape, AbstractView *view, BaseNode *textNode,
                               const QString &text, double width, bool bothPasses,
                               IBaseDevice *device, LayoutContext *context, bool &both,
                               PlacingMemo *column)
{
    // What the cell's layout pass does with one text, step by step, in the same arithmetic,
    // so that every size and place comes out to the bit.
    if (typeid(*view) != typeid(CellView) || view->GetScale() != 1.0f)
        return false;
    auto *cell = static_cast<CellView *>(view);
    CssStyle *cellStyle = cell->GetStyle();
    if (!cellStyle)
        return false;
    const bool learntCell = cellStyle == shape.cellStyle;
    const PlacingMemo::Cell *metCell = !learntCell && column ? column->CellOf(cellStyle) : nullptr;
    if (!learntCell && !metCell && !PlacesAsOneLine(cell))
        return false;
    const int align = learntCell ? shape.align
                      : metCell  ? metCell->align
                                 : cellStyle->GetTextAlign().GetValue();
    if (!learntCell && !metCell) {
        ++s_placingStylesAsked;
        if (column)
            column->KeepCell(cellStyle, align);
    }
    const bool sameDevice = device->GetSerial() == shape.device;
    cell->SetSize(QSizeF(width, kUnbounded));
    TextView *textView = nullptr;
    bool keepsWhole = false;
    CssViewFont font(nullptr, nullptr);
    if (textNode) {
        AbstractView *child = cell->CreateChildView(textNode, cell);
        textView = dynamic_cast<TextView *>(child);
        if (!textView) {
            delete child;
            return false;
        }
        // One list shared by all such texts, as a block's flow gives them.
        static const QStringList firstOfNode{QStringLiteral("first-child"),
                                             QStringLiteral("first-view")};
        textView->AddClasses(firstOfNode);
        CssStyle *textStyle = textView->GetStyle();
        const bool learntText = learntCell && sameDevice && textStyle == shape.textStyle;
        // A fresh view of its kind, unscaled, as the learnt one: its style alone tells.
        const PlacingMemo::Text *metText = !learntText && column && textStyle &&
                                                   typeid(*textView) == typeid(TextView) &&
                                                   textView->GetScale() == 1.0f
                                               ? column->TextOf(textStyle, device->GetSerial())
                                               : nullptr;
        if (!learntText && !metText && !PlacesAsOneLine(textView)) {
            delete textView;
            return false;
        }
        if (learntText) {
            keepsWhole = shape.keepsWhole;
            font = *shape.font;
        } else if (metText) {
            keepsWhole = metText->keepsWhole;
            font = metText->font;
        } else {
            ++s_placingStylesAsked;
            keepsWhole = textStyle->GetBreak(CssStyle::PropLineBreakInside).IsAvoid();
            font = CssViewFont(device, textView);
            if (column)
                column->KeepText(textStyle, device->GetSerial(), keepsWhole, font);
        }
    }
    const int count = keepsWhole ? int(text.size()) : LongestWord(text);
    both = count < text.size();
    // One pass: the text's first characters alone on the cell's first line.
    auto pass = [&](int characters, bool minimumPass) {
        if (textView) {
            const QPair<double, double> measured =
                text.isEmpty() ? QPair<double, double>(0, 0)
                : column && characters == text.size() && font.GetDeviceFont() &&
                        column->KeepsSizes()
                    ? column->TextSize(device, font, text)
                    : device->GetTextSize(&font, text.left(characters));
            textView->SetLine(device, font, characters, QSizeF(measured.first, measured.second));
            if (context && !text.isEmpty())
                context->IncrLayoutStep(1);
            const QSizeF size = textView->GetSize();
            const double w = size.width();
            const double a = textView->GetFirstBaseline(device);
            const double lineTop = 0, referenceWidth = 0;
            double lineAscent = 0, x = 0;
            textView->SetPosition(QPointF(0, lineTop + lineAscent - a));
            if (align == 2) {
                textView->MoveBy(float(referenceWidth), 0);
                textView->MoveBy(float(-w), 0);
            } else if (align == 3) {
                textView->MoveBy(float((referenceWidth + x) / 2), 0);
                textView->MoveBy(float(-w / 2), 0);
            } else {
                textView->MoveBy(float(x), 0);
            }
            x += w;
            if (referenceWidth < x) {
                const double grow = x - referenceWidth;
                if (align == 2)
                    textView->MoveBy(float(grow), 0);
                else if (align == 3)
                    textView->MoveBy(float(grow / 2), 0);
            }
            if (lineAscent < a)
                textView->MoveBy(0, float(a - lineAscent));
        }
        QSizeF extent(0, 0);
        if (textView) {
            const QPointF p = textView->GetPosition();
            const QSizeF size = textView->GetSize();
            extent = QSizeF(p.x() + size.width() - p.x(), p.y() + size.height() - p.y());
        }
        cell->SetLaidOutSize(cell->GetOuterSize(extent), minimumPass);
        if (context)
            context->IncrLayoutStep(1);
    };
    // Measured on its page, a cell is laid out in the minimum pass and, when its text has
    // more than one word, again in the preferred pass; else in the last of them alone.
    if (bothPasses && both) {
        pass(count, true);
        cell->SetSize(QSizeF(width, kUnbounded));
    }
    pass(int(text.size()), !both);
    if (textView)
        cell->AddChildView(textView);
    cell->PassContentListsUp();
    return true;
}

void TableView::MeasureCell(AbstractView *cell, int c, int s, IBaseDevice *device,
                            LayoutContext *context, CellMeasure &measure)
{
    ColumnLayout *record = m_columnLayout;
    CssStyle *cs = cell->GetStyle();
    int base = UnboundedHeight | ShrinkToFitWidth;
    if (cs && cs->GetOverflow().IsHidden())
        base |= HiddenOverflow;
    const int minimumFlags = base | MinimumWidthPass;
    const int preferredFlags = base | PreferredWidthPass;
    auto layout = [&](double width, int flags) {
        int out = 0;
        ReportRemainder(context, cell,
                        cell->Layout(device, context, QSizeF(width, kUnbounded), out, flags));
        return out;
    };
    double width = 0;
    if (s == 1) {
        width = record->GetColumn(c).width;
    } else {
        for (int i = c; i < c + s; ++i)
            width += double(record->GetWidth(i));
    }
    const int stepsBefore = context ? context->GetStepPos() : 0;
    const int out = layout(width, minimumFlags);
    measure.minimum = float(cell->GetSize().width());
    measure.both = out & OwnAlignment;
    if (measure.both) {
        if (context && s == 1)
            context->RemoveMessages(cell);
        layout(width, preferredFlags);
    }
    measure.preferred = float(cell->GetSize().width());
    measure.steps = context ? context->GetStepPos() - stepsBefore : -1;
}

void TableView::SetPlainCellMeasuring(bool on)
{
    s_plainCellMeasuring = on;
}

bool TableView::IsPlainCellMeasuring()
{
    return s_plainCellMeasuring;
}

qint64 TableView::PlainCellsMeasured()
{
    return s_plainCellsMeasured;
}

qint64 TableView::PlainTextsMeasured()
{
    return s_plainTextsMeasured;
}

qint64 TableView::PlainTextsBounded()
{
    return s_plainTextsBounded;
}

void TableView::SetPlainTextBounding(bool on)
{
    s_plainTextBounding = on;
}

qint64 TableView::PlainCellsMeasuredInChunks()
{
    return s_plainCellsInChunks;
}

void TableView::SetRowMakingThreads(int threads, int rowsPerChunk)
{
    s_rowMakingThreads = std::max(0, threads);
    s_rowMakingChunk = std::max(0, rowsPerChunk);
}

int TableView::RowMakingThreads()
{
    const int threads = s_rowMakingThreads;
    if (threads > 0)
        return threads;
    return 1;
}

qint64 TableView::RowsMadeAhead()
{
    return s_rowsMadeAhead;
}

void TableView::SetPlainCellPlacing(bool on)
{
    s_plainCellPlacing = on;
}

qint64 TableView::PlainCellsPlaced()
{
    return s_plainCellsPlaced;
}

qint64 TableView::BodyCellsLaidOutOnPages()
{
    return s_bodyCellsLaidOutOnPages;
}

qint64 TableView::CellsRelaidInRows()
{
    return s_cellsRelaidInRows;
}

qint64 TableView::CellsKeptOnTheirLineInRows()
{
    return s_cellsKeptOnTheirLine;
}

qint64 TableView::PlacingStylesAsked()
{
    return s_placingStylesAsked;
}

qint64 TableView::PlainShapesSearched()
{
    return s_plainShapesSearched;
}

qint64 TableView::PlacedTextSizesKept()
{
    return s_textSizesKept;
}

void TableView::SetMeasuringThreads(int threads, int rowsPerBatch)
{
    s_measuringThreads = std::max(0, threads);
    s_measuringBatch = std::max(0, rowsPerBatch);
}

int TableView::MeasuringThreads()
{
    const int threads = s_measuringThreads;
    if (threads > 0)
        return threads;
    return std::max(1, std::min(kiv::UsableProcessors(), kMostMeasuringThreads));
}

// As the text lays itself out: an empty text takes no room; the minimum runs up to as many
// characters as the longest word has, and when that is not the whole text the preferred width
// is the whole text on one line. Widths summed as the text's box and the cell's box sum them.
bool TableView::PlainWidths(const PlainCellShape &shape, const QString &text, IBaseDevice *device,
                            CellMeasure &measure, ITextWidthMeter *meter, PlainJob *job,
                            const CellMeasure *beat)
{
    const int count = shape.keepsWhole ? int(text.size()) : LongestWord(text);
    const bool both = count < text.size();
    measure.both = both;
    bool measurable = true;
    // Sums of doubles and their float are monotone: a width at least the text's gives a cell
    // width at least the one measuring would, and a raise to no more than the column has is
    // one that changes nothing.
    auto sum = [&shape](double textWidth) {
        const double width = double(shape.text.left) + textWidth + double(shape.text.right);
        return float(double(shape.cell.left) + width + double(shape.cell.right));
    };
    auto cellWidth = [&](const QString &line, float toBeat) {
        double width = 0;
        if (!text.isEmpty()) {
            auto known = shape.textWidths.constFind(line);
            double measured = 0;
            double bound = 0;
            if (known != shape.textWidths.constEnd()) {
                measured = known.value();
            } else if (beat && meter && job && meter->GetTextWidthBound(line, bound) &&
                       sum(bound) <= toBeat) {
                ++job->bounded;
                return sum(bound);
            } else {
                if (!meter) {
                    measured = device->GetTextSize(shape.font.get(), line).first;
                } else if (!meter->TryTextWidth(line, measured)) {
                    measurable = false;
                    return 0.0f;
                }
                if (job) {
                    ++job->texts;
                    if (shape.textWidths.size() < PlainCellShape::kMaxTextWidths) {
                        job->lines[job->measured] = line;
                        job->widths[job->measured] = measured;
                        ++job->measured;
                    }
                } else {
                    ++s_plainTextsMeasured;
                    if (shape.textWidths.size() < PlainCellShape::kMaxTextWidths)
                        shape.textWidths.insert(line, measured);
                }
            }
            width = double(shape.text.left) + measured + double(shape.text.right);
        }
        return float(double(shape.cell.left) + width + double(shape.cell.right));
    };
    if (!beat) {
        measure.minimum = cellWidth(both ? text.left(count) : text, 0);
        if (!measurable)
            return false;
        measure.preferred = both ? cellWidth(text, 0) : measure.minimum;
        return measurable;
    }
    // Without a second line the one width serves both: it is measured unless it can raise
    // neither.
    measure.minimum = cellWidth(both ? text.left(count) : text,
                                both ? beat->minimum : std::min(beat->minimum, beat->preferred));
    if (!measurable)
        return false;
    measure.preferred = both ? cellWidth(text, beat->preferred) : measure.minimum;
    return measurable;
}

// The steps the text and the cell count in each pass: an empty text counts none.
int TableView::PlainSteps(const QString &text, bool both)
{
    const int perPass = text.isEmpty() ? 1 : 2;
    return both ? 2 * perPass : perPass;
}

bool TableView::MeasurePlainCell(CssStyle *rowStyle, BaseNode *cellNode, IBaseDevice *device,
                                 LayoutContext *context, PlainCellShapes &shapes,
                                 CellMeasure &measure)
{
    BaseNode *textNode = nullptr;
    if (!PlainContent(cellNode, textNode))
        return false;
    const PlainCellShape *shape = PlainCellShape::PlainOf(shapes, rowStyle, cellNode, textNode);
    if (!shape)
        return false;
    // No text node lays out as an empty text does.
    const QString text = textNode ? textNode->GetText() : QString();
    PlainWidths(*shape, text, device, measure);
    if (context)
        context->IncrLayoutStep(PlainSteps(text, measure.both));
    ++s_plainCellsMeasured;
    return true;
}

void TableView::LearnPlainCell(CssStyle *rowStyle, AbstractView *cell, IBaseDevice *device,
                               PlainCellShapes &shapes, const CellMeasure &measured)
{
    BaseNode *cellNode = cell->GetNode();
    BaseNode *textNode = nullptr;
    if (!cellNode || !PlainContent(cellNode, textNode))
        return;
    for (const PlainCellShape &known : shapes) {
        if (known.Matches(rowStyle, cellNode, textNode))
            return;
    }
    PlainCellShape shape;
    // A fresh cell view takes its style from its row's and its node's classes, id and tag.
    shape.rowStyle = rowStyle;
    shape.cellTag = cellNode->GetTag();
    shape.cellClasses = cellNode->GetClassList();
    shape.cellId = cellNode->GetId();
    shape.hasText = textNode != nullptr;
    if (textNode) {
        shape.textClasses = textNode->GetClassList();
        shape.textId = textNode->GetId();
    }
    CssStyle *cellStyle = cell->GetStyle();
    auto *cellView = dynamic_cast<CellView *>(cell);
    const QList<AbstractView *> &children = cell->GetChildren();
    auto *textView =
        children.size() == 1 ? dynamic_cast<TextView *>(children.constFirst()) : nullptr;
    CssStyle *textStyle = textView ? textView->GetStyle() : nullptr;
    // The cell's and the text's own layout, a box as wide as its content whatever the
    // column's width, in which the text sits at the left edge.
    bool plain = cellView && typeid(*cell) == typeid(CellView) &&
                 cell->GetPseudoClasses().isEmpty() && cellStyle && cell->GetScale() == 1.0f;
    if (plain) {
        const CssOverflow overflow(cellStyle->GetProperty(CssStyle::PropOverflow));
        plain = !overflow.IsHidden() && !overflow.IsShrink() &&
                !IsSetLength(cellStyle->GetWidth()) && !IsSetLength(cellStyle->GetHeight()) &&
                !HasPercentSide(cellStyle);
    }
    if (plain && textNode) {
        plain = textView && typeid(*textView) == typeid(TextView) &&
                textView->GetNode() == textNode && textStyle && textView->GetScale() == 1.0f &&
                !HasPercentSide(textStyle) && !textStyle->GetDisplay().IsNone() &&
                !textStyle->GetDisplay().IsBlock() &&
                textStyle->GetPosition().IsStatic() &&
                !textStyle->GetOverflow().IsHidden();
    } else if (plain) {
        plain = children.isEmpty();
    }
    if (plain) {
        if (textNode) {
            shape.keepsWhole =
                textStyle->GetBreak(CssStyle::PropLineBreakInside).IsAvoid();
            shape.font = std::make_shared<CssViewFont>(device, textView);
            shape.text = PlainCellShape::SideRoom::Of(textView);
        }
        shape.cell = PlainCellShape::SideRoom::Of(cellView);
        // The shape must give this cell's widths and steps again, else it is not used.
        const QString text = textNode ? textNode->GetText() : QString();
        CellMeasure again;
        PlainWidths(shape, text, device, again);
        shape.plain = again.minimum == measured.minimum && again.preferred == measured.preferred &&
                      again.both == measured.both &&
                      (measured.steps < 0 || measured.steps == PlainSteps(text, measured.both));
        shape.placed =
            shape.plain && PlacesAsOneLine(cellView) && (!textView || PlacesAsOneLine(textView));
        if (shape.placed) {
            shape.cellStyle = cellStyle;
            shape.textStyle = textStyle;
            shape.align = cellStyle->GetTextAlign().GetValue();
            shape.device = device->GetSerial();
        }
    }
    shapes.push_back(shape);
}

void TableView::RemeasureRow(AbstractView *row, IBaseDevice *device, LayoutContext *context)
{
    // A row measured before its page came lays its cells out as then, at the widths decided
    // since, so that the page places them as it would have placed the views measured then.
    // What that says was already said when the row was measured.
    const int before = context ? context->GetMessageCount() : 0;
    MeasureRow(row, device, context, false);
    // The pass without page breaks laid every row out at the widths of that moment; a cell
    // that still fits keeps that layout on its page. Tables laid out after this one and
    // sharing its widths may have widened them since.
    if (m_bodyRows && !m_bodyRows->measureWidths.empty()) {
        const std::vector<float> &then = m_bodyRows->measureWidths;
        bool differ = false;
        for (int i = 0; i < m_columnCount && size_t(i) < then.size(); ++i)
            differ = differ ||
                     then[size_t(i)] != (m_facts ? m_facts->laidOut[size_t(i)] : GetColumnWidth(i));
        if (differ) {
            std::vector<QSizeF> now;
            for (int i = 0; i < m_columnCount; ++i) {
                AbstractView *column = GetColumnView(i);
                now.push_back(column->GetLayoutSize());
                if (column->IsDisplayed() && size_t(i) < then.size())
                    column->SetSize(QSizeF(then[size_t(i)], 0));
            }
            const double tableWidth = m_size.width();
            m_size.setWidth(m_bodyRows->measureTableWidth);
            // The page's column facts are not those of the widths set back here.
            const ColumnFacts *pageFacts = m_facts;
            m_facts = nullptr;
            LayoutRow(row, device, context);
            m_facts = pageFacts;
            m_size.setWidth(tableWidth);
            for (int i = 0; i < m_columnCount; ++i)
                GetColumnView(i)->SetSize(now[size_t(i)]);
        }
    }
    if (context)
        context->TruncateMessages(before);
}

namespace {
// How much wider the columns of a table that is shrunk to its maximum width may become to
// keep wrapping text on fewer lines: 1 / 0.9, the scale then drops by at most 10 %.
constexpr double kShrinkGrowth = 1.0 / 0.9;
} // namespace

void TableView::FitColumns(const QSizeF &available)
{
    CssStyle *style = GetStyle();
    if (!m_columnLayout)
        return;
    ColumnLayout copy(*m_columnLayout);
    copy.SetTarget(TargetWidth(available, false));
    copy.Distribute();
    m_scale = 1.0f;
    m_groups.reset();
    m_group = 0;
    double limit = 0; // the outer width the table is shrunk to
    const int shown = VisibleColumns(0, m_columnCount);
    auto columnSum = [&]() {
        double sum = 0;
        for (int i = 0; i < m_columnCount; ++i) {
            if (IsColumnDisplayed(i))
                sum += double(copy.GetWidth(i));
        }
        return sum;
    };
    auto outerWidth = [&]() {
        const double total = columnSum() + (shown + 1) * double(m_gap);
        return GetOuterSize(QSizeF(total, 0)).width();
    };
    const bool widthSet = IsSetLength(style->GetWidth());
    const double width = widthSet ? double(ResolveWidth(style->GetWidth())) : 0;
    double outer = outerWidth();
    // "width" and "min-width" measure the whole table: the columns get what the gaps and
    // margins leave of it.
    if (widthSet && width > outer) {
        copy.FillToWidth(float(width - (outer - columnSum())), false);
    } else if (IsSetProperty(style, CssStyle::PropMinWidth)) {
        const double minimum = ResolveWidth(StyleLength(style, CssStyle::PropMinWidth));
        if (minimum > outer)
            copy.FillToWidth(float(minimum - (outer - columnSum())), false);
    }
    outer = outerWidth();
    if (widthSet && width < outer && outer > 0) {
        m_scale = float(width / outer);
        limit = width;
    } else if (IsSetProperty(style, CssStyle::PropMaxWidth)) {
        const double maximum = ResolveWidth(StyleLength(style, CssStyle::PropMaxWidth));
        if (maximum < outer && outer > 0) {
            // The table is shrunk to fit whatever its columns: the columns whose text wraps
            // (below their preferred width) may take up to a ninth more width, which costs
            // at most a tenth of the scale, so that a description stays on one line rather
            // than beside amount columns that have room to spare. Numbers never wrap: they
            // have their preferred width already.
            const double columns = columnSum();
            copy.FillToWidth(float(columns * kShrinkGrowth), true);
            outer = outerWidth();
            m_scale = float(maximum / outer);
            limit = maximum;
        }
    }
    if (m_scale < 1.0f && limit > 0) {
        // Text shrunk below a readable size is refused: the columns go on over further pages
        // instead, at a scale that keeps every text at that size or above.
        const float smallest = SmallestFontSize();
        if (smallest > 0 && double(smallest) * m_scale < kMinimumTextSize) {
            const double scale =
                SplitIntoColumnGroups(copy, limit, kMinimumTextSize / double(smallest));
            if (scale > 0)
                m_scale = float(scale);
        }
    }
    for (int i = 0; i < m_columnCount; ++i) {
        AbstractView *column = GetColumnView(i);
        if (!column->IsDisplayed())
            continue;
        const double w = copy.GetWidth(i);
        if (w != column->GetLayoutSize().width()) {
            column->SetSize(QSizeF(w, 0));
            m_widthsChanged = true;
        }
    }
    m_size.setWidth(TableContentSize().width());
}

float TableView::SmallestFontSize()
{
    // The body rows take the table's type unless a row style says otherwise; the header and
    // footer rows are often smaller.
    float smallest = 0;
    auto consider = [&smallest](AbstractView *view) {
        CssStyle *style = view ? view->GetStyle() : nullptr;
        const float size = style ? style->GetFontSize().Value() : 0;
        if (size > 0 && (smallest <= 0 || size < smallest))
            smallest = size;
    };
    consider(this);
    QList<AbstractView *> pending;
    for (TableSectionView *section : {m_thead.get(), m_tfoot.get()}) {
        if (!section || !section->IsDisplayed())
            continue;
        for (AbstractView *row : section->Rows()) {
            if (!row->IsDisplayed())
                continue;
            consider(row);
            int c = 0;
            for (AbstractView *cell : row->GetChildren()) {
                const int span = SpanOf(cell);
                bool shown = false;
                for (int i = c; i < c + span && i < m_columnCount; ++i)
                    shown = shown || IsColumnInTable(i);
                if (shown)
                    pending.append(cell);
                c += span;
            }
        }
    }
    while (!pending.isEmpty()) {
        AbstractView *view = pending.takeLast();
        if (!view->IsDisplayed())
            continue;
        consider(view);
        for (AbstractView *child : view->GetChildren())
            pending.append(child);
    }
    return smallest;
}

double TableView::SplitIntoColumnGroups(const ColumnLayout &widths, double limit,
                                        double minimumScale)
{
    std::vector<int> columns;
    for (int i = 0; i < m_columnCount; ++i) {
        if (IsColumnInTable(i))
            columns.push_back(i);
    }
    if (columns.size() < 3)
        return 0;
    auto width = [&](size_t k) { return double(widths.GetWidth(columns[k])); };
    auto outer = [&](double sum, size_t count) {
        return GetOuterSize(QSizeF(sum + double(count + 1) * double(m_gap), 0)).width();
    };
    const double room = limit / minimumScale; // the widest a group may be
    // The key columns: the first one (an account, a date) and the first whose text wraps (the
    // description), with the columns between them when together they take little of a page.
    std::vector<size_t> keys{0};
    for (size_t k = 1; k < columns.size() / 2; ++k) {
        const ColumnLayout::Entry entry = widths.GetColumn(columns[k]);
        if (entry.preferred > entry.minimum + 0.01f) {
            double between = 0;
            for (size_t i = 0; i <= k; ++i)
                between += width(i);
            if (outer(between, k + 1) <= kMaxKeyShare * room) {
                for (size_t i = 1; i <= k; ++i)
                    keys.push_back(i);
            } else if (outer(width(0) + width(k), 2) <= kMaxKeyShare * room) {
                keys.push_back(k);
            }
            break;
        }
    }
    double keyWidth = 0;
    std::vector<size_t> rest; // positions in `columns` that are not keys, in order
    for (size_t k = 0; k < columns.size(); ++k) {
        if (std::find(keys.begin(), keys.end(), k) != keys.end())
            keyWidth += width(k);
        else
            rest.push_back(k);
    }
    if (rest.size() < 2)
        return 0;
    using Group = std::pair<size_t, size_t>; // [first, end) of `rest`
    // The groups at a scale: as many columns as fit, in order, at least one each.
    auto split = [&](double scale, std::vector<Group> *groups) {
        const double wide = limit / scale;
        int count = 0;
        for (size_t k = 0; k < rest.size();) {
            size_t end = k;
            double sum = keyWidth + width(rest[end++]);
            while (end < rest.size() &&
                   outer(sum + width(rest[end]), keys.size() + (end - k) + 1) <= wide)
                sum += width(rest[end++]);
            if (groups)
                groups->emplace_back(k, end);
            ++count;
            k = end;
        }
        return count;
    };
    const int needed = split(minimumScale, nullptr);
    if (needed < 2)
        return 0;
    // As few groups as the smallest scale allows, at the largest scale that needs no more:
    // the text is as large as it can be and every group shares it.
    double low = minimumScale, high = 1.0;
    if (split(high, nullptr) <= needed) {
        low = high;
    } else {
        for (int i = 0; i < 40 && high - low > 1e-4; ++i) {
            const double middle = (low + high) / 2;
            (split(middle, nullptr) <= needed ? low : high) = middle;
        }
    }
    std::vector<Group> groups;
    split(low, &groups);
    auto result = std::make_shared<ColumnGroups>();
    double scale = 1.0;
    for (const Group &group : groups) {
        std::vector<bool> shown(size_t(m_columnCount), false);
        double sum = 0;
        for (size_t k : keys) {
            shown[size_t(columns[k])] = true;
            sum += width(k);
        }
        for (size_t k = group.first; k < group.second; ++k) {
            shown[size_t(columns[rest[k]])] = true;
            sum += width(rest[k]);
        }
        const double groupOuter = outer(sum, keys.size() + group.second - group.first);
        if (groupOuter > 0)
            scale = std::min(scale, limit / groupOuter);
        result->shown.push_back(std::move(shown));
    }
    m_groups = result;
    m_group = 0;
    return scale;
}

void TableView::LayoutRow(AbstractView *row, IBaseDevice *device, LayoutContext *context)
{
    CssStyle *rs = row->GetStyle();
    const double reference = m_size.width();
    const double top = ResolveLength(rs, rs ? rs->GetPaddingTop() : CssLength(), reference);
    const double bottom = ResolveLength(rs, rs ? rs->GetPaddingBottom() : CssLength(), reference);
    const bool fixedHeight = rs && IsSetLength(rs->GetHeight());
    double H =
        fixedHeight
            ? std::max(0.0, double(ResolveLength(rs, rs->GetHeight(), reference)) - top - bottom)
            : 0;
    double A = 0, L = 0, D = 0, Bb = 0, Bl = 0;
    struct Placed
    {
        AbstractView *cell;
        int column;
        double width;
        CssVAlign valign;
        double first;
        double last;
    };
    // Held on the stack for rows of common width: a vector grown on the heap for every row
    // cost more than placing its cells.
    QVarLengthArray<Placed, 32> placed;
    int c = 0;
    for (AbstractView *cell : row->GetChildren()) {
        if (context && context->IsCancelled())
            break;
        const int s = SpanOf(cell);
        if (VisibleColumns(c, s) == 0) {
            cell->RegisterContent(true);
            c += s;
            continue;
        }
        const double w = SpanWidth(c, s);
        const QSizeF current = cell->GetLayoutSize();
        // A cell never laid out has no size yet (−1).
        const bool relaid = current.width() <= 0 || current.width() > w ||
                            double(cell->GetPreferredWidth()) > current.width() ||
                            (fixedHeight && H < current.height());
        if (relaid && !fixedHeight && s_plainCellPlacing &&
            RelayOneLineCell(cell, w, device, context)) {
            ++s_cellsKeptOnTheirLine;
        } else if (relaid) {
            int out = 0;
            // A row of fixed height may cut what its cells hold: what is cut is reported,
            // so that a text too long for its label or cell does not vanish unnoticed.
            ReportRemainder(context, cell,
                            cell->Layout(device, context, QSizeF(w, fixedHeight ? H : kUnbounded),
                                         out, fixedHeight ? 0 : UnboundedHeight));
            ++s_cellsRelaidInRows;
        } else
            ReportKeptCuts(context, cell);
        const double h = cell->GetSize().height();
        if (!fixedHeight)
            H = std::max(H, h);
        CssStyle *cs = cell->GetStyle();
        const CssVAlign valign = cs ? cs->GetVerticalAlign() : CssVAlign(QString());
        double a = 0, l = 0;
        if (valign.IsBaseline() || valign.IsBaselineLower()) {
            a = cell->GetFirstBaseline(device);
            // A cell's first and last baselines are those of its first and last views: one
            // view, one baseline, worked out the same way twice.
            l = typeid(*cell) == typeid(CellView) && cell->GetChildren().size() <= 1
                    ? a
                    : cell->GetLastBaseline(device);
            D = std::max(D, l - a);
            if (valign.IsBaseline()) {
                A = std::max(A, a);
                Bb = std::max(Bb, h - a);
            } else {
                L = std::max(L, l);
                Bl = std::max(Bl, h - l);
            }
        }
        placed.append({cell, c, w, valign, a, l});
        if (context)
            context->IncrLayoutStep(1);
        c += s;
    }
    const double T = std::max(A, L - D);
    const double Bt = std::max(Bl, Bb - D);
    const double content = std::max(H, D + T + Bt);
    // Padding surrounds the content also when the row has a height of its own.
    row->SetSize(QSizeF(0, top + content + bottom));

    // The row paints half a gap below and right of the grid lines: cells start where the
    // line above and the line left of their column end.
    const double g = m_gap;
    for (const Placed &p : placed) {
        const QSizeF size = p.cell->GetSize();
        CssStyle *cs = p.cell->GetStyle();
        const CssAlign align = cs ? cs->GetTextAlign() : CssAlign(QString());
        double x = ColumnX(p.column) - g / 2;
        if (align.IsRight())
            x += p.width - size.width();
        else if (align.IsCenter())
            x += (p.width - size.width()) / 2;
        double offset;
        if (p.valign.IsTop())
            offset = 0;
        else if (p.valign.IsMiddle())
            offset = (content - size.height()) / 2;
        else if (p.valign.IsBottom())
            offset = content - size.height();
        else if (p.valign.IsBaselineLower())
            offset = T + D - p.last;
        else
            offset = T - p.first;
        p.cell->SetPosition(QPointF(x, g / 2 + top + offset));
    }
}

bool TableView::RelayOneLineCell(AbstractView *view, double width, IBaseDevice *device,
                                 LayoutContext *context)
{
    // Most cells a row lays out again hold one text that fits: their preferred width, kept
    // as a float, is a hair above their size, or their column's width a hair below it. The
    // pass would flow that text alone on the cell's first line and widen the cell to its
    // column; what follows is that flow, step by step, in the same arithmetic.
    if (typeid(*view) != typeid(CellView) || view->GetScale() != 1.0f ||
        (context && context->IsCancelled()))
        return false;
    auto *cell = static_cast<CellView *>(view);
    CssStyle *style = cell->GetStyle();
    if (!style || !PlacesAsOneLine(cell) || style->GetDisplay().IsInline())
        return false;
    const QList<AbstractView *> &children = cell->GetChildren();
    if (children.size() != 1 || typeid(*children.constFirst()) != typeid(TextView))
        return false;
    auto *text = static_cast<TextView *>(children.constFirst());
    BaseNode *cellNode = cell->GetNode();
    if (!cellNode || cellNode->GetChildren().size() != 1 ||
        cellNode->GetChildren().constFirst() != text->GetNode() || !PlacesAsOneLine(text))
        return false;
    const double W = cell->ContentRect(QSizeF(width, kUnbounded)).width();
    if (!text->KeepsWholeLine(device, W))
        return false;
    // The text's pass: the same line, the same size.
    if (context)
        context->IncrLayoutStep(1);
    const double w = text->GetSize().width();
    const double a = text->GetFirstBaseline(device);
    const int align = style->GetTextAlign().GetValue();
    const double lineTop = 0, lineAscent = 0, x = 0;
    double referenceWidth = 0;
    text->SetPosition(QPointF(0, lineTop + lineAscent - a));
    if (align == 2) {
        text->MoveBy(float(referenceWidth), 0);
        text->MoveBy(float(-w), 0);
    } else if (align == 3) {
        text->MoveBy(float((referenceWidth + x) / 2), 0);
        text->MoveBy(float(-w / 2), 0);
    } else {
        text->MoveBy(float(x), 0);
    }
    const double end = x + w;
    if (referenceWidth < end) {
        const double grow = end - referenceWidth;
        if (align == 2)
            text->MoveBy(float(grow), 0);
        else if (align == 3)
            text->MoveBy(float(grow / 2), 0);
        referenceWidth = end;
    }
    if (lineAscent < a)
        text->MoveBy(0, float(a - lineAscent));
    // The flow registers the cell's content next: a style that places as one line moves,
    // copies and clears no content, so there is nothing to register.
    // Not shrunk to its content: the line's views move to the right or the middle of the
    // whole width.
    if (referenceWidth < W) {
        const double grow = W - referenceWidth;
        if (align == 2)
            text->MoveBy(float(grow), 0);
        else if (align == 3)
            text->MoveBy(float(grow / 2), 0);
    }
    cell->SetSize(QSizeF(width, cell->GetOuterSize(cell->GetContentExtent()).height()));
    cell->PassContentListsUp();
    if (context)
        context->IncrLayoutStep(1);
    return true;
}

QSizeF TableView::TableContentSize()
{
    double width = 0;
    for (int i = 0; i < m_columnCount; ++i) {
        if (IsColumnDisplayed(i))
            width += double(m_gap) + GetColumnWidth(i);
    }
    double height = 0;
    if (m_caption && m_caption->IsDisplayed())
        height += m_caption->GetSize().height();
    for (TableSectionView *section : {m_thead.get(), m_tbody.get(), m_tfoot.get()}) {
        if (!section || !section->IsDisplayed())
            continue;
        for (AbstractView *row : section->Rows()) {
            if (row->IsDisplayed())
                height += double(m_gap) + row->GetLayoutSize().height();
        }
    }
    return QSizeF(width, height);
}

QSizeF TableView::SizeBelowCaption()
{
    const double caption =
        m_caption && m_caption->IsDisplayed() ? m_caption->GetSize().height() : 0;
    return QSizeF(m_size.width(), std::max(0.0, m_size.height() - std::max(0.0, caption)));
}

QRectF TableView::GetBorderRect()
{
    return BorderRect(SizeBelowCaption());
}

QRectF TableView::GetContentRect()
{
    return ContentRect(SizeBelowCaption());
}

QSizeF TableView::GetTableSize()
{
    const QSizeF content = TableContentSize();
    return GetOuterSize(QSizeF(content.width() + m_gap, content.height() + m_gap));
}

AbstractView *TableView::Layout(IBaseDevice *device, LayoutContext *context,
                                const QSizeF &available, int &outFlags, int flags)
{
    CssStyle *style = GetStyle();
    if (!style)
        return nullptr;
    m_available = available;
    if (context)
        context->RemoveMessages(this); // of an earlier layout of this page
    auto cancelled = [context]() { return context && context->IsCancelled(); };
    auto incrementWithPos = [context](bool on) {
        if (context)
            context->SetIncrementMaxWithPos(on);
    };
    if (!m_prepared) {
        m_prepared = true;
        m_leading = true;
        m_widthsChanged = false;
        incrementWithPos(true);
        BuildTable(context);
        if (!cancelled())
            m_gap = MaxBorderWidth(context);
        if (!cancelled())
            ComputeColumnWidths(device, context, available);
        if (m_bodyRows)
            m_bodyRows->shapeMemos.clear(); // the shapes were learnt again
        if (!cancelled())
            FitColumns(available);
        if (m_bodyRows && (flags & NoPageBreaks)) {
            for (int i = 0; i < m_columnCount; ++i)
                m_bodyRows->measureWidths.push_back(GetColumnWidth(i));
            m_bodyRows->measureTableWidth = m_size.width();
        }
        m_widthsChanged = true;
        incrementWithPos(false);
        if (cancelled())
            return nullptr;
    } else if (m_leading) {
        if (m_layoutOwner != context) {
            // The record of the run that measured is gone with its context.
            incrementWithPos(true);
            ComputeColumnWidths(device, context, available);
            if (m_bodyRows)
                m_bodyRows->shapeMemos.clear(); // the shapes were learnt again
            incrementWithPos(false);
        }
        FitColumns(available);
    }

    const double availableHeight = ContentRect(available).height();
    double y = m_gap;

    if (auto *table = dynamic_cast<TableNode *>(m_node)) {
        VirtualNode *caption = table->GetCaption();
        if (caption && !caption->GetChildren().isEmpty())
            m_caption.reset(CreateChildView(caption, this));
    }
    if (m_thead && m_thead->Rows().isEmpty())
        BuildRows(m_thead.get(), context);
    if (m_tfoot && m_tfoot->Rows().isEmpty())
        BuildRows(m_tfoot.get(), context);

    // The columns stay as fitted for the rest of this page: its rows and grid read them once.
    ColumnFacts facts;
    ReadColumnFacts(facts);
    struct FactsInUse
    {
        const ColumnFacts *&slot;
        ~FactsInUse() { slot = nullptr; }
    } factsInUse{m_facts};
    m_facts = &facts;

    const QString following = QStringLiteral("following-view");
    auto markFollowing = [&](AbstractView *view) {
        if (!m_leading && !view->GetPseudoClasses().contains(following))
            view->AddClass(following);
    };
    incrementWithPos(true);
    if (m_caption && m_caption->IsDisplayed()) {
        markFollowing(m_caption.get());
        ReportRemainder(context, m_caption.get(),
                        m_caption->Layout(device, context, available, outFlags, flags));
        y += m_caption->GetSize().height();
    }
    if (m_thead && m_thead->IsDisplayed() && !m_thead->Rows().isEmpty()) {
        markFollowing(m_thead.get());
        for (AbstractView *row : m_thead->Rows()) {
            if (!row->IsDisplayed())
                continue;
            LayoutRow(row, device, context);
            y += row->GetLayoutSize().height() + m_gap;
        }
        y += m_gap;
    }
    if (m_tfoot && m_tfoot->IsDisplayed() && !m_tfoot->Rows().isEmpty()) {
        markFollowing(m_tfoot.get());
        for (AbstractView *row : m_tfoot->Rows()) {
            if (!row->IsDisplayed())
                continue;
            LayoutRow(row, device, context);
            y += row->GetLayoutSize().height() + m_gap;
        }
    }
    incrementWithPos(false);

    DropNextGroup();
    TakeBackRows();

    int split = 0;
    bool splitAtEnd = true;
    const bool measuring = flags & NoPageBreaks;
    // The pass without page breaks only decides the widths, which the preparation has done:
    // the rows are laid out once, by the pages that hold them.
    if (m_tbody && m_rowPool && !measuring) {
        const bool avoidInside =
            style->GetBreak(CssStyle::PropPageBreakInside).IsAvoid();
        const int orphans = style->GetProperty(CssStyle::PropOrphans).trimmed().toInt();
        const double scale = m_scale;
        int count = 0;
        int chain = -1;
        bool afterAvoid = false;
        int qi = 0;
        for (;; ++qi) {
            AbstractView *q = cancelled() ? nullptr : PendingRow(qi);
            if (!q) {
                split = qi;
                break;
            }
            if (q->GetPageBreakBefore().IsAlways() && qi > 0 && !measuring) {
                split = qi;
                break;
            }
            if (q->IsDisplayed()) {
                if (!q->GetLayoutSize().isValid())
                    RemeasureRow(q, device, context);
                LayoutRow(q, device, context);
                if (!m_widthsChanged && context)
                    context->IncrLayoutStep(1);
                const double h = q->GetLayoutSize().height() + m_gap;
                const bool fits = (y + h) * scale <= availableHeight;
                if (!fits && qi == 0 && m_needsRoom) {
                    split = 0;
                    break;
                }
                if (!fits && qi == 0 && !measuring && context) {
                    // The first row of a page is placed whatever its height, so that every
                    // page makes progress; what passes the page's bottom is noted.
                    context->AddMessage({LayoutMessage::ContentDropped,
                                         q->GetNode() ? q->GetNode()->GetDataIndex() : -1, this,
                                         QString()});
                }
                if (count >= orphans && !avoidInside && (y + h) * scale > availableHeight &&
                    qi > 0 && !measuring) {
                    if (chain >= kChainMinRowsLeft) {
                        split = chain;
                        ClearContentLists();
                    } else {
                        split = qi;
                    }
                    break;
                }
                y += h;
                ++count;
                if (q->GetPageBreakAfter().IsAlways() && !measuring) {
                    split = qi + 1;
                    break;
                }
                if (!measuring) {
                    const bool a = q->GetPageBreakBefore().IsAvoid();
                    const bool b = q->GetPageBreakAfter().IsAvoid();
                    AbstractView *following = PendingRow(qi + 1);
                    const bool n = following && following->GetPageBreakBefore().IsAvoid();
                    if (afterAvoid || a) {
                        if (chain < 0)
                            chain = qi;
                    } else if (b || n) {
                        chain = qi;
                    } else {
                        chain = -1;
                    }
                    afterAvoid = b;
                }
            } else {
                q->SetSize(QSizeF(0, 0));
                chain = -1;
            }
            if (context)
                context->IncrLayoutStep(1);
        }
        splitAtEnd = !HasPendingRow(split);
        QList<AbstractView *> &rows = m_rowPool->Rows();
        QList<AbstractView *> &placed = m_tbody->Rows();
        for (int i = 0; i < split && !rows.isEmpty(); ++i)
            placed.append(rows.takeFirst());
    }

    if (!cancelled())
        ComputeBorderGrid(context);
    m_facts = nullptr;
    m_size = GetTableSize();
    PassContentListsUp();
    if (m_tbody && m_rowPool && !splitAtEnd && !cancelled()) {
        Pin(true);
        return CreateContinuation({});
    }
    if (!measuring && !cancelled() && m_group + 1 < GetColumnGroupCount()) {
        if (AbstractView *rest = LayoutNextGroup(device, context, available, outFlags, flags))
            return rest;
    }
    if (!measuring)
        Pin(false);
    if (context)
        context->IncrLayoutStep(1);
    return nullptr;
}

namespace {

// A border side with its priority and visibility, worked out once: each cell of each row
// compares several sides, and a side's priority compared its style's text with every line
// style name at each comparison.
struct RankedSide
{
    CssBorderSide side;
    int priority = 0;
    bool visible = false;

    void Set(const CssBorderSide &from)
    {
        side = from;
        priority = from.Priority();
        visible = from.IsVisible();
    }
};

// The four sides of the styles met while one grid is built: the rows of a page share a few
// styles, and reading a side from a style copies and compares its texts.
class SidesOfStyles
{
public:
    const RankedSide &Of(AbstractView *view, int side)
    {
        const CssStyle *style = view ? view->GetStyle() : nullptr;
        if (m_last && m_last->style == style)
            return m_last->sides[side];
        const auto found = m_index.constFind(style);
        if (found != m_index.constEnd()) {
            m_last = found.value();
            return m_last->sides[side];
        }
        m_entries.emplace_back();
        Entry &entry = m_entries.back();
        m_index.insert(style, &entry);
        m_last = &entry;
        entry.style = style;
        for (int i = 0; i < 4; ++i) {
            CssBorderSide read;
            read.FromStyle(style, i);
            entry.sides[i].Set(read);
        }
        return entry.sides[side];
    }

private:
    struct Entry
    {
        const CssStyle *style = nullptr;
        RankedSide sides[4];
    };
    std::deque<Entry> m_entries; // stays where it is as it grows: sides are handed out
    QHash<const CssStyle *, Entry *> m_index;
    Entry *m_last = nullptr;
};

} // namespace

void TableView::ComputeBorderGrid(LayoutContext *context)
{
    m_grid.clear();
    const int n = m_columnCount;
    const double g = m_gap;
    SidesOfStyles sides;
    // The sides are pointed at where the styles' sides are kept, not copied at each turn.
    using Side = const RankedSide *;
    static const RankedSide none;
    auto sideOf = [&sides](AbstractView *view, int side) -> Side { return &sides.Of(view, side); };
    // As CssBorderSide::TakeStronger: the other side only when strictly stronger.
    auto takeStronger = [](Side &side, Side other) {
        if (side->priority < other->priority)
            side = other;
    };
    Side T[4];
    for (int side = 0; side < 4; ++side)
        T[side] = sideOf(this, side);
    std::vector<Side> H(static_cast<size_t>(n), &none);
    std::vector<Side> V(static_cast<size_t>(n) + 1, &none);
    // The grid lines' x, summed as ColumnX sums them: each row asks for every one of them, and
    // ColumnX walks the columns before it each time.
    std::vector<double> lineX(size_t(n) + 1);
    {
        double x = m_gap;
        for (int i = 0; i < n; ++i) {
            lineX[size_t(i)] = x - m_gap / 2.0;
            if (ShownColumn(i))
                x += double(m_facts ? m_facts->width[size_t(i)] : GetColumnWidth(i)) + m_gap;
        }
        lineX[size_t(n)] = x - m_gap / 2.0;
    }
    auto gridLineX = [&lineX](int j) { return lineX[size_t(j)]; };
    for (int i = 0; i < n; ++i) {
        if (!ShownColumn(i))
            continue;
        AbstractView *column = GetColumnView(i);
        takeStronger(H[size_t(i)], T[CssBorderSide::Top]);
        takeStronger(H[size_t(i)], sideOf(column, CssBorderSide::Top));
        takeStronger(V[size_t(i)], sideOf(column, CssBorderSide::Left));
        takeStronger(V[size_t(i) + 1], sideOf(column, CssBorderSide::Right));
    }
    // The priorities of the segments, for the sort below.
    std::vector<int> priorities;
    auto add = [this, &priorities](Side side, const QPointF &from, const QPointF &to) {
        if (side->visible) {
            m_grid.append({side->side, from, to});
            priorities.push_back(side->priority);
        }
    };
    double y = g / 2;
    TableSectionView *last = nullptr;
    bool stopped = false;
    for (TableSectionView *section : {m_thead.get(), m_tbody.get(), m_tfoot.get()}) {
        if (stopped)
            break;
        if (!section || section->Rows().isEmpty())
            continue;
        last = section;
        const Side sectionTop = sideOf(section, CssBorderSide::Top);
        for (Side &h : H)
            takeStronger(h, sectionTop);
        for (AbstractView *row : section->Rows()) {
            if (context && context->IsCancelled()) {
                stopped = true;
                break;
            }
            if (!row->IsDisplayed())
                continue;
            const double step = g + row->GetLayoutSize().height();
            double x = gridLineX(0);
            Side d = T[CssBorderSide::Left];
            takeStronger(d, V[0]);
            takeStronger(d, sideOf(section, CssBorderSide::Left));
            takeStronger(d, sideOf(row, CssBorderSide::Left));
            const Side rowTop = sideOf(row, CssBorderSide::Top);
            const Side rowBottom = sideOf(row, CssBorderSide::Bottom);
            int c = 0;
            for (AbstractView *cell : row->GetChildren()) {
                const int s = SpanOf(cell);
                const bool shown = VisibleColumns(c, s) > 0;
                if (c < n && ShownColumn(c))
                    takeStronger(d, V[size_t(c)]);
                if (shown)
                    takeStronger(d, sideOf(cell, CssBorderSide::Left));
                add(d, QPointF(x, y), QPointF(x, y + step));
                for (int k = c; k < c + s && k < n; ++k) {
                    x = gridLineX(k + 1);
                    if (ShownColumn(k) && shown) {
                        Side &h = H[size_t(k)];
                        takeStronger(h, rowTop);
                        takeStronger(h, sideOf(cell, CssBorderSide::Top));
                        add(h, QPointF(gridLineX(k), y), QPointF(x, y));
                        // The line below starts from this row's and cell's bottoms.
                        h = rowBottom;
                        takeStronger(h, sideOf(cell, CssBorderSide::Bottom));
                    }
                }
                if (shown)
                    d = sideOf(cell, CssBorderSide::Right);
                c += s;
            }
            takeStronger(d, T[CssBorderSide::Right]);
            if (c <= n)
                takeStronger(d, V[size_t(std::min(c, n))]);
            takeStronger(d, sideOf(section, CssBorderSide::Right));
            takeStronger(d, sideOf(row, CssBorderSide::Right));
            add(d, QPointF(x, y), QPointF(x, y + step));
            y += step;
        }
        if (stopped)
            break;
        const Side sectionBottom = sideOf(section, CssBorderSide::Bottom);
        for (Side &h : H)
            takeStronger(h, sectionBottom);
    }
    // A cancel leaves the segments found so far, unsorted.
    if (stopped)
        return;
    for (int i = 0; i < n; ++i) {
        if (!ShownColumn(i))
            continue;
        Side &h = H[size_t(i)];
        takeStronger(h, T[CssBorderSide::Bottom]);
        if (last)
            takeStronger(h, sideOf(last, CssBorderSide::Bottom));
        takeStronger(h, sideOf(GetColumnView(i), CssBorderSide::Bottom));
    }
    for (int j = 0; j < n; ++j)
        add(H[size_t(j)], QPointF(gridLineX(j), y), QPointF(gridLineX(j + 1), y));
    // Sorted by the priorities kept, in a stable order, as sorting by each side's own.
    std::vector<int> order(size_t(m_grid.size()));
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = int(k);
    std::stable_sort(order.begin(), order.end(), [&priorities](int a, int b) {
        return priorities[size_t(a)] < priorities[size_t(b)];
    });
    QVector<GridSegment> sorted;
    sorted.reserve(m_grid.size());
    for (int k : order)
        sorted.append(m_grid.at(k));
    m_grid.swap(sorted);
}

AbstractView *TableView::LayoutNextGroup(IBaseDevice *device, LayoutContext *context,
                                         const QSizeF &available, int &outFlags, int flags)
{
    // The next column group starts again from the table's first row.
    if (m_bodyRows) {
        m_bodyRows->ahead.reset();
        m_bodyRows->next = 0;
    }
    Pin(true);
    auto fresh = [this]() {
        auto *next = static_cast<TableView *>(CreateContinuation({}));
        next->m_group = m_group + 1;
        return next;
    };
    // Like two tables one after the other: a line of the table's type between them.
    CssStyle *style = GetStyle();
    const double line = 1.2 * double(style ? style->GetFontSize().Value() : 0) * double(m_scale);
    const double top = AbstractView::GetSize().height() + line;
    const double room = available.height() - top;
    if (room <= 0)
        return fresh();
    const int messages = context ? context->GetMessageCount() : 0;
    std::unique_ptr<TableView> next(fresh());
    next->m_needsRoom = true;
    AbstractView *rest =
        next->Layout(device, context, QSizeF(available.width(), room), outFlags, flags);
    next->m_needsRoom = false;
    const bool placed = next->m_tbody ? !next->m_tbody->Rows().isEmpty() : false;
    const bool anyRow = HasPendingRow(0);
    if (context && context->IsCancelled()) {
        delete rest;
        return nullptr;
    }
    // Rows kept together (orphans, no break inside) are placed whether they fit or not.
    const bool overflows = next->GetSize().height() > room + 0.01;
    if ((!placed && anyRow) || overflows) {
        // No room for its header and first rows here: it begins on the next page. The rows
        // it made or placed wait in the pool for that page.
        delete rest;
        next->TakeBackRows();
        next.reset();
        if (context)
            context->TruncateMessages(messages);
        Pin(true);
        return fresh();
    }
    next->SetPosition(QPointF(0, top));
    m_nextGroup = std::move(next);
    return rest; // none: the table ends with the groups on this page
}

void TableView::DropNextGroup()
{
    if (!m_nextGroup)
        return;
    // Laid out again: the groups below this one go, with the rows they placed and those they
    // made; every row stays made for this group, as before they came.
    m_nextGroup.reset();
    if (m_rowPool) {
        const QList<AbstractView *> made = m_rowPool->Rows();
        m_rowPool->Rows().clear();
        qDeleteAll(made);
        if (m_bodyRows) {
            m_bodyRows->ahead.reset();
            m_bodyRows->next = BodyRowCount();
        }
    }
}

QSizeF TableView::GetSize() const
{
    QSizeF size = AbstractView::GetSize();
    if (m_nextGroup) {
        const QPointF at = m_nextGroup->GetPosition();
        const QSizeF next = m_nextGroup->GetSize();
        size = QSizeF(std::max(size.width(), at.x() + next.width()),
                      std::max(size.height(), at.y() + next.height()));
    }
    return size;
}

void TableView::PaintGroupCells(AbstractView *row, IBaseDevice *device)
{
    // As the row paints itself, but only the cells of this page's column group: the others
    // keep the places an earlier page or the measuring gave them.
    auto *box = dynamic_cast<BoxView *>(row);
    if (!box) {
        row->Paint(device);
        return;
    }
    box->PaintAnchors(device);
    device->Save();
    const float scale = box->GetScale();
    device->Transform(scale, 0, 0, scale, float(box->GetPosition().x()),
                      float(box->GetPosition().y()));
    box->PaintBox(device);
    const QRectF content = box->GetContentRect();
    device->Transform(1, 0, 0, 1, float(content.x()), float(content.y()));
    int c = 0;
    for (AbstractView *cell : row->GetChildren()) {
        const int span = SpanOf(cell);
        if (VisibleColumns(c, span) > 0)
            cell->Paint(device);
        c += span;
    }
    device->Restore();
}

void TableView::Paint(IBaseDevice *device)
{
    if (!device || !GetStyle())
        return;
    PaintAnchors(device);
    device->Save();
    device->Transform(1, 0, 0, 1, float(m_position.x()), float(m_position.y()));
    if (m_caption && m_caption->IsDisplayed()) {
        m_caption->Paint(device);
        device->Transform(1, 0, 0, 1, 0, float(m_caption->GetSize().height()));
    }
    device->Transform(m_scale, 0, 0, m_scale, 0, 0);
    PaintBox(device);
    const QRectF content = GetContentRect();
    device->Transform(1, 0, 0, 1, float(content.x()), float(content.y()));
    const QSizeF size = GetContentSize();
    const double cw = size.width(), ch = size.height();
    const double g = m_gap;
    device->FillRect(BackgroundOf(this), QRectF(g / 2, g / 2, cw, ch));
    for (int i = 0; i < m_columnCount; ++i) {
        if (!IsColumnDisplayed(i))
            continue;
        device->FillRect(BackgroundOf(GetColumnView(i)),
                         QRectF(GridLineX(i), g / 2, GridLineX(i + 1) - GridLineX(i), ch));
    }
    device->Save();
    device->Transform(1, 0, 0, 1, float(g / 2), float(g / 2));
    for (TableSectionView *section : {m_thead.get(), m_tbody.get(), m_tfoot.get()}) {
        if (!section)
            continue;
        const QColor sectionColor = BackgroundOf(section);
        for (AbstractView *row : section->Rows()) {
            if (!row->IsDisplayed())
                continue;
            const double h = row->GetLayoutSize().height() + g;
            const QColor rowColor = BackgroundOf(row);
            device->FillRect(IsPaintedColor(rowColor) ? rowColor : sectionColor,
                             QRectF(0, 0, cw, h));
            int c = 0;
            for (AbstractView *cell : row->GetChildren()) {
                const int s = SpanOf(cell);
                const QColor cellColor = BackgroundOf(cell);
                if (IsPaintedColor(cellColor)) {
                    for (int m = c; m < c + s && m < m_columnCount; ++m) {
                        if (IsColumnDisplayed(m))
                            device->FillRect(cellColor, QRectF(GridLineX(m), 0,
                                                               double(GetColumnWidth(m)) + g, h));
                    }
                }
                c += s;
            }
            if (m_groups)
                PaintGroupCells(row, device);
            else
                row->Paint(device);
            device->Transform(1, 0, 0, 1, 0, float(h));
        }
    }
    device->Restore();
    for (const GridSegment &segment : qAsConst(m_grid))
        segment.side.Draw(device, segment.from, segment.to, 2);
    device->Restore();
    if (m_nextGroup) {
        device->Save();
        device->Transform(1, 0, 0, 1, float(m_position.x()), float(m_position.y()));
        m_nextGroup->Paint(device);
        device->Restore();
    }
}

} // namespace Report
