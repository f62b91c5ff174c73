// The cash book's report by groups on a small book worked out by hand: the estate and the
// income and expenses as two trees, the titles of a plain cash book, the difference of
// accounts and categories, the messages in their order, notes, the row cells and the page
// decorations.
#include "applocaleinfo.h"
#include "cassafixture.h"
#include "cassamsg.h"
#include "colonnareport.h"
#include "documentnode.h"
#include "gruppiapplicazioni.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "parametrireport.h"
#include "recordingsheet.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportcalcolaserie.h"
#include "reportexportertool.h"
#include "reportitembase.h"
#include "reportsezionimodelindex.h"
#include "reportsezionisemplicegruppi.h"
#include "strutturapianocontisemplice.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "virtualnode.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDomDocument>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kiv::col;
using namespace cassatest;
using Report::BaseNode;

namespace {

// The depth of the nested-groups case. The cash book's full recheck, which the report runs
// first, looks up each group row's Gr and duplicates by scanning the table, so it grows with
// the square of the number of groups: 10,000 take seconds, 100,000 would take minutes.
constexpr int kNestedDepth = 10000;

// The book: the cash account (opening 500.00) in LIQ, LIQ in TA, under the title "Assets"
// and the section "1"; categories 4000 Sales in IN and 3000 Rent in EX, both into RES, under
// the title "Result" with sections "4" and "3", and a notes section "#" with one text row.
// Row numbers of the comments are those of the tables.
class Book
{
public:
    explicit Book(int group = 130, const QString &cashGr = QStringLiteral("LIQ"))
        : file(Params(group, 100))
    {
        ContCassa *logic = file.Logic();
        if (!logic)
            return;
        logic->DatiBaseConta().DataInizio = QStringLiteral("20240101");
        logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
        KDTabDati *accounts = logic->GetTabConti();
        const int cashRow = group == 130 ? logic->FindCashAccountRow() : -1;
        TipoRiga cash =
            cashRow >= 0 ? accounts->GetRighe().At(cashRow) : Row({{Accounts::Account, "1000"}});
        cash.SetCampo(Accounts::Description, QStringLiteral("Cash"));
        cash.SetCampo(Accounts::Gr, cashGr);
        cash.SetCampo(Accounts::Opening, QStringLiteral("500.00"));
        cashId = cash.GetCampo(Accounts::Account);
        ListaRighe chart;
        for (const TipoRiga &row :
             {Row({{Accounts::Section, "*"}, {Accounts::Description, "Assets"}}),    // 0
              Row({{Accounts::Section, "1"}, {Accounts::Description, "Liquidity"}}), // 1
              cash,                                                                  // 2
              Row({{Accounts::Group, "LIQ"},
                   {Accounts::Description, "Liquid"},
                   {Accounts::Gr, "TA"}}),                                              // 3
              Row({{Accounts::Group, "TA"}, {Accounts::Description, "Total assets"}})}) // 4
            chart.AppendRiga(row, true);
        accounts->SetRighe(chart);
        ListaRighe categories;
        for (const TipoRiga &row :
             {Row({{Categories::Section, "*"}, {Categories::Description, "Result"}}), // 0
              Row({{Categories::Section, "4"}, {Categories::Description, "Income"}}), // 1
              Row({{Categories::Category, "4000"},
                   {Categories::Description, "Sales"},
                   {Categories::Gr, "IN"}}), // 2
              Row({{Categories::Group, "IN"},
                   {Categories::Description, "Total income"},
                   {Categories::Gr, "RES"}}),                                           // 3
              Row({{Categories::Section, "3"}, {Categories::Description, "Expenses"}}), // 4
              Row({{Categories::Category, "3000"},
                   {Categories::Description, "Rent"},
                   {Categories::Gr, "EX"}}), // 5
              Row({{Categories::Group, "EX"},
                   {Categories::Description, "Total expenses"},
                   {Categories::Gr, "RES"}}),                                         // 6
              Row({{Categories::Group, "RES"}, {Categories::Description, "Result"}}), // 7
              Row({{Categories::Section, "#"}, {Categories::Description, "Notes"}}),  // 8
              Row({{Categories::Description, "Rent <paid> 1'000 & more"}})})          // 9
            categories.AppendRiga(row, true);
        logic->GetTabCategorie()->SetRighe(categories);
        logic->RecheckAll();

        options = std::make_unique<ReportBilancioPerGruppi_Parametri>(logic, 15000);
        const auto add = [this](const char *kind, const char *group) {
            options->parametriColonne.colonne.append(ColonnaReport::CreaColonna(
                QLatin1String(kind), QLatin1String(group), nullptr, true));
        };
        options->parametriColonne.colonne.clear();
        add("VIRTUAL_ACCOUNT", "BALANCE");
        add("VIRTUAL_DESCRIPTION", "BALANCE");
        add("VIRTUAL_CURRENCY", "BALANCE");
        add("ACTUAL", "BALANCE");
        add("VIRTUAL_ACCOUNT", "PL");
        add("VIRTUAL_DESCRIPTION", "PL");
        add("ACTUAL", "PL");
        add("VIRTUAL_DESCRIPTION", "NOTES");
        report = std::make_unique<ReportSezioniSempliceGruppi>(logic, options.get(), 15000);
    }

    // Income on a category, or on none: then only the cash moves and the accounts and the
    // categories no longer agree.
    void Move(int row, const char *date, const char *category, int column, const char *amount)
    {
        QVERIFY(Put(file.Logic()->GetTabMovimenti(), row,
                    Row({{Transactions::Date, date},
                         {CashTransactions::Category, category},
                         {column, amount}})));
    }

    QStringList Messages() const
    {
        QStringList list;
        for (const MsgMgrMessage &m : report->GetErrori())
            list << QStringLiteral("%1@%2:%3")
                        .arg(m.msgId.section(QStringLiteral("::"), -1))
                        .arg(m.row)
                        .arg(m.column);
        return list;
    }

    NewDocument file;
    QString cashId;
    std::unique_ptr<ReportBilancioPerGruppi_Parametri> options;
    std::unique_ptr<ReportSezioniSempliceGruppi> report;
};

void Tutti(const BaseNode *node, QList<const BaseNode *> &list)
{
    for (const BaseNode *child : node->GetChildren()) {
        list.append(child);
        Tutti(child, list);
    }
}

QList<const BaseNode *> ConAttributo(const BaseNode *root, const char *name, const QString &value)
{
    QList<const BaseNode *> all;
    QList<const BaseNode *> found;
    Tutti(root, all);
    for (const BaseNode *node : all) {
        if (node->GetAttribute(QLatin1String(name)) == value)
            found << node;
    }
    return found;
}

// The cells of a printed row: test node and text, "node=text".
QStringList Celle(const BaseNode *report, const QString &section)
{
    QStringList cells;
    const QList<const BaseNode *> rows = ConAttributo(report, "data-test-section", section);
    if (rows.isEmpty())
        return {QStringLiteral("<no row>")};
    for (const BaseNode *cell : rows.first()->GetChildren())
        cells << cell->GetAttribute(QStringLiteral("data-test-node")) + QLatin1Char('=') +
                     cell->GetText();
    return cells;
}

// The hiding rules the style added for a page part ("phead", "pfoot").
bool Nascosto(const kivtest::RecordingSheet &sheet, const QString &part)
{
    const QString selector = Report::CssStyle(part).GetSelectorText();
    for (const Report::CssStyle *rule : sheet.added) {
        if (rule->GetSelectorText() == selector &&
            rule->GetProperty(Report::CssStyle::PropDisplay) == QLatin1String("none"))
            return true;
    }
    return false;
}

// The headings' titles, in print order.
QStringList Titoli(const BaseNode *report)
{
    QStringList titles;
    for (const BaseNode *node : ConAttributo(report, "data-test-node", QStringLiteral("title")))
        titles << node->GetText();
    return titles;
}

// Appends the rows to the table, or empties it for none.
void Append(KDTabDati *table, const QList<TipoRiga> &rows)
{
    ListaRighe list = table->GetRighe();
    if (rows.isEmpty())
        list.RemoveAll();
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    table->SetRighe(list);
}

void SetSection(KDTabDati *table, int row, const QString &section)
{
    ListaRighe list = table->GetRighe();
    TipoRiga line = list.At(row);
    line.SetCampo(Accounts::Section, section);
    list.SetRiga(row, line);
    table->SetRighe(list);
}

} // namespace

using RowList = QList<TipoRiga>;
Q_DECLARE_METATYPE(RowList)

class TestReportSezioniSempliceGruppi : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContCassa();
    }
    void cleanup()
    {
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    // Income 100.00 on 4000 and expenses 80.00 on 3000: cash 500 + 100 - 80 = 520.00 in LIQ
    // and TA; a category's balance is its income less its expenses, so Rent -80.00 (the
    // cash book's report inverts no sign). Both trees print; the cash book's rows have their
    // account cell, a description of one column and no currency cell, groups too.
    void cleanBook()
    {
        Book book;
        QVERIFY(book.file.Logic());
        book.Move(0, "20240301", "4000", CashTransactions::Income, "100.00");
        book.Move(1, "20240401", "3000", CashTransactions::Expenses, "80.00");
        QVERIFY(book.report->Crea());
        QCOMPARE(book.Messages(), QStringList());
        QVERIFY(!book.report->Errori());
        // The cash account is the only plain account: its own group holds them all.
        QCOMPARE(book.report->GetStrutturaConti().GetGruppoComune(), QStringLiteral("LIQ"));
        QCOMPARE(book.report->GetStrutturaCategorie().GetGruppoComune(), QStringLiteral("RES"));

        Report::DocumentNode doc;
        kivtest::RecordingSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet, {0, 0, 0, 0}));
        const QString cash = QStringLiteral("CONTO_") + book.cashId;
        const QStringList cashCells = Celle(&doc, cash);
        // The currency column the cash book does not show keeps an empty cell, so the amount
        // stays under its own heading (account, description, currency, amount).
        QCOMPARE(cashCells.size(), 4);
        QCOMPARE(cashCells.mid(0, 3), (QStringList{"VIRTUAL_ACCOUNT=" + book.cashId,
                                                   "VIRTUAL_DESCRIPTION=Cash", "="}));
        QVERIFY2(cashCells.at(3).startsWith(QLatin1String("ACTUAL_")) &&
                     cashCells.at(3).endsWith(QLatin1String("=520.00")),
                 qPrintable(cashCells.join('|')));
        const QStringList group = Celle(&doc, QStringLiteral("GRUPPO_TA"));
        QCOMPARE(group.size(), 4);
        QCOMPARE(group.at(0).section('=', 0, 0), QStringLiteral("VIRTUAL_ACCOUNT"));
        QCOMPARE(group.at(1), QStringLiteral("VIRTUAL_DESCRIPTION=Total assets"));
        QCOMPARE(group.at(2), QStringLiteral("="));
        QVERIFY2(group.at(3).endsWith(QLatin1String("=520.00")), qPrintable(group.join('|')));
        const QString rent = Celle(&doc, QStringLiteral("CONTO_3000")).join('|');
        QVERIFY2(rent.endsWith(QLatin1String("=-80.00")), qPrintable(rent));
        QList<const BaseNode *> all;
        Tutti(&doc, all);
        for (const BaseNode *node : all) {
            QVERIFY(node->GetAttribute(QStringLiteral("data-test-node")) !=
                    QLatin1String("VIRTUAL_CURRENCY"));
            if (const auto *cell = dynamic_cast<const Report::TableCellNode *>(node))
                QCOMPARE(cell->GetColSpan(), 1);
        }
        // Every row of every section fills exactly the columns its headings name.
        int rowsChecked = 0;
        for (const BaseNode *node : all) {
            const auto *table = dynamic_cast<const Report::TableNode *>(node);
            if (!table)
                continue;
            for (const BaseNode *row : table->GetBody()->GetChildren()) {
                if (row->GetTag() != QLatin1String("tr"))
                    continue;
                int width = 0;
                for (const BaseNode *cell : row->GetChildren())
                    width += cell->GetColSpan();
                QCOMPARE(width, static_cast<int>(table->GetColumns().size()));
                ++rowsChecked;
            }
        }
        QVERIFY(rowsChecked > 4);
        // The notes section prints the stored text as it is.
        bool noteFound = false;
        for (const BaseNode *node : all)
            noteFound = noteFound || node->GetText() == QLatin1String("Rent <paid> 1'000 & more");
        QVERIFY(noteFound);

        // Computed once: a second run changes nothing until the mark is cleared.
        QVERIFY(!book.report->Crea());
        book.report->GetSerie()->calcolato = false;
        QVERIFY(book.report->Crea());
    }

    // A plain cash book titles its accounts with the estate in capitals unless the row has
    // its own text; categories, and every title of an income and expense book, keep theirs.
    void titles_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("plain cash book") << 130 << QString() << QStringList{"ESTATE", "Result"};
        QTest::newRow("own text") << 130 << "Mine" << QStringList{"Mine", "Result"};
        QTest::newRow("income and expenses") << 110 << QString() << QStringList{"Assets", "Result"};
    }
    void titles()
    {
        QFETCH(int, group);
        QFETCH(QString, own);
        QFETCH(QStringList, expected);
        Book book(group);
        QVERIFY(book.file.Logic());
        QVERIFY(book.report->Crea());
        if (!own.isEmpty())
            book.report->GetRootConti()->TrovaItem(0)->GetParametri()->SetDescrizione(own);
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet, {}));
        QCOMPARE(Titoli(&doc), expected);
    }

    // Income without category moves the cash alone: accounts and categories differ by
    // 100.00. That says something only once some transaction has a category.
    void differenceOfAccountsAndCategories_data()
    {
        QTest::addColumn<bool>("categorised");
        QTest::newRow("with a category") << true;
        QTest::newRow("without") << false;
    }
    void differenceOfAccountsAndCategories()
    {
        QFETCH(bool, categorised);
        Book book;
        QVERIFY(book.file.Logic());
        book.Move(0, "20240301", "", CashTransactions::Income, "100.00");
        if (categorised)
            book.Move(1, "20240401", "3000", CashTransactions::Expenses, "80.00");
        QVERIFY(book.report->Crea());
        const QVector<MsgMgrMessage> messages = book.report->GetErrori();
        if (categorised) {
            QCOMPARE(book.Messages(), QStringList{"DIFFREGISTRSUCONTO@-1:0"});
            QCOMPARE(messages.first().extraText, QStringLiteral("100.00"));
            QCOMPARE(messages.first().document, book.file.document);
            QVERIFY(book.report->Errori());
        } else {
            QCOMPARE(book.Messages(), QStringList());
            QVERIFY(!book.report->Errori());
        }
    }

    // The accounts structure's findings (with the Accounts table), the categories' (with the
    // Categories table), then the report's own.
    void messageOrder()
    {
        Book book(130, QString());
        QVERIFY(book.file.Logic());
        ListaRighe categories = book.file.Logic()->GetTabCategorie()->GetRighe();
        TipoRiga sales = categories.At(2);
        sales.SetCampo(Categories::Gr, QString());
        categories.SetRiga(2, sales);
        book.file.Logic()->GetTabCategorie()->SetRighe(categories);
        book.Move(0, "20240301", "", CashTransactions::Income, "100.00");
        book.Move(1, "20240401", "3000", CashTransactions::Expenses, "80.00");
        QVERIFY(book.report->Crea());
        // The cash row (2) and Sales (2) sum into no group: CassaMsg 1 at their Gr cells.
        const QStringList messages = book.Messages();
        QCOMPARE(messages.size(), 3);
        QCOMPARE(messages.at(2), QStringLiteral("DIFFREGISTRSUCONTO@-1:0"));
        const QVector<MsgMgrMessage> list = book.report->GetErrori();
        QCOMPARE(list.at(0).row, 2);
        QCOMPARE(list.at(0).column, Accounts::Gr);
        QCOMPARE(list.at(0).table, static_cast<KivDataUnit *>(book.file.Logic()->GetTabConti()));
        QCOMPARE(list.at(1).row, 2);
        QCOMPARE(list.at(1).table,
                 static_cast<KivDataUnit *>(book.file.Logic()->GetTabCategorie()));
        for (const MsgMgrMessage &message : list)
            QCOMPARE(message.document, book.file.document);
        QVERIFY(book.report->Errori());
    }

    // By segments the columns carry the segment texts, as in the double-entry report: the
    // segment list's description, and the report's own text of the segment's row, so that the
    // headers by text are not blank.
    void segmentTexts()
    {
        Book book;
        ContCassa *logic = book.file.Logic();
        QVERIFY(logic);
        Append(logic->GetTabConti(),
               {Row({{Accounts::Account, ":A"}, {Accounts::Description, "North"}}),
                Row({{Accounts::Account, ":B"}, {Accounts::Description, "South"}})});
        book.Move(0, "20240301", "4000:A", CashTransactions::Income, "30.00");
        book.Move(1, "20240401", "4000:B", CashTransactions::Income, "70.00");
        CreaListaSerie_Parametri &series = book.options->paramContiPeriodo;
        series.tipoSuddivisione = 2;
        series.nrLivelloSegmento = 1;
        series.intestazioneSegmenti = 2;
        QVERIFY(book.report->Crea());
        QMap<QString, QPair<QString, QString>> bySegment;
        for (const ColonnaReport &column : book.report->GetSerie()->GetColonneBilancio()) {
            if (!column.segmentoSerie.isEmpty() && column.idColonna == QLatin1String("ACTUAL"))
                bySegment.insert(column.segmentoSerie,
                                 {column.descrizioneSegmento, column.descrizioneSegmentoReport});
        }
        QCOMPARE(bySegment.value(QStringLiteral("A")), (QPair<QString, QString>{"North", "North"}));
        QCOMPARE(bySegment.value(QStringLiteral("B")), (QPair<QString, QString>{"South", "South"}));
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet, {}));
        // The column headers of the amounts tables name the segments.
        QList<const BaseNode *> all;
        Tutti(&doc, all);
        QString headers;
        for (const BaseNode *node : all) {
            if (const auto *table = dynamic_cast<const Report::TableNode *>(node))
                headers += table->GetHeader()->GetText() + QLatin1Char('|');
        }
        QVERIFY2(headers.contains(QLatin1String("North")) &&
                     headers.contains(QLatin1String("South")),
                 qPrintable(headers));
    }

    // The report through the engine as XHTML: xmllint accepts it.
    void xhtml()
    {
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        if (xmllint.isEmpty())
            QFAIL("libxml2-utils is needed: scripts/install-deps.sh");
        Book book;
        QVERIFY(book.file.Logic());
        book.Move(0, "20240301", "4000", CashTransactions::Income, "100.00");
        book.Move(1, "20240401", "3000", CashTransactions::Expenses, "80.00");
        book.options->csIntestazione1 = QStringLiteral("Club <Cash> & Co");
        book.options->conPaginaIniziale = true;
        QVERIFY(book.report->Crea());
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet, {0, 0, 0, 0}));
        QTemporaryDir dir;
        const QString html = dir.filePath(QStringLiteral("groups.html"));
        Report::ReportExporterTool exporter(&doc, &sheet);
        QVERIFY(exporter.ExportHtml(html));
        QProcess lint;
        lint.setProcessChannelMode(QProcess::MergedChannels);
        lint.start(xmllint, {QStringLiteral("--noout"), html});
        QVERIFY(lint.waitForFinished(-1));
        QVERIFY2(lint.exitCode() == 0, lint.readAll().constData());
    }

    // Faulty charts in either table: messages or a plain report, never a crash, and the
    // model over each tree stays consistent. "message" names one finding that must be among
    // the report's, as "key@row table".
    void badCharts_data()
    {
        QTest::addColumn<RowList>("accounts");
        QTest::addColumn<RowList>("categories");
        QTest::addColumn<bool>("emptyAccounts");
        QTest::addColumn<bool>("emptyCategories");
        QTest::addColumn<bool>("oddSections");
        QTest::addColumn<int>("nested");
        QTest::addColumn<QString>("customRows");
        QTest::addColumn<bool>("errors");
        QTest::addColumn<QString>("message");
        QTest::newRow("group in itself")
            << RowList{Row({{Accounts::Group, "X"}, {Accounts::Gr, "X"}})} << RowList() << false
            << false << false << 0 << QString() << true << QString();
        QTest::newRow("loop of three")
            << RowList()
            << RowList{Row({{Accounts::Group, "X"}, {Accounts::Gr, "Y"}}),
                       Row({{Accounts::Group, "Y"}, {Accounts::Gr, "Z"}}),
                       Row({{Accounts::Group, "Z"}, {Accounts::Gr, "X"}})}
            << false << false << false << 0 << QString() << true << QString();
        // IN again, appended as row 10 of the categories (ContaMsg 38).
        QTest::newRow("group twice")
            << RowList() << RowList{Row({{Accounts::Group, "IN"}, {Accounts::Gr, "RES"}})} << false
            << false << false << 0 << QString() << true
            << QStringLiteral("errGruppoDoppio@10 Categories");
        QTest::newRow("Gr naming no row")
            << RowList{Row({{Accounts::Account, "1010"}, {Accounts::Gr, "NOWHERE"}})} << RowList()
            << false << false << false << 0 << QString() << true << QString();
        QTest::newRow("account of colons")
            << RowList{Row({{Accounts::Account, ":"}, {Accounts::Gr, "LIQ"}})} << RowList() << false
            << false << false << 0 << QString() << false << QString();
        QTest::newRow("sections 5, '1 ', x") << RowList() << RowList() << false << false << true
                                             << 0 << QString() << false << QString();
        QTest::newRow("empty categories") << RowList() << RowList() << false << true << false << 0
                                          << QString() << false << QString();
        QTest::newRow("empty accounts") << RowList() << RowList() << true << false << false << 0
                                        << QString() << false << QString();
        // Options stored for rows that are not there (a vanished account, a row of another
        // table): no row of the report table gets a value in the options column.
        QTest::newRow("no options column values")
            << RowList() << RowList() << false << false << false << 0
            << QStringLiteral("<customRiga><opzioni>XL</opzioni><parametro1>9999</parametro1>"
                              "<parametro2/><sezione/><descrizione/></customRiga>"
                              "<customRiga><tabId>99999</tabId><opzioni>XL</opzioni>"
                              "<parametro1>4000</parametro1><parametro2/><sezione/>"
                              "<descrizione/></customRiga>")
            << false << QString();
        QTest::newRow("nested groups") << RowList() << RowList() << false << false << false
                                       << kNestedDepth << QString() << false << QString();
    }
    void badCharts()
    {
        QFETCH(RowList, accounts);
        QFETCH(RowList, categories);
        QFETCH(bool, emptyAccounts);
        QFETCH(bool, emptyCategories);
        QFETCH(bool, oddSections);
        QFETCH(int, nested);
        QFETCH(QString, customRows);
        QFETCH(bool, errors);
        QFETCH(QString, message);
        Book book;
        ContCassa *logic = book.file.Logic();
        QVERIFY(logic);
        if (!accounts.isEmpty() || emptyAccounts)
            Append(logic->GetTabConti(), accounts);
        if (!categories.isEmpty() || emptyCategories)
            Append(logic->GetTabCategorie(), categories);
        if (oddSections) {
            SetSection(logic->GetTabCategorie(), 1, QStringLiteral("5"));
            SetSection(logic->GetTabCategorie(), 4, QStringLiteral("1 "));
            SetSection(logic->GetTabCategorie(), 8, QStringLiteral("x"));
        }
        if (nested > 0) {
            // N0 in N1 in ... in N(nested-1), with one account in N0.
            RowList chain{Row({{Accounts::Account, "1090"}, {Accounts::Gr, "N0"}})};
            for (int i = 0; i < nested; ++i) {
                TipoRiga group;
                group.SetCampo(Accounts::Group, QStringLiteral("N%1").arg(i));
                if (i + 1 < nested)
                    group.SetCampo(Accounts::Gr, QStringLiteral("N%1").arg(i + 1));
                chain << group;
            }
            Append(logic->GetTabConti(), chain);
        }
        if (!customRows.isEmpty()) {
            QDomDocument xml;
            QVERIFY(xml.setContent(QStringLiteral("<customRigaList>") + customRows +
                                   QStringLiteral("</customRigaList>")));
            book.options->customRigaList = xml;
        }
        book.Move(0, "20240301", "4000", CashTransactions::Income, "100.00");
        QVERIFY(book.report->Crea());
        if (errors) {
            QVERIFY(book.report->Errori());
            QVERIFY(!book.report->GetErrori().isEmpty());
        }
        if (!message.isEmpty()) {
            QStringList found;
            for (const MsgMgrMessage &m : book.report->GetErrori()) {
                const QString table = m.table == logic->GetTabConti()       ? "Accounts"
                                      : m.table == logic->GetTabCategorie() ? "Categories"
                                                                             : "?";
                found << QStringLiteral("%1@%2 %3")
                             .arg(m.msgId.section(QStringLiteral("::"), -1))
                             .arg(m.row)
                             .arg(table);
            }
            QVERIFY2(found.contains(message), qPrintable(found.join('\n')));
        }
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet, {}));
        if (!customRows.isEmpty()) {
            // Nothing was applied: every chart row prints as the plain report prints it.
            QVERIFY(!ConAttributo(&doc, "data-test-section", "CONTO_" + book.cashId).isEmpty());
            QVERIFY(!ConAttributo(&doc, "data-test-section", QStringLiteral("CONTO_4000"))
                         .isEmpty());
            QVERIFY(!book.report->Errori());
        }
        for (ReportItemBase *root :
             {book.report->GetRootConti(), book.report->GetRootCategorie()}) {
            ReportSezioniModelIndex model(root->GetParametri(), root, nullptr);
            QAbstractItemModelTester tester(&model,
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        }
    }

    // Header and footer are hidden by the style when they would be empty; the footer's page
    // number stands between dashes; the cover page keeps its first two lines even empty.
    void pageDecorations_data()
    {
        QTest::addColumn<bool>("decorated");
        QTest::newRow("plain") << false;
        QTest::newRow("decorated") << true;
    }
    void pageDecorations()
    {
        QFETCH(bool, decorated);
        Book book;
        QVERIFY(book.file.Logic());
        ReportBilancioPerGruppi_Parametri &o = *book.options;
        o.csIntestazione1.clear();
        o.csIntestazione2.clear();
        o.csIntestazione3 = decorated ? QStringLiteral("Club") : QString();
        o.csIntestazione4.clear();
        o.conIntestazionePeriodo = false;
        o.conData = false;
        o.conNumeriPagina = decorated;
        o.conPaginaIniziale = true;
        QVERIFY(book.report->Crea());
        Report::DocumentNode doc;
        kivtest::RecordingSheet sheet;
        QVERIFY(book.report->CreaStampa(&doc, &sheet, {}));
        QCOMPARE(Nascosto(sheet, QStringLiteral("phead")), !decorated);
        QCOMPARE(Nascosto(sheet, QStringLiteral("pfoot")), !decorated);
        QCOMPARE(doc.GetFooter()->GetChildren().size(), 3);
        const BaseNode *pageNumber = doc.GetFooter()->GetChildren().at(2);
        QCOMPARE(pageNumber->GetChildren().size(), decorated ? 3 : 0);

        const QList<BaseNode *> top = doc.GetChildren();
        QVERIFY(top.size() >= 2);
        QVERIFY(top.at(0)->GetClasses().contains(QStringLiteral("cover-page")));
        QStringList cover;
        for (const BaseNode *paragraph : top.at(0)->GetChildren())
            cover << paragraph->GetText();
        QCOMPARE(cover, decorated ? (QStringList{"", "", "Club"}) : (QStringList{"", ""}));
        QVERIFY(top.at(1)->GetClasses().contains(QStringLiteral("pagebreakbefore")));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestReportSezioniSempliceGruppi>(argc, argv);
}

#include "tst_reportsezionisemplicegruppi.moc"
