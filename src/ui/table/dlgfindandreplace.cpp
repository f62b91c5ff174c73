/*
 * Runs a find or replace dialog over a table view. Each click copies the form into m_state, lets
 * the view search or replace from that state, then shows the cell reached and moves
 * m_state.corrente to trovato. The click slots first take m_guard, while TrovaSuccessivo and
 * SostituisciTutto do the work without taking it. The view is checked for null before use, because
 * a guarded pointer clears itself when the view is destroyed.
 */
#include "dlgfindandreplace.h"

#include "appglobals.h"
#include "appmsg.h"
#include "kdtabdati.h"
#include "msgmgr.h"
#include "tabdatiview.h"
#include "waittool.h"

#include <QCloseEvent>
#include <QCompleter>
#include <QLineEdit>

#include <limits>

namespace {

// Each text once, the newest at the end; the lists have no length limit.
void Remember(QStringList &list, const QString &text)
{
    if (text.isEmpty())
        return;
    // Removing before appending moves a repeated text to the newest place: with a, b, c stored,
    // remembering a gives b, c, a.
    list.removeAll(text);
    list.append(text);
}

// The history newest first, then the current text on top; equal entries are kept.
void FillHistory(QComboBox *combo, const QStringList &history, const QString &text)
{
    combo->clear();
    // Inserting at index 0 each time reverses the stored order: history a, b with current text c
    // is listed as c, b, a. With an empty current text the newest history entry ends up selected.
    for (const QString &entry : history) {
        if (!entry.isEmpty())
            combo->insertItem(0, entry);
    }
    if (!text.isEmpty())
        combo->insertItem(0, text);
    combo->setCurrentIndex(0);
}

// The form makes both combos editable; typed texts are matched with their case.
void MatchCase(QComboBox *combo)
{
    combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
}

} // namespace

DlgFindAndReplace::DlgFindAndReplace(StruFindReplace &state, TabDatiView *view)
    : DlgBase(view), m_state(state), m_view(view)
{
    setupUi(this);
    MatchCase(searchTextComboBox);
    MatchCase(replaceWithComboBox);
    // The corners of the area are kept apart from m_state, because LeggiDatiDialog overwrites
    // inizio and fine when the area box is clear. Ticking it again can then bring the same area
    // back. Without an area at opening the box stays disabled.
    m_hasArea = state.soloSelezione;
    m_areaStart = state.inizio;
    m_areaEnd = state.fine;

    SetModo(state.sostituisci ? 1 : 0);
    selectedAreaOnlyCheckBox->setEnabled(m_hasArea);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::accepted, this,
            &DlgFindAndReplace::cancelPendingOperations);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::rejected, this,
            &DlgFindAndReplace::cancelPendingOperations);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgFindAndReplace::helpRequested);
    connect(findNextButton, &QPushButton::clicked, this, &DlgFindAndReplace::FindNextClicked);
    connect(replaceButton, &QPushButton::clicked, this, &DlgFindAndReplace::ReplaceClicked);
    connect(replaceAllButton, &QPushButton::clicked, this, &DlgFindAndReplace::ReplaceAllClicked);
    connect(this, &QDialog::accepted, this, &DlgFindAndReplace::LeggiDatiDialog);
    AggiornaDatiDlg();
}

DlgFindAndReplace::~DlgFindAndReplace()
{
    // The shown match was left out of the area's selection: the whole area is selected again.
    if (m_state.soloSelezione && m_view)
        m_view->selectPosizione(m_state.corrente, QItemSelectionModel::Select);
}

void DlgFindAndReplace::SetModo(int mode)
{
    // Only mode 1 shows the replace controls; any other value gives the plain find form. The
    // default button, which Enter presses, moves between Replace and Find along with it.
    m_mode = mode;
    const bool replace = mode == 1;
    setWindowTitle(replace ? tr("Find and replace") : tr("Find"));
    findNextButton->setText(replace ? tr("&Find next") : tr("&Find"));
    replaceWithLlabel->setVisible(replace);
    replaceWithComboBox->setVisible(replace);
    replaceButton->setVisible(replace);
    replaceAllButton->setVisible(replace);
    replaceButton->setDefault(replace);
    findNextButton->setDefault(!replace);
}

void DlgFindAndReplace::AggiornaDatiDlg()
{
    selectedAreaOnlyCheckBox->setChecked(m_state.soloSelezione);
    wholeWordsOnlyCheckBox->setChecked(m_state.paroleIntere);
    matchCaseCheckBox->setChecked(m_state.caseSensitivity != 0);
    FillHistory(searchTextComboBox, m_state.listaCerca, m_state.testoCerca);
    searchTextComboBox->lineEdit()->selectAll();
    FillHistory(replaceWithComboBox, m_state.listaSostituisci, m_state.testoSostituisci);
}

bool DlgFindAndReplace::LeggiDatiDialog()
{
    m_state.paroleIntere = wholeWordsOnlyCheckBox->isChecked();
    m_state.caseSensitivity = matchCaseCheckBox->isChecked() ? 1 : 0;
    m_state.soloSelezione = selectedAreaOnlyCheckBox->isChecked();
    m_state.testoCerca = searchTextComboBox->currentText();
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
    // In find mode the replacement text and its history stay as they were, since their combo is
    // hidden.
    if (m_mode == 1) {
        m_state.testoSostituisci = replaceWithComboBox->currentText();
        Remember(m_state.listaSostituisci, m_state.testoSostituisci);
    }
    return true;
}

void DlgFindAndReplace::MostraTrovato(const Posizione &shown, const Posizione &other)
{
    if (!m_view)
        return;
    if (m_state.soloSelezione) {
        // The cell shown before goes back into the selection first, then the new one is taken out.
        // If both are the same cell, this order leaves it deselected and so visible inside the
        // area.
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
    // The search starts one column to the right, so the match already shown is not found again:
    // from row 4, column 2 it starts at row 4, column 3.
    m_state.corrente = Posizione(previous.riga, previous.colonna + 1);
    if (m_view->TestoFindNext(m_state, false)) {
        MostraTrovato(m_state.trovato, previous);
        m_state.corrente = m_state.trovato;
        SetGlobalFindReplace(m_state);
        return true;
    }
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
    m_view->TestoReplaceAll(m_state);
    MostraTrovato(m_state.corrente, m_state.trovato);
    m_state.corrente = m_state.trovato;
    SetGlobalFindReplace(m_state);
}

bool DlgFindAndReplace::FindNextClicked()
{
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
    // The search goes on whatever TestoReplace returned. FindNextClicked cannot be called here:
    // this handler holds the non-recursive mutex, so its try-lock would fail and nothing would be
    // searched.
    TrovaSuccessivo();
}

void DlgFindAndReplace::ReplaceAllClicked()
{
    QtMutexTryLocker locker(&m_guard);
    if (!locker.IsLocked())
        return;
    SostituisciTutto();
}

void DlgFindAndReplace::cancelPendingOperations()
{
    WaitTool *tool = WaitTool::Instance();
    if (tool && tool->IsRunning())
        tool->Cancel();
}

void DlgFindAndReplace::closeEvent(QCloseEvent *event)
{
    // A search still running is told to stop before the base class handles the close.
    cancelPendingOperations();
    DlgBase::closeEvent(event);
}
