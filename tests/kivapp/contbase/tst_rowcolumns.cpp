// Several columns of a row read in one walk give what reading each column by itself gives:
// for flat and two-layer cells (a row made from another plus columns of its own), columns in
// any order, repeated, absent, below the first and above the last cell.
#include "rowcolumns.h"

#include "contcampo.h"

#include <QRandomGenerator>
#include <QTest>

#include <array>

class TestRowColumns : public QObject
{
    Q_OBJECT
private slots:
    void sameAsOneByOne()
    {
        const quint32 seed = 20261214;
        QRandomGenerator random(seed);
        int layered = 0;
        for (int round = 0; round < 3000; ++round) {
            ContCampo base;
            for (int n = random.bounded(12); n > 0; --n)
                base.SetString(random.bounded(1, 60), QString::number(random.bounded(1000)));
            ContCampo cells = base;
            if (random.bounded(2) == 0) {
                // Columns above all of base's: the row keeps base's cells as a layer below.
                QVector<ContCampoVoce> own;
                int next = base.GetMaxColonna() + 1 + random.bounded(3);
                for (int n = random.bounded(5); n > 0; --n) {
                    own.append(ContCampoVoce{next, QStringLiteral("o%1").arg(next)});
                    next += 1 + random.bounded(3);
                }
                cells.SetMerged(base, own.constData(), own.size(), 0);
                layered += cells.IsComposto() ? 1 : 0;
            }
            std::array<int, 9> columns{};
            for (int &column : columns)
                column = random.bounded(0, 80);
            const kiv::RowColumns<9> reader(columns);
            std::array<const QString *, 9> values{};
            reader.Read(cells, values);
            for (std::size_t i = 0; i < columns.size(); ++i)
                QVERIFY2(*values[i] == cells.Valore(columns[i]),
                         qPrintable(QStringLiteral("seed %1 round %2 column %3")
                                        .arg(seed)
                                        .arg(round)
                                        .arg(columns[i])));
        }
        // The two-layer form was taken often enough to be tested.
        QVERIFY2(layered > 500, qPrintable(QString::number(layered)));
    }

    void emptyCells()
    {
        const kiv::RowColumns<3> reader(std::array<int, 3>{5, 1, 5});
        std::array<const QString *, 3> values{};
        reader.Read(ContCampo(), values);
        for (const QString *value : values)
            QVERIFY(value->isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRowColumns)
#include "tst_rowcolumns.moc"
