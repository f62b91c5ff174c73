#pragma once

#include "datiselezionaperiodo.h"
#include "datistilereport.h"
#include "formatopagina.h"
#include "parametridlgxml.h"
#include "parametrireportsezionidoppia.h"

#include <QString>

class KivCartella;
class QDebug;

// Every option of the double-entry balance sheet: which classes and columns are printed, the
// page-header texts, the column headings, the labels of sections, totals and results, the
// page margins, the period, the section parameters and the style. Two stored forms: the
// numbered fields of a ContCampo (the texts, the class and column flags and the period only)
// and the element "ReportBilancioOpzioni" of compositions. Value type; the document must
// outlive the record. GUI thread only.
class ReportBilancioOpzioni : public ParametriDlgXML
{
public:
    static const QString Elemento; // "ReportBilancioOpzioni"

    // Keys of ccTesti.
    enum Testo : int
    {
        TestoAttivi = 1,
        TestoTotaleAttivi = 2,
        TestoPassivi = 3,
        TestoTotalePassivi = 4,
        TestoCosti = 5,
        TestoTotaleCosti = 6,
        TestoRicavi = 7,
        TestoTotaleRicavi = 8,
        TestoUtile = 9,
        TestoPerdita = 10,
        TestoUtilePerdita = 11,
        TestoImportoZero = 12,
        TestoFuoriBilancio = 13,
        TestoFuoriBilancioAttivi = 14,
        TestoTotaleFuoriBilancioAttivi = 15,
        TestoFuoriBilancioPassivi = 16,
        TestoTotaleFuoriBilancioPassivi = 17,
        TestoBudget = 18,
        TestoBilancio = 19,
        TestoContoEconomico = 20,
    };

    explicit ReportBilancioOpzioni(const KivCartella *document = nullptr);
    ReportBilancioOpzioni(const ReportBilancioOpzioni &) = default;
    ReportBilancioOpzioni &operator=(const ReportBilancioOpzioni &) = default;
    ~ReportBilancioOpzioni() override = default;

    // Everything back to its default but the margins and the period; the labels and the two
    // document header texts only with a document, in the document's language.
    void Reset() override;
    // Neither csFontName, conData, conNumeriPagina, the labels, the margins, the section
    // parameters nor the style are in this form. A flag that is false is no field.
    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;
    // From the child "ReportBilancioOpzioni" of node, or from node itself. A missing child
    // leaves its member; the label and margin maps merge what the element holds.
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    // The six predefined styles, style 2 selected.
    void ImpostaStili();

    [[nodiscard]] const KivCartella *GetDocumento() const { return m_documento; }

    ContCampo ccTesti;
    ContCampo ccTestiOri;
    FormatoPagina ccMargini;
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
    bool stampaAttivi = true;
    bool stampaPassivi = true;
    bool stampaCosti = true;
    bool stampaRicavi = true;
    bool stampaFuoriBilancioAttivi = false;
    bool stampaFuoriBilancioPassivi = false;
    // A loss as a negative result among the liabilities; else as a positive one among the
    // assets.
    bool perditaNeiPassivi = true;
    bool conNumeriConto = false;
    bool conSaldiAZero = false;
    bool conMovimentoConto = true;
    bool conSaldoPrecedente = false;
    bool conPercentuali = true;
    bool conImportiInDivisa = true;
    bool conPaginaIniziale = false;
    // No page break between the two classes of a pair.
    bool dueClassiPerPagina = false;
    bool conData = false;
    bool conNumeriPagina = false;
    DatiSelezionaPeriodo periodo;
    ParametriReportSezioniDoppia parametriReport;
    DatiStileReport parametriStile;

private:
    const KivCartella *m_documento = nullptr;
};

QDebug operator<<(QDebug debug, const ReportBilancioOpzioni &record);
