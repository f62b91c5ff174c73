#pragma once

#include "kivdatawindow.h"

#include <QString>

#include <functional>

class KivRubrica;
class QAction;
class QMenu;

// The document window of the address books: its "Label" menu offers the label print with its
// compositions and copies the e-mail addresses of the rows to the clipboard.
//
// Owned by its MDI sub-window, like every document window. GUI thread only.
class RubrBaseWindow : public KivDataWindow
{
    Q_OBJECT
public:
    // The e-mail list dialog over the delimiter and the selected-rows-only choice (edited in
    // place; true when accepted). Tests install their own; each returns the one installed
    // before, an empty one going back to the program's dialog.
    using EmailListDialog =
        std::function<bool(QString &delimiter, bool &selectedOnly, QWidget *parent)>;
    static EmailListDialog SetEmailListDialog(EmailListDialog dialog);

    RubrBaseWindow(KivCartella *cartella, QWidget *parent = nullptr,
                   Qt::WindowFlags flags = Qt::WindowFlags());

    // Makes the window manager open address books in this window class.
    static void Register();

    // The document's address-book logic; null without a document or for another logic.
    [[nodiscard]] KivRubrica *GetRubrica() const;
    [[nodiscard]] QMenu *GetMenuEtichette() const { return m_menu; }
    [[nodiscard]] QMenu *GetMenuStampaEtichette() const { return m_menuStampa; }
    [[nodiscard]] QAction *GetCopyEmailAction() const { return m_copyEmail; }

    void buildExportMenu() override;
    // The help of the current cell's message, else the labels page of the current table.
    // Always true.
    bool OpenHelp() override;
    using KivDataWindow::PreferitiVisualizza;
    // The label compositions run the label preview; the other ids go to the base window.
    bool PreferitiVisualizza(QString id, QString nome, VisualizzaFlags flag) override;
    // The label report creator of the shown table and its view's print area, for the label
    // compositions; the caller owns it. Null without an address book or a shown table.
    [[nodiscard]] IParametriEditor *PreferitiGetEditor(QString id) override;

public slots:
    // The label print preview of the shown table with the composition preferito; bit 0 of
    // flag opens the labels dialog first (Cancel ends). The compositions are saved back when
    // they changed.
    void AnteprimaEtichetta(QString preferito, VisualizzaFlags flag);
    // The e-mail addresses of every row, or of the selected rows, joined by the delimiter the
    // user chose (the document remembers it), replace the clipboard's text. A selection of
    // several blocks is refused with a message.
    void CopyEmail();

protected:
    void createWindowActions() override;

private:
    QMenu *m_menu = nullptr;
    QMenu *m_menuStampa = nullptr;
    QAction *m_copyEmail = nullptr;
};
