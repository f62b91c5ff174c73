#pragma once

#include "storiaundo.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class KDTabDati;
class KivAction;
class KivDataUnit;
class LangModuleInfo;
class MsgBase;
class MsgMgr;

// One open document held in memory: its numbered data units (above all the tables), its
// modified state, and the logic object of its kind, to which every kind-dependent decision
// goes. Owned by the open-documents manager, which creates, loads and destroys it.
//
// Owns its data units (in the order they were added) and its logic object; on destruction
// it announces CartellaDeleted() first, so windows and views drop their references, then
// deletes the units and then the logic. GUI thread only; signals are direct.
class KivCartella : public QObject
{
    Q_OBJECT
public:
    KivCartella();
    ~KivCartella() override;

    // Data units. The document takes ownership of a unit it adds; null and a unit already
    // in the list are refused.
    bool AddDataUnit(KivDataUnit *unit);
    // Removes and deletes every entry that is this unit; true if one was found.
    bool RemoveDataUnit(KivDataUnit *unit);
    void DeleteAllDataUnits();
    // The first unit added with that id, or null.
    [[nodiscard]] KivDataUnit *GetDataUnit(int id) const;
    [[nodiscard]] bool ContainsDataUnit(const KivDataUnit *unit) const;
    // The unit with that id when it is a table, else null.
    [[nodiscard]] KDTabDati *GetTabDati(int id) const;
    [[nodiscard]] KivDataUnit *FindDataUnitByName(const QString &name, bool caseSensitive) const;
    [[nodiscard]] KivDataUnit *FindDataUnitByXmlName(const QString &name, bool caseSensitive) const;
    [[nodiscard]] int GetDataUnitCount() const { return static_cast<int>(m_units.size()); }
    // Null outside 0 .. count - 1.
    [[nodiscard]] KivDataUnit *DataUnitAt(int index) const;
    // Display order: by the text "group.id.position", compared character by character.
    // Null gives the first unit; after the last, or for a unit not found, null.
    [[nodiscard]] KivDataUnit *NextDataUnit(KivDataUnit *current) const;
    // Every table announces a reset to its views.
    void ResetTableViews();

    // The document's undo and redo history.
    [[nodiscard]] StoriaUndo &GetStoriaUndo() { return m_storiaUndo; }

    // The kind's logic. The document owns it and deletes it after its units.
    [[nodiscard]] KivAction *GetAction() const { return m_action.get(); }
    void SetAction(std::unique_ptr<KivAction> action);

    // Modified state. Clearing it clears every unit's own flag too; CartellaModified is
    // emitted every time.
    void SetModified(bool flag);
    [[nodiscard]] bool IsModified() const { return m_modified; }
    void SetReadOnly();
    [[nodiscard]] bool IsReadOnly() const { return m_readOnly; }

    void IncRefCount() { ++m_openCount; }
    void DecRefCount() { --m_openCount; }
    [[nodiscard]] int GetRefCount() const { return m_openCount; }

    void EmitDefaultFontChanged() { emit DefaultFontChanged(); }
    // Asks the logic to recalculate its totals (every edit path that may change them).
    void UpdateTotals();

    [[nodiscard]] int GetMainTableId() const { return m_mainTableId; }
    void SetMainTableId(int id) { m_mainTableId = id; }
    [[nodiscard]] int GetCategory() const { return m_category; }
    void SetCategory(int category) { m_category = category; }

    // The translation module of the document's current language; null is the program's.
    [[nodiscard]] LangModuleInfo *GetLanguageInfo() const { return m_languageInfo; }
    void SetLanguageInfo(LangModuleInfo *language) { m_languageInfo = language; }
    // A catalogue entry formatted in the document's current language.
    [[nodiscard]] QString GetCatalogueText(const MsgBase &entry) const;

signals:
    void CartellaDeleted();
    void CartellaModified(bool isModified);
    void DefaultFontChanged();
    void DefaultStyleChanged();

private:
    std::vector<std::unique_ptr<KivDataUnit>> m_units;
    bool m_readOnly = false;
    bool m_modified = false;
    int m_openCount = 0;
    int m_mainTableId = 0;
    int m_category = 0;
    LangModuleInfo *m_languageInfo = nullptr;
    StoriaUndo m_storiaUndo;
    std::unique_ptr<KivAction> m_action;
};

namespace kiv {
// The message manager that documents and tables report to: refused input, cleared messages
// of a closed document. Null, or a manager that was destroyed, reports nowhere. The
// application installs its manager at start; tests install their own. GUI thread only.
[[nodiscard]] MsgMgr *GetDocumentMsgMgr();
void SetDocumentMsgMgr(MsgMgr *manager);
} // namespace kiv
