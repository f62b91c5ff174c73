#pragma once

class QDebug;

// A cell position in a table: row and column. A small value, copied freely; -1 commonly
// marks "no row" or "no column".
class Posizione
{
public:
    Posizione() = default;
    Posizione(int riga, int colonna) : riga(riga), colonna(colonna) {}
    virtual ~Posizione() = default;
    Posizione(const Posizione &) = default;
    Posizione &operator=(const Posizione &) = default;

    virtual void Set(int row, int column);

    int riga = 0;
    int colonna = 0;
};

bool operator==(const Posizione &a, const Posizione &b);
bool operator!=(const Posizione &a, const Posizione &b);
QDebug operator<<(QDebug debug, const Posizione &position);
