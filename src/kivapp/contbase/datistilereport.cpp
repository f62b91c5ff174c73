#include "datistilereport.h"

#include "xmlconservato.h"

#include <QDebug>

const QString DatiStileReport::Elemento = QStringLiteral("datiStileReport");

void DatiStileReport::Reset()
{
    ParametriDlgXML::Reset();
    m_conservato = QDomDocument();
}

void DatiStileReport::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomElement source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node.toElement();
    if (source.isNull())
        return;
    // Kept under its own name whatever the element it came in was called.
    QDomDocument kept;
    QDomElement root = kept.createElement(Elemento);
    kept.appendChild(root);
    for (QDomNode child = source.firstChild(); !child.isNull(); child = child.nextSibling())
        root.appendChild(kept.importNode(child, true));
    m_conservato = kept;
}

QDomElement DatiStileReport::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    XmlConservato::CopiaFigli(m_conservato, element);
    return element;
}

bool DatiStileReport::operator==(const DatiStileReport &other) const
{
    return m_conservato.toString(-1) == other.m_conservato.toString(-1);
}

QDebug operator<<(QDebug debug, const DatiStileReport &record)
{
    QDebugStateSaver saver(debug);
    QDomDocument document;
    document.appendChild(document.importNode(record.ScriviInXml(), true));
    debug.nospace() << "DatiStileReport(" << document.toString(-1) << ')';
    return debug;
}
