// A filter run for a document window and what becomes of its result: an export's file with its
// proposed name and encoding, an import's result in the window's document (rows appended as
// one undoable step after the user's Yes, the other imports through their importer), failures
// shown or posted, and no temporary file left behind on any path.
#include "kivtest.h"

#include "cardfixture.h"
#include "scripteddialogs.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "appmsg.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "filtertools.h"
#include "impostazionibase.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "righetestoreader.h"
#include "scriptfilter.h"
#include "scriptobjectfactory.h"
#include "scriptui.h"
#include "storiaundo.h"
#include "systemmsg.h"
#include "tabdatiview.h"
#include "tipofile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// A file that cannot be opened gives the text "<missing>", so a comparison with the expected bytes
// fails with a readable value and is not mistaken for an empty file.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Opening for writing alone truncates a file already there. The file closes as the local object
// goes, so the bytes can be read back as soon as the function returns.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Names of the files, hidden ones included, without subfolders. The listing taken before a test is
// compared with the one after it, and QDir's default order by name makes the two comparable. A
// file that anything else puts there in between counts as left behind too.
QStringList TemporaryFiles()
{
    return QDir(TipoFile::DirTemporanea()).entryList(QDir::Files | QDir::Hidden);
}

// The header line of imported rows is built from these names, so the tests follow the table's own
// structure and do not repeat column names. An id the table does not have gives an empty text.
QString XmlNameOf(KDTabDati *table, int id)
{
    const StruVista &columns = table->GetStruttura().GetColonne();
    for (int i = 0; i < columns.GetCount(); ++i) {
        if (columns.At(i).Number == id)
            return columns.At(i).XmlName;
    }
    return QString();
}

// Every row of a table as the text of its stored fields; the amounts of accounts only, as the
// totals of group rows are derived and recalculated with any change of the table.
QStringList AllRows(KDTabDati *table)
{
    QStringList rows;
    for (int r = 0; r < table->GetRowCount(); ++r) {
        TipoRiga row;
        table->GetRiga(r, row);
        QStringList cells;
        for (int id : {kiv::col::Accounts::Account, kiv::col::Accounts::Description,
                       kiv::col::Accounts::Group, kiv::col::Accounts::Gr})
            cells << row.GetCampo(id);
        // A row with an account gives six cells, one without gives four, so a row that changes
        // from one sort to the other shows as a difference too.
        if (!row.GetCampo(kiv::col::Accounts::Account).isEmpty()) {
            cells << row.GetCampo(kiv::col::Accounts::Opening)
                  << row.GetCampo(kiv::col::Accounts::Balance);
        }
        rows << cells.join('|');
    }
    return rows;
}

// What the importer of tasks 2 to 6 was given: the task, simple or not, the file's bytes.
struct ImportLog
{
    // Puts a recorder in place of the real importer for as long as the object lives. The function
    // holds a pointer to this object, so the log must outlive each filter run of its test.
    ImportLog()
    {
        previous = FilterTools::SetResultImporter(
            [this](ContBase &, int task, bool simple, const QString &fileName) {
                // The bytes are read during the call, because the result file is temporary and is
                // expected to be gone after the run. Task 2, not simple, with the content []
                // becomes "2|0|[]"; a bool is written as 0 or 1.
                calls << QString("%1|%2|%3").arg(task).arg(simple).arg(
                    QString::fromUtf8(ReadFile(fileName)));
                return true;
            });
    }
    ~ImportLog() { FilterTools::SetResultImporter(std::move(previous)); }
    QStringList calls;
    FilterTools::ResultImporter previous;
};

// The message id and its extra text of the last entry in the list, joined by a bar. The tests here
// expect the path of the file concerned as the extra text. An empty list gives an empty text,
// which matches no expected message.
QString LastMessage()
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    const auto ids = messages->GetMessageIds();
    if (ids.isEmpty())
        return QString();
    const MsgMgrMessage message = messages->GetMessage(ids.constLast());
    return message.msgId + "|" + message.extraText;
}

} // namespace

// Qt Test runs init and cleanup around each test function and around each row of its data, so no
// scripted answer or posted message carries over from one row to the next. What is costly to set
// up is made once for the whole class.
class TestFilterTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo();
        RegisterContDoppia();
        RigheTestoReader::Installa();
        m_previousFactory = kiv::SetScriptObjectFactory(&m_factory);
    }

    void cleanupTestCase()
    {
        // Taken down in the reverse order of the set-up, so the globals go last, after all that
        // was installed on top of them.
        kiv::SetScriptObjectFactory(m_previousFactory);
        RigheTestoReader::Disinstalla();
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
    }

    void init()
    {
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        // The list is emptied so that LastMessage can find nothing but what the running test has
        // posted.
        ToolMgr::GetMsgMgr()->ClearList();
        m_temporary = TemporaryFiles();
        m_dialogs = new ScriptedDialogs;
        // The call returns the dialogs in place before, which cleanup needs to put them back.
        m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
    }

    void cleanup()
    {
        // The former dialogs go back before the scripted ones are deleted, or the application
        // would keep a pointer to a deleted object. The check of the temporary folder stands last
        // because a failing QCOMPARE leaves the function at once and would skip the lines after
        // it.
        kiv::SetUserDialogs(m_previousDialogs);
        delete m_dialogs;
        m_dialogs = nullptr;
        // No result file is left on any path.
        QCOMPARE(TemporaryFiles(), m_temporary);
    }

    void cancelledExportWritesNothing()
    {
        // The script ends normally, but its text beginning with "@Cancel" has to be taken as a
        // cancellation and not as content to save. The run then reports false and puts no question
        // to the user; no save dialog is scripted either.
        ScriptFilter filter("// @task = export.file\n// @inputdatasource = none\n"
                            "function exec(i) { return '@Cancel by the user'; }",
                            QString());
        QVERIFY(!FilterTools::RunExportFilter(&filter, nullptr));
        QVERIFY(m_dialogs->Questions().isEmpty());
    }

    void proposedName_data()
    {
        QTest::addColumn<QString>("headers");
        QTest::addColumn<QString>("name");
        // Without a file name header the description is proposed. The dot before the type stays
        // even when the type is empty: "My export" + "." + "" gives "My export.".
        QTest::newRow("no name, no type") << "// @description = My export\n" << "My export.";
        // <Date> is replaced by the day and time of the clock, here 5 March 2024, 14:07, hence
        // 20240305-1407, followed by the dot and the type csv.
        QTest::newRow("date and type")
            << "// @description = D\n// @exportfilename = Report<Date>\n"
               "// @exportfiletype = csv\n"
            << "Report20240305-1407.csv";
    }

    void proposedName()
    {
        QFETCH(QString, headers);
        QFETCH(QString, name);
        // The clock is held before the filter runs, so the date in the proposed name does not
        // depend on when the test is run.
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
        ScriptFilter script(headers + "// @task = export.file\n// @inputdatasource = none\n"
                                      "function exec(i) { return 'x'; }",
                            QString());
        QString proposed;
        // The answer records the proposed name and then returns false, as a user who closes the
        // save dialog. The export still reports true: declining to save is no failure, unlike a
        // cancellation that comes from the script.
        m_dialogs->ExpectSaveAndDisplay([&](QString &fileName, bool &) {
            proposed = fileName;
            return false;
        });
        QVERIFY(FilterTools::RunExportFilter(&script, nullptr));
        QCOMPARE(proposed, name);
    }

    void exportEncoding_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QByteArray>("bytes");
        // The same letter, U+00E9, is the single byte E9 in Latin-1 and the two bytes C3 A9 in
        // UTF-8, so the bytes of the file tell which encoding was used.
        QTest::newRow("Latin-1 by default") << QString() << QByteArray("\xe9");
        QTest::newRow("utf8") << "// @encoding = utf8\n" << QByteArray("\xc3\xa9");
    }

    void exportEncoding()
    {
        QFETCH(QString, header);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString target = dir.path() + "/out.txt";
        // The doubled backslash hands the escape to the script engine, which makes the letter. The
        // test does not depend on the encoding of this source then.
        ScriptFilter filter(header + "// @task = export.file\n// @inputdatasource = none\n"
                                     "function exec(i) { return '\\u00e9'; }",
                            QString());
        m_dialogs->ExpectSaveAndDisplay([&](QString &fileName, bool &display) {
            fileName = target;
            // Clearing the flag declines to have the file displayed after it is saved.
            display = false;
            return true;
        });
        QVERIFY(FilterTools::RunExportFilter(&filter, nullptr));
        QCOMPARE(ReadFile(target), bytes);
    }

    // A target that cannot be written (here a folder of that name) is posted with its name.
    void unwritableExportTarget()
    {
        QTemporaryDir dir;
        const QString target = dir.path() + "/taken";
        // A folder where the file should go makes the opening fail for every user, which withdrawn
        // write permissions would not do for an administrator.
        QVERIFY(QDir().mkpath(target));
        ScriptFilter filter("// @task = export.file\n// @inputdatasource = none\n"
                            "function exec(i) { return 'new'; }",
                            QString());
        m_dialogs->ExpectSaveAndDisplay([&](QString &fileName, bool &) {
            fileName = target;
            return true;
        });
        m_dialogs->ExpectNotice(false, target);
        QVERIFY(!FilterTools::RunExportFilter(&filter, nullptr));
        QCOMPARE(LastMessage(), AppMsg(AppMsg::ERR_FILENONSCRIVE).GetMsgId() + "|" + target);
        // The folder must still be there: a failed export may not remove or replace what stands at
        // the target.
        QVERIFY(QFileInfo(target).isDir());
    }

    void failingRunIsShownAndChangesNothing()
    {
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        ContaBaseWindow window(book.document);
        ImportLog log;
        const int rows = book.logic->GetTabConti()->GetRowCount();
        ScriptFilter filter("// @task = import.accounts\n// @inputdatasource = none\n"
                            "function exec(i) { throw 'broken filter'; }",
                            QString());
        // The error thrown by the script reaches the user as a question answered with Ok. The
        // importer may not be called afterwards, and the row count taken before the run must still
        // hold.
        m_dialogs->ExpectAsk(kiv::UserDialogs::Ok, "broken filter");
        QVERIFY(!FilterTools::ApplyFilterResult(&filter, &window));
        QVERIFY(log.calls.isEmpty());
        QCOMPARE(book.logic->GetTabConti()->GetRowCount(), rows);
    }

    // Without input the run starts at once with the empty text; the simple-transaction output
    // reaches that import; an ac2 input that is no document gives a script document that is
    // not valid.
    void resultsReachTheirImporter_data()
    {
        // The last column is the expected entry of ImportLog: task number, simple flag, content of
        // the result file. Each body returns something that depends on its input or on a fixed
        // letter, so the entry also shows what the script was given.
        QTest::addColumn<QString>("headers");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("choosesFile");
        QTest::addColumn<QString>("call");
        QTest::newRow("no input") << "// @task = import.accounts\n// @inputdatasource = none\n"
                                  << "return '[' + inData + ']';" << false << "2|0|[]";
        // Differs from the next row in the flag: both reach task 4, but the output format
        // transactions.simple sets the second field to 1.
        QTest::newRow("simple transactions")
            << "// @task = import.transactions\n// @inputdatasource = none\n"
               "// @outputformat = transactions.simple\n"
            << "return 'x';" << false << "4|1|x";
        // There is no @task header here, and the result is still expected at task 4, the import of
        // transactions.
        QTest::newRow("transactions") << "// @inputdatasource = none\n"
                                      << "return 'y';" << false << "4|0|y";
        // A filter's result is text, so the boolean is turned into "true" or "false" for the log.
        // The chosen file holds the word "text", which is no accounting file.
        QTest::newRow("ac2 input that is no document")
            << "// @task = import.vatcodes\n// @inputformat = ac2\n"
            << "return String(inData.isValid);" << true << "6|0|false";
        // The file's content "text" arrives in inData, the script adds the letter U+00E9, and the
        // result written as UTF-8 is decoded as UTF-8 by the log: "text" followed by that letter.
        QTest::newRow("text input, UTF-8 result")
            << "// @task = import.exhangerates\n// @encoding = utf8\n"
            << "return inData + '\\u00e9';" << true << "5|0|text\u00e9";
    }

    void resultsReachTheirImporter()
    {
        QFETCH(QString, headers);
        QFETCH(QString, body);
        QFETCH(bool, choosesFile);
        QFETCH(QString, call);
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        ContaBaseWindow window(book.document);
        ImportLog log;
        QTemporaryDir dir;
        const QString input = dir.path() + "/input.txt";
        QVERIFY(WriteFile(input, "text"));
        // Scripted just for the rows whose filter asks for a file. The others declare no input
        // source and must start without opening a dialog.
        if (choosesFile)
            m_dialogs->ExpectOpenFile(input);
        ScriptFilter filter(headers + "function exec(inData) { " + body + " }", QString());
        QVERIFY2(FilterTools::ApplyFilterResult(&filter, &window), qPrintable(filter.GetErrorMsg()));
        // Comparing the whole list also fails when the importer is called twice or not at all.
        QCOMPARE(log.calls, QStringList({call}));
    }

    // A book chosen as the input of an "ac2" filter is opened for the run only: closed after
    // it and, as every book closed, put at the front of the recently used files.
    void inputBookClosedIntoRecentFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("input.ac2");
        {
            // The block ends before the filter runs, so the fixture is gone by then and the run
            // has to open the book from the saved file.
            cardtest::Accounting input;
            QVERIFY(input.Fill());
            QVERIFY(FileCartella::SaveAs(*input.document, path, false, false));
        }
        ImpostazioniBase *settings = GetImpostazioniBase();
        QVERIFY(settings);
        // Taken off the list first, so that finding the path there at the end shows that this run
        // put it there.
        settings->RemoveFileFromList(0, path);
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        ContaBaseWindow window(book.document);
        ImportLog log;
        m_dialogs->ExpectOpenFile(path);
        ScriptFilter filter("// @task = import.vatcodes\n// @inputformat = ac2\n"
                            "function exec(inData) { return String(inData.isValid); }",
                            QString());
        QVERIFY2(FilterTools::ApplyFilterResult(&filter, &window),
                 qPrintable(filter.GetErrorMsg()));
        // The counterpart of the input that is no document: a real book gives a script document
        // whose isValid is true.
        QCOMPARE(log.calls, QStringList({"6|0|true"}));
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        KivCartella *left = manager->FindByFileName(path, false);
        // Released before the check, because a failing check leaves the function and the book
        // would stay open for the tests that follow. Afterwards the pointer is merely compared
        // with null.
        if (left)
            manager->Release(left, false);
        QVERIFY2(!left, "the input book is still open");
        QCOMPARE(settings->GetFileList(0).value(0), path);
    }

    void missingInputFileIsPosted()
    {
        ImportLog log;
        const QString missing = QDir::tempPath() + "/no-such-input-file.txt";
        m_dialogs->ExpectOpenFile(missing);
        m_dialogs->ExpectNotice(false, missing);
        // This filter has no @inputdatasource header, so the run asks for a file. It has to stop
        // at the missing input, before any window is needed, which is why the window can be null.
        ScriptFilter filter("// @task = import.accounts\nfunction exec(i) { return i; }",
                            QString());
        QVERIFY(!FilterTools::ApplyFilterResult(&filter, nullptr));
        QCOMPARE(LastMessage(), SystemMsg(SystemMsg::ERR_FILENONTROVATO).GetMsgId() + "|" + missing);
        QVERIFY(log.calls.isEmpty());
    }

    // An input that is a FIFO, a device or larger than a filter is given (64 MiB) is not read
    // (a FIFO would block, a device never end): the filter does not run and the message names
    // the file and why.
    void unreadableInputFileIsPosted_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "fifo" << "Not read: Not a regular file";
        QTest::newRow("device") << "device" << "Not read: Not a regular file";
        // 64 x 1024 x 1024 = 67108864.
        QTest::newRow("over the bound") << "large" << "Not read: Larger than 67108864 bytes";
    }
    void unreadableInputFileIsPosted()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = dir.filePath("input.txt");
        // Nobody opens the FIFO for writing, so a plain open for reading would wait without end.
        // The test would hang, not fail, if the kind of the file were not examined beforehand.
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(input).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            // A link to the device needs no special rights, unlike creating a device node. The
            // kind must be judged by what the link points to, not by the link itself.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), input));
        } else {
            QFile file(input);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte above the bound: 67108864 + 1 = 67108865. Setting the size avoids writing
            // that many bytes from the test.
            QVERIFY(file.resize(64 * 1024 * 1024 + 1));
        }
        ImportLog log;
        m_dialogs->ExpectOpenFile(input);
        m_dialogs->ExpectNotice(false, input);
        ScriptFilter filter("// @task = import.accounts\nfunction exec(i) { return i; }",
                            QString());
        QVERIFY(!FilterTools::ApplyFilterResult(&filter, nullptr));
        QCOMPARE(LastMessage(), SystemMsg(SystemMsg::ERR_NONLETTO).GetMsgId() + "|" + input);
        const MsgMgr *messages = ToolMgr::GetMsgMgr();
        // The posted text has to give the reason as well; the message id is the same for all three
        // rows.
        QCOMPARE(messages->GetMessage(messages->GetMessageIds().constLast()).text, reason);
        QVERIFY(log.calls.isEmpty());
    }

    void noFileChosenEndsQuietly()
    {
        // An empty name is a file dialog closed without a choice. The run reports true and stops
        // there; the script throws, so running it by mistake would bring up an error that no
        // scripted answer covers.
        m_dialogs->ExpectOpenFile(QString());
        ScriptFilter filter("// @task = import.accounts\nfunction exec(i) { throw 'ran'; }",
                            QString());
        QVERIFY(FilterTools::ApplyFilterResult(&filter, nullptr));
    }

    // The cursor stands on row 2 of Accounts; the rows go to the end all the same.
    void importRowsAppendsAtTheEnd_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(kiv::UserDialogs::Yes);
        QTest::newRow("no") << int(kiv::UserDialogs::No);
        QTest::newRow("cancel") << int(kiv::UserDialogs::Cancel);
    }

    void importRowsAppendsAtTheEnd()
    {
        QFETCH(int, answer);
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        ContaBaseWindow window(book.document);
        KDTabDati *accounts = book.logic->GetTabConti();
        // Row 2 is made current so that inserting at the cursor and appending at the end give
        // different tables. With the cursor on the last row the two could not be told apart.
        QVERIFY(window.ShowKivDataUnit(accounts, 2, kiv::col::Accounts::Account));
        const int rows = accounts->GetRowCount();
        QString second;
        QVERIFY(accounts->GetCampo(2, kiv::col::Accounts::Account, second));

        // The context starts empty, with row -1, so the table name and the row checked below can
        // come from nowhere but the window.
        FilterContext cursor(nullptr, QString(), -1, QString());
        FilterTools::SetCursorFromWindow(cursor, &window);
        QCOMPARE(cursor.tableName, accounts->GetXmlName());
        QCOMPARE(cursor.rowNr, 2);

        // The C++ text holds a backslash and a letter, not a tab. It is pasted into a quoted
        // script string, and the script engine turns it into the tab that separates the columns.
        const QString header = XmlNameOf(accounts, kiv::col::Accounts::Account) + "\\t"
                               + XmlNameOf(accounts, kiv::col::Accounts::Description);
        ScriptFilter filter("// @task = import.rows\n// @inputdatasource = none\n"
                            "function exec(i) { return '" + header + "\\n9000\\tImported\\n'; }",
                            QString());
        // The question names the table, so the user sees where the rows will go before answering.
        m_dialogs->ExpectAsk(answer, "Import rows in table " + accounts->GetDisplayName() + "?");
        // The call reports true for all three answers. No and Cancel are decisions of the user,
        // not failures, and differ from Yes by the unchanged row count.
        QVERIFY(FilterTools::ApplyFilterResult(&filter, &window));
        if (answer != kiv::UserDialogs::Yes) {
            QCOMPARE(accounts->GetRowCount(), rows);
            return;
        }
        QCOMPARE(accounts->GetRowCount(), rows + 1);
        QString text;
        // Rows are counted from 0, so the former row count is the index of the first appended row:
        // with 10 rows before, the new one is row 10.
        QVERIFY(accounts->GetCampo(rows, kiv::col::Accounts::Account, text));
        QCOMPARE(text, QString("9000"));
        // Row 2, where the cursor stood, must still hold the account read before the import.
        QVERIFY(accounts->GetCampo(2, kiv::col::Accounts::Account, text));
        QCOMPARE(text, second);
        // One step of undo takes the import back.
        QVERIFY(book.document->GetStoriaUndo().Undo());
        QCOMPARE(accounts->GetRowCount(), rows);
    }

    // Seeded: rows of random accounts imported through a filter land at the end in their
    // order, the books stay balanced (the transactions are untouched, every account's balance
    // unchanged), and one undo gives back exactly the table of the start.
    void importedRowsUndoToTheStart_data()
    {
        QTest::addColumn<quint32>("seed");
        // The seeds are fixed, so a failing case can be repeated exactly; the seed appears in the
        // row's name and in the failure texts.
        for (quint32 seed : {1u, 7u, 42u, 1234u, 987654u})
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }

    void importedRowsUndoToTheStart()
    {
        QFETCH(quint32, seed);
        cardtest::Accounting book;
        QVERIFY(book.Fill());
        ContaBaseWindow window(book.document);
        KDTabDati *accounts = book.logic->GetTabConti();
        QVERIFY(window.ShowKivDataUnit(accounts, 0, kiv::col::Accounts::Account));
        // The text of each row before the import is the reference for two checks: the old rows
        // after the import, and the whole table after the undo.
        const QStringList start = AllRows(accounts);
        const QStringList transactions = AllRows(book.logic->GetTabMovimenti());

        QRandomGenerator random(seed);
        // bounded(20) gives 0 to 19, so 1 to 20 rows are imported and the table is not left as it
        // was.
        const int count = 1 + int(random.bounded(20));
        QString text = XmlNameOf(accounts, kiv::col::Accounts::Account) + "\\t"
                       + XmlNameOf(accounts, kiv::col::Accounts::Description) + "\\n";
        QStringList ids;
        for (int i = 0; i < count; ++i) {
            // Account numbers from 5000 to 8999. The same number may be drawn twice, so the rows
            // are checked by position and not by searching for the account.
            const QString id = QString::number(5000 + int(random.bounded(4000)));
            ids << id;
            text += id + "\\tRandom " + QString::number(i) + "\\n";
        }
        ScriptFilter filter("// @task = import.rows\n// @inputdatasource = none\n"
                            "function exec(i) { return '" + text + "'; }",
                            QString());
        m_dialogs->ExpectAsk(kiv::UserDialogs::Yes, "Import rows in table");
        QVERIFY(FilterTools::ApplyFilterResult(&filter, &window));
        const QString context = QString("seed %1, %2 rows").arg(seed).arg(count);
        // Checked before the loop below, which reads the rows from the former end onwards.
        QVERIFY2(accounts->GetRowCount() == start.size() + count, qPrintable(context));
        for (int i = 0; i < count; ++i) {
            QString id;
            QVERIFY(accounts->GetCampo(start.size() + i, kiv::col::Accounts::Account, id));
            QVERIFY2(id == ids.at(i), qPrintable(context + ", row " + QString::number(i)));
        }
        // The rows that were there before come first. They are compared one by one, so a failure
        // shows the two texts that differ.
        const QStringList after = AllRows(accounts).mid(0, start.size());
        for (int r = 0; r < start.size(); ++r)
            QCOMPARE(after.at(r), start.at(r));
        QCOMPARE(AllRows(book.logic->GetTabMovimenti()), transactions);

        QVERIFY(book.document->GetStoriaUndo().Undo());
        // Comparing whole lists also covers the length, so an imported row left behind by the undo
        // would be found.
        QVERIFY2(AllRows(accounts) == start, qPrintable(context));
    }

    void cursorWithoutWindow()
    {
        // Filled with values other than the defaults, so the checks show that a null window resets
        // the cursor and does not just leave the context as it was.
        FilterContext context(nullptr, "x", 5, "y");
        FilterTools::SetCursorFromWindow(context, nullptr);
        QCOMPARE(context.document, nullptr);
        QCOMPARE(context.tableName, QString());
        QCOMPARE(context.rowNr, -1);
        // The top is the largest 32-bit integer and the bottom is 0, so no row number lies between
        // them: nothing is selected.
        QCOMPARE(context.selectionTop, 2147483647);
        QCOMPARE(context.selectionBottom, 0);
    }

private:
    // Registered by address for the whole run, and taken out again in cleanupTestCase while this
    // object still exists.
    ScriptObjects::UiObjectFactory m_factory;
    ScriptObjectFactory *m_previousFactory = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
    QStringList m_temporary;
};

// The class with Q_OBJECT is declared in this source file, so the code moc makes for it has to be
// included here, after the class.
QTEST_MAIN(TestFilterTools)
#include "tst_filtertools.moc"
