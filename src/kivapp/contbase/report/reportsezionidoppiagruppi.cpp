/*
 * Turns a chart of accounts with groups into a printable balance sheet, profit and loss statement
 * and notes. Crea has the series calculated, builds a tree of report items over the calculated
 * accounts table, checks the chart and fills in the result texts; CreaStampa later walks that tree
 * into document nodes and styles. The items hold no amounts of their own: they point at the data
 * providers, which share the one calculated table and receive their column lists at the end of
 * Crea. Chart problems do not interrupt the build; they gather in m_stop, m_errori and
 * m_struttura, and Errori and GetErrori read them afterwards.
 */
#include "reportsezionidoppiagruppi.h"

#include "cdecimal.h"
#include "columnids.h"
#include "contbase.h"
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "cstringw.h"
#include "documentnode.h"
#include "doppiamsg.h"
#include "formatopagina.h"
#include "istylebuilder.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "paragraphnode.h"
#include "parametrireportsezionidoppia.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportcalcolaserie.h"
#include "reportdatiserie.h"
#include "reportitembase.h"
#include "reportpiepagina.h"
#include "sectionnode.h"
#include "strutturapianoconti.h"
#include "styletable.h"
#include "tiporiga.h"

#include <QtMath>

#include <algorithm>

using Report::CssStyle;
using Report::CssStyleSheet;
using Report::DocumentNode;
using Report::ParagraphNode;
using Report::SectionNode;

namespace {

// Column numbers of the calculated accounts table. The structure, the checks and the error
// messages all address fields by them, so a message's column points at the same field that was
// tested.
constexpr int ColSection = 4;
constexpr int ColGroup = 1010;
constexpr int ColAccount = 1011;
constexpr int ColBClass = 1013;
constexpr int ColGr = 1014;
constexpr int ColBalance = 1025;
constexpr int ColPercentBase = 15002;

// Single precision on purpose: the margins a page setup stored were converted this way.
constexpr float kMmPerPoint = 0.35277778f;

// An unset value matches nothing, whatever number it still carries, so a row without a type falls
// through every type test.
bool IsOneOf(const TriStateInt &value, std::initializer_list<int> values)
{
    return value.IsSet() && std::find(values.begin(), values.end(), value.value) != values.end();
}

} // namespace

// Both pointers are kept and not owned. Null parameters are tolerated here, and the providers then
// get null style and series, but Crea and CreaStampa refuse to work without them.
ReportSezioniDoppiaGruppi::ReportSezioniDoppiaGruppi(ContBase *document,
                                                     ReportBilancioPerGruppi_Parametri *parameters,
                                                     int optionsColumn)
    : ReportSezioni(ColSection, optionsColumn), m_documento(document), m_parametri(parameters),
      m_serie(std::make_unique<ReportCalcolaSerie>(document, parameters)),
      m_root(std::make_unique<ReportItemBase>()), m_datiTitoli(std::make_unique<ReportDatiBase>()),
      m_struttura(std::make_unique<StrutturaPianoConti>(ColGroup, ColGr, ColBClass, ColAccount))
{
    const DatiStileReport *style = parameters ? &parameters->parametriStile : nullptr;
    const CreaListaSerie_Parametri *series = parameters ? &parameters->paramContiPeriodo : nullptr;
    m_datiBilancio = std::make_unique<ReportDatiSerie>(document, style, series);
    m_datiConto = std::make_unique<ReportDatiSerie>(document, style, series);
    m_datiNote = std::make_unique<ReportDatiSerieNote>(document, style, series);
    m_datiBilancio->SetClasseSezione(QStringLiteral("sectionBalance"));
    m_datiConto->SetClasseSezione(QStringLiteral("sectionProfitLoss"));
    m_datiNote->SetClasseSezione(QStringLiteral("sectionNotes"));
    // The root carries the title provider, so a top-level row without a view of its own ends up
    // reading from it through its parent in CreaItem.
    m_root->SetDati(m_datiTitoli.get());
}

// Members are destroyed in reverse order of declaration, which would delete the providers before
// m_root, as it is declared ahead of them.
ReportSezioniDoppiaGruppi::~ReportSezioniDoppiaGruppi()
{
    // The items point at the providers: the tree goes first.
    m_root.reset();
}

// False means that nothing could be calculated. True says only that the run was completed:
// CreaAlbero's outcome is not passed on here but through m_stop, so the caller still has to ask
// Errori.
bool ReportSezioniDoppiaGruppi::Crea()
{
    if (!m_documento || !m_parametri || !m_serie->Calcola())
        return false;
    KDTabDati *table = m_serie->GetTabellaConti();
    if (table) {
        // The row options must be loaded before the tree is built, because CreaParametri reads the
        // flags column of each row. Once the items hold their parameters the column is taken out
        // of the table again.
        m_parametri->CaricaOpzioniRighe(table);
        m_root->GetParametri()->SetTestoFlags(m_parametri->GetTestoFlagsReport());
        CreaAlbero(table);
        table->RigheInPlace().RemoveCampoAll(GetColonnaFlags());
        m_root->ScriviRighePercentuale(table, ColPercentBase);
    }
    m_testoPeriodo.clear();
    if (table) {
        // The period text may end in a separator; one is cut, so "a;b;" becomes "a;b".
        m_testoPeriodo = table->GetProperty(17);
        if (m_testoPeriodo.endsWith(QLatin1Char(';')))
            m_testoPeriodo.chop(1);
    }
    // Needs the finished tree and structure, since it writes the text into the items of the result
    // groups.
    ImpostaTestiUtile();
    m_serie->ImpostaIntestazioniSegmenti(m_root.get(), table);
    if (table)
        m_serie->Calcolatore().CalcolaPercentualiRiga();
    // The column lists are handed over last, after the segment headings and the row percentages
    // have been dealt with.
    m_datiBilancio->SetListaColonne(m_serie->GetColonneBilancio());
    m_datiConto->SetListaColonne(m_serie->GetColonneConto());
    m_datiNote->SetListaColonne(m_serie->GetColonneNote());
    return true;
}

// Combines three independent sources: what this class noted during the build, what the chart
// structure found, and transactions without a date met by the calculation.
bool ReportSezioniDoppiaGruppi::Errori() const
{
    return m_stop || m_struttura->HasErrors() || m_serie->ConMovimentiSenzaData();
}

QVector<MsgMgrMessage> ReportSezioniDoppiaGruppi::GetErrori() const
{
    KivCartella *file = m_documento ? m_documento->GetDocument() : nullptr;
    KivDataUnit *accounts = m_documento ? m_documento->GetTabConti() : nullptr;
    // Works on its own copy of the list and fills in file and accounts table, which the structure
    // and the series leave to this class. The entries of m_errori already got theirs in
    // AggiungiErrore and are appended as they are.
    const auto placed = [file, accounts](QVector<MsgMgrMessage> messages) {
        for (MsgMgrMessage &message : messages) {
            message.document = file;
            message.table = accounts;
        }
        return messages;
    };
    QVector<MsgMgrMessage> all = placed(m_struttura->GetErrorList());
    all += m_errori;
    all += placed(m_serie->GetMessaggiSenzaData());
    return all;
}

// Every message added here also sets m_stop, those with a warning identifier included, so a single
// one is enough to make Errori true. Without a file the text is asked for with a null language.
void ReportSezioniDoppiaGruppi::AggiungiErrore(const MsgBase &entry, const QString &argument,
                                               int row, int column)
{
    KivCartella *file = m_documento ? m_documento->GetDocument() : nullptr;
    MsgMgrMessage message;
    message.document = file;
    message.table = m_documento ? m_documento->GetTabConti() : nullptr;
    message.row = row;
    message.column = column;
    message.extraText = argument;
    message.text = entry.GetText(file ? file->GetLanguageInfo() : nullptr);
    message.msgId = entry.GetMsgId();
    m_errori.append(message);
    m_stop = true;
}

// Rebuilds structure and items from the table and returns whether the chart held up. The order
// matters: the structure comes first because CercaGruppiUtile and CreaParametri query it, and
// VerificaErrori comes last because it searches the finished tree. A null table returns true and
// leaves the previous state untouched.
bool ReportSezioniDoppiaGruppi::CreaAlbero(KDTabDati *table)
{
    if (!table)
        return true;
    // Messages and stop flag belong to one build; leftovers would condemn a chart corrected since
    // the last run.
    m_errori.clear();
    m_stop = false;
    *m_struttura = StrutturaPianoConti(ColGroup, ColGr, ColBClass, ColAccount);
    if (!m_struttura->BuildChartStructure(table->GetRighe()))
        m_stop = true;
    // Emptied in either mode, so that with usaReportContabile set no row gets the level that
    // CreaParametri derives from this set.
    m_gruppiUtile.clear();
    if (!m_parametri->usaReportContabile)
        CercaGruppiUtile();
    m_root->CancellaItems();
    // All providers look at the same table and must have it before the items are created on top of
    // them.
    m_datiTitoli->SetTabella(table);
    m_datiBilancio->SetTabella(table);
    m_datiConto->SetTabella(table);
    m_datiNote->SetTabella(table);
    if (!CreaItems(table, m_root.get()))
        m_stop = true;
    // The accounting layout skips the checks on sections and on the result, so it also accepts
    // charts without them.
    if (!m_parametri->usaReportContabile && !VerificaErrori())
        m_stop = true;
    return !m_stop;
}

// Collects the groups that add up into a result row, so that CreaParametri can give them level 1.
// If row 40 is a profit and loss group with the groups 10 and 20 and the account 12 as members,
// the set becomes 10 and 20.
void ReportSezioniDoppiaGruppi::CercaGruppiUtile()
{
    // Despite its name the list holds the balance sheet result groups as well as the profit and
    // loss ones.
    QVector<int> profitRows = m_struttura->GetProfitLossGroupRows();
    profitRows += m_struttura->GetBalanceGroupRows();
    for (int row : profitRows + m_struttura->GetListaGruppi()) {
        for (int member : m_struttura->GetMemberRows(row)) {
            if (m_struttura->IsGroupRow(member))
                m_gruppiUtile.insert(member);
        }
    }
    // A result group can itself be a member of another one, for instance of the difference row,
    // and was then inserted above. It is taken out again because it is the result and not a part
    // of it.
    for (int row : profitRows)
        m_gruppiUtile.remove(row);
}

// Turns a table row into its report parameters: flags and type come from the row's own fields, the
// rest from the place that the structure gives to the index.
ParametriReport *ReportSezioniDoppiaGruppi::CreaParametri(const TipoRiga &row, int index)
{
    auto *p = new ParametriReportSezioniDoppia(row.GetCampo(GetColonnaFlags()),
                                               row.GetCampo(GetColonnaTipo()));
    // Only the accounting layout lets a row's flag force a new page.
    if (m_parametri && m_parametri->usaReportContabile && row.GetFlag() != 0)
        p->SetNuovaPagina(true);
    ParametriReport *base = p->GetParametriBase();
    // The first matching list wins. Rows of GetListaGruppi, which VerificaErrori expects to be
    // zero, are marked 3 and excluded from the report; profit and loss groups get 2 and an
    // inverted sign, balance sheet groups 1 and their sign as it is. Other rows keep their
    // defaults.
    if (m_struttura->GetListaGruppi().contains(index)) {
        base->SetFlagGP(3);
        base->SetEscludiRiga(true);
        base->SetFlagLInvert(false);
    } else if (m_struttura->GetProfitLossGroupRows().contains(index)) {
        base->SetFlagGP(2);
        base->SetFlagLInvert(true);
    } else if (m_struttura->GetBalanceGroupRows().contains(index)) {
        base->SetFlagGP(1);
        base->SetFlagLInvert(false);
    }
    if (m_gruppiUtile.contains(index))
        base->SetLivello(1);
    return p;
}

// Chooses the item class from the row's type and the provider from its view. Without parameters
// the row becomes a section on the balance sheet provider with blank parameters, so the tree has
// no gap.
IReportItem *ReportSezioniDoppiaGruppi::CreaItem(int row, ParametriReport *parameters,
                                                 IReportItem *parent)
{
    if (!parameters)
        return new ReportItemSezione(m_datiBilancio.get(), row,
                                     new ParametriReportSezioniDoppia(QString(), QString()),
                                     parent);
    const TriStateInt type = parameters->GetTipo();
    if (IsOneOf(type, {4, 5, 6}))
        return new ReportItemTitolo(m_datiTitoli.get(), row, parameters, parent);
    // Stays null when the row names no view or one not listed below; that is what tells a plain
    // row from a section.
    IReportDati *dati = nullptr;
    const auto view = parameters->GetVisualizzazione();
    if (view.IsSet()) {
        switch (view.value) {
        case ElementiReport::VBalance:
            dati = m_datiBilancio.get();
            break;
        case ElementiReport::VIncome:
            dati = m_datiConto.get();
            break;
        case ElementiReport::VNotes:
            dati = m_datiNote.get();
            break;
        default:
            break;
        }
    }
    // A plain row reads from its parent's provider, so an account below a profit and loss section
    // gets the columns of that statement without naming a view.
    if (!dati)
        return new ReportItemRiga(parent ? parent->GetDati() : nullptr, row, parameters, parent);
    // Liabilities, revenue and the sections like them read positive.
    if (IsOneOf(type, {8, 10, 12, 14}))
        parameters->GetParametriBase()->SetFlagSInvert(true);
    return new ReportItemSezione(dati, row, parameters, parent);
}

// Rows out of range, -1 included, and a missing table read as blank, so the checks can pass on the
// row of any item without testing it first.
QString ReportSezioniDoppiaGruppi::Campo(int row, int column) const
{
    const KDTabDati *table = m_serie->GetTabellaConti();
    if (!table || row < 0 || row >= table->GetRowCount())
        return QString();
    return table->GetRighe().At(row).GetCampo(column);
}

QString ReportSezioniDoppiaGruppi::Saldo(int row) const
{
    return Campo(row, ColBalance);
}

// Checks that the chart can give a meaningful balance sheet: no section twice, at least one
// section, and a result that agrees on both sides. Each finding goes through AggiungiErrore. As
// the return value is m_stop reversed, it is also false when an earlier step of CreaAlbero failed.
bool ReportSezioniDoppiaGruppi::VerificaErrori()
{
    const QList<int> types = {7, 8, 9, 10};
    QList<QList<IReportItem *>> lists;
    for (int type : types) {
        QList<IReportItem *> list;
        RaccogliItems(m_root.get(), type, list);
        lists.append(list);
    }
    bool anySection = false;
    bool reported = false;
    for (const QList<IReportItem *> &list : lists) {
        // Must stay ahead of the skip below, so that lists passed over after the first duplicate
        // still count as sections found.
        anySection = anySection || !list.isEmpty();
        if (reported || list.size() < 2)
            continue;
        // Only the first type with duplicates is reported, but with a message for each of its
        // items. Two sections of type 7 and three of type 9 give two messages, both about type 7.
        reported = true;
        for (IReportItem *item : list) {
            const QString section = Campo(item->GetRiga(), GetColonnaTipo());
            AggiungiErrore(DoppiaMsg(DoppiaMsg::errSezioneDoppia), section, item->GetRiga(),
                           ColSection);
        }
    }
    if (!anySection) {
        // The message points at the first item of the tree, or at no row when the tree is empty.
        const int row = m_root->GetNumeroItems() > 0 ? m_root->GetItem(0)->GetRiga() : -1;
        AggiungiErrore(DoppiaMsg(DoppiaMsg::wrnPianoSenzaSezioni), QString(), row, 0);
    }

    const QVector<int> difference = m_struttura->GetListaGruppi();
    const QVector<int> balance = m_struttura->GetBalanceGroupRows();
    const QVector<int> profit = m_struttura->GetProfitLossGroupRows();
    // A difference group settles the question alone: its balance must be zero. Without one, the
    // last balance sheet group and the last profit and loss group are compared directly, and if
    // either is missing too the result cannot be verified.
    if (!difference.isEmpty()) {
        const int d = difference.first();
        if (!CDecimal(Saldo(d)).IsZero())
            AggiungiErrore(DoppiaMsg(DoppiaMsg::REP_ERR_DIFFUTILEATTUALE), QString(), d,
                           ColBalance);
    } else if (!balance.isEmpty() && !profit.isEmpty()) {
        const int a = balance.last();
        const int b = profit.last();
        // The two results carry opposite signs, so 500.00 in the balance sheet agrees with -500.00
        // in the profit and loss statement. Comparing decimals rather than texts keeps the way a
        // number is written out of it.
        if (!(CDecimal(Saldo(a)) == CDecimal(Saldo(b)).Negativo())) {
            AggiungiErrore(DoppiaMsg(DoppiaMsg::REP_ERR_DIFFUTILEATTUALE), QString(), a,
                           ColBalance);
            // Names a likely cause besides the difference itself: the profit and loss group sits
            // inside a section of type 8 but has no Gr entry to carry its result on.
            if (Campo(b, ColGr).isEmpty()) {
                QList<IReportItem *> liabilities;
                RaccogliItems(m_root.get(), 8, liabilities);
                for (IReportItem *section : liabilities) {
                    if (section->TrovaItem(b))
                        AggiungiErrore(DoppiaMsg(DoppiaMsg::wrnReportGruppo1234SenzaGr), QString(),
                                       b, ColGr);
                }
            }
        }
    } else {
        AggiungiErrore(DoppiaMsg(DoppiaMsg::wrnPianoSenzaDiffZero), QString(), -1, ColBalance);
    }
    return !m_stop;
}

// The emptiness test must come first, as there would be no element to read otherwise. True says
// only that such a group exists; its balance may still be blank.
bool ReportSezioniDoppiaGruppi::GetSaldoUtile(QString &text) const
{
    const QVector<int> profit = m_struttura->GetProfitLossGroupRows();
    if (profit.isEmpty()) {
        text.clear();
        return false;
    }
    // The smallest row index is taken, that is the group standing highest in the table, not the
    // smallest balance.
    text = Saldo(*std::min_element(profit.cbegin(), profit.cend()));
    return true;
}

// Gives the result rows one common description. A subdivided report uses the text for profit or
// loss without looking at a sign; otherwise the sign decides, and a profit is negative here: -500
// keeps the profit text, 500 turns it into the loss text, and zero or blank stays with profit.
void ReportSezioniDoppiaGruppi::ImpostaTestiUtile()
{
    if (!m_parametri)
        return;
    int key = ReportBilancioPerGruppi_Parametri::TestoUtile;
    if (m_parametri->paramContiPeriodo.tipoSuddivisione != 0) {
        key = ReportBilancioPerGruppi_Parametri::TestoUtilePerdita;
    } else {
        QString saldo;
        GetSaldoUtile(saldo);
        if (!saldo.isEmpty() && CStringW(saldo).GetSegno() > 0)
            key = ReportBilancioPerGruppi_Parametri::TestoPerdita;
    }
    const QString text = m_parametri->ccTesti[key];
    // Result groups without an item in the tree are skipped.
    for (int row : m_struttura->GetBalanceGroupRows() + m_struttura->GetProfitLossGroupRows()) {
        IReportItem *item = row >= 0 ? m_root->TrovaItem(row) : nullptr;
        if (item && item->GetParametri())
            item->GetParametri()->GetParametriBase()->SetDescrizione(text);
    }
}

bool ReportSezioniDoppiaGruppi::CreaStampa(DocumentNode *report, CssStyleSheet *styles)
{
    // Printer margins of zero leave stored margins of zero or more as they are, since CreaStampa
    // only ever raises them.
    return CreaStampa(report, styles, {0, 0, 0, 0});
}

// Writes the tree built by Crea into the document: styles first, then page header, footer, cover
// and body. It can be repeated with changed settings without a new calculation, and returns false
// before touching anything when an argument or the parameters are missing.
bool ReportSezioniDoppiaGruppi::CreaStampa(DocumentNode *report, CssStyleSheet *styles,
                                           const QList<double> &printerMargins)
{
    if (!m_parametri || !report || !styles)
        return false;
    const DatiStileReport &style = m_parametri->parametriStile;
    // Both from the current settings on every print, so switching an option off acts too. A
    // row's exclusion is its own parameters' matter, so the removal goes to every element's
    // base; the own flags the user chose stay as they are.
    m_root->GetParametri()->GetParametriBase()->SetFormattazione(!style.rimuoviFormattazioneBase);
    // Visits the whole tree with a list of its own instead of recursion. The order of the visit
    // does not matter, as every element receives the same value.
    QVector<IReportItem *> pending{m_root.get()};
    while (!pending.isEmpty()) {
        IReportItem *item = pending.takeLast();
        if (ParametriReport *parameters = item->GetParametri())
            parameters->GetParametriBase()->SetNoXL(style.rimuoviEsclusioneRighe);
        for (int i = 0; i < item->GetNumeroItems(); ++i)
            pending.append(item->GetItem(i));
    }

    FormatoPagina format(static_cast<const ContCampo &>(m_parametri->ccMargini));
    if (format.GetFitPrintable() && printerMargins.size() >= 4) {
        FormatoPagina::Margins margins = format.GetMargins();
        // Raises a margin to what the printer needs, rounded up to a tenth of a millimetre, and
        // never lowers it. 12 points are 4.233 mm and count as 4.3: a margin of 2 becomes 4.3, one
        // of 10 stays 10.
        const auto raise = [](double &own, double points) {
            const double mm = double(float(points) * kMmPerPoint);
            own = std::max(own, qCeil(mm * 10.0 - 1e-9) / 10.0);
        };
        raise(margins.left, printerMargins[0]);
        raise(margins.top, printerMargins[1]);
        raise(margins.right, printerMargins[2]);
        raise(margins.bottom, printerMargins[3]);
        format.SetMargins(margins);
    }
    CreaStili(styles, format);
    AggiungiIntestazioniPagina(report);
    AggiungiPiePagina(report);
    if (m_parametri->conPaginaIniziale)
        AggiungiPaginaIniziale(report);
    const CreaListaSerie_Parametri &series = m_parametri->paramContiPeriodo;
    if (series.periodo.periodoSpecificato || series.tipoSuddivisione == 1)
        report->AddClass(QStringLiteral("by-period"));
    return CreaReport(report, m_root.get());
}

// Without a builder for the selected style only the table's own formats are added. The automatic
// orientation is written back into the caller's parameters.
void ReportSezioniDoppiaGruppi::CreaStili(CssStyleSheet *styles, const FormatoPagina &format)
{
    DatiStileReport &style = m_parametri->parametriStile;
    if (const IStyleBuilder *builder = style.GetBuilder(style.stileSelezionato)) {
        builder->AddPageStyle(styles, format);
        builder->AddStyles(styles);
        // Makes one rule for each column that has a colour, and none for the others so that the
        // builder's style shows through. A column with id c1 and kind instant gives the selector
        // td.c1.instant; the kind keeps balance sheet and profit and loss cells apart where they
        // share a column id.
        const auto colours = [styles](const QList<ColonnaReport> &columns, const QString &kind) {
            for (const ColonnaReport &column : columns) {
                if (column.coloreSfondo.isEmpty() && column.coloreTesto.isEmpty())
                    continue;
                auto *rule = new CssStyle(QStringLiteral("td.%1.%2").arg(column.idColonna, kind));
                if (!column.coloreSfondo.isEmpty())
                    rule->SetProperty(CssStyle::PropBackgroundColor, column.coloreSfondo);
                if (!column.coloreTesto.isEmpty())
                    rule->SetProperty(CssStyle::PropColor, column.coloreTesto);
                styles->AddStyle(rule);
            }
        };
        colours(m_serie->GetColonneBilancio(), QStringLiteral("instant"));
        colours(m_serie->GetColonneConto(), QStringLiteral("duration"));
        builder->SetZoom(styles, style.nZoom);
        const ReportBilancioPerGruppi_Parametri &o = *m_parametri;
        // The header area goes only when all four lines are blank and the period is not wanted
        // either.
        if (o.csIntestazione1.isEmpty() && o.csIntestazione2.isEmpty() &&
            o.csIntestazione3.isEmpty() && o.csIntestazione4.isEmpty() && !o.conIntestazionePeriodo)
            builder->HidePageHeader(styles);
        if (!o.conData && !o.conNumeriPagina)
            builder->HidePageFooter(styles);
        // An unset option hides nothing; it has to be set and true.
        const TriStateBool empty = m_root->GetParametri()->GetEscludiVuote();
        if (empty.IsSet() && empty.value)
            builder->HideEmpty(styles);
        style.csOrientamentoAuto = QStringLiteral("portrait");
        // Six columns still fit portrait; a seventh in either statement turns the page.
        if (m_serie->GetColonneBilancio().size() > 6 || m_serie->GetColonneConto().size() > 6)
            style.csOrientamentoAuto = QStringLiteral("landscape");
    }
    // Relies on the formatting flag that CreaStampa wrote to the root just before.
    const KDTabDati *table = m_serie->GetTabellaConti();
    if (table && m_root->GetParametri()->GetFormattazione())
        StyleTable(*table).AddStyles(styles);
}

void ReportSezioniDoppiaGruppi::AggiungiIntestazioniPagina(DocumentNode *report) const
{
    AggiungiIntestazioniPaginaGruppi(report, *m_parametri, m_testoPeriodo);
}

void ReportSezioniDoppiaGruppi::AggiungiPiePagina(DocumentNode *report) const
{
    AggiungiPiePaginaReport(report, m_parametri->conData, m_parametri->conNumeriPagina);
}

// Blank lines are left out, but the others keep the class of their position: a third line on its
// own is still header3. The period shares header4 with the fourth line.
void ReportSezioniDoppiaGruppi::AggiungiPaginaIniziale(DocumentNode *report) const
{
    const ReportBilancioPerGruppi_Parametri &o = *m_parametri;
    auto *cover = new SectionNode(QStringLiteral("title cover-page"));
    const QString lines[] = {o.csIntestazione1, o.csIntestazione2, o.csIntestazione3,
                             o.csIntestazione4};
    for (int i = 0; i < 4; ++i) {
        if (!lines[i].isEmpty())
            cover->AddParagraph(lines[i], QStringLiteral("header%1").arg(i + 1));
    }
    if (o.conIntestazionePeriodo && !m_testoPeriodo.isEmpty())
        cover->AddParagraph(m_testoPeriodo, QStringLiteral("header4"));
    report->AddChild(cover);
    report->AddPageBreak();
}
