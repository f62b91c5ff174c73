// The balance sheet by groups of a double-entry book: the chart's checks, the profit rows, the
// sections' signs and what a print takes from the style settings.

#include "appglobals.h"
#include "applocaleinfo.h"
#include "columnids.h"
#include "contdoppia.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "doppiamsg.h"
#include "gruppiapplicazioni.h"
#include "journalfixture.h"
#include "kdtabdati.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "parametrireport.h"
#include "recordingsheet.h"
#include "reportbilancioopzioni2_versione6.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportcalcolaserie.h"
#include "reportexportertool.h"
#include "reportitembase.h"
#include "reportsezionidoppiagruppi.h"
#include "strutturapianoconti.h"
#include "tiporiga.h"
#include "virtualnode.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QMap>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace journaltest;
namespace Acc = kiv::col::Accounts;
using Report::BaseNode;

namespace doppiagruppitest {

using SectionTexts = QMap<int, QString>;
using Rows = QList<TipoRiga>;

// Builds a row from pairs of column id and text. Columns not named stay unset, so the helpers
// below list just what their kind of row needs.
TipoRiga Riga(std::initializer_list<std::pair<int, QString>> cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, cell.second);
    return row;
}

TipoRiga Sezione(const QString &section, const QString &text)
{
    return Riga({{Acc::Section, section}, {Acc::Description, text}});
}

// The account's section is not stored in its row: it follows from the section row above it in the
// chart. Without an opening the cell is set to an empty text.
TipoRiga Conto(const QString &id, const QString &bclass, const QString &gr,
               const QString &opening = QString())
{
    return Riga({{Acc::Account, id},
                 {Acc::Description, QStringLiteral("Account ") + id},
                 {Acc::BClass, bclass},
                 {Acc::Gr, gr},
                 {Acc::Opening, opening}});
}

// gr names the group this one totals into. An empty text makes it a top group, as for "00".
TipoRiga Gruppo(const QString &id, const QString &gr)
{
    return Riga(
        {{Acc::Group, id}, {Acc::Description, QStringLiteral("Group ") + id}, {Acc::Gr, gr}});
}

// The clean chart: A and L into BAL, E and I into PL, both into 00, under the sections
// "*", "1", "2", "*", "3", "4". Row numbers are those of the comments.
QList<TipoRiga> CleanChart()
{
    // The tests change rows by these indexes and expect messages at the same numbers, so a row
    // inserted in the middle shifts both. The openings 500.00 and -500.00 cancel out, so the chart
    // by itself is balanced.
    return {
        Sezione("*", "Balance sheet"),      // 0
        Sezione("1", "Assets"),             // 1
        Conto("1000", "1", "A", "500.00"),  // 2
        Conto("1010", "1", "A"),            // 3
        Gruppo("A", "BAL"),                 // 4
        Sezione("2", "Liabilities"),        // 5
        Conto("2000", "2", "L", "-500.00"), // 6
        Gruppo("L", "BAL"),                 // 7
        Gruppo("BAL", "00"),                // 8
        Sezione("*", "Profit and loss"),    // 9
        Sezione("3", "Expenses"),           // 10
        Conto("3000", "3", "E"),            // 11
        Gruppo("E", "PL"),                  // 12
        Sezione("4", "Revenue"),            // 13
        Conto("4000", "4", "I"),            // 14
        Gruppo("I", "PL"),                  // 15
        Gruppo("PL", "00"),                 // 16
        Gruppo("00", ""),                   // 17
    };
}

// The chart goes in and its indexes are rebuilt before the transactions, which refer to accounts
// by their id. The recheck comes last, when both tables are filled.
void Fill(ContDoppia *logic, const QList<TipoRiga> &chart, const QList<TipoRiga> &moves)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : chart)
        list.AppendRiga(row, true);
    logic->GetTabConti()->SetRighe(list);
    logic->RebuildAccountIndexes(true);
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : moves)
        rows.AppendRiga(row, true);
    logic->GetTabMovimenti()->SetRighe(rows);
    logic->RecheckAll();
}

// 1000/4000 500.00 and 3000/1000 300.00: 1000 = 500 + 500 - 300 = 700, A 700, L -500, so
// BAL 200.00; E 300, I -500, so PL -200.00; 00 = 200 - 200 = 0.
QList<TipoRiga> CleanMoves()
{
    return {Transaction("20240110", "1000", "4000", "500.00"),
            Transaction("20240510", "3000", "1000", "300.00")};
}

// Members are destroyed in reverse order: the report first, then the options it points to, then
// the file whose logic both use. Reordering them would leave dangling pointers on the way out.
struct Book
{
    JournalFile file;
    std::unique_ptr<ReportBilancioPerGruppi_Parametri> options;
    std::unique_ptr<ReportSezioniDoppiaGruppi> report;

    Book(const QList<TipoRiga> &chart, const QList<TipoRiga> &moves = CleanMoves())
    {
        // The book is filled before options and report are created from its logic, so both meet a
        // complete chart from the start.
        Fill(file.Logic(), chart, moves);
        options = std::make_unique<ReportBilancioPerGruppi_Parametri>(file.Logic(), 15000);
        report = std::make_unique<ReportSezioniDoppiaGruppi>(file.Logic(), options.get(), 15000);
    }
    // Turns each message into "id@row:column extra", for example "errSezioneDoppia@5:4 2". The id
    // loses what stands before its last "::", and trimming removes the blank left when there is no
    // extra text.
    QStringList Messages() const
    {
        QStringList list;
        for (const MsgMgrMessage &m : report->GetErrori())
            list << QStringLiteral("%1@%2:%3 %4")
                        .arg(m.msgId.section(QStringLiteral("::"), -1))
                        .arg(m.row)
                        .arg(m.column)
                        .arg(m.extraText)
                        .trimmed();
        return list;
    }
};

// Collects the descendants depth first, a parent before its children and in document order. The
// node passed in is not part of the list.
void Tutti(const BaseNode *node, QList<const BaseNode *> &list)
{
    for (const BaseNode *child : node->GetChildren()) {
        list.append(child);
        Tutti(child, list);
    }
}

// The table row printed for a chart row ("GRUPPO_BAL", "CONTO_2000"); null when not printed.
const BaseNode *RigaStampata(const BaseNode *report, const QString &key)
{
    // Searches the whole tree and returns the first node with that test section; the node stays
    // owned by the report.
    QList<const BaseNode *> all;
    Tutti(report, all);
    for (const BaseNode *node : all) {
        if (node->GetAttribute(QStringLiteral("data-test-section")) == key)
            return node;
    }
    return nullptr;
}

// Empty texts are dropped, so the list says which texts a row shows but not in which column. A
// null row gives an empty list, so a row that was not printed fails a contains() check instead of
// crashing.
QStringList Testi(const BaseNode *row)
{
    QStringList texts;
    QList<const BaseNode *> all;
    if (row)
        Tutti(row, all);
    for (const BaseNode *node : all) {
        if (!node->GetText().isEmpty())
            texts << node->GetText();
    }
    return texts;
}

// A report whose series left a period text ending in its separator, as a specified period
// followed by nothing more can.
class ConTestoPeriodo : public ReportSezioniDoppiaGruppi
{
public:
    using ReportSezioniDoppiaGruppi::ReportSezioniDoppiaGruppi;
    // The text has to be on the table before the base class builds the tree from it; set
    // afterwards it would come too late. A null table is passed on untouched.
    bool CreaAlbero(KDTabDati *table) override
    {
        if (table)
            table->SetProperty(17, QStringLiteral("2024;"));
        return ReportSezioniDoppiaGruppi::CreaAlbero(table);
    }
};

// The rule of a selector that sets display none ("phead", "pfoot").
bool Nascosto(const kivtest::RecordingSheet &sheet, const QString &part)
{
    // The selector text is taken from a style built with the same name, so the comparison uses the
    // spelling that CssStyle itself gives to the rules in the sheet.
    const QString selector = Report::CssStyle(part).GetSelectorText();
    for (const Report::CssStyle *rule : sheet.added) {
        if (rule->GetSelectorText() == selector &&
            rule->GetProperty(Report::CssStyle::PropDisplay) == QLatin1String("none"))
            return true;
    }
    return false;
}

// The -1 stands until a tool has ended normally, so a tool that never ran cannot look like a
// success.
struct Run
{
    int exitCode = -1;
    QString output;
};

// waitForFinished() also returns false when the program could not be started; the result then
// keeps its -1 and an empty output.
Run RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(-1))
        return run;
    // A crashed process has no valid exit code, so it is reported as -1 as well.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// The text for a missing item differs from the expected descriptions, so the comparison fails and
// shows the cause instead of dereferencing null.
QString Descrizione(ReportSezioniDoppiaGruppi &report, int row)
{
    IReportItem *item = report.GetRoot()->TrovaItem(row);
    return item ? item->GetDescrizione() : QStringLiteral("<no item>");
}

} // namespace doppiagruppitest

using namespace doppiagruppitest;
// Lets a list of rows serve as a test data column in loopingGroups_data(). The macro has to stand
// at global scope and before that use. SectionTexts needs no such line, as Qt declares a QMap of
// int and QString by itself.
Q_DECLARE_METATYPE(doppiagruppitest::Rows)

class TestReportSezioniDoppiaGruppi : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The globals come first, since the message manager
    // is reached through them; the fixed locale keeps the expected amounts independent of the
    // machine.
    void init()
    {
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanup()
    {
        // Undone in reverse order of init(): the locale information goes before the globals. The
        // last line replaces the registered logic with an empty one, so the next case registers
        // its own.
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    void cleanChart()
    {
        Book book(CleanChart());
        QVERIFY(book.report->Crea());
        QCOMPARE(book.Messages(), QStringList());
        QVERIFY(!book.report->Errori());
        // BAL and PL are the profit groups, 00 the difference group; A, L, E and I total
        // straight into a profit group.
        QCOMPARE(book.report->GetStruttura().GetBalanceGroupRows(), QVector<int>{8});
        // The indexes are chart rows: 8 is BAL and 16 is PL. The set below holds the rows of A, L,
        // E and I, the groups that name BAL or PL in Gr.
        QCOMPARE(book.report->GetStruttura().GetProfitLossGroupRows(), QVector<int>{16});
        QCOMPARE(book.report->GetGruppiDeiGruppiUtile(), (QSet<int>{4, 7, 12, 15}));
        // PL's balance -200.00 begins with "-": a profit.
        QCOMPARE(Descrizione(*book.report, 8), QStringLiteral("Profit"));
        // BAL stands at +200.00 and PL at -200.00, and both are called a profit: the sign is read
        // the opposite way in the two groups.
        QCOMPARE(Descrizione(*book.report, 16), QStringLiteral("Profit"));

        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet));
        // Both profit rows print 200.00: the profit and loss one inverted.
        for (const char *key : {"GRUPPO_BAL", "GRUPPO_PL"}) {
            // contains() on the list compares whole texts, so "-200.00" would not pass for
            // "200.00". That is what proves the inversion in the profit and loss row.
            const QStringList texts = Testi(RigaStampata(&doc, QLatin1String(key)));
            QVERIFY2(texts.contains(QStringLiteral("200.00")), qPrintable(texts.join('|')));
            QVERIFY2(texts.contains(QStringLiteral("Profit")), qPrintable(texts.join('|')));
        }
        // Liabilities and revenue read positive: 2000 -500.00 and 4000 -500.00.
        for (const char *key : {"CONTO_2000", "CONTO_4000"}) {
            // Both accounts carry -500.00 in the book; a print that kept the minus sign would fail
            // the exact comparison.
            const QStringList texts = Testi(RigaStampata(&doc, QLatin1String(key)));
            QVERIFY2(texts.contains(QStringLiteral("500.00")), qPrintable(texts.join('|')));
        }
        // The difference group is never printed.
        QVERIFY(!RigaStampata(&doc, QStringLiteral("GRUPPO_00")));

        // Computed once: a second run does nothing until the mark is cleared.
        QVERIFY(!book.report->Crea());
        // The mark sits on the series and is set by the run. Crea() returning false while it
        // stands means that nothing was recomputed, not that something failed.
        book.report->GetSerie()->calcolato = false;
        QVERIFY(book.report->Crea());
    }

    void profitTexts_data()
    {
        // Subdivision 0 is the whole period and 1 splits it by months. The own text carries the
        // prefix "DES:", which the test cuts off with mid(4), so "DES:Result" is stored as
        // "Result".
        QTest::addColumn<int>("subdivision");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole period") << 0 << QString() << "Profit";
        QTest::newRow("by quarters") << 1 << QString() << "Profit and Loss";
        QTest::newRow("own description wins") << 0 << "DES:Result"
                                              << "Result";
    }
    void profitTexts()
    {
        QFETCH(int, subdivision);
        QFETCH(QString, own);
        QFETCH(QString, expected);
        Book book(CleanChart());
        book.options->paramContiPeriodo.tipoSuddivisione = subdivision;
        if (subdivision == 1) {
            book.options->paramContiPeriodo.contiPeriodiNrMesi = 3;
            // Periods of three months cut the year into four quarters, well below the limit of 12.
            book.options->paramContiPeriodo.maxNrPeriodi = 12;
        }
        QVERIFY(book.report->Crea());
        if (!own.isEmpty()) {
            // The own description can be set only after Crea(), because the item for row 8, the
            // group BAL, does not exist earlier. GetDescrizione() then has to prefer it to the
            // computed text.
            IReportItem *item = book.report->GetRoot()->TrovaItem(8);
            QVERIFY(item);
            item->GetParametri()->SetDescrizione(own.mid(4));
        }
        QCOMPARE(Descrizione(*book.report, 8), expected);
    }

    void lossText()
    {
        // 3000/1000 800.00 against 1000/4000 500.00: PL = 800 - 500 = 300.00, a loss.
        Book book(CleanChart(), {Transaction("20240110", "1000", "4000", "500.00"),
                                 Transaction("20240510", "3000", "1000", "800.00")});
        // The balance side agrees with the loss: 1000 = 500 + 500 - 800 = 200, with L at -500 that
        // makes BAL -300.00, so 00 is zero and no message is due.
        QVERIFY(book.report->Crea());
        QCOMPARE(Descrizione(*book.report, 16), QStringLiteral("Loss"));
        // A loss is a result like any other and must not count as an error.
        QVERIFY(!book.report->Errori());
    }

    void sectionChecks_data()
    {
        // The map gives chart rows and the section text to put there. Rows 1, 5, 10 and 13 are the
        // numbered sections of the clean chart.
        QTest::addColumn<SectionTexts>("sections");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no sections") << SectionTexts{{1, "*"}, {5, "*"}, {10, "*"}, {13, "*"}}
                                     << QStringList{"wrnPianoSenzaSezioni@0:0"};
        // Revenue renamed to "2" collides with the liabilities of row 5. Both rows are named, with
        // the doubled section as the extra text.
        QTest::newRow("two 2") << SectionTexts{{13, "2"}}
                               << QStringList{"errSezioneDoppia@5:4 2", "errSezioneDoppia@13:4 2"};
        // Sections 1 and 2 are both doubled here, yet the expected messages name the two rows of
        // section 1 alone: the first doubled section found is the one reported.
        QTest::newRow("two 1 and two 2")
            << SectionTexts{{10, "1"}, {13, "2"}}
            << QStringList{"errSezioneDoppia@1:4 1", "errSezioneDoppia@10:4 1"};
    }
    void sectionChecks()
    {
        QFETCH(SectionTexts, sections);
        QFETCH(QStringList, expected);
        QList<TipoRiga> chart = CleanChart();
        for (auto it = sections.cbegin(); it != sections.cend(); ++it)
            chart[it.key()].SetCampo(Acc::Section, it.value());
        Book book(chart);
        // Crea() returns true although the chart has errors: its result says that the run was
        // made, while Errori() says whether something was found.
        QVERIFY(book.report->Crea());
        QCOMPARE(book.Messages(), expected);
        QVERIFY(book.report->Errori());
        // A chart with errors still prints.
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet));
    }

    void differenceGroup()
    {
        // Opening 1000 500.01 against 2000 -500.00: BAL 200.01, PL -200.00, 00 0.01.
        QList<TipoRiga> chart = CleanChart();
        // Row 2 is account 1000. One hundredth more on the assets side alone unbalances the
        // openings and ends up in the group 00.
        chart[2].SetCampo(Acc::Opening, QStringLiteral("500.01"));
        Book book(chart);
        QVERIFY(book.report->Crea());
        // The message names row 17, the group 00, because with a difference group the check reads
        // that group's balance instead of comparing BAL with PL.
        QCOMPARE(book.Messages(), QStringList{"REP_ERR_DIFFUTILEATTUALE@17:1025"});
        QVERIFY(book.report->Errori());
    }

    // Without difference group the two profit groups are compared: BAL 200.00 against PL
    // -200.00 agree; an opening 0.05 higher (BAL 200.05) does not. PL without Gr inside a
    // liabilities section is named as well.
    void profitGroupsCompared_data()
    {
        // The opening belongs to account 1000, so it moves BAL and leaves PL at -200.00. The
        // message for a difference is expected at row 8, the group BAL.
        QTest::addColumn<QString>("opening");
        QTest::addColumn<bool>("plInLiabilities");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("agree") << "500.00" << false << QStringList();
        QTest::newRow("differ") << "500.05" << false
                                << QStringList{"REP_ERR_DIFFUTILEATTUALE@8:1025"};
        QTest::newRow("differ, PL in 2")
            << "500.05" << true
            << QStringList{"REP_ERR_DIFFUTILEATTUALE@8:1025", "wrnReportGruppo1234SenzaGr@16:1014"};
    }
    void profitGroupsCompared()
    {
        QFETCH(QString, opening);
        QFETCH(bool, plInLiabilities);
        QFETCH(QStringList, expected);
        QList<TipoRiga> chart = CleanChart();
        // With 00 gone, the Gr of BAL and PL is emptied too; left as it was, it would name a group
        // that the chart no longer has.
        chart.removeLast(); // 00
        chart[2].SetCampo(Acc::Opening, opening);
        chart[8].SetCampo(Acc::Gr, QString());
        chart[16].SetCampo(Acc::Gr, QString());
        if (plInLiabilities) {
            // The profit and loss rows follow the liabilities section: their headings and
            // sections are cleared.
            chart[9].SetCampo(Acc::Section, QString());
            chart[10].SetCampo(Acc::Section, QString());
            chart[13].SetCampo(Acc::Section, QString());
        }
        Book book(chart);
        QVERIFY(book.report->Crea());
        // Makes sure the case is the intended one: a difference group found by some other way
        // would be checked instead, and the comparison of the two groups would not be tested.
        QVERIFY2(book.report->GetStruttura().GetListaGruppi().isEmpty(),
                 "no difference group expected");
        QCOMPARE(book.report->GetStruttura().GetBalanceGroupRows(), QVector<int>{8});
        QCOMPARE(book.report->GetStruttura().GetProfitLossGroupRows(), QVector<int>{16});
        // The structure may add its own findings on the two top groups; these are the report's.
        const QStringList own =
            book.Messages().filter(QRegularExpression(QStringLiteral("^(REP_|wrnReportGruppo)")));
        // The comparison takes the filtered list in its order, so an additional message of the
        // report itself would fail the test, while those of the structure do not disturb it.
        QCOMPARE(own, expected);
    }

    void noProfitGroups()
    {
        // Without groups there is neither a difference group nor the two profit lists.
        Book book({Sezione("1", "Assets"), Conto("1000", "1", "", "100.00"),
                   Sezione("2", "Liabilities"), Conto("2000", "2", "", "-100.00")},
                  {});
        // The amounts 100.00 and -100.00 balance, so what is reported comes from the missing
        // groups and not from a difference.
        QVERIFY(book.report->Crea());
        // The structure's findings (accounts of a class without Gr) come before the report's.
        QCOMPARE(book.Messages(), (QStringList{"wrnReportBClasse1234SenzaGr@1:1014",
                                               "wrnReportBClasse1234SenzaGr@3:1014",
                                               "wrnPianoSenzaDiffZero@-1:1025"}));
        for (const MsgMgrMessage &message : book.report->GetErrori()) {
            // A message also has to name the document and the accounts table it refers to, even
            // the last one, whose row -1 belongs to no line of the chart.
            QCOMPARE(message.document, book.file.document);
            // The cast brings the table to the base type held by the message, since QCOMPARE wants
            // the same type on both sides.
            QCOMPARE(message.table, static_cast<KivDataUnit *>(book.file.Logic()->GetTabConti()));
        }
        QVERIFY(book.report->Errori());
    }

    void emptyChart()
    {
        Book book({}, {});
        QVERIFY(book.report->Crea());
        // Checks for one message among possibly several. Row -1 is expected, as there is no first
        // row to point at; the chart with rows but no sections has its message at row 0.
        QVERIFY(book.Messages().contains(QStringLiteral("wrnPianoSenzaSezioni@-1:0")));
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet));
    }

    void loopingGroups_data()
    {
        // The groups are appended behind the clean chart, so a loop stands beside a structure that
        // is otherwise in order: X into itself, or X into Y into Z and back to X.
        QTest::addColumn<Rows>("groups");
        QTest::newRow("itself") << Rows{Gruppo("X", "X")};
        QTest::newRow("three") << Rows{Gruppo("X", "Y"), Gruppo("Y", "Z"), Gruppo("Z", "X")};
    }
    void loopingGroups()
    {
        QFETCH(Rows, groups);
        QList<TipoRiga> chart = CleanChart();
        chart << groups;
        Book book(chart);
        // The returned value is left aside; what matters is that the call ends at all and that the
        // recursion is reported below.
        book.report->Crea();
        QVERIFY(book.report->Errori());
        QVERIFY2(book.Messages().join(' ').contains(QStringLiteral("ERR_RICORSIONEINF")),
                 qPrintable(book.Messages().join('\n')));
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        // The print walks the same groups, so it has to come to an end on a looping chart as well.
        QVERIFY(book.report->CreaStampa(&doc, &sheet));
    }

    // More than six columns in a list turn the page; the period text heads the page without
    // its separator, and a cover page comes first with a page break after it.
    void orientationHeaderCover_data()
    {
        // One row without periods and one with quarters, because the period text, the header node
        // and the class by-period are expected with a subdivision and not without it.
        QTest::addColumn<int>("subdivision");
        QTest::newRow("whole period") << 0;
        QTest::newRow("by quarters") << 1;
    }
    void orientationHeaderCover()
    {
        QFETCH(int, subdivision);
        Book book(CleanChart());
        book.options->paramContiPeriodo.tipoSuddivisione = subdivision;
        book.options->paramContiPeriodo.contiPeriodiNrMesi = 3;
        book.options->paramContiPeriodo.maxNrPeriodi = 12;
        // The total column is added to those of the quarters, which widens the subdivided lists
        // further.
        book.options->paramContiPeriodo.colonnaTotalePeriodi = true;
        book.options->conIntestazionePeriodo = true;
        book.options->conPaginaIniziale = true;
        book.options->csIntestazione1 = QStringLiteral("Company");
        QVERIFY(book.report->Crea());
        // The column lists are built by Crea(), so they are counted after it. The expected
        // orientation is worked out from these counts and not fixed in the data.
        const int balance = book.report->GetSerie()->GetColonneBilancio().size();
        const int profit = book.report->GetSerie()->GetColonneConto().size();
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet, {10, 10, 10, 10}));
        // The print writes the chosen orientation back into the options, where it is read here.
        // Either list with more than six columns is enough for landscape.
        QCOMPARE(book.options->parametriStile.csOrientamentoAuto,
                 QLatin1String(balance > 6 || profit > 6 ? "landscape" : "portrait"));

        // Only a subdivided report has a period text.
        const QString period = book.report->GetTestoPeriodo();
        QCOMPARE(period.isEmpty(), subdivision == 0);
        QVERIFY(!period.endsWith(QLatin1Char(';')));
        QList<const BaseNode *> all;
        Tutti(doc.GetHeader(), all);
        // The header node is found by its test attribute and stays null when the header has no
        // period line, which is the expected case without subdivision.
        const BaseNode *periodHeader = nullptr;
        for (const BaseNode *node : all) {
            if (node->GetAttribute(QStringLiteral("data-test-node")) ==
                QLatin1String("page_header4_period"))
                periodHeader = node;
        }
        QCOMPARE(periodHeader != nullptr, subdivision == 1);
        if (periodHeader)
            QCOMPARE(periodHeader->GetText(), period);
        // The cover page holds the heading and the period, then a page break follows.
        const QList<BaseNode *> top = doc.GetChildren();
        // The search looks at the document's direct children, because the break has to be the very
        // next one after the cover.
        int cover = -1;
        for (int i = 0; i < top.size(); ++i) {
            if (top[i]->GetClasses().contains(QStringLiteral("cover-page"))) {
                cover = i;
                break;
            }
        }
        QVERIFY(cover >= 0);
        const QStringList coverTexts =
            subdivision == 1 ? QStringList{"Company", period} : QStringList{"Company"};
        QStringList paragraphs;
        for (const BaseNode *node : top[cover]->GetChildren())
            paragraphs << node->GetText();
        // Compares the complete list, so an empty paragraph in place of a missing period would
        // fail as well.
        QCOMPARE(paragraphs, coverTexts);
        QVERIFY(cover + 1 < top.size());
        QVERIFY(top[cover + 1]->GetClasses().contains(QStringLiteral("pagebreakbefore")));
        QCOMPARE(doc.GetClasses().contains(QStringLiteral("by-period")), subdivision == 1);
    }

    // Switching an option off acts on the next print without recomputing.
    void printOptionsFollowSettings()
    {
        // 3000 is formatted 120 points bold (code 1144): the row classes print ".rs1144".
        QList<TipoRiga> chart = CleanChart();
        // Set on the chart row before the book is built, so the format reaches the report with the
        // accounts table. Row 11 is account 3000.
        chart[11].SetStile(1144);
        Book book(chart);
        QVERIFY(book.report->Crea());
        DatiStileReport &style = book.options->parametriStile;
        // The pointer is taken once and read after each print: Crea() runs a single time here, so
        // a change of these parameters can come from CreaStampa() alone.
        ParametriReport *base = book.report->GetRoot()->GetParametri()->GetParametriBase();

        style.rimuoviFormattazioneBase = true;
        {
            Report::DocumentNode doc;
            kivtest::RecordingSheet sheet;
            QVERIFY(book.report->CreaStampa(&doc, &sheet));
            QVERIFY(!base->GetFormattazione());
            QVERIFY2(base->GetTestoFlags().contains(QLatin1String("XFORMAT")),
                     qPrintable(base->GetTestoFlags()));
            // With the formats removed the rule for the row's style must be missing from the sheet
            // as well, not just switched off in the parameters.
            QVERIFY(!sheet.Rule(QStringLiteral(".rs1144")));
        }
        style.rimuoviFormattazioneBase = false;
        {
            // A new sheet for the second print, so the rule found below cannot be left over from
            // the first.
            Report::DocumentNode doc;
            kivtest::RecordingSheet sheet;
            QVERIFY(book.report->CreaStampa(&doc, &sheet));
            QVERIFY(base->GetFormattazione());
            QVERIFY2(!base->GetTestoFlags().contains(QLatin1String("XFORMAT")),
                     qPrintable(base->GetTestoFlags()));
            // The second sheet holds the table's row classes again.
            const Report::CssStyle *row = sheet.Rule(QStringLiteral(".rs1144"));
            QVERIFY2(row, qPrintable(sheet.Selectors().join(" | ")));
            QCOMPARE(row->GetProperty(Report::CssStyle::PropFontSize), QStringLiteral("120%"));
            QCOMPARE(row->GetProperty(Report::CssStyle::PropFontWeight), QStringLiteral("bold"));
        }

        // 3000 excluded by its own options: printed only while the exclusions are removed.
        IReportItem *item = book.report->GetRoot()->TrovaItem(11);
        QVERIFY(item);
        // The exclusion is set on the row's own parameters, while the removal is a style setting
        // for the whole print.
        item->GetParametri()->SetEscludiRiga(true);
        // The third pass repeats the first: the row comes back only if the removal passes over the
        // exclusion during a print and does not alter it, and the second pass shows that the
        // exclusion is still there.
        for (bool removal : {true, false, true}) {
            style.rimuoviEsclusioneRighe = removal;
            Report::DocumentNode doc;
            Report::CssStyleSheet sheet;
            QVERIFY(book.report->CreaStampa(&doc, &sheet));
            QCOMPARE(RigaStampata(&doc, QStringLiteral("CONTO_3000")) != nullptr, removal);
        }
    }

    // Options of version 6 whose rows were excluded and whose exclusions were removed print
    // those rows once converted, as the option says; without the removal they stay out.
    void convertedOptionsRemoveExclusions_data()
    {
        QTest::addColumn<bool>("removal");
        QTest::newRow("removal on") << true;
        QTest::newRow("removal off") << false;
    }
    void convertedOptionsRemoveExclusions()
    {
        // The flag is set in the old options and has to survive the conversion, which is checked
        // before the report is built.
        QFETCH(bool, removal);
        ReportBilancioOpzioni2_Versione6 old;
        old.parametriStile.rimuoviEsclusioneRighe = removal;
        // One customised row in the old format: the option XL on the parameter 3000, which is the
        // account whose print is checked at the end.
        QVERIFY(old.customRigaList.setContent(QStringLiteral(
            "<customRigaList><customRiga><opzioni>XL</opzioni><parametro1>3000</parametro1>"
            "<parametro2/><sezione/><descrizione/></customRiga></customRigaList>")));
        JournalFile file;
        Fill(file.Logic(), CleanChart(), CleanMoves());
        ReportBilancioPerGruppi_Parametri options(file.Logic(), 15000);
        options.ConvertiDaVersione6(old, nullptr);
        QCOMPARE(options.parametriStile.rimuoviEsclusioneRighe, removal);
        ReportSezioniDoppiaGruppi report(file.Logic(), &options, 15000);
        QVERIFY(report.Crea());
        IReportItem *item = report.GetRoot()->TrovaItem(11);
        QVERIFY(item);
        // The converted row keeps its XL in both cases. The removal therefore has to act when
        // printing and not by dropping the exclusion during the conversion.
        QVERIFY2(item->GetParametri()->GetTestoFlags().contains(QLatin1String("XL")),
                 qPrintable(item->GetParametri()->GetTestoFlags()));
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        QVERIFY(report.CreaStampa(&doc, &sheet));
        QCOMPARE(RigaStampata(&doc, QStringLiteral("CONTO_3000")) != nullptr, removal);
        // The other rows print either way.
        QVERIFY(RigaStampata(&doc, QStringLiteral("CONTO_4000")));
    }

    // In the accounting-report mode a row whose report mark is set starts a new page; without
    // the mark, or outside that mode, nothing changes.
    void newPageOfMarkedRows_data()
    {
        // A new page needs both the mode and the mark, so each of the two is missing once in the
        // data.
        QTest::addColumn<bool>("accountingReport");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("newPage");
        QTest::newRow("marked, accounting report") << true << true << true;
        QTest::newRow("unmarked, accounting report") << true << false << false;
        QTest::newRow("marked, balance sheet") << false << true << false;
    }
    void newPageOfMarkedRows()
    {
        QFETCH(bool, accountingReport);
        QFETCH(bool, marked);
        QFETCH(bool, newPage);
        QList<TipoRiga> chart = CleanChart();
        if (marked)
            chart[11].SetFlag(1);
        Book book(chart);
        // Set between building the book and Crea(), because the page settings are read from the
        // items that Crea() makes.
        book.options->usaReportContabile = accountingReport;
        QVERIFY(book.report->Crea());
        IReportItem *item = book.report->GetRoot()->TrovaItem(11);
        QVERIFY(item);
        // The setting has three states. Unset counts as no new page, so both conditions are asked
        // before the value is compared.
        const TriStateBool page = item->GetParametri()->GetNuovaPagina();
        QCOMPARE(page.IsSet() && page.value, newPage);
        // The unmarked neighbour never does.
        IReportItem *other = book.report->GetRoot()->TrovaItem(14);
        // Row 14 is account 4000, which carries no mark in any of the cases; a mode that broke
        // before all accounts would show here.
        QVERIFY(other);
        const TriStateBool otherPage = other->GetParametri()->GetNuovaPagina();
        QVERIFY(!(otherPage.IsSet() && otherPage.value));
    }

    // Liabilities and revenue, and the sections like them ("02", "04"), show their amounts
    // with inverted sign; assets and expenses and theirs ("01", "03") do not.
    void sectionSigns_data()
    {
        // The second data row writes the sections with a leading zero and expects the same signs
        // as the plain numbers.
        QTest::addColumn<QString>("assets");
        QTest::addColumn<QString>("liabilities");
        QTest::addColumn<QString>("expenses");
        QTest::addColumn<QString>("revenue");
        QTest::newRow("1 2 3 4") << "1" << "2" << "3" << "4";
        QTest::newRow("01 02 03 04") << "01" << "02" << "03" << "04";
    }
    void sectionSigns()
    {
        QFETCH(QString, assets);
        QFETCH(QString, liabilities);
        QFETCH(QString, expenses);
        QFETCH(QString, revenue);
        QList<TipoRiga> chart = CleanChart();
        chart[1].SetCampo(Acc::Section, assets);
        chart[5].SetCampo(Acc::Section, liabilities);
        chart[10].SetCampo(Acc::Section, expenses);
        chart[13].SetCampo(Acc::Section, revenue);
        Book book(chart);
        book.report->Crea();
        // Reads the flag from the base parameters of a row's item. An item that is not found
        // counts as not inverted.
        const auto inverted = [&book](int row) {
            IReportItem *item = book.report->GetRoot()->TrovaItem(row);
            return item && item->GetParametri() &&
                   item->GetParametri()->GetParametriBase()->GetFlagSInvert();
        };
        // Rows 1, 5, 10 and 13 are the section rows themselves: assets and expenses keep their
        // sign, liabilities and revenue turn it.
        QVERIFY(!inverted(1));
        QVERIFY(inverted(5));
        QVERIFY(!inverted(10));
        QVERIFY(inverted(13));
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet));
        // 2000 -500.00 and 4000 -500.00 read positive; 1000 700.00 and 3000 300.00 as they are.
        const QMap<QString, QString> amounts{{"CONTO_2000", "500.00"},
                                             {"CONTO_4000", "500.00"},
                                             {"CONTO_1000", "700.00"},
                                             {"CONTO_3000", "300.00"}};
        // The printed amounts are compared as whole texts, so a flag that is set but not applied,
        // or applied twice, would leave a minus sign and fail.
        for (auto it = amounts.cbegin(); it != amounts.cend(); ++it) {
            const QStringList texts = Testi(RigaStampata(&doc, it.key()));
            QVERIFY2(texts.contains(it.value()), qPrintable(it.key() + ": " + texts.join('|')));
        }
    }

    // A column with only a text colour gets a rule with the colour alone; one with both
    // colours both properties; one with neither no rule at all.
    void columnColours()
    {
        Book book(CleanChart());
        // A reference into the book's own options: a copy of the list would be coloured without
        // any effect on the report. The changes are made before Crea().
        QList<ColonnaReport> &columns = book.options->parametriColonne.colonne;
        int coloured = 0;
        for (ColonnaReport &column : columns) {
            // Two columns are coloured, the ACTUAL of the balance and the ACTUAL of profit and
            // loss; the others keep their settings and must produce no rule.
            if (column.idColonna != QLatin1String("ACTUAL"))
                continue;
            if (column.grColonna == QLatin1String("BALANCE")) {
                column.coloreTesto = QStringLiteral("#aa0000");
                column.coloreSfondo.clear();
                ++coloured;
            } else if (column.grColonna == QLatin1String("PL")) {
                column.coloreTesto = QStringLiteral("#0000aa");
                column.coloreSfondo = QStringLiteral("#eeeeee");
                ++coloured;
            }
        }
        // Fails early if the default columns do not hold exactly one ACTUAL of each kind, since
        // the checks below rely on both having been coloured.
        QCOMPARE(coloured, 2);
        QVERIFY(book.report->Crea());
        Report::DocumentNode doc;
        kivtest::RecordingSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet));
        // The column rules; the style's own rules name no kind of column.
        const QStringList rules = sheet.Selectors().filter(
            QRegularExpression(QStringLiteral("^td\\.\\S*\\.(instant|duration)\\s*$")));
        // Two rules and not more: an uncoloured column that got an empty rule would raise the
        // count.
        QVERIFY2(rules.size() == 2, qPrintable(sheet.Selectors().join(" | ")));
        // The balance column is found under the class instant and the profit and loss column under
        // duration, so the same id can carry different colours in the two lists.
        const Report::CssStyle *instant = sheet.Rule(QStringLiteral("td.ACTUAL.instant"));
        QVERIFY2(instant, qPrintable(rules.join(' ')));
        QCOMPARE(instant->GetProperty(Report::CssStyle::PropColor), QStringLiteral("#aa0000"));
        // An empty property means that no background was written; the rule must not set one to an
        // empty or default colour.
        QCOMPARE(instant->GetProperty(Report::CssStyle::PropBackgroundColor), QString());
        const Report::CssStyle *duration = sheet.Rule(QStringLiteral("td.ACTUAL.duration"));
        QVERIFY2(duration, qPrintable(rules.join(' ')));
        QCOMPARE(duration->GetProperty(Report::CssStyle::PropColor), QStringLiteral("#0000aa"));
        QCOMPARE(duration->GetProperty(Report::CssStyle::PropBackgroundColor),
                 QStringLiteral("#eeeeee"));
    }

    // Header and footer are hidden when they would be empty; the page number stands between
    // dashes.
    void headerAndFooter_data()
    {
        // Each row switches on a different cause: the period or a heading keeps the header, the
        // date or the page numbers keep the footer. The last two columns say which part should
        // disappear.
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("periodHeader");
        QTest::addColumn<bool>("date");
        QTest::addColumn<bool>("pageNumbers");
        QTest::addColumn<bool>("headerHidden");
        QTest::addColumn<bool>("footerHidden");
        QTest::newRow("nothing") << QString() << false << false << false << true << true;
        QTest::newRow("period header") << QString() << true << false << false << false << true;
        QTest::newRow("heading, page numbers")
            << "Company" << false << false << true << false << false;
        QTest::newRow("date") << QString() << false << true << false << true << false;
    }
    void headerAndFooter()
    {
        QFETCH(QString, heading);
        QFETCH(bool, periodHeader);
        QFETCH(bool, date);
        QFETCH(bool, pageNumbers);
        QFETCH(bool, headerHidden);
        QFETCH(bool, footerHidden);
        Book book(CleanChart());
        ReportBilancioPerGruppi_Parametri &o = *book.options;
        // The four headings are set one by one, so the case depends on its data alone. The text
        // goes into the second one with the first empty, which shows that a header need not start
        // with the first line to be kept.
        o.csIntestazione1.clear();
        o.csIntestazione2 = heading;
        o.csIntestazione3.clear();
        o.csIntestazione4.clear();
        o.conIntestazionePeriodo = periodHeader;
        o.conData = date;
        o.conNumeriPagina = pageNumbers;
        QVERIFY(book.report->Crea());
        Report::DocumentNode doc;
        kivtest::RecordingSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet));
        QCOMPARE(Nascosto(sheet, QStringLiteral("phead")), headerHidden);
        QCOMPARE(Nascosto(sheet, QStringLiteral("pfoot")), footerHidden);
        const QList<BaseNode *> footer = doc.GetFooter()->GetChildren();
        // The three footer parts exist even when the footer is hidden, so the fixed positions used
        // below, 1 for the date and 2 for the page number, hold in all cases.
        QCOMPARE(footer.size(), 3);
        QVERIFY(footer.at(2)->GetClasses().contains(QStringLiteral("pagenr")));
        QStringList parts;
        for (const BaseNode *node : footer.at(2)->GetChildren())
            parts << node->GetText();
        // Without page numbers the part has no children at all; the dashes must go together with
        // the number.
        QCOMPARE(parts, pageNumbers ? (QStringList{"-", "page-nr", "-"}) : QStringList());
        QCOMPARE(footer.at(1)->GetText().isEmpty(), !date);
    }

    // A period text ending in ";" prints without it.
    void periodTextSeparator()
    {
        // The parts are built by hand because Book creates a plain ReportSezioniDoppiaGruppi,
        // while this test needs the subclass that supplies the text with the separator.
        JournalFile file;
        Fill(file.Logic(), CleanChart(), CleanMoves());
        ReportBilancioPerGruppi_Parametri options(file.Logic(), 15000);
        options.conIntestazionePeriodo = true;
        ConTestoPeriodo report(file.Logic(), &options, 15000);
        QVERIFY(report.Crea());
        // "2024;" was put on the table by the subclass; the separator has to be gone from the text
        // the report hands out, not just from the printed header.
        QCOMPARE(report.GetTestoPeriodo(), QStringLiteral("2024"));
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        QVERIFY(report.CreaStampa(&doc, &sheet));
        QList<const BaseNode *> all;
        Tutti(doc.GetHeader(), all);
        QStringList periods;
        for (const BaseNode *node : all) {
            if (node->GetAttribute(QStringLiteral("data-test-node")) ==
                QLatin1String("page_header4_period"))
                periods << node->GetText();
        }
        // Comparing the list also shows that the period line is printed once.
        QCOMPARE(periods, QStringList{"2024"});
    }

    // One description column and one amount column per month: six months make seven
    // balance columns and turn the page, five make six and keep it upright.
    void orientationSevenAgainstSix_data()
    {
        // The two rows lie on either side of the limit: 1 + 6 = 7 is above six, 1 + 5 = 6 is not.
        QTest::addColumn<int>("months");
        QTest::addColumn<QString>("orientation");
        QTest::newRow("7 columns") << 6 << "landscape";
        QTest::newRow("6 columns") << 5 << "portrait";
    }
    void orientationSevenAgainstSix()
    {
        QFETCH(int, months);
        QFETCH(QString, orientation);
        Book book(CleanChart());
        QList<ColonnaReport> &columns = book.options->parametriColonne.colonne;
        // The default columns are thrown out, so the number of columns follows from the number of
        // months alone.
        columns.clear();
        columns << ColonnaReport::CreaColonna(QStringLiteral("VIRTUAL_DESCRIPTION"),
                                              QStringLiteral("BALANCE"), nullptr, true)
                << ColonnaReport::CreaColonna(QStringLiteral("ACTUAL"), QStringLiteral("BALANCE"),
                                              nullptr, true)
                << ColonnaReport::CreaColonna(QStringLiteral("ACTUAL"), QStringLiteral("PL"),
                                              nullptr, true);
        CreaListaSerie_Parametri &series = book.options->paramContiPeriodo;
        series.tipoSuddivisione = 1;
        series.contiPeriodiNrMesi = 1;
        series.maxNrPeriodi = months;
        // A total column would add one to the count and turn the five months into seven columns.
        series.colonnaTotalePeriodi = false;
        QVERIFY(book.report->Crea());
        QCOMPARE(book.report->GetSerie()->GetColonneBilancio().size(), 1 + months);
        // Profit and loss has no description column here and stays at six or five, so the balance
        // list alone decides the orientation.
        QCOMPARE(book.report->GetSerie()->GetColonneConto().size(), months);
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet));
        // The orientation is written by the print, so it is read after CreaStampa().
        QCOMPARE(book.options->parametriStile.csOrientamentoAuto, orientation);
    }

    // The clean chart's balance sheet by groups through the report engine: a PDF that qpdf
    // accepts, on the pages the layout gives (the profit and loss heading starts a page),
    // with the profit rows' text and amount; and XHTML that xmllint accepts.
    void pdfEndToEnd()
    {
        // Missing tools make the test fail instead of being skipped, so the check of the real PDF
        // cannot drop out unnoticed.
        const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        if (qpdf.isEmpty() || pdfinfo.isEmpty() || pdftotext.isEmpty() || xmllint.isEmpty())
            QFAIL("qpdf, poppler-utils and libxml2-utils are needed: scripts/install-deps.sh");
        Book book(CleanChart());
        book.options->parametriStile.stileSelezionato = 2; // StyleColor2
        QVERIFY(book.report->Crea());
        // Makes sure that a clean report is exported and not one with findings.
        QVERIFY(!book.report->Errori());
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet, {0, 0, 0, 0}));
        // Owns the exported files and deletes them when the test leaves its scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("groups.pdf"));
        Report::ReportExporterTool exporter(&doc, &sheet);
        // On failure the exporter's own error text becomes the test's message.
        QVERIFY2(exporter.ExportPdf(path), qPrintable(exporter.GetLastError()));
        const Run info = RunTool(pdfinfo, {path});
        // The word boundary ends the number, so 20 pages would not pass for 2.
        QVERIFY2(info.output.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))),
                 qPrintable(info.output));
        const Run check = RunTool(qpdf, {QStringLiteral("--check"), path});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        const QString text = RunTool(pdftotext, {path, QStringLiteral("-")}).output;
        QVERIFY2(text.contains(QLatin1String("Profit")), qPrintable(text));
        // BAL 200.00 and PL -200.00 printed inverted: 200.00 on both pages.
        QVERIFY2(text.count(QLatin1String("200.00")) >= 2, qPrintable(text));
        // The same document and sheet are exported a second time, so writing the PDF must not have
        // used them up.
        const QString html = dir.filePath(QStringLiteral("groups.html"));
        QVERIFY(exporter.ExportHtml(html));
        const Run lint = RunTool(xmllint, {QStringLiteral("--noout"), html});
        QVERIFY2(lint.exitCode == 0, qPrintable(lint.output));
    }

    // Any balanced book of the clean chart: no message, and the two profit rows print the
    // same amount.
    void balancedBooksHaveNoProfitMessage()
    {
        // The fixed seed makes the twenty books the same in each run, so a failure can be
        // repeated.
        QRandomGenerator random(4907);
        const char *accounts[] = {"1000", "1010", "2000", "3000", "4000"};
        for (int round = 0; round < 20; ++round) {
            QList<TipoRiga> moves;
            // bounded(8) gives 0 to 7, so a book has one to eight transactions.
            const int count = 1 + int(random.bounded(8));
            for (int i = 0; i < count; ++i) {
                // Debit and credit are drawn independently and may be the same account. Such a
                // transaction cancels itself, so the book remains balanced.
                const char *debit = accounts[random.bounded(5)];
                const char *credit = accounts[random.bounded(5)];
                // Draws 1 to 99999 hundredths, so amounts run from 0.01 to 999.99 and zero does
                // not occur.
                const QByteArray amount =
                    QByteArray::number(random.bounded(1, 100000) / 100.0, 'f', 2);
                // Builds month and day as one number: month draw 4 and day draw 9 give 101 + 400 +
                // 9 = 510, padded to "0510" and so 20240510. The draws reach 1128 at most, and
                // days up to 28 exist in every month.
                const QByteArray date =
                    QByteArray("2024") +
                    QByteArray::number(101 + random.bounded(11) * 100 + random.bounded(28))
                        .rightJustified(4, '0');
                moves << Transaction(date.constData(), debit, credit, amount.constData());
            }
            Book book(CleanChart(), moves);
            QVERIFY(book.report->Crea());
            // The transactions are balanced by construction, so a message here would come from the
            // report's own sums or rounding.
            QVERIFY2(!book.report->Errori(), qPrintable(book.Messages().join('\n')));
            Report::DocumentNode doc;
            Report::CssStyleSheet sheet;
            QVERIFY(book.report->CreaStampa(&doc, &sheet));
            const QStringList bal = Testi(RigaStampata(&doc, QStringLiteral("GRUPPO_BAL")));
            const QStringList pl = Testi(RigaStampata(&doc, QStringLiteral("GRUPPO_PL")));
            // The complete texts are compared and not just the amounts, so the two rows must also
            // agree on calling the result a profit or a loss.
            QCOMPARE(bal, pl);
        }
    }
};

int main(int argc, char **argv)
{
    // QProcess and the locale work under a console application; it has to outlive the test run,
    // whose result becomes the exit code.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestReportSezioniDoppiaGruppi>(argc, argv);
}
#include "tst_reportsezionidoppiagruppi.moc"
