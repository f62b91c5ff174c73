// The file-information builder: its rows, value forms, row styles and the running hash.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "apptext.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "stileriga.h"
#include "strufileinfo.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

namespace {

using F = StruFileInfo;

// The seven cells of a row in column order 1000 .. 1006.
QStringList CellsOf(const TipoRiga &row)
{
    QStringList out;
    // Counts through the identifiers, so the column constants have to stay consecutive from
    // COL_SECTION to COL_VALUE_XML.
    for (int id = F::COL_SECTION; id <= F::COL_VALUE_XML; ++id)
        out << row.GetCampo(id);
    return out;
}

// Item identifier and value of every row, "id=value", empty rows left out.
QStringList Items(const ListaRighe &rows)
{
    // Reads the exchange identifier with the shown value, so a test can compare the sequence of
    // items in one list without the descriptions and styles.
    QStringList out;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        if (!row.IsEmpty())
            out << row.GetCampo(F::COL_ID_XML) + QLatin1Char('=') + row.GetCampo(F::COL_VALUE);
    }
    return out;
}

// Keeps the order of the columns in the view and does not sort, so a comparison also checks where
// a column stands.
QStringList VisibleIds(const StruVista &view)
{
    QStringList ids;
    for (int i = 0; i < view.GetCount(); ++i) {
        if (view.At(i).Visible)
            ids << QString::number(view.At(i).Number);
    }
    return ids;
}

// A document with one table of documents in column 1010; each row has a protection and a
// check mark.
struct TableDocument
{
    // Each tuple is cell text, protection, check mark: {"B", 2, 1} is a row "B" with protection 2
    // and check mark 1. The column is defined before the rows are set, as the cells refer to it by
    // its number 1010.
    explicit TableDocument(const QVector<std::tuple<const char *, int, int>> &rows)
    {
        table = new KDTabDati(&document, 103);
        table->SetIdName(QStringLiteral("Transactions"));
        StruVista columns;
        columns.InsertColumn(
            TipoDefCampo(QStringLiteral("Doc"), 1010, TipoDatoCampo(TipoDatoCampo::Text), 100));
        StruTabella structure;
        structure.StoreView(columns);
        table->SetStruttura(structure);
        document.AddDataUnit(table);
        ListaRighe list;
        list.SetTipo(ListaRighe::TIPO_RIGHE);
        for (const auto &r : rows) {
            TipoRiga row;
            row.SetCampo(1010, QString::fromLatin1(std::get<0>(r)));
            row.SetProtezione(std::get<1>(r));
            row.SetStato(std::get<2>(r));
            list.AppendRiga(row, true);
        }
        table->SetRighe(list);
    }

    KivCartella document;
    // Kept so that tests can hand the table to the builder without searching the document for it.
    KDTabDati *table = nullptr;
};

} // namespace

// Tests the builder by itself: the rows its Add calls produce and the hash it gathers. Where no
// document is needed it is given none.
class FileInfoBuilderTest : public QObject
{
    Q_OBJECT
private slots:
    void startsEmpty()
    {
        KivCartella document;
        StruFileInfo info(&document);
        QCOMPARE(info.GetDocument(), &document);
        QVERIFY(info.GetTable() == nullptr);
        QVERIFY(!info.HasCaption());
        QCOMPARE(info.GetHash(), QString());
        QCOMPARE(info.GetRighe().GetCount(), 0);
        QCOMPARE(info.GetRowStyle(), 0);
        QVERIFY(!info.GetFlag1());
        QVERIFY(!info.GetFlag2());
        // The third flag starts true, unlike the other two.
        QVERIFY(info.GetFlag3());
    }

    void hashChain_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("hash");

        // MD5 over UTF-16LE bytes: "abcabc" gives e0757a6a...; over UTF-8 it would be
        // 440ac858..., which no lock check of a saved document would accept.
        QTest::newRow("first text is hashed twice")
            << QStringList{"abc"} << "e0757a6a9f5ea5f605036d96462526d5";
        QTest::newRow("second text follows the hash so far")
            << QStringList{"abc", "d"} << "31d92a05b7111bed36c8289b11de1d71";
        // An empty text does not count as the first one either: "abc" after it is still hashed
        // twice, and the result equals that of "abc" alone.
        QTest::newRow("empty texts change nothing")
            << QStringList{"", "abc", ""} << "e0757a6a9f5ea5f605036d96462526d5";
        // With nothing added the hash is an empty text, not the MD5 of empty input.
        QTest::newRow("nothing added") << QStringList{} << "";
    }

    void hashChain()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, hash);
        StruFileInfo info(nullptr);
        for (const QString &text : texts)
            info.AddHash(text);
        QCOMPARE(info.GetHash(), hash);
    }

    void rowsCarryTheCurrentTexts()
    {
        KivCartella document;
        StruFileInfo info(&document);
        // The section stays current until it is changed, so the title and the file size below both
        // land in "Base" without naming it again.
        info.SetSection(AppText(AppText::STAT_SECTION_BASE));
        info.AddTitle(AppText(AppText::STAT_TITOLO), QString());
        info.AddItemNumber(AppText(AppText::STAT_CARTELLA_FILESIZE), 2048);
        info.AddEmptyRow();
        // Sets names and values and adds nothing yet; AddRow then builds a row from whatever is
        // current. The setters therefore have to come before it.
        info.SetSectionNames("free texts", "free texts");
        info.SetIdNames("my key", "my key");
        info.SetValueTexts("v", "v");
        info.AddRow();

        const ListaRighe &rows = info.GetRighe();
        QCOMPARE(rows.GetCount(), 4);
        // A title row is bold and takes its names from the entry "File info".
        QCOMPARE(CellsOf(rows.At(0)),
                 QStringList({"Base", "FileInfo", "Base", "FileInfo", "File info", "", ""}));
        QCOMPARE(rows.At(0).GetStile(), StileRiga::DefaultCode());
        // The number itself is checked next to DefaultCode(), so a change of that code does not
        // pass unnoticed.
        QCOMPARE(rows.At(0).GetStile(), 1024);
        QCOMPARE(CellsOf(rows.At(1)), QStringList({"Base", "FileSize", "Base", "FileSize",
                                                   "File size", "2048", "2048"}));
        QCOMPARE(rows.At(1).GetStile(), 0);
        QVERIFY(rows.At(2).IsEmpty());
        // Free names become identifiers; the description keeps the text as given.
        QCOMPARE(CellsOf(rows.At(3)),
                 QStringList({"FreeTexts", "MyKey", "FreeTexts", "MyKey", "my key", "v", "v"}));
        // Rows are numbered from the list's counter, one after the other.
        QCOMPARE(rows.At(0).GetNumero(), 1);
        // The fourth row has number 4, so the empty row before it takes a number as well.
        QCOMPARE(rows.At(3).GetNumero(), 4);
        QCOMPARE(rows.GetTipo(), int(ListaRighe::TIPO_RIGHE));
    }

    // The stored form is compact, the exchange form has separators: 20240131 becomes 2024-01-31 as
    // a date but stays as it is when it is a text. A kind the builder does not know, here 9, is
    // treated as text.
    void valueForms_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("exchange");

        QTest::newRow("text") << int(F::VALORE_TESTO) << "20240131"
                              << "20240131";
        QTest::newRow("date") << int(F::VALORE_DATA) << "20240131"
                              << "2024-01-31";
        QTest::newRow("time") << int(F::VALORE_ORA) << "143005123"
                              << "14:30:05.123";
        QTest::newRow("number") << int(F::VALORE_NUMERO) << "-1234.50"
                                << "-1234.50";
        QTest::newRow("unknown kind") << 9 << "20240131"
                                      << "20240131";
    }

    void valueForms()
    {
        QFETCH(int, kind);
        QFETCH(QString, stored);
        QFETCH(QString, exchange);
        StruFileInfo info(nullptr);
        info.AddItem(AppText(AppText::STAT_DATE), stored, kind, 0);
        const TipoRiga &row = info.GetRighe().At(0);
        QCOMPARE(row.GetCampo(F::COL_VALUE_XML), exchange);
        // The shown value can follow the locale, so the date and number branches check parts of it
        // and not the whole text.
        const QString value = row.GetCampo(F::COL_VALUE);
        switch (kind) {
        case F::VALORE_DATA:
            // The locale's date with a four-digit year.
            QVERIFY2(value.contains(QLatin1String("2024")) && value.contains(QLatin1String("31")) &&
                         value != stored,
                     qPrintable(value));
            break;
        case F::VALORE_ORA:
            // The shown time drops the milliseconds that the exchange form keeps: 143005123 gives
            // 14:30:05 here and 14:30:05.123 there.
            QCOMPARE(value, QStringLiteral("14:30:05"));
            break;
        case F::VALORE_NUMERO:
            // "-123450" is what would remain if the decimal separator were lost; it also starts
            // with "-" and ends with "50", so it has to be ruled out by name.
            QVERIFY2(value.startsWith(QLatin1Char('-')) && value.endsWith(QLatin1String("50")) &&
                         value != QLatin1String("-123450"),
                     qPrintable(value));
            break;
        default:
            QCOMPARE(value, stored);
        }
        // The identifier comes from the text entry and is the same for each kind of value.
        QCOMPARE(row.GetCampo(F::COL_ID), QStringLiteral("Date"));
    }

    void yesNoAndGivenTexts()
    {
        KivCartella document;
        StruFileInfo info(&document);
        info.SetSection(AppText(AppText::STAT_SECTION_BASE));
        info.AddItemYesNo(AppText(AppText::STAT_CARTELLA_FILEPWDPROTECTED), true);
        info.AddItemYesNo(AppText(AppText::STAT_CARTELLA_FILEPWDPROTECTED), false);
        // Both texts are passed ready-made, so the builder must not convert either, and the last
        // argument becomes the style of the row.
        info.AddItemTexts(AppText(AppText::STAT_CARTELLA_SAVETIME), "shown", "exchanged", 7);

        const ListaRighe &rows = info.GetRighe();
        QCOMPARE(rows.At(0).GetCampo(F::COL_VALUE), QStringLiteral("Yes"));
        QCOMPARE(rows.At(0).GetCampo(F::COL_VALUE_XML), QStringLiteral("Yes"));
        QCOMPARE(rows.At(1).GetCampo(F::COL_VALUE), QStringLiteral("No"));
        QCOMPARE(rows.At(1).GetCampo(F::COL_ID_XML), QStringLiteral("FilePwdProtected"));
        QCOMPARE(rows.At(1).GetCampo(F::COL_DESCRIPTION),
                 QStringLiteral("File password protected"));
        QCOMPARE(rows.At(1).GetStile(), 0);
        QCOMPARE(CellsOf(rows.At(2)), QStringList({"Base", "TimeLastSaved", "Base", "TimeLastSaved",
                                                   "Time last saved", "shown", "exchanged"}));
        QCOMPARE(rows.At(2).GetStile(), 7);
    }
};

// Tests what a document adds to the builder for one of its tables, and the table that is made from
// the collected rows.
class TableInfoRowsTest : public QObject
{
    Q_OBJECT
private slots:
    void countsAndHashesOfATable()
    {
        // Check marks 2, 1, 1 and protections 1, 2, 2 spread over five rows.
        TableDocument doc({{"A", 0, 2}, {"B", 2, 1}, {"C", 1, 0}, {"D", 2, 1}, {"E", 0, 0}});
        StruFileInfo info(&doc.document);
        ContCampo columns;
        // Key 1 holds the number of the column whose cells are hashed, as a text.
        columns.SetString(1, QStringLiteral("1010"));

        doc.document.AddTableInfoRows(info, doc.table, columns);

        // MD5 over UTF-16LE, each step the cell and then the hash so far: A..E chains to
        // a440a6ec..., the locked rows B and D to cca3f3e4...
        const QString complete = QStringLiteral("a440a6ec959d8fc930eaf8dd7939cae5");
        const QString locked = QStringLiteral("cca3f3e47a170d4b9f3ac12e311dacee");
        // Check mark 2 counts as an error (A) and 1 as a warning (B and D). Protection 1 counts as
        // protected (C) and 2 as locked (B and D). The locked rows have a hash of their own, so a
        // change in another row alters HashComplete but not HashRowsLocked.
        QCOMPARE(Items(info.GetRighe()),
                 QStringList({"TableName=Transactions", "TableNameXml=Transactions",
                              "TableHeader=Transactions", "CountRows=5", "HashComplete=" + complete,
                              "CountRowsError=1", "CountRowsWarning=2", "CountRowsProtected=1",
                              "CountRowsLocked=2", "HashRowsLocked=" + locked}));
        // The section opens with an empty row and is named after the table.
        QVERIFY(info.GetRighe().At(0).IsEmpty());
        QCOMPARE(info.GetRighe().At(1).GetCampo(F::COL_SECTION_XML),
                 QStringLiteral("Transactions"));
        // Running hash: "complete" twice, then the locked chain after it.
        QCOMPARE(info.GetHash(), QStringLiteral("1cc13ff0266492623b5e508e750385d6"));
    }

    void withoutHashColumnsNoHashRows()
    {
        TableDocument doc({{"A", 0, 0}});
        StruFileInfo info(&doc.document);
        doc.document.AddTableInfoRows(info, doc.table, ContCampo());
        // The counts appear even when they are 0; just the two hash items are left out.
        QCOMPARE(Items(info.GetRighe()),
                 QStringList({"TableName=Transactions", "TableNameXml=Transactions",
                              "TableHeader=Transactions", "CountRows=1", "CountRowsError=0",
                              "CountRowsWarning=0", "CountRowsProtected=0", "CountRowsLocked=0"}));
        // No table hash was made, so nothing reached the running hash and it is still empty.
        QCOMPARE(info.GetHash(), QString());
    }

    void identifierColumnsShownInTheCompleteViewOnly()
    {
        TableDocument doc({});
        StruFileInfo info(&doc.document);
        KDTabDati *table = doc.document.GetFileInfoTable(info);
        // Leaves the test when there is no table, before the pointer is used below.
        QVERIFY(table);
        const StruTabella &structure = table->GetStruttura();
        QCOMPARE(structure.GetViewCount(), 2);
        QStringList seen;
        for (int i = 0; i < structure.GetViewCount(); ++i) {
            const StruVista &view = structure.ViewAt(i);
            seen << view.XmlName;
            if (view.XmlName == QLatin1String("Base"))
                QCOMPARE(VisibleIds(view), QStringList({"1000", "1001", "1004", "1005"}));
            else
                QCOMPARE(VisibleIds(view),
                         QStringList({"1000", "1001", "1004", "1005", "1002", "1003", "1006"}));
        }
        // Sorted because the order of the views is not part of what is checked. The comparison
        // still fails if a name is missing or appears twice.
        seen.sort();
        QCOMPARE(seen, QStringList({"Base", "Complete"}));
        QVERIFY(info.GetFlag3());
        QVERIFY(table->IsDerived());
    }
};

// Two test classes share this program, so the application is set up by hand and the runner's
// result is returned as the exit code.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<FileInfoBuilderTest, TableInfoRowsTest>(argc, argv);
}

#include "tst_reservedtables.moc"
