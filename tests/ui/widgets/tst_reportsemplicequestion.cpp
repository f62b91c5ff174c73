// The income and expense report's question, when the estate change and the result differ,
// shown as the real message box with OK, Cancel and Help: Help asks again, OK prints the
// difference row, Cancel prints nothing.
#include "kivtest.h"

#include "applocaleinfo.h"
#include "cassafixture.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "gruppiapplicazioni.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "reportsemplice.h"
#include "reportsempliceopzioni.h"
#include "widgetuserdialogs.h"

#include <QLocale>
#include <QMessageBox>
#include <QTest>

using namespace kiv::col;
using namespace cassatest;

// Runs the report over a small cash document whose figures do not agree, so that creating it has
// to ask the user. The data rows give the buttons to press; the test queues them, creates the
// report and then checks the result, the boxes that appeared and what was left in the document.
// Setup installs the widget-based dialogs in place of the current ones, and cleanup puts those
// back and deletes the globals, so each data row starts afresh.
class TestReportSempliceQuestion : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every data row, not once for the class, so whatever is created here
    // must be undone in cleanup().
    void init()
    {
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContCassa();
        // Keeps the handler that was installed before, because cleanup() has to hand it back.
        m_previous = kiv::SetUserDialogs(&m_widgets);
    }
    void cleanup()
    {
        // Goes first, so that the dialogs held by this object are no longer installed while the
        // globals are torn down.
        kiv::SetUserDialogs(m_previous);
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    void answers_data();
    void answers();

private:
    // A member rather than a local of init(), since its address stays installed until cleanup()
    // runs.
    kiv::WidgetUserDialogs m_widgets;
    kiv::UserDialogs *m_previous = nullptr;
};

void TestReportSempliceQuestion::answers_data()
{
    // Button codes in the order in which the successive boxes are to be answered.
    QTest::addColumn<QVector<int>>("presses");
    QTest::addColumn<bool>("made");
    QTest::newRow("ok") << QVector<int>({QMessageBox::Ok}) << true;
    QTest::newRow("help, then ok") << QVector<int>({QMessageBox::Help, QMessageBox::Ok}) << true;
    QTest::newRow("cancel") << QVector<int>({QMessageBox::Cancel}) << false;
    // Two Helps in a row show that the question comes back each time, not just once: three
    // presses, three boxes.
    QTest::newRow("help, then cancel")
        << QVector<int>({QMessageBox::Help, QMessageBox::Help, QMessageBox::Cancel}) << false;
}

// Cash opening 5000; income 1000 on 4000, expenses 850 on 3000 and 50 income without
// category: the estate grows by 200, the result is 150, the difference 50.
void TestReportSempliceQuestion::answers()
{
    QFETCH(QVector<int>, presses);
    QFETCH(bool, made);
    NewDocument file(Params(130, 100));
    ContCassa *logic = file.Logic();
    QVERIFY(logic);
    // The period spans the whole of 2024, so all three transactions below fall inside it.
    logic->DatiBaseConta().DataInizio = QStringLiteral("20240101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
    QVERIFY(Type(logic->GetTabConti(), logic->FindCashAccountRow(), CashAccounts::Opening,
                 QStringLiteral("5000.00")));
    ListaRighe categories;
    categories.AppendRiga(Row({{Categories::Category, "3000"}, {Categories::Description, "Rent"}}),
                          true);
    categories.AppendRiga(Row({{Categories::Category, "4000"}, {Categories::Description, "Sales"}}),
                          true);
    logic->GetTabCategorie()->SetRighe(categories);
    QVERIFY(Put(logic->GetTabMovimenti(), 0,
                Row({{Transactions::Date, "20240201"}, {CashTransactions::Category, "4000"},
                     {CashTransactions::Income, "1000.00"}})));
    QVERIFY(Put(logic->GetTabMovimenti(), 1,
                Row({{Transactions::Date, "20240301"}, {CashTransactions::Category, "3000"},
                     {CashTransactions::Expenses, "850.00"}})));
    // The row that sets the two figures apart: without it the estate would grow by 150, equal to
    // the result, and there would be no difference to ask about.
    QVERIFY(Put(logic->GetTabMovimenti(), 2,
                Row({{Transactions::Date, "20240401"}, {CashTransactions::Income, "50.00"}})));

    ReportSempliceOpzioni options(file.document);
    ReportSemplice report(logic, &options);
    // The presses must be queued before Crea(), which waits in the modal box until a button is
    // pressed.
    ModalDialogs answers;
    for (int press : presses)
        answers.Press<QMessageBox>(press);
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    QCOMPARE(report.Crea(&document, &sheet, {0, 0, 0, 0}), made);
    // No press left over and as many boxes as presses: together these rule out both a missing
    // question and an unexpected extra one.
    QCOMPARE(answers.Remaining(), 0);
    const QVector<ModalDialogs::Seen> seen = answers.Answered();
    QCOMPARE(seen.size(), presses.size());
    for (const ModalDialogs::Seen &box : seen) {
        QCOMPARE(box.className, QStringLiteral("QMessageBox"));
        QVERIFY2(box.text.contains(QLatin1String("corrispond")), qPrintable(box.text));
        // The count together with the three names below pins the exact set of buttons.
        QCOMPARE(box.buttons.size(), 3);
        QVERIFY(box.buttons.contains(QStringLiteral("OK")));
        QVERIFY(box.buttons.contains(QStringLiteral("Cancel")));
        QVERIFY(box.buttons.contains(QStringLiteral("Help")));
        QCOMPARE(box.defaultButton, QMessageBox::Ok);
    }
    if (made) {
        QCOMPARE(report.GetDifferenza(), QStringLiteral("50.00"));
    } else {
        // Cancelling must leave the document without any content, not just return false.
        QVERIFY(document.GetChildren().isEmpty());
    }
}

QTEST_MAIN(TestReportSempliceQuestion)
#include "tst_reportsemplicequestion.moc"
