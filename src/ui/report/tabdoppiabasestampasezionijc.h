#pragma once

#include "listacontcampo.h"
#include "tabwidgetbase.h"
#include "ui_tabdoppiabasestampasezionijc.h"

#include <QModelIndex>

class ContBase;
class IReportItem;
class KivPairModel;
class ReportBilancioPerGruppi_Parametri;
class ReportSezioniModelIndex;

// The "Sections" page of a balance sheet by groups: the sections tree built from the chart of
// accounts, and for the item chosen in it how it prints (hidden, without its child rows, as one
// account line, on a new page, under another text, and for a section which group is the 100 %
// of its percentages). Every click or keystroke goes at once into the item's own options, kept
// only where it differs from what the item inherits; the creator copies the tree's options
// into the report parameters when the dialog is accepted, so Cancel leaves them in the tree
// only. Rows that an enclosing item leaves out are hidden in the tree.
//
// Works on the live items of the caller's tree, which must outlive the page; owns its model.
// Child of its dialog; GUI thread only.
class TabDoppiabaseStampaSezioniJC : public TabWidgetBase,
                                     protected Ui::TabDoppiabaseStampaSezioniJC
{
    Q_OBJECT
public:
    // None is owned; root is the root item of the sections tree (may be null: an empty tree).
    TabDoppiabaseStampaSezioniJC(ContBase *document, ReportBilancioPerGruppi_Parametri *parametri,
                                 IReportItem *root, QWidget *parent);
    ~TabDoppiabaseStampaSezioniJC() override;

    // The item whose options the box shows; null before any choice.
    [[nodiscard]] IReportItem *GetItemCorrente() const { return m_item; }
    [[nodiscard]] ReportSezioniModelIndex *GetModello() const { return m_model; }

signals:
    void listaColonneChanged();
    void sezioniChanged();

public slots:
    void AggiornaDatiDialog() override;
    // Stores nothing: every change was stored when it was made.
    bool LeggiDatiDialog() override;
    void AggiornaDatiDialogoRiga();
    void AggiornaDatiDialogoSezione();
    void AggiornaRigheNascoste(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void AggiornaVisualizzazione(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void CreaListaGruppi();
    void EvChange_AltText(const QString &text);
    void EvClicked_GroupShowAsAccount();
    void EvClicked_HideChilds(bool checked);
    void EvClicked_HideRow(bool checked);
    void EvClicked_HideSection(bool checked);
    void EvClicked_NewPage();
    void EvSelChange_PercRef();
    void EvSelChange_TreeItem(const QModelIndex &current);
    void VisualizzaControlsRiga();
    void VisualizzaControlsSezione();
    void VisualizzaControlsStampaAvanzata();

private:
    // The report from an external accounting report cannot be chosen here: a composition that
    // asked for it falls back on the chart of accounts.
    void AnnullaReportContabile();
    void NascondiControlliItem();
    // Sets the five boxes and the text from the current item's options.
    void AggiornaCaselle(bool section);
    // The tree's current row in column 0.
    [[nodiscard]] QModelIndex IndiceCorrente() const;
    void AggiornaNascoste(const QModelIndex &parent, int first, int last);
    void AggiornaEspansione(const QModelIndex &parent, int first, int last);

    ContBase *m_documento = nullptr;
    ReportBilancioPerGruppi_Parametri *m_parametri = nullptr;
    IReportItem *m_item = nullptr;
    ReportSezioniModelIndex *m_model = nullptr;
    // Key in column 1, text in column 3.
    ListaContCampo m_listaGruppi;
    KivPairModel *m_modelloGruppi = nullptr;
};
