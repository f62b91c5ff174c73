// The locale record with the operating system's settings injected, the program-wide
// record, the system description, plural numbers in texts, and table positions.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "applocaleinfo.h"
#include "cstringw.h"
#include "posizione.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSysInfo>

namespace {

// Answers as a user's regional settings would; installed for one scope only.
class FakeSystemSettings final : public kiv::SystemLocaleSettings
{
public:
    // Checks how a locale record is filled from two sources, a QLocale and the system's regional
    // settings, and then the single program-wide record, number placeholders, system texts and the
    // row and column pair. Two scope guards replace process-wide state, the settings source and
    // Qt's default locale, and put it back when a test function ends, even through a failed check.
    // Because records read the settings source while being constructed, a guard has to be created
    // before the record it is meant to affect.
    FakeSystemSettings(const QString &listSeparator, const QString &currencyDigits)
        : m_listSeparator(listSeparator), m_currencyDigits(currencyDigits)
    {
        kiv::SetSystemLocaleSettings(this);
    }
    // Resets the source to none instead of to an earlier one, so two of these must not be nested.
    // Copying is disabled because the end of a copy would uninstall the source while the original
    // is still in use.
    ~FakeSystemSettings() override { kiv::SetSystemLocaleSettings(nullptr); }
    Q_DISABLE_COPY(FakeSystemSettings)

    QString ListSeparator() const override { return m_listSeparator; }
    QString CurrencyDigits() const override { return m_currencyDigits; }

private:
    QString m_listSeparator;
    QString m_currencyDigits;
};

// Sets the default locale for one scope.
class DefaultLocale final
{
public:
    // The members are built before this body runs, so m_previous already holds the old default
    // when the new one is set.
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }
    Q_DISABLE_COPY(DefaultLocale)

private:
    // Needs no initialiser: a default-constructed QLocale is a copy of the default locale in force
    // at that moment.
    QLocale m_previous;
};

const QLocale kSwissGerman(QLocale::German, QLocale::Switzerland);
const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);

} // namespace

class TestAppLocaleInfo : public QObject
{
    Q_OBJECT
private slots:
    // Swiss amounts must read back with the apostrophe that documents and scripts use.
    void swissGroupSeparatorIsPlainApostrophe()
    {
        // Locale data for Swiss German may give the typographic apostrophe U+2019, so the test
        // insists on the plain ASCII one.
        AppLocaleInfo info;
        info.Leggi(QLocale(QLocale::German, QLocale::Switzerland));
        QCOMPARE(info.groupSeparator, QChar('\''));
        QCOMPARE(info.decimalPoint, QChar('.'));
    }

    void injectedSystemSettings()
    {
        const FakeSystemSettings system(QStringLiteral(","), QStringLiteral("0"));
        // Nothing is called on the record before the checks: the constructor alone must have
        // picked up the injected values.
        AppLocaleInfo info;
        QCOMPARE(info.listSeparator, QChar(QLatin1Char(',')));
        QCOMPARE(info.currencyDigits, 0);
        QCOMPARE(info.identifierSeparator, QChar(QLatin1Char('_')));
    }

    void systemSettingsOutliveTheLocale()
    {
        // Filled from a locale other than the system's, the record still carries the
        // user's list separator and currency digits.
        const FakeSystemSettings system(QStringLiteral(","), QStringLiteral("0"));
        AppLocaleInfo info;
        QCOMPARE(info.Leggi(kSwissGerman), 0);
        QCOMPARE(info.dateFormat, QString("dd.MM.yy"));
        QCOMPARE(info.decimalPoint, QChar(QLatin1Char('.')));
        QCOMPARE(info.groupSeparator, QChar(QLatin1Char('\'')));
        QCOMPARE(info.listSeparator, QChar(QLatin1Char(',')));
        QCOMPARE(info.currencyDigits, 0);

        // Refilling the same record replaces what belongs to the locale, such as the date form and
        // the group separator, which turns from an apostrophe into a comma. The two injected
        // values stay.
        QCOMPARE(info.Leggi(kUnitedStates), 0);
        QCOMPARE(info.dateFormat, QString("M/d/yy"));
        QCOMPARE(info.groupSeparator, QChar(QLatin1Char(',')));
        QCOMPARE(info.listSeparator, QChar(QLatin1Char(',')));
        QCOMPARE(info.currencyDigits, 0);
    }

    void systemSettingsRead_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QChar>("listSeparator");
        QTest::addColumn<int>("currencyDigits");
        // Empty answers leave the record's defaults, ';' and 2, in place.
        QTest::newRow("none: the defaults") << QString() << QString() << QChar(';') << 2;
        QTest::newRow("first character of a longer separator") << "|;"
                                                               << "3" << QChar('|') << 3;
        // An answer that is present but unreadable gives 0 and not the default 2; only an empty
        // one keeps the default.
        QTest::newRow("digits that are no number") << ";"
                                                   << "x" << QChar(';') << 0;
        QTest::newRow("leading digits count") << ";"
                                              << "4 " << QChar(';') << 4;
    }

    void systemSettingsRead()
    {
        QFETCH(QString, list);
        QFETCH(QString, digits);
        QFETCH(QChar, listSeparator);
        QFETCH(int, currencyDigits);
        const FakeSystemSettings system(list, digits);
        AppLocaleInfo info;
        // The constructor has already read the settings once; reading them again must give the
        // same values, and the call returns the currency digits.
        QCOMPARE(info.LeggiSistema(), currencyDigits);
        QCOMPARE(info.listSeparator, listSeparator);
        QCOMPARE(info.currencyDigits, currencyDigits);
    }

    void platformSettingsInTheCLocale()
    {
        // The tests run under the C locale, which has no currency digits and POSIX no
        // list separator: the record keeps its defaults.
        AppLocaleInfo info;
        QCOMPARE(info.listSeparator, QChar(QLatin1Char(';')));
        QCOMPARE(info.currencyDigits, 2);
        QCOMPARE(info.identifierSeparator, QChar(QLatin1Char('_')));
        // Dates are ISO without regional settings: one form in tables, edit bar and reports.
        QCOMPARE(info.dateFormat, QString("yyyy-MM-dd"));
        // Compared with the running system's locale instead of a fixed character, so the check
        // follows the environment.
        QCOMPARE(info.decimalPoint, QLocale::system().decimalPoint());
    }

    void programWideRecord()
    {
        // Relies on no earlier test function having left a record behind, so any test that creates
        // one has to delete it.
        QVERIFY(!GetAppLocaleInfo());
        AppLocaleInfo *created = CreateAppLocaleInfo();
        QVERIFY(created);
        QCOMPARE(GetAppLocaleInfo(), created);
        // A second creation keeps the record.
        QCOMPARE(CreateAppLocaleInfo(), created);
        // One deletion is enough after two creations: the calls are not counted.
        DeleteAppLocaleInfo();
        QVERIFY(!GetAppLocaleInfo());
    }

    // Under the C locale a date reads the same in a table (the record's form), in the edit bar
    // and the period page (its numeric form, four-digit year) and goes back in as typed.
    void cLocaleDatesAreIso()
    {
        AppLocaleInfo *record = CreateAppLocaleInfo();
        QVERIFY(record);
        record->Leggi(QLocale::c());
        CStringW table(QStringLiteral("20240105"));
        // The conversions rewrite the string in place and return whether they succeeded, so each
        // result is read from the same variable further down.
        QVERIFY(table.ConvSNumToDate());
        CStringW bar(QStringLiteral("20240105"));
        QVERIFY(bar.ConvSNumToDate(GetLocaleDateMask(true)));
        CStringW period(QStringLiteral("20240105"));
        QVERIFY(period.ConvSNumToDate4());
        CStringW typed(QStringLiteral("2024-01-05"));
        QVERIFY(typed.ConvDateToSNum(QString()));
        // Deleted before the comparisons, because a failing QCOMPARE leaves the function at once
        // and would keep the record alive for later tests.
        DeleteAppLocaleInfo();
        QCOMPARE(QString(table), QStringLiteral("2024-01-05"));
        QCOMPARE(QString(bar), QStringLiteral("2024-01-05"));
        QCOMPARE(QString(period), QStringLiteral("2024-01-05"));
        QCOMPARE(QString(typed), QStringLiteral("20240105"));
    }

    void replacePercentN_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at the start") << "%n files" << 3 << "3 files";
        QTest::newRow("grouped") << "%Ln rows" << 1234 << "1,234 rows";
        QTest::newRow("plain is never grouped") << "%n rows" << 1234 << "1234 rows";
        QTest::newRow("every occurrence") << "%n of %Ln, %n" << 1000 << "1000 of 1,000, 1000";
        // A negative number leaves the text as it is, placeholder included, while zero is replaced
        // like any other number.
        QTest::newRow("negative changes nothing") << "%n files" << -1 << "%n files";
        QTest::newRow("other placeholders stay") << "%1 %x %L1 100%" << 5 << "%1 %x %L1 100%";
        // The first percent sign is plain text and only the following "%n" is replaced, so "%%n"
        // with 7 becomes "%7"; there is no escaping by doubling.
        QTest::newRow("percent before %n") << "%%n" << 7 << "%7";
        // The text ends where an 'n' could still follow, so the search must stop there and leave
        // "%L" unchanged.
        QTest::newRow("L at the end") << "50%L" << 7 << "50%L";
        QTest::newRow("zero") << "%n" << 0 << "0";
        QTest::newRow("adjacent") << "%n%n" << 12 << "1212";
    }

    void replacePercentN()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, expected);
        // Fixes the grouping character for "%Ln": under this locale 1234 becomes "1,234" on any
        // machine.
        const DefaultLocale locale(kUnitedStates);
        // Edits its argument in place, so the fetched text is itself the result.
        ReplacePercentN(text, n);
        QCOMPARE(text, expected);
    }

    void systemInfoText()
    {
        // The third part follows Qt's default locale, not the system's, so setting it here makes
        // "de_CH" predictable.
        const DefaultLocale locale(kSwissGerman);
        const QStringList parts = GetSystemInfoText().split(QStringLiteral("; "));
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(2), QString("de_CH"));
#ifdef Q_OS_LINUX
        // Exact values for the first two parts are checked on Linux only; elsewhere the number of
        // parts and the locale name are.
        QCOMPARE(parts.at(0), QString("Linux"));
        QCOMPARE(parts.at(1), QString("Linux ") + QSysInfo::kernelVersion());
        QCOMPARE(GetPlatformId(), 0);
        QCOMPARE(GetWindowsVersionName(), QSysInfo::prettyProductName());
#endif
    }

    void windowsVersionNames_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("name");
        QTest::newRow("7") << 6 << 1 << "Windows 7";
        QTest::newRow("Vista") << 6 << 0 << "Windows Vista";
        QTest::newRow("2003") << 5 << 2 << "Windows 2003";
        QTest::newRow("XP") << 5 << 1 << "Windows XP";
        QTest::newRow("8") << 6 << 2 << "Windows 8";
        // 6.3 and 10.0 have no name of their own and get the common fallback text, compared letter
        // for letter.
        QTest::newRow("8.1") << 6 << 3 << "Windows Unknow";
        QTest::newRow("10") << 10 << 0 << "Windows Unknow";
    }

    void windowsVersionNames()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, name);
        QCOMPARE(kiv::WindowsVersionName(major, minor), name);
    }
};

// Covers the pair of row (riga) and column (colonna) as a plain value: it starts at 0, 0 and
// accepts negative numbers without adjusting them.
class TestPosizione : public QObject
{
    Q_OBJECT
private slots:
    void construction()
    {
        const Posizione origin;
        QCOMPARE(origin.riga, 0);
        QCOMPARE(origin.colonna, 0);
        const Posizione cell(7, -1);
        QCOMPARE(cell.riga, 7);
        QCOMPARE(cell.colonna, -1);
    }

    void setReplacesBoth()
    {
        Posizione cell(3, 4);
        cell.Set(-1, 12);
        QCOMPARE(cell.riga, -1);
        QCOMPARE(cell.colonna, 12);
        QVERIFY(cell == Posizione(-1, 12));
        // The same numbers swapped must differ, which shows that row is compared with row and
        // column with column.
        QVERIFY(cell != Posizione(12, -1));
    }
};

int main(int argc, char *argv[])
{
    // A core application is enough, as these tests create no widgets. It exists before the runner
    // goes through both classes with the same arguments.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestAppLocaleInfo, TestPosizione>(argc, argv);
}

#include "tst_applocaleinfo.moc"
