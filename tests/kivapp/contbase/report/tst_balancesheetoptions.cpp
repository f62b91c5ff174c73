// The options of the balance sheet and of the cash book's income and expense report: their
// defaults over a document, both stored forms, what the readers do with odd input, and the
// two text catalogues.
#include "appglobals.h"
#include "contdoppia.h"
#include "datibasecartella.h"
#include "gruppiapplicazioni.h"
#include "impostazionibase.h"
#include "journalfixture.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "reportbilancioopzioni.h"
#include "reportbilanciotext.h"
#include "reportsempliceopzioni.h"
#include "reportsemplicetext.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QTest>
#include <QTextStream>

using namespace journaltest;

namespace {

// Saves the node with indent -1, which makes Qt add no whitespace, so two records can be compared
// as plain strings and a text can be cut at a chosen length.
QString Text(const QDomNode &node)
{
    QString text;
    QTextStream stream(&text);
    node.save(stream, -1);
    return text;
}

// Walks the direct child elements in document order. Text nodes are skipped and a repeated tag is
// listed each time, so the list checks order and duplicates as well as presence.
QStringList ChildNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

// A fixture that does not parse only raises a warning and the document is returned as it stands,
// so a typo in the XML shows up as a failed comparison later in the test.
QDomDocument Parse(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        qWarning("fixture XML does not parse");
    return document;
}

// The element with one child replaced (or added) by name and text.
QDomElement WithChild(const QDomElement &source, const QString &name, const QString &text)
{
    QDomDocument document;
    // QDom handles share their nodes, so a deep copy is edited; callers pass the same source again
    // and again in loops and count on it staying unchanged.
    QDomElement copy = document.importNode(source, true).toElement();
    document.appendChild(copy);
    QDomElement old = copy.firstChildElement(name);
    QDomElement child = document.createElement(name);
    // An empty text leaves the new element without any child node. That is the "present but empty"
    // case, which the readers treat differently from a missing element.
    if (!text.isEmpty())
        child.appendChild(document.createTextNode(text));
    // A replaced child keeps its place among its siblings; a new one goes to the end.
    if (old.isNull())
        copy.appendChild(child);
    else
        copy.replaceChild(child, old);
    return copy;
}

// Removes the first child of that name from a deep copy, so the source can serve the next round of
// a loop. With no such child the copy comes back complete.
QDomElement Without(const QDomElement &source, const QString &name)
{
    QDomDocument document;
    QDomElement copy = document.importNode(source, true).toElement();
    document.appendChild(copy);
    copy.removeChild(copy.firstChildElement(name));
    return copy;
}

using Bil = ReportBilancioOpzioni;

// Tag names of the flags, index for index the same as the members in BilFlag; an entry added to
// one table must go to the same place in the other. The list is alphabetical, and
// balanceXmlRoundTrip relies on the first nine being the ones written before the texts.
const char *const kBilBools[] = {
    "conData", "conImportiInDivisa", "conMovimentoConto", "conNumeriConto", "conNumeriPagina",
    "conPaginaIniziale", "conPercentuali", "conSaldiAZero", "conSaldoPrecedente",
    "dueClassiPerPagina", "perditaNeiPassivi", "stampaAttivi", "stampaCosti",
    "stampaFuoriBilancioAttivi", "stampaFuoriBilancioPassivi", "stampaPassivi", "stampaRicavi"};

// Gives a pointer to member, so one loop can read or set the same flag on several objects with
// r.*BilFlag(i). The index is not checked and must stay within 0 to 16.
bool Bil::*BilFlag(int i)
{
    bool Bil::*flags[] = {&Bil::conData, &Bil::conImportiInDivisa, &Bil::conMovimentoConto,
                          &Bil::conNumeriConto, &Bil::conNumeriPagina, &Bil::conPaginaIniziale,
                          &Bil::conPercentuali, &Bil::conSaldiAZero, &Bil::conSaldoPrecedente,
                          &Bil::dueClassiPerPagina, &Bil::perditaNeiPassivi, &Bil::stampaAttivi,
                          &Bil::stampaCosti, &Bil::stampaFuoriBilancioAttivi,
                          &Bil::stampaFuoriBilancioPassivi, &Bil::stampaPassivi,
                          &Bil::stampaRicavi};
    return flags[i];
}

// The text members in alphabetical order, for indexes 0 to 11. csFontName has to stay at index 0,
// because CompareBalance leaves it out by starting its loop at 1.
QString Bil::*BilText(int i)
{
    QString Bil::*texts[] = {&Bil::csFontName, &Bil::csInt_CurrentBil,
                             &Bil::csInt_CurrentBilPeriodo, &Bil::csInt_CurrentCE,
                             &Bil::csInt_CurrentCEPeriodo, &Bil::csInt_PrecBil,
                             &Bil::csInt_PrecCE, &Bil::csIntestazione1, &Bil::csIntestazione2,
                             &Bil::csIntestazione3, &Bil::csIntestazione4,
                             &Bil::csIntestazione4Periodo};
    return texts[i];
}
// Must equal the number of entries in BilText, since the loops use it as their only bound.
constexpr int kBilTexts = 12;

// Every flag turned over and every text set to a text of its own.
Bil FilledBalance()
{
    // Starts from the defaults, so turning each flag over makes it differ from a fresh object. A
    // reader that skips a flag then shows up as a difference.
    Bil r;
    for (int i = 0; i < 17; ++i)
        r.*BilFlag(i) = !(r.*BilFlag(i));
    // The index makes each text unique, so two swapped fields are noticed: csIntestazione1 is
    // entry 7 and gets "text 7 <&>". The characters <, & and > also force the writer to escape.
    for (int i = 0; i < kBilTexts; ++i)
        r.*BilText(i) = QStringLiteral("text %1 <&>").arg(i);
    // Key 9 holds "Profit" in the default labels, so the new word shows that a changed label is
    // stored.
    r.ccTesti.SetString(9, QStringLiteral("Gewinn"));
    r.ccMargini.SetMargin3(30.f);
    r.periodo.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20240331"));
    r.parametriReport.SetTestoFlags(QStringLiteral("XL;G2"));
    r.parametriStile.stileSelezionato = 4;
    r.lastPage = 3;
    r.csDescrizioneParametri = QStringLiteral("mine");
    return r;
}

// Compares flags, texts, period and last page; labels, margins and style are left to the callers.
// With withOwnOnly set it passes over conData, conNumeriPagina and the font name, which the
// numbered form does not carry.
void CompareBalance(const Bil &a, const Bil &b, bool withOwnOnly)
{
    for (int i = 0; i < 17; ++i) {
        if (withOwnOnly && (BilFlag(i) == &Bil::conData || BilFlag(i) == &Bil::conNumeriPagina))
            continue;
        QVERIFY2(a.*BilFlag(i) == b.*BilFlag(i), kBilBools[i]);
    }
    // Index 0 is csFontName, so starting at 1 leaves out just the font.
    for (int i = withOwnOnly ? 1 : 0; i < kBilTexts; ++i)
        QCOMPARE(a.*BilText(i), b.*BilText(i));
    QCOMPARE(a.periodo, b.periodo);
    QCOMPARE(a.lastPage, b.lastPage);
}

} // namespace

// The tests share no object between them: each one builds options, writes them as XML or as
// numbered fields, sometimes alters the record, and reads it into another object. Members are
// often set beforehand to a value the record does not hold, so a value that was read can be told
// from one that was left alone.
class TestBalanceSheetOptions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row, so no test
    // sees globals changed by another.
    void init()
    {
        QVERIFY(CreateAppGlobals());
        RegisterContDoppia();
        // A font name of the test's own, which the default options of both reports must pick up as
        // csFontName.
        ToolMgr::GetImpostazioni()->FontName = QStringLiteral("Test Sans");
    }
    void cleanup()
    {
        // Undoes init: the globals go, then the logic's registration is overwritten with an empty
        // one so that it does not outlast the test.
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    // Options built over a document take the first two headings from its base data and fill the
    // labels; options built without one leave both empty.
    void balanceDefaults()
    {
        JournalFile file;
        QVERIFY(file.Logic());
        // The base data is changed in a local object and handed back with SetDatiBase. This has to
        // come before the options are constructed, as their constructor is what picks up the
        // headings.
        DatiBaseCartella data = file.document->GetDatiBase();
        data.intestazione1 = QStringLiteral("H1");
        data.intestazione2 = QStringLiteral("H2");
        file.document->SetDatiBase(data, nullptr);

        const Bil options(file.document);
        QCOMPARE(options.csIntestazione1, QStringLiteral("H1"));
        QCOMPARE(options.csIntestazione2, QStringLiteral("H2"));
        QVERIFY(options.csIntestazione3.isEmpty() && options.csIntestazione4.isEmpty() &&
                options.csIntestazione4Periodo.isEmpty() && options.csInt_CurrentBil.isEmpty());
        QCOMPARE(options.parametriStile.stileSelezionato, 2);
        QCOMPARE(options.parametriStile.GetBuilders().size(), 6);
        // Up to key 12 the checked labels sit one below their catalogue code: key 12 is code 13
        // ("-.-") and key 9 is code 10 ("Profit").
        QCOMPARE(options.ccTesti.Valore(12), QStringLiteral("-.-"));
        QCOMPARE(options.ccTesti.Valore(9), QStringLiteral("Profit"));
        // Keys 13 to 20 follow the catalogue's codes 20-24 and 14-16.
        QCOMPARE(options.ccTesti.Valore(13), QStringLiteral("Classes off balance sheet"));
        // The order jumps here: keys 13 to 17 are codes 20 to 24, so 17 is code 24, then key 18
        // goes back to code 14 and key 20 is code 16.
        QCOMPARE(options.ccTesti.Valore(17), QStringLiteral("Total off balance sheet liabilities"));
        QCOMPARE(options.ccTesti.Valore(18), QStringLiteral("Budget"));
        QCOMPARE(options.ccTesti.Valore(20), QStringLiteral("Profit & Loss Statement"));
        QCOMPARE(options.ccTesti.count(), 20);
        // The second map starts as an equal copy of the first.
        QCOMPARE(options.ccTestiOri, options.ccTesti);
        QCOMPARE(options.csFontName, QStringLiteral("Test Sans"));
        QVERIFY(options.stampaAttivi && options.perditaNeiPassivi && options.conMovimentoConto &&
                options.conPercentuali && options.conImportiInDivisa);
        QVERIFY(!options.conSaldiAZero && !options.dueClassiPerPagina && !options.conData);
        // The section options say "no" to excluding accounts.
        QVERIFY(!options.parametriReport.GetEscludiConti().value);

        // Without a document there are no headings to take and the label maps have no entries.
        const Bil bare;
        QVERIFY(bare.csIntestazione1.isEmpty() && bare.csIntestazione2.isEmpty());
        QCOMPARE(bare.ccTesti.count(), 0);
        QCOMPARE(bare.ccTestiOri.count(), 0);
    }

    // Pins the order of the written elements as well as their values, then reads them back both
    // directly and through a parent element.
    void balanceXmlRoundTrip()
    {
        const Bil filled = FilledBalance();
        const QDomElement written = filled.ScriviInXml();
        // The expected order is nine flags, twelve texts, eight flags and seven composite members,
        // 36 elements in all. Flags and texts together are alphabetical, which is why the "cs"
        // texts fall between the "con" flags and "dueClassiPerPagina".
        QStringList expected;
        for (int i = 0; i < 9; ++i)
            expected << QLatin1String(kBilBools[i]);
        for (const char *text : {"csFontName", "csInt_CurrentBil", "csInt_CurrentBilPeriodo",
                                 "csInt_CurrentCE", "csInt_CurrentCEPeriodo", "csInt_PrecBil",
                                 "csInt_PrecCE", "csIntestazione1", "csIntestazione2",
                                 "csIntestazione3", "csIntestazione4", "csIntestazione4Periodo"})
            expected << QLatin1String(text);
        for (int i = 9; i < 17; ++i)
            expected << QLatin1String(kBilBools[i]);
        expected << "parametriReport" << "ccMargini" << "ccTesti" << "ccTestiOri" << "periodo"
                 << "parametriStile" << "ParametriDlgCC_default";
        QCOMPARE(ChildNames(written), expected);

        // A default object differs from the filled one in every flag and text, so agreement after
        // the read can only come from the record.
        Bil read;
        read.LeggiDaXml(written);
        CompareBalance(read, filled, false);
        QCOMPARE(read.ccTesti.Valore(9), QStringLiteral("Gewinn"));
        QCOMPARE(read.ccMargini.GetMargin3(), 30.f);
        QCOMPARE(read.parametriReport.GetTestoFlags(), QStringLiteral("XL;G2"));
        QCOMPARE(read.parametriStile.stileSelezionato, 4);
        // Writing the result again also covers the members that CompareBalance does not look at,
        // such as the original labels.
        QCOMPARE(Text(read.ScriviInXml()), Text(written));

        // The element may also be given through its parent.
        QDomDocument holder;
        // The reader must find the options element by itself when it is handed the enclosing one.
        QDomElement parent = holder.createElement(QStringLiteral("parametri"));
        holder.appendChild(parent);
        parent.appendChild(holder.importNode(written, true));
        Bil viaParent;
        viaParent.LeggiDaXml(parent);
        CompareBalance(viaParent, filled, false);
    }

    // Three cases are kept apart throughout: a missing element leaves the member alone, an empty
    // one clears it, and one with text sets it.
    void balanceXmlReading()
    {
        const QDomElement written = Bil().ScriviInXml();
        // A record without flag elements: every flag keeps its value; any text reads true.
        for (int i = 0; i < 17; ++i) {
            Bil options;
            const bool before = options.*BilFlag(i);
            options.LeggiDaXml(Without(written, QLatin1String(kBilBools[i])));
            QCOMPARE(options.*BilFlag(i), before);
            // The content is not interpreted: "0", "false" and even a single blank count as text
            // and switch the flag on.
            for (const char *text : {"0", "false", " "}) {
                Bil read;
                // Cleared first because some flags, perditaNeiPassivi for one, start out true and
                // would pass without being read.
                read.*BilFlag(i) = false;
                read.LeggiDaXml(WithChild(written, QLatin1String(kBilBools[i]),
                                          QLatin1String(text)));
                QVERIFY2(read.*BilFlag(i), kBilBools[i]);
            }
        }
        // No "parametriReport": the section flags stay; an empty one clears them.
        Bil kept;
        // A value to lose: it must survive the record without the element and then be wiped by the
        // one with an empty element.
        kept.parametriReport.SetTestoFlags(QStringLiteral("XL"));
        kept.LeggiDaXml(Without(written, QStringLiteral("parametriReport")));
        QCOMPARE(kept.parametriReport.GetTestoFlags(), QStringLiteral("XL"));
        kept.LeggiDaXml(WithChild(written, QStringLiteral("parametriReport"), QString()));
        QCOMPARE(kept.parametriReport.GetTestoFlags(), QString());
        // The label maps merge.
        Bil merged;
        // The record below holds key 9 only. Key 3 must therefore survive, which shows that
        // reading adds to the map and does not replace it.
        merged.ccTesti.SetString(3, QStringLiteral("mine"));
        merged.LeggiDaXml(Parse(QStringLiteral("<ReportBilancioOpzioni><ccTesti><ContCampo><cc>"
                                               "<nrColonna>9</nrColonna><valore>Gain</valore>"
                                               "</cc></ContCampo></ccTesti>"
                                               "</ReportBilancioOpzioni>"))
                              .documentElement());
        QCOMPARE(merged.ccTesti.Valore(3), QStringLiteral("mine"));
        QCOMPARE(merged.ccTesti.Valore(9), QStringLiteral("Gain"));
        // A null node changes nothing.
        Bil same = FilledBalance();
        // Compared with a second, freshly filled object, since no snapshot of this one is taken.
        same.LeggiDaXml(QDomNode());
        CompareBalance(same, FilledBalance(), false);
    }

    // Each row names the child to replace and its new content. Content that parses as XML becomes
    // a nested element, anything else a plain text node.
    void balanceBadInput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // 1 << 20 is 1,048,576 characters, and the whole heading must come through uncut.
        QTest::newRow("huge header") << "csIntestazione3" << QString(1 << 20, QLatin1Char('x'));
        // Well formed XML with an impossible date, month 13 and day 45, so the period's reader
        // gets it and not the parser.
        QTest::newRow("period 2024-13-45")
            << "periodo"
            << "<DatiSelezionaPeriodo><csPeriodo_DataInizio>2024-13-45</csPeriodo_DataInizio>"
               "<periodoSpecificato>1</periodoSpecificato></DatiSelezionaPeriodo>";
        QTest::newRow("period abc")
            << "periodo" << "<DatiSelezionaPeriodo><csPeriodo_DataFine>abc</csPeriodo_DataFine>"
                            "</DatiSelezionaPeriodo>";
        QTest::newRow("negative margin")
            << "ccMargini"
            << "<ContCampo><cc><nrColonna>1</nrColonna><valore>-50</valore></cc></ContCampo>";
        QTest::newRow("huge margin")
            << "ccMargini"
            << "<ContCampo><cc><nrColonna>3</nrColonna><valore>1000000000</valore></cc>"
               "</ContCampo>";
        // Does not parse, so it reaches the style reader as escaped text inside the element.
        QTest::newRow("garbled style") << "parametriStile" << "<datiStileReport><stileSel";
        QTest::newRow("style text") << "parametriStile" << "nonsense";
    }

    // One bad child must not disturb its neighbours, and whatever was made of it has to be stable
    // when it is written and read once more.
    void balanceBadInput()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        const Bil filled = FilledBalance();
        // The good child is taken out first, so that the bad one appended below is the only one of
        // its name.
        QDomElement source = Without(filled.ScriviInXml(), name);
        // New nodes have to come from the document that owns the element they are added to; for
        // the same reason the parsed content goes through importNode.
        QDomDocument document = source.ownerDocument();
        QDomElement child = document.createElement(name);
        QDomDocument inner;
        if (inner.setContent(text))
            child.appendChild(document.importNode(inner.documentElement(), true));
        else
            child.appendChild(document.createTextNode(text));
        source.appendChild(child);
        Bil read;
        read.LeggiDaXml(source);
        // Only the "huge header" row replaces this heading; in the other rows it must still hold
        // the filled text.
        if (name == QLatin1String("csIntestazione3"))
            QCOMPARE(read.csIntestazione3.size(), 1 << 20);
        else
            QCOMPARE(read.csIntestazione3, filled.csIntestazione3);
        QCOMPARE(read.csIntestazione1, filled.csIntestazione1);
        QCOMPARE(read.stampaAttivi, filled.stampaAttivi);
        // What was read writes again and reads back the same.
        Bil again;
        // Compared with what was read and not with the filled record, because the test does not
        // fix what a bad value turns into, only that it no longer changes.
        again.LeggiDaXml(read.ScriviInXml());
        QCOMPARE(Text(again.ScriviInXml()), Text(read.ScriviInXml()));
    }

    // Every child missing in turn leaves its member as it was and reads all the others.
    void balanceEveryChildMissing()
    {
        const Bil filled = FilledBalance();
        const QDomElement written = filled.ScriviInXml();
        // The same order as BilText, since the loop below matches a tag to its member by index.
        const QStringList texts = {"csFontName", "csInt_CurrentBil", "csInt_CurrentBilPeriodo",
                                   "csInt_CurrentCE", "csInt_CurrentCEPeriodo", "csInt_PrecBil",
                                   "csInt_PrecCE", "csIntestazione1", "csIntestazione2",
                                   "csIntestazione3", "csIntestazione4", "csIntestazione4Periodo"};
        // Composite members such as "periodo" are dropped in their turn too; for those no flag or
        // text matches the name, so all of them must have been read.
        for (const QString &name : ChildNames(written)) {
            Bil read;
            // "before" is neither a default nor a filled text, so a member that was kept cannot be
            // mistaken for one that was read.
            for (int i = 0; i < kBilTexts; ++i)
                read.*BilText(i) = QStringLiteral("before");
            // Its flags are the defaults, each the opposite of the filled one, so for flags too
            // the two outcomes differ.
            const Bil before = read;
            read.LeggiDaXml(Without(written, name));
            for (int i = 0; i < 17; ++i) {
                const bool want = name == QLatin1String(kBilBools[i]) ? before.*BilFlag(i)
                                                                      : filled.*BilFlag(i);
                QVERIFY2(read.*BilFlag(i) == want, qPrintable(name + QLatin1Char(' ') + kBilBools[i]));
            }
            for (int i = 0; i < kBilTexts; ++i) {
                const QString want = name == texts.at(i) ? QStringLiteral("before")
                                                         : filled.*BilText(i);
                QVERIFY2(read.*BilText(i) == want, qPrintable(name + QLatin1Char(' ') + texts.at(i)));
            }
        }
    }

    // A bool element is true for any text that is not empty: "0", "false" and a blank too.
    void balanceBoolTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("false") << "false" << true;
        QTest::newRow("blank") << " " << true;
        // WithChild adds no text node for an empty text, so the element is there without content
        // and the flag becomes false.
        QTest::newRow("empty") << "" << false;
    }

    void balanceBoolTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        Bil base;
        for (int i = 0; i < 17; ++i) {
            Bil read;
            // Starts at the opposite of the expected value, so the check passes only if the reader
            // really assigned the flag.
            read.*BilFlag(i) = !expected;
            read.LeggiDaXml(WithChild(base.ScriviInXml(), QLatin1String(kBilBools[i]), text));
            QVERIFY2(read.*BilFlag(i) == expected, kBilBools[i]);
        }
    }

    // The parent of the element reads as the element. A text cut in the middle does not
    // parse; what the parser kept of it reads like an element whose later children are
    // missing: the flags it holds are read, the others stay as they were.
    void balanceParentAndCutElement()
    {
        const Bil filled = FilledBalance();
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("Composition"));
        document.appendChild(parent);
        // The wrapper's tag differs from the one in balanceXmlRoundTrip; its name plays no part in
        // finding the element.
        parent.appendChild(document.importNode(filled.ScriviInXml(), true));
        Bil fromParent;
        fromParent.LeggiDaXml(parent);
        QCOMPARE(Text(fromParent.ScriviInXml()), Text(filled.ScriviInXml()));

        // Text writes no line breaks or indentation, so half its length falls somewhere among the
        // elements.
        const QString whole = Text(filled.ScriviInXml());
        QDomDocument cut;
        // The parse must fail and still leave a partial tree in the document; the rest of the test
        // reads that tree.
        QVERIFY(!cut.setContent(whole.left(whole.size() / 2)));
        const QStringList kept = ChildNames(cut.documentElement());
        // Guards the test itself: the partial tree must hold at least the first flag and lack some
        // later elements, or the loop below would have only one kind of case to check.
        QVERIFY(kept.contains(QLatin1String("conData")));
        QVERIFY(kept.size() < ChildNames(filled.ScriviInXml()).size());
        Bil read;
        const Bil before = read;
        read.LeggiDaXml(cut.documentElement());
        // Each flag falls into one of three cases: kept whole and equal to the filled value,
        // missing and still at its default, or the last element kept, which is left unchecked.
        for (int i = 0; i < 17; ++i) {
            // The last element the parser kept may be the one cut: its text is not checked.
            if (kept.contains(QLatin1String(kBilBools[i])) && kept.last() != kBilBools[i])
                QVERIFY2(read.*BilFlag(i) == filled.*BilFlag(i), kBilBools[i]);
            else if (!kept.contains(QLatin1String(kBilBools[i])))
                QVERIFY2(read.*BilFlag(i) == before.*BilFlag(i), kBilBools[i]);
        }
        // What was read lays out as any record does.
        Bil again;
        again.LeggiDaXml(read.ScriviInXml());
        QCOMPARE(Text(again.ScriviInXml()), Text(read.ScriviInXml()));
    }

    // Far more labels than the 20 the defaults define; they must be read without disturbing the
    // known keys.
    void balanceManyLabels()
    {
        QString xml = QStringLiteral("<ReportBilancioOpzioni><ccTesti><ContCampo>");
        // arg replaces both places marked %1 with the same number, so key 12 carries the text
        // "t12".
        for (int key = 1; key <= 10000; ++key)
            xml += QStringLiteral("<cc><nrColonna>%1</nrColonna><valore>t%1</valore></cc>").arg(key);
        xml += QStringLiteral("</ContCampo></ccTesti></ReportBilancioOpzioni>");
        Bil read;
        read.LeggiDaXml(Parse(xml).documentElement());
        QCOMPARE(read.ccTesti.Valore(12), QStringLiteral("t12"));
        // Only a lower bound: the 20 known keys must be there, and how many of the others are kept
        // is left open.
        QVERIFY(read.ccTesti.count() >= 20);
    }

    // The numbered form stores each member at a fixed offset from a base id given by the caller,
    // so several records can share one ContCampo. Here the base is 200.
    void balanceContCampo()
    {
        const Bil filled = FilledBalance();
        ContCampo fields;
        // With base 200, csIntestazione1 at offset 10 becomes field 210 and csIntestazione4Periodo
        // at offset 50 becomes field 250.
        filled.ScriviInContCampo(fields, 200);
        // Ids as the numbered form knows them.
        QCOMPARE(fields.Valore(210), filled.csIntestazione1);
        QCOMPARE(fields.Valore(214), filled.csInt_CurrentBil);
        QCOMPARE(fields.Valore(215), filled.csInt_PrecBil);
        QCOMPARE(fields.Valore(219), filled.csInt_CurrentCEPeriodo);
        QCOMPARE(fields.Valore(250), filled.csIntestazione4Periodo);
        // Offset 1 is lastPage, which the filled options set to 3.
        QCOMPARE(fields.GetInt(201), 3);
        // Filled turns perditaNeiPassivi (+26) off and conSaldiAZero (+35) on.
        QVERIFY(fields.Valore(226).isEmpty());
        QCOMPARE(fields.GetInt(235), 1);

        Bil read;
        // The font, conData and conNumeriPagina are not part of this form, so they are given
        // values of the reader's own that must still be there after the read.
        read.csFontName = QStringLiteral("Reader font");
        read.conData = true;
        read.conNumeriPagina = false;
        read.LeggiDaContCampo(fields, 200);
        CompareBalance(read, filled, true);
        QCOMPARE(read.csFontName, QStringLiteral("Reader font"));
        QVERIFY(read.conData);
        QVERIFY(!read.conNumeriPagina);
        QVERIFY(read.periodo.periodoSpecificato);

        // Flags that are false are no fields, so an empty record reads every flag false.
        Bil empty;
        // Unlike XML, where a missing element leaves the flag alone, a missing field here means
        // false, even for flags that start out true.
        empty.LeggiDaContCampo(ContCampo(), 200);
        for (int i = 0; i < 17; ++i) {
            if (BilFlag(i) != &Bil::conData && BilFlag(i) != &Bil::conNumeriPagina)
                QVERIFY2(!(empty.*BilFlag(i)), kBilBools[i]);
        }
    }

    // Numbered records as other versions or hands left them: texts in flag fields, huge texts,
    // a period out of range. Flags read by their number, texts as they are, nothing breaks.
    void contCampoBadInput()
    {
        // One record with base 100 is read by both kinds of options, which works because they
        // agree on offsets 10, 20 and 21 for the first heading and the first two print flags.
        ContCampo fields;
        // A text that is no number counts as 0, so the flag reads false even though it starts out
        // true; in XML the same text would read true.
        fields.SetString(120, QStringLiteral("abc"));  // stampaAttivi
        // Any number other than 0 switches the flag on, and it is written back as 1, as the last
        // check shows.
        fields.SetString(121, QStringLiteral("2"));    // stampaPassivi
        fields.SetString(110, QString(1 << 20, QLatin1Char('z')));
        // Offset 1100 plus the base 100, so this is field 1200.
        fields.SetString(1100 + 100, QStringLiteral("2024-13-45"));
        Bil balance;
        balance.LeggiDaContCampo(fields, 100);
        QVERIFY(!balance.stampaAttivi);
        QVERIFY(balance.stampaPassivi);
        QCOMPARE(balance.csIntestazione1.size(), 1 << 20);
        ReportSempliceOpzioni simple;
        simple.LeggiDaContCampo(fields, 100);
        QVERIFY(!simple.stampaConti);
        QVERIFY(simple.stampaCategorie);
        QCOMPARE(simple.csIntestazione1.size(), 1 << 20);
        // Both write again what they read.
        ContCampo again;
        balance.ScriviInContCampo(again, 100);
        QCOMPARE(again.Valore(110).size(), 1 << 20);
        QCOMPARE(again.GetInt(121), 1);
    }

    // The position in this array is the code, and the default labels are filled from these codes,
    // so a text that is moved or inserted would shift the labels of the report.
    void balanceCatalogue()
    {
        const char *const texts[] = {"Enhanced balance sheet",
                                     "Enhanced balance sheet per groups",
                                     "ASSETS",
                                     "TOTAL ASSETS",
                                     "LIABILITIES",
                                     "TOTAL LIABILITIES",
                                     "EXPENSES",
                                     "TOTAL EXPENSES",
                                     "REVENUES",
                                     "TOTAL REVENUE",
                                     "Profit",
                                     "Loss",
                                     "Profit and Loss",
                                     "-.-",
                                     "Budget",
                                     "Balance Sheet",
                                     "Profit & Loss Statement",
                                     "Attachements",
                                     "Clients",
                                     "Suppliers",
                                     "Classes off balance sheet",
                                     "Off balance sheet assets",
                                     "Total off balance sheet assets",
                                     "Off balance sheet liabilities",
                                     "Total off balance sheet liabilities"};
        for (int code = 0; code <= 24; ++code) {
            const ReportBilancioText entry(code);
            QCOMPARE(QString::fromLatin1(entry.sourceText), QString::fromLatin1(texts[code]));
            QCOMPARE(QString::fromLatin1(entry.context), QStringLiteral("ReportBilancioText"));
            QVERIFY(!entry.comment);
        }
        QCOMPARE(QString::fromLatin1(ReportBilancioText(17).msgId),
                 QStringLiteral("REP_NCD_TXT_ALLEGATI"));
        // The first codes beyond either end. The entry still has its context, but its source text
        // is null, which callers have to test for.
        for (int code : {-1, 25}) {
            const ReportBilancioText outside(code);
            QCOMPARE(QString::fromLatin1(outside.context), QStringLiteral("ReportBilancioText"));
            QVERIFY(!outside.sourceText);
        }
        QCOMPARE(ReportBilancioText(12, 7).n, 7);
    }

    // --- the income and expense report ---

    void simpleDefaults()
    {
        JournalFile file;
        const ReportSempliceOpzioni options(file.document);
        const QDomElement written = options.ScriviInXml();
        const QStringList names = ChildNames(written);
        // 23 plain members, flags and texts together, followed by the six composite ones listed
        // below.
        QCOMPARE(names.size(), 29);
        QStringList first23 = names.mid(0, 23);
        QStringList sorted = first23;
        // Sorting a copy and comparing it with the original checks the alphabetical order without
        // listing all 23 names.
        sorted.sort();
        QCOMPARE(first23, sorted);
        QCOMPARE(names.mid(23), QStringList({"ccMargini", "ccTesti", "ccTestiOri", "parametriStile",
                                             "periodo", "ParametriDlgCC_default"}));
        // A false flag is written as an empty element, not as "0", because the reader takes any
        // text for true.
        for (const QString &name : first23) {
            const QString text = written.firstChildElement(name).text();
            if (name == QLatin1String("stampaConti") || name == QLatin1String("stampaCategorie"))
                QCOMPARE(text, QStringLiteral("1"));
            else if (name == QLatin1String("csFontName"))
                QCOMPARE(text, QStringLiteral("Test Sans"));
            else
                QVERIFY2(text.isEmpty(), qPrintable(name));
        }
        // Labels for keys 1 to 14, so key 12 ("-.-") is entry 11. "Total" comes twice: key 4 is
        // among the result labels and key 8 follows "Estate".
        const char *const labels[] = {"Operating result", "Income", "Expenses", "Total",
                                      "Profit", "Loss", "Estate", "Total", "Estate increase",
                                      "Estate decrease", "%", "-.-", "Difference (Error)",
                                      "Budget"};
        QCOMPARE(options.ccTesti.count(), 14);
        for (int key = 1; key <= 14; ++key)
            QCOMPARE(options.ccTesti.Valore(key), QString::fromLatin1(labels[key - 1]));
        QCOMPARE(options.ccTestiOri, options.ccTesti);
        QCOMPARE(options.parametriStile.stileSelezionato, 2);
        QCOMPARE(options.parametriStile.GetBuilders().size(), 6);
        QVERIFY(!options.PeriodoSpecificato());
    }

    // Both period headings of the accounts table survive a composition save; an element of the
    // old writer, holding the first heading twice, leaves the second one as it was.
    void simplePeriodHeadings()
    {
        ReportSempliceOpzioni options;
        options.csInt_Conti_Importo1Periodo = QStringLiteral("Q1 start");
        options.csInt_Conti_Importo2Periodo = QStringLiteral("Q1 end");
        const QDomElement written = options.ScriviInXml();
        // Checked in the written element and not only after reading, because a writer that put the
        // first heading here would otherwise be harder to tell from a reader at fault.
        QCOMPARE(written.firstChildElement(QStringLiteral("csInt_Conti_Importo2Periodo")).text(),
                 QStringLiteral("Q1 end"));
        ReportSempliceOpzioni read;
        read.LeggiDaXml(written);
        QCOMPARE(read.csInt_Conti_Importo1Periodo, QStringLiteral("Q1 start"));
        QCOMPARE(read.csInt_Conti_Importo2Periodo, QStringLiteral("Q1 end"));

        // Both elements now hold "Q1 start", as the old writer left them.
        const QDomElement old =
            WithChild(written, QStringLiteral("csInt_Conti_Importo2Periodo"), "Q1 start");
        ReportSempliceOpzioni fromOld;
        // A second heading equal to the first is taken as that old duplicate and ignored, so the
        // value set here must remain.
        fromOld.csInt_Conti_Importo2Periodo = QStringLiteral("kept");
        fromOld.LeggiDaXml(old);
        QCOMPARE(fromOld.csInt_Conti_Importo1Periodo, QStringLiteral("Q1 start"));
        QCOMPARE(fromOld.csInt_Conti_Importo2Periodo, QStringLiteral("kept"));
    }

    // Carries one set of changed options through both stored forms, with the missing-flag rules of
    // the XML form checked in between.
    void simpleXmlAndContCampo()
    {
        ReportSempliceOpzioni options;
        // This flag starts out true, so it is the one that shows a false value surviving both
        // forms.
        options.stampaConti = false;
        options.finePaginaDopoConti = options.conBudget = options.conData = true;
        options.conNumeriPagina = options.conPercentuali = options.conMovimentoConto = true;
        options.csIntestazione1 = QStringLiteral("one");
        options.csIntestazione4Periodo = QStringLiteral("four p");
        options.csInt_Conti_Importo1 = QStringLiteral("start");
        options.csInt_Conti_Importo2 = QStringLiteral("end");
        options.csInt_Conti_Importo2Periodo = QStringLiteral("end p");
        options.csInt_Cat_Prec = QStringLiteral("prev");
        options.periodo.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20240630"));
        options.ccMargini.SetFitPrintable(true);
        options.parametriStile.stileSelezionato = 5;
        ReportSempliceOpzioni read;
        read.LeggiDaXml(options.ScriviInXml());
        // Comparing the written texts covers every stored member at once; the checks that follow
        // make sure the values themselves were not lost on both sides.
        QCOMPARE(Text(read.ScriviInXml()), Text(options.ScriviInXml()));
        QVERIFY(!read.stampaConti && read.finePaginaDopoConti && read.conBudget);
        QVERIFY(read.PeriodoSpecificato());
        QVERIFY(read.ccMargini.GetFitPrintable());
        QCOMPARE(read.parametriStile.stileSelezionato, 5);

        // A missing "conPercentuali" leaves the member; any text sets it.
        ReportSempliceOpzioni missing;
        // Set to true, then to false, so that each of the two reads has to give the opposite of
        // what a wrong reading would leave.
        missing.conPercentuali = true;
        missing.LeggiDaXml(Without(ReportSempliceOpzioni().ScriviInXml(), "conPercentuali"));
        QVERIFY(missing.conPercentuali);
        missing.conPercentuali = false;
        missing.LeggiDaXml(WithChild(ReportSempliceOpzioni().ScriviInXml(), "conPercentuali", "0"));
        QVERIFY(missing.conPercentuali);

        ContCampo fields;
        // With base 0 the field numbers are the offsets themselves.
        options.ScriviInContCampo(fields, 0);
        QCOMPARE(fields.Valore(19), QStringLiteral("end p"));
        QCOMPARE(fields.Valore(17), QStringLiteral("four p"));
        QCOMPARE(fields.Valore(16), QStringLiteral("prev"));
        // Offset 20 is stampaConti, which is off here. A false flag is written as no field at all,
        // so the value is empty and not "0".
        QVERIFY(fields.Valore(20).isEmpty());
        QCOMPARE(fields.GetInt(22), 1);
        QCOMPARE(fields.GetInt(37), 1);
        QCOMPARE(fields.GetInt(39), 1);
        QVERIFY(fields.Valore(33).isEmpty());
        ReportSempliceOpzioni back;
        // The font name is not stored in this form, so the reader keeps its own.
        back.csFontName = QStringLiteral("reader");
        back.LeggiDaContCampo(fields, 0);
        QCOMPARE(back.csInt_Conti_Importo2Periodo, QStringLiteral("end p"));
        QCOMPARE(back.csIntestazione4Periodo, QStringLiteral("four p"));
        // stampaConti goes from its default true to false only because its field is absent;
        // stampaCategorie stays true because its field was written.
        QVERIFY(!back.stampaConti && back.stampaCategorie && back.finePaginaDopoConti);
        QVERIFY(back.conData && back.conNumeriPagina && back.conBudget);
        QVERIFY(back.PeriodoSpecificato());
        QCOMPARE(back.csFontName, QStringLiteral("reader"));
        // The labels are not part of the numbered form, so reading adds none.
        QCOMPARE(back.ccTesti.count(), 0);
    }

    void simpleBadInput()
    {
        const ReportSempliceOpzioni base;
        const QDomElement written = base.ScriviInXml();
        for (const QString &name : ChildNames(written)) {
            ReportSempliceOpzioni read;
            // The record holds an empty csIntestazione2, so reading clears this text. It may
            // survive only in the round where that very element is missing.
            read.csIntestazione2 = QStringLiteral("before");
            read.LeggiDaXml(Without(written, name));
            if (name != QLatin1String("csIntestazione2"))
                QVERIFY(read.csIntestazione2.isEmpty());
            else
                QCOMPARE(read.csIntestazione2, QStringLiteral("before"));
        }
        ReportSempliceOpzioni huge;
        huge.LeggiDaXml(WithChild(written, "csIntestazione3", QString(1 << 20, QLatin1Char('y'))));
        QCOMPARE(huge.csIntestazione3.size(), 1 << 20);
        ReportSempliceOpzioni garbled;
        // WithChild stores this as a text node, so the record stays well formed and the style
        // reader finds text where it expects an element. The selected style then keeps its default
        // 2.
        garbled.LeggiDaXml(WithChild(written, "parametriStile", "<datiStile"));
        QCOMPARE(garbled.parametriStile.stileSelezionato, 2);
        ReportSempliceOpzioni period;
        // A bare date where the period's own elements are expected is ignored, and no period
        // counts as specified.
        period.LeggiDaXml(WithChild(written, "periodo", "2024-13-45"));
        QVERIFY(!period.PeriodoSpecificato());
    }

    void simpleCatalogue()
    {
        // Two entries share the source text "Total"; only their comments tell a translator which
        // total is meant, so both comments are checked.
        const ReportSempliceText categories(ReportSempliceText::REP_NCD_TXT_CAT_TOT);
        const ReportSempliceText accounts(ReportSempliceText::REP_NCD_TXT_CONTI_TOT);
        QCOMPARE(QString::fromLatin1(categories.sourceText), QStringLiteral("Total"));
        QCOMPARE(QString::fromLatin1(accounts.sourceText), QStringLiteral("Total"));
        QCOMPARE(QString::fromLatin1(categories.comment), QStringLiteral("Categories Total"));
        QCOMPARE(QString::fromLatin1(accounts.comment), QStringLiteral("Accounts Total"));
        // Codes and label keys differ here as well: "Operating result" is code 0 but key 1,
        // "Estate" is 7 in both, and "-.-" is code 13 but key 12.
        QCOMPARE(ReportSempliceText(0).GetText(), QStringLiteral("Operating result"));
        QCOMPARE(ReportSempliceText(7).GetText(), QStringLiteral("Estate"));
        QCOMPARE(ReportSempliceText(13).GetText(), QStringLiteral("-.-"));
        // 14 is the first code past the end, and as in the other catalogue it gives a context
        // without a source text.
        const ReportSempliceText outside(14);
        QCOMPARE(QString::fromLatin1(outside.context), QStringLiteral("ReportSempliceText"));
        QVERIFY(!outside.sourceText);
    }
};

// The application object has to exist before the tests run, and the runner's result becomes the
// exit code. The moc include after this function is needed because the Q_OBJECT class is defined
// in this source file and not in a header.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestBalanceSheetOptions>(argc, argv);
}

#include "tst_balancesheetoptions.moc"
