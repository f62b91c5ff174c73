#pragma once

#include "cmdexecutehooks.h"
#include "documentexporter.h"

#include <memory>

class ArchiviaTo;

// The exporters the document logic and the external commands reach through the hooks of the
// base library: a whole document (the accountings through their archive) and a single table, each written by the export driver. Installed once at
// start; stateless, one program-wide instance.
class EsportatoriArchivia final : public kiv::DocumentExporterFactory,
                                  public kiv::TableExporterFactory
{
public:
    [[nodiscard]] QString GetNomeFormato(const CmdExecute_param &params) const override;
    [[nodiscard]] bool HasParametro(const CmdExecute_param &params,
                                    const QString &key) const override;
    // Accounting documents export through their archive, every other kind through the
    // export of its tables.
    [[nodiscard]] std::unique_ptr<kiv::DocumentExporter> CreaExporter(KivCartella *document,
                                                                      int format) override;
    [[nodiscard]] std::unique_ptr<kiv::DocumentExporter>
    CreaExporterTabella(KDTabDati *table, int format) override;

    // A driver seen as an exporter: its options, its file name against its document, its
    // run. A converter failure is reported ("Error: saving to disk not possible" with the
    // file name); a cancelled run is not.
    [[nodiscard]] static std::unique_ptr<kiv::DocumentExporter>
    Esportatore(std::unique_ptr<ArchiviaTo> driver);

    static void Installa();
    static void Disinstalla();
};
