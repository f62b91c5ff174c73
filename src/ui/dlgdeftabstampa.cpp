/*
 * Lets the user edit the page setup of a printed table. The constructor fills the widgets from the
 * given setup, and the result is later built by laying the widget values over the copy kept at the
 * start. Labels, widgets and setup entries are matched by index alone, so their arrays must keep
 * the same order.
 */
#include "dlgdeftabstampa.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstdlib>

DlgDefTabStampa::DlgDefTabStampa(const DatiDefTabStampa &setup, bool blackAndWhite,
                                 const QString &viewName, QWidget *parent)
    : DlgBase(parent), m_setup(setup)
{
    QString title = tr("Page Setup");
    // A view called Base gives the title Page Setup [Base]; an empty name leaves out the brackets.
    if (!viewName.isEmpty())
        title += QStringLiteral(" [") + viewName + QLatin1Char(']');
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);

    auto *page = new QFormLayout;
    m_landscape = new QCheckBox(tr("Print lan&dscape"), this);
    m_landscape->setChecked(setup.stampaOrizzontale);
    page->addRow(m_landscape);
    m_zoom = new QSpinBox(this);
    m_zoom->setRange(20, 400);
    m_zoom->setSuffix(QStringLiteral("%"));
    // The sign of nZoom carries the shrink option and its absolute value the percentage: -80 shows
    // 80 with the shrink box checked. The range has to be set first, because the spin box clamps
    // to it; a stored 0 shows as 20.
    m_zoom->setValue(std::abs(setup.nZoom));
    page->addRow(tr("Font si&ze"), m_zoom);
    m_shrinkToWidth = new QCheckBox(tr("&Shrink to page width"), this);
    m_shrinkToWidth->setChecked(setup.nZoom < 0);
    page->addRow(m_shrinkToWidth);
    double margins[4];
    setup.GetMarginiMm(margins[0], margins[1], margins[2], margins[3]);
    const QString marginLabels[4] = {tr("Left margin"), tr("Top margin"), tr("Right margin"),
                                     tr("Bottom margin")};
    for (int i = 0; i < 4; ++i) {
        m_margins[i] = new QDoubleSpinBox(this);
        m_margins[i]->setRange(0, 200);
        // A margin of 12.34 mm is rounded to 12.3 and comes back as 12.3 even if the user leaves
        // it alone.
        m_margins[i]->setDecimals(1);
        m_margins[i]->setSuffix(QStringLiteral(" mm"));
        m_margins[i]->setValue(margins[i]);
        page->addRow(marginLabels[i], m_margins[i]);
    }
    layout->addLayout(page);

    auto *options = new QGroupBox(tr("Print"), this);
    auto *grid = new QGridLayout(options);
    const QString flagLabels[DatiDefTabStampa::NumeroFlags] = {
        tr("&Shrink page to printable area"), tr("&File headers"), tr("&Page headers"),
        tr("T&able name"), tr("&Column headers"), tr("Page &numbers"), tr("Print ti&me"),
        tr("Print &date"), tr("Ro&w numbers"), tr("&Grid"), tr("Large f&ont"), tr("Page brea&k"),
        tr("As on scr&een")};
    for (int i = 0; i < DatiDefTabStampa::NumeroFlags; ++i) {
        m_flags[size_t(i)] = new QCheckBox(flagLabels[i], options);
        m_flags[size_t(i)]->setChecked(setup.flags[size_t(i)]);
        // Columns of seven rows, filled downwards: index 9 goes to row 2, column 1.
        grid->addWidget(m_flags[size_t(i)], i % 7, i / 7);
    }
    layout->addWidget(options);

    auto *texts = new QFormLayout;
    const QString textLabels[4] = {tr("&Header left"), tr("H&eader right"), tr("Table header left"),
                                   tr("Table header right")};
    for (int i = 0; i < 4; ++i) {
        m_texts[size_t(i)] = new QLineEdit(setup.testi[size_t(i)], this);
        texts->addRow(textLabels[i], m_texts[size_t(i)]);
    }
    layout->addLayout(texts);

    m_blackAndWhite = new QCheckBox(tr("&Print black and white"), this);
    m_blackAndWhite->setChecked(blackAndWhite);
    layout->addWidget(m_blackAndWhite);

    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &DlgDefTabStampa::helpRequested);
    layout->addWidget(buttons);
}

// Starts from the copy so that a setup field without a widget here keeps the value it came with.
DatiDefTabStampa DlgDefTabStampa::GetDatiDefTabStampa() const
{
    DatiDefTabStampa setup = m_setup;
    setup.stampaOrizzontale = m_landscape->isChecked();
    // Joins the two widgets into one signed number again: 80 with shrinking becomes -80. The
    // minimum of 20 rules out 0, which could not carry the sign.
    setup.nZoom = m_shrinkToWidth->isChecked() ? -m_zoom->value() : m_zoom->value();
    setup.SetMarginiMm(m_margins[0]->value(), m_margins[1]->value(), m_margins[2]->value(),
                       m_margins[3]->value());
    for (size_t i = 0; i < m_flags.size(); ++i)
        setup.flags[i] = m_flags[i]->isChecked();
    for (size_t i = 0; i < m_texts.size(); ++i)
        setup.testi[i] = m_texts[i]->text();
    return setup;
}

// Read apart from the setup, as the value also comes in through its own constructor argument.
bool DlgDefTabStampa::GetStampaBW() const
{
    return m_blackAndWhite->isChecked();
}
