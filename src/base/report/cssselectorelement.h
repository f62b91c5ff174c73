#pragma once

#include <QString>
#include <QStringList>

namespace Report {

class ICssNode;

// One word of a selector: tag ("" and "*" match any), id, classes and pseudo-classes,
// written "tag#id.class:pseudo".
class CssSelectorElement
{
public:
    CssSelectorElement() = default;
    explicit CssSelectorElement(const QString &word) { Parse(word); }

    void Parse(const QString &word);
    bool Matches(const ICssNode *node) const;
    QString ToText() const;

    QString tag;
    QString id;
    QStringList classes;
    QStringList pseudoClasses;
};

} // namespace Report
