// The completion lists of an accounting's cells: accounts and their segments, cost centres,
// VAT codes and their extra information, descriptions of earlier transactions, currencies,
// and the "LimitSmartFill" setting; the scan that chooses the list, called as the table
// view calls it (KivAction's cell hook).
#include "columnids.h"
#include "readerfixture.h"

#include "contamsg.h"
#include "cstringw.h"
#include "doppiatext.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivpairmodel.h"
#include "smartfillinfo.h"
#include "tipocampoconparti.h"
#include "tiporiga.h"

#include <QTest>

#include <memory>

using namespace kiv::col;
using namespace readertest;

namespace {

// Keeps the model's row order, so the comparisons in the tests check the sorting of a list as well
// as its content.
QStringList Keys(const KivPairModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.kivGetKey(i);
    return out;
}

// 1000 Cash, 1010 Bank, 2100 "Loan 10 years", 1020 disabled, a group row, a cost centre,
// two level-1 segments, one level-2 segment and the not-assigned segment.
QVector<TipoRiga> Chart()
{
    // The prefix tells the kinds apart: "." marks a cost centre, ":" a segment of level 1 and "::"
    // one of level 2. "Old bank" on the disabled 1020 also contains "bank", so a search for that
    // word shows whether disabled accounts are left out.
    return {Row({{Accounts::Account, "1000"},
                 {Accounts::Description, "Cash"},
                 {Accounts::BClass, "1"}}),
            Row({{Accounts::Account, "1010"},
                 {Accounts::Description, "Bank"},
                 {Accounts::BClass, "1"}}),
            Row({{Accounts::Account, "1020"},
                 {Accounts::Description, "Old bank"},
                 {Accounts::BClass, "1"},
                 {Accounts::Disable, "1"}}),
            Row({{Accounts::Account, "2100"},
                 {Accounts::Description, "Loan 10 years"},
                 {Accounts::BClass, "2"}}),
            Row({{Accounts::Group, "10"}, {Accounts::Description, "Liquidity"}}),
            Row({{Accounts::Account, ".P1"}, {Accounts::Description, "Project one"}}),
            Row({{Accounts::Account, ".P2"}, {Accounts::Description, "Project two"}}),
            Row({{Accounts::Account, ":S1"}, {Accounts::Description, "Shop"}}),
            Row({{Accounts::Account, ":S2"}, {Accounts::Description, "Web"}}),
            Row({{Accounts::Account, "::T1"}, {Accounts::Description, "Team one"}}),
            Row({{Accounts::Account, ":*"}, {Accounts::Description, "Not assigned"}})};
}

// Stands in for the table view: calls the cell hook for one cell and gives back the same model it
// was passed. A negative cursor means the end of the text, the usual place while typing.
KivPairModel &Fill(KivAction *logic, KivPairModel &model, int table, int row, int column,
                   const QString &text, int cursor = -1)
{
    // The tests use one model for several calls. Without clearing rows and nome, an empty result
    // could not be told from what the previous call had left.
    model.kivClear();
    model.nome.clear();
    logic->HandleCellHook(table, row, column, text, cursor < 0 ? text.size() : cursor, true,
                          &model);
    return model;
}

int CountMessages(KivCartella *document, const MsgBase &msg)
{
    // Counts by message id among the messages of this document, so the wording of the message and
    // reports for other documents have no influence.
    int count = 0;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds(document)) {
        if (messages->GetMessage(id).msgId == msg.GetMsgId())
            ++count;
    }
    return count;
}

} // namespace

class TestSmartFill : public QObject
{
    Q_OBJECT

private slots:
    // The globals are made anew before each test function and data row and released after it, so
    // the books of one test do not meet the globals of another.
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    void accounts_data();
    void accounts();
    void segmentsOfTheLevelAtTheCursor();
    void costCentres();
    void vatCodes();
    void vatExtraInfo();
    void descriptionsFromTheLastRowUp();
    void otherTextColumn();
    void budgetDatesFromTheBudgetRows();
    void currencies();
    void accountTableLists();
    void sectionCodes_data();
    void sectionCodes();
    void missingPreviousYearFileReportedOnce();
    void scanKeepsEachKeyOnce();
    void upperCaseComparison_data();
    void upperCaseComparison();

private:
    // Held by pointer because the lifetime follows init() and cleanup(), not that of the test
    // object.
    std::unique_ptr<Globals> m_globals;
};

void TestSmartFill::accounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("keys");
    // Every usable account, sorted; no cost centre, segment, group or disabled account.
    QTest::newRow("empty") << "" << 0 << QStringList{"1000", "1010", "2100"};
    // Some key begins with 10: the whole list, for the popup to position itself.
    QTest::newRow("10 lists all") << "10" << 0 << QStringList{"1000", "1010", "2100"};
    // More rows than the limit: no whole list, the key matches only, and 2100 (whose
    // description holds 10) is not added once a key has matched.
    QTest::newRow("10 limited") << "10" << 2 << QStringList{"1000", "1010"};
    QTest::newRow("description only") << "bank" << 0 << QStringList{"1010"};
    QTest::newRow("nowhere") << "zzz" << 0 << QStringList{};
}

void TestSmartFill::accounts()
{
    QFETCH(QString, typed);
    QFETCH(int, limit);
    QFETCH(QStringList, keys);
    Book book(100);
    QVERIFY(book.logic);
    book.logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    Book::SetRows(book.logic->GetTabConti(), Chart());
    // A limit of 0 sets no bound. In the row with limit 2 the three usable accounts exceed it,
    // which is what turns the whole list into a list of matches.
    ToolMgr::GetImpostazioni()->LimitSmartFill = limit;
    KivPairModel model;
    // The debit and the credit column have to offer the same list for the same text.
    for (const int column : {Transactions::AccountDebit, Transactions::AccountCredit}) {
        Fill(book.logic, model, kiv::tab::Transactions, 0, column, typed);
        QCOMPARE(Keys(model), keys);
    }
    // The value beside a key is the account's description. It is checked just when the list starts
    // with 1000, the row whose description is Cash.
    if (!keys.isEmpty() && keys.first() == QLatin1String("1000"))
        QCOMPARE(model.kivGetValue(0), QStringLiteral("Cash"));
}

void TestSmartFill::segmentsOfTheLevelAtTheCursor()
{
    Book book(100);
    QVERIFY(book.logic);
    book.logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    Book::SetRows(book.logic->GetTabConti(), Chart());
    KivPairModel model;
    // The cursor stands after the first colon, so segments of level 1 are listed. The not-assigned
    // segment ":*" is on that level too, but it is not offered.
    Fill(book.logic, model, kiv::tab::Transactions, 0, Transactions::AccountDebit, "1000:");
    QCOMPARE(Keys(model), (QStringList{":S1", ":S2"}));
    QCOMPARE(model.nome, QStringLiteral(":"));
    // No segment key begins with w; ":S2" is found through its description, "Web".
    Fill(book.logic, model, kiv::tab::Transactions, 0, Transactions::AccountDebit, "1000:w");
    QCOMPARE(Keys(model), (QStringList{":S2"}));
    // The second colon leads to level 2. The chart has "::T1", but the key offered is ":T1", with
    // a single colon, because the list completes just the part after the last segment.
    Fill(book.logic, model, kiv::tab::Transactions, 0, Transactions::AccountDebit, "1000:S1:");
    QCOMPARE(Keys(model), (QStringList{":T1"}));
    // The cursor in the account part lists accounts again.
    Fill(book.logic, model, kiv::tab::Transactions, 0, Transactions::AccountDebit, "10:S1", 2);
    QCOMPARE(Keys(model), (QStringList{"1000", "1010", "2100"}));
}

void TestSmartFill::costCentres()
{
    Book book(100);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabConti(), Chart());
    KivPairModel model;
    Fill(book.logic, model, kiv::tab::Transactions, 0, Transactions::Cc1, "");
    // The keys come without the dot that the accounts carry in the chart; the dot is handed over
    // in the model's nome instead.
    QCOMPARE(Keys(model), (QStringList{"P1", "P2"}));
    QCOMPARE(model.nome, QStringLiteral("."));
    // The minus is not part of the search: "two" finds "Project two" by its description, and the
    // minus is put back in front of the key, giving "-P2".
    Fill(book.logic, model, kiv::tab::Transactions, 0, Transactions::Cc1, "-two");
    QCOMPARE(Keys(model), (QStringList{"-P2"}));
    // The chart has no cost centres for the second column, so the first column's centres must not
    // appear here.
    Fill(book.logic, model, kiv::tab::Transactions, 0, Transactions::Cc2, "");
    QCOMPARE(Keys(model), QStringList{});
}

void TestSmartFill::vatCodes()
{
    Book book(110);
    QVERIFY(book.logic);
    // The rows are entered unsorted on purpose, as the lists below are expected in sorted order.
    // ":EX" and the disabled VD are there to be left out of the Transactions column and to be
    // included in that of the Accounts table.
    Book::SetRows(book.logic->GetTabCodiciIva(),
                  {Row({{VatCodes::VatCode, "V8"}, {VatCodes::Description, "Purchases 8%"}}),
                   Row({{VatCodes::VatCode, "V2"}, {VatCodes::Description, "Purchases 2%"}}),
                   Row({{VatCodes::VatCode, "S8"}, {VatCodes::Description, "Sales 8%"}}),
                   Row({{VatCodes::VatCode, ":EX"}, {VatCodes::Description, "Export"}}),
                   Row({{VatCodes::VatCode, "VD"},
                        {VatCodes::Description, "Disabled"},
                        {VatCodes::Disable, "1"}})});
    KivPairModel model;
    // Some code begins with V: every usable code, each behind the typed minus.
    Fill(book.logic, model, kiv::tab::Transactions, 0, Transactions::VatCode, "-v");
    QCOMPARE(Keys(model), (QStringList{"-S8", "-V2", "-V8"}));
    // With nothing typed there is no sign to repeat, so the same codes come without the minus.
    Fill(book.logic, model, kiv::tab::Transactions, 0, Transactions::VatCode, "");
    QCOMPARE(Keys(model), (QStringList{"S8", "V2", "V8"}));
    QCOMPARE(model.kivGetValue(0), QStringLiteral("Sales 8%"));
    // The Accounts table's VAT code of a double-entry book lists every code, disabled ones
    // too.
    Fill(book.logic, model, kiv::tab::Accounts, 0, Accounts::VatCode, "");
    QCOMPARE(Keys(model), (QStringList{":EX", "S8", "V2", "V8", "VD"}));
}

void TestSmartFill::vatExtraInfo()
{
    Book book(110);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabCodiciIva(),
                  {Row({{VatCodes::VatCode, "V8"}, {VatCodes::Description, "Purchases 8%"}}),
                   Row({{VatCodes::VatCode, ":EX"}, {VatCodes::Description, "Export"}}),
                   Row({{VatCodes::VatCode, ":IM"}, {VatCodes::Description, "Import"}}),
                   Row({{VatCodes::VatCode, "::XX"}, {VatCodes::Description, "Two colons"}})});
    KivPairModel model;
    // The blank ends the first part, so a new part begins and the whole list is offered. Each key
    // repeats what was typed before, giving "EX EX" and "EX IM", since choosing a key replaces the
    // whole cell.
    Fill(book.logic, model, kiv::tab::Transactions, 0, Transactions::VatExtraInfo, "EX ");
    QCOMPARE(Keys(model), (QStringList{"EX EX", "EX IM"}));
    // "IM" begins with the typed letter, so the whole list is offered, "EX" included. The keys
    // drop their colon; the plain code V8 and the code with two colons do not belong to this list.
    Fill(book.logic, model, kiv::tab::Transactions, 0, Transactions::VatExtraInfo, "i");
    QCOMPARE(Keys(model), (QStringList{"EX", "IM"}));
}

void TestSmartFill::descriptionsFromTheLastRowUp()
{
    Book book(100);
    QVERIFY(book.logic);
    // Rent stands in the first and the last row. It is offered once, at the place where the scan
    // from the bottom meets it first.
    Book::SetRows(book.logic->GetTabMovimenti(), {Row({{Transactions::Description, "Rent"}}),
                                                  Row({{Transactions::Description, "Repair"}}),
                                                  Row({{Transactions::Description, "Bank fee"}}),
                                                  Row({{Transactions::Description, "Rebate"}}),
                                                  Row({{Transactions::Description, "Rent"}})});
    KivPairModel model;
    // Row 3 is being edited: its own text is no proposal.
    Fill(book.logic, model, kiv::tab::Transactions, 3, Transactions::Description, "re");
    QCOMPARE(Keys(model), (QStringList{"Rent", "Repair"}));
    // A description offered from earlier rows has no second text beside it, so the model holds
    // keys alone.
    QVERIFY(model.kivIsKeyOnly());
    // No description begins with "fee", so the text is searched for inside them, without regard to
    // case.
    Fill(book.logic, model, kiv::tab::Transactions, 0, Transactions::Description, "FEE");
    QCOMPARE(Keys(model), (QStringList{"Bank fee"}));
    // From the budget every transaction row counts, the edited row being no transaction.
    Fill(book.logic, model, kiv::tab::Budget, 3, Transactions::Description, "re");
    QCOMPARE(Keys(model), (QStringList{"Rent", "Rebate", "Repair"}));
    // With the limit at 1 and nothing typed, one proposal remains, that of the last row. Row -1
    // means that no row is being edited, so none is left out.
    ToolMgr::GetImpostazioni()->LimitSmartFill = 1;
    Fill(book.logic, model, kiv::tab::Transactions, -1, Transactions::Description, "");
    QCOMPARE(Keys(model), (QStringList{"Rent"}));
}

void TestSmartFill::otherTextColumn()
{
    Book book(100);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabMovimenti(),
                  {Row({{Transactions::Notes, "paid"}}), Row({{Transactions::Notes, "open"}}),
                   Row({{Transactions::Notes, "paid"}}), Row({{Transactions::Notes, "pending"}})});
    KivPairModel model;
    // Row 3 is being edited, so "pending" is no proposal. "open" holds a p but is not offered,
    // because "paid" begins with it and matches at the beginning come first. The two rows with
    // "paid" give one key.
    Fill(book.logic, model, kiv::tab::Transactions, 3, Transactions::Notes, "p");
    QCOMPARE(Keys(model), (QStringList{"paid"}));
}

// A date typed in a budget row takes its missing year from the budget rows above it: the
// Transactions row of the same index is an unrelated row.
void TestSmartFill::budgetDatesFromTheBudgetRows()
{
    // The typed "1.3" and the expected texts depend on this mask. Under another locale the test
    // would fail here with a clear reason and not at the dates.
    QCOMPARE(GetLocaleDateMask(false), QStringLiteral("dd.mm.yy"));
    Book book(100);
    QVERIFY(book.logic);
    book.logic->AddBudgetTable();
    KDTabDati *budget = book.logic->GetTabBudget();
    QVERIFY(budget);
    Book::SetRows(book.logic->GetTabMovimenti(),
                  {Row({{Transactions::Date, "20240115"}}), Row({})});
    // The two tables get different years in row 0, 2023 here and 2024 in Transactions, so the year
    // added to "1.3" tells which table was looked at.
    Book::SetRows(budget, {Row({{Transactions::Date, "20230505"}}), Row({})});
    KivPairModel model;
    Fill(book.logic, model, kiv::tab::Budget, 1, Transactions::Date, "1.3");
    QCOMPARE(Keys(model), (QStringList{"1.3.23"}));
    Fill(book.logic, model, kiv::tab::Transactions, 1, Transactions::Date, "1.3");
    QCOMPARE(Keys(model), (QStringList{"1.3.24"}));
}

void TestSmartFill::currencies()
{
    {
        // A book of this type has no exchange-rate table. Both the cell hook and the direct call
        // have to cope with that and leave the model empty.
        Book plain(100);
        QVERIFY(plain.logic);
        QVERIFY(!plain.logic->GetTabCambi());
        KivPairModel model;
        Fill(plain.logic, model, kiv::tab::Transactions, 0, Transactions::ExchangeCurrency, "");
        QCOMPARE(model.rowCount(), 0);
        plain.logic->GetSmartFillCurrency(QString(), &model);
        QCOMPARE(model.rowCount(), 0);
    }
    Book book(120);
    QVERIFY(book.logic);
    // Appended to the rows the new book already has. NOK is given as the currency and SEK as the
    // reference, and both are expected in the list, so the codes of both columns count.
    Book::AppendRow(book.logic->GetTabCambi(), Row({{ExchangeRates::Currency, "NOK"},
                                                    {ExchangeRates::CurrencyReference, "SEK"},
                                                    {ExchangeRates::Rate, "1.1"}}));
    KivPairModel model;
    Fill(book.logic, model, kiv::tab::Transactions, 0, Transactions::ExchangeCurrency, "");
    QCOMPARE(Keys(model),
             (QStringList{"AUD", "CAD", "CHF", "EUR", "GBP", "JPY", "NOK", "SEK", "USD"}));
    // The row is looked up by its key because its place depends on the other currencies. The two
    // comparisons check that the text is the program's own for the base currency and that it is in
    // English here.
    const int chf = model.kivFindRowFromKey(QStringLiteral("CHF"));
    QCOMPARE(model.kivGetValue(chf), DoppiaText(DoppiaText::PRO_TXT_DIVISABASE).GetText());
    QCOMPARE(model.kivGetValue(chf), QStringLiteral("Basic Currency"));
    // No currency matches, and the list stays empty; it does not fall back to all currencies.
    Fill(book.logic, model, kiv::tab::Accounts, 0, Accounts::Currency, "zz");
    QCOMPARE(model.rowCount(), 0);
}

void TestSmartFill::accountTableLists()
{
    Book book(100);
    QVERIFY(book.logic);
    // Account 1000 merely refers to group 10 in its Gr column. The list is built from the rows
    // that define a group, so "10" appears once, with the description of its own row.
    Book::SetRows(
        book.logic->GetTabConti(),
        {Row({{Accounts::Account, "1000"}, {Accounts::Gr, "10"}}),
         Row({{Accounts::Group, "10"}, {Accounts::Description, "Liquidity"}}),
         Row({{Accounts::Group, "11"}, {Accounts::Description, "Old"}, {Accounts::Disable, "1"}}),
         Row({{Accounts::Group, "2"}, {Accounts::Description, "Liabilities"}})});
    KivPairModel model;
    // Some group begins with 1: every usable group.
    Fill(book.logic, model, kiv::tab::Accounts, 0, Accounts::Gr, "1");
    QCOMPARE(Keys(model), (QStringList{"10", "2"}));
    QCOMPARE(model.kivGetValue(0), QStringLiteral("Liquidity"));
    // Base classes from the Totals table, without the groups beginning with 0.
    KDTabDati *totals = book.logic->GetTabTotali();
    QVERIFY(totals);
    // The Totals rows replace those the new book came with, so the two base classes expected below
    // are the ones defined here.
    Book::SetRows(totals, {Row({{Totals::Group, "1"}, {Totals::Description, "Assets"}}),
                           Row({{Totals::Group, "2"}, {Totals::Description, "Liabilities"}}),
                           Row({{Totals::Group, "00"}, {Totals::Description, "Difference"}})});
    Fill(book.logic, model, kiv::tab::Accounts, 0, Accounts::BClass, "");
    QCOMPARE(Keys(model), (QStringList{"1", "2"}));
}

void TestSmartFill::sectionCodes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("codes");
    // In character order "#" would come before "*", so this row shows that the list keeps its own
    // order and is not sorted like the account lists.
    QTest::newRow("empty: all, in the list's order")
        << QString() << QStringList{"*", "**", "#", "#X"};
    QTest::newRow("notes") << "#" << QStringList{"#", "#X"};
    QTest::newRow("headings") << "*" << QStringList{"*", "**"};
    QTest::newRow("any case") << "#x" << QStringList{"#X"};
    // Only codes are matched: a word of a description offers nothing.
    QTest::newRow("description word") << "head" << QStringList();
    QTest::newRow("no such code") << "1" << QStringList();
}

// The Section column of a double entry's chart offers the codes of the default report
// sections that begin with the typed text, each with its description.
void TestSmartFill::sectionCodes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, codes);
    Book book(100);
    QVERIFY(book.logic);
    // No rows are set in this book beforehand; the codes offered do not depend on sections entered
    // in the chart.
    KivPairModel model;
    Fill(book.logic, model, kiv::tab::Accounts, 0, Accounts::Section, typed);
    QCOMPARE(Keys(model), codes);
    // The two lists run in parallel and give each code its description. The index is looked up by
    // key, because with a typed text the model holds just some of the codes and its row numbers
    // differ.
    const QStringList all{"*", "**", "#", "#X"};
    const QStringList descriptions{"Heading", "Heading 2", "Notes", "Hidden"};
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.kivGetValue(row), descriptions.at(all.indexOf(model.kivGetKey(row))));
}

void TestSmartFill::missingPreviousYearFileReportedOnce()
{
    Book book(100);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabMovimenti(), {Row({{Transactions::Description, "Rent"}})});
    ContaDatiBase &data = book.logic->DatiBaseConta();
    // Both settings are needed: this one asks for descriptions from the previous year, the next
    // names a file that does not exist.
    data.RiprendiDesMovAnnoPrec = true;
    data.NomeFileAnnoPrecedente = QStringLiteral("/nonexistent/kivano/2025.ac2");
    const ContaMsg message(ContaMsg::SMARTFILL_FILEANNOPREC_NONTROV);
    KivPairModel model;
    Fill(book.logic, model, kiv::tab::Transactions, -1, Transactions::Description, "r");
    // The missing file does not stop the list; the book's own transactions are still offered.
    QCOMPARE(Keys(model), (QStringList{"Rent"}));
    QCOMPARE(CountMessages(book.document, message), 1);
    // Another text and another column ask for the previous year's rows again, yet the count stays
    // at 1, so the report is made once per document and not once per cell.
    Fill(book.logic, model, kiv::tab::Transactions, -1, Transactions::Description, "re");
    Fill(book.logic, model, kiv::tab::Transactions, -1, Transactions::Notes, "");
    QCOMPARE(CountMessages(book.document, message), 1);
    QVERIFY(!book.logic->LoadPreviousYearTransactions());
}

void TestSmartFill::scanKeepsEachKeyOnce()
{
    // Two scans over one fill: the second adds only keys not yet shown, and a limit bounds
    // each candidate list.
    ListaRighe first;
    // The lists are locals and the info object holds pointers to them, so they have to outlive the
    // scans.
    ListaRighe second;
    for (const char *text : {"Alpha", "Beta", "Alpha"})
        first.AppendRiga(Row({{1, text}}), true);
    for (const char *text : {"Beta", "Gamma", "Delta"})
        second.AppendRiga(Row({{1, text}}), true);
    // Typed text is empty and column 1 is given for both column arguments, matching the rows
    // above. Alpha occurs twice in the first list but gives one key.
    SmartFillInfo info(&first, QString(), 1, 1);
    KivPairModel model;
    RiempiSmartFill(info, &model);
    QCOMPARE(Keys(model), (QStringList{"Alpha", "Beta"}));
    info.rows = &second;
    // The model already holds Alpha and Beta. Beta of the second list is passed over as known,
    // Gamma becomes the third key, and Delta does not come in.
    info.limit = 3;
    RiempiSmartFill(info, &model);
    QCOMPARE(Keys(model), (QStringList{"Alpha", "Beta", "Gamma"}));
    // No rows: the model is left as it is.
    info.rows = nullptr;
    RiempiSmartFill(info, &model);
    QCOMPARE(model.rowCount(), 3);
}

// Typed text and keys are compared in upper case, as written, also where upper case is
// longer than the text (the German sharp s becomes "SS"): typing the very beginning of a
// description finds it.
void TestSmartFill::upperCaseComparison_data()
{
    // In upper case "Straßenbahn" grows from 11 characters to the 12 of "STRASSENBAHN". A
    // comparison that cut the key to the length of the typed text before converting it would miss
    // these matches. "Strom" shares the first three letters and must not be found.
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("keys");
    // Copied into int variables because a value streamed into a data row must have exactly the
    // type of its column; the int(...) casts below serve the same purpose.
    const int transactions = kiv::tab::Transactions;
    const int accounts = kiv::tab::Accounts;
    QTest::newRow("description as typed")
        << transactions << int(Transactions::Description) << QString::fromUtf8("Stra\u00df")
        << QStringList{QString::fromUtf8("Stra\u00dfenbahn")};
    QTest::newRow("description spelt out")
        << transactions << int(Transactions::Description) << "strasse"
        << QStringList{QString::fromUtf8("Stra\u00dfenbahn")};
    QTest::newRow("description contains")
        << transactions << int(Transactions::Description) << "ssenb"
        << QStringList{QString::fromUtf8("Stra\u00dfenbahn")};
    QTest::newRow("text column") << transactions << int(Transactions::Notes) << "MASS"
                                 << QStringList{QString::fromUtf8("Ma\u00df")};
    QTest::newRow("account by its description")
        << transactions << int(Transactions::AccountDebit) << "strasse" << QStringList{"1030"};
    // "STRASSE" begins with "STRASS", so the whole list of groups is offered, sorted, and BAHN
    // comes first although it does not match.
    QTest::newRow("group id") << accounts << int(Accounts::Gr) << "strass"
                              << QStringList{"BAHN", QString::fromUtf8("Stra\u00dfe")};
}

void TestSmartFill::upperCaseComparison()
{
    QFETCH(int, table);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QStringList, keys);
    Book book(100);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabMovimenti(),
                  {Row({{Transactions::Description, "Strom"}}),
                   Row({{Transactions::Description, "Stra\u00dfenbahn"},
                        {Transactions::Notes, "Ma\u00df"}})});
    Book::SetRows(book.logic->GetTabConti(),
                  {Row({{Accounts::Account, "1000"}, {Accounts::Description, "Cash"}}),
                   Row({{Accounts::Account, "1030"}, {Accounts::Description, "Kasse Stra\u00dfe"}}),
                   Row({{Accounts::Group, "Stra\u00dfe"}, {Accounts::Description, "Roads"}}),
                   Row({{Accounts::Group, "BAHN"}, {Accounts::Description, "Rail"}})});
    KivPairModel model;
    // Row -1 stands for no edited row, so the transaction that holds the expected text is not left
    // out as the one being edited.
    Fill(book.logic, model, table, -1, column, typed);
    QCOMPARE(Keys(model), keys);
}

// Makes a QCoreApplication without a GUI before the tests run; the application globals follow in
// init().
QTEST_GUILESS_MAIN(TestSmartFill)
#include "tst_smartfill.moc"
