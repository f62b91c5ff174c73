#pragma once

#include "tabwidgetbase.h"
#include "ui_tabdoppiabasestampacolonneintestazioni.h"

#include <QPair>
#include <QVector>

class ColonnaReport;
class KivPairModel;

// The "Headers and Options" page of a report column's properties: for each of the column's
// three header rows nothing, the column's name, the column's period (not for the account,
// description and text columns) or a text of the user's own; and whether the column is
// printed and whether only as a total column. Header rows hold a key or the free text itself.
// Picking an entry writes the whole page into the column (not owned) at once; OK writes it
// again. Always valid. Child of its dialog; GUI thread only.
class TabDoppiabaseStampaColonneIntestazioni : public TabWidgetBase,
                                               protected Ui::TabDoppiabaseStampaColonneIntestazioni
{
    Q_OBJECT
public:
    TabDoppiabaseStampaColonneIntestazioni(ColonnaReport *colonna, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    void EvSelChange_ComboBox1();
    void EvSelChange_ComboBox2();
    void EvSelChange_ComboBox3();
    bool LeggiDatiDialog() override;

private:
    struct Riga
    {
        QComboBox *combo;
        QLineEdit *edit;
        KivPairModel *model;
    };
    void EvSelChange(int riga);
    QString &Intestazione(int riga);

    ColonnaReport *colonna; // not owned
    QVector<QPair<QString, QString>> scelte; // key, text
    Riga righe[3] = {};
};
