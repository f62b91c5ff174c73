#pragma once

#include "ifilter.h"

class InterrompiScriptEngine;
class QScriptEngine;

// A filter written in JavaScript: a script file, the main script of a resource package (a
// file whose suffix is "rcc"), or a text its creator holds. The header lines of the text say
// what the filter is; they are read from the text every time a value is asked for.
//
// A package filter registers its package under its own resource root for as long as it lives.
// Everything here runs on the GUI thread.
class ScriptFilter : public IFilter
{
public:
    explicit ScriptFilter(const QString &filePath);
    ScriptFilter(const QString &scriptText, const QString &folder);
    ~ScriptFilter() override;

    ScriptFilter(const ScriptFilter &) = delete;
    ScriptFilter &operator=(const ScriptFilter &) = delete;

    void SetNoTimeout(bool noTimeout) override { m_noTimeout = noTimeout; }
    // Runs the filter over the context in an engine of its own (scriptfilter_run.cpp).
    bool Esegui(FilterContext &context) override;
    QByteArray Codifica(const QString &text) override;
    QString Decodifica(const QByteArray *data) override;
    QString GetErrorMsg() override;
    QString GetId() override;
    QString GetDescrizione() override;
    QStringList GetVersionInfo() override;
    QString GetExportFileName() override;
    QString GetExportFileType() override;
    QString GetFilePath() override { return m_filePath; }
    int GetInputDataSource() override;
    int GetInputFormat() override;
    QString GetInputFileFilter() override;
    QString GetInputFilePath() override;
    int GetOutputFormat() override;
    int GetTask() override;
    virtual void SetFilePath(const QString &filePath) { m_filePath = filePath; }

    // The "timeout" header in milliseconds: 2000 when absent, 0 when it is not a decimal
    // integer, negative for no limit.
    int GetTimeout();
    QString GetEncoding();
    // The value of the first header line of the key, trimmed; empty when there is none.
    QString ReadScriptHeader(const QString &key) const;
    // The header of the program language (key + "." + language code) first, else the key's.
    QString ReadScriptHeaderLang(const QString &key) const;
    // Every value of the key in text order, each trimmed.
    QStringList ReadScriptHeaderAll(const QString &key) const;

    // Evaluates one script file in the run's engine. False, with the error kept, when the path
    // names a parent folder, the file cannot be read, the script throws, or its evaluation was
    // cut short by the time limit or the user.
    bool IncludiFile(QScriptEngine *engine, const QString &path);

    // Why the script or package file was not read (too large, not a regular file, a read
    // error); empty when it was read or does not exist. A run then fails with this error.
    QString GetReadError() const { return m_readError; }
    // The largest script file, included file and package read: scripts and their packages come
    // from others, and a device or an endless file given as one must not be read forever.
    static constexpr qint64 MaxScriptBytes = 64 * 1024 * 1024;
    static constexpr qint64 MaxPackageBytes = 256 * 1024 * 1024;

    QString GetScriptText() const { return m_scriptText; }
    QString GetFolder() const { return m_folder; }
    QStringList GetBacktrace() const { return m_backtrace; }
    int GetErrorLine() const { return m_errorLine; }

    // The resource root of the package at that path: ":/scripts/" and the digest of the path.
    static QString PackageRoot(const QString &filePath);
    // Whether the file is a resource package whose header and tree lie within it; why a file
    // that exists was not read at all goes to error.
    static bool IsValidPackage(const QString &filePath, QString *error = nullptr);

private:
    bool IsPackage() const;
    void SetError(const QString &text, int line = -1);
    void SetException(QScriptEngine *engine);
    // Why an evaluation returned no value: the user's cancel or the time limit.
    void SetAborted();
    // Whether the run is already over by the user's cancel or the time limit (the error is
    // then set): no further evaluation may start, as nothing would bound it.
    bool IsRunOver();

    QString m_scriptText;
    QString m_readError;
    QString m_filePath;
    QString m_folder;
    bool m_noTimeout = false;
    QString m_errorText;
    QStringList m_backtrace;
    int m_errorLine = -1;
    // Registered by this object, so unregistered by it.
    bool m_registered = false;
    // Set while a run is going on and the user cancelled it.
    bool m_canceled = false;
    // The guard of the run going on, null between runs.
    const InterrompiScriptEngine *m_guard = nullptr;
};

namespace kiv {
// Registers the resources of the filter library (the conversion library script). A static
// library's resources are linked only when something calls this; the filter does.
void RegisterFilterResources();
} // namespace kiv
