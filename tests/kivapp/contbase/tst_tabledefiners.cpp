// Every column set of the accounting tables compared, column by column, with a table
// transcribed independently into tests/data/contbase/columnsets.tsv (set, id, names, type,
// width, decimals, attributes, condition), and the views of the VAT tables.

#include "columnids.h"
#include "contbasefixture.h"

#include "kivtest.h"
#include "strutabella.h"
#include "struvista.h"
#include "tabledefiners.h"
#include "tipodefcampo.h"

#include <QFile>
#include <QStringList>
#include <QTest>
#include <QTextStream>

#include <functional>
#include <set>

using namespace kiv::col;

namespace {

// Builds column lists and tables from a test accounting and checks them against expected values.
// For the column sets, a data row pairs a builder with set names and flags. The flags configure
// the accounting, the builder fills a list, and the same flags then select the transcribed rows
// that the list must match in order. The other tests create whole tables or apply a view function
// to a list, then compare ids, view numbers and visibility. Settings have to be in place before a
// builder runs, because the list is built once per data row.
struct Expected
{
    QString set;
    int id = 0;
    QString names;
    QString type;
    QString width;
    QString dec;
    QStringList attributes;
    QString condition;
};

// Returns an empty vector when the file cannot be opened, which CompareList turns into a test
// failure. The cells stay text here, apart from the id, because what a width or a decimals cell
// means depends on the flags of the row under test.
QVector<Expected> ReadTable()
{
    QVector<Expected> rows;
    QFile file(TestSuite::Instance()->GetTestDataPath() +
               QStringLiteral("contbase/columnsets.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) {
        const QStringList cells = stream.readLine().split(QLatin1Char('\t'));
        // Empty cells survive the split, so a row with no attributes still has eight cells and its
        // condition stays at index 7. Blank lines and lines with fewer tabs are skipped without a
        // message.
        if (cells.size() < 8)
            continue;
        Expected row;
        row.set = cells[0];
        row.id = cells[1].toInt();
        row.names = cells[2];
        row.type = cells[3];
        row.width = cells[4];
        row.dec = cells[5];
        // An empty cell gives an empty list, not a list with one empty entry. The comma is the
        // separator, so an attribute value cannot contain one.
        row.attributes = cells[6].split(QLatin1Char(','), Qt::SkipEmptyParts);
        row.condition = cells[7];
        rows.append(row);
    }
    return rows;
}

// The variant of the accounting that a data row asks for. The fields vat, multi, userVat and kind
// reach the builder through the test accounting, while budget and history reach it as arguments.
// The defaults describe a double-entry accounting with everything else off.
struct Flags
{
    bool vat = false;
    bool multi = false;
    bool userVat = false;
    bool budget = false;
    bool history = false;
    int kind = ContaDatiBase::KindDoubleEntry;
};

// Decides whether a transcribed row belongs to the variant described by the flags. With multi set
// on a cash book, for example, "multi" and "cashbook" rows are kept and "doubleentry+multi" rows
// are dropped.
bool Included(const QString &condition, const Flags &f)
{
    if (condition == QLatin1String("always"))
        return true;
    if (condition == QLatin1String("nothistory"))
        return !f.history;
    if (condition == QLatin1String("budget"))
        return f.budget;
    if (condition == QLatin1String("uservat"))
        return f.userVat;
    if (condition == QLatin1String("multi"))
        return f.multi;
    if (condition == QLatin1String("vat"))
        return f.vat;
    if (condition == QLatin1String("doubleentry"))
        return f.kind == ContaDatiBase::KindDoubleEntry;
    if (condition == QLatin1String("doubleentry+multi"))
        return f.kind == ContaDatiBase::KindDoubleEntry && f.multi;
    if (condition == QLatin1String("cashbook"))
        return f.kind == ContaDatiBase::KindCashBook;
    // A condition that matches none of the cases leaves the row out. If the builder does produce
    // that column, the id comparison in CompareList then fails, and this warning tells why. A new
    // condition in the table needs its own case above.
    qWarning("unknown condition %s", qPrintable(condition));
    return false;
}

// The position in the list is the expected Datatype value, so the order of the names matters:
// "Text" gives 0, "Date" gives 3 and "True/False" gives 5. An unlisted name gives -1.
int TypeCode(const QString &type)
{
    static const QStringList names = {QStringLiteral("Text"),   QStringLiteral("Number"),
                                      QStringLiteral("Amount"), QStringLiteral("Date"),
                                      QStringLiteral("Time"),   QStringLiteral("True/False")};
    return int(names.indexOf(type));
}

// Finds the value of a "key=value" attribute. With the key "min", the attribute "min=0" gives "0".
// The equals sign is part of the match, so a longer name that starts with the key is not taken for
// it. A missing attribute gives a null string, which compares equal to an empty one, so the column
// is then expected to have no such value.
QString ValueOf(const QStringList &attributes, const QString &key)
{
    for (const QString &a : attributes) {
        if (a.startsWith(key + QLatin1Char('=')))
            return a.mid(key.size() + 1);
    }
    return QString();
}

// The doc and cur roundings are made different so that a column taking the wrong one shows.
const CArrotonda kDocRounding(2, CArrotonda::ARROT_HALF_EVEN);
// columnSets installs this value as DecimaliImportiDivisa before it builds the list. kDocRounding
// is not installed there, so the test accounting must already use it for its document amounts.
const CArrotonda kCurRounding(5, CArrotonda::ARROT_HALF_UP);

// Compares one built list with the transcribed rows of the given sets.
void CompareList(const StruVista &built, const QStringList &sets, const Flags &f)
{
    // Read on the first call and shared by the later ones. A failed read is kept as well, so each
    // later call fails at the next check.
    static const QVector<Expected> table = ReadTable();
    QVERIFY2(!table.isEmpty(), "the column table could not be read");

    QVector<Expected> expected;
    // The expected order is the order of the set names first, then the order of the rows in the
    // table. For {"Base", "ExchangeRates"} the Base columns must come first in the built list.
    for (const QString &set : sets) {
        for (const Expected &row : table) {
            if (row.set == set && Included(row.condition, f))
                expected.append(row);
        }
    }
    QVector<int> expectedIds;
    for (const Expected &row : expected)
        expectedIds.append(row.id);
    QVector<int> builtIds;
    for (int i = 0; i < built.GetCount(); ++i)
        builtIds.append(built.At(i).Number);
    // Equal id lists also mean equal lengths, so the loop below can call built.At(i) for each
    // expected row. A failing check leaves only this function, not its caller; columnSets
    // therefore calls it last.
    QCOMPARE(builtIds, expectedIds);

    for (int i = 0; i < expected.size(); ++i) {
        const Expected &e = expected[i];
        const TipoDefCampo &d = built.At(i);
        const QByteArray where = QByteArray::number(e.id);
        // The names cell holds the XML name, header and description separated by semicolons.
        // value() returns an empty string for a part that is not there.
        const QStringList parts = e.names.split(QLatin1Char(';'));
        const auto has = [&e](const char *a) { return e.attributes.contains(QLatin1String(a)); };

        QVERIFY2(d.XmlName == parts.value(0),
                 QByteArray(where + " xml name " + d.XmlName.toUtf8()).constData());
        // An empty header part means that the header repeats the XML name. A cell "A;;B" therefore
        // expects the name A, the header A and the description B.
        QVERIFY2(d.Header1 == (parts.value(1).isEmpty() ? parts.value(0) : parts.value(1)),
                 QByteArray(where + " header " + d.Header1.toUtf8()).constData());
        QVERIFY2(d.Description == parts.value(2),
                 QByteArray(where + " description " + d.Description.toUtf8()).constData());
        QVERIFY2(d.DatoCampo.Datatype == TypeCode(e.type), QByteArray(where + " type").constData());

        // The text "600/850" converts to 0, so it has to be replaced by one of its two widths: 600
        // when the accounting has VAT, 850 otherwise.
        int width = e.width.toInt();
        if (e.width == QLatin1String("600/850"))
            width = f.vat ? 600 : 850;
        QVERIFY2(d.Width == width,
                 QByteArray(where + " width " + QByteArray::number(d.Width)).constData());

        // The decimals cell names one of the two roundings or gives a number of decimals. An empty
        // cell means that decimals are not checked for this column.
        if (e.dec == QLatin1String("doc"))
            QVERIFY2(d.DatoCampo.Rounding == kDocRounding,
                     QByteArray(where + " document rounding").constData());
        else if (e.dec == QLatin1String("cur"))
            QVERIFY2(d.DatoCampo.Rounding == kCurRounding,
                     QByteArray(where + " currency rounding").constData());
        else if (!e.dec.isEmpty())
            QVERIFY2(d.DatoCampo.Decimals() == e.dec.toInt(),
                     QByteArray(where + " decimals").constData());

        // Text columns default to 0 and the other types to 1. The attributes are applied after the
        // default, so they override it, and "centred" wins if "left" is present too.
        int alignment = e.type == QLatin1String("Text") ? 0 : 1;
        if (has("left"))
            alignment = 0;
        if (has("centred"))
            alignment = 2;
        QVERIFY2(d.Alignment == alignment, QByteArray(where + " alignment").constData());

        // Each conditional attribute replaces the result so far, so the last one that applies
        // decides. A column marked "hidden-if-budget" must have Visible false when budget is set
        // and true when it is not.
        bool hidden = has("hidden");
        if (has("hidden-unless-history"))
            hidden = !f.history;
        if (has("hidden-if-budget"))
            hidden = f.budget;
        if (has("hidden-unless-budget"))
            hidden = !f.budget;
        QVERIFY2(d.Visible == !hidden, QByteArray(where + " visibility").constData());
        // The transcribed table has no attribute for this one: each compared column must be a
        // system column.
        QVERIFY2(d.System, QByteArray(where + " system column").constData());
        QVERIFY2(d.SystemProtected == has("protected"),
                 QByteArray(where + " protection").constData());
        QVERIFY2(d.DatoCampo.AllCaps == has("upper"),
                 QByteArray(where + " upper case").constData());
        QVERIFY2(d.WrapText == has("wrap"), QByteArray(where + " wrap").constData());
        QVERIFY2(d.DatoCampo.MinValue == ValueOf(e.attributes, QStringLiteral("min")),
                 QByteArray(where + " minimum").constData());
        QVERIFY2(d.DatoCampo.MaxValue == ValueOf(e.attributes, QStringLiteral("max")),
                 QByteArray(where + " maximum").constData());
        QVERIFY2(d.Format == ValueOf(e.attributes, QStringLiteral("format")),
                 QByteArray(where + " format").constData());
        // Defaults are 5 for True/False and 256 for the other types. The text columns of the
        // Address set are the exception, with 1024.
        int maxLength = e.type == QLatin1String("True/False") ? 5 : 256;
        if (e.set == QLatin1String("Address") && e.type == QLatin1String("Text"))
            maxLength = 1024;
        QVERIFY2(d.DatoCampo.MaxLength == maxLength,
                 QByteArray(where + " maximum length").constData());
    }
}

using Builder = std::function<void(TestAccounting &, StruVista &, const Flags &)>;

} // namespace

// Qt Test stores data columns by metatype, so the two types must be declared before addColumn and
// QFETCH use them. The macro specialises a Qt template and has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Flags)
Q_DECLARE_METATYPE(Builder)

class TestTableDefiners : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the _data slot first and then runs the slot of the same name once for each row
    // it added.
    void columnSets_data();
    void columnSets();
    void vatCodesTable();
    void vatReportViews_data();
    void vatReportViews();
    void vatViewColumnSets();
    void addressView();
};

// Lists the variants that columnSets runs. Values must be streamed into a row in the order in
// which the columns are added here: builder, set names, flags.
void TestTableDefiners::columnSets_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<Flags>("flags");

    const auto add = [](const char *name, const Builder &build, const QStringList &sets,
                        const Flags &f) { QTest::newRow(name) << build << sets << f; };

    // This builder fills the list it is given, whereas many of the others assign a returned list.
    // Both work because columnSets passes in an empty list.
    const Builder rates = [](TestAccounting &l, StruVista &list, const Flags &f) {
        DefineExchangeRatesColumns(list, l.GetDocument()->GetLanguageInfo(), f.history);
    };
    // With history set, rows marked "nothistory" are no longer expected and those marked
    // "hidden-unless-history" must be visible, so both rows can use the same transcribed sets.
    Flags history;
    history.history = true;
    add("exchange rates of an accounting", rates, {"Base", "ExchangeRates"}, Flags());
    add("exchange rates of the rate history", rates, {"Base", "ExchangeRates"}, history);

    add(
        "lock",
        [](TestAccounting &l, StruVista &list, const Flags &) { list = l.DefineLockColumns(); },
        {"Lock"}, Flags());
    add(
        "address",
        [](TestAccounting &l, StruVista &list, const Flags &) { list = l.DefineAddressColumns(); },
        {"Address"}, Flags());

    // Only budget is passed as an argument. The VAT setting comes from the accounting that
    // columnSets creates from the same flags, so the expected and the built list agree on the
    // variant.
    const Builder date = [](TestAccounting &l, StruVista &list, const Flags &f) {
        list = l.DefineTransactionDateColumns(f.budget);
    };
    // Covers the four combinations of VAT and budget. The row name grows with the flags, up to
    // "transaction dates, VAT, budget", so a failure shows its variant.
    for (bool vat : {false, true}) {
        for (bool budget : {false, true}) {
            Flags f;
            f.vat = vat;
            f.budget = budget;
            const QByteArray name =
                QByteArray("transaction dates") + (vat ? ", VAT" : "") + (budget ? ", budget" : "");
            QTest::newRow(name.constData()) << date << QStringList{"TransactionDate"} << f;
        }
    }
    add(
        "cost centres",
        [](TestAccounting &l, StruVista &list, const Flags &) {
            list = l.DefineCostCenterColumns();
        },
        {"CostCenter"}, Flags());
    add(
        "expiry",
        [](TestAccounting &l, StruVista &list, const Flags &) { list = l.DefineExpiryColumns(); },
        {"Expiry"}, Flags());

    // The VAT builders ignore their flags argument. columnSets writes userVat into the accounting,
    // and the "uservat" rows are expected only when it is set. The vat flag stays false in these
    // four rows, so the columns are built on an accounting created without it.
    Flags userVat;
    userVat.userVat = true;
    const Builder vat = [](TestAccounting &l, StruVista &list, const Flags &) {
        list = l.DefineTransactionVatColumns();
    };
    add("transaction VAT", vat, {"TransactionVat"}, Flags());
    add("transaction VAT with the amount type", vat, {"TransactionVat"}, userVat);
    const Builder codes = [](TestAccounting &l, StruVista &list, const Flags &) {
        list = l.DefineVatCodesColumns();
    };
    add("VAT codes", codes, {"Base", "VatCodes"}, Flags());
    add("VAT codes with the amount type", codes, {"Base", "VatCodes"}, userVat);

    // Starts from an empty list, so the result must hold nothing but the VatReport rows.
    // vatReportViews calls the same method on a list that already has transaction columns.
    const Builder report = [](TestAccounting &l, StruVista &list, const Flags &) {
        l.DefineVatReportColumns(list);
    };
    Flags multi;
    multi.multi = true;
    add("VAT report", report, {"VatReport"}, Flags());
    add("VAT report, multi-currency", report, {"VatReport"}, multi);

    const Builder card = [](TestAccounting &l, StruVista &list, const Flags &) {
        l.DefineAccountCardColumns(list);
    };
    // Three kinds with four combinations each give twelve rows. For KindNone neither the
    // "doubleentry" nor the "cashbook" rows are expected.
    for (int kind :
         {ContaDatiBase::KindNone, ContaDatiBase::KindDoubleEntry, ContaDatiBase::KindCashBook}) {
        // The counter is used as two bits: 1 is VAT and 2 is multi-currency. Combination 2 is
        // multi-currency without VAT, and 3 has both.
        for (int combo = 0; combo < 4; ++combo) {
            Flags f;
            f.kind = kind;
            f.vat = combo & 1;
            f.multi = combo & 2;
            const QByteArray name = "account card, kind " + QByteArray::number(kind) +
                                    (f.vat ? ", VAT" : "") + (f.multi ? ", multi-currency" : "");
            QTest::newRow(name.constData()) << card << QStringList{"AccountCardExtra"} << f;
        }
    }
}

// Runs one data row: creates the accounting from the flags, builds the list and hands it to
// CompareList together with the same flags.
void TestTableDefiners::columnSets()
{
    QFETCH(Builder, build);
    QFETCH(QStringList, sets);
    QFETCH(Flags, flags);

    TestAccounting::Kind kind;
    kind.accounting = flags.kind;
    kind.vat = flags.vat;
    kind.multiCurrency = flags.multi;
    TestAccountingFile file(kind);
    // These two settings are not part of Kind. They are set on the finished accounting, and this
    // must happen before build, or the list would be made from the previous values.
    file.logic->DatiBaseConta().utenteModificaIvaImportoBaseIs = flags.userVat;
    file.logic->DatiBaseConta().DecimaliImportiDivisa = kCurRounding;

    StruVista list;
    build(*file.logic, list, flags);
    CompareList(list, sets, flags);
}

// Checks the created VAT codes table as a whole: its identity, its single empty row, its flags and
// its two views. The columns themselves are compared in columnSets.
void TestTableDefiners::vatCodesTable()
{
    TestAccounting::Kind kind;
    kind.vat = true;
    TestAccountingFile file(kind);
    // The test takes ownership of the created table, so it is released even when a check returns
    // early.
    std::unique_ptr<KDTabDati> table(file.logic->CreateVatCodesTable());
    QVERIFY(table);

    QCOMPARE(table->GetId(), kiv::tab::VatCodes);
    QCOMPARE(table->GetXmlName(), QStringLiteral("VatCodes"));
    QCOMPARE(table->GetKeyColumn2(), VatCodes::VatCode);
    QCOMPARE(table->GetRowCount(), 1);
    QVERIFY(table->GetRighe().At(0).IsEmpty());
    QVERIFY(table->IsPersistent());
    QVERIFY(table->IsPersistentRows());
    QVERIFY(table->IsDerived()); // the numbered-rows mark
    QVERIFY(!table->IsProtected());
    QCOMPARE(table->GetDisplayGroup(), 6);

    const StruTabella &structure = table->GetStruttura();
    QCOMPARE(structure.GetHeaderLines(), 2);
    QCOMPARE(structure.GetCurrentView(), 1);
    QCOMPARE(structure.GetViewCount(), 2);
    // The index of a view and its number differ: index 1 holds the view with number 10. ViewAt
    // takes the index, GetCurrentView gives the number.
    QCOMPARE(structure.ViewAt(0).Number, 1);
    QCOMPARE(structure.ViewAt(1).Number, 10);
    QCOMPARE(structure.ViewAt(0).XmlName, QStringLiteral("Base"));
    QCOMPARE(structure.ViewAt(1).XmlName, QStringLiteral("Complete"));
    // The current list is the base view.
    QCOMPARE(structure.GetColonne().Number, 1);

    // The columns that Complete must show whatever the base view does. A column outside this set
    // must have the same visibility in both views, so a newly shown column has to be added here.
    const std::set<int> shownInComplete = {VatCodes::Disable,
                                           VatCodes::Gr1,
                                           VatCodes::Gr2,
                                           VatCodes::VatRateOnGross,
                                           VatCodes::VatPercentNonDeductible,
                                           VatCodes::NoWarning,
                                           VatCodes::RoundMin};
    const StruVista &base = structure.ViewAt(0);
    const StruVista &complete = structure.ViewAt(1);
    QCOMPARE(complete.GetCount(), base.GetCount());
    // The views are paired by position, with the id taken from the base view. This relies on both
    // holding their columns in the same order.
    for (int i = 0; i < base.GetCount(); ++i) {
        const int id = base.At(i).Number;
        const bool visible = shownInComplete.count(id) ? true : base.At(i).Visible;
        QVERIFY2(complete.At(i).Visible == visible, QByteArray::number(id).constData());
    }
}

// The numbers are in the order in which the views must be stored, which is not ascending.
// Multi-currency adds view 16 at the end.
void TestTableDefiners::vatReportViews_data()
{
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QVector<int>>("views");
    QTest::newRow("single currency") << false << QVector<int>{1, 15, 12, 13};
    QTest::newRow("multi-currency") << true << QVector<int>{1, 15, 12, 13, 16};
}

// Builds the report table on a prepared list and checks which columns each view shows. The list
// must be complete before CreateVatReportTable receives it.
void TestTableDefiners::vatReportViews()
{
    QFETCH(bool, multi);
    QFETCH(QVector<int>, views);

    TestAccounting::Kind kind;
    kind.vat = true;
    kind.multiCurrency = multi;
    TestAccountingFile file(kind);

    // A base list as a kind prepares it: transaction columns and the VAT ones.
    StruVista base = file.logic->DefineTransactionDateColumns(false);
    base.AppendAll(file.logic->DefineTransactionVatColumns());
    file.logic->DefineVatReportColumns(base);
    std::unique_ptr<KDTabDati> table(file.logic->CreateVatReportTable(base));
    QVERIFY(table);

    QCOMPARE(table->GetId(), kiv::tab::VatReport);
    QCOMPARE(table->GetXmlName(), QStringLiteral("VatReport"));
    QCOMPARE(table->GetRowCount(), 0);
    QVERIFY(table->IsPersistent());
    QVERIFY(!table->IsPersistentRows());
    QCOMPARE(table->GetFirstInteger(), kiv::tab::Transactions);
    QCOMPARE(table->GetDisplayGroup(), 9);

    const StruTabella &structure = table->GetStruttura();
    QCOMPARE(structure.GetHeaderLines(), 2);
    QVector<int> numbers;
    for (int i = 0; i < structure.GetViewCount(); ++i)
        numbers.append(structure.ViewAt(i).Number);
    QCOMPARE(numbers, views);
    QCOMPARE(structure.GetCurrentView(), 1);
    QCOMPARE(structure.GetColonne().Number, 1);

    StruVista view;
    // Holds a reference to view, so it answers for the view fetched last. It gives false for a
    // hidden column and also for one that is absent, so a negated check accepts both.
    const auto visible = [&view](int id) {
        TipoDefCampo d;
        return view.GetDefCampo(id, d) && d.Visible;
    };

    // GetView is called with the number of the view, not its index: 15 fetches Totals, which is
    // stored at index 1.
    structure.GetView(1, view);
    QCOMPARE(view.XmlName, QStringLiteral("Base"));
    for (int id : {VatReport::VatCode, VatReport::VatRate, VatReport::VatPercentNonDeductible,
                   VatReport::VatPosted})
        QVERIFY2(visible(id), QByteArray::number(id).constData());
    QVERIFY(!visible(VatReport::VatTaxable)); // minimal: taxable stays hidden
    QVERIFY(visible(VatReport::Date));

    structure.GetView(15, view);
    QCOMPARE(view.XmlName, QStringLiteral("Totals"));
    for (int id : {VatReport::Date, VatReport::Doc, VatReport::VatCode, VatReport::VatRate})
        QVERIFY2(!visible(id), QByteArray::number(id).constData());
    QVERIFY(visible(VatReport::Description));

    structure.GetView(12, view);
    QCOMPARE(view.XmlName, QStringLiteral("Vat"));
    for (int id : {VatReport::VatCode, VatReport::VatRate, VatReport::VatTaxable,
                   VatReport::VatPercentNonDeductible, VatReport::VatPosted, VatReport::VatNumber,
                   VatReport::VatRateEffective})
        QVERIFY2(visible(id), QByteArray::number(id).constData());
    // VatAmount separates this view from view 13, which must show it along with the VAT account
    // and the non-deductible amount.
    QVERIFY(!visible(VatReport::VatAmount));

    structure.GetView(13, view);
    QCOMPARE(view.XmlName, QStringLiteral("PatialVat"));
    for (int id :
         {VatReport::VatCode, VatReport::VatAmount, VatReport::VatTaxable, VatReport::VatRate,
          VatReport::VatRateEffective, VatReport::VatAccount, VatReport::VatPercentNonDeductible,
          VatReport::VatNonDeductible, VatReport::VatPosted, VatReport::VatNumber})
        QVERIFY2(visible(id), QByteArray::number(id).constData());
    QVERIFY(!visible(VatReport::VatAccountDes));

    if (multi) {
        structure.GetView(16, view);
        QCOMPARE(view.XmlName, QStringLiteral("Currency2"));
        QVERIFY(!visible(VatReport::Date));
        QVERIFY(!visible(VatReport::Doc));
        for (int id : {VatReport::VatTaxableCurrency2, VatReport::VatRecoverableCurrency2,
                       VatReport::VatDueCurrency2, VatReport::VatBalanceCurrency2})
            QVERIFY2(visible(id), QByteArray::number(id).constData());
        QVERIFY(view.DatiStampa.stampaOrizzontale);
        // View 1 is fetched again to show that stampaOrizzontale belongs to view 16 and is not
        // switched on for the base view too.
        structure.GetView(1, view);
        QVERIFY(!view.DatiStampa.stampaOrizzontale);
    }
}

// Applies the three ShowVatColumns functions directly to a transaction VAT list and compares the
// complete set of visible columns after each.
void TestTableDefiners::vatViewColumnSets()
{
    TestAccountingFile file;
    StruVista all = file.logic->DefineTransactionVatColumns();
    // Columns of older files that the views hide.
    TipoDefCampo oldPercentCC = all.At(0);
    // The first column serves as a template, and its number is replaced. Visible is set to true so
    // that hiding has an effect that can be seen; the second column copies that setting.
    oldPercentCC.Number = Transactions::VatPercentCC;
    oldPercentCC.Visible = true;
    TipoDefCampo oldCommissionCC = oldPercentCC;
    oldCommissionCC.Number = Transactions::VatCommissionCC;
    all.InsertColumn(oldPercentCC);
    all.InsertColumn(oldCommissionCC);

    // Collects ids in a set, so the comparison ignores column order but fails on a missing column
    // as well as on an extra one.
    const auto shown = [](const StruVista &v) {
        std::set<int> ids;
        for (int i = 0; i < v.GetCount(); ++i) {
            if (v.At(i).Visible)
                ids.insert(v.At(i).Number);
        }
        return ids;
    };

    // Each function gets its own copy of the list, so the changes of one cannot affect the next
    // result. The minimal form leaves the two added CC columns visible, while the partial and
    // complete forms must hide them.
    StruVista minimal = all;
    ShowVatColumnsMinimal(minimal);
    QCOMPARE(shown(minimal),
             (std::set<int>{Transactions::VatCode, Transactions::VatRate,
                            Transactions::VatPercentNonDeductible, Transactions::VatPosted,
                            Transactions::VatPercentCC, Transactions::VatCommissionCC}));
    StruVista partial = all;
    ShowVatColumnsPartial(partial);
    QCOMPARE(shown(partial),
             (std::set<int>{Transactions::VatCode, Transactions::VatRate, Transactions::VatTaxable,
                            Transactions::VatPercentNonDeductible, Transactions::VatPosted,
                            Transactions::VatNumber, Transactions::VatRateEffective}));
    StruVista complete = all;
    ShowVatColumnsComplete(complete);
    QCOMPARE(shown(complete),
             (std::set<int>{Transactions::VatCode, Transactions::VatAmount,
                            Transactions::VatTaxable, Transactions::VatRate,
                            Transactions::VatRateEffective, Transactions::VatAccount,
                            Transactions::VatPercentNonDeductible, Transactions::VatNonDeductible,
                            Transactions::VatPosted, Transactions::VatNumber}));
}

// Adds three account columns to the address list, all hidden. SetAddressViewColumns must then show
// Account and Description but leave Group hidden, so the test covers switching columns on as well
// as leaving them alone.
void TestTableDefiners::addressView()
{
    TestAccountingFile file;
    StruVista view = file.logic->DefineAddressColumns();
    QCOMPARE(view.XmlName, QStringLiteral("Base"));
    TipoDefCampo extra = view.At(0);
    for (int id : {Accounts::Group, Accounts::Account, Accounts::Description}) {
        extra.Number = id;
        extra.Visible = false;
        view.InsertColumn(extra);
    }
    ContBase::SetAddressViewColumns(view);
    std::set<int> shown;
    for (int i = 0; i < view.GetCount(); ++i) {
        if (view.At(i).Visible)
            shown.insert(view.At(i).Number);
    }
    // The whole set of visible ids is compared. An address column left out of this list must
    // therefore be hidden by the view.
    const std::set<int> expected = {Accounts::Account,
                                    Accounts::Description,
                                    Accounts::Salutation,
                                    Accounts::FirstName,
                                    Accounts::LastName,
                                    Accounts::Company,
                                    Accounts::Address1,
                                    Accounts::Address2,
                                    Accounts::Zip,
                                    Accounts::Town,
                                    Accounts::Province,
                                    Accounts::Country,
                                    Accounts::CountryCode,
                                    Accounts::Language,
                                    Accounts::Phone,
                                    Accounts::Fax,
                                    Accounts::MobilePhone,
                                    Accounts::Email,
                                    Accounts::Www,
                                    Accounts::DateOfBirth,
                                    Accounts::CreditLimit,
                                    Accounts::BankName,
                                    Accounts::BankAccount,
                                    Accounts::BankClearing,
                                    Accounts::Notes};
    QCOMPARE(shown, expected);
}

// Creates a QCoreApplication rather than a GUI one, so the tests run without a display.
QTEST_GUILESS_MAIN(TestTableDefiners)
#include "tst_tabledefiners.moc"
