// The CSS value classes: how each reads its texts, one table per family. Lengths are in
// points; millimetres convert with 72 / 25.4 = 2.8346457.
#include "kivtest.h"

#include "cssalign.h"
#include "cssborderstyle.h"
#include "cssborderwidth.h"
#include "cssbreak.h"
#include "csscolor.h"
#include "cssdisplay.h"
#include "cssfontsize.h"
#include "cssfontstyle.h"
#include "cssfontweigth.h"
#include "csslength.h"
#include "cssoverflow.h"
#include "csspagesize.h"
#include "cssposition.h"
#include "cssstringlistvalue.h"
#include "cssstringvalue.h"
#include "csstextdecoration.h"
#include "cssvalign.h"

#include <functional>

using namespace Report;

namespace {

// Kind of a valid length: the one test among Absolute/Percentage/RelativeToFont/Auto that
// holds, or "invalid".
template <class T>
QString LengthKind(const T &length)
{
    // Asked first because an invalid length can still carry a unit and a value: ".5mm" is invalid
    // yet holds 1.417.
    if (!length.Valid())
        return QStringLiteral("invalid");
    if (length.IsInherit())
        return QStringLiteral("inherit");
    if (length.Auto())
        return QStringLiteral("auto");
    // Percentages are taken out before the relative lengths, and the next test asks for the unit
    // instead of RelativeToFont, because font sizes answer true to RelativeToFont for percentages
    // as well.
    if (length.Percentage())
        return QStringLiteral("percentage");
    if (length.GetUnit() == CssLength::UnitRelative)
        return QStringLiteral("relative");
    if (length.Absolute())
        return QStringLiteral("absolute");
    // No row expects this text, so a valid length of a kind not listed above fails its comparison
    // and does not pass unnoticed.
    return QStringLiteral("?");
}

bool Near(float actual, double expected)
{
    return qAbs(double(actual) - expected) < 0.001;
}

} // namespace

// Most tests come as a table and a body: the slot ending in _data lists texts with the expected
// reading, and the slot without the ending parses one row. The remaining slots cover what a table
// cannot show, such as values parsed twice or built from code.
class CssValuesTest : public QObject
{
    Q_OBJECT

private slots:
    // Beyond the self-check's rows (tst_testcsslength): units, blanks, signs, fractions.
    void lengths_data()
    {
        // The kind is one of the words LengthKind returns. The value is compared for invalid texts
        // too, so the rows also fix what is left in a length that failed to parse.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << "invalid" << 0.0;
        // "inherit" is a valid length with the value 0, so Valid alone does not mean that there is
        // a size to use.
        QTest::newRow("inherit") << "inherit" << "inherit" << 0.0;
        QTest::newRow("pt suffix") << "7pt" << "absolute" << 7.0;
        // Pixels count as points, 2px being 2, in agreement with the cell padding of the built-in
        // style sheet.
        QTest::newRow("px suffix") << "2px" << "absolute" << 2.0;
        QTest::newRow("leading blanks") << "  3" << "absolute" << 3.0;
        // 12.5 × 2.8346457 = 35.433
        QTest::newRow("mm") << "12.50mm" << "absolute" << 35.433;
        // 2 × 28.346457 = 56.693
        QTest::newRow("cm") << "2cm" << "absolute" << 56.693;
        QTest::newRow("inch") << "1in" << "absolute" << 72.0;
        // only the first letter counts: "miles" are millimetres
        QTest::newRow("first letter") << "1miles" << "absolute" << 2.835;
        // The number has to begin with a digit. The text is invalid, but the value 0.5 × 2.8346 =
        // 1.417 is still stored, so a caller must ask Valid before using Value.
        QTest::newRow("no digit before point") << ".5mm" << "invalid" << 1.417;
        // Signs are not read as part of a number, so negative lengths do not exist here, and an
        // explicit plus is refused too.
        QTest::newRow("minus") << "-1mm" << "invalid" << 0.0;
        QTest::newRow("plus") << "+1" << "invalid" << 0.0;
        // Digits may be missing after the point, though not before it. A zero keeps its unit and
        // stays relative.
        QTest::newRow("zero em") << "0.em" << "relative" << 0.0;
    }

    void lengths()
    {
        QFETCH(QString, text);
        QFETCH(QString, kind);
        QFETCH(double, value);
        const CssLength length(text);
        QCOMPARE(LengthKind(length), kind);
        // The message gives the value actually read, which the plain true or false of the check
        // would hide.
        QVERIFY2(Near(length.Value(), value), qPrintable(QString::number(length.Value())));
    }

    // MakeAbsolute multiplies percentages and em by the given base and turns them into absolute
    // lengths. Lengths that are absolute already ignore the base, and auto remains auto because
    // there is no number to multiply.
    void makeAbsolute()
    {
        CssLength percent(QStringLiteral("20%"));
        // A percentage is held as a fraction, 20% as 0.2, so the base is used directly and not
        // divided by 100.
        percent.MakeAbsolute(200);  // 0.2 × 200 = 40
        QVERIFY(percent.Absolute());
        QCOMPARE(percent.Value(), 40.0f);
        CssLength em(QStringLiteral("1.5em"));
        em.MakeAbsolute(10);  // 1.5 × 10 = 15
        QCOMPARE(em.Value(), 15.0f);
        CssLength points(QStringLiteral("5"));
        points.MakeAbsolute(10);
        QCOMPARE(points.Value(), 5.0f);
        CssLength automatic(QStringLiteral("auto"));
        automatic.MakeAbsolute(10);
        QVERIFY(automatic.Auto());
    }

    void fontSizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        // A font size of 0 is refused, and so is "auto", although plain lengths know that word.
        QTest::newRow("zero") << "0" << "invalid" << 0.0;
        QTest::newRow("auto") << "auto" << "invalid" << 0.0;
        QTest::newRow("inherit") << "inherit" << "inherit" << 0.0;
        // The named sizes are fixed points in steps of 2, from 5 up to 17, and do not depend on
        // the parent's font.
        QTest::newRow("xx-small") << "xx-small" << "absolute" << 5.0;
        QTest::newRow("x-small") << "x-small" << "absolute" << 7.0;
        QTest::newRow("small") << "small" << "absolute" << 9.0;
        QTest::newRow("medium") << "medium" << "absolute" << 11.0;
        QTest::newRow("large") << "large" << "absolute" << 13.0;
        QTest::newRow("x-large") << "x-large" << "absolute" << 15.0;
        QTest::newRow("xx-large") << "xx-large" << "absolute" << 17.0;
        // These two are factors and not points: with a parent size of 10, smaller gives 8.5 and
        // larger gives 12.
        QTest::newRow("smaller") << "smaller" << "relative" << 0.85;
        QTest::newRow("larger") << "larger" << "relative" << 1.2;
        QTest::newRow("length") << "12pt" << "absolute" << 12.0;
        QTest::newRow("percent") << "150%" << "percentage" << 1.5;
        QTest::newRow("word") << "big" << "invalid" << 0.0;
    }

    void fontSizes()
    {
        QFETCH(QString, text);
        QFETCH(QString, kind);
        QFETCH(double, value);
        const CssFontSize size(text);
        QCOMPARE(LengthKind(size), kind);
        QVERIFY(Near(size.Value(), value));
        // Font sizes count percentages as relative, whether valid or not.
        QCOMPARE(size.RelativeToFont(), kind == QLatin1String("relative") ||
                                            kind == QLatin1String("percentage"));
    }

    void borderWidths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        // The three names stand for fixed widths in points. Other texts are read as lengths, so
        // 2mm gives 2 × 2.8346 = 5.669.
        QTest::newRow("thin") << "thin" << true << 0.25;
        QTest::newRow("medium") << "medium" << true << 0.5;
        QTest::newRow("thick") << "thick" << true << 1.0;
        QTest::newRow("length") << "2mm" << true << 5.669;
        // "none" is a border style and not a width, so it is invalid here and leaves a width of 0.
        QTest::newRow("none") << "none" << false << 0.0;
    }

    void borderWidths()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        const CssBorderWidth width(text);
        QCOMPARE(width.Valid(), valid);
        QVERIFY(Near(width.Value(), value));
    }

    // One object parsed several times must not keep marks of the earlier text. Without clearing
    // them, "thin" would still count as a percentage after "50%", and "thick" would still be
    // inherited after "inherit".
    void borderWidthReparsedForgetsUnit()
    {
        CssBorderWidth width(QStringLiteral("50%"));
        width.Parse(QStringLiteral("thin"));
        QVERIFY(width.Absolute());
        width.Parse(QStringLiteral("inherit"));
        width.Parse(QStringLiteral("thick"));
        QVERIFY(!width.IsInherit());
    }

    // Keyword families: the number read, whether valid, and whether "inherit" is flagged.
    void keywords_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("inherit");
        // Builds one row and its name from the same two texts. A null text stands for a property
        // that was not given and is passed on as a null QString, which differs from an empty one.
        auto row = [](const char *family, const char *text, bool valid, int number,
                      bool inherit = false) {
            QTest::addRow("%s %s", family, text ? text : "(none)")
                << QString::fromLatin1(family)
                << (text ? QString::fromLatin1(text) : QString()) << valid << number << inherit;
        };
        // Without a text the display is not valid, yet its number is already 1, that of block.
        row("display", nullptr, false, 1);
        row("display", "none", true, 0);
        row("display", "block", true, 1);
        row("display", "inline", true, 2);
        // An unknown word counts as valid for display and falls back to block. Decoration,
        // overflow, break and position also accept unknown words, falling back to 0, whereas align
        // refuses them.
        row("display", "flex", true, 1);
        row("display", "inherit", true, 1, true);
        row("decoration", "none", true, 0);
        row("decoration", "underline", true, 1);
        row("decoration", "double-underline", true, 2);
        row("decoration", "double-strong-underline", true, 3);
        row("decoration", "blink", true, 0);
        row("decoration", "inherit", true, 0, true);
        row("align", "left", true, 1);
        row("align", "right", true, 2);
        row("align", "center", true, 3);
        row("align", "justify", false, 0);
        // Alignments do not know "inherit": the word is invalid like any unknown one and sets no
        // flag.
        row("align", "inherit", false, 0);
        row("valign", "top", true, 1);
        row("valign", "bottom", true, 2);
        row("valign", "middle", true, 3);
        row("valign", "baseline", true, 4);
        row("valign", "baseline-lower", true, 5);
        row("valign", "inherit", false, 0);
        row("overflow", "hidden", true, 1);
        row("overflow", "shrink", true, 2);
        row("overflow", "visible", true, 3);
        row("overflow", "auto", true, 0);
        row("overflow", "inherit", true, 0, true);
        row("break", "auto", true, 0);
        row("break", "always", true, 1);
        row("break", "avoid", true, 2);
        row("break", "sometimes", true, 0);
        row("position", "static", true, 0);
        row("position", "absolute", true, 1);
        // Only "absolute" has a number of its own. "relative" is accepted but reads as 0, the same
        // as static.
        row("position", "relative", true, 0);
    }

    void keywords()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, number);
        QFETCH(bool, inherit);
        // Maps each family name to a function that makes an empty value of its class. With the
        // common base class one test body serves all families. Every family named in the rows
        // needs an entry, since value() gives an empty function for an unknown name and calling
        // that throws.
        const QHash<QString, std::function<CssKeywordValue *()>> make = {
            {"display", [] { return new CssDisplay; }},
            {"decoration", [] { return new CssTextDecoration; }},
            {"align", [] { return new CssAlign; }},
            {"valign", [] { return new CssVAlign; }},
            {"overflow", [] { return new CssOverflow; }},
            {"break", [] { return new CssBreak; }},
            {"position", [] { return new CssPosition; }},
        };
        // Deletes the value through the base class pointer, so CssKeywordValue needs a virtual
        // destructor.
        std::unique_ptr<CssKeywordValue> value(make.value(family)());
        // Parsing an object that was made empty keeps the rows independent of each other. The row
        // without text thus shows what a null text leaves in a fresh value.
        value->Parse(text);
        QCOMPARE(value->Valid(), valid);
        QCOMPARE(value->GetValue(), number);
        QCOMPARE(value->IsInherit(), inherit);
    }

    void keywordTests()
    {
        QVERIFY(CssDisplay().IsBlock());  // an unset display tests as block
        QVERIFY(CssDisplay(QStringLiteral("flex")).IsBlock());
        QVERIFY(CssAlign(QStringLiteral("center")).IsCenter());
        QVERIFY(!CssAlign(QStringLiteral("justify")).Valid());
        // For break and display the questions look at the number alone, so an unset break already
        // answers as auto. Position behaves differently, as the checks below show.
        QVERIFY(CssBreak().IsAuto());
        QVERIFY(CssBreak(QStringLiteral("always")).IsAlways());
        QVERIFY(!CssBreak().IsAlways());
        // overflow and position need a valid value
        QVERIFY(!CssPosition().IsStatic());
        // The same number 0 as in the unset position above, but now read from a text and therefore
        // valid, which is what IsStatic requires.
        QVERIFY(CssPosition(QStringLiteral("static")).IsStatic());
        QVERIFY(CssOverflow(QStringLiteral("hidden")).IsHidden());
        QVERIFY(CssTextDecoration(QStringLiteral("underline")).IsUnderline());
        QVERIFY(CssVAlign(QStringLiteral("middle")).IsMiddle());
    }

    // These classes know a few words and refuse the rest, "inherit" included for the weight.
    // Numeric weights are not read, so "700" is invalid and not bold.
    void twoStateValues()
    {
        QVERIFY(CssFontWeigth(QStringLiteral("bold")).IsBold());
        QVERIFY(CssFontWeigth(QStringLiteral("normal")).Valid());
        QVERIFY(!CssFontWeigth(QStringLiteral("normal")).IsBold());
        QVERIFY(!CssFontWeigth(QStringLiteral("inherit")).Valid());
        QVERIFY(!CssFontWeigth(QStringLiteral("700")).Valid());
        QVERIFY(CssFontStyle(QStringLiteral("italic")).IsItalic());
        QVERIFY(!CssFontStyle(QStringLiteral("oblique")).Valid());
        QVERIFY(CssBorderStyle(QStringLiteral("double-strong")).Valid());
        // For border styles "none" and "hidden" count as not valid, so Valid is true only when
        // there is a line to draw.
        QVERIFY(!CssBorderStyle(QStringLiteral("none")).Valid());
        QVERIFY(!CssBorderStyle(QStringLiteral("hidden")).Valid());
    }

    void colors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("name");
        QTest::newRow("red") << "red" << true << "#ff0000";
        // Each digit of the short form is doubled: 0, f, 0 become 00, ff, 00.
        QTest::newRow("short hex") << "#0f0" << true << "#00ff00";
        QTest::newRow("hex") << "#1A2b3C" << true << "#1a2b3c";
        // Transparent is a valid colour. Its name looks like black because the name has no part
        // for the alpha value.
        QTest::newRow("transparent") << "transparent" << true << "#000000";
        QTest::newRow("inherit") << "inherit" << false << "#000000";
        QTest::newRow("word") << "reddish" << false << "#000000";
    }

    void colors()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, name);
        const CssColor color(text);
        QCOMPARE(color.Valid(), valid);
        // The name is compared for valid colours only, so the "#000000" in the rows that are not
        // valid is a filler and proves nothing.
        if (valid)
            QCOMPARE(color.GetName(), name);
        // A colour handed over as a QColor does not count as valid. Here validity tells that a
        // text was read, not that a colour is present.
        QVERIFY(!CssColor(QColor(Qt::blue)).Valid());
        QCOMPARE(CssColor().GetColor(), QColor(0, 0, 0, 0));
    }

    // Colour texts read again and again, more of them than are kept at once, in changing
    // orders: each reads as it did the first time, an unknown one as not valid.
    void colorsReadAgain()
    {
        struct Case
        {
            const char *text;
            bool valid;
            const char *name;
        };
        const std::vector<Case> cases = {
            {"red", true, "#ff0000"},     {"#0f0", true, "#00ff00"},
            {"#1A2b3C", true, "#1a2b3c"}, {"black", true, "#000000"},
            {"white", true, "#ffffff"},   {"gray", true, "#808080"},
            {"#000080", true, "#000080"}, {"silver", true, "#c0c0c0"},
            {"inherit", false, ""},       {"reddish", false, ""},
            {"navy", true, "#000080"},    {"#abc", true, "#aabbcc"},
            {"", false, ""},              {"Red", true, "#ff0000"}};
        const int count = int(cases.size());
        // One object reads all the texts in turn, so validity or colour left over from the text
        // before would show up in the next check.
        CssColor color;
        // Forward, backward, then by a stride of 5 (14 and 5 have no common factor).
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < count; ++i) {
                // The third round visits 0, 5, 10, 1, 6, 11, 2, 7, 12, 3, 8, 13, 4, 9: every text
                // once, each with other neighbours than in the first two rounds.
                const int at = round == 0 ? i : round == 1 ? count - 1 - i : (i * 5) % count;
                const Case &c = cases[size_t(at)];
                color.Parse(QString::fromLatin1(c.text));
                QVERIFY2(color.Valid() == c.valid, c.text);
                if (c.valid)
                    QCOMPARE(color.GetName(), QString::fromLatin1(c.name));
                else
                    QVERIFY2(!color.GetColor().isValid(), c.text);
            }
        }
        // A null text leaves the reset colour, whatever was read before.
        color.Parse(QStringLiteral("red"));
        color.Parse(QString());
        QVERIFY(!color.Valid());
        QCOMPARE(color.GetColor(), QColor(0, 0, 0, 0));
    }

    void pageSizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("kind");
        // Width and height as GetOrientedSize returns them: the smaller side first for portrait,
        // which is also the default, and the larger first for landscape.
        QTest::addColumn<double>("width");   // oriented
        QTest::addColumn<double>("height");
        // A4: 210 × 2.8346457 = 595.28, 297 × 2.8346457 = 841.89
        QTest::newRow("A4 landscape") << "A4 landscape" << true << 3 << 841.89 << 595.28;
        QTest::newRow("A4") << "A4" << true << 3 << 595.28 << 841.89;
        // An unknown second word makes the whole text invalid, but the format read before it is
        // kept.
        QTest::newRow("A4 unknown") << "A4 huge" << false << 3 << 595.28 << 841.89;
        QTest::newRow("legal") << "legal" << false << 0 << 595.28 << 841.89;
        QTest::newRow("lega") << "lega" << true << 8 << 612.0 << 1008.0;
        // A5: 148 × 2.8346457 = 419.53, 210 → 595.28
        QTest::newRow("A5") << "A5" << true << 2 << 419.53 << 595.28;
        QTest::newRow("A3 portrait") << "A3 portrait" << true << 4 << 841.89 << 1190.55;
        // B5: 176 → 498.90, 250 → 708.66; B4: 250 → 708.66, 353 → 1000.63
        QTest::newRow("B5") << "B5" << true << 5 << 498.90 << 708.66;
        QTest::newRow("B4") << "B4" << true << 6 << 708.66 << 1000.63;
        QTest::newRow("letter") << "letter" << true << 7 << 612.0 << 792.0;
        // Format and orientation may come in either order. Ledger is 792 × 1224 points, and
        // landscape puts 1224 first.
        QTest::newRow("ledger landscape") << "landscape ledger" << true << 9 << 1224.0 << 792.0;
        QTest::newRow("auto") << "auto" << true << 0 << 595.28 << 841.89;
        // 100mm = 283.46 wide, no height: oriented smaller first
        QTest::newRow("one length") << "100mm" << true << 1 << 0.0 << 283.46;
        // The first two lengths make the page and the third is ignored. In portrait the smaller
        // one, 50 mm = 141.73 points, becomes the width although it was given second.
        QTest::newRow("two lengths") << "100mm 50mm 10mm" << true << 1 << 141.73 << 283.46;
        // No text at all is valid and means A4 with kind 0, unlike the kind 3 of a written "A4".
        QTest::newRow("none") << QString() << true << 0 << 595.28 << 841.89;
    }

    void pageSizes()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, kind);
        QFETCH(double, width);
        QFETCH(double, height);
        const CssPageSize size(text);
        QCOMPARE(size.Valid(), valid);
        QCOMPARE(size.GetKind(), kind);
        // The rows are rounded to two decimals, hence the wider tolerance than in Near.
        QVERIFY2(qAbs(size.GetOrientedSize().first - width) < 0.01,
                 qPrintable(QString::number(size.GetOrientedSize().first)));
        QVERIFY2(qAbs(size.GetOrientedSize().second - height) < 0.01,
                 qPrintable(QString::number(size.GetOrientedSize().second)));
    }

    void pageSizeStoredAsGiven()
    {
        const CssPageSize single(QStringLiteral("100mm"));
        // GetSize keeps the order in which the lengths were given: the single length is the width
        // and the height is 0. Only GetOrientedSize swaps them, as the "one length" row shows.
        QVERIFY(qAbs(single.GetSize().first - 283.46) < 0.01);
        QCOMPARE(single.GetSize().second, 0.0);
        // The orientation is stored beside the size and does not change it. Letter stays 612 × 792
        // in GetSize and is turned to 792 × 612 on request.
        const CssPageSize turned(CssPageSize::KindLetter, CssPageSize::Landscape);
        QCOMPARE(turned.GetSize(), qMakePair(612.0, 792.0));
        QCOMPARE(turned.GetOrientedSize(), qMakePair(792.0, 612.0));
        QVERIFY(turned.IsLandscape());
        CssPageSize custom;
        custom.SetKind(CssPageSize::KindCustom);  // not a format: A4, kind 0
        QCOMPARE(custom.GetKind(), 0);
    }

    void stringValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("list");
        // Several blanks in a row separate words just once, so no empty word gets into the list.
        QTest::newRow("two blanks") << "odd  even" << true << QStringList({"odd", "even"});
        // An empty text is a value and valid. A null text in the next row means that nothing was
        // given and is not valid.
        QTest::newRow("empty") << "" << true << QStringList();
        QTest::newRow("none") << QString() << false << QStringList();
        // Inherit is valid but not a word of the list, so the list stays empty.
        QTest::newRow("inherit") << "inherit" << true << QStringList();
    }

    void stringValues()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QStringList, list);
        const CssStringListValue value(text);
        QCOMPARE(value.Valid(), valid);
        QCOMPARE(value.GetList(), list);
        for (const QString &word : list)
            QVERIFY(value.Contains(word));
        QVERIFY(!value.Contains(QString()));
        // Words are compared with case: "odd" in the list does not answer for "ODD".
        QVERIFY(!value.Contains(QStringLiteral("ODD")));

        // Reads the same rows as one whole text. It agrees with the list on validity and on being
        // empty, so "inherit" counts as empty here as well.
        const CssStringValue whole(text);
        QCOMPARE(whole.Valid(), valid);
        QCOMPARE(whole.IsEmpty(), list.isEmpty());
        // Nothing is trimmed or joined in the whole text: "odd  even" comes back with both blanks,
        // which the list had dropped.
        if (!list.isEmpty())
            QCOMPARE(whole.GetValue(), text);
    }
};

QTEST_GUILESS_MAIN(CssValuesTest)
#include "tst_cssvalues.moc"
