#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class CmdExecute_param;
class KivCartella;
class ParametriDlgXML;
class QFileDevice;

// The whole-document export as the document logic drives it for the external "export"
// command. The exporters themselves (the format converters, their options and the options'
// compositions) live in the import and export library, which sits above this one; that
// library installs a factory here at start, and the document logic talks only to these
// interfaces. Without an installed factory a document cannot be exported.
//
// The command parameters belong to the command interface, also above this library, so the
// factory reads them for the logic as well.
//
// Not owned here: the installer keeps the factory alive while it is installed and uninstalls
// it (null) before destroying it. GUI thread only.
namespace kiv {

// The export format of a format name: "excel" 3, "html" 1, "xml" 2, "pdf" 5; any other
// name, compared exactly (case-sensitive), 0, which no exporter accepts.
[[nodiscard]] int TipoFormatoDaNome(const QString &name);
// The names TipoFormatoDaNome knows, in the order the command line's help lists them.
[[nodiscard]] QStringList NomiFormatiExport();

// One export of every table of one document in one format, with its options (the parameter
// object): the output file name, the two header texts and the option to open the written
// file afterwards. A new exporter holds the format's default options.
class DocumentExporter
{
public:
    virtual ~DocumentExporter() = default;

    // The output name made from the document's name and the format's extension, and the two
    // header texts taken from the document.
    virtual void ImpostaNomeFileDefault() = 0;
    // ImpostaNomeFileDefault, then the options last used for this format, from the
    // document's compositions; defaults stay where none were stored. False without options.
    virtual bool CaricaPreferito() = 0;
    // The options read what they know from the command's parameters (output file, flags).
    virtual void LeggiParametriComando(const CmdExecute_param &params) = 0;
    // The output file name, absolute against the document's folder.
    [[nodiscard]] virtual QString GetNomeFile() const = 0;
    // Writes the export into the open file; true on success. The file may be a temporary
    // one that replaces the output only once everything was written.
    [[nodiscard]] virtual bool Esegui(QFileDevice &file) = 0;
    // Whether the written file is to be opened with the system's default program.
    [[nodiscard]] virtual bool IsApriDopoExport() const = 0;
    virtual void SetApriDopoExport(bool on) = 0;
    // The options as a record that a composition is read into and stored from; null when the
    // exporter offers none, and then no composition can choose its options.
    [[nodiscard]] virtual ParametriDlgXML *GetParametri() { return nullptr; }
};

class DocumentExporterFactory
{
public:
    virtual ~DocumentExporterFactory() = default;

    // The format name the command asks for; empty when it names none.
    [[nodiscard]] virtual QString GetNomeFormato(const CmdExecute_param &params) const = 0;
    // Whether the command's parameters hold the key, whatever its value.
    [[nodiscard]] virtual bool HasParametro(const CmdExecute_param &params,
                                            const QString &key) const = 0;
    // A new exporter of the document in the format (a code of TipoFormatoDaNome); null when
    // the format cannot be exported.
    [[nodiscard]] virtual std::unique_ptr<DocumentExporter> CreaExporter(KivCartella *document,
                                                                         int format) = 0;
};

// Runs the export into the file the exporter names and opens the result afterwards when its
// options ask for it. The file is replaced only when everything was written: an export that
// fails, or a file that cannot be written, leaves an existing file as it was. A file that
// cannot be written posts "Error: saving to disk not possible" with its name, for document
// when one is given. True when the file was written.
bool WriteDocumentExport(DocumentExporter &exporter, KivCartella *document = nullptr);

// The installed factory, or null.
[[nodiscard]] DocumentExporterFactory *GetDocumentExporterFactory();
// Installs a factory (not owned); null uninstalls.
void SetDocumentExporterFactory(DocumentExporterFactory *factory);

} // namespace kiv
