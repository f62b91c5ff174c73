// Names from catalogue texts, column lists and views, and the structure of a table with its
// views and current column list.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "msgbase.h"
#include "nomicampo.h"
#include "strutabella.h"
#include "struvista.h"

#include <QTranslator>

namespace {

// A translation of one catalogue text, as a language module would give it.
class GermanNames final : public QTranslator
{
public:
    // A QTranslator with no loaded file reports itself empty, and installTranslator then returns
    // false without sending a language change. This override says that there are texts to offer.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *comment,
                      int n) const override
    {
        // Context and source text alone select the translation; the disambiguation and the plural
        // count play no part.
        Q_UNUSED(comment)
        Q_UNUSED(n)
        if (qstrcmp(context, "TestNames") == 0 && qstrcmp(sourceText, "FileInfo;Info file") == 0)
            return QStringLiteral("Datei Info;Info-Datei;Angaben zur Datei");
        // A null string tells Qt that this translator has no entry, so the lookup goes on and ends
        // at the source text.
        return QString();
    }
};

// Builds a catalogue entry in the context that GermanNames answers to. The callers pass string
// literals, so the text outlives the entry. The message id is the same in each entry and tells
// none of them apart.
MsgBase Entry(const char *source)
{
    MsgBase entry;
    entry.context = "TestNames";
    entry.sourceText = source;
    entry.msgId = "TEST";
    return entry;
}

// A visible text column. Its constructor turns the name into identifier form, so "new" reads back
// as "New", and the first header starts with the name as well. Some tests count on the default
// width of 100 to see that a width was left alone.
TipoDefCampo Column(int id, const char *name, int width = 100)
{
    TipoDefCampo definition(QString::fromLatin1(name), id, TipoDatoCampo(TipoDatoCampo::Text),
                            width);
    return definition;
}

// Lists the ids in column order, so one comparison checks the number of columns, their order and
// that no id is there twice.
QList<int> Ids(const StruVista &view)
{
    QList<int> ids;
    for (int i = 0; i < view.GetCount(); ++i)
        ids.append(view.At(i).Number);
    return ids;
}

// Makes a view named "View <number>" with columns named "C<id>", in the order given. The result of
// each insertion is dropped, so an id of 0 or a repeated id would just be absent from the view.
StruVista ViewOf(int number, std::initializer_list<int> ids)
{
    StruVista view;
    view.Number = number;
    // With false the name does not go into the print title, which stays empty.
    view.SetName(QStringLiteral("View %1").arg(number), false);
    for (int id : ids)
        view.InsertColumn(Column(id, qPrintable(QStringLiteral("C%1").arg(id))));
    return view;
}

} // namespace

class TestNomiCampo : public QObject
{
    Q_OBJECT
private slots:
    // No translator is installed here, so the parts come from the source text itself, split at the
    // semicolon.
    void namesFromTheSourceText()
    {
        // Two parts: the first gives both the name and the XML name, the second the header. The
        // absent third part leaves the description empty.
        const NomiCampo names = NomiCampo::FromCatalogue(Entry("FileInfo;Info file"));
        QCOMPARE(names.Name, QStringLiteral("FileInfo"));
        QCOMPARE(names.XmlName, QStringLiteral("FileInfo"));
        QCOMPARE(names.Header, QStringLiteral("Info file"));
        QCOMPARE(names.Description, QString());

        // Without a semicolon the one part has to serve as header, name and XML name.
        const NomiCampo single = NomiCampo::FromCatalogue(Entry("Balance"));
        QCOMPARE(single.Header, QStringLiteral("Balance"));
        QCOMPARE(single.Name, QStringLiteral("Balance"));
        QCOMPARE(single.XmlName, QStringLiteral("Balance"));
    }

    // The XML name comes from the source text and the other parts from the translation, so files
    // written under one language keep the same XML names under another.
    void xmlNameStaysEnglish()
    {
        GermanNames german;
        // The translator must be in place before FromCatalogue runs, because that call is where
        // the text is looked up.
        QCoreApplication::installTranslator(&german);
        const NomiCampo names = NomiCampo::FromCatalogue(Entry("FileInfo;Info file"));
        // A failing QCOMPARE returns from the slot at once, so the translator is taken out before
        // the first check and not after the last.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(names.XmlName, QStringLiteral("FileInfo"));
        QCOMPARE(names.Header, QStringLiteral("Info-Datei"));
        QCOMPARE(names.Description, QStringLiteral("Angaben zur Datei"));
        // The translated first part holds a space, which the identifier form does not keep. The
        // next check compares with ToIdentifier itself, so it does not depend on how the space is
        // replaced.
        QVERIFY2(names.Name != QStringLiteral("Datei Info"), "the name is in identifier form");
        QCOMPARE(names.Name, CStringW::ToIdentifier(QStringLiteral("Datei Info")));
    }
};

class TestStruVista : public QObject
{
    Q_OBJECT
private slots:
    // Free ids are looked for from 4096 to 8191, and the lowest gap wins. An answer of 0 means
    // that none is left.
    void nextFreeColumnId()
    {
        // 1000 lies below the range and is passed over, 4096 is taken, so 4097 is the answer
        // although 4098 is in use too.
        StruVista view = ViewOf(1, {1000, 4096, 4098});
        QCOMPARE(view.NextFreeColumnId(), 4097);
        // With no id from 4096 upwards in use, the search gives the start of the range.
        StruVista low = ViewOf(1, {1, 4095});
        QCOMPARE(low.NextFreeColumnId(), 4096);
        StruVista full;
        // Takes each id of the range, both ends included, which makes 4096 columns.
        for (int id = 4096; id <= 8191; ++id)
            full.InsertColumn(Column(id, "x"));
        QCOMPARE(full.NextFreeColumnId(), 0);
        // An id above 8191 neither widens the range nor changes the answer.
        full.InsertColumn(Column(8192, "x"));
        QCOMPARE(full.NextFreeColumnId(), 0);
    }

    // A refused insertion returns false and leaves the view as it was; a position that cannot be
    // met is no reason to refuse and puts the column at the end.
    void insertRefusals()
    {
        StruVista view = ViewOf(1, {10, 20});
        // A copy taken before the two refused calls lets the whole view be compared afterwards,
        // not just its ids.
        const StruVista before(view);
        QVERIFY(!view.InsertColumn(Column(0, "zero")));
        // The position 0 is valid here; the id 20, already in the view, is what gets the column
        // refused.
        QVERIFY(!view.InsertColumn(Column(20, "again"), 0));
        QCOMPARE(view, before);
        QVERIFY(view.InsertColumn(Column(5, "first"), 0));
        // The list grows as {5, 10, 20}, then {5, 10, 20, 30} since index 99 is past the end, then
        // 15 goes in behind 10. No column 777 exists, so 40 goes to the end.
        QVERIFY(view.InsertColumn(Column(30, "end"), 99));
        QVERIFY(view.InsertColumnAfter(Column(15, "after 10"), 10));
        QVERIFY(view.InsertColumnAfter(Column(40, "after none"), 777));
        QCOMPARE(Ids(view), QList<int>({5, 10, 15, 20, 30, 40}));
    }

    // Columns whose id is already in the view are passed over, so of {20, 30} just 30 is added.
    void appendAllKeepsIdsUnique()
    {
        StruVista view = ViewOf(1, {10, 20});
        view.AppendAll(ViewOf(2, {20, 30}));
        QCOMPARE(Ids(view), QList<int>({10, 20, 30}));
        QCOMPARE(view.At(1).Name, QStringLiteral("C20"));
        // Source and target are the same object here. Each id is already present, so nothing is
        // added and the loop over the source cannot chase a growing list.
        view.AppendAll(view);
        QCOMPARE(Ids(view), QList<int>({10, 20, 30}));
    }

    // Covers the checks for a free name, which leave out the column that asks, and the lookups by
    // name, with and without regard to case.
    void nameLookups()
    {
        StruVista view;
        TipoDefCampo amount = Column(1010, "Amount");
        // An XML name that differs from the name shows which of the two a lookup really reads.
        amount.SetXmlName(QStringLiteral("AmountXml"));
        view.InsertColumn(amount);
        // Names are set directly: a definition built from a name gets its identifier form.
        TipoDefCampo lower = Column(1011, "x");
        lower.Name = QStringLiteral("amount");
        // The view now holds "Amount" as 1010 and "amount" as 1011, a pair that differs in case
        // alone.
        view.InsertColumn(lower);

        // Column 1010 is left out of its own check, but 1011 holds "amount", and names are
        // compared without regard to case.
        QVERIFY(!view.IsNameFree(QStringLiteral("Amount"), 1010));
        StruVista only;
        only.InsertColumn(amount);
        QVERIFY(only.IsNameFree(QStringLiteral("Amount"), 1010));
        // No column has the id 0, so nothing is left out and "AMOUNT" meets "Amount". An empty
        // name is not free even where no column has one.
        QVERIFY(!only.IsNameFree(QStringLiteral("AMOUNT"), 0));
        QVERIFY(!only.IsNameFree(QString(), 0));
        QVERIFY(!only.IsXmlNameFree(QStringLiteral("amountxml"), 1));
        QVERIFY(only.IsXmlNameFree(QStringLiteral("amountxml"), 1010));

        int id = -1;
        // With true the case must match, which gives 1011. With false the first column that
        // matches is taken, and that is 1010.
        QVERIFY(view.FindColumnByName(QStringLiteral("amount"), id, true));
        QCOMPARE(id, 1011);
        QVERIFY(view.FindColumnByName(QStringLiteral("amount"), id, false));
        QCOMPARE(id, 1010);
        // A failed lookup sets the id to 0, so the 1010 of the search before does not linger.
        QVERIFY(!view.FindColumnByName(QStringLiteral("Other"), id, false));
        QCOMPARE(id, 0);
        QVERIFY(view.FindColumnByXmlName(QStringLiteral("AmountXml"), id, true));
        QCOMPARE(id, 1010);
    }

    // Asking for a column that is not there gives an invalid, hidden placeholder rather than an
    // error, so callers have to look at Valid.
    void placeholderForMissingColumns()
    {
        const StruVista view = ViewOf(1, {10});
        const TipoDefCampo missing = view.GetDefCampoById(99);
        QVERIFY(!missing.Valid);
        QVERIFY(!missing.Visible);
        // The view has one column, so index 1 is the first one past the end.
        QVERIFY(!view.GetDefCampoAt(1).Valid);
        QVERIFY(view.GetDefCampoById(10).Valid);
        // On failure GetDatoCampo leaves the caller's type alone: Date is still there after the
        // lookup of 99 and becomes Text only when column 10 is found.
        TipoDatoCampo type(TipoDatoCampo::Date);
        QVERIFY(!view.GetDatoCampo(99, type));
        QCOMPARE(type.Datatype, qint32(TipoDatoCampo::Date));
        QVERIFY(view.GetDatoCampo(10, type));
        QCOMPARE(type.Datatype, qint32(TipoDatoCampo::Text));
        // FindColumn, by contrast, does overwrite its output on failure: the 5 becomes -1.
        int index = 5;
        QVERIFY(!view.FindColumn(99, index));
        QCOMPARE(index, -1);
        QVERIFY(!view.ColumnIdAt(1, index));
    }

    // Positions are counted in the list without the moved column, and changing an id keeps the
    // column where it stands.
    void moveAndChangeIds()
    {
        StruVista view = ViewOf(1, {1, 2, 3, 4});
        // Taking 1 out leaves {2, 3, 4}, and index 2 of that list lies between 3 and 4.
        QVERIFY(view.MoveColumn(1, 2));
        QCOMPARE(Ids(view), QList<int>({2, 3, 1, 4}));
        // Index 10 is past the end, so column 2 goes last.
        QVERIFY(view.MoveColumn(2, 10));
        QCOMPARE(Ids(view), QList<int>({3, 1, 4, 2}));
        QVERIFY(!view.MoveColumn(9, 0));
        // Id 2 belongs to another column, so the change is refused; the change to 7 is done in
        // place.
        QVERIFY(!view.ChangeColumnId(1, 2));
        QVERIFY(view.ChangeColumnId(1, 7));
        QVERIFY2(view.ChangeColumnId(99, 8), "an absent old id changes nothing but succeeds");
        QCOMPARE(Ids(view), QList<int>({3, 7, 4, 2}));
        QVERIFY(view.RemoveColumn(7));
        QVERIFY(!view.RemoveColumn(7));
        // The first call takes out column 3; index 9 is out of range and the second call does
        // nothing.
        view.RemoveAt(0);
        view.RemoveAt(9);
        QCOMPARE(Ids(view), QList<int>({4, 2}));
    }

    // Three ways to bring a definition into a view: SetDefCampo replaces a whole column,
    // MergeDefinition takes names and data type, and UpdateDisplayAttributes takes headers, width
    // and visibility.
    void replaceAndMergeDefinitions()
    {
        StruVista view = ViewOf(1, {10});
        // The column is hidden first, as the definition that replaces it is visible and the effect
        // of keepVisible would not show otherwise.
        view.SetColumnVisible(10, false);
        TipoDefCampo changed = Column(10, "Renamed");
        changed.Header1 = QStringLiteral("New header");
        QVERIFY(view.SetDefCampo(changed, true));
        QVERIFY2(!view.At(0).Visible, "keepVisible keeps the replaced column's state");
        QCOMPARE(view.At(0).Header1, QStringLiteral("New header"));
        QVERIFY(view.SetDefCampo(changed, false));
        QVERIFY(view.At(0).Visible);
        // SetDefCampo does not add a column; an id that is not in the view is refused.
        QVERIFY(!view.SetDefCampo(Column(11, "absent"), false));

        TipoDefCampo merged = Column(10, "x");
        // Assigning the fields directly gets round the constructor, so the names reach the view
        // unconverted and MergeDefinition has to make identifiers of them.
        merged.Name = QStringLiteral("Merged name");
        merged.XmlName = QStringLiteral("merged xml");
        merged.Header1 = QStringLiteral("ignored");
        merged.SetDatoCampo(TipoDatoCampo(TipoDatoCampo::Amount));
        QVERIFY(view.MergeDefinition(merged));
        QCOMPARE(view.At(0).Name, CStringW::ToIdentifier(QStringLiteral("Merged name")));
        QCOMPARE(view.At(0).XmlName, CStringW::ToIdentifier(QStringLiteral("merged xml")));
        QCOMPARE(view.At(0).DatoCampo.Datatype, qint32(TipoDatoCampo::Amount));
        QCOMPARE(view.At(0).Header1, QStringLiteral("New header"));
        // Unlike SetDefCampo, a merge appends an unknown id.
        QVERIFY(view.MergeDefinition(Column(12, "new")));
        QCOMPARE(Ids(view), QList<int>({10, 12}));
        QVERIFY2(!view.At(1).Visible, "a merged new column arrives hidden");

        // Column 12 is still hidden from the merge. The update shows it and takes header and
        // width, but its name stays "New" and not the identifier of "other name".
        TipoDefCampo display = Column(12, "other name", 250);
        display.Header1 = QStringLiteral("Shown");
        QVERIFY(view.UpdateDisplayAttributes(display, true));
        QCOMPARE(view.At(1).Header1, QStringLiteral("Shown"));
        QCOMPARE(view.At(1).Width, 250);
        QVERIFY(view.At(1).Visible);
        QCOMPARE(view.At(1).Name, QStringLiteral("New"));
        QVERIFY(view.UpdateDisplayAttributes(Column(13, "appended"), false));
        QCOMPARE(Ids(view), QList<int>({10, 12, 13}));
    }

    // First the copying of headers between views, then the removal of columns that are hidden or
    // excluded from printing.
    void headersVisibilityAndRemoval()
    {
        StruVista view = ViewOf(1, {1, 2, 3});
        StruVista other = ViewOf(2, {2, 9});
        TipoDefCampo source = Column(2, "source", 333);
        source.Header1 = QStringLiteral("H1");
        source.Header2 = QStringLiteral("H2");
        source.Format = QStringLiteral("#,##0.00");
        // The source column is named "source", so the name C2 found afterwards shows that names
        // are not copied. Column 9 of the other view is not brought over either.
        other.SetDefCampo(source, false);
        view.CopyHeadersFrom(other);
        QCOMPARE(view.At(1).Header1, QStringLiteral("H1"));
        QCOMPARE(view.At(1).Header2, QStringLiteral("H2"));
        QCOMPARE(view.At(1).Format, QStringLiteral("#,##0.00"));
        QCOMPARE(view.At(1).Width, 333);
        QCOMPARE(view.At(1).Name, QStringLiteral("C2"));

        // Attributes are set as text, "1" standing for yes here. Column 3 stays visible and is
        // only kept out of print.
        view.SetColumnAttribute(3, TipoDefCampo::AttrExcludeFromPrint, QStringLiteral("1"));
        QVERIFY(view.SetColumnVisible(1, false));
        QVERIFY(!view.SetColumnVisible(9, false));
        // Works on a copy: 1 goes because it is hidden and 3 because it is excluded, while the
        // view itself keeps its three columns for the next step.
        StruVista printed(view);
        printed.RemoveHiddenAndExcluded();
        QCOMPARE(Ids(printed), QList<int>({2}));
        // RemoveHidden does not look at the print exclusion, so 3 stays.
        view.RemoveHidden();
        QCOMPARE(Ids(view), QList<int>({2, 3}));
        view.HideAll();
        view.RemoveHidden();
        QCOMPARE(view.GetCount(), 0);
    }

    // Each share is 100 * width / total cut to a whole number: 100 of 300 gives 33, so the three
    // shares add up to 99 and not to 100.
    void widthPercent_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<double>>("shares");
        QTest::newRow("three of 100: 33 each")
            << QList<int>({100, 100, 100}) << QList<double>({33, 33, 33});
        // A total of 0 must not be divided by; the shares are simply 0.
        QTest::newRow("all 0") << QList<int>({0, 0}) << QList<double>({0, 0});
        QTest::newRow("300 and 100: 75 and 25")
            << QList<int>({300, 100}) << QList<double>({75, 25});
        // 2 of 3 is 66.67 percent and gives 66, not the rounded 67.
        QTest::newRow("truncated: 1 of 3") << QList<int>({1, 2}) << QList<double>({33, 66});
    }
    void widthPercent()
    {
        QFETCH(QList<int>, widths);
        QFETCH(QList<double>, shares);
        StruVista view;
        // Ids start at 1, since a column with the id 0 would be refused.
        for (int i = 0; i < widths.size(); ++i)
            view.InsertColumn(Column(i + 1, "c", widths.at(i)));
        view.ComputeWidthPercent();
        QList<double> computed;
        for (int i = 0; i < view.GetCount(); ++i)
            computed.append(view.At(i).WidthPercent);
        QCOMPARE(computed, shares);
    }

    // The ordered copy lists every column, the first one included, by descending text.
    void sortedCopy_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("ids");
        // Kind 10 sorts by id and kind 1 by the first header; another value, such as 3, leaves the
        // order alone.
        QTest::newRow("by id") << 10 << QList<int>({4096, 1011, 1010, 100});
        // "Amount 10" (100) comes before "Amount 9" (1010): the digits count as a number and 10 is
        // the larger. Compared character by character, the two would stand the other way round.
        QTest::newRow("by header 1") << 1 << QList<int>({1011, 4096, 100, 1010});
        QTest::newRow("unknown kind: as it is") << 3 << QList<int>({1010, 4096, 100, 1011});
    }
    void sortedCopy()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, ids);
        StruVista view;
        view.Number = 7;
        // This order is sorted neither by id nor by header, so a copy left unsorted can be told
        // from a sorted one.
        const int columnIds[] = {1010, 4096, 100, 1011};
        const char *headers[] = {"Amount 9", "Date", "Amount 10", "Text"};
        for (int i = 0; i < 4; ++i) {
            TipoDefCampo definition = Column(columnIds[i], "c");
            definition.Header1 = QString::fromLatin1(headers[i]);
            view.InsertColumn(definition);
        }
        const StruVista sorted = view.SortedCopy(kind);
        QCOMPARE(Ids(sorted), ids);
        // The copy takes the view's number along, and the view it was made from keeps its order.
        QCOMPARE(sorted.Number, 7);
        QCOMPARE(Ids(view), QList<int>({1010, 4096, 100, 1011}));
    }

    // The smallest list there is to sort: its one column must not be lost.
    void sortedCopyOfOneColumn()
    {
        const StruVista view = ViewOf(1, {5});
        QCOMPARE(Ids(view.SortedCopy(10)), QList<int>({5}));
    }

    // A view made from catalogue names takes its XML name from the first part, but its name and
    // print title from the header part.
    void viewNames()
    {
        const NomiCampo names = NomiCampo::FromCatalogue(Entry("BaseView;Base view"));
        const StruVista view(names);
        QCOMPARE(view.XmlName, QStringLiteral("BaseView"));
        QCOMPARE(view.Name, QStringLiteral("Base view"));
        QCOMPARE(view.DatiStampa.testi[0], QStringLiteral("Base view"));
        QVERIFY(view.System);
        QVERIFY(view.Visible);
        QCOMPARE(view.GetCount(), 0);

        StruVista named;
        // Setting a name also sets the XML name, in identifier form. The flag decides whether the
        // print title follows.
        named.SetName(QStringLiteral("My view"), false);
        QCOMPARE(named.XmlName, CStringW::ToIdentifier(QStringLiteral("My view")));
        QCOMPARE(named.DatiStampa.testi[0], QString());
        named.SetName(QStringLiteral("Printed"), true);
        QCOMPARE(named.DatiStampa.testi[0], QStringLiteral("Printed"));
        // The print title stays "Printed" although the name changes, as the flag is false.
        named.SetNames(names, false);
        QCOMPARE(named.DatiStampa.testi[0], QStringLiteral("Printed"));
        QCOMPARE(named.Name, QStringLiteral("Base view"));
    }
};

class TestStruTabella : public QObject
{
    Q_OBJECT
private slots:
    // Storing a view also makes its columns the current column list, whichever view is the current
    // one.
    void storeAndGetViews()
    {
        StruTabella structure;
        QCOMPARE(structure.GetHeaderLines(), 1);
        QVERIFY(structure.StoreView(ViewOf(1, {1, 2})));
        QVERIFY(structure.StoreView(ViewOf(1000, {2, 1})));
        QCOMPARE(structure.GetViewCount(), 2);
        QCOMPARE(Ids(structure.GetColonne()), QList<int>({2, 1}));
        // Number 1 is already there, so the view is replaced and the count stays at 2, while the
        // current list shrinks to {1}.
        QVERIFY(structure.StoreView(ViewOf(1, {1})));
        QCOMPARE(structure.GetViewCount(), 2);
        QCOMPARE(Ids(structure.GetColonne()), QList<int>({1}));

        StruVista view;
        structure.GetView(1000, view);
        QCOMPARE(view.Number, 1000);
        QVERIFY(structure.SetCurrentView(1000));
        // A number that no view has is refused and 1000 remains the current view.
        QVERIFY(!structure.SetCurrentView(5));
        QCOMPARE(structure.GetCurrentView(), 1000);
        // 0 asks for the current view.
        structure.GetView(0, view);
        QCOMPARE(view.Number, 1000);
        // An unknown number gives view 1 and not an empty view.
        structure.GetView(555, view);
        QCOMPARE(view.Number, 1);
        // The next number follows the highest one in use, 1000; the gap from 2 to 999 is not
        // filled.
        QCOMPARE(structure.NextFreeViewNumber(), 1001);

        // The old text must be gone after a failed lookup, which empties the name.
        QString name = QStringLiteral("junk");
        QVERIFY(structure.GetViewName(1000, name));
        QCOMPARE(name, QStringLiteral("View 1000"));
        QVERIFY(!structure.GetViewName(3, name));
        QCOMPARE(name, QString());
        // Names are compared without regard to case, and the view that asks is left out: view 1
        // may not take "view 1000", view 1000 may.
        QVERIFY(!structure.IsViewNameFree(QStringLiteral("view 1000"), 1));
        QVERIFY(structure.IsViewNameFree(QStringLiteral("view 1000"), 1000));
        QVERIFY(!structure.IsViewXmlNameFree(CStringW::ToIdentifier(QStringLiteral("View 1")), 0));
    }

    // With true the index counts visible views only: 1 and 3 remain, so index 1 gives 3 and index
    // 2 is past the end. An index outside the list gives 0.
    void viewNumbersAtIndexes()
    {
        StruTabella structure;
        structure.StoreView(ViewOf(1, {1}));
        StruVista hidden = ViewOf(2, {1});
        hidden.Visible = false;
        structure.StoreView(hidden);
        structure.StoreView(ViewOf(3, {1}));
        QCOMPARE(structure.ViewNumberAt(1, false), 2);
        QCOMPARE(structure.ViewNumberAt(1, true), 3);
        QCOMPARE(structure.ViewNumberAt(2, true), 0);
        QCOMPARE(structure.ViewNumberAt(-1, false), 0);
    }

    void removingTheOnlyView()
    {
        StruTabella structure;
        structure.StoreView(ViewOf(1, {1, 2}));
        QVERIFY(!structure.RemoveView(2));
        QCOMPARE(structure.GetViewCount(), 1);
        // Once the last view is gone, the current column list is emptied too.
        QVERIFY(structure.RemoveView(1));
        QCOMPARE(structure.GetViewCount(), 0);
        QCOMPARE(structure.GetColonne().GetCount(), 0);
        // The view is filled beforehand, so the check shows that GetView resets it when the
        // structure has no views.
        StruVista view = ViewOf(9, {4});
        structure.GetView(0, view);
        QCOMPARE(view, StruVista());
    }

    // Storing view 2 made {2} the current list. Removing it has to bring back the columns of view
    // 1.
    void removeViewTakesTheFirstRemaining()
    {
        StruTabella structure;
        structure.StoreView(ViewOf(1, {1, 2}));
        structure.StoreView(ViewOf(2, {2}));
        QVERIFY(structure.RemoveView(2));
        QCOMPARE(Ids(structure.GetColonne()), QList<int>({1, 2}));
    }

    // Views and header lines are copied, the properties are not: a copy starts without any, and an
    // assignment leaves the target's own in place.
    void copyAndAssignProperties()
    {
        StruTabella structure;
        structure.StoreView(ViewOf(1, {1}));
        structure.SetHeaderLines(2);
        structure.Properties.SetString(3, QStringLiteral("mine"));

        const StruTabella copy(structure);
        QCOMPARE(copy.Properties.count(), 0);
        QCOMPARE(copy.GetViewCount(), 1);
        QCOMPARE(copy.GetHeaderLines(), 2);

        StruTabella target;
        target.Properties.SetString(5, QStringLiteral("kept"));
        target = structure;
        QCOMPARE(target.Properties.count(), 1);
        QCOMPARE(target.Properties[5], QStringLiteral("kept"));
        QCOMPARE(Ids(target.GetColonne()), QList<int>({1}));
    }

    // The calls ending in All change each stored view and the current column list together; the
    // calls ending in InView change a single view.
    void changesReachEveryView()
    {
        StruTabella structure;
        structure.StoreView(ViewOf(1, {1, 2}));
        structure.StoreView(ViewOf(2, {2, 1}));
        // Column 3 goes behind column 1 wherever that stands: {1, 2} becomes {1, 3, 2} and {2, 1}
        // becomes {2, 1, 3}.
        structure.InsertColumnAfterAll(Column(3, "three"), 1);
        StruVista view;
        structure.GetView(1, view);
        QCOMPARE(Ids(view), QList<int>({1, 3, 2}));
        structure.GetView(2, view);
        QCOMPARE(Ids(view), QList<int>({2, 1, 3}));
        QCOMPARE(Ids(structure.GetColonne()), QList<int>({2, 1, 3}));

        // Column 3 is hidden in view 1 only, so the replacement that follows has one hidden and
        // one visible state to keep.
        structure.SetColumnVisibleInView(1, 3, false);
        TipoDefCampo wide = Column(3, "three", 500);
        structure.SetDefCampoAll(wide, true);
        structure.GetView(1, view);
        QCOMPARE(view.GetDefCampoById(3).Width, 500);
        QVERIFY2(!view.GetDefCampoById(3).Visible, "views keep their visibility when asked");
        QVERIFY(structure.GetColonne().GetDefCampoById(3).Visible);

        structure.SetHeader2All(3, QStringLiteral("EUR"));
        structure.GetView(2, view);
        QCOMPARE(view.GetDefCampoById(3).Header2, QStringLiteral("EUR"));
        QCOMPARE(structure.GetColonne().GetDefCampoById(3).Header2, QStringLiteral("EUR"));

        structure.RemoveColumnAll(1);
        structure.GetView(1, view);
        QCOMPARE(Ids(view), QList<int>({3, 2}));
        QCOMPARE(Ids(structure.GetColonne()), QList<int>({2, 3}));

        StruVista extra;
        extra.InsertColumn(Column(8, "eight"));
        structure.AppendColumnsAll(extra);
        structure.GetView(2, view);
        QCOMPARE(Ids(view), QList<int>({2, 3, 8}));
    }

    // View number 0 stands for the current view, here view 2.
    void attributesInOneView()
    {
        StruTabella structure;
        structure.StoreView(ViewOf(1, {1}));
        structure.StoreView(ViewOf(2, {1}));
        structure.SetCurrentView(2);
        structure.SetColumnAttributeInView(0, 1, TipoDefCampo::AttrHeader1, QStringLiteral("H"));
        // Name and XML name belong to the column in the whole table, so setting them in one view
        // has no effect; both still read C1.
        structure.SetColumnAttributeInView(2, 1, TipoDefCampo::AttrXmlName, QStringLiteral("X"));
        structure.SetColumnAttributeInView(2, 1, TipoDefCampo::AttrName, QStringLiteral("N"));
        StruVista view;
        structure.GetView(2, view);
        QCOMPARE(view.At(0).Header1, QStringLiteral("H"));
        QCOMPARE(view.At(0).XmlName, QStringLiteral("C1"));
        QCOMPARE(view.At(0).Name, QStringLiteral("C1"));
        structure.GetView(1, view);
        QCOMPARE(view.At(0).Header1, QStringLiteral("C1"));
        // An unknown view and an unknown column are each refused.
        QVERIFY(!structure.SetColumnVisibleInView(3, 1, false));
        QVERIFY(!structure.SetColumnVisibleInView(1, 9, false));
    }

    void updateDisplayAttributesInMatchingViews()
    {
        StruTabella structure;
        structure.StoreView(ViewOf(1, {1}));
        structure.StoreView(ViewOf(2, {1}));
        StruVista list;
        // The list's number picks the view to update. View 1 also has column 1 but keeps its width
        // of 100 and does not get column 5.
        list.Number = 2;
        TipoDefCampo wide = Column(1, "c1", 700);
        list.InsertColumn(wide);
        list.InsertColumn(Column(5, "five"));
        structure.UpdateDisplayAttributesInViews(list, false);
        StruVista view;
        structure.GetView(2, view);
        QCOMPARE(view.At(0).Width, 700);
        QCOMPARE(Ids(view), QList<int>({1, 5}));
        structure.GetView(1, view);
        QCOMPARE(view.At(0).Width, 100);
        QCOMPARE(Ids(view), QList<int>({1}));
    }

    // In one pass the list renames and retypes column 2, removes column 1 and adds column 7, which
    // arrives hidden. View 1 goes from {1, 2} to {2, 7}, view 2 from {2} to {2, 7}.
    void mergeColumns()
    {
        StruTabella structure;
        structure.StoreView(ViewOf(1, {1, 2}));
        structure.StoreView(ViewOf(2, {2}));
        StruVista definitions;
        TipoDefCampo renamed = Column(2, "New Name");
        renamed.SetDatoCampo(TipoDatoCampo(TipoDatoCampo::Date));
        TipoDefCampo gone = Column(1, "gone");
        gone.ToRemove = true;
        definitions.InsertColumn(renamed);
        definitions.InsertColumn(gone);
        definitions.InsertColumn(Column(7, "added"));
        structure.MergeColumns(definitions);

        StruVista view;
        structure.GetView(1, view);
        QCOMPARE(Ids(view), QList<int>({2, 7}));
        QCOMPARE(view.At(0).Name, CStringW::ToIdentifier(QStringLiteral("New Name")));
        QCOMPARE(view.At(0).DatoCampo.Datatype, qint32(TipoDatoCampo::Date));
        QVERIFY(!view.At(1).Visible);
        structure.GetView(2, view);
        QCOMPARE(Ids(view), QList<int>({2, 7}));
        QCOMPARE(Ids(structure.GetColonne()), QList<int>({2, 7}));
    }
};

int main(int argc, char **argv)
{
    // The application object must exist before the tests run, because installTranslator works on
    // it.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // A new test class has to be added to this list to be run.
    return kivtest::RunTestClasses<TestNomiCampo, TestStruVista, TestStruTabella>(argc, argv);
}

#include "tst_strutabella.moc"
