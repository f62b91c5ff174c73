// The columns of the column reports: the "colonna" and "datiColonneReport" XML forms, the
// column factory with its table of kinds, the offered and default column lists and the
// placing of a column switched on in a report's list.
#include "kivtest.h"

#include "colonnareport.h"
#include "listacolonnereport.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTest>

// QCOMPARE finds this overload by argument-dependent lookup, so it has to stay outside the
// anonymous namespace below. QTest frees the result with delete[], which is why the text goes
// through qstrdup and is not returned as a pointer into a local buffer.
char *toString(const ColonnaReport &column)
{
    QString text;
    // The temporary QDebug is destroyed at the end of this statement, which flushes its stream, so
    // the string is complete before it is copied.
    QDebug(&text) << column;
    return qstrdup(text.toUtf8().constData());
}

namespace {

// A document holding the given XML; the document lives as long as the holder.
struct Stored
{
    // A temporary holder may be passed straight to a reader, as listReading does: it lives until
    // the end of the full expression, so the document outlasts the call.
    explicit Stored(const QByteArray &xml) { document.setContent(xml); }
    // The implicit conversion lets a holder stand wherever a node or element is expected. It
    // yields the root element, not the document node; listXml covers the case of the document
    // node.
    operator QDomElement() const { return document.documentElement(); }
    QDomDocument document;
};

// A missing child gives a null element whose text is empty, so a missing and an empty child look
// alike here. Where the difference matters, the tests check isNull on the element itself.
QString ChildText(const QDomElement &element, const char *name)
{
    return element.firstChildElement(QLatin1String(name)).text();
}

// "kind/group" per column, in list order.
QStringList Pairs(const QList<ColonnaReport> &columns)
{
    // Kind and group together identify a column in these tests, because the same kind may stand
    // once per group, as "ACTUAL/BALANCE" and "ACTUAL/PL" do. Comparing the pairs checks the
    // placing without regard to names, headers or colours.
    QStringList pairs;
    for (const ColonnaReport &column : columns)
        pairs << column.idColonna + '/' + column.grColonna;
    return pairs;
}

// Goes through the factory, so the name, headers, offset and classes are those of the table of
// kinds. The null third argument is the same in all the tests here, and the flag defaults to a
// shown column.
ColonnaReport Made(const char *kind, const char *group, bool visible = true)
{
    return ColonnaReport::CreaColonna(QString::fromLatin1(kind), QString::fromLatin1(group),
                                      nullptr, visible);
}

// Gives a column whose fields differ from a fresh one, so that a field lost in writing or reading
// shows up in a comparison. For example, ncd is 16034 instead of -1 and stampaSoloTotale is true
// where the factory leaves it false. The class list comes from the factory.
ColonnaReport Filled()
{
    ColonnaReport c = Made("ACTUAL_PREVYEAR", "PL");
    c.idSerie = 4;
    c.ncd = 16034;
    c.visualizzaTestoPeriodo = false;
    c.stampaSoloTotale = true;
    c.intestazionePeriodo = QStringLiteral("2019");
    c.coloreTesto = QStringLiteral("#ff0000");
    c.coloreSfondo = QStringLiteral("yellow");
    return c;
}

} // namespace

// QtTest runs each private slot as a test of its own, in the order of declaration. A slot ending
// in "_data" is no test: it supplies the rows for the slot of the same name without the suffix, so
// factory runs once per row of factory_data.
class TestColonneReport : public QObject
{
    Q_OBJECT

private slots:
    void columnXml();
    void columnXmlReading();
    void columnReset();
    void listXml();
    void listReading();
    void eliminaColonna();
    void factory_data();
    void factory();
    void factoryTextColumns();
    void presets();
    void impostaColonna();
    void defaults();
};

// Checks the written form first and the round trip second, because a reader and a writer that
// share the same mistake would still agree with each other.
void TestColonneReport::columnXml()
{
    // A fresh column: the defaults are written as "-1", "1" and empty elements.
    const ColonnaReport fresh;
    const QDomElement element = fresh.ScriviInXml();
    QCOMPARE(element.tagName(), QStringLiteral("colonna"));
    QCOMPARE(ChildText(element, "idSerie"), QStringLiteral("-1"));
    QCOMPARE(ChildText(element, "ncd"), QStringLiteral("-1"));
    QCOMPARE(ChildText(element, "ncdIncrPeriodo"), QStringLiteral("-1"));
    QCOMPARE(ChildText(element, "visibile"), QStringLiteral("1"));
    QVERIFY(!element.firstChildElement(QStringLiteral("stampaSoloTotale")).isNull());
    // A false flag is written as an element without content, not as "0", whereas a true one is
    // written as "1" (see "visibile" above). The element itself has to be present, hence the two
    // separate checks.
    QVERIFY(!element.firstChildElement(QStringLiteral("stampaSoloTotale")).hasChildNodes());
    const QDomElement classes = element.firstChildElement(QStringLiteral("listaClassi"));
    QVERIFY(!classes.isNull());
    QVERIFY(!classes.hasChildNodes());
    // These two must be absent altogether, not merely empty. The dialog parameters are written by
    // the list, as listXml shows, and the segment text belongs to a run.
    QVERIFY(element.firstChildElement(QStringLiteral("ParametriDlgCC_default")).isNull());
    QVERIFY(element.firstChildElement(QStringLiteral("segmentoSerie")).isNull());

    // The children in their fixed order.
    QStringList names;
    // Walks the sibling elements, so the comparison below covers the order of the names and also
    // any element added or dropped between the 17 expected ones.
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    QCOMPARE(names, QStringList({"idColonna", "grColonna", "gr2Colonna", "idSerie", "ncd",
                                 "ncdIncrPeriodo", "visibile", "visualizzaTestoPeriodo",
                                 "stampaSoloTotale", "nomeColonna", "intestazione1",
                                 "intestazione2", "intestazione3", "intestazionePeriodo",
                                 "coloreSfondo", "coloreTesto", "listaClassi"}));

    ColonnaReport back;
    back.LeggiDaXml(element);
    QCOMPARE(back, fresh);

    // Every stored field comes back; the run's segment texts are not stored.
    ColonnaReport filled = Filled();
    // Set here and not in Filled, because this value must get lost on the way through the XML
    // while all the others survive.
    filled.segmentoSerie = QStringLiteral("S1");
    QDomDocument holder;
    // The written element belongs to another document, so a deep copy is imported before it is
    // appended. Without the deep flag the copy would have no children to read.
    holder.appendChild(holder.importNode(filled.ScriviInXml(), true));
    ColonnaReport read;
    read.LeggiDaXml(holder.documentElement());
    // Turns the source into the expected result: the stored fields as they were and the segment
    // text empty.
    filled.segmentoSerie.clear();
    QCOMPARE(read, filled);
    // Exactly four classes come back only because the target started with an empty list; reading
    // adds to the classes already held, as columnXmlReading shows.
    QCOMPARE(read.listaClassi,
             QStringList({"ACTUAL_PREVYEAR", "duration", "actual-amount", "previous-year"}));
}

// Covers input that the writer would not produce: a wrapped column, missing children, class
// entries with another name, repeated reading and a null node.
void TestColonneReport::columnXmlReading()
{
    // A holder with a nested "colonna" reads that one; the node itself otherwise.
    const Stored nested("<h><colonna><idColonna>BUDGET</idColonna></colonna></h>");
    ColonnaReport a;
    a.LeggiDaXml(nested);
    QCOMPARE(a.idColonna, QStringLiteral("BUDGET"));

    // Leaves out "idSerie" and "visibile" on purpose, so that the target's own values for them can
    // be checked afterwards.
    const Stored plain("<colonna><grColonna>PL</grColonna><ncd>16003</ncd>"
                       "<listaClassi><classe>a</classe><x>b</x><classe/></listaClassi>"
                       "</colonna>");
    ColonnaReport b;
    b.LeggiDaXml(plain);
    QCOMPARE(b.grColonna, QStringLiteral("PL"));
    QCOMPARE(b.ncd, 16003);
    // A missing child leaves its field as it was.
    QCOMPARE(b.idSerie, -1);
    // The flag is true in a fresh column, so an absent element is not taken for false. An element
    // that is present but empty is a different case: that is how a false flag is stored.
    QVERIFY(b.visibile);
    // Entries read whatever their name; an empty one is no class.
    QCOMPARE(b.listaClassi, QStringList({"a", "b"}));
    // Reading again adds the classes once more.
    b.LeggiDaXml(plain);
    // A caller who reads into a column that already has classes gets both sets, here two plus two.
    // To replace them, start from a fresh column.
    QCOMPARE(b.listaClassi, QStringList({"a", "b", "a", "b"}));

    // Starts from a filled column, since a reader that reset the fields on a null node would go
    // unnoticed with a fresh one.
    ColonnaReport c = Filled();
    const ColonnaReport before = c;
    c.LeggiDaXml(QDomNode());
    QCOMPARE(c, before);
}

// Reset clears the state of a run, the last page and the read-only flag, and leaves the definition
// of the column alone. Both sides are checked, because clearing too much would lose the user's
// column settings.
void TestColonneReport::columnReset()
{
    ColonnaReport c = Filled();
    c.lastPage = 3;
    c.soloLettura = true;
    c.Reset();
    QCOMPARE(c.lastPage, 0);
    QVERIFY(!c.soloLettura);
    QCOMPARE(c.idColonna, QStringLiteral("ACTUAL_PREVYEAR"));
    QCOMPARE(c.ncd, 16034);
}

void TestColonneReport::listXml()
{
    // Even an empty list writes its container element, followed by the dialog parameters as the
    // next sibling. The container matters to the reader, which looks for the columns inside it.
    ListaColonneReport empty;
    const QDomElement element = empty.ScriviInXml();
    QCOMPARE(element.tagName(), QStringLiteral("datiColonneReport"));
    const QDomElement list = element.firstChildElement();
    QCOMPARE(list.tagName(), QStringLiteral("listaColonneReport"));
    QVERIFY(!list.hasChildNodes());
    QCOMPARE(list.nextSiblingElement().tagName(), QStringLiteral("ParametriDlgCC_default"));

    ListaColonneReport three;
    // The three differ in group, in changed fields and in visibility, so the round trip covers a
    // plain, a filled and a hidden column, and their order too.
    three.colonne = {Made("VIRTUAL_DESCRIPTION", "BALANCE"), Filled(),
                     Made("TEXT_COLUMN::Notes", "NOTES", false)};
    QDomDocument holder;
    holder.appendChild(holder.importNode(three.ScriviInXml(), true));
    ListaColonneReport back;
    // Starts with a column that is not in the XML. The result must be three columns and not four,
    // which shows that reading a list replaces its content.
    back.colonne = {Made("ACTUAL", "PL")};
    // The holder document itself and its element read alike.
    back.LeggiDaXml(holder);
    QCOMPARE(back.colonne, three.colonne);
    // The second read again gives three columns, not six. The class list of a single column
    // behaves differently and grows on repeated reading.
    back.LeggiDaXml(holder.documentElement());
    QCOMPARE(back.colonne, three.colonne);
}

// Covers the odd inputs of the list reader and separates two cases that are easy to mix up: an
// element without a column container empties the list, whereas a null node leaves it alone.
void TestColonneReport::listReading()
{
    // Without "listaColonneReport" the list is only emptied.
    ListaColonneReport list;
    list.colonne = {Made("ACTUAL", "PL")};
    list.LeggiDaXml(Stored("<datiColonneReport/>"));
    QVERIFY(list.colonne.isEmpty());

    // A comment between two columns reads as a default column.
    list.LeggiDaXml(Stored("<datiColonneReport><listaColonneReport>"
                           "<colonna><idColonna>A</idColonna></colonna><!-- x -->"
                           "<colonna><idColonna>B</idColonna></colonna>"
                           "</listaColonneReport></datiColonneReport>"));
    // The reader takes the child nodes one by one and not just the elements, so the comment
    // counts: column A, the comment, column B.
    QCOMPARE(list.colonne.size(), 3);
    QCOMPARE(list.colonne.at(0).idColonna, QStringLiteral("A"));
    QCOMPARE(list.colonne.at(1), ColonnaReport());
    QCOMPARE(list.colonne.at(2).idColonna, QStringLiteral("B"));

    // The stored base element is not read back.
    ListaColonneReport guarded;
    // Sets the flag on the list that is written and expects it to stay false in the list that
    // reads, so a read-only state does not travel with the stored data.
    list.soloLettura = true;
    QDomDocument holder;
    holder.appendChild(holder.importNode(list.ScriviInXml(), true));
    guarded.LeggiDaXml(holder);
    QVERIFY(!guarded.soloLettura);
    // The default column made from the comment is now written as an ordinary column, so three
    // columns come back from this document too.
    QCOMPARE(guarded.colonne.size(), 3);

    const ListaColonneReport before = guarded;
    // Nothing to read means nothing to change: the three columns stay, unlike with the bare
    // "datiColonneReport" element above.
    guarded.LeggiDaXml(QDomNode());
    QCOMPARE(guarded.colonne, before.colonne);
}

// Removal takes the first column that matches both kind and group, with case taken into account,
// and reports whether one was found.
void TestColonneReport::eliminaColonna()
{
    ListaColonneReport list;
    ColonnaReport first = Made("ACTUAL", "PL");
    // Marks one of two otherwise equal "ACTUAL/PL" columns. After the removal the remaining one
    // has an empty colour, which proves that the first went and the later one stayed.
    first.coloreTesto = QStringLiteral("first");
    list.colonne = {first, Made("ACTUAL", "BALANCE"), Made("ACTUAL", "PL")};
    QVERIFY(list.EliminaColonna(QStringLiteral("ACTUAL"), QStringLiteral("PL")));
    QCOMPARE(Pairs(list.colonne), QStringList({"ACTUAL/BALANCE", "ACTUAL/PL"}));
    QVERIFY(list.colonne.at(1).coloreTesto.isEmpty());
    // A lower-case kind and a kind that is not held both return false and leave the two remaining
    // columns in place.
    QVERIFY(!list.EliminaColonna(QStringLiteral("actual"), QStringLiteral("PL")));
    QVERIFY(!list.EliminaColonna(QStringLiteral("BUDGET"), QStringLiteral("PL")));
    QCOMPARE(list.colonne.size(), 2);

    // Resetting the list drops its columns, unlike the Reset of a single column, and leaves the
    // flag for opening the settings dialog switched on.
    list.Reset();
    QVERIFY(list.colonne.isEmpty());
    QVERIFY(list.apriDialogoImpostazioni);
}

// Each row gives a kind and a group with the values the factory must fill in. An empty class list
// means that the row makes no statement about the classes; factory then skips that comparison.
void TestColonneReport::factory_data()
{
    // The values streamed into a row are matched to these columns by position and type, so a new
    // column has to be added at the same place in each row below.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("header1");
    QTest::addColumn<bool>("period");
    QTest::addColumn<QStringList>("classes");

    // The three "ACTUAL" rows show what the group changes: the offset is 3 for "BALANCE" and 4 for
    // the others, and the class after the kind is "instant", "duration" or none for "NOTES".
    QTest::newRow("actual balance")
        << "ACTUAL"
        << "BALANCE" << 3 << "ACTUAL"
        << "Current"
        << "<none>" << true << QStringList{"ACTUAL", "instant", "actual-amount"};
    QTest::newRow("actual pl") << "ACTUAL"
                               << "PL" << 4 << "ACTUAL"
                               << "Current"
                               << "<none>" << true
                               << QStringList{"ACTUAL", "duration", "actual-amount"};
    QTest::newRow("actual notes") << "ACTUAL"
                                  << "NOTES" << 4 << "ACTUAL"
                                  << "Current"
                                  << "<none>" << true << QStringList{"ACTUAL", "actual-amount"};
    // For the two opening kinds the group makes no difference to the checked fields, so the loop
    // yields six rows with offset 0 for the amount and 5 for the percentage.
    for (const char *group : {"BALANCE", "PL", "NOTES"}) {
        QTest::addRow("opening %s", group) << "ACTUAL_OPENING" << group << 0 << "ACTUAL"
                                           << "Opening"
                                           << "<none>" << true << QStringList();
        QTest::addRow("opening perc %s", group)
            << "ACTUAL_OPENING_ROWPERCENTAGE" << group << 5 << "ACTUAL"
            << "% Opening"
            << "%" << false << QStringList();
    }
    // The offset of -1 equals that of a fresh column, and the virtual kinds show no period text.
    QTest::newRow("account") << "VIRTUAL_ACCOUNT"
                             << "PL" << -1 << "COLVIRTUAL"
                             << "Account"
                             << "<none>" << false
                             << QStringList{"VIRTUAL_ACCOUNT", "duration", "accountnr"};
    QTest::newRow("row perc") << "ACTUAL_ROWPERCENTAGE"
                              << "BALANCE" << 6 << "ACTUAL"
                              << "% Current (% of total row)"
                              << "%" << false << QStringList();
    QTest::newRow("foreign") << "ACTUAL_FOREIGNCURRENCY"
                             << "PL" << 4 << "ACTUAL"
                             << "Amount in account currency"
                             << "Acc. CY" << true
                             << QStringList{"ACTUAL_FOREIGNCURRENCY", "duration", "actual-amount",
                                            "foreign"};
    // The sign before the name and the header is not put together from parts: rows below have "±%"
    // in one and "%±" in the other, so both are spelled out per row.
    QTest::newRow("diff prev year")
        << "ACTUAL_DIFF_PREVYEAR"
        << "BALANCE" << 0 << "ACTUAL" << QString::fromUtf8("± Current - Previous Year")
        << QString::fromUtf8("±") << false
        << QStringList{"ACTUAL_DIFF_PREVYEAR", "instant", "actual-amount", "previous-year",
                       "difference"};
    // Same name as the previous-period kind; "%±" is not "±%".
    QTest::newRow("diffperc prev year")
        << "ACTUAL_DIFFPERC_PREVYEAR"
        << "PL" << 3 << "ACTUAL" << QString::fromUtf8("±% Current - Previous")
        << QString::fromUtf8("%±") << false << QStringList();
    QTest::newRow("prev2 diffperc")
        << "ACTUAL_PREVYEAR_DIFFPERC_PREV2YEARS"
        << "BALANCE" << 1 << "ACTUAL" << QString::fromUtf8("%± Previous Year - 2 Years")
        << QString::fromUtf8("%±") << false << QStringList();
    QTest::newRow("ytd") << "ACTUAL_YTD"
                         << "PL" << 4 << "ACTUAL"
                         << "YTD (Year To Date)"
                         << "YTD" << true << QStringList();
    QTest::newRow("budget") << "BUDGET"
                            << "BALANCE" << 3 << "BUDGET"
                            << "Budget (Current Period)"
                            << "Budget" << true
                            << QStringList{"BUDGET", "instant", "budget-amount"};
    QTest::newRow("budget diffperc actual")
        << "BUDGET_DIFFPERC_ACTUAL"
        << "PL" << 3 << "BUDGET" << QString::fromUtf8("±% Current - Budget")
        << QString::fromUtf8("±% Budget") << false
        << QStringList{"BUDGET_DIFFPERC_ACTUAL", "duration", "budget-perc", "difference"};
    QTest::newRow("budget diffperc prev year")
        << "BUDGET_DIFFPERC_PREVYEAR"
        << "BALANCE" << 1 << "BUDGET" << QString::fromUtf8("%± Previous Year - Budget Prev.Year")
        << "% Budget" << false << QStringList();
    // Unknown kinds, and the prefix in lower case, match no row.
    QTest::newRow("unknown") << "ACTUAL_SOMETHING"
                             << "BALANCE" << -1 << ""
                             << ""
                             << "<columnname>" << true
                             << QStringList{"ACTUAL_SOMETHING", "instant"};
    QTest::newRow("lower-case text")
        << "text_column::Notes"
        << "PL" << -1 << ""
        << ""
        << "<columnname>" << true << QStringList{"text_column::Notes", "duration"};
    // A group other than the three known ones adds no class, so the kind alone is left. The kind
    // is compared with case, hence "actual" gets none of the values of "ACTUAL".
    QTest::newRow("case differs") << "actual"
                                  << "OTHER" << -1 << ""
                                  << ""
                                  << "<columnname>" << true << QStringList{"actual"};
}

// Passes false for the visible flag, because a fresh column is already shown and a factory that
// ignored the argument would pass with true.
void TestColonneReport::factory()
{
    QFETCH(QString, kind);
    QFETCH(QString, group);
    QFETCH(QStringList, classes);
    const ColonnaReport c = ColonnaReport::CreaColonna(kind, group, nullptr, false);
    QCOMPARE(c.idColonna, kind);
    QCOMPARE(c.grColonna, group);
    QVERIFY(!c.visibile);
    QVERIFY(!c.stampaSoloTotale);
    // QTEST compares with the column of that name in the current data row, so these fields need no
    // QFETCH of their own.
    QTEST(c.ncdIncrPeriodo, "offset");
    QTEST(c.gr2Colonna, "family");
    QTEST(c.nomeColonna, "name");
    QTEST(c.intestazione1, "header1");
    QCOMPARE(c.intestazione2, QStringLiteral("<none>"));
    QTEST(c.visualizzaTestoPeriodo, "period");
    QFETCH(bool, period);
    QCOMPARE(c.intestazione3, period ? QStringLiteral("<period>") : QStringLiteral("<none>"));
    if (!classes.isEmpty())
        QCOMPARE(c.listaClassi, classes);
    // The factory sets the period offset but no series and no column number; these stay at -1 as
    // in a fresh column.
    QCOMPARE(c.idSerie, -1);
    QCOMPARE(c.ncd, -1);
}

// A text column is recognised by its prefix and takes its name from the rest of the kind:
// "TEXT_COLUMN::Notes" gives "Notes". The class list still holds the whole kind, followed by the
// class of the group.
void TestColonneReport::factoryTextColumns()
{
    const ColonnaReport notes = Made("TEXT_COLUMN::Notes", "PL");
    QCOMPARE(notes.nomeColonna, QStringLiteral("Notes"));
    QCOMPARE(notes.gr2Colonna, QStringLiteral("COLTEXT"));
    QVERIFY(!notes.visualizzaTestoPeriodo);
    QCOMPARE(notes.intestazione1, QStringLiteral("<columnname>"));
    QCOMPARE(notes.intestazione3, QStringLiteral("<none>"));
    QCOMPARE(notes.ncdIncrPeriodo, -1);
    QCOMPARE(notes.listaClassi, QStringList({"TEXT_COLUMN::Notes", "duration"}));

    // With nothing after the prefix there is no name to take, so the whole kind serves as the name
    // and the column still counts as a text column.
    const ColonnaReport bare = Made("TEXT_COLUMN::", "NOTES");
    QCOMPARE(bare.nomeColonna, QStringLiteral("TEXT_COLUMN::"));
    QCOMPARE(bare.gr2Colonna, QStringLiteral("COLTEXT"));
}

void TestColonneReport::presets()
{
    // The flag adds the two currency columns of the balance group, which explains 50 against 48.
    // All positions checked below refer to the full list.
    const QList<ColonnaReport> all = ListaColonneDisponibili(true, nullptr);
    QCOMPARE(all.size(), 50);
    const QList<ColonnaReport> single = ListaColonneDisponibili(false, nullptr);
    QCOMPARE(single.size(), 48);
    QVERIFY(!Pairs(single).contains("VIRTUAL_CURRENCY/BALANCE"));
    QVERIFY(!Pairs(single).contains("ACTUAL_FOREIGNCURRENCY/BALANCE"));
    // Spots of the offered order and shown flags.
    QCOMPARE(Pairs(all).mid(0, 6),
             QStringList({"VIRTUAL_ACCOUNT/BALANCE", "VIRTUAL_ACCOUNTGROUP/BALANCE",
                          "VIRTUAL_DESCRIPTION/BALANCE", "VIRTUAL_CURRENCY/BALANCE",
                          "ACTUAL_FOREIGNCURRENCY/BALANCE", "ACTUAL/BALANCE"}));
    // Indexes count from zero, whereas the row numbers in the comments count from one: index 25 is
    // row 26, the last of the balance group, and index 31 is row 32.
    QCOMPARE(Pairs(all).at(25), QStringLiteral("BUDGET_DIFFPERC_PREVYEAR/BALANCE"));
    QCOMPARE(Pairs(all).at(31), QStringLiteral("BUDGET/PL"));
    QCOMPARE(Pairs(all).at(48), QStringLiteral("ACTUAL_YTD/PL"));
    QCOMPARE(Pairs(all).at(49), QStringLiteral("VIRTUAL_DESCRIPTION/NOTES"));
    QVERIFY(!all.at(1).visibile);
    QVERIFY(all.at(7).visibile);  // opening
    QVERIFY(!all.at(8).visibile); // opening percentage
    QVERIFY(!all.at(47).visibile);
    QVERIFY(all.at(48).visibile);
    int shown = 0;
    for (const ColonnaReport &c : all)
        shown += c.visibile ? 1 : 0;
    // Rows 1, 3-8, 10, 11, 14, 15, 18, 21, 24 of the balance group (14), 27, 29-32, 35, 36,
    // 39, 42, 43, 46, 49 of the other (12), and the note: 14 + 12 + 1 = 27.
    QCOMPARE(shown, 27);
}

// The steps build on one another: the same list is carried through most of the test, so a step
// added or moved changes the positions expected later. The placing follows the offered list: the
// walk goes back from the new column's row to the nearest entry that is held, and the column goes
// right after it.
void TestColonneReport::impostaColonna()
{
    ListaColonneReport list;
    // An empty list: nothing held, the column is appended.
    QVERIFY(!list.EsisteColonna(QStringLiteral("ACTUAL"), QStringLiteral("BALANCE")));
    // The second query also looks at the flag. The two differ once a held column is switched off,
    // as further down.
    QVERIFY(!list.EsisteColonnaVisibile(QStringLiteral("ACTUAL"), QStringLiteral("BALANCE")));
    QVERIFY(list.ImpostaColonna(Made("ACTUAL", "BALANCE")));
    // Its predecessors are missing: the description goes at the end.
    QVERIFY(list.ImpostaColonna(Made("VIRTUAL_DESCRIPTION", "BALANCE")));
    QCOMPARE(Pairs(list.colonne), QStringList({"ACTUAL/BALANCE", "VIRTUAL_DESCRIPTION/BALANCE"}));

    // Starts again with the two columns in their offered order, which the steps that follow rely
    // on.
    list.colonne = {Made("VIRTUAL_DESCRIPTION", "BALANCE"), Made("ACTUAL", "BALANCE")};
    // Switching on a shown column changes nothing.
    QVERIFY(!list.ImpostaColonna(Made("ACTUAL", "BALANCE")));
    QCOMPARE(list.colonne.size(), 2);
    // The previous year goes right after the current amount.
    QVERIFY(list.ImpostaColonna(Made("ACTUAL_PREVYEAR", "BALANCE")));
    // The walk starts before row 14 and meets "ACTUAL" in row 6 as the nearest held entry at index
    // 1, so the new column lands at index 2.
    QCOMPARE(Pairs(list.colonne), QStringList({"VIRTUAL_DESCRIPTION/BALANCE", "ACTUAL/BALANCE",
                                               "ACTUAL_PREVYEAR/BALANCE"}));
    // Between them when the row percentage comes.
    QVERIFY(list.ImpostaColonna(Made("ACTUAL_ROWPERCENTAGE", "BALANCE")));
    // Its row lies between 6 and 14, so it too follows "ACTUAL" and takes index 2, which pushes
    // the previous year to index 3.
    QCOMPARE(Pairs(list.colonne).at(2), QStringLiteral("ACTUAL_ROWPERCENTAGE/BALANCE"));
    // The account, of any group, goes first.
    QVERIFY(list.ImpostaColonna(Made("VIRTUAL_ACCOUNT", "PL")));
    // This is a special case: the ordinary walk from row 27 would have met the previous year in
    // row 14 and put the account after it.
    QCOMPARE(Pairs(list.colonne).first(), QStringLiteral("VIRTUAL_ACCOUNT/PL"));
    // "PL" "ACTUAL" (preset row 30) follows the held "PL" "VIRTUAL_ACCOUNT" (row 27).
    QVERIFY(list.ImpostaColonna(Made("ACTUAL", "PL")));
    QCOMPARE(Pairs(list.colonne).at(1), QStringLiteral("ACTUAL/PL"));
    // Without any "PL" column held, the walk crosses into the balance group: the nearest held
    // entry before row 30 is "BALANCE" "ACTUAL_PREVYEAR" (row 14).
    list.EliminaColonna(QStringLiteral("VIRTUAL_ACCOUNT"), QStringLiteral("PL"));
    list.EliminaColonna(QStringLiteral("ACTUAL"), QStringLiteral("PL"));
    // A last column that the walk does not reach tells insertion after the predecessor from plain
    // appending: "ACTUAL/PL" has to land before it.
    list.colonne.append(Made("TEXT_COLUMN::End", "NOTES"));
    QVERIFY(list.ImpostaColonna(Made("ACTUAL", "PL")));
    QCOMPARE(Pairs(list.colonne),
             QStringList({"VIRTUAL_DESCRIPTION/BALANCE", "ACTUAL/BALANCE",
                          "ACTUAL_ROWPERCENTAGE/BALANCE", "ACTUAL_PREVYEAR/BALANCE", "ACTUAL/PL",
                          "TEXT_COLUMN::End/NOTES"}));
    list.EliminaColonna(QStringLiteral("TEXT_COLUMN::End"), QStringLiteral("NOTES"));
    QVERIFY(list.ImpostaColonna(Made("BUDGET", "BALANCE")));
    // BUDGET (row 18) follows ACTUAL_PREVYEAR (row 14), the nearest held entry before it.
    QCOMPARE(Pairs(list.colonne).indexOf("BUDGET/BALANCE"),
             Pairs(list.colonne).indexOf("ACTUAL_PREVYEAR/BALANCE") + 1);

    // Unknown kinds and text columns are appended.
    QVERIFY(list.ImpostaColonna(Made("ACTUAL_PREV2YEARS", "BALANCE")));
    // The walk needs a row to start from. A kind that the offered list does not contain has none,
    // so the end of the list is the only place left.
    QCOMPARE(Pairs(list.colonne).last(), QStringLiteral("ACTUAL_PREV2YEARS/BALANCE"));
    QVERIFY(list.ImpostaColonna(Made("TEXT_COLUMN::Notes", "BALANCE")));
    QCOMPARE(Pairs(list.colonne).last(), QStringLiteral("TEXT_COLUMN::Notes/BALANCE"));

    // Switching off keeps the column and clears only its flag.
    const int count = list.colonne.size();
    // The colour is a marker: it must not reach the held column, which shows that nothing but the
    // flag is taken over when a column is switched off.
    ColonnaReport off = Made("ACTUAL", "BALANCE", false);
    off.coloreTesto = QStringLiteral("red");
    QVERIFY(list.ImpostaColonna(off));
    QCOMPARE(list.colonne.size(), count);
    QVERIFY(list.EsisteColonna(QStringLiteral("ACTUAL"), QStringLiteral("BALANCE")));
    QVERIFY(!list.EsisteColonnaVisibile(QStringLiteral("ACTUAL"), QStringLiteral("BALANCE")));
    // indexOf would give -1 for a missing pair, but the check two lines up has already proved that
    // the column is held.
    const int at = Pairs(list.colonne).indexOf("ACTUAL/BALANCE");
    QVERIFY(list.colonne.at(at).coloreTesto.isEmpty());

    // The predecessor search crosses into the currency entries of the full list.
    ListaColonneReport currency;
    currency.colonne = {Made("VIRTUAL_CURRENCY", "BALANCE")};
    // The walk from "ACTUAL" in row 6 passes the foreign currency in row 5 and finds the currency
    // in row 4. That works only if the full list with the currency columns is used.
    const ColonnaReport before = currency.ColonnaPrecedente(Made("ACTUAL", "BALANCE"));
    QCOMPARE(before.idColonna, QStringLiteral("VIRTUAL_CURRENCY"));
    QCOMPARE(before.grColonna, QStringLiteral("BALANCE"));
    // The result carries the kind and the group but no name, so it serves as a key for finding the
    // held column and is no copy of it.
    QCOMPARE(before.nomeColonna, QString());
    // An empty kind stands for "no predecessor". Two cases lead to it: a kind that is not offered,
    // and the first row, which has nothing before it.
    QVERIFY(currency.ColonnaPrecedente(Made("NOPE", "BALANCE")).idColonna.isEmpty());
    QVERIFY(currency.ColonnaPrecedente(Made("VIRTUAL_ACCOUNT", "BALANCE")).idColonna.isEmpty());
}

// Without the two options five columns result. With both on, the currency pair joins the balance
// group before "ACTUAL", and the budget joins the "PL" group alone, which makes eight. The
// descriptions open each group in both cases.
void TestColonneReport::defaults()
{
    QCOMPARE(Pairs(ListaColonneDefault(false, false, nullptr)),
             QStringList({"VIRTUAL_DESCRIPTION/BALANCE", "ACTUAL/BALANCE", "VIRTUAL_DESCRIPTION/PL",
                          "ACTUAL/PL", "VIRTUAL_DESCRIPTION/NOTES"}));
    QCOMPARE(
        Pairs(ListaColonneDefault(true, true, nullptr)),
        QStringList({"VIRTUAL_DESCRIPTION/BALANCE", "VIRTUAL_CURRENCY/BALANCE",
                     "ACTUAL_FOREIGNCURRENCY/BALANCE", "ACTUAL/BALANCE", "VIRTUAL_DESCRIPTION/PL",
                     "ACTUAL/PL", "BUDGET/PL", "VIRTUAL_DESCRIPTION/NOTES"}));
    for (const ColonnaReport &c : ListaColonneDefault(true, true, nullptr))
        QVERIFY(c.visibile);
}

// Supplies main with a QCoreApplication, so the test needs no display. The moc output is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestColonneReport)
#include "tst_colonnereport.moc"
