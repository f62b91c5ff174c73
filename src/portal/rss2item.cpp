#include "rss2item.h"

#include <QRegularExpression>

namespace {

// Reads an RFC 822 date-time word by word: a word is the next run of non-blank characters, a
// number the next run of digits (with its sign), 0 when none stands there.
class DateReader
{
public:
    explicit DateReader(const QString &text) : m_text(text) {}

    QString Word()
    {
        SkipBlanks();
        const int start = m_pos;
        while (m_pos < m_text.size() && !m_text.at(m_pos).isSpace())
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    int Number()
    {
        SkipBlanks();
        int end = m_pos;
        if (end < m_text.size()
            && (m_text.at(end) == QLatin1Char('+') || m_text.at(end) == QLatin1Char('-')))
            ++end;
        const int digitsStart = end;
        while (end < m_text.size() && m_text.at(end).isDigit() && m_text.at(end).unicode() < 128)
            ++end;
        if (end == digitsStart)
            return 0;
        bool ok = false;
        const int value = m_text.mid(m_pos, end - m_pos).toInt(&ok);
        m_pos = end;
        return ok ? value : 0;
    }

private:
    void SkipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }

    const QString &m_text;
    int m_pos = 0;
};

int MonthNumber(const QString &word)
{
    static const char *const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i) {
        if (word == QLatin1String(names[i]))
            return i + 1;
    }
    return 0;
}

// Hours to add to reach universal time from a named North American zone; 0 for the others.
int ZoneHours(const QString &zone)
{
    static const struct
    {
        const char *name;
        int hours;
    } zones[] = {{"EST", 5}, {"EDT", 4}, {"CST", 6}, {"CDT", 5},
                 {"MST", 7}, {"MDT", 6}, {"PST", 8}, {"PDT", 7}};
    for (const auto &entry : zones) {
        if (zone == QLatin1String(entry.name))
            return entry.hours;
    }
    return 0;
}

} // namespace

QString Rss2Item::childText(const QString &name) const
{
    if (m_item.isNull())
        return QString();
    return m_item.firstChildElement(name).text();
}

QString Rss2Item::title() const
{
    return childText(QStringLiteral("title"));
}

QString Rss2Item::description() const
{
    return childText(QStringLiteral("description"));
}

QString Rss2Item::link() const
{
    return childText(QStringLiteral("link"));
}

QString Rss2Item::guid() const
{
    return childText(QStringLiteral("guid"));
}

QDate Rss2Item::pubDate() const
{
    const QDomElement element =
        m_item.isNull() ? QDomElement() : m_item.firstChildElement(QStringLiteral("pubDate"));
    if (element.isNull())
        return QDate();
    QDate date;
    QTime time;
    (void)parseRfc822Date(element.text(), date, time);
    return date;
}

QTime Rss2Item::pubTime() const
{
    const QDomElement element =
        m_item.isNull() ? QDomElement() : m_item.firstChildElement(QStringLiteral("pubDate"));
    if (element.isNull())
        return QTime();
    QDate date;
    QTime time;
    (void)parseRfc822Date(element.text(), date, time);
    return time;
}

bool Rss2Item::parseRfc822Date(const QString &text, QDate &date, QTime &time)
{
    DateReader reader(text);
    int day = 0;
    const QString first = reader.Word();
    if (first.size() < 3)
        day = first.toInt();
    else
        day = reader.Number(); // the first word was the weekday
    const int month = MonthNumber(reader.Word());
    const int year = reader.Number();
    int hour = 0;
    int minute = 0;
    int second = 0;
    const QString clock = reader.Word();
    if (clock.size() == 8) {
        hour = clock.mid(0, 2).toInt();
        minute = clock.mid(3, 2).toInt();
        second = clock.mid(6, 2).toInt();
    }
    const QString zone = reader.Word();
    if (zone.startsWith(QLatin1Char('+'))) {
        hour -= zone.mid(1, 2).toInt();
        minute -= zone.mid(3, 2).toInt();
    } else if (zone.startsWith(QLatin1Char('-'))) {
        hour += zone.mid(1, 2).toInt();
        minute += zone.mid(3, 2).toInt();
    } else {
        hour += ZoneHours(zone);
    }
    // The zone never carries into the day: a time pushed off it is invalid, the day stays.
    date = QDate(year, month, day);
    time = QTime(hour, minute, second, 0);
    return true;
}

QString Rss2PlainText(const QString &text, const QString &link)
{
    // The link is text to find, not a pattern, and each anchor ends at its own "</a>": a
    // greedy match would take everything between the first anchor and the last.
    const QRegularExpression ownAnchor(QStringLiteral("<a href=\"")
                                           + QRegularExpression::escape(link)
                                           + QStringLiteral("\".*?</a>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    QString source = text;
    source.replace(ownAnchor, QStringLiteral("..."));

    QString plain;
    plain.reserve(source.size());
    bool inTag = false;
    bool lastSpace = false;
    for (const QChar c : std::as_const(source)) {
        if (c == QLatin1Char('<')) {
            inTag = true;
        } else if (c == QLatin1Char('>')) {
            inTag = false;
        } else if (inTag) {
            continue;
        } else if (c == QLatin1Char(' ')) {
            if (!lastSpace)
                plain.append(c);
            lastSpace = true;
        } else {
            plain.append(c);
            lastSpace = false;
        }
    }
    return plain;
}
