#pragma once

#include <QMap>
#include <QString>

class ContCampo;
class KivCartella;
class ListaRighe;
class QDebug;

// Root of every parameter record: the options a report, an import, an export or a dialog
// works with. A record is a value owned by whoever holds it (a dialog, a report creator,
// another record); copies share nothing. GUI thread only.
//
// The numbered form keeps the record as fields of a ContCampo counted from a base number
// the caller chooses: this base uses base+1, subclasses take base+2 upwards and call the
// base operation first. Reading never fails: a missing key reads as 0, false or empty.
class ParametriDlgCC
{
public:
    // Key/value parameters of an external command, as the command layer hands them over.
    using ParametriComando = QMap<QString, QString>;

    ParametriDlgCC() = default;
    ParametriDlgCC(const ParametriDlgCC &) = default;
    ParametriDlgCC &operator=(const ParametriDlgCC &) = default;
    virtual ~ParametriDlgCC() = default;

    // Takes over the options an external command sets; the base knows none. A key counts
    // as given when the map holds it, even with an empty value.
    virtual void LeggiDaParametriComando(const ParametriComando &parameters);
    virtual void LeggiDaContCampo(const ContCampo &fields, int base);
    virtual void ScriviInContCampo(ContCampo &fields, int base) const;

    // The record as the row named (section, group, key) of a system-key store. Reading
    // answers false and changes nothing when there is no such row; saving answers whether
    // the store changed.
    bool LeggiDaListaRighe(const ListaRighe &rows, const QString &section, const QString &group,
                           const QString &key);
    bool SalvaInListaRighe(ListaRighe &rows, const QString &section, const QString &group,
                           const QString &key) const;
    // The same in a document's own store, under (section, group) and an empty key; false
    // without a document or without its store.
    bool LeggiDaDocumento(const KivCartella *document, const QString &section,
                          const QString &group);
    bool SalvaInDocumento(KivCartella *document, const QString &section,
                          const QString &group) const;

    // The base fields only; every subclass compares its own and then these.
    bool operator==(const ParametriDlgCC &other) const { return lastPage == other.lastPage; }
    bool operator!=(const ParametriDlgCC &other) const { return !(*this == other); }

    // Index of the dialog page shown last; 0 is the first page.
    int lastPage = 0;
};

QDebug operator<<(QDebug debug, const ParametriDlgCC &record);
