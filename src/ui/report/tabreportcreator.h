#pragma once

#include "ireportcreator.h"

#include "datideftabstampa.h"
#include "vistastampa.h"

#include <QString>

class KDTabDati;

// The report behind the Print and Print Preview commands of a table view: the table as its
// view shows it (the columns, and the selected rows when asked), laid out as the view's page
// setup says. It works on a copy of the page setup; the page setup dialog edits the copy,
// and SalvaInVista writes it back into the view as one undoable step. It has no
// compositions.
//
// Lives for one print or preview command; the table is not owned. GUI thread only.
class TabReportCreator : public IReportCreator
{
public:
    // Without a table the creator builds nothing and has no title.
    TabReportCreator(KDTabDati *unit, const VistaStampa &selection);
    ~TabReportCreator() override;

    // The page setup dialog on a copy of the page setup and the program's black-and-white
    // setting; accepted, both take the dialog's values.
    bool ModificaParametri(QWidget *parent) override;
    bool CreaReport(Report::DocumentNode *output, Report::CssStyleSheet *styleSheet,
                    const QSizeF &pageSize, const QMarginsF &margins) override;
    int GetOrientamentoPagina() override;
    // The document's file name without extension, the table's name and the view's name
    // when it differs from the table's.
    QString GetTitoloReport() override;

    // The page setup was changed through the dialog.
    [[nodiscard]] bool IsModificato() const { return m_modified; }
    void SetSoloSelezione(bool selectedRowsOnly) { m_soloSelezione = selectedRowsOnly; }
    [[nodiscard]] bool IsSoloSelezione() const { return m_soloSelezione; }
    [[nodiscard]] const DatiDefTabStampa &GetDatiStampa() const { return m_pageSetup; }
    // Writes the page setup into the view, with undo as one step "Edit view"; false without
    // a table.
    bool SalvaInVista(bool withUndo);

private:
    KDTabDati *m_unit;
    VistaStampa m_selection;
    bool m_soloSelezione;
    qint32 m_viewId = 0;
    QString m_viewName;
    DatiDefTabStampa m_pageSetup;
    QString m_fileHeaderLeft;
    QString m_fileHeaderRight;
    bool m_modified = false;
};
