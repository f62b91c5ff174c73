/*
 * Lets the user narrow a table step by step, undo the steps, group the values of chosen columns
 * and copy the result. The list of filters and the grouped flag are the shared state: a handler
 * changes them and then calls AggiornaFiltri, which hands the filters to the proxy and rebuilds
 * the descriptions. The table view shows either the filtering proxy or a sorted model of groups,
 * and MostraModello switches between them. Filters made from cells also record the current cell,
 * so that undo can go back to it. Typed text becomes a filter only after a pause.
 */
#include "dlganalizzadati.h"

#include "analizzadatiproxymodel.h"
#include "cstringw.h"
#include "inputdialog.h"
#include "kdtabdati.h"
#include "kivtablemodel.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QVBoxLayout>

#include <vector>

namespace {

// Typing pauses this long before the text filter applies, so a word typed quickly filters
// the rows once.
constexpr int kTextFilterDelayMs = 300;

// Format names under which CreaDatiCopia stores the application name, the process id, this
// dialog's table id and the RTF form, next to the plain text and HTML.
const QString kFormatAppName = QStringLiteral("kivAppName");
const QString kFormatAppPid = QStringLiteral("kivAppPid");
const QString kFormatTableId = QStringLiteral("kivTableId");
const QString kFormatRtf = QStringLiteral("text/rtf");

// A cell of tab-separated text. A tab, a line break or a quote inside the cell would shift
// the columns or rows of a paste, so such a cell goes between quotes, its own quotes doubled:
// the form the table's paste reads back.
void AppendTextCell(QString &to, const QString &cell)
{
    // Plain cells stay unquoted; one special character anywhere is enough to quote the whole cell,
    // so the search stops at the first.
    bool quote = false;
    for (const QChar c : cell) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
            c == QLatin1Char('"')) {
            quote = true;
            break;
        }
    }
    if (!quote) {
        to.append(cell);
        return;
    }
    // A cell holding 5" comes out as "5""": the opening quote, the 5, the doubled quote and the
    // closing one.
    to.append(QLatin1Char('"'));
    for (const QChar c : cell) {
        if (c == QLatin1Char('"'))
            to.append(QLatin1Char('"'));
        to.append(c);
    }
    to.append(QLatin1Char('"'));
}

// A cell's text in RTF. Braces and backslashes are RTF's own syntax and are escaped; every
// character outside ASCII goes as its Unicode number, so the Latin-1 bytes are plain ASCII;
// a NUL has no meaning in a cell and ends many readers' strings, so it is dropped.
void AppendRtfText(QString &to, const QString &text)
{
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code == 0)
            continue;
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            to.append(QLatin1Char('\\'));
            to.append(c);
        } else if (code > 127) {
            to.append(QLatin1String("\\u"));
            to.append(QString::number(code));
            to.append(QLatin1Char('?'));
        } else {
            to.append(c);
        }
    }
}

} // namespace

// The two proxies are children of the dialog and go with it. The table id is drawn once here, so
// every copy made from this dialog carries the same one.
DlgAnalizzaDati::DlgAnalizzaDati(QAbstractItemModel *analysed,
                                 const QList<QList<FiltroAnalizzaDati>> &predefiniti,
                                 QWidget *parent)
    : QDialog(parent), filtriPredefiniti(predefiniti), model(analysed),
      proxy(new AnalizzaDatiProxyModel(this)), textFilterInputTimer(this),
      m_gruppiOrdinati(new QSortFilterProxyModel(this)),
      m_idTabella(KivTableModel::NextClipboardId())
{
    // The form lives on a child widget, so that the form's own connection by name finds no
    // slots there: the dialog connects its slots itself below.
    m_formWidget = new QWidget(this);
    ui.setupUi(m_formWidget);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_formWidget);
    setWindowTitle(QStringLiteral("Analizza dati"));
    // The layout has no margins, so the dialog takes exactly the size the form was designed with.
    resize(m_formWidget->size());

    textFilterInputTimer.setObjectName(QStringLiteral("textFilterInputTimer"));
    textFilterInputTimer.setSingleShot(true);
    textFilterInputTimer.setInterval(kTextFilterDelayMs);

    proxy->setSourceModel(model);
    m_gruppiOrdinati->setSourceModel(&modelloGruppi);
    ui.tableView->setModel(proxy);
    ui.listViewFiltri->setModel(&modelloDescrizioni);

    // One row per predefined set, in list order: the double-click handler uses the row number as
    // the index into filtriPredefiniti, so neither may be reordered alone. A set of several
    // filters is shown on one line, its descriptions joined by semicolons.
    for (const QList<FiltroAnalizzaDati> &set : filtriPredefiniti) {
        QStringList texts;
        for (const FiltroAnalizzaDati &filtro : set)
            texts.append(DescriviFiltro(filtro));
        m_modelloPredefiniti.appendRow(new QStandardItem(texts.join(QLatin1String("; "))));
    }
    ui.listViewFiltriPredefiniti->setModel(&m_modelloPredefiniti);

    ConnettiForm();
    AggiornaFiltri();
}

DlgAnalizzaDati::~DlgAnalizzaDati() = default;

// Must run once only, after setupUi has created the widgets: a second run would connect each
// button twice, and one click would then add two filters.
void DlgAnalizzaDati::ConnettiForm()
{
    connect(&textFilterInputTimer, &QTimer::timeout, this,
            &DlgAnalizzaDati::on_textFilterInputTimer_timeout);
    const std::pair<QPushButton *, void (DlgAnalizzaDati::*)()> buttons[] = {
        {ui.btnCopyToClipboard, &DlgAnalizzaDati::on_btnCopyToClipboard_clicked},
        {ui.btnRaggruppa, &DlgAnalizzaDati::on_btnRaggruppa_clicked},
        {ui.btnEspandi, &DlgAnalizzaDati::on_btnEspandi_clicked},
        {ui.btnEspandiTutti, &DlgAnalizzaDati::on_btnEspandiTutti_clicked},
        {ui.btnVisualizza, &DlgAnalizzaDati::on_btnVisualizza_clicked},
        {ui.btnVisualizzaInizianoPer, &DlgAnalizzaDati::on_btnVisualizzaInizianoPer_clicked},
        {ui.btnVisualizzaContengono, &DlgAnalizzaDati::on_btnVisualizzaContengono_clicked},
        {ui.btnNascondi, &DlgAnalizzaDati::on_btnNascondi_clicked},
        {ui.btnNascondiInizianoPer, &DlgAnalizzaDati::on_btnNascondiInizianoPer_clicked},
        {ui.btnNascondiContengono, &DlgAnalizzaDati::on_btnNascondiContengono_clicked},
        {ui.btnAnnulla, &DlgAnalizzaDati::on_btnAnnulla_clicked},
        {ui.btnRipristina, &DlgAnalizzaDati::on_btnRipristina_clicked},
        {ui.btnRimuovi, &DlgAnalizzaDati::on_btnRimuovi_clicked},
    };
    for (const auto &button : buttons)
        connect(button.first, &QPushButton::clicked, this, button.second);
    connect(ui.lineEditTestoFiltro, &QLineEdit::textChanged, this,
            &DlgAnalizzaDati::on_lineEditTestoFiltro_textChanged);
    connect(ui.tableView, &QWidget::customContextMenuRequested, this,
            &DlgAnalizzaDati::on_tableView_customContextMenuRequested);
    connect(ui.listViewFiltriPredefiniti, &QAbstractItemView::doubleClicked, this,
            &DlgAnalizzaDati::on_listViewFiltriPredefiniti_doubleClicked);
}

// ---- Suggestions ----------------------------------------------------------------------

QString DlgAnalizzaDati::PrefissoComune(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return QString();
    // The shorter length bounds the scan, so a text that is wholly a prefix of the other is
    // returned entire. "Milano" and "Milazzo" agree on four characters and give "Mila".
    const int n = qMin(a.size(), b.size());
    int i = 0;
    while (i < n && a.at(i) == b.at(i))
        ++i;
    return a.left(i);
}

// Finds the longest run of characters that both texts contain. Each table entry holds the length
// of the common run ending at that pair of characters, which is one more than the entry for the
// pair just before it. Among runs of equal length the first one found wins.
QString DlgAnalizzaDati::SottostringaComune(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return QString();
    // Only the previous row of the table of run lengths is ever read, so two rows are kept
    // instead of the whole table: two long cells would otherwise take their product in memory.
    std::vector<int> previous(size_t(b.size()) + 1, 0);
    std::vector<int> current(size_t(b.size()) + 1, 0);
    int best = 0;
    int end = 0;
    for (int i = 0; i < a.size(); ++i) {
        current[0] = 0;
        for (int j = 0; j < b.size(); ++j) {
            if (a.at(i) == b.at(j)) {
                // Entries are shifted by one, so index j is the run ending at the preceding
                // character of both texts. The fixed zero at index 0 serves the first character of
                // b without a special case.
                const int run = previous[size_t(j)] + 1;
                current[size_t(j) + 1] = run;
                if (run > best) {
                    best = run;
                    end = j;
                }
            } else {
                current[size_t(j) + 1] = 0;
            }
        }
        // The row swapped into current still holds old lengths. That does no harm, since both
        // branches above write every entry of it before it is read again.
        previous.swap(current);
    }
    // The run ends at index end of b and is best long. For "xabc" and "zabd", best is 2 and end is
    // 2, so mid(1, 2) gives "ab".
    return best > 0 ? b.mid(end - best + 1, best) : QString();
}

// ---- Filters --------------------------------------------------------------------------

QString DlgAnalizzaDati::NomeColonna(int colonna) const
{
    // A negative column means the filter looks in every column, shown as an asterisk.
    if (colonna < 0)
        return QStringLiteral("*");
    return model ? model->headerData(colonna, Qt::Horizontal, Qt::DisplayRole).toString()
                 : QString();
}

QString DlgAnalizzaDati::DescriviFiltro(const FiltroAnalizzaDati &filtro) const
{
    // Several values are joined inside the quotes of the pattern: a show filter for equal cells on
    // column Nome with the values A and B reads Visualizza 'Nome' 'A' o 'B'.
    const bool hide = filtro.azione == FiltroAnalizzaDati::Nascondi;
    QString pattern;
    switch (filtro.tipo) {
    case FiltroAnalizzaDati::IniziaPer:
        pattern = hide ? QStringLiteral("Nascondi '%1' inizia per '%2'")
                       : QStringLiteral("Visualizza '%1' inizia per '%2'");
        break;
    case FiltroAnalizzaDati::Contiene:
        pattern = hide ? QStringLiteral("Nascondi '%1' contiene '%2'")
                       : QStringLiteral("Visualizza '%1' contiene '%2'");
        break;
    default:
        pattern = hide ? QStringLiteral("Nascondi '%1' '%2'") : QStringLiteral("Visualizza '%1' '%2'");
        break;
    }
    // Both arguments in one pass: a value that holds "%2" stays as typed.
    return pattern.arg(NomeColonna(filtro.colonna), filtro.valori.join(QLatin1String("' o '")));
}

// Read from the displayed list and not from the filters, so a grouped table adds its closing
// "Raggruppato" entry here as well.
QStringList DlgAnalizzaDati::GetDescrizioniFiltri() const
{
    QStringList texts;
    for (int r = 0; r < modelloDescrizioni.rowCount(); ++r)
        texts.append(modelloDescrizioni.item(r)->text());
    return texts;
}

// To be called after every change to the filters or the grouped flag. The descriptions are rebuilt
// from scratch, so their rows follow the order of the filters. When only the flag has changed, the
// proxy receives an equal list and does not filter again, which leaves the selection in the view
// intact.
void DlgAnalizzaDati::AggiornaFiltri()
{
    proxy->SetFiltri(filtri);
    modelloDescrizioni.clear();
    for (const FiltroAnalizzaDati &filtro : qAsConst(filtri))
        modelloDescrizioni.appendRow(new QStandardItem(DescriviFiltro(filtro)));
    if (raggruppato)
        modelloDescrizioni.appendRow(new QStandardItem(QStringLiteral("Raggruppato")));
}

// The current cell in terms of whatever model the view shows, proxy or groups. An invalid index
// tells the callers to do nothing.
QModelIndex DlgAnalizzaDati::CellaCorrente() const
{
    if (!ui.tableView->model())
        return QModelIndex();
    const QModelIndex current = ui.tableView->currentIndex();
    if (!current.isValid() || current.row() < 0 || current.column() < 0)
        return QModelIndex();
    return current;
}

// Takes an index of the model the view shows now. Call it before AggiornaFiltri, because the new
// filter may hide the cell and leave the index without meaning.
void DlgAnalizzaDati::RegistraPosizione(const QModelIndex &current)
{
    // Kept as a cell of the analysed model, so that an undo finds the same cell whatever the
    // filters hide above it by then.
    if (ui.tableView->model() == proxy) {
        const QModelIndex source = proxy->mapToSource(current);
        posizioni.append({source.row(), source.column()});
    } else {
        posizioni.append({current.row(), current.column()});
    }
}

void DlgAnalizzaDati::AggiungiFiltroUguale(int azione)
{
    const QModelIndex current = CellaCorrente();
    if (!current.isValid())
        return;
    RegistraPosizione(current);
    // All selected cells feed a single filter, so one undo takes back the whole selection.
    QStringList values;
    for (const QModelIndex &index : ui.tableView->selectionModel()->selectedIndexes())
        values.append(index.data(Qt::DisplayRole).toString());
    // The view's column number is used as the source model's. That holds because the proxy filters
    // rows only and the group model is built with the same columns. The column is the current
    // cell's, even if the selection reaches into others.
    filtri.append(FiltroAnalizzaDati(azione, FiltroAnalizzaDati::Uguale, values, current.column()));
    AggiornaFiltri();
}

void DlgAnalizzaDati::AggiungiFiltroTesto(int azione, int tipo, const QString &prompt)
{
    const QModelIndex current = CellaCorrente();
    if (!current.isValid())
        return;
    // The suggestion starts as the first selected text and shrinks with each further one to what
    // they share: "Milano", "Milazzo" and "Mirto" give "Mila" and then "Mi" for a prefix filter.
    QString suggestion;
    for (const QModelIndex &index : ui.tableView->selectionModel()->selectedIndexes()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (suggestion.isEmpty())
            suggestion = text;
        else if (tipo == FiltroAnalizzaDati::IniziaPer)
            suggestion = PrefissoComune(suggestion, text);
        else
            suggestion = SottostringaComune(suggestion, text);
        // Needed for the result and not just for speed: an empty suggestion would make the next
        // pass start afresh. With "ab", "cd" and "ef" the user would be offered "ef", which the
        // other cells do not contain.
        if (suggestion.isEmpty())
            break;
    }
    // A refusal leaves both the filters and the recorded positions as they were, since nothing is
    // stored before this point.
    if (!InputDialog::GetText(prompt, suggestion, this))
        return;
    RegistraPosizione(current);
    filtri.append(FiltroAnalizzaDati(azione, tipo, QStringList{suggestion}, current.column()));
    AggiornaFiltri();
}

void DlgAnalizzaDati::on_btnVisualizza_clicked()
{
    AggiungiFiltroUguale(FiltroAnalizzaDati::Visualizza);
}

void DlgAnalizzaDati::on_btnNascondi_clicked()
{
    AggiungiFiltroUguale(FiltroAnalizzaDati::Nascondi);
}

void DlgAnalizzaDati::on_btnVisualizzaInizianoPer_clicked()
{
    AggiungiFiltroTesto(FiltroAnalizzaDati::Visualizza, FiltroAnalizzaDati::IniziaPer,
                        QStringLiteral("Visualizze stringhe che iniziano per:"));
}

void DlgAnalizzaDati::on_btnVisualizzaContengono_clicked()
{
    AggiungiFiltroTesto(FiltroAnalizzaDati::Visualizza, FiltroAnalizzaDati::Contiene,
                        QStringLiteral("Visualizze stringhe che contengono:"));
}

void DlgAnalizzaDati::on_btnNascondiInizianoPer_clicked()
{
    AggiungiFiltroTesto(FiltroAnalizzaDati::Nascondi, FiltroAnalizzaDati::IniziaPer,
                        QStringLiteral("Nascondi stringhe che iniziano per:"));
}

void DlgAnalizzaDati::on_btnNascondiContengono_clicked()
{
    AggiungiFiltroTesto(FiltroAnalizzaDati::Nascondi, FiltroAnalizzaDati::Contiene,
                        QStringLiteral("Nascondi stringhe che contengono:"));
}

// Starting a running timer sets it back to the full delay, so the pause counts from the last
// change: edits at 0, 100 and 200 ms apply the filter once, at about 500 ms.
void DlgAnalizzaDati::on_lineEditTestoFiltro_textChanged(const QString &text)
{
    Q_UNUSED(text)
    textFilterInputTimer.start();
}

void DlgAnalizzaDati::on_textFilterInputTimer_timeout()
{
    // A text filter typed just before is replaced, not stacked.
    if (!filtri.isEmpty() && filtri.constLast().colonna == -1)
        filtri.removeLast();
    // Column -1 marks the filter as typed text, since filters made from cells carry a column of 0
    // or more. Only the last filter is replaced: if a cell filter was added after a typed one, the
    // earlier text stays in force and the new one joins it.
    filtri.append(FiltroAnalizzaDati(FiltroAnalizzaDati::Visualizza, FiltroAnalizzaDati::Contiene,
                                     QStringList{ui.lineEditTestoFiltro->text()}, -1));
    AggiornaFiltri();
}

void DlgAnalizzaDati::on_btnAnnulla_clicked()
{
    // Grouping counts as the latest step, so the first undo only returns to the rows and keeps all
    // filters.
    if (raggruppato) {
        EspandiGruppi();
        return;
    }
    if (filtri.isEmpty())
        return;
    filtri.removeLast();
    // The filter must be lifted before the cell is looked up below, because a row that is still
    // hidden has no index in the proxy.
    AggiornaFiltri();
    if (posizioni.isEmpty())
        return;
    const Posizione position = posizioni.takeLast();
    if (!model)
        return;
    const QModelIndex cell =
        proxy->mapFromSource(model->index(position.first, position.second));
    // The cell may still be hidden by another filter, or be gone from the analysed model; the view
    // then keeps its place.
    if (!cell.isValid())
        return;
    ui.tableView->setCurrentIndex(cell);
    ui.tableView->scrollTo(cell);
}

void DlgAnalizzaDati::on_btnRipristina_clicked()
{
    // Cleared before the refresh, which would otherwise list the table as grouped.
    raggruppato = false;
    filtri.clear();
    MostraModello(proxy);
    AggiornaFiltri();
}

void DlgAnalizzaDati::on_btnRimuovi_clicked()
{
}

void DlgAnalizzaDati::on_listViewFiltriPredefiniti_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid() || index.row() >= filtriPredefiniti.size())
        return;
    // Takes the place of all current filters instead of adding to them. The set is copied filter
    // by filter into the working list, so undo then removes its filters one at a time, from the
    // last.
    filtri = filtriPredefiniti.at(index.row());
    AggiornaFiltri();
}

// ---- Grouping -------------------------------------------------------------------------

void DlgAnalizzaDati::on_btnRaggruppa_clicked()
{
    if (raggruppato)
        return;
    const QModelIndex current = CellaCorrente();
    if (!current.isValid())
        return;
    // Set before the refresh so that the description list gains its grouping entry. The selection
    // read below survives, since the filters are unchanged and the proxy is not filtered again.
    raggruppato = true;
    AggiornaFiltri();
    QList<int> colonne;
    QSet<int> seen;
    for (const QModelIndex &index : ui.tableView->selectionModel()->selectedIndexes()) {
        if (!seen.contains(index.column())) {
            seen.insert(index.column());
            colonne.append(index.column());
        }
    }
    // With nothing selected, the current cell's column is grouped.
    if (colonne.isEmpty())
        colonne.append(current.column());
    // The view still shows the filtering proxy at this point, so only the rows that pass the
    // filters are grouped. Switching the view first would make the group model its own source.
    Raggruppa(ui.tableView->model(), colonne);
    MostraModello(m_gruppiOrdinati);
    ui.tableView->sortByColumn(colonne.first(), Qt::AscendingOrder);
}

// Reduces the source to one row per distinct text of a grouped column. Grouping column 0 of three
// columns whose texts are A, B, A gives two rows: A, *, * and B, *, *.
void DlgAnalizzaDati::Raggruppa(const QAbstractItemModel *source, const QList<int> &colonne)
{
    if (!source)
        return;
    const int columns = source->columnCount();
    // Checked before anything is cleared: a column out of range leaves the former groups
    // untouched, and the indexing by column further down relies on it.
    for (const int c : colonne) {
        if (c < 0 || c >= columns)
            return;
    }
    // Filled without a listener: one reset instead of a signal per appended row.
    m_gruppiOrdinati->setSourceModel(nullptr);
    modelloGruppi.clear();
    // Must follow clear(), which also drops the columns and their headers.
    modelloGruppi.setColumnCount(columns);
    for (int c = 0; c < columns; ++c)
        modelloGruppi.setHorizontalHeaderItem(
            c, new QStandardItem(
                   (model ? model : source)->headerData(c, Qt::Horizontal).toString()));
    // One set of texts per grouped column, so a text already met in one column still counts as new
    // in another.
    std::vector<QSet<QString>> seen(size_t(colonne.size()));
    std::vector<bool> grouped(size_t(columns), false);
    for (const int c : colonne)
        grouped[size_t(c)] = true;
    const int rows = source->rowCount();
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < colonne.size(); ++k) {
            const QString text = source->index(r, colonne.at(k)).data(Qt::DisplayRole).toString();
            QSet<QString> &set = seen[size_t(k)];
            if (set.contains(text))
                continue;
            set.insert(text);
            QList<QStandardItem *> items;
            items.reserve(columns);
            for (int c = 0; c < columns; ++c)
                items.append(new QStandardItem(grouped[size_t(c)] ? text : QStringLiteral("*")));
            // The model takes ownership of the items.
            modelloGruppi.appendRow(items);
        }
    }
    m_gruppiOrdinati->setSourceModel(&modelloGruppi);
}

void DlgAnalizzaDati::MostraModello(QAbstractItemModel *shown)
{
    // Setting the same model again would throw away the selection and the current cell for
    // nothing.
    if (ui.tableView->model() == shown)
        return;
    // The view makes a new selection model for every model it is given and keeps the old one
    // as a child: switching back and forth would pile them up.
    QItemSelectionModel *old = ui.tableView->selectionModel();
    ui.tableView->setModel(shown);
    // Deleted only after the switch, when the view no longer uses it. Pointers to the view's
    // selection model must therefore not be kept across this call.
    delete old;
}

// The filters were never touched by the grouping, so showing the proxy again brings back the same
// rows. The flag is cleared before the refresh to remove the grouping entry from the list.
void DlgAnalizzaDati::EspandiGruppi()
{
    MostraModello(proxy);
    raggruppato = false;
    AggiornaFiltri();
}

void DlgAnalizzaDati::on_btnEspandi_clicked()
{
    EspandiGruppi();
}

void DlgAnalizzaDati::on_btnEspandiTutti_clicked()
{
    EspandiGruppi();
}

// ---- Context menu and copies ----------------------------------------------------------

std::unique_ptr<QMenu> DlgAnalizzaDati::CreaMenuContestuale()
{
    auto menu = std::make_unique<QMenu>(this);
    const auto add = [this, &menu](const QString &text, void (DlgAnalizzaDati::*slot)()) {
        QAction *action = menu->addAction(text);
        connect(action, &QAction::triggered, this, slot);
    };
    add(QStringLiteral("Visualizza uguali"), &DlgAnalizzaDati::on_btnVisualizza_clicked);
    add(QStringLiteral("Visualizza contengono..."),
        &DlgAnalizzaDati::on_btnVisualizzaContengono_clicked);
    add(QStringLiteral("Visualizza iniziano per..."),
        &DlgAnalizzaDati::on_btnVisualizzaInizianoPer_clicked);
    menu->addSeparator();
    add(QStringLiteral("Nascondi uguali"), &DlgAnalizzaDati::on_btnNascondi_clicked);
    add(QStringLiteral("Nascondi contengono..."), &DlgAnalizzaDati::on_btnNascondiContengono_clicked);
    add(QStringLiteral("Nascondi iniziano per..."),
        &DlgAnalizzaDati::on_btnNascondiInizianoPer_clicked);
    menu->addSeparator();
    add(QStringLiteral("Raggruppa"), &DlgAnalizzaDati::on_btnRaggruppa_clicked);
    add(QStringLiteral("Espandi"), &DlgAnalizzaDati::on_btnEspandi_clicked);
    add(QStringLiteral("Espandi tutti"), &DlgAnalizzaDati::on_btnEspandiTutti_clicked);
    menu->addSeparator();
    add(QStringLiteral("Copia"), &DlgAnalizzaDati::on_contextMenu_copy);
    return menu;
}

void DlgAnalizzaDati::on_tableView_customContextMenuRequested(const QPoint &pos)
{
    // exec() blocks until the menu closes, so the menu outlives the chosen action's handler and is
    // destroyed on return.
    const std::unique_ptr<QMenu> menu = CreaMenuContestuale();
    // The position counts from the cell area, while mapToGlobal below starts at the whole view,
    // headers included. With headers 40 wide and 25 high, a click at (100, 50) becomes (130, 65),
    // ten pixels up and left of the pointer.
    const QPoint moved = pos + QPoint(ui.tableView->verticalHeader()->width() - 10,
                                      ui.tableView->horizontalHeader()->height() - 10);
    menu->exec(ui.tableView->mapToGlobal(moved));
}

// Puts one cell on each line in selection order, with no tabs or quoting, so cells of the same row
// also end up on separate lines.
void DlgAnalizzaDati::on_contextMenu_copy()
{
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard || !ui.tableView->selectionModel())
        return;
    // Read through the view's own model, so the cells copied are the ones shown, whatever the
    // filters hide or the grouping shows.
    QString text;
    for (const QModelIndex &index : ui.tableView->selectionModel()->selectedIndexes()) {
        if (!text.isEmpty())
            text.append(QLatin1Char('\n'));
        text.append(index.data(Qt::DisplayRole).toString());
    }
    clipboard->setText(text, QClipboard::Clipboard);
}

// Copies the whole filtered table, whatever is selected. It reads the proxy directly, so a grouped
// view still yields the ungrouped rows.
std::unique_ptr<QMimeData> DlgAnalizzaDati::CreaDatiCopia() const
{
    auto mime = std::make_unique<QMimeData>();
    mime->setData(kFormatAppName, QCoreApplication::applicationName().toLatin1());
    mime->setData(kFormatAppPid, QByteArray::number(QCoreApplication::applicationPid()));
    mime->setData(kFormatTableId, QByteArray::number(m_idTabella));

    QString text;
    QString html = QStringLiteral("<html><body><table>");
    QString rtf;
    const int rows = proxy->rowCount();
    const int columns = proxy->columnCount();
    // Writes one row in all three forms at once, so they cannot differ in rows or cells. The
    // argument is a function from column number to text, which lets the header and the data rows
    // share this code.
    const auto addRow = [&](const auto &cellText) {
        html.append(QLatin1String("<tr>"));
        rtf.append(QLatin1String("\\trowd \n"));
        for (int c = 0; c < columns; ++c) {
            const QString cell = cellText(c);
            AppendTextCell(text, cell);
            // Tabs stand between cells and not after the last: two cells a and b give a, tab, b
            // and the line break.
            if (c + 1 < columns)
                text.append(QLatin1Char('\t'));
            html.append(QLatin1String("<td>"));
            html.append(CStringW::XmlEscapeText(cell));
            html.append(QLatin1String("</td>"));
            rtf.append(QLatin1String("\\intbl "));
            if (!cell.isEmpty()) {
                AppendRtfText(rtf, cell);
                rtf.append(QLatin1Char(' '));
            }
            rtf.append(QLatin1String("\\cell \n"));
        }
        text.append(QLatin1Char('\n'));
        html.append(QLatin1String("</tr>"));
        rtf.append(QLatin1String("\\row \n"));
    };
    addRow([this](int c) { return proxy->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(); });
    // By now the three strings hold just the header row, and their lengths serve as the estimate
    // for every row.
    if (rows > 0) {
        // Room for the rest by the header's size, so the texts do not grow step by step.
        const qint64 factor = qint64(rows) + 1;
        // The 64-bit factor keeps the product from overflowing. Below 2^28 the doubled size still
        // fits an int; above it nothing is reserved and the string grows as needed. A header of 50
        // characters over 1000 rows reserves 50 * 1001 * 2 = 100100.
        if (text.size() * factor < (1 << 28))
            text.reserve(int(text.size() * factor * 2));
        if (html.size() * factor < (1 << 28))
            html.reserve(int(html.size() * factor * 2));
        if (rtf.size() * factor < (1 << 28))
            rtf.reserve(int(rtf.size() * factor * 2));
    }
    for (int r = 0; r < rows; ++r)
        addRow([this, r](int c) { return proxy->index(r, c).data(Qt::DisplayRole).toString(); });
    if (!text.isEmpty())
        text.chop(1);
    html.append(QLatin1String("</table></body></html>"));

    mime->setText(text);
    mime->setHtml(html);
    mime->setData(kFormatRtf, rtf.toLatin1());
    return mime;
}

void DlgAnalizzaDati::on_btnCopyToClipboard_clicked()
{
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard)
        return;
    // The clipboard takes ownership of the data, hence release(); keeping the pointer would delete
    // it twice.
    clipboard->setMimeData(CreaDatiCopia().release(), QClipboard::Clipboard);
}
