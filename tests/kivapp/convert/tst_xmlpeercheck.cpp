// The XML form of a double-entry book's Transactions, written by the export driver after the
// accounting's recheck and read back with QXmlQuery, the engine the VAT reports query it with:
// the table's row count and the sum of its Amount column agree with the stored rows. The same
// generated book shows what the file information of a whole-document export describes.
#include "kivtest.h"

#include "appglobals.h"
#include "archiviato.h"
#include "bigledger.h"
#include "columnids.h"
#include "contdoppia.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdataunit.h"
#include "msgmgr.h"
#include "strufileinfo.h"
#include "strutabella.h"
#include "struvista.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlQuery>

class TestXmlPeerCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanupTestCase() { DeleteAppGlobals(); }

    void transactionsReadBack()
    {
        ContDoppia *book = bigledger::NewBook(77, 200);
        QVERIFY(book);
        KivCartella *document = book->GetDocument();
        KDTabDati *transactions = document->GetTabDati(103);
        QVERIFY(transactions);
        QCOMPARE(transactions->GetXmlName(), QStringLiteral("Transactions"));
        int amountColumn = 0;
        QVERIFY(transactions->GetStruttura().GetColonne().FindColumnByXmlName(
            QStringLiteral("Amount"), amountColumn, true));

        ArchiviaToSingolaTabella driver(transactions, 2);
        const QString path = m_dir.filePath(QStringLiteral("transactions.xml"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(driver.Esegui(file));
        }
        // The sum by hand, in cents, from the amounts the book holds after its recheck.
        qint64 cents = 0;
        int rows = 0;
        for (int row = 0; row < transactions->GetRowCount(); ++row) {
            ++rows;
            QString amount;
            transactions->GetCampo(row, amountColumn, amount);
            if (amount.isEmpty())
                continue;
            const bool negative = amount.startsWith(QLatin1Char('-'));
            const QStringList parts = amount.mid(negative ? 1 : 0).split(QLatin1Char('.'));
            const qint64 value = parts.at(0).toLongLong() * 100 +
                                 parts.value(1).leftJustified(2, QLatin1Char('0')).toLongLong();
            cents += negative ? -value : value;
        }
        QCOMPARE(rows, 200);

        QXmlQuery query;
        query.setQuery(
            QStringLiteral("let $t := doc('%1')/AC2/Table[@ID='Transactions'] "
                           "return (string(count($t/RowList/Row)), "
                           "string(xs:integer(sum($t/RowList/Row/Amount/xs:decimal(.)) * 100)))")
                .arg(QUrl::fromLocalFile(path).toString()));
        QStringList result;
        QVERIFY(query.evaluateTo(&result));
        QCOMPARE(result, (QStringList{QStringLiteral("200"), QString::number(cents)}));
        QVERIFY(cents != 0);
        ToolMgr::GetCartMgr()->Release(document, false);
    }

    // The file information of a whole-document export describes the book as the export writes
    // it: rechecked when the options ask for the recheck (and saying so), as it stands when
    // they do not. An account balance written over by hand shows which of the two it saw.
    void fileInformationFollowsTheRecheckOption_data()
    {
        QTest::addColumn<bool>("recheck");
        QTest::newRow("recheck asked") << true;
        QTest::newRow("book as it stands") << false;
    }
    void fileInformationFollowsTheRecheckOption()
    {
        QFETCH(bool, recheck);
        ContDoppia *book = bigledger::NewBook(78, 200);
        QVERIFY(book);
        book->RecheckAll();
        KivCartella *document = book->GetDocument();
        KDTabDati *accounts = document->GetTabDati(kiv::tab::Accounts);
        QVERIFY(accounts);
        int row = -1;
        QString balance;
        for (int i = 0; i < accounts->GetRowCount() && row < 0; ++i) {
            if (accounts->GetCampo(i, kiv::col::Accounts::Balance, balance) && !balance.isEmpty() &&
                balance != QLatin1String("1.00"))
                row = i;
        }
        QVERIFY(row >= 0);
        ListaRighe rows = accounts->GetRighe();
        rows.SetCampo(row, kiv::col::Accounts::Balance, QStringLiteral("1.00"));
        accounts->SetRighe(rows);

        ArchiviaToNormale driver(document, 2);
        driver.Opzioni()->ricalcolaTutto = recheck;
        QVERIFY(driver.Opzioni()->includiStat);
        {
            QFile file(m_dir.filePath(QStringLiteral("book.xml")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(driver.Esegui(file));
        }
        QString written;
        QVERIFY(accounts->GetCampo(row, kiv::col::Accounts::Balance, written));
        QCOMPARE(written, recheck ? balance : QStringLiteral("1.00"));
        KDTabDati *info = document->GetTabDati(KivDataUnit::ID_EXTRACT);
        QVERIFY(info);
        QString recalculated;
        for (int i = 0; i < info->GetRowCount(); ++i) {
            QString id;
            info->GetCampo(i, StruFileInfo::COL_ID_XML, id);
            if (id == QLatin1String("Recalculate"))
                info->GetCampo(i, StruFileInfo::COL_VALUE_XML, recalculated);
        }
        QCOMPARE(recalculated, recheck ? QStringLiteral("Yes") : QStringLiteral("No"));
        ToolMgr::GetCartMgr()->Release(document, false);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestXmlPeerCheck)
#include "tst_xmlpeercheck.moc"
