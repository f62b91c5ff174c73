#pragma once

#include <QAbstractMessageHandler>
#include <QByteArray>
#include <QSourceLocation>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

class QBuffer;
class QXmlQuery;

// The last message the XQuery processor gave while a query routine of the Swiss VAT returns
// ran. Each routine owns one; only the latest message is kept, and a non-empty description
// means the routine failed.
class MessageHandler : public QAbstractMessageHandler
{
public:
    MessageHandler() : QAbstractMessageHandler(nullptr) {}

    QtMsgType type = QtDebugMsg;
    QString description;
    QSourceLocation sourceLocation;

protected:
    void handleMessage(QtMsgType messageType, const QString &text, const QUrl &identifier,
                       const QSourceLocation &location) override;
};

// Evaluates XQuery texts over a read-only view of exported AC2 bytes. The document is bound
// as the external variable "inputDocument"; a figure code, when given, as the external
// variable "code", never spliced into the text. Each object reads the bytes anew; nothing
// outlives it. All evaluation goes through here, so that another processor can replace
// QtXmlPatterns (gone in Qt 6) in one place. One object per query routine; GUI thread only.
class ResocontoIvaQuery
{
public:
    explicit ResocontoIvaQuery(const QByteArray *data);
    ~ResocontoIvaQuery();
    ResocontoIvaQuery(const ResocontoIvaQuery &) = delete;
    ResocontoIvaQuery &operator=(const ResocontoIvaQuery &) = delete;

    // One value per result item, in order: the atomic value, null for a node. With onlyIfValid an
    // invalid query is not evaluated; valid (when given) tells whether it was valid.
    QVector<QVariant> Esegui(const QString &text, bool onlyIfValid, bool *valid = nullptr,
                             const QString *code = nullptr);

    // The processor's latest message of every query run through this object, in its own
    // words but as plain text: the processor words it as an XHTML page, whose markup would
    // be printed as it stands above the form.
    [[nodiscard]] QString Messaggio() const;

    // The lines of a query joined as the routines write them: each line but the last ends
    // with a blank and a line break.
    [[nodiscard]] static QString Testo(std::initializer_list<const char *> lines);

private:
    const QByteArray *m_data = nullptr;
    MessageHandler m_handler;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QXmlQuery> m_query;
};
