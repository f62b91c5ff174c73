#pragma once

#include "dlgbase.h"
#include "ui_dlgdatitabexport.h"
#include "ui_dlgdatitabimport.h"

#include <QString>

#include <memory>

class DefStrutDatiExport;
class KivPairModel;
class QPushButton;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Export rows to txt": the file (relative to the document folder, with a browse button), the
// format (Text, Ascii or Csv) and the flags of a table's text export. Works on a copy of the
// options, read back when the dialog is accepted and then also written into the record it
// was given; GetDefStrutDatiExport hands the copy to the command. Nothing is validated here:
// the command checks the file. Built on the stack and run with exec(); GUI thread only.
class DlgDatiTabExport : public DlgBase, protected Ui::DlgDatiTabExport
{
    Q_OBJECT
public:
    DlgDatiTabExport(DefStrutDatiExport &options, const QString &folder,
                     QWidget *parent = nullptr);
    // Without a document folder: names stay as typed.
    DlgDatiTabExport(DefStrutDatiExport &options, QWidget *parent = nullptr);
    ~DlgDatiTabExport() override;

    [[nodiscard]] DefStrutDatiExport GetDefStrutDatiExport() const;

protected slots:
    void AggiornaDatiDlg();
    void CmBrowseFile();
    bool LeggiDatiDialog();

private:
    DefStrutDatiExport &m_target;
    std::unique_ptr<DefStrutDatiExport> m_options;
    QString m_folder;
    KivPairModel *m_formats = nullptr;
};

// "Import rows": the file or the clipboard, the format and the flags of an import of rows
// into a table. Like DlgDatiTabExport; the file name is kept also when the clipboard is
// chosen.
class DlgDatiTabImport : public DlgBase, protected Ui::DlgDatiTabImport
{
    Q_OBJECT
public:
    DlgDatiTabImport(DefStrutDatiExport &options, const QString &folder,
                     QWidget *parent = nullptr);
    DlgDatiTabImport(DefStrutDatiExport &options, QWidget *parent = nullptr);
    ~DlgDatiTabImport() override;

    [[nodiscard]] DefStrutDatiExport GetDefStrutDatiExport() const;

protected slots:
    void AggiornaDatiDlg();
    void CmBrowseFile();
    void CmImportFromCliboardToggled(bool checked);
    bool LeggiDatiDialog();

private:
    DefStrutDatiExport &m_target;
    std::unique_ptr<DefStrutDatiExport> m_options;
    QString m_folder;
    KivPairModel *m_formats = nullptr;
};
