#include "reportsemplicegruppicreator.h"

#include "appglobals.h"
#include "contbase.h"
#include "dlgreportsemplicegruppi.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "parametrireport.h"
#include "reportcalcolaserie.h"
#include "reportitembase.h"
#include "reportsezionisemplicegruppi.h"

ReportSempliceGruppiCreator::ReportSempliceGruppiCreator(ContBase *document)
    : m_document(document), m_parametri(document, ColonnaOpzioni),
      m_report(
          std::make_unique<ReportSezioniSempliceGruppi>(document, &m_parametri, ColonnaOpzioni))
{
}

ReportSempliceGruppiCreator::~ReportSempliceGruppiCreator() = default;

void ReportSempliceGruppiCreator::Ricalcola()
{
    if (ReportCalcolaSerie *series = m_report->GetSerie())
        series->calcolato = false;
}

bool ReportSempliceGruppiCreator::CaricaPreferito(IPreferiti *store, const QString &name)
{
    if (!IReportCreator::CaricaPreferito(store, name))
        return false;
    // Otherwise the next build would print the amounts and sections of the parameters held
    // before.
    Ricalcola();
    return true;
}

void ReportSempliceGruppiCreator::ScriviSezioni(ReportItemBase *root, KDTabDati *table,
                                                const QString &flagsBuilt)
{
    if (!root)
        return;
    if (table) {
        root->ScriviParametri(table, ColonnaOpzioni, 0);
        m_parametri.SalvaOpzioniRighe(table);
        m_parametri.CancellaOpzioniRighe(table);
    }
    // Both roots start from the report's one set of row flags and each "Rows" page edits its
    // own root: a root left as it was built must not write back over what the other page
    // changed.
    const ParametriReport *own = root->GetParametri();
    if (own && own->GetTestoFlags() != flagsBuilt)
        m_parametri.SetTestoFlagsReport(own->GetTestoFlags());
}

namespace {

QString FlagsOf(const ReportItemBase *root)
{
    const ParametriReport *own = root ? root->GetParametri() : nullptr;
    return own ? own->GetTestoFlags() : QString();
}

} // namespace

bool ReportSempliceGruppiCreator::ModificaPreferito(IPreferiti *store, QString &name,
                                                    QWidget *parent)
{
    // Without a chart there are no sections to edit.
    if (!m_document || !m_document->GetTabConti())
        return false;
    return ModificaPreferitoComune(store, name, m_parametri, [this, parent](DialogoPreferito &run) {
        // The trees and tables follow the composition just loaded.
        Ricalcola();
        (void)m_report->Crea();
        const QString flagsConti = FlagsOf(m_report->GetRootConti());
        const QString flagsCategorie = FlagsOf(m_report->GetRootCategorie());
        ReportCalcolaSerie *series = m_report->GetSerie();
        DlgReportSempliceGruppi dialog(m_document, &m_parametri, m_report->GetRootConti(),
                                       m_report->GetRootCategorie(), parent);
        dialog.AddTabPreferito(run.nome, &m_parametri, run.nomi);
        dialog.SetCurrentTab(run.pagina);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        run.pagina = dialog.GetCurrentTab();
        if (!accepted)
            return false;
        run.nome = dialog.GetNomePreferito();
        ScriviSezioni(m_report->GetRootConti(), series ? series->GetTabellaConti() : nullptr,
                      flagsConti);
        ScriviSezioni(m_report->GetRootCategorie(),
                      series ? series->GetTabellaCategorie() : nullptr, flagsCategorie);
        if (!dialog.IsAggiornato())
            Ricalcola();
        return true;
    });
}

bool ReportSempliceGruppiCreator::CreaReport(Report::DocumentNode *output,
                                             Report::CssStyleSheet *styleSheet, const QSizeF &,
                                             const QMarginsF &margins)
{
    (void)m_report->Crea();
    if (m_report->Errori()) {
        MsgMgr *messages = ToolMgr::GetMsgMgr();
        if (messages) {
            messages->SetMsgDisplay(true);
            for (const MsgMgrMessage &message : m_report->GetErrori())
                messages->AddMessage(message);
        }
    }
    return m_report->CreaStampa(output, styleSheet,
                                {margins.left(), margins.top(), margins.right(), margins.bottom()});
}

int ReportSempliceGruppiCreator::GetOrientamentoPagina()
{
    QString orientation = m_parametri.parametriStile.csOrientamento;
    if (orientation == QLatin1String("auto"))
        orientation = m_parametri.parametriStile.csOrientamentoAuto;
    return orientation == QLatin1String("landscape") ? 1 : 2;
}

QString ReportSempliceGruppiCreator::GetTitoloReport()
{
    return TitoloDocumento(m_document ? m_document->GetDocument() : nullptr,
                           m_parametri.csDescrizioneParametri);
}
