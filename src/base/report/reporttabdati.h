#pragma once

#include "datideftabstampa.h"
#include "vistastampa.h"

#include <QHash>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

class KDTabDati;
class LangModuleInfo;
class TipoRiga;

namespace Report {

class CssSelector;
class CssStyleSheet;
class DocumentNode;
class TableNode;

// The standard printout of one table as seen through one view: page header and footer
// lines, one table per section of the rows (a row marked "SECTION_HEADER" starts a section
// with its own caption), a column-header row, the data rows with their row numbers, and a
// style sheet generated from the view's page setup, the columns and the rows' styles.
// Rows marked "NOPRINT" are not printed.
//
// One instance serves one build into an empty document and an empty style sheet. The table
// and the language are not owned. GUI thread only.
class ReportTabDati
{
public:
    // Field ids of the section-marker rows.
    enum : int
    {
        CampoMarcatore = 3,
        CampoTitoloSezione = 203,
        CampoNoIntestazioni = 204,
        CampoOrfani = 205
    };

    ReportTabDati(KDTabDati *unit, const VistaStampa &selection, const QString &fileHeaderLeft,
                  const QString &fileHeaderRight, const LangModuleInfo *language);
    virtual ~ReportTabDati();
    ReportTabDati(const ReportTabDati &) = delete;
    ReportTabDati &operator=(const ReportTabDati &) = delete;

    // The page description is not used; the printable margins (points, the printer's
    // unprintable area, zero without a printer) widen the page margins when the page setup
    // asks for it.
    virtual bool Build(DocumentNode *document, CssStyleSheet *styleSheet, const QSizeF &pageSize,
                       const QMarginsF &printableMargins);
    // 1 landscape, 2 portrait.
    virtual int GetOrientamento() const;
    virtual bool SetPrintOptions(const DatiDefTabStampa &pageSetup);
    // Print only the selection's rows (unless the selection is the whole table).
    virtual void SetRowOption(bool selectedRowsOnly);
    // The table's display name and, when the table has a period text, " [", the period and
    // "]", joined with blanks.
    virtual QString GetTitoloReport() const;

    // The rules the last build added, in the order added, each as "selector { declarations }".
    [[nodiscard]] QStringList GetStyleRules() const { return m_styleRules; }

    // Writes the rows of a build; each table's body makes its rows through it when asked.
    struct RowWriter;
    // Date cells whose text was worked out from the stored date since the program started:
    // a writer keeps the texts of the dates it met, per column and per thread.
    static qint64 DatesFormatted();

private:
    void AddPageHeader(DocumentNode *document) const;
    void AddPageFooter(DocumentNode *document) const;
    void AddRows(DocumentNode *document);
    TableNode *CreateTable(DocumentNode *document) const;
    void AddColumnHeaders(TableNode *table) const;
    void FillStyleSheet(CssStyleSheet *styleSheet, const QMarginsF &printableMargins);
    void AddRule(CssStyleSheet *styleSheet, const QString &selector, const QString &declarations);
    void AddRule(CssStyleSheet *styleSheet, const CssSelector &selector, const QString &text,
                 const QString &declarations);
    // The printed columns: indexes into the view's column list, first to last, inclusive.
    [[nodiscard]] int FirstColumn() const;
    [[nodiscard]] int LastColumn() const;

    QString m_caption;
    KDTabDati *m_unit;
    VistaStampa m_selection;
    DatiDefTabStampa m_pageSetup;
    const LangModuleInfo *m_language;
    QString m_fileHeaderLeft;
    QString m_fileHeaderRight;
    bool m_rowOption = false;
    quint32 m_firstRow = 0;
    quint32 m_lastRow = 0xFFFFFFFFu;
    QStringList m_styleRules;
};

} // namespace Report
