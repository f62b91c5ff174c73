/*
 * Turns the exported XML into the printed Swiss VAT return. XQuery texts run over the bytes and
 * fill cifre, a list of figure records; the totals are appended to the same list, and the form
 * cells look their amounts up there by code. Checks and queries collect their messages in errori,
 * which is printed as red paragraphs ahead of the form. Esegui drives all of this, and its order
 * matters: figures are listed first, then queried, totalled and compared, and the page is laid out
 * last. The helpers further down describe table cells as small records and turn them into report
 * nodes.
 */
#include "resocontoivach.h"

#include "cdate.h"
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "cstringw.h"
#include "datiselezionaperiodo.h"
#include "documentnode.h"
#include "fieldnode.h"
#include "paragraphnode.h"
#include "resocontoivaquery.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"

#include <QSet>

#include <cmath>

using Q = ResocontoIvaQuery;

// Sets the export parameters that GetParametri later hands to the host. The map holds one value
// per key, so a later SetParametro with the same key replaces the default set here.
ResocontoIvaChBase::ResocontoIvaChBase()
{
    SetParametro(QStringLiteral("export_include"), QStringLiteral("ABcdefgHilmn"));
    SetParametro(QStringLiteral("export_op_xml"), QStringLiteral("abc"));
    SetParametro(QStringLiteral("vat_op"), QStringLiteral("abCdefg"));
}

ResocontoIvaChBase::~ResocontoIvaChBase() = default;

QMap<QString, QString> ResocontoIvaChBase::GetParametri() const
{
    return parametriComando;
}

int ResocontoIvaChBase::GetOrientamento() const
{
    return 2;
}

bool ResocontoIvaChBase::IsDisponibile() const
{
    return true;
}

void ResocontoIvaChBase::SetDatiXml(QByteArray *data)
{
    // Just the pointer is kept, so the bytes must stay alive until the queries have run. Null is
    // allowed: Esegui then skips the queries and the form, and the query methods return false.
    datiXml = data;
}

void ResocontoIvaChBase::CaricaTesti(const QString &language)
{
    // Locale names are cut to the language: "de_CH" becomes "de", while "it" stays as it is. The
    // short form selects the text table and also ends up in the version shown in the heading.
    lingua = language.size() > 2 ? language.left(2) : language;
    CaricaTabellaTesti(lingua);
}

void ResocontoIvaChBase::SetParametro(const QString &key, const QString &value)
{
    // An empty key is dropped without a message.
    if (!key.isEmpty())
        parametriComando.insert(key, value);
}

// Uses the code in figure as the search key and fills in the three amounts. The search is linear
// and the first match wins, so a second record with the same code is not reached. On false the
// amounts in figure stay as the caller set them.
bool ResocontoIvaChBase::TrovaCifra(ResocontoIvaCifra &figure) const
{
    for (const ResocontoIvaCifra &record : cifre) {
        if (record.code == figure.code) {
            figure.vatTaxable = record.vatTaxable;
            figure.vatPosted = record.vatPosted;
            figure.vatAmount = record.vatAmount;
            return true;
        }
    }
    return false;
}

QString ResocontoIvaChBase::FormattaImporto(double value) const
{
    CStringW text;
    text.SetDouble(value, arrotondamento, false);
    text.ConvSNumToNum();
    // An amount whose formatted text comes out empty is still printed as a number, which keeps it
    // apart from a figure that does not exist and that TestoImporto leaves blank.
    if (text.isEmpty())
        return QStringLiteral("0.00");
    return std::move(text);
}

QString ResocontoIvaChBase::Testo(const QString &key) const
{
    // An unknown key gives an empty string, not an error, so a text missing from the loaded table
    // shows up as a blank cell or a blank message.
    return testi.value(key);
}

// Runs the whole report. The results of the checks are ignored on purpose of the flow: a failed
// check leaves its message in errori and the form is still built with the figures at hand.
bool ResocontoIvaChBase::Esegui(Report::DocumentNode *document,
                                Report::CssStyleSheet *styleSheet, const QSizeF &,
                                const QMarginsF &)
{
    versione = PrefissoVersione() + lingua;
    // A rebuilt report (zoom, page setup, printing) would otherwise repeat every message of
    // the runs before it.
    errori.clear();
    // Has to come before the queries, because the check of the VAT codes compares against the
    // codes in cifre and the figure query walks the same list.
    ListaCifre();
    ResocontoIvaStileCss(styleSheet);
    if (datiXml) {
        (void)ResocontoIvaVerificaTabelle();
        (void)ResocontoIvaVerificaCodiciSenzaCifra();
        (void)ResocontoIvaVerificaCodici();
        (void)QueryCifra();
        (void)ResocontoIvaTotaleContabilita();
        // Taxes come before totals, and both before the check of figure 299, which looks up the
        // total in cifre.
        CalcolaImposte();
        CalcolaTotali();
        (void)VerificaCifra299();
        (void)ResocontoIvaDatiAzienda();
        // The heading reads the company name, city and VAT number, so it follows the query that
        // fills them.
        ResocontoIvaIntestazione(document);
        // Prints what errori holds at this moment, hence its place after the checks and queries
        // above.
        ResocontoIvaErrori(document);
        BuildVatReport(document);
    } else {
        ResocontoIvaErrori(document);
    }
    ResocontoIvaPiePagina(document);
    return true;
}

// ---- queries ------------------------------------------------------------------------------

bool ResocontoIvaChBase::ResocontoIvaVerificaTabelle()
{
    if (!datiXml)
        return false;
    Q query(datiXml);
    bool valid = false;
    const QVector<QVariant> periods = query.Esegui(
        Q::Testo({"declare variable $inputDocument external;",
                  "let $table := doc($inputDocument)/AC2/VatReportPeriods", "return ($table)"}),
        true, &valid);
    // The period element can stand in for the VatReport table: a document that has it is accepted
    // without the table, while one with neither gets err2.
    const bool periodsPresent = valid && !periods.isEmpty();

    const QVector<QVariant> tables = query.Esegui(
        Q::Testo({"declare variable $inputDocument external;",
                  "let $tables := doc($inputDocument)/AC2/Table/@ID/string()",
                  "return ($tables)"}),
        true, &valid);
    // One query fetches the ID of each table, so the tests below are set lookups and need no
    // further pass over the bytes.
    QSet<QString> names;
    for (const QVariant &value : tables)
        names.insert(value.toString());
    bool ok = true;
    if (valid && names.contains(QStringLiteral("VatReport"))) {
        bool columnsValid = false;
        const QVector<QVariant> columns = query.Esegui(
            Q::Testo({"declare variable $inputDocument external;",
                      "let $columns := doc($inputDocument)/AC2/Table[@ID = "
                      "'VatReport']/FieldList/Field/@ID/string()",
                      "return ($columns)"}),
            true, &columnsValid);
        // A VatReport table counts as usable when it has both columns. The later queries pick
        // their rows by Group, so without it they would match nothing and the form would fill with
        // zeros.
        bool group = false;
        bool gr = false;
        for (const QVariant &value : columns) {
            group = group || value.toString() == QLatin1String("Group");
            gr = gr || value.toString() == QLatin1String("Gr");
        }
        if (!columnsValid || !group || !gr) {
            errori.append(Testo(QStringLiteral("err6")));
            ok = false;
        }
    } else if (!periodsPresent) {
        errori.append(Testo(QStringLiteral("err2")));
        ok = false;
    }
    if (!names.contains(QStringLiteral("FileInfo"))) {
        errori.append(Testo(QStringLiteral("err1")));
        ok = false;
    }
    if (!names.contains(QStringLiteral("VatCodes"))) {
        errori.append(Testo(QStringLiteral("err5")));
        ok = false;
    }
    // Messages of the processor are collected in the query object, which all three queries share,
    // so they are taken over once at the end.
    if (!query.Messaggio().isEmpty()) {
        errori.append(query.Messaggio());
        ok = false;
    }
    return ok;
}

bool ResocontoIvaChBase::ResocontoIvaVerificaCodiciSenzaCifra()
{
    if (!datiXml)
        return false;
    Q query(datiXml);
    // Finds VAT codes that have totals but no figure to go to. In XQuery not(Gr1) asks whether the
    // element is absent, and the test on the three amounts asks whether one of the elements is
    // present, so an amount of zero counts too.
    const QVector<QVariant> groups = query.Esegui(
        Q::Testo({"declare variable $inputDocument external;",
                  "let $vatcodes := "
                  "doc($inputDocument)/AC2/Table[@ID='VatCodes']/RowList/Row[VatCode and "
                  "not(Gr1)]/VatCode",
                  "let $vattotalrows := "
                  "doc($inputDocument)/AC2/Table[@ID='VatReport']/RowList/Row[starts-with(Group,'_"
                  "c_')]",
                  "let $vattotals := $vattotalrows[substring(Group,4) = $vatcodes and "
                  "(VatTaxable or VatPosted or VatAmount)]/Group",
                  "return ($vattotals/string())"}),
        true);
    bool ok = true;
    for (const QVariant &value : groups) {
        if (!value.isValid())
            continue;
        QString code = value.toString();
        // Removes the "_c_" prefix of the group, so "_c_V80" is reported as "V80". The query does
        // the same with substring(Group,4), as XQuery counts characters from 1 and mid counts from
        // 0.
        if (code.size() > 3)
            code = code.mid(3);
        errori.append(Testo(QStringLiteral("err4")).replace(QLatin1String("%1"), code));
        ok = false;
    }
    if (!query.Messaggio().isEmpty()) {
        errori.append(query.Messaggio());
        ok = false;
    }
    return ok;
}

// Checks that each figure named by a VAT code with totals exists in cifre, so ListaCifre must have
// run. The query returns a flat sequence: a count, then code and Gr1 in turn. string() yields an
// empty text for a missing Gr1, which keeps the pairs aligned.
bool ResocontoIvaChBase::ResocontoIvaVerificaCodici()
{
    if (!datiXml)
        return false;
    Q query(datiXml);
    const QVector<QVariant> pairs = query.Esegui(
        Q::Testo({"declare variable $inputDocument external;",
                  "let $vatcodes := "
                  "doc($inputDocument)/AC2/Table[@ID='VatCodes']/RowList/Row[VatCode]",
                  "let $vattotalrows := "
                  "doc($inputDocument)/AC2/Table[@ID='VatReport']/RowList/Row[starts-with(Group,'_"
                  "c_')]",
                  "let $vattotals := $vattotalrows[substring(Group,4) = $vatcodes/VatCode and "
                  "(VatTaxable or VatPosted or VatAmount)]",
                  "let $vattotalsgr1 := $vatcodes[$vattotals/substring(Group,4) = VatCode]",
                  "return (count($vattotals), for $row in $vattotalsgr1 return "
                  "(string($row/VatCode[1]), string($row/Gr1[1])))"}),
        true);
    // QtXmlPatterns evaluates $vattotals lazily inside the predicate of $vattotalsgr1 and
    // hands the later rows an exhausted sequence, so that only the first code with amounts
    // was ever checked. Counting it first makes the processor hold the whole sequence; the
    // count itself is skipped.
    QMap<QString, QString> byCode;
    // Starts at 1 to step over the count. With five items, the count and two pairs, i takes the
    // values 1 and 3; the bound i + 1 keeps an incomplete last pair from being read.
    for (int i = 1; i + 1 < pairs.size(); i += 2) {
        const QString gr1 = pairs.at(i + 1).toString();
        // Codes without Gr1 are left to ResocontoIvaVerificaCodiciSenzaCifra, which has its own
        // message for them.
        if (!gr1.isEmpty())
            byCode.insert(pairs.at(i).toString(), gr1);
    }
    QSet<QString> figures;
    for (const ResocontoIvaCifra &record : cifre)
        figures.insert(record.code);
    bool ok = true;
    for (auto it = byCode.cbegin(); it != byCode.cend(); ++it) {
        // Gr1 may name several figures: "200;302" is checked as 200 and as 302, and empty parts
        // from a stray semicolon are ignored. The message names the VAT code, not the unknown
        // figure.
        const QStringList parts = it.value().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            if (figures.contains(part))
                continue;
            errori.append(Testo(QStringLiteral("err7")).replace(QLatin1String("%1"), it.key()));
            ok = false;
        }
    }
    if (!query.Messaggio().isEmpty()) {
        errori.append(query.Messaggio());
        ok = false;
    }
    return ok;
}

bool ResocontoIvaChBase::ResocontoIvaTotaleContabilita()
{
    if (!datiXml)
        return false;
    Q query(datiXml);
    // sum() over no rows gives 0 in XQuery, so a table without a "_tot_" row leads to a balance of
    // zero, not to an empty result.
    const QVector<QVariant> total = query.Esegui(
        Q::Testo({"declare variable $inputDocument external;",
                  "let $totRows := "
                  "doc($inputDocument)/AC2/Table[@ID='VatReport']/RowList/Row[Group = '_tot_']",
                  "let $kivTot := sum($totRows/VatBalance)", "return ($kivTot)"}),
        false);
    ResocontoIvaCifra record(QStringLiteral("TVA_KIV_TOT"));
    if (!total.isEmpty())
        record.vatAmount = total.first().toDouble();
    // The balance is stored like a figure, under a code of its own, so that it can be found with
    // TrovaCifra. It joins the list after QueryCifra: a loop over cifre such as
    // QueryCifreConFatturato would otherwise query for this code too and overwrite the balance. It
    // is added even when the processor left a message.
    cifre.push_back(record);
    if (!query.Messaggio().isEmpty()) {
        errori.append(query.Messaggio());
        return false;
    }
    return true;
}

bool ResocontoIvaChBase::ResocontoIvaDatiAzienda()
{
    // Cleared before the test for data, so that a run without bytes does not keep the company of
    // the run before.
    numeroIva.clear();
    ditta.clear();
    localita.clear();
    if (!datiXml)
        return false;
    Q query(datiXml);
    const QVector<QVariant> values = query.Esegui(
        Q::Testo({"declare variable $inputDocument external;",
                  "let $companyVatNumber := "
                  "doc($inputDocument)/AC2/Table[@ID='FileInfo']/RowList/Row[IdXml='VatNumber']/"
                  "Value/string()",
                  "let $companyName := "
                  "doc($inputDocument)/AC2/Table[@ID='FileInfo']/RowList/Row[IdXml='Company']/"
                  "Value/string()",
                  "let $companyCity := "
                  "doc($inputDocument)/AC2/Table[@ID='FileInfo']/RowList/Row[IdXml='City']/Value/"
                  "string()",
                  "return (string-join($companyVatNumber, ''), string-join($companyName, ''), "
                  "string-join($companyCity, ''))"}),
        false);
    // One item per field, empty when the row is missing: the three values as they stand would
    // drop the missing ones from the sequence, and a file without a VAT number would show its
    // company name as the number.
    QString *targets[] = {&numeroIva, &ditta, &localita};
    // The targets stand in the order of the query's return clause; change both together. A short
    // result leaves the remaining fields empty, as cleared above.
    for (int i = 0; i < 3 && i < values.size(); ++i)
        *targets[i] = values.at(i).toString();
    if (!query.Messaggio().isEmpty()) {
        errori.append(query.Messaggio());
        return false;
    }
    return true;
}

bool ResocontoIvaChBase::ResocontoIvaDateContabilita(QString &start, QString &end)
{
    if (!datiXml)
        return false;
    Q query(datiXml);
    // The query text is written for OpeningDate and that word is replaced by the wanted key, so
    // one text serves the four date fields. The word must therefore not appear elsewhere in the
    // text.
    const auto date = [&query](const char *key) {
        const QString text =
            Q::Testo({"declare variable $inputDocument external;",
                      "let $date1 := "
                      "doc($inputDocument)/AC2/Table[@ID='FileInfo']/RowList/Row[IdXml='OpeningDate']/"
                      "ValueXml/string()",
                      "return ($date1)"})
                .replace(QLatin1String("OpeningDate"), QLatin1String(key));
        return query.Esegui(text, false);
    };
    bool ok = true;
    QVector<QVariant> first = date("OpeningDate");
    // Files without an opening date fall back on their earliest transaction; the closing date
    // below does the same with the latest one.
    if (first.isEmpty())
        first = date("DateEarliestTransaction");
    // Dates lose their hyphens, "2024-01-31" becoming "20240131", the form that AggiungiPeriodo
    // converts for display. When neither field is found the caller's string is left untouched.
    if (!first.isEmpty())
        start = first.first().toString().remove(QLatin1Char('-'));
    if (!query.Messaggio().isEmpty()) {
        errori.append(query.Messaggio());
        ok = false;
    }
    QVector<QVariant> second = date("ClosureDate");
    if (second.isEmpty())
        second = date("DateLatestTransaction");
    if (!second.isEmpty())
        end = second.first().toString().remove(QLatin1Char('-'));
    // The processor repeats the message of the bytes for every query: the first one is
    // enough.
    if (!query.Messaggio().isEmpty())
        ok = false;
    return ok;
}

// ---- page ---------------------------------------------------------------------------------

void ResocontoIvaChBase::ResocontoIvaStileCss(Report::CssStyleSheet *styleSheet) const
{
    // The rules below give the report its look by class name. The classes are plain strings
    // repeated in the layout code, so renaming one here silently drops its formatting there.
    if (!styleSheet)
        return;
    struct Regola
    {
        const char *selector;
        // The elements of these lists live just as long as the rules array below. A Regola must
        // not be copied out of this function, or its list would point to memory that is gone.
        std::initializer_list<std::pair<const char *, const char *>> properties;
    };
    const Regola rules[] = {
        {"@page",
         {{"size", "portrait"},
          {"margin-top", "3em"},
          {"margin-left", "4em"},
          {"margin-bottom", "2em"},
          {"margin-right", "2em"}}},
        {"pfoot", {{"text-align", "center"}}},
        {"td", {{"vertical-align", "top"}}},
        {"body", {{"font-family", "arial, helvetica, sans-serif"}, {"font-size", "9pt"}}},
        {"td.reportName", {{"font-size", "14px"}, {"font-weight", "bold"}, {"padding-top", "1em"}}},
        {"td.period", {{"font-size", "10px"}, {"font-weight", "bold"}, {"padding-top", "1em"}}},
        {"table", {{"margin-left", "0"}, {"padding-left", "0"}}},
        {".sectionBegin", {{"border-bottom", "2px solid #ffcc00"}}},
        {".tableDescr", {{"font-size", "12px"}, {"font-weight", "bold"}}},
        {".tableDescrComment", {{"font-size", "9px"}, {"font-weight", "normal"}}},
        {".columnDescr", {{"font-size", "9px"}, {"font-weight", "bold"}, {"text-align", "right"}}},
        {".groupDescr", {{"font-size", "9px"}, {"font-weight", "bold"}}},
        {".cellDescr", {{"font-size", "9px"}, {"font-style", "italic"}, {"text-align", "right"}}},
        {".amountDescr", {{"font-size", "9px"}, {"font-weight", "normal"}}},
        {".amount", {{"font-size", "9px"}, {"font-weight", "bold"}, {"text-align", "right"}}},
        {".tvaRif",
         {{"font-size", "9px"},
          {"font-style", "italic"},
          {"font-weight", "normal"},
          {"text-align", "center"}}},
        {".rifToInsert",
         {{"font-size", "9px"},
          {"font-style", "italic"},
          {"font-weight", "bold"},
          {"text-align", "center"},
          {"text-decoration", "underline"}}},
        {"td.version", {{"font-size", "8px"}}},
        {".error", {{"color", "red"}}},
        {".note", {{"background-color", "#F3F3F3"}}},
        {".note.title", {{"margin-top", "2em"}, {"font-weight", "bold"}}},
    };
    for (const Regola &rule : rules) {
        // One style object is made per rule and handed to the sheet; nothing here deletes it.
        auto *style = new Report::CssStyle(QString::fromLatin1(rule.selector));
        for (const auto &property : rule.properties)
            style->SetPropertyByName(QString::fromLatin1(property.first),
                                     QString::fromLatin1(property.second));
        styleSheet->AddStyle(style);
    }
}

void ResocontoIvaChBase::ResocontoIvaIntestazione(Report::DocumentNode *document) const
{
    if (!document)
        return;
    auto *table = new Report::TableNode(QStringLiteral("heading"));
    document->AddToHeader(table);
    // Each heading entry gets a row of its own with a single cell, so leaving out the VAT number
    // removes its line without shifting columns.
    const auto addRow = [table](Report::TableCellNode *cell) {
        auto *row = new Report::TableRowNode;
        row->AddChild(cell);
        table->AddChild(row);
    };
    QString company = ditta;
    // The comma is added when both parts exist: name and city give "Name, City", the city alone
    // gives "City" with no leading comma.
    if (!localita.isEmpty()) {
        if (!ditta.isEmpty())
            company += QStringLiteral(", ");
        company += localita;
    }
    auto *cell = new Report::TableCellNode(company, QStringLiteral("companyInfo"), 1);
    cell->SetTestValue(QStringLiteral("CompanyInfo"), company);
    addRow(cell);
    if (!numeroIva.isEmpty()) {
        cell = new Report::TableCellNode(Testo(QStringLiteral("txt2")) + QLatin1Char(' ') + numeroIva,
                                         QStringLiteral("companyInfo"), 1);
        // The test value carries the bare number, without the translated label that the visible
        // cell puts in front, so it does not depend on the language.
        cell->SetTestValue(QStringLiteral("CompanyVatNumber"), numeroIva);
        addRow(cell);
    }
    addRow(new Report::TableCellNode(Testo(QStringLiteral("report-name")),
                                     QStringLiteral("reportName"), 1));
    cell = new Report::TableCellNode(Testo(QStringLiteral("txt40")) + versione,
                                     QStringLiteral("version"), 1);
    cell->SetTestValue(QStringLiteral("ReportVersion"), versione);
    addRow(cell);
}

void ResocontoIvaChBase::ResocontoIvaErrori(Report::BaseNode *document) const
{
    if (!document)
        return;
    for (int i = 0; i < errori.size(); ++i) {
        Report::ParagraphNode *paragraph =
            document->AddParagraph(errori.at(i), QStringLiteral("error"));
        // Numbered by position in errori, so the first message is ERROR0. The marks move when a
        // check is added or reordered.
        paragraph->SetTestNode(QStringLiteral("ERROR%1").arg(i));
    }
}

void ResocontoIvaChBase::ResocontoIvaPiePagina(Report::DocumentNode *document) const
{
    if (!document)
        return;
    CStringW today = CDate::Oggi();
    today.ConvSNumToDate4();
    auto *paragraph = new Report::ParagraphNode(today + QStringLiteral(" - "));
    // The page number is a field node and not text, because the same footer paragraph serves pages
    // with different numbers.
    paragraph->AddChild(new Report::FieldNode(QStringLiteral("page-nr")));
    document->AddToFooter(paragraph);
}

// ---- form helpers -------------------------------------------------------------------------

DatiSelezionaPeriodo ResocontoIvaChBase::LimitiContabilita()
{
    QString start;
    QString end;
    (void)ResocontoIvaDateContabilita(start, end);
    DatiSelezionaPeriodo bounds;
    bounds.SetPeriodo(start, end);
    // Cleared after the dates are set: they are meant as limits for the dialog, not as a period
    // the user has chosen. Both dates may be empty if the accounting gives none.
    bounds.periodoSpecificato = false;
    return bounds;
}

void ResocontoIvaChBase::AggiungiPeriodo(Report::BaseNode *document,
                                         const DatiSelezionaPeriodo &period)
{
    CStringW start = period.GetDataInizio();
    CStringW end = period.GetDataFine();
    if (start.isEmpty() || end.isEmpty()) {
        // Asked once for both ends: bytes the processor rejects give one message, not two.
        QString first;
        QString last;
        (void)ResocontoIvaDateContabilita(first, last);
        // The ends are filled in separately, so a period with a start but no end keeps its start
        // and takes just the end from the accounting.
        if (start.isEmpty())
            start = first;
        if (end.isEmpty())
            end = last;
    }
    // Converted after the fallback, since dates from the period and from the accounting both
    // arrive as plain digits.
    start.ConvSNumToDate4();
    end.ConvSNumToDate4();
    auto *table = new Report::TableNode;
    document->AddChild(table);
    auto *row = new Report::TableRowNode;
    auto *cell = new Report::TableCellNode(Testo(QStringLiteral("txt1")) + start +
                                               QStringLiteral(" - ") + end,
                                           QStringLiteral("period"), 1);
    cell->SetTestValue(QStringLiteral("PeriodBegin"), start);
    cell->SetTestValue(QStringLiteral("PeriodEnd"), end);
    row->AddChild(cell);
    table->AddChild(row);
}

// Gives the CSS state of a control figure, judged by its vatAmount. A figure that is not in cifre
// gives an empty state, which is neither "normal" nor "error" and adds no class to the row.
QString ResocontoIvaChBase::StatoControllo(const QString &code) const
{
    ResocontoIvaCifra record(code);
    if (!TrovaCifra(record))
        return QString();
    return StatoDifferenza(record.vatAmount);
}

QString ResocontoIvaChBase::StatoDifferenza(double difference)
{
    // Anything of at least one cent either way is an error: 0.004 is "normal", 0.01 and -0.01 are
    // not. NaN fails every comparison and would pass as "normal" without its own test.
    if (std::isnan(difference) || difference <= -0.01 || difference >= 0.01)
        return QStringLiteral("error");
    return QStringLiteral("normal");
}

QString ResocontoIvaChBase::TestoImporto(const QString &code, double ResocontoIvaCifra::*value,
                                         bool negate) const
{
    ResocontoIvaCifra record(code);
    if (!TrovaCifra(record))
        return QString();
    const double amount = record.*value;
    return FormattaImporto(negate ? amount * -1.0 : amount);
}

// ---- shared by the figures and forms of both methods --------------------------------------

QString ResocontoIvaChBase::RigheInizialiQueryCifra()
{
    // Opening lines shared by the figure queries, which must be followed by a return clause. They
    // define the VAT codes of the figure in $code, the code rows of the report and the matching
    // totals. Because contains() is used, a Gr1 of "200;302" feeds both figure 200 and figure 302.
    return Q::Testo(
        {"declare variable $inputDocument external;", "declare variable $code external;",
         "let $vatcodes := "
         "doc($inputDocument)/AC2/Table[@ID='VatCodes']/RowList/Row[contains(Gr1,$code)]",
         "let $vattotalrows := "
         "doc($inputDocument)/AC2/Table[@ID='VatReport']/RowList/Row[starts-with(Group,'_c_')]",
         "let $vattotals := $vattotalrows[substring(Group,4) = $vatcodes/VatCode]", ""});
}

bool ResocontoIvaChBase::QueryCifreConFatturato(const QString &turnover)
{
    if (!datiXml)
        return false;
    // The taxable amount is that of the codes marked IsDue less that of the others: 1000 due and
    // 200 not due give 800. Posted and amount change sign, so a stored -80 becomes 80 on the form.
    const QString tax =
        RigheInizialiQueryCifra() +
        Q::Testo(
            {"let $vatcodes_due := $vatcodes[IsDue]/VatCode",
             "let $vatcodes_ndue := $vatcodes[not(IsDue)]/VatCode",
             "let $vattotals_due := $vattotalrows[substring(Group,4) = $vatcodes_due]",
             "let $vattotals_ndue := $vattotalrows[substring(Group,4) = $vatcodes_ndue]",
             "let $vattaxable := sum($vattotals_due/VatTaxable) - sum($vattotals_ndue/VatTaxable)",
             "let $vatposted := - sum($vattotals/VatPosted)",
             "let $vatamount := - sum($vattotals/VatAmount)",
             "return ($vattaxable, $vatposted, $vatamount)"});
    Q query(datiXml);
    for (ResocontoIvaCifra &record : cifre) {
        const int number = CStringW(record.code).ConvToi();
        // The code decides which query runs: 230 and 910 use the turnover text passed in, 302 uses
        // the tax text. Both must return taxable, posted and amount in this order.
        const bool turnoverFigure =
            (number >= 200 && number <= 280) || (number >= 900 && number <= 910);
        const QVector<QVariant> values =
            query.Esegui(turnoverFigure ? turnover : tax, false, nullptr, &record.code);
        double *targets[] = {&record.vatTaxable, &record.vatPosted, &record.vatAmount};
        // All three amounts are written on each pass, with 0 for a value the query did not return,
        // so nothing from an earlier run survives in the record.
        for (int i = 0; i < 3; ++i)
            *targets[i] = i < values.size() ? values.at(i).toDouble() : 0.0;
    }
    if (!query.Messaggio().isEmpty()) {
        errori.append(query.Messaggio());
        return false;
    }
    return true;
}

// Appends the totals to cifre as further figures. Since TrovaCifra stops at the first match,
// calling this twice on the same list would leave the older totals in use.
void ResocontoIvaChBase::AggiungiTotali(double turnover, double deductions, double taxDue,
                                        double credits, double accounting)
{
    // The member says where a total is kept, and the form must read the same one: 299 lies in
    // vatTaxable, 399 in vatPosted and 479 in vatAmount.
    const auto append = [this](const char *code, double ResocontoIvaCifra::*value, double amount) {
        ResocontoIvaCifra record(QString::fromLatin1(code));
        record.*value = amount;
        cifre.push_back(record);
    };
    // Credits are added, so they must arrive negative to lower the tax: 1000 due and -300 of
    // credits give 700 payable.
    const double payable = taxDue + credits;
    append("289", &ResocontoIvaCifra::vatTaxable, deductions);
    append("299", &ResocontoIvaCifra::vatTaxable, turnover - deductions);
    append("399", &ResocontoIvaCifra::vatPosted, taxDue);
    append("479", &ResocontoIvaCifra::vatAmount, credits);
    append("TVA_AMOUNT_TOT", &ResocontoIvaCifra::vatAmount, payable);
    // The accounting balance has to carry the opposite sign to cancel out: 700 payable and -700 in
    // the accounting give a difference of 0.
    append("TVA_KIV_REP_DIF", &ResocontoIvaCifra::vatAmount, payable + accounting);
    // The result goes to one of two figures, both shown without a minus: 700 gives 500 = 700 and
    // 510 = 0, while -200 gives 500 = 0 and 510 = 200.
    append("500", &ResocontoIvaCifra::vatPosted, payable >= 0 ? payable : 0.0);
    append("510", &ResocontoIvaCifra::vatPosted, payable > 0 ? 0.0 : -payable);
}

// Compares figure 299 with the sum of the taxable amounts of the given rate figures. It needs the
// totals in place; a missing 299 counts as 0 and a missing rate figure adds nothing.
bool ResocontoIvaChBase::ConfrontaCifra299(std::initializer_list<const char *> rateFigures)
{
    ResocontoIvaCifra total(QStringLiteral("299"));
    const double figure = TrovaCifra(total) ? total.vatTaxable : 0.0;
    double sum = 0.0;
    for (const char *code : rateFigures) {
        ResocontoIvaCifra record{QString::fromLatin1(code)};
        if (TrovaCifra(record))
            sum += record.vatTaxable;
    }
    CStringW left;
    CStringW right;
    // Both sides are compared as rounded text, so the tiny remainders of adding doubles, such as
    // 0.30000000000000004 against 0.3, do not raise err8.
    left.SetDouble(figure, arrotondamento, false);
    right.SetDouble(sum, arrotondamento, false);
    if (left == right)
        return true;
    errori.append(Testo(QStringLiteral("err8")));
    return false;
}

ResocontoIvaChBase::Cella ResocontoIvaChBase::E(const char *classes, int span)
{
    Cella c;
    c.classi = classes;
    c.span = span;
    return c;
}

// Takes a key of the text table, not the text itself; it is looked up when CreaCella builds the
// cell, in the language loaded at that time.
ResocontoIvaChBase::Cella ResocontoIvaChBase::T(const char *key, const char *classes, int span)
{
    Cella c;
    c.tipo = Cella::Testo;
    c.valore = key;
    c.classi = classes;
    c.span = span;
    return c;
}

// For content that is the same in every language, such as figure numbers, and is printed as given.
ResocontoIvaChBase::Cella ResocontoIvaChBase::L(const char *literal, const char *classes)
{
    Cella c;
    c.tipo = Cella::Letterale;
    c.valore = literal;
    c.classi = classes;
    return c;
}

// Describes an amount by figure code and member. The number is fetched when the cell is created,
// and mark becomes the node's test name.
ResocontoIvaChBase::Cella ResocontoIvaChBase::A(const char *code, double ResocontoIvaCifra::*member,
                                                const char *mark, bool negate)
{
    Cella c;
    c.tipo = Cella::Importo;
    c.valore = code;
    c.classi = "amount";
    c.membro = member;
    c.marca = mark;
    c.negativo = negate;
    return c;
}

Report::TableCellNode *ResocontoIvaChBase::CreaCella(const Cella &c) const
{
    const QString classes = QString::fromLatin1(c.classi);
    switch (c.tipo) {
    case Cella::Vuota:
        // A filler cell without class or span needs no attributes at all, so the plain constructor
        // is enough.
        if (classes.isEmpty() && c.span == 1)
            return new Report::TableCellNode;
        return new Report::TableCellNode(QString(), classes, quint16(c.span));
    case Cella::Testo:
        return new Report::TableCellNode(Testo(QString::fromLatin1(c.valore)), classes,
                                         quint16(c.span));
    case Cella::Letterale:
        // Literals are read as UTF-8 and may hold accented letters, whereas keys, codes and class
        // names are read as Latin-1.
        return new Report::TableCellNode(QString::fromUtf8(c.valore), classes, 1);
    case Cella::Importo: {
        auto *node = new Report::TableCellNode(
            TestoImporto(QString::fromLatin1(c.valore), c.membro, c.negativo), classes, 1);
        node->SetTestNode(QString::fromLatin1(c.marca));
        return node;
    }
    }
    return new Report::TableCellNode;
}

// Builds a table from rows of cell descriptions. A row given as empty braces is a placeholder for
// content the descriptions cannot express.
void ResocontoIvaChBase::AggiungiTabella(
    Report::BaseNode *document, const char *classes,
    std::initializer_list<std::initializer_list<Cella>> rows,
    const std::function<void(Report::TableRowNode *, int)> &special)
{
    auto *node = new Report::TableNode(QString::fromLatin1(classes));
    document->AddChild(node);
    int index = 0;
    for (const auto &cells : rows) {
        auto *row = new Report::TableRowNode;
        // The callback gets the row and its zero-based position among all rows, not among the
        // placeholders: an empty third row is reported as 2. Inserting a row above shifts that
        // number for the callback.
        if (special && cells.size() == 0)
            special(row, index);
        for (const Cella &c : cells)
            row->AddChild(CreaCella(c));
        node->AddChild(row);
        ++index;
    }
}

Report::TableCellNode *ResocontoIvaChBase::CellaTitoloFatturato() const
{
    auto *title = new Report::TableCellNode;
    title->AddChild(
        new Report::ParagraphNode(Testo(QStringLiteral("txt3")), QStringLiteral("tableDescr")));
    title->AddChild(new Report::ParagraphNode(Testo(QStringLiteral("txt4")),
                                              QStringLiteral("tableDescrComment")));
    return title;
}

void ResocontoIvaChBase::AggiungiRigaRisultato(Report::TableNode *table, const QString &description,
                                               const QString &mark, const QString &amount,
                                               const QString &state)
{
    // Adds the state as a second class, so "amount" with "error" becomes "amount error" and picks
    // up the red of the style sheet. An empty state leaves the class alone.
    const auto withState = [&state](const char *classes) {
        QString text = QString::fromLatin1(classes);
        if (!state.isEmpty())
            text += QLatin1Char(' ') + state;
        return text;
    };
    auto *row = new Report::TableRowNode;
    row->AddChild(new Report::TableCellNode(description, withState("resultDescr"), 1));
    auto *value = new Report::TableCellNode(amount, withState("amount"), 1);
    value->SetTestNode(mark);
    row->AddChild(value);
    row->AddChild(new Report::TableCellNode(QStringLiteral("CHF"), withState("currency"), 1));
    table->AddChild(row);
}

void ResocontoIvaChBase::AggiungiAvvisoENote(Report::BaseNode *document, const QString &state) const
{
    // The warning appears just for the state "error"; the notes below are printed in any case.
    if (state == QLatin1String("error")) {
        Report::ParagraphNode *warning =
            document->AddParagraph(QString(), QStringLiteral("warnings"));
        warning->AddText(Testo(QStringLiteral("err0")), QStringLiteral("error"));
    }

    Report::ParagraphNode *note = document->AddParagraph(QString(), QStringLiteral("note"));
    note->AddText(Testo(QStringLiteral("nota0")) + QLatin1Char(':'), QStringLiteral("title"));
    document->AddParagraph(Testo(QStringLiteral("nota1")), QStringLiteral("note"));
    note = document->AddParagraph(QStringLiteral(" - "), QStringLiteral("note"));
    // The sample "000" uses the class of the references it explains, here rifToInsert and below
    // tvaRif, so the legend follows the style sheet when their look changes.
    note->AddText(QStringLiteral("000"), QStringLiteral("rifToInsert"));
    note->AddText(QStringLiteral(":"));
    note->AddText(Testo(QStringLiteral("nota2")));
    note = document->AddParagraph(QStringLiteral(" - "), QStringLiteral("note"));
    note->AddText(QStringLiteral("000"), QStringLiteral("tvaRif"));
    note->AddText(QStringLiteral(":"));
    note->AddText(Testo(QStringLiteral("nota3")));
}
