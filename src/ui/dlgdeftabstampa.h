#pragma once

#include "dlgbase.h"

#include "datideftabstampa.h"

#include <array>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

// TODO(issue 70): the least page setup dialog the table print needs; that issue builds the
// full dialog with its pages and examples.
// The "Page Setup" dialog of a printed table view: orientation, font size with shrinking to
// the page width, margins, the options and the header texts, and the program's setting for
// printing in black and white. Works on a copy; the caller takes the result after an
// accepted exec.
class DlgDefTabStampa : public DlgBase
{
    Q_OBJECT
public:
    DlgDefTabStampa(const DatiDefTabStampa &setup, bool blackAndWhite, const QString &viewName,
                    QWidget *parent = nullptr);

    [[nodiscard]] DatiDefTabStampa GetDatiDefTabStampa() const;
    [[nodiscard]] bool GetStampaBW() const;

private:
    DatiDefTabStampa m_setup;
    QCheckBox *m_landscape = nullptr;
    QSpinBox *m_zoom = nullptr;
    QCheckBox *m_shrinkToWidth = nullptr;
    std::array<QDoubleSpinBox *, 4> m_margins{}; // left, top, right, bottom, in mm
    std::array<QCheckBox *, DatiDefTabStampa::NumeroFlags> m_flags{};
    std::array<QLineEdit *, 4> m_texts{};
    QCheckBox *m_blackAndWhite = nullptr;
};
