// The flag list of enhanced-report elements: boolean, text, int and list flags read and
// written by name without regard to case, the digit split of entries such as "GR22", where
// writers put new and changed entries, and the modified flag.

#include "kivtest.h"
#include "variabileflags.h"

#include <QTest>

// The class has no members: every test builds its own VariabileFlags, so a slot can be moved,
// added or run alone without changing what the others see. Most checks compare GetTesto() or a
// reader's answer after a write, which ties the writers and readers to the same entry format.
class TestVariabileFlags : public QObject
{
    Q_OBJECT

private slots:
    void testCancellaFlag();
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row, so
    // renaming one without the other leaves its QFETCH calls without data.
    void testGetBooleanFlag_data();
    void testGetBooleanFlag();
    void testGetListFlag();
    void testGetStringFlag_data();
    void testGetStringFlag();
    void testGetIntFlag();
    void testListFlagAdd();
    void testListFlagRemove();
    void testSetBooleanFlag();
    void testSetIntegerFlag();
    void testSetStringFlag();

    void parsingDropsEmptyEntriesAndReadsTrimmed();
    void writersKeepPlaceOrPutNewInFront();
    void digitSplitEntriesAreReplacedByTheirName();
    void compactIntegerReadsBackForEveryValue_data();
    void compactIntegerReadsBackForEveryValue();
    void integerZeroOnNonNumberChangesNothing();
    void modifiedFlagFollowsChangesOnly();
};

void TestVariabileFlags::testCancellaFlag()
{
    // The names are stored in mixed case and asked for in another case below, so each lookup also
    // proves that case is ignored.
    VariabileFlags varReport(QStringLiteral("CASA;TETTO=No;Ufficio"));
    varReport.CancellaFlag("CASA");
    QVERIFY(!varReport.GetBooleanFlag("CASA"));
    QCOMPARE(varReport.GetStringFlag("Tetto"), QStringLiteral("No"));
    QVERIFY(varReport.GetBooleanFlag("ufficio"));

    varReport.CancellaFlag("ufficio");
    QVERIFY(!varReport.GetBooleanFlag("ufficio"));
    QCOMPARE(varReport.GetStringFlag("Tetto"), QStringLiteral("No"));

    // CASA went at the start of the test, so its second removal acts on an absent flag and must do
    // nothing. With TETTO gone as well, no entry and no stray ";" may be left in the text.
    varReport.CancellaFlag("tetto");
    varReport.CancellaFlag("CASA");
    QVERIFY(!varReport.GetBooleanFlag("ufficio"));
    QVERIFY(varReport.GetTesto().isEmpty());
}

void TestVariabileFlags::testGetBooleanFlag_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("expected");

    QTest::newRow("CASA") << QByteArray("CASA") << true;
    QTest::newRow("casa") << QByteArray("casa") << true;
    QTest::newRow("UFFICIO") << QByteArray("UFFICIO") << true;
    QTest::newRow("HOTEL") << QByteArray("HOTEL") << false;
    // One letter short and one letter long: the whole name must match, so a comparison by prefix
    // in either direction would fail here.
    QTest::newRow("CAS") << QByteArray("CAS") << false;
    QTest::newRow("CASAX") << QByteArray("CASAX") << false;
    // Present whatever its value: "NO" is a value, not a false.
    QTest::newRow("TETTO") << QByteArray("TETTO") << true;
    // "u" is the first letter of an existing name and must not find it.
    QTest::newRow("u") << QByteArray("u") << false;
}

void TestVariabileFlags::testGetBooleanFlag()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, expected);
    // The object is const, so the readers have to work without changing the list, and each row
    // starts from the same text.
    const VariabileFlags varReport(QStringLiteral("CASA;TETTO=NO;Ufficio"));
    QCOMPARE(varReport.GetBooleanFlag(name.constData()), expected);
}

void TestVariabileFlags::testGetListFlag()
{
    VariabileFlags varReport(QStringLiteral("CASA;TETTO=No,Si,Forse;Ufficio=1"));
    // The reader fills a list owned by the caller and returns separately whether the flag was
    // found.
    QStringList listaValori;
    QVERIFY(varReport.GetListFlag("TETTO", listaValori));
    QCOMPARE(listaValori.size(), 3);
    auto valueIter = listaValori.cbegin();
    QCOMPARE(*valueIter++, QStringLiteral("No"));
    QCOMPARE(*valueIter++, QStringLiteral("Si"));
    QCOMPARE(*valueIter, QStringLiteral("Forse"));

    listaValori.clear();
    // SetFlags replaces the whole list instead of adding to it: TETTO has one value afterwards,
    // not four.
    varReport.SetFlags(QStringLiteral("CASA;TETTO=Si"), true);
    QVERIFY(varReport.GetListFlag("TETTO", listaValori));
    QCOMPARE((int)listaValori.size(), 1);
    QCOMPARE(listaValori.front(), QStringLiteral("Si"));

    // A flag without a value is an empty list; an absent one leaves the list alone.
    QVERIFY(varReport.GetListFlag("casa", listaValori));
    // The list still held "Si" from the read before, so being empty now shows that the reader
    // drops old content when it finds the flag.
    QVERIFY(listaValori.isEmpty());
    listaValori = QStringList{QStringLiteral("kept")};
    QVERIFY(!varReport.GetListFlag("HOTEL", listaValori));
    QCOMPARE(listaValori, QStringList{QStringLiteral("kept")});
}

void TestVariabileFlags::testGetStringFlag_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("expected");

    // A flag without a value and an absent flag both give an empty text here. A caller who must
    // tell them apart has to ask GetBooleanFlag, which is true only for the first.
    QTest::newRow("CASA") << QByteArray("CASA") << QString();
    QTest::newRow("UFFICIO") << QByteArray("UFFICIO") << QStringLiteral("1");
    QTest::newRow("TETTO") << QByteArray("TETTO") << QStringLiteral("No");
    QTest::newRow("tetto") << QByteArray("tetto") << QStringLiteral("No");
    // One letter more and one letter less than TETTO: neither may return "No".
    QTest::newRow("tetton") << QByteArray("tetton") << QString();
    QTest::newRow("tett") << QByteArray("tett") << QString();
}

void TestVariabileFlags::testGetStringFlag()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, expected);
    const VariabileFlags varReport(QStringLiteral("CASA;TETTO=No;Ufficio=1"));
    QCOMPARE(varReport.GetStringFlag(name.constData()), expected);
}

void TestVariabileFlags::testGetIntFlag()
{
    const VariabileFlags varReport(QStringLiteral("CASA;TETTO=-5;GR22;Ufficio=1"));
    // Starting from -1 makes the 0 expected for CASA visible as something the reader wrote.
    int value = -1;
    // A flag without a value is found and counts as 0.
    QVERIFY(varReport.GetIntFlag("CASA", value));
    QVERIFY(varReport.GetIntFlag("CASA", value));
    QCOMPARE(value, 0);
    QVERIFY(varReport.GetIntFlag("UFFICIO", value));
    QCOMPARE(value, 1);
    value = -1;
    QVERIFY(varReport.GetIntFlag("tetto", value));
    QCOMPARE(value, -5);
    // GR22 has no "=": its trailing digits are split off, so the name is GR and the value 22.
    QVERIFY(varReport.GetIntFlag("gr", value));
    QCOMPARE(value, 22);
    // An absent flag returns false and leaves the caller's variable alone, so it still holds the
    // 22 read before. Callers can therefore preset a default.
    QVERIFY(!varReport.GetIntFlag("GRS", value));
    QCOMPARE(value, 22);
}

void TestVariabileFlags::testListFlagAdd()
{
    VariabileFlags varReport(QStringLiteral("CASA;TETTO=No,Si,Forse;Ufficio=1"));
    QStringList listaValori;
    // A new value goes behind the existing ones, giving No,Si,Forse,Parziale.
    varReport.ListFlagAdd("tetto", QStringLiteral("Parziale"));
    QVERIFY(varReport.GetListFlag("TETTO", listaValori));
    QCOMPARE(listaValori.back(), QStringLiteral("Parziale"));

    listaValori.clear();
    // "Si" is already in the list, so nothing is added: the size stays 4 and Parziale stays last.
    varReport.ListFlagAdd("tetto", QStringLiteral("Si"));
    QVERIFY(varReport.GetListFlag("TETTO", listaValori));
    QCOMPARE((int)listaValori.size(), 4);
    QCOMPARE(listaValori.back(), QStringLiteral("Parziale"));
    QVERIFY(varReport.ListFlagContains("TETTO", QStringLiteral("Si")));
    // Looking up a value minds the letter case, unlike looking up a flag name and unlike
    // ListFlagRemove, which takes "no" for "No".
    QVERIFY(!varReport.ListFlagContains("TETTO", QStringLiteral("si")));

    listaValori.clear();
    varReport.SetFlags(QString(), true);
    // Adding to a flag that does not exist creates it with this single value. The accented letter
    // checks that values outside ASCII come back unchanged.
    varReport.ListFlagAdd("vuoto", QStringLiteral("non-pi\u00f9"));
    QVERIFY(varReport.GetListFlag("vuoto", listaValori));
    QCOMPARE((int)listaValori.size(), 1);
    QCOMPARE(listaValori.back(), QStringLiteral("non-pi\u00f9"));
}

void TestVariabileFlags::testListFlagRemove()
{
    VariabileFlags varReport(QStringLiteral("CASA;TETTO=No,Si,Forse;Ufficio=1"));
    QStringList listaValori;
    // The value is matched without regard to case, so "no" removes "No" and the other two keep
    // their order.
    varReport.ListFlagRemove("tetto", QStringLiteral("no"));
    QVERIFY(varReport.GetListFlag("TETTO", listaValori));
    QCOMPARE((int)listaValori.size(), 2);
    QCOMPARE(listaValori.front(), QStringLiteral("Si"));
    QCOMPARE(listaValori.back(), QStringLiteral("Forse"));

    listaValori.clear();
    // Taking out the last two values one by one leads to the empty list checked below.
    varReport.ListFlagRemove("tetto", QStringLiteral("si"));
    varReport.ListFlagRemove("tetto", QStringLiteral("forse"));
    // The emptied flag stays, without a value.
    QVERIFY(varReport.GetListFlag("TETTO", listaValori));
    QCOMPARE((int)listaValori.size(), 0);
    QVERIFY(varReport.GetBooleanFlag("TETTO"));
}

void TestVariabileFlags::testSetBooleanFlag()
{
    VariabileFlags varReport;
    // Setting an absent flag to false must not create an entry, since an entry counts as true by
    // merely being there.
    varReport.SetBooleanFlag("CASA", false);
    QVERIFY(!varReport.GetBooleanFlag("CASA"));
    varReport.SetBooleanFlag("CASA", true);
    QVERIFY(varReport.GetBooleanFlag("CASA"));
    varReport.SetBooleanFlag("UFFICIO", true);
    QVERIFY(varReport.GetBooleanFlag("CASA"));
    QVERIFY(varReport.GetBooleanFlag("UFFICIO"));
    // False removes the entry, and only that one: UFFICIO must survive.
    varReport.SetBooleanFlag("CASA", false);
    QVERIFY(!varReport.GetBooleanFlag("CASA"));
    QVERIFY(varReport.GetBooleanFlag("UFFICIO"));

    // Setting a present flag true keeps its value.
    varReport.SetFlags(QStringLiteral("TETTO=No"), false);
    varReport.SetBooleanFlag("tetto", true);
    // The stored name keeps its capitals too, although the caller wrote "tetto": no write took
    // place.
    QCOMPARE(varReport.GetTesto(), QStringLiteral("TETTO=No"));
    QVERIFY(!varReport.GetModified());
}

void TestVariabileFlags::testSetIntegerFlag()
{
    VariabileFlags varReport;
    int value = -1;
    varReport.SetIntegerFlag("AZ", 999);
    QVERIFY(varReport.GetIntFlag("AZ", value));
    QCOMPARE(value, 999);
    varReport.SetIntegerFlag("tetto", -45);
    QVERIFY(varReport.GetIntFlag("TETTO", value));
    QCOMPARE(value, -45);
    // The second write replaces the first value. A second AZ entry beside the old one could make
    // the reader return 999 again.
    varReport.SetIntegerFlag("AZ", 33);
    QVERIFY(varReport.GetIntFlag("AZ", value));
    QCOMPARE(value, 33);
    // TETTO is read again after the change to AZ to show that the neighbouring entry was not
    // touched.
    QVERIFY(varReport.GetIntFlag("TETTO", value));
    QCOMPARE(value, -45);
}

void TestVariabileFlags::testSetStringFlag()
{
    VariabileFlags varReport;
    varReport.SetStringFlag("TESTO", QStringLiteral("aBc"));
    QCOMPARE(varReport.GetStringFlag("testo"), QStringLiteral("aBc"));
    // A value that starts like a number but holds a space is kept as text, character for
    // character.
    varReport.SetStringFlag("tetto", QStringLiteral("-4 5"));
    QCOMPARE(varReport.GetStringFlag("TETTO"), QStringLiteral("-4 5"));
    varReport.SetStringFlag("AZ", QStringLiteral("33"));
    QCOMPARE(varReport.GetStringFlag("AZ"), QStringLiteral("33"));
    QCOMPARE(varReport.GetStringFlag("TETTO"), QStringLiteral("-4 5"));
}

void TestVariabileFlags::parsingDropsEmptyEntriesAndReadsTrimmed()
{
    // Split at ";", this text gives seven pieces, four of them empty. The other three are joined
    // again with single separators, the blanks around TETTO and No included; the readers trim when
    // they compare and return.
    const VariabileFlags varReport(QStringLiteral(";;CASA;; TETTO = No ;Ufficio;"));
    // Entries are kept as written, only the empty ones go.
    QCOMPARE(varReport.GetTesto(), QStringLiteral("CASA; TETTO = No ;Ufficio"));
    QCOMPARE(varReport.GetStringFlag("tetto"), QStringLiteral("No"));
    QVERIFY(varReport.GetBooleanFlag("TETTO"));
    QVERIFY(varReport.GetBooleanFlag("ufficio"));
    // Dropping empty entries makes the text differ from the input, yet loading does not count as a
    // change.
    QVERIFY(!varReport.GetModified());
}

void TestVariabileFlags::writersKeepPlaceOrPutNewInFront()
{
    VariabileFlags varReport(QStringLiteral("CASA;TETTO=No;Ufficio=1"));
    // A flag that is not in the list yet goes before the first entry.
    varReport.SetBooleanFlag("HOTEL", true);
    QCOMPARE(varReport.GetTesto(), QStringLiteral("HOTEL;CASA;TETTO=No;Ufficio=1"));
    // A changed value takes the caller's letter case for the name, in the same place.
    varReport.SetStringFlag("tetto", QStringLiteral("Si"));
    QCOMPARE(varReport.GetTesto(), QStringLiteral("HOTEL;CASA;tetto=Si;Ufficio=1"));
    // An equal value leaves the entry as written.
    varReport.SetIntegerFlag("UFFICIO", 1);
    QCOMPARE(varReport.GetTesto(), QStringLiteral("HOTEL;CASA;tetto=Si;Ufficio=1"));
}

void TestVariabileFlags::digitSplitEntriesAreReplacedByTheirName()
{
    // GR22 is found under the name GR, so the writer replaces it where it stands. Otherwise GR=5
    // would be put in front and the list would hold two values for GR.
    VariabileFlags varReport(QStringLiteral("CASA;GR22"));
    varReport.SetStringFlag("GR", QStringLiteral("5"));
    QCOMPARE(varReport.GetTesto(), QStringLiteral("CASA;GR=5"));

    varReport.SetFlags(QStringLiteral("CASA;G2"), false);
    // The compact writer keeps the form without "=": G2 becomes G3, again in its old place.
    varReport.SetIntegerFlagCompact("G", 3);
    QCOMPARE(varReport.GetTesto(), QStringLiteral("CASA;G3"));
    // Removal uses the digit split as well, so "g" finds G3.
    varReport.CancellaFlag("g");
    QCOMPARE(varReport.GetTesto(), QStringLiteral("CASA"));
    // Only the boolean reader sees the whole entry as the name.
    varReport.SetFlags(QStringLiteral("GR22"), false);
    QVERIFY(varReport.GetBooleanFlag("gr22"));
    // After the split GR has a value for GetIntFlag, but it is not present for GetBooleanFlag.
    // Code that tests for presence first would miss such an entry.
    QVERIFY(!varReport.GetBooleanFlag("GR"));
}

void TestVariabileFlags::compactIntegerReadsBackForEveryValue_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    // The usual case: name and digits are joined without "=", and the new entry stands before
    // CASA.
    QTest::newRow("plain") << QByteArray("G") << 2 << QStringLiteral("G2;CASA");
    QTest::newRow("zero") << QByteArray("LIV") << 0 << QStringLiteral("LIV0;CASA");
    // "G-2" would split before the 2 into the name "G-"; "P1" followed by 7 would read as
    // "P" with 17. Both take the "=" form instead.
    QTest::newRow("negative") << QByteArray("G") << -2 << QStringLiteral("G=-2;CASA");
    QTest::newRow("digit in name") << QByteArray("P1") << 7 << QStringLiteral("P1=7;CASA");
}

void TestVariabileFlags::compactIntegerReadsBackForEveryValue()
{
    QFETCH(QByteArray, name);
    QFETCH(int, value);
    QFETCH(QString, text);
    VariabileFlags varReport(QStringLiteral("CASA"));
    varReport.SetIntegerFlagCompact(name.constData(), value);
    QCOMPARE(varReport.GetTesto(), text);
    // A start value that no row uses, so a reader that finds the flag but does not store its
    // number fails the comparison.
    int read = 12345;
    QVERIFY(varReport.GetIntFlag(name.constData(), read));
    QCOMPARE(read, value);
}

void TestVariabileFlags::integerZeroOnNonNumberChangesNothing()
{
    // Neither entry holds a number, and writing 0 leaves both as they are. So 0 cannot be used to
    // overwrite a text such as "No"; SetStringFlag with "0" is a different request.
    VariabileFlags varReport(QStringLiteral("CASA;TETTO=No"));
    varReport.SetIntegerFlag("TETTO", 0);
    varReport.SetIntegerFlag("casa", 0);
    QCOMPARE(varReport.GetTesto(), QStringLiteral("CASA;TETTO=No"));
    QVERIFY(!varReport.GetModified());
}

void TestVariabileFlags::modifiedFlagFollowsChangesOnly()
{
    VariabileFlags varReport(QStringLiteral("CASA;TETTO=No,Si"));
    // Four calls that have nothing to do: an absent flag, a value already listed, a value not
    // listed and a flag already set. None of them may mark the list as modified.
    varReport.CancellaFlag("HOTEL");
    varReport.ListFlagAdd("TETTO", QStringLiteral("No"));
    varReport.ListFlagRemove("TETTO", QStringLiteral("Forse"));
    varReport.SetBooleanFlag("CASA", true);
    QVERIFY(!varReport.GetModified());

    // The copy must be independent: the change below may reach neither the text nor the modified
    // flag of varReport.
    VariabileFlags copy(varReport);
    copy.ListFlagRemove("tetto", QStringLiteral("SI"));
    QVERIFY(copy.GetModified());
    // The rewritten entry takes the name as the caller wrote it, here in small letters, and keeps
    // the remaining value.
    QCOMPARE(copy.GetTesto(), QStringLiteral("CASA;tetto=No"));
    QVERIFY(!varReport.GetModified());
    QCOMPARE(varReport.GetTesto(), QStringLiteral("CASA;TETTO=No,Si"));

    // Assignment carries the modified flag along with the text; varReport was unmodified until
    // here.
    varReport = copy;
    QVERIFY(varReport.GetModified());
    // The argument decides the modified flag after clearing: with false the list counts as
    // unmodified although its entries are gone.
    varReport.CancellaTutti(false);
    QVERIFY(varReport.GetTesto().isEmpty());
    QVERIFY(!varReport.GetModified());
    // The list is already empty, so the flag comes from the argument and not from an actual
    // change.
    varReport.CancellaTutti(true);
    QVERIFY(varReport.GetModified());
}

// The guiless main creates a QCoreApplication, so no display is needed. The moc file has to be
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestVariabileFlags)
#include "tst_variabileflags.moc"
