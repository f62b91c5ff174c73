#pragma once

#include "tabwidgetbase.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ContBase;
class QCheckBox;
class QComboBox;
class QPushButton;
class ReportBilancioPerGruppi_Parametri;

// The "Columns" pages of the reports by groups: check boxes switch the standard columns of
// each report section (balance sheet, profit and loss, notes) on and off, a disabled box
// shows whether a section holds further columns, and "Advanced..." edits a section's whole
// column list. Every box change reaches the parameters' column list at once: ticking adds a
// fresh standard column (or makes a hidden one visible again), unticking removes it. A box id
// means the same column on every page of the family. The list editor works on a copy, taken
// back only after OK. Works on the parameters it was given (not owned). Child of its dialog;
// GUI thread only.
class TabStampaColonne : public TabWidgetBase
{
    Q_OBJECT
public:
    // Group ids of the sections.
    static const QString Bilancio; // "BALANCE"
    static const QString Conto;    // "PL"
    static const QString Note;     // "NOTES"

signals:
    void listaColonneChanged();

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void CmImpostaColonna(int idCheckBoxSelezionato);
    bool CmImpostaColonna(const QString &idColonna, const QString &idGruppo, bool aggiungi);
    void CmVisualizzaElencoColonne(const QString &idGruppo);
    void CmVisualizzaElencoColonneBilancio();
    void CmVisualizzaElencoColonneCE();
    void CmVisualizzaElencoColonneNote();
    void ControllaColonneDefiniteUtente();

protected:
    TabStampaColonne(ContBase *contabilita, ReportBilancioPerGruppi_Parametri *parametri,
                     QWidget *parent);

    struct Sezione
    {
        QString gruppo;
        QCheckBox *altreColonne;
        QPushButton *avanzate;
        QStringList standard;
    };
    // Called by the page's constructor once its form is built: the boxes by id, its sections
    // and, on the double-entry page, the foreign-currency amounts choice.
    void Inizializza(const QMap<int, QCheckBox *> &caselle, const QList<Sezione> &sezioni,
                     QComboBox *sceltaDivisa = nullptr);

    // The standard column ids of each section.
    static QStringList StandardBilancio(bool conDivisaEstera);
    static QStringList StandardConto();
    static QStringList StandardNote();

    ContBase *contabilita;                        // not owned
    ReportBilancioPerGruppi_Parametri *parametri; // not owned

private:
    bool Imposta(const QString &idColonna, const QString &idGruppo, bool aggiungi);

    QMap<int, QCheckBox *> caselle;
    QList<Sezione> sezioni;
    QComboBox *sceltaDivisa = nullptr;
};
