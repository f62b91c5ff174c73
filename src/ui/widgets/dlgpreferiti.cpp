/*
 * Puts a WidgetPreferiti above a row of buttons and keeps Open and Apply in step with it. The
 * widget's two signals end in AggiornaStatoBottoni, which reads the state afresh instead of
 * tracking it. Open and Apply share SalvaPreferiti; Open also accepts the dialog.
 */
#include "dlgpreferiti.h"

#include "ipreferiti.h"
#include "widgetpreferiti.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

DlgPreferiti::DlgPreferiti(IPreferiti *store, IParametriEditor *editor, QWidget *parent)
    : DlgBase(parent), m_store(store)
{
    setObjectName(QStringLiteral("DlgPreferiti"));
    setWindowTitle(tr("Compositions %1").arg(store ? store->GetTitolo() : QString()));
    m_widget = new WidgetPreferiti(store, editor, this);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel |
                                         QDialogButtonBox::Help | QDialogButtonBox::Apply,
                                     this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_widget);
    auto *bottom = new QHBoxLayout;
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bottom->addWidget(m_buttons);
    layout->addLayout(bottom);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &DlgPreferiti::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &DlgPreferiti::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &DlgPreferiti::helpRequested);
    // Slots run in the order they were connected: accept comes first, then the store is written,
    // both before exec returns to the caller.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &DlgPreferiti::SalvaPreferiti);
    // The box emits neither accepted nor rejected for Apply, so the button's own click is used.
    connect(m_buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &DlgPreferiti::SalvaPreferiti);
    connect(m_widget, &WidgetPreferiti::preferitiChanged, this,
            &DlgPreferiti::AggiornaStatoBottoni);
    connect(m_widget, &WidgetPreferiti::selectionChanged, this,
            &DlgPreferiti::AggiornaStatoBottoni);
    AggiornaStatoBottoni();
}

void DlgPreferiti::AggiornaStatoBottoni()
{
    // Apply follows the store's modified state, asked again after each save; without a store it
    // stays off.
    m_buttons->button(QDialogButtonBox::Apply)->setEnabled(m_store && m_store->IsModificato());
    m_buttons->button(QDialogButtonBox::Open)
        ->setEnabled(!m_widget->LeggiNomeSelezionato().isEmpty());
}

void DlgPreferiti::SalvaPreferiti()
{
    if (m_store)
        (void)m_store->Salva(true);
    AggiornaStatoBottoni();
}
