/*
 * Computes and prints the flat-rate return in one of two modes, chosen by aliquoteDaCodiciIva.
 * VerificaCodiciIva sets that flag when the accounting's VAT codes carry rates: the flat tax is
 * then already posted, and the rates cannot be edited. Otherwise the tax is worked out from the
 * turnover and the rates in parametri. The dialog, CalcolaImposte and the result table all read
 * the outcome of that check, so it has to run before them. Within a run, CalcolaImposte must
 * precede CalcolaTotali, which sums the taxes it writes.
 */
#include "resocontoivachasaldo2011.h"

#include "columnids.h"
#include "contamsg.h"
#include "cstringw.h"
#include "ivachdialoghi.h"
#include "kdtabdati.h"
#include "resocontoivaquery.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"

#include <QCoreApplication>

using Q = ResocontoIvaQuery;

namespace {

constexpr double ResocontoIvaCifra::*Tax = &ResocontoIvaCifra::vatTaxable;
constexpr double ResocontoIvaCifra::*Post = &ResocontoIvaCifra::vatPosted;
constexpr double ResocontoIvaCifra::*Amt = &ResocontoIvaCifra::vatAmount;

// The index of a figure number among 321, 331, 320, 330; -1 for any other.
int IndiceFigura(int number)
{
    // The index returned here is also used for cifraTrovata, aliquotaCodici and the rates in
    // parametri, and CodiceFigura turns it back into a code. All of them must keep the same order.
    switch (number) {
    case 321:
        return ResocontoIvaChASaldo2011::Figura321;
    case 331:
        return ResocontoIvaChASaldo2011::Figura331;
    case 320:
        return ResocontoIvaChASaldo2011::Figura320;
    case 330:
        return ResocontoIvaChASaldo2011::Figura330;
    default:
        return -1;
    }
}

} // namespace

// The inverse of IndiceFigura; an index out of range gives an empty string. The order of the codes
// is also the order in which VerificaCodiciIva searches a group text.
QString ResocontoIvaChASaldo2011::CodiceFigura(int figura)
{
    static const char *const codes[NumeroFigure] = {"321", "331", "320", "330"};
    return figura >= 0 && figura < NumeroFigure ? QString::fromLatin1(codes[figura]) : QString();
}

ResocontoIvaChASaldo2011::ResocontoIvaChASaldo2011()
{
    // Until VerificaCodiciIva has run, no figure counts as found, so the dialog would open with
    // all four rates at zero and locked.
    AzzeraVerifica();
    ResocontoIvaASaldoTestiTedesco(testi);
}

ResocontoIvaChASaldo2011::~ResocontoIvaChASaldo2011() = default;

// Clears the three results of the VAT code check together, because they are only meaningful as a
// set: which figures a code names, the rate found for each, and whether those rates replace the
// entered ones.
void ResocontoIvaChASaldo2011::AzzeraVerifica()
{
    for (int i = 0; i < NumeroFigure; ++i) {
        cifraTrovata[i] = false;
        aliquotaCodici[i] = 0.0;
    }
    aliquoteDaCodiciIva = false;
}

QString ResocontoIvaChASaldo2011::GetId() const
{
    return QStringLiteral("RESOCONTOIVACHASALDO2011");
}

QString ResocontoIvaChASaldo2011::GetDescrizione() const
{
    return QCoreApplication::translate("ResocontoIvaChASaldo2011",
                                       "Swiss VAT report - flat rate method");
}

QDomNode ResocontoIvaChASaldo2011::ScriviParametri() const
{
    return parametri.ScriviInXml();
}

bool ResocontoIvaChASaldo2011::LeggiParametri(const QDomNode &node)
{
    parametri.LeggiDaXml(node);
    // The export follows the period read, or a composition of another period would print
    // its heading over the figures of the last one.
    SetParametro(QStringLiteral("period_begin"), parametri.periodo.GetDataInizio());
    SetParametro(QStringLiteral("period_end"), parametri.periodo.GetDataFine());
    return true;
}

// The rate is a percentage: 6.1 stands for 6.1%, and CalcolaImposte multiplies by 0.01.
double ResocontoIvaChASaldo2011::Aliquota(int figura) const
{
    return parametri.GetAliquota(figura);
}

bool ResocontoIvaChASaldo2011::ModificaParametri(QWidget *parent)
{
    // Reading the bounds may add a message of the processor; a cancelled dialog changes
    // nothing, the messages included.
    const QStringList messages = errori;
    const DatiSelezionaPeriodo bounds = LimitiContabilita();
    // The forced rates below go into this copy too, so a cancelled dialog leaves even those out of
    // parametri.
    ResocontoIvaChASaldoParam copy = parametri;
    bool locked[NumeroFigure] = {};
    // If the codes carry 6.1 for figure 321 and nothing else, the copy gets 6.1 for 321 and 0.0
    // for the other three, and all four are locked. If the codes name 321 without a rate, the
    // entered rate for 321 stays and is editable, while the other three are set to 0.0 and locked.
    for (int i = 0; i < NumeroFigure; ++i) {
        // Rates the codes carry are the ones the accounting posts with; a figure no code
        // names has no turnover to tax.
        if (aliquoteDaCodiciIva)
            copy.SetAliquota(i, aliquotaCodici[i]);
        else if (!cifraTrovata[i])
            copy.SetAliquota(i, 0.0);
        locked[i] = !cifraTrovata[i] || aliquoteDaCodiciIva;
    }
    ResocontoIvaChDialoghi *dialogs = GetResocontoIvaChDialoghi();
    if (!dialogs || !dialogs->ModificaParametriASaldo(copy, bounds, locked, this, parent)) {
        errori = messages;
        return false;
    }
    // From here on the change is accepted. The exported bytes and the messages belong to the
    // former parameters and are dropped before the new period is passed to the export.
    parametri = copy;
    if (datiXml)
        datiXml->clear();
    errori.clear();
    SetParametro(QStringLiteral("period_begin"), parametri.periodo.GetDataInizio());
    SetParametro(QStringLiteral("period_end"), parametri.periodo.GetDataFine());
    return true;
}

QString ResocontoIvaChASaldo2011::PrefissoVersione() const
{
    return QStringLiteral("20121030sa_");
}

void ResocontoIvaChASaldo2011::CaricaTabellaTesti(const QString &language)
{
    if (language == QLatin1String("it"))
        ResocontoIvaASaldoTestiItaliano(testi);
    else if (language == QLatin1String("fr"))
        ResocontoIvaASaldoTestiFrancese(testi);
    else
        ResocontoIvaASaldoTestiTedesco(testi);
}

// Reads the flat rates out of the VAT code table. On false, message gives the reason, and row and
// column point at the offending cell; without a table they are -1 and 0. True can still come with
// a message, when no code names any of the four figures, so a caller has to look at both.
bool ResocontoIvaChASaldo2011::VerificaCodiciIva(KDTabDati *vatCodes, MsgBase &message, int &row,
                                                 int &column)
{
    namespace VatCodes = kiv::col::VatCodes;
    // Comes before the table is tested, so that a missing table also discards the results of an
    // earlier check.
    AzzeraVerifica();
    message = MsgBase();
    row = -1;
    column = 0;
    if (!vatCodes) {
        message = ContaMsg(ContaMsg::IVAASALDO_TABELLANONVALIDA);
        return false;
    }
    // Every row is read, also once all four figures were found: a later code that names a
    // figure again with another rate, or books a rate without "VAT% on Gross", would give
    // a tax the codes do not support.
    const int count = vatCodes->GetRowCount();
    for (int i = 0; i < count; ++i) {
        // Declared anew for each row, so that no value of the row before can carry over.
        QString gr1;
        QString rate;
        QString amountType;
        QString onGross;
        (void)vatCodes->GetCampo(i, VatCodes::Gr1, gr1);
        (void)vatCodes->GetCampo(i, VatCodes::VatRate, rate);
        (void)vatCodes->GetCampo(i, VatCodes::AmountType, amountType);
        (void)vatCodes->GetCampo(i, VatCodes::VatRateOnGross, onGross);
        // Set before the checks so that each early return already points at this row. After a full
        // pass it holds the last row's index, or -1 for an empty table.
        row = i;
        int figura = -1;
        // The code may stand anywhere in the group text, and the first match in the order 321,
        // 331, 320, 330 wins. A text naming both 320 and 331 therefore counts for 331 only.
        for (int f = 0; f < NumeroFigure && figura < 0; ++f) {
            if (gr1.contains(CodiceFigura(f)))
                figura = f;
        }
        if (figura < 0)
            continue;
        const double value = CStringW(rate).ConvTod();
        // A figure may be named by several codes, but at one rate only: 6.1 in one row and 5.2 in
        // a later one ends the check. The found flag is tested rather than the stored rate because
        // a rate of zero counts as well, so 0 followed by 6.1 is also a conflict.
        if (cifraTrovata[figura] && value != aliquotaCodici[figura]) {
            message = ContaMsg(ContaMsg::IVAASALDO_ALIQUOTEDIVERSE);
            column = VatCodes::VatRate;
            return false;
        }
        cifraTrovata[figura] = true;
        aliquotaCodici[figura] = value;
        // A positive rate is accepted only if the code takes its percentage on the gross amount,
        // marked by "1".
        if (value > 0 && onGross != QLatin1String("1")) {
            message = ContaMsg(ContaMsg::IVAASALDO_PERCENTUALEALLORDONONVALIDA);
            column = VatCodes::VatRateOnGross;
            return false;
        }
        // A code without a rate must leave the amount type empty.
        if (value == 0 && !amountType.isEmpty()) {
            message = ContaMsg(ContaMsg::IVAASALDO_TIPOIMPORTONONVALIDO);
            column = VatCodes::AmountType;
            return false;
        }
    }
    // The flag is raised only once every row has passed, so after an early return it is still
    // false, even though some figures may already be marked as found. A single positive rate
    // switches all four figures to the rates of the codes.
    bool found = false;
    for (int f = 0; f < NumeroFigure; ++f) {
        found = found || cifraTrovata[f];
        aliquoteDaCodiciIva = aliquoteDaCodiciIva || aliquotaCodici[f] > 0;
    }
    // This case is reported without failing. The row goes back to -1 because the message concerns
    // the table as a whole.
    if (!found) {
        message = ContaMsg(ContaMsg::IVAASALDO_CODICIIVANONTROVATI);
        row = -1;
    }
    return true;
}

void ResocontoIvaChASaldo2011::ListaCifre()
{
    // Also removes the total records that the previous run appended to the same list.
    cifre.clear();
    for (const char *code : {"200", "220", "221", "225", "230", "235", "280", "320", "321", "330",
                             "331", "380", "381", "470", "471", "900", "910", "xxx"})
        cifre.emplace_back(QString::fromLatin1(code));
}

// With sums of 1000 taxable, 0 recoverable and 80 due, the turnover is 1080. Only the turnover
// figures use this text; 320 to 331 are read by the tax text common to both methods.
bool ResocontoIvaChASaldo2011::QueryCifra()
{
    // The turnover includes the VAT booked on it; the line break follows the sum directly.
    return QueryCifreConFatturato(
        RigheInizialiQueryCifra() +
        QStringLiteral("let $vattaxable := sum($vattotals/VatTaxable) + "
                       "sum($vattotals/VatRecoverable) + sum($vattotals/VatDue)\n"
                       "return ($vattaxable, 0.00, 0.00)"));
}

// Completes the four rate figures in place and skips all other records. It must run once for each
// freshly queried list: where the codes carry the rates, a second pass would add the posted tax to
// the turnover again.
void ResocontoIvaChASaldo2011::CalcolaImposte()
{
    for (ResocontoIvaCifra &record : cifre) {
        const int figura = IndiceFigura(CStringW(record.code).ConvToi());
        if (figura < 0)
            continue;
        // A record with 1000 taxable and 61 posted becomes 1061 taxable, and the posted tax stays
        // 61.
        if (aliquoteDaCodiciIva) {
            // The accounting posted the flat tax: the turnover is the amount with it.
            record.vatTaxable = record.vatTaxable + record.vatPosted;
        } else {
            // A turnover of 10000 at 6.1 gives a tax of 610. Passing through rounded text leaves
            // the rounded amount in the record, so the totals add up what the form shows.
            CStringW tax;
            tax.SetDouble(record.vatTaxable * Aliquota(figura) * 0.01, arrotondamento, false);
            record.vatPosted = tax.ConvTod();
        }
    }
}

// Figures 380 and 381 are summed into taxDue along with the four rate figures, while 470 and 471
// form the credits. The codes of the total records lie outside these ranges and are not counted.
void ResocontoIvaChASaldo2011::CalcolaTotali()
{
    double turnover = 0.0;
    double deductions = 0.0;
    double taxDue = 0.0;
    double credits = 0.0;
    double accounting = 0.0;
    for (const ResocontoIvaCifra &record : cifre) {
        const int number = CStringW(record.code).ConvToi();
        if (number == 200)
            turnover = record.vatTaxable;
        else if (number >= 220 && number <= 280)
            deductions += record.vatTaxable;
        else if (number >= 320 && number <= 381)
            taxDue += record.vatPosted;
        else if (number == 470 || number == 471)
            credits += record.vatPosted;
        else if (record.code == QLatin1String("TVA_KIV_TOT"))
            accounting = record.vatAmount;
    }
    // Appends to cifre and so has to wait until the loop has ended.
    AggiungiTotali(turnover, deductions, taxDue, credits, accounting);
}

bool ResocontoIvaChASaldo2011::VerificaCifra299()
{
    // Both sides include the tax: QueryCifra adds the VAT to the turnover, and CalcolaImposte adds
    // the posted tax to the rate figures when the codes carry rates. Called before CalcolaImposte,
    // the comparison would use net amounts in that mode.
    return ConfrontaCifra299({"320", "321", "330", "331"});
}

// ---- the form -----------------------------------------------------------------------------

void ResocontoIvaChASaldo2011::BuildVatReport(Report::BaseNode *document)
{
    if (!document)
        return;
    AggiungiPeriodo(document, parametri.periodo);

    // I. Turnover. Row 2 opens with a cell holding the section's title and comment.
    AggiungiTabella(
        document, "tvaTable",
        {{E("sectionBegin", 5)},
         {},
         {T("txt8", "amountDescr"), L("200", "rifToInsert"), E(), A("200", Tax, "TVA_200"), E()},
         {T("txt10", "groupDescr"), E(), E(), E(), E()},
         {T("txt11", "amountDescr"), L("220", "rifToInsert"), A("220", Tax, "TVA_220"), E(), E()},
         {T("txt12", "amountDescr"), L("221", "rifToInsert"), A("221", Tax, "TVA_221"), E(), E()},
         {T("txt13", "amountDescr"), L("225", "rifToInsert"), A("225", Tax, "TVA_225"), E(), E()},
         {T("txt14", "amountDescr"), L("230", "rifToInsert"), A("230", Tax, "TVA_230"), E(), E()},
         {T("txt15", "amountDescr"), L("235", "rifToInsert"), A("235", Tax, "TVA_235"),
          T("txt17", "cellDescr"), E()},
         {T("txt16", "amountDescr"), L("280", "rifToInsert"), A("280", Tax, "TVA_280"),
          A("289", Tax, "TVA_289"), L("289", "tvaRif")},
         {T("txt18", "groupDescr"), L("299", "tvaRif"), E(), A("299", Tax, "TVA_299"), E()},
         {E(), E(), E(), E(), E()}},
        [this](Report::TableRowNode *row, int) {
            // The callback fills the single row listed without cells: the title cell plus four
            // others for the table's five columns.
            row->AddChild(CellaTitoloFatturato());
            for (const Cella &c : {T("txt5", "columnDescr"), T("txt6", "columnDescr"),
                                   T("txt7", "columnDescr"), E()})
                row->AddChild(CreaCella(c));
        });

    // II. Tax calculation at the flat rates: those from 2011 beside those until 2010. The
    // rate cells show the parameters whether or not the figure has a record.
    const QByteArray rate1 = FormattaImporto(parametri.percentualeAliquota1).toUtf8();
    // The cells keep only a pointer to these bytes, so the arrays have to live until
    // AggiungiTabella has returned.
    const QByteArray rate2 = FormattaImporto(parametri.percentualeAliquota2).toUtf8();
    const QByteArray rate1_2010 = FormattaImporto(parametri.percentualeAliquota1_2010).toUtf8();
    const QByteArray rate2_2010 = FormattaImporto(parametri.percentualeAliquota2_2010).toUtf8();
    // Rate 1 belongs to figures 321 and 320, rate 2 to 331 and 330, with the 2010 value in the
    // right half. Cells without content still have to be listed, since each row must fill nine
    // columns.
    AggiungiTabella(
        document, "tvaTable",
        {{E("sectionBegin", 9)},
         {T("txt19", "tableDescr", 9)},
         {T("txt44", "groupDescr"), E("rifToInsert"), T("txt49", "columnDescr"),
          T("txt50", "columnDescr"), E("tvaRif"), E("rifToInsert"), T("txt51", "columnDescr"),
          T("txt52", "columnDescr"), E("tvaRif")},
         {T("txt45", "amountDescr"), L("321", "rifToInsert"), A("321", Tax, "TVA_321_TAX"),
          A("321", Post, "TVA_321_POST"), L(rate1.constData(), "tvaRif"), L("320", "rifToInsert"),
          A("320", Tax, "TVA_320_TAX"), A("320", Post, "TVA_320_POST"),
          L(rate1_2010.constData(), "tvaRif")},
         {T("txt46", "amountDescr"), L("331", "rifToInsert"), A("331", Tax, "TVA_331_TAX"),
          A("331", Post, "TVA_331_POST"), L(rate2.constData(), "tvaRif"), L("330", "rifToInsert"),
          A("330", Tax, "TVA_330_TAX"), A("330", Post, "TVA_330_POST"),
          L(rate2_2010.constData(), "tvaRif")},
         {T("txt48", "amountDescr"), L("381", "rifToInsert"), A("381", Tax, "TVA_381_TAX"),
          A("381", Post, "TVA_381_POST"), E("tvaRif"), L("380", "rifToInsert"),
          A("380", Tax, "TVA_380_TAX"), A("380", Post, "TVA_380_POST"), E("tvaRif")},
         {T("txt53", "groupDescr", 7), A("399", Post, "TVA_399"), L("399", "tvaRif")},
         {E("columnDescr", 5), E("rifToInsert"), T("txt27", "columnDescr"), E("columnDescr"),
          E("tvaRif")},
         {T("txt28", "amountDescr", 5), L("470", "rifToInsert"), A("470", Post, "TVA_470", true),
          E("amount"), E("tvaRif")},
         {T("txt29", "amountDescr", 5), L("471", "rifToInsert"), A("471", Post, "TVA_471", true),
          E("amount"), E("tvaRif")},
         {E("amountDescr", 5), E("rifToInsert"), E("amount"), T("txt33", "cellDescr"), E("tvaRif")},
         {E("amountDescr", 5), E("rifToInsert"), E("amount"), A("479", Amt, "TVA_479", true),
          L("479", "tvaRif")},
         {T("txt34", "groupDescr", 5), L("500", "tvaRif"), E("amount"), A("500", Post, "TVA_500"),
          E("tvaRif")},
         {T("txt35", "groupDescr", 5), L("510", "tvaRif"), A("510", Post, "TVA_510"), E("amount"),
          E("tvaRif")}});

    // III. Other cash flows.
    AggiungiTabella(
        document, "tvaTable",
        {{E("sectionBegin", 5)},
         {T("txt41", "tableDescr", 5)},
         {T("txt42", "amountDescr"), L("900", "rifToInsert"), A("900", Tax, "TVA_900"), E(), E()},
         {T("txt43", "amountDescr"), L("910", "rifToInsert"), A("910", Tax, "TVA_910"), E(), E()}});

    // The form against the accounting: the check sum must be zero.
    auto *result = new Report::TableNode(QStringLiteral("result"));
    document->AddChild(result);
    QString state;
    if (aliquoteDaCodiciIva) {
        // The accounting books the flat tax itself: its VAT total is the whole tax.
        state = StatoControllo(QStringLiteral("TVA_KIV_REP_DIF"));
        // Prints the record as the totals left it; the amount stays empty if there is none.
        const auto resultRow = [&](const char *key, const char *code, const QString &rowState) {
            AggiungiRigaRisultato(result, Testo(QString::fromLatin1(key)),
                                  QString::fromLatin1(code),
                                  TestoImporto(QString::fromLatin1(code), Amt), rowState);
        };
        resultRow("txt36", "TVA_KIV_TOT", QString());
        resultRow("txt37", "TVA_AMOUNT_TOT", QString());
        resultRow("txt38", "TVA_KIV_REP_DIF", state);
    } else {
        // The flat tax is still to be booked: it is added to the accounting's own VAT.
        const auto value = [this](const char *code, double ResocontoIvaCifra::*member) {
            // A missing record counts as 0.0, so the sums below can still be formed and this
            // branch prints zero amounts instead of empty cells.
            ResocontoIvaCifra record(QString::fromLatin1(code));
            return TrovaCifra(record) ? record.*member : 0.0;
        };
        double rates = 0.0;
        for (int f = 0; f < NumeroFigure; ++f)
            rates = rates + value(CodiceFigura(f).toLatin1().constData(), Post);
        // The accounting's total enters with its sign reversed. With 610 of flat tax and a total
        // of 50, accounting is -50 and sum is 560. If the form also arrives at 560, the difference
        // is 0 and the state is "normal"; at 560.05 it is an error.
        const double accounting = value("TVA_KIV_TOT", Amt) * -1.0;
        const double sum = rates + accounting;
        const double payable = value("TVA_AMOUNT_TOT", Amt);
        // Computed here instead of being read from the record TVA_KIV_REP_DIF, because the flat
        // tax has to be included; only the name is reused, as the mark of the cell.
        const double difference = payable - sum;
        state = StatoDifferenza(difference);
        // Takes an amount rather than a code, since the tax sum and the combined sum have no
        // record of their own.
        const auto resultRow = [&](const char *key, const char *mark, double amount,
                                   const QString &rowState) {
            AggiungiRigaRisultato(result, Testo(QString::fromLatin1(key)),
                                  QString::fromLatin1(mark), FormattaImporto(amount), rowState);
        };
        resultRow("txt54", "TVA_RATE_TOT", rates, QString());
        resultRow("txt55", "TVA_KIV_TOT", accounting, QString());
        resultRow("txt36", "TVA_RATE_PLUS_KIV_TOT", sum, QString());
        resultRow("txt37", "TVA_AMOUNT_TOT", payable, QString());
        resultRow("txt38", "TVA_KIV_REP_DIF", difference, state);
    }
    // The state comes from whichever branch ran, so the warning follows the check sum actually
    // printed.
    AggiungiAvvisoENote(document, state);
}
