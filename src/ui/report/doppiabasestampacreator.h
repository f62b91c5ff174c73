#pragma once

#include "ireportcreator.h"
#include "reportbilancioopzioni.h"

#include <memory>

class ContDoppia;
class KivCartella;
class StampaBilancio;

// The enhanced balance sheet of a double-entry accounting as the print preview, the archive
// and the double-entry window drive it (composition id "ReportEnhancedSemplice"): owns the
// options and the builder laying them out. The accounting and its file are not owned and must
// outlive the creator. GUI thread only.
class DoppiaBaseStampaCreator final : public IReportCreator
{
public:
    DoppiaBaseStampaCreator(ContDoppia *document, KivCartella *file);
    ~DoppiaBaseStampaCreator() override;

    // The options first take the report texts the file keeps for its printouts, or else
    // column headers made from the accounting's dates; a stored composition then overrides
    // them. False without an accounting, or when the dialog is cancelled.
    bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent) override;
    // The same texts and headers when a composition is loaded without the dialog (false, the
    // headers taken all the same, when the store has none of that name) and when the
    // parameters go back to their defaults.
    bool CaricaPreferito(IPreferiti *store, const QString &name) override;
    void ReimpostaParametri() override;
    ParametriDlgXML *GetParametri() override { return &m_opzioni; }
    // Recomputes every amount. Problems of the computation go to the message list, with its
    // display switched on; the report is laid out all the same.
    bool CreaReport(Report::DocumentNode *output, Report::CssStyleSheet *styleSheet,
                    const QSizeF &pageSize, const QMarginsF &margins) override;
    QString GetTitoloReport() override;

    [[nodiscard]] ReportBilancioOpzioni &GetOpzioni() { return m_opzioni; }

private:
    void PreparaOpzioni();

    ContDoppia *m_document;
    KivCartella *m_file;
    ReportBilancioOpzioni m_opzioni;
    std::unique_ptr<StampaBilancio> m_builder;
};
