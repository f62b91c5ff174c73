#pragma once

#include "parametridlgxml.h"

#include <QDomDocument>
#include <QString>

class KDTabDati;
class KivCartella;
class QDebug;

// The options of the archive of a whole accounting document in one output format (1 XHTML,
// 2 XML, 3 SpreadsheetML, 5 PDF), stored as the element "ArchiviaOpzioniCB" in the
// compositions "ArchiviaHtml", "ArchiviaXml", "ArchiviaExcel" and "ArchiviaPdf".
// Stand-in until issue 57 (archive parameters) brings the whole record with its export items:
// it holds the base record's fields and keeps every other child of the element it read, so
// that compositions read and written through it lose nothing. Value type; GUI thread only.
class CB_ArchiviaTo_parametri : public ParametriDlgXML
{
public:
    static const QString Elemento; // "ArchiviaOpzioniCB"

    // The document and the file-information table are what the export items are made from;
    // the stand-in makes none.
    CB_ArchiviaTo_parametri(int format, const KivCartella *document,
                            const KDTabDati *fileInfoTable = nullptr);
    CB_ArchiviaTo_parametri(const CB_ArchiviaTo_parametri &) = default;
    CB_ArchiviaTo_parametri &operator=(const CB_ArchiviaTo_parametri &) = default;
    ~CB_ArchiviaTo_parametri() override = default;

    // The base record's defaults; nothing kept.
    void Reset() override;
    // From the child "ArchiviaOpzioniCB" of node, or from node itself.
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    [[nodiscard]] int GetFormato() const { return m_formato; }

private:
    int m_formato = 0;
    QDomDocument m_conservato;
};

QDebug operator<<(QDebug debug, const CB_ArchiviaTo_parametri &record);
