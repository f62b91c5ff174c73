#include "classelistapreferiti.h"

#include "cstringw.h"
#include "kivcartella.h"

#include <QDebug>
#include <QDomNode>

namespace {

const QString kRoot = QStringLiteral("listaPreferiti");
const QString kPreferito = QStringLiteral("preferito");
const QString kUltimoSelezionato = QStringLiteral("ultimoSelezionato");
const QString kNomeDiSistema = QStringLiteral("nomeDiSistema");
const QString kNomePredefinito = QStringLiteral("nomePredefinito");
const QString kLastPageIndex = QStringLiteral("lastPageIndex");

// Removes an existing element of that name and appends a new one with the text.
void ReplaceTextElement(QDomDocument &dom, QDomElement &root, const QString &name,
                        const QString &text)
{
    QDomElement old = root.firstChildElement(name);
    if (!old.isNull())
        root.removeChild(old);
    QDomElement element = dom.createElement(name);
    element.appendChild(dom.createTextNode(text));
    root.appendChild(element);
}

bool RenameUnder(QDomNode node, const QString &elementName, const QString &oldValue,
                 const QString &newValue)
{
    bool changed = false;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && child.nodeName() == elementName &&
            child.toElement().text() == oldValue && child.firstChild().isText()) {
            child.firstChild().setNodeValue(newValue);
            changed = true;
        }
        changed = RenameUnder(child, elementName, oldValue, newValue) || changed;
    }
    return changed;
}

} // namespace

ClasseListaPreferiti::ClasseListaPreferiti(const KivCartella *document, const QString &id)
{
    if (!document)
        return;
    QString text;
    document->GetSystemKey(text, QStringLiteral("PREFERITI"), id, QString());
    FromString(text);
}

void ClasseListaPreferiti::FromString(const QString &text)
{
    m_ultimoSelezionato.clear();
    m_nomeDiSistema.clear();
    m_nomePredefinito.clear();
    NumeroDiPreferiti = 0;
    m_dom = QDomDocument();
    m_root = QDomElement();
    m_declaration.clear();

    // The stored text carries one byte per character: back to the UTF-8 bytes first.
    if (!text.isEmpty() && !m_dom.setContent(text.toLatin1(), false))
        m_dom = QDomDocument();
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1String("<?xml")) && trimmed.indexOf(QLatin1String("?>")) > 0)
        m_declaration = trimmed.left(trimmed.indexOf(QLatin1String("?>")) + 2);

    const QDomElement root = m_dom.firstChildElement(kRoot);
    if (!root.isNull()) {
        const auto readName = [&root](const QString &name, QString &field) {
            const QDomElement element = root.firstChildElement(name);
            if (!element.isNull())
                field = CStringW::XmlUnescape(element.text());
        };
        readName(kUltimoSelezionato, m_ultimoSelezionato);
        readName(kNomeDiSistema, m_nomeDiSistema);
        readName(kNomePredefinito, m_nomePredefinito);
        const QDomElement page = root.firstChildElement(kLastPageIndex);
        if (!page.isNull()) {
            bool ok = false;
            const int index = page.text().trimmed().toInt(&ok);
            m_lastPageIndex = ok ? index : 0;
        }
        for (QDomElement e = root.firstChildElement(kPreferito); !e.isNull();
             e = e.nextSiblingElement(kPreferito))
            ++NumeroDiPreferiti;
        m_root = root;
    }
    if (NumeroDiPreferiti == 0) {
        m_dom = QDomDocument();
        m_root = m_dom.createElement(kRoot);
        m_dom.appendChild(m_root);
    }
}

QString ClasseListaPreferiti::ToString() const
{
    if (m_root.isNull())
        return QString();
    // Written from a copy: asking for the text must not reorder the list itself.
    QDomDocument dom = m_dom.cloneNode(true).toDocument();
    QDomElement root = dom.firstChildElement(kRoot);
    if (!m_ultimoSelezionato.isEmpty())
        ReplaceTextElement(dom, root, kUltimoSelezionato, m_ultimoSelezionato);
    if (!m_nomeDiSistema.isEmpty())
        ReplaceTextElement(dom, root, kNomeDiSistema, m_nomeDiSistema);
    if (!m_nomePredefinito.isEmpty())
        ReplaceTextElement(dom, root, kNomePredefinito, m_nomePredefinito);
    const QDomElement page = root.firstChildElement(kLastPageIndex);
    if (!page.isNull())
        root.removeChild(page);
    if (m_lastPageIndex > 0)
        ReplaceTextElement(dom, root, kLastPageIndex, QString::number(m_lastPageIndex));

    // The parser keeps a declaration as a processing instruction, which it would write back
    // in a form of its own.
    QString declaration = QStringLiteral("<?xml version=\"1.0\" ?>");
    const QDomNode first = dom.firstChild();
    if (first.isProcessingInstruction() && first.nodeName() == QLatin1String("xml")) {
        dom.removeChild(first);
        if (!m_declaration.isEmpty())
            declaration = m_declaration;
    }
    return declaration + QLatin1Char('\n') + QString::fromLatin1(dom.toByteArray(1));
}

bool ClasseListaPreferiti::RinominaElemento(const QString &oldValue, const QString &newValue,
                                            int kind)
{
    if (m_root.isNull())
        return false;
    return RenameUnder(m_root, ElementNameOfKind(kind), oldValue, newValue);
}

QString ClasseListaPreferiti::ElementNameOfKind(int kind)
{
    if (kind == 0)
        return QStringLiteral("sezione");
    if (kind == 1)
        return QStringLiteral("parametro2");
    return QStringLiteral("parametro1");
}

QDebug operator<<(QDebug debug, const ClasseListaPreferiti &list)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ClasseListaPreferiti(" << list.GetNumeroDiPreferiti() << " compositions, "
                    << "last selected " << list.GetNomeFavoritoInUso() << ')';
    return debug;
}
