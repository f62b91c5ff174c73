#pragma once

#include <QString>
#include <QStringList>

class QDebug;

// One entry of a file dialog's type filter: the name shown and the extensions without the
// dot, the first being the one given to new file names. The numbered types are the
// program's fixed table; type 20 follows the user's secure-extension setting at the moment
// it is built. Plain value type, GUI thread (names are translated when built).
class FileTypeFilter
{
public:
    FileTypeFilter() = default;
    // The row of the numbered table; 0 and every unknown number give "All files". Implicit,
    // so a type number can be passed wherever a filter is expected.
    FileTypeFilter(int type);
    // A type declared as blank-separated extensions ("TXT csv"): the name is the text in
    // lower case with a capital first letter, the extensions the lower-case words.
    explicit FileTypeFilter(const QString &text);

    QStringList GetExtensions() const { return extensions; }
    // Empty when the type has no extension.
    QString GetFirstExtension() const;
    // "*.ext " for every extension, so the text ends with a blank.
    QString GetPatterns() const;

    // The file's complete base name (folder dropped, the part from its last "." cut) with
    // the type's first extension.
    static QString ChangeExtension(int type, const QString &fileName);

    bool operator==(const FileTypeFilter &other) const
    {
        return name == other.name && extensions == other.extensions;
    }
    bool operator!=(const FileTypeFilter &other) const { return !(*this == other); }

    QString name;
    QStringList extensions;
};

// "name (patterns)", followed by ";;" and the all-files entry when asked.
QString FileTypeFilterString(const FileTypeFilter &type, bool withAllFiles);
// True when the complete suffix of the name (everything after the first "." of the name
// without its folder) ends with one of the type's extensions, ignoring case.
bool MatchFileTypeFilter(const QString &fileName, int type);

QDebug operator<<(QDebug debug, const FileTypeFilter &type);
