#pragma once

#include "ui_winstartpage.h"

#include <QString>
#include <QUrl>
#include <QWidget>

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolBar;
class Rss2File;

// The start page inside the main window's MDI area: the recent or the favourite files (one
// list at a time, the choice kept in "StartPageSettings") with the links to open or create a
// file, and the portal's highlights and news as they are cached, refreshed at most once a day
// by itself and at once on a change of language. Opening and creating files is the main
// window's business: the page only asks through its signals. Owned by its MDI sub-window; GUI
// thread only.
class WinStartPage : public QWidget, public Ui::WinStartPage
{
    Q_OBJECT
public:
    explicit WinStartPage(QWidget *parent);

    // The page's entry of the main window's Window menu.
    [[nodiscard]] QAction *GetStartPageAction() const { return m_pageAction; }

    // Word n of "StartPageSettings"; empty when there are fewer words.
    [[nodiscard]] static QString GetStartPageSetting(int n);
    // Sets word n; words at the end that say nothing ("" or "0") are not stored.
    static void SetStartPageSetting(int n, const QString &value);

    // The linked titles, plain-text descriptions and dates of at most limit items (all for a
    // negative limit); the highlights without descriptions and dates.
    [[nodiscard]] static QString GetNewsHtml(const Rss2File &file, int limit);
    [[nodiscard]] static QString GetHighlightsHtml(const Rss2File &file, int limit);

    // How long a page waits after it is built before it asks for the day's news.
    static constexpr int DefaultRefreshDelayMs = 4000;
    static void SetRefreshDelay(int milliseconds);

    void RetranslateTexts();

signals:
    void addFileFavoriti();
    void clearRecentFiles();
    void editFavoriti();
    void openFile();
    void openExistingFile(QString fileName);
    void createNew();

public slots:
    void AddRecentToFavoriti();
    void AboutToActivate();
    void AggiornaDataUltimoAggiornamento();
    void AggiornaFavoriti();
    void AggiornaHighlight();
    void AggiornaNews();
    void AvviaAggiornamenti();
    void AggiornaRecentFiles();
    void FilePressed(QListWidgetItem *item);
    void FileClicked(QListWidgetItem *item);
    void OpenLink(QUrl link);
    void RemoveFavoriteFile();
    void RemoveRecentFile();
    void ShowFavoriti();
    void ShowRecentFiles();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FillList(QListWidget *list, int fileList);

    QAction *m_removeAll = nullptr;
    QAction *m_addToFavorites = nullptr;
    QAction *m_removeFavorite = nullptr;
    QAction *m_removeRecent = nullptr;
    QAction *m_editList = nullptr;
    QAction *m_pageAction = nullptr;
    QToolBar *m_filesToolBar = nullptr;
    QAction *m_favorites = nullptr;
    QAction *m_recentFiles = nullptr;
    QToolBar *m_newsToolBar = nullptr;
    QLabel *m_newsTitle = nullptr;
    QToolBar *m_highlightsToolBar = nullptr;
    QLabel *m_highlightsTitle = nullptr;
};
