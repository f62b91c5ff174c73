// Edits of cells and rows between the document logic's hooks: input checks and their
// messages, refusals that change nothing, and the hooks' order and arguments.
#include "kivtest.h"
#include "kivtestkind.h"

#include "applocaleinfo.h"
#include "appmsg.h"
#include "msgmgr.h"
#include "tipodatocampo.h"

#include <QSignalSpy>

#include <memory>

namespace {

using K = KivTestKind;

// A message manager that neither beeps nor opens notices, installed for the test.
class QuietMessages
{
public:
    QuietMessages()
    {
        manager.SetMsgDisplay(false);
        manager.SetSuonoOn(false);
        kiv::SetDocumentMsgMgr(&manager);
    }
    ~QuietMessages() { kiv::SetDocumentMsgMgr(nullptr); }

    QVector<MsgMgrMessage> All() const
    {
        QVector<MsgMgrMessage> messages;
        for (qulonglong id : manager.GetMessageIds())
            messages << manager.GetMessage(id);
        return messages;
    }

    MsgMgr manager;
};

QString Cell(KDTabDati *table, int row, int column)
{
    QString text;
    table->GetCampo(row, column, text);
    return text;
}

} // namespace

class CellEditTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        messages = std::make_unique<QuietMessages>();
        doc = std::make_unique<KivTestDocument>();
        QVERIFY(doc->created);
        doc->SetColumnRows(K::COL_DOC, {"A", "B", "C"});
        doc->document.SetModified(false);
        doc->kind->log.clear();
    }
    void cleanup()
    {
        doc.reset();
        messages.reset();
    }

    void storesBetweenTheHooks()
    {
        QSignalSpy field(doc->mov, &KDTabDati::FieldDataChanged);
        QSignalSpy modified(&doc->document, &KivCartella::CartellaModified);
        QString text = "20240131";
        QVERIFY(doc->mov->SetCampo(1, K::COL_DATE, text));
        QCOMPARE(Cell(doc->mov, 1, K::COL_DATE), QString("20240131"));
        QCOMPARE(doc->kind->log, QStringList({"adjust 103 -1 1012", "validate 103 -1 1012 20240131",
                                              "leave 103 1 1012", "enter 103 1 1012"}));
        QCOMPARE(field.count(), 1);
        QCOMPARE(field.at(0).at(0).toInt(), 1);
        QCOMPARE(field.at(0).at(1).toInt(), int(K::COL_DATE));
        QVERIFY(doc->mov->IsModified());
        QVERIFY(doc->document.IsModified());
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.at(0).at(0).toBool(), true);
        QVERIFY(messages->All().isEmpty());
        // RowLeaving sees the cell before the store, RowEntered after it.
        QCOMPARE(doc->kind->seen, QStringList({QString(), "20240131"}));
    }

    void adjustedTextIsStoredAndReturned()
    {
        doc->kind->trimInput = true;
        QString text = "  memo  ";
        QVERIFY(doc->mov->SetCampo(0, K::COL_NOTES, text));
        QCOMPARE(text, QString("memo"));
        QCOMPARE(Cell(doc->mov, 0, K::COL_NOTES), QString("memo"));
        // The field type normalises too: an amount is rounded to its 2 decimals.
        text = "12.345";
        QVERIFY(doc->mov->SetCampo(0, K::COL_AMOUNT, text));
        QCOMPARE(text, QString("12.35"));
        QCOMPARE(Cell(doc->mov, 0, K::COL_AMOUNT), QString("12.35"));
    }

    void emptyTextRemovesTheCell()
    {
        QString text;
        QVERIFY(doc->mov->SetCampo(0, K::COL_DOC, text));
        QCOMPARE(Cell(doc->mov, 0, K::COL_DOC), QString());
        QVERIFY(!doc->mov->GetRighe().At(0).HasCampo(K::COL_DOC));
        int row = -1;
        QVERIFY(!doc->mov->FindRiga(K::COL_DOC, "A", row));
    }

    void missingColumnPostsMessage31()
    {
        QSignalSpy field(doc->mov, &KDTabDati::FieldDataChanged);
        QString text = "x";
        QVERIFY(!doc->mov->SetCampo(2, K::COL_MISSING, text));
        const QVector<MsgMgrMessage> posted = messages->All();
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.at(0).text,
                 QString("Column not found: probably relates to a file created with a previous "
                         "version"));
        QVERIFY2(posted.at(0).msgId.endsWith("::ERR_LOCKCOL"), qPrintable(posted.at(0).msgId));
        QCOMPARE(posted.at(0).table, static_cast<KivDataUnit *>(doc->mov));
        QCOMPARE(posted.at(0).row, 2);
        QCOMPARE(posted.at(0).column, int(K::COL_MISSING));
        QVERIFY(!doc->mov->GetRighe().At(2).HasCampo(K::COL_MISSING));
        // Refused before the logic is asked anything.
        QVERIFY(doc->kind->log.isEmpty());
        QCOMPARE(field.count(), 0);
        QVERIFY(!doc->document.IsModified());
    }

    void fieldTypeRefusals_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // The text and the form the program reads: without a locale record the point and
        // the apostrophe.
        QTest::newRow("amount not a number") << int(K::COL_AMOUNT) << "12a"
                                             << "ERR_VALNUMERICO"
                                             << "Must be a numeric value: \"12a\", type it as "
                                                "1'234'567.89";
        // A group separator the decimal reading would stop at: never read as the 1 before it.
        QTest::newRow("amount with a typographic apostrophe")
            << int(K::COL_AMOUNT) << QStringLiteral("1\u20195") << "ERR_VALNUMERICO"
            << QStringLiteral("Must be a numeric value: \"1\u20195\", type it as 1'234'567.89");
        // Cut after 47 characters, the second point would never be seen.
        QTest::newRow("amount with a second point after 47 characters")
            << int(K::COL_AMOUNT) << (QString(48, QLatin1Char('1')) + QStringLiteral(".5.5"))
            << "ERR_VALNUMERICO"
            << (QStringLiteral("Must be a numeric value: \"") + QString(48, QLatin1Char('1')) +
                QStringLiteral(".5.5\", type it as 1'234'567.89"));
        // Without a locale record the form is day first: "dd.mm.yy", the year in full.
        QTest::newRow("date 31 February") << int(K::COL_DATE) << "20240231"
                                          << "ERR_DATAINESATTA"
                                          << "Invalid date: type it as 31.01.2024";
    }
    void fieldTypeRefusals()
    {
        QFETCH(int, column);
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QString value = input;
        QVERIFY(!doc->mov->SetCampo(1, column, value));
        const QVector<MsgMgrMessage> posted = messages->All();
        QCOMPARE(posted.size(), 1);
        QVERIFY2(posted.at(0).msgId.endsWith("::" + key), qPrintable(posted.at(0).msgId));
        QCOMPARE(posted.at(0).text, text);
        QCOMPARE(posted.at(0).row, 1);
        QCOMPARE(posted.at(0).column, column);
        QCOMPARE(Cell(doc->mov, 1, column), QString());
        QVERIFY(!doc->document.IsModified());
        // Adjusted, then refused by the field type: the row hooks never ran.
        QCOMPARE(doc->kind->log, QStringList({QStringLiteral("adjust 103 -1 %1").arg(column)}));
    }

    // A date typed in another form than the active one (the template's country's, while the
    // program runs without regional settings) is refused, and the message names the form the
    // program reads by an example in it; the message stays the catalogue's for its help. The
    // text goes through the reading of typed input, as the table view hands it over.
    void invalidDateNamesTheForm_data()
    {
        QTest::addColumn<QString>("dateFormat"); // the locale record's short date format
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("example");
        QTest::newRow("no regional settings, typed day first")
            << "yyyy-MM-dd" << "01.01.2024" << "2024-01-31";
        QTest::newRow("no regional settings, 31 February") << "yyyy-MM-dd" << "2024-02-31"
                                                           << "2024-01-31";
        QTest::newRow("day first, typed year first") << "dd.MM.yy" << "2024-01-05"
                                                     << "31.01.2024";
        QTest::newRow("day first, 31 February") << "dd.MM.yy" << "31.02.2024" << "31.01.2024";
        QTest::newRow("month first, typed day first") << "M/d/yy" << "31/01/2024"
                                                      << "1/31/2024";
    }
    void invalidDateNamesTheForm()
    {
        QFETCH(QString, dateFormat);
        QFETCH(QString, typed);
        QFETCH(QString, example);
        const bool ownRecord = GetAppLocaleInfo() == nullptr;
        AppLocaleInfo *record = CreateAppLocaleInfo();
        const QString before = record->dateFormat;
        record->dateFormat = dateFormat;
        QString value = TipoDatoCampo(TipoDatoCampo::Date).ParseInput(typed);
        const bool stored = doc->mov->SetCampo(1, K::COL_DATE, value);
        const QString cell = Cell(doc->mov, 1, K::COL_DATE);
        record->dateFormat = before;
        if (ownRecord)
            DeleteAppLocaleInfo();
        QVERIFY2(!stored, qPrintable(typed + QStringLiteral(" stored as ") + cell));
        QCOMPARE(cell, QString());
        const QVector<MsgMgrMessage> posted = messages->All();
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.at(0).msgId, QStringLiteral("AppMsg::ERR_DATAINESATTA"));
        QCOMPARE(posted.at(0).text, QStringLiteral("Invalid date: type it as ") + example);
        QCOMPARE(posted.at(0).table, static_cast<KivDataUnit *>(doc->mov));
        QCOMPARE(posted.at(0).row, 1);
        QCOMPARE(posted.at(0).column, int(K::COL_DATE));
        QVERIFY(!doc->document.IsModified());
    }

    void validationRefusesWithoutMessage()
    {
        doc->kind->validateAnswer = false;
        QString text = "Z";
        QVERIFY(!doc->mov->SetCampo(0, K::COL_DOC, text));
        QCOMPARE(Cell(doc->mov, 0, K::COL_DOC), QString("A"));
        QVERIFY(messages->All().isEmpty());
        QVERIFY(!doc->document.IsModified());
        QVERIFY(!doc->kind->log.contains("leave 103 0 1010"));
    }

    void leavingRefusalChangesNothing()
    {
        QSignalSpy field(doc->mov, &KDTabDati::FieldDataChanged);
        doc->kind->leaveAnswer = false;
        QString text = "Z";
        QVERIFY(!doc->mov->SetCampo(0, K::COL_DOC, text));
        QCOMPARE(Cell(doc->mov, 0, K::COL_DOC), QString("A"));
        QVERIFY(!doc->mov->IsModified());
        QVERIFY(!doc->document.IsModified());
        QCOMPARE(field.count(), 0);
        QVERIFY(!doc->kind->log.contains("enter 103 0 1010"));
        int row = -1;
        QVERIFY(doc->mov->FindRiga(K::COL_DOC, "A", row));
        QCOMPARE(row, 0);

        TipoRiga newRow;
        newRow.SetCampo(K::COL_DOC, "Q");
        QVERIFY(!doc->mov->SetRiga(1, newRow));
        QCOMPARE(Cell(doc->mov, 1, K::COL_DOC), QString("B"));
        QVERIFY(!doc->document.IsModified());

        QString amount = "5";
        QVERIFY(!doc->mov->SetCampoChecked(1, K::COL_AMOUNT, amount, 2, 0, 1));
        QCOMPARE(Cell(doc->mov, 1, K::COL_AMOUNT), QString());
    }

    // The logic refusing afterwards does not undo the store: the result is false, but the
    // table must still tell its index, its document and its views, or a lookup finds the old
    // text and the document may be closed without the new one being saved.
    void enteredRefusalKeepsTheStoreConsistent()
    {
        QSignalSpy field(doc->mov, &KDTabDati::FieldDataChanged);
        doc->kind->enterAnswer = false;
        int row = -1;
        QVERIFY(doc->mov->FindRiga(K::COL_DOC, "B", row));
        QString text = "Z";
        QVERIFY(!doc->mov->SetCampo(1, K::COL_DOC, text));
        QCOMPARE(Cell(doc->mov, 1, K::COL_DOC), QString("Z"));
        QVERIFY(doc->mov->FindRiga(K::COL_DOC, "Z", row));
        QCOMPARE(row, 1);
        QVERIFY(!doc->mov->FindRiga(K::COL_DOC, "B", row));
        QVERIFY(doc->document.IsModified());
        QCOMPARE(field.count(), 1);

        QSignalSpy rowData(doc->mov, &KDTabDati::RowDataChanged);
        TipoRiga newRow;
        newRow.SetCampo(K::COL_DOC, "Q");
        QVERIFY(!doc->mov->SetRiga(0, newRow));
        QCOMPARE(Cell(doc->mov, 0, K::COL_DOC), QString("Q"));
        QVERIFY(doc->mov->FindRiga(K::COL_DOC, "Q", row));
        QCOMPARE(row, 0);
        QCOMPARE(rowData.count(), 1);
    }

    // Regression: a row past the end used to reach the logic's hooks, which update balances
    // for the row they are given.
    void rowOutOfRangeAsksNoHook_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("one past the end") << 3;
        QTest::newRow("far past the end") << 1000;
        QTest::newRow("negative") << -1;
    }
    void rowOutOfRangeAsksNoHook()
    {
        QFETCH(int, row);
        QString text = "Z";
        QVERIFY(!doc->mov->SetCampo(row, K::COL_DOC, text));
        QString amount = "1";
        QVERIFY(!doc->mov->SetCampoChecked(row, K::COL_AMOUNT, amount, 2, 0, 1));
        QVERIFY(!doc->mov->SetRiga(row, TipoRiga()));
        QVERIFY(doc->kind->log.isEmpty());
        QVERIFY(messages->All().isEmpty());
        QCOMPARE(doc->mov->GetRowCount(), 3);
        QVERIFY(!doc->document.IsModified());
    }

    void replaceRowAsWholeRow()
    {
        QSignalSpy rowData(doc->mov, &KDTabDati::RowDataChanged);
        TipoRiga newRow;
        newRow.SetCampo(K::COL_DOC, "Q");
        newRow.SetCampo(K::COL_ACCOUNT, "1000");
        QVERIFY(doc->mov->SetRiga(2, newRow));
        QCOMPARE(doc->kind->log, QStringList({"leave 103 2 -2", "enter 103 2 -2"}));
        QCOMPARE(rowData.count(), 1);
        QCOMPARE(rowData.at(0).at(0).toInt(), 2);
        QCOMPARE(rowData.at(0).at(1).toInt(), 1);
        int row = -1;
        QVERIFY(doc->mov->FindRiga(K::COL_ACCOUNT, "1000", row));
        QCOMPARE(row, 2);
        QVERIFY(doc->document.IsModified());
    }

    // Amount operations of one cell: 0 store rounded, 1 add, 2 subtract, 3 clear. 10.004 at
    // 2 decimals is 10.00; 10.00 + 2.5 = 12.50; 12.50 - 12.5 = 0, which clears the cell.
    void checkedAmounts()
    {
        QString amount = "10.004";
        QVERIFY(doc->mov->SetCampoChecked(0, K::COL_AMOUNT, amount, 2, 0, 0));
        QCOMPARE(Cell(doc->mov, 0, K::COL_AMOUNT), QString("10.00"));
        QCOMPARE(amount, QString("10.00"));
        amount = "2.5";
        QVERIFY(doc->mov->SetCampoChecked(0, K::COL_AMOUNT, amount, 2, 0, 1));
        QCOMPARE(Cell(doc->mov, 0, K::COL_AMOUNT), QString("12.50"));
        amount = "12.5";
        QVERIFY(doc->mov->SetCampoChecked(0, K::COL_AMOUNT, amount, 2, 0, 2));
        QCOMPARE(Cell(doc->mov, 0, K::COL_AMOUNT), QString());
        // No input check and no adjustment: only the row hooks.
        QCOMPARE(doc->kind->log.filter("adjust").size(), 0);
        QCOMPARE(doc->kind->log.filter("leave 103 0 1011").size(), 3);
    }

    void inputIntoDetachedRow()
    {
        TipoRiga row;
        doc->kind->trimInput = true;
        QVERIFY(doc->mov->SetCampoInRiga(row, K::COL_NOTES, "  n  "));
        QCOMPARE(row.GetCampo(K::COL_NOTES), QString("n"));
        QVERIFY(!doc->mov->SetCampoInRiga(row, K::COL_MISSING, "x"));
        QVERIFY(!doc->mov->SetCampoInRiga(row, K::COL_AMOUNT, "x"));
        const QVector<MsgMgrMessage> posted = messages->All();
        QCOMPARE(posted.size(), 2);
        QVERIFY(posted.at(0).msgId.endsWith("::ERR_LOCKCOL"));
        QCOMPARE(posted.at(0).row, -1);
        QVERIFY(posted.at(1).msgId.endsWith("::ERR_VALNUMERICO"));
        QCOMPARE(posted.at(1).row, -1);
        QCOMPARE(posted.at(1).column, int(K::COL_AMOUNT));
        QCOMPARE(doc->mov->GetRowCount(), 3);
        QVERIFY(!doc->document.IsModified());
        doc->kind->validateAnswer = false;
        QVERIFY(!doc->mov->SetCampoInRiga(row, K::COL_NOTES, "m"));
        QCOMPARE(messages->All().size(), 2);
    }

private:
    std::unique_ptr<QuietMessages> messages;
    std::unique_ptr<KivTestDocument> doc;
};

QTEST_GUILESS_MAIN(CellEditTest)

#include "tst_kdtabdati_edit.moc"
