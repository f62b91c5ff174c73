#pragma once

#include <QPointer>
#include <QWidget>

class InfoMessages;
class KivCartella;
class KivLineEdit;
class QRect;

// The window of one open document inside the main window's MDI area.
//
// Minimal first version: it holds the document (one unit of its open count), keeps its window
// number and title, reads and writes its stored placement and carries the closing rule, which
// is what the window manager and the main window's panels ask of it. The tabs with the table views,
// the document commands and the edit bar come with the full window; the operations kept virtual
// here are the ones the document kinds' windows override.
//
// Owned by its MDI sub-window (Qt parent). GUI thread only.
class KivDataWindow : public QWidget
{
    Q_OBJECT
public:
    KivDataWindow(KivCartella *cartella, QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::WindowFlags());
    // Gives back the window's unit of the document's open count; the document closes when no
    // other holder is left.
    ~KivDataWindow() override;

    // Null once the document has been closed under the window.
    [[nodiscard]] KivCartella *GetCartella() const;

    // The stored placement of the document's window: maximised flag and the four edges, right
    // and bottom inclusive. True only when all five items were found.
    virtual bool restorePlacement(bool *maximized, QRect *rect);
    // Writes the maximised flag, and the edges while the sub-window is in its normal state.
    virtual void savePlacement();
    // Collects the information lines of the current cell for the information panel.
    virtual void RecuperaInfo(InfoMessages &info);
    // Saves the document under its file name (asking for one when it has none); false when
    // it was not saved.
    virtual bool SalvaFile();

    // The main window's cell edit bar while it is attached to this window, else null; not
    // owned.
    virtual void setEditBarElements(KivLineEdit *textEdit);
    virtual void resetEditBarElements();
    [[nodiscard]] KivLineEdit *GetEditBar() const;

    // 0 when the document has a single window, else its 1-based number among them.
    [[nodiscard]] int GetWindowNumber() const { return m_windowNumber; }
    void SetWindowNumber(int n);

public slots:
    // Shows a table of the document in a tab; the table's view, or null.
    virtual QWidget *ShowKivDataUnit(int dataId, long nrRiga, int ncd);
    void RifareVisualizzazione();

protected slots:
    void AboutToActivate();
    void AggiornaWindowTitle();

protected:
    // Refused while a long operation runs; a modified document asks to be saved first.
    void closeEvent(QCloseEvent *event) override;

signals:
    void cartellaModified();
    void currentChanged();
    void currentUnitChanged();
    void captionChanged();

private:
    QPointer<KivCartella> m_cartella;
    QPointer<KivLineEdit> m_editBar;
    int m_windowNumber = 0;
};
