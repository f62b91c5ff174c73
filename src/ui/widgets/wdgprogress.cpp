/*
 * Builds a strip of cancel button, bar and status label, and shows in it what SetProgress
 * receives. The button and the Escape key end in the same canceledRequested signal. Reset puts
 * text and bar back to their empty state.
 */
#include "wdgprogress.h"

#include "wdgstatustext.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>
#include <QToolButton>

WdgProgress::WdgProgress(QWidget *parent) : QWidget(parent)
{
    // The library is static: its pictures are registered by the widgets that show them.
    Q_INIT_RESOURCE(kivanoplugins);
    setObjectName(QStringLiteral("WdgProgress"));
    resize(394, 16);
    setMaximumHeight(16);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(6, 0, 0, 0);

    cancelButton = new QToolButton(this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // A tool button shows its icon alone by default; the letter appears only when the picture
    // cannot be loaded.
    cancelButton->setText(QStringLiteral("X"));
    cancelButton->setIcon(QIcon(QPixmap(QStringLiteral(":/kivanoplugins/cancel.png"), "PNG")));
    layout->addWidget(cancelButton);

    progressStatusBar = new QProgressBar(this);
    progressStatusBar->setObjectName(QStringLiteral("progressStatusBar"));
    progressStatusBar->setFixedSize(120, 16);
    progressStatusBar->setRange(0, MaxProgress);
    layout->addWidget(progressStatusBar);

    progressStatusLabel = new WdgStatusText(this);
    progressStatusLabel->setObjectName(QStringLiteral("progressStatusLabel"));
    layout->addWidget(progressStatusLabel);

    // No border on the cancel button until the mouse is over it.
    const QString dark = QApplication::palette().color(QPalette::Dark).name();
    setStyleSheet(QStringLiteral("QToolButton {\nborder: 0px;\nborder-radius: 4px;\n}\n"
                                 "QToolButton:hover {\nborder: 1px solid %1;}")
                      .arg(dark));

    connect(cancelButton, &QToolButton::clicked, this, &WdgProgress::canceledRequested);
}

void WdgProgress::Reset()
{
    progressStatusLabel->SetText(QString());
    progressStatusBar->reset();
}

void WdgProgress::SetProgress(const QString &text, int progress)
{
    progressStatusLabel->SetText(text);
    // QProgressBar ignores a value outside its range: 250 fills a quarter, 1500 leaves the bar as
    // it was, though the text still changes.
    progressStatusBar->setValue(progress < 0 ? MaxProgress : progress);
}

void WdgProgress::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit canceledRequested();
        // Accepting the key keeps it from travelling on to the parent, where Escape could close a
        // dialog.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
