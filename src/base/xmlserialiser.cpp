#include "xmlserialiser.h"

#include "cdecimal.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QDomProcessingInstruction>
#include <QString>

namespace {

// The document a new child of parent must be created in. A document node is its own
// owner, but QDomNode::ownerDocument() does not say so for every kind of node.
QDomDocument OwnerOf(const QDomNode &parent)
{
    if (parent.isDocument())
        return parent.toDocument();
    return parent.ownerDocument();
}

// The element the readers take their text from, or a null element when there is none.
QDomElement FindChild(const QDomNode &parent, const QString &name)
{
    if (parent.isNull())
        return QDomElement();
    return parent.firstChildElement(name);
}

// An unreadable text is read as zero: a NaN would make a record unequal to its own copy
// and would print as nothing anyway.
CDecimal DecimalFromText(const QString &text)
{
    CDecimal result;
    result.SetQString(text);
    if (result.IsSpecial())
        result = CDecimal();
    return result;
}

} // namespace

namespace XmlSerialiser {

QDomElement AppendElement(QDomNode parent, const QString &name, const QString &text)
{
    if (parent.isNull())
        return QDomElement();
    QDomDocument document = OwnerOf(parent);
    if (document.isNull())
        return QDomElement();
    QDomElement element = document.createElement(name);
    if (!text.isEmpty())
        element.appendChild(document.createTextNode(text));
    // Should the DOM refuse the child, the caller gets a null element, as for a null
    // parent, and never an element that belongs to no tree.
    if (parent.appendChild(element).isNull())
        return QDomElement();
    return element;
}

QDomElement BoolToXml(const QString &name, bool value, QDomNode parent)
{
    return AppendElement(parent, name, value ? QStringLiteral("1") : QString());
}

QDomElement DecimalToXml(const QString &name, const CDecimal &value, QDomNode parent)
{
    return AppendElement(parent, name, value.ToQString(false));
}

QDomElement StringToXml(const QString &name, const QString &value, QDomNode parent)
{
    return AppendElement(parent, name, value);
}

QDomElement LongToXml(const QString &name, qint32 value, QDomNode parent)
{
    return AppendElement(parent, name, QString::number(value));
}

void XmlToBool(const QDomNode &parent, const QString &name, bool &value)
{
    const QDomElement element = FindChild(parent, name);
    if (!element.isNull())
        value = !element.text().isEmpty();
}

void XmlToDecimal(const QDomNode &parent, const QString &name, CDecimal &value)
{
    const QDomElement element = FindChild(parent, name);
    if (!element.isNull())
        value = DecimalFromText(element.text());
}

void XmlToDouble(const QDomNode &parent, const QString &name, double &value)
{
    const QDomElement element = FindChild(parent, name);
    if (!element.isNull())
        value = DecimalFromText(element.text()).GetAsDouble();
}

void XmlToLong(const QDomNode &parent, const QString &name, qint32 &value)
{
    const QDomElement element = FindChild(parent, name);
    if (element.isNull())
        return;
    bool ok = false;
    const qint32 number = element.text().toInt(&ok, 10);
    value = ok ? number : 0;
}

void XmlToInt(const QDomNode &parent, const QString &name, int &value)
{
    qint32 number = value;
    XmlToLong(parent, name, number);
    value = number;
}

void XmlToString(const QDomNode &parent, const QString &name, QString &value)
{
    const QDomElement element = FindChild(parent, name);
    if (!element.isNull())
        value = element.text();
}

QByteArray WriteDoc(const QDomDocument &document)
{
    QByteArray result;
    const QDomNode first = document.firstChild();
    const bool ownDeclaration = first.isProcessingInstruction() &&
                                first.toProcessingInstruction().target() == QLatin1String("xml");
    if (!ownDeclaration)
        result.append("<?xml version=\"1.0\" ?>");
    result.append(document.toByteArray(1));
    return result;
}

} // namespace XmlSerialiser
