/*
 * Loads the VAT summary options from command parameters or from an XML element, writes them back
 * as XML, and compares and prints them. ScriviInXml and LeggiDaXml have to agree on the element
 * names, since a stored option is found again only under the name it was written with. The base
 * class and the period handle their own parts: this code passes them the source on reading and
 * nests the elements they return on writing.
 */
#include "riassuntoiva_parametri.h"

#include "parseflagletter.h"
#include "xmlserialiser.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>

const QString RiassuntoIva_Parametri::Elemento = QStringLiteral("RiassuntoIvaParametri");

namespace {
const QString kPeriodo = QStringLiteral("periodo");
} // namespace

// The letters do not follow the order of the fields: B goes with includiConti and C with
// includiCodici, while Reset and the XML code list the codes before the accounts.
void RiassuntoIva_Parametri::LeggiDaParametriComando(const ParametriComando &parameters)
{
    const QString letters = parameters.value(QStringLiteral("vat_op"));
    kiv::ParseFlagLetter(letters, QLatin1Char('A'), includiMov);
    kiv::ParseFlagLetter(letters, QLatin1Char('B'), includiConti);
    kiv::ParseFlagLetter(letters, QLatin1Char('C'), includiCodici);
    kiv::ParseFlagLetter(letters, QLatin1Char('D'), includiPerc);
    kiv::ParseFlagLetter(letters, QLatin1Char('E'), gruppiUtente);
    kiv::ParseFlagLetter(letters, QLatin1Char('F'), singoloCodice);
    kiv::ParseFlagLetter(letters, QLatin1Char('G'), singoloGruppo);
    kiv::ParseFlagLetter(letters, QLatin1Char('H'), tieniGruppiVuoti);
    // Tests for the key, not for a non-empty value: a "vat_text" given empty clears
    // csSingoloCodice, while one left out keeps the text already there.
    const auto takeText = [&parameters](const char *key, QString &field) {
        const QString name = QLatin1String(key);
        if (parameters.contains(name))
            field = parameters.value(name);
    };
    takeText("vat_text", csSingoloCodice);
    takeText("group_text", csSingoloGruppo);
    takeText("vat_sort", csOrdinamento);
    periodo.LeggiDaParametriComando(parameters);
}

void RiassuntoIva_Parametri::LeggiDaContCampo(const ContCampo & /*fields*/, int /*base*/)
{
    // No numbered form.
}

void RiassuntoIva_Parametri::ScriviInContCampo(ContCampo & /*fields*/, int /*base*/) const
{
    // No numbered form.
}

// The default constructor ends here, after the member initialisers have run, so these assignments
// decide the defaults: a value changed only in the class declaration would be overwritten at once.
void RiassuntoIva_Parametri::Reset()
{
    ParametriDlgXML::Reset();
    includiMov = true;
    includiCodici = true;
    includiConti = false;
    includiPerc = true;
    gruppiUtente = false;
    singoloCodice = false;
    singoloGruppo = false;
    tieniGruppiVuoti = false;
    periodo.Reset();
}

void RiassuntoIva_Parametri::LeggiDaXml(const QDomNode &node)
{
    // A null node leaves the whole record as it was, base part and period included.
    if (node.isNull())
        return;
    // Accepts either the parent of the RiassuntoIvaParametri element or that element itself: when
    // no such child is found, the node given is read directly.
    QDomNode source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node;
    ParametriDlgXML::LeggiDaXml(source);
    XmlSerialiser::XmlToBool(source, QStringLiteral("includiMov"), includiMov);
    XmlSerialiser::XmlToBool(source, QStringLiteral("includiCodici"), includiCodici);
    XmlSerialiser::XmlToBool(source, QStringLiteral("includiConti"), includiConti);
    XmlSerialiser::XmlToBool(source, QStringLiteral("includiPerc"), includiPerc);
    XmlSerialiser::XmlToBool(source, QStringLiteral("singoloCodice"), singoloCodice);
    XmlSerialiser::XmlToBool(source, QStringLiteral("singoloGruppo"), singoloGruppo);
    XmlSerialiser::XmlToBool(source, QStringLiteral("gruppiUtente"), gruppiUtente);
    XmlSerialiser::XmlToString(source, QStringLiteral("csSingoloCodice"), csSingoloCodice);
    XmlSerialiser::XmlToString(source, QStringLiteral("csSingoloGruppo"), csSingoloGruppo);
    XmlSerialiser::XmlToBool(source, QStringLiteral("tieniGruppiVuoti"), tieniGruppiVuoti);
    // Without a "periodo" child the period keeps its present values.
    const QDomElement period = source.firstChildElement(kPeriodo);
    if (!period.isNull())
        periodo.LeggiDaXml(period);
}

// Builds one element holding the options, then a "periodo" wrapper with the period's own element
// inside, then the element of the base class. The caller gets it unattached to any parent by this
// method.
QDomElement RiassuntoIva_Parametri::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    XmlSerialiser::BoolToXml(QStringLiteral("includiMov"), includiMov, element);
    XmlSerialiser::BoolToXml(QStringLiteral("includiCodici"), includiCodici, element);
    XmlSerialiser::BoolToXml(QStringLiteral("includiConti"), includiConti, element);
    XmlSerialiser::BoolToXml(QStringLiteral("includiPerc"), includiPerc, element);
    XmlSerialiser::BoolToXml(QStringLiteral("singoloCodice"), singoloCodice, element);
    XmlSerialiser::BoolToXml(QStringLiteral("singoloGruppo"), singoloGruppo, element);
    XmlSerialiser::BoolToXml(QStringLiteral("gruppiUtente"), gruppiUtente, element);
    XmlSerialiser::StringToXml(QStringLiteral("csSingoloCodice"), csSingoloCodice, element);
    XmlSerialiser::StringToXml(QStringLiteral("csSingoloGruppo"), csSingoloGruppo, element);
    XmlSerialiser::BoolToXml(QStringLiteral("tieniGruppiVuoti"), tieniGruppiVuoti, element);
    // The period and the base class return elements made on their own, so importNode copies them
    // into the document that owns this element before they are appended; true makes the copy deep,
    // without which their children would be lost.
    QDomDocument document = element.ownerDocument();
    // The wrapper is what LeggiDaXml looks up and passes on, so the period's element stays one
    // level below it.
    QDomNode period = XmlSerialiser::AppendElement(element, kPeriodo, QString());
    period.appendChild(document.importNode(periodo.ScriviInXml(), true));
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        element.appendChild(document.importNode(base, true));
    return element;
}

// csOrdinamento counts here although ScriviInXml leaves it out: a record with a sort text differs
// from a new one filled from its XML.
bool RiassuntoIva_Parametri::operator==(const RiassuntoIva_Parametri &other) const
{
    return ParametriDlgXML::operator==(other) && includiMov == other.includiMov &&
           includiCodici == other.includiCodici && includiConti == other.includiConti &&
           includiPerc == other.includiPerc && gruppiUtente == other.gruppiUtente &&
           singoloCodice == other.singoloCodice && singoloGruppo == other.singoloGruppo &&
           tieniGruppiVuoti == other.tieniGruppiVuoti && periodo == other.periodo &&
           csSingoloCodice == other.csSingoloCodice && csSingoloGruppo == other.csSingoloGruppo &&
           csOrdinamento == other.csOrdinamento;
}

QDebug operator<<(QDebug debug, const RiassuntoIva_Parametri &record)
{
    QDebugStateSaver saver(debug);
    // The flags run together in this fixed order, without separators; straight after Reset they
    // print as "truetruefalsetruefalsefalsefalsefalse". The saver gives the stream its own spacing
    // back on return.
    debug.nospace() << "RiassuntoIva_Parametri(flags " << record.includiMov << record.includiCodici
                    << record.includiConti << record.includiPerc << record.gruppiUtente
                    << record.singoloCodice << record.singoloGruppo << record.tieniGruppiVuoti
                    << ", code " << record.csSingoloCodice << ", group " << record.csSingoloGruppo
                    << ", sort " << record.csOrdinamento << ", " << record.periodo << ')';
    return debug;
}
