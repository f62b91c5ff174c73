#include "dlghelppageviewer.h"

#include "dlgtextviewer.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

DlgHelpPageViewer::DlgHelpPageViewer(QWidget *parent) : DlgBase(parent)
{
    setObjectName(QStringLiteral("DlgHelpPageViewer"));
    setWindowTitle(tr("Help"));
    setModal(false);
    resize(541, 528);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("textEdit"));
    m_text->setReadOnly(true);
    m_text->setUndoRedoEnabled(false);
    layout->addWidget(m_text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    // In the accept role: the box closes the viewer first, then the page is printed.
    m_print = buttons->addButton(tr("Print"), QDialogButtonBox::AcceptRole);
    m_print->setObjectName(QStringLiteral("printButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &DlgHelpPageViewer::helpRequested);
    connect(m_print, &QPushButton::clicked, this, &DlgHelpPageViewer::CmPrint);
}

DlgHelpPageViewer::~DlgHelpPageViewer() = default;

void DlgHelpPageViewer::SetHtml(const QString &html)
{
    m_text->setHtml(html);
    // A page put in by the program is not an edit the user could take back.
    m_text->document()->clearUndoRedoStacks();
}

QString DlgHelpPageViewer::toHtml() const
{
    return m_text->toHtml();
}

void DlgHelpPageViewer::done(int result)
{
    DlgBase::done(result);
    // Closed for printing, the viewer still holds the page: CmPrint lets it go afterwards.
    if (result != QDialog::Accepted)
        deleteLater();
}

void DlgHelpPageViewer::CmPrint()
{
    PrintTextDocument(m_text->document());
    deleteLater();
}
