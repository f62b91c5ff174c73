/*
 * Does calendar arithmetic on dates kept as eight-digit text (year, month, day, such as 20240131),
 * an empty text meaning no date. The arithmetic methods parse the text with LeggiData, which
 * accepts real dates of years 1 to 9999 only, compute on the numbers and write the result back as
 * text; a refusal on the way comes out as an empty text or 0. Other methods recognise whole
 * months, quarters, semesters and years, and the previous period and the period descriptions build
 * on them. Today comes from kiv::CurrentDateTime(), names from the translations.
 */
#include "cdate.h"

#include "kivclock.h"
#include "langmoduleinfo.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// Years, months and days kept wide, so that arithmetic on a huge count cannot wrap around
// into a plausible date before the range check refuses it.
struct Giorno
{
    qint64 anno = 0;
    int mese = 0;
    int giorno = 0;
};

// Counts in codes are saturated here: far beyond any date, small enough never to overflow.
constexpr qint64 kContoMassimo = 1000000000000LL;

// ASCII digits only: QChar::isDigit() also accepts the digits of other scripts, for which
// subtracting '0' would give a wrong value.
bool IsCifra(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The decimal value of count characters from position from; nullopt unless all are digits.
std::optional<int> LeggiCifre(const QString &text, int from, int count)
{
    // The callers ask for at most four digits, so the value cannot overflow an int.
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        if (i >= text.size() || !IsCifra(text.at(i)))
            return std::nullopt;
        value = value * 10 + (text.at(i).unicode() - '0');
    }
    return value;
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsBisestile(qint64 anno)
{
    return (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
}

// Returns 0 for a year or month out of range. IsValido relies on this: no day lies between 1 and
// 0, so a bad year or month is refused without a test of its own.
int GiorniDelMese(qint64 anno, int mese)
{
    if (anno < 1 || anno > 9999 || mese < 1 || mese > 12)
        return 0;
    static const int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mese == 2 && IsBisestile(anno))
        return 29;
    return giorni[mese - 1];
}

bool IsValido(const Giorno &g)
{
    return g.giorno >= 1 && g.giorno <= GiorniDelMese(g.anno, g.mese);
}

// A real date written as eight digits; nullopt for anything else.
std::optional<Giorno> LeggiData(const QString &date)
{
    if (date.size() != 8)
        return std::nullopt;
    // A sign or a space inside the eight characters makes one of the three parts fail, and with it
    // the whole date.
    const auto anno = LeggiCifre(date, 0, 4);
    const auto mese = LeggiCifre(date, 4, 2);
    const auto giorno = LeggiCifre(date, 6, 2);
    if (!anno || !mese || !giorno)
        return std::nullopt;
    const Giorno g{*anno, *mese, *giorno};
    if (!IsValido(g))
        return std::nullopt;
    return g;
}

// The eight-digit text of a date; empty when it does not exist (years 1 to 9999 only).
QString ScriviData(const Giorno &g)
{
    if (!IsValido(g))
        return QString();
    // The zero padding keeps the text at eight characters (year 798 gives "0798"), which the
    // parser needs and which makes comparing two texts the same as comparing two dates.
    return QStringLiteral("%1%2%3")
        .arg(g.anno, 4, 10, QLatin1Char('0'))
        .arg(g.mese, 2, 10, QLatin1Char('0'))
        .arg(g.giorno, 2, 10, QLatin1Char('0'));
}

// n months later, the day cut to the last day of a shorter month; nullopt out of range.
std::optional<Giorno> PiuMesi(const Giorno &g, qint64 mesi)
{
    // Months counted from year 0: January of year 1 is 12 and December 9999 is 119999, the two
    // ends of the accepted range. 20240131 plus one month gives 2024 * 12 + 0 + 1 = 24289, which
    // splits into year 2024 and month 1 + 1 = 2; the day 31 is then cut to 29.
    const qint64 indice = g.anno * 12 + (g.mese - 1) + mesi;
    if (indice < 12 || indice >= 10000LL * 12)
        return std::nullopt;
    Giorno r;
    r.anno = indice / 12;
    r.mese = int(indice % 12) + 1;
    r.giorno = std::min(g.giorno, GiorniDelMese(r.anno, r.mese));
    return r;
}

// Going through months gives years the same day cut: 20240229 plus one year is 20230228 + 2 years'
// worth of months, that is 20250228.
std::optional<Giorno> PiuAnni(const Giorno &g, qint64 anni)
{
    return PiuMesi(g, anni * 12);
}

std::optional<Giorno> PiuGiorni(const Giorno &g, qint64 giorni)
{
    const QDate date(int(g.anno), g.mese, g.giorno);
    // Checked before the addition, so that a saturated count from a code never reaches QDate.
    if (giorni > kContoMassimo || giorni < -kContoMassimo)
        return std::nullopt;
    const QDate result = date.addDays(giorni);
    if (!result.isValid() || result.year() < 1 || result.year() > 9999)
        return std::nullopt;
    return Giorno{result.year(), result.month(), result.day()};
}

// Carries a refused calculation through to the caller as an empty text.
QString Scrivi(const std::optional<Giorno> &g)
{
    return g ? ScriviData(*g) : QString();
}

Giorno PrimoDelMese(const Giorno &g)
{
    return Giorno{g.anno, g.mese, 1};
}

Giorno UltimoDelMese(const Giorno &g)
{
    return Giorno{g.anno, g.mese, GiorniDelMese(g.anno, g.mese)};
}

// Compares year first, then month, then day; equal dates are not "after" each other.
bool IsDopo(const Giorno &a, const Giorno &b)
{
    return std::tie(a.anno, a.mese, a.giorno) > std::tie(b.anno, b.mese, b.giorno);
}

bool IsPrimoDelMese(const Giorno &g)
{
    return g.giorno == 1;
}

bool IsUltimoDelMese(const Giorno &g)
{
    return g.giorno == GiorniDelMese(g.anno, g.mese);
}

// The lower bound also protects the divisions by this number: 0 or a negative length counts as one
// month.
int ClampMesiPeriodo(int mesiPeriodo)
{
    return std::clamp(mesiPeriodo, 1, 12);
}

// The number formed by the digits of a code (every other character ignored), saturated.
qint64 NumeroDelCodice(const QString &codice)
{
    qint64 n = 0;
    for (const QChar c : codice) {
        // Digits are joined wherever they stand, so "3M2" gives 32; a code without digits gives 0.
        // Saturating at each step keeps the multiplication by 10 within qint64 however long the
        // code is.
        if (IsCifra(c))
            n = std::min(n * 10 + (c.unicode() - '0'), kContoMassimo);
    }
    return n;
}

// Months per unit of a period code, the letters tried in this order; 0 when none is present.
int MesiDellUnita(const QString &codice)
{
    // The order decides when a code holds several letters: one with both M and Y counts in months.
    // Only capitals match, as the code is not converted here.
    static const struct
    {
        char lettera;
        int mesi;
    } unita[] = {{'M', 1}, {'B', 2}, {'Q', 3}, {'S', 6}, {'Y', 12}};
    for (const auto &u : unita) {
        if (codice.contains(QLatin1Char(u.lettera)))
            return u.mesi;
    }
    return 0;
}

struct Nome
{
    const char *testo;
    const char *commento;
};

// A given module decides the language; without one the texts go through the application's
// installed translators.
QString Traduci(const Nome &nome, const LangModuleInfo *module)
{
    if (module)
        return module->Translate("CDate", nome.testo, nome.commento);
    return QCoreApplication::translate("CDate", nome.testo, nome.commento);
}

// primo is the number of the table's first entry: 0 where a general word such as "Month" comes
// first, 1 where the table starts with the first real name. The size is deduced from the array, so
// an added entry widens the accepted range by itself.
template <int N>
QString NomeDaTabella(const Nome (&tabella)[N], int indice, int primo, const LangModuleInfo *module)
{
    if (indice < primo || indice >= primo + N)
        return QString();
    return Traduci(tabella[indice - primo], module);
}

// Entry 0 is the general word; 1 to 7 run from Monday to Sunday, the numbering of
// QDate::dayOfWeek().
const Nome kNomiGiorno[] = {
    {QT_TRANSLATE_NOOP("CDate", "Day"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "Monday"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "Tuesday"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "Wednesday"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "Thursday"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "Friday"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "Saturday"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "Sunday"), nullptr},
};

// Entry 0 is the general word, so that a month's number is its index.
const Nome kNomiMese[] = {
    {QT_TRANSLATE_NOOP("CDate", "Month"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "January"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "February"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "March"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "April"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "May"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "June"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "July"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "August"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "September"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "October"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "November"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "December"), nullptr},
};

// "May" is both a full and a short name in English but not in other languages: the comment
// keeps the two apart in a translation file, and a file without it still matches the plain
// entry, as the lookup retries without comment.
const Nome kNomiMeseBreve[] = {
    QT_TRANSLATE_NOOP3("CDate", "Jan", "Abbreviated month name"),
    QT_TRANSLATE_NOOP3("CDate", "Feb", "Abbreviated month name"),
    QT_TRANSLATE_NOOP3("CDate", "Mar", "Abbreviated month name"),
    QT_TRANSLATE_NOOP3("CDate", "Apr", "Abbreviated month name"),
    QT_TRANSLATE_NOOP3("CDate", "May", "Abbreviated month name"),
    QT_TRANSLATE_NOOP3("CDate", "Jun", "Abbreviated month name"),
    QT_TRANSLATE_NOOP3("CDate", "Jul", "Abbreviated month name"),
    QT_TRANSLATE_NOOP3("CDate", "Aug", "Abbreviated month name"),
    QT_TRANSLATE_NOOP3("CDate", "Sep", "Abbreviated month name"),
    QT_TRANSLATE_NOOP3("CDate", "Oct", "Abbreviated month name"),
    QT_TRANSLATE_NOOP3("CDate", "Nov", "Abbreviated month name"),
    QT_TRANSLATE_NOOP3("CDate", "Dec", "Abbreviated month name"),
};

const Nome kNomiTrimestre[] = {
    {QT_TRANSLATE_NOOP("CDate", "Quarter"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "1. Quarter"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "2. Quarter"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "3. Quarter"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "4. Quarter"), nullptr},
};

// No general word here, so quarter 1 is at index 0 and the lookup must pass 1 as the first number.
const Nome kNomiTrimestreBreve[] = {
    {QT_TRANSLATE_NOOP("CDate", "1.Quart"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "2.Quart"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "3.Quart"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "4.Quart"), nullptr},
};

const Nome kNomiSemestre[] = {
    {QT_TRANSLATE_NOOP("CDate", "Semester"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "1. Semester"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "2. Semester"), nullptr},
};

const Nome kNomiSemestreBreve[] = {
    {QT_TRANSLATE_NOOP("CDate", "1.Sem"), nullptr},
    {QT_TRANSLATE_NOOP("CDate", "2.Sem"), nullptr},
};

const Nome kNomeAnno = {QT_TRANSLATE_NOOP("CDate", "Year"), nullptr};
const Nome kNomeSettimana = {QT_TRANSLATE_NOOP("CDate", "Week"), nullptr};

// "'14" for 2014; a year of up to three digits keeps them all ("'798").
QString SiglaAnno(qint64 anno)
{
    // More than three digits are cut to the last two, so 2005 gives "'05" with its zero.
    const QString numero = QString::number(anno);
    return QLatin1Char('\'') + (numero.size() > 3 ? numero.right(2) : numero);
}

} // namespace

// Uses the same clock as the three current-part methods below, so that they agree on what today
// is.
QString CDate::Oggi()
{
    return FromQDate(kiv::CurrentDateTime().date());
}

int CDate::GetAnnoCorrente()
{
    return kiv::CurrentDateTime().date().year();
}

int CDate::GetMeseCorrente()
{
    return kiv::CurrentDateTime().date().month();
}

int CDate::GetGiornoCorrente()
{
    return kiv::CurrentDateTime().date().day();
}

// A valid QDate outside years 1 to 9999 also gives an empty text, as ScriviData refuses it.
QString CDate::FromQDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return ScriviData(Giorno{date.year(), date.month(), date.day()});
}

// An invalid QDate comes back for an empty, malformed or impossible date; callers can test it with
// isValid().
QDate CDate::ToQDate(const QString &date)
{
    const auto g = LeggiData(date);
    if (!g)
        return QDate();
    return QDate(int(g->anno), g->mese, g->giorno);
}

QString CDate::ComponiData(int anno, int mese, int giorno)
{
    // Checked on the numbers, not on the joined text: a five-digit year or a three-digit month
    // would otherwise be cut to eight characters and pass as a different, valid date.
    if (!IsDataValida(anno, mese, giorno))
        return QString();
    return ScriviData(Giorno{anno, mese, giorno});
}

// Only the length is checked: the parts are rearranged as they stand, so "20240230" becomes
// "2024-02-30".
QString CDate::ToIsoDate(const QString &date)
{
    if (date.size() != 8)
        return QString();
    return date.left(4) + QLatin1Char('-') + date.mid(4, 2) + QLatin1Char('-') + date.mid(6, 2);
}

// Accepts both forms, with hyphens or already compact. With a hyphen the parts are taken by
// position (0, 5 and 8), and the characters at 4 and 7 are dropped unread. The result is not
// checked to be a real date.
QString CDate::FromIsoDate(const QString &text)
{
    if (text.contains(QLatin1Char('-'))) {
        if (text.size() != 10)
            return QString();
        return text.left(4) + text.mid(5, 2) + text.mid(8, 2);
    }
    return text.size() == 8 ? text : QString();
}

// Reads the year alone, without checking month and day; 0 means it could not be read.
int CDate::GetAnno(const QString &date)
{
    if (date.size() != 8)
        return 0;
    return LeggiCifre(date, 0, 4).value_or(0);
}

int CDate::GetMese(const QString &date)
{
    if (date.size() != 8)
        return 0;
    const int mese = LeggiCifre(date, 4, 2).value_or(0);
    return mese >= 1 && mese <= 12 ? mese : 0;
}

// The limit is 31 whatever the month, so 20240231 still gives 31. A caller that needs a day that
// exists must cut it to the month, as AggiungiRipetizione does.
int CDate::GetGiorno(const QString &date)
{
    if (date.size() != 8)
        return 0;
    const int giorno = LeggiCifre(date, 6, 2).value_or(0);
    return giorno >= 1 && giorno <= 31 ? giorno : 0;
}

int CDate::GetTrimestre(const QString &date)
{
    const int mese = GetMese(date);
    // Months 1 to 3 give 3 / 3 to 5 / 3, that is 1; month 4 gives 6 / 3 = 2 and month 12 gives 14
    // / 3 = 4.
    return mese == 0 ? 0 : (mese + 2) / 3;
}

int CDate::CompletaAnno(int anno)
{
    if (anno > 100)
        return anno;
    const int annoCorrente = GetAnnoCorrente();
    // Put in the current century first, then moved back one if more than ten years ahead: in 2024,
    // 34 stays 2034 while 35 becomes 1935.
    int completo = annoCorrente / 100 * 100 + anno;
    if (completo > annoCorrente + 10)
        completo -= 100;
    return completo;
}

int CDate::GetUltimoGiornoMese(int anno, int mese)
{
    return GiorniDelMese(anno, mese);
}

bool CDate::IsDataValida(int anno, int mese, int giorno)
{
    return IsValido(Giorno{anno, mese, giorno});
}

// Normalises a typed date in place. True means the text is now a real date or empty; false means
// it is not a date. The text may be changed even when the answer is false, since it is cut or
// padded before the final check.
bool CDate::TestaData(QString &date)
{
    if (date.trimmed().isEmpty()) {
        date.clear();
        return true;
    }
    // A text that is not all digits is refused and kept, so that the caller can show what was
    // typed instead of silently storing no date at all.
    if (!std::all_of(date.cbegin(), date.cend(), IsCifra))
        return false;
    // A text of zeros stands for no date. This has to come before the padding, which would turn
    // "0" into eight zeros and have it refused as a date.
    if (std::all_of(date.cbegin(), date.cend(), [](QChar c) { return c == QLatin1Char('0'); })) {
        date.clear();
        return true;
    }
    // Digits after the eighth, such as a time, are dropped: "202401151230" becomes "20240115". A
    // shorter text is filled with zeros on the left, so "7980115" is read as 15 January 798.
    if (date.size() > 8)
        date.truncate(8);
    else if (date.size() < 8)
        date = date.rightJustified(8, QLatin1Char('0'));
    return LeggiData(date).has_value();
}

QString CDate::AggiungiGiorni(const QString &date, int giorni)
{
    const auto g = LeggiData(date);
    return g ? Scrivi(PiuGiorni(*g, giorni)) : QString();
}

// The day is cut to a shorter month and not restored later: 20240131 plus one month is 20240229,
// and one more month gives 20240329.
QString CDate::AggiungiMesi(const QString &date, int mesi)
{
    const auto g = LeggiData(date);
    return g ? Scrivi(PiuMesi(*g, mesi)) : QString();
}

QString CDate::AggiungiAnni(const QString &date, int anni)
{
    const auto g = LeggiData(date);
    return g ? Scrivi(PiuAnni(*g, anni)) : QString();
}

// The next date of a repetition such as "2W" or "3M". The code is reduced to digits and unit
// letters, then read as a count followed by its unit; the first letter decides and what follows it
// is ignored. An empty text comes back when the date is not real, the code has no unit or the
// result is out of range.
QString CDate::AggiungiRipetizione(const QString &date, const QString &codice,
                                   const QString &riferimento)
{
    if (date.size() != 8)
        return QString();

    // Dropping the other characters lets written-out codes through: "2 months" becomes "2M", and
    // "days" becomes "DY", of which the D counts.
    QString pulito;
    for (const QChar c : codice.trimmed().toUpper()) {
        if (IsCifra(c) || c == QLatin1Char('D') || c == QLatin1Char('W') || c == QLatin1Char('M') ||
            c == QLatin1Char('Y'))
            pulito += c;
    }
    if (pulito.isEmpty())
        return QString();

    int posUnita = 0;
    qint64 conto = 0;
    while (posUnita < pulito.size() && IsCifra(pulito.at(posUnita))) {
        conto = std::min(conto * 10 + (pulito.at(posUnita).unicode() - '0'), kContoMassimo);
        ++posUnita;
    }
    // Digits alone have no unit; the check also keeps the read at posUnita below inside the text.
    if (posUnita == pulito.size())
        return QString();
    // A missing count means one, so "M" is the same as "1M"; a written zero is treated alike.
    if (conto == 0)
        conto = 1;

    const auto g = LeggiData(date);
    if (!g)
        return QString();

    std::optional<Giorno> risultato;
    const char unita = pulito.at(posUnita).toLatin1();
    switch (unita) {
    case 'D':
        risultato = PiuGiorni(*g, conto);
        break;
    case 'W':
        // Even the saturated count times 7 fits in qint64, and PiuGiorni then refuses it.
        risultato = PiuGiorni(*g, conto * 7);
        break;
    case 'M':
        risultato = PiuMesi(*g, conto);
        break;
    case 'Y':
        risultato = PiuAnni(*g, conto);
        break;
    default:
        return QString();
    }
    if (!risultato)
        return QString();

    // Undoes the day cut left by an earlier step. For a series begun on 20240131, one month after
    // 20240229 is 20240329; with the first date as reference, the day is raised to min(31, 31) and
    // gives 20240331. Days and weeks never cut the day, so they need no reference.
    if ((unita == 'M' || unita == 'Y') && !riferimento.isEmpty()) {
        const int giornoRiferimento =
            std::min(GetGiorno(riferimento), GiorniDelMese(risultato->anno, risultato->mese));
        // The larger day wins, so the reference can only raise the result; an unreadable one
        // counts as day 0 and changes nothing.
        risultato->giorno = std::max(risultato->giorno, giornoRiferimento);
    }
    return ScriviData(*risultato);
}

// Counts the monthly starts from inizio up to and including fine, so an unfinished month counts
// too: 20240101 to 20240331 gives 3, and 20240115 to 20240216 gives 2. The texts can be compared
// directly because both are eight digits by then.
int CDate::ContaMesi(const QString &inizio, const QString &fine)
{
    const auto a = LeggiData(inizio);
    const auto b = LeggiData(fine);
    if (!a || !b || inizio > fine)
        return 0;
    // Each step starts from the previous result, so a day cut at a short month stays cut.
    int conto = 0;
    for (auto data = a; data && !IsDopo(*data, *b); data = PiuMesi(*data, 1))
        ++conto;
    return conto;
}

int CDate::GetMesePeriodoInizio(int mese, int mesiPeriodo)
{
    if (mese < 1 || mese > 12)
        return 0;
    const int n = ClampMesiPeriodo(mesiPeriodo);
    // Periods are counted from January: month 5 in periods of 3 gives 3 * (4 / 3) + 1 = 4.
    return n * ((mese - 1) / n) + 1;
}

int CDate::GetMesePeriodoFine(int mese, int mesiPeriodo)
{
    if (mese < 1 || mese > 12)
        return 0;
    const int n = ClampMesiPeriodo(mesiPeriodo);
    // The next multiple of the length, or the month itself if it is one: month 5 with length 3
    // gives 6. A length that does not divide 12 can go past December: month 11 with length 5 gives
    // 15, so the caller must check.
    return mese % n == 0 ? mese : n * (mese / n + 1);
}

QString CDate::GetInizioPeriodo(const QString &date, int mesiPeriodo)
{
    const auto g = LeggiData(date);
    if (!g)
        return QString();
    return ScriviData(Giorno{g->anno, GetMesePeriodoInizio(g->mese, mesiPeriodo), 1});
}

QString CDate::GetFinePeriodo(const QString &date, int mesiPeriodo)
{
    const auto g = LeggiData(date);
    if (!g)
        return QString();
    const int mese = GetMesePeriodoFine(g->mese, mesiPeriodo);
    // Such a period would end in the following year, which this method does not describe.
    if (mese > 12)
        return QString();
    return ScriviData(UltimoDelMese(Giorno{g->anno, mese, 1}));
}

QString CDate::GetFineMese(const QString &date)
{
    const auto g = LeggiData(date);
    return g ? ScriviData(UltimoDelMese(*g)) : QString();
}

QString CDate::GetInizioMeseSuccessivo(const QString &date)
{
    const auto g = LeggiData(date);
    if (!g)
        return QString();
    // Starting from the first day means no day cut can occur, and December passes to January of
    // the next year.
    return Scrivi(PiuMesi(PrimoDelMese(*g), 1));
}

// The start of the n-th period counted from date: for 20240115, "2Q" moves the first of the month
// by 3 * (2 - 1) months to 20240401. A count of 0 or 1 returns the date exactly as given, neither
// checked nor moved to the first of its month.
QString CDate::StartPeriod(const QString &date, const QString &codice)
{
    if (date.isEmpty() || codice.isEmpty())
        return date;
    const qint64 n = NumeroDelCodice(codice);
    if (n <= 1)
        return date;
    const auto g = LeggiData(date);
    if (!g)
        return QString();
    if (const int mesiUnita = MesiDellUnita(codice)) {
        const auto inizio = PiuMesi(PrimoDelMese(*g), mesiUnita * (n - 1));
        return Scrivi(inizio);
    }
    if (codice.contains(QLatin1Char('D')))
        return Scrivi(PiuGiorni(*g, n - 1));
    return QString();
}

// The end of the n-th period, the counterpart of StartPeriod: for 20240115, "2Q" goes 3 * 2 - 1 =
// 5 months on to June and gives 20240630.
QString CDate::EndPeriod(const QString &date, const QString &codice)
{
    if (date.isEmpty() || codice.isEmpty())
        return date;
    const qint64 n = NumeroDelCodice(codice);
    const auto g = LeggiData(date);
    if (!g)
        return QString();
    if (const int mesiUnita = MesiDellUnita(codice)) {
        const qint64 mesi = mesiUnita * n - 1;
        // A month-based code without a count, or with count zero, gives -1 here and has no end.
        if (mesi < 0)
            return QString();
        const auto mese = PiuMesi(PrimoDelMese(*g), mesi);
        return mese ? ScriviData(UltimoDelMese(*mese)) : QString();
    }
    // The start day itself counts, so "10D" from 20240101 ends on 20240110.
    if (codice.contains(QLatin1Char('D')))
        return Scrivi(PiuGiorni(*g, n - 1));
    return QString();
}

// Returns the year itself, so the result serves both as a test and as the value to show; 0 is free
// to mean no, as years start at 1.
int CDate::IsPeriodoAnno(const QString &inizio, const QString &fine)
{
    const auto a = LeggiData(inizio);
    const auto b = LeggiData(fine);
    if (!a || !b || a->anno != b->anno)
        return 0;
    const bool intero = a->mese == 1 && a->giorno == 1 && b->mese == 12 && b->giorno == 31;
    return intero ? int(a->anno) : 0;
}

// The month's number when the dates are its first and last day, with leap years respected: in 2024
// February must end on the 29th.
int CDate::IsPeriodoMese(const QString &inizio, const QString &fine)
{
    const auto a = LeggiData(inizio);
    const auto b = LeggiData(fine);
    if (!a || !b || a->anno != b->anno || a->mese != b->mese)
        return 0;
    return IsPrimoDelMese(*a) && IsUltimoDelMese(*b) ? a->mese : 0;
}

int CDate::IsPeriodoTrimestre(const QString &inizio, const QString &fine)
{
    const auto a = LeggiData(inizio);
    const auto b = LeggiData(fine);
    if (!a || !b || a->anno != b->anno)
        return 0;
    // A remainder of 0 leaves only months 1, 4, 7 and 10 as starts; 7 with end month 9 gives (7 +
    // 2) / 3 = 3.
    const bool intero = (a->mese - 1) % 3 == 0 && b->mese == a->mese + 2 && IsPrimoDelMese(*a) &&
                        IsUltimoDelMese(*b);
    return intero ? (a->mese + 2) / 3 : 0;
}

int CDate::IsPeriodoSemestre(const QString &inizio, const QString &fine)
{
    const auto a = LeggiData(inizio);
    const auto b = LeggiData(fine);
    if (!a || !b || a->anno != b->anno)
        return 0;
    // Only January to June and July to December count; six whole months from any other start give
    // 0.
    const bool intero = (a->mese == 1 || a->mese == 7) && b->mese == a->mese + 5 &&
                        IsPrimoDelMese(*a) && IsUltimoDelMese(*b);
    return intero ? (a->mese == 1 ? 1 : 2) : 0;
}

// The previous period ends on the day before inizio; what varies is how far back it starts.
// Calendar periods step back by their own number of months, so a 31-day March is preceded by the
// whole of February, and only other ranges are measured in days.
CDate::Periodo CDate::PeriodoPrecedente(const QString &inizio, const QString &fine)
{
    const auto a = LeggiData(inizio);
    const auto b = LeggiData(fine);
    // A period that ends before it starts has no length to repeat; the day count below would
    // otherwise give a "previous" period lying after the start.
    if (!a || !b || inizio > fine)
        return Periodo();

    const QString vigilia = AggiungiGiorni(inizio, -1);
    if (IsPeriodoAnno(inizio, fine))
        return Periodo(AggiungiAnni(inizio, -1), vigilia);
    if (IsPeriodoMese(inizio, fine))
        return Periodo(AggiungiMesi(inizio, -1), vigilia);
    if (IsPeriodoTrimestre(inizio, fine))
        return Periodo(AggiungiMesi(inizio, -3), vigilia);
    if (IsPeriodoSemestre(inizio, fine))
        return Periodo(AggiungiMesi(inizio, -6), vigilia);
    // Other runs of whole months keep their number of months: 20240201 to 20240531 counts 4, so
    // the period before is 20231001 to 20240131.
    if (IsPrimoDelMese(*a) && IsUltimoDelMese(*b))
        return Periodo(AggiungiMesi(inizio, -ContaMesi(inizio, fine)), vigilia);

    // Both ends count, hence the + 1: 20240110 to 20240119 is 10 days, and the period before runs
    // from 20231231 to 20240109.
    const qint64 giorni = ToQDate(inizio).daysTo(ToQDate(fine)) + 1;
    const auto primo = PiuGiorni(*a, -giorni);
    if (!primo || vigilia.isEmpty())
        return Periodo();
    return Periodo(ScriviData(*primo), vigilia);
}

// Moves a period back by a number of years, which must be positive; otherwise the result is an
// empty period.
CDate::Periodo CDate::GetPeriodoDaDate(const QString &inizio, const QString &fine, int anni)
{
    if (anni <= 0)
        return Periodo();
    const QString nuovoInizio = AggiungiAnni(inizio, -anni);
    QString nuovaFine = AggiungiAnni(fine, -anni);
    // Moving back can land in a leap year: 20230201 to 20230228, three years earlier, would end on
    // 20200228 and no longer be the whole month, so the end is moved to the 29th. A whole year
    // needs no such step, as it ends on 31 December.
    if (IsPeriodoMese(inizio, fine) || IsPeriodoTrimestre(inizio, fine) ||
        IsPeriodoSemestre(inizio, fine))
        nuovaFine = GetFineMese(nuovaFine);
    return Periodo(nuovoInizio, nuovaFine);
}

QString CDate::GetNomeGiorno(int giorno, const LangModuleInfo *module)
{
    return NomeDaTabella(kNomiGiorno, giorno, 0, module);
}

QString CDate::GetNomeMese(int mese, const LangModuleInfo *module)
{
    return NomeDaTabella(kNomiMese, mese, 0, module);
}

// Month 0 gives an empty text here, while GetNomeMese returns the general word for it.
QString CDate::GetNomeMeseBreve(int mese, const LangModuleInfo *module)
{
    return NomeDaTabella(kNomiMeseBreve, mese, 1, module);
}

QString CDate::GetNomeTrimestre(int trimestre, const LangModuleInfo *module)
{
    return NomeDaTabella(kNomiTrimestre, trimestre, 0, module);
}

QString CDate::GetNomeTrimestreBreve(int trimestre, const LangModuleInfo *module)
{
    return NomeDaTabella(kNomiTrimestreBreve, trimestre, 1, module);
}

QString CDate::GetNomeSemestre(int semestre, const LangModuleInfo *module)
{
    return NomeDaTabella(kNomiSemestre, semestre, 0, module);
}

QString CDate::GetNomeSemestreBreve(int semestre, const LangModuleInfo *module)
{
    return NomeDaTabella(kNomiSemestreBreve, semestre, 1, module);
}

QString CDate::GetNomeAnno(const LangModuleInfo *module)
{
    return Traduci(kNomeAnno, module);
}

QString CDate::GetNomeSettimana(const LangModuleInfo *module)
{
    return Traduci(kNomeSettimana, module);
}

// Calendar periods get their name, such as "1.Quart '24" in the short form, and a whole year just
// its number; other ranges show both ends. The four tests exclude one another, so their order does
// not change the result.
QString CDate::DescriviPeriodo(const QString &inizio, const QString &fine, bool breve,
                               const LangModuleInfo *module)
{
    const auto a = LeggiData(inizio);
    const auto b = LeggiData(fine);
    if (!a || !b)
        return QString();

    const QChar spazio = QLatin1Char(' ');
    if (const int anno = IsPeriodoAnno(inizio, fine))
        return QString::number(anno);
    if (const int semestre = IsPeriodoSemestre(inizio, fine)) {
        const QString nome =
            breve ? GetNomeSemestreBreve(semestre, module) : GetNomeSemestre(semestre, module);
        return nome + spazio + SiglaAnno(a->anno);
    }
    if (const int trimestre = IsPeriodoTrimestre(inizio, fine)) {
        const QString nome =
            breve ? GetNomeTrimestreBreve(trimestre, module) : GetNomeTrimestre(trimestre, module);
        return nome + spazio + SiglaAnno(a->anno);
    }
    if (const int mese = IsPeriodoMese(inizio, fine)) {
        const QString nome = breve ? GetNomeMeseBreve(mese, module) : GetNomeMese(mese, module);
        return nome + spazio + SiglaAnno(a->anno);
    }

    // When the range covers whole months the days say nothing and are left out: 20240201 to
    // 20240531 reads "February / May '24", while 20240115 to 20240203 reads "15 January / 3
    // February '24".
    const bool mesiInteri = IsPrimoDelMese(*a) && IsUltimoDelMese(*b);
    const auto estremo = [&](const Giorno &g) -> QString {
        const QString mese = breve ? GetNomeMeseBreve(g.mese, module) : GetNomeMese(g.mese, module);
        return mesiInteri ? mese : QString::number(g.giorno) + spazio + mese;
    };
    QString testo = estremo(*a);
    // The first year is written only when it differs from the second: "December '23 / January
    // '24".
    if (a->anno != b->anno)
        testo += spazio + SiglaAnno(a->anno);
    return testo + QStringLiteral(" / ") + estremo(*b) + spazio + SiglaAnno(b->anno);
}
