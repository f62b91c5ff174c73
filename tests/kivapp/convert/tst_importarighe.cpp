// The import of rows from a text into a table, as the "import" command and the table view run
// it: header mapping, quoting, encodings, the insert position, date conversion, a missing file
// and the single undo step.
#include "kivtest.h"

#include "appglobals.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "applocaleinfo.h"
#include "ccmdexecute.h"
#include "cmdexecute_param.h"
#include "columnids.h"
#include "contadatibase.h"
#include "contbase.h"
#include "contdoppia.h"
#include "convtotxt.h"
#include "defstrutdatiexport.h"
#include "gruppiapplicazioni.h"
#include "guastiprogrammati.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtestkind.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "numberforms.h"
#include "parametrinuovofile.h"
#include "righetestoreader.h"
#include "systemmsg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cerrno>

namespace {

bool WriteBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Each row of 103 as its non-empty cells "Doc|Amount|Date|Notes", in table order.
QStringList Rows(const KDTabDati *table)
{
    QStringList list;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        QStringList cells;
        for (int id : {KivTestKind::COL_DOC, KivTestKind::COL_AMOUNT, KivTestKind::COL_DATE,
                       KivTestKind::COL_NOTES}) {
            QString text;
            table->GetCampo(row, id, text);
            cells << text;
        }
        list << cells.join(QLatin1Char('|'));
    }
    return list;
}

} // namespace

class TestImportaRighe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RigheTestoReader::Installa();
    }
    void cleanup()
    {
        RigheTestoReader::Disinstalla();
        DeleteAppGlobals();
    }

    void importCommand_data();
    void importCommand();
    void missingFile();
    void oneUndoStep();
    void rowHookOnEveryNewRow();
    void exportReadsBack_data();
    void exportReadsBack();
    void numbersReadWhole_data();
    void numbersReadWhole();
    void numberFormsAsTyped_data();
    void numberFormsAsTyped();
    void fileRefusedUnread_data();
    void fileRefusedUnread();
    void fileAtTheSizeLimit_data();
    void fileAtTheSizeLimit();
    void negativeAmountRefusedForItsSign();

private:
    QTemporaryDir m_dir;
};

void TestImportaRighe::importCommand_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("formato");
    QTest::addColumn<bool>("unicode");
    QTest::addColumn<QString>("p2");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("messages"); // extra texts of "Column not found"
    // The table starts with one row "0||| old".
    QTest::newRow("header with $$$, appended")
        << QByteArray("Date\tNotes\t$$$\tAmount\r\n2023-01-31\tRent\tx\t10.5\r\n"
                      "20230201\tFood\t\t-3\r\n")
        << 1 << true << ""
        << QStringList{"0|||old", "|10.50|20230131|Rent", "|-3.00|20230201|Food"}
        << QStringList();
    QTest::newRow("unknown header: one message, the rest imports")
        << QByteArray("Doc\tSaldo\tNotes\n7\t99\tx\n8\t98\ty\n") << 1 << true << ""
        << QStringList{"0|||old", "7|||x", "8|||y"} << QStringList{"Saldo"};
    QTest::newRow("cmd_p2 1 inserts before the first row")
        << QByteArray("Doc\n5\n6\n") << 1 << true << "1"
        << QStringList{"5|||", "6|||", "0|||old"} << QStringList();
    QTest::newRow("cmd_p2 past the end appends")
        << QByteArray("Doc\n5\n") << 1 << true << "9" << QStringList{"0|||old", "5|||"}
        << QStringList();
    // Format 3 without a locale record separates with ";".
    QTest::newRow("quoted separator kept without quotes")
        << QByteArray("Doc;Notes\n1;\"a;b\"\n") << 3 << true << ""
        << QStringList{"0|||old", "1|||a;b"} << QStringList();
    QTest::newRow("byte-order mark wins over UTF-8 off")
        << QByteArray("\xEF\xBB\xBF" "Notes\nCaf\xC3\xA9\n") << 1 << false << ""
        << QStringList{"0|||old", QStringLiteral("|||Caf\u00e9")} << QStringList();
    // Only eight digits make a date of the tab-file form; "31.1.23" has six.
    QTest::newRow("dates of format 1")
        << QByteArray("Doc\tDate\n1\t2023-01-31\n2\t31.1.23\n") << 1 << true << ""
        << QStringList{"0|||old", "1||20230131|", "2|||"} << QStringList();
    QTest::newRow("a line of separators is a row without values")
        << QByteArray("Doc\tNotes\n\t\n3\tz\n") << 1 << true << ""
        << QStringList{"0|||old", "|||", "3|||z"} << QStringList();
    // A text column's value is text whatever it looks like: digits, "E" and ten digits are no
    // number whose exponent is to be read, in a note or in a document number.
    QTest::newRow("texts that read as exponents stay as typed")
        << QByteArray("Doc\tNotes\n1\t1E12345678901\n1E12345678901\t2e-99999999999\n") << 1
        << true << ""
        << QStringList{"0|||old", "1|||1E12345678901", "1E12345678901|||2e-99999999999"}
        << QStringList();
}

void TestImportaRighe::importCommand()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, formato);
    QFETCH(bool, unicode);
    QFETCH(QString, p2);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, messages);
    const QString file = m_dir.filePath(QStringLiteral("righe é.txt"));
    QVERIFY(WriteBytes(file, bytes));
    KivTestDocument doc;
    QVERIFY(doc.created);
    doc.SetColumnRows(KivTestKind::COL_DOC, {QStringLiteral("0")});
    QString old = QStringLiteral("old");
    QVERIFY(doc.mov->SetCampo(0, KivTestKind::COL_NOTES, old));

    CCmdExecute executor;
    CmdExecute_param p(&doc.document, doc.mov);
    p.cmd_p2 = p2;
    DefStrutDatiExport options;
    options.csFileName = file;
    options.formato = formato;
    options.unicode = unicode;
    executor.ImportaRighe(p, options);
    QCOMPARE(p.errorCode, 0);
    QCOMPARE(Rows(doc.mov), rows);

    MsgMgr *manager = ToolMgr::GetMsgMgr();
    QStringList notFound;
    for (qulonglong id : manager->GetMessageIds()) {
        const MsgMgrMessage message = manager->GetMessage(id);
        if (message.msgId == QLatin1String("AppMsg::ERR_CAMPONONTROVATO"))
            notFound << message.extraText;
    }
    QCOMPARE(notFound, messages);
}

// A missing file names its absolute path in error 5 and changes nothing.
void TestImportaRighe::missingFile()
{
    KivTestDocument doc;
    QVERIFY(doc.created);
    doc.SetColumnRows(KivTestKind::COL_DOC, {QStringLiteral("0")});
    // A relative name is taken from the document's folder.
    QVERIFY(doc.document.SetDefaultDirectory(m_dir.path()));
    CCmdExecute executor;
    CmdExecute_param p(&doc.document, doc.mov);
    DefStrutDatiExport options;
    options.csFileName = QStringLiteral("no such rows.txt");
    executor.ImportaRighe(p, options);
    const QString absolute = m_dir.filePath(QStringLiteral("no such rows.txt"));
    QCOMPARE(p.errorCode, 5);
    QCOMPARE(p.errorText, QLatin1String("005: COMMAND ERROR:File not found: ") + absolute);
    QVERIFY(ToolMgr::GetMsgMgr()->GetMessagesText().contains(QStringLiteral("File not found")));
    QCOMPARE(doc.mov->GetRowCount(), 1);

    // An empty name fails the same way, without the reader's message.
    ToolMgr::GetMsgMgr()->ClearList(nullptr, true);
    CmdExecute_param q(&doc.document, doc.mov);
    DefStrutDatiExport none;
    executor.ImportaRighe(q, none);
    QCOMPARE(q.errorCode, 5);
    QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageCount(), 0);
}

// Through the command: the rows go in as one step "Import", and undoing it leaves the table
// as it was.
void TestImportaRighe::oneUndoStep()
{
    const QString file = m_dir.filePath(QStringLiteral("undo.txt"));
    QVERIFY(WriteBytes(file, "Doc\tNotes\n1\ta\n2\tb\n3\tc\n"));
    KivTestDocument doc;
    QVERIFY(doc.created);
    doc.document.GetStoriaUndo().SetMaxUndo(10);
    doc.SetColumnRows(KivTestKind::COL_DOC, {QStringLiteral("0")});
    const QStringList before = Rows(doc.mov);
    CCmdExecute executor;
    CmdExecute_param p(&doc.document, nullptr);
    p.cmd = QStringLiteral("import");
    p.cmd_table = QStringLiteral("Transactions");
    p.cmd_p1 = file;
    executor.EseguiComando(p);
    QCOMPARE(p.errorCode, 0);
    QCOMPARE(doc.mov->GetRowCount(), 4);
    StoriaUndo &history = doc.document.GetStoriaUndo();
    QCOMPARE(history.GetUndoCount(), 1);
    QCOMPARE(history.UndoCaption(), QStringLiteral("Import"));
    QVERIFY(history.Undo());
    QCOMPARE(Rows(doc.mov), before);
}

// The letter A of cmd_op lets the document complete every new row, and only the new ones.
// The completion runs on the new rows before they go in: each row enters the table once,
// already complete, and no row is replaced after it was inserted.
void TestImportaRighe::rowHookOnEveryNewRow()
{
    const QString file = m_dir.filePath(QStringLiteral("hook.txt"));
    QVERIFY(WriteBytes(file, "Doc\tNotes\n1\t\n2\tkept\n"));
    for (const QString &letters : {QStringLiteral("A"), QString()}) {
        KivTestDocument doc;
        QVERIFY(doc.created);
        doc.SetColumnRows(KivTestKind::COL_DOC, {QStringLiteral("0")});
        doc.kind->completedNotes = QStringLiteral("auto");
        doc.kind->log.clear();
        CCmdExecute executor;
        CmdExecute_param p(&doc.document, nullptr);
        p.cmd = QStringLiteral("import");
        p.cmd_table = QStringLiteral("Transactions");
        p.cmd_p1 = file;
        p.cmd_p2 = QStringLiteral("1");
        p.cmd_op = letters;
        executor.EseguiComando(p);
        QCOMPARE(doc.mov->GetRowCount(), 3);
        const QStringList completed = doc.kind->log.filter(QStringLiteral("complete"));
        const auto notes = [&doc](int row) {
            QString text;
            doc.mov->GetCampo(row, KivTestKind::COL_NOTES, text);
            return text;
        };
        const QString first = notes(0);
        if (letters.isEmpty()) {
            QCOMPARE(completed, QStringList());
            QCOMPARE(first, QString());
        } else {
            QCOMPARE(completed, (QStringList{"complete 103 1", "complete 103 2"}));
            QCOMPARE(first, QStringLiteral("auto"));
        }
        QCOMPARE(notes(1), QStringLiteral("kept"));
        QCOMPARE(doc.kind->log.filter(QStringLiteral("leave 103")), QStringList());
        QCOMPARE(doc.kind->log.filter(QStringLiteral("changed")), QStringList());
    }
}

void TestImportaRighe::exportReadsBack_data()
{
    QTest::addColumn<int>("formato");
    QTest::newRow("1 tab") << 1;
    QTest::newRow("2 comma") << 2;
    QTest::newRow("3 semicolon") << 3;
}

// What the text writer writes, the row import reads back: separators, double quotes and
// accented letters inside values, empty cells, a date and an amount. (Control characters such
// as a TAB inside a value do not come back: the import drops them from texts.)
void TestImportaRighe::exportReadsBack()
{
    QFETCH(int, formato);
    KivTestDocument source;
    QVERIFY(source.created);
    const QStringList notes{QStringLiteral("a;b, c"), QStringLiteral("say \"caf\u00e9\""),
                            QString(), QStringLiteral("plain")};
    source.SetColumnRows(KivTestKind::COL_NOTES, notes);
    QString date = QStringLiteral("20230131");
    QVERIFY(source.mov->SetCampo(0, KivTestKind::COL_DATE, date));
    QString amount = QStringLiteral("-1234.50");
    QVERIFY(source.mov->SetCampo(1, KivTestKind::COL_AMOUNT, amount));

    const QString file = m_dir.filePath(QStringLiteral("round trip %1.txt").arg(formato));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QTextStream stream(&out);
        stream.setCodec("UTF-8");
        ConvToTxt writer(ConvertTo_Parametri(6), formato);
        QVERIFY(writer.ScriviTabella(stream, source.mov, 0));
    }
    // A fresh record writes UTF-8: the accented letter is its two bytes.
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY(bytes.contains("caf\xC3\xA9"));
    QVERIFY(bytes.startsWith("Doc"));
    // CR LF after every line, then one LF.
    QVERIFY(bytes.endsWith("\r\n\n"));

    KivTestDocument target;
    QVERIFY(target.created);
    target.mov->SetRighe(ListaRighe());
    CCmdExecute executor;
    CmdExecute_param p(&target.document, target.mov);
    DefStrutDatiExport options;
    options.csFileName = file;
    options.formato = formato;
    executor.ImportaRighe(p, options);
    QCOMPARE(p.errorCode, 0);
    QCOMPARE(Rows(target.mov), Rows(source.mov));
}

void TestImportaRighe::numbersReadWhole_data()
{
    QTest::addColumn<int>("formato");
    QTest::addColumn<QString>("locale");      // of the number settings; empty: none (". " and "'")
    QTest::addColumn<QByteArray>("lines");    // Doc and Amount of each line after the header
    QTest::addColumn<QStringList>("rows");    // the table after the import, "Doc|Amount|Date|Notes"
    QTest::addColumn<QStringList>("refused"); // extra texts of "Must be a numeric value"
    // The stored form: a point, no grouping at all.
    QTest::newRow("format 1") << 1 << QString()
                              << QByteArray("1\t1234.56\n2\t1'234.56\n3\t-0.5\n4\t 8 \n5\t8 000\n")
                              << QStringList{"1|1234.56||", "3|-0.50||", "4|8.00||"}
                              << QStringList{"line 3, Amount: 1'234.56", "line 6, Amount: 8 000"};
    // The number settings' form without a locale record: the point and the apostrophe, plain
    // or typographic, in groups of three.
    QTest::newRow("format 3, no locale record")
        << 3 << QString()
        << QByteArray("1;1'234.56\n2;12\xE2\x80\x99"
                      "345\xE2\x80\x99"
                      "678\n3;1,234.56\n4;1'23\n"
                      "5;1234,56\n6;-7.5\n")
        << QStringList{"1|1234.56||", "2|12345678.00||", "6|-7.50||"}
        << QStringList{"line 4, Amount: 1,234.56", "line 5, Amount: 1'23",
                       "line 6, Amount: 1234,56"};
    QTest::newRow("format 3, German numbers")
        << 3 << QStringLiteral("de_DE")
        << QByteArray("1;1.234,56\n2;1,5\n3;1,234.56\n4;1234.56\n5;\"1.234.567,8\"\n")
        << QStringList{"1|1234.56||", "2|1.50||", "4|1234.56||", "5|1234567.80||"}
        << QStringList{"line 4, Amount: 1,234.56"};
}

// Every number of an imported text is read whole in the form of its format, or its line
// gives no row: the other rows go in, each line left out is named, and the import reports
// that the file did not go in whole.
void TestImportaRighe::numbersReadWhole()
{
    QFETCH(int, formato);
    QFETCH(QString, locale);
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, refused);
    if (!locale.isEmpty()) {
        QVERIFY(CreateAppLocaleInfo());
        GetAppLocaleInfo()->Leggi(QLocale(locale));
        // The list separator comes from the system's settings; the format 3 file uses ";".
        GetAppLocaleInfo()->listSeparator = QLatin1Char(';');
    }
    const auto dropLocale = qScopeGuard([]() { DeleteAppLocaleInfo(); });
    const QString file = m_dir.filePath(QStringLiteral("numbers.txt"));
    const QByteArray separator = formato == 3 ? ";" : "\t";
    QVERIFY(WriteBytes(file, "Doc" + separator + "Amount\n" + lines));
    KivTestDocument doc;
    QVERIFY(doc.created);
    doc.mov->SetRighe(ListaRighe());
    CCmdExecute executor;
    CmdExecute_param p(&doc.document, doc.mov);
    DefStrutDatiExport options;
    options.csFileName = file;
    options.formato = formato;
    executor.ImportaRighe(p, options);
    QCOMPARE(Rows(doc.mov), rows);
    QStringList named;
    MsgMgr *manager = ToolMgr::GetMsgMgr();
    for (qulonglong id : manager->GetMessageIds()) {
        const MsgMgrMessage message = manager->GetMessage(id);
        if (message.msgId == QLatin1String("AppMsg::ERR_VALNUMERICO")) {
            QVERIFY2(message.extraText.startsWith(file + QLatin1String(", ")),
                     qPrintable(message.extraText));
            named << message.extraText.mid(file.size() + 2);
        }
    }
    QCOMPARE(named, refused);
    QCOMPARE(p.errorCode, refused.isEmpty() ? 0 : int(CmdExecute_param::ErrRowsRefused));
    if (!refused.isEmpty())
        QCOMPARE(p.errorText,
                 QStringLiteral("017: COMMAND ERROR:Must be a numeric value: ") + file);
}

void TestImportaRighe::numberFormsAsTyped_data()
{
    QTest::addColumn<QChar>("decimalPoint");
    QTest::addColumn<QChar>("groupSeparator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: the line is refused
    for (const kivtest::NumberForm &form : kivtest::NumberForms()) {
        QTest::newRow(form.name) << form.decimalPoint << form.groupSeparator << form.typed
                                 << (form.importAlike ? form.stored : QString());
    }
}

// A text in the form of the program's number settings reads its numbers as they are typed
// into a cell: a group separator groups only where it groups, a point or comma that cannot
// group is the decimal point. Only a character the settings do not know stays refused (a
// comma under the Swiss settings): a file is not guessed at.
void TestImportaRighe::numberFormsAsTyped()
{
    QFETCH(QChar, decimalPoint);
    QFETCH(QChar, groupSeparator);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QVERIFY(CreateAppLocaleInfo());
    const auto dropLocale = qScopeGuard([]() { DeleteAppLocaleInfo(); });
    GetAppLocaleInfo()->decimalPoint = decimalPoint;
    GetAppLocaleInfo()->groupSeparator = groupSeparator;
    GetAppLocaleInfo()->listSeparator = QLatin1Char(';');
    const QString file = m_dir.filePath(QStringLiteral("typed numbers.txt"));
    QVERIFY(WriteBytes(file, "Doc;Amount\n7;" + typed.toUtf8() + "\n"));
    KivTestDocument doc;
    QVERIFY(doc.created);
    doc.mov->SetRighe(ListaRighe());
    CCmdExecute executor;
    CmdExecute_param p(&doc.document, doc.mov);
    DefStrutDatiExport options;
    options.csFileName = file;
    options.formato = 3;
    executor.ImportaRighe(p, options);
    QStringList named;
    MsgMgr *manager = ToolMgr::GetMsgMgr();
    for (qulonglong id : manager->GetMessageIds()) {
        const MsgMgrMessage message = manager->GetMessage(id);
        if (message.msgId == QLatin1String("AppMsg::ERR_VALNUMERICO"))
            named << message.extraText;
    }
    if (stored.isEmpty()) {
        QCOMPARE(Rows(doc.mov), QStringList());
        QCOMPARE(named, QStringList{file + QStringLiteral(", line 2, Amount: ") + typed});
        return;
    }
    const QString amount = CDecimal(stored).GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP));
    QCOMPARE(Rows(doc.mov), QStringList{QStringLiteral("7|") + amount + QStringLiteral("||")});
    QCOMPARE(named, QStringList());
    QCOMPARE(p.errorCode, 0);
}

void TestImportaRighe::fileRefusedUnread_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text"); // of the message that refuses it
    QTest::newRow("folder") << m_dir.path() << "SystemMsg::ERR_CARTELLA"
                            << "This is a folder, not a file";
    // 600 MiB written sparse: 600.0 MB against the limit of a document, 512 MiB.
    const QString huge = m_dir.filePath(QStringLiteral("huge rows.txt"));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.resize(qint64(600) << 20));
    }
    QTest::newRow("600 MB") << huge << "SystemMsg::ERR_FILETROPPOGRANDE"
                            << "File too large: 600.0 MB, the limit is 512.0 MB";
}

// A folder or a file over the size limit is refused before a byte of it is read (any read
// fails here), with one message that says which of the two it is, never "File not found"; the
// command's error says the same, and the table is as it was.
void TestImportaRighe::fileRefusedUnread()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(QString, text);
    KivTestDocument doc;
    QVERIFY(doc.created);
    doc.SetColumnRows(KivTestKind::COL_DOC, {QStringLiteral("0")});
    CCmdExecute executor;
    CmdExecute_param p(&doc.document, doc.mov);
    DefStrutDatiExport options;
    options.csFileName = file;
    {
        GuastiProgrammati faults;
        faults.SoloPer(QFileInfo(file).fileName());
        faults.LetturaGuastaDa(0, EIO);
        executor.ImportaRighe(p, options);
        QCOMPARE(faults.Inflitti(), 0);
    }
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    QCOMPARE(messages->GetMessageCount(), 1);
    const MsgMgrMessage message = messages->GetMessage(messages->GetMessageIds().first());
    QCOMPARE(message.msgId, key);
    QCOMPARE(message.text, text);
    QCOMPARE(message.extraText, file);
    QCOMPARE(p.errorCode, int(CmdExecute_param::ErrFileRefused));
    QVERIFY2(p.errorText.contains(text), qPrintable(p.errorText));
    QVERIFY2(!p.errorText.contains(QLatin1String("File not found")), qPrintable(p.errorText));
    QCOMPARE(Rows(doc.mov), QStringList{"0|||"});
}

void TestImportaRighe::fileAtTheSizeLimit_data()
{
    QTest::addColumn<qint64>("over"); // bytes of the file beyond the limit
    QTest::newRow("exactly the limit: read") << qint64(0);
    QTest::newRow("one byte more: refused") << qint64(1);
}

// The limit is a file size the import still reads: the program's own, 512 MB, lowered here to
// the size of a small file, so that the boundary is met with the same check.
void TestImportaRighe::fileAtTheSizeLimit()
{
    QFETCH(qint64, over);
    QCOMPARE(DefStrutDatiExport::MaxByteFile(), qint64(512) << 20);
    const QByteArray bytes("Doc\tNotes\n7\tpaid\n");
    const QString file = m_dir.filePath(QStringLiteral("limit rows.txt"));
    QVERIFY(WriteBytes(file, bytes));
    KivTestDocument doc;
    QVERIFY(doc.created);
    doc.SetColumnRows(KivTestKind::COL_DOC, {QStringLiteral("0")});
    CCmdExecute executor;
    CmdExecute_param p(&doc.document, doc.mov);
    DefStrutDatiExport options;
    options.csFileName = file;
    {
        const DefStrutDatiExport::LimiteByteFile limit(bytes.size() - over);
        QCOMPARE(DefStrutDatiExport::MaxByteFile(), bytes.size() - over);
        executor.ImportaRighe(p, options);
    }
    QCOMPARE(DefStrutDatiExport::MaxByteFile(), qint64(512) << 20);
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (over == 0) {
        QCOMPARE(p.errorCode, 0);
        QCOMPARE(Rows(doc.mov), QStringList({"0|||", "7|||paid"}));
        QCOMPARE(messages->GetMessageCount(), 0);
        return;
    }
    QCOMPARE(p.errorCode, int(CmdExecute_param::ErrFileRefused));
    QCOMPARE(Rows(doc.mov), QStringList{"0|||"});
    QCOMPARE(messages->GetMessageCount(), 1);
    const MsgMgrMessage message = messages->GetMessage(messages->GetMessageIds().first());
    QCOMPARE(message.msgId, QStringLiteral("SystemMsg::ERR_FILETROPPOGRANDE"));
    QCOMPARE(message.extraText, file);
}

// A double entry's Amount takes no minus sign (the side says it): "-5.00" is a number, so the
// row left out is named for its sign, not as a text that is no number; "-x" still is one.
void TestImportaRighe::negativeAmountRefusedForItsSign()
{
    using namespace kiv::col;
    RegisterContDoppia();
    const auto unregister = qScopeGuard([] {
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    });
    ParametriNuovoFile params(IdApplicazione(100, 100, 100));
    params.decimaliImporti = 2;
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    const auto release = qScopeGuard([document] {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    });
    auto *logic = document ? qobject_cast<ContBase *>(document->GetAction()) : nullptr;
    QVERIFY(logic);
    logic->DatiBaseConta().DataRegistrazioneObbligatoria = false;
    KDTabDati *moves = logic->GetTabMovimenti();
    moves->SetRighe(ListaRighe());
    const QString file = m_dir.filePath(QStringLiteral("signs.txt"));
    QVERIFY(WriteBytes(file, "Description\tAmount\nminus\t-5.00\nplain\t5.00\nno number\t-x\n"));
    ToolMgr::GetMsgMgr()->ClearList(nullptr, true);
    CCmdExecute executor;
    CmdExecute_param p(document, moves);
    DefStrutDatiExport options;
    options.csFileName = file;
    executor.ImportaRighe(p, options);
    QStringList rows;
    for (int row = 0; row < moves->GetRowCount(); ++row) {
        QString description;
        QString amount;
        moves->GetCampo(row, Transactions::Description, description);
        moves->GetCampo(row, Transactions::Amount, amount);
        rows << description + QLatin1Char('|') + amount;
    }
    QCOMPARE(rows, QStringList{"plain|5.00"});
    QStringList said;
    MsgMgr *manager = ToolMgr::GetMsgMgr();
    for (qulonglong id : manager->GetMessageIds()) {
        const MsgMgrMessage message = manager->GetMessage(id);
        said << message.msgId + QLatin1Char(' ') + message.extraText.mid(file.size() + 2) +
                    QLatin1String(" / ") + message.text;
    }
    QCOMPARE(said.join(QLatin1Char('\n')),
             QStringLiteral("AppMsg::ERR_SENZANEGATIVI line 2, Amount: -5.00 / The column takes "
                            "no negative amounts\n"
                            "AppMsg::ERR_VALNUMERICO line 4, Amount: -x / Must be a numeric value"));
    // The command's error is the first row's.
    QCOMPARE(p.errorCode, int(CmdExecute_param::ErrRowsRefused));
    QCOMPARE(p.errorText,
             QStringLiteral("017: COMMAND ERROR:The column takes no negative amounts: ") + file);
}

QTEST_GUILESS_MAIN(TestImportaRighe)
#include "tst_importarighe.moc"
