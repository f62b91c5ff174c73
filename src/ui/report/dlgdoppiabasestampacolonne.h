#pragma once

#include "dlgbase.h"
#include "ui_dlgdoppiabasestampacolonne.h"

#include <QList>
#include <QString>

class ColonnaReport;
class ContBase;
class KDTabDati;
class LangModuleInfo;
class ListaColonneReport;
class QStandardItem;
class QStandardItemModel;

// "Print Columns": the catalogue from which the user picks the columns that one group of a
// report's column list prints. Under one node per source (the accounts table, the categories
// table, the accounting amounts, the budget amounts) every printable column has a box that is
// checked when the list holds that column for the group. OK adds the columns newly checked
// and removes those unchecked; a column that stays checked keeps its place and properties.
// Nothing changes the list before OK. Node texts follow the language of the accounting file.
// Built on the stack by the column list editor and run with exec(); GUI thread only.
class DlgDoppiabaseStampaColonne : public DlgBase, protected Ui::DlgDoppiabaseStampaColonne
{
    Q_OBJECT
public:
    // The document and the list are not owned; a null document shows an empty tree.
    DlgDoppiabaseStampaColonne(ContBase *contabilita, ListaColonneReport *lista,
                               const QString &gruppo, QWidget *parent);

    // The item data roles of a column item: its column id and its column number.
    static constexpr int RuoloId = Qt::UserRole;
    static constexpr int RuoloNcd = Qt::UserRole + 1;

protected slots:
    void AggiornaDatiDialog();
    void CaricaColonne();
    void CaricaColonneGruppo(QStandardItem *item, const QList<ColonnaReport> &listColonnaReport,
                             const QString &gruppo);
    void CaricaColonneTabella(QStandardItem *item, KDTabDati *tabDati);
    QString GetTranslation(const char *text, const LangModuleInfo *langModule);
    QString GetTranslation(const char *text);
    bool LeggiDatiDialog();
    void SalvaColonne(QStandardItem *item);

private:
    QStandardItem *NuovoFiglio(QStandardItem *nodo, const QString &testo, const QString &id,
                               int ncd);
    QStandardItem *NuovoNodo(const QString &testo);
    void SelezionaPrimoNodo();
    [[nodiscard]] const LangModuleInfo *Lingua() const;

    ContBase *contabilita;     // not owned
    ListaColonneReport *lista; // not owned
    QString gruppo;
    QStandardItemModel *model = nullptr;
};
