#include "parametridlgcc.h"

#include "contcampo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"

#include <QDebug>

#include <limits>

void ParametriDlgCC::LeggiDaParametriComando(const ParametriComando &parameters)
{
    Q_UNUSED(parameters)
}

void ParametriDlgCC::LeggiDaContCampo(const ContCampo &fields, int base)
{
    const long value = fields.GetLong(base + 1);
    // A stored number that does not fit the field is as unreadable as a word.
    const bool fits =
        value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    lastPage = fits ? static_cast<int>(value) : 0;
}

void ParametriDlgCC::ScriviInContCampo(ContCampo &fields, int base) const
{
    fields.SetInt(base + 1, lastPage);
}

bool ParametriDlgCC::LeggiDaListaRighe(const ListaRighe &rows, const QString &section,
                                       const QString &group, const QString &key)
{
    ContCampo fields;
    if (!rows.GetSystemKeyFields(fields, section, group, key))
        return false;
    LeggiDaContCampo(fields, 0);
    return true;
}

bool ParametriDlgCC::SalvaInListaRighe(ListaRighe &rows, const QString &section,
                                       const QString &group, const QString &key) const
{
    ContCampo fields;
    ScriviInContCampo(fields, 0);
    return rows.SetSystemKeyValue(fields, section, group, key);
}

bool ParametriDlgCC::LeggiDaDocumento(const KivCartella *document, const QString &section,
                                      const QString &group)
{
    const KDTabDati *store = document ? document->GetSystemTable() : nullptr;
    if (!store || store->GetRighe().GetCount() == 0)
        return false;
    return LeggiDaListaRighe(store->GetRighe(), section, group, QString());
}

bool ParametriDlgCC::SalvaInDocumento(KivCartella *document, const QString &section,
                                      const QString &group) const
{
    // An empty store still takes the record: refusing would lose the options of a
    // document that has kept nothing yet.
    KDTabDati *store = document ? document->GetSystemTable() : nullptr;
    if (!store)
        return false;
    ListaRighe rows = store->GetRighe();
    // An unchanged record leaves the table alone, so saving the same options twice does
    // not make the document need saving.
    if (!SalvaInListaRighe(rows, section, group, QString()))
        return false;
    store->SetRighe(rows);
    return true;
}

QDebug operator<<(QDebug debug, const ParametriDlgCC &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "ParametriDlgCC(lastPage " << record.lastPage << ')';
    return debug;
}
