#pragma once

#include "iparametrieditor.h"

#include "msgmgrmessage.h"

#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DlgBase;
class KivCartella;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// A report the print preview can build, lay out again whenever its settings change, title
// and orient: the preview and the document windows drive every report through this
// interface.
class IReportCreator : public IParametriEditor
{
public:
    // Fills a fresh document and style sheet for pages of the given size (points) and the
    // printer's margins (points: left, top, right, bottom); true when the report was built.
    virtual bool CreaReport(Report::DocumentNode *output, Report::CssStyleSheet *styleSheet,
                            const QSizeF &pageSize, const QMarginsF &margins) = 0;
    // Messages the creator keeps; nothing reads them.
    virtual QList<MsgMgrMessage> GetMessaggiReport();
    // Message targets indexed like the elements the layout reports (their data index): the
    // table and row an overflowing element came from.
    virtual QList<MsgMgrMessage> GetMessaggiElementi();
    // 1 landscape, 2 portrait.
    virtual int GetOrientamentoPagina();
    virtual QString GetTitoloReport() = 0;

protected:
    // What a composition's option dialog is given and gives back.
    struct DialogoPreferito
    {
        QString nome;      // in: the composition loaded; out: the name typed on its page
        QStringList nomi;  // the store's compositions
        int pagina = 0;    // in: the page to show first; out: the page shown last
    };
    // Runs the dialog over the parameters the flow loaded; true when accepted.
    using EseguiDialogoPreferito = std::function<bool(DialogoPreferito &run)>;
    // Builds the tabbed (or tree) option dialog over the loaded parameters, without its
    // composition page; it must also be an IDlgTab. Null when it cannot be built.
    using CreaDialogoPreferito = std::function<std::unique_ptr<DlgBase>(QWidget *parent)>;

    // The title of a report on a document: the file's name without folder and last suffix,
    // then the description, the empty ones dropped, joined by one blank.
    static QString TitoloDocumento(const QString &filePath, const QString &descrizione);
    static QString TitoloDocumento(const KivCartella *document, const QString &descrizione);

    // A stored composition edited in the option dialog: loads name into parameters, runs the
    // dialog on the store's remembered page and remembers the page shown last whatever the
    // answer. Accepted, the parameters are saved under the typed name (a renamed composition
    // replaces the old one, except the default one, which stays) and name becomes it.
    bool ModificaPreferitoComune(IPreferiti *store, QString &name, ParametriDlgXML &parameters,
                                 const EseguiDialogoPreferito &dialog);
    // The same over a dialog the creator builds after the load; the composition page is added
    // here.
    bool ModificaPreferitoComune(IPreferiti *store, QString &name, ParametriDlgXML &parameters,
                                 const CreaDialogoPreferito &create, QWidget *parent);
};
