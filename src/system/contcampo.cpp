#include "contcampo.h"

#include "carrotonda.h"
#include "cdecimal.h"
#include "cstringw.h"

#include <QByteArray>
#include <QDebug>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// Short texts a book repeats, kept for as long as the program runs and never counted: a
// shared text counts its copies in its own memory, so every thread that copies a date,
// account id or currency of the book writes to that memory, and threads reading rows side
// by side (a recheck reads a hundred such copies per row) took turns for it, each copy
// waiting for the memory to come back from another core. A text that is never counted is
// only read. They are never freed (any cell of any book may hold one), so their room is
// bounded: beyond it texts are shared and counted as before.
class TestiPermanenti
{
public:
    // The permanent text equal to text, or text itself once the room is used up. Asked a
    // few thousand times per book: kept out of the reading of every value.
    Q_NEVER_INLINE static QString Di(const QString &text)
    {
        // Never destroyed, and reachable for as long as the program runs.
        static TestiPermanenti *const testi = new TestiPermanenti;
        const std::lock_guard<std::mutex> lock(testi->m_mutex);
        const auto found = testi->m_testi.constFind(text);
        if (found != testi->m_testi.constEnd())
            return *found;
        // The text and about what its entry in the set takes.
        const size_t bytes =
            sizeof(QStringData) + size_t(text.size() + 1) * sizeof(ushort) + kEntryByte;
        if (testi->m_byte + bytes > kMaxByte)
            return text;
        testi->m_byte += bytes;
        auto *data = static_cast<QStringData *>(
            ::operator new(sizeof(QStringData) + size_t(text.size() + 1) * sizeof(ushort)));
        // As a literal's text: a count of -1 is neither raised nor lowered by a copy, and the
        // text is never freed; writing to a copy makes a text of its own first.
        data->ref.atomic.storeRelaxed(-1);
        data->size = text.size();
        data->alloc = 0;
        data->capacityReserved = 0;
        data->offset = sizeof(QStringData);
        std::memcpy(data->data(), text.constData(), size_t(text.size()) * sizeof(ushort));
        data->data()[text.size()] = 0;
        const QString permanent{QStringDataPtr{data}};
        testi->m_testi.insert(permanent);
        return permanent;
    }

private:
    // About 50,000 texts of a dozen units with their entries: all the texts a large book
    // repeats (a 100,000-transaction book makes about 2,400), several books over.
    static constexpr size_t kMaxByte = size_t(4) << 20;
    static constexpr size_t kEntryByte = 32;

    std::mutex m_mutex;
    QSet<QString> m_testi;
    size_t m_byte = 0;
};

// Values read from a file. Short values repeat all over a book (dates, account ids,
// currencies, codes, and an amount in the several columns of its row): equal ones share one
// text, which spares an allocation, and the pages it would fill, for most cells of a large
// file. A table per thread remembers the two texts last read for each hash set, the more
// recent first. A text is read into an ordinary shared text, and from its sixteenth reading
// on shares a permanent one (TestiPermanenti): an amount, repeated in the few amount columns
// of its row, stays freeable, and the room goes to dates, accounts, currencies and codes. Either
// way a cell written later detaches as any copy does. The table keeps at most 16384 short texts
// alive between loads.
class TestiLetti
{
public:
    static constexpr int kMaxCondiviso = 12;

    // The table of this thread, found once per record rather than once per value.
    static TestiLetti &DelThread()
    {
        thread_local TestiLetti testi;
        return testi;
    }

    // dest (a null text, or one to replace) takes the value of the length units.
    Q_ALWAYS_INLINE void Leggi(QString &dest, const quint16 *units, int length)
    {
        if (length > kMaxCondiviso) {
            dest = QString(reinterpret_cast<const QChar *>(units), length);
            return;
        }
        const Parole parole = LeggiParole(units, length);
        const quint64 h = (((parole.a * 0x9E3779B97F4A7C15u) ^ (parole.b * 0xC2B2AE3D27D4EB4Fu) ^
                            (parole.c * 0x165667B19E3779F9u) ^ quint64(length)) *
                           0x9E3779B97F4A7C15u) &
                          ~kLetture;
        Insieme &insieme = m_insiemi[h >> (64 - kBitInsiemi)];
        // The hash kept beside each text decides most comparisons without reading the text,
        // which lies elsewhere in memory and is seldom in the cache for a value seen once.
        if (!Uguale(insieme.recente, h, parole, length)) {
            // Two ways rather than one: a book's account ids and dates are read between its
            // many amounts seen once, which would otherwise push them out of their slots.
            if (Uguale(insieme.precedente, h, parole, length)) {
                std::swap(insieme.recente, insieme.precedente);
            } else {
                insieme.precedente = std::move(insieme.recente);
                insieme.recente.hash = h;
                insieme.recente.testo = QString(reinterpret_cast<const QChar *>(units), length);
            }
        }
        // Counted up to the reading that asks for the permanent text, once (also when there
        // was no room left). An empty value stays as the table gives it (a null text from an
        // unused slot).
        Voce &voce = insieme.recente;
        if ((voce.hash & kLetture) < kLetturePermanente &&
            (++voce.hash & kLetture) == kLetturePermanente && length > 0)
            voce.testo = TestiPermanenti::Di(voce.testo);
        // A copy moved in: inline, where assigning would call into the library for each cell.
        dest = QString(insieme.recente.testo);
    }

private:
    struct Voce
    {
        // The text's hash but for its lowest bits, which count its readings while in the
        // table, up to kLetturePermanente: the table stays as small.
        quint64 hash = 0;
        QString testo;
    };

    static constexpr quint64 kLetture = 31;
    static constexpr quint64 kLetturePermanente = 16;

    struct Insieme
    {
        Voce recente;
        Voce precedente;
    };

    // The bytes of a text of at most twelve units as three words that together cover them,
    // overlapping where the length is not a multiple of four units; nothing beyond the text
    // is read. Equal lengths and equal words mean equal texts.
    struct Parole
    {
        quint64 a = 0;
        quint64 b = 0;
        quint64 c = 0;
    };

    Q_ALWAYS_INLINE static Parole LeggiParole(const quint16 *units, int length)
    {
        const auto *bytes = reinterpret_cast<const char *>(units);
        const size_t n = size_t(length) * 2;
        Parole parole;
        if (n >= 8) {
            std::memcpy(&parole.a, bytes, 8);
            std::memcpy(&parole.c, bytes + n - 8, 8);
            if (n > 16)
                std::memcpy(&parole.b, bytes + 8, 8);
        } else if (n >= 4) {
            quint32 primo = 0;
            quint32 ultimo = 0;
            std::memcpy(&primo, bytes, 4);
            std::memcpy(&ultimo, bytes + n - 4, 4);
            parole.a = primo;
            parole.c = ultimo;
        } else if (n == 2) {
            parole.a = units[0];
        }
        return parole;
    }

    Q_ALWAYS_INLINE static bool Uguale(const Voce &voce, quint64 hash, const Parole &parole,
                                       int length)
    {
        if ((voce.hash & ~kLetture) != hash)
            return false;
        const QString &testo = voce.testo;
        if (testo.size() != length)
            return false;
        const Parole sue =
            LeggiParole(reinterpret_cast<const quint16 *>(testo.constData()), length);
        return sue.a == parole.a && sue.b == parole.b && sue.c == parole.c;
    }

    TestiLetti() : m_insiemi(new Insieme[kInsiemi]) {}

    static constexpr int kBitInsiemi = 13;
    static constexpr quint32 kInsiemi = 1u << kBitInsiemi;
    std::unique_ptr<Insieme[]> m_insiemi;
};

// The rounded text of an amount, or the empty text when it is or rounds to zero.
QString RoundedText(const CDecimal &value, int decimals, int method)
{
    if (value.IsZero())
        return QString();
    CStringW text;
    text.SetDecimal(value, CArrotonda(decimals, method), false);
    return text;
}

} // namespace

namespace {

// Index of the entry of colonna among n entries by rising column, or of the place it would go.
int PosizioneIn(const ContCampoVoce *voci, int n, int colonna)
{
    // Loading and building rows append by rising column.
    if (n == 0 || voci[n - 1].colonna < colonna)
        return n;
    // The first entry not below the column, halving without a branch to mispredict: rows
    // are searched several times per cell in a recheck.
    const ContCampoVoce *base = voci;
    int length = n;
    while (length > 1) {
        const int half = length / 2;
        base = base[half - 1].colonna < colonna ? base + half : base;
        length -= half;
    }
    return int(base - voci) + (base->colonna < colonna ? 1 : 0);
}

} // namespace

int ContCampo::Posizione(int colonna) const
{
    return PosizioneIn(valori.constData(), valori.size(), colonna);
}

const ContCampoVoce *ContCampo::Trova(int colonna) const
{
    // The hottest lookup of a recheck (a hundred per transaction row): unsigned halving
    // without a branch, and one comparison at the end.
    const QVector<ContCampoVoce> &strato =
        Q_LIKELY(sotto.isEmpty()) || colonna > sotto.constLast().colonna ? valori : sotto;
    unsigned length = unsigned(strato.size());
    const ContCampoVoce *base = strato.constData();
    if (length == 0 || base[length - 1].colonna < colonna)
        return nullptr;
    while (length > 1) {
        const unsigned half = length / 2;
        base = base[half - 1].colonna < colonna ? base + half : base;
        length -= half;
    }
    // The last entry is not below the column, so the one after base exists.
    if (base->colonna < colonna)
        ++base;
    return base->colonna == colonna ? base : nullptr;
}

void ContCampo::Unisci()
{
    QVector<ContCampoVoce> uniti;
    uniti.reserve(sotto.size() + valori.size());
    for (const ContCampoVoce &voce : std::as_const(sotto))
        uniti.append(voce);
    for (const ContCampoVoce &voce : std::as_const(valori))
        uniti.append(voce);
    valori.swap(uniti);
    sotto = QVector<ContCampoVoce>();
}

ContCampo::Iteratore ContCampo::begin() const
{
    Iteratore it;
    if (sotto.isEmpty()) {
        it.m_voce = valori.constData();
        it.m_limite = it.m_voce + valori.size();
        return it;
    }
    it.m_voce = sotto.constData();
    it.m_limite = it.m_voce + sotto.size();
    if (!valori.isEmpty()) {
        it.m_seguito = valori.constData();
        it.m_fineSeguito = it.m_seguito + valori.size();
    }
    return it;
}

ContCampo::Iteratore ContCampo::end() const
{
    const QVector<ContCampoVoce> &ultimo = valori.isEmpty() && !sotto.isEmpty() ? sotto : valori;
    Iteratore it;
    it.m_voce = ultimo.constData() + ultimo.size();
    it.m_limite = it.m_voce;
    return it;
}

const QString &ContCampo::Vuoto()
{
    static const QString vuoto;
    return vuoto;
}

void ContCampo::Inserisci(int colonna, const QString &text)
{
    Appiattisci();
    const int i = Posizione(colonna);
    if (i < valori.size() && valori.at(i).colonna == colonna) {
        if (text.isEmpty())
            valori.remove(i);
        else if (valori.at(i).valore != text)
            valori[i].valore = text;
        return;
    }
    if (text.isEmpty())
        return;
    if (i == valori.size())
        valori.append(ContCampoVoce{colonna, text});
    else
        valori.insert(i, ContCampoVoce{colonna, text});
}

bool ContCampo::GetString(int colonna, QString &text) const
{
    text = Valore(colonna);
    return true;
}

int ContCampo::GetInt(int colonna) const
{
    return CStringW(Valore(colonna)).ConvToi();
}

long ContCampo::GetLong(int colonna) const
{
    return CStringW(Valore(colonna)).ConvToli();
}

double ContCampo::GetDouble(int colonna) const
{
    return CStringW(Valore(colonna)).ConvTod();
}

bool ContCampo::IsEqualValue(int colonna, const QString &text) const
{
    return Valore(colonna) == text;
}

bool ContCampo::HasAnyValue(int colonna1, int colonna2, int colonna3) const
{
    // Looked up, not walked: the recheck asks this of every row for many columns.
    for (const int colonna : {colonna1, colonna2, colonna3}) {
        if (IsColonnaValida(colonna) && Trova(colonna))
            return true;
    }
    return false;
}

bool ContCampo::HasValueBetween(int first, int last) const
{
    if (first > last)
        return false;
    if (!sotto.isEmpty() && first <= sotto.constLast().colonna) {
        // The lower layer holds a column from first up to its last one.
        const int i = PosizioneIn(sotto.constData(), sotto.size(), first);
        if (sotto.at(i).colonna <= last)
            return true;
    }
    const int i = Posizione(first);
    return i < valori.size() && valori.at(i).colonna <= last;
}

int ContCampo::GetMaxColonna() const
{
    if (!valori.isEmpty())
        return valori.constLast().colonna;
    return sotto.isEmpty() ? 0 : sotto.constLast().colonna;
}

int ContCampo::GetNextColonna(int colonna) const
{
    if (colonna == 0) {
        const Iteratore first = begin();
        return first == end() ? 0 : first->colonna;
    }
    const ContCampoVoce *voce = Trova(colonna);
    if (!voce)
        return 0;
    const bool inSotto = !sotto.isEmpty() && colonna <= sotto.constLast().colonna;
    const QVector<ContCampoVoce> &strato = inSotto ? sotto : valori;
    if (voce + 1 < strato.constData() + strato.size())
        return (voce + 1)->colonna;
    return inSotto && !valori.isEmpty() ? valori.constFirst().colonna : 0;
}

int ContCampo::FindValue(const QString &text) const
{
    if (text.isEmpty())
        return 0;
    for (const ContCampoVoce &voce : *this) {
        if (voce.valore == text)
            return voce.colonna;
    }
    return 0;
}

bool ContCampo::IsEqual(const ContCampo &other) const
{
    if (count() != other.count())
        return false;
    Iteratore b = other.begin();
    for (const ContCampoVoce &voce : *this) {
        if (voce.colonna != b->colonna || voce.valore != b->valore)
            return false;
        ++b;
    }
    return true;
}

void ContCampo::SetString(int colonna, const QString &text)
{
    if (!IsColonnaValida(colonna))
        return;
    Inserisci(colonna, text);
}

bool ContCampo::SetStringIfChanged(int colonna, const QString &text)
{
    if (!IsColonnaValida(colonna) || Valore(colonna) == text)
        return false;
    SetString(colonna, text);
    return true;
}

QString ContCampo::TestoNumero(int value)
{
    constexpr int kCondivisi = 128;
    if (value < 0 || value >= kCondivisi)
        return QString::number(value);
    static const std::unique_ptr<QString[]> testi = [] {
        std::unique_ptr<QString[]> made(new QString[kCondivisi]);
        for (int i = 0; i < kCondivisi; ++i)
            made[i] = QString::number(i);
        return made;
    }();
    return testi[value];
}

void ContCampo::SetInt(int colonna, int value)
{
    SetString(colonna, value == 0 ? QString() : TestoNumero(value));
}

void ContCampo::SetImporto(int colonna, QString &amount, int decimals, int method, int operation)
{
    if (!IsColonnaValida(colonna))
        return;
    switch (operation) {
    case 0:
        amount = CStringW(amount).ConvToDecimal().GetAsQString(CArrotonda(decimals, method), false);
        SetString(colonna, amount);
        return;
    case 1:
    case 2: {
        CDecimal value = CStringW(Valore(colonna)).ConvToDecimal();
        const CDecimal change = CStringW(amount).ConvToDecimal();
        if (operation == 1)
            value += change;
        else
            value -= change;
        SetString(colonna, RoundedText(value, decimals, method));
        return;
    }
    case 3:
        Cancella(colonna);
        return;
    default:
        SetString(colonna,
                  RoundedText(CStringW(Valore(colonna)).ConvToDecimal(), decimals, method));
        return;
    }
}

void ContCampo::InvertiSegno(int colonna)
{
    Appiattisci();
    const int i = Posizione(colonna);
    if (i >= valori.size() || valori.at(i).colonna != colonna)
        return;
    CStringW value = valori.at(i).valore;
    SetString(colonna, value.InvertiSegno());
}

void ContCampo::Cancella(int colonna)
{
    Appiattisci();
    const int i = Posizione(colonna);
    if (i < valori.size() && valori.at(i).colonna == colonna)
        valori.remove(i);
}

void ContCampo::CancellaColonne(int first, int last)
{
    Appiattisci();
    if (first > last || valori.isEmpty())
        return;
    const int da = Posizione(first);
    int a = da;
    while (a < valori.size() && valori.at(a).colonna <= last)
        ++a;
    if (a > da)
        valori.remove(da, a - da);
}

bool ContCampo::CopiaColonna(int colonna, const ContCampo &other)
{
    if (!IsColonnaValida(colonna))
        return false;
    SetString(colonna, other.Valore(colonna));
    return true;
}

void ContCampo::SpostaColonna(int from, int to)
{
    if (!IsColonnaValida(from) || !IsColonnaValida(to) || from == to || count() == 0)
        return;
    const QString value = Valore(from);
    Cancella(from);
    SetString(to, value);
}

void ContCampo::Reserve(int n)
{
    Appiattisci();
    if (valori.isDetached() && valori.capacity() >= n)
        return;
    QVector<ContCampoVoce> nuovi;
    nuovi.reserve(qMax(n, valori.size()));
    for (const ContCampoVoce &voce : std::as_const(valori))
        nuovi.append(voce);
    valori.swap(nuovi);
}

namespace {

const QString &TestoDi(const ContCampoVoce &voce)
{
    return voce.valore;
}

const QString &TestoDi(const ContCampoRif &voce)
{
    return *voce.valore;
}

} // namespace

template <typename Voce>
void ContCampo::Unito(const ContCampo &base, const Voce *voci, int n, int spare)
{
    if (!base.sotto.isEmpty()) {
        ContCampo piatto = base;
        piatto.Unisci();
        Unito(piatto, voci, n, spare);
        return;
    }
    if (spare <= 0 && !base.valori.isEmpty()) {
        // Columns rising above every column of base, none to remove from it: base's entries
        // are shared as the lower layer and only the new ones take storage.
        int precedente = base.valori.constLast().colonna;
        int proprie = 0;
        bool sopra = true;
        for (int j = 0; j < n && sopra; ++j) {
            const int colonna = voci[j].colonna;
            if (!IsColonnaValida(colonna))
                continue;
            sopra = colonna > precedente;
            precedente = colonna;
            if (!TestoDi(voci[j]).isEmpty())
                ++proprie;
        }
        if (sopra) {
            // Sized at once and filled through a pointer: an append per entry checked the
            // sharing and the room every time (a journal row takes twenty of them). Each text
            // is copied and moved in, both inline, instead of assigned out of line.
            QVector<ContCampoVoce> nuovi(proprie);
            ContCampoVoce *out = nuovi.data();
            for (int j = 0; j < n; ++j) {
                if (IsColonnaValida(voci[j].colonna) && !TestoDi(voci[j]).isEmpty()) {
                    out->colonna = voci[j].colonna;
                    out->valore = QString(TestoDi(voci[j]));
                    ++out;
                }
            }
            ordinale = base.ordinale;
            sotto = base.valori;
            valori.swap(nuovi);
            return;
        }
    }
    const int m = base.valori.size();
    const int room = m + n + qMax(spare, 0);
    // Sized at once to the most entries the merge can give and filled through a pointer, then
    // cut to what it gave: an append per entry checked the sharing and the room every time (a
    // card row merges some thirty cells of its transaction). The room beyond stays reserved.
    QVector<ContCampoVoce> nuovi;
    nuovi.reserve(room);
    nuovi.resize(m + n);
    ContCampoVoce *out = nuovi.data();
    const ContCampoVoce *costante = base.valori.constData();
    // Each text copied and moved in, both inline, instead of assigned out of line.
    const auto metti = [&out](int colonna, const QString &testo) {
        out->colonna = colonna;
        out->valore = QString(testo);
        ++out;
    };
    int i = 0;
    int precedente = 0;
    for (int j = 0; j < n; ++j) {
        const int colonna = voci[j].colonna;
        if (!IsColonnaValida(colonna))
            continue;
        if (colonna <= precedente) {
            // Not rising: the general way, entry after entry.
            QVector<ContCampoVoce> copie;
            copie.reserve(n);
            for (int k = 0; k < n; ++k)
                copie.append(ContCampoVoce{voci[k].colonna, TestoDi(voci[k])});
            *this = base;
            Reserve(room);
            SetStrings(copie.constData(), n);
            return;
        }
        precedente = colonna;
        for (; i < m && costante[i].colonna < colonna; ++i)
            metti(costante[i].colonna, costante[i].valore);
        if (i < m && costante[i].colonna == colonna)
            ++i;
        if (!TestoDi(voci[j]).isEmpty())
            metti(colonna, TestoDi(voci[j]));
    }
    for (; i < m; ++i)
        metti(costante[i].colonna, costante[i].valore);
    nuovi.resize(int(out - nuovi.constData()));
    ordinale = base.ordinale;
    valori.swap(nuovi);
    sotto = QVector<ContCampoVoce>();
}

void ContCampo::SetMerged(const ContCampo &base, const ContCampoVoce *voci, int n, int spare)
{
    Unito(base, voci, n, spare);
}

void ContCampo::SetMerged(const ContCampo &base, const ContCampoRif *voci, int n, int spare)
{
    Unito(base, voci, n, spare);
}

void ContCampo::SetOver(const ContCampo &base, const ContCampoRif *voci, int n)
{
    if (base.sotto.isEmpty() && !base.valori.isEmpty() && n > 0) {
        QVector<ContCampoVoce> nuovi(n);
        ContCampoVoce *out = nuovi.data();
        int precedente = base.valori.constLast().colonna;
        int j = 0;
        for (; j < n; ++j) {
            const int colonna = voci[j].colonna;
            const QString &testo = *voci[j].valore;
            if (colonna <= precedente || colonna > MaxColonna || testo.isEmpty())
                break;
            precedente = colonna;
            out[j].colonna = colonna;
            // Copied and moved in, both inline, instead of assigned out of line.
            out[j].valore = QString(testo);
        }
        if (j == n) {
            // What SetMerged makes of them: base's entries shared below, these above.
            ordinale = base.ordinale;
            sotto = base.valori;
            valori.swap(nuovi);
            return;
        }
    }
    Unito(base, voci, n, 0);
}

bool ContCampo::WouldChange(const ContCampoVoce *voci, int n) const
{
    Iteratore it = begin();
    const Iteratore end = this->end();
    for (int j = 0; j < n; ++j) {
        const ContCampoVoce &voce = voci[j];
        if (!IsColonnaValida(voce.colonna))
            continue;
        while (it != end && it->colonna < voce.colonna)
            ++it;
        const bool held = it != end && it->colonna == voce.colonna;
        if (held ? it->valore != voce.valore : !voce.valore.isEmpty())
            return true;
    }
    return false;
}

bool ContCampo::ScriviSenzaRimozioni(const ContCampoVoce *voci, int n)
{
    // The common case, values added or replaced in storage of this container's own with room
    // for them: merged in place from the back, where nothing is overwritten before it moved.
    if (!valori.isDetached())
        return false;
    const int m = valori.size();
    const ContCampoVoce *costante = valori.constData();
    int aggiunte = 0;
    int precedente = 0;
    int i = 0;
    for (int j = 0; j < n; ++j) {
        const int colonna = voci[j].colonna;
        if (!IsColonnaValida(colonna))
            continue;
        if (colonna <= precedente)
            return false;
        precedente = colonna;
        while (i < m && costante[i].colonna < colonna)
            ++i;
        const bool held = i < m && costante[i].colonna == colonna;
        if (voci[j].valore.isEmpty()) {
            if (held)
                return false;
        } else if (!held) {
            ++aggiunte;
        }
    }
    if (m + aggiunte > valori.capacity())
        return false;
    valori.resize(m + aggiunte);
    ContCampoVoce *voce = valori.data();
    int w = m + aggiunte - 1;
    i = m - 1;
    for (int j = n - 1; j >= 0; --j) {
        const ContCampoVoce &nuova = voci[j];
        if (!IsColonnaValida(nuova.colonna) || nuova.valore.isEmpty())
            continue;
        while (i >= 0 && voce[i].colonna > nuova.colonna) {
            if (w != i)
                voce[w] = std::move(voce[i]);
            --w;
            --i;
        }
        if (i >= 0 && voce[i].colonna == nuova.colonna) {
            voce[i].valore = nuova.valore;
            if (w != i)
                voce[w] = std::move(voce[i]);
            --i;
        } else {
            voce[w] = nuova;
        }
        --w;
    }
    return true;
}

bool ContCampo::SetStrings(const ContCampoVoce *voci, int n)
{
    if (!WouldChange(voci, n))
        return false;
    Appiattisci();
    if (ScriviSenzaRimozioni(voci, n))
        return true;
    const int m = valori.size();
    const bool proprio = valori.isDetached();
    if (!proprio || valori.capacity() < m + n) {
        // New storage in any case (the rows of a loaded book have no room to spare): merged
        // straight into it, sized at once and filled through a pointer, instead of into a
        // scratch array first and appended from there entry by entry.
        QVector<ContCampoVoce> nuovi(m + n);
        ContCampoVoce *const start = nuovi.data();
        ContCampoVoce *out = start;
        ContCampoVoce *voce = proprio ? valori.data() : nullptr;
        const ContCampoVoce *costante = valori.constData();
        int i = 0;
        const auto prendi = [&](int k) {
            out->colonna = costante[k].colonna;
            if (proprio)
                out->valore.swap(voce[k].valore);
            else
                out->valore = QString(costante[k].valore);
            ++out;
        };
        for (int j = 0; j < n; ++j) {
            const int colonna = voci[j].colonna;
            if (!IsColonnaValida(colonna))
                continue;
            while (i < m && costante[i].colonna < colonna)
                prendi(i++);
            // A later entry of the same column wins, as a later SetString would.
            if (out != start && (out - 1)->colonna == colonna) {
                if (voci[j].valore.isEmpty()) {
                    --out;
                    out->valore = QString();
                } else {
                    (out - 1)->valore = voci[j].valore;
                }
                continue;
            }
            if (i < m && costante[i].colonna == colonna)
                ++i;
            if (!voci[j].valore.isEmpty()) {
                out->colonna = colonna;
                out->valore = QString(voci[j].valore);
                ++out;
            }
        }
        while (i < m)
            prendi(i++);
        nuovi.resize(int(out - start));
        valori.swap(nuovi);
        return true;
    }
    // A container of its own with room: merged into a scratch array and moved back, so that
    // it keeps its storage; its texts move instead of being copied.
    thread_local QVector<ContCampoVoce> unite;
    unite.clear();
    unite.reserve(m + n);
    ContCampoVoce *voce = valori.data();
    const ContCampoVoce *costante = valori.constData();
    int i = 0;
    const auto prendi = [&](int k) {
        unite.append(ContCampoVoce{voce[k].colonna, std::move(voce[k].valore)});
    };
    for (int j = 0; j < n; ++j) {
        const int colonna = voci[j].colonna;
        if (!IsColonnaValida(colonna))
            continue;
        while (i < m && costante[i].colonna < colonna)
            prendi(i++);
        // A later entry of the same column wins, as a later SetString would.
        if (!unite.isEmpty() && unite.constLast().colonna == colonna) {
            if (voci[j].valore.isEmpty())
                unite.removeLast();
            else
                unite.last().valore = voci[j].valore;
            continue;
        }
        if (i < m && costante[i].colonna == colonna)
            ++i;
        if (!voci[j].valore.isEmpty())
            unite.append(voci[j]);
    }
    while (i < m)
        prendi(i++);
    valori.resize(unite.size());
    ContCampoVoce *out = valori.data();
    for (int k = 0; k < unite.size(); ++k)
        out[k] = std::move(unite[k]);
    unite.clear();
    return true;
}

QVector<quint16> ContCampo::ToPackedArray(int &count) const
{
    int total = 0;
    for (const ContCampoVoce &voce : *this)
        total += 3 + voce.valore.size();
    QVector<quint16> units(total + 1);
    quint16 *out = units.data();
    // By ascending column, as the entries are kept: the same values always give the same
    // bytes.
    for (const ContCampoVoce &voce : *this) {
        const quint32 length = quint32(voce.valore.size());
        *out++ = quint16(voce.colonna);
        *out++ = quint16(length & 0xFFFFu);
        *out++ = quint16(length >> 16);
        std::memcpy(out, voce.valore.utf16(), size_t(length) * sizeof(quint16));
        out += length;
    }
    *out = 0;
    count = total;
    return units;
}

bool ContCampo::IsPackedArrayValid(const quint16 *units, int count)
{
    if (count == 0)
        return true;
    if (!units || count < 0)
        return false;
    for (int i = 0; i < count;) {
        if (count - i < 3)
            return false;
        const quint32 length = quint32(units[i + 1]) | (quint32(units[i + 2]) << 16);
        i += 3;
        if (length > quint32(count - i))
            return false;
        i += int(length);
    }
    return true;
}

bool ContCampo::FromPackedArray(const quint16 *units, int count)
{
    if (count == 0)
        return true;
    if (!units || count < 0)
        return false;
    Appiattisci();
    // Decoded completely before anything is stored: a damaged record must not leave half
    // of its values behind in the row or settings that read it.
    int entries = 0;
    bool ascending = true;
    int previous = 0;
    for (int i = 0; i < count;) {
        if (count - i < 3)
            return false;
        const int colonna = units[i];
        const quint32 length = quint32(units[i + 1]) | (quint32(units[i + 2]) << 16);
        i += 3;
        if (length > quint32(count - i))
            return false;
        i += int(length);
        // The usual record: valid columns going up, no empty value, into an empty container.
        ascending = ascending && colonna > previous && IsColonnaValida(colonna) && length > 0;
        previous = colonna;
        ++entries;
    }
    TestiLetti &testi = TestiLetti::DelThread();
    if (ascending && valori.isEmpty()) {
        // Sized once, exactly (resize alone would round the room up), and filled in place:
        // the usual record of a book.
        valori.reserve(entries);
        valori.resize(entries);
        ContCampoVoce *out = valori.data();
        for (int i = 0; i < count; ++out) {
            const int length = int(quint32(units[i + 1]) | (quint32(units[i + 2]) << 16));
            out->colonna = units[i];
            testi.Leggi(out->valore, units + i + 3, length);
            i += 3 + length;
        }
        return true;
    }
    for (int i = 0; i < count;) {
        const int colonna = units[i];
        const int length = int(quint32(units[i + 1]) | (quint32(units[i + 2]) << 16));
        QString text;
        testi.Leggi(text, units + i + 3, length);
        SetString(colonna, text);
        i += 3 + length;
    }
    return true;
}

void ContCampo::ToDelimitedText(QString &text, QChar separator, bool quote, int minColumns) const
{
    text.clear();
    const int n = qMax(GetMaxColonna(), minColumns);
    const QChar doubleQuote = QLatin1Char('"');
    const QChar backslash = QLatin1Char('\\');
    for (int colonna = 1; colonna <= n; ++colonna) {
        if (colonna > 1)
            text.append(separator);
        const QString &value = Valore(colonna);
        if (!quote || (!value.contains(separator) && !value.contains(doubleQuote))) {
            text.append(value);
            continue;
        }
        // Without the escape a quote inside the value would end the quoted part, and the
        // reader would split the value at the next separator.
        QString body;
        body.reserve(value.size() + 4);
        for (const QChar c : value) {
            if (c == doubleQuote)
                body.append(backslash);
            body.append(c);
        }
        // Backslashes that end the value go after the closing quote: "x\" would read
        // as an escaped quote and the quoted part would never end.
        int end = body.size();
        while (end > 0 && body.at(end - 1) == backslash)
            --end;
        text.append(doubleQuote);
        text.append(QStringView(body).left(end));
        text.append(doubleQuote);
        text.append(QStringView(body).mid(end));
    }
}

void ContCampo::FromDelimitedText(const QString &text, QChar separator, bool quote)
{
    valori.clear();
    sotto.clear();
    const QChar doubleQuote = QLatin1Char('"');
    const QChar backslash = QLatin1Char('\\');
    int colonna = 1;
    QString current;
    bool quoted = false;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (quote && c == backslash && i + 1 < size && text.at(i + 1) == doubleQuote) {
            current.append(doubleQuote);
            ++i;
        } else if (quote && c == doubleQuote) {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            SetString(colonna, current);
            ++colonna;
            current.clear();
        } else {
            current.append(c);
        }
    }
    SetString(colonna, current);
}

void ContCampo::FromByteArray(const QByteArray &bytes)
{
    valori.clear();
    sotto.clear();
    constexpr int kNoColumn = -1;
    int colonna = kNoColumn;
    bool inEntry = false;
    QString current;
    const int size = bytes.size();
    for (int i = 0; i < size; ++i) {
        const uchar byte = uchar(bytes.at(i));
        if (byte != 1) {
            current.append(QChar(ushort(byte)));
            continue;
        }
        if (inEntry && !current.isEmpty())
            SetString(colonna, current);
        current.clear();
        inEntry = true;
        if (i + 1 >= size) {
            colonna = kNoColumn; // a marker without its column byte starts nothing
            break;
        }
        const int code = uchar(bytes.at(++i));
        colonna = code <= 128 ? code - 1 : code + 383;
    }
    if (inEntry && colonna != kNoColumn && IsColonnaValida(colonna))
        Inserisci(colonna, current);
}

QDebug operator<<(QDebug debug, const ContCampo &map)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ContCampo(";
    bool first = true;
    for (const ContCampoVoce &voce : map) {
        if (!first)
            debug << ", ";
        first = false;
        debug << voce.colonna << ": " << voce.valore;
    }
    if (map.ordinale != 0)
        debug << (first ? "" : ", ") << "ordinale " << map.ordinale;
    debug << ')';
    return debug;
}
