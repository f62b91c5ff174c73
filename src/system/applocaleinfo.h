#pragma once

#include <QChar>
#include <QString>

class QLocale;

// The characters and formats by which typed and displayed numbers, dates and lists are
// converted. The program keeps one record (GetAppLocaleInfo), created by main from the
// system locale; code that runs without it falls back to its own defaults. The list
// separator and the currency digits always come from the operating system's user
// settings, whatever locale the rest is read from. Plain data; GUI thread only.
class AppLocaleInfo final
{
public:
    // Starts from zero characters and an empty date format, then reads the system locale.
    AppLocaleInfo();

    // Fills the record from locale and the system's user settings; returns the currency
    // digits.
    int Leggi(const QLocale &locale);
    int LeggiSistema();

    QChar listSeparator;
    QString dateFormat; // the locale's short date format
    QChar groupSeparator;
    QChar decimalPoint;
    QChar identifierSeparator; // always "_" once read
    int currencyDigits = 0;
};

// The program-wide record: null until CreateAppLocaleInfo and after DeleteAppLocaleInfo.
AppLocaleInfo *GetAppLocaleInfo();
// Creates the program-wide record from the system locale unless it exists; returns it.
AppLocaleInfo *CreateAppLocaleInfo();
void DeleteAppLocaleInfo();

// A readable name of the operating system: the Windows version names the program has
// always shown, elsewhere the system's product name.
QString GetWindowsVersionName();
// One line for support mails and portal requests: "<system>; <kernel and version>;
// <default locale name>", such as "Windows; Windows NT 6.1; de_CH".
QString GetSystemInfoText();
// The platform identifier recorded in document headers: 2 for the Windows NT family,
// 0 where the system has none.
int GetPlatformId();

// Puts n into a translated plural text: every "%n" becomes n in decimal, every "%Ln" n with
// the default locale's digit grouping. Nothing changes when n is negative.
void ReplacePercentN(QString &text, int n);

namespace kiv {

// The operating system's regional settings that no QLocale carries. The record asks them
// through this layer, so tests and each platform can answer them. Each answer is the
// setting's text, or an empty text when the system has no such setting (the record then
// keeps ";" and 2).
class SystemLocaleSettings
{
public:
    virtual ~SystemLocaleSettings() = default;
    virtual QString ListSeparator() const = 0;
    virtual QString CurrencyDigits() const = 0;
};

// Installs the settings the record reads; nullptr restores the platform's own. Not owned:
// the caller keeps it alive while installed.
void SetSystemLocaleSettings(const SystemLocaleSettings *settings);

// The name shown for a Windows version number (major.minor).
QString WindowsVersionName(int major, int minor);

} // namespace kiv
