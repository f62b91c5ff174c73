#pragma once

#include "dlgbase.h"
#include "ui_dlgnumerazionepagina.h"

// "Page numbering" of the print preview: the number of the first page (0 to 999999999,
// initially 1) and a text put before every page number. The caller sets both before exec
// and reads them back after it was accepted.
class DlgNumerazionePagina : public DlgBase, protected Ui::DlgNumerazionePagina
{
    Q_OBJECT
public:
    explicit DlgNumerazionePagina(QWidget *parent = nullptr);

    void SetNumeroIniziale(int number);
    void SetPrefisso(const QString &prefix);
    [[nodiscard]] int GetNumeroIniziale() const;
    [[nodiscard]] QString GetPrefisso() const;
};
