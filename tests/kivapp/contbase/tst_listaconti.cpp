// Pick lists of accounts, categories, groups and segments: entry keys, filters, duplicates
// across tables, selection, segment values and levels, and the two sort orders.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "columnids.h"
#include "contbasefixture.h"
#include "kdtabdati.h"
#include "listaconti.h"
#include "listarighe.h"

#include <QCoreApplication>

#include <initializer_list>

using namespace kiv::col;

namespace {

// One table row in shorthand. Tests fill it by position, so the order of the members is part of
// every row literal below: group, id, description, class, parent group, currency. An account row
// leaves the first string empty, and a group row fills it and leaves the id empty.
struct RowSpec
{
    const char *group;
    const char *id;
    const char *description;
    const char *bclass;
    const char *gr;
    const char *currency;
};

// Turns the specs into table rows in the order given. That order matters to the callers, because
// the expected sort keys contain the zero-based position of a row. All six fields are set even
// when the spec holds an empty string, so a blank row such as the second one in
// accountsAndCategories still takes up an index.
void Fill(KDTabDati *table, std::initializer_list<RowSpec> rows)
{
    ListaRighe list;
    for (const RowSpec &spec : rows) {
        TipoRiga row;
        row.SetCampo(Accounts::Group, QString::fromUtf8(spec.group));
        row.SetCampo(Accounts::Account, QString::fromUtf8(spec.id));
        row.SetCampo(Accounts::Description, QString::fromUtf8(spec.description));
        row.SetCampo(Accounts::BClass, QString::fromUtf8(spec.bclass));
        row.SetCampo(Accounts::Gr, QString::fromUtf8(spec.gr));
        row.SetCampo(Accounts::Currency, QString::fromUtf8(spec.currency));
        list.AppendRiga(row, true);
    }
    table->SetRighe(list);
}

// Reads one key from every entry in list order, so a single comparison checks content, count and
// order together.
QStringList Column(const ListaConti &list, int key)
{
    QStringList values;
    for (int i = 0; i < list.GetCount(); ++i)
        values.append(list.GetEntries().At(i).Valore(key));
    return values;
}

// Collects the ids of marked entries in list order. An entry counts as marked only when its
// selection key holds exactly "1"; an entry without that key is passed over.
QStringList Selected(const ListaConti &list)
{
    QStringList ids;
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.GetEntries().At(i).Valore(ListaConti::KeySelezionato) == QLatin1String("1"))
            ids.append(list.GetEntries().At(i).Valore(ListaConti::KeyId));
    }
    return ids;
}

} // namespace

// Qt Test runs the private slots one by one. Each slot that needs tables builds its own
// TestAccountingFile, so no slot depends on rows or lists left by another. As the class with
// Q_OBJECT is defined in a source file, the generated .moc has to be included at the end.
class TestListaConti : public QObject
{
    Q_OBJECT

private slots:
    void accountsAndCategories();
    void classAndCurrencyFilters_data();
    void classAndCurrencyFilters();
    void selectionByRowsAndId();
    void groups();
    void segmentValuesAndLevels();
    void notAssignedWithItsOwnRow();
    void typeSelectionAndSorting();
    void listaVoci();
};

void TestListaConti::accountsAndCategories()
{
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    KDTabDati *categories = file.AddTable(kiv::tab::Categories);
    Fill(accounts, {{"", "1000", "Cash", "1", "G1", ""},
                    {"", "", "", "", "", ""},
                    {"", ".P1", "Project", "", "", ""},
                    {"", ":A", "Segment", "", "", ""},
                    {"", "::", "Level 2", "", "", ""}});
    Fill(categories, {{"", "1000", "Also 1000", "", "", ""}, {"", "3000", "Rent", "", "", ""}});

    ListaConti list;
    OpzioniListaConti options;
    list.CaricaConti(accounts, options);
    // Loading into the same list appends. The ids already taken from the accounts decide what is a
    // duplicate, so the order of these two calls determines which "1000" survives.
    list.CaricaConti(categories, options);
    // Segments and the empty id are left out, "1000" of the categories too.
    QCOMPARE(Column(list, ListaConti::KeyId), (QStringList{"1000", ".P1", "3000"}));
    const ContCampo &first = list.GetEntries().At(0);
    QCOMPARE(first.Valore(ListaConti::KeyOrigine), QStringLiteral("1"));
    QCOMPARE(first.Valore(ListaConti::KeyTesto), QStringLiteral("1000 \tCash"));
    // An ordinary id gets a leading space in its sort key, which sets it apart from cost centre
    // ids when sorting by id.
    QCOMPARE(first.Valore(ListaConti::KeyOrdineId), QStringLiteral(" 1000"));
    // The table sort key is the origin number, a dot and the zero-based row index: origin 1, row 0
    // gives "1.0".
    QCOMPARE(first.Valore(ListaConti::KeyOrdineTabella), QStringLiteral("1.0"));
    // The cost centre has no leading space; it is row 2 of the Accounts table.
    QCOMPARE(list.GetEntries().At(1).Valore(ListaConti::KeyOrdineId), QStringLiteral(".P1"));
    QCOMPARE(list.GetEntries().At(1).Valore(ListaConti::KeyOrdineTabella), QStringLiteral("1.2"));
    QCOMPARE(list.GetEntries().At(2).Valore(ListaConti::KeyOrigine), QStringLiteral("2"));
    // The index is the row's position in its table, not among the accepted entries: "3000" is in
    // row 1 of the categories and stays "2.1" although row 0 was dropped as a duplicate.
    QCOMPARE(list.GetEntries().At(2).Valore(ListaConti::KeyOrdineTabella), QStringLiteral("2.1"));
    QVERIFY(Selected(list).isEmpty());

    // Without the tab flag; a copy keeps entries and id set, so reloading adds nothing.
    ListaConti plain;
    options.tabDopoId = false;
    plain.CaricaConti(accounts, options);
    QCOMPARE(plain.GetEntries().At(0).Valore(ListaConti::KeyTesto), QStringLiteral("1000 Cash"));
    ListaConti copy = plain;
    copy.CaricaConti(accounts, options);
    QCOMPARE(copy, plain);
    // Emptying keeps the id set out of the way only until the next load rebuilds it.
    copy.Svuota();
    QCOMPARE(copy.GetCount(), 0);
    copy.CaricaConti(accounts, options);
    // The two entries are "1000" and ".P1"; they could not come back if the ids from before the
    // emptying still counted as duplicates.
    QCOMPARE(copy.GetCount(), 2);
    // A null table is accepted and leaves the three existing entries alone.
    list.CaricaConti(nullptr, options);
    QCOMPARE(list.GetCount(), 3);
}

// Qt Test pairs this with classAndCurrencyFilters by the _data suffix and runs that test once per
// row. Column names and types must match the QFETCH calls there.
void TestListaConti::classAndCurrencyFilters_data()
{
    QTest::addColumn<bool>("balance");
    QTest::addColumn<bool>("income");
    QTest::addColumn<bool>("noCostCentres");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QStringList>("expected");
    const QStringList all{"1000", "2000", "3000", "4000", "9000", ".P1"};
    QTest::newRow("none") << false << false << false << QString() << all;
    // The balance filter keeps classes 1 and 2, the income filter 3 and 4. "9000" and ".P1" have
    // no class, so either filter drops them.
    QTest::newRow("balance") << true << false << false << QString()
                             << QStringList{"1000", "2000"};
    QTest::newRow("income") << false << true << false << QString() << QStringList{"3000", "4000"};
    // The filters are combined, not alternatives: no account has a class in both ranges, so
    // setting both flags yields an empty list.
    QTest::newRow("both") << true << true << false << QString() << QStringList{};
    QTest::newRow("no cost centres")
        << false << false << true << QString() << QStringList{"1000", "2000", "3000", "4000", "9000"};
    QTest::newRow("currency") << false << false << false << "EUR" << QStringList{"2000", ".P1"};
    QTest::newRow("currency is exact") << false << false << false << "eur" << QStringList{};
}

void TestListaConti::classAndCurrencyFilters()
{
    QFETCH(bool, balance);
    QFETCH(bool, income);
    QFETCH(bool, noCostCentres);
    QFETCH(QString, currency);
    QFETCH(QStringList, expected);
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    // The class of "4000" is written with a leading space, and the income case still expects that
    // account, so blanks around the class must not matter.
    Fill(accounts, {{"", "1000", "Cash", "1", "", "CHF"},
                    {"", "2000", "Equity", "2", "", "EUR"},
                    {"", "3000", "Rent", "3", "", "CHF"},
                    {"", "4000", "Sales", " 4", "", "CHF"},
                    {"", "9000", "Other", "", "", "CHF"},
                    {"", ".P1", "Project", "", "", "EUR"}});
    OpzioniListaConti options;
    options.soloBilancio = balance;
    options.soloConto = income;
    options.senzaCentriCosto = noCostCentres;
    // An empty currency means no restriction, as the "none" case expects accounts in both CHF and
    // EUR.
    options.divisa = currency;
    ListaConti list;
    list.CaricaConti(accounts, options);
    QCOMPARE(Column(list, ListaConti::KeyId), expected);
}

void TestListaConti::selectionByRowsAndId()
{
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    Fill(accounts, {{"", "1000", "Cash", "1", "", ""},
                    {"", "1010", "Bank", "1", "", ""},
                    {"", "2000", "Equity", "2", "", ""},
                    {"", "3000", "Rent", "3", "", ""},
                    {"", "4000", "Sales", "4", "", ""}});
    OpzioniListaConti options;
    // Row bounds are zero-based and both inclusive: 2 to 3 marks "2000" and "3000".
    options.primaRigaSelezionata = 2;
    options.ultimaRigaSelezionata = 3;
    ListaConti list;
    list.CaricaConti(accounts, options);
    QCOMPARE(Selected(list), (QStringList{"2000", "3000"}));

    OpzioniListaConti byId;
    byId.idSelezionato = QStringLiteral("4000");
    ListaConti second;
    second.CaricaConti(accounts, byId);
    QCOMPARE(Selected(second), QStringList{"4000"});
    // An unselected entry has no key 6 at all, not an empty one.
    QVERIFY(!second.GetEntries().At(0).HasValueBetween(ListaConti::KeySelezionato,
                                                       ListaConti::KeySelezionato));

    ListaContCampo wanted;
    ContCampo one;
    // The wanted entries carry only key 1, so matching has to work from the id alone.
    one.SetString(1, QStringLiteral("1010"));
    wanted.Append(one);
    // The same object is changed and appended again. This relies on Append storing a copy;
    // otherwise both wanted entries would read "4000".
    one.SetString(1, QStringLiteral("4000"));
    wanted.Append(one);
    // "4000" was already marked by the load and stays so, while "1010" is added. The result
    // follows the order of the list, not that of the wanted entries.
    second.SelezionaDaLista(wanted, true);
    QCOMPARE(Selected(second), (QStringList{"1010", "4000"}));
    // Only the marked entries stay, with their keys; the id set still knows every id.
    ListaConti kept = second;
    kept.RimuoviNonSelezionati();
    QCOMPARE(Column(kept, ListaConti::KeyId), (QStringList{"1010", "4000"}));
    // Sort keys are not renumbered after a removal, so the remaining entries still point to rows 1
    // and 4 of the table.
    QCOMPARE(Column(kept, ListaConti::KeyOrdineTabella), (QStringList{"1.1", "1.4"}));
    QVERIFY(kept.Contains(QStringLiteral("2000")));
    second.SelezionaDaLista(wanted, false);
    QVERIFY(Selected(second).isEmpty());
    // With nothing marked, removal empties the list; it does not treat an empty selection as "keep
    // everything".
    second.RimuoviNonSelezionati();
    QCOMPARE(second.GetCount(), 0);
}

void TestListaConti::groups()
{
    // G1 holds 1000 (class 1) through G10; G3 only 3000 (class 3). G2 and G10 are in G1.
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    Fill(accounts, {{"", "1000", "Cash", "1", "G10", ""},
                    {"", "3000", "Rent", "3", "G3", ""},
                    {"G10", "", "Liquid", "", "G1", ""},
                    {"G2", "", "Empty group", "", "G1", ""},
                    {"G1", "", "Assets", "", "", ""},
                    {"G3", "", "Costs", "", "", ""},
                    {"G3", "", "Costs again", "", "", ""}});
    // G1 has no account directly below it. The answer comes from following the chain G1, G10,
    // "1000", so nested groups must be searched.
    QVERIFY(ListaConti::HaContiBilancio(accounts, QStringLiteral("G1")));
    QVERIFY(ListaConti::HaContiBilancio(accounts, QStringLiteral("G10")));
    QVERIFY(!ListaConti::HaContiBilancio(accounts, QStringLiteral("G2")));
    QVERIFY(!ListaConti::HaContiBilancio(accounts, QStringLiteral("G3")));

    OpzioniListaConti options;
    options.idSelezionato = QStringLiteral("G3");
    ListaConti list;
    list.CaricaGruppi(accounts, options);
    // Groups appear in row order and once each. The second G3 row is skipped, and the first one
    // supplies the description checked below.
    QCOMPARE(Column(list, ListaConti::KeyId), (QStringList{"G10", "G2", "G1", "G3"}));
    // Unlike ordinary accounts, group ids get no leading space in the id sort key.
    QCOMPARE(Column(list, ListaConti::KeyOrdineId), (QStringList{"G10", "G2", "G1", "G3"}));
    QCOMPARE(Column(list, ListaConti::KeyOrdineTabella),
             (QStringList{"1.2", "1.3", "1.4", "1.5"}));
    QCOMPARE(list.GetEntries().At(3).Valore(ListaConti::KeyTesto), QStringLiteral("G3 \tCosts"));
    QCOMPARE(Selected(list), QStringList{"G3"});

    ListaConti balance;
    OpzioniListaConti balanceOnly;
    balanceOnly.soloBilancio = true;
    balance.CaricaGruppi(accounts, balanceOnly);
    QCOMPARE(Column(balance, ListaConti::KeyId), (QStringList{"G10", "G1"}));
    ListaConti income;
    OpzioniListaConti incomeOnly;
    incomeOnly.soloConto = true;
    income.CaricaGruppi(accounts, incomeOnly);
    // The income filter keeps groups without balance accounts, which is wider than groups with
    // income accounts: the empty G2 is listed here too.
    QCOMPARE(Column(income, ListaConti::KeyId), (QStringList{"G2", "G3"}));
}

void TestListaConti::segmentValuesAndLevels()
{
    // Level 1 has a ":" row, level 2 none: its first row is index 3.
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    Fill(accounts, {{"", "1000", "Cash", "1", "", ""},
                    {"", ":", "Regions", "", "", ""},
                    {"", ":A", "North", "", "", ""},
                    {"", "::X", "Project X", "", "", ""},
                    {"", ":B", "South", "", "", ""}});
    OpzioniListaSegmenti options;
    options.nonAssegnati = true;
    options.idSelezionato = QStringLiteral(":B");
    ListaConti list;
    list.CaricaSegmenti(accounts, options);
    // Values of all levels come first in row order, then one not-assigned entry per level, then
    // the levels themselves.
    QCOMPARE(Column(list, ListaConti::KeyId),
             (QStringList{":A", "::X", ":B", ":*", "::*", ":", "::"}));
    // For segments this key holds the description, not a table number as for accounts.
    // Not-assigned entries without a row get "Void", and a level without its own row gets an empty
    // text.
    QCOMPARE(Column(list, ListaConti::KeyOrigine),
             (QStringList{"North", "Project X", "South", "Void", "Void", "Regions", ""}));
    // Here the id sort key is the row index. The "::" level borrows index 3 from "::X", its first
    // row, while the not-assigned entries have no row and stay empty, which also gives the bare
    // "1." in the table key.
    QCOMPARE(Column(list, ListaConti::KeyOrdineId), (QStringList{"2", "3", "4", "", "", "1", "3"}));
    QCOMPARE(Column(list, ListaConti::KeyOrdineTabella),
             (QStringList{"1.2", "1.3", "1.4", "1.", "1.", "1.1", "1.3"}));
    QCOMPARE(list.GetEntries().At(3).Valore(ListaConti::KeyTesto), QStringLiteral(":* \tVoid"));
    // The separator is kept even when the description is empty.
    QCOMPARE(list.GetEntries().At(6).Valore(ListaConti::KeyTesto), QStringLiteral(":: \t"));
    QCOMPARE(Selected(list), QStringList{":B"});

    QStringList stripped;
    list.IdPerPrefisso(stripped, QStringLiteral(":"));
    // The whole run of leading colons goes, not just one: "::X" becomes "X". Level entries become
    // empty strings but keep their place, so the result stays parallel to the entries.
    QCOMPARE(stripped, (QStringList{"A", "X", "B", "*", "*", "", ""}));

    // Values of level 2 only; levels only; level 1 without not-assigned entries.
    ListaConti level2;
    OpzioniListaSegmenti values2;
    values2.tipo = OpzioniListaSegmenti::SoloValori;
    values2.livello = 2;
    level2.CaricaSegmenti(accounts, values2);
    QCOMPARE(Column(level2, ListaConti::KeyId), QStringList{"::X"});
    ListaConti levels;
    OpzioniListaSegmenti levelsOnly;
    levelsOnly.tipo = OpzioniListaSegmenti::SoloLivelli;
    // Asking for levels only wins over this flag: no ":*" or "::*" entry is expected.
    levelsOnly.nonAssegnati = true;
    levels.CaricaSegmenti(accounts, levelsOnly);
    QCOMPARE(Column(levels, ListaConti::KeyId), (QStringList{":", "::"}));
    ListaConti level1;
    OpzioniListaSegmenti only1;
    only1.livello = 1;
    level1.CaricaSegmenti(accounts, only1);
    QCOMPARE(Column(level1, ListaConti::KeyId), (QStringList{":A", ":B", ":"}));

    // A table without rows gives nothing, not even levels.
    TestAccountingFile empty;
    ListaConti none;
    // The options still ask for not-assigned entries, so this also shows that none are made up for
    // an empty table.
    none.CaricaSegmenti(empty.AddTable(kiv::tab::Accounts), options);
    QCOMPARE(none.GetCount(), 0);
}

void TestListaConti::notAssignedWithItsOwnRow()
{
    // Level 1 has its own "*" row, found after a value: its description is taken from it.
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    Fill(accounts, {{"", ":A", "North", "", "", ""},
                    {"", ":*", "Nowhere", "", "", ""},
                    {"", ":B", "South", "", "", ""}});
    OpzioniListaSegmenti options;
    options.nonAssegnati = true;
    options.tipo = OpzioniListaSegmenti::SoloValori;
    ListaConti list;
    list.CaricaSegmenti(accounts, options);
    // The ":*" row lies between the two values but is listed once, after them, in the place a
    // generated entry would take.
    QCOMPARE(Column(list, ListaConti::KeyId), (QStringList{":A", ":B", ":*"}));
    QCOMPARE(list.GetEntries().At(2).Valore(ListaConti::KeyOrigine), QStringLiteral("Nowhere"));
    QVERIFY(ListaConti::HaSegmentoNonAssegnato(accounts, 1));
    QVERIFY(!ListaConti::HaSegmentoNonAssegnato(accounts, 2));
    // The level is in use through its values, yet only a ":" row would count as its title.
    QVERIFY(!ListaConti::HaTitoloSegmento(accounts, 1));
}

void TestListaConti::typeSelectionAndSorting()
{
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    KDTabDati *categories = file.AddTable(kiv::tab::Categories);
    Fill(accounts, {{"", ".P1", "Project", "", "", ""},
                    {"", "1.10", "Ten", "", "", ""},
                    {"", "1000", "Cash", "", "", ""},
                    {"", "1.9", "Nine", "", "", ""}});
    Fill(categories, {{"", "3000", "Rent", "", "", ""}, {"", ",C", "Centre 2", "", "", ""}});
    ListaConti list;
    // Categories are loaded first on purpose: the load order then differs from both sort orders,
    // so neither sort can pass by doing nothing.
    list.CaricaConti(categories, OpzioniListaConti());
    list.CaricaConti(accounts, OpzioniListaConti());

    // A type number that fits no entry changes nothing.
    list.SelezionaTipo(5, true);
    QVERIFY(Selected(list).isEmpty());
    // Types 1 and 2 mark the ordinary ids of accounts and categories; ".P1" is left out although
    // it comes from the accounts table.
    list.SelezionaTipo(1, true);
    QCOMPARE(Selected(list), (QStringList{"1.10", "1000", "1.9"}));
    // Type 0 addresses every entry, so this clears the marks before the next case. Without it the
    // account marks would remain, since selecting a type adds to what is already marked.
    list.SelezionaTipo(0, false);
    list.SelezionaTipo(2, true);
    QCOMPARE(Selected(list), QStringList{"3000"});
    // Type 3 takes cost centres from either table, with "." or "," as first character, and "3000"
    // stays marked from the call before.
    list.SelezionaTipo(3, true);
    QCOMPARE(Selected(list), (QStringList{"3000", ",C", ".P1"}));
    list.SelezionaTipo(0, true);
    QCOMPARE(Selected(list).size(), list.GetCount());

    // Ordinary ids first with digits by value, then the cost centres (stable among equals).
    list.OrdinaPerId();
    QCOMPARE(Column(list, ListaConti::KeyId),
             (QStringList{"1.9", "1.10", "1000", "3000", ",C", ".P1"}));
    // Accounts before categories, each in row order.
    list.Ordina();
    QCOMPARE(Column(list, ListaConti::KeyId),
             (QStringList{".P1", "1.10", "1000", "1.9", "3000", ",C"}));

    ListaConti single;
    // Adding a bare id creates an entry with a single key and does not touch the id set. Contains
    // finds the id only after AggiornaIndice has rebuilt the set from the entries.
    single.AggiungiVoce(QStringLiteral("1000"));
    QCOMPARE(single.GetEntries().At(0).count(), 1);
    QVERIFY(!single.Contains(QStringLiteral("1000")));
    single.AggiornaIndice();
    QVERIFY(single.Contains(QStringLiteral("1000")));
}

void TestListaConti::listaVoci()
{
    TestAccountingFile file;
    KDTabDati *vat = file.AddTable(kiv::tab::VatCodes);
    ListaRighe rows;
    // Only the first element names the pair type. The element type of the range is deduced from
    // it, because a nested braced list has no type of its own.
    for (const auto &values : {std::pair<const char *, const char *>{"V1", "VAT 8%"},
                               {"", "no code"},
                               {"V0", ""}}) {
        TipoRiga row;
        row.SetCampo(1011, QString::fromUtf8(values.first));
        row.SetCampo(1012, QString::fromUtf8(values.second));
        rows.AppendRiga(row, true);
    }
    vat->SetRighe(rows);

    ListaVoci voci;
    // The separator has to be chosen before loading, as the text of an entry is composed when it
    // is added.
    voci.SetTab(false);
    // Three empty strings make an entry without any values, which still counts and stays at the
    // front.
    voci.AggiungiVoce(QString(), QString(), QString());
    voci.CaricaDaTabella(vat, 1011, 1012, QString());
    // The blank entry plus V1 and V0; the row without a code is skipped.
    QCOMPARE(voci.GetEntries().GetCount(), 3);
    QCOMPARE(voci.GetEntries().At(0).count(), 0);
    const ContCampo &v1 = voci.GetEntries().At(1);
    QCOMPARE(v1.Valore(3), QStringLiteral("V1 VAT 8%"));
    QCOMPARE(v1.Valore(4), QStringLiteral("V1"));
    QCOMPARE(v1.Valore(5), QStringLiteral("0"));
    // With no description the text is the code alone, without a trailing separator, unlike the
    // segment entries above.
    QCOMPARE(voci.GetEntries().At(2).Valore(3), QStringLiteral("V0"));
    // The row index counts the skipped row, so V0 is 2 and not 1.
    QCOMPARE(voci.GetEntries().At(2).Valore(5), QStringLiteral("2"));

    ListaVoci tabbed;
    // A new list uses the tab separator unless SetTab(false) is called.
    tabbed.AggiungiVoce(QStringLiteral("V1"), QStringLiteral("VAT 8%"), QStringLiteral("x"));
    QCOMPARE(tabbed.GetEntries().At(0).Valore(3), QStringLiteral("V1 \tVAT 8%"));
}

// The application object is created before the test setup and outlives the run; the runner's
// result becomes the exit code.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestListaConti>(argc, argv);
}

#include "tst_listaconti.moc"
