// The header rows and options of a report column: keys and free texts, the period entry left
// out for the columns without a period, writing back on every pick, garbled stored headers.
#include "kivtest.h"

#include "colonnareport.h"
#include "tabdoppiabasestampacolonneintestazioni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using Page = TabDoppiabaseStampaColonneIntestazioni;

// Takes the name as a QString because the callers build it from a row number. A child that is
// missing or of another type gives null after the warning.
template <typename T>
T *Child(QWidget *parent, const QString &name)
{
    T *child = parent->findChild<T *>(name);
    if (!child)
        qWarning("no child %s", qPrintable(name));
    return child;
}

// Rows count from 1 to 3, so row 2 is header2ComboBox and its free text is header2LineEdit.
QComboBox *Combo(Page &page, int row)
{
    return Child<QComboBox>(&page, QStringLiteral("header%1ComboBox").arg(row));
}

QLineEdit *Edit(Page &page, int row)
{
    return Child<QLineEdit>(&page, QStringLiteral("header%1LineEdit").arg(row));
}

// Keeps the order of the entries, so comparing the lists also checks their order.
QStringList Items(QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Selects by the exact, case-sensitive text. Setting the index signals a change only if the index
// differs, so picking the entry already selected triggers nothing. A failed check leaves only this
// helper: the test is marked as failed but goes on.
void Pick(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

} // namespace

// Each test fills its own column before building the page on it, since the page takes its entries
// and rows from the column at construction.
class TestColumnHeadersPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void choices_data();
    void choices();
    void freeTextNoneAndTextAgain();
    void storedHeaders_data();
    void storedHeaders();
    void periodStoredWhereNotOffered();
    void periodFlagFollowsRows();
    void options();
};

// The period entry is missing for two exact ids and for ids starting with TEXT_COLUMN::, and
// offered for the other ids listed.
void TestColumnHeadersPage::choices_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("period");
    QTest::newRow("amount") << "SALDO" << true;
    QTest::newRow("account") << "VIRTUAL_ACCOUNT" << false;
    QTest::newRow("description") << "VIRTUAL_DESCRIPTION" << false;
    QTest::newRow("text column") << "TEXT_COLUMN::Notes" << false;
    // Case-sensitive: these are ordinary ids.
    QTest::newRow("lower case") << "virtual_account" << true;
    QTest::newRow("lower text prefix") << "text_column::Notes" << true;
}

void TestColumnHeadersPage::choices()
{
    QFETCH(QString, id);
    QFETCH(bool, period);
    ColonnaReport column;
    // Id and name both shape the entries: the id decides whether the period is offered, and the
    // name appears inside the brackets.
    column.idColonna = id;
    column.nomeColonna = QStringLiteral("Balance");
    Page page(&column, nullptr);
    QCOMPARE(page.windowTitle(), QStringLiteral("Headers and Options"));
    const QStringList expected =
        period ? QStringList{"None", "Column Name [Balance]", "Period", "Text"}
               : QStringList{"None", "Column Name [Balance]", "Text"};
    for (int row = 1; row <= 3; ++row)
        QCOMPARE(Items(Combo(page, row)), expected);
}

void TestColumnHeadersPage::freeTextNoneAndTextAgain()
{
    ColonnaReport column;
    column.intestazione1 = QStringLiteral("Budget 2024");
    column.intestazione2 = QStringLiteral("<columnname>");
    column.intestazione3 = QStringLiteral("typed");
    Page page(&column, nullptr);
    // Needed for the visibility checks: isVisible is false for every child of a window that is not
    // shown.
    page.show();
    QCOMPARE(Combo(page, 1)->currentText(), QStringLiteral("Text"));
    QVERIFY(Edit(page, 1)->isVisible());
    QCOMPARE(Edit(page, 1)->text(), QStringLiteral("Budget 2024"));
    QVERIFY(!Edit(page, 2)->isVisible());
    // What is typed in another row survives a pick.
    Edit(page, 3)->setText(QStringLiteral("typed again"));

    Pick(Combo(page, 1), QStringLiteral("None"));
    QCOMPARE(column.intestazione1, QStringLiteral("<none>"));
    QCOMPARE(column.intestazione3, QStringLiteral("typed again"));
    QVERIFY(!Edit(page, 1)->isVisible());

    Pick(Combo(page, 1), QStringLiteral("Text"));
    QVERIFY(column.intestazione1.isEmpty());
    QVERIFY(Edit(page, 1)->isVisible());
    QVERIFY(Edit(page, 1)->text().isEmpty());
    Edit(page, 1)->setText(QStringLiteral("Actual"));
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(column.intestazione1, QStringLiteral("Actual"));
    QCOMPARE(column.intestazione2, QStringLiteral("<columnname>"));
}

// The column has no id and no name in these rows, so the period is offered and the column name
// entry reads "Column Name []".
void TestColumnHeadersPage::storedHeaders_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("editVisible");
    QTest::newRow("none") << "<none>" << "None" << false;
    QTest::newRow("column name") << "<columnname>" << "Column Name []" << false;
    QTest::newRow("period") << "<period>" << "Period" << false;
    // "<text>" is no stored key: it is a free text that reads "<text>".
    QTest::newRow("text key as text") << "<text>" << "Text" << true;
    QTest::newRow("empty") << "" << "Text" << true;
    QTest::newRow("other case") << "<NONE>" << "Text" << true;
}

void TestColumnHeadersPage::storedHeaders()
{
    QFETCH(QString, stored);
    QFETCH(bool, editVisible);
    ColonnaReport column;
    column.intestazione2 = stored;
    Page page(&column, nullptr);
    page.show();
    // QTEST compares with the data column of that name directly, which is why "shown" is not
    // fetched above.
    QTEST(Combo(page, 2)->currentText(), "shown");
    QCOMPARE(Edit(page, 2)->isVisible(), editVisible);
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(column.intestazione2, stored);
}

// Such a column has no entry to show <period> with, so the box falls back to None while the stored
// key is kept. What is shown and what is stored differ until the user picks in that row.
void TestColumnHeadersPage::periodStoredWhereNotOffered()
{
    ColonnaReport column;
    column.idColonna = QStringLiteral("VIRTUAL_ACCOUNT");
    column.intestazione1 = QStringLiteral("<period>");
    column.intestazione3 = QStringLiteral("<period>");
    Page page(&column, nullptr);
    page.show();
    QCOMPARE(Combo(page, 1)->currentText(), QStringLiteral("None"));
    QVERIFY(!Edit(page, 1)->isVisible());
    QVERIFY(page.LeggiDatiDialog());
    QCOMPARE(column.intestazione1, QStringLiteral("<period>"));
    // The flag follows the stored keys and not the entries shown, which read None here.
    QVERIFY(column.visualizzaTestoPeriodo);
    // Picking another entry elsewhere keeps it; picking in its own row replaces it.
    Pick(Combo(page, 2), QStringLiteral("Text"));
    QCOMPARE(column.intestazione1, QStringLiteral("<period>"));
    Pick(Combo(page, 1), QStringLiteral("Text"));
    QVERIFY(column.intestazione1.isEmpty());
    // Row 1 was replaced above, so row 3 holds the last <period>. Once it is replaced too, the
    // flag has to go off.
    Pick(Combo(page, 3), QStringLiteral("Column Name []"));
    QCOMPARE(column.intestazione3, QStringLiteral("<columnname>"));
    QVERIFY(page.LeggiDatiDialog());
    QVERIFY(!column.visualizzaTestoPeriodo);
}

void TestColumnHeadersPage::periodFlagFollowsRows()
{
    ColonnaReport column;
    column.intestazione1 = QStringLiteral("<none>");
    column.intestazione2 = QStringLiteral("<none>");
    column.intestazione3 = QStringLiteral("<none>");
    // Set against the rows on purpose: no row holds the period, so writing back has to clear the
    // flag instead of keeping it.
    column.visualizzaTestoPeriodo = true;
    Page page(&column, nullptr);
    QVERIFY(page.LeggiDatiDialog());
    QVERIFY(!column.visualizzaTestoPeriodo);
    // The pick updates row and flag at once; no LeggiDatiDialog call comes before the check.
    Pick(Combo(page, 2), QStringLiteral("Period"));
    QVERIFY(column.visualizzaTestoPeriodo);
    Pick(Combo(page, 2), QStringLiteral("Text"));
    QVERIFY(!column.visualizzaTestoPeriodo);
    // A free text equal to a key is that key.
    Edit(page, 2)->setText(QStringLiteral("<period>"));
    QVERIFY(page.LeggiDatiDialog());
    QVERIFY(column.visualizzaTestoPeriodo);
    // The box still stands on Text after the write-back; reloading from the column is what turns
    // it to the Period entry.
    page.AggiornaDatiDialog();
    QCOMPARE(Combo(page, 2)->currentText(), QStringLiteral("Period"));
}

void TestColumnHeadersPage::options()
{
    ColonnaReport column;
    // The two options start with opposite values and are both reversed below, so mixing them up or
    // not writing them back would show.
    column.visibile = false;
    column.stampaSoloTotale = true;
    Page page(&column, nullptr);
    auto *visible = Child<QCheckBox>(&page, QStringLiteral("visibleCheckBox"));
    auto *total = Child<QCheckBox>(&page, QStringLiteral("onlyTotalCheckBox"));
    QVERIFY(!visible->isChecked());
    QVERIFY(total->isChecked());
    visible->setChecked(true);
    total->setChecked(false);
    QVERIFY(page.LeggiDatiDialog());
    QVERIFY(column.visibile);
    QVERIFY(!column.stampaSoloTotale);
}

// Supplies main for this test class; the moc file after it belongs to the Q_OBJECT class declared
// above.
QTEST_MAIN(TestColumnHeadersPage)
#include "tst_columnheaderspage.moc"
