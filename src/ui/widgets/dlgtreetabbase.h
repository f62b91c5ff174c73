#pragma once

#include "dlgbase.h"
#include "idlgtab.h"

#include <QMap>
#include <QModelIndex>
#include <QVector>

class QDialogButtonBox;
class QSplitter;
class QStackedWidget;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
class TabPreferito;

// An option dialog whose pages are chosen from a tree of groups beside them; otherwise it
// behaves as DlgTabBase (validation on OK and on leaving a page, write-back in the order the
// pages were added, composition page, read-only rule, help by the current page's class).
// The constructor of the concrete dialog opens groups (BeginGroup), adds pages into the
// innermost open group and closes the groups again (EndGroup). Choosing a group shows its first
// page. Every tree item holds the stacked index of its page, or -1 for a group without one.
// GUI thread only.
class DlgTreeTabBase : public DlgBase, public IDlgTab
{
    Q_OBJECT
public:
    explicit DlgTreeTabBase(QWidget *parent = nullptr);

    void BeginGroup(const QString &title) override;
    void EndGroup() override;
    void AddTab(QWidget *page, const QString &title) override;
    void AddTabUsingTitle(QWidget *page) override;
    void AddTabPreferito(const QString &nome, ParametriDlgXML *parametri,
                         const QStringList &nomi) override;
    int GetCurrentTab() override;
    QString GetNomePreferito() override;
    void SetCurrentTab(int index) override;
    void SetCurrentPage(QWidget *page) override;
    void SetTitoloPreferito(const QString &nome) override;

    bool VerificaTabs();
    // Makes the first item (depth first) of the range first..last that shows the page current;
    // with an invalid end the range is the whole tree. False when no item shows it.
    bool SincronizzaAlbero(const QModelIndex &first, const QModelIndex &last, int indice);

public slots:
    void accept() override;

signals:
    void aggiornaDati();
    void leggiDati();

protected:
    bool VerificaTab(int index);

    QSplitter *splitter = nullptr;
    QTreeView *treeView = nullptr;
    QStandardItemModel *treeModel = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

private slots:
    void AggiornaSoloLettura();
    void currentTabChanged(int index);
    void evSelChange_TreeItem(const QModelIndex &current);
    void helpRequested() override;

private:
    void MostraPaginaRifiutata(int index);

    QVector<int> m_groupDepths;
    // The group opened last at each depth.
    QMap<int, QStandardItem *> m_groupItems;
    TabPreferito *tabPreferito = nullptr;
    int m_previousIndex = 0;
    bool m_addingPage = false;
};
