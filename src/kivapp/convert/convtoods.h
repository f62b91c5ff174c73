#pragma once

#include "convtoxml.h"

#include <QBuffer>
#include <QXmlStreamWriter>

class TipoDefCampo;

// The content document of an OpenDocument 1.2 spreadsheet: one XML text, root
// office:document-content, one sheet per table, each with the eleven information rows and
// five information columns of the SpreadsheetML workbook. No package: no zip container,
// manifest, styles or meta documents. The whole text is built in memory and handed to the
// output by FineDocumento; it is well formed also for an export without tables.
class ConvToOds : public ConvToXml
{
public:
    explicit ConvToOds(const ConvertTo_Parametri &options);
    ~ConvToOds() override;

    // Nothing: the head is written with the first sheet, or at the end without any.
    bool InizioDocumento(QTextStream &out, KivCartella *document) override;
    // The stream is not used: the sheet goes to the in-memory content. A cancel ends the rows.
    bool ScriviTabella(QTextStream &out, KDTabDati *table, int viewId) override;
    bool FineDocumento(QTextStream &out) override;
    // The spreadsheet forms keep their texts until the end, as the base does.
    [[nodiscard]] bool ScriveInOrdine() const override { return false; }
    [[nodiscard]] QString NomeValido(const QString &text) const override;

    // The cell's value in the content's form by the column's type: the stored number, the
    // date "yyyy-mm-dd", the time "PThhHmmMss.zzzS", "true" or "false".
    [[nodiscard]] static QString ValoreOds(const QString &stored, int datatype);
    [[nodiscard]] static QString TipoValoreOds(int datatype);

private:
    void ScriviTestata(KivCartella *document);
    void ScriviStili(KivCartella *document);
    void ScriviCella(const QString &value, const QString &type, const QString &style);
    void ScriviAttributoOds(const QString &name, const QString &value);

    QBuffer m_buffer;
    QXmlStreamWriter m_writer;
    bool m_testataScritta = false;
};
