#pragma once

#include "dlgbase.h"

#include "datideftabstampa.h"

#include <array>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

// The "Page Setup" dialog of a printed table view: header texts, margins in centimetres,
// the parts included in the printout, the font size with shrinking to the page width, the
// orientation, and the program's setting for printing in black and white (not part of the
// record). Works on a copy read back when the dialog is accepted; the caller takes the
// record and the flag after an accepted exec and nothing after Cancel. GUI thread only.
class DlgDefTabStampa : public DlgBase
{
    Q_OBJECT
public:
    DlgDefTabStampa(const DatiDefTabStampa &setup, bool blackAndWhite, const QString &viewName,
                    QWidget *parent = nullptr);

    [[nodiscard]] DatiDefTabStampa GetDatiDefTabStampa() const { return m_setup; }
    [[nodiscard]] bool GetPrintAllBW() const { return m_blackAndWhite; }
    [[nodiscard]] bool GetStampaBW() const { return m_blackAndWhite; }

protected slots:
    void AggiornaDatiDlg();
    bool LeggiDatiDialog();

private:
    QString m_name;
    DatiDefTabStampa m_setup;
    bool m_blackAndWhite = false;
    QLineEdit *m_headerLeft = nullptr;
    QLineEdit *m_headerRight = nullptr;
    std::array<QDoubleSpinBox *, 4> m_margins{}; // left, right, top, bottom
    std::array<QCheckBox *, DatiDefTabStampa::NumeroFlags> m_flags{};
    QSpinBox *m_zoom = nullptr;
    QCheckBox *m_shrinkToWidth = nullptr;
    QCheckBox *m_printBlackAndWhite = nullptr;
    QCheckBox *m_landscape = nullptr;
};
