#pragma once

#include "ireportcreator.h"
#include "reportbilanciopergruppi_parametri.h"

#include <memory>

class ContBase;
class KDTabDati;
class ReportItemBase;
class ReportSezioniSempliceGruppi;

// The report creator of a cash book's enhanced statement with groups: owns the parameters
// (options column 15000) and the report by groups with its two section trees, edits a
// composition in the tree-of-pages dialog, writes the edited sections back into the
// parameters' custom rows on OK and builds the report. The amounts are computed once and
// again only after a composition was loaded or an accepted dialog changed what they depend
// on. The cash book is not owned and must outlive the creator. GUI thread only.
class ReportSempliceGruppiCreator : public IReportCreator
{
public:
    static constexpr int ColonnaOpzioni = 15000;

    explicit ReportSempliceGruppiCreator(ContBase *document);
    ~ReportSempliceGruppiCreator() override;

    bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent) override;
    bool CaricaPreferito(IPreferiti *store, const QString &name) override;
    ParametriDlgXML *GetParametri() override { return &m_parametri; }
    bool CreaReport(Report::DocumentNode *output, Report::CssStyleSheet *styleSheet,
                    const QSizeF &pageSize, const QMarginsF &margins) override;
    int GetOrientamentoPagina() override;
    QString GetTitoloReport() override;

    [[nodiscard]] ReportBilancioPerGruppi_Parametri &GetParametriGruppi() { return m_parametri; }
    [[nodiscard]] ReportSezioniSempliceGruppi *GetReport() const { return m_report.get(); }

private:
    // The amounts are computed again at the next build.
    void Ricalcola();
    // The tree's item options become the custom rows of the table in the parameters into.
    void ScriviSezioni(ReportItemBase *root, KDTabDati *table,
                       ReportBilancioPerGruppi_Parametri &into);
    // What the "Rows" pages changed in the flags the two roots were built with becomes the
    // report's flags; nothing is written when neither changed.
    void ScriviFlagsRadici(const QString &builtConti, const QString &builtCategorie);

    ContBase *m_document = nullptr;
    ReportBilancioPerGruppi_Parametri m_parametri;
    std::unique_ptr<ReportSezioniSempliceGruppi> m_report;
};
