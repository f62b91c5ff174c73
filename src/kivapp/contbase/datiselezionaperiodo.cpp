/*
 * Keeps a date range together with a flag that says whether the range counts, and turns both into
 * the forms a report needs. The range comes in from command parameters, numbered fields, XML or
 * the setters that count out equal periods, and goes out through getters, tests on single dates,
 * texts and table properties. Dates may stay stored while the flag is off, so the getters and date
 * tests look at the flag first, whereas the saved forms carry the raw dates and the flag side by
 * side. Code that fills the date members directly must bring the flag up to date as well, as the
 * command reader does through AggiornaPeriodoSpecificato.
 */
#include "datiselezionaperiodo.h"

#include "appextention.h"
#include "appmsg.h"
#include "cdate.h"
#include "columnids.h"
#include "contbase.h"
#include "contcampo.h"
#include "cperiod.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivdataunit.h"
#include "msgmgr.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomElement>
#include <QRegularExpression>

#include <optional>

using namespace kiv::col;

const QString DatiSelezionaPeriodo::Elemento = QStringLiteral("DatiSelezionaPeriodo");

namespace {

// Offsets added to the caller's base, used alike by reading and writing: with base 1100 the start
// is at 1120 and the sort column at 1123. Changing one makes fields written earlier unreadable.
constexpr int KeyStart = 20;
constexpr int KeyEnd = 21;
constexpr int KeySelected = 22;
constexpr int KeySortColumn = 23;

// A command date ("yyyy-mm-dd", or eight digits) in the stored form, or nothing when the
// value names no day of the calendar. The conversion alone would take "2010-13-45" as
// 20101345 and a word as today, and a report run from the command line would then cover a
// period nobody asked for.
std::optional<QString> CommandDate(const QString &value)
{
    // Checks the shape only: "2010-02-30" passes here and is left to the calendar test below.
    // Blanks around the value are allowed, which is why it is trimmed before the conversion.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{2,4}-\\d{1,2}-\\d{1,2}|\\d{8})\\s*$"));
    if (!form.match(value).hasMatch())
        return std::nullopt;
    CStringW text(value.trimmed());
    (void)text.ConvIsoDateToSNum();
    QString date = text;
    // The emptiness test is needed as well, because an empty text must not come back as a valid
    // date.
    if (!CDate::TestaData(date) || date.isEmpty())
        return std::nullopt;
    return date;
}

QString DisplayDate(const QString &date)
{
    // An open end has no date to convert, so it is shown as dots.
    if (date.isEmpty())
        return QStringLiteral("...");
    CStringW text(date);
    (void)text.ConvSNumToDate();
    return text;
}

// Pads to two digits, 3 to "03" and 12 to "12", so that a period abbreviation comes out at the
// seven characters the GetPrevious functions insist on.
QString TwoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

// The two date keys take precedence: "period_all" is looked at only when neither of them is given.
// Each date is taken on its own, so a refused start does not stop a good end from being stored.
void DatiSelezionaPeriodo::LeggiDaParametriComando(const ParametriComando &parameters)
{
    const QString beginKey = QStringLiteral("period_begin");
    const QString endKey = QStringLiteral("period_end");
    const bool hasBegin = parameters.contains(beginKey);
    const bool hasEnd = parameters.contains(endKey);
    // Counts the keys given whose value stands: an empty one counts, one that is no date
    // does not.
    int taken = 0;
    const auto takeDate = [&parameters, &taken](const QString &key, QString &field) {
        const QString value = parameters.value(key);
        // An empty value leaves the stored date alone but still counts as taken, so the flag is
        // worked out again from whatever dates the record holds.
        if (value.isEmpty()) {
            ++taken;
            return;
        }
        if (const std::optional<QString> date = CommandDate(value)) {
            field = *date;
            ++taken;
            return;
        }
        // Without a document message manager the refusal goes unreported, and the field still
        // keeps its old value.
        if (MsgMgr *manager = kiv::GetDocumentMsgMgr())
            manager->AddMsgText(AppMsg(AppMsg::ERR_CMDPARAMNONVALIDO).AddArg(key), value);
    };
    if (hasBegin)
        takeDate(beginKey, csPeriodo_DataInizio);
    if (hasEnd)
        takeDate(endKey, csPeriodo_DataFine);
    if (hasBegin || hasEnd) {
        // A command whose every date was refused leaves the selection as it was.
        if (taken > 0)
            AggiornaPeriodoSpecificato();
    } else if (parameters.contains(QStringLiteral("period_all"))) {
        // The dates stay stored; switching off the flag is enough, since the getters and date
        // tests then ignore them.
        periodoSpecificato = false;
    }
}

// Uses the same CommandDate as the reader, so the two agree on what a date is. Empty values pass,
// and wrong is left untouched when the result is true.
bool DatiSelezionaPeriodo::VerificaParametriComando(const ParametriComando &parameters,
                                                    QString &wrong)
{
    for (const QString &key : {QStringLiteral("period_begin"), QStringLiteral("period_end")}) {
        const QString value = parameters.value(key);
        if (!value.isEmpty() && !CommandDate(value)) {
            wrong = key + QLatin1Char('=') + value;
            return false;
        }
    }
    return true;
}

void DatiSelezionaPeriodo::LeggiDaContCampo(const ContCampo &fields, int base)
{
    ParametriDlgCC::LeggiDaContCampo(fields, base);
    ncdCampoPerSort = fields.GetInt(base + KeySortColumn);
    fields.GetString(base + KeyStart, csPeriodo_DataInizio);
    fields.GetString(base + KeyEnd, csPeriodo_DataFine);
    periodoSpecificato = fields.GetInt(base + KeySelected) != 0;
}

void DatiSelezionaPeriodo::ScriviInContCampo(ContCampo &fields, int base) const
{
    ParametriDlgCC::ScriviInContCampo(fields, base);
    fields.SetInt(base + KeySortColumn, ncdCampoPerSort);
    fields.SetString(base + KeyStart, csPeriodo_DataInizio);
    fields.SetString(base + KeyEnd, csPeriodo_DataFine);
    fields.SetInt(base + KeySelected, periodoSpecificato ? 1 : 0);
}

void DatiSelezionaPeriodo::Reset()
{
    ParametriDlgXML::Reset();
    periodoSpecificato = false;
    csPeriodo_DataInizio.clear();
    csPeriodo_DataFine.clear();
}

// Accepts either the record's own element or a parent that contains it: without a child of that
// name, the node itself is read. A null node leaves the record unchanged.
void DatiSelezionaPeriodo::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomNode source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node;
    XmlSerialiser::XmlToInt(source, QStringLiteral("intFrequency"), intFrequency);
    XmlSerialiser::XmlToString(source, QStringLiteral("csPeriodID"), csPeriodID);
    XmlSerialiser::XmlToString(source, QStringLiteral("csPeriodo_DataFine"), csPeriodo_DataFine);
    XmlSerialiser::XmlToString(source, QStringLiteral("csPeriodo_DataInizio"),
                               csPeriodo_DataInizio);
    XmlSerialiser::XmlToInt(source, QStringLiteral("ncdCampoPerSort"), ncdCampoPerSort);
    XmlSerialiser::XmlToBool(source, QStringLiteral("periodoSpecificato"), periodoSpecificato);
    ParametriDlgXML::LeggiDaXml(source);
}

QDomElement DatiSelezionaPeriodo::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    XmlSerialiser::LongToXml(QStringLiteral("intFrequency"), intFrequency, element);
    XmlSerialiser::StringToXml(QStringLiteral("csPeriodID"), csPeriodID, element);
    XmlSerialiser::StringToXml(QStringLiteral("csPeriodo_DataFine"), csPeriodo_DataFine, element);
    XmlSerialiser::StringToXml(QStringLiteral("csPeriodo_DataInizio"), csPeriodo_DataInizio,
                               element);
    XmlSerialiser::LongToXml(QStringLiteral("ncdCampoPerSort"), ncdCampoPerSort, element);
    XmlSerialiser::BoolToXml(QStringLiteral("periodoSpecificato"), periodoSpecificato, element);
    // The base record's element is copied with its whole subtree into this element's document
    // before it is appended. LeggiDaXml hands the base class this same element to find it in.
    element.appendChild(element.ownerDocument().importNode(ParametriDlgXML::ScriviInXml(), true));
    return element;
}

QString DatiSelezionaPeriodo::GetDataInizio() const
{
    return periodoSpecificato ? csPeriodo_DataInizio : QString();
}

QString DatiSelezionaPeriodo::GetDataFine() const
{
    return periodoSpecificato ? csPeriodo_DataFine : QString();
}

QString DatiSelezionaPeriodo::GetPeriodID() const
{
    return periodoSpecificato ? csPeriodID : QString();
}

bool DatiSelezionaPeriodo::DataNelPeriodo(const QString &date) const
{
    return !DataPrimaDellInizio(date) && !DataDopoLaFine(date);
}

// Eight-digit dates sort as texts in calendar order, "20100930" before "20101001". An empty date
// sorts before any start, so an undated row is outside a period with a start but inside one whose
// start is open.
bool DatiSelezionaPeriodo::DataPrimaDellInizio(const QString &date) const
{
    return periodoSpecificato && !csPeriodo_DataInizio.isEmpty() && date < csPeriodo_DataInizio;
}

// The end day itself still belongs to the period. An empty end needs its own test, because any
// date would compare as later than an empty text.
bool DatiSelezionaPeriodo::DataDopoLaFine(const QString &date) const
{
    return periodoSpecificato && !csPeriodo_DataFine.isEmpty() && date > csPeriodo_DataFine;
}

QString DatiSelezionaPeriodo::GetFrequenzaTesto() const
{
    return CPeriod::GetCodiceRipetizione(intFrequency);
}

QString DatiSelezionaPeriodo::GetNomeFrequenza(const LangModuleInfo *language) const
{
    // The lengths with a name of their own come first; the rest are named by their count, so 2
    // asks for the name of two months and -10 for that of ten days.
    switch (intFrequency) {
    case -7:
        return CDate::GetNomeSettimana(language);
    case -1:
        return CDate::GetNomeGiorno(0, language);
    case 0:
        return QString();
    case 1:
        return CDate::GetNomeMese(0, language);
    case 3:
        return CDate::GetNomeTrimestre(0, language);
    case 6:
        return CDate::GetNomeSemestre(0, language);
    case 12:
        return CDate::GetNomeAnno(language);
    default:
        return intFrequency < 0 ? CPeriod::GetNomeGiorni(-intFrequency, language)
                                : CPeriod::GetNomeMesi(intFrequency, language);
    }
}

QString DatiSelezionaPeriodo::GetTestoPeriodo() const
{
    if (!periodoSpecificato)
        return QString();
    QString text = DisplayDate(csPeriodo_DataInizio);
    // Equal dates are shown once. This includes both ends being open, which gives a single "..."
    // rather than two.
    if (csPeriodo_DataFine != csPeriodo_DataInizio)
        text += QLatin1Char('\\') + DisplayDate(csPeriodo_DataFine);
    return text;
}

QString DatiSelezionaPeriodo::GetDescrizionePeriodo(bool breve,
                                                    const LangModuleInfo *language) const
{
    const QString start = GetDataInizio();
    const QString end = GetDataFine();
    const int year = CDate::GetAnno(start);
    // A range across a year's end, such as 20091201..20100228, gets no description, even if it is
    // made of whole months.
    if (year == 0 || year != CDate::GetAnno(end))
        return QString();
    const QString yearText = QString::number(year);
    if (CDate::IsPeriodoAnno(start, end) != 0)
        return yearText;
    // The CDate tests return the number of the matching period, or 0 for none, so one call both
    // decides and supplies the number: 20100901..20100930 gives 9.
    if (const int month = CDate::IsPeriodoMese(start, end)) {
        return (breve ? CDate::GetNomeMeseBreve(month, language)
                      : CDate::GetNomeMese(month, language)) +
               QLatin1Char(' ') + yearText;
    }
    if (const int quarter = CDate::IsPeriodoTrimestre(start, end)) {
        return (breve ? CDate::GetNomeTrimestreBreve(quarter, language)
                      : CDate::GetNomeTrimestre(quarter, language)) +
               QLatin1Char(' ') + yearText;
    }
    if (const int half = CDate::IsPeriodoSemestre(start, end)) {
        return (breve ? CDate::GetNomeSemestreBreve(half, language)
                      : CDate::GetNomeSemestre(half, language)) +
               QLatin1Char(' ') + yearText;
    }
    return QString();
}

// Recognises the same periods as GetDescrizionePeriodo but writes them in a form independent of
// language: 20100701..20100930 becomes "2010Q03". The year is padded to four digits because the
// GetPrevious functions cut the text at fixed positions.
QString DatiSelezionaPeriodo::AbbrevPeriodo_Get() const
{
    const QString start = GetDataInizio();
    const QString end = GetDataFine();
    const int year = CDate::GetAnno(start);
    if (year == 0 || year != CDate::GetAnno(end))
        return QString();
    const QString yearText = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    if (CDate::IsPeriodoAnno(start, end) != 0)
        return yearText + QStringLiteral("Y01");
    if (const int month = CDate::IsPeriodoMese(start, end))
        return yearText + QLatin1Char('M') + TwoDigits(month);
    if (const int quarter = CDate::IsPeriodoTrimestre(start, end))
        return yearText + QLatin1Char('Q') + TwoDigits(quarter);
    if (const int half = CDate::IsPeriodoSemestre(start, end))
        return yearText + QLatin1Char('S') + TwoDigits(half);
    return QString();
}

void DatiSelezionaPeriodo::SetPeriodo(const QString &start, const QString &end)
{
    intFrequency = 0;
    csPeriodID.clear();
    periodoSpecificato = true;
    csPeriodo_DataInizio = start;
    csPeriodo_DataFine = end;
}

// Walks from the first period to the wanted one, since each start follows from the period before.
// For 20100901, frequency -7 and number 2, the first pass gives 20100901..20100907 and the second
// 20100908..20100914. A number of 0 or less runs no pass: the dates stay as they were, selected,
// with no period number.
void DatiSelezionaPeriodo::SetPeriodoNr(const QString &date, int frequency, int number)
{
    number = qMax(number, 0);
    intFrequency = 0;
    periodoSpecificato = true;
    csPeriodID.clear();
    // Frequency 0 counts single days, and a negative frequency becomes a positive number of days.
    const int days = frequency == 0 ? 1 : -frequency;
    QString current = date;
    for (int n = 1; n <= number; ++n) {
        csPeriodID = QString::number(n);
        intFrequency = frequency;
        if (frequency <= 0) {
            csPeriodo_DataInizio = current;
            // The range includes both ends, so a period of seven days ends six days after its
            // start.
            csPeriodo_DataFine = CDate::AggiungiGiorni(current, days - 1);
            current = CDate::AggiungiGiorni(current, days);
        } else {
            // The start is moved back to the beginning of its calendar block: with frequency 3, a
            // date of 20100215 gives 20100101..20100331, and the next pass starts at 20100401.
            csPeriodo_DataInizio = CDate::GetInizioPeriodo(current, frequency);
            csPeriodo_DataFine = CDate::GetFinePeriodo(current, frequency);
            current = CDate::GetInizioMeseSuccessivo(csPeriodo_DataFine);
        }
    }
}

// The period number and frequency of this record stay, so they may describe a different range from
// the one just taken over.
void DatiSelezionaPeriodo::AssegnaPeriodo(const DatiSelezionaPeriodo &other)
{
    periodoSpecificato = other.periodoSpecificato;
    csPeriodo_DataInizio = other.csPeriodo_DataInizio;
    csPeriodo_DataFine = other.csPeriodo_DataFine;
}

// One date is enough to select the period; the other end then counts as open.
void DatiSelezionaPeriodo::AggiornaPeriodoSpecificato()
{
    periodoSpecificato = !csPeriodo_DataInizio.isEmpty() || !csPeriodo_DataFine.isEmpty();
}

bool DatiSelezionaPeriodo::AggiungiPeriodo(const DatiSelezionaPeriodo &other, bool wholeYears)
{
    if (!periodoSpecificato) {
        if (!other.periodoSpecificato)
            return false;
        csPeriodo_DataInizio = other.csPeriodo_DataInizio;
        csPeriodo_DataFine = other.csPeriodo_DataFine;
        periodoSpecificato = true;
        // An open period is still taken over and stays selected. Returning here keeps the widening
        // below from taking a year out of an empty date.
        if (csPeriodo_DataInizio.isEmpty() || csPeriodo_DataFine.isEmpty())
            return false;
    }
    if (wholeYears) {
        csPeriodo_DataInizio = CDate::ComponiData(CDate::GetAnno(other.csPeriodo_DataInizio), 1, 1);
        csPeriodo_DataFine = CDate::ComponiData(CDate::GetAnno(other.csPeriodo_DataFine), 12, 31);
    }
    return true;
}

// For 20100115..20100520 with frequency 3, the first period is 20100101..20100331 and the second
// 20100401..20100630, which reaches the end, so the result is 20100101..20100630. With a count of
// 1 the result stops at 20100331, before the original end. A count below 1 returns the dates
// unchanged but selected.
DatiSelezionaPeriodo DatiSelezionaPeriodo::EstendiAPeriodiInteri(int frequency, int count) const
{
    DatiSelezionaPeriodo result(*this);
    result.periodoSpecificato = true;
    if (count < 1)
        return result;
    DatiSelezionaPeriodo scratch;
    for (int n = 1; n <= count; ++n) {
        scratch.SetPeriodoNr(csPeriodo_DataInizio, frequency, n);
        if (n == 1)
            result.csPeriodo_DataInizio = scratch.csPeriodo_DataInizio;
        result.csPeriodo_DataFine = scratch.csPeriodo_DataFine;
        // An open end compares as not later than any date, so the loop stops after the first
        // period and the result gets that period's end.
        if (!(csPeriodo_DataFine > scratch.csPeriodo_DataFine))
            break;
    }
    return result;
}

void DatiSelezionaPeriodo::ScriviInProprietaTabella(KivDataUnit *unit) const
{
    if (!unit)
        return;
    unit->SetProperty(4, GetDataInizio());
    unit->SetProperty(5, GetDataFine());
    // The frequency code does not depend on the selection flag, so it is written even when the
    // other four properties come out empty.
    unit->SetProperty(6, GetFrequenzaTesto());
    unit->SetProperty(1, GetPeriodID());
    unit->SetProperty(8, GetTestoPeriodo());
}

QString DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousYear(const QString &abbreviation)
{
    if (abbreviation.size() != 7)
        return QString();
    // Only the year changes, "2010Q03" to "2009Q03"; the letter and number are copied without
    // being checked.
    const int year = abbreviation.left(4).toInt() - 1;
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')) + abbreviation.mid(4);
}

QString DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod(const QString &abbreviation)
{
    if (abbreviation.size() != 7)
        return QString();
    int year = abbreviation.left(4).toInt();
    const QChar letter = abbreviation.at(4);
    int number = abbreviation.mid(5, 2).toInt();
    // The first period of a year steps back to the last one of the year before: "2010Q01" becomes
    // "2009Q04" and "2010M01" becomes "2009M12". The letter is needed only here, to know how many
    // periods a year has; an unknown one gives an empty text.
    if (number < 2) {
        year -= 1;
        if (letter == QLatin1Char('M'))
            number = 12;
        else if (letter == QLatin1Char('Q'))
            number = 4;
        else if (letter == QLatin1Char('S'))
            number = 2;
        else if (letter == QLatin1Char('Y'))
            number = 1;
        else
            return QString();
    } else {
        number -= 1;
    }
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')) + letter + TwoDigits(number);
}

// Stored dates count even while nothing is selected, so two records that both select everything
// can still differ.
bool DatiSelezionaPeriodo::operator==(const DatiSelezionaPeriodo &other) const
{
    return periodoSpecificato == other.periodoSpecificato &&
           ncdCampoPerSort == other.ncdCampoPerSort &&
           csPeriodo_DataInizio == other.csPeriodo_DataInizio &&
           csPeriodo_DataFine == other.csPeriodo_DataFine;
}

QDebug operator<<(QDebug debug, const DatiSelezionaPeriodo &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "DatiSelezionaPeriodo(" << (record.periodoSpecificato ? "on " : "off ")
                    << record.csPeriodo_DataInizio << ".." << record.csPeriodo_DataFine
                    << ", id " << record.csPeriodID << ", frequency " << record.intFrequency
                    << ", sort " << record.ncdCampoPerSort << ')';
    return debug;
}

DatiSelezionaPeriodo GetPeriodoContabilitaDefault(const ContBase *document,
                                                  bool clearStartWhenUndated)
{
    DatiSelezionaPeriodo result;
    if (!document)
        return result;
    result.periodoSpecificato = true;
    const KDTabDati *transactions = document->GetTabMovimenti();
    QString start;
    QString end;
    if (transactions) {
        GetMinMaxColumnValues(transactions, Transactions::Date, start, end);
        // Keeps the range from running backwards before the accounting's own dates are applied.
        if (end < start)
            end = start;
    }
    // The accounting's dates first fill the gaps and then only widen: transactions of
    // 20091220..20101120 in an accounting of 20100101..20101231 give 20091220..20101231.
    const ContaDatiBase &basic = document->GetDatiBaseConta();
    if (start.isEmpty())
        start = basic.DataInizio;
    if (end.isEmpty())
        end = basic.DataFine;
    // The emptiness test matters: an empty start sorts before every date and would otherwise
    // replace the one found. The end below needs no such test, since no date sorts before an empty
    // text.
    if (!basic.DataInizio.isEmpty() && start > basic.DataInizio)
        start = basic.DataInizio;
    if (end < basic.DataFine)
        end = basic.DataFine;
    // Covers a known start without any end: 20100101 alone becomes the single day
    // 20100101..20100101.
    if (end < start)
        end = start;
    // With an open start, DataNelPeriodo also accepts rows without a date, which a set start would
    // put outside the period.
    if (transactions && clearStartWhenUndated &&
        GetMinColumnValue(transactions, Transactions::Date, false).isEmpty())
        start.clear();
    result.csPeriodo_DataInizio = start;
    result.csPeriodo_DataFine = end;
    return result;
}
