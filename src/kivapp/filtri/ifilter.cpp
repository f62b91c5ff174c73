/*
 * Gives filters their default text conversion and task names, and fills the record of a run with
 * its document, cursor and input text.
 */
#include "ifilter.h"

#include <QCoreApplication>
#include <QTextCodec>

QByteArray IFilter::Codifica(const QString &text)
{
    // A character outside Latin-1, such as the euro sign, is lost here and Decodifica cannot bring
    // it back.
    return text.toLatin1();
}

QString IFilter::Decodifica(const QByteArray *data)
{
    if (!data)
        return QString();
    return QTextCodec::codecForUtfText(*data, QTextCodec::codecForName("latin1"))->toUnicode(*data);
}

QString IFilter::GetTaskName(int task)
{
    // Ordered by task code from 1, so code 7 reads names[6], "Export file"; a new task needs its
    // entry at the matching place and the range check below widened.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("IFilter", "Import rows"),
        QT_TRANSLATE_NOOP("IFilter", "Import accounts"),
        QT_TRANSLATE_NOOP("IFilter", "Import categories"),
        QT_TRANSLATE_NOOP("IFilter", "Import transactions"),
        QT_TRANSLATE_NOOP("IFilter", "Import exchange rates"),
        QT_TRANSLATE_NOOP("IFilter", "Import VAT Codes"),
        QT_TRANSLATE_NOOP("IFilter", "Export file"),
        QT_TRANSLATE_NOOP("IFilter", "Export rows"),
        QT_TRANSLATE_NOOP("IFilter", "Export transactions"),
        QT_TRANSLATE_NOOP("IFilter", "Application command"),
    };
    if (task < TASK_IMPORT_ROWS || task > TASK_APP_COMMAND)
        return QString();
    return QCoreApplication::translate("IFilter", names[task - 1]);
}

// The selection starts as the cursor row alone: rowNr 5 gives top 5 and bottom 5.
FilterContext::FilterContext(KivCartella *document, const QString &tableName, int rowNr,
                             const QString &columnName)
    : document(document), tableName(tableName), rowNr(rowNr), columnName(columnName),
      selectionTop(rowNr), selectionBottom(rowNr)
{
}

FilterContext::FilterContext(const QString &inData, KivCartella *document,
                             const QString &tableName, int rowNr, const QString &columnName)
    : FilterContext(document, tableName, rowNr, columnName)
{
    // The parameter hides the member of the same name, hence the explicit this.
    this->inData = inData;
}
