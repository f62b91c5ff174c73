/*
 * Holds the options of the balance report and moves them between three forms: the members, a
 * numbered ContCampo and an XML element. Tables of member pointers drive both directions, so a
 * flag or text is described once and the loops of reader and writer follow the same entries. Reset
 * sets the defaults and is run by the constructor; the readers do not call it, so values they
 * leave alone stay as they were. The parts with a format of their own, such as the period and the
 * style, are handed to their own read and write methods.
 */
#include "reportbilancioopzioni.h"

#include "appglobals.h"
#include "datibasecartella.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "reportbilanciotext.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomElement>

const QString ReportBilancioOpzioni::Elemento = QStringLiteral("ReportBilancioOpzioni");

namespace {

// These element names are used by both LeggiDaXml and ScriviInXml; after a change, XML written
// earlier is no longer read for that element.
const QString kParametriReport = QStringLiteral("parametriReport");
const QString kCcMargini = QStringLiteral("ccMargini");
const QString kCcTesti = QStringLiteral("ccTesti");
const QString kCcTestiOri = QStringLiteral("ccTestiOri");
const QString kPeriodo = QStringLiteral("periodo");
const QString kParametriStile = QStringLiteral("parametriStile");

using Record = ReportBilancioOpzioni;

struct BoolField
{
    // The name is the XML element name, so renaming a member must not change it if existing XML is
    // to stay readable.
    const char *name;
    bool Record::*member;
    int id; // 0: not in the numbered form
};
struct TextField
{
    const char *name;
    QString Record::*member;
    int id;
};

// The XML order: three alphabetical runs, the texts between two runs of flags.
constexpr BoolField kFlagsBefore[] = {
    {"conData", &Record::conData, 0},
    {"conImportiInDivisa", &Record::conImportiInDivisa, 33},
    {"conMovimentoConto", &Record::conMovimentoConto, 36},
    {"conNumeriConto", &Record::conNumeriConto, 30},
    {"conNumeriPagina", &Record::conNumeriPagina, 0},
    {"conPaginaIniziale", &Record::conPaginaIniziale, 34},
    {"conPercentuali", &Record::conPercentuali, 32},
    {"conSaldiAZero", &Record::conSaldiAZero, 35},
    {"conSaldoPrecedente", &Record::conSaldoPrecedente, 31},
};
// A text added here takes part in the XML form at once; for the numbered form it also needs an id
// of its own, listed in kTextIds. csFontName has id 0 and is left out there.
constexpr TextField kTexts[] = {
    {"csFontName", &Record::csFontName, 0},
    {"csInt_CurrentBil", &Record::csInt_CurrentBil, 14},
    {"csInt_CurrentBilPeriodo", &Record::csInt_CurrentBilPeriodo, 18},
    {"csInt_CurrentCE", &Record::csInt_CurrentCE, 16},
    {"csInt_CurrentCEPeriodo", &Record::csInt_CurrentCEPeriodo, 19},
    {"csInt_PrecBil", &Record::csInt_PrecBil, 15},
    {"csInt_PrecCE", &Record::csInt_PrecCE, 17},
    {"csIntestazione1", &Record::csIntestazione1, 10},
    {"csIntestazione2", &Record::csIntestazione2, 11},
    {"csIntestazione3", &Record::csIntestazione3, 12},
    {"csIntestazione4", &Record::csIntestazione4, 13},
    {"csIntestazione4Periodo", &Record::csIntestazione4Periodo, 50},
};
constexpr BoolField kFlagsAfter[] = {
    {"dueClassiPerPagina", &Record::dueClassiPerPagina, 37},
    {"perditaNeiPassivi", &Record::perditaNeiPassivi, 26},
    {"stampaAttivi", &Record::stampaAttivi, 20},
    {"stampaCosti", &Record::stampaCosti, 22},
    {"stampaFuoriBilancioAttivi", &Record::stampaFuoriBilancioAttivi, 24},
    {"stampaFuoriBilancioPassivi", &Record::stampaFuoriBilancioPassivi, 25},
    {"stampaPassivi", &Record::stampaPassivi, 21},
    {"stampaRicavi", &Record::stampaRicavi, 23},
};

// The numbered form in the order of its ids.
constexpr int kTextIds[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 50};
// Each id here and in kTextIds must occur in the tables above, because the member pointer found
// for it is used without a null check.
constexpr int kFlagIds[] = {20, 21, 22, 23, 24, 25, 26, 30, 31, 32, 33, 34, 35, 36, 37};
// Offset of the period's keys from the caller's base: with base 2000 the flags lie between 2020
// and 2037, and the period is given base 3100.
constexpr int kPeriodoId = 1100;

// The first entry with the id wins, so ids other than 0 must be unique among the texts; an unknown
// id gives null.
QString Record::*TextById(int id)
{
    for (const TextField &field : kTexts)
        if (field.id == id)
            return field.member;
    return nullptr;
}

// Searches both runs of flags, since the XML order splits them while the numbered form treats them
// as one list.
bool Record::*FlagById(int id)
{
    for (const BoolField &field : kFlagsBefore)
        if (field.id == id)
            return field.member;
    for (const BoolField &field : kFlagsAfter)
        if (field.id == id)
            return field.member;
    return nullptr;
}

// ccTesti keys 1 to 20 with their catalogue codes, in the order they are filled.
struct Label
{
    // The key decides where a text lands in ccTesti; the position in the table only sets the order
    // of filling.
    int key;
    int code;
};
constexpr Label kLabels[] = {
    {1, ReportBilancioText::REP_NCD_TXT_ATTIVI},
    {2, ReportBilancioText::REP_NCD_TXT_TOTATTIVI},
    {3, ReportBilancioText::REP_NCD_TXT_PASSIVI},
    {4, ReportBilancioText::REP_NCD_TXT_TOTPASSIVI},
    {5, ReportBilancioText::REP_NCD_TXT_COSTI},
    {6, ReportBilancioText::REP_NCD_TXT_TOTCOSTI},
    {7, ReportBilancioText::REP_NCD_TXT_RICAVI},
    {8, ReportBilancioText::REP_NCD_TXT_TOTRICAVI},
    {9, ReportBilancioText::REP_NCD_TXT_UTILE},
    {10, ReportBilancioText::REP_NCD_TXT_PERDITA},
    {11, ReportBilancioText::REP_NCD_TXT_UTILEPERDITA},
    {12, ReportBilancioText::REP_NCD_TXT_IMPORTOZERO},
    {18, ReportBilancioText::REP_NCD_TXT_BUDGET},
    {19, ReportBilancioText::REP_NCD_TXT_BILANCIO},
    {20, ReportBilancioText::REP_NCD_TXT_CONTO_ECONOMICO},
    {13, ReportBilancioText::REP_NCD_TXT_FUORIBILANCIO},
    {14, ReportBilancioText::REP_NCD_TXT_FUORIBILANCIO_ATTIVI},
    {15, ReportBilancioText::REP_NCD_TXT_FUORIBILANCIO_ATTIVI_TOT},
    {16, ReportBilancioText::REP_NCD_TXT_FUORIBILANCIO_PASSIVI},
    {17, ReportBilancioText::REP_NCD_TXT_FUORIBILANCIO_PASSIVI_TOT},
};

// Wraps the fields' own XML in an element called name, which keeps the several ContCampo children
// of one parent apart. The node is created in the parent's document, so it needs no import.
void AppendContCampo(QDomElement parent, const QString &name, const ContCampo &fields)
{
    QDomDocument document = parent.ownerDocument();
    QDomElement holder = XmlSerialiser::AppendElement(parent, name, QString());
    holder.appendChild(fields.ToXml(document));
}

// Counterpart of AppendContCampo: it passes the wrapping element to FromXml. Without that element
// the fields keep their present content.
void ReadContCampo(const QDomElement &source, const QString &name, ContCampo &fields)
{
    const QDomElement holder = source.firstChildElement(name);
    if (!holder.isNull())
        fields.FromXml(holder);
}

} // namespace

// The document may be null. The pointer is kept and used again by each Reset, so a document given
// here must still exist whenever Reset is called.
ReportBilancioOpzioni::ReportBilancioOpzioni(const KivCartella *document)
    : m_documento(document)
{
    Reset();
}

void ReportBilancioOpzioni::ImpostaStili()
{
    parametriStile.RegistraStiliStandard();
}

// Order matters here: the base is reset first so that the defaults below are not overwritten by
// it, and ccTestiOri is copied only once the labels are in place.
void ReportBilancioOpzioni::Reset()
{
    ParametriDlgXML::Reset();
    stampaAttivi = stampaPassivi = stampaCosti = stampaRicavi = true;
    for (QString *text : {&csInt_CurrentBil, &csInt_CurrentBilPeriodo, &csInt_CurrentCE,
                          &csInt_CurrentCEPeriodo, &csInt_PrecBil, &csInt_PrecCE,
                          &csIntestazione1, &csIntestazione2, &csIntestazione3,
                          &csIntestazione4, &csIntestazione4Periodo})
        text->clear();
    stampaFuoriBilancioAttivi = stampaFuoriBilancioPassivi = false;
    perditaNeiPassivi = true;
    conNumeriConto = conSaldiAZero = false;
    conMovimentoConto = true;
    conSaldoPrecedente = false;
    conPercentuali = conImportiInDivisa = true;
    conPaginaIniziale = dueClassiPerPagina = conData = conNumeriPagina = false;

    parametriReport.SetEscludiConti(TriStateBool(false));
    parametriReport.SetFlagM0(TriStateBool(false));
    parametriReport.SetFlagB0(TriStateBool(false));
    ImpostaStili();

    // Without a document the two headings stay empty, as cleared above, and no labels are filled
    // in, since their language comes from the document.
    if (m_documento) {
        const DatiBaseCartella &data = m_documento->GetDatiBase();
        csIntestazione1 = data.intestazione1;
        csIntestazione2 = data.intestazione2;
        LangModuleInfo *language = m_documento->GetLanguageInfo();
        for (const Label &label : kLabels)
            ccTesti.SetString(label.key, ReportBilancioText(label.code).GetText(language));
    }
    // Both sets hold the same texts from here on, until one of them is changed.
    ccTestiOri = ccTesti;
    // Without settings this step leaves csFontName as it is; it is not among the texts cleared
    // above.
    if (const ImpostazioniBase *settings = ToolMgr::GetImpostazioni())
        csFontName = settings->FontName;
}

// Each value goes to base plus its id: with base 200, csIntestazione1 with id 10 is stored under
// 210. Font name, conData and conNumeriPagina have no id, so the loops here pass over them.
// LeggiDaContCampo must use the same base.
void ReportBilancioOpzioni::ScriviInContCampo(ContCampo &fields, int base) const
{
    ParametriDlgCC::ScriviInContCampo(fields, base);
    for (int id : kTextIds)
        fields.SetString(base + id, this->*TextById(id));
    for (int id : kFlagIds)
        fields.SetInt(base + id, this->*FlagById(id) ? 1 : 0);
    periodo.ScriviInContCampo(fields, base + kPeriodoId);
}

void ReportBilancioOpzioni::LeggiDaContCampo(const ContCampo &fields, int base)
{
    ParametriDlgCC::LeggiDaContCampo(fields, base);
    for (int id : kTextIds)
        fields.GetString(base + id, this->*TextById(id));
    // Flags are written as 1 or 0, but any value other than 0 reads as true.
    for (int id : kFlagIds)
        this->*FlagById(id) = fields.GetInt(base + id) != 0;
    periodo.LeggiDaContCampo(fields, base + kPeriodoId);
}

// Accepts either a node that contains the options element or that element itself. A null node
// changes nothing.
void ReportBilancioOpzioni::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomElement source = node.firstChildElement(Elemento);
    // No such child was found, so the node itself is taken as the options element.
    if (source.isNull())
        source = node.toElement();
    ParametriDlgXML::LeggiDaXml(source);
    for (const BoolField &field : kFlagsBefore)
        XmlSerialiser::XmlToBool(source, QLatin1String(field.name), this->*field.member);
    for (const TextField &field : kTexts)
        XmlSerialiser::XmlToString(source, QLatin1String(field.name), this->*field.member);
    for (const BoolField &field : kFlagsAfter)
        XmlSerialiser::XmlToBool(source, QLatin1String(field.name), this->*field.member);

    // The flags text is applied only if its element is present; otherwise the empty local string
    // would be passed on in place of the current flags.
    if (!source.firstChildElement(kParametriReport).isNull()) {
        QString flags;
        XmlSerialiser::XmlToString(source, kParametriReport, flags);
        parametriReport.SetTestoFlags(flags);
    }
    ReadContCampo(source, kCcMargini, ccMargini);
    ReadContCampo(source, kCcTesti, ccTesti);
    ReadContCampo(source, kCcTestiOri, ccTestiOri);

    // Period and style are also read only when present, so XML without them keeps the current
    // values.
    const QDomElement period = source.firstChildElement(kPeriodo);
    if (!period.isNull())
        periodo.LeggiDaXml(period);
    const QDomElement style = source.firstChildElement(kParametriStile);
    if (!style.isNull())
        parametriStile.LeggiDaXml(style);
}

// Writes the children in a fixed order: flags, texts, flags, report flags, field sets, period,
// style and last the base's element. LeggiDaXml finds its children by name.
QDomElement ReportBilancioOpzioni::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    QDomDocument document = element.ownerDocument();
    for (const BoolField &field : kFlagsBefore)
        XmlSerialiser::BoolToXml(QLatin1String(field.name), this->*field.member, element);
    for (const TextField &field : kTexts)
        XmlSerialiser::StringToXml(QLatin1String(field.name), this->*field.member, element);
    for (const BoolField &field : kFlagsAfter)
        XmlSerialiser::BoolToXml(QLatin1String(field.name), this->*field.member, element);
    XmlSerialiser::StringToXml(kParametriReport, parametriReport.GetTestoFlags(), element);
    AppendContCampo(element, kCcMargini, ccMargini);
    AppendContCampo(element, kCcTesti, ccTesti);
    AppendContCampo(element, kCcTestiOri, ccTestiOri);
    QDomElement period = XmlSerialiser::AppendElement(element, kPeriodo, QString());
    // importNode makes a deep copy that belongs to this document, as the period builds its XML on
    // its own; the style and the base element are treated alike.
    period.appendChild(document.importNode(periodo.ScriviInXml(), true));
    QDomElement style = XmlSerialiser::AppendElement(element, kParametriStile, QString());
    style.appendChild(document.importNode(parametriStile.ScriviInXml(), true));
    // The base's XML becomes a child of this element, and nothing is added when it is null.
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        element.appendChild(document.importNode(base, true));
    return element;
}

// Prints the record as its XML, so the output shows what ScriviInXml would store.
QDebug operator<<(QDebug debug, const ReportBilancioOpzioni &record)
{
    // Restores the stream's settings on return, so nospace does not affect what the caller prints
    // next.
    QDebugStateSaver saver(debug);
    QDomDocument document;
    document.appendChild(document.importNode(record.ScriviInXml(), true));
    // An indent of -1 makes Qt add no whitespace, which keeps the XML compact in the log.
    debug.nospace() << "ReportBilancioOpzioni(" << document.toString(-1) << ')';
    return debug;
}
