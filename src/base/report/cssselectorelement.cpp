/*
 * Splits one selector word into its parts, compares them with a node and writes them back as text.
 * An empty part puts no condition on the node, so an element with no parts matches any node except
 * null.
 */
#include "cssselectorelement.h"

#include "icssnode.h"

namespace Report {

void CssSelectorElement::Parse(const QString &word)
{
    tag.clear();
    id.clear();
    classes.clear();
    pseudoClasses.clear();
    QChar introducer;  // null: the tag
    QString token;
    // Files the finished token under the character that opened it. "td.a:b" gives the tag "td",
    // the class "a" and the pseudo-class "b". A second id replaces the first, while classes and
    // pseudo-classes add up.
    auto store = [&]() {
        if (introducer.isNull())
            tag = token;
        else if (introducer == QLatin1Char('#'))
            id = token;
        else if (introducer == QLatin1Char('.'))
            classes.append(token);
        else
            pseudoClasses.append(token);
        token.clear();
    };
    for (const QChar c : word) {
        if (c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(':')) {
            // The token must be stored before the introducer changes, or it would be filed as the
            // kind of part that follows it.
            store();
            introducer = c;
        } else {
            token += c;
        }
    }
    // No introducer follows the last part, so it is stored here.
    store();
}

bool CssSelectorElement::Matches(const ICssNode *node) const
{
    if (!node)
        return false;
    if (!tag.isEmpty() && tag != QLatin1String("*") && tag != node->GetTag())
        return false;
    if (!id.isEmpty() && node->GetId() != id)
        return false;
    const QStringList &nodeClasses = node->GetClassList();
    // Every class of the selector must be on the node; further classes of the node do not matter.
    for (const QString &name : classes) {
        if (!nodeClasses.contains(name))
            return false;
    }
    const QStringList &nodePseudo = node->GetPseudoClasses();
    for (const QString &name : pseudoClasses) {
        if (!nodePseudo.contains(name))
            return false;
    }
    return true;
}

namespace {

// Class and id names come from column names read from files: any character that could end the
// name, the rule or the style element is written as a CSS escape, so the text stays one name.
QString EscapedName(const QString &name)
{
    QString text;
    text.reserve(name.size());
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool plain = u >= 0x80 || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                           (u >= '0' && u <= '9') || u == '_' || u == '-';
        // The space after the hexadecimal digits ends the escape. Without it a following digit or
        // letter from a to f would be read as part of the number: "a b" is written as "a\20 b".
        if (plain)
            text += c;
        else
            text += QLatin1Char('\\') + QString::number(u, 16) + QLatin1Char(' ');
    }
    return text;
}

} // namespace

QString CssSelectorElement::ToText() const
{
    QString text = tag;
    if (!id.isEmpty())
        text += QLatin1Char('#') + EscapedName(id);
    for (const QString &name : classes)
        text += QLatin1Char('.') + EscapedName(name);
    for (const QString &name : pseudoClasses)
        text += QLatin1Char(':') + EscapedName(name);
    return text;
}

} // namespace Report
