/*
 * Keeps copied table rows together with the columns they came from, and fills new rows from them
 * by column name. Copia takes both from the source table; IncollaRiga then looks up each target
 * column in the stored structure, so the two tables may number and order their columns
 * differently.
 */
#include "righecopiate.h"

#include "kdtabdati.h"
#include "tiporiga.h"

#include <QDebug>

void RigheCopiate::Clear()
{
    *this = RigheCopiate();
}

void RigheCopiate::Copia(KDTabDati *table, int first, int last)
{
    if (!table) {
        Clear();
        return;
    }
    tabellaOrigine = table->GetId();
    nomeTabella = table->GetName();
    struttura = table->GetStruttura().GetColonne();
    righe.SetTipo(ListaRighe::TIPO_RIGHE);
    const ListaRighe &rows = table->GetRighe();
    for (int row = qMax(first, 0); row <= last && row < rows.GetCount(); ++row)
        righe.AppendRiga(rows.At(row), false);
}

bool RigheCopiate::IncollaRiga(int i, TipoRiga &target, KDTabDati *targetTable) const
{
    if (!targetTable || !righe.IsValidIndex(i))
        return false;
    const TipoRiga &stored = righe.At(i);
    const StruVista &columns = targetTable->GetStruttura().GetColonne();
    for (int c = 0; c < columns.GetCount(); ++c) {
        const TipoDefCampo &definition = columns.At(c);
        if (definition.SystemProtected)
            continue;
        int sourceId = 0;
        // The same name can have another number in the source table, and the stored row is read by
        // that number; 0 counts as not found.
        if (!struttura.FindColumnByName(definition.Name, sourceId, true) || sourceId == 0)
            continue;
        // A local copy, because the check below may change the text while the stored row has to
        // stay as copied for further pastes.
        QString text = stored.GetCampo(sourceId);
        // An empty stored value leaves what target already holds in that column.
        if (text.isEmpty())
            continue;
        // The target's own check: the document logic may adjust the value, and a value its
        // column cannot hold is reported once and left out.
        if (targetTable->CheckCampoUtente(i, definition.Number, text))
            target.SetCampo(definition.Number, text);
    }
    // True says the row was stored, even if no column matched or every value was refused.
    return true;
}

bool RigheCopiate::operator==(const RigheCopiate &other) const
{
    return tabellaOrigine == other.tabellaOrigine && nomeTabella == other.nomeTabella &&
           struttura == other.struttura && righe == other.righe;
}

QDebug operator<<(QDebug debug, const RigheCopiate &store)
{
    // Puts the caller's spacing back after nospace.
    QDebugStateSaver saver(debug);
    debug.nospace() << "RigheCopiate(table " << store.tabellaOrigine << " " << store.nomeTabella
                    << ", " << store.struttura.GetCount() << " columns, " << store.RowCount()
                    << " rows)";
    return debug;
}
