#pragma once

#include <QString>
#include <QStringList>

class ParametriDlgXML;
class QWidget;

// How the code that opens an option dialog drives its pages, whether they sit in tabs
// (DlgTabBase) or in a tree of groups (DlgTreeTabBase): add pages and the composition page,
// choose the page shown first, and read back the current page and the composition's name.
// Groups only mean something to the tree; here they do nothing. No data, no ownership.
class IDlgTab
{
public:
    virtual ~IDlgTab() = default;

    virtual void BeginGroup(const QString &title);
    virtual void EndGroup();
    // A null page is ignored.
    virtual void AddTab(QWidget *page, const QString &title) = 0;
    virtual void AddTabUsingTitle(QWidget *page) = 0;
    // Adds the composition page once; a second call adds nothing.
    virtual void AddTabPreferito(const QString &nome, ParametriDlgXML *parametri,
                                 const QStringList &nomi) = 0;
    // -1 while the composition page is current.
    virtual int GetCurrentTab() = 0;
    // The dialog's own translated caption.
    virtual QString GetTitle() = 0;
    // Empty without a composition page.
    virtual QString GetNomePreferito() = 0;
    // -1 selects the composition page; nothing happens when there is none.
    virtual void SetCurrentTab(int index) = 0;
    virtual void SetCurrentPage(QWidget *page) = 0;
    // The title becomes the caption followed by " [name]"; the caption alone for no name.
    virtual void SetTitoloPreferito(const QString &nome) = 0;
};

namespace kiv {

// "caption [name]", or the caption alone for an empty name.
[[nodiscard]] QString TitoloConPreferito(const QString &caption, const QString &nome);

} // namespace kiv
