// Reading a data file one byte at a time must deliver every byte, in order, up to the end:
// the digest of what was read is compared with that of the file. The fixture holds every byte
// value, CR LF, a 0x1A and ends in a zero byte, which a text-mode or string-based read loses.
#include "kivtest.h"

#include "tipofile.h"

#include <QCryptographicHash>

class TestMd5 : public QObject
{
    Q_OBJECT
private slots:
    void testFile()
    {
        const QString fileName = TestSuite::Instance()->GetTestDataPath()
                                 + QStringLiteral("base/file_calcola_md5.ac2");
        TipoFile file(fileName);
        if (!file.Apri(0, false))
            QFAIL(QStringLiteral("Test file '%1' not found").arg(fileName).toUtf8().constData());

        QCryptographicHash hash(QCryptographicHash::Md5);
        quint8 byte = 0;
        while (file.LeggiByte(&byte))
            hash.addData(reinterpret_cast<const char *>(&byte), 1);
        const QString csMD5 = QString::fromLatin1(hash.result().toHex()).toUpper();
        // md5sum of tests/data/base/file_calcola_md5.ac2
        QCOMPARE(csMD5, QStringLiteral("82904AD789D69059558146F626DBE78F"));
    }
};

QTEST_GUILESS_MAIN(TestMd5)

#include "tst_md5.moc"
