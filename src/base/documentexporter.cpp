#include "documentexporter.h"

#include "appglobals.h"
#include "appmsg.h"
#include "guastifile.h"
#include "localfileopener.h"
#include "msgmgr.h"

#include <QSaveFile>

namespace {
kiv::DocumentExporterFactory *&InstalledFactory()
{
    static kiv::DocumentExporterFactory *factory = nullptr;
    return factory;
}

// The file an export was to write could not be opened or kept its bytes. With a document
// the message is the document's, so that its window's messages list shows it.
void ReportExportNotWritten(const QString &fileName, KivCartella *document)
{
    MsgMgr *manager = kiv::GetDocumentMsgMgr();
    if (!manager)
        return;
    manager->SetMsgDisplay(true);
    manager->AddMsgText(AppMsg(AppMsg::ERR_FILENONSCRIVE), fileName, document);
}

// The export's output, written beside the target and put in its place only at the end. Its
// writes, its flush and the final rename pass the seam where tests inject failures
// (guastifile.h); the first failure is kept, since a refused write is not recorded otherwise.
class ExportSaveFile final : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

    bool Svuota()
    {
        if (guasto == 0)
            guasto = kiv::GuastoFile(kiv::PassoFile::Svuotamento, fileName());
        return guasto == 0 && flush();
    }

    int guasto = 0;

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        if (kiv::GuastiFile *guasti = kiv::GuastiFileAttivi()) {
            qint64 quanti = len;
            const int codice = guasti->Guasto(kiv::PassoFile::Scrittura, fileName(), pos(), quanti);
            if (codice != 0) {
                guasto = codice;
                return -1;
            }
        }
        return QSaveFile::writeData(data, len);
    }
};

} // namespace

bool kiv::WriteDocumentExport(DocumentExporter &exporter, KivCartella *document)
{
    const QString fileName = exporter.GetNomeFile();
    ExportSaveFile file(fileName);
    if (kiv::GuastoFile(kiv::PassoFile::AperturaScrittura, fileName) != 0 ||
        !file.open(QIODevice::WriteOnly)) {
        ReportExportNotWritten(fileName, document);
        return false;
    }
    if (!exporter.Esegui(file)) {
        file.cancelWriting();
        return false;
    }
    // Bytes the disk refused, while the export wrote or still buffered now (a full disk),
    // make a failed export, not a written one; the old file then stays.
    bool written = file.Svuota() && file.error() == QFileDevice::NoError && file.guasto == 0 &&
                   kiv::GuastoFile(kiv::PassoFile::Conferma, fileName) == 0;
    if (!written)
        file.cancelWriting();
    written = file.commit() && written;
    if (!written) {
        ReportExportNotWritten(fileName, document);
        return false;
    }
    if (exporter.IsApriDopoExport())
        (void)kiv::ShowWrittenFile(fileName);
    return true;
}

int kiv::TipoFormatoDaNome(const QString &name)
{
    if (name == QLatin1String("excel"))
        return 3;
    if (name == QLatin1String("html"))
        return 1;
    if (name == QLatin1String("xml"))
        return 2;
    if (name == QLatin1String("pdf"))
        return 5;
    return 0;
}

QStringList kiv::NomiFormatiExport()
{
    return {QStringLiteral("html"), QStringLiteral("xml"), QStringLiteral("excel"),
            QStringLiteral("pdf")};
}

kiv::DocumentExporterFactory *kiv::GetDocumentExporterFactory()
{
    return InstalledFactory();
}

void kiv::SetDocumentExporterFactory(DocumentExporterFactory *factory)
{
    InstalledFactory() = factory;
}
