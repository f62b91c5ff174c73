#pragma once

#include <QString>
#include <QStringList>

class QDebug;

// The compositions (named, saved parameter sets) of one report, export or dialog of one
// document, identified by a favourites id. A document kind hands one out by value for each
// id it knows; for any other id it hands out the empty store built here: no document, empty
// id and title, no compositions.
//
// Only the empty store exists so far: reading the compositions from a document, storing and
// removing them come with the compositions themselves. Used for one operation on the stack
// or by value; GUI thread only.
class IPreferiti
{
public:
    IPreferiti() = default;
    virtual ~IPreferiti() = default;
    IPreferiti(const IPreferiti &) = default;
    IPreferiti &operator=(const IPreferiti &) = default;

    [[nodiscard]] QString GetId() const { return id; }
    // The display title of the report or dialog.
    [[nodiscard]] virtual QString GetTitolo() const;
    // The names of every stored composition, sorted; empty for the empty store.
    [[nodiscard]] virtual QStringList GetListaPreferiti() const;

private:
    QString id;
    QString title;
};

QDebug operator<<(QDebug debug, const IPreferiti &store);
