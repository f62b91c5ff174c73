#include "reportbilanciopergruppi_parametri.h"

#include "reportbilancioopzioni2_versione6.h"
#include "xmlconservato.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomElement>

const QString ReportBilancioPerGruppi_Parametri::Elemento =
    QStringLiteral("ReportBilancioPerGruppi_Parametri");

namespace {

const QString kParametriReport = QStringLiteral("parametriReport");
const QString kCustomRigaList = QStringLiteral("customRigaList");
const QString kCcMargini = QStringLiteral("ccMargini");
const QString kParamContiPeriodo = QStringLiteral("paramContiPeriodo");

using Record = ReportBilancioPerGruppi_Parametri;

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

constexpr BoolField kBools[] = {
    {"conData", &Record::conData},
    {"conNumeriPagina", &Record::conNumeriPagina},
    {"conPaginaIniziale", &Record::conPaginaIniziale},
};
constexpr TextField kTexts[] = {
    {"csIntestazione1", &Record::csIntestazione1},
    {"csIntestazione2", &Record::csIntestazione2},
    {"csIntestazione3", &Record::csIntestazione3},
    {"csIntestazione4", &Record::csIntestazione4},
    {"csIntestazione4Periodo", &Record::csIntestazione4Periodo},
};

} // namespace

ReportBilancioPerGruppi_Parametri::ReportBilancioPerGruppi_Parametri(const KivCartella *document,
                                                                     int optionsColumn)
    : m_colonnaOpzioni(optionsColumn)
{
    Q_UNUSED(document)
    ParametriDlgXML::Reset();
    ccMargini = FormatoPagina(ContCampo());
    paramContiPeriodo.Reset();
}

void ReportBilancioPerGruppi_Parametri::Reset()
{
}

void ReportBilancioPerGruppi_Parametri::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomElement source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node.toElement();
    ParametriDlgXML::LeggiDaXml(source);
    for (const BoolField &field : kBools)
        XmlSerialiser::XmlToBool(source, QLatin1String(field.name), this->*field.member);
    for (const TextField &field : kTexts)
        XmlSerialiser::XmlToString(source, QLatin1String(field.name), this->*field.member);

    QString flags;
    XmlSerialiser::XmlToString(source, kParametriReport, flags);
    parametriReport.SetTestoFlags(flags);

    const QDomElement margins = source.firstChildElement(kCcMargini);
    if (!margins.isNull()) {
        ccMargini.FromXml(margins);
        m_conMargini = true;
    }
    const QDomElement series = source.firstChildElement(kParamContiPeriodo);
    if (!series.isNull())
        paramContiPeriodo.LeggiDaXml(series);

    customRigaList = QDomDocument(kCustomRigaList);
    const QDomElement rows = source.firstChildElement(kCustomRigaList);
    if (!rows.isNull())
        customRigaList.appendChild(customRigaList.importNode(rows, true));

    m_conservato = XmlConservato::Conserva(source);
}

QDomElement ReportBilancioPerGruppi_Parametri::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    QDomDocument document = element.ownerDocument();
    XmlConservato::CopiaFigli(m_conservato, element);
    for (const BoolField &field : kBools) {
        const bool value = this->*field.member;
        XmlConservato::ScriviTesto(element, QLatin1String(field.name),
                                   value ? QStringLiteral("1") : QString(), !value);
    }
    for (const TextField &field : kTexts) {
        const QString &text = this->*field.member;
        XmlConservato::ScriviTesto(element, QLatin1String(field.name), text, text.isEmpty());
    }
    XmlConservato::ScriviTesto(element, kParametriReport, parametriReport.GetTestoFlags(), false);

    XmlConservato::RimuoviFigli(element, kCustomRigaList);
    const QDomElement rows = customRigaList.documentElement();
    if (!rows.isNull())
        element.appendChild(document.importNode(rows, true));

    if (m_conMargini || ccMargini.GetNextColonna(0) != 0) {
        QDomElement margins = document.createElement(kCcMargini);
        margins.appendChild(ccMargini.ToXml(document));
        XmlConservato::SostituisciFiglio(element, margins);
    }
    QDomElement series = document.createElement(kParamContiPeriodo);
    series.appendChild(document.importNode(paramContiPeriodo.ScriviInXml(), true));
    XmlConservato::SostituisciFiglio(element, series);

    // The base record's element comes last.
    XmlConservato::RimuoviFigli(element, ParametriDlgXML::ElementoBase);
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        element.appendChild(document.importNode(base, true));
    return element;
}

void ReportBilancioPerGruppi_Parametri::ConvertiDaVersione6(
    const ReportBilancioOpzioni2_Versione6 &old, LangModuleInfo *language)
{
    Q_UNUSED(language)
    apriDialogoImpostazioni = false;
    conData = old.conData;
    conNumeriPagina = old.conNumeriPagina;
    conPaginaIniziale = old.conPaginaIniziale;
    csIntestazione1 = old.csIntestazione1;
    csIntestazione2 = old.csIntestazione2;
    csIntestazione3 = old.csIntestazione3;
    csIntestazione4 = old.csIntestazione4;
    paramContiPeriodo = old.paramContiPeriodo;
    ccMargini = old.ccMargini;
    m_conMargini = true;
    parametriReport = old.parametriReport;
    parametriReport.SetEscludiVuote(true);
    customRigaList = old.customRigaList.cloneNode(true).toDocument();
}

QDebug operator<<(QDebug debug, const ReportBilancioPerGruppi_Parametri &record)
{
    QDebugStateSaver saver(debug);
    QDomDocument document;
    document.appendChild(document.importNode(record.ScriviInXml(), true));
    debug.nospace() << "ReportBilancioPerGruppi_Parametri(" << document.toString(-1) << ')';
    return debug;
}
