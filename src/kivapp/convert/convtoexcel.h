#pragma once

#include "convtoxml.h"

#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

class LangModuleInfo;
class TipoDefCampo;

// The workbook of the XML spreadsheet format of Excel 2003: one worksheet per table. Above
// the data of each sheet stand eleven hidden-or-shown information rows and to its left five
// hidden information columns describing the table and its columns, so that the workbook can
// be read back as structured data: data rows from sheet row 12, the table's columns from
// sheet column 6. Optional: column definitions, the row style list, named ranges of the
// tables and of every cell, protected sheets.
//
// A worksheet of the format holds 65,536 rows: longer tables are cut there and the user is
// told how many rows were left out. Sheet names are at most 31 characters and unique within
// the workbook, as spreadsheet programs refuse anything else. Every text is escaped and
// characters XML cannot carry become U+FFFD. The file ends "</Workbook>" without LF.
class ConvToExcel : public ConvToXml
{
public:
    // Data rows a worksheet can take below the eleven information rows.
    static constexpr int MaxRigheDati = 65536 - 11;
    static constexpr int MaxNomi = 64000;

    explicit ConvToExcel(const ConvertTo_Parametri &options);
    ~ConvToExcel() override;

    bool InizioDocumento(QTextStream &out, KivCartella *document) override;
    bool FineDocumento(QTextStream &out) override;
    // The spreadsheet forms keep their texts until the end, as the base does.
    [[nodiscard]] bool ScriveInOrdine() const override { return false; }
    // A missing table writes nothing; a cancel closes the sheet with the rows so far. True
    // either way: the driver learns of a cancel from the progress.
    bool ScriviTabella(QTextStream &out, KDTabDati *table, int viewId) override;
    // "_." "_," "_;" become "_CC1_" "_CC2_" "_CC3_", then the identifier form.
    [[nodiscard]] QString NomeValido(const QString &text) const override;

    // A stored date from 1900 on as "yyyy-mm-ddT00:00:00.000", else empty.
    [[nodiscard]] static QString DataOraExcel(const QString &date);
    [[nodiscard]] static QString TipoDatoExcel(const TipoDefCampo &column);
    // The labels of the information columns (2 to 5) and rows (2 to 10), translated by the
    // module, or in the program's language without one; English with english set.
    [[nodiscard]] static QString EtichettaColonnaInfo(int n, const LangModuleInfo *module,
                                                      bool english = false);
    [[nodiscard]] static QString EtichettaRigaInfo(int n, const LangModuleInfo *module,
                                                   bool english = false);

    // The named ranges collected so far: name and reference.
    [[nodiscard]] const QVector<QPair<QString, QString>> &NomiArea() const { return m_nomi; }

private:
    void ScriviProprietaDocumento(QTextStream &out) const;
    void ScriviStili(QTextStream &out) const;
    void ScriviNomi(QTextStream &out) const;
    // The sheet's name: cut to 31 characters and unique within the workbook.
    QString NomeFoglio(const KDTabDati &table);
    void CreaNomi(const KDTabDati &table, const StruVista &columns, const QString &sheet);
    void AggiungiNomeCella(const QString &sheet, int row, int column, const QString &name);
    void AggiungiNomeArea(const QString &sheet, int firstRow, int firstColumn, int lastRow,
                          int lastColumn, const QString &name);
    void ScriviColonne(QTextStream &out, const StruVista &columns) const;
    void ScriviRigheInfo(QTextStream &out, const KDTabDati &table, const StruVista &columns) const;
    void ScriviRigheDati(QTextStream &out, const KDTabDati &table, const StruVista &columns);
    static void ScriviOpzioniFoglio(QTextStream &out);
    // The column's name in the generated cell names.
    QString NomeColonna(const TipoDefCampo &column) const;

    QVector<QPair<QString, QString>> m_nomi;
    QSet<QString> m_fogli;
};
