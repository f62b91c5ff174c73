// Row style codes, Format-command style overrides and page formats. Codes are written as
// size + 0x400 (bold) + 0x800 (italic); margins in millimetres, stored in tenths.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "contcampo.h"
#include "formatopagina.h"
#include "impostazionibase.h"
#include "listacontcampo.h"
#include "stileoverride.h"
#include "stileriga.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFont>
#include <QSet>

namespace {

// The tables write their codes as sums with these two bits. That works because the sizes, up to
// 140, stay below 1024: 14 points bold italic is 140 + 1024 + 2048 = 3212.
constexpr int B = StileRiga::Bold;
constexpr int I = StileRiga::Italic;

} // namespace

// Each slot ending in _data fills the table for the slot of the same name, which then runs once
// per row, so column names and types must match the QFETCH lines. The size part of a code counts
// tenths of a point. The rows accept 80, 100, 120 and 140 and expect 0, the default size, for the
// other values they try.
class TestStileRiga : public QObject
{
    Q_OBJECT

private slots:
    void makeCode_data();
    void makeCode();
    void codeParts_data();
    void codeParts();
    void setBoldAndItalic();
    void merge_data();
    void merge();
    void makeFont_data();
    void makeFont();
    void makeFontWithoutSettings();
    void styleChoices();
};

void TestStileRiga::makeCode_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("code");

    QTest::newRow("90 is no size: default size bold") << 90 << true << false << 1024;
    QTest::newRow("8 points") << 80 << false << false << 80;
    QTest::newRow("10 points italic") << 100 << false << true << 100 + I;
    QTest::newRow("14 points bold italic") << 140 << true << true << 140 + B + I;
    QTest::newRow("default plain") << 0 << false << false << 0;
    // The size is dropped before the flags are added. The bits of a negative number would
    // otherwise spill into the flag bits.
    QTest::newRow("negative size") << -80 << false << true << I;
    // The argument is 1144, which matches no size as a whole. The 120 is not picked out of it, and
    // bold comes from the bool alone, so the code is 0.
    QTest::newRow("size carrying a flag bit") << 120 + B << false << false << 0;
}

void TestStileRiga::makeCode()
{
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, code);

    QCOMPARE(StileRiga::MakeCode(size, bold, italic), code);
}

// Size code 0 and size code 100 both give 10 points but stay distinct: code 0 has an empty style
// name, code 100 is "s10".
void TestStileRiga::codeParts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("sizeCode");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("styleName");

    QTest::newRow("plain default") << 0 << 0 << 10 << false << false << "";
    // A style name is "s", the whole points (0 for the default size), then "b" and "i" for the
    // flags. Only the plain default has no name.
    QTest::newRow("default bold") << B << 0 << 10 << true << false << "s0b";
    QTest::newRow("default italic") << I << 0 << 10 << false << true << "s0i";
    QTest::newRow("10 points bold") << 100 + B << 100 << 10 << true << false << "s10b";
    QTest::newRow("14 points italic") << 140 + I << 140 << 14 << false << true << "s14i";
    QTest::newRow("8 points") << 80 << 80 << 8 << false << false << "s8";
    QTest::newRow("12 points bold italic") << 120 + B + I << 120 << 12 << true << true << "s12bi";
    QTest::newRow("10 points plain is named") << 100 << 100 << 10 << false << false << "s10";
    QTest::newRow("90 is the plain default") << 90 << 0 << 10 << false << false << "";
    QTest::newRow("90 bold") << 90 + B << 0 << 10 << true << false << "s0b";
    // Without the two flag bits 4176 is left, which is no size. The row expects the default, not
    // the 80 in the low bits.
    QTest::newRow("a higher bit is no size") << 0x1000 + 80 << 0 << 10 << false << false << "";
    // -1 has all its bits set, so both flags read as true, while what remains is no size.
    QTest::newRow("negative") << -1 << 0 << 10 << true << true << "s0bi";
}

void TestStileRiga::codeParts()
{
    QFETCH(int, code);
    QFETCH(int, sizeCode);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, styleName);

    QCOMPARE(StileRiga::SizeCode(code), sizeCode);
    QCOMPARE(StileRiga::PointSize(code), pointSize);
    QCOMPARE(StileRiga::IsBold(code), bold);
    QCOMPARE(StileRiga::IsItalic(code), italic);
    QCOMPARE(StileRiga::StyleName(code), styleName);
}

// Changing one flag keeps the other and also normalises the size, so a code that went in with an
// unknown size comes out with size 0.
void TestStileRiga::setBoldAndItalic()
{
    // The default code is the default size in bold, not the plain code 0.
    QCOMPARE(StileRiga::DefaultCode(), 1024);
    QCOMPARE(StileRiga::SetBold(90 + I, true), B + I);
    QCOMPARE(StileRiga::SetBold(120 + B, false), 120);
    // Setting a flag that is already set must change nothing. Adding the bit instead of or-ing it
    // would carry: 1024 + 2048 + 1024 is 4096, which loses both flags.
    QCOMPARE(StileRiga::SetBold(140 + B + I, true), 140 + B + I);
    QCOMPARE(StileRiga::SetItalic(140 + B, false), 140 + B);
    QCOMPARE(StileRiga::SetItalic(80 + B, true), 80 + B + I);
    QCOMPARE(StileRiga::SetItalic(0x1000 + I, false), 0);
}

// The row's size wins when it is a known one, otherwise the column's is taken. The flags of both
// sides are united, so a column cannot switch off the bold of a row.
void TestStileRiga::merge_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("merged");

    QTest::newRow("row bold, column size") << B << 120 << 120 + B;
    QTest::newRow("row size wins, column italic") << 80 << 140 + I << 80 + I;
    QTest::newRow("both default") << 0 << 0 << 0;
    QTest::newRow("90 is no row size") << 90 << 140 << 140;
    QTest::newRow("flags from both sides") << I << B << B + I;
    // The column's 90 is ignored but its bold still counts: 100 + 1024 = 1124.
    QTest::newRow("column without size") << 100 << 90 + B << 100 + B;
}

void TestStileRiga::merge()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, merged);

    QCOMPARE(StileRiga::Merge(row, column), merged);
}

// The expected points are the size in points times the zoom, cut to a whole number, with 10 in
// place of a result that is not above 0. Weights are on Qt 5's scale, 50 for normal and 75 for
// bold.
void TestStileRiga::makeFont_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");

    // 50 % of 14 points.
    QTest::newRow("14 points at 50%") << 140 << 50 << 7 << 50 << false;
    // 10 % of 8 points is 0.8, 0 in whole points: not above 0, so 10.
    QTest::newRow("8 points at 10%") << 80 << 10 << 10 << 50 << false;
    QTest::newRow("12 points bold at 150%") << 120 + B << 150 << 18 << 75 << false;
    QTest::newRow("default italic at 100%") << I << 100 << 10 << 50 << true;
    // 125 % of 10 points is 12.5, cut to 12.
    QTest::newRow("10 points at 125%") << 100 + B + I << 125 << 12 << 75 << true;
    // 10 points at -50 % would be -5, which is not above 0, so 10 is expected.
    QTest::newRow("negative zoom") << 100 << -50 << 10 << 50 << false;
}

void TestStileRiga::makeFont()
{
    QFETCH(int, code);
    QFETCH(int, zoom);
    QFETCH(int, points);
    QFETCH(int, weight);
    QFETCH(bool, italic);

    ImpostazioniBase settings;
    settings.FontName = QStringLiteral("Kivano Test Sans");
    SetImpostazioniBase(&settings);
    const QFont font = StileRiga::MakeFont(code, zoom);
    // The global pointer refers to a local object, so it is reset before the comparisons: a
    // failing QCOMPARE returns from the function at once and would leave the pointer dangling for
    // the tests that follow.
    SetImpostazioniBase(nullptr);

    // QFont returns the family and size that were asked for, not those of the font matched to
    // them, so this family need not be installed.
    QCOMPARE(font.family(), QStringLiteral("Kivano Test Sans"));
    QCOMPARE(font.pointSize(), points);
    QCOMPARE(font.weight(), weight);
    QCOMPARE(font.italic(), italic);
}

void TestStileRiga::makeFontWithoutSettings()
{
    // Without settings there is no font name to take, so only the size and the weight are checked.
    SetImpostazioniBase(nullptr);
    const QFont font = StileRiga::MakeFont(140 + B, 100);
    QCOMPARE(font.pointSize(), 14);
    QCOMPARE(font.weight(), 75);
}

// Field 1 of an entry is the code and field 3 its text. The entries go size by size, each plain,
// bold, italic, then bold italic: entry 2 * 4 + 1 = 9 is "12 points bold" with code 1144.
void TestStileRiga::styleChoices()
{
    const ListaContCampo plain = StileRiga::StyleChoices(false);
    QCOMPARE(plain.GetCount(), 16);
    const QStringList sizes = {"8 points", "10 points", "12 points", "14 points"};
    const int codes[] = {80, 100, 120, 140};
    QSet<int> seen;
    for (int s = 0; s < 4; ++s) {
        const QString size = sizes.at(s);
        const QString texts[] = {size, size + " bold", size + " italic", size + " bold italic"};
        const int variants[] = {codes[s], codes[s] + B, codes[s] + I, codes[s] + B + I};
        for (int v = 0; v < 4; ++v) {
            const ContCampo &entry = plain.At(s * 4 + v);
            QCOMPARE(entry.GetInt(1), variants[v]);
            QCOMPARE(entry[3], texts[v]);
            seen.insert(entry.GetInt(1));
        }
    }
    QCOMPARE(seen.size(), 16);

    const ListaContCampo withDefault = StileRiga::StyleChoices(true);
    QCOMPARE(withDefault.GetCount(), 17);
    // The code field of the default entry is an empty string, not "0".
    QCOMPARE(withDefault.At(0)[1], QString());
    QCOMPARE(withDefault.At(0)[3], QStringLiteral("Default style"));
    // The default entry goes in front and moves the others up by one, which the first and the last
    // of them show.
    QCOMPARE(withDefault.At(1), plain.At(0));
    QCOMPARE(withDefault.At(16), plain.At(15));
}

// An override holds size, bold and italic separately, each either unset or set to a value. Unset
// keeps that part of the code, which is not the same as set to false or to size 0.
class TestStileOverride : public QObject
{
    Q_OBJECT

private slots:
    void apply_data();
    void apply();
    void clear();
};

void TestStileOverride::apply_data()
{
    QTest::addColumn<StileOverride>("change");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("result");

    StileOverride sizeAndBold;
    sizeAndBold.SetSize(120);
    sizeAndBold.SetBold(true);
    StileOverride defaultSize;
    defaultSize.SetSize(0);
    StileOverride oddSize;
    oddSize.SetSize(90);
    StileOverride notItalic;
    notItalic.SetItalic(false);
    StileOverride italic;
    italic.SetItalic(true);
    StileOverride notBoldAt14;
    notBoldAt14.SetBold(false);
    notBoldAt14.SetSize(140);

    // With nothing set the code comes back untouched, even with the 90 that is no size. The italic
    // row below shows that one set part is enough to normalise the size.
    QTest::newRow("nothing set changes nothing") << StileOverride() << 90 + I << 90 + I;
    QTest::newRow("12 points bold over 8 points italic") << sizeAndBold << 80 + I << 120 + B + I;
    // Size 0 counts as a set value: it replaces the 140, and the bold bit stays.
    QTest::newRow("default size keeps the flags") << defaultSize << 140 + B << B;
    QTest::newRow("a size that is none gives the default") << oddSize << 100 + I << I;
    QTest::newRow("italic off") << notItalic << 100 + B + I << 100 + B;
    QTest::newRow("italic on normalises the size") << italic << 90 << I;
    QTest::newRow("14 points, bold off") << notBoldAt14 << B << 140;
}

void TestStileOverride::apply()
{
    QFETCH(StileOverride, change);
    QFETCH(int, code);
    QFETCH(int, result);

    QCOMPARE(change.Apply(code), result);
}

void TestStileOverride::clear()
{
    StileOverride change;
    change.SetBold(true);
    change.SetItalic(true);
    change.SetSize(140);
    QVERIFY(change != StileOverride());
    change.Clear();
    QCOMPARE(change, StileOverride());
    // Clearing makes bold unset, not false; otherwise this code would come back as 120.
    QCOMPARE(change.Apply(120 + B), 120 + B);
}

// A page format is a map of whole numbers: keys 1 to 4 are the top, bottom, left and right
// margins, 7 the header, 8 the footer, 9 the extra left margin and 11 the fit-to-printable flag.
// Lengths are in tenths of a millimetre, and a zero is kept as a missing entry.
class TestFormatoPagina : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setMargin_data();
    void setMargin();
    void setHeaderAndFooter_data();
    void setHeaderAndFooter();
    void fitPrintable();
    void storedMap();
    void margins();
    void travelsAsItsMap();
};

void TestFormatoPagina::defaults()
{
    const FormatoPagina format;
    QCOMPARE(format.GetMargin1(), 25.0f);
    QCOMPARE(format.GetMargin2(), 20.0f);
    QCOMPARE(format.GetMargin3(), 25.0f);
    QCOMPARE(format.GetMargin4(), 20.0f);
    QCOMPARE(format.GetHeader(), 10.0f);
    QCOMPARE(format.GetFooter(), 10.0f);
    QCOMPARE(format.GetExtraLeft(), 0.0f);
    QCOMPARE(format.GetFitPrintable(), true);
    // Tenths of a millimetre under their keys; no entry for the extra left margin.
    QCOMPARE(format.GetInt(1), 250);
    QCOMPARE(format.GetInt(2), 200);
    QCOMPARE(format.GetInt(3), 250);
    QCOMPARE(format.GetInt(4), 200);
    QCOMPARE(format.GetInt(7), 100);
    QCOMPARE(format.GetInt(8), 100);
    QCOMPARE(format.GetInt(11), 1);
    // Four margins, header, footer and the flag make seven.
    QCOMPARE(format.count(), 7);
}

// Margins are rounded up to the next tenth, unlike the header and footer, which are cut.
void TestFormatoPagina::setMargin_data()
{
    QTest::addColumn<float>("mm");
    QTest::addColumn<int>("tenths");

    QTest::newRow("12.34 rounds up to 124") << 12.34f << 124;
    // 12.3 is 12.30000019 as a float; times 10 in single precision that is exactly 123
    // (in double it would be 123.0000019 and round up to 124).
    QTest::newRow("12.3 in single precision") << 12.3f << 123;
    QTest::newRow("whole") << 10.0f << 100;
    QTest::newRow("a hundredth rounds up to a tenth") << 0.01f << 1;
    QTest::newRow("zero leaves no entry") << 0.0f << 0;
    // -15.5 tenths rounded up is -15, not -16.
    QTest::newRow("negative rounds up towards zero") << -1.55f << -15;
}

void TestFormatoPagina::setMargin()
{
    QFETCH(float, mm);
    QFETCH(int, tenths);

    FormatoPagina format;
    format.SetMargin1(mm);
    format.SetMargin2(mm);
    format.SetMargin3(mm);
    format.SetMargin4(mm);
    for (int key = 1; key <= 4; ++key)
        QCOMPARE(format.GetInt(key), tenths);
    // Reading gives the stored tenths, not the value passed in: 12.34 comes back as 12.4.
    QCOMPARE(format.GetMargin1(), float(tenths) / 10.0f);
    QCOMPARE(format.GetMargin4(), float(tenths) / 10.0f);
    // The other entries stay as they were.
    QCOMPARE(format.GetInt(7), 100);
    QCOMPARE(format.GetInt(11), 1);
}

void TestFormatoPagina::setHeaderAndFooter_data()
{
    QTest::addColumn<float>("mm");
    QTest::addColumn<int>("tenths");

    // 123.9 tenths become 123, so this is neither rounding up nor rounding to the nearest.
    QTest::newRow("12.39 is cut to 123") << 12.39f << 123;
    QTest::newRow("12.34 is cut to 123") << 12.34f << 123;
    QTest::newRow("whole") << 15.0f << 150;
    // Half a tenth is cut to 0, which also removes the default entry of 100.
    QTest::newRow("below a tenth leaves no entry") << 0.05f << 0;
    QTest::newRow("negative is cut towards zero") << -1.25f << -12;
}

void TestFormatoPagina::setHeaderAndFooter()
{
    QFETCH(float, mm);
    QFETCH(int, tenths);

    FormatoPagina format;
    format.SetHeader(mm);
    format.SetFooter(mm);
    QCOMPARE(format.GetInt(7), tenths);
    QCOMPARE(format.GetInt(8), tenths);
    QCOMPARE(format.GetHeader(), float(tenths) / 10.0f);
    QCOMPARE(format.GetFooter(), float(tenths) / 10.0f);
}

void TestFormatoPagina::fitPrintable()
{
    FormatoPagina format;
    format.SetFitPrintable(false);
    QCOMPARE(format.GetFitPrintable(), false);
    // A stored 0 is no entry.
    QVERIFY(format[11].isEmpty());
    // One entry fewer than the seven of a default format.
    QCOMPARE(format.count(), 6);
    format.SetFitPrintable(true);
    QCOMPARE(format.GetFitPrintable(), true);
    QCOMPARE(format[11], QStringLiteral("1"));
}

void TestFormatoPagina::storedMap()
{
    // A map as a report option record keeps it: only what was stored, no defaults.
    ContCampo stored;
    stored.SetInt(1, 124);
    stored.SetInt(9, 50);
    const FormatoPagina format(stored);
    QCOMPARE(format.GetMargin1(), 12.4f);
    QCOMPARE(format.GetExtraLeft(), 5.0f);
    // The default constructor would give 20 here and true for the flag below. A format built from
    // a map gets no defaults, so a missing key reads as 0 or false.
    QCOMPARE(format.GetMargin2(), 0.0f);
    QCOMPARE(format.GetFitPrintable(), false);
}

void TestFormatoPagina::margins()
{
    FormatoPagina format;
    format.SetMargin1(12.34f); // top 124
    const FormatoPagina::Margins read = format.GetMargins();
    QCOMPARE(read.left, 25.0);
    QCOMPARE(read.top, 12.4);
    QCOMPARE(read.right, 20.0);
    QCOMPARE(read.bottom, 20.0);

    // Right and bottom are both 20 by default, so only different values here can show that right
    // goes to key 4 and bottom to key 2.
    FormatoPagina::Margins set;
    set.left = 10.01; // 100.1 tenths, up to 101
    set.top = 10;
    set.right = 15.5;
    set.bottom = 0;
    format.SetMargins(set);
    QCOMPARE(format.GetInt(3), 101);
    QCOMPARE(format.GetInt(1), 100);
    QCOMPARE(format.GetInt(4), 155);
    QVERIFY(format[2].isEmpty());
    // The left margin reads back as 10.1, the rounded tenths, not the 10.01 that was set.
    FormatoPagina::Margins expected;
    expected.left = 10.1;
    expected.top = 10;
    expected.right = 15.5;
    expected.bottom = 0;
    QCOMPARE(format.GetMargins(), expected);
}

void TestFormatoPagina::travelsAsItsMap()
{
    FormatoPagina format;
    format.SetMargin3(30.0f);
    format.SetFitPrintable(false);
    QDomDocument document;
    const QDomElement element = format.ToXml(document);
    ContCampo read;
    read.FromXml(element);
    // QCOMPARE needs two values of the same type, so the format is compared as its base class,
    // entry for entry.
    QCOMPARE(read, static_cast<const ContCampo &>(format));
    QCOMPARE(FormatoPagina(read).GetMargin3(), 30.0f);
    // The false flag travels as a missing key 11, so it survives only because building from a map
    // fills in no defaults.
    QCOMPARE(FormatoPagina(read).GetFitPrintable(), false);
}

// Qt's QTEST_MAIN macros run a single test class. This main runs three in one program and returns
// their joint result as the exit code.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestStileRiga, TestStileOverride, TestFormatoPagina>(argc, argv);
}

#include "tst_stileriga.moc"
