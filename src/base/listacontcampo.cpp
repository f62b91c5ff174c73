/*
 * Keeps column-value maps in one QVector, with edits by position, search by cell value, conversion
 * to and from delimited text, and sorting. Positions are the only handle on a map, so an index a
 * caller holds goes stale after a removal, KeepEqual or a sort. Edits through a bad index change
 * nothing and return false. Sorting numbers the maps and leaves the choice of order to the key
 * object.
 */
#include "listacontcampo.h"

#include "kivassert.h"
#include "strucampichiavisort.h"

#include <QDebug>

void ListaContCampo::Append(const ContCampo &map)
{
    m_lista.append(map);
}

void ListaContCampo::AppendAll(const ListaContCampo &other)
{
    // The temporary shares the other list's array, so appending a list to itself still reads the
    // original maps while this one grows.
    m_lista += QVector<ContCampo>(other.m_lista);
}

bool ListaContCampo::SetAt(int index, const ContCampo &map)
{
    if (!IsValidIndex(index))
        return false;
    m_lista[index] = map;
    return true;
}

bool ListaContCampo::GetAt(int index, ContCampo &map) const
{
    map = ContCampo();
    if (!IsValidIndex(index))
        return false;
    map = m_lista.at(index);
    return true;
}

const ContCampo &ListaContCampo::At(int index) const
{
    static const ContCampo empty;
    // On a bad index the assert runs its second argument. The empty map is static so that the
    // returned reference outlives the call.
    KIV_ASSERT(IsValidIndex(index), return empty);
    return m_lista.at(index);
}

QString ListaContCampo::GetCampo1At(int index) const
{
    QString text;
    if (IsValidIndex(index))
        m_lista.at(index).GetString(1, text);
    return text;
}

bool ListaContCampo::RemoveAt(int index)
{
    if (!IsValidIndex(index))
        return false;
    m_lista.remove(index);
    return true;
}

int ListaContCampo::FindByValue(int ncd, const QString &text) const
{
    for (int i = 0; i < m_lista.size(); ++i) {
        if (m_lista.at(i).IsEqualValue(ncd, text))
            return i;
    }
    return -1;
}

void ListaContCampo::KeepEqual(int ncd, const QString &text)
{
    QVector<ContCampo> kept;
    kept.reserve(m_lista.size());
    for (const ContCampo &map : qAsConst(m_lista)) {
        if (map.IsEqualValue(ncd, text))
            kept.append(map);
    }
    m_lista = kept;
}

void ListaContCampo::FromText(const QString &text, QChar separator, bool quote)
{
    m_lista.clear();
    QString line;
    const int size = text.size();
    auto appendLine = [&]() {
        ContCampo map;
        map.FromDelimitedText(line, separator, quote);
        m_lista.append(map);
        line.clear();
    };
    for (int i = 0; i < size; ++i) {
        const QChar ch = text.at(i);
        if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n')) {
            line += ch;
            continue;
        }
        // "\r\n" and "\n\r" end one line, not two.
        const QChar pair = ch == QLatin1Char('\r') ? QLatin1Char('\n') : QLatin1Char('\r');
        if (i + 1 < size && text.at(i + 1) == pair)
            ++i;
        appendLine();
    }
    // Text after the last line end still counts, but a final line end adds no empty map: "a\nb"
    // and "a\nb\n" both give two maps, "a\n\nb" gives three.
    if (!line.isEmpty())
        appendLine();
}

void ListaContCampo::ToText(QString &text, QChar separator, bool quote) const
{
    text.clear();
    // The width needs a pass of its own, because the first line written must already be padded to
    // the widest map.
    int columns = 0;
    for (const ContCampo &map : m_lista)
        columns = qMax(columns, map.GetMaxColonna());
    QString line;
    for (const ContCampo &map : m_lista) {
        map.ToDelimitedText(line, separator, quote, columns);
        text += line;
        text += QLatin1String("\r\n");
    }
}

void ListaContCampo::Sort(const StruCampiChiaviSort &keys)
{
    if (m_lista.isEmpty())
        return;
    QVector<const ContCampo *> maps;
    maps.reserve(m_lista.size());
    for (int i = 0; i < m_lista.size(); ++i) {
        m_lista[i].ordinale = i;
        // These pointers lead into m_lista, so nothing may add, remove or detach maps until
        // SortOrder has returned.
        maps.append(&m_lista.at(i));
    }
    const QVector<int> order = keys.SortOrder(maps);
    QVector<ContCampo> sorted;
    sorted.reserve(m_lista.size());
    for (int index : order)
        sorted.append(m_lista.at(index));
    m_lista = sorted;
}

void ListaContCampo::SortByKey(bool ascending)
{
    StruCampiChiaviSort keys;
    keys.SetChiave(0, 4, ascending, true, 0);
    Sort(keys);
}

QDebug operator<<(QDebug debug, const ListaContCampo &list)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ListaContCampo(";
    for (int i = 0; i < list.GetCount(); ++i)
        debug << (i ? ", " : "") << list.At(i);
    debug << ')';
    return debug;
}
