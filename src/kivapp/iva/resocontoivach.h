#pragma once

#include "carrotonda.h"
#include "ireportplugin.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

class DatiSelezionaPeriodo;

namespace Report {
class BaseNode;
class TableCellNode;
class TableNode;
class TableRowNode;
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

    // One cell of a form table: a text of the language (key), a literal, an amount of a
    // figure (class "amount" and its test mark), or an empty cell with classes.
    struct Cella
    {
        enum Tipo
        {
            Vuota,
            Testo,
            Letterale,
            Importo
        };
        Tipo tipo = Vuota;
        const char *valore = ""; // key, literal (UTF-8) or figure code
        const char *classi = "";
        int span = 1;
        double ResocontoIvaCifra::*membro = nullptr;
        bool negativo = false;
        const char *marca = "";
    };
    static Cella E(const char *classes = "", int span = 1);
    static Cella T(const char *key, const char *classes, int span = 1);
    static Cella L(const char *literal, const char *classes);
    static Cella A(const char *code, double ResocontoIvaCifra::*member, const char *mark,
                   bool negate = false);

protected:
    // The per-figure query: the turnover figures (200 to 280, 900 and 910) by the plug-in's
    // turnover text, every other figure by the tax text of both methods. False with the
    // processor's message in errori.
    bool QueryCifreConFatturato(const QString &turnover);
    // The first lines that every per-figure query text shares, each ending with a blank and a
    // line break.
    [[nodiscard]] static QString RigheInizialiQueryCifra();
    // Appends the eight total records (289, 299, 399, 479, TVA_AMOUNT_TOT, TVA_KIV_REP_DIF,
    // 500, 510) from a plug-in's sums over its figures.
    void AggiungiTotali(double turnover, double deductions, double taxDue, double credits,
                        double accounting);
    // Figure 299 against the taxable amounts of the rate figures, both rounded; err8 and
    // false when they differ.
    bool ConfrontaCifra299(std::initializer_list<const char *> rateFigures);

    // A form table of the given rows appended to the document; a row without cells is built
    // by special (given the row and its index) instead.
    void AggiungiTabella(Report::BaseNode *document, const char *classes,
                         std::initializer_list<std::initializer_list<Cella>> rows,
                         const std::function<void(Report::TableRowNode *, int)> &special = {});
    [[nodiscard]] Report::TableCellNode *CreaCella(const Cella &c) const;
    // The cell of section I holding the section's title and its comment.
    [[nodiscard]] Report::TableCellNode *CellaTitoloFatturato() const;
    // A row of the result table: description, amount with its mark, currency; a state word
    // is added to the classes of all three.
    static void AggiungiRigaRisultato(Report::TableNode *table, const QString &description,
                                      const QString &mark, const QString &amount,
                                      const QString &state);
    // The warning under the result table when the check sum is an error, then the notes.
    void AggiungiAvvisoENote(Report::BaseNode *document, const QString &state) const;

    // A text of the chosen language; empty for a key the language lacks.
    [[nodiscard]] QString Testo(const QString &key) const;
    // The accounting's bounds (both dates, no period selected) for the period page.
    [[nodiscard]] DatiSelezionaPeriodo LimitiContabilita();
    // The period line above the form: the report period, its open ends taken from the
    // accounting, as display dates.
    void AggiungiPeriodo(Report::BaseNode *document, const DatiSelezionaPeriodo &period);
    // The check-sum row's state: "error", "normal", or empty without the record.
    [[nodiscard]] QString StatoControllo(const QString &code) const;
    // The state of a check sum: "error" from one cent off either way (or not a number),
    // else "normal".
    [[nodiscard]] static QString StatoDifferenza(double difference);
    // An amount cell: the formatted value of the record (negated when asked), or empty
    // without one; class "amount" and the test mark always.
    QString TestoImporto(const QString &code, double ResocontoIvaCifra::*value,
                         bool negate = false) const;

    // Version prefix ("20121030ef_"), and the text table of a two-letter language.
    [[nodiscard]] virtual QString PrefissoVersione() const = 0;
    virtual void CaricaTabellaTesti(const QString &language) = 0;
};
