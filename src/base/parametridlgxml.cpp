/*
 * Stores the fields that parameter dialogs share as children of one XML element and reads them
 * back. Writing builds the element in a lasting document supplied by NuovoElemento, so the result
 * stays usable after the call. Each child name is a key shared by LeggiDaXml and ScriviInXml, so
 * the two must change together.
 */
#include "parametridlgxml.h"

#include "xmlserialiser.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>

// Built during static initialisation, so a static object in another source file cannot rely on it
// being ready.
const QString ParametriDlgXML::ElementoBase = QStringLiteral("ParametriDlgCC_default");

// Must stay in step with the initialisers in the class, including the inherited lastPage.
void ParametriDlgXML::Reset()
{
    lastPage = 0;
    csDescrizioneParametri.clear();
    apriDialogoImpostazioni = true;
    soloLettura = false;
}

void ParametriDlgXML::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    // Given a subclass element that embeds the base one, the child is used; given the base element
    // itself, no such child is found and node serves as the source.
    QDomNode source = node.firstChildElement(ElementoBase);
    if (source.isNull())
        source = node;
    XmlSerialiser::XmlToInt(source, QStringLiteral("lastPage"), lastPage);
    XmlSerialiser::XmlToString(source, QStringLiteral("csDescrizioneParametri"),
                               csDescrizioneParametri);
    XmlSerialiser::XmlToBool(source, QStringLiteral("apriDialogoImpostazioni"),
                             apriDialogoImpostazioni);
    XmlSerialiser::XmlToBool(source, QStringLiteral("soloLettura"), soloLettura);
}

QDomElement ParametriDlgXML::ScriviInXml() const
{
    QDomElement element = NuovoElemento(ElementoBase);
    XmlSerialiser::LongToXml(QStringLiteral("lastPage"), lastPage, element);
    XmlSerialiser::StringToXml(QStringLiteral("csDescrizioneParametri"), csDescrizioneParametri,
                               element);
    XmlSerialiser::BoolToXml(QStringLiteral("apriDialogoImpostazioni"), apriDialogoImpostazioni,
                             element);
    XmlSerialiser::BoolToXml(QStringLiteral("soloLettura"), soloLettura, element);
    return element;
}

bool ParametriDlgXML::operator==(const ParametriDlgXML &other) const
{
    return ParametriDlgCC::operator==(other) &&
           csDescrizioneParametri == other.csDescrizioneParametri &&
           apriDialogoImpostazioni == other.apriDialogoImpostazioni &&
           soloLettura == other.soloLettura;
}

QDomElement ParametriDlgXML::NuovoElemento(const QString &name)
{
    // A DOM node does not keep its document alive: an element made in a document that is
    // then destroyed points at freed memory. Hence one lasting scratch document per name.
    static QHash<QString, QDomDocument> scratch;
    // Look up before inserting: insert replaces an existing value, which would drop the document
    // that elements returned earlier still depend on.
    auto it = scratch.find(name);
    if (it == scratch.end())
        it = scratch.insert(name, QDomDocument(name));
    return it->createElement(name);
}

QDebug operator<<(QDebug debug, const ParametriDlgXML &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ParametriDlgXML(lastPage " << record.lastPage << ", description "
                    << record.csDescrizioneParametri << ", open settings "
                    << record.apriDialogoImpostazioni << ", read-only " << record.soloLettura
                    << ')';
    return debug;
}
