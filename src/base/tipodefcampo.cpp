/*
 * Builds and edits column definitions and turns type codes, booleans and error codes into display
 * text. Both full constructors derive the alignment from the field type and pass the width through
 * a saturating conversion, while the placeholder constructor starts from the header's defaults and
 * overrides five flags. SetAttribute routes a numbered text to a member, to the field type's
 * limits or to the keyed properties. The static text functions depend on tables indexed by type
 * code and on translations looked up at call time, so a language change shows at the next call.
 */
#include "tipodefcampo.h"

#include "nomicampo.h"

#include "appmsg.h"
#include "cstringw.h"
#include "langmoduleinfo.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>
#include <limits>

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP marks: Qt finds a translation by context
// and source text together.
const char *const kContext = "TipoDefCampo";

// Indexed by type code, so the order matters. The macro only marks the strings for extraction;
// TypeName translates them when called.
const char *const kTypeNames[] = {
    QT_TRANSLATE_NOOP("TipoDefCampo", "Text"),   QT_TRANSLATE_NOOP("TipoDefCampo", "Number"),
    QT_TRANSLATE_NOOP("TipoDefCampo", "Amount"), QT_TRANSLATE_NOOP("TipoDefCampo", "Date"),
    QT_TRANSLATE_NOOP("TipoDefCampo", "Time"),   QT_TRANSLATE_NOOP("TipoDefCampo", "True/False"),
};

// Parallel to kTypeNames and never translated, because it goes into files. XmlTypeName checks its
// index against kTypeCount, so a type added to one table must be added to both, at the same
// position.
const char *const kXmlTypeNames[] = {"String", "Number", "Amount", "Date", "Time", "Bool"};

constexpr int kTypeCount = int(sizeof(kTypeNames) / sizeof(kTypeNames[0]));

const char *const kYes = QT_TRANSLATE_NOOP("TipoDefCampo", "Yes");
const char *const kNo = QT_TRANSLATE_NOOP("TipoDefCampo", "No");

// Widths come from dialogs and older files as doubles; a value no int can hold must not
// make the conversion undefined.
qint32 TruncateWidth(double width)
{
    // NaN compares false with everything, so it would pass both range tests below and reach the
    // cast.
    if (std::isnan(width))
        return 0;
    // Saturates: 3e9 gives 2147483647. Both limits are exact as doubles, so the comparisons lose
    // nothing.
    if (width >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (width <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    // Drops the fraction toward zero: 12.9 becomes 12 and -12.9 becomes -12.
    return qint32(width);
}

qint32 AlignmentFor(const TipoDatoCampo &type)
{
    return type.Datatype == TipoDatoCampo::Text ? 0 : 1;
}

} // namespace

TipoDefCampo::TipoDefCampo(bool placeholder)
{
    // With false the result equals a default-constructed definition, valid and visible.
    if (!placeholder)
        return;
    Valid = false;
    Visible = false;
    Protected = true;
    System = true;
    SystemProtected = true;
}

// Takes the names as NomiCampo holds them, without the identifier conversion the other constructor
// applies.
TipoDefCampo::TipoDefCampo(const NomiCampo &names, int number, const TipoDatoCampo &type,
                           double width)
    : Name(names.Name), XmlName(names.XmlName), Header1(names.Header),
      Description(names.Description), Alignment(AlignmentFor(type)), DatoCampo(type),
      Width(TruncateWidth(width)), Number(number)
{
}

// XmlName is copied from the already converted Name, which works because Name is declared before
// it in the class; members are initialised in declaration order, not in the order of this list.
TipoDefCampo::TipoDefCampo(const QString &name, int number, const TipoDatoCampo &type, double width)
    : Name(CStringW::ToIdentifier(name)), XmlName(Name), Header1(name), Description(name),
      Alignment(AlignmentFor(type)), DatoCampo(type), Width(TruncateWidth(width)), Number(number)
{
}

QString TipoDefCampo::TypeName(int type)
{
    if (type < 0 || type >= kTypeCount)
        return QString();
    return QCoreApplication::translate(kContext, kTypeNames[type]);
}

QString TipoDefCampo::XmlTypeName(int type)
{
    if (type < 0 || type >= kTypeCount)
        return QStringLiteral("Error");
    return QString::fromLatin1(kXmlTypeNames[type]);
}

QString TipoDefCampo::BoolText(bool value, const LangModuleInfo *language)
{
    const char *source = value ? kYes : kNo;
    // The same context and source text serve both lookups; only the catalogue differs.
    if (language)
        return language->Translate(kContext, source);
    return QCoreApplication::translate(kContext, source);
}

MsgBase TipoDefCampo::ErrorMessage(int code)
{
    // Stays in force for any code the switch does not list.
    int message = AppMsg::ERR_SCONOSCIUTO;
    switch (code) {
    case TipoDatoCampo::ErrUnknownType:
        message = AppMsg::ERR_SCONOSCIUTOCAMPODATI;
        break;
    case TipoDatoCampo::ErrColumnNotFound:
        message = AppMsg::ERR_LOCKCOL;
        break;
    case TipoDatoCampo::ErrBelowMinimum:
        message = AppMsg::ERR_INFERIOREMIN;
        break;
    case TipoDatoCampo::ErrAboveMaximum:
        message = AppMsg::ERR_SUPERIOREMAX;
        break;
    case TipoDatoCampo::ErrInvalidDate:
        message = AppMsg::ERR_DATAINESATTA;
        break;
    case TipoDatoCampo::ErrNotNumeric:
        message = AppMsg::ERR_VALNUMERICO;
        break;
    case TipoDatoCampo::ErrInvalidTime:
        message = AppMsg::ERR_ORAINESATTA;
        break;
    case TipoDatoCampo::ErrTooLong:
        message = AppMsg::ERR_MAXLUNCAMPO;
        break;
    default:
        break;
    }
    return AppMsg(message);
}

QString TipoDefCampo::InvalidDateText()
{
    // The last day of January: day and month cannot be taken for each other.
    CStringW example(QStringLiteral("20240131"));
    (void)example.ConvSNumToDate4();
    // The context is written out here because the extraction tool needs a literal to collect the
    // text.
    return AppMsg(AppMsg::ERR_DATAINESATTA).GetText() + QLatin1String(": ") +
           QCoreApplication::translate("TipoDefCampo", "type it as %1").arg(example);
}

QString TipoDefCampo::NotNumericText(const QString &text)
{
    // Counted in UTF-16 units: 60 are shown whole, 61 become the first 60 and an ellipsis.
    constexpr int kShownChars = 60;
    const QString shown = text.size() > kShownChars
                              ? text.left(kShownChars) + QChar(0x2026)
                              : text;
    // Grouping and decimals both: the example shows the two separators the program reads.
    CStringW example(QStringLiteral("1234567.89"));
    example.ConvSNumToNum();
    // The typed text is joined by concatenation, outside arg, so a "%1" typed by the user is not
    // taken for a placeholder.
    return AppMsg(AppMsg::ERR_VALNUMERICO).GetText() + QLatin1String(": \"") + shown +
           QLatin1String("\", ") +
           QCoreApplication::translate("TipoDefCampo", "type it as %1").arg(example);
}

void TipoDefCampo::SetName(const QString &text, bool alsoXmlName)
{
    Name = CStringW::ToIdentifier(text);
    // Without this the column keeps the identifier by which scripts and exports address it.
    if (alsoXmlName)
        XmlName = Name;
}

void TipoDefCampo::SetXmlName(const QString &text)
{
    XmlName = CStringW::ToIdentifier(text);
}

QString TipoDefCampo::GetProperty(int key) const
{
    QString value;
    (void)Properties.GetString(key, value);
    return value;
}

void TipoDefCampo::SetAttribute(int attribute, const QString &value)
{
    // A flag "by presence" is set by any text, "0" included, as scripts and older files
    // write it; only the two protections read the number.
    const bool present = !value.isEmpty();
    switch (attribute) {
    case AttrHeader1:
        Header1 = value;
        break;
    case AttrHeader2:
        Header2 = value;
        break;
    case AttrDescription:
        Description = value;
        break;
    // Changes Name alone; the XML name has its own attribute, as in SetName without alsoXmlName.
    case AttrName:
        Name = CStringW::ToIdentifier(value);
        break;
    case AttrXmlName:
        XmlName = CStringW::ToIdentifier(value);
        break;
    // Only an empty text hides the column; "0" shows it.
    case AttrVisible:
        Visible = present;
        break;
    case AttrWidthPx:
        WidthPx = CStringW::ToInt(value);
        break;
    case AttrWrapText:
        WrapText = present;
        break;
    case AttrStyle:
        Style = CStringW::ToInt(value);
        break;
    case AttrSystemProtected:
        SystemProtected = CStringW::ToInt(value) != 0;
        break;
    case AttrAppProtected:
        AppProtected = CStringW::ToInt(value) != 0;
        break;
    // The limits and lengths belong to the field type, so a later SetDatoCampo replaces them.
    case AttrMinValue:
        DatoCampo.SetMinValue(value);
        break;
    case AttrMaxValue:
        DatoCampo.SetMaxValue(value);
        break;
    case AttrExcludeFromPrint:
        ExcludeFromPrint = present;
        break;
    case AttrMinLength:
        DatoCampo.MinLength = CStringW::ToInt(value);
        break;
    case AttrMaxLength:
        DatoCampo.MaxLength = CStringW::ToInt(value);
        break;
    case AttrFormat:
        Format = value;
        break;
    case AttrWidth:
        Width = CStringW::ToInt(value);
        break;
    default:
        // Any key from 101 up is stored, whether or not Property names it; 0, 10, 20 to 100 and
        // negative numbers fall through without effect.
        if (attribute > 100)
            Properties.SetString(attribute, value);
        break;
    }
}

// The field type stays while Alignment is taken over, so a Text column can end up right-aligned
// after copying from a Number column. WrapText and ExcludeFromPrint are among the flags left
// alone.
void TipoDefCampo::CopyDisplayAttributes(const TipoDefCampo &other, bool alsoVisible)
{
    Header1 = other.Header1;
    Header2 = other.Header2;
    Description = other.Description;
    Format = other.Format;
    Style = other.Style;
    // Replaces the whole container: keys that only this definition had are gone afterwards.
    Properties = other.Properties;
    Alignment = other.Alignment;
    WidthPx = other.WidthPx;
    WidthPercent = other.WidthPercent;
    Width = other.Width;
    Protected = other.Protected;
    if (alsoVisible)
        Visible = other.Visible;
}

// Compares every data member, including state that is never stored, such as ToRemove and
// AppProtected, and the last shown WidthPx. Two definitions differing only in pixel width are
// therefore unequal. A member added to the class must be added here too.
bool TipoDefCampo::operator==(const TipoDefCampo &other) const
{
    return Name == other.Name && XmlName == other.XmlName && Header1 == other.Header1 &&
           Header2 == other.Header2 && Description == other.Description && Format == other.Format &&
           Alignment == other.Alignment && ToRemove == other.ToRemove &&
           DatoCampo == other.DatoCampo && System == other.System &&
           SystemProtected == other.SystemProtected && WidthPx == other.WidthPx &&
           Width == other.Width && Number == other.Number && Protected == other.Protected &&
           AppProtected == other.AppProtected && Visible == other.Visible &&
           WrapText == other.WrapText && Style == other.Style &&
           ExcludeFromPrint == other.ExcludeFromPrint && Valid == other.Valid &&
           WidthPercent == other.WidthPercent && Properties.IsEqual(other.Properties);
}

QDebug operator<<(QDebug debug, const TipoDefCampo &definition)
{
    // Restores the caller's stream settings on return, so nospace does not affect what is printed
    // next.
    QDebugStateSaver saver(debug);
    debug.nospace() << "TipoDefCampo(" << definition.Number << ' ' << definition.Name << '/'
                    << definition.XmlName << ", " << definition.DatoCampo << ", width "
                    << definition.Width << (definition.Visible ? "" : ", hidden")
                    << (definition.Valid ? "" : ", invalid") << ')';
    return debug;
}
