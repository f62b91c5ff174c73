// The column-value container in its XML form and under sort keys.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "contcampo.h"
#include "strucampichiavisort.h"

#include <QDomDocument>
#include <QDomElement>

namespace {

// Sets the pairs in list order, so a column listed twice would end with its later text. The bytes
// are read as UTF-8, which lets the tests write accented letters directly in the source.
ContCampo Make(std::initializer_list<std::pair<int, const char *>> values)
{
    ContCampo map;
    for (const auto &value : values)
        map.SetString(value.first, QString::fromUtf8(value.second));
    return map;
}

// The document element of an XML text, or a null element after a failure the caller checks.
QDomElement Parse(QDomDocument &document, const QString &xml)
{
    QString error;
    // The parser's message is not passed on. A caller learns of the failure only from the null
    // element, so it must test isNull before using the result.
    if (!document.setContent(xml, &error))
        return QDomElement();
    return document.documentElement();
}

// Fills slot 0 alone, so rows that are equal under this key are left to their ordinals.
StruCampiChiaviSort OneKey(int colonna, bool ascendente, bool alfanumerico, int tipoDato)
{
    StruCampiChiaviSort keys;
    keys.SetChiave(0, colonna, ascendente, alfanumerico, tipoDato);
    return keys;
}

} // namespace

class TestContCampoXml : public QObject
{
    Q_OBJECT
private slots:
    void writesByAscendingColumn()
    {
        // The columns go in as 3, 1, 2, so the ascending order checked below must come from the
        // container. Setting column 2 to an empty text then removes it, which is why two children
        // are expected and not three.
        ContCampo map = Make({{3, "abc"}, {1, "x"}, {2, "gone"}});
        map.SetString(2, "");
        map.ordinale = 9;
        QDomDocument document;
        const QDomElement element = map.ToXml(document);
        QCOMPARE(element.tagName(), QString("ContCampo"));
        // ToXml returns an element that has no parent yet; placing it in the document is left to
        // the caller, as roundTripThroughText does.
        QVERIFY(element.parentNode().isNull());
        QCOMPARE(element.childNodes().count(), 2);
        const QDomElement first = element.firstChildElement();
        QCOMPARE(first.tagName(), QString("cc"));
        QCOMPARE(first.firstChildElement("nrColonna").text(), QString("1"));
        QCOMPARE(first.firstChildElement("valore").text(), QString("x"));
        const QDomElement second = first.nextSiblingElement();
        QCOMPARE(second.firstChildElement("nrColonna").text(), QString("3"));
        QCOMPARE(second.firstChildElement("valore").text(), QString("abc"));
        QCOMPARE(second.childNodes().count(), 2);

        ContCampo back;
        back.FromXml(element);
        QCOMPARE(back, Make({{1, "x"}, {3, "abc"}}));
        QCOMPARE(back.ordinale, 0);
    }

    void roundTripThroughText()
    {
        // Markup characters, quotes and letters outside ASCII must survive escaping and parsing.
        // Column 32700 is the last one accepted: readingAddsSkipsAndRemoves shows 32701 being
        // skipped.
        const ContCampo map = Make({{1, "<a & b>"}, {2, "\"quoted\" 'single'"}, {32700, "é€"}});
        QDomDocument document;
        document.appendChild(map.ToXml(document));
        const QString xml = document.toString();
        QDomDocument reread;
        const QDomElement element = Parse(reread, xml);
        QVERIFY2(!element.isNull(), qPrintable(xml));
        ContCampo back;
        back.FromXml(element);
        QCOMPARE(back, map);
    }

    void readsTheElementBelowANode()
    {
        QDomDocument document;
        const QDomElement parent = Parse(
            document,
            "<Parametri><Altro/><ContCampo><cc><nrColonna>5</nrColonna><valore>v</valore></cc>"
            "</ContCampo></Parametri>");
        QVERIFY(!parent.isNull());
        ContCampo map;
        map.FromXml(parent);
        QCOMPARE(map, Make({{5, "v"}}));
        // A null node must leave the container alone. Reading adds to what is there and does not
        // clear it first.
        map.FromXml(QDomNode());
        QCOMPARE(map, Make({{5, "v"}}));
    }

    void readingAddsSkipsAndRemoves()
    {
        QDomDocument document;
        const QDomElement element =
            Parse(document,
                  "<ContCampo>"
                  "<cc><nrColonna>1</nrColonna></cc>" // no valore
                  "<cc><valore>no number element</valore></cc>"
                  "<cc><nrColonna>abc</nrColonna><valore>not a number</valore></cc>"
                  "<cc><nrColonna>32701</nrColonna><valore>too high</valore></cc>"
                  "<cc><nrColonna>0</nrColonna><valore>too low</valore></cc>"
                  "<cc><nrColonna> 7 </nrColonna><valore>seven</valore></cc>"
                  "<other><nrColonna>8</nrColonna><valore>any child counts</valore></other>"
                  "</ContCampo>");
        QVERIFY(!element.isNull());
        // Column 1 is named in the XML without a valore, so its old text is removed, while column
        // 2 is not named and stays. The number " 7 " is read despite its blanks. Entries with a
        // missing, unreadable or out-of-range number (32701 and 0) change nothing.
        ContCampo map = Make({{1, "removed"}, {2, "kept"}});
        map.FromXml(element);
        QCOMPARE(map, Make({{2, "kept"}, {7, "seven"}, {8, "any child counts"}}));
    }
};

class TestContCampoOrder : public QObject
{
    Q_OBJECT
private slots:
    void isMinore_data()
    {
        QTest::addColumn<StruCampiChiaviSort>("keys");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("aFirst");
        QTest::addColumn<bool>("bFirst");
        QTest::newRow("amount 9 before 10") << OneKey(4, true, true, 2) << "9"
                                            << "10" << true << false;
        QTest::newRow("plain text: 10 before 9") << OneKey(4, true, false, 0) << "9"
                                                 << "10" << false << true;
        QTest::newRow("text by numbers: 9 before 10") << OneKey(4, true, true, 0) << "9"
                                                      << "10" << true << false;
        QTest::newRow("descending amount") << OneKey(4, false, true, 1) << "9"
                                           << "10" << false << true;
        QTest::newRow("date type compares by value") << OneKey(4, true, false, 3) << "20240131"
                                                     << "20240201" << true << false;
        // An empty column 4 counts as 0, and -1 is below 0, so b comes first although its ordinal
        // is higher.
        QTest::newRow("empty amount is zero") << OneKey(4, true, true, 2) << ""
                                              << "-1" << false << true;
        QTest::newRow("text that is no amount is zero") << OneKey(4, true, true, 2) << "abc"
                                                        << "5" << true << false;
        QTest::newRow("plain text by code units: Z before a") << OneKey(4, true, false, 0) << "a"
                                                              << "Z" << false << true;
        QTest::newRow("unknown type: plain text") << OneKey(4, true, true, 9) << "9"
                                                  << "10" << false << true;
        QTest::newRow("key column 0: only ordinals") << OneKey(0, true, true, 2) << "9"
                                                     << "10" << true << false;
        // 1.0 and 1 are the same amount, so the key decides nothing and ordinal 1 goes before
        // ordinal 2.
        QTest::newRow("equal amounts 1.0 and 1: ordinals") << OneKey(4, true, true, 2) << "1.0"
                                                           << "1" << true << false;
    }
    void isMinore()
    {
        QFETCH(StruCampiChiaviSort, keys);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, aFirst);
        QFETCH(bool, bFirst);
        ContCampo x;
        ContCampo y;
        x.SetString(4, a);
        y.SetString(4, b);
        // With x at 1 and y at 2, a tie shows up as x first. Both directions are then asked, so an
        // order that answered true both ways would fail.
        x.ordinale = 1;
        y.ordinale = 2;
        QCOMPARE(ContCampo::IsMinore(keys, x, y), aFirst);
        QCOMPARE(ContCampo::IsMinore(keys, y, x), bFirst);
    }

    void laterKeysBreakTies()
    {
        // Column 1 ties on "Rossi", so column 2 decides, descending by amount. The ordinals 5 and
        // 1 point the other way, which proves that the second key was used.
        StruCampiChiaviSort keys;
        keys.SetChiave(0, 1, true, true, 0);
        keys.SetChiave(1, 2, false, true, 2);
        ContCampo a = Make({{1, "Rossi"}, {2, "100"}});
        ContCampo b = Make({{1, "Rossi"}, {2, "20"}});
        a.ordinale = 5;
        b.ordinale = 1;
        QVERIFY(ContCampo::IsMinore(keys, a, b)); // descending: 100 before 20
        QVERIFY(!ContCampo::IsMinore(keys, b, a));
        // A key without column ends the list: the third key is never read.
        keys.SetChiave(2, 0);
        // This key lies behind the terminator. If it were read, "a" before "b" would put a first;
        // the ordinals put b first instead.
        keys.SetChiave(3, 3, true, true, 0);
        a.SetString(2, "20");
        a.SetString(3, "a");
        b.SetString(3, "b");
        QVERIFY(!ContCampo::IsMinore(keys, a, b)); // all keys equal: ordinal 5 after 1
        QVERIFY(ContCampo::IsMinore(keys, b, a));
        // A row must not come before itself, since sorting algorithms such as std::sort require a
        // strict order.
        QVERIFY(!ContCampo::IsMinore(keys, a, a));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestContCampoXml, TestContCampoOrder>(argc, argv);
}

#include "tst_contcampo_base.moc"
