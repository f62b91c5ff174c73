/*
 * Fills a two-column table from two parallel records, lets the user add, rename, edit and delete
 * rows, and writes the rows back when the dialog reads the page. AggiornaDatiDialog() loads and
 * LeggiDatiDialog() stores; between the two the table alone holds the edits, so nothing reaches
 * the records before the second call. New and renamed keys pass through VerificaChiave(). The
 * constructor sets up columns and connections before the first load, which fills both columns.
 */
#include "tabtesti.h"

#include "contcampo.h"
#include "inputdialog.h"
#include "kivmessagebox.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Selectable and enabled; a key is renamed through its prompt, never in place.
constexpr Qt::ItemFlags kFlagsChiave = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags kFlagsTesto = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;

// A cell that was never filled has no item, as the value cell of a row just added, and counts as
// empty text.
QString Testo(const QTableWidgetItem *item)
{
    return item ? item->text() : QString();
}

} // namespace

TabTesti::TabTesti(ContCampo *chiavi, ContCampo *testi, QWidget *parent)
    : TabWidgetBase(parent), chiavi(chiavi), testi(testi)
{
    setupUi(this);
    SetChiaviModificabili(true);
    connect(addButton, &QPushButton::clicked, this, &TabTesti::AggiungiChiave);
    connect(removeButton, &QPushButton::clicked, this, &TabTesti::EliminaChiave);
    textTable->setColumnCount(2);
    textTable->setHorizontalHeaderLabels({tr("Key"), tr("Value")});
    textTable->horizontalHeader()->setStretchLastSection(true);
    connect(textTable, &QTableWidget::itemChanged, this, &TabTesti::testoChanged);
    connect(textTable, &QTableWidget::itemDoubleClicked, this, &TabTesti::RinominaChiave);
    AggiornaDatiDialog();
}

void TabTesti::SetChiaviModificabili(bool modificabili)
{
    chiaviModificabili = modificabili;
    addButton->setEnabled(modificabili);
    removeButton->setEnabled(modificabili);
}

QTableWidgetItem *TabTesti::NuovaChiave(const QString &key)
{
    auto *item = new QTableWidgetItem(key);
    item->setFlags(kFlagsChiave);
    return item;
}

void TabTesti::AggiornaDatiDialog()
{
    // Filling the cells would otherwise raise itemChanged and so testoChanged(), as if the user
    // had edited them.
    const QSignalBlocker blocker(textTable);
    textTable->setRowCount(0);
    textTable->setSortingEnabled(false);
    if (!chiavi || !testi)
        return;
    // The keys record alone sets the number of rows; max() turns a negative count into an empty
    // table.
    const int n = std::max(0, chiavi->GetMaxColonna());
    textTable->setRowCount(n);
    for (int row = 0; row < n; ++row) {
        textTable->setItem(row, 0, NuovaChiave(chiavi->Valore(row + 1)));
        auto *text = new QTableWidgetItem(testi->Valore(row + 1));
        text->setFlags(kFlagsTesto);
        textTable->setItem(row, 1, text);
    }
}

bool TabTesti::LeggiDatiDialog()
{
    if (!chiavi || !testi)
        return true;
    *chiavi = ContCampo();
    *testi = ContCampo();
    for (int row = 0; row < textTable->rowCount(); ++row) {
        chiavi->SetString(row + 1, Testo(textTable->item(row, 0)));
        testi->SetString(row + 1, Testo(textTable->item(row, 1)));
    }
    return true;
}

void TabTesti::AggiornaDati() {}

bool TabTesti::VerificaChiave(const QString &key, int skipRow)
{
    if (key.isEmpty()) {
        KivMessageBox::Information(tr("Key can't be empty"), this);
        return false;
    }
    for (int row = 0; row < textTable->rowCount(); ++row) {
        if (row != skipRow && Testo(textTable->item(row, 0)) == key) {
            KivMessageBox::Information(tr("Key is already used"), this);
            return false;
        }
    }
    return true;
}

void TabTesti::AggiungiChiave()
{
    QString key;
    // Asks again until the key passes or the prompt is cancelled; key lives outside the loop, so a
    // refused text is handed back to the prompt.
    do {
        if (!InputDialog::GetText(tr("Add key"), key, this))
            return;
    } while (!VerificaChiave(key, -1));
    const int row = textTable->rowCount();
    textTable->insertRow(row);
    textTable->setItem(row, 0, NuovaChiave(key));
}

QSet<int> TabTesti::ChiaviSelezionate()
{
    // A set, because a row with both cells selected yields two items but must be removed once.
    QSet<int> rows;
    for (const QTableWidgetItem *item : textTable->selectedItems())
        rows.insert(item->row());
    return rows;
}

void TabTesti::RinominaChiave(QTableWidgetItem *item)
{
    if (!item || item->column() != 0)
        return;
    if (!chiaviModificabili) {
        KivMessageBox::Information(tr("Key can't be changed"), this);
        return;
    }
    QString key = item->text();
    // The row's own key counts as used: confirming it unchanged is refused too.
    do {
        if (!InputDialog::GetText(tr("Rename key"), key, this))
            return;
    } while (!VerificaChiave(key, -1));
    item->setText(key);
}

void TabTesti::EliminaChiave()
{
    QList<int> rows = ChiaviSelezionate().values();
    // Removed from the bottom up, since a removal shifts the rows below it: for rows 1 and 3,
    // removing 1 first would turn 3 into 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (const int row : rows)
        textTable->removeRow(row);
}
