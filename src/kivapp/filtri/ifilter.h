#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class KivCartella;
class FilterContext;

// A filter that imports data into a document, exports data from it or carries out an
// application command. What it is and how it is treated is told by its own header lines;
// ScriptFilter is the one implementation.
class IFilter
{
public:
    enum Task : int {
        TASK_UNKNOWN = -1,
        TASK_IMPORT_ROWS = 1,
        TASK_IMPORT_ACCOUNTS = 2,
        TASK_IMPORT_CATEGORIES = 3,
        TASK_IMPORT_TRANSACTIONS = 4,
        TASK_IMPORT_EXCHANGE_RATES = 5,
        TASK_IMPORT_VAT_CODES = 6,
        TASK_EXPORT_FILE = 7,
        TASK_EXPORT_ROWS = 8,
        TASK_EXPORT_TRANSACTIONS = 9,
        TASK_APP_COMMAND = 10,
    };
    enum InputSource : int {
        INPUT_SOURCE_NONE = 0,
        INPUT_SOURCE_OPEN_FILE_DIALOG = 1,
        INPUT_SOURCE_FIXED_FILE_PATH = 2,
    };
    enum InputFormat : int {
        INPUT_FORMAT_TEXT = 0,
        INPUT_FORMAT_AC2 = 1,
    };
    enum OutputFormat : int {
        OUTPUT_FORMAT_NONE = 0,
        OUTPUT_FORMAT_TABLE_HEADERS = 2,
        OUTPUT_FORMAT_TRANSACTION_SIMPLE = 3,
    };

    // The most a filter is given to read from the file the user chose: a bank or program
    // export of years, not a device or a disk image.
    static constexpr qint64 MaxInputBytes = 64 * 1024 * 1024;

    virtual ~IFilter() {}
    virtual void SetNoTimeout(bool noTimeout) = 0;
    virtual bool Esegui(FilterContext &context) = 0;
    // The data exchanged with files: Latin-1 here, unless a filter knows better.
    virtual QByteArray Codifica(const QString &text);
    // No bytes give the empty text; a byte-order mark decides, else Latin-1.
    virtual QString Decodifica(const QByteArray *data);
    virtual QString GetErrorMsg() = 0;
    virtual QString GetId() = 0;
    virtual QString GetDescrizione() = 0;
    virtual QStringList GetVersionInfo() = 0;
    virtual QString GetExportFileName() = 0;
    virtual QString GetExportFileType() = 0;
    virtual QString GetFilePath() = 0;
    virtual int GetInputDataSource() = 0;
    virtual int GetInputFormat() = 0;
    virtual QString GetInputFileFilter() = 0;
    virtual QString GetInputFilePath() = 0;
    virtual int GetOutputFormat() = 0;
    virtual int GetTask() = 0;

    // The display name of a task, translated; empty for a code that is no task.
    static QString GetTaskName(int task);
};

// The record of one run: its input, its result and the cursor handed to the script. It refers
// to its documents and never owns them.
class FilterContext
{
public:
    FilterContext(KivCartella *document, const QString &tableName, int rowNr,
                  const QString &columnName);
    FilterContext(const QString &inData, KivCartella *document, const QString &tableName,
                  int rowNr, const QString &columnName);
    virtual ~FilterContext() {}

    void SetInData(const QString &text) { inData = text; }

    QString inData;
    // The input of a filter that reads an accounting file, opened by the caller.
    KivCartella *inDocument = nullptr;
    QString outData;
    KivCartella *document = nullptr;
    QString tableName;
    int rowNr = -1;
    QString columnName;
    int selectionTop = -1;
    int selectionBottom = -1;
};
