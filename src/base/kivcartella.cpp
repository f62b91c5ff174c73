/*
 * Holds one document in memory: it owns the data units, the base data, the undo history and the
 * kind's logic, and ties them together. Base data live twice, as members in m_datiBase and as rows
 * of the system table; ScriviDatiBase pushes the members into the rows and LeggiDatiBase pulls
 * them back, so code that saves or snapshots the system rows first writes. A document starts
 * without system table or logic: SetAction has to come before AttachSystemTable for a loaded file
 * or InitNewDocument for a new one. Edits of rows record an undo step from copies of the old rows
 * and let the table or the logic react. Messages go through a manager that may be absent, and a
 * registry of live documents lets it check the pointers it kept.
 */
#include "kivcartella.h"

#include "addbasecolumns.h"
#include "appglobals.h"
#include "appmsg.h"
#include "apptext.h"
#include "carrotonda.h"
#include "cprogrversion.h"
#include "filecartella.h"
#include "gruppoundo.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "kivdataunit.h"
#include "langmoduleinfo.h"
#include "languagedll.h"
#include "msgbase.h"
#include "msgdocumentinfo.h"
#include "msgmgr.h"
#include "nomicampo.h"
#include "operazioneundo.h"
#include "strufileinfo.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tipofile.h"
#include "userdialogs.h"
#include "waittool.h"
#include "waittooloperation.h"
#include "tableresetguard.h"

#include <QPointer>

#include <algorithm>

namespace {

// Where the base data live among the system keys.
const QLatin1String SectionCartella("CARTELLA");
// A base-data value is addressed by three texts: the section, this key, and one of the sub-keys
// below. These texts are stored in the documents, so changing one makes the value already stored
// under the old text unreachable.
const QLatin1String KeyDatiBase("DATIBASECARTELLA");
const QLatin1String SubIntestazione1("Intestazione1");
const QLatin1String SubIntestazione2("Intestazione2");
const QLatin1String SubPassword("PW");
const QLatin1String SubDecimali("DecimaliImporto");
const QLatin1String SubArrotonda("ArrotondaSu05");
const QLatin1String SubStile("StileDefault");
const QLatin1String SubLangCreazione("LangID_creazione");
const QLatin1String SubLangCurrent("LangID_current");
const QLatin1String SubNazione("NazioneNr");
const QLatin1String SubHashMethod("hashMethod");
const QLatin1String SubLastPage("lastPage");
const QLatin1String SubVarChiave("ccVarLibereChiave");
const QLatin1String SubVarValore("ccVarLibereValore");
const QLatin1String SubPrefVisualizza("ccPrefVisualizza");

// Display groups are the first part of the sort key in NextDataUnit. With these numbers the system
// table comes before the extract table, and the extract table before the memorized rows: as text,
// "900." sorts before "990." and "990." before "991.".
constexpr int SystemTableGroup = 900;
constexpr int ExtractTableGroup = 990;
constexpr int MemorizedTableGroup = 991;
constexpr int BaseViewNumber = 1;
constexpr int CompleteViewNumber = 2;
constexpr int BoldStyle = 1024;
constexpr int SystemColumnWidth = 500;
constexpr int SectionColumnId = 4;
constexpr int SectionColumnWidth = 130;
// Column argument for the row hooks of the logic when a whole row was inserted rather than one
// cell edited.
constexpr int WholeRow = -1;
constexpr int MaxPasswordAttempts = 3;
constexpr int CaptionAbbreviation = 90;

// A QPointer turns null by itself when the manager is destroyed, so documents that outlive it find
// no manager instead of a dangling pointer. The static sits inside a function so that it is
// constructed at first use, whatever the order in which other static objects are built.
QPointer<MsgMgr> &DocumentMsgMgr()
{
    static QPointer<MsgMgr> manager;
    return manager;
}

// Holds the callable that turns a document kind into readable text. It stays empty until
// SetFileTypeDescription installs one, so users have to test it before calling; GetTitle then
// falls back to the kind's identifier text.
kiv::FileTypeDescription &TypeDescription()
{
    static kiv::FileTypeDescription describe;
    return describe;
}

// The next number for an unsaved document. It only counts up during the process: a number given
// out is not reused after its document is closed or saved.
int &NewDocumentCounter()
{
    static int counter = 1;
    return counter;
}

// A catalogue question with OK, Cancel and Help: Help opens the message's help page and asks
// again, ten times at most; true when confirmed with OK.
bool ConfirmWithHelp(const MsgBase &message)
{
    constexpr int MaxHelpRounds = 10;
    const QString text = message.GetText();
    for (int round = 0; round < MaxHelpRounds; ++round) {
        const int answer = kiv::GetUserDialogs().Ask(
            text, kiv::UserDialogs::Ok | kiv::UserDialogs::Cancel | kiv::UserDialogs::Help,
            kiv::UserDialogs::Ok);
        if (answer != kiv::UserDialogs::Help)
            return answer == kiv::UserDialogs::Ok;
        // Without a message manager no help page can be shown; the beep tells the user that the
        // button was noticed, and the round still counts towards the limit.
        if (MsgMgr *manager = kiv::GetDocumentMsgMgr())
            manager->ShowHelp(message.GetMsgId());
        else
            kiv::GetUserDialogs().Beep();
    }
    // Reached only after ten Help answers in a row, which count as a refusal, just like Cancel.
    return false;
}

// Without a manager the message is dropped silently, so a caller still has to report failure
// through its own return value.
void Post(const MsgBase &message, KivCartella *document)
{
    if (MsgMgr *manager = kiv::GetDocumentMsgMgr())
        manager->AddMsg(message, document);
}

void ProgressStep()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step();
}

// Every live document, in construction order. The message manager asks here before it
// follows a document or table pointer that a message kept.
class DocumentRegistry final : public kiv::MsgDocumentInfo
{
public:
    static DocumentRegistry &Instance()
    {
        static DocumentRegistry registry;
        return registry;
    }

    void Add(KivCartella *document) { m_documents.push_back(document); }
    void Remove(KivCartella *document)
    {
        // Erase-remove takes out the pointer and keeps the order of the others; a document that is
        // not listed changes nothing.
        m_documents.erase(std::remove(m_documents.begin(), m_documents.end(), document),
                          m_documents.end());
    }

    // Compares the pointer only and never follows it, so it may be asked about a document that has
    // already been deleted.
    bool IsDocumentOpen(KivCartella *document) const override
    {
        return document &&
               std::find(m_documents.begin(), m_documents.end(), document) != m_documents.end();
    }

    // The table pointer is only compared with the units of the live documents, never followed, so
    // a stale one gives false.
    bool IsDataUnitOpen(KivDataUnit *table) const override
    {
        return table && std::any_of(m_documents.begin(), m_documents.end(),
                                    [table](KivCartella *d) { return d->ContainsDataUnit(table); });
    }

    // Unlike the two checks above, this follows the pointer. The caller must know that the table
    // still exists, for instance from IsDataUnitOpen; the null test does not catch a deleted
    // table. The same holds for the title, display name and column name below.
    KivCartella *GetDocumentOf(KivDataUnit *table) const override
    {
        return table ? table->GetDocument() : nullptr;
    }

    QString GetTitle(KivCartella *document) const override
    {
        return document ? document->GetTitle(false) : QString();
    }

    QString GetDisplayName(KivDataUnit *table) const override
    {
        return table ? table->GetDisplayName() : QString();
    }

    QString GetColumnName(KivDataUnit *table, int columnId) const override
    {
        // The cast below is valid only for a unit that reports itself as a data table; other units
        // have no columns and give an empty name.
        if (!table || !table->IsTabDati())
            return QString();
        TipoDefCampo definition;
        if (!static_cast<KDTabDati *>(table)->GetStruttura().GetColonne().GetDefCampo(columnId,
                                                                                      definition))
            return QString();
        // Messages name a column by its name; the header is only how a view titles it.
        return definition.Name;
    }

private:
    std::vector<KivCartella *> m_documents;
};

TipoDefCampo SystemColumn(const MsgBase &entry, int id, LangModuleInfo *language)
{
    return TipoDefCampo(NomiCampo::FromCatalogue(entry, language), id,
                        TipoDatoCampo(TipoDatoCampo::Text), SystemColumnWidth);
}

} // namespace

// ---- Seams ---------------------------------------------------------------------------------

MsgMgr *kiv::GetDocumentMsgMgr()
{
    return DocumentMsgMgr().data();
}

void kiv::SetDocumentMsgMgr(MsgMgr *manager)
{
    DocumentMsgMgr() = manager;
}

kiv::MsgDocumentInfo *kiv::GetDocumentRegistryInfo()
{
    return &DocumentRegistry::Instance();
}

void kiv::SetFileTypeDescription(FileTypeDescription describe)
{
    TypeDescription() = std::move(describe);
}

int kiv::GetMinutesSinceStart()
{
    // Taken on every stored cell: milliseconds, not local date-times, keep it cheap.
    static const qint64 start = kiv::CurrentMSecsSinceEpoch();
    // The zero point is the first call of this function, not the start of the process. Part
    // minutes are cut off: 125000 ms elapsed gives 2. If the clock was set back, the difference is
    // negative and the answer is 0.
    const qint64 elapsed = kiv::CurrentMSecsSinceEpoch() - start;
    return elapsed > 0 ? static_cast<int>(elapsed / 60000) : 0;
}

// ---- Construction --------------------------------------------------------------------------

KivCartella::KivCartella(const ParametriNuovoFile &params)
    : m_versionCreated(GetProgramVersionString()), m_datiBase(params)
{
    // The kind is the document's identity: titles, compatibility and the file header use it.
    m_datiBase.tipoFile = params.tipoFile;
    // The row lists carry types 1 to RowListCount, the same numbers that GetRowList takes as ids,
    // while the array itself counts from 0.
    for (int i = 0; i < RowListCount; ++i)
        m_rowLists[static_cast<size_t>(i)].SetTipo(i + 1);
    // The document registers itself before anything can post a message about it. The registry
    // becomes the message system's source of document information only if no other source is
    // installed, so a later document does not replace one set from outside.
    DocumentRegistry &registry = DocumentRegistry::Instance();
    registry.Add(this);
    if (!kiv::GetMsgDocumentInfo())
        kiv::SetMsgDocumentInfo(&registry);
}

KivCartella::KivCartella() : KivCartella(ParametriNuovoFile()) {}

// The order matters. Messages go first, because they may hold pointers to this document and its
// tables. The signal is sent while tables and logic still exist, so receivers can still query
// them. Then the units go, after them the logic, which a unit's destructor may still reach through
// the document, and last the registry entry.
KivCartella::~KivCartella()
{
    // A copy that outlives its document would be taken for unsaved work after the next start.
    FileCartella::DeleteAutoCopy(*this);
    if (MsgMgr *manager = kiv::GetDocumentMsgMgr())
        manager->ClearList(this, true);
    emit CartellaDeleted();
    m_systemTable = nullptr;
    DeleteAllDataUnits();
    m_action.reset();
    DocumentRegistry::Instance().Remove(this);
}

// ---- Data units ----------------------------------------------------------------------------

bool KivCartella::AddDataUnit(KivDataUnit *unit)
{
    // A unit listed twice would be deleted twice.
    if (!unit || ContainsDataUnit(unit))
        return false;
    // The list takes ownership here. When the function returns false the unit was not taken and
    // stays the caller's. Ids are not compared: a second unit with an id already present is
    // accepted, but GetDataUnit would keep finding the first one.
    m_units.emplace_back(unit);
    return true;
}

// Makes a table with the structure of the model table, or reuses the one that already has the id.
// A reused table loses its rows but keeps its own row type and key columns; only a new one takes
// the model's key columns. Null when the model is missing or is not a data table. This does not
// touch m_systemTable.
KDTabDati *KivCartella::CreateSystemTable(int id, int modelId)
{
    const KDTabDati *model = GetTabDati(modelId);
    if (!model)
        return nullptr;
    KDTabDati *table = GetTabDati(id);
    if (table) {
        ListaRighe empty;
        empty.SetTipo(table->GetRighe().GetTipo());
        table->SetRighe(empty);
    } else {
        table = new KDTabDati(this, id);
        table->SetKeyColumn2(model->GetKeyColumn2());
        table->SetKeyColumn(model->GetKeyColumn());
        AddDataUnit(table);
    }
    table->SetStruttura(model->GetStruttura());
    return table;
}

bool KivCartella::RemoveDataUnit(KivDataUnit *unit)
{
    const auto it = std::find_if(m_units.begin(), m_units.end(),
                                 [unit](const auto &owned) { return owned.get() == unit; });
    if (it == m_units.end())
        return false;
    // m_systemTable is a plain second pointer to a unit owned by the list. It has to be cleared
    // before the erase below destroys the unit, or the system-key functions would follow a dead
    // pointer.
    if (unit == m_systemTable)
        m_systemTable = nullptr;
    m_units.erase(it);
    return true;
}

void KivCartella::DeleteAllDataUnits()
{
    m_systemTable = nullptr;
    // Moved out first, so a unit's destructor that asks the document finds no half list.
    auto units = std::move(m_units);
    m_units.clear();
    // The units are destroyed here, while the member list is already empty, so a lookup made from
    // a unit's destructor gives null rather than a half-destroyed neighbour.
    units.clear();
}

void KivCartella::LeaveRowsToProcessEnd()
{
    for (const auto &unit : m_units) {
        if (unit->IsTabDati())
            static_cast<KDTabDati *>(unit.get())->LeaveRowsToProcessEnd();
    }
}

// Linear search; with duplicate ids the unit added first wins.
KivDataUnit *KivCartella::GetDataUnit(int id) const
{
    for (const auto &unit : m_units) {
        if (unit->GetId() == id)
            return unit.get();
    }
    return nullptr;
}

bool KivCartella::ContainsDataUnit(const KivDataUnit *unit) const
{
    return unit && std::any_of(m_units.begin(), m_units.end(),
                               [unit](const auto &owned) { return owned.get() == unit; });
}

// Null has two meanings here: no unit has the id, or the unit that has it is not a data table.
KDTabDati *KivCartella::GetTabDati(int id) const
{
    KivDataUnit *unit = GetDataUnit(id);
    return unit && unit->IsTabDati() ? static_cast<KDTabDati *>(unit) : nullptr;
}

KivDataUnit *KivCartella::FindDataUnitByName(const QString &name, bool caseSensitive) const
{
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (const auto &unit : m_units) {
        if (QString::compare(unit->GetName(), name, cs) == 0)
            return unit.get();
    }
    return nullptr;
}

KivDataUnit *KivCartella::FindDataUnitByXmlName(const QString &name, bool caseSensitive) const
{
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (const auto &unit : m_units) {
        if (QString::compare(unit->GetXmlName(), name, cs) == 0)
            return unit.get();
    }
    return nullptr;
}

KivDataUnit *KivCartella::DataUnitAt(int index) const
{
    if (index < 0 || index >= GetDataUnitCount())
        return nullptr;
    return m_units[static_cast<size_t>(index)].get();
}

// Walks the units in display order: pass null for the first one, then the previous result. The key
// is group, id and list position, so group 900, id 5, second in the list gives "900.5.2". Compared
// as text, id 10 comes before id 2. The order is rebuilt at every call, so units may be added
// during a walk; a current unit that was removed ends it, because both the end and an unknown unit
// give null.
KivDataUnit *KivCartella::NextDataUnit(KivDataUnit *current) const
{
    struct Entry
    {
        QString key;
        KivDataUnit *unit;
    };
    std::vector<Entry> order;
    order.reserve(m_units.size());
    int position = 0;
    for (const auto &unit : m_units) {
        ++position;
        order.push_back({QString::number(unit->GetDisplayGroup()) + QLatin1Char('.') +
                             QString::number(unit->GetId()) + QLatin1Char('.') +
                             QString::number(position),
                         unit.get()});
    }
    // Compared as text on purpose: the stored display order of documents depends on it
    // ("1000..." sorts before "990...").
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry &a, const Entry &b) { return a.key < b.key; });
    if (!current)
        return order.empty() ? nullptr : order.front().unit;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i].unit == current)
            return i + 1 < order.size() ? order[i + 1].unit : nullptr;
    }
    return nullptr;
}

void KivCartella::ResetTableViews()
{
    for (const auto &unit : m_units) {
        if (unit->IsTabDati())
            static_cast<KDTabDati *>(unit.get())->NotifyViewResetTable();
    }
}

void KivCartella::ApplyColumnsToKind(int value, const StruVista &columns)
{
    for (const auto &unit : m_units) {
        if (!unit->IsTabDati() || unit->GetFirstInteger() != value)
            continue;
        auto *table = static_cast<KDTabDati *>(unit.get());
        // The structure is changed on a copy and given back as a whole, so the table takes the
        // change through SetStruttura; the views are told afterwards, when the new columns are in
        // place.
        StruTabella structure = table->GetStruttura();
        structure.StoreView(columns);
        table->SetStruttura(structure);
        table->NotifyViewResetTable();
    }
}

// ---- System keys ---------------------------------------------------------------------------

ListaRighe KivCartella::SystemRows() const
{
    // Returns a copy, which is what the undo steps need: later changes to the system table do not
    // alter it. Without a system table the list is empty.
    return m_systemTable ? m_systemTable->GetRighe() : ListaRighe();
}

bool KivCartella::GetSystemKey(QString &value, const QString &section, const QString &key,
                               const QString &subKey) const
{
    // The output is reset before the lookup, so a caller that ignores the result gets an empty
    // text, and in the two variants below 0 or false, instead of an old value.
    value.clear();
    return m_systemTable && m_systemTable->GetRighe().GetSystemKey(value, section, key, subKey);
}

bool KivCartella::GetSystemKeyInt(int &value, const QString &section, const QString &key,
                                  const QString &subKey) const
{
    value = 0;
    return m_systemTable && m_systemTable->GetRighe().GetSystemKeyInt(value, section, key, subKey);
}

bool KivCartella::GetSystemKeyBool(bool &value, const QString &section, const QString &key,
                                   const QString &subKey) const
{
    value = false;
    return m_systemTable && m_systemTable->GetRighe().GetSystemKeyBool(value, section, key, subKey);
}

bool KivCartella::SetSystemKey(const QString &value, const QString &section, const QString &key,
                               const QString &subKey)
{
    // These are the only cases that give false. An unchanged value also gives true, so the result
    // does not tell whether the document was changed.
    if (!m_systemTable || section.isEmpty())
        return false;
    // All rows are copied, one is changed and the whole list is put back. Code that sets many keys
    // does better to work on one copy and store it once, as ScriviDatiBase does.
    ListaRighe rows = m_systemTable->GetRighe();
    // An unchanged value leaves the table alone, so reading and writing settings back does
    // not make the document need saving.
    if (rows.SetSystemKey(value, section, key, subKey))
        m_systemTable->SetRighe(rows);
    return true;
}

bool KivCartella::SetSystemKeyInt(int value, const QString &section, const QString &key,
                                  const QString &subKey)
{
    return SetSystemKey(QString::number(value), section, key, subKey);
}

// Builds the base view of the key table: three address columns and the value column, titled in the
// given language. The column ids are the SYSKEY constants of ListaRighe, through which the key
// lookups address the same cells, so titles may vary with the language but ids may not.
void KivCartella::DefineSystemKeyColumns(StruTabella &structure, LangModuleInfo *language)
{
    StruVista view(NomiCampo::FromCatalogue(AppText(AppText::NOMEVISTABASE), language));
    view.Number = BaseViewNumber;
    view.InsertColumn(
        SystemColumn(AppText(AppText::CD_SYSKEY_ID_KEY1), ListaRighe::SYSKEY_SEZIONE, language));
    view.InsertColumn(
        SystemColumn(AppText(AppText::CD_SYSKEY_ID_KEY2), ListaRighe::SYSKEY_CHIAVE, language));
    view.InsertColumn(SystemColumn(AppText(AppText::CD_SYSKEY_ID_KEY3),
                                   ListaRighe::SYSKEY_SOTTOCHIAVE, language));
    view.InsertColumn(
        SystemColumn(AppText(AppText::CD_SYSKEY_ID_VALUE1), ListaRighe::SYSKEY_VALORE, language));
    structure.StoreView(view);
}

void KivCartella::EnsureSystemTable()
{
    if (m_systemTable)
        return;
    // A table with the system id may already be in the list, for example from a loaded file. It is
    // adopted with its rows; a new empty one would hide the stored settings.
    if (KDTabDati *existing = GetTabDati(KivDataUnit::ID_SYSTEMTABLE)) {
        m_systemTable = existing;
        return;
    }
    auto table = std::make_unique<KDTabDati>(this, KivDataUnit::ID_SYSTEMTABLE);
    LangModuleInfo *language = GetLanguageInfo();
    table->SetNames(NomiCampo::FromCatalogue(AppText(AppText::SYSKEY_NOMETAB), language));
    table->SetDisplayGroup(SystemTableGroup);
    table->SetPersistentRows(true);
    StruTabella structure;
    DefineSystemKeyColumns(structure, language);
    table->SetStruttura(structure);
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    table->SetRighe(rows);
    // The plain pointer is kept before release() empties the smart pointer. m_systemTable is set
    // only when the list really took the table.
    KDTabDati *added = table.get();
    if (AddDataUnit(table.release()))
        m_systemTable = added;
}

// ---- Base data -----------------------------------------------------------------------------

void KivCartella::ScriviDatiBase()
{
    // Works on one copy of the rows and collects in "changed" whether any value differs, so the
    // table is replaced at most once, and not at all when the settings are as stored. The |= does
    // not short-circuit: a change found early does not stop the later keys from being written.
    if (m_systemTable) {
        ListaRighe rows = m_systemTable->GetRighe();
        bool changed = false;
        const auto text = [&](const QString &subKey, const QString &value) {
            changed |= rows.SetSystemKey(value, SectionCartella, KeyDatiBase, subKey);
        };
        const auto number = [&](const QString &subKey, int value) {
            changed |= rows.SetSystemKeyInt(value, SectionCartella, KeyDatiBase, subKey);
        };
        const auto map = [&](const QString &subKey, const ContCampo &value) {
            changed |= rows.SetSystemKeyValue(value, SectionCartella, KeyDatiBase, subKey);
        };
        text(SubIntestazione1, m_datiBase.intestazione1);
        text(SubIntestazione2, m_datiBase.intestazione2);
        // Only the hashed form is ever written; a clear text read from an older file was
        // replaced when it was read.
        m_datiBase.UpgradeLegacyPassword();
        text(SubPassword, m_datiBase.GetStoredPassword());
        number(SubDecimali, m_datiBase.decimaliImporto);
        number(SubArrotonda, m_datiBase.arrotonda);
        number(SubStile, m_datiBase.stileDefault);
        number(SubLangCreazione, m_datiBase.GetCreationLangId());
        number(SubLangCurrent, m_datiBase.GetCurrentLangId());
        number(SubNazione, m_datiBase.nazione);
        number(SubHashMethod, m_datiBase.hashMethod);
        number(SubLastPage, m_datiBase.lastPage);
        map(SubVarChiave, m_datiBase.varLibereChiave);
        map(SubVarValore, m_datiBase.varLibereValore);
        map(SubPrefVisualizza, m_datiBase.prefVisualizza);
        if (changed)
            m_systemTable->SetRighe(rows);
    }
    // Runs after the rows were stored. The copy above was taken at the start, so anything the
    // logic wrote to the system table before SetRighe would be overwritten by that older copy. The
    // units' own preparation comes last and runs even without a system table.
    if (m_action)
        m_action->WritePrintSettings();
    for (const auto &unit : m_units)
        unit->BeforeWrite();
}

void KivCartella::LeggiDatiBase()
{
    const ListaRighe rows = SystemRows();
    // The current-language key serves as the mark that base data were ever stored, since
    // ScriviDatiBase writes it together with the others. Without it the members keep what the
    // constructor gave them. With it all the members below are replaced; a number starts from 0
    // and a text from empty before its key is read.
    if (rows.SystemKeyExists(SectionCartella, KeyDatiBase, SubLangCurrent)) {
        const auto text = [&](const QString &subKey) {
            QString value;
            rows.GetSystemKey(value, SectionCartella, KeyDatiBase, subKey);
            return value;
        };
        const auto number = [&](const QString &subKey) {
            int value = 0;
            rows.GetSystemKeyInt(value, SectionCartella, KeyDatiBase, subKey);
            return value;
        };
        const auto map = [&](const QString &subKey) {
            ContCampo value;
            rows.GetSystemKeyFields(value, SectionCartella, KeyDatiBase, subKey);
            return value;
        };
        m_datiBase.intestazione1 = text(SubIntestazione1);
        m_datiBase.intestazione2 = text(SubIntestazione2);
        m_datiBase.SetStoredPassword(text(SubPassword));
        m_datiBase.decimaliImporto = number(SubDecimali);
        m_datiBase.arrotonda = number(SubArrotonda);
        const int style = number(SubStile);
        // The signal is sent only for a real change and only after the member is set, so a
        // receiver that asks for the default style gets the new one.
        if (style != m_datiBase.stileDefault) {
            m_datiBase.stileDefault = style;
            emit DefaultFontChanged();
        }
        m_datiBase.SetCurrentLangId(number(SubLangCurrent));
        m_datiBase.SetCreationLangId(number(SubLangCreazione));
        m_datiBase.nazione = number(SubNazione);
        m_datiBase.hashMethod = number(SubHashMethod);
        m_datiBase.lastPage = number(SubLastPage);
        m_datiBase.varLibereChiave = map(SubVarChiave);
        m_datiBase.varLibereValore = map(SubVarValore);
        m_datiBase.prefVisualizza = map(SubPrefVisualizza);
        // A password an older version kept in clear must not stay readable in the system
        // keys, where the table view and every export would show it.
        if (m_datiBase.UpgradeLegacyPassword())
            SetSystemKey(m_datiBase.GetStoredPassword(), SectionCartella, KeyDatiBase, SubPassword);
    }
    // Runs after the members were read, so the logic and the units see the loaded base data. Both
    // steps also run for a document whose base data were never stored.
    if (m_action)
        m_action->ReadPrintSettings();
    for (const auto &unit : m_units)
        unit->AfterRead();
}

void KivCartella::SetDatiBaseMembers(const DatiBaseCartella &data)
{
    m_datiBase = data;
}

void KivCartella::SetDatiBase(const DatiBaseCartella &newData, GruppoUndo *undoGroup)
{
    // The first write brings the system rows up to the members as they are now, so the rows saved
    // for undo show the state just before the change. Without it an undo could bring back older
    // settings. The second write, after the members are replaced, stores the new values.
    ScriviDatiBase();
    if (undoGroup && m_systemTable) {
        // All system rows, not only those of the base data: undoing puts the saved rows back
        // as the whole table, and a part of them would delete every other setting.
        OperazioneUndo *operation = undoGroup->AddDocumentOperation(OperazioneUndo::SISTEMA, this);
        operation->SetSavedSystemRows(SystemRows());
    }
    SetDatiBaseMembers(newData);
    ScriviDatiBase();
    SetModified(true);
}

LangModuleInfo *KivCartella::GetLanguageInfo() const
{
    return m_datiBase.GetLanguageInfo();
}

void KivCartella::SetLanguageInfo(LangModuleInfo *language)
{
    m_datiBase.SetLanguageInfo(language);
}

// The creation language is fixed for the document, while GetLanguageInfo gives the language it
// currently shows. CompleteLoading names the columns it adds in this one, and the file information
// lists both.
LangModuleInfo *KivCartella::GetCreationLanguageInfo() const
{
    return LanguageDll::Instance()->GetModuleOrDefault(m_datiBase.GetCreationLocale());
}

QString KivCartella::GetCatalogueText(const MsgBase &entry) const
{
    return entry.GetText(GetLanguageInfo());
}

void KivCartella::CopyPropertiesFrom(KivCartella *other, int flag)
{
    // Copying from itself would gain nothing and is stopped here. Decimals, rounding, password,
    // languages and kind are not touched by this function.
    if (!other || other == this)
        return;
    const DatiBaseCartella &source = other->m_datiBase;
    m_datiBase.intestazione1 = source.intestazione1;
    m_datiBase.intestazione2 = source.intestazione2;
    m_datiBase.stileDefault = source.stileDefault;
    m_datiBase.nazione = source.nazione;
    m_datiBase.hashMethod = source.hashMethod;
    // Free texts are merged by key: a key the document already has keeps its own value. With keys
    // A and B here and B and C in the other, only C is added, at position 3. These lists count
    // from 1.
    const int otherCount = source.varLibereChiave.count();
    for (int i = 1; i <= otherCount; ++i) {
        const QString key = source.varLibereChiave[i];
        // Counted again for each source key, because the list may just have grown; a key that
        // occurs twice in the source is therefore added once.
        const int count = m_datiBase.varLibereChiave.count();
        bool present = false;
        for (int j = 1; j <= count && !present; ++j)
            present = m_datiBase.varLibereChiave[j] == key;
        if (present)
            continue;
        // Key and value go to the same new position. The two lists belong together only by
        // position, so one must never grow without the other.
        m_datiBase.varLibereChiave.SetString(count + 1, key);
        m_datiBase.varLibereValore.SetString(count + 1, source.varLibereValore[i]);
    }
    if (m_action)
        m_action->CopyPreferitiFrom(other, flag);
}

void KivCartella::FillNewFileParams(ParametriNuovoFile &params)
{
    params.tipoFile = m_datiBase.tipoFile;
    params.decimaliImporti = m_datiBase.decimaliImporto;
    params.arrotondamento = m_datiBase.arrotonda;
    params.nazione = m_datiBase.nazione;
    params.locale = m_datiBase.GetCurrentLocale();
    params.decimaliImportiDivisa = m_datiBase.decimaliImporto;
    // Asked last, so that the kind can add its own options or replace the common values set above.
    if (m_action)
        m_action->GetOptions(params);
}

// ---- Loading and new documents -----------------------------------------------------------

bool KivCartella::AttachSystemTable()
{
    // Used for a loaded document, where the system table has to come from the file: unlike
    // EnsureSystemTable, it creates none and fails without it. It also fails when no logic is set,
    // because only the kind can find its tables.
    KDTabDati *table = GetTabDati(KivDataUnit::ID_SYSTEMTABLE);
    if (!table)
        return false;
    m_systemTable = table;
    table->SetDerived(false);
    return m_action ? m_action->AttachDataUnits() : false;
}

void KivCartella::CompleteLoading()
{
    // The base data should have been read before: the creation language is used here for the
    // column names, and the rounding further below.
    const NomiCampo sectionNames =
        NomiCampo::FromCatalogue(AppText(AppText::CD_BASE_SECTION), GetCreationLanguageInfo());
    for (const auto &unit : m_units) {
        if (!unit->IsTabDati())
            continue;
        auto *table = static_cast<KDTabDati *>(unit.get());
        int index = -1;
        // Only the answer counts; the index is not used. Tables that already have the section
        // column are left as they are, so a second run adds nothing.
        if (table->GetStruttura().GetColonne().FindColumn(SectionColumnId, index))
            continue;
        StruTabella structure = table->GetStruttura();
        StruVista column;
        column.InsertColumn(TipoDefCampo(sectionNames, SectionColumnId,
                                         TipoDatoCampo(TipoDatoCampo::Text), SectionColumnWidth));
        structure.AppendColumnsAll(column);
        table->SetStruttura(structure);
    }
    if (m_systemTable) {
        int index = -1;
        if (m_systemTable->GetStruttura().GetColonne().FindColumn(ListaRighe::SYSKEY_VALORE,
                                                                  index)) {
            StruTabella structure = m_systemTable->GetStruttura();
            structure.SetColumnAttributeAll(ListaRighe::SYSKEY_VALORE, TipoDefCampo::AttrMaxLength,
                                            QString());
            m_systemTable->SetStruttura(structure);
        }
    }
    // The rounding is handed over before the upgrade, so the kind already has this document's
    // rounding when it converts old content.
    if (m_action) {
        m_action->SetArrotondaSu05(m_datiBase.arrotonda);
        m_action->UpgradeDocument();
    }
}

bool KivCartella::InitNewDocument()
{
    // The locale is replaced by that of the language module actually found, so that texts and
    // stored language agree. Both locales must be set before the system table is created, because
    // its name and column titles are taken from the document's language.
    const LangModuleInfo *module =
        LanguageDll::Instance()->GetModuleOrDefault(m_datiBase.GetCreationLocale());
    const QLocale locale = module ? module->GetLocale() : m_datiBase.GetCreationLocale();
    m_datiBase.SetCreationLocale(locale);
    m_datiBase.SetCurrentLocale(locale);
    EnsureSystemTable();
    return m_action ? m_action->CreateDataUnits() : false;
}

void KivCartella::CommitMemorizedTable()
{
    KDTabDati *work = GetTabDati(KivDataUnit::ID_MEMORIZED);
    // The table's modified flag is what marks edits still to be handed over, so a second call does
    // nothing. This also means that clearing the flag by other means, as SetModified(false) on the
    // document does for its units, makes this function skip the edits.
    if (!work || !work->IsModified())
        return;
    // The edited rows go back to the table they came from. If that table no longer exists they
    // have nowhere to go, and the flag is cleared all the same.
    if (KDTabDati *source = GetTabDati(work->GetMemorizedSourceId()))
        source->SetRigheMemorizzate(work->GetRighe());
    work->SetModified(false);
}

// ---- Extract, memorized-rows and file-information tables ----------------------------------

KDTabDati *KivCartella::GetDerivedTable(int newId, int sourceId)
{
    // Prepares the one working table with newId, reused at each call, in the shape of the source.
    // The source must be a different table: a working table that is its own source would have its
    // rows emptied here. The callers exclude that case before calling.
    KDTabDati *source = GetTabDati(sourceId);
    if (!source)
        return nullptr;
    KDTabDati *table = GetTabDati(newId);
    if (table) {
        ListaRighe empty;
        empty.SetTipo(ListaRighe::TIPO_RIGHE);
        table->SetRighe(empty);
    } else {
        auto created = std::make_unique<KDTabDati>(this, newId);
        created->SetKeyColumn2(source->GetKeyColumn2());
        created->SetKeyColumn(source->GetKeyColumn());
        table = created.get();
        if (!AddDataUnit(created.release()))
            return nullptr;
    }
    // The guard lives until the function returns, so names, source ids and structure all change
    // within its scope.
    kiv::TableResetGuard reset(table);
    // The same table is used again for other sources and purposes, so links left from its earlier
    // use are cleared; the caller sets the one that applies. An old link would make
    // OpenMemorizedTable refuse the table as a source, or send edited rows to the wrong table.
    table->SetExtractSourceId(0);
    table->SetMemorizedSourceId(0);
    LangModuleInfo *language = GetLanguageInfo();
    if (newId == KivDataUnit::ID_EXTRACT) {
        table->SetDisplayGroup(ExtractTableGroup);
        table->SetNames(NomiCampo::FromCatalogue(AppText(AppText::ESTRAI_NOMETAB), language));
    } else if (newId == KivDataUnit::ID_MEMORIZED) {
        table->SetDisplayGroup(MemorizedTableGroup);
        table->SetNames(NomiCampo::FromCatalogue(AppText(AppText::ESEMPI_NOMETAB), language));
    }
    table->SetStruttura(source->GetStruttura());
    return table;
}

KDTabDati *KivCartella::GetExtractTable(int sourceId)
{
    KDTabDati *source = GetTabDati(sourceId);
    if (!source)
        return nullptr;
    // An extract of the extract table is the table itself. Going on would empty it before its rows
    // could be copied.
    if (sourceId == KivDataUnit::ID_EXTRACT)
        return source;
    KDTabDati *table = GetDerivedTable(KivDataUnit::ID_EXTRACT, sourceId);
    if (!table)
        return nullptr;
    table->SetIdName(AppText(AppText::ESTRAI_NOMETAB).GetText());
    ListaRighe rows = source->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        // Rows of the extract are copies. Each is protected against editing and remembers its
        // index in the source, counted from 0 at this moment; rows later inserted or deleted in
        // the source do not correct these indexes.
        TipoRiga row = rows.At(i);
        row.SetProtezione(TipoRiga::PROT_PROTETTA);
        row.SetRigaOrigine(i);
        rows.SetRiga(i, row);
    }
    table->SetRighe(rows);
    table->SetExtractSourceId(sourceId);
    const NomiCampo names =
        NomiCampo::FromCatalogue(AppText(AppText::ESTRAI_NOMETAB), GetLanguageInfo());
    table->SetName(names.Header + QLatin1String(" (") + source->GetDisplayName() +
                   QLatin1Char(')'));
    // The table as a whole stays unprotected, since protection lies on the single rows. It is
    // marked as derived because its content comes from another table.
    table->SetProtected(false);
    table->SetDerived(true);
    table->NotifyViewResetTable();
    return table;
}

KDTabDati *KivCartella::OpenMemorizedTable(int sourceId)
{
    KDTabDati *source = GetTabDati(sourceId);
    // Working tables cannot be a source: neither the memorized-rows table itself nor a table that
    // now shows an extract or memorized rows of another. Their rows belong elsewhere, so edits
    // would be handed back to the wrong place.
    if (!source || sourceId == KivDataUnit::ID_MEMORIZED || source->GetExtractSourceId() != 0 ||
        source->GetMemorizedSourceId() != 0)
        return nullptr;
    // There is one memorized-rows table for the whole document, and the next call empties it.
    // Edits of the table shown until now must reach their source first.
    CommitMemorizedTable();
    KDTabDati *table = GetDerivedTable(KivDataUnit::ID_MEMORIZED, sourceId);
    if (!table)
        return nullptr;
    const NomiCampo names =
        NomiCampo::FromCatalogue(AppText(AppText::ESEMPI_NOMETAB), GetLanguageInfo());
    table->SetNames(names);
    table->SetMemorizedSourceId(sourceId);
    // The rows are copied and given the type of ordinary rows, because here they are the table's
    // normal content. On commit they go back through SetRigheMemorizzate.
    if (source->GetRigheMemorizzate().GetCount() > 0) {
        ListaRighe rows = source->GetRigheMemorizzate();
        rows.SetTipo(ListaRighe::TIPO_RIGHE);
        table->SetRighe(rows);
    }
    // A source without memorized rows still gets one empty row to type into.
    if (table->GetRowCount() == 0)
        table->AppendEmptyRow();
    table->SetName(QStringLiteral("%1 (%2)").arg(names.Header, source->GetDisplayName()));
    table->SetProtected(false);
    table->SetDerived(true);
    // Nothing was edited yet: a commit now would only write the same rows back.
    table->SetModified(false);
    return table;
}

void KivCartella::DefineFileInfoColumns(KDTabDati *table)
{
    if (!table)
        return;
    LangModuleInfo *language = GetLanguageInfo();
    StruVista base(NomiCampo::FromCatalogue(AppText(AppText::NOMEVISTABASE), language));
    base.Number = BaseViewNumber;
    AddBaseColumns(base, language);
    struct Column
    {
        int text;
        int id;
        int width;
        bool hiddenInBase;
    };
    // The order here is the order in which the columns are inserted. The last three, hidden in the
    // base view, are the XML counterparts of the section, identifier and value columns; they exist
    // in both views, so their cells can be filled whichever view is current.
    const Column columns[] = {
        {AppText::CD_STAT_SECTION_TEXT, StruFileInfo::COL_SECTION, 400, false},
        {AppText::CD_STAT_ID, StruFileInfo::COL_ID, 400, false},
        {AppText::CD_STAT_DESCRIPTION, StruFileInfo::COL_DESCRIPTION, 800, false},
        {AppText::CD_STAT_VALUE, StruFileInfo::COL_VALUE, 900, false},
        {AppText::CD_STAT_SECTION_XML, StruFileInfo::COL_SECTION_XML, 600, true},
        {AppText::CD_STAT_ID_XML, StruFileInfo::COL_ID_XML, 600, true},
        {AppText::CD_STAT_VALUE_XML, StruFileInfo::COL_VALUE_XML, 900, true},
    };
    for (const Column &column : columns) {
        TipoDefCampo definition(NomiCampo::FromCatalogue(AppText(column.text), language), column.id,
                                TipoDatoCampo(TipoDatoCampo::Text), column.width);
        definition.Visible = !column.hiddenInBase;
        base.InsertColumn(definition);
    }
    // The complete view is a copy of the base view, so both have the same columns and differ only
    // in number, names and visibility.
    StruVista complete = base;
    complete.SetNames(NomiCampo::FromCatalogue(AppText(AppText::NOMEVISTACOMPLETA), language),
                      true);
    complete.Number = CompleteViewNumber;
    for (const Column &column : columns)
        complete.SetColumnVisible(column.id, true);
    // Stored base, complete, base again: the base view first, and the current column list a
    // copy of it.
    StruTabella structure;
    structure.StoreView(base);
    structure.StoreView(complete);
    structure.StoreView(base);
    structure.SetCurrentView(BaseViewNumber);
    table->SetStruttura(structure);
}

KDTabDati *KivCartella::GetFileInfoTable(StruFileInfo &info)
{
    // File information is shown in the extract table's place, so building it replaces an extract
    // that was open. Columns, rows and source links are all reset, because the table may still
    // carry those of the extract.
    KDTabDati *table = GetTabDati(KivDataUnit::ID_EXTRACT);
    if (!table) {
        auto created = std::make_unique<KDTabDati>(this, KivDataUnit::ID_EXTRACT);
        table = created.get();
        if (!AddDataUnit(created.release()))
            return nullptr;
    }
    DefineFileInfoColumns(table);
    ListaRighe empty;
    empty.SetTipo(ListaRighe::TIPO_RIGHE);
    table->SetRighe(empty);
    table->SetExtractSourceId(0);
    table->SetMemorizedSourceId(0);
    table->SetDisplayGroup(ExtractTableGroup);
    table->SetNames(
        NomiCampo::FromCatalogue(AppText(AppText::STATISTICA_NOMETAB), GetLanguageInfo()));
    table->SetProtected(false);
    table->SetDerived(info.GetFlag3());
    return table;
}

void KivCartella::FillFileInfoTable(StruFileInfo &info)
{
    KDTabDati *table = GetFileInfoTable(info);
    if (!table)
        return;
    // The info object keeps the table for its caller: BuildFileInfoTable returns it from there. If
    // no table could be made this line is not reached.
    info.SetTable(table);
    {
        // The inner block ends the guard's life before the table is protected. The caption, when
        // there is one, replaces the names set in GetFileInfoTable.
        kiv::TableResetGuard reset(table);
        table->SetRighe(info.GetRighe());
        if (info.HasCaption())
            table->SetNames(NomiCampo::FromCatalogue(info.GetCaption(), GetLanguageInfo()));
    }
    // The result is for reading only: DeleteRows refuses a protected table and CopyDataFrom leaves
    // it out of a merge.
    table->SetProtected(true);
}

void KivCartella::BuildFileInfo(StruFileInfo &info)
{
    // Brings the system rows in line with the members first, so whatever is read from the tables
    // below matches the base data shown.
    ScriviDatiBase();
    if (MsgMgr *manager = kiv::GetDocumentMsgMgr())
        manager->SetMsgDisplay(true);
    LangModuleInfo *language = GetLanguageInfo();
    const auto item = [&info](int code, const QString &value, int kind = 0) {
        info.AddItem(AppText(code), value, kind, 0);
    };

    // 1. Base section.
    info.SetSection(AppText(AppText::STAT_SECTION_BASE));
    info.AddTitle(AppText(AppText::STAT_TITOLO), QString());
    // Taken once for both rows: two separate readings around midnight could give a date and a time
    // that do not belong together.
    const QDateTime now = kiv::CurrentDateTime();
    item(AppText::STAT_DATE, now.toString(QStringLiteral("yyyyMMdd")), StruFileInfo::VALORE_DATA);
    item(AppText::STAT_TIME, now.toString(QStringLiteral("hhmmsszzz")), StruFileInfo::VALORE_ORA);
    item(AppText::STAT_PROGRAMVERSION, GetProgramVersionString());
    // Remembers where the total hash will stand. With n rows present, the next one gets index n.
    // The row is added empty now and filled in step 9, which works only as long as later steps add
    // rows after it and insert none before it.
    const int hashRow = info.GetRighe().GetCount();
    item(AppText::STAT_HASHTOTALE, QString());
    info.AddEmptyRow();

    // 2. The file.
    info.AddTitle(AppText(AppText::STAT_CARTELLA_NOME), QString());
    const QString fileName = GetFileName();
    item(AppText::STAT_CARTELLA_FILE, TipoFile::NormalizzaPath(fileName));
    // One text holds both parts: its first eight characters are shown as the date, the rest as the
    // time. A document without a file gives an empty text, and so two empty values.
    const QString modified = fileName.isEmpty() ? QString() : TipoFile::DataModifica(fileName);
    item(AppText::STAT_CARTELLA_SAVEDATE, modified.left(8), StruFileInfo::VALORE_DATA);
    item(AppText::STAT_CARTELLA_SAVETIME, modified.mid(8), StruFileInfo::VALORE_ORA);
    item(AppText::STAT_CARTELLA_FILESIZE,
         fileName.isEmpty() ? QString() : QString::number(TipoFile::DimensioneFile(fileName)));
    info.AddItemYesNo(AppText(AppText::STAT_CARTELLA_FILEPWDPROTECTED), m_datiBase.HasPassword());
    item(AppText::STAT_CARTELLA_INTESTAZIONE1, m_datiBase.intestazione1);
    item(AppText::STAT_CARTELLA_INTESTAZIONE2, m_datiBase.intestazione2);
    info.AddItemNumber(AppText(AppText::STAT_CARTELLA_DECIMALIIMPORTI), m_datiBase.decimaliImporto);

    // 3. Rounding.
    const QString rounding = QString::number(m_datiBase.arrotonda) + QLatin1Char(':');
    // The value is the method's number, a colon and its name, so method 1 starts with "1:". The
    // first text uses the document's language, the second the default module's, so the second does
    // not change with the document's language.
    info.AddItemTexts(AppText(AppText::STAT_CARTELLA_ARROTONDA05SU),
                      rounding + CArrotonda::GetMethodName(m_datiBase.arrotonda, language),
                      rounding +
                          CArrotonda::GetMethodName(m_datiBase.arrotonda,
                                                    LanguageDll::Instance()->DefaultModule()),
                      0);

    // 4. Languages.
    const auto languageItem = [&info](int code, const QLocale &locale) {
        // A language without a module, or whose module lacks the name or code, is described by
        // Qt's own locale data instead, so the row still has a value.
        const LangModuleInfo *module = LanguageDll::Instance()->FindModule(locale);
        const QString name = module && !module->GetLanguageNameLocal().isEmpty()
                                 ? module->GetLanguageNameLocal()
                                 : locale.nativeLanguageName();
        const QString code3 = module && !module->GetLanguageCode3().isEmpty()
                                  ? module->GetLanguageCode3()
                                  : locale.name();
        info.AddItemTexts(AppText(code), name, code3, 0);
    };
    languageItem(AppText::STAT_CARTELLA_LANGID_CURRENT, m_datiBase.GetCurrentLocale());
    languageItem(AppText::STAT_CARTELLA_LANGID_CREAZIONE, m_datiBase.GetCreationLocale());

    // 5. Versions.
    item(AppText::STAT_PROGRAMVERSION_CREATED, m_versionCreated);
    item(AppText::STAT_PROGRAMVERSION_LASTSAVED, m_versionLastSaved);
    item(AppText::STAT_PROGRAMVERSION_MAXSAVED, m_versionMaxSaved);

    // 6. The kind.
    const IdApplicazione &type = m_datiBase.tipoFile;
    const kiv::FileTypeDescription &describe = TypeDescription();
    const QString description = describe ? describe(type, language) : QString();
    item(AppText::STAT_CREAZIONE_TIPO, type.ToString());
    // Without an installed description the text is the group number and a space; trimming removes
    // that space, so group 100 shows as "100".
    item(AppText::STAT_CREAZIONE_GR,
         QString(QString::number(type.GetGroup()) + QLatin1Char(' ') + description).trimmed());
    item(AppText::STAT_CREAZIONE_APP, QString::number(type.GetNumber()));
    item(AppText::STAT_CREAZIONE_VERSIONE, QString::number(type.GetVersion()));
    info.AddEmptyRow();

    // 7. Free texts.
    info.SetSection(AppText(AppText::STAT_VARIA_VARLIBERE));
    info.AddTitle(AppText(AppText::STAT_VARIA_VARLIBERE), QString());
    const int freeTexts = m_datiBase.varLibereChiave.count();
    // The free-text lists count from 1, and key and value belong together by position. The key
    // serves as both identifier texts, since the user's own words have no catalogue entry. The
    // setters prepare a row, which AddRow then appends.
    for (int i = 1; i <= freeTexts; ++i) {
        const QString key = m_datiBase.varLibereChiave[i];
        info.SetIdNames(key, key);
        const QString value = m_datiBase.varLibereValore[i];
        info.SetValueTexts(value, value);
        info.SetRowStyle(0);
        info.AddRow();
    }
    info.AddEmptyRow();

    // 8. The kind's own sections, which add their tables' hashes.
    if (m_action)
        m_action->AddFileInfoRows(info);

    // 9. The hash over every table the kind hashed.
    ListaRighe &rows = info.Righe();
    // Must come after the kind's sections, because each table's hashes enter the total there.
    // Filled earlier, the row would show a total without them.
    rows.SetCampo(hashRow, StruFileInfo::COL_VALUE, info.GetHash());
    rows.SetCampo(hashRow, StruFileInfo::COL_VALUE_XML, info.GetHash());

    // 10.
    FillFileInfoTable(info);
}

KDTabDati *KivCartella::BuildFileInfoTable()
{
    StruFileInfo info(this);
    info.SetFlag2(true);
    BuildFileInfo(info);
    return info.GetTable();
}

KDTabDati *KivCartella::BuildExportFileInfoTable(bool rechecked)
{
    // The info object lives only for this call; the table it points to belongs to the document, so
    // the returned pointer stays valid after it is gone.
    StruFileInfo info(this);
    info.SetFlag2(rechecked);
    info.SetRecheckDone(rechecked);
    BuildFileInfo(info);
    return info.GetTable();
}

void KivCartella::AddTableInfoRows(StruFileInfo &info, KDTabDati *table,
                                   const ContCampo &hashColumns)
{
    if (!table)
        return;
    // Rows added from here on belong to a section named after the table, by its name and its XML
    // name.
    info.SetSectionNames(table->GetName(), table->GetXmlName());
    info.AddEmptyRow();
    const auto item = [&info](int code, const QString &value) {
        info.AddItem(AppText(code), value, 0, 0);
    };
    item(AppText::STAT_TABELLA_NOME, table->GetName());
    item(AppText::STAT_TABELLA_NOMEXML, table->GetXmlName());
    item(AppText::STAT_TABELLA_HEADER, table->GetDisplayName());
    const ListaRighe &rows = table->GetRighe();
    // The argument of CountRows selects the kind of row: 0 errors, 1 warnings, 2 protected, 3
    // locked.
    const int errors = rows.CountRows(0);
    const int warnings = rows.CountRows(1);
    const int protectedRows = rows.CountRows(2);
    const int lockedRows = rows.CountRows(3);
    QString completeHash;
    QString lockedHash;
    // Without hash columns the table adds nothing to the document's total and gets no hash rows.
    // Otherwise one chain covers the complete table and one the locked rows.
    if (hashColumns.count() > 0) {
        rows.HashChain(completeHash, hashColumns, false);
        rows.HashChain(lockedHash, hashColumns, true);
        // The full hashes go into the total before they are cut to 32 characters for display.
        // Swapping these steps would change the total of every document.
        info.AddHash(completeHash);
        info.AddHash(lockedHash);
        completeHash = completeHash.left(32);
        lockedHash = lockedHash.left(32);
    }
    item(AppText::STAT_VARIA_RIGHE_NUMERO, QString::number(rows.GetCount()));
    if (!completeHash.isEmpty())
        item(AppText::STAT_VARIA_HASHCOMPLETO, completeHash);
    item(AppText::STAT_VARIA_RIGHE_ERRORI, QString::number(errors));
    item(AppText::STAT_VARIA_RIGHE_WARNING, QString::number(warnings));
    item(AppText::STAT_VARIA_RIGHEPROTETTE, QString::number(protectedRows));
    item(AppText::STAT_VARIA_RIGHEBLOCCATE, QString::number(lockedRows));
    if (!lockedHash.isEmpty())
        item(AppText::STAT_VARIA_HASHBLOCCATE, lockedHash);
}

// ---- Row operations with undo --------------------------------------------------------------

int KivCartella::DeleteRows(KDTabDati *table, int first, int count, bool recordUndo)
{
    if (!table)
        return 0;
    if (table->IsProtected()) {
        Post(AppMsg(AppMsg::ERR_TABPROT), this);
        return 0;
    }
    const int rowCount = table->GetRowCount();
    // A start outside the table deletes nothing and gives no message, unlike the two protection
    // cases.
    if (first < 0 || first >= rowCount)
        return 0;
    // A count of 0 or less means one row. In a table of 5 rows, first 3 and count 4 would end at
    // 6, and the next line limits the end to 4, so rows 3 and 4 go.
    int last = count > 0 ? first + count - 1 : first;
    last = qMin(last, rowCount - 1);
    // One protected row in the range stops the whole deletion; nothing is removed in part.
    if (table->HasRigheProtette(first, last)) {
        Post(AppMsg(AppMsg::ERR_RIGHEPROT), this);
        return 0;
    }

    std::unique_ptr<GruppoUndo> step;
    OperazioneUndo *operation = nullptr;
    if (recordUndo && m_storiaUndo.IsRecording()) {
        step = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_RIGHECANCELLA));
        operation = step->AddOperation(OperazioneUndo::RIGHE_CANCELLATE, table, first, 1);
    }

    // The rows as they are before the kind sees them leave; the table's row removal tells the
    // views, asks the kind about every row and names the table in the history.
    const ListaRighe before = table->GetRighe();
    table->RemoveRighe(first, last - first + 1);
    // The rows are taken from the copy, as the table no longer has them, and saved with their old
    // indexes so that an undo can put them back in place. They are given to the history as pending
    // rows even when no undo step is recorded.
    for (int i = first; i <= last; ++i) {
        const TipoRiga &row = before.At(i);
        m_storiaUndo.AddPendingRow(row);
        if (operation)
            operation->AddSavedRow(row, i);
    }

    // A table is never left without rows by this function, so there is still a row to type into.
    if (table->GetRowCount() == 0) {
        table->AppendEmptyRow();
        // Recorded after the deletion, so an undo removes the placeholder before the deleted
        // rows come back.
        if (step)
            step->AddOperation(OperazioneUndo::RIGHE_INSERITE, table, 0, 1);
    }
    // The history takes the step over with release(). The result 1 means that the deletion was
    // done, not how many rows went.
    if (step)
        m_storiaUndo.AddGroup(step.release());
    table->SetModified(true);
    return 1;
}

bool KivCartella::InsertRows(KDTabDati *table, int position, const ListaRighe &rows,
                             bool recordUndo, const MsgBase &caption)
{
    const int count = rows.GetCount();
    if (!table || count == 0)
        return false;
    // A position outside the table means its end. The corrected value is also the one recorded for
    // undo below.
    if (position < 0 || position > table->GetRowCount())
        position = table->GetRowCount();

    // Two steps for each row: one for inserting it, one for the logic's reaction in the second
    // loop.
    WaitToolOperation progress(AppText(AppText::WAIT_OPERAZIONEINCORSO).GetText(), 2L * count);
    // Each row goes in through the table, which announces it to the views at its place and
    // numbers it from the table's counter.
    for (int i = 0; i < count; ++i) {
        // The offset keeps the list's order: three rows at position 5 land at 5, 6 and 7. With a
        // fixed position they would end up reversed.
        table->InsertRighe(position + i, rows.At(i), true);
        ProgressStep();
    }
    // A second loop, so that the logic meets the first new row when the whole block is already in
    // place and can see its neighbours.
    if (KivAction *action = m_action.get()) {
        for (int i = 0; i < count; ++i) {
            action->CallRowEntered(table->GetId(), position + i, WholeRow);
            ProgressStep();
        }
    }
    // One operation covers the whole block, so a single undo takes out all the inserted rows.
    if (recordUndo && m_storiaUndo.IsRecording()) {
        auto step = std::make_unique<GruppoUndo>(this, caption);
        step->AddOperation(OperazioneUndo::RIGHE_INSERITE, table, position, count);
        m_storiaUndo.AddGroup(step.release());
    }
    return true;
}

bool KivCartella::AppendRows(KDTabDati *table, const ListaRighe &rows, bool recordUndo,
                             const MsgBase &caption)
{
    if (!table)
        return false;
    return InsertRows(table, table->GetRowCount(), rows, recordUndo, caption);
}

bool KivCartella::ReplaceRow(KDTabDati *table, int row, const TipoRiga &newRow)
{
    TipoRiga previous;
    // A step for a row that does not exist would put a row back where none stood.
    if (!table || !table->GetRiga(row, previous))
        return false;
    // The step is built from the previous row and is in the history before the table changes the
    // row.
    if (m_storiaUndo.IsRecording()) {
        auto step = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_MODIFICA));
        OperazioneUndo *operation =
            step->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, table, row, 1);
        operation->AddSavedRow(previous, row);
        m_storiaUndo.AddGroup(step.release());
    }
    table->SetRiga(row, newRow);
    table->SetModified(true);
    return true;
}

GruppoUndo *KivCartella::RecordTableForUndo(GruppoUndo *group, KDTabDati *table,
                                            bool withSystemKeys, bool withMemorized)
{
    // Unstored base data are written into the system rows first, so the saved rows are current.
    // The group stays the caller's: operations are added to it, but putting it into the history is
    // not done here. Without recording, or without group or table, it comes back as it was.
    ScriviDatiBase();
    if (!m_storiaUndo.IsRecording() || !group || !table)
        return group;
    OperazioneUndo *rows = group->AddOperation(OperazioneUndo::TABELLA, table);
    rows->SetSavedRows(table->GetRighe());
    if (withSystemKeys && m_systemTable)
        rows->SetSavedSystemRows(SystemRows());
    if (withMemorized) {
        OperazioneUndo *memorized = group->AddOperation(OperazioneUndo::RIGHE_MEMORIZZATE, table);
        memorized->SetSavedRows(table->GetRigheMemorizzate());
    }
    return group;
}

GruppoUndo *KivCartella::RecordDocumentForUndo(const MsgBase &caption, int /*flag*/)
{
    if (!m_storiaUndo.IsRecording())
        return nullptr;
    ScriviDatiBase();
    auto step = std::make_unique<GruppoUndo>(this, caption);
    OperazioneUndo *system = step->AddDocumentOperation(OperazioneUndo::SISTEMA, this);
    system->SetSavedSystemRows(SystemRows());
    // The system table is left out because its rows were saved just above. Each other data table
    // is saved twice, once with its rows and once with its memorized rows, because these are
    // separate lists.
    for (const auto &unit : m_units) {
        if (!unit->IsTabDati() || unit.get() == m_systemTable)
            continue;
        auto *table = static_cast<KDTabDati *>(unit.get());
        step->AddOperation(OperazioneUndo::TABELLA, table)->SetSavedRows(table->GetRighe());
        step->AddOperation(OperazioneUndo::RIGHE_MEMORIZZATE, table)
            ->SetSavedRows(table->GetRigheMemorizzate());
    }
    // The plain pointer is taken before release() clears the smart one. The history owns the step,
    // so the caller may add to the returned group but must not delete it. Null when the history
    // did not accept it.
    GruppoUndo *result = step.get();
    return m_storiaUndo.AddGroup(step.release()) ? result : nullptr;
}

bool KivCartella::RecordSystemKeysForUndo(const MsgBase &caption, const QString & /*section*/,
                                          const QString & /*key*/, const QString & /*subKey*/)
{
    if (!m_storiaUndo.IsRecording())
        return false;
    ScriviDatiBase();
    auto step = std::make_unique<GruppoUndo>(this, caption);
    // Every system row whatever the filter: the undo puts the saved rows back as the whole
    // table, and the rows of one section alone would delete all the others.
    OperazioneUndo *operation = step->AddDocumentOperation(OperazioneUndo::SISTEMA, this);
    operation->SetSavedSystemRows(SystemRows());
    return m_storiaUndo.AddGroup(step.release());
}

// ---- Logic ---------------------------------------------------------------------------------

void KivCartella::SetAction(std::unique_ptr<KivAction> action)
{
    // Replaces the logic and destroys the earlier one. It has to be set before AttachSystemTable
    // or InitNewDocument, which both return false without it.
    m_action = std::move(action);
}

void KivCartella::UpdateTotals()
{
    if (m_action)
        m_action->UpdateTotals(true);
}

// ---- Modified state ------------------------------------------------------------------------

void KivCartella::SetModified(bool flag)
{
    m_modified = flag;
    if (flag) {
        // The time is in minutes since the first reading, so it can be 0 for a document changed in
        // the first minute, the same value an unmodified one has. Ask m_modified for the state,
        // not the time.
        m_modificationTime = kiv::GetMinutesSinceStart();
    } else {
        m_modificationTime = 0;
        // Only clearing goes down to the units; setting the flag leaves theirs alone.
        // CommitMemorizedTable relies on such a flag, so pending memorized rows must be committed
        // before the document is marked unmodified.
        for (const auto &unit : m_units)
            unit->SetModified(false);
    }
    emit CartellaModified(flag);
}

void KivCartella::SetReadOnly()
{
    m_readOnly = true;
    // The modified state has not changed; the signal is sent again so that receivers can refresh
    // what depends on the read-only state, such as the mark that GetCaption adds.
    emit CartellaModified(m_modified);
}

ListaRighe *KivCartella::GetRowList(int id)
{
    // Ids count from 1: id 1 is the array's index 0. An id outside the range gives null.
    if (id < 1 || id > RowListCount)
        return nullptr;
    return &m_rowLists[static_cast<size_t>(id - 1)];
}

const ListaRighe *KivCartella::GetRowList(int id) const
{
    if (id < 1 || id > RowListCount)
        return nullptr;
    return &m_rowLists[static_cast<size_t>(id - 1)];
}

// ---- File, names and title -----------------------------------------------------------------

QString KivCartella::GetFileName() const
{
    return m_file.GetNomeFile();
}

QString KivCartella::GetDirectory() const
{
    // The file's own directory comes first; the default directory serves only until the document
    // has one.
    const QString directory = TipoFile::EstraiPath(GetFileName());
    return directory.isEmpty() ? m_defaultDirectory : directory;
}

QString KivCartella::AggiungiPathCartella(const QString &name) const
{
    return TipoFile::AggiungiPath(name, GetDirectory());
}

QString KivCartella::CambiaPathCartella(const QString &name) const
{
    return TipoFile::CambiaPath(name, GetDirectory());
}

QString KivCartella::RimuoviPathCartella(const QString &name) const
{
    return TipoFile::RimuoviPath(name, GetDirectory());
}

bool KivCartella::SetDefaultDirectory(const QString &directory)
{
    // Once the document has a file, its directory decides, so a default is refused instead of
    // being stored without effect.
    if (!GetFileName().isEmpty())
        return false;
    m_defaultDirectory = directory;
    return true;
}

void KivCartella::ResetAsNew()
{
    // The lock is released while the file object still knows its file; the fingerprint and the
    // name are cleared after that. From here on the document counts as never saved and gets a new
    // number for its title.
    m_file.Sblocca();
    m_file.SetImprontaLetta(TipoFile::Impronta());
    m_file.SetNomeFile(QString());
    m_readOnly = false;
    m_converted = false;
    m_datiBase.numeroNuovoDocumento = NewDocumentCounter()++;
}

QString KivCartella::GetTitle(bool withExtension) const
{
    const QString fileName = GetFileName();
    // A document with a file returns the full file name, extension included, whatever the argument
    // says. Only the title built for an unsaved document depends on it.
    if (!fileName.isEmpty())
        return fileName;
    const kiv::FileTypeDescription &describe = TypeDescription();
    QString title = describe ? describe(m_datiBase.tipoFile, GetLanguageInfo())
                             : m_datiBase.tipoFile.ToString();
    // Number 3 gives the kind's description followed by " - 3", then ".ac2" if asked for. A number
    // below 1 means that none was assigned. The result is passed through NomeFileValido because it
    // also serves as a proposed file name.
    if (m_datiBase.numeroNuovoDocumento >= 1)
        title += QLatin1String(" - ") + QString::number(m_datiBase.numeroNuovoDocumento);
    if (withExtension)
        title += QLatin1String(".ac2");
    return TipoFile::NomeFileValido(title);
}

QString KivCartella::GetCaption() const
{
    QString caption;
    const QString fileName = GetFileName();
    // The file name comes first, then the two header texts, and the title only for an unsaved
    // document without a first header. Only the file name and the title are abbreviated.
    if (!fileName.isEmpty()) {
        caption = TipoFile::AbbreviaPath(fileName, CaptionAbbreviation);
    } else if (!m_datiBase.intestazione1.isEmpty()) {
        caption = m_datiBase.intestazione1;
        if (!m_datiBase.intestazione2.isEmpty())
            caption += QLatin1String(" - ") + m_datiBase.intestazione2;
    } else {
        caption = TipoFile::AbbreviaPath(GetTitle(false), CaptionAbbreviation);
    }
    if (m_readOnly)
        caption += QLatin1String(" [") + AppText(AppText::CAPTION_FILEREADONLY).GetText() +
                   QLatin1Char(']');
    return caption;
}

// ---- Copy, merge and comparison ------------------------------------------------------------

bool KivCartella::IsCompatibleWith(const KivCartella *other) const
{
    if (!other)
        return false;
    const IdApplicazione &a = m_datiBase.tipoFile;
    const IdApplicazione &b = other->m_datiBase.tipoFile;
    if (a == b)
        return true;
    const auto inSet = [](const IdApplicazione &id, std::initializer_list<int> group,
                          std::initializer_list<int> numbers) {
        // Both parts must match: the group is in the first list and the number in the second.
        return std::find(group.begin(), group.end(), id.GetGroup()) != group.end() &&
               std::find(numbers.begin(), numbers.end(), id.GetNumber()) != numbers.end();
    };
    const auto both = [&](std::initializer_list<int> group, std::initializer_list<int> numbers) {
        return inSet(a, group, numbers) && inSet(b, group, numbers);
    };
    // Different kinds fit only within one group. In group 130, numbers 100 and 110 fit together,
    // but 100 and 120 do not; in group 100, 120 and 130 do. Group 130 with group 110 is refused
    // even if the numbers are equal. In group 400 the number does not matter.
    return both({130}, {100, 110}) || both({110}, {100, 110}) ||
           both({100}, {100, 110, 120, 130}) || (a.GetGroup() == 400 && b.GetGroup() == 400);
}

KivCartella *KivCartella::CreateCopy()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!manager)
        return nullptr;
    // The general settings are loaded first and then overwritten with this document's own values,
    // so the settings supply only what the document does not define.
    ParametriNuovoFile params;
    params.FromSettings();
    FillNewFileParams(params);
    KivCartella *copy = manager->CreaKivCartella(params, false);
    if (!copy)
        return nullptr;
    copy->CopyPropertiesFrom(this, 0);
    copy->AssignUnitsFrom(this);
    return copy;
}

KivCartella *KivCartella::CreateCopyWithOptions(bool keepA, bool keepB, bool keepC)
{
    KivCartella *copy = CreateCopy();
    // The arguments say what to keep, while ClearDataOfCopy takes what to clear, hence the
    // negations.
    if (copy && copy->GetAction())
        copy->GetAction()->ClearDataOfCopy(!keepA, !keepB, !keepC);
    return copy;
}

bool KivCartella::AssignUnitsFrom(KivCartella *other)
{
    if (!other)
        return false;
    // Memorized rows still being edited in the other document are handed to their table first;
    // otherwise the copy would receive the older ones.
    other->CommitMemorizedTable();
    // Goes through this document's units and looks for partners by id. Units that only the other
    // document has are not created here.
    for (const auto &unit : m_units) {
        if (KivDataUnit *source = other->GetDataUnit(unit->GetId()))
            unit->AssignProperties(source);
    }
    return true;
}

bool KivCartella::CopyDataFrom(KivCartella *other, int mode)
{
    if (!other)
        return false;
    CommitMemorizedTable();
    for (const auto &unit : m_units) {
        // The system table is left out because it holds this document's own settings; a merge
        // takes those it wants through CopyPropertiesFrom.
        if (unit->IsProtected() || unit->GetId() == KivDataUnit::ID_SYSTEMTABLE)
            continue;
        KivDataUnit *source = other->GetDataUnit(unit->GetId());
        if (!source)
            continue;
        // Units with persistent rows import their content. For other data tables only the
        // structure is taken, and units that are neither are passed over.
        if (unit->IsPersistentRows())
            unit->ImportDataUnit(source, mode != 0);
        else if (unit->IsTabDati())
            static_cast<KDTabDati *>(unit.get())->ImportStructure(source, mode != 0);
    }
    return true;
}

bool KivCartella::MergeFrom(KivCartella *other, int mode, bool askHeaders, int propertiesFlag,
                            bool recheck)
{
    if (!other)
        return false;
    if (other == this) {
        Post(AppMsg(AppMsg::NONUNIONESESTESSA), this);
        return false;
    }
    if (!IsCompatibleWith(other)) {
        Post(AppMsg(AppMsg::ERR_KIVAPPDIVERSE), this);
        return false;
    }
    const IdApplicazione &mine = m_datiBase.tipoFile;
    const IdApplicazione &theirs = other->m_datiBase.tipoFile;
    // Reached only for compatible kinds, so equal kinds merge without a question. All checks come
    // before the first change: a refusal up to here leaves both documents as they were.
    if (mine != theirs && !ConfirmWithHelp(AppMsg(AppMsg::UINIONELIVELLIDIVERSI)))
        return false;
    // Both documents bring pending memorized rows home before the snapshot is taken. Done later,
    // the undo step would lack the edits made here, and the merge those made in the other
    // document.
    CommitMemorizedTable();
    other->CommitMemorizedTable();
    RecordDocumentForUndo(AppText(AppText::UNDO_MERGE), 0);
    CopyDataFrom(other, mode);
    if (askHeaders) {
        const int answer = kiv::GetUserDialogs().Ask(AppMsg(AppMsg::UINIONECOPIADATIBASE).GetText(),
                                                     kiv::UserDialogs::Yes | kiv::UserDialogs::No |
                                                         kiv::UserDialogs::Cancel,
                                                     kiv::UserDialogs::Yes);
        if (answer == kiv::UserDialogs::Yes) {
            m_datiBase.intestazione1 = other->m_datiBase.intestazione1;
            m_datiBase.intestazione2 = other->m_datiBase.intestazione2;
        }
    }
    CopyPropertiesFrom(other, propertiesFlag);
    if (m_action) {
        // The kind takes its part only after tables and properties are in place, and the optional
        // recheck then works on the merged data. The views are reset next and the totals computed
        // last, over the final content.
        m_action->TakeDataFrom(other);
        if (recheck)
            m_action->RecheckAll();
    }
    ResetTableViews();
    if (m_action)
        m_action->UpdateTotals(true);
    return true;
}

// ---- Password ------------------------------------------------------------------------------

bool KivCartella::CheckPassword(const QString &given)
{
    if (m_datiBase.MatchesPassword(given))
        return true;
    // A password passed in gets one try and no dialog; only an empty one leads to asking the user.
    if (!given.isEmpty()) {
        Post(AppMsg(AppMsg::ERR_PASSWORDERRATA), this);
        return false;
    }
    for (int attempt = 0; attempt < MaxPasswordAttempts; ++attempt) {
        bool ok = false;
        const QString answer =
            kiv::GetUserDialogs().AskPassword(QStringLiteral("Enter password"), ok);
        // Cancelling the dialog ends the check at once, without a message.
        if (!ok)
            return false;
        if (m_datiBase.MatchesPassword(answer))
            return true;
        Post(AppMsg(AppMsg::ERR_PASSWORDERRATA), this);
    }
    // After the third wrong answer two messages follow each other: the one for the wrong password,
    // then this one for the used-up attempts.
    Post(AppMsg(AppMsg::ERR_PASSWORDESAURITITENTATIVI), this);
    return false;
}
