/*
 * Supplies what a report creator has when it overrides nothing, namely no messages and portrait
 * pages, and composes report titles from a file name and a description.
 */
#include "ireportcreator.h"

#include "kivcartella.h"
#include "tipofile.h"

#include <QStringList>

QList<MsgMgrMessage> IReportCreator::GetMessaggiReport()
{
    return {};
}

QList<MsgMgrMessage> IReportCreator::GetMessaggiElementi()
{
    return {};
}

int IReportCreator::GetOrientamentoPagina()
{
    return 2;
}

QString IReportCreator::TitoloDocumento(const QString &filePath, const QString &descrizione)
{
    QStringList parts;
    // "/books/shop.abc" with the description "Balance" becomes "shop Balance".
    const QString name = TipoFile::EstraiNomeFile(filePath, true);
    if (!name.isEmpty())
        parts << name;
    if (!descrizione.isEmpty())
        parts << descrizione;
    return parts.join(QLatin1Char(' '));
}

QString IReportCreator::TitoloDocumento(const KivCartella *document, const QString &descrizione)
{
    return TitoloDocumento(document ? document->GetFileName() : QString(), descrizione);
}
