#pragma once

#include "crealistaserie_parametri.h"
#include "formatopagina.h"
#include "parametridlgxml.h"
#include "parametrireportsezionidoppia.h"

#include <QDomDocument>
#include <QString>

class KivCartella;
class LangModuleInfo;
class QDebug;
class ReportBilancioOpzioni2_Versione6;

// The options of the enhanced balance sheet per groups (element
// "ReportBilancioPerGruppi_Parametri"), stored in the compositions "ReportEnhancedGruppiJC".
// Stand-in until issue 48 (sections tree) brings the whole record: it knows the page
// decorations, the header texts, the page format, the section flags, the custom rows and the
// series list, and keeps every other child of the element it read (columns, style, texts),
// so that a read and a write lose nothing. A field it knows but did not read is written only
// when it differs from the stand-in's empty default. Value type; GUI thread only.
class ReportBilancioPerGruppi_Parametri : public ParametriDlgXML
{
public:
    static const QString Elemento; // "ReportBilancioPerGruppi_Parametri"

    // The document's own defaults come with the whole record; optionsColumn is kept.
    explicit ReportBilancioPerGruppi_Parametri(const KivCartella *document = nullptr,
                                               int optionsColumn = 15000);
    ReportBilancioPerGruppi_Parametri(const ReportBilancioPerGruppi_Parametri &) = default;
    ReportBilancioPerGruppi_Parametri &
    operator=(const ReportBilancioPerGruppi_Parametri &) = default;
    ~ReportBilancioPerGruppi_Parametri() override = default;

    // Nothing: the defaults are those of construction.
    void Reset() override;
    // From the child "ReportBilancioPerGruppi_Parametri" of node, or from node itself. A
    // missing child leaves its member, except the section flags (emptied) and the custom rows
    // (emptied).
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    // Takes over what this record holds of the options of version 6: the page decorations,
    // the four header lines, the series list, the margins, the section flags (with empty rows
    // excluded) and the custom rows; the dialog no longer opens first. The style and the
    // columns they choose wait for the whole record (issue 48).
    void ConvertiDaVersione6(const ReportBilancioOpzioni2_Versione6 &old, LangModuleInfo *language);

    [[nodiscard]] int GetColonnaOpzioni() const { return m_colonnaOpzioni; }

    bool conData = false;
    bool conNumeriPagina = false;
    bool conPaginaIniziale = false;
    QString csIntestazione1;
    QString csIntestazione2;
    QString csIntestazione3;
    QString csIntestazione4;
    QString csIntestazione4Periodo;
    FormatoPagina ccMargini;
    ParametriReportSezioniDoppia parametriReport;
    CreaListaSerie_Parametri paramContiPeriodo;
    // Root "customRigaList" when the record has custom rows.
    QDomDocument customRigaList;

private:
    QDomDocument m_conservato;
    // Whether ccMargini was read or set, and must be written.
    bool m_conMargini = false;
    int m_colonnaOpzioni = 15000;
};

QDebug operator<<(QDebug debug, const ReportBilancioPerGruppi_Parametri &record);
