#pragma once

#include "dlgbase.h"

#include "struvista.h"

class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// TODO(issue 70): the least columns setup the table view needs; that issue builds the full
// form with both pages, drag and drop, the column types and the name checks.
// "Columns setup [<table> - <view>]": the view's columns, shown or hidden by their check
// marks, with header and width; Add and Delete unless the columns are fixed. Deleted columns
// stay in the list marked for removal. Works on a copy; the caller takes the list after an
// accepted exec.
class DlgListaCampi : public DlgBase
{
    Q_OBJECT
public:
    DlgListaCampi(const StruVista &columns, int currentPosition, const QString &tableName,
                  QWidget *parent = nullptr);

    // Hides Add and Delete.
    void SetColonneFisse(bool fixed);
    [[nodiscard]] StruVista GetListaCampi() const { return m_columns; }

private slots:
    void VisualizzaCampo(int row);
    void SalvaCampo();
    void AggiungiCampo();
    void CancellaCampo();

private:
    void AggiornaLista();
    // The list position of the column shown at that list row.
    [[nodiscard]] int PositionAt(int row) const;

    StruVista m_columns;
    int m_shown = -1;
    QListWidget *m_list = nullptr;
    QLineEdit *m_header = nullptr;
    QDoubleSpinBox *m_width = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_delete = nullptr;
};
