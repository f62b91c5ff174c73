#pragma once

#include <QString>

class QDomElement;
class QDomNode;

// One parameter of a report style: the label shown on the style page, the value the style
// writes into its rules, the value restored on request, and the kind of value (which also
// picks the editor). Plain value; the style that holds it owns it.
class ParamStyle
{
public:
    enum Tipo : int
    {
        BorderStyle = 2, // "1px solid", "2px solid", "dashed", "dotted", "double", ...
        FreeText = 4,
        Color = 5,      // "#" and six hexadecimal digits
        FontFamily = 6, // "arial, helvetica, sans-serif" or "times, serif"
        Alignment = 7,  // "left", "right", "center"
    };

    ParamStyle() = default;
    ParamStyle(const QString &name, const QString &value, int type, const QString &defaultValue);

    // From the child "paramStyle" of node, or from node itself; a missing child gives an
    // empty text or type 0. A null node changes nothing.
    void ReadXml(const QDomNode &node);
    // Appends "paramStyle" with "name", "value", "type" and "defaultValue" to parent and
    // returns it; a null element for a null parent.
    QDomElement WriteXml(QDomNode parent) const;

    bool operator==(const ParamStyle &other) const
    {
        return name == other.name && value == other.value && defaultValue == other.defaultValue &&
               type == other.type;
    }
    bool operator!=(const ParamStyle &other) const { return !(*this == other); }

    QString name;
    QString value;
    QString defaultValue;
    int type = 0;
};
