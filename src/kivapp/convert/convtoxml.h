#pragma once

#include "converttabellato.h"

#include <QString>

class KDTabDati;
class KivCartella;
class QTextStream;
class StruVista;

// The writer of the document's own XML form: the root "AC2" (version "1.0") with the
// document properties, the optional style list and one "Table" element per table, each with
// its descriptive elements, its field and view lists and its rows. The VAT reports query this
// form; programs outside read it. The spreadsheet writers derive from it for its helpers.
//
// Every text, in elements and attributes, is XML-escaped, and characters XML cannot carry are
// written as U+FFFD: the output is always well formed. Lines end with one LF; the last line,
// "</AC2>", has none.
class ConvToXml : public ConvertTabellaTo
{
public:
    explicit ConvToXml(const ConvertTo_Parametri &options);
    ~ConvToXml() override;

    bool InizioDocumento(QTextStream &out, KivCartella *document) override;
    bool FineDocumento(QTextStream &out) override;
    // The head depends on the options and the document only.
    [[nodiscard]] bool ScriveInOrdine() const override { return true; }
    // A missing table writes nothing and succeeds. A cancel of the progress ends the rows
    // early; the table is still closed.
    bool ScriviTabella(QTextStream &out, KDTabDati *table, int viewId) override;
    // The text a generated name is made of; unchanged here.
    [[nodiscard]] virtual QString NomeValido(const QString &text) const;

    // The columns written for the table through its view (0 the current one): with
    // soloColonneVisibili the view's shown columns in its order, else every column of the
    // table in the table's order, taking headers, format and width from the current view
    // where it has the column.
    [[nodiscard]] StruVista ColonneDaEsportare(const KDTabDati *table, int viewId) const;
    // The table's XML name (or name), then "_" and its period and "_" and its unit where set.
    [[nodiscard]] QString NomeTabella(const KDTabDati &table, bool usaNomeXml) const;
    // " name=\"value\"" when the name is set and the value is set or sempre.
    static void ScriviAttributo(QTextStream &out, const QString &name, const QString &value,
                                bool sempre);
    // The FieldList of the columns; nothing (false) for fewer than two.
    static bool ScriviListaCampi(QTextStream &out, const StruVista &columns, bool conTipi,
                                 bool conIntestazioni);

private:
    void ScriviListaViste(QTextStream &out, const KDTabDati &table) const;
    void ScriviRighe(QTextStream &out, const KDTabDati &table, const StruVista &columns);
};
