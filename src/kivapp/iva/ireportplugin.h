#pragma once

#include <QDomNode>
#include <QMap>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

class QByteArray;
class QWidget;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// A report that builds itself from the whole document's XML form (AC2) instead of reading the
// document: the host exports the document with the command parameters the plug-in asks for,
// hands over the bytes, lets the plug-in edit and store its parameters as compositions under
// its id, and has it build the report tree into the preview's document. The slot order is
// fixed; the host adapts the names it knows the operations by. GUI thread only.
class IReportPlugin
{
public:
    virtual ~IReportPlugin() = default;

    // Builds the report into the document and its style sheet; the page size and margins of
    // the host's report call are passed through and unused. Always true.
    virtual bool Esegui(Report::DocumentNode *document, Report::CssStyleSheet *styleSheet,
                        const QSizeF &pageSize, const QMarginsF &margins) = 0;
    // Composition id and element name of the stored parameters.
    [[nodiscard]] virtual QString GetId() const = 0;
    // The report title.
    [[nodiscard]] virtual QString GetDescrizione() const = 0;
    [[nodiscard]] virtual QDomNode ScriviParametri() const = 0;
    // The command parameters of the export the plug-in reads.
    [[nodiscard]] virtual QMap<QString, QString> GetParametri() const = 0;
    // The parameter dialog; true when accepted (the host then exports again).
    virtual bool ModificaParametri(QWidget *parent) = 0;
    // 1 landscape, 2 portrait.
    [[nodiscard]] virtual int GetOrientamento() const = 0;
    // Nothing calls it; every plug-in answers true.
    virtual bool IsDisponibile() const = 0;
    // Where the exported bytes lie; not owned, may be null.
    virtual void SetDatiXml(QByteArray *data) = 0;
    // The form language from a language code or locale name.
    virtual void CaricaTesti(const QString &lingua) = 0;
    virtual bool LeggiParametri(const QDomNode &node) = 0;
};
