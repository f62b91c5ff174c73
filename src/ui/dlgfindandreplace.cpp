/*
 * Drives find and replace over a table view through a search state shared by reference with the
 * caller. Each action first copies the widgets into that state, then lets the view search or
 * replace, shows the resulting cell and publishes the state program-wide. The three button
 * handlers share one lock, so a second action cannot start while one is running. Closing the
 * dialog also asks a running operation to stop.
 */
#include "dlgfindandreplace.h"

#include "appglobals.h"
#include "appmsg.h"
#include "kdtabdati.h"
#include "msgmgr.h"
#include "tabdatiview.h"
#include "waittool.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// Each text once, the newest at the end; the lists have no length limit.
void Remember(QStringList &list, const QString &text)
{
    // An empty text is not recorded. With a, b, c in the list, using a again gives b, c, a.
    if (text.isEmpty())
        return;
    list.removeAll(text);
    list.append(text);
}

// The history newest first, then the current text on top; equal entries are kept.
void FillHistory(QComboBox *combo, const QStringList &history, const QString &text)
{
    // Each entry goes in at row 0, so reading the history from its oldest end leaves the newest on
    // top: a, b with the current text c is shown as c, b, a.
    combo->clear();
    for (const QString &entry : history) {
        if (!entry.isEmpty())
            combo->insertItem(0, entry);
    }
    if (!text.isEmpty())
        combo->insertItem(0, text);
    // Row 0 fills the edit field with the current text or, when that is empty, with the newest
    // history entry.
    combo->setCurrentIndex(0);
}

QComboBox *HistoryCombo(QWidget *parent, const char *name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::InsertAtTop);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The width follows a minimum length and not the longest entry, so a long remembered text does
    // not stretch the dialog.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The completer exists only once the combo is editable, so this must come after setEditable.
    // By default it ignores case and could complete a typed text to an entry in other case, which
    // matters for a search that can match case.
    combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
    return combo;
}

} // namespace

DlgFindAndReplace::DlgFindAndReplace(StruFindReplace &state, TabDatiView *view)
    : DlgBase(view), m_state(state), m_view(view)
{
    setObjectName(QStringLiteral("DlgFindAndReplace"));
    resize(493, 240);
    // The area is saved because reading the dialog with the area box unchecked overwrites both
    // corners in the state. Checking the box again then brings the original area back.
    m_hasArea = state.soloSelezione;
    m_areaStart = state.inizio;
    m_areaEnd = state.fine;

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(40);
    m_search = HistoryCombo(this, "searchTextComboBox");
    auto *searchLabel = new QLabel(tr("Search &text"), this);
    searchLabel->setObjectName(QStringLiteral("searchTextLabel"));
    searchLabel->setBuddy(m_search);
    m_replace = HistoryCombo(this, "replaceWithComboBox");
    m_replaceLabel = new QLabel(tr("Replace wit&h"), this);
    m_replaceLabel->setObjectName(QStringLiteral("replaceWithLlabel"));
    m_replaceLabel->setBuddy(m_replace);
    grid->addWidget(searchLabel, 0, 0);
    grid->addWidget(m_search, 0, 1);
    grid->addWidget(m_replaceLabel, 1, 0);
    grid->addWidget(m_replace, 1, 1);
    layout->addLayout(grid);

    auto *options = new QGroupBox(tr("Options"), this);
    options->setObjectName(QStringLiteral("groupBox"));
    auto *optionsLayout = new QVBoxLayout(options);
    m_wholeWords = new QCheckBox(tr("Whole &words only"), options);
    m_wholeWords->setObjectName(QStringLiteral("wholeWordsOnlyCheckBox"));
    m_matchCase = new QCheckBox(tr("&Match case"), options);
    m_matchCase->setObjectName(QStringLiteral("matchCaseCheckBox"));
    m_selectedArea = new QCheckBox(tr("Selected area onl&y"), options);
    m_selectedArea->setObjectName(QStringLiteral("selectedAreaOnlyCheckBox"));
    optionsLayout->addWidget(m_wholeWords);
    optionsLayout->addWidget(m_matchCase);
    optionsLayout->addWidget(m_selectedArea);
    optionsLayout->addStretch();
    layout->addWidget(options);

    auto *row = new QHBoxLayout;
    row->addStretch();
    m_replaceAll = new QPushButton(tr("Replace &all"), this);
    m_replaceAll->setObjectName(QStringLiteral("replaceAllButton"));
    m_replaceOne = new QPushButton(tr("&Replace"), this);
    m_replaceOne->setObjectName(QStringLiteral("replaceButton"));
    m_findNext = new QPushButton(tr("&Find next"), this);
    m_findNext->setObjectName(QStringLiteral("findNextButton"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    row->addWidget(m_replaceAll);
    row->addWidget(m_replaceOne);
    row->addSpacing(20);
    row->addWidget(m_findNext);
    row->addWidget(buttons);
    layout->addLayout(row);
    setTabOrder(m_search, m_replace);
    setTabOrder(m_replace, m_wholeWords);
    setTabOrder(m_wholeWords, m_matchCase);
    setTabOrder(m_matchCase, m_selectedArea);
    setTabOrder(m_selectedArea, m_replaceAll);
    setTabOrder(m_replaceAll, m_replaceOne);
    setTabOrder(m_replaceOne, m_findNext);
    setTabOrder(m_findNext, buttons);

    // This needs the labels and buttons to exist, since it changes their text, visibility and
    // default role.
    SetModo(state.sostituisci ? 1 : 0);
    // Without an area at opening the box is unchecked and disabled, so the saved corners are not
    // used.
    m_selectedArea->setEnabled(m_hasArea);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this,
            &DlgFindAndReplace::cancelPendingOperations);
    // Slots run in the order of connection: the dialog is rejected first, then a running operation
    // is told to stop.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::rejected, this,
            &DlgFindAndReplace::cancelPendingOperations);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &DlgFindAndReplace::helpRequested);
    connect(m_findNext, &QPushButton::clicked, this, &DlgFindAndReplace::FindNextClicked);
    connect(m_replaceOne, &QPushButton::clicked, this, &DlgFindAndReplace::ReplaceClicked);
    connect(m_replaceAll, &QPushButton::clicked, this, &DlgFindAndReplace::ReplaceAllClicked);
    connect(this, &QDialog::accepted, this, &DlgFindAndReplace::LeggiDatiDialog);
    AggiornaDatiDlg();
}

// Reads the state, so the caller's object must outlive the dialog. The view pointer is tested
// because the view may already be gone.
DlgFindAndReplace::~DlgFindAndReplace()
{
    // The shown match was left out of the area's selection: the whole area is selected again.
    if (m_state.soloSelezione && m_view)
        m_view->selectPosizione(m_state.corrente, QItemSelectionModel::Select);
}

// Mode 1 is find and replace, other values are find only. The stored mode also decides whether
// LeggiDatiDialog takes over the replacement text. The default button follows it, so Enter
// replaces in one mode and searches in the other.
void DlgFindAndReplace::SetModo(int mode)
{
    m_mode = mode;
    const bool replace = mode == 1;
    setWindowTitle(replace ? tr("Find and replace") : tr("Find"));
    m_findNext->setText(replace ? tr("&Find next") : tr("&Find"));
    m_replaceLabel->setVisible(replace);
    m_replace->setVisible(replace);
    m_replaceOne->setVisible(replace);
    m_replaceAll->setVisible(replace);
    m_replaceOne->setDefault(replace);
    m_findNext->setDefault(!replace);
}

// Copies the state into the widgets, the reverse of LeggiDatiDialog.
void DlgFindAndReplace::AggiornaDatiDlg()
{
    m_selectedArea->setChecked(m_state.soloSelezione);
    m_wholeWords->setChecked(m_state.paroleIntere);
    m_matchCase->setChecked(m_state.caseSensitivity != 0);
    FillHistory(m_search, m_state.listaCerca, m_state.testoCerca);
    // Selecting the text lets the user type a new one straight over it; it has to follow the
    // filling, which sets the field.
    m_search->lineEdit()->selectAll();
    FillHistory(m_replace, m_state.listaSostituisci, m_state.testoSostituisci);
}

// Copies the widgets into the state and adds the texts to the histories. Calling it twice in a row
// changes nothing more, because a repeated text only moves to the end where it already is.
bool DlgFindAndReplace::LeggiDatiDialog()
{
    m_state.paroleIntere = m_wholeWords->isChecked();
    m_state.caseSensitivity = m_matchCase->isChecked() ? 1 : 0;
    m_state.soloSelezione = m_selectedArea->isChecked();
    m_state.testoCerca = m_search->currentText();
    Remember(m_state.listaCerca, m_state.testoCerca);
    if (m_state.soloSelezione) {
        m_state.inizio = m_areaStart;
        m_state.fine = m_areaEnd;
    } else {
        // The whole table; the view clamps the corners to its rows and columns.
        m_state.inizio = Posizione(0, 0);
        m_state.fine =
            Posizione(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    }
    // In find mode the replacement text and its history keep their earlier values.
    if (m_mode == 1) {
        m_state.testoSostituisci = m_replace->currentText();
        Remember(m_state.listaSostituisci, m_state.testoSostituisci);
    }
    return true;
}

// Inside a selected area the shown cell stands out by being deselected, while the other cell is
// returned to the selection. Without an area the view simply goes to the cell.
void DlgFindAndReplace::MostraTrovato(const Posizione &shown, const Posizione &other)
{
    if (!m_view)
        return;
    if (m_state.soloSelezione) {
        // Selecting comes first: if both positions are the same cell, it still ends up deselected
        // and visible as the match.
        m_view->selectPosizione(other, QItemSelectionModel::Select);
        m_view->selectPosizione(shown, QItemSelectionModel::Deselect);
        m_view->selectPosizione(shown, QItemSelectionModel::Current);
    } else {
        m_view->gotoPosizione(shown);
    }
}

bool DlgFindAndReplace::TrovaSuccessivo()
{
    LeggiDatiDialog();
    if (!m_view)
        return false;
    const Posizione previous = m_state.corrente;
    // The search begins one column further on, so the cell just shown is not found again: from row
    // 3, column 2 it starts at row 3, column 3.
    m_state.corrente = Posizione(previous.riga, previous.colonna + 1);
    if (m_view->TestoFindNext(m_state, false)) {
        MostraTrovato(m_state.trovato, previous);
        m_state.corrente = m_state.trovato;
        // Published only after a match; a failed search leaves the program-wide state as it was.
        SetGlobalFindReplace(m_state);
        return true;
    }
    // Without a message manager the failure is reported by the return value alone. The document is
    // passed as null when the view has no table.
    if (MsgMgr *manager = ToolMgr::GetMsgMgr()) {
        KDTabDati *table = m_view->GetUnit();
        manager->AddMsgText(AppMsg(AppMsg::ERR_TESTONONTROV), m_state.testoCerca,
                            table ? table->GetDocument() : nullptr);
    }
    return false;
}

void DlgFindAndReplace::SostituisciTutto()
{
    LeggiDatiDialog();
    if (!m_view)
        return;
    // The view does the whole replacement on the state just read, and the positions in the state
    // are used afterwards to show the outcome. Publishing follows without a test for a match,
    // unlike in TrovaSuccessivo.
    m_view->TestoReplaceAll(m_state);
    MostraTrovato(m_state.corrente, m_state.trovato);
    m_state.corrente = m_state.trovato;
    SetGlobalFindReplace(m_state);
}

bool DlgFindAndReplace::FindNextClicked()
{
    // Tries the lock without waiting: a click that arrives while a handler is still running is
    // dropped, where waiting on the same thread could block for good. The lock is held until the
    // handler returns.
    QtMutexTryLocker locker(&m_guard);
    if (!locker.IsLocked())
        return false;
    return TrovaSuccessivo();
}

void DlgFindAndReplace::ReplaceClicked()
{
    QtMutexTryLocker locker(&m_guard);
    if (!locker.IsLocked())
        return;
    LeggiDatiDialog();
    if (!m_view)
        return;
    (void)m_view->TestoReplace(m_state);
    // Moves on to the next match whatever TestoReplace returned. TrovaSuccessivo does not take the
    // lock itself, so it can be called while this handler holds it.
    TrovaSuccessivo();
}

void DlgFindAndReplace::ReplaceAllClicked()
{
    QtMutexTryLocker locker(&m_guard);
    if (!locker.IsLocked())
        return;
    SostituisciTutto();
}

// Does nothing unless a wait tool exists and is running.
void DlgFindAndReplace::cancelPendingOperations()
{
    WaitTool *tool = WaitTool::Instance();
    if (tool && tool->IsRunning())
        tool->Cancel();
}

// The window's own close button does not go through the button box, so the cancelling is repeated
// here, before the base class handles the event.
void DlgFindAndReplace::closeEvent(QCloseEvent *event)
{
    cancelPendingOperations();
    DlgBase::closeEvent(event);
}
