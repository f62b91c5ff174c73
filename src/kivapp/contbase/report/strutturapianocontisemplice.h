#pragma once

#include "strutturagruppi.h"

#include <QHash>
#include <QMap>
#include <QString>

class ListaRighe;

// The group hierarchy of one table of a cash-book chart (Accounts or Categories), as the
// report by groups needs it: besides the duplicate groups and loops the base finds, every
// plain account must sum into a group, and all of them must end in one top group. The
// findings are the structure's messages (row and sum-in column, no file or table). Built
// from scratch by each BuildChartStructure; GUI thread only.
class StrutturaPianoContiSemplice : public StrutturaGruppi
{
public:
    StrutturaPianoContiSemplice(int groupColumn, int sumInColumn, int accountColumn);
    ~StrutturaPianoContiSemplice() override = default;

    // True when the base structure holds and the accounts end in one common group without
    // any message. A table without groups is usable as it is.
    virtual bool BuildChartStructure(const ListaRighe &rows);

    // After a build: the lowest group whose total holds every plain account; empty for none.
    [[nodiscard]] QString GetGruppoComune() const { return m_gruppoComune; }

private:
    // The group id sums into, read from the first row carrying it; empty at the top or
    // for an id no row carries.
    [[nodiscard]] QString Sopra(const ListaRighe &rows, const QString &id) const;
    // Steps from the id up to its top group, and that top group; kept per id for one build,
    // so that a deep hierarchy is walked once, not once per account.
    void Posizione(const ListaRighe &rows, const QString &id, int *depth, QString *top);

    int m_colonnaConto;
    int m_colonnaGruppo;
    int m_colonnaSomma;
    QString m_gruppoComune;
    QMap<QString, int> m_indiceGruppi;
    QHash<QString, QPair<int, QString>> m_posizioni;
};
