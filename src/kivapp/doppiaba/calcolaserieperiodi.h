#pragma once

#include "carrotonda.h"
#include "colonnareport.h"
#include "datiselezionaperiodo.h"
#include "journaltransactions.h"
#include "listacolonnereport.h"
#include "strurigheestrai.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class ContBase;
class CreaListaSerie_Parametri;
class KDTabDati;
class StruVista;

// An optional filter of a series on one journal column.
struct CondizioneSerie
{
    StruRigheEstrai condizione;
    bool attiva = false;

    bool operator==(const CondizioneSerie &other) const
    {
        return attiva == other.attiva && condizione == other.condizione;
    }
};

// One series of a column report: a slice of the journal (a period, actual or budget values,
// one journal year, optionally one or more segments) whose amounts fill a block of ten
// columns of the report tables, or the difference of two such series. Plain value.
struct SerieReport
{
    enum Tipo : int
    {
        Semplice = 0,
        Differenza = 1
    };

    // Offsets within a plain series' block of columns.
    enum Colonna : int
    {
        Apertura = 0,
        Dare = 1,
        Avere = 2,
        Saldo = 3,
        Movimento = 4,
        PercApertura = 5,
        PercSaldo = 6,
        PercMovimento = 7,
    };
    // Offsets within a difference series' block.
    enum ColonnaDifferenza : int
    {
        DiffSaldo = 0,
        DiffSaldoPerc = 1,
        DiffMovimento = 2,
        DiffMovimentoPerc = 3,
    };
    static constexpr int ColonnePerSerie = 10;

    // 0 actual values, 1 budget values: compared with the journal's value origin.
    int tipoValori = 0;
    int id = 0;
    int tipoSerie = Semplice;
    // 0 basic currency, 1 account currency.
    int tipoDivisa = 0;
    DatiSelezionaPeriodo periodo;
    QString abbrevPeriodo;
    // 0 none, else the segment level (1 to 10) whose segments the series takes.
    int livelloSegmento = 0;
    QStringList segmenti;
    QString descrizioneSegmento;
    QString intestazioneSegmento;
    // The key of the journal year whose rows the series takes.
    QString fileOrigine;
    int primaColonna = 0;
    CondizioneSerie condizione;
    // A difference series: the series compared, first minus second.
    int primaSerie = 0;
    int secondaSerie = 0;
};

// How a journal row counts against a period: 3 inside, 2 before (an opening), 0 after.
[[nodiscard]] int ClassificaRiga(const QString &date, int operationType,
                                 const DatiSelezionaPeriodo &period);

// The amounts of the column reports of an accounting: per series, the opening, period debit
// and credit, balance and movement of every account, group and segment, the difference
// series and the row percentages, in the accounts report table (151) and, where the
// accounting has categories, the categories report table (152), with their views.
//
// The owner resets the calculator, sets the journal's options and builds its rows, adds the
// series (AggiungiSerie), runs Calcola and completes each table. The tables belong to the
// document and stay there until the next run replaces their structure and rows. The
// accounting must outlive the calculator. GUI thread only (a large journal's walks use threads
// of their own, all done before Calcola returns); cancelling the progress operation
// does not stop a run by itself: the owner checks between its steps.
class CalcolaSeriePeriodi
{
public:
    static constexpr int PrimaColonnaSerie = kiv::col::AccountsReport::FirstSeries;

    explicit CalcolaSeriePeriodi(ContBase *accounting);
    ~CalcolaSeriePeriodi();
    CalcolaSeriePeriodi(const CalcolaSeriePeriodi &) = delete;
    CalcolaSeriePeriodi &operator=(const CalcolaSeriePeriodi &) = delete;

    // No series, no column lists, no totalled columns; the tables stay.
    void Reset();
    // A journal of at least two parts of rowsPerPart rows is taken apart for the walks in up
    // to mostParts parts on threads of their own (below zero, one part per core), and its
    // series are walked on as many threads when every amount is an exact count; tests lower
    // them so that small journals take that way too. RighePerParte is the program's own.
    static void SetParti(int rowsPerPart, int mostParts);
    static constexpr int RighePerParte = 16384;
    // The series gets the next block of columns and the next id, which is returned.
    int RegistraSerie(SerieReport serie);
    // First column plus offset of every plain series in the basic currency, by id.
    [[nodiscard]] QList<int> IdColonneSerie(int offset) const;
    // The heading of the series' columns in place of its segment code; nothing for an
    // unknown id.
    void ImpostaDescrizioneSegmento(int id, const QString &text);
    // A column of the accounts report table that RicalcolaTabelle totals too.
    void AggiungiColonnaTotaleConti(int column, const CArrotonda &format)
    {
        m_totaliConti.insert(column, format);
    }

    // The whole run; false when the accounting has neither accounts nor categories.
    bool Calcola();
    // The row percentages of every series against each row's reference row (column 15002).
    void CalcolaPercentualiRiga();
    // The group rows of both tables again over their current rows, with the columns the last
    // run totalled.
    void RicalcolaTabelle();
    // The segments of the level that a subdivision by segments reports.
    [[nodiscard]] QStringList ListaSegmenti(const CreaListaSerie_Parametri &parameters) const;
    // Every column of a series gets its table column and its period and segment headings.
    void AssegnaTestiColonne(QList<ColonnaReport> &columns) const;

    // The series the columns of one period need, registered once each, and the columns bound
    // to them in the group lists. Nothing when the journal holds no year for the period.
    void AggiungiSerie(const DatiSelezionaPeriodo &period, const ListaColonneReport &columns,
                       const CondizioneSerie &condition, bool total, bool includeText,
                       int segmentLevel, const QStringList &segments);
    // The shown text and account columns go to the group lists.
    void DividiColonneTesto(const ListaColonneReport &columns);
    // The view takes the definitions of the columns' table columns, headed by their period
    // or segment; landscape above 8 shown columns.
    void CreaVista(const StruVista &fields, StruVista &view,
                   const QList<ColonnaReport> &columns) const;
    void CreaVisteTabella(KDTabDati *table);
    void CreaVisteControlloJC(KDTabDati *table, const StruVista &fields);

    // Names the table after the run and labels it with the subdivision.
    void CompletaTabella(KDTabDati *table, const CreaListaSerie_Parametri &parameters) const;
    [[nodiscard]] QString TestoSuddivisione(const CreaListaSerie_Parametri &parameters,
                                            bool shortForm) const;

    [[nodiscard]] ContBase *GetAccounting() const { return m_accounting; }
    [[nodiscard]] JournalTransactions &Journal() { return *m_journal; }
    [[nodiscard]] const JournalTransactions &Journal() const { return *m_journal; }
    [[nodiscard]] KDTabDati *GetTabConti() const { return m_tabConti; }
    [[nodiscard]] KDTabDati *GetTabCategorie() const { return m_tabCategorie; }
    [[nodiscard]] const QMap<int, SerieReport> &GetSerie() const { return m_serie; }
    [[nodiscard]] int GetProssimaColonna() const { return m_prossimaColonna; }
    [[nodiscard]] const QList<ColonnaReport> &GetColonneBilancio() const { return m_bilancio; }
    [[nodiscard]] const QList<ColonnaReport> &GetColonneConto() const { return m_conto; }
    [[nodiscard]] const QList<ColonnaReport> &GetColonneNote() const { return m_note; }
    [[nodiscard]] const QMap<int, CArrotonda> &GetColonneTotaliConti() const
    {
        return m_totaliConti;
    }

private:
    // The journal taken apart for the walks of the series; kept from one run to the next
    // while the journal's rows, the report rows and the rounding stay the same.
    struct VociJournal;

    bool PreparaTabelle();
    KDTabDati *PreparaTabella(int tableId, KDTabDati *source, const ListaRighe &rows);
    void DefinisciColonneSerie(const SerieReport &serie);
    void DefinisciColonneDifferenza(const SerieReport &serie, KDTabDati *table,
                                    QMap<int, CArrotonda> &totals);
    void DefinisciColonnePercentuali();
    void DefinisciColonneControllo(KDTabDati *table);
    [[nodiscard]] std::unique_ptr<VociJournal>
    PreparaVoci(const CArrotonda &rule, int levels, const QHash<QString, int> &targets) const;
    void CalcolaSerieSemplici();
    void CalcolaDifferenze(KDTabDati *table);
    void TotalizzaGruppi(KDTabDati *table, const QMap<int, CArrotonda> &totals);
    [[nodiscard]] QList<ColonnaReport> *ListaGruppo(const QString &group);
    // The description of the first report-table row with the id; empty when none.
    [[nodiscard]] QString DescrizioneRiga(const QString &id) const;
    [[nodiscard]] QString Periodo(const SerieReport &serie) const;
    [[nodiscard]] CArrotonda ArrotondaImporti() const;
    [[nodiscard]] QString TestoTotale() const;

    ContBase *m_accounting = nullptr;
    CArrotonda m_arrotondaPerc;
    std::unique_ptr<JournalTransactions> m_journal;
    std::unique_ptr<VociJournal> m_voci;
    KDTabDati *m_tabConti = nullptr;
    KDTabDati *m_tabCategorie = nullptr;
    QMap<int, CArrotonda> m_totaliConti;
    QMap<int, CArrotonda> m_totaliCategorie;
    QMap<int, SerieReport> m_serie;
    int m_prossimaColonna = PrimaColonnaSerie;
    QList<ColonnaReport> m_bilancio;
    QList<ColonnaReport> m_conto;
    QList<ColonnaReport> m_note;
};
