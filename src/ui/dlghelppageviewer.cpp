#include "dlghelppageviewer.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

DlgHelpPageViewer::DlgHelpPageViewer(QWidget *parent) : QDialog(parent)
{
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    m_browser = new QTextBrowser(this);
    // Help pages are read here only; a link must not start anything behind the user's back.
    m_browser->setOpenLinks(false);
    layout->addWidget(m_browser);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(600, 500);
}

DlgHelpPageViewer::~DlgHelpPageViewer() = default;

void DlgHelpPageViewer::setHtml(const QString &html)
{
    m_browser->setHtml(html);
}

QString DlgHelpPageViewer::toHtml() const
{
    return m_browser->toHtml();
}
