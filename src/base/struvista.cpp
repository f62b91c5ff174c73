/*
 * Keeps a view's column list in one vector whose order is the display order and finds columns by
 * scanning it for their id. Id-based calls go through IndexOf, and its -1 for an absent id becomes
 * a refusal, an append or a placeholder depending on the caller. The calls that add or renumber a
 * column refuse ids below 1 and ids already present, which leaves 0 free to mean "none". Sorting
 * works on a copy, with a temporary list of id and text pairs deciding the order.
 */
#include "struvista.h"

#include "contcampo.h"
#include "cstringtesto.h"
#include "cstringw.h"
#include "kivassert.h"
#include "listacontcampo.h"
#include "nomicampo.h"

#include <QDebug>

namespace {

bool SameText(const QString &a, const QString &b, bool caseSensitive)
{
    return CStringTesto::compareString(a, b, caseSensitive) == 0;
}

// The id is returned as decimal text so that one string slot serves all kinds. An unlisted kind
// gives an empty text, but SortedCopy turns those away beforehand.
QString SortText(const TipoDefCampo &definition, int kind)
{
    switch (kind) {
    case StruVista::ORDINE_HEADER1:
        return definition.Header1;
    case StruVista::ORDINE_HEADER2:
        return definition.Header2;
    case StruVista::ORDINE_XMLNAME:
    case StruVista::ORDINE_XMLNAME2:
        return definition.XmlName;
    case StruVista::ORDINE_ID:
        return QString::number(definition.Number);
    default:
        return QString();
    }
}

} // namespace

StruVista::StruVista(const NomiCampo &names) : System(true), Visible(true)
{
    SetNames(names, true);
}

void StruVista::SetNames(const NomiCampo &names, bool alsoPrintText)
{
    // Copied as it comes, without the ToIdentifier call that SetName and SetXmlName make, so the
    // names must already carry a usable XML name.
    XmlName = names.XmlName;
    Name = names.Header;
    if (alsoPrintText)
        DatiStampa.testi[0] = Name;
}

void StruVista::SetName(const QString &text, bool alsoPrintText)
{
    Name = text;
    // Overwrites any XML name set earlier, so a differing one must be set with SetXmlName after
    // this call.
    XmlName = CStringW::ToIdentifier(text);
    if (alsoPrintText)
        DatiStampa.testi[0] = text;
}

void StruVista::SetXmlName(const QString &text)
{
    XmlName = CStringW::ToIdentifier(text);
}

const TipoDefCampo &StruVista::At(int index) const
{
    // Static because the method returns a reference: a local fallback would be gone before the
    // caller could read it.
    static const TipoDefCampo empty;
    KIV_ASSERT(IsValidIndex(index), return empty);
    return m_colonne.at(index);
}

int StruVista::IndexOf(int id) const
{
    for (int i = 0; i < m_colonne.size(); ++i) {
        if (m_colonne.at(i).Number == id)
            return i;
    }
    return -1;
}

bool StruVista::FindColumn(int id, int &index) const
{
    // An absent id leaves -1 in index, whereas ColumnIdAt leaves its output untouched on failure.
    index = IndexOf(id);
    return index >= 0;
}

bool StruVista::ColumnIdAt(int index, int &id) const
{
    if (!IsValidIndex(index))
        return false;
    id = m_colonne.at(index).Number;
    return true;
}

bool StruVista::FindColumnByName(const QString &text, int &id, bool caseSensitive) const
{
    for (const TipoDefCampo &definition : m_colonne) {
        if (SameText(definition.Name, text, caseSensitive)) {
            id = definition.Number;
            return true;
        }
    }
    id = 0;
    return false;
}

bool StruVista::FindColumnByXmlName(const QString &text, int &id, bool caseSensitive) const
{
    for (const TipoDefCampo &definition : m_colonne) {
        if (SameText(definition.XmlName, text, caseSensitive)) {
            id = definition.Number;
            return true;
        }
    }
    id = 0;
    return false;
}

// Passing a column's own id as exceptId lets it keep its name while being edited. With 0 the whole
// list is checked, as InsertColumn admits no such id.
bool StruVista::IsNameFree(const QString &text, int exceptId) const
{
    if (text.isEmpty())
        return false;
    for (const TipoDefCampo &definition : m_colonne) {
        if (definition.Number != exceptId && SameText(definition.Name, text, false))
            return false;
    }
    return true;
}

bool StruVista::IsXmlNameFree(const QString &text, int exceptId) const
{
    if (text.isEmpty())
        return false;
    for (const TipoDefCampo &definition : m_colonne) {
        if (definition.Number != exceptId && SameText(definition.XmlName, text, false))
            return false;
    }
    return true;
}

int StruVista::NextFreeColumnId() const
{
    // One flag per id of the user range, 8191 - 4096 + 1 = 4096 flags, with id 4096 at slot 0. Ids
    // outside the range are skipped, as they would index past the vector. With 4096, 4097 and 4099
    // taken, the first false slot is 2 and the result is 4098.
    QVector<bool> used(UltimaColonnaUtente - PrimaColonnaUtente + 1, false);
    for (const TipoDefCampo &definition : m_colonne) {
        if (definition.Number >= PrimaColonnaUtente && definition.Number <= UltimaColonnaUtente)
            used[definition.Number - PrimaColonnaUtente] = true;
    }
    const int free = used.indexOf(false);
    return free < 0 ? 0 : PrimaColonnaUtente + free;
}

bool StruVista::GetDefCampo(int id, TipoDefCampo &definition) const
{
    const int index = IndexOf(id);
    if (index < 0)
        return false;
    definition = m_colonne.at(index);
    return true;
}

TipoDefCampo StruVista::GetDefCampoById(int id) const
{
    const int index = IndexOf(id);
    return index < 0 ? TipoDefCampo(true) : m_colonne.at(index);
}

TipoDefCampo StruVista::GetDefCampoAt(int index) const
{
    return IsValidIndex(index) ? m_colonne.at(index) : TipoDefCampo(true);
}

bool StruVista::GetDatoCampo(int id, TipoDatoCampo &type) const
{
    // An absent id arrives as -1, which fails the index check there, so type stays unchanged.
    return GetDatoCampoAt(IndexOf(id), type);
}

bool StruVista::GetDatoCampoAt(int index, TipoDatoCampo &type) const
{
    if (!IsValidIndex(index))
        return false;
    type = m_colonne.at(index).DatoCampo;
    return true;
}

bool StruVista::InsertColumn(const TipoDefCampo &definition, int position)
{
    if (definition.Number < 1 || HasColumn(definition.Number))
        return false;
    if (position < 0 || position >= m_colonne.size())
        m_colonne.append(definition);
    else
        m_colonne.insert(position, definition);
    return true;
}

bool StruVista::InsertColumnAfter(const TipoDefCampo &definition, int afterId)
{
    const int index = IndexOf(afterId);
    // With ids 7, 8, 9 and afterId 8, the index is 1 and the new column goes to position 2, before
    // 9. After the last column, index + 1 equals the size and InsertColumn appends.
    return InsertColumn(definition, index < 0 ? -1 : index + 1);
}

void StruVista::AppendAll(const StruVista &other)
{
    // Holding a copy keeps the loop's data steady even when other is this same list.
    const QVector<TipoDefCampo> columns = other.m_colonne;
    for (const TipoDefCampo &definition : columns)
        InsertColumn(definition, -1);
}

void StruVista::RemoveAt(int index)
{
    if (IsValidIndex(index))
        m_colonne.remove(index);
}

bool StruVista::RemoveColumn(int id)
{
    const int index = IndexOf(id);
    if (index < 0)
        return false;
    m_colonne.remove(index);
    return true;
}

bool StruVista::MoveColumn(int id, int position)
{
    const int index = IndexOf(id);
    if (index < 0)
        return false;
    // The column is taken out first, so position and the size check below refer to the shortened
    // list. Moving 5 to position 2 in 5, 6, 7, 8 leaves 6, 7, 8 and gives 6, 7, 5, 8; position 3
    // now equals the size and appends.
    const TipoDefCampo definition = m_colonne.takeAt(index);
    if (position < 0 || position >= m_colonne.size())
        m_colonne.append(definition);
    else
        m_colonne.insert(position, definition);
    return true;
}

bool StruVista::ChangeColumnId(int oldId, int newId)
{
    // This also refuses newId equal to oldId when that column exists.
    if (newId < 1 || HasColumn(newId))
        return false;
    const int index = IndexOf(oldId);
    if (index >= 0)
        m_colonne[index].Number = newId;
    return true;
}

bool StruVista::SetDefCampo(const TipoDefCampo &definition, bool keepVisible)
{
    const int index = IndexOf(definition.Number);
    if (index < 0)
        return false;
    // Must be read before the assignment below overwrites it.
    const bool visible = m_colonne.at(index).Visible;
    m_colonne[index] = definition;
    if (keepVisible)
        m_colonne[index].Visible = visible;
    return true;
}

bool StruVista::MergeDefinition(const TipoDefCampo &definition)
{
    const int index = IndexOf(definition.Number);
    if (index < 0) {
        if (definition.Number < 1)
            return false;
        m_colonne.append(definition);
        m_colonne.last().Visible = false;
        return true;
    }
    TipoDefCampo &target = m_colonne[index];
    // Only the names and the field type change here; headers, width and visibility stay as this
    // view has them. An appended definition keeps its names as given.
    target.Name = CStringW::ToIdentifier(definition.Name);
    target.XmlName = CStringW::ToIdentifier(definition.XmlName);
    target.DatoCampo = definition.DatoCampo;
    return true;
}

bool StruVista::UpdateDisplayAttributes(const TipoDefCampo &definition, bool alsoVisible)
{
    const int index = IndexOf(definition.Number);
    if (index < 0) {
        if (definition.Number < 1)
            return false;
        // The appended copy keeps its own Visible, whatever alsoVisible says.
        m_colonne.append(definition);
        return true;
    }
    m_colonne[index].CopyDisplayAttributes(definition, alsoVisible);
    return true;
}

void StruVista::CopyHeadersFrom(const StruVista &other)
{
    for (TipoDefCampo &definition : m_colonne) {
        const int index = other.IndexOf(definition.Number);
        if (index < 0)
            continue;
        const TipoDefCampo &source = other.m_colonne.at(index);
        definition.Header1 = source.Header1;
        definition.Header2 = source.Header2;
        definition.Format = source.Format;
        definition.Width = source.Width;
    }
}

bool StruVista::SetColumnVisible(int id, bool visible)
{
    const int index = IndexOf(id);
    if (index < 0)
        return false;
    m_colonne[index].Visible = visible;
    return true;
}

void StruVista::HideAll()
{
    for (TipoDefCampo &definition : m_colonne)
        definition.Visible = false;
}

void StruVista::SetColumnAttribute(int id, int attribute, const QString &text)
{
    for (TipoDefCampo &definition : m_colonne) {
        if (definition.Number == id)
            definition.SetAttribute(attribute, text);
    }
}

void StruVista::ComputeWidthPercent()
{
    qint64 total = 0;
    for (const TipoDefCampo &definition : qAsConst(m_colonne))
        total += definition.Width;
    // The product is taken in 64 bits so that a large width times 100 cannot overflow, and the
    // integer division drops the fraction. Widths 50, 30 and 70 total 150 and give 33, 20 and 46,
    // which add up to 99.
    for (TipoDefCampo &definition : m_colonne)
        definition.WidthPercent = total > 0 ? double(qint64(definition.Width) * 100 / total) : 0;
}

void StruVista::RemoveHidden()
{
    QVector<TipoDefCampo> kept;
    for (const TipoDefCampo &definition : qAsConst(m_colonne)) {
        if (definition.Visible)
            kept.append(definition);
    }
    m_colonne = kept;
}

void StruVista::RemoveHiddenAndExcluded()
{
    QVector<TipoDefCampo> kept;
    for (const TipoDefCampo &definition : qAsConst(m_colonne)) {
        if (definition.Visible && !definition.ExcludeFromPrint)
            kept.append(definition);
    }
    m_colonne = kept;
}

StruVista StruVista::SortedCopy(int kind) const
{
    const bool knownKind = kind == ORDINE_HEADER1 || kind == ORDINE_HEADER2 ||
                           kind == ORDINE_XMLNAME || kind == ORDINE_XMLNAME2 || kind == ORDINE_ID;
    if (!knownKind || m_colonne.size() < 2)
        return *this;

    // Every column, the first included: leaving it out would drop a column from the copy.
    ListaContCampo entries;
    // Filled from last to first because the result is read backwards too. Two columns 1 and 2 with
    // equal texts are entered as 2, 1 and read back as 1, 2, provided the sort leaves equal keys
    // in their order. Slot 1 carries the id that leads back to the definition.
    for (int i = m_colonne.size() - 1; i >= 0; --i) {
        ContCampo entry;
        entry.SetInt(1, m_colonne.at(i).Number);
        entry.SetString(4, SortText(m_colonne.at(i), kind));
        entries.Append(entry);
    }
    entries.SortByKey(true);

    // Starting from a full copy carries over names, print setup and flags; only the columns are
    // refilled.
    StruVista sorted(*this);
    sorted.m_colonne.clear();
    sorted.m_colonne.reserve(m_colonne.size());
    for (int i = entries.GetCount() - 1; i >= 0; --i) {
        // Looks the id up in this list, not in the copy, which was just emptied. Unique ids matter
        // here: a duplicate would fetch the first match twice.
        const int index = IndexOf(entries.At(i).GetInt(1));
        if (index >= 0)
            sorted.m_colonne.append(m_colonne.at(index));
    }
    return sorted;
}

bool StruVista::operator==(const StruVista &other) const
{
    // The vector comparison is sensitive to order, so the same columns arranged differently make
    // two views unequal.
    return Name == other.Name && XmlName == other.XmlName && Number == other.Number &&
           DatiStampa == other.DatiStampa && System == other.System && Visible == other.Visible &&
           nValore == other.nValore && m_colonne == other.m_colonne;
}

QDebug operator<<(QDebug debug, const StruVista &view)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "StruVista(" << view.Number << ' ' << view.XmlName << ", columns";
    for (int i = 0; i < view.GetCount(); ++i)
        debug << ' ' << view.At(i).Number << (view.At(i).Visible ? "" : "(hidden)");
    debug << ')';
    return debug;
}
