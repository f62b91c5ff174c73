#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// Helpers of the option records that understand only part of the element they are stored as:
// they keep the element they read whole and write it back with their own children updated,
// so that a read and a write lose nothing they do not know. GUI thread, like the DOM.
namespace XmlConservato {

// A document of its own holding a deep copy of element as its root; an empty document for a
// null element.
[[nodiscard]] QDomDocument Conserva(const QDomElement &element);
// Appends deep copies of the children of the kept root to target, in their order.
void CopiaFigli(const QDomDocument &kept, QDomElement target);
// The text of the first child called name becomes text (no text node when empty). Without
// such a child one is appended, unless onlyIfPresent.
void ScriviTesto(QDomElement parent, const QString &name, const QString &text, bool onlyIfPresent);
// A deep copy of child takes the place of the first child of the same name, or is appended.
void SostituisciFiglio(QDomElement parent, const QDomElement &child);
// Removes every child element called name.
void RimuoviFigli(QDomElement parent, const QString &name);

} // namespace XmlConservato
