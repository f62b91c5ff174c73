#pragma once

#include "contcampo.h"

#include <QObject>
#include <QString>

class KivAction;
class KivCartella;
class NomiCampo;

// One numbered unit of a document's content: an id, four names (header, name in the
// document's language, language-independent XML name, description), the flags that decide
// what is written to the file, and a map of free properties. The in-memory table KDTabDati
// is the only kind the program builds.
//
// The document owns its units and deletes them; a unit keeps its document as a plain
// pointer, never owned, and reaches the document's logic through it. GUI thread only.
class KivDataUnit : public QObject
{
    Q_OBJECT
public:
    // Ids with a meaning to the document itself.
    enum : int
    {
        ID_SYSTEMTABLE = 50,
        ID_EXTRACT = 1000,
        ID_MEMORIZED = 1001
    };

    KivDataUnit(KivCartella *owner, int tableId);
    ~KivDataUnit() override;

    // Copies the other unit's property map.
    virtual bool AssignProperties(KivDataUnit *other);
    virtual bool IsTabDati() const = 0;
    virtual bool IsModified() const;
    // Merges another unit into this one; a plain unit cannot.
    virtual bool ImportDataUnit(KivDataUnit *other, bool flag);
    // Setting it marks the document too, when the unit is written to the file or is the
    // memorized-rows table.
    virtual void SetModified(bool flag);
    // Rows written: the unit is marked, and the document only when the rows are written to
    // the file (or are the memorized rows). A card or report built anew leaves a saved book
    // as it was, even though its views are stored with the book.
    void SetRowsModified();
    // Called after the document wrote its base data, and after it read them back.
    virtual void BeforeWrite();
    virtual void AfterRead();

    [[nodiscard]] KivCartella *GetDocument() const { return m_owner; }
    // The document's logic; null without a document or before the logic is attached.
    [[nodiscard]] KivAction *GetAction() const;

    [[nodiscard]] int GetId() const { return m_id; }
    void SetId(int tableId) { m_id = tableId; }

    // Names. Every setter emits NameChanged().
    [[nodiscard]] QString GetHeaderName() const { return m_header; }
    [[nodiscard]] QString GetName() const { return m_name; }
    [[nodiscard]] QString GetXmlName() const { return m_xmlName; }
    [[nodiscard]] QString GetDescription() const { return m_description; }
    // "TABELLA_" and the id.
    [[nodiscard]] QString GetDefaultName() const;
    // The header name, or the name when the header name is empty.
    [[nodiscard]] QString GetDisplayName() const;
    // Sets the header name.
    void SetName(const QString &text);
    void SetNames(const NomiCampo &names);
    // Sets the name, and the XML name too (its identifier form) while that is empty.
    void SetIdName(const QString &text);
    void SetXmlName(const QString &text);
    void SetDescription(const QString &text);

    // The rows are written to the file; a view shows a new-row line below the last row.
    [[nodiscard]] bool IsPersistentRows() const { return m_persistentRows; }
    void SetPersistentRows(bool flag) { m_persistentRows = flag; }
    // The unit is written to the file (without rows when the rows flag is clear).
    [[nodiscard]] bool IsPersistent() const { return m_persistent; }
    void SetPersistent(bool flag) { m_persistent = flag; }
    // The derived tables 1000 and 1001.
    [[nodiscard]] bool IsDerived() const { return m_derived; }
    void SetDerived(bool flag) { m_derived = flag; }
    // A protected table gains and loses no rows.
    [[nodiscard]] bool IsProtected() const { return m_protected != 0; }
    void SetProtected(bool flag) { m_protected = flag ? 1 : 0; }

    [[nodiscard]] int GetFirstInteger() const { return m_firstInteger; }
    void SetFirstInteger(int value) { m_firstInteger = value; }
    [[nodiscard]] int GetExtractSourceId() const { return m_extractSourceId; }
    void SetExtractSourceId(int id) { m_extractSourceId = id; }
    [[nodiscard]] int GetMemorizedSourceId() const { return m_memorizedSourceId; }
    void SetMemorizedSourceId(int id) { m_memorizedSourceId = id; }
    [[nodiscard]] int GetDisplayGroup() const { return m_displayGroup; }
    void SetDisplayGroup(int group) { m_displayGroup = group; }

    [[nodiscard]] QString GetProperty(int key) const { return m_properties[key]; }
    // An empty text removes the property.
    void SetProperty(int key, const QString &text) { m_properties.SetString(key, text); }
    [[nodiscard]] const ContCampo &GetProperties() const { return m_properties; }

signals:
    void NameChanged();

protected:
    // A copy of another unit for merges and conversions: owner, id, name, XML name, flags,
    // integers and properties.
    void CopyUnitMembers(const KivDataUnit &other);
    // The unit's own flag alone, without telling the document.
    void SetModifiedFlag(bool flag) { m_modified = flag; }

private:
    KivCartella *m_owner = nullptr;
    qint32 m_id = 0;
    QString m_header;
    QString m_name;
    QString m_xmlName;
    QString m_description;
    bool m_persistentRows = false;
    bool m_persistent = false;
    bool m_modified = false;
    bool m_derived = false;
    qint32 m_protected = 0;
    qint32 m_firstInteger = 0;
    qint32 m_extractSourceId = 0;
    qint32 m_memorizedSourceId = 0;
    qint32 m_displayGroup = 0;
    ContCampo m_properties;
};
