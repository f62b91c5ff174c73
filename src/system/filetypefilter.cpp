/*
 * Turns a numeric file type, or a text listing extensions, into a display name and an ordered list
 * of extensions. That list feeds the rest: file dialog filter strings, the check of a file name
 * against a type, and the replacement of a name's extension. Extensions are kept without a leading
 * dot or star, which are added where a pattern or name is built. The secure extensions come from
 * the settings, the other lists are set here.
 */
#include "filetypefilter.h"

#include "appcommonfileext.h"
#include "cprogrversion.h"
#include "impostazionibase.h"

#include <QDebug>

#include <algorithm>

namespace {

// Names may still carry Windows separators when they come from older lists or documents.
QString WithoutFolder(const QString &fileName)
{
    // The later of the two separators wins, so mixed paths work. With neither, both searches give
    // -1 and the whole name is kept.
    const int slash =
        std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    return fileName.mid(slash + 1);
}

QStringList SecureExtensions()
{
    if (const ImpostazioniBase *settings = GetImpostazioniBase())
        return settings->GetSecureFileExtensions();
    // Without the settings object the user cannot have changed the setting: its default holds.
    return ImpostazioniBase(nullptr).GetSecureFileExtensions();
}

} // namespace

// The numbers are a contract with the callers, and any number without a case, 0 included, means
// all files. The order within a list matters, because ChangeExtension takes the first entry: types
// 4 and 5 hold the same two extensions, but one yields txt and the other csv.
FileTypeFilter::FileTypeFilter(int type)
{
    const QString all = QStringLiteral("*");
    switch (type) {
    case 1:
        name = GetAppName();
        extensions = QStringList{GetDocumentExtension(), QStringLiteral("skv")};
        break;
    case 2:
        name = GetAppName();
        extensions = QStringList{GetDocumentExtension()};
        break;
    case 3:
        // The English text is also the key for the translation, so changing it loses the
        // translated name.
        name = AppCommonFileExt::tr("Text");
        extensions = QStringList{QStringLiteral("txt")};
        break;
    case 4:
        name = AppCommonFileExt::tr("Ascii");
        extensions = QStringList{QStringLiteral("txt"), QStringLiteral("csv")};
        break;
    case 5:
        name = AppCommonFileExt::tr("Csv");
        extensions = QStringList{QStringLiteral("csv"), QStringLiteral("txt")};
        break;
    case 6:
        name = AppCommonFileExt::tr("Html");
        extensions = QStringList{QStringLiteral("html")};
        break;
    case 7:
        name = AppCommonFileExt::tr("Xml");
        extensions = QStringList{QStringLiteral("xml")};
        break;
    case 8:
        name = AppCommonFileExt::tr("Css");
        extensions = QStringList{QStringLiteral("css")};
        break;
    case 9:
        name = AppCommonFileExt::tr("Xslt");
        extensions = QStringList{QStringLiteral("xslt"), QStringLiteral("xsl")};
        break;
    case 10:
        name = AppCommonFileExt::tr("Pdf");
        extensions = QStringList{QStringLiteral("pdf")};
        break;
    case 11:
        name = AppCommonFileExt::tr("Excel");
        extensions = QStringList{QStringLiteral("xls")};
        break;
    case 12:
        name = AppCommonFileExt::tr("Odf");
        extensions = QStringList{QStringLiteral("odf")};
        break;
    case 13:
        name = AppCommonFileExt::tr("JavaScript");
        extensions = QStringList{QStringLiteral("js")};
        break;
    case 14:
        name = AppCommonFileExt::tr("Tar");
        extensions =
            QStringList{QStringLiteral("tar"), QStringLiteral("tar.gz"), QStringLiteral("tgz")};
        break;
    case 15:
        name = AppCommonFileExt::tr("Zip");
        extensions = QStringList{QStringLiteral("zip")};
        break;
    case 16:
        name = AppCommonFileExt::tr("MT940");
        extensions = QStringList{all};
        break;
    case 17:
        name = AppCommonFileExt::tr("ISO 20022");
        extensions = QStringList{QStringLiteral("xml"), QStringLiteral("tar"),
                                 QStringLiteral("tar.gz"), QStringLiteral("tgz")};
        break;
    case 18:
        name = AppCommonFileExt::tr("JavaScript");
        extensions = QStringList{QStringLiteral("js"), QStringLiteral("rcc")};
        break;
    case 19:
        name = AppCommonFileExt::tr("Archive");
        extensions = QStringList{QStringLiteral("tar"), QStringLiteral("tar.gz"),
                                 QStringLiteral("tgz"), QStringLiteral("zip")};
        break;
    case 20:
        name = AppCommonFileExt::tr("Files with secure extention");
        // Read once, when the filter is built: a later change of the setting reaches only filters
        // built after it.
        extensions = SecureExtensions();
        break;
    default:
        name = AppCommonFileExt::tr("All files");
        extensions = QStringList{all};
        break;
    }
}

// The extensions are separated by spaces: "TXT CSV" gives the name "Txt csv" and the list txt,
// csv. An empty text leaves both empty.
FileTypeFilter::FileTypeFilter(const QString &text)
{
    const QString lower = text.toLower();
    name = lower;
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    extensions = lower.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString FileTypeFilter::GetFirstExtension() const
{
    // An empty list is possible, for instance from an empty text, and first() must not be called
    // on one.
    return extensions.isEmpty() ? QString() : extensions.first();
}

QString FileTypeFilter::GetPatterns() const
{
    QString patterns;
    // Each pattern is followed by a space, the last one too: type 5 gives "*.csv *.txt " and the
    // star of type 0 becomes "*.* ".
    for (const QString &extension : extensions)
        patterns += QLatin1String("*.") + extension + QLatin1Char(' ');
    return patterns;
}

QString FileTypeFilter::ChangeExtension(int type, const QString &fileName)
{
    QString baseName = WithoutFolder(fileName);
    // Only the part after the last dot is replaced: "dati.tar.gz" with type 3 becomes
    // "dati.tar.txt". The folder is not put back.
    const int dot = baseName.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        baseName.truncate(dot);
    return baseName + QLatin1Char('.') + FileTypeFilter(type).GetFirstExtension();
}

QString FileTypeFilterString(const FileTypeFilter &type, bool withAllFiles)
{
    // The two-argument arg fills both places in one pass, so a percent sign in the name is not
    // taken for a place marker.
    QString text = QStringLiteral("%1 (%2)").arg(type.name, type.GetPatterns());
    // Qt's file dialogs separate filters with two semicolons. Passing false ends the recursion
    // after one step.
    if (withAllFiles)
        text += QLatin1String(";;") + FileTypeFilterString(FileTypeFilter(0), false);
    return text;
}

bool MatchFileTypeFilter(const QString &fileName, int type)
{
    const QString name = WithoutFolder(fileName);
    // Searching from the first dot keeps compound extensions whole: "dati.tar.gz" gives "tar.gz".
    // A name with more dots, such as "dati.v2.xml", gives "v2.xml", which is why only the end is
    // compared below. The folder is removed first so that its dots do not count.
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString suffix = name.mid(dot + 1);
    const QStringList extensions = FileTypeFilter(type).GetExtensions();
    for (const QString &extension : extensions) {
        if (suffix.endsWith(extension, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QDebug operator<<(QDebug debug, const FileTypeFilter &type)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "FileTypeFilter(" << type.name << ", " << type.extensions << ')';
    return debug;
}
