#pragma once

#include <QHash>
#include <QObject>
#include <QScriptValue>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class KDTabDati;
class KivCartella;
class ListaRighe;
class QScriptEngine;
class StruFileInfo;
class StruVista;
class WaitToolOperation;
class WaitToolSuspend;

// The objects a script sees of the program while it runs: where the cursor stood, the tables
// and rows of a document, the document itself, the application and its progress bar. Every
// object lives on the GUI thread with the engine as parent; what a slot hands out is new and
// owned by the script. They read the documents; apart from messages, a script's own settings
// and the rows put into the extract table, nothing here changes one.
namespace ScriptObjects {

// The text a script is given of a cell: stored text, dates as "yyyy-mm-dd", times in ISO form.
// False (text "") without table or for a row outside it.
bool GetCellText(const KDTabDati *table, int rowNr, int columnId, QString &text);

// A row number a script passed: a whole number (or a text of one) within the integers; NaN,
// fractions, objects and the like are none.
bool ReadRowNumber(const QScriptValue &value, int &rowNr);

// How the window layer shows the extract table a script filled: the shell installs it; without
// one the rows are extracted and nothing is shown.
void SetShowExtractHook(std::function<void(KivCartella *, KDTabDati *)> hook);

class CursorPosition : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tableName READ tableName)
    Q_PROPERTY(int rowNr READ rowNr)
    Q_PROPERTY(QString columnName READ columnName)
    Q_PROPERTY(int selectionTop READ selectionTop)
    Q_PROPERTY(int selectionBottom READ selectionBottom)
public:
    explicit CursorPosition(QObject *parent = nullptr) : QObject(parent) {}

    QString tableName() const { return m_tableName; }
    int rowNr() const { return m_rowNr; }
    QString columnName() const { return m_columnName; }
    int selectionTop() const { return m_selectionTop; }
    int selectionBottom() const { return m_selectionBottom; }

    void SetCursor(const QString &tableName, int rowNr, const QString &columnName);
    void SetSelection(int top, int bottom);

private:
    QString m_tableName;
    int m_rowNr = -1;
    QString m_columnName;
    int m_selectionTop = -1;
    int m_selectionBottom = -1;
};

// The column ids a script asked of one table by name; shared by the table object and the row
// objects made from it.
class ColumnNames;

class Table : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QStringList headers READ columnNames)
    Q_PROPERTY(QStringList columnNames READ columnNames)
    Q_PROPERTY(bool isValid READ isValid)
    Q_PROPERTY(int rowCount READ rowCount)
    Q_PROPERTY(QScriptValue rows READ rows)
public:
    // Without a table.
    explicit Table(QScriptEngine *engine);
    // Over a table of a document, not owned.
    Table(KDTabDati *table, QScriptEngine *engine);
    // A table of its own that refers to the document without being one of its tables.
    Table(KivCartella *document, const QString &xmlName, const StruVista &columns,
          const ListaRighe &rows, QScriptEngine *engine);
    ~Table() override;

    QString name() const;
    QStringList columnNames() const;
    bool isValid() const { return m_table != nullptr; }
    int rowCount() const;
    QScriptValue rows();

    KDTabDati *GetTable() const { return m_table.get(); }
    // The rows the callback answers the boolean true for, in increasing order.
    QVector<int> MatchingRows(const QScriptValue &callback);
    // Column ids by XML name; an empty list gives every column.
    QVector<int> SelectColumns(const QStringList &colXmlNames) const;

public slots:
    void addMessage(const QString &idMsg, const QString &msg, int rowNr, const QString &colName);
    void addMessage(const QString &idMsg, const QString &msg, int rowNr);
    void addMessage(const QString &msg, int rowNr, const QString &colName);
    void addMessage(const QString &msg, int rowNr);
    void extractRows(const QScriptValue &callback, const QString &tableHeader);
    QScriptValue findRows(const QScriptValue &callback);
    QScriptValue findRowByValue(const QString &colName, const QString &findValue);
    QScriptValue value(const QScriptValue &rowNr, const QString &colName);
    QScriptValue row(const QScriptValue &rowNr);
    QString toHtml(const QStringList &colXmlNames, bool formatValues);
    QString toHtml(const QStringList &colXmlNames);
    QString toHtml();
    QString toTsv(const QStringList &colXmlNames);
    QString toTsv();

private:
    QScriptValue NewRow(int rowNr);

    QScriptEngine *m_engine;
    // Shared with the row objects made from it, so that a row of an owned table (a card)
    // outlives the table object the script dropped.
    std::shared_ptr<KDTabDati> m_table;
    std::shared_ptr<ColumnNames> m_names;
};

class Row : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty)
    Q_PROPERTY(bool isValid READ isValid)
    Q_PROPERTY(int rowNr READ rowNr)
public:
    Row(std::shared_ptr<KDTabDati> table, int rowNr, QScriptEngine *engine,
        std::shared_ptr<ColumnNames> names = nullptr);

    bool isEmpty() const;
    bool isValid() const;
    int rowNr() const { return m_rowNr; }

public slots:
    void addMessage(const QString &msg, const QString &colName);
    void addMessage(const QString &msg);
    QScriptValue value(const QString &colName);

private:
    QScriptEngine *m_engine;
    std::shared_ptr<KDTabDati> m_table;
    std::shared_ptr<ColumnNames> m_names;
    int m_rowNr = -1;
};

class Document : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isValid READ isValid)
    Q_PROPERTY(QString locale READ locale)
    Q_PROPERTY(QStringList tableNames READ tableNames)
    Q_PROPERTY(QScriptValue cursor READ cursor)
public:
    Document(KivCartella *document, const QString &scriptId, QScriptEngine *engine);
    ~Document() override;

    bool isValid() const { return m_document != nullptr; }
    QString locale() const;
    QStringList tableNames() const;
    QScriptValue cursor() const { return m_cursorValue; }

    KivCartella *GetDocument() const { return m_document; }
    QScriptEngine *GetEngine() const { return m_engine; }
    void SetCursor(const QString &tableName, int rowNr, const QString &columnName);
    void SetSelection(int top, int bottom);

public slots:
    void addMessage(const QString &msg);
    void clearMessages();
    QScriptValue info(const QString &section, const QString &id);
    QScriptValue table(const QString &tableName);
    QScriptValue value(const QString &tableName, const QScriptValue &rowNr,
                       const QString &colName);
    QString scriptReadSettings();
    void scriptSaveSettings(const QString &settings);

protected:
    QScriptEngine *m_engine;
    KivCartella *m_document;

private:
    QString m_scriptId;
    CursorPosition *m_cursor;
    QScriptValue m_cursorValue;
    std::unique_ptr<StruFileInfo> m_info;
};

class ProgressBar : public QObject
{
    Q_OBJECT
public:
    explicit ProgressBar(QScriptEngine *engine);
    ~ProgressBar() override;

public slots:
    void start(int stepsMax);
    bool step(int steps);
    bool step();
    void finish();
    void pause();
    void resume();

private:
    std::vector<std::unique_ptr<WaitToolOperation>> m_operations;
    std::unique_ptr<WaitToolSuspend> m_pause;
};

class Application : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version)
    Q_PROPERTY(QString locale READ locale)
    Q_PROPERTY(QScriptValue progressBar READ progressBar)
public:
    Application(const QString &scriptId, const QString &baseFolder, QScriptEngine *engine);
    ~Application() override;

    QString version() const;
    QString locale() const;
    QScriptValue progressBar() const { return m_progressBarValue; }

    // The object a script sees of the document (or of none): the accounting one for an
    // accounting document. Parent: the engine.
    Document *CreateDocument(KivCartella *document);

public slots:
    void addMessage(const QString &msg);
    void clearMessages();
    QScriptValue openDocument(const QString &fileName, const QString &pw, const QString &title);
    QScriptValue openDocument(const QString &fileName, const QString &pw);
    QScriptValue openDocument(const QString &fileName);

private:
    QScriptEngine *m_engine;
    QString m_scriptId;
    QString m_baseFolder;
    QScriptValue m_progressBarValue;
    QHash<QString, KivCartella *> m_opened;
};

} // namespace ScriptObjects
