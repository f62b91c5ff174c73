#pragma once

#include "contcampo.h"
#include "listarighe.h"
#include "msgbase.h"

#include <QList>
#include <QString>

#include <memory>

class CalcolaSeriePeriodi;
class ContDoppia;
class IStyleBuilder;
class KDTabDati;
class ReportBilancioOpzioni;
class TipoRiga;
namespace Report {
class CssStyleSheet;
class DocumentNode;
class TableNode;
} // namespace Report

// The balance sheet of a double-entry accounting: for the period of its options every account
// of the assets, liabilities, expenses and revenues (and, when asked, of the two off-balance
// classes) with its amount, its share of the class and its previous-year balance; the class
// totals; the result on the balance-sheet side and on the income-statement side, and checks
// that the two agree with each other and with the Totals table.
//
// The owner keeps the accounting and the options alive, runs Calcola, shows GetMessaggi when
// VerificaSerie says so, and then prints with Stampa. GUI thread only.
class StampaBilancio
{
public:
    // Columns written into the computed rows: the share of the row's amount in its class and
    // the change to the previous year in percent.
    static constexpr int ColPercentuale = 1070;
    static constexpr int ColPercentualePrecedente = 1071;

    StampaBilancio(ContDoppia *document, ReportBilancioOpzioni *options);
    ~StampaBilancio();
    StampaBilancio(const StampaBilancio &) = delete;
    StampaBilancio &operator=(const StampaBilancio &) = delete;

    // The whole computation from a clean state: journal, series, rows, totals, results,
    // checks and percentages.
    void Calcola();
    // Whether a check failed or the current year holds transactions without a date.
    [[nodiscard]] bool VerificaSerie() const;
    // The messages of the checks, then one per current year holding transactions without a
    // date. Each is meant for the document file.
    [[nodiscard]] QList<MsgBase> GetMessaggi() const;
    // The first column of a series; -1 for none.
    [[nodiscard]] int GetColonnaBase(int serieId) const;
    // The report of the last computation into the document and its style sheet; margins are
    // the printable area's left, top, right and bottom in points. Always true.
    bool Stampa(Report::DocumentNode *report, Report::CssStyleSheet *styles, const QList<double> &printable);

    // What the computation leaves, for the print and for the checks of its callers.
    [[nodiscard]] const ListaRighe &GetRighe() const { return m_righe; }
    [[nodiscard]] const ContCampo &GetTotaleClasse(int k) const { return m_totali[k]; }
    [[nodiscard]] const ContCampo &GetBase() const { return m_base; }
    [[nodiscard]] const ContCampo &GetUtile() const { return m_utile; }
    [[nodiscard]] const ContCampo &GetPerdita() const { return m_perdita; }
    [[nodiscard]] const ContCampo &GetDifferenza() const { return m_differenza; }
    [[nodiscard]] const ContCampo &GetRisultatoCE() const { return m_risultatoCE; }
    [[nodiscard]] int GetSerieCorrente() const { return m_serieCorrente; }
    [[nodiscard]] int GetSerieDivisa() const { return m_serieDivisa; }

    // The amount column of a class: the movement for expenses and revenues, else the
    // balance, relative to a series' first column.
    [[nodiscard]] static int GetOffsetColonna(int classe) { return classe == 3 || classe == 4 ? 4 : 3; }

private:
    void CreaSerie();
    void CalcolaTotaliClassi();
    void CalcolaRisultatoBilancio(int column);
    void CalcolaRisultatoCE(int column);
    void VerificaTotali();
    void CalcolaPercentuali();
    [[nodiscard]] QList<int> ColonneImporti() const;
    void AggiungiMessaggio(const MsgBase &message);

    // Print (stampabilancio_stampa.cpp).
    void CreaStili(Report::CssStyleSheet *styles, const ContCampo &pageFormat);
    void CreaIntestazione(Report::DocumentNode *report);
    void CreaPiePagina(Report::DocumentNode *report);
    void CreaPaginaIniziale(Report::DocumentNode *report);
    void CreaClassi(Report::DocumentNode *report);
    void CreaClasse(Report::DocumentNode *report, int classe);
    void CreaIntestazioneTabella(Report::TableNode *table, int classe);
    void CreaRigheConti(Report::TableNode *table, int classe);
    void CreaRigaRisultatoBilancio(Report::TableNode *table, int classe);
    void CreaRigaTotale(Report::TableNode *table, int classe);
    void CreaRigaRisultatoCE(Report::TableNode *table);
    [[nodiscard]] QString TestoRisultato(int key) const;
    [[nodiscard]] bool ConPrecedente() const;

    ContDoppia *m_document = nullptr;
    ListaRighe m_righe;
    int m_serieCorrente = -1;
    int m_serieDivisa = -1;
    ContCampo m_totali[10];
    ContCampo m_base;
    ContCampo m_utile;
    ContCampo m_perdita;
    ContCampo m_differenza;
    ContCampo m_risultatoCE;
    bool m_errori = false;
    QList<MsgBase> m_messaggi;
    ReportBilancioOpzioni *m_opzioni = nullptr;
    std::unique_ptr<CalcolaSeriePeriodi> m_calcolatore;
};
