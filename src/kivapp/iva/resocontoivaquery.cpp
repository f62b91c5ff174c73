#include "resocontoivaquery.h"

#include <QBuffer>
#include <QUrl>
#include <QXmlItem>
#include <QXmlQuery>
#include <QXmlResultItems>
#include <QXmlStreamReader>

void MessageHandler::handleMessage(QtMsgType messageType, const QString &text, const QUrl &,
                                   const QSourceLocation &location)
{
    type = messageType;
    description = text;
    sourceLocation = location;
}

ResocontoIvaQuery::ResocontoIvaQuery(const QByteArray *data) : m_data(data) {}

ResocontoIvaQuery::~ResocontoIvaQuery() = default;

QVector<QVariant> ResocontoIvaQuery::Esegui(const QString &text, bool onlyIfValid, bool *valid,
                                            const QString *code)
{
    QVector<QVariant> values;
    if (valid)
        *valid = false;
    if (!m_data)
        return values;
    // One query object and one buffer for all the texts of a routine: the processor keeps
    // the document it read from the bound device, so that a routine of many texts (one per
    // figure) reads the bytes once instead of once per text.
    if (!m_query) {
        // The buffer reads the caller's bytes in place; the query must not write to them.
        m_buffer = std::make_unique<QBuffer>();
        m_buffer->setData(*m_data);
        if (!m_buffer->open(QIODevice::ReadOnly))
            return values;
        m_query = std::make_unique<QXmlQuery>();
        m_query->setMessageHandler(&m_handler);
        m_query->bindVariable(QStringLiteral("inputDocument"), m_buffer.get());
    }
    if (code)
        m_query->bindVariable(QStringLiteral("code"), QXmlItem(QVariant(*code)));
    m_query->setQuery(text, QUrl());
    const bool isValid = m_query->isValid();
    if (valid)
        *valid = isValid;
    if (onlyIfValid && !isValid)
        return values;
    QXmlResultItems items;
    m_query->evaluateTo(&items);
    for (QXmlItem item = items.next(); !item.isNull(); item = items.next()) {
        // A node yields a null value: it still counts as an item.
        values.append(item.isAtomicValue() ? item.toAtomicValue() : QVariant());
    }
    return values;
}

QString ResocontoIvaQuery::Messaggio() const
{
    const QString &description = m_handler.description;
    if (!description.startsWith(QLatin1Char('<')))
        return description;
    QXmlStreamReader reader(description);
    QString text;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::Characters)
            text += reader.text();
    }
    // Not the markup we know: the message as it came.
    if (reader.hasError() || text.trimmed().isEmpty())
        return description;
    return text.simplified();
}

QString ResocontoIvaQuery::Testo(std::initializer_list<const char *> lines)
{
    QString text;
    int left = int(lines.size());
    for (const char *line : lines) {
        text += QString::fromUtf8(line);
        if (--left > 0)
            text += QStringLiteral(" \n");
    }
    return text;
}
