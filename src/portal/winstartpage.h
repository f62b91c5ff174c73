#pragma once

#include <QWidget>

class QAction;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// TODO(issue 72): the start page in its full form (news from the portal, templates, links);
// this first version offers the document commands and the recent and favourite files.
//
// The start page inside the main window's MDI area. It does nothing itself: each button and
// list entry asks the main window through a signal. Its window action stands for it in the
// Window menu. Owned by its MDI sub-window; GUI thread only.
class WinStartPage : public QWidget
{
    Q_OBJECT
public:
    explicit WinStartPage(QWidget *parent = nullptr);

    [[nodiscard]] QAction *GetWindowAction() const { return m_windowAction; }

public slots:
    // Refills the file lists from the settings and checks the window action.
    void AboutToActivate();

signals:
    void openFile();
    void createNew();
    void openExistingFile(const QString &fileName);
    void editFavoriti();
    void addFileFavoriti();
    void clearRecentFiles();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void itemActivated(QListWidgetItem *item);

private:
    void retranslateUi();
    void FillLists();

    QAction *m_windowAction = nullptr;
    QPushButton *m_newButton = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_editFavoritesButton = nullptr;
    QPushButton *m_addFavoriteButton = nullptr;
    QPushButton *m_clearRecentButton = nullptr;
    QListWidget *m_recent = nullptr;
    QListWidget *m_favorites = nullptr;
};
