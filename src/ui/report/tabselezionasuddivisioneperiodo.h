#pragma once

#include "listacontcampo.h"
#include "tabwidgetbase.h"
#include "ui_tabselezionasuddivisioneperiodo.h"

class ContBase;
class CreaListaSerie_Parametri;
class KivPairModel;
class QStandardItem;
class QStandardItemModel;

// The "Subdivision" page of the accounting-report dialogs: the report's amount columns not
// repeated, repeated once per period of a chosen length, or once per segment of one segment
// level of the accounts and categories. Every change is written at once into the dialog's
// series parameters (not owned) and announced through suddivisioneChanged(); OK writes only
// the kind of segment header. The segments chosen on every level stay in the parameters, so a
// level left and visited again shows its own choices; a level seen for the first time starts
// with all its segments chosen. Segment subdivision is offered only when the document has
// segment levels. Always valid. Child of its dialog; GUI thread only.
class TabSelezionaSuddivisionePeriodo : public TabWidgetBase,
                                        protected Ui::TabSelezionaSuddivisionePeriodo
{
    Q_OBJECT
public:
    TabSelezionaSuddivisionePeriodo(ContBase *document, CreaListaSerie_Parametri *parametri,
                                    QWidget *parentDialog);

    // Offers only the code and the description as segment headers.
    void LimitaTipiIntestazioneSegmento();

signals:
    void suddivisioneChanged();

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    // The report dialogs connect their period page's periodoChanged here.
    void AbilitaPeriodoAnnoCompleto();

protected slots:
    void CaricaListaSegmenti(int livello);
    void CmAnnoCompleto(bool checked);
    void CmConColTotale(bool checked);
    void CmConColTotaleSegmenti(bool checked);
    void CmMaxPeriodi(const QString &text);
    void CmSegmentiTitoli();
    void CmSingoloSegmento();
    void CmSuddivisione();
    void CmSuddivisione_Nessuna(bool checked);
    void CmSuddivisione_Specificata(bool checked);
    void CmSuddivisione_Segmenti(bool checked);
    void CreaListaSingoloSegmento();
    void CreaListaTipiIntestazioneSegmento();
    void CreaListaTitoliSegmenti();
    void ListaSegmentiChanged(QStandardItem *item);
    void SalvaListaSegmenti();

private:
    // The segments (kind 5, values) or segment levels (kind 6) of the accounts and the
    // categories, sorted by id; level 0 or less: every level.
    ListaContCampo Segmenti(int kind, int livello) const;
    // The level number of the chosen level row; 0 without one.
    int LivelloSelezionato() const;
    bool HaLivelliSegmento() const { return listaTitoliSegmenti.GetCount() > 0; }
    void SelezionaIntestazione();

    ContBase *document;                  // not owned
    CreaListaSerie_Parametri *parametri; // not owned
    ListaContCampo listaSuddivisioni;
    ListaContCampo listaSingoloSegmento;
    ListaContCampo listaTitoliSegmenti;
    ListaContCampo listaTipiIntestazione;
    KivPairModel *modelSuddivisioni = nullptr;
    KivPairModel *modelSingoloSegmento = nullptr;
    KivPairModel *modelTitoliSegmenti = nullptr;
    KivPairModel *modelTipiIntestazione = nullptr;
    QStandardItemModel *modelSegmenti = nullptr;
    const QString chiaveSelectAll = QStringLiteral("_selectAll_");
};
