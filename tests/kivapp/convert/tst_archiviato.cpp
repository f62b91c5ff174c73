// The export driver: default names and favourites ids, the tables a whole-document export
// takes, the file information and the recheck, the last-used options kept per table, a cancel
// that keeps the earlier file, the exporters the factory hands out, and the XML form of a
// generated book read back with QXmlQuery.
#include "kivtest.h"

#include "archiviato.h"
#include "cb_archiviato_parametri.h"
#include "cdecimal.h"
#include "contdoppia.h"
#include "documentexporter.h"
#include "esportatoriarchivia.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "librogenerato.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "scripteddialogs.h"
#include "strutabella.h"
#include "struvista.h"
#include "tiporiga.h"
#include "waittool.h"
#include "cmdexecute_param.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlQuery>

namespace {

// Column ids of the one view that Table() builds. Table() fills only the kCode column; kValue
// stays unset until Conti::RecheckAll writes it, so a Value in exported XML is proof that a
// recheck ran first.
constexpr int kCode = 3001;
constexpr int kValue = 3002;

// The logic of the test books: the recheck writes a mark into the first transaction.
class Conti final : public KivAction
{
public:
    using KivAction::KivAction;
    // Nothing is looked up here: the Libro constructor adds the units itself, after this action
    // has been set on the document.
    bool AttachDataUnits() override { return true; }
    // Leaves three traces a test can read afterwards: the call count, whether messages were
    // switched on at that moment, and a mark in the first transaction that shows up in the
    // exported rows.
    void RecheckAll() override
    {
        ++rechecks;
        // The recheck's messages reach the user only when the export has switched them on.
        const MsgMgr *messages = kiv::GetDocumentMsgMgr();
        // Sampled during the recheck, because the state after the export would not tell whether
        // display was switched on before or after this call. Without an installed manager it stays
        // false.
        messagesShownAtRecheck = messages && messages->IsMsgDisplay();
        if (KDTabDati *table = GetDocument()->GetTabDati(103)) {
            QString mark = QStringLiteral("rechecked");
            table->SetCampo(0, kValue, mark);
        }
    }
    // Counts over the life of the book, so a test that expects exactly 0 or 1 needs a Libro of its
    // own.
    int rechecks = 0;
    bool messagesShownAtRecheck = false;
};

// A unit the export cannot write.
class Appunto final : public KivDataUnit
{
public:
    using KivDataUnit::KivDataUnit;
    // The answer that makes the driver pass over this unit when it collects tables.
    bool IsTabDati() const override { return false; }
};

// Builds a table with view 1 and the given number of rows, and adds it to the document. The
// returned pointer is only for access: the tests never delete it. Passing false for storedRows
// makes a calculated table, which a whole-document export leaves out.
KDTabDati *Table(KivCartella &document, int id, const QString &name, bool storedRows, int rows)
{
    auto *table = new KDTabDati(&document, id);
    table->SetIdName(name);
    table->SetPersistent(true);
    table->SetPersistentRows(storedRows);
    StruVista view;
    view.Number = 1;
    view.InsertColumn(TipoDefCampo(QStringLiteral("Code"), kCode,
                                   TipoDatoCampo(TipoDatoCampo::Text), 20));
    view.InsertColumn(TipoDefCampo(QStringLiteral("Value"), kValue,
                                   TipoDatoCampo(TipoDatoCampo::Text), 20));
    StruTabella structure;
    structure.StoreView(view);
    table->SetStruttura(structure);
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    // Codes count from 1 while row indexes count from 0: "Transactions" with 2 rows gives
    // Transactions-1 at row 0 and Transactions-2 at row 1. Zero rows leaves the table empty.
    for (int i = 1; i <= rows; ++i) {
        TipoRiga row;
        row.SetCampo(kCode, QStringLiteral("%1-%2").arg(name).arg(i));
        list.AppendRiga(row, true);
    }
    table->SetRighe(list);
    document.AddDataUnit(table);
    return table;
}

// A book file "Books.ac2" in the folder: Accounts (100), a note (101), Transactions (103),
// a calculated table Totals (104) and the system keys.
struct Libro
{
    // The rows argument sizes Transactions only; Accounts has 2 rows and Totals 1 whatever is
    // passed.
    explicit Libro(const QString &folder, int rows = 2)
    {
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. It
        // is good only as long as the document keeps this action.
        auto action = std::make_unique<Conti>(&document);
        logic = action.get();
        document.SetAction(std::move(action));
        document.EnsureSystemTable();
        // Default export names are built from this name and its folder: Books.ac2 becomes
        // Books.html or Books.Accounts.xml. No such file has to exist on disk.
        document.GetFile().SetNomeFile(folder + QStringLiteral("/Books.ac2"));
        DatiBaseCartella data = document.GetDatiBase();
        data.intestazione1 = QStringLiteral("Left head");
        data.intestazione2 = QStringLiteral("Right head");
        document.SetDatiBase(data, nullptr);
        accounts = Table(document, 100, QStringLiteral("Accounts"), true, 2);
        // Placed between two stored tables on purpose: if the driver stopped at a non-table
        // instead of skipping it, Transactions would be absent from the output.
        document.AddDataUnit(new Appunto(&document, 101));
        transactions = Table(document, 103, QStringLiteral("Transactions"), true, rows);
        Table(document, 104, QStringLiteral("Totals"), false, 1);
    }

    // The three pointers below refer to objects reached through this document, so the Libro has to
    // outlive each driver or exporter made from it.
    KivCartella document;
    Conti *logic = nullptr;
    KDTabDati *accounts = nullptr;
    KDTabDati *transactions = nullptr;
};

// Runs the export into memory. A refusal comes back as the text "failed", in which TableIds finds
// no table, so the comparison in the test fails visibly.
QByteArray Run(ArchiviaTo &driver)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!driver.Esegui(buffer))
        return QByteArray("failed");
    return buffer.data();
}

// Collects the ID attribute of each Table element in the order written, so comparing the list
// checks both selection and order. This is a plain text match: escaped characters in an id are not
// decoded.
QStringList TableIds(const QByteArray &xml)
{
    QStringList ids;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("<Table ID=\"([^\"]*)\"")).globalMatch(QString::fromUtf8(xml));
    while (it.hasNext())
        ids << it.next().captured(1);
    return ids;
}

// An unreadable file gives "missing", which keeps it distinct from a file that exists but is
// empty.
QByteArray FileBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

} // namespace

// Each test builds its own book, sets options on a driver and checks the bytes or the file
// produced. Format numbers used throughout: 1 is HTML, 2 XML, 3 Excel and 5 PDF. The message
// manager is replaced for each test, but the temporary folder is shared by them all, so a test
// that writes a file should pick a name no other test depends on.
class TestArchiviaTo : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Display starts switched off so that recheckBeforeWriting can observe the export
        // switching it on.
        m_msgs = std::make_unique<MsgMgr>();
        m_msgs->SetMsgDisplay(false);
        kiv::SetDocumentMsgMgr(m_msgs.get());
        QVERIFY(m_dir.isValid());
    }
    void cleanup()
    {
        // The global pointer is cleared before the manager is destroyed; in the other order it
        // would dangle.
        kiv::SetDocumentMsgMgr(nullptr);
        m_msgs.reset();
    }

    void defaultNames()
    {
        Libro book(m_dir.path());
        ArchiviaToNormale html(&book.document, 1);
        html.ImpostaNomeFileDefault();
        QCOMPARE(html.Opzioni()->csFileName, QStringLiteral("Books.html"));
        QCOMPARE(html.Opzioni()->csIntestazione1, QStringLiteral("Left head"));
        QCOMPARE(html.Opzioni()->csIntestazione2, QStringLiteral("Right head"));
        QCOMPARE(html.IdPreferito(), QStringLiteral("ArchiviaHtml"));
        ArchiviaToNormale excel(&book.document, 3);
        excel.ImpostaNomeFileDefault();
        QCOMPARE(excel.Opzioni()->csFileName, QStringLiteral("Books.excel.xls"));
        QCOMPARE(excel.IdPreferito(), QStringLiteral("ArchiviaExcel"));
        ArchiviaToSingolaTabella xml(book.accounts, 2);
        xml.ImpostaNomeFileDefault();
        QCOMPARE(xml.Opzioni()->csFileName, QStringLiteral("Books.Accounts.xml"));
        QCOMPARE(xml.IdPreferito(), QStringLiteral("ArchiviaXmlTabAccounts"));
        // A bare name is joined to the folder of the document passed in; with a null document it
        // is returned as it stands.
        QCOMPARE(xml.GetNomeFile(&book.document), m_dir.filePath(QStringLiteral("Books.Accounts.xml")));
        QCOMPARE(xml.GetNomeFile(nullptr), QStringLiteral("Books.Accounts.xml"));
        // A table's own options for the formats.
        book.accounts->SetName(QStringLiteral("Chart: main"));
        // HTML takes the file name from the table's display name, set just above, while the
        // favourites ids and the XML name earlier came from the id name "Accounts".
        ArchiviaToSingolaTabella tableHtml(book.accounts, 1);
        tableHtml.ImpostaNomeFileDefault();
        QVERIFY(tableHtml.Opzioni()->csFileName.startsWith(QLatin1String("Books.Chart")));
        // A colon is not allowed in Windows file names. Only its absence is checked, so the test
        // does not fix which character replaces it.
        QVERIFY(!tableHtml.Opzioni()->csFileName.contains(QLatin1Char(':')));
        QVERIFY(ArchiviaToSingolaTabella(book.accounts, 3).Opzioni()->creaNomiCelle);
        ArchiviaToSingolaTabella pdf(book.accounts, 5);
        QVERIFY(!pdf.Opzioni()->conCopertina && !pdf.Opzioni()->conIndice &&
                !pdf.Opzioni()->opzioneReportPdf && pdf.Opzioni()->senzaSezioni);
        QCOMPARE(pdf.IdPreferito(), QStringLiteral("ArchiviaPdfTabAccounts"));
        // Without a name nothing becomes a folder name.
        ArchiviaToSingolaTabella unnamed(book.accounts, 2);
        // ImpostaNomeFileDefault was not called, so the name is empty, and the result must be
        // empty too rather than the bare folder path.
        QCOMPARE(unnamed.GetNomeFile(&book.document), QString());
    }

    // The stored tables in the document's order; a unit that is no table is passed over; the
    // calculated table and the system keys are not written; the file information only with
    // includiStat.
    void wholeDocument()
    {
        Libro book(m_dir.path());
        ArchiviaToNormale withInfo(&book.document, 2);
        // The recheck is on unless switched off, as recheckBeforeWriting relies on; here it would
        // make the count below 1 instead of 0.
        withInfo.Opzioni()->ricalcolaTutto = false;
        const QByteArray xml = Run(withInfo);
        // Fetched after the run, because its XML name is needed for the expected list.
        KDTabDati *info = book.document.GetTabDati(KivDataUnit::ID_EXTRACT);
        QVERIFY(info);
        QVERIFY(!info->GetXmlName().isEmpty());
        // The information table comes last, after the stored tables. Neither the note (101) nor
        // Totals (104) may appear.
        QCOMPARE(TableIds(xml), (QStringList{"Accounts", "Transactions", info->GetXmlName()}));
        QCOMPARE(book.logic->rechecks, 0);

        // The same document is exported a second time, so a file information unit present from the
        // first run must not slip into the output.
        ArchiviaToNormale withoutInfo(&book.document, 2);
        withoutInfo.Opzioni()->includiStat = false;
        withoutInfo.Opzioni()->ricalcolaTutto = false;
        QCOMPARE(TableIds(Run(withoutInfo)), (QStringList{"Accounts", "Transactions"}));
    }

    void recheckBeforeWriting()
    {
        Libro book(m_dir.path());
        // ricalcolaTutto is deliberately left at its default, which has to be on for the count of
        // 1 below.
        ArchiviaToNormale driver(&book.document, 2);
        driver.Opzioni()->includiStat = false;
        const QByteArray xml = Run(driver);
        QCOMPARE(book.logic->rechecks, 1);
        // Transactions-1 is row 0, the row RecheckAll marks. The pattern also pins the order of
        // the columns and the line break between the cells.
        QVERIFY(xml.contains("<Code>Transactions-1</Code>\n<Value>rechecked</Value>"));
        // An export is a command the user just gave: its messages are shown even after the
        // notices were switched off.
        QVERIFY(book.logic->messagesShownAtRecheck);
        QVERIFY(m_msgs->IsMsgDisplay());
    }

    void lastOptionsPerTable()
    {
        Libro book(m_dir.path());
        {
            ArchiviaToSingolaTabella driver(book.accounts, 2);
            // Loading succeeds even when nothing has been saved for the table yet.
            QVERIFY(driver.CaricaPreferito());
            driver.Opzioni()->csFileName = QStringLiteral("chosen.xml");
            driver.Opzioni()->includiViewList = true;
            // The inner block ends after this, so the next driver can get the values only from the
            // store, not from a live object.
            QVERIFY(driver.SalvaPreferito(false));
        }
        // Opened with the same id that IdPreferito gives for this table and format. The last-used
        // options sit under the single entry "__default__".
        const IPreferiti store(&book.document, QStringLiteral("ArchiviaXmlTabAccounts"),
                               QStringLiteral("Exportxml"));
        QCOMPARE(store.GetListaPreferiti(), QStringList{"__default__"});
        ArchiviaToSingolaTabella next(book.accounts, 2);
        QVERIFY(next.CaricaPreferito());
        QCOMPARE(next.Opzioni()->csFileName, QStringLiteral("chosen.xml"));
        QVERIFY(next.Opzioni()->includiViewList);
        // Another table keeps its own.
        ArchiviaToSingolaTabella other(book.transactions, 2);
        QVERIFY(other.CaricaPreferito());
        // With nothing saved for this table, loading supplies the default file name without a call
        // to ImpostaNomeFileDefault.
        QCOMPARE(other.Opzioni()->csFileName, QStringLiteral("Books.Transactions.xml"));
        QVERIFY(!other.Opzioni()->includiViewList);
    }

    // A cancel in the middle of the rows: no export, no message, the earlier file unchanged.
    void cancelKeepsTheEarlierFile()
    {
        qint64 now = 0;
        // A made-up clock: each reading moves it on by 5, so the tool sees time pass at the same
        // pace on a fast or a slow machine.
        WaitTool tool([&now] { return now += 5; });
        int published = 0;
        connect(&tool, &WaitTool::stateChanged, this, [&] {
            // Equality rather than "at least" makes the cancel happen once. The second export
            // below keeps raising this count past 40 and must not be cancelled again.
            if (++published == 40)
                tool.Cancel();
        });
        // Enough rows that the export is still writing them when the 40th state change arrives.
        Libro book(m_dir.path(), 10000);
        const QString target = m_dir.filePath(QStringLiteral("cancelled.xml"));
        {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the earlier export");
        }
        auto driver = std::make_unique<ArchiviaToSingolaTabella>(book.transactions, 2);
        driver->Opzioni()->csFileName = target;
        // Kept to ask the driver about the cancel after ownership has moved to the exporter; valid
        // only while that exporter lives.
        ArchiviaTo *seen = driver.get();
        const std::unique_ptr<kiv::DocumentExporter> exporter =
            EsportatoriArchivia::Esportatore(std::move(driver));
        exporter->SetApriDopoExport(false);
        QVERIFY(!kiv::WriteDocumentExport(*exporter));
        QVERIFY(seen->IsAnnullato());
        // Shows that the cancel above was really triggered, so the refusal is not due to some
        // other failure.
        QVERIFY(published >= 40);
        QCOMPARE(FileBytes(target), QByteArray("the earlier export"));
        QCOMPARE(m_msgs->GetMessageCount(), 0);
        // The name filter would also catch a partial or temporary file left beside the target
        // under a similar name.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).filter("cancelled"),
                 QStringList{"cancelled.xml"});

        // Not cancelled: all 10,000 rows.
        auto whole = std::make_unique<ArchiviaToSingolaTabella>(book.transactions, 2);
        whole->Opzioni()->csFileName = target;
        const std::unique_ptr<kiv::DocumentExporter> again =
            EsportatoriArchivia::Esportatore(std::move(whole));
        again->SetApriDopoExport(false);
        // The tool is still alive here, so this also shows that an earlier cancel does not carry
        // over to the next export.
        QVERIFY(kiv::WriteDocumentExport(*again));
        QCOMPARE(FileBytes(target).count("<Row ID="), 10000);
    }

    // Checks which combinations of document, table and format yield an exporter, and that a null
    // source or format 0 yields a null pointer.
    void factory()
    {
        EsportatoriArchivia factory;
        Libro book(m_dir.path());
        QVERIFY(factory.CreaExporter(&book.document, 2));
        QVERIFY(factory.CreaExporterTabella(book.accounts, 2));
        for (const int format : {1, 3, 5, 7}) {
            QVERIFY(factory.CreaExporter(&book.document, format));
            QVERIFY(factory.CreaExporterTabella(book.accounts, format));
        }
        // The format without a writer.
        for (const int format : {0}) {
            QVERIFY(!factory.CreaExporter(&book.document, format));
            QVERIFY(!factory.CreaExporterTabella(book.accounts, format));
        }
        QVERIFY(!factory.CreaExporter(nullptr, 2));
        QVERIFY(!factory.CreaExporterTabella(nullptr, 2));
        // An accounting exports through its own archive, with its parameters.
        KivCartella accounting;
        // The kind of action decides the exporter: with ContDoppia the parameters must be of the
        // accounting type, which the dynamic casts below check for both XML and Excel.
        accounting.SetAction(std::make_unique<ContDoppia>(&accounting, ParametriNuovoFile()));
        const std::unique_ptr<kiv::DocumentExporter> archive = factory.CreaExporter(&accounting, 2);
        QVERIFY(archive);
        QVERIFY(dynamic_cast<CB_ArchiviaTo_parametri *>(archive->GetParametri()));
        const std::unique_ptr<kiv::DocumentExporter> workbook = factory.CreaExporter(&accounting, 3);
        QVERIFY(workbook);
        QVERIFY(dynamic_cast<CB_ArchiviaTo_parametri *>(workbook->GetParametri()));
        QVERIFY(!factory.CreaExporter(&accounting, 0));
        // Names are matched exactly, case included: "Excel" and "XML" are unknown. Unknown names
        // give 0, the format the factory refuses.
        for (const char *name : {"Excel", "", "pdf2", "XML"})
            QCOMPARE(kiv::TipoFormatoDaNome(QLatin1String(name)), 0);

        // The table's command parameters: no recheck, no index; the file from cmd_p1.
        CmdExecute_param params;
        params.cmd_p1 = QStringLiteral("t.xml");
        params.options.insert(QStringLiteral("export_include"), QStringLiteral("AB"));
        const std::unique_ptr<kiv::DocumentExporter> table =
            factory.CreaExporterTabella(book.accounts, 2);
        table->LeggiParametriComando(params);
        // The static cast relies on the factory giving table exporters parameters derived from
        // ConvertTo_Parametri.
        const auto *options = static_cast<ConvertTo_Parametri *>(table->GetParametri());
        QVERIFY(!options->ricalcolaTutto);
        QVERIFY(!table->IsApriDopoExport());
        QVERIFY(options->includiStat);
        // The relative name from the command is resolved against the folder of Books.ac2, not the
        // working directory.
        QCOMPARE(table->GetNomeFile(), m_dir.filePath(QStringLiteral("t.xml")));
    }

    // The XML form of a generated book's 200 transactions as the VAT reports read it: the row
    // count and the sum of the amounts.
    void generatedBookReadBack()
    {
        const std::unique_ptr<KivCartella> book = librogenerato::Genera(42, 200);
        KDTabDati *transactions = book->GetTabDati(librogenerato::kTabella);
        QVERIFY(transactions);
        // The sum by hand, in cents, from the stored amounts.
        qint64 cents = 0;
        // Works in whole cents on the stored text, so no floating-point rounding enters the
        // expected value.
        for (int row = 0; row < transactions->GetRowCount(); ++row) {
            QString amount;
            transactions->GetCampo(row, 3, amount);
            const QStringList parts = amount.split(QLatin1Char('.'));
            const qint64 whole = parts.at(0).toLongLong();
            // Pads on the right: "12.5" gives "50", hence 1250 cents, and "12" gives "00". Longer
            // fractions are not cut, so amounts must have at most two decimals.
            const qint64 fraction = parts.value(1).leftJustified(2, QLatin1Char('0')).toLongLong();
            // The sign is read from the text because the whole part can lose it: "-0.50" has whole
            // 0 and must give -50. For "-3.25" the sum is -300 - 25 = -325.
            cents += whole * 100 + (amount.startsWith(QLatin1Char('-')) ? -fraction : fraction);
        }
        ArchiviaToSingolaTabella driver(transactions, 2);
        driver.Opzioni()->ricalcolaTutto = false;
        const QString path = m_dir.filePath(QStringLiteral("book.xml"));
        {
            // The block closes the file before the query opens it by path; otherwise buffered
            // bytes might not be on disk yet.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(driver.Esegui(file));
        }
        QXmlQuery query;
        // Summing as xs:decimal keeps the total exact, so 123.45 times 100 is 12345 and the
        // integer cast drops nothing. Both results are turned into strings because evaluateTo
        // fills a QStringList.
        query.setQuery(QStringLiteral("let $t := doc('%1')/AC2/Table[@ID='Transactions'] "
                                      "return (string(count($t/RowList/Row)), "
                                      "string(xs:integer(sum($t/RowList/Row/Amount/xs:decimal(.)) "
                                      "* 100)))")
                           .arg(QUrl::fromLocalFile(path).toString()));
        QStringList result;
        QVERIFY(query.evaluateTo(&result));
        QCOMPARE(result, (QStringList{QStringLiteral("200"), QString::number(cents)}));
    }

private:
    // Lives as long as the test object and removes the folder with its files when destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<MsgMgr> m_msgs;
};

// Runs on a QCoreApplication, so nothing tested here may need a window or a display.
QTEST_GUILESS_MAIN(TestArchiviaTo)
#include "tst_archiviato.moc"
