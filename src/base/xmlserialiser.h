#pragma once

#include <QtGlobal>

class CDecimal;
class QByteArray;
class QDomDocument;
class QDomElement;
class QDomNode;
class QString;

// Writes one typed value as a child element of a DOM node and reads it back; every
// parameter record stores its fields through these. Stateless free functions, GUI thread
// like the DOM trees they touch.
//
// Nothing here reports an error. A writer given a null parent creates nothing and returns
// a null element. A reader leaves its variable alone when the element is missing, and
// overwrites it whenever the element is present: an empty or unreadable text gives false,
// 0 or a zero decimal, never a half-read value.
namespace XmlSerialiser {

// The element gets no text node at all when the text is empty.
QDomElement AppendElement(QDomNode parent, const QString &name, const QString &text);

// True as "1", false as an empty element.
QDomElement BoolToXml(const QString &name, bool value, QDomNode parent);
// The decimal's own digits ("1.25", "-5"); zero as an empty element.
QDomElement DecimalToXml(const QString &name, const CDecimal &value, QDomNode parent);
QDomElement StringToXml(const QString &name, const QString &value, QDomNode parent);
// Decimal digits with a leading minus; "0" for zero. Fields of type int use this too.
QDomElement LongToXml(const QString &name, qint32 value, QDomNode parent);

// Any text, "0" included, is true; only an empty element is false.
void XmlToBool(const QDomNode &parent, const QString &name, bool &value);
void XmlToDecimal(const QDomNode &parent, const QString &name, CDecimal &value);
// Through a decimal, so "1.10" and "1.1" give the same double.
void XmlToDouble(const QDomNode &parent, const QString &name, double &value);
// Base 10 over the whole text; a text that is no 32-bit integer gives 0.
void XmlToLong(const QDomNode &parent, const QString &name, qint32 &value);
void XmlToInt(const QDomNode &parent, const QString &name, int &value);
// The element's whole text content; empty for an empty element.
void XmlToString(const QDomNode &parent, const QString &name, QString &value);

// The document as UTF-8, one space of indent per level, headed by exactly one XML
// declaration: the document's own when it has one, else a plain one.
[[nodiscard]] QByteArray WriteDoc(const QDomDocument &document);

} // namespace XmlSerialiser
