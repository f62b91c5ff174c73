/*
 * Implements a table row as a handle on reference-counted data, with the three rarely used maps in
 * a second shared block below it. Const methods read through the pointer without copying; in the
 * others, going through d detaches a shared row, so they look through cd() first where a write may
 * prove needless. The trailing integer lives in the handle itself, outside the sharing and the
 * comparison. Keeping needless writes away from d saves memory and also keeps IsSameDataAs true.
 */
#include "tiporiga.h"

#include "strucampichiavisort.h"

#include <QDebug>

#include <utility>

// The second, third and fourth maps, which most rows leave empty: apart, and shared between
// copies like the row itself, so that a row without them costs one pointer instead of three
// maps (a journal or a book holds hundreds of thousands of rows).
class TipoRigaAltreMappe : public QSharedData
{
public:
    ContCampo campi2;
    ContCampo campi3;
    ContCampo campi4;
};

// The shared part of a row. Everything but the trailing integer, which belongs to the
// copy (an undo step sets it on its own copy without detaching the shared data). A member
// added here is also copied by TipoRiga(other, values) and compared by operator==.
class TipoRigaData : public QSharedData
{
public:
    [[nodiscard]] const ContCampo &Campi2() const { return altre ? altre->campi2 : Vuota(); }
    [[nodiscard]] const ContCampo &Campi3() const { return altre ? altre->campi3 : Vuota(); }
    [[nodiscard]] const ContCampo &Campi4() const { return altre ? altre->campi4 : Vuota(); }
    // For writing: the maps are made (or detached) first.
    [[nodiscard]] TipoRigaAltreMappe &Altre()
    {
        if (!altre)
            altre = new TipoRigaAltreMappe;
        // Dereferencing detaches this second block too. When a row is copied on write, its new
        // data still points to the same maps as the old one, so both levels must be separated
        // before a map is changed.
        return *altre;
    }

    // The integers together, so that no padding sits between them.
    qint32 intero1 = 0;
    qint32 numero = 0;
    qint32 intero2 = 0;
    qint32 intero3 = 0;
    qint32 protezione = 0;
    qint32 stato = 0;
    qint32 stile = 0;
    qint32 rigaOrigine = -1;
    quint8 flag = 0;
    QString testo;
    ContCampo campi;
    // Null while the three maps are empty.
    QSharedDataPointer<TipoRigaAltreMappe> altre;

private:
    static const ContCampo &Vuota()
    {
        // One empty map for the whole program, so the accessors can return a reference even when a
        // row has no second block.
        static const ContCampo empty;
        return empty;
    }
};

namespace {

constexpr int kFirstUserColumn = 4096;
constexpr int kLastUserColumn = 8192;

// One empty row shared by every default-constructed row until it is written: appending
// empty rows costs no allocation.
const QSharedDataPointer<TipoRigaData> &SharedEmpty()
{
    // This static keeps a reference of its own, so the count is at least 2 as soon as a row uses
    // it. The first write through any row therefore detaches, and the common empty data is never
    // changed.
    static const QSharedDataPointer<TipoRigaData> empty(new TipoRigaData);
    return empty;
}

} // namespace

TipoRiga::TipoRiga() : d(SharedEmpty()) {}

const TipoRigaData *TipoRiga::cd() const
{
    return d.constData();
}

// Keeps the trailing integer, unlike assignment: after TipoRiga b(a) it is a's, after b = a it is
// 0.
TipoRiga::TipoRiga(const TipoRiga &other) = default;

TipoRiga::TipoRiga(const TipoRiga &other, int trailing) : d(other.d), m_trailing(trailing) {}

TipoRiga::TipoRiga(const TipoRiga &other, ContCampo &&values) : d(new TipoRigaData)
{
    TipoRigaData &data = *d;
    const TipoRigaData &from = *other.cd();
    data.intero1 = from.intero1;
    data.numero = from.numero;
    data.intero2 = from.intero2;
    data.intero3 = from.intero3;
    data.protezione = from.protezione;
    data.stato = from.stato;
    data.stile = from.stile;
    data.rigaOrigine = from.rigaOrigine;
    data.flag = from.flag;
    data.testo = from.testo;
    data.campi = std::move(values);
    // Only the pointer is copied: both rows share the three maps until one of them writes there.
    data.altre = from.altre;
}

TipoRiga::~TipoRiga() = default;

TipoRiga &TipoRiga::operator=(const TipoRiga &other)
{
    d = other.d;
    // No move operations are declared, so assigning from a temporary or a std::move also ends here
    // and drops the trailing integer.
    m_trailing = 0;
    return *this;
}

bool TipoRiga::GetCampo(int ncd, QString &text) const
{
    return d->campi.GetString(ncd, text);
}

QString TipoRiga::GetCampo(int ncd) const
{
    return cd()->campi.Valore(ncd);
}

int TipoRiga::GetCampoInt(int ncd) const
{
    return d->campi.GetInt(ncd);
}

bool TipoRiga::IsCampoEqual(int ncd, const QString &text) const
{
    return d->campi.IsEqualValue(ncd, text);
}

void TipoRiga::SetCampo(int ncd, const QString &text)
{
    // Writing what the cell already holds must not detach a shared row.
    if (cd()->campi.IsEqualValue(ncd, text))
        return;
    d->campi.SetString(ncd, text);
}

void TipoRiga::SetCampi(const ContCampoVoce *cells, int count)
{
    // Asked of the whole batch first, so that a row is detached once at most, and not at all when
    // nothing changes.
    if (!cd()->campi.WouldChange(cells, count))
        return;
    d->campi.SetStrings(cells, count);
}

bool TipoRiga::SetCampoIfChanged(int ncd, const QString &text)
{
    // The test through cd() spares a shared row the copy; the call below would detach it before it
    // could find the value unchanged.
    if (cd()->campi.IsEqualValue(ncd, text))
        return false;
    return d->campi.SetStringIfChanged(ncd, text);
}

void TipoRiga::SetCampoInt(int ncd, int value)
{
    SetCampo(ncd, value == 0 ? QString() : ContCampo::TestoNumero(value));
}

void TipoRiga::CopyCampo(int ncd, const TipoRiga &other)
{
    // The value is fetched as a string of its own before the write, so other may be this very row.
    SetCampo(ncd, other.GetCampo(ncd));
}

void TipoRiga::SetCampoNumero(int ncd, QString &amount, int decimals, int method, int operation)
{
    // Looked up before calling Altre(), which would otherwise create the three maps just to delete
    // nothing from them.
    if (!cd()->Campi2().IsEqualValue(ncd, QString()))
        d->Altre().campi2.Cancella(ncd);
    d->campi.SetImporto(ncd, amount, decimals, method, operation);
}

void TipoRiga::RemoveCampo(int ncd)
{
    // Determined before anything is written. A value in either map is enough to go on, while a row
    // with neither stays shared.
    const bool second = !cd()->Campi2().IsEqualValue(ncd, QString());
    if (cd()->campi.IsEqualValue(ncd, QString()) && !second)
        return;
    d->campi.Cancella(ncd);
    if (second)
        d->Altre().campi2.Cancella(ncd);
}

bool TipoRiga::HasCampo(int ncd1, int ncd2, int ncd3) const
{
    return d->campi.HasAnyValue(ncd1, ncd2, ncd3) || d->Campi2().HasAnyValue(ncd1, ncd2, ncd3);
}

bool TipoRiga::IsEmpty() const
{
    return d->campi.count() == 0 && d->Campi2().count() == 0;
}

void TipoRiga::Clear()
{
    m_trailing = 0;
    // A row already clear keeps sharing its data. The trailing integer is reset before this test
    // because it is not part of that data.
    if (IsEmpty() && cd()->Campi3().count() == 0 && cd()->Campi4().count() == 0 &&
        cd()->rigaOrigine == -1)
        return;
    TipoRigaData *data = d.data();
    data->campi = ContCampo();
    // Dropping the pointer releases the block without first copying maps that other rows may still
    // use.
    data->altre = QSharedDataPointer<TipoRigaAltreMappe>();
    data->rigaOrigine = -1;
}

bool TipoRiga::SetStato(int mark)
{
    // The result tells whether the mark changed: setting 1 on a row marked 1 returns false and
    // leaves the data shared.
    if (cd()->stato == mark)
        return false;
    d->stato = mark;
    return true;
}

int TipoRiga::GetStato() const
{
    return d->stato;
}

ContCampo TipoRiga::GetCampiValori() const
{
    return d->campi;
}

ContCampo TipoRiga::GetCampiSecondari() const
{
    return d->Campi2();
}

// The reference points into the shared data. Do not hold it across a write to this row, which may
// move the row to a new block, nor beyond the life of the row.
const ContCampo &TipoRiga::CampiValori() const
{
    return d->campi;
}

const ContCampo &TipoRiga::CampiSecondari() const
{
    return d->Campi2();
}

void TipoRiga::SetCampiValori(const ContCampo &values)
{
    d->campi = values;
}

void TipoRiga::SetCampiSecondari(const ContCampo &values)
{
    // Emptying maps that are not there makes nothing; the ordinal of an empty map does not
    // count anywhere.
    if (values.count() == 0 && !cd()->altre)
        return;
    d->Altre().campi2 = values;
}

void TipoRiga::SetCampoSecondario(int ncd, const QString &text)
{
    if (cd()->Campi2().IsEqualValue(ncd, text))
        return;
    d->Altre().campi2.SetString(ncd, text);
}

const ContCampo &TipoRiga::GetCampi3() const
{
    return d->Campi3();
}

void TipoRiga::SetCampi3(const ContCampo &values)
{
    // An empty map for a row without a second block is what GetCampi3 already reports, so nothing
    // is allocated for it.
    if (values.count() == 0 && !cd()->altre)
        return;
    d->Altre().campi3 = values;
}

const ContCampo &TipoRiga::GetCampi4() const
{
    return d->Campi4();
}

void TipoRiga::SetCampi4(const ContCampo &values)
{
    if (values.count() == 0 && !cd()->altre)
        return;
    d->Altre().campi4 = values;
}

void TipoRiga::SetOrdinale(int ordinal)
{
    // Numbering a list again in the same order thus leaves its rows shared.
    if (cd()->campi.ordinale != ordinal)
        d->campi.ordinale = ordinal;
}

QVector<int> TipoRiga::GetUserColumnIds() const
{
    QVector<int> ids;
    const ContCampo &values = d->campi;
    // Column 0 both starts the walk and marks its end, so it can never be a column of its own
    // here.
    for (int column = values.GetNextColonna(0); column != 0;
         column = values.GetNextColonna(column)) {
        // Both ends belong to the range: 4096 and 8192 are taken, 4095 and 8193 are not.
        if (column >= kFirstUserColumn && column <= kLastUserColumn)
            ids.append(column);
    }
    return ids;
}

int TipoRiga::GetNumero() const
{
    return d->numero;
}

void TipoRiga::SetNumero(int number)
{
    if (cd()->numero != number)
        d->numero = number;
}

int TipoRiga::GetProtezione() const
{
    return d->protezione;
}

void TipoRiga::SetProtezione(int protection)
{
    if (cd()->protezione != protection)
        d->protezione = protection;
}

int TipoRiga::GetStile() const
{
    return d->stile;
}

void TipoRiga::SetStile(int style)
{
    if (cd()->stile != style)
        d->stile = style;
}

int TipoRiga::GetRigaOrigine() const
{
    return d->rigaOrigine;
}

void TipoRiga::SetRigaOrigine(int row)
{
    if (cd()->rigaOrigine != row)
        d->rigaOrigine = row;
}

QString TipoRiga::GetTesto() const
{
    return d->testo;
}

// Written without comparing, as in the setters of the three integers and the flag: a shared row
// detaches even when the text is the same. It still equals its former copies under operator==, but
// IsSameDataAs turns false.
void TipoRiga::SetTesto(const QString &text)
{
    d->testo = text;
}

int TipoRiga::GetIntero1() const
{
    return d->intero1;
}

void TipoRiga::SetIntero1(int value)
{
    d->intero1 = value;
}

int TipoRiga::GetIntero2() const
{
    return d->intero2;
}

void TipoRiga::SetIntero2(int value)
{
    d->intero2 = value;
}

int TipoRiga::GetIntero3() const
{
    return d->intero3;
}

void TipoRiga::SetIntero3(int value)
{
    d->intero3 = value;
}

quint8 TipoRiga::GetFlag() const
{
    return d->flag;
}

void TipoRiga::SetFlag(quint8 flag)
{
    d->flag = flag;
}

bool TipoRiga::IsMinore(const StruCampiChiaviSort &keys, const TipoRiga &a, const TipoRiga &b)
{
    return ContCampo::IsMinore(keys, a.d->campi, b.d->campi);
}

bool TipoRiga::operator==(const TipoRiga &other) const
{
    // Copies not written since share one block, which settles the answer without comparing any
    // map.
    if (d == other.d)
        return true;
    const TipoRigaData &a = *d;
    const TipoRigaData &b = *other.d;
    // The maps are compared through the accessors, so a row without a second block and one whose
    // three maps are empty do not differ by that alone. A new member of the row has to be added to
    // this chain.
    return a.intero1 == b.intero1 && a.numero == b.numero && a.testo == b.testo &&
           a.intero2 == b.intero2 && a.intero3 == b.intero3 &&
           a.Campi2().IsEqual(b.Campi2()) && a.Campi3().IsEqual(b.Campi3()) &&
           a.Campi4().IsEqual(b.Campi4()) && a.campi.IsEqual(b.campi) &&
           a.protezione == b.protezione && a.stato == b.stato && a.flag == b.flag &&
           a.stile == b.stile && a.rigaOrigine == b.rigaOrigine;
}

bool TipoRiga::IsShared() const
{
    // A default-constructed row counts as shared even when it is the only row, because SharedEmpty
    // holds a reference too.
    return d->ref.loadRelaxed() > 1;
}

QDebug operator<<(QDebug debug, const TipoRiga &row)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "TipoRiga(#" << row.GetNumero();
    const ContCampo &values = row.CampiValori();
    QVector<int> columns;
    for (int c = values.GetNextColonna(0); c != 0; c = values.GetNextColonna(c))
        columns.append(c);
    // The map's own order is not by column; sorting makes equal rows print alike. Row 3 with "7"
    // in column 12 and mark 1 gives TipoRiga(#3, 12="7", mark 1).
    std::sort(columns.begin(), columns.end());
    for (int c : qAsConst(columns))
        debug << ", " << c << '=' << row.GetCampo(c);
    if (row.GetProtezione())
        debug << ", protection " << row.GetProtezione();
    if (row.GetStato())
        debug << ", mark " << row.GetStato();
    if (row.GetRigaOrigine() != -1)
        debug << ", origin " << row.GetRigaOrigine();
    debug << ')';
    return debug;
}
