// The accounting's document commands: the export named by an external command, the currency
// labels of the amount columns and the structure commands with their undo.

#include "appglobals.h"
#include "cmdexecute_param.h"
#include "columnids.h"
#include "documentexporter.h"
#include "guastiprogrammati.h"
#include "kivtest.h"
#include "localfileopener.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "readerfixture.h"
#include "riassuntoiva_parametri.h"
#include "storiaundo.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

using namespace kiv::col;
using namespace readertest;

namespace {

// Everything the export was asked, in order.
struct ExportScript
{
    // The fake factory and the fake exporters it makes append to this one list, so a test can
    // compare the order of calls across both. GetNomeFormato, HasParametro and IsApriDopoExport
    // leave no entry.
    QStringList calls;
    // The two names go to different methods, ImpostaNomeFileDefault and CaricaPreferito. Giving
    // them different values lets the name of the written file show which method had the last word.
    QString defaultName;
    QString storedName;
    QByteArray bytes = "<accounting/>";
    bool exportSucceeds = true;
};

// Stands in for a real exporter and takes its answers from the script. It keeps a reference, so
// the script must outlive it; the tests declare the script before the factory for that reason.
class FakeExporter final : public kiv::DocumentExporter
{
public:
    explicit FakeExporter(ExportScript &script) : m_script(script) {}

    void ImpostaNomeFileDefault() override
    {
        m_script.calls << QStringLiteral("ImpostaNomeFileDefault");
        m_name = m_script.defaultName;
    }
    bool CaricaPreferito() override
    {
        m_script.calls << QStringLiteral("CaricaPreferito");
        // Replaces whatever name was set before, so the result depends on the order of calls:
        // loaded after the default name, the stored name wins.
        m_name = m_script.storedName;
        return true;
    }
    void LeggiParametriComando(const CmdExecute_param &params) override
    {
        m_script.calls << QStringLiteral("LeggiParametriComando");
        // A name given by the command replaces the earlier one, while an empty cmd_p1 keeps it.
        // The tests here leave cmd_p1 unset, so the default or the stored name reaches
        // GetNomeFile.
        if (!params.cmd_p1.isEmpty())
            m_name = params.cmd_p1;
    }
    QString GetNomeFile() const override
    {
        // The method is const, yet it can record the call, because m_script is a reference to an
        // object outside this one.
        m_script.calls << QStringLiteral("GetNomeFile");
        return m_name;
    }
    bool Esegui(QFileDevice &file) override
    {
        m_script.calls << QStringLiteral("Esegui");
        // Half of it written before a failure, as an export that breaks off does.
        file.write(m_script.exportSucceeds ? m_script.bytes
                                           : m_script.bytes.left(m_script.bytes.size() / 2));
        // On failure the file has already received 6 of the 13 bytes, "<accou". The caller
        // therefore has to act on this result and may not judge by whether something was written.
        return m_script.exportSucceeds;
    }
    bool IsApriDopoExport() const override { return m_openAfter; }
    void SetApriDopoExport(bool on) override
    {
        m_script.calls << QStringLiteral("SetApriDopoExport %1").arg(on ? 1 : 0);
        m_openAfter = on;
    }

private:
    ExportScript &m_script;
    QString m_name;
    // Starts as true so that turning it off takes an explicit SetApriDopoExport(false). If the
    // command left that call out, the exporter would still ask for the file to be opened.
    bool m_openAfter = true;
};

// Installs itself as the document exporter factory for as long as it lives. The destructor sets
// the global pointer to null and does not bring back an earlier factory, so a test keeps one
// instance at a time and declares it after its script.
class FakeFactory final : public kiv::DocumentExporterFactory
{
public:
    explicit FakeFactory(ExportScript &script) : m_script(script)
    {
        kiv::SetDocumentExporterFactory(this);
    }
    ~FakeFactory() override { kiv::SetDocumentExporterFactory(nullptr); }

    // The format name is the text of cmd_p2, so a test picks the format by that field alone:
    // "html" leads to an exporter, "csv" ends before one is created.
    QString GetNomeFormato(const CmdExecute_param &params) const override { return params.cmd_p2; }
    bool HasParametro(const CmdExecute_param &params, const QString &key) const override
    {
        // Presence of the key is what counts. The test that sets export_use_param inserts it with
        // an empty value.
        return params.options.contains(key);
    }
    std::unique_ptr<kiv::DocumentExporter> CreaExporter(KivCartella *, int format) override
    {
        // The number is recorded as received, so the expected list also checks how the format name
        // was translated: "html" has to arrive here as 1.
        m_script.calls << QStringLiteral("CreaExporter %1").arg(format);
        // A new exporter starts with its own empty name and its own open flag; what it shares with
        // the factory is the script.
        return std::make_unique<FakeExporter>(m_script);
    }

private:
    ExportScript &m_script;
};

// Returns a marker text when the file cannot be opened. An empty array would look like an existing
// but empty file, while the marker makes a failed comparison show the real cause.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<not readable>");
    return file.readAll();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY leaves this helper only, not the test that called it. The failure is still recorded,
    // but the calling test goes on to its next line.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Reads the second header line through a definition that GetDefCampo fills in. The result of that
// call is not checked here, so use it for columns that are known to be in the table.
QString Header2(KDTabDati *table, int column)
{
    TipoDefCampo definition;
    table->GetStruttura().GetColonne().GetDefCampo(column, definition);
    return definition.Header2;
}

// A null table counts as having no column. A negated check therefore also passes when the table
// itself is absent; the positive check is the one that proves both table and column.
bool HasColumn(KDTabDati *table, int column)
{
    return table && table->GetStruttura().GetColonne().HasColumn(column);
}

// The id of the column right before the given one in the field list.
int ColumnBefore(KDTabDati *table, int column)
{
    const StruVista &list = table->GetStruttura().GetColonne();
    // Starts at 1 because the first field has nothing before it. Asking for the first field gives
    // -1, the same answer as for a column that is not in the list.
    for (int i = 1; i < list.GetCount(); ++i) {
        if (list.At(i).Number == column)
            return list.At(i - 1).Number;
    }
    return -1;
}

} // namespace

// Qt Test runs init before and cleanup after each test function, and again for each data row, so
// no document, folder or message handler carries over from one case to the next.
class TestDocCommands : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_globals = std::make_unique<Globals>();
        m_dir = std::make_unique<QTemporaryDir>();
        // The object itself lives through the whole run, so paths recorded by an earlier test have
        // to be dropped here.
        m_opened.clear();
        // Records the path and reports success instead of starting a program. The opener that was
        // installed before is kept so that cleanup can put it back.
        m_previousOpener = kiv::SetLocalFileOpener([this](const QString &path) {
            m_opened << path;
            return true;
        });
        kiv::SetDocumentMsgMgr(ToolMgr::GetMsgMgr());
    }
    void cleanup()
    {
        // The handlers are taken out before the objects are destroyed: the message manager was
        // fetched while m_globals was alive, and the opener writes into this test object. The
        // globals go last, as they were created first.
        kiv::SetDocumentMsgMgr(nullptr);
        kiv::SetLocalFileOpener(m_previousOpener);
        m_dir.reset();
        m_globals.reset();
    }

    void unknownFormatNothing()
    {
        QVERIFY(m_globals->ok);
        Book book(100);
        ExportScript script;
        // A usable name is supplied on purpose. If the command went on in spite of the unknown
        // format, the file would appear at Target() and the check below would see it.
        script.defaultName = Target();
        FakeFactory factory(script);
        CmdExecute_param params;
        params.cmd_p2 = QStringLiteral("csv");
        // Empties the list so that the count of 0 at the end speaks for this export alone.
        ToolMgr::GetMsgMgr()->ClearList(true);
        QVERIFY(!book.logic->ExportWithParams(params));
        // An empty list means that not even CreaExporter was reached, so the format is refused
        // before an exporter exists.
        QCOMPARE(script.calls, QStringList());
        QVERIFY(!QFile::exists(Target()));
        QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageCount(), 0);
    }

    // An accounting starts from the default name, never opens the file afterwards, and takes
    // the stored options only when the command asks for them.
    void storedOptionsOnlyOnRequest_data()
    {
        QTest::addColumn<bool>("useParam");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("written");
        // The two cases differ in a single call, CaricaPreferito, which stands between head and
        // tail. It comes after the default name and before LeggiParametriComando, so stored
        // options override defaults and the command's own parameters can override both.
        const QStringList head{"CreaExporter 1", "ImpostaNomeFileDefault", "SetApriDopoExport 0"};
        const QStringList tail{"LeggiParametriComando", "GetNomeFile", "Esegui"};
        QTest::newRow("without export_use_param")
            << false << head + tail << "default.html";
        QTest::newRow("export_use_param")
            << true << head + QStringList{"CaricaPreferito"} + tail << "stored.html";
    }

    // The two possible names lie in the same folder, so the directory listing shows which one was
    // used and that the other was not created as well.
    void storedOptionsOnlyOnRequest()
    {
        QFETCH(bool, useParam);
        QFETCH(QStringList, calls);
        QFETCH(QString, written);
        QVERIFY(m_globals->ok);
        Book book(100);
        ExportScript script;
        script.defaultName = m_dir->filePath(QStringLiteral("default.html"));
        script.storedName = m_dir->filePath(QStringLiteral("stored.html"));
        FakeFactory factory(script);
        CmdExecute_param params;
        params.cmd_p2 = QStringLiteral("html");
        if (useParam)
            params.options.insert(QStringLiteral("export_use_param"), QString());
        QVERIFY(book.logic->ExportWithParams(params));
        QCOMPARE(script.calls, calls);
        // Compares the whole list of files, so a temporary file left beside the export would fail
        // the test too.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{written});
        QCOMPARE(FileBytes(m_dir->filePath(written)), QByteArray("<accounting/>"));
        // The exporter starts with its open flag on, so an empty list here shows that
        // SetApriDopoExport 0 took effect.
        QCOMPARE(m_opened, QStringList());
    }

    // A failed export leaves the previous file byte for byte; so does a folder that cannot
    // be written, which is reported with the path.
    void previousFileSurvives_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("the exporter fails") << false;
        QTest::newRow("read-only folder") << true;
    }

    void previousFileSurvives()
    {
        QFETCH(bool, readOnlyFolder);
        QVERIFY(m_globals->ok);
        Book book(100);
        // Differs from both the full 13 bytes and the 6 bytes of a broken export, so writing
        // straight into the old file would show in the comparison.
        const QByteArray old("the previous export, longer than the new one");
        WriteFile(Target(), old);
        ExportScript script;
        script.defaultName = Target();
        // The flag is reused so that each case has a single cause of failure: with the read-only
        // folder the exporter would succeed, and with the writable folder it is the exporter that
        // fails.
        script.exportSucceeds = readOnlyFolder;
        FakeFactory factory(script);
        CmdExecute_param params;
        params.cmd_p2 = QStringLiteral("xml");
        ToolMgr::GetMsgMgr()->ClearList(true);
        GuastiProgrammati guasti;
        QFile folder(m_dir->path());
        // Read before the change, to be restored after the export.
        const QFileDevice::Permissions permissions = folder.permissions();
        if (readOnlyFolder) {
            QVERIFY(folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // The super-user writes into any folder: the refusal is made where the file is
            // created.
            if (QFileInfo(m_dir->path()).isWritable()) {
                // The fault applies to the target's name and carries EACCES, the error an ordinary
                // user gets from such a folder, so the expectations below hold for both kinds of
                // user.
                guasti.SoloPer(QStringLiteral("out.export"));
                guasti.Fallisci(kiv::PassoFile::AperturaScrittura, 1, EACCES, true);
            }
        }
        const bool written = book.logic->ExportWithParams(params);
        // Restored before any check. A failing check returns from the test at once, and a folder
        // still read-only could not be emptied by QTemporaryDir in cleanup.
        folder.setPermissions(permissions);
        QVERIFY(!written);
        QCOMPARE(FileBytes(Target()), old);
        // The old file must be the sole file left, so the half-written output may not remain under
        // another name either.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"out.export"});
        QCOMPARE(m_opened, QStringList());
        MsgMgr *messages = ToolMgr::GetMsgMgr();
        if (readOnlyFolder) {
            QCOMPARE(messages->GetMessageCount(), 1);
            // The count was checked just above, so the list has a first element to take.
            const MsgMgrMessage message = messages->GetMessage(messages->GetMessageIds().constFirst());
            QCOMPARE(message.msgId, QStringLiteral("AppMsg::ERR_FILENONSCRIVE"));
            QCOMPARE(message.extraText, Target());
        }
    }

    // With CHF and EUR the second header lines of the Accounts amounts read the codes.
    void currencyLabels()
    {
        QVERIFY(m_globals->ok);
        Book book(130);
        book.logic->DatiBaseConta().Divisa2 = QStringLiteral("EUR");
        // The second currency is set before this call and the headers are read after it. EUR is
        // expected with an asterisk, as the second currency, while the plain CHF comes from the
        // fixture.
        book.logic->AddUndoTableStructures(nullptr);
        KDTabDati *accounts = book.logic->GetTabConti();
        QCOMPARE(Header2(accounts, Accounts::Balance), QStringLiteral("CHF"));
        QCOMPARE(Header2(accounts, Accounts::BalanceCurrency2), QStringLiteral("EUR*"));
        QCOMPARE(Header2(book.logic->GetTabMovimenti(), Transactions::Amount),
                 QStringLiteral("CHF"));
    }

    // The VAT amount type columns go in once, after VatCode (and after VatRateOnGross in
    // VatCodes), with the flag that lets the VAT calculation read them; one undo step takes
    // columns and flag back.
    void vatAmountTypeColumns()
    {
        QVERIFY(m_globals->ok);
        Book book(130);
        ContDoppia *logic = book.logic;
        QVERIFY(!logic->GetDatiBaseConta().utenteModificaIvaImportoBaseIs);
        KDTabDati *tables[] = {logic->GetTabMovimenti(), logic->GetTabRiassuntoIva(),
                               logic->GetTabSchedaConto()};
        for (KDTabDati *table : tables)
            QVERIFY(!HasColumn(table, Transactions::VatAmountType));
        QVERIFY(!HasColumn(logic->GetTabCodiciIva(), VatCodes::VatPercentNonDeductible));
        // Held by value, as the state that the undo has to bring back in full, not just as far as
        // the new column goes.
        const StruTabella before = logic->GetTabMovimenti()->GetStruttura();

        logic->AddVatAmountTypeColumns();
        QVERIFY(logic->GetDatiBaseConta().utenteModificaIvaImportoBaseIs);
        for (KDTabDati *table : tables) {
            QVERIFY(HasColumn(table, Transactions::VatAmountType));
            // The enumerators are cast because QCOMPARE wants the same type on both sides.
            QCOMPARE(ColumnBefore(table, Transactions::VatAmountType), int(Transactions::VatCode));
        }
        TipoDefCampo type;
        QVERIFY(logic->GetTabMovimenti()->GetStruttura().GetColonne().GetDefCampo(
            Transactions::VatAmountType, type));
        QCOMPARE(type.DatoCampo.Datatype, qint32(TipoDatoCampo::Number));
        // The limits are kept as text in the definition, so they are compared as strings. The
        // column accepts numbers from 0 to 2.
        QCOMPARE(type.DatoCampo.MinValue, QStringLiteral("0"));
        QCOMPARE(type.DatoCampo.MaxValue, QStringLiteral("2"));
        QVERIFY(HasColumn(logic->GetTabCodiciIva(), VatCodes::VatPercentNonDeductible));
        QCOMPARE(ColumnBefore(logic->GetTabCodiciIva(), VatCodes::VatPercentNonDeductible),
                 int(VatCodes::VatRateOnGross));
        const StruTabella after = logic->GetTabMovimenti()->GetStruttura();
        // The second call must change nothing. It may not leave an undo step either: the single
        // Undo below would then take back that step and the columns would still be there.
        logic->AddVatAmountTypeColumns();
        QVERIFY(logic->GetTabMovimenti()->GetStruttura() == after);

        StoriaUndo &history = book.document->GetStoriaUndo();
        QCOMPARE(history.UndoCaption(), QStringLiteral("Add new functionality"));
        QVERIFY(history.Undo());
        QVERIFY(logic->GetTabMovimenti()->GetStruttura() == before);
        QVERIFY(!HasColumn(logic->GetTabCodiciIva(), VatCodes::VatPercentNonDeductible));
        QVERIFY(!logic->GetDatiBaseConta().utenteModificaIvaImportoBaseIs);

        // Without VAT nothing happens.
        Book plain(120);
        plain.logic->AddVatAmountTypeColumns();
        QVERIFY(!plain.logic->GetDatiBaseConta().utenteModificaIvaImportoBaseIs);
    }

    // The columns and the ConColonneDatev flag have to change together. If the undo took back the
    // columns alone, the document would claim to have columns that are gone.
    void datevColumnsUndo()
    {
        QVERIFY(m_globals->ok);
        Book book(100);
        ContDoppia *logic = book.logic;
        QVERIFY(!logic->HasDatevColumns());
        logic->AddDatevColumns();
        QVERIFY(logic->HasDatevColumns());
        QVERIFY(logic->GetDatiBaseConta().ConColonneDatev);
        StoriaUndo &history = book.document->GetStoriaUndo();
        QCOMPARE(history.UndoCaption(), QStringLiteral("Add new functionality"));
        QVERIFY(history.Undo());
        QVERIFY(!logic->HasDatevColumns());
        QVERIFY(!logic->GetDatiBaseConta().ConColonneDatev);
        // And again after the undo.
        logic->AddDatevColumns();
        QVERIFY(logic->HasDatevColumns());
    }

    // The VAT summary: per side (due, then recoverable) each code's transactions by date
    // with a running balance, the code's total "_c_" + code, its rate's total (side + rate
    // text), the side's total, and "_tot_"; the blank row after "_tot_" stands first.
    // 8 % included in the amounts: 108.00 = 100.00 + 8.00, 54.00 = 50.00 + 4.00,
    // 216.00 = 200.00 + 16.00; the return (-V8) counts negative. Recoverable 4 + 8 - 8 = 4.00,
    // due 16.00, overall balance 4.00 - 16.00 = -12.00.
    void vatSummary()
    {
        QVERIFY(m_globals->ok);
        Book book(110);
        ContDoppia *logic = book.logic;
        // V8 is recoverable and D8 is due. X has a rate but no transactions, so no line for it is
        // expected in the report.
        Book::SetRows(logic->GetTabCodiciIva(),
                      {Row({{VatCodes::VatCode, "V8"}, {VatCodes::VatRate, "8"},
                            {VatCodes::VatAccount, "1090"}, {VatCodes::Description, "Input"}}),
                       Row({{VatCodes::VatCode, "D8"}, {VatCodes::VatRate, "8"},
                            {VatCodes::IsDue, "1"}, {VatCodes::VatAccount, "1090"}}),
                       Row({{VatCodes::VatCode, "X"}, {VatCodes::VatRate, "2"}})});
        // Builds a row with the gross amount alone. The taxable and VAT amounts expected further
        // down are calculated by the accounting: at 8 %, 108.00 gives 108.00 / 1.08 = 100.00 and
        // 8.00 of VAT.
        const auto move = [](const char *date, const char *code, const char *debit,
                             const char *credit, const char *amount) {
            return Row({{Transactions::Date, date}, {Transactions::VatCode, code},
                        {Transactions::AccountDebit, debit}, {Transactions::AccountCredit, credit},
                        {Transactions::Amount, amount}});
        };
        // The first two V8 rows are not in date order, so the report has to sort them. The code ZZ
        // of the last row, index 4, is not in the VAT codes table and must stay out of the report.
        Book::SetRows(logic->GetTabMovimenti(),
                      {move("20240110", "V8", "3000", "1000", "108.00"),
                       move("20240105", "V8", "3000", "1000", "54.00"),
                       move("20240120", "D8", "1000", "4000", "216.00"),
                       move("20240125", "-V8", "1000", "3000", "108.00"),
                       move("20240101", "ZZ", "1000", "3000", "10.00")});
        logic->RecheckAll();
        RiassuntoIva_Parametri params;
        KivDataUnit *table = logic->CreateVatSummaryTable(params);
        // The result is the document's own summary table, not a new one the caller would have to
        // delete. The cast gives both pointers the same type for the comparison.
        QCOMPARE(table, static_cast<KivDataUnit *>(logic->GetTabRiassuntoIva()));
        KDTabDati *report = logic->GetTabRiassuntoIva();
        QStringList lines;
        for (int i = 0; i < report->GetRowCount(); ++i) {
            const TipoRiga &row = report->GetRighe().At(i);
            QVERIFY(row.GetProtezione() != 0);
            // Seven fields joined by six bars, so a blank row reads "||||||" and a value in the
            // wrong column shifts visibly.
            lines << QStringList{row.GetCampo(VatReport::Group), row.GetCampo(VatReport::Gr),
                                 row.GetCampo(Transactions::Date),
                                 row.GetCampo(Transactions::VatTaxable),
                                 row.GetCampo(VatReport::VatRecoverable),
                                 row.GetCampo(VatReport::VatDue),
                                 row.GetCampo(VatReport::VatBalance)}
                         .join(QLatin1Char('|'));
        }
        // Gr names the group a line adds into and Group the total the line itself is: _c_V8 goes
        // into _rec_8, that into _rec_, and that into _tot_. The running balance starts anew for a
        // code: V8 gives 4.00, then 4.00 + 8.00 = 12.00, then 12.00 - 8.00 = 4.00.
        const QStringList expected{
            "||||||",
            "|_c_D8|20240120|200.00||16.00|-16.00",
            "_c_D8|_due_8||200.00||16.00|-16.00",
            "_due_8|_due_||200.00||16.00|-16.00",
            "_due_|_tot_||200.00||16.00|-16.00",
            "|_tot_|||||",
            "|_c_V8|20240105|50.00|4.00||4.00",
            "|_c_V8|20240110|100.00|8.00||12.00",
            "|_c_V8|20240125|-100.00|-8.00||4.00",
            "_c_V8|_rec_8||50.00|4.00||4.00",
            "_rec_8|_rec_||50.00|4.00||4.00",
            "_rec_|_tot_||50.00|4.00||4.00",
            "|_tot_|||||",
            "_tot_||||4.00|16.00|-12.00",
        };
        QCOMPARE(lines, expected);
        // The unknown code is reported on its cell.
        QVERIFY(!RowMessages(book.document, logic->GetTabMovimenti(), 4).isEmpty());

        // Without the transactions only the totals and their blank rows, with the same amounts.
        params.includiMov = false;
        QVERIFY(logic->CreateVatSummaryTable(params));
        // The 14 lines above less the 4 transactions. The pointer was taken before this second
        // call, so the table has to be refilled in place.
        QCOMPARE(report->GetRowCount(), 10);
        QCOMPARE(report->GetRighe().At(9).GetCampo(VatReport::VatBalance), QStringLiteral("-12.00"));
    }

    // The Budget table of the kind, once; not undoable, so the document is offered for saving.
    void budgetTable()
    {
        QVERIFY(m_globals->ok);
        Book book(100);
        QVERIFY(!book.logic->GetTabBudget());
        // Cleared first, so that the modified state checked below can come from AddBudgetTable
        // alone.
        book.document->SetModified(false);
        book.logic->AddBudgetTable();
        QVERIFY(book.document->IsModified());
        KDTabDati *budget = book.logic->GetTabBudget();
        QVERIFY(budget);
        QCOMPARE(book.document->GetTabDati(kiv::tab::Budget), budget);
        QVERIFY(HasColumn(budget, Transactions::AccountDebit));
        QVERIFY(book.logic->GetDatiBaseConta().ConTabBudget);
        book.logic->AddBudgetTable();
        // The same pointer after a second call shows that the existing table was kept and not
        // replaced.
        QCOMPARE(book.logic->GetTabBudget(), budget);
    }

private:
    // Depends on m_dir, so it is valid from init to cleanup and gives a different folder in each
    // test.
    QString Target() const { return m_dir->filePath(QStringLiteral("out.export")); }

    std::unique_ptr<Globals> m_globals;
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_opened;
    kiv::LocalFileOpener m_previousOpener;
};

// The moc output is included below because the class with Q_OBJECT is declared in a source file,
// and it has to come after the class.
QTEST_MAIN(TestDocCommands)

#include "tst_doccommands.moc"
