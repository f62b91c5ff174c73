#pragma once

#include "tabwidgetbase.h"
#include "ui_tabtesti.h"

#include <QSet>

class ContCampo;
class QTableWidgetItem;

// The "Texts" page: a table of keys and their texts that the user extends, renames, edits and
// shortens. Row n is entry n + 1 of the keys record and of the texts record (both not owned),
// written back on OK with the rows numbered again from 1. Texts are edited in place; keys go
// through a prompt that refuses an empty key and one another row already uses (letter case
// counts). The report dialogs lock the keys, the file-properties dialog does not. Any edit in
// the table announces itself through testoChanged(); refilling the table does not. Always
// valid. Child of its dialog; GUI thread only.
class TabTesti : public TabWidgetBase, protected Ui::TabTesti
{
    Q_OBJECT
public:
    TabTesti(ContCampo *chiavi, ContCampo *testi, QWidget *parent);

    void SetChiaviModificabili(bool modificabili);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

signals:
    void testoChanged();

protected slots:
    void AggiornaDati();
    void AggiungiChiave();
    QSet<int> ChiaviSelezionate();
    void RinominaChiave(QTableWidgetItem *item);
    void EliminaChiave();

private:
    // Whether key may stand in a row other than skipRow (-1: none skipped); says why not.
    bool VerificaChiave(const QString &key, int skipRow);
    static QTableWidgetItem *NuovaChiave(const QString &key);

    ContCampo *chiavi; // not owned
    ContCampo *testi;  // not owned
    bool chiaviModificabili = true;
};

// The same page for a document's own texts, in the file-properties dialog.
class TabKivCartellaTesti : public TabTesti
{
    Q_OBJECT
public:
    using TabTesti::TabTesti;
};
