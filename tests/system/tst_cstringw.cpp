// Texts: ordering (plain and with embedded numbers), search, replacement, tokens, hashes,
// and the QString behaviour that CStringW inherits.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "applocaleinfo.h"
#include "cstringtesto.h"
#include "cstringw.h"
#include "kivclock.h"
#include "langmoduleinfo.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QRandomGenerator>
#include <QTime>

#include <algorithm>
#include <vector>

namespace {

// The enumerators index the signs table in CheckComparisons (0, 1, 2), so their order and that
// table must change together. They stand for the sign of a comparison result, not for its size.
enum Expect
{
    Less,
    Equal,
    Greater
};
// Becomes the bool third argument of a comparison function: CheckComparisons passes true for
// Sensitive and false for Insensitive.
enum Mode
{
    Sensitive,
    Insensitive
};

// One comparison with its expected sign. Texts are UTF-8; nullptr stands for the null text.
struct CompareCase
{
    const char *a;
    const char *b;
    Mode mode;
    Expect expected;
};

using CompareFunction = int (*)(const QString &, const QString &, bool);

// Keeps null and empty apart: nullptr gives a null QString, "" an empty one that is not null. The
// tables hold accented letters as UTF-8 bytes, so the decoding is spelled out here and does not
// hang on a conversion default.
QString Text(const char *utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// Looks at the sign alone, so a comparison may return -1 or -7 for Less. The tables would
// otherwise tie the tests to the magnitude a collation happens to return.
bool Holds(int result, Expect expected)
{
    switch (expected) {
    case Less:
        return result < 0;
    case Equal:
        return result == 0;
    case Greater:
        return result > 0;
    }
    // There is no default branch: an enumerator added without its own case ends here and makes its
    // comparison fail.
    return false;
}

// Stops at the first case that fails, naming it; the caller returns when this fails.
void CheckComparisons(CompareFunction compare, const std::vector<CompareCase> &cases)
{
    static const char *const signs[] = {"< 0", "== 0", "> 0"};
    for (const CompareCase &c : cases) {
        const int result = compare(Text(c.a), Text(c.b), c.mode == Sensitive);
        // Built before the check because QVERIFY2 takes a ready text. A null operand is written as
        // QString(), since appending a null pointer would leave no trace of it. If {"a", "A",
        // Sensitive, Less} returned 1, the message would read: "a" vs "A" sensitive: expected < 0,
        // got 1.
        const QByteArray context =
            QByteArray("\"") + (c.a ? c.a : "QString()") + "\" vs \"" + (c.b ? c.b : "QString()") +
            "\" " + (c.mode == Sensitive ? "sensitive" : "insensitive") + ": expected " +
            signs[c.expected] + ", got " + QByteArray::number(result);
        // The macro returns from the function that contains it, so this function must stay void.
        // It leaves CheckComparisons but not the slot that called it; both callers have the call
        // as their last statement, so no further check runs on after a failure.
        QVERIFY2(Holds(result, c.expected), context.constData());
    }
}

// The order of plain texts, shared by the plain and the alphanumeric comparison.
std::vector<CompareCase> PlainTextCases()
{
    // In these cases the letters decide first and case only breaks a tie: "a" comes before "A",
    // yet "A" still comes before "B" and "a" before "B". Digits come before letters, and a null
    // text comes before a single blank.
    std::vector<CompareCase> cases = {
        // Empty operands.
        {nullptr, nullptr, Sensitive, Equal},
        {nullptr, " ", Sensitive, Less},
        {nullptr, "4", Sensitive, Less},
        {nullptr, "X", Sensitive, Less},
        {" ", nullptr, Sensitive, Greater},
        {"4", nullptr, Sensitive, Greater},
        {"X", nullptr, Sensitive, Greater},
        // Single characters.
        {"0", "0", Sensitive, Equal},
        {"0", "2", Sensitive, Less},
        {"0", "9", Sensitive, Less},
        {"0", "X", Sensitive, Less},
        {"3", "0", Sensitive, Greater},
        {"3", "2", Sensitive, Greater},
        {"3", "3", Sensitive, Equal},
        {"3", "9", Sensitive, Less},
        {"3", "X", Sensitive, Less},
        {"9", "0", Sensitive, Greater},
        {"9", "3", Sensitive, Greater},
        {"9", "9", Sensitive, Equal},
        {"9", "X", Sensitive, Less},
        {"a", "9", Sensitive, Greater},
        {"a", "A", Sensitive, Less},
        {"a", "B", Sensitive, Less},
        {"A", "9", Sensitive, Greater},
        {"A", "A", Sensitive, Equal},
        {"A", "B", Sensitive, Less},
        {"a", "9", Insensitive, Greater},
        {"a", "A", Insensitive, Equal},
        {"a", "B", Insensitive, Less},
        {"A", "9", Insensitive, Greater},
        {"A", "A", Insensitive, Equal},
        {"A", "B", Insensitive, Less},
    };

    // Words: "kiv" and "KIV" against fourteen texts, in both modes.
    static const char *const words[] = {"ki",  "KI",   "aaa",  "AAA", "aaaa", "AAAA", "kiv",
                                        "KIV", "kiva", "KIVA", "pp",  "PP",   "ppp",  "PPP"};
    // Position i is the expected result of "kiv" against words[i]. Index 5 ("AAAA") is Greater
    // because the letters differ, while index 7 ("KIV") is Less because only case differs and
    // lower case sorts first.
    static const Expect kivSensitive[] = {Greater, Greater, Greater, Greater, Greater,
                                          Greater, Equal,   Less,    Less,    Less,
                                          Less,    Less,    Less,    Less};
    // Differs from kivSensitive at indexes 6 and 7 only: "KIV" is greater than "kiv" and equal to
    // itself.
    static const Expect kivUpperSensitive[] = {Greater, Greater, Greater, Greater, Greater,
                                               Greater, Greater, Equal,   Less,    Less,
                                               Less,    Less,    Less,    Less};
    // One row serves both words, because without case "kiv" and "KIV" must behave alike: indexes 6
    // and 7 are both Equal.
    static const Expect insensitive[] = {Greater, Greater, Greater, Greater, Greater,
                                         Greater, Equal,   Equal,   Less,    Less,
                                         Less,    Less,    Less,    Less};
    // The bound 14 is the length of words and of the three expectation tables. A new word needs an
    // entry at the same index in all of them, a new bound in the four loops and a new total in the
    // two callers.
    for (int i = 0; i < 14; ++i)
        cases.push_back({"kiv", words[i], Sensitive, kivSensitive[i]});
    for (int i = 0; i < 14; ++i)
        cases.push_back({"KIV", words[i], Sensitive, kivUpperSensitive[i]});
    for (int i = 0; i < 14; ++i)
        cases.push_back({"kiv", words[i], Insensitive, insensitive[i]});
    for (int i = 0; i < 14; ++i)
        cases.push_back({"KIV", words[i], Insensitive, insensitive[i]});

    // Accented letters: U+00E0 and U+00C0.
    const std::vector<CompareCase> accents = {
        {"a", "à", Sensitive, Less},    {"a", "À", Sensitive, Less},
        {"A", "à", Sensitive, Less},    {"A", "À", Sensitive, Less},
        {"b", "à", Sensitive, Greater}, {"b", "À", Sensitive, Greater},
        {"B", "à", Sensitive, Greater}, {"B", "À", Sensitive, Greater},
        {"à", "a", Sensitive, Greater}, {"à", "à", Sensitive, Equal},
        {"à", "À", Sensitive, Less},    {"à", "À", Insensitive, Equal},
        {"À", "A", Sensitive, Greater}, {"À", "À", Sensitive, Equal},
        {"À", "à", Sensitive, Greater}, {"À", "à", Insensitive, Equal},
    };
    // An accented letter sorts between its base letter and the next one: "a" < "à" < "b". Code
    // order would put "à" (U+00E0) after "b" (U+0062). The accent also outweighs case: "A" comes
    // before "à", although upper case follows lower case when nothing else differs.
    cases.insert(cases.end(), accents.begin(), accents.end());
    return cases;
}

} // namespace

// Qt Test runs the private slots as test functions. The slot named cleanup is the exception: the
// framework reserves that name and calls it after each test function.
class TestCStringW : public QObject
{
    Q_OBJECT
private slots:
    void compareString()
    {
        const std::vector<CompareCase> cases = PlainTextCases();
        // Guards the table against a lost or doubled case: 7 with a null operand, 25 single
        // characters, 4 x 14 words and 16 accents make 104. The cast is needed because QCOMPARE
        // wants the same type on both sides and size() is unsigned.
        QCOMPARE(int(cases.size()), 104);
        CheckComparisons(&CStringTesto::compareString, cases);
    }

    // Runs the shared plain cases first: where no digit run has to be weighed by value, the
    // alphanumeric comparison must agree with the plain one. The tables added below then cover
    // texts in which numbers decide.
    void compareStringAlphaNumeric()
    {
        std::vector<CompareCase> cases = PlainTextCases();

        // Digits and letters mixed, each pair in both modes.
        const std::vector<CompareCase> mixed = {
            {"2aaa", "2AAA", Sensitive, Less}, {"2aaa", "2AAA", Insensitive, Equal},
            {"2aaa", "2222", Sensitive, Less}, {"2aaa", "2222", Insensitive, Less},
            {"2AAA", "2222", Sensitive, Less}, {"2AAA", "2222", Insensitive, Less},
            {"2222", "a222", Sensitive, Less}, {"2222", "a222", Insensitive, Less},
            {"2222", "A222", Sensitive, Less}, {"2222", "A222", Insensitive, Less},
            {"a222", "aaaa", Sensitive, Less}, {"a222", "aaaa", Insensitive, Less},
            {"a222", "AAAA", Sensitive, Less}, {"a222", "AAAA", Insensitive, Less},
            {"A222", "aaaa", Sensitive, Less}, {"A222", "aaaa", Insensitive, Less},
            {"A222", "AAAA", Sensitive, Less}, {"A222", "AAAA", Insensitive, Less},
        };
        // Digit runs are compared by value and numbers come before letters. "2aaa" is less than
        // "2222" because 2 < 2222, and "a222" is less than "aaaa" because a number meets a letter
        // at the second position.
        cases.insert(cases.end(), mixed.begin(), mixed.end());

        // Amounts with a currency code: sensitive, then insensitive.
        struct Cell
        {
            const char *a;
            const char *b;
            // Expected signs for the same pair in the two modes. They differ only where the texts
            // are the same but for case, as with "2chf" and "2CHF".
            Expect sensitive;
            Expect insensitive;
        };
        // The number is settled before the code that follows it: "20chf" is greater than "2USD"
        // because 20 > 2, although "chf" sorts before "usd". With equal numbers the code decides,
        // and a bare "2" comes before "2chf".
        const std::vector<Cell> amounts = {
            {"2", "2", Equal, Equal},
            {"2", "2chf", Less, Less},
            {"20", "2", Greater, Greater},
            {"20", "2chf", Greater, Greater},
            {"20", "20chf", Less, Less},
            {"2chf", "2chf", Equal, Equal},
            {"2chf", "2CHF", Less, Equal},
            {"2chf", "2USD", Less, Less},
            {"2chf", "2usd", Less, Less},
            {"20chf", "2chf", Greater, Greater},
            {"20chf", "2CHF", Greater, Greater},
            {"20chf", "2USD", Greater, Greater},
            {"20chf", "2usd", Greater, Greater},
            {"2CHF", "2chf", Greater, Equal},
            {"2CHF", "2CHF", Equal, Equal},
            {"2CHF", "2USD", Less, Less},
            {"2CHF", "2usd", Less, Less},
            {"20CHF", "2chf", Greater, Greater},
            {"20CHF", "2CHF", Greater, Greater},
            {"20CHF", "2USD", Greater, Greater},
            {"20CHF", "2usd", Greater, Greater},
        };
        // Turns each cell into two cases, so the 21 cells add 42 to the total checked below.
        for (const Cell &cell : amounts) {
            cases.push_back({cell.a, cell.b, Sensitive, cell.sensitive});
            cases.push_back({cell.a, cell.b, Insensitive, cell.insensitive});
        }

        // One text against a series, then numbers and points, codes and dotted numbers.
        const std::vector<CompareCase> series = {
            {"250", "", Sensitive, Greater},
            {"250", "X", Sensitive, Less},
            {"250", "4", Sensitive, Greater},
            {"250", "25", Sensitive, Greater},
            {"250", "48", Sensitive, Greater},
            {"250", "249", Sensitive, Greater},
            {"250", "250", Sensitive, Equal},
            {"250", "250a", Sensitive, Less},
            {"250", "251", Sensitive, Less},
            {"250", "480", Sensitive, Less},
            {"250", "1000", Sensitive, Less},
            {"250", "2a", Sensitive, Greater},
            {"250", "2A", Sensitive, Greater},
            {"250", "A50", Sensitive, Less},

            {"Testo 150 linee", "X", Sensitive, Less},
            {"Testo 150 linee", "0", Sensitive, Greater},
            {"Testo 150 linee", "150", Sensitive, Greater},
            {"Testo 150 linee", "Testo", Sensitive, Greater},
            {"Testo 150 linee", "Testo 48", Sensitive, Greater},
            {"Testo 150 linee", "Testo 150", Sensitive, Greater},
            {"Testo 150 linee", "Testo 480", Sensitive, Less},
            {"Testo 150 linee", "Testo 150 linee", Sensitive, Equal},
            {"Testo 150 linee", "Testo 1000 linee", Sensitive, Less},
            {"Testo 150 linee", "Zzzzz 150 linee", Sensitive, Less},
            {"Testo 150 linee", "aaaaa 150 linee", Sensitive, Greater},
            {"Testo 150 linee", "aaaaa 150 linee", Insensitive, Greater},
            {"Testo 150 linee", "testo 150 linee", Sensitive, Greater},
            {"Testo 150 linee", "testo 150 linee", Insensitive, Equal},
            {"Testo 150 linee", "zzzzz 150 linee", Sensitive, Less},
            {"Testo 150 linee", "zzzzz 150 linee", Insensitive, Less},

            {"Testo 150 linee più 85 e oltre", "Testo linee più e oltre", Sensitive, Less},
            {"Testo 150 linee più 85 e oltre", "Testo 150 linee più 3 e oltre", Sensitive, Greater},
            {"Testo 150 linee più 85 e oltre", "Testo 150 linee più 93 e oltre", Sensitive, Less},
            {"Testo 150 linee più 85 e oltre", "Testo 150 linee più 85 e oltre", Sensitive, Equal},
            {"Testo 150 linee più 85 e oltre", "Testo 150 linee più 14 e oltre", Sensitive,
             Greater},

            {"800.44.1.ZZZZ", "800.44..ZZZZ", Sensitive, Greater},
            {"800.44.2.ZZZZ", "800.44..ZZZZ", Sensitive, Greater},
            {"800.44.2.ZZZZ", "800.44.1.ZZZZ", Sensitive, Greater},
            {"800.ZZZZ", "800.44..ZZZZ", Sensitive, Greater},
            {"800.ZZZZ", "800.44.2.ZZZZ", Sensitive, Greater},
            {"", "800.44..ZZZZ", Sensitive, Less},
            {"800.44..ZZZZ", "", Sensitive, Greater},
            {"800.44.ZZZZ", "", Sensitive, Greater},
            {"800.44.ZZZZ", "800.ZZZZ", Sensitive, Less},
            {"800.ZZZZ", "800.44.ZZZZ", Sensitive, Greater},
            {"800.44.ZZZZ", "800.44.2.ZZZZ", Sensitive, Greater},
            {"800.44.ZZZZ", "800.44.ZZZZ", Sensitive, Equal},
            {"800.44..ZZZZ", "800.44..ZZZZ", Sensitive, Equal},
            {".44..ZZZZ", "800.44..ZZZZ", Sensitive, Less},
            {".44..ZZZZ", "XXX.44..ZZZZ", Sensitive, Less},

            {"AAAA45CBD88", "AAAA45CBD88", Sensitive, Equal},
            {"AAAA45CBD88", "AAAA45CED88", Sensitive, Less},
            {"AAAA45CBD88", "AAAA45CAD88", Sensitive, Greater},
            {"AAAA45CBD88", "AAAA45CbD88", Sensitive, Greater},
            {"AAAA45CbD88", "AAAA45CBD88", Sensitive, Less},
            {"AAAA45CBD88", "AAAA43CbD88", Sensitive, Greater},
            {"AAAA45CBD88", "AAAA4CBD88", Sensitive, Greater},
            {"AAAA452CBD88", "AAAA4CBD88", Sensitive, Greater},
            {"AAAA45CBD88", "AAA45CBD88", Sensitive, Greater},
            {"AAAAA45CBD88", "AAAA45CBD88", Sensitive, Greater},

            {"2.2.2.2", "2.2.1.2", Sensitive, Greater},
            {"2.2.2.2", "2.2.3.2", Sensitive, Less},
            {"2.2.2.2", "2.2.A.2", Sensitive, Less},
            {"2.2.2.2", "2.2.AA.2", Sensitive, Less},
            {"2.2.22.2", "2.2.A.2", Sensitive, Less},
            {"2.2.22.2", "2.2.AA.2", Sensitive, Less},
        };
        cases.insert(cases.end(), series.begin(), series.end());
        // The terms follow the tables in order: plain cases, mixed pairs, amounts, the "250" rows,
        // the "Testo 150 linee" rows, the rows with two numbers, the point-separated codes, the
        // "AAAA45" codes and the dotted numbers. A case added to one group changes its term.
        QCOMPARE(int(cases.size()), 104 + 18 + 42 + 14 + 16 + 5 + 15 + 10 + 6);
        CheckComparisons(&CStringTesto::compareStringAlphaNumeric, cases);
    }

    // Exercises startsWith, which compares character codes and not collation weights, so "X" is no
    // prefix of "xxxx". An empty prefix matches even an empty text, and a prefix longer than the
    // text does not match.
    void compareStringInizioUguale()
    {
        CStringW text;
        text = "";
        QVERIFY(text.startsWith(""));
        QVERIFY(!text.startsWith(" "));
        QVERIFY(!text.startsWith("c"));
        QVERIFY(!text.startsWith("dd"));
        text = "xxxx";
        QVERIFY(text.startsWith(""));
        QVERIFY(text.startsWith("x"));
        QVERIFY(!text.startsWith("X"));
        QVERIFY(!text.startsWith("xxxxxxx"));
        QVERIFY(!text.startsWith("a"));
        QVERIFY(!text.startsWith("aa"));
        QVERIFY(!text.startsWith("aaa"));
        QVERIFY(!text.startsWith(":"));
        QVERIFY(!text.startsWith(":25:"));
        text = "Electricity";
        QVERIFY(text.startsWith(""));
        QVERIFY(text.startsWith("E"));
        QVERIFY(!text.startsWith("e"));
        QVERIFY(!text.startsWith("ee"));
        QVERIFY(!text.startsWith("Ee"));
        QVERIFY(!text.startsWith("Eee"));
        text = ":25:8934223:42352345";
        QVERIFY(text.startsWith(":"));
        QVERIFY(text.startsWith(":25:"));
    }

    void convToFromNum()
    {
        CStringW cs;
        // The first argument is the number of decimals written: 2 turns 123.4 into "123.40", and
        // the 0 used further down gives "124" with no point. With ARROT_HALF_UP a tie goes up, so
        // 123.405 becomes "123.41" and 123.425 becomes "123.43".
        CArrotonda arr(2, CArrotonda::ARROT_HALF_UP);
        cs.SetDecimal(CDecimal(123.405), arr, false);
        QCOMPARE(cs, CStringW("123.41"));
        cs.SetDecimal(CDecimal(123.4), arr, false);
        QCOMPARE(cs, CStringW("123.40"));
        cs.SetDecimal(CDecimal(123.415), arr, false);
        QCOMPARE(cs, CStringW("123.42"));
        cs.SetDecimal(CDecimal(123.425), arr, false);
        QCOMPARE(cs, CStringW("123.43"));
        cs.SetDecimal(CDecimal(123.355018587), arr, false);
        QCOMPARE(cs, CStringW("123.36"));
        cs.SetDecimal(CDecimal(-22.294981412639405), arr, false);
        QCOMPARE(cs, CStringW("-22.29"));
        // Rounds to the nearest multiple of the step and then writes the decimals set in arr.
        // 123.405 is 0.005 away from 123.40 and 0.045 from 123.45, so it gives "123.40"; 123.43 is
        // nearer to 123.45. With a step of 10 the same route gives "120.00", decimals included.
        cs.SetDecimalStep(CDecimal(123.405), arr, "0.05", false);
        QCOMPARE(cs, CStringW("123.40"));
        cs.SetDecimalStep(CDecimal(123.43), arr, "0.05", false);
        QCOMPARE(cs, CStringW("123.45"));
        cs.SetDecimalStep(CDecimal(123.405), arr, "10", false);
        QCOMPARE(cs, CStringW("120.00"));
        cs.SetDecimalStep(CDecimal(152.43), arr, "10", false);
        QCOMPARE(cs, CStringW("150.00"));

        arr = CArrotonda(0, CArrotonda::ARROT_HALF_UP);
        cs.SetDecimal(CDecimal(123.5), arr, false);
        QCOMPARE(cs, CStringW("124"));
        cs.SetDecimal(CDecimal(123.2), arr, false);
        QCOMPARE(cs, CStringW("123"));
        cs.SetDecimalStep(CDecimal(123.405), arr, "10", false);
        QCOMPARE(cs, CStringW("120"));
        cs.SetDecimalStep(CDecimal(152.43), arr, "10", false);
        QCOMPARE(cs, CStringW("150"));

        // Repeats two values already rounded with ARROT_HALF_UP. The first result is the same, but
        // -22.294981412639405 becomes "-22.30" here and "-22.29" there, so one mode cannot replace
        // the other without changing amounts.
        arr = CArrotonda(2, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4);
        cs.SetDecimal(CDecimal(123.355018587), arr, false);
        QCOMPARE(cs, CStringW("123.36"));
        cs.SetDecimal(CDecimal(-22.294981412639405), arr, false);
        QCOMPARE(cs, CStringW("-22.30"));

        // Ties go to the even last digit: 123.405 gives "123.40", 123.415 gives "123.42" and
        // 123.425 also gives "123.42". Under ARROT_HALF_UP the first and the last would be
        // "123.41" and "123.43".
        arr = CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
        cs.SetDecimal(CDecimal(123.405), arr, false);
        QCOMPARE(cs, CStringW("123.40"));
        cs.SetDecimal(CDecimal(123.4), arr, false);
        QCOMPARE(cs, CStringW("123.40"));
        cs.SetDecimal(CDecimal(123.415), arr, false);
        QCOMPARE(cs, CStringW("123.42"));
        cs.SetDecimal(CDecimal(123.425), arr, false);
        QCOMPARE(cs, CStringW("123.42"));
        cs.SetDecimal(CDecimal(1234567890123456.0), arr, false);
        QCOMPARE(cs, CStringW("1234567890123456.00"));
        // Passed as text because a double keeps about 16 significant digits and would spoil the
        // number before it reached CDecimal. Its 30 integer digits and 2 decimals, 32 in all, must
        // come through unchanged.
        cs.SetDecimal(CDecimal(QString("123456789012345678901234567890.12")), arr, false);
        QCOMPARE(cs, CStringW("123456789012345678901234567890.12"));
        cs.SetDecimal(CDecimal(QString("123456789012345678901234567890.123")), arr, false);
        QCOMPARE(cs, CStringW("123456789012345678901234567890.12"));
        // A number of 33 integer digits would need 35 with its two decimals. The expected outcome
        // is an empty text, not a rounded or shortened number, so a caller can tell that nothing
        // was written.
        cs.SetDecimal(CDecimal(QString("123456789012345678901234567890123")), arr, false);
        QCOMPARE(cs, CStringW(""));

        // The integer conversions must accept a decimal part made of zeros, as in a stored amount,
        // and keep the sign. The literals carry their types (1L, 1, 1.0) because QCOMPARE does not
        // mix types.
        cs = "1.00000000";
        QCOMPARE(cs.ConvToli(), 1L);
        QCOMPARE(cs.ConvToi(), 1);
        QCOMPARE(cs.ConvTod(), 1.0);
        QCOMPARE(cs.ConvToDecimal(), CDecimal(1.0));
        cs = "-1.00000000";
        QCOMPARE(cs.ConvToli(), -1L);
        QCOMPARE(cs.ConvToi(), -1);
        QCOMPARE(cs.ConvTod(), -1.0);
        QCOMPARE(cs.ConvToDecimal(), CDecimal(-1.0));
    }

    void convToFromDate()
    {
        // The month names typed further down are taken from here, so the test holds whatever
        // language the machine runs in.
        const QLocale system = QLocale::system();
        CStringW cs;

        // ConvDateToSNum rewrites the text in place as yyyymmdd, reading the parts in the order of
        // the mask. The three numbers after the mask are the year, month and day to use for parts
        // that cannot be read.
        cs = "01032004";
        cs.ConvDateToSNum("ddmmyyyy", 2003, 10, 11);
        QCOMPARE(cs, CStringW("20040301"));
        cs = "040301";
        cs.ConvDateToSNum("yymmdd");
        QCOMPARE(cs, CStringW("20040301"));
        cs = "20040301";
        cs.ConvDateToSNum("yyyymmdd");
        QCOMPARE(cs, CStringW("20040301"));
        // The mask gives the order of the parts and not their exact shape: points are accepted
        // where it has hyphens, one digit where it has two, and a four-digit year for "yy".
        cs = "1.3.2004";
        cs.ConvDateToSNum("dd-mm-yy", 2003, 10, 11);
        QCOMPARE(cs, CStringW("20040301"));
        // The first three parts are 0, 3 and 2, giving day 00, month 03 and year 2002; the fourth
        // part is left out. A day of zero is stored as it is, so the result of this conversion
        // need not be a real calendar date.
        cs = "0.3.2.001";
        cs.ConvDateToSNum("dd-mm-yy", 2003, 10, 11);
        QCOMPARE(cs, CStringW("20020300"));
        // The month part is cut to its first two digits, 33, and is stored without a range check.
        cs = "0.333333.2.001";
        cs.ConvDateToSNum("dd-mm-yy", 2003, 10, 11);
        QCOMPARE(cs, CStringW("20023300"));
        cs = "14.3.2001";
        cs.ConvDateToSNum("dd-mm-yy", 2003, 10, 11);
        QCOMPARE(cs, CStringW("20010314"));
        // With nothing readable in the text, the three defaults 2003, 10 and 11 make up the whole
        // date.
        cs = "aaaaaa";
        cs.ConvDateToSNum("dd-mm-yy", 2003, 10, 11);
        QCOMPARE(cs, CStringW("20031011"));
        // A default replaces just the part that fails: "AA" is no month name, so month 10 comes
        // from the defaults while day 14 and year 2001 stay as typed.
        cs = "14.AA.2001";
        cs.ConvDateToSNum("dd-mm-yy", 2003, 10, 11);
        QCOMPARE(cs, CStringW("20011014"));
        // The four checks from here try the long and short month names in both grammatical forms.
        // Some languages write a month differently inside a date and on its own, so both lists
        // must be recognised.
        cs = "14." + system.monthName(3, QLocale::LongFormat) + ".2010";
        cs.ConvDateToSNum("dd-mm-yy", 2003, 10, 11);
        QCOMPARE(cs, CStringW("20100314"));
        cs = "14." + system.monthName(3, QLocale::ShortFormat) + ".2010";
        cs.ConvDateToSNum("dd-mm-yy", 2003, 10, 11);
        QCOMPARE(cs, CStringW("20100314"));
        cs = "14." + system.standaloneMonthName(3, QLocale::LongFormat) + ".2010";
        cs.ConvDateToSNum("dd-mm-yy", 2003, 10, 11);
        QCOMPARE(cs, CStringW("20100314"));
        cs = "14." + system.standaloneMonthName(3, QLocale::ShortFormat) + ".2010";
        cs.ConvDateToSNum("dd-mm-yy", 2003, 10, 11);
        QCOMPARE(cs, CStringW("20100314"));

        cs = "20040301";
        cs.ConvSNumToDate("dd-mm-yyyy");
        QCOMPARE(cs, CStringW("01-03-2004"));
        cs = "20040301";
        cs.ConvSNumToDate("dd-mm-yy");
        QCOMPARE(cs, CStringW("01-03-04"));
        cs = "20040301";
        cs.ConvSNumToDate("yyyy-mm-dd");
        QCOMPARE(cs, CStringW("2004-03-01"));
        cs = "20040301";
        cs.ConvSNumToDate("yy-dd-mm");
        QCOMPARE(cs, CStringW("04-01-03"));
        // A single letter in the mask writes the part without a leading zero, so 1 March 2004
        // under "dmyy" becomes 1, 3 and 04, joined as "1304".
        cs = "20040301";
        cs.ConvSNumToDate("dmyy");
        QCOMPARE(cs, CStringW("1304"));
        // The input must be in the stored form of plain digits. A text already holding hyphens
        // gives an empty result instead of being reinterpreted.
        cs = "2004-03-01";
        cs.ConvSNumToDate("dd-mm-yy");
        QCOMPARE(cs, CStringW(""));

        // Passing this object makes the day and month names English whatever the system language
        // is. The weekday is not in the stored text and has to be worked out from the date: 6 July
        // 2009 was a Monday.
        const LangModuleInfo english;
        cs = "20090706";
        cs.ConvSNumToDate("dddd dd-mm-yy", &english);
        QCOMPARE(cs, CStringW("Monday 06-07-09"));
        cs = "20090706";
        cs.ConvSNumToDate("ddd dd-mm-yy", &english);
        QCOMPARE(cs, CStringW("Mon 06-07-09"));
        cs = "20090706";
        cs.ConvSNumToDate("ddd dd-mmm-yy", &english);
        QCOMPARE(cs, CStringW("Mon 06-Jul-09"));
    }

    // Checks the implicit conversions between QString and CStringW in both directions, with a
    // letter outside ASCII to show that no 8-bit step loses it.
    void convToFromQDate()
    {
        const QString qtText = "Test QString to CStringW è semplice!";
        const CStringW text = qtText;
        QCOMPARE(text, CStringW(QString("Test QString to CStringW è semplice!")));
        const QString back = text;
        QCOMPARE(back, qtText);
    }

    // The stored form of a time is hhmmsszzz. Positions missing at the end count as zero, so
    // "2301" is 23:01, and the last three digits are a number of milliseconds: "230113005" ends
    // with 5 ms.
    void ConvSNumToQTime()
    {
        CStringW cs;
        cs = "010000000";
        QCOMPARE(cs.ConvSNumToQTime(), QTime(1, 0, 0, 0));
        cs = "2301";
        QCOMPARE(cs.ConvSNumToQTime(), QTime(23, 1, 0, 0));
        cs = "230113005";
        QCOMPARE(cs.ConvSNumToQTime(), QTime(23, 1, 13, 5));
    }

    void convToFromTime()
    {
        struct Row
        {
            // A row describes one trip: typed is turned into stored, and stored, through mask,
            // into display. Both conversions work on the same object, so the second starts from
            // what the first left there.
            const char *typed;
            const char *stored;
            const char *mask;
            const char *display;
            // What ConvSNumToTime returns, which is separate from whether it displays something.
            // It is false in the rows whose stored text holds letters; "310000000" is no valid
            // hour and displays as empty, yet the call returns true.
            bool returns;
        };
        // Parts are padded on the left: "3:21:4.555" becomes 03, 21, 04 and 555. This holds for
        // milliseconds too, so ".5" means 005 and not 500. The hour 24 is displayed only as
        // exactly 24:00:00, an empty mask stands for hh:mm, and a lone "0" is stored as an empty
        // text.
        const Row rows[] = {
            {"0", "", "hh:mm:ss.zzz", "", true},
            {"1", "010000000", "hh:mm:ss", "01:00:00", true},
            {"24:1:13.5", "240113005", "hh:m:s", "", true},
            {"31", "310000000", "hh:mm", "", true},
            {"3:21:4.555", "032104555", "hh:mm", "03:21", true},
            {"24:12:30.121", "241230121", "hh:mm:ss.zzz", "", true},
            {"24:00", "240000000", "hh:mm:ss", "24:00:00", true},
            {"24:ab", "24ab00000", "hh:mm:ss", "", false},
            {"19:3:30.15", "190330015", "", "19:03", true},
            {"243:ab:05xx623874987", "2403ab05x", "hh:mm:ss", "", false},
        };
        CStringW cs;
        for (const Row &row : rows) {
            cs = row.typed;
            // The stored text is compared before the next conversion overwrites it, so a failure
            // shows which of the two steps went wrong.
            cs.ConvTimeToSNum();
            QCOMPARE(cs, CStringW(row.stored));
            const bool returned = cs.ConvSNumToTime(row.mask);
            QCOMPARE(cs, CStringW(row.display));
            QCOMPARE(returned, row.returns);
        }
        // Six digits, without milliseconds, are accepted as well: a null mask displays hours and
        // minutes, and a mask with zzz fills in "000".
        cs = "083328";
        bool returned = cs.ConvSNumToTime(QString());
        QCOMPARE(cs, CStringW("08:33"));
        QCOMPARE(returned, true);
        cs = "083328";
        returned = cs.ConvSNumToTime("hh:mm:ss.zzz");
        QCOMPARE(cs, CStringW("08:33:28.000"));
        QCOMPARE(returned, true);
    }

    // The XML form has a fixed shape with three digits of milliseconds, so a stored time of six
    // digits ends in ".000".
    void convToFromTimeXml()
    {
        CStringW cs;
        cs = "083328";
        cs.ConvToXmlTime();
        QCOMPARE(cs, CStringW("08:33:28.000"));
        cs = "032104555";
        cs.ConvToXmlTime();
        QCOMPARE(cs, CStringW("03:21:04.555"));
    }

    void convToFromUTF8()
    {
        // Hexadecimal escapes take in as many hex digits as follow them. Here each is followed by
        // a backslash or by "#", which ends it; a letter from a to f in that place would change
        // the byte.
        const QByteArray utf8("Text \xC3\xA9\xC3\xBC\xC3\xA8#");
        QCOMPARE(QString::fromUtf8(utf8).toUtf8(), utf8);
    }

    // Three conversions to the stored form, which differ in how they treat separators.
    // NormalizeNumber knows no grouping: in "1'234,56" the first separator becomes the decimal
    // point and the text stops before the second, giving "1.234". Texts with grouped digits belong
    // to the other two.
    void convToSNum()
    {
        const QChar comma(','), point('.'), apostrophe('\'');
        CStringW cs;
        cs = "1234,56";
        cs.NormalizeNumber(comma);
        QCOMPARE(cs, CStringW("1234.56"));
        cs = "1234,56";
        cs.NormalizeNumber(point);
        QCOMPARE(cs, CStringW("1234.56"));
        cs = "1'234,56";
        cs.NormalizeNumber(comma);
        QCOMPARE(cs, CStringW("1.234"));
        cs = "1.234,56";
        cs.NormalizeNumber(comma);
        QCOMPARE(cs, CStringW("1.234"));

        cs = "1234.56";
        // The decimal separator comes first and the grouping separator second. A comma that is not
        // named as the grouping separator is still read as the decimal one, so "1234,56" with
        // point and apostrophe gives "1234.56".
        cs.ConvToSNum(point, comma);
        QCOMPARE(cs, CStringW("1234.56"));
        cs = "1234,56";
        cs.ConvToSNum(point, apostrophe);
        QCOMPARE(cs, CStringW("1234.56"));
        cs = "1234,56";
        cs.ConvToSNum(comma, point);
        QCOMPARE(cs, CStringW("1234.56"));
        cs = "1234,56";
        cs.ConvToSNum(point, apostrophe);
        QCOMPARE(cs, CStringW("1234.56"));
        cs = "1'234,56";
        cs.ConvToSNum(comma, apostrophe);
        QCOMPARE(cs, CStringW("1234.56"));
        cs = "1.234,56";
        cs.ConvToSNum(comma, point);
        QCOMPARE(cs, CStringW("1234.56"));

        cs = "1234,56";
        cs.KeepNumberChars(comma);
        QCOMPARE(cs, CStringW("1234.56"));
        cs = "1234,56";
        // KeepNumberChars drops whatever is neither part of a number nor the separator passed in.
        // With the point passed, the comma goes and "1234,56" becomes "123456", a hundred times
        // the amount, so the caller must pass the separator the text really uses.
        cs.KeepNumberChars(point);
        QCOMPARE(cs, CStringW("123456"));
        cs = "1'234,56";
        cs.KeepNumberChars(comma);
        QCOMPARE(cs, CStringW("1234.56"));
        cs = "1.234,56";
        cs.KeepNumberChars(comma);
        QCOMPARE(cs, CStringW("1234.56"));
    }

    // Fixed results, because a hash is of use only if it stays the same from one build to the
    // next: a change in how characters become bytes would show up here. The last argument of
    // HashMd5 chooses upper or lower case hex digits.
    void hashMd5Crc()
    {
        const CStringW text = QStringLiteral("1234567890abcdefghilmno");
        QCOMPARE(CStringW::HashCrc(text, 0), 3666174106u);
        QCOMPARE(CStringW::HashMd5(text, QCryptographicHash::Md5, true),
                 QStringLiteral("DF06BF284BBECD0F50B027C2DB47A7FE"));
        QCOMPARE(CStringW::HashMd5(text, QCryptographicHash::Md5, false),
                 QStringLiteral("df06bf284bbecd0f50b027c2db47a7fe"));
    }

    // Positions count UTF-16 units, so "è" takes one place: the slash is at 4, "è" at 5 and the
    // second "a" at 11, in a text of 14. Counted in UTF-8 bytes, "è" would take two and shift what
    // follows.
    void findChar()
    {
        const CStringW text = QString::fromUtf8("abc /è 123 abc");
        QCOMPARE(text.length(), 14);
        QVERIFY(text.contains(QLatin1Char('a')));
        QVERIFY(text.contains(QString::fromUtf8("è")));
        QVERIFY(text.contains(QLatin1Char('3')));
        QVERIFY(text.contains(QLatin1Char('/')));
        QVERIFY(!text.contains(QLatin1Char(']')));
        QVERIFY(!text.contains(QLatin1Char('d')));
        QCOMPARE(text.indexOf(QLatin1Char('a')), 0);
        QCOMPARE(text.indexOf(QLatin1Char('/')), 4);
        QCOMPARE(text.indexOf(QString::fromUtf8("è")), 5);
        QCOMPARE(text.indexOf(QLatin1Char('a'), 4), 11);
    }

    // The two flags of FindText are case sensitivity and whole word. "cerca" is found inside
    // "cercare" until whole words are asked for. The start and the end of the text bound a word
    // too, as "Testo" and "funziona" show.
    void findTesto()
    {
        const CStringW text = QStringLiteral("Testo da cercare per provare se funziona");
        QVERIFY(text.contains(QStringLiteral("da cercare")));
        QVERIFY(CStringTesto::FindText(text, QStringLiteral("cercare")));
        QVERIFY(CStringTesto::FindText(text, QStringLiteral("testo"), false, false));
        QVERIFY(!CStringTesto::FindText(text, QStringLiteral("testo"), true, false));
        QVERIFY(CStringTesto::FindText(text, QStringLiteral("da"), true, true));
        QVERIFY(CStringTesto::FindText(text, QStringLiteral("cerca"), true, false));
        QVERIFY(!CStringTesto::FindText(text, QStringLiteral("cerca"), true, true));
        QVERIFY(CStringTesto::FindText(text, QStringLiteral("Testo"), true, true));
        QVERIFY(CStringTesto::FindText(text, QStringLiteral("funziona"), true, true));
    }

    void len()
    {
        QCOMPARE(CStringW().length(), 0);
        QCOMPARE(CStringW(QString::fromUtf8("Questa stringa ha 30 caratteri")).length(), 30);
        QCOMPARE(CStringW(QString::fromUtf8("E questa è di 16")).length(), 16);
    }

    // The last two arguments are case sensitivity and whole word, in the order FindText has them.
    // The same text runs through the four combinations, so a flag that was swapped or ignored
    // would show.
    void replace()
    {
        const QString salari = "salari Salari ffffsalaridddd";
        QCOMPARE(CStringTesto::Replace(salari, "salari", "x", false, false),
                 QString("x x ffffxdddd"));
        QCOMPARE(CStringTesto::Replace(salari, "salari", "x", true, false),
                 QString("x Salari ffffxdddd"));
        QCOMPARE(CStringTesto::Replace(salari, "salari", "x", true, true),
                 QString("x Salari ffffsalaridddd"));
        QCOMPARE(CStringTesto::Replace(salari, "salari", "x", false, true),
                 QString("x x ffffsalaridddd"));
        QCOMPARE(CStringTesto::Replace("a", "a", "ciao", true, true), QString("ciao"));
        QCOMPARE(CStringTesto::Replace("a", "A", "ciao", true, true), QString("a"));
        QCOMPARE(
            CStringTesto::Replace("salari Salari (*) ffffsalaridddd", "(*)", "/", false, false),
            QString("salari Salari / ffffsalaridddd"));

        // In this literal \b is the backspace character, not a word boundary, and "(*)" is
        // searched for as it stands. With whole words, the occurrences followed by "ccc" stay and
        // those followed by a blank or by the end of the text are replaced.
        const QString t = "cc (*)\bAd ccc/(*)\bAdccc ccc/(*)\badccc (*)\bad";
        QCOMPARE(CStringTesto::Replace(t, "(*)\b", "//", false, false),
                 QString("cc //Ad ccc///Adccc ccc///adccc //ad"));
        QCOMPARE(CStringTesto::Replace(t, "(*)\bad", "//", false, false),
                 QString("cc // ccc///ccc ccc///ccc //"));
        QCOMPARE(CStringTesto::Replace(t, "(*)\bad", "//", true, false),
                 QString("cc (*)\bAd ccc/(*)\bAdccc ccc///ccc //"));
        QCOMPARE(CStringTesto::Replace(t, "(*)\bad", "//", false, true),
                 QString("cc // ccc/(*)\bAdccc ccc/(*)\badccc //"));
        QCOMPARE(CStringTesto::Replace(t, "(*)\bad", "//", true, true),
                 QString("cc (*)\bAd ccc/(*)\bAdccc ccc/(*)\badccc //"));
        QCOMPARE(CStringTesto::Replace(t, "(*)\bAd", "//", true, true),
                 QString("cc // ccc/(*)\bAdccc ccc/(*)\badccc (*)\bad"));
        QCOMPARE(CStringTesto::Replace(t, "(*)\bAd", "//", true, false),
                 QString("cc // ccc///ccc ccc/(*)\badccc (*)\bad"));

        // The asterisk is no wildcard: "c*c" does not occur literally in this text, so the text
        // comes back unchanged.
        QCOMPARE(CStringTesto::Replace("c*...**.c*..c", "c*c", "/", false, false),
                 QString("c*...**.c*..c"));
        QCOMPARE(CStringTesto::Replace("c*...**.c*..c", "*", "/", false, false),
                 QString("c/...//.c/..c"));
        QCOMPARE(CStringTesto::Replace("c*...**.c*..c", "c*", "/", false, false),
                 QString("/...**./..c"));
        QCOMPARE(CStringTesto::Replace("\t", "\t", "aaa", false, false), QString("aaa"));
        QCOMPARE(CStringTesto::Replace("\\t", "\\", "aaa", false, false), QString("aaat"));
    }

    void insert()
    {
        // insert puts the new text before the character at the given index: "sa" + "lito sui " +
        // "lari" for index 2.
        CStringW text = QStringLiteral("salari");
        text.insert(2, QLatin1Char('a'));
        QCOMPARE(text, CStringW(QStringLiteral("saalari")));
        text = QStringLiteral("salari");
        text.insert(2, QStringLiteral("lito sui "));
        QCOMPARE(text, CStringW(QStringLiteral("salito sui lari")));
    }

    void international()
    {
        struct Block
        {
            QLocale::Language language;
            QLocale::Country country;
            // Serves as the typed date and as the expected display. Each text means 12 July 2011,
            // so the stored form is the same for the whole table, while the order, the separator
            // and the length of the year depend on the locale.
            const char *date;
            const char *number;
            // Set together with largeText or left null together with it, so the loop tests this
            // field alone before using both.
            const char *largeStored;
            const char *largeText;
        };
        const Block blocks[] = {
            {QLocale::Italian, QLocale::Switzerland, "12.07.11", "1'000.545", "1000000000.545",
             "1'000'000'000.545"},
            {QLocale::German, QLocale::Switzerland, "12.07.11", "1'000.545", nullptr, nullptr},
            {QLocale::German, QLocale::Switzerland, "12.07.11", "1'000.545", nullptr, nullptr},
            {QLocale::Italian, QLocale::Italy, "12/07/11", "1.000,545", nullptr, nullptr},
            {QLocale::English, QLocale::UnitedStates, "7/12/11", "1,000.545",
             "1000000000000.545", "1,000,000,000,000.545"},
            {QLocale::Portuguese, QLocale::Brazil, "12/07/11", "1.000,545", nullptr, nullptr},
            {QLocale::English, QLocale::Ireland, "12/07/2011", "1,000.545", nullptr, nullptr},
        };
        AppLocaleInfo *info = CreateAppLocaleInfo();
        CStringW cs;
        for (const Block &block : blocks) {
            const QLocale locale(block.language, block.country);
            // Loads the locale into the shared record. It must come before the conversions: they
            // are called with the same arguments in each round, and the differing results come
            // from this record.
            info->Leggi(locale);

            cs = block.date;
            // A null mask stands for the date format of the loaded locale. That is what makes
            // "7/12/11" and "12.07.11" the same day.
            cs.ConvDateToSNum(QString());
            QCOMPARE(cs, CStringW("20110712"));
            cs.ConvSNumToDate(QString());
            // An expected failure applies to the next check, so it has to stand right before the
            // comparison. It is declared under a condition because a check that passes although
            // marked as failing is reported as an error. Continue lets the rest of the round run.
            if (block.country == QLocale::Brazil && info->dateFormat.contains("yyyy"))
                QEXPECT_FAIL("", "The framework's pt_BR data carries a four-digit year that "
                                 "the locale record passes on unchanged", Continue);
            QCOMPARE(cs, CStringW(block.date));

            // The month name comes from the system locale, not from the one just loaded, while the
            // order of the parts follows the loaded record.
            if (block.language == QLocale::Italian && block.country == QLocale::Switzerland) {
                cs = "14." + QLocale::system().standaloneMonthName(3, QLocale::LongFormat)
                     + ".2010";
                cs.ConvDateToSNum(QString());
                QCOMPARE(cs, CStringW("20100314"));
            }

            // Goes from the stored number to the local display and back. The return trip must
            // remove the grouping separators and bring back the point, whatever the two separators
            // are.
            cs = "1000.545";
            cs.ConvSNumToNum();
            QCOMPARE(cs, CStringW(block.number));
            cs.ConvNumToSNum();
            QCOMPARE(cs, CStringW("1000.545"));

            if (block.largeStored) {
                cs = block.largeStored;
                cs.ConvSNumToNum();
                QCOMPARE(cs, CStringW(block.largeText));
                cs.ConvNumToSNum();
                QCOMPARE(cs, CStringW(block.largeStored));
            }
        }
    }

    // Token indexes start at 0. An index past the last token gives an empty result, and a
    // separator that does not occur makes the whole text token 0. QCOMPARE treats null and empty
    // as equal; getTokenEdges checks the difference.
    void CStringTestoGetToken()
    {
        QCOMPARE(CStringTesto::GetToken("AAAA;Conto", 0, QLatin1Char(';')), QString("AAAA"));
        QCOMPARE(CStringTesto::GetToken("AAAA;Conto", 1, QLatin1Char(';')), QString("Conto"));
        QCOMPARE(CStringTesto::GetToken("ddd/aaa/333/qqq", 1, QLatin1Char('/')), QString("aaa"));
        QCOMPARE(CStringTesto::GetToken("ddd/aaa/333/qqq", 3, QLatin1Char('/')), QString("qqq"));
        QCOMPARE(CStringTesto::GetToken("ddd/aaa/333/qqq", 5, QLatin1Char('/')), QString());
        QCOMPARE(CStringTesto::GetToken("ddd/aaa/333/qqq", 0, QLatin1Char(';')),
                 QString("ddd/aaa/333/qqq"));
        QCOMPARE(CStringTesto::GetToken("ddd/aaa/333/qqq", 1, QLatin1Char(';')), QString());
    }

    // Not a check: the locales set by international must not outlast it.
    void cleanup()
    {
        // A failed check returns from international halfway, so a reset at its end could be
        // skipped; this one runs after a failure as well. The record is tested first because the
        // pointer may be null.
        if (AppLocaleInfo *info = GetAppLocaleInfo())
            info->LeggiSistema();
    }
};

// Beyond the self-checks: stored and typed dates against the program clock.
class TestCStringWDates : public QObject
{
    Q_OBJECT
private slots:
    // Stored and typed dates on a seeded run: the values as the definitions give them, with
    // the clock read only when the text leaves a part of the date to today. Today is
    // 2026-03-15, so that a date taken from the clock shows apart from any drawn one.
    void datesReadTheClockOnlyForMissingParts()
    {
        const QDateTime now(QDate(2026, 3, 15), QTime(10, 30));
        kiv::ScopedFixedClock restore(now);
        int reads = 0;
        // The counting source gives the same moment at each read, so counting does not alter
        // results. The lambda refers to the local counter, so it must no longer be called once
        // this slot has returned.
        kiv::SetClockSource([&reads, now] {
            ++reads;
            return now;
        });
        // A fixed seed repeats the same 2000 steps on each run, and a failure message that names
        // the seed and the step can be reproduced.
        const quint32 seed = 20261214;
        QRandomGenerator random(seed);
        // Ends and turning points of the range: 1 needs padding to four digits, 9999 is the last
        // year that fits, 1900 and 2100 are not leap years, and 2000 is. The draw below uses the
        // length 10.
        const int years[] = {1, 1899, 1900, 1999, 2000, 2004, 2023, 2024, 2100, 9999};
        const auto pad = [](int value, int width) {
            return QString::number(value).rightJustified(width, QLatin1Char('0'));
        };
        for (int i = 0; i < 2000; ++i) {
            const QString info = QStringLiteral("seed %1, step %2").arg(seed).arg(i);
            // About one step in three takes a year from the table; the others draw evenly from 1
            // to 9999.
            const int year = random.bounded(3) == 0 ? years[random.bounded(10)]
                                                    : 1 + int(random.bounded(9999u));
            int month = 1 + random.bounded(12);
            // Drawn without regard to the month, so dates such as 31 April occur and reach the
            // conversions.
            int day = 1 + random.bounded(31);
            switch (random.bounded(6)) {
            case 0: // a leap day, in a leap year or not
                month = 2;
                day = 29;
                break;
            case 1: // the last day of a year
                month = 12;
                day = 31;
                break;
            case 2: // the first day of a year
                month = 1;
                day = 1;
                break;
            default:
                break;
            }
            // Year 4, month 2 and day 29 give "00040229": without the padding the eight positions
            // would shift.
            const QString stored = pad(year, 4) + pad(month, 2) + pad(day, 2);

            // A full stored date is the date of its digits (invalid for 30 February, 31 April,
            // 29 February out of leap years), whatever follows the eighth digit.
            reads = 0;
            CStringW value(stored + (random.bounded(4) == 0 ? QStringLiteral("7") : QString()));
            // An impossible date makes an invalid QDate, and two invalid ones compare equal. The
            // conversion must therefore give an invalid date for "20230229" and not fall back to
            // today.
            QCOMPARE(value.ConvSNumToQDate(), QDate(year, month, day));
            QVERIFY2(reads == 0, qPrintable(info));

            // Empty, short or not all digits: today.
            const QString partial[] = {QString(), stored.left(random.bounded(8)),
                                       stored.left(4) + QStringLiteral("a") + stored.mid(5)};
            // The second text has at most 7 characters. The third keeps the length of eight but
            // has a letter in fifth place, as in "2024a229", so it must be refused for its content
            // and not for its length.
            for (const QString &text : partial) {
                reads = 0;
                CStringW other(text);
                QCOMPARE(other.ConvSNumToQDate(), now.date());
                // Exactly one read: today's year, month and day must come from the same moment, as
                // two readings could fall on either side of midnight.
                QVERIFY2(reads == 1, qPrintable(info + QStringLiteral(" '") + text + '\''));
            }

            // Typed with every part: taken as typed, no clock.
            const QString typed = QString::number(day) + '.' + QString::number(month) + '.' +
                                  pad(year, 4);
            reads = 0;
            CStringW entry(typed);
            // The text has day and month without leading zeros but the year padded to four digits,
            // so that year 4 is not read as a short year. Impossible dates pass here too:
            // "30.2.2023" is stored as "20230230".
            QVERIFY(entry.ConvDateToSNum(QStringLiteral("dd.mm.yyyy")));
            QCOMPARE(entry, CStringW(stored));
            QVERIFY2(reads == 0, qPrintable(info));

            // Typed without the year: the defaults' year when given (one of four digits: a
            // shorter one is read as a typed short year), today's otherwise.
            const QString dayMonth = QString::number(day) + '.' + QString::number(month);
            if (year >= 1000) {
                reads = 0;
                entry = dayMonth;
                // The default month and day are both 6 and must give way to those typed; only the
                // year is taken from the defaults.
                QVERIFY(entry.ConvDateToSNum(QStringLiteral("dd.mm.yyyy"), year, 6, 6));
                QCOMPARE(entry, CStringW(stored));
                QVERIFY2(reads == 0, qPrintable(info));
            }
            // The counter is not reset here and is still 0: the last check before this point, in
            // the block above or ahead of it, required that. A clock read inserted in between
            // would break the count of one below.
            entry = dayMonth;
            QVERIFY(entry.ConvDateToSNum(QStringLiteral("dd.mm.yyyy")));
            QCOMPARE(entry, CStringW(QStringLiteral("2026") + pad(month, 2) + pad(day, 2)));
            QVERIFY2(reads == 1, qPrintable(info));

            // Typed day alone: month and year from the clock, read once for both.
            reads = 0;
            // A typed "7" becomes "20260307". One read has to serve both month and year, since
            // reading twice at the turn of a month could join parts of two different days.
            entry = QString::number(day);
            QVERIFY(entry.ConvDateToSNum(QStringLiteral("dd.mm.yyyy")));
            QCOMPARE(entry, CStringW(QStringLiteral("202603") + pad(day, 2)));
            QVERIFY2(reads == 1, qPrintable(info));
        }
    }
};

// Beyond the self-checks: what they leave open about ordering and search.
class TestTextOrder : public QObject
{
    Q_OBJECT
private slots:
    void collationIgnoresTheDefaultLocale()
    {
        // Swedish sorts "ä" after "z": the program's order must not follow the default locale.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        // Both comparisons run while Swedish is the default, but their results are checked after
        // the old locale is back. A failing check returns at once and would otherwise leave
        // Swedish set for the tests that follow.
        const int accented = CStringTesto::compareString(QString::fromUtf8("ä"), "b");
        const int alnum = CStringTesto::compareStringAlphaNumeric(QString::fromUtf8("ä1"), "b1");
        QLocale::setDefault(previous);
        QVERIFY2(accented < 0, QByteArray::number(accented).constData());
        QVERIFY2(alnum < 0, QByteArray::number(alnum).constData());
    }

    void prefixAndBlank()
    {
        // An empty text that is not null must sort before a blank as well; the table of plain
        // cases covers the null one.
        QVERIFY(CStringTesto::compareString("", " ") < 0);
        QVERIFY(CStringTesto::compareString("kiva", "kiv") > 0);
        QVERIFY(CStringTesto::compareStringAlphaNumeric("Conto 12", "Conto 12 bis") < 0);
    }

    void sortsNumbersInText()
    {
        // Sorting with the comparison gives the order a user expects of numbered texts,
        // whatever order the rows came in.
        const QStringList expected = {"2chf", "20",       "20chf",     "a7",
                                      "a8",   "Testo 48", "Testo 150", "Testo 1000"};
        QStringList rows = {"Testo 1000", "a8", "20chf",     "Testo 48",
                            "20",         "a7", "Testo 150", "2chf"};
        // std::sort needs a strict order: the lambda must give false for equal texts, hence < 0
        // and not <= 0. By character code "Testo 1000" would come before "Testo 150" and "Testo
        // 48"; by value it comes last.
        std::sort(rows.begin(), rows.end(), [](const QString &a, const QString &b) {
            return CStringTesto::compareStringAlphaNumeric(a, b) < 0;
        });
        QCOMPARE(rows, expected);
        // Leading zeros do not count, so two different texts can compare as 0. A result of 0
        // therefore does not prove that the texts are identical.
        QCOMPARE(CStringTesto::compareStringAlphaNumeric("a07", "a7"), 0);
    }

    void longDigitRuns_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // Holds -1, 0 or 1; longDigitRuns reduces the result to these before comparing.
        QTest::addColumn<int>("sign");
        // Runs beyond 32 bits must still compare by value, not wrap around.
        QTest::newRow("ten digits vs nine") << "x9999999999"
                                            << "x999999999" << 1;
        // The numbers have 21 digits and differ in the last one. Neither a 64-bit integer nor a
        // double could hold them exactly, so the runs must be compared digit by digit or in an
        // equivalent way.
        QTest::newRow("beyond 64 bits") << "n123456789012345678901"
                                        << "n123456789012345678902" << -1;
        QTest::newRow("leading zeros of a long run") << "0000000000000042"
                                                     << "42" << 0;
        QTest::newRow("a07 equals a7") << "a07"
                                       << "a7" << 0;
        QTest::newRow("2^31 vs 2^31-1") << "2147483648"
                                        << "2147483647" << 1;
        // Digits of other scripts count by their value: the full-width 10 is greater than 9.
        // CStringW::ToInt, tested further down, does not accept such digits.
        QTest::newRow("full-width digits by value") << QString::fromUtf8("X１０") << "X9" << 1;
    }

    void longDigitRuns()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const int result = CStringTesto::compareStringAlphaNumeric(a, b);
        QCOMPARE((result > 0) - (result < 0), sign);
        // Swapping the operands must reverse the sign, or leave 0 as it is. Sorting relies on
        // this, and a slip in handling one side alone would show here.
        const int reverse = CStringTesto::compareStringAlphaNumeric(b, a);
        QCOMPARE((reverse > 0) - (reverse < 0), -sign);
    }

    void findTextEdges()
    {
        QVERIFY(!CStringTesto::FindText("", "a"));
        // An empty search is not found, unlike the empty prefix that startsWith accepts.
        QVERIFY(!CStringTesto::FindText("abc", ""));
        // Only the first occurrence is tested as a whole word.
        QVERIFY(!CStringTesto::FindText("cercare cerca", "cerca", true, true));
        // Punctuation bounds a word.
        QVERIFY(CStringTesto::FindText("(cerca).", "cerca", true, true));
        // A digit belongs to the word, so "cerca2" does not contain "cerca" as a whole word.
        QVERIFY(!CStringTesto::FindText("cerca2", "cerca", true, true));
    }

    void replaceEdges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QString>("expected");
        // The search goes on after the inserted text. If it looked at the replacement again, "aa"
        // would keep matching "a" and the work would not end.
        QTest::newRow("replacement holding the search: one pass")
            << "a a"
            << "a"
            << "aa" << true << false << "aa aa";
        QTest::newRow("empty replacement removes") << "x-y-z"
                                                   << "-"
                                                   << "" << true << false << "xyz";
        QTest::newRow("search longer than text") << "ab"
                                                 << "abc"
                                                 << "x" << true << false << "ab";
        QTest::newRow("empty text") << ""
                                    << "a"
                                    << "x" << true << false << "";
        // An empty search leaves the text as it is; it does not match between the characters.
        QTest::newRow("empty search") << "abc"
                                      << ""
                                      << "x" << true << false << "abc";
        // Whole words are bounded differently here than in FindText, which accepts punctuation
        // after the word. The first "salari" is followed by a comma and stays; the second ends the
        // text and is replaced.
        QTest::newRow("whole word needs a blank after, not punctuation")
            << "salari, salari"
            << "salari"
            << "x" << true << true << "salari, x";
        // In front of the word punctuation is enough: the one after the parenthesis is replaced
        // too.
        QTest::newRow("whole word after punctuation") << "(salari salari"
                                                      << "salari"
                                                      << "x" << true << true << "(x x";
        // After the first match "ab" is left, a beginning of the search text that the end cuts
        // short. It must be copied to the result and neither dropped nor compared past the end.
        QTest::newRow("piece cut by the end of the text") << "abcab"
                                                          << "abc"
                                                          << "x" << true << false << "xab";
    }

    void replaceEdges()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWord);
        QFETCH(QString, expected);
        QCOMPARE(CStringTesto::Replace(text, search, replacement, caseSensitive, wholeWord),
                 expected);
    }

    void getTokenEdges()
    {
        // An empty text has no token 0: the result is null, as for an index out of range. The two
        // checks use isNull because a comparison with QString() would accept an empty text as
        // well.
        QVERIFY(CStringTesto::GetToken("", 0, QLatin1Char(';')).isNull());
        QVERIFY(CStringTesto::GetToken("a;b", -1, QLatin1Char(';')).isNull());
        // Empty tokens count and are empty, not missing.
        const QString middle = CStringTesto::GetToken("a;;b", 1, QLatin1Char(';'));
        // Two separators in a row enclose a token that counts, so "b" in "a;;b" has index 2 and
        // not 1. Fields keep their positions even when one is left blank.
        QVERIFY(middle.isEmpty());
        QCOMPARE(CStringTesto::GetToken("a;;b", 2, QLatin1Char(';')), QString("b"));
        QCOMPARE(CStringTesto::GetToken(";a", 0, QLatin1Char(';')), QString(""));
    }

    void operators()
    {
        const CStringW lower = QStringLiteral("a");
        const CStringW upper = QStringLiteral("A");
        const CStringW accented = QString::fromUtf8("à");
        const CStringW b = QStringLiteral("b");
        // Ordering is the collation's: a plain code comparison would put "A" first.
        QVERIFY(lower < upper);
        QVERIFY(upper > lower);
        QVERIFY(accented < b);
        QVERIFY(b >= accented);
        QVERIFY(lower <= lower);
        // Mixed operands, with the QString on either side, must use the collation too. By code "B"
        // (U+0042) comes before "a" (U+0061), so falling back to the QString operators would turn
        // these two results round.
        QVERIFY(QString("B") > lower);
        QVERIFY(lower < QString("B"));
        // Equality stays exact.
        QVERIFY(lower != upper);
        // Control characters such as backspace have no weight in Unicode collation, so an equality
        // built on the ordering could take these two texts for the same.
        QVERIFY(CStringW(QStringLiteral("x\bx")) != CStringW(QStringLiteral("xx")));
        // Dates as eight digits order as numbers do.
        QVERIFY(CStringW(QStringLiteral("20091231")) < CStringW(QStringLiteral("20100101")));
    }
};

// Beyond the self-checks: the text helpers they do not reach.
class TestTextUtilities : public QObject
{
    Q_OBJECT
private slots:
    void wideStrings()
    {
        // The last character lies beyond U+FFFF. It takes two wchar_t units where that type has 16
        // bits and one where it has 32, and the constructor must give the same UTF-16 pair in both
        // cases.
        const CStringW wide(L"Konto \u00e8 \U0001F600");
        QCOMPARE(wide, CStringW(QString::fromUtf8("Konto è \xF0\x9F\x98\x80")));
        QVERIFY(wide == L"Konto \u00e8 \U0001F600");
        QVERIFY(L"Konto" != wide);
        // The cast selects the wide character constructor; a null pointer gives a null text and is
        // not read.
        QVERIFY(CStringW(static_cast<const wchar_t *>(nullptr)).isNull());
        CStringW assigned;
        assigned = L"abc";
        QCOMPARE(assigned, CStringW(QStringLiteral("abc")));
    }

    void concatenation()
    {
        const CStringW a = QStringLiteral("Conto");
        const QString b = QStringLiteral("1000");
        // QStringBuilder concatenations convert to CStringW directly.
        const CStringW joined = a + QLatin1Char(' ') + b;
        QCOMPARE(joined, CStringW(QStringLiteral("Conto 1000")));
        CStringW assigned;
        assigned = b + a;
        QCOMPARE(assigned, CStringW(QStringLiteral("1000Conto")));

        // With one side null the other comes back; the result is empty only if both are.
        QCOMPARE(CStringW::Concatena(a, QString()), QString("Conto"));
        QCOMPARE(CStringW::Concatena(QString(), b), QString("1000"));
        QCOMPARE(CStringW::Concatena(a, b), QString("Conto1000"));
        QVERIFY(CStringW::Concatena(QString(), QString()).isEmpty());
        // One side empty: the other text itself, not a copy.
        QVERIFY(CStringW::Concatena(a, QString()).isSharedWith(a));
    }

    void toIdentifier_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("expected");
        // The blank starts a new capital and leaves no mark, the opening parenthesis becomes the
        // separator, and the closing one disappears because it ends the text: Saldo + Iniziale + _
        // + CHF.
        QTest::newRow("header with currency")
            << "Saldo iniziale (CHF)" << false << "SaldoIniziale_CHF";
        QTest::newRow("upper") << "Saldo iniziale (CHF)" << true << "SALDOINIZIALE_CHF";
        // A run of separators is shortened but not always down to one: three give two, and the
        // pair in the next row gives one.
        QTest::newRow("three separators become two") << "a...b" << false << "A__B";
        QTest::newRow("two separators become one") << "a.-b" << false << "A_B";
        QTest::newRow("separators at the end go") << "Totale %." << false << "Totale";
        // Separators are removed at the end but kept at the start, so "(a)" gives "_A" while its
        // closing parenthesis goes.
        QTest::newRow("separator at the start stays") << "(a)" << false << "_A";
        QTest::newRow("other leading characters go") << "\u00AB Nota" << false << "Nota";
        QTest::newRow("latin-1 punctuation")
            << QString::fromUtf8("a¬b¦c§d°e@f") << false << "A_B_C_D_E_F";
        QTest::newRow("digit starts a word") << "conto 1abc" << false << "Conto1Abc";
        QTest::newRow("only punctuation") << "..." << false << "";
        QTest::newRow("empty") << "" << false << "";
    }

    void toIdentifier()
    {
        QFETCH(QString, text);
        QFETCH(bool, upper);
        QFETCH(QString, expected);
        QCOMPARE(CStringW::ToIdentifier(text, upper), expected);
    }

    void identifierSeparatorFollowsTheRecord()
    {
        QVERIFY(GetAppLocaleInfo());
        // The record is shared with the other tests, so the dash is in force for one call only.
        // The result is kept and checked after the underscore is back, which means a failure
        // cannot leave the dash behind.
        GetAppLocaleInfo()->identifierSeparator = QLatin1Char('-');
        const QString dashed = CStringW::ToIdentifier("a b.c");
        GetAppLocaleInfo()->identifierSeparator = QLatin1Char('_');
        QCOMPARE(dashed, QString("AB-C"));

        // Without a record the separator has to fall back to the underscore. The record is created
        // again before the check, since the tests that follow need it and a failed check would
        // return before restoring it.
        DeleteAppLocaleInfo();
        const QChar fallback = GetIdentifierSeparator();
        CreateAppLocaleInfo();
        QCOMPARE(fallback, QChar(QLatin1Char('_')));
    }

    // The second argument decides what happens to the rest of each word: true puts it in lower
    // case ("PAYMENT" to "Payment"), false leaves it alone ("mIxed" to "MIxed"). A letter after an
    // apostrophe or a digit starts a word too.
    void capitalizeWords()
    {
        QCOMPARE(CStringW::CapitalizeWords("PAYMENT TO L'ATELIER", true),
                 QString("Payment To L'Atelier"));
        QCOMPARE(CStringW::CapitalizeWords("mIxed case", false), QString("MIxed Case"));
        QCOMPARE(CStringW::CapitalizeWords("1abc", false), QString("1Abc"));
        QCOMPARE(CStringW::CapitalizeWords(QString::fromUtf8("élan vital"), false),
                 QString::fromUtf8("Élan Vital"));
    }

    void setLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        // Padding gives n + 1 characters: stored texts depend on it.
        QTest::newRow("padded to n + 1") << "abc" << 5 << "abc   ";
        QTest::newRow("empty to 8 gives nine blanks") << "" << 8 << "         ";
        QTest::newRow("cut") << "abc" << 2 << "ab";
        QTest::newRow("cut to zero") << "abc" << 0 << "";
        // The extra character comes only with padding: a text of exactly n characters stays at n,
        // while a shorter one ends at n + 1.
        QTest::newRow("equal length") << "abc" << 3 << "abc";
        // A negative length changes nothing and is not treated as zero, which would cut the text
        // to nothing.
        QTest::newRow("negative") << "abc" << -1 << "abc";
    }

    void setLength()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(CStringW::SetLength(text, n, QLatin1Char(' ')), expected);
    }

    void smallShaping()
    {
        QCOMPARE(CStringW::Enclose("Conto"), QString("\"Conto\""));
        // The last argument says whether an empty text gets its quotes; without them it stays
        // empty and does not become a pair of quotes.
        QCOMPARE(CStringW::Enclose("", QLatin1Char('"'), false), QString());
        QCOMPARE(CStringW::Enclose("", QLatin1Char('"'), true), QString("\"\""));
        QCOMPARE(CStringW::KeepChars("-1'234.50 CHF", "-0123456789."), QString("-1234.50"));
        QCOMPARE(CStringW::ReplaceFirst("a-b-c", "-", "+"), QString("a+b-c"));
        // ReplaceFirst distinguishes case, and the next check shows that an empty search leaves
        // the text alone.
        QCOMPARE(CStringW::ReplaceFirst("a-b-c", "B", "+"), QString("a-b-c"));
        QCOMPARE(CStringW::ReplaceFirst("a-b-c", "", "+"), QString("a-b-c"));
        QCOMPARE(CStringW::RemoveControlChars("\t\tx"), QString("x"));
        // U+0000 is the exception among the control characters here: it stays, while the newline
        // and U+001F go. It is appended as a QChar because inside a literal it would end the text
        // early.
        QCOMPARE(CStringW::RemoveControlChars(QString("a\nb\x1f") + QChar(0) + "c"),
                 QString(QString("ab") + QChar(0) + "c"));
    }

    void cleanActionText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("accelerator and dots") << "&Save as..."
                                              << "Save as";
        QTest::newRow("doubled ampersand") << "Fish && Chips"
                                           << "Fish & Chips";
        QTest::newRow("accelerator inside") << "C&onvert to new file..."
                                            << "Convert to new file";
        QTest::newRow("trimmed") << "  &Redo  "
                                 << "Redo";
        // The first two ampersands stand for one literal ampersand and the third marks an
        // accelerator, so it is dropped: "a&b".
        QTest::newRow("triple ampersand") << "a&&&b"
                                          << "a&b";
        QTest::newRow("empty") << ""
                               << "";
    }

    void cleanActionText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CleanActionText(text), expected);
    }

    void xmlEscaping()
    {
        // XmlEscapeText leaves both kinds of quotes alone, which is enough between tags. XmlEscape
        // replaces them too, so its result also fits inside an attribute.
        QCOMPARE(CStringW::XmlEscapeText("a<b & c>\"d'"), QString("a&lt;b &amp; c&gt;\"d'"));
        QCOMPARE(CStringW::XmlEscape("a<b & c>\"d'"), QString("a&lt;b &amp; c&gt;&quot;d&apos;"));
        // Escaped once only: an existing entity is escaped as text.
        QCOMPARE(CStringW::XmlEscape("&amp;"), QString("&amp;amp;"));
        // Entities are resolved once. Replacing "&amp;" first and then looking again would turn
        // "&amp;lt;" into "<" and lose the difference between markup and escaped text.
        QCOMPARE(CStringW::XmlUnescape("&amp;lt;"), QString("&lt;"));
        QCOMPARE(CStringW::XmlUnescape("&lt;&gt;&quot;&apos;&amp;"), QString("<>\"'&"));
        QVERIFY(CStringW::XmlUnescape(QString()).isNull());
        const QString sample = QString::fromUtf8("Müller & Söhne <\"AG\"> 'x'");
        QCOMPARE(CStringW::XmlUnescape(CStringW::XmlEscape(sample)), sample);
    }

    void htmlToPlainText()
    {
        QCOMPARE(CStringW::HtmlToPlainText("<p>Saldo <b>iniziale</b> &amp; finale</p>"),
                 QString("Saldo iniziale & finale"));
        // A paragraph break becomes one newline between the texts, with none after the last.
        QCOMPARE(CStringW::HtmlToPlainText("<p>a</p><p>b</p>"), QString("a\nb"));
    }

    void hashes()
    {
        QVERIFY(CStringW::HashMd5(QString()).isEmpty());
        // An empty text gives 0 and does not hand back the start value, so a checksum carried over
        // several pieces has to skip the empty ones.
        QCOMPARE(CStringW::HashCrc(QString(), 12345u), 0u);
        // Characters above 255 contribute a zero byte: the same as U+0000 in their place.
        QCOMPARE(CStringW::HashCrc(QString::fromUtf8("a€b"), 0),
                 CStringW::HashCrc(QString("a") + QChar(0) + "b", 0));
        // A start value continues a running checksum: the same as the text in one go.
        const quint32 first = CStringW::HashCrc("12345", 0);
        QCOMPARE(CStringW::HashCrc("67890abcdefghilmno", first),
                 CStringW::HashCrc("1234567890abcdefghilmno", 0));
        // Two bytes per code unit, low byte first: "€" is AC 20.
        QCOMPARE(CStringW::HashMd5(QString::fromUtf8("€")),
                 QString::fromLatin1(
                     QCryptographicHash::hash(QByteArray("\xAC\x20", 2), QCryptographicHash::Md5)
                         .toHex()));
        // The length is passed because the bytes contain zeros: taken as a C string they would
        // stop after "a".
        QCOMPARE(CStringW::HashMd5("abc", QCryptographicHash::Sha1),
                 QString::fromLatin1(
                     QCryptographicHash::hash(QByteArray("a\0b\0c\0", 6), QCryptographicHash::Sha1)
                         .toHex()));
    }

    void smallConversions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << "" << 0;
        // Reading skips blanks and tabs, takes a sign and then digits, and stops at the first
        // other character. The account "1020.1" below gives 1020 for the same reason.
        QTest::newRow("leading blanks and sign") << " \t-42abc" << -42;
        QTest::newRow("plus") << "+7" << 7;
        QTest::newRow("no digits") << "abc" << 0;
        QTest::newRow("sign alone") << "-" << 0;
        QTest::newRow("leading digits of an account") << "1020.1" << 1020;
        QTest::newRow("clamped high") << "99999999999" << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int: the negated literal
        // would have a wider type, and the column holds int.
        QTest::newRow("clamped low") << "-99999999999" << -2147483647 - 1;
        QTest::newRow("int min") << "-2147483648" << -2147483647 - 1;
        QTest::newRow("full-width digits are no digits") << QString::fromUtf8("１２") << 0;
    }

    void smallConversions()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(CStringW::ToInt(text), value);
    }

    void boolAndInt()
    {
        QCOMPARE(CStringW::FromBool(true), QString("1"));
        QVERIFY(CStringW::FromBool(false).isEmpty());
        // ToBool asks whether there is text and not what it says, so "0" is true. That matches
        // FromBool, which writes false as an empty text.
        QVERIFY(CStringW::ToBool("0"));
        QVERIFY(!CStringW::ToBool(""));
        QCOMPARE(CStringW::FromInt(0, true), QString("0"));
        // The second argument says whether a zero is written as "0" or left blank; other values
        // are written either way.
        QVERIFY(CStringW::FromInt(0, false).isEmpty());
        QCOMPARE(CStringW::FromInt(-15, false), QString("-15"));
    }

    // Compares with what Qt reports for the running machine, so no language or path is fixed in
    // the test.
    void environment()
    {
        QCOMPARE(GetSystemLanguage(), QLocale::system().language());
        QVERIFY(!GetHomePath().isEmpty());
        QCOMPARE(GetHomePath(), QDir::homePath());
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // As in the program, the locale record exists while the checks run.
    CreateAppLocaleInfo();
    // The four classes run in this one process and share the locale record and Qt's default
    // locale. That is why a test that changes either puts it back. The status is kept so that the
    // record can be deleted before returning.
    const int status =
        kivtest::RunTestClasses<TestCStringW, TestCStringWDates, TestTextOrder,
                                TestTextUtilities>(argc, argv);
    DeleteAppLocaleInfo();
    return status;
}

#include "tst_cstringw.moc"
