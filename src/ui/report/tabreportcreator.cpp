/*
 * Builds the printed report of a table view and its title, and lets the view's page setup be
 * edited and stored. The constructor copies the page setup, view number and name from the
 * selection and two header texts from the document; the later steps work from these copies.
 * ModificaParametri replaces the page setup copy, CreaReport passes it to a new ReportTabDati on
 * each call, and SalvaInVista puts it into the table's structure.
 */
#include "tabreportcreator.h"

#include "reporttabdati.h"

#include "apptext.h"
#include "gruppoundo.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "operazioneundo.h"
#include "storiaundo.h"
#include "tipofile.h"
#include "userdialogs.h"

#include <QStringList>

TabReportCreator::TabReportCreator(KDTabDati *unit, const VistaStampa &selection)
    : m_unit(unit), m_selection(selection), m_soloSelezione(!selection.TuttaTabella)
{
    if (!m_unit)
        return;
    m_viewId = m_selection.Colonne.Number;
    m_viewName = m_selection.Colonne.Name;
    m_pageSetup = m_selection.Colonne.DatiStampa;
    if (KivCartella *document = m_unit->GetDocument()) {
        m_fileHeaderLeft = document->GetDatiBase().intestazione1;
        m_fileHeaderRight = document->GetDatiBase().intestazione2;
    }
}

TabReportCreator::~TabReportCreator() = default;

// The page setup dialog is asked through the dialogs seam, which tests answer in its place.
bool TabReportCreator::ModificaParametri(QWidget *)
{
    ImpostazioniBase *settings = GetImpostazioniBase();
    // The dialog edits two locals, so a cancel leaves both the page setup copy and the
    // program-wide setting as they were.
    DatiDefTabStampa edited = m_pageSetup;
    bool blackAndWhite = settings && settings->PrintAllBW;
    if (!kiv::GetUserDialogs().EditPageSetup(edited, blackAndWhite, m_viewName))
        return false;
    m_modified = true;
    if (settings)
        settings->PrintAllBW = blackAndWhite;
    m_pageSetup = edited;
    return true;
}

bool TabReportCreator::CreaReport(Report::DocumentNode *output, Report::CssStyleSheet *styleSheet,
                                  const QSizeF &pageSize, const QMarginsF &margins)
{
    if (!m_unit)
        return false;
    // A table without a document is still built: the header texts are empty then and the language
    // info is null.
    KivCartella *document = m_unit->GetDocument();
    Report::ReportTabDati report(m_unit, m_selection, m_fileHeaderLeft, m_fileHeaderRight,
                                 document ? document->GetLanguageInfo() : nullptr);
    report.SetPrintOptions(m_pageSetup);
    report.SetRowOption(m_soloSelezione);
    return report.Build(output, styleSheet, pageSize, margins);
}

int TabReportCreator::GetOrientamentoPagina()
{
    return m_pageSetup.CodiceOrientamento();
}

QString TabReportCreator::GetTitoloReport()
{
    if (!m_unit)
        return QString();
    // Empty parts are left out, so they add no extra spaces. File "books", table "Accounts" and
    // view "Base" give "books Accounts Base"; a view also named "Accounts" gives "books Accounts".
    QStringList parts;
    if (KivCartella *document = m_unit->GetDocument()) {
        const QString file = TipoFile::EstraiNomeFile(document->GetFileName(), true);
        if (!file.isEmpty())
            parts << file;
    }
    const QString name = m_unit->GetDisplayName();
    if (!name.isEmpty())
        parts << name;
    if (!m_viewName.isEmpty() && m_viewName != name)
        parts << m_viewName;
    return parts.join(QLatin1Char(' '));
}

bool TabReportCreator::SalvaInVista(bool withUndo)
{
    if (!m_unit)
        return false;
    StruTabella structure = m_unit->GetStruttura();
    StruVista view;
    structure.GetView(m_viewId, view);
    KivCartella *document = m_unit->GetDocument();
    if (withUndo && document) {
        // The undo step must take the table's structure before SetStruttura below replaces it,
        // since the saved structure is what undo goes back to.
        auto *step = new GruppoUndo(document, AppText(AppText::UNDO_MODIFICAVISTA));
        step->AddOperation(OperazioneUndo::SISTEMA, m_unit)
            ->SetSavedStructure(m_unit->GetStruttura());
        document->GetStoriaUndo().AddGroup(step);
    }
    m_unit->SetModified(true);
    view.DatiStampa = m_pageSetup;
    const bool stored = structure.StoreView(view);
    m_unit->SetStruttura(structure);
    return stored;
}
