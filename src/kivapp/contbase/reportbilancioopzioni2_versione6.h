#pragma once

#include "contcampo.h"
#include "crealistaserie_parametri.h"
#include "datistilereport.h"
#include "formatopagina.h"
#include "parametridlgxml.h"
#include "parametrireportsezionidoppia.h"

#include <QDomDocument>
#include <QString>

class KivCartella;
class QDebug;

// The options of the enhanced balance sheet as documents written before version 7.0.0 stored
// them (element "ReportBilancioOpzioni2"): the columns shown, the page decorations, the header
// lines and column headings, the replaceable texts, the page format, the report's section
// flags, the series list, the style and the custom rows. Only the upgrade of such documents
// reads one, to convert it into the options of the balance sheet by groups; the writer is the
// form the reader reads. Value type; GUI thread only.
class ReportBilancioOpzioni2_Versione6 : public ParametriDlgXML
{
public:
    static const QString Elemento; // "ReportBilancioOpzioni2"

    // Without a document the two document headers and the texts stay empty.
    explicit ReportBilancioOpzioni2_Versione6(const KivCartella *document = nullptr);
    ReportBilancioOpzioni2_Versione6(const ReportBilancioOpzioni2_Versione6 &) = default;
    ReportBilancioOpzioni2_Versione6 &operator=(const ReportBilancioOpzioni2_Versione6 &) = default;
    ~ReportBilancioOpzioni2_Versione6() override = default;

    // Nothing: the defaults are those of construction.
    void Reset() override;
    // From the child "ReportBilancioOpzioni2" of node, or from node itself. A missing child
    // leaves its member, except the section flags (cleared) and the custom rows (emptied).
    void LeggiDaXml(const QDomNode &node) override;
    // Writing leaves the custom rows in place: two writes give the same element.
    [[nodiscard]] QDomElement ScriviInXml() const override;

    bool operator==(const ReportBilancioOpzioni2_Versione6 &other) const;
    bool operator!=(const ReportBilancioOpzioni2_Versione6 &other) const
    {
        return !(*this == other);
    }

    bool conNumeriConto = false;
    bool conSaldiAZero = false;
    bool conMovimentoConto = true;
    bool conSaldoPrecedente = false;
    bool conPercentuali = true;
    bool conImportiInDivisa = true;
    bool conPaginaIniziale = false;
    bool conBudget = false;
    bool conData = false;
    bool conNumeriPagina = false;
    QString csFontName;
    QString csIntestazione1;
    QString csIntestazione2;
    QString csIntestazione3;
    QString csIntestazione4;
    QString csIntestazione4Periodo;
    QString csInt_CurrentBil;
    QString csInt_PrecBil;
    QString csInt_CurrentCE;
    QString csInt_PrecCE;
    QString csInt_CurrentBilPeriodo;
    QString csInt_CurrentCEPeriodo;
    // Keys 1 to 5: profit, loss, profit and loss, zero amount, budget.
    ContCampo ccTesti;
    // The texts as first set, before the user changed them.
    ContCampo ccTestiOri;
    FormatoPagina ccMargini;
    ParametriReportSezioniDoppia parametriReport;
    CreaListaSerie_Parametri paramContiPeriodo;
    DatiStileReport parametriStile;
    // Root "customRigaList" when the record has custom rows; the balance sheet reads them.
    QDomDocument customRigaList;
};

QDebug operator<<(QDebug debug, const ReportBilancioOpzioni2_Versione6 &record);
