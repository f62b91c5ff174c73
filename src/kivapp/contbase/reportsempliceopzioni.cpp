#include "reportsempliceopzioni.h"

#include "xmlconservato.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomElement>

const QString ReportSempliceOpzioni::Elemento = QStringLiteral("ReportSempliceOpzioni");

namespace {

const QString kSempliceOpzPeriodo = QStringLiteral("periodo");

struct SempliceOpzTextField
{
    const char *name;
    QString ReportSempliceOpzioni::*member;
};

constexpr SempliceOpzTextField kSempliceOpzTexts[] = {
    {"csInt_Cat_Prec", &ReportSempliceOpzioni::csInt_Cat_Prec},
    {"csInt_Conti_Importo1", &ReportSempliceOpzioni::csInt_Conti_Importo1},
    {"csInt_Conti_Importo1Periodo", &ReportSempliceOpzioni::csInt_Conti_Importo1Periodo},
    {"csInt_Conti_Importo2", &ReportSempliceOpzioni::csInt_Conti_Importo2},
    {"csInt_Conti_Importo2Periodo", &ReportSempliceOpzioni::csInt_Conti_Importo2Periodo},
    {"csIntestazione1", &ReportSempliceOpzioni::csIntestazione1},
    {"csIntestazione2", &ReportSempliceOpzioni::csIntestazione2},
    {"csIntestazione3", &ReportSempliceOpzioni::csIntestazione3},
    {"csIntestazione4", &ReportSempliceOpzioni::csIntestazione4},
    {"csIntestazione4Periodo", &ReportSempliceOpzioni::csIntestazione4Periodo},
};

} // namespace

void ReportSempliceOpzioni::Reset()
{
    ParametriDlgXML::Reset();
    for (const SempliceOpzTextField &field : kSempliceOpzTexts)
        (this->*field.member).clear();
    periodo.Reset();
    m_conservato = QDomDocument();
}

void ReportSempliceOpzioni::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomElement source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node.toElement();
    ParametriDlgXML::LeggiDaXml(source);
    for (const SempliceOpzTextField &field : kSempliceOpzTexts)
        XmlSerialiser::XmlToString(source, QLatin1String(field.name), this->*field.member);
    const QDomElement period = source.firstChildElement(kSempliceOpzPeriodo);
    if (!period.isNull())
        periodo.LeggiDaXml(period);
    m_conservato = XmlConservato::Conserva(source);
}

QDomElement ReportSempliceOpzioni::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    QDomDocument document = element.ownerDocument();
    XmlConservato::CopiaFigli(m_conservato, element);
    for (const SempliceOpzTextField &field : kSempliceOpzTexts) {
        const QString &text = this->*field.member;
        XmlConservato::ScriviTesto(element, QLatin1String(field.name), text, text.isEmpty());
    }
    QDomElement period = document.createElement(kSempliceOpzPeriodo);
    period.appendChild(document.importNode(periodo.ScriviInXml(), true));
    XmlConservato::SostituisciFiglio(element, period);
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        XmlConservato::SostituisciFiglio(element, base);
    return element;
}

QDebug operator<<(QDebug debug, const ReportSempliceOpzioni &record)
{
    QDebugStateSaver saver(debug);
    QDomDocument document;
    document.appendChild(document.importNode(record.ScriviInXml(), true));
    debug.nospace() << "ReportSempliceOpzioni(" << document.toString(-1) << ')';
    return debug;
}
