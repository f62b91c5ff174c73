#include "reportpluginadapter.h"

#include "appmsg.h"
#include "cb_archiviato.h"
#include "cb_archiviato_parametri.h"
#include "ipreferiti.h"
#include "ireportplugin.h"
#include "kivcartella.h"
#include "msgmgr.h"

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
    if (!m_plugin || !m_document)
        return;
    // The plug-in may read the document before its first report; the first report still
    // exports again, with the plug-in's own parameters.
    if (Esporta({{QStringLiteral("export_include"), QStringLiteral("aBcdefghilmn")},
                 {QStringLiteral("export_op_xml"), QStringLiteral("abC")}}))
        m_plugin->SetDatiXml(&m_xml);
}

ReportPluginAdapter::~ReportPluginAdapter()
{
    // The plug-in may outlive the adapter: it must not keep the address of our bytes.
    if (m_plugin)
        m_plugin->SetDatiXml(nullptr);
}

bool ReportPluginAdapter::Esporta(const QMap<QString, QString> &parameters)
{
    m_errore.clear();
    if (!m_document)
        return false;
    ++m_esportazioni;
    CB_ArchiviaTo archive(m_document, 2);
    archive.ImpostaNomeFileDefault();
    if (CB_ArchiviaTo_parametri *options = archive.GetParametri())
        options->LeggiDaParametriComando(parameters);
    // Opening a buffer for writing empties it: the bytes the plug-in holds stay whole until
    // this export is known to be complete.
    QByteArray fresh;
    QBuffer buffer(&fresh);
    const bool written = buffer.open(QIODevice::WriteOnly) && archive.Esegui(buffer);
    buffer.close();
    if (!written) {
        m_errore = archive.TestoErrore();
        return false;
    }
    m_xml.swap(fresh);
    return true;
}

bool ReportPluginAdapter::EsportaDocumento()
{
    if (!m_plugin)
        return false;
    const QMap<QString, QString> parameters = m_plugin->GetParametri();
    if (!Esporta(parameters))
        return false;
    m_plugin->SetDatiXml(&m_xml);
    m_esportatiCon = parameters;
    m_corrente = true;
    return true;
}

bool ReportPluginAdapter::CreaReport(Report::DocumentNode *output,
                                     Report::CssStyleSheet *styleSheet, const QSizeF &pageSize,
                                     const QMarginsF &margins)
{
    if (!m_plugin)
        return false;
    // Exported again also when the plug-in's parameters are not those of the last export (a
    // composition read from the preview changes them without a dialog).
    if ((!m_corrente || m_plugin->GetParametri() != m_esportatiCon) && !EsportaDocumento()) {
        // Never a return from partial or old figures printed as if all was well.
        if (MsgMgr *messages = kiv::GetDocumentMsgMgr()) {
            messages->SetMsgDisplay(true);
            messages->AddMsgText(AppMsg(AppMsg::ERR_SCONOSCIUTO),
                                 m_errore.isEmpty() ? m_plugin->GetDescrizione() : m_errore,
                                 m_document);
        }
        return false;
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
    if (!m_document || !m_plugin || !m_plugin->ModificaParametri(parent))
        return false;
    m_corrente = false;
    return true;
}

bool ReportPluginAdapter::ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent)
{
    if (!m_document || !store)
        return false;
    // A name the store does not have keeps the plug-in's parameters as they are.
    (void)store->GetParametriPreferito(name, m_parametri);
    if (!ModificaParametri(parent))
        return false;
    (void)store->SalvaPreferito(name, m_parametri);
    (void)store->Salva(true);
    return true;
}

ParametriDlgXML *ReportPluginAdapter::GetParametri()
{
    return &m_parametri;
}
