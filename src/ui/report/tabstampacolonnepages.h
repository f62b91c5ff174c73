#pragma once

#include "tabstampacolonne.h"
#include "ui_tabcontcassastampacolonnecategorie.h"
#include "ui_tabcontcassastampacolonneconti.h"
#include "ui_tabdoppiabasestampacolonnedefault.h"

// The cash book's enhanced statement with groups, group "Categories".
class TabContCassaStampaColonneCategorie : public TabStampaColonne,
                                           protected Ui::TabContCassaStampaColonneCategorie
{
    Q_OBJECT
public:
    TabContCassaStampaColonneCategorie(ContBase *contabilita,
                                       ReportBilancioPerGruppi_Parametri *parametri,
                                       QWidget *parent);
};

// The cash book's enhanced statement with groups, group "Accounts"; its form and texts are
// those of "TabContCassaStampaColonneConti".
class TabContBaseStampaColonneConti : public TabStampaColonne,
                                      protected Ui::TabContCassaStampaColonneConti
{
    Q_OBJECT
public:
    TabContBaseStampaColonneConti(ContBase *contabilita,
                                  ReportBilancioPerGruppi_Parametri *parametri, QWidget *parent);
};

// The double-entry balance sheet by groups. OK stores whether foreign-currency amounts are
// shown with their basic-currency amounts.
class TabDoppiabaseStampaColonneDefault : public TabStampaColonne,
                                          protected Ui::TabDoppiabaseStampaColonneDefault
{
    Q_OBJECT
public:
    TabDoppiabaseStampaColonneDefault(ContBase *contabilita,
                                      ReportBilancioPerGruppi_Parametri *parametri,
                                      QWidget *parent);
};
