#pragma once

#include "calcolaserieperiodi.h"
#include "colonnareport.h"
#include "prospettoparam.h"
#include "strurigheestrai.h"

#include <QList>

#include <memory>

class ContBase;
class KDTabDati;

// The accounting report of an open accounting: the series of amounts (the whole period,
// periods of some months, or one series per segment) of every account and group, computed by
// the series calculator into the document's report tables 151 (accounts) and 152
// (categories). The variants of the two accounting kinds run it and keep the rows the options
// ask for. Constructed over the document with a copy of the options, run, read, destroyed;
// the tables stay in the document. GUI thread only.
class AccountingReport
{
public:
    AccountingReport(ContBase *document, const ProspettoParam &parameters);
    // Variants may be deleted through the base.
    virtual ~AccountingReport();
    AccountingReport(const AccountingReport &) = delete;
    AccountingReport &operator=(const AccountingReport &) = delete;

    virtual bool Esegui() { return false; }
    virtual void CompilaRighe(KDTabDati *table) { Q_UNUSED(table) }
    virtual void PreparaRighe(KDTabDati *table, bool zeroBalance, bool withMovements,
                              bool totalsOnly, bool reportMissingGroup, bool excludeEmptyGroups)
    {
        Q_UNUSED(table)
        Q_UNUSED(zeroBalance)
        Q_UNUSED(withMovements)
        Q_UNUSED(totalsOnly)
        Q_UNUSED(reportMissingGroup)
        Q_UNUSED(excludeEmptyGroups)
    }
    virtual bool AggiornaDaVista() { return false; }
    virtual bool AggiornaTabelle() { return false; }
    virtual bool AggiornaPerGruppo() { return false; }
    // Opening, movement and balance columns of the plain series, in series order.
    [[nodiscard]] virtual QList<int> IdColonneSerie0() const;
    [[nodiscard]] virtual QList<int> IdColonneSerie4() const;
    [[nodiscard]] virtual QList<int> IdColonneSerie3() const;

    // One computation: the journal, the series of the chosen subdivision, the amounts and the
    // tables' titles. False when cancelled after the journal or the series, when the series
    // cannot be formed, or without document.
    bool ComputeReport();
    bool CalcolaSeriePeriodoIntero();
    bool CalcolaSeriePerPeriodi();
    bool CalcolaSeriePerSegmenti();

    // A value in the debit, credit or balance column of any plain series.
    [[nodiscard]] bool RigaConMovimento(const KDTabDati *table, int row) const;
    // A value in the opening or balance column of any plain series.
    [[nodiscard]] bool RigaConSaldo(const KDTabDati *table, int row) const;

    // Null until this object's calculation step has run.
    [[nodiscard]] KDTabDati *GetTabellaConti() const;
    [[nodiscard]] KDTabDati *GetTabellaCategorie() const;
    // The warning on undated transactions of the current year, once per computation.
    void AvvisoMovimentiSenzaData();

    // With the balance checks the report tables also get, for every year of the journal, the
    // journal's own balances and their differences to the chart and to the next year, shown
    // in four views per year. Off by default: the archive and the scripts export the tables
    // as they were. Nothing of it changes the report's amounts.
    void SetControlliSaldi(bool on) { m_controlliSaldi = on; }
    [[nodiscard]] bool GetControlliSaldi() const { return m_controlliSaldi; }

    [[nodiscard]] const ProspettoParam &GetParametri() const { return m_parametri; }
    [[nodiscard]] CalcolaSeriePeriodi &Calcolatore() { return *m_calcolatore; }
    [[nodiscard]] const QList<ColonnaReport> &GetColonne() const { return m_colonne; }

protected:
    // Whether the last computation ran to the end.
    [[nodiscard]] bool Calcolato() const { return m_calcolato; }
    // The pre-marking and the row selection both variants share.
    void MarcaRighe(KDTabDati *table, bool descriptionRows, bool accountRows, bool groupRows,
                    bool otherRows, bool sectionRows);
    void SelezionaRighe(KDTabDati *table);
    // Column 1019 cleared, pre-marked and selected, inside one view reset.
    void RiempiTabella(KDTabDati *table);
    // The row percentages of the plain report, each row against its section's total; before
    // the selection, whose removals would move the base rows.
    void PercentualiRigaSezione();

    ContBase *m_document = nullptr;
    ProspettoParam m_parametri;
    std::unique_ptr<CalcolaSeriePeriodi> m_calcolatore;
    QList<ColonnaReport> m_colonne;
    StruRigheEstrai m_filtroRighe;

private:
    // The checks and the overall range every subdivision starts from, on a copy of the
    // series options.
    bool InizioComune(CreaListaSerie_Parametri &parameters, bool wholePeriod,
                      bool segments) const;
    [[nodiscard]] ListaColonneReport Colonne() const;
    [[nodiscard]] bool HaValore(const KDTabDati *table, int row,
                                std::initializer_list<int> offsets) const;

    bool m_calcolato = false;
    bool m_controlliSaldi = false;
};
