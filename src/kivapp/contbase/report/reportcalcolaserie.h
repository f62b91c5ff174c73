#pragma once

#include "calcolaserieperiodi.h"
#include "colonnareport.h"
#include "datiselezionaperiodo.h"
#include "msgmgrmessage.h"

#include <QList>
#include <QVector>

#include <memory>

class ContBase;
class IReportItem;
class KDTabDati;
class ReportBilancioPerGruppi_Parametri;

// The amounts of a report by groups: the series of its options (the whole period, periods of
// some months, or one per segment) computed by the series calculator into the document's
// report tables, with the column lists of its balance, profit-and-loss and notes sections.
// Computes once: later calls of Calcola do nothing until the owner clears calcolato; the
// journal is built at the first call only. The document and the options must outlive the
// object; the options' overall range is written back by the computation. GUI thread only.
class ReportCalcolaSerie
{
public:
    ReportCalcolaSerie(ContBase *document, ReportBilancioPerGruppi_Parametri *parameters);
    virtual ~ReportCalcolaSerie();
    ReportCalcolaSerie(const ReportCalcolaSerie &) = delete;
    ReportCalcolaSerie &operator=(const ReportCalcolaSerie &) = delete;

    // False without document or file, or when already computed.
    bool Calcola();
    // Some series met transactions without date.
    [[nodiscard]] bool ConMovimentiSenzaData() const;
    // One warning per such series, the series id as extra text; the caller shows them.
    [[nodiscard]] QVector<MsgMgrMessage> GetMessaggiSenzaData() const;
    // The segment descriptions of the balance and profit-and-loss columns, from the segment
    // list and from the report's own texts of the segments' rows (under sections).
    void ImpostaIntestazioniSegmenti(const IReportItem *sections, const KDTabDati *table);

    [[nodiscard]] const QList<ColonnaReport> &GetColonneBilancio() const { return m_bilancio; }
    [[nodiscard]] const QList<ColonnaReport> &GetColonneConto() const { return m_conto; }
    [[nodiscard]] const QList<ColonnaReport> &GetColonneNote() const { return m_note; }
    [[nodiscard]] KDTabDati *GetTabellaConti() const;
    [[nodiscard]] KDTabDati *GetTabellaCategorie() const;
    [[nodiscard]] CalcolaSeriePeriodi &Calcolatore() { return *m_calcolatore; }
    // How many times this object built its journal.
    [[nodiscard]] int GetCostruzioniGiornale() const { return m_costruzioniGiornale; }

    // Set by a computation; the owner clears it to have the next Calcola compute again.
    bool calcolato = false;

private:
    void Prepara();
    void CalcolaPeriodoIntero();
    void CalcolaPerPeriodi();
    void CalcolaPerSegmenti();
    // The common start of the builders: false without document or current year.
    [[nodiscard]] bool InizioSerie() const;
    [[nodiscard]] ListaColonneReport Colonne() const;
    [[nodiscard]] CondizioneSerie Condizione() const;

    ContBase *m_documento = nullptr;
    ReportBilancioPerGruppi_Parametri *m_parametri = nullptr;
    DatiSelezionaPeriodo m_periodoContabile;
    std::unique_ptr<CalcolaSeriePeriodi> m_calcolatore;
    bool m_preparato = false;
    int m_costruzioniGiornale = 0;
    QList<ColonnaReport> m_bilancio;
    QList<ColonnaReport> m_conto;
    QList<ColonnaReport> m_note;
};
