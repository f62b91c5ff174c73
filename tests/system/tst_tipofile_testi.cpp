// Values read back from record payloads: equal short texts read from a file may share one
// text, and that must never show. Seeded rows of repeated and distinct texts (empty, long,
// beyond Latin-1, holding a zero unit), written as packed payloads, plain or complemented, in
// rising column order or not, are read back and compared cell for cell with a plain model;
// then every row is written to, in the container and through a copy of its texts, and every
// other row must still read as before.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "contcampo.h"
#include "tipofile.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <map>
#include <utility>
#include <vector>

namespace {

using Modello = std::map<int, QString>;

// One row as written: its entries in the order they are packed, and whether the payload is
// stored complemented.
struct RigaScritta
{
    std::vector<std::pair<int, QString>> voci;
    bool inverti = false;
};

QString TestoCasuale(QRandomGenerator &random, int lunghezza)
{
    QString text;
    for (int i = 0; i < lunghezza; ++i)
        text.append(QChar(ushort('a' + random.bounded(26))));
    return text;
}

// Texts a book repeats (dates, account ids, currencies, small codes) beside texts seen once.
QString Valore(QRandomGenerator &random)
{
    static const char *const kRipetuti[] = {"20240131", "20240229", "1000", "1020", "2000",
                                            "CHF",      "USD",      "1",    "2",    "V8",
                                            "100.00",   "-0.50",    "ALL",  "G1",   "x"};
    switch (random.bounded(10)) {
    case 0:
    case 1:
    case 2:
    case 3:
        return QString::fromLatin1(kRipetuti[random.bounded(int(std::size(kRipetuti)))]);
    case 4:
        return QString::number(random.bounded(100000)) + QLatin1Char('.') +
               QString::number(10 + random.bounded(90));
    case 5:
        return TestoCasuale(random, 1 + random.bounded(12));
    case 6:
        // Longer than any text worth sharing, and once in a while beyond 16 bits of length.
        return TestoCasuale(random, random.bounded(50) == 0 ? 70000 : 13 + random.bounded(300));
    case 7: {
        static const char16_t *const kAltri[] = {u"Caf\u00e9", u"\u20ac 12", u"\u65e5\u672c",
                                                 u"\U0001F600", u"\u00e9"};
        return QString::fromUtf16(kAltri[random.bounded(int(std::size(kAltri)))]);
    }
    case 8:
        return QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    default:
        // No value: the column is removed, or never stored.
        return QString();
    }
}

RigaScritta Riga(QRandomGenerator &random)
{
    RigaScritta riga;
    riga.inverti = random.bounded(2) == 1;
    const bool ordinata = random.bounded(4) != 0;
    int colonna = 0;
    const int voci = random.bounded(25);
    for (int i = 0; i < voci; ++i) {
        if (ordinata) {
            colonna += 1 + random.bounded(random.bounded(3) == 0 ? 2000 : 4);
            if (colonna > ContCampo::MaxColonna)
                break;
        } else {
            // Any order, repeated columns and columns out of range (ignored by the reader).
            colonna = random.bounded(40);
            if (random.bounded(20) == 0)
                colonna = ContCampo::MaxColonna + 1 + random.bounded(100);
        }
        QString text = Valore(random);
        // A rising record has no empty value; the reader takes another way for one that does.
        if (ordinata && text.isEmpty() && random.bounded(3) != 0)
            text = QStringLiteral("20240131");
        riga.voci.emplace_back(colonna, text);
    }
    return riga;
}

QVector<quint16> Unita(const RigaScritta &riga)
{
    QVector<quint16> units;
    for (const auto &voce : riga.voci) {
        units.append(quint16(voce.first));
        units.append(quint16(quint32(voce.second.size()) & 0xFFFFu));
        units.append(quint16(quint32(voce.second.size()) >> 16));
        for (const QChar c : voce.second)
            units.append(c.unicode());
    }
    if (riga.inverti) {
        for (quint16 &unit : units)
            unit = quint16(~unit);
    }
    return units;
}

// What reading the row must give, entry after entry as the payload holds them.
Modello Atteso(const RigaScritta &riga)
{
    Modello modello;
    for (const auto &voce : riga.voci) {
        if (!ContCampo::IsColonnaValida(voce.first))
            continue;
        if (voce.second.isEmpty())
            modello.erase(voce.first);
        else
            modello[voce.first] = voce.second;
    }
    return modello;
}

QString Confronta(const ContCampo &campi, const Modello &modello)
{
    int count = 0;
    for (const ContCampoVoce &voce : campi) {
        ++count;
        const auto it = modello.find(voce.colonna);
        if (it == modello.end())
            return QStringLiteral("column %1 not expected").arg(voce.colonna);
        if (voce.valore != it->second)
            return QStringLiteral("column %1: %2 instead of %3")
                .arg(voce.colonna)
                .arg(voce.valore.left(40), it->second.left(40));
    }
    if (count != int(modello.size()))
        return QStringLiteral("%1 values instead of %2").arg(count).arg(modello.size());
    return QString();
}

} // namespace

class TestTipoFileTesti : public QObject
{
    Q_OBJECT

private slots:
    void readBackAndWrittenApart_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 20261215") << 20261215u;
        QTest::newRow("seed 4242") << 4242u;
    }

    void readBackAndWrittenApart()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString nome = dir.filePath(QStringLiteral("righe.bin"));

        constexpr int kRighe = 1500;
        std::vector<RigaScritta> righe;
        std::vector<QVector<quint16>> payload;
        {
            TipoFile file(nome);
            QVERIFY(file.Apri(1, false));
            for (int r = 0; r < kRighe; ++r) {
                righe.push_back(Riga(random));
                payload.push_back(Unita(righe.back()));
                QVERIFY(file.ScriviUnita(payload.back().constData(), payload.back().size()));
            }
            QVERIFY(file.Chiudi());
        }

        std::vector<ContCampo> lette(kRighe);
        std::vector<Modello> modelli;
        {
            TipoFile file(nome);
            QVERIFY(file.Apri(0, false));
            for (int r = 0; r < kRighe; ++r) {
                QVERIFY2(file.LeggiCampi(lette[size_t(r)], payload[size_t(r)].size(),
                                         righe[size_t(r)].inverti),
                         qPrintable(QStringLiteral("seed %1 row %2").arg(seed).arg(r)));
                modelli.push_back(Atteso(righe[size_t(r)]));
                const QString diversa = Confronta(lette[size_t(r)], modelli.back());
                QVERIFY2(diversa.isEmpty(), qPrintable(QStringLiteral("seed %1 row %2: %3")
                                                           .arg(seed)
                                                           .arg(r)
                                                           .arg(diversa)));
            }
        }

        // Each row is written to: a cell of its own changed through the container, and a copy
        // of one of its texts changed in place. No other row may see either.
        std::vector<QString> copie;
        for (int r = 0; r < kRighe; ++r) {
            ContCampo &campi = lette[size_t(r)];
            Modello &modello = modelli[size_t(r)];
            if (!modello.empty()) {
                auto it = modello.begin();
                std::advance(it, random.bounded(int(modello.size())));
                QString copia;
                campi.GetString(it->first, copia);
                copia[0] = QChar(u'#');
                copie.push_back(copia);
                const int colonna = it->first;
                switch (random.bounded(3)) {
                case 0:
                    campi.SetString(colonna, QStringLiteral("row %1").arg(r));
                    modello[colonna] = QStringLiteral("row %1").arg(r);
                    break;
                case 1:
                    campi.Cancella(colonna);
                    modello.erase(colonna);
                    break;
                default: {
                    const int verso = colonna == 32000 + r % 700 ? 31999 : 32000 + r % 700;
                    campi.SpostaColonna(colonna, verso);
                    modello[verso] = modello[colonna];
                    modello.erase(colonna);
                    break;
                }
                }
            }
        }
        for (int r = 0; r < kRighe; ++r) {
            const QString diversa = Confronta(lette[size_t(r)], modelli[size_t(r)]);
            QVERIFY2(diversa.isEmpty(), qPrintable(QStringLiteral("seed %1 row %2 after the writes: %3")
                                                       .arg(seed)
                                                       .arg(r)
                                                       .arg(diversa)));
        }
        for (const QString &copia : copie)
            QCOMPARE(copia.at(0), QChar(u'#'));
    }

    // A short text read over and over (a date, an account) is kept for good from its
    // sixteenth reading on, so that copying it, as readers on several threads do for every
    // row, writes nothing to the text's memory; a text read once, or an amount read in the
    // few amount columns of its row, stays an ordinary one, freed with its last cell.
    void textReadAgainCopiedWithoutCounting()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString nome = dir.filePath(QStringLiteral("ripetuti.bin"));
        // Texts no other test reads, so that the reading thread has not met them before.
        const QString ripetuto = QStringLiteral("rQ7x-2026");
        const QString unico = QStringLiteral("uW3z-2026");
        const QString lungo = QStringLiteral("lK5y-2026-0123456789");
        const QString importo = QStringLiteral("98765.43");
        constexpr size_t kRighe = 24;
        std::vector<RigaScritta> righe(kRighe);
        for (RigaScritta &riga : righe)
            riga.voci = {{1, ripetuto}, {2, lungo}};
        righe[2].voci.emplace_back(3, unico);
        // One amount in four columns of a row, as a row's amount and its registered sides.
        for (int colonna = 4; colonna <= 7; ++colonna)
            righe[5].voci.emplace_back(colonna, importo);
        {
            TipoFile file(nome);
            QVERIFY(file.Apri(1, false));
            for (const RigaScritta &riga : righe) {
                const QVector<quint16> units = Unita(riga);
                QVERIFY(file.ScriviUnita(units.constData(), units.size()));
            }
            QVERIFY(file.Chiudi());
        }
        std::vector<ContCampo> lette(righe.size());
        {
            TipoFile file(nome);
            QVERIFY(file.Apri(0, false));
            for (size_t r = 0; r < righe.size(); ++r)
                QVERIFY(file.LeggiCampi(lette[r], Unita(righe[r]).size(), false));
        }
        const auto testo = [&](size_t r, int colonna) {
            QString text;
            lette[r].GetString(colonna, text);
            return text;
        };
        const auto contato = [](QString text) { return !text.data_ptr()->ref.isStatic(); };
        // Readings 1 to 15 (rows 0 to 14) make ordinary texts; the sixteenth (row 15) and
        // later share one text that is never counted.
        for (size_t r = 0; r < kRighe; ++r) {
            QCOMPARE(testo(r, 1), ripetuto);
            const bool permanente = r >= 15;
            QVERIFY2(contato(testo(r, 1)) == !permanente,
                     qPrintable(QStringLiteral("row %1").arg(r)));
            if (permanente)
                QCOMPARE(testo(r, 1).constData(), testo(15, 1).constData());
        }
        QCOMPARE(testo(2, 3), unico);
        QVERIFY(contato(testo(2, 3)));
        for (int colonna = 4; colonna <= 7; ++colonna) {
            QCOMPARE(testo(5, colonna), importo);
            QVERIFY(contato(testo(5, colonna)));
        }
        // Longer texts are never shared at all.
        for (size_t r = 0; r < righe.size(); ++r) {
            QCOMPARE(testo(r, 2), lungo);
            QVERIFY(contato(testo(r, 2)));
        }
        // A copy written to leaves every cell as it was.
        QString copia = testo(20, 1);
        copia[0] = QChar(u'#');
        QCOMPARE(copia, QStringLiteral("#Q7x-2026"));
        QCOMPARE(testo(20, 1), ripetuto);
        QCOMPARE(testo(21, 1), ripetuto);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestTipoFileTesti>(argc, argv);
}

#include "tst_tipofile_testi.moc"
