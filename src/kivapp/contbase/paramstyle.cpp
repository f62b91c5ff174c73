/*
 * Loads and stores one style parameter as an XML element with four children. ReadXml accepts
 * either the parent of that element or the element itself, so what WriteXml returns can be passed
 * straight back to it.
 */
#include "paramstyle.h"

#include "xmlserialiser.h"

#include <QDomElement>

namespace {
const QString kParamStyle = QStringLiteral("paramStyle");
} // namespace

ParamStyle::ParamStyle(const QString &name, const QString &value, int type,
                       const QString &defaultValue)
    : name(name), value(value), defaultValue(defaultValue), type(type)
{
}

void ParamStyle::ReadXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    QDomNode source = node.firstChildElement(kParamStyle);
    if (source.isNull())
        source = node;
    // Filled from scratch and assigned as a whole, so a child missing from the XML cannot leave an
    // old value behind.
    ParamStyle read;
    XmlSerialiser::XmlToString(source, QStringLiteral("name"), read.name);
    XmlSerialiser::XmlToString(source, QStringLiteral("value"), read.value);
    XmlSerialiser::XmlToInt(source, QStringLiteral("type"), read.type);
    XmlSerialiser::XmlToString(source, QStringLiteral("defaultValue"), read.defaultValue);
    *this = read;
}

QDomElement ParamStyle::WriteXml(QDomNode parent) const
{
    if (parent.isNull())
        return {};
    // QDomNode is a shared handle: although parent is passed by value, the element lands in the
    // caller's document.
    QDomElement element = XmlSerialiser::AppendElement(parent, kParamStyle, QString());
    XmlSerialiser::StringToXml(QStringLiteral("name"), name, element);
    XmlSerialiser::StringToXml(QStringLiteral("value"), value, element);
    XmlSerialiser::LongToXml(QStringLiteral("type"), type, element);
    XmlSerialiser::StringToXml(QStringLiteral("defaultValue"), defaultValue, element);
    return element;
}
