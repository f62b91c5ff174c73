/*
 * Two swatch labels mirror two colour strings of a column, and four buttons change them. Each
 * button slot checks the column pointer, changes the string and repaints the matching label
 * itself, so no full refresh follows a click. ColoraCampione does the painting both for the first
 * fill and for later changes.
 */
#include "tabcolori.h"

#include "colonnareport.h"

#include <QColorDialog>

TabColori::TabColori(ColonnaReport *colonna, QWidget *parent)
    : TabWidgetBase(parent), colonna(colonna)
{
    setupUi(this);
    connect(textColorPushButton, &QPushButton::clicked, this,
            &TabColori::CmButton_CambiaColoreTesto);
    connect(backgroundColorPushButton, &QPushButton::clicked, this,
            &TabColori::CmButton_CambiaColoreSfondo);
    connect(textColorResetPushButton, &QPushButton::clicked, this,
            &TabColori::CmButton_ResetColoreTesto);
    connect(backgroundColorResetPushButton, &QPushButton::clicked, this,
            &TabColori::CmButton_ResetColoreSfondo);
    AggiornaDatiDialog();
}

void TabColori::ColoraCampione(QLabel *campione, const QColor &colore)
{
    // The label's own background role is the one replaced, because that is the brush auto-fill
    // paints with.
    QPalette palette = campione->palette();
    palette.setBrush(QPalette::All, campione->backgroundRole(), QBrush(colore, Qt::SolidPattern));
    campione->setPalette(palette);
}

void TabColori::AggiornaDatiDialog()
{
    if (!colonna)
        return;
    const std::pair<QLabel *, const QString *> campioni[] = {
        {textColorLabel2, &colonna->coloreTesto},
        {backgroundColorLabel2, &colonna->coloreSfondo}};
    for (const auto &campione : campioni) {
        // Without auto-fill the label would not paint its background, and the palette colour would
        // stay invisible.
        campione.first->setAutoFillBackground(true);
        campione.first->setText(QString());
        // An empty field leaves the swatch as it is; the field itself is never touched here.
        if (!campione.second->isEmpty())
            ColoraCampione(campione.first, QColor(*campione.second));
    }
}

bool TabColori::LeggiDatiDialog()
{
    return true;
}

void TabColori::CambiaColore(QString &campo, QLabel *campione)
{
    const QColor iniziale = campo.isEmpty() ? QColor() : QColor(campo);
    const QColor colore =
        QColorDialog::getColor(iniziale, this, QString(), QColorDialog::DontUseNativeDialog);
    // A cancelled chooser returns an invalid colour; field and swatch then stay as they were.
    if (!colore.isValid())
        return;
    // Stored as "#rrggbb", so pure red becomes "#ff0000".
    campo = colore.name();
    ColoraCampione(campione, colore);
}

void TabColori::CmButton_CambiaColoreTesto()
{
    if (colonna)
        CambiaColore(colonna->coloreTesto, textColorLabel2);
}

void TabColori::CmButton_CambiaColoreSfondo()
{
    if (colonna)
        CambiaColore(colonna->coloreSfondo, backgroundColorLabel2);
}

void TabColori::CmButton_ResetColoreTesto()
{
    if (!colonna)
        return;
    colonna->coloreTesto.clear();
    // Painted here directly, because AggiornaDatiDialog skips empty fields and would leave the old
    // colour showing.
    ColoraCampione(textColorLabel2, Qt::transparent);
}

void TabColori::CmButton_ResetColoreSfondo()
{
    if (!colonna)
        return;
    colonna->coloreSfondo.clear();
    ColoraCampione(backgroundColorLabel2, Qt::transparent);
}
