#pragma once

#include "dlgtabbase.h"
#include "tabwidgetbase.h"
#include "ui_tabsingleentryjournal.h"

class ContBase;
class SingleEntryJournal_Param;
class TabSelezionaDaLista;

// Whether the single-entry journal adds the opening transactions.
class TabSingleEntryJournal : public TabWidgetBase, protected Ui::TabSingleEntryJournal
{
    Q_OBJECT
public:
    TabSingleEntryJournal(SingleEntryJournal_Param *params, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    SingleEntryJournal_Param *m_params; // not owned
};

// The options of the single-entry journal: openings, period and sort column. Works on the
// parameters it is given; on acceptance the chosen sort column is written into their
// period (0 for "None"). GUI thread only.
class DlgSingleEntryJournal : public DlgTabBase
{
    Q_OBJECT
public:
    DlgSingleEntryJournal(ContBase *cont, SingleEntryJournal_Param *params,
                          QWidget *parent = nullptr);

    QString GetTitle() override;
    [[nodiscard]] TabSelezionaDaLista *GetTabSort() const { return m_tabSort; }

private:
    TabSelezionaDaLista *m_tabSort = nullptr;
};
