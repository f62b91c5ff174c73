#pragma once

#include "dlgbase.h"

#include <QString>

class DefStrutDatiExport;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The options of the text export of a table's rows: the file (with a browse button), the
// format and the flags. The least form until the row dialogs are built in full: no help page
// of its own and no preview of the columns. Edits the record it was given when accepted.
// Built on the stack and run with exec(); GUI thread only.
// TODO(issue 71): the full dialogs "Export rows to txt" and "Import rows".
class DlgDatiTabExport : public DlgBase
{
    Q_OBJECT
public:
    DlgDatiTabExport(DefStrutDatiExport &options, QWidget *parent = nullptr);
    void accept() override;

private:
    DefStrutDatiExport &m_options;
    QLineEdit *m_file = nullptr;
    QComboBox *m_format = nullptr;
    QCheckBox *m_display = nullptr;
    QCheckBox *m_selection = nullptr;
    QCheckBox *m_visible = nullptr;
    QCheckBox *m_header = nullptr;
    QCheckBox *m_unicode = nullptr;
};

// The options of the import of rows into a table: the file or the clipboard, the format and
// the flags. Least form like DlgDatiTabExport.
class DlgDatiTabImport : public DlgBase
{
    Q_OBJECT
public:
    DlgDatiTabImport(DefStrutDatiExport &options, QWidget *parent = nullptr);
    void accept() override;

private:
    DefStrutDatiExport &m_options;
    QLineEdit *m_file = nullptr;
    QComboBox *m_format = nullptr;
    QCheckBox *m_clipboard = nullptr;
    QCheckBox *m_autocomplete = nullptr;
    QCheckBox *m_header = nullptr;
    QCheckBox *m_unicode = nullptr;
};

// The options of a row export to Excel, HTML, XML or PDF: the output file and whether to
// open it afterwards. The least form until the export option dialogs are built in full; the
// XML, Excel and HTML exports of rows use it, the PDF one is not built yet.
// TODO(issue 69): the option dialogs of the Excel, HTML, XML and PDF row exports.
class DlgConvertToBase : public DlgBase
{
    Q_OBJECT
public:
    DlgConvertToBase(const QString &title, QString &fileName, bool &openAfter,
                     QWidget *parent = nullptr);
    void accept() override;

private:
    QString &m_fileName;
    bool &m_openAfter;
    QLineEdit *m_file = nullptr;
    QCheckBox *m_open = nullptr;
};
