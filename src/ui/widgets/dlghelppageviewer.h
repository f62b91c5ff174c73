#pragma once

#include "dlgbase.h"

class QPushButton;
class QTextEdit;

// A non-modal viewer of one HTML help page (the short-cut keys page): read-only, without undo,
// with Close and a "Print" button that closes the viewer and then prints the page. Nobody
// holds the viewer once it is shown: it deletes itself after it was closed, and after printing
// when it was closed for printing. Created with new over its parent; GUI thread only.
class DlgHelpPageViewer : public DlgBase
{
    Q_OBJECT
public:
    explicit DlgHelpPageViewer(QWidget *parent = nullptr);
    ~DlgHelpPageViewer() override;

    void SetHtml(const QString &html);
    [[nodiscard]] QString toHtml() const;
    [[nodiscard]] QTextEdit *TextEdit() const { return m_text; }

public slots:
    void done(int result) override;

protected slots:
    void CmPrint();

private:
    QTextEdit *m_text = nullptr;
    QPushButton *m_print = nullptr;
};
