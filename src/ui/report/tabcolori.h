#pragma once

#include "tabwidgetbase.h"
#include "ui_tabcolori.h"

class ColonnaReport;
class QLabel;

// The "Colors" page of the report-column properties: the column's text and background colour,
// each chosen in the colour chooser or put back to the style's default (an empty field). Every
// change is written into the column (not owned) at once, so cancelling the dialog keeps it
// unless the caller worked on a copy; OK writes nothing more. Always valid. Child of its
// dialog; GUI thread only.
class TabColori : public TabWidgetBase, protected Ui::TabColori
{
    Q_OBJECT
public:
    TabColori(ColonnaReport *colonna, QWidget *parent);

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;
    void CmButton_CambiaColoreTesto();
    void CmButton_CambiaColoreSfondo();
    void CmButton_ResetColoreTesto();
    void CmButton_ResetColoreSfondo();

private:
    void CambiaColore(QString &campo, QLabel *campione);
    static void ColoraCampione(QLabel *campione, const QColor &colore);

    ColonnaReport *colonna; // not owned
};
