// The Swiss VAT return by the flat-rate method: its parameter record and XML element, the
// pre-check of the VatCodes table, the flat taxes at typed rates and at the rates the codes
// carry, the form with its two result variants, the texts of the three languages, the
// parameter dialog's lifecycle, and exported bytes broken in every way the effective method's
// tests know. The bytes are hand-written or the real export of a real book.
#include "kivtest.h"

#include "ivachreport.h"
#include "vatbook.h"

#include "applocaleinfo.h"
#include "cb_archiviato.h"
#include "cb_archiviato_parametri.h"
#include "contamsg.h"
#include "ivachdialoghi.h"
#include "kivclock.h"
#include "resocontoivach2011.h"
#include "resocontoivachasaldo2011.h"
#include "resocontoivachasaldoparam.h"
#include "xmlserialiser.h"

#include <QBuffer>
#include <QDomDocument>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <iterator>

using namespace ivachtest;

namespace {

// A VatCodes row of the hand-written bytes: code, Gr1, due.
struct Codice
{
    // Written as the VatCode cell. A report row belongs to this code when its Group is "_c_"
    // followed by the same text, so "C321" here pairs with "_c_C321" in the rows.
    const char *code;
    // The figures the code counts for, joined by semicolons: "200;321" puts its turnover into
    // figure 200 and into 321.
    const char *gr1;
    // True writes an IsDue cell of 1. False leaves the cell out of the row instead of writing a 0.
    bool due;
};

// AC2 bytes of a file of 2024 with the codes and the VatReport rows given as XML.
QByteArray Bytes(std::initializer_list<Codice> codes, const QByteArray &reportRows)
{
    // The FileInfo rows are what the tests later see outside the figures: "Flat Ltd" in the
    // heading, and 2024-01-01 to 2024-12-31 as the period line and as the bounds handed to the
    // parameter dialog. Changing them here breaks typedRates() and modificaParametri().
    QByteArray bytes =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AC2 version=\"1.0\">\n"
        "<Table ID=\"FileInfo\"><FieldList><Field ID=\"IdXml\"/><Field ID=\"Value\"/>"
        "<Field ID=\"ValueXml\"/></FieldList><RowList>\n"
        "<Row><IdXml>Company</IdXml><Value>Flat Ltd</Value></Row>\n"
        "<Row><IdXml>OpeningDate</IdXml><Value>01.01.2024</Value><ValueXml>2024-01-01</ValueXml></"
        "Row>\n"
        "<Row><IdXml>ClosureDate</IdXml><Value>31.12.2024</Value><ValueXml>2024-12-31</ValueXml></"
        "Row>\n"
        "</RowList></Table>\n"
        "<Table ID=\"VatCodes\"><FieldList><Field ID=\"VatCode\"/><Field ID=\"Gr1\"/>"
        "<Field ID=\"IsDue\"/></FieldList><RowList>\n";
    // The code and its figures go into the markup without escaping, so a text with an ampersand or
    // an angle bracket would make the whole document malformed.
    for (const Codice &code : codes) {
        bytes += QByteArray("<Row><VatCode>") + code.code + "</VatCode><Gr1>" + code.gr1 +
                 "</Gr1>" + (code.due ? "<IsDue>1</IsDue>" : "") + "</Row>\n";
    }
    // The rows come ready made from the caller. Cells are named by their tags, so a row may leave
    // out columns the field list declares; the tests use this to give an amount on one row and
    // none on another.
    bytes += "</RowList></Table>\n"
             "<Table ID=\"VatReport\"><FieldList><Field ID=\"Group\"/><Field ID=\"Gr\"/>"
             "<Field ID=\"VatTaxable\"/><Field ID=\"VatPosted\"/><Field ID=\"VatAmount\"/>"
             "<Field ID=\"VatDue\"/><Field ID=\"VatBalance\"/></FieldList><RowList>\n" +
             reportRows + "</RowList></Table>\n</AC2>\n";
    return bytes;
}

// The hand-written file of typed rates: C321 and C331 due, taxable 1000 and 500.
QByteArray TypedRates()
{
    // Neither row carries a posted or due tax and the "_tot_" row has no balance. Any tax in the
    // form must therefore come from the rates in the parameters, and the accounting's own total
    // comes out as 0.
    return Bytes({{"C321", "200;321", true}, {"C331", "200;331", true}},
                 "<Row><Group>_c_C321</Group><VatTaxable>1000</VatTaxable></Row>\n"
                 "<Row><Group>_c_C331</Group><VatTaxable>500</VatTaxable></Row>\n"
                 "<Row><Group>_tot_</Group></Row>\n");
}

// The hand-written file of a rate the code carries: C321 at 6.1 % on gross.
QByteArray RatesFromCodes()
{
    // The accounting has already booked the tax here: 6.1 % of 1000 is 61. The balance is -61
    // while the tax due is +61, so the payable amount and the accounting's total cancel out to a
    // difference of 0.
    return Bytes({{"C321", "200;321", true}},
                 "<Row><Group>_c_C321</Group><VatTaxable>1000</VatTaxable>"
                 "<VatPosted>-61</VatPosted><VatAmount>-61</VatAmount><VatDue>61</VatDue></Row>\n"
                 "<Row><Group>_tot_</Group><VatBalance>-61</VatBalance></Row>\n");
}

void TwoDecimals(ResocontoIvaChBase &plugin)
{
    // Tests that compare texts such as "61.00" need this before the calculation and before the
    // form is built, because amounts are rounded in the first and formatted in the second.
    plugin.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
}

// The texts of every cell of every table row whose cell at index 1 is the figure.
QStringList RowOf(const Report::BaseNode *root, const QString &figure)
{
    QStringList found;
    // Once a row is found the callback returns at once, so the first matching row wins and a later
    // one with the same figure can't replace it. Without a match the list stays empty, and the
    // callers' value(n) then gives an empty text instead of failing on the index.
    Walk(root, [&](const Report::BaseNode *node) {
        if (node->GetTag() != QLatin1String("tr") || !found.isEmpty())
            return;
        QStringList texts;
        for (const Report::BaseNode *cell : node->GetChildren())
            texts << cell->GetText();
        if (texts.size() > 1 && texts.at(1) == figure)
            found = texts;
    });
    return found;
}

// The form of records set directly.
Resoconto Form(ResocontoIvaChASaldo2011 &plugin, Report::DocumentNode &document)
{
    // Only the form is built: no bytes are read and no tax or total is calculated. The plug-in's
    // records and parameters must hold their final values before the call, which lets a test
    // choose amounts that no calculation would produce together.
    plugin.BuildVatReport(&document);
    Resoconto r;
    Read(&document, r);
    return r;
}

QString Element(const QDomElement &parent, const char *name)
{
    // A missing child gives a null element, whose text is empty, so the result is the same as for
    // an empty child. Tests that must tell the two apart ask isNull() themselves.
    return parent.firstChildElement(QLatin1String(name)).text();
}

QStringList ChildNames(const QDomElement &element)
{
    // Collects the direct child elements in document order, so a comparison with a list checks the
    // order of writing as well as the presence of each element.
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

QDomElement Parse(const QString &xml)
{
    static QDomDocument document; // the elements must outlive this call
    // Starting from an empty document keeps a text that fails to parse from leaving the previous
    // call's tree in place. The result of the parse is ignored: for broken markup the caller gets
    // whatever root there is, possibly a null element.
    document = QDomDocument();
    (void)document.setContent(xml);
    return document.documentElement();
}

// The dialog of the tests: records what it was given and answers with the rates given.
class ScriptedASaldo final : public ResocontoIvaChDialoghi
{
public:
    // The interface requires this one too. It answers false, as a cancelled dialog does, and
    // records nothing, so the call counter counts the flat-rate dialog alone.
    bool ModificaPeriodoEffettivo(DatiSelezionaPeriodo &, const DatiSelezionaPeriodo &,
                                  IReportPlugin *, QWidget *) override
    {
        return false;
    }
    // The locks come as a reference to an array of exactly four, in the order of the figures 321,
    // 331, 320, 330; a shorter or longer array would not compile.
    bool ModificaParametriASaldo(ResocontoIvaChASaldoParam &parameters,
                                 const DatiSelezionaPeriodo &bounds, const bool (&locked)[4],
                                 IReportPlugin *plugin, QWidget *) override
    {
        // Everything is recorded before the answer is decided, so a test can inspect a cancelled
        // call as well. The copy of the parameters is taken before any rate is typed: it holds
        // what the dialog was shown, not what it answered.
        ++calls;
        seen = parameters;
        seenBounds = bounds;
        seenPlugin = plugin;
        for (int i = 0; i < 4; ++i)
            seenLocked[i] = locked[i];
        if (!accept)
            return false;
        // A locked rate is left alone even if the test has typed one, as the real fields would
        // refuse it. With typed[0] = 9 and the first rate locked at 6.1, the answer stays 6.1.
        for (int i = 0; i < 4; ++i) {
            if (!locked[i] && typed[i] >= 0)
                parameters.SetAliquota(i, typed[i]);
        }
        // An empty start means that the test doesn't touch the period; the end is not looked at in
        // that case.
        if (!start.isEmpty())
            parameters.periodo.SetPeriodo(start, end);
        return true;
    }

    // False plays a dialog that is cancelled, which is the answer until a test changes it.
    bool accept = false;
    // One rate per figure, in the same order as the locks. A negative value means nothing was
    // typed, so that 0 remains usable as a typed rate.
    double typed[4] = {-1, -1, -1, -1};
    QString start;
    QString end;
    int calls = 0;
    ResocontoIvaChASaldoParam seen;
    DatiSelezionaPeriodo seenBounds;
    bool seenLocked[4] = {};
    IReportPlugin *seenPlugin = nullptr;
};

// Installs a dialog for the length of a block. QVERIFY and QCOMPARE leave a test function by
// returning, so restoring in the destructor also covers a test that fails halfway; otherwise later
// tests would be left with a pointer to a destroyed object. A null pointer is accepted and stands
// for no dialog installed.
class ScopedDialogs
{
public:
    explicit ScopedDialogs(ResocontoIvaChDialoghi *dialogs)
        : m_previous(SetResocontoIvaChDialoghi(dialogs))
    {
    }
    ~ScopedDialogs() { SetResocontoIvaChDialoghi(m_previous); }
    // A copy would put the previous dialog back a second time, at the end of its own life instead
    // of the block's.
    ScopedDialogs(const ScopedDialogs &) = delete;
    ScopedDialogs &operator=(const ScopedDialogs &) = delete;

private:
    // The dialog that was installed before, possibly null. It is only remembered for the
    // destructor, not owned.
    ResocontoIvaChDialoghi *m_previous;
};

using CodeRows = QVector<QStringList>; // Gr1, VatRate, AmountType, VatRateOnGross

} // namespace

// The private slots are the tests, and a slot ending in "_data" fills the rows for the slot of the
// same name. The plug-in is exercised at three depths: single steps on records set by hand, the
// form built from such records through Form(), and the whole run from AC2 bytes. When a run test
// fails, the tests of single steps help to tell a wrong calculation from a wrong cell.
class TestResocontoIvaChASaldo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        // The expected texts, such as 1'500.00, depend on these separators. Setting them here
        // makes the results independent of the locale of the machine. The object is shared by the
        // tests of the class until cleanupTestCase() deletes it.
        AppLocaleInfo *info = CreateAppLocaleInfo();
        QVERIFY(info);
        info->groupSeparator = QLatin1Char('\'');
        info->decimalPoint = QLatin1Char('.');
        info->dateFormat = QStringLiteral("dd.MM.yy");
    }

    void cleanupTestCase() { DeleteAppLocaleInfo(); }

    // ---- parameters ------------------------------------------------------------------------

    void parameterDefaults()
    {
        ResocontoIvaChASaldoParam record;
        // QCOMPARE allows doubles a relative error, which shrinks to nothing at zero, so the
        // defaults must be exactly 0.
        QCOMPARE(record.percentualeAliquota1, 0.0);
        QCOMPARE(record.percentualeAliquota2_2010, 0.0);
        QVERIFY(!record.periodo.periodoSpecificato);
        QVERIFY(record.apriDialogoImpostazioni);
        record.percentualeAliquota1 = 6.1;
        record.percentualeAliquota2 = 2.4;
        record.percentualeAliquota1_2010 = 6.0;
        record.percentualeAliquota2_2010 = 2.3;
        record.periodo.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20240630"));
        record.lastPage = 1;
        record.soloLettura = true;
        const ResocontoIvaChASaldoParam copy(record);
        QCOMPARE(copy, record);
        ResocontoIvaChASaldoParam assigned;
        assigned = record;
        QCOMPARE(assigned, record);
        QCOMPARE(assigned.periodo.GetDataFine(), QStringLiteral("20240630"));
        QCOMPARE(assigned.percentualeAliquota2_2010, 2.3);
        // The reset record must equal a newly made one, while the record assigned from it earlier
        // keeps its values: assignment has to copy the rates and the period, not share them.
        record.Reset();
        QCOMPARE(record, ResocontoIvaChASaldoParam());
        QVERIFY(record != assigned);
    }

    void parameterXmlRates_data()
    {
        // The stored text of a rate is not uniform: 0 becomes an empty text, 7, 10 and 100 have no
        // decimals, 8, 6.1 and 2.45 have six. The rows pin the text itself, so a change in the way
        // numbers are written shows up even if the value would read back the same.
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "";
        QTest::newRow("7") << 7.0 << "7";
        QTest::newRow("8") << 8.0 << "8.000000";
        QTest::newRow("6.1") << 6.1 << "6.100000";
        QTest::newRow("10") << 10.0 << "10";
        QTest::newRow("100") << 100.0 << "100";
        QTest::newRow("2.45") << 2.45 << "2.450000";
    }

    void parameterXmlRates()
    {
        QFETCH(double, rate);
        QFETCH(QString, text);
        ResocontoIvaChASaldoParam record;
        record.percentualeAliquota1 = rate;
        record.percentualeAliquota2 = rate;
        record.percentualeAliquota1_2010 = rate;
        record.percentualeAliquota2_2010 = rate;
        const QDomElement element = record.ScriviInXml();
        QCOMPARE(element.tagName(), QStringLiteral("resocontoIvaChASaldoParam"));
        // The four rates must go through the same formatting, so each is given the same value and
        // each element is checked against the same text.
        for (const char *name : {"percentualeAliquota1", "percentualeAliquota2",
                                 "percentualeAliquota1_2010", "percentualeAliquota2_2010"}) {
            const QDomElement child = element.firstChildElement(QLatin1String(name));
            QVERIFY(!child.isNull());
            QCOMPARE(child.text(), text);
            // For a rate of 0 the element is present but has no child node, not even an empty text
            // node.
            QCOMPARE(child.hasChildNodes(), !text.isEmpty());
        }
        ResocontoIvaChASaldoParam back;
        // The 99 must be replaced even by an empty element, which reads as 0. Had reading skipped
        // the empty text, the row "0" would find 99 here. A missing element behaves differently
        // and keeps the old value, as parameterXml() shows.
        back.percentualeAliquota1 = 99;
        back.LeggiDaXml(element);
        QCOMPARE(back.percentualeAliquota1, rate);
        QCOMPARE(back.percentualeAliquota2_2010, rate);
    }

    void parameterXml()
    {
        ResocontoIvaChASaldoParam record;
        record.percentualeAliquota1 = 6.1;
        record.percentualeAliquota2 = 2.4;
        record.percentualeAliquota1_2010 = 6.0;
        record.percentualeAliquota2_2010 = 2.3;
        record.periodo.SetPeriodo(QStringLiteral("20240401"), QStringLiteral("20240630"));
        record.csDescrizioneParametri = QStringLiteral("second quarter");
        record.lastPage = 1;
        const QDomElement element = record.ScriviInXml();
        // Writing keeps this fixed order, with the rates first and the period after them. Reading
        // doesn't depend on it, which the row "out of order" of parameterBadXml checks.
        QCOMPARE(ChildNames(element),
                 (QStringList{"percentualeAliquota1", "percentualeAliquota2",
                              "percentualeAliquota1_2010", "percentualeAliquota2_2010", "periodo",
                              "ParametriDlgCC_default"}));
        QCOMPARE(ChildNames(element.firstChildElement("periodo")),
                 QStringList{"DatiSelezionaPeriodo"});
        QCOMPARE(Element(element, "percentualeAliquota1_2010"), QStringLiteral("6"));

        // Written and read back, through the parent as the compositions store it, and the
        // element itself.
        QDomDocument holder;
        QDomElement parent = holder.createElement(QStringLiteral("RESOCONTOIVACHASALDO2011"));
        holder.appendChild(parent);
        // A node belongs to the document that created it, so the element is imported with its
        // whole subtree before it is appended to this one.
        parent.appendChild(holder.importNode(element, true));
        for (const QDomNode &node : {QDomNode(parent), QDomNode(element)}) {
            ResocontoIvaChASaldoParam back;
            back.LeggiDaXml(node);
            QCOMPARE(back, record);
            QCOMPARE(back.periodo.GetDataInizio(), QStringLiteral("20240401"));
            QCOMPARE(back.csDescrizioneParametri, QStringLiteral("second quarter"));
        }

        // A null node changes nothing; a missing rate keeps its value.
        ResocontoIvaChASaldoParam kept = record;
        kept.LeggiDaXml(QDomNode());
        QCOMPARE(kept, record);
        // The clone is deep, so removing a child from it leaves the original element complete.
        QDomElement partial = element.cloneNode(true).toElement();
        partial.removeChild(partial.firstChildElement(QStringLiteral("percentualeAliquota2")));
        ResocontoIvaChASaldoParam other;
        // 3.7 is neither the default 0 nor the written 2.4, so the comparison can tell a kept
        // value from one that was reset or read.
        other.percentualeAliquota2 = 3.7;
        other.LeggiDaXml(partial);
        QCOMPARE(other.percentualeAliquota2, 3.7);
        QCOMPARE(other.percentualeAliquota1, 6.1);
    }

    // Stored compositions that are broken: nothing crashes, what is readable is read.
    void parameterBadXml_data()
    {
        // The text to be damaged is written by the record itself and not typed here, so the cuts
        // follow any change of the stored format.
        ResocontoIvaChASaldoParam written;
        written.percentualeAliquota1 = 6.1;
        written.percentualeAliquota2 = 2.4;
        written.periodo.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20240331"));
        QDomDocument holder;
        holder.appendChild(holder.importNode(written.ScriviInXml(), true));
        const QString whole = QString::fromUtf8(XmlSerialiser::WriteDoc(holder));
        QTest::addColumn<QString>("xml");
        QTest::addColumn<double>("rate1"); // -1: unchanged (the record starts at 1.5)
        QTest::addColumn<double>("rate2");
        QTest::addColumn<QString>("start"); // the period's start, "keep" for unchanged
        // Cuts at 0, 37, 74 and so on, the first giving an empty text. What the parser still
        // delivers depends on where the cut falls, so these rows accept either the starting value
        // or a written one and make no demand on the period.
        for (int at = 0; at < whole.size(); at += 37)
            QTest::addRow("cut at %d", at) << whole.left(at) << -2.0 << -2.0 << "any";
        QTest::newRow("whole") << whole << 6.1 << 2.4 << "20240101";
        QTest::newRow("garbled tags")
            << QString(whole).replace("</percentualeAliquota1>", "</percentualeAliquota>") << -2.0
            << -2.0 << "any";
        // A text that is no number does not count as missing: it reads as 0 and replaces the 1.5.
        // The second rate has no element at all and keeps its 1.5.
        QTest::newRow("abc")
            << "<resocontoIvaChASaldoParam><percentualeAliquota1>abc</percentualeAliquota1>"
               "</resocontoIvaChASaldoParam>"
            << 0.0 << -1.0 << "keep";
        // 1 << 20 gives 1,048,576 nines, far beyond the range of a double. The rate read must
        // still be finite and larger than 1e40, so neither infinity nor a fall back to 0 passes.
        QTest::newRow("1 MB of digits")
            << "<resocontoIvaChASaldoParam><percentualeAliquota2>" + QString(1 << 20, '9') +
                   "</percentualeAliquota2></resocontoIvaChASaldoParam>"
            << -1.0 << -3.0 << "keep";
        // Given the parent, reading takes the first element of that name and ignores its siblings:
        // the rate is 4, not 5 and not a mixture.
        QTest::newRow("a second element")
            << "<x><resocontoIvaChASaldoParam><percentualeAliquota1>4</percentualeAliquota1>"
               "</resocontoIvaChASaldoParam><resocontoIvaChASaldoParam><percentualeAliquota1>5"
               "</percentualeAliquota1></resocontoIvaChASaldoParam></x>"
            << 4.0 << -1.0 << "keep";
        // The period comes before the rates, the second rate before the first, and the period has
        // no end date. Each value must still be found by name.
        QTest::newRow("out of order")
            << "<resocontoIvaChASaldoParam><periodo><DatiSelezionaPeriodo><csPeriodo_DataInizio>"
               "20240701</csPeriodo_DataInizio><periodoSpecificato>1</periodoSpecificato>"
               "</DatiSelezionaPeriodo></periodo><percentualeAliquota2>2.5</percentualeAliquota2>"
               "<percentualeAliquota1>6.2</percentualeAliquota1></resocontoIvaChASaldoParam>"
            << 6.2 << 2.5 << "20240701";
        // The rate is read although the period is missing, and the period keeps the dates of 2023
        // the record started with.
        QTest::newRow("no periodo")
            << "<resocontoIvaChASaldoParam><percentualeAliquota1>3</percentualeAliquota1>"
               "</resocontoIvaChASaldoParam>"
            << 3.0 << -1.0 << "keep";
        // -2 already serves as a code in the rate columns, so -2.5 stands for a rate read as -2:
        // the minus sign is kept and the value is not rejected.
        QTest::newRow("negative") << "<resocontoIvaChASaldoParam><percentualeAliquota1>-2"
                                     "</percentualeAliquota1></resocontoIvaChASaldoParam>"
                                  << -2.5 << -1.0 << "keep";
    }

    void parameterBadXml()
    {
        QFETCH(QString, xml);
        QFETCH(double, rate1);
        QFETCH(double, rate2);
        QFETCH(QString, start);
        ResocontoIvaChASaldoParam record;
        // Both rates start at 1.5 and the period at 2023, values that no row writes, so anything
        // left unchanged can be recognised.
        record.percentualeAliquota1 = 1.5;
        record.percentualeAliquota2 = 1.5;
        record.periodo.SetPeriodo(QStringLiteral("20230101"), QStringLiteral("20231231"));
        const QDomElement element = Parse(xml);
        record.LeggiDaXml(element);
        // -1: unchanged; -2: either unchanged or the value written; -3: very large;
        // -2.5: read as written (negative).
        const auto check = [](double value, double expected) {
            if (expected == -1.0)
                return value == 1.5;
            if (expected == -2.0)
                return value == 1.5 || value == 6.1 || value == 2.4 || value == 0.0;
            // isfinite() is needed beside the limit, because infinity is also greater than 1e40.
            if (expected == -3.0)
                return std::isfinite(value) && value > 1e40;
            if (expected == -2.5)
                return value == -2.0;
            return value == expected;
        };
        QVERIFY2(check(record.percentualeAliquota1, rate1),
                 qPrintable(QString::number(record.percentualeAliquota1)));
        QVERIFY2(check(record.percentualeAliquota2, rate2),
                 qPrintable(QString::number(record.percentualeAliquota2)));
        // Three cases: "keep" expects the starting date, "any" demands nothing, and every other
        // text is the date that must have been read.
        if (start == QLatin1String("keep"))
            QCOMPARE(record.periodo.GetDataInizio(), QStringLiteral("20230101"));
        else if (start != QLatin1String("any"))
            QCOMPARE(record.periodo.GetDataInizio(), start);
        // Whatever was read writes again.
        QVERIFY(!record.ScriviInXml().isNull());
    }

    // ---- pre-check -------------------------------------------------------------------------

    void preCheck_data()
    {
        // Each row gives the cells Gr1, VatRate, AmountType and VatRateOnGross per code, then the
        // expected outcome. The columns for message, row and column are compared when a message is
        // expected; with code -1 they are fillers.
        QTest::addColumn<CodeRows>("rows");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("code"); // ContaMsg code, -1 none
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("found"); // "1" per figure 321, 331, 320, 330
        QTest::addColumn<bool>("fromCodes");
        QTest::addColumn<double>("rate321");
        QTest::addColumn<double>("rate331");
        using namespace kiv::col;
        // An empty table passes, yet it leaves message 29 with row -1, since no row is to blame.
        // So a message alone doesn't mean that the check has failed: the return value decides.
        QTest::newRow("empty table")
            << CodeRows{} << true << 29 << -1 << 0 << "0000" << false << 0.0 << 0.0;
        // A row counts for one of the four figures at most. With "321;331" the flag of 321 is set
        // and that of 331 stays off, hence "1000" and not "1100".
        QTest::newRow("321;331") << CodeRows{{"321;331", "", "", ""}} << true << -1 << 0 << 0
                                 << "1000" << false << 0.0 << 0.0;
        QTest::newRow("3210 counts as 321") << CodeRows{{"3210", "0", "", ""}} << true << -1 << 0
                                            << 0 << "1000" << false << 0.0 << 0.0;
        // Rates are compared as numbers, so 2.4 and 2.40 agree although their texts differ.
        QTest::newRow("2.4 and 2.40") << CodeRows{{"331", "2.4", "", "1"}, {"331", "2.40", "", "1"}}
                                      << true << -1 << 1 << 0 << "0100" << true << 0.0 << 2.4;
        // The second code of 331 contradicts the first, so the check fails with message 28 at row
        // 1, and the rate noted stays the first one, 2.4. The true for fromCodes is overruled in
        // preCheck(), which expects the flag only together with a successful result.
        QTest::newRow("2.4 and 2.5")
            << CodeRows{{"331", "2.4", "", "1"}, {"331", "2.5", "", "1"}} << false << 28 << 1
            << int(VatCodes::VatRate) << "0100" << true << 0.0 << 2.4;
        // An amount type is refused on a code of the four figures even when its rate is 0; the
        // message points at the AmountType cell.
        QTest::newRow("320 rate 0 with amount type")
            << CodeRows{{"320", "0", "1", ""}} << false << 32 << 0 << int(VatCodes::AmountType)
            << "0010" << false << 0.0 << 0.0;
        // A rate other than 0 must be marked as calculated on gross. The 6.1 is noted all the same
        // before the check fails, as the expected rate shows.
        QTest::newRow("6.1 not on gross")
            << CodeRows{{"321", "6.1", "", ""}} << false << 30 << 0 << int(VatCodes::VatRateOnGross)
            << "1000" << false << 6.1 << 0.0;
        QTest::newRow("6.1 on gross") << CodeRows{{"321", "6.1", "", "1"}} << true << -1 << 0 << 0
                                      << "1000" << true << 6.1 << 0.0;
        // Codes that name none of the four figures are passed over, whatever their other cells
        // hold: the rate "abc" and the amount type 2 raise no message of their own. The outcome is
        // the same as for an empty table.
        QTest::newRow("rows without figures")
            << CodeRows{{"200", "8", "", ""}, {"", "", "", ""}, {"400", "abc", "2", ""}} << true
            << 29 << -1 << 0 << "0000" << false << 0.0 << 0.0;
        // Every row is read: a fifth row after all four figures still counts.
        QTest::newRow("fifth row after all four")
            << CodeRows{{"321", "0", "", ""},
                        {"331", "0", "", ""},
                        {"320", "0", "", ""},
                        {"330", "0", "", ""},
                        {"321", "6.1", "", ""}}
            << false << 28 << 4 << int(VatCodes::VatRate) << "1111" << false << 0.0 << 0.0;
        // The code that fails is the fifth, whose "3300" counts as 330. Its rate agrees with the
        // fourth row, so it is the 0 in the on-gross cell that gives message 30. The rates noted
        // from the earlier rows remain.
        QTest::newRow("fifth row on gross missing")
            << CodeRows{{"321", "6.1", "", "1"},
                        {"331", "2.4", "", "1"},
                        {"320", "6", "", "1"},
                        {"330", "2.3", "", "1"},
                        {"3300", "2.3", "", "0"}}
            << false << 30 << 4 << int(VatCodes::VatRateOnGross) << "1111" << true << 6.1 << 2.4;
        // "abc" reads as 0 and therefore agrees with "0.00" in the second row: no conflict and no
        // message.
        QTest::newRow("rate not a number reads 0")
            << CodeRows{{"321", "abc", "", ""}, {"321", "0.00", "", ""}} << true << -1 << 1 << 0
            << "1000" << false << 0.0 << 0.0;
        // The on-gross cell must hold exactly "1". "Yes" counts as not set, so the 2.4 is refused
        // like a rate that lacks the mark.
        QTest::newRow("Yes is not 1")
            << CodeRows{{"331", "2.4", "", "Yes"}} << false << 30 << 0
            << int(VatCodes::VatRateOnGross) << "0100" << false << 0.0 << 2.4;
    }

    void preCheck()
    {
        QFETCH(CodeRows, rows);
        QFETCH(bool, result);
        QFETCH(int, code);
        QFETCH(int, column);
        QFETCH(QString, found);
        QFETCH(bool, fromCodes);
        vattest::Globals globals;
        QVERIFY(globals.ok);
        vattest::Holder book(IdApplicazione::FromString(QStringLiteral("100.110")));
        QVERIFY(book.Logic());
        KDTabDati *table = book.Logic()->GetTabCodiciIva();
        QVERIFY(table);
        QVector<TipoRiga> list;
        using namespace kiv::col;
        for (const QStringList &cells : rows) {
            TipoRiga row;
            // Codes get the names C0, C1 and so on from the length of the list so far, so each row
            // has its own and its number matches the row index the check reports.
            row.SetCampo(VatCodes::VatCode, QStringLiteral("C%1").arg(list.size()));
            row.SetCampo(VatCodes::Gr1, cells.at(0));
            row.SetCampo(VatCodes::VatRate, cells.at(1));
            row.SetCampo(VatCodes::AmountType, cells.at(2));
            row.SetCampo(VatCodes::VatRateOnGross, cells.at(3));
            list << row;
        }
        vattest::Fill(table, list);
        // The row indexes compared below mean something only if every row given has arrived in the
        // table.
        QCOMPARE(table->GetRowCount(), rows.size());

        ResocontoIvaChASaldo2011 plugin;
        // Results of an earlier check never survive.
        plugin.aliquoteDaCodiciIva = true;
        // Index 3 is figure 330. Rows that don't name it expect a 0 at the end of the flags, so a
        // check that fails to clear old results is caught there.
        plugin.cifraTrovata[3] = true;
        plugin.aliquotaCodici[3] = 9;
        // The message starts out filled and the positions at 99, so a row without a message proves
        // that the check empties it and doesn't just leave it alone.
        MsgBase message = ContaMsg(ContaMsg::CODIVADOPPIO);
        int row = 99;
        int col = 99;
        QCOMPARE(plugin.VerificaCodiciIva(table, message, row, col), result);
        if (code < 0) {
            QVERIFY2(message.IsEmpty(), qPrintable(message.GetText()));
        } else {
            QCOMPARE(message, MsgBase(ContaMsg(ContaMsg::Code(code))));
            // The expected value is taken straight from the data column: fetching it with QFETCH
            // would declare a second variable with the name of the local one.
            QTEST(row, "row");
            QCOMPARE(col, column);
        }
        QString flags;
        for (bool flag : plugin.cifraTrovata)
            flags += flag ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(flags, found);
        QCOMPARE(plugin.aliquoteDaCodiciIva, fromCodes && result);
        QTEST(plugin.aliquotaCodici[0], "rate321");
        QTEST(plugin.aliquotaCodici[1], "rate331");
    }

    void preCheckWithoutTable()
    {
        ResocontoIvaChASaldo2011 plugin;
        // A result left from an earlier check; the missing table must clear it too, before the
        // check gives up.
        plugin.cifraTrovata[0] = true;
        MsgBase message;
        int row = 5;
        int column = 5;
        QVERIFY(!plugin.VerificaCodiciIva(nullptr, message, row, column));
        QCOMPARE(message, MsgBase(ContaMsg(ContaMsg::IVAASALDO_TABELLANONVALIDA)));
        QCOMPARE(message.GetText(), QStringLiteral("Flat tax rate: VAT codes Table is not valid"));
        QCOMPARE(row, -1);
        QVERIFY(!plugin.cifraTrovata[0]);
    }

    // ---- the run ---------------------------------------------------------------------------

    void typedRates()
    {
        // Holds the program's clock still for the length of the test, so the run gives the same
        // report on any day.
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
        ResocontoIvaChASaldo2011 plugin;
        TwoDecimals(plugin);
        // Indexes 0 and 1 are the figures 321 and 331. They are set by hand because this test
        // doesn't call the pre-check, which would fill them from the VatCodes table.
        plugin.cifraTrovata[0] = plugin.cifraTrovata[1] = true;
        plugin.parametri.percentualeAliquota1 = 6.1;
        plugin.parametri.percentualeAliquota2 = 2.4;
        QByteArray bytes = TypedRates();
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        plugin.SetDatiXml(&bytes);
        // Called directly instead of through Run(), because the style sheet the run fills is
        // examined below and has to be at hand.
        plugin.Esegui(&document, &sheet, QSizeF(595, 842), QMarginsF());
        Resoconto r;
        Read(&document, r);
        // The header is a tree of its own, so its cells are collected in a separate walk and
        // compared later as company, title and version.
        Walk(document.GetHeader(), [&r](const Report::BaseNode *n) {
            if (n->GetTag() == QLatin1String("td"))
                r.heading << n->GetText();
        });
        QCOMPARE(plugin.errori, QStringList());
        // 1000 x 6.1 % = 61; 500 x 2.4 % = 12; 61 + 12 = 73.
        const QMap<QString, QString> expected = {{"TVA_200", "1'500.00"},
                                                 {"TVA_321_TAX", "1'000.00"},
                                                 {"TVA_321_POST", "61.00"},
                                                 {"TVA_331_TAX", "500.00"},
                                                 {"TVA_331_POST", "12.00"},
                                                 {"TVA_320_TAX", "0.00"},
                                                 {"TVA_330_POST", "0.00"},
                                                 {"TVA_399", "73.00"},
                                                 {"TVA_289", "0.00"},
                                                 {"TVA_299", "1'500.00"},
                                                 {"TVA_470", "0.00"},
                                                 {"TVA_479", "0.00"},
                                                 {"TVA_500", "73.00"},
                                                 {"TVA_510", "0.00"},
                                                 {"TVA_RATE_TOT", "73.00"},
                                                 {"TVA_KIV_TOT", "0.00"},
                                                 {"TVA_RATE_PLUS_KIV_TOT", "73.00"},
                                                 {"TVA_AMOUNT_TOT", "73.00"},
                                                 {"TVA_KIV_REP_DIF", "0.00"}};
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(r.cells.value(it.key()).text == it.value(),
                     qPrintable(it.key() + ": " + r.cells.value(it.key()).text));
        // A difference of zero carries the class "normal" beside "amount"; variantB() shows the
        // counterpart "error".
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").classes, (QStringList{"amount", "normal"}));
        QCOMPARE(r.warnings, QStringList());
        // Rate cells: 321 and 320 in row "txt45", 331 and 330 in row "txt46".
        QCOMPARE(RowOf(&document, "321").value(4), QStringLiteral("6.10"));
        // One table row shows two figures: 321 stands at index 1 with its rate at index 4, and the
        // rate of 320 follows at index 8. The same holds for 331 and 330.
        QCOMPARE(RowOf(&document, "321").value(8), QStringLiteral("0.00"));
        QCOMPARE(RowOf(&document, "331").value(4), QStringLiteral("2.40"));
        QCOMPARE(RowOf(&document, "331").value(8), QStringLiteral("0.00"));
        QCOMPARE(RowOf(&document, "381").value(4), QString());
        // Section I 9 marks, II 18, III 2, result 5.
        QCOMPARE(r.cells.size(), 34);
        QVERIFY(!r.cells.contains("TVA_205"));
        QVERIFY(!r.cells.contains("TVA_301_TAX"));
        QCOMPARE(r.heading,
                 (QStringList{"Flat Ltd", "MwSt.-Abrechnung (Saldosteuersatz/Pauschalsteuersatz)",
                              "Version 20121030sa_de"}));
        QCOMPARE(r.period, QStringLiteral("Abrechnungsperiode: 01.01.2024 - 31.12.2024"));
        QCOMPARE(sheet.GetRuleCount(), 21);
        // 18 figures, the accounting's total, 8 totals.
        QCOMPARE(int(plugin.cifre.size()), 27);
    }

    void ratesFromCodes()
    {
        ResocontoIvaChASaldo2011 plugin;
        TwoDecimals(plugin);
        // This block puts the plug-in into the state a successful pre-check leaves, with the
        // stored rate equal to the code's. The flag is what selects variant A of the result and
        // makes the tax come from the posted amounts.
        plugin.cifraTrovata[0] = true;
        plugin.aliquotaCodici[0] = 6.1;
        plugin.aliquoteDaCodiciIva = true;
        plugin.parametri.percentualeAliquota1 = 6.1;
        QByteArray bytes = RatesFromCodes();
        const Resoconto r = Run(plugin, &bytes);
        QCOMPARE(plugin.errori, QStringList());
        // The turnover holds the VAT due: 1000 + 61; the tax is the posted 61.
        QCOMPARE(r.cells.value("TVA_200").text, QStringLiteral("1'061.00"));
        QCOMPARE(r.cells.value("TVA_321_TAX").text, QStringLiteral("1'061.00"));
        QCOMPARE(r.cells.value("TVA_321_POST").text, QStringLiteral("61.00"));
        QCOMPARE(r.cells.value("TVA_299").text, QStringLiteral("1'061.00"));
        // Variant A shows the accounting's total with its own sign. Variant B shows it negated, as
        // variantB() checks with -100 shown as 100.00.
        QCOMPARE(r.cells.value("TVA_KIV_TOT").text, QStringLiteral("-61.00"));
        QCOMPARE(r.cells.value("TVA_AMOUNT_TOT").text, QStringLiteral("61.00"));
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").text, QStringLiteral("0.00"));
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").classes, (QStringList{"amount", "normal"}));
        // Variant A has no rows of the flat taxes to book.
        QVERIFY(!r.cells.contains("TVA_RATE_TOT"));
        QVERIFY(!r.cells.contains("TVA_RATE_PLUS_KIV_TOT"));
    }

    void flatTax_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("taxable");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("tax");
        QTest::newRow("61") << 2 << 1000.0 << 6.1 << 61.0;
        // 10.25 x 10 % is 1.025, exactly between two cents, and must go up to 1.03.
        QTest::newRow("half up at cents") << 2 << 10.25 << 10.0 << 1.03;
        // With no decimals the tax itself is rounded to whole francs: 1000 x 6.15 % = 61.5, which
        // becomes 62.
        QTest::newRow("whole francs") << 0 << 1000.0 << 6.15 << 62.0;
        QTest::newRow("zero rate") << 2 << 1000.0 << 0.0 << 0.0;
        // The sign of the turnover carries over to the tax: -200 x 2.4 % = -4.8.
        QTest::newRow("negative turnover") << 2 << -200.0 << 2.4 << -4.8;
    }

    void flatTax()
    {
        QFETCH(int, decimals);
        QFETCH(double, taxable);
        QFETCH(double, rate);
        ResocontoIvaChASaldo2011 plugin;
        plugin.arrotondamento = CArrotonda(decimals, CArrotonda::ARROT_HALF_UP);
        // This parameter belongs to figure 330, so the rate under test affects that figure alone
        // and the other three are calculated at 0.
        plugin.parametri.percentualeAliquota2_2010 = rate;
        plugin.ListaCifre();
        for (ResocontoIvaCifra &record : plugin.cifre) {
            // Every record gets the same turnover, and the markers 5 and 7 in the other members. A
            // figure or a member that the calculation shouldn't touch is recognised by its marker.
            record.vatTaxable = taxable;
            record.vatPosted = 5;
            record.vatAmount = 7;
        }
        plugin.CalcolaImposte();
        // With typed rates the tax replaces what was posted on the four figures, so their 5
        // disappears, even where the rate is 0. Turnovers and amounts stay as they were.
        for (const ResocontoIvaCifra &record : plugin.cifre) {
            QCOMPARE(record.vatAmount, 7.0);
            QCOMPARE(record.vatTaxable, taxable);
            if (record.code == QLatin1String("330"))
                QTEST(record.vatPosted, "tax");
            else if (QStringList{"320", "321", "331"}.contains(record.code))
                QCOMPARE(record.vatPosted, 0.0); // their rates are 0
            else
                QCOMPARE(record.vatPosted, 5.0);
        }
        // From the codes: the taxable amount grows by the posted tax, which stays.
        plugin.aliquoteDaCodiciIva = true;
        plugin.CalcolaImposte();
        // After the first pass 320 has a posted tax of 0, so its turnover grows by nothing.
        ResocontoIvaCifra figure(QStringLiteral("320"));
        QVERIFY(plugin.TrovaCifra(figure));
        QCOMPARE(figure.vatTaxable, taxable);
        figure.code = QStringLiteral("330");
        QVERIFY(plugin.TrovaCifra(figure));
        QTEST(figure.vatPosted, "tax");
        // In the row "61" this means 1000 + 61 = 1061, computed from the tax left by the first
        // pass.
        QCOMPARE(figure.vatTaxable, taxable + figure.vatPosted);
        // This step leaves figure 200 alone. The 1'061.00 that ratesFromCodes() finds in TVA_200
        // comes from another step of the run.
        figure.code = QStringLiteral("200");
        QVERIFY(plugin.TrovaCifra(figure));
        QCOMPARE(figure.vatTaxable, taxable);
    }

    void totals()
    {
        ResocontoIvaChASaldo2011 plugin;
        TwoDecimals(plugin);
        plugin.ListaCifre();
        // The amounts are powers of two, so each sum reveals which figures went into it: if 330
        // were left out, 399 would be 59 instead of 63.
        const QMap<QString, double> posted = {{"320", 1},   {"321", 2},   {"330", 4},
                                              {"331", 8},   {"380", 16},  {"381", 32},
                                              {"470", -64}, {"471", -128}};
        for (ResocontoIvaCifra &record : plugin.cifre) {
            record.vatPosted = posted.value(record.code);
            record.vatAmount = 1000; // never summed here
            if (record.code == QLatin1String("200"))
                record.vatTaxable = 5000;
            // Two deductions of 300 make 289 = 600 and so 299 = 5000 - 600 = 4400.
            if (record.code == QLatin1String("225") || record.code == QLatin1String("280"))
                record.vatTaxable = 300;
        }
        ResocontoIvaCifra accounting(QStringLiteral("TVA_KIV_TOT"));
        // Equal to the payable -129 with the opposite sign, so that the two cancel out and the
        // difference is exactly 0.
        accounting.vatAmount = 129;
        plugin.cifre.push_back(accounting);
        plugin.CalcolaTotali();
        // Looks a record up by its code and reads the member asked for. A record that is missing
        // gives NaN, which equals none of the expected numbers; a 0 would let a missing difference
        // pass as correct.
        const auto amount = [&plugin](const char *code, double ResocontoIvaCifra::*member) {
            ResocontoIvaCifra record{QString::fromLatin1(code)};
            return plugin.TrovaCifra(record) ? record.*member : std::nan("");
        };
        // 1 + 2 + 4 + 8 + 16 + 32 = 63; credits -192; payable -129.
        QCOMPARE(amount("289", &ResocontoIvaCifra::vatTaxable), 600.0);
        QCOMPARE(amount("299", &ResocontoIvaCifra::vatTaxable), 4400.0);
        QCOMPARE(amount("399", &ResocontoIvaCifra::vatPosted), 63.0);
        // The totals live in different members: 289 and 299 in the taxable one, 399, 500 and 510
        // in the posted one, 479 and the results in the amount. Moving one means changing the cell
        // of the form that reads it.
        QCOMPARE(amount("479", &ResocontoIvaCifra::vatAmount), -192.0);
        QCOMPARE(amount("TVA_AMOUNT_TOT", &ResocontoIvaCifra::vatAmount), -129.0);
        QCOMPARE(amount("TVA_KIV_REP_DIF", &ResocontoIvaCifra::vatAmount), 0.0);
        // The payable amount is split by its sign. At -129 figure 500 is 0 and 510 holds the 129
        // without the minus.
        QCOMPARE(amount("500", &ResocontoIvaCifra::vatPosted), 0.0);
        QCOMPARE(amount("510", &ResocontoIvaCifra::vatPosted), 129.0);
    }

    void figure299_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("message");
        // The comparison is made on rounded amounts: 1500.004 rounds to 1500.00 and passes, while
        // 1500.01 is a full cent off and gives the message.
        QTest::newRow("same at cents") << 1500.004 << false;
        QTest::newRow("one cent more") << 1500.01 << true;
        QTest::newRow("equal") << 1500.0 << false;
    }

    void figure299()
    {
        QFETCH(double, total);
        QFETCH(bool, message);
        ResocontoIvaChASaldo2011 plugin;
        TwoDecimals(plugin);
        plugin.ListaCifre();
        // The four flat-tax figures add up to 100 + 900 + 200 + 300 = 1500. The 5000 on 381 must
        // stay out of the sum, or every row would fail.
        const QMap<QString, double> taxable = {
            {"320", 100}, {"321", 900}, {"330", 200}, {"331", 300}, {"381", 5000}};
        for (ResocontoIvaCifra &record : plugin.cifre)
            record.vatTaxable = taxable.value(record.code);
        // ListaCifre() doesn't create 299, and the calculation that would add it isn't run here,
        // so the record is appended by hand.
        ResocontoIvaCifra figure(QStringLiteral("299"));
        figure.vatTaxable = total;
        plugin.cifre.push_back(figure);
        QCOMPARE(plugin.VerificaCifra299(), !message);
        QCOMPARE(plugin.errori, message ? QStringList{plugin.testi.value("err8")} : QStringList());
    }

    // Records set directly into the form.
    void variantB()
    {
        ResocontoIvaChASaldo2011 plugin;
        TwoDecimals(plugin);
        // Appends one record with a single member set. The list starts empty and no calculation
        // follows, so the form sees these four records and nothing else.
        const auto add = [&plugin](const char *code, double ResocontoIvaCifra::*member, double v) {
            ResocontoIvaCifra record{QString::fromLatin1(code)};
            record.*member = v;
            plugin.cifre.push_back(record);
        };
        add("321", &ResocontoIvaCifra::vatPosted, 400);
        add("331", &ResocontoIvaCifra::vatPosted, 300);
        add("TVA_KIV_TOT", &ResocontoIvaCifra::vatAmount, -100);
        // This record must stay the last one added, because the cases further down change the
        // payable amount through cifre.back().
        add("TVA_AMOUNT_TOT", &ResocontoIvaCifra::vatAmount, 800);
        Report::DocumentNode document;
        Resoconto r = Form(plugin, document);
        // R = 700, K = 100, S = 800, A = 800, d = 0.
        QCOMPARE(r.cells.value("TVA_RATE_TOT").text, QStringLiteral("700.00"));
        QCOMPARE(r.cells.value("TVA_KIV_TOT").text, QStringLiteral("100.00"));
        QCOMPARE(r.cells.value("TVA_RATE_PLUS_KIV_TOT").text, QStringLiteral("800.00"));
        QCOMPARE(r.cells.value("TVA_AMOUNT_TOT").text, QStringLiteral("800.00"));
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").text, QStringLiteral("0.00"));
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").classes, (QStringList{"amount", "normal"}));
        // The state class belongs to the difference alone; the other results carry just "amount".
        QCOMPARE(r.cells.value("TVA_RATE_TOT").classes, QStringList{"amount"});

        // Without any record: five zeros, and the sections' cells empty.
        ResocontoIvaChASaldo2011 empty;
        TwoDecimals(empty);
        // Each build gets a document of its own, so the cells read belong to that build alone.
        Report::DocumentNode second;
        r = Form(empty, second);
        for (const char *mark : {"TVA_RATE_TOT", "TVA_KIV_TOT", "TVA_RATE_PLUS_KIV_TOT",
                                 "TVA_AMOUNT_TOT", "TVA_KIV_REP_DIF"})
            QCOMPARE(r.cells.value(mark).text, QStringLiteral("0.00"));
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").classes, (QStringList{"amount", "normal"}));
        QCOMPARE(r.cells.value("TVA_200").text, QString());
        QCOMPARE(r.cells.value("TVA_321_POST").text, QString());
        // A missing 321 keeps its rate.
        QCOMPARE(RowOf(&second, "321").value(4), QStringLiteral("0.00"));
        QCOMPARE(r.warnings, QStringList());

        // A difference is an error with its warning. (800.01 - 800 is just below 0.01 as a
        // double, and the state is taken from the double.)
        plugin.cifre.back().vatAmount = 800.01;
        Report::DocumentNode third;
        r = Form(plugin, third);
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").text, QStringLiteral("0.01"));
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").classes, (QStringList{"amount", "normal"}));
        // 799.98 - 800 is -0.02: the difference keeps its sign, and being below zero is an error
        // just as being above would be.
        plugin.cifre.back().vatAmount = 799.98;
        Report::DocumentNode fourth;
        r = Form(plugin, fourth);
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").text, QStringLiteral("-0.02"));
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").classes, (QStringList{"amount", "error"}));
        QCOMPARE(r.warnings, QStringList{plugin.testi.value("err0")});
    }

    void variantA()
    {
        ResocontoIvaChASaldo2011 plugin;
        TwoDecimals(plugin);
        plugin.aliquoteDaCodiciIva = true;
        // Three decimals, so that the text 6.13 below shows that the rate is rounded on display.
        plugin.parametri.percentualeAliquota1 = 6.128;
        ResocontoIvaCifra kiv(QStringLiteral("TVA_KIV_TOT"));
        kiv.vatAmount = -61;
        plugin.cifre.push_back(kiv);
        Report::DocumentNode document;
        Resoconto r = Form(plugin, document);
        QCOMPARE(r.cells.value("TVA_KIV_TOT").text, QStringLiteral("-61.00"));
        // Variant B shows 0.00 for results without a record, but here the payable amount and the
        // difference stay empty, and the difference gets no state class and no warning.
        QCOMPARE(r.cells.value("TVA_AMOUNT_TOT").text, QString());
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").text, QString());
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").classes, QStringList{"amount"});
        QCOMPARE(r.warnings, QStringList());
        // The rate shown is the parameter's, formatted as an amount.
        QCOMPARE(RowOf(&document, "321").value(4), QStringLiteral("6.13"));
        // Two fewer than the 34 marks that typedRates() counts: variant A lacks TVA_RATE_TOT and
        // TVA_RATE_PLUS_KIV_TOT.
        QCOMPARE(r.cells.size(), 32);
    }

    void cells()
    {
        ResocontoIvaChASaldo2011 plugin;
        TwoDecimals(plugin);
        plugin.ListaCifre();
        for (ResocontoIvaCifra &record : plugin.cifre) {
            if (record.code == QLatin1String("470"))
                record.vatPosted = -1500;
            if (record.code == QLatin1String("200"))
                record.vatTaxable = 100;
        }
        // The index relies on the order of ListaCifre(), which constructor() pins: 200, 220, 221,
        // 225, 230, 235, 280, 320 come before it. A new figure ahead of 321 would make this line
        // remove a different one.
        plugin.cifre.erase(plugin.cifre.begin() + 8); // "321"
        // A second record for a figure that is already there. The form must take the first, so
        // TVA_200 shows 100.00 and neither 9.00 nor a sum of both.
        ResocontoIvaCifra second(QStringLiteral("200"));
        second.vatTaxable = 9;
        plugin.cifre.push_back(second);
        plugin.parametri.percentualeAliquota1 = 6.1;
        // The totals are calculated after the records have been removed and added, so they are
        // built on the same list the form reads.
        plugin.CalcolaTotali();
        Report::DocumentNode document;
        const Resoconto r = Form(plugin, document);
        // The credit is stored as -1500 and shown without its minus.
        QCOMPARE(r.cells.value("TVA_470").text, QStringLiteral("1'500.00"));
        // 479 = -1500, shown negated; payable -1500: a credit.
        QCOMPARE(r.cells.value("TVA_479").text, QStringLiteral("1'500.00"));
        QCOMPARE(r.cells.value("TVA_500").text, QStringLiteral("0.00"));
        QCOMPARE(r.cells.value("TVA_510").text, QStringLiteral("1'500.00"));
        QCOMPARE(r.cells.value("TVA_200").text, QStringLiteral("100.00"));
        // The cell with its mark is there even though the record is missing; an empty text alone
        // wouldn't prove this, because a missing key gives an empty text too.
        QVERIFY(r.cells.contains("TVA_321_TAX"));
        QCOMPARE(r.cells.value("TVA_321_TAX").text, QString());
        QCOMPARE(r.cells.value("TVA_321_POST").text, QString());
        QCOMPARE(RowOf(&document, "321").value(4), QStringLiteral("6.10"));
        // The record of 330 exists with an amount of 0 and so prints 0.00. An empty cell means
        // that there is no record, not that the amount is zero.
        QCOMPARE(r.cells.value("TVA_330_TAX").text, QStringLiteral("0.00"));
    }

    void amountPayable_data()
    {
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("credit");
        QTest::addColumn<QString>("pay");
        QTest::addColumn<QString>("refund");
        // 10 - 15 = -5, so nothing is payable and 5.00 comes back. The row names give this
        // balance.
        QTest::newRow("-5") << 10.0 << -15.0 << "0.00"
                            << "5.00";
        QTest::newRow("12") << 20.0 << -8.0 << "12.00"
                            << "0.00";
        // At a balance of exactly 0 both cells show 0.00, and neither is left empty.
        QTest::newRow("0") << 8.0 << -8.0 << "0.00"
                           << "0.00";
    }

    void amountPayable()
    {
        QFETCH(double, tax);
        QFETCH(double, credit);
        ResocontoIvaChASaldo2011 plugin;
        TwoDecimals(plugin);
        plugin.ListaCifre();
        for (ResocontoIvaCifra &record : plugin.cifre) {
            // One flat-tax figure and one credit are enough, since the test is about the sign of
            // their sum and not about which figures enter it.
            if (record.code == QLatin1String("331"))
                record.vatPosted = tax;
            if (record.code == QLatin1String("471"))
                record.vatPosted = credit;
        }
        plugin.CalcolaTotali();
        Report::DocumentNode document;
        const Resoconto r = Form(plugin, document);
        QTEST(r.cells.value("TVA_500").text, "pay");
        QTEST(r.cells.value("TVA_510").text, "refund");
    }

    // A code with amounts on a figure of the effective method only.
    void effectiveFigure()
    {
        ResocontoIvaChASaldo2011 plugin;
        TwoDecimals(plugin);
        QByteArray bytes = Bytes({{"C321", "200;321", true}, {"V80", "300", true}},
                                 "<Row><Group>_c_C321</Group><VatTaxable>1000</VatTaxable></Row>\n"
                                 "<Row><Group>_c_V80</Group><VatTaxable>50</VatTaxable></Row>\n"
                                 "<Row><Group>_tot_</Group></Row>\n");
        (void)Run(plugin, &bytes);
        // One message, for V80 alone, with the code put in place of the %1 of the text "err7". It
        // is in German because no language was set. C321 has amounts as well but must not be
        // named.
        QCOMPARE(plugin.errori, QStringList{"Der MwSt/Ust Code 'V80' in der Abrechnung "
                                            "Saldosteuersatz/Pauschalsatz ist nicht gültig"});
    }

    // Seeded: with no VAT booked by the accounting, the form's payable amount is the sum of
    // its flat taxes and the credits, and the check against it is always zero.
    void seededCheckSum()
    {
        // The fixed seed gives the same 200 rounds each time, so a failure can be repeated.
        QRandomGenerator random(20261214);
        for (int round = 0; round < 200; ++round) {
            ResocontoIvaChASaldo2011 plugin;
            TwoDecimals(plugin);
            // bounded() excludes its limit, so the rates run from 0.00 to 99.99 in steps of a
            // hundredth.
            for (int f = 0; f < 4; ++f)
                plugin.parametri.SetAliquota(f, random.bounded(10000) / 100.0);
            plugin.ListaCifre();
            double expected = 0.0;
            for (ResocontoIvaCifra &record : plugin.cifre)
                record.vatTaxable = random.bounded(1000000) / 100.0;
            // A record with an amount of 0 stands for an accounting that has booked no VAT.
            ResocontoIvaCifra accounting(QStringLiteral("TVA_KIV_TOT"));
            plugin.cifre.push_back(accounting);
            plugin.CalcolaImposte();
            // The sum must be taken before CalcolaTotali(), which appends records such as 399 with
            // a posted amount of their own; adding those as well would count the taxes twice.
            for (const ResocontoIvaCifra &record : plugin.cifre)
                expected += record.vatPosted;
            plugin.CalcolaTotali();
            Report::DocumentNode document;
            const Resoconto r = Form(plugin, document);
            QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").classes, (QStringList{"amount", "normal"}));
            // The expected text goes through the plug-in's own formatting, so the comparison is
            // about the amount and not about separators or decimals.
            QCOMPARE(r.cells.value("TVA_RATE_TOT").text, plugin.FormattaImporto(expected));
            QCOMPARE(r.cells.value("TVA_399").text, plugin.FormattaImporto(expected));
        }
    }

    // ---- texts -----------------------------------------------------------------------------

    void language_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("reportName");
        QTest::addColumn<QString>("versione");
        const QString de = QStringLiteral("MwSt.-Abrechnung (Saldosteuersatz/Pauschalsteuersatz)");
        // A code with a country part selects French, and the version ends in "fr" without the
        // country.
        QTest::newRow("fr_CH") << "fr_CH"
                               << "Déclaration TVA (selon taux de la dette fiscale nette/taux "
                                  "forfaitaires)"
                               << "20121030sa_fr";
        // Capital letters don't select French: the texts fall back to German, although the version
        // takes the code over as it was given.
        QTest::newRow("FR") << "FR" << de << "20121030sa_FR";
        QTest::newRow("en") << "en" << de << "20121030sa_en";
        QTest::newRow("it") << "it"
                            << "Dichiarazione IVA (metodo dell'aliquota saldo/aliquote forfetarie)"
                            << "20121030sa_it";
    }

    void language()
    {
        QFETCH(QString, code);
        ResocontoIvaChASaldo2011 plugin;
        // Italian is loaded first, so for a language that falls back to German the test proves
        // that the earlier texts are really replaced and not left standing.
        plugin.CaricaTesti(QStringLiteral("it"));
        plugin.CaricaTesti(code);
        QTEST(plugin.testi.value("report-name"), "reportName");
        (void)Run(plugin, nullptr);
        // The version is compared after a run without any bytes, so it doesn't depend on an export
        // being there.
        QTEST(plugin.versione, "versione");

        // A plug-in whose language was never set reports in German, as the ending "_de" shows.
        ResocontoIvaChASaldo2011 fresh;
        (void)Run(fresh, nullptr);
        QCOMPARE(fresh.versione, QStringLiteral("20121030sa_de"));
        QCOMPARE(fresh.GetDescrizione(), QStringLiteral("Swiss VAT report - flat rate method"));
        QCOMPARE(fresh.GetId(), QStringLiteral("RESOCONTOIVACHASALDO2011"));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // One row holds the three languages of a key side by side; the loop below turns each into
        // three test rows, 39 for the 13 keys.
        struct Row
        {
            const char *key;
            const char *it;
            const char *fr;
            const char *de;
        };
        const Row rows[] = {
            {"txt28", "Computo dell'imposta secondo il modulo n. 1050",
             "Mise en compte de l'impôt selon le formulaire n. 1050",
             "Steueranrechnung gemäss Formular Nr. 1050"},
            {"txt29", "Computo dell'imposta secondo il modulo n. 1055",
             "Mise en compte de l'impôt selon le formulaire n. 1055",
             "Steueranrechnung gemäss Formular Nr. 1055"},
            {"txt33", "Totale cifra 470-471", "Total ch. 470 à 471", "Total Ziff. 470 bis 471"},
            {"txt45", "1. aliquota", "1. taux", "1. Satz"},
            {"txt46", "2. aliquota", "2. taux", "2. Satz"},
            {"txt53", "Totale dell'imposta dovuta (cifre 320-381)",
             "Total de l\u2019impôt dû (ch. 320 à 381)",
             "Total geschuldete Steuer (Ziff. 320 bis 381)"},
            {"txt54", "Importo aliquote IVA da registrare in contabilità",
             "Montant taux TVA à enregistrer en comptabilité",
             "Betrag der MWST-Sätze, welcher zu buchen ist"},
            {"txt55", "Importo IVA calcolato in automatico in Kivano",
             "Montant TVA calculé automatiquement en Kivano",
             "MWST-Betrag automatisch in Kivano berechnet"},
            {"err7", "Codice IVA '%1' non utilizzabile con la dichiarazione IVA a saldo",
             "Le code TVA '%1' ne peut pas être utilisé dans le décompte taux de la dette "
             "fiscale nette/taux forfaitaires",
             "Der MwSt/Ust Code '%1' in der Abrechnung Saldosteuersatz/Pauschalsatz ist nicht "
             "gültig"},
            {"err8",
             "La cifra 299 non corrisponde al totale delle prestazioni imponibili (cifre 320-331)",
             "La chiffre 299 ne correspond pas au total des prestations imposables (chiffres "
             "320-331)",
             "Die Ziffer 299 entspricht nicht der Totalsumme der steuerpflichtigen Leistungen "
             "(Ziffern 320-331)"},
            // Shared with the effective method.
            {"txt1", "Periodo di rendiconto: ", "Période de décompte: ", "Abrechnungsperiode: "},
            {"txt44", "Aliquota", "Taux", "Satz"},
            {"nota0", "Istruzioni d'uso", "Mode d'emplois", "Bedienungsanleitung"},
        };
        // The literals contain accented letters, so they are converted explicitly as UTF-8. The
        // language goes into the row name, which keeps the names distinct for one key.
        for (const Row &row : rows) {
            QTest::addRow("it %s", row.key) << "it" << row.key << QString::fromUtf8(row.it);
            QTest::addRow("fr %s", row.key) << "fr" << row.key << QString::fromUtf8(row.fr);
            QTest::addRow("de %s", row.key) << "de" << row.key << QString::fromUtf8(row.de);
        }
    }

    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        ResocontoIvaChASaldo2011 plugin;
        plugin.CaricaTesti(language);
        QTEST(plugin.testi.value(key), "text");
    }

    // Every key the form reads is there in each language; the keys that are the flat-rate
    // method's own differ from the effective method's, the others are equal to them.
    void textKeys()
    {
        const QStringList keys = ResocontoIvaASaldoChiavi();
        QCOMPARE(keys.size(), 55);
        // Put into a set, the keys must still number 55: a key listed twice would otherwise hide
        // one that is missing.
        QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), 55);
        const QStringList own = {"report-name", "txt28", "txt29", "txt33", "txt45", "txt46",
                                 "txt53",       "txt54", "txt55", "err7",  "err8"};
        for (const char *language : {"de", "fr", "it"}) {
            QMap<QString, QString> texts;
            // A text that was in the map beforehand. The functions must add their 55 keys without
            // clearing the map, which gives 56 entries below.
            texts.insert(QStringLiteral("kept"), QStringLiteral("x"));
            if (QByteArray(language) == "it")
                ResocontoIvaASaldoTestiItaliano(texts);
            else if (QByteArray(language) == "fr")
                ResocontoIvaASaldoTestiFrancese(texts);
            else
                ResocontoIvaASaldoTestiTedesco(texts);
            QCOMPARE(texts.size(), 56);
            QCOMPARE(texts.value("kept"), QStringLiteral("x"));
            ResocontoIvaCh2011 effective;
            effective.CaricaTesti(QString::fromLatin1(language));
            for (const QString &key : keys) {
                QVERIFY2(!texts.value(key).isEmpty(), qPrintable(key));
                // A key that the effective method lacks gives an empty text there, which also
                // counts as different.
                if (own.contains(key))
                    QVERIFY2(texts.value(key) != effective.testi.value(key), qPrintable(key));
                else
                    QCOMPARE(texts.value(key), effective.testi.value(key));
            }
        }
    }

    // ---- parameters through the dialog ----------------------------------------------------

    void modificaParametri()
    {
        ResocontoIvaChASaldo2011 plugin;
        QByteArray bytes = TypedRates();
        // The plug-in keeps a pointer to the bytes and may empty them, so a copy is needed for
        // comparing and for restoring them later.
        const QByteArray original = bytes;
        plugin.SetDatiXml(&bytes);
        // An error from before makes it visible when the list is cleared: not on cancelling, but
        // on accepting.
        plugin.errori = QStringList{QStringLiteral("earlier")};
        plugin.parametri.percentualeAliquota1 = 5.5;
        plugin.parametri.percentualeAliquota2 = 2.0;
        plugin.parametri.percentualeAliquota2_2010 = 3.3; // no code names 330
        // Indexes 0 to 2 are the figures 321, 331 and 320. Figure 330 stays unfound, so its field
        // must be locked and its stored 3.3 shown as 0.
        plugin.cifraTrovata[0] = plugin.cifraTrovata[1] = plugin.cifraTrovata[2] = true;
        const ResocontoIvaChASaldoParam before = plugin.parametri;
        const QMap<QString, QString> parameters = plugin.parametriComando;
        {
            // Without a dialog the call gives false. The block ends this state before the scripted
            // dialog is installed.
            ScopedDialogs none(nullptr);
            QVERIFY(!plugin.ModificaParametri(nullptr));
        }
        // Declared before the scope object, so it is destroyed after it; the installed pointer
        // stays valid until the previous dialog is back.
        ScriptedASaldo dialogs;
        ScopedDialogs installed(&dialogs);
        QVERIFY(!plugin.ModificaParametri(nullptr));
        QCOMPARE(dialogs.calls, 1);
        QCOMPARE(dialogs.seenPlugin, static_cast<IReportPlugin *>(&plugin));
        // The bounds are the opening and closing dates from the FileInfo table of the bytes, so
        // the bytes must be set before the dialog is opened.
        QCOMPARE(dialogs.seenBounds.csPeriodo_DataInizio, QStringLiteral("20240101"));
        QCOMPARE(dialogs.seenBounds.csPeriodo_DataFine, QStringLiteral("20241231"));
        QVERIFY(!dialogs.seenBounds.periodoSpecificato);
        // The dialog shows the stored rates of the figures found, 0 for the others.
        QCOMPARE(dialogs.seen.percentualeAliquota1, 5.5);
        QCOMPARE(dialogs.seen.percentualeAliquota2, 2.0);
        QCOMPARE(dialogs.seen.percentualeAliquota2_2010, 0.0);
        QCOMPARE(QVector<bool>(std::begin(dialogs.seenLocked), std::end(dialogs.seenLocked)),
                 (QVector<bool>{false, false, false, true}));
        // Cancelled: nothing changes.
        QCOMPARE(plugin.parametri, before);
        QCOMPARE(plugin.parametriComando, parameters);
        QCOMPARE(plugin.errori, QStringList{QStringLiteral("earlier")});
        QCOMPARE(bytes, original);

        dialogs.accept = true;
        // The other three stay at -1, so the dialog hands their rates back as they were shown.
        dialogs.typed[0] = 6.1;
        dialogs.start = QStringLiteral("20240101");
        dialogs.end = QStringLiteral("20240331");
        QVERIFY(plugin.ModificaParametri(nullptr));
        QCOMPARE(plugin.parametri.percentualeAliquota1, 6.1);
        QCOMPARE(plugin.parametri.percentualeAliquota2, 2.0);
        // On accepting, the 3.3 of the figure that was not found is really replaced by the 0 the
        // dialog showed. After cancelling it was still there.
        QCOMPARE(plugin.parametri.percentualeAliquota2_2010, 0.0);
        QCOMPARE(plugin.parametri.periodo.GetDataFine(), QStringLiteral("20240331"));
        // The accepted period also goes into the command parameters, so the next export is limited
        // to the same dates.
        QCOMPARE(plugin.parametriComando.value("period_begin"), QStringLiteral("20240101"));
        QCOMPARE(plugin.parametriComando.value("period_end"), QStringLiteral("20240331"));
        QCOMPARE(plugin.errori, QStringList());
        // Accepting empties the bytes through the pointer given to SetDatiXml(), so the caller's
        // own array is empty afterwards.
        QVERIFY(bytes.isEmpty());

        // Rates from the codes: all four locked, shown with the codes' values.
        bytes = original;
        plugin.aliquoteDaCodiciIva = true;
        plugin.aliquotaCodici[0] = 6.1;
        plugin.aliquotaCodici[1] = 0;
        // The field is locked, so this 9 must have no effect and the code's 6.1 must come out.
        dialogs.typed[0] = 9;
        QVERIFY(plugin.ModificaParametri(nullptr));
        QCOMPARE(QVector<bool>(std::begin(dialogs.seenLocked), std::end(dialogs.seenLocked)),
                 (QVector<bool>{true, true, true, true}));
        QCOMPARE(plugin.parametri.percentualeAliquota1, 6.1);
        QCOMPARE(plugin.parametri.percentualeAliquota2, 0.0);

        // The stored parameters read back into another plug-in, the export following them.
        ResocontoIvaChASaldo2011 other;
        // Writing and reading back must restore the period in both places, in the parameters and
        // in the command parameters derived from them.
        QVERIFY(other.LeggiParametri(plugin.ScriviParametri()));
        QCOMPARE(other.parametri, plugin.parametri);
        QCOMPARE(other.parametriComando.value("period_begin"), QStringLiteral("20240101"));
        // The three entries the constructor sets, plus the beginning and the end of the period.
        QCOMPARE(other.parametriComando.size(), 5);
    }

    void constructor()
    {
        ResocontoIvaChASaldo2011 plugin;
        QCOMPARE(plugin.parametriComando,
                 (QMap<QString, QString>{{"export_include", "ABcdefgHilmn"},
                                         {"export_op_xml", "abc"},
                                         {"vat_op", "abCdefg"}}));
        QCOMPARE(plugin.lingua, QStringLiteral("de"));
        // The constructor already loads the 55 German texts, so the form can be built without a
        // call of CaricaTesti().
        QCOMPARE(plugin.testi.size(), 55);
        QCOMPARE(plugin.parametri, ResocontoIvaChASaldoParam());
        QVERIFY(!plugin.aliquoteDaCodiciIva);
        for (int f = 0; f < 4; ++f) {
            QVERIFY(!plugin.cifraTrovata[f]);
            QCOMPARE(plugin.aliquotaCodici[f], 0.0);
        }
        QVERIFY(!plugin.datiXml);
        QCOMPARE(plugin.GetOrientamento(), 2);
        // The order matters beyond this test: cells() removes 321 by its position in this list.
        // The totals are missing because CalcolaTotali() appends them later.
        plugin.ListaCifre();
        QStringList codes;
        for (const ResocontoIvaCifra &record : plugin.cifre)
            codes << record.code;
        QCOMPARE(codes,
                 (QStringList{"200", "220", "221", "225", "230", "235", "280", "320", "321", "330",
                              "331", "380", "381", "470", "471", "900", "910", "xxx"}));
    }

    // ---- a real book and broken bytes ------------------------------------------------------

    // C321 (Gr1 "200;321", due, rate 0) and a sale of 1,000.00 with it, exported with the
    // plug-in's parameters.
    void realExport()
    {
        vattest::Globals globals;
        QVERIFY(globals.ok);
        QByteArray bytes = RealExport();
        // RealExport() returns an empty array when any of its steps fails, so this check tells a
        // failed export from a wrong report.
        QVERIFY(bytes.contains("<AC2"));
        ResocontoIvaChASaldo2011 plugin;
        TwoDecimals(plugin);
        // The code in the book has the rate 0, so the accounting books no VAT and the tax comes
        // from this rate: 1000 x 6.1 % = 61.
        plugin.parametri.percentualeAliquota1 = 6.1;
        const Resoconto r = Run(plugin, &bytes);
        QCOMPARE(plugin.errori, QStringList());
        QCOMPARE(r.cells.value("TVA_200").text, QStringLiteral("1'000.00"));
        QCOMPARE(r.cells.value("TVA_321_TAX").text, QStringLiteral("1'000.00"));
        QCOMPARE(r.cells.value("TVA_321_POST").text, QStringLiteral("61.00"));
        QCOMPARE(r.cells.value("TVA_RATE_TOT").text, QStringLiteral("61.00"));
        QCOMPARE(r.cells.value("TVA_KIV_TOT").text, QStringLiteral("0.00"));
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").text, QStringLiteral("0.00"));
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").classes, (QStringList{"amount", "normal"}));
    }

    void badInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // True demands at least one message of the XML processor, false demands that there is
        // none. Bytes that can't be parsed, and amounts that can't be converted to numbers, belong
        // to the first kind.
        QTest::addColumn<bool>("processor");
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("<AC2") << QByteArray("<AC2") << true;
        QTest::newRow("not XML") << QByteArray("Account;Amount\n1000;12.50\n") << true;
        // Well-formed XML with a foreign root: the queries find nothing, which is no error, and
        // the report just has no amounts.
        QTest::newRow("wrong root")
            << QByteArray("<?xml version=\"1.0\"?><Books><Table ID=\"VatReport\"/></Books>")
            << false;
        QTest::newRow("abc taxable")
            << QByteArray(TypedRates()).replace("<VatTaxable>1000<", "<VatTaxable>abc<") << true;
        QTest::newRow("1'000 due")
            << QByteArray(RatesFromCodes()).replace("<VatDue>61<", "<VatDue>1'000<") << true;
    }

    void badInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, processor);
        // The flag becomes 1 or 0; the cuts and the flipped bytes below pass -1, since for them it
        // can't be foretold whether the processor complains.
        CheckSurvives(bytes, processor ? 1 : 0);
    }

    void badInputCuts()
    {
        vattest::Globals globals;
        QVERIFY(globals.ok);
        const QByteArray real = RealExport();
        // Above this size the loop makes at least four cuts, at 0, 509, 1018 and 1527; an empty or
        // tiny export would let the test pass without having tried much.
        QVERIFY(real.size() > 2000);
        for (int at = 0; at < real.size(); at += 509)
            CheckSurvives(real.left(at), -1);
        QRandomGenerator random(20261215);
        for (int round = 0; round < 20; ++round) {
            QByteArray flipped = real;
            // Each step turns one random bit of one random byte. data() gives the copy memory of
            // its own first, so the export stays intact for the next round.
            for (int i = 0; i < 8; ++i)
                flipped.data()[random.bounded(flipped.size())] ^= char(1 << random.bounded(8));
            CheckSurvives(flipped, -1);
        }
    }

private:
    // Failures are reported through an empty array, because the test macros return without a value
    // and can't be used in a function that returns one. Both callers hold a vattest::Globals
    // before they call.
    static QByteArray RealExport()
    {
        using namespace kiv::col;
        vattest::Holder book(IdApplicazione::FromString(QStringLiteral("100.110")));
        if (!book.Logic())
            return QByteArray();
        const QVector<TipoRiga> codes = {vattest::Row({{VatCodes::VatCode, "C321"},
                                                       {VatCodes::IsDue, "1"},
                                                       {VatCodes::VatRate, "0"},
                                                       {VatCodes::Gr1, "200;321"},
                                                       {VatCodes::VatAccount, "2200"}})};
        const QVector<TipoRiga> moves = {
            vattest::DoubleEntryMove("sale", "20240110", "C321", "1000", "3000", "1000.00")};
        if (!vattest::FillDoubleEntry(book.Logic(), codes, moves))
            return QByteArray();
        ResocontoIvaChASaldo2011 plugin;
        CB_ArchiviaTo archive(book.document, 2);
        archive.ImpostaNomeFileDefault();
        // The export takes the command parameters of a plug-in fresh from its constructor, so the
        // bytes hold what the report itself would ask for.
        archive.GetParametri()->LeggiDaParametriComando(plugin.GetParametri());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!archive.Esegui(buffer))
            return QByteArray();
        return buffer.data();
    }

    // The whole run over bad bytes: a report with its footer, at most one processor message
    // per query routine, the bytes untouched, amounts either empty or numbers.
    void CheckSurvives(const QByteArray &bytes, int processor)
    {
        // A check that fails in here leaves this helper only. The loops of badInputCuts() go on
        // with the next bytes, and the failure stays recorded.
        ResocontoIvaChASaldo2011 plugin;
        TwoDecimals(plugin);
        plugin.parametri.percentualeAliquota1 = 6.1;
        // The run gets a pointer to bytes it could change, so it works on a copy, which must equal
        // the input afterwards.
        QByteArray copy = bytes;
        const Resoconto r = Run(plugin, &copy);
        QCOMPARE(copy, bytes);
        QVERIFY(!r.footer.isEmpty());
        QVERIFY(r.heading.size() >= 3);
        QStringList own;
        // The plug-in's own messages are recognised by the part of their text before the %1. A
        // text without a placeholder, such as "err8", gives indexOf() = -1, and left(-1) returns
        // the whole text.
        for (const char *key : {"err1", "err2", "err4", "err5", "err6", "err7", "err8"}) {
            const QString text = plugin.testi.value(QString::fromLatin1(key));
            own << text.left(text.indexOf(QLatin1String("%1")));
        }
        QStringList messages;
        // What doesn't begin with one of these texts is counted as a message of the processor.
        // Empty texts are skipped, because every message begins with an empty text.
        for (const QString &error : plugin.errori) {
            bool ours = false;
            for (const QString &prefix : own)
                ours = ours || (!prefix.isEmpty() && error.startsWith(prefix));
            if (!ours)
                messages << error;
        }
        QVERIFY2(messages.size() <= 7, qPrintable(messages.join('|')));
        if (processor == 1)
            QVERIFY2(!messages.isEmpty(), QTest::currentDataTag());
        if (processor == 0)
            QCOMPARE(messages, QStringList());
        for (const char *mark :
             {"TVA_200", "TVA_299", "TVA_321_POST", "TVA_500", "TVA_RATE_TOT", "TVA_KIV_REP_DIF"}) {
            // With two decimals and the point set in initTestCase(), every formatted amount
            // contains a point. A text without one would be something other than an amount that
            // has slipped into the cell.
            const QString text = r.cells.value(mark).text;
            QVERIFY2(text.isEmpty() || text.contains(QLatin1Char('.')), qPrintable(text));
        }
    }
};

// The program runs without a GUI application, so no real dialog can be shown; the parameter dialog
// is played by ScriptedASaldo. The include after it is needed because a class with Q_OBJECT is
// declared in a source file.
QTEST_GUILESS_MAIN(TestResocontoIvaChASaldo)

#include "tst_resocontoivachasaldo.moc"
