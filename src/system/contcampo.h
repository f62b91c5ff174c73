#pragma once

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVector>

class QByteArray;
class QDebug;
class QDomDocument;
class QDomElement;
class QDomNode;
class StruCampiChiaviSort;

// The program's general record: texts under column numbers 1 to 32700, for the cells of a
// row, the properties of a column or table, the fields of a file record and the numbered
// settings of dialogs, reports, imports and exports. Values are in stored form (plain
// decimal numbers, eight-digit dates); an empty text and no value are the same thing, so
// no empty value is ever kept. Column numbers out of range are ignored by writers and read
// as empty. The map is implicitly shared: copying a row's values is cheap until one copy is
// written. Plain value type, GUI thread only.
//
// The entries are kept flat, sorted by column, in one array: a book holds millions of
// cells, and a separate heap node for each was most of the memory and of the time to load.
// Every walk over the entries (ToPackedArray, FindValue, GetNextColonna, ToXml,
// ToDelimitedText) goes from the lowest column upwards.
//
// A container made by SetMerged from a row plus columns all above that row's may keep the
// row's entries as a shared lower layer under its own: a journal row then costs only its own
// columns. Readers see one sequence; the first write folds the layers into one array.
//
// ToXml, FromXml and IsMinore take types of the document layer (DOM nodes, sort keys);
// they are defined there (src/base/contcampo_base.cpp) and link only above this library.
// One value of a ContCampo: its column and its text.
struct ContCampoVoce
{
    qint32 colonna = 0;
    QString valore;
};
Q_DECLARE_TYPEINFO(ContCampoVoce, Q_MOVABLE_TYPE);

// A column and a text held elsewhere: entries handed to SetMerged without copying their
// texts first (each copy of a QString is an atomic count up and down).
struct ContCampoRif
{
    qint32 colonna = 0;
    const QString *valore = nullptr;
};
Q_DECLARE_TYPEINFO(ContCampoRif, Q_PRIMITIVE_TYPE);

class ContCampo
{
public:
    static constexpr int MinColonna = 1;
    static constexpr int MaxColonna = 32700;

    ContCampo() = default;

    [[nodiscard]] static bool IsColonnaValida(int colonna)
    {
        return colonna >= MinColonna && colonna <= MaxColonna;
    }

    // Reading. Each gives an empty text or 0 for a column out of range or without value.
    // GetString always returns true; the text is cleared when there is no value.
    bool GetString(int colonna, QString &text) const;
    // The C library's readings of the value (GetDouble with "." as decimal point).
    [[nodiscard]] int GetInt(int colonna) const;
    [[nodiscard]] long GetLong(int colonna) const;
    [[nodiscard]] double GetDouble(int colonna) const;
    [[nodiscard]] bool IsEqualValue(int colonna, const QString &text) const;
    [[nodiscard]] bool HasAnyValue(int colonna1, int colonna2, int colonna3) const;
    // A value in any column from first to last.
    [[nodiscard]] bool HasValueBetween(int first, int last) const;
    // 0 for an empty container.
    [[nodiscard]] int GetMaxColonna() const;
    // With 0 the lowest column, else the next higher one after colonna; 0 at the end or when
    // colonna has no value.
    [[nodiscard]] int GetNextColonna(int colonna) const;
    // The lowest column holding text; 0 for an empty text or none.
    [[nodiscard]] int FindValue(const QString &text) const;
    // Same values under the same columns; the ordinal does not count.
    [[nodiscard]] bool IsEqual(const ContCampo &other) const;
    [[nodiscard]] int count() const { return sotto.size() + valori.size(); }
    [[nodiscard]] QString operator[](int colonna) const { return Valore(colonna); }
    // The value by reference, an empty text when there is none: for reading in hot loops
    // without touching the text's reference count. Valid until the container changes.
    [[nodiscard]] const QString &Valore(int colonna) const
    {
        const ContCampoVoce *voce = Trova(colonna);
        return voce ? voce->valore : Vuoto();
    }

    // Writing. An empty text removes the value.
    void SetString(int colonna, const QString &text);
    // True when the value changed; false when it was already the text, or out of range.
    bool SetStringIfChanged(int colonna, const QString &text);
    // 0 removes the value.
    void SetInt(int colonna, int value);
    // QString::number(value); the texts of small numbers (codes, kinds, months) are shared,
    // so that a million cells holding "1" hold one text.
    [[nodiscard]] static QString TestoNumero(int value);
    // operation 0 stores amount rounded and puts that rounded text back into amount;
    // 1 adds amount, 2 subtracts it; 3 removes the value; any other rounds the value held.
    // A result that is or rounds to zero removes the value.
    void SetImporto(int colonna, QString &amount, int decimals, int method, int operation);
    void InvertiSegno(int colonna);
    void Cancella(int colonna);
    void CancellaColonne(int first, int last);
    // The column takes other's value (none when other has none); false only out of range.
    bool CopiaColonna(int colonna, const ContCampo &other);
    void SpostaColonna(int from, int to);
    // Room for n entries in storage of this container's own, so that a row built up cell by
    // cell (the journal's) takes one allocation instead of one per growth step and a copy
    // when it was shared. The values do not change.
    void Reserve(int n);
    // Each entry's column takes its value (an empty value removes it), as SetString one
    // entry after the other, in one pass over the container; the entries' columns rise.
    // False, and nothing written, when every column already holds its value.
    bool SetStrings(const ContCampoVoce *voci, int n);
    // Whether SetStrings with the same entries would change anything.
    [[nodiscard]] bool WouldChange(const ContCampoVoce *voci, int n) const;
    // This container becomes base with the entries (columns rising) applied as SetStrings
    // applies them, in one allocation of its own with room for spare more entries: a row
    // made from another row plus a few columns (the journal's) costs no growth and no second
    // copy. The ordinal is base's.
    void SetMerged(const ContCampo &base, const ContCampoVoce *voci, int n, int spare);
    // The same with the entries' texts read where they are; each must outlive the call.
    void SetMerged(const ContCampo &base, const ContCampoRif *voci, int n, int spare);
    // SetMerged without spare room, for entries that usually all lie above base's columns
    // and hold a text each (a journal row's own columns): those are checked while they are
    // copied, in one pass, into a layer of this container's own over base's entries.
    void SetOver(const ContCampo &base, const ContCampoRif *voci, int n);

    // Walks the entries by rising column, across both layers.
    class Iteratore
    {
    public:
        const ContCampoVoce &operator*() const { return *m_voce; }
        const ContCampoVoce *operator->() const { return m_voce; }
        Iteratore &operator++()
        {
            if (++m_voce == m_limite && m_seguito) {
                m_voce = m_seguito;
                m_limite = m_fineSeguito;
                m_seguito = nullptr;
            }
            return *this;
        }
        bool operator==(const Iteratore &other) const { return m_voce == other.m_voce; }
        bool operator!=(const Iteratore &other) const { return m_voce != other.m_voce; }

    private:
        friend class ContCampo;
        const ContCampoVoce *m_voce = nullptr;
        const ContCampoVoce *m_limite = nullptr;
        const ContCampoVoce *m_seguito = nullptr;
        const ContCampoVoce *m_fineSeguito = nullptr;
    };
    // The entries by rising column, for a walk over all of them in one pass.
    [[nodiscard]] Iteratore begin() const;
    [[nodiscard]] Iteratore end() const;

    // XML: an element "ContCampo" with one "cc" (holding "nrColonna" and "valore") per value,
    // by ascending column. FromXml reads such an element, or the one below node; it adds to
    // what the container holds.
    [[nodiscard]] QDomElement ToXml(QDomDocument &document) const;
    void FromXml(const QDomNode &node);

    // Packed 16-bit units, per entry: column, value length (low 16 bits, high 16 bits), the
    // value's UTF-16 units. The array ends with one extra 0 unit that count leaves out.
    [[nodiscard]] QVector<quint16> ToPackedArray(int &count) const;
    // False for units that do not divide into whole entries; nothing is stored then.
    // Adds to what the container holds.
    [[nodiscard]] bool FromPackedArray(const quint16 *units, int count);
    // Whether FromPackedArray would accept the units: every entry's head and value within count.
    [[nodiscard]] static bool IsPackedArrayValid(const quint16 *units, int count);

    // One delimited line, columns 1 to max(GetMaxColonna(), minColumns). With quote, a value
    // holding the separator or a double quote is written between double quotes, each double
    // quote inside as \", so FromDelimitedText with the same arguments reads it back.
    void ToDelimitedText(QString &text, QChar separator, bool quote, int minColumns) const;
    void FromDelimitedText(const QString &text, QChar separator, bool quote);

    // The byte form of version-2 files: byte 1 starts an entry, the next byte is its column
    // (value - 1 up to 128, value + 383 from 129), Latin-1 bytes follow.
    void FromByteArray(const QByteArray &bytes);

    // a before b under the sort keys, the ordinals deciding between equal keys.
    [[nodiscard]] static bool IsMinore(const StruCampiChiaviSort &keys, const ContCampo &a,
                                       const ContCampo &b);

    bool operator==(const ContCampo &other) const { return IsEqual(other); }
    bool operator!=(const ContCampo &other) const { return !IsEqual(other); }

    // Set by the owner (the row list numbers its rows before sorting); read only by
    // IsMinore, as its last tie-break. 0 in a new container.
    qint32 ordinale = 0;

    // Whether the entries are kept in two layers (for tests of SetMerged).
    [[nodiscard]] bool IsComposto() const { return !sotto.isEmpty(); }

    // A walk over the rows of a large table waits mostly for memory: a row's map, its cells
    // and each of their texts lie apart, and each is found only through the one before. A
    // walk asks for the parts of the rows a few ahead, one step further for each row nearer,
    // so that they have arrived when it gets there: the map, the array's head, the cells, the
    // texts. They only ask, and change nothing.
    void PrefetchMappa() const { Prefetch(this); }
    void PrefetchVettore() const { Prefetch(*reinterpret_cast<const void *const *>(&valori)); }
    void PrefetchVoci() const
    {
        const char *from = reinterpret_cast<const char *>(valori.constData());
        const char *to = reinterpret_cast<const char *>(valori.constData() + valori.size());
        for (; from < to; from += 64)
            Prefetch(from);
    }
    void PrefetchTesti() const
    {
        for (const ContCampoVoce &voce : valori)
            Prefetch(*reinterpret_cast<const void *const *>(&voce.valore));
    }

private:
    static void Prefetch(const void *address)
    {
#if defined(__GNUC__)
        __builtin_prefetch(address);
#else
        Q_UNUSED(address)
#endif
    }
    // Index of the entry of colonna in the own layer, or of the place it would go.
    [[nodiscard]] int Posizione(int colonna) const;
    // The entry of colonna in either layer; null when there is none.
    [[nodiscard]] const ContCampoVoce *Trova(int colonna) const;
    [[nodiscard]] static const QString &Vuoto();
    // One layer again, before anything is written.
    void Appiattisci()
    {
        if (!sotto.isEmpty())
            Unisci();
    }
    void Unisci();
    void Inserisci(int colonna, const QString &text);
    // Both SetMerged, over entries by value or by reference.
    template <typename Voce>
    void Unito(const ContCampo &base, const Voce *voci, int n, int spare);
    // SetStrings without removals, in place when there is room; false, nothing written, else.
    bool ScriviSenzaRimozioni(const ContCampoVoce *voci, int n);

    QVector<ContCampoVoce> valori;
    // The shared lower layer, empty in the usual flat container: every column of valori lies
    // above its last one.
    QVector<ContCampoVoce> sotto;

    friend QDebug operator<<(QDebug debug, const ContCampo &map);
};

// "ContCampo(1: "x", 3: "abc")" by ascending column, with the ordinal when it is not 0.
QDebug operator<<(QDebug debug, const ContCampo &map);

Q_DECLARE_METATYPE(ContCampo)
