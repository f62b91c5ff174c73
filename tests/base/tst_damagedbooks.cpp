// Books damaged in ways that keep every record readable: a row's section written twice, a
// row without its values, a table with its rows twice. Each is built from a small book saved
// by the program, and each must be refused: opened, it would show rows that were never
// booked, or rows emptied of their amounts, as if nothing were wrong.
#include "filecartella.h"
#include "kivcartella.h"
#include "kivtest.h"
#include "librogenerato.h"
#include "tipofile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QVector>

namespace {

// One record of a current-form file: where it starts and ends, its type and level.
struct Record
{
    int inizio = 0;
    int fine = 0;
    int tipo = 0;
    int livello = 0;
};

QVector<Record> Records(const QByteArray &bytes)
{
    QVector<Record> records;
    int pos = 100;
    const auto *b = reinterpret_cast<const quint8 *>(bytes.constData());
    while (pos + 10 <= bytes.size()) {
        Record r;
        r.inizio = pos;
        r.tipo = qint16(b[pos] | (b[pos + 1] << 8));
        r.livello = b[pos + 2];
        const qint32 lunghezza = qint32(b[pos + 4] | (b[pos + 5] << 8) | (b[pos + 6] << 16) |
                                        (quint32(b[pos + 7]) << 24));
        pos += 10 + (lunghezza > 0 ? 2 * lunghezza : 0);
        r.fine = pos;
        records << r;
    }
    return records;
}

// The bytes of the section opened by record i: the opener and every deeper record after it.
QPair<int, int> Sezione(const QVector<Record> &records, int i)
{
    int j = i + 1;
    while (j < records.size() && records.at(j).livello > records.at(i).livello)
        ++j;
    return {records.at(i).inizio, records.at(j - 1).fine};
}

// The index of the n-th record (from 0) of the type whose parent section is of type genitore.
int Trova(const QVector<Record> &records, int tipo, int genitore, int n = 0)
{
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i).tipo != tipo)
            continue;
        for (int k = i - 1; k >= 0; --k) {
            if (records.at(k).livello < records.at(i).livello) {
                if (records.at(k).tipo == genitore && n-- == 0)
                    return i;
                break;
            }
        }
    }
    return -1;
}

QByteArray LeggiBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ScriviBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

class TestDamagedBooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }
    void cleanup() { FileCartella::SetDecodificaParallela(-1); }

    void damageRefused_data();
    void damageRefused();

private:
    QTemporaryDir m_dir;
};

void TestDamagedBooks::damageRefused_data()
{
    QTest::addColumn<QString>("danno");
    QTest::addColumn<bool>("parallela"); // the rows decoded by the worker threads
    for (bool parallela : {false, true}) {
        const char *modo = parallela ? ", rows decoded by workers" : "";
        for (const char *danno :
             {"row written twice", "row without its values", "row's values written twice",
              "row's record 1 removed", "last row removed", "table's rows written twice",
              "memorized rows written twice", "document's list written twice"})
            QTest::newRow(qPrintable(QString::fromLatin1(danno) + QLatin1String(modo)))
                << QString::fromLatin1(danno) << parallela;
    }
}

// The book of 12 transactions reads back whole; each damage of it is refused.
void TestDamagedBooks::damageRefused()
{
    QFETCH(QString, danno);
    QFETCH(bool, parallela);
    // Every list of a row or more goes to the workers.
    FileCartella::SetDecodificaParallela(parallela ? 3 : 0, 1, 4);
    auto libro = librogenerato::Genera(7, 12);
    const QString nome = m_dir.filePath(QStringLiteral("book.ac2"));
    QVERIFY(FileCartella::ScriviFile(*libro, nome));
    const QByteArray bytes = LeggiBytes(nome);
    {
        const auto letto = librogenerato::Carica(nome);
        QVERIFY(letto);
        QCOMPARE(librogenerato::Righe(*letto), librogenerato::Righe(*libro));
    }

    // The table's sections: 1111 holds its row lists (1102), memorized rows first; a list
    // holds record 1 and its rows (1103), each with record 1 and the values in record 2.
    const QVector<Record> records = Records(bytes);
    QCOMPARE(records.last().fine, bytes.size());
    QByteArray danneggiato = bytes;
    const auto togli = [&danneggiato](QPair<int, int> parte) {
        danneggiato.remove(parte.first, parte.second - parte.first);
    };
    const auto raddoppia = [&danneggiato, &bytes](QPair<int, int> parte) {
        danneggiato.insert(parte.second, bytes.mid(parte.first, parte.second - parte.first));
    };
    // The transactions are the last table written.
    int liste = 0;
    while (Trova(records, 1102, 1111, liste) >= 0)
        ++liste;
    QVERIFY(liste >= 2);
    const int listaMemorizzate = Trova(records, 1102, 1111, liste - 2);
    const int listaRighe = Trova(records, 1102, 1111, liste - 1);
    QVERIFY(listaMemorizzate >= 0 && listaRighe >= 0);
    int riga = -1;
    for (int i = listaRighe + 1; i < records.size() && riga < 0; ++i) {
        if (records.at(i).tipo == 1103 &&
            records.at(i).livello == records.at(listaRighe).livello + 1)
            riga = i;
    }
    QVERIFY(riga >= 0);
    const Record &rec1 = records.at(riga + 1);
    const Record &rec2 = records.at(riga + 2);
    QCOMPARE(rec1.tipo, 1);
    QCOMPARE(rec2.tipo, 2);
    if (danno == QLatin1String("row written twice")) {
        raddoppia(Sezione(records, riga));
    } else if (danno == QLatin1String("row without its values")) {
        togli({rec2.inizio, rec2.fine});
    } else if (danno == QLatin1String("row's values written twice")) {
        raddoppia({rec2.inizio, rec2.fine});
    } else if (danno == QLatin1String("row's record 1 removed")) {
        togli({rec1.inizio, rec1.fine});
    } else if (danno == QLatin1String("last row removed")) {
        int ultima = riga;
        for (int i = riga; i < records.size() && records.at(i).livello >= records.at(riga).livello;
             ++i) {
            if (records.at(i).tipo == 1103 && records.at(i).livello == records.at(riga).livello)
                ultima = i;
        }
        togli(Sezione(records, ultima));
    } else if (danno == QLatin1String("table's rows written twice")) {
        raddoppia(Sezione(records, listaRighe));
    } else if (danno == QLatin1String("memorized rows written twice")) {
        raddoppia(Sezione(records, listaMemorizzate));
    } else {
        const int listaDocumento = Trova(records, 1102, 1102, 0);
        QVERIFY(listaDocumento >= 0);
        raddoppia(Sezione(records, listaDocumento));
    }
    QVERIFY(danneggiato != bytes);
    const QString rotto = m_dir.filePath(QStringLiteral("damaged.ac2"));
    QVERIFY(ScriviBytes(rotto, danneggiato));
    QVERIFY2(!librogenerato::Carica(rotto), qPrintable(danno));
}

QTEST_GUILESS_MAIN(TestDamagedBooks)

#include "tst_damagedbooks.moc"
