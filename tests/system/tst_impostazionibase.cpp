// Program settings: defaults, what a read takes from the store, exactly which keys a write
// stores, the file-list groups, the zoom and secure-extension helpers and the installation
// reference. Every object works on an INI file in a temporary folder, never the user's store.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "applocaleinfo.h"
#include "cprogrversion.h"
#include "impostazionibase.h"
#include "kivclock.h"
#include "workplaceref.h"

#include <QFont>
#include <QGuiApplication>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// The slash in "7.0/General" makes QSettings nest the group, so the value sits under General
// inside the version group 7.0.
QString General()
{
    return ImpostazioniBase::GetSettingsGroupName(1);
}

// A settings object and a view of its store file, fresh for every test function.
struct StoreFixture
{
    // The store file is set in the constructor, so no test body can reach Leggi or Salva before
    // the object points into the temporary folder.
    StoreFixture() { settings.SetStoreFile(dir.filePath(QStringLiteral("settings.ini"))); }
    // Each call opens a new QSettings on the same path. Objects on one file in one process share
    // their contents, so what Salva wrote is visible here at once, and what Put wrote is visible
    // to the next Leggi.
    std::unique_ptr<QSettings> Store() const
    {
        return std::make_unique<QSettings>(settings.GetStoreFile(), QSettings::IniFormat);
    }
    // Only the keys directly in the group are returned, sorted, because the order of childKeys is
    // not something a test may rely on. Expected lists must be in sorted order too.
    QStringList Keys(const QString &group) const
    {
        auto store = Store();
        store->beginGroup(group);
        QStringList keys = store->childKeys();
        keys.sort();
        return keys;
    }
    // A missing key gives an invalid QVariant, whose text is empty and whose number is 0. Where a
    // key that is absent must be told from one that is empty, check Keys instead.
    QVariant Value(const QString &group, const QString &key) const
    {
        return Store()->value(group + QLatin1Char('/') + key);
    }
    // Prepares a key as if an earlier run had stored it, so it must come before the Leggi or Salva
    // under test. The sync brings the value to the file before the temporary store object goes
    // away.
    void Put(const QString &group, const QString &key, const QVariant &value) const
    {
        auto store = Store();
        store->setValue(group + QLatin1Char('/') + key, value);
        store->sync();
    }

    // Declared before the settings object, so the folder exists when the constructor builds the
    // path and is removed only after the settings object is destroyed.
    QTemporaryDir dir;
    ImpostazioniBase settings;
};

// Written as year to milliseconds this moment is 20260315123456789, the text whose MD5 is given
// above TestWorkplaceRef. Its date part, 20260315, is what DateLastRun must hold. Changing it
// means working out those expected values again.
QDateTime FixedMoment()
{
    return QDateTime(QDate(2026, 3, 15), QTime(12, 34, 56, 789));
}

// Asked from Qt at run time, because the folder differs between machines and users and cannot be
// written as a fixed expected value.
QString DocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

// Checks the object in memory: what the constructor sets, what SetDefaults resets and what it
// leaves, the names of the store groups and the two notify slots. No test here calls Leggi or
// Salva, so no value can come from a store.
class TestImpostazioniDefaults : public QObject
{
    Q_OBJECT
private slots:
    void constructedValues()
    {
        const ImpostazioniBase s;
        QCOMPARE(s.FontName, QStringLiteral("Arial"));
        // Two decimals are the value without a locale record. A record left behind by another test
        // could change this, which is why decimalsFollowTheLocaleRecord deletes its own before it
        // compares.
        QCOMPARE(s.DecimalAmount, 2);
        QCOMPARE(s.DecimalAmountCurrency, 2);
        QCOMPARE(s.Round05Up, 3);
        QCOMPARE(s.LangProgram, QLocale());
        QCOMPARE(s.LangNewFile, QLocale());
        QCOMPARE(s.CountryNewFile, 0);
        QCOMPARE(s.NewFilesWithAddressInTabAccounts, false);
        QCOMPARE(s.NewFilesWithCostCenters, true);
        QCOMPARE(s.NewFilesWithCurrency2, false);
        QCOMPARE(s.MaxUndo, 20);
        QCOMPARE(s.CreateBackup, true);
        QCOMPARE(s.SaveAutomatically, false);
        QCOMPARE(s.SaveInterval, 0);
        QCOMPARE(s.Zoom, 100);
        QCOMPARE(s.SumSelection, true);
        QCOMPARE(s.LimitSmartFill, 0);
        QCOMPARE(s.AutoCompleteEdit, true);
        QCOMPARE(s.EditWithSingleClick, false);
        QCOMPARE(s.PrintAllBW, false);
        QCOMPARE(s.RecentUsedFileList, true);
        QCOMPARE(s.SecureFileExt, QStringLiteral("html pdf txt bmp gif jpg png"));
        QCOMPARE(s.CaretAlwaysOn, false);
        QCOMPARE(s.SmartListEnabled, true);
        QCOMPARE(s.CheckForProgramUpdate, true);
        QCOMPARE(s.DownloadNews, true);
        // No site: help comes from the pages shipped with the program, nothing is fetched.
        QCOMPARE(s.WebSiteAddress, QString());
        // Nor a support address: no placeholder reaches a mail.
        QCOMPARE(s.SupportEmailAddress, QString());
        QCOMPARE(s.AllowThirdPartiesExternalTools, false);
        QCOMPARE(s.ShowNegativeNumbersInRed, true);
        QCOMPARE(s.ScriptExecutedLast, DocumentsFolder());
        QCOMPARE(s.MainWindowMaximized, false);
        // 800 by 550 pixels, right and bottom inclusive.
        QCOMPARE(s.MainWindowRect, QRect(100, 100, 800, 550));
        // QRect counts the last pixel as inside: right is 100 + 800 - 1 = 899 and bottom is 100 +
        // 550 - 1 = 649. The same two numbers appear in the stored MainWindow text.
        QCOMPARE(s.MainWindowRect.right(), 899);
        QCOMPARE(s.MainWindowRect.bottom(), 649);
        QVERIFY(s.MainWindowPanelSizes.isEmpty());
        // The folder and the workplace reference are empty only until the first Leggi, which fills
        // in the documents folder and a new reference when the store has none.
        QVERIFY(s.OpenFileLastDirectory.isEmpty());
        QVERIFY(s.Workplace.isEmpty());
        // The list numbers are 0 for recent files, 1 for automatic backups, 2 for favourites and 3
        // for enabled filters.
        for (int list = 0; list < 4; ++list)
            QVERIFY2(s.GetFileList(list).isEmpty(), qPrintable(QString::number(list)));
    }

    // New documents take the local currency's decimals when the locale record exists.
    void decimalsFollowTheLocaleRecord()
    {
        // The record has to exist with its digits set before the settings object is built, since
        // the constructor is where the decimals are taken over.
        AppLocaleInfo *info = CreateAppLocaleInfo();
        info->currencyDigits = 3;
        const ImpostazioniBase s;
        // Deleted before the first comparison: a failing QCOMPARE returns from the function at
        // once and would leave the record for the tests that follow. The object s keeps its 3
        // decimals, so the digits are taken over once and not looked up again.
        DeleteAppLocaleInfo();
        QCOMPARE(s.DecimalAmount, 3);
        QCOMPARE(s.DecimalAmountCurrency, 3);
        QCOMPARE(ImpostazioniBase().DecimalAmount, 2);
    }

    // The options dialog's restore button: preferences go back, remembered texts, the
    // locales and the file lists stay.
    void setDefaultsKeepsRememberedValues()
    {
        // Every value set below differs from what the constructor gives, so both a reset and a
        // value left alone show up in the comparisons.
        ImpostazioniBase s;
        s.Zoom = 250;
        s.MaxUndo = 3;
        s.CreateBackup = false;
        s.FontName = QStringLiteral("Courier");
        s.SecureFileExt = QStringLiteral("exe");
        s.ScriptExecutedLast = QStringLiteral("/tmp/x.js");
        s.NetworkAgreementVersion = QStringLiteral("3");
        s.MainWindowMaximized = true;
        s.MainWindowRect = QRect(1, 2, 3, 4);
        s.OpenFileLastDirectory = QStringLiteral("/data");
        s.CountryExamples = QStringLiteral("CH");
        s.DateLastVersionUpdate = QStringLiteral("20250101");
        s.StartPageSettings = QStringLiteral("a b");
        s.PreviewWindow = QStringLiteral("preview");
        s.Workplace = QStringLiteral("ABCDEFGHIJKLMNOP");
        s.LangProgram = QLocale(QStringLiteral("de_CH"));
        s.AddFileToList(2, QStringLiteral("/data/a.ac2"));

        s.SetDefaults();

        QCOMPARE(s.Zoom, 100);
        QCOMPARE(s.MaxUndo, 20);
        QCOMPARE(s.CreateBackup, true);
        QCOMPARE(s.FontName, QStringLiteral("Arial"));
        QCOMPARE(s.SecureFileExt, QStringLiteral("html pdf txt bmp gif jpg png"));
        // The last script, the network agreement version and the window placement are reset
        // together with the preferences, although they too record earlier use.
        QCOMPARE(s.ScriptExecutedLast, DocumentsFolder());
        QCOMPARE(s.NetworkAgreementVersion, QString());
        QCOMPARE(s.MainWindowMaximized, false);
        QCOMPARE(s.MainWindowRect, QRect(100, 100, 800, 550));
        // From here on the values must be the ones set above. The last folder stays even though a
        // newly built object has it empty.
        QCOMPARE(s.OpenFileLastDirectory, QStringLiteral("/data"));
        QCOMPARE(s.CountryExamples, QStringLiteral("CH"));
        QCOMPARE(s.DateLastVersionUpdate, QStringLiteral("20250101"));
        QCOMPARE(s.StartPageSettings, QStringLiteral("a b"));
        QCOMPARE(s.PreviewWindow, QStringLiteral("preview"));
        QCOMPARE(s.Workplace, QStringLiteral("ABCDEFGHIJKLMNOP"));
        QCOMPARE(s.LangProgram, QLocale(QStringLiteral("de_CH")));
        QCOMPARE(s.GetFileList(2), QStringList{QStringLiteral("/data/a.ac2")});
    }

    void groupNames_data()
    {
        // The numbers 1 to 7 have a name. A number just outside on either side, 0 or 8, gives the
        // version prefix with nothing behind it instead of an empty text.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("1 General") << 1 << "7.0/General";
        QTest::newRow("2 Autobackup") << 2 << "7.0/Autobackup";
        QTest::newRow("3 RecentFileList") << 3 << "7.0/RecentFileList";
        QTest::newRow("4 Data") << 4 << "7.0/Data";
        QTest::newRow("5 FavoriteFileList") << 5 << "7.0/FavoriteFileList";
        QTest::newRow("6 EnabledFilterList") << 6 << "7.0/EnabledFilterList";
        QTest::newRow("7 Test") << 7 << "7.0/Test";
        QTest::newRow("0 unknown") << 0 << "7.0/";
        QTest::newRow("8 unknown") << 8 << "7.0/";
    }
    void groupNames()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(ImpostazioniBase::GetSettingsGroupName(number), name);
    }

    // Both counters are checked after each call, so a slot that also sent the other signal, or
    // sent its own twice, would be noticed.
    void notifySlotsEmitOnlyTheirSignal()
    {
        ImpostazioniBase s;
        QSignalSpy changed(&s, &ImpostazioniBase::ImpostazioniChanged);
        QSignalSpy lists(&s, &ImpostazioniBase::ListaUltimiFilesChanged);
        s.notifyImpostazioniChange();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lists.count(), 0);
        s.notifyListaUltimiFilesChange();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lists.count(), 1);
    }
};

// Follows the General group through Leggi and Salva. Most tests put keys in the file, read them
// and look at the fields, or set fields, write and look at the file. Each test has its own
// StoreFixture, so nothing stored by one is seen by another.
class TestImpostazioniStore : public QObject
{
    Q_OBJECT
private slots:
    void emptyStoreReadKeepsDefaults()
    {
        StoreFixture f;
        // The spy must be connected before Leggi, because it counts only the signals sent after it
        // was made.
        QSignalSpy lists(&f.settings, &ImpostazioniBase::ListaUltimiFilesChanged);
        f.settings.Leggi();
        QCOMPARE(f.settings.Zoom, 100);
        QCOMPARE(f.settings.FontName, QStringLiteral("Arial"));
        QCOMPARE(f.settings.MainWindowRect, QRect(100, 100, 800, 550));
        // Unlike the other fields checked here, this one does not keep its constructed value: it
        // was empty, and reading a store without the key turns it into the documents folder.
        QCOMPARE(f.settings.OpenFileLastDirectory, DocumentsFolder());
        // The store has no reference, so Leggi makes one. It has 16 characters and already matches
        // the current user's folder.
        QCOMPARE(f.settings.Workplace.size(), 16);
        QVERIFY2(IsValidWorkplaceRef(f.settings.Workplace), qPrintable(f.settings.Workplace));
        for (int list = 0; list < 4; ++list)
            QVERIFY(f.settings.GetFileList(list).isEmpty());
        // One announcement per file list.
        QCOMPARE(lists.count(), 4);
    }

    // Writing right after reading an empty store stores only what is always written or
    // differs from the default, and nothing that still has its default.
    void writeAfterEmptyRead()
    {
        StoreFixture f;
        // The fixed clock has to be in place before Salva, because DateLastRun is written from the
        // current day. It lasts to the end of the function, so the expected date holds on whatever
        // day the test runs.
        const kiv::ScopedFixedClock clock(FixedMoment());
        f.settings.Leggi();
        f.settings.Salva();

        QStringList expected{
            QStringLiteral("DateLastRun"),           QStringLiteral("MainWindow"),
            QStringLiteral("OpenFileLastDirectory"), QStringLiteral("PreviewWindow"),
            QStringLiteral("ProgramVersionStarted"), QStringLiteral("SecureFileExt"),
            QStringLiteral("TextViewerWindow"),      QStringLiteral("Workplace")};
        // Keys returns its list sorted, so the expected list is sorted as well and the entries
        // above may stand in any order.
        expected.sort();
        // Joined into one text, so that a failure shows both complete key lists instead of only
        // the first entry that differs.
        QCOMPARE(f.Keys(General()).join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
        // The text holds the maximized flag, then left, top, right and bottom. The panel sizes
        // follow only when there are any, and here the list is still empty.
        QCOMPARE(f.Value(General(), QStringLiteral("MainWindow")).toString(),
                 QStringLiteral("0 100 100 899 649"));
        QCOMPARE(f.Value(General(), QStringLiteral("DateLastRun")).toString(),
                 QStringLiteral("20260315"));
        QCOMPARE(f.Value(General(), QStringLiteral("ProgramVersionStarted")).toString(),
                 QStringLiteral("7.0.6"));
        QCOMPARE(f.Value(General(), QStringLiteral("OpenFileLastDirectory")).toString(),
                 DocumentsFolder());
        // SecureFileExt is stored even when it equals its default, unlike Zoom or FontName, which
        // are left out in that case.
        QCOMPARE(f.Value(General(), QStringLiteral("SecureFileExt")).toString(),
                 QStringLiteral("html pdf txt bmp gif jpg png"));
        QCOMPARE(f.Value(General(), QStringLiteral("Workplace")).toString(), f.settings.Workplace);
        // This comparison alone would also pass for a missing key. The key list above is what
        // proves that PreviewWindow is stored with an empty text.
        QCOMPARE(f.Value(General(), QStringLiteral("PreviewWindow")).toString(), QString());
    }

    // Every field that differs from its default survives a write and a read into a fresh
    // object.
    void changedValuesRoundTrip()
    {
        StoreFixture f;
        // The fields below are set to something other than their defaults. A field left at its
        // default would come back right even if it were neither written nor read, so a new setting
        // added here needs a differing value too.
        ImpostazioniBase &s = f.settings;
        s.OpenFileLastDirectory = QStringLiteral("/data/books");
        s.FontName = QStringLiteral("Courier");
        s.CountryExamples = QStringLiteral("CH");
        s.DecimalAmount = 3;
        s.DecimalAmountCurrency = 4;
        s.Round05Up = 5;
        s.LangProgram = QLocale(QStringLiteral("de_CH"));
        s.LangNewFile = QLocale(QStringLiteral("it_IT"));
        s.CountryNewFile = 7;
        s.NewFilesWithAddressInTabAccounts = true;
        s.NewFilesWithCostCenters = false;
        s.NewFilesWithCurrency2 = true;
        s.MaxUndo = 99;
        s.CreateBackup = false;
        s.SaveAutomatically = true;
        s.SaveInterval = 15;
        s.Zoom = 150;
        s.SumSelection = false;
        // The largest int. It must pass through the 64-bit stored form and come back unchanged,
        // without being held back by the limit that applies above it.
        s.LimitSmartFill = 2147483647;
        s.AutoCompleteEdit = false;
        s.EditWithSingleClick = true;
        s.PrintAllBW = true;
        s.SecureFileExt = QStringLiteral("pdf");
        s.CaretAlwaysOn = true;
        s.SmartListEnabled = false;
        s.LastNotifiedAppVersion = QStringLiteral("7.1.0");
        s.DateLastChannelsUpdate = QStringLiteral("20260101");
        s.DateLastVersionUpdate = QStringLiteral("20260102");
        s.DateLastAdsUpdate = QStringLiteral("20260103");
        s.CheckForProgramUpdate = false;
        s.NetworkAgreementVersion = QStringLiteral("2");
        s.DownloadNews = false;
        s.WebSiteAddress = QStringLiteral("https://books.example.org");
        s.SupportEmailAddress = QStringLiteral("help@books.example.org");
        s.StartPageSettings = QStringLiteral("compact dark");
        s.AllowThirdPartiesExternalTools = true;
        s.ShowNegativeNumbersInRed = false;
        s.ScriptExecutedLast = QStringLiteral("/data/script.js");
        s.MainWindowMaximized = true;
        // Built from two corners, which QRect takes as inclusive, so 630 and 470 are right and
        // bottom and go into the stored text unchanged.
        s.MainWindowRect = QRect(QPoint(10, 20), QPoint(630, 470));
        s.MainWindowPanelSizes = {300, 500};
        s.PreviewWindow = QStringLiteral("1 2 3");
        s.TextViewerWindow = QStringLiteral("4 5 6");
        s.Salva();
        // Traced through: 1 for maximized, 10 20 for the top left corner, 630 470 for the bottom
        // right corner, 300 500 for the two panels.
        QCOMPARE(f.Value(General(), QStringLiteral("MainWindow")).toString(),
                 QStringLiteral("1 10 20 630 470 300 500"));

        // A second object starts from the defaults, so a changed value found in it can only have
        // come from the file. It must be given the store file before Leggi, or it would not read
        // the one just written.
        ImpostazioniBase r;
        r.SetStoreFile(s.GetStoreFile());
        r.Leggi();
        QCOMPARE(r.OpenFileLastDirectory, s.OpenFileLastDirectory);
        QCOMPARE(r.FontName, s.FontName);
        QCOMPARE(r.CountryExamples, s.CountryExamples);
        QCOMPARE(r.DecimalAmount, 3);
        QCOMPARE(r.DecimalAmountCurrency, 4);
        QCOMPARE(r.Round05Up, 5);
        QCOMPARE(r.LangProgram, QLocale(QStringLiteral("de_CH")));
        QCOMPARE(r.LangNewFile, QLocale(QStringLiteral("it_IT")));
        QCOMPARE(r.CountryNewFile, 7);
        QCOMPARE(r.NewFilesWithAddressInTabAccounts, true);
        QCOMPARE(r.NewFilesWithCostCenters, false);
        QCOMPARE(r.NewFilesWithCurrency2, true);
        QCOMPARE(r.MaxUndo, 99);
        QCOMPARE(r.CreateBackup, false);
        QCOMPARE(r.SaveAutomatically, true);
        QCOMPARE(r.SaveInterval, 15);
        QCOMPARE(r.Zoom, 150);
        QCOMPARE(r.SumSelection, false);
        QCOMPARE(r.LimitSmartFill, 2147483647);
        QCOMPARE(r.AutoCompleteEdit, false);
        QCOMPARE(r.EditWithSingleClick, true);
        QCOMPARE(r.PrintAllBW, true);
        QCOMPARE(r.SecureFileExt, QStringLiteral("pdf"));
        QCOMPARE(r.CaretAlwaysOn, true);
        QCOMPARE(r.SmartListEnabled, false);
        QCOMPARE(r.LastNotifiedAppVersion, s.LastNotifiedAppVersion);
        QCOMPARE(r.DateLastChannelsUpdate, s.DateLastChannelsUpdate);
        QCOMPARE(r.DateLastVersionUpdate, s.DateLastVersionUpdate);
        QCOMPARE(r.DateLastAdsUpdate, s.DateLastAdsUpdate);
        QCOMPARE(r.CheckForProgramUpdate, false);
        QCOMPARE(r.NetworkAgreementVersion, s.NetworkAgreementVersion);
        QCOMPARE(r.DownloadNews, false);
        QCOMPARE(r.WebSiteAddress, s.WebSiteAddress);
        QCOMPARE(r.SupportEmailAddress, s.SupportEmailAddress);
        QCOMPARE(r.StartPageSettings, s.StartPageSettings);
        QCOMPARE(r.AllowThirdPartiesExternalTools, true);
        QCOMPARE(r.ShowNegativeNumbersInRed, false);
        QCOMPARE(r.ScriptExecutedLast, s.ScriptExecutedLast);
        QCOMPARE(r.MainWindowMaximized, true);
        QCOMPARE(r.MainWindowRect, s.MainWindowRect);
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(r.MainWindowPanelSizes, (QList<int>{300, 500}));
        QCOMPARE(r.PreviewWindow, s.PreviewWindow);
        QCOMPARE(r.TextViewerWindow, s.TextViewerWindow);
    }

    // The group is removed before every write, so a value set back to its default leaves the
    // store, and keys the program no longer knows do not linger.
    void defaultValuesLeaveTheStore()
    {
        StoreFixture f;
        // A value other than the default has to be in the store first. Only then does the key's
        // absence after the write show that it was removed.
        f.Put(General(), QStringLiteral("Zoom"), 150);
        f.Put(General(), QStringLiteral("AdsStatistics"), QStringLiteral("1;2;3"));
        f.settings.Leggi();
        QCOMPARE(f.settings.Zoom, 150);
        // Back at the default, the key is left out on writing. A later read then finds no Zoom and
        // a new object keeps its own 100, so nothing is lost.
        f.settings.Zoom = 100;
        f.settings.Salva();
        const QStringList keys = f.Keys(General());
        QVERIFY2(!keys.contains(QStringLiteral("Zoom")), qPrintable(keys.join(' ')));
        QVERIFY2(!keys.contains(QStringLiteral("AdsStatistics")), qPrintable(keys.join(' ')));
    }

    void limitSmartFillIsA64BitNumber()
    {
        StoreFixture f;
        // 5000000000 does not fit in 32 bits. Cutting it down would leave 5000000000 - 4294967296
        // = 705032704, so the comparison with 2147483647 tells the limit from a cut.
        f.Put(General(), QStringLiteral("LimitSmartFill"), Q_INT64_C(5000000000));
        f.settings.Leggi();
        // Beyond an int: held at the int's limit, never wrapped into a small number.
        QCOMPARE(f.settings.LimitSmartFill, 2147483647);
        f.settings.LimitSmartFill = 40;
        f.settings.Salva();
        QCOMPARE(f.Value(General(), QStringLiteral("LimitSmartFill")).toLongLong(), Q_INT64_C(40));
    }

    void missingKeysKeepCurrentValues()
    {
        StoreFixture f;
        // Set before reading, so the test shows that a missing key leaves the value the object has
        // at that moment and does not bring back the default of 100.
        f.settings.Zoom = 175;
        f.settings.FontName = QStringLiteral("Courier");
        // Must not be empty here, otherwise the emptying done by Leggi could not be seen.
        f.settings.PreviewWindow = QStringLiteral("kept?");
        f.settings.Leggi();
        QCOMPARE(f.settings.Zoom, 175);
        QCOMPARE(f.settings.FontName, QStringLiteral("Courier"));
        // The window placements have no default of their own: missing reads as empty.
        QCOMPARE(f.settings.PreviewWindow, QString());
    }

    void numberThatIsNoNumberReadsZero()
    {
        StoreFixture f;
        // The key is present but cannot be converted, which gives 0. That differs from a missing
        // key, which would have kept the 20 set by the constructor.
        f.Put(General(), QStringLiteral("MaxUndo"), QStringLiteral("lots"));
        f.settings.Leggi();
        QCOMPARE(f.settings.MaxUndo, 0);
    }

    void mainWindowText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QList<int>>("sizes");
        // The five numbers cover the flag and the two corners. The sizes are still added as two
        // zeros, so the list has two entries whenever the text is not empty.
        QTest::newRow("five numbers: two zero sizes")
            << "1 10 20 30 40" << true << QRect(QPoint(10, 20), QPoint(30, 40)) << QList<int>{0, 0};
        // The third to sixth numbers are corners, not a width and a height: 5 to 705 is 701 pixels
        // wide and 6 to 506 is 501 high.
        QTest::newRow("seven numbers")
            << "0 5 6 705 506 120 380" << false << QRect(QPoint(5, 6), QPoint(705, 506))
            << QList<int>{120, 380};
        // Runs of blanks count as one separator and leading ones are skipped. A flag of 2 counts
        // as maximized like 1, and the eighth number, 9, is ignored.
        QTest::newRow("extra blanks") << "  2   1 2  3 4 7 8 9" << true
                                      << QRect(QPoint(1, 2), QPoint(3, 4)) << QList<int>{7, 8};
        // Only the flag and left are given, so top, right and bottom become 0. The rectangle is
        // taken as it results, with a width of 0 - 100 + 1 = -99, and is not replaced by the
        // default placement.
        QTest::newRow("too few numbers read as zero")
            << "0 100" << false << QRect(QPoint(100, 0), QPoint(0, 0)) << QList<int>{0, 0};
    }
    void mainWindowText()
    {
        QFETCH(QString, text);
        QFETCH(bool, maximized);
        QFETCH(QRect, rect);
        QFETCH(QList<int>, sizes);
        StoreFixture f;
        f.Put(General(), QStringLiteral("MainWindow"), text);
        f.settings.Leggi();
        QCOMPARE(f.settings.MainWindowMaximized, maximized);
        QCOMPARE(f.settings.MainWindowRect, rect);
        QCOMPARE(f.settings.MainWindowPanelSizes, sizes);
    }

    // Reading the store a second time (the singletons may be created twice) must leave the
    // two splitter sizes, not four: the window restores its splitter only from exactly two.
    void secondReadKeepsTwoPanelSizes()
    {
        StoreFixture f;
        f.Put(General(), QStringLiteral("MainWindow"), QStringLiteral("0 1 2 3 4 120 380"));
        f.settings.Leggi();
        f.settings.Leggi();
        QCOMPARE(f.settings.MainWindowPanelSizes, (QList<int>{120, 380}));
    }

    void emptyMainWindowKeepsPlacement()
    {
        StoreFixture f;
        // The key exists but its text is empty. That counts as no placement at all, unlike a short
        // text such as "0 100", whose absent numbers are read as zeros.
        f.Put(General(), QStringLiteral("MainWindow"), QString());
        f.settings.MainWindowRect = QRect(QPoint(1, 1), QPoint(50, 50));
        f.settings.Leggi();
        QCOMPARE(f.settings.MainWindowRect, QRect(QPoint(1, 1), QPoint(50, 50)));
        QVERIFY(f.settings.MainWindowPanelSizes.isEmpty());
    }

    void workplaceKeptOnlyWhenValid()
    {
        StoreFixture f;
        // Made for the current user's own folder, so the check in Leggi accepts it. The exact text
        // must come back: a newly made reference would differ in the characters taken from the
        // moment.
        const QString own = GetWorkplaceRef();
        f.Put(General(), QStringLiteral("Workplace"), own);
        f.settings.Leggi();
        QCOMPARE(f.settings.Workplace, own);

        // Carried over from another user: characters 10 to 15 do not match this folder.
        StoreFixture g;
        const QString foreign =
            kiv::GetWorkplaceRef(QStringLiteral("/home/somebody-else/.local/share"));
        // Guards the test itself: if the other folder happened to give a valid reference here, the
        // comparisons below would prove nothing.
        QVERIFY(!IsValidWorkplaceRef(foreign));
        g.Put(General(), QStringLiteral("Workplace"), foreign);
        g.settings.Leggi();
        // The foreign reference is replaced by one made for this user, not just emptied, so after
        // Leggi the field can be relied on to hold a valid one.
        QVERIFY(g.settings.Workplace != foreign);
        QVERIFY(IsValidWorkplaceRef(g.settings.Workplace));
    }

    // The FontName written must read back as written. Comparing with the platform's own font
    // instead of the stored default would drop exactly that family and bring back "Arial".
    void fontNameOfThePlatformSurvives()
    {
        StoreFixture f;
        f.settings.FontName = GetDefaultFontFamily();
        f.settings.Salva();
        ImpostazioniBase r;
        r.SetStoreFile(f.settings.GetStoreFile());
        r.Leggi();
        QCOMPARE(r.FontName, GetDefaultFontFamily());
    }

    void otherVersionIsNeitherReadNorTouched()
    {
        StoreFixture f;
        // The version is part of the group name, so keys under 6.0 are in other groups than the
        // 7.0 ones that Leggi opens. The zoom stays at 100 and is not taken over as 300.
        f.Put(QStringLiteral("6.0/General"), QStringLiteral("Zoom"), 300);
        f.Put(QStringLiteral("6.0/RecentFileList"), QStringLiteral("File1"),
              QStringLiteral("/old/a.ac2"));
        f.settings.Leggi();
        QCOMPARE(f.settings.Zoom, 100);
        QVERIFY(f.settings.GetFileList(0).isEmpty());
        // Salva removes groups before it writes them, so this also checks that the removal stays
        // within the program's own version.
        f.settings.Salva();
        QCOMPARE(f.Value(QStringLiteral("6.0/General"), QStringLiteral("Zoom")).toInt(), 300);
        QCOMPARE(f.Value(QStringLiteral("6.0/RecentFileList"), QStringLiteral("File1")).toString(),
                 QStringLiteral("/old/a.ac2"));
    }
};

// Covers the four file lists and their groups: list 0 goes to group 3, list 1 to group 2, list 2
// to group 5 and list 3 to group 6. The first three use keys File1 to File16, the filters use
// Filter1 and up. The two kinds differ in how gaps are read and how surplus keys are removed.
class TestImpostazioniListGroups : public QObject
{
    Q_OBJECT
private slots:
    void listsReadSkippingEmptyValues()
    {
        StoreFixture f;
        const QString recent = ImpostazioniBase::GetSettingsGroupName(3);
        f.Put(recent, QStringLiteral("File1"), QStringLiteral("/a.ac2"));
        // File2 is empty and File3 is absent. Both are passed over and reading goes on to File4,
        // so a file's place in the list need not match the number in its key.
        f.Put(recent, QStringLiteral("File2"), QString());
        f.Put(recent, QStringLiteral("File4"), QStringLiteral("/b.ac2"));
        f.Put(ImpostazioniBase::GetSettingsGroupName(2), QStringLiteral("File1"),
              QStringLiteral("/auto_backup_a.ac2"));
        // The last key that is read, found although the 15 before it are absent.
        f.Put(ImpostazioniBase::GetSettingsGroupName(5), QStringLiteral("File16"),
              QStringLiteral("/fav.ac2"));
        f.settings.Leggi();
        QCOMPARE(f.settings.GetFileList(0),
                 (QStringList{QStringLiteral("/a.ac2"), QStringLiteral("/b.ac2")}));
        QCOMPARE(f.settings.GetFileList(1), QStringList{QStringLiteral("/auto_backup_a.ac2")});
        QCOMPARE(f.settings.GetFileList(2), QStringList{QStringLiteral("/fav.ac2")});
    }

    void listsWrittenToTheirGroups()
    {
        StoreFixture f;
        f.settings.SetFileList(0, {QStringLiteral("/r1.ac2"), QStringLiteral("/r2.ac2")});
        f.settings.SetFileList(1, {QStringLiteral("/b1.ac2")});
        f.settings.SetFileList(2, {QStringLiteral("/f1.ac2")});
        f.settings.SetFileList(3, {QStringLiteral("filter.a")});
        f.settings.Salva();
        // Keys are numbered from 1 while list positions start at 0, so the second file is stored
        // as File2.
        QCOMPARE(f.Keys(ImpostazioniBase::GetSettingsGroupName(3)),
                 (QStringList{QStringLiteral("File1"), QStringLiteral("File2")}));
        QCOMPARE(
            f.Value(ImpostazioniBase::GetSettingsGroupName(3), QStringLiteral("File2")).toString(),
            QStringLiteral("/r2.ac2"));
        QCOMPARE(
            f.Value(ImpostazioniBase::GetSettingsGroupName(2), QStringLiteral("File1")).toString(),
            QStringLiteral("/b1.ac2"));
        QCOMPARE(
            f.Value(ImpostazioniBase::GetSettingsGroupName(5), QStringLiteral("File1")).toString(),
            QStringLiteral("/f1.ac2"));
        // The filters have their own key name, Filter1 and not File1.
        QCOMPARE(f.Value(ImpostazioniBase::GetSettingsGroupName(6), QStringLiteral("Filter1"))
                     .toString(),
                 QStringLiteral("filter.a"));

        // Read back by a new object, so both directions have to agree on group, key name and
        // numbering for all four lists.
        ImpostazioniBase r;
        r.SetStoreFile(f.settings.GetStoreFile());
        r.Leggi();
        for (int list = 0; list < 4; ++list)
            QCOMPARE(r.GetFileList(list), f.settings.GetFileList(list));
    }

    void recentListOffWritesNoGroup()
    {
        StoreFixture f;
        const QString recent = ImpostazioniBase::GetSettingsGroupName(3);
        f.Put(recent, QStringLiteral("File1"), QStringLiteral("/a.ac2"));
        // The switch is in the General group, apart from the list it governs.
        f.Put(General(), QStringLiteral("RecentUsedFileList"), false);
        f.settings.Leggi();
        // Read whatever the switch says.
        QCOMPARE(f.settings.GetFileList(0), QStringList{QStringLiteral("/a.ac2")});
        QCOMPARE(f.settings.RecentUsedFileList, false);
        // The list in memory still holds /a.ac2 at this point, so the group's absence afterwards
        // comes from the switch and not from an empty list.
        f.settings.Salva();
        auto store = f.Store();
        // Entering the version group makes RecentFileList show up among its child groups.
        // QSettings lists a group only while it has keys, so not being listed means that no file
        // is left in it.
        store->beginGroup(GetProgramVersionShort());
        QVERIFY2(!store->childGroups().contains(QStringLiteral("RecentFileList")),
                 qPrintable(store->childGroups().join(' ')));
    }

    // Surplus filter keys beyond the list are removed up to the first missing one.
    void surplusFiltersRemoved()
    {
        StoreFixture f;
        const QString filters = ImpostazioniBase::GetSettingsGroupName(6);
        {
            // The store object lives only in this block, so its twenty keys are handed over before
            // Salva works on the same file.
            auto store = f.Store();
            store->beginGroup(filters);
            for (int n = 1; n <= 20; ++n)
                store->setValue(QStringLiteral("Filter%1").arg(n), QStringLiteral("f%1").arg(n));
            store->endGroup();
        }
        f.settings.SetFileList(3, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
        f.settings.Salva();
        // Filter4 to Filter20 have no gap between them, so all seventeen are removed. The removal
        // goes past 16, the number at which it ends for the favourites.
        QCOMPARE(f.Keys(filters), (QStringList{QStringLiteral("Filter1"), QStringLiteral("Filter2"),
                                               QStringLiteral("Filter3")}));
        QCOMPARE(f.Value(filters, QStringLiteral("Filter1")).toString(), QStringLiteral("x"));
        QCOMPARE(f.Value(filters, QStringLiteral("Filter3")).toString(), QStringLiteral("z"));
    }

    void filtersReadUntilFirstMissingKey()
    {
        StoreFixture f;
        const QString filters = ImpostazioniBase::GetSettingsGroupName(6);
        f.Put(filters, QStringLiteral("Filter1"), QStringLiteral("a"));
        // An empty filter is skipped but does not end the reading, because its key exists. Filter4
        // has no key, so reading ends there and Filter5 is not reached, whereas the file lists
        // carry on past a missing key.
        f.Put(filters, QStringLiteral("Filter2"), QString());
        f.Put(filters, QStringLiteral("Filter3"), QStringLiteral("c"));
        f.Put(filters, QStringLiteral("Filter5"), QStringLiteral("e"));
        f.settings.Leggi();
        QCOMPARE(f.settings.GetFileList(3),
                 (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    }

    // File17 is never read. The favourites group is not removed before writing and its
    // surplus removal stops at File16, so there it stays; the recent and backup groups are
    // removed first, so there it goes.
    void file17()
    {
        StoreFixture f;
        const QString recent = ImpostazioniBase::GetSettingsGroupName(3);
        const QString backup = ImpostazioniBase::GetSettingsGroupName(2);
        const QString favourites = ImpostazioniBase::GetSettingsGroupName(5);
        // All three groups get the same two keys, so any difference after writing comes from how
        // Salva treats the group.
        for (const QString &group : {recent, backup, favourites}) {
            f.Put(group, QStringLiteral("File1"), QStringLiteral("/one.ac2"));
            f.Put(group, QStringLiteral("File17"), QStringLiteral("/seventeen.ac2"));
        }
        f.settings.Leggi();
        for (int list = 0; list < 3; ++list)
            QCOMPARE(f.settings.GetFileList(list), QStringList{QStringLiteral("/one.ac2")});
        // File1 is in each list and is written again. What happens to File17 depends only on
        // whether its group was removed beforehand.
        f.settings.Salva();
        QCOMPARE(f.Keys(recent), QStringList{QStringLiteral("File1")});
        QCOMPARE(f.Keys(backup), QStringList{QStringLiteral("File1")});
        QCOMPARE(f.Keys(favourites),
                 (QStringList{QStringLiteral("File1"), QStringLiteral("File17")}));
    }
};

// Tests the helpers that work without a store file. ApplyZoom is static and reaches its zoom
// through the program-wide settings pointer, so tests that set this pointer must leave it null for
// the next one.
class TestImpostazioniHelpers : public QObject
{
    Q_OBJECT
private slots:
    void applyZoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("expectedPoints");
        QTest::addColumn<int>("expectedPixels");
        // QFont holds its size either in points or in pixels and answers -1 for the one not in
        // use. The expected -1 shows that zooming keeps the unit the font was set with.
        QTest::newRow("100 %: unchanged") << 100 << 10 << -1 << 10 << -1;
        QTest::newRow("150 % of 10 pt = 15") << 150 << 10 << -1 << 15 << -1;
        QTest::newRow("133 % of 10 pt = 13.3, truncated 13") << 133 << 10 << -1 << 13 << -1;
        QTest::newRow("50 % of 9 pt = 4.5, truncated 4") << 50 << 9 << -1 << 4 << -1;
        QTest::newRow("150 % of 12 px = 18") << 150 << -1 << 12 << -1 << 18;
    }
    void applyZoom()
    {
        QFETCH(int, zoom);
        QFETCH(int, pointSize);
        QFETCH(int, pixelSize);
        QFETCH(int, expectedPoints);
        QFETCH(int, expectedPixels);
        ImpostazioniBase s;
        s.Zoom = zoom;
        // ApplyZoom takes only the font, so the object with the wanted zoom has to be made the
        // program-wide one first.
        SetImpostazioniBase(&s);
        QFont font;
        if (pointSize > 0)
            font.setPointSize(pointSize);
        else
            font.setPixelSize(pixelSize);
        ImpostazioniBase::ApplyZoom(font);
        // Cleared before the comparisons, since a failing one leaves the function early.
        // applyZoomWithoutSettings needs the pointer to be null when it starts.
        SetImpostazioniBase(nullptr);
        QCOMPARE(font.pointSize(), expectedPoints);
        QCOMPARE(font.pixelSize(), expectedPixels);
    }

    void applyZoomWithoutSettings()
    {
        // Checks the starting point: with a settings object left over from another test, the
        // unchanged size below would say nothing about the null case.
        QVERIFY(!GetImpostazioniBase());
        QFont font;
        font.setPointSize(10);
        ImpostazioniBase::ApplyZoom(font);
        QCOMPARE(font.pointSize(), 10);
    }

    void globalClearedWhenDeleted()
    {
        auto s = std::make_unique<ImpostazioniBase>();
        SetImpostazioniBase(s.get());
        // Destroying the object must also clear the program-wide pointer, otherwise the next
        // GetImpostazioniBase would hand out the address of a deleted object.
        s.reset();
        QCOMPARE(GetImpostazioniBase(), nullptr);
    }

    void secureExtensions_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("extensions");
        QTest::newRow("default") << "html pdf txt bmp gif jpg png"
                                 << QStringList{"html", "pdf", "txt", "bmp", "gif", "jpg", "png"};
        QTest::newRow("extra blanks") << "  pdf  txt " << QStringList{"pdf", "txt"};
        // An empty setting gives no entries at all, not a single empty one that a name could be
        // compared with.
        QTest::newRow("empty") << "" << QStringList{};
    }
    void secureExtensions()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, extensions);
        ImpostazioniBase s;
        s.SecureFileExt = setting;
        QCOMPARE(s.GetSecureFileExtensions(), extensions);
    }

    void isSecureFile_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("secure");
        const QString def = QStringLiteral("html pdf txt bmp gif jpg png");
        QTest::newRow("Report.PDF") << def << "Report.PDF" << true;
        // Nothing stands before the dot, and the text after it still counts as the extension.
        QTest::newRow(".pdf") << def << ".pdf" << true;
        // A name without a dot matches when the whole name equals an entry, while "notapdf" below
        // merely ends with one.
        QTest::newRow("pdf") << def << "pdf" << true;
        QTest::newRow("archive.exe") << def << "archive.exe" << false;
        QTest::newRow("notes.docx") << def << "notes.docx" << false;
        QTest::newRow("x.html") << def << "x.html" << true;
        // The extension is the text after the last dot: ending with a listed text is not
        // enough.
        QTest::newRow("notapdf, no dot") << def << "notapdf" << false;
        QTest::newRow("x.shtml") << def << "x.shtml" << false;
        QTest::newRow("pdf.exe") << def << "pdf.exe" << false;
        QTest::newRow("extra blanks in setting") << "  pdf   txt "
                                                 << "a.txt" << true;
        QTest::newRow("extra blanks, not listed") << "  pdf   txt "
                                                  << "a.doc" << false;
        // With no entries there is nothing to match, so the answer is false and not true by
        // default.
        QTest::newRow("empty setting") << ""
                                       << "a.pdf" << false;
        // Names are compared in lower case with the entries as they are written.
        QTest::newRow("upper-case entry") << "PDF"
                                          << "a.pdf" << false;
        // The name is lowered to "a.pdf" but the entry stays ".Pdf", so they differ. In the next
        // row the entry is already in lower case and the same name matches.
        QTest::newRow("mixed-case entry") << ".Pdf"
                                          << "A.PDF" << false;
        QTest::newRow("entry with a dot") << ".pdf"
                                          << "A.PDF" << true;
        // An extension of two parts is listed whole and matches whole.
        QTest::newRow("two-part extension") << "tar.gz"
                                            << "backup.tar.gz" << true;
        // The entry must match as a whole: "gz" is only its second part, so a name ending in ".gz"
        // alone is not covered.
        QTest::newRow("two-part extension, other ending") << "tar.gz"
                                                          << "backup.gz" << false;
        // The name is not trimmed, so its extension is "pdf" with a blank behind it, which is no
        // entry.
        QTest::newRow("blank after the extension") << def << "x.pdf " << false;
    }
    void isSecureFile()
    {
        QFETCH(QString, setting);
        QFETCH(QString, name);
        QFETCH(bool, secure);
        ImpostazioniBase s;
        s.SecureFileExt = setting;
        QCOMPARE(s.IsSecureFile(name), secure);
    }

    void column1Texts()
    {
        // Builds one record per name with the text in column 1, the column both helpers read. An
        // empty name still gives a record, which is how the gap below is made.
        const auto records = [](const QStringList &names) {
            QVector<ContCampo> list;
            for (const QString &name : names) {
                ContCampo record;
                record.SetString(1, name);
                list.append(record);
            }
            return list;
        };
        QStringList twenty;
        for (int i = 1; i <= 20; ++i)
            twenty.append(QStringLiteral("/f%1.ac2").arg(i));
        // The list is cut at 16 entries, so /f1.ac2 to /f16.ac2 remain and the last four are
        // dropped.
        QCOMPARE(ImpostazioniBase::TestiColonna1(records(twenty)), twenty.mid(0, 16));
        const QVector<ContCampo> gap =
            records({QStringLiteral("/a"), QStringLiteral("/b"), QString(), QStringLiteral("/d")});
        // TestiColonna1 stops at the first empty text, so /d behind the gap is left out. Reading
        // the File keys from the store behaves differently and skips the gap.
        QCOMPARE(ImpostazioniBase::TestiColonna1(gap),
                 (QStringList{QStringLiteral("/a"), QStringLiteral("/b")}));
        QCOMPARE(ImpostazioniBase::TestiColonna1({}), QStringList());
        QCOMPARE(ImpostazioniBase::TestoColonna1(gap, 1), QStringLiteral("/b"));
        // TestoColonna1 goes by position, counted from 0, and is not stopped by the empty record
        // before it, so it reaches the entry that TestiColonna1 left out.
        QCOMPARE(ImpostazioniBase::TestoColonna1(gap, 3), QStringLiteral("/d"));
        // Four records have the positions 0 to 3. The position just past the end and a negative
        // one both give an empty text.
        QCOMPARE(ImpostazioniBase::TestoColonna1(gap, 4), QString());
        QCOMPARE(ImpostazioniBase::TestoColonna1(gap, -1), QString());
    }
};

// Values below come from MD5 and the least-significant-first Base32 alphabet worked out
// outside the program: MD5("20260315123456789") gives 4V3M6OKUONFKIS22ADPD2X4ENH,
// MD5("/home/alice/.local/share") gives G7342BKNOLA7PU6O3BYUAWWFJC and
// MD5("/home/bob/.local/share") gives OZCNV3YMQAM4TEZNQMCTN4QI3D.
class TestWorkplaceRef : public QObject
{
    Q_OBJECT
private slots:
    // The first ten characters come from the moment's text, 4V3M6OKUON. The last six are
    // characters 10 to 15, counted from 0, of the folder's text: A7PU6O for alice and M4TEZN for
    // bob. The same moment therefore gives both references the same beginning.
    void builtFromMomentAndFolder()
    {
        const kiv::ScopedFixedClock clock(FixedMoment());
        QCOMPARE(kiv::GetWorkplaceRef(QStringLiteral("/home/alice/.local/share")),
                 QStringLiteral("4V3M6OKUONA7PU6O"));
        QCOMPARE(kiv::GetWorkplaceRef(QStringLiteral("/home/bob/.local/share")),
                 QStringLiteral("4V3M6OKUONM4TEZN"));
    }

    void validity_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("alice's own") << "4V3M6OKUONA7PU6O" << true;
        // Only the last six characters are tied to the folder. The first ten may be anything,
        // because the moment at which a reference was made cannot be checked afterwards.
        QTest::newRow("other moment, same folder") << "AAAAAAAAAAA7PU6O" << true;
        QTest::newRow("carried over from bob") << "4V3M6OKUONM4TEZN" << false;
        // Cut to 14 characters, so the part that belongs to the folder is incomplete. The first 14
        // being right is not enough.
        QTest::newRow("too short") << "4V3M6OKUONA7PU" << false;
    }
    void validity()
    {
        QFETCH(QString, ref);
        QFETCH(bool, valid);
        QCOMPARE(kiv::IsValidWorkplaceRef(ref, QStringLiteral("/home/alice/.local/share")), valid);
    }

    // Runs with the real clock and the real folder, so making and checking a reference must agree
    // on which folder they use without being told.
    void currentUsersReferenceIsValid()
    {
        const QString ref = GetWorkplaceRef();
        QCOMPARE(ref.size(), 16);
        QVERIFY2(IsValidWorkplaceRef(ref), qPrintable(ref));
    }
};

// QTEST_MAIN takes one test class and this file has five, so main is written out. The application
// object is made first because the zoom tests use QFont, which needs a QGuiApplication. A new test
// class has to be added to the list below, or its tests do not run.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestImpostazioniDefaults, TestImpostazioniStore,
                                   TestImpostazioniListGroups, TestImpostazioniHelpers,
                                   TestWorkplaceRef>(argc, argv);
}

#include "tst_impostazionibase.moc"
