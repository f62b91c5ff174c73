// The journal table: its 63 columns against the reference list in the test data, its
// unit values and seven views, the rows of a second and of an empty build, protection and the
// unsaved state; and the journal options' XML form.
#include "columnids.h"
#include "journalbase.h"
#include "journalcolumns.h"
#include "journalfixture.h"
#include "journaltransactionsparam.h"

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
#include "tipodefcampo.h"
#include "xmlserialiser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QTest>

using namespace kiv::col;

using namespace journaltest;

namespace {

using Ids = QVector<int>;

// Keeps the order of the list, unlike VisibleIds and Present, which sort.
Ids ColumnIds(const StruVista &list)
{
    Ids ids;
    for (int i = 0; i < list.GetCount(); ++i)
        ids.append(list.At(i).Number);
    return ids;
}

// Sorted, so that it can be compared with the result of Present whatever order the view has; the
// position of a column is not what these tests are after.
Ids VisibleIds(const StruVista &list)
{
    Ids ids;
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.At(i).Visible)
            ids.append(list.At(i).Number);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The expected ids that the list has, sorted.
Ids Present(const StruVista &list, const Ids &expected)
{
    Ids ids;
    for (int id : expected) {
        if (list.HasColumn(id) && !ids.contains(id))
            ids.append(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// In the order in which the views stand in the structure, which is not the order of their numbers.
Ids ViewNumbers(const StruTabella &structure)
{
    Ids ids;
    for (int i = 0; i < structure.GetViewCount(); ++i)
        ids.append(structure.ViewAt(i).Number);
    return ids;
}

// A builder of the journal with rows given by the test.
class RowsJournal final : public JournalBase
{
public:
    explicit RowsJournal(ContBase *accounting) : JournalBase(accounting) {}
};

// QVERIFY returns from this function alone. A failure skips the lines after it and marks the test
// as failed, and Qt then does not run the test function, so no test starts on half-made globals.
void StartGlobals()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
}

// The registration is static and outlasts the globals, so it is emptied apart from them;
// StartGlobals makes it again.
void StopGlobals()
{
    DeleteAppGlobals();
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
}

} // namespace

// Used by QCOMPARE to print both records when they differ. QTest releases the text with delete[],
// so it has to be allocated by qstrdup and not point into a local string.
char *toString(const JournalTransactionsParam &param)
{
    QString text;
    QDebug(&text) << param;
    return qstrdup(text.toUtf8().constData());
}

class TestJournalColumns : public QObject
{
    Q_OBJECT

private slots:
    void init() { StartGlobals(); }
    void cleanup() { StopGlobals(); }
    void columns_data();
    void columns();
    void order();
};

// Turns each line of the reference list into a data row with five cells: id, XML name, header,
// description and type.
void TestJournalColumns::columns_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("xmlName");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("type");
    QFile file(TestSuite::Instance()->GetTestDataPath() +
               QStringLiteral("doppiaba/journalcolumns.tsv"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    int position = 0;
    while (!file.atEnd()) {
        // Trimming takes off the line end, but also a tab at the end; a line whose last cell is
        // empty therefore comes out short and is caught by the count of cells.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Blank lines and comment lines do not raise the position, so they can stand anywhere in
        // the list.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        QCOMPARE(cells.size(), 5);
        // The position is counted here and not read: the order of the lines is the expected order
        // of the columns, starting at 0. The row is named by the XML name, so a failure names its
        // column.
        QTest::newRow(qPrintable(cells.at(1))) << position++ << cells.at(0).toInt() << cells.at(1)
                                               << cells.at(2) << cells.at(3) << cells.at(4);
    }
    // Guards against a list that was cut short, which would just test fewer columns. The same
    // number stands in columns(), and a new column needs both changed.
    QCOMPARE(position, 63);
}

void TestJournalColumns::columns()
{
    QFETCH(int, position);
    QFETCH(int, id);
    QFETCH(QString, xmlName);
    QFETCH(QString, header);
    QFETCH(QString, description);
    QFETCH(QString, type);

    // A multi-currency kind, so that the columns for amounts in currency have a rounding of their
    // own to take.
    ParametriNuovoFile params = Params(120);
    JournalFile file(params);
    QVERIFY(file.Logic());
    // Amounts in currency keep three decimals here, so the two roundings differ.
    file.Logic()->DatiBaseConta().DecimaliImportiDivisa = CArrotonda(3, CArrotonda::ARROT_HALF_UP);
    // Called after the decimals were changed above, because the columns take their rounding from
    // the accounting's settings at this moment.
    const StruVista list = file.Logic()->DefineJournalColumns();
    // Comes before the access by position: with 63 columns the positions 0 to 62 of the data rows
    // are valid.
    QCOMPARE(list.GetCount(), 63);
    const TipoDefCampo &column = list.At(position);
    QCOMPARE(column.Number, id);
    QCOMPARE(column.XmlName, xmlName);
    QCOMPARE(column.Header1, header);
    QCOMPARE(column.Description, description);
    QCOMPARE(column.Width, 220);
    QVERIFY(column.System);
    if (type == QLatin1String("Text"))
        QCOMPARE(column.DatoCampo.Datatype, TipoDatoCampo::Text);
    else if (type == QLatin1String("Date"))
        QCOMPARE(column.DatoCampo.Datatype, TipoDatoCampo::Date);
    else if (type == QLatin1String("Number"))
        QCOMPARE(column.DatoCampo.Datatype, TipoDatoCampo::Number);
    else {
        QCOMPARE(column.DatoCampo.Datatype, TipoDatoCampo::Amount);
        // Both kinds of amount have the data type Amount and differ in their decimals, 3 for
        // AmountCurrency and 2 for the basic currency. Every type word other than Text, Date and
        // Number ends up in this branch.
        const int decimals = type == QLatin1String("AmountCurrency") ? 3 : 2;
        QCOMPARE(column.DatoCampo.Rounding.decimals, decimals);
    }
}

void TestJournalColumns::order()
{
    JournalFile file;
    QVERIFY(file.Logic());
    const StruVista list = file.Logic()->DefineJournalColumns();
    QCOMPARE(list.Name, QStringLiteral("Base"));
    // The segment columns follow each other: segment n is SegmentBase + n.
    int index = -1;
    // Yields the position of the first segment, from which the loop counts on: n = 1 is that
    // position, n = 10 is nine further.
    QVERIFY(list.FindColumn(Journal::Segment1, index));
    for (int n = 1; n <= 10; ++n)
        QCOMPARE(list.At(index + n - 1).Number, Journal::SegmentBase + n);
}

// The tests build the journal from rows of their own through RowsJournal, so the expected content
// does not depend on how transactions are turned into journal rows.
class TestJournalTable : public QObject
{
    Q_OBJECT

private slots:
    void init() { StartGlobals(); }
    void cleanup() { StopGlobals(); }
    void unitValuesAndViews();
    void viewColumns_data();
    void viewColumns();
    void userColumnsInCompleteOnly();
    void secondBuildReplacesRows();
    void emptyBuildGivesOneEmptyRow();
    void rowsProtectedAndUnsaved();
};

void TestJournalTable::unitValuesAndViews()
{
    JournalFile file;
    QVERIFY(file.Logic());
    // Declared after the file, so the builder goes first when the test ends and does not outlive
    // the accounting it was given.
    RowsJournal journal(file.Logic());
    // An empty list is enough here, as the structure and the views are made whatever the rows are.
    KDTabDati *table = journal.BuildJournalTable(ListaRighe());
    QVERIFY(table);
    QCOMPARE(table->GetId(), kiv::tab::Journal);
    // The builder does not hand out a loose table: it is the one the document finds under the
    // journal's id.
    QCOMPARE(file.document->GetTabDati(kiv::tab::Journal), table);
    QCOMPARE(table->GetName(), QStringLiteral("Journal"));
    // The table is rebuilt from other data and not saved, neither its settings nor its rows.
    QVERIFY(!table->IsPersistent());
    QVERIFY(!table->IsPersistentRows());
    QCOMPARE(table->GetFirstInteger(), kiv::tab::Transactions);
    QCOMPARE(table->GetDisplayGroup(), 97);
    const StruTabella &structure = table->GetStruttura();
    QCOMPARE(structure.GetHeaderLines(), 2);
    // The order counts and is not numeric: view 2, the complete one, stands last. Code that needs
    // a certain view must ask by number with GetView, since ViewAt takes the position.
    QCOMPARE(ViewNumbers(structure), (Ids{1, 14, 300, 15, 301, 302, 2}));
    QCOMPARE(structure.GetCurrentView(), 1);

    // Every transaction column, then the journal's own.
    const StruVista transactions = file.Logic()->GetTabMovimenti()->GetStruttura().GetColonne();
    const Ids all = ColumnIds(structure.GetColonne());
    const Ids first = ColumnIds(transactions);
    QCOMPARE(all.mid(0, first.size()).size(), first.size());
    // Every view holds all the columns, with the date and the group in front. The views differ in
    // which columns are visible, so a column is hidden in a view but not left out of it.
    for (int i = 0; i < structure.GetViewCount(); ++i) {
        const StruVista &view = structure.ViewAt(i);
        QCOMPARE(view.At(0).Number, Journal::TransactionDate);
        QCOMPARE(view.At(1).Number, Journal::Group);
        QCOMPARE(view.GetCount(), all.size());
    }
    QVERIFY(structure.GetColonne().HasColumn(Journal::PeriodMonth));
    QVERIFY(structure.GetColonne().HasColumn(Transactions::Description));
    QCOMPARE(structure.ViewAt(0).Name, QStringLiteral("Base"));
    // Position 6 belongs to view number 2, as position 2 above in the list of numbers belongs to
    // view 300.
    QCOMPARE(structure.ViewAt(6).Name, QStringLiteral("Complete"));
    QCOMPARE(structure.ViewAt(2).Name, QStringLiteral("Grouping"));
}

// Lists the columns that must be visible in six of the views; the six in common are shown in each
// of these. View 2 has no row here, because it shows everything and is checked in
// userColumnsInCompleteOnly.
void TestJournalTable::viewColumns_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<Ids>("extra");
    const Ids common{Journal::TransactionDate, Journal::DocInvoice, Journal::DocType,
                     Journal::Description,     Journal::AccountId,  Journal::AccountDes};
    QTest::newRow("base") << 1
                          << (common + Ids{Journal::AccountCurrency, Journal::AmountCurrency,
                                           Journal::Amount, Journal::DebitCurrency, Journal::Debit,
                                           Journal::CreditCurrency, Journal::Credit,
                                           Journal::BalanceCurrency, Journal::Balance,
                                           Journal::VatCode, Journal::ContraAccount,
                                           Journal::ContraAccountDes, Journal::InvoiceStatus,
                                           Journal::InvoiceDueDate, Journal::InvoiceDaysPastDue,
                                           Journal::InvoiceLastReminder, Journal::InvoiceIssueDate,
                                           Journal::InvoicePaymentDate, Journal::InvoiceDuePeriod});
    QTest::newRow("complete VAT") << 14
                                  << (common +
                                      Ids{Journal::VatCode, Journal::VatAmount, Journal::VatTaxable,
                                          Journal::VatRate, Journal::VatRateEffective,
                                          Journal::VatAccount, Journal::VatPercentNonDeductible,
                                          Journal::VatNonDeductible, Journal::VatPosted,
                                          Journal::VatNumber, Journal::VatIsVatOperation,
                                          Journal::VatCodWithoutSign, Journal::VatCodDescription,
                                          Journal::VatCodWithMinus, Journal::VatSignPostedNegative,
                                          Journal::VatTaxableSignPosted});
    QTest::newRow("grouping") << 300
                              << (common + Ids{Journal::Group, Journal::Gr,
                                               Journal::AccountGrOriginal, Journal::AccountGr,
                                               Journal::AccountGrDes});
    QTest::newRow("cost centres") << 15 << (common + Ids{Journal::C1, Journal::C2, Journal::C3});
    QTest::newRow("segments") << 301
                              << (common + Ids{Journal::Segment1, Journal::Segment2,
                                               Journal::Segment3, Journal::Segment4,
                                               Journal::Segment5, Journal::Segment6,
                                               Journal::Segment7, Journal::Segment8,
                                               Journal::Segment9, Journal::Segment10});
    QTest::newRow("period") << 302
                            << (common + Ids{Journal::PeriodYear, Journal::PeriodQuarter,
                                             Journal::PeriodMonth});
}

void TestJournalTable::viewColumns()
{
    QFETCH(int, view);
    QFETCH(Ids, extra);
    // Kind 110 has VAT, which the view for VAT and the last check of this test need.
    JournalFile file(Params(110));
    QVERIFY(file.Logic());
    RowsJournal journal(file.Logic());
    const KDTabDati *table = journal.BuildJournalTable(ListaRighe());
    StruVista shown;
    // Looks the view up by its number, for example 300, and copies it into shown.
    table->GetStruttura().GetView(view, shown);
    QCOMPARE(shown.Number, view);
    // An expected column that the file does not have is dropped by Present and so is no error. One
    // that exists but is hidden fails, and so does a visible one that is not in the list.
    QCOMPARE(VisibleIds(shown), Present(shown, extra));
    // The VAT code is a transaction column of a file with VAT.
    QVERIFY(shown.HasColumn(Journal::VatCode));
}

void TestJournalTable::userColumnsInCompleteOnly()
{
    JournalFile file;
    QVERIFY(file.Logic());
    KDTabDati *transactions = file.Logic()->GetTabMovimenti();
    StruTabella structure = transactions->GetStruttura();
    // A column like one a user adds to the transactions, with an id that is easy to find again in
    // the journal.
    TipoDefCampo user(QStringLiteral("Project"), 4096, TipoDatoCampo(TipoDatoCampo::Text), 200);
    // The change is made on a copy of the structure, which SetStruttura hands back. Both have to
    // happen before the journal is built, since the build takes over the transactions' columns as
    // they are then.
    structure.InsertColumnAfterAll(user, Transactions::Description);
    transactions->SetStruttura(structure);

    RowsJournal journal(file.Logic());
    const KDTabDati *table = journal.BuildJournalTable(ListaRighe());
    const StruTabella &journalStructure = table->GetStruttura();
    for (int i = 0; i < journalStructure.GetViewCount(); ++i) {
        const StruVista &view = journalStructure.ViewAt(i);
        QVERIFY2(view.HasColumn(4096), qPrintable(view.Name));
        // The user's column is in every view but visible in number 2 alone.
        QCOMPARE(view.GetDefCampoById(4096).Visible, view.Number == 2);
    }
    // The complete view shows every column.
    StruVista complete;
    journalStructure.GetView(2, complete);
    QCOMPARE(VisibleIds(complete).size(), complete.GetCount());
}

void TestJournalTable::secondBuildReplacesRows()
{
    JournalFile file;
    QVERIFY(file.Logic());
    RowsJournal journal(file.Logic());
    ListaRighe first;
    first.AppendRiga(Row({{Journal::Description, "first a"}}), true);
    first.AppendRiga(Row({{Journal::Description, "first b"}}), true);
    first.AppendRiga(Row({{Journal::Description, "first c"}}), true);
    // Three rows first and one row later, so a second build that appended instead of replacing
    // would give four.
    KDTabDati *table = journal.BuildJournalTable(first);
    QCOMPARE(table->GetRowCount(), 3);

    int resets = 0;
    // Connected after the first build, so that just the signals of the second are counted. With
    // the table as context the connection ends together with it.
    QObject::connect(table, &KDTabDati::EndResetTable, table, [&resets] { ++resets; });
    ListaRighe second;
    second.AppendRiga(Row({{Journal::Description, "second"}}), true);
    KDTabDati *again = journal.BuildJournalTable(second);
    // The same object comes back. Views and other code that hold a pointer to the journal table
    // can go on using it after a new build.
    QCOMPARE(again, table);
    QCOMPARE(table->GetRowCount(), 1);
    QCOMPARE(table->GetRighe().At(0).GetCampo(Journal::Description), QStringLiteral("second"));
    // One journal table only, and the views that watch it are told once.
    int count = 0;
    // Goes through all data units of the document, because looking up the id would return one
    // table and not show a second one.
    for (int i = 0; i < file.document->GetDataUnitCount(); ++i)
        count += file.document->DataUnitAt(i)->GetId() == kiv::tab::Journal ? 1 : 0;
    QCOMPARE(count, 1);
    QCOMPARE(resets, 1);
}

void TestJournalTable::emptyBuildGivesOneEmptyRow()
{
    JournalFile file;
    QVERIFY(file.Logic());
    RowsJournal journal(file.Logic());
    ListaRighe rows;
    // A row is built in first, so that the empty build has something to remove; the one row
    // expected at the end must not be this one.
    rows.AppendRiga(Row({{Journal::Description, "old"}}), true);
    journal.BuildJournalTable(rows);
    const KDTabDati *table = journal.BuildJournalTable(ListaRighe());
    QCOMPARE(table->GetRowCount(), 1);
    // The table does not go down to zero rows: one blank row stays in it.
    QVERIFY(table->GetRighe().At(0).IsEmpty());
}

void TestJournalTable::rowsProtectedAndUnsaved()
{
    JournalFile file;
    QVERIFY(file.Logic());
    // Cleared after the file was made, so that a modified flag found later can only come from the
    // journal.
    file.document->SetModified(false);
    RowsJournal journal(file.Logic());
    ListaRighe rows;
    rows.AppendRiga(Row({{Journal::Description, "row"}, {Journal::Amount, "10.00"}}), true);
    KDTabDati *table = journal.BuildJournalTable(rows);
    // The test gave the row without protection; it is the build that protects it in the table.
    QVERIFY(table->IsRigaProtetta(0));
    QVERIFY(!file.document->IsModified());
    // The caller's rows are left as they were.
    QCOMPARE(rows.At(0).GetProtezione(), 0);
    // The views refuse edits of protected rows; the document refuses deleting them.
    QCOMPARE(file.document->DeleteRows(table, 0, 1, false), 0);
    QCOMPARE(table->GetRowCount(), 1);
    QVERIFY(table->GetStruttura().GetColonne().GetDefCampoById(Journal::Amount).System);
    // A change of the table itself leaves the document unmodified: nothing of it is saved.
    QString text = QStringLiteral("20.00");
    (void)table->SetCampo(0, Journal::Description, text);
    QVERIFY(!file.document->IsModified());
}

class TestJournalTransactionsParam : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void roundTrip();
    void fieldsOutsideXmlKept();
    void nodeItselfOrParent();
    void missingKeyKeepsValue();
    void resetKeepsSelection();
};

namespace {

// ScriviInXml returns a node of another document, and a node has to be imported before it can be
// appended here. The copy is a deep one, so the children come along. The root around it gives the
// readers a parent to start from.
QDomElement Written(const JournalTransactionsParam &param, QDomDocument &document)
{
    QDomElement root = document.createElement(QStringLiteral("root"));
    document.appendChild(root);
    root.appendChild(document.importNode(param.ScriviInXml(), true));
    return root;
}

// Takes elements and passes over text and comments, in document order.
QStringList ChildNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

} // namespace

void TestJournalTransactionsParam::defaults()
{
    JournalTransactionsParam param;
    QVERIFY(!param.addOpeningAmounts);
    QVERIFY(!param.addTransactions);
    QVERIFY(param.addBudgetOpeningAmounts);
    QCOMPARE(param.maxNrAnniPrecedenti, 1);
    QVERIFY(!param.periodoComplessivo.periodoSpecificato);

    QDomDocument document;
    const QDomElement root = Written(param, document);
    const QDomElement element = root.firstChildElement();
    QCOMPARE(element.tagName(), QStringLiteral("JournalTransactionsParam"));
    // The order of the keys is part of the check. Fields such as addBudgetOpeningAmounts,
    // addVatInfo and selectedAccounts have no key here, which is what fieldsOutsideXmlKept builds
    // on.
    QCOMPARE(ChildNames(element),
             (QStringList{"addAccountInfo", "addBudget", "addOpeningAmounts",
                          "addSeparateLineForCostCenters", "addSegmenti", "addTransactions",
                          "includiAnnoPrecedente", "maxNrAnniPrecedenti", "periodoComplessivo",
                          "ParametriDlgCC_default"}));
    QCOMPARE(element.firstChildElement(QStringLiteral("maxNrAnniPrecedenti")).text(),
             QStringLiteral("1"));
    QCOMPARE(element.firstChildElement(QStringLiteral("periodoComplessivo"))
                 .firstChildElement()
                 .tagName(),
             QStringLiteral("DatiSelezionaPeriodo"));
    // Starts with values unlike the written ones. If reading skipped a key, true and 5 would
    // remain instead of false and 1 and the comparison would fail.
    JournalTransactionsParam read;
    read.addTransactions = true;
    read.maxNrAnniPrecedenti = 5;
    read.LeggiDaXml(root);
    QCOMPARE(read, param);
}

void TestJournalTransactionsParam::roundTrip()
{
    JournalTransactionsParam param;
    // The reader further down starts from the defaults, so the written values are chosen to differ
    // from them, for example 3 years instead of 1.
    param.addAccountInfo = true;
    param.addBudget = true;
    param.addOpeningAmounts = true;
    param.addSeparateLineForCostCenters = true;
    param.addSegmenti = true;
    param.addTransactions = true;
    param.includiAnnoPrecedente = true;
    param.maxNrAnniPrecedenti = 3;
    param.periodoComplessivo.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20240331"));
    // This field and the description have no key of their own among those checked in defaults(),
    // but have to come back all the same.
    param.lastPage = 2;
    param.csDescrizioneParametri = QStringLiteral("First quarter");

    QDomDocument document;
    const QDomElement root = Written(param, document);
    JournalTransactionsParam read;
    read.LeggiDaXml(root);
    QCOMPARE(read, param);
    // Names the end date apart from the comparison of the whole record, so the period is also
    // checked as a value: 31 March 2024.
    QCOMPARE(read.periodoComplessivo.csPeriodo_DataFine, QStringLiteral("20240331"));
}

void TestJournalTransactionsParam::fieldsOutsideXmlKept()
{
    JournalTransactionsParam param;
    QDomDocument document;
    const QDomElement root = Written(param, document);

    JournalTransactionsParam read;
    // These fields are not in the XML. They are set away from their defaults, so that a reader
    // which reset the record before reading would be noticed.
    read.addVatInfo = true;
    read.addBudgetOpeningAmounts = false;
    read.addClosingEntries = true;
    read.selectedAccounts = {QStringLiteral("1000"), QStringLiteral(".P1")};
    read.LeggiDaXml(root);
    QVERIFY(read.addVatInfo);
    QVERIFY(!read.addBudgetOpeningAmounts);
    QVERIFY(read.addClosingEntries);
    QCOMPARE(read.selectedAccounts.size(), 2);
    QVERIFY(read.selectedAccounts.contains(QStringLiteral(".P1")));
}

void TestJournalTransactionsParam::nodeItselfOrParent()
{
    JournalTransactionsParam param;
    param.addTransactions = true;
    param.maxNrAnniPrecedenti = 4;
    QDomDocument document;
    const QDomElement root = Written(param, document);

    JournalTransactionsParam fromParent;
    fromParent.LeggiDaXml(root);
    JournalTransactionsParam fromItself;
    // The same function takes the element itself or the node above it, and the result must not
    // depend on which one the caller has.
    fromItself.LeggiDaXml(root.firstChildElement());
    QCOMPARE(fromItself, fromParent);
    QCOMPARE(fromItself.maxNrAnniPrecedenti, 4);
    QVERIFY(fromItself.addTransactions);

    JournalTransactionsParam untouched;
    untouched.addBudget = true;
    // A null node is accepted and changes nothing, so a caller may pass on a lookup that found
    // nothing.
    untouched.LeggiDaXml(QDomNode());
    QVERIFY(untouched.addBudget);
}

void TestJournalTransactionsParam::missingKeyKeepsValue()
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("JournalTransactionsParam"));
    document.appendChild(element);
    // The element gets this one key, and the others are missing.
    XmlSerialiser::BoolToXml(QStringLiteral("addBudget"), true, element);

    JournalTransactionsParam read;
    // Both values differ from the defaults, false and 1. That tells keeping a value apart from
    // setting it back to its default.
    read.addTransactions = true;
    read.maxNrAnniPrecedenti = 7;
    read.LeggiDaXml(element);
    QVERIFY(read.addBudget);
    QVERIFY(read.addTransactions);
    QCOMPARE(read.maxNrAnniPrecedenti, 7);
}

void TestJournalTransactionsParam::resetKeepsSelection()
{
    // Changes a field of each sort, in and outside the XML, before the reset.
    JournalTransactionsParam param;
    param.addTransactions = true;
    param.addBudgetOpeningAmounts = false;
    param.maxNrAnniPrecedenti = 9;
    param.lastPage = 3;
    param.apriDialogoImpostazioni = false;
    param.periodoComplessivo.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20241231"));
    param.selectedAccounts = {QStringLiteral("1000")};
    param.Reset();
    // A new record with nothing but the selection set is the expected result: every other compared
    // field must be back at its default.
    JournalTransactionsParam expected;
    expected.selectedAccounts = {QStringLiteral("1000")};
    QCOMPARE(param, expected);
    QVERIFY(!param.periodoComplessivo.periodoSpecificato);
}

int main(int argc, char *argv[])
{
    // Written out because the usual QTest macros run one test class and there are three here. The
    // application object comes first and stays until the last class has finished.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestJournalColumns, TestJournalTable,
                                   TestJournalTransactionsParam>(argc, argv);
}

#include "tst_journal.moc"
