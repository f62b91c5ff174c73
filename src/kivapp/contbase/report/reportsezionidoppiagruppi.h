/*
 * Declares the double-entry report on top of ReportSezioni: the overrides CreaParametri and
 * CreaItem decide what a chart row becomes, and the virtual steps let a derived report replace the
 * tree, the checks, the result texts or the print. The item tree, its providers and the chart
 * structure live as long as the object and are refilled by each Crea, so what the getters return
 * reflects the latest run.
 */
#pragma once

#include "msgmgrmessage.h"
#include "reportsezioni.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

class ContBase;
class FormatoPagina;
class IReportItem;
class KDTabDati;
class MsgBase;
class ReportBilancioPerGruppi_Parametri;
class ReportCalcolaSerie;
class ReportDatiBase;
class ReportDatiSerie;
class ReportDatiSerieNote;
class ReportItemBase;
class StrutturaPianoConti;

namespace Report {
class BaseNode;
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// The balance sheet by groups of a double-entry book: balance sheet, profit and loss statement
// and notes printed as the chart arranges them, with the chart checked before it is trusted.
// The caller runs Crea, then Errori (showing GetErrori when true), then CreaStampa.
class ReportSezioniDoppiaGruppi : public QObject, public ReportSezioni
{
    Q_OBJECT

public:
    // The caller keeps document and parameters alive for the lifetime of the report; printing also
    // writes into the parameters.
    ReportSezioniDoppiaGruppi(ContBase *document, ReportBilancioPerGruppi_Parametri *parameters,
                              int optionsColumn);
    ~ReportSezioniDoppiaGruppi() override;

    // Returns false only if there was nothing to calculate with or the calculation failed; chart
    // errors still return true.
    bool Crea();
    [[nodiscard]] bool Errori() const;
    [[nodiscard]] QVector<MsgMgrMessage> GetErrori() const;

    virtual void ImpostaTestiUtile();
    virtual bool VerificaErrori();
    virtual void CercaGruppiUtile();
    virtual bool CreaAlbero(KDTabDati *table);
    // Printer margins in points: left, top, right, bottom.
    virtual bool CreaStampa(Report::DocumentNode *report, Report::CssStyleSheet *styles,
                            const QList<double> &printerMargins);
    virtual bool CreaStampa(Report::DocumentNode *report, Report::CssStyleSheet *styles);

    IReportItem *CreaItem(int row, ParametriReport *parameters, IReportItem *parent) override;
    ParametriReport *CreaParametri(const TipoRiga &row, int index) override;

    // Clears the text and returns false when the chart has no profit and loss group.
    bool GetSaldoUtile(QString &text) const;

    [[nodiscard]] ReportItemBase *GetRoot() const { return m_root.get(); }
    [[nodiscard]] ReportCalcolaSerie *GetSerie() const { return m_serie.get(); }
    [[nodiscard]] QString GetTestoPeriodo() const { return m_testoPeriodo; }
    // Empty when the accounting layout is in use.
    [[nodiscard]] const QSet<int> &GetGruppiDeiGruppiUtile() const { return m_gruppiUtile; }
    [[nodiscard]] const StrutturaPianoConti &GetStruttura() const { return *m_struttura; }

private:
    void AggiungiErrore(const MsgBase &entry, const QString &argument, int row, int column);
    [[nodiscard]] QString Campo(int row, int column) const;
    [[nodiscard]] QString Saldo(int row) const;
    void CreaStili(Report::CssStyleSheet *styles, const FormatoPagina &format);
    void AggiungiIntestazioniPagina(Report::DocumentNode *report) const;
    void AggiungiPiePagina(Report::DocumentNode *report) const;
    void AggiungiPaginaIniziale(Report::DocumentNode *report) const;

    ContBase *m_documento = nullptr;
    ReportBilancioPerGruppi_Parametri *m_parametri = nullptr;
    std::unique_ptr<ReportCalcolaSerie> m_serie;
    std::unique_ptr<ReportItemBase> m_root;
    std::unique_ptr<ReportDatiBase> m_datiTitoli;
    std::unique_ptr<ReportDatiSerie> m_datiBilancio;
    std::unique_ptr<ReportDatiSerie> m_datiConto;
    std::unique_ptr<ReportDatiSerieNote> m_datiNote;
    QString m_testoPeriodo;
    // Once set it stays set until the next CreaAlbero, so a later check that passes cannot hide an
    // earlier failure.
    bool m_stop = false;
    // Holds only the findings of this class; GetErrori adds those of the structure and the series.
    QVector<MsgMgrMessage> m_errori;
    QSet<int> m_gruppiUtile;
    std::unique_ptr<StrutturaPianoConti> m_struttura;
};
