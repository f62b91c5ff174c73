#pragma once

#include "dlgbase.h"
#include "idlgtab.h"

class QDialogButtonBox;
class QTabWidget;
class TabPreferito;

// An option dialog whose pages sit in tabs. OK accepts only when every page is valid (the
// first refused page is shown with its message), and a page whose values are refused cannot
// be left. On acceptance every page writes back, in the order the pages were added, the
// composition page last. While the composition page's "Read only" box is checked every other
// page is disabled. Help opens the topic of the current page's class. The concrete dialog
// adds its pages in its constructor and gives its caption through GetTitle. GUI thread only.
class DlgTabBase : public DlgBase, public IDlgTab
{
    Q_OBJECT
public:
    explicit DlgTabBase(QWidget *parent = nullptr);

    void AddTab(QWidget *page, const QString &title) override;
    void AddTabUsingTitle(QWidget *page) override;
    void AddTabPreferito(const QString &nome, ParametriDlgXML *parametri,
                         const QStringList &nomi) override;
    int GetCurrentTab() override;
    QString GetNomePreferito() override;
    void SetCurrentTab(int index) override;
    void SetCurrentPage(QWidget *page) override;
    void SetTitoloPreferito(const QString &nome) override;

    // The first page in index order whose values are refused is shown with its message.
    bool VerificaTabs();

public slots:
    void accept() override;

signals:
    void aggiornaDati();
    void leggiDati();

protected:
    bool VerificaTab(int index);
    void AggiornaSoloLettura();

    QTabWidget *tabWidget = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

private slots:
    void currentTabChanged(int index);
    void helpRequested() override;

private:
    void MostraPaginaRifiutata(int index);

    TabPreferito *tabPreferito = nullptr;
    int m_previousIndex = 0;
    // Adding a page may switch pages; that is no user's change and validates nothing.
    bool m_addingPage = false;
};
