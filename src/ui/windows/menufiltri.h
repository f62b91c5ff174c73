#pragma once

#include "kivdatawindow.h"

#include <QMenu>
#include <QPointer>
#include <QString>

class QSignalMapper;

// A menu whose entries are filters: it rebuilds itself each time before it opens and reports a
// chosen filter by its identifier through one signal mapper.
class IMenuFiltri : public QMenu
{
    Q_OBJECT
public:
    explicit IMenuFiltri(QWidget *parent);

protected slots:
    virtual void AggiornaMenu() = 0;
    virtual void OnFiltroClicked(const QString &idFiltro) = 0;

protected:
    QSignalMapper *m_mapper;
};

// The JavaScripts menu of the main window: "Execute JavaScript..." runs a script file or
// package the user picks. With a document window it also lists the document's enabled
// scripts and offers "Manage JavaScripts..."; the main window gives it none.
class MenuFiltriCartella : public IMenuFiltri
{
    Q_OBJECT
public:
    explicit MenuFiltriCartella(QWidget *mainWindow);

    // The document window whose scripts the menu lists; none by default.
    void SetWindow(KivDataWindow *window) { m_window = window; }
    [[nodiscard]] KivDataWindow *GetWindow() const { return m_window; }
    // Sets the title in the program's language.
    void Retranslate();

public slots:
    void AggiornaMenu() override;
    void EseguiFiltro();
    void GestisciFiltri();

protected slots:
    void OnFiltroClicked(const QString &path) override;

private:
    QPointer<KivDataWindow> m_window;
};
