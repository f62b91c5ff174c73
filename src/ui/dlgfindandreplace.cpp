#include "dlgfindandreplace.h"

#include "appglobals.h"
#include "appmsg.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "msgmgr.h"
#include "tabdatiview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Newest first, each text once.
void Remember(QStringList &list, const QString &text)
{
    if (text.isEmpty())
        return;
    list.removeAll(text);
    list.prepend(text);
}
} // namespace

DlgFindAndReplace::DlgFindAndReplace(StruFindReplace &state, TabDatiView *view)
    : DlgBase(view), m_state(state), m_view(view)
{
    setWindowTitle(state.sostituisci ? tr("Find and replace") : tr("Find"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_search = new QComboBox(this);
    m_search->setEditable(true);
    m_search->addItems(state.listaCerca);
    m_search->setEditText(state.testoCerca);
    form->addRow(tr("&Find"), m_search);
    m_replace = new QComboBox(this);
    m_replace->setEditable(true);
    m_replace->addItems(state.listaSostituisci);
    m_replace->setEditText(state.testoSostituisci);
    m_replace->setVisible(state.sostituisci);
    if (state.sostituisci)
        form->addRow(tr("&Replace with"), m_replace);
    m_matchCase = new QCheckBox(tr("&Match case"), this);
    m_matchCase->setChecked(state.caseSensitivity == 1);
    form->addRow(m_matchCase);
    m_wholeWords = new QCheckBox(tr("&Whole words"), this);
    m_wholeWords->setChecked(state.paroleIntere);
    form->addRow(m_wholeWords);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_findNext = buttons->addButton(tr("Find &next"), QDialogButtonBox::ActionRole);
    m_findNext->setDefault(true);
    m_replaceOne = buttons->addButton(tr("Re&place"), QDialogButtonBox::ActionRole);
    m_replaceAll = buttons->addButton(tr("Replace &all"), QDialogButtonBox::ActionRole);
    m_replaceOne->setVisible(state.sostituisci);
    m_replaceAll->setVisible(state.sostituisci);
    connect(m_findNext, &QPushButton::clicked, this, &DlgFindAndReplace::TrovaSuccessivo);
    connect(m_replaceOne, &QPushButton::clicked, this, &DlgFindAndReplace::Sostituisci);
    connect(m_replaceAll, &QPushButton::clicked, this, &DlgFindAndReplace::SostituisciTutto);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void DlgFindAndReplace::LeggiDatiDialog()
{
    const int caseSensitivity = m_matchCase->isChecked() ? 1 : 0;
    if (m_search->currentText() != m_state.testoCerca ||
        caseSensitivity != m_state.caseSensitivity ||
        m_wholeWords->isChecked() != m_state.paroleIntere)
        m_matchShown = false;
    m_state.testoCerca = m_search->currentText();
    m_state.testoSostituisci = m_replace->currentText();
    m_state.caseSensitivity = m_matchCase->isChecked() ? 1 : 0;
    m_state.paroleIntere = m_wholeWords->isChecked();
    Remember(m_state.listaCerca, m_state.testoCerca);
    if (m_state.sostituisci)
        Remember(m_state.listaSostituisci, m_state.testoSostituisci);
}

void DlgFindAndReplace::MostraTrovato()
{
    if (!m_view || !m_view->tableModel())
        return;
    const QModelIndex found =
        m_view->tableModel()->index(m_state.trovato.riga, m_state.trovato.colonna);
    if (!found.isValid())
        return;
    m_view->tableView()->selectionModel()->setCurrentIndex(found,
                                                           QItemSelectionModel::ClearAndSelect);
    m_view->tableView()->scrollTo(found);
}

void DlgFindAndReplace::TrovaSuccessivo()
{
    if (!m_view)
        return;
    LeggiDatiDialog();
    m_matchShown = false;
    if (m_view->TestoFindNext(m_state, false)) {
        m_matchShown = true;
        MostraTrovato();
        SetGlobalFindReplace(m_state);
        m_state.corrente = Posizione(m_state.trovato.riga, m_state.trovato.colonna + 1);
        return;
    }
    if (MsgMgr *manager = ToolMgr::GetMsgMgr()) {
        KDTabDati *table = m_view->GetUnit();
        manager->AddMsgText(AppMsg(AppMsg::ERR_TESTONONTROV), m_state.testoCerca,
                            table ? table->GetDocument() : nullptr);
    }
}

void DlgFindAndReplace::Sostituisci()
{
    if (!m_view)
        return;
    LeggiDatiDialog();
    // The match shown last is replaced, then the next one is looked for; without one shown
    // the first click only finds.
    if (!m_matchShown) {
        TrovaSuccessivo();
        return;
    }
    const Posizione next = m_state.corrente;
    m_state.corrente = m_state.trovato;
    if (m_view->TestoReplace(m_state))
        m_state.corrente = Posizione(m_state.trovato.riga, m_state.trovato.colonna + 1);
    else
        m_state.corrente = next;
    TrovaSuccessivo();
}

void DlgFindAndReplace::SostituisciTutto()
{
    if (!m_view)
        return;
    LeggiDatiDialog();
    m_view->TestoReplaceAll(m_state);
    SetGlobalFindReplace(m_state);
}
