#pragma once

#include "engineids.h"

#include "listarighe.h"
#include "msgbase.h"

#include <QString>

class KDTabDati;
class KivCartella;
class QDebug;

// The builder of a document's file information: a current section and item with their
// texts in the document's language and in a language-independent form, a value in display
// and exchange form, and the rows built from them one by one, ready to become the rows of
// the file-information table. It also keeps the running hash that chains the table hashes
// of the document into one value.
//
// Built on the stack by the document, filled by it and by its kind; the document and the
// result table are not owned. GUI thread only, as the catalogues it reads.
class StruFileInfo
{
public:
    // The columns of a file-information row.
    enum Colonna : int
    {
        COL_SECTION = kiv::col::FileInfo::SectionText,
        COL_ID = kiv::col::FileInfo::Id,
        COL_SECTION_XML = kiv::col::FileInfo::SectionXml,
        COL_ID_XML = kiv::col::FileInfo::IdXml,
        COL_DESCRIPTION = kiv::col::FileInfo::Description,
        COL_VALUE = kiv::col::FileInfo::Value,
        COL_VALUE_XML = kiv::col::FileInfo::ValueXml
    };

    // Kinds of SetValue: the value is a text in stored form of that kind.
    enum TipoValore : int
    {
        VALORE_TESTO = 0,
        VALORE_DATA = 1,
        VALORE_ORA = 2,
        VALORE_NUMERO = 3
    };

    explicit StruFileInfo(KivCartella *document);

    // Section title and identifier from the entry's names in the document's language.
    void SetSection(const MsgBase &entry);
    // Both turned into identifiers.
    void SetSectionNames(const QString &title, const QString &identifier);
    // The description is title as given; the item title and identifier their identifiers.
    void SetIdNames(const QString &title, const QString &identifier);
    // Value for display and in exchange form, from a stored text of the kind.
    void SetValue(const QString &text, int kind);

    void AddItem(const MsgBase &entry, const QString &value, int kind, int style);
    void AddItemTexts(const MsgBase &entry, const QString &value, const QString &valueExchange,
                      int style);
    // A section's title row, in the bold row style.
    void AddTitle(const MsgBase &entry, const QString &value);
    void AddItemNumber(const MsgBase &entry, int value);
    // "Yes" or "No" in the document's language; the untranslated word in exchange form.
    void AddItemYesNo(const MsgBase &entry, bool value);
    // A row of the current texts, with the row style when it is not 0.
    void AddRow();
    // A separator between sections.
    void AddEmptyRow();
    // Chains a text into the running hash: MD5 of the hash so far followed by the text, the
    // hash starting as the first text. An empty text changes nothing.
    void AddHash(const QString &text);

    [[nodiscard]] KivCartella *GetDocument() const { return m_document; }
    [[nodiscard]] KDTabDati *GetTable() const { return m_table; }
    void SetTable(KDTabDati *table) { m_table = table; }
    [[nodiscard]] const MsgBase &GetCaption() const { return m_caption; }
    void SetCaption(const MsgBase &caption) { m_caption = caption; }
    [[nodiscard]] bool HasCaption() const { return m_caption.sourceText != nullptr; }

    [[nodiscard]] QString GetSectionTitle() const { return m_sectionTitle; }
    [[nodiscard]] QString GetItemTitle() const { return m_itemTitle; }
    [[nodiscard]] QString GetSectionId() const { return m_sectionId; }
    [[nodiscard]] QString GetItemId() const { return m_itemId; }
    [[nodiscard]] QString GetDescription() const { return m_description; }
    void SetDescription(const QString &text) { m_description = text; }
    [[nodiscard]] QString GetValue() const { return m_value; }
    [[nodiscard]] QString GetValueExchange() const { return m_valueExchange; }
    void SetValueTexts(const QString &value, const QString &valueExchange)
    {
        m_value = value;
        m_valueExchange = valueExchange;
    }
    [[nodiscard]] QString GetHash() const { return m_hash; }
    [[nodiscard]] int GetRowStyle() const { return m_rowStyle; }
    void SetRowStyle(int style) { m_rowStyle = style; }

    // Three option flags; the third, set at construction, becomes the table's derived mark.
    [[nodiscard]] bool GetFlag1() const { return m_flag1; }
    void SetFlag1(bool flag) { m_flag1 = flag; }
    [[nodiscard]] bool GetFlag2() const { return m_flag2; }
    void SetFlag2(bool flag) { m_flag2 = flag; }
    [[nodiscard]] bool GetFlag3() const { return m_flag3; }
    void SetFlag3(bool flag) { m_flag3 = flag; }
    // With the second flag: the caller has just run the full recheck itself (an export asked
    // for it), so the information says the book is rechecked without running it again.
    [[nodiscard]] bool IsRecheckDone() const { return m_recheckDone; }
    void SetRecheckDone(bool done) { m_recheckDone = done; }

    [[nodiscard]] const ListaRighe &GetRighe() const { return m_righe; }
    // For the rows that a builder fills in afterwards (the total hash).
    [[nodiscard]] ListaRighe &Righe() { return m_righe; }

private:
    // The entry's texts in the document's language.
    [[nodiscard]] QString TextOf(const MsgBase &entry) const;
    // Item title, identifier and description from the entry's names.
    void SetItemFrom(const MsgBase &entry);

    KivCartella *m_document = nullptr;
    KDTabDati *m_table = nullptr;
    MsgBase m_caption;
    QString m_sectionTitle;
    QString m_itemTitle;
    QString m_sectionId;
    QString m_itemId;
    QString m_description;
    QString m_value;
    QString m_valueExchange;
    QString m_hash;
    qint32 m_rowStyle = 0;
    bool m_flag1 = false;
    bool m_flag2 = false;
    bool m_flag3 = true;
    bool m_recheckDone = false;
    ListaRighe m_righe;
};

QDebug operator<<(QDebug debug, const StruFileInfo &info);
