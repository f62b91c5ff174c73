#pragma once

#include "listarighe.h"

#include <QList>
#include <QString>

#include <memory>

class CalcolaSeriePeriodi;
class ContBase;
class FormatoPagina;
class KDTabDati;
class ReportSempliceOpzioni;
namespace Report {
class CssStyleSheet;
class DocumentNode;
class TableNode;
} // namespace Report

// The income and expense report of a cash book: the cash and bank accounts with their balance
// at the start and at the end of the period and the change of the estate, and the categories
// with their income, expenses, budget and previous year, the profit or loss and, where the
// estate change and the profit disagree, their difference.
//
// The owner keeps the cash book and the options alive and may run Crea any number of times;
// every run starts clean. GUI thread only; the rows of the journal a run calculates from are
// given up once calculated.
class ReportSemplice
{
public:
    // Fields of a report item.
    enum Campo : int
    {
        CampoSezione = 1,
        CampoTipo = 2,
        CampoChiave = 3,
        CampoTotale = 4,
        CampoId = 5,
        CampoDescrizione = 6,
        CampoImporto1 = 7,
        CampoPerc1 = 8,
        CampoImporto2 = 9,
        CampoPerc2 = 10,
        CampoBudget = 11,
        CampoPrecedente = 12,
    };
    enum Tipo : int
    {
        Titolo = 1,
        Dettaglio = 2,
        Totale = 3,
        Risultato = 4,
        Differenza = 5,
    };

    ReportSemplice(ContBase *document, const ReportSempliceOpzioni *options);
    ~ReportSemplice();
    ReportSemplice(const ReportSemplice &) = delete;
    ReportSemplice &operator=(const ReportSemplice &) = delete;

    // The report into the document and its style sheet; printable holds the printable area's
    // left, top, right and bottom in points. False, with nothing added, when the user stops
    // at the question about the estate change and the profit disagreeing.
    bool Crea(Report::DocumentNode *report, Report::CssStyleSheet *styles,
              const QList<double> &printable);

    [[nodiscard]] const ListaRighe &GetVoci() const { return m_voci; }
    [[nodiscard]] QString GetVariazionePatrimonio() const { return m_variazione; }
    [[nodiscard]] QString GetRisultato() const { return m_risultato; }
    [[nodiscard]] QString GetDifferenza() const { return m_differenza; }

private:
    void Inizializza();
    // Gives up the rows of the calculator's journal, no longer needed.
    void SvuotaJournal();
    void AggiungiSerieCorrente();
    void VerificaSenzaData();
    void CreaRigheConti();
    void CreaRigheCategorie();
    bool CalcolaTotali();
    void CalcolaPercentuali();
    void CreaStili(Report::CssStyleSheet *styles, const FormatoPagina &format);
    void CreaIntestazionePagina(Report::DocumentNode *report);
    void CreaPiePagina(Report::DocumentNode *report);
    void CreaPaginaIniziale(Report::DocumentNode *report);
    void CreaCorpo(Report::DocumentNode *report);
    void CreaTabella(Report::DocumentNode *report, int section);
    [[nodiscard]] int TrovaVoce(const QString &key) const;
    [[nodiscard]] QString Testo(int key) const;
    [[nodiscard]] QString Importo(const QString &amount) const;
    [[nodiscard]] bool UsaCategorie() const;

    ContBase *m_document = nullptr;
    ListaRighe m_voci;
    int m_serie = -1;
    QString m_apertura;
    QString m_chiusura;
    QString m_entrate;
    QString m_uscite;
    QString m_variazione;
    QString m_risultato;
    QString m_precedente;
    QString m_budget;
    QString m_differenza;
    const ReportSempliceOpzioni *m_opzioni = nullptr;
    std::unique_ptr<CalcolaSeriePeriodi> m_calcolatore;
};
