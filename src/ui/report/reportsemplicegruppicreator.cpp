#include "reportsemplicegruppicreator.h"

#include "appglobals.h"
#include "classelistapreferiti.h"
#include "contbase.h"
#include "dlgreportsemplicegruppi.h"
#include "ipreferiti.h"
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
                                                ReportBilancioPerGruppi_Parametri &into)
{
    if (!root || !table)
        return;
    root->ScriviParametri(table, ColonnaOpzioni, 0);
    into.SalvaOpzioniRighe(table);
    into.CancellaOpzioniRighe(table);
}

namespace {

QString FlagsOf(const ReportItemBase *root)
{
    const ParametriReport *own = root ? root->GetParametri() : nullptr;
    return own ? own->GetTestoFlags() : QString();
}

QStringList Tokens(const QString &flags)
{
    return flags.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// What one root's "Rows" page changed in the flags the root was built with, applied to the
// report's flags; false when the page changed nothing.
bool ApplyRootChanges(QStringList &report, const QString &built, const QString &now)
{
    if (now == built)
        return false;
    const QStringList before = Tokens(built);
    const QStringList after = Tokens(now);
    for (const QString &flag : before) {
        if (!after.contains(flag))
            report.removeAll(flag);
    }
    for (const QString &flag : after) {
        if (!before.contains(flag) && !report.contains(flag))
            report.append(flag);
    }
    return true;
}

} // namespace

void ReportSempliceGruppiCreator::ScriviFlagsRadici(const QString &builtConti,
                                                    const QString &builtCategorie)
{
    // Both roots start from the report's one set of row flags and each "Rows" page edits its
    // own root: what either page changed reaches the report, and a root left as it was built
    // puts nothing back over the other page's changes.
    const bool conti = m_report->GetRootConti() && m_report->GetRootConti()->GetParametri();
    QStringList flags = Tokens(conti ? builtConti : builtCategorie);
    bool changed = ApplyRootChanges(flags, builtConti, FlagsOf(m_report->GetRootConti()));
    changed = ApplyRootChanges(flags, builtCategorie, FlagsOf(m_report->GetRootCategorie())) ||
              changed;
    if (changed)
        m_parametri.SetTestoFlagsReport(flags.join(QLatin1Char(';')));
}

bool ReportSempliceGruppiCreator::ModificaPreferito(IPreferiti *store, QString &name,
                                                    QWidget *parent)
{
    // Without a chart there are no sections to edit.
    if (!m_document || !m_document->GetTabConti())
        return false;
    return ModificaPreferitoComune(
        store, name, m_parametri, [this, store, parent](DialogoPreferito &run) {
            // The trees and tables follow the composition just loaded.
            Ricalcola();
            (void)m_report->Crea();
            const QString flagsConti = FlagsOf(m_report->GetRootConti());
            const QString flagsCategorie = FlagsOf(m_report->GetRootCategorie());
            ReportCalcolaSerie *series = m_report->GetSerie();
            // OK on the dialog as it opens stores the range the computation just found and the
            // rows' options of the trees as built: on a first run that is what the report
            // offers, no choice of the user's.
            if (store) {
                ReportBilancioPerGruppi_Parametri offered = m_parametri;
                ScriviSezioni(m_report->GetRootConti(),
                              series ? series->GetTabellaConti() : nullptr, offered);
                ScriviSezioni(m_report->GetRootCategorie(),
                              series ? series->GetTabellaCategorie() : nullptr, offered);
                (void)store->GetParametriPreferito(ClasseListaPreferiti::NomeDefault, offered);
            }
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
                          m_parametri);
            ScriviSezioni(m_report->GetRootCategorie(),
                          series ? series->GetTabellaCategorie() : nullptr, m_parametri);
            ScriviFlagsRadici(flagsConti, flagsCategorie);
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
