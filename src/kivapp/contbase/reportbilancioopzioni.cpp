#include "reportbilancioopzioni.h"

#include "xmlconservato.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomElement>

const QString ReportBilancioOpzioni::Elemento = QStringLiteral("ReportBilancioOpzioni");

namespace {

const QString kPeriodo = QStringLiteral("periodo");

struct TextField
{
    const char *name;
    QString ReportBilancioOpzioni::*member;
};

constexpr TextField kTexts[] = {
    {"csIntestazione1", &ReportBilancioOpzioni::csIntestazione1},
    {"csIntestazione2", &ReportBilancioOpzioni::csIntestazione2},
    {"csIntestazione3", &ReportBilancioOpzioni::csIntestazione3},
    {"csIntestazione4", &ReportBilancioOpzioni::csIntestazione4},
    {"csIntestazione4Periodo", &ReportBilancioOpzioni::csIntestazione4Periodo},
    {"csInt_CurrentBil", &ReportBilancioOpzioni::csInt_CurrentBil},
    {"csInt_CurrentBilPeriodo", &ReportBilancioOpzioni::csInt_CurrentBilPeriodo},
    {"csInt_CurrentCE", &ReportBilancioOpzioni::csInt_CurrentCE},
    {"csInt_CurrentCEPeriodo", &ReportBilancioOpzioni::csInt_CurrentCEPeriodo},
    {"csInt_PrecBil", &ReportBilancioOpzioni::csInt_PrecBil},
    {"csInt_PrecCE", &ReportBilancioOpzioni::csInt_PrecCE},
};

} // namespace

ReportBilancioOpzioni::ReportBilancioOpzioni(const KivCartella *document)
{
    Q_UNUSED(document)
    Reset();
}

void ReportBilancioOpzioni::Reset()
{
    ParametriDlgXML::Reset();
    for (const TextField &field : kTexts)
        (this->*field.member).clear();
    periodo.Reset();
    m_conservato = QDomDocument();
}

void ReportBilancioOpzioni::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomElement source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node.toElement();
    ParametriDlgXML::LeggiDaXml(source);
    for (const TextField &field : kTexts)
        XmlSerialiser::XmlToString(source, QLatin1String(field.name), this->*field.member);
    const QDomElement period = source.firstChildElement(kPeriodo);
    if (!period.isNull())
        periodo.LeggiDaXml(period);
    m_conservato = XmlConservato::Conserva(source);
}

QDomElement ReportBilancioOpzioni::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    QDomDocument document = element.ownerDocument();
    XmlConservato::CopiaFigli(m_conservato, element);
    for (const TextField &field : kTexts) {
        const QString &text = this->*field.member;
        XmlConservato::ScriviTesto(element, QLatin1String(field.name), text, text.isEmpty());
    }
    QDomElement period = document.createElement(kPeriodo);
    period.appendChild(document.importNode(periodo.ScriviInXml(), true));
    XmlConservato::SostituisciFiglio(element, period);
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        XmlConservato::SostituisciFiglio(element, base);
    return element;
}

QDebug operator<<(QDebug debug, const ReportBilancioOpzioni &record)
{
    QDebugStateSaver saver(debug);
    QDomDocument document;
    document.appendChild(document.importNode(record.ScriviInXml(), true));
    debug.nospace() << "ReportBilancioOpzioni(" << document.toString(-1) << ')';
    return debug;
}
