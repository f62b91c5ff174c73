/*
 * Builds a printed statement with a table of accounts (opening and closing balances) and a table
 * of categories (income and expenses). Crea drives the run: the journal and one series of period
 * amounts are calculated first, then both sections are collected as flat rows in m_voci, totalled,
 * reconciled with each other and given percentages. Only then are styles, page header, footer,
 * cover and tables written to the document. The steps share m_voci and the total texts kept as
 * members, so each one relies on those before it. Rows are told apart by their section and type
 * fields, and total rows are found by key.
 */
#include "reportsemplice.h"

#include "appextention.h"
#include "appglobals.h"
#include "calcolaserieperiodi.h"
#include "cassamsg.h"
#include "cdate.h"
#include "columnids.h"
#include "contamsg.h"
#include "contbase.h"
#include "cssstylesheet.h"
#include "cstringw.h"
#include "datibasecartella.h"
#include "documentnode.h"
#include "fieldnode.h"
#include "formatopagina.h"
#include "istylebuilder.h"
#include "journalfileinfo.h"
#include "journaltransactions.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "paragraphnode.h"
#include "reportpiepagina.h"
#include "reportsempliceopzioni.h"
#include "sectionnode.h"
#include "strutotaligruppi.h"
#include "styletable.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "tiporiga.h"
#include "userdialogs.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <algorithm>

using namespace Report;

namespace {

namespace Col = kiv::col::Accounts;

// The key of the book itself in the journal's file map; the series is registered with the same key
// as its file of origin.
const QString CurrentFile = QStringLiteral("C");
// Total, result and difference rows hold one of these keys in CampoChiave. Detail rows name the
// total they belong to in CampoTotale, so the TOT_ texts must be the same in both places.
const QString KeyTotConti = QStringLiteral("TOT_CONTI");
const QString KeyUtileConti = QStringLiteral("UTILE_CONTI");
const QString KeyTotCat = QStringLiteral("TOT_CAT");
const QString KeyUtileCat = QStringLiteral("UTILE_CAT");
const QString KeyDifferenza = QStringLiteral("DIFFERENZA");
// Written straight into the total rows, because CalcolaPercentuali passes over them.
const QString Cento = QStringLiteral("100.0");
// A point is 1/72 inch, so this is 25.4 / 72 millimetres.
constexpr float kMmPerPoint = 0.35277778f;
// A help button shows the help and asks again; so many helps count as a cancel.
constexpr int kMaxDomande = 10;

// Does nothing when there is no wait tool, so the loops can call it without a check of their own.
void Step()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step(1);
}

// The rounding of the book's own settings; without a document or its file, two decimals with
// half-even rounding.
CArrotonda Formato(const ContBase *document)
{
    const KivCartella *file = document ? document->GetDocument() : nullptr;
    if (!file)
        return CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    return CArrotonda(file->GetDatiBase().decimaliImporto, file->GetDatiBase().arrotonda);
}

QString Sottrai(const QString &a, const QString &b, const CArrotonda &format)
{
    CStringW result(a);
    result.ImportoOperazione(b, format, 2);
    return result;
}

// Works on the text, not on a number: "-12.50" becomes "12.50", and an empty text stays empty.
QString SenzaMeno(QString text)
{
    while (text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    return text;
}

// Every row of m_voci starts here, with section 1 for accounts or 2 for categories. The later
// passes pick their rows by these two fields alone.
TipoRiga Voce(int section, int type)
{
    TipoRiga item;
    item.SetCampoInt(ReportSemplice::CampoSezione, section);
    item.SetCampoInt(ReportSemplice::CampoTipo, type);
    return item;
}

} // namespace

// Null pointers are not rejected here; Crea tests the document and the options before it uses
// them.
ReportSemplice::ReportSemplice(ContBase *document, const ReportSempliceOpzioni *options)
    : m_document(document), m_opzioni(options),
      m_calcolatore(std::make_unique<CalcolaSeriePeriodi>(document))
{
}

// Defined where CalcolaSeriePeriodi is a complete type, which the unique pointer needs to delete
// it.
ReportSemplice::~ReportSemplice() = default;

void ReportSemplice::SvuotaJournal()
{
    // The journal of a large book is hundreds of thousands of rows: freeing them took a fifth
    // of a run on the calling thread, at the start of the next one. Nothing reads its rows
    // after the series are calculated; they are freed beside the program.
    m_calcolatore->Journal().ReleaseRows();
}

QString ReportSemplice::Testo(int key) const
{
    return m_opzioni->ccTesti.Valore(key);
}

// Converts a stored amount to its display form. An amount that is empty after the conversion is
// replaced by the zero text of the options, so callers that want a blank cell must not go through
// here.
QString ReportSemplice::Importo(const QString &amount) const
{
    CStringW text(amount);
    text.ConvSNumToNum();
    return text.isEmpty() ? Testo(ReportSempliceOpzioni::TestoImportoZero) : QString(text);
}

// Returns the index of the first row with the key, or -1. Title and detail rows are created
// without a key, so the key constants only lead to total, result and difference rows.
int ReportSemplice::TrovaVoce(const QString &key) const
{
    for (int i = 0; i < m_voci.GetCount(); ++i) {
        if (m_voci.At(i).GetCampo(CampoChiave) == key)
            return i;
    }
    return -1;
}

// Returns false for a null argument, a missing total row or a user who does not accept a
// difference between the two results. All of these come before the first write to the report or
// the styles, so a failed run leaves both as they were. The printable list holds the unprintable
// left, top, right and bottom borders in points.
bool ReportSemplice::Crea(DocumentNode *report, CssStyleSheet *styles,
                          const QList<double> &printable)
{
    if (!m_document || !m_opzioni || !report || !styles)
        return false;
    Inizializza();
    // Reads the journal's file map, so it runs before the journal is released and does not depend
    // on what the release keeps.
    VerificaSenzaData();
    SvuotaJournal();
    CreaRigheConti();
    CreaRigheCategorie();
    if (!CalcolaTotali())
        return false;
    // The divisors are the totals that CalcolaTotali has just stored in the members, so the two
    // calls cannot be swapped.
    CalcolaPercentuali();

    FormatoPagina format(static_cast<const ContCampo &>(m_opzioni->ccMargini));
    // A list with fewer than four borders is ignored, and the margins of the options then apply
    // unchanged.
    if (format.GetFitPrintable() && printable.size() >= 4) {
        FormatoPagina::Margins margins = format.GetMargins();
        // Margins are only ever enlarged: a border of 18 points is 6.35 mm, so a margin of 5 mm
        // grows to 6.35 while one of 10 mm stays.
        const auto raise = [](double &own, double points) {
            own = std::max(own, double(float(points) * kMmPerPoint));
        };
        raise(margins.left, printable[0]);
        raise(margins.top, printable[1]);
        raise(margins.right, printable[2]);
        raise(margins.bottom, printable[3]);
        format.SetMargins(margins);
    }
    CreaStili(styles, format);
    CreaIntestazionePagina(report);
    CreaPiePagina(report);
    if (m_opzioni->conPaginaIniziale)
        CreaPaginaIniziale(report);
    CreaCorpo(report);
    return true;
}

// Clears what an earlier run left behind, so that Crea can be called again on the same object, and
// then calculates the series. The members emptied here matter later: an m_differenza that stays
// empty keeps the difference row out of the table.
void ReportSemplice::Inizializza()
{
    for (QString *text : {&m_apertura, &m_chiusura, &m_entrate, &m_uscite, &m_variazione,
                          &m_risultato, &m_precedente, &m_budget, &m_differenza})
        text->clear();
    m_voci = ListaRighe();
    m_voci.SetTipo(ListaRighe::TIPO_RIGHE);
    // Stays -1 when no series gets registered; the row builders then leave the series amounts
    // empty.
    m_serie = -1;
    m_calcolatore->Reset();
    JournalTransactions &journal = m_calcolatore->Journal();
    journal.Reset();
    JournalTransactionsParam &options = journal.Param();
    options.addOpeningAmounts = true;
    options.addTransactions = true;
    options.addSegmenti = false;
    options.addSeparateLineForCostCenters = false;
    // The budget and previous columns of the report are read from the Budget and Prior columns of
    // the category table, not from the series.
    options.addBudget = false;
    options.addAccountInfo = true;
    options.includiAnnoPrecedente = false;
    // The order is fixed: the series is only registered if the created journal knows the book's
    // file, and Calcola needs the series to be registered already.
    journal.CreateJournal(m_document);
    AggiungiSerieCorrente();
    m_calcolatore->Calcola();
}

// Registers the one series of the report. It returns without one when the journal does not hold
// the book or the default period has no usable dates; the run still goes on, with empty series
// amounts.
void ReportSemplice::AggiungiSerieCorrente()
{
    if (!m_calcolatore->Journal().GetFileMap().contains(CurrentFile))
        return;
    DatiSelezionaPeriodo period;
    if (m_opzioni->periodo.periodoSpecificato) {
        period = m_opzioni->periodo;
    } else {
        // Without a chosen period the accounting period is widened to whole calendar years:
        // 20230401 to 20240331 becomes 20230101 to 20241231. The size test makes sure that there
        // is a year to take from both dates.
        const DatiSelezionaPeriodo accounting = GetPeriodoContabilitaDefault(m_document, false);
        const QString start = accounting.GetDataInizio();
        const QString end = accounting.GetDataFine();
        if (start.size() < 4 || end.size() < 4)
            return;
        // The dates are set on a copy, so the options keep their own period.
        period = m_opzioni->periodo;
        period.SetPeriodo(start.left(4) + QStringLiteral("0101"), end.left(4) + QStringLiteral("1231"));
    }
    SerieReport serie;
    serie.periodo = period;
    serie.abbrevPeriodo = m_opzioni->periodo.AbbrevPeriodo_Get();
    serie.fileOrigine = CurrentFile;
    m_serie = m_calcolatore->RegistraSerie(serie);
}

// Only warns that transactions without a date are not in the printout; the report is made all the
// same. Without a message manager the warning is dropped.
void ReportSemplice::VerificaSenzaData()
{
    const QMap<QString, JournalFileInfo> &files = m_calcolatore->Journal().GetFileMap();
    const auto found = files.constFind(CurrentFile);
    if (found == files.constEnd() || !found->transactionWithoutDate)
        return;
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->AddMsg(ContaMsg(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa),
                         m_document->GetDocument());
}

// Appends the title, the listed accounts, the total and the result, in that order. The title row
// keeps its column headings in the very fields where the detail rows keep amounts and percentages,
// which lets CreaTabella use one field list for both.
void ReportSemplice::CreaRigheConti()
{
    const ReportSempliceOpzioni &o = *m_opzioni;
    TipoRiga title = Voce(1, Titolo);
    title.SetCampo(CampoDescrizione, Testo(ReportSempliceOpzioni::TestoTitoloConti));
    title.SetCampo(CampoImporto1, o.PeriodoSpecificato() ? o.csInt_Conti_Importo1Periodo
                                                         : o.csInt_Conti_Importo1);
    title.SetCampo(CampoImporto2, o.PeriodoSpecificato() ? o.csInt_Conti_Importo2Periodo
                                                         : o.csInt_Conti_Importo2);
    title.SetCampo(CampoPerc1, Testo(ReportSempliceOpzioni::TestoPercentuale));
    title.SetCampo(CampoPerc2, Testo(ReportSempliceOpzioni::TestoPercentuale));
    m_voci.AppendRiga(title, true);

    // The series' first column in the calculated table. The offsets of SerieReport are added to
    // it, so -1 must be caught before each read.
    const int base = m_serie >= 0 ? m_calcolatore->GetSerie().value(m_serie).primaColonna : -1;
    if (const KDTabDati *table = m_calcolatore->GetTabConti()) {
        WaitToolOperation operation(QString(), table->GetRowCount());
        for (int i = 0; i < table->GetRowCount(); ++i) {
            // Counted before the row can be skipped, so that the steps add up to the row count
            // given to the operation.
            Step();
            const TipoRiga &row = table->GetRighe().At(i);
            const QString id = row.GetCampo(Col::Account);
            if (GetAccountIdKind(id) != 1)
                continue;
            const QString opening = base >= 0 ? row.GetCampo(base + SerieReport::Apertura) : QString();
            const QString closing = base >= 0 ? row.GetCampo(base + SerieReport::Saldo) : QString();
            // One reason is enough to list an account. An empty account appears if zero balances
            // are asked for, if it has a previous balance that the report shows (not with a chosen
            // period), or if it has income or expenses and the options ask for accounts with
            // movements.
            const bool listed =
                !closing.isEmpty() || !opening.isEmpty() || o.conSaldiAZero ||
                (o.conSaldoPrecedente && !o.PeriodoSpecificato() &&
                 !row.GetCampo(Col::Prior).isEmpty()) ||
                (o.conMovimentoConto && (!row.GetCampo(kiv::col::CashAccounts::Income).isEmpty() ||
                                         !row.GetCampo(kiv::col::CashAccounts::Expenses).isEmpty()));
            if (!listed)
                continue;
            TipoRiga item = Voce(1, Dettaglio);
            // Makes the amounts of this row count towards the total row that has this key.
            item.SetCampo(CampoTotale, KeyTotConti);
            item.SetCampo(CampoId, id);
            item.SetCampo(CampoDescrizione, row.GetCampo(Col::Description));
            item.SetCampo(CampoImporto1, opening);
            item.SetCampo(CampoImporto2, closing);
            // The style number travels with the row, and CreaTabella turns it into a class.
            item.SetStile(row.GetStile());
            m_voci.AppendRiga(item, true);
        }
    }
    // The amounts are still empty here; CalcolaTotali fills them in, along with the text and
    // amount of the result row.
    TipoRiga total = Voce(1, Totale);
    total.SetCampo(CampoChiave, KeyTotConti);
    total.SetCampo(CampoDescrizione, Testo(ReportSempliceOpzioni::TestoTotaleConti));
    m_voci.AppendRiga(total, true);
    TipoRiga result = Voce(1, Risultato);
    result.SetCampo(CampoChiave, KeyUtileConti);
    m_voci.AppendRiga(result, true);
}

// Works like CreaRigheConti, but a category has a single movement that is split by its sign into
// an income or an expense column, and the section ends with a row for the difference between the
// two results.
void ReportSemplice::CreaRigheCategorie()
{
    const ReportSempliceOpzioni &o = *m_opzioni;
    TipoRiga title = Voce(2, Titolo);
    title.SetCampo(CampoDescrizione, Testo(ReportSempliceOpzioni::TestoTitoloCategorie));
    title.SetCampo(CampoImporto1, Testo(ReportSempliceOpzioni::TestoEntrate));
    title.SetCampo(CampoPerc1, Testo(ReportSempliceOpzioni::TestoPercentuale));
    title.SetCampo(CampoImporto2, Testo(ReportSempliceOpzioni::TestoUscite));
    title.SetCampo(CampoPerc2, Testo(ReportSempliceOpzioni::TestoPercentuale));
    title.SetCampo(CampoBudget, Testo(ReportSempliceOpzioni::TestoBudget));
    title.SetCampo(CampoPrecedente, o.csInt_Cat_Prec);
    m_voci.AppendRiga(title, true);

    const int base = m_serie >= 0 ? m_calcolatore->GetSerie().value(m_serie).primaColonna : -1;
    if (const KDTabDati *table = m_calcolatore->GetTabCategorie()) {
        WaitToolOperation operation(QString(), table->GetRowCount());
        for (int i = 0; i < table->GetRowCount(); ++i) {
            Step();
            const TipoRiga &row = table->GetRighe().At(i);
            const QString id = row.GetCampo(Col::Account);
            if (GetAccountIdKind(id) != 1)
                continue;
            const QString movement = base >= 0 ? row.GetCampo(base + SerieReport::Movimento) : QString();
            const bool listed =
                !row.GetCampo(Col::Balance).isEmpty() || o.conSaldiAZero ||
                (o.conSaldoPrecedente && !o.PeriodoSpecificato() &&
                 !row.GetCampo(Col::Prior).isEmpty()) ||
                (o.conMovimentoConto && (!row.GetCampo(kiv::col::CashAccounts::Income).isEmpty() ||
                                         !row.GetCampo(kiv::col::CashAccounts::Expenses).isEmpty()));
            if (!listed)
                continue;
            TipoRiga item = Voce(2, Dettaglio);
            item.SetCampo(CampoTotale, KeyTotCat);
            item.SetCampo(CampoId, id);
            item.SetCampo(CampoDescrizione, row.GetCampo(Col::Description));
            // A movement of "-250.00" becomes 250.00 under expenses, while "1000.00" goes under
            // income as it is. Only one of the two fields is filled, so the totals of income and
            // expenses are summed separately.
            if (movement.startsWith(QLatin1Char('-')))
                item.SetCampo(CampoImporto2, SenzaMeno(movement));
            else
                item.SetCampo(CampoImporto1, movement);
            item.SetCampo(CampoBudget, row.GetCampo(Col::Budget));
            item.SetCampo(CampoPrecedente, row.GetCampo(Col::Prior));
            item.SetStile(row.GetStile());
            m_voci.AppendRiga(item, true);
        }
    }
    TipoRiga total = Voce(2, Totale);
    total.SetCampo(CampoChiave, KeyTotCat);
    total.SetCampo(CampoDescrizione, Testo(ReportSempliceOpzioni::TestoTotaleCategorie));
    m_voci.AppendRiga(total, true);
    TipoRiga result = Voce(2, Risultato);
    result.SetCampo(CampoChiave, KeyUtileCat);
    m_voci.AppendRiga(result, true);
    // Appended even if the results agree, because CalcolaTotali looks it up by key and fails
    // without it; CreaTabella leaves it out while there is no difference.
    TipoRiga difference = Voce(2, Differenza);
    difference.SetCampo(CampoChiave, KeyDifferenza);
    difference.SetCampo(CampoDescrizione, Testo(ReportSempliceOpzioni::TestoDifferenza));
    m_voci.AppendRiga(difference, true);
}

// Stops at the first transaction with a category. Without any, CalcolaTotali does not ask about a
// difference, since the categories have no movement to compare with the accounts.
bool ReportSemplice::UsaCategorie() const
{
    const KDTabDati *transactions = m_document->GetTabMovimenti();
    if (!transactions)
        return false;
    for (int i = 0; i < transactions->GetRowCount(); ++i) {
        if (!transactions->GetRighe().At(i).GetCampo(kiv::col::CashTransactions::Category).isEmpty())
            return true;
    }
    return false;
}

// Sums the detail rows, keeps the totals in the members, compares the change of the accounts with
// the result of the categories and fills the result rows. It returns false when a keyed row is
// missing or when the user does not accept the difference.
bool ReportSemplice::CalcolaTotali()
{
    const CArrotonda format = Formato(m_document);
    StruTotaliGruppi totals(format.decimals, format);
    for (const int field : {CampoImporto1, CampoImporto2, CampoBudget, CampoPrecedente})
        totals.AggiungiColonna(field);
    // The two columns link the rows: a detail row with TOT_CAT in CampoTotale is added to the row
    // with TOT_CAT in CampoChiave. The total rows can be read only after Totalizza.
    totals.groupColumn = CampoChiave;
    totals.parentColumn = CampoTotale;
    totals.Totalizza(m_voci, nullptr);

    const int accounts = TrovaVoce(KeyTotConti);
    if (accounts < 0)
        return false;
    // This is a copy, so each change needs the SetRiga that follows to reach the list.
    TipoRiga item = m_voci.At(accounts);
    m_apertura = item.GetCampo(CampoImporto1);
    m_chiusura = item.GetCampo(CampoImporto2);
    m_variazione = Sottrai(m_chiusura, m_apertura, format);
    if (!m_apertura.isEmpty())
        item.SetCampo(CampoPerc1, Cento);
    if (!m_chiusura.isEmpty())
        item.SetCampo(CampoPerc2, Cento);
    m_voci.SetRiga(accounts, item);

    const int categories = TrovaVoce(KeyTotCat);
    if (categories < 0)
        return false;
    item = m_voci.At(categories);
    m_entrate = item.GetCampo(CampoImporto1);
    m_uscite = item.GetCampo(CampoImporto2);
    m_precedente = item.GetCampo(CampoPrecedente);
    m_budget = item.GetCampo(CampoBudget);
    // The previous and budget sums are moved: they are cleared on the total row and set again on
    // the result row further down.
    item.SetCampo(CampoPrecedente, QString());
    item.SetCampo(CampoBudget, QString());
    m_risultato = Sottrai(m_entrate, m_uscite, format);
    if (!m_entrate.isEmpty())
        item.SetCampo(CampoPerc1, Cento);
    if (!m_uscite.isEmpty())
        item.SetCampo(CampoPerc2, Cento);
    m_voci.SetRiga(categories, item);

    // Both texts come from Sottrai with the same rounding, so they are compared as text. With
    // opening 1000.00 and closing 1300.00 the change is 300.00; income 800.00 less expenses 500.00
    // agrees, while income 750.00 gives 250.00 and leads to the question.
    if (m_variazione != m_risultato && UsaCategorie()) {
        const CassaMsg message(CassaMsg::REP_MESS_ERR_DIFFUTILE);
        const QString question = message.GetText(
            m_document->GetDocument() ? m_document->GetDocument()->GetLanguageInfo() : nullptr);
        int answer = kiv::UserDialogs::Cancel;
        for (int asked = 0; asked < kMaxDomande; ++asked) {
            answer = kiv::GetUserDialogs().Ask(
                question, kiv::UserDialogs::Ok | kiv::UserDialogs::Cancel | kiv::UserDialogs::Help,
                kiv::UserDialogs::Ok);
            if (answer != kiv::UserDialogs::Help)
                break;
            // Help explains why the two results can differ before asking again.
            if (MsgMgr *messages = ToolMgr::GetMsgMgr())
                messages->ShowHelp(message.GetMsgId());
            else
                kiv::GetUserDialogs().Beep();
        }
        // A Help answer to the last question also ends here, since anything other than Ok stops
        // the report.
        if (answer != kiv::UserDialogs::Ok)
            return false;
        // Set only after the user has accepted, for example 300.00 less 250.00 gives 50.00; in all
        // other cases it stays empty.
        m_differenza = Sottrai(m_variazione, m_risultato, format);
    }

    const int estate = TrovaVoce(KeyUtileConti);
    if (estate < 0)
        return false;
    item = m_voci.At(estate);
    // The amount keeps its sign and only the description depends on it. A change without a minus,
    // zero included, takes the text for an increase; the category result below chooses between
    // loss and profit in the same way.
    item.SetCampo(CampoImporto2, m_variazione);
    item.SetCampo(CampoDescrizione,
                  Testo(m_variazione.startsWith(QLatin1Char('-'))
                            ? ReportSempliceOpzioni::TestoDiminuzionePatrimonio
                            : ReportSempliceOpzioni::TestoAumentoPatrimonio));
    m_voci.SetRiga(estate, item);

    const int result = TrovaVoce(KeyUtileCat);
    if (result < 0)
        return false;
    item = m_voci.At(result);
    item.SetCampo(CampoImporto2, m_risultato);
    item.SetCampo(CampoDescrizione, Testo(m_risultato.startsWith(QLatin1Char('-'))
                                              ? ReportSempliceOpzioni::TestoPerdita
                                              : ReportSempliceOpzioni::TestoUtile));
    item.SetCampo(CampoPrecedente, m_precedente);
    item.SetCampo(CampoBudget, m_budget);
    m_voci.SetRiga(result, item);

    const int difference = TrovaVoce(KeyDifferenza);
    if (difference < 0)
        return false;
    item = m_voci.At(difference);
    item.SetCampo(CampoImporto2, m_differenza);
    m_voci.SetRiga(difference, item);
    return true;
}

// Gives detail and result rows their share of the section's totals. Title rows must be skipped
// because their percentage fields hold headings, and total rows because they already have their
// 100.0.
void ReportSemplice::CalcolaPercentuali()
{
    WaitToolOperation operation(QString(), m_voci.GetCount());
    for (int i = 0; i < m_voci.GetCount(); ++i) {
        Step();
        TipoRiga item = m_voci.At(i);
        const int type = item.GetCampoInt(CampoTipo);
        if (type != Dettaglio && type != Risultato)
            continue;
        const bool accounts = item.GetCampoInt(CampoSezione) == 1;
        // The total loses its minus while the amount keeps its own, so the sign of a percentage
        // comes from the amount. In the accounts section a change of 300.00 is measured against
        // the closing total: with 1200.00 it is 25 percent.
        const QString first = SenzaMeno(accounts ? m_apertura : m_entrate);
        const QString second = SenzaMeno(accounts ? m_chiusura : m_uscite);
        item.SetCampo(CampoPerc1, PercentageText(item.GetCampo(CampoImporto1), first, 1, 1000));
        item.SetCampo(CampoPerc2, PercentageText(item.GetCampo(CampoImporto2), second, 1, 1000));
        m_voci.SetRiga(i, item);
    }
}

// Unwanted columns are hidden by style and not left out: CreaTabella writes them regardless. The
// class names given to HideColumn therefore have to match the classes used there.
void ReportSemplice::CreaStili(CssStyleSheet *styles, const FormatoPagina &format)
{
    const ReportSempliceOpzioni &o = *m_opzioni;
    const DatiStileReport &style = o.parametriStile;
    // Without a builder for the selected style, none of the page, zoom and hiding settings apply;
    // the styles of the tables are still added below.
    if (const IStyleBuilder *builder = style.GetBuilder(style.stileSelezionato)) {
        builder->AddPageStyle(styles, format);
        builder->AddStyles(styles);
        if (style.csOrientamento == QLatin1String("landscape"))
            builder->SetLandscape(styles);
        else
            builder->SetPortrait(styles);
        builder->SetZoom(styles, style.nZoom);
        if (o.csIntestazione1.isEmpty() && o.csIntestazione2.isEmpty() &&
            o.csIntestazione3.isEmpty() && o.csIntestazione4.isEmpty())
            builder->HidePageHeader(styles);
        // The date and the page number share the footer, so it goes only when both are off.
        if (!o.conData && !o.conNumeriPagina)
            builder->HidePageFooter(styles);
        if (!o.conNumeriConto)
            builder->HideColumn(styles, QStringLiteral("accountnr"));
        if (!o.conPercentuali)
            builder->HideColumn(styles, QStringLiteral("percentage"));
        // A chosen period hides the budget and previous columns even if the options ask for them.
        if (!o.conBudget || o.PeriodoSpecificato())
            builder->HideColumn(styles, QStringLiteral("budget"));
        if (!o.conSaldoPrecedente || o.PeriodoSpecificato())
            builder->HideColumn(styles, QStringLiteral("previous"));
    }
    if (!style.rimuoviFormattazioneBase) {
        for (const KDTabDati *table : {m_document->GetTabConti(), m_document->GetTabCategorie()}) {
            if (table)
                StyleTable(*table).AddStyles(styles);
        }
    }
}

void ReportSemplice::CreaIntestazionePagina(DocumentNode *report)
{
    const ReportSempliceOpzioni &o = *m_opzioni;
    // Only the fourth line has a separate text for a chosen period.
    const QString lines[] = {o.csIntestazione1, o.csIntestazione2, o.csIntestazione3,
                             o.PeriodoSpecificato() ? o.csIntestazione4Periodo : o.csIntestazione4};
    for (int i = 0; i < 4; ++i) {
        if (lines[i].isEmpty())
            continue;
        auto *paragraph = new ParagraphNode(lines[i], QStringLiteral("header%1").arg(i + 1));
        paragraph->SetTestNode(QStringLiteral("page_header%1").arg(i + 1));
        report->AddToHeader(paragraph);
    }
}

void ReportSemplice::CreaPiePagina(DocumentNode *report)
{
    AggiungiPiePaginaReport(report, m_opzioni->conData, m_opzioni->conNumeriPagina);
}

// The first two lines are added even when empty, the other two only with text. The page break
// makes the body start on a new page.
void ReportSemplice::CreaPaginaIniziale(DocumentNode *report)
{
    const ReportSempliceOpzioni &o = *m_opzioni;
    auto *cover = new SectionNode(QStringLiteral("title cover-page"));
    cover->AddParagraph(o.csIntestazione1, QStringLiteral("header1"));
    cover->AddParagraph(o.csIntestazione2, QStringLiteral("header2"));
    if (!o.csIntestazione3.isEmpty())
        cover->AddParagraph(o.csIntestazione3, QStringLiteral("header3"));
    const QString fourth = o.PeriodoSpecificato() ? o.csIntestazione4Periodo : o.csIntestazione4;
    if (!fourth.isEmpty())
        cover->AddParagraph(fourth, QStringLiteral("header4"));
    report->AddChild(cover);
    report->AddPageBreak();
}

void ReportSemplice::CreaCorpo(DocumentNode *report)
{
    if (m_opzioni->stampaConti)
        CreaTabella(report, 1);
    if (m_opzioni->stampaCategorie) {
        // The break separates two tables, so it is not added when the categories are printed
        // alone.
        if (m_opzioni->stampaConti && m_opzioni->finePaginaDopoConti)
            report->AddPageBreak();
        CreaTabella(report, 2);
    }
}

// Goes through m_voci three times, for the heading, the details and the closing rows, so the table
// has this order whatever the order of the list. The list is only read here, which keeps the row
// references valid.
void ReportSemplice::CreaTabella(DocumentNode *report, int section)
{
    const bool categories = section == 2;
    auto *table = new TableNode;
    table->SetTestSection(categories ? QStringLiteral("categories") : QStringLiteral("accounts"));
    struct Column
    {
        const char *classes;
        int field;
        const char *node;
    };
    // Ties the style classes, the field in m_voci and the test name of each amount column, in
    // printing order. All three passes use it, which keeps heading and cells aligned.
    static const Column columns[] = {{"amount opening", CampoImporto1, "amount1"},
                                     {"percentage opening", CampoPerc1, "perc1"},
                                     {"amount balance", CampoImporto2, "amount2"},
                                     {"percentage balance", CampoPerc2, "perc2"},
                                     {"amount budget", CampoBudget, "budget"},
                                     {"amount previous", CampoPrecedente, "previous"}};
    // Accounts take just the first four entries, so budget and previous must stay at the end of
    // the array.
    const int shown = categories ? 6 : 4;

    // Columns and header from the section's title.
    WaitToolOperation headerOperation(QString(), m_voci.GetCount());
    for (int i = 0; i < m_voci.GetCount(); ++i) {
        Step();
        const TipoRiga &item = m_voci.At(i);
        if (item.GetCampoInt(CampoSezione) != section || item.GetCampoInt(CampoTipo) != Titolo)
            continue;
        table->AddColumn(QStringLiteral("accountnr"));
        table->AddColumn(QStringLiteral("description"));
        for (int c = 0; c < shown; ++c)
            table->AddColumn(QLatin1String(columns[c].classes));
        auto *head = new TableRowNode;
        head->SetTestSection(QStringLiteral("header"));
        // The title covers the number and description columns, so the row fills all 8 columns for
        // categories or 6 for accounts.
        head->AddCell(item.GetCampo(CampoDescrizione), QStringLiteral("description"), 2)
            ->SetTestNode(QStringLiteral("title"));
        for (int c = 0; c < shown; ++c)
            head->AddCell(item.GetCampo(columns[c].field), QLatin1String(columns[c].classes))
                ->SetTestNode(QLatin1String(columns[c].node));
        table->AddHeaderRow(head);
        // One title per section is enough; a second one would add the columns again.
        break;
    }

    WaitToolOperation detailOperation(QString(), m_voci.GetCount());
    for (int i = 0; i < m_voci.GetCount(); ++i) {
        Step();
        const TipoRiga &item = m_voci.At(i);
        if (item.GetCampoInt(CampoSezione) != section || item.GetCampoInt(CampoTipo) != Dettaglio)
            continue;
        auto *row = new TableRowNode(QStringLiteral("account"));
        // Style number 0 means that the row gets no class of its own; number 3 gives the class
        // rs3.
        if (item.GetStile() != 0)
            row->AddClass(QStringLiteral("rs%1").arg(item.GetStile()));
        row->SetTestSection(QStringLiteral("acc_") + item.GetCampo(CampoId));
        row->AddCell(item.GetCampo(CampoId), QStringLiteral("accountnr"))->SetTestNode(QStringLiteral("nr"));
        row->AddCell(item.GetCampo(CampoDescrizione), QStringLiteral("description"))
            ->SetTestNode(QStringLiteral("descr"));
        for (int c = 0; c < shown; ++c) {
            const Column &column = columns[c];
            const QString value = item.GetCampo(column.field);
            QString text = value;
            QString classes = QLatin1String(column.classes);
            // Percentages are already finished text and must not pass through Importo, which would
            // put the zero text in empty ones.
            if (column.field == CampoPerc1 || column.field == CampoPerc2) {
                classes = QStringLiteral("percentage");
            } else if (column.field == CampoPrecedente) {
                // Converted here and not by Importo, so a category without a previous amount gets
                // an empty cell instead of the zero text.
                CStringW localised(value);
                localised.ConvSNumToNum();
                text = localised;
            } else {
                text = Importo(value);
            }
            row->AddCell(text, classes)->SetTestNode(QLatin1String(column.node));
        }
        table->AddChild(row);
    }

    WaitToolOperation totalOperation(QString(), m_voci.GetCount());
    for (int i = 0; i < m_voci.GetCount(); ++i) {
        Step();
        const TipoRiga &item = m_voci.At(i);
        const int type = item.GetCampoInt(CampoTipo);
        if (item.GetCampoInt(CampoSezione) != section ||
            (type != Totale && type != Risultato && type != Differenza))
            continue;
        // Without an accepted difference the row from CreaRigheCategorie is not printed.
        if (type == Differenza && m_differenza.isEmpty())
            continue;
        const QString kind = type == Totale     ? QStringLiteral("level1")
                             : type == Risultato ? QStringLiteral("profit")
                                                 : QStringLiteral("should-be-zero");
        auto *row = new TableRowNode(QStringLiteral("group ") + kind);
        // The number is the value of the row type, so renumbering the types changes these test
        // names.
        row->SetTestSection(QStringLiteral("tot_%1").arg(type));
        row->AddCell(item.GetCampo(CampoDescrizione), QStringLiteral("description"), 2)
            ->SetTestNode(QStringLiteral("descr"));
        for (int c = 0; c < shown; ++c) {
            const Column &column = columns[c];
            const bool percentage = column.field == CampoPerc1 || column.field == CampoPerc2;
            const QString value = item.GetCampo(column.field);
            // Empty amounts show the zero text in these rows, while an empty percentage stays
            // blank.
            row->AddCell(percentage ? value : Importo(value), QLatin1String(column.classes))
                ->SetTestNode(QLatin1String(column.node));
        }
        table->AddChild(row);
    }
    // The table is handed over once complete, and also when the section has no detail rows.
    report->AddChild(table);
}
