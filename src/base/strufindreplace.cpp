/*
 * Tests and changes the text of one cell at a time, leaving the matching itself to CStringTesto.
 * FindText and ReplaceText pass on the same search text, case option and whole-word option, and
 * only FindText changes the object, by recording the text it examined. Moving through the cells of
 * the area is left to the caller.
 */
#include "strufindreplace.h"

#include "cstringtesto.h"

#include <QDebug>

StruFindReplace::StruFindReplace(int tableId, bool replace)
    : caseSensitivity(replace ? 1 : 0), sostituisci(replace), tabellaId(tableId)
{
}

bool StruFindReplace::FindText(const QString &text)
{
    // Stored before the early return, so testoCella holds the latest text examined even when
    // nothing is searched for.
    testoCella = text;
    if (testoCerca.isEmpty() || testoCella.isEmpty())
        return false;
    return CStringTesto::FindText(testoCella, testoCerca, IsCaseSensitive(), paroleIntere);
}

void StruFindReplace::ReplaceText(QString &out, const QString &text) const
{
    // out is assigned only once the replacement is complete, so it may be the same string as text.
    out =
        CStringTesto::Replace(text, testoCerca, testoSostituisci, IsCaseSensitive(), paroleIntere);
}

bool StruFindReplace::operator==(const StruFindReplace &other) const
{
    // caseSensitivity is compared as a raw number: 0 and 2 both search without regard to case, yet
    // states holding them are unequal.
    return inizio == other.inizio && fine == other.fine && corrente == other.corrente &&
           trovato == other.trovato && testoCerca == other.testoCerca &&
           testoSostituisci == other.testoSostituisci && testoCella == other.testoCella &&
           listaCerca == other.listaCerca && listaSostituisci == other.listaSostituisci &&
           caseSensitivity == other.caseSensitivity && paroleIntere == other.paroleIntere &&
           soloSelezione == other.soloSelezione && sostituisci == other.sostituisci &&
           tabellaId == other.tabellaId && cercaIn == other.cercaIn;
}

QDebug operator<<(QDebug debug, const StruFindReplace &state)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "StruFindReplace(table " << state.tabellaId << ", search "
                    << state.testoCerca << ", replace " << state.testoSostituisci << ", from "
                    << state.inizio << " to " << state.fine << ", at " << state.corrente
                    << ", found " << state.trovato << ", case " << state.caseSensitivity
                    << (state.paroleIntere ? ", whole words" : "")
                    << (state.soloSelezione ? ", selection" : "")
                    << (state.sostituisci ? ", replacing" : "") << ", in " << state.cercaIn << ")";
    return debug;
}
