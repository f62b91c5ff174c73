/*
 * Sets the starting flags of a table's print setup, converts its margins between millimetres and
 * whole tenths, and compares and prints the object. Millimetres exist only in the two margin
 * methods. Comparison and debug output work on the stored, already rounded integers.
 */
#include "datideftabstampa.h"

#include <QDebug>

#include <cmath>

namespace {

// Narrowing to float comes before the ceil, so a tiny excess from double arithmetic vanishes while
// a real fraction still counts: 12.34 mm gives 123.4, then 124.
int TenthsRoundedUp(double mm)
{
    return static_cast<int>(std::ceil(static_cast<float>(mm * 10.0)));
}

} // namespace

DatiDefTabStampa::DatiDefTabStampa()
{
    // The array has no initializer in the class: without this, flags not set below would be
    // indeterminate.
    flags.fill(false);
    flags[riduciAdAreaStampabile] = true;
    flags[intestazioniFile] = true;
    flags[intestazioniPagina] = true;
    flags[nomeTabella] = true;
    flags[intestazioniColonne] = true;
    flags[numeriPagina] = true;
    flags[saltoPagina] = true;
}

void DatiDefTabStampa::GetMarginiMm(double &left, double &top, double &right, double &bottom) const
{
    left = nMargineSinistro / 10.0;
    top = nMargineSuperiore / 10.0;
    right = nMargineDestro / 10.0;
    bottom = nMargineInferiore / 10.0;
}

void DatiDefTabStampa::SetMarginiMm(double left, double top, double right, double bottom)
{
    nMargineSinistro = TenthsRoundedUp(left);
    nMargineSuperiore = TenthsRoundedUp(top);
    nMargineDestro = TenthsRoundedUp(right);
    nMargineInferiore = TenthsRoundedUp(bottom);
}

bool DatiDefTabStampa::operator==(const DatiDefTabStampa &other) const
{
    // A field added to the class must be added here too, or objects differing only in it compare
    // equal.
    return nValore1 == other.nValore1 && nValore2 == other.nValore2 && nValore3 == other.nValore3 &&
           stampaOrizzontale == other.stampaOrizzontale && nZoom == other.nZoom &&
           nValore4 == other.nValore4 && nMargineSinistro == other.nMargineSinistro &&
           nMargineDestro == other.nMargineDestro && nMargineSuperiore == other.nMargineSuperiore &&
           nMargineInferiore == other.nMargineInferiore && flags == other.flags &&
           testi == other.testi;
}

QDebug operator<<(QDebug debug, const DatiDefTabStampa &dati)
{
    QDebugStateSaver saver(debug);
    // One digit per flag in index order; a newly built object shows 1111110000010.
    QString flagText;
    for (bool flag : dati.flags)
        flagText += flag ? QLatin1Char('1') : QLatin1Char('0');
    debug.nospace() << "DatiDefTabStampa(" << dati.nValore1 << ' ' << dati.nValore2 << ' '
                    << dati.nValore3 << " landscape=" << dati.stampaOrizzontale
                    << " zoom=" << dati.nZoom << ' ' << dati.nValore4
                    << " margins=" << dati.nMargineSinistro << ',' << dati.nMargineSuperiore << ','
                    << dati.nMargineDestro << ',' << dati.nMargineInferiore
                    << " flags=" << flagText.toLatin1().constData() << " texts=";
    for (const QString &text : dati.testi)
        debug << text << ' ';
    debug << ')';
    return debug;
}
