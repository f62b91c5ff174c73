// Document files: contents written and read back, the load's version dispatch, files cut
// short, and the save with its backup and automatic copies.
#include "datibasecartella.h"
#include "datideftabstampa.h"
#include "filecartella.h"
#include "guastifile.h"
#include "impostazionibase.h"
#include "intestazionefile.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "languagedll.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "parametrinuovofile.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tipofileparsec.h"
#include "tiporiga.h"
#include "waittool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <random>

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does. Tests that
// compare two reads therefore need one side that is known to have content.
QByteArray LeggiBytes(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool ScriviBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    // A short write counts as failure, so a test does not go on with a file that holds fewer bytes
    // than it asked for.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A kind whose tables are all in the file: attaching them always succeeds.
class LogicaProva final : public KivAction
{
public:
    using KivAction::KivAction;
    bool AttachDataUnits() override { return true; }
};

std::unique_ptr<KivCartella> DocumentoVuoto()
{
    auto doc = std::make_unique<KivCartella>();
    doc->SetIdApplicazione(IdApplicazione(100, 110, 100));
    // The action takes a raw pointer to its document, so the document has to exist before the
    // action is made, and it keeps the action afterwards.
    doc->SetAction(std::make_unique<LogicaProva>(doc.get(), ParametriNuovoFile()));
    doc->EnsureSystemTable();
    return doc;
}

// The columns used here are the ids 1 to 3 that RiempiDocumento gives to its Date, Description and
// Amount columns. Callers pass a null text for a cell they don't need.
TipoRiga Riga(const QString &date, const QString &text, const QString &amount)
{
    TipoRiga row;
    row.SetCampo(1, date);
    row.SetCampo(2, text);
    row.SetCampo(3, amount);
    return row;
}

// The header is derived from the name, so "N" gives "N head". recordKeysAsOtherProgramsReadThem
// relies on this when it lists the expected texts, and changing the suffix means changing them
// too.
TipoDefCampo Colonna(const QString &name, int id, int type, double width)
{
    TipoDefCampo column(name, id, TipoDatoCampo(type), width);
    column.Header1 = name + QStringLiteral(" head");
    return column;
}

// A print setup with every stored member away from its default, page breaks off.
DatiDefTabStampa StampaDiversa()
{
    DatiDefTabStampa print;
    print.nValore1 = 11;
    print.nValore2 = -12;
    print.nValore3 = 13;
    print.stampaOrizzontale = true;
    print.nZoom = 85;
    print.nValore4 = 14;
    print.nMargineSinistro = 150;
    // Zero is meant as a real margin here: the comparison after loading requires 0 to come back
    // and not the default width.
    print.nMargineDestro = 0;
    print.nMargineSuperiore = 275;
    print.nMargineInferiore = 90;
    // Flags before intestazioniFile keep their defaults. A flag that the file does not store would
    // come back at its default, so turning it over here would make the round trip fail for no good
    // reason.
    for (int flag = DatiDefTabStampa::intestazioniFile; flag < DatiDefTabStampa::NumeroFlags;
         ++flag)
        print.flags[static_cast<size_t>(flag)] = !print.flags[static_cast<size_t>(flag)];
    // Each text carries its own index, so two texts stored under swapped keys would be noticed.
    for (int i = 0; i < DatiDefTabStampa::NumeroTesti; ++i)
        print.testi[static_cast<size_t>(i)] = QStringLiteral("text %1").arg(i);
    return print;
}

// One accounting-like table with two views, rows and memorized rows, every stored member of
// a unit set, and three more tables: rows not persistent, nothing persistent, and rows only.
void RiempiDocumento(KivCartella &doc)
{
    doc.SetMainTableId(103);
    doc.SetDocumentFlag(9);
    doc.GetProperties().SetString(10, QStringLiteral("kept"));
    // This entry and the version text "4950" below are set so that the round trip can see them
    // change: saving drops the property and replaces the version, while property 10 must survive
    // untouched.
    doc.GetProperties().SetString(2000, QStringLiteral("DICHIVA"));
    doc.SetVersionCreated(QStringLiteral("6.0.2"));
    doc.SetVersionMaxSaved(QStringLiteral("4950"));
    TipoRiga extra = Riga(QStringLiteral("20230101"), QStringLiteral("list 3"), QString());
    // With true the list gives the row its next number. With false, as in
    // rowListsRenumberFromTheStoredCounter, the row keeps the number it already has.
    doc.GetRowList(3)->AppendRiga(extra, true);

    // The settings are changed in a local copy and take effect only when SetDatiBase hands them
    // back to the document.
    DatiBaseCartella dati = doc.GetDatiBase();
    dati.intestazione1 = QStringLiteral("Left header");
    dati.intestazione2 = QStringLiteral("Right header");
    dati.decimaliImporto = 3;
    dati.arrotonda = 4;
    dati.SetCurrentLocale(QLocale(QStringLiteral("de_CH")));
    dati.SetCreationLocale(QLocale(QStringLiteral("it_CH")));
    doc.SetDatiBase(dati, nullptr);

    // The table is filled first and handed to the document by AddDataUnit at the end of this
    // block. Its numbers (4, 7, 8, 12) all differ, so a value read into the wrong member would
    // show in the comparison.
    auto *table = new KDTabDati(&doc, 103);
    table->SetIdName(QStringLiteral("Transactions"));
    table->SetXmlName(QStringLiteral("TransactionsXml"));
    table->SetName(QStringLiteral("Transactions header"));
    table->SetDescription(QStringLiteral("All postings"));
    table->SetPersistentRows(true);
    table->SetPersistent(true);
    table->SetFirstInteger(4);
    table->SetExtractSourceId(7);
    table->SetMemorizedSourceId(8);
    table->SetDisplayGroup(12);
    table->SetProperty(300, QStringLiteral("unit property"));

    StruTabella structure;
    StruVista base;
    base.Name = QStringLiteral("Base");
    base.XmlName = QStringLiteral("BaseXml");
    base.Number = 1;
    base.System = true;
    base.DatiStampa = StampaDiversa();
    // This column sets members the other columns leave alone, such as limits, lengths, protection
    // and a property, so one column is enough to test that they are stored. The length 8 fits the
    // yyyyMMdd form of its minimum and maximum dates.
    TipoDefCampo date = Colonna(QStringLiteral("Date"), 1, TipoDatoCampo::Date, 25);
    date.XmlName = QStringLiteral("DateXml");
    date.Header2 = QStringLiteral("second line");
    date.Description = QStringLiteral("Posting date");
    date.Format = QStringLiteral("dd.MM.yyyy");
    date.Alignment = 2;
    date.Style = 5;
    date.ExcludeFromPrint = true;
    date.System = true;
    date.SystemProtected = true;
    date.WidthPx = 77;
    date.Protected = true;
    date.WrapText = true;
    date.Properties.SetString(101, QStringLiteral("period"));
    date.DatoCampo.MinValue = QStringLiteral("20000101");
    date.DatoCampo.MaxValue = QStringLiteral("20991231");
    date.DatoCampo.MaxLength = 8;
    date.DatoCampo.MinLength = 8;
    date.DatoCampo.AllCaps = true;
    base.InsertColumn(date, -1);
    TipoDefCampo text = Colonna(QStringLiteral("Description"), 2, TipoDatoCampo::Text, 80);
    text.Visible = false;
    base.InsertColumn(text, -1);
    TipoDefCampo amount = Colonna(QStringLiteral("Amount"), 3, TipoDatoCampo::Amount, 30);
    amount.DatoCampo.SetDecimals(2);
    base.InsertColumn(amount, -1);
    // Column 4 is added on loading to every table that lacks it.
    const TipoDefCampo section = Colonna(QStringLiteral("Section"), 4, TipoDatoCampo::Text, 13);
    base.InsertColumn(section, -1);
    structure.StoreView(base);
    // The trailing underscore is needed because short is a C++ keyword. The view is hidden and
    // starts with the amount instead of the date, so both column order and visibility have to be
    // stored for each view.
    StruVista short_;
    short_.Name = QStringLiteral("Short");
    short_.Number = 1000;
    short_.Visible = false;
    short_.InsertColumn(amount, -1);
    short_.InsertColumn(date, -1);
    short_.InsertColumn(section, -1);
    structure.StoreView(short_);
    // The current view is chosen by its Number, not by its position: 1000 is the number of the
    // second view stored. The round trip expects the same 1000 after loading.
    structure.SetCurrentView(1000);
    structure.SetHeaderLines(2);
    table->SetStruttura(structure);

    ListaRighe rows;
    // This row fills its numeric members and all four cell maps, each map with different content.
    // The fourth map adds a high column number, 4097, and non-Latin letters, so both the key range
    // and the text encoding are exercised.
    TipoRiga first =
        Riga(QStringLiteral("20240131"), QStringLiteral("Rent"), QStringLiteral("-1200.50"));
    first.SetIntero1(5);
    first.SetIntero2(6);
    first.SetIntero3(7);
    first.SetProtezione(2);
    first.SetStato(1);
    first.SetFlag(3);
    first.SetStile(4);
    ContCampo second;
    second.SetString(3, QStringLiteral("1200.5"));
    first.SetCampiSecondari(second);
    ContCampo third;
    third.SetString(9, QStringLiteral("third"));
    first.SetCampi3(third);
    ContCampo fourth;
    fourth.SetString(4097, QStringLiteral("fourth \u00e9\u4e2d"));
    first.SetCampi4(fourth);
    rows.AppendRiga(first, true);
    rows.AppendRiga(TipoRiga(), true); // all zero: an empty record 1 and an empty map
    rows.AppendRiga(
        Riga(QStringLiteral("20240201"), QStringLiteral("Salary"), QStringLiteral("5000")), true);
    table->SetRighe(rows);
    // The memorized rows form a list of their own beside the normal rows, with one row against
    // three, so mixing up the two lists changes the counts.
    ListaRighe memorized;
    memorized.AppendRiga(Riga(QString(), QStringLiteral("Template"), QStringLiteral("1")), true);
    table->SetRigheMemorizzate(memorized);
    table->SetKeyColumn2(2);
    table->SetProtected(true);
    doc.AddDataUnit(table);

    // This table gets rows but not the flag that makes rows persistent. Its structure must come
    // back from the file and its row count must be 0.
    auto *structureOnly = new KDTabDati(&doc, 104);
    structureOnly->SetIdName(QStringLiteral("Layout"));
    structureOnly->SetPersistent(true);
    structureOnly->SetRighe(rows);
    structureOnly->SetStruttura(structure);
    doc.AddDataUnit(structureOnly);

    auto *transient = new KDTabDati(&doc, 105);
    transient->SetIdName(QStringLiteral("Scratch"));
    doc.AddDataUnit(transient);

    // Here only the row flag is set. The round trip still expects the structure to be equal, so
    // either of the two flags is enough to bring the table's structure into the file.
    auto *rowsOnly = new KDTabDati(&doc, 106);
    rowsOnly->SetIdName(QStringLiteral("RowsOnly"));
    rowsOnly->SetPersistentRows(true);
    rowsOnly->SetRighe(rows);
    rowsOnly->SetStruttura(structure);
    doc.AddDataUnit(rowsOnly);
}

// Loads a document file; the document is returned whatever the result.
std::unique_ptr<KivCartella> Carica(const QString &name, bool &ok)
{
    auto doc = std::make_unique<KivCartella>();
    // The action is set before loading because its AttachDataUnits override lets the tables of the
    // file be accepted without any outside source.
    doc->SetAction(std::make_unique<LogicaProva>(doc.get(), ParametriNuovoFile()));
    TipoFileParsec file(name);
    // Cleared before the first return, so a file that cannot be opened also reports failure. The
    // document still goes back to the caller, who must look at ok before relying on its contents.
    ok = false;
    if (!file.Apri(0, false))
        return doc;
    // The loader works through the raw pointers to the document and the file, so both are created
    // before it and outlive it.
    FileCartella loader(doc.get(), &file);
    ok = loader.Carica();
    file.Chiudi();
    return doc;
}

// The rows of a list as read back: same content, numbers continuing from the counter.
ListaRighe Rinumerata(const ListaRighe &list)
{
    ListaRighe out;
    // The counter has to be set before the rows are appended, because each append takes the next
    // number from it. A counter of 7 and two rows give the numbers 8 and 9, as loading does.
    out.SetContatore(list.GetContatore());
    out.SetTipo(list.GetTipo());
    for (int i = 0; i < list.GetCount(); ++i)
        out.AppendRiga(list.At(i), true);
    return out;
}

// Joins each message's id and text as "id | text", in the order the manager lists them. Tests
// compare the whole line, or only its start where the text after the id may vary.
QStringList Messaggi(const MsgMgr &manager)
{
    QStringList texts;
    const auto ids = manager.GetMessageIds();
    for (qulonglong id : ids) {
        const MsgMgrMessage message = manager.GetMessage(id);
        texts << message.msgId + QStringLiteral(" | ") + message.text;
    }
    return texts;
}

// Changes the version numbers of an existing file in place. The header is read and written back as
// a whole through IntestazioneFile, so its checksum fits the new numbers; poking single bytes
// would get the file refused for the checksum and not for its version.
bool Patch(const QString &name, qint32 version, qint32 subVersion)
{
    TipoFile file(name);
    if (!file.Apri(3, false))
        return false;
    IntestazioneFile header;
    if (!IntestazioneFile::LeggiIntestazione(file, header))
        return false;
    header.versioneFormato = version;
    header.sottoversioneFormato = subVersion;
    const bool ok = IntestazioneFile::ScriviIntestazione(file, header);
    // Chiudi stands first so that the file is closed even when writing the header failed.
    return file.Chiudi() && ok;
}

} // namespace

// ---- Contents --------------------------------------------------------------------------------

class TestFileCartellaContents : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Installs the member as the message manager that loading and saving report to. cleanup
        // takes it out again, so the global pointer does not outlive this test object.
        kiv::SetDocumentMsgMgr(&m_msgMgr);
    }
    void cleanup() { kiv::SetDocumentMsgMgr(nullptr); }

    void roundTripKeepsEveryTableViewColumnAndRow();
    void rowListsRenumberFromTheStoredCounter();
    void sectionRoundTripKeepsStructureProperties();
    void printSetupDefaultsAndPageBreaks_data();
    void printSetupDefaultsAndPageBreaks();
    void printSetupRecordWithoutLaterFlags();
    void oldWritingVersionFromProperties();
    void settingsRecordLocales_data();
    void settingsRecordLocales();
    void recordKeysAsOtherProgramsReadThem();

private:
    QTemporaryDir m_dir;
    MsgMgr m_msgMgr;
};

// Saves the filled document, loads it into a fresh one and compares member by member. Loading
// renumbers rows, so row lists are compared with a copy renumbered by Rinumerata and not with the
// original list.
void TestFileCartellaContents::roundTripKeepsEveryTableViewColumnAndRow()
{
    auto doc = DocumentoVuoto();
    RiempiDocumento(*doc);
    const QString name = m_dir.filePath(QStringLiteral("book.ac2"));
    QVERIFY(FileCartella::SaveAs(*doc, name, true, true));
    // The VAT-report marker is dropped from the document by its first save.
    QCOMPARE(doc->GetProperties()[2000], QString());

    bool ok = false;
    auto loaded = Carica(name, ok);
    // On failure the loader's own messages become the text of the test failure, which tells more
    // than a bare false.
    QVERIFY2(ok, qPrintable(Messaggi(m_msgMgr).join(QLatin1Char('\n'))));

    QCOMPARE(loaded->GetMainTableId(), 103);
    QCOMPARE(loaded->GetDocumentFlag(), 9);
    QCOMPARE(loaded->GetProperties()[10], QStringLiteral("kept"));
    QCOMPARE(loaded->GetProperties()[2000], QString());
    QCOMPARE(loaded->GetVersionCreated(), QStringLiteral("6.0.2"));
    // This and the next expectation are the version of the running program, so they must be
    // changed together with that version.
    QCOMPARE(loaded->GetVersionLastSaved(), QStringLiteral("7.0.6"));
    // 4950 is a build number of an old program: the running version replaces it.
    QCOMPARE(loaded->GetVersionMaxSaved(), QStringLiteral("7.0.6"));
    QCOMPARE(loaded->GetVersionMinReader(), QStringLiteral("5.0.11"));
    // Only list 3 was given a row. The other lists must come back empty, which would reveal a row
    // loaded into the wrong list.
    for (int kind = 1; kind <= 5; ++kind)
        QCOMPARE(*loaded->GetRowList(kind), Rinumerata(*doc->GetRowList(kind)));

    const DatiBaseCartella &dati = loaded->GetDatiBase();
    QCOMPARE(dati.intestazione1, QStringLiteral("Left header"));
    QCOMPARE(dati.intestazione2, QStringLiteral("Right header"));
    QCOMPARE(dati.decimaliImporto, 3);
    QCOMPARE(dati.arrotonda, 4);
    // The system keys, read after the contents, carry the two first locales by language id
    // only; the desired one is the creation locale as the settings record stored it.
    QCOMPARE(dati.GetCurrentLocale().language(), QLocale::German);
    QCOMPARE(dati.GetCreationLocale().language(), QLocale::Italian);
    QCOMPARE(dati.GetDesiredLocale().name(), QStringLiteral("it_CH"));

    // The transient table (both flags clear) is not in the file.
    QVERIFY(!loaded->GetDataUnit(105));
    for (int id : {50, 103, 104, 106}) {
        const KDTabDati *before = doc->GetTabDati(id);
        const KDTabDati *after = loaded->GetTabDati(id);
        QVERIFY2(after, qPrintable(QStringLiteral("table %1 missing").arg(id)));
        QCOMPARE(after->GetName(), before->GetName());
        QCOMPARE(after->GetXmlName(), before->GetXmlName());
        QCOMPARE(after->GetHeaderName(), before->GetHeaderName());
        QCOMPARE(after->GetDescription(), before->GetDescription());
        QCOMPARE(after->IsPersistentRows(), before->IsPersistentRows());
        QCOMPARE(after->IsPersistent(), before->IsPersistent());
        QCOMPARE(after->GetFirstInteger(), before->GetFirstInteger());
        QCOMPARE(after->GetExtractSourceId(), before->GetExtractSourceId());
        QCOMPARE(after->GetMemorizedSourceId(), before->GetMemorizedSourceId());
        QCOMPARE(after->GetDisplayGroup(), before->GetDisplayGroup());
        QCOMPARE(after->GetProperties(), before->GetProperties());
        QCOMPARE(after->GetKeyColumn2(), before->GetKeyColumn2());
        QCOMPARE(after->IsProtected(), before->IsProtected());
        // The system table gains its section column on loading.
        if (id != KivDataUnit::ID_SYSTEMTABLE)
            QCOMPARE(after->GetStruttura(), before->GetStruttura());
        if (before->IsPersistentRows()) {
            QCOMPARE(after->GetRighe().GetCount(), before->GetRighe().GetCount());
            ListaRighe expected = Rinumerata(before->GetRighe());
            // Rinumerata copies the kind of the source list, while a loaded list carries the kind
            // that belongs to its place in the table. Without this line the lists would differ in
            // kind although their rows agree.
            expected.SetTipo(ListaRighe::TIPO_RIGHE);
            QCOMPARE(after->GetRighe(), expected);
            expected = Rinumerata(before->GetRigheMemorizzate());
            expected.SetTipo(ListaRighe::TIPO_RIGHEMEMORIZZATE);
            QCOMPARE(after->GetRigheMemorizzate(), expected);
        } else {
            // Table 104 had three rows when it was saved, so this proves that they were left out
            // of the file.
            QCOMPARE(after->GetRighe().GetCount(), 0);
        }
    }
    // Every stored print member came back, page breaks off included.
    QCOMPARE(loaded->GetTabDati(103)->GetStruttura().ViewAt(0).DatiStampa, StampaDiversa());
    QCOMPARE(loaded->GetTabDati(103)->GetStruttura().GetCurrentView(), 1000);

    // Saving the loaded document again gives the same contents; only the row numbers moved on.
    const QString again = m_dir.filePath(QStringLiteral("again.ac2"));
    QVERIFY(FileCartella::SaveAs(*loaded, again, false, false));
    bool ok2 = false;
    auto twice = Carica(again, ok2);
    QVERIFY(ok2);
    QCOMPARE(twice->GetTabDati(103)->GetStruttura(), loaded->GetTabDati(103)->GetStruttura());
    // Only the count is compared, because the numbers have moved on once more. A counter of 3 with
    // three rows gives 4 to 6 on the first load and 7 to 9 on the next.
    QCOMPARE(twice->GetTabDati(103)->GetRighe().GetCount(), 3);
}

void TestFileCartellaContents::rowListsRenumberFromTheStoredCounter()
{
    auto doc = DocumentoVuoto();
    ListaRighe *list = doc->GetRowList(2);
    TipoRiga a = Riga(QString(), QStringLiteral("a"), QString());
    a.SetNumero(3);
    TipoRiga b = Riga(QString(), QStringLiteral("b"), QString());
    b.SetNumero(5);
    // Passing false keeps the numbers 3 and 5, and the counter is then put at 7. None of the old
    // numbers may come back: the rows are expected as 8 and 9, with the counter at 9.
    list->AppendRiga(a, false);
    list->AppendRiga(b, false);
    list->SetContatore(7);
    list->SetTipo(2);
    const QString name = m_dir.filePath(QStringLiteral("numbers.ac2"));
    QVERIFY(FileCartella::ScriviFile(*doc, name));

    bool ok = false;
    auto loaded = Carica(name, ok);
    QVERIFY(ok);
    const ListaRighe &read = *loaded->GetRowList(2);
    QCOMPARE(read.GetCount(), 2);
    QCOMPARE(read.At(0).GetNumero(), 8);
    QCOMPARE(read.At(1).GetNumero(), 9);
    QCOMPARE(read.GetContatore(), 9);
    QCOMPARE(read.At(1).GetCampo(2), QStringLiteral("b"));
}

void TestFileCartellaContents::sectionRoundTripKeepsStructureProperties()
{
    StruTabella structure;
    // RiempiDocumento sets no property on the structure itself, so the main round trip would not
    // notice its loss. This test writes one structure section by itself to cover it.
    structure.Properties.SetString(17, QStringLiteral("structure property"));
    StruVista view;
    view.Number = 3;
    view.Name = QStringLiteral("Only");
    view.InsertColumn(Colonna(QStringLiteral("A"), 4096, TipoDatoCampo::Text, 10), -1);
    structure.StoreView(view);
    structure.SetHeaderLines(3);

    const QString name = m_dir.filePath(QStringLiteral("section.bin"));
    {
        TipoFileParsec file(name);
        QVERIFY(file.Apri(4, false));
        // A structure section can be written and read without a document, so the document pointer
        // is null here and in the reader below.
        FileCartella writer(nullptr, &file);
        QVERIFY(writer.ScriviStruttura(structure));
        // The writer must leave the level where it found it. Were it still raised, the sibling
        // record written next would count as part of the section.
        QCOMPARE(file.livelloScrittura, 0);
        // A sibling after the section: the reader must stop before it.
        QVERIFY(file.ScriviRecordVuoto(77));
        QVERIFY(file.Chiudi());
    }
    TipoFileParsec file(name);
    QVERIFY(file.Apri(0, false));
    // The section readers expect their opening record to have been read already. They stop on the
    // first record that does not belong to the section, which is then the current one: here type
    // 77.
    QVERIFY(file.LeggiRecord());
    FileCartella reader(nullptr, &file);
    StruTabella read;
    QVERIFY(reader.LeggiStruttura(read));
    QCOMPARE(file.record.tipo, qint16(77));
    QCOMPARE(read, structure);
    QCOMPARE(read.Properties[17], QStringLiteral("structure property"));
}

void TestFileCartellaContents::printSetupDefaultsAndPageBreaks_data()
{
    QTest::addColumn<bool>("pageBreaks");
    QTest::addColumn<bool>("asOnScreen");
    QTest::newRow("page breaks off") << false << false;
    QTest::newRow("page breaks on") << true << false;
    QTest::newRow("page breaks off, as on screen") << false << true;
}

void TestFileCartellaContents::printSetupDefaultsAndPageBreaks()
{
    QFETCH(bool, pageBreaks);
    QFETCH(bool, asOnScreen);
    DatiDefTabStampa print;
    print.flags[DatiDefTabStampa::saltoPagina] = pageBreaks;
    print.flags[DatiDefTabStampa::comeSchermo] = asOnScreen;
    // Set against its default on purpose. The value is lost in writing, so the reader has to
    // return true, the value of a newly made setup, and the expectation is corrected for this one
    // flag.
    print.flags[DatiDefTabStampa::riduciAdAreaStampabile] = false; // not stored

    const QString name = m_dir.filePath(QStringLiteral("print.bin"));
    {
        TipoFileParsec file(name);
        QVERIFY(file.Apri(4, false));
        FileCartella writer(nullptr, &file);
        QVERIFY(writer.ScriviStampa(print));
        QVERIFY(file.Chiudi());
    }
    TipoFileParsec file(name);
    QVERIFY(file.Apri(0, false));
    QVERIFY(file.LeggiRecord());
    FileCartella reader(nullptr, &file);
    DatiDefTabStampa read;
    QVERIFY(reader.LeggiStampa(read));
    DatiDefTabStampa expected = print;
    expected.flags[DatiDefTabStampa::riduciAdAreaStampabile] = true; // keeps its default
    QCOMPARE(read, expected);
}

void TestFileCartellaContents::printSetupRecordWithoutLaterFlags()
{
    // Record 3 as older writers left it: flags 1 to 10 only, here the grid on and the rest
    // off. The page-break flag (field 11) then reads on and as-on-screen (field 12) off.
    const QString name = m_dir.filePath(QStringLiteral("oldprint.bin"));
    {
        TipoFileParsec file(name);
        QVERIFY(file.Apri(4, false));
        QVERIFY(file.ApriSezione(FileCartella::SEZ_STAMPA));
        // Raising the level by hand makes record 3 a child of the section just opened. It is
        // lowered again afterwards, as the real writer would do.
        ++file.livelloScrittura;
        ContCampo flags;
        flags.SetString(DatiDefTabStampa::griglia, QStringLiteral("1"));
        QVERIFY(file.ScriviRecord(flags, 3));
        --file.livelloScrittura;
        QVERIFY(file.Chiudi());
    }
    TipoFileParsec file(name);
    QVERIFY(file.Apri(0, false));
    QVERIFY(file.LeggiRecord());
    FileCartella reader(nullptr, &file);
    DatiDefTabStampa read;
    // With all flags cleared first, a true found afterwards can come only from the reader.
    // Otherwise the page-break default of the new object could hide a reader that leaves the flag
    // alone.
    read.flags.fill(false);
    QVERIFY(reader.LeggiStampa(read));
    QCOMPARE(read.flags[DatiDefTabStampa::saltoPagina], true);
    QCOMPARE(read.flags[DatiDefTabStampa::comeSchermo], false);
    QCOMPARE(read.flags[DatiDefTabStampa::griglia], true);
    QCOMPARE(read.flags[DatiDefTabStampa::intestazioniFile], false);
}

void TestFileCartellaContents::oldWritingVersionFromProperties()
{
    // A file whose record 2 has no writing version and whose properties keep it under 1000,
    // written record by record as older programs did.
    const QString name = m_dir.filePath(QStringLiteral("old.ac2"));
    {
        auto doc = DocumentoVuoto();
        TipoFileParsec file(name);
        QVERIFY(file.Apri(4, false));
        IntestazioneFile header;
        // The same three numbers that DocumentoVuoto gives its documents, so the file passes for
        // one of the same application.
        header.gruppo = 100;
        header.applicazione = 110;
        header.versioneApplicazione = 100;
        QVERIFY(IntestazioneFile::ScriviIntestazione(file, header));
        QVERIFY(file.ApriSezione(1102));
        file.livelloScrittura = 1;
        ContCampo versions;
        // Only key 1 of the version record is filled. The writing version is absent there, which
        // makes the loader look for it among the properties.
        versions.SetString(1, QStringLiteral("5.0.1"));
        QVERIFY(file.ScriviRecord(versions, 2));
        ContCampo properties;
        // The loader takes 5.1.4 from key 1000 as the last saving version and then removes keys
        // 1000 and 1001. Key 12 is an ordinary property and must stay.
        properties.SetString(1000, QStringLiteral("5.1.4"));
        properties.SetString(1001, QStringLiteral("x"));
        properties.SetString(12, QStringLiteral("other"));
        QVERIFY(file.ScriviRecord(properties, 5));
        FileCartella writer(doc.get(), &file);
        QVERIFY(writer.ScriviTabella(*doc->GetSystemTable()));
        // The empty record 9999 closes the file. A book that lacks its closing record is refused,
        // as missingClosingRecordIsRefused shows.
        QVERIFY(file.ScriviRecordVuoto(9999));
        QVERIFY(file.Chiudi());
    }
    bool ok = false;
    auto loaded = Carica(name, ok);
    QVERIFY(ok);
    QCOMPARE(loaded->GetVersionLastSaved(), QStringLiteral("5.1.4"));
    QCOMPARE(loaded->GetProperties()[1000], QString());
    QCOMPARE(loaded->GetProperties()[1001], QString());
    QCOMPARE(loaded->GetProperties()[12], QStringLiteral("other"));
}

void TestFileCartellaContents::settingsRecordLocales_data()
{
    const int french = LangIdFromQLocale(QLocale(QStringLiteral("fr_FR")));
    const int italian = LangIdFromQLocale(QLocale(QStringLiteral("it_IT")));
    const int german = LangIdFromQLocale(QLocale(QStringLiteral("de_DE")));
    QTest::addColumn<ContCampo>("record");
    QTest::addColumn<QLocale::Language>("current");
    QTest::addColumn<QLocale::Language>("creation");
    QTest::addColumn<QLocale::Language>("desired");
    // Keys 33, 34 and 35 hold the current, creation and desired locale by name; 30, 31 and 32 hold
    // the same three as language ids. German under 30 contradicts the French name under 33, so the
    // expected French proves that the name wins.
    ContCampo named;
    named.SetString(33, QStringLiteral("fr_CH"));
    named.SetString(34, QStringLiteral("it_CH"));
    named.SetString(35, QStringLiteral("de_CH"));
    named.SetInt(30, german); // ignored while names are stored
    QTest::newRow("names win") << named << QLocale::French << QLocale::Italian << QLocale::German;
    ContCampo ids;
    ids.SetInt(30, french);
    ids.SetInt(31, italian);
    ids.SetInt(32, german);
    QTest::newRow("language ids") << ids << QLocale::French << QLocale::Italian << QLocale::German;
    // Changing the map now does not touch the row above, because the test table has already stored
    // its own copy. With 32 at 0 the desired language follows the creation language, Italian.
    ids.SetInt(32, 0);
    QTest::newRow("desired from creation when 32 is 0")
        << ids << QLocale::French << QLocale::Italian << QLocale::Italian;
}

void TestFileCartellaContents::settingsRecordLocales()
{
    QFETCH(ContCampo, record);
    QFETCH(QLocale::Language, current);
    QFETCH(QLocale::Language, creation);
    QFETCH(QLocale::Language, desired);
    // The fetched record is a local copy, so these two keys can be added for every data row. They
    // check that the header text (10) and the decimals (20) are read alongside the locales.
    record.SetString(10, QStringLiteral("Head"));
    record.SetInt(20, 2);
    const QString name = m_dir.filePath(QStringLiteral("settings.bin"));
    {
        TipoFileParsec file(name);
        QVERIFY(file.Apri(4, false));
        QVERIFY(file.ApriSezione(1103));
        file.livelloScrittura = 1;
        QVERIFY(file.ScriviRecord(record, 1));
        QVERIFY(file.Chiudi());
    }
    auto doc = DocumentoVuoto();
    TipoFileParsec file(name);
    QVERIFY(file.Apri(0, false));
    QVERIFY(file.LeggiRecord());
    // Unlike the structure and print readers, this one puts what it reads into the document's
    // settings and so needs a real document.
    FileCartella reader(doc.get(), &file);
    QVERIFY(reader.LeggiImpostazioni());
    const DatiBaseCartella &dati = doc->GetDatiBase();
    QCOMPARE(dati.intestazione1, QStringLiteral("Head"));
    QCOMPARE(dati.decimaliImporto, 2);
    QCOMPARE(dati.GetCurrentLocale().language(), current);
    QCOMPARE(dati.GetCreationLocale().language(), creation);
    QCOMPARE(dati.GetDesiredLocale().language(), desired);
}

// The member order matters: Records builds these with a brace list in the order type, level,
// fields.
struct RecordLetto
{
    int tipo;
    int livello;
    ContCampo campi;
};

// Every record of a file written without header, as the stream reads them.
QVector<RecordLetto> Records(const QString &name)
{
    QVector<RecordLetto> out;
    TipoFileParsec file(name);
    if (!file.Apri(0, false))
        return out;
    // The loop ends at the file's size, so reaching the end is not taken for a failed read. A
    // record that cannot be read ends the list early, which the caller's check of the record count
    // would reveal.
    const qint64 size = TipoFile::DimensioneFile(name);
    while (file.GetPosizione() < size && file.LeggiRecord())
        out.append({file.record.tipo, file.record.livello, file.campi});
    return out;
}

// Builds the expected map of a record. Maps compare by content, so the pairs may be listed in any
// order, and a key missing from the list must be missing from the record too.
ContCampo Campi(std::initializer_list<std::pair<int, const char *>> values)
{
    ContCampo campi;
    for (const auto &value : values)
        campi.SetString(value.first, QString::fromUtf8(value.second));
    return campi;
}

void TestFileCartellaContents::recordKeysAsOtherProgramsReadThem()
{
    // Keys written by hand from the file layout: a file must stay readable by every program
    // version that reads these records, so each member must sit under its own key.
    TipoRiga row;
    // The eight numbers of the row are all different (81, 61, 11, 21, 2, 1, 4, 51), so any two
    // members stored under each other's key make the comparison fail.
    row.SetIntero1(81);
    row.SetNumero(61);
    row.SetIntero2(11);
    row.SetIntero3(21);
    row.SetProtezione(2);
    row.SetStato(1);
    row.SetFlag(4);
    row.SetStile(51);
    row.SetCampo(7, QStringLiteral("cell"));

    TipoDefCampo column = Colonna(QStringLiteral("N"), 4100, TipoDatoCampo::Amount, 33);
    column.XmlName = QStringLiteral("X");
    column.Header2 = QStringLiteral("H2");
    column.Description = QStringLiteral("D");
    column.Format = QStringLiteral("F");
    column.Alignment = 1;
    column.Style = 3;
    column.ExcludeFromPrint = true;
    column.System = true;
    column.SystemProtected = true;
    column.WidthPx = 80;
    column.Protected = true;
    column.Visible = false;
    column.WrapText = true;
    column.DatoCampo.MinValue = QStringLiteral("-5");
    column.DatoCampo.MaxValue = QStringLiteral("5");
    column.DatoCampo.MaxLength = 12;
    column.DatoCampo.MinLength = 1;
    column.DatoCampo.SetDecimals(2);
    column.DatoCampo.AllCaps = true;

    const QString name = m_dir.filePath(QStringLiteral("keys.bin"));
    {
        TipoFileParsec file(name);
        QVERIFY(file.Apri(4, false));
        FileCartella writer(nullptr, &file);
        QVERIFY(writer.ScriviRiga(row));
        QVERIFY(writer.ScriviCampo(column));
        QVERIFY(file.Chiudi());
    }
    const QVector<RecordLetto> records = Records(name);
    // Three records come from the row (1103, 1, 2) and five from the column (1105, 1, 2, 1110, 1).
    // The row's other three cell maps are empty and add no record.
    QCOMPARE(records.size(), 8);
    QCOMPARE(records[0].tipo, 1103);
    QCOMPARE(records[1].tipo, 1);
    QCOMPARE(records[1].livello, 1);
    QCOMPARE(
        records[1].campi,
        Campi(
            {{8, "81"}, {6, "61"}, {1, "11"}, {2, "21"}, {3, "2"}, {7, "1"}, {4, "4"}, {5, "51"}}));
    QCOMPARE(records[2].tipo, 2);
    QCOMPARE(records[2].campi, Campi({{7, "cell"}}));
    QCOMPARE(records[3].tipo, 1105);
    // The column's opener is back at level 0, so writing the row has restored the level. Within
    // the column, section 1110 opens at level 1 and its own record lies at level 2.
    QCOMPARE(records[3].livello, 0);
    QCOMPARE(records[4].tipo, 1);
    QCOMPARE(records[4].campi, Campi({{1, "N"},
                                      {16, "X"},
                                      {2, "N head"},
                                      {15, "H2"},
                                      {3, "D"},
                                      {4, "F"},
                                      {5, "1"},
                                      {14, "3"},
                                      {17, "1"},
                                      {6, "1"},
                                      {7, "1"},
                                      {8, "80"},
                                      {9, "33"},
                                      {10, "4100"},
                                      {11, "1"},
                                      {13, "1"}}));
    QCOMPARE(records[5].tipo, 2);
    QCOMPARE(records[6].tipo, 1110);
    QCOMPARE(records[6].livello, 1);
    QCOMPARE(records[7].tipo, 1);
    QCOMPARE(records[7].livello, 2);
    // The limits of the value have a section of their own. Keys 1 and 2 are the minimum -5 and the
    // maximum 5, key 4 is the greatest length 12 and key 5 the smallest length 1.
    QCOMPARE(records[7].campi,
             Campi({{1, "-5"}, {2, "5"}, {3, "2"}, {4, "12"}, {5, "1"}, {6, "2"}, {7, "1"}}));
}

// ---- Load dispatch and damaged files -----------------------------------------------------------

class TestFileCartellaLoad : public QObject
{
    Q_OBJECT

private slots:
    // Both books are written once and kept as bytes, and the tests copy or damage those bytes. The
    // small book exists because fileCutAtEveryPositionIsRefused loads a file once for each of its
    // bytes, which would take too long with the full one.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        auto doc = DocumentoVuoto();
        RiempiDocumento(*doc);
        m_file = m_dir.filePath(QStringLiteral("book.ac2"));
        QVERIFY(FileCartella::SaveAs(*doc, m_file, false, false));
        m_bytes = LeggiBytes(m_file);
        // The minimum sizes here and below stop the class early if a book could not be read back:
        // with empty bytes the loop over cut files would run zero times and pass.
        QVERIFY(m_bytes.size() > 200);

        // A small book with every kind of section once, for the cuts.
        auto small = DocumentoVuoto();
        small->GetProperties().SetString(3, QStringLiteral("p"));
        auto *table = new KDTabDati(small.get(), 103);
        table->SetPersistentRows(true);
        table->SetPersistent(true);
        StruVista view;
        view.Number = 1;
        view.InsertColumn(Colonna(QStringLiteral("Text"), 2, TipoDatoCampo::Text, 40), -1);
        StruTabella structure;
        structure.StoreView(view);
        table->SetStruttura(structure);
        ListaRighe rows;
        rows.AppendRiga(Riga(QStringLiteral("20240101"), QStringLiteral("one"), QString()), true);
        rows.AppendRiga(Riga(QString(), QStringLiteral("two"), QStringLiteral("2")), true);
        table->SetRighe(rows);
        small->AddDataUnit(table);
        const QString smallName = m_dir.filePath(QStringLiteral("small.ac2"));
        QVERIFY(FileCartella::ScriviFile(*small, smallName));
        m_small = LeggiBytes(smallName);
        QVERIFY(m_small.size() > 500);
    }
    void init()
    {
        kiv::SetDocumentMsgMgr(&m_msgMgr);
        // These tests cause errors on purpose, so the messages are collected without being shown.
        // cleanup empties the list, because the next test or data row compares it as a whole.
        m_msgMgr.SetMsgDisplay(false);
    }
    void cleanup()
    {
        kiv::SetDocumentMsgMgr(nullptr);
        m_msgMgr.ClearList();
    }

    void versions_data();
    void versions();
    void fileCutAtEveryPositionIsRefused();
    void missingClosingRecordIsRefused();
    void damagedBytesAreReadOrRefused();

private:
    QTemporaryDir m_dir;
    QString m_file;
    QByteArray m_bytes;
    QByteArray m_small;
    MsgMgr m_msgMgr;
};

void TestFileCartellaLoad::versions_data()
{
    // Each row gives a format version, whether it loads and the one message expected, where an
    // empty text means no message at all. At 500 a higher sub-version still loads with a warning;
    // a higher main version is refused with an error.
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("subVersion");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("message");
    QTest::newRow("500.0 reads") << 500 << 0 << true << QString();
    QTest::newRow("500.3 warns and reads")
        << 500 << 3 << true
        << QStringLiteral("AppMsg::VERSIONEPIURECENTE | File of a more recent version (500.3). "
                          "There might be some incompatible data.");
    QTest::newRow("600.0 refused with a message")
        << 600 << 0 << false
        << QStringLiteral("AppMsg::VERSIONEPIURECENTENUM | Newer file version (600.0). "
                          "Impossible to read the data.");
    // A negative version takes the same path as 600 and yields the message for newer files, with
    // the numbers printed as they stand in the header.
    QTest::newRow("negative counts as newer")
        << -5 << 1 << false
        << QStringLiteral("AppMsg::VERSIONEPIURECENTENUM | Newer file version (-5.1). "
                          "Impossible to read the data.");
    QTest::newRow("300.1 refused silently") << 300 << 1 << false << QString();
    QTest::newRow("200 refused silently") << 200 << 0 << false << QString();
    QTest::newRow("300.0 needs its converter") << 300 << 0 << false << QString();
    QTest::newRow("400 needs its converter") << 400 << 0 << false << QString();
}

void TestFileCartellaLoad::versions()
{
    QFETCH(int, version);
    QFETCH(int, subVersion);
    QFETCH(bool, loads);
    QFETCH(QString, message);
    const QString name = m_dir.filePath(QStringLiteral("version.ac2"));
    // Every data row starts from the undamaged bytes, since Patch changes the file in place and
    // all rows share one name.
    QVERIFY(ScriviBytes(name, m_bytes));
    QVERIFY(Patch(name, version, subVersion));

    bool ok = false;
    auto loaded = Carica(name, ok);
    QCOMPARE(ok, loads);
    const QStringList messages = Messaggi(m_msgMgr);
    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    if (loads)
        QCOMPARE(loaded->GetTabDati(103)->GetRighe().GetCount(), 3);
}

void TestFileCartellaLoad::fileCutAtEveryPositionIsRefused()
{
    // Every shorter file lacks at least the closing record: none may open as complete.
    const QString name = m_dir.filePath(QStringLiteral("cut.ac2"));
    for (int length = 0; length < m_small.size(); ++length) {
        QVERIFY(ScriviBytes(name, m_small.left(length)));
        // Starting at true means that a load which never set the result would fail the test and
        // not pass by accident.
        bool ok = true;
        auto loaded = Carica(name, ok);
        QVERIFY2(!ok, qPrintable(QStringLiteral("a file cut at %1 of %2 bytes was opened")
                                     .arg(length)
                                     .arg(m_small.size())));
        // Emptied in each round, so that messages do not pile up over the many loads.
        m_msgMgr.ClearList();
    }
    // The control case: the full bytes open under the same name, so the refusals above are due to
    // the cuts and not to the book or the folder.
    QVERIFY(ScriviBytes(name, m_small));
    bool ok = false;
    auto loaded = Carica(name, ok);
    QVERIFY(ok);
    QCOMPARE(loaded->GetTabDati(103)->GetRighe().GetCount(), 2);
}

void TestFileCartellaLoad::missingClosingRecordIsRefused()
{
    // The closing record is the last 10 bytes; without them every record still reads, and
    // only the missing end tells that tables may be lost. The caller names the file in its
    // own message, so the load posts none.
    const QString name = m_dir.filePath(QStringLiteral("noend.ac2"));
    // An empty record consists of its header alone, so cutting DimensioneTestata bytes removes
    // exactly the closing record and leaves the one before it whole.
    QVERIFY(ScriviBytes(name, m_bytes.left(m_bytes.size() - TipoFileParsec::DimensioneTestata)));
    bool ok = true;
    auto loaded = Carica(name, ok);
    QVERIFY(!ok);
    QCOMPARE(Messaggi(m_msgMgr), QStringList());
    // The same file with its closing record opens.
    QVERIFY(ScriviBytes(name, m_bytes));
    auto whole = Carica(name, ok);
    QVERIFY(ok);
}

void TestFileCartellaLoad::damagedBytesAreReadOrRefused()
{
    // Random damage after the header (the header's checksum refuses damage there): every
    // file must be refused or read into a usable document, never crash or hang.
    const unsigned seed = 20261213;
    // The fixed seed makes the damage repeatable, and a failure names seed and round. The
    // distributions may give other numbers with another standard library, so a round is comparable
    // only within the same build environment.
    std::mt19937 random(seed);
    const QString name = m_dir.filePath(QStringLiteral("damaged.ac2"));
    std::uniform_int_distribution<int> position(IntestazioneFile::Dimensione, m_small.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = m_small;
        // Between one and four bytes are replaced: round 0 changes one, round 3 changes four,
        // round 4 one again. A new byte may equal the old one, so a file can also stay intact and
        // open normally.
        for (int hits = 0; hits <= round % 4; ++hits)
            bytes[position(random)] = static_cast<char>(byte(random));
        QVERIFY(ScriviBytes(name, bytes));
        bool ok = false;
        auto loaded = Carica(name, ok);
        if (ok)
            QVERIFY2(loaded->GetSystemTable(),
                     qPrintable(QStringLiteral("seed %1, round %2").arg(seed).arg(round)));
        m_msgMgr.ClearList();
    }
}

// ---- Saving, backups and automatic copies -------------------------------------------------------

class TestFileCartellaSave : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets a new folder and new settings, because the tests check which files exist
        // and what the recent lists hold. Anything left from an earlier test would change those
        // results.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        kiv::SetDocumentMsgMgr(&m_msgMgr);
        m_settings = std::make_unique<ImpostazioniBase>();
        SetImpostazioniBase(m_settings.get());
    }
    void cleanup()
    {
        // The global pointer is cleared before the settings object is destroyed, so that no code
        // can reach it afterwards.
        SetImpostazioniBase(nullptr);
        m_settings.reset();
        kiv::SetDocumentMsgMgr(nullptr);
        m_msgMgr.ClearList();
    }

    void saveKeepsPreviousContentAsBak();
    void failedWriteLeavesOldFileAndModifiedDocument_data();
    void failedWriteLeavesOldFileAndModifiedDocument();
    void saveAsMovesNamesInRecentList();
    void autoCopyNames();
    void autoCopyLeavesDocumentState();
    void autoCopyOfUntitledDocumentIsPrivate();
    void autoCopyProgressNamesTheCopy();
    void backupThatCannotBeMadeIsReported();
    void backupOfReplacedFileWhileOwnFileIsHeldElsewhere();
    void autoCopyThatCannotBeDeletedKeepsItsName();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ImpostazioniBase> m_settings;
    MsgMgr m_msgMgr;
};

void TestFileCartellaSave::saveKeepsPreviousContentAsBak()
{
    auto doc = DocumentoVuoto();
    const QString name = m_dir->filePath(QStringLiteral("a.ac2"));
    QVERIFY(FileCartella::SaveAs(*doc, name, true, true));
    // The first save replaces nothing, so there is nothing to keep as a backup.
    QVERIFY(!QFile::exists(name + QStringLiteral(".bak")));
    const QByteArray first = LeggiBytes(name);

    doc->GetProperties().SetString(44, QStringLiteral("changed"));
    doc->SetModified(true);
    QVERIFY(FileCartella::Save(*doc));
    // The backup is the earlier file byte for byte. The check after it makes sure that the new
    // file really differs, otherwise the backup could just as well be a copy of the new content.
    QCOMPARE(LeggiBytes(name + QStringLiteral(".bak")), first);
    QVERIFY(LeggiBytes(name) != first);
    QVERIFY(!doc->IsModified());

    // Without backups the .bak stays as it was.
    m_settings->CreateBackup = false;
    const QByteArray second = LeggiBytes(name);
    doc->SetModified(true);
    QVERIFY(FileCartella::Save(*doc));
    QCOMPARE(LeggiBytes(name + QStringLiteral(".bak")), first);
    // Only the modified mark was set, not the contents, so the second file has the same bytes as
    // before. Writing an unchanged document gives the same file again.
    QCOMPARE(LeggiBytes(name), second);
}

void TestFileCartellaSave::failedWriteLeavesOldFileAndModifiedDocument_data()
{
    QTest::addColumn<QString>("target");
    // Both targets are impossible because of the folder structure. Removing write permission would
    // not do, since an administrator account can write all the same.
    QTest::newRow("folder that does not exist") << QStringLiteral("missing/b.ac2");
    QTest::newRow("parent is a regular file") << QStringLiteral("plain.txt/b.ac2");
}

void TestFileCartellaSave::failedWriteLeavesOldFileAndModifiedDocument()
{
    QFETCH(QString, target);
    QVERIFY(ScriviBytes(m_dir->filePath(QStringLiteral("plain.txt")), "not a folder"));
    auto doc = DocumentoVuoto();
    const QString name = m_dir->filePath(QStringLiteral("a.ac2"));
    QVERIFY(FileCartella::SaveAs(*doc, name, true, true));
    const QByteArray before = LeggiBytes(name);
    // Taken after the good save and before the failing one. Comparing the listing later reveals
    // any temporary file or backup that a failed save leaves in this folder.
    const QStringList entries = QDir(m_dir->path()).entryList(QDir::Files);

    doc->GetProperties().SetString(44, QStringLiteral("unsaved"));
    doc->SetModified(true);
    const QString bad = m_dir->filePath(target);
    // A failed save must change nothing: the document stays modified, keeps its old file name, and
    // the old file keeps its bytes. Otherwise the user could close the book believing it was
    // saved.
    QVERIFY(!FileCartella::SaveAs(*doc, bad, true, true));
    QVERIFY(doc->IsModified());
    QCOMPARE(doc->GetFileName(), name);
    QCOMPARE(LeggiBytes(name), before);
    // Nothing half-written is left behind anywhere in the folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), entries);
    const QStringList messages = Messaggi(m_msgMgr);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).startsWith(QStringLiteral("AppMsg::ERR_FILENONSCRIVE |")),
             qPrintable(messages.at(0)));
}

void TestFileCartellaSave::saveAsMovesNamesInRecentList()
{
    auto doc = DocumentoVuoto();
    const QString a = m_dir->filePath(QStringLiteral("a.ac2"));
    const QString b = m_dir->filePath(QStringLiteral("b.ac2"));
    QVERIFY(FileCartella::SaveAs(*doc, a, false, false));
    // The document had no file name before, so there is no earlier name to enter in the list.
    QCOMPARE(m_settings->GetFileList(0), QStringList());
    // b is in the list before the document moves to it. After the save b is the open file and
    // leaves the list, while a, the name just given up, enters it in normalized form.
    m_settings->AddFileToList(0, b);
    QVERIFY(FileCartella::SaveAs(*doc, b, false, false));
    QCOMPARE(m_settings->GetFileList(0), QStringList{TipoFile::NormalizzaPath(a)});
    QCOMPARE(doc->GetFileName(), b);
    // Under the same name the list does not change.
    QVERIFY(FileCartella::SaveAs(*doc, b, false, false));
    QCOMPARE(m_settings->GetFileList(0), QStringList{TipoFile::NormalizzaPath(a)});
}

void TestFileCartellaSave::autoCopyNames()
{
    const QString folder = m_dir->path() + QLatin1Char('/');
    const QString document = folder + QStringLiteral("a.ac2");
    // The first name is built without a number or a blank. Once it is taken, the numbered form
    // starts at 2.
    QCOMPARE(FileCartella::NomeCopiaAutomatica(document),
             folder + QStringLiteral("auto_backupa.ac2"));
    QVERIFY(ScriviBytes(folder + QStringLiteral("auto_backupa.ac2"), "x"));
    QCOMPARE(FileCartella::NomeCopiaAutomatica(document),
             folder + QStringLiteral("auto_backup(2) a.ac2"));
    // Names 2 to 8 are taken here, leaving 9 as the last one tried. With that taken as well the
    // result is empty, and SaveAutoCopy then fails without giving the document a copy name.
    for (int n = 2; n <= 8; ++n)
        QVERIFY(ScriviBytes(folder + QStringLiteral("auto_backup(%1) a.ac2").arg(n), "x"));
    QCOMPARE(FileCartella::NomeCopiaAutomatica(document),
             folder + QStringLiteral("auto_backup(9) a.ac2"));
    QVERIFY(ScriviBytes(folder + QStringLiteral("auto_backup(9) a.ac2"), "x"));
    QCOMPARE(FileCartella::NomeCopiaAutomatica(document), QString());

    auto doc = DocumentoVuoto();
    QVERIFY(FileCartella::SaveAs(*doc, document, false, false));
    doc->SetModified(true);
    QVERIFY(!FileCartella::SaveAutoCopy(*doc));
    QCOMPARE(doc->GetAutoCopyName(), QString());
}

void TestFileCartellaSave::autoCopyLeavesDocumentState()
{
    auto doc = DocumentoVuoto();
    const QString document = m_dir->filePath(QStringLiteral("a.ac2"));
    QVERIFY(FileCartella::SaveAs(*doc, document, false, false));
    const QByteArray saved = LeggiBytes(document);
    doc->GetProperties().SetString(44, QStringLiteral("only in the copy"));
    doc->SetModified(true);
    const QStringList recent = m_settings->GetFileList(0);

    QVERIFY(FileCartella::SaveAutoCopy(*doc));
    const QString copy = m_dir->filePath(QStringLiteral("auto_backupa.ac2"));
    QCOMPARE(doc->GetAutoCopyName(), copy);
    // An automatic copy is not a save: the document must still count as modified, keep its own
    // name and leave its own file as it was. The copy is entered in list 1, apart from the recent
    // files in list 0.
    QVERIFY(doc->IsModified());
    QCOMPARE(doc->GetFileName(), document);
    QCOMPARE(LeggiBytes(document), saved);
    QCOMPARE(m_settings->GetFileList(0), recent);
    QCOMPARE(m_settings->GetFileList(1), QStringList{TipoFile::NormalizzaPath(copy)});
    bool ok = false;
    auto fromCopy = Carica(copy, ok);
    QVERIFY(ok);
    QCOMPARE(fromCopy->GetProperties()[44], QStringLiteral("only in the copy"));

    // A second copy replaces the first under the same name; saving deletes it.
    QVERIFY(FileCartella::SaveAutoCopy(*doc));
    QCOMPARE(doc->GetAutoCopyName(), copy);
    QVERIFY(FileCartella::Save(*doc));
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(doc->GetAutoCopyName(), QString());
    QCOMPARE(m_settings->GetFileList(1), QStringList());
}

void TestFileCartellaSave::autoCopyOfUntitledDocumentIsPrivate()
{
    auto doc = DocumentoVuoto();
    doc->SetModified(true);
    QVERIFY(FileCartella::SaveAutoCopy(*doc));
    // A document without a file has no folder to put the copy beside, so the copy goes to the
    // folder that CartellaCopieAutomatiche returns.
    const QString copy = doc->GetAutoCopyName();
    const QString folder = FileCartella::CartellaCopieAutomatiche();
    QVERIFY(!folder.isEmpty());
    QCOMPARE(copy, folder + QStringLiteral("/auto_backup.ac2"));
    // Not straight in the shared temporary folder (the test's own HOME may lie below it).
    QVERIFY2(QFileInfo(copy).absolutePath() != QDir(QDir::tempPath()).absolutePath(),
             qPrintable(copy));
    // The mask keeps the read and write rights of group and others, and none of them may be set:
    // the copy holds book data that other accounts must not read.
    QCOMPARE(QFile::permissions(folder) & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                           QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QVERIFY(FileCartella::DeleteAutoCopy(*doc));
    QVERIFY(!QFile::exists(copy));
}

// An automatic copy runs with no operation of its own around the writer, so the writer's
// progress text is what the status bar reports when it ends: it names the copy, not the
// temporary file the copy is first written to.
void TestFileCartellaSave::autoCopyProgressNamesTheCopy()
{
    auto doc = DocumentoVuoto();
    const QString document = m_dir->filePath(QStringLiteral("a.ac2"));
    QVERIFY(FileCartella::SaveAs(*doc, document, false, false));
    doc->SetModified(true);
    WaitTool tool([] { return qint64(0); });
    // Creating the tool makes it the current instance, which is where the writer reports its
    // progress. Without this the signal below would not arrive and the list would stay empty.
    QVERIFY(WaitTool::Instance() == &tool);
    QStringList ended;
    connect(&tool, &WaitTool::finished, this, [&ended](const QString &text) {
        // Endings without a text are skipped, so the list holds only what a status bar could show.
        // Exactly one entry is expected.
        if (!text.isEmpty())
            ended << text;
    });

    QVERIFY(FileCartella::SaveAutoCopy(*doc));
    const QString copy = m_dir->filePath(QStringLiteral("auto_backupa.ac2"));
    QCOMPARE(doc->GetAutoCopyName(), copy);
    QCOMPARE(ended, QStringList{QStringLiteral("Saving file: ") + copy});
}

void TestFileCartellaSave::backupThatCannotBeMadeIsReported()
{
    auto doc = DocumentoVuoto();
    const QString name = m_dir->filePath(QStringLiteral("a.ac2"));
    QVERIFY(FileCartella::SaveAs(*doc, name, false, false));
    // A folder with content where the backup should go cannot be replaced by it.
    QVERIFY(QDir().mkpath(name + QStringLiteral(".bak/inside")));
    doc->SetModified(true);
    // The save succeeds although its backup could not be made. The loss is reported in a message,
    // and the document counts as saved.
    QVERIFY(FileCartella::SaveAs(*doc, name, true, true));
    QVERIFY(!doc->IsModified());
    const QStringList messages = Messaggi(m_msgMgr);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).startsWith(QStringLiteral("AppMsg::ERR_IMPOSSIBILECREAREBILEBAK |")),
             qPrintable(messages.at(0)));
    // The path of the backup travels in the message's extra text, so the message can be matched by
    // its id alone.
    QCOMPARE(m_msgMgr.GetMessage(m_msgMgr.GetMessageIds().at(0)).extraText,
             name + QStringLiteral(".bak"));

    // Without messages asked for, the same save is silent.
    m_msgMgr.ClearList();
    QVERIFY(FileCartella::SaveAs(*doc, name, false, true));
    QCOMPARE(Messaggi(m_msgMgr), QStringList());
}

void TestFileCartellaSave::backupOfReplacedFileWhileOwnFileIsHeldElsewhere()
{
    // A book opened read-only because another holder keeps its file, saved under the name of
    // an existing file: that file is the one replaced, so its backup is made all the same.
    auto doc = DocumentoVuoto();
    const QString a = m_dir->filePath(QStringLiteral("a.ac2"));
    const QString b = m_dir->filePath(QStringLiteral("b.ac2"));
    QVERIFY(FileCartella::SaveAs(*doc, a, false, false));
    // The document gives up its own lock first, as otherwise the second holder could not take it.
    // That holder stays alive until the end of the test, so a is locked throughout the save to b.
    QVERIFY(doc->GetFile().Sblocca());
    TipoFile otherHolder(a);
    QVERIFY(otherHolder.BloccaScrittura());
    QVERIFY(TipoFile::IsFileBloccato(a));
    QVERIFY(ScriviBytes(b, "previous contents of b"));

    doc->SetModified(true);
    QVERIFY(FileCartella::SaveAs(*doc, b, true, true));
    QCOMPARE(LeggiBytes(b + QStringLiteral(".bak")), QByteArray("previous contents of b"));
    QCOMPARE(Messaggi(m_msgMgr), QStringList());
    QCOMPARE(doc->GetFileName(), b);
    QVERIFY(!doc->IsModified());
}

void TestFileCartellaSave::autoCopyThatCannotBeDeletedKeepsItsName()
{
    auto doc = DocumentoVuoto();
    const QString document = m_dir->filePath(QStringLiteral("a.ac2"));
    QVERIFY(FileCartella::SaveAs(*doc, document, false, false));
    doc->SetModified(true);
    QVERIFY(FileCartella::SaveAutoCopy(*doc));
    const QString copy = doc->GetAutoCopyName();
    QVERIFY(QFile::remove(copy));
    // A folder with content now stands at the path of the copy, and removing it as a file fails on
    // any account, whatever its rights.
    QVERIFY(QDir().mkpath(copy + QStringLiteral("/inside")));

    QVERIFY(!FileCartella::DeleteAutoCopy(*doc));
    // Name and list entry stay after the failure, because a later call needs them to find the copy
    // and try again.
    QCOMPARE(doc->GetAutoCopyName(), copy);
    QCOMPARE(m_settings->GetFileList(1), QStringList{TipoFile::NormalizzaPath(copy)});

    // Once it can go, a later call removes it and forgets the name.
    QVERIFY(QDir(copy).removeRecursively());
    // The path is already free at this point, so a copy that no longer exists counts as deleted:
    // the call succeeds and clears both records of it.
    QVERIFY(FileCartella::DeleteAutoCopy(*doc));
    QCOMPARE(doc->GetAutoCopyName(), QString());
    QCOMPARE(m_settings->GetFileList(1), QStringList());
}

// ---- Cells of large lists decoded on other threads --------------------------------------------

namespace {

// A table of `count` rows with cells in all four maps: short texts that repeat (dates, ids,
// amounts), long ones, non-Latin ones, empty rows and rows with only their numbers.
std::unique_ptr<KivCartella> DocumentoGrande(int count, unsigned seed)
{
    auto doc = DocumentoVuoto();
    RiempiDocumento(*doc);
    std::mt19937 random(seed);
    // One number p decides the shape of the row. With p = 90 the text is short, the second map is
    // filled (even), the third too (a multiple of 5), the fourth is not, and the row is also
    // memorized (a multiple of 9).
    std::uniform_int_distribution<int> pick(0, 99);
    auto *table = new KDTabDati(doc.get(), 120);
    table->SetIdName(QStringLiteral("Large"));
    table->SetPersistentRows(true);
    table->SetPersistent(true);
    StruVista view;
    view.Number = 1;
    view.InsertColumn(Colonna(QStringLiteral("Text"), 2, TipoDatoCampo::Text, 40), -1);
    StruTabella structure;
    structure.StoreView(view);
    table->SetStruttura(structure);
    ListaRighe rows;
    ListaRighe memorized;
    for (int i = 0; i < count; ++i) {
        const int p = pick(random);
        if (p < 5) {
            // Empty rows are appended as well, so the list has exactly count rows whatever the
            // random numbers are. They skip the rest of the loop and are not memorized.
            rows.AppendRiga(TipoRiga(), true);
            continue;
        }
        // Row 30 with p = 55 gets the date 20240803 and the amount -290.55. Days stay within 1 to
        // 28, which is valid in each month.
        TipoRiga row = Riga(QStringLiteral("2024%1%2")
                                .arg(1 + p % 12, 2, 10, QLatin1Char('0'))
                                .arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                            p < 30 ? QStringLiteral("Description of row %1 \u00e9\u4e2d").arg(i)
                                   : QStringLiteral("r%1").arg(p),
                            QStringLiteral("%1.%2").arg(i * 7 - 500).arg(p, 2, 10, QLatin1Char('0')));
        row.SetIntero1(p);
        row.SetStato(i % 3);
        row.SetStile(p % 7);
        if (p % 2 == 0) {
            ContCampo second;
            second.SetString(3, QStringLiteral("%1").arg(p));
            // Both the column and the length of the text depend on p: p = 90 puts 90 letters into
            // column 1090. The cells thus vary in size from row to row.
            second.SetString(1000 + p, QString(p, QLatin1Char('x')));
            row.SetCampiSecondari(second);
        }
        if (p % 5 == 0) {
            ContCampo third;
            third.SetString(9, QStringLiteral("third %1").arg(i));
            row.SetCampi3(third);
        }
        if (p % 11 == 0) {
            ContCampo fourth;
            fourth.SetString(4097, QStringLiteral("fourth"));
            row.SetCampi4(fourth);
        }
        rows.AppendRiga(row, true);
        if (p % 9 == 0)
            memorized.AppendRiga(row, true);
    }
    table->SetRighe(rows);
    table->SetRigheMemorizzate(memorized);
    doc->AddDataUnit(table);
    return doc;
}

// Every row list of the document, the tables' two lists and the document's own.
QVector<ListaRighe> TutteLeRighe(KivCartella &doc)
{
    // The order is fixed and callers index into it: five document lists first, then rows and
    // memorized rows of each table. Table 120 is the fifth table, so its rows are at 5 + 8 = 13
    // when all tables are present.
    QVector<ListaRighe> lists;
    for (int kind = 1; kind <= 5; ++kind)
        lists.append(*doc.GetRowList(kind));
    for (int id : {50, 103, 104, 106, 120}) {
        if (const KDTabDati *table = doc.GetTabDati(id)) {
            lists.append(table->GetRighe());
            lists.append(table->GetRigheMemorizzate());
        } else {
            lists.append(ListaRighe());
        }
    }
    return lists;
}

// What one load leaves to compare. After a failed load the row lists stay empty, so two failures
// are equal when their messages are.
struct Lettura
{
    bool ok = false;
    QStringList messaggi;
    QVector<ListaRighe> righe;
};

} // namespace

class TestFileCartellaDecodifica : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        kiv::SetDocumentMsgMgr(&m_msgMgr);
        m_msgMgr.SetMsgDisplay(false);
    }
    void cleanup()
    {
        // The number of workers is a setting of the whole process. It is put back after each test
        // so that later classes do not run with the values chosen here.
        FileCartella::SetDecodificaParallela(-1);
        kiv::SetDocumentMsgMgr(nullptr);
        m_msgMgr.ClearList();
    }

    // The rows read with workers equal the rows read on the reading thread alone, whatever
    // the batches, and both equal what was saved.
    void workersReadTheSameRows_data()
    {
        QTest::addColumn<int>("workers");
        QTest::addColumn<int>("batch");
        // The list has 700 rows. Batches of 7 divide it evenly into 100, batches of 64 leave a
        // last one of 60 rows, and 100000 exceeds the list so that everything falls into one
        // batch.
        QTest::newRow("one worker, batches of 1") << 1 << 1;
        QTest::newRow("three workers, batches of 7") << 3 << 7;
        QTest::newRow("six workers, batches of 64") << 6 << 64;
        QTest::newRow("three workers, one batch for all") << 3 << 100000;
    }
    void workersReadTheSameRows()
    {
        QFETCH(int, workers);
        QFETCH(int, batch);
        auto doc = DocumentoGrande(700, 20261215);
        const QString name = m_dir.filePath(QStringLiteral("large.ac2"));
        QVERIFY(FileCartella::ScriviFile(*doc, name));

        // Zero workers keeps decoding on the reading thread, and that result is the reference. It
        // is first checked against the saved rows, so that two equally wrong reads could not pass.
        FileCartella::SetDecodificaParallela(0);
        const Lettura alone = Leggi(name);
        QVERIFY(alone.ok);
        const ListaRighe &saved = doc->GetTabDati(120)->GetRighe();
        QCOMPARE(alone.righe.at(5 + 8).GetCount(), 700);
        ListaRighe expected = Rinumerata(saved);
        expected.SetTipo(alone.righe.at(5 + 8).GetTipo());
        QCOMPARE(alone.righe.at(5 + 8), expected);

        // The threshold of 0 sends even short lists through the workers, which covers the
        // document's small and empty lists as well.
        FileCartella::SetDecodificaParallela(workers, 0, batch);
        const Lettura withWorkers = Leggi(name);
        QVERIFY(withWorkers.ok);
        QCOMPARE(withWorkers.messaggi, alone.messaggi);
        QCOMPARE(withWorkers.righe.size(), alone.righe.size());
        for (int i = 0; i < alone.righe.size(); ++i)
            QVERIFY2(withWorkers.righe.at(i) == alone.righe.at(i),
                     qPrintable(QStringLiteral("row list %1").arg(i)));
    }

    // Damage anywhere in the rows: the read with workers fails or succeeds as the read on the
    // reading thread does, with the same messages and, when it opens, the same rows.
    void damageReadsAsWithoutWorkers()
    {
        auto doc = DocumentoGrande(60, 7);
        const QString whole = m_dir.filePath(QStringLiteral("whole.ac2"));
        QVERIFY(FileCartella::ScriviFile(*doc, whole));
        QFile file(whole);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        const unsigned seed = 20261215;
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> position(IntestazioneFile::Dimensione, bytes.size() - 1);
        std::uniform_int_distribution<int> byte(0, 255);
        const QString name = m_dir.filePath(QStringLiteral("damaged.ac2"));
        int opened = 0;
        for (int round = 0; round < 150; ++round) {
            QByteArray damaged = bytes;
            // One to three bytes are replaced, depending on the round. The same damaged file is
            // then read both ways, so any difference comes from the workers and not from the
            // damage.
            for (int hits = 0; hits <= round % 3; ++hits)
                damaged[position(random)] = static_cast<char>(byte(random));
            QVERIFY(ScriviBytes(name, damaged));
            FileCartella::SetDecodificaParallela(0);
            const Lettura alone = Leggi(name);
            // Batches of 5 split the 60 rows into 12, so damage can fall into the middle of a
            // batch or between two.
            FileCartella::SetDecodificaParallela(3, 0, 5);
            const Lettura withWorkers = Leggi(name);
            const QString where = QStringLiteral("seed %1, round %2").arg(seed).arg(round);
            // An opening that succeeds in one mode only is the worst case and is checked first;
            // messages and rows follow. The place text names seed and round so that a failing file
            // can be made again.
            QVERIFY2(withWorkers.ok == alone.ok, qPrintable(where));
            QVERIFY2(withWorkers.messaggi == alone.messaggi, qPrintable(where));
            QVERIFY2(withWorkers.righe == alone.righe, qPrintable(where));
            opened += alone.ok ? 1 : 0;
        }
        // Both outcomes were met, or the comparison proved little.
        QVERIFY(opened > 0);
        QVERIFY(opened < 150);
    }

private:
    // Clears the messages before loading, so the result holds those of this load alone. Rows are
    // collected only after success, since a document whose load failed may be filled in part.
    Lettura Leggi(const QString &name)
    {
        m_msgMgr.ClearList();
        Lettura lettura;
        auto loaded = Carica(name, lettura.ok);
        lettura.messaggi = Messaggi(m_msgMgr);
        if (lettura.ok)
            lettura.righe = TutteLeRighe(*loaded);
        m_msgMgr.ClearList();
        return lettura;
    }

    QTemporaryDir m_dir;
    MsgMgr m_msgMgr;
};

// ---- Rows of large lists put into bytes on other threads --------------------------------------

namespace {

// Fails every write of the file whose name ends in `fine` from byte `da` on, after writing the
// bytes before it.
class ScritturaInterrotta final : public kiv::GuastiFile
{
public:
    ScritturaInterrotta(QString fine, qint64 da) : m_fine(std::move(fine)), m_da(da) {}
    // Returning 0 lets the operation go on. Otherwise quanti is cut to the bytes still allowed and
    // the disk-full error is returned. With m_da at 1000, a write of 200 bytes at 900 is cut to
    // 100, one at 1200 is cut to 0, and one ending exactly at 1000 passes.
    int Guasto(kiv::PassoFile passo, const QString &nome, qint64 posizione,
               qint64 &quanti) override
    {
        if (passo != kiv::PassoFile::Scrittura || !nome.endsWith(m_fine) ||
            posizione + quanti <= m_da)
            return 0;
        quanti = std::max<qint64>(0, m_da - posizione);
        return ENOSPC;
    }

private:
    QString m_fine;
    qint64 m_da;
};

} // namespace

class TestFileCartellaCodifica : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        kiv::SetDocumentMsgMgr(&m_msgMgr);
        m_msgMgr.SetMsgDisplay(false);
    }
    void cleanup()
    {
        // A failed check leaves the test function at once, before it can remove its own fault
        // object. Taking it out here keeps later writes from calling an object that no longer
        // exists.
        kiv::ImpostaGuastiFile(nullptr);
        FileCartella::SetCodificaParallela(-1);
        kiv::SetDocumentMsgMgr(nullptr);
        m_msgMgr.ClearList();
    }

    // The file written with workers is the file written on the writing thread alone, byte for
    // byte, whatever the lots; every list goes through the workers here, the empty ones too.
    void workersWriteTheSameBytes_data()
    {
        QTest::addColumn<int>("workers");
        QTest::addColumn<int>("lot");
        QTest::addColumn<unsigned>("seed");
        // The seeds differ so that the rows are not the same in each case, and the lot sizes
        // include one that exceeds the list. A lot of 1 gives the workers the most results to put
        // back in order.
        QTest::newRow("one worker, lots of 1") << 1 << 1 << 20261215u;
        QTest::newRow("two workers, lots of 7") << 2 << 7 << 4711u;
        QTest::newRow("three workers, lots of 64") << 3 << 64 << 99u;
        QTest::newRow("three workers, one lot for all") << 3 << 100000 << 20261215u;
    }
    void workersWriteTheSameBytes()
    {
        QFETCH(int, workers);
        QFETCH(int, lot);
        QFETCH(unsigned, seed);
        auto doc = DocumentoGrande(700, seed);
        const QString alone = m_dir.filePath(QStringLiteral("alone.ac2"));
        const QString withWorkers = m_dir.filePath(QStringLiteral("workers.ac2"));
        FileCartella::SetCodificaParallela(0);
        QVERIFY(FileCartella::ScriviFile(*doc, alone));
        // The reference file was written with 0 workers. The threshold of 0 now sends all lists to
        // them, and the lots must still be put into the file in row order, whichever is finished
        // first.
        FileCartella::SetCodificaParallela(workers, 0, lot);
        QVERIFY(FileCartella::ScriviFile(*doc, withWorkers));
        const QByteArray expected = LeggiBytes(alone);
        // 700 rows of at least their opener and numbers record: far more than this.
        QVERIFY(expected.size() > 700 * 40);
        QVERIFY(LeggiBytes(withWorkers) == expected);

        // And it reads back as the rows saved.
        bool ok = false;
        auto loaded = Carica(withWorkers, ok);
        QVERIFY(ok);
        ListaRighe saved = Rinumerata(doc->GetTabDati(120)->GetRighe());
        const ListaRighe &read = loaded->GetTabDati(120)->GetRighe();
        // The kind is taken from the loaded list, because the list in memory may not carry it;
        // everything else must match the renumbered rows.
        saved.SetTipo(read.GetTipo());
        QCOMPARE(read, saved);
    }

    // A write failing anywhere in the rows fails the save, and the target is not written.
    void failedWriteAmongTheRowsFailsTheSave_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("at a tenth") << 10;
        QTest::newRow("in the middle") << 50;
        QTest::newRow("near the end") << 95;
    }
    void failedWriteAmongTheRowsFailsTheSave()
    {
        QFETCH(int, percent);
        auto doc = DocumentoGrande(700, 7);
        const QString whole = m_dir.filePath(QStringLiteral("whole.ac2"));
        FileCartella::SetCodificaParallela(0);
        QVERIFY(FileCartella::ScriviFile(*doc, whole));
        // The size of a complete file fixes where writing breaks off: in a file of 100000 bytes,
        // 10 percent means that bytes from 10000 on are refused.
        const qint64 size = LeggiBytes(whole).size();
        // The percentage is part of the name, so no file from another data row can stand at the
        // target, and the final check for its absence is valid.
        const QString target = m_dir.filePath(QStringLiteral("cut%1.ac2").arg(percent));
        ScritturaInterrotta cut(QString(), size * percent / 100);
        // Lots of 5 make 140 pieces of the 700 rows, so workers can still be busy with later lots
        // when the write fails. The save has to end with a failure all the same and must not hang.
        FileCartella::SetCodificaParallela(3, 0, 5);
        kiv::ImpostaGuastiFile(&cut);
        QVERIFY(!FileCartella::ScriviFile(*doc, target));
        kiv::ImpostaGuastiFile(nullptr);
        QVERIFY(!QFileInfo::exists(target));
    }

private:
    QTemporaryDir m_dir;
    MsgMgr m_msgMgr;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // All classes run one after the other in this process and share its global message manager,
    // settings, worker counts and fault object. That is why each class that sets one of them puts
    // it back in its cleanup.
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestFileCartellaContents, TestFileCartellaLoad,
                                   TestFileCartellaSave, TestFileCartellaDecodifica,
                                   TestFileCartellaCodifica>(argc, argv);
}

#include "tst_filecartella.moc"
