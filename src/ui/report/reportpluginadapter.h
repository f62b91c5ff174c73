#pragma once

#include "ireportcreator.h"
#include "parametridlgxml.h"

#include <QByteArray>
#include <QMap>
#include <QString>

class IReportPlugin;
class KivCartella;

// A plug-in's stored parameters as a composition: an element named by the plug-in's id that
// holds the plug-in's own node and then the common fields. Reading takes that child of the
// node, or the node itself.
class ParametriDlgAdapter : public ParametriDlgXML
{
public:
    explicit ParametriDlgAdapter(IReportPlugin *plugin) : m_plugin(plugin) {}

    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

private:
    IReportPlugin *m_plugin = nullptr;
};

// The report creator of one document and one report plug-in for the print preview: the
// document is exported into the XML form in memory and handed to the plug-in, exported again
// with the plug-in's command parameters before the first report, after every accepted edit of
// its parameters and whenever they differ from those of the last export, and the plug-in
// builds the report from the bytes. An export is made into a buffer of its own and replaces
// the bytes only when it succeeded: a failed one keeps the plug-in from running at all, so no
// return is ever computed from truncated or stale data. Neither the document nor the plug-in
// is owned. GUI thread only.
class ReportPluginAdapter : public IReportCreator
{
public:
    ReportPluginAdapter(KivCartella *document, IReportPlugin *plugin);
    ~ReportPluginAdapter() override;

    // False, the plug-in not run, when the export it needs failed; the reason is posted.
    bool CreaReport(Report::DocumentNode *output, Report::CssStyleSheet *styleSheet,
                    const QSizeF &pageSize, const QMarginsF &margins) override;
    int GetOrientamentoPagina() override;
    QString GetTitoloReport() override;
    bool ModificaParametri(QWidget *parent) override;
    // The plug-in's own dialog over the stored composition; confirmed, the composition is
    // stored under the same name and the store saved.
    bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent) override;
    // The plug-in's parameters as a composition, so that the preview can load and store them.
    ParametriDlgXML *GetParametri() override;

    // The whole document with the plug-in's command parameters; true, the plug-in holding
    // the new bytes, when the export succeeded. A failure leaves the bytes and the current
    // flag as they were.
    bool EsportaDocumento();

    // How many exports ran, and whether the next report exports again.
    [[nodiscard]] int GetNumeroEsportazioni() const { return m_esportazioni; }
    [[nodiscard]] bool IsEsportazioneScaduta() const { return !m_corrente; }
    // Why the last export failed, as the exporter said it; empty when it did not say.
    [[nodiscard]] QString GetErroreEsportazione() const { return m_errore; }

private:
    // One export with the parameters into a fresh buffer; the bytes are swapped in only on
    // success.
    bool Esporta(const QMap<QString, QString> &parameters);

    KivCartella *m_document = nullptr;
    IReportPlugin *m_plugin = nullptr;
    QByteArray m_xml;
    bool m_corrente = false;
    // The plug-in's parameters the bytes it holds were exported with.
    QMap<QString, QString> m_esportatiCon;
    int m_esportazioni = 0;
    QString m_errore;
    ParametriDlgAdapter m_parametri;
};
