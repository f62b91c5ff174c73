// The address-book documents: the main table of each kind with its columns and views, the
// predefined label formats and print settings, further tables, completion lists, the
// upgrade of files saved before 7.0.0, and each kind created, saved and opened again.
#include "kivtest.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "appmsg.h"
#include "cprogrversion.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "kivpairmodel.h"
#include "kivrubrica.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "scripteddialogs.h"
#include "strustampaetichette.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tipofile.h"

#include <QSet>

#include <algorithm>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using R = KivRubrica;
using Ids = QVector<int>;

// The kind goes into the middle number of the identifier: kind 2 gives 400, 120, 100. Creating and
// refusing documents both go through these parameters, so each test names the same application for
// the same kind.
ParametriNuovoFile KindParams(int kind)
{
    return ParametriNuovoFile(IdApplicazione(400, 100 + 10 * kind, 100));
}

// A new document of the manager, given back when the test ends.
class NewBook
{
public:
    // Creation may be refused, and the document is then null. Nothing is checked here because a
    // constructor cannot end a test; Logic() and Table() pass the null on instead.
    explicit NewBook(int kind)
        : document(ToolMgr::GetCartMgr()->CreaKivCartella(KindParams(kind), false))
    {
    }
    ~NewBook()
    {
        // A refused document has nothing to give back. The test macros return from the function
        // when a check fails, so the release has to sit in the destructor to happen on that way
        // out too.
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // A copy would hold the same pointer and release the document a second time.
    NewBook(const NewBook &) = delete;
    NewBook &operator=(const NewBook &) = delete;

    // Null has two causes: no document was created, or its action is not a KivRubrica. A test that
    // verifies the result covers both.
    [[nodiscard]] KivRubrica *Logic() const
    {
        return document ? qobject_cast<KivRubrica *>(document->GetAction()) : nullptr;
    }
    // Looks the table up again at each call, by its fixed number, so a table removed in the
    // meantime is not kept here as an old pointer.
    [[nodiscard]] KDTabDati *Table() const
    {
        return document ? document->GetTabDati(R::MainTableId) : nullptr;
    }

    // Open to the tests for direct use, but it must stay in place until the destructor has
    // released it.
    KivCartella *document = nullptr;
};

// The program's date format for one test; the record goes again when the test made it.
class DateFormat
{
public:
    // Whether a record exists is noted in the initialiser, before the body calls
    // CreateAppLocaleInfo(). Asked afterwards, the answer would be yes in either case and a record
    // made here would stay behind.
    explicit DateFormat(const QString &format) : m_created(!GetAppLocaleInfo())
    {
        AppLocaleInfo *info = CreateAppLocaleInfo();
        m_previous = info->dateFormat;
        info->dateFormat = format;
    }
    ~DateFormat()
    {
        // Putting the old format back matters when the record was there before the test; otherwise
        // the record is deleted right after.
        GetAppLocaleInfo()->dateFormat = m_previous;
        if (m_created)
            DeleteAppLocaleInfo();
    }
    DateFormat(const DateFormat &) = delete;
    DateFormat &operator=(const DateFormat &) = delete;

private:
    // True when no record existed at construction, which makes this object the one to delete it.
    bool m_created;
    QString m_previous;
};

// The number is the view's own Number and not its position. The address list keeps its views in
// the order 1, 10, 2, so View(table, 2) is the one that ViewAt(2) gives, while View(table, 1) is
// ViewAt(0).
StruVista View(const KDTabDati *table, int number)
{
    StruVista view;
    table->GetStruttura().GetView(number, view);
    return view;
}

// Hidden columns are included and the order is kept, so comparing two results checks the sequence
// as well as the set.
Ids AllIds(const StruVista &list)
{
    Ids ids;
    for (int i = 0; i < list.GetCount(); ++i)
        ids << list.At(i).Number;
    return ids;
}

// Works like AllIds() but drops the hidden columns; those that stay keep their order within the
// view.
Ids VisibleIds(const StruVista &list)
{
    Ids ids;
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.At(i).Visible)
            ids << list.At(i).Number;
    }
    return ids;
}

// The keys come in row order, so a comparison also checks how the proposals are sorted and that
// none appears twice.
QStringList Keys(const KivPairModel &model)
{
    QStringList keys;
    for (int i = 0; i < model.rowCount(); ++i)
        keys << model.kivGetKey(i);
    return keys;
}

// Gives the identifiers of the messages that the manager still holds, not just the latest. A test
// that wants those of one action has to clear the list first, as kindsNeedTheirLogic() does.
QStringList MessageIds()
{
    const MsgMgr *messages = ToolMgr::GetMsgMgr();
    QStringList ids;
    for (const qulonglong id : messages->GetMessageIds())
        ids << messages->GetMessage(id).msgId;
    return ids;
}

// The text is given a marker before reading, so a failure explains itself in the comparison:
// "missing: Labels 3x7" means that the store has no such name, and "not read" that the name was
// found but the text was not filled.
StruStampaEtichette Composition(const KivRubrica *logic, const QString &name)
{
    StruStampaEtichette layout;
    layout.testoLabel = QStringLiteral("not read");
    const bool found = logic->GetPreferitiEtichette().GetParametriPreferito(name, layout);
    if (!found)
        layout.testoLabel = QStringLiteral("missing: ") + name;
    return layout;
}

// Everything a document of these kinds keeps, as text: tables with their views and column
// lists, compositions and both print settings.
QStringList Contents(const KivCartella *document)
{
    QStringList lines;
    for (int i = 0; i < document->GetDataUnitCount(); ++i) {
        // Units that are not tables give a null cast and are passed over. The system table is left
        // out as well; compositions and print settings are added further down through the logic.
        const auto *table = qobject_cast<const KDTabDati *>(document->DataUnitAt(i));
        if (!table || table->GetId() == KivDataUnit::ID_SYSTEMTABLE)
            continue;
        lines << QStringLiteral("table %1 %2 rows %3 current %4")
                     .arg(table->GetId())
                     .arg(table->GetXmlName())
                     .arg(table->GetRowCount())
                     .arg(table->GetStruttura().GetCurrentView());
        const StruTabella &structure = table->GetStruttura();
        // A column is noted if it is in at least one view, and the set keeps it once however many
        // views have it.
        QSet<int> columnIds;
        for (int v = 0; v < structure.GetViewCount(); ++v) {
            for (int c = 0; c < structure.ViewAt(v).GetCount(); ++c)
                columnIds.insert(structure.ViewAt(v).At(c).Number);
        }
        // QSet has no defined order, so the same cells could otherwise be written in another
        // sequence for the second document, and equal contents would look different.
        QList<int> sortedIds = columnIds.values();
        std::sort(sortedIds.begin(), sortedIds.end());
        for (int r = 0; r < table->GetRowCount(); ++r) {
            QStringList cells;
            for (int id : sortedIds) {
                QString text;
                // Empty cells are left out, so a cell that was never set and one holding an empty
                // text give the same line.
                if (table->GetCampo(r, id, text) && !text.isEmpty())
                    cells << QStringLiteral("%1=%2").arg(id).arg(text);
            }
            lines << QStringLiteral("row %1: %2").arg(r).arg(cells.join(QLatin1Char(' ')));
        }
        for (int v = 0; v < structure.GetViewCount(); ++v) {
            const StruVista &view = structure.ViewAt(v);
            QStringList columns;
            for (int c = 0; c < view.GetCount(); ++c) {
                const TipoDefCampo &column = view.At(c);
                // One column reads number:name:visible:type, the visible flag as 1 or 0. Widths
                // and headers do not enter the text.
                columns << QStringLiteral("%1:%2:%3:%4")
                               .arg(column.Number)
                               .arg(column.XmlName)
                               .arg(column.Visible)
                               .arg(column.DatoCampo.Datatype);
            }
            // The name and the columns go in with a single arg() call, which replaces both places
            // at once. In separate calls, a %3 inside a view name would be taken for the place of
            // the columns.
            lines << QStringLiteral("view %1 %2: %3")
                         .arg(view.Number)
                         .arg(view.Name, columns.join(' '));
        }
    }
    // Without the logic of these kinds there are no compositions or settings to ask for, and the
    // lines of the tables are the whole result.
    const auto *logic = qobject_cast<const KivRubrica *>(document->GetAction());
    if (!logic)
        return lines;
    const IPreferiti store = logic->GetPreferitiEtichette();
    for (const QString &name : store.GetListaPreferiti()) {
        StruStampaEtichette layout;
        store.GetParametriPreferito(name, layout);
        // A node belongs to the document that made it, so importNode() copies it, with its
        // children because of the true, before it is appended. The indent of -1 writes the XML
        // without added blanks or line breaks, which keeps a composition on one line.
        QDomDocument xml;
        xml.appendChild(xml.importNode(layout.ScriviInXml(), true));
        lines << name + QLatin1Char('=') + xml.toString(-1);
    }
    // The valid print settings are 0 and 1; printSettings() shows that -1 and 2 are refused.
    for (int i = 0; i < 2; ++i) {
        StruStampaEtichette layout;
        // Reading an empty record first sets the columns to 0, so that what is written below comes
        // from the stored setting and not from the defaults of a new layout.
        layout.LeggiDaContCampo(ContCampo(), 0);
        logic->LeggiImpostazioneEtichette(i, layout);
        ContCampo fields;
        layout.ScriviInContCampo(fields, 0);
        QString text;
        fields.ToDelimitedText(text, QLatin1Char(';'), false, 30);
        // Of the label fields only their number is written; which columns they name is not part of
        // this text.
        lines << QStringLiteral("setting %1: %2 fields %3")
                     .arg(i)
                     .arg(text)
                     .arg(layout.campiLabel.count());
    }
    return lines;
}

// The file's record of the program that saved it, changed to another version of the same
// length (records store texts as complemented UTF-16 units, little-endian).
bool SetSavedVersion(const QString &path, const QString &version)
{
    const QString current = GetProgramVersionString();
    // Equal length keeps every later byte of the file at its place. With "6.9.5" the running
    // program's version must have five characters too, otherwise the file is left alone and the
    // result is false.
    if (current.size() != version.size())
        return false;
    // Example: the character 6 is 0x0036, its complement 0xFFC9, stored as the bytes C9 FF. Five
    // characters make ten bytes.
    const auto stored = [](const QString &text) {
        QByteArray out;
        for (const QChar c : text) {
            const quint16 unit = static_cast<quint16>(~c.unicode());
            out.append(static_cast<char>(unit & 0xFF));
            out.append(static_cast<char>(unit >> 8));
        }
        return out;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    // If the bytes are not found, the file would stay as the current program saved it and the test
    // would go on with the wrong version; false stops it here.
    if (!bytes.contains(stored(current)))
        return false;
    // replace() changes each occurrence in the file, not just the first, so another text that
    // contains the same version would change with it.
    bytes.replace(stored(current), stored(version));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // write() can take fewer bytes than it was given, or return -1, so the count is compared. The
    // file is closed when the object goes out of scope.
    return file.write(bytes) == bytes.size();
}

} // namespace

// QTest runs the private slots in the order of their declaration; a slot ending in _data supplies
// the rows for the test of the same name. init() and cleanup() surround every row, so globals,
// messages and documents start afresh each time and the tests share just the temporary folder.
class TestKivRubrica : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addressListColumns();
    void addressListColumnDefinitions_data();
    void addressListColumnDefinitions();
    void otherKinds();
    void tableKind_data();
    void tableKind();
    void compositionsOfAddressList();
    void compositionsOfOtherKinds();
    void printSettings();
    void newTables();
    void textCompletion();
    void dateCompletion_data();
    void dateCompletion();
    void dateCompletionYearFirst();
    void completionOnlyFromMainTable();
    void upgradeOfOlderFiles_data();
    void upgradeOfOlderFiles();
    void savedAndOpenedAgain_data();
    void savedAndOpenedAgain();
    void fileWithoutMainTableRefused();
    void kindsNeedTheirLogic();

private:
    // Saving and opening use the same normalised form of a path, because the tests build it once
    // here and pass it to both.
    QString Path(const QString &name) const
    {
        return TipoFile::NormalizzaPath(m_dir.filePath(name));
    }

    // One folder for the whole run, removed with its contents when the test object is destroyed.
    // As it is shared, each test needs file names of its own, and tests with rows put the row's
    // kind or version into the name.
    QTemporaryDir m_dir;
};

void TestKivRubrica::initTestCase()
{
    KIV_TEST_INIT();
    // A failure in this slot makes QTest skip the tests, which spares them from failing one by one
    // on files that cannot be written.
    QVERIFY(m_dir.isValid());
}

// The globals come first because the message manager is reached through them. Messages are
// switched off for display but still collected, so MessageIds() can read them. Registering the
// logic comes last, and without it no document of these kinds can be created.
void TestKivRubrica::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterKivRubrica();
}

// An empty logic takes the place of the registered one, so the next test again depends on its own
// init(). Documents have to be released before this point, which the scope of NewBook inside the
// test ensures.
void TestKivRubrica::cleanup()
{
    DeleteAppGlobals();
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::KivRubrica), {});
}

void TestKivRubrica::addressListColumns()
{
    NewBook book(R::ListaIndirizzi);
    QVERIFY(book.Logic());
    QCOMPARE(book.Logic()->GetTipo(), int(R::ListaIndirizzi));
    KDTabDati *table = book.Table();
    QVERIFY(table);
    QCOMPARE(book.Logic()->GetTabella(), table);
    QCOMPARE(book.document->GetMainTableId(), 100);
    QCOMPARE(table->GetXmlName(), QStringLiteral("Addresses"));
    // A new table has one row that is ready for typing but holds no cells.
    QCOMPARE(table->GetRowCount(), 1);
    QVERIFY(table->GetRighe().At(0).IsEmpty());
    // The second key column is the acronym, column 1010, although that column is hidden in the
    // Base view.
    QCOMPARE(table->GetKeyColumn2(), int(R::Acronym));
    QVERIFY(table->IsPersistent());
    QVERIFY(table->IsPersistentRows());
    QCOMPARE(table->GetDisplayGroup(), 1);

    // The sequence is not numeric: the first name, 1011, stands before the last name, 1009, and
    // the code, 1025, and the notes, 1021, come at the very end.
    const Ids order{1,    2,    4,    1000, 1001, 1002, 1050, 1010, 1024, 1011, 1009, 1012, 1014,
                    1015, 1016, 1017, 1018, 1019, 1020, 1033, 1032, 1022, 1037, 1023, 1026, 1029,
                    1030, 1031, 1027, 1028, 1035, 1036, 1040, 1041, 1042, 1025, 1021};
    // These are the columns of the Base view. They follow the same sequence as the full list, as
    // VisibleIds() drops columns without moving the others.
    const Ids shown{1024, 1011, 1009, 1012, 1014, 1015, 1016, 1017, 1018, 1019,
                    1020, 1033, 1032, 1022, 1037, 1023, 1026, 1029, 1025, 1021};
    const StruTabella &structure = table->GetStruttura();
    QCOMPARE(structure.GetViewCount(), 3);
    // ViewAt() takes a position while the expected value is the view's number. The third position
    // holds number 2, so the two must not be mixed up.
    QCOMPARE(structure.ViewAt(0).Number, 1);
    QCOMPARE(structure.ViewAt(1).Number, 10);
    QCOMPARE(structure.ViewAt(2).Number, 2);
    QCOMPARE(structure.GetCurrentView(), 1);
    QCOMPARE(AllIds(structure.GetColonne()), order);
    // All three views hold all columns; they differ in which are visible, not in which exist.
    for (int view : {1, 10, 2})
        QCOMPARE(AllIds(View(table, view)), order);
    QCOMPARE(VisibleIds(View(table, 1)), shown);
    QCOMPARE(VisibleIds(structure.GetColonne()), shown);
    QCOMPARE(View(table, 1).Name, QStringLiteral("Base"));
    QCOMPARE(View(table, 10).Name, QStringLiteral("Select"));
    QCOMPARE(View(table, 2).Name, QStringLiteral("Complete"));

    // Select: the codes and the errors as well.
    Ids select = VisibleIds(View(table, 10));
    // removeOne() returns false if the id is not there, which proves that each extra column is
    // visible. What remains must then equal the Base list, so a further column, a repeated one or
    // another order fails in the comparison below.
    for (int id : {1000, 1001, 1050})
        QVERIFY2(select.removeOne(id), qPrintable(QString::number(id)));
    QCOMPARE(select, shown);
    // Complete: acronym, fiscal and VAT numbers too; code 3, dates, amounts and bank still
    // hidden.
    Ids complete = VisibleIds(View(table, 2));
    for (int id : {1000, 1001, 1050, 1010, 1030, 1031})
        QVERIFY2(complete.removeOne(id), qPrintable(QString::number(id)));
    QCOMPARE(complete, shown);
}

// The expected visibility is that of the Base view. The three leading columns 1, 2 and 4 have no
// rows here; addressListColumns() checks their place.
void TestKivRubrica::addressListColumnDefinitions_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("xmlName");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("capitals");
    // The values are streamed in the order in which the columns were declared above, and the two
    // must change together. The XML name also serves as the row name, so a failure names its
    // column.
    const auto row = [](int id, const char *xml, const char *header, const char *description,
                        int type, int width, bool visible, bool capitals = false) {
        QTest::newRow(xml) << id << QString::fromLatin1(xml) << QString::fromLatin1(header)
                           << QString::fromLatin1(description) << type << width << visible
                           << capitals;
    };
    const int text = TipoDatoCampo::Text;
    row(1000, "Code1", "Code 1", "", text, 150, false);
    row(1001, "Code2", "Code 2", "", text, 150, false);
    row(1002, "Code3", "Code 3", "", text, 150, false);
    row(1050, "Errors", "Errors", "Printing Errors", text, 150, false);
    // The single row that expects capitals, and so the one that reaches the typing check at the
    // end of the test.
    row(1010, "Acronym", "Acronym", "", text, 250, false, true);
    row(1024, "Salutation", "Salutation", "", text, 250, true);
    row(1011, "FirstName", "First name", "", text, 250, true);
    row(1009, "LastName", "Last name", "", text, 250, true);
    row(1012, "Company", "Company", "", text, 450, true);
    row(1014, "Address1", "Address1", "", text, 450, true);
    row(1015, "Address2", "Address2", "", text, 450, true);
    row(1016, "Address3", "Address3", "", text, 450, true);
    row(1017, "Zip", "Zip", "Postal Code", text, 150, true);
    row(1018, "Town", "Town", "", text, 250, true);
    row(1019, "Province", "State/Province", "", text, 100, true);
    row(1020, "Country", "Country", "", text, 250, true);
    row(1033, "CountryCode", "Country Code", "", text, 250, true);
    row(1032, "Language", "Language", "", text, 250, true);
    row(1022, "Phone", "Phone", "", text, 250, true);
    row(1037, "MobilePhone", "Mobile", "Mobile phone", text, 250, true);
    row(1023, "Fax", "Fax.", "", text, 250, true);
    row(1026, "Email", "Email", "Email", text, 250, true);
    row(1029, "Www", "WWW", "Web site", text, 250, true);
    row(1030, "FiscalNumber", "Fiscal number", "", text, 250, false);
    row(1031, "VatNumber", "VAT Number", "VAT/Sales tax number", text, 250, false);
    row(1027, "DateOfBirth", "Birth", "Date of birth", TipoDatoCampo::Date, 250, false);
    row(1028, "DateNotify", "Notify", "Notify date", TipoDatoCampo::Date, 250, false);
    row(1035, "CreditLimit", "Limit", "Credit limit", TipoDatoCampo::Amount, 250, false);
    row(1036, "RecurringAmount", "Recurring", "RecurringAmount", TipoDatoCampo::Amount, 250, false);
    row(1040, "BankName", "Bank name", "Bank name", text, 250, false);
    row(1041, "BankAccount", "Bank account", "Bank account", text, 250, false);
    row(1042, "BankClearing", "Bank clearing", "Bank clearing", text, 250, false);
    row(1025, "Code", "Code", "", text, 150, true);
    row(1021, "Notes", "Notes", "Annotations", text, 500, true);
}

void TestKivRubrica::addressListColumnDefinitions()
{
    QFETCH(int, id);
    QFETCH(QString, xmlName);
    QFETCH(QString, header);
    QFETCH(QString, description);
    QFETCH(int, type);
    QFETCH(int, width);
    QFETCH(bool, visible);
    QFETCH(bool, capitals);
    NewBook book(R::ListaIndirizzi);
    QVERIFY(book.Table());
    TipoDefCampo column;
    // GetDefCampo() returns false for an id that the view lacks, so a missing column fails here
    // and not later as a mismatch of empty values.
    QVERIFY(View(book.Table(), 1).GetDefCampo(id, column));
    QCOMPARE(column.XmlName, xmlName);
    QCOMPARE(column.Header1, header);
    QCOMPARE(column.Description, description);
    QCOMPARE(column.DatoCampo.Datatype, type);
    QCOMPARE(column.Width, width);
    QCOMPARE(column.Visible, visible);
    QCOMPARE(column.DatoCampo.AllCaps, capitals);
    QVERIFY(column.System);
    // Texts hold 1024 characters; dates and amounts keep their type's defaults.
    QCOMPARE(column.DatoCampo.MaxLength,
             type == TipoDatoCampo::Text ? 1024 : TipoDatoCampo(type).MaxLength);
    // The value is entered through the table, because that is where the capitals are applied, and
    // is then read from the row itself to see what was stored: "abc" becomes "ABC".
    if (capitals) {
        QString typed = QStringLiteral("abc");
        QVERIFY(book.Table()->SetCampo(0, id, typed));
        QCOMPARE(book.Table()->GetRighe().At(0).GetCampo(id), QStringLiteral("ABC"));
    }
}

void TestKivRubrica::otherKinds()
{
    // The seven columns with which each of the three main tables begins. The first three are also
    // the whole of a further table, as newTables() shows.
    const Ids common{1, 2, 4, 1000, 1001, 1002, 1050};
    {
        // The block releases this document before the next kind is created.
        NewBook labels(R::ListaEtichette);
        QVERIFY(labels.Table());
        QCOMPARE(labels.Logic()->GetTipo(), int(R::ListaEtichette));
        QCOMPARE(labels.Table()->GetXmlName(), QStringLiteral("Labels"));
        Ids fields;
        // Nine fields with the numbers 1010 to 1018. The same numbers mean other things in an
        // address list, where 1010 is the acronym and 1018 the town.
        for (int id = 1010; id <= 1018; ++id)
            fields << id;
        QCOMPARE(AllIds(labels.Table()->GetStruttura().GetColonne()), common + fields);
        QCOMPARE(VisibleIds(View(labels.Table(), 1)), fields);
        TipoDefCampo field9;
        // The number in the name counts from 1: 1018 - 1010 + 1 = 9.
        QVERIFY(View(labels.Table(), 1).GetDefCampo(1018, field9));
        QCOMPARE(field9.XmlName, QStringLiteral("Field9"));
        QCOMPARE(field9.Header1, QStringLiteral("Field 9"));
        QCOMPARE(field9.Width, 400);
        QCOMPARE(field9.DatoCampo.MaxLength, 1024);
        QCOMPARE(labels.Table()->GetStruttura().GetViewCount(), 3);
    }
    {
        NewBook data(R::ListaDati);
        QVERIFY(data.Table());
        QCOMPARE(data.Table()->GetXmlName(), QStringLiteral("Data"));
        QCOMPARE(AllIds(data.Table()->GetStruttura().GetColonne()), common);
        // A data list has no fields of its own, so its Base view shows nothing at all; the codes
        // and errors appear in the other two views.
        QCOMPARE(VisibleIds(View(data.Table(), 1)), Ids());
        QCOMPARE(VisibleIds(View(data.Table(), 10)), (Ids{1000, 1001, 1050}));
        QCOMPARE(VisibleIds(View(data.Table(), 2)), (Ids{1000, 1001, 1050}));
        QCOMPARE(data.Table()->GetRowCount(), 1);
    }
}

// The columns tell the kinds apart: the address list has both 1018 and the e-mail column 1026, the
// label list has 1018 without 1026, and the data list has neither.
void TestKivRubrica::tableKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("data list") << int(R::ListaDati);
    QTest::newRow("label list") << int(R::ListaEtichette);
    // Has the town column (1018) as well: the e-mail column decides first.
    QTest::newRow("address list") << int(R::ListaIndirizzi);
}

void TestKivRubrica::tableKind()
{
    QFETCH(int, kind);
    NewBook book(kind);
    QVERIFY(book.Logic());
    QCOMPARE(book.Logic()->GetTipoTabella(), kind);
}

void TestKivRubrica::compositionsOfAddressList()
{
    NewBook book(R::ListaIndirizzi);
    const KivRubrica *logic = book.Logic();
    QVERIFY(logic);
    const IPreferiti store = logic->GetPreferitiEtichette();
    QCOMPARE(store.GetId(), QStringLiteral("RubricaStampaEtichette"));
    QCOMPARE(store.GetTitolo(), QStringLiteral("Label"));
    // The names are expected in alphabetical order, whatever the order in which the compositions
    // were made.
    QCOMPARE(store.GetListaPreferiti(), QStringList({"Address on A4", "Envelope C5", "Envelope C6",
                                                     "Labels 3x7", "Labels 3x8"}));
    // The same store through the document kind's general entry.
    QCOMPARE(
        book.Logic()->GetPreferiti(QStringLiteral("RubricaStampaEtichette")).GetListaPreferiti(),
        store.GetListaPreferiti());
    // An unknown identifier gives an empty store and does not fall back on the one for labels.
    QCOMPARE(book.Logic()->GetPreferiti(QStringLiteral("Other")).GetListaPreferiti(),
             QStringList());

    // All five expected layouts grow from this one by copying, so each carries the address text
    // unless a later step changes it.
    StruStampaEtichette address;
    address.ImpostaTestoIndirizzi();

    StruStampaEtichette labels = address; // labels 3x8
    labels.nrLabelOriz = 3;
    labels.nrLabelVert = 8;
    labels.margineLabelAlto = labels.margineLabelBasso = 50;
    labels.margineLabelSx = labels.margineLabelDx = 50;
    labels.isCenterTextOriz = false;
    QCOMPARE(Composition(logic, QStringLiteral("Labels 3x8")), labels);
    // Changed on the same object, so the layouts copied from it below start with 7 labels down,
    // not 8.
    labels.nrLabelVert = 7; // labels 3x7
    QCOMPARE(Composition(logic, QStringLiteral("Labels 3x7")), labels);

    // The envelopes keep the label margins and the text of the steps before.
    StruStampaEtichette c5 = labels;
    // One label per sheet in both directions; the label margins of 50 and the text alignment stay
    // as copied.
    c5.nrLabelOriz = c5.nrLabelVert = 1;
    c5.isLandscape = true;
    c5.margineFoglioAlto = 750;
    c5.margineFoglioBasso = 300;
    c5.margineFoglioSx = 1250;
    c5.margineFoglioDx = 200;
    QCOMPARE(Composition(logic, QStringLiteral("Envelope C5")), c5);
    // Taken from the C5 layout, so the landscape format and the right sheet margin of 200 remain.
    StruStampaEtichette c6 = c5;
    c6.margineFoglioAlto = 550;
    c6.margineFoglioBasso = 200;
    c6.margineFoglioSx = 700;
    QCOMPARE(Composition(logic, QStringLiteral("Envelope C6")), c6);
    // Taken from the C6 layout: the top margin of 550 and the right one of 200 stay, while the
    // format goes back to portrait. The sheet margins end up as 550 top, 2200 bottom, 1250 left
    // and 200 right.
    StruStampaEtichette a4 = c6;
    a4.isLandscape = false;
    a4.margineFoglioBasso = 2200;
    a4.margineFoglioSx = 1250;
    QCOMPARE(Composition(logic, QStringLiteral("Address on A4")), a4);
}

void TestKivRubrica::compositionsOfOtherKinds()
{
    // No text is set here, so the data list's compositions are expected to keep the text of a new
    // layout.
    StruStampaEtichette labels;
    labels.nrLabelOriz = 3;
    labels.nrLabelVert = 8;
    labels.margineLabelAlto = labels.margineLabelBasso = 50;
    labels.margineLabelSx = labels.margineLabelDx = 50;
    labels.isCenterTextOriz = false;
    {
        NewBook data(R::ListaDati);
        QVERIFY(data.Logic());
        // The envelopes and the A4 address belong to address lists alone; the other two kinds
        // start with the two label sheets.
        QCOMPARE(data.Logic()->GetPreferitiEtichette().GetListaPreferiti(),
                 QStringList({"Labels 3x7", "Labels 3x8"}));
        QCOMPARE(Composition(data.Logic(), QStringLiteral("Labels 3x8")), labels);
    }
    {
        NewBook book(R::ListaEtichette);
        QVERIFY(book.Logic());
        QCOMPARE(book.Logic()->GetPreferitiEtichette().GetListaPreferiti(),
                 QStringList({"Labels 3x7", "Labels 3x8"}));
        // The same object is used again: it now gets the field text that label lists have and,
        // with 7 down, becomes the smaller sheet.
        labels.ImpostaTestoCampi();
        labels.nrLabelVert = 7;
        QCOMPARE(Composition(book.Logic(), QStringLiteral("Labels 3x7")), labels);
    }
}

// Label and address lists start with default print settings, a data list with none; a
// setting is stored in the numbered form and read back.
void TestKivRubrica::printSettings()
{
    const StruStampaEtichette defaults;
    for (int kind : {R::ListaEtichette, R::ListaIndirizzi}) {
        NewBook book(kind);
        for (int i : {0, 1}) {
            StruStampaEtichette layout;
            // The number is set to 9 beforehand, so that a read that leaves the layout untouched
            // is not taken for one that delivered the defaults.
            layout.nrLabelOriz = 9;
            QVERIFY(book.Logic()->LeggiImpostazioneEtichette(i, layout));
            QCOMPARE(layout, defaults);
        }
    }
    NewBook data(R::ListaDati);
    KivRubrica *logic = data.Logic();
    StruStampaEtichette empty;
    // Reading succeeds even with nothing stored; false is kept for an index outside 0 and 1.
    QVERIFY(logic->LeggiImpostazioneEtichette(0, empty));
    QCOMPARE(empty.nrLabelOriz, 0); // nothing stored: every column reads 0
    QVERIFY(!logic->LeggiImpostazioneEtichette(2, empty));
    QVERIFY(!logic->LeggiImpostazioneEtichette(-1, empty));

    // Creating the document may have marked it as changed, so the mark is cleared for the next
    // check to show the effect of saving the setting.
    data.document->SetModified(false);
    StruStampaEtichette layout;
    layout.nrLabelOriz = 2;
    // In floating point 0.29 * 100 is 28.999999999999996. Cutting off the decimals would store 28,
    // so the text "29" expected further down shows that the value is rounded.
    layout.margineFoglioSx = 0.29 * 100;
    layout.campiLabel.SetInt(1, 1024);
    QVERIFY(logic->SalvaImpostazioneEtichette(1, layout));
    QVERIFY(data.document->IsModified());
    data.document->SetModified(false);
    QVERIFY(logic->SalvaImpostazioneEtichette(1, layout));
    QVERIFY2(!data.document->IsModified(), "the same setting again changes nothing");
    // An index without a setting is refused on writing, just as on reading.
    QVERIFY(!logic->SalvaImpostazioneEtichette(2, layout));
    StruStampaEtichette read;
    QVERIFY(logic->LeggiImpostazioneEtichette(1, read));
    QCOMPARE(read.nrLabelOriz, 2);
    QCOMPARE(read.margineFoglioSx, 29.0);
    QCOMPARE(read.campiLabel, layout.campiLabel);

    // Written into the system keys with the basic data, read back from them.
    data.document->ScriviDatiBase();
    ContCampo stored;
    // The index counts from 0 and the key from 1, so setting 1 is found under ETIC2.
    QVERIFY(data.document->GetSystemTable()->GetRighe().GetSystemKeyFields(
        stored, QStringLiteral("RUBR"), QStringLiteral("ETIC2"), QStringLiteral("ccStampa")));
    // In the numbered form column 18 holds nrLabelOriz and column 11 margineFoglioSx. Files keep
    // these numbers, so a renumbering would make saved settings read wrongly.
    QCOMPARE(stored[18], QStringLiteral("2"));
    QCOMPARE(stored[11], QStringLiteral("29"));
    ContCampo fields;
    // The label fields have a record of their own under the same key, apart from the numbers of
    // the layout.
    QVERIFY(data.document->GetSystemTable()->GetRighe().GetSystemKeyFields(
        fields, QStringLiteral("RUBR"), QStringLiteral("ETIC2"),
        QStringLiteral("ccDisposizioneCampi")));
    QCOMPARE(fields, layout.campiLabel);
}

void TestKivRubrica::newTables()
{
    NewBook book(R::ListaIndirizzi);
    KivRubrica *logic = book.Logic();
    QVERIFY(logic);
    // The number of units before any table is added, against which refusals and additions are
    // counted.
    const int units = book.document->GetDataUnitCount();
    {
        // The answers are used up in order, one for each call of NuovaTabella() below, refused or
        // not. Adding or removing a call means doing the same with its answer, or the later names
        // shift to the wrong calls.
        ScriptedDialogs dialogs;
        dialogs.ExpectText(QStringLiteral("abc"), true, QStringLiteral("Insert table name"))
            .ExpectText(QStringLiteral("Anything"), false)
            .ExpectText(QStringLiteral("Addresses"))
            .ExpectText(QStringLiteral("Suppliers"))
            .ExpectText(QStringLiteral("SUPPLIERS"))
            .ExpectText(QStringLiteral("Customers"))
            .ExpectText(QStringLiteral("  ab  "))
            .ExpectText(QStringLiteral(" Stock\t"));
        QVERIFY(!logic->NuovaTabella()); // three letters
        QVERIFY(!logic->NuovaTabella()); // cancelled
        QVERIFY(!logic->NuovaTabella()); // the main table's name
        // Three refusals in a row have left no half-made table in the document.
        QCOMPARE(book.document->GetDataUnitCount(), units);
        // Cleared so that the mark seen after the next call comes from adding the table.
        book.document->SetModified(false);
        KDTabDati *first = logic->NuovaTabella();
        QVERIFY(first);
        QVERIFY(book.document->IsModified());
        QVERIFY(!logic->NuovaTabella()); // taken, in other letter case
        KDTabDati *second = logic->NuovaTabella();
        QVERIFY(second);
        // Further tables are numbered from 2000. The refused name between the first and the second
        // uses up no number, so the second gets 2001.
        QCOMPARE(first->GetId(), 2000);
        QCOMPARE(second->GetId(), 2001);
        QCOMPARE(first->GetXmlName(), QStringLiteral("Suppliers"));
        QCOMPARE(book.document->GetTabDati(2000), first);
        QCOMPARE(first->GetRowCount(), 1);
        // A further table starts with the three leading columns and one view; the codes of the
        // main table are not among them.
        QCOMPARE(AllIds(first->GetStruttura().GetColonne()), (Ids{1, 2, 4}));
        QCOMPARE(first->GetStruttura().GetViewCount(), 1);
        QCOMPARE(View(first, 1).Name, QStringLiteral("Base"));
        QVERIFY(first->IsPersistent());
        QVERIFY(first->IsPersistentRows());
        QCOMPARE(first->GetDisplayGroup(), 1);
        QCOMPARE(book.document->GetDataUnitCount(), units + 2);
        // Blanks around the name are no part of it.
        QVERIFY(!logic->NuovaTabella());
        // This answer is " Stock\t" and the name is stored without the blank and the tab. The one
        // before it, "  ab  ", has six characters but only two without its blanks, so it is
        // refused as too short.
        KDTabDati *third = logic->NuovaTabella();
        QVERIFY(third);
        QCOMPARE(third->GetId(), 2002);
        QCOMPARE(third->GetXmlName(), QStringLiteral("Stock"));
    }
}

void TestKivRubrica::textCompletion()
{
    NewBook book(R::ListaIndirizzi);
    KDTabDati *table = book.Table();
    QVERIFY(table);
    ListaRighe rows;
    // Meier is there twice to show that repeated names are merged, and Keller does not begin with
    // the typed letter.
    for (const char *name : {"Mars", "Meier", "Keller", "Mayer", "Meier"}) {
        TipoRiga row;
        row.SetCampo(R::LastName, QString::fromLatin1(name));
        rows.AppendRiga(row, true);
    }
    // Replaces the empty first row of the new table, so Mars becomes row 0.
    table->SetRighe(rows);
    KivRubrica *logic = book.Logic();
    // Text and date columns offer a list; amounts do not, nor does a number that no column has.
    QVERIFY(logic->IsSpecialColumn(100, 0, R::LastName));
    QVERIFY(logic->IsSpecialColumn(100, 0, R::DateOfBirth));
    QVERIFY(!logic->IsSpecialColumn(100, 0, R::CreditLimit));
    QVERIFY(!logic->IsSpecialColumn(100, 0, 1500));

    // The edited row (0, "Mars") is left out; each name once; typed in lower case.
    KivPairModel model;
    // The typed m fits Mars, Meier, Mayer and the second Meier. Mars drops out as the edited row
    // and the two Meier become one; the rest is sorted.
    logic->HandleCellHook(100, 0, R::LastName, QStringLiteral("m"), 1, true, &model);
    QCOMPARE(Keys(model), QStringList({"Mayer", "Meier"}));
    QVERIFY(model.kivIsKeyOnly());
    KivPairModel all;
    // With false in place of true the typed letter no longer filters, so Keller appears as well.
    // The edited row is still left out, and Mars is missing here too.
    logic->HandleCellHook(100, 0, R::LastName, QStringLiteral("m"), 1, false, &all);
    QCOMPARE(Keys(all), QStringList({"Keller", "Mayer", "Meier"}));
}

void TestKivRubrica::dateCompletion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("proposals");
    // Today 10.03.2014; "dd.mm.yyyy": the typed day 5 of this month is 05.03.2014, shown
    // without the zero that was not typed.
    QTest::newRow("day") << "5" << QStringList{"5.03.2014"};
    // Day 5, month 3: the typed separator replaces the format's, the untyped zero goes.
    QTest::newRow("day and month") << "5/3" << QStringList{"5/3.2014"};
    // Typed as shown: nothing to align.
    QTest::newRow("whole") << "05.03.2014" << QStringList{"05.03.2014"};
    // 31 February is no date.
    QTest::newRow("no date") << "31.2" << QStringList{};
}

void TestKivRubrica::dateCompletion()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, proposals);
    // Parts of a date that were not typed are taken from the current day, so the clock is held at
    // one date. It has to stay alive until the hook has run.
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2014, 3, 10), QTime(12, 0)));
    const DateFormat format(QStringLiteral("dd.MM.yyyy"));
    NewBook book(R::ListaIndirizzi);
    KivPairModel model;
    // The length passed along is that of the typed text, as in the other calls of the hook in
    // these tests.
    book.Logic()->HandleCellHook(100, 0, R::DateOfBirth, typed, typed.size(), true, &model);
    QCOMPARE(Keys(model), proposals);
    // Holds for the row without proposals too, so the model is set up even when the typed text is
    // no date.
    QVERIFY(model.kivIsKeyOnly());
}

void TestKivRubrica::dateCompletionYearFirst()
{
    // The day 10 of this date is what fills in the day when the format reads the typed text as
    // year and month.
    const kiv::ScopedFixedClock clock(QDateTime(QDate(2014, 3, 10), QTime(12, 0)));
    const DateFormat format(QStringLiteral("yyyy-MM-dd"));
    NewBook book(R::ListaIndirizzi);
    // "5.3" read day first is 5 March 2014; by the format it is year 5 (2005), month 3, day
    // from today: 2005-03-10, whose first digit already differs from the typed 5.
    KivPairModel model;
    book.Logic()->HandleCellHook(100, 0, R::DateNotify, QStringLiteral("5.3"), 3, true, &model);
    // The order counts: the reading with the day first comes before the one by the format. Both
    // are shown whole, in the year-first format.
    QCOMPARE(Keys(model), QStringList({"2014-03-05", "2005-03-10"}));
    // Three leading digits: only the format reads it: the first four digits are the year
    // 0503, month and day come from today; the typed part matches the proposal as it is.
    KivPairModel digits;
    book.Logic()->HandleCellHook(100, 0, R::DateNotify, QStringLiteral("0503"), 4, true,
                                 &digits);
    QCOMPARE(Keys(digits), QStringList({"0503-03-10"}));
}

// A column that only a further table has gives no list, whatever table is edited.
void TestKivRubrica::completionOnlyFromMainTable()
{
    NewBook book(R::ListaDati);
    KivRubrica *logic = book.Logic();
    ScriptedDialogs dialogs;
    dialogs.ExpectText(QStringLiteral("Further"));
    KDTabDati *further = logic->NuovaTabella();
    QVERIFY(further);
    // The structure is copied, extended and then set back as a whole; changing the copy alone
    // would not reach the table.
    StruTabella structure = further->GetStruttura();
    StruVista column;
    column.InsertColumn(TipoDefCampo(QStringLiteral("Extra"), 1500, TipoDatoCampo(), 100));
    // Adds the column to the views as well as to the list of columns, so one call is enough for it
    // to be usable.
    structure.AppendColumnsAll(column);
    further->SetStruttura(structure);
    ListaRighe rows;
    for (const char *value : {"Alpha", "Beta"}) {
        TipoRiga row;
        row.SetCampo(1500, QString::fromLatin1(value));
        rows.AppendRiga(row, true);
    }
    further->SetRighe(rows);

    // The column exists in the edited table and has two values there, yet it is not special,
    // because the main table has no column 1500.
    QVERIFY(!logic->IsSpecialColumn(further->GetId(), 0, 1500));
    KivPairModel model;
    logic->HandleCellHook(further->GetId(), 0, 1500, QString(), 0, false, &model);
    QCOMPARE(model.rowCount(), 0);
    // The main table's code column is offered in the further table too.
    ListaRighe main;
    TipoRiga coded;
    coded.SetCampo(R::Code1, QStringLiteral("VIP"));
    main.AppendRiga(coded, true);
    book.Table()->SetRighe(main);
    // Row 5 exists in neither table, so the main table's row 0 with VIP cannot be mistaken for the
    // edited row and left out. The model is still empty from the call before.
    logic->HandleCellHook(further->GetId(), 5, R::Code1, QString(), 0, false, &model);
    QCOMPARE(Keys(model), QStringList({"VIP"}));
}

// 7.0.0 is the limit itself and counts as new; 6.9.5 lies below it.
void TestKivRubrica::upgradeOfOlderFiles_data()
{
    QTest::addColumn<QString>("savedBy");
    QTest::addColumn<bool>("upgraded");
    QTest::newRow("6.9.5") << "6.9.5" << true;
    QTest::newRow("7.0.0") << "7.0.0" << false;
}

void TestKivRubrica::upgradeOfOlderFiles()
{
    QFETCH(QString, savedBy);
    QFETCH(bool, upgraded);
    const QString path = Path(QStringLiteral("old-") + savedBy + QStringLiteral(".ac2"));
    {
        NewBook book(R::ListaIndirizzi);
        KivRubrica *logic = book.Logic();
        QVERIFY(logic);
        // A file of the time before compositions: two print settings, no compositions.
        IPreferiti store = logic->GetPreferitiEtichette();
        for (const QString &name : store.GetListaPreferiti())
            QVERIFY(store.EliminaPreferito(name));
        // The emptied store is saved so that the file carries no compositions. The 7.0.0 row later
        // finds the list still empty, which shows that opening alone does not bring the predefined
        // ones back.
        QVERIFY(store.Salva(false));
        StruStampaEtichette first;
        first.nrLabelOriz = 2;
        // Each code goes behind the highest column used so far, so the five stand in this order.
        // 1310 and 1300 are no columns of the address list; in the upgraded text they turn into a
        // line break and a blank.
        for (int code : {1024, 1310, 1011, 1300, 1009})
            first.campiLabel.SetInt(first.campiLabel.GetMaxColonna() + 1, code);
        StruStampaEtichette second;
        second.isLandscape = true;
        second.campiLabel.SetInt(1, 1012);
        QVERIFY(logic->SalvaImpostazioneEtichette(0, first));
        QVERIFY(logic->SalvaImpostazioneEtichette(1, second));
        QVERIFY(FileCartella::SaveAs(*book.document, path, false, false));
    }
    // Done after the block has released the document, when the file is complete on disk and no
    // longer in use here.
    QVERIFY(SetSavedVersion(path, savedBy));

    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY(opened);
    // Confirms that the changed bytes were read as the saving version. Without this the result
    // below could come from the program's own version.
    QCOMPARE(opened->GetVersionLastSaved(), savedBy);
    auto *logic = qobject_cast<KivRubrica *>(opened->GetAction());
    QVERIFY(logic);
    QCOMPARE(logic->GetTipo(), int(R::ListaIndirizzi));
    const QStringList names = logic->GetPreferitiEtichette().GetListaPreferiti();
    if (!upgraded) {
        QCOMPARE(names, QStringList());
        // A document opened through the manager has no NewBook around it, so each way out of the
        // test has to release it itself.
        manager->Release(opened, false);
        return;
    }
    // The upgrade adds the five predefined compositions and one more for each print setting:
    // setting 0 becomes Label1 and setting 1 becomes Label2.
    QCOMPARE(names, QStringList({"Address on A4", "Envelope C5", "Envelope C6", "Label1", "Label2",
                                 "Labels 3x7", "Labels 3x8"}));
    const StruStampaEtichette label1 = Composition(logic, QStringLiteral("Label1"));
    QCOMPARE(label1.nrLabelOriz, 2);
    // Traced from the codes: 1024 gives <1024>, 1310 the line break, 1011 gives <1011>, 1300 the
    // blank, and 1009 gives <1009>.
    QCOMPARE(label1.testoLabel, QStringLiteral("<1024>\n<1011> <1009>"));
    const StruStampaEtichette label2 = Composition(logic, QStringLiteral("Label2"));
    QVERIFY(label2.isLandscape);
    QCOMPARE(label2.testoLabel, QStringLiteral("<1012>"));
    // The settings themselves stay as they were.
    StruStampaEtichette setting;
    QVERIFY(logic->LeggiImpostazioneEtichette(0, setting));
    QCOMPARE(setting.nrLabelOriz, 2);
    // All five codes are still there, the two for line break and blank included, so the upgrade
    // copies the setting and does not use it up.
    QCOMPARE(setting.campiLabel.count(), 5);
    manager->Release(opened, false);
}

void TestKivRubrica::savedAndOpenedAgain_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("data list") << int(R::ListaDati);
    QTest::newRow("label list") << int(R::ListaEtichette);
    QTest::newRow("address list") << int(R::ListaIndirizzi);
}

void TestKivRubrica::savedAndOpenedAgain()
{
    QFETCH(int, kind);
    // The kind in the name keeps the rows from writing over each other's file in the shared
    // folder.
    const QString path = Path(QStringLiteral("book%1.ac2").arg(kind));
    QStringList written;
    {
        NewBook book(kind);
        QVERIFY(book.Logic());
        ScriptedDialogs dialogs;
        dialogs.ExpectText(QStringLiteral("Further table"));
        // A second table makes the comparison cover more than the main table, which each new
        // document has anyway.
        QVERIFY(book.Logic()->NuovaTabella());
        TipoRiga row;
        // The first code is used because it is in the main table of all three kinds.
        row.SetCampo(R::Code1, QStringLiteral("K1"));
        ListaRighe rows;
        rows.AppendRiga(row, true);
        book.Table()->SetRighe(rows);
        StruStampaEtichette setting;
        setting.nrLabelVert = 5;
        setting.campiLabel.SetInt(1, 1010);
        QVERIFY(book.Logic()->SalvaImpostazioneEtichette(1, setting));
        QVERIFY(FileCartella::SaveAs(*book.document, path, false, false));
        // Taken after saving, so that any change made by the saving itself is in both texts.
        written = Contents(book.document);
    }
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY2(opened, qPrintable(path));
    auto *logic = qobject_cast<KivRubrica *>(opened->GetAction());
    QVERIFY(logic);
    QCOMPARE(logic->GetTipo(), kind);
    // The logic has to find its main table again from the file, as the same object that the
    // document returns.
    QCOMPARE(logic->GetTabella(), opened->GetTabDati(100));
    QCOMPARE(opened->GetMainTableId(), 100);
    // Line by line and in order, so tables, rows, views or compositions that return in another
    // sequence fail as well.
    QCOMPARE(Contents(opened), written);
    // Two almost empty lists would also be equal. In an address list the main table alone gives
    // five lines, its heading, one row and three views, so more than five shows that other parts
    // were written too.
    QVERIFY(written.size() > 5);
    // Contents() writes a cell as id=text, so the typed value appears with the equals sign before
    // it.
    QVERIFY2(written.join(QLatin1Char('\n')).contains(QStringLiteral("=K1")),
             "the typed cell is among what is compared");
    manager->Release(opened, false);
}

void TestKivRubrica::fileWithoutMainTableRefused()
{
    const QString path = Path(QStringLiteral("nomain.ac2"));
    {
        NewBook book(R::ListaIndirizzi);
        QVERIFY(book.Table());
        ScriptedDialogs dialogs;
        dialogs.ExpectText(QStringLiteral("Further table"));
        // The further table stays in the file, so what is refused is the lack of the main table
        // and not a file without any.
        QVERIFY(book.Logic()->NuovaTabella());
        // After this call Table() returns null. Saving still succeeds; the refusal comes when the
        // file is opened.
        QVERIFY(book.document->RemoveDataUnit(book.Table()));
        QVERIFY(FileCartella::SaveAs(*book.document, path, false, false));
    }
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QVERIFY(!manager->ApriFile(path, QString(), false, false, false, false, true));
    // A refused file must not leave a document behind in the manager's list. The one created above
    // has already been released by its block.
    QVERIFY(manager->GetDocuments().isEmpty());
}

void TestKivRubrica::kindsNeedTheirLogic()
{
    const QString path = Path(QStringLiteral("registered.ac2"));
    {
        // The file is written while the logic is still registered, so that later nothing but the
        // missing logic can keep it from opening.
        NewBook book(R::ListaIndirizzi);
        QVERIFY(book.document);
        QVERIFY(FileCartella::SaveAs(*book.document, path, false, false));
    }
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::KivRubrica), {});
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    for (int kind : {R::ListaDati, R::ListaEtichette, R::ListaIndirizzi}) {
        // Cleared for each kind, so the comparison below means exactly one message from this
        // attempt.
        ToolMgr::GetMsgMgr()->ClearList(true);
        QVERIFY(!manager->CreaKivCartella(KindParams(kind), false));
        QCOMPARE(MessageIds(), QStringList(AppMsg(AppMsg::ERR_APPNONSUPPORTATA).GetMsgId()));
    }
    // Opening needs the logic just as creating does, even for a file that is complete.
    QVERIFY(!manager->ApriFile(path, QString(), false, false, false, false, true));
    QVERIFY(manager->GetDocuments().isEmpty());

    // With the logic back, the same three kinds can be created again, which shows that the
    // refusals came from the registration alone and left no lasting state. cleanup() removes it
    // once more.
    RegisterKivRubrica();
    for (int kind : {R::ListaDati, R::ListaEtichette, R::ListaIndirizzi}) {
        NewBook book(kind);
        QVERIFY(book.Logic());
        QCOMPARE(book.Logic()->GetTipo(), kind);
    }
}

// Starts the tests with a QCoreApplication and no window system, which is why questions to the
// user are answered by ScriptedDialogs. The include after it is needed because the class with
// Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestKivRubrica)
#include "tst_kivrubrica.moc"
