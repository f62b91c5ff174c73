// The exchange-rate history document: a new file's table, views and flags, trimmed input, a
// new rate series with its undo step, the two sorts with theirs, the series and currency
// lists, the currency list file, and a history file saved and opened again.
#include "columnids.h"
#include "kivtest.h"

#include "appglobals.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "ratefixture.h"
#include "stileriga.h"
#include "storicocambi.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tipofile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;

namespace {

using SC = StoricoCambi;
using Ids = QVector<int>;

// The date given to the new series, in the form the rows store it: year, month and day without
// separators, here 1 March 2024.
const QString Series = QStringLiteral("20240301");

// The second number is what tells this kind from the one in currencyListFileOfAnotherKind, which
// passes 500 there and keeps the other two.
ParametriNuovoFile HistoryParams()
{
    return ParametriNuovoFile(IdApplicazione(100, 200, 100));
}

// A new document of the manager, given back when the test ends.
class NewDocument
{
public:
    // The pointer may come back null; the accessors below and the destructor allow for that, so a
    // test can check for it and stop.
    explicit NewDocument(const ParametriNuovoFile &params)
        : document(ToolMgr::GetCartMgr()->CreaKivCartella(params, false))
    {
    }
    // A failed check returns from the test function at once, and the release still happens here.
    // It needs the document manager, so it has to run before cleanup deletes the globals, which
    // holds for objects local to a test.
    ~NewDocument()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // Two holders of one document would both release it.
    NewDocument(const NewDocument &) = delete;
    NewDocument &operator=(const NewDocument &) = delete;

    // The cast yields null when the document's action is of another class, so a check of this
    // result also proves that the kind got the right logic.
    [[nodiscard]] StoricoCambi *Logic() const
    {
        return document ? qobject_cast<StoricoCambi *>(document->GetAction()) : nullptr;
    }
    [[nodiscard]] KDTabDati *Table() const
    {
        return document ? document->GetTabDati(kiv::tab::ExchangeRates) : nullptr;
    }
    // Rows put in place as a file would bring them, the document then unmodified and
    // without history.
    void Load(const ListaRighe &rows) const
    {
        // The flag and the history are reset after the rows are set, so that a modified document
        // or an undo count of 1 seen later comes from the operation under test alone. The caller
        // must have a document with a rates table.
        Table()->SetRighe(rows);
        document->SetModified(false);
        document->GetStoriaUndo().Clear();
    }

    KivCartella *document = nullptr;
};

// Another document kind with a rates table of its own: only the kind may decide.
class OtherKind final : public KivAction
{
public:
    OtherKind(KivCartella *document, const ParametriNuovoFile &params) : KivAction(document, params)
    {
    }
    bool CreateDataUnits() override
    {
        // The table has the same id as the one in a rate history, so a lookup by table id finds it
        // here too and cannot tell the two kinds apart.
        auto *table = new KDTabDati(GetDocument(), kiv::tab::ExchangeRates);
        table->SetPersistent(true);
        table->SetPersistentRows(true);
        table->AppendEmptyRow();
        return GetDocument()->AddDataUnit(table);
    }
    // The pointer turns into the answer: true when the document has a rates table, false when it
    // has none.
    bool AttachDataUnits() override { return GetDocument()->GetTabDati(kiv::tab::ExchangeRates); }
};

// Sorting makes two results comparable as sets: a different column order goes unnoticed, a column
// too many or too few does not. Ids of 1000 and below are left out.
Ids VisibleIds(const StruVista &list)
{
    Ids ids;
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.At(i).Visible && list.At(i).Number > 1000)
            ids.append(list.At(i).Number);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// What GetView returns is not looked at. A caller that has to be sure of the view compares its
// Number with the one asked for, as newDocument does.
StruVista View(const KDTabDati *table, int number)
{
    StruVista view;
    table->GetStruttura().GetView(number, view);
    return view;
}

// One cell per row in table order, so a comparison covers the contents and the order of the rows
// together.
QStringList Column(const ListaRighe &rows, int column)
{
    QStringList texts;
    for (int i = 0; i < rows.GetCount(); ++i)
        texts << rows.At(i).GetCampo(column);
    return texts;
}

// An entry without the key gives an empty text, so the result has as many texts as the list has
// entries.
QStringList Key(const ListaContCampo &list, int key)
{
    QStringList texts;
    for (int i = 0; i < list.GetCount(); ++i)
        texts << list.At(i)[key];
    return texts;
}

} // namespace

// Each test starts from globals of its own: init creates them and cleanup removes them, so
// documents, messages and registrations do not pass from one test to the next.
class TestStoricoCambi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newDocument();
    void inputIsTrimmed();
    void newSeries();
    void newSeriesWithoutUndatedRows();
    void newSeriesRefusesNoDate_data();
    void newSeriesRefusesNoDate();
    void sortRows_data();
    void sortRows();
    void seriesList();
    void currencyList();
    void currencyListFile();
    void currencyListFileOfAnotherKind();
    void savedAndOpenedAgain();

private:
    // Shared by the whole class and removed with it. The currency list tests use a directory of
    // their own instead, since they need one without the file at first.
    QTemporaryDir m_dir;
};

void TestStoricoCambi::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
}

void TestStoricoCambi::init()
{
    // The globals come first because the message manager is reached through them. With display
    // switched off messages are still counted, and the currency list tests read that count.
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterStoricoCambi();
}

void TestStoricoCambi::cleanup()
{
    DeleteAppGlobals();
    // An empty function takes the logic back from the kind. The second kind is reset after every
    // test although only one registers it, so that test leaves nothing behind even when it stops
    // halfway.
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::StoricoCambi), {});
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContProsp1), {});
}

void TestStoricoCambi::newDocument()
{
    NewDocument file(HistoryParams());
    QVERIFY2(file.Logic(), "the catalogue of kinds gives the rate history this logic");
    QCOMPARE(file.document->GetMainTableId(), kiv::tab::ExchangeRates);
    KDTabDati *table = file.Table();
    QVERIFY(table);
    QCOMPARE(file.Logic()->GetTabCambi(), table);
    QCOMPARE(table->GetXmlName(), QStringLiteral("ExchangeRates"));
    // A new file begins with one empty row, which is why inputIsTrimmed can write to row 0 without
    // adding one.
    QCOMPARE(table->GetRowCount(), 1);
    QVERIFY(table->GetRighe().At(0).IsEmpty());
    QVERIFY(table->IsPersistent());
    QVERIFY(table->IsPersistentRows());
    QCOMPARE(table->GetDisplayGroup(), 1);

    const StruTabella &structure = table->GetStruttura();
    QCOMPARE(structure.GetViewCount(), 2);
    QCOMPARE(structure.GetCurrentView(), 1);
    QCOMPARE(structure.GetHeaderLines(), 2);
    QCOMPARE(View(table, 1).Number, 1);
    QCOMPARE(View(table, 1).Name, QStringLiteral("Base"));
    QCOMPARE(View(table, 12).Number, 12);
    QCOMPARE(View(table, 12).Name, QStringLiteral("Complete"));

    // Date, CurrencyReference, Currency, Description, Multiplier, Rate; the limits only in
    // the complete view; no opening rate at all.
    QCOMPARE(VisibleIds(View(table, 1)),
             (Ids{Accounts::Group, Accounts::Account, Accounts::BClass, Accounts::Gr,
                  Accounts::ReportTotalsOnly, Accounts::ReportKeepRows}));
    QCOMPARE(VisibleIds(View(table, 12)),
             (Ids{Accounts::Group, Accounts::Account, Accounts::BClass, Accounts::Gr, Accounts::Gr2,
                  Accounts::GrVat, Accounts::ReportTotalsOnly, Accounts::ReportKeepRows}));
    // The table's own columns must agree with view 1, the current one, and not with the complete
    // view.
    QCOMPARE(VisibleIds(structure.GetColonne()), VisibleIds(View(table, 1)));
    // The lists above cannot tell a hidden column from one that does not exist. Asking for the
    // definition can: the opening rate must be undefined in both views, not merely invisible.
    for (int view : {1, 12}) {
        TipoDefCampo definition;
        QVERIFY(!View(table, view).GetDefCampo(SC::RateOpening, definition));
        QVERIFY(View(table, view).GetDefCampo(SC::Country, definition));
    }
}

void TestStoricoCambi::inputIsTrimmed()
{
    NewDocument file(HistoryParams());
    KDTabDati *table = file.Table();
    QVERIFY(table);
    // The blanks on both sides go and the stored cell reads EUR; the description below shows the
    // same for a leading tab.
    QString text = QStringLiteral("  EUR ");
    QVERIFY(table->SetCampo(0, SC::Currency, text));
    QCOMPARE(table->GetRighe().At(0).GetCampo(SC::Currency), QStringLiteral("EUR"));
    QString description = QStringLiteral("\tEuro zone ");
    QVERIFY(table->SetCampo(0, SC::Description, description));
    QCOMPARE(table->GetRighe().At(0).GetCampo(SC::Description), QStringLiteral("Euro zone"));

    // Other tables are not this logic's.
    QString other = QStringLiteral(" x ");
    // The hook is called directly with another table's id. The column is the same as above, so
    // only the table can be the reason why the blanks stay.
    file.Logic()->AdjustCellInput(kiv::tab::Accounts, SC::Currency, other);
    QCOMPARE(other, QStringLiteral(" x "));
}

void TestStoricoCambi::newSeries()
{
    NewDocument file(HistoryParams());
    KDTabDati *table = file.Table();
    QVERIFY(table);
    TipoRiga euro = RateRow().Cur("EUR").Ref("CHF").Rate("0.95").Des("Euro");
    // Protection and style are set to tell them apart in the copy: further down the copy must have
    // lost the protection and kept the italics.
    euro.SetProtezione(TipoRiga::PROT_PROTETTA);
    euro.SetStile(StileRiga::Italic);
    // Undated rows with a currency or a reference are copied. The euro row and the last row
    // qualify, the second has neither and the pound row is dated, so 4 old rows, 1 title and 2
    // copies make the 7 expected below.
    const ListaRighe rows = Rows({euro, RateRow().Des("between"),
                                  RateRow().Cur("GBP").Ref("CHF").Rate("1.1").Date("20240101"),
                                  RateRow().Ref("CHF").Rate("2").Des("reference only")});
    file.Load(rows);
    StoriaUndo &history = file.document->GetStoriaUndo();
    QVERIFY(!file.document->IsModified());

    QVERIFY(file.Logic()->CreaNuovaSerie(Series));
    const ListaRighe &after = table->GetRighe();
    QCOMPARE(after.GetCount(), 7);
    // The series is appended: the rows already there keep their place and contents, the undated
    // originals included.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(after.At(i), rows.At(i));

    const TipoRiga &title = after.At(4);
    // The title carries only a description and the date. Without a currency it does not count as a
    // series of its own in Cambio_ListaSerie.
    QCOMPARE(Fields(title), RateRow().Des("New exchange rate series").Date("20240301").Fields());
    QVERIFY(StileRiga::IsBold(title.GetStile()));

    TipoRiga expectedEuro = euro;
    expectedEuro.SetCampo(SC::Date, Series);
    QCOMPARE(Fields(after.At(5)), Fields(expectedEuro));
    QCOMPARE(after.At(5).GetProtezione(), int(TipoRiga::PROT_NESSUNA));
    QCOMPARE(after.At(5).GetStile(), int(StileRiga::Italic));
    QCOMPARE(Fields(after.At(6)),
             RateRow().Ref("CHF").Rate("2").Des("reference only").Date("20240301").Fields());
    // Each appended row has a number of its own.
    QSet<int> numbers;
    // A set drops duplicates, so it reaches 7 only if no two of the 7 rows share a number.
    for (int i = 0; i < after.GetCount(); ++i)
        numbers.insert(after.At(i).GetNumero());
    QCOMPARE(numbers.size(), 7);

    QVERIFY(file.document->IsModified());
    // The title and both copies form a single step, so one Undo returns from 7 rows to 4.
    QCOMPARE(history.GetUndoCount(), 1);
    QCOMPARE(history.UndoCaption(), QStringLiteral("Insert/Add rows"));
    QVERIFY(history.Undo());
    QCOMPARE(table->GetRowCount(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(table->GetRighe().At(i), rows.At(i));
}

void TestStoricoCambi::newSeriesWithoutUndatedRows()
{
    NewDocument file(HistoryParams());
    // Neither row can be copied: the first is dated, the second is undated but has no currency or
    // reference. The call must then report false and not leave a lone title row behind.
    const ListaRighe rows = Rows({RateRow().Cur("EUR").Ref("CHF").Rate("0.95").Date("20240101"),
                                  RateRow().Des("no currency at all")});
    file.Load(rows);
    QVERIFY(!file.Logic()->CreaNuovaSerie(Series));
    QCOMPARE(file.Table()->GetRighe(), rows);
    QCOMPARE(file.document->GetStoriaUndo().GetUndoCount(), 0);
    QVERIFY(!file.document->IsModified());
}

void TestStoricoCambi::newSeriesRefusesNoDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::newRow("empty: the copies would be second current rates") << QString();
    QTest::newRow("not a date") << QStringLiteral("EUR");
    // The shape is right, eight digits with a valid month, but February has no 31st, so checking
    // the form alone would let it pass.
    QTest::newRow("no such day") << QStringLiteral("20240231");
}

void TestStoricoCambi::newSeriesRefusesNoDate()
{
    QFETCH(QString, date);
    NewDocument file(HistoryParams());
    // This row would be copied with a valid date, so the refusal can only come from the date.
    const ListaRighe rows = Rows({RateRow().Cur("EUR").Ref("CHF").Rate("0.95")});
    file.Load(rows);
    QVERIFY(!file.Logic()->CreaNuovaSerie(date));
    QCOMPARE(file.Table()->GetRighe(), rows);
    QCOMPARE(file.document->GetStoriaUndo().GetUndoCount(), 0);
}

void TestStoricoCambi::sortRows_data()
{
    QTest::addColumn<bool>("byCurrency");
    QTest::addColumn<QStringList>("rates");
    // Rates name the rows: reference, currency, date.
    QTest::newRow("by currency: reference, currency, date")
        << true
        << QStringList{QStringLiteral("CHF-EUR-"), QStringLiteral("CHF-EUR-0101"),
                       QStringLiteral("CHF-EUR-0201"), QStringLiteral("CHF-USD-0101"),
                       QStringLiteral("EUR-USD-")};
    // Rows without a date come before dated ones in both orders. Here this puts EUR-USD- ahead of
    // CHF-EUR-0101, although CHF sorts before EUR as a reference.
    QTest::newRow("by date: date, reference, currency")
        << false
        << QStringList{QStringLiteral("CHF-EUR-"), QStringLiteral("EUR-USD-"),
                       QStringLiteral("CHF-EUR-0101"), QStringLiteral("CHF-USD-0101"),
                       QStringLiteral("CHF-EUR-0201")};
}

void TestStoricoCambi::sortRows()
{
    QFETCH(bool, byCurrency);
    QFETCH(QStringList, rates);
    NewDocument file(HistoryParams());
    // Each description repeats the row's own reference, currency, month and day, so the order can
    // be read from one column. The input follows neither expected order, so a sort that did
    // nothing would fail.
    const ListaRighe rows =
        Rows({RateRow().Ref("CHF").Cur("USD").Date("20240101").Des("CHF-USD-0101"),
              RateRow().Ref("CHF").Cur("EUR").Date("20240201").Des("CHF-EUR-0201"),
              RateRow().Ref("EUR").Cur("USD").Des("EUR-USD-"),
              RateRow().Ref("CHF").Cur("EUR").Date("20240101").Des("CHF-EUR-0101"),
              RateRow().Ref("CHF").Cur("EUR").Des("CHF-EUR-")});
    file.Load(rows);
    QVERIFY(byCurrency ? file.Logic()->OrdinaRighePerDivisa() : file.Logic()->OrdinaRighePerData());
    QCOMPARE(Column(file.Table()->GetRighe(), SC::Description), rates);
    QVERIFY(file.document->IsModified());

    StoriaUndo &history = file.document->GetStoriaUndo();
    QCOMPARE(history.GetUndoCount(), 1);
    QCOMPARE(history.UndoCaption(), QStringLiteral("Sort rows"));
    // Undo has to bring back the mixed order of the input, not just some other order.
    QVERIFY(history.Undo());
    QCOMPARE(Column(file.Table()->GetRighe(), SC::Description), Column(rows, SC::Description));
}

void TestStoricoCambi::seriesList()
{
    // D1 before D2; the row without Currency dated D3 (after D2) makes no series.
    const ListaRighe rows =
        Rows({RateRow().Cur("EUR").Ref("CHF").Date("20240131"), RateRow().Cur("EUR").Ref("CHF"),
              RateRow().Ref("CHF").Des("no currency").Date("20241231"),
              RateRow().Cur("USD").Ref("CHF").Date("20240630"), RateRow().Cur("USD").Ref("CHF"),
              RateRow().Cur("USD").Ref("CHF").Date("20240131")});
    ListaContCampo list;
    // The stale entry must be gone afterwards: this function replaces the list, whereas
    // Cambio_ListaDivise adds to it.
    list.Append(RateRow().Des("stale").Fields());
    QVERIFY(StoricoCambi::Cambio_ListaSerie(rows, list));
    QCOMPARE(Key(list, 1),
             (QStringList{QString(), QStringLiteral("20240630"), QStringLiteral("20240131")}));
    // Key 4 orders the list from high to low. The undated series has no date to sort by and gets
    // 99999999, which puts it before 20240630 and 20240131.
    QCOMPARE(Key(list, 4), (QStringList{QStringLiteral("99999999"), QStringLiteral("20240630"),
                                        QStringLiteral("20240131")}));
    QCOMPARE(list.At(0)[3], QStringLiteral("Most recent exchange rates"));
    // The dates are shown in the display form, with four-digit years.
    for (int i = 1; i < 3; ++i) {
        // The exact format is left open; it is enough that the year has four digits and that the
        // text is not the stored form. Entry 0 is skipped because it shows a caption instead of a
        // date.
        const QString shown = list.At(i)[3];
        QVERIFY2(shown.contains(QLatin1String("2024")) && shown != list.At(i)[1],
                 qPrintable(shown));
    }
}

void TestStoricoCambi::currencyList()
{
    // EUR occurs three times and the first description met is kept, so the entry reads EUR Euro.
    // The dollar row comes first here but second in the list, which is sorted by currency.
    const ListaRighe rows = Rows({RateRow().Cur("USD").Ref("CHF").Des("Dollar"),
                                  RateRow().Cur("EUR").Ref("CHF").Des("Euro"),
                                  RateRow().Cur("EUR").Ref("CHF").Des("Euro again"),
                                  RateRow().Cur("EUR").Ref("USD").Des("Euro in dollars")});
    ListaContCampo list;
    QVERIFY(StoricoCambi::Cambio_ListaDivise(rows, list));
    QCOMPARE(Key(list, 1), (QStringList{QStringLiteral("EUR"), QStringLiteral("USD")}));
    QCOMPARE(Key(list, 3), (QStringList{QStringLiteral("EUR Euro"), QStringLiteral("USD Dollar")}));
    QCOMPARE(Key(list, 4), Key(list, 1));

    // Added to what the list holds; a row without reference currency adds the empty entry
    // once, which sorts first.
    const ListaRighe more = Rows({RateRow().Cur("GBP").Des("Pound"),
                                  RateRow().Cur("USD").Des("Dollar again"), RateRow().Cur("AUD")});
    QVERIFY(StoricoCambi::Cambio_ListaDivise(more, list));
    // The same rows again change nothing: currencies already listed, and the empty entry, are not
    // added twice.
    QVERIFY(StoricoCambi::Cambio_ListaDivise(more, list));
    QCOMPARE(Key(list, 1), (QStringList{QString(), QStringLiteral("AUD"), QStringLiteral("EUR"),
                                        QStringLiteral("GBP"), QStringLiteral("USD")}));
    QCOMPARE(list.At(0).count(), 0);
    // The shown text is the currency, a space and the description, so a row without a description
    // leaves the space at the end.
    QCOMPARE(list.At(1)[3], QStringLiteral("AUD "));
    QCOMPARE(list.At(3)[3], QStringLiteral("GBP Pound"));
}

void TestStoricoCambi::currencyListFile()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    QTemporaryDir examples;
    QVERIFY(examples.isValid());
    // The provider returns the directory with a closing slash because file names are appended to
    // it directly, as currencyListFileOfAnotherKind does.
    manager->SetExamplesDirectoryProvider(
        [&examples] { return QString(examples.path() + QLatin1Char('/')); });

    // No file yet: nothing, and the message only when asked for.
    ListaRighe loaded = Rows({RateRow().Cur("OLD")});
    QVERIFY(!StoricoCambi::Cambio_CaricaFileDivise(loaded, false));
    QCOMPARE(loaded.GetCount(), 0);
    QCOMPARE(messages->GetMessageCount(), 0);
    QVERIFY(!StoricoCambi::Cambio_CaricaFileDivise(loaded, true));
    QCOMPARE(messages->GetMessageCount(), 1);
    QCOMPARE(messages->GetMessage(messages->GetMessageIds().constFirst()).msgId,
             QStringLiteral("CambiMsg::MANCA_FILECAMBI"));

    const ListaRighe rows = Rows({RateRow().Cur("EUR").Ref("CHF").Rate("0.95").Des("Euro"),
                                  RateRow().Cur("USD").Ref("CHF").Rate("0.9").Des("Dollar")});
    {
        // The inner block releases the document once it is saved. The load below then starts with
        // no open documents, and the count of 0 after it shows that it gives back what it opened.
        NewDocument file(HistoryParams());
        QVERIFY(file.Logic());
        file.Table()->SetRighe(rows);
        QVERIFY(FileCartella::SaveAs(
            *file.document,
            TipoFile::NormalizzaPath(examples.filePath(QStringLiteral("exchange.ac2"))), false,
            false));
    }
    QCOMPARE(manager->GetDocuments().size(), 0);

    QVERIFY(StoricoCambi::Cambio_CaricaFileDivise(loaded, true));
    QCOMPARE(Column(loaded, SC::Currency), Column(rows, SC::Currency));
    QCOMPARE(Column(loaded, SC::Description), Column(rows, SC::Description));
    QCOMPARE(manager->GetDocuments().size(), 0);
    // Still the one message from the failed attempt above: a successful load adds none, even with
    // messages asked for.
    QCOMPARE(messages->GetMessageCount(), 1);
}

void TestStoricoCambi::currencyListFileOfAnotherKind()
{
    // Gives the other kind a logic class for this test, so that a document of that kind can be
    // created, saved and opened again with a rates table in it.
    GruppiApplicazioni::RegisterLogic(
        QLatin1String(GruppiApplicazioni::ContProsp1),
        [](KivCartella *document, const ParametriNuovoFile &params, int) {
            return std::unique_ptr<KivAction>(std::make_unique<OtherKind>(document, params));
        });
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    QTemporaryDir examples;
    QVERIFY(examples.isValid());
    manager->SetExamplesDirectoryProvider(
        [&examples] { return QString(examples.path() + QLatin1Char('/')); });
    {
        NewDocument file(ParametriNuovoFile(IdApplicazione(100, 500, 100)));
        QVERIFY(file.document);
        file.document->GetTabDati(kiv::tab::ExchangeRates)->SetRighe(Rows({RateRow().Cur("EUR")}));
        QVERIFY(FileCartella::SaveAs(
            *file.document,
            TipoFile::NormalizzaPath(examples.filePath(QStringLiteral("exchange.ac2"))), false,
            false));
    }
    QCOMPARE(manager->GetDocuments().size(), 0);

    // The file opens well: only its kind makes it no currency list.
    const QString path = manager->GetExamplesDirectory() + QStringLiteral("exchange.ac2");
    // A control step: if the file could not be opened or had no rates table, the refusal below
    // would prove nothing about the kind.
    KivCartella *other = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY2(other, qPrintable(path));
    QVERIFY(other->GetTabDati(kiv::tab::ExchangeRates));
    // Released before the load, so that the document count checked afterwards shows only what the
    // load itself leaves open.
    manager->Release(other, false);

    ListaRighe loaded = Rows({RateRow().Cur("OLD")});
    QVERIFY(!StoricoCambi::Cambio_CaricaFileDivise(loaded, true));
    QCOMPARE(loaded.GetCount(), 0);
    QCOMPARE(manager->GetDocuments().size(), 0);
    QCOMPARE(messages->GetMessageCount(), 1);
    QCOMPARE(messages->GetMessage(messages->GetMessageIds().constFirst()).msgId,
             QStringLiteral("CambiMsg::MANCA_FILECAMBI"));
}

void TestStoricoCambi::savedAndOpenedAgain()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("rates.ac2")));
    const ListaRighe rows = Rows({RateRow().Cur("EUR").Ref("CHF").Rate("0.95"),
                                  RateRow().Cur("EUR").Ref("CHF").Rate("0.96").Date("20240131")});
    StruTabella written;
    {
        NewDocument file(HistoryParams());
        file.Table()->SetRighe(rows);
        // Copied while the document is still open, because the table is not available once the
        // block ends and releases it.
        written = file.Table()->GetStruttura();
        QVERIFY(FileCartella::SaveAs(*file.document, path, false, false));
    }
    // The first document is already released here, so the rows and the view compared below come
    // from the file and not from memory.
    KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY2(opened, qPrintable(path));
    auto *logic = qobject_cast<StoricoCambi *>(opened->GetAction());
    QVERIFY(logic);
    QCOMPARE(opened->GetMainTableId(), kiv::tab::ExchangeRates);
    QCOMPARE(logic->GetTabCambi(), opened->GetTabDati(kiv::tab::ExchangeRates));
    QCOMPARE(Column(logic->GetTabCambi()->GetRighe(), SC::Rate), Column(rows, SC::Rate));
    QCOMPARE(logic->GetTabCambi()->GetStruttura().GetCurrentView(), written.GetCurrentView());
    QCOMPARE(logic->GetTabCambi()->GetStruttura().GetViewCount(), 2);
    // This document was opened without the NewDocument holder, so it is released by hand, after
    // the last use of its logic and table.
    manager->Release(opened, false);
}

QTEST_GUILESS_MAIN(TestStoricoCambi)
#include "tst_storicocambi.moc"
