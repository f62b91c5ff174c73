#pragma once

#include "converttabellato.h"

#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

class TipoDefCampo;
class TipoRiga;

// The tables of a document as one XHTML 1.0 Strict page: a head with its title and style
// sheet (built in, linked or embedded), a page header with the three header texts, a table of
// contents linking to the tables, then one HTML table per table with its caption, relative
// column widths, header row and one row per data row. Values are written as the screen shows
// them and carry CSS classes for the column, data type, alignment, negative numbers and the
// row's style.
//
// The page is valid against its DTD whatever the texts hold: every text is escaped, every
// identifier is unique on the page (a table written twice, or split into parts, gets "_2",
// "_3"...) and no element is left without the content the DTD asks for. The file ends
// "</body></html>" without LF.
class ConvertTabellaToHtml : public ConvertTabellaTo
{
public:
    explicit ConvertTabellaToHtml(const ConvertTo_Parametri &options);
    ~ConvertTabellaToHtml() override;

    bool InizioDocumento(QTextStream &out, KivCartella *document) override;
    bool FineDocumento(QTextStream &out) override;
    // A missing table writes nothing. A cancel ends the rows; the table is closed.
    bool ScriviTabella(QTextStream &out, KDTabDati *table, int viewId) override;
    // A subheading of the table of contents.
    bool InizioSezione(const QString &title) override;

    // "Style120", "Style80 SDefault", " SDefault"..., then " SBold" and " SItalic".
    [[nodiscard]] static QString ClassiStile(int code);
    // The text as a link to "#identifier" (and address); the text alone without either.
    [[nodiscard]] static QString Collegamento(const QString &text, const QString &identifier,
                                              const QString &address);
    // The built-in style sheet, "<style ...>" to "</style>", each line ended by LF.
    [[nodiscard]] static QString FoglioStileInterno();

private:
    void ScriviTestata(QTextStream &out, KivCartella *document) const;
    void ScriviFoglioStileEsterno(QTextStream &out) const;
    void ScriviIntestazionePagina(QTextStream &out) const;
    void ScriviIndice(QTextStream &out, KivCartella *document) const;
    void ScriviInizioTabella(QTextStream &out, const KDTabDati &table,
                             const QVector<const TipoDefCampo *> &columns, const QString &id);
    void ScriviColgroup(QTextStream &out, const QVector<const TipoDefCampo *> &columns) const;
    void ScriviTitoliColonne(QTextStream &out,
                             const QVector<const TipoDefCampo *> &columns) const;
    // What a column's cells share, made once per table.
    struct CellaHtml
    {
        const TipoDefCampo *column = nullptr;
        QString empty;
        QString open;
        bool numeric = false;
        bool noWrap = false;
    };
    static CellaHtml PreparaCella(const TipoDefCampo &column);
    void ScriviCellaHtml(QString &text, const TipoRiga &row, const CellaHtml &cell,
                         const class LangModuleInfo *language) const;
    // The identifier made unique on the page.
    QString IdUnico(const QString &identifier);

    // Shown text and target identifier (empty for a subheading).
    QVector<QPair<QString, QString>> m_indice;
    QSet<QString> m_ids;
};
