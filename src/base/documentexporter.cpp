#include "documentexporter.h"

namespace {
kiv::DocumentExporterFactory *&InstalledFactory()
{
    static kiv::DocumentExporterFactory *factory = nullptr;
    return factory;
}
} // namespace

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

kiv::DocumentExporterFactory *kiv::GetDocumentExporterFactory()
{
    return InstalledFactory();
}

void kiv::SetDocumentExporterFactory(DocumentExporterFactory *factory)
{
    InstalledFactory() = factory;
}
