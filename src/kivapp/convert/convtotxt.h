#pragma once

#include "struvista.h"

#include <QString>

class KDTabDati;
class QTextStream;

// The options of a table written as text: which columns and rows, and whether a header row
// of the columns' XML names comes first. Value type.
struct ConvToTxt_Parametri
{
    // The columns to write, in order; empty takes the table's current view.
    StruVista colonne;
    bool soloColonneVisibili = true;
    bool titoliColonne = true;
    // A first line with the table's XML name (off when the text is data for another program).
    bool esportaComeDati = true;
    // With conArea only the rows primaRiga..ultimaRiga and the columns (indexes among those
    // written) primaColonna..ultimaColonna.
    bool conArea = false;
    int primaRiga = 0;
    int ultimaRiga = 0;
    int primaColonna = 0;
    int ultimaColonna = 0;
};

// Writes the table as lines of fields separated by the format's separator (1 TAB with the
// stored values in their exchange form, 2 ",", 3 the locale's list separator, both in the
// form the user reads). A field holding the separator or a double quote is quoted the way
// DefStrutDatiExport::LeggiRighe reads it back; every line has as many fields as the
// longest and ends with CR LF.
void ConvToTxt(const KDTabDati &table, const ConvToTxt_Parametri &params, int formato,
               QTextStream &out);
