#pragma once

#include "colonnareport.h"
#include "dlgbase.h"
#include "dlgtabbase.h"
#include "ui_dlgdoppiabasestampacolonnelista.h"

#include <QList>
#include <QMap>
#include <QString>

class ContBase;
class LangModuleInfo;
class ListaColonneReport;
class QStandardItemModel;

// "Columns": the columns of one group of a report's column list, one row each, to reorder (by
// the buttons or by dragging a row header), remove, add through "Print Columns" and edit in
// their properties. A row keeps only what the user can change here (id, column number,
// headers, flags, visibility, colours); writing back takes everything else from the column
// factory again. The group is written back after every move, drag and Add... and on OK,
// always after the columns of every other group; the caller gives a copy of its list and takes
// it back only after OK, so Cancel undoes all of it. Rows with an empty id are dropped when
// the group is written. Built on the stack by a column page and run with exec(); GUI thread
// only.
class DlgDoppiabaseStampaColonneLista : public DlgBase,
                                        protected Ui::DlgDoppiabaseStampaColonneLista
{
    Q_OBJECT
public:
    // Neither the document nor the list is owned.
    DlgDoppiabaseStampaColonneLista(ContBase *contabilita, ListaColonneReport *lista,
                                    const QString &gruppo, QWidget *parent);

    // Data roles of the item in table column 0.
    enum Ruolo : int
    {
        RuoloId = Qt::UserRole,
        RuoloNcd,
        RuoloIntestazione1,
        RuoloIntestazione2,
        RuoloIntestazione3,
        RuoloTestoPeriodo,
        RuoloSoloTotale,
    };

protected slots:
    void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void CaricaListaColonne();
    void CmSectionMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);
    void EliminaColonna();
    ColonnaReport GetColonna(int index);
    QString GetIntestazioneUnica(const ColonnaReport &colonna);
    void InserisciColonna(int index);
    void ModificaListaColonne();
    void ModificaProprietaColonna();
    void SalvaListaColonne();
    void SalvaListaColonne(const QMap<int, int> &ordine);
    void SpostaGiu();
    void SpostaSu();

private:
    void Sposta(int riga, int altra);
    void RendiCorrente(int riga);
    void ImpostaColori(int riga, const ColonnaReport &colonna);
    [[nodiscard]] const LangModuleInfo *Lingua() const;

    ContBase *contabilita;     // not owned
    ListaColonneReport *lista; // not owned
    QString gruppo;
    QList<ColonnaReport> listaGruppo;
    QStandardItemModel *model = nullptr;
};

// The properties of one report column: its headers and options, then its colours. The pages
// write into the column they were given, which the caller passes as a copy. Built on the
// stack by the column list editor and run with exec(); GUI thread only.
class DlgDoppiabaseStampaColonneProp : public DlgTabBase
{
    Q_OBJECT
public:
    // startPage 0 shows the headers, 1 the colours.
    DlgDoppiabaseStampaColonneProp(ColonnaReport *colonna, int startPage, QWidget *parent);

    QString GetTitle() override;
};
