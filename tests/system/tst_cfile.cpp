// Joining, moving, splitting and shortening paths as documents store them: a backslash counts
// as a separator everywhere and every result is written with "/".
#include "kivtest.h"

#include "tipofile.h"

// Hands TipoFile's four static path helpers literal paths and compares the exact text that comes
// back. Each slot covers one helper with ordinary paths, with an empty argument and, for most,
// with backslashes. The slots share no state, so each can run alone and in any order.
class TestCFile : public QObject
{
    Q_OBJECT
private slots:
    void testAggiungiPath()
    {
        // With no name to add, the folder comes back without its closing slash.
        QCOMPARE(TipoFile::AggiungiPath(QStringLiteral(""), QStringLiteral("C:/Temp/")),
                 QStringLiteral("C:/Temp"));
        // An empty folder adds no separator: the name stays relative and does not become
        // "/test.ac2".
        QCOMPARE(TipoFile::AggiungiPath(QStringLiteral("test.ac2"), QStringLiteral("")),
                 QStringLiteral("test.ac2"));
        QCOMPARE(TipoFile::AggiungiPath(QStringLiteral("temp.ac2"), QStringLiteral("C:/Temp/")),
                 QStringLiteral("C:/Temp/temp.ac2"));
        QCOMPARE(TipoFile::AggiungiPath(QStringLiteral("temp.ac2"), QStringLiteral("C:\\Temp\\")),
                 QStringLiteral("C:/Temp/temp.ac2"));
    }

    void testCambiaPath()
    {
        QCOMPARE(TipoFile::CambiaPath(QStringLiteral(""), QStringLiteral("")), QString());
        QCOMPARE(TipoFile::CambiaPath(QStringLiteral("temp.ac2"), QStringLiteral("")),
                 QStringLiteral("temp.ac2"));
        // An empty new folder means "keep the old one", not "strip the folder".
        QCOMPARE(TipoFile::CambiaPath(QStringLiteral("C:/Temp/temp.ac2"), QStringLiteral("")),
                 QStringLiteral("C:/Temp/temp.ac2"));
        QCOMPARE(TipoFile::CambiaPath(QStringLiteral("C:/Temp/temp.ac2"),
                                      QStringLiteral("C:/Test")),
                 QStringLiteral("C:/Test/temp.ac2"));
        // Even when the folder stays, the mixed separators are rewritten.
        QCOMPARE(TipoFile::CambiaPath(QStringLiteral("C:/Temp\\temp.ac2"), QStringLiteral("")),
                 QStringLiteral("C:/Temp/temp.ac2"));
        QCOMPARE(TipoFile::CambiaPath(QStringLiteral("C:/Temp\\temp.ac2"),
                                      QStringLiteral("C:\\Test")),
                 QStringLiteral("C:/Test/temp.ac2"));
    }

    void testEstraiPath()
    {
        QCOMPARE(TipoFile::EstraiPath(QStringLiteral("")), QString());
        // A bare name has no folder part, and the answer is empty rather than "./".
        QCOMPARE(TipoFile::EstraiPath(QStringLiteral("temp.ac2")), QString());
        // The closing slash is part of the result, unlike the folder AggiungiPath gives back for
        // an empty name.
        QCOMPARE(TipoFile::EstraiPath(QStringLiteral("C:/Temp x1/temp.ac2")),
                 QStringLiteral("C:/Temp x1/"));
        QCOMPARE(TipoFile::EstraiPath(QStringLiteral("C:/Temp/temp.ac2")),
                 QStringLiteral("C:/Temp/"));
        QCOMPARE(TipoFile::EstraiPath(QStringLiteral("C:\\Temp\\temp.ac2")),
                 QStringLiteral("C:/Temp/"));
    }

    void testRimuoviPath()
    {
        QCOMPARE(TipoFile::RimuoviPath(QStringLiteral(""), QStringLiteral("")), QString());
        QCOMPARE(TipoFile::RimuoviPath(QStringLiteral("temp.ac2"), QStringLiteral("")),
                 QStringLiteral("temp.ac2"));
        // The slash after the folder is removed with it, although the folder argument has none.
        QCOMPARE(TipoFile::RimuoviPath(QStringLiteral("C:/Temp/temp.ac2"),
                                       QStringLiteral("C:/Temp")),
                 QStringLiteral("temp.ac2"));
        // "C:/Temp" and "C:/Test" share their first letters; a partial match must leave the path
        // whole.
        QCOMPARE(TipoFile::RimuoviPath(QStringLiteral("C:/Temp/temp.ac2"),
                                       QStringLiteral("C:/Test")),
                 QStringLiteral("C:/Temp/temp.ac2"));
        QCOMPARE(TipoFile::RimuoviPath(QStringLiteral("C:\\Temp\\temp.ac2"),
                                       QStringLiteral("C:\\Temp")),
                 QStringLiteral("temp.ac2"));
        QCOMPARE(TipoFile::RimuoviPath(QStringLiteral("C:\\Temp\\temp.ac2"),
                                       QStringLiteral("C:\\Test")),
                 QStringLiteral("C:/Temp/temp.ac2"));
    }
};

// Runs the class under a QCoreApplication, which is enough because no slot needs a window.
QTEST_GUILESS_MAIN(TestCFile)

#include "tst_cfile.moc"
