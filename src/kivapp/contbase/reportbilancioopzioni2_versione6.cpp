/*
 * Keeps the older form of the enhanced balance sheet options: it sets their defaults, reads and
 * writes their element and compares two records. Tables of element names and member pointers drive
 * the flags and texts; the reader walks kFlagsRead and kTexts, while the writer and operator==
 * walk kFlagsWritten and kTexts. The text maps, the nested records and the custom rows follow the
 * tables one by one. Defaults come from construction alone, so a record is built first and
 * LeggiDaXml() then lays the stored values over it.
 */
#include "reportbilancioopzioni2_versione6.h"

#include "appglobals.h"
#include "datibasecartella.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "reportbilanciotext.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomElement>
#include <QTextStream>

const QString ReportBilancioOpzioni2_Versione6::Elemento = QStringLiteral("ReportBilancioOpzioni2");

namespace {

const QString kParametriReport = QStringLiteral("parametriReport");
const QString kCustomRigaList = QStringLiteral("customRigaList");
const QString kCcMargini = QStringLiteral("ccMargini");
const QString kCcTesti = QStringLiteral("ccTesti");
const QString kCcTestiOri = QStringLiteral("ccTestiOri");
const QString kParametriStile = QStringLiteral("parametriStile");
const QString kParamContiPeriodo = QStringLiteral("paramContiPeriodo");

using Record = ReportBilancioOpzioni2_Versione6;

// Ties an element name to a flag through a pointer to member, so that one loop body serves every
// flag in the table. The names must stay ASCII, as they are wrapped in QLatin1String.
struct BoolField
{
    const char *name;
    bool Record::*member;
};
struct TextField
{
    const char *name;
    QString Record::*member;
};

// The order of writing; the reader takes the flags in another order (kFlagsRead).
constexpr BoolField kFlagsWritten[] = {
    {"conBudget", &Record::conBudget},
    {"conData", &Record::conData},
    {"conImportiInDivisa", &Record::conImportiInDivisa},
    {"conMovimentoConto", &Record::conMovimentoConto},
    {"conNumeriConto", &Record::conNumeriConto},
    {"conNumeriPagina", &Record::conNumeriPagina},
    {"conPaginaIniziale", &Record::conPaginaIniziale},
    {"conPercentuali", &Record::conPercentuali},
    {"conSaldiAZero", &Record::conSaldiAZero},
    {"conSaldoPrecedente", &Record::conSaldoPrecedente},
};
// Holds the same ten flags as kFlagsWritten, with the sixth to the ninth in reverse order. A new
// flag must go into both tables: in only one of them it would be written and not read, or read and
// neither written nor compared.
constexpr BoolField kFlagsRead[] = {
    {"conBudget", &Record::conBudget},
    {"conData", &Record::conData},
    {"conImportiInDivisa", &Record::conImportiInDivisa},
    {"conMovimentoConto", &Record::conMovimentoConto},
    {"conNumeriConto", &Record::conNumeriConto},
    {"conSaldiAZero", &Record::conSaldiAZero},
    {"conPercentuali", &Record::conPercentuali},
    {"conPaginaIniziale", &Record::conPaginaIniziale},
    {"conNumeriPagina", &Record::conNumeriPagina},
    {"conSaldoPrecedente", &Record::conSaldoPrecedente},
};
// Shared by the reader, the writer and operator==, so a new text needs one entry here to take part
// in all three.
constexpr TextField kTexts[] = {
    {"csFontName", &Record::csFontName},
    {"csInt_CurrentBil", &Record::csInt_CurrentBil},
    {"csInt_CurrentBilPeriodo", &Record::csInt_CurrentBilPeriodo},
    {"csInt_CurrentCE", &Record::csInt_CurrentCE},
    {"csInt_CurrentCEPeriodo", &Record::csInt_CurrentCEPeriodo},
    {"csInt_PrecBil", &Record::csInt_PrecBil},
    {"csInt_PrecCE", &Record::csInt_PrecCE},
    {"csIntestazione1", &Record::csIntestazione1},
    {"csIntestazione2", &Record::csIntestazione2},
    {"csIntestazione3", &Record::csIntestazione3},
    {"csIntestazione4", &Record::csIntestazione4},
    {"csIntestazione4Periodo", &Record::csIntestazione4Periodo},
};

// An element name holding the element of a ContCampo.
void AppendContCampo(QDomElement parent, const QString &name, const ContCampo &fields)
{
    // The parent is passed by value, but a QDomElement is a handle on a shared tree: what is
    // appended here shows up in the caller's element.
    QDomDocument document = parent.ownerDocument();
    QDomElement holder = XmlSerialiser::AppendElement(parent, name, QString());
    holder.appendChild(fields.ToXml(document));
}

void ReadContCampo(const QDomElement &source, const QString &name, ContCampo &fields)
{
    // The counterpart of AppendContCampo(): the holder is passed on, not the element inside it.
    // Without a holder the fields keep what they had.
    const QDomElement holder = source.firstChildElement(name);
    if (!holder.isNull())
        fields.FromXml(holder);
}

// The root element as text; empty without one (a document's own name does not count).
QString RootText(const QDomDocument &document)
{
    // QDomNode compares by identity, so equal rows in two separate trees would count as different.
    // The text form lets operator== compare their content.
    QString text;
    QTextStream stream(&text);
    document.documentElement().save(stream, -1);
    return text;
}

} // namespace

ReportBilancioOpzioni2_Versione6::ReportBilancioOpzioni2_Versione6(const KivCartella *document)
{
    // Called by its qualified name because the override of this class does nothing and would leave
    // the base part unset.
    ParametriDlgXML::Reset();
    if (const ImpostazioniBase *settings = ToolMgr::GetImpostazioni())
        csFontName = settings->FontName;
    if (document) {
        const DatiBaseCartella &data = document->GetDatiBase();
        csIntestazione1 = data.intestazione1;
        csIntestazione2 = data.intestazione2;
        LangModuleInfo *language = document->GetLanguageInfo();
        // The five texts are taken by offset from REP_NCD_TXT_UTILE, so their identifiers must
        // stay consecutive and in key order: key 1 gives the identifier itself, key 5 the
        // identifier plus 4.
        for (int key = 1; key <= 5; ++key)
            ccTesti.SetString(key, ReportBilancioText(ReportBilancioText::REP_NCD_TXT_UTILE + key - 1)
                                       .GetText(language));
    }
    // Must follow the loop, so that both maps start equal; without a document both are empty.
    ccTestiOri = ccTesti;
    paramContiPeriodo.Reset();
    parametriStile.Reset();
    // The section flags start with no option set; the tri-state options of a new record are
    // all "not set", which an empty flag text already says.
}

// A filled record keeps its values after this call; a fresh state needs a new record.
void ReportBilancioOpzioni2_Versione6::Reset()
{
}

void ReportBilancioOpzioni2_Versione6::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomElement source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node.toElement();
    // The base part is read from the same source element as the fields below, not from the node
    // passed in.
    ParametriDlgXML::LeggiDaXml(source);
    for (const BoolField &field : kFlagsRead)
        XmlSerialiser::XmlToBool(source, QLatin1String(field.name), this->*field.member);
    for (const TextField &field : kTexts)
        XmlSerialiser::XmlToString(source, QLatin1String(field.name), this->*field.member);

    // Starts empty on purpose: if the element is missing, the empty text still goes to
    // SetTestoFlags() and clears the flags set earlier.
    QString flags;
    XmlSerialiser::XmlToString(source, kParametriReport, flags);
    parametriReport.SetTestoFlags(flags);

    ReadContCampo(source, kCcMargini, ccMargini);
    ReadContCampo(source, kCcTesti, ccTesti);
    ReadContCampo(source, kCcTestiOri, ccTestiOri);

    const QDomElement series = source.firstChildElement(kParamContiPeriodo);
    if (!series.isNull())
        paramContiPeriodo.LeggiDaXml(series);
    const QDomElement style = source.firstChildElement(kParametriStile);
    if (!style.isNull())
        parametriStile.LeggiDaXml(style);

    // A new document is assigned instead of emptying the old one. Copies of this record share the
    // tree of the custom rows, so changing it in place would change them as well.
    customRigaList = QDomDocument(kCustomRigaList);
    const QDomElement rows = source.firstChildElement(kCustomRigaList);
    if (!rows.isNull())
        customRigaList.appendChild(customRigaList.importNode(rows, true));
}

QDomElement ReportBilancioOpzioni2_Versione6::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    QDomDocument document = element.ownerDocument();
    for (const BoolField &field : kFlagsWritten)
        XmlSerialiser::BoolToXml(QLatin1String(field.name), this->*field.member, element);
    for (const TextField &field : kTexts)
        XmlSerialiser::StringToXml(QLatin1String(field.name), this->*field.member, element);
    XmlSerialiser::StringToXml(kParametriReport, parametriReport.GetTestoFlags(), element);
    // importNode() makes a deep copy for the new document. Appending the original node would move
    // it out of customRigaList, and a second write would find no rows.
    const QDomElement rows = customRigaList.documentElement();
    if (!rows.isNull())
        element.appendChild(document.importNode(rows, true));
    AppendContCampo(element, kCcMargini, ccMargini);
    AppendContCampo(element, kCcTesti, ccTesti);
    AppendContCampo(element, kCcTestiOri, ccTestiOri);
    QDomElement style = XmlSerialiser::AppendElement(element, kParametriStile, QString());
    style.appendChild(document.importNode(parametriStile.ScriviInXml(), true));
    QDomElement series = XmlSerialiser::AppendElement(element, kParamContiPeriodo, QString());
    series.appendChild(document.importNode(paramContiPeriodo.ScriviInXml(), true));
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        element.appendChild(document.importNode(base, true));
    return element;
}

bool ReportBilancioOpzioni2_Versione6::operator==(const ReportBilancioOpzioni2_Versione6 &other) const
{
    // The base part goes first, then the cheap flags and texts; the custom rows, which must be
    // turned into text, come last and are reached only when all else is equal.
    if (!ParametriDlgXML::operator==(other))
        return false;
    for (const BoolField &field : kFlagsWritten)
        if (this->*field.member != other.*field.member)
            return false;
    for (const TextField &field : kTexts)
        if (this->*field.member != other.*field.member)
            return false;
    // The margins are compared as plain ContCampo fields and the section flags through their text,
    // the same form in which they are stored.
    return ccTesti == other.ccTesti && ccTestiOri == other.ccTestiOri &&
           static_cast<const ContCampo &>(ccMargini) == static_cast<const ContCampo &>(other.ccMargini) &&
           parametriReport.GetTestoFlags() == other.parametriReport.GetTestoFlags() &&
           paramContiPeriodo == other.paramContiPeriodo &&
           parametriStile == other.parametriStile &&
           RootText(customRigaList) == RootText(other.customRigaList);
}

QDebug operator<<(QDebug debug, const ReportBilancioOpzioni2_Versione6 &record)
{
    QDebugStateSaver saver(debug);
    QDomDocument document;
    // The element belongs to the document made by the writer, so it is imported before it becomes
    // the root of this one.
    document.appendChild(document.importNode(record.ScriviInXml(), true));
    debug.nospace() << "ReportBilancioOpzioni2_Versione6(" << document.toString(-1) << ')';
    return debug;
}
