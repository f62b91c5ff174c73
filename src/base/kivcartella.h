#pragma once

#include "contcampo.h"
#include "datibasecartella.h"
#include "listarighe.h"
#include "parametrinuovofile.h"
#include "storiaundo.h"
#include "tipofileparsec.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class GruppoUndo;
class KDTabDati;
class KivAction;
class KivDataUnit;
class LangModuleInfo;
class MsgBase;
class MsgMgr;
class StruFileInfo;
class StruTabella;
class StruVista;
class TipoRiga;

// One open document held in memory: its numbered data units (above all the tables), the
// system-key table that stores every document-level setting as rows, its base data, its
// undo history, the file object it is read from and written to, and the logic object of its
// kind, to which every kind-dependent decision goes. Owned by the open-documents manager,
// which creates, loads and destroys it.
//
// Owns its data units (in the order they were added) and its logic object; on destruction
// it announces CartellaDeleted() first, so windows and views drop their references, then
// deletes the units and then the logic. Every live document is known to the message manager's
// document answer (kiv::GetDocumentRegistryInfo), so a message never follows a pointer to a
// closed document. GUI thread only; signals are direct.
class KivCartella : public QObject
{
    Q_OBJECT
public:
    // Ids of the row lists the document stores for its kind.
    static constexpr int RowListCount = 5;

    // Base data from the parameters, the created-by version the running program's.
    explicit KivCartella(const ParametriNuovoFile &params);
    // A document from zeroed parameters (no kind, no settings read).
    KivCartella();
    ~KivCartella() override;

    // ---- Data units ---------------------------------------------------------------------
    // The document takes ownership of a unit it adds; null and a unit already in the list
    // are refused.
    bool AddDataUnit(KivDataUnit *unit);
    // Removes and deletes every entry that is this unit; true if one was found.
    bool RemoveDataUnit(KivDataUnit *unit);
    void DeleteAllDataUnits();
    // Before the last release in a process that ends right after: see
    // KDTabDati::LeaveRowsToProcessEnd.
    void LeaveRowsToProcessEnd();
    // The first unit added with that id, or null.
    [[nodiscard]] KivDataUnit *GetDataUnit(int id) const;
    [[nodiscard]] bool ContainsDataUnit(const KivDataUnit *unit) const;
    // The unit with that id when it is a table, else null.
    [[nodiscard]] KDTabDati *GetTabDati(int id) const;
    // A work table shaped on the model table: the document's table with that id emptied, or a
    // new one (with the model's key columns) added to the document; either way it takes the
    // model's structure. Null when there is no model table.
    KDTabDati *CreateSystemTable(int id, int modelId);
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
    // Every table whose first integer equals value takes the column list and announces a
    // reset.
    void ApplyColumnsToKind(int value, const StruVista &columns);

    // ---- System keys ----------------------------------------------------------------------
    // The system-key table (unit 50), or null before it is attached or created.
    [[nodiscard]] KDTabDati *GetSystemTable() const { return m_systemTable; }
    // The output is cleared first; false when no row matches, the section is empty or there
    // is no system table.
    bool GetSystemKey(QString &value, const QString &section, const QString &key,
                      const QString &subKey) const;
    bool GetSystemKeyInt(int &value, const QString &section, const QString &key,
                         const QString &subKey) const;
    bool GetSystemKeyBool(bool &value, const QString &section, const QString &key,
                          const QString &subKey) const;
    // Writes the value into the matching row, adding one when none matches; false for an
    // empty section or without system table. Writing the value a row already holds is no
    // change and marks nothing modified.
    bool SetSystemKey(const QString &value, const QString &section, const QString &key,
                      const QString &subKey);
    bool SetSystemKeyInt(int value, const QString &section, const QString &key,
                         const QString &subKey);
    // Nothing when the system table exists; else unit 50 when it is a table, else a new
    // system-key table.
    void EnsureSystemTable();
    // The view and the four columns of the system-key table, titled in the language.
    static void DefineSystemKeyColumns(StruTabella &structure, LangModuleInfo *language);

    // ---- Base data ------------------------------------------------------------------------
    [[nodiscard]] const DatiBaseCartella &GetDatiBase() const { return m_datiBase; }
    // Base data into the system keys, then the kind's print settings, then every unit's
    // before-write hook.
    void ScriviDatiBase();
    // The reverse, only when the system keys hold the base data (sub-key "LangID_current");
    // the kind's print settings and every unit's after-read hook run in every case. A
    // password kept in clear by an older version is replaced by its hashed form at once, in
    // the base data and in the system keys.
    void LeggiDatiBase();
    // New base data, recorded for undo in the group when one is given; marks the document
    // modified.
    virtual void SetDatiBase(const DatiBaseCartella &newData, GruppoUndo *undoGroup);
    // The document's current language; the creation language looked up on demand.
    [[nodiscard]] LangModuleInfo *GetLanguageInfo() const;
    [[nodiscard]] LangModuleInfo *GetCreationLanguageInfo() const;
    // Puts a language record in place without changing the locales (tests, and a module
    // loaded after the document); null makes the document's texts the program language's.
    void SetLanguageInfo(LangModuleInfo *language);
    // A catalogue entry formatted in the document's current language.
    [[nodiscard]] QString GetCatalogueText(const MsgBase &entry) const;
    // Headers, default style, country, hash method and the free texts this document lacks;
    // then the kind's own properties.
    void CopyPropertiesFrom(KivCartella *other, int flag);
    void FillNewFileParams(ParametriNuovoFile &params);
    // The rounding method alone (KivAction::SetArrotondaSu05 by default stores it here).
    void SetArrotondamento(int rounding) { m_datiBase.arrotonda = rounding; }

    // ---- Loading and new documents --------------------------------------------------------
    // Unit 50 becomes the system table; false when it is missing or no table. Then the
    // kind's AttachDataUnits.
    bool AttachSystemTable();
    // After the base data were read: column 4 for every table lacking it, the kind's rounding
    // and upgrade.
    void CompleteLoading();
    // Languages from the translation module, the system table, then the kind's tables.
    bool InitNewDocument();
    // The edited memorized-rows table (1001) back into its source table.
    void CommitMemorizedTable();

    // ---- Extract, memorized-rows and file-information tables ------------------------------
    // Table newId (1000 or 1001) emptied or created, with the source's column structure;
    // null when the source is not a table.
    KDTabDati *GetDerivedTable(int newId, int sourceId);
    // Table 1000 holding protected copies of the source's rows.
    KDTabDati *GetExtractTable(int sourceId);
    // Table 1001 holding the source's memorized rows for editing; null for a derived source.
    KDTabDati *OpenMemorizedTable(int sourceId);
    // The base columns, the seven information columns and the two views.
    void DefineFileInfoColumns(KDTabDati *table);
    KDTabDati *GetFileInfoTable(StruFileInfo &info);
    void FillFileInfoTable(StruFileInfo &info);
    // The document's information rows (and the kind's), then the table filled with them.
    void BuildFileInfo(StruFileInfo &info);
    // The document window's command: the information after a full recheck of the book.
    KDTabDati *BuildFileInfoTable();
    // An export's: the book as the export writes it. `rechecked` says the export has just run
    // the full recheck its options ask for; the information then says so. Otherwise the book
    // is described as it stands, without a recheck the export was not asked for.
    KDTabDati *BuildExportFileInfoTable(bool rechecked);
    // The information rows of one table; hashColumns lists the column ids to hash.
    void AddTableInfoRows(StruFileInfo &info, KDTabDati *table, const ContCampo &hashColumns);

    // ---- Undo -----------------------------------------------------------------------------
    [[nodiscard]] StoriaUndo &GetStoriaUndo() { return m_storiaUndo; }

    // ---- Row operations with undo ---------------------------------------------------------
    // 1 when rows were deleted, else 0. A protected table or a protected row in the range
    // refuses with a message and deletes nothing; a table left empty gets one empty row.
    int DeleteRows(KDTabDati *table, int first, int count, bool recordUndo);
    // Copies of the rows inserted at position (appended when outside the table), numbered
    // from the table's counter; the kind sees each after it entered.
    bool InsertRows(KDTabDati *table, int position, const ListaRighe &rows, bool recordUndo,
                    const MsgBase &caption);
    bool AppendRows(KDTabDati *table, const ListaRighe &rows, bool recordUndo,
                    const MsgBase &caption);
    // Replaces one row through the table, with an undo step "Edit"; false for a row that does
    // not exist.
    bool ReplaceRow(KDTabDati *table, int row, const TipoRiga &newRow);
    // Adds to the group a copy of the table's rows (with the system keys) and of its
    // memorized rows, as asked; the group unchanged when the history records nothing.
    GruppoUndo *RecordTableForUndo(GruppoUndo *group, KDTabDati *table, bool withSystemKeys,
                                   bool withMemorized);
    // A step holding the whole document (system keys, every table's rows and memorized
    // rows), pushed onto the history and returned; null when the history records nothing.
    GruppoUndo *RecordDocumentForUndo(const MsgBase &caption, int flag);
    // A step holding the system keys (those of section and key when both are given).
    bool RecordSystemKeysForUndo(const MsgBase &caption, const QString &section, const QString &key,
                                 const QString &subKey);

    // ---- Logic ----------------------------------------------------------------------------
    // The kind's logic. The document owns it and deletes it after its units.
    [[nodiscard]] KivAction *GetAction() const { return m_action.get(); }
    void SetAction(std::unique_ptr<KivAction> action);
    // Asks the logic to recalculate its totals (every edit path that may change them).
    void UpdateTotals();

    // ---- Modified state and flags -----------------------------------------------------------
    // Clearing it clears every unit's own flag too; CartellaModified is emitted every time.
    void SetModified(bool flag);
    [[nodiscard]] bool IsModified() const { return m_modified; }
    // Minutes since program start at the last modification; 0 while not modified.
    [[nodiscard]] int GetModificationTime() const { return m_modificationTime; }
    void SetReadOnly();
    [[nodiscard]] bool IsReadOnly() const { return m_readOnly; }
    // Cleared by a successful save.
    void ClearReadOnly() { m_readOnly = false; }
    // Set on loading a document converted from an older file version.
    [[nodiscard]] bool IsConverted() const { return m_converted; }
    void SetConverted(bool converted) { m_converted = converted; }

    void IncRefCount() { ++m_openCount; }
    void DecRefCount() { --m_openCount; }
    [[nodiscard]] int GetRefCount() const { return m_openCount; }

    void EmitDefaultFontChanged() { emit DefaultFontChanged(); }

    [[nodiscard]] int GetMainTableId() const { return m_mainTableId; }
    void SetMainTableId(int id) { m_mainTableId = id; }
    [[nodiscard]] int GetCategory() const { return m_category; }
    void SetCategory(int category) { m_category = category; }
    [[nodiscard]] int GetDocumentFlag() const { return m_documentFlag; }
    void SetDocumentFlag(int flag) { m_documentFlag = flag; }
    [[nodiscard]] const IdApplicazione &GetIdApplicazione() const { return m_datiBase.tipoFile; }
    void SetIdApplicazione(const IdApplicazione &type) { m_datiBase.tipoFile = type; }

    // Stored with the document by the file layer.
    [[nodiscard]] ContCampo &GetProperties() { return m_properties; }
    [[nodiscard]] const ContCampo &GetProperties() const { return m_properties; }
    // Row lists 1 to 5; null for any other id.
    [[nodiscard]] ListaRighe *GetRowList(int id);
    [[nodiscard]] const ListaRighe *GetRowList(int id) const;

    // Program versions: that created the file, that last saved it, the highest that saved it
    // and the lowest able to read it.
    [[nodiscard]] QString GetVersionCreated() const { return m_versionCreated; }
    void SetVersionCreated(const QString &version) { m_versionCreated = version; }
    [[nodiscard]] QString GetVersionLastSaved() const { return m_versionLastSaved; }
    void SetVersionLastSaved(const QString &version) { m_versionLastSaved = version; }
    [[nodiscard]] QString GetVersionMaxSaved() const { return m_versionMaxSaved; }
    void SetVersionMaxSaved(const QString &version) { m_versionMaxSaved = version; }
    [[nodiscard]] QString GetVersionMinReader() const { return m_versionMinReader; }
    void SetVersionMinReader(const QString &version) { m_versionMinReader = version; }

    // ---- File, names and title ----------------------------------------------------------
    // The file object: name and, while the document is open, the lock on its file.
    [[nodiscard]] TipoFileParsec &GetFile() { return m_file; }
    [[nodiscard]] QString GetFileName() const;
    // The directory part of the file name, else the default directory.
    [[nodiscard]] QString GetDirectory() const;
    [[nodiscard]] QString AggiungiPathCartella(const QString &name) const;
    [[nodiscard]] QString CambiaPathCartella(const QString &name) const;
    [[nodiscard]] QString RimuoviPathCartella(const QString &name) const;
    // Only while the document has no file name.
    bool SetDefaultDirectory(const QString &directory);
    // Unlocked, unnamed, not read-only or converted, with the next new-document number.
    void ResetAsNew();
    [[nodiscard]] QString GetTitle(bool withExtension) const;
    [[nodiscard]] QString GetCaption() const;
    // The name of the last automatic copy, empty when there is none, and when it was written
    // (minutes since program start).
    [[nodiscard]] QString GetAutoCopyName() const { return m_autoCopyName; }
    void SetAutoCopyName(const QString &name) { m_autoCopyName = name; }
    [[nodiscard]] int GetAutoCopyTime() const { return m_autoCopyTime; }
    void SetAutoCopyTime(int minutes) { m_autoCopyTime = minutes; }

    // ---- Copy, merge and comparison ---------------------------------------------------------
    [[nodiscard]] bool IsCompatibleWith(const KivCartella *other) const;
    // A new document of the same kind and settings made by the open-documents manager, with
    // this document's properties and units; null without manager or when it cannot make one.
    // The caller holds one reference of it.
    KivCartella *CreateCopy();
    // The copy, then the kind clears what is not kept.
    KivCartella *CreateCopyWithOptions(bool keepA, bool keepB, bool keepC);
    // Each unit takes the properties of the other's unit with the same id.
    bool AssignUnitsFrom(KivCartella *other);
    // Units that are not protected (and not the system keys) take the other's data.
    bool CopyDataFrom(KivCartella *other, int mode);
    bool MergeFrom(KivCartella *other, int mode, bool askHeaders, int propertiesFlag, bool recheck);

    // ---- Password -------------------------------------------------------------------------
    // True when given (upper-cased) is the password; an empty given asks the user, at most
    // three times.
    bool CheckPassword(const QString &given);

signals:
    void CartellaDeleted();
    void CartellaModified(bool isModified);
    void DefaultFontChanged();
    void DefaultStyleChanged();

private:
    void SetDatiBaseMembers(const DatiBaseCartella &data);
    // The system-key rows, empty without system table.
    [[nodiscard]] ListaRighe SystemRows() const;

    std::vector<std::unique_ptr<KivDataUnit>> m_units;
    bool m_readOnly = false;
    int m_autoCopyTime = 0;
    int m_modificationTime = 0;
    bool m_modified = false;
    int m_documentFlag = 0;
    TipoFileParsec m_file;
    QString m_autoCopyName;
    QString m_defaultDirectory;
    StoriaUndo m_storiaUndo;
    int m_openCount = 0;
    QString m_versionCreated;
    QString m_versionLastSaved;
    QString m_versionMaxSaved;
    QString m_versionMinReader;
    bool m_converted = false;
    DatiBaseCartella m_datiBase;
    int m_mainTableId = 0;
    ContCampo m_properties;
    std::array<ListaRighe, RowListCount> m_rowLists;
    KDTabDati *m_systemTable = nullptr;
    std::unique_ptr<KivAction> m_action;
    int m_category = 0;
};

namespace kiv {
class MsgDocumentInfo;

// The message manager that documents and tables report to: refused input, cleared messages
// of a closed document. Null, or a manager that was destroyed, reports nowhere. The
// application installs its manager at start; tests install their own. GUI thread only.
[[nodiscard]] MsgMgr *GetDocumentMsgMgr();
void SetDocumentMsgMgr(MsgMgr *manager);

// The message manager's answer about documents, backed by the list of live documents (every
// constructed and not yet destroyed KivCartella). The first document installs it when no
// answer is installed; the application may install it earlier.
[[nodiscard]] MsgDocumentInfo *GetDocumentRegistryInfo();

// The description of a document kind in a language, which the catalogue of kinds installs;
// without it a title shows the kind's text form.
using FileTypeDescription = std::function<QString(const IdApplicazione &, LangModuleInfo *)>;
void SetFileTypeDescription(FileTypeDescription describe);

// Minutes since the program started (the first call in the process counts as the start when
// the application did not record it).
[[nodiscard]] int GetMinutesSinceStart();
} // namespace kiv
