#include "applocaleinfo.h"

#include "cstringw.h"

#include <QLocale>
#include <QOperatingSystemVersion>
#include <QSysInfo>

#include <climits>
#include <clocale>
#include <memory>

namespace {

// Windows asks the user's regional settings for these; POSIX has no list separator, and
// the currency digits are those of the C library's monetary locale.
class PlatformLocaleSettings final : public kiv::SystemLocaleSettings
{
public:
    QString ListSeparator() const override { return QString(); }
    QString CurrencyDigits() const override
    {
        const std::lconv *conv = std::localeconv();
        if (!conv || conv->frac_digits == CHAR_MAX)
            return QString();
        return QString::number(int(conv->frac_digits));
    }
};

const kiv::SystemLocaleSettings *g_installedSettings = nullptr;
std::unique_ptr<AppLocaleInfo> g_appLocaleInfo;

const kiv::SystemLocaleSettings &SystemSettings()
{
    static const PlatformLocaleSettings platform;
    return g_installedSettings ? *g_installedSettings : platform;
}

// The Windows query fills a buffer of this many characters.
constexpr int kMaxSettingLength = 40;

} // namespace

AppLocaleInfo::AppLocaleInfo()
{
    LeggiSistema();
}

int AppLocaleInfo::Leggi(const QLocale &locale)
{
    dateFormat = locale.dateFormat(QLocale::ShortFormat);
    // The C (POSIX) locale's short form "d MMM yyyy" names the month, which the numeric forms
    // of editing and printing turn into "d mm yyyy", with blanks for separators: tables, the
    // edit bar and the reports would each show a date differently. Without regional settings
    // dates are ISO in every place.
    if (locale.language() == QLocale::C)
        dateFormat = QStringLiteral("yyyy-MM-dd");
    groupSeparator = locale.groupSeparator();
    // Swiss number texts group with the plain apostrophe everywhere documents and
    // scripts meet them; the framework's data gives the typographic one instead.
    if (groupSeparator == QChar(0x2019))
        groupSeparator = QLatin1Char('\'');
    decimalPoint = locale.decimalPoint();
    listSeparator = QLatin1Char(';');
    currencyDigits = 2;
    identifierSeparator = QLatin1Char('_');

    const kiv::SystemLocaleSettings &system = SystemSettings();
    const QString list = system.ListSeparator().left(kMaxSettingLength);
    if (!list.isEmpty())
        listSeparator = list.at(0);
    const QString digits = system.CurrencyDigits().left(kMaxSettingLength);
    if (!digits.isEmpty())
        currencyDigits = CStringW::ToInt(digits);
    return currencyDigits;
}

int AppLocaleInfo::LeggiSistema()
{
    return Leggi(QLocale::system());
}

AppLocaleInfo *GetAppLocaleInfo()
{
    return g_appLocaleInfo.get();
}

AppLocaleInfo *CreateAppLocaleInfo()
{
    if (!g_appLocaleInfo)
        g_appLocaleInfo = std::make_unique<AppLocaleInfo>();
    return g_appLocaleInfo.get();
}

void DeleteAppLocaleInfo()
{
    g_appLocaleInfo.reset();
}

QString GetWindowsVersionName()
{
#ifdef Q_OS_WIN
    const QOperatingSystemVersion version = QOperatingSystemVersion::current();
    return kiv::WindowsVersionName(version.majorVersion(), version.minorVersion());
#else
    return QSysInfo::prettyProductName();
#endif
}

QString GetSystemInfoText()
{
    const QString locale = QLocale().name();
#ifdef Q_OS_WIN
    const QOperatingSystemVersion version = QOperatingSystemVersion::current();
    return QStringLiteral("Windows; Windows NT %1.%2; %3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(locale);
#else
    QString kernel = QSysInfo::kernelType();
    if (!kernel.isEmpty())
        kernel[0] = kernel.at(0).toUpper();
    return kernel + QLatin1String("; ") + kernel + QLatin1Char(' ') + QSysInfo::kernelVersion() +
           QLatin1String("; ") + locale;
#endif
}

int GetPlatformId()
{
#ifdef Q_OS_WIN
    return 2; // VER_PLATFORM_WIN32_NT: every Windows the program runs on
#else
    return 0;
#endif
}

void ReplacePercentN(QString &text, int n)
{
    if (n < 0)
        return;
    int pos = 0;
    while ((pos = text.indexOf(QLatin1Char('%'), pos)) >= 0) {
        const bool grouped = pos + 1 < text.size() && text.at(pos + 1) == QLatin1Char('L');
        const int letter = pos + (grouped ? 2 : 1);
        if (letter < text.size() && text.at(letter) == QLatin1Char('n')) {
            const QString digits = grouped ? QLocale().toString(n) : QString::number(n);
            text.replace(pos, letter + 1 - pos, digits);
            pos += digits.size();
        } else {
            pos = letter;
        }
    }
}

namespace kiv {

void SetSystemLocaleSettings(const SystemLocaleSettings *settings)
{
    g_installedSettings = settings;
}

QString WindowsVersionName(int major, int minor)
{
    if (major == 6 && minor == 1)
        return QStringLiteral("Windows 7");
    if (major == 6 && minor == 0)
        return QStringLiteral("Windows Vista");
    if (major == 5 && minor == 2)
        return QStringLiteral("Windows 2003");
    if (major == 5 && minor == 1)
        return QStringLiteral("Windows XP");
    if (major == 6 && minor == 2)
        return QStringLiteral("Windows 8");
    return QStringLiteral("Windows Unknow");
}

} // namespace kiv
