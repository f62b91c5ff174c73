#pragma once

#include "ui_wdgpreferiti.h"

#include <QString>
#include <QWidget>

class IParametriEditor;
class IPreferiti;
class QStandardItemModel;

// The list of the compositions of one store with the commands New, Edit, Rename, Duplicate and
// Delete. Every command changes the store in memory at once; editing goes through the
// feature's editor (its option dialog with the composition page), never through the widget.
// Store and editor are not owned and may be null: without a store the list stays empty and
// nothing works, without an editor only Delete does. GUI thread only.
class WidgetPreferiti : public QWidget, protected Ui::WdgPreferiti
{
    Q_OBJECT
public:
    WidgetPreferiti(IPreferiti *store, IParametriEditor *editor, QWidget *parent = nullptr);

    // The stored name of the current row; empty without one.
    [[nodiscard]] QString LeggiNomeSelezionato() const;

signals:
    void preferitiChanged();
    void selectionChanged();

protected slots:
    virtual void AggiornaDatiDialog();
    virtual void AggiornaStatoBottoni();
    virtual bool LeggiDatiDialog();
    void CmCreate();
    void CmDelete();
    void CmDuplicate();
    void CmEdit();
    void CmRename();
    void CmSelect();
    void SelezionaPreferito(const QString &nome);

private:
    // The option dialog on the composition; accepted, the name it handed back is listed and
    // selected.
    bool ModificaESeleziona(QString nome);

    IPreferiti *m_store;
    IParametriEditor *m_editor;
    QStandardItemModel *m_model = nullptr;
};
