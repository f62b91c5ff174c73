#pragma once

#include "ireportcreator.h"
#include "reportbilanciopergruppi_parametri.h"

#include <memory>

class ContBase;
class ReportSezioniDoppiaGruppi;

// The balance sheet by groups of a double-entry book (compositions "ReportEnhancedGruppiJC"):
// owns the report parameters and the sections tree built from them and from the chart of
// accounts, runs the tree dialog on them and builds the report for the preview.
//
// The amounts are computed once and kept: a build computes them again only after a
// composition was loaded or an accepted dialog changed what they depend on (columns,
// subdivision, period, texts). Options set on the tree's items go into the parameters when the
// dialog is accepted; after Cancel they stay in the tree until it is built again.
//
// The accounting is not owned and must outlive the creator. GUI thread only.
class DoppiaBaseStampa2JCCreator final : public IReportCreator
{
public:
    explicit DoppiaBaseStampa2JCCreator(ContBase *document);
    ~DoppiaBaseStampa2JCCreator() override;

    // False without accounting or accounts table; else the tree dialog on the composition.
    bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent) override;
    bool CaricaPreferito(IPreferiti *store, const QString &name) override;
    ParametriDlgXML *GetParametri() override { return &m_parametri; }
    // Problems of the build go to the message manager, with its display switched on; the
    // report is laid out all the same.
    bool CreaReport(Report::DocumentNode *output, Report::CssStyleSheet *styleSheet,
                    const QSizeF &pageSize, const QMarginsF &margins) override;
    QList<MsgMgrMessage> GetMessaggiReport() override { return m_messaggi; }
    // "landscape" 1, anything else 2; "auto" as the report chose for itself.
    int GetOrientamentoPagina() override;
    QString GetTitoloReport() override;

    [[nodiscard]] ReportBilancioPerGruppi_Parametri &GetParametriGruppi() { return m_parametri; }
    [[nodiscard]] ReportSezioniDoppiaGruppi *GetSezioni() const { return m_sezioni.get(); }

    // After an accepted dialog: the options of the tree's items into the parameters' custom
    // rows (through the options column of the work table, emptied again), the root's into the
    // report flags.
    void SalvaOpzioniAlbero();

private:
    // The same into other parameters.
    void SalvaOpzioniAlbero(ReportBilancioPerGruppi_Parametri &into);

    ContBase *m_documento = nullptr;
    ReportBilancioPerGruppi_Parametri m_parametri;
    QList<MsgMgrMessage> m_messaggi;
    std::unique_ptr<ReportSezioniDoppiaGruppi> m_sezioni;
};

// The balance sheet by groups of a double-entry accounting with the named composition (the
// parameters as created when the store lacks the name), built for the archive into an empty
// report and style sheet; false when nothing was built.
bool CreaBilancioGruppiArchivio(ContBase &accounting, const QString &composition,
                                Report::DocumentNode *report, Report::CssStyleSheet *styleSheet,
                                const QSizeF &pageSize);
// The archive's balance sheets of double-entry accountings are built by the function above;
// those of other accountings by the builder installed before. The program does it at start.
void InstallBilancioGruppiArchivio();
