#pragma once

#include "dlgbase.h"
#include "ui_dlgtestcompare.h"

// Picks the files of a comparison of test results: the input file, the file to compare it
// with and the output file, whose name it proposes from the input file. The caller reads the
// three controls after the dialog was accepted. Choices go through the user dialogs. GUI
// thread only.
class DlgTestCompare : public DlgBase, public Ui::DlgTestCompare
{
    Q_OBJECT
public:
    explicit DlgTestCompare(QWidget *parent = nullptr);

protected slots:
    void CmBrowseInputFile();
    void CmBrowseCompareFile();
    void CmBrowseOutputFile();
    void UpdateOutputFileName();
};
