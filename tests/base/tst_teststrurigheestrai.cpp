// The rules of one row-extraction condition: given the stored text of a cell, does the row
// satisfy the condition? Text comparisons (case, ordering, containment, whole words) and
// the numeric form, each block written as the table of cells and expected results.
#include "kivtest.h"

#include "strurigheestrai.h"

namespace {

// The test word: three letters starting with b, so that "aa"/"AA" sort before it and
// "cc"/"CC" after it. m has the middle letter in upper case only.
const QString W = QStringLiteral("Bar");
// Differs from W in the first letter's case alone. Blocks that compare case must tell the two
// apart, and blocks that ignore it must treat them as equal.
const QString w = QStringLiteral("bar");
const QString m = QStringLiteral("bAr");
// W2 and w2 are the test word without its last letter. Such a prefix sorts before the full word
// and does not contain it, so these cells show that the whole comparison text has to be matched.
const QString W2 = QStringLiteral("Ba");
const QString w2 = QStringLiteral("ba");
const QString blank = QStringLiteral(" ");
// A second separator for the whole-word table: a word ends at a tab just as it does at a blank.
const QString tab = QStringLiteral("\t");
// Padding that shares no letter with the test word, so putting it around the word cannot create
// another match.
const QString xx = QStringLiteral("xx");

// One column of a table: the condition set before its block of checks.
struct Block
{
    // What the cell is compared with. It is left empty in the blocks for operators 0, 9 and 10,
    // whose expected results depend on the cell alone.
    QString valore;
    bool ignoraMaiuscole;
    // The tables fix these numbers: 1 equal, 2 different, 3 greater, 4 less, 5 greater or equal, 6
    // less or equal, 7 contains, 8 does not contain, 9 empty, 10 not empty. With 0 the checked
    // cells do not satisfy the condition.
    int operatore;
    // Set in the whole-word table only. There, a match glued to other letters no longer counts.
    bool parolaIntera;
    // When true, cell and valore are compared as amounts, so "0.00" equals "0.0" and an empty cell
    // counts as zero. When false they are compared as text.
    bool numerico;
};

// One line of a table: the cell and, per block, 'T', 'F' or '-' (no check).
struct Line
{
    QString cell;
    // Indexed by block number, so the string needs exactly as many characters as the table has
    // blocks. The pointer is not owned; the tables pass string literals, which live as long as the
    // program.
    const char *results;
};

// Has to run before AddTable in a data function, because rows can be added only once the columns
// exist. Order and types must match the values streamed in AddTable, and the names must match the
// QFETCH calls.
void AddColumns()
{
    QTest::addColumn<QString>("valore");
    QTest::addColumn<bool>("ignoraMaiuscole");
    QTest::addColumn<int>("operatore");
    QTest::addColumn<bool>("parolaIntera");
    QTest::addColumn<bool>("numerico");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("expected");
}

// Makes cells that look alike distinct in a row name: an empty text becomes the bare word empty, a
// blank is shown between quotes and a tab is spelled out.
QString Shown(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("empty");
    QString shown = text;
    shown.replace(QLatin1Char('\t'), QLatin1String("TAB"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Rows in block order (the columns of the table from left to right), then line order.
void AddTable(const QVector<Block> &blocks, const QVector<Line> &lines)
{
    // The block loop is outside, so the string of a line is read down one character position at a
    // time, not across.
    for (int b = 0; b < blocks.size(); ++b) {
        const Block &block = blocks.at(b);
        for (const Line &line : lines) {
            // Checked in debug builds only. A string that is too short would let results[b] read
            // its terminator or beyond, and one that is too long would hide a misplaced mark. The
            // cast keeps the comparison between unsigned values.
            Q_ASSERT(qstrlen(line.results) == size_t(blocks.size()));
            const char mark = line.results[b];
            // A dash adds no row at all. Any other mark but 'T' becomes an expected false further
            // down, so a mistyped letter reads as 'F'.
            if (mark == '-')
                continue;
            // The name tells rows apart by operator, comparison text, options and cell, but leaves
            // out numerico. Tables that differ in that flag alone would therefore give equal names
            // within one test function.
            const QString name =
                QStringLiteral("op %1, %2%3%4: %5")
                    .arg(block.operatore)
                    .arg(Shown(block.valore))
                    .arg(block.ignoraMaiuscole ? QStringLiteral(", ignoring case")
                                               : QStringLiteral(", case"))
                    .arg(block.parolaIntera ? QStringLiteral(", whole word") : QString())
                    .arg(Shown(line.cell));
            // One value per column, in the order of AddColumns. The parentheses around the last
            // comparison are needed because << binds tighter than ==.
            QTest::newRow(qPrintable(name))
                << block.valore << block.ignoraMaiuscole << block.operatore << block.parolaIntera
                << block.numerico << line.cell << (mark == 'T');
        }
    }
}

// QFETCH looks up the current data row by column name, so this works only while a data-driven test
// function is running. It overwrites five members and leaves the rest of the condition as
// constructed.
void Apply(StruRigheEstrai &condition)
{
    QFETCH(QString, valore);
    QFETCH(bool, ignoraMaiuscole);
    QFETCH(int, operatore);
    QFETCH(bool, parolaIntera);
    QFETCH(bool, numerico);
    condition.valore = valore;
    condition.ignoraMaiuscole = ignoraMaiuscole;
    condition.operatore = operatore;
    condition.parolaIntera = parolaIntera;
    condition.numerico = numerico;
}

// The four blocks shared by the ordering and containment tables.
QVector<Block> WordBlocks(int operatore)
{
    // The order fixes how the four marks are read: "Bar" with case, "Bar" ignoring case, "bar"
    // with case, "bar" ignoring case. Swapping two entries would silently change the meaning of
    // the tables for operators 3 to 8.
    return {{W, false, operatore, false, false},
            {W, true, operatore, false, false},
            {w, false, operatore, false, false},
            {w, true, operatore, false, false}};
}

// Puts two blocks with an empty comparison text before the four word blocks, so equality tables
// need six marks per line. The first two marks concern the empty text, the last four the test
// word.
QVector<Block> EqualityBlocks(int operatore)
{
    return {{QString(), false, operatore, false, false}, {QString(), true, operatore, false, false},
            {W, false, operatore, false, false},         {W, true, operatore, false, false},
            {w, false, operatore, false, false},         {w, true, operatore, false, false}};
}

// One block for each operator from 1 to 6. A line for -12 against 12 reads "FTFTFT": not equal,
// different, not greater, less, not greater or equal, less or equal.
QVector<Block> NumericBlocks(const QString &valore)
{
    QVector<Block> blocks;
    for (int op = 1; op <= 6; ++op)
        blocks.append({valore, false, op, false, true});
    return blocks;
}

} // namespace

// Qt Test pairs a slot with the _data slot of the same name and calls it once per row. The data
// slots hold the rules; the test slots just apply a row and compare, so a new case needs a new
// table line and no new code.
class TestStruRigheEstrai : public QObject
{
    Q_OBJECT
private slots:
    // Operators that need no comparison text. A single blank is content: it fails operator 9 and
    // satisfies operator 10.
    void testConfrontoBase_data()
    {
        AddColumns();
        // The dashes leave 11 rows from 7 lines: five for operator 0 and three each for 9 and 10.
        AddTable({{QString(), false, 0, false, false},
                  {QString(), false, 9, false, false},
                  {QString(), false, 10, false, false}},
                 {{W, "F--"},
                  {w, "F--"},
                  {xx + W + xx, "F--"},
                  {xx + w + xx, "F--"},
                  {QString(), "FTF"},
                  {blank, "-FT"},
                  {QStringLiteral("xxx"), "-FT"}});
    }
    void testConfrontoBase()
    {
        StruRigheEstrai estraiTesto;
        Apply(estraiTesto);
        QFETCH(QString, cell);
        QFETCH(bool, expected);
        QCOMPARE(estraiTesto.CondizioneVera(cell), expected);
    }

    void testConfrontoNumerico_data()
    {
        AddColumns();
        // Shared lines for a comparison with zero. The empty cell carries the same marks as "0"
        // and "0.00", which pins the rule that an empty amount is zero.
        const QVector<Line> zeroLines = {
            {QStringLiteral("-12"), "FTFTFT"},  {QString(), "TFFFTT"},
            {QStringLiteral("0"), "TFFFTT"},    {QStringLiteral("0.00"), "TFFFTT"},
            {QStringLiteral("0.01"), "FTTFTF"}, {QStringLiteral("10"), "FTTFTF"}};
        // In numeric form operator 9 means zero rather than empty, so "0.00" satisfies it while
        // "0.01" does not. Operator 10 is its opposite.
        AddTable({{QString(), false, 9, false, true}, {QString(), false, 10, false, true}},
                 {{QStringLiteral("-12"), "FT"},
                  {QString(), "TF"},
                  {QStringLiteral("0"), "TF"},
                  {QStringLiteral("0.00"), "TF"},
                  {QStringLiteral("0.01"), "FT"},
                  {QStringLiteral("10"), "FT"}});
        AddTable(NumericBlocks(QStringLiteral("0.0")), zeroLines);
        // Counting as zero, the empty cell lies below 12 and gets the same marks as -12.
        AddTable(NumericBlocks(QStringLiteral("12")), {{QStringLiteral("-12"), "FTFTFT"},
                                                       {QString(), "FTFTFT"},
                                                       {QStringLiteral("12"), "TFFFTT"},
                                                       {QStringLiteral("14"), "FTTFTF"}});
        // Against a negative amount the empty cell lies above, since 0 is greater than -12.50. The
        // -14 line checks that the sign takes part in the order.
        AddTable(NumericBlocks(QStringLiteral("-12.50")), {{QStringLiteral("-14"), "FTFTFT"},
                                                           {QStringLiteral("-12.50"), "TFFFTT"},
                                                           {QString(), "FTTFTF"},
                                                           {QStringLiteral("12"), "FTTFTF"}});
    }
    void testConfrontoNumerico()
    {
        StruRigheEstrai estraiTestoNumerico;
        Apply(estraiTestoNumerico);
        QFETCH(QString, cell);
        QFETCH(bool, expected);
        QCOMPARE(estraiTestoNumerico.CondizioneVera(cell), expected);
    }

    // An empty comparison text is matched by an empty cell but not by a blank one. For the test
    // word the entire cell must match: a prefix, a longer word or padding around it fails even
    // when case is ignored.
    void testConfrontoTestoUguale_data()
    {
        AddColumns();
        AddTable(EqualityBlocks(1), {{QString(), "TTFFFF"},
                                     {blank, "FF----"},
                                     {w + blank, "FF----"},
                                     {W, "--TTFT"},
                                     {w, "--FTTT"},
                                     {w2, "--FFFF"},
                                     {W2, "--FFFF"},
                                     {xx + W + xx, "--FFFF"},
                                     {xx + w + xx, "--FFFF"},
                                     {w + QStringLiteral("a"), "--F---"},
                                     {W + QStringLiteral("a"), "--F---"}});
    }
    // Fetching the row and comparing is the same for the text tables, so the slot hands over to
    // Check.
    void testConfrontoTestoUguale() { Check(); }

    // In the cells this table shares with the one for operator 1, the marks are reversed: W goes
    // from "TTFT" to "FFTF" in the last four blocks. A change to one table normally needs the same
    // change in the other.
    void testConfrontoTestoDiverso_data()
    {
        AddColumns();
        AddTable(EqualityBlocks(2), {{QString(), "FFTTTT"},
                                     {blank, "TT----"},
                                     {w + blank, "TT----"},
                                     {W, "--FFTF"},
                                     {w, "--TFFF"},
                                     {w2, "--TTTT"},
                                     {W2, "--TTTT"},
                                     {xx + W + xx, "--TTTT"},
                                     {xx + w + xx, "--TTTT"},
                                     {w + QStringLiteral("a"), "--T---"},
                                     {W + QStringLiteral("a"), "--T---"},
                                     {QStringLiteral("xxx"), "---T--"}});
    }
    void testConfrontoTestoDiverso() { Check(); }

    // With case compared, "bar" sorts before "Bar", yet "bara" sorts after both. Letters and
    // length decide first and case only breaks a tie, which is not the order of character codes,
    // where capitals come first.
    void testConfrontoTestoMinore_data()
    {
        AddColumns();
        AddTable(WordBlocks(4), {{W, "FFFF"},
                                 {w, "TFFF"},
                                 {w2, "TTTT"},
                                 {W2, "TTTT"},
                                 {QStringLiteral("aa"), "TT--"},
                                 {QStringLiteral("AA"), "T-T-"},
                                 {QStringLiteral("cc"), "F---"},
                                 {QStringLiteral("CC"), "F---"},
                                 {w + QStringLiteral("a"), "FFFF"},
                                 {W + QStringLiteral("a"), "FFFF"},
                                 {QString(), "TTTT"},
                                 {QStringLiteral("xxx"), "-F--"}});
    }
    void testConfrontoTestoMinore() { Check(); }

    // Differs from the table for operator 4 where cell and text are equal: W against "Bar" turns
    // true, while W against "bar" with case stays false because the capital form sorts after.
    void testConfrontoTestoMinoreU_data()
    {
        AddColumns();
        AddTable(WordBlocks(6), {{W, "TTFT"},
                                 {w, "TTTT"},
                                 {w2, "TTTT"},
                                 {W2, "TTTT"},
                                 {QStringLiteral("aa"), "T---"},
                                 {QStringLiteral("AA"), "T---"},
                                 {QStringLiteral("cc"), "F---"},
                                 {QStringLiteral("CC"), "F---"},
                                 {w + QStringLiteral("a"), "FFFF"},
                                 {W + QStringLiteral("a"), "FFFF"},
                                 {QString(), "TTTT"},
                                 {QStringLiteral("xxx"), "-F--"}});
    }
    void testConfrontoTestoMinoreU() { Check(); }

    // The opposite of operator 6 in the cells both tables check: "Bar" is greater than "bar" when
    // case counts and not greater when it is ignored.
    void testConfrontoTestoMaggiore_data()
    {
        AddColumns();
        AddTable(WordBlocks(3), {{W, "FFTF"},
                                 {w, "FFFF"},
                                 {w2, "FFFF"},
                                 {W2, "FFFF"},
                                 {QStringLiteral("aa"), "F---"},
                                 {QStringLiteral("AA"), "F-F-"},
                                 {QStringLiteral("cc"), "T---"},
                                 {QStringLiteral("CC"), "T---"},
                                 {w + QStringLiteral("a"), "TTTT"},
                                 {W + QStringLiteral("a"), "TTTT"},
                                 {QString(), "FFFF"},
                                 {QStringLiteral("xxx"), "-T--"}});
    }
    void testConfrontoTestoMaggiore() { Check(); }

    // The opposite of operator 4 in the shared cells. "bar" against "Bar" with case is the one
    // false mark among the cells that spell the full word.
    void testConfrontoTestoMaggioreU_data()
    {
        AddColumns();
        AddTable(WordBlocks(5), {{W, "TTTT"},
                                 {w, "FTTT"},
                                 {w2, "FFFF"},
                                 {W2, "FFFF"},
                                 {QStringLiteral("aa"), "F---"},
                                 {QStringLiteral("AA"), "F---"},
                                 {QStringLiteral("cc"), "T---"},
                                 {QStringLiteral("CC"), "T---"},
                                 {w + QStringLiteral("a"), "TTTT"},
                                 {W + QStringLiteral("a"), "TTTT"},
                                 {QString(), "FFFF"},
                                 {QStringLiteral("xxx"), "-T--"}});
    }
    void testConfrontoTestoMaggioreU() { Check(); }

    // The cell has to contain the comparison text, not the other way round, so "Ba" fails against
    // "Bar". The place of the match does not matter: start, middle and end give the same marks.
    void testConfrontoTestoContiene_data()
    {
        AddColumns();
        AddTable(WordBlocks(7), {{W, "TTFT"},
                                 {w, "FTTT"},
                                 {xx + W, "TTFT"},
                                 {xx + w, "FTTT"},
                                 {xx + W + xx, "TTFT"},
                                 {xx + w + xx, "FTTT"},
                                 {w2, "FFFF"},
                                 {W2, "FFFF"},
                                 {QString(), "FFFF"},
                                 {xx, "FFFF"},
                                 {QStringLiteral("xxxxx"), "FFFF"}});
    }
    void testConfrontoTestoContiene() { Check(); }

    // Reverses the marks of operator 7 in the shared cells, so an empty cell satisfies it. The m
    // lines add a spelling that differs from "Bar" in two letters' case and so does not contain it
    // when case counts.
    void testConfrontoTestoNonContiene_data()
    {
        AddColumns();
        AddTable(WordBlocks(8), {{W, "FFTF"},
                                 {w, "TFFF"},
                                 {m, "T---"},
                                 {xx + W + xx, "FFTF"},
                                 {xx + w + xx, "TFFF"},
                                 {xx + m + xx, "T---"},
                                 {xx + W, "FFTF"},
                                 {xx + w, "TFFF"},
                                 {w2, "TTTT"},
                                 {W2, "TTTT"},
                                 {QString(), "TTTT"},
                                 {xx, "TTTT"},
                                 {QStringLiteral("xxxxx"), "TTTT"}});
    }
    void testConfrontoTestoNonContiene() { Check(); }

    // A word must be bounded by a blank, a tab or the start or end of the cell. "xxbArxx"
    // therefore fails in both blocks, and the last line shows that ignoring case still applies to
    // whole words.
    void testConfrontoTestoContieneParola_data()
    {
        AddColumns();
        AddTable({{m, false, 7, true, false}, {m, true, 7, true, false}},
                 {{xx + m + xx, "FF"},
                  {xx + blank + m + blank + xx, "TT"},
                  {xx + tab + m + tab + xx, "TT"},
                  {m + blank + xx, "TT"},
                  {xx + blank + m, "TT"},
                  {m, "TT"},
                  {xx + blank + w + blank + xx, "FT"}});
    }
    void testConfrontoTestoContieneParola()
    {
        StruRigheEstrai estraiTestoParola;
        Apply(estraiTestoParola);
        QFETCH(QString, cell);
        QFETCH(bool, expected);
        QCOMPARE(estraiTestoParola.CondizioneVera(cell), expected);
    }

private:
    // Builds a new condition per row, so no setting carries over. A failing QCOMPARE returns from
    // this function alone, which is enough because the callers do nothing after it.
    static void Check()
    {
        StruRigheEstrai estraiTesto;
        Apply(estraiTesto);
        QFETCH(QString, cell);
        QFETCH(bool, expected);
        QCOMPARE(estraiTesto.CondizioneVera(cell), expected);
    }
};

// Supplies a main with a core application and no GUI. The moc output has to be included after it
// because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(TestStruRigheEstrai)
#include "tst_teststrurigheestrai.moc"
