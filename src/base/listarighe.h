#pragma once

#include "contcampo.h"
#include "tiporiga.h"

#include <QHash>
#include <QMetaType>
#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

class QDebug;
class StruCampiChiaviSort;
class StruRigheEstrai;

// An ordered list of rows with a row-number counter and a kind: the rows of every table,
// and, with fixed column ids, the document's store of system keys (settings addressed by
// section, key and sub-key). A value type: copies share the rows until one of them is
// written, and every write detaches first, so a change never shows in another list.
// Row numbers come from the counter and are never reused while the list lives.
// GUI thread only (the system-key index is a cache filled by const lookups).
class ListaRighe
{
public:
    enum Tipo : int
    {
        TIPO_NONDEFINITO = 0,
        TIPO_RIGHE = 1,
        TIPO_RIGHEMEMORIZZATE = 2
    };

    // Columns of a system-key row; the fourth key part has no column in the table and is
    // empty in every lookup by section, key and sub-key.
    enum SystemKeyColumn : int
    {
        SYSKEY_SEZIONE = 32010,
        SYSKEY_CHIAVE = 32011,
        SYSKEY_SOTTOCHIAVE = 32012,
        SYSKEY_QUARTA = 32013,
        SYSKEY_VALORE = 32020
    };

    // The result of the cell writers for an index out of range.
    static constexpr int ERR_INDICE = 7;

    ListaRighe() = default;

    // All rows deleted; counter and kind 0.
    void Clear();
    // All rows deleted and the counter back to 0; the kind stays.
    void RemoveAll();

    [[nodiscard]] int GetCount() const { return m_righe.size(); }
    [[nodiscard]] bool IsValidIndex(int index) const
    {
        return index >= 0 && index < m_righe.size();
    }
    [[nodiscard]] int GetContatore() const { return m_contatore; }
    // Reading a file restores the stored counter.
    void SetContatore(int counter) { m_contatore = counter; }
    [[nodiscard]] int GetTipo() const { return m_tipo; }
    void SetTipo(int kind) { m_tipo = kind; }

    bool GetRiga(int index, TipoRiga &row) const;
    // The row without a copy; index must be valid.
    [[nodiscard]] const TipoRiga &At(int index) const;
    bool GetCampo(int index, int ncd, QString &text) const;

    // Room for n rows, so that appending many rows grows the list once.
    void Reserve(int n);
    // Storage of its own, not shared with a copy of the list: a later write then changes
    // only the row written, never where the rows are.
    void Detach() { m_righe.detach(); }
    // With newNumber the copy takes counter + 1 as its number, else it keeps the row's.
    void AppendRiga(const TipoRiga &row, bool newNumber);
    // Takes the rows at the end as they are, numbers kept, and leaves rows empty; a list
    // without rows takes rows' storage itself instead of a copy of each row.
    void AppendRighe(QVector<TipoRiga> &rows);
    // Index 0 to the number of rows; false for any other index.
    bool InsertAt(int index, const TipoRiga &row, bool newNumber);
    void AppendAll(const ListaRighe &other, bool newNumbers);
    bool RemoveAt(int index);
    // The row at index takes the given row's content, its number included.
    bool SetRiga(int index, const TipoRiga &row);

    // 0, or ERR_INDICE for a bad index.
    int SetCampo(int index, int ncd, const QString &text);
    // Several cells of one row in place, as SetCampo one after the other; the columns rise.
    int SetCampi(int index, const ContCampoVoce *cells, int count);
    int SetCampoNumero(int index, int ncd, QString &amount, int decimals, int method,
                       int operation);
    int SetCampoSecondario(int index, int ncd, const QString &text);
    // Main and second map.
    bool RemoveCampoAt(int index, int ncd);
    // True only for a good index and a changed mark.
    bool SetStato(int index, int mark);

    // Column-wide operations over every row.
    void RemoveCampoAll(int ncd);
    void RenameColumn(int oldNcd, int newNcd);
    bool ReplaceValue(int ncd, const QString &oldText, const QString &newText);
    void TrimColumn(int ncd);
    // Each amount rounded again by the rule; a zero becomes empty unless zeroAsText. A cell
    // that holds no number is left as it is: reformatting a column must not erase text.
    void ReformatNumbers(int ncd, int decimals, int method, bool zeroAsText);

    // First match in list order; -1 and false when none.
    bool FindValue(int ncd, const QString &text, int &index) const;
    bool FindValues2(int ncd1, const QString &text1, int ncd2, const QString &text2,
                     int &index) const;
    bool FindValues3(int ncd1, const QString &text1, int ncd2, const QString &text2, int ncd3,
                     const QString &text3, int &index) const;
    bool FindRowId(int number, int &index) const;

    // Rows whose cell equals text; 0 for ncd 0 or less; stops at max when max is above 0.
    [[nodiscard]] int CountValue(int ncd, const QString &text, int max = 0) const;
    [[nodiscard]] int CountValues3(int ncd1, const QString &text1, int ncd2, const QString &text2,
                                   int ncd3, const QString &text3, int max = 0) const;
    // kind 0: check mark 2; 1: check mark 1; 2: protection 1; 3: protection 2; 4: a value in
    // column ncd (main or second map); 0 for any other kind.
    [[nodiscard]] int CountRows(int kind, int ncd = 0) const;
    [[nodiscard]] bool AnyRowHasCampo(int ncd1, int ncd2 = 0, int ncd3 = 0) const;
    // Cell text to row index for every non-empty cell of the column; several rows per text,
    // a lookup yielding the last one. False, with the index emptied, for ncd 0.
    bool BuildKeyIndex(QMultiHash<QString, int> &index, int ncd) const;

    // In place: deletes the rows that fail the condition; true when any was deleted.
    // A cancelled progress operation leaves the rows not yet examined.
    bool Extract(const StruRigheEstrai &condition);
    // Copies of the passing rows into out, protected, with their origin and new numbers.
    void ExtractTo(const StruRigheEstrai &condition, ListaRighe &out) const;
    // Stable sort; rows move with their numbers. The ordinals of the main maps stay set to
    // the positions before the sort.
    void Sort(const StruCampiChiaviSort &keys);

    // Chain value over the rows (only the locked ones with lockedOnly): each step hashes the
    // listed cells followed by the previous value. columns holds column ids as text in its
    // columns 1, 2, 3 ...
    void HashChain(QString &result, const ContCampo &columns, bool lockedOnly) const;

    // System-key store. An empty section makes every lookup fail and every write refuse.
    [[nodiscard]] bool SystemKeyExists(const QString &section, const QString &key,
                                       const QString &subKey,
                                       const QString &fourth = QString()) const;
    // The map is reduced to its four key parts; when a row has them, the map becomes a copy
    // of that row's main map.
    bool FindSystemKeyRow(ContCampo &map) const;
    // The row's columns without the key parts.
    bool GetSystemKeyFields(ContCampo &map, const QString &section, const QString &key,
                            const QString &subKey) const;
    bool GetSystemKey(QString &value, const QString &section, const QString &key,
                      const QString &subKey) const;
    bool GetSystemKeyInt(int &value, const QString &section, const QString &key,
                         const QString &subKey) const;
    // Any non-empty value, "0" included, is true.
    bool GetSystemKeyBool(bool &value, const QString &section, const QString &key,
                          const QString &subKey) const;
    // Replaces the row with the map's four key parts, or appends one with a new number;
    // false when the section is empty or the row already equals the map.
    bool UpsertSystemKey(const ContCampo &map);
    bool SetSystemKey(const QString &value, const QString &section, const QString &key,
                      const QString &subKey);
    bool SetSystemKeyInt(int value, const QString &section, const QString &key,
                         const QString &subKey);
    bool SetSystemKeyValue(const ContCampo &map, const QString &section, const QString &key,
                           const QString &subKey);
    // Filters accepted: section and key (any sub-key); section alone; nothing at all.
    bool MergeSystemKeys(const ListaRighe &other, const QString &section, const QString &key,
                         const QString &subKey);
    // Rows of this list take other's map where other has their key and differs.
    bool UpdateSystemKeysFrom(const ListaRighe &other);
    bool RemoveSystemKeys(const QString &section, const QString &key, const QString &subKey);

    // Equal rows (by content), counter and kind.
    bool operator==(const ListaRighe &other) const;
    bool operator!=(const ListaRighe &other) const { return !(*this == other); }

    // Whether both lists still share their rows (copy-on-write not yet triggered).
    [[nodiscard]] bool IsSharedWith(const ListaRighe &other) const;

    // A number that every write of the rows replaces with a new one from a program-wide
    // count, and that copies of the list carry along: two lists with the same stamp hold the
    // same rows, so a cache of what the rows hold knows at once whether it is still good.
    // 0 for a list never written (which is empty).
    [[nodiscard]] quint64 GetStamp() const { return m_stamp; }

    // What one write did to the rows, for a reader that keeps something of every row: it
    // follows the writes since the rows it read instead of reading every row again.
    struct Change
    {
        enum Kind : qint32
        {
            Rows,     // rows [first, first + count) written in place (count 0: none)
            Inserted, // count rows inserted before first
            Removed,  // rows [first, first + count) removed
            Any       // anything, the number of rows included: read every row again
        };
        quint64 before = 0; // the list's stamp before the write
        quint64 after = 0;  // and after it
        qint32 first = 0;
        qint32 count = 0;
        // Rows: the one column written, 0 when any column of the rows may have changed.
        qint32 column = 0;
        Kind kind = Any;
    };
    // The writes since the list had the stamp, oldest first, into changes (emptied first).
    // False when they are not known: the stamp is not one this list had, or too many writes
    // followed it to be kept. The list keeps its last writes only, and copies of the list
    // carry them along, so a reader of this list's history at that stamp is always right to
    // follow them.
    bool ChangesSince(quint64 stamp, QVector<Change> &changes) const;

private:
    struct SystemKey
    {
        QString section;
        QString key;
        QString subKey;
        QString fourth;
        bool operator==(const SystemKey &o) const
        {
            return section == o.section && key == o.key && subKey == o.subKey && fourth == o.fourth;
        }
    };
    friend uint qHash(const SystemKey &key, uint seed);

    static SystemKey KeyOf(const ContCampo &map);
    // Index of the first row with the key, through the lazily built index; -1 when none.
    int FindSystemKey(const SystemKey &key) const;
    // Every write goes through these, so the system-key index never outlives a change and
    // the stamp changes with every write. Righe says what the write does to the rows.
    QVector<TipoRiga> &Righe(Change::Kind kind = Change::Any, int first = 0, int count = 0);
    TipoRiga &Riga(int index);
    // A cell write: the index goes stale only when the column is a key part.
    TipoRiga &RigaCella(int index, int ncd);

    // A new stamp, for a write of the rows, and the write kept among the last ones.
    void Stamp(Change::Kind kind = Change::Any, int first = 0, int count = 0, int column = 0);

    QVector<TipoRiga> m_righe;
    qint32 m_contatore = 0;
    qint32 m_tipo = TIPO_NONDEFINITO;
    quint64 m_stamp = 0;
    // The last writes, oldest first, each one's before the after of the one before.
    QVector<Change> m_changes;

    mutable QHash<SystemKey, int> m_systemKeyIndex;
    mutable bool m_systemKeyIndexValid = false;
};

// Lines of a text: "\r\n", "\n\r", "\r" and "\n" each end a line; the text after the last
// line end is the last element when not empty. With max above 0 at most max elements.
QStringList SplitLines(const QString &text, int max = 0);

QDebug operator<<(QDebug debug, const ListaRighe &list);

Q_DECLARE_METATYPE(ListaRighe)

// Gives the rows' memory back on a worker thread: freeing the rows of a large table (a card of
// ten thousand rows, a journal of the whole book) takes longer than building the next, short
// one. Meant for a list that nothing else on the GUI thread holds; the rows' shared data counts
// its owners atomically, so rows still shared elsewhere only lose one owner there.
void ReleaseRowsLater(ListaRighe &&rows);
// The same for several lists at once; lists of a few rows in all are freed at once instead.
void ReleaseRowsLater(std::vector<ListaRighe> &&lists);
