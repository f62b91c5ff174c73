// Number, date and time texts: trailing zero decimals, and what the conversion checks of
// TestCStringW leave open (signs, masks, grouping, defaults from today, century windows).
#include "kivtest.h"
#include "kivtestrunner.h"

#include "applocaleinfo.h"
#include "cstringw.h"
#include "kivclock.h"
#include "langmoduleinfo.h"
#include "numberforms.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

#include <climits>

namespace {

// Fills the program's locale record from a locale, or removes it, for one test; the record
// is gone again afterwards, so no slot sees another slot's locale.
class ScopedLocaleRecord final
{
public:
    // Starts the scope with no record, so conversions inside it use their built-in fallbacks.
    ScopedLocaleRecord() { DeleteAppLocaleInfo(); }
    // Leggi fills the whole record from the locale. Slots that need other settings overwrite
    // single fields afterwards through GetAppLocaleInfo().
    explicit ScopedLocaleRecord(const QLocale &locale) { CreateAppLocaleInfo()->Leggi(locale); }
    // QCOMPARE and QVERIFY leave a slot by returning early when they fail, so the removal sits in
    // the destructor, which still runs then.
    ~ScopedLocaleRecord() { DeleteAppLocaleInfo(); }
    // A copy would remove the shared record when it is destroyed, while the first object still
    // counts on it.
    ScopedLocaleRecord(const ScopedLocaleRecord &) = delete;
    ScopedLocaleRecord &operator=(const ScopedLocaleRecord &) = delete;
};

// Noon keeps the moment well away from both midnights, so the calendar day of the fixed clock is
// not in doubt.
QDateTime Day(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(12, 0));
}

} // namespace

// Checks ImportoTogliDecimaliZero alone. As the class carries Q_OBJECT inside a .cpp file, the
// .moc include at the end of the file has to stay, or the class would lack its meta-object code.
class TestCStringNumero : public QObject
{
    Q_OBJECT
private slots:
    // The argument is the number of decimals at which the removal of zeros stops. The call changes
    // the string in place, so each check starts from a fresh copy of csBase.
    void importoTogliDecimaliZero()
    {
        CStringW csBase = "12.34500000000000000";
        CStringW cs = csBase;
        // Zeros go from the right until six decimals are left: 12.345 keeps three of its zeros and
        // reads 12.345000.
        cs.ImportoTogliDecimaliZero(6);
        QCOMPARE(cs, CStringW("12.345000"));
        cs = csBase;
        cs.ImportoTogliDecimaliZero(3);
        QCOMPARE(cs, CStringW("12.345"));
        cs = csBase;
        // A limit of 0 still removes zeros only. The removal ends at the digit 5, so the value of
        // the amount never changes.
        cs.ImportoTogliDecimaliZero(0);
        QCOMPARE(cs, CStringW("12.345"));
        csBase = "12.00000000000000";
        cs = csBase;
        // With no decimals left the point goes as well, giving "12" and not "12.".
        cs.ImportoTogliDecimaliZero(0);
        QCOMPARE(cs, CStringW("12"));
        cs = csBase;
        // A negative limit switches the removal off: the text stays as it was, zeros included.
        cs.ImportoTogliDecimaliZero(-2);
        QCOMPARE(cs, csBase);
    }
};

// Amount texts and typed numbers, without a locale record unless a slot sets one.
class TestNumberTexts : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each data row, not just once per slot, so each row
    // starts without a record.
    void init() { DeleteAppLocaleInfo(); }
    // Runs even after a failed row. A slot with its own ScopedLocaleRecord has removed the record
    // by now, so DeleteAppLocaleInfo must accept being called with nothing left to remove.
    void cleanup() { DeleteAppLocaleInfo(); }

    // GetSegno gives 0 for the empty text only, -1 when the text starts with a minus and 1
    // otherwise. The three columns after it hold the results of InvertiSegno, SetNegativo and
    // SetPositivo.
    void signs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("segno");
        QTest::addColumn<QString>("inverted");
        QTest::addColumn<QString>("negative");
        QTest::addColumn<QString>("positive");
        QTest::newRow("empty") << "" << 0 << ""
                               << ""
                               << "";
        QTest::newRow("positive") << "5" << 1 << "-5"
                                  << "-5"
                                  << "5";
        QTest::newRow("negative") << "-5" << -1 << "5"
                                  << "-5"
                                  << "5";
        // Leading minus signs count as one sign and are taken off together: inverting "--5" gives
        // "5", not "-5", and making it negative leaves a single minus.
        QTest::newRow("two minus signs") << "--5" << -1 << "5"
                                         << "-5"
                                         << "5";
        // Only the sign character counts, not the value.
        QTest::newRow("zero") << "0" << 1 << "-0"
                              << "-0"
                              << "0";
        // The sign is still read as -1, but with no digits behind it there is nothing to carry a
        // sign, so all three changes end in the empty text.
        QTest::newRow("minus alone") << "-" << -1 << ""
                                     << ""
                                     << "";
    }
    void signs()
    {
        QFETCH(QString, text);
        QFETCH(int, segno);
        QFETCH(QString, inverted);
        QFETCH(QString, negative);
        QFETCH(QString, positive);
        QCOMPARE(CStringW(text).GetSegno(), segno);
        // The text is set anew before each call, so no check depends on what the call before it
        // left behind.
        CStringW cs = text;
        QCOMPARE(cs.InvertiSegno(), CStringW(inverted));
        cs = text;
        QCOMPARE(cs.SetNegativo(), CStringW(negative));
        cs = text;
        QCOMPARE(cs.SetPositivo(), CStringW(positive));
    }

    // The op code selects the action: 0 takes over the other text, 1 adds it, 2 subtracts it, 3
    // clears, and the other codes tried (7 and 9) only round the string's own value. A result of
    // zero is written as the empty text.
    void importoOperazione_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("expected");
        // The rows stream typed values into the columns, so the enumerators are held as int to
        // match the "method" column.
        const int up = CArrotonda::ARROT_HALF_UP;
        const int even = CArrotonda::ARROT_HALF_EVEN;
        // Code 0 ignores the rounding rule: 3.456 arrives with three decimals although the rule
        // asks for two.
        QTest::newRow("copy stays unrounded") << "1"
                                              << "3.456" << 2 << up << 0 << "3.456";
        // The result is filled up to the decimals of the rule, hence 12.50 and not 12.5.
        QTest::newRow("10.00 + 2.5 = 12.50") << "10.00"
                                             << "2.5" << 2 << up << 1 << "12.50";
        QTest::newRow("10 - 10 = 0 gives empty") << "10"
                                                 << "10" << 2 << up << 2 << "";
        // A text less itself: zero, or no number (a NaN, infinity less infinity), all empty.
        QTest::newRow("-0.005 - -0.005 gives empty") << "-0.005"
                                                     << "-0.005" << 2 << up << 2 << "";
        QTest::newRow("abc - abc gives empty") << "abc"
                                               << "abc" << 2 << up << 2 << "";
        QTest::newRow("1E+9999 - 1E+9999 gives empty") << "1E+9999"
                                                       << "1E+9999" << 2 << up << 2 << "";
        QTest::newRow("1.5 - 1.50 = 0 gives empty") << "1.5"
                                                    << "1.50" << 2 << up << 2 << "";
        // An empty text counts as zero in the calculation, so 0 - 1.5 gives -1.50.
        QTest::newRow("empty - 1.5 = -1.50") << ""
                                             << "1.5" << 2 << up << 2 << "-1.50";
        QTest::newRow("clear") << "7.25"
                               << "1" << 2 << up << 3 << "";
        // The second text "9" plays no part here. 2.345 lies exactly between 2.34 and 2.35, so
        // this row and the next differ only by the method: half-up goes to 2.35, half-even to the
        // even digit 4.
        QTest::newRow("other op rounds 2.345 half-up") << "2.345"
                                                       << "9" << 2 << up << 7 << "2.35";
        QTest::newRow("other op rounds 2.345 half-even") << "2.345"
                                                         << "9" << 2 << even << 7 << "2.34";
        // 0.004 becomes 0.00 at two decimals, and a zero that arises only from rounding is emptied
        // like a true zero.
        QTest::newRow("other op: rounds to zero") << "0.004"
                                                  << "" << 2 << up << 9 << "";
        // The exact sum 0.009 is rounded up to 0.01, so it is not lost as a zero.
        QTest::newRow("0.005 + 0.004 = 0.009 at 2 decimals") << "0.005"
                                                             << "0.004" << 2 << up << 1 << "0.01";
    }
    void importoOperazione()
    {
        QFETCH(QString, text);
        QFETCH(QString, other);
        QFETCH(int, decimals);
        QFETCH(int, method);
        QFETCH(int, op);
        QFETCH(QString, expected);
        CStringW cs = text;
        // The call has to report success in all rows, also where the operands are no numbers
        // ("abc") and the result is empty.
        QVERIFY(cs.ImportoOperazione(other, CArrotonda(decimals, method), op));
        QCOMPARE(cs, CStringW(expected));
        // Only adding and subtracting have named functions. They must give the same text as the op
        // code, so a change to one path shows up against the other.
        if (op == 1 || op == 2) {
            CStringW viaNamed = text;
            const CArrotonda rule(decimals, method);
            // The conditional operator evaluates just one of the two calls, so viaNamed is changed
            // once.
            QVERIFY(op == 1 ? viaNamed.ImportoAddiziona(other, rule)
                            : viaNamed.ImportoSottrai(other, rule));
            QCOMPARE(viaNamed, cs);
        }
    }

    // NormalizeNumber reads from the left, turns the decimal point passed in into '.', and stops
    // at the first character that cannot continue the number. What was read up to there is the
    // result.
    void typedNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("dp");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full-width digits and full stop")
            << QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93\xef\xbc\x8e\xef\xbc\x95")
            << QChar('.') << "123.5";
        QTest::newRow("full-width minus")
            << QString::fromUtf8("\xef\xbc\x8d\xef\xbc\x91") << QChar('.') << "-1";
        // The literal is split before the 5 because a hex escape takes in all hex digits that
        // follow; joined, the 5 would become part of the escape. The same split is used further
        // down.
        QTest::newRow("ideographic full stop as comma decimal point")
            << QString::fromUtf8("12\xe3\x80\x82"
                                 "5")
            << QChar(',') << "12.5";
        // A plus cannot start a number, so reading ends before the first digit and the result is
        // empty.
        QTest::newRow("leading plus leaves nothing") << "+5" << QChar('.') << "";
        // Leading blanks are skipped. The first point is the decimal point, the second ends the
        // number, and the 3 behind it is lost.
        QTest::newRow("blanks trimmed, second point ends") << "  12.5.3 " << QChar('.') << "12.5";
        QTest::newRow("minus inside ends") << "1-2" << QChar('.') << "1";
        // The superscript passes as a number character and is kept as it stands; it is not turned
        // into an ordinary 2.
        QTest::newRow("superscript digit is a number")
            << QString::fromUtf8("3\xc2\xb2") << QChar('.') << QString::fromUtf8("3\xc2\xb2");
        QTest::newRow("letters end the number") << "12abc" << QChar('.') << "12";
        QTest::newRow("empty") << "" << QChar(',') << "";
    }
    void typedNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QChar, dp);
        QFETCH(QString, expected);
        CStringW cs = text;
        QCOMPARE(cs.NormalizeNumber(dp), CStringW(expected));
    }

    // Unlike NormalizeNumber, KeepNumberChars does not stop at a foreign character but skips it
    // and reads on: from "abc-12x.5 CHF" it keeps the minus, 12, the point and the 5.
    void keepNumberCharsDropsEverythingElse()
    {
        CStringW cs = "abc-12x.5 CHF";
        QCOMPARE(cs.KeepNumberChars(QChar('.')), CStringW("-12.5"));
        // Without a decimal point the ideographic full stop is no number character at all.
        cs = QString::fromUtf8("12\xe3\x80\x82"
                               "5");
        // A null QChar stands for "no decimal point", so the full stop has nothing to be changed
        // into and the text stays the same.
        QCOMPARE(cs.NormalizeFullWidth(QChar()), CStringW(QString::fromUtf8("12\xe3\x80\x82"
                                                                            "5")));
    }

    // Without a locale record the apostrophe groups and the point separates the decimals.
    void groupingWithoutRecord_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // The minus must not count as a digit: "-123" has four characters but only three digits,
        // so no separator may follow the sign.
        QTest::newRow("three digits, negative") << "-123"
                                                << "-123";
        QTest::newRow("four digits, negative") << "-1234"
                                               << "-1'234";
        QTest::newRow("seven digits") << "1234567"
                                      << "1'234'567";
        // Groups are counted leftwards from the point. The three decimals are left alone.
        QTest::newRow("six digits with decimals") << "123456.789"
                                                  << "123'456.789";
        QTest::newRow("three digits") << "100"
                                      << "100";
        QTest::newRow("empty") << ""
                               << "";
    }
    void groupingWithoutRecord()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        CStringW cs = stored;
        QCOMPARE(cs.ConvSNumToNum(), CStringW(shown));
        // Works on the grouped text that the line above left in cs, so the pair checks that
        // showing a number and reading it back gives the stored text again.
        QCOMPARE(cs.ConvNumToSNum(), CStringW(stored));
    }

    // The number of decimals is the count of zeros directly after the point in the mask:
    // "#,##0.00" means 2 and "0.0" means 1. FormatNumberMask also groups the digits,
    // FormatNumberMaskPlain does not.
    void formatNumberMask_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("plain");
        const int up = CArrotonda::ARROT_HALF_UP;
        const int even = CArrotonda::ARROT_HALF_EVEN;
        // 1234.565 is a tie at two decimals, so the method decides: half-up gives 1234.57,
        // half-even 1234.56 in the next row.
        QTest::newRow("1234.565 half-up to 2") << "1234.565"
                                               << "#,##0.00" << up << "1'234.57"
                                               << "1234.57";
        QTest::newRow("1234.565 half-even to 2") << "1234.565"
                                                 << "#,##0.00" << even << "1'234.56"
                                                 << "1234.56";
        // The tie at -1234.55 moves away from zero to -1234.6, so half-up goes by the size of the
        // amount and not towards the larger number.
        QTest::newRow("0. marker, 1 decimal") << "-1234.55"
                                              << "0.0" << up << "-1'234.6"
                                              << "-1234.6";
        QTest::newRow("rounds to zero: empty") << "0.004"
                                               << "#.00" << up << ""
                                               << "";
        // A mask that has text but no decimal point leaves the number wholly alone, even without
        // grouping. This differs from the empty mask below, which does group.
        QTest::newRow("no decimal marker: unchanged") << "1234.5"
                                                      << "#,##0" << up << "1234.5"
                                                      << "1234.5";
        // Only zeros count as decimals, the '#' signs after the point do not: 2.5 is rounded to 0
        // decimals and becomes 3.
        QTest::newRow("no zeros after marker: 0 decimals") << "2.5"
                                                           << "#.##" << up << "3"
                                                           << "3";
        QTest::newRow("empty mask: grouping only, no rounding") << "1234.5678"
                                                                << "" << up << "1'234.5678"
                                                                << "1234.5678";
    }
    void formatNumberMask()
    {
        QFETCH(QString, stored);
        QFETCH(QString, mask);
        QFETCH(int, method);
        QFETCH(QString, grouped);
        QFETCH(QString, plain);
        CStringW cs = stored;
        QCOMPARE(cs.FormatNumberMask(mask, method), CStringW(grouped));
        // The first call has changed cs, so the plain form must start again from the stored text.
        cs = stored;
        QCOMPARE(cs.FormatNumberMaskPlain(mask, method), CStringW(plain));
    }

    // "Plain" leaves out the grouping only; the decimal point still comes from the record. For
    // Italian, 1234.567 is rounded to 1234.57 and shown as 1234,57, with no separator after the 1.
    void formatNumberMaskPlainUsesLocaleDecimalPoint()
    {
        const ScopedLocaleRecord record(QLocale(QLocale::Italian, QLocale::Italy));
        CStringW cs = "1234.567";
        QCOMPARE(cs.FormatNumberMaskPlain("#,##0.00", CArrotonda::ARROT_HALF_UP),
                 CStringW("1234,57"));
        cs = "1234.5";
        // An empty mask brings no rounding, so just the decimal point changes.
        QCOMPARE(cs.FormatNumberMaskPlain(QString(), CArrotonda::ARROT_HALF_UP),
                 CStringW("1234,5"));
        cs = "1234.5";
        QCOMPARE(cs.SetDecimalPoint(), CStringW("1234,5"));
        cs = "1234,5";
        // The way back from SetDecimalPoint: the locale's comma becomes the stored point again.
        QCOMPARE(cs.NormalizeNumberLocale(), CStringW("1234.5"));
    }

    // A Swiss user types the plain apostrophe; text copied from elsewhere may carry the
    // typographic one. Either must group digits, never become the decimal point.
    void swissApostrophesGroup_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("plain apostrophe") << "1'000.5";
        QTest::newRow("typographic apostrophe") << QString::fromUtf8("1\xe2\x80\x99"
                                                                     "000.5");
    }
    void swissApostrophesGroup()
    {
        QFETCH(QString, typed);
        const ScopedLocaleRecord record(QLocale(QLocale::German, QLocale::Switzerland));
        CStringW cs = typed;
        QCOMPARE(cs.ConvNumToSNum(), CStringW("1000.5"));
        // Works on the stored text left by the line above. Showing it again writes the plain
        // apostrophe, also when the typographic one was typed.
        QCOMPARE(cs.ConvSNumToNum(), CStringW("1'000.5"));
    }

    // A group separator is taken out only where it groups; a point or comma that cannot group
    // is the decimal point the user typed; any other form is no number and stays as typed
    // (no stored number reads so, and the cell's check refuses it with this text).
    void groupingOnlyWhereItGroups_data()
    {
        QTest::addColumn<QChar>("dp");
        QTest::addColumn<QChar>("group");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // Rows from the shared table come first. A form with an empty stored text is one that is
        // refused, so its expected result is the typed text itself.
        for (const kivtest::NumberForm &form : kivtest::NumberForms()) {
            QTest::newRow(form.name) << form.decimalPoint << form.groupSeparator << form.typed
                                     << (form.stored.isEmpty() ? form.typed : form.stored);
        }
        const QChar comma(QLatin1Char(','));
        const QChar point(QLatin1Char('.'));
        const QChar apostrophe(QLatin1Char('\''));
        // Three digits follow the point, but a number does not start with a group that is just 0,
        // so the point is read as the decimal point: 0.500, not 500.
        QTest::newRow("German, zero then a point") << comma << point << "0.500" << "0.500";
        QTest::newRow("German, negative") << comma << point << "-1.234,5" << "-1234.5";
        // A decimal point with nothing before it gets a zero in front, so the stored text starts
        // with a digit.
        QTest::newRow("German, leading decimal comma") << comma << point << ",5" << "0.5";
        QTest::newRow("German, leading point") << comma << point << ".5" << "0.5";
        // The apostrophe groups even where the locale's own separator is the point.
        QTest::newRow("German, apostrophe groups before the comma") << comma << point
                                                                    << "1'234,5" << "1234.5";
        QTest::newRow("German, apostrophe groups") << comma << point << "1'234" << "1234";
        // Apostrophe and point together are not accepted as grouping in one number, so the text is
        // refused although each would group correctly alone.
        QTest::newRow("German, grouping of two kinds") << comma << point << "1'234.567,5"
                                                       << "1'234.567,5";
        QTest::newRow("German, two decimal commas") << comma << point << "1,2,3" << "1,2,3";
        QTest::newRow("German, two separators in a row") << comma << point << "1..5" << "1..5";
        // Only the outer blanks are trimmed. The text behind the number stays too, because the
        // refused text is not cut to its readable start.
        QTest::newRow("German, refused text kept whole") << comma << point << " 1.234,5.6 EUR "
                                                         << "1.234,5.6 EUR";
        // A blank between digits belongs to the number: it groups, or the text is refused
        // (read up to the blank, "1 234,56" was 1).
        QTest::newRow("German, blank groups") << comma << point << "1 234,56" << "1234.56";
        // The blank is followed by two digits, not three, so it cannot group. Reading only up to
        // it would turn the text into 12 unnoticed.
        QTest::newRow("German, blank that cannot group") << comma << point << "12 34"
                                                         << "12 34";
        // No digit follows this blank, so it is not part of the number and simply ends it.
        QTest::newRow("German, blank before a word ends") << comma << point << "12 EUR" << "12";
        QTest::newRow("German, text after the number") << comma << point << "1.234,50 EUR"
                                                       << "1234.50";
        // The apostrophe has already grouped and only two digits follow the comma, so the comma
        // can only be the decimal point.
        QTest::newRow("Swiss, comma behind grouping") << point << apostrophe << "1'234,56"
                                                      << "1234.56";
        // A single comma is read as the decimal point where it is not the locale's group
        // separator, even with three digits behind it.
        QTest::newRow("Swiss, comma that could group, as ever") << point << apostrophe
                                                                << "1,234" << "1.234";
        // Two commas cannot both be decimal points, so here they must group.
        QTest::newRow("Swiss, commas that group") << point << apostrophe << "1,234,567"
                                                  << "1234567";
        QTest::newRow("Swiss, typographic apostrophe")
            << point << apostrophe << QStringLiteral("1\u2019234.5") << "1234.5";
        QTest::newRow("Swiss, typographic apostrophe is no decimal point")
            << point << apostrophe << QStringLiteral("1\u20195") << QStringLiteral("1\u20195");
        // After the apostrophe the comma could be either a second kind of grouping or the decimal
        // point with three decimals. The text is refused rather than guessed at.
        QTest::newRow("Swiss, comma that could group behind grouping") << point << apostrophe
                                                                       << "1'234,567"
                                                                       << "1'234,567";
        QTest::newRow("Swiss, amount with a dash") << point << apostrophe << "12.-" << "12";
        QTest::newRow("Swiss, per cent") << point << apostrophe << "100%" << "100";
        // A first group has at most three digits. With four before it the comma cannot group and
        // becomes the decimal point, though it is the locale's separator.
        QTest::newRow("English, first group of four") << point << comma << "1234,567"
                                                      << "1234.567";
        // A text without a single digit gives the empty text; it is not kept as a refused number
        // would be.
        QTest::newRow("letters only") << point << comma << "abc" << "";
    }
    void groupingOnlyWhereItGroups()
    {
        QFETCH(QChar, dp);
        QFETCH(QChar, group);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        CStringW cs = typed;
        QCOMPARE(cs.ConvToSNum(dp, group), CStringW(expected));
        // The program's number settings read the same through the locale record.
        const ScopedLocaleRecord record(QLocale::c());
        // The C locale merely fills the record. These two fields are then set to the row's
        // characters, because ConvNumToSNum takes no arguments and reads them from the record.
        GetAppLocaleInfo()->decimalPoint = dp;
        GetAppLocaleInfo()->groupSeparator = group;
        cs = typed;
        QCOMPARE(cs.ConvNumToSNum(), CStringW(expected));
    }

    // The readings follow the C library: leading blanks are skipped, the longest readable start
    // counts, the rest is ignored, and a text with no number gives 0.
    void cLibraryReadings()
    {
        QCOMPARE(CStringW("  -2.5abc").ConvTod(), -2.5);
        QCOMPARE(CStringW("1.5e3").ConvTod(), 1500.0);
        // An exponent without digits is not part of the number, so only the 1 is read.
        QCOMPARE(CStringW("1e").ConvTod(), 1.0);
        QCOMPARE(CStringW(".5").ConvTod(), 0.5);
        QCOMPARE(CStringW("abc").ConvTod(), 0.0);
        // The comma ends the number, since only the point is a decimal point here.
        QCOMPARE(CStringW("1,5").ConvTod(), 1.0);
        QCOMPARE(CStringW("").ConvTod(), 0.0);
        QCOMPARE(CStringW("-12x").ConvToli(), -12L);
        // Twenty digits exceed even a 64-bit long, so the reading stops at LONG_MAX and does not
        // wrap round.
        QCOMPARE(CStringW("99999999999999999999").ConvToli(), LONG_MAX);
        QCOMPARE(CStringW("").ConvToli(), 0L);
        QCOMPARE(CStringW(" 42 ").ConvToi(), 42);
        QCOMPARE(CStringW("").ConvToDecimal(), CDecimal());
    }

    void setIntAndDouble()
    {
        CStringW cs;
        // The last argument tells whether a zero is written out (true) or becomes the empty text
        // (false). SetDouble below uses its last argument in the same way.
        QCOMPARE(cs.SetInt(0, true), CStringW("0"));
        QCOMPARE(cs.SetInt(0, false), CStringW(""));
        QCOMPARE(cs.SetInt(-17, false), CStringW("-17"));
        // As a double, 2.675 lies slightly below that value, and rounding the exact binary value
        // would give 2.67. The expected 2.68 requires rounding by the decimal reading of the
        // number.
        QCOMPARE(cs.SetDouble(2.675, CArrotonda(2, CArrotonda::ARROT_HALF_UP), false),
                 CStringW("2.68"));
        // A zero that is written out also gets the decimals of the rule.
        QCOMPARE(cs.SetDouble(0.0, CArrotonda(2, CArrotonda::ARROT_HALF_UP), true),
                 CStringW("0.00"));
        // A step that is no positive amount leaves plain rounding.
        QCOMPARE(cs.SetDecimalStep(CDecimal(QString("7.126")),
                                   CArrotonda(2, CArrotonda::ARROT_HALF_UP), "-5", false),
                 CStringW("7.13"));
        QCOMPARE(cs.SetDecimalStep(CDecimal(QString("7.126")),
                                   CArrotonda(2, CArrotonda::ARROT_HALF_UP), "abc", false),
                 CStringW("7.13"));
    }
};

// Dates and times: defaults from today and the century window depend on the program clock,
// which every slot that needs it fixes.
class TestDateTimeTexts : public QObject
{
    Q_OBJECT
private slots:
    void init() { DeleteAppLocaleInfo(); }
    void cleanup() { DeleteAppLocaleInfo(); }

    // With the clock in 2026 or 2029, two-digit years up to 29 belong to 20xx and those from 30 to
    // 19xx. With the clock in 2031 they all take the current century, so 99 becomes 2099.
    void centuryWindow_data()
    {
        QTest::addColumn<QDateTime>("today");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("2026: 29 is 2029") << Day(2026, 5, 10) << "1.3.29"
                                          << "20290301";
        QTest::newRow("2026: 30 is 1930") << Day(2026, 5, 10) << "1.3.30"
                                          << "19300301";
        QTest::newRow("2029: still fixed") << Day(2029, 12, 31) << "1.3.99"
                                           << "19990301";
        QTest::newRow("2031: current century, 99") << Day(2031, 1, 1) << "1.3.99"
                                                   << "20990301";
        QTest::newRow("2031: current century, 05") << Day(2031, 1, 1) << "1.3.05"
                                                   << "20050301";
        QTest::newRow("one-digit year") << Day(2026, 5, 10) << "1.3.7"
                                        << "20070301";
        // Three digits are neither given a century nor padded, so the stored text has seven
        // characters instead of eight.
        QTest::newRow("three-digit year kept") << Day(2026, 5, 10) << "1.3.123"
                                               << "1230301";
        // Only the first four digits of the year are used: 20045 is read as 2004.
        QTest::newRow("five-digit year cut") << Day(2026, 5, 10) << "1.3.20045"
                                             << "20040301";
    }
    void centuryWindow()
    {
        QFETCH(QDateTime, today);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // The clock must be fixed before the conversion, which picks the century from it. It stays
        // fixed until the row ends.
        const kiv::ScopedFixedClock clock(today);
        CStringW cs = typed;
        // Each typed text has a day, a month and a year, so the numbers passed here show up in
        // none of the expected results.
        QVERIFY(cs.ConvDateToSNum("dd-mm-yy", 2003, 10, 11));
        QCOMPARE(cs, CStringW(stored));
    }

    // Without default numbers in the call, missing parts come from the fixed clock, 10 May 2014.
    // Parts are filled in mask order: "7" is the day, and month and year follow from today.
    void missingPartsFromToday_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty text: today") << ""
                                           << "20140510";
        QTest::newRow("day only") << "7"
                                  << "20140507";
        QTest::newRow("day and month") << "7.3"
                                       << "20140307";
        // Letters supply no part of a date, so the text is treated like the empty one and is not
        // reported as an error.
        QTest::newRow("letters only") << "xyz"
                                      << "20140510";
    }
    void missingPartsFromToday()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        const kiv::ScopedFixedClock clock(Day(2014, 5, 10));
        CStringW cs = typed;
        QVERIFY(cs.ConvDateToSNum("dd.mm.yy"));
        QCOMPARE(cs, CStringW(stored));
    }

    // The order of the letters in the mask decides which number is the day and which the month;
    // the separators typed need not match those of the mask.
    void masks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("stored");
        QTest::newRow("month first, separated") << "03/01/2004"
                                                << "mm/dd/yyyy"
                                                << "20040301";
        QTest::newRow("single letters, separated") << "3/1/04"
                                                   << "m/d/yy"
                                                   << "20040301";
        // Without separators the text is split by width, not by the number of mask letters: two
        // digits each for month and day, and all four year digits although the mask says "yy".
        QTest::newRow("single letters, unseparated") << "03012004"
                                                     << "mdyy"
                                                     << "20040301";
        QTest::newRow("year first, unseparated") << "20040301"
                                                 << "yyyy-mm-dd"
                                                 << "20040301";
        // With neither a mask nor a locale record the order is day, month, year.
        QTest::newRow("empty mask without record: dd.mm.yy") << "1.3.04"
                                                             << ""
                                                             << "20040301";
        QTest::newRow("full-width digits")
            << QString::fromUtf8("\xef\xbc\x91.\xef\xbc\x93.\xef\xbc\x92\xef\xbc\x90\xef\xbc\x90"
                                 "\xef\xbc\x94")
            << "dd-mm-yy"
            << "20040301";
    }
    void masks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, mask);
        QFETCH(QString, stored);
        const kiv::ScopedFixedClock clock(Day(2014, 5, 10));
        CStringW cs = typed;
        QVERIFY(cs.ConvDateToSNum(mask, 2003, 10, 11));
        QCOMPARE(cs, CStringW(stored));
    }

    // A text with fewer than eight characters, or with a non-digit among them, gives today. Eight
    // digits are taken as a date even when no such day exists.
    void storedDateAsValue()
    {
        const kiv::ScopedFixedClock clock(Day(2014, 5, 10));
        CStringW cs;
        QCOMPARE(cs.ConvSNumToQDate(), QDate(2014, 5, 10));
        cs = "200403";
        QCOMPARE(cs.ConvSNumToQDate(), QDate(2014, 5, 10));
        cs = "2004030x";
        QCOMPARE(cs.ConvSNumToQDate(), QDate(2014, 5, 10));
        cs = "20040301999";
        QCOMPARE(cs.ConvSNumToQDate(), QDate(2004, 3, 1));
        // The reading also shortened the string itself to its first eight digits.
        QCOMPARE(cs, CStringW("20040301"));
        cs = "20041301";
        // Month 13 does not fall back to today: the text has the form of a date, so the caller
        // gets an invalid QDate.
        QVERIFY(!cs.ConvSNumToQDate().isValid());

        // The year is padded to four digits, which keeps the stored form at eight characters.
        QCOMPARE(cs.SetQDate(QDate(798, 6, 15)), CStringW("07980615"));
        QCOMPARE(cs.SetQDate(QDate(2004, 3, 1)), CStringW("20040301"));
        // An invalid date has no stored form; "00000000" would read back as a date.
        QCOMPARE(cs.SetQDate(QDate()), CStringW(""));
    }

    void storedDateShown()
    {
        const kiv::ScopedFixedClock clock(Day(2014, 5, 10));
        CStringW cs;
        // An empty date is shown as empty, whereas ConvSNumToQDate turns it into today.
        QVERIFY(cs.ConvSNumToDate("dd-mm-yyyy"));
        QCOMPARE(cs, CStringW(""));
        // Too short but not empty: this one does become today, 10 May 2014.
        cs = "2004";
        QVERIFY(cs.ConvSNumToDate("dd-mm-yyyy"));
        QCOMPARE(cs, CStringW("10-05-2014"));
        cs = "20040301999";
        QVERIFY(cs.ConvSNumToDate("dd-mm-yyyy"));
        QCOMPARE(cs, CStringW("01-03-2004"));
        // 31 February has eight digits but does not exist. The conversion still returns true and
        // leaves the empty text, so its return value does not tell whether there was a date.
        cs = "20040231";
        QVERIFY(cs.ConvSNumToDate("dd-mm-yyyy"));
        QCOMPARE(cs, CStringW(""));
        cs = "20040301";
        // Without a mask or a record the form is dd.mm.yy, with a two-digit year.
        QVERIFY(cs.ConvSNumToDate());
        QCOMPARE(cs, CStringW("01.03.04"));
        cs = "20040301";
        QVERIFY(cs.ConvToXmlDate());
        QCOMPARE(cs, CStringW("2004-03-01"));
        cs = "2004-03-01";
        QVERIFY(cs.ConvIsoDateToSNum());
        QCOMPARE(cs, CStringW("20040301"));
    }

    // ConvSNumToDate4 takes the record's date format but shows the year with four digits. Order,
    // separators and single letters stay: "M/d/yy" gives 3/1/2004 without leading zeros.
    void fourDigitYearMask_data()
    {
        QTest::addColumn<QString>("recordFormat");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two-digit year widened") << "dd.MM.yy"
                                                << "01.03.2004";
        QTest::newRow("single letters") << "M/d/yy"
                                        << "3/1/2004";
        QTest::newRow("four digits stay") << "dd/MM/yyyy"
                                          << "01/03/2004";
        // The month name turns into a two-digit number while the single "d" stays unpadded, hence
        // "1 03 2004".
        QTest::newRow("month name becomes number") << "d MMM yyyy"
                                                   << "1 03 2004";
    }
    void fourDigitYearMask()
    {
        QFETCH(QString, recordFormat);
        QFETCH(QString, shown);
        const ScopedLocaleRecord record(QLocale::c());
        GetAppLocaleInfo()->dateFormat = recordFormat;
        CStringW cs = "20040301";
        QVERIFY(cs.ConvSNumToDate4());
        QCOMPARE(cs, CStringW(shown));
        cs.clear();
        // An empty date stays empty here too and counts as success.
        QVERIFY(cs.ConvSNumToDate4());
        QCOMPARE(cs, CStringW(""));
    }

    void localeDateMask()
    {
        // These two checks need the record to be missing, so they stand before it is created.
        QCOMPARE(GetLocaleDateMask(false), QString("dd.mm.yy"));
        QCOMPARE(GetLocaleDateMask(true), QString("dd.mm.yy"));
        const ScopedLocaleRecord record(QLocale::c());
        GetAppLocaleInfo()->dateFormat = "ddd d MMM yyyy";
        // With false the format is only put into lower case. With true, the words for day and
        // month names shrink to the numeric "dd" and "mm".
        QCOMPARE(GetLocaleDateMask(false), QString("ddd d mmm yyyy"));
        QCOMPARE(GetLocaleDateMask(true), QString("dd d mm yyyy"));
        // Whole words only: a name joined to its neighbours by "-" stays.
        GetAppLocaleInfo()->dateFormat = "dd-MMM-yy";
        QCOMPARE(GetLocaleDateMask(true), QString("dd-mmm-yy"));
    }

    // KeepDateDigits needs at least eight digits and keeps eight; KeepTimeDigits needs nine and
    // keeps nine. With fewer the result is empty. Only the count matters, so a date can pass as a
    // time.
    void keepDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::newRow("iso date") << "2004-03-01"
                                  << "20040301"
                                  << "";
        QTest::newRow("short date") << "2004-3-1"
                                    << ""
                                    << "";
        // The ten digits 2004030123 are enough for both: the date keeps the first eight, the time
        // the first nine.
        QTest::newRow("long date cut") << "2004-03-0123"
                                       << "20040301"
                                       << "200403012";
        QTest::newRow("iso time") << "15:20:36.001"
                                  << "15203600"
                                  << "152036001";
        QTest::newRow("time cut") << "15:20:36.0019"
                                  << "15203600"
                                  << "152036001";
        QTest::newRow("short time") << "15:20"
                                    << ""
                                    << "";
    }
    void keepDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, date);
        QFETCH(QString, time);
        CStringW cs = text;
        QCOMPARE(cs.KeepDateDigits(), CStringW(date));
        cs = text;
        QCOMPARE(cs.KeepTimeDigits(), CStringW(time));
    }

    // A stored time has nine digits: two each for hours, minutes and seconds, then three for
    // milliseconds.
    void storedTimeShown()
    {
        const LangModuleInfo english;
        CStringW cs = "152036001";
        QVERIFY(cs.ConvSNumToTime("h:mm AP", &english));
        QCOMPARE(cs, CStringW("3:20 PM"));
        // The hour 24 is shown as it stands; it does not wrap to 00 and is not refused.
        cs = "240000000";
        QVERIFY(cs.ConvSNumToTime("hh:mm:ss.zzz"));
        QCOMPARE(cs, CStringW("24:00:00.000"));
        // A tenth digit does no harm. The default form shows hours and minutes only.
        cs = "1520360019";
        QVERIFY(cs.ConvSNumToTime());
        QCOMPARE(cs, CStringW("15:20"));
        // Two digits make no valid time. The conversion to text still returns true and leaves the
        // string empty, as with a date that does not exist.
        cs = "24";
        QVERIFY(!cs.ConvSNumToQTime().isValid());
        QVERIFY(cs.ConvSNumToTime());
        QCOMPARE(cs, CStringW(""));
        QVERIFY(CStringW().ConvSNumToQTime().isNull());
    }

    void typedTimes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Digits without separators are taken in pairs, 08, 33 and 28, and the missing
        // milliseconds become 000.
        QTest::newRow("digits split by two") << "083328"
                                             << "083328000";
        // The empty part between the separators is the minutes, which become 00; the 5 therefore
        // counts as seconds.
        QTest::newRow("two separators in a row skip a part") << "8::5"
                                                             << "080005000";
        // One-digit parts are padded to two. Of the fourth part only the first three digits are
        // kept, so 4567 becomes 456.
        QTest::newRow("milliseconds collect the rest") << "1:2:3.4567"
                                                       << "010203456";
        // Midnight is stored as the empty text, so a stored value cannot tell it from a time that
        // was never entered.
        QTest::newRow("midnight") << "00:00:00.000"
                                  << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void typedTimes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        CStringW cs = typed;
        QVERIFY(cs.ConvTimeToSNum());
        QCOMPARE(cs, CStringW(stored));
    }
};

int main(int argc, char *argv[])
{
    // The application object is created before the test classes run and outlives them, as Qt
    // expects of code that relies on it.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // Runs the three classes with the same command line and hands the combined result back as the
    // exit code of the program.
    return kivtest::RunTestClasses<TestCStringNumero, TestNumberTexts, TestDateTimeTexts>(argc,
                                                                                          argv);
}

#include "tst_cstringnumero.moc"
