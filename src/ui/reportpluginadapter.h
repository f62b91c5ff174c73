#pragma once

#include "ireportcreator.h"
#include "parametridlgxml.h"

#include <QByteArray>
#include <QMap>
#include <QString>

class IReportPlugin;
class KivCartella;

// TODO(issue 65): the least a report plug-in needs of its compositions and preview; that
// issue builds the report dialogs' own adapters.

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
// with the plug-in's command parameters before the first report and after every accepted
// edit of its parameters, and the plug-in builds the report from the bytes. Neither the
// document nor the plug-in is owned. GUI thread only.
class ReportPluginAdapter : public IReportCreator
{
public:
    ReportPluginAdapter(KivCartella *document, IReportPlugin *plugin);
    ~ReportPluginAdapter() override;

    bool CreaReport(Report::DocumentNode *output, Report::CssStyleSheet *styleSheet,
                    const QSizeF &pageSize, const QMarginsF &margins) override;
    int GetOrientamentoPagina() override;
    QString GetTitoloReport() override;
    bool ModificaParametri(QWidget *parent) override;
    bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent) override;
    ParametriDlgXML *GetParametri() override;

    // How many exports ran, and whether the next report exports again.
    [[nodiscard]] int GetNumeroEsportazioni() const { return m_esportazioni; }
    [[nodiscard]] bool IsEsportazioneScaduta() const { return m_scaduta; }

private:
    // The whole document in the XML form with the command parameters into the bytes; false,
    // the bytes empty, when the export failed.
    bool Esporta(const QMap<QString, QString> &parameters);

    KivCartella *m_document = nullptr;
    IReportPlugin *m_plugin = nullptr;
    QByteArray m_xml;
    bool m_scaduta = true;
    // The plug-in's parameters the bytes it holds were exported with.
    QMap<QString, QString> m_esportatiCon;
    int m_esportazioni = 0;
    ParametriDlgAdapter m_parametri;
};
