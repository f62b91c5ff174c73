// The address-book documents: their main table by kind, further tables, completion lists, the
// label print settings of older files and the predefined label formats.
#include "kivrubrica.h"

#include "addbasecolumns.h"
#include "apptext.h"
#include "cdate.h"
#include "cprogrversionnum.h"
#include "cstringw.h"
#include "gruppiapplicazioni.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "langmoduleinfo.h"
#include "listarighe.h"
#include "nomicampo.h"
#include "parametrinuovofile.h"
#include "rubrtext.h"
#include "smartfillinfo.h"
#include "strustampaetichette.h"
#include "strutabella.h"
#include "struvista.h"
#include "tabledefiners.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "userdialogs.h"

#include <memory>

// GetPreferitiEtichette opens the store with this id and GetPreferiti compares requested names
// with it, so both have to go on using this one constant.
const QString KivRubrica::PreferitiEtichetteId = QStringLiteral("RubricaStampaEtichette");

namespace {

using T = TipoDatoCampo;
using R = KivRubrica;

// View numbers inside a table's structure. ViewBase is also the one made current at the end of
// CreaTabellaPrincipale.
constexpr int ViewBase = 1;
constexpr int ViewComplete = 2;
constexpr int ViewSelect = 10;
// Structure mode value of the document tables.
constexpr int ModeValue = 2;
constexpr int DisplayPosition = 1;
// Applied to text columns; dates and amounts keep the length their type comes with.
constexpr int TextMaxLength = 1024;
// Counted after trimming: "abc " has three characters left and is refused.
constexpr int MinTableNameLength = 4;

// Section, key and value name together address a print setting in the system table, for example
// RUBR, ETIC1, ccStampa. Reading and writing share these constants, so a changed text would no
// longer find settings already stored.
const QString kSection = QStringLiteral("RUBR");
const QString kKeyStem = QStringLiteral("ETIC");
const QString kValueStampa = QStringLiteral("ccStampa");
const QString kValueCampi = QStringLiteral("ccDisposizioneCampi");

// One line of the column tables below. Append turns it into a column definition, and the order of
// the lines is the order in which the columns are inserted.
struct Col
{
    int id;
    int code; // RubrText
    int type;
    int width;
    // Visibility in the base view. CreaTabellaPrincipale switches some of the hidden columns on
    // again in the selection and complete views.
    bool visible;
    bool upper;
};

// Every kind begins with these, after the base columns.
const Col kCommon[] = {
    {R::Code1, RubrText::CD_CODSEL1, T::Text, 150, false, false},
    {R::Code2, RubrText::CD_CODSEL2, T::Text, 150, false, false},
    {R::Code3, RubrText::CD_CODSEL3, T::Text, 150, false, false},
    {R::Errors, RubrText::CD_ERRORE, T::Text, 150, false, false},
};

// GetTipoTabella recognises an address list by its Email column. Without that line the test would
// go on to Town, also in this table, and answer ListaEtichette.
const Col kAddresses[] = {
    {R::Acronym, RubrText::CD_IND_SIGLA, T::Text, 250, false, true},
    {R::Salutation, RubrText::CD_IND_CORTESIA, T::Text, 250, true, false},
    {R::FirstName, RubrText::CD_IND_NOME, T::Text, 250, true, false},
    {R::LastName, RubrText::CD_IND_COGNOME, T::Text, 250, true, false},
    {R::Company, RubrText::CD_IND_DITTA, T::Text, 450, true, false},
    {R::Address1, RubrText::CD_IND_INDIRIZZO1, T::Text, 450, true, false},
    {R::Address2, RubrText::CD_IND_INDIRIZZO2, T::Text, 450, true, false},
    {R::Address3, RubrText::CD_IND_INDIRIZZO3, T::Text, 450, true, false},
    {R::Zip, RubrText::CD_IND_CAP, T::Text, 150, true, false},
    {R::Town, RubrText::CD_IND_CITTA, T::Text, 250, true, false},
    {R::Province, RubrText::CD_IND_PROV, T::Text, 100, true, false},
    {R::Country, RubrText::CD_IND_NAZIONE, T::Text, 250, true, false},
    {R::CountryCode, RubrText::CD_IND_NAZIONE_CODICE, T::Text, 250, true, false},
    {R::Language, RubrText::CD_IND_LINGUA, T::Text, 250, true, false},
    {R::Phone, RubrText::CD_IND_TEL, T::Text, 250, true, false},
    {R::MobilePhone, RubrText::CD_IND_MOBILE, T::Text, 250, true, false},
    {R::Fax, RubrText::CD_IND_FAX, T::Text, 250, true, false},
    {R::Email, RubrText::CD_IND_EMAIL, T::Text, 250, true, false},
    {R::Www, RubrText::CD_IND_WWW, T::Text, 250, true, false},
    {R::FiscalNumber, RubrText::CD_IND_NUMERO_FISCALE, T::Text, 250, false, false},
    {R::VatNumber, RubrText::CD_IND_NUMERO_IVA, T::Text, 250, false, false},
    {R::DateOfBirth, RubrText::CD_IND_DATANASCITA, T::Date, 250, false, false},
    {R::DateNotify, RubrText::CD_IND_DATAAVVISA, T::Date, 250, false, false},
    {R::CreditLimit, RubrText::CD_IND_LIMITEDICREDITO, T::Amount, 250, false, false},
    {R::RecurringAmount, RubrText::CD_IND_IMPORTORICORRENTE, T::Amount, 250, false, false},
    {R::BankName, RubrText::CD_IND_BANK_NAME, T::Text, 250, false, false},
    {R::BankAccount, RubrText::CD_IND_BANK_ACCOUNT, T::Text, 250, false, false},
    {R::BankClearing, RubrText::CD_IND_BANK_CLEARING, T::Text, 250, false, false},
    {R::Code, RubrText::CD_IND_CODICE, T::Text, 150, true, false},
    {R::Notes, RubrText::CD_IND_NOTES, T::Text, 500, true, false},
};

// The array is taken by reference so that N is deduced from it: a line added to a column table
// needs no count to be changed elsewhere.
template <int N> void Append(StruVista &columns, const Col (&table)[N], LangModuleInfo *language)
{
    for (const Col &col : table) {
        TipoDatoCampo type(col.type);
        if (col.type == T::Text)
            type.MaxLength = TextMaxLength;
        type.AllCaps = col.upper;
        TipoDefCampo definition(NomiCampo::FromCatalogue(RubrText(col.code), language), col.id,
                                type, col.width);
        definition.System = true;
        definition.Visible = col.visible;
        columns.InsertColumn(definition);
    }
}

// The base columns and those every kind has.
void BeginColumns(StruVista &columns, LangModuleInfo *language)
{
    // The view is set up before columns go into it; the base columns come first, then the common
    // ones, and the caller adds those of its kind last.
    kiv::MakeBaseView(columns, language);
    AddBaseColumns(columns, language);
    Append(columns, kCommon, language);
}

// Slots count from 0 in memory and from 1 in the stored keys: index 0 gives ETIC1, index 1 gives
// ETIC2.
QString SettingKey(int index)
{
    return kKeyStem + QString::number(index + 1);
}

// Guards the two-element setting arrays against an index handed in by a caller.
bool ValidSetting(int index)
{
    return index == 0 || index == 1;
}

// The proposal shaped by what the user typed: zeros the user left out go, the user's
// separator replaces the format's; at the first other difference involving a digit the rest
// stays as proposed.
QString AlignProposal(QString proposal, const QString &typed)
{
    // With 05.03.2024 proposed and 5/3 typed, n is 3: the first 0 goes, the dot becomes a slash,
    // the second 0 goes, and the result is 5/3.2024. The separator not yet reached stays as
    // proposed.
    const int n = qMin(proposal.size(), typed.size());
    // Each removed zero shortens the proposal while n stays as computed, hence the second test
    // against the current size.
    for (int i = 0; i < n && i < proposal.size(); ++i) {
        const QChar p = proposal.at(i);
        const QChar t = typed.at(i);
        if (p == t)
            continue;
        if (p == QLatin1Char('0')) {
            // The character that slides into place i is not compared again. The loop goes on at i
            // + 1, which lines up with the next typed character.
            proposal.remove(i, 1);
            continue;
        }
        // A differing digit means that the two texts no longer correspond place by place, so
        // replacing further characters would alter the proposed date itself.
        if (p.isDigit() || t.isDigit())
            break;
        proposal[i] = t;
    }
    return proposal;
}

// The typed text as a stored date, missing parts from today; empty when no valid date.
QString ReadDate(const QString &typed, const QString &mask, const QString &today)
{
    CStringW date(typed);
    // The conversion works in place: afterwards date holds the stored form and no longer the typed
    // text. Today's year, month and day are handed over for the parts the user left out.
    if (!date.ConvDateToSNum(mask, CDate::GetAnno(today), CDate::GetMese(today),
                             CDate::GetGiorno(today)))
        return QString();
    QString stored = date;
    // A successful conversion is not enough; the result must also be non-empty and pass the date
    // test before it may be proposed.
    if (stored.isEmpty() || !CDate::TestaData(stored))
        return QString();
    return stored;
}

} // namespace

// A null document is accepted and merely gets no main table id.
KivRubrica::KivRubrica(KivCartella *document, const ParametriNuovoFile &params)
    : KivAction(document, params)
{
    if (document)
        document->SetMainTableId(MainTableId);
}

KivRubrica::~KivRubrica() = default;

// For a new document: builds the main table of the kind in m_tipo and adds it to the document.
// Returns false, creating nothing, without a document.
bool KivRubrica::CreateDataUnits()
{
    KivCartella *document = GetDocument();
    if (!document)
        return false;
    KDTabDati *table = CreaTabellaPrincipale();
    table->SetDisplayGroup(DisplayPosition);
    document->AddDataUnit(table);
    // The kind test and the cell completion work through this pointer, so it is set here for a new
    // table as AttachDataUnits sets it for an existing one.
    m_tabella = table;
    return true;
}

// Builds the table without adding it to the document, which is left to the caller. The columns
// depend on m_tipo, which must be set before. The Campi methods called here also store the
// predefined label formats, so a call changes more than the table it returns.
KDTabDati *KivRubrica::CreaTabellaPrincipale()
{
    KivCartella *document = GetDocument();
    LangModuleInfo *language = document ? document->GetLanguageInfo() : nullptr;
    auto *table = new KDTabDati(document, MainTableId);
    // A general name that stays for plain data lists; the two other kinds replace it below.
    table->SetNames(NomiCampo::FromCatalogue(RubrText(RubrText::NIENTE_NOMETAB), language));
    table->AppendEmptyRow();

    StruVista columns;
    switch (m_tipo) {
    case ListaIndirizzi:
        table->SetNames(NomiCampo::FromCatalogue(RubrText(RubrText::IND_NOMETAB), language));
        table->SetKeyColumn2(Acronym);
        CampiIndirizzi(columns);
        break;
    case ListaEtichette:
        table->SetNames(NomiCampo::FromCatalogue(RubrText(RubrText::ETIC_NOMETAB), language));
        CampiEtichette(columns);
        break;
    default:
        CampiBase(columns);
        break;
    }
    // The base view has its number before it is stored and before the two other views are made
    // from the same columns.
    columns.Number = ViewBase;

    StruTabella structure;
    structure.SetHeaderLines(ModeValue);
    structure.StoreView(columns);
    StruVista select =
        kiv::ViewOf(columns, ViewSelect, RubrText(RubrText::VISTA_SELEZIONI), language);
    kiv::SetColumnsVisible(select, {Code1, Code2, Errors}, true);
    structure.StoreView(select);
    StruVista complete =
        kiv::ViewOf(columns, ViewComplete, AppText(AppText::NOMEVISTACOMPLETA), language);
    // One list serves all kinds, although Acronym, FiscalNumber and VatNumber come from the
    // address columns alone.
    kiv::SetColumnsVisible(complete, {Acronym, FiscalNumber, VatNumber, Code1, Code2, Errors},
                           true);
    structure.StoreView(complete);
    // Storing a view makes it the field list: the document opens on the base view.
    kiv::MakeCurrent(structure, ViewBase);
    // The structure is a local object, handed over once it holds all three views and the base view
    // is current.
    table->SetStruttura(structure);
    kiv::MakeEditableDataTable(table);
    return table;
}

// Fills columns and, as a side effect, stores the address label formats and, if there are none
// yet, the default print settings.
void KivRubrica::CampiIndirizzi(StruVista &columns)
{
    LangModuleInfo *language = GetDocument() ? GetDocument()->GetLanguageInfo() : nullptr;
    BeginColumns(columns, language);
    Append(columns, kAddresses, language);
    CreaFormatiIndirizzi();
}

void KivRubrica::CampiEtichette(StruVista &columns)
{
    LangModuleInfo *language = GetDocument() ? GetDocument()->GetLanguageInfo() : nullptr;
    BeginColumns(columns, language);
    // Relies on the ids Field1 to Field9 and the catalogue codes from CD_ETIC_FIELD1 both running
    // without gaps: the fifth column takes the code CD_ETIC_FIELD1 + 4.
    for (int id = Field1; id <= Field9; ++id) {
        TipoDatoCampo type(T::Text);
        type.MaxLength = TextMaxLength;
        TipoDefCampo definition(
            NomiCampo::FromCatalogue(RubrText(RubrText::CD_ETIC_FIELD1 + (id - Field1)), language),
            id, type, 400);
        definition.System = true;
        columns.InsertColumn(definition);
    }
    CreaFormatiEtichette();
}

// Unlike the two other kinds, a plain data list gets label formats but no default print settings.
void KivRubrica::CampiBase(StruVista &columns)
{
    LangModuleInfo *language = GetDocument() ? GetDocument()->GetLanguageInfo() : nullptr;
    BeginColumns(columns, language);
    CreaFormatiBase();
}

// Counterpart of CreateDataUnits for a document that already has its main table. Returns false
// when the table is not found, and m_tabella is then null.
bool KivRubrica::AttachDataUnits()
{
    KivCartella *document = GetDocument();
    m_tabella = document ? document->GetTabDati(MainTableId) : nullptr;
    return m_tabella != nullptr;
}

// Takes the kind from the columns present and not from m_tipo. Email is asked before Town because
// address lists have both.
int KivRubrica::GetTipoTabella() const
{
    if (!m_tabella)
        return ListaDati;
    TipoDefCampo definition;
    const StruVista &columns = m_tabella->GetStruttura().GetColonne();
    if (columns.GetDefCampo(Email, definition))
        return ListaIndirizzi;
    if (columns.GetDefCampo(Town, definition))
        return ListaEtichette;
    return ListaDati;
}

IPreferiti KivRubrica::GetPreferitiEtichette() const
{
    KivCartella *document = GetDocument();
    const RubrText title(RubrText::MENUITEM);
    // Without a document there is no catalogue language to ask for, so the text object supplies
    // its own wording.
    return IPreferiti(document, PreferitiEtichetteId,
                      document ? document->GetCatalogueText(title) : title.GetText());
}

// Answers for the label formats here and leaves any other name to the base class.
IPreferiti KivRubrica::GetPreferiti(const QString &name)
{
    if (name == PreferitiEtichetteId)
        return GetPreferitiEtichette();
    return KivAction::GetPreferiti(name);
}

// Asks for a name and adds an empty table with the base columns. Returns null, leaving the
// document as it was, without a document, when the question is cancelled, when the name is too
// short or when it is already in use.
KDTabDati *KivRubrica::NuovaTabella()
{
    KivCartella *document = GetDocument();
    if (!document)
        return nullptr;
    QString name;
    if (!kiv::GetUserDialogs().AskText(tr("Insert table name"), name))
        return nullptr;
    // Blanks around a name would make a table name that differs from the one shown.
    name = name.trimmed();
    if (name.size() < MinTableNameLength)
        return nullptr;
    // The typed text becomes the XML name of the new table, but it must not equal the display name
    // of an existing one either.
    if (document->FindDataUnitByName(name, false) || document->FindDataUnitByXmlName(name, false))
        return nullptr;
    // Takes the first free id from FirstAddedTableId upwards. If the first two are taken the table
    // gets the third, and a gap between used ids is filled first.
    int id = FirstAddedTableId;
    while (document->GetDataUnit(id))
        ++id;

    LangModuleInfo *language = document->GetLanguageInfo();
    auto *table = new KDTabDati(document, id);
    table->SetXmlName(name);
    table->AppendEmptyRow();
    StruVista columns;
    kiv::MakeBaseView(columns, language);
    AddBaseColumns(columns, language);
    StruTabella structure;
    structure.SetHeaderLines(ModeValue);
    structure.StoreView(columns);
    table->SetStruttura(structure);
    kiv::MakeEditableDataTable(table);
    table->SetDisplayGroup(DisplayPosition);
    document->AddDataUnit(table);
    table->SetModified(true);
    return table;
}

// Tells which columns have completion. The two types tested here are those HandleCellHook can
// fill, so a type added in one place belongs in the other as well.
bool KivRubrica::IsSpecialColumn(int tableId, int row, int columnId)
{
    Q_UNUSED(tableId)
    Q_UNUSED(row)
    TipoDefCampo definition;
    if (!m_tabella || !m_tabella->GetStruttura().GetColonne().GetDefCampo(columnId, definition))
        return false;
    return definition.DatoCampo.Datatype == T::Text || definition.DatoCampo.Datatype == T::Date;
}

void KivRubrica::HandleCellHook(int tableId, int row, int columnId, const QString &text,
                                int cursorPosition, bool filter, KivPairModel *model)
{
    Q_UNUSED(tableId)
    Q_UNUSED(cursorPosition)
    TipoDefCampo definition;
    // The main table's column decides, whatever table the edited cell belongs to.
    if (!model || !m_tabella ||
        !m_tabella->GetStruttura().GetColonne().GetDefCampo(columnId, definition))
        return;
    // Without filter both fill methods receive an empty text, whatever the cell holds.
    const QString filterText = filter ? text.toUpper() : QString();
    if (definition.DatoCampo.Datatype == T::Text)
        RiempiSmartFillTesto(row, columnId, filterText, model);
    else if (definition.DatoCampo.Datatype == T::Date)
        RiempiSmartFillData(filterText, model);
}

// Proposes values from the same column of the main table. Uses m_tabella untested, since
// HandleCellHook has already checked it.
void KivRubrica::RiempiSmartFillTesto(int row, int columnId, const QString &filterText,
                                      KivPairModel *model) const
{
    SmartFillInfo info(&m_tabella->GetRighe(), filterText, columnId, columnId);
    // The edited row is named as the one to skip, so that a cell is not offered its own value.
    info.skipRow = row;
    RiempiSmartFill(info, model);
    model->kivSetKeyOnly(true);
}

// Adds up to two proposals. Where the locale puts the year first, input that does not start like a
// year is also read day first; the reading in the locale's own order follows in either case.
void KivRubrica::RiempiSmartFillData(const QString &typed, KivPairModel *model) const
{
    const QString today = CDate::Oggi();
    const QString format = GetLocaleDateMask(true);
    const bool yearFirst = format.startsWith(QLatin1Char('y'));
    // Three leading digits count as the beginning of a year: with a year-first format 202 is read
    // in that format alone, while 12. gets the day-first reading too.
    const bool threeDigits = typed.size() >= 3 && typed.at(0).isDigit() && typed.at(1).isDigit() &&
                             typed.at(2).isDigit();
    const auto display = [&format](const QString &date) {
        CStringW text(date);
        text.ConvSNumToDate(format);
        return QString(text);
    };
    if (yearFirst && !threeDigits) {
        const QString date = ReadDate(typed, QStringLiteral("ddmmyyyy"), today);
        // Shown without AlignProposal: the typed text is day first and the display year first, so
        // their characters do not correspond by place.
        if (!date.isEmpty())
            model->kivAddKey(display(date));
    }
    const QString date = ReadDate(typed, format, today);
    if (!date.isEmpty())
        model->kivAddKey(AlignProposal(display(date), typed));
    model->kivSetKeyOnly(true);
}

void KivRubrica::ReadPrintSettings()
{
    const KDTabDati *system = GetDocument() ? GetDocument()->GetSystemTable() : nullptr;
    for (int i = 0; i < 2; ++i) {
        // Both slots are emptied before anything is read, so that without a system table no
        // settings from an earlier read remain.
        m_ccStampa[i] = ContCampo();
        m_ccDisposizioneCampi[i] = ContCampo();
        if (!system)
            continue;
        const ListaRighe &rows = system->GetRighe();
        rows.GetSystemKeyFields(m_ccStampa[i], kSection, SettingKey(i), kValueStampa);
        rows.GetSystemKeyFields(m_ccDisposizioneCampi[i], kSection, SettingKey(i), kValueCampi);
    }
}

void KivRubrica::WritePrintSettings()
{
    KDTabDati *system = GetDocument() ? GetDocument()->GetSystemTable() : nullptr;
    if (!system)
        return;
    // The changes go into a copy of the rows, which replaces the table's rows only if a value
    // really changed. Writing unchanged settings therefore does not mark the system table as
    // modified.
    ListaRighe rows = system->GetRighe();
    bool changed = false;
    for (int i = 0; i < 2; ++i) {
        // The |= evaluates its right side each time. With a short-circuiting || the settings after
        // the first changed one would not be written.
        changed |= rows.SetSystemKeyValue(m_ccStampa[i], kSection, SettingKey(i), kValueStampa);
        changed |=
            rows.SetSystemKeyValue(m_ccDisposizioneCampi[i], kSection, SettingKey(i), kValueCampi);
    }
    if (!changed)
        return;
    system->SetRighe(rows);
    system->SetModified(true);
}

// Keeps a layout in memory only; WritePrintSettings carries it to the system table. The layout is
// split into a record and its label fields, and LeggiImpostazioneEtichette joins the two again.
// Returns false for an index other than 0 or 1.
bool KivRubrica::SalvaImpostazioneEtichette(int index, const StruStampaEtichette &layout)
{
    if (!ValidSetting(index))
        return false;
    ContCampo record;
    layout.ScriviInContCampo(record, 0);
    KivCartella *document = GetDocument();
    // The comparison has to come before the slots are overwritten. Saving the same layout again
    // leaves the document's modified state alone.
    if (document &&
        (record != m_ccStampa[index] || layout.campiLabel != m_ccDisposizioneCampi[index]))
        document->SetModified(true);
    m_ccStampa[index] = record;
    m_ccDisposizioneCampi[index] = layout.campiLabel;
    return true;
}

bool KivRubrica::LeggiImpostazioneEtichette(int index, StruStampaEtichette &layout) const
{
    // With an invalid index the caller's layout stays untouched.
    if (!ValidSetting(index))
        return false;
    layout.LeggiDaContCampo(m_ccStampa[index], 0);
    layout.campiLabel = m_ccDisposizioneCampi[index];
    return true;
}

// Saves the predefined formats as variations of one layout. What neither lambda sets, such as the
// text put in by the caller, passes from start into each format.
void KivRubrica::StoreFormats(const StruStampaEtichette &start, bool withEnvelopes)
{
    IPreferiti store = GetPreferitiEtichette();
    StruStampaEtichette layout = start;
    // The names are the document's, in its language like its tables and columns: a template
    // made in German offers German formats whatever language the program ran in.
    const LangModuleInfo *language = GetDocument() ? GetDocument()->GetLanguageInfo() : nullptr;
    // The context name must match the one in the QT_TRANSLATE_NOOP marks below, which only
    // register the texts for translation and return them unchanged.
    const auto translated = [language](const char *source) {
        return language ? language->Translate("KivRubrica", source) : tr(source);
    };
    // Works on the shared layout and leaves its sheet margins as they came from start. It must
    // therefore run before single, which overwrites those margins.
    const auto labels = [&](int across, int down) {
        layout.nrLabelOriz = across;
        layout.nrLabelVert = down;
        layout.isLandscape = false;
        layout.margineLabelAlto = 50;
        layout.margineLabelBasso = 50;
        layout.margineLabelSx = 50;
        layout.margineLabelDx = 50;
        layout.isCenterTextOriz = false;
        layout.isCenterTextVert = true;
        // The name carries the grid: 3 across and 8 down is saved as "Labels 3x8" before
        // translation.
        store.SalvaPreferito(
            translated(QT_TRANSLATE_NOOP("KivRubrica", "Labels %1x%2")).arg(across).arg(down),
            layout);
    };
    // Margins of the sheet: top, bottom, left, right.
    const auto single = [&](const QString &name, bool landscape, double top, double bottom,
                            double left, double right) {
        // One label fills the sheet. The label margins are not set here, so the 50 left by the
        // labels calls still applies to these formats.
        layout.nrLabelOriz = 1;
        layout.nrLabelVert = 1;
        layout.isLandscape = landscape;
        layout.margineFoglioAlto = top;
        layout.margineFoglioBasso = bottom;
        layout.margineFoglioSx = left;
        layout.margineFoglioDx = right;
        layout.isCenterTextOriz = false;
        layout.isCenterTextVert = true;
        store.SalvaPreferito(name, layout);
    };
    labels(3, 8);
    labels(3, 7);
    if (withEnvelopes) {
        single(translated(QT_TRANSLATE_NOOP("KivRubrica", "Envelope C5")), true, 750, 300, 1250,
               200);
        single(translated(QT_TRANSLATE_NOOP("KivRubrica", "Envelope C6")), true, 550, 200, 700,
               200);
        single(translated(QT_TRANSLATE_NOOP("KivRubrica", "Address on A4")), false, 550, 2200, 1250,
               200);
    }
    // Saved once, after all formats have been added to this store object.
    store.Salva(true);
}

void KivRubrica::DefaultPrintSettings()
{
    // The first slot decides for both: if it holds anything, the second is left alone too, even
    // when empty.
    if (m_ccStampa[0].count() > 0)
        return;
    const StruStampaEtichette defaults;
    SalvaImpostazioneEtichette(0, defaults);
    SalvaImpostazioneEtichette(1, defaults);
}

void KivRubrica::CreaFormatiBase()
{
    StoreFormats(StruStampaEtichette(), false);
}

void KivRubrica::CreaFormatiEtichette()
{
    StruStampaEtichette layout;
    // The text goes in before StoreFormats, because the formats are all derived from this layout.
    layout.ImpostaTestoCampi();
    StoreFormats(layout, false);
    DefaultPrintSettings();
}

void KivRubrica::CreaFormatiIndirizzi()
{
    StruStampaEtichette layout;
    layout.ImpostaTestoIndirizzi();
    StoreFormats(layout, true);
    DefaultPrintSettings();
}

// Brings a document last saved before 7.0.0 to named label formats: stores the predefined ones of
// its kind, then adds its two print settings as formats of their own. Needs AttachDataUnits before
// it for the kind, and ReadPrintSettings, or the slots would hold nothing of what the document
// stored.
void KivRubrica::UpgradeDocument()
{
    KivCartella *document = GetDocument();
    // The comparison is strict: 6.9.5 is upgraded, while 7.0.0 itself returns here.
    if (!document || !(CProgrVersionNum(QStringLiteral("7.0.0")) >
                       CProgrVersionNum(document->GetVersionLastSaved())))
        return;
    switch (GetTipoTabella()) {
    case ListaIndirizzi:
        CreaFormatiIndirizzi();
        break;
    case ListaEtichette:
        CreaFormatiEtichette();
        break;
    // A plain data list gets no predefined formats here, but its two settings are still converted
    // below.
    default:
        break;
    }
    StruStampaEtichette first;
    StruStampaEtichette second;
    // Read after the switch, because the calls there may have filled empty slots with defaults.
    LeggiImpostazioneEtichette(0, first);
    LeggiImpostazioneEtichette(1, second);
    first.ConvertiCampiInTesto();
    second.ConvertiCampiInTesto();
    IPreferiti store = GetPreferitiEtichette();
    const QString stem = document->GetCatalogueText(RubrText(RubrText::MENUITEM));
    // The two formats are called by the menu title in the document's language with 1 or 2
    // appended, in the order of the slots.
    store.SalvaPreferito(stem + QLatin1Char('1'), first);
    store.SalvaPreferito(stem + QLatin1Char('2'), second);
    store.Salva(true);
}

// Makes the logic known under its application name. Must have run before a document of this
// application asks for its logic.
void RegisterKivRubrica()
{
    GruppiApplicazioni::RegisterLogic(
        QString::fromLatin1(GruppiApplicazioni::KivRubrica),
        [](KivCartella *document, const ParametriNuovoFile &params, int mode) {
            auto logic = std::make_unique<KivRubrica>(document, params);
            // The mode becomes the kind of list. It is set before the object is handed out,
            // because CreaTabellaPrincipale chooses the columns by it.
            logic->SetTipo(mode);
            return std::unique_ptr<KivAction>(std::move(logic));
        });
}
