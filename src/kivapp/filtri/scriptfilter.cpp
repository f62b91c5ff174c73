/*
 * Loads a filter script from a plain file, a resource package or a given text, and reads its
 * settings from comment lines of the form "// @key = value". A package is checked, then registered
 * under a root of its own, and its main.js becomes the script text; the destructor removes the
 * registration. The settings are searched in the text at each request and turned into constants,
 * with a default for an absent line. The encoding line also decides how data is encoded and
 * decoded. Errors are kept as a text and a line number until they are asked for.
 */
#include "scriptfilter.h"

#include "boundedinput.h"
#include "cstringw.h"
#include "kivclock.h"
#include "langmoduleinfo.h"
#include "languagedll.h"
#include "scriptmsg.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QResource>
#include <QTextCodec>
#include <QtEndian>

#include <limits>

// Q_INIT_RESOURCE has to be used outside any namespace, which is why this small function stands
// apart from kiv.
static void InitFilterResources()
{
    Q_INIT_RESOURCE(filtri);
}

namespace kiv {
void RegisterFilterResources()
{
    // The initialiser of a function's static variable runs once, even with several threads, so
    // this function may be called as often as needed.
    static const bool registered = (InitFilterResources(), true);
    Q_UNUSED(registered)
}
} // namespace kiv

// Registered when the program starts, so that the library is there also for code that opens it
// before any filter exists.
static void RegisterFilterResourcesAtStart()
{
    kiv::RegisterFilterResources();
}
Q_CONSTRUCTOR_FUNCTION(RegisterFilterResourcesAtStart)

namespace {

// The scripts that a filter runs are read as UTF-8 unless a byte-order mark says otherwise.
// Why a file that exists was not read goes to error; a missing one reads as empty.
QString ReadScriptFile(const QString &path, QString &error)
{
    error.clear();
    QByteArray bytes;
    const kiv::InputCheck read = kiv::ReadBoundedFile(path, ScriptFilter::MaxScriptBytes, bytes);
    if (!read.IsOk()) {
        if (read.GetOutcome() != kiv::InputCheck::Missing)
            error = kiv::NotReadText(read, path);
        return QString();
    }
    return QTextCodec::codecForUtfText(bytes, QTextCodec::codecForName("UTF-8"))->toUnicode(bytes);
}

// Only the forward slash separates folders: "a.js" gives ".", "/a.js" gives "/" and "/x/a.js"
// gives "/x".
QString DirectoryOf(const QString &filePath)
{
    const int slash = filePath.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QStringLiteral(".");
    if (slash == 0)
        return QStringLiteral("/");
    return filePath.left(slash);
}

// The text after the last dot of the last component; case counts.
QString SuffixOf(const QString &filePath)
{
    // Cutting the folders off first keeps a dot in a folder name from counting: "/a.b/main" has no
    // suffix, and "x.y.rcc" has "rcc". Without a slash, lastIndexOf gives -1 and the whole text is
    // the name.
    const QString name = filePath.mid(filePath.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// Walks the tree of a resource package and answers whether every node, name and data block
// lies inside the file, so that the resource system never reads beyond it.
class PackageChecker
{
public:
    // Keeps a reference and no copy, so the bytes must outlive the checker.
    explicit PackageChecker(const QByteArray &data) : m_data(data) {}

    // Checks the fixed header, then walks the tree from node 0. The size test comes first because
    // the reads that follow go up to byte 20.
    bool Check()
    {
        // "qres", version, tree, data and names offsets; version 3 adds the flags.
        if (m_data.size() < 20 || !m_data.startsWith("qres"))
            return false;
        m_version = Read32(4);
        if (m_version < 1 || m_version > 3)
            return false;
        if (m_version >= 3 && m_data.size() < 24)
            return false;
        m_tree = Read32(8);
        m_dataOffset = Read32(12);
        m_names = Read32(16);
        const qint64 size = m_data.size();
        // The tree must start before the end of the file, since the root node needs a record. The
        // data and names may start exactly at the end, as they can be empty.
        if (m_tree >= size || m_dataOffset > size || m_names > size)
            return false;
        // The fields read in CheckNode end at byte 14 in every version. From version 2 a record is
        // eight bytes longer, and a wrong size would shift every node after the first.
        m_nodeSize = m_version >= 2 ? 22 : 14;
        return CheckNode(0, 0);
    }

private:
    // Does not test the position itself. Each caller must first make sure that the four bytes lie
    // inside the file; the same holds for Read16 and its two bytes.
    quint32 Read32(qint64 at) const
    {
        return qFromBigEndian<quint32>(m_data.constData() + at);
    }
    quint16 Read16(qint64 at) const
    {
        return qFromBigEndian<quint16>(m_data.constData() + at);
    }
    // The arithmetic is in 64 bits, so sums of offsets read as 32-bit numbers cannot wrap around
    // and appear to fit. In a file of 100 bytes, position 97 with length 4 fails, while position
    // 100 with length 0 passes.
    bool Inside(qint64 at, qint64 length) const
    {
        return at >= 0 && length >= 0 && at + length <= m_data.size();
    }

    // Checks one node and, for a folder, everything below it; the first failure ends the whole
    // walk. Node numbers are indexes of records, not byte positions.
    bool CheckNode(qint64 node, int depth)
    {
        // A tree deeper than any folder structure, or with more nodes than the file can hold,
        // is made up.
        if (depth > 64 || ++m_visited > m_data.size() / 14 + 1)
            return false;
        const qint64 at = m_tree + node * m_nodeSize;
        if (!Inside(at, m_nodeSize))
            return false;
        const qint64 name = qint64(m_names) + Read32(at);
        // The root's name is not checked. Every other name has six bytes in front, starting with
        // its length, and then two bytes for each character: a name of 7 characters takes 6 + 14 =
        // 20 bytes.
        if (node != 0) {
            if (!Inside(name, 6) || !Inside(name + 6, qint64(Read16(name)) * 2))
                return false;
        }
        const quint16 flags = Read16(at + 4);
        // This flag marks a folder. Its record holds the number of children and the index of the
        // first one, where a file's record holds the position of its data at byte 10.
        if (flags & 0x02) {
            const qint64 count = Read32(at + 6);
            const qint64 first = Read32(at + 10);
            // Tests the last byte of the last child before the loop, so an absurd count is refused
            // at once. With first 1, count 3 and records of 22 bytes, that is byte 4 * 22 - 1 = 87
            // of the tree.
            if (count > 0 && !Inside(m_tree + (first + count) * m_nodeSize - 1, 1))
                return false;
            for (qint64 i = 0; i < count; ++i) {
                if (!CheckNode(first + i, depth + 1))
                    return false;
            }
            return true;
        }
        const qint64 block = qint64(m_dataOffset) + Read32(at + 10);
        // A data block starts with its length in four bytes. The order of the two tests matters:
        // the length is read only after those four bytes are known to be inside.
        return Inside(block, 4) && Inside(block + 4, Read32(block));
    }

    const QByteArray &m_data;
    quint32 m_version = 0;
    qint64 m_tree = 0;
    qint64 m_dataOffset = 0;
    qint64 m_names = 0;
    qint64 m_nodeSize = 22;
    // Counts over the whole walk, not per folder, and is never lowered on the way back.
    qint64 m_visited = 0;
};

} // namespace

// Takes a plain script or a package, told apart by the suffix. When the package check or the
// registration fails, the script text stays empty, so header lines read as absent and the settings
// fall back to their defaults.
ScriptFilter::ScriptFilter(const QString &filePath) : m_filePath(filePath)
{
    kiv::RegisterFilterResources();
    m_folder = DirectoryOf(filePath);
    QString scriptPath = filePath;
    if (IsPackage()) {
        const QString root = PackageRoot(filePath);
        m_folder = root;
        // A package is checked before the resource system maps it: a cut or forged file
        // would otherwise be read beyond its end.
        if (!IsValidPackage(filePath, &m_readError))
            return;
        // From here on the files of the package can be read under its root like ordinary files,
        // which is how main.js is loaded below. The result is kept because the destructor may undo
        // only a registration that succeeded.
        m_registered = QResource::registerResource(filePath, root);
        if (!m_registered)
            return;
        scriptPath = root + QStringLiteral("/main.js");
    }
    m_scriptText = ReadScriptFile(scriptPath, m_readError);
}

// With a script given as text there is no file path, so IsPackage is false and nothing is
// registered or removed.
ScriptFilter::ScriptFilter(const QString &scriptText, const QString &folder)
    : m_scriptText(scriptText), m_folder(folder)
{
    kiv::RegisterFilterResources();
}

ScriptFilter::~ScriptFilter()
{
    // The file and the root must be the same pair that was registered, otherwise the resource
    // system does not find the registration.
    if (m_registered)
        QResource::unregisterResource(m_filePath, PackageRoot(m_filePath));
}

bool ScriptFilter::IsPackage() const
{
    return SuffixOf(m_filePath) == QLatin1String("rcc");
}

// The root depends only on the text of the path, so the constructor and the destructor arrive at
// the same one, and packages from different paths do not mix their files.
QString ScriptFilter::PackageRoot(const QString &filePath)
{
    return QStringLiteral(":/scripts/") + CStringW::HashMd5(filePath);
}

// The error pointer may be null. The text is written only when an existing file could not be read;
// an absent file or a malformed package gives false and leaves it unchanged.
bool ScriptFilter::IsValidPackage(const QString &filePath, QString *error)
{
    QByteArray data;
    const kiv::InputCheck read = kiv::ReadBoundedFile(filePath, MaxPackageBytes, data);
    if (!read.IsOk()) {
        if (error && read.GetOutcome() != kiv::InputCheck::Missing)
            *error = kiv::NotReadText(read, filePath);
        return false;
    }
    return PackageChecker(data).Check();
}

// ---- header lines ------------------------------------------------------------------------

QString ScriptFilter::ReadScriptHeader(const QString &key) const
{
    if (key.isEmpty())
        return QString();
    // The key goes in as it is: a dot in it matches any character, as filters expect.
    const QRegularExpression expression(
        QStringLiteral("// *@%1[ =]+([^\n\r]*)").arg(key));
    // The first matching line wins. Spaces and equal signs after the key are skipped, so "// @id =
    // abc" and "// @id abc" both give "abc". "// @description.it" is not found under the key
    // "description", since a dot follows where a space or equal sign is needed.
    const QRegularExpressionMatch match = expression.match(m_scriptText);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

QString ScriptFilter::ReadScriptHeaderLang(const QString &key) const
{
    const LangModuleInfo *module = LanguageDll::Instance()->CurrentModule();
    // A locale name such as "it_CH" is cut to "it", so the key becomes "description.it". A line
    // for the language that is there but empty counts as absent, and the plain key is used.
    const QString language = (module ? module->GetLocale() : QLocale()).name().left(2);
    const QString value = ReadScriptHeader(key + QLatin1Char('.') + language);
    return value.isEmpty() ? ReadScriptHeader(key) : value;
}

// Returns the values of all lines with the key in the order of the script, keeping duplicates and
// empty values.
QStringList ScriptFilter::ReadScriptHeaderAll(const QString &key) const
{
    QStringList values;
    if (key.isEmpty())
        return values;
    const QRegularExpression expression(
        QStringLiteral("// *@%1[ =]+([^\n\r]*)").arg(key));
    QRegularExpressionMatchIterator it = expression.globalMatch(m_scriptText);
    while (it.hasNext())
        values << it.next().captured(1).trimmed();
    return values;
}

QString ScriptFilter::GetId()
{
    return ReadScriptHeader(QStringLiteral("id"));
}

QString ScriptFilter::GetDescrizione()
{
    return ReadScriptHeaderLang(QStringLiteral("description"));
}

QStringList ScriptFilter::GetVersionInfo()
{
    // A date that is absent or not in this form is invalid. The second line is then still
    // returned, with nothing after its label.
    const QDate date =
        QDate::fromString(ReadScriptHeader(QStringLiteral("pubdate")), QStringLiteral("yyyy-MM-dd"));
    const QString dateText =
        date.isValid() ? QLocale::system().toString(date, QLocale::ShortFormat) : QString();
    return {QStringLiteral("Version: %1").arg(ReadScriptHeader(QStringLiteral("version"))),
            QStringLiteral("Publication date: %1").arg(dateText)};
}

QString ScriptFilter::GetExportFileName()
{
    QString name = ReadScriptHeader(QStringLiteral("exportfilename"));
    // Every "<Date>" in the name is replaced by the current date and time, as eight digits, a
    // hyphen and four digits. The clock is read only when the name needs it.
    if (name.contains(QLatin1String("<Date>")))
        name.replace(QLatin1String("<Date>"),
                     kiv::CurrentDateTime().toString(QStringLiteral("yyyyMMdd-hhmm")));
    return name;
}

QString ScriptFilter::GetExportFileType()
{
    return ReadScriptHeader(QStringLiteral("exportfiletype"));
}

int ScriptFilter::GetInputDataSource()
{
    // An absent line means the file dialog, but a value that is not known means no source at all.
    // GetOutputFormat treats its line in the same way.
    const QString value = ReadScriptHeader(QStringLiteral("inputdatasource"));
    if (value.isEmpty() || value == QLatin1String("openfiledialog"))
        return INPUT_SOURCE_OPEN_FILE_DIALOG;
    if (value == QLatin1String("fixedfilepath"))
        return INPUT_SOURCE_FIXED_FILE_PATH;
    return INPUT_SOURCE_NONE;
}

int ScriptFilter::GetInputFormat()
{
    return ReadScriptHeader(QStringLiteral("inputformat")) == QLatin1String("ac2")
               ? INPUT_FORMAT_AC2
               : INPUT_FORMAT_TEXT;
}

QString ScriptFilter::GetInputFileFilter()
{
    return ReadScriptHeaderLang(QStringLiteral("inputfilefilter"));
}

QString ScriptFilter::GetInputFilePath()
{
    return ReadScriptHeader(QStringLiteral("inputfilepath"));
}

int ScriptFilter::GetOutputFormat()
{
    const QString value = ReadScriptHeader(QStringLiteral("outputformat"));
    if (value.isEmpty() || value == QLatin1String("tablewithheaders"))
        return OUTPUT_FORMAT_TABLE_HEADERS;
    if (value == QLatin1String("transactions.simple"))
        return OUTPUT_FORMAT_TRANSACTION_SIMPLE;
    return OUTPUT_FORMAT_NONE;
}

int ScriptFilter::GetTask()
{
    static const struct {
        const char *value;
        int task;
    } tasks[] = {
        {"import.rows", TASK_IMPORT_ROWS},
        {"import.accounts", TASK_IMPORT_ACCOUNTS},
        {"import.categories", TASK_IMPORT_CATEGORIES},
        {"import.transactions", TASK_IMPORT_TRANSACTIONS},
        // So spelled by the filters that exist; the correct spelling is no task.
        {"import.exhangerates", TASK_IMPORT_EXCHANGE_RATES},
        {"import.vatcodes", TASK_IMPORT_VAT_CODES},
        {"export.file", TASK_EXPORT_FILE},
        {"export.rows", TASK_EXPORT_ROWS},
        {"export.transactions", TASK_EXPORT_TRANSACTIONS},
        {"app.command", TASK_APP_COMMAND},
        {"extract", TASK_APP_COMMAND},
    };
    // The value must match an entry exactly, including case. An absent line means an import of
    // transactions, while a text not in the table is reported as unknown instead of being run as
    // the default.
    const QString value = ReadScriptHeader(QStringLiteral("task"));
    if (value.isEmpty())
        return TASK_IMPORT_TRANSACTIONS;
    for (const auto &entry : tasks) {
        if (value == QLatin1String(entry.value))
            return entry.task;
    }
    return TASK_UNKNOWN;
}

int ScriptFilter::GetTimeout()
{
    // An absent line gives 2000, "5000" gives 5000 and a text that is no number gives 0.
    // "3000000000" does not fit an int and becomes 2147483647.
    const QString value = ReadScriptHeader(QStringLiteral("timeout"));
    if (value.isEmpty())
        return 2000;
    bool ok = false;
    const qlonglong limit = value.toLongLong(&ok, 10);
    if (!ok)
        return 0;
    // A limit beyond what a timer can hold is as good as none: it is kept at the largest one,
    // not wrapped into a short or negative one.
    return int(qBound<qlonglong>(std::numeric_limits<int>::min(), limit,
                                 std::numeric_limits<int>::max()));
}

QString ScriptFilter::GetEncoding()
{
    return ReadScriptHeaderLang(QStringLiteral("encoding"));
}

// ---- encodings ----------------------------------------------------------------------------

QByteArray ScriptFilter::Codifica(const QString &text)
{
    // When the script names no encoding, or one that Qt does not know, Latin-1 is used.
    const QString name = GetEncoding();
    if (QTextCodec *codec = name.isEmpty() ? nullptr : QTextCodec::codecForName(name.toLocal8Bit())) {
        // IgnoreHeader keeps the codec from writing a byte-order mark in front of the text.
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        return codec->fromUnicode(text.constData(), text.size(), &state);
    }
    return QTextCodec::codecForName("latin1")->fromUnicode(text);
}

QString ScriptFilter::Decodifica(const QByteArray *data)
{
    // No data gives an empty text. Without a known encoding the base class decodes the bytes, so
    // this fallback is not the Latin-1 of Codifica.
    if (!data)
        return QString();
    const QString name = GetEncoding();
    if (QTextCodec *codec = name.isEmpty() ? nullptr : QTextCodec::codecForName(name.toLocal8Bit()))
        return codec->toUnicode(*data);
    return IFilter::Decodifica(data);
}

// ---- errors -------------------------------------------------------------------------------

QString ScriptFilter::GetErrorMsg()
{
    QString message = m_errorText;
    // A negative line number means that the line is not known, and the text is returned alone.
    // Otherwise "Bad value" becomes "Bad value;" followed by the line's text, and a full stop or
    // semicolon already there is not doubled.
    if (!message.isEmpty() && m_errorLine >= 0) {
        if (!message.endsWith(QLatin1Char('.')) && !message.endsWith(QLatin1Char(';')))
            message += QLatin1Char(';');
        ScriptText line(ScriptText::LINE_NUMBER);
        line.AddArgInt(m_errorLine);
        message += QLatin1Char(' ') + line.GetText();
    }
    return message;
}

// Replaces the previous error as a whole. The backtrace is cleared because it belongs to the
// earlier error and would mislead beside the new text.
void ScriptFilter::SetError(const QString &text, int line)
{
    m_errorText = text;
    m_backtrace.clear();
    m_errorLine = line;
}
