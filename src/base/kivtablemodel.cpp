/*
 * Presents one view of a KDTabDati table to Qt's item views. The cells stay in the table: the
 * model keeps only vista, its own copy of the view's column definitions, and uses it to turn a
 * column position into the column number by which the table stores its fields. Edits are checked
 * against protection, written to the table and gathered with the rows' former contents in one undo
 * group for the document's history, after which the totals are updated. The table's signals come
 * back through the kdt slots, which translate them into Qt's row, data, header and reset
 * notifications. Whatever replaces the set of columns has to happen inside a model reset, and
 * writing the current view back to the table has to wait until that reset has ended.
 */
#include "kivtablemodel.h"

#include "appmsg.h"
#include "apptext.h"
#include "cdecimal.h"
#include "engineids.h"
#include "gruppoundo.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "operazioneundo.h"
#include "stileriga.h"
#include "storiaundo.h"
#include "strutabella.h"
#include "tipodatocampo.h"
#include "waittool.h"
#include "waittooloperation.h"
#include "tableresetguard.h"

#include <QBrush>
#include <QFont>
#include <QMetaType>
#include <QSet>

#include <algorithm>
#include <memory>

namespace {

constexpr int kDefaultHeaderPoints = 10;
constexpr int kModelWeightBold = 75;
// The row flag byte carries the page break in its lowest bit; the other bits are left alone.
constexpr quint8 kPageBreakBit = 0x01;

// One loader shared by all models of the process. It is empty until SetIconLoader assigns through
// this reference, so headerData tests it before calling. As a function's static it is built at
// first use, which makes it independent of the order in which other static objects are built.
KivTableModel::IconLoader &IconLoaderHook()
{
    static KivTableModel::IconLoader loader;
    return loader;
}

int RegisterColumnType()
{
    // Widgets and delegates look the column definition up by this name.
    return qRegisterMetaType<TipoDefCampo>("TipoColonna");
}

bool IsNumeric(const TipoDefCampo &definition)
{
    const int type = definition.DatoCampo.Datatype;
    return type == TipoDatoCampo::Number || type == TipoDatoCampo::Amount;
}

// Read again at each call, so a changed setting takes effect at the next repaint without any state
// kept in the model.
bool ShowNegativeInRed()
{
    const ImpostazioniBase *settings = GetImpostazioniBase();
    // Without settings the program's default, which is on.
    return settings ? settings->ShowNegativeNumbersInRed : true;
}

int ZoomPercent()
{
    const ImpostazioniBase *settings = GetImpostazioniBase();
    return settings ? settings->Zoom : 100;
}

// The height in text lines of a row lives in its second integer, the page break in its flag.
int RowLines(const TipoRiga &row)
{
    return row.GetIntero2();
}

bool RowPageBreak(const TipoRiga &row)
{
    return (row.GetFlag() & kPageBreakBit) != 0;
}

// Changes the lowest bit and keeps the other seven: a flag of 0x06 becomes 0x07 when switched on
// and 0x06 again when switched off. The casts are needed because the bit operators widen a quint8
// to int.
void SetRowPageBreak(TipoRiga &row, bool on)
{
    const quint8 flag = row.GetFlag();
    row.SetFlag(on ? quint8(flag | kPageBreakBit) : quint8(flag & ~kPageBreakBit));
}

// Advances the running progress operation; false once the user cancelled.
bool ModelProgressStep()
{
    // Without a wait tool there is nobody to cancel, so the answer is to go on.
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step(1L);
}

// Order by row first and by column within a row. ClearCells depends on it: the cells of one row
// must stand next to each other for the row to be loaded and written once.
bool IndexLess(const QModelIndex &a, const QModelIndex &b)
{
    return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
}

} // namespace

void KivTableModel::SetIconLoader(IconLoader loader)
{
    IconLoaderHook() = std::move(loader);
}

KivTableModel::KivTableModel(KDTabDati *tabella, QObject *parent) : QAbstractTableModel(parent)
{
    // The static local makes the registration run at the first construction only; later models
    // reuse the stored id.
    static const int columnType = RegisterColumnType();
    Q_UNUSED(columnType)
    m_clipboardId = NextClipboardId();
    // A null table is accepted and gives a model without rows and columns, which can be bound
    // later.
    SetTabella(tabella);
}

qint64 KivTableModel::NextClipboardId()
{
    // Never an object's address: no heap address leaves the process through the clipboard.
    static qint64 s_lastClipboardId = 0;
    // Incremented before it is returned, so the first id is 1 and 0 is not given to a model.
    return ++s_lastClipboardId;
}

KivTableModel::~KivTableModel() = default;

// ---- Binding ---------------------------------------------------------------------------

void KivTableModel::SetTabella(KDTabDati *tabella)
{
    // The reset opens before the table or the columns change, because both counts may differ
    // afterwards and every index held by a view becomes meaningless.
    beginResetModel();
    // Without this the former table would go on driving this model, and binding the same table
    // twice would deliver each of its signals twice.
    if (KDTabDati *previous = m_tabella.data())
        disconnect(previous, nullptr, this, nullptr);
    m_tabella = tabella;
    vista = StruVista();
    if (tabella) {
        // Qt wants the begin call before the rows change and the end call after it, so the table's
        // paired signals are relayed one to one and not merged into a single slot.
        connect(tabella, &KDTabDati::BeginInsertRows, this, &KivTableModel::kdtBeginInsertRows);
        connect(tabella, &KDTabDati::BeginRemoveRows, this, &KivTableModel::kdtBeginRemoveRows);
        connect(tabella, &KDTabDati::BeginResetTable, this, &KivTableModel::kdtBeginResetTable);
        connect(tabella, &KDTabDati::FieldDataChanged, this, &KivTableModel::kdtFieldDataChanged);
        connect(tabella, &KDTabDati::EndInsertRows, this, &KivTableModel::kdtEndInsertRows);
        connect(tabella, &KDTabDati::EndRemoveRows, this, &KivTableModel::kdtEndRemoveRows);
        connect(tabella, &KDTabDati::EndResetTable, this, &KivTableModel::kdtEndResetTable);
        // The slot has two overloads, here and for RowDataChanged below; qOverload names the one
        // whose parameters match the signal.
        connect(tabella, &KDTabDati::HeaderDataChanged, this,
                qOverload<Qt::Orientation, int, int>(&KivTableModel::kdtHeaderDataChanged));
        connect(tabella, &KDTabDati::ResetTable, this, &KivTableModel::kdtResetTable);
        connect(tabella, &KDTabDati::RowDataChanged, this,
                qOverload<int, int>(&KivTableModel::kdtRowDataChanged));
        connect(tabella, &KDTabDati::ColumnDataChanged, this, &KivTableModel::kdtColumnDataChanged);
        connect(tabella, &KDTabDati::AllDataChanged, this, &KivTableModel::kdtAllDataChanged);
        // A view may outlive the table it shows (the document deletes a work table).
        connect(tabella, &QObject::destroyed, this, &KivTableModel::TableDestroyed);
        TakeCurrentView();
    }
    endResetModel();
    // Comes after endResetModel because it may store a structure in the table, which announces
    // changed data. Qt's views must not receive that within a reset.
    ConfirmCurrentView();
}

// QObject emits destroyed from its own destructor, when the KDTabDati part of the object is
// already gone. Nothing here may therefore call the table: the slot only drops the reference, the
// columns and the edit bar's index, all inside one reset.
void KivTableModel::TableDestroyed()
{
    beginResetModel();
    m_tabella.clear();
    vista = StruVista();
    editBarIndex = QModelIndex();
    endResetModel();
}

// Asks the structure for view number 0, as kdtHeaderDataChanged does, and copies the result into
// vista. The number actually shown is then read from vista.Number. Callers run this inside a model
// reset, since the columns may become others. Without a table vista stays as it is.
void KivTableModel::TakeCurrentView()
{
    KDTabDati *table = m_tabella.data();
    if (table)
        table->GetStruttura().GetView(0, vista);
}

// Makes the view shown here the table's current one. Nothing is stored when the numbers already
// agree or when the structure lacks the view, so repeated resets cause no further announcements.
// The structure is reached by const reference, hence the changed copy.
void KivTableModel::ConfirmCurrentView()
{
    KDTabDati *table = m_tabella.data();
    if (!table)
        return;
    const StruTabella &structure = table->GetStruttura();
    if (structure.GetCurrentView() != vista.Number && structure.HasView(vista.Number)) {
        StruTabella changed = structure;
        changed.SetCurrentView(vista.Number);
        StoreStructure(changed);
    }
}

// Shared way for the model to write a structure back. The guard must be built before SetStruttura
// and live until the function returns, since it decides how the table announces the call.
void KivTableModel::StoreStructure(const StruTabella &structure)
{
    KDTabDati *table = m_tabella.data();
    if (!table)
        return;
    // The table announces a new structure as a reset; a change of a current view or of a
    // column's width must not reset every view of the table, so it goes out as changed data.
    kiv::TableResetGuard change(table, kiv::TableResetGuard::Kind::AllData);
    table->SetStruttura(structure);
}

// Null without a table and also for a table that belongs to no document; callers test for it
// before they touch the undo history, the totals or the language settings.
KivCartella *KivTableModel::Document() const
{
    KDTabDati *table = m_tabella.data();
    return table ? table->GetDocument() : nullptr;
}

// ---- Counts and lookups -----------------------------------------------------------------

bool KivTableModel::HasAppendRow() const
{
    // Decides whether one extra row stands below the stored ones for typing a new record.
    // Protection is looked at first, so a protected table shows none, whatever its kind.
    KDTabDati *table = m_tabella.data();
    if (!table || table->IsProtected())
        return false;
    return table->IsPersistentRows() || table->GetId() == kiv::tab::MemorizedRows;
}

// The append row is counted here but does not exist in the table: with 5 stored rows and an append
// row the result is 6, and row 5 has no TipoRiga behind it. A valid parent has no children, as Qt
// expects of a table.
int KivTableModel::rowCount(const QModelIndex &parent) const
{
    KDTabDati *table = m_tabella.data();
    if (!table || parent.isValid())
        return 0;
    return table->GetRowCount() + (HasAppendRow() ? 1 : 0);
}

int KivTableModel::columnCount(const QModelIndex &parent) const
{
    if (m_tabella.isNull() || parent.isValid())
        return 0;
    return vista.GetCount();
}

// Returns a reference in every case, so callers need no null check; a position outside the view,
// or a missing table, gives the placeholder. The reference points into vista and must not be used
// after vista has been replaced.
const TipoDefCampo &KivTableModel::DefAt(int column) const
{
    if (m_tabella.isNull() || !vista.IsValidIndex(column))
        return m_placeholder;
    return vista.At(column);
}

// Null for the append row and for any row outside the list. The pointer leads into the table's own
// list, so it is meant for immediate reading and not for keeping across a change of the rows.
const TipoRiga *KivTableModel::RowAt(int row) const
{
    KDTabDati *table = m_tabella.data();
    if (!table)
        return nullptr;
    const ListaRighe &rows = table->GetRighe();
    return rows.IsValidIndex(row) ? &rows.At(row) : nullptr;
}

const TipoDefCampo &KivTableModel::GetDefCampo(int column) const
{
    return DefAt(column);
}

// A copy, so the caller may keep or change it without touching the table; a default row stands in
// for one that is not stored.
TipoRiga KivTableModel::GetRiga(int row) const
{
    const TipoRiga *stored = RowAt(row);
    return stored ? *stored : TipoRiga();
}

// Gives the stored text, without the column's display format. The text is cleared before the
// checks because IsCellEmpty and CopiaCampo ignore the result and work with the text alone.
bool KivTableModel::GetCampoDati(int row, int column, QString &text) const
{
    text.clear();
    KDTabDati *table = m_tabella.data();
    const TipoDefCampo &definition = DefAt(column);
    if (!table || !definition.Valid)
        return false;
    return table->GetCampo(row, definition.Number, text);
}

// Translates a column number, as the table's signals carry it, into the position Qt's indexes
// need. The two differ as soon as a view reorders or omits columns; -1 means that this view does
// not contain the column.
int KivTableModel::ColumnPosition(int columnId) const
{
    int position = -1;
    if (!vista.FindColumn(columnId, position))
        return -1;
    return position;
}

int KivTableModel::VistaId() const
{
    return m_tabella.isNull() ? 0 : vista.Number;
}

// Compares the position only. Whether the table offers such a row is answered by HasAppendRow,
// which is why SetCampoDati asks for both.
bool KivTableModel::IsAppendRow(int row) const
{
    KDTabDati *table = m_tabella.data();
    return table && row == table->GetRowCount();
}

bool KivTableModel::IsRowProtected(int row) const
{
    KDTabDati *table = m_tabella.data();
    return table && table->IsRigaProtetta(row);
}

bool KivTableModel::IsPageBreak(int row) const
{
    const TipoRiga *stored = RowAt(row);
    return stored && RowPageBreak(*stored);
}

// Gives back the column it was called with when no visible one follows, and Neighbour takes that
// as the edge. Starting from -1 finds the first visible column, as the search then begins at 0.
int KivTableModel::NextVisibleColumn(int column) const
{
    const int count = columnCount();
    for (int c = qMax(column + 1, 0); c < count; ++c) {
        if (vista.At(c).Visible)
            return c;
    }
    return column;
}

int KivTableModel::LastVisibleColumn() const
{
    for (int c = columnCount() - 1; c >= 0; --c) {
        if (vista.At(c).Visible)
            return c;
    }
    return -1;
}

// Moves among stored rows only and leaves out the append row: with 5 rows, 3 gives 4 and 4 gives
// 4. An unchanged result means there is no next row.
int KivTableModel::NextRow(int row) const
{
    KDTabDati *table = m_tabella.data();
    if (!table)
        return row;
    return row + 1 < table->GetRowCount() && row + 1 >= 0 ? row + 1 : row;
}

int KivTableModel::PreviousRow(int row) const
{
    if (m_tabella.isNull())
        return row;
    return row - 1 >= 0 ? row - 1 : row;
}

// Counts the append row when there is one; -1 for a model without rows.
int KivTableModel::getLastVisibleRow() const
{
    return rowCount() - 1;
}

// A row outside the stored ones, the append row included, is replaced by row 0. In a model without
// rows the index built from it is still invalid, because index() checks the bounds.
QModelIndex KivTableModel::IndexOfColumnId(int row, int columnId) const
{
    KDTabDati *table = m_tabella.data();
    if (!table)
        return QModelIndex();
    const int position = ColumnPosition(columnId);
    if (position < 0)
        return QModelIndex();
    if (row < 0 || row >= table->GetRowCount())
        row = 0;
    return index(row, position);
}

// ---- Data -------------------------------------------------------------------------------

QString KivTableModel::EditRefusal(int row, int column) const
{
    // An empty text means that editing is allowed. The same answer serves flags(), EditRefusalRole
    // and the check in SetCampoDati, so what the views offer and what a write accepts agree. A
    // protected row is reported before a protected column.
    KDTabDati *table = m_tabella.data();
    if (!table)
        return QString();
    if (table->IsRigaProtetta(row))
        return tr("Edit is not allowed") + QLatin1Char('\n') + tr("The row is protected");
    const TipoDefCampo &definition = DefAt(column);
    if (definition.Protected || definition.AppProtected || definition.SystemProtected)
        return tr("Edit is not allowed") + QLatin1Char('\n') + tr("The column is protected");
    return QString();
}

// Combines up to three layers: the row's style, the document's default style when the row's has no
// size code, and the column's style. The append row starts from 0, so it takes part in the
// defaults like a row without a style.
int KivTableModel::CellStyle(int row, int column) const
{
    const TipoRiga *stored = RowAt(row);
    int style = stored ? stored->GetStile() : 0;
    if (StileRiga::SizeCode(style) == 0) {
        if (KivCartella *document = Document())
            style = StileRiga::Merge(style, document->GetDatiBase().stileDefault);
    }
    return StileRiga::Merge(DefAt(column).Style, style);
}

QFont KivTableModel::CellFont(int row, int column) const
{
    return StileRiga::MakeFont(CellStyle(row, column), ZoomPercent());
}

QVariant KivTableModel::data(const QModelIndex &index, int role) const
{
    KDTabDati *table = m_tabella.data();
    // An index of another model, such as a proxy's, is refused: its row and column would address a
    // different cell here. Callers behind a proxy have to map it first.
    if (!table || !index.isValid() || index.model() != this || index.row() < 0 ||
        index.column() < 0)
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    const TipoDefCampo &definition = DefAt(column);

    switch (role) {
    case Qt::DisplayRole: {
        // The cell that editBarIndex points to shows editBarText in place of its stored text. Only
        // the display role is replaced; the edit role below still reads the table.
        if (index == editBarIndex)
            return editBarText;
        if (!definition.Valid)
            return QString();
        QString text;
        table->GetCampo(row, definition.Number, text);
        // An empty field returns before any formatting, so the cell stays blank whatever the
        // column's format is.
        if (text.isEmpty())
            return QString();
        KivCartella *document = table->GetDocument();
        return definition.DatoCampo.DisplayText(text, definition.Format,
                                                document ? document->GetLanguageInfo() : nullptr);
    }
    // The counterpart of ParseInput in setData: the stored text is turned into what the user
    // edits, using the document's language but not the column's display format.
    case Qt::EditRole: {
        if (!definition.Valid)
            return QString();
        QString text;
        table->GetCampo(row, definition.Number, text);
        if (text.isEmpty())
            return QString();
        KivCartella *document = table->GetDocument();
        return definition.DatoCampo.EditText(text,
                                             document ? document->GetLanguageInfo() : nullptr);
    }
    case Qt::FontRole:
        return CellFont(row, column);
    case Qt::TextAlignmentRole: {
        const TipoRiga *stored = RowAt(row);
        // A row with an explicit height in lines starts its text at the top; a height of 0 centres
        // it vertically. The column's alignment then adds the horizontal part, and a value other
        // than 0, 1 or 2 adds none.
        int alignment = (stored && RowLines(*stored) != 0) ? Qt::AlignTop : Qt::AlignVCenter;
        switch (definition.Alignment) {
        case 0:
            alignment |= Qt::AlignLeft;
            break;
        case 1:
            alignment |= Qt::AlignRight;
            break;
        case 2:
            alignment |= Qt::AlignHCenter;
            break;
        default:
            break;
        }
        return alignment;
    }
    // State 1 is yellow and state 2 red, the same pairs as in the row header, so cells and header
    // of a marked row match. Any other state leaves the view's own background.
    case Qt::BackgroundRole: {
        const TipoRiga *stored = RowAt(row);
        const int state = stored ? stored->GetStato() : 0;
        if (state == 1)
            return QBrush(Qt::yellow, Qt::Dense7Pattern);
        if (state == 2)
            return QBrush(Qt::red, Qt::Dense7Pattern);
        return QVariant();
    }
    case Qt::ForegroundRole: {
        if (!definition.Valid || !IsNumeric(definition) || !ShowNegativeInRed())
            return QVariant();
        QString text;
        table->GetCampo(row, definition.Number, text);
        // The sign is looked for in the stored text and not in the formatted one, so the result
        // does not depend on how the column's format writes a negative amount.
        if (text.startsWith(QLatin1Char('-')))
            return QBrush(Qt::red, Qt::SolidPattern);
        return QVariant();
    }
    case ColumnDefinitionRole:
        if (!definition.Valid)
            return QVariant();
        return QVariant::fromValue(definition);
    case TableIdRole:
        return table->GetId();
    case ActionRole: {
        KivCartella *document = table->GetDocument();
        KivAction *action = document ? document->GetAction() : nullptr;
        if (!action)
            return QVariant();
        // Wrapped as a void pointer, so the receiver must cast it back to exactly KivAction. The
        // variant does not own the action.
        return QVariant::fromValue(static_cast<void *>(action));
    }
    case RowStyleRole: {
        const TipoRiga *stored = RowAt(row);
        return stored ? stored->GetStile() : 0;
    }
    case PageBreakRole: {
        const TipoRiga *stored = RowAt(row);
        return stored ? RowPageBreak(*stored) : false;
    }
    case EditRefusalRole:
        return EditRefusal(row, column);
    default:
        return QVariant();
    }
}

// A refused cell gets the fixed read-only flags, so views open no editor for a value that
// SetCampoDati would then turn down. Other cells get Qt's usual flags plus the editable one.
Qt::ItemFlags KivTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return QAbstractTableModel::flags(index);
    if (!EditRefusal(index.row(), index.column()).isEmpty())
        return Qt::ItemFlags(ReadOnlyCellFlags);
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

// Limits the size before zooming, so the zoom works on the limited size: an application font of 12
// points is taken as 10, one of 8 stays 8. A font set in pixels reports -1 points and passes
// unchanged.
QFont KivTableModel::HeaderFont() const
{
    QFont font;
    if (font.pointSize() > kDefaultHeaderPoints)
        font.setPointSize(kDefaultHeaderPoints);
    ImpostazioniBase::ApplyZoom(font);
    return font;
}

QVariant KivTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    KDTabDati *table = m_tabella.data();
    if (!table)
        return QVariant();

    if (orientation == Qt::Horizontal) {
        const TipoDefCampo &definition = DefAt(section);
        if (!definition.Valid)
            return QVariant();
        switch (role) {
        case Qt::DisplayRole:
            if (definition.Header2.isEmpty())
                return definition.Header1;
            return QString(definition.Header1 + QLatin1Char(' ') + definition.Header2);
        case Qt::DecorationRole:
            if (!definition.ExcludeFromPrint)
                return QVariant();
            // The hook may still be empty, and calling an empty std::function would throw; an
            // empty icon is returned then.
            return IconLoaderHook() ? IconLoaderHook()(QStringLiteral("no_print")) : QIcon();
        case Qt::ToolTipRole:
            return definition.Description;
        case Qt::FontRole: {
            QFont font = HeaderFont();
            if (definition.Protected || definition.AppProtected || definition.SystemProtected)
                font.setItalic(true);
            return font;
        }
        case Qt::TextAlignmentRole:
            return int(Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap);
        case LinesRole:
            // A second header text needs two lines for this column, whatever the table says;
            // otherwise the table's own number of header lines applies.
            return definition.Header2.isEmpty() ? table->GetStruttura().GetHeaderLines() : 2;
        default:
            return QAbstractTableModel::headerData(section, orientation, role);
        }
    }

    if (section < 0)
        return QVariant();
    const TipoRiga *stored = RowAt(section);
    if (!stored) {
        // The append row, or a section the table does not have.
        if (role == Qt::DisplayRole)
            return QStringLiteral("*");
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
        // Sections count from 0, the shown row numbers from 1.
        return QString::number(section + 1);
    case Qt::FontRole: {
        QFont font = HeaderFont();
        // Three independent marks that can appear together: italic for a protected row, bold for a
        // row with a state, underlined for one whose origin row is 0 or higher.
        if (stored->GetProtezione() != 0)
            font.setItalic(true);
        if (stored->GetStato() != 0)
            font.setWeight(kModelWeightBold);
        if (stored->GetRigaOrigine() >= 0)
            font.setUnderline(true);
        return font;
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (stored->GetStato() == 2)
            return QBrush(Qt::red, Qt::Dense7Pattern);
        if (stored->GetStato() == 1)
            return QBrush(Qt::yellow, Qt::Dense7Pattern);
        return QVariant();
    case Qt::ForegroundRole:
        if (stored->GetStato() == 2)
            return QBrush(Qt::darkRed, Qt::SolidPattern);
        if (stored->GetStato() == 1)
            return QBrush(Qt::magenta, Qt::SolidPattern);
        return QAbstractTableModel::headerData(section, orientation, role);
    case RowStyleRole:
        return stored->GetStile();
    case LinesRole:
        return RowLines(*stored);
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}

// ---- Edits ------------------------------------------------------------------------------

void KivTableModel::RecalculateTotals()
{
    if (KivCartella *document = Document())
        document->UpdateTotals();
}

// Two roles write. The edit role parses the typed text by the column's data type and the
// document's language and stores it with undo. The font role takes a style number, not a QFont as
// data() returns for it, and applies it to the whole row of the index.
bool KivTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    KDTabDati *table = m_tabella.data();
    if (role == Qt::EditRole) {
        if (!table || !index.isValid())
            return false;
        const TipoDefCampo &definition = DefAt(index.column());
        QString text = value.toString();
        // For a column without a valid definition the text goes on unparsed, and SetCampoDati then
        // refuses it.
        if (definition.Valid) {
            KivCartella *document = table->GetDocument();
            text = definition.DatoCampo.ParseInput(text, document ? document->GetLanguageInfo()
                                                                  : nullptr);
        }
        return SetCampoDati(index.row(), index.column(), text, true);
    }
    if (role == Qt::FontRole) {
        if (!table || !index.isValid())
            return false;
        const int row = index.row();
        TipoRiga copy;
        // Only a stored row has a style; the append row has none to change.
        if (!table->GetRiga(row, copy))
            return false;
        TipoRiga styled = copy;
        styled.SetStile(value.toInt());
        ReplaceRowWithUndo(table, row, copy, styled, AppText::UNDO_RIGHESTILE, true);
        return true;
    }
    return QAbstractTableModel::setData(index, value, role);
}

// Stores a text already in stored form, with or without an undo step. With undo, an append row is
// first made a real row, then the old contents are read, the field is written, and only after
// success is the step completed and handed over.
bool KivTableModel::SetCampoDati(int row, int column, QString text, bool undo)
{
    KDTabDati *table = m_tabella.data();
    const TipoDefCampo &definition = DefAt(column);
    if (!table || !definition.Valid)
        return false;
    // Copied out because definition may refer into vista, which the slots replace when the table
    // announces new columns.
    const int columnId = definition.Number;
    // The table's store does not look at protection; a paste or a replace must not change a
    // protected row or column any more than typing can.
    if (!EditRefusal(row, column).isEmpty())
        return false;
    // The direct way: no undo step, no recalculated totals and no row added for a value typed into
    // the append row.
    if (!undo)
        return table->SetCampo(row, columnId, text);

    KivCartella *document = table->GetDocument();
    auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_MODIFICA));
    bool appended = false;
    // The new row's step goes into the same group as the value, so one undo takes back both.
    if (row == table->GetRowCount() && HasAppendRow()) {
        appended = table->AppendEmptyRowUndo(group.get(), columnId);
        if (appended)
            emit RigaAppendedOnSetCampoDati();
    }
    // Read after a possible append and before the write, so the undo step holds the row exactly as
    // it was when the field changed. The modified state is taken at the same moment for the same
    // reason.
    TipoRiga before;
    table->GetRiga(row, before);
    const bool modified = table->IsModified();

    if (!table->SetCampo(row, columnId, text)) {
        // Nothing of a refused value may stay: neither the row added for it nor its step.
        if (appended)
            table->RemoveRighe(row, 1);
        return false;
    }
    OperazioneUndo *operation =
        group->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, table, row, 1, columnId);
    operation->SetTableModified(modified);
    operation->AddSavedRow(before, row);
    // release() passes the group to the history. Without a document the unique_ptr keeps it and
    // deletes it on return.
    if (document)
        document->GetStoriaUndo().AddGroup(group.release());
    RecalculateTotals();
    return true;
}

// Moves the stored text without formatting and parsing it, so nothing is lost to a display format.
// An empty source clears the target; protection of the target is checked by SetCampoDati.
void KivTableModel::CopiaCampo(const QModelIndex &from, const QModelIndex &to)
{
    if (m_tabella.isNull())
        return;
    QString text;
    GetCampoDati(from.row(), from.column(), text);
    SetCampoDati(to.row(), to.column(), text, true);
}

bool KivTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    KDTabDati *table = m_tabella.data();
    // A protected table gains no rows, whoever asks.
    if (!table || parent.isValid() || count < 1 || table->IsProtected())
        return false;
    // A position beyond the end becomes the end: row 9 in a table of 5 rows inserts at 5. No
    // beginInsertRows stands here, because the table's own signals reach the kdt slots and a
    // second announcement would upset the views.
    row = qBound(0, row, table->GetRowCount());
    return table->InsertEmptyRows(row, count);
}

bool KivTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    KDTabDati *table = m_tabella.data();
    if (!table || parent.isValid())
        return false;
    // With a document the removal is left to its DeleteRows, and a result other than 0 counts as
    // success. Without one the table removes the rows directly. Either way the views learn of it
    // through the table's signals.
    KivCartella *document = table->GetDocument();
    if (!document)
        return table->RemoveRighe(row, count);
    return document->DeleteRows(table, row, count, true) != 0;
}

// ---- Views ------------------------------------------------------------------------------

void KivTableModel::SetVista(int viewId)
{
    KDTabDati *table = m_tabella.data();
    if (!table)
        return;
    const StruTabella &structure = table->GetStruttura();
    // Number 0 is not a view to be stored as current, and an unknown number is not stored either;
    // both still reach GetView below.
    if (viewId != 0 && structure.HasView(viewId) && structure.GetCurrentView() != viewId) {
        StruTabella changed = structure;
        changed.SetCurrentView(viewId);
        StoreStructure(changed);
    }
    // The columns change: the views must learn it from the model itself, or they would keep
    // sections the model no longer has.
    beginResetModel();
    // Asks the table anew, since StoreStructure may have replaced the structure that the reference
    // above was taken from.
    table->GetStruttura().GetView(viewId, vista);
    endResetModel();
}

void KivTableModel::SetColumnAttribute(int columnId, int attribute, const QString &value)
{
    KDTabDati *table = m_tabella.data();
    if (!table)
        return;
    // Changed in two places: vista, which this model draws from, and the table's structure. The
    // own copy comes first, because storing announces changed data, and the relay of that signal
    // lets the views read again without reloading vista.
    vista.SetColumnAttribute(columnId, attribute, value);
    StruTabella changed = table->GetStruttura();
    changed.SetColumnAttributeInView(vista.Number, columnId, attribute, value);
    StoreStructure(changed);
    if (KivCartella *document = table->GetDocument())
        document->SetModified(true);
}

// ---- Selection sum ----------------------------------------------------------------------

QPair<QString, int> KivTableModel::SelectionSum(const QModelIndexList &indexes) const
{
    // Fewer than two cells give an empty text, which a caller can tell from the "0" of a selection
    // without numeric cells.
    KDTabDati *table = m_tabella.data();
    if (!table || indexes.size() < 2)
        return qMakePair(QString(), 0);
    // One decimal per pass, rounded after each addition to the column's decimals as the
    // stored amount text would be; a value that is no number resets the sum, as reading the
    // empty text of a failed addition back does.
    CDecimal sum;
    CArrotonda lastRounding;
    bool added = false;
    int count = 0;
    const ListaRighe &rows = table->GetRighe();
    for (const QModelIndex &index : indexes) {
        const TipoDefCampo &definition = DefAt(index.column());
        if (!definition.Valid || !definition.Visible || !IsNumeric(definition))
            continue;
        QString text;
        // The append row has no entry in the list, so its text stays empty and does not raise the
        // count.
        if (rows.IsValidIndex(index.row()))
            rows.At(index.row()).GetCampo(definition.Number, text);
        sum += CDecimal(text);
        sum.ArrotondaInPlace(definition.DatoCampo.Rounding);
        if (sum.IsSpecial())
            sum = CDecimal();
        lastRounding = definition.DatoCampo.Rounding;
        added = true;
        // Counts filled cells only: two amounts and one empty numeric cell give 2, although all
        // three pass through the addition.
        if (!text.isEmpty())
            ++count;
    }
    // Written with the rounding of the last numeric cell, which matters when the selection spans
    // columns with different decimals.
    QString text = added ? sum.GetAsQString(lastRounding, false) : QString();
    if (text.isEmpty())
        text = QStringLiteral("0");
    return qMakePair(text, count);
}

// ---- Editing commands -------------------------------------------------------------------

bool KivTableModel::IsCellEmpty(const QModelIndex &cell) const
{
    QString text;
    GetCampoDati(cell.row(), cell.column(), text);
    return text.isEmpty();
}

// One step in the direction of an arrow key, passing over hidden columns. An invalid index means
// the edge was reached or the key is no arrow. Down stops at the last stored row, because NextRow
// leaves out the append row.
QModelIndex KivTableModel::Neighbour(int key, const QModelIndex &cell) const
{
    const int row = cell.row();
    const int column = cell.column();
    switch (key) {
    case Qt::Key_Left:
        for (int c = column - 1; c >= 0; --c) {
            if (vista.At(c).Visible)
                return index(row, c);
        }
        return QModelIndex();
    case Qt::Key_Right: {
        const int next = NextVisibleColumn(column);
        return next != column ? index(row, next) : QModelIndex();
    }
    case Qt::Key_Up: {
        const int previous = PreviousRow(row);
        return previous != row ? index(previous, column) : QModelIndex();
    }
    case Qt::Key_Down: {
        const int next = NextRow(row);
        return next != row ? index(next, column) : QModelIndex();
    }
    default:
        return QModelIndex();
    }
}

// Jumps to the next border between filled and empty cells. With rows 0 to 4 holding A, B, empty,
// empty, C, Down goes from 0 to 1 (end of the block), from 1 to 4 (across the gap), from 3 to 4,
// and stays at 4.
QModelIndex KivTableModel::MoveToDataEdge(int key, const QModelIndex &current) const
{
    if (m_tabella.isNull())
        return current;
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return current;
    QModelIndex cur = current;
    if (cur.column() < 0 || cur.column() >= columnCount())
        return current;
    QModelIndex next = Neighbour(key, cur);
    if (!next.isValid())
        return cur;
    // The first neighbour decides the search: an empty one means running to the next filled cell,
    // a filled one means running to the last filled cell of the block.
    const bool emptyFirst = IsCellEmpty(next);
    // Stepping from an empty cell onto a filled one already reaches a border, so the jump ends
    // there and does not run on through the block.
    if (!emptyFirst && IsCellEmpty(cur))
        return next;
    for (;;) {
        const bool nextEmpty = IsCellEmpty(next);
        if (emptyFirst && !nextEmpty)
            return next;
        if (!emptyFirst && nextEmpty)
            return cur;
        // Advances one cell per pass, so the loop ends at the table's edge at the latest. Crossing
        // only empty cells it stops on the last one.
        cur = next;
        next = Neighbour(key, cur);
        if (!next.isValid())
            return cur;
    }
}

void KivTableModel::ClearCells(const QModelIndexList &indexes, int undoText)
{
    KDTabDati *table = m_tabella.data();
    if (!table || indexes.isEmpty())
        return;
    // A single cell takes the path of ordinary typing, including its undo step; undoText is not
    // used for it.
    if (indexes.size() == 1) {
        const QModelIndex &only = indexes.first();
        if (flags(only) & Qt::ItemIsEditable)
            setData(only, QString(), Qt::EditRole);
        return;
    }

    // Sorting groups the cells by row, so all cells of a row are cleared in one working copy and
    // written together. Cells (2,0), (5,1) and (2,3) cause two row writes and two saved rows, not
    // three.
    QModelIndexList sorted = indexes;
    std::sort(sorted.begin(), sorted.end(), IndexLess);
    auto group = std::make_unique<GruppoUndo>(AppText(undoText));
    // Read once before the first write; read later, it could already reflect the clearing itself.
    const bool modified = table->IsModified();
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), sorted.size());

    const int tableRows = table->GetRowCount();
    int current = -1;
    TipoRiga work;
    QSet<int> recorded;
    // Saves the row as the table still holds it, then replaces it by the working copy. The order
    // matters, since after SetRiga the former contents could no longer be read. The set keeps a
    // row from being saved a second time with values already cleared.
    const auto flush = [&](int row) {
        if (!recorded.contains(row)) {
            TipoRiga stored;
            table->GetRiga(row, stored);
            OperazioneUndo *operation =
                group->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, table, row, 1);
            operation->SetTableModified(modified);
            operation->AddSavedRow(stored, row);
            recorded.insert(row);
        }
        table->SetRiga(row, work);
    };

    for (const QModelIndex &cell : qAsConst(sorted)) {
        const int row = cell.row();
        const TipoDefCampo &definition = DefAt(cell.column());
        // Checked before the row is loaded, so a row without any clearable cell is neither written
        // nor put into the undo group. The append row drops out by its number.
        if (row < 0 || row >= tableRows || !definition.Valid || !(flags(cell) & Qt::ItemIsEditable))
            continue;
        if (row != current) {
            if (current >= 0)
                flush(current);
            current = row;
            table->GetRiga(row, work);
        }
        // A refused clear has been reported by the table; the other cells go on.
        table->SetCampoInRiga(work, definition.Number, QString());
        // Cancelling stops at the next cell but discards nothing: the row in progress is still
        // written below, and everything cleared so far can be undone as one step.
        if (!ModelProgressStep())
            break;
    }
    // The loop writes a row when the next one begins, so the last row remains to be written here.
    // It stays -1 when every cell was skipped.
    if (current >= 0)
        flush(current);
    if (KivCartella *document = table->GetDocument())
        document->GetStoriaUndo().AddGroup(group.release());
    RecalculateTotals();
    progress.End();
}

// Clears whole rows, whichever of their cells are selected. The indexes need no sorting: the
// recorded set lets the first cell of a row do the work and skips the others.
void KivTableModel::ClearRows(const QModelIndexList &indexes, int undoText)
{
    KDTabDati *table = m_tabella.data();
    if (!table || indexes.isEmpty())
        return;
    auto group = std::make_unique<GruppoUndo>(AppText(undoText));
    const bool modified = table->IsModified();
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), indexes.size());

    QSet<int> recorded;
    for (const QModelIndex &cell : indexes) {
        const int row = cell.row();
        TipoRiga copy;
        // The append row has nothing to clear; a protected or locked row must keep its values.
        if (recorded.contains(row) || !table->GetRiga(row, copy) || table->IsRigaProtetta(row))
            continue;
        OperazioneUndo *operation =
            group->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, table, row, 1);
        operation->SetTableModified(modified);
        // Has to come before copy.Clear(), as the same object first supplies the values for undo
        // and then becomes the emptied row.
        operation->AddSavedRow(copy, row);
        recorded.insert(row);
        copy.Clear();
        table->SetRiga(row, copy);
    }
    if (KivCartella *document = table->GetDocument())
        document->GetStoriaUndo().AddGroup(group.release());
    RecalculateTotals();
    progress.End();
}

bool KivTableModel::InsertRowsUndo(int first, int count, const QModelIndex &current)
{
    KDTabDati *table = m_tabella.data();
    if (!table)
        return false;
    // Limited in the same way as in insertRows, so the undo step records the row where the
    // insertion really takes place and not the one asked for.
    first = qBound(0, first, table->GetRowCount());
    const TipoDefCampo &definition = DefAt(current.column());
    const int columnId = definition.Valid ? definition.Number : 0;
    auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_RIGHEINSERISCI));
    OperazioneUndo *operation =
        group->AddOperation(OperazioneUndo::RIGHE_INSERITE, table, first, count, columnId);
    // When the table refuses, the return destroys the group together with the operation prepared
    // above, and the history stays untouched.
    if (!insertRows(first, count))
        return false;
    operation->SetPosition(Posizione(first, columnId));
    if (KivCartella *document = table->GetDocument())
        document->GetStoriaUndo().AddGroup(group.release());
    RecalculateTotals();
    return true;
}

// Only a stored row can carry a break; the append row is left out when GetRiga fails. The change
// goes through undo but does not mark the document here.
void KivTableModel::SetPageBreak(int row, bool on)
{
    KDTabDati *table = m_tabella.data();
    TipoRiga copy;
    if (!table || !table->GetRiga(row, copy))
        return;
    TipoRiga changed = copy;
    SetRowPageBreak(changed, on);
    ReplaceRowWithUndo(table, row, copy, changed, AppText::UNDO_DEFAULT, false);
}

// Common path for changes to a whole row. The caller supplies both versions; the old one and the
// table's modified state are recorded before SetRiga, which would otherwise have altered that
// state already. The operation belongs to its group, so it is not used after the group is handed
// over.
void KivTableModel::ReplaceRowWithUndo(KDTabDati *table, int row, const TipoRiga &before,
                                       const TipoRiga &after, int caption,
                                       bool markDocument)
{
    auto group = std::make_unique<GruppoUndo>(AppText(caption));
    OperazioneUndo *operation =
        group->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, table, row, 1);
    operation->SetTableModified(table->IsModified());
    operation->AddSavedRow(before, row);
    KivCartella *document = table->GetDocument();
    if (document)
        document->GetStoriaUndo().AddGroup(group.release());
    // The table marks the document modified when its rows are saved with it.
    table->SetRiga(row, after);
    if (markDocument && document)
        document->SetModified(true);
    RecalculateTotals();
}

// ---- Relays of the table's signals ------------------------------------------------------

void KivTableModel::kdtBeginInsertRows(int first, int count)
{
    // Qt takes the last row inclusively, the table a count: first 4 with count 3 becomes 4 to 6.
    // The maximum keeps last from falling below first, which Qt does not accept.
    beginInsertRows(QModelIndex(), first, qMax(first, first + count - 1));
}

void KivTableModel::kdtBeginRemoveRows(int first, int count)
{
    beginRemoveRows(QModelIndex(), first, qMax(first, first + count - 1));
}

void KivTableModel::kdtEndInsertRows()
{
    endInsertRows();
}

void KivTableModel::kdtEndRemoveRows()
{
    endRemoveRows();
}

void KivTableModel::kdtBeginResetTable()
{
    // Leaves the reset open until kdtEndResetTable. In between vista still holds the former
    // columns.
    beginResetModel();
}

// The view shown is confirmed as the table's current one only after the reset has ended: the
// table announces that as changed data, which must not reach the views in the middle of a reset.
void KivTableModel::kdtEndResetTable()
{
    TakeCurrentView();
    endResetModel();
    ConfirmCurrentView();
}

// The counterpart for a reset announced by one signal: opening, reloading the columns and closing
// happen in a single call, with the current view confirmed afterwards as above.
void KivTableModel::kdtResetTable()
{
    beginResetModel();
    TakeCurrentView();
    endResetModel();
    ConfirmCurrentView();
}

// The table names the column by number. If this view does not contain it, the whole row is
// announced instead of nothing.
void KivTableModel::kdtFieldDataChanged(int row, int ncd)
{
    const int position = ColumnPosition(ncd);
    if (position < 0) {
        kdtRowDataChanged(row, 1);
        return;
    }
    const QModelIndex cell = index(row, position);
    if (cell.isValid())
        emit dataChanged(cell, cell);
}

void KivTableModel::kdtRowDataChanged(int row, int count)
{
    if (m_tabella.isNull() || count < 1)
        return;
    // index() gives an invalid index outside the model, so a range that reaches past the last row,
    // or a view without columns, is not announced at all.
    const QModelIndex topLeft = index(row, 0);
    const QModelIndex bottomRight = index(row + count - 1, columnCount() - 1);
    if (topLeft.isValid() && bottomRight.isValid())
        emit dataChanged(topLeft, bottomRight);
}

void KivTableModel::kdtRowDataChanged(int row)
{
    kdtRowDataChanged(row, 1);
}

// A column this view does not contain leads to an announcement of all cells. Otherwise the range
// covers the stored rows, and an empty table announces nothing, because row -1 gives no valid
// index.
void KivTableModel::kdtColumnDataChanged(int ncd)
{
    KDTabDati *table = m_tabella.data();
    if (!table)
        return;
    const int position = ColumnPosition(ncd);
    if (position < 0) {
        kdtAllDataChanged();
        return;
    }
    const QModelIndex top = index(0, position);
    const QModelIndex bottom = index(table->GetRowCount() - 1, position);
    if (top.isValid() && bottom.isValid())
        emit dataChanged(top, bottom);
}

void KivTableModel::kdtAllDataChanged()
{
    KDTabDati *table = m_tabella.data();
    if (!table)
        return;
    const int lastRow = table->GetRowCount() - 1;
    const QModelIndex topLeft = index(0, 0);
    const QModelIndex bottomRight = index(lastRow, columnCount() - 1);
    if (topLeft.isValid() && bottomRight.isValid())
        emit dataChanged(topLeft, bottomRight);
    // The row headers draw state, protection and height from the rows, so they have to be
    // repainted together with the cells.
    if (lastRow >= 0)
        emit headerDataChanged(Qt::Vertical, 0, lastRow);
}

// The meaning of first depends on the orientation: for rows it is a row position followed by a
// count, for columns it is a column number, with 0 standing for all of them, and count is not
// used.
void KivTableModel::kdtHeaderDataChanged(Qt::Orientation orientation, int first, int count)
{
    KDTabDati *table = m_tabella.data();
    if (!table)
        return;
    if (orientation == Qt::Vertical) {
        emit headerDataChanged(Qt::Vertical, first, first + qMax(count, 1) - 1);
        return;
    }
    StruVista fresh;
    table->GetStruttura().GetView(0, fresh);
    // A different number of columns cannot be expressed as a header change; views would keep the
    // wrong sections. The new definitions therefore replace the old ones inside a reset.
    if (fresh.GetCount() != vista.GetCount()) {
        beginResetModel();
        vista = fresh;
        endResetModel();
        return;
    }
    vista = fresh;
    // With the count unchanged only the affected section is announced. Number 0, or a column that
    // this view does not contain, announces the whole horizontal header.
    const int position = first != 0 ? ColumnPosition(first) : -1;
    if (position >= 0)
        emit headerDataChanged(Qt::Horizontal, position, position);
    else if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void KivTableModel::kdtHeaderDataChanged(Qt::Orientation orientation, int first)
{
    kdtHeaderDataChanged(orientation, first, 1);
}
