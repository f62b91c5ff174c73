#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class KDTabDati;
class KivCartella;
class KivDataUnit;

// The parameters of one external command: the options of the program's command line (or of
// an internal caller), the document and table the command works on, its reply and its error.
// Options are written as a minus sign, a key, an equals sign and a value; keys are kept in
// lower case. Copied by value; holds the document and the table without owning them. GUI
// thread only.
class CmdExecute_param
{
public:
    // The command-line form: every field at its initial value.
    CmdExecute_param();
    // For internal callers (the row import): the document and table given, not a
    // command-line run.
    CmdExecute_param(KivCartella *document, KivDataUnit *table);
    virtual ~CmdExecute_param();
    CmdExecute_param(const CmdExecute_param &) = default;
    CmdExecute_param &operator=(const CmdExecute_param &) = default;

    // Sorts the program's arguments (without the program path) into options and file names,
    // then reads the options into the fields. Always true.
    bool SetCommandLine(const QStringList &arguments);
    void LeggiOpzioni();
    [[nodiscard]] bool HasCommand() const { return !cmd.isEmpty(); }
    // Whether the program's arguments (without the program path) name a command and ask the
    // program to end after it ("-cmd_exit=1").
    [[nodiscard]] static bool EndsAfterCommand(const QStringList &arguments);
    // The table when it is a table of rows, else null.
    [[nodiscard]] KDTabDati *GetTabDati() const;
    // Records the error code and its text: the code in at least three digits, ": ",
    // "COMMAND ERROR:" and the code's message with the two arguments in place.
    // Codes beyond the numbered messages: 11 a file that could not be written (argument1
    // the file name), 13 rows that a protected or system table refuses to add or delete
    // (argument1 the table name, may be empty), 14 a command whose function this program
    // does not carry (argument1 the command), 15 rows that are protected against deletion,
    // 16 a file that exists but that the command refuses to read (argument1 the file name,
    // argument2 why, as the message that refused it says; without it "Invalid file format"),
    // 17 rows of an import left out (argument1 the text file's name, argument2 the reason of
    // the first, "Must be a numeric value" without it), 18 a document that another writer
    // keeps open (argument1 the file name).
    // 12 has no message.
    enum : int
    {
        ErrWriteFailed = 11,
        ErrTableProtected = 13,
        ErrNotAvailable = 14,
        ErrRowsProtected = 15,
        ErrFileRefused = 16,
        ErrRowsRefused = 17,
        ErrFileLocked = 18,
    };
    void SetErrore(int code, const QString &argument1 = QString(),
                   const QString &argument2 = QString());
    // The newest message's id, and the text of the first message posted after it (empty
    // when there is none): what refused a file, for error 16.
    [[nodiscard]] static qulonglong LastMessageId();
    [[nodiscard]] static QString MessageTextSince(qulonglong lastId);
    // The row cmd_row selects, counted from 1: "0" the header (0), a row number within the
    // table, or "column=value" for the first row holding the value. -1 after recording error 9
    // (no such column) or 8 (no such row).
    [[nodiscard]] int TrovaRiga();

    QMap<QString, QString> options;
    KivCartella *document = nullptr;
    KivDataUnit *table = nullptr;
    QString text;
    QString cmd_file;
    QString cmd_table;
    QString cmd_column;
    QString cmd_row;
    QString cmd_pw;
    QString cmd_p1;
    QString cmd_p2;
    QString cmd_p3;
    QString log_file;
    QString cmd;
    QString cmd_op;
    QString reply;
    bool useXmlNames = true;
    int errorCode = 0;
    QString errorText;
    bool commandLineMode = true;
    bool openIfNeeded = false;
    bool exitAfter = false;
    // Set by the program's own start only: the process ends as soon as the command is done.
    bool processEndsAfter = false;
    bool withUndo = true;
    bool handled = false;
    QStringList files;
    // What a command of the command line had to say, as its log holds it: its error first,
    // then every message of the run, an entry each. Filled whether or not a log file was asked
    // for: the program writes it to the standard error.
    QStringList logEntries;
};
