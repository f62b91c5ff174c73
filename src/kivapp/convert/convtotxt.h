#pragma once

#include "converttabellato.h"
#include "struvista.h"

class KDTabDati;
class QTextStream;

// The writer of a table's rows as delimited text: one line per row, the fields separated by
// the separator of the text format, an optional first line of the columns' XML names. Format
// 1 is tab-separated with the values in their exchange form (dates "yyyy-mm-dd"); 2 (comma)
// and 3 (the locale's list separator) write them as the user reads them; any other number
// writes TAB and the user's form. A field holding the separator or a double quote is quoted
// so that the row import reads the text back unchanged. Lines end with CR LF, and one LF
// follows the last.
//
// The table view writes it straight to its file with ScriviTabella; no export driver creates
// it.
class ConvToTxt : public ConvertTabellaTo
{
public:
    ConvToTxt(const ConvertTo_Parametri &options, int formato);
    ~ConvToTxt() override;

    // The columns of the table's view (or of the list set with SetColonne). With
    // soloColonneVisibili or selezioneColonne the hidden ones and those excluded from print
    // are left out; a block selection (selezioneColonne) counts its column positions among
    // the shown columns. False only without a table.
    bool ScriviTabella(QTextStream &out, KDTabDati *table, int viewId) override;

    // The columns as a view shows them, in place of the table's stored view.
    void SetColonne(const StruVista &columns) { m_colonne = columns; }

private:
    [[nodiscard]] StruVista Colonne(const KDTabDati &table, int viewId);

    int m_formato = 1;
    StruVista m_colonne;
};
