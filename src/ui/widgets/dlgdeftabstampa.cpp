/*
 * Builds the page setup dialog of a printed table and moves the values between its controls and a
 * private copy of the setup. The constructor copies what it is given, creates the controls and
 * calls AggiornaDatiDlg() to fill them. Ok emits accepted(), which runs LeggiDatiDialog() to write
 * the controls back into the copy; Cancel leaves the copy as it was. The margin boxes and the flag
 * check boxes sit in arrays, so their indexes must agree between building, filling and reading.
 */
#include "dlgdeftabstampa.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// Index into m_margins. The order is that of the marginControls table, not that of GetMarginiMm()
// and SetMarginiMm(), which take left, top, right, bottom.
enum Margin
{
    Left,
    Right,
    Top,
    Bottom
};

} // namespace

DlgDefTabStampa::DlgDefTabStampa(const DatiDefTabStampa &setup, bool blackAndWhite,
                                 const QString &viewName, QWidget *parent)
    : DlgBase(parent), m_name(viewName), m_setup(setup), m_blackAndWhite(blackAndWhite)
{
    setObjectName(QStringLiteral("DlgDefTabStampa"));
    setWindowModality(Qt::ApplicationModal);
    resize(365, 530);
    auto *layout = new QVBoxLayout(this);

    auto *headers = new QGridLayout;
    const auto addEdit = [this, headers](const QString &label, const QString &objectName) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(objectName);
        auto *caption = new QLabel(label, this);
        // The buddy lets the label's & shortcut move the focus to the edit.
        caption->setBuddy(edit);
        // Read once, before anything is added: an empty grid already counts one row, so the first
        // pair goes to row 1. Its label raises the count to 2, and asking again for the edit would
        // put it one row too low.
        const int row = headers->rowCount();
        headers->addWidget(caption, row, 0);
        headers->addWidget(edit, row, 1);
        return edit;
    };
    m_headerLeft = addEdit(tr("&Header left"), QStringLiteral("headerLeftEdit"));
    m_headerRight = addEdit(tr("H&eader right"), QStringLiteral("headerRightEdit"));
    layout->addLayout(headers);

    auto *marginsBox = new QGroupBox(tr("Margins"), this);
    marginsBox->setObjectName(QStringLiteral("marginsGroupBox"));
    auto *margins = new QGridLayout(marginsBox);
    // The texts are only marked for translation here; tr() translates them in the loop. The
    // entries must stay in the order of the Margin enum, because the loop index becomes the index
    // into m_margins. The column is that of the label, and the box goes one to the right, so the
    // boxes fill columns 1 and 3.
    const struct
    {
        const char *label;
        const char *name;
        int row;
        int column;
    } marginControls[4] = {
        {QT_TR_NOOP("&Left"), "marginLeftSpinBox", 0, 0},
        {QT_TR_NOOP("&Right"), "marginRightSpinBox", 0, 2},
        {QT_TR_NOOP("&Top"), "marginTopSpinBox", 1, 0},
        {QT_TR_NOOP("&Bottom"), "marginBottonSpinBox", 1, 2},
    };
    for (int i = 0; i < 4; ++i) {
        auto *box = new QDoubleSpinBox(marginsBox);
        box->setObjectName(QLatin1String(marginControls[i].name));
        box->setSuffix(QStringLiteral(" cm"));
        box->setSingleStep(0.1);
        // Two decimals of a centimetre are steps of 0.1 mm. A margin of 12.34 mm shows as 1.23 cm
        // and is stored as 12.3 mm after Ok, even if nobody touched it.
        box->setDecimals(2);
        box->setRange(0, 99.99);
        auto *caption = new QLabel(tr(marginControls[i].label), marginsBox);
        caption->setBuddy(box);
        margins->addWidget(caption, marginControls[i].row, marginControls[i].column);
        margins->addWidget(box, marginControls[i].row, marginControls[i].column + 1);
        m_margins[size_t(i)] = box;
    }
    // Creates the check box of one flag and files it under the flag's value. Filling and reading
    // go through all of m_flags without a null check, so each slot needs exactly one box made here
    // before AggiornaDatiDlg() runs; a new flag needs a new call or table entry.
    const auto makeFlag = [this](QWidget *parent, const QString &label, const QString &name,
                                 DatiDefTabStampa::Flag flag) {
        auto *box = new QCheckBox(label, parent);
        box->setObjectName(name);
        m_flags[size_t(flag)] = box;
        return box;
    };
    margins->addWidget(makeFlag(marginsBox, tr("&Shrink page to printable area"),
                                QStringLiteral("shrikToPrintableAreaCheckBox"),
                                DatiDefTabStampa::riduciAdAreaStampabile),
                       2, 0, 1, 4);
    layout->addWidget(marginsBox);

    auto *includeBox = new QGroupBox(tr("Include in printout"), this);
    includeBox->setObjectName(QStringLiteral("includeGroupBox"));
    auto *include = new QGridLayout(includeBox);
    const struct
    {
        const char *label;
        const char *name;
        DatiDefTabStampa::Flag flag;
    } includeControls[] = {
        {QT_TR_NOOP("&File headers"), "includeFileHeaderCheckBox", DatiDefTabStampa::intestazioniFile},
        {QT_TR_NOOP("Page &numbers"), "includePageNumbersCheckBox", DatiDefTabStampa::numeriPagina},
        {QT_TR_NOOP("&Page headers"), "includeTableHeadersCheckBox",
         DatiDefTabStampa::intestazioniPagina},
        {QT_TR_NOOP("Print ti&me"), "includePrintTimeCheckBox", DatiDefTabStampa::oraStampa},
        {QT_TR_NOOP("T&able name"), "includeAutoTextCheckBox", DatiDefTabStampa::nomeTabella},
        {QT_TR_NOOP("Print &date"), "includePrintDateCheckBox", DatiDefTabStampa::dataStampa},
        {QT_TR_NOOP("&Column headers"), "includeColumnHeadersCheckBox",
         DatiDefTabStampa::intestazioniColonne},
        {QT_TR_NOOP("Ro&w numbers"), "includeRowNumbersCheckBox", DatiDefTabStampa::numeriRiga},
        {QT_TR_NOOP("Large f&ont"), "useLargeFontCheckBox", DatiDefTabStampa::caratteriGrandi},
        {QT_TR_NOOP("&Grid"), "includeGridCheckBox", DatiDefTabStampa::griglia},
        {QT_TR_NOOP("Page brea&k"), "includePageBreakCheckBox", DatiDefTabStampa::saltoPagina},
    };
    // Places the boxes in two columns, row by row in table order: entry 0 goes to row 0, column 0,
    // entry 1 to row 0, column 1, and entry 10 to row 5, column 0. Moving an entry changes only
    // its place on screen, since the flag travels with it.
    int position = 0;
    for (const auto &control : includeControls) {
        include->addWidget(makeFlag(includeBox, tr(control.label), QLatin1String(control.name),
                                    control.flag),
                           position / 2, position % 2);
        ++position;
    }
    layout->addWidget(includeBox);

    auto *layoutBox = new QGroupBox(tr("Layout"), this);
    layoutBox->setObjectName(QStringLiteral("layoutGroupBox"));
    auto *layoutGrid = new QGridLayout(layoutBox);
    m_zoom = new QSpinBox(layoutBox);
    m_zoom->setObjectName(QStringLiteral("zoomSpinBox"));
    m_zoom->setSuffix(QStringLiteral(" %"));
    m_zoom->setMinimumWidth(60);
    auto *zoomLabel = new QLabel(tr("Font si&ze"), layoutBox);
    zoomLabel->setBuddy(m_zoom);
    layoutGrid->addWidget(zoomLabel, 0, 0);
    layoutGrid->addWidget(m_zoom, 0, 1);
    // Not one of the flags: this choice is kept in the sign of nZoom.
    m_shrinkToWidth = new QCheckBox(tr("&Shrink to page width"), layoutBox);
    m_shrinkToWidth->setObjectName(QStringLiteral("shrinkToPageWidthCheckBox"));
    layoutGrid->addWidget(m_shrinkToWidth, 1, 0, 1, 2);
    layoutGrid->addWidget(makeFlag(layoutBox, tr("As on scr&een"),
                                   QStringLiteral("asOnScreenCheckBox"),
                                   DatiDefTabStampa::comeSchermo),
                          2, 0, 1, 2);
    layout->addWidget(layoutBox);

    m_printBlackAndWhite = new QCheckBox(tr("&Print black and white"), this);
    m_printBlackAndWhite->setObjectName(QStringLiteral("printInBlackAndWhiteCheckBox"));
    layout->addWidget(m_printBlackAndWhite);
    m_landscape = new QCheckBox(tr("Print lan&dscape"), this);
    m_landscape->setObjectName(QStringLiteral("printLandscapeCheckBox"));
    layout->addWidget(m_landscape);
    layout->addStretch(1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttonRow->addWidget(buttons);
    layout->addLayout(buttonRow);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &DlgDefTabStampa::helpRequested);
    // accepted() is emitted inside accept(), so the values are in the copy before exec() returns.
    // The signal ignores the bool result, so returning false would not keep the dialog open.
    connect(this, &QDialog::accepted, this, &DlgDefTabStampa::LeggiDatiDialog);
    // A view named "Sales" gives the title "Page Setup [Sales]"; an empty name adds no brackets.
    QString title = tr("Page Setup");
    if (!m_name.isEmpty())
        title += QStringLiteral(" [") + m_name + QLatin1Char(']');
    setWindowTitle(title);
    // Has to precede the filling: with the spin box's default maximum of 99, a zoom of 100 would
    // be cut to 99.
    m_zoom->setRange(20, 400);
    AggiornaDatiDlg();
}

// Copies the setup into the controls. The range of the zoom box and all the flag boxes must exist
// by now.
void DlgDefTabStampa::AggiornaDatiDlg()
{
    m_headerLeft->setText(m_setup.testi[DatiDefTabStampa::intestazioneSinistra]);
    m_headerRight->setText(m_setup.testi[DatiDefTabStampa::intestazioneDestra]);
    double left = 0, top = 0, right = 0, bottom = 0;
    // The setup keeps millimetres and the boxes show centimetres, hence the division by 10: 25 mm
    // appears as 2.5 cm.
    m_setup.GetMarginiMm(left, top, right, bottom);
    // The boxes clamp what they cannot show; it is stored clamped only once accepted.
    m_margins[Left]->setValue(left / 10);
    m_margins[Right]->setValue(right / 10);
    m_margins[Top]->setValue(top / 10);
    m_margins[Bottom]->setValue(bottom / 10);
    // A negative zoom means shrink to page width, and its absolute value is the percentage: -80
    // ticks the box and shows 80 %. A zoom of 0 leaves the box unticked and shows the minimum, 20
    // %.
    m_shrinkToWidth->setChecked(m_setup.nZoom < 0);
    m_zoom->setValue(std::abs(m_setup.nZoom));
    for (size_t i = 0; i < m_flags.size(); ++i)
        m_flags[i]->setChecked(m_setup.flags[i]);
    m_printBlackAndWhite->setChecked(m_blackAndWhite);
    m_landscape->setChecked(m_setup.stampaOrizzontale);
}

// The reverse of AggiornaDatiDlg(); a value added to one must be added to the other. It checks
// nothing, because the boxes keep their values in range, and so returns true.
bool DlgDefTabStampa::LeggiDatiDialog()
{
    m_setup.testi[DatiDefTabStampa::intestazioneSinistra] = m_headerLeft->text();
    m_setup.testi[DatiDefTabStampa::intestazioneDestra] = m_headerRight->text();
    m_setup.SetMarginiMm(m_margins[Left]->value() * 10, m_margins[Top]->value() * 10,
                         m_margins[Right]->value() * 10, m_margins[Bottom]->value() * 10);
    // Puts the sign back: 80 % with the box ticked is stored as -80. The minimum of 20 keeps the
    // number away from 0, where the sign would be lost.
    m_setup.nZoom = m_shrinkToWidth->isChecked() ? -m_zoom->value() : m_zoom->value();
    for (size_t i = 0; i < m_flags.size(); ++i)
        m_setup.flags[i] = m_flags[i]->isChecked();
    // Kept beside the setup rather than in it, as it was passed to the constructor.
    m_blackAndWhite = m_printBlackAndWhite->isChecked();
    m_setup.stampaOrizzontale = m_landscape->isChecked();
    return true;
}
