#pragma once

#include "documentexporter.h"

#include <QString>

#include <memory>

class CCmdExecute;
class CmdExecute_param;
class DefStrutDatiExport;
class KDTabDati;
class ListaRighe;

// What the external commands need of the import and export library, which sits above this
// one: reading rows from a text and writing a single table to a file. The library installs
// its implementations at start (the program's main, and the tests that run these commands);
// without them "import" and the table form of "export" fail with a numbered error instead of
// pretending to have worked.
//
// Not owned here: the installer keeps an implementation alive while it is installed and
// uninstalls it (null) before destroying it. GUI thread only.
namespace kiv {

class RowTextReader
{
public:
    virtual ~RowTextReader() = default;

    // The "import" command: text options at their defaults, then the command's own (file from
    // cmd_p1, autocompletion from cmd_op), imported through executor.ImportaRighe.
    virtual void ImportaComando(CCmdExecute &executor, CmdExecute_param &params) = 0;

    // What reading the rows of a text came to.
    enum class Lettura
    {
        Letta,     // the rows are read
        NonLetta,  // the text could not be read (a missing file, an empty name)
        Rifiutata, // its header line names no column of the table (not a text of this table),
                   // or the file is there but was refused before it was read
    };

    // The reading half of a row import into table: the options' file name made absolute
    // against the table's document, the separator of their format, the text read and split,
    // the header mapped (or the options' column map used), one row per record with its values
    // converted and checked. rowHook tells whether the document is to complete the new rows.
    // fileName receives the absolute name tried. A refused text has been reported (with its
    // file name) for the table's document; rows stay empty unless the text was read. A record
    // with a number that cannot be read whole is no row: refused counts those left out, each
    // named in a message.
    [[nodiscard]] virtual Lettura LeggiRighe(KDTabDati *table, DefStrutDatiExport &options,
                                             ListaRighe &rows, bool &rowHook, QString &fileName,
                                             int &refused) = 0;
};

// The exporter of one table in one format (a code of TipoFormatoDaNome), with the export
// options of the command; null when that format cannot be written (then "export" of a table
// records error 14).
class TableExporterFactory
{
public:
    virtual ~TableExporterFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<DocumentExporter> CreaExporterTabella(KDTabDati *table,
                                                                                int format) = 0;
};

[[nodiscard]] RowTextReader *GetRowTextReader();
void SetRowTextReader(RowTextReader *reader);
[[nodiscard]] TableExporterFactory *GetTableExporterFactory();
void SetTableExporterFactory(TableExporterFactory *factory);

} // namespace kiv
