#pragma once

#include "dlgbase.h"

#include "strufindreplace.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TabDatiView;

// TODO(issue 71): the least find and replace dialog the table view needs; that issue builds
// the full form with its histories, the selected-area display and the cancelling of a search.
// "Find and replace" (or "Find"): edits the search state and drives the view's find slots.
// Find next starts at the state's current cell and then after each match; a match becomes
// the program-wide state. Lives for one modal run over the view, which it does not own.
class DlgFindAndReplace : public DlgBase
{
    Q_OBJECT
public:
    DlgFindAndReplace(StruFindReplace &state, TabDatiView *view);

    [[nodiscard]] const StruFindReplace &GetDati() const { return m_state; }

public slots:
    void TrovaSuccessivo();
    void Sostituisci();
    void SostituisciTutto();

private:
    void LeggiDatiDialog();
    void MostraTrovato();

    StruFindReplace &m_state;
    QPointer<TabDatiView> m_view;
    // A match of the texts now in the dialog is shown: Replace works on it.
    bool m_matchShown = false;
    QComboBox *m_search = nullptr;
    QComboBox *m_replace = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_wholeWords = nullptr;
    QPushButton *m_findNext = nullptr;
    QPushButton *m_replaceOne = nullptr;
    QPushButton *m_replaceAll = nullptr;
};
