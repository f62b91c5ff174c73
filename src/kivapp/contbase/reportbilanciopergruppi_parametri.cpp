#include "reportbilanciopergruppi_parametri.h"

#include "reportbilancioopzioni2_versione6.h"
#include "xmlconservato.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomElement>

const QString ReportBilancioPerGruppi_Parametri::Elemento =
    QStringLiteral("ReportBilancioPerGruppi_Parametri");

namespace {

const QString kBpgParametriReport = QStringLiteral("parametriReport");
const QString kBpgCustomRigaList = QStringLiteral("customRigaList");
const QString kBpgCcMargini = QStringLiteral("ccMargini");
const QString kBpgParamContiPeriodo = QStringLiteral("paramContiPeriodo");

using BpgRecord = ReportBilancioPerGruppi_Parametri;

struct BpgBoolField
{
    const char *name;
    bool BpgRecord::*member;
};
struct BpgTextField
{
    const char *name;
    QString BpgRecord::*member;
};

constexpr BpgBoolField kBools[] = {
    {"conData", &BpgRecord::conData},
    {"conNumeriPagina", &BpgRecord::conNumeriPagina},
    {"conPaginaIniziale", &BpgRecord::conPaginaIniziale},
};
constexpr BpgTextField kBpgTexts[] = {
    {"csIntestazione1", &BpgRecord::csIntestazione1},
    {"csIntestazione2", &BpgRecord::csIntestazione2},
    {"csIntestazione3", &BpgRecord::csIntestazione3},
    {"csIntestazione4", &BpgRecord::csIntestazione4},
    {"csIntestazione4Periodo", &BpgRecord::csIntestazione4Periodo},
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
    for (const BpgBoolField &field : kBools)
        XmlSerialiser::XmlToBool(source, QLatin1String(field.name), this->*field.member);
    for (const BpgTextField &field : kBpgTexts)
        XmlSerialiser::XmlToString(source, QLatin1String(field.name), this->*field.member);

    QString flags;
    XmlSerialiser::XmlToString(source, kBpgParametriReport, flags);
    parametriReport.SetTestoFlags(flags);

    const QDomElement margins = source.firstChildElement(kBpgCcMargini);
    if (!margins.isNull()) {
        ccMargini.FromXml(margins);
        m_conMargini = true;
    }
    const QDomElement series = source.firstChildElement(kBpgParamContiPeriodo);
    if (!series.isNull())
        paramContiPeriodo.LeggiDaXml(series);

    customRigaList = QDomDocument(kBpgCustomRigaList);
    const QDomElement rows = source.firstChildElement(kBpgCustomRigaList);
    if (!rows.isNull())
        customRigaList.appendChild(customRigaList.importNode(rows, true));

    m_conservato = XmlConservato::Conserva(source);
}

QDomElement ReportBilancioPerGruppi_Parametri::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    QDomDocument document = element.ownerDocument();
    XmlConservato::CopiaFigli(m_conservato, element);
    for (const BpgBoolField &field : kBools) {
        const bool value = this->*field.member;
        XmlConservato::ScriviTesto(element, QLatin1String(field.name),
                                   value ? QStringLiteral("1") : QString(), !value);
    }
    for (const BpgTextField &field : kBpgTexts) {
        const QString &text = this->*field.member;
        XmlConservato::ScriviTesto(element, QLatin1String(field.name), text, text.isEmpty());
    }
    XmlConservato::ScriviTesto(element, kBpgParametriReport, parametriReport.GetTestoFlags(),
                               false);

    XmlConservato::RimuoviFigli(element, kBpgCustomRigaList);
    const QDomElement rows = customRigaList.documentElement();
    if (!rows.isNull())
        element.appendChild(document.importNode(rows, true));

    if (m_conMargini || ccMargini.GetNextColonna(0) != 0) {
        QDomElement margins = document.createElement(kBpgCcMargini);
        margins.appendChild(ccMargini.ToXml(document));
        XmlConservato::SostituisciFiglio(element, margins);
    }
    QDomElement series = document.createElement(kBpgParamContiPeriodo);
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
