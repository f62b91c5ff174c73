#pragma once

#include "dlgbase.h"
#include "ui_dlggestiscifiltri.h"

#include <QPointer>
#include <QString>

#include "filterlibrary.h"
class QListWidgetItem;

// "Manage filters": the installed script filters (of one task, or all), enabled and disabled at
// once by their boxes, a user filter deleted, a filter file imported into the user folder, and
// the user's filters updated from the add-on server. Questions and messages go through
// kiv::UserDialogs. Modal, run with exec(); GUI thread only.
class DlgGestisciFiltri : public DlgBase, public Ui::DlgGestisciFiltri
{
    Q_OBJECT
public:
    // task: a task code of the filters, 0 for all.
    DlgGestisciFiltri(int task, QWidget *parent);
    ~DlgGestisciFiltri() override;

    [[nodiscard]] bool IsUpdating() const { return m_updater != nullptr; }
    // Refused while an update runs: it is stopped with its own button first.
    void reject() override;

public slots:
    virtual void AggiornaDatiDialog();
    virtual QString GetDlgTitle();
    bool LeggiDatiDialog() { return true; }
    void AbilitaFiltro();
    void AggiornaFiltri();
    void DisabilitaFiltro();
    void EliminaFiltro();
    void ImportaFiltro();
    void ModificaFiltro();
    void FiltriAggiornati();
    void FiltroChanged(QListWidgetItem *item);

private:
    void SetUpdating(bool updating);
    void SelectId(const QString &id);

    int m_task;
    QString m_importFolder;
    QPointer<AddOnsUpdaterBase> m_updater;
};
