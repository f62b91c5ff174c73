/*
 * Bridges a report plug-in to the preview: the document is written as XML into a byte array owned
 * by the adapter, the plug-in gets the address of that array, and its report is built from it.
 * CreaReport() decides whether the bytes still fit the plug-in's parameters and exports again if
 * not; ModificaParametri() marks them as stale. A null plug-in is accepted and leads to no report.
 * The parameters class stores the plug-in's own settings together with the common ones in one XML
 * element.
 */
#include "reportpluginadapter.h"

#include "cb_archiviato.h"
#include "cb_archiviato_parametri.h"
#include "ireportplugin.h"

#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>

void ParametriDlgAdapter::LeggiDaXml(const QDomNode &node)
{
    if (node.isNull() || !m_plugin)
        return;
    QDomElement source = node.firstChildElement(m_plugin->GetId());
    if (source.isNull())
        source = node.toElement();
    if (source.isNull())
        return;
    ParametriDlgXML::LeggiDaXml(source);
    (void)m_plugin->LeggiParametri(source);
}

QDomElement ParametriDlgAdapter::ScriviInXml() const
{
    if (!m_plugin)
        return ParametriDlgXML::ScriviInXml();
    QDomElement element = NuovoElemento(m_plugin->GetId());
    // The two parts may belong to DOM documents of their own, so each is imported as a deep copy
    // into the new element's document before it is appended.
    QDomDocument owner = element.ownerDocument();
    const QDomNode own = m_plugin->ScriviParametri();
    if (!own.isNull())
        element.appendChild(owner.importNode(own, true));
    const QDomElement base = ParametriDlgXML::ScriviInXml();
    if (!base.isNull())
        element.appendChild(owner.importNode(base, true));
    return element;
}

ReportPluginAdapter::ReportPluginAdapter(KivCartella *document, IReportPlugin *plugin)
    : m_document(document), m_plugin(plugin), m_parametri(plugin)
{
    if (!m_plugin)
        return;
    if (Esporta({{QStringLiteral("export_include"), QStringLiteral("aBcdefghilmn")},
                 {QStringLiteral("export_op_xml"), QStringLiteral("abC")}}))
        m_plugin->SetDatiXml(&m_xml);
    // The export above gives the plug-in bytes to read before the first report; they were not made
    // with its own parameters, so the first CreaReport() exports again.
    m_scaduta = true;
}

ReportPluginAdapter::~ReportPluginAdapter()
{
    // The plug-in may outlive the adapter: it must not keep the address of our bytes.
    if (m_plugin)
        m_plugin->SetDatiXml(nullptr);
}

bool ReportPluginAdapter::Esporta(const QMap<QString, QString> &parameters)
{
    m_xml.clear();
    if (!m_document)
        return false;
    // Counts attempts, so an export that fails below is included.
    ++m_esportazioni;
    CB_ArchiviaTo archive(m_document, 2);
    archive.ImpostaNomeFileDefault();
    if (CB_ArchiviaTo_parametri *options = archive.GetParametri())
        options->LeggiDaParametriComando(parameters);
    QBuffer buffer(&m_xml);
    if (!buffer.open(QIODevice::WriteOnly) || !archive.Esegui(buffer)) {
        buffer.close();
        // Drops what a failed export may have written already.
        m_xml.clear();
        return false;
    }
    buffer.close();
    return true;
}

bool ReportPluginAdapter::CreaReport(Report::DocumentNode *output,
                                     Report::CssStyleSheet *styleSheet, const QSizeF &pageSize,
                                     const QMarginsF &margins)
{
    if (!m_plugin)
        return false;
    // Exported again whenever the plug-in's parameters are not the ones of the last export
    // (a composition read from the preview changes them without a dialog).
    const QMap<QString, QString> parameters = m_plugin->GetParametri();
    if (m_scaduta || parameters != m_esportatiCon) {
        // A failed export leaves the plug-in without bytes: its report then says so instead
        // of showing the figures of an earlier period.
        m_plugin->SetDatiXml(Esporta(parameters) ? &m_xml : nullptr);
        // Recorded after a failure as well: with unchanged parameters the next report does not try
        // again until an edit in ModificaParametri() is accepted.
        m_esportatiCon = parameters;
        m_scaduta = false;
    }
    return m_plugin->Esegui(output, styleSheet, pageSize, margins);
}

int ReportPluginAdapter::GetOrientamentoPagina()
{
    return m_plugin ? m_plugin->GetOrientamento() : IReportCreator::GetOrientamentoPagina();
}

QString ReportPluginAdapter::GetTitoloReport()
{
    return m_plugin ? m_plugin->GetDescrizione() : QString();
}

bool ReportPluginAdapter::ModificaParametri(QWidget *parent)
{
    if (!m_plugin || !m_plugin->ModificaParametri(parent))
        return false;
    m_scaduta = true;
    return true;
}

bool ReportPluginAdapter::ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent)
{
    return ModificaPreferitoComune(store, name, m_parametri,
                                   [this, parent](DialogoPreferito &) {
                                       // Goes through the adapter's own method, so an edit made
                                       // here also marks the bytes as stale.
                                       return ModificaParametri(parent);
                                   });
}

ParametriDlgXML *ReportPluginAdapter::GetParametri()
{
    return &m_parametri;
}
