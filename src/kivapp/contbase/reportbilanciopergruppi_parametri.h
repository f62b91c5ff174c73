#pragma once

#include "contcampo.h"
#include "crealistaserie_parametri.h"
#include "datistilereport.h"
#include "formatopagina.h"
#include "listacolonnereport.h"
#include "parametridlgxml.h"
#include "parametrireportsezionidoppia.h"
#include "strurigheestrai.h"

#include <QDomDocument>
#include <QString>

class ContBase;
class KDTabDati;
class KivCartella;
class LangModuleInfo;
class QDebug;
class ReportBilancioOpzioni2_Versione6;

// Every option of the reports by groups (element "ReportBilancioPerGruppi_Parametri", kept in
// the compositions "ReportEnhancedGruppiJC"): header texts, page decorations, the series, the
// columns, the style, the report-wide section flags and the options the user gave single rows
// (the custom rows). The custom rows travel in the options column of the report table between
// CaricaOpzioniRighe and SalvaOpzioniRighe; a row is found again by its account, group,
// section and description, and last by its unique number, so the options survive changes of
// the chart. Value type: copies own their custom rows. GUI thread only.
class ReportBilancioPerGruppi_Parametri : public ParametriDlgXML
{
public:
    static const QString Elemento; // "ReportBilancioPerGruppi_Parametri"

    // Keys of ccTesti.
    enum Testo : int
    {
        TestoUtile = 1,
        TestoPerdita = 2,
        TestoUtilePerdita = 3,
    };

    // With a document: its header texts, the texts in its language and its default columns.
    explicit ReportBilancioPerGruppi_Parametri(const KivCartella *document = nullptr,
                                               int optionsColumn = 15000);
    ReportBilancioPerGruppi_Parametri(const ContBase *accounting, int optionsColumn);
    ReportBilancioPerGruppi_Parametri(const ReportBilancioPerGruppi_Parametri &other);
    ReportBilancioPerGruppi_Parametri &operator=(const ReportBilancioPerGruppi_Parametri &other);
    ~ReportBilancioPerGruppi_Parametri() override = default;

    // Nothing: the defaults are those of construction.
    void Reset() override;
    // From the child "ReportBilancioPerGruppi_Parametri" of node, or from node itself. A
    // missing child leaves its member, except the report flags (emptied) and the custom rows
    // (emptied).
    void LeggiDaXml(const QDomNode &node) override;
    [[nodiscard]] QDomElement ScriviInXml() const override;

    void ImpostaDefault(const KivCartella *document);
    // The six predefined styles, style 2 selected.
    void RegistraStili();

    [[nodiscard]] QString GetTestoFlagsReport() const;
    void SetTestoFlagsReport(const QString &flags);

    // The stored row options into the options column of the table's rows (emptied first).
    void CaricaOpzioniRighe(KDTabDati *table) const;
    // The row options of the table's rows replace the table's stored ones; those of other
    // tables stay first.
    void SalvaOpzioniRighe(const KDTabDati *table);
    void CancellaOpzioniRighe(KDTabDati *table) const;

    // Takes over the options of version 6: page decorations, header lines, series, margins,
    // style choice, section flags (empty rows excluded), custom rows and the columns they
    // implied; the dialog no longer opens first.
    void ConvertiDaVersione6(const ReportBilancioOpzioni2_Versione6 &old,
                             const LangModuleInfo *language);

    [[nodiscard]] int GetColonnaOpzioni() const { return m_colonnaOpzioni; }
    [[nodiscard]] int GetColonnaConto() const { return m_colonnaConto; }
    [[nodiscard]] int GetColonnaGruppo() const { return m_colonnaGruppo; }
    [[nodiscard]] int GetColonnaSezione() const { return m_colonnaSezione; }
    [[nodiscard]] int GetColonnaDescrizione() const { return m_colonnaDescrizione; }

    ContCampo ccTesti;
    ContCampo ccTestiOri;
    FormatoPagina ccMargini;
    QString csFontName;
    QString csIntestazione1;
    QString csIntestazione2;
    QString csIntestazione3;
    QString csIntestazione4;
    // Stored only: the report prints the period of its table.
    QString csIntestazione4Periodo;
    bool conData = false;
    bool conIntestazionePeriodo = true;
    bool conMovimentoConto = true;
    bool conNumeriPagina = false;
    bool conPaginaIniziale = false;
    bool conSaldiAZero = false;
    bool visualizzaTabellaJournalCalc = false;
    bool visualizzaTabellaPeriodo = false;
    CreaListaSerie_Parametri paramContiPeriodo;
    ListaColonneReport parametriColonne;
    StruRigheEstrai righeEstrai;
    DatiStileReport parametriStile;
    bool usaReportContabile = false;
    int tipoReportContabile = 0;
    bool segnalaMancaRagrReportContabile = false;
    int ncdRaggruppamentoReportContabile = -1;
    QString csNomeFileReportContabile;
    ParametriReportSezioniDoppia parametriReport;
    // Root "customRigaList" when the record has custom rows.
    QDomDocument customRigaList;

private:
    int m_colonnaOpzioni = 15000;
    int m_colonnaConto = 1011;
    int m_colonnaGruppo = 1010;
    int m_colonnaSezione = 4;
    int m_colonnaDescrizione = 1012;
};

QDebug operator<<(QDebug debug, const ReportBilancioPerGruppi_Parametri &record);
