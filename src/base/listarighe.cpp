/*
 * Holds a table of rows with a running row counter, and offers edits, searches, filters, sorting
 * and lookup by a four-part key kept in the rows' own cells. Writes get at the rows through Righe,
 * Riga or RigaCella, or call Stamp themselves where the key index can stay as it is. Stamp gives
 * the list a new stamp and logs the change, which lets ChangesSince tell a reader what to catch up
 * with. The key index is a cache: writes that may move rows or alter key parts mark it invalid,
 * and FindSystemKey rebuilds it at the next lookup. Code that changes m_righe directly has to see
 * to both the stamp and the index.
 */
#include "listarighe.h"

#include "apptext.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "cstringw.h"
#include "kivassert.h"
#include "strucampichiavisort.h"
#include "strurigheestrai.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// The writes a list keeps for its readers.
constexpr int kKeptChanges = 256;

// One progress step; false once the user cancelled. Without a service nothing cancels.
bool ListProgressStep()
{
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step();
}

QString Cell(const TipoRiga &row, int ncd)
{
    QString text;
    row.GetCampo(ncd, text);
    return text;
}

} // namespace

// The seed runs through the parts in a fixed order, so the hash depends on which part holds a text
// as well as on the text itself.
uint qHash(const ListaRighe::SystemKey &key, uint seed)
{
    QtPrivate::QHashCombine hash;
    seed = hash(seed, key.section);
    seed = hash(seed, key.key);
    seed = hash(seed, key.subKey);
    return hash(seed, key.fourth);
}

// Logs one write as a link from the old stamp to the new one. Other lists draw from the same
// counter, so the numbers may jump: a list at stamp 7 that writes after another list took 8 logs
// before 7, after 9. Relaxed order is enough, because the counter only has to hand out distinct
// numbers.
void ListaRighe::Stamp(Change::Kind kind, int first, int count, int column)
{
    // Lists are written on the GUI thread, but a worker may read a list and its stamp.
    static std::atomic<quint64> counter{0};
    const quint64 before = m_stamp;
    m_stamp = counter.fetch_add(1, std::memory_order_relaxed) + 1;
    // Enough for the writes of a row typed and posted; the oldest half goes at once, so
    // that a long run of writes moves the kept ones seldom.
    if (m_changes.size() >= kKeptChanges)
        m_changes.remove(0, kKeptChanges / 2);
    Change change;
    change.before = before;
    change.after = m_stamp;
    change.first = first;
    change.count = count;
    change.column = column;
    change.kind = kind;
    m_changes.append(change);
}

// Gives the writes made after the given stamp, oldest first. True with no changes means the reader
// is up to date. False means the stamp is not in the kept history, because it is too old or
// belongs to another list, so the reader has to take the whole list again.
bool ListaRighe::ChangesSince(quint64 stamp, QVector<Change> &changes) const
{
    changes.clear();
    if (stamp == m_stamp)
        return true;
    // Stamps come from one count for the whole program, so a write that followed this
    // stamp in this list's history is the only one with it as its before.
    for (int i = m_changes.size() - 1; i >= 0; --i) {
        if (m_changes.at(i).before == stamp) {
            changes = m_changes.mid(i);
            return true;
        }
    }
    return false;
}

// Use this for writes that may shift rows or touch several of them. Stamp and index are dealt with
// before the array is handed out, so the range passed in describes the list as it is before the
// write.
QVector<TipoRiga> &ListaRighe::Righe(Change::Kind kind, int first, int count)
{
    m_systemKeyIndexValid = false;
    Stamp(kind, first, count);
    return m_righe;
}

// The index is not checked here, so callers test it first. The non-const access detaches the array
// if a copy of the list shares it, which makes references taken earlier with at() unfit for
// reading the new state.
TipoRiga &ListaRighe::Riga(int index)
{
    m_systemKeyIndexValid = false;
    Stamp(Change::Rows, index, 1);
    return m_righe[index];
}

// Like Riga, but for a single known column: the log names the column, and the key index is dropped
// only when that column is one of the key parts.
TipoRiga &ListaRighe::RigaCella(int index, int ncd)
{
    if (ncd >= SYSKEY_SEZIONE && ncd <= SYSKEY_QUARTA)
        m_systemKeyIndexValid = false;
    Stamp(Change::Rows, index, 1, ncd);
    return m_righe[index];
}

void ListaRighe::Clear()
{
    Righe(Change::Removed, 0, m_righe.size()).clear();
    m_contatore = 0;
    m_tipo = TIPO_NONDEFINITO;
}

// Unlike Clear, this keeps m_tipo, so the list can be refilled as the same kind. The counter
// restarts, and the next numbered row gets 1.
void ListaRighe::RemoveAll()
{
    Righe(Change::Removed, 0, m_righe.size()).clear();
    m_contatore = 0;
}

bool ListaRighe::GetRiga(int index, TipoRiga &row) const
{
    if (!IsValidIndex(index))
        return false;
    row = m_righe.at(index);
    return true;
}

const TipoRiga &ListaRighe::At(int index) const
{
    static const TipoRiga empty;
    KIV_ASSERT(IsValidIndex(index), return empty);
    return m_righe.at(index);
}

bool ListaRighe::GetCampo(int index, int ncd, QString &text) const
{
    if (!IsValidIndex(index)) {
        text.clear();
        return false;
    }
    return m_righe.at(index).GetCampo(ncd, text);
}

void ListaRighe::Reserve(int n)
{
    // Growing may move the array but changes no row, hence the empty range in the log.
    if (n > m_righe.capacity())
        Righe(Change::Rows, 0, 0).reserve(n);
}

void ListaRighe::AppendRiga(const TipoRiga &row, bool newNumber)
{
    InsertAt(m_righe.size(), row, newNumber);
}

// Takes the rows over and leaves the caller's vector empty. They keep the numbers they came with,
// and m_contatore does not move.
void ListaRighe::AppendRighe(QVector<TipoRiga> &rows)
{
    if (m_righe.isEmpty()) {
        // Swapped, so that rows and this list never share one array: the list's writes
        // detach only when a copy of the list exists.
        Righe(Change::Inserted, 0, rows.size()).swap(rows);
        rows.clear();
        return;
    }
    Righe(Change::Inserted, m_righe.size(), rows.size()).reserve(m_righe.size() + rows.size());
    for (const TipoRiga &row : std::as_const(rows))
        m_righe.append(row);
    rows.clear();
}

bool ListaRighe::InsertAt(int index, const TipoRiga &row, bool newNumber)
{
    if (index < 0 || index > m_righe.size())
        return false;
    // The copy carries the new number without altering the caller's row, and it also stays valid
    // if row refers to an element of this list that the insert moves.
    TipoRiga copy(row);
    if (newNumber)
        copy.SetNumero(++m_contatore);
    Righe(Change::Inserted, index, 1).insert(index, copy);
    return true;
}

void ListaRighe::AppendAll(const ListaRighe &other, bool newNumbers)
{
    // A copy first: appending a list to itself must not read rows it is adding.
    const QVector<TipoRiga> rows = other.m_righe;
    Reserve(m_righe.size() + rows.size());
    for (const TipoRiga &row : rows)
        AppendRiga(row, newNumbers);
}

bool ListaRighe::RemoveAt(int index)
{
    if (!IsValidIndex(index))
        return false;
    Righe(Change::Removed, index, 1).remove(index);
    return true;
}

bool ListaRighe::SetRiga(int index, const TipoRiga &row)
{
    if (!IsValidIndex(index))
        return false;
    Riga(index) = row;
    return true;
}

// An equal text is not written, so it costs neither a stamp nor a detach, and readers see no
// change. The result is still 0, since only a bad index is an error.
int ListaRighe::SetCampo(int index, int ncd, const QString &text)
{
    if (!IsValidIndex(index))
        return ERR_INDICE;
    if (!m_righe.at(index).IsCampoEqual(ncd, text))
        RigaCella(index, ncd).SetCampo(ncd, text);
    return 0;
}

int ListaRighe::SetCampi(int index, const ContCampoVoce *cells, int count)
{
    if (!IsValidIndex(index))
        return ERR_INDICE;
    // The cells may include key parts, so the write goes through Riga, which always drops the key
    // index.
    if (m_righe.at(index).CampiValori().WouldChange(cells, count))
        Riga(index).SetCampi(cells, count);
    return 0;
}

int ListaRighe::SetCampoNumero(int index, int ncd, QString &amount, int decimals, int method,
                               int operation)
{
    if (!IsValidIndex(index))
        return ERR_INDICE;
    RigaCella(index, ncd).SetCampoNumero(ncd, amount, decimals, method, operation);
    return 0;
}

int ListaRighe::SetCampoSecondario(int index, int ncd, const QString &text)
{
    if (!IsValidIndex(index))
        return ERR_INDICE;
    // The key parts live in the main map only.
    Stamp(Change::Rows, index, 1);
    m_righe[index].SetCampoSecondario(ncd, text);
    return 0;
}

// The result tells whether the index was valid, not whether a cell was removed.
bool ListaRighe::RemoveCampoAt(int index, int ncd)
{
    if (!IsValidIndex(index))
        return false;
    if (m_righe.at(index).HasCampo(ncd))
        RigaCella(index, ncd).RemoveCampo(ncd);
    return true;
}

// False covers both a bad index and a mark the row already has. The mark is not part of the key,
// so the index is left alone.
bool ListaRighe::SetStato(int index, int mark)
{
    if (!IsValidIndex(index) || m_righe.at(index).GetStato() == mark)
        return false;
    Stamp(Change::Rows, index, 1);
    return m_righe[index].SetStato(mark);
}

// Each row that has the column gets its own entry in the log. On a long table these entries can
// push out the older history, and ChangesSince then answers false for earlier stamps.
void ListaRighe::RemoveCampoAll(int ncd)
{
    for (int i = 0; i < m_righe.size(); ++i) {
        if (m_righe.at(i).HasCampo(ncd))
            Riga(i).RemoveCampo(ncd);
    }
}

void ListaRighe::RenameColumn(int oldNcd, int newNcd)
{
    for (int i = 0; i < m_righe.size(); ++i) {
        const TipoRiga &row = m_righe.at(i);
        if (!row.HasCampo(oldNcd, newNcd))
            continue;
        // Both maps are copied and changed before Riga is called, because Riga may detach the
        // array and row would then still refer to the old one.
        ContCampo values = row.CampiValori();
        ContCampo secondary = row.CampiSecondari();
        values.SpostaColonna(oldNcd, newNcd);
        secondary.SpostaColonna(oldNcd, newNcd);
        TipoRiga &target = Riga(i);
        target.SetCampiValori(values);
        target.SetCampiSecondari(secondary);
    }
}

bool ListaRighe::ReplaceValue(int ncd, const QString &oldText, const QString &newText)
{
    bool changed = false;
    for (int i = 0; i < m_righe.size(); ++i) {
        if (m_righe.at(i).IsCampoEqual(ncd, oldText) && oldText != newText) {
            Riga(i).SetCampo(ncd, newText);
            changed = true;
        }
    }
    return changed;
}

void ListaRighe::TrimColumn(int ncd)
{
    for (int i = 0; i < m_righe.size(); ++i) {
        const QString text = Cell(m_righe.at(i), ncd);
        const QString trimmed = text.trimmed();
        if (trimmed != text)
            Riga(i).SetCampo(ncd, trimmed);
    }
}

// Rewrites the column's numbers with one rounding rule. Empty cells and values that CDecimal
// reports as special stay as they are, and a cell already in the wanted form is not written, so a
// second run with the same arguments normally logs nothing.
void ListaRighe::ReformatNumbers(int ncd, int decimals, int method, bool zeroAsText)
{
    const CArrotonda rule(decimals, method);
    for (int i = 0; i < m_righe.size(); ++i) {
        const QString text = Cell(m_righe.at(i), ncd);
        if (text.isEmpty())
            continue;
        const CDecimal amount(text);
        if (amount.IsSpecial())
            continue;
        const QString formatted = amount.GetAsQString(rule, zeroAsText);
        if (formatted != text)
            Riga(i).SetCampo(ncd, formatted);
    }
}

// Returns the first match in list order. Without one, index is set to -1, so whatever the caller
// had in it is lost.
bool ListaRighe::FindValue(int ncd, const QString &text, int &index) const
{
    for (int i = 0; i < m_righe.size(); ++i) {
        if (m_righe.at(i).IsCampoEqual(ncd, text)) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool ListaRighe::FindValues2(int ncd1, const QString &text1, int ncd2, const QString &text2,
                             int &index) const
{
    for (int i = 0; i < m_righe.size(); ++i) {
        const TipoRiga &row = m_righe.at(i);
        if (row.IsCampoEqual(ncd1, text1) && row.IsCampoEqual(ncd2, text2)) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool ListaRighe::FindValues3(int ncd1, const QString &text1, int ncd2, const QString &text2,
                             int ncd3, const QString &text3, int &index) const
{
    for (int i = 0; i < m_righe.size(); ++i) {
        const TipoRiga &row = m_righe.at(i);
        if (row.IsCampoEqual(ncd1, text1) && row.IsCampoEqual(ncd2, text2) &&
            row.IsCampoEqual(ncd3, text3)) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool ListaRighe::FindRowId(int number, int &index) const
{
    for (int i = 0; i < m_righe.size(); ++i) {
        if (m_righe.at(i).GetNumero() == number) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

// Stops as soon as max matches are found, so a max of 1 is a cheap test for existence. The count
// is raised before it is compared, so with 0 or a negative max the two never meet and the whole
// list is counted.
int ListaRighe::CountValue(int ncd, const QString &text, int max) const
{
    if (ncd <= 0)
        return 0;
    int count = 0;
    for (const TipoRiga &row : m_righe) {
        if (row.IsCampoEqual(ncd, text) && ++count == max)
            break;
    }
    return count;
}

int ListaRighe::CountValues3(int ncd1, const QString &text1, int ncd2, const QString &text2,
                             int ncd3, const QString &text3, int max) const
{
    int count = 0;
    for (const TipoRiga &row : m_righe) {
        // The count comes last in the condition, so it rises only for a row on which all three
        // columns match.
        if (row.IsCampoEqual(ncd1, text1) && row.IsCampoEqual(ncd2, text2) &&
            row.IsCampoEqual(ncd3, text3) && ++count == max)
            break;
    }
    return count;
}

// The kind picks the test: 0 and 1 look at the row's mark, 2 and 3 at its protection, and 4 at
// whether column ncd is present. The column matters for kind 4 only, and an unknown kind gives 0.
int ListaRighe::CountRows(int kind, int ncd) const
{
    int count = 0;
    for (const TipoRiga &row : m_righe) {
        bool counts = false;
        switch (kind) {
        case 0:
            counts = row.GetStato() == 2;
            break;
        case 1:
            counts = row.GetStato() == 1;
            break;
        case 2:
            counts = row.GetProtezione() == TipoRiga::PROT_PROTETTA;
            break;
        case 3:
            counts = row.GetProtezione() == TipoRiga::PROT_BLOCCATA;
            break;
        case 4:
            counts = row.HasCampo(ncd);
            break;
        default:
            return 0;
        }
        if (counts)
            ++count;
    }
    return count;
}

bool ListaRighe::AnyRowHasCampo(int ncd1, int ncd2, int ncd3) const
{
    for (const TipoRiga &row : m_righe) {
        if (row.CampiValori().HasAnyValue(ncd1, ncd2, ncd3))
            return true;
    }
    return false;
}

// Maps each text in the column to the positions of the rows that hold it, duplicates included;
// rows with an empty cell are left out. The index is a snapshot for the caller and does not follow
// later writes to the list.
bool ListaRighe::BuildKeyIndex(QMultiHash<QString, int> &index, int ncd) const
{
    index.clear();
    if (ncd == 0)
        return false;
    index.reserve(m_righe.size());
    for (int i = 0; i < m_righe.size(); ++i) {
        const QString text = Cell(m_righe.at(i), ncd);
        if (!text.isEmpty())
            index.insert(text, i);
    }
    return true;
}

// Keeps the rows that meet the condition and returns whether any were dropped. A condition that
// takes all rows returns at once, without a stamp.
bool ListaRighe::Extract(const StruRigheEstrai &condition)
{
    if (condition.tutteLeRighe)
        return false;
    const int count = m_righe.size();
    WaitToolOperation operation(AppText(AppText::WAIT_OPERAZIONEINCORSO).GetText(), count);

    // Failing rows are dropped by moving the kept ones forward, so an extract from a long
    // table is one pass instead of one removal per row.
    QVector<TipoRiga> &rows = Righe();
    int kept = 0;
    int examined = 0;
    while (examined < count) {
        const TipoRiga &row = rows.at(examined);
        const bool passes = condition.CondizioneVera(Cell(row, condition.colonna));
        if (passes) {
            if (kept != examined)
                rows[kept] = rows.at(examined);
            ++kept;
        }
        ++examined;
        if (!ListProgressStep())
            break;
    }
    // Cancelled: the rows not yet examined stay, after the kept ones.
    for (int i = examined; i < count; ++i, ++kept) {
        if (kept != i)
            rows[kept] = rows.at(i);
    }
    const bool deleted = kept < count;
    rows.resize(kept);
    return deleted;
}

// Fills out with protected copies of the matching rows. A condition for all rows copies the list
// whole, with its kind, counter and row protection; otherwise out keeps its own kind and its
// numbers start at 1. After a cancel, out holds the matches found so far.
void ListaRighe::ExtractTo(const StruRigheEstrai &condition, ListaRighe &out) const
{
    if (condition.tutteLeRighe) {
        out = *this;
        return;
    }
    if (&out == this) {
        // Extracting a list into itself: work from a copy so the source stays readable.
        const ListaRighe source(*this);
        source.ExtractTo(condition, out);
        return;
    }
    out.RemoveAll();
    // RemoveAll logged only the removal. The rows below go straight into m_righe, so this second
    // entry stands for them, and the key index is already invalid.
    out.Stamp(Change::Any);
    out.m_righe.reserve(m_righe.size());
    WaitToolOperation operation(AppText(AppText::WAIT_OPERAZIONEINCORSO).GetText(), m_righe.size());
    for (int i = 0; i < m_righe.size(); ++i) {
        const TipoRiga &row = m_righe.at(i);
        if (condition.CondizioneVera(Cell(row, condition.colonna))) {
            // Built in place: each copied row detaches once, not once per member set.
            out.m_righe.append(row);
            TipoRiga &copy = out.m_righe.last();
            copy.SetProtezione(TipoRiga::PROT_PROTETTA);
            // The position in the source leads back from the copy to its row. If rows 1 and 4
            // match, the copies get origins 1 and 4 and numbers 1 and 2.
            copy.SetRigaOrigine(i);
            copy.SetNumero(++out.m_contatore);
        }
        if (!ListProgressStep())
            break;
    }
}

// Sorts the whole list or, with soloSelezionate, only the rows from primaRiga to ultimaRiga; the
// rest stay in place. The ordinals are set to the current positions first, over the whole list, so
// that the sort can keep equal rows in their order.
void ListaRighe::Sort(const StruCampiChiaviSort &keys)
{
    const int count = m_righe.size();
    if (count == 0)
        return;
    QVector<TipoRiga> &rows = Righe();
    for (int i = 0; i < count; ++i)
        rows[i].SetOrdinale(i);

    int first = 0;
    int last = count - 1;
    if (keys.soloSelezionate) {
        // Both ends are clamped to the list: with 5 rows, a range of 2 to 9 becomes 2 to 4. A
        // range that comes out reversed or a single row long is left unsorted.
        first = qBound(0, keys.primaRiga, count - 1);
        last = qBound(0, keys.ultimaRiga, count - 1);
    }
    if (last <= first)
        return;

    QVector<const ContCampo *> maps;
    maps.reserve(last - first + 1);
    // The pointers lead into the rows themselves, so the rows must not be moved or detached before
    // SortOrder is done.
    for (int i = first; i <= last; ++i)
        maps.append(&rows.at(i).CampiValori());
    const QVector<int> order = keys.SortOrder(maps);

    QVector<TipoRiga> sorted;
    sorted.reserve(order.size());
    // The order counts from the start of the range. With first at 2, an order of 2, 0, 1 picks
    // rows 4, 2 and 3. They are gathered in a separate vector so that no row is overwritten before
    // it has been read.
    for (int position : order)
        sorted.append(rows.at(first + position));
    std::copy(sorted.cbegin(), sorted.cend(), rows.begin() + first);
}

// Computes one hash over the rows, in which each row's text is followed by the hash of the row
// before: h1 = H(row1), h2 = H(row2 + h1). A change to a hashed cell or to the order of the rows
// therefore carries through to the result. The columns to hash are listed as numbers in cells 1, 2
// and so on of the columns map, and their order counts too. If no row takes part, the result is
// empty.
void ListaRighe::HashChain(QString &result, const ContCampo &columns, bool lockedOnly) const
{
    result.clear();
    const int columnCount = columns.GetMaxColonna();
    QVector<int> ids;
    ids.reserve(columnCount);
    for (int c = 1; c <= columnCount; ++c) {
        QString id;
        columns.GetString(c, id);
        ids.append(CStringW::ToInt(id));
    }
    for (const TipoRiga &row : m_righe) {
        if (lockedOnly && row.GetProtezione() != TipoRiga::PROT_BLOCCATA)
            continue;
        QString text;
        for (int id : qAsConst(ids))
            text += Cell(row, id);
        text += result;
        result = CStringW::HashMd5(text);
    }
}

ListaRighe::SystemKey ListaRighe::KeyOf(const ContCampo &map)
{
    SystemKey key;
    map.GetString(SYSKEY_SEZIONE, key.section);
    map.GetString(SYSKEY_CHIAVE, key.key);
    map.GetString(SYSKEY_SOTTOCHIAVE, key.subKey);
    map.GetString(SYSKEY_QUARTA, key.fourth);
    return key;
}

// The first lookup after an invalidating write walks the list once to build the index, and later
// ones use the hash. This happens although the method is const. A key without a section is never
// found, so rows without one cannot be reached from here.
int ListaRighe::FindSystemKey(const SystemKey &key) const
{
    if (key.section.isEmpty())
        return -1;
    if (!m_systemKeyIndexValid) {
        m_systemKeyIndex.clear();
        m_systemKeyIndex.reserve(m_righe.size());
        for (int i = 0; i < m_righe.size(); ++i) {
            const SystemKey rowKey = KeyOf(m_righe.at(i).CampiValori());
            // The first row with a key wins, as a search in list order would find it.
            if (!m_systemKeyIndex.contains(rowKey))
                m_systemKeyIndex.insert(rowKey, i);
        }
        m_systemKeyIndexValid = true;
    }
    return m_systemKeyIndex.value(key, -1);
}

bool ListaRighe::SystemKeyExists(const QString &section, const QString &key, const QString &subKey,
                                 const QString &fourth) const
{
    return FindSystemKey({section, key, subKey, fourth}) >= 0;
}

// The map is both question and answer. Its key parts are read before it is emptied, and on success
// it becomes the values of the row found. On failure just the four key parts are left in it, and
// other columns the caller had set are gone.
bool ListaRighe::FindSystemKeyRow(ContCampo &map) const
{
    const SystemKey key = KeyOf(map);
    map = ContCampo();
    map.SetString(SYSKEY_SEZIONE, key.section);
    map.SetString(SYSKEY_CHIAVE, key.key);
    map.SetString(SYSKEY_SOTTOCHIAVE, key.subKey);
    map.SetString(SYSKEY_QUARTA, key.fourth);
    const int index = FindSystemKey(key);
    if (index < 0)
        return false;
    map = m_righe.at(index).CampiValori();
    return true;
}

// The key parts are taken out of the result, which leaves only the row's other columns.
bool ListaRighe::GetSystemKeyFields(ContCampo &map, const QString &section, const QString &key,
                                    const QString &subKey) const
{
    map = ContCampo();
    const int index = FindSystemKey({section, key, subKey, QString()});
    if (index < 0)
        return false;
    map = m_righe.at(index).CampiValori();
    map.Cancella(SYSKEY_SEZIONE);
    map.Cancella(SYSKEY_CHIAVE);
    map.Cancella(SYSKEY_SOTTOCHIAVE);
    map.Cancella(SYSKEY_QUARTA);
    return true;
}

bool ListaRighe::GetSystemKey(QString &value, const QString &section, const QString &key,
                              const QString &subKey) const
{
    value.clear();
    const int index = FindSystemKey({section, key, subKey, QString()});
    if (index < 0)
        return false;
    m_righe.at(index).GetCampo(SYSKEY_VALORE, value);
    return true;
}

bool ListaRighe::GetSystemKeyInt(int &value, const QString &section, const QString &key,
                                 const QString &subKey) const
{
    value = 0;
    QString text;
    if (!GetSystemKey(text, section, key, subKey))
        return false;
    value = CStringW::ToInt(text);
    return true;
}

bool ListaRighe::GetSystemKeyBool(bool &value, const QString &section, const QString &key,
                                  const QString &subKey) const
{
    value = false;
    QString text;
    if (!GetSystemKey(text, section, key, subKey))
        return false;
    // Presence of text is what counts, so a stored "0" reads as true. False is stored as an empty
    // value.
    value = !text.isEmpty();
    return true;
}

// Updates the first row with the map's key or appends a new one. False means that nothing was
// written: either the section is empty or the row already holds the same values. The map stands
// for the row's full values, so callers pass all the columns they want to keep.
bool ListaRighe::UpsertSystemKey(const ContCampo &map)
{
    const SystemKey key = KeyOf(map);
    if (key.section.isEmpty())
        return false;
    const int index = FindSystemKey(key);
    if (index >= 0) {
        if (m_righe.at(index).CampiValori().IsEqual(map))
            return false;
        // The key parts are the same, so the index stays valid.
        Stamp(Change::Rows, index, 1);
        m_righe[index].SetCampiValori(map);
        return true;
    }
    TipoRiga row;
    row.SetCampiValori(map);
    row.SetNumero(++m_contatore);
    Stamp(Change::Inserted, m_righe.size(), 1);
    m_righe.append(row);
    // The key was just looked up and not found, so adding its position keeps the index right
    // without a rebuild. The append moves no earlier row to another position.
    if (m_systemKeyIndexValid)
        m_systemKeyIndex.insert(key, m_righe.size() - 1);
    return true;
}

bool ListaRighe::SetSystemKey(const QString &value, const QString &section, const QString &key,
                              const QString &subKey)
{
    if (section.isEmpty())
        return false;
    ContCampo map;
    map.SetString(SYSKEY_SEZIONE, section);
    map.SetString(SYSKEY_CHIAVE, key);
    map.SetString(SYSKEY_SOTTOCHIAVE, subKey);
    map.SetString(SYSKEY_VALORE, value);
    return UpsertSystemKey(map);
}

bool ListaRighe::SetSystemKeyInt(int value, const QString &section, const QString &key,
                                 const QString &subKey)
{
    return SetSystemKey(QString::number(value), section, key, subKey);
}

// A fourth part already present in map stays there and counts as part of the key, while the other
// three are overwritten by the arguments.
bool ListaRighe::SetSystemKeyValue(const ContCampo &map, const QString &section, const QString &key,
                                   const QString &subKey)
{
    ContCampo row(map);
    row.SetString(SYSKEY_SEZIONE, section);
    row.SetString(SYSKEY_CHIAVE, key);
    row.SetString(SYSKEY_SOTTOCHIAVE, subKey);
    return UpsertSystemKey(row);
}

bool ListaRighe::MergeSystemKeys(const ListaRighe &other, const QString &section,
                                 const QString &key, const QString &subKey)
{
    // An empty argument matches any value, but the parts may only be left out from the right:
    // section and key with or without subKey, section alone, or nothing at all for a full merge. A
    // subKey without its key, or a key without its section, is refused.
    const bool accepted = (!section.isEmpty() && !key.isEmpty()) ||
                          (!section.isEmpty() && key.isEmpty() && subKey.isEmpty()) ||
                          (section.isEmpty() && key.isEmpty() && subKey.isEmpty());
    if (!accepted)
        return false;
    // A copy: merging a list into itself must not see its own additions.
    const QVector<TipoRiga> rows = other.m_righe;
    bool changed = false;
    for (const TipoRiga &row : rows) {
        const SystemKey rowKey = KeyOf(row.CampiValori());
        if ((!section.isEmpty() && rowKey.section != section) ||
            (!key.isEmpty() && rowKey.key != key) || (!subKey.isEmpty() && rowKey.subKey != subKey))
            continue;
        if (UpsertSystemKey(row.CampiValori()))
            changed = true;
    }
    return changed;
}

// Refreshes the rows already here from those with the same key in other, and adds none. Rows
// without a match stay as they are, since the map changed by the failed lookup is only a copy.
bool ListaRighe::UpdateSystemKeysFrom(const ListaRighe &other)
{
    bool changed = false;
    for (int i = 0; i < m_righe.size(); ++i) {
        ContCampo map = m_righe.at(i).CampiValori();
        if (!other.FindSystemKeyRow(map))
            continue;
        if (!m_righe.at(i).CampiValori().IsEqual(map)) {
            // Same key parts: the index stays valid.
            Stamp(Change::Rows, i, 1);
            m_righe[i].SetCampiValori(map);
            changed = true;
        }
    }
    return changed;
}

bool ListaRighe::RemoveSystemKeys(const QString &section, const QString &key, const QString &subKey)
{
    // Removal needs a section, so the whole list cannot be emptied by leaving out all the
    // arguments. After this check the result is true even if no row matched.
    if (section.isEmpty() || (key.isEmpty() && !subKey.isEmpty()))
        return false;
    int kept = 0;
    QVector<TipoRiga> &rows = Righe();
    for (int i = 0; i < rows.size(); ++i) {
        const SystemKey rowKey = KeyOf(rows.at(i).CampiValori());
        const bool remove = rowKey.section == section && (key.isEmpty() || rowKey.key == key) &&
                            (subKey.isEmpty() || rowKey.subKey == subKey);
        if (remove)
            continue;
        // Kept rows move forward over removed ones in a single pass. They change position, which
        // is why the rows were taken through Righe and the key index rebuilt later.
        if (kept != i)
            rows[kept] = rows.at(i);
        ++kept;
    }
    rows.resize(kept);
    return true;
}

// Stamps and history are left out, so two lists with different pasts compare equal when their
// rows, kind and counter agree.
bool ListaRighe::operator==(const ListaRighe &other) const
{
    return m_contatore == other.m_contatore && m_tipo == other.m_tipo && m_righe == other.m_righe;
}

// Compares the addresses of the arrays, so it tells whether a write would still have to detach.
// Equal content in separate arrays gives false, and so does an empty list.
bool ListaRighe::IsSharedWith(const ListaRighe &other) const
{
    return !m_righe.isEmpty() && m_righe.constData() == other.m_righe.constData();
}

// With a positive max, splitting stops after that many lines and the remaining text is dropped. An
// empty line in the middle is kept, but a final line end adds none: "a\r\n\r\nb\r\n" gives "a", ""
// and "b".
QStringList SplitLines(const QString &text, int max)
{
    QStringList lines;
    QString current;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar ch = text.at(i);
        if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n')) {
            current += ch;
            continue;
        }
        // "\r\n" and "\n\r" end one line, not two.
        const QChar pair = ch == QLatin1Char('\r') ? QLatin1Char('\n') : QLatin1Char('\r');
        if (i + 1 < size && text.at(i + 1) == pair)
            ++i;
        lines.append(current);
        current.clear();
        if (max > 0 && lines.size() >= max)
            return lines;
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

QDebug operator<<(QDebug debug, const ListaRighe &list)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ListaRighe(kind " << list.GetTipo() << ", counter " << list.GetContatore()
                    << ", " << list.GetCount() << " rows";
    // Enough rows to see where two lists part, not a whole table.
    const int shown = qMin(list.GetCount(), 10);
    for (int i = 0; i < shown; ++i)
        debug << ", " << list.At(i);
    if (shown < list.GetCount())
        debug << ", ...";
    debug << ')';
    return debug;
}

namespace {

// How long the rows wait before a worker frees them. Freed at once, they took the allocator
// from the GUI thread just as it built the next table (a sort or a journal allocates for
// every row it writes), and both went slower; half a second later the user reads the result.
constexpr int ReleaseDelayMs = 500;

// Passes the rows to a pool thread, after the delay if called on the application's thread and at
// once otherwise, since another thread may have no event loop to fire a timer. Ownership is moved
// along the whole way: a reference left behind here could become the last one and free the rows on
// this thread.
template <class T>
void ReleaseOnWorker(std::shared_ptr<T> held)
{
    auto release = [held = std::move(held)]() mutable {
        // The reset frees the rows inside the task itself. The lambdas are mutable because both
        // moving and resetting change the captured pointer.
        QThreadPool::globalInstance()->start([rows = std::move(held)]() mutable { rows.reset(); });
    };
    QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        QTimer::singleShot(ReleaseDelayMs, application, std::move(release));
    else
        release();
}

} // namespace

void ReleaseRowsLater(std::vector<ListaRighe> &&lists)
{
    // Below this many rows a worker costs more than the freeing.
    constexpr int FewRows = 1000;
    int count = 0;
    for (const ListaRighe &list : lists)
        count += list.GetCount();
    if (count < FewRows) {
        lists.clear();
        return;
    }
    auto held = std::make_shared<std::vector<ListaRighe>>(std::move(lists));
    // A moved-from vector is only promised to be valid, so it is cleared to leave the caller with
    // an empty one in both branches.
    lists.clear();
    ReleaseOnWorker(std::move(held));
}

// Goes to the worker whatever the number of rows. The caller's list is assigned a fresh one, so it
// can be used again straight away.
void ReleaseRowsLater(ListaRighe &&rows)
{
    auto held = std::make_shared<ListaRighe>(std::move(rows));
    rows = ListaRighe();
    ReleaseOnWorker(std::move(held));
}
