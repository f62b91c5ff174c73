#pragma once

#include "dlgbase.h"
#include "ui_dlgordinarighe.h"

#include "strucampichiavisort.h"
#include "struvista.h"

#include <array>

class KivPairModel;

// "Sort rows": up to three keys, each a column of the view shown, a direction and, for Text
// columns, whether runs of digits compare as numbers; and whether only the selected range is
// sorted. Works on a copy of the keys; keys 4 and 5 and the range of rows pass through. The
// copy is read back when the dialog is accepted; the caller takes it after exec returned 1.
class DlgOrdinaRighe : public DlgBase, protected Ui::DlgOrdinaRighe
{
    Q_OBJECT
public:
    DlgOrdinaRighe(const StruCampiChiaviSort &keys, const StruVista &view,
                   QWidget *parent = nullptr);

    [[nodiscard]] StruCampiChiaviSort GetChiaviSort() const { return m_keys; }

protected slots:
    void AggiornaDatiDlg();
    bool LeggiDatiDialog();
    void AggiornaNumericCheckBox();
    void AggiornaNumericCheckBox_2();
    void AggiornaNumericCheckBox_3();

private:
    void UpdateNumber(int key);

    StruVista m_view;
    StruCampiChiaviSort m_keys;
    KivPairModel *m_columns = nullptr;
    // The three keys' controls of the form, by key.
    std::array<QComboBox *, 3> m_field{};
    std::array<QRadioButton *, 3> m_ascending{};
    std::array<QRadioButton *, 3> m_descending{};
    std::array<QCheckBox *, 3> m_asNumber{};
};
