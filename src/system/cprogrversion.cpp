#include "cprogrversion.h"

#include "systemtext.h"

#include <QFont>
#include <QGuiApplication>

QString GetProductName() { return QStringLiteral("Kivano"); }
QString GetProgramShortName() { return QStringLiteral("Kivano70"); }
QString GetProgramVersionShort() { return QStringLiteral("7.0"); }
CProgrVersionNum GetProgramVersion() { return CProgrVersionNum(QStringLiteral("7.0.6")); }
QString GetProgramVersionString() { return GetProgramVersion().GetVersionString(); }
QString GetProgramVersionStringAbout() { return GetProgramVersionString(); }
CProgrVersionNum GetMinReaderVersion() { return CProgrVersionNum(QStringLiteral("5.0.11")); }
QString GetDocumentExtension() { return QStringLiteral("ac2"); }
QString GetAutoBackupName() { return QStringLiteral("auto_backup"); }
QString GetTranslationFilePattern() { return QStringLiteral("kiv7000*.qm"); }
QString GetBuildId() { return QStringLiteral("70006-140408"); }

// The captions come from the program language; a translation left empty must not leave the
// window without a name, so each falls back to a built-in one.
QString GetAppName()
{
    const QString name = SystemText(SystemText::NAME_APP).GetText();
    return name.isEmpty() ? GetProductName() : name;
}

QString GetAppCaption()
{
    const QString caption = SystemText(SystemText::CAPTION_APP).GetText();
    return caption.isEmpty() ? GetProductName() : caption;
}

QString GetPrintCaption()
{
    const QString caption = SystemText(SystemText::CAPTION_APP_STAMPA).GetText();
    return caption.isEmpty() ? GetAppCaption() : caption;
}

QString GetProgramVersionText()
{
    return GetAppName() + QLatin1Char(' ') + GetProgramVersionShort();
}

QString GetDefaultFontFamily()
{
    // Without a GUI application there is no font database and QFont would crash; the
    // settings then fall back to the family that documents name most often.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::font().family();
    return QStringLiteral("Arial");
}

// Neutral identity of our own; it only decides where the settings store lives. There is no
// maker's web domain: a placeholder would only risk reaching the user somewhere, and on this
// platform the store's place does not depend on the domain.
QString GetOrganizationName() { return QStringLiteral("Kivano Project"); }
QString GetOrganizationDomain() { return QString(); }

QString GetHighestWriterVersion(const QString &stored)
{
    bool isNumber = false;
    const long long number = stored.trimmed().toLongLong(&isNumber);
    if (isNumber && number >= 4901)
        return GetProgramVersionString();
    if (CProgrVersionNum(stored) < GetProgramVersion())
        return GetProgramVersionString();
    return stored;
}

QString GetLowestReaderVersion(const QString &stored)
{
    if (CProgrVersionNum(stored) < GetMinReaderVersion())
        return GetMinReaderVersion().GetVersionString();
    return stored;
}

bool CProgrVersion::CheckNumbers()
{
    const CProgrVersionNum version = GetProgramVersion();
    const CProgrVersionNum shortVersion(GetProgramVersionShort());
    // The short version, the build id and the reader version must agree with the version.
    const QString buildPrefix = QStringLiteral("%1%2%3")
                                    .arg(version.major)
                                    .arg(version.sub, 2, 10, QLatin1Char('0'))
                                    .arg(version.minor, 2, 10, QLatin1Char('0'));
    return version.IsValid() && shortVersion.major == version.major
           && shortVersion.sub == version.sub && GetBuildId().startsWith(buildPrefix)
           && !(version < GetMinReaderVersion());
}
