#pragma once

#include "dlgtabbase.h"
#include "struvista.h"
#include "tabwidgetbase.h"
#include "ui_tabdisponicampilabel.h"
#include "ui_tabpagesettingslabel.h"
#include "ui_tabstampalabel.h"

#include <QModelIndex>

class QStandardItemModel;
class StruStampaEtichette;

// The "Print" page of the labels dialog: where on the sheet the first label goes, how many
// copies of each, whether only the selected rows print and whether an overflowing text is
// reported. Every opening starts at the first label with one copy. Edits the dialog's layout
// (not owned). Child of its dialog; GUI thread only.
class TabStampaLabel : public TabWidgetBase, protected Ui::TabStampaLabel
{
    Q_OBJECT
public:
    TabStampaLabel(StruStampaEtichette *layout, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    StruStampaEtichette *m_layout;
};

// The "Page settings" page: sheet and label margins (shown in centimetres, held in hundredths),
// label counts, orientation, filling direction, centring and font sizes. Child of its dialog;
// GUI thread only.
class TabPageSettingsLabel : public TabWidgetBase, protected Ui::TabPageSettingsLabel
{
    Q_OBJECT
public:
    TabPageSettingsLabel(StruStampaEtichette *layout, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    StruStampaEtichette *m_layout;
};

// The "Compose label" page: the table's columns and the label text, in which the user sees
// and types field markers by the columns' XML names while the layout keeps column ids.
// Child of its dialog; GUI thread only.
class TabDisponiCampiLabel : public TabWidgetBase, protected Ui::TabDisponiCampiLabel
{
    Q_OBJECT
public:
    TabDisponiCampiLabel(StruStampaEtichette *layout, const StruVista &columns,
                         QWidget *parent);

    [[nodiscard]] QPlainTextEdit *GetEditor() const { return labelCompositionTextEdit; }
    [[nodiscard]] QListView *GetFieldList() const { return fieldsListView; }

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    // Inserts "<" and the XML name of the column ">" at the editor's cursor; nothing for an
    // invalid index or one without a column id. Without an index: the list's current item.
    void CmAddCampoInLabel();
    void CmAddCampoInLabel(const QModelIndex &index);
    // The layout's label text with every marker of a known column id shown by its name.
    QString GetTestoLabel();
    // The editor's text with every marker naming a column (exactly) stored as its id.
    void SetTestoLabel();

private:
    StruStampaEtichette *m_layout;
    StruVista m_columns;
    QStandardItemModel *m_model = nullptr;
};

// The labels dialog: three pages over a copy of the label layout the caller owns. GUI thread
// only.
class DlgRubricaStampa : public DlgTabBase
{
    Q_OBJECT
public:
    DlgRubricaStampa(StruStampaEtichette *layout, const StruVista &columns, QWidget *parent);

    QString GetTitle() override;

    [[nodiscard]] TabStampaLabel *GetPrintPage() const { return m_print; }
    [[nodiscard]] TabPageSettingsLabel *GetPageSettingsPage() const { return m_settings; }
    [[nodiscard]] TabDisponiCampiLabel *GetComposePage() const { return m_compose; }

private:
    TabStampaLabel *m_print = nullptr;
    TabPageSettingsLabel *m_settings = nullptr;
    TabDisponiCampiLabel *m_compose = nullptr;
};
