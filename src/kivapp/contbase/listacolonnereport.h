#pragma once

#include "colonnareport.h"
#include "parametridlgxml.h"

#include <QList>
#include <QString>

class LangModuleInfo;
class QDebug;

// The columns of one column report in display order. A column is known by its kind and row
// group; two columns may share a kind. The preset operations keep a list in the order in
// which the columns are offered, whatever order they are switched on in. Value type; GUI
// thread only.
//
// The XML form is "datiColonneReport" holding "listaColonneReport" (the "colonna" elements)
// and the base record's element, which is written but not read back.
class ListaColonneReport : public ParametriDlgXML
{
public:
    static const QString Elemento;      // "datiColonneReport"
    static const QString ElementoLista; // "listaColonneReport"

    ListaColonneReport() = default;
    ListaColonneReport(const ListaColonneReport &) = default;
    ListaColonneReport &operator=(const ListaColonneReport &) = default;
    ~ListaColonneReport() override = default;

    // The base fields and an empty list.
    void Reset() override;
    // The list is emptied, then filled from the "colonna" of "listaColonneReport" and every
    // node after it: any node there is a column, one that is no element a default column.
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    // The first column of the kind and group; false when there is none.
    bool EliminaColonna(const QString &kind, const QString &group);
    [[nodiscard]] bool EsisteColonna(const QString &kind, const QString &group) const;
    [[nodiscard]] bool EsisteColonnaVisibile(const QString &kind, const QString &group) const;
    // The nearest column before this one in the preset order that the list holds: a default
    // column carrying only its kind and group, both empty when there is none.
    [[nodiscard]] ColonnaReport ColonnaPrecedente(const ColonnaReport &column) const;
    // A held column takes the visibility of column; one not held is inserted where the
    // preset order puts it. True when the list changed.
    bool ImpostaColonna(const ColonnaReport &column);

    bool operator==(const ListaColonneReport &other) const;
    bool operator!=(const ListaColonneReport &other) const { return !(*this == other); }

    QList<ColonnaReport> colonne;

private:
    [[nodiscard]] int IndexOf(const QString &kind, const QString &group) const;
};

QDebug operator<<(QDebug debug, const ListaColonneReport &list);

// Every column a report offers, in the order offered; the account-currency columns only for a
// multi-currency accounting.
[[nodiscard]] QList<ColonnaReport> ListaColonneDisponibili(bool multiCurrency,
                                                           const LangModuleInfo *language);
// The columns a new report starts with.
[[nodiscard]] QList<ColonnaReport> ListaColonneDefault(bool multiCurrency, bool withBudget,
                                                       const LangModuleInfo *language);
