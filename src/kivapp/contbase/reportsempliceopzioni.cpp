/*
 * Keeps the settings of a report and moves them between memory, a numbered field container and
 * XML. One table ties each flag or text member to its XML name and its number, so both forms work
 * from the same rows: the XML methods walk the table itself, the numbered ones walk two lists of
 * ids and look each row up. Base class and period take part in both forms through their own read
 * and write methods. Margins, label texts and style are handled here only in the XML form.
 */
#include "reportsempliceopzioni.h"

#include "appglobals.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "reportsemplicetext.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomElement>

const QString ReportSempliceOpzioni::Elemento = QStringLiteral("ReportSempliceOpzioni");

namespace {

const QString kCcMargini = QStringLiteral("ccMargini");
const QString kCcTesti = QStringLiteral("ccTesti");
const QString kCcTestiOri = QStringLiteral("ccTestiOri");
const QString kParametriStile = QStringLiteral("parametriStile");
const QString kPeriodo = QStringLiteral("periodo");
// Both names also stand in kFields; they must stay equal to those entries, because LeggiDaXml
// compares the two elements directly.
const QString kImporto1Periodo = QStringLiteral("csInt_Conti_Importo1Periodo");
const QString kImporto2Periodo = QStringLiteral("csInt_Conti_Importo2Periodo");

using Record = ReportSempliceOpzioni;

// One field of the XML form (alphabetical) with its id in the numbered form.
struct Field
{
    // Exactly one of flag and text is set in each row. The loops test flag first and otherwise
    // dereference text without a further check.
    const char *name;
    bool Record::*flag;
    QString Record::*text;
    int id; // 0: not in the numbered form
};

// The row order is also the order in which ScriviInXml writes the elements. A new row reaches the
// numbered form only when its id is added to kTextIds or kFlagIds as well.
constexpr Field kFields[] = {
    {"conBudget", &Record::conBudget, nullptr, 37},
    {"conData", &Record::conData, nullptr, 38},
    {"conMovimentoConto", &Record::conMovimentoConto, nullptr, 36},
    {"conNumeriConto", &Record::conNumeriConto, nullptr, 30},
    {"conNumeriPagina", &Record::conNumeriPagina, nullptr, 39},
    {"conPaginaIniziale", &Record::conPaginaIniziale, nullptr, 34},
    {"conPercentuali", &Record::conPercentuali, nullptr, 32},
    {"conSaldiAZero", &Record::conSaldiAZero, nullptr, 35},
    {"conSaldoPrecedente", &Record::conSaldoPrecedente, nullptr, 31},
    {"csFontName", nullptr, &Record::csFontName, 0},
    {"csInt_Cat_Prec", nullptr, &Record::csInt_Cat_Prec, 16},
    {"csInt_Conti_Importo1", nullptr, &Record::csInt_Conti_Importo1, 14},
    {"csInt_Conti_Importo1Periodo", nullptr, &Record::csInt_Conti_Importo1Periodo, 18},
    {"csInt_Conti_Importo2", nullptr, &Record::csInt_Conti_Importo2, 15},
    {"csInt_Conti_Importo2Periodo", nullptr, &Record::csInt_Conti_Importo2Periodo, 19},
    {"csIntestazione1", nullptr, &Record::csIntestazione1, 10},
    {"csIntestazione2", nullptr, &Record::csIntestazione2, 11},
    {"csIntestazione3", nullptr, &Record::csIntestazione3, 12},
    {"csIntestazione4", nullptr, &Record::csIntestazione4, 13},
    {"csIntestazione4Periodo", nullptr, &Record::csIntestazione4Periodo, 17},
    {"finePaginaDopoConti", &Record::finePaginaDopoConti, nullptr, 22},
    {"stampaCategorie", &Record::stampaCategorie, nullptr, 21},
    {"stampaConti", &Record::stampaConti, nullptr, 20},
};

// The numbered form in the order of its ids.
constexpr int kTextIds[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
// Each id here needs a row in kFields with a flag, just as those in kTextIds need one with a text;
// the loops dereference that pointer unchecked.
constexpr int kFlagIds[] = {20, 21, 22, 30, 31, 32, 34, 35, 36, 37, 38, 39};
// An offset like the other ids: with base 2000 the period gets 3100 as its own base.
constexpr int kPeriodoId = 1100;

// The id must be in the table: running past the loop is undefined behaviour, not a reported error.
const Field &ById(int id)
{
    for (const Field &field : kFields)
        if (field.id == id)
            return field;
    Q_UNREACHABLE();
}

// ccTesti keys 1 to 14 with their catalogue codes.
constexpr int kLabelCodes[] = {
    ReportSempliceText::REP_NCD_TXT_CAT_TIT,          ReportSempliceText::REP_NCD_TXT_CAT_TIT_IMPORTO1,
    ReportSempliceText::REP_NCD_TXT_CAT_TIT_IMPORTO2, ReportSempliceText::REP_NCD_TXT_CAT_TOT,
    ReportSempliceText::REP_NCD_TXT_CAT_UTILE,        ReportSempliceText::REP_NCD_TXT_CAT_PERDITA,
    ReportSempliceText::REP_NCD_TXT_CONTI_TIT,        ReportSempliceText::REP_NCD_TXT_CONTI_TOT,
    ReportSempliceText::REP_NCD_TXT_CONTI_UTILE,      ReportSempliceText::REP_NCD_TXT_CONTI_PERDITA,
    ReportSempliceText::REP_NCD_TXT_PERC_TIT,         ReportSempliceText::REP_NCD_TXT_IMPORTOZERO,
    ReportSempliceText::REP_NCD_TXT_DIFFERENZA,       ReportSempliceText::REP_NCD_TXT_BUDGET,
};

// The values go one level below an element called name, so several containers can share one
// parent. QDom elements are shared handles, so the caller's tree changes although parent is passed
// by value.
void AppendContCampo(QDomElement parent, const QString &name, const ContCampo &fields)
{
    QDomDocument document = parent.ownerDocument();
    QDomElement holder = XmlSerialiser::AppendElement(parent, name, QString());
    holder.appendChild(fields.ToXml(document));
}

// Without an element of that name the container stays as it was.
void ReadContCampo(const QDomElement &source, const QString &name, ContCampo &fields)
{
    const QDomElement holder = source.firstChildElement(name);
    if (!holder.isNull())
        fields.FromXml(holder);
}

} // namespace

ReportSempliceOpzioni::ReportSempliceOpzioni(const KivCartella *document)
{
    ParametriDlgXML::Reset();
    parametriStile.RegistraStiliStandard();
    if (document) {
        LangModuleInfo *language = document->GetLanguageInfo();
        // The key rises by one per code, so the position in kLabelCodes decides which label a key
        // gets; inserting a code in the middle would shift all later ones.
        int key = TestoTitoloCategorie;
        for (int code : kLabelCodes)
            ccTesti.SetString(key++, ReportSempliceText(code).GetText(language));
    }
    // Copied after the labels are filled in, so both sets start out equal, also when there is no
    // document.
    ccTestiOri = ccTesti;
    if (const ImpostazioniBase *settings = ToolMgr::GetImpostazioni())
        csFontName = settings->FontName;
}

void ReportSempliceOpzioni::ScriviInContCampo(ContCampo &fields, int base) const
{
    ParametriDlgCC::ScriviInContCampo(fields, base);
    for (int id : kTextIds)
        fields.SetString(base + id, this->*ById(id).text);
    for (int id : kFlagIds)
        fields.SetInt(base + id, this->*ById(id).flag ? 1 : 0);
    periodo.ScriviInContCampo(fields, base + kPeriodoId);
}

void ReportSempliceOpzioni::LeggiDaContCampo(const ContCampo &fields, int base)
{
    ParametriDlgCC::LeggiDaContCampo(fields, base);
    for (int id : kTextIds)
        fields.GetString(base + id, this->*ById(id).text);
    // Any non-zero number reads as true, though the writer stores only 1 or 0.
    for (int id : kFlagIds)
        this->*ById(id).flag = fields.GetInt(base + id) != 0;
    periodo.LeggiDaContCampo(fields, base + kPeriodoId);
}

// Reads over the present values: a null node changes nothing, and an absent margin, text, style or
// period element leaves its member alone.
void ReportSempliceOpzioni::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    // The node may be the parent of the options element or that element itself.
    QDomElement source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node.toElement();
    ParametriDlgXML::LeggiDaXml(source);
    for (const Field &field : kFields) {
        if (field.flag)
            XmlSerialiser::XmlToBool(source, QLatin1String(field.name), this->*field.flag);
        else if (field.text != &Record::csInt_Conti_Importo2Periodo)
            XmlSerialiser::XmlToString(source, QLatin1String(field.name), this->*field.text);
    }
    // Older writers stored the first period heading under the second heading's name too;
    // such a copy says nothing about the second heading, which then keeps its value.
    const QDomElement second = source.firstChildElement(kImporto2Periodo);
    if (!second.isNull()) {
        // The comparison is with the first heading in the XML, not with the member. With "2023" in
        // both elements the second member is left alone; with "2023" and "2024", or with no first
        // element, it takes the second text.
        const QDomElement first = source.firstChildElement(kImporto1Periodo);
        if (first.isNull() || second.text() != first.text())
            csInt_Conti_Importo2Periodo = second.text();
    }
    ReadContCampo(source, kCcMargini, ccMargini);
    ReadContCampo(source, kCcTesti, ccTesti);
    ReadContCampo(source, kCcTestiOri, ccTestiOri);
    const QDomElement style = source.firstChildElement(kParametriStile);
    if (!style.isNull())
        parametriStile.LeggiDaXml(style);
    const QDomElement period = source.firstChildElement(kPeriodo);
    if (!period.isNull())
        periodo.LeggiDaXml(period);
}

QDomElement ReportSempliceOpzioni::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    QDomDocument document = element.ownerDocument();
    for (const Field &field : kFields) {
        if (field.flag)
            XmlSerialiser::BoolToXml(QLatin1String(field.name), this->*field.flag, element);
        else
            XmlSerialiser::StringToXml(QLatin1String(field.name), this->*field.text, element);
    }
    AppendContCampo(element, kCcMargini, ccMargini);
    AppendContCampo(element, kCcTesti, ccTesti);
    AppendContCampo(element, kCcTestiOri, ccTestiOri);
    QDomElement style = XmlSerialiser::AppendElement(element, kParametriStile, QString());
    // The style builds its XML in its own call, so a deep copy is imported into this document
    // before it is attached; the period and base class parts follow the same pattern.
    style.appendChild(document.importNode(parametriStile.ScriviInXml(), true));
    QDomElement period = XmlSerialiser::AppendElement(element, kPeriodo, QString());
    period.appendChild(document.importNode(periodo.ScriviInXml(), true));
    // The base class part becomes a child of this element, and is left out when null.
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        element.appendChild(document.importNode(base, true));
    return element;
}

QDebug operator<<(QDebug debug, const ReportSempliceOpzioni &record)
{
    // Restores the caller's stream settings on return, so nospace() does not leak into later
    // output.
    QDebugStateSaver saver(debug);
    QDomDocument document;
    document.appendChild(document.importNode(record.ScriviInXml(), true));
    // An indent of -1 adds no whitespace or line breaks, which keeps the record compact in the
    // log.
    debug.nospace() << "ReportSempliceOpzioni(" << document.toString(-1) << ')';
    return debug;
}
