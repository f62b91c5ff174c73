#include "cb_archiviato_parametri.h"

#include "xmlconservato.h"

#include <QDebug>
#include <QDomElement>

const QString CB_ArchiviaTo_parametri::Elemento = QStringLiteral("ArchiviaOpzioniCB");

CB_ArchiviaTo_parametri::CB_ArchiviaTo_parametri(int format, const KivCartella *document,
                                                 const KDTabDati *fileInfoTable)
    : m_formato(format)
{
    Q_UNUSED(document)
    Q_UNUSED(fileInfoTable)
    Reset();
}

void CB_ArchiviaTo_parametri::Reset()
{
    ParametriDlgXML::Reset();
    m_conservato = QDomDocument();
}

void CB_ArchiviaTo_parametri::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomElement source = node.firstChildElement(Elemento);
    if (source.isNull())
        source = node.toElement();
    ParametriDlgXML::LeggiDaXml(source);
    m_conservato = XmlConservato::Conserva(source);
}

QDomElement CB_ArchiviaTo_parametri::ScriviInXml() const
{
    QDomElement element = NuovoElemento(Elemento);
    XmlConservato::CopiaFigli(m_conservato, element);
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        XmlConservato::SostituisciFiglio(element, base);
    return element;
}

QDebug operator<<(QDebug debug, const CB_ArchiviaTo_parametri &record)
{
    QDebugStateSaver saver(debug);
    QDomDocument document;
    document.appendChild(document.importNode(record.ScriviInXml(), true));
    debug.nospace() << "CB_ArchiviaTo_parametri(format " << record.GetFormato() << ", "
                    << document.toString(-1) << ')';
    return debug;
}
