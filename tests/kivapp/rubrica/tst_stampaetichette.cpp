// Address labels: the label text of a row (markers, escapes, line ends, missing fields), the
// label list of a table (empty rows, selection, copies, one report of missing fields per
// build), the sheets (start position, full rows, new sheets, filling direction, side classes,
// row references) and the style rules, with the stored layouts that cannot be printed.
#include "kivtest.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "cssstyle.h"
#include "gruppiapplicazioni.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "icssvisitor.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivrubrica.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "rubrmsg.h"
#include "stampaetichette.h"
#include "strustampaetichette.h"
#include "tablenode.h"
#include "tiporiga.h"
#include "virtualnode.h"

#include <QTest>

#include <algorithm>
#include <map>

namespace {

using R = KivRubrica;
// Column of a label record that holds the first line; line k stands at Text + k. The columns below
// it are not lines: the row number, for example, is in column 1.
constexpr int Text = StruStampaEtichette::NCD_BEGIN_TEXT;

// A new address list of the manager, given back when the test ends.
class Book
{
public:
    // The kind moves the middle number of the application id in steps of ten: kind 2 gives 120.
    explicit Book(int kind = R::ListaIndirizzi)
        : document(ToolMgr::GetCartMgr()->CreaKivCartella(
              ParametriNuovoFile(IdApplicazione(400, 100 + 10 * kind, 100)), false))
    {
    }
    ~Book()
    {
        // A failed creation leaves a null document and nothing to give back. A Book must be gone
        // before the application globals are, which holds because it is local to a slot and
        // cleanup() runs after the slot has returned.
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // A copy would release the same document a second time.
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    // Null when the document's logic is not a KivRubrica. The document itself is not checked, so
    // it must have been created.
    [[nodiscard]] KivRubrica *Logic() const
    {
        return qobject_cast<KivRubrica *>(document->GetAction());
    }
    [[nodiscard]] KDTabDati *Table() const { return document->GetTabDati(R::MainTableId); }

    // One row per map (column id -> text); an empty map gives an empty row.
    void SetRows(const QVector<std::map<int, QString>> &rows)
    {
        // A later call starts again at row 0; sideClassesAndReferences() relies on this when it
        // reuses its Book.
        ListaRighe list;
        for (const auto &fields : rows) {
            TipoRiga row;
            for (const auto &[id, text] : fields)
                row.SetCampo(id, text);
            list.AppendRiga(row, true);
        }
        Table()->SetRighe(list);
    }

    // Rows whose first name is N0, N1, ...
    void SetNamedRows(int count)
    {
        // A count of 0 gives a table without rows, which the "no labels" case of sheets_data()
        // needs. The number in the name is the row number, so a label's text tells which row it
        // came from.
        QVector<std::map<int, QString>> rows;
        for (int i = 0; i < count; ++i)
            rows.append({{R::FirstName, QStringLiteral("N%1").arg(i)}});
        SetRows(rows);
    }

    // Belongs to the manager; this class only hands it back.
    KivCartella *document = nullptr;
};

// The lines of a label record in order. A record without lines gives an empty list, because its
// highest column then lies below Text.
QStringList Lines(const ContCampo &record)
{
    QStringList lines;
    // Going up to the highest column means that a gap would show as an empty string in the result
    // instead of closing up unnoticed.
    for (int c = Text; c <= record.GetMaxColonna(); ++c)
        lines << record.Valore(c);
    return lines;
}

// Texts of the posted messages in the order of the manager's list. Tests compare the whole list,
// so a surplus message fails as well; init() gives them a fresh manager.
QStringList MessageTexts()
{
    QStringList texts;
    const MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (const qulonglong id : messages->GetMessageIds())
        texts << messages->GetMessage(id).text;
    return texts;
}

// The program's date format for one test.
class DateFormat
{
public:
    // Whether the locale object existed is noted in the initialiser, before the body can create
    // it. The destructor deletes it only if this class made it.
    explicit DateFormat(const QString &format) : m_created(!GetAppLocaleInfo())
    {
        AppLocaleInfo *info = CreateAppLocaleInfo();
        m_previous = info->dateFormat;
        info->dateFormat = format;
    }
    ~DateFormat()
    {
        // The old format has to go back before a possible delete, as there is no object to write
        // to afterwards.
        GetAppLocaleInfo()->dateFormat = m_previous;
        if (m_created)
            DeleteAppLocaleInfo();
    }
    // A copy would restore the format twice and might delete the locale object twice.
    DateFormat(const DateFormat &) = delete;
    DateFormat &operator=(const DateFormat &) = delete;

private:
    bool m_created;
    QString m_previous;
};

// A cell as "lines joined by |" with its classes and data index, "-" for an empty cell.
struct Cell
{
    // Holds the lines joined by "|", or the text "?bad structure" when the nodes inside the cell
    // are not as expected.
    QString text;
    QStringList classes;
    // Position of the label in the list from GetRiferimenti().
    int dataIndex = -1;
    bool empty = true;
};

// Follows the fixed path from cell to div "label" to paragraph "labeltext" and joins the
// paragraph's children. Any other structure comes back as a visible text, so the caller's
// comparison fails with a reason instead of a crash.
Cell ReadCell(const Report::BaseNode *cell)
{
    Cell result;
    // Read before the early return, so tests can also check that an empty cell has no classes.
    result.classes = cell->GetClassList();
    result.dataIndex = cell->GetDataIndex();
    if (cell->GetChildren().isEmpty())
        return result;
    result.empty = false;
    const Report::BaseNode *section = cell->GetChildren().at(0);
    // value() gives null when the section has no children, where at() would assert. The condition
    // below tests the pointer before it asks for the tag.
    const Report::BaseNode *paragraph = section->GetChildren().value(0);
    if (section->GetTag() != QLatin1String("div") ||
        !section->GetClassList().contains(QStringLiteral("label")) || !paragraph ||
        paragraph->GetTag() != QLatin1String("p") ||
        !paragraph->GetClassList().contains(QStringLiteral("labeltext"))) {
        result.text = QStringLiteral("?bad structure");
        return result;
    }
    // A label with a first line "A", a kept empty line and a last line "B" reads "A| |B".
    for (const Report::BaseNode *child : paragraph->GetChildren())
        result.text += child->GetTag() == QLatin1String("br") ? QStringLiteral("|")
                                                               : child->GetText();
    return result;
}

// Sheet t, row r: the cells' texts, "-" for an empty cell.
QStringList RowTexts(const Report::DocumentNode &document, int t, int r)
{
    QStringList texts;
    // The children of the document are taken to be tables without a check. Sheet t and row r must
    // exist, because at() does not accept an index out of range.
    const auto *table = static_cast<const Report::TableNode *>(document.GetChildren().at(t));
    for (const Report::BaseNode *cell : table->GetChildren().at(r)->GetChildren()) {
        const Cell c = ReadCell(cell);
        texts << (c.empty ? QStringLiteral("-") : c.text);
    }
    return texts;
}

// Counts the rows actually laid out, which can be fewer than the layout has down the sheet.
int RowCount(const Report::DocumentNode &document, int t)
{
    return document.GetChildren().at(t)->GetChildren().size();
}

// The added rules, one line each: "selector { name: value; ... }", properties sorted. The
// engine keeps the "margin" shorthand as its four sides.
class RuleWriter : public Report::ICssVisitor
{
public:
    // Called between entering and leaving a style; the pairs pile up in m_properties until
    // VisitStyleLeave() writes them out.
    void VisitProperty(const QString &name, const QString &text) override
    {
        m_properties << name + QStringLiteral(": ") + text;
    }
    void VisitStyleEnter(Report::ICssStyle *style) override
    {
        m_selector = style->GetSelectorText().trimmed();
        // Without this a rule would also list the properties of the rule before it.
        m_properties.clear();
    }
    void VisitSheetEnter(Report::ICssStyleSheet *) override {}
    void VisitStyleLeave(Report::ICssStyle *) override
    {
        // Sorting makes the text independent of the order in which the properties were set, so
        // expected rules must list theirs alphabetically.
        m_properties.sort();
        rules << m_selector + QStringLiteral(" { ") + m_properties.join(QStringLiteral("; ")) +
                     QStringLiteral(" }");
    }
    void VisitSheetLeave(Report::ICssStyleSheet *) override {}
    int GetStyleSet() override { return AddedRules; }

    QStringList rules;

private:
    QString m_selector;
    QStringList m_properties;
};

// The rules as a sorted list, since their order is not under test. A full comparison needs the
// expected list sorted too, as styleRulesA4() does.
QStringList Rules(Report::CssStyleSheet &sheet)
{
    RuleWriter writer;
    sheet.Accept(&writer);
    writer.rules.sort();
    return writer.rules;
}

// Printer margins in points, left first and top second. With zeros the style sheet gets no padding
// rules.
constexpr double kNoMargins[4] = {0, 0, 0, 0};
// Page size in points. The expected millimetres in the style tests come from it.
const QSizeF kA4(595.2756, 841.8898);

// A one-line label of the first name, on the default sheet (3 across, 8 down).
StruStampaEtichette NameLayout()
{
    StruStampaEtichette layout;
    // 1011 is the first-name column, so with SetNamedRows() a label reads N0, N1 and so on.
    layout.testoLabel = QStringLiteral("<1011>");
    return layout;
}

} // namespace

// Covers label printing in its two stages. StruStampaEtichette turns table rows into records of
// text lines, and StampaEtichette lays the records out as sheets with style rules. The layout
// tests call PreparaEtichette() first and Stampa() after it, then read the nodes back through
// ReadCell(), RowTexts() and Rules(). QTest runs init() and cleanup() around each slot and each
// data row, so messages and documents do not pass from one case to the next.
class TestStampaEtichette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        // The globals come first, because the next line already asks for the message manager. If
        // this check fails, QTest does not run the test function.
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterKivRubrica();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        // Puts an empty value in place of what init() registered, so the registration does not
        // outlive the test.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::KivRubrica), {});
    }

    void rowText_data();
    void rowText();
    void missingFieldsReportedOncePerBuild();
    void dateShownAsTheTableShowsIt();
    void listRowsSelectionAndCopies();
    void emptyLabelText();
    void hostileTextsStayBounded();

    void sheets_data();
    void sheets();
    void sideClassesAndReferences();
    void rightToLeft();
    void countsBelowOneAreOne();
    void styleRulesA4();
    void styleRuleSwitches();
    void marginsLeavingNoLabel_data();
    void marginsLeavingNoLabel();
    void titleAndMissingArguments();
};

// The lines columns hold what one fixed row must give for a label text, with empty lines dropped
// or kept. The first three cases of escapes show how a backslash protects the next character.
void TestStampaEtichette::rowText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("preserve");
    QTest::addColumn<QStringList>("lines");

    // The row: Mr Alpha Beta, Street 1, 8000 Zurich, CH; no company, address 2 or 3.
    const QString address = QStringLiteral(
        "<1024>\n<1011> <1009>\n<1012>\n<1014>\n<1015>\n<1016>\n<1017> <1018>\n<1020>");
    // Eight layout lines, of which company and addresses 2 and 3 are empty: five remain.
    QTest::newRow("address text") << address << false
                                  << QStringList{"Mr", "Alpha Beta", "Street 1", "8000 Zurich",
                                                 "CH"};
    QTest::newRow("address text, line feeds kept")
        << address << true
        << QStringList{"Mr", "Alpha Beta", " ", "Street 1", " ", " ", "8000 Zurich", "CH"};
    QTest::newRow("empty middle line vanishes")
        << "Nome: <1011>\n\nCognome: <1009>" << false
        << QStringList{"Nome: Alpha", "Cognome: Beta"};
    QTest::newRow("empty middle line kept as a blank")
        << "Nome: <1011>\n\nCognome: <1009>" << true
        << QStringList{"Nome: Alpha", " ", "Cognome: Beta"};
    // The text is \<<1011>\>. The first "<" is escaped and printed, the second opens the marker,
    // and the escaped ">" after it is printed as well.
    QTest::newRow("escaped brackets") << "\\<<1011>\\>" << false << QStringList{"<Alpha>"};
    QTest::newRow("escaped backslash") << "a\\\\b" << false << QStringList{"a\\b"};
    // Only the backslash goes; the letter after it stays.
    QTest::newRow("other escape dropped") << "a\\bc" << false << QStringList{"abc"};
    QTest::newRow("backslash at the end") << "ab\\" << false << QStringList{"ab"};
    // A ">" with no marker open is dropped, and so is a "<" with no ">" after it, as the next row
    // shows; the text around them stays.
    QTest::newRow("lone >") << "x>y" << false << QStringList{"xy"};
    QTest::newRow("< without >") << "<1011" << false << QStringList{"1011"};
    // A marker without a column is printed as written, brackets included.
    QTest::newRow("empty marker") << "<>" << false << QStringList{"<>"};
    QTest::newRow("blank marker") << "< >" << false << QStringList{"< >"};
    QTest::newRow("negative marker") << "<-5>" << false << QStringList{"<-5>"};
    // The number does not fit an int and must not wrap round to some existing column.
    QTest::newRow("marker beyond int") << "<99999999999999>" << false
                                       << QStringList{"<99999999999999>"};
    QTest::newRow("no such column") << "<25033>" << false << QStringList{"<25033>"};
    QTest::newRow("xml name is no marker") << "<Town>" << false << QStringList{"<Town>"};
    // 1021 is the notes column. Its value holds a marker and a backslash and must arrive
    // unchanged, so replaced text is not scanned again.
    QTest::newRow("value not searched for markers")
        << "<1021>" << false << QStringList{"<1012> \\<"};
    QTest::newRow("blanks trimmed") << "  <1011>  \n <1009>" << false
                                    << QStringList{"Alpha", "Beta"};
    QTest::newRow("blanks kept") << "  <1011>  \n <1009>" << true
                                 << QStringList{"  Alpha  ", " Beta"};
    // The part after the last line end counts as a line of its own. It is empty, so it is kept as
    // a blank here and dropped in the next row.
    QTest::newRow("text ending with a line end, kept")
        << "<1011>\n" << true << QStringList{"Alpha", " "};
    QTest::newRow("text ending with a line end") << "<1011>\n" << false
                                                 << QStringList{"Alpha"};
    // Two empty lines, an empty company and the empty end leave no line. The call still returns
    // true, as rowText() requires.
    QTest::newRow("no lines at all") << "\n\n<1012>\n" << false << QStringList{};
}

void TestStampaEtichette::rowText()
{
    QFETCH(QString, text);
    QFETCH(bool, preserve);
    QFETCH(QStringList, lines);

    Book book;
    // Company, address 2 and address 3 are left out on purpose; the cases above need empty
    // columns. The backslash in the notes is doubled for C++ only.
    book.SetRows({{{R::Salutation, "Mr"},
                   {R::FirstName, "Alpha"},
                   {R::LastName, "Beta"},
                   {R::Address1, "Street 1"},
                   {R::Zip, "8000"},
                   {R::Town, "Zurich"},
                   {R::Country, "CH"},
                   {R::Notes, "<1012> \\<"}}});
    StruStampaEtichette layout;
    layout.testoLabel = text;
    layout.preservaLineFeeds = preserve;
    TipoRiga row;
    QVERIFY(book.Table()->GetRiga(0, row));
    ContCampo record;
    // A leftover in a column far beyond the lines shows whether the record is emptied before it is
    // filled.
    record.SetString(99, QStringLiteral("stale"));
    bool report = false;
    QVERIFY(layout.TrasformaRigaInCCTestoEtichetta(*book.Table(), row, record, report));
    QCOMPARE(Lines(record), lines);
    QVERIFY(record.Valore(99).isEmpty());
    // Column 1 takes the row number, which is left empty for row 0.
    QVERIFY(record.Valore(1).isEmpty());
}

void TestStampaEtichette::missingFieldsReportedOncePerBuild()
{
    Book book;
    book.SetRows({{{R::FirstName, "Alpha"}, {R::LastName, "Beta"}},
                  {{R::FirstName, "Gamma"}, {R::LastName, "Delta"}},
                  {{R::FirstName, "Eps"}}});
    StruStampaEtichette layout;
    // All three rows meet the same unknown marker, yet the build must post one message.
    layout.testoLabel = QStringLiteral("<1011>\n<XXXXX>\n<1009>");
    ListaContCampo labels;
    QVERIFY(layout.CreaListaEtichette(*book.Table(), labels));
    QCOMPARE(labels.GetCount(), 3);
    QCOMPARE(Lines(labels.At(0)), (QStringList{"Alpha", "<XXXXX>", "Beta"}));
    // The third row has no family name, so that line vanishes. The unknown marker still counts as
    // text and keeps its line.
    QCOMPARE(Lines(labels.At(2)), (QStringList{"Eps", "<XXXXX>"}));
    // The message names the marker without its brackets, while the label prints them.
    QCOMPARE(MessageTexts(), QStringList{QStringLiteral("Field not found: XXXXX")});
    const MsgMgrMessage message =
        ToolMgr::GetMsgMgr()->GetMessage(ToolMgr::GetMsgMgr()->GetMessageIds().first());
    // Both sides need the same pointer type for QCOMPARE, hence the cast to the base class.
    QCOMPARE(message.table, static_cast<KivDataUnit *>(book.Table()));
    // The message refers to the table as a whole, since the missing field is a matter of the
    // layout and not of one row.
    QCOMPARE(message.row, -1);

    // Every missing marker of that first row is reported; a second build reports again.
    ToolMgr::GetMsgMgr()->ClearList(true);
    layout.testoLabel = QStringLiteral("<1011> <A> <>\n<B>");
    // The list still holds the labels of the first build, and a build only appends.
    labels.Clear();
    QVERIFY(layout.CreaListaEtichette(*book.Table(), labels));
    // Three messages in the order of the text, not nine: one for each unknown marker in the first
    // row, none from the two rows after it. The empty marker gives an empty name.
    QCOMPARE(MessageTexts(), (QStringList{"Field not found: A", "Field not found: ",
                                          "Field not found: B"}));
}

void TestStampaEtichette::dateShownAsTheTableShowsIt()
{
    // Declared before the Book, so it is destroyed after it, and in force before the labels are
    // built.
    const DateFormat format(QStringLiteral("dd.MM.yyyy"));
    Book book;
    // Stored as year, month, day without separators: 20240131 must appear on the label as
    // 31.01.2024.
    book.SetRows({{{R::DateOfBirth, "20240131"}}});
    StruStampaEtichette layout;
    layout.testoLabel = QStringLiteral("Born <1027>");
    ListaContCampo labels;
    QVERIFY(layout.CreaListaEtichette(*book.Table(), labels));
    QCOMPARE(Lines(labels.At(0)), QStringList{QStringLiteral("Born 31.01.2024")});
}

void TestStampaEtichette::listRowsSelectionAndCopies()
{
    Book book;
    // Rows 0..7; row 4 empty.
    book.SetRows({{{R::FirstName, "N0"}},
                  {{R::FirstName, "N1"}},
                  {{R::FirstName, "N2"}},
                  {{R::FirstName, "N3"}},
                  {},
                  {{R::FirstName, "N5"}},
                  {{R::FirstName, "N6"}},
                  {{R::FirstName, "N7"}}});
    StruStampaEtichette layout = NameLayout();
    // Takes layout by reference, so each call uses the settings made just before it. The lines in
    // before are put into the list ahead of the build to show that it appends.
    auto build = [&](const QStringList &before = {}) {
        ListaContCampo labels;
        for (const QString &line : before) {
            ContCampo record;
            record.SetString(Text, line);
            labels.Append(record);
        }
        const bool ok = layout.CreaListaEtichette(*book.Table(), labels);
        QStringList out;
        // Text and stored row number joined by "@": row 3 gives "N3@3", row 0 just "N0@".
        for (int i = 0; i < labels.GetCount(); ++i)
            out << labels.At(i).Valore(Text) + QLatin1Char('@') + labels.At(i).Valore(1);
        // A failed build gives the single entry "false", which keeps it apart from a successful
        // build with no labels.
        return ok ? out : QStringList{QStringLiteral("false")};
    };

    // Row 0 keeps no row number; the empty row gives no label; the list is not emptied.
    QCOMPARE(build({"old"}), (QStringList{"old@", "N0@", "N1@1", "N2@2", "N3@3", "N5@5", "N6@6",
                                          "N7@7"}));
    layout.soloRigheSelezionate = true;
    // The range includes both ends. Rows 3 to 5 are three rows, but row 4 is empty and gives no
    // label.
    layout.rigaSelezionataDa = 3;
    layout.rigaSelezionataA = 5;
    QCOMPARE(build(), (QStringList{"N3@3", "N5@5"}));
    // Copies of a row follow one another directly: N3 twice, then N5 twice.
    layout.nrCopie = 2;
    QCOMPARE(build(), (QStringList{"N3@3", "N3@3", "N5@5", "N5@5"}));
    // Zero or fewer copies is not a failure: the build returns true and adds nothing.
    layout.nrCopie = 0;
    QCOMPARE(build(), QStringList{});
    layout.nrCopie = -3;
    QCOMPARE(build(), QStringList{});
    QVERIFY(MessageTexts().isEmpty());
}

void TestStampaEtichette::emptyLabelText()
{
    Book book;
    book.SetNamedRows(3);
    StruStampaEtichette layout;
    layout.testoLabel.clear();
    ListaContCampo labels;
    // A record already in the list shows that the failed build neither empties it nor adds to it.
    ContCampo kept;
    kept.SetString(Text, QStringLiteral("kept"));
    labels.Append(kept);
    // An empty label text stops the build before any row is used and posts one message.
    QVERIFY(!layout.CreaListaEtichette(*book.Table(), labels));
    QCOMPARE(labels.GetCount(), 1);
    QCOMPARE(MessageTexts(),
             QStringList{QStringLiteral("Selection fields area for printing labels is blank")});

    // The renderer still lays out a sheet of empty cells after the message.
    StampaEtichette print(book.Logic(), book.Table(), VistaStampa(StruVista()));
    // Preparing fails for the same reason, but Stampa() is called all the same and must cope with
    // having no labels.
    QVERIFY(!print.PreparaEtichette(layout));
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    QVERIFY(print.Stampa(&document, &sheet, kA4, kNoMargins));
    QCOMPARE(document.GetChildren().size(), 1);
    QCOMPARE(RowCount(document, 0), 1);
    // One row of the default three columns, without a text in any of them.
    QCOMPARE(RowTexts(document, 0, 0), (QStringList{"-", "-", "-"}));
}

void TestStampaEtichette::hostileTextsStayBounded()
{
    Book book;
    book.SetRows({{{R::FirstName, "Alpha"}, {R::Notes, QString(10000, QLatin1Char('w'))}}});
    TipoRiga row;
    QVERIFY(book.Table()->GetRiga(0, row));
    // Uses a fresh default layout for each text and returns just the lines, so the checks below
    // are about content and size.
    auto lines = [&](const QString &text) {
        StruStampaEtichette layout;
        layout.testoLabel = text;
        ContCampo record;
        bool report = true;
        layout.TrasformaRigaInCCTestoEtichetta(*book.Table(), row, record, report);
        return Lines(record);
    };

    QStringList fiveThousand = lines(QStringLiteral("<1011>\n").repeated(5000));
    // The text ends with a line end, which would make a 5001st line; the default layout drops it
    // because it is empty.
    QCOMPARE(fiveThousand.size(), 5000);
    QCOMPARE(fiveThousand.last(), QStringLiteral("Alpha"));
    // A long value goes into its line at full length.
    QCOMPARE(lines(QStringLiteral("<1021>")).value(0).size(), 10000);
    // 200,000 "<" with no ">" after them are all dropped, in one pass.
    QCOMPARE(lines(QString(200000, QLatin1Char('<'))), QStringList{});
    // Before a ">" every "<" opens a marker: the first one takes the text up to it, so the
    // whole text is one missing field, printed as written.
    const QString many = QString(200000, QLatin1Char('<')) + QStringLiteral("<1011>");
    QCOMPARE(lines(many), QStringList{many});
    // Control characters are characters like any other; only a line feed ends a line.
    QCOMPARE(lines(QStringLiteral("a\tb\rc\x01<1011>")),
             QStringList{QStringLiteral("a\tb\rc\x01" "Alpha")});
    // The first "<" finds the ">" of the next line: its marker text holds a line end.
    QCOMPARE(lines(QStringLiteral("<1011\n<1009>")), QStringList{QStringLiteral("<1011\n<1009>")});
}

void TestStampaEtichette::sheets_data()
{
    // Start row and column count from 0. firstRows are compared from the top of the first sheet,
    // while lastRow is the final row of the last sheet.
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<QList<int>>("rowsPerSheet");
    QTest::addColumn<QStringList>("firstRows");
    QTest::addColumn<QStringList>("lastRow");

    // A sheet holds 3 x 8 = 24 labels, so the 25th opens a second sheet with a single row, whose
    // free cells are filled up as empty ones.
    QTest::newRow("25 labels") << 25 << 0 << 0 << QList<int>{8, 1}
                               << QStringList{"N0,N1,N2", "N3,N4,N5"}
                               << QStringList{"N24,-,-"};
    // An exact fit must not leave an empty second sheet behind.
    QTest::newRow("24 labels fill one sheet")
        << 24 << 0 << 0 << QList<int>{8} << QStringList{"N0,N1,N2"} << QStringList{"N21,N22,N23"};
    // One full row and one cell are skipped, that is four cells. N0 and N1 finish row 1, and N2
    // and N3 go to row 2.
    QTest::newRow("start row 1, column 1")
        << 4 << 1 << 1 << QList<int>{3} << QStringList{"-,-,-", "-,N0,N1"}
        << QStringList{"N2,N3,-"};
    QTest::newRow("start row 2") << 1 << 2 << 0 << QList<int>{3}
                                 << QStringList{"-,-,-", "-,-,-", "N0,-,-"}
                                 << QStringList{"N0,-,-"};
    // Rows run from 0 to 7 and columns from 0 to 2, so 8 and 3 are both just outside; printing
    // then starts in the first cell.
    QTest::newRow("start outside the sheet ignored")
        << 2 << 8 << 3 << QList<int>{1} << QStringList{"N0,N1,-"} << QStringList{"N0,N1,-"};
    QTest::newRow("negative start ignored") << 1 << -1 << -2 << QList<int>{1}
                                            << QStringList{"N0,-,-"} << QStringList{"N0,-,-"};
    // Only the last row is left on the first sheet. It takes N0 to N2, and N3 moves to a new one.
    QTest::newRow("start on the last row runs over to a new sheet")
        << 4 << 7 << 0 << QList<int>{8, 1} << QStringList{"-,-,-"} << QStringList{"N3,-,-"};
    // Without labels there is still a sheet with one row of empty cells.
    QTest::newRow("no labels") << 0 << 0 << 0 << QList<int>{1} << QStringList{"-,-,-"}
                               << QStringList{"-,-,-"};
}

void TestStampaEtichette::sheets()
{
    // The column types declared above must match these exactly, or QFETCH ends the test.
    QFETCH(int, labels);
    QFETCH(int, startRow);
    QFETCH(int, startColumn);
    QFETCH(QList<int>, rowsPerSheet);
    QFETCH(QStringList, firstRows);
    QFETCH(QStringList, lastRow);

    Book book;
    book.SetNamedRows(labels);
    StruStampaEtichette layout = NameLayout();
    // Changed before PreparaEtichette(), which is given the layout.
    layout.rigaInizio = startRow;
    layout.colonnaInizio = startColumn;
    StampaEtichette print(book.Logic(), book.Table(), VistaStampa(StruVista()));
    QVERIFY(print.PreparaEtichette(layout));
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    QVERIFY(print.Stampa(&document, &sheet, kA4, kNoMargins));

    QCOMPARE(document.GetChildren().size(), rowsPerSheet.size());
    for (int t = 0; t < rowsPerSheet.size(); ++t) {
        QCOMPARE(RowCount(document, t), rowsPerSheet.at(t));
        const QStringList classes = document.GetChildren().at(t)->GetClassList();
        // Only sheets after the first ask for a page break, otherwise printing would begin with an
        // empty page.
        QCOMPARE(classes, t == 0 ? QStringList{} : QStringList{"pagebreakbefore"});
    }
    for (int r = 0; r < firstRows.size(); ++r)
        QCOMPARE(RowTexts(document, 0, r).join(','), firstRows.at(r));
    const int lastSheet = rowsPerSheet.size() - 1;
    QCOMPARE(RowTexts(document, lastSheet, rowsPerSheet.last() - 1).join(','), lastRow.first());
    // One reference for each label; skipped and filled-up cells add none, even with a start
    // position.
    QCOMPARE(print.GetRiferimenti().size(), labels);
}

void TestStampaEtichette::sideClassesAndReferences()
{
    Book book;
    // One label more than a sheet holds, so the second sheet has one filled cell and two empty
    // ones.
    book.SetNamedRows(25);
    StampaEtichette print(book.Logic(), book.Table(), VistaStampa(StruVista()));
    QVERIFY(print.PreparaEtichette(NameLayout()));
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    QVERIFY(print.Stampa(&document, &sheet, kA4, kNoMargins));

    // Read after Stampa(), so that the list can be compared with the cells of the finished
    // document.
    const QList<MsgMgrMessage> references = print.GetRiferimenti();
    QCOMPARE(references.size(), 25);
    for (int t = 0; t < 2; ++t) {
        const Report::BaseNode *table = document.GetChildren().at(t);
        for (int r = 0; r < table->GetChildren().size(); ++r) {
            const QList<Report::BaseNode *> &cells = table->GetChildren().at(r)->GetChildren();
            QCOMPARE(cells.size(), 3);
            for (int c = 0; c < 3; ++c) {
                const Cell cell = ReadCell(cells.at(c));
                // The two free cells on the second sheet have no label to compare and must carry
                // no side class.
                if (cell.empty) {
                    QVERIFY(cell.classes.isEmpty());
                    continue;
                }
                // Built in the order top, bottom, left, right, because the comparison of the lists
                // takes order into account.
                QStringList expected;
                if (r == 0)
                    expected << "top-printer-margin";
                if (r == 7)
                    expected << "bottom-printer-margin";
                if (c == 0)
                    expected << "left-printer-margin";
                if (c == 2)
                    expected << "right-printer-margin";
                QCOMPARE(cell.classes, expected);
                // Label k (sheet t, row r, column c) points at table row k.
                const int k = t * 24 + r * 3 + c;
                // For example, sheet 1, row 0, column 0 gives k = 24, so the text is N24.
                QCOMPARE(cell.text, QStringLiteral("N%1").arg(k));
                // The data index leads from a cell to its entry in references, and the checks
                // below follow it to the table row.
                QCOMPARE(cell.dataIndex, k);
                const MsgMgrMessage &ref = references.at(k);
                QCOMPARE(ref.document, book.document);
                QCOMPARE(ref.table, static_cast<KivDataUnit *>(book.Table()));
                QCOMPARE(ref.row, k);
                QCOMPARE(ref.column, 0);
                QVERIFY(ref.text.isEmpty());
            }
        }
    }
    // The last sheet's single row is its first, not its eighth: no bottom class.
    QCOMPARE(ReadCell(document.GetChildren().at(1)->GetChildren().at(0)->GetChildren().at(0))
                 .classes,
             (QStringList{"top-printer-margin", "left-printer-margin"}));
    // Lines of a label are separated by line breaks, not by lines of their own.
    book.SetRows({{{R::FirstName, "A"}, {R::LastName, "B"}}});
    StruStampaEtichette two;
    two.testoLabel = QStringLiteral("<1011>\n\n<1009>");
    two.preservaLineFeeds = true;
    // A new object, so nothing prepared for the first layout takes part.
    StampaEtichette second(book.Logic(), book.Table(), VistaStampa(StruVista()));
    QVERIFY(second.PreparaEtichette(two));
    Report::DocumentNode document2;
    Report::CssStyleSheet sheet2;
    QVERIFY(second.Stampa(&document2, &sheet2, kA4, kNoMargins));
    QCOMPARE(RowTexts(document2, 0, 0).first(), QStringLiteral("A| |B"));
}

void TestStampaEtichette::rightToLeft()
{
    Book book;
    book.SetNamedRows(5);
    StruStampaEtichette layout = NameLayout();
    // The value 1 fills a row from right to left; rows still go from top to bottom.
    layout.direzioneDiStampa = 1;
    StampaEtichette print(book.Logic(), book.Table(), VistaStampa(StruVista()));
    QVERIFY(print.PreparaEtichette(layout));
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    QVERIFY(print.Stampa(&document, &sheet, kA4, kNoMargins));
    QCOMPARE(RowTexts(document, 0, 0).join(','), QStringLiteral("N2,N1,N0"));
    // Two labels are left for the second row. They start at the right, so the free cell ends up on
    // the left.
    QCOMPARE(RowTexts(document, 0, 1).join(','), QStringLiteral("-,N4,N3"));
    const QList<Report::BaseNode *> &row = document.GetChildren().at(0)->GetChildren().at(0)->GetChildren();
    // The side classes follow the place on the paper: the first label is in the rightmost cell and
    // gets the right-hand class.
    QCOMPARE(ReadCell(row.at(2)).classes,
             (QStringList{"top-printer-margin", "right-printer-margin"}));
    QCOMPARE(ReadCell(row.at(0)).classes,
             (QStringList{"top-printer-margin", "left-printer-margin"}));
    // Data indexes follow the labels, not the cells.
    QCOMPARE(ReadCell(row.at(2)).dataIndex, 0);
    QCOMPARE(ReadCell(row.at(0)).dataIndex, 2);
}

void TestStampaEtichette::countsBelowOneAreOne()
{
    Book book;
    book.SetNamedRows(2);
    StruStampaEtichette layout = NameLayout();
    // Both 0 and a negative count must act as 1, which also keeps them out of the division that
    // gives the label size.
    layout.nrLabelOriz = 0;
    layout.nrLabelVert = -3;
    StampaEtichette print(book.Logic(), book.Table(), VistaStampa(StruVista()));
    QVERIFY(print.PreparaEtichette(layout));
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    QVERIFY(print.Stampa(&document, &sheet, kA4, kNoMargins));
    // One label per sheet: two sheets of one cell; the table is the whole page.
    QCOMPARE(document.GetChildren().size(), 2);
    QCOMPARE(RowTexts(document, 1, 0), QStringList{QStringLiteral("N1")});
    const QStringList rules = Rules(sheet);
    // On a mismatch all rules are printed, since a bare failed lookup would not show what was
    // there.
    QVERIFY2(rules.contains(QStringLiteral("td { width: 210mm }")), qPrintable(rules.join('\n')));
    QVERIFY(rules.contains(QStringLiteral("tr { height: 297mm }")));
}

void TestStampaEtichette::styleRulesA4()
{
    Book book;
    book.SetNamedRows(1);
    StruStampaEtichette layout = NameLayout();
    // The two sizes give the shrink limit: 8 / 12 = 0.666667.
    layout.minFontSize = 8;
    layout.defaultFontSize = 12;
    StampaEtichette print(book.Logic(), book.Table(), VistaStampa(StruVista()));
    QVERIFY(print.PreparaEtichette(layout));
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    QVERIFY(print.Stampa(&document, &sheet, kA4, kNoMargins));
    // 595.2756 pt x 25.4/72 = 210 mm, / 3 = 70; 841.8898 pt = 297 mm, / 8 = 37.125;
    // 8 / 12 = 0.666667; label margins 10 hundredths of a cm... held /10 = 1 mm each.
    QStringList expected{
        "@page { margin-left: 0mm; margin-top: 0mm }",
        "table { page-break-inside: avoid; width: 210mm }",
        "td { width: 70mm }",
        "col { width: 70mm }",
        "tr { height: 37.125mm }",
        "span { margin-top: 0.1 em }",
        "td { overflow-shrink-max: 0.666667; overflow: shrink; text-align: center; "
        "vertical-align: middle }",
        ".label { display: inline; margin-bottom: 1mm; margin-left: 1mm; margin-right: 1mm; "
        "margin-top: 1mm }",
        ".labeltext { font-size: 12pt; hanging-ident: 0.5em; text-align: left }",
    };
    expected.sort();
    QCOMPARE(Rules(sheet), expected);

    // Printer margins of 14.17 pt: 14.17 x 0.35277778 = 4.99886 mm, less the 1 mm label
    // margin (no sheet margin) = 3.99886 mm on each side.
    const double printer[4] = {14.17, 14.17, 14.17, 14.17};
    // The second run gets its own print object, document and style sheet, so its rules do not mix
    // with those of the first.
    StampaEtichette again(book.Logic(), book.Table(), VistaStampa(StruVista()));
    QVERIFY(again.PreparaEtichette(layout));
    Report::DocumentNode document2;
    Report::CssStyleSheet sheet2;
    QVERIFY(again.Stampa(&document2, &sheet2, kA4, printer));
    // The printer margins only add rules; the nine from the first run must come out unchanged.
    expected << "td.left-printer-margin { padding-left: 3.99886mm }"
             << "td.top-printer-margin { padding-top: 3.99886mm }"
             << "td.right-printer-margin { padding-right: 3.99886mm }"
             << "td.bottom-printer-margin { padding-bottom: 3.99886mm }";
    expected.sort();
    QCOMPARE(Rules(sheet2), expected);
}

void TestStampaEtichette::styleRuleSwitches()
{
    Book book;
    book.SetNamedRows(1);
    StruStampaEtichette layout = NameLayout();
    // With the three switches off, the expected rules have hidden overflow and left and top
    // alignment, and the label loses its inline display; styleRulesA4() shows the same rules with
    // the defaults.
    layout.isCorpoAuto = false;
    layout.isCenterTextOriz = false;
    layout.isCenterTextVert = false;
    layout.margineFoglioSx = 150;   // 1.5 cm = 15 mm
    layout.margineFoglioDx = 50;    // 5 mm
    layout.margineFoglioAlto = 200; // 20 mm
    // Margins are in tenths of a millimetre, so 25 is the 2.5 mm expected at the top of the label;
    // the other three keep their 1 mm.
    layout.margineLabelAlto = 25;
    layout.nrLabelOriz = 2;
    layout.defaultFontSize = 0; // a stored 0 must not divide by zero
    StampaEtichette print(book.Logic(), book.Table(), VistaStampa(StruVista()));
    QVERIFY(print.PreparaEtichette(layout));
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    // The printer's 10 pt left border (3.52778 mm) lies inside 15 + 1 mm: no padding rule;
    // its 80 pt top border (28.2222 mm) reaches 28.2222 - (2.5 + 20) = 5.72222 mm further.
    const double printer[4] = {10, 80, 0, 0};
    QVERIFY(print.Stampa(&document, &sheet, kA4, printer));
    const QStringList rules = Rules(sheet);
    // 210 - 15 - 5 = 190 mm across two labels: 95 mm each.
    for (const char *rule :
         {"@page { margin-left: 15mm; margin-top: 20mm }",
          "table { page-break-inside: avoid; width: 190mm }", "td { width: 95mm }",
          "td { overflow-shrink-max: 8; overflow: hidden; text-align: left; vertical-align: top }",
          ".label { margin-bottom: 1mm; margin-left: 1mm; margin-right: 1mm; margin-top: 2.5mm }",
          "td.top-printer-margin { padding-top: 5.72222mm }",
          ".labeltext { font-size: 0pt; hanging-ident: 0.5em; text-align: left }"})
        QVERIFY2(rules.contains(QString::fromLatin1(rule)), rule);
    // Just the top rule is left: the left border is covered by the sheet and label margins, and
    // the other two borders are 0.
    QCOMPARE(rules.filter(QStringLiteral("printer-margin")).size(), 1);
}

void TestStampaEtichette::marginsLeavingNoLabel_data()
{
    QTest::addColumn<double>("sheetLeft");
    QTest::addColumn<double>("sheetTop");
    QTest::addColumn<double>("labelLeft");
    QTest::addColumn<double>("labelTop");

    // A4 is 210 x 297 mm; three labels of 70 mm across, eight of 37.125 mm down.
    QTest::newRow("sheet wider than the paper") << 2100.0 << 0.0 << 0.0 << 0.0;
    // 3000 tenths are 300 mm, more than the 297 mm of the page height.
    QTest::newRow("sheet taller than the paper") << 0.0 << 3000.0 << 0.0 << 0.0;
    // 690 tenths plus the default right margin of 10 make 70 mm, the exact width of a label.
    // Nothing left over counts as too little, just like a negative rest.
    QTest::newRow("label margins fill the label") << 0.0 << 0.0 << 690.0 << 0.0;
    // 400 tenths are 40 mm, against a label height of 37.125 mm.
    QTest::newRow("label margins taller than the label") << 0.0 << 0.0 << 0.0 << 400.0;
}

void TestStampaEtichette::marginsLeavingNoLabel()
{
    QFETCH(double, sheetLeft);
    QFETCH(double, sheetTop);
    QFETCH(double, labelLeft);
    QFETCH(double, labelTop);

    Book book;
    book.SetNamedRows(3);
    StruStampaEtichette layout = NameLayout();
    layout.margineFoglioSx = sheetLeft;
    layout.margineFoglioAlto = sheetTop;
    layout.margineLabelSx = labelLeft;
    layout.margineLabelAlto = labelTop;
    StampaEtichette print(book.Logic(), book.Table(), VistaStampa(StruVista()));
    // Preparing still succeeds: the label size depends on the page, and the page size is first
    // given to Stampa().
    QVERIFY(print.PreparaEtichette(layout));
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    QVERIFY(!print.Stampa(&document, &sheet, kA4, kNoMargins));
    // The refusal comes before anything is written, so document and style sheet both stay empty.
    QVERIFY(document.GetChildren().isEmpty());
    QCOMPARE(sheet.GetRuleCount(), 0);
    QCOMPARE(MessageTexts(),
             QStringList{QStringLiteral("Label size incorrect: check margins and borders.")});
}

void TestStampaEtichette::titleAndMissingArguments()
{
    Book book;
    book.SetNamedRows(1);
    // The title takes the file name without folder and ending, followed by the text of
    // RubrText::APP_NOME: "rubrica Labels".
    QVERIFY(book.document->GetFile().SetNomeFile(QStringLiteral("/tmp/x/rubrica.ac2")));
    StampaEtichette print(book.Logic(), book.Table(), VistaStampa(StruVista()));
    QVERIFY(print.PreparaEtichette(NameLayout()));
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    // A missing target is refused, and the other one must stay untouched; the same object can
    // still print afterwards.
    QVERIFY(!print.Stampa(nullptr, &sheet, kA4, kNoMargins));
    QVERIFY(!print.Stampa(&document, nullptr, kA4, kNoMargins));
    QVERIFY(document.GetChildren().isEmpty());
    QVERIFY(print.Stampa(&document, &sheet, kA4, kNoMargins));
    QCOMPARE(document.GetTitle(), QStringLiteral("rubrica Labels"));

    StampaEtichette noLogic(nullptr, book.Table(), VistaStampa(StruVista()));
    // Building the labels needs only the table, so a missing logic object shows up in Stampa() and
    // not here.
    QVERIFY(noLogic.PreparaEtichette(NameLayout()));
    Report::DocumentNode document2;
    QVERIFY(!noLogic.Stampa(&document2, &sheet, kA4, kNoMargins));
    StampaEtichette noTable(book.Logic(), nullptr, VistaStampa(StruVista()));
    // Without a table there are no rows to read, so this case fails one stage earlier.
    QVERIFY(!noTable.PreparaEtichette(NameLayout()));
}

QTEST_GUILESS_MAIN(TestStampaEtichette)
#include "tst_stampaetichette.moc"
