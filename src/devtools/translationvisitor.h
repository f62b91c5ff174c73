#pragma once

#include <QString>
#include <QStringList>

class QDomElement;

// Walks every message of the translation sources ("kiv7000*.ts" in the folder
// "kiv70/translations" found upward from a start folder) and hands each one to VisitMessage.
// Only reads files. Abstract and without data; GUI thread or any one thread.
class TranslationVisitor
{
public:
    // What a walk read: the folder listed, the files read and the files skipped, each of the
    // latter with the reason.
    struct VisitReport
    {
        QString folder;
        QStringList parsedFiles;
        QStringList skippedFiles; // "<file>: <reason>"
    };

    // Larger sources are refused unread: the program's own are a few hundred kilobytes, and a
    // runaway file must not take the checker's memory.
    static constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;

    virtual ~TranslationVisitor() = default;

    // The folder the sources are looked for in: the first folder up from startFolder (the
    // program's folder when empty) that holds "kiv70/translations", entered; else the folder
    // where the search ended.
    static QString FindTsFolder(const QString &startFolder = QString());
    // Full paths of the translation sources, in the order the file system lists them.
    static QStringList GetTsFiles(const QString &startFolder = QString());
    // Parses each source and calls the visitor's VisitMessage for every message, in document
    // order. A file that cannot be read, is not UTF-8, declares entities, is too large, is not
    // well-formed XML or has no document element is skipped and named in the report; the
    // document element's name is not examined.
    static VisitReport VisitAll(TranslationVisitor &visitor, const QString &startFolder = QString());

    virtual void VisitMessage(const QDomElement &message, const QString &context,
                              const QString &fileName) = 0;
};
