/*
 * Finds the translation folder by climbing from a start folder, lists the matching files and
 * parses them one at a time, handing their messages to the visitor. ReadSource guards each parse:
 * the reason it returns becomes the file's entry among the skipped ones, and the walk goes on with
 * the next file.
 */
#include "translationvisitor.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

namespace {

// The reason a source cannot be read as one, or empty when doc holds it.
QString ReadSource(const QString &path, QDomDocument &doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be opened (%1)").arg(file.errorString());
    // Tested before reading, so that an oversized file is not loaded into memory.
    if (file.size() > TranslationVisitor::MaxFileBytes)
        return QStringLiteral("larger than %1 bytes").arg(TranslationVisitor::MaxFileBytes);
    // Asking for one byte more than the limit reveals a file that grew after the size test:
    // exactly 8388608 bytes pass, 8388609 are refused.
    const QByteArray bytes = file.read(TranslationVisitor::MaxFileBytes + 1);
    file.close();
    if (bytes.size() > TranslationVisitor::MaxFileBytes)
        return QStringLiteral("larger than %1 bytes").arg(TranslationVisitor::MaxFileBytes);
    // Translation sources declare no entities of their own; a file that does could expand
    // them without bound.
    if (bytes.contains("<!ENTITY"))
        return QStringLiteral("declares entities");
    // A trial decoding whose text is dropped; only the state counts. invalidChars reports
    // malformed sequences, remainingChars a sequence cut off at the end of the file.
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return QStringLiteral("not UTF-8");
    QString error;
    int line = 0;
    int column = 0;
    if (!doc.setContent(bytes, false, &error, &line, &column))
        return QStringLiteral("not well-formed XML (line %1, column %2: %3)")
            .arg(line)
            .arg(column)
            .arg(error);
    if (doc.isNull() || doc.documentElement().isNull())
        return QStringLiteral("no document element");
    return QString();
}

} // namespace

QString TranslationVisitor::FindTsFolder(const QString &startFolder)
{
    QDir dir(startFolder.isEmpty() ? QCoreApplication::applicationDirPath() : startFolder);
    // Made absolute first, so that the climb below can go up to the file system's root.
    dir.makeAbsolute();
    const QString sub = QStringLiteral("kiv70/translations");
    for (;;) {
        if (QFileInfo(dir.filePath(sub)).isDir())
            return QDir::cleanPath(dir.filePath(sub));
        // From "/a/b" the loop tries "/a/b", "/a" and "/". When none holds the subfolder, it
        // returns the folder where it stopped, and GetTsFiles then looks for matching files right
        // there.
        if (dir.isRoot() || !dir.cdUp())
            return dir.absolutePath();
    }
}

QStringList TranslationVisitor::GetTsFiles(const QString &startFolder)
{
    const QDir folder(FindTsFolder(startFolder));
    QStringList paths;
    const QStringList names = folder.entryList({QStringLiteral("kiv7000*.ts")},
                                               QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString &name : names)
        paths.append(folder.filePath(name));
    return paths;
}

TranslationVisitor::VisitReport TranslationVisitor::VisitAll(TranslationVisitor &visitor,
                                                             const QString &startFolder)
{
    VisitReport report;
    report.folder = FindTsFolder(startFolder);
    for (const QString &path : GetTsFiles(startFolder)) {
        const QString fileName = QFileInfo(path).fileName();
        QDomDocument doc(QStringLiteral("TS"));
        const QString problem = ReadSource(path, doc);
        if (!problem.isEmpty()) {
            report.skippedFiles.append(fileName + QLatin1String(": ") + problem);
            continue;
        }
        // Noted before the walk, so a well-formed file without messages still counts as parsed.
        report.parsedFiles.append(fileName);
        const QDomElement root = doc.documentElement();
        // Only direct children are walked: contexts under the document element, messages under a
        // context. Elements nested deeper are not visited.
        for (QDomElement context = root.firstChildElement(QStringLiteral("context"));
             !context.isNull(); context = context.nextSiblingElement(QStringLiteral("context"))) {
            // A context without a name element gives an empty context name; its messages are
            // visited all the same.
            const QString contextName = context.firstChildElement(QStringLiteral("name")).text();
            for (QDomElement message = context.firstChildElement(QStringLiteral("message"));
                 !message.isNull();
                 message = message.nextSiblingElement(QStringLiteral("message")))
                visitor.VisitMessage(message, contextName, fileName);
        }
    }
    return report;
}
