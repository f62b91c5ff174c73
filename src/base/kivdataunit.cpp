/*
 * Keeps the state common to a document's units and passes changes up to the owning document. A
 * name setter stores its text and then emits NameChanged, so a connected slot reads the new value.
 * A modified mark reaches the document only when the unit's flags or id say so, while clearing it
 * stays within the unit.
 */
#include "kivdataunit.h"

#include "cstringw.h"
#include "kivcartella.h"
#include "nomicampo.h"

KivDataUnit::KivDataUnit(KivCartella *owner, int tableId) : m_owner(owner), m_id(tableId) {}

KivDataUnit::~KivDataUnit() = default;

bool KivDataUnit::AssignProperties(KivDataUnit *other)
{
    // Null leaves the properties as they are, and the result is still true.
    if (other)
        m_properties = other->m_properties;
    return true;
}

bool KivDataUnit::IsModified() const
{
    return m_modified;
}

bool KivDataUnit::ImportDataUnit(KivDataUnit * /*other*/, bool /*flag*/)
{
    return false;
}

void KivDataUnit::SetModified(bool flag)
{
    // A unit that is not saved cannot make the document need saving, except the table that
    // edits memorized rows: its changes reach a saved table when it is committed.
    if (flag && m_owner && (m_persistentRows || m_persistent || m_id == ID_MEMORIZED))
        m_owner->SetModified(true);
    m_modified = flag;
}

void KivDataUnit::SetRowsModified()
{
    // Unlike SetModified, m_persistent alone does not count here: a unit saved without its rows
    // marks only itself.
    if (m_owner && (m_persistentRows || m_id == ID_MEMORIZED))
        m_owner->SetModified(true);
    m_modified = true;
}

void KivDataUnit::BeforeWrite() {}

void KivDataUnit::AfterRead() {}

KivAction *KivDataUnit::GetAction() const
{
    return m_owner ? m_owner->GetAction() : nullptr;
}

QString KivDataUnit::GetDefaultName() const
{
    return QStringLiteral("TABELLA_") + QString::number(m_id);
}

QString KivDataUnit::GetDisplayName() const
{
    return m_header.isEmpty() ? m_name : m_header;
}

void KivDataUnit::SetName(const QString &text)
{
    m_header = text;
    emit NameChanged();
}

void KivDataUnit::SetNames(const NomiCampo &names)
{
    m_name = names.Name;
    m_xmlName = names.XmlName;
    m_header = names.Header;
    m_description = names.Description;
    // One signal after all four assignments, so no listener sees a half-changed set of names.
    emit NameChanged();
}

void KivDataUnit::SetIdName(const QString &text)
{
    m_name = text;
    // An XML name already set survives later renames.
    if (m_xmlName.isEmpty())
        m_xmlName = CStringW::ToIdentifier(text);
    emit NameChanged();
}

void KivDataUnit::SetXmlName(const QString &text)
{
    m_xmlName = text;
    emit NameChanged();
}

void KivDataUnit::SetDescription(const QString &text)
{
    m_description = text;
    emit NameChanged();
}

// The header and description keep their values and no signal is emitted. The modified flag is
// copied directly, so the document is not told.
void KivDataUnit::CopyUnitMembers(const KivDataUnit &other)
{
    m_owner = other.m_owner;
    m_id = other.m_id;
    m_name = other.m_name;
    m_xmlName = other.m_xmlName;
    m_persistentRows = other.m_persistentRows;
    m_persistent = other.m_persistent;
    m_modified = other.m_modified;
    m_derived = other.m_derived;
    m_protected = other.m_protected;
    m_firstInteger = other.m_firstInteger;
    m_extractSourceId = other.m_extractSourceId;
    m_memorizedSourceId = other.m_memorizedSourceId;
    m_displayGroup = other.m_displayGroup;
    m_properties = other.m_properties;
}
