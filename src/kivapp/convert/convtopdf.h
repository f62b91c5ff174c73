#pragma once

#include "converttabellato.h"

#include <memory>

namespace Report {
class ReportPdfOut;
} // namespace Report

// Tables, and finished reports, laid out as pages of one PDF document held in memory until
// ScriviFile saves it. Optionally a cover page with the export's title and header texts comes
// first; every document written gets its own outline entry, and the sections of the archive
// group them. It writes no text into the pending texts. GUI thread only; one export.
class ConvToPdf : public ConvertTabellaTo
{
public:
    // Lays out the cover at once when the options ask for it.
    explicit ConvToPdf(const ConvertTo_Parametri &options);
    ~ConvToPdf() override;

    bool ScriviReport(Report::DocumentNode *report, Report::CssStyleSheet *styleSheet) override;
    // The stream is not used: the table becomes pages. True without a table.
    bool ScriviTabella(QTextStream &out, KDTabDati *table, int viewId) override;
    // The PDF document into the device; nothing before or after it.
    bool ScriviFile(QIODevice &device, KivCartella *document) override;
    bool InizioSezione(const QString &title) override;
    bool FineSezione() override;
    // Why the output failed: the PDF library's error, else the device's.
    [[nodiscard]] QString TestoErrore() const override;

    // The title of the PDF's document information.
    void SetTitolo(const QString &title);

    [[nodiscard]] Report::ReportPdfOut &Output() const { return *m_output; }

private:
    bool LayoutCopertina();
    bool Scrivi(Report::DocumentNode *document, Report::CssStyleSheet *styleSheet,
                const QPair<double, double> &size);

    std::unique_ptr<Report::ReportPdfOut> m_output;
    QString m_erroreDevice;
};
