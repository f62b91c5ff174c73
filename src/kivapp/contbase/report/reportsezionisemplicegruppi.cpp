/*
 * Produces the grouped report of a cash book as two item trees, one for the accounts and one for
 * the categories, printed one after the other into the same document. Crea calculates the series,
 * rechecks the book and builds both trees through the same CreaAlbero, each with its own structure
 * and providers. While a tree is being built, m_tabellaCorrente tells CreaItem which one it is
 * working for. Problems set m_stop or stay in the two structures, to be read through Errori and
 * GetErrori before CreaStampa.
 */
#include "reportsezionisemplicegruppi.h"

#include "cassamsg.h"
#include "columnids.h"
#include "contbase.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "formatopagina.h"
#include "istylebuilder.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "paragraphnode.h"
#include "parametrireportsezionidoppia.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportcalcolaserie.h"
#include "reportpiepagina.h"
#include "reportsemplicetext.h"
#include "sectionnode.h"
#include "strutturapianocontisemplice.h"
#include "styletable.h"
#include "tiporiga.h"

#include <algorithm>

using Report::BaseNode;
using Report::CssStyleSheet;
using Report::DocumentNode;
using Report::ParagraphNode;
using Report::SectionNode;

namespace {

constexpr int ColSection = 4;
constexpr int ColGroup = 1010;
constexpr int ColAccount = 1011;
constexpr int ColGr = 1014;
constexpr int ColPercentBase = 15002;

// Single precision on purpose: the margins a page setup stored were converted this way.
constexpr float kMmPerPoint = 0.35277778f;

// Whether some transaction names a category: without one the difference of accounts and
// categories says nothing about the report.
bool AnyCategory(const KDTabDati *transactions)
{
    // A missing table counts as having no category, which keeps Crea from reporting a difference.
    if (!transactions)
        return false;
    const ListaRighe &rows = transactions->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (!rows.At(i).GetCampo(kiv::col::CashTransactions::Category).isEmpty())
            return true;
    }
    return false;
}

} // namespace

// The percentage base row plays no part in these rows; the work is left to the series version.
BaseNode *ReportDatiSempliceGruppi::CreaNodoRiga(BaseNode *parent, const IReportItem *item,
                                                 bool invertSign, int percentageBaseRow)
{
    Q_UNUSED(percentageBaseRow)
    return CreaRigaSerie(parent, item, invertSign, true);
}

ReportItemTitoloProxy::ReportItemTitoloProxy(IReportDati *dati, int row,
                                             ParametriReport *parameters, IReportItem *parent)
    : ReportItemTitolo(dati, row, parameters, parent)
{
}

ReportItemTitoloProxy::~ReportItemTitoloProxy() = default;

// A description set in the parameters wins, even an empty one. The text given to SetTesto comes
// second, and an item without a provider has none.
QString ReportItemTitoloProxy::GetDescrizione() const
{
    const TriStateQString own = m_parametri->GetDescrizione();
    if (own.IsSet())
        return own.value;
    return m_dati ? m_testo : QString();
}

void ReportItemTitoloProxy::SetTesto(const QString &text)
{
    m_testo = text;
}

// Neither pointer is owned. With null parameters the object can be built, but Crea then returns
// false.
ReportSezioniSempliceGruppi::ReportSezioniSempliceGruppi(
    ContBase *document, ReportBilancioPerGruppi_Parametri *parameters, int optionsColumn)
    : ReportSezioni(ColSection, optionsColumn), m_documento(document), m_parametri(parameters),
      m_serie(std::make_unique<ReportCalcolaSerie>(document, parameters)),
      m_strutturaConti(std::make_unique<StrutturaPianoContiSemplice>(ColGroup, ColGr, ColAccount)),
      m_strutturaCategorie(
          std::make_unique<StrutturaPianoContiSemplice>(ColGroup, ColGr, ColAccount))
{
    const DatiStileReport *style = parameters ? &parameters->parametriStile : nullptr;
    const CreaListaSerie_Parametri *series = parameters ? &parameters->paramContiPeriodo : nullptr;
    // Both trees are set up alike, each with providers of its own because they read different
    // tables; only the section class of the amounts differs and is set after the loop.
    for (Albero *tree : {&m_conti, &m_categorie}) {
        tree->titoli = std::make_unique<ReportDatiBase>();
        tree->importi = std::make_unique<ReportDatiSempliceGruppi>(document, style, series);
        tree->note = std::make_unique<ReportDatiSerieNote>(document, style, series);
        tree->note->SetClasseSezione(QStringLiteral("sectionNotes"));
        tree->root = std::make_unique<ReportItemBase>();
        tree->root->SetDati(tree->titoli.get());
    }
    m_conti.importi->SetClasseSezione(QStringLiteral("sectionBalance"));
    m_categorie.importi->SetClasseSezione(QStringLiteral("sectionProfitLoss"));
}

ReportSezioniSempliceGruppi::~ReportSezioniSempliceGruppi() = default;

const StrutturaPianoContiSemplice &ReportSezioniSempliceGruppi::GetStrutturaConti() const
{
    return *m_strutturaConti;
}

const StrutturaPianoContiSemplice &ReportSezioniSempliceGruppi::GetStrutturaCategorie() const
{
    return *m_strutturaCategorie;
}

// As long as the calculation succeeds the return value is true, even with errors found; those are
// for Errori to tell.
bool ReportSezioniSempliceGruppi::Crea()
{
    if (!m_documento || !m_parametri || !m_serie->Calcola())
        return false;
    m_messaggi.clear();
    m_stop = false;

    if (KivCartella *file = m_documento->GetDocument()) {
        // The difference is only known after a full recheck.
        m_documento->RecheckAll();
        const QString difference = m_documento->GetDatiBaseConta().DifferenzaMovimenti;
        // A difference counts only if some transaction uses a category. The message belongs to the
        // file as a whole, so it has no table and no row, and carries the amount as its extra
        // text.
        if (!difference.isEmpty() && AnyCategory(m_documento->GetTabMovimenti())) {
            const CassaMsg entry(CassaMsg::DIFFREGISTRSUCONTO);
            MsgMgrMessage message;
            message.document = file;
            message.table = nullptr;
            message.row = -1;
            message.column = 0;
            message.extraText = difference;
            message.text = entry.GetText(file->GetLanguageInfo());
            message.msgId = entry.GetMsgId();
            m_messaggi.append(message);
            m_stop = true;
        }
    }

    KDTabDati *accounts = m_serie->GetTabellaConti();
    if (accounts) {
        // Has to be set before the tree is built, since CreaItem picks its providers by it.
        m_tabellaCorrente = 0;
        CreaAlbero(m_conti, accounts, *m_strutturaConti);
    }
    if (KDTabDati *categories = m_serie->GetTabellaCategorie()) {
        m_tabellaCorrente = 1;
        CreaAlbero(m_categorie, categories, *m_strutturaCategorie);
    }
    // Back to the accounts, so that the selection does not stay on the categories after the build.
    m_tabellaCorrente = 0;

    m_testoPeriodo.clear();
    if (accounts) {
        // The period text is taken from the accounts alone; a closing semicolon is cut.
        m_testoPeriodo = accounts->GetProperty(17);
        if (m_testoPeriodo.endsWith(QLatin1Char(';')))
            m_testoPeriodo.chop(1);
    }
    // The report needs both tables of the book, and lacking one counts as an error even though the
    // other tree has been built.
    if (!m_documento->GetTabConti() || !m_documento->GetTabCategorie())
        m_stop = true;
    // Segment series name their columns as the double-entry report does, so that the segment
    // headers are not blank.
    m_serie->ImpostaIntestazioniSegmenti(m_conti.root.get(), accounts);
    m_serie->Calcolatore().CalcolaPercentualiRiga();
    // Accounts show balances and take the balance sheet columns, categories take the profit and
    // loss ones; the notes of both trees share one list.
    m_conti.importi->SetListaColonne(m_serie->GetColonneBilancio());
    m_categorie.importi->SetListaColonne(m_serie->GetColonneConto());
    m_conti.note->SetListaColonne(m_serie->GetColonneNote());
    m_categorie.note->SetListaColonne(m_serie->GetColonneNote());
    return true;
}

// Fills one tree from its table. A faulty structure or item only sets m_stop and the build goes
// on, so that a single run collects the errors of both tables.
void ReportSezioniSempliceGruppi::CreaAlbero(Albero &tree, KDTabDati *table,
                                             StrutturaPianoContiSemplice &structure)
{
    if (!structure.BuildChartStructure(table->GetRighe()))
        m_stop = true;
    tree.root->CancellaItems();
    // The row options are in the table only while the items are being created: they must be there
    // before CreaItems and are removed after it.
    m_parametri->CaricaOpzioniRighe(table);
    tree.root->GetParametri()->SetTestoFlags(m_parametri->GetTestoFlagsReport());
    tree.titoli->SetTabella(table);
    tree.importi->SetTabella(table);
    tree.note->SetTabella(table);
    if (!CreaItems(table, tree.root.get()))
        m_stop = true;
    m_parametri->CancellaOpzioniRighe(table);
    tree.root->ScriviRighePercentuale(table, ColPercentBase);
}

// Either structure is enough to stop the report, as are transactions without a date.
bool ReportSezioniSempliceGruppi::Errori() const
{
    return m_stop || m_strutturaConti->HasErrors() || m_strutturaCategorie->HasErrors() ||
           m_serie->ConMovimentiSenzaData();
}

QVector<MsgMgrMessage> ReportSezioniSempliceGruppi::GetErrori() const
{
    QVector<MsgMgrMessage> all;
    if (!m_documento)
        return all;
    KivCartella *file = m_documento->GetDocument();
    // Chart errors know their row but not their table, so each list is given the table its
    // structure was built from.
    const auto placed = [file](QVector<MsgMgrMessage> messages, KivDataUnit *table) {
        for (MsgMgrMessage &message : messages) {
            message.document = file;
            message.table = table;
        }
        return messages;
    };
    all += placed(m_strutturaConti->GetErrorList(), m_documento->GetTabConti());
    all += placed(m_strutturaCategorie->GetErrorList(), m_documento->GetTabCategorie());
    all += m_messaggi;
    // Only the file is filled in here; the table stays as the series set it, because these
    // messages are not about accounts or categories.
    for (MsgMgrMessage message : m_serie->GetMessaggiSenzaData()) {
        message.document = file;
        all.append(message);
    }
    return all;
}

// Picks the item for a row of the tree being built: types 4 to 6 are titles, 3 is a notes section,
// any other type an amounts section, and a row without a type a plain row on the same amounts
// provider.
IReportItem *ReportSezioniSempliceGruppi::CreaItem(int row, ParametriReport *parameters,
                                                   IReportItem *parent)
{
    Albero &tree = Corrente();
    if (!parameters) {
        auto *empty = new ParametriReportSezioniDoppia(QString(), QString());
        // A row without parameters has no text of its own and shows its parent's description.
        empty->SetDescrizione(parent ? parent->GetDescrizione() : QString());
        return new ReportItemSezione(tree.importi.get(), row, empty, parent);
    }
    const TriStateInt type = parameters->GetTipo();
    if (type.IsSet() && type.value >= 4 && type.value <= 6) {
        // In a simple cash book the titles of the accounts table are replaced by a fixed text in
        // the file's language, in capitals. A description set in the row's parameters still takes
        // precedence, as the proxy asks for it first.
        if (m_tabellaCorrente == 0 && m_documento && m_documento->IsCassaSemplice()) {
            auto *title = new ReportItemTitoloProxy(tree.titoli.get(), row, parameters, parent);
            KivCartella *file = m_documento->GetDocument();
            title->SetTesto(ReportSempliceText(ReportSempliceText::TXT_PATRIMONIO)
                                .GetText(file ? file->GetLanguageInfo() : nullptr)
                                .toUpper());
            return title;
        }
        return new ReportItemTitolo(tree.titoli.get(), row, parameters, parent);
    }
    if (type.IsSet() && type.value == 3)
        return new ReportItemSezione(tree.note.get(), row, parameters, parent);
    if (type.IsSet())
        return new ReportItemSezione(tree.importi.get(), row, parameters, parent);
    return new ReportItemRiga(tree.importi.get(), row, parameters, parent);
}

// Prints what Crea has built, the accounts ahead of the categories. With null arguments or
// parameters it returns false and adds nothing.
bool ReportSezioniSempliceGruppi::CreaStampa(DocumentNode *report, CssStyleSheet *styles,
                                             const QList<double> &printerMargins)
{
    if (!m_parametri || !report || !styles)
        return false;
    FormatoPagina format(static_cast<const ContCampo &>(m_parametri->ccMargini));
    // The printer's limits apply only if the page setup asks for it and all four values are given.
    if (format.GetFitPrintable() && printerMargins.size() >= 4) {
        FormatoPagina::Margins margins = format.GetMargins();
        // Raises a margin to the printer's minimum without rounding: 12 points become 4.233 mm,
        // and a wider margin stays as it is.
        const auto raise = [](double &own, double points) {
            own = std::max(own, double(float(points) * kMmPerPoint));
        };
        raise(margins.left, printerMargins[0]);
        raise(margins.top, printerMargins[1]);
        raise(margins.right, printerMargins[2]);
        raise(margins.bottom, printerMargins[3]);
        format.SetMargins(margins);
    }
    CreaStili(styles, format);
    AggiungiIntestazioniPagina(report);
    AggiungiPiePaginaReport(report, m_parametri->conData, m_parametri->conNumeriPagina);
    if (m_parametri->conPaginaIniziale)
        AggiungiPaginaIniziale(report);
    CreaReport(report, m_conti.root.get());
    return CreaReport(report, m_categorie.root.get());
}

void ReportSezioniSempliceGruppi::CreaStili(CssStyleSheet *styles, const FormatoPagina &format)
{
    const ReportBilancioPerGruppi_Parametri &o = *m_parametri;
    const DatiStileReport &style = o.parametriStile;
    if (const IStyleBuilder *builder = style.GetBuilder(style.stileSelezionato)) {
        builder->AddPageStyle(styles, format);
        builder->AddStyles(styles);
        // Only the exact word landscape turns the page; a blank or any other value prints
        // portrait.
        if (style.csOrientamento == QLatin1String("landscape"))
            builder->SetLandscape(styles);
        else
            builder->SetPortrait(styles);
        builder->SetZoom(styles, style.nZoom);
        // One filled line or the period option is enough to keep the page header.
        if (o.csIntestazione1.isEmpty() && o.csIntestazione2.isEmpty() &&
            o.csIntestazione3.isEmpty() && o.csIntestazione4.isEmpty() && !o.conIntestazionePeriodo)
            builder->HidePageHeader(styles);
        if (!o.conData && !o.conNumeriPagina)
            builder->HidePageFooter(styles);
        builder->HideTableHeaders(styles);
    }
    // The formats come from the book's own tables rather than the calculated ones. A table that
    // does not exist is skipped.
    if (!style.rimuoviFormattazioneBase && m_documento) {
        for (const KDTabDati *table :
             {m_documento->GetTabConti(), m_documento->GetTabCategorie()}) {
            if (table)
                StyleTable(*table).AddStyles(styles);
        }
    }
}

void ReportSezioniSempliceGruppi::AggiungiIntestazioniPagina(DocumentNode *report) const
{
    AggiungiIntestazioniPaginaGruppi(report, *m_parametri, m_testoPeriodo);
}

void ReportSezioniSempliceGruppi::AggiungiPaginaIniziale(DocumentNode *report) const
{
    const ReportBilancioPerGruppi_Parametri &o = *m_parametri;
    auto *cover = new SectionNode(QStringLiteral("title cover-page"));
    // The first two lines hold the cover's layout even when empty.
    cover->AddParagraph(o.csIntestazione1, QStringLiteral("header1"));
    cover->AddParagraph(o.csIntestazione2, QStringLiteral("header2"));
    // Lines three and four appear only when filled. The period, if wanted and known, follows them
    // in the class of the fourth line.
    if (!o.csIntestazione3.isEmpty())
        cover->AddParagraph(o.csIntestazione3, QStringLiteral("header3"));
    if (!o.csIntestazione4.isEmpty())
        cover->AddParagraph(o.csIntestazione4, QStringLiteral("header4"));
    if (o.conIntestazionePeriodo && !m_testoPeriodo.isEmpty())
        cover->AddParagraph(m_testoPeriodo, QStringLiteral("header4"));
    report->AddChild(cover);
    report->AddPageBreak();
}
