#pragma once

#include "kivdatawindow.h"

class QAction;
class QMenu;
class StoricoCambi;

// The document window of the exchange-rate histories: its "Exchange" menu creates a new rate
// series for a date and sorts the rates by date or by currency. The work is the document's;
// the window asks for the date and forwards. On a document of another kind every command
// does nothing.
//
// Owned by its MDI sub-window, like every document window. GUI thread only.
class CambiBaseWindow : public KivDataWindow
{
    Q_OBJECT
public:
    CambiBaseWindow(KivCartella *cartella, QWidget *parent = nullptr,
                    Qt::WindowFlags flags = Qt::WindowFlags());

    // Makes the window manager open exchange-rate histories in this window class.
    static void Register();

    // The document's rate-history logic; null without a document or for another logic.
    [[nodiscard]] StoricoCambi *GetStoricoCambi() const;
    [[nodiscard]] QMenu *GetMenuCambi() const { return m_menu; }
    [[nodiscard]] QAction *GetNuovaSerieAction() const { return m_nuovaSerie; }
    [[nodiscard]] QAction *GetOrdinaDataAction() const { return m_ordinaData; }
    [[nodiscard]] QAction *GetOrdinaDivisaAction() const { return m_ordinaDivisa; }

    void buildExportMenu() override;

public slots:
    // Asks for the date of the new series, today proposed; the undated rates are appended
    // again with that date, below a title row, as one undo step.
    virtual void CreanNuovaSerieCambi();
    // The help of the current cell's message, else the exchange-rate page of the current
    // table. Always true.
    bool OpenHelp() override;
    virtual void OrdinaPerData();
    virtual void OrdinaPerDivisa();

protected:
    void createWindowActions() override;

private:
    QMenu *m_menu = nullptr;
    QAction *m_nuovaSerie = nullptr;
    QAction *m_ordinaData = nullptr;
    QAction *m_ordinaDivisa = nullptr;
};
