// A thread's own copies of shared texts: equal values, and the shared text's count left alone,
// so that threads reading the same texts do not write the same memory.

#include "kivtest.h"

#include "threadtextcopies.h"

#include <QTest>

#include <thread>
#include <vector>

namespace {

// How many holders the text's data has (static texts: -1).
int Holders(const QString &text)
{
    return const_cast<QString &>(text).data_ptr()->ref.atomic.loadRelaxed();
}

bool SameData(const QString &a, const QString &b)
{
    return a.constData() == b.constData();
}

} // namespace

class TestThreadTextCopies : public QObject
{
    Q_OBJECT
private slots:
    // Without a scope on the thread every text is its own source.
    void withoutAScopeTheTextItself()
    {
        const QString text = QString::fromLatin1("2024-01-31");
        const QString shared = text;
        QVERIFY(kiv::ThreadTextCopies::Current() == nullptr);
        QVERIFY(&kiv::OwnTextOf(shared) == &shared);
    }

    void sharedTextsAreCopiedOnceUnsharedOnesNot_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<bool>("copied");
        // Only a text another holder shares has its count written by every copy.
        QTest::newRow("shared date") << QStringLiteral("20240131") << true << true;
        QTest::newRow("shared account") << QStringLiteral("1020") << true << true;
        QTest::newRow("unshared description") << QStringLiteral("Rent March") << false << false;
        QTest::newRow("empty") << QString() << true << false;
    }
    void sharedTextsAreCopiedOnceUnsharedOnesNot()
    {
        QFETCH(QString, text);
        QFETCH(bool, shared);
        QFETCH(bool, copied);
        // A text of its own (the test data's is shared by the test's table).
        QString source = text.isNull() ? QString() : QString(text.constData(), text.size());
        QString otherHolder;
        if (shared)
            otherHolder = source;
        kiv::ThreadTextCopies copies;
        const kiv::ThreadTextCopies::Scope scope(copies);
        const int before = Holders(source);
        // Asked without keeping a copy, which would share the text.
        QCOMPARE(&kiv::OwnTextOf(source) == &source, !copied);
        QCOMPARE(copies.Made(), copied ? 1 : 0);
        QString first = kiv::OwnTextOf(source);
        QString second = kiv::OwnTextOf(source);
        QCOMPARE(first, text);
        QCOMPARE(second, text);
        QCOMPARE(first.isNull(), text.isNull());
        QCOMPARE(SameData(first, source), !copied);
        if (copied) {
            // The copy is made once and handed out again.
            QVERIFY(SameData(first, second));
            QCOMPARE(copies.Made(), 1);
        }
        if (copied)
            QCOMPARE(Holders(source), before);
    }

    // The data a copy was made from may be freed and its memory hold another text: the copy
    // handed out is always the text asked for. Run many times so that memory is used again.
    void memoryUsedAgainGivesTheNewText()
    {
        kiv::ThreadTextCopies copies;
        const kiv::ThreadTextCopies::Scope scope(copies);
        for (int i = 0; i < 200; ++i) {
            const QString expected = QStringLiteral("%1").arg(1000 + i);
            QString source(expected.constData(), expected.size());
            const QString holder = source;
            QCOMPARE(kiv::OwnTextOf(source), expected);
        }
    }

    void ownTextsPointsEachAtAnEqualCopy()
    {
        // Made at run time: a literal's text is static and never counted.
        const QString date = QString::fromLatin1("20240131");
        const QString account = QString::fromLatin1("1020");
        const QString dateHolder = date;
        const QString accountHolder = account;
        std::array<const QString *, 3> texts{&date, &account, &date};
        std::array<QString, 3> own;
        kiv::OwnTexts(texts, own);
        // No scope: left as they are.
        QVERIFY(texts[0] == &date && texts[1] == &account && texts[2] == &date);
        kiv::ThreadTextCopies copies;
        const kiv::ThreadTextCopies::Scope scope(copies);
        kiv::OwnTexts(texts, own);
        QCOMPARE(*texts[0], date);
        QCOMPARE(*texts[1], account);
        QCOMPARE(*texts[2], date);
        QVERIFY(!SameData(*texts[0], date));
        QVERIFY(SameData(*texts[0], *texts[2]));
        QCOMPARE(copies.Made(), 2);
    }

    // Threads reading the same shared texts leave their count as it was while they hold copies.
    void threadsLeaveTheSharedCountAlone()
    {
        const QString currency = QString::fromLatin1("CHF");
        const QString holder = currency;
        const int before = Holders(currency);
        constexpr int Threads = 3;
        std::vector<int> during(Threads, 0);
        std::vector<int> equal(Threads, 0);
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t) {
            threads.emplace_back([&, t] {
                kiv::ThreadTextCopies copies;
                const kiv::ThreadTextCopies::Scope scope(copies);
                QVector<QString> held;
                for (int i = 0; i < 1000; ++i)
                    held.append(kiv::OwnTextOf(currency));
                during[size_t(t)] = Holders(currency);
                for (const QString &text : held)
                    equal[size_t(t)] += text == QLatin1String("CHF") ? 1 : 0;
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        for (int t = 0; t < Threads; ++t) {
            QCOMPARE(during[size_t(t)], before);
            QCOMPARE(equal[size_t(t)], 1000);
        }
        QCOMPARE(Holders(currency), before);
    }
};

QTEST_GUILESS_MAIN(TestThreadTextCopies)

#include "tst_threadtextcopies.moc"
