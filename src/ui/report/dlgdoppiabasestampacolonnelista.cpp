/*
 * Shows the columns of one group as table rows that can be ticked, edited, removed and reordered,
 * and writes them back to the report's list. Loading copies the group's columns into listaGruppo
 * and into item data; from then on the cells are the working copy, and GetColonna rebuilds a
 * column from them. Saving reads the rows in their visual order and replaces the group's part of
 * the list. This happens on OK, but also at each move and before the catalogue opens, as both
 * reload the table from the list. The last class is the small tabbed dialog that edits one column.
 */
#include "dlgdoppiabasestampacolonnelista.h"

#include "contbase.h"
#include "dlgdoppiabasestampacolonne.h"
#include "kivcartella.h"
#include "listacolonnereport.h"
#include "tabcolori.h"
#include "tabdoppiabasestampacolonneintestazioni.h"

#include <QColor>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {

// A colour name the cell can show; an empty or unreadable one is no colour.
bool ColoreValido(const QString &nome)
{
    // The empty name is tested apart, because it is the normal way to say that no colour is set.
    return !nome.isEmpty() && QColor::isValidColor(nome);
}

} // namespace

DlgDoppiabaseStampaColonneLista::DlgDoppiabaseStampaColonneLista(ContBase *contabilita,
                                                                 ListaColonneReport *lista,
                                                                 const QString &gruppo,
                                                                 QWidget *parent)
    : DlgBase(parent), contabilita(contabilita), lista(lista), gruppo(gruppo)
{
    setupUi(this);
    // The three model columns are name, headers and colours; other methods refer to them by the
    // numbers 0, 1 and 2.
    model = new QStandardItemModel(0, 3, tableViewColumns);
    tableViewColumns->setModel(model);
    tableViewColumns->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableViewColumns->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows can be dragged by their header. A drag changes the visual order in the header and not
    // the order in the model, so saving has to go through visualIndex.
    tableViewColumns->verticalHeader()->setSectionsMovable(true);

    // The rows must be loaded before the widths are fitted to their contents and the first row is
    // made current.
    AggiornaDatiDialog();
    tableViewColumns->resizeColumnsToContents();
    RendiCorrente(0);

    connect(pushButtonAddColumn, &QPushButton::clicked, this,
            &DlgDoppiabaseStampaColonneLista::ModificaListaColonne);
    connect(pushButtonRemoveColumn, &QPushButton::clicked, this,
            &DlgDoppiabaseStampaColonneLista::EliminaColonna);
    connect(pushButtonEditColumn, &QPushButton::clicked, this,
            &DlgDoppiabaseStampaColonneLista::ModificaProprietaColonna);
    connect(pushButtonDown, &QPushButton::clicked, this,
            &DlgDoppiabaseStampaColonneLista::SpostaGiu);
    connect(pushButtonUp, &QPushButton::clicked, this, &DlgDoppiabaseStampaColonneLista::SpostaSu);
    connect(tableViewColumns, &QTableView::doubleClicked, this,
            &DlgDoppiabaseStampaColonneLista::ModificaProprietaColonna);
    connect(tableViewColumns->verticalHeader(), &QHeaderView::sectionMoved, this,
            &DlgDoppiabaseStampaColonneLista::CmSectionMoved);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgDoppiabaseStampaColonneLista::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgDoppiabaseStampaColonneLista::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this,
            &DlgDoppiabaseStampaColonneLista::helpRequested);
    // Runs only when the dialog is accepted, and stores the edits still held in the cells.
    connect(this, &QDialog::accepted, this, &DlgDoppiabaseStampaColonneLista::LeggiDatiDialog);
    AggiornaDatiDialog();
}

const LangModuleInfo *DlgDoppiabaseStampaColonneLista::Lingua() const
{
    KivCartella *cartella = contabilita ? contabilita->GetDocument() : nullptr;
    return cartella ? cartella->GetLanguageInfo() : nullptr;
}

void DlgDoppiabaseStampaColonneLista::RendiCorrente(int riga)
{
    const QModelIndex index = model->index(riga, 0);
    // An empty table or a row past the end gives an invalid index, and the current row then stays
    // as it is.
    if (!index.isValid())
        return;
    tableViewColumns->setCurrentIndex(index);
    tableViewColumns->scrollTo(index);
}

void DlgDoppiabaseStampaColonneLista::AggiornaDatiDialog()
{
    // Reloading empties the model; the row the user was on stays current.
    const int corrente = tableViewColumns->currentIndex().row();
    {
        // Emptying the model moves the current index; the selection model is kept silent so that
        // this passing state is not announced.
        const QSignalBlocker blocker(tableViewColumns->selectionModel());
        CaricaListaColonne();
    }
    // If the table became shorter than the remembered row, no row is made current here; callers
    // that need one call RendiCorrente afterwards.
    if (corrente >= 0 && corrente < model->rowCount())
        tableViewColumns->setCurrentIndex(model->index(corrente, 0));
    const bool righe = model->rowCount() > 0;
    pushButtonEditColumn->setEnabled(righe);
    pushButtonDown->setEnabled(righe);
    pushButtonUp->setEnabled(righe);
}

bool DlgDoppiabaseStampaColonneLista::LeggiDatiDialog()
{
    SalvaListaColonne();
    return true;
}

// The colour cell is both a preview and a store: its text is the name of the text colour, drawn in
// that colour on the chosen background. GetColonna reads both back from it.
void DlgDoppiabaseStampaColonneLista::ImpostaColori(int riga, const ColonnaReport &colonna)
{
    QStandardItem *colori = model->item(riga, 2);
    if (!colori)
        return;
    colori->setText(colonna.coloreTesto);
    // With no usable colour the text is transparent: an unreadable name is not seen, yet stays in
    // the cell.
    colori->setForeground(ColoreValido(colonna.coloreTesto) ? QColor(colonna.coloreTesto)
                                                            : QColor(Qt::transparent));
    colori->setBackground(ColoreValido(colonna.coloreSfondo) ? QColor(colonna.coloreSfondo)
                                                             : QColor(Qt::transparent));
}

void DlgDoppiabaseStampaColonneLista::CaricaListaColonne()
{
    model->clear();
    // clear() also drops the columns and their titles, so both are set again at each load.
    model->setColumnCount(3);
    model->setHorizontalHeaderLabels({tr("Column"), tr("Headers"), tr("Colors")});
    listaGruppo.clear();
    if (!lista)
        return;
    for (const ColonnaReport &colonna : qAsConst(lista->colonne)) {
        // The group's columns keep the order they have in the full list, which becomes the row
        // order.
        if (colonna.grColonna == gruppo)
            listaGruppo.append(colonna);
    }
    for (int r = 0; r < listaGruppo.size(); ++r) {
        const ColonnaReport &colonna = listaGruppo.at(r);
        QString nome = colonna.nomeColonna;
        // The prefix is for display only; GetColonna starts from the id and never reads this text.
        if (colonna.gr2Colonna == ColonnaReport::FamigliaActual)
            nome = tr("[A] ") + nome;
        else if (colonna.gr2Colonna == ColonnaReport::FamigliaBudget)
            nome = tr("[B] ") + nome;
        auto *voce = new QStandardItem(nome);
        voce->setToolTip(nome);
        // Everything the table does not show as such goes into item data. A property added to the
        // column must be stored here, read in GetColonna and written back after editing, or it
        // would be lost at the next save.
        voce->setData(colonna.idColonna, RuoloId);
        voce->setData(colonna.ncd, RuoloNcd);
        voce->setData(colonna.intestazione1, RuoloIntestazione1);
        voce->setData(colonna.intestazione2, RuoloIntestazione2);
        voce->setData(colonna.intestazione3, RuoloIntestazione3);
        voce->setData(colonna.visualizzaTestoPeriodo, RuoloTestoPeriodo);
        voce->setData(colonna.stampaSoloTotale, RuoloSoloTotale);
        voce->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // The box means that the column is visible; clearing it keeps the column in the list.
        voce->setCheckState(colonna.visibile ? Qt::Checked : Qt::Unchecked);
        auto *intestazioni = new QStandardItem(GetIntestazioneUnica(colonna));
        intestazioni->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        auto *colori = new QStandardItem();
        colori->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        model->setItem(r, 0, voce);
        model->setItem(r, 1, intestazioni);
        model->setItem(r, 2, colori);
        // Has to follow setItem, because it looks the colour cell up in the model.
        ImpostaColori(r, colonna);
    }
}

// Rebuilds a column from its row: CreaColonna gives the fixed part from the id, then the values
// held in the cells replace the defaults. A missing row or id gives a default column, and callers
// test for an empty idColonna.
ColonnaReport DlgDoppiabaseStampaColonneLista::GetColonna(int index)
{
    const QStandardItem *voce = model->item(index, 0);
    if (!voce)
        return ColonnaReport();
    const QString id = voce->data(RuoloId).toString();
    if (id.isEmpty())
        return ColonnaReport();
    ColonnaReport colonna =
        ColonnaReport::CreaColonna(id, gruppo, Lingua(), voce->checkState() == Qt::Checked);
    const QVariant ncd = voce->data(RuoloNcd);
    colonna.ncd = ncd.isValid() ? ncd.toInt() : 0;
    colonna.intestazione1 = voce->data(RuoloIntestazione1).toString();
    colonna.intestazione2 = voce->data(RuoloIntestazione2).toString();
    colonna.intestazione3 = voce->data(RuoloIntestazione3).toString();
    colonna.visualizzaTestoPeriodo = voce->data(RuoloTestoPeriodo).toBool();
    colonna.stampaSoloTotale = voce->data(RuoloSoloTotale).toBool();
    colonna.coloreTesto.clear();
    colonna.coloreSfondo.clear();
    if (const QStandardItem *colori = model->item(index, 2)) {
        colonna.coloreTesto = colori->text();
        const QColor sfondo = colori->background().color();
        // An item whose background was never set returns a brush with no style and the colour
        // black, so the style is tested too; transparent is the mark for no colour. The background
        // comes back in the form of name(): "red" is stored as "#ff0000", while the text colour
        // keeps its spelling.
        if (colori->background().style() != Qt::NoBrush && sfondo != QColor(Qt::transparent))
            colonna.coloreSfondo = sfondo.name();
    }
    return colonna;
}

// Joins the header lines that hold text, leaving out the empty ones and those with the marker for
// no header. Lines "Actual", empty and "Q1" in a column printed only in the total give "Actual,
// Q1, <total>", with the last part translated.
QString DlgDoppiabaseStampaColonneLista::GetIntestazioneUnica(const ColonnaReport &colonna)
{
    QString testo;
    const auto aggiungi = [&testo](const QString &parte) {
        if (!testo.isEmpty())
            testo += QStringLiteral(", ");
        testo += parte;
    };
    for (const QString *riga :
         {&colonna.intestazione1, &colonna.intestazione2, &colonna.intestazione3}) {
        if (!riga->isEmpty() && *riga != ColonnaReport::MarcaNessuna)
            aggiungi(*riga);
    }
    if (colonna.stampaSoloTotale)
        aggiungi(tr("<total>"));
    return testo;
}

void DlgDoppiabaseStampaColonneLista::InserisciColonna(int index)
{
    const ColonnaReport colonna = GetColonna(index);
    if (!colonna.idColonna.isEmpty())
        listaGruppo.append(colonna);
}

// Maps visual position to model row; QMap iterates by ascending key, so the saved order is the one
// on screen. With rows A, B, C and C dragged to the top, the pairs are 0 to 2, 1 to 0 and 2 to 1,
// which saves C, A, B.
void DlgDoppiabaseStampaColonneLista::SalvaListaColonne()
{
    QMap<int, int> ordine;
    const QHeaderView *header = tableViewColumns->verticalHeader();
    for (int i = 0; i < model->rowCount(); ++i)
        ordine.insert(header->visualIndex(i), i);
    SalvaListaColonne(ordine);
}

// Replaces only this group's columns. The other groups keep their relative order and come first,
// this group follows: a list X1, Y1, X2 saved for group X becomes Y1, X1, X2. Since readers select
// by group, only the order inside a group matters here.
void DlgDoppiabaseStampaColonneLista::SalvaListaColonne(const QMap<int, int> &ordine)
{
    listaGruppo.clear();
    for (auto it = ordine.cbegin(); it != ordine.cend(); ++it) {
        const ColonnaReport colonna = GetColonna(it.value());
        if (!colonna.idColonna.isEmpty())
            listaGruppo.append(colonna);
    }
    // Without a list only listaGruppo is brought up to date.
    if (!lista)
        return;
    QList<ColonnaReport> nuova;
    for (const ColonnaReport &colonna : qAsConst(lista->colonne)) {
        if (colonna.grColonna != gruppo)
            nuova.append(colonna);
    }
    nuova.append(listaGruppo);
    lista->colonne = nuova;
}

void DlgDoppiabaseStampaColonneLista::Sposta(int riga, int altra)
{
    // riga moves one place down, altra (the row below it) one place up.
    QMap<int, int> ordine;
    // The keys of two neighbours are swapped: for riga 1 and altra 2, row 1 gets key 2 and row 2
    // gets key 1, the rest keep theirs. The rows must be adjacent, otherwise two rows would share
    // a key and QMap would keep only the last.
    const QHeaderView *header = tableViewColumns->verticalHeader();
    for (int i = 0; i < model->rowCount(); ++i) {
        int chiave = header->visualIndex(i);
        if (i == riga)
            ++chiave;
        else if (i == altra)
            --chiave;
        ordine.insert(chiave, i);
    }
    // Reloading recreates the columns, so the widths set by the user are saved before it and
    // restored after.
    const QByteArray stato = tableViewColumns->horizontalHeader()->saveState();
    SalvaListaColonne(ordine);
    AggiornaDatiDialog();
    tableViewColumns->horizontalHeader()->restoreState(stato);
}

void DlgDoppiabaseStampaColonneLista::SpostaGiu()
{
    const QModelIndex current = tableViewColumns->currentIndex();
    if (!tableViewColumns->selectionModel()->hasSelection() || !current.isValid())
        return;
    int a = current.row();
    // On the last row nothing moves; it is only made current again.
    if (a + 1 < model->rowCount()) {
        Sposta(a, a + 1);
        a = a + 1;
    }
    RendiCorrente(a);
}

void DlgDoppiabaseStampaColonneLista::SpostaSu()
{
    const QModelIndex current = tableViewColumns->currentIndex();
    if (!tableViewColumns->selectionModel()->hasSelection() || !current.isValid())
        return;
    int a = current.row();
    if (a > 0) {
        // Moving a row up is the same swap as moving the one above it down: row 2 gives Sposta(1,
        // 2).
        Sposta(a - 1, a);
        a = a - 1;
    }
    RendiCorrente(a);
}

// Saves the dragged order and loads it again, so that model rows and visual positions agree once
// more. The new visual index can therefore be used as a row number at the end.
void DlgDoppiabaseStampaColonneLista::CmSectionMoved(int, int, int newVisualIndex)
{
    const QByteArray stato = tableViewColumns->horizontalHeader()->saveState();
    SalvaListaColonne();
    AggiornaDatiDialog();
    tableViewColumns->horizontalHeader()->restoreState(stato);
    RendiCorrente(newVisualIndex);
}

// Removes the column from listaGruppo and from the table; the report's list changes at the next
// save, which reads the remaining rows.
void DlgDoppiabaseStampaColonneLista::EliminaColonna()
{
    const QModelIndex current = tableViewColumns->currentIndex();
    if (!current.isValid())
        return;
    const ColonnaReport colonna = GetColonna(current.row());
    if (colonna.idColonna.isEmpty())
        return;
    for (int i = 0; i < listaGruppo.size(); ++i) {
        if (listaGruppo.at(i).idColonna == colonna.idColonna &&
            listaGruppo.at(i).grColonna == gruppo) {
            listaGruppo.removeAt(i);
            model->removeRow(current.row());
            // Stops at once, since the removal shifts the later entries and only one row was asked
            // for.
            return;
        }
    }
}

void DlgDoppiabaseStampaColonneLista::ModificaProprietaColonna()
{
    const QModelIndex current = tableViewColumns->currentIndex();
    if (!current.isValid())
        return;
    const int riga = current.row();
    // The dialog edits this local copy, so Cancel leaves the row as it was.
    ColonnaReport colonna = GetColonna(riga);
    if (colonna.idColonna.isEmpty())
        return;
    // Starting from the colour cell opens page 1, the colours; a start from the other cells opens
    // page 0, the headers.
    DlgDoppiabaseStampaColonneProp dialog(&colonna, current.column() == 2 ? 1 : 0, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (QStandardItem *colori = model->item(riga, 2)) {
        const bool valido = ColoreValido(colonna.coloreTesto);
        // An unreadable colour name is emptied here, so it does not come back at the next save.
        colori->setText(valido ? colonna.coloreTesto : QString());
        colori->setForeground(valido ? QColor(colonna.coloreTesto) : QColor(Qt::black));
        colori->setBackground(ColoreValido(colonna.coloreSfondo) ? QColor(colonna.coloreSfondo)
                                                                 : QColor(Qt::transparent));
    }
    if (QStandardItem *voce = model->item(riga, 0)) {
        // The item data must receive the edited values, because saving reads the cells and not
        // this copy.
        voce->setData(colonna.intestazione1, RuoloIntestazione1);
        voce->setData(colonna.intestazione2, RuoloIntestazione2);
        voce->setData(colonna.intestazione3, RuoloIntestazione3);
        voce->setData(colonna.visualizzaTestoPeriodo, RuoloTestoPeriodo);
        voce->setData(colonna.stampaSoloTotale, RuoloSoloTotale);
        voce->setCheckState(colonna.visibile ? Qt::Checked : Qt::Unchecked);
    }
    if (QStandardItem *intestazioni = model->item(riga, 1))
        intestazioni->setText(GetIntestazioneUnica(colonna));
}

void DlgDoppiabaseStampaColonneLista::ModificaListaColonne()
{
    // Pending edits and removals go into the list first: the catalogue sets its boxes from the
    // list, and the reload after OK would otherwise discard them. After Cancel the table already
    // matches the list, so no reload is needed.
    SalvaListaColonne();
    DlgDoppiabaseStampaColonne dialog(contabilita, lista, gruppo, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    AggiornaDatiDialog();
    RendiCorrente(0);
}

// The pages work on the caller's column, which must outlive the dialog. A null column is allowed
// for in the title.
DlgDoppiabaseStampaColonneProp::DlgDoppiabaseStampaColonneProp(ColonnaReport *colonna,
                                                               int startPage, QWidget *parent)
    : DlgTabBase(parent)
{
    setWindowTitle(GetTitle() + QLatin1Char(' ') + (colonna ? colonna->nomeColonna : QString()));
    AddTabUsingTitle(new TabDoppiabaseStampaColonneIntestazioni(colonna, this));
    AddTabUsingTitle(new TabColori(colonna, this));
    // Comes after the pages are added, in the order that gives headers 0 and colours 1, as the
    // caller expects.
    SetCurrentTab(startPage);
}

QString DlgDoppiabaseStampaColonneProp::GetTitle()
{
    return tr("Column Properties:");
}
