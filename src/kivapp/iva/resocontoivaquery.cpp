#include "resocontoivaquery.h"

#include <QBuffer>
#include <QUrl>
#include <QXmlItem>
#include <QXmlQuery>
#include <QXmlResultItems>

void MessageHandler::handleMessage(QtMsgType messageType, const QString &text, const QUrl &,
                                   const QSourceLocation &location)
{
    type = messageType;
    description = text;
    sourceLocation = location;
}

QVector<QVariant> ResocontoIvaQuery::Esegui(const QString &text, bool onlyIfValid, bool *valid,
                                            const QString *code)
{
    QVector<QVariant> values;
    if (valid)
        *valid = false;
    if (!m_data)
        return values;
    // The buffer reads the caller's bytes in place; the query must not write to them.
    QBuffer buffer;
    buffer.setData(*m_data);
    if (!buffer.open(QIODevice::ReadOnly))
        return values;
    QXmlQuery query;
    query.setMessageHandler(&m_handler);
    query.bindVariable(QStringLiteral("inputDocument"), &buffer);
    if (code)
        query.bindVariable(QStringLiteral("code"), QXmlItem(QVariant(*code)));
    query.setQuery(text, QUrl());
    const bool isValid = query.isValid();
    if (valid)
        *valid = isValid;
    if (onlyIfValid && !isValid)
        return values;
    QXmlResultItems items;
    query.evaluateTo(&items);
    for (QXmlItem item = items.next(); !item.isNull(); item = items.next()) {
        // A node yields a null value: it still counts as an item.
        values.append(item.isAtomicValue() ? item.toAtomicValue() : QVariant());
    }
    return values;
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
