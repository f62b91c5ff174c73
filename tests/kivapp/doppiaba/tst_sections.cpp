// Automatic sections of a chart of accounts without section codes: the codes from the group
// structure and the heading rows, the side headings, the question and the one undo step.

#include "columnids.h"
#include "doppiamsg.h"
#include "doppiatext.h"
#include "kivtest.h"
#include "readerfixture.h"
#include "scripteddialogs.h"
#include "stileriga.h"
#include "storiaundo.h"
#include "userdialogs.h"

#include <QMap>
#include <QTest>

#include <memory>

using namespace kiv::col;
using namespace readertest;

namespace {

TipoRiga Text(const char *description)
{
    return Row({{Accounts::Description, description}});
}

TipoRiga Account(const char *id, const char *bClass, const char *gr)
{
    return Row({{Accounts::Account, id}, {Accounts::BClass, bClass}, {Accounts::Gr, gr}});
}

TipoRiga Group(const char *id, const char *gr)
{
    if (*gr == '\0')
        return Row({{Accounts::Group, id}});
    return Row({{Accounts::Group, id}, {Accounts::Gr, gr}});
}

// The chart with the balance sheet first: two text rows, then the assets, the liabilities,
// the profit and loss with its expenses and income, the top group 0 last.
QVector<TipoRiga> BalanceFirstChart()
{
    return {Text("Balance sheet"),    Text("Assets"),
            Account("1000", "1", "100"), Group("100", "00"),
            Text("Liabilities"),      Account("2000", "2", "200"),
            Group("200", "00"),       Group("00", "0"),
            Text("Profit and loss"),  Text("Expenses"),
            Account("3000", "3", "300"), Group("300", "02"),
            Text("Income"),           Account("4000", "4", "400"),
            Group("400", "02"),       Group("02", "0"),
            Group("0", "")};
}

// The income statement first; the text row heading the assets follows its last group row.
QVector<TipoRiga> IncomeFirstChart()
{
    return {Text("Profit and loss"),  Text("Expenses"),
            Account("3000", "3", "300"), Group("300", "02"),
            Text("Income"),           Account("4000", "4", "400"),
            Group("400", "02"),       Group("02", "0"),
            Text("Assets"),           Account("1000", "1", "100"),
            Group("100", "00"),       Text("Liabilities"),
            Account("2000", "2", "200"), Group("200", "00"),
            Group("00", "0"),         Group("0", "")};
}

// Row index to section code, for the rows that have one.
QMap<int, QString> Sections(KDTabDati *table)
{
    QMap<int, QString> out;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const QString code = table->GetRighe().At(i).GetCampo(Base::Section);
        if (!code.isEmpty())
            out.insert(i, code);
    }
    return out;
}

} // namespace

class TestSections : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    // The question and the headings are the double-entry catalogue's entries.
    void catalogueTexts()
    {
        QVERIFY(m_globals->ok);
        QCOMPARE(ContBase::MissingSectionsQuestion().GetText(),
                 DoppiaMsg(DoppiaMsg::MANCANO_SEZIONI_AGGIUNGI).GetText());
        QCOMPARE(ContBase::MissingSectionsQuestion().GetMsgId(),
                 DoppiaMsg(DoppiaMsg::MANCANO_SEZIONI_AGGIUNGI).GetMsgId());
        QCOMPARE(ContBase::SideHeadingText(false).GetText(),
                 DoppiaText(DoppiaText::TXT_BILANCIO).GetText());
        QCOMPARE(ContBase::SideHeadingText(true).GetText(),
                 DoppiaText(DoppiaText::TXT_CONTOECONOMICO).GetText());
    }

    // Walking up from the top group: each text row takes the class of the accounts below it
    // (the pending code), a text row with nothing pending becomes a heading; nothing is
    // inserted and the cleaning keeps every code.
    void balanceFirstChart()
    {
        QVERIFY(m_globals->ok);
        Book book(100);
        KDTabDati *accounts = book.logic->GetTabConti();
        Book::SetRows(accounts, BalanceFirstChart());
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(kiv::UserDialogs::Yes, QStringLiteral("No sections in accounting plan"));
        QVERIFY(book.logic->AddMissingSections());
        QCOMPARE(accounts->GetRowCount(), 17);
        const QMap<int, QString> expected{{0, "*"}, {1, "1"}, {4, "2"},
                                          {8, "*"}, {9, "3"}, {12, "4"}};
        QCOMPARE(Sections(accounts), expected);
        QCOMPARE(dialogs.RemainingAnswers(), 0);
    }

    // The assets' heading below the income statement: above it an empty row and the bold
    // heading "Balance" are inserted (rows 8 and 9), so the assets' text row moves to 10.
    void incomeFirstGetsBalanceHeading()
    {
        QVERIFY(m_globals->ok);
        Book book(100);
        KDTabDati *accounts = book.logic->GetTabConti();
        Book::SetRows(accounts, IncomeFirstChart());
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(kiv::UserDialogs::Yes);
        QVERIFY(book.logic->AddMissingSections());
        QCOMPARE(accounts->GetRowCount(), 18);
        const QMap<int, QString> expected{{0, "*"}, {1, "3"}, {4, "4"},
                                          {9, "*"}, {10, "1"}, {13, "2"}};
        QCOMPARE(Sections(accounts), expected);
        QVERIFY(accounts->GetRighe().At(8).IsEmpty());
        const TipoRiga heading = accounts->GetRighe().At(9);
        QCOMPARE(heading.GetCampo(Accounts::Description), QStringLiteral("Balance"));
        QCOMPARE(heading.GetStile(), StileRiga::DefaultCode());
        QCOMPARE(accounts->GetRighe().At(10).GetCampo(Accounts::Description),
                 QStringLiteral("Assets"));
    }

    // No or Cancel change nothing; one undo step takes the whole change back.
    void answersAndUndo_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(kiv::UserDialogs::Yes);
        QTest::newRow("no") << int(kiv::UserDialogs::No);
        QTest::newRow("cancel") << int(kiv::UserDialogs::Cancel);
    }

    void answersAndUndo()
    {
        QFETCH(int, answer);
        QVERIFY(m_globals->ok);
        Book book(100);
        KDTabDati *accounts = book.logic->GetTabConti();
        Book::SetRows(accounts, IncomeFirstChart());
        const ListaRighe before = accounts->GetRighe();
        StoriaUndo &history = book.document->GetStoriaUndo();
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(answer);
        QCOMPARE(book.logic->AddMissingSections(), answer == kiv::UserDialogs::Yes);
        if (answer != kiv::UserDialogs::Yes) {
            QVERIFY(accounts->GetRighe() == before);
            return;
        }
        QVERIFY(accounts->GetRighe() != before);
        QVERIFY(book.document->IsModified());
        QVERIFY(history.Undo());
        QVERIFY(accounts->GetRighe() == before);
    }

    // A chart of accounts only, without a heading row, can take no section: after Yes the
    // chart is unchanged, the book is not marked for saving, no undo step is left, and the
    // answer says nothing was added.
    void chartWithoutHeadingsTakesNothing()
    {
        QVERIFY(m_globals->ok);
        Book book(100);
        KDTabDati *accounts = book.logic->GetTabConti();
        QVector<TipoRiga> chart;
        for (int i = 0; i < 4; ++i) {
            TipoRiga row;
            row.SetCampo(Accounts::Account, QString::number(1000 + i));
            row.SetCampo(Accounts::Description, QStringLiteral("Account %1").arg(i));
            row.SetCampo(Accounts::BClass, QString::number(i + 1));
            chart.append(row);
        }
        Book::SetRows(accounts, chart);
        const ListaRighe before = accounts->GetRighe();
        book.document->SetModified(false);
        StoriaUndo &history = book.document->GetStoriaUndo();
        const int steps = history.GetUndoCount();
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(kiv::UserDialogs::Yes);
        QVERIFY(!book.logic->AddMissingSections());
        QCOMPARE(dialogs.RemainingAnswers(), 0);
        QVERIFY(accounts->GetRighe() == before);
        QVERIFY(!book.document->IsModified());
        QCOMPARE(history.GetUndoCount(), steps);
    }

    // A chart with a code anywhere is left alone and nothing is asked.
    void existingCodeLeftAlone()
    {
        QVERIFY(m_globals->ok);
        Book book(100);
        KDTabDati *accounts = book.logic->GetTabConti();
        QVector<TipoRiga> chart = BalanceFirstChart();
        chart[14].SetCampo(Base::Section, QStringLiteral("01"));
        Book::SetRows(accounts, chart);
        const ListaRighe before = accounts->GetRighe();
        ScriptedDialogs dialogs;
        QVERIFY(!book.logic->AddMissingSections());
        QVERIFY(accounts->GetRighe() == before);
    }

private:
    std::unique_ptr<Globals> m_globals;
};

QTEST_MAIN(TestSections)

#include "tst_sections.moc"
