#pragma once

#include <QObject>
#include <QString>

class ContBase;
class KivDataWindow;

// Timings of the main commands on one large double-entry book opened with its window: open,
// recheck, account card, accounting report by periods, find, import of opening balances, the
// two completion lists, default style and zoom. Each time is reported through addResult
// before it is checked against its limit. The book and its openings file are read from the
// suite's test-data folder, "unittest/test_bigdata_<name>.ac2" and "..._aperture.txt".
// Needs the application globals, the accounting kinds and windows registered and a main
// window with its window manager.
class TestBigData : public QObject
{
    Q_OBJECT

public:
    static constexpr int LIMITE_SMART_FILL = 1024;

    explicit TestBigData(const QString &name = QStringLiteral("std"), QObject *parent = nullptr)
        : QObject(parent), m_name(name)
    {
    }

    // Whether each time is checked against its limit (the default). Only a measurement on the
    // large book says something of them: a run on another book in the test suite, on a busy
    // machine, reports the times without checking them.
    void SetLimitsChecked(bool checked) { m_checkLimits = checked; }

protected:
    // Connected by name: (value, key2, key3) as the result log takes them.
    Q_SIGNAL void addResult(QString value, QString key2, QString key3);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void testTimeToOpenFile();
    void testTimeToRecheckAccounting();
    void testTimeToAccountCard();
    void testTimeToAccountingReport();
    void testTimeToFindText();
    void testTimeToImportAccountBalances();
    void testTimeToGetSmartFillDescrMov();
    void testTimeToGetSmartFillAccount();
    void testTimeToChangeDefaultStyle();
    void testTimeToChangeZoom();

private:
    void Report(qint64 elapsed, const char *slot);
    [[nodiscard]] QString FixturePath(const QString &suffix) const;

    ContBase *contaBase = nullptr;
    KivDataWindow *kdWindow = nullptr;
    int timeToOpenFile = 0;
    int limitSmartFill = 0;
    int zoom = 100;

    QString m_name;
    bool m_checkLimits = true;
    // Whether initTestCase got as far as keeping the settings: cleanup puts back only those.
    bool m_settingsKept = false;
};
