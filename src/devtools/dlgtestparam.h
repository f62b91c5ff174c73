#pragma once

#include "dlgbase.h"
#include "ui_dlgtestparam.h"

struct ParametriTest;

// Edits the parameters of a regression-test run and proposes test names from the program's
// version, today's date and the test selection. The parameters are the caller's,
// edited through the pointer given, and must outlive the dialog; they are written when the
// dialog is accepted. GUI thread only.
class DlgTestParam : public DlgBase, public Ui::DlgTestParam
{
    Q_OBJECT
public:
    // nomeProprio: the dialog's own test name, kept among the proposals.
    DlgTestParam(ParametriTest *parametri, const QString &nomeProprio, QWidget *parent = nullptr);

    // The suffix of the test names for the selection in the test-selection box.
    [[nodiscard]] QString SuffissoTest() const;

    void accept() override;

protected slots:
    void AggiornaDatiDialog();
    void CmBrowseCompareFile();
    void CmBrowsenInputDir();
    bool LeggiDatiDialog();
    void SetOptionsForCompleteTest();
    void UpdateCompare();
    void UpdateTestName();
    void UpdateOnlyTestedKeys();

private:
    ParametriTest *m_parametri = nullptr;
    QString m_nomeProprio;
};
