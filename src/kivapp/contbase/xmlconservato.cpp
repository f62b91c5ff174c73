/*
 * Keeps a copy of an XML element in a document of its own, and merges or edits the children of a
 * live element. Nodes that cross between documents are imported as deep copies, so their sources
 * stay unchanged.
 */
#include "xmlconservato.h"

#include "xmlserialiser.h"

namespace XmlConservato {

QDomDocument Conserva(const QDomElement &element)
{
    QDomDocument kept;
    if (!element.isNull())
        kept.appendChild(kept.importNode(element, true));
    return kept;
}

void CopiaFigli(const QDomDocument &kept, QDomElement target)
{
    if (target.isNull())
        return;
    QDomDocument owner = target.ownerDocument();
    // importNode copies, so child stays in kept and its nextSibling still leads on.
    for (QDomNode child = kept.documentElement().firstChild(); !child.isNull();
         child = child.nextSibling())
        target.appendChild(owner.importNode(child, true));
}

void ScriviTesto(QDomElement parent, const QString &name, const QString &text, bool onlyIfPresent)
{
    if (parent.isNull())
        return;
    QDomElement child = parent.firstChildElement(name);
    if (child.isNull()) {
        if (!onlyIfPresent)
            XmlSerialiser::AppendElement(parent, name, text);
        return;
    }
    // Old content goes first, nested elements included; the element keeps its attributes and its
    // position.
    while (!child.firstChild().isNull())
        child.removeChild(child.firstChild());
    if (!text.isEmpty())
        child.appendChild(parent.ownerDocument().createTextNode(text));
}

void SostituisciFiglio(QDomElement parent, const QDomElement &child)
{
    if (parent.isNull() || child.isNull())
        return;
    const QDomNode copy = parent.ownerDocument().importNode(child, true);
    // Only the first child with that tag is replaced, in place; later ones remain.
    const QDomElement old = parent.firstChildElement(child.tagName());
    if (old.isNull())
        parent.appendChild(copy);
    else
        parent.replaceChild(copy, old);
}

void RimuoviFigli(QDomElement parent, const QString &name)
{
    if (parent.isNull())
        return;
    // Searches from the parent again each time, since a removed child has no next sibling.
    for (QDomElement child = parent.firstChildElement(name); !child.isNull();
         child = parent.firstChildElement(name))
        parent.removeChild(child);
}

} // namespace XmlConservato
