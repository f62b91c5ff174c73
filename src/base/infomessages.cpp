/*
 * Collects the lines of the information panel and turns them into HTML on request. The functions
 * that add lines store unescaped text and unformatted amounts; escaping, number format and colour
 * are applied only while rendering, which leaves the entries unchanged. GetHtml chooses the order
 * of the lines and passes each one to AppendRow, which picks a cell layout from the fields that
 * are filled. GetHelpLink follows the same priority of kinds over the same entries.
 */
#include "infomessages.h"

#include "cstringw.h"
#include "impostazionibase.h"
#include "msgbase.h"

#include <QDebug>

namespace {

// The information panel reads this markup; the templates keep their attribute spellings
// (the link's missing blank before "style", the "desr" class) because style sheets and the
// panel's link handling are written against them.
const QLatin1String kDocumentStart("<html><head></head><body><table>");
const QLatin1String kDocumentEnd("</table></body></html>");
// The places stand for text, link and style, in the order AppendRow passes them. Passing them in
// one arg() call matters: they are replaced in a single pass, so a "%2" typed in a description
// stays as it is. Chained calls would replace it.
const QLatin1String kLinkTemplate("<a href=\"%2\"style=\"%3; cursor:help\">%1</a>");
const QLatin1String kValueCell("<td class=\"value\" style=\"%2\" width=\"80\">%1</td>");
const QLatin1String kDescrCell("<td class=\"descr\" style=\"%2\" width=\"150\">%1</td>");
const QLatin1String
    kCurrencyCell("<td class=\"currency\" align=\"right\" style=\"padding-left:20\">%1</td>");
// The table has seven columns, and each layout must fill them: this cell spans the six after the
// value.
const QLatin1String kDescrAfterValueCell("<td style=\"%2\" colspan=\"6\">%1</td>");
const QLatin1String
    kDescrBeforeAmountsCell("<td class=\"desr\" style=\"%2;\" colspan=\"2\" width=\"150\">%1</td>");
const QLatin1String kWholeLineCell("<td style=\"%2\" colspan=\"7\">%1</td>");
const QLatin1String
    kAmountCell("<td class=\"amount\" style=\"%2\" align=\"right\" width=\"80\">%1</td>");
const QLatin1String kEmptyCell("<td></td>");

// The result goes into a style attribute; a plain line gets an empty one and keeps the panel's own
// colours.
QString LineStyle(int kind)
{
    switch (kind) {
    case InfoMessageEntry::Link:
        return QStringLiteral("color:blue; text-decoration:none");
    case InfoMessageEntry::Error:
        return QStringLiteral("color:red; text-decoration:none");
    default:
        return QString();
    }
}

QString AmountCell(const QString &amount, bool negativeInRed)
{
    CStringW display(amount);
    display.ConvSNumToNum();
    // The sign is read from the stored text, which starts with a minus when negative, and not from
    // the converted one, so the colour does not depend on the display format. "-12.50" turns red
    // if the setting is on, "12.50" never does.
    const bool red = negativeInRed && amount.startsWith(QLatin1Char('-'));
    return QString(kAmountCell)
        .arg(display.toHtmlEscaped(), red ? QStringLiteral("color:red") : QString());
}

} // namespace

// Amounts compare as text, so "1.5" and "1.50" make two entries differ. A field added to the
// struct must be added here too.
bool operator==(const InfoMessageEntry &a, const InfoMessageEntry &b)
{
    return a.kind == b.kind && a.value == b.value && a.description == b.description &&
           a.link == b.link && a.amount1 == b.amount1 && a.amount2 == b.amount2 &&
           a.currency == b.currency && a.amount3 == b.amount3 && a.amount4 == b.amount4;
}

QDebug operator<<(QDebug debug, const InfoMessageEntry &entry)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "InfoMessageEntry(" << entry.kind << ", " << entry.value << ", "
                    << entry.description << ", " << entry.link << ", " << entry.amount1 << ", "
                    << entry.amount2 << ", " << entry.currency << ", " << entry.amount3 << ", "
                    << entry.amount4 << ')';
    return debug;
}

InfoMessages::~InfoMessages() = default;

void InfoMessages::AddText(const QString &description, const QString &amount)
{
    InfoMessageEntry entry;
    entry.description = description;
    entry.amount1 = amount;
    m_entries.append(entry);
}

void InfoMessages::AddTableRow(const QString &value, const QString &description,
                               const QString &amount1, const QString &amount2,
                               const QString &currency, const QString &amount3,
                               const QString &amount4)
{
    // The values are matched to the struct's members by position. Nearly all are strings, so
    // reordering the members would still compile but put texts into the wrong columns.
    m_entries.append(InfoMessageEntry{InfoMessageEntry::Plain, value, description, QString(),
                                      amount1, amount2, currency, amount3, amount4});
}

void InfoMessages::AddMessage(int kind, const QString &value, const MsgBase &message,
                              const QString &amount)
{
    InfoMessageEntry entry;
    entry.kind = kind;
    entry.value = value;
    // The text is fetched now and stored, so the entry needs nothing from the message object
    // afterwards.
    entry.description = message.GetText();
    entry.link = message.GetMsgId();
    entry.amount1 = amount;
    m_entries.append(entry);
}

void InfoMessages::AddLinkText(const MsgBase &message, const QString &amount)
{
    // With the value left empty, AppendRow lets the description start in the first column.
    AddMessage(InfoMessageEntry::Link, QString(), message, amount);
}

void InfoMessages::AddErrorText(const MsgBase &message, const QString &amount)
{
    AddMessage(InfoMessageEntry::Error, QString(), message, amount);
}

void InfoMessages::AddLinkAmount(const QString &value, const MsgBase &message)
{
    // A value without amounts selects the layout in which the description takes the rest of the
    // line.
    AddMessage(InfoMessageEntry::Link, value, message, QString());
}

void InfoMessages::AddErrorAmount(const QString &value, const MsgBase &message)
{
    AddMessage(InfoMessageEntry::Error, value, message, QString());
}

void InfoMessages::AppendRow(QString &html, const InfoMessageEntry &entry, bool negativeInRed)
{
    // An entry with neither value nor description yields no row, even if it carries amounts.
    if (entry.value.isEmpty() && entry.description.isEmpty())
        return;
    const QString style = LineStyle(entry.kind);
    // Descriptions and values come from the document, which may come from anyone: as
    // markup they could hide text or put links of their own into the panel.
    QString description = entry.description.toHtmlEscaped();
    // The description is escaped before it is wrapped; the other way round, the link's own markup
    // would show as text. The link is escaped as well, since a quote in it would end the
    // attribute.
    if (!entry.link.isEmpty())
        description = QString(kLinkTemplate).arg(description, entry.link.toHtmlEscaped(), style);
    const QString value = entry.value.toHtmlEscaped();

    html += QLatin1String("<tr>");
    const bool anyAmount = !entry.amount1.isEmpty() || !entry.amount2.isEmpty() ||
                           !entry.amount3.isEmpty() || !entry.amount4.isEmpty();
    // The full layout has one cell per column. Empty amounts still get their cell, so that a line
    // with only the first amount keeps the columns of the lines above and below. A currency alone
    // is enough to choose it.
    if (!entry.value.isEmpty() && (anyAmount || !entry.currency.isEmpty())) {
        html += QString(kValueCell).arg(value, style);
        html += QString(kDescrCell).arg(description, style);
        html += AmountCell(entry.amount1, negativeInRed);
        html += AmountCell(entry.amount2, negativeInRed);
        html += QString(kCurrencyCell).arg(entry.currency.toHtmlEscaped());
        html += AmountCell(entry.amount3, negativeInRed);
        html += AmountCell(entry.amount4, negativeInRed);
    } else if (!entry.value.isEmpty()) {
        html += QString(kValueCell).arg(value, style);
        html += QString(kDescrAfterValueCell).arg(description, style);
    } else if (!entry.amount1.isEmpty() || !entry.amount2.isEmpty()) {
        // The description covers the value and description columns, which puts the two amounts
        // under those of the full layout; three empty cells complete the seven columns.
        html += QString(kDescrBeforeAmountsCell).arg(description, style);
        html += AmountCell(entry.amount1, negativeInRed);
        html += AmountCell(entry.amount2, negativeInRed);
        html += kEmptyCell;
        html += kEmptyCell;
        html += kEmptyCell;
    } else {
        html += QString(kWholeLineCell).arg(description, style);
    }
    html += QLatin1String("</tr>");
}

QString InfoMessages::GetHtml() const
{
    const ImpostazioniBase *settings = GetImpostazioniBase();
    // Without the settings the preference's default holds.
    const bool negativeInRed = settings ? settings->ShowNegativeNumbersInRed : true;

    QString html = kDocumentStart;
    // One pass per kind groups the lines without sorting or changing the list. Lines added as
    // plain A, error B, link C, error D come out as B, D, C, A. An entry whose kind is missing
    // from this list would not be shown.
    for (const int kind :
         {InfoMessageEntry::Error, InfoMessageEntry::Link, InfoMessageEntry::Plain}) {
        for (const InfoMessageEntry &entry : m_entries) {
            if (entry.kind == kind)
                AppendRow(html, entry, negativeInRed);
        }
    }
    html += kDocumentEnd;
    return html;
}

QString InfoMessages::GetHelpLink() const
{
    // Plain lines are left out because they are stored without a link. An error with an empty link
    // does not end the search: later errors are tried first, then the message lines.
    for (const int kind : {InfoMessageEntry::Error, InfoMessageEntry::Link}) {
        for (const InfoMessageEntry &entry : m_entries) {
            if (entry.kind == kind && !entry.link.isEmpty())
                return entry.link;
        }
    }
    return QString();
}
