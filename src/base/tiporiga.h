#pragma once

#include "contcampo.h"

#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>
#include <QVector>

class QDebug;
class StruCampiChiaviSort;

class TipoRigaData;

// One table row: a few integers for marks, protection and style, and four column-value
// maps, of which the main one holds the cell texts by column id. A value type with implicit
// sharing: copies share one allocation until one of them is written, so a list of 100,000
// rows moves pointers, and handing a row out costs one reference count. GUI thread; the
// count itself is atomic, so a copy may travel between objects freely.
class TipoRiga
{
public:
    enum Protezione : int
    {
        PROT_NESSUNA = 0,
        PROT_PROTETTA = 1,
        PROT_BLOCCATA = 2
    };

    // Every integer 0 except the origin row (-1), empty text and maps.
    TipoRiga();
    TipoRiga(const TipoRiga &other);
    // Every member copied; the trailing integer (the undo history keeps a saved row's index
    // there) set from the argument.
    TipoRiga(const TipoRiga &other, int trailing);
    // Every member of other but the main map, which is values; the trailing integer 0. Made in
    // one step: a copy written afterwards would first take and then drop other's maps.
    TipoRiga(const TipoRiga &other, ContCampo &&values);
    ~TipoRiga();
    // Copies every member except the trailing integer, which becomes 0.
    TipoRiga &operator=(const TipoRiga &other);

    // Main map.
    bool GetCampo(int ncd, QString &text) const;
    [[nodiscard]] QString GetCampo(int ncd) const;
    [[nodiscard]] int GetCampoInt(int ncd) const;
    [[nodiscard]] bool IsCampoEqual(int ncd, const QString &text) const;
    // An empty text removes the cell.
    void SetCampo(int ncd, const QString &text);
    // Several cells at once, as SetCampo one after the other; the columns rise. A row that
    // already holds every value is not detached.
    void SetCampi(const ContCampoVoce *cells, int count);
    bool SetCampoIfChanged(int ncd, const QString &text);
    // 0 removes the cell.
    void SetCampoInt(int ncd, int value);
    // The cell takes the other row's value of the same column (removed when it has none).
    void CopyCampo(int ncd, const TipoRiga &other);
    // Clears the cell's second text, then applies the amount operation (0 set rounded,
    // 1 add, 2 subtract, 3 clear) to the main map. A set writes the rounded amount back.
    void SetCampoNumero(int ncd, QString &amount, int decimals, int method, int operation);
    // Main and second map.
    void RemoveCampo(int ncd);
    // Any of the three columns has a value in the main map, or else in the second map.
    [[nodiscard]] bool HasCampo(int ncd1, int ncd2 = 0, int ncd3 = 0) const;
    // Main and second map empty; marks and numbers do not count.
    [[nodiscard]] bool IsEmpty() const;
    // Empties the four maps and resets the origin row and the trailing integer; the other
    // integers stay.
    void Clear();

    // Check mark: 0 none, 1 and 2 (the stronger) set by the document logic's checks.
    bool SetStato(int mark);
    [[nodiscard]] int GetStato() const;

    [[nodiscard]] ContCampo GetCampiValori() const;
    [[nodiscard]] ContCampo GetCampiSecondari() const;
    // The main map by reference, for reading without a copy.
    [[nodiscard]] const ContCampo &CampiValori() const;
    [[nodiscard]] const ContCampo &CampiSecondari() const;
    void SetCampiValori(const ContCampo &values);
    void SetCampiSecondari(const ContCampo &values);
    void SetCampoSecondario(int ncd, const QString &text);
    [[nodiscard]] const ContCampo &GetCampi3() const;
    void SetCampi3(const ContCampo &values);
    [[nodiscard]] const ContCampo &GetCampi4() const;
    void SetCampi4(const ContCampo &values);
    // The ordinal of the main map, used by sorting as the last tie-break.
    void SetOrdinale(int ordinal);

    // User columns (4096 to 8192) of the main map, in the map's iteration order.
    [[nodiscard]] QVector<int> GetUserColumnIds() const;

    [[nodiscard]] int GetNumero() const;
    void SetNumero(int number);
    // 0 none, 1 protected (copied into an extract), 2 locked.
    [[nodiscard]] int GetProtezione() const;
    void SetProtezione(int protection);
    [[nodiscard]] int GetStile() const;
    void SetStile(int style);
    // Index of the row an extract copied this one from; -1 none.
    [[nodiscard]] int GetRigaOrigine() const;
    void SetRigaOrigine(int row);
    [[nodiscard]] QString GetTesto() const;
    void SetTesto(const QString &text);
    // Integers and the flag that are carried, copied and stored only; the views align a row
    // whose second integer is not 0 at the top.
    [[nodiscard]] int GetIntero1() const;
    void SetIntero1(int value);
    [[nodiscard]] int GetIntero2() const;
    void SetIntero2(int value);
    [[nodiscard]] int GetIntero3() const;
    void SetIntero3(int value);
    [[nodiscard]] quint8 GetFlag() const;
    void SetFlag(quint8 flag);
    [[nodiscard]] int GetTrailing() const { return m_trailing; }

    // Whether a sorts before b under the keys (main maps, ordinal as last tie-break).
    [[nodiscard]] static bool IsMinore(const StruCampiChiaviSort &keys, const TipoRiga &a,
                                       const TipoRiga &b);

    // Every member but the trailing integer.
    bool operator==(const TipoRiga &other) const;
    bool operator!=(const TipoRiga &other) const { return !(*this == other); }

    // True while this row shares its data with another copy (for tests of copy-on-write).
    [[nodiscard]] bool IsShared() const;
    // True when both are copies of one row not written since: what is kept about a row
    // stays good as long as the row's data is the same data.
    [[nodiscard]] bool IsSameDataAs(const TipoRiga &other) const
    {
        return d == other.d && m_trailing == other.m_trailing;
    }

private:
    // Reading through the non-const pointer would detach a shared row.
    const TipoRigaData *cd() const;

    QSharedDataPointer<TipoRigaData> d;
    qint32 m_trailing = 0;
};

QDebug operator<<(QDebug debug, const TipoRiga &row);

Q_DECLARE_TYPEINFO(TipoRiga, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(TipoRiga)
