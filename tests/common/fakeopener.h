#pragma once

// A stand-in for the desktop's opener "xdg-open", first on the PATH while it lives: a shell
// script that notes each argument it was started with, one per line, and ends with the status
// it was given (3 is what the real one answers when the desktop has no program for the file).
// The PATH is put back when it goes. Header only, over Qt Core.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

class FakeOpener final
{
public:
    // folder: a folder of the test's own; the script goes into its "bin", the notes beside it.
    FakeOpener(const QString &folder, int exitStatus)
        : m_path(qgetenv("PATH")), m_notes(QDir(folder).filePath(QStringLiteral("arguments")))
    {
        const QString bin = QDir(folder).filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        QFile script(bin + QLatin1String("/xdg-open"));
        if (script.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + QFile::encodeName(m_notes) +
                         "'\nexit " + QByteArray::number(exitStatus) + "\n");
            script.close();
            m_ready = script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(bin) + ':' + m_path);
    }
    ~FakeOpener() { qputenv("PATH", m_path); }
    FakeOpener(const FakeOpener &) = delete;
    FakeOpener &operator=(const FakeOpener &) = delete;

    [[nodiscard]] bool IsReady() const { return m_ready; }
    // The arguments of every start, in order.
    [[nodiscard]] QStringList Arguments() const
    {
        QFile file(m_notes);
        if (!file.open(QIODevice::ReadOnly))
            return QStringList();
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Every opener started has ended and its end was handled: its process object is gone.
    [[nodiscard]] static bool AllEnded()
    {
        return QCoreApplication::instance()->findChildren<QProcess *>().isEmpty();
    }

private:
    QByteArray m_path;
    QString m_notes;
    bool m_ready = false;
};
