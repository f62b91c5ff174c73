/*
 * Lets the user pick the report's columns by ticking boxes, shared by three pages that differ only
 * in their widgets. Each page hands Inizializza a map from box ids to check boxes and its
 * sections; kCaselle turns an id into a column and group. A toggled box goes through
 * CmImpostaColonna to Imposta, which changes the column list in the parameters at once, and
 * listaColonneChanged tells of it. The advanced buttons edit a copy of the list in a dialog, and
 * AggiornaDatiDialog then shows the result in the boxes.
 */
#include "tabstampacolonne.h"
#include "tabstampacolonnepages.h"

#include "colonnareport.h"
#include "contbase.h"
#include "dlgdoppiabasestampacolonnelista.h"
#include "kivcartella.h"
#include "listacolonnereport.h"
#include "reportbilanciopergruppi_parametri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

// The group ids kept with each column in the list. kCaselle spells the same texts out, and the two
// are matched by text, so they must change together.
const QString TabStampaColonne::Bilancio = QStringLiteral("BALANCE");
const QString TabStampaColonne::Conto = QStringLiteral("PL");
const QString TabStampaColonne::Note = QStringLiteral("NOTES");

namespace {

// Ties a box id to the column it switches and to the group that column belongs to; the same column
// id may occur in several groups.
struct Casella
{
    int id;
    const char *gruppo;
    const char *colonna;
};

// The box ids of the whole family: the same id is the same column on every page.
const Casella kCaselle[] = {
    {1, "BALANCE", "VIRTUAL_ACCOUNT"},
    {2, "BALANCE", "ACTUAL"},
    {3, "BALANCE", "ACTUAL_ROWPERCENTAGE"},
    {4, "BALANCE", "ACTUAL_FOREIGNCURRENCY"},
    {5, "BALANCE", "ACTUAL_OPENING"},
    {6, "BALANCE", "ACTUAL_PREVPERIOD"},
    {7, "BALANCE", "ACTUAL_DIFF_PREVPERIOD"},
    {8, "BALANCE", "ACTUAL_DIFFPERC_PREVPERIOD"},
    {9, "BALANCE", "ACTUAL_PREVYEAR"},
    {10, "BALANCE", "ACTUAL_DIFF_PREVYEAR"},
    {11, "BALANCE", "ACTUAL_DIFFPERC_PREVYEAR"},
    {12, "PL", "VIRTUAL_ACCOUNT"},
    {13, "PL", "ACTUAL"},
    {14, "PL", "ACTUAL_ROWPERCENTAGE"},
    {15, "PL", "ACTUAL_PREVPERIOD"},
    {16, "PL", "ACTUAL_DIFF_PREVPERIOD"},
    {17, "PL", "ACTUAL_DIFFPERC_PREVPERIOD"},
    {18, "PL", "ACTUAL_PREVYEAR"},
    {19, "PL", "ACTUAL_DIFF_PREVYEAR"},
    {20, "PL", "ACTUAL_DIFFPERC_PREVYEAR"},
    {21, "PL", "ACTUAL_YTD"},
    {22, "PL", "BUDGET"},
    {23, "PL", "BUDGET_DIFF_ACTUAL"},
    {24, "PL", "BUDGET_DIFFPERC_ACTUAL"},
    {25, "NOTES", "VIRTUAL_DESCRIPTION"},
};

// Null for an id that is not in the table; the callers then leave the box alone.
const Casella *TrovaCasella(int id)
{
    for (const Casella &casella : kCaselle) {
        if (casella.id == id)
            return &casella;
    }
    return nullptr;
}

// The second column has no box of its own: CmImpostaColonna adds and removes it together with the
// first.
const QString kDivisaEstera = QStringLiteral("ACTUAL_FOREIGNCURRENCY");
const QString kDivisa = QStringLiteral("VIRTUAL_CURRENCY");

} // namespace

// Only stores the pointers. The check boxes do not exist until the derived page has run setupUi,
// so that page must call Inizializza itself afterwards.
TabStampaColonne::TabStampaColonne(ContBase *contabilita,
                                   ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent)
    : TabWidgetBase(parent), contabilita(contabilita), parametri(parametri)
{
}

// The BALANCE columns that do not count as "more columns". The description is among them though it
// has no box in this group. The foreign-currency amounts belong here only on a page that has a box
// for them; elsewhere they count as one of the others.
QStringList TabStampaColonne::StandardBilancio(bool conDivisaEstera)
{
    QStringList ids = {QStringLiteral("VIRTUAL_ACCOUNT"),
                       QStringLiteral("VIRTUAL_DESCRIPTION"),
                       QStringLiteral("ACTUAL"),
                       QStringLiteral("ACTUAL_ROWPERCENTAGE"),
                       QStringLiteral("ACTUAL_OPENING"),
                       QStringLiteral("ACTUAL_PREVPERIOD"),
                       QStringLiteral("ACTUAL_DIFF_PREVPERIOD"),
                       QStringLiteral("ACTUAL_DIFFPERC_PREVPERIOD"),
                       QStringLiteral("ACTUAL_PREVYEAR"),
                       QStringLiteral("ACTUAL_DIFF_PREVYEAR"),
                       QStringLiteral("ACTUAL_DIFFPERC_PREVYEAR")};
    if (conDivisaEstera)
        ids << kDivisaEstera;
    return ids;
}

// The same for the PL group, which has year-to-date and budget columns but no opening or
// foreign-currency ones.
QStringList TabStampaColonne::StandardConto()
{
    return {QStringLiteral("VIRTUAL_ACCOUNT"),
            QStringLiteral("VIRTUAL_DESCRIPTION"),
            QStringLiteral("ACTUAL"),
            QStringLiteral("ACTUAL_ROWPERCENTAGE"),
            QStringLiteral("ACTUAL_PREVPERIOD"),
            QStringLiteral("ACTUAL_DIFF_PREVPERIOD"),
            QStringLiteral("ACTUAL_DIFFPERC_PREVPERIOD"),
            QStringLiteral("ACTUAL_PREVYEAR"),
            QStringLiteral("ACTUAL_DIFF_PREVYEAR"),
            QStringLiteral("ACTUAL_DIFFPERC_PREVYEAR"),
            QStringLiteral("ACTUAL_YTD"),
            QStringLiteral("BUDGET"),
            QStringLiteral("BUDGET_DIFF_ACTUAL"),
            QStringLiteral("BUDGET_DIFFPERC_ACTUAL")};
}

QStringList TabStampaColonne::StandardNote()
{
    return {QStringLiteral("VIRTUAL_DESCRIPTION")};
}

void TabStampaColonne::Inizializza(const QMap<int, QCheckBox *> &caselleDellaPagina,
                                   const QList<Sezione> &sezioniDellaPagina, QComboBox *scelta)
{
    // Kept as members because the slots connected below look up their boxes and sections long
    // after this call has returned.
    caselle = caselleDellaPagina;
    sezioni = sezioniDellaPagina;
    sceltaDivisa = scelta;
    for (const Sezione &sezione : qAsConst(sezioni)) {
        // A copy for the lambda, which runs long after the loop variable is gone.
        const QString gruppo = sezione.gruppo;
        connect(sezione.avanzate, &QPushButton::clicked, this, [this, gruppo] {
            if (gruppo == Bilancio)
                CmVisualizzaElencoColonneBilancio();
            else if (gruppo == Conto)
                CmVisualizzaElencoColonneCE();
            else
                CmVisualizzaElencoColonneNote();
        });
    }
    for (auto it = caselle.cbegin(); it != caselle.cend(); ++it) {
        // The id is captured by value, so each box reports its own: toggling the box of id 13
        // calls CmImpostaColonna(13), the "ACTUAL" column of PL.
        const int id = it.key();
        connect(it.value(), &QCheckBox::toggled, this, [this, id] { CmImpostaColonna(id); });
    }
    // The first fill can safely follow the connections, as it blocks the boxes' signals while it
    // sets them.
    AggiornaDatiDialog();
}

void TabStampaColonne::AggiornaDatiDialog()
{
    // Refreshing shows the list; it must not change it.
    for (QCheckBox *casella : qAsConst(caselle))
        casella->blockSignals(true);
    {
        // Starts from all boxes clear and ticks those whose column is visible, so a column that is
        // in the list but hidden shows as not ticked.
        for (QCheckBox *casella : qAsConst(caselle))
            casella->setChecked(false);
        if (sceltaDivisa)
            sceltaDivisa->setEnabled(false);
        if (parametri) {
            const ListaColonneReport &lista = parametri->parametriColonne;
            for (auto it = caselle.cbegin(); it != caselle.cend(); ++it) {
                const Casella *casella = TrovaCasella(it.key());
                if (!casella || !lista.EsisteColonnaVisibile(QString::fromLatin1(casella->colonna),
                                                             QString::fromLatin1(casella->gruppo)))
                    continue;
                it.value()->setChecked(true);
                // Box 4 is the foreign-currency column; the currency choice can be used only while
                // it is ticked.
                if (sceltaDivisa && it.key() == 4)
                    sceltaDivisa->setEnabled(true);
            }
        }
    }
    // Only after the last setChecked: a box freed earlier would run CmImpostaColonna and change
    // the list being shown.
    for (QCheckBox *casella : qAsConst(caselle))
        casella->blockSignals(false);
    // Entry 1 of the combo stands for amounts in the base currency. When the flag is off, the
    // combo keeps the entry it has.
    if (sceltaDivisa && parametri && parametri->parametriStile.visualizzaImportiDivisaBase &&
        sceltaDivisa->count() > 1)
        sceltaDivisa->setCurrentIndex(1);
    ControllaColonneDefiniteUtente();
}

bool TabStampaColonne::LeggiDatiDialog()
{
    // The columns were written as each box was toggled, so only the currency choice is left for
    // here. Pages without that combo leave the flag untouched.
    if (sceltaDivisa && parametri)
        parametri->parametriStile.visualizzaImportiDivisaBase = sceltaDivisa->currentIndex() == 1;
    return true;
}

void TabStampaColonne::ControllaColonneDefiniteUtente()
{
    for (const Sezione &sezione : qAsConst(sezioni)) {
        bool altre = false;
        if (parametri) {
            // Looks for one column of this group that is not in the section's standard list.
            // Visibility does not matter here, so a hidden extra column ticks the box too. In the
            // NOTES group any column but "VIRTUAL_DESCRIPTION" is enough.
            for (const ColonnaReport &colonna : parametri->parametriColonne.colonne) {
                if (colonna.grColonna == sezione.gruppo &&
                    !sezione.standard.contains(colonna.idColonna)) {
                    altre = true;
                    break;
                }
            }
        }
        // The box only reports what the list holds, so setting it must not look like a user's
        // click to anything connected to it.
        const QSignalBlocker blocker(sezione.altreColonne);
        sezione.altreColonne->setChecked(altre);
    }
}

void TabStampaColonne::CmImpostaColonna(int idCheckBoxSelezionato)
{
    const Casella *casella = TrovaCasella(idCheckBoxSelezionato);
    // The map gives null for an id this page has no box for, and nothing happens then.
    QCheckBox *box = caselle.value(idCheckBoxSelezionato);
    if (!casella || !box)
        return;
    const bool aggiungi = box->isChecked();
    if (sceltaDivisa && idCheckBoxSelezionato == 4)
        sceltaDivisa->setEnabled(aggiungi);
    const QString colonna = QString::fromLatin1(casella->colonna);
    const QString gruppo = QString::fromLatin1(casella->gruppo);
    // Imposta stays silent, so a click that changes two columns sends one signal. In the second
    // call Imposta stands left of the ||, or the currency column would be skipped whenever the
    // first call had changed the list.
    bool cambiata = Imposta(colonna, gruppo, aggiungi);
    // The currency column comes and goes with the foreign-currency amounts.
    if (colonna == kDivisaEstera)
        cambiata = Imposta(kDivisa, gruppo, aggiungi) || cambiata;
    if (cambiata)
        emit listaColonneChanged();
}

// Changes the list without a signal and returns whether it changed, leaving the callers to
// announce it. Without parameters nothing changes.
bool TabStampaColonne::Imposta(const QString &idColonna, const QString &idGruppo, bool aggiungi)
{
    if (!parametri)
        return false;
    ListaColonneReport &lista = parametri->parametriColonne;
    if (!aggiungi)
        return lista.EliminaColonna(idColonna, idGruppo);
    // A new column is created with the document's language info, or with null when there is no
    // document.
    KivCartella *cartella = contabilita ? contabilita->GetDocument() : nullptr;
    return lista.ImpostaColonna(ColonnaReport::CreaColonna(
        idColonna, idGruppo, cartella ? cartella->GetLanguageInfo() : nullptr, true));
}

bool TabStampaColonne::CmImpostaColonna(const QString &idColonna, const QString &idGruppo,
                                        bool aggiungi)
{
    // Changes a column by its ids, also one that has no box. The boxes are not refreshed here;
    // AggiornaDatiDialog does that.
    const bool cambiata = Imposta(idColonna, idGruppo, aggiungi);
    if (cambiata)
        emit listaColonneChanged();
    return cambiata;
}

void TabStampaColonne::CmVisualizzaElencoColonne(const QString &idGruppo)
{
    if (!parametri)
        return;
    // The dialog works on a copy, so a cancel leaves the list as it was.
    ListaColonneReport copia = parametri->parametriColonne;
    DlgDoppiabaseStampaColonneLista dialog(contabilita, &copia, idGruppo, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    parametri->parametriColonne = copia;
    // The boxes are brought up to date before the signal, so listeners find page and list in
    // agreement. The signal goes out on every accepted dialog, even when nothing was edited.
    AggiornaDatiDialog();
    emit listaColonneChanged();
}

void TabStampaColonne::CmVisualizzaElencoColonneBilancio()
{
    CmVisualizzaElencoColonne(Bilancio);
}

void TabStampaColonne::CmVisualizzaElencoColonneCE()
{
    CmVisualizzaElencoColonne(Conto);
}

void TabStampaColonne::CmVisualizzaElencoColonneNote()
{
    CmVisualizzaElencoColonne(Note);
}

TabContCassaStampaColonneCategorie::TabContCassaStampaColonneCategorie(
    ContBase *contabilita, ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent)
    : TabStampaColonne(contabilita, parametri, parent)
{
    setupUi(this);
    // Offers the PL and NOTES groups only. The check box pointers are read as the map is built, so
    // setupUi has to come first, here as on the other pages.
    Inizializza({{12, plAccountNumberCheckBox},
                 {13, plCurrentCheckBox},
                 {14, plPercCheckBox},
                 {15, plPrevCheckBox},
                 {16, plPrevChangeCheckBox},
                 {17, plPrevPercCheckBox},
                 {18, plPrevYearCheckBox},
                 {19, plPrevYearChangeCheckBox},
                 {20, plPrevYearPercCheckBox},
                 {21, plYtdCheckBox},
                 {22, plBudgetCheckBox},
                 {23, plBudgetChangeCheckBox},
                 {24, plBudgetPercCheckBox},
                 {25, notesDescriptionCheckBox}},
                {{Conto, plMoreColumnsCheckBox, plMoreOptionsPushButton, StandardConto()},
                 {Note, notesMoreColumnsCheckBox, notesMoreOptionsPushButton, StandardNote()}});
}

TabContBaseStampaColonneConti::TabContBaseStampaColonneConti(
    ContBase *contabilita, ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent)
    : TabStampaColonne(contabilita, parametri, parent)
{
    setupUi(this);
    // Offers BALANCE and NOTES. The ids jump from 3 to 5 because there is no foreign-currency box;
    // StandardBilancio(false) matches that, so such a column shows up under "more columns".
    Inizializza(
        {{1, bsAccountNumberCheckBox},
         {2, bsCurrentCheckBox},
         {3, bsPercCheckBox},
         {5, bsOpeningCheckBox},
         {6, bsPrevCheckBox},
         {7, bsPrevChangeCheckBox},
         {8, bsPrevPercCheckBox},
         {9, bsPrevYearCheckBox},
         {10, bsPrevYearChangeCheckBox},
         {11, bsPrevYearPercCheckBox},
         {25, notesDescriptionCheckBox}},
        {{Bilancio, bcMoreColumnsCheckBox, bsMoreOptionsPushButton, StandardBilancio(false)},
         {Note, notesMoreColumnsCheckBox, notesMoreOptionsPushButton, StandardNote()}});
}

TabDoppiabaseStampaColonneDefault::TabDoppiabaseStampaColonneDefault(
    ContBase *contabilita, ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent)
    : TabStampaColonne(contabilita, parametri, parent)
{
    setupUi(this);
    // The full page: all 25 ids of kCaselle, the three groups and the currency combo.
    // StandardBilancio(true) goes with box 4; a page that drops that box must pass false.
    Inizializza({{1, bsAccountNumberCheckBox},
                 {2, bsCurrentCheckBox},
                 {3, bsPercCheckBox},
                 {4, bsForeignCurCheckBox},
                 {5, bsOpeningCheckBox},
                 {6, bsPrevCheckBox},
                 {7, bsPrevChangeCheckBox},
                 {8, bsPrevPercCheckBox},
                 {9, bsPrevYearCheckBox},
                 {10, bsPrevYearChangeCheckBox},
                 {11, bsPrevYearPercCheckBox},
                 {12, plAccountNumberCheckBox},
                 {13, plCurrentCheckBox},
                 {14, plPercCheckBox},
                 {15, plPrevCheckBox},
                 {16, plPrevChangeCheckBox},
                 {17, plPrevPercCheckBox},
                 {18, plPrevYearCheckBox},
                 {19, plPrevYearChangeCheckBox},
                 {20, plPrevYearPercCheckBox},
                 {21, plYtdCheckBox},
                 {22, plBudgetCheckBox},
                 {23, plBudgetChangeCheckBox},
                 {24, plBudgetPercCheckBox},
                 {25, notesDescriptionCheckBox}},
                {{Bilancio, bcMoreColumnsCheckBox, bsMoreOptionsPushButton, StandardBilancio(true)},
                 {Conto, plMoreColumnsCheckBox, plMoreOptionsPushButton, StandardConto()},
                 {Note, notesMoreColumnsCheckBox, notesMoreOptionsPushButton, StandardNote()}},
                bsForeignComboBox);
}
