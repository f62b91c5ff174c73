#pragma once

#include "dlgbase.h"

#include "struvista.h"
#include "tipodefcampo.h"

#include <QModelIndex>

class KivComboBox;
class KivPairModel;
class QCheckBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSpinBox;
class QStandardItem;
class QStandardItemModel;
class QTabWidget;

// "Columns setup [<table> - <view>]": the columns of one view in their order, each checked
// when visible, with the shown column on two pages: "Display" (how this view shows it) and
// "Settings" (the column itself, in every view). Columns are added (ids 4096 to 8191),
// deleted (marked, kept in the list, no longer listed) and moved with the buttons or by
// dragging. Works on a copy; OK closes only when the shown column's edits pass the name
// checks, and the caller takes the list after an accepted exec. GUI thread only.
class DlgListaCampi : public DlgBase
{
    Q_OBJECT
public:
    DlgListaCampi(const StruVista &columns, int startRow, const QString &tableName,
                  QWidget *parent = nullptr);

    // Hides Add and Delete; called before exec.
    void SetColonneFisse(bool fixed);
    [[nodiscard]] StruVista GetListaCampi() const { return m_columns; }

protected slots:
    void AggiornaDatiDlg();
    void AggiornaFieldsList();
    void AggiungiCampo();
    void CancellaCampo();
    void CmModificaNomeCampo();
    void CmModificaNomeCampoXml();
    void CmModificaDescription();
    void CmModificaVisibile();
    void CmSelChangeListaCampi(const QModelIndex &index);
    void EmitModifica();
    void ItemChanged(QStandardItem *item);
    bool LeggiDatiDialog();
    bool SalvaCampo();
    void SpostaSu();
    void SpostaGiu();
    bool VisualizzaCampo();

private:
    void BuildForm();
    void ConnectEdits();
    [[nodiscard]] QStandardItem *MakeItem(const TipoDefCampo &column) const;
    [[nodiscard]] QString ToolTip(const TipoDefCampo &column) const;
    [[nodiscard]] int IdAt(int row) const;
    [[nodiscard]] int CurrentRow() const;
    void SelectRow(int row);
    void SelectId(int id);
    void Move(int step);
    // Puts the listed columns into the order of the list's rows; columns marked deleted
    // keep their place between them.
    void OrderFromRows();
    void ScheduleOrderFromRows();

    StruVista m_columns;
    TipoDefCampo m_shown;
    bool m_modified = false;
    int m_startRow = 0;
    bool m_orderPending = false;
    bool m_refreshing = false;

    QListView *m_list = nullptr;
    QStandardItemModel *m_model = nullptr;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_settingsPage = nullptr;
    KivPairModel *m_types = nullptr;
    KivPairModel *m_styles = nullptr;
    // Display page.
    QLineEdit *m_header = nullptr;
    QLineEdit *m_header2 = nullptr;
    QLineEdit *m_description = nullptr;
    QLineEdit *m_format = nullptr;
    QDoubleSpinBox *m_width = nullptr;
    KivComboBox *m_style = nullptr;
    KivComboBox *m_alignment = nullptr;
    QCheckBox *m_wrap = nullptr;
    QCheckBox *m_protected = nullptr;
    QCheckBox *m_excludePrint = nullptr;
    QCheckBox *m_visible = nullptr;
    // Settings page.
    QLineEdit *m_name = nullptr;
    QLineEdit *m_xmlName = nullptr;
    KivComboBox *m_type = nullptr;
    QSpinBox *m_maxLength = nullptr;
    QSpinBox *m_minLength = nullptr;
    QLineEdit *m_maxValue = nullptr;
    QLineEdit *m_minValue = nullptr;
    QSpinBox *m_decimals = nullptr;
    QLabel *m_number = nullptr;
    QCheckBox *m_allCaps = nullptr;
    // Buttons.
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_delete = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
