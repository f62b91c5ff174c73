#pragma once

#include <QDialog>

class QTextBrowser;

// A non-modal viewer of one HTML help page (the short-cut keys page, help texts).
// Minimal first version until issue 68: the page in a text browser and a Close button; the full
// help viewer of the application dialogs replaces it. Owned by its parent widget; GUI thread only.
class DlgHelpPageViewer : public QDialog
{
    Q_OBJECT
public:
    explicit DlgHelpPageViewer(QWidget *parent = nullptr);
    ~DlgHelpPageViewer() override;

    void setHtml(const QString &html);
    [[nodiscard]] QString toHtml() const;
    [[nodiscard]] QTextBrowser *Browser() const { return m_browser; }

private:
    QTextBrowser *m_browser = nullptr;
};
