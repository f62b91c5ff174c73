// The text export and import options and the helpers that read a text into rows: defaults,
// stored form, command options, separators and file types of the formats, detection of a
// text's separator and of a date column's format, and the reading of a text file.
#include "kivtest.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "contcampo.h"
#include "defstrutdatiexport.h"
#include "kdtabdati.h"
#include "listarighe.h"
#include "tipodefcampo.h"
#include "tiporiga.h"
#include "listacontcampo.h"
#include "msgmgr.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each row as its fields joined by "|".
QStringList Fields(const ListaContCampo &rows)
{
    // Row positions count from 0 while column ids count from 1. The field count comes from
    // GetMaxColonna, so a row that holds no values joins to an empty string and still takes its
    // place in the list.
    QStringList list;
    for (int i = 0; i < rows.GetCount(); ++i) {
        QStringList fields;
        for (int column = 1; column <= rows.At(i).GetMaxColonna(); ++column)
            fields << rows.At(i)[column];
        list << fields.join(QLatin1Char('|'));
    }
    return list;
}

// Date 1, Description 2, Amount 3 (two decimals) and a calculated Balance 4.
void AddColumns(KDTabDati &table)
{
    // The columns are inserted into a local structure, and the table takes them over when
    // SetStruttura runs at the end.
    StruTabella structure = table.GetStruttura();
    TipoDatoCampo amount(TipoDatoCampo::Amount);
    amount.SetDecimals(2);
    TipoDefCampo balance(QStringLiteral("Balance"), 4, amount, 100);
    // Balance shares the Amount type, two decimals included, so this flag is what marks it as
    // calculated. headerRowsAndValues relies on it when it expects the imported 99 to disappear
    // while the amount 10.5 stays.
    balance.SystemProtected = true;
    const TipoDefCampo columns[] = {
        TipoDefCampo(QStringLiteral("Date"), 1, TipoDatoCampo(TipoDatoCampo::Date), 100),
        TipoDefCampo(QStringLiteral("Description"), 2, TipoDatoCampo(TipoDatoCampo::Text), 100),
        TipoDefCampo(QStringLiteral("Amount"), 3, amount, 100),
        balance,
    };
    // Each insert names the column it follows: Date goes after 0, Description after 1, Amount
    // after 2 and Balance after 3, which keeps the order of the array.
    int after = 0;
    for (const TipoDefCampo &column : columns) {
        structure.InsertColumnAfterAll(column, after);
        after = column.Number;
    }
    table.SetStruttura(structure);
}

// The row's stored cells as "id=value", in id order.
QStringList Cells(const TipoRiga &row)
{
    // Empty cells are skipped, so a cell that was emptied and one that was never set look the same
    // here. The ids in the text keep a gap visible: "2=Food", "3=-3.00" shows that column 1 has no
    // value.
    QStringList list;
    const ContCampo &values = row.CampiValori();
    for (int id = 1; id <= values.GetMaxColonna(); ++id) {
        if (!values[id].isEmpty())
            list << QStringLiteral("%1=%2").arg(id).arg(values[id]);
    }
    return list;
}

// The file is opened without the Text flag, so CR, LF and byte-order marks reach the disk exactly
// as given on every platform. A failed open or a short write returns false. The file closes when
// the function returns, before the reader opens it.
bool WriteBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Qt Test runs the private slots by name: a slot ending in _data supplies the rows for the slot
// without that ending. init and cleanup run around every row, so a locale record or a message from
// one row cannot reach the next.
class TestDefStrutDatiExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        // The globals come first because the message manager is reached through them on the next
        // line. If this check fails, Qt Test skips the test function.
        QVERIFY(CreateAppGlobals());
        // With the display off, the messages are still counted and their text kept, which the
        // tests for failed reads and unknown columns depend on.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    }
    void cleanup()
    {
        // This runs after every test, also where no locale record was created. The rows that
        // expect the behaviour without a locale need the record to be gone again.
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
    }

    // A fresh record writes tab-separated UTF-8 with a header row and only visible columns.
    void defaults()
    {
        const DefStrutDatiExport record;
        // Format 1 and the tab belong together: SeparatoreDaFormato returns a tab for 1, so a
        // change to one of these defaults has to be matched in the other.
        QCOMPARE(record.formato, 1);
        QCOMPARE(record.separatore, QChar(QLatin1Char('\t')));
        QVERIFY(record.unicode);
        QVERIFY(record.conTitoliColonne);
        QVERIFY(record.soloColonneVisibili);
        QVERIFY(!record.soloSelezione);
        QVERIFY(!record.autocompleta);
        QVERIFY(!record.daClipboard);
        QVERIFY(!record.apriDopoExport);
        QVERIFY(record.csFileName.isEmpty());
    }

    void storedForm_data()
    {
        QTest::addColumn<int>("base");
        QTest::newRow("base 0") << 0;
        // The second base shows that the keys move with it: the file name is expected at 1001 for
        // base 0 and at 1301 for base 300.
        QTest::newRow("base 300") << 300;
    }
    void storedForm()
    {
        QFETCH(int, base);
        DefStrutDatiExport record;
        record.lastPage = 2;
        record.csFileName = QStringLiteral("/tmp/righe é.txt");
        // From here on each value is the opposite of its default, or differs from it, so a field
        // that is not written or not read back shows up in the comparison with a fresh record.
        record.formato = 3;
        record.unicode = false;
        record.soloSelezione = true;
        record.soloColonneVisibili = false;
        record.conTitoliColonne = false;
        record.autocompleta = true;
        record.daClipboard = true;
        record.apriDopoExport = true;
        ContCampo fields;
        record.ScriviInContCampo(fields, base);
        // The keys counted from the base; the flags as 0 or 1 (the container keeps 0 as absent).
        QCOMPARE(fields[base + 1001], record.csFileName);
        QCOMPARE(fields.GetInt(base + 1002), 3);
        // This holds both for a stored 0 and for an absent key, since the container does not tell
        // them apart.
        QCOMPARE(fields.GetInt(base + 1003), 0);
        QCOMPARE(fields.GetInt(base + 1004), 1);
        QCOMPARE(fields.GetInt(base + 1005), 0);
        QCOMPARE(fields.GetInt(base + 1006), 0);
        QCOMPARE(fields.GetInt(base + 1007), 1);
        QCOMPARE(fields.GetInt(base + 1008), 1);
        QCOMPARE(fields.GetInt(base + 1009), 1);

        DefStrutDatiExport read;
        // The target starts with unicode, header row and visible columns switched on. Their stored
        // 0 counts as absent, so reading must turn an absent flag off instead of leaving the
        // default in place.
        read.LeggiDaContCampo(fields, base);
        QCOMPARE(read, record);
        // The separator and the column map are working state, never stored.
        record.separatore = QLatin1Char(';');
        // The second container starts empty and is compared as a whole with the first, so a single
        // extra or changed key caused by the semicolon would fail the test.
        ContCampo withSeparator;
        record.ScriviInContCampo(withSeparator, base);
        QCOMPARE(withSeparator, fields);
    }

    void commandOptions_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("hasOptions");
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("expected");
        // The letter is found anywhere in the option text, here after an unrelated "x".
        QTest::newRow("A turns on") << false << true << "xA" << true;
        QTest::newRow("a turns off") << true << true << "a" << false;
        // Off wins over on in either order. "Aa" starts from off and must not end on; "aA" starts
        // from on and must end off, which shows that the flag is really cleared and not just left
        // alone.
        QTest::newRow("both leave off") << false << true << "Aa" << false;
        QTest::newRow("both, a first") << true << true << "aA" << false;
        QTest::newRow("other letters keep") << true << true << "bC" << true;
        QTest::newRow("absent keeps") << true << false << "" << true;
    }
    void commandOptions()
    {
        QFETCH(bool, before);
        QFETCH(bool, hasOptions);
        QFETCH(QString, options);
        QFETCH(bool, expected);
        DefStrutDatiExport record;
        // The old name is there so that the first call has something to clear.
        record.csFileName = QStringLiteral("old.txt");
        record.autocompleta = before;
        ParametriDlgCC::ParametriComando parameters;
        if (hasOptions)
            parameters.insert(QStringLiteral("cmd_op"), options);
        record.LeggiDaParametriComando(parameters);
        QCOMPARE(record.autocompleta, expected);
        // No "cmd_p1": the file name becomes empty.
        QVERIFY(record.csFileName.isEmpty());
        // The same parameters are read again with a path added. The blank inside the path must not
        // cut it short.
        parameters.insert(QStringLiteral("cmd_p1"), QStringLiteral("/a b/righe.txt"));
        record.LeggiDaParametriComando(parameters);
        QCOMPARE(record.csFileName, QStringLiteral("/a b/righe.txt"));
    }

    void formats_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<bool>("withLocale");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("fileType");
        // The file type is the format plus 2 for formats 1 to 3, and 0 for the other numbers
        // tested, which also fall back to the tab.
        QTest::newRow("1 tab") << 1 << false << "\t" << 3;
        QTest::newRow("2 comma") << 2 << false << "," << 4;
        QTest::newRow("3 without locale") << 3 << false << ";" << 5;
        // Format 3 takes the list separator of the locale record and uses the semicolon when there
        // is no record. Format 7 below has the same record and still gives a tab.
        QTest::newRow("3 with locale |") << 3 << true << "|" << 5;
        QTest::newRow("0 tab") << 0 << false << "\t" << 0;
        QTest::newRow("7 tab") << 7 << true << "\t" << 0;
        QTest::newRow("negative tab") << -1 << false << "\t" << 0;
    }
    void formats()
    {
        QFETCH(int, formato);
        QFETCH(bool, withLocale);
        QFETCH(QString, separator);
        QFETCH(int, fileType);
        if (withLocale)
            CreateAppLocaleInfo()->listSeparator = QLatin1Char('|');
        // The result is a single QChar, wrapped in a QString because QCOMPARE needs the same type
        // on both sides.
        QCOMPARE(QString(DefStrutDatiExport::SeparatoreDaFormato(formato)), separator);
        QCOMPARE(DefStrutDatiExport::TipoFileDaFormato(formato), fileType);
    }

    void detectSeparator_data()
    {
        QTest::addColumn<QString>("localeSeparator"); // empty: no locale record
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // empty: no separator
        QTest::newRow("tab beats commas and semicolons")
            << "," << "a,b;c\td\r\n1;2,3\r\n" << "\t";
        QTest::newRow("tab on the tenth line") << ";"
                                               << "a;b\n2;3\n3\n4\n5\n6\n7\n8\n9\nx\ty\n"
                                               << "\t";
        QTest::newRow("tab on the eleventh line ignored")
            << "" << "a;b\n2\n3\n4\n5\n6\n7\n8\n9\n10\nx\ty\n" << ";";
        // A separator directly after a closing quote outranks the locale's. The commas in "1,5"
        // and "x, y" are part of the values, while the semicolon follows a quote.
        QTest::newRow("quoted semicolons over locale comma")
            << "," << "\"1,5\";\"x, y\"\r\n\"2,5\";\"z\"\r\n" << ";";
        QTest::newRow("quoted semicolons without locale")
            << "" << "\"1,5\";\"x, y\"\r\n" << ";";
        // Without quotes the locale separator is tried first, then the semicolon, then the comma.
        // "a;b,c" therefore gives a comma with a comma locale, while "a,b;c" without a locale
        // gives a semicolon.
        QTest::newRow("locale separator first when none after a quote")
            << "," << "a;b,c\n" << ",";
        QTest::newRow("semicolon before comma without locale") << "" << "a,b;c\n" << ";";
        QTest::newRow("comma alone") << "" << "a,b\n" << ",";
        QTest::newRow("no separator") << "," << "one\ntwo\n" << "";
        QTest::newRow("empty text") << ";" << "" << "";
        // The first quote is followed by a line end and the last one by the end of the text.
        // Neither may be taken as a separator, and the search must not read past the last
        // character.
        QTest::newRow("quote at line end") << "" << "x\"\n\"" << "";
    }
    void detectSeparator()
    {
        QFETCH(QString, localeSeparator);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        if (!localeSeparator.isEmpty())
            CreateAppLocaleInfo()->listSeparator = localeSeparator.at(0);
        const QChar result = RilevaSeparatore(text);
        if (expected.isEmpty())
            QVERIFY(result.isNull());
        else
            QCOMPARE(QString(result), expected);
    }

    void detectDateFormat_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QString>("localeFormat"); // empty: no locale record
        QTest::addColumn<QString>("expected");
        // An empty result means plain eight-digit dates, not an unknown format. The blanks around
        // the first value are ignored, and that row decides before the hyphenated one is reached.
        QTest::newRow("eight digits") << QStringList{" 20230131 ", "2023-02-01"} << ""
                                      << "";
        QTest::newRow("hyphenated") << QStringList{"2023-01-31", "20230201"} << "" << "yyyy-mm-dd";
        // Dotted and empty values decide nothing, so the fourth row sets the format.
        QTest::newRow("dotted rows skipped")
            << QStringList{"31.01.2023", "", "1.2.23", "2023-02-01"} << "" << "yyyy-mm-dd";
        QTest::newRow("no row decides, no locale") << QStringList{"31.01.2023", "x"} << ""
                                                   << "dd.mm.yy";
        // When no row decides, the locale format is used in lower case with runs of d or m cut to
        // two letters: "MMM" becomes "mm" and "ddd" becomes "dd", while "yyyy" and a single "d" or
        // "M" keep their length.
        QTest::newRow("no row decides, locale") << QStringList{"31/01/2023"} << "dd-MMM-yyyy"
                                                << "dd-mm-yyyy";
        QTest::newRow("locale ddd") << QStringList{} << "ddd d.M.yy" << "dd d.m.yy";
        // Seven or nine digits, ten characters with five leading digits: none decides.
        QTest::newRow("wrong lengths") << QStringList{"2023013", "202301311", "20230-1-31"}
                                       << "" << "dd.mm.yy";
    }
    void detectDateFormat()
    {
        QFETCH(QStringList, dates);
        QFETCH(QString, localeFormat);
        QFETCH(QString, expected);
        if (!localeFormat.isEmpty())
            CreateAppLocaleInfo()->dateFormat = localeFormat;
        ListaContCampo rows;
        for (const QString &date : dates) {
            ContCampo row;
            // Column 1 holds plain text so that the result depends on the column number passed in.
            row.SetString(1, QStringLiteral("text"));
            row.SetString(2, date);
            rows.Append(row);
        }
        QCOMPARE(RilevaFormatoData(rows, 2), expected);
    }

    // Reading a file: quoted separators stay in their field without the quotes, a byte-order
    // mark decides the encoding over the option, every line end style splits, a line of
    // separators gives a row without values.
    void readFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("unicode");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("tab, CR LF") << QByteArray("Date\tAmount\r\n20230131\t10.00\r\n") << true
                                    << "\t"
                                    << QStringList{"Date|Amount", "20230131|10.00"};
        QTest::newRow("quoted semicolon")
            << QByteArray("\"a;b\";c\n\"x\";\"y\"\n") << true << ";"
            << QStringList{"a;b|c", "x|y"};
        // The literal is split after the mark because C, a and f are hex digits and would
        // otherwise be read as part of the \xBF escape.
        QTest::newRow("BOM beats unicode off")
            << QByteArray("\xEF\xBB\xBF" "Caf\xC3\xA9\t1\r\n") << false << "\t"
            << QStringList{QStringLiteral("Caf\u00e9|1")};
        QTest::newRow("latin-1 without BOM, unicode off")
            << QByteArray("Caf\xE9\t1\n") << false << "\t"
            << QStringList{QStringLiteral("Caf\u00e9|1")};
        // A lone CR ends a line, and LF CR counts as one line end, so no empty row appears between
        // "c,d" and "e,f". The last line is kept without a line end.
        QTest::newRow("CR, LF CR and no final line end")
            << QByteArray("a,b\rc,d\n\re,f") << true << ","
            << QStringList{"a|b", "c|d", "e|f"};
        QTest::newRow("line of separators") << QByteArray("a\tb\tc\n\t\t\n") << true << "\t"
                                            << QStringList{"a|b|c", ""};
    }
    void readFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, unicode);
        QFETCH(QString, separator);
        QFETCH(QStringList, expected);
        // The folder and its file are deleted when this object goes out of scope, so it has to
        // outlive the read.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        DefStrutDatiExport options;
        options.csFileName = dir.filePath(QStringLiteral("righe é.txt"));
        QVERIFY(WriteBytes(options.csFileName, bytes));
        options.unicode = unicode;
        options.separatore = separator.at(0);
        ListaContCampo rows;
        QVERIFY(DefStrutDatiExport::LeggiRighe(options, rows));
        QCOMPARE(Fields(rows), expected);
        // A successful read posts nothing.
        QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageCount(), 0);
    }

    // No file name fails without a message; a missing file (or a folder) posts one
    // "File not found"; old rows never survive a failed read.
    void readFailures()
    {
        MsgMgr *manager = ToolMgr::GetMsgMgr();
        ListaContCampo rows;
        ContCampo stale;
        stale.SetString(1, QStringLiteral("stale"));
        rows.Append(stale);
        DefStrutDatiExport options;
        QVERIFY(!DefStrutDatiExport::LeggiRighe(options, rows));
        QCOMPARE(manager->GetMessageCount(), 0);
        QCOMPARE(rows.GetCount(), 0);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        options.csFileName = dir.filePath(QStringLiteral("missing.txt"));
        QVERIFY(!DefStrutDatiExport::LeggiRighe(options, rows));
        // The count runs on through the test: the missing file brings it to 1 and the folder below
        // to 2.
        QCOMPARE(manager->GetMessageCount(), 1);
        QVERIFY(manager->GetMessagesText().contains(QStringLiteral("File not found")));

        options.csFileName = dir.path();
        QVERIFY(!DefStrutDatiExport::LeggiRighe(options, rows));
        QCOMPARE(manager->GetMessageCount(), 2);
    }

    // Header names map onto the XML names; "$$$" is skipped silently and every other
    // unknown name (case counts) gives one "Column not found" with the name; the rest
    // imports, trimmed and converted from the tab-file form, calculated columns dropped.
    void headerRowsAndValues()
    {
        MsgMgr *manager = ToolMgr::GetMsgMgr();
        KDTabDati table(nullptr, 110);
        AddColumns(table);
        ListaContCampo rows;
        // Four lines with six columns: the header, two rows with values and one row of tabs alone.
        rows.FromText(QStringLiteral("Date\tDescription\t$$$\tAmount\tamount\tBalance\r\n"
                                     "2023-01-31\t Rent \tx\t10.5\t7\t99\r\n"
                                     "31.1.23\tFood\t\t-3\r\n"
                                     "\t\t\t\t\t\r\n"),
                      QLatin1Char('\t'), true);
        ContCampo mapping;
        MappaIntestazioni(&table, rows, mapping);
        // The header line is removed from the rows once it is mapped, which leaves three of the
        // four.
        QCOMPARE(rows.GetCount(), 3);
        // The mapping is keyed by file column and holds the number of the table column, with 0 for
        // a column that is not imported. File column 4, "Amount", maps to table column 3 because
        // "$$$" sits before it.
        QCOMPARE(mapping.GetInt(1), 1);
        QCOMPARE(mapping.GetInt(2), 2);
        QCOMPARE(mapping.GetInt(3), 0);
        QCOMPARE(mapping.GetInt(4), 3);
        QCOMPARE(mapping.GetInt(5), 0);
        QCOMPARE(mapping.GetInt(6), 4);
        QCOMPARE(manager->GetMessageCount(), 1);
        QCOMPARE(manager->GetMessagesText().count(QStringLiteral("Column not found")), 1);
        // The search is case-sensitive, so it finds the unknown "amount" and would not match
        // "Amount".
        QVERIFY(manager->GetMessagesText().contains(QStringLiteral("amount")));

        ListaRighe list;
        // This step moves and trims the values without converting them: " Rent " loses its blanks,
        // "x" and "7" vanish with their unmapped columns, and the date, 10.5 and the balance 99
        // are still as read from the file.
        ConvertiInRighe(rows, mapping, list);
        // The row of tabs alone still produces a row, so the positions match those of the file.
        QCOMPARE(list.GetCount(), 3);
        QCOMPARE(Cells(list.At(0)),
                 (QStringList{"1=2023-01-31", "2=Rent", "3=10.5", "4=99"}));

        // The conversion changes the list in place and has to come after the mapping, since it
        // needs the table's column ids to know each value's type.
        ConvertiValoriRighe(&table, 1, list);
        // The hyphenated date becomes eight digits, the dotted one is no tab-file date and
        // is emptied; 10.5 rounds to two decimals; the calculated balance is dropped.
        QCOMPARE(Cells(list.At(0)), (QStringList{"1=20230131", "2=Rent", "3=10.50"}));
        QCOMPARE(Cells(list.At(1)), (QStringList{"2=Food", "3=-3.00"}));
        QCOMPARE(Cells(list.At(2)), QStringList());
    }

    // Without a table every file column maps to itself and no message is posted; converting
    // without a table changes nothing.
    void withoutTable()
    {
        ListaContCampo rows;
        // The second header name is empty, yet its column still maps to itself when there is no
        // table to look names up in.
        rows.FromText(QStringLiteral("x;;z\n1;2;3\n"), QLatin1Char(';'), true);
        ContCampo mapping;
        MappaIntestazioni(nullptr, rows, mapping);
        // The header line is taken off here as well, leaving one row of values.
        QCOMPARE(rows.GetCount(), 1);
        QCOMPARE(mapping.GetInt(1), 1);
        QCOMPARE(mapping.GetInt(2), 2);
        QCOMPARE(mapping.GetInt(3), 3);
        ListaRighe list;
        ConvertiInRighe(rows, mapping, list);
        ConvertiValoriRighe(nullptr, 1, list);
        QCOMPARE(Cells(list.At(0)), (QStringList{"1=1", "2=2", "3=3"}));
        QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageCount(), 0);

        ListaContCampo none;
        // The mapping still holds three entries from the call above, so an empty list must clear
        // it and not just leave it untouched.
        MappaIntestazioni(nullptr, none, mapping);
        QCOMPARE(mapping.GetMaxColonna(), 0);
    }
};

// The GUI-less main creates a QCoreApplication, so the tests run without a display. The moc
// include below is needed because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestDefStrutDatiExport)
#include "tst_defstrutdatiexport.moc"
