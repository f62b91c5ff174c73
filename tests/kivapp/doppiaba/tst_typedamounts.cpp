// Amounts typed into the Transactions table of a double-entry book under German number settings
// (decimal comma, point grouping) and under two others, the way a typed cell goes: the table
// model's setData reads the text by the column's field type and stores it through the table's
// check. A number is read as it is written (a point that cannot group, as in "20000000.00", is
// the decimal point, never grouping that makes the amount a hundred times larger); any other
// form is refused with a message that shows the text and the form the program reads, and
// nothing is stored.
#include "kivtest.h"

#include "cardfixture.h"
#include "numberforms.h"

#include "applocaleinfo.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "kivtablemodel.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "storiaundo.h"

#include <QLocale>
#include <QScopeGuard>

using namespace kiv::col;

class TestTypedAmounts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanup()
    {
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
    }

    void typedIntoAmountCell_data();
    void typedIntoAmountCell();
    void germanLocale();
};

void TestTypedAmounts::typedIntoAmountCell_data()
{
    QTest::addColumn<QChar>("decimalPoint");
    QTest::addColumn<QChar>("groupSeparator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused
    for (const kivtest::NumberForm &form : kivtest::NumberForms()) {
        QTest::newRow(form.name) << form.decimalPoint << form.groupSeparator << form.typed
                                 << form.stored;
    }
}

void TestTypedAmounts::typedIntoAmountCell()
{
    QFETCH(QChar, decimalPoint);
    QFETCH(QChar, groupSeparator);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    AppLocaleInfo *record = CreateAppLocaleInfo();
    record->decimalPoint = decimalPoint;
    record->groupSeparator = groupSeparator;

    cardtest::Accounting book(100);
    QVERIFY(book.logic);
    QVERIFY(book.Fill());
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    KivTableModel model(transactions);
    const QModelIndex cell = model.IndexOfColumnId(0, Transactions::Amount);
    QVERIFY(cell.isValid());
    QCOMPARE(transactions->GetRighe().At(0).GetCampo(Transactions::Amount), QString("100.00"));
    StoriaUndo &undo = book.document->GetStoriaUndo();
    const int steps = undo.GetUndoCount();
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    messages->ClearList();

    const bool accepted = model.setData(cell, typed, Qt::EditRole);
    const QString cellText = transactions->GetRighe().At(0).GetCampo(Transactions::Amount);
    QStringList refusals;
    for (qulonglong id : messages->GetMessageIds()) {
        const MsgMgrMessage message = messages->GetMessage(id);
        if (message.msgId == QLatin1String("AppMsg::ERR_VALNUMERICO"))
            refusals << message.text;
    }
    if (stored.isEmpty()) {
        QVERIFY2(!accepted, qPrintable(cellText));
        QCOMPARE(cellText, QString("100.00"));
        QCOMPARE(undo.GetUndoCount(), steps);
        // The form the program reads: 1234567.89 in these settings, worked out by hand.
        const QString example = QStringLiteral("1") + groupSeparator + QStringLiteral("234") +
                                groupSeparator + QStringLiteral("567") + decimalPoint +
                                QStringLiteral("89");
        QCOMPARE(refusals, QStringList{QStringLiteral("Must be a numeric value: \"") + typed +
                                       QStringLiteral("\", type it as ") + example});
        return;
    }
    QVERIFY(accepted);
    QCOMPARE(cellText, CDecimal(stored).GetAsQString(CArrotonda(2, CArrotonda::ARROT_HALF_UP)));
    QCOMPARE(undo.GetUndoCount(), steps + 1);
    QCOMPARE(refusals, QStringList());
}

// The number settings as the framework's German locale gives them.
void TestTypedAmounts::germanLocale()
{
    CreateAppLocaleInfo()->Leggi(QLocale(QLocale::German, QLocale::Germany));
    cardtest::Accounting book(100);
    QVERIFY(book.Fill());
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    KivTableModel model(transactions);
    const struct
    {
        const char *typed;
        const char *stored;
    } cases[] = {{"20000000.00", "20000000.00"}, {"12345678,90", "12345678.90"},
                 {"1.5", "1.50"}, {"1.234", "1234.00"}, {"1.234.567,89", "1234567.89"}};
    const QModelIndex cell = model.IndexOfColumnId(0, Transactions::Amount);
    for (const auto &amount : cases) {
        QVERIFY(model.setData(cell, QString::fromLatin1(amount.typed), Qt::EditRole));
        QCOMPARE(transactions->GetRighe().At(0).GetCampo(Transactions::Amount),
                 QString::fromLatin1(amount.stored));
    }
    QVERIFY(!model.setData(cell, QStringLiteral("1.234,5.6"), Qt::EditRole));
    QCOMPARE(transactions->GetRighe().At(0).GetCampo(Transactions::Amount),
             QStringLiteral("1234567.89"));
}

QTEST_GUILESS_MAIN(TestTypedAmounts)
#include "tst_typedamounts.moc"
