// Base32 text of bytes: RFC 4648's alphabet, but bits taken from the least significant end
// and no padding.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "base32.h"

class TestBase32 : public QObject
{
    Q_OBJECT
private slots:
    void testConstructorByteArray()
    {
        const char csData1[] = {'\xC9', '\x76', '\x96', '\x03', '\xAD'};
        const char csData2[] = {'\xC9', '\x76', '\x96', '\x03'};
        QCOMPARE(Base32::Encode(csData1, 5), QStringLiteral("JW5MZBUV"));
        QCOMPARE(Base32::Encode(csData2, 4), QStringLiteral("JW5MZBA"));
    }
};

// Lengths and boundaries the self-check leaves open.
class TestBase32Encode : public QObject
{
    Q_OBJECT
private slots:
    void encode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // 00: two symbols of value 0. FF: low five bits 31 ("7"), then the three high bits 7 ("H").
        QTest::newRow("one zero byte") << QByteArray(1, '\0') << QStringLiteral("AA");
        QTest::newRow("one FF byte") << QByteArray(1, '\xFF') << QStringLiteral("7H");
        // 01 02: value 0x0201 = 0b10_00000_00001 -> 1 (B), 16 (Q), 0 (A), 0 (A).
        QTest::newRow("two bytes, low bits first") << QByteArray("\x01\x02", 2)
                                                   << QStringLiteral("BQAA");
        // Forty one-bits fill eight symbols exactly: no rest symbol, no padding.
        QTest::newRow("five FF bytes") << QByteArray(5, '\xFF') << QStringLiteral("77777777");
        // 80 zero bits: sixteen "A"s; an internal zero byte does not end the input.
        QTest::newRow("ten zero bytes") << QByteArray(10, '\0') << QString(16, QLatin1Char('A'));
    }

    void encode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(Base32::Encode(bytes.constData(), bytes.size()), expected);
    }

    void emptyInput()
    {
        const char byte = '\xC9';
        QCOMPARE(Base32::Encode(nullptr, 5), QString());
        QCOMPARE(Base32::Encode(&byte, 0), QString());
        QCOMPARE(Base32::Encode(&byte, -1), QString());
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestBase32, TestBase32Encode>(argc, argv);
}

#include "tst_base32.moc"
