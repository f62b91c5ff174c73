/*
 * Presents a tree of report items as a two-column Qt item model. Each index carries the pointer of
 * its item. Figli leaves out the items without a row and fills two caches, the shown children of
 * an item and the position of each child, from which index, parent and rowCount answer. The
 * setters write to the item or its parameters and then emit dataChanged through one of the notify
 * slots, chosen by how far the change reaches. After the tree is rebuilt, Ricarica must run before
 * the model is asked again.
 */
#include "reportsezionimodelindex.h"

#include "ireportitem.h"
#include "parametrireport.h"

#include <QColor>
#include <QFont>

namespace {

// Bounds index() and gives the right edge of the dataChanged ranges. A further column also needs
// its texts in headerData and data.
constexpr int kColonne = 2;

// Headings, sections and group rows print bold.
bool InGrassetto(const IReportItem *item)
{
    const int kind = item->GetTipoItem();
    return kind >= 1 && kind <= 3;
}

// Shared by flags, data and SezioneNascostaSopra, so that they agree on which items have a box.
bool ConCasella(const IReportItem *item)
{
    const int kind = item->GetTipoItem();
    return kind == 1 || kind == 2;
}

} // namespace

ReportSezioniModelIndex::ReportSezioniModelIndex(ParametriReport *notifier, IReportItem *root,
                                                 QObject *parent)
    : QAbstractItemModel(parent), m_notifier(notifier), m_root(root)
{
    // Without a notifier, only changes made through the model's own setters refresh the view.
    if (m_notifier)
        connect(m_notifier, &ParametriReport::DataChanged, this,
                &ReportSezioniModelIndex::notifyItemChangeAll);
}

ReportSezioniModelIndex::~ReportSezioniModelIndex() = default;

void ReportSezioniModelIndex::Ricarica()
{
    // The caches are emptied before endResetModel, because views ask for the new rows as soon as
    // it signals. Both maps are keyed by item pointers, which a rebuild makes stale. The root
    // pointer is kept, so the new tree must hang under the same root.
    beginResetModel();
    m_figli.clear();
    m_righe.clear();
    endResetModel();
}

// The list is cached even when empty. The reference points into m_figli: use it before another
// call can insert there or Ricarica clears it. For a root with a section without row that holds
// table rows 5 and 6, followed by a heading at table row 7, the list is 5, 6, 7 at positions 0, 1,
// 2.
const QVector<IReportItem *> &ReportSezioniModelIndex::Figli(const IReportItem *item) const
{
    static const QVector<IReportItem *> none;
    if (!item)
        return none;
    auto found = m_figli.constFind(item);
    if (found != m_figli.cend())
        return *found;
    QVector<IReportItem *> list;
    // Depth first through the children without row, in their order.
    QVector<QPair<const IReportItem *, int>> pending{{item, 0}};
    while (!pending.isEmpty()) {
        auto &top = pending.last();
        if (top.second >= top.first->GetNumeroItems()) {
            pending.removeLast();
            continue;
        }
        // The position is advanced before the append below, which may move the vector's elements
        // and leave top dangling.
        IReportItem *child = top.first->GetItem(top.second++);
        if (!child)
            continue;
        if (child->GetRiga() < 0) {
            pending.append({child, 0});
            continue;
        }
        // The size before the append is the position the child is about to take.
        m_righe.insert(child, list.size());
        list.append(child);
    }
    return *m_figli.insert(item, list);
}

IReportItem *ReportSezioniModelIndex::PadreModello(const IReportItem *item) const
{
    IReportItem *parent = item ? item->GetParent() : nullptr;
    // Climbs past the items that Figli replaces by their children, so both directions describe the
    // same tree. The root ends the climb whatever its own row is.
    while (parent && parent != m_root && parent->GetRiga() < 0)
        parent = parent->GetParent();
    return parent == m_root ? nullptr : parent;
}

int ReportSezioniModelIndex::RigaModello(const IReportItem *item) const
{
    auto found = m_righe.constFind(item);
    if (found != m_righe.cend())
        return *found;
    // A miss normally means that the parent's children have not been listed yet. Figli records
    // their positions as a side effect, so its result is not needed. Items without a row never
    // enter the map and give -1.
    IReportItem *parent = PadreModello(item);
    static_cast<void>(Figli(parent ? parent : m_root));
    return m_righe.value(item, -1);
}

QModelIndex ReportSezioniModelIndex::IndiceDi(IReportItem *item, int column) const
{
    if (!item)
        return QModelIndex();
    const int row = RigaModello(item);
    return row < 0 ? QModelIndex() : createIndex(row, column, item);
}

QModelIndex ReportSezioniModelIndex::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= kColonne || !m_root)
        return QModelIndex();
    // A parent index of another model gives a null item, hence an empty list and an invalid
    // result.
    const IReportItem *item = parent.isValid() ? GetItemDaIndice(parent) : m_root;
    const QVector<IReportItem *> &children = Figli(item);
    if (row >= children.size())
        return QModelIndex();
    return createIndex(row, column, children.at(row));
}

QModelIndex ReportSezioniModelIndex::parent(const QModelIndex &child) const
{
    IReportItem *item = GetItemDaIndice(child);
    // Column 0, because rowCount gives children to the first column only. For a top-level item
    // PadreModello is null, and IndiceDi turns that into the invalid index that stands for the
    // root in Qt.
    return item ? IndiceDi(PadreModello(item), 0) : QModelIndex();
}

int ReportSezioniModelIndex::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention children belong to the first column; otherwise the options cell would
    // have the same subtree again.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const IReportItem *item = parent.isValid() ? GetItemDaIndice(parent) : m_root;
    return Figli(item).size();
}

int ReportSezioniModelIndex::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return kColonne;
}

bool ReportSezioniModelIndex::hasChildren(const QModelIndex &parent) const
{
    // Counts the children as shown, so an item that holds nothing but empty sections without row
    // cannot be expanded.
    return rowCount(parent) > 0;
}

QVariant ReportSezioniModelIndex::headerData(int section, Qt::Orientation orientation,
                                             int role) const
{
    Q_UNUSED(orientation)
    if (role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Description");
    if (section == 1)
        return tr("Options");
    return QVariant();
}

Qt::ItemFlags ReportSezioniModelIndex::flags(const QModelIndex &index) const
{
    const IReportItem *item = GetItemDaIndice(index);
    if (!item)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The standard delegate toggles a check box only with this flag, so rows never reach setData
    // from a click.
    if (index.column() == 0 && ConCasella(item))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QString ReportSezioniModelIndex::TestoOpzioni(const IReportItem *item) const
{
    const ParametriReport *parameters = item->GetParametri();
    QString text;
    if (parameters->GetEscludiFigli().value)
        text = tr("[exclude childs]");
    // Replaces the text about the children instead of adding to it: with all three options set the
    // cell reads "[exclude row] [new page]".
    if (parameters->GetEscludiRiga().value)
        text = tr("[exclude row]");
    if (parameters->GetNuovaPagina().value) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += tr("[new page]");
    }
    return text;
}

QVariant ReportSezioniModelIndex::data(const QModelIndex &index, int role) const
{
    const IReportItem *item = GetItemDaIndice(index);
    if (!item || !item->GetParametri())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0) {
            QString text = item->GetParametri()->GetTestoTipo();
            if (!text.isEmpty())
                text += QLatin1Char(' ');
            // The explicit QString keeps this convertible to QVariant even where + yields a string
            // builder expression.
            return QString(text + item->GetDescrizioneCompleta());
        }
        if (index.column() == 1)
            return TestoOpzioni(item);
        return QVariant();
    case Qt::FontRole:
        if (InGrassetto(item)) {
            QFont font;
            font.setWeight(QFont::Bold);
            return font;
        }
        return QVariant();
    case Qt::ForegroundRole:
        // SezioneNascostaSopra starts at the parent, so by that test an unticked section greys
        // what lies below it and not itself.
        if (EsclusoDaAntenato(item) || SezioneNascostaSopra(item))
            return QColor(Qt::lightGray);
        return QVariant();
    case Qt::CheckStateRole:
        // The box shows the opposite of the stored option: ticked means printed. setData inverts
        // it back.
        if (index.column() == 0 && ConCasella(item))
            return item->GetParametri()->GetEscludiSezione().value ? Qt::Unchecked : Qt::Checked;
        return QVariant();
    default:
        return QVariant();
    }
}

bool ReportSezioniModelIndex::setData(const QModelIndex &index, const QVariant &value, int role)
{
    IReportItem *item = GetItemDaIndice(index);
    if (!item || role != Qt::CheckStateRole)
        return false;
    // A check state for the options column counts as handled but changes nothing.
    if (index.column() == 1)
        return true;
    if (index.column() != 0)
        return false;
    // Unchecked is 0 and becomes false, so the section is excluded; Checked is 2 and becomes true,
    // so it is included.
    item->GetParametri()->SetEscludiSezione(TriStateBool(!value.toBool()));
    notifyItemChangeChildrens(index);
    return true;
}

bool ReportSezioniModelIndex::EsclusoDaAntenato(const IReportItem *item)
{
    const IReportItem *child = item;
    const IReportItem *parent = item ? item->GetParent() : nullptr;
    // Follows the real parents, not those of PadreModello, so sections without a row have their
    // say too. Each step asks about the child on the path: an item is left out as well when its
    // grandparent excludes its parent.
    while (parent) {
        if (parent->EscludiItem(child))
            return true;
        child = parent;
        parent = parent->GetParent();
    }
    return false;
}

bool ReportSezioniModelIndex::SezioneNascostaSopra(const IReportItem *item)
{
    for (const IReportItem *parent = item ? item->GetParent() : nullptr; parent;
         parent = parent->GetParent()) {
        if (ConCasella(parent) && parent->GetParametri() &&
            parent->GetParametri()->GetEscludiSezione().value)
            return true;
    }
    return false;
}

IReportItem *ReportSezioniModelIndex::GetItemDaIndice(const QModelIndex &index) const
{
    // The internal pointer is an item only in indexes this model made. An index of a proxy model
    // has to be mapped to the source first, or it gives null here.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<IReportItem *>(index.internalPointer());
}

bool ReportSezioniModelIndex::IsVisibile(const QModelIndex &index) const
{
    const IReportItem *item = GetItemDaIndice(index);
    return item && item->IsVisibile();
}

QString ReportSezioniModelIndex::GetDescrizione(const QModelIndex &index) const
{
    const IReportItem *item = GetItemDaIndice(index);
    return item ? item->GetDescrizione() : QString();
}

bool ReportSezioniModelIndex::GetNascondiFigli(const QModelIndex &index) const
{
    const IReportItem *item = GetItemDaIndice(index);
    return item && item->GetParametri()->GetEscludiFigli().value;
}

bool ReportSezioniModelIndex::GetNuovaPagina(const QModelIndex &index) const
{
    const IReportItem *item = GetItemDaIndice(index);
    return item && item->GetParametri()->GetNuovaPagina().value;
}

QString ReportSezioniModelIndex::GetTestoFlags(const QModelIndex &index) const
{
    const IReportItem *item = GetItemDaIndice(index);
    return item ? item->GetParametri()->GetTestoFlags() : QString();
}

QString ReportSezioniModelIndex::GetGruppoPercentuale(const QModelIndex &index) const
{
    const IReportItem *item = GetItemDaIndice(index);
    return item ? item->GetParametri()->GetGruppoPercentuale().value : QString();
}

int ReportSezioniModelIndex::GetLivelloEscluso(const QModelIndex &index) const
{
    const IReportItem *item = GetItemDaIndice(index);
    if (!item)
        return 0;
    const TriStateInt level = item->GetParametri()->GetLivelloEscluso();
    // An unset level reads as 0, and SetLivelloEscluso turns 0 back into unset, so a value that
    // was read can be written back unchanged.
    return level.IsSet() ? level.value : 0;
}

bool ReportSezioniModelIndex::GetGruppoTotale(const QModelIndex &index) const
{
    const IReportItem *item = GetItemDaIndice(index);
    if (!item)
        return false;
    const TriStateInt level = item->GetParametri()->GetLivello();
    // Any set level other than 1 is not a total either.
    return level.IsSet() && level.value == 1;
}

bool ReportSezioniModelIndex::GetComeConto(const QModelIndex &index) const
{
    const IReportItem *item = GetItemDaIndice(index);
    return item && item->GetParametri()->GetComeConto().value;
}

void ReportSezioniModelIndex::SetRigaInclusa(const QModelIndex &index, bool included)
{
    if (IReportItem *item = GetItemDaIndice(index)) {
        // The option is stored as an exclusion, hence the negation. The children are refreshed
        // with the row.
        item->GetParametri()->SetEscludiRiga(TriStateBool(!included));
        notifyItemChangeChildrens(index);
    }
}

void ReportSezioniModelIndex::SetDescrizione(const QModelIndex &index, const QString &text)
{
    if (IReportItem *item = GetItemDaIndice(index)) {
        item->SetDescrizione(text);
        // The description shows on the item's own line only, so no other line is refreshed.
        notifyItemChange(index);
    }
}

void ReportSezioniModelIndex::SetNascondiFigli(const QModelIndex &index, bool hide)
{
    if (IReportItem *item = GetItemDaIndice(index)) {
        item->GetParametri()->SetEscludiFigli(TriStateBool(hide));
        notifyItemChangeChildrens(index);
    }
}

void ReportSezioniModelIndex::SetNascondiSezione(const QModelIndex &index, bool hide)
{
    if (IReportItem *item = GetItemDaIndice(index)) {
        item->GetParametri()->SetEscludiSezione(TriStateBool(hide));
        notifyItemChangeChildrens(index);
    }
}

void ReportSezioniModelIndex::SetNuovaPagina(const QModelIndex &index, bool newPage)
{
    if (IReportItem *item = GetItemDaIndice(index)) {
        item->GetParametri()->SetNuovaPagina(TriStateBool(newPage));
        notifyItemChange(index);
    }
}

void ReportSezioniModelIndex::SetTestoFlags(const QModelIndex &index, const QString &text)
{
    if (IReportItem *item = GetItemDaIndice(index)) {
        item->GetParametri()->SetTestoFlags(text);
        // The whole group of siblings is refreshed, not just this line.
        notifyItemChangeSiblings(index);
    }
}

void ReportSezioniModelIndex::SetGruppoPercentuale(const QModelIndex &index, const QString &groupId)
{
    if (IReportItem *item = GetItemDaIndice(index)) {
        // An empty id is stored as unset, not as a set but empty text.
        item->GetParametri()->SetGruppoPercentuale(groupId.isEmpty() ? TriStateQString()
                                                                     : TriStateQString(groupId));
        notifyItemChange(index);
    }
}

void ReportSezioniModelIndex::SetLivelloEscluso(const QModelIndex &index, int level)
{
    if (IReportItem *item = GetItemDaIndice(index)) {
        item->GetParametri()->SetLivelloEscluso(level >= 1 ? TriStateInt(level) : TriStateInt());
        notifyItemChangeChildrens(index);
    }
}

void ReportSezioniModelIndex::SetGruppoTotale(const QModelIndex &index, bool total)
{
    if (IReportItem *item = GetItemDaIndice(index)) {
        // Turning the total off unsets the level altogether, so a level other than 1 is removed as
        // well.
        item->GetParametri()->SetLivello(total ? TriStateInt(1) : TriStateInt());
        notifyItemChange(index);
    }
}

void ReportSezioniModelIndex::SetComeConto(const QModelIndex &index, bool asAccount)
{
    if (IReportItem *item = GetItemDaIndice(index)) {
        item->GetParametri()->SetComeConto(TriStateBool(asAccount));
        notifyItemChangeSiblings(index);
    }
}

void ReportSezioniModelIndex::notifyItemChangeAll()
{
    // Covers the top-level lines across both columns. An empty tree sends no signal, since there
    // would be no valid last index.
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, kColonne - 1));
}

void ReportSezioniModelIndex::notifyItemChange(const QModelIndex &index)
{
    // Runs from the given cell to the last column, so callers pass the first-column index to
    // refresh the whole line.
    if (index.isValid())
        emit dataChanged(index, index.sibling(index.row(), kColonne - 1));
}

void ReportSezioniModelIndex::notifyItemChangeChildrens(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    emit dataChanged(index, index);
    // Children hang on the first column, so an index of the options column has to be moved there;
    // rowCount would give 0 for it.
    const QModelIndex first = index.sibling(index.row(), 0);
    const int rows = rowCount(first);
    // The parameter hides the method of the same name, hence this->index.
    if (rows > 0)
        emit dataChanged(this->index(0, 0, first), this->index(rows - 1, 0, first));
}

void ReportSezioniModelIndex::notifyItemChangeSiblings(const QModelIndex &index)
{
    // A top-level item has an invalid parent, and so does an invalid index: both refresh all the
    // top-level lines.
    const QModelIndex parent = index.isValid() ? index.parent() : QModelIndex();
    if (parent.isValid())
        notifyItemChangeChildrens(parent);
    else
        notifyItemChangeAll();
}
