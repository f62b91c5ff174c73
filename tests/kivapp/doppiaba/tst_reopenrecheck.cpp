// Opening a double-entry file rechecks it: saved with manual recalculation after an edit, its
// group totals are stale, and the opened document shows them recomputed (and counts as
// changed); a file whose values are current opens not modified.
#include "appglobals.h"
#include "columnids.h"
#include "contdoppia.h"
#include "cprogrversion.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "tipofile.h"
#include "tiporiga.h"

#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <utility>

using namespace kiv::col;

namespace {

using ReopenCells = std::initializer_list<std::pair<int, const char *>>;

TipoRiga ReopenRow(ReopenCells cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, QString::fromUtf8(cell.second));
    return row;
}

// Replaces the whole content of the table with the given rows, in their order.
void ReopenFill(KDTabDati *table, std::initializer_list<TipoRiga> rows)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    table->SetRighe(list);
}

// Looks only at the Group column, which the total rows fill; plain accounts name their group in Gr
// and are passed over. A missing group gives a readable text, so a failed comparison shows the
// cause.
QString GroupBalance(ContDoppia *logic, const char *group)
{
    const ListaRighe &rows = logic->GetTabConti()->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (rows.At(i).GetCampo(Accounts::Group) == QLatin1String(group))
            return rows.At(i).GetCampo(Accounts::Balance);
    }
    return QStringLiteral("(no group)");
}

// FindAccount writes the position into row. As above, a missing account gives a text that cannot
// be taken for a balance.
QString AccountBalance(ContDoppia *logic, const char *account)
{
    int row = -1;
    if (!logic->FindAccount(QLatin1String(account), row))
        return QStringLiteral("(no account)");
    return logic->GetTabConti()->GetRighe().At(row).GetCampo(Accounts::Balance);
}

// Cash 1000 and bank 1020 in the group 10, sales 3000 in the group 30. Sales of 1000.00 in
// cash and 150.00 to the bank, totals recalculated: group 10 at 1150.00. With manual
// recalculation the bank's 150.00 becomes 140.00: the account follows at once, the group
// stays at 1150.00. With current set, the totals are recalculated after the edit.
void GroupBook(ContDoppia *logic, bool current)
{
    // Gr ties an account to its group, and the row with the same value in Group receives the
    // total.
    ReopenFill(logic->GetTabConti(),
               {ReopenRow({{Accounts::Account, "1000"}, {Accounts::Description, "Cash"},
                           {Accounts::BClass, "1"}, {Accounts::Gr, "10"}}),
                ReopenRow({{Accounts::Account, "1020"}, {Accounts::Description, "Bank"},
                           {Accounts::BClass, "1"}, {Accounts::Gr, "10"}}),
                ReopenRow({{Accounts::Group, "10"}, {Accounts::Description, "Liquid"}}),
                ReopenRow({{Accounts::Account, "3000"}, {Accounts::Description, "Sales"},
                           {Accounts::BClass, "4"}, {Accounts::Gr, "30"}}),
                ReopenRow({{Accounts::Group, "30"}, {Accounts::Description, "Revenue"}})});
    // The accounts were replaced all at once, so their indexes are rebuilt before the transactions
    // that name them are entered.
    logic->RebuildAccountIndexes(true);
    ReopenFill(logic->GetTabMovimenti(),
               {ReopenRow({{Transactions::Date, "20260105"}, {Transactions::AccountDebit, "1000"},
                           {Transactions::AccountCredit, "3000"},
                           {Transactions::Amount, "1000.00"}}),
                ReopenRow({{Transactions::Date, "20260205"}, {Transactions::AccountDebit, "1020"},
                           {Transactions::AccountCredit, "3000"},
                           {Transactions::Amount, "150.00"}})});
    logic->RecheckAll();
    // Set only after the recheck and before the edit: the totals are first correct at 1150.00, and
    // the edit then leaves them behind.
    logic->DatiBaseConta().RicalcoloManuale = true;
    QString amount = QStringLiteral("140.00");
    logic->GetTabMovimenti()->SetCampo(1, Transactions::Amount, amount);
    // Group 10 becomes 1000.00 + 140.00 = 1140.00. Manual recalculation stays on in both cases, so
    // a file with current totals is still saved with that setting.
    if (current)
        logic->Recalculate();
}

} // namespace

class TestReopenRecheck : public QObject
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
        // Makes the double-entry logic available to the documents created or opened by the test,
        // which then cast their action to ContDoppia.
        RegisterContDoppia();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        // Replaces the registration made in init with an empty one, so that it does not outlive
        // the globals of this test.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    void staleFileRecomputedOnOpening()
    {
        const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("stale.ac2")));
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        {
            ParametriNuovoFile params(IdApplicazione(100, 100, 100));
            // The expected texts, such as "1150.00", are written with two decimals.
            params.decimaliImporti = 2;
            KivCartella *document = manager->CreaKivCartella(params, false);
            QVERIFY(document);
            auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
            QVERIFY(logic);
            GroupBook(logic, false);
            // These two checks prove that the file about to be saved is really stale: the account
            // has followed the edit and its group has not. Otherwise the test could pass without
            // any recheck.
            QCOMPARE(AccountBalance(logic, "1020"), QStringLiteral("140.00"));
            QCOMPARE(GroupBalance(logic, "10"), QStringLiteral("1150.00"));
            QVERIFY(FileCartella::SaveAs(*document, path, false, false));
            // The document is released before the file is opened, so what is checked next was read
            // from disk. The logic pointer belongs to the released document and is fetched again
            // from the opened one.
            manager->Release(document, false);
        }
        KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY(opened);
        auto *logic = qobject_cast<ContDoppia *>(opened->GetAction());
        QVERIFY(logic);
        // 1000.00 + 140.00 and 1000.00 + 140.00 of sales (credit: -1140.00).
        QCOMPARE(GroupBalance(logic, "10"), QStringLiteral("1140.00"));
        QCOMPARE(GroupBalance(logic, "30"), QStringLiteral("-1140.00"));
        // The recheck must also clear the mark for pending totals, and the document counts as
        // modified because its totals now differ from those in the file. The user's choice of
        // manual recalculation is kept.
        QVERIFY(!logic->GetDatiBaseConta().DeveRicalcolareTotali);
        QVERIFY(opened->IsModified());
        QVERIFY(logic->GetDatiBaseConta().RicalcoloManuale);

        // Saves the recomputed totals to the same path. The second opening finds nothing to
        // correct, so the document must not count as modified, although manual recalculation is
        // still on.
        QVERIFY(FileCartella::SaveAs(*opened, path, false, false));
        manager->Release(opened, false);
        opened = manager->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY(opened);
        logic = qobject_cast<ContDoppia *>(opened->GetAction());
        QVERIFY(logic);
        QCOMPARE(GroupBalance(logic, "10"), QStringLiteral("1140.00"));
        QVERIFY(!opened->IsModified());
        manager->Release(opened, false);
    }

    void currentFileOpensUnmodified()
    {
        const QString path =
            TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("current.ac2")));
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        {
            ParametriNuovoFile params(IdApplicazione(100, 100, 100));
            params.decimaliImporti = 2;
            KivCartella *document = manager->CreaKivCartella(params, false);
            QVERIFY(document);
            auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
            QVERIFY(logic);
            GroupBook(logic, true);
            // Confirms that the totals are current before saving, in contrast to the 1150.00 of
            // the stale file.
            QCOMPARE(GroupBalance(logic, "10"), QStringLiteral("1140.00"));
            QVERIFY(FileCartella::SaveAs(*document, path, false, false));
            manager->Release(document, false);
        }
        KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY(opened);
        auto *logic = qobject_cast<ContDoppia *>(opened->GetAction());
        QVERIFY(logic);
        QCOMPARE(GroupBalance(logic, "10"), QStringLiteral("1140.00"));
        QCOMPARE(AccountBalance(logic, "1020"), QStringLiteral("140.00"));
        // The file was saved with manual recalculation, so it may be rechecked on opening, but a
        // recheck that changes no value must not mark the document as modified.
        QVERIFY(!opened->IsModified());
        manager->Release(opened, false);
    }

    // Which opened files may hold stale values: those marked for a recheck or for totals,
    // kept with manual recalculation, or last written by another program or version. The
    // recheck of a file whose values are current changes nothing.
    void whichFilesAreRechecked_data()
    {
        QTest::addColumn<bool>("recheck");
        QTest::addColumn<bool>("totals");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("stale");
        // The running program's own version, so in the first four rows the writer gives no reason
        // for a recheck and only the marks decide.
        const QString self = GetProgramVersionString();
        QTest::newRow("this version, current") << false << false << false << self << false;
        QTest::newRow("marked for a recheck") << true << false << false << self << true;
        QTest::newRow("totals pending") << false << true << false << self << true;
        QTest::newRow("manual recalculation") << false << false << true << self << true;
        QTest::newRow("older version") << false << false << false << QStringLiteral("6.0.5")
                                       << true;
        QTest::newRow("no writer") << false << false << false << QString() << true;
    }
    void whichFilesAreRechecked()
    {
        QFETCH(bool, recheck);
        QFETCH(bool, totals);
        QFETCH(bool, manual);
        QFETCH(QString, writer);
        QFETCH(bool, stale);
        ParametriNuovoFile params(IdApplicazione(100, 100, 100));
        params.decimaliImporti = 2;
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        KivCartella *document = manager->CreaKivCartella(params, false);
        QVERIFY(document);
        auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
        QVERIFY(logic);
        // Has to come before the marks are set: it recalculates and leaves manual recalculation
        // on, which would spoil the case where all three are off.
        GroupBook(logic, true);
        ContaDatiBase &data = logic->DatiBaseConta();
        data.DeveRicalcolareTutto = recheck;
        data.DeveRicalcolareTotali = totals;
        data.RicalcoloManuale = manual;
        document->SetVersionLastSaved(writer);
        // Asked before the recheck, which clears the marks this answer depends on.
        QCOMPARE(logic->OpenedFileMayBeStale(), stale);
        // Every value is current: a recheck, where one runs, finds nothing to change.
        QVERIFY(!logic->RecheckAfterOpening());
        QCOMPARE(GroupBalance(logic, "10"), QStringLiteral("1140.00"));
        // The mark must be gone even when the recheck found no value to change, or the file would
        // be rechecked at each opening.
        QVERIFY(!logic->GetDatiBaseConta().DeveRicalcolareTutto);
        manager->Release(document, false);
    }

private:
    // Shared by all tests of the class and removed with its files at the end, so each test that
    // saves uses a file name of its own.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestReopenRecheck)

#include "tst_reopenrecheck.moc"
