/*
 * Finds the lowest group into which all plain accounts of a chart table finally sum, and warns
 * about accounts without a group and about more than one top. BuildChartStructure clears the last
 * results, lets the base check the groups, indexes the group rows and then folds the accounts one
 * by one into a running common group. Sopra climbs one level through that index and Posizione
 * caches depth and top per id, so both need the index filled first and unchanged rows during the
 * build.
 */
#include "strutturapianocontisemplice.h"

#include "appextention.h"
#include "cassamsg.h"
#include "listarighe.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QSet>
#include <QVector>

StrutturaPianoContiSemplice::StrutturaPianoContiSemplice(int groupColumn, int sumInColumn,
                                                         int accountColumn)
    : m_colonnaConto(accountColumn), m_colonnaGruppo(groupColumn), m_colonnaSomma(sumInColumn)
{
}

QString StrutturaPianoContiSemplice::Sopra(const ListaRighe &rows, const QString &id) const
{
    const auto found = m_indiceGruppi.constFind(id);
    // An id without a row ends the climb just as a group with an empty sum-in field does, so
    // callers see both as a top.
    if (found == m_indiceGruppi.cend())
        return QString();
    return rows.At(found.value()).GetCampo(m_colonnaSomma);
}

void StrutturaPianoContiSemplice::Posizione(const ListaRighe &rows, const QString &id, int *depth,
                                            QString *top)
{
    // Up to a known id or the top; the ids passed get their place on the way back. The base
    // build has refused loops, the set only keeps a chart changed since from looping here.
    QVector<QString> path;
    QSet<QString> seen;
    QString current = id;
    int steps = 0;
    QString end;
    while (true) {
        const auto known = m_posizioni.constFind(current);
        if (known != m_posizioni.cend()) {
            steps = known->first;
            end = known->second;
            break;
        }
        path.append(current);
        seen.insert(current);
        const QString up = Sopra(rows, current);
        // The climb ends where nothing lies above or the id above was already passed; current then
        // becomes its own top at depth 0.
        if (up.isEmpty() || seen.contains(up)) {
            steps = 0;
            end = current;
            path.removeLast();
            m_posizioni.insert(current, {0, current});
            break;
        }
        current = up;
    }
    // path runs upwards, so it is numbered from its end. With 111 under 11 under 1, path holds 111
    // and 11: 11 gets 1 step, 111 gets 2. If a cached id stopped the climb, counting goes on from
    // its depth.
    for (int i = path.size() - 1; i >= 0; --i)
        m_posizioni.insert(path.at(i), {++steps, end});
    const QPair<int, QString> place = m_posizioni.value(id);
    *depth = place.first;
    *top = place.second;
}

bool StrutturaPianoContiSemplice::BuildChartStructure(const ListaRighe &rows)
{
    // Cleared before the base check, so that a failed build leaves nothing of an earlier table
    // behind.
    m_gruppoComune.clear();
    m_posizioni.clear();
    m_indiceGruppi.clear();
    if (!BuildBase(rows, m_colonnaGruppo, m_colonnaSomma))
        return false;
    IndexGroupRows(rows, m_colonnaGruppo, m_indiceGruppi);
    if (m_indiceGruppi.isEmpty())
        return true;

    const int count = rows.GetCount();
    WaitToolOperation progress(count);
    // The common chain is a path from a group to its top: it is kept as its lowest group.
    bool first = true;
    bool commonEmpty = false;
    QString common;
    QSet<QString> tops;
    for (int i = 0; i < count; ++i) {
        if (WaitTool *tool = WaitTool::Instance())
            tool->Step(1);
        const TipoRiga &row = rows.At(i);
        const QString account = row.GetCampo(m_colonnaConto);
        if (account.isEmpty() || GetAccountIdKind(account) != 1)
            continue;
        const QString gr = row.GetCampo(m_colonnaSomma);
        int depth = 0;
        QString top;
        if (!gr.isEmpty()) {
            Posizione(rows, gr, &depth, &top);
            tops.insert(top);
        } else {
            AddMessage(CassaMsg(CassaMsg::REP_MESS_WARNING_CONTOSENZAGR), QString(), i,
                       m_colonnaSomma);
        }
        if (first) {
            first = false;
            common = gr;
            commonEmpty = gr.isEmpty();
            continue;
        }
        // Once empty, the common group stays empty, but the rows are still scanned for their
        // warnings and tops.
        if (commonEmpty)
            continue;
        if (gr.isEmpty()) {
            commonEmpty = true;
            continue;
        }
        // The first group of the common chain that lies on the account's chain: both are
        // paths to a top, so it is where they meet.
        int commonDepth = 0;
        QString commonTop;
        Posizione(rows, common, &commonDepth, &commonTop);
        if (commonTop != top) {
            commonEmpty = true;
            continue;
        }
        QString a = common;
        QString b = gr;
        // Equal depth first, then both climb in step; the shared top makes them meet. With common
        // 112 under 11 under 1 and gr 12 under 1, the depths are 2 and 1: a rises to 11, then both
        // rise to 1.
        while (commonDepth > depth) {
            a = Sopra(rows, a);
            --commonDepth;
        }
        while (depth > commonDepth) {
            b = Sopra(rows, b);
            --depth;
        }
        while (a != b) {
            a = Sopra(rows, a);
            b = Sopra(rows, b);
        }
        common = a;
    }
    if (tops.size() > 1) {
        // A QSet has no dependable order; sorting keeps the messages in a fixed one. A top that no
        // row carries is reported with row -1.
        QStringList sorted(tops.cbegin(), tops.cend());
        std::sort(sorted.begin(), sorted.end());
        for (const QString &top : std::as_const(sorted))
            AddMessage(CassaMsg(CassaMsg::REP_MESS_WARNING_GRUPPOSENZAGR), QString(),
                       m_indiceGruppi.value(top, -1), m_colonnaSomma);
    }
    progress.End();
    // first is still true when no plain account was found; the result is then false.
    if (!commonEmpty && !first)
        m_gruppoComune = common;
    return !m_gruppoComune.isEmpty() && !HasErrors();
}
