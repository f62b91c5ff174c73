// The XML form of a double-entry book's Transactions, written by the export driver after the
// accounting's recheck and read back with QXmlQuery, the engine the VAT reports query it with:
// the table's row count and the sum of its Amount column agree with the stored rows.
#include "kivtest.h"

#include "appglobals.h"
#include "archiviato.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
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

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestXmlPeerCheck)
#include "tst_xmlpeercheck.moc"
