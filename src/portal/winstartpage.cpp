#include "winstartpage.h"

#include "appglobals.h"
#include "impostazionibase.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

WinStartPage::WinStartPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WinStartPage"));
    m_windowAction = new QAction(this);
    m_windowAction->setCheckable(true);
    connect(m_windowAction, &QAction::triggered, this, [this] {
        if (QWidget *frame = parentWidget())
            frame->show();
        setFocus();
    });

    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    m_newButton = new QPushButton(this);
    m_openButton = new QPushButton(this);
    buttons->addWidget(m_newButton);
    buttons->addWidget(m_openButton);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto *lists = new QGridLayout;
    m_recent = new QListWidget(this);
    m_recent->setObjectName(QStringLiteral("recentFiles"));
    m_favorites = new QListWidget(this);
    m_favorites->setObjectName(QStringLiteral("favoriteFiles"));
    lists->addWidget(new QLabel(this), 0, 0);
    lists->addWidget(new QLabel(this), 0, 1);
    lists->addWidget(m_recent, 1, 0);
    lists->addWidget(m_favorites, 1, 1);
    m_clearRecentButton = new QPushButton(this);
    auto *favoriteButtons = new QHBoxLayout;
    m_addFavoriteButton = new QPushButton(this);
    m_editFavoritesButton = new QPushButton(this);
    favoriteButtons->addWidget(m_addFavoriteButton);
    favoriteButtons->addWidget(m_editFavoritesButton);
    lists->addWidget(m_clearRecentButton, 2, 0);
    lists->addLayout(favoriteButtons, 2, 1);
    layout->addLayout(lists);

    connect(m_newButton, &QPushButton::clicked, this, &WinStartPage::createNew);
    connect(m_openButton, &QPushButton::clicked, this, &WinStartPage::openFile);
    connect(m_clearRecentButton, &QPushButton::clicked, this, [this] {
        emit clearRecentFiles();
        FillLists();
    });
    connect(m_addFavoriteButton, &QPushButton::clicked, this, [this] {
        emit addFileFavoriti();
        FillLists();
    });
    connect(m_editFavoritesButton, &QPushButton::clicked, this, [this] {
        emit editFavoriti();
        FillLists();
    });
    connect(m_recent, &QListWidget::itemActivated, this, &WinStartPage::itemActivated);
    connect(m_favorites, &QListWidget::itemActivated, this, &WinStartPage::itemActivated);

    retranslateUi();
    FillLists();
}

void WinStartPage::retranslateUi()
{
    const QString title = tr("Start page");
    setWindowTitle(title);
    m_windowAction->setText(title);
    m_newButton->setText(tr("&New..."));
    m_openButton->setText(tr("&Open..."));
    m_clearRecentButton->setText(tr("&Clear list recent files"));
    m_addFavoriteButton->setText(tr("&Add to favorites..."));
    m_editFavoritesButton->setText(tr("&Edit list favorites..."));
    const auto labels = findChildren<QLabel *>();
    if (labels.size() >= 2) {
        labels.at(0)->setText(tr("Recent files"));
        labels.at(1)->setText(tr("Favorite files"));
    }
}

void WinStartPage::FillLists()
{
    m_recent->clear();
    m_favorites->clear();
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    if (!settings)
        return;
    if (settings->RecentUsedFileList)
        m_recent->addItems(settings->GetFileList(0));
    m_favorites->addItems(settings->GetFileList(2));
}

void WinStartPage::AboutToActivate()
{
    FillLists();
    m_windowAction->setChecked(true);
}

void WinStartPage::itemActivated(QListWidgetItem *item)
{
    if (item && !item->text().isEmpty())
        emit openExistingFile(item->text());
}

void WinStartPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
