#include "reportsemplicecreator.h"

#include "cb_archiviato.h"
#include "contcassa.h"
#include "cstringw.h"
#include "datibasecartella.h"
#include "dlgbase.h"
#include "dlgreportsemplice.h"
#include "idlgtab.h"
#include "ipreferiti.h"
#include "kivcartella.h"
#include "reportsemplice.h"

#include <memory>
#include <optional>

namespace {

// A stored date in the short date form with four-digit year. Anything but a whole stored
// date gives an empty header: the conversion would make today's date of it.
QString DataQuattroCifre(const QString &date)
{
    if (date.length() != 8)
        return QString();
    CStringW text(date);
    (void)text.ConvSNumToDate4();
    return text;
}

} // namespace

ReportSempliceCreator::ReportSempliceCreator(ContCassa *document, KivCartella *file)
    : m_document(document), m_file(file), m_opzioni(file),
      m_report(std::make_unique<ReportSemplice>(document, &m_opzioni))
{
}

ReportSempliceCreator::~ReportSempliceCreator() = default;

void ReportSempliceCreator::ImpostaIntestazioniDefault()
{
    if (!m_opzioni.csIntestazione1.isEmpty())
        return;
    if (m_file) {
        const DatiBaseCartella &data = m_file->GetDatiBase();
        m_opzioni.csIntestazione1 = data.intestazione1;
        m_opzioni.csIntestazione2 = data.intestazione2;
    }
    const QString opening = m_document ? m_document->GetDatiBaseConta().DataInizio : QString();
    const QString closing = m_document ? m_document->GetDatiBaseConta().DataFine : QString();
    m_opzioni.csInt_Conti_Importo2 = DataQuattroCifre(closing);
    m_opzioni.csInt_Conti_Importo1 = DataQuattroCifre(opening);
    // Only a whole stored date has a year; anything else leaves no previous year.
    m_opzioni.csInt_Cat_Prec.clear();
    bool ok = false;
    const int year = opening.length() == 8 ? opening.leftRef(4).toInt(&ok) : 0;
    if (ok)
        m_opzioni.csInt_Cat_Prec = QString::number(year - 1);
}

bool ReportSempliceCreator::CaricaPreferito(IPreferiti *store, const QString &name)
{
    // A first run offers the headers its dialog shows: taken as offered they are the options
    // the statement ran with, no choice of the user's. A stored composition replaces them.
    ImpostaIntestazioniDefault();
    return IReportCreator::CaricaPreferito(store, name);
}

bool ReportSempliceCreator::ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent)
{
    if (!m_document)
        return false;
    // What the composition and the default headers gave, for a refused dialog to leave
    // behind: the pages write into the options while they are open.
    std::optional<ReportSempliceOpzioni> loaded;
    const bool accepted = ModificaPreferitoComune(
        store, name, m_opzioni, [this, &loaded, parent](DialogoPreferito &run) {
            ImpostaIntestazioniDefault();
            loaded = m_opzioni;
            DlgReportSemplice dialog(m_document, &m_opzioni, parent);
            dialog.AddTabPreferito(run.nome, &m_opzioni, run.nomi);
            dialog.SetCurrentTab(run.pagina);
            const bool ok = dialog.exec() == QDialog::Accepted;
            run.pagina = dialog.GetCurrentTab();
            if (ok)
                run.nome = dialog.GetNomePreferito();
            return ok;
        });
    if (!accepted && loaded)
        m_opzioni = *loaded;
    return accepted;
}

bool ReportSempliceCreator::CreaReport(Report::DocumentNode *output,
                                       Report::CssStyleSheet *styleSheet, const QSizeF &,
                                       const QMarginsF &margins)
{
    if (!m_report)
        return false;
    // Printed without its dialog (a new book's default composition, the archive), the
    // statement takes the headers the dialog would have proposed; a first header row of the
    // composition's own keeps them all.
    ImpostaIntestazioniDefault();
    return m_report->Crea(output, styleSheet,
                          {margins.left(), margins.top(), margins.right(), margins.bottom()});
}

QString ReportSempliceCreator::GetTitoloReport()
{
    return TitoloDocumento(m_file, m_opzioni.csDescrizioneParametri);
}

void kiv::InstallEnhancedStatementArchive()
{
    // Chained, so that the double entry's builder may be installed before or after.
    auto previous = std::make_shared<CB_ArchiviaTo::CreaReportBilancio>();
    *previous = CB_ArchiviaTo::SetCreaReportBilancio(
        [previous](ContBase &accounting, const QString &composition, Report::DocumentNode *report,
                   Report::CssStyleSheet *styleSheet, const QSizeF &pageSize) {
            auto *cash = qobject_cast<ContCassa *>(&accounting);
            if (!cash)
                return *previous &&
                       (*previous)(accounting, composition, report, styleSheet, pageSize);
            ReportSempliceCreator creator(cash, cash->GetDocument());
            IPreferiti store = cash->GetPreferiti(QStringLiteral("ReportEnhancedSemplice"));
            (void)creator.CaricaPreferito(&store, composition);
            return creator.CreaReport(report, styleSheet, pageSize, QMarginsF());
        });
}
