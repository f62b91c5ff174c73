#pragma once

#include "dlgbase.h"
#include "kivdatawindow.h"
#include "ui_dlggestiscifiltricartella.h"

#include <QPointer>
#include <QString>

#include <memory>

class CartFilterLibrary;
class QFileSystemWatcher;
class QListWidgetItem;

// "Manage JavaScripts": the scripts a document carries, added, removed, enabled, run and shown
// in the file manager; OK stores the list in the document, Cancel forgets the changes. A script
// file changed on disk reloads the list (after the run, when it changes during one). Modal;
// GUI thread only.
class DlgGestisciFiltriCartella : public DlgBase, public Ui::DlgGestisciFiltriCartella
{
    Q_OBJECT
public:
    DlgGestisciFiltriCartella(KivDataWindow *window, QWidget *parent);
    ~DlgGestisciFiltriCartella() override;

    [[nodiscard]] CartFilterLibrary &GetLibrary() const { return *m_library; }

public slots:
    virtual void AggiornaDatiDialog();
    bool LeggiDatiDialog();
    void AggiungiFiltro();
    void DebugFiltro() {}
    void EseguiFiltro();
    void FileChanged(const QString &path);
    void FiltroCheckBoxChanged(QListWidgetItem *item);
    void FiltroDoubleClicked(QListWidgetItem *item);
    void ModificaFiltro();
    void RimuoviFiltro();

private:
    void AggiungiVoce(class ScriptFilter *script);
    void SelectPath(const QString &path);
    [[nodiscard]] QString CurrentPath() const;

    QFileSystemWatcher *m_watcher;
    QPointer<KivDataWindow> m_window;
    int m_task = 0;
    std::unique_ptr<CartFilterLibrary> m_library;
    QString m_folder;
    bool m_running = false;
    bool m_changedDuringRun = false;
};
