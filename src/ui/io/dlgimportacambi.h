#pragma once

#include "dlgbase.h"
#include "importacambi_parametri.h"
#include "ui_dlgimportacambi.h"

class KivPairModel;
class ListaContCampo;

// The options of an import of exchange rates: the file, the date of the rates to take (one of
// the dates found in the file, the first always preselected) and whether they replace the
// rates or are added as rows. Works on its own copy of the options, which the caller takes
// after an accepted dialog; Cancel hands nothing back. GUI thread only.
class DlgImportaCambi : public DlgBase, protected Ui::DlgImportaCambi
{
    Q_OBJECT
public:
    // dates: one record per date, column 1 its key, 3 the text shown, in the import's order.
    DlgImportaCambi(const ImportaCambi_Parametri &params, const ListaContCampo &dates,
                    QWidget *parent = nullptr);

    [[nodiscard]] const ImportaCambi_Parametri &GetParametri() const { return m_params; }

protected slots:
    virtual void AggiornaDatiDialog();
    void CmOk();
    bool LeggiDatiDialog();

private:
    ImportaCambi_Parametri m_params;
    KivPairModel *m_dates = nullptr;
};

namespace kiv {
// Checks the radio buttons as the flags say; both off shows neither checked.
void ImpostaRadio(QAbstractButton *first, bool firstOn, QAbstractButton *second, bool secondOn);
} // namespace kiv
