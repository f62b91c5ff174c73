// File-version upgrades of a double-entry document: which step groups run for which saved
// versions, the steps the tests can see, the exchange-rate check of files up to 7.0.0 and
// the credit-card columns of converted files. The old files are the fixture of cardfixture.h
// taken back to what an old version wrote (columns and views removed, versions stamped).
#include "columnids.h"
#include "contdoppia.h"

#include "appglobals.h"
#include "cardfixture.h"
#include "classelistapreferiti.h"
#include "cprogrversion.h"
#include "ipreferiti.h"
#include "reportbilancioopzioni.h"
#include "reportbilancioopzioni2_versione6.h"
#include "reportbilanciopergruppi_parametri.h"
#include "filecartella.h"
#include "kivcartmgr.h"
#include "tipofile.h"
#include "gruppiapplicazioni.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace kiv::col;
using namespace cardtest;

namespace {

// Section of the system table that holds the favourites. The renaming test and the favourites test
// both look here for keys the upgrade has written.
const QString kPref = QStringLiteral("PREFERITI");

// Both versions are set together because the upgrade looks at both of them. Stamping one alone
// would leave the other at whatever the fixture book carries, and a step group could then run for
// the wrong reason.
void Stamp(KivCartella *document, const char *maxSaved, const char *lastSaved)
{
    document->SetVersionMaxSaved(QString::fromLatin1(maxSaved));
    document->SetVersionLastSaved(QString::fromLatin1(lastSaved));
}

// A null table counts as a table without the column, so callers need no check of their own. The
// search covers the field list and not the views.
bool Has(const KDTabDati *table, int column)
{
    return table && table->GetStruttura().GetColonne().HasColumn(column);
}

void DropColumn(KDTabDati *table, int column)
{
    // The structure is changed in a local copy and handed back as a whole. Without the
    // SetStruttura call the table would keep its old columns.
    StruTabella structure = table->GetStruttura();
    structure.RemoveColumnAll(column);
    table->SetStruttura(structure);
}

// Plants a column that an old file could have carried. Heading, type and width are arbitrary,
// since the tests that use it look for the column by its number.
void AddColumn(KDTabDati *table, int column)
{
    StruTabella structure = table->GetStruttura();
    structure.InsertColumnAfterAll(TipoDefCampo(QStringLiteral("Old"), column,
                                                TipoDatoCampo(TipoDatoCampo::Text), 100),
                                   0);
    table->SetStruttura(structure);
}

// Counts instead of asking HasColumn, which answers true for one column as well as for two. A step
// that inserts its column again on a second run gives 2 here.
int CountColumn(const KDTabDati *table, int column)
{
    const StruVista &list = table->GetStruttura().GetColonne();
    int count = 0;
    for (int i = 0; i < list.GetCount(); ++i)
        count += list.At(i).Number == column;
    return count;
}

// Turns the collected messages into short keys of the form id@row/column, for example
// CambiMsg::MOLTNONCOMPATIBILE@1/1013. The wording is left out, so a changed text does not break a
// test, while the order of the list still counts in a QCOMPARE.
QStringList MessageKeys()
{
    QStringList keys;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (const qulonglong id : messages->GetMessageIds()) {
        const MsgMgrMessage message = messages->GetMessage(id);
        keys << QStringLiteral("%1@%2/%3").arg(message.msgId).arg(message.row).arg(message.column);
    }
    return keys;
}

} // namespace

// QtTest calls init and cleanup around each data row, so no row sees the tables, messages or
// versions of the one before it. The Accounting book is a local of the test function and is
// therefore destroyed before cleanup deletes the globals it was built on.
class TestUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        QVERIFY(CreateAppGlobals());
        // Display is switched off but the messages are still collected, which is what MessageKeys
        // reads.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        // Puts an empty registration under the ContDoppia group once the globals are gone. The
        // next init calls RegisterContDoppia again before a book is built.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    void stepGroups_data()
    {
        QTest::addColumn<QString>("maxSaved");
        QTest::addColumn<QString>("lastSaved");
        // The three flags say whether the group is expected to run, and each is checked by the
        // trace that group leaves in the tables.
        QTest::addColumn<bool>("group5");
        QTest::addColumn<bool>("group6");
        QTest::addColumn<bool>("group7");
        // A group is skipped only when both versions are above its limit.
        QTest::newRow("6.9.5 / 5.0.0") << "6.9.5" << "5.0.0" << true << true << true;
        // A limit belongs to its group: at exactly 7.0.0 the third group still runs, while the
        // second is already over.
        QTest::newRow("7.0.0 / 7.0.0") << "7.0.0" << "7.0.0" << false << false << true;
        // One old version is enough to start a group. Here 5.9.1 as last saved version brings in
        // the second group although the highest version is 8.0.0, but it is already above the
        // limit of the first.
        QTest::newRow("8.0.0 / 5.9.1") << "8.0.0" << "5.9.1" << false << true << true;
        // The mirror case, with the old version on the other side. Together with the row before it
        // this places the limit of the first group: 5.9.0 still runs it and 5.9.1 does not.
        QTest::newRow("5.9.0 / 8.0.0") << "5.9.0" << "8.0.0" << true << true << true;
        QTest::newRow("8.0.0 / 8.0.0") << "8.0.0" << "8.0.0" << false << false << false;
    }
    void stepGroups()
    {
        QFETCH(QString, maxSaved);
        QFETCH(QString, lastSaved);
        Accounting book;
        QVERIFY(book.Fill());
        ContDoppia *logic = book.logic;
        // One trace per group: the old Totals column 1350 (5.x), the missing DocType (6.x),
        // the missing Disable of Accounts (7.x).
        AddColumn(logic->GetTabTotali(), 1350);
        DropColumn(logic->GetTabMovimenti(), Transactions::DocType);
        DropColumn(logic->GetTabConti(), Accounts::Disable);
        // The versions are stamped after the traces are planted and directly before the upgrade,
        // so nothing in the setup comes between them and the choice of groups.
        book.document->SetVersionMaxSaved(maxSaved);
        book.document->SetVersionLastSaved(lastSaved);
        logic->UpgradeDocument();
        // This trace works the other way round from the next two: the first group removes a
        // column, so the group ran when 1350 is gone. The other groups add the column that was
        // dropped.
        QTEST(!Has(logic->GetTabTotali(), 1350), "group5");
        QTEST(Has(logic->GetTabMovimenti(), Transactions::DocType), "group6");
        QTEST(Has(logic->GetTabConti(), Accounts::Disable), "group7");
        // In the rows where the second group is skipped the dropped column stays away, and there
        // is no definition or position to look at.
        if (Has(logic->GetTabMovimenti(), Transactions::DocType)) {
            // Added hidden, after DocProtocol, in the views too.
            const StruVista &list = logic->GetTabMovimenti()->GetStruttura().GetColonne();
            QVERIFY(!list.GetDefCampoById(Transactions::DocType).Visible);
            // Positions start at -1, which is no valid place in the list. The check asks for
            // direct neighbours, not merely for DocType somewhere after DocProtocol.
            int protocol = -1, docType = -1;
            QVERIFY(list.FindColumn(Transactions::DocProtocol, protocol));
            QVERIFY(list.FindColumn(Transactions::DocType, docType));
            QCOMPARE(docType, protocol + 1);
        }
    }

    void renamingOnlyForSixZeroZero_data()
    {
        // The last saved version stays at 6.0.0 in all four rows, so the result depends on the
        // highest version alone. It is a match and not an upper limit: 5.9.9 is older and still
        // renames nothing. A missing third part counts as zero, which makes 6.0 equal to 6.0.0.
        QTest::addColumn<QString>("maxSaved");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("6.0") << "6.0" << true;
        QTest::newRow("6.0.0") << "6.0.0" << true;
        QTest::newRow("6.0.1") << "6.0.1" << false;
        QTest::newRow("5.9.9") << "5.9.9" << false;
    }
    void renamingOnlyForSixZeroZero()
    {
        QFETCH(QString, maxSaved);
        Accounting book;
        QVERIFY(book.Fill());
        KivCartella *document = book.document;
        // The system table has to exist before a key can be written into it.
        document->EnsureSystemTable();
        QVERIFY(document->SetSystemKey(QStringLiteral("<old/>"), QStringLiteral("REPORTAPP"),
                                       QStringLiteral("BilReport1"), QString()));
        document->SetVersionMaxSaved(maxSaved);
        document->SetVersionLastSaved(QStringLiteral("6.0.0"));
        book.logic->UpgradeDocument();
        QString renamedValue, oldValue;
        QFETCH(bool, renamed);
        // Looks under the new name first and under the old one next. Exactly one of the two
        // lookups may succeed, so the step has to move the entry: a copy that left the old key
        // behind would fail the second comparison.
        QCOMPARE(document->GetSystemKey(renamedValue, kPref,
                                        QStringLiteral("ReportEnhancedSemplice"), QString()),
                 renamed);
        QCOMPARE(document->GetSystemKey(oldValue, QStringLiteral("REPORTAPP"),
                                        QStringLiteral("BilReport1"), QString()),
                 !renamed);
        // Reads the value from whichever place was expected to hold it, so the text is checked for
        // the moved entry and for the untouched one.
        QCOMPARE(renamed ? renamedValue : oldValue, QStringLiteral("<old/>"));
    }

    void xmlNamesFromTemplateBefore505_data()
    {
        // The limit is exclusive: 5.0.4 takes the new names and 5.0.5 keeps its own.
        QTest::addColumn<QString>("maxSaved");
        QTest::addColumn<bool>("taken");
        QTest::newRow("5.0.4") << "5.0.4" << true;
        QTest::newRow("5.0.5") << "5.0.5" << false;
    }

    // Books saved before 5.0.5 carry older xml names: the table and its columns take those
    // of a new book of the same kind, in the field list and in every view.
    void xmlNamesFromTemplateBefore505()
    {
        QFETCH(QString, maxSaved);
        QFETCH(bool, taken);
        Accounting book;
        QVERIFY(book.Fill());
        KDTabDati *moves = book.logic->GetTabMovimenti();
        // The table name and a column name are set to older ones by hand, because the fixture book
        // is built with current names and would pass without any upgrade.
        moves->SetXmlName(QStringLiteral("Movimenti"));
        StruTabella structure = moves->GetStruttura();
        structure.SetColumnAttributeAll(Transactions::Description, TipoDefCampo::AttrXmlName,
                                        QStringLiteral("Descrizione"));
        moves->SetStruttura(structure);
        // The last saved version is 5.0.5 in both rows, so the highest version decides. The
        // temporary byte array lives until the end of this statement, which keeps the pointer
        // valid for the whole call.
        Stamp(book.document, maxSaved.toLatin1().constData(), "5.0.5");
        book.logic->UpgradeDocument();

        QCOMPARE(moves->GetXmlName(),
                 taken ? QStringLiteral("Transactions") : QStringLiteral("Movimenti"));
        const QString column = taken ? QStringLiteral("Description") : QStringLiteral("Descrizione");
        const StruTabella after = moves->GetStruttura();
        QCOMPARE(after.GetColonne().GetDefCampoById(Transactions::Description).XmlName, column);
        for (int v = 0; v < after.GetViewCount(); ++v) {
            const StruVista &view = after.ViewAt(v);
            // A view need not contain the column, and asking such a view for its definition would
            // say nothing about the upgrade.
            if (view.HasColumn(Transactions::Description))
                QCOMPARE(view.GetDefCampoById(Transactions::Description).XmlName, column);
        }
    }

    void negativeTaxableOfMinusCodes()
    {
        Accounting book;
        QVERIFY(book.Fill());
        KDTabDati *moves = book.logic->GetTabMovimenti();
        // Each row covers one reason to flip the sign or to leave it: a minus code with a positive
        // amount, a code without minus, an amount that is negative already, and a text that is no
        // number.
        FillTable(moves, {Row({{Transactions::Date, "20260301"},
                               {Transactions::VatCode, "-V8"},
                               {Transactions::VatTaxable, "100.00"}}),
                          Row({{Transactions::Date, "20260302"},
                               {Transactions::VatCode, "V8"},
                               {Transactions::VatTaxable, "100.00"}}),
                          Row({{Transactions::Date, "20260303"},
                               {Transactions::VatCode, "-V8"},
                               {Transactions::VatTaxable, "-40.00"}}),
                          // A taxable amount that is no number is left as it is.
                          Row({{Transactions::Date, "20260305"},
                               {Transactions::VatCode, "-V8"},
                               {Transactions::VatTaxable, "abc"}})});
        // The locked row is built apart because it needs its protection set. Its code and amount
        // are those of the first row, so the lock is the only thing that can keep its 100.00
        // positive.
        TipoRiga locked = Row({{Transactions::Date, "20260304"},
                               {Transactions::VatCode, "-V8"},
                               {Transactions::VatTaxable, "100.00"}});
        locked.SetProtezione(TipoRiga::PROT_BLOCCATA);
        // The row list is taken out, extended and written back. The locked row ends up last, at
        // index 4, although its date is earlier than that of the row before it, and the expected
        // list follows this order.
        ListaRighe rows = moves->GetRighe();
        rows.AppendRiga(locked, true);
        moves->SetRighe(rows);

        Stamp(book.document, "5.0.4", "5.0.4");
        const QStringList expected = {"-100.00", "100.00", "-40.00", "abc", "100.00"};
        // The second pass starts from -100.00. A step that negated the amount without looking at
        // its sign would bring it back to 100.00 here.
        for (int run = 0; run < 2; ++run) {
            book.logic->UpgradeDocument();
            QStringList taxable;
            for (int i = 0; i < moves->GetRowCount(); ++i)
                taxable << moves->GetRighe().At(i).GetCampo(Transactions::VatTaxable);
            QCOMPARE(taxable, expected);
        }
    }

    void incomeStatementHeadingsBefore507_data()
    {
        // The highest version is fixed at 5.0.0 in the test, so the last saved version makes the
        // difference. The limit is exclusive: 5.0.6 copies and 5.0.7 does not.
        QTest::addColumn<QString>("lastSaved");
        QTest::addColumn<bool>("copied");
        QTest::newRow("5.0.6") << "5.0.6" << true;
        QTest::newRow("5.0.0") << "5.0.0" << true;
        QTest::newRow("5.0.7") << "5.0.7" << false;
        QTest::newRow("5.1.0") << "5.1.0" << false;
    }

    // Old books printed the income statement under the balance sheet's headings: the upgrade
    // gives the income statement those headings, and leaves the rest of the options alone.
    void incomeStatementHeadingsBefore507()
    {
        QFETCH(QString, lastSaved);
        QFETCH(bool, copied);
        Accounting book;
        QVERIFY(book.Fill());
        ReportBilancioOpzioni options(book.document);
        // The two pairs of headings are given different texts on purpose. With equal ones, a copy
        // from the balance sheet to the income statement could not be told from no copy at all.
        options.csInt_CurrentBil = QStringLiteral("31.12.2025");
        options.csInt_PrecBil = QStringLiteral("31.12.2024");
        options.csInt_CurrentCE = QStringLiteral("Year 2025");
        options.csInt_PrecCE = QStringLiteral("Year 2024");
        options.csInt_CurrentBilPeriodo = QStringLiteral("Period");
        options.ScriviInContCampo(book.logic->Variabili(), 0);
        // A key that does not read back as it stands (a text where the last page number is
        // kept) is not the upgrade's to rewrite.
        book.logic->Variabili().SetString(1, QStringLiteral("marker"));
        // Snapshot of the whole field after all the setup, used to compare the case in which
        // nothing may be written.
        const ContCampo before = book.logic->Variabili();

        book.document->SetVersionMaxSaved(QStringLiteral("5.0.0"));
        book.document->SetVersionLastSaved(lastSaved);
        book.logic->UpgradeDocument();

        ReportBilancioOpzioni after(book.document);
        // Read from the same index 0 that the options were written to, into a fresh object, so the
        // values come from the stored field and not from the object filled above.
        after.LeggiDaContCampo(book.logic->Variabili(), 0);
        QCOMPARE(after.csInt_CurrentBil, QStringLiteral("31.12.2025"));
        QCOMPARE(after.csInt_PrecBil, QStringLiteral("31.12.2024"));
        QCOMPARE(after.csInt_CurrentCE,
                 copied ? QStringLiteral("31.12.2025") : QStringLiteral("Year 2025"));
        QCOMPARE(after.csInt_PrecCE,
                 copied ? QStringLiteral("31.12.2024") : QStringLiteral("Year 2024"));
        QCOMPARE(after.csInt_CurrentBilPeriodo, QStringLiteral("Period"));
        QCOMPARE(book.logic->Variabili()[1], QStringLiteral("marker"));
        // When no heading is copied the stored field must be identical as a whole. This also
        // catches a step that reads the options and writes them back in a different form.
        if (!copied)
            QVERIFY(book.logic->Variabili() == before);
    }

    void historyViewOfExchangeRates()
    {
        Accounting book;
        QVERIFY(book.Fill());
        KDTabDati *rates = book.logic->GetTabCambi();
        QVERIFY(rates);
        StruTabella structure = rates->GetStruttura();
        structure.RemoveView(13);
        rates->SetStruttura(structure);
        // Counted after the removal, so the upgrade is expected to bring exactly one more.
        const int views = rates->GetStruttura().GetViewCount();
        // The new view is expected at index 1, directly behind the first view, so there has to be
        // a first one.
        QVERIFY(views >= 1);

        Stamp(book.document, "7.0.3", "7.0.3");
        book.logic->UpgradeDocument();
        const StruTabella &after = rates->GetStruttura();
        QCOMPARE(after.GetViewCount(), views + 1);
        QCOMPARE(after.ViewNumberAt(1, false), 13);
        QCOMPARE(after.ViewAt(1).Name, QStringLiteral("History"));
        QCOMPARE(after.ViewAt(1).XmlName, QStringLiteral("History"));
        QVERIFY(after.ViewAt(1).GetDefCampoById(ExchangeRates::Date).Visible);

        // Now it has a view 13: a second run keeps it and adds none.
        book.logic->UpgradeDocument();
        // The structure is fetched again from the table, so the count is the one after the second
        // run.
        QCOMPARE(rates->GetStruttura().GetViewCount(), views + 1);
    }

    void invoiceColumnNamesBefore705()
    {
        Accounting book;
        QVERIFY(book.Fill());
        KDTabDati *movements = book.logic->GetTabMovimenti();
        // Precondition: without the invoice column in the fixture there would be nothing to
        // rename.
        QVERIFY(Has(movements, Transactions::DocInvoice));
        StruTabella structure = movements->GetStruttura();
        // Sets all five texts to old values. A step that refreshed some of them and forgot another
        // would leave a visible remainder, such as the second header line.
        for (const auto &attribute :
             {qMakePair(int(TipoDefCampo::AttrHeader1), QStringLiteral("Fattura")),
              qMakePair(int(TipoDefCampo::AttrHeader2), QStringLiteral("old line")),
              qMakePair(int(TipoDefCampo::AttrDescription), QStringLiteral("Old invoice")),
              qMakePair(int(TipoDefCampo::AttrName), QStringLiteral("Fattura")),
              qMakePair(int(TipoDefCampo::AttrXmlName), QStringLiteral("Fattura"))})
            structure.SetColumnAttributeAll(Transactions::DocInvoice, attribute.first,
                                            attribute.second);
        movements->SetStruttura(structure);

        // 7.0.4 is the last version before the limit in the name of this test.
        Stamp(book.document, "7.0.4", "7.0.4");
        book.logic->UpgradeDocument();
        // Every name of the column is the catalogue's, in the field list and in every view;
        // the catalogue's text has no second header line.
        const StruTabella &after = movements->GetStruttura();
        // Collects the definition from the field list together with those of the views that show
        // the column, so one loop can hold them all to the same texts.
        QVector<TipoDefCampo> definitions = {
            after.GetColonne().GetDefCampoById(Transactions::DocInvoice)};
        for (int i = 0; i < after.GetViewCount(); ++i)
            if (after.ViewAt(i).HasColumn(Transactions::DocInvoice))
                definitions << after.ViewAt(i).GetDefCampoById(Transactions::DocInvoice);
        // More than one entry means that at least one view was collected. Otherwise the loop would
        // check the field list alone and the views would go untested.
        QVERIFY(definitions.size() > 1);
        for (const TipoDefCampo &definition : definitions) {
            QCOMPARE(definition.XmlName, QStringLiteral("DocInvoice"));
            QCOMPARE(definition.Header1, QStringLiteral("Invoice"));
            // The old second line has to be emptied, not just left alone when the new text has
            // none.
            QCOMPARE(definition.Header2, QString());
            QCOMPARE(definition.Description, QStringLiteral("Invoice number"));
        }
    }

    void oldExchangeRates_data()
    {
        // A rate is reported when both conditions hold: its multiplier is not 1 and its currency
        // is in use. Each of the other two rows takes away one of them.
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<bool>("reported");
        // The fixture's account 1010 is kept in EUR with an opening of EUR 100.00.
        QTest::newRow("100, used") << "100" << "EUR" << true;
        QTest::newRow("1, used") << "1" << "EUR" << false;
        QTest::newRow("100, unused") << "100" << "USD" << false;
    }
    void oldExchangeRates()
    {
        QFETCH(QString, multiplier);
        QFETCH(QString, currency);
        QFETCH(bool, reported);
        Accounting book;
        QVERIFY(book.Fill());
        KDTabDati *rates = book.logic->GetTabCambi();
        // The first rate is a control with multiplier 1. The second, at row index 1, is the one
        // under test and gets its currency and multiplier from the data row below.
        FillTable(rates, {Row({{ExchangeRates::Currency, "GBP"},
                               {ExchangeRates::CurrencyReference, "CHF"},
                               {ExchangeRates::Multiplier, "1"},
                               {ExchangeRates::Rate, "1.1"}}),
                          Row({{ExchangeRates::CurrencyReference, "CHF"},
                               {ExchangeRates::Rate, "1.5"}})});
        rates->SetCampo(1, ExchangeRates::Currency, currency);
        rates->SetCampo(1, ExchangeRates::Multiplier, multiplier);
        book.document->EnsureSystemTable();
        book.document->ScriviDatiBase();
        // Filling the tables and writing the base data may mark the document and leave messages.
        // Both are reset here, so that what is found afterwards comes from the check itself.
        book.document->SetModified(false);
        ToolMgr::GetMsgMgr()->ClearList();
        Stamp(book.document, "7.0.0", "7.0.0");

        // The return value is true whether or not a rate is reported, so a caller cannot tell the
        // cases apart by it. The difference lies in the messages, the stored key and the modified
        // mark.
        QVERIFY(book.logic->CheckOldExchangeRates());
        QString stored;
        // The result of the lookup is not tested because the key may be absent. The text then
        // stays empty and counts as not set in the comparison below.
        book.document->GetSystemKey(stored, QStringLiteral("CONTADATIBASE"),
                                    QStringLiteral("CONTAVALORI"),
                                    QStringLiteral("DeveRicalcolareTutto"));
        if (reported) {
            // Two messages belong to one incompatible rate: a general one without a row, shown as
            // -1/0, and one that points to row 1. The control rate at row 0 gets none.
            QCOMPARE(MessageKeys(), QStringList({"CambiMsg::CAMBINONCOMPATIBILI@-1/0",
                                                 "CambiMsg::MOLTNONCOMPATIBILE@1/1013"}));
            // Besides reporting, the check stores a mark in the system table, and the document
            // counts as modified because of it.
            QCOMPARE(stored, QStringLiteral("1"));
            QVERIFY(book.document->IsModified());
        } else {
            QCOMPARE(MessageKeys(), QStringList());
            QVERIFY(stored != QLatin1String("1"));
            QVERIFY(!book.document->IsModified());
        }

        // A file saved after 7.0.0 is not checked.
        ToolMgr::GetMsgMgr()->ClearList();
        // The rates are unchanged from the check above, so with the reported row only the new
        // version explains the silence.
        Stamp(book.document, "7.0.1", "7.0.1");
        QVERIFY(book.logic->CheckOldExchangeRates());
        QCOMPARE(MessageKeys(), QStringList());
    }

    void vatAmountTypeFlag_data()
    {
        QTest::addColumn<bool>("withColumn");
        QTest::newRow("with 1131") << true;
        QTest::newRow("without 1131") << false;
    }
    void vatAmountTypeFlag()
    {
        QFETCH(bool, withColumn);
        Accounting book;
        QVERIFY(book.Fill());
        // Adds the column if the fixture lacks it and then drops it where the test wants it gone.
        // Either starting state of the fixture gives the same two cases.
        if (!Has(book.logic->GetTabMovimenti(), Transactions::VatAmountType))
            AddColumn(book.logic->GetTabMovimenti(), Transactions::VatAmountType);
        if (!withColumn)
            DropColumn(book.logic->GetTabMovimenti(), Transactions::VatAmountType);
        book.logic->DatiBaseConta().utenteModificaIvaImportoBaseIs = true;
        // At 8.0.0 none of the three step groups runs, as stepGroups shows. The flag must still be
        // cleared when the column is missing, so this step does not depend on the saved versions.
        Stamp(book.document, "8.0.0", "8.0.0");
        book.logic->UpgradeDocument();
        QCOMPARE(book.logic->GetDatiBaseConta().utenteModificaIvaImportoBaseIs, withColumn);
    }

    void creditCardColumnsOnce()
    {
        Accounting book;
        QVERIFY(book.Fill());
        ContDoppia *logic = book.logic;
        // The same two column numbers are used in all three tables, which is why the Transactions
        // constants serve for the VAT summary and the account card as well.
        const QVector<KDTabDati *> tables = {logic->GetTabMovimenti(), logic->GetTabRiassuntoIva(),
                                             logic->GetTabSchedaConto()};
        for (KDTabDati *table : tables) {
            QVERIFY(table);
            // The columns are dropped first in case the fixture already has them. Otherwise the
            // test would pass on columns that the call under test never added.
            DropColumn(table, Transactions::VatPercentCC);
            DropColumn(table, Transactions::VatCommissionCC);
        }
        // Called twice in a row, since the second call has to notice the columns of the first. The
        // count of 1 below fails if it inserts them again.
        logic->AddCreditCardColumns();
        logic->AddCreditCardColumns();
        for (KDTabDati *table : tables) {
            QCOMPARE(CountColumn(table, Transactions::VatPercentCC), 1);
            QCOMPARE(CountColumn(table, Transactions::VatCommissionCC), 1);
            const StruVista &list = table->GetStruttura().GetColonne();
            const TipoDefCampo percent = list.GetDefCampoById(Transactions::VatPercentCC);
            const TipoDefCampo commission = list.GetDefCampoById(Transactions::VatCommissionCC);
            QVERIFY(!percent.Visible);
            QVERIFY(percent.System);
            QCOMPARE(percent.Header1, QStringLiteral("%CC"));
            QCOMPARE(percent.DatoCampo.Decimals(), 2);
            QVERIFY(commission.Protected);
            QCOMPARE(commission.Header1, QStringLiteral("Comm. CC"));
            int p = -1, c = -1;
            QVERIFY(list.FindColumn(Transactions::VatPercentCC, p));
            QVERIFY(list.FindColumn(Transactions::VatCommissionCC, c));
            // The commission column stands directly behind the percentage, in all three tables.
            QCOMPARE(c, p + 1);
        }
    }

    void favouritesKeepTheirText()
    {
        Accounting book;
        QVERIFY(book.Fill());
        KivCartella *document = book.document;
        document->EnsureSystemTable();
        // The text holds markup, a letter outside ASCII and the euro sign, which Latin-1 does not
        // have. A step that passed the value through a narrower encoding or parsed it as xml would
        // change it.
        const QString text = QStringLiteral("<p><town>Z\u00fcrich \u20ac</town></p>");
        // This key differs from its new name in one capital letter, while the next one already has
        // the right name and must come through with its text intact.
        QVERIFY(document->SetSystemKey(text, kPref, QStringLiteral("Archiviaexcel"), QString()));
        QVERIFY(document->SetSystemKey(text, kPref, QStringLiteral("SchedaConto"), QString()));
        Stamp(document, "6.0.8", "6.0.8");
        book.logic->UpgradeDocument();
        QString value;
        QVERIFY(document->GetSystemKey(value, kPref, QStringLiteral("ArchiviaExcel"), QString()));
        QCOMPARE(value, text);
        // The old row stays.
        QVERIFY(document->GetSystemKey(value, kPref, QStringLiteral("Archiviaexcel"), QString()));
        QVERIFY(document->GetSystemKey(value, kPref, QStringLiteral("SchedaConto"), QString()));
        QCOMPARE(value, text);
    }

    // The last settings of the enhanced report by groups of version 6 become the composition
    // "From Kivano 6" of the report by groups, once, whatever the number of runs.
    void enhancedGroupsOfVersion6_data()
    {
        // The conversion needs both an old enough version and a stored list of old favourites. The
        // second and third rows each lack one of the two.
        QTest::addColumn<QString>("maxSaved");
        QTest::addColumn<bool>("withOldList");
        QTest::addColumn<bool>("converted");
        QTest::newRow("6.5.0") << "6.5.0" << true << true;
        QTest::newRow("7.0.0") << "7.0.0" << true << false;
        QTest::newRow("no old list") << "6.5.0" << false << false;
    }
    void enhancedGroupsOfVersion6()
    {
        QFETCH(QString, maxSaved);
        QFETCH(bool, withOldList);
        QFETCH(bool, converted);
        Accounting book;
        QVERIFY(book.Fill());
        KivCartella *document = book.document;
        document->EnsureSystemTable();
        const QString name = QStringLiteral("From Kivano 6");
        {
            // A composition of that name already there gives the fields the old settings do
            // not hold.
            IPreferiti store = book.logic->GetPreferiti(QStringLiteral("ReportEnhancedGruppiJC"));
            ReportBilancioPerGruppi_Parametri earlier(document, 15000);
            earlier.csIntestazione4Periodo = QStringLiteral("by quarter");
            // Marks a field that the old settings do hold. It is overwritten with Bilancio 2005
            // when the conversion runs and still reads replaced when it does not.
            earlier.csIntestazione1 = QStringLiteral("replaced");
            QVERIFY(store.SalvaPreferito(name, earlier));
            // The composition has to be stored before the block ends, because the upgrade and the
            // later checks read it through store objects of their own.
            QVERIFY(store.Salva(false));
        }
        ReportBilancioOpzioni2_Versione6 old(document);
        old.conData = true;
        old.conNumeriPagina = true;
        old.csIntestazione1 = QStringLiteral("Bilancio 2005");
        old.csIntestazione3 = QStringLiteral("Muster SA");
        old.parametriReport.SetTestoFlags(QStringLiteral("XL"));
        // Without the list the old settings exist in this object alone and never reach the
        // document, so the upgrade finds nothing to convert.
        if (withOldList) {
            ClasseListaPreferiti list;
            list.SalvaFavorito(QStringLiteral("Bilancio"), old);
            QVERIFY(list.SalvaInSyskey(document, QStringLiteral("ReportEnhancedGruppi")));
        }
        document->SetVersionMaxSaved(maxSaved);
        document->SetVersionLastSaved(maxSaved);
        for (int run = 0; run < 2; ++run) {
            book.logic->UpgradeDocument();
            const IPreferiti store =
                book.logic->GetPreferiti(QStringLiteral("ReportEnhancedGruppiJC"));
            // The list must hold this one name after either run. A conversion that added a
            // composition instead of merging into the existing one would show up as a second
            // entry.
            QCOMPARE(store.GetListaPreferiti(), QStringList{name});
            ReportBilancioPerGruppi_Parametri read(document, 15000);
            QVERIFY(store.GetParametriPreferito(name, read));
            QCOMPARE(read.csIntestazione4Periodo, QStringLiteral("by quarter"));
            if (!converted) {
                QCOMPARE(read.csIntestazione1, QStringLiteral("replaced"));
                // Without conversion the composition still asks for its settings dialog, whereas a
                // converted one has the mark switched off, as checked further down.
                QVERIFY(read.apriDialogoImpostazioni);
                continue;
            }
            QCOMPARE(read.csIntestazione1, QStringLiteral("Bilancio 2005"));
            QCOMPARE(read.csIntestazione3, QStringLiteral("Muster SA"));
            QVERIFY(read.conData);
            QVERIFY(read.conNumeriPagina);
            QVERIFY(!read.conPaginaIniziale);
            QVERIFY(!read.apriDialogoImpostazioni);
            // The flags come back as one text separated by semicolons. Splitting it makes the
            // check independent of their order and of further flags. XL was set in the old
            // settings, and XE is expected although the test did not set it.
            const QStringList flags = read.parametriReport.GetTestoFlags().split(QLatin1Char(';'));
            QVERIFY(flags.contains(QStringLiteral("XL")));
            QVERIFY(flags.contains(QStringLiteral("XE")));
            // The columns the old settings implied: percentages and foreign amounts on.
            QStringList columns;
            // Joins section and column into one text each, so that a single comparison covers the
            // choice of columns and their order. The foreign amount is expected in the BALANCE
            // section and not in PL.
            for (const ColonnaReport &column : read.parametriColonne.colonne)
                columns << column.grColonna + QLatin1Char(' ') + column.idColonna;
            QCOMPARE(columns, (QStringList{"BALANCE VIRTUAL_DESCRIPTION",
                                           "BALANCE ACTUAL_FOREIGNCURRENCY", "BALANCE ACTUAL",
                                           "BALANCE ACTUAL_ROWPERCENTAGE", "PL VIRTUAL_DESCRIPTION",
                                           "PL ACTUAL", "PL ACTUAL_ROWPERCENTAGE",
                                           "NOTES VIRTUAL_DESCRIPTION"}));
        }
    }

    // The ordinary open of a file last saved by 7.0.3 upgrades it; saved again it records
    // this program's version, and a second open finds nothing left to change.
    void upgradeInsideTheOpen()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = TipoFile::NormalizzaPath(dir.filePath(QStringLiteral("old.ac2")));
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        {
            // The book lives in its own block, so it is gone before the file is changed on disk
            // and opened again.
            Accounting book;
            QVERIFY(book.Fill());
            StruTabella structure = book.logic->GetTabCambi()->GetStruttura();
            structure.RemoveView(13);
            book.logic->GetTabCambi()->SetStruttura(structure);
            QVERIFY(FileCartella::SaveAs(*book.document, path, false, false));
        }
        // The writer records this program's version; the fixture takes it back to 7.0.3 (a
        // text of the same length, so every record keeps its size).
        const QString current = GetProgramVersionString();
        const QString old = QStringLiteral("7.0.3");
        // The replacement below works on raw bytes. A text of another length would shift all that
        // follows it in the file.
        QCOMPARE(current.size(), old.size());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        // Records store texts as UTF-16 units, each complemented, little-endian.
        const auto stored = [](const QString &text) {
            QByteArray out;
            for (const QChar c : text) {
                // The complement is computed as an int and cut back to 16 bits. The digit 7 is
                // 0x0037, its complement 0xFFC8, and it is written as the bytes C8 FF.
                const quint16 unit = static_cast<quint16>(~c.unicode());
                out.append(static_cast<char>(unit & 0xFF));
                out.append(static_cast<char>(unit >> 8));
            }
            return out;
        };
        const QByteArray from = stored(current);
        const QByteArray to = stored(old);
        // If the encoding above did not match the writer's, nothing would be replaced, and the
        // test would go on with a file that is not old at all.
        QVERIFY(bytes.contains(from));
        // Replaces all occurrences, so wherever the file records the current version it now says
        // 7.0.3.
        bytes.replace(from, to);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();

        KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY(opened);
        // The upgrade has already run at this point, yet the document still reports the version it
        // was read with. The new version is recorded by the save further down.
        QCOMPARE(opened->GetVersionLastSaved(), old);
        auto *logic = qobject_cast<ContDoppia *>(opened->GetAction());
        QVERIFY(logic && logic->GetTabCambi());
        // The view removed before the first save is back at index 1, though the test never calls
        // UpgradeDocument itself: the open did it.
        StruTabella after = logic->GetTabCambi()->GetStruttura();
        QCOMPARE(after.ViewNumberAt(1, false), 13);
        QCOMPARE(after.ViewAt(1).Name, QStringLiteral("History"));
        // Kept as a plain number because the document it comes from is released before the
        // comparison.
        const int views = after.GetViewCount();
        QVERIFY(FileCartella::SaveAs(*opened, path, false, false));
        manager->Release(opened, false);

        KivCartella *again = manager->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY(again);
        QCOMPARE(again->GetVersionLastSaved(), current);
        QCOMPARE(again->GetVersionMaxSaved(), current);
        auto *second = qobject_cast<ContDoppia *>(again->GetAction());
        QVERIFY(second);
        // One view more would mean that the second open had added the history view again.
        QCOMPARE(second->GetTabCambi()->GetStruttura().GetViewCount(), views);
        // An open that changes nothing must not leave the document modified.
        QVERIFY(!again->IsModified());
        manager->Release(again, false);
    }

    // Seeded books of transactions, some with a minus code: the upgrade only turns the
    // positive taxable amounts of unlocked minus rows negative, leaves every other value, and
    // a second run changes nothing.
    void generatedBooks_data()
    {
        QTest::addColumn<uint>("seed");
        // The seeds are fixed and serve as row names, so a failing book can be built again.
        for (const uint seed : {1u, 7u, 20261214u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void generatedBooks()
    {
        QFETCH(uint, seed);
        Accounting book;
        QVERIFY(book.Fill());
        KDTabDati *moves = book.logic->GetTabMovimenti();
        // The engine gives the same numbers everywhere for a given seed, but the distributions may
        // differ between standard libraries. The test therefore works out its expectations from
        // the generated rows and holds no fixed results.
        std::mt19937 random(seed);
        // Amounts in hundredths, from -500.00 to 999.99, so that rows which are negative from the
        // start also occur.
        std::uniform_int_distribution<int> cents(-50000, 99999);
        std::uniform_int_distribution<int> pick(0, 3);
        // The minus code stands twice in the list, which gives it to about half of the rows. An
        // empty code is the case without VAT.
        const char *codes[] = {"V8", "-V8", "", "-V8"};
        ListaRighe rows;
        for (int i = 0; i < 200; ++i) {
            TipoRiga row;
            row.SetCampo(Transactions::Date, QStringLiteral("20260105"));
            row.SetCampo(Transactions::AccountDebit, QStringLiteral("4000"));
            row.SetCampo(Transactions::AccountCredit, QStringLiteral("2000"));
            const int amount = cents(random);
            // Zero becomes an empty cell, which the upgrade must leave empty. Otherwise the
            // hundredths are written with two decimals: -4205 gives -42.05.
            const QString text = amount == 0 ? QString()
                                             : QString::number(amount / 100.0, 'f', 2);
            row.SetCampo(Transactions::Amount, text);
            row.SetCampo(Transactions::VatTaxable, text);
            row.SetCampo(Transactions::VatCode, QLatin1String(codes[pick(random)]));
            // Locks about one row in four, whatever its code or amount.
            if (pick(random) == 0)
                row.SetProtezione(TipoRiga::PROT_BLOCCATA);
            rows.AppendRiga(row, true);
        }
        moves->SetRighe(rows);
        Stamp(book.document, "5.0.0", "5.0.0");
        book.logic->UpgradeDocument();
        const ListaRighe once = moves->GetRighe();
        QCOMPARE(once.GetCount(), rows.GetCount());
        for (int i = 0; i < rows.GetCount(); ++i) {
            const TipoRiga &before = rows.At(i);
            // A copy, because the taxable amount is overwritten further down while the list has to
            // stay intact for the last comparison.
            TipoRiga after = once.At(i);
            const QString taxable = before.GetCampo(Transactions::VatTaxable);
            // Works out from the original row whether the sign must change. An unlocked row with
            // -V8 and 42.05 is expected to become -42.05, while -42.05 or an empty cell stays as
            // it is.
            const bool flips = before.GetProtezione() != TipoRiga::PROT_BLOCCATA &&
                               before.GetCampo(Transactions::VatCode).startsWith(QLatin1Char('-')) &&
                               !taxable.isEmpty() && !taxable.startsWith(QLatin1Char('-'));
            QCOMPARE(after.GetCampo(Transactions::VatTaxable),
                     flips ? QLatin1Char('-') + taxable : taxable);
            // The debit side of each row still equals its credit side.
            QCOMPARE(after.GetCampo(Transactions::Amount), before.GetCampo(Transactions::Amount));
            // With the old taxable amount put back, the row must equal the original in all its
            // fields. This catches a change in any field that is not compared by name.
            after.SetCampo(Transactions::VatTaxable, taxable);
            QVERIFY(after.CampiValori() == before.CampiValori());
        }
        // The second run starts from rows that are already negative where they should be, so the
        // list must come out equal to the one kept after the first.
        book.logic->UpgradeDocument();
        QVERIFY(moves->GetRighe() == once);
    }
};

// Supplies a main function with a core application and no graphical one. The moc output is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
