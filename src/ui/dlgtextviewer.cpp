/*
 * Shows a text read-only, as HTML or as plain text depending on what SetText finds in it.
 */
#include "dlgtextviewer.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

DlgTextViewer::DlgTextViewer(QWidget *parent) : DlgBase(parent)
{
    setObjectName(QStringLiteral("DlgTextViewer"));
    auto *layout = new QVBoxLayout(this);
    m_view = new QTextBrowser(this);
    m_view->setObjectName(QStringLiteral("textBrowser"));
    // A script's text may name links and pictures: the viewer never follows or loads them.
    m_view->setOpenLinks(false);
    m_view->setOpenExternalLinks(false);
    layout->addWidget(m_view);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    // Close has the reject role, so the button box reports it through rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(600, 400);
}

void DlgTextViewer::SetText(const QString &text)
{
    // Qt guesses from the text: "<b>Total</b>" is shown as HTML, "Total 5" as it stands.
    if (Qt::mightBeRichText(text)) {
        m_view->setHtml(text);
        const QString title = m_view->document()->metaInformation(QTextDocument::DocumentTitle);
        // Plain text and untitled HTML leave the window title alone, so one set by an earlier call
        // remains.
        if (!title.isEmpty())
            setWindowTitle(title);
    } else {
        m_view->setPlainText(text);
    }
}

QString DlgTextViewer::GetPlainText() const
{
    return m_view->toPlainText();
}
