/*
 * Builds a list of information rows, each holding a section, an item and a value in a display form
 * and an exchange form. The members hold the row being prepared: a section stays in force until it
 * is replaced, while the AddItem family sets item, value and style and then calls AddRow, which
 * copies them all into a new row. Catalogue texts are looked up in the document's language.
 * AddHash keeps a running digest, separate from the rows.
 */
#include "strufileinfo.h"

#include "apptext.h"
#include "cstringw.h"
#include "kivcartella.h"
#include "nomicampo.h"
#include "stileriga.h"

#include <QDebug>

namespace {

LangModuleInfo *LanguageOf(const KivCartella *document)
{
    return document ? document->GetLanguageInfo() : nullptr;
}

} // namespace

StruFileInfo::StruFileInfo(KivCartella *document) : m_document(document)
{
    m_righe.SetTipo(ListaRighe::TIPO_RIGHE);
}

QString StruFileInfo::TextOf(const MsgBase &entry) const
{
    return entry.GetText(LanguageOf(m_document));
}

void StruFileInfo::SetSection(const MsgBase &entry)
{
    const NomiCampo names = NomiCampo::FromCatalogue(entry, LanguageOf(m_document));
    m_sectionTitle = names.Name;
    m_sectionId = names.XmlName;
}

void StruFileInfo::SetSectionNames(const QString &title, const QString &identifier)
{
    // Free texts are turned into identifiers here, whereas SetSection takes both names ready from
    // NomiCampo.
    m_sectionTitle = CStringW::ToIdentifier(title);
    m_sectionId = CStringW::ToIdentifier(identifier);
}

void StruFileInfo::SetIdNames(const QString &title, const QString &identifier)
{
    // The description keeps the title as given; only the two names are made identifiers.
    m_description = title;
    m_itemTitle = CStringW::ToIdentifier(title);
    m_itemId = CStringW::ToIdentifier(identifier);
}

void StruFileInfo::SetValue(const QString &text, int kind)
{
    // Two copies of the raw text are converted separately. Dates and times change both, a number
    // changes only the display copy, and any other kind leaves both as given.
    CStringW value(text);
    CStringW exchange(text);
    switch (kind) {
    case VALORE_DATA:
        value.ConvSNumToDate4();
        exchange.ConvToXmlDate();
        break;
    case VALORE_ORA:
        value.ConvSNumToTime(QStringLiteral("hh:mm:ss"));
        exchange.ConvToXmlTime();
        break;
    case VALORE_NUMERO:
        value.ConvSNumToNum();
        break;
    default:
        break;
    }
    m_value = value;
    m_valueExchange = exchange;
}

void StruFileInfo::SetItemFrom(const MsgBase &entry)
{
    const NomiCampo names = NomiCampo::FromCatalogue(entry, LanguageOf(m_document));
    m_itemTitle = names.Name;
    m_itemId = names.XmlName;
    m_description = names.Header;
}

void StruFileInfo::AddItem(const MsgBase &entry, const QString &value, int kind, int style)
{
    // AddRow() takes no arguments, so style, value and item must all be in the members before it
    // is called.
    m_rowStyle = style;
    SetValue(value, kind);
    SetItemFrom(entry);
    AddRow();
}

void StruFileInfo::AddItemTexts(const MsgBase &entry, const QString &value,
                                const QString &valueExchange, int style)
{
    m_rowStyle = style;
    m_value = value;
    m_valueExchange = valueExchange;
    SetItemFrom(entry);
    AddRow();
}

void StruFileInfo::AddTitle(const MsgBase &entry, const QString &value)
{
    AddItem(entry, value, VALORE_TESTO, StileRiga::DefaultCode());
}

void StruFileInfo::AddItemNumber(const MsgBase &entry, int value)
{
    // Passed as text, so no conversion applies and 42 is stored as "42" in both forms.
    AddItem(entry, QString::number(value), VALORE_TESTO, 0);
}

void StruFileInfo::AddItemYesNo(const MsgBase &entry, bool value)
{
    const AppText word(value ? AppText::STAT_VARIA_YES : AppText::STAT_VARIA_NO);
    // The display word follows the document's language, while the exchange form is the source
    // text, fetched without a language.
    AddItemTexts(entry, TextOf(word), word.GetSourceText(), 0);
}

void StruFileInfo::AddRow()
{
    TipoRiga row;
    row.SetCampo(COL_SECTION, m_sectionTitle);
    row.SetCampo(COL_ID, m_itemTitle);
    row.SetCampo(COL_SECTION_XML, m_sectionId);
    row.SetCampo(COL_ID_XML, m_itemId);
    row.SetCampo(COL_DESCRIPTION, m_description);
    row.SetCampo(COL_VALUE, m_value);
    row.SetCampo(COL_VALUE_XML, m_valueExchange);
    // Style 0 leaves the new row's own style alone. AddItem and AddItemTexts set the style on each
    // call, so a title's bold does not carry over to the next item.
    if (m_rowStyle != 0)
        row.SetStile(m_rowStyle);
    m_righe.AppendRiga(row, true);
}

void StruFileInfo::AddEmptyRow()
{
    // Takes nothing from the members, so the current section still applies to the next item.
    m_righe.AppendRiga(TipoRiga(), true);
}

void StruFileInfo::AddHash(const QString &text)
{
    if (text.isEmpty())
        return;
    // The first text also serves as the seed: "a" stores the hash of "aa", and a following "b"
    // stores the hash of that digest plus "b". The result therefore depends on the order of the
    // calls.
    if (m_hash.isEmpty())
        m_hash = text;
    m_hash = CStringW::HashMd5(m_hash + text);
}

QDebug operator<<(QDebug debug, const StruFileInfo &info)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "StruFileInfo(section " << info.GetSectionId() << ", item "
                    << info.GetItemId() << ", hash " << info.GetHash() << ", rows "
                    << info.GetRighe().GetCount() << ')';
    return debug;
}
