#pragma once

#include "dlgbase.h"

#include "ui_dlgsaveanddisplay.h"

// The "Save" dialog before an export: the file name (shown relative to a base directory
// when it lies inside it), a browse button, and whether to open the written file at once.
// Opening it is the caller's job.
class DlgSaveAndDisplay : public DlgBase, private Ui::DlgSaveAndDisplay
{
    Q_OBJECT
public:
    DlgSaveAndDisplay(const QString &fileName, const QString &filter, const QString &baseDir,
                      QWidget *parent = nullptr);

    // The typed name made absolute against the base directory.
    QString GetFileName() const;
    bool IsDisplayChecked() const;
    void SetFileName(const QString &fileName);

public slots:
    void AggiornaDatiDlg() {}
    void BrowseFile();

private:
    QString m_baseDir;
    QString m_filter;
};
