// The catalogue of document kinds: names, the logic each kind gets, the dialog lists and the
// template catalogues.
#include "contcampo.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivtest.h"
#include "listacontcampo.h"
#include "parametrinuovofile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Text ListaEsempi must give its closing entry, compared character for character; templatesOfKind
// adds it to the expected list when the group and kind are both non-zero.
const char *const kBlankEntry = "New blank file (without data, without chart of accounts)";

// A logic object that remembers which class the catalogue asked for, with what.
class RecordingLogic final : public KivAction
{
public:
    // The parameter className shadows the member, so the initializer moves the argument into the
    // field of the same name. The kind is copied from the params the factory hands over, which
    // need not be the ones the test passed in: a request for 135.100.100 arrives here as
    // 130.110.100.
    RecordingLogic(KivCartella *document, const ParametriNuovoFile &params, QString className,
                   int mode)
        : KivAction(document, params), className(std::move(className)), mode(mode),
          kind(params.tipoFile)
    {
    }

    QString className;
    int mode = 0;
    IdApplicazione kind;
};

// Registers a recording creator for every logic class for the lifetime of the fixture.
class AllLogicRegistered
{
public:
    // The registry belongs to GruppiApplicazioni and outlives this object, so a test that needs
    // logic keeps one instance alive and a test that needs an empty registry must have none in
    // scope.
    AllLogicRegistered()
    {
        for (const char *name : {GruppiApplicazioni::ContDoppia, GruppiApplicazioni::ContCassa,
                                 GruppiApplicazioni::ContProsp1, GruppiApplicazioni::StoricoCambi,
                                 GruppiApplicazioni::KivRubrica, GruppiApplicazioni::AppSystem}) {
            const QString className = QLatin1String(name);
            // The creator captures className by value because it is called long after this loop
            // iteration has ended; a reference would dangle by then. The captured name is how a
            // RecordingLogic can later tell which registration produced it.
            GruppiApplicazioni::RegisterLogic(
                className,
                [className](KivCartella *document, const ParametriNuovoFile &params,
                            int mode) -> std::unique_ptr<KivAction> {
                    return std::make_unique<RecordingLogic>(document, params, className, mode);
                });
            // Remembered so that the destructor takes back exactly the names registered here.
            m_names << className;
        }
    }
    // Registering an empty creator is what removes a class: after this, CreaAction returns null
    // again for a kind it served before, as unregisteredLogicGetsNone checks.
    ~AllLogicRegistered()
    {
        // Iterating through as_const keeps the implicitly shared list from detaching into a
        // needless copy.
        for (const QString &name : std::as_const(m_names))
            GruppiApplicazioni::RegisterLogic(name, {});
    }

private:
    QStringList m_names;
};

ContCampo Entry(const QString &value, const QString &text)
{
    // Fields 1 and 3 are the ones the dialog lists use: the value that identifies the choice and
    // the text shown for it. Field 2 stays unset, so a list entry that carried something there
    // would no longer compare equal.
    ContCampo entry;
    entry.SetString(1, value);
    entry.SetString(3, text);
    return entry;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    // The parent folders are created first, since QFile does not create them; paths such as
    // "sub/ch.cfg" depend on this. If it fails, the open below fails too and the caller's QVERIFY
    // reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Opened without the Text flag, so the bytes reach the disk unchanged on every platform. The
    // line-end cases in templateCatalogueFile rely on that.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A template line as LeggiFileCfg keeps it: the fields trimmed, column 5 the path.
ContCampo CfgLine(const QString &group, const QString &kind, const QString &countryName,
                  const QString &description, const QString &file, const QString &countries)
{
    // The arguments go into fields 1 to 6 in order and are stored as given, with no trimming here.
    // Tests can therefore pass untidy values such as " it " or " ch " to check how the list
    // functions treat them.
    ContCampo line;
    line.SetString(1, group);
    line.SetString(2, kind);
    line.SetString(3, countryName);
    line.SetString(4, description);
    line.SetString(5, file);
    line.SetString(6, countries);
    return line;
}

} // namespace

// Each slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row. The slots share no members; the one state that crosses them is the logic registry,
// which AllLogicRegistered fills and empties again.
class TestGruppiApplicazioni : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before any test function.
    void initTestCase() { KIV_TEST_INIT(); }

    void descriptions_data();
    void descriptions();
    void groupNames();
    void offeredLists();
    void currencyAndAddressOptions_data();
    void currencyAndAddressOptions();

    void factoryClass_data();
    void factoryClass();
    void vatReportBecomesCashBookWithMarker();
    void kindWithoutLogicGetsNone();
    void unregisteredLogicGetsNone();

    void templateCatalogueFile();
    void templateCatalogueUnreadable();
    void templatesOfFolderAndSubfolders();
    void countries();
    void templatesOfKind_data();
    void templatesOfKind();
};

void TestGruppiApplicazioni::descriptions_data()
{
    // Column names and types must match the QFETCH calls in descriptions(), which look them up by
    // name at run time; the compiler does not check the pair.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("description");
    QTest::newRow("double entry") << "100.100.100"
                                  << "Double-entry";
    // The third number does not matter for the text: 100.110.7 is described by 100.110 alone.
    QTest::newRow("version ignored") << "100.110.7"
                                     << "Double-entry with VAT/Sales tax";
    QTest::newRow("report layout") << "100.500.100"
                                   << "Accounting report";
    QTest::newRow("income second currency VAT")
        << "110.150.100"
        << "Income & Expense accounting with second currency and VAT/Sales tax";
    QTest::newRow("cash book VAT") << "130.110.100"
                                   << "Cash book with VAT/Sales tax";
    QTest::newRow("VAT report") << "135.100.100"
                                << "VAT/Sales tax Report";
    QTest::newRow("labels progressive") << "400.110.100"
                                        << "Labels with progressive fields (1,2,3...)";
    // A description does not imply logic: 400.200 is named here, while kindWithoutLogicGetsNone
    // expects CreaAction to return null for it.
    QTest::newRow("payroll, no logic") << "400.200.100"
                                       << "Payroll";
    QTest::newRow("system") << "600.100.100"
                            << "App System";
    // The reverse case: 100.140 has no text but still gets ContDoppia in factoryClass_data, so an
    // empty description must not be read as an unknown kind.
    QTest::newRow("100.140 has no description") << "100.140.100"
                                                << "";
    QTest::newRow("100.150 has no description") << "100.150.100"
                                                << "";
    QTest::newRow("unknown kind") << "130.120.100"
                                  << "";
    QTest::newRow("unknown group") << "999.100.100"
                                   << "";
}

void TestGruppiApplicazioni::descriptions()
{
    QFETCH(QString, kind);
    QFETCH(QString, description);
    QCOMPARE(GruppiApplicazioni::DescrizioneApplicazione(IdApplicazione::FromString(kind)),
             description);
}

void TestGruppiApplicazioni::groupNames()
{
    QCOMPARE(GruppiApplicazioni::NomeGruppo(1), QStringLiteral("Double-entry accounting"));
    QCOMPARE(GruppiApplicazioni::NomeGruppo(4), QStringLiteral("Cash book"));
    QCOMPARE(GruppiApplicazioni::NomeGruppo(8), QStringLiteral("Addresses / Labels"));
    // Numbers outside the known groups give an empty name. QString treats null and empty as equal,
    // so either result passes.
    QCOMPARE(GruppiApplicazioni::NomeGruppo(0), QString());
    QCOMPARE(GruppiApplicazioni::NomeGruppo(9), QString());
}

void TestGruppiApplicazioni::offeredLists()
{
    ListaContCampo groups;
    // A leftover entry that must be gone afterwards: ListaGruppi replaces the contents of the
    // list, unlike TipiDelGruppo below, which appends.
    groups.Append(Entry(QStringLiteral("stale"), QStringLiteral("stale")));
    GruppiApplicazioni::ListaGruppi(groups);
    ListaContCampo expectedGroups;
    // The groups come in a fixed order of their own, 2, 1, 8, not sorted by number or by text.
    expectedGroups.Append(
        Entry(QStringLiteral("2"), QStringLiteral("Income & Expense accounting")));
    expectedGroups.Append(Entry(QStringLiteral("1"), QStringLiteral("Double-entry accounting")));
    expectedGroups.Append(Entry(QStringLiteral("8"), QStringLiteral("Addresses / Labels")));
    QCOMPARE(groups, expectedGroups);

    // The kinds are appended to what the list holds, in the group's own order.
    ListaContCampo kinds;
    kinds.Append(Entry(QStringLiteral("kept"), QStringLiteral("kept")));
    GruppiApplicazioni::TipiDelGruppo(8, kinds);
    ListaContCampo expectedKinds;
    expectedKinds.Append(Entry(QStringLiteral("kept"), QStringLiteral("kept")));
    expectedKinds.Append(Entry(QStringLiteral("400.120.100"), QStringLiteral("Address book")));
    expectedKinds.Append(Entry(QStringLiteral("400.110.100"),
                               QStringLiteral("Labels with progressive fields (1,2,3...)")));
    expectedKinds.Append(
        Entry(QStringLiteral("400.100.100"), QStringLiteral("Labels to be composed")));
    QCOMPARE(kinds, expectedKinds);

    ListaContCampo none;
    // Group 4 has a name but offers no kinds, and group 9 does not exist; both calls leave the
    // list as it was, here empty.
    GruppiApplicazioni::TipiDelGruppo(4, none);
    GruppiApplicazioni::TipiDelGruppo(9, none);
    QCOMPARE(none.GetCount(), 0);

    // The cash book kinds 130.100 and 130.110 are offered under group 2, after the 110 kinds, so
    // the group number cannot be worked out from the first part of a kind. Only field 1 is
    // collected, which checks values and order but not the texts.
    ListaContCampo income;
    GruppiApplicazioni::TipiDelGruppo(2, income);
    QStringList values;
    for (int i = 0; i < income.GetCount(); ++i)
        values << income.GetCampo1At(i);
    QCOMPARE(values, QStringList({QStringLiteral("110.100.100"), QStringLiteral("110.110.100"),
                                  QStringLiteral("130.100.100"), QStringLiteral("130.110.100")}));
}

void TestGruppiApplicazioni::currencyAndAddressOptions_data()
{
    // The two flags are independent, and the rows cover all four combinations: 100.100 has only
    // the address columns, 130.150 only the foreign currency, 100.120 both and 100.200 neither.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("foreignCurrency");
    QTest::addColumn<bool>("addressColumns");
    QTest::newRow("100.100") << "100.100.100" << false << true;
    QTest::newRow("100.120") << "100.120.100" << true << true;
    // Both options hold for 100.150 although it has no description.
    QTest::newRow("100.150") << "100.150.100" << true << true;
    QTest::newRow("100.200 rates") << "100.200.100" << false << false;
    QTest::newRow("100.500 report") << "100.500.100" << false << false;
    QTest::newRow("110.110") << "110.110.100" << false << true;
    QTest::newRow("110.140") << "110.140.100" << true << true;
    QTest::newRow("130.100 cash book") << "130.100.100" << false << false;
    QTest::newRow("130.150 cash book") << "130.150.100" << true << false;
    // The second number does not decide alone: 100.120 has a foreign currency, while 130.120 is
    // not a known kind and gets neither option.
    QTest::newRow("130.120 unknown") << "130.120.100" << false << false;
    QTest::newRow("400.120 addresses") << "400.120.100" << false << false;
}

void TestGruppiApplicazioni::currencyAndAddressOptions()
{
    QFETCH(QString, kind);
    QFETCH(bool, foreignCurrency);
    QFETCH(bool, addressColumns);
    const IdApplicazione id = IdApplicazione::FromString(kind);
    QCOMPARE(GruppiApplicazioni::HasForeignCurrency(id), foreignCurrency);
    QCOMPARE(GruppiApplicazioni::HasAddressColumnsOption(id), addressColumns);
}

void TestGruppiApplicazioni::factoryClass_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("mode");
    // Kinds of the 110 and 130 families share ContCassa, and the mode stays 0 even with a second
    // currency; the logic has to tell them apart by the kind it is given.
    QTest::newRow("110.140 cash logic") << "110.140.100"
                                        << "ContCassa" << 0;
    QTest::newRow("130.150 cash logic") << "130.150.100"
                                        << "ContCassa" << 0;
    QTest::newRow("100.100 double entry") << "100.100.100"
                                          << "ContDoppia" << 0;
    QTest::newRow("100.140 double entry") << "100.140.100"
                                          << "ContDoppia" << 0;
    QTest::newRow("100.500 report layout") << "100.500.100"
                                           << "ContProsp1" << 0;
    QTest::newRow("100.200 rates") << "100.200.100"
                                   << "StoricoCambi" << 0;
    // The three 400 kinds share one class and differ by mode: 400.100 gives 0, 400.110 gives 1 and
    // 400.120 gives 2.
    QTest::newRow("400.100 labels") << "400.100.100"
                                    << "KivRubrica" << 0;
    QTest::newRow("400.110 progressive labels") << "400.110.100"
                                                << "KivRubrica" << 1;
    QTest::newRow("400.120 address book") << "400.120.100"
                                          << "KivRubrica" << 2;
    QTest::newRow("600.100 system") << "600.100.100"
                                    << "AppSystem" << 0;
}

void TestGruppiApplicazioni::factoryClass()
{
    QFETCH(QString, kind);
    QFETCH(QString, className);
    QFETCH(int, mode);
    // Declared first so that it is destroyed last: locals go in reverse order, so the logic dies
    // before the document whose pointer it was given, and the registry is emptied after both.
    AllLogicRegistered registered;
    KivCartella document;
    ParametriNuovoFile params;
    params.tipoFile = IdApplicazione::FromString(kind);
    std::unique_ptr<KivAction> logic = GruppiApplicazioni::CreaAction(&document, params);
    // The cast yields null both when CreaAction returned nothing and when it returned some other
    // class, so the one check below covers both and prints the kind that failed.
    auto *recording = dynamic_cast<RecordingLogic *>(logic.get());
    QVERIFY2(recording, qPrintable(kind));
    QCOMPARE(recording->className, className);
    QCOMPARE(recording->mode, mode);
    // For ordinary kinds the logic and the document both get exactly the requested kind, third
    // number included, and no property is written. The VAT report in the next test is the
    // exception to both.
    QVERIFY(recording->kind.IsIdentical(params.tipoFile));
    QVERIFY(document.GetIdApplicazione().IsIdentical(params.tipoFile));
    QCOMPARE(document.GetProperties().count(), 0);
}

void TestGruppiApplicazioni::vatReportBecomesCashBookWithMarker()
{
    AllLogicRegistered registered;
    KivCartella document;
    ParametriNuovoFile params;
    // 135.100.100 has no logic class of its own. CreaAction turns it into 130.110.100, the cash
    // book with VAT, before it creates the logic, so both the logic and the document see the
    // converted kind.
    params.tipoFile = IdApplicazione(135, 100, 100);
    params.decimaliImporti = 3;
    std::unique_ptr<KivAction> logic = GruppiApplicazioni::CreaAction(&document, params);
    auto *recording = dynamic_cast<RecordingLogic *>(logic.get());
    QVERIFY(recording);
    QCOMPARE(recording->className, QStringLiteral("ContCassa"));
    QCOMPARE(recording->kind.ToString(), QStringLiteral("130.110.100"));
    QCOMPARE(document.GetIdApplicazione().ToString(), QStringLiteral("130.110.100"));
    // After the conversion the kind no longer shows that a VAT report was asked for; the text
    // under property key 2000 is what still tells this document from a plain 130.110.100.
    QCOMPARE(document.GetProperties()[2000], QStringLiteral("DICHIVA"));
    // The caller's parameters keep the kind it asked for.
    QCOMPARE(params.tipoFile.ToString(), QStringLiteral("135.100.100"));
}

void TestGruppiApplicazioni::kindWithoutLogicGetsNone()
{
    // Every logic class is registered here, so a null result can only come from the kind itself
    // and not from a missing registration.
    AllLogicRegistered registered;
    KivCartella document;
    ParametriNuovoFile params;
    params.tipoFile = IdApplicazione(400, 200, 100);
    QVERIFY(!GruppiApplicazioni::CreaAction(&document, params));
    // 777 is an unknown group, whereas 400.200 above is a known kind without logic; the caller
    // gets null for both.
    params.tipoFile = IdApplicazione(777, 100, 100);
    QVERIFY(!GruppiApplicazioni::CreaAction(&document, params));
}

void TestGruppiApplicazioni::unregisteredLogicGetsNone()
{
    // No logic class registered: a known kind gets nothing until its library registers it.
    QVERIFY(!GruppiApplicazioni::IsLogicRegistered(QStringLiteral("ContCassa")));
    // This test must run with no AllLogicRegistered alive. A fixture that left its creators behind
    // in an earlier test would make the check above fail.
    KivCartella document;
    ParametriNuovoFile params;
    params.tipoFile = IdApplicazione(130, 100, 100);
    QVERIFY(!GruppiApplicazioni::CreaAction(&document, params));
    {
        // The inner scope limits the registration to one call. The returned logic is a temporary
        // destroyed at the end of its statement, and the fixture empties the registry at the
        // closing brace, so the last check sees the same state as the first.
        AllLogicRegistered registered;
        QVERIFY(GruppiApplicazioni::CreaAction(&document, params));
    }
    QVERIFY(!GruppiApplicazioni::CreaAction(&document, params));
}

void TestGruppiApplicazioni::templateCatalogueFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The catalogue sits in a subfolder so that the test can tell paths resolved against the
    // catalogue's own folder from paths resolved against the folder above it or the working
    // directory.
    const QString cfg = dir.filePath(QStringLiteral("sub/ch.cfg"));
    // Comments, an empty first field, blanks around fields and every kind of line end.
    QVERIFY(WriteFile(cfg, "; a comment line\r\n"
                           " 110 , 100 ,, Income CH , ch_income.ac2 , CH;LI \r\n"
                           ",130,,no group,x.ac2,CH\n"
                           "  ;indented comment\r"
                           "COUNTRY, ch ,Switzerland\n"
                           "\n"
                           "100,110,,Double,double.ac2,"));
    ListaContCampo lines;
    // An entry already in the list must survive, because LeggiFileCfg appends. That is what lets
    // several catalogues be gathered into one list.
    lines.Append(CfgLine(QStringLiteral("kept"), {}, {}, {}, {}, {}));
    QVERIFY(GruppiApplicazioni::LeggiFileCfg(lines, cfg));
    // The expected prefix ends in a slash, and file names are joined to it directly:
    // "ch_income.ac2" becomes the absolute folder, then "/sub/ch_income.ac2".
    const QString base = QDir(dir.path()).absolutePath() + QStringLiteral("/sub/");
    ListaContCampo expected;
    expected.Append(CfgLine(QStringLiteral("kept"), {}, {}, {}, {}, {}));
    // Blanks around each field are dropped, so " 110 " is stored as "110". The line after it in
    // the file starts with a comma; its empty first field makes the reader skip it, so it has no
    // entry here.
    expected.Append(CfgLine(QStringLiteral("110"), QStringLiteral("100"), {},
                            QStringLiteral("Income CH"), base + QStringLiteral("ch_income.ac2"),
                            QStringLiteral("CH;LI")));
    // This line has only three fields, yet field 5 is not empty: the folder is put in front of the
    // missing file name as well. A filled field 5 therefore does not prove that a line names a
    // template. The line is also found only if the lone carriage return before it counts as a line
    // end.
    expected.Append(CfgLine(QStringLiteral("COUNTRY"), QStringLiteral("ch"),
                            QStringLiteral("Switzerland"), {}, base, {}));
    // The last line of the file has no line end and must still be read; its trailing comma leaves
    // field 6 empty.
    expected.Append(CfgLine(QStringLiteral("100"), QStringLiteral("110"), {},
                            QStringLiteral("Double"), base + QStringLiteral("double.ac2"), {}));
    QCOMPARE(lines, expected);
}

void TestGruppiApplicazioni::templateCatalogueUnreadable()
{
    QTemporaryDir dir;
    ListaContCampo lines;
    // A file that cannot be opened is reported by false and adds nothing to the list.
    QVERIFY(!GruppiApplicazioni::LeggiFileCfg(lines, dir.filePath(QStringLiteral("none.cfg"))));
    QCOMPARE(lines.GetCount(), 0);
}

void TestGruppiApplicazioni::templatesOfFolderAndSubfolders()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("a.cfg")), "130,100,,Top,top.ac2,CH\n"));
    // The upper-case extension and the subfolder are both deliberate: the search goes below the
    // given folder and matches .cfg without regard to case, on case-sensitive file systems too.
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("de/b.CFG")), "130,100,,Deep,deep.ac2,DE\n"));
    // The content would be a valid template line, so only the extension keeps it out.
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("de/notes.txt")), "130,100,,Not,no.ac2,DE\n"));
    ListaContCampo lines;
    QVERIFY(GruppiApplicazioni::LeggiEsempi(lines, dir.path() + QLatin1Char('/')));
    QStringList descriptions;
    for (int i = 0; i < lines.GetCount(); ++i)
        descriptions << lines.At(i)[4];
    // The folder's own catalogues come before those of its subfolders.
    QCOMPARE(descriptions, QStringList({QStringLiteral("Top"), QStringLiteral("Deep")}));

    // A missing folder is not an error here: the result is true with an empty list, whereas
    // LeggiFileCfg returns false for a missing file.
    ListaContCampo none;
    QVERIFY(GruppiApplicazioni::LeggiEsempi(none, dir.filePath(QStringLiteral("missing/"))));
    QCOMPARE(none.GetCount(), 0);
}

void TestGruppiApplicazioni::countries()
{
    ListaContCampo lines;
    // The code is trimmed and put in upper case, so " it " is listed as "IT". The later "IT" line
    // is then a duplicate and is dropped: the first name, "Italy", wins.
    lines.Append(CfgLine(QStringLiteral("COUNTRY"), QStringLiteral(" it "), QStringLiteral("Italy"),
                         {}, {}, {}));
    // A template line, not a country line: its third field "Zzz" must not turn up in the list.
    lines.Append(CfgLine(QStringLiteral("110"), QStringLiteral("100"), QStringLiteral("Zzz"), {},
                         {}, QStringLiteral("CH")));
    // The COUNTRY keyword is matched in any case, here in lower case.
    lines.Append(CfgLine(QStringLiteral("country"), QStringLiteral("ch"),
                         QStringLiteral("Switzerland"), {}, {}, {}));
    lines.Append(CfgLine(QStringLiteral("Country"), QStringLiteral("IT"),
                         QStringLiteral("Italia again"), {}, {}, {}));
    lines.Append(CfgLine(QStringLiteral("COUNTRY"), QStringLiteral("at"), QStringLiteral("Austria"),
                         {}, {}, {}));
    ListaContCampo list;
    list.Append(Entry(QStringLiteral("stale"), QStringLiteral("stale")));
    GruppiApplicazioni::ListaNazioni(lines, list);
    ListaContCampo expected;
    // Sorted by name, not by code: Austria, Italy, Switzerland gives AT, IT, CH, while sorting by
    // code would put CH before IT.
    expected.Append(Entry(QStringLiteral("AT"), QStringLiteral("Austria")));
    expected.Append(Entry(QStringLiteral("IT"), QStringLiteral("Italy")));
    expected.Append(Entry(QStringLiteral("CH"), QStringLiteral("Switzerland")));
    QCOMPARE(list, expected);
}

void TestGruppiApplicazioni::templatesOfKind_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("countries");
    QTest::addColumn<QStringList>("descriptions"); // without the blank-file entry
    QTest::addColumn<bool>("blankEntry");
    // Codes are compared without regard to case, and one shared code is enough: "li" matches the
    // second code of "CH;LI". The Swiss template holds only " ch " and stays out.
    QTest::newRow("CH;LI fits li") << 130 << 100 << "li" << QStringList{"Liechtenstein"} << true;
    // The request can hold several codes too, with blanks around them. "ch" fits both "CH;LI" and
    // " ch ", and the matches keep the order of the catalogue lines.
    QTest::newRow("one of several codes")
        << 130 << 100 << "de; ch" << QStringList{"Liechtenstein", "Swiss"} << true;
    // An empty field 6 does not mean every country: such a template fits only a blank request, and
    // a blank request finds only such templates. The next row checks the opposite direction.
    QTest::newRow("empty field 6 fits empty codes")
        << 130 << 100 << " " << QStringList{"Anywhere"} << true;
    QTest::newRow("empty field 6 does not fit a code")
        << 130 << 110 << "CH" << QStringList{} << true;
    QTest::newRow("no fit: blank entry only") << 130 << 100 << "FR" << QStringList{} << true;
    QTest::newRow("other kind") << 110 << 100 << "CH" << QStringList{"Income"} << true;
    // A group or kind of 0 means nothing is chosen yet, so the list comes back empty, without even
    // the blank-file entry.
    QTest::newRow("group 0") << 0 << 100 << "CH" << QStringList{} << false;
    QTest::newRow("kind 0") << 130 << 0 << "CH" << QStringList{} << false;
}

void TestGruppiApplicazioni::templatesOfKind()
{
    QFETCH(int, group);
    QFETCH(int, kind);
    QFETCH(QString, countries);
    QFETCH(QStringList, descriptions);
    QFETCH(bool, blankEntry);
    ListaContCampo lines;
    lines.Append(CfgLine(QStringLiteral("130"), QStringLiteral("100"), {},
                         QStringLiteral("Liechtenstein"), QStringLiteral("/t/li.ac2"),
                         QStringLiteral("CH;LI")));
    lines.Append(CfgLine(QStringLiteral("130"), QStringLiteral("100"), {}, QStringLiteral("Swiss"),
                         QStringLiteral("/t/ch.ac2"), QStringLiteral(" ch ")));
    lines.Append(CfgLine(QStringLiteral("130"), QStringLiteral("100"), {},
                         QStringLiteral("Anywhere"), QStringLiteral("/t/any.ac2"), {}));
    lines.Append(CfgLine(QStringLiteral("130"), QStringLiteral("110"), {},
                         QStringLiteral("No country"), QStringLiteral("/t/nc.ac2"), {}));
    lines.Append(CfgLine(QStringLiteral("110"), QStringLiteral("100"), {}, QStringLiteral("Income"),
                         QStringLiteral("/t/inc.ac2"), QStringLiteral("ch")));
    // A country line sits among the templates to show that it is never offered as one.
    lines.Append(CfgLine(QStringLiteral("COUNTRY"), QStringLiteral("CH"),
                         QStringLiteral("Switzerland"), {}, {}, {}));
    ListaContCampo list;
    // Must be gone in every row, including those with group or kind 0, where the list is cleared
    // although nothing is added.
    list.Append(Entry(QStringLiteral("stale"), QStringLiteral("stale")));
    GruppiApplicazioni::ListaEsempi(group, kind, countries, lines, list);

    QStringList shown;
    for (int i = 0; i < list.GetCount(); ++i)
        shown << list.At(i)[3];
    QStringList expected = descriptions;
    // The blank-file entry comes last, after the matching templates.
    if (blankEntry)
        expected << QLatin1String(kBlankEntry);
    QCOMPARE(shown, expected);
    // The QCOMPARE above leaves the function when it fails, so from here on the list holds at
    // least the blank entry and GetCount() - 1 is a valid index.
    if (blankEntry) {
        // The blank-file entry has no path; every other entry carries its template's path.
        QCOMPARE(list.At(list.GetCount() - 1).count(), 1);
        // Stops one short of the end, because the last entry has no field 1 to check.
        for (int i = 0; i + 1 < list.GetCount(); ++i)
            QVERIFY2(list.At(i)[1].startsWith(QLatin1String("/t/")), qPrintable(shown.at(i)));
    }
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc file included below is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestGruppiApplicazioni)
#include "tst_gruppiapplicazioni.moc"
