#pragma once

#include "datiselezionaperiodo.h"
#include "datistilereport.h"
#include "formatopagina.h"
#include "parametridlgxml.h"

#include <QString>

class KivCartella;
class QDebug;

// Every option of the cash book's income and expense report: which of its two tables are
// printed and how, the period, the page-header lines, the column headings, the labels, the
// page format, the font name and the style. Two stored forms: the numbered fields of a
// ContCampo (texts, flags and period only) and the element "ReportSempliceOpzioni" of
// compositions. Its reset is the base's: the defaults are those of construction.
// Value type; GUI thread only.
class ReportSempliceOpzioni : public ParametriDlgXML
{
public:
    static const QString Elemento; // "ReportSempliceOpzioni"

    // Keys of ccTesti.
    enum Testo : int
    {
        TestoTitoloCategorie = 1,
        TestoEntrate = 2,
        TestoUscite = 3,
        TestoTotaleCategorie = 4,
        TestoUtile = 5,
        TestoPerdita = 6,
        TestoTitoloConti = 7,
        TestoTotaleConti = 8,
        TestoAumentoPatrimonio = 9,
        TestoDiminuzionePatrimonio = 10,
        TestoPercentuale = 11,
        TestoImportoZero = 12,
        TestoDifferenza = 13,
        TestoBudget = 14,
    };

    // The labels in the document's language; without a document they stay empty.
    explicit ReportSempliceOpzioni(const KivCartella *document = nullptr);
    ReportSempliceOpzioni(const ReportSempliceOpzioni &) = default;
    ReportSempliceOpzioni &operator=(const ReportSempliceOpzioni &) = default;
    ~ReportSempliceOpzioni() override = default;

    // Neither csFontName, the labels, the margins nor the style are in this form. A flag that
    // is false is no field.
    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;
    // From the child "ReportSempliceOpzioni" of node, or from node itself. A missing child
    // leaves its member; the label and margin maps merge what the element holds.
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    [[nodiscard]] bool PeriodoSpecificato() const { return periodo.periodoSpecificato; }

    ContCampo ccTesti;
    ContCampo ccTestiOri;
    FormatoPagina ccMargini;
    QString csFontName;
    QString csIntestazione1;
    QString csIntestazione2;
    QString csIntestazione3;
    QString csIntestazione4;
    QString csIntestazione4Periodo;
    QString csInt_Conti_Importo1;
    QString csInt_Conti_Importo2;
    QString csInt_Conti_Importo1Periodo;
    QString csInt_Conti_Importo2Periodo;
    QString csInt_Cat_Prec;
    bool stampaConti = true;
    bool stampaCategorie = true;
    // The categories table on a new page when both tables are printed.
    bool finePaginaDopoConti = false;
    bool conNumeriConto = false;
    bool conSaldiAZero = false;
    bool conMovimentoConto = false;
    bool conSaldoPrecedente = false;
    bool conPercentuali = false;
    bool conPaginaIniziale = false;
    DatiSelezionaPeriodo periodo;
    bool conBudget = false;
    bool conData = false;
    bool conNumeriPagina = false;
    DatiStileReport parametriStile;
};

QDebug operator<<(QDebug debug, const ReportSempliceOpzioni &record);
