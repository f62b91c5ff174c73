/*
 * Resets, compares, prints and stores the parameters of the single-entry journal. ScriviInXml and
 * LeggiDaXml are a pair and share the element name and keys, so a change to one has to be matched
 * in the other.
 */
#include "singleentryjournal_param.h"

#include "xmlserialiser.h"

#include <QDebug>
#include <QDomElement>

const QString SingleEntryJournal_Param::Elemento = QStringLiteral("SingleEntryJournalParam");

namespace {

// A changed key would no longer find the value in XML that was written with the old one.
const QString KeyOpening = QStringLiteral("includiApertura");
const QString KeyClosing = QStringLiteral("includiChiusura");
const QString KeyPeriod = QStringLiteral("periodo");

} // namespace

void SingleEntryJournal_Param::Reset()
{
    ParametriDlgXML::Reset();
    includiApertura = false;
    includiChiusura = false;
    periodo.Reset();
}

void SingleEntryJournal_Param::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomNode source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node;
    ParametriDlgXML::LeggiDaXml(source);
    XmlSerialiser::XmlToBool(source, KeyOpening, includiApertura);
    XmlSerialiser::XmlToBool(source, KeyClosing, includiChiusura);
    const QDomElement period = source.firstChildElement(KeyPeriod);
    // The wrapper is handed over; the period's own element lies one level below it, as ScriviInXml
    // puts it there.
    if (!period.isNull())
        periodo.LeggiDaXml(period);
}

QDomElement SingleEntryJournal_Param::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    XmlSerialiser::BoolToXml(KeyOpening, includiApertura, element);
    XmlSerialiser::BoolToXml(KeyClosing, includiChiusura, element);
    QDomDocument document = element.ownerDocument();
    QDomElement period = document.createElement(KeyPeriod);
    // The import makes a deep copy that belongs to this element's document, whichever document the
    // period built its element in.
    period.appendChild(document.importNode(periodo.ScriviInXml(), true));
    element.appendChild(period);
    // The class name in the call is needed: an unqualified call would be this override again,
    // without end.
    element.appendChild(document.importNode(ParametriDlgXML::ScriviInXml(), true));
    return element;
}

bool SingleEntryJournal_Param::operator==(const SingleEntryJournal_Param &other) const
{
    // The closing flag counts too, so two records that list the same rows can still be unequal.
    return ParametriDlgXML::operator==(other) && includiApertura == other.includiApertura &&
           includiChiusura == other.includiChiusura && periodo == other.periodo;
}

QDebug operator<<(QDebug debug, const SingleEntryJournal_Param &record)
{
    QDebugStateSaver saver(debug);
    // The cast below picks the operator of the base class; without it this operator would call
    // itself.
    debug.nospace() << "SingleEntryJournal_Param(opening " << record.includiApertura << ", closing "
                    << record.includiChiusura << ", period " << record.periodo << ", "
                    << static_cast<const ParametriDlgXML &>(record) << ')';
    return debug;
}
