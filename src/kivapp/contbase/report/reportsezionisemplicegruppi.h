#pragma once

#include "msgmgrmessage.h"
#include "reportdatiserie.h"
#include "reportitembase.h"
#include "reportsezioni.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

class ContBase;
class FormatoPagina;
class KDTabDati;
class ReportBilancioPerGruppi_Parametri;
class ReportCalcolaSerie;
class StrutturaPianoContiSemplice;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// The amounts of a cash book's report by groups: the series rows of the double-entry report,
// with the cash book's own cells (see ReportDatiSerie::CreaRigaSerie).
class ReportDatiSempliceGruppi : public ReportDatiSerie
{
public:
    using ReportDatiSerie::ReportDatiSerie;

    Report::BaseNode *CreaNodoRiga(Report::BaseNode *parent, const IReportItem *item,
                                   bool invertSign, int percentageBaseRow) override;
};

// A heading whose text, unless the user gave it one, is set from outside: a plain cash book
// titles its accounts with the estate.
class ReportItemTitoloProxy : public ReportItemTitolo
{
    Q_OBJECT

public:
    ReportItemTitoloProxy(IReportDati *dati, int row, ParametriReport *parameters,
                          IReportItem *parent);
    ~ReportItemTitoloProxy() override;

    // The own description when set; else the default text when the item has a provider; else
    // empty.
    [[nodiscard]] QString GetDescrizione() const override;
    virtual void SetTesto(const QString &text);

private:
    QString m_testo;
};

// The report by groups of a cash book: the estate (Accounts) and the income and expenses
// (Categories), each a tree of sections over its report table with the series amounts. The
// caller runs Crea, then Errori (showing GetErrori when true), then CreaStampa; the options
// dialog edits the two trees between Crea and the print. Computes once, until the owner
// clears the series' computed mark. The document and the options must outlive the object.
// GUI thread only.
class ReportSezioniSempliceGruppi : public QObject, public ReportSezioni
{
    Q_OBJECT

public:
    ReportSezioniSempliceGruppi(ContBase *document, ReportBilancioPerGruppi_Parametri *parameters,
                                int optionsColumn);
    ~ReportSezioniSempliceGruppi() override;

    // False without document, or when the series were computed already.
    bool Crea();
    [[nodiscard]] bool Errori() const;
    [[nodiscard]] QVector<MsgMgrMessage> GetErrori() const;
    // Printer margins in points: left, top, right, bottom.
    bool CreaStampa(Report::DocumentNode *report, Report::CssStyleSheet *styles,
                    const QList<double> &printerMargins);

    IReportItem *CreaItem(int row, ParametriReport *parameters, IReportItem *parent) override;

    [[nodiscard]] ReportItemBase *GetRootConti() const { return m_conti.root.get(); }
    [[nodiscard]] ReportItemBase *GetRootCategorie() const { return m_categorie.root.get(); }
    [[nodiscard]] ReportCalcolaSerie *GetSerie() const { return m_serie.get(); }
    [[nodiscard]] QString GetTestoPeriodo() const { return m_testoPeriodo; }
    [[nodiscard]] const StrutturaPianoContiSemplice &GetStrutturaConti() const;
    [[nodiscard]] const StrutturaPianoContiSemplice &GetStrutturaCategorie() const;

private:
    // One table of the chart and what belongs to it; the items point at the providers, so
    // the root is declared last and goes first.
    struct Albero
    {
        std::unique_ptr<ReportDatiBase> titoli;
        std::unique_ptr<ReportDatiSempliceGruppi> importi;
        std::unique_ptr<ReportDatiSerieNote> note;
        std::unique_ptr<ReportItemBase> root;
    };

    void CreaAlbero(Albero &tree, KDTabDati *table, StrutturaPianoContiSemplice &structure);
    void CreaStili(Report::CssStyleSheet *styles, const FormatoPagina &format);
    void AggiungiIntestazioniPagina(Report::DocumentNode *report) const;
    void AggiungiPaginaIniziale(Report::DocumentNode *report) const;
    [[nodiscard]] Albero &Corrente() { return m_tabellaCorrente == 0 ? m_conti : m_categorie; }

    ContBase *m_documento = nullptr;
    ReportBilancioPerGruppi_Parametri *m_parametri = nullptr;
    std::unique_ptr<ReportCalcolaSerie> m_serie;
    Albero m_conti;
    Albero m_categorie;
    QString m_testoPeriodo;
    int m_tabellaCorrente = 0;
    bool m_stop = false;
    QVector<MsgMgrMessage> m_messaggi;
    std::unique_ptr<StrutturaPianoContiSemplice> m_strutturaConti;
    std::unique_ptr<StrutturaPianoContiSemplice> m_strutturaCategorie;
};
