// The report-layout document: its table of report groups, the input rules, the completion
// lists of Gr and Section and the renaming of group ids.
#include "contprosp1.h"

#include "addbasecolumns.h"
#include "contatext.h"
#include "gruppiapplicazioni.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "listarighe.h"
#include "nomicampo.h"
#include "parametrinuovofile.h"
#include "parametrireportsezionidoppia.h"
#include "smartfillinfo.h"
#include "strurinomina.h"
#include "strutabella.h"
#include "struvista.h"
#include "tabledefiners.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

#include <memory>

namespace {

using T = TipoDatoCampo;
using P = ContProsp1;

// Number under which the view is stored and then made current; both uses must agree.
constexpr int ViewBase = 1;
// Structure mode value of the document tables.
constexpr int ModeValue = 2;
constexpr int DisplayPosition = 1;
// Rows with a value here are left out of the Gr list; the table has no such column.
constexpr int DisabledColumn = 1021;

// Unscoped on purpose of use: the values go straight into the int fields of Col and of the column
// definition.
enum Alignment : int
{
    Left = 0,
    Centre = 2,
};

// One entry of the column table below; CampiReport turns each into a TipoDefCampo.
struct Col
{
    int id;
    int code; // ContaText
    int type;
    int width;
    int alignment;
    // Becomes AllCaps of the column type. Group and Gr must agree on it, since a Gr value names a
    // Group id.
    bool upper;
};

// The columns are inserted in this order, after those of AddBaseColumns. A further column needs
// its id in Colonna and one entry here.
const Col kColumns[] = {
    {P::Group, ContaText::CD_CONTI_ID_GRUPPO, T::Text, 150, Left, true},
    {P::Description, ContaText::CD_CONTI_DES, T::Text, 600, Left, false},
    {P::Gr, ContaText::CD_CONTI_RAGR_GR0, T::Text, 100, Centre, true},
    {P::ReportTotalsOnly, ContaText::CD_CONTI_RAGR_SOLOTOT, T::TrueFalse, 200, Centre, false},
    {P::ReportKeepRows, ContaText::CD_CONTI_RAGR_TIENIRIGA, T::TrueFalse, 200, Centre, false},
    {P::ReportWithMovements, ContaText::CD_CONTI_RAGR_TIENICONMOV, T::TrueFalse, 200, Centre,
     false},
};

} // namespace

ContProsp1::ContProsp1(KivCartella *document, const ParametriNuovoFile &params)
    : KivAction(document, params)
{
    // Only the id is set here; the table is created by CreateDataUnits or found by
    // AttachDataUnits, and m_tabella stays null until one of them has run.
    if (document)
        document->SetMainTableId(TableId);
}

ContProsp1::~ContProsp1() = default;

// Fails only without a document. The table is fully built before it is added, and from then on it
// belongs to the document; m_tabella is merely a pointer to it.
bool ContProsp1::CreateDataUnits()
{
    KivCartella *document = GetDocument();
    if (!document)
        return false;
    KDTabDati *table = CreaTabellaReport();
    table->SetDisplayGroup(DisplayPosition);
    document->AddDataUnit(table);
    m_tabella = table;
    return true;
}

// Returns a table not yet added to the document, so the caller has to hand it over. The same
// catalogue names serve the table and its view.
KDTabDati *ContProsp1::CreaTabellaReport()
{
    KivCartella *document = GetDocument();
    LangModuleInfo *language = document ? document->GetLanguageInfo() : nullptr;
    auto *table = new KDTabDati(document, TableId);
    const NomiCampo names = NomiCampo::FromCatalogue(ContaText(ContaText::PROSP_NOMETAB), language);
    table->SetNames(names);
    // Group is the key because it holds the id that Gr cells refer to.
    table->SetKeyColumn2(Group);
    table->AppendEmptyRow();

    StruVista columns;
    CampiReport(columns);
    columns.SetNames(names, true);
    // The view needs its number before StoreView, as MakeCurrent then selects it by that same
    // number.
    columns.Number = ViewBase;
    StruTabella structure;
    structure.SetHeaderLines(ModeValue);
    structure.StoreView(columns);
    kiv::MakeCurrent(structure, ViewBase);
    // The structure is passed on only once its view is stored and current.
    table->SetStruttura(structure);
    kiv::MakeEditableDataTable(table);
    return table;
}

void ContProsp1::CampiReport(StruVista &columns) const
{
    // Without a document the language is null, and the names are requested with that null pointer.
    LangModuleInfo *language = GetDocument() ? GetDocument()->GetLanguageInfo() : nullptr;
    AddBaseColumns(columns, language);
    for (const Col &col : kColumns) {
        TipoDatoCampo type(col.type);
        type.AllCaps = col.upper;
        TipoDefCampo definition(NomiCampo::FromCatalogue(ContaText(col.code), language), col.id,
                                type, col.width);
        definition.System = true;
        definition.Visible = true;
        definition.Alignment = col.alignment;
        columns.InsertColumn(definition);
    }
}

// Counterpart of CreateDataUnits for a document that already has its tables: it looks the table up
// and creates nothing.
bool ContProsp1::AttachDataUnits()
{
    KivCartella *document = GetDocument();
    m_tabella = document ? document->GetTabDati(TableId) : nullptr;
    return m_tabella != nullptr;
}

// Applies to every column of the table, so a group id typed as " A1 " is stored as "A1" and can
// match a Gr of "A1".
void ContProsp1::AdjustCellInput(int tableId, int columnId, QString &text)
{
    Q_UNUSED(columnId)
    if (tableId == TableId)
        text = text.trimmed();
}

// Must name the same columns that HandleCellHook fills; a column added to only one of the two gets
// no working list.
bool ContProsp1::IsSpecialColumn(int tableId, int row, int columnId)
{
    Q_UNUSED(row)
    return tableId == TableId && (columnId == Gr || columnId == Section);
}

void ContProsp1::HandleCellHook(int tableId, int row, int columnId, const QString &text,
                                int cursorPosition, bool filter, KivPairModel *model)
{
    if (tableId != TableId || !model)
        return;
    // Group ids are kept in capitals, so the typed text is raised to match: "ab" looks for "AB".
    // With filter false the text is ignored and the whole list is offered.
    const QString filterText = filter ? text.toUpper() : QString();
    if (columnId == Gr) {
        if (!m_tabella)
            return;
        // Works on the table's own rows, with Group as the value offered and Description beside
        // it. The groups on offer are thus those entered in this document.
        SmartFillInfo info(&m_tabella->GetRighe(), filterText, Group, Description);
        info.disabledColumn = DisabledColumn;
        info.listAll = true;
        RiempiSmartFill(info, model);
    } else if (columnId == Section) {
        FillSectionList(filterText, cursorPosition, row, model);
    }
}

// Virtual, so a derived class can supply other sections. Pairs are appended to the model; what it
// already holds is left in place.
void ContProsp1::FillSectionList(const QString &filter, int cursorPosition, int row,
                                 KivPairModel *model)
{
    Q_UNUSED(cursorPosition)
    Q_UNUSED(row)
    if (!model)
        return;
    // The list is built anew on each call and held by value, which keeps the references taken in
    // the loop valid.
    const ListaContCampo types = ParametriReportSezioniDoppia().GetListaTipi();
    for (int i = 0; i < types.GetCount(); ++i) {
        const ContCampo &type = types.At(i);
        const QString code = type.Valore(2);
        // Only the beginning of the code counts: a filter "1" accepts "10" but not "21".
        if (!filter.isEmpty() && !code.startsWith(filter, Qt::CaseInsensitive))
            continue;
        model->kivAddPair(code, type.Valore(3));
    }
}

bool ContProsp1::CheckCellWithParts(int tableId, int row, int columnId)
{
    if (tableId != TableId || columnId != Group)
        return false;
    // Asked on every rename command: a plain read, no rename request with its undo group.
    QString text;
    return m_tabella && m_tabella->GetCampo(row, columnId, text) && !text.isEmpty();
}

// Repeats the table and column test of CheckCellWithParts, but not its test for an empty cell;
// RinominaGruppo relies on the request's IsValid for the rest.
bool ContProsp1::SetCellWithParts(int tableId, int row, int columnId, const QString &text)
{
    if (tableId != TableId || columnId != Group)
        return false;
    return RinominaGruppo(row, text);
}

// Changes the id in the Group cell and in the Gr cells that refer to it. Renaming "A1" to "B1"
// also turns each Gr of "A1" into "B1", so rows stay attached to their group.
bool ContProsp1::RinominaGruppo(int row, const QString &newId)
{
    KivCartella *document = GetDocument();
    if (!document)
        return false;
    StruRinomina request(document, TableId, row, Group);
    request.newValue = newId;
    // Checked before ScriviDatiBase, so an invalid request leaves the document untouched.
    if (!request.IsValid())
        return false;
    // The rename's undo step may keep the system keys: they must hold the values in force.
    document->ScriviDatiBase();
    // Taken from the document by id, as the request is, so the rename does not depend on m_tabella
    // being set.
    KDTabDati *table = document->GetTabDati(TableId);
    if (!table)
        return false;
    // A refusal is posted and everything put back by the rename itself.
    return request.RenameInColumn(table, Gr);
}

// The factory ignores its third argument and hands each document a logic object of its own.
void RegisterContProsp1()
{
    GruppiApplicazioni::RegisterLogic(
        QString::fromLatin1(GruppiApplicazioni::ContProsp1),
        [](KivCartella *document, const ParametriNuovoFile &params, int) {
            // The conversion to the base pointer is spelled out because it fixes the lambda's
            // return type.
            return std::unique_ptr<KivAction>(std::make_unique<ContProsp1>(document, params));
        });
}
