/*
 * Drives the balance sheet by groups of a double-entry book, from the stored composition through
 * the options dialog to the printed report. The parameters and the sections tree work as a pair:
 * the tree is built from the parameters, and options set on its items flow back into them through
 * a column of the work table. The calcolato flag of the series decides whether the next Crea
 * computes the amounts again, so code that changes what they depend on has to clear it. The last
 * two functions connect the same creator to the archive.
 */
#include "doppiabasestampa2jccreator.h"

#include "appglobals.h"
#include "cb_archiviato.h"
#include "classelistapreferiti.h"
#include "contbase.h"
#include "dlgdoppiabasestampa_2jc.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "msgmgr.h"
#include "parametrireport.h"
#include "reportcalcolaserie.h"
#include "reportitembase.h"
#include "reportsezionidoppiagruppi.h"

namespace {

// The parameters, the sections and ScriviParametri must all be given this same column, or the
// options written by the tree would not be found when the parameters read them.
constexpr int kColonnaOpzioni = 15000;

} // namespace

// The sections keep working on m_parametri by address, so that member has to stay declared before
// m_sezioni: it is then built first and destroyed last.
DoppiaBaseStampa2JCCreator::DoppiaBaseStampa2JCCreator(ContBase *document)
    : m_documento(document), m_parametri(document, kColonnaOpzioni),
      m_sezioni(std::make_unique<ReportSezioniDoppiaGruppi>(document, &m_parametri,
                                                            kColonnaOpzioni))
{
}

// Defined here because the unique_ptr needs the complete sections type to delete it, and the
// header only declares that type.
DoppiaBaseStampa2JCCreator::~DoppiaBaseStampa2JCCreator() = default;

bool DoppiaBaseStampa2JCCreator::CaricaPreferito(IPreferiti *store, const QString &name)
{
    if (!IReportCreator::CaricaPreferito(store, name))
        return false;
    // Other options may ask for other amounts.
    m_sezioni->GetSerie()->calcolato = false;
    return true;
}

bool DoppiaBaseStampa2JCCreator::ModificaPreferito(IPreferiti *store, QString &name,
                                                   QWidget *parent)
{
    if (!m_documento || !m_documento->GetTabConti())
        return false;
    return ModificaPreferitoComune(
        store, name, m_parametri, [this, store, parent](DialogoPreferito &run) {
            // The tree shows the chart as it is now, with the options of the composition just
            // loaded.
            m_sezioni->GetSerie()->calcolato = false;
            // The tree has to exist before either dialog is made, since both are handed its root.
            m_sezioni->Crea();
            // OK on the dialog as it opens stores what its pages fill in and the rows' options of
            // the tree as built: on a first run that is what the report offers, no choice of the
            // user's. Read from a dialog of its own on a copy, they are recorded as the options
            // offered; stored options replace them.
            if (store && run.nome == ClasseListaPreferiti::NomeDefault) {
                ReportBilancioPerGruppi_Parametri offered = m_parametri;
                {
                    DlgDoppiabaseStampa_2JC probe(m_documento, &offered, m_sezioni->GetRoot(),
                                                  parent);
                    // The signal takes the place of OK: the pages write into the copy without the
                    // probe ever being shown.
                    emit probe.leggiDati();
                }
                SalvaOpzioniAlbero(offered);
                (void)store->GetParametriPreferito(ClasseListaPreferiti::NomeDefault, offered);
            }
            DlgDoppiabaseStampa_2JC dialog(m_documento, &m_parametri, m_sezioni->GetRoot(), parent);
            dialog.AddTabPreferito(run.nome, &m_parametri, run.nomi);
            dialog.SetCurrentTab(run.pagina);
            const bool accepted = dialog.exec() == QDialog::Accepted;
            // Read before the answer is tested, so the page last shown is passed back after Cancel
            // too.
            run.pagina = dialog.GetCurrentTab();
            if (!accepted)
                return false;
            run.nome = dialog.GetNomePreferito();
            SalvaOpzioniAlbero();
            if (!dialog.IsColonneAggiornate())
                m_sezioni->GetSerie()->calcolato = false;
            return true;
        });
}

void DoppiaBaseStampa2JCCreator::SalvaOpzioniAlbero()
{
    SalvaOpzioniAlbero(m_parametri);
}

// Works only on a tree already built: without a root or a work table the row options of the target
// stay as they were. The text flags need the root and its parameters, but not the work table.
void DoppiaBaseStampa2JCCreator::SalvaOpzioniAlbero(ReportBilancioPerGruppi_Parametri &into)
{
    ReportItemBase *root = m_sezioni->GetRoot();
    KDTabDati *work = m_sezioni->GetSerie()->GetTabellaConti();
    if (root && work) {
        // The order counts: the tree fills the column, the parameters read it, and only then is it
        // emptied.
        root->ScriviParametri(work, kColonnaOpzioni, 0);
        into.SalvaOpzioniRighe(work);
        into.CancellaOpzioniRighe(work);
    }
    if (root && root->GetParametri())
        into.SetTestoFlagsReport(root->GetParametri()->GetTestoFlags());
}

bool DoppiaBaseStampa2JCCreator::CreaReport(Report::DocumentNode *output,
                                            Report::CssStyleSheet *styleSheet, const QSizeF &,
                                            const QMarginsF &margins)
{
    m_messaggi.clear();
    m_sezioni->Crea();
    if (m_sezioni->Errori()) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
            messages->SetMsgDisplay(true);
            for (const MsgMgrMessage &message : m_sezioni->GetErrori())
                messages->AddMessage(message);
        }
    }
    return m_sezioni->CreaStampa(output, styleSheet,
                                 {margins.left(), margins.top(), margins.right(),
                                  margins.bottom()});
}

int DoppiaBaseStampa2JCCreator::GetOrientamentoPagina()
{
    // For example, "auto" with an automatic choice of "landscape" gives 1, while "auto" with an
    // empty automatic choice gives 2.
    QString orientation = m_parametri.parametriStile.csOrientamento;
    if (orientation == QLatin1String("auto"))
        orientation = m_parametri.parametriStile.csOrientamentoAuto;
    return orientation == QLatin1String("landscape") ? 1 : 2;
}

QString DoppiaBaseStampa2JCCreator::GetTitoloReport()
{
    return TitoloDocumento(m_documento ? m_documento->GetDocument() : nullptr,
                           m_parametri.csDescrizioneParametri);
}

bool CreaBilancioGruppiArchivio(ContBase &accounting, const QString &composition,
                                Report::DocumentNode *report, Report::CssStyleSheet *styleSheet,
                                const QSizeF &pageSize)
{
    if (!accounting.GetTabConti())
        return false;
    DoppiaBaseStampa2JCCreator creator(&accounting);
    IPreferiti store = accounting.GetPreferiti(QStringLiteral("ReportEnhancedGruppiJC"));
    (void)creator.CaricaPreferito(&store, composition);
    // Default-constructed margins are 0 on all four sides.
    return creator.CreaReport(report, styleSheet, pageSize, QMarginsF());
}

void InstallBilancioGruppiArchivio()
{
    // The setter hands back the builder it replaces, so an empty one is installed first just to
    // obtain it. The new builder then holds the earlier one by value and passes on the accountings
    // that are not double-entry; with no earlier builder those get false.
    CB_ArchiviaTo::CreaReportBilancio previous = CB_ArchiviaTo::SetCreaReportBilancio({});
    (void)CB_ArchiviaTo::SetCreaReportBilancio(
        [previous](ContBase &accounting, const QString &composition,
                   Report::DocumentNode *report, Report::CssStyleSheet *styleSheet,
                   const QSizeF &pageSize) {
            if (accounting.IsContDoppia())
                return CreaBilancioGruppiArchivio(accounting, composition, report, styleSheet,
                                                  pageSize);
            return previous && previous(accounting, composition, report, styleSheet, pageSize);
        });
}
