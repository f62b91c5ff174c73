/*
 * Checks how the basic data of an accounting file travels between the ContaDatiBase record in
 * memory, the system-key rows that store it and the tables whose columns depend on it. The tests
 * work on fresh TestAccountingFile fixtures: they change the live record through DatiBaseConta(),
 * or pass an edited copy to ApplyFileProperties, and then look at the record, the stored rows or
 * the column headers. FillStoredFields supplies the record for the storage tests, while Structure
 * and SecondHeader build and inspect the table views. Tests that go through the document's store
 * call EnsureSystemTable first, and tables are added before AttachDataUnits.
 */
#include "columnids.h"
#include "contbasefixture.h"
#include "gruppoundo.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "listarighe.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"

#include <QTest>

using namespace kiv::col;

namespace {

// First part of the key under which the basic data is stored; a group such as DIVISA and a key
// name complete it. The print setting maps use the section CONTBASE instead.
const QString Section = QStringLiteral("CONTADATIBASE");

// A record whose every stored field differs from its value at construction, so a field that
// is not written or not read back shows up in the comparison.
void FillStoredFields(ContaDatiBase &d)
{
    // A new stored field needs a line here as well, otherwise the round trip compares two default
    // values and passes even if the field is never written.
    d.ConIndirizziInTabConti = true;
    d.ConCentriDiCosto = true;
    d.ConColonneDatev = true;
    d.ConDivisa2 = true;
    d.ConTabBudget = true;
    d.DataInizio = QStringLiteral("20260101");
    d.DataFine = QStringLiteral("20261231");
    d.BloccoRegistrazioni_ActualDate = QStringLiteral("20260630");
    d.BloccoRegistrazioni_Pw = QStringLiteral("lock entry");
    // This flag, CambioValidoDivisaBase and usaSegnoMenoComeSeparatoreSegmenti are true at
    // construction, so false is the value that tells them apart from an untouched record.
    d.DataRegistrazioneObbligatoria = false;
    d.segnoCCisSegnoImporto = true;
    d.DivisaBase = QStringLiteral("CHF");
    d.Divisa2 = QStringLiteral("EUR");
    // The two currencies get different decimals, 3 and 4, so reading one from the other's key
    // would fail the comparison.
    d.DecimaliImportiDivisa.decimals = 3;
    d.DecimaliImportiDivisa2.decimals = 4;
    d.ContoUtiliDiCambio = QStringLiteral("6950");
    d.ContoPerditeDiCambio = QStringLiteral("6960");
    d.Divisa2_Molt = QStringLiteral("100");
    d.Divisa2_Cambio = QStringLiteral("1.0825");
    d.CambioValidoDivisaBase = false;
    d.DifferenzaSaldiIniziali = QStringLiteral("10.50");
    d.DifferenzaDareAvere = QStringLiteral("-3.25");
    d.BudgetDifferenzaDareAvere = QStringLiteral("7.00");
    d.DifferenzaMovimenti = QStringLiteral("0.05");
    d.DeveRicalcolareTotali = true;
    d.DeveRicalcolareTutto = true;
    d.RicalcoloManuale = true;
    d.NomeFileAnnoPrecedente = QStringLiteral("/data/2025.ac2");
    d.HashFileAnnoPrecedente = QStringLiteral("ab12cd");
    d.RiprendiDesMovAnnoPrec = true;
    d.ContoIva = QStringLiteral("2200");
    d.RoundingIva = QStringLiteral("0.05");
    // The values 1, 2 and 3 differ so that mixed-up cost centre keys are noticed.
    d.CC1_RegIva_usaImporto = 1;
    d.CC2_RegIva_usaImporto = 2;
    d.CC3_RegIva_usaImporto = 3;
    d.usaSegnoMenoComeSeparatoreSegmenti = false;
    d.utenteModificaIvaImportoBaseIs = true;
    d.csAddressCompany = QStringLiteral("Company");
    d.csAddressName = QStringLiteral("Name");
    d.csAddressStreet1 = QStringLiteral("Street 1");
    d.csAddressStreet2 = QStringLiteral("Street 2");
    d.csAddressZip = QStringLiteral("6900");
    d.csAddressCity = QStringLiteral("City");
    d.csAddressRegion = QStringLiteral("Region");
    d.csAddressCountry = QStringLiteral("Country");
    d.csAddressWeb = QStringLiteral("www.example.org");
    d.csAddressEmail = QStringLiteral("a@example.org");
    d.csAddressPhone = QStringLiteral("+41 1");
    d.csAddressFax = QStringLiteral("+41 2");
    d.csAddressFiscalNumber = QStringLiteral("F-1");
    d.csAddressVatNumber = QStringLiteral("V-1");
    // These nested parameters behave unlike the plain fields: when their row is missing, reading
    // keeps what they hold. emptyStoreReadsEmptyForms relies on the values set here.
    d.schedaContoTutte.csConto = QStringLiteral("1020");
    d.schedaContoTutte.unContoPerPagina = false;
    d.schedaContoTutte.righePrimaFinePagina = 7;
    d.schedaContoTutte.periodo.SetPeriodo(QStringLiteral("20260401"), QStringLiteral("20260630"));
    d.periodoGiornale.SetPeriodo(QStringLiteral("20260101"), QStringLiteral("20260331"));
    d.periodoGiornale.ncdCampoPerSort = 0;
}

// The result of the lookup is ignored, so an empty return does not prove that the row exists.
// Where that matters, storedForms also asks SystemKeyExists.
QString Stored(const ListaRighe &rows, const char *group, const char *key)
{
    QString value;
    rows.GetSystemKey(value, Section, QLatin1String(group), QLatin1String(key));
    return value;
}

// The second header line of a column in view 1 of the table.
QString SecondHeader(const KDTabDati *table, int id)
{
    StruVista view;
    table->GetStruttura().GetView(1, view);
    for (int i = 0; i < view.GetCount(); ++i) {
        int columnId = 0;
        // The id is compared only when ColumnIdAt succeeds, so the initial 0 can never match by
        // accident.
        if (view.ColumnIdAt(i, columnId) && columnId == id)
            return view.At(i).Header2;
    }
    // A visible marker rather than an empty string, because an empty second header is a valid
    // result that undoRestoresPreviousBasicData expects.
    return QStringLiteral("<no column>");
}

// Builds a structure with a single view and one text column per id, in the order given; id 7, for
// instance, gives a column named C7. The headers are not set here, so a code found in one later
// was put there by the call under test.
StruTabella Structure(std::initializer_list<int> ids)
{
    StruVista view;
    for (int id : ids) {
        view.InsertColumn(TipoDefCampo(QStringLiteral("C") + QString::number(id), id,
                                       TipoDatoCampo(TipoDatoCampo::Text), 100));
    }
    // SecondHeader looks in view 1, so the number has to be set before the view is stored.
    view.Number = 1;
    StruTabella structure;
    structure.StoreView(view);
    return structure;
}

} // namespace

// Covers applying an edited copy of the basic data to an open file: the recheck flag, the column
// headers, the stored rows and undo.
class TestApplyFileProperties : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the test of the same name once per row. The text in the first column selects
    // the branch there, and a text that matches no branch ends up changing the closing date.
    void recheckOnlyForVatSettings_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("recheck");
        QTest::newRow("VAT account") << "vat account" << true;
        QTest::newRow("VAT rounding") << "vat rounding" << true;
        QTest::newRow("cost centre VAT") << "cc2" << true;
        QTest::newRow("address") << "address" << false;
        QTest::newRow("closing date") << "closing date" << false;
    }

    void recheckOnlyForVatSettings()
    {
        QFETCH(QString, change);
        QFETCH(bool, recheck);
        TestAccountingFile file;
        // The stored value checked at the end is read from the document's system table, so that
        // table must exist before the change is applied.
        file.document.EnsureSystemTable();
        ContaDatiBase changed = file.logic->GetDatiBaseConta();
        // The flag must start out false, or the rows that expect true would pass without
        // ApplyFileProperties doing anything.
        QVERIFY(!changed.DeveRicalcolareTutto);
        if (change == "vat account")
            changed.ContoIva = QStringLiteral("2201");
        else if (change == "vat rounding")
            changed.RoundingIva = QStringLiteral("0.05");
        else if (change == "cc2")
            changed.CC2_RegIva_usaImporto = 2;
        else if (change == "address")
            changed.csAddressStreet1 = QStringLiteral("New street");
        else
            changed.DataFine = QStringLiteral("20271231");
        // No undo group is passed here; undoRestoresPreviousBasicData covers the call with one.
        file.logic->ApplyFileProperties(TestAccountingFile::DefaultCreation(), changed, nullptr);

        const ContaDatiBase &now = file.logic->GetDatiBaseConta();
        QCOMPARE(now.DeveRicalcolareTutto, recheck);
        // The address and closing date are compared for each row, so the new data must be taken
        // over whether or not a recheck is requested.
        QCOMPARE(now.csAddressStreet1, changed.csAddressStreet1);
        QCOMPARE(now.DataFine, changed.DataFine);
        QVERIFY(file.document.IsModified());
        // The store already holds what is in force.
        QString stored;
        file.document.GetSystemTable()->GetRighe().GetSystemKey(stored, Section, "VARIA",
                                                                "ContoIva");
        QCOMPARE(stored, changed.ContoIva);
    }

    // Follows one file through three calls: both currency codes set, the second one removed, and
    // finally a change that leaves the currencies alone.
    void currencyCodesBecomeSecondHeaders()
    {
        TestAccountingFile file({ContaDatiBase::KindDoubleEntry, false, true, false});
        file.document.EnsureSystemTable();
        KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
        accounts->SetStruttura(
            Structure({Accounts::Opening, Accounts::BalanceCalculated, Accounts::OpeningCurrency2,
                       Accounts::BalanceCalculatedCurrency2}));
        KDTabDati *transactions = file.AddTable(kiv::tab::Transactions);
        transactions->SetStruttura(Structure({Transactions::Amount}));
        // Attaching comes after both tables are in the document. The pointer comparison that
        // follows shows that the logic refers to this very Accounts table.
        file.logic->AttachDataUnits();
        QCOMPARE(file.logic->GetTabConti(), accounts);

        ContaDatiBase changed = file.logic->GetDatiBaseConta();
        changed.DivisaBase = QStringLiteral("CHF");
        changed.Divisa2 = QStringLiteral("EUR");
        file.logic->ApplyFileProperties(TestAccountingFile::DefaultCreation(), changed, nullptr);

        // The base code is used as it is, while the second currency's code gets an asterisk: CHF
        // stays CHF, EUR becomes EUR*.
        QCOMPARE(SecondHeader(accounts, Accounts::Opening), QStringLiteral("CHF"));
        QCOMPARE(SecondHeader(accounts, Accounts::BalanceCalculated), QStringLiteral("CHF"));
        QCOMPARE(SecondHeader(accounts, Accounts::OpeningCurrency2), QStringLiteral("EUR*"));
        QCOMPARE(SecondHeader(accounts, Accounts::BalanceCalculatedCurrency2),
                 QStringLiteral("EUR*"));
        QCOMPARE(SecondHeader(transactions, Transactions::Amount), QStringLiteral("CHF"));

        // A currency code removed gives back the catalogue's label.
        changed.Divisa2.clear();
        file.logic->ApplyFileProperties(TestAccountingFile::DefaultCreation(), changed, nullptr);
        QCOMPARE(SecondHeader(accounts, Accounts::OpeningCurrency2), QStringLiteral("Currency 2"));
        // The base currency is still CHF, so removing the second code must not reset the base
        // columns.
        QCOMPARE(SecondHeader(accounts, Accounts::Opening), QStringLiteral("CHF"));

        // Without a currency change the headers are left as they are.
        StruTabella structure = accounts->GetStruttura();
        // A text that no currency code would produce: if the headers were rewritten on each call,
        // CHF would replace it.
        structure.SetHeader2All(Accounts::Opening, QStringLiteral("mine"));
        // The structure was edited as a copy, so it has to be set again to reach the table.
        accounts->SetStruttura(structure);
        changed.DataFine = QStringLiteral("20271231");
        file.logic->ApplyFileProperties(TestAccountingFile::DefaultCreation(), changed, nullptr);
        QCOMPARE(SecondHeader(accounts, Accounts::Opening), QStringLiteral("mine"));
    }

    // Applies a change with an undo group, undoes it and expects the record, the style and the
    // column header as they were before.
    void undoRestoresPreviousBasicData()
    {
        TestAccountingFile file({ContaDatiBase::KindDoubleEntry, false, true, false});
        file.document.EnsureSystemTable();
        KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
        accounts->SetStruttura(Structure({Accounts::Opening}));
        file.logic->AttachDataUnits();
        // A reference to the live record. The values are assigned directly, without
        // ApplyFileProperties, so USD is not carried into the Accounts header.
        ContaDatiBase &d = file.logic->DatiBaseConta();
        d.csAddressCity = QStringLiteral("Old city");
        d.DivisaBase = QStringLiteral("USD");
        d.DataFine = QStringLiteral("20261231");
        file.logic->Stile().SetString(1, QStringLiteral("kept"));
        // This must be a copy, because the live record behind d changes when the new properties
        // are applied.
        const ContaDatiBase before = d;

        ContaDatiBase changed = before;
        changed.csAddressCity = QStringLiteral("New city");
        changed.DivisaBase = QStringLiteral("CHF");
        changed.DataFine = QStringLiteral("20271231");
        // A new VAT account also raises DeveRicalcolareTutto, so the undo has that flag to put
        // back too.
        changed.ContoIva = QStringLiteral("2200");
        // ApplyFileProperties collects its undo steps in this group. The group enters the history
        // only afterwards, and Undo then works from the history.
        auto *group = new GruppoUndo(&file.document, MsgBase());
        file.logic->ApplyFileProperties(TestAccountingFile::DefaultCreation(), changed, group);
        QVERIFY(group->GetCount() > 1); // the system keys and the Accounts structure
        QCOMPARE(SecondHeader(accounts, Accounts::Opening), QStringLiteral("CHF"));
        QVERIFY(file.document.GetStoriaUndo().AddGroup(group));

        QVERIFY(file.document.GetStoriaUndo().Undo());
        QCOMPARE(file.logic->GetDatiBaseConta(), before);
        QCOMPARE(file.logic->Stile()[1], QStringLiteral("kept"));
        // The header returns to empty and not to USD, since USD was only ever in the record and
        // never in the column.
        QCOMPARE(SecondHeader(accounts, Accounts::Opening), QString());
    }
};

// Covers adding the Datev columns to the Accounts table when they are partly present, complete, or
// when there is no such table.
class TestDatevColumns : public QObject
{
    Q_OBJECT

private slots:
    // View 18 starts with Account and a hidden DatevAccount. The call must reveal the existing
    // column, append DatevAuto and leave it at that.
    void addsOnlyTheMissingColumn()
    {
        TestAccountingFile file;
        KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
        StruVista view;
        view.InsertColumn(
            TipoDefCampo(QStringLiteral("Account"), 1001, TipoDatoCampo(TipoDatoCampo::Text), 100));
        TipoDefCampo datevAccount(QStringLiteral("DatevAccount"), 4096,
                                  TipoDatoCampo(TipoDatoCampo::Text), 100);
        // Hidden at first, so that finding it visible later shows that an existing column is
        // switched on rather than added twice.
        datevAccount.Visible = false;
        view.InsertColumn(datevAccount);
        view.Number = 18;
        StruTabella structure;
        structure.StoreView(view);
        accounts->SetStruttura(structure);
        file.logic->AttachDataUnits();
        // A hidden DatevAccount without DatevAuto does not count as having the Datev columns.
        QVERIFY(!file.logic->HasDatevColumns());

        file.logic->AddDatevColumns();

        QVERIFY(file.logic->HasDatevColumns());
        QVERIFY(file.logic->GetDatiBaseConta().ConColonneDatev);
        StruVista after;
        accounts->GetStruttura().GetView(18, after);
        // Two columns before plus one added make 3; a duplicated DatevAccount would give 4.
        QCOMPARE(after.GetCount(), 3);
        QCOMPARE(after.At(1).XmlName, QStringLiteral("DatevAccount"));
        QVERIFY(after.At(1).Visible);
        const TipoDefCampo &added = after.At(2);
        QCOMPARE(added.XmlName, QStringLiteral("DatevAuto"));
        QCOMPARE(added.Header1, QStringLiteral("Datev Is Automatic"));
        QCOMPARE(added.Number, 4097); // the next free id after the existing 4096
        QVERIFY(added.DatoCampo == TipoDatoCampo(TipoDatoCampo::TrueFalse));
        QVERIFY(added.Visible);

        // Already complete: nothing more is added.
        file.logic->AddDatevColumns();
        accounts->GetStruttura().GetView(18, after);
        QCOMPARE(after.GetCount(), 3);
    }

    // With no Accounts table the call must return quietly and leave ConColonneDatev false, so the
    // flag never claims columns that do not exist.
    void withoutAccountsNothingHappens()
    {
        TestAccountingFile file;
        file.logic->AddDatevColumns();
        QVERIFY(!file.logic->HasDatevColumns());
        QVERIFY(!file.logic->GetDatiBaseConta().ConColonneDatev);
    }
};

// Covers the stored form of the basic data: the full round trip, the text used for flags and
// numbers, and what is read when rows are missing.
class TestContaDatiBase : public QObject
{
    Q_OBJECT

private slots:
    // Source and target are created with the same defaults, so fields that are never stored are
    // equal on both sides and any difference comes from writing or reading the rows.
    void roundTripKeepsEveryStoredField()
    {
        TestAccountingFile source;
        FillStoredFields(source.logic->DatiBaseConta());
        ListaRighe rows;
        source.logic->WriteBasicData(rows);

        TestAccountingFile target;
        target.logic->ReadBasicData(rows);
        QCOMPARE(target.logic->GetDatiBaseConta(), source.logic->GetDatiBaseConta());
    }

    // Pins the text in the rows: true is "1" and a number is its digits, while false and zero are
    // an empty value in a row that still exists.
    void storedForms()
    {
        TestAccountingFile file;
        ContaDatiBase &d = file.logic->DatiBaseConta();
        FillStoredFields(d);
        d.ConTabBudget = false;
        d.DecimaliImportiDivisa.decimals = 0;
        ListaRighe rows;
        file.logic->WriteBasicData(rows);

        QCOMPARE(Stored(rows, "CREAZIONE", "ConIndirizziInTabConti"), QStringLiteral("1"));
        QVERIFY2(rows.SystemKeyExists(Section, "CREAZIONE", "ConTabBudget"),
                 "a false flag is written as an empty value");
        QCOMPARE(Stored(rows, "CREAZIONE", "ConTabBudget"), QString());
        QVERIFY(rows.SystemKeyExists(Section, "DIVISA", "DecimaliImportiDivisa"));
        QCOMPARE(Stored(rows, "DIVISA", "DecimaliImportiDivisa"), QString());
        QCOMPARE(Stored(rows, "DIVISA", "DecimaliImportiDivisa2"), QStringLiteral("4"));
        QCOMPARE(Stored(rows, "DIVISA", "CambioValidoDivisaBase"), QString());
        QCOMPARE(Stored(rows, "VARIA", "CC3_RegIva_usaImporto"), QStringLiteral("3"));
        QCOMPARE(Stored(rows, "ADDRESS", "csAddressZip"), QStringLiteral("6900"));

        // The row holds an empty value for these decimals. Setting 5 first proves that reading
        // turns the empty value into 0 instead of skipping it.
        d.DecimaliImportiDivisa.decimals = 5;
        file.logic->ReadBasicData(rows);
        QCOMPARE(d.DecimaliImportiDivisa.decimals, 0);
        QCOMPARE(d.DecimaliImportiDivisa.method, int(CArrotonda::ARROT_HALF_EVEN));
    }

    // Reading from no rows at all must reset the stored fields, even though the record was filled
    // beforehand. The expected record starts from construction values and is adjusted where a
    // missing row gives something else.
    void emptyStoreReadsEmptyForms()
    {
        TestAccountingFile file({ContaDatiBase::KindDoubleEntry, true, true, false});
        ContaDatiBase &d = file.logic->DatiBaseConta();
        FillStoredFields(d);
        d.TestoImpostazioni = QStringLiteral("kept");
        file.logic->ReadBasicData(ListaRighe());

        ContaDatiBase expected;
        expected.DecimaliImportiDivisa = CArrotonda(0, CArrotonda::ARROT_HALF_EVEN);
        expected.DecimaliImportiDivisa2 = CArrotonda(0, CArrotonda::ARROT_HALF_EVEN);
        // A missing row reads as false, not as the construction value, which is true for these
        // three flags.
        expected.DataRegistrazioneObbligatoria = false;
        expected.CambioValidoDivisaBase = false;
        expected.usaSegnoMenoComeSeparatoreSegmenti = false;
        // Never stored, so reading leaves them alone.
        expected.TipoContabilita = ContaDatiBase::KindDoubleEntry;
        expected.ConIva = true;
        expected.MultiValuta = true;
        expected.TestoImpostazioni = QStringLiteral("kept");
        // A parameter record without its row keeps the values it holds.
        ContaDatiBase filled;
        FillStoredFields(filled);
        expected.schedaContoTutte = filled.schedaContoTutte;
        expected.periodoGiornale = filled.periodoGiornale;
        QCOMPARE(d, expected);
    }

    // Takes one flag from each of five key groups, since a group could be read in its own way.
    void anyStoredTextIsTrue_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::newRow("creation") << "CREAZIONE"
                                  << "ConDivisa2";
        QTest::newRow("period") << "PERIODOCONTA"
                                << "DataRegistrazioneObbligatoria";
        QTest::newRow("currency") << "DIVISA"
                                  << "CambioValidoDivisaBase";
        QTest::newRow("values") << "CONTAVALORI"
                                << "RicalcoloManuale";
        QTest::newRow("various") << "VARIA"
                                 << "usaSegnoMenoComeSeparatoreSegmenti";
    }

    // A flag is true as soon as its stored text is not empty. Code that writes such rows must
    // therefore store false as an empty value, never as "0".
    void anyStoredTextIsTrue()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        ListaRighe rows;
        rows.SetSystemKey(QStringLiteral("0"), Section, group, key);
        TestAccountingFile file;
        file.logic->ReadBasicData(rows);
        const ContaDatiBase &d = file.logic->GetDatiBaseConta();
        // The last branch takes any key not named above it, so a new data row needs its own branch
        // or it would check the wrong flag.
        const bool value = key == "ConDivisa2" ? d.ConDivisa2
                           : key == "DataRegistrazioneObbligatoria"
                               ? d.DataRegistrazioneObbligatoria
                           : key == "CambioValidoDivisaBase" ? d.CambioValidoDivisaBase
                           : key == "RicalcoloManuale"       ? d.RicalcoloManuale
                                                             : d.usaSegnoMenoComeSeparatoreSegmenti;
        QVERIFY2(value, qPrintable(key));
    }
};

// Covers the print settings kept in the document's system table: the margins, texts, variables and
// style maps, and the basic data that is written and read along with them.
class TestPrintSettings : public QObject
{
    Q_OBJECT

private slots:
    void roundTripWithoutNameFields()
    {
        TestAccountingFile source;
        source.document.EnsureSystemTable();
        // Each map gets a different field number and text, so a map stored under another's key
        // would be noticed.
        source.logic->Margini().SetString(1, QStringLiteral("20"));
        source.logic->Testi().SetString(2, QStringLiteral("Title"));
        source.logic->Variabili().SetString(5, QStringLiteral("1"));
        source.logic->Stile().SetString(3, QStringLiteral("bold"));
        source.logic->DatiBaseConta().csAddressCity = QStringLiteral("City");
        source.logic->WritePrintSettings();

        // Another writer left a fourth name part on the texts row.
        KDTabDati *table = source.document.GetSystemTable();
        // GetRighe is copied into a local list, so the edited rows only reach the table through
        // SetRighe.
        ListaRighe rows = table->GetRighe();
        ContCampo texts;
        QVERIFY(rows.GetSystemKeyFields(texts, "CONTBASE", "REPORT1", "Testi"));
        // Section, key and subkey are filled in so that the upsert addresses the existing texts
        // row instead of adding another.
        texts.SetString(ListaRighe::SYSKEY_SEZIONE, QStringLiteral("CONTBASE"));
        texts.SetString(ListaRighe::SYSKEY_CHIAVE, QStringLiteral("REPORT1"));
        texts.SetString(ListaRighe::SYSKEY_SOTTOCHIAVE, QStringLiteral("Testi"));
        rows.UpsertSystemKey(texts);
        table->SetRighe(rows);

        source.logic->Margini() = ContCampo();
        // Reading must replace the map and not merge into it: field 9 is not in the stored row, so
        // it would survive a merge and break the comparison with field 2 alone.
        source.logic->Testi().SetString(9, QStringLiteral("gone after reading"));
        source.logic->DatiBaseConta().csAddressCity.clear();
        source.logic->ReadPrintSettings();

        ContCampo margins;
        margins.SetString(1, QStringLiteral("20"));
        ContCampo expectedTexts;
        expectedTexts.SetString(2, QStringLiteral("Title"));
        ContCampo variables;
        variables.SetString(5, QStringLiteral("1"));
        ContCampo style;
        style.SetString(3, QStringLiteral("bold"));
        QCOMPARE(source.logic->Margini(), margins);
        QCOMPARE(source.logic->Testi(), expectedTexts);
        QCOMPARE(source.logic->Variabili(), variables);
        QCOMPARE(source.logic->Stile(), style);
        QCOMPARE(source.logic->GetDatiBaseConta().csAddressCity, QStringLiteral("City"));
        // The name fields only address the row. They must not turn up in the map as if they were
        // texts, so the whole range of name ids is checked.
        for (int id = ListaRighe::SYSKEY_SEZIONE; id <= ListaRighe::SYSKEY_QUARTA; ++id)
            QVERIFY2(source.logic->Testi()[id].isEmpty(), qPrintable(QString::number(id)));
    }

    // Missing rows clear what is in memory: the style map becomes empty and a flag that was true
    // becomes false, as when the basic data is read from an empty store.
    void missingRowsGiveEmptyMaps()
    {
        TestAccountingFile file;
        file.document.EnsureSystemTable();
        file.logic->Stile().SetString(1, QStringLiteral("x"));
        file.logic->DatiBaseConta().DataRegistrazioneObbligatoria = true;
        file.logic->ReadPrintSettings();
        QCOMPARE(file.logic->Stile(), ContCampo());
        QCOMPARE(file.logic->GetDatiBaseConta().DataRegistrazioneObbligatoria, false);
    }

    // Writing unchanged settings twice must update the rows in place. The first state is kept as a
    // copy, so the second write cannot alter it, and a duplicated row shows up in the count.
    void secondWriteAddsNoRow()
    {
        TestAccountingFile file;
        file.document.EnsureSystemTable();
        file.logic->Variabili().SetString(4, QStringLiteral("v"));
        file.logic->WritePrintSettings();
        const ListaRighe first = file.document.GetSystemTable()->GetRighe();
        QVERIFY(first.SystemKeyExists("CONTBASE", "REPORT1", "Variabili"));
        file.logic->WritePrintSettings();
        const ListaRighe second = file.document.GetSystemTable()->GetRighe();
        QCOMPARE(second.GetCount(), first.GetCount());
        QVERIFY(second == first);
    }
};

int main(int argc, char *argv[])
{
    // The application object is created before any test runs, as Qt code may rely on it.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // A test class runs only if it is listed here. Its Q_OBJECT code comes from the moc include
    // below, which is needed because the classes are declared in a source file and not in a
    // header.
    return kivtest::RunTestClasses<TestContaDatiBase, TestPrintSettings, TestApplyFileProperties,
                                   TestDatevColumns>(argc, argv);
}

#include "tst_contadatibase.moc"
