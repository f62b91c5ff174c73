#pragma once

#include "posizione.h"

#include <QString>
#include <QStringList>

class QDebug;

// The state of a find or replace in a table view: the area searched, where the next search
// starts, the last match, the texts and options, and the earlier texts the dialog offers.
// One copy is kept program-wide by the application globals, so that Find next continues the
// last search in any view; the dialog and the view slots work on their own copies.
// Plain value type, copied freely; GUI thread only.
class StruFindReplace
{
public:
    // Every position (0, 0), empty texts and lists, case-insensitive, no flag, table 0,
    // searching the stored values.
    StruFindReplace() = default;
    // As the default, for that table; a replace searches case-sensitively.
    StruFindReplace(int tableId, bool replace);

    // Keeps text as the cell text a replacement works on, and tells whether the searched text
    // occurs in it under the case and whole-word options; false when either text is empty.
    bool FindText(const QString &text);
    // out := text with every occurrence of the searched text replaced, under the same options.
    void ReplaceText(QString &out, const QString &text) const;

    Posizione inizio;   // top-left cell of the area
    Posizione fine;     // bottom-right cell of the area, inclusive
    Posizione corrente; // where the next search starts, inclusive
    Posizione trovato;  // cell of the last match
    QString testoCerca;
    QString testoSostituisci;
    QString testoCella; // the cell text examined by the last match test
    QStringList listaCerca;
    QStringList listaSostituisci;
    int caseSensitivity = 0; // 1 case-sensitive, anything else not
    bool paroleIntere = false;
    bool soloSelezione = false;
    bool sostituisci = false;
    int tabellaId = 0;
    int cercaIn = 0; // 0 stored value, 1 edit text, 2 display text

    bool operator==(const StruFindReplace &other) const;
    bool operator!=(const StruFindReplace &other) const { return !(*this == other); }

private:
    [[nodiscard]] bool IsCaseSensitive() const { return caseSensitivity == 1; }
};

QDebug operator<<(QDebug debug, const StruFindReplace &state);
