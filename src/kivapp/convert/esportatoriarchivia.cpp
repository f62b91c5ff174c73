/*
 * Wraps an export driver in the exporter interface that the base library's hooks expect, and
 * registers a factory that makes such wrappers. A request goes from the hook to a creation method,
 * which refuses unusable input with null, picks the driver and gives it to the wrapper. The caller
 * then reads the command parameters or sets the default file name, opens the file and runs the
 * export, with the driver keeping the options between these calls. Installation has to come first,
 * or the hooks do not lead here.
 */
#include "esportatoriarchivia.h"

#include "appmsg.h"
#include "archiviato.h"
#include "cb_archiviato.h"
#include "cmdexecute_param.h"
#include "contbase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "msgmgr.h"

#include <QFileDevice>

namespace {

// Built on the first call and then kept, so its address can serve as an identity: Disinstalla
// compares the hooks with it.
EsportatoriArchivia &Esportatori()
{
    static EsportatoriArchivia instance;
    return instance;
}

class EsportatoreArchivia final : public kiv::DocumentExporter
{
public:
    EsportatoreArchivia(std::unique_ptr<ArchiviaTo> driver, bool tabella)
        : m_driver(std::move(driver)), m_tabella(tabella)
    {
    }

    void ImpostaNomeFileDefault() override { m_driver->ImpostaNomeFileDefault(); }
    bool CaricaPreferito() override { return m_driver->CaricaPreferito(); }

    void LeggiParametriComando(const CmdExecute_param &params) override
    {
        ConvertTo_Parametri *options = m_driver->Opzioni();
        if (!options)
            return;
        // A caller inside the program fills the fields, the command line the map: the fields
        // win where they are set.
        ParametriDlgCC::ParametriComando command = params.options;
        // The guard keeps an empty field from wiping a cmd_p1 entry that came with the map.
        if (!params.cmd_p1.isEmpty())
            command.insert(QStringLiteral("cmd_p1"), params.cmd_p1);
        options->LeggiDaParametriComando(command);
        // Applied after the command has been read, so that for a single table these three values
        // hold whatever the command asked for.
        if (m_tabella) {
            options->ricalcolaTutto = false;
            options->conIndice = false;
            // A command runs unattended: no program is started on the written file. The
            // table's options come from the format's defaults here, never from a user's
            // choice, and the defaults would open it.
            options->shellExecute = false;
        }
    }

    QString GetNomeFile() const override { return m_driver->GetNomeFile(m_driver->Documento()); }

    // False covers both a failed and a cancelled run; a caller that needs to tell them apart gets
    // no help from the result.
    bool Esegui(QFileDevice &file) override
    {
        if (m_driver->Esegui(file))
            return true;
        if (!m_driver->IsAnnullato()) {
            if (MsgMgr *manager = kiv::GetDocumentMsgMgr()) {
                manager->SetMsgDisplay(true);
                // The converter's reason goes along: a bare "not possible" leaves the user
                // nothing to act on.
                QString text = GetNomeFile();
                const QString reason = m_driver->TestoErrore();
                if (!reason.isEmpty())
                    text += QLatin1Char('\n') + reason;
                manager->AddMsgText(AppMsg(AppMsg::ERR_FILENONSCRIVE), text);
            }
        }
        return false;
    }

    bool IsApriDopoExport() const override
    {
        const ConvertTo_Parametri *options = m_driver->Opzioni();
        return options && options->shellExecute;
    }

    void SetApriDopoExport(bool on) override
    {
        // A driver without options drops the request, and IsApriDopoExport keeps answering false.
        if (ConvertTo_Parametri *options = m_driver->Opzioni())
            options->shellExecute = on;
    }

    ParametriDlgXML *GetParametri() override { return m_driver->Opzioni(); }

private:
    // Owned here alone; the driver ends with the exporter.
    std::unique_ptr<ArchiviaTo> m_driver;
    bool m_tabella = false;
};

} // namespace

QString EsportatoriArchivia::GetNomeFormato(const CmdExecute_param &params) const
{
    return params.cmd_p2;
}

// Tests presence alone: a key given with an empty value counts as given.
bool EsportatoriArchivia::HasParametro(const CmdExecute_param &params, const QString &key) const
{
    return params.options.contains(key);
}

std::unique_ptr<kiv::DocumentExporter> EsportatoriArchivia::CreaExporter(KivCartella *document,
                                                                         int format)
{
    if (!document || !ArchiviaTo::FormatoDisponibile(format))
        return nullptr;
    // The kind of document is told by the type of its action. With a null action the cast gives
    // null, and the document takes the ordinary driver below.
    if (dynamic_cast<ContBase *>(document->GetAction()))
        return std::make_unique<EsportatoreArchivia>(
            std::make_unique<CB_ArchiviaTo>(document, format), false);
    return std::make_unique<EsportatoreArchivia>(
        std::make_unique<ArchiviaToNormale>(document, format), false);
}

std::unique_ptr<kiv::DocumentExporter> EsportatoriArchivia::CreaExporterTabella(KDTabDati *table,
                                                                               int format)
{
    // A table that belongs to no document is refused before a driver is built on it.
    if (!table || !table->GetDocument() || !ArchiviaTo::FormatoDisponibile(format))
        return nullptr;
    return std::make_unique<EsportatoreArchivia>(
        std::make_unique<ArchiviaToSingolaTabella>(table, format), true);
}

std::unique_ptr<kiv::DocumentExporter>
EsportatoriArchivia::Esportatore(std::unique_ptr<ArchiviaTo> driver)
{
    if (!driver)
        return nullptr;
    // Passing false leaves the command's options as read, even if the driver handed in writes a
    // single table.
    return std::make_unique<EsportatoreArchivia>(std::move(driver), false);
}

void EsportatoriArchivia::Installa()
{
    // Both hooks point to the one static object, so uninstalling must not delete it.
    kiv::SetDocumentExporterFactory(&Esportatori());
    kiv::SetTableExporterFactory(&Esportatori());
}

void EsportatoriArchivia::Disinstalla()
{
    // Each hook is tested on its own and cleared just when it still points here; a factory that
    // replaced this one stays in place.
    if (kiv::GetDocumentExporterFactory() == &Esportatori())
        kiv::SetDocumentExporterFactory(nullptr);
    if (kiv::GetTableExporterFactory() == &Esportatori())
        kiv::SetTableExporterFactory(nullptr);
}
