/*
 * Collects the texts a program can show and compares them with translation files. Inventory joins
 * the fixed self-description, the output of lupdate and the scans of the sources made here,
 * keeping one entry for each key. ReadTs turns a file into messages plus an index by the same key,
 * through which WriteTs carries translations over to a new inventory and FindGaps looks for what
 * is missing, unfinished or inconsistent. Failures come back as false or an empty list with a
 * message in the error argument, so callers must test the result before they write anything.
 */
#include "translationinventory.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cctype>

namespace kiv::translations {

namespace {

// Context shared by the self-description and the completeness marker; FindGaps spares it the
// marker checks.
constexpr char kSelfContext[] = "LangModuleInfo";
// Skipped both by the source scan and by the folder list for lupdate; the two have to agree, or
// developer texts would enter the inventory one way or the other.
constexpr char kDeveloperFolder[] = "devtools";

// A reader of C++ source: skips blanks and comments, reads string literals (adjacent ones
// joined, escapes resolved, bytes as UTF-8), numbers and words. Enough for tables of literals;
// no preprocessor, no raw strings.
class SourceReader
{
public:
    // Keeps a reference to the bytes, which must outlive the reader; the position is a byte
    // offset, here the end of a regular expression's match.
    explicit SourceReader(const QByteArray &text, int position = 0) : text(text), pos(position) {}

    void SkipBlanks()
    {
        while (pos < text.size()) {
            const char c = text.at(pos);
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++pos;
            } else if (c == '/' && pos + 1 < text.size() && text.at(pos + 1) == '/') {
                const int end = text.indexOf('\n', pos);
                pos = end < 0 ? int(text.size()) : end + 1;
            } else if (c == '/' && pos + 1 < text.size() && text.at(pos + 1) == '*') {
                const int end = text.indexOf("*/", pos + 2);
                pos = end < 0 ? int(text.size()) : end + 2;
            } else {
                break;
            }
        }
    }

    // Consumes the character only when it is the next one after blanks and comments; otherwise
    // just the blanks are passed, so another kind of token can be tried at the same place.
    bool Take(char c)
    {
        SkipBlanks();
        if (pos < text.size() && text.at(pos) == c) {
            ++pos;
            return true;
        }
        return false;
    }

    bool AtLiteral()
    {
        SkipBlanks();
        return pos < text.size() && text.at(pos) == '"';
    }

    // One or more adjacent literals; false when none starts here.
    bool Literal(QString &out)
    {
        if (!AtLiteral())
            return false;
        QByteArray bytes;
        while (AtLiteral()) {
            ++pos;
            while (pos < text.size() && text.at(pos) != '"') {
                char c = text.at(pos++);
                if (c == '\\' && pos < text.size()) {
                    const char e = text.at(pos++);
                    switch (e) {
                    case 'n': c = '\n'; break;
                    case 't': c = '\t'; break;
                    case 'r': c = '\r'; break;
                    case '0': c = '\0'; break;
                    default: c = e; break; // \" \\ \'
                    }
                }
                bytes.append(c);
            }
            ++pos; // closing quote
        }
        out = QString::fromUtf8(bytes);
        return true;
    }

    // Reads letters, digits, underscores and minus signs, which covers a code such as -12 or a
    // constant's name. At any other character it consumes nothing and returns an empty array, and
    // the caller's next Take then decides whether the entry is readable.
    QByteArray Word()
    {
        SkipBlanks();
        const int start = pos;
        while (pos < text.size()) {
            const char c = text.at(pos);
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'))
                break;
            ++pos;
        }
        return text.mid(start, pos - start);
    }

    const QByteArray &text;
    int pos = 0;
};

QString Unique(const Text &text)
{
    return text.Key();
}

// The first text with a key wins, including its numerus flag, which is no part of the key. The
// order in which callers add their sources therefore matters.
void AppendUnique(QList<Text> &list, QSet<QString> &seen, const Text &text)
{
    const QString key = Unique(text);
    if (seen.contains(key))
        return;
    seen.insert(key);
    list.append(text);
}

// The tables of one file: name -> entries (context still empty).
QHash<QString, QList<Text>> ReadTables(const QByteArray &source, const QString &fileName,
                                       QStringList *errors)
{
    QHash<QString, QList<Text>> tables;
    static const QRegularExpression declaration(
        QStringLiteral("MsgCatalogueEntry\\s+(\\w+)\\s*\\[\\s*\\]\\s*=\\s*\\{"));
    const QString asText = QString::fromLatin1(source); // positions equal byte offsets
    auto it = declaration.globalMatch(asText);
    while (it.hasNext()) {
        const auto match = it.next();
        SourceReader reader(source, match.capturedEnd());
        QList<Text> entries;
        // Reads entries until the brace that closes the table. The key has to be a literal but is
        // then dropped, as only text and comment are kept.
        while (reader.Take('{')) {
            // {code, "KEY", "text", comment}
            (void)reader.Word();
            QString key;
            Text text;
            const bool ok = reader.Take(',') && reader.Literal(key) && reader.Take(',') &&
                            reader.Literal(text.source) && reader.Take(',');
            if (!ok) {
                if (errors)
                    errors->append(QStringLiteral("%1: unreadable entry in %2")
                                       .arg(fileName, match.captured(1)));
                break;
            }
            // The fourth field is a literal or a word; a word is passed over and the comment stays
            // empty. {7, "OPEN", "Cannot open %1", nullptr} thus yields the source "Cannot open
            // %1" with no comment.
            if (!reader.Literal(text.comment))
                (void)reader.Word(); // nullptr
            if (!reader.Take('}')) {
                if (errors)
                    errors->append(QStringLiteral("%1: unreadable entry in %2")
                                       .arg(fileName, match.captured(1)));
                break;
            }
            entries.append(text);
            (void)reader.Take(',');
        }
        tables.insert(match.captured(1), entries);
    }
    return tables;
}

// QT_TRANSLATE_NOOP under a file's own macro name: "#define TR(x) QT_TRANSLATE_NOOP("C", x)".
QList<Text> AliasedTexts(const QByteArray &source)
{
    QList<Text> texts;
    static const QRegularExpression alias(QStringLiteral(
        "#define\\s+(\\w+)\\s*\\(\\s*\\w+\\s*\\)\\s*QT_TRANSLATE_NOOP\\s*\\(\\s*\"([^\"]+)\""));
    const QString asText = QString::fromLatin1(source);
    auto it = alias.globalMatch(asText);
    while (it.hasNext()) {
        const auto match = it.next();
        // Calls of the macro after its definition are looked at; the word boundary keeps a macro
        // TR from matching inside a longer name such as STR.
        const QRegularExpression use(QStringLiteral("\\b%1\\s*\\(").arg(match.captured(1)));
        auto uses = use.globalMatch(asText, match.capturedEnd());
        while (uses.hasNext()) {
            const auto call = uses.next();
            SourceReader reader(source, call.capturedEnd());
            Text text;
            text.context = match.captured(2);
            if (reader.Literal(text.source) && reader.Take(')'))
                texts.append(text);
        }
    }
    return texts;
}

// A file's own one-argument wrapper of the translation lookup with a fixed context,
// "QString Tr(const char *text) { return QCoreApplication::translate("Ctx", text); }", and the
// literals it is called with: lupdate knows no such function.
QList<Text> WrappedTexts(const QByteArray &source)
{
    QList<Text> texts;
    // The back reference ties the second argument of the lookup to the wrapper's own parameter, so
    // a function that translates something else is not taken for a wrapper. The body is searched
    // up to its first closing brace.
    static const QRegularExpression wrapper(QStringLiteral(
        "QString\\s+(\\w+)\\s*\\(\\s*const\\s+char\\s*\\*\\s*(\\w+)[^)]*\\)\\s*\\{[^}]*?"
        "(?:translate|Translate)\\(\\s*\"([^\"]+)\"\\s*,\\s*\\2\\b"));
    const QString asText = QString::fromLatin1(source);
    auto it = wrapper.globalMatch(asText);
    while (it.hasNext()) {
        const auto match = it.next();
        const QRegularExpression use(QStringLiteral("\\b%1\\s*\\(").arg(match.captured(1)));
        // Searched from the start of the file, since calls may precede the wrapper's body when it
        // was declared earlier. The wrapper's own head matches as well, but its parameter is no
        // literal and drops out.
        auto uses = use.globalMatch(asText);
        while (uses.hasNext()) {
            const auto call = uses.next();
            SourceReader reader(source, call.capturedEnd());
            Text text;
            text.context = match.captured(3);
            if (reader.Literal(text.source))
                texts.append(text);
        }
    }
    return texts;
}

// The texts marked with their context written out: QT_TRANSLATE_NOOP("Ctx", "text"),
// QT_TRANSLATE_NOOP3("Ctx", "text", "comment") and translate("Ctx", "text"[, "comment"]).
// lupdate lists most of them, but not all: a mark inside the call of a class's own tr(),
// "tr(QT_TRANSLATE_NOOP("Ctx", "text"))", is skipped with the call it stands in, and such a
// text then went unchecked though the program looks it up.
QList<Text> ExplicitTexts(const QByteArray &source)
{
    QList<Text> texts;
    static const QRegularExpression mark(
        QStringLiteral("\\b(QT_TRANSLATE_NOOP3?|translate)\\s*\\(\\s*\"(\\w+)\"\\s*,"));
    const QString asText = QString::fromLatin1(source);
    auto it = mark.globalMatch(asText);
    while (it.hasNext()) {
        const auto match = it.next();
        SourceReader reader(source, match.capturedEnd());
        Text text;
        text.context = match.captured(2);
        if (!reader.Literal(text.source))
            continue; // a variable: the literal is marked where it stands
        // QT_TRANSLATE_NOOP has no comment argument, so its text is complete here. For the others
        // a third argument is read after a comma: translate("Ctx", "text") is taken,
        // translate("Ctx", "text", nullptr) is left out.
        if (match.captured(1) != QLatin1String("QT_TRANSLATE_NOOP") && reader.Take(',') &&
            !reader.Literal(text.comment))
            continue; // a comment or count that is no literal: lupdate's to read
        texts.append(text);
    }
    return texts;
}

QString ElementText(const QDomElement &parent, const QString &name)
{
    return parent.firstChildElement(name).text();
}

// Counts the ampersands that mark a shortcut key. In "Save && &Exit &amp; more" the pair stands
// for a literal ampersand and &amp; is an entity, so the result is 1.
int CountAccelerators(const QString &text)
{
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            ++i; // a literal ampersand
            continue;
        }
        // An HTML entity is no accelerator, nor an ampersand before a blank or at the end.
        static const QRegularExpression entity(QStringLiteral("^&(#\\d+|[a-zA-Z]+);"));
        if (entity.match(text.mid(i, 12)).hasMatch())
            continue;
        if (i + 1 < text.size() && text.at(i + 1).isLetterOrNumber())
            ++count;
    }
    return count;
}

// Sorting drops the order but keeps repeats, so two texts compare equal when they hold the same
// matches equally often, wherever a translation places them.
QStringList SortedMatches(const QRegularExpression &expression, const QString &text, int group)
{
    QStringList found;
    auto it = expression.globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(group));
    found.sort();
    return found;
}

bool EndsWithEllipsis(const QString &text)
{
    return text.endsWith(QLatin1String("...")) || text.endsWith(QChar(0x2026));
}

} // namespace

QString Text::Key() const
{
    // The control character keeps the three parts apart: without it context "ab" with source "c"
    // and context "a" with source "bc" would share a key. ReadTs and the inventory must build keys
    // in the same way, or no translation would be found again.
    return context + QChar(0x1) + source + QChar(0x1) + comment;
}

QString Gap::ToString() const
{
    // All four values go into one arg call, which replaces the places in a single pass. Chained
    // calls would treat a %1 inside a text as a place to fill.
    QString line = QStringLiteral("%1: %2 [%3] \"%4\"").arg(fileName, reason, text.context, text.source);
    if (!text.comment.isEmpty())
        line += QStringLiteral(" (comment \"%1\")").arg(text.comment);
    if (!translation.isEmpty())
        line += QStringLiteral(" -> \"%1\"").arg(translation);
    return line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// Texts by which a translation describes its own language, put first in the inventory. The comment
// is part of the key, which is what separates the two entries "English"; changing any wording here
// makes the entry missing in existing files.
QList<Text> SelfDescriptionTexts()
{
    const QString context = QString::fromLatin1(kSelfContext);
    return {
        {context, QStringLiteral("en_US"),
         QStringLiteral("Locale in form of language_COUNTRY, where language is a lowercase, "
                        "two-letter ISO 639 language code, and country is an uppercase, "
                        "two-letter ISO 3166 country code"),
         false},
        {context, QStringLiteral("English"), QStringLiteral("Language name in the locale language"),
         false},
        {context, QStringLiteral("English"), QStringLiteral("Language name in english"), false},
        {context, QStringLiteral("enu"), QStringLiteral("Language three characters abbreviation"),
         false},
    };
}

Text CompletenessMarker()
{
    return {QString::fromLatin1(kSelfContext), QStringLiteral("complete"),
            QStringLiteral("Every text of the program is translated (written by the build)"),
            false};
}

// Searches the sources for texts lupdate may not list: catalogue tables, whose context is known
// just from the FillFromCatalogue call, and texts marked through macros, wrappers or written-out
// contexts. An unreadable file is reported and skipped; the caller decides whether that is fatal.
QList<Text> CatalogueTexts(const QString &sourceDir, QStringList *errors)
{
    QStringList files;
    QDirIterator it(sourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!file.contains(QStringLiteral("/%1/").arg(QLatin1String(kDeveloperFolder))))
            files.append(file);
    }
    files.sort();

    static const QRegularExpression fill(
        QStringLiteral("FillFromCatalogue\\(\\s*\"(\\w+)\"\\s*,\\s*(\\w+)\\s*,"));
    QList<Text> texts;
    QSet<QString> seen;
    for (const QString &fileName : std::as_const(files)) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            if (errors)
                errors->append(fileName + QStringLiteral(": cannot read"));
            continue;
        }
        const QByteArray source = file.readAll();
        if (source.contains("MsgCatalogueEntry")) {
            const auto tables = ReadTables(source, fileName, errors);
            auto uses = fill.globalMatch(QString::fromLatin1(source));
            while (uses.hasNext()) {
                const auto use = uses.next();
                // A table is looked up in the file that fills it, by its variable name. One filled
                // under two contexts yields its texts twice, once for each context.
                const auto table = tables.constFind(use.captured(2));
                if (table == tables.constEnd())
                    continue;
                for (Text text : *table) {
                    text.context = use.captured(1);
                    AppendUnique(texts, seen, text);
                }
            }
        }
        if (source.contains("QT_TRANSLATE_NOOP")) {
            for (const Text &text : AliasedTexts(source))
                AppendUnique(texts, seen, text);
        }
        if (source.contains("QT_TRANSLATE_NOOP") || source.contains("translate(")) {
            for (const Text &text : ExplicitTexts(source))
                AppendUnique(texts, seen, text);
        }
        // Without its first letter the word covers both translate( and Translate(, the spellings
        // the wrapper expression accepts.
        if (source.contains("ranslate(")) {
            for (const Text &text : WrappedTexts(source))
                AppendUnique(texts, seen, text);
        }
    }
    return texts;
}

// Runs lupdate into a fresh file in a temporary folder and reads back just the texts; the folder
// is deleted when the function returns, after ReadTs has everything in memory.
QList<Text> LupdateTexts(const QString &lupdate, const QString &sourceDir, QString *error)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return {};
    }
    const QString output = dir.filePath(QStringLiteral("sources.ts"));
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                          QStringLiteral("-locations"), QStringLiteral("none")};
    // The developer tools are no part of the program a user runs: their texts stay English.
    const QDir root(sourceDir);
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (folder != QLatin1String(kDeveloperFolder))
            arguments.append(root.filePath(folder));
    }
    arguments << QStringLiteral("-ts") << output;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(lupdate, arguments);
    // False also when the program could not be started; the limit is two minutes.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(process.readAll());
        return {};
    }
    TsFile file;
    if (!ReadTs(output, file, error))
        return {};
    QList<Text> texts;
    texts.reserve(file.messages.size());
    for (const TsMessage &message : std::as_const(file.messages))
        texts.append(message.text);
    return texts;
}

// Returns the whole inventory or nothing. WriteTs drops each text absent from the list it is
// given, so a partial inventory would cost translations in the files; one unreadable catalogue
// entry is therefore enough to fail.
QList<Text> Inventory(const QString &lupdate, const QString &sourceDir, QString *error)
{
    const QList<Text> sources = LupdateTexts(lupdate, sourceDir, error);
    if (sources.isEmpty())
        return {};
    QStringList problems;
    const QList<Text> catalogues = CatalogueTexts(sourceDir, &problems);
    if (!problems.isEmpty()) {
        *error = problems.join(QLatin1Char('\n'));
        return {};
    }
    QList<Text> texts;
    QSet<QString> seen;
    for (const Text &text : SelfDescriptionTexts())
        AppendUnique(texts, seen, text);
    // These go in before the texts of the source scans, which do not set the numerus flag; for a
    // text found by both, the flag of lupdate is kept.
    for (const Text &text : sources)
        AppendUnique(texts, seen, text);
    for (const Text &text : catalogues)
        AppendUnique(texts, seen, text);
    return texts;
}

// Reads a translation source as a DOM; the error names the file and, for bad XML, the line.
static bool ReadXmlFile(const QString &fileName, QDomDocument &document, QString *error)
{
    QFile input(fileName);
    if (!input.open(QIODevice::ReadOnly)) {
        *error = fileName + QStringLiteral(": cannot read");
        return false;
    }
    QString message;
    int line = 0;
    if (!document.setContent(&input, &message, &line)) {
        *error = QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(message);
        return false;
    }
    return true;
}

bool ReadTs(const QString &fileName, TsFile &file, QString *error)
{
    QDomDocument document;
    if (!ReadXmlFile(fileName, document, error))
        return false;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("TS")) {
        *error = fileName + QStringLiteral(": no TS root");
        return false;
    }
    // Cleared after the checks above, so a failed read leaves the caller's data as it was.
    file = TsFile();
    file.language = root.attribute(QStringLiteral("language"));
    for (QDomElement context = root.firstChildElement(QStringLiteral("context"));
         !context.isNull(); context = context.nextSiblingElement(QStringLiteral("context"))) {
        const QString name = ElementText(context, QStringLiteral("name"));
        for (QDomElement element = context.firstChildElement(QStringLiteral("message"));
             !element.isNull(); element = element.nextSiblingElement(QStringLiteral("message"))) {
            TsMessage entry;
            entry.text.context = name;
            entry.text.source = ElementText(element, QStringLiteral("source"));
            entry.text.comment = ElementText(element, QStringLiteral("comment"));
            entry.text.numerus = element.attribute(QStringLiteral("numerus")) == QLatin1String("yes");
            const QDomElement translation = element.firstChildElement(QStringLiteral("translation"));
            const QString type = translation.attribute(QStringLiteral("type"));
            // Whatever the type says, such as unfinished, vanished or obsolete, the translation
            // does not count as finished.
            entry.unfinished = !type.isEmpty();
            // Plural entries keep one string for each form in numerusForms and leave translation
            // empty; other entries do the reverse. Code that uses a message has to look at the
            // flag first.
            if (entry.text.numerus) {
                for (QDomElement form = translation.firstChildElement(QStringLiteral("numerusform"));
                     !form.isNull(); form = form.nextSiblingElement(QStringLiteral("numerusform")))
                    entry.numerusForms.append(form.text());
            } else {
                entry.translation = translation.text();
            }
            // Taken before the append, so the size is the position the message is about to get. If
            // a key occurs twice, the later message wins.
            file.index.insert(entry.text.Key(), int(file.messages.size()));
            file.messages.append(entry);
        }
    }
    return true;
}

// Writes the inventory's texts with the translations found in old by key. A text without one is
// written as unfinished, and a message of old that the inventory lacks is left out. The extra
// messages are written as given, without a lookup. As everything is held in memory before the file
// is opened, the output may be the file old was read from.
bool WriteTs(const QString &fileName, const QString &language, const QList<Text> &inventory,
             const TsFile &old, QString *error, const QList<TsMessage> &extra)
{
    QList<TsMessage> messages;
    for (const Text &text : inventory) {
        const auto found = old.index.constFind(text.Key());
        TsMessage message;
        if (found != old.index.constEnd()) {
            message = old.messages.at(*found);
            message.text = text;
        } else {
            message.text = text;
            message.unfinished = true;
        }
        messages.append(message);
    }
    messages.append(extra);
    // Contexts in name order, each one's texts in the order found: stable between runs, so a
    // new text shows as a small change of the file.
    QStringList contexts;
    QHash<QString, QList<int>> byContext;
    for (int i = 0; i < messages.size(); ++i) {
        const QString &context = messages.at(i).text.context;
        if (!byContext.contains(context))
            contexts.append(context);
        byContext[context].append(i);
    }
    std::sort(contexts.begin(), contexts.end());

    QFile output(fileName);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = fileName + QStringLiteral(": cannot write");
        return false;
    }
    QXmlStreamWriter xml(&output);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), language);
    for (const QString &context : std::as_const(contexts)) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context);
        for (int i : byContext.value(context)) {
            const TsMessage &message = messages.at(i);
            xml.writeStartElement(QStringLiteral("message"));
            if (message.text.numerus)
                xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            xml.writeTextElement(QStringLiteral("source"), message.text.source);
            if (!message.text.comment.isEmpty())
                xml.writeTextElement(QStringLiteral("comment"), message.text.comment);
            xml.writeStartElement(QStringLiteral("translation"));
            // The state is written as unfinished or not at all, so an entry read as vanished comes
            // back as unfinished when the program uses the text again.
            if (message.unfinished)
                xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
            if (message.text.numerus) {
                for (const QString &form : message.numerusForms)
                    xml.writeTextElement(QStringLiteral("numerusform"), form);
            } else {
                xml.writeCharacters(message.translation);
            }
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // Buffered writes can fail as late as the flush, on a full disk for example, so success is
    // reported only after it.
    if (!output.flush() || xml.hasError()) {
        *error = fileName + QStringLiteral(": write failed");
        return false;
    }
    return true;
}

// Replaces the sharp s by ss in translations whose language begins with de, so "Straße" becomes
// "Strasse"; other languages are written out with their texts unchanged.
bool WriteInOwnSpelling(const QString &input, const QString &output, QString *error)
{
    QDomDocument document;
    if (!ReadXmlFile(input, document, error))
        return false;
    const QDomElement root = document.documentElement();
    if (root.attribute(QStringLiteral("language")).startsWith(QLatin1String("de"))) {
        // Only the translations: the sources are the keys of the lookup.
        const QDomNodeList translations =
            document.elementsByTagName(QStringLiteral("translation"));
        for (int i = 0; i < translations.size(); ++i) {
            // Plural translations hold their text one level deeper, in numerusform elements. The
            // inner loop sees just direct children, so these elements are listed beside the
            // translation itself.
            QList<QDomElement> holders{translations.at(i).toElement()};
            const QDomNodeList forms =
                holders.first().elementsByTagName(QStringLiteral("numerusform"));
            for (int f = 0; f < forms.size(); ++f)
                holders.append(forms.at(f).toElement());
            for (const QDomElement &holder : std::as_const(holders)) {
                for (QDomNode node = holder.firstChild(); !node.isNull();
                     node = node.nextSibling()) {
                    if (node.isText())
                        node.setNodeValue(
                            node.nodeValue().replace(QChar(0x00DF), QLatin1String("ss")));
                }
            }
        }
    }
    QFile out(output);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(document.toByteArray(4)) < 0 || !out.flush()) {
        *error = output + QStringLiteral(": cannot write");
        return false;
    }
    return true;
}

// Compares what a translation must share with its source and returns the first difference, or an
// empty string when there is none. FindGaps passes plural forms one at a time, so "one file" for
// "%n files" is reported.
QString CheckMarkers(const QString &source, const QString &translation)
{
    static const QRegularExpression arguments(QStringLiteral("%L?(\\d{1,2})"));
    // Group 1 is the bare number, so %L1 may stand for %1, and "%2 of %1" matches "%1: %2". The
    // count marker below is compared as a whole, so %Ln and %n do differ.
    if (SortedMatches(arguments, source, 1) != SortedMatches(arguments, translation, 1))
        return QStringLiteral("the markers %1..%99 differ");
    static const QRegularExpression count(QStringLiteral("%L?n"));
    if (SortedMatches(count, source, 0) != SortedMatches(count, translation, 0))
        return QStringLiteral("the marker %n differs");
    const int sourceKeys = CountAccelerators(source);
    const int keys = CountAccelerators(translation);
    // With none or one in the source the count must be equal; a source with three accepts one to
    // three but not none.
    if (sourceKeys <= 1 ? keys != sourceKeys : (keys < 1 || keys > sourceKeys))
        return QStringLiteral("%1 accelerators (&) where the source has %2").arg(keys).arg(sourceKeys);
    // Only HTML's own tags: "<total>" in a text is a word in brackets, which a language may
    // translate.
    static const QRegularExpression tags(QStringLiteral(
        "</?(?:a|b|i|u|s|p|br|hr|em|strong|span|div|font|h[1-6]|table|tr|td|th|ul|ol|li|html|"
        "body|head|style|img|sub|sup|pre|code|center|small|big|qt|tt|nobr)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // The match ends after the tag's name, so attributes play no part; opening and closing tags
    // count separately.
    if (SortedMatches(tags, source, 0) != SortedMatches(tags, translation, 0))
        return QStringLiteral("the HTML tags differ");
    if (EndsWithEllipsis(source) != EndsWithEllipsis(translation))
        return QStringLiteral("the trailing \"...\" differs");
    if (source.trimmed().endsWith(QLatin1Char(':')) != translation.trimmed().endsWith(QLatin1Char(':')))
        return QStringLiteral("the trailing \":\" differs");
    return QString();
}

QList<Gap> FindGaps(const QList<Text> &inventory, const TsFile &file, const QString &fileName)
{
    QList<Gap> gaps;
    for (const Text &text : inventory) {
        Gap gap{fileName, text, QString(), QString()};
        const auto found = file.index.constFind(text.Key());
        // Tested before the check for an empty source, so a placeholder entry still has to be in
        // the file.
        if (found == file.index.constEnd()) {
            gap.reason = QStringLiteral("missing");
            gaps.append(gap);
            continue;
        }
        const TsMessage &message = file.messages.at(*found);
        // An empty source (a catalogue's placeholder entry) has nothing to translate.
        if (text.source.isEmpty())
            continue;
        // The inventory's flag decides which field is read. If a text became plural and the file
        // still holds a finished single translation, numerusForms is empty and the gap is reported
        // as empty.
        const QStringList forms =
            text.numerus ? message.numerusForms : QStringList{message.translation};
        gap.translation = forms.join(QLatin1Char('|'));
        if (message.unfinished) {
            gap.reason = QStringLiteral("unfinished");
        } else if (forms.isEmpty() ||
                   std::any_of(forms.begin(), forms.end(),
                               [](const QString &form) { return form.isEmpty(); })) {
            gap.reason = QStringLiteral("empty");
        } else if (text.context != QLatin1String(kSelfContext)) {
            for (const QString &form : forms) {
                const QString problem = CheckMarkers(text.source, form);
                if (!problem.isEmpty()) {
                    gap.reason = problem;
                    break;
                }
            }
        }
        if (!gap.reason.isEmpty())
            gaps.append(gap);
    }
    return gaps;
}

} // namespace kiv::translations
