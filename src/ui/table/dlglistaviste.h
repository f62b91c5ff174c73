#pragma once

#include "dlgbase.h"
#include "strutabella.h"

#include <QModelIndex>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStandardItem;
class QStandardItemModel;

// "Views setup": the views of a table, the active one marked "* ", each shown with its name,
// Xml name, number and flags; views are added (copies named in "New view", numbers from
// 1000), deleted, activated, shown or hidden, and their columns and page setup edited in the
// dialogs of their own. Works on a copy of the structure; OK closes only when the shown
// view's edits pass the name checks, and the opener takes the structure and the header text
// after an accepted exec. An accepted page setup writes the program's black-and-white
// setting at once, whatever happens to this dialog afterwards. GUI thread only.
class DlgListaViste : public DlgBase
{
    Q_OBJECT
public:
    DlgListaViste(const StruTabella &structure, const QString &xmlName, const QString &name,
                  const QString &displayName, QWidget *parent = nullptr);

    [[nodiscard]] StruTabella GetStruttura() const;
    // The table's header text as edited.
    [[nodiscard]] QString GetNomeTabella() const;

protected slots:
    void AggiornaDatiDlg();
    bool LeggiDatiDialog();
    void AggiornaViewsList();
    void AggiungiVista();
    void AttivaVista();
    void CancellaVista();
    void CmModificaNomeVista();
    void CmModificaNomeVistaXml();
    void CmModificaVisibile();
    void CmSelChangeVista(const QModelIndex &index);
    bool ControlloVistaAttiva(int nrVista);
    void FormattaNomeVistaAttiva(QString &nomeVista);
    void ItemChanged(QStandardItem *item);
    void ModificaCampi();
    void ModificaParametriStampa();
    bool SalvaVista();
    void SelezionaVista(const QString &nomeVista);
    void VisualizzaVista();

private:
    [[nodiscard]] QString ItemText(const StruVista &view) const;
    [[nodiscard]] QStandardItem *CurrentItem() const;
    [[nodiscard]] bool HasSelection() const;
    // Every item's text and check mark from the structure.
    void RefreshTexts();

    StruTabella m_structure;
    StruVista m_shown;
    // The columns deleted in this dialog's columns setups, marked deleted.
    StruVista m_eliminate;
    bool m_modified = false;
    bool m_refreshing = false;

    QLabel *m_tableName = nullptr;
    QLabel *m_xmlTableName = nullptr;
    QLineEdit *m_header = nullptr;
    QListView *m_list = nullptr;
    QStandardItemModel *m_model = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_xmlName = nullptr;
    QLabel *m_number = nullptr;
    QCheckBox *m_visible = nullptr;
    QCheckBox *m_system = nullptr;
    QPushButton *m_editFields = nullptr;
    QPushButton *m_editPage = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_activate = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
