/*
 * Prepares and prints the effective-method return from one shared record list, cifre. The chosen
 * period is held in selezionePeriodo and repeated in the parameters period_begin and period_end,
 * so whatever changes the first must also write the other two. A run lists the figures, fills them
 * by query, adds the total records, checks figure 299 and then builds the form, which finds its
 * amounts by figure code. Each step relies on records left by the ones before it, so the order
 * cannot be changed freely.
 */
#include "resocontoivach2011.h"

#include "cstringw.h"
#include "ivachdialoghi.h"
#include "paragraphnode.h"
#include "resocontoivaquery.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "textnode.h"

#include <QCoreApplication>

#include <functional>

using Q = ResocontoIvaQuery;

// A virtual call inside a constructor reaches the version of the class being constructed. The text
// table is therefore loaded here, where this class's override is in force, and not in the base
// constructor.
ResocontoIvaCh2011::ResocontoIvaCh2011()
{
    CaricaTabellaTesti(lingua);
}

ResocontoIvaCh2011::~ResocontoIvaCh2011() = default;

QString ResocontoIvaCh2011::GetId() const
{
    return QStringLiteral("RESOCONTOIVACH2011");
}

QString ResocontoIvaCh2011::GetDescrizione() const
{
    return QCoreApplication::translate("ResocontoIvaCh2011", "Swiss VAT report - effective method");
}

QDomNode ResocontoIvaCh2011::ScriviParametri() const
{
    return selezionePeriodo.ScriviInXml();
}

bool ResocontoIvaCh2011::LeggiParametri(const QDomNode &node)
{
    selezionePeriodo.LeggiDaXml(node);
    // The export follows the period read, or a composition of another period would print
    // its heading over the figures of the last one.
    SetParametro(QStringLiteral("period_begin"), selezionePeriodo.GetDataInizio());
    SetParametro(QStringLiteral("period_end"), selezionePeriodo.GetDataFine());
    return true;
}

bool ResocontoIvaCh2011::ModificaParametri(QWidget *parent)
{
    // Reading the bounds may add a message of the processor; a cancelled dialog changes
    // nothing, the messages included.
    const QStringList messages = errori;
    const DatiSelezionaPeriodo bounds = LimitiContabilita();
    // A missing dialog provider is treated like a cancelled dialog: the messages are put back and
    // false is returned.
    ResocontoIvaChDialoghi *dialogs = GetResocontoIvaChDialoghi();
    // The dialog edits this copy, so a cancellation leaves selezionePeriodo as it was.
    DatiSelezionaPeriodo period = selezionePeriodo;
    if (!dialogs || !dialogs->ModificaPeriodoEffettivo(period, bounds, this, parent)) {
        errori = messages;
        return false;
    }
    selezionePeriodo = period;
    // The bytes still describe the former period. Only their content is dropped; the pointer stays
    // set, so the same array can be filled again.
    if (datiXml)
        datiXml->clear();
    errori.clear();
    SetParametro(QStringLiteral("period_begin"), selezionePeriodo.GetDataInizio());
    SetParametro(QStringLiteral("period_end"), selezionePeriodo.GetDataFine());
    return true;
}

QString ResocontoIvaCh2011::PrefissoVersione() const
{
    return QStringLiteral("20121030ef_");
}

// Inserting overwrites a key that is already present, but a key that the new table lacks keeps its
// former text unless testi was emptied beforehand. The table's strings must end with a null
// character, because no length is passed on.
void ResocontoIvaCh2011::CaricaTabellaTesti(const QString &language)
{
    int count = 0;
    const TestoChiave *table = ResocontoIvaCh2011Testi(language, count);
    for (int i = 0; i < count; ++i)
        testi.insert(QString::fromUtf16(table[i].key), QString::fromUtf16(table[i].text));
}

// Starts from an empty list because CalcolaTotali appends total records to the same vector;
// without the clear, a second run would find the old ones again. The amounts of each new record
// begin at zero.
void ResocontoIvaCh2011::ListaCifre()
{
    cifre.clear();
    for (const char *code : {"200", "205", "220", "221", "225", "230", "235", "280", "300", "301",
                             "310", "311", "340", "341", "380", "381", "400", "405", "410", "415",
                             "420", "900", "910", "xxx"})
        cifre.emplace_back(QString::fromLatin1(code));
}

// The turnover text returns three numbers of which only the first carries a sum. This fits the
// form, which reads the figures 200 to 280, 900 and 910 through vatTaxable alone.
bool ResocontoIvaCh2011::QueryCifra()
{
    return QueryCifreConFatturato(RigheInizialiQueryCifra() +
                                  Q::Testo({"let $vattaxable := sum($vattotals/VatTaxable)",
                                            "return ($vattaxable, 0.00, 0.00)"}));
}

// Sorts the records into sums by figure number. With 76 posted on 300 and 80 on 301, taxDue
// becomes 156. Figure 205 falls between the ranges and enters no sum, although the form prints it.
// The total codes 289, 299, 399, 479, 500 and 510 also lie outside every range, so they are never
// added to themselves.
void ResocontoIvaCh2011::CalcolaTotali()
{
    double turnover = 0.0;
    double deductions = 0.0;
    double taxDue = 0.0;
    double inputTax = 0.0;
    double accounting = 0.0;
    for (const ResocontoIvaCifra &record : cifre) {
        // The amount summed must be the one the form prints for that figure: vatPosted for 400 to
        // 410, but vatAmount for 415 and 420. TVA_KIV_TOT is no number and is matched by its text.
        const int number = CStringW(record.code).ConvToi();
        if (number == 200)
            turnover = record.vatTaxable;
        else if (number >= 220 && number <= 280)
            deductions += record.vatTaxable;
        else if (number >= 300 && number <= 381)
            taxDue += record.vatPosted;
        else if (number >= 400 && number <= 410)
            inputTax += record.vatPosted;
        else if (number >= 415 && number <= 420)
            inputTax += record.vatAmount;
        else if (record.code == QLatin1String("TVA_KIV_TOT"))
            accounting = record.vatAmount;
    }
    // Called after the loop because it appends to cifre, which would invalidate the iterators of a
    // running loop. The record TVA_KIV_TOT must already exist by then; otherwise the accounting
    // enters as 0.0.
    AggiungiTotali(turnover, deductions, taxDue, inputTax, accounting);
}

// Needs the record 299, so it comes after CalcolaTotali. Turnover of 1000 in 299 agrees with 600
// taxable on 301 and 400 on 311. Figures 380 and 381 stay out of the comparison, though their tax
// counts in taxDue.
bool ResocontoIvaCh2011::VerificaCifra299()
{
    return ConfrontaCifra299({"300", "301", "310", "311", "340", "341"});
}

// ---- the form -----------------------------------------------------------------------------

namespace {

// These pointers to members let a table cell name which of a record's three amounts it prints, so
// one cell description serves all columns.
constexpr double ResocontoIvaCifra::*Tax = &ResocontoIvaCifra::vatTaxable;
constexpr double ResocontoIvaCifra::*Post = &ResocontoIvaCifra::vatPosted;
constexpr double ResocontoIvaCifra::*Amt = &ResocontoIvaCifra::vatAmount;

} // namespace

void ResocontoIvaCh2011::BuildVatReport(Report::BaseNode *document)
{
    if (!document)
        return;
    AggiungiPeriodo(document, selezionePeriodo);

    // I. Turnover. Row 2 opens with a cell holding the section's title and comment.
    AggiungiTabella(
        document, "tvaTable",
        {{E("sectionBegin", 5)},
         {},
         {T("txt8", "amountDescr"), L("200", "rifToInsert"), E(), A("200", Tax, "TVA_200"), E()},
         {T("txt9", "amountDescr"), L("205", "rifToInsert"), A("205", Tax, "TVA_205"), E(), E()},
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
            // Runs for the one row given without cells, which is why the row index is ignored. The
            // title cell and the four cells after it make up the five columns.
            row->AddChild(CellaTitoloFatturato());
            for (const Cella &c : {T("txt5", "columnDescr"), T("txt6", "columnDescr"),
                                   T("txt7", "columnDescr"), E()})
                row->AddChild(CreaCella(c));
        });

    // II. Tax calculation: the rates from 2011 beside those until 2010.
    AggiungiTabella(
        document, "tvaTable",
        {{E("sectionBegin", 9)},
         {T("txt19", "tableDescr", 9)},
         {T("txt44", "groupDescr"), E("rifToInsert"), T("txt49", "columnDescr"),
          T("txt50", "columnDescr"), E("tvaRif"), E("rifToInsert"), T("txt51", "columnDescr"),
          T("txt52", "columnDescr"), E("tvaRif")},
         {T("txt45", "amountDescr"), L("301", "rifToInsert"), A("301", Tax, "TVA_301_TAX"),
          A("301", Post, "TVA_301_POST"), L("8,0%", "tvaRif"), L("300", "rifToInsert"),
          A("300", Tax, "TVA_300_TAX"), A("300", Post, "TVA_300_POST"), L("7,6%", "tvaRif")},
         {T("txt46", "amountDescr"), L("311", "rifToInsert"), A("311", Tax, "TVA_311_TAX"),
          A("311", Post, "TVA_311_POST"), L("2,5%", "tvaRif"), L("310", "rifToInsert"),
          A("310", Tax, "TVA_310_TAX"), A("310", Post, "TVA_310_POST"), L("2,4%", "tvaRif")},
         {T("txt47", "amountDescr"), L("341", "rifToInsert"), A("341", Tax, "TVA_341_TAX"),
          A("341", Post, "TVA_341_POST"), L("3,8%", "tvaRif"), L("340", "rifToInsert"),
          A("340", Tax, "TVA_340_TAX"), A("340", Post, "TVA_340_POST"), L("3,6%", "tvaRif")},
         {T("txt48", "amountDescr"), L("381", "rifToInsert"), A("381", Tax, "TVA_381_TAX"),
          A("381", Post, "TVA_381_POST"), E("tvaRif"), L("380", "rifToInsert"),
          A("380", Tax, "TVA_380_TAX"), A("380", Post, "TVA_380_POST"), E("tvaRif")},
         {T("txt53", "groupDescr", 7), A("399", Post, "TVA_399"), L("399", "tvaRif")},
         {E("columnDescr", 5), E("rifToInsert"), T("txt27", "columnDescr"), E("columnDescr"),
          E("tvaRif")},
         {T("txt28", "amountDescr", 5), L("400", "rifToInsert"), A("400", Post, "TVA_400", true),
          E("amount"), E("tvaRif")},
         {T("txt29", "amountDescr", 5), L("405", "rifToInsert"), A("405", Post, "TVA_405", true),
          E("amount"), E("tvaRif")},
         {T("txt30", "amountDescr", 5), L("410", "rifToInsert"), A("410", Post, "TVA_410", true),
          E("amount"), E("tvaRif")},
         {T("txt31", "amountDescr", 5), L("415", "rifToInsert"), A("415", Amt, "TVA_415", true),
          T("txt33", "cellDescr"), E("tvaRif")},
         {T("txt32", "amountDescr", 5), L("420", "rifToInsert"), A("420", Amt, "TVA_420", true),
          A("479", Amt, "TVA_479", true), L("479", "tvaRif")},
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

    // The form against the accounting: their sum must be zero.
    const QString state = StatoControllo(QStringLiteral("TVA_KIV_REP_DIF"));
    auto *result = new Report::TableNode(QStringLiteral("result"));
    document->AddChild(result);
    // The code serves twice, to find the record and to mark the amount cell. Only the check-sum
    // row receives a state; the other two pass an empty one and keep their plain classes.
    const auto resultRow = [&](const char *key, const char *code, const QString &rowState) {
        AggiungiRigaRisultato(result, Testo(QString::fromLatin1(key)), QString::fromLatin1(code),
                              TestoImporto(QString::fromLatin1(code), Amt), rowState);
    };
    resultRow("txt36", "TVA_KIV_TOT", QString());
    resultRow("txt37", "TVA_AMOUNT_TOT", QString());
    resultRow("txt38", "TVA_KIV_REP_DIF", state);
    // Takes the same state as the check-sum row, so the warning and the row's marking cannot
    // disagree.
    AggiungiAvvisoENote(document, state);
}
