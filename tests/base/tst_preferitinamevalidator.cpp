// The check of composition names typed by the user: unique without regard to case, not
// empty, not the reserved name; the composition being edited may keep its own name.
#include "kivtest.h"

#include "preferitinamevalidator.h"

#include <QTest>

class TestPreferitiNameValidator : public QObject
{
    Q_OBJECT
private slots:
    void check_data()
    {
        QTest::addColumn<QStringList>("inUse");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("error");
        const QStringList names{"Budget", "Rent"};
        QTest::newRow("used by another, other case")
            << names << "Rent"
            << "budget" << false << "Name is already used.";
        QTest::newRow("its own name, other case") << names << "Budget"
                                                  << "budget" << true << "";
        QTest::newRow("free") << names << "Rent"
                              << "Travel" << true << "";
        QTest::newRow("empty") << names << "Rent"
                               << "" << false << "Name can't be empty.";
        // A new composition is edited under no name yet: the empty name is not its own.
        QTest::newRow("empty for a new one") << names << ""
                                             << "" << false << "Name can't be empty.";
        QTest::newRow("reserved") << names << ""
                                  << "__default__" << false << "Name can't be a reserved name.";
        QTest::newRow("reserved, other case") << names << ""
                                              << "__DEFAULT__" << true << "";
    }
    void check()
    {
        QFETCH(QStringList, inUse);
        QFETCH(QString, edited);
        QFETCH(QString, name);
        PreferitiNameValidator validator;
        validator.SetNomi(inUse, edited);
        QString error = QStringLiteral("stale");
        QTEST(validator.VerificaNome(name, &error), "valid");
        QTEST(error, "error");
        QTEST(validator.VerificaNome(name), "valid");
    }
};

QTEST_GUILESS_MAIN(TestPreferitiNameValidator)
#include "tst_preferitinamevalidator.moc"
