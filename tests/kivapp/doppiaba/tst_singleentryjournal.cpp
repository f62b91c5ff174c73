// The single-entry journal: openings left out or listed as "Opening amount", the
// period filter, running balances with indented transaction groups, the views by VAT, VAT
// values only on VAT rows, and the parameters' XML form.
#include "columnids.h"
#include "journalcolumns.h"
#include "singleentryjournal.h"

#include "journalfixture.h"

#include "appglobals.h"
#include "contdoppia.h"
#include "gruppiapplicazioni.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "strutabella.h"
#include "struvista.h"
#include "tiporiga.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomDocument>
#include <QTest>

using namespace kiv::col;

using namespace journaltest;
using J = JournalBase;

namespace {

// Called from init(). A failing QVERIFY returns just from this helper, but the failure is
// recorded, and Qt Test then does not run the test function. Message display is switched off so
// that messages do not interrupt the run.
void StartGlobals()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
}

// Takes back what StartGlobals() did: the globals go first, then an empty registration replaces
// the one for ContDoppia, so the next StartGlobals() registers it anew.
void StopGlobals()
{
    DeleteAppGlobals();
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
}

// Gives one text per row, in row order, with empty cells as empty strings, so one comparison with
// a QStringList checks count, order and content together.
QStringList Column(const KDTabDati *table, int id)
{
    QStringList texts;
    for (int i = 0; i < table->GetRowCount(); ++i)
        texts << table->GetRighe().At(i).GetCampo(id);
    return texts;
}

// The transactions are entered out of date order and the last has no date, which makes sorting and
// the treatment of undated rows visible. Each gives two journal rows, so three transactions make
// six; the opening of 500.00 on account 1000 can add a seventh.
void Book(JournalFile &file)
{
    file.SetAccounts({Account("1000", "Bank", {{Accounts::Opening, "500.00"}}),
                      Account("3000", "Sales"), Account("4000", "Fees")});
    file.SetTransactions(
        {Transaction("20240415", "1000", "3000", "100.00",
                     {{Transactions::ProbableIndexGroup, "1"}}),
         Transaction("20240115", "4000", "1000", "30.00",
                     {{Transactions::ProbableIndexGroup, "2"}}),
         Transaction("", "1000", "3000", "7.00", {{Transactions::ProbableIndexGroup, "3"}})});
}

} // namespace

// Qt Test calls this to print the values when a QCOMPARE of two parameter objects fails. It
// releases the returned text with delete[], which is why the buffer comes from qstrdup.
char *toString(const SingleEntryJournal_Param &param)
{
    QString text;
    QDebug(&text) << param;
    return qstrdup(text.toUtf8().constData());
}

class TestSingleEntryJournal : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so the three rows of
    // period() get separate globals too.
    void init() { StartGlobals(); }
    void cleanup() { StopGlobals(); }
    void tableAndRows();
    void openings();
    void period_data();
    void period();
    void balancesAndIndent();
    void viewsWithoutVat();
    void vatOnVatRowsOnly();
};

void TestSingleEntryJournal::tableAndRows()
{
    JournalFile file;
    QVERIFY(file.Logic());
    QVERIFY(file.document->GetLanguageInfo());
    Book(file);
    // Kept as a named object because the loop below reads the builder's own journal through it.
    // Other tests build from a temporary and go on using the table, which is reached through the
    // document as well.
    SingleEntryJournal journal(file.Logic(), SingleEntryJournal_Param());
    KDTabDati *table = journal.Build();
    QVERIFY(table);
    QCOMPARE(table->GetId(), kiv::tab::PeriodJournal);
    QCOMPARE(file.document->GetTabDati(kiv::tab::PeriodJournal), table);
    QCOMPARE(table->GetHeaderName(), QStringLiteral("Single entry journal"));
    QCOMPARE(table->GetFirstInteger(), kiv::tab::Transactions);
    QCOMPARE(table->GetDisplayGroup(), 97);
    QVERIFY(!table->IsPersistent());
    // Every movement row, dated or not, and no opening; sorted by date, undated first.
    QCOMPARE(table->GetRowCount(), 6);
    QCOMPARE(Column(table, Journal::Date),
             (QStringList{"", "", "20240115", "20240115", "20240415", "20240415"}));
    for (int i = 0; i < table->GetRowCount(); ++i) {
        QVERIFY(table->IsRigaProtetta(i));
        // GetRigaOrigine is an index into the builder's journal, not into this table. Account and
        // date are compared through it, so a sort that moved the rows without their origin would
        // be noticed.
        const TipoRiga &row = table->GetRighe().At(i);
        const TipoRiga &origin = journal.Journal().GetRighe().At(row.GetRigaOrigine());
        QCOMPARE(origin.GetCampo(J::JCAccountID), row.GetCampo(J::JCAccountID));
        QCOMPARE(origin.GetCampo(Journal::Date), row.GetCampo(Journal::Date));
    }
    // The builder's own journal table is there too.
    QVERIFY(file.document->GetTabDati(kiv::tab::Journal));
}

void TestSingleEntryJournal::openings()
{
    JournalFile file;
    QVERIFY(file.Logic());
    Book(file);
    SingleEntryJournal_Param parameters;
    KDTabDati *table = SingleEntryJournal(file.Logic(), parameters).Build();
    QVERIFY(table);
    QVERIFY(!Column(table, J::JCOperationType).contains(QStringLiteral("1")));

    // The same document is built a second time with openings included. The pointer is taken again
    // from the new Build() and the earlier one is no longer used.
    parameters.includiApertura = true;
    table = SingleEntryJournal(file.Logic(), parameters).Build();
    QVERIFY(table);
    // The six movement rows and one opening, since Bank is the one account that has an opening
    // amount.
    QCOMPARE(table->GetRowCount(), 7);
    int opening = -1;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        if (table->GetRighe().At(i).GetCampoInt(J::JCOperationType) == J::OperationOpening)
            opening = i;
    }
    // The index stays at -1 when no opening was found, and the row must not be read in that case.
    QVERIFY(opening >= 0);
    const TipoRiga &row = table->GetRighe().At(opening);
    QCOMPARE(row.GetCampo(Journal::Description), QStringLiteral("Opening amount"));
    QCOMPARE(row.GetCampo(J::JCDebit), QStringLiteral("500.00"));
}

void TestSingleEntryJournal::period_data()
{
    // The column names and types have to agree with the QFETCH lines in period().
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("dates");
    QTest::newRow("first quarter") << "20240101"
                                   << "20240331" << QStringList{"20240115", "20240115"};
    QTest::newRow("from April") << "20240401"
                                << "" << QStringList{"20240415", "20240415"};
    // Without a start date, the undated movement is in the period.
    QTest::newRow("until March") << ""
                                 << "20240331" << QStringList{"", "", "20240115", "20240115"};
}

void TestSingleEntryJournal::period()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QStringList, dates);
    JournalFile file;
    QVERIFY(file.Logic());
    Book(file);
    SingleEntryJournal_Param parameters;
    parameters.includiApertura = true;
    parameters.periodo.SetPeriodo(start, end);
    KDTabDati *table = SingleEntryJournal(file.Logic(), parameters).Build();
    QVERIFY(table);
    // The opening is dated at the accounting's start, 1 January.
    QStringList expected = dates;
    // Dates are texts in the form yyyymmdd, so comparing them as strings compares them in time.
    // With no start the opening goes to index 2, behind the two undated rows; with 20240101 it
    // goes to index 0, giving 20240101, 20240115, 20240115; with 20240401 it lies before the
    // period and is not added.
    if (start.isEmpty() || start <= QLatin1String("20240101"))
        expected.insert(start.isEmpty() ? 2 : 0, QStringLiteral("20240101"));
    QCOMPARE(Column(table, Journal::Date), expected);
}

void TestSingleEntryJournal::balancesAndIndent()
{
    JournalFile file;
    QVERIFY(file.Logic());
    file.SetAccounts({Account("1000", "Bank"), Account("3000", "Sales"), Account(".P1", "Proj")});
    // The transaction names the cost centre as P1, without the dot that its account carries, and
    // it makes a third journal row for .P1.
    file.SetTransactions(
        {Transaction("20240415", "1000", "3000", "100.00",
                     {{Transactions::ProbableIndexGroup, "1"}, {Transactions::Cc1, "P1"}}),
         Transaction("20240416", "1000", "3000", "25.00",
                     {{Transactions::ProbableIndexGroup, "2"}})});
    KDTabDati *table = SingleEntryJournal(file.Logic(), SingleEntryJournal_Param()).Build();
    QVERIFY(table);
    // 1000 +100, 3000 -100 (back to 0), the cost-centre row passed over, 1000 +25, 3000 -25.
    QCOMPARE(Column(table, J::JCAccountID), (QStringList{"1000", "3000", ".P1", "1000", "3000"}));
    // The balance runs over the rows and not per account: 100 after the first row, 0 after the
    // second, 25 after the fourth and 0 after the fifth. A balance of 0 appears as an empty cell,
    // as does that of the cost-centre row.
    QCOMPARE(Column(table, J::JCBalance), (QStringList{"100.00", "", "", "25.00", ""}));
    // Within each transaction the second account row is indented by three blanks. The cost-centre
    // row keeps its text unindented although it belongs to the first transaction.
    QCOMPARE(Column(table, Journal::Description),
             (QStringList{"Movement", "   Movement", "Movement", "Movement", "   Movement"}));
}

void TestSingleEntryJournal::viewsWithoutVat()
{
    JournalFile file;
    QVERIFY(file.Logic());
    Book(file);
    KDTabDati *table = SingleEntryJournal(file.Logic(), SingleEntryJournal_Param()).Build();
    QVERIFY(table);
    const StruTabella &structure = table->GetStruttura();
    QCOMPARE(structure.GetViewCount(), 1);
    QCOMPARE(structure.GetCurrentView(), 1);
    const StruVista &base = structure.ViewAt(0);
    // Collects the numbers of the visible columns. They are sorted afterwards, because the test
    // concerns which columns are shown and not their order.
    QVector<int> visible;
    for (int i = 0; i < base.GetCount(); ++i) {
        if (base.At(i).Visible)
            visible << base.At(i).Number;
    }
    std::sort(visible.begin(), visible.end());
    QVector<int> expected{Journal::Date,        Journal::DateDocument, Journal::Doc,
                          Journal::DocProtocol, Journal::Description,  Journal::AccountId,
                          Journal::AccountDes,  Journal::Amount,       Journal::Debit,
                          Journal::Credit,      Journal::Balance};
    // Columns that the base view does not have at all are dropped from the expectation. A visible
    // column outside the expected list still makes the comparison fail.
    QVector<int> present;
    for (int id : expected) {
        if (base.HasColumn(id))
            present << id;
    }
    std::sort(present.begin(), present.end());
    QCOMPARE(visible, present);
}

void TestSingleEntryJournal::vatOnVatRowsOnly()
{
    JournalFile file(Params(110));
    QVERIFY(file.Logic());
    file.SetAccounts(
        {Account("1000", "Bank"), Account("3000", "Sales"), Account("2200", "VAT due")});
    // A sale of 110 with 10 of VAT: the sales account registers 100, the VAT account 10.
    TipoRiga sale = Transaction("20240415", "1000", "3000", "110.00",
                                {{Transactions::VatCode, "V10"},
                                 {Transactions::VatAccount, "2200"},
                                 {Transactions::VatPosted, "10.00"},
                                 {Transactions::VatAmount, "10.00"},
                                 {Transactions::VatTaxable, "100.00"},
                                 {Transactions::VatSignNegative, "1"}});
    // The credit account gets the amount without VAT, 110.00 - 10.00 = 100.00. With the VAT row
    // the three journal amounts are 110.00, -100.00 and -10.00, which add up to 0.
    sale.SetCampo(Transactions::CreditAmountRegistered, QStringLiteral("100.00"));
    file.SetTransactions({sale});
    KDTabDati *table = SingleEntryJournal(file.Logic(), SingleEntryJournal_Param()).Build();
    QVERIFY(table);
    QCOMPARE(Column(table, J::JCAccountID), (QStringList{"1000", "3000", "2200"}));
    QCOMPARE(Column(table, Journal::VatCode), (QStringList{"", "", "V10"}));
    QCOMPARE(Column(table, Journal::VatTaxable), (QStringList{"", "", "100.00"}));
    QCOMPARE(Column(table, J::JCAmount), (QStringList{"110.00", "-100.00", "-10.00"}));
    QVERIFY(table->GetStruttura().HasView(14));
    StruVista vat;
    table->GetStruttura().GetView(14, vat);
    int amount = -1;
    // FindColumn writes the column's position into amount, and the loop below starts from it; a
    // view without that column ends the test here.
    QVERIFY(vat.FindColumn(J::JCAmount, amount));
    QVector<int> following;
    // The limit amount + 7 takes the six columns right after the amount. The second condition
    // keeps the index inside a view that ends earlier, and the comparison then fails on a shorter
    // list.
    for (int i = amount + 1; i < amount + 7 && i < vat.GetCount(); ++i)
        following << vat.At(i).Number;
    QCOMPARE(following, (QVector<int>{Journal::VatRate, Journal::VatTaxable, Journal::VatAmount,
                                      Journal::VatPercentNonDeductible, Journal::VatNonDeductible,
                                      Journal::VatPosted}));
}

// These tests handle the parameters and their XML alone, so the class has no init() that makes the
// application globals.
class TestSingleEntryJournalParam : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void resetAndMissingKeys();
};

void TestSingleEntryJournalParam::roundTrip()
{
    SingleEntryJournal_Param param;
    param.includiApertura = true;
    param.includiChiusura = true;
    param.periodo.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20240331"));
    param.lastPage = 1;
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("root"));
    document.appendChild(root);
    // A node belongs to the document that created it, so the one from ScriviInXml is imported
    // before it is appended. The true makes the copy deep; without it the child elements would be
    // missing.
    root.appendChild(document.importNode(param.ScriviInXml(), true));
    const QDomElement element = root.firstChildElement();
    QCOMPARE(element.tagName(), QStringLiteral("SingleEntryJournalParam"));
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    // The comparison fixes the order of the child elements as well as their names.
    QCOMPARE(names, (QStringList{"includiApertura", "includiChiusura", "periodo",
                                 "ParametriDlgCC_default"}));
    // LeggiDaXml is given first the parent and then the parameter element itself, and both have to
    // lead to the same values.
    SingleEntryJournal_Param fromParent;
    fromParent.LeggiDaXml(root);
    QCOMPARE(fromParent, param);
    SingleEntryJournal_Param fromItself;
    fromItself.LeggiDaXml(element);
    QCOMPARE(fromItself, param);
}

void TestSingleEntryJournalParam::resetAndMissingKeys()
{
    SingleEntryJournal_Param param;
    param.includiApertura = true;
    param.includiChiusura = true;
    param.periodo.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20240331"));
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("SingleEntryJournalParam"));
    document.appendChild(element);
    // The element has no children, so reading it finds no key. The values set before have to
    // remain, which means that a missing key is not read as false or as an empty period.
    param.LeggiDaXml(element);
    QVERIFY(param.includiApertura);
    QVERIFY(param.periodo.periodoSpecificato);
    param.lastPage = 2;
    // Unlike reading an empty element, Reset brings the object back to equality with a newly made
    // one, and the period is no longer specified.
    param.Reset();
    QCOMPARE(param, SingleEntryJournal_Param());
    QVERIFY(!param.periodo.periodoSpecificato);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestSingleEntryJournal, TestSingleEntryJournalParam>(argc, argv);
}

#include "tst_singleentryjournal.moc"
