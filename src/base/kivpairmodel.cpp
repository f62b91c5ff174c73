/*
 * Holds an ordered list of key and value pairs and shows it to Qt views as two columns, or as the
 * key alone. Outside a refill, the methods announce each change with the matching Qt begin and end
 * calls or signals. Between BeginRefill and EndRefill they change coppie silently, because the
 * surrounding model reset makes the views read everything again. Sorting goes through Reorder,
 * which moves pairs and persistent indexes together.
 */
#include "kivpairmodel.h"

#include "contcampo.h"
#include "listacontcampo.h"

#include <QItemSelection>

#include <algorithm>
#include <numeric>

namespace {
// Columns of the list records: the key, the text shown, and the mark of a chosen entry.
constexpr int kKeyColumn = 1;
constexpr int kTextColumn = 3;
constexpr int kSelectedColumn = 6;
} // namespace

KivPairModel::KivPairModel(QObject *parent) : QAbstractTableModel(parent) {}

int KivPairModel::rowCount(const QModelIndex &parent) const
{
    // Counting the pairs under every cell too would give a tree view endless levels.
    return parent.isValid() ? 0 : coppie.size();
}

int KivPairModel::columnCount(const QModelIndex & /*parent*/) const
{
    // A hidden value stays stored, so kivGetValue and the search by value still work in key-only
    // mode.
    return soloChiave ? 1 : 2;
}

QVariant KivPairModel::data(const QModelIndex &index, int role) const
{
    // A combo box without a current entry asks for the data of the invalid index (its icon and
    // text of "no entry"): a legal question whose answer is nothing. Only an index that claims
    // to be valid and is not one of ours is a caller's fault worth the model's warning.
    if (!index.isValid())
        return QVariant();
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const Coppia &pair = coppie.at(index.row());
    return index.column() == 0 ? pair.chiave : pair.valore;
}

// Sorts row numbers instead of the pairs themselves, because the mapping from old to new rows is
// needed afterwards for the persistent indexes. less must be a strict ordering: false for equal
// pairs.
template <typename Less> void KivPairModel::Reorder(Less less)
{
    const int count = coppie.size();
    QVector<int> order(count); // order[new row] = old row
    std::iota(order.begin(), order.end(), 0);
    // Stable, so pairs that compare equal keep the order the user saw.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return less(coppie.at(a), coppie.at(b)); });
    bool moved = false;
    for (int row = 0; row < count && !moved; ++row)
        moved = order.at(row) != row;
    // An order that is already right ends here, without layout signals to the views.
    if (!moved)
        return;
    // The pending reset invalidates persistent indexes anyway, so inside a refill only the pairs
    // are moved.
    if (m_refilling > 0) {
        QVector<Coppia> sorted;
        sorted.reserve(count);
        for (int row = 0; row < count; ++row)
            sorted.append(coppie.at(order.at(row)));
        coppie.swap(sorted);
        return;
    }

    // Without the layout change a view keeps painting the old order and its selection
    // would point at other pairs than the ones the user chose.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The inverse of order. Keys C, A, B sorted ascending give order 1, 2, 0 and newRowOf 2, 0, 1:
    // old row 0, holding C, is now row 2.
    QVector<int> newRowOf(count);
    QVector<Coppia> sorted;
    sorted.reserve(count);
    for (int row = 0; row < count; ++row) {
        newRowOf[order.at(row)] = row;
        sorted.append(coppie.at(order.at(row)));
    }
    coppie.swap(sorted);
    // Read only after layoutAboutToBeChanged, because selection models and proxies may create
    // persistent indexes in answer to that signal.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &old : from)
        to.append(index(newRowOf.at(old.row()), old.column()));
    // The two lists must correspond position by position, which the loop over from ensures.
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void KivPairModel::sort(int column, Qt::SortOrder order)
{
    // Every column other than 0 sorts by the value.
    const bool byKey = column == 0;
    const auto text = [byKey](const Coppia &pair) -> const QString & {
        return byKey ? pair.chiave : pair.valore;
    };
    if (order == Qt::AscendingOrder) {
        Reorder([&](const Coppia &a, const Coppia &b) {
            return QString::compare(text(a), text(b), Qt::CaseInsensitive) < 0;
        });
    } else {
        Reorder([&](const Coppia &a, const Coppia &b) {
            return QString::compare(text(a), text(b), Qt::CaseSensitive) > 0;
        });
    }
}

void KivPairModel::SortByKey()
{
    // Without rows the range announced below would end at row -1.
    if (coppie.isEmpty())
        return;
    Reorder([](const Coppia &a, const Coppia &b) {
        return QString::compare(a.chiave, b.chiave, Qt::CaseSensitive) < 0;
    });
    // Sent even when Reorder found nothing to move.
    if (m_refilling == 0)
        emit dataChanged(index(0, 0), index(coppie.size() - 1, columnCount() - 1));
}

void KivPairModel::kivAppendPair(const QString &key, const QString &value, int flags)
{
    const int row = coppie.size();
    if (m_refilling > 0) {
        coppie.append(Coppia{key, value, flags});
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    coppie.append(Coppia{key, value, flags});
    endInsertRows();
}

void KivPairModel::kivAppendPairs(const QVector<Coppia> &pairs)
{
    if (pairs.isEmpty())
        return;
    const int first = coppie.size();
    // The last row is inclusive: 3 pairs added to 5 rows are announced as rows 5 to 7.
    if (m_refilling == 0)
        beginInsertRows(QModelIndex(), first, first + pairs.size() - 1);
    if (coppie.isEmpty())
        coppie = pairs;
    else
        coppie += pairs;
    if (m_refilling == 0)
        endInsertRows();
}

void KivPairModel::kivAddPair(const QString &key, const QString &value)
{
    kivAppendPair(key, value, 0);
}

void KivPairModel::kivAddKey(const QString &text)
{
    kivAddPair(text, text);
}

// A row equal to the count appends the pair; a row outside the list changes nothing. The new pair
// has no flags set.
void KivPairModel::kivInsertPairAt(int row, const QString &key, const QString &value)
{
    // An insertion announced outside the rows would corrupt every attached view.
    if (row < 0 || row > coppie.size())
        return;
    if (m_refilling > 0) {
        coppie.insert(row, Coppia{key, value, 0});
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    coppie.insert(row, Coppia{key, value, 0});
    endInsertRows();
}

void KivPairModel::kivRemovePair(int row)
{
    if (row < 0 || row >= coppie.size())
        return;
    if (m_refilling > 0) {
        coppie.remove(row);
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    coppie.remove(row);
    endRemoveRows();
}

// Takes the pairs with their flags, but leaves this model's key-only mode as it is.
void KivPairModel::kivSetPairs(const KivPairModel &other)
{
    BeginRefill();
    coppie = other.coppie;
    EndRefill();
}

void KivPairModel::kivClear()
{
    BeginRefill();
    coppie.clear();
    EndRefill();
}

void KivPairModel::BeginRefill()
{
    // Refills nest: only the outermost call starts the reset. Depths 1, 2, 1, 0 give one
    // beginResetModel and one endResetModel.
    if (m_refilling++ == 0)
        beginResetModel();
}

void KivPairModel::EndRefill()
{
    // An EndRefill without its BeginRefill is ignored; a negative count would keep the next
    // BeginRefill from starting a reset.
    if (m_refilling <= 0)
        return;
    if (--m_refilling == 0)
        endResetModel();
}

QString KivPairModel::kivGetKey(int row) const
{
    return row >= 0 && row < coppie.size() ? coppie.at(row).chiave : QString();
}

QString KivPairModel::kivGetValue(int row) const
{
    return row >= 0 && row < coppie.size() ? coppie.at(row).valore : QString();
}

// A row outside the list empties both strings, so old contents of the caller's variables do not
// survive.
void KivPairModel::kivGetPair(int row, QString &key, QString &value) const
{
    key = kivGetKey(row);
    value = kivGetValue(row);
}

bool KivPairModel::kivTestFlag(int row, int mask) const
{
    // One common bit is enough: flags 4 with mask 6 gives true.
    return row >= 0 && row < coppie.size() && (coppie.at(row).flags & mask) != 0;
}

bool KivPairModel::Matches(const QString &candidate, const QString &text, int mode)
{
    // Equality respects case, while the other two modes ignore it. An unknown mode matches
    // nothing, so the searches return -1.
    switch (mode) {
    case FindEqual:
        return candidate == text;
    case FindStartsWith:
        return candidate.startsWith(text, Qt::CaseInsensitive);
    case FindContains:
        return candidate.contains(text, Qt::CaseInsensitive);
    default:
        return false;
    }
}

int KivPairModel::kivFindRowFromKey(const QString &text, int mode) const
{
    // With duplicate keys the lowest row wins.
    for (int row = 0; row < coppie.size(); ++row) {
        if (Matches(coppie.at(row).chiave, text, mode))
            return row;
    }
    return -1;
}

int KivPairModel::kivFindRowFromValue(const QString &text, int mode) const
{
    for (int row = 0; row < coppie.size(); ++row) {
        if (Matches(coppie.at(row).valore, text, mode))
            return row;
    }
    return -1;
}

// Appends one pair for each column number up to the record's highest, with the number as the key.
// Rows already present stay.
void KivPairModel::kivFillContCampo(const ContCampo &record)
{
    const int last = record.GetMaxColonna();
    for (int column = ContCampo::MinColonna; column <= last; ++column) {
        QString text;
        record.GetString(column, text);
        kivAddPair(QString::number(column), text);
    }
}

// Replaces the present pairs, but adds to the selection without clearing it first.
void KivPairModel::kivFillListaCc(const ListaContCampo &records, QItemSelection *selection)
{
    kivClear();
    for (int i = 0; i < records.GetCount(); ++i) {
        const ContCampo &record = records.At(i);
        QString key;
        QString text;
        record.GetString(kKeyColumn, key);
        record.GetString(kTextColumn, text);
        kivAddPair(key, text);
        if (selection && record.HasAnyValue(kSelectedColumn, kSelectedColumn, kSelectedColumn)) {
            // The pair just appended is the last row.
            const int row = coppie.size() - 1;
            // The last column shown, so a key-only list still gets a valid range.
            selection->append(QItemSelectionRange(index(row, 0), index(row, columnCount() - 1)));
        }
    }
}

void KivPairModel::kivSetKeyOnly(bool on)
{
    // Repeating the current mode must stop here, or a column change would be announced that does
    // not happen.
    if (on == soloChiave)
        return;
    if (m_refilling > 0) {
        soloChiave = on;
    } else if (on) {
        // columnCount reads soloChiave, so the flag has to change between the begin and end calls.
        beginRemoveColumns(QModelIndex(), 1, 1);
        soloChiave = true;
        endRemoveColumns();
    } else {
        beginInsertColumns(QModelIndex(), 1, 1);
        soloChiave = false;
        endInsertColumns();
    }
}
