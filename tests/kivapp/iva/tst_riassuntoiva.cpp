// The VAT summary of an accounting: its table of totals per code, rate and side over the
// transactions, the options that shape it, input it must survive, and the same table after a
// save and reopen and in the XML form of the document.
#include "kivtest.h"

#include "riassuntoiva.h"
#include "riassuntoiva_parametri.h"
#include "vatbook.h"

#include "contamsg.h"
#include "waittool.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace kiv::col;
using namespace vattest;

namespace {

RiassuntoIva_Parametri Options(const QString &vatOp = QString(), const QString &vatText = QString(),
                               const QString &vatSort = QString())
{
    RiassuntoIva_Parametri options;
    ParametriDlgCC::ParametriComando command;
    if (!vatOp.isEmpty())
        command.insert(QStringLiteral("vat_op"), vatOp);
    if (!vatText.isEmpty())
        command.insert(QStringLiteral("vat_text"), vatText);
    if (!vatSort.isEmpty())
        command.insert(QStringLiteral("vat_sort"), vatSort);
    options.LeggiDaParametriComando(command);
    return options;
}

bool Run(ContBase *logic, const RiassuntoIva_Parametri &options, const QString &code = QString())
{
    RiassuntoIva summary(logic, options, code);
    return summary.computeVatSummary();
}

QStringList Groups(KDTabDati *report)
{
    QStringList keys;
    for (int i = 0; i < report->GetRowCount(); ++i)
        keys << report->GetRighe().At(i).GetCampo(VatReport::Group);
    return keys;
}

int FindGroup(KDTabDati *report, const QString &key)
{
    for (int i = 0; i < report->GetRowCount(); ++i) {
        if (report->GetRighe().At(i).GetCampo(VatReport::Group) == key)
            return i;
    }
    return -1;
}

QString Cell(KDTabDati *report, const QString &key, int column)
{
    const int row = FindGroup(report, key);
    return row < 0 ? QStringLiteral("<none>") : report->GetRighe().At(row).GetCampo(column);
}

QStringList Descriptions(KDTabDati *report)
{
    QStringList out;
    for (int i = 0; i < report->GetRowCount(); ++i) {
        const TipoRiga &row = report->GetRighe().At(i);
        if (row.GetCampo(VatReport::Group).isEmpty() &&
            !row.GetCampo(Transactions::Description).isEmpty())
            out << row.GetCampo(Transactions::Description);
    }
    return out;
}

// Counts the resets the views hear, and whether any of them came while rows were half made.
struct ResetWatch
{
    explicit ResetWatch(KDTabDati *table)
    {
        QObject::connect(table, &KDTabDati::BeginResetTable, [this] { ++begins; });
        QObject::connect(table, &KDTabDati::EndResetTable, [this] { ++ends; });
        QObject::connect(table, &KDTabDati::BeginInsertRows, [this](int, int) { ++inserts; });
        QObject::connect(table, &KDTabDati::BeginRemoveRows, [this](int, int) { ++inserts; });
    }
    int begins = 0;
    int ends = 0;
    int inserts = 0;
};

} // namespace

class TestRiassuntoIva : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    void defaultOptions()
    {
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        ContBase *logic = FillDoubleEntry(book.Logic());
        QVERIFY(logic);
        // What the accounting's own VAT computation wrote, which the summary reads.
        KDTabDati *moves = logic->GetTabMovimenti();
        QCOMPARE(moves->GetRighe().At(0).GetCampo(Transactions::VatTaxable), QStringLiteral("1000.00"));
        QCOMPARE(moves->GetRighe().At(1).GetCampo(Transactions::VatPosted), QStringLiteral("40.00"));
        ToolMgr::GetMsgMgr()->ClearList(book.document, nullptr, -1, true);

        KDTabDati *report = logic->GetTabRiassuntoIva();
        ResetWatch watch(report);
        QVERIFY(Run(logic, RiassuntoIva_Parametri()));
        QCOMPARE(Lines(report), DefaultTable());
        // One reset around the whole rebuild, and no row change announced inside it.
        QCOMPARE(watch.begins, 1);
        QCOMPARE(watch.ends, 1);
        QCOMPARE(watch.inserts, 0);

        for (int i = 0; i < report->GetRowCount(); ++i)
            QVERIFY2(report->IsRigaProtetta(i), qPrintable(QString::number(i)));
        // The transaction rows know where they came from; the total rows are computed rows.
        QCOMPARE(report->GetRighe().At(2).GetRigaOrigine(), 2);
        QCOMPARE(report->GetRighe().At(1).GetRigaOrigine(), 0);
        QVERIFY(ContBase::IsGeneratedRow(report->GetRighe().At(FindGroup(report, "_c_V1"))));
        QVERIFY(!ContBase::IsGeneratedRow(report->GetRighe().At(1)));
        QCOMPARE(report->GetExtractSourceId(), int(kiv::tab::Transactions));

        // The unknown code, once, at its cell.
        const QStringList messages = Messages(book.document);
        QCOMPARE(messages.filter(QStringLiteral("CODIVANONTROVATO")),
                 QStringList{QStringLiteral("CODIVANONTROVATO ZZ 103 3 1111")});
        QVERIFY(!HasMessageKey(book.document, QStringLiteral("GRUPPOTOTNONTR")));
    }

    void emptyCodeTable()
    {
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        ContBase *logic = FillDoubleEntry(book.Logic(), {}, {});
        QVERIFY(Run(logic, RiassuntoIva_Parametri()));
        const QStringList expected{"||||||",
                                   "_due_|_tot_|Total due:||||",
                                   "|_tot_|||||",
                                   "_rec_|_tot_|Total recoverable:||||",
                                   "|_tot_|||||",
                                   "_tot_||Overall total (Recoverable - Due):||||"};
        QCOMPARE(Lines(logic->GetTabRiassuntoIva()), expected);
    }

    // Options from the letters of a command; the totals stay those of the default table.
    void levels_data()
    {
        QTest::addColumn<QString>("vatOp");
        QTest::addColumn<QStringList>("groups");

        const QStringList top{"", "_due_", "", "_rec_", "", "_tot_"};
        QTest::newRow("without transactions")
            << "a"
            << QStringList{"",         "_c_V1", "_due_8.0", "_due_", "",
                           "_c_M1",    "_rec_8.0", "_rec_", "",     "_tot_"};
        // Rates off: the codes hang directly under their side.
        QTest::newRow("without rates")
            << "ad" << QStringList{"", "_c_V1", "_due_", "", "_c_M1", "_rec_", "", "_tot_"};
        // All levels off: the transactions hang under their side.
        QTest::newRow("no levels") << "Acd"
                                   << QStringList{"", "", "", "_due_", "", "", "_rec_", "", "_tot_"};
        // Accounts: the contra account of each transaction under its code.
        QTest::newRow("accounts")
            << "aB"
            << QStringList{"",      "_a_3000_c_V1", "_c_V1", "_due_8.0", "_due_", "",
                           "_a_4000_c_M1", "_c_M1", "_rec_8.0", "_rec_", "", "_tot_"};
        // Letters no option knows change nothing.
        QTest::newRow("unknown letters") << "aXYZ"
                                         << QStringList{"",     "_c_V1",    "_due_8.0", "_due_",
                                                        "",     "_c_M1",    "_rec_8.0", "_rec_",
                                                        "",     "_tot_"};
        Q_UNUSED(top);
    }

    void levels()
    {
        QFETCH(QString, vatOp);
        QFETCH(QStringList, groups);
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        ContBase *logic = FillDoubleEntry(book.Logic());
        KDTabDati *report = logic->GetTabRiassuntoIva();
        QVERIFY(Run(logic, Options(vatOp)));
        QCOMPARE(Groups(report), groups);
        QCOMPARE(Cell(report, "_tot_", VatReport::VatDue), QStringLiteral("72.00"));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatRecoverable), QStringLiteral("40.00"));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatBalance), QStringLiteral("-32.00"));
        QCOMPARE(Cell(report, "_due_", Transactions::VatTaxable), QStringLiteral("900.00"));
        QCOMPARE(Cell(report, "_tot_", Transactions::VatTaxable), QString());
    }

    // A code no transaction reached: its rows go, unless empty groups are kept.
    void unusedCode()
    {
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        QVector<TipoRiga> codes = DefaultCodes();
        codes << Row({{VatCodes::VatCode, "X1"}, {VatCodes::IsDue, "1"}, {VatCodes::VatRate, "2.5"}});
        ContBase *logic = FillDoubleEntry(book.Logic(), codes);
        KDTabDati *report = logic->GetTabRiassuntoIva();
        QVERIFY(Run(logic, RiassuntoIva_Parametri()));
        QCOMPARE(FindGroup(report, "_c_X1"), -1);
        QCOMPARE(FindGroup(report, "_due_2.5"), -1);

        QVERIFY(Run(logic, Options("H")));
        QVERIFY(FindGroup(report, "_c_X1") >= 0);
        QVERIFY(FindGroup(report, "_due_2.5") >= 0);
        QCOMPARE(Cell(report, "_c_X1", VatReport::VatDue), QString());
        QCOMPARE(Cell(report, "_due_2.5", Transactions::Description),
                 QStringLiteral("Percentage total:2.5%"));
        // 2.5 orders below 8.0 (250 < 800): its rate row comes first among the due rates.
        QVERIFY(FindGroup(report, "_due_2.5") < FindGroup(report, "_due_8.0"));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatBalance), QStringLiteral("-32.00"));
    }

    void singleCode_data()
    {
        QTest::addColumn<QString>("optionsText");
        QTest::addColumn<QString>("code");

        QTest::newRow("code passed to the constructor") << QString() << "V1";
        // Empty parts match nothing.
        QTest::newRow("empty parts kept") << ";;V1" << QString();
    }

    void singleCode()
    {
        QFETCH(QString, optionsText);
        QFETCH(QString, code);
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        ContBase *logic = FillDoubleEntry(book.Logic());
        KDTabDati *report = logic->GetTabRiassuntoIva();
        RiassuntoIva_Parametri options = Options(QStringLiteral("F"), optionsText);
        QVERIFY(options.singoloCodice);
        QVERIFY(Run(logic, options, code));
        // The rate row is a root keyed by the rate alone; no side or overall rows.
        const QStringList expected{
            "|_c_V1|t0|1000.00|80.00||-80.00",
            "|_c_V1|t2|-100.00|-8.00||-72.00",
            "_c_V1|8.0|Total code: V1 Sales 8%|900.00|72.00||-72.00",
            "8.0||Percentage total:8.0%|900.00|72.00||-72.00",
        };
        QCOMPARE(Lines(report), expected);
    }

    // Codes chosen by their user group while the groups shown are due and recoverable: those
    // rows are made, so nothing is reported missing and every total is there.
    void singleGroupWithoutUserGroups()
    {
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        QVector<TipoRiga> codes = DefaultCodes();
        codes[0].SetCampo(VatCodes::Gr, QStringLiteral("G1"));
        codes.prepend(Row({{VatCodes::Group, "G1"}, {VatCodes::Description, "Sales"}}));
        ContBase *logic = FillDoubleEntry(book.Logic(), codes);
        ToolMgr::GetMsgMgr()->ClearList(book.document, nullptr, -1, true);
        KDTabDati *report = logic->GetTabRiassuntoIva();
        RiassuntoIva_Parametri options;
        options.singoloGruppo = true;
        options.csSingoloGruppo = QStringLiteral("G1");
        QVERIFY(Run(logic, options));
        QVERIFY(!HasMessageKey(book.document, QStringLiteral("GRUPPOTOTNONTR")));
        QCOMPARE(Groups(report),
                 (QStringList{"", "", "", "_c_V1", "_due_8.0", "_due_", "", "_rec_", "", "_tot_"}));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatBalance), QStringLiteral("-72.00"));

        // With the user groups shown, G1 is the root.
        options.gruppiUtente = true;
        QVERIFY(Run(logic, options));
        QCOMPARE(Groups(report), (QStringList{"", "", "_c_V1", "G18.0", "G1"}));
        QCOMPARE(Cell(report, "G1", VatReport::VatDue), QStringLiteral("72.00"));
        QVERIFY(!HasMessageKey(book.document, QStringLiteral("GRUPPOTOTNONTR")));
    }

    // A user group has no order of its own: it sorts by its place in the table, after every
    // transaction. Under G1 stand the rate row of V1 (order 100, from its rate 1.0) and the
    // group G2: with 3 transactions G2's place is below 100 and G2 comes first; with 152 its
    // place is past 150 and the rate row comes first.
    void userGroupsSortByTheirPlace_data()
    {
        QTest::addColumn<int>("salesOfV1");
        QTest::addColumn<bool>("groupFirst");
        QTest::newRow("few transactions") << 2 << true;
        QTest::newRow("many transactions") << 151 << false;
    }

    void userGroupsSortByTheirPlace()
    {
        QFETCH(int, salesOfV1);
        QFETCH(bool, groupFirst);
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        const QVector<TipoRiga> codes = {
            Row({{VatCodes::Group, "G1"}, {VatCodes::Description, "All"}}),
            Row({{VatCodes::Group, "G2"}, {VatCodes::Gr, "G1"}, {VatCodes::Description, "Part"}}),
            Row({{VatCodes::VatCode, "V1"}, {VatCodes::Gr, "G1"}, {VatCodes::IsDue, "1"},
                 {VatCodes::VatRate, "1.0"}, {VatCodes::VatAccount, "2200"}}),
            Row({{VatCodes::VatCode, "V2"}, {VatCodes::Gr, "G2"}, {VatCodes::IsDue, "1"},
                 {VatCodes::VatRate, "2.5"}, {VatCodes::VatAccount, "2200"}})};
        QVector<TipoRiga> moves;
        for (int i = 0; i < salesOfV1; ++i)
            moves << DoubleEntryMove("v1", "20240110", "V1", "1000", "3000", "101.00");
        moves << DoubleEntryMove("v2", "20240111", "V2", "1000", "3000", "102.50");
        ContBase *logic = FillDoubleEntry(book.Logic(), codes, moves);
        RiassuntoIva_Parametri options = Options(QStringLiteral("a"));
        options.gruppiUtente = true;
        QVERIFY(Run(logic, options));
        KDTabDati *report = logic->GetTabRiassuntoIva();
        const int rate = FindGroup(report, QStringLiteral("G11.0"));
        const int group = FindGroup(report, QStringLiteral("G2"));
        QVERIFY2(rate >= 0 && group >= 0, qPrintable(Groups(report).join(',')));
        QVERIFY2((group < rate) == groupFirst, qPrintable(Groups(report).join(',')));
    }

    // A group with transactions of its own and a subgroup: no total row stands between the
    // two runs of transactions, so the subgroup's continue the balance of the group's. By hand:
    // v1a 0 - 1.00, v1b -1.00 - 1.00, v2 -2.00 - 2.50; G2 alone -2.50, G1 -4.50.
    void runningBalanceWithoutTotalBetween()
    {
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        const QVector<TipoRiga> codes = {
            Row({{VatCodes::Group, "G1"}, {VatCodes::Description, "All"}}),
            Row({{VatCodes::Group, "G2"}, {VatCodes::Gr, "G1"}, {VatCodes::Description, "Part"}}),
            Row({{VatCodes::VatCode, "V1"}, {VatCodes::Gr, "G1"}, {VatCodes::IsDue, "1"},
                 {VatCodes::VatRate, "1.0"}, {VatCodes::VatAccount, "2200"}}),
            Row({{VatCodes::VatCode, "V2"}, {VatCodes::Gr, "G2"}, {VatCodes::IsDue, "1"},
                 {VatCodes::VatRate, "2.5"}, {VatCodes::VatAccount, "2200"}})};
        const QVector<TipoRiga> moves = {
            DoubleEntryMove("v1a", "20240110", "V1", "1000", "3000", "101.00"),
            DoubleEntryMove("v1b", "20240111", "V1", "1000", "3000", "101.00"),
            DoubleEntryMove("v2", "20240112", "V2", "1000", "3000", "102.50")};
        ContBase *logic = FillDoubleEntry(book.Logic(), codes, moves);
        RiassuntoIva_Parametri options = Options(QStringLiteral("Acd"));
        options.gruppiUtente = true;
        QVERIFY(Run(logic, options));
        const QStringList expected{"|G1|v1a|100.00|1.00||-1.00", "|G1|v1b|100.00|1.00||-2.00",
                                   "|G2|v2|100.00|2.50||-4.50", "G2|G1|Part|100.00|2.50||-2.50",
                                   "G1||All|300.00|4.50||-4.50"};
        QCOMPARE(Lines(logic->GetTabRiassuntoIva()), expected);
    }

    // Groups in a loop: the chain search ends, the totaliser reports, the run completes.
    // A code under a group that has no row: each transaction that hangs under it is a member
    // of its own, so each one says that its group is missing, however the summary adds them.
    void missingGroupOncePerTransaction()
    {
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        QVector<TipoRiga> codes = DefaultCodes();
        codes[0].SetCampo(VatCodes::Gr, QStringLiteral("GX"));
        ContBase *logic = FillDoubleEntry(book.Logic(), codes);
        ToolMgr::GetMsgMgr()->ClearList(book.document, nullptr, -1, true);
        RiassuntoIva_Parametri options = Options(QStringLiteral("Acd"));
        options.gruppiUtente = true;
        QVERIFY(Run(logic, options));
        // V1 has two transactions (t0 and t2), both directly under GX.
        const QStringList missing =
            Messages(book.document).filter(QRegularExpression(QStringLiteral("^GRUPPOTOTNONTR ")));
        QCOMPARE(missing.size(), 2);
        for (const QString &line : missing)
            QVERIFY2(line.startsWith(QStringLiteral("GRUPPOTOTNONTR GX 111 ")), qPrintable(line));
    }

    void groupLoop()
    {
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        QVector<TipoRiga> codes = DefaultCodes();
        codes[0].SetCampo(VatCodes::Gr, QStringLiteral("G1"));
        codes << Row({{VatCodes::Group, "G1"}, {VatCodes::Gr, "G2"}})
              << Row({{VatCodes::Group, "G2"}, {VatCodes::Gr, "G1"}});
        ContBase *logic = FillDoubleEntry(book.Logic(), codes);
        RiassuntoIva_Parametri options;
        options.singoloGruppo = true;
        options.csSingoloGruppo = QStringLiteral("G3");
        QVERIFY(Run(logic, options));
        // No code lies under G3: only the top rows.
        QCOMPARE(Groups(logic->GetTabRiassuntoIva()),
                 (QStringList{"", "_due_", "", "_rec_", "", "_tot_"}));

        options.singoloGruppo = false;
        options.gruppiUtente = true;
        QVERIFY(Run(logic, options));
        QVERIFY(HasMessageKey(book.document, QStringLiteral("ERR_RICORSIONEINF")));
        for (int i = 0; i < logic->GetTabRiassuntoIva()->GetRowCount(); ++i)
            QVERIFY(logic->GetTabRiassuntoIva()->IsRigaProtetta(i));
    }

    void period()
    {
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        QVector<TipoRiga> moves = DefaultMoves();
        moves << DoubleEntryMove("undated", "", "V1", "1000", "3000", "54.00");
        ContBase *logic = FillDoubleEntry(book.Logic(), DefaultCodes(), moves);
        KDTabDati *report = logic->GetTabRiassuntoIva();
        RiassuntoIva_Parametri options;
        options.periodo.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20240115"));
        QVERIFY(Run(logic, options));
        QCOMPARE(Descriptions(report), (QStringList{"t0", "t1"}));
        QCOMPARE(Cell(report, "_c_V1", Transactions::VatTaxable), QStringLiteral("1000.00"));
        QCOMPARE(Cell(report, "_c_V1", VatReport::VatDue), QStringLiteral("80.00"));

        // Without a period the undated row counts too (50.00 / 4.00), and nothing stays twice.
        QVERIFY(Run(logic, RiassuntoIva_Parametri()));
        QCOMPARE(Groups(report).count(QStringLiteral("_c_V1")), 1);
        QCOMPARE(Groups(report).count(QStringLiteral("_tot_")), 1);
        QCOMPARE(Descriptions(report), (QStringList{"undated", "t0", "t2", "t1"}));
        QCOMPARE(Cell(report, "_c_V1", VatReport::VatDue), QStringLiteral("76.00"));
    }

    void sortColumn_data()
    {
        QTest::addColumn<QString>("vatSort");
        QTest::addColumn<QStringList>("order");

        QTest::newRow("by description") << "Description" << QStringList{"a t2", "b t0", "t1"};
        QTest::newRow("no such column") << "Nothing" << QStringList{"b t0", "a t2", "t1"};
    }

    void sortColumn()
    {
        QFETCH(QString, vatSort);
        QFETCH(QStringList, order);
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        QVector<TipoRiga> moves = DefaultMoves();
        moves[0].SetCampo(Transactions::Description, QStringLiteral("b t0"));
        moves[2].SetCampo(Transactions::Description, QStringLiteral("a t2"));
        ContBase *logic = FillDoubleEntry(book.Logic(), DefaultCodes(), moves);
        QVERIFY(Run(logic, Options(QString(), QString(), vatSort)));
        QCOMPARE(Descriptions(logic->GetTabRiassuntoIva()), order);
        QCOMPARE(Cell(logic->GetTabRiassuntoIva(), "_tot_", VatReport::VatBalance),
                 QStringLiteral("-32.00"));
    }

    // A transaction the lock excludes stays shown, without VAT amounts.
    void lockedOut()
    {
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        ContBase *logic = FillDoubleEntry(book.Logic());
        logic->DatiBaseConta().BloccoRegistrazioni_ActualDate = QStringLiteral("20240112");
        KDTabDati *report = logic->GetTabRiassuntoIva();
        QVERIFY(Run(logic, RiassuntoIva_Parametri()));
        QCOMPARE(report->GetRighe().At(1).GetCampo(Transactions::Description), QStringLiteral("t0"));
        QCOMPARE(Lines(report).at(1), QStringLiteral("|_c_V1|t0||||"));
        // V1 now holds t2 alone: -100.00 / -8.00; overall 40 - (-8) = 48.00.
        QCOMPARE(Cell(report, "_c_V1", VatReport::VatDue), QStringLiteral("-8.00"));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatBalance), QStringLiteral("48.00"));
    }

    // Values of older files or imports that are no numbers count as nothing.
    void notNumbers()
    {
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        QVector<TipoRiga> codes = DefaultCodes();
        codes[1].SetCampo(VatCodes::VatRate, QStringLiteral("abc"));
        ContBase *logic = FillDoubleEntry(book.Logic(), codes);
        // Written after the recheck, as a file or an import leaves them.
        ListaRighe rows = logic->GetTabMovimenti()->GetRighe();
        rows.SetCampo(0, Transactions::VatTaxable, QStringLiteral("x1000"));
        rows.SetCampo(1, Transactions::VatPosted, QStringLiteral("4O.00"));
        logic->GetTabMovimenti()->SetRighe(rows);
        KDTabDati *report = logic->GetTabRiassuntoIva();
        QVERIFY(Run(logic, RiassuntoIva_Parametri()));
        // V1: t2 alone for the taxable amount, both for the VAT: -100.00 / 72.00.
        QCOMPARE(Cell(report, "_c_V1", Transactions::VatTaxable), QStringLiteral("-100.00"));
        QCOMPARE(Cell(report, "_c_V1", VatReport::VatDue), QStringLiteral("72.00"));
        // M1 keeps its row (the transaction reached it) with no VAT; the rate text as written.
        QCOMPARE(Cell(report, "_c_M1", VatReport::VatRecoverable), QString());
        QCOMPARE(Cell(report, "_rec_abc", Transactions::Description),
                 QStringLiteral("Percentage total:abc%"));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatDue), QStringLiteral("72.00"));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatBalance), QStringLiteral("-72.00"));
    }

    // A VAT amount with more decimals than the document's (an older file, an import) after
    // plain ones: each total adds as the totaliser adds, rounding after every addition, and
    // gives the same whether the transactions are shown or not. t0 due 80.00, then t2 (a
    // "-V1" code, 8.125 posted) due -8.125: 71.875, rounded 71.88; t1 recoverable 40.00.
    void amountsWithMoreDecimals_data()
    {
        QTest::addColumn<QString>("vatOp");
        QTest::addColumn<int>("rows");
        QTest::newRow("shown") << QString() << 13;
        // Blank, code and side rows of each side, blank, overall.
        QTest::newRow("totals only") << QStringLiteral("abCdefg") << 8;
    }

    void amountsWithMoreDecimals()
    {
        QFETCH(QString, vatOp);
        QFETCH(int, rows);
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        ContBase *logic = FillDoubleEntry(book.Logic());
        ListaRighe moves = logic->GetTabMovimenti()->GetRighe();
        QCOMPARE(moves.At(2).GetCampo(Transactions::Description), QStringLiteral("t2"));
        moves.SetCampo(2, Transactions::VatPosted, QStringLiteral("8.125"));
        logic->GetTabMovimenti()->SetRighe(moves);
        KDTabDati *report = logic->GetTabRiassuntoIva();
        QVERIFY(Run(logic, Options(vatOp)));
        QCOMPARE(report->GetRowCount(), rows);
        QCOMPARE(Cell(report, "_c_V1", VatReport::VatDue), QStringLiteral("71.88"));
        // The stored VAT keeps its sign: -80.00 + 8.125.
        QCOMPARE(Cell(report, "_c_V1", Transactions::VatPosted), QStringLiteral("-71.88"));
        QCOMPARE(Cell(report, "_c_V1", Transactions::VatTaxable), QStringLiteral("900.00"));
        QCOMPARE(Cell(report, "_c_V1", VatReport::VatBalance), QStringLiteral("-71.88"));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatDue), QStringLiteral("71.88"));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatRecoverable), QStringLiteral("40.00"));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatBalance), QStringLiteral("-31.88"));
    }

    // A transaction row that carries a total's mark (a Group value of an older file) gets the
    // balance of a total, its own amounts alone; its neighbours keep theirs.
    void transactionWithTotalMark()
    {
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 110, 100));
        ContBase *logic = FillDoubleEntry(book.Logic());
        ListaRighe moves = logic->GetTabMovimenti()->GetRighe();
        moves.SetCampo(2, VatReport::Group, QStringLiteral("XX"));
        logic->GetTabMovimenti()->SetRighe(moves);
        KDTabDati *report = logic->GetTabRiassuntoIva();
        QVERIFY(Run(logic, RiassuntoIva_Parametri()));
        // t2 alone: 0 - (-8.00); t0 keeps its running -80.00, the code total -72.00.
        QCOMPARE(Cell(report, "XX", Transactions::Description), QStringLiteral("t2"));
        QCOMPARE(Cell(report, "XX", VatReport::VatBalance), QStringLiteral("8.00"));
        QCOMPARE(report->GetRighe().At(1).GetCampo(Transactions::Description), QStringLiteral("t0"));
        QCOMPARE(report->GetRighe().At(1).GetCampo(VatReport::VatBalance), QStringLiteral("-80.00"));
        QCOMPARE(Cell(report, "_c_V1", VatReport::VatBalance), QStringLiteral("-72.00"));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatBalance), QStringLiteral("-32.00"));
    }

    void missingTables()
    {
        QVERIFY(m_globals->ok);
        QVERIFY(!Run(nullptr, RiassuntoIva_Parametri()));
        Holder plain(IdApplicazione(100, 100, 100));
        QVERIFY(plain.Logic());
        QVERIFY(!plain.Logic()->GetTabCodiciIva());
        plain.document->SetModified(false);
        QVERIFY(!Run(plain.Logic(), RiassuntoIva_Parametri()));
        QVERIFY(!plain.document->IsModified());
    }

    // The cash book totals income and expenses; the VAT totals are those of the double entry.
    void cashBook()
    {
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(130, 110, 100));
        auto *logic = qobject_cast<ContCassa *>(book.Logic());
        QVERIFY(logic);
        logic->DatiBaseConta().DataInizio = QStringLiteral("20240101");
        logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
        KDTabDati *accounts = logic->GetTabConti();
        ListaRighe rows = accounts->GetRighe();
        rows.SetCampo(logic->FindCashAccountRow(), CashAccounts::Account, QStringLiteral("1000"));
        accounts->SetRighe(rows);
        accounts->RebuildKeyIndexes(true);
        Fill(logic->GetTabCategorie(), {Row({{Categories::Category, "S"}}),
                                        Row({{Categories::Category, "P"}}),
                                        Row({{Categories::Category, "2200"}}),
                                        Row({{Categories::Category, "1170"}})});
        Fill(logic->GetTabCodiciIva(), DefaultCodes());
        const auto move = [](const char *text, const char *date, const char *code,
                             const char *category, int column, const char *amount) {
            TipoRiga row = Row({{Transactions::Description, text},
                                {Transactions::Date, date},
                                {Transactions::VatCode, code},
                                {CashTransactions::Category, category}});
            row.SetCampo(column, QString::fromUtf8(amount));
            return row;
        };
        Fill(logic->GetTabMovimenti(),
             {move("t0", "20240110", "V1", "S", CashTransactions::Income, "1080.00"),
              move("t1", "20240115", "M1", "P", CashTransactions::Expenses, "540.00"),
              move("t2", "20240120", "-V1", "S", CashTransactions::Expenses, "108.00")});
        logic->RecheckAll();
        KDTabDati *report = logic->GetTabRiassuntoIva();
        QVERIFY(Run(logic, RiassuntoIva_Parametri()));
        QCOMPARE(Cell(report, "_c_V1", Transactions::VatTaxable), QStringLiteral("900.00"));
        QCOMPARE(Cell(report, "_c_V1", VatReport::VatDue), QStringLiteral("72.00"));
        QCOMPARE(Cell(report, "_c_M1", VatReport::VatRecoverable), QStringLiteral("40.00"));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatBalance), QStringLiteral("-32.00"));
        // Income 1080.00 and expenses 108.00 under V1, expenses 540.00 under M1.
        QCOMPARE(Cell(report, "_c_V1", CashTransactions::Income), QStringLiteral("1080.00"));
        QCOMPARE(Cell(report, "_c_V1", CashTransactions::Expenses), QStringLiteral("108.00"));
        QCOMPARE(Cell(report, "_c_M1", CashTransactions::Expenses), QStringLiteral("540.00"));
        QCOMPARE(Cell(report, "_tot_", CashTransactions::Expenses), QStringLiteral("648.00"));
    }

    // The second currency EUR: 1 CHF is worth 1.25 EUR, kept at one decimal.
    void secondCurrency()
    {
        QVERIFY(m_globals->ok);
        Holder book(IdApplicazione(100, 130, 100));
        QVERIFY(book.Logic());
        ContaDatiBase &data = book.Logic()->DatiBaseConta();
        data.ConDivisa2 = true;
        data.Divisa2 = QStringLiteral("EUR");
        data.DecimaliImportiDivisa2 = CArrotonda(1, CArrotonda::ARROT_HALF_UP);
        ContBase *logic = FillDoubleEntry(book.Logic());
        KDTabDati *report = logic->GetTabRiassuntoIva();
        QVERIFY(Run(logic, RiassuntoIva_Parametri()));
        // t0: 1000 -> 1250.0, 80 -> 100.0; t2: -100 -> -125.0, -8 -> -10.0; t1: 500 -> 625.0,
        // 40 -> 50.0.
        const int t0 = 1;
        QCOMPARE(report->GetRighe().At(t0).GetCampo(VatReport::VatTaxableCurrency2),
                 QStringLiteral("1250.0"));
        QCOMPARE(report->GetRighe().At(t0).GetCampo(VatReport::VatDueCurrency2),
                 QStringLiteral("100.0"));
        QCOMPARE(Cell(report, "_c_V1", VatReport::VatTaxableCurrency2), QStringLiteral("1125.0"));
        QCOMPARE(Cell(report, "_c_V1", VatReport::VatDueCurrency2), QStringLiteral("90.0"));
        QCOMPARE(Cell(report, "_c_M1", VatReport::VatRecoverableCurrency2), QStringLiteral("50.0"));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatTaxableCurrency2), QString());
        QCOMPARE(Cell(report, "_tot_", VatReport::VatDueCurrency2), QStringLiteral("90.0"));
        // 50 - 90, at the base rounding.
        QCOMPARE(Cell(report, "_tot_", VatReport::VatBalanceCurrency2), QStringLiteral("-40.00"));
        QCOMPARE(Cell(report, "_tot_", VatReport::VatBalance), QStringLiteral("-32.00"));
    }

private:
    std::unique_ptr<Globals> m_globals;
};

QTEST_MAIN(TestRiassuntoIva)

#include "tst_riassuntoiva.moc"
