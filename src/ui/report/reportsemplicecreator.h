#pragma once

#include "ireportcreator.h"
#include "reportsempliceopzioni.h"

#include <memory>

class ContCassa;
class KivCartella;
class ReportSemplice;

// The report creator of a cash book's enhanced statement: owns the options (defaults and
// texts of the file, in the file's language) and the simple report generator built on them,
// edits a composition in the enhanced statement dialog and builds the report. Always
// portrait. The cash book and its file are not owned and must outlive the creator.
// GUI thread only.
class ReportSempliceCreator : public IReportCreator
{
public:
    ReportSempliceCreator(ContCassa *document, KivCartella *file);
    ~ReportSempliceCreator() override;

    bool CaricaPreferito(IPreferiti *store, const QString &name) override;
    bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent) override;
    ParametriDlgXML *GetParametri() override { return &m_opzioni; }
    bool CreaReport(Report::DocumentNode *output, Report::CssStyleSheet *styleSheet,
                    const QSizeF &pageSize, const QMarginsF &margins) override;
    int GetOrientamentoPagina() override { return 2; }
    QString GetTitoloReport() override;

    [[nodiscard]] ReportSempliceOpzioni &GetOpzioni() { return m_opzioni; }

private:
    // The headers a composition without its own first header row gets from the file.
    void ImpostaIntestazioniDefault();

    ContCassa *m_document = nullptr;
    KivCartella *m_file = nullptr;
    ReportSempliceOpzioni m_opzioni;
    std::unique_ptr<ReportSemplice> m_report;
};

namespace kiv {

// Makes the whole-accounting archive print a cash book's enhanced statement through this
// creator; other accountings keep the builder installed before. The program does it at start.
void InstallEnhancedStatementArchive();

} // namespace kiv
