// Document types, next document numbers and recurring transactions of a double-entry book:
// the lists of the "DocType" and "Doc" cells, pasting a recurring transaction (numbering,
// dates, typed values, no lock, one undo step), the clean-up of the memorized-rows table,
// and a seeded run of pastes and undos whose postings must agree with a full recheck.
#include "columnids.h"
#include "readerfixture.h"

#include "appmsg.h"
#include "contamsg.h"
#include "contatext.h"
#include "kdtabdati.h"
#include "kivpairmodel.h"
#include "storiaundo.h"
#include "tiporiga.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace kiv::col;
using namespace readertest;

namespace {

// Each pair as "key|value".
QStringList Pairs(const KivPairModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.kivGetKey(i) + QLatin1Char('|') + model.kivGetValue(i);
    return out;
}

// Joins the two parts exactly as Pairs does, so that expected lists can be compared with its
// output. The separator has to stay the same in both.
QString P(const QString &key, const QString &value)
{
    return key + QLatin1Char('|') + value;
}

QStringList Keys(const KivPairModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.kivGetKey(i);
    return out;
}

// Counts the document's messages where both the id and the extra text match exactly. An empty
// extra therefore matches only messages that carry no extra text, and messages about two different
// codes are counted apart.
int CountMessages(KivCartella *document, const MsgBase &msg, const QString &extra)
{
    int count = 0;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds(document)) {
        const MsgMgrMessage m = messages->GetMessage(id);
        if (m.msgId == msg.GetMsgId() && m.extraText == extra)
            ++count;
    }
    return count;
}

// Keeps the rows in the order given. The order matters to the tests: the recurring codes are
// listed in it, and a numbering rule counts only for the code rows that follow it.
ListaRighe Memorized(const QVector<TipoRiga> &rows)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    return list;
}

// The recurring rent: a title row kept from a locked transaction, an office row without
// amount and a garage row.
QVector<TipoRiga> RentRows(bool titled)
{
    // The three rows write their code as "rent", " RENT " and "Rent", so they form one transaction
    // only if codes are compared without case and outer blanks. The lock cells and the system code
    // are there to be dropped by the paste.
    TipoRiga first = Row({{Transactions::Doc, "rent"},
                          {Transactions::Description, "Monthly rent"},
                          {Transactions::AccountDebit, "6000"},
                          {Transactions::AccountCredit, "1000"},
                          {Transactions::Amount, "1500.00"},
                          {Transactions::LockNumber, "7"},
                          {Transactions::LockProgressive, "0123456789abcdef"},
                          {Transactions::LockAmount, "1500.00"},
                          {Transactions::LockLine, "fedcba"},
                          {Base::SysCod, "X1"}});
    // One leading asterisk makes the row a title that is still pasted, without the asterisk. Two
    // asterisks, as in "**Head" further down, make a title with nothing to paste.
    if (titled)
        first.SetCampo(Transactions::Description, QStringLiteral("*Monthly rent"));
    // The protection is held apart from the lock cells, so a paste must drop both. pasteRent
    // checks each of them.
    first.SetProtezione(TipoRiga::PROT_BLOCCATA);
    // The office row has no amount, so it must take the one typed in the target row. The garage
    // row has its own, which must win over the typed one.
    return {first,
            Row({{Transactions::Doc, " RENT "},
                 {Transactions::Description, "Rent office"},
                 {Transactions::AccountDebit, "6010"},
                 {Transactions::AccountCredit, "1000"}}),
            Row({{Transactions::Doc, "Rent"},
                 {Transactions::Description, "Rent garage"},
                 {Transactions::AccountDebit, "6000"},
                 {Transactions::AccountCredit, "1000"},
                 {Transactions::Amount, "200.00"}})};
}

// The order is relied upon: pasteRent reads accounts 1000, 6000 and 6010 by their positions 0, 3
// and 4. A row added before the end would shift those checks.
QVector<TipoRiga> PlainChart()
{
    return {Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"}}),
            Row({{Accounts::Account, "2000"}, {Accounts::BClass, "2"}}),
            Row({{Accounts::Account, "3000"}, {Accounts::BClass, "4"}}),
            Row({{Accounts::Account, "6000"}, {Accounts::BClass, "3"}}),
            Row({{Accounts::Account, "6010"}, {Accounts::BClass, "3"}})};
}

QString Cell(const KDTabDati *table, int row, int column)
{
    QString text;
    table->GetCampo(row, column, text);
    return text;
}

// A snapshot of the values of all rows in table order, used to show that a refused paste or an
// undo leaves the table as it was. The protection of a row is checked separately where it matters.
QVector<ContCampo> Values(const KDTabDati *table)
{
    QVector<ContCampo> out;
    for (int i = 0; i < table->GetRowCount(); ++i)
        out.append(table->GetRighe().At(i).GetCampiValori());
    return out;
}

// Debit and credit are kept beside the balance because errors in them can cancel out: 10.00 too
// much on both sides leaves the balance right, but still changes this text.
QStringList Balances(const KDTabDati *accounts)
{
    QStringList out;
    for (int i = 0; i < accounts->GetRowCount(); ++i)
        out << Cell(accounts, i, Accounts::Account) + QLatin1Char('=') +
                   Cell(accounts, i, Accounts::Balance) + QLatin1Char('/') +
                   Cell(accounts, i, Accounts::Debit) + QLatin1Char('/') +
                   Cell(accounts, i, Accounts::Credit);
    return out;
}

} // namespace

// Each test function builds its own Book as a local variable, so no rows, messages or undo steps
// pass from one test to the next.
class TestRecurring : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init and cleanup around each test function and each data row. The Book is local
    // to the test function, so it is destroyed before cleanup destroys the globals it was created
    // under.
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    void documentTypes_data();
    void documentTypes();
    void docListNumbersThenRecurringCodes();
    void titledCodeIsListedOnce();
    void pasteRent();
    void pasteRent_undoIsOneStep();
    void numberingRule_data();
    void numberingRule();
    void unknownCodeChangesNothing();
    void emptyCodeGivesNextNumber();
    void lockedRowIsNeverReplaced();
    void memorizedRowKeepsNoLockOrComputedValue();
    void randomPastesAgreeWithRecheck_data();
    void randomPastesAgreeWithRecheck();

private:
    std::unique_ptr<Globals> m_globals;
};

void TestRecurring::documentTypes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("firstText");
    // All eight keys must come back in this order, while only the text of the first one is
    // compared.
    QTest::newRow("codes beginning with 1")
        << "1" << QStringList{"10", "11", "12", "13", "14", "15", "16", "19"}
        << "Invoice to client";
    // No code begins with it: the types whose text contains it, sorted by code.
    QTest::newRow("text") << "supplier"
                          << QStringList{"20", "21", "22", "23", "24", "25", "26", "29"}
                          << "Invoice supplier";
    // Matches neither a code nor a text, so the list must stay empty instead of falling back to
    // all types.
    QTest::newRow("nothing") << "zzz" << QStringList{} << QString();
}

void TestRecurring::documentTypes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, keys);
    QFETCH(QString, firstText);
    Book book(100);
    QVERIFY(book.logic);
    KivPairModel model;
    book.logic->HandleCellHook(kiv::tab::Transactions, 0, Transactions::DocType, typed,
                               typed.size(), true, &model);
    QCOMPARE(Keys(model), keys);
    // With no match there is no pair 0 to read.
    if (!keys.isEmpty())
        QCOMPARE(model.kivGetValue(0), firstText);
}

void TestRecurring::docListNumbersThenRecurringCodes()
{
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    // 12 and 15 share the empty prefix, so they must give one proposal, 16, and not two. The zero
    // in V01 checks that the width is kept: V02, not V2.
    Book::SetRows(moves, {Row({{Transactions::Doc, "12"}}), Row({{Transactions::Doc, "15"}}),
                          Row({{Transactions::Doc, "V01"}}), Row({{Transactions::Doc, "B-2"}})});
    QVector<TipoRiga> memorized = RentRows(true);
    // The rule is written in lower case here and in other spellings in numberingRule, so it must
    // be recognised whatever its case.
    memorized.prepend(Row({{Transactions::Doc, "docnum"}, {Transactions::Description, "INV"}}));
    memorized.append(Row({{Transactions::Doc, "VISA"}, {Transactions::Description, "Visa fee"}}));
    moves->SetRigheMemorizzate(Memorized(memorized));

    const QString automatic = ContaText(ContaText::TXT_INS_NUMPROGRESSIVO).GetText();
    // The expected pairs below are built from this same text, so they would agree in any language.
    // This check pins the actual wording.
    QCOMPARE(automatic, QStringLiteral("Automatic progressive number"));
    KivPairModel model;
    // Row 4 is the one just after the four filled rows, and the typed text is empty, so nothing is
    // filtered out.
    book.logic->HandleCellHook(kiv::tab::Transactions, 4, Transactions::Doc, QString(), 0, true,
                               &model);
    // The highest value of each series (prefix "", "B-", "V") plus one, then the codes in
    // the order of the memorized rows; the numbering rule is no code.
    const QStringList all = {P("16", automatic), P("B-3", automatic), P("V02", automatic),
                             P("RENT", "*Monthly rent"), P("VISA", "Visa fee")};
    QCOMPARE(Pairs(model), all);
    // Flag 1 tells the two kinds of entry apart: pair 0 is a proposed number and does not have it,
    // pair 3 is the first recurring code and does.
    QVERIFY(!model.kivTestFlag(0, 1));
    QVERIFY(model.kivTestFlag(3, 1));

    model.kivClear();
    // The typed "v" filters numbers and codes alike, without regard to case: V02 and VISA begin
    // with it, while 16, B-3 and RENT drop out.
    book.logic->HandleCellHook(kiv::tab::Transactions, 4, Transactions::Doc, QStringLiteral("v"), 1,
                               true, &model);
    QCOMPARE(Pairs(model), (QStringList{P("V02", automatic), P("VISA", "Visa fee")}));

    // The protocol number proposes numbers only, of its own column.
    model.kivClear();
    book.logic->HandleCellHook(kiv::tab::Transactions, 4, Transactions::DocProtocol, QString(), 0,
                               true, &model);
    // None of the rows has a protocol number, so there is no series to continue. Neither the
    // numbers of the Doc column nor the memorized codes may appear instead.
    QCOMPARE(model.rowCount(), 0);
}

void TestRecurring::titledCodeIsListedOnce()
{
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    KivPairModel model;
    moves->SetRigheMemorizzate(Memorized(RentRows(true)));
    // Called directly and not through the cell hook, so no proposed numbers mix with the codes.
    // The title row stands for its whole transaction, and the two rows below it are not listed.
    book.logic->AddSmartFillRecurring(QStringLiteral("re"), true, &model);
    QCOMPARE(Pairs(model), (QStringList{P("RENT", "*Monthly rent")}));

    model.kivClear();
    moves->SetRigheMemorizzate(Memorized(RentRows(false)));
    // Without a title each row of the code is listed with its own description, so the same key
    // comes three times, always trimmed and in upper case.
    book.logic->AddSmartFillRecurring(QStringLiteral("RE"), true, &model);
    QCOMPARE(Pairs(model), (QStringList{P("RENT", "Monthly rent"), P("RENT", "Rent office"),
                                        P("RENT", "Rent garage")}));
}

void TestRecurring::pasteRent()
{
    Book book(100);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabConti(), PlainChart());
    KDTabDati *moves = book.logic->GetTabMovimenti();
    // Row 4 is the target and holds what the user typed before choosing the code. The rows above
    // offer three series to choose from, and LAST shows whether the rows below are moved or
    // overwritten.
    Book::SetRows(moves, {Row({{Transactions::Doc, "V01"}}), Row({{Transactions::Doc, "15"}}),
                          Row({{Transactions::Doc, "B-2"}}), Row({}),
                          Row({{Transactions::Date, "20260301"},
                               {Transactions::Amount, "100.00"},
                               {Transactions::Notes, "typed"}}),
                          Row({{Transactions::Doc, "LAST"}})});
    moves->SetRigheMemorizzate(Memorized(RentRows(true)));
    // Brings the balances up to date before the paste. No recheck follows it, so the balances
    // checked at the end come from the paste itself.
    book.logic->RecheckAll();

    QVERIFY(book.logic->PasteRecurringTransaction(moves, 4, QStringLiteral(" rent ")));
    // The target is replaced by the first pasted row and two more are inserted: 6 - 1 + 3 = 8.
    QCOMPARE(moves->GetRowCount(), 8);
    // Nearest number above row 4 is B-2 (row 3 has none): the next of that series.
    const QStringList descriptions = {"Monthly rent", "Rent office", "Rent garage"};
    // 1500.00 and 200.00 are memorized and win over the typed amount. The typed 100.00 survives
    // only in the office row, which has none of its own.
    const QStringList amounts = {"1500.00", "100.00", "200.00"};
    for (int i = 0; i < 3; ++i) {
        const int at = 4 + i;
        const TipoRiga &row = moves->GetRighe().At(at);
        // The date and the notes typed in the target row have to reach all three rows, not just
        // the first.
        QCOMPARE(row.GetCampo(Transactions::Date), QStringLiteral("20260301"));
        QCOMPARE(row.GetCampo(Transactions::Doc), QStringLiteral("B-3"));
        QCOMPARE(row.GetCampo(Transactions::Description), descriptions.at(i));
        QCOMPARE(row.GetCampo(Transactions::Amount), amounts.at(i));
        QCOMPARE(row.GetCampo(Transactions::Notes), QStringLiteral("typed"));
        QCOMPARE(row.GetProtezione(), int(TipoRiga::PROT_NESSUNA));
        // These cells must be absent, not merely empty, hence HasCampo instead of a comparison of
        // the text.
        for (const int column : {Transactions::LockNumber, Transactions::LockProgressive,
                                 Transactions::LockAmount, Transactions::LockLine, Base::SysCod})
            QVERIFY2(!row.HasCampo(column), qPrintable(QString::number(column)));
    }
    // Formerly row 5, moved down by the two inserted rows.
    QCOMPARE(Cell(moves, 7, Transactions::Doc), QStringLiteral("LAST"));
    // Postings: 6000 takes 1500 + 200, 6010 takes 100, 1000 gives 1800.
    KDTabDati *accounts = book.logic->GetTabConti();
    // What an account gives shows as a negative balance. The three balances add up to zero:
    // -1800.00 + 1700.00 + 100.00.
    QCOMPARE(Cell(accounts, 0, Accounts::Balance), QStringLiteral("-1800.00"));
    QCOMPARE(Cell(accounts, 3, Accounts::Balance), QStringLiteral("1700.00"));
    QCOMPARE(Cell(accounts, 4, Accounts::Balance), QStringLiteral("100.00"));
}

void TestRecurring::pasteRent_undoIsOneStep()
{
    Book book(100);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabConti(), PlainChart());
    KDTabDati *moves = book.logic->GetTabMovimenti();
    // The complete first row gives accounts 1000 and 3000 a balance before the paste, so the undo
    // has to bring back real values and not just blank cells.
    Book::SetRows(moves, {Row({{Transactions::Doc, "15"},
                               {Transactions::AccountDebit, "1000"},
                               {Transactions::AccountCredit, "3000"},
                               {Transactions::Amount, "50.00"}}),
                          Row({{Transactions::Date, "20260301"}})});
    moves->SetRigheMemorizzate(Memorized(RentRows(true)));
    book.logic->RecheckAll();
    const QVector<ContCampo> rowsBefore = Values(moves);
    const QStringList balancesBefore = Balances(book.logic->GetTabConti());
    StoriaUndo &history = book.document->GetStoriaUndo();
    // Without recording, the step count compared below would say nothing about the paste.
    QVERIFY(history.IsRecording());
    const int steps = history.GetUndoCount();

    QVERIFY(book.logic->PasteRecurringTransaction(moves, 1, QStringLiteral("RENT")));
    QCOMPARE(Cell(moves, 1, Transactions::Doc), QStringLiteral("16"));
    // The paste replaces one row and inserts two, yet the user must be able to take it back with a
    // single undo. The count is relative to the one taken after the setup.
    QCOMPARE(history.GetUndoCount(), steps + 1);
    QVERIFY(history.Undo());
    QCOMPARE(Values(moves), rowsBefore);
    QCOMPARE(Balances(book.logic->GetTabConti()), balancesBefore);
    QVERIFY(history.Redo());
    // Two rows, less the target, plus three pasted ones. The garage row must be the last again
    // after the redo.
    QCOMPARE(moves->GetRowCount(), 4);
    QCOMPARE(Cell(moves, 3, Transactions::Description), QStringLiteral("Rent garage"));
}

void TestRecurring::numberingRule_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("expected");
    // The rule "0" asks for no number at all, so the Doc cells of the pasted rows stay empty even
    // though there are numbers above that could be continued.
    QTest::newRow("no number") << "0" << QString();
    // No row has a number with this prefix, so the series starts at 1.
    QTest::newRow("new series") << "INV"
                                << "INV1";
    // The rule decides the series: A7 becomes A8, although 12 stands nearer to the target row and
    // would be continued without a rule.
    QTest::newRow("existing series") << "A"
                                     << "A8";
}

void TestRecurring::numberingRule()
{
    QFETCH(QString, rule);
    QFETCH(QString, expected);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves,
                  {Row({{Transactions::Doc, "A7"}}), Row({{Transactions::Doc, "12"}}), Row({})});
    QVector<TipoRiga> memorized = RentRows(true);
    // This first rule, "x", must be overruled by the one inserted after it. If it counted, none of
    // the expected values would come out.
    memorized.prepend(Row({{Transactions::Doc, "DocNum"}, {Transactions::Description, "x"}}));
    // The last rule before the first row of the code counts.
    memorized.insert(1, Row({{Transactions::Doc, "DOCNUM"}}));
    memorized[1].SetCampo(Transactions::Description, rule);
    moves->SetRigheMemorizzate(Memorized(memorized));
    QVERIFY(book.logic->PasteRecurringTransaction(moves, 2, QStringLiteral("rent")));
    // The three rows of one transaction share one number, so it must not advance from row to row.
    for (int i = 2; i < 5; ++i)
        QCOMPARE(Cell(moves, i, Transactions::Doc), expected);
}

void TestRecurring::unknownCodeChangesNothing()
{
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, {Row({{Transactions::Doc, "1"}}), Row({})});
    QVector<TipoRiga> memorized = RentRows(true);
    // A code whose rows are all titles has nothing to paste either.
    memorized.append(Row({{Transactions::Doc, "HEAD"}, {Transactions::Description, "**Head"}}));
    moves->SetRigheMemorizzate(Memorized(memorized));
    const QVector<ContCampo> before = Values(moves);
    const int steps = book.document->GetStoriaUndo().GetUndoCount();
    // The first code does not exist and the second has only a title. Both must fail with the same
    // message, and since its extra text is the code in upper case, each is counted once.
    for (const QString &code : {QStringLiteral("lease"), QStringLiteral("HEAD")}) {
        QVERIFY(!book.logic->PasteRecurringTransaction(moves, 1, code));
        QCOMPARE(CountMessages(book.document, ContaMsg(ContaMsg::MOVRICORRENTINONTROVATI),
                               code.toUpper()),
                 1);
    }
    // A refused paste must leave neither a changed cell nor an empty undo step behind.
    QCOMPARE(Values(moves), before);
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), steps);
}

void TestRecurring::emptyCodeGivesNextNumber()
{
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, {Row({{Transactions::Doc, "B9"}}), Row({})});
    // Blanks alone count as an empty code: no recurring transaction is looked up and no row is
    // inserted, the target just gets the next number. B9 to B10 also checks that the number can
    // gain a digit.
    QVERIFY(book.logic->PasteRecurringTransaction(moves, 1, QStringLiteral("  ")));
    QCOMPARE(moves->GetRowCount(), 2);
    QCOMPARE(Cell(moves, 1, Transactions::Doc), QStringLiteral("B10"));
}

void TestRecurring::lockedRowIsNeverReplaced()
{
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    TipoRiga locked = Row({{Transactions::Date, "20260105"},
                           {Transactions::Doc, "7"},
                           {Transactions::LockNumber, "1"}});
    locked.SetProtezione(TipoRiga::PROT_BLOCCATA);
    Book::SetRows(moves, {locked});
    moves->SetRigheMemorizzate(Memorized(RentRows(true)));
    const QVector<ContCampo> before = Values(moves);
    // Both ways of writing to the row are tried: replacing it with a recurring transaction, and
    // only giving it a number. Each must be refused.
    for (const QString &code : {QStringLiteral("RENT"), QString()})
        QVERIFY(!book.logic->PasteRecurringTransaction(moves, 0, code));
    QCOMPARE(Values(moves), before);
    QCOMPARE(moves->GetRighe().At(0).GetProtezione(), int(TipoRiga::PROT_BLOCCATA));
    // One message for each refused call, both without extra text.
    QCOMPARE(CountMessages(book.document, AppMsg(AppMsg::ERR_RIGHEPROT), QString()), 2);
}

void TestRecurring::memorizedRowKeepsNoLockOrComputedValue()
{
    Book book(130);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, {Row({{Transactions::Date, "20260105"},
                               {Transactions::AccountDebit, "1000"},
                               {Transactions::AccountCredit, "2000"},
                               {Transactions::Amount, "10.00"}})});
    // Fills the computed cells of the row. Without them the check that they are removed would have
    // nothing to test.
    book.logic->RecheckAll();
    TipoRiga locked = moves->GetRighe().At(0);
    locked.SetCampo(Transactions::LockNumber, QStringLiteral("1"));
    locked.SetCampo(Transactions::LockProgressive, QStringLiteral("abc"));
    locked.SetCampo(Transactions::LockAmount, QStringLiteral("10.00"));
    locked.SetCampo(Transactions::LockLine, QStringLiteral("def"));
    locked.SetProtezione(TipoRiga::PROT_BLOCCATA);
    // Guards the loop below, which would pass just as well on a row that never held a computed
    // value.
    QVERIFY2(locked.HasCampo(Transactions::DebitAmountRegistered), "a computed value to remove");

    KDTabDati *memorized = book.document->OpenMemorizedTable(kiv::tab::Transactions);
    QVERIFY(memorized);
    QVERIFY(book.logic->IsTransactionsMemorizedRows(memorized->GetId()));
    // A change of the whole row is what starts the clean-up of the memorized table.
    QVERIFY(memorized->SetRiga(0, locked));
    const TipoRiga &stored = memorized->GetRighe().At(0);
    const StruVista &columns = memorized->GetStruttura().GetColonne();
    // Goes through the table structure instead of naming the columns, so a protected column added
    // later in the range 1000 to 1999 is covered without changing the test.
    for (int i = 0; i < columns.GetCount(); ++i) {
        const TipoDefCampo &column = columns.At(i);
        if (column.SystemProtected && column.Number >= 1000 && column.Number <= 1999)
            QVERIFY2(!stored.HasCampo(column.Number), qPrintable(QString::number(column.Number)));
    }
    QCOMPARE(stored.GetProtezione(), int(TipoRiga::PROT_NESSUNA));
    // What the user typed has to survive the clean-up, the date included.
    QCOMPARE(stored.GetCampo(Transactions::AccountDebit), QStringLiteral("1000"));
    QCOMPARE(stored.GetCampo(Transactions::Amount), QStringLiteral("10.00"));
    QCOMPARE(stored.GetCampo(Transactions::Date), QStringLiteral("20260105"));

    // A single cell edit is no whole-row change and keeps what it finds.
    TipoRiga again = memorized->GetRighe().At(0);
    again.SetCampo(Transactions::LockLine, QStringLiteral("def"));
    ListaRighe rows = memorized->GetRighe();
    rows.SetRiga(0, again);
    // Puts a lock value back by setting the whole list, which must not remove it: the last check
    // expects to find it there after the cell edit.
    memorized->SetRighe(rows);
    QString text = QStringLiteral("Rent");
    QVERIFY(memorized->SetCampo(0, Transactions::Description, text));
    QCOMPARE(memorized->GetRighe().At(0).GetCampo(Transactions::LockLine), QStringLiteral("def"));
}

void TestRecurring::randomPastesAgreeWithRecheck_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("seed");
    // The seeds are fixed so that a failure can be repeated. The suffix u is needed because QtTest
    // requires the type of the value to match that of the column, here unsigned.
    QTest::newRow("plain") << 100 << 20261214u;
    QTest::newRow("plain, other seed") << 100 << 11u;
    QTest::newRow("VAT") << 110 << 20261214u;
}

void TestRecurring::randomPastesAgreeWithRecheck()
{
    QFETCH(int, kind);
    QFETCH(unsigned, seed);
    Book book(kind);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabConti(), PlainChart());
    KDTabDati *accounts = book.logic->GetTabConti();
    KDTabDati *moves = book.logic->GetTabMovimenti();
    // One generator supplies all random choices in turn, so adding, removing or moving a draw
    // changes everything that follows for the same seed.
    QRandomGenerator random(seed);
    const QStringList ids = {"1000", "2000", "3000", "6000", "6010"};
    // Draws 1 to 99999 hundredths, so amounts go from 0.01 to 999.99 and are never zero: 12345
    // gives "123.45".
    const auto amount = [&random]() {
        return QString::number(random.bounded(1, 100000) / 100.0, 'f', 2);
    };
    // Five recurring codes of one to three complete rows each (both accounts, one amount).
    QVector<TipoRiga> memorized;
    for (int code = 0; code < 5; ++code) {
        // The upper bound is excluded, so this gives one, two or three rows.
        const int count = random.bounded(1, 4);
        for (int r = 0; r < count; ++r) {
            TipoRiga row;
            row.SetCampo(Transactions::Doc, QStringLiteral("R%1").arg(code));
            row.SetCampo(Transactions::Description,
                         QStringLiteral("Recurring %1.%2").arg(code).arg(r));
            // Both draws may give the same account. The row then adds the amount to both its
            // sides, and the book still balances.
            row.SetCampo(Transactions::AccountDebit, ids.at(random.bounded(ids.size())));
            row.SetCampo(Transactions::AccountCredit, ids.at(random.bounded(ids.size())));
            row.SetCampo(Transactions::Amount, amount());
            // About one row in four carries a lock number, so that the check after the run has
            // something to catch.
            if (random.bounded(4) == 0)
                row.SetCampo(Transactions::LockNumber, QString::number(code + 1));
            memorized.append(row);
        }
    }
    moves->SetRigheMemorizzate(Memorized(memorized));
    QVector<TipoRiga> start;
    for (int i = 0; i < 6; ++i)
        start.append(Row({{Transactions::Date, "20260110"},
                          {Transactions::AccountDebit, "1000"},
                          {Transactions::AccountCredit, "3000"},
                          {Transactions::Amount, "10.00"}}));
    start.append(Row({}));
    Book::SetRows(moves, start);
    // The snapshots are taken after this recheck, so they hold the computed values as well, and
    // the final undos must restore those too.
    book.logic->RecheckAll();
    const QVector<ContCampo> startRows = Values(moves);
    const QStringList startBalances = Balances(accounts);

    StoriaUndo &history = book.document->GetStoriaUndo();
    // The run has 24 steps at most, below this limit, so no paste is pushed out of the history and
    // all of them can be undone at the end.
    history.SetMaxUndo(30);
    for (int step = 0; step < 24; ++step) {
        // The draw stands first in the condition, so it is used up even when there is nothing to
        // undo.
        if (random.bounded(4) == 0 && history.GetUndoCount() > 0) {
            QVERIFY(history.Undo());
            continue;
        }
        // The target may be one of the starting rows, an empty row or a row pasted earlier. In the
        // first and last case the posting it held must be taken off its accounts.
        const int at = random.bounded(moves->GetRowCount());
        const QString code = QStringLiteral("r%1").arg(random.bounded(5));
        // All five codes exist and no row is locked, so no paste may be refused. The message gives
        // what is needed to find the failing step again.
        QVERIFY2(book.logic->PasteRecurringTransaction(moves, at, code),
                 qPrintable(QStringLiteral("seed %1 step %2").arg(seed).arg(step)));
    }
    book.logic->Recalculate();
    // Every pasted row is complete: the book stays balanced, and no row is locked.
    QVERIFY2(book.logic->GetDatiBaseConta().DifferenzaDareAvere.isEmpty(),
             qPrintable(book.logic->GetDatiBaseConta().DifferenzaDareAvere));
    for (int i = 0; i < moves->GetRowCount(); ++i) {
        QVERIFY(!moves->GetRighe().At(i).HasCampo(Transactions::LockNumber));
        QVERIFY(moves->GetRighe().At(i).GetProtezione() != TipoRiga::PROT_BLOCCATA);
    }
    // Must be read before the recheck, which computes the balances anew and would hide an error
    // left by the single pastes and undos.
    const QStringList incremental = Balances(accounts);
    book.logic->RecheckAll();
    QCOMPARE(Balances(accounts), incremental);

    // Undoing what is left of the run must lead back to the starting rows and balances, whatever
    // mixture of pastes and undos came before.
    while (history.GetUndoCount() > 0)
        QVERIFY(history.Undo());
    book.logic->Recalculate();
    QCOMPARE(Values(moves), startRows);
    QCOMPARE(Balances(accounts), startBalances);
}

// Runs without a graphical interface. The moc file is included below because a class with Q_OBJECT
// defined in a source file needs its generated code there.
QTEST_GUILESS_MAIN(TestRecurring)
#include "tst_recurring.moc"
