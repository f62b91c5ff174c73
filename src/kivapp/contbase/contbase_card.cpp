/*
 * Joins the account cards of a list of accounts into one table to print, and supplies a card's
 * name and its generated rows. PreparePrintData sorts the list, has CallBuildAccountCard build one
 * card after the other, and gathers the rows of the kept ones between marker rows. The params
 * object is shared between the steps: csConto says which account to build, and schedaConMovimenti
 * is read after the build to decide whether its card is kept. Naming comes after the loop because
 * it reads the csConto left there.
 */
#include "contbase.h"

#include "appmsg.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "nomicampo.h"
#include "schedaconto_parametri.h"
#include "stileriga.h"
#include "tableresetguard.h"
#include "strucampichiavisort.h"
#include "waittool.h"
#include "waittooloperation.h"

using namespace kiv::col;

namespace {

// The table property that remembers whose card the table shows.
constexpr int PropertyCardAccount = 10;

// What the table report generator reads from a row of a table of sections.
constexpr int ColMarker = 3;
constexpr int ColSectionTitle = 203;
constexpr int ColNoColumnHeaders = 204;
constexpr int ColLinesBeforeEnd = 205;
constexpr int GeneratedRowKind = 2;
// The page-break bit of a row's flag, as the table views set it.
constexpr quint8 PageBreakBit = 0x01;

// Keys of an account-list entry.
constexpr int EntryId = 1;
constexpr int EntrySortText = 5;

// The generated rows of a card.
constexpr int StyleTotals = 1024;
const QString SysOpening = QStringLiteral("Opening");
const QString SysCarryForward = QStringLiteral("CarryForward");
const QString SysTotals = QStringLiteral("Totals");

// SysCod tells the generated rows apart whatever the language, since the description is translated
// text. Unlike a marker row, this row is protected.
TipoRiga GeneratedRow(const QString &sysCod, const QString &description)
{
    TipoRiga row;
    row.SetCampo(Base::SysCod, sysCod);
    row.SetCampo(AccountCard::Description, description);
    row.SetProtezione(TipoRiga::PROT_PROTETTA);
    row.SetIntero1(GeneratedRowKind);
    return row;
}

TipoRiga MarkerRow(const QString &marker)
{
    TipoRiga row;
    row.SetCampo(ColMarker, marker);
    row.SetIntero1(GeneratedRowKind);
    return row;
}

} // namespace

// Returns null here, which CallBuildAccountCard passes on: PreparePrintData then adds no card rows
// for the account, at most a section header.
KDTabDati *ContBase::BuildAccountCard(SchedaConto_Parametri & /*params*/, KDTabDati * /*card*/)
{
    return nullptr;
}

KDTabDati *ContBase::CallBuildAccountCard(SchedaConto_Parametri &params)
{
    if (!m_tabSchedaConto)
        return nullptr;
    return BuildAccountCard(params, m_tabSchedaConto);
}

void ContBase::NameAccountCardTable(const SchedaConto_Parametri &params, KDTabDati *card)
{
    if (!card)
        return;
    LangModuleInfo *language = Language();
    const QString &id = params.csConto;
    QString title;
    if (id.isEmpty()) {
        title =
            NomiCampo::FromCatalogue(ContaText(ContaText::SCHEDACONTO_NOMETAB), language).Header;
    } else {
        int tableId = 0;
        int row = -1;
        if (FindAccountOrCategory(id, tableId, row)) {
            // The title is id, currency and description, the currency only with MultiValuta on and
            // the cell not empty: 1000, EUR and Cash give "1000 EUR Cash", otherwise "1000 Cash".
            title = id;
            QString text;
            if (GetDatiBaseConta().MultiValuta &&
                GetAccountCell(tableId, row, Accounts::Currency, text) && !text.isEmpty())
                title += QLatin1Char(' ') + text;
            GetAccountCell(tableId, row, Accounts::Description, text);
            title += QLatin1Char(' ') + text;
        } else {
            // An id found in no table still names the card, followed by the message in brackets.
            title = id + QStringLiteral(" [") + ContaMsg(ContaMsg::CONTONONTR).GetText(language) +
                    QLatin1Char(']');
        }
    }
    card->SetName(title);
    card->SetProperty(PropertyCardAccount, id);
    params.periodo.ScriviInProprietaTabella(card);
}

KDTabDati *ContBase::PreparePrintData(SchedaConto_Parametri &params)
{
    KDTabDati *card = GetTabSchedaConto();
    if (!card)
        return nullptr;

    const TipoRiga separator = MarkerRow(QStringLiteral("NOPRINT"));
    TipoRiga header = MarkerRow(QStringLiteral("SECTION_HEADER"));
    header.SetStile(StileRiga::DefaultCode());
    if (params.righePrimaFinePagina != 0)
        header.SetCampo(ColLinesBeforeEnd, QString::number(params.righePrimaFinePagina));
    if (!params.ripetiIntestazioni)
        header.SetCampo(ColNoColumnHeaders, QStringLiteral("NO_INTCOLSEZ"));
    // The OR keeps the other bits of the flag. The layout settings above sit in the header row
    // too, so none of them has an effect on a single account, which gets no header.
    if (params.unContoPerPagina)
        header.SetFlag(quint8(header.GetFlag() | PageBreakBit));

    ListaContCampo accounts = params.listaConti.GetEntries();
    StruCampiChiaviSort order;
    order.SetChiave(0, params.ordineAlfabetico ? EntryId : EntrySortText, true);
    accounts.Sort(order);
    const int count = accounts.GetCount();
    const bool single = count == 1;

    // The AccountCard table receives each card from the builder in turn; the kept rows are
    // gathered here and become its rows at the end. Its views hear of one reset only: each
    // reset makes a view start again from nothing, and a card build would be two or more.
    kiv::TableResetGuard reset(card);
    ListaRighe shown = card->GetRighe();
    ListaRighe collected;
    bool first = true;
    {
        WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), count);
        WaitTool *tool = WaitTool::Instance();
        for (int i = 0; i < count; ++i) {
            // A false Step ends the loop early, but the cards collected so far still become the
            // rows of the table below.
            if (tool && !tool->Step())
                break;
            accounts.At(i).GetString(EntryId, params.csConto);
            // Cleared before each build: a true left by the previous account would keep a card
            // that has no movements.
            params.schedaConMovimenti = false;
            KDTabDati *built = CallBuildAccountCard(params);
            if (!(params.includiContiSenzaMovimenti || single || params.schedaConMovimenti))
                continue;
            // The separator goes before every kept card but the first. With three accounts of
            // which the second is dropped, one separator stands between the first and the third.
            if (!first)
                collected.AppendRiga(separator, true);
            first = false;
            if (!single) {
                TipoRiga title = header;
                // Without a built table the account id becomes the section name, so an included
                // account still shows its header.
                const QString name = built ? built->GetHeaderName() : params.csConto;
                title.SetCampo(AccountCard::Description, name);
                title.SetCampo(ColSectionTitle, name);
                collected.AppendRiga(title, true);
            }
            if (built) {
                const ListaRighe &rows = built->GetRighe();
                for (int r = 0; r < rows.GetCount(); ++r)
                    collected.AppendRiga(rows.At(r), true);
            }
        }
    }

    PrepareCardParameters(params, card);
    // The loop leaves the last account in csConto. Clearing it first makes NameAccountCardTable
    // choose the general title and store an empty account in the table property; with one account
    // the id stays and names the card.
    if (count > 1)
        params.csConto.clear();
    NameAccountCardTable(params, card);
    card->SetRighe(collected);
    ReleaseRowsLater(std::move(shown));
    return card;
}

// ---- Generated rows -------------------------------------------------------------------

TipoRiga ContBase::NewCarryForwardRow(const SchedaConto_Parametri &params) const
{
    TipoRiga row = GeneratedRow(SysCarryForward,
                                ContaText(ContaText::TXT_RIPORTOPRECEDENTE).GetText(Language()));
    // A column number of zero or less means there is no column to hold the start date, and the row
    // goes without it.
    if (params.periodo.ncdCampoPerSort > 0)
        row.SetCampo(params.periodo.ncdCampoPerSort, params.periodo.GetDataInizio());
    return row;
}

TipoRiga ContBase::NewOpeningRow() const
{
    return GeneratedRow(SysOpening, ContaText(ContaText::TXT_SALDOINIZIALE).GetText(Language()));
}

TipoRiga ContBase::NewTotalsRow(const SchedaConto_Parametri &params) const
{
    LangModuleInfo *language = Language();
    QString caption = ContaText(ContaText::TXT_TOTALEMOVIMENTI).GetText(language);
    const DatiSelezionaPeriodo &period = params.periodo;
    if (period.periodoSpecificato) {
        // The description of the period may be empty; the period's plain text then fills the
        // brackets.
        QString text = period.GetDescrizionePeriodo(false, language);
        if (text.isEmpty())
            text = period.GetTestoPeriodo();
        caption += QStringLiteral(" [") + text + QLatin1Char(']');
    }
    TipoRiga row = GeneratedRow(SysTotals, caption);
    if (period.periodoSpecificato)
        row.SetCampo(Transactions::Date, period.GetDataFine());
    row.SetStile(StyleTotals);
    return row;
}
