// The exchange-rate catalogues: every entry with its key and exact English text, the ends of
// both tables, and the markers the rate suggestions fill.
#include "kivtest.h"

#include "cambimsg.h"
#include "cambitext.h"
#include "msgbase.h"

#include <QTest>

// Builds entries from plain numeric codes and compares what they report with fixed expectations. A
// data function lists the rows and the test after it rebuilds each entry through the common base
// class, so one test body serves both catalogues. Two further tests look at codes outside the
// tables and at filled placeholders. Since ids and wording are written out here in full, renaming
// a key or rewording a text must be done in this table as well.
class TestCambiCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void entries_data()
    {
        QTest::addColumn<bool>("message");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        // The key serves twice: as the name of the test row and, with the class name in front, as
        // the id the entry must report. The key DIVISANONTROVINSTORICO thus expects the id
        // CambiMsg::DIVISANONTROVINSTORICO.
        auto msg = [](int code, const char *key, const char *text) {
            QTest::newRow(key) << true << code
                               << QStringLiteral("CambiMsg::") + QString::fromLatin1(key)
                               << QString::fromLatin1(text);
        };
        auto txt = [](int code, const char *key, const char *text) {
            QTest::newRow(key) << false << code
                               << QStringLiteral("CambiText::") + QString::fromLatin1(key)
                               << QString::fromLatin1(text);
        };
        msg(0, "DIVISANONTROVINSTORICO", "Currency not found in the exchange rate history file");
        msg(1, "MOLTIPLICATOREDIVERSO", "Currency found but multiplier is different");
        msg(2, "CAMBIOCONDATA",
            "If the exchange rate has a date, this exchange rate is being used to fill out new "
            "transactions");
        msg(3, "MANCA_FILECAMBI", "File with currency list not found or not valid");
        msg(4, "CAMBINONCOMPATIBILI",
            "This file uses incompatible exchange rates.\n"
            "Some calculated amounts can differ from previous versions of the program.\n"
            "You have to correct the exchange rates manually.");
        msg(5, "MOLTNONCOMPATIBILE",
            "Possible incompatible indirect exchange rate when multiplier is greater than 1.0.");
        msg(6, "errCambioAperturaNonTrovato", "Exchange rate without date not found");
        msg(7, "wrnCambioDoppio", "Warning: exchange rate already exists");
        msg(8, "wrnCambioStoricoConMoltDiverso",
            "Warning: historical exchange rate with different multiplier");
        txt(0, "NUOVASERIE", "New exchange rate series");
        txt(1, "SCEGLIDATACAMBIO", "Select the desired date");
        txt(2, "ULTIMICAMBI", "Most recent exchange rates");
        txt(3, "CAMBIODATABELLA", "Table %1");
        txt(4, "CAMBIODATABELLAALLADATA", "Table %1 as %2");
    }

    void entries()
    {
        QFETCH(bool, message);
        QFETCH(int, code);
        QFETCH(QString, id);
        QFETCH(QString, text);
        // Both branches are converted to the base class because a conditional expression needs one
        // common type; the id and the source text are then read from that base object.
        const MsgBase entry = message ? MsgBase(CambiMsg(code)) : MsgBase(CambiText(code));
        QCOMPARE(entry.GetMsgId(), id);
        QCOMPARE(entry.GetSourceText(), text);
    }

    void endsOfTables()
    {
        // The highest message code is 8 and the highest text code is 4, so 9 and 5 are the first
        // codes past the ends. An entry added at the end of a table moves these limits.
        for (int code : {-1, 9, 100}) {
            QVERIFY2(CambiMsg(code).IsEmpty(), qPrintable(QString::number(code)));
            QCOMPARE(CambiMsg(code).GetMsgId(), QString());
        }
        for (int code : {-1, 5})
            QVERIFY2(CambiText(code).IsEmpty(), qPrintable(QString::number(code)));
    }

    void suggestionMarkers()
    {
        CambiText undated(CambiText::CAMBIODATABELLA);
        undated.AddArg(QStringLiteral("Exchange rates"));
        QCOMPARE(undated.GetText(), QStringLiteral("Table Exchange rates"));
        CambiText dated(CambiText::CAMBIODATABELLAALLADATA);
        // Arguments fill the markers in the order they are added, so the table name takes %1 and
        // the date %2.
        dated.AddArg(QStringLiteral("Exchange rates")).AddArg(QStringLiteral("31.01.2024"));
        QCOMPARE(dated.GetText(), QStringLiteral("Table Exchange rates as 31.01.2024"));
    }
};

QTEST_GUILESS_MAIN(TestCambiCatalogues)
#include "tst_cambicatalogues.moc"
