#pragma once

#include "dlgbase.h"

#include "strucampichiavisort.h"

#include <array>

class QCheckBox;
class QComboBox;
class StruVista;

// TODO(issue 71): the least sort dialog the table view needs; that issue builds the full form
// with its pair model and the number check boxes that follow the column type.
// "Sort rows": up to three keys, each a column of the view, a direction and the choice to
// compare texts as numbers. Keys 4 and 5 and the range of rows pass through unchanged. Works
// on a copy; the caller takes the keys after an accepted exec.
class DlgOrdinaRighe : public DlgBase
{
    Q_OBJECT
public:
    DlgOrdinaRighe(const StruCampiChiaviSort &keys, const StruVista &view,
                   QWidget *parent = nullptr);

    [[nodiscard]] StruCampiChiaviSort GetChiaviSort() const;

private:
    StruCampiChiaviSort m_keys;
    std::array<QComboBox *, 3> m_columns{};
    std::array<QCheckBox *, 3> m_descending{};
    std::array<QCheckBox *, 3> m_asNumber{};
};
