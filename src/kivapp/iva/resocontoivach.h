#pragma once

#include "carrotonda.h"
#include "ireportplugin.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

class DatiSelezionaPeriodo;

namespace Report {
class BaseNode;
} // namespace Report

// One figure of a Swiss VAT return: the figure number ("300") or a total key
// ("TVA_KIV_TOT") and its three amounts, kept as doubles until a cell formats them.
struct ResocontoIvaCifra
{
    ResocontoIvaCifra() = default;
    explicit ResocontoIvaCifra(const QString &c) : code(c) {}

    QString code;
    double vatTaxable = 0.0;
    double vatPosted = 0.0;
    double vatAmount = 0.0;
};

// The frame that both Swiss VAT return plug-ins (effective and flat-rate method) share: the
// command parameters of the export, the form texts, the figure records, the XQuery checks
// over the exported bytes, the company data, the style rules, heading, messages and footer,
// and the amount format. A plug-in supplies its figure list, its per-figure query, its totals
// and their check, its form and its texts. The run rebuilds the figures from the bytes
// every time; nothing is cached. GUI thread only.
class ResocontoIvaChBase : public IReportPlugin
{
public:
    ResocontoIvaChBase();
    ~ResocontoIvaChBase() override;
    ResocontoIvaChBase(const ResocontoIvaChBase &) = delete;
    ResocontoIvaChBase &operator=(const ResocontoIvaChBase &) = delete;

    bool Esegui(Report::DocumentNode *document, Report::CssStyleSheet *styleSheet,
                const QSizeF &pageSize, const QMarginsF &margins) override;
    [[nodiscard]] QMap<QString, QString> GetParametri() const override;
    [[nodiscard]] int GetOrientamento() const override;
    bool IsDisponibile() const override;
    void SetDatiXml(QByteArray *data) override;
    // The first two characters choose the table: "it" Italian, "fr" French, else German.
    void CaricaTesti(const QString &lingua) override;

    // Inserts or replaces; an empty key is ignored.
    void SetParametro(const QString &key, const QString &value);
    // The amounts of the first record with exactly that code into figure; false, figure
    // unchanged, when there is none.
    bool TrovaCifra(ResocontoIvaCifra &figure) const;
    // The amount rounded by arrotondamento with the locale's separators; zero gives "0.00".
    [[nodiscard]] QString FormattaImporto(double value) const;
    // The accounting's first and last date (yyyyMMdd) from the file information: the opening
    // (closure) date, else the earliest (latest) transaction's date. An out-argument with no
    // date found keeps its value. False when a query failed or there are no bytes.
    bool ResocontoIvaDateContabilita(QString &start, QString &end);

    QString versione;
    QStringList errori;
    std::vector<ResocontoIvaCifra> cifre;
    QString localita;
    QString ditta;
    QString numeroIva;
    QMap<QString, QString> testi;
    QMap<QString, QString> parametriComando;
    CArrotonda arrotondamento;
    QByteArray *datiXml = nullptr;
    QString lingua = QStringLiteral("de");

    // The routines of the run, in the order Esegui calls them; public so that tests can run
    // one over fixture bytes. Each check returns false when it added a message.
    void ResocontoIvaStileCss(Report::CssStyleSheet *styleSheet) const;
    bool ResocontoIvaVerificaTabelle();
    bool ResocontoIvaVerificaCodiciSenzaCifra();
    bool ResocontoIvaVerificaCodici();
    bool ResocontoIvaTotaleContabilita();
    bool ResocontoIvaDatiAzienda();
    void ResocontoIvaIntestazione(Report::DocumentNode *document) const;
    void ResocontoIvaErrori(Report::BaseNode *document) const;
    void ResocontoIvaPiePagina(Report::DocumentNode *document) const;

    // The plug-in's own steps.
    virtual void ListaCifre() = 0;
    virtual bool QueryCifra() = 0;
    // The flat-rate method computes its taxes between the accounting's total and the totals.
    virtual void CalcolaImposte() {}
    virtual void CalcolaTotali() = 0;
    virtual bool VerificaCifra299() = 0;
    virtual void BuildVatReport(Report::BaseNode *document) = 0;

protected:
    // A text of the chosen language; empty for a key the language lacks.
    [[nodiscard]] QString Testo(const QString &key) const;
    // The accounting's bounds (both dates, no period selected) for the period page.
    [[nodiscard]] DatiSelezionaPeriodo LimitiContabilita();
    // The period line above the form: the report period, its open ends taken from the
    // accounting, as display dates.
    void AggiungiPeriodo(Report::BaseNode *document, const DatiSelezionaPeriodo &period);
    // The check-sum row's state: "error", "normal", or empty without the record.
    [[nodiscard]] QString StatoControllo(const QString &code) const;
    // An amount cell: the formatted value of the record (negated when asked), or empty
    // without one; class "amount" and the test mark always.
    QString TestoImporto(const QString &code, double ResocontoIvaCifra::*value,
                         bool negate = false) const;

    // Version prefix ("20121030ef_"), and the text table of a two-letter language.
    [[nodiscard]] virtual QString PrefissoVersione() const = 0;
    virtual void CaricaTabellaTesti(const QString &language) = 0;
};
