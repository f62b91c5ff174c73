// The account items of the file information that every accounting shares: counts of groups,
// accounts, balances and openings, and the chained hashes whose key differs between the
// double entry (class and currency) and the cash book (the class twice).
#include "contbasefixture.h"

#include "appglobals.h"
#include "columnids.h"
#include "kivtest.h"
#include "strufileinfo.h"
#include "tiporiga.h"

#include <QCryptographicHash>
#include <QTest>

using namespace kiv::col;

namespace {

using Cells = QVector<QPair<int, QString>>;

// MD5 of the UTF-16 code units, low byte first, as lower-case hexadecimal digits.
QString Md5(const QString &text)
{
    const QByteArray bytes(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

void Fill(KDTabDati *table, const QVector<Cells> &rows)
{
    ListaRighe list;
    for (const Cells &cells : rows) {
        TipoRiga row;
        for (const auto &cell : cells)
            row.SetCampo(cell.first, cell.second);
        list.AppendRiga(row, true);
    }
    table->SetRighe(list);
}

// The account items (after the table statistics) as id=value.
QStringList AccountItems(ContBase *logic, KDTabDati *table)
{
    StruFileInfo info(logic->GetDocument());
    logic->AddAccountsInfo(info, table);
    QStringList out;
    const ListaRighe &rows = info.GetRighe();
    bool started = false;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const QString id = rows.At(i).GetCampo(StruFileInfo::COL_ID_XML);
        started = started || id == QLatin1String("CountGroups");
        if (started)
            out << id + QLatin1Char('=') + rows.At(i).GetCampo(StruFileInfo::COL_VALUE_XML);
    }
    return out;
}

const Cells kAccount1000 = {{Accounts::Account, "1000"}, {Accounts::BClass, "1"},
                            {Accounts::Currency, "CHF"}, {Accounts::Opening, "10.00"},
                            {Accounts::Balance, "25.00"}, {Accounts::Gr, "1"}};
const Cells kAccount2000 = {{Accounts::Account, "2000"}, {Accounts::BClass, "2"},
                            {Accounts::Currency, "CHF"}, {Accounts::Balance, "-25.00"},
                            {Accounts::BalanceCurrency, "-25.00"}};
const Cells kGroup1 = {{Accounts::Group, "1"}, {Accounts::Balance, "25.00"}};

} // namespace

class TestContBaseFileInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init() { QVERIFY(CreateAppGlobals()); }
    void cleanup() { DeleteAppGlobals(); }

    // Double entry: key = account + class + currency.
    //   balance: H1 = MD5("1000" "1" "CHF" "25.00" ""), H2 = MD5(H1 "2000" "2" "CHF"
    //   "-25.00" "-25.00"); opening: MD5("1000" "1" "CHF" "10.00" "").
    // Cash book: key = account + class + class, no currency amounts.
    //   balance: H1 = MD5("1000" "1" "1" "25.00"), H2 = MD5(H1 "2000" "2" "2" "-25.00");
    //   opening: MD5("1000" "1" "1" "10.00").
    // The group row counts as a group; its balance is not an account's.
    void countsAndHashes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        const QString d1 = Md5("1000" "1" "CHF" "25.00");
        const QString c1 = Md5("1000" "1" "1" "25.00");
        QTest::newRow("double entry")
            << int(ContaDatiBase::KindDoubleEntry)
            << QStringList{"CountGroups=1", "CountAccounts=2", "CountAccountsBalance=2",
                           "HashAccountsBalance=" + Md5(d1 + "2000" "2" "CHF" "-25.00" "-25.00"),
                           "CountAccountsOpening=1",
                           "HashAccountsOpening=" + Md5("1000" "1" "CHF" "10.00")};
        QTest::newRow("cash book")
            << int(ContaDatiBase::KindCashBook)
            << QStringList{"CountGroups=1", "CountAccounts=2", "CountAccountsBalance=2",
                           "HashAccountsBalance=" + Md5(c1 + "2000" "2" "2" "-25.00"),
                           "CountAccountsOpening=1",
                           "HashAccountsOpening=" + Md5("1000" "1" "1" "10.00")};
    }
    void countsAndHashes()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, expected);
        TestAccounting::Kind options;
        options.accounting = kind;
        TestAccountingFile file(options);
        KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
        Fill(accounts, {kAccount1000, kGroup1, kAccount2000});
        QCOMPARE(AccountItems(file.logic, accounts), expected);
    }

    // Only groups: no account, both hashes 32 blanks. Categories (101) have no opening
    // items.
    void groupsOnlyAndCategories()
    {
        TestAccountingFile file;
        KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
        Fill(accounts, {kGroup1, {{Accounts::Group, "2"}}});
        const QString blanks(32, QLatin1Char(' '));
        QCOMPARE(AccountItems(file.logic, accounts),
                 QStringList({"CountGroups=2", "CountAccounts=0", "CountAccountsBalance=0",
                              "HashAccountsBalance=" + blanks, "CountAccountsOpening=0",
                              "HashAccountsOpening=" + blanks}));
        KDTabDati *categories = file.AddTable(kiv::tab::Categories);
        Fill(categories, {kAccount1000});
        QCOMPARE(AccountItems(file.logic, categories),
                 QStringList({"CountGroups=0", "CountAccounts=1", "CountAccountsBalance=1",
                              "HashAccountsBalance=" + Md5("1000" "1" "CHF" "25.00")}));
    }

    // Equal rows in equal order give equal hashes in two files; the same rows swapped do
    // not.
    void hashFollowsTheOrder()
    {
        TestAccountingFile first;
        TestAccountingFile second;
        KDTabDati *a = first.AddTable(kiv::tab::Accounts);
        KDTabDati *b = second.AddTable(kiv::tab::Accounts);
        Fill(a, {kAccount1000, kAccount2000});
        Fill(b, {kAccount1000, kAccount2000});
        QCOMPARE(AccountItems(first.logic, a), AccountItems(second.logic, b));
        Fill(b, {kAccount2000, kAccount1000});
        const QStringList swapped = AccountItems(second.logic, b);
        const QStringList original = AccountItems(first.logic, a);
        QCOMPARE(swapped.size(), original.size());
        QVERIFY(swapped.at(3) != original.at(3));
        QCOMPARE(swapped.at(5), original.at(5)); // one opening: its chain is the same
    }
};

QTEST_GUILESS_MAIN(TestContBaseFileInfo)
#include "tst_contbase_fileinfo.moc"
