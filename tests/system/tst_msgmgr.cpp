// The message manager: what each add operation stores, the list limit, clearing by scope and
// in log mode, the beep and the notice, and the location text of a message, which must never
// use a document or table that is no longer open.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "appmsg.h"
#include "msgdocumentinfo.h"
#include "msgmgr.h"
#include "systemmsg.h"
#include "scripteddialogs.h"

#include <QHash>
#include <QSet>
#include <QSignalSpy>

#include <climits>
#include <functional>
#include <memory>

namespace {

// Stand-ins for documents and tables. The message manager only compares these pointers and
// hands them to the document answer below; nothing may ever follow them.
char s_docA, s_docB, s_docClosed, s_tableA, s_tableA2, s_tableB, s_tableClosed;
// Each pointer is the address of its own char, so the seven values differ from each other and from
// null, which is what comparing them and using them as hash keys requires.
KivCartella *const docA = reinterpret_cast<KivCartella *>(&s_docA);
KivCartella *const docB = reinterpret_cast<KivCartella *>(&s_docB);
KivCartella *const docClosed = reinterpret_cast<KivCartella *>(&s_docClosed);
KivDataUnit *const tableA = reinterpret_cast<KivDataUnit *>(&s_tableA);
KivDataUnit *const tableA2 = reinterpret_cast<KivDataUnit *>(&s_tableA2);
KivDataUnit *const tableB = reinterpret_cast<KivDataUnit *>(&s_tableB);
KivDataUnit *const tableClosed = reinterpret_cast<KivDataUnit *>(&s_tableClosed);

// The document layer as a table of facts: "C:/a.ac2" with "Transactions" (column 5 "Date")
// and "Accounts", an unsaved "Double entry - 1" with "Journal", and a closed document with
// its table. Installs itself for its lifetime and notes every question about a document or
// table that was not open at the time.
class FakeDocuments final : public kiv::MsgDocumentInfo
{
public:
    // The value that SetMsgDocumentInfo returns is kept and handed back in the destructor. Two of
    // these objects alive at once must therefore end in reverse order, or the wrong one stays
    // installed.
    FakeDocuments() : m_previous(kiv::SetMsgDocumentInfo(this))
    {
        // docClosed is left out here on purpose, though it has a title below and owns tableClosed.
        // A question about it still gets a plausible answer, so a mistake shows up both in the
        // text and in the violations.
        m_open = {docA, docB};
        m_owner = {{tableA, docA}, {tableA2, docA}, {tableB, docB}, {tableClosed, docClosed}};
        m_titles = {{docA, QStringLiteral("C:/a.ac2")},
                    {docB, QStringLiteral("Double entry - 1")},
                    {docClosed, QStringLiteral("C:/closed.ac2")}};
        m_names = {{tableA, QStringLiteral("Transactions")},
                   {tableA2, QStringLiteral("Accounts")},
                   {tableB, QStringLiteral("Journal")},
                   {tableClosed, QStringLiteral("Old")}};
    }
    ~FakeDocuments() override { kiv::SetMsgDocumentInfo(m_previous); }

    // Removes the document from the open set alone. Owner, title and names stay, and
    // IsDataUnitOpen turns false for its tables too, because it asks for the owner: after
    // Close(docA), tableA and tableA2 both count as closed.
    void Close(KivCartella *document) { m_open.remove(document); }
    QStringList Violations() const { return m_violations; }

    bool IsDocumentOpen(KivCartella *document) const override { return m_open.contains(document); }
    bool IsDataUnitOpen(KivDataUnit *table) const override
    {
        // The contains test comes first because value() gives a null document for an unknown
        // table.
        return m_owner.contains(table) && m_open.contains(m_owner.value(table));
    }
    // Only an unknown table is a violation here. Asking for the document of tableClosed is allowed
    // and yields docClosed, since the caller may need the owner to find out that it is closed. A
    // null table counts as unknown and yields null.
    KivCartella *GetDocumentOf(KivDataUnit *table) const override
    {
        if (!m_owner.contains(table))
            m_violations.append(QStringLiteral("document of an unknown table"));
        return m_owner.value(table);
    }
    // A null document is not in the open set either, so asking for its title is noted as well.
    QString GetTitle(KivCartella *document) const override
    {
        if (!IsDocumentOpen(document))
            m_violations.append(QStringLiteral("title of a closed document"));
        return m_titles.value(document);
    }
    QString GetDisplayName(KivDataUnit *table) const override
    {
        if (!IsDataUnitOpen(table))
            m_violations.append(QStringLiteral("name of a closed table"));
        return m_names.value(table);
    }
    QString GetColumnName(KivDataUnit *table, int columnId) const override
    {
        if (!IsDataUnitOpen(table))
            m_violations.append(QStringLiteral("column of a closed table"));
        // One column has a name; any other table or id yields an empty string. The location rows
        // use this to show that a column without a name is left out of the text.
        return table == tableA && columnId == 5 ? QStringLiteral("Date") : QString();
    }

private:
    kiv::MsgDocumentInfo *m_previous = nullptr;
    QSet<KivCartella *> m_open;
    QHash<KivDataUnit *, KivCartella *> m_owner;
    QHash<KivCartella *, QString> m_titles;
    QHash<KivDataUnit *, QString> m_names;
    // Mutable because the questions are const overrides and still have to note what they were
    // asked wrongly.
    mutable QStringList m_violations;
};

// Builds the expected value of a comparison with every field given. A message without a place has
// row -1 and column 0, while row 0 is the first row.
MsgMgrMessage Message(KivCartella *document, KivDataUnit *table, int row, int column,
                      const QString &extraText, const QString &text, const QString &msgId, int type)
{
    MsgMgrMessage m;
    m.document = document;
    m.table = table;
    m.row = row;
    m.column = column;
    m.extraText = extraText;
    m.text = text;
    m.msgId = msgId;
    m.type = type;
    return m;
}

// A manager that neither beeps nor asks: for the tests about the list itself.
struct QuietMgr
{
    // The member mgr is complete before this body runs, and both switches are off before a test
    // can add anything, so these tests need not script any notice.
    QuietMgr()
    {
        mgr.SetSuonoOn(false);
        mgr.SetMsgDisplay(false);
    }
    // The clock stands still at 0, so nothing in these tests depends on elapsed time.
    MsgMgr mgr{[] { return qint64(0); }};
};

// Dialogs whose notice runs the given action while it is open, as a nested event loop may.
class ActingDialogs final : public kiv::UserDialogs
{
public:
    // Installs itself on construction and puts the previous dialogs back on destruction, as
    // FakeDocuments does. The action is moved into its member before the object is installed, as
    // the members are declared in that order.
    explicit ActingDialogs(std::function<void()> action)
        : m_action(std::move(action)), m_previous(kiv::SetUserDialogs(this))
    {
    }
    ~ActingDialogs() override { kiv::SetUserDialogs(m_previous); }
    int notices = 0;

protected:
    int DoAsk(const QString &, int, int defaultButton, const QString &, Icon) override
    {
        // Answers with the caller's default button, so an unexpected question neither blocks the
        // test nor picks a special answer.
        return defaultButton;
    }
    QString DoAskPassword(const QString &, bool &ok) override
    {
        ok = false;
        return QString();
    }
    // Counts first and then runs the action, so the count includes the notice that is open while
    // the action works.
    bool DoShowNotice(const QString &, const QString &) override
    {
        ++notices;
        // An empty std::function would throw when called, hence the test.
        if (m_action)
            m_action();
        // False is the answer without "don't warn", so the next message opens its notice too.
        return false;
    }
    QString DoChooseOpenFile(const QString &, const QString &, const QString &) override
    {
        return QString();
    }
    QString DoChooseSaveFile(const QString &, const QString &, const QString &) override
    {
        return QString();
    }
    void DoBeep() override {}

private:
    std::function<void()> m_action;
    kiv::UserDialogs *m_previous = nullptr;
};

// Gives the ids in the order the signal was emitted, which lets a test compare order and number at
// once. The spied signal must carry the id as its first argument.
QVector<qulonglong> IdsOf(const QSignalSpy &spy)
{
    QVector<qulonglong> ids;
    for (const QList<QVariant> &args : spy)
        ids.append(args.at(0).toULongLong());
    return ids;
}

} // namespace

// Covers the text that places a message: file, table, row and column in brackets, then the extra
// text and the message itself. The data functions supply the cases, and FakeDocuments records
// whether a closed document or table was asked about.
class TestMsgMgrLocation : public QObject
{
    Q_OBJECT
private slots:
    void testLocationText_data()
    {
        // The values are indexes into the docs array of testLocationText, so the order here and
        // there must stay the same. They are cast to int in the rows because the column type is
        // int.
        enum
        {
            NoDoc,
            DocA,
            DocClosed
        };
        // Indexes into the tables array of testLocationText, under the same rule of matching
        // order.
        enum
        {
            NoTable,
            TableA,
            TableAccounts,
            TableClosed
        };
        // Decides whether a FakeDocuments is installed for the row; without it the pointers are
        // still set but nobody can be asked about them.
        QTest::addColumn<bool>("hook");
        QTest::addColumn<bool>("withFileName");
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");

        // Rows are stored from 0 and shown from 1, so 4 becomes "Row 5". Column id 5 is looked up
        // and becomes "Date". The blank after the bracket is part of the location, so the text can
        // follow directly.
        QTest::newRow("file, table, row and column")
            << true << true << int(DocA) << int(TableA) << 4 << 5
            << "[C:/a.ac2, Transactions: Row 5, Column Date] ";
        QTest::newRow("without file name") << true << false << int(DocA) << int(TableA) << 4 << 5
                                           << "[Transactions: Row 5, Column Date] ";
        // The message carries no document, so the file name has to come from the owner of the
        // table.
        QTest::newRow("file through the table when the message has no document")
            << true << true << int(NoDoc) << int(TableA) << 4 << 5
            << "[C:/a.ac2, Transactions: Row 5, Column Date] ";
        // Row 0 is a real row and must not be taken for "no row"; column id 0 adds nothing.
        QTest::newRow("row without column") << true << true << int(DocA) << int(TableA) << 0 << 0
                                            << "[C:/a.ac2, Transactions: Row 1] ";
        // Row -1 means no row, and the column then stands directly after the colon.
        QTest::newRow("column without row") << true << true << int(DocA) << int(TableA) << -1 << 5
                                            << "[C:/a.ac2, Transactions: Column Date] ";
        // Id 77 has no name, so the whole column part disappears, including its comma.
        QTest::newRow("column the table does not have")
            << true << true << int(DocA) << int(TableA) << 4 << 77
            << "[C:/a.ac2, Transactions: Row 5] ";
        // Id 5 means "Date" in tableA only. Under Accounts the same number has no name and must
        // not borrow that one.
        QTest::newRow("column id of another table")
            << true << false << int(DocA) << int(TableAccounts) << 2 << 5 << "[Accounts: Row 3] ";
        // With neither row nor column the colon goes too.
        QTest::newRow("table alone")
            << true << true << int(DocA) << int(TableA) << -1 << 0 << "[C:/a.ac2, Transactions] ";
        QTest::newRow("table alone without file name")
            << true << false << int(DocA) << int(TableA) << -1 << 0 << "[Transactions] ";
        QTest::newRow("document alone")
            << true << true << int(DocA) << int(NoTable) << -1 << 0 << "[C:/a.ac2] ";
        // With the file name suppressed nothing is left, and the result is an empty string, not an
        // empty pair of brackets.
        QTest::newRow("document alone without file name")
            << true << false << int(DocA) << int(NoTable) << -1 << 0 << "";
        // Without a table the row stands outside the brackets, and column 5 is dropped because
        // there is no table to name it.
        QTest::newRow("document and row, no table")
            << true << true << int(DocA) << int(NoTable) << 2 << 5 << "[C:/a.ac2] Row 3 ";
        // The row is a number held in the message, so it survives. File, table and column would
        // need questions about closed objects, which the fake would note as violations.
        QTest::newRow("closed document and its table")
            << true << true << int(DocClosed) << int(TableClosed) << 4 << 5 << "Row 5 ";
        QTest::newRow("closed document alone")
            << true << true << int(DocClosed) << int(NoTable) << -1 << 0 << "";
        QTest::newRow("row alone")
            << true << true << int(NoDoc) << int(NoTable) << 0 << 0 << "Row 1 ";
        QTest::newRow("no place") << true << true << int(NoDoc) << int(NoTable) << -1 << 0 << "";
        // The row shown is one more than the row stored. INT_MAX plus one does not fit an int, so
        // the expected 2147483648 requires the addition to be done in a wider type.
        QTest::newRow("highest row")
            << true << false << int(NoDoc) << int(NoTable) << INT_MAX << 0 << "Row 2147483648 ";
        // The same message as in the first row, but with nobody to ask: only the stored row number
        // can be shown.
        QTest::newRow("no document layer installed")
            << false << true << int(DocA) << int(TableA) << 4 << 5 << "Row 5 ";
    }
    void testLocationText()
    {
        QFETCH(bool, hook);
        QFETCH(bool, withFileName);
        QFETCH(int, document);
        QFETCH(int, table);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, expected);

        // Held by pointer so that rows without the hook run with nothing installed. The fake is
        // removed again at the end of each row, before the next one starts.
        std::unique_ptr<FakeDocuments> documents;
        if (hook)
            documents = std::make_unique<FakeDocuments>();
        // Positions match the enumerators of the data function: 0 is null, 1 is docA, 2 is
        // docClosed. The tables below follow the same scheme.
        KivCartella *const docs[] = {nullptr, docA, docClosed};
        KivDataUnit *const tables[] = {nullptr, tableA, tableA2, tableClosed};
        MsgMgrMessage m;
        m.document = docs[document];
        m.table = tables[table];
        m.row = row;
        m.column = column;
        m.text = QStringLiteral("Text");

        QCOMPARE(m.GetLocationText(withFileName), expected);
        // With no extra text the full text is just the location followed by the message, so one
        // expected string serves both checks.
        QCOMPARE(m.GetFullText(withFileName, false), expected + QStringLiteral("Text"));
        // A correct text is not enough: a forbidden question whose answer was thrown away would
        // show up only here.
        if (documents)
            QVERIFY2(documents->Violations().isEmpty(),
                     qPrintable(documents->Violations().join(QLatin1String("; "))));
    }

    // A document closed after its message was added: the message stays, its place shrinks to
    // what is still known, and the stale pointers are not followed.
    void testDocumentClosedAfterAdding()
    {
        // Declared before the manager so that it is destroyed after it; the document answers stay
        // installed while the manager goes away.
        FakeDocuments documents;
        QuietMgr quiet;
        // No document is passed. It is found through the table, which is why closing docA below
        // affects this message.
        quiet.mgr.AddMsgRow(AppMsg(29), tableA, 4, 5);
        const qulonglong id = quiet.mgr.GetMessageIds().constLast();
        QCOMPARE(
            quiet.mgr.GetMessage(id).GetFullText(true, false),
            QStringLiteral("[C:/a.ac2, Transactions: Row 5, Column Date] Must be a numeric value"));

        // Closing the document closes tableA as well, so file, table and column all vanish from
        // the text. The stored row 4 remains as "Row 5", now without brackets. The text is worked
        // out at each call, not when the message is added.
        documents.Close(docA);
        QCOMPARE(quiet.mgr.GetMessage(id).GetFullText(true, false),
                 QStringLiteral("Row 5 Must be a numeric value"));
        QVERIFY2(documents.Violations().isEmpty(),
                 qPrintable(documents.Violations().join(QLatin1String("; "))));
    }

    // Rows for the extra text, which goes in double quotes between the location and the message.
    // Row -1 keeps the location empty in the rows that are not about it.
    void testFullText_data()
    {
        QTest::addColumn<QString>("extraText");
        QTest::addColumn<bool>("newlineAfterExtra");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");

        QTest::newRow("extra text, blank")
            << "C:/x.txt" << false << -1 << "\"C:/x.txt\" File not found";
        // The line break takes the place of the blank after the closing quote; it is not added to
        // it.
        QTest::newRow("extra text, line break")
            << "C:/x.txt" << true << -1 << "\"C:/x.txt\"\r\nFile not found";
        // An empty extra text leaves no quotes and no separator, so the flag has nothing to act
        // on.
        QTest::newRow("no extra text ignores the line break")
            << "" << true << -1 << "File not found";
        // The stored row 9 gives "Row 10 " with its own blank, then the quoted value. The line
        // break comes after the extra text and not after the location.
        QTest::newRow("row before the extra text")
            << "12.5" << true << 9 << "Row 10 \"12.5\"\r\nFile not found";
    }
    void testFullText()
    {
        QFETCH(QString, extraText);
        QFETCH(bool, newlineAfterExtra);
        QFETCH(int, row);
        QFETCH(QString, expected);

        // Document and table are left at their defaults, so the location can consist of the row
        // alone and no FakeDocuments is needed.
        MsgMgrMessage m;
        m.row = row;
        m.extraText = extraText;
        m.text = QStringLiteral("File not found");
        QCOMPARE(m.GetFullText(false, newlineAfterExtra), expected);
    }
};

// Covers what goes into the list and how it leaves when the list is full or destroyed. The tests
// compare whole messages, and use the ids to tell messages with equal content apart.
class TestMsgMgrAdding : public QObject
{
    Q_OBJECT
private slots:
    // Each operation's text, id, extra text, place and type; the document of a table is the
    // table's document.
    void testEveryAddOperation()
    {
        FakeDocuments documents;
        ScriptedDialogs dialogs;
        QuietMgr quiet;
        MsgMgr &mgr = quiet.mgr;
        // Connected before the first add, so its ids can be compared with the complete list at the
        // end.
        QSignalSpy added(&mgr, &MsgMgr::MessageAdded);

        // The order of these calls is the order of the expected vector below; a new call needs its
        // entry at the same position.
        mgr.AddMessageText(QStringLiteral("Plain"), docA);
        mgr.AddMessageTextRow(QStringLiteral("Plain row"), tableA, 2, 7);
        mgr.AddMessageTextFile(QStringLiteral("Plain file"), QStringLiteral("f.txt"), docB);
        mgr.AddMessageTextRowFile(QStringLiteral("Plain row file"), QStringLiteral("g.txt"), tableB,
                                  0, 0);
        mgr.AddMsg(AppMsg(38), docA);
        mgr.AddMsgRow(AppMsg(31), tableA, 4, 5);
        mgr.AddMsgText(AppMsg(3), QStringLiteral("C:/a.ac2"));
        // The argument 500.2 fills the place in the message text, while "v" is the extra text and
        // is stored apart from it.
        mgr.AddMsgTextRow(AppMsg(69).AddArg(QStringLiteral("500.2")), QStringLiteral("v"), tableA2,
                          1, 0);
        // Here the id and the text come as plain strings instead of from a message object, and
        // both have to be stored unchanged.
        mgr.AddMsgTextRowId(QStringLiteral("Ctx::KEY"), QStringLiteral("Own text"),
                            QStringLiteral("e"), tableA, 3, 2);
        // The number in the method name ends up in the type field: 1 here, 2 for the Type2 calls,
        // 0 for the others.
        mgr.AddMsgRowType1(AppMsg(29), tableA, 0, 5);
        mgr.AddMsgTextRowType1(AppMsg(27), QStringLiteral("32.13.2020"), tableA, 0, 5);
        mgr.AddMsgRowType2(AppMsg(28), tableB, 1, 6);
        // With a null table there is no document to find, yet row 1 and column 6 must still be
        // kept.
        mgr.AddMsgTextRowType2(AppMsg(29), QStringLiteral("abc"), nullptr, 1, 6);

        const QString cannotOpen = QStringLiteral("Cannot open file: incompatible type or version");
        const QString columnNotFound = QStringLiteral(
            "Column not found: probably relates to a file created with a previous version");
        const QString newer = QStringLiteral(
            "File of a more recent version (500.2). There might be some incompatible data.");
        // Documents that were not passed are those of the tables: tableA and tableA2 lead to docA,
        // tableB to docB. Calls without a row expect -1 and 0.
        const QVector<MsgMgrMessage> expected = {
            Message(docA, nullptr, -1, 0, "", "Plain", "", 0),
            Message(docA, tableA, 2, 7, "", "Plain row", "", 0),
            Message(docB, nullptr, -1, 0, "f.txt", "Plain file", "", 0),
            Message(docB, tableB, 0, 0, "g.txt", "Plain row file", "", 0),
            Message(docA, nullptr, -1, 0, "", cannotOpen, "AppMsg::ERR_APPNONSUPPORTATA", 0),
            Message(docA, tableA, 4, 5, "", columnNotFound, "AppMsg::ERR_LOCKCOL", 0),
            Message(nullptr, nullptr, -1, 0, "C:/a.ac2", "Error: saving to disk not possible",
                    "AppMsg::ERR_FILENONSCRIVE", 0),
            Message(docA, tableA2, 1, 0, "v", newer, "AppMsg::VERSIONEPIURECENTE", 0),
            Message(docA, tableA, 3, 2, "e", "Own text", "Ctx::KEY", 0),
            Message(docA, tableA, 0, 5, "", "Must be a numeric value", "AppMsg::ERR_VALNUMERICO",
                    1),
            Message(docA, tableA, 0, 5, "32.13.2020", "Invalid date", "AppMsg::ERR_DATAINESATTA",
                    1),
            Message(docB, tableB, 1, 6, "", "Invalid time", "AppMsg::ERR_ORAINESATTA", 2),
            Message(nullptr, nullptr, 1, 6, "abc", "Must be a numeric value",
                    "AppMsg::ERR_VALNUMERICO", 2),
        };

        const QVector<qulonglong> ids = mgr.GetMessageIds();
        QCOMPARE(ids.size(), expected.size());
        // One announcement for each message, in the order of the list.
        QCOMPARE(IdsOf(added), ids);
        for (int i = 0; i < ids.size(); ++i) {
            // Id 0 must stay free, as testGetMessageOfUnknownId counts on it never being found.
            // Ids also have to grow, so a later message always has the higher one.
            QVERIFY2(ids[i] != 0, qPrintable(QStringLiteral("message %1 has id 0").arg(i)));
            if (i > 0)
                QVERIFY2(ids[i] > ids[i - 1], qPrintable(QStringLiteral("id %1 not above").arg(i)));
            QCOMPARE(mgr.GetMessage(ids[i]), expected[i]);
        }
        QVERIFY2(documents.Violations().isEmpty(),
                 qPrintable(documents.Violations().join(QLatin1String("; "))));
    }

    // Without the document layer a table's document is unknown and stays null.
    void testTableWithoutDocumentLayer()
    {
        // No FakeDocuments is created here. The table pointer is stored all the same; only its
        // document is missing.
        QuietMgr quiet;
        quiet.mgr.AddMessageTextRow(QStringLiteral("x"), tableA, 1, 2);
        QCOMPARE(quiet.mgr.GetMessage(quiet.mgr.GetMessageIds().constFirst()),
                 Message(nullptr, tableA, 1, 2, "", "x", "", 0));
    }

    void testGetMessageOfUnknownId()
    {
        QuietMgr quiet;
        quiet.mgr.AddMessageText(QStringLiteral("only"), docA);
        const qulonglong stored = quiet.mgr.GetMessageIds().constFirst();
        // The answer for an unknown id has row 0, not the -1 of a stored message without a place.
        // testLimitDropsOldestFirst relies on that difference.
        const MsgMgrMessage none = Message(nullptr, nullptr, 0, 0, "", "", "", 0);
        QCOMPARE(quiet.mgr.GetMessage(0), none);
        // The next higher id has not been given out yet, so it must be as unknown as 0.
        QCOMPARE(quiet.mgr.GetMessage(stored + 1), none);
        quiet.mgr.ClearList();
        QCOMPARE(quiet.mgr.GetMessage(stored), none);
    }

    // The collected text leaves out file names, separates the extra text by a blank and ends every
    // message with CR LF, the last one included.
    void testMessagesTextAndIdsOfDocument()
    {
        FakeDocuments documents;
        QuietMgr quiet;
        MsgMgr &mgr = quiet.mgr;
        QCOMPARE(mgr.GetMessagesText(), QString());

        mgr.AddMessageTextFile(QStringLiteral("Text one"), QStringLiteral("f.txt"), docA);
        mgr.AddMessageTextRow(QStringLiteral("Text two"), tableB, 4, 0);
        mgr.AddMessageTextRow(QStringLiteral("Text three"), tableA, 4, 5);
        // The first message belongs to docA, but without the file name its location is empty. The
        // other two show their table, and row 4 as "Row 5".
        QCOMPARE(mgr.GetMessagesText(),
                 QStringLiteral("\"f.txt\" Text one\r\n[Journal: Row 5] Text two\r\n"
                                "[Transactions: Row 5, Column Date] Text three\r\n"));

        const QVector<qulonglong> all = mgr.GetMessageIds();
        // The third message was added with a table alone and still counts for docA, because its
        // document was taken from tableA.
        QCOMPARE(mgr.GetMessageIds(docA), (QVector<qulonglong>{all[0], all[2]}));
        QCOMPARE(mgr.GetMessageIds(docB), (QVector<qulonglong>{all[1]}));
        QCOMPARE(mgr.GetMessageIds(docClosed), QVector<qulonglong>());
        // Null asks for every message, not for those without a document.
        QCOMPARE(mgr.GetMessageIds(nullptr), all);
    }

    // The limit: the oldest goes, announced before the newcomer, and the list stays at 30000.
    void testLimitDropsOldestFirst()
    {
        FakeDocuments documents;
        ScriptedDialogs dialogs;
        QuietMgr quiet;
        MsgMgr &mgr = quiet.mgr;
        // Given a place of its own, tableA row 3, so that the end of the test can look for traces
        // of it there.
        mgr.AddMessageTextRow(QStringLiteral("oldest"), tableA, 3, 0);
        // Starts at 1 because "oldest" is already in the list: 1 + 29999 fillers make exactly
        // 30000, and nothing has been dropped yet.
        for (int i = 1; i < MsgMgr::MaxMessages; ++i)
            mgr.AddMessageText(QStringLiteral("filler"), docB);
        QCOMPARE(mgr.GetMessageCount(), 30000);
        const QVector<qulonglong> before = mgr.GetMessageIds();

        // Both signals write into one list, since two separate spies could not tell which of them
        // came first.
        QStringList events;
        connect(&mgr, &MsgMgr::MessageDeleted, this,
                [&events](qulonglong id) { events << QStringLiteral("deleted %1").arg(id); });
        connect(&mgr, &MsgMgr::MessageAdded, this,
                [&events](qulonglong id) { events << QStringLiteral("added %1").arg(id); });
        // The spies start only after the list was filled, so their counts refer to the one add
        // that exceeds the limit.
        QSignalSpy added(&mgr, &MsgMgr::MessageAdded);
        QSignalSpy deleted(&mgr, &MsgMgr::MessageDeleted);
        QSignalSpy cleared(&mgr, &MsgMgr::MessagesCleared);

        mgr.AddMessageText(QStringLiteral("newest"), docB);

        QCOMPARE(deleted.count(), 1);
        QCOMPARE(added.count(), 1);
        // Dropping one message is not a clearing of the list and must not be announced as one.
        QCOMPARE(cleared.count(), 0);
        const qulonglong newest = added.at(0).at(0).toULongLong();
        QCOMPARE(events, (QStringList{QStringLiteral("deleted %1").arg(before.constFirst()),
                                      QStringLiteral("added %1").arg(newest)}));
        QCOMPARE(mgr.GetMessageCount(), 30000);
        const QVector<qulonglong> after = mgr.GetMessageIds();
        // Exactly one message went: the former second is now the first.
        QCOMPARE(after.constFirst(), before.at(1));
        QCOMPARE(after.constLast(), newest);
        QCOMPARE(mgr.GetMessage(newest).text, QStringLiteral("newest"));
        // The message had row 3 and every filler has -1, so row 0 can only be the empty message
        // given for an unknown id.
        QCOMPARE(mgr.GetMessage(before.constFirst()).row, 0);

        // The dropped message is gone from the row's messages as well.
        disconnect(&mgr, nullptr, this, nullptr);
        // If the place still listed the dropped message, this would announce it a second time. The
        // disconnect above removes only the two lambdas, whose receiver is this; the spies go on
        // counting.
        mgr.ClearList(docA, tableA, 3);
        QCOMPARE(deleted.count(), 1);
    }

    void testDestructionClearsAndAnnounces()
    {
        int cleared = 0;
        // Held by pointer so that the test decides when the destructor runs and can look at the
        // counter afterwards.
        auto mgr = std::make_unique<MsgMgr>([] { return qint64(0); });
        mgr->SetSuonoOn(false);
        mgr->SetMsgDisplay(false);
        mgr->AddMessageText(QStringLiteral("a"));
        mgr->AddMessageText(QStringLiteral("b"));
        connect(mgr.get(), &MsgMgr::MessagesCleared, this, [&cleared] { ++cleared; });
        // The signal comes from within the destructor, while the connections still exist. Two
        // messages give one announcement.
        mgr.reset();
        QCOMPARE(cleared, 1);
    }
};

// Covers the three scopes of clearing: everything, one document, one row. The first two announce
// themselves once with MessagesCleared, while clearing a row sends MessageDeleted for each
// message.
class TestMsgMgrClearing : public QObject
{
    Q_OBJECT
private slots:
    void testClearAll()
    {
        ScriptedDialogs dialogs;
        QuietMgr quiet;
        MsgMgr &mgr = quiet.mgr;
        QSignalSpy cleared(&mgr, &MsgMgr::MessagesCleared);
        QSignalSpy deleted(&mgr, &MsgMgr::MessageDeleted);

        // Clearing an empty list: only the unconditional form announces it.
        mgr.ClearList(nullptr);
        QCOMPARE(cleared.count(), 0);
        mgr.ClearList();
        QCOMPARE(cleared.count(), 1);

        mgr.AddMessageText(QStringLiteral("a"), docA);
        mgr.AddMessageText(QStringLiteral("b"), docB);
        mgr.AddMessageText(QStringLiteral("c"));
        // A null document stands for everything: the messages of docA and docB go as well as the
        // one without a document, with a single announcement.
        mgr.ClearList(nullptr);
        QCOMPARE(cleared.count(), 2);
        QCOMPARE(mgr.GetMessageCount(), 0);

        mgr.AddMessageText(QStringLiteral("d"), docA);
        mgr.ClearList();
        QCOMPARE(cleared.count(), 3);
        QCOMPARE(mgr.GetMessageCount(), 0);
        // Clearing everything does not announce the messages one by one, so a listener has to
        // handle both signals.
        QCOMPARE(deleted.count(), 0);
    }

    void testClearDocument()
    {
        FakeDocuments documents;
        QuietMgr quiet;
        MsgMgr &mgr = quiet.mgr;
        mgr.AddMessageText(QStringLiteral("a1"), docA);
        mgr.AddMessageText(QStringLiteral("b1"), docB);
        mgr.AddMessageTextRow(QStringLiteral("a2"), tableA, 3, 0);
        mgr.AddMessageText(QStringLiteral("none"));
        mgr.AddMessageTextRow(QStringLiteral("b2"), tableB, 3, 0);
        mgr.AddMessageTextRow(QStringLiteral("a3"), tableA2, -1, 0);
        // The positions are a1 = 0, b1 = 1, a2 = 2, none = 3, b2 = 4, a3 = 5. Clearing docA takes
        // 0, 2 and 5.
        const QVector<qulonglong> ids = mgr.GetMessageIds();

        QSignalSpy cleared(&mgr, &MsgMgr::MessagesCleared);
        QSignalSpy deleted(&mgr, &MsgMgr::MessageDeleted);
        mgr.ClearList(docA);
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(deleted.count(), 0);
        // Messages added through tableA and tableA2 went with the document, while the one without
        // a document stayed.
        QCOMPARE(mgr.GetMessageIds(), (QVector<qulonglong>{ids[1], ids[3], ids[4]}));

        // Nothing of docA is left, so a second call stays silent.
        mgr.ClearList(docA);
        QCOMPARE(cleared.count(), 1);

        // The row of a cleared document takes new messages and clears them again.
        mgr.AddMessageTextRow(QStringLiteral("a4"), tableA, 3, 0);
        const qulonglong a4 = mgr.GetMessageIds().constLast();
        mgr.ClearList(docA, tableA, 3);
        // a2 had the same place and was removed with its document. Only a4 may be announced now; a
        // leftover entry for a2 would appear here as a further id.
        QCOMPARE(IdsOf(deleted), (QVector<qulonglong>{a4}));
        QCOMPARE(mgr.GetMessageIds(), (QVector<qulonglong>{ids[1], ids[3], ids[4]}));
    }

    void testClearRow()
    {
        FakeDocuments documents;
        QuietMgr quiet;
        MsgMgr &mgr = quiet.mgr;
        // Messages 0 and 3 share document, table and row and differ in column only. Each of the
        // others differs in at least one of the three.
        mgr.AddMessageTextRow(QStringLiteral("A row 3 col 5"), tableA, 3, 5);
        mgr.AddMessageTextRow(QStringLiteral("A row 4"), tableA, 4, 0);
        mgr.AddMessageTextRow(QStringLiteral("Accounts row 3"), tableA2, 3, 0);
        mgr.AddMessageTextRow(QStringLiteral("A row 3 col 7"), tableA, 3, 7);
        mgr.AddMessageTextRow(QStringLiteral("B row 3"), tableB, 3, 0);
        mgr.AddMessageText(QStringLiteral("A document"), docA);
        mgr.AddMessageText(QStringLiteral("nowhere"));
        const QVector<qulonglong> ids = mgr.GetMessageIds();

        QSignalSpy cleared(&mgr, &MsgMgr::MessagesCleared);
        QSignalSpy deleted(&mgr, &MsgMgr::MessageDeleted);
        QVector<int> countWhenAnnounced;
        connect(&mgr, &MsgMgr::MessageDeleted, this,
                [&] { countWhenAnnounced << mgr.GetMessageCount(); });

        mgr.ClearList(docA, tableA, 3);
        // The column is not part of the place, so both messages of the row go, the older one
        // first.
        QCOMPARE(IdsOf(deleted), (QVector<qulonglong>{ids[0], ids[3]}));
        // Each is announced while it is still in the list.
        QCOMPARE(countWhenAnnounced, (QVector<int>{7, 6}));
        QCOMPARE(cleared.count(), 0);
        QCOMPARE(mgr.GetMessageIds(),
                 (QVector<qulonglong>{ids[1], ids[2], ids[4], ids[5], ids[6]}));

        // No message of that place: nothing may be emitted.
        mgr.ClearList(docA, tableA, 99);
        // Row 4 of tableA has a message, but it belongs to docA. Document, table and row must all
        // match.
        mgr.ClearList(docB, tableA, 4);
        QCOMPARE(deleted.count(), 2);

        // Null pointers and -1 are a place like any other.
        mgr.ClearList(nullptr, nullptr, -1);
        // Only "nowhere" goes. "A document" also has no table and row -1, but its document is
        // docA, so null is compared here and does not stand for everything as it does in
        // ClearList(nullptr).
        QCOMPARE(IdsOf(deleted), (QVector<qulonglong>{ids[0], ids[3], ids[6]}));
        mgr.ClearList(docA, nullptr, -1);
        QCOMPARE(IdsOf(deleted), (QVector<qulonglong>{ids[0], ids[3], ids[6], ids[5]}));
        QCOMPARE(mgr.GetMessageIds(), (QVector<qulonglong>{ids[1], ids[2], ids[4]}));
        QCOMPARE(cleared.count(), 0);
    }

    // A slot that empties the list while the first message of a row is announced: the second
    // is not announced for a message that is gone, and nothing breaks.
    void testClearRowWhileSlotClearsEverything()
    {
        FakeDocuments documents;
        QuietMgr quiet;
        MsgMgr &mgr = quiet.mgr;
        mgr.AddMessageTextRow(QStringLiteral("one"), tableA, 3, 0);
        mgr.AddMessageTextRow(QStringLiteral("two"), tableA, 3, 0);
        mgr.AddMessageTextRow(QStringLiteral("other"), tableA, 4, 0);
        QSignalSpy deleted(&mgr, &MsgMgr::MessageDeleted);
        QSignalSpy cleared(&mgr, &MsgMgr::MessagesCleared);
        // Connected after the spies, so they record a signal before this slot acts on it. It does
        // not call itself again, because clearing everything sends no MessageDeleted.
        connect(&mgr, &MsgMgr::MessageDeleted, this, [&mgr] { mgr.ClearList(true); });

        mgr.ClearList(docA, tableA, 3);
        // The row had two messages, but the second went with the whole list and gets no
        // announcement of its own.
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(mgr.GetMessageCount(), 0);

        // The place index followed: the row takes and gives back a new message.
        disconnect(&mgr, nullptr, this, nullptr);
        mgr.AddMessageTextRow(QStringLiteral("three"), tableA, 3, 0);
        mgr.ClearList(docA, tableA, 3);
        // One from the first part and one for "three": the emptied place holds no trace of "one"
        // or "two".
        QCOMPARE(deleted.count(), 2);
        QCOMPARE(mgr.GetMessageCount(), 0);
    }

    void testLogModeKeepsTheList()
    {
        FakeDocuments documents;
        ScriptedDialogs dialogs; // notices are on, yet none may open
        qint64 now = 0;
        // Created directly and not through QuietMgr, because the notices must be switched on to
        // show that log mode alone keeps them shut.
        MsgMgr mgr([&now] { return now; });
        mgr.SetSuonoOn(false);
        mgr.SetLogMode(true);
        // Log mode does not touch the switch for notices; it only overrules it while it lasts.
        QVERIFY(mgr.IsMsgDisplay());

        mgr.AddMessageTextRow(QStringLiteral("a"), tableA, 3, 0);
        mgr.AddMessageText(QStringLiteral("b"), docB);
        QSignalSpy cleared(&mgr, &MsgMgr::MessagesCleared);
        QSignalSpy deleted(&mgr, &MsgMgr::MessageDeleted);

        // Every unforced form is tried, as each one has to respect log mode for itself. None may
        // change the list or send a signal.
        mgr.ClearList();
        mgr.ClearList(docA);
        mgr.ClearList(nullptr);
        mgr.ClearList(docA, tableA, 3);
        QCOMPARE(mgr.GetMessageCount(), 2);
        QCOMPARE(cleared.count(), 0);
        QCOMPARE(deleted.count(), 0);

        // The last argument forces the clearing. Only message "a" has this place, so one stays for
        // the forced clearing of everything.
        mgr.ClearList(docA, tableA, 3, true);
        QCOMPARE(deleted.count(), 1);
        mgr.ClearList(true);
        QCOMPARE(mgr.GetMessageCount(), 0);
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(dialogs.Questions().size(), 0);

        // Outside log mode clearing works unforced again.
        mgr.SetLogMode(false);
        // The switch was on all along, so this message opens a notice again and needs a scripted
        // answer.
        dialogs.ExpectNotice(false, QStringLiteral("c"));
        mgr.AddMessageText(QStringLiteral("c"), docB);
        mgr.ClearList(docB);
        QCOMPARE(mgr.GetMessageCount(), 0);
        // One from the forced clearing and one from this document; the refused calls added
        // nothing.
        QCOMPARE(cleared.count(), 2);
    }
};

// Covers how the user is told of a message: the beep with its interval, the notice and its "don't
// warn" answer, help, and notices held back while a row is typed. Time comes from a variable that
// the tests set by hand.
class TestMsgMgrNotify : public QObject
{
    Q_OBJECT
private slots:
    // Times on the manager's clock, which starts at 0 when it is created; a negative time
    // adds the message at that moment with the sound off.
    void testBeep_data()
    {
        QTest::addColumn<QVector<int>>("times");
        QTest::addColumn<QVector<int>>("beeps");

        // 1000 is more than 500 after the start at 0 and beeps, 1100 follows after 100 and does
        // not, 1700 comes 600 after its predecessor and does.
        QTest::newRow("burst beeps once")
            << QVector<int>{1000, 1100, 1700} << QVector<int>{1, 0, 1};
        // Also shows what the interval is measured from: 1000 stays silent because it is 500 after
        // the message at 500, although no beep has sounded since the start. 1501 is 501 after 1000
        // and beeps.
        QTest::newRow("500 ms is not more than 500 ms")
            << QVector<int>{500, 1000, 1501} << QVector<int>{0, 0, 1};
        QTest::newRow("right after start") << QVector<int>{100, 200} << QVector<int>{0, 0};
        // Measured from the silent message, 1600 would be only 200 later and make no sound. It
        // counts from 1000, which gives 600.
        QTest::newRow("silent message does not restart the interval")
            << QVector<int>{1000, -1400, 1600} << QVector<int>{1, 0, 1};
        // 600 counts from the start at 0, not from the silent message at 300.
        QTest::newRow("silent from start") << QVector<int>{-300, 600} << QVector<int>{0, 1};
    }
    void testBeep()
    {
        QFETCH(QVector<int>, times);
        QFETCH(QVector<int>, beeps);

        ScriptedDialogs dialogs;
        qint64 now = 0;
        // The clock is read through a reference, and now is still 0 here, which fixes the start of
        // the first interval.
        MsgMgr mgr([&now] { return now; });
        mgr.SetMsgDisplay(false);
        for (int i = 0; i < times.size(); ++i) {
            // The sign carries the sound switch and not the time, so it is removed for the clock
            // and read again for the switch.
            now = qAbs(times[i]);
            mgr.SetSuonoOn(times[i] >= 0);
            // The count runs on through the loop, so each message is judged by its difference.
            const int before = dialogs.BeepCount();
            mgr.AddMessageText(QStringLiteral("m"));
            QVERIFY2(dialogs.BeepCount() - before == beeps[i],
                     qPrintable(QStringLiteral("message at %1 ms: %2 beeps, expected %3")
                                    .arg(times[i])
                                    .arg(dialogs.BeepCount() - before)
                                    .arg(beeps[i])));
        }
    }

    void testSoundSwitch()
    {
        ScriptedDialogs dialogs;
        QuietMgr quiet;
        // QuietMgr has already switched the sound off before the spy exists, so the first call
        // below is a real change to on.
        QSignalSpy changed(&quiet.mgr, &MsgMgr::SuonoOnChanged);
        quiet.mgr.SetSuonoOn();
        quiet.mgr.SetSuonoOn(false);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QCOMPARE(changed.at(1).at(0).toBool(), false);
        QVERIFY(!quiet.mgr.IsSuonoOn());
    }

    // The notice shows the full text without file name, a line break after the extra text,
    // and offers the message's id for help.
    void testNoticeText()
    {
        FakeDocuments documents;
        ScriptedDialogs dialogs;
        // The answer must be scripted before the add, because the notice opens inside that call.
        dialogs.ExpectNotice(false);
        MsgMgr mgr([] { return qint64(0); });
        QSignalSpy display(&mgr, &MsgMgr::MsgDisplayChanged);
        mgr.AddMsgTextRow(AppMsg(69).AddArg(QStringLiteral("500.2")), QStringLiteral("C:/b.ac2"),
                          tableA, 4, 5);

        QCOMPARE(dialogs.Questions().size(), 1);
        const ScriptedDialogs::Question notice = dialogs.Questions().constFirst();
        QCOMPARE(notice.kind, ScriptedDialogs::Kind::Notice);
        // The location leaves out C:/a.ac2. The path in quotes is the extra text, which a line
        // break separates from the message.
        QCOMPARE(notice.text,
                 QStringLiteral("[Transactions: Row 5, Column Date] \"C:/b.ac2\"\r\n"
                                "File of a more recent version (500.2). There might be some "
                                "incompatible data."));
        QCOMPARE(notice.detail, QStringLiteral("AppMsg::VERSIONEPIURECENTE"));
        // The answer false leaves the notices on, so no change may be announced.
        QCOMPARE(display.count(), 0);
        QVERIFY(mgr.IsMsgDisplay());
    }

    // "Don't warn" switches the notices off for the following messages until they are
    // switched on again.
    void testDontWarn()
    {
        ScriptedDialogs dialogs;
        // The first argument is the "don't warn" answer and the second the expected text. "third"
        // is absent because no notice may open for it.
        dialogs.ExpectNotice(false, QStringLiteral("first"))
            .ExpectNotice(true, QStringLiteral("second"))
            .ExpectNotice(false, QStringLiteral("fourth"));
        MsgMgr mgr([] { return qint64(0); });
        QSignalSpy display(&mgr, &MsgMgr::MsgDisplayChanged);
        QSignalSpy added(&mgr, &MsgMgr::MessageAdded);

        mgr.AddMessageText(QStringLiteral("first"));
        QCOMPARE(display.count(), 0);
        mgr.AddMessageText(QStringLiteral("second"));
        // The switch is turned off by the answer itself, and announced as a call of SetMsgDisplay
        // would be.
        QCOMPARE(display.count(), 1);
        QCOMPARE(display.at(0).at(0).toBool(), false);
        QVERIFY(!mgr.IsMsgDisplay());

        mgr.AddMessageText(QStringLiteral("third"));
        // Still two notices, but three messages added: only the notice is suppressed, never the
        // entry in the list.
        QCOMPARE(dialogs.Questions().size(), 2);
        QCOMPARE(added.count(), 3);

        mgr.SetMsgDisplay();
        QCOMPARE(display.count(), 2);
        QCOMPARE(display.at(1).at(0).toBool(), true);
        mgr.AddMessageText(QStringLiteral("fourth"));
        QCOMPARE(dialogs.Questions().size(), 3);
        // Every scripted answer was used, so no expected notice failed to open.
        QCOMPARE(dialogs.RemainingAnswers(), 0);
    }

    // Log mode keeps the notices shut but not the beep.
    void testLogModeNoNoticeButBeep()
    {
        ScriptedDialogs dialogs;
        qint64 now = 1000;
        MsgMgr mgr([&now] { return now; });
        // The manager was created at 1000. A further 1000 ms exceed the 500 ms interval, so the
        // beep is due.
        now = 2000;
        mgr.SetLogMode(true);
        mgr.AddMessageText(QStringLiteral("collected"));
        QCOMPARE(dialogs.Questions().size(), 0);
        QCOMPARE(dialogs.BeepCount(), 1);
        QCOMPARE(mgr.GetMessageCount(), 1);
    }

    // What the program only reports of its own doing goes into the list as any message does,
    // but opens no notice and does not beep, with notices and sound on; the next ordinary
    // message is not taken for part of a burst.
    void testListOnlyNeitherNoticeNorBeep()
    {
        ScriptedDialogs dialogs;
        dialogs.ExpectNotice(false, QStringLiteral("ordinary"));
        qint64 now = 1000;
        MsgMgr mgr([&now] { return now; });
        QSignalSpy added(&mgr, &MsgMgr::MessageAdded);
        // Late enough for a beep, so the silence checked below comes from the way of adding and
        // not from the interval.
        now = 2000;
        SystemMsg removed(SystemMsg::ERR_COPIARIMOSSA);
        removed.AddArg(QStringLiteral("why"));
        mgr.AddMsgTextToListOnly(removed, QStringLiteral("/cache/news"));
        QCOMPARE(dialogs.Questions().size(), 0);
        QCOMPARE(dialogs.BeepCount(), 0);
        QCOMPARE(added.count(), 1);
        const MsgMgrMessage stored = mgr.GetMessage(IdsOf(added).constFirst());
        QCOMPARE(stored.msgId, QStringLiteral("SystemMsg::ERR_COPIARIMOSSA"));
        QCOMPARE(stored.text, QStringLiteral("Stored copy removed, it could not be read: why"));
        QCOMPARE(stored.extraText, QStringLiteral("/cache/news"));
        QVERIFY(mgr.IsMsgDisplay());
        // Only 100 ms after the message that went to the list alone. Had that one restarted the
        // interval, the beep would be missing; counted from 1000 it is due.
        now = 2100;
        mgr.AddMessageText(QStringLiteral("ordinary"));
        QCOMPARE(dialogs.Questions().size(), 1);
        QCOMPARE(dialogs.BeepCount(), 1);
        QCOMPARE(mgr.GetMessageCount(), 2);
    }

    // The notice runs a nested event loop: whatever runs in it may clear the list.
    void testListClearedWhileNoticeOpen()
    {
        // The dialogs must exist before the manager, yet their action needs it. The pointer is set
        // before the first message, and the action runs only when a notice opens.
        MsgMgr *target = nullptr;
        ActingDialogs dialogs([&target] { target->ClearList(); });
        MsgMgr mgr([] { return qint64(0); });
        target = &mgr;
        QSignalSpy added(&mgr, &MsgMgr::MessageAdded);
        QSignalSpy cleared(&mgr, &MsgMgr::MessagesCleared);
        mgr.AddMessageText(QStringLiteral("a"));
        mgr.AddMessageText(QStringLiteral("b"));
        // The first notice emptied the list and the second message still went its full way. The
        // message being shown is gone from the list when its notice returns, so adding must not
        // rely on finding it there.
        QCOMPARE(dialogs.notices, 2);
        QCOMPARE(added.count(), 2);
        QCOMPARE(cleared.count(), 2);
        QCOMPARE(mgr.GetMessageCount(), 0);
    }

    // The argument is a position in the list, not a message id: 0 is the message with an id, 1 the
    // plain text.
    void testHelpOnMessage()
    {
        ScriptedDialogs dialogs;
        QuietMgr quiet;
        MsgMgr &mgr = quiet.mgr;
        mgr.AddMsg(AppMsg(39));
        mgr.AddMessageText(QStringLiteral("plain"));

        // No help installed: the request cannot be shown and beeps.
        mgr.GetHelpOnMessage(0);
        QCOMPARE(dialogs.BeepCount(), 1);

        QStringList topics;
        mgr.SetHelpFunction([&topics](const QString &topic) { topics << topic; });
        mgr.GetHelpOnMessage(0);
        mgr.GetHelpOnMessage(1);
        // A plain message has no id, and the help function is still called, with an empty topic.
        QCOMPARE(topics, (QStringList{QStringLiteral("AppMsg::ERR_APPNONDISPONIBILE"), QString()}));
        QCOMPARE(dialogs.BeepCount(), 1);

        // Positions run from 0 to 1 here. -1 and 2 lie just outside on either side: they beep and
        // do not reach the help function.
        mgr.GetHelpOnMessage(-1);
        QCOMPARE(dialogs.BeepCount(), 2);
        mgr.GetHelpOnMessage(2);
        QCOMPARE(dialogs.BeepCount(), 3);
        QCOMPARE(topics.size(), 2);
    }

    // While a row is typed its notices wait: each one once per place and text, only while its
    // message still stands, in the order they came, and only when the last hold ends.
    void testHeldNoticesWaitForTheRow()
    {
        FakeDocuments documents;
        ScriptedDialogs dialogs;
        // The scripted order is also the expected one: the notices come in the order in which the
        // messages first arrived.
        dialogs.ExpectNotice(false, QStringLiteral("Group not found"))
            .ExpectNotice(false, QStringLiteral("Account not found"));
        MsgMgr mgr([] { return qint64(0); });
        QSignalSpy added(&mgr, &MsgMgr::MessageAdded);

        mgr.HoldNotices();
        QVERIFY(mgr.IsHoldingNotices());
        // Every commit of a cell of row 3 checks the row again: clear, then the same message.
        for (int commit = 0; commit < 3; ++commit) {
            // Takes away the message of the round before, so the held notice has to follow the new
            // one with the same place and text, not an id that is gone.
            mgr.ClearList(docA, tableA2, 3);
            mgr.AddMessageTextRow(QStringLiteral("Group not found"), tableA2, 3, 0);
        }
        mgr.AddMessageTextRow(QStringLiteral("Account not found"), tableA2, 3, 0);
        // A message of row 4 that the user corrects before the row is done.
        mgr.AddMessageTextRow(QStringLiteral("Total differs"), tableA2, 4, 0);
        // Removes the message but not its held notice; that one is sorted out at the release.
        mgr.ClearList(docA, tableA2, 4);
        // A nested hold (the edit bar inside a cell edit) does not show anything yet.
        mgr.HoldNotices();
        // Ends the inner hold only. The return value is the number of notices shown.
        QCOMPARE(mgr.ReleaseNotices(), 0);
        QCOMPARE(dialogs.Questions().size(), 0);
        // Three rounds of the same message, then one more for row 3 and one for row 4.
        QCOMPARE(added.count(), 5); // the list had every message at once
        QCOMPARE(mgr.GetMessageCount(), 2);
        // Group and Account of row 3 and Total of row 4. The repeated message counts once, and the
        // one already cleared still counts.
        QCOMPARE(mgr.GetHeldNoticeCount(), 3);

        // Two of the three: "Total differs" no longer has a message in the list and is passed
        // over.
        QCOMPARE(mgr.ReleaseNotices(), 2);
        QVERIFY(!mgr.IsHoldingNotices());
        QCOMPARE(dialogs.Questions().size(), 2);
        QCOMPARE(dialogs.RemainingAnswers(), 0);
        QCOMPARE(mgr.GetHeldNoticeCount(), 0);
        // Not holding: a notice opens as it comes (another row: the same one would be the
        // echo of the released notice, testReleasedNoticeEcho).
        dialogs.ExpectNotice(false, QStringLiteral("Group not found"));
        mgr.AddMessageTextRow(QStringLiteral("Group not found"), tableA2, 5, 0);
        QCOMPARE(dialogs.Questions().size(), 3);
        // A release without a hold shows nothing.
        QCOMPARE(mgr.ReleaseNotices(), 0);
    }

    // The recalculation that the event loop runs after the row raises the row's message once
    // more: within the echo time after its released notice closed it opens no second notice;
    // another place, or later, does.
    void testReleasedNoticeEcho()
    {
        FakeDocuments documents;
        ScriptedDialogs dialogs;
        // The echo time is counted on this clock, so the test moves it by hand.
        qint64 now = 10000;
        MsgMgr mgr([&now] { return now; });
        dialogs.ExpectNotice(false, QStringLiteral("Group not found"));
        mgr.HoldNotices();
        mgr.AddMessageTextRow(QStringLiteral("Group not found"), tableA2, 3, 0);
        // The box closes at 10000, which is where the echo time begins.
        QCOMPARE(mgr.ReleaseNotices(), 1);
        now += 500; // the recalculation after the row
        // The repeated message is a new one with a new id, so the echo can be recognised only by
        // place and text.
        mgr.ClearList(docA, tableA2, 3);
        mgr.AddMessageTextRow(QStringLiteral("Group not found"), tableA2, 3, 0);
        QCOMPARE(dialogs.Questions().size(), 1);
        // Row 4 is another place: its notice opens.
        dialogs.ExpectNotice(false, QStringLiteral("Group not found"));
        mgr.AddMessageTextRow(QStringLiteral("Group not found"), tableA2, 4, 0);
        QCOMPARE(dialogs.Questions().size(), 2);
        // 2000 ms (ReleasedEchoMs) after the box closed, the same message notifies again.
        now += 1501;
        // The clock is now at 10000 + 500 + 1501 = 12001, which is 2001 ms after the box closed
        // and so past the limit.
        dialogs.ExpectNotice(false, QStringLiteral("Group not found"));
        mgr.AddMessageTextRow(QStringLiteral("Group not found"), tableA2, 3, 0);
        QCOMPARE(dialogs.Questions().size(), 3);
        QCOMPARE(dialogs.RemainingAnswers(), 0);
    }

    // "Don't warn" on the first held notice, or notices switched off while holding, drop the
    // rest; the log mode keeps them shut as it does unheld ones.
    void testHeldNoticesAfterDontWarn()
    {
        ScriptedDialogs dialogs;
        // Only one answer is scripted, since "second" may not open a notice after this one.
        dialogs.ExpectNotice(true, QStringLiteral("first"));
        MsgMgr mgr([] { return qint64(0); });
        mgr.HoldNotices();
        mgr.AddMessageText(QStringLiteral("first"));
        mgr.AddMessageText(QStringLiteral("second"));
        // The answer to the first notice takes effect within the same release: "second" is dropped
        // although its message is still in the list.
        QCOMPARE(mgr.ReleaseNotices(), 1);
        QVERIFY(!mgr.IsMsgDisplay());
        QCOMPARE(dialogs.Questions().size(), 1);

        mgr.SetMsgDisplay(true);
        mgr.HoldNotices();
        mgr.AddMessageText(QStringLiteral("third"));
        // Switched on after the message was held, so the mode that counts is the one at the
        // release.
        mgr.SetLogMode(true);
        QCOMPARE(mgr.ReleaseNotices(), 0);
        mgr.SetLogMode(false);
        // Leaving log mode does not bring "third" back; the release used up its notice without
        // showing it.
        QCOMPARE(dialogs.Questions().size(), 1);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // A test class runs only if it is named in this list, so a new one has to be added here.
    return kivtest::RunTestClasses<TestMsgMgrLocation, TestMsgMgrAdding, TestMsgMgrClearing,
                                   TestMsgMgrNotify>(argc, argv);
}

#include "tst_msgmgr.moc"
