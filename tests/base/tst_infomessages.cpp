// The information lines of the current cell: what each adder records, the HTML table the
// panel shows (row shapes, order, amounts, escaping) and the help link of the context help.
#include "kivtest.h"

#include "applocaleinfo.h"
#include "appmsg.h"
#include "apptext.h"
#include "impostazionibase.h"
#include "infomessages.h"

#include <memory>

namespace {

const QString kBlue = QStringLiteral("color:blue; text-decoration:none");
const QString kRed = QStringLiteral("color:red; text-decoration:none");
const QString kFileLink = QStringLiteral("AppMsg::ERR_FILENONVALIDO");
const QString kFileText = QStringLiteral("Invalid file format");

// AppMsg 8 has no catalogue entry: no text, no reference.
constexpr int kUndefinedAppMsg = 8;

// Wraps the expected rows in the whole document, with nothing added between them, so that a
// comparison also notices a stray space or line break. An empty argument gives the empty table.
QString Document(const QString &rows)
{
    return QStringLiteral("<html><head></head><body><table>") + rows +
           QStringLiteral("</table></body></html>");
}

// Expected amount cell. The text must already be grouped as the panel shows it, since nothing is
// formatted here. An empty text still gives a cell with class, style and width, which differs from
// the bare cells that some row shapes end with.
QString Amount(const QString &text, const QString &style = QString())
{
    return QStringLiteral("<td class=\"amount\" style=\"") + style +
           QStringLiteral("\" align=\"right\" width=\"80\">") + text + QStringLiteral("</td>");
}

QString Linked(const QString &text, const QString &link, const QString &style)
{
    return QStringLiteral("<a href=\"") + link + QStringLiteral("\"style=\"") + style +
           QStringLiteral("; cursor:help\">") + text + QStringLiteral("</a>");
}

// A plain enum, so its values convert to the int that the data tables store and the switches test.
// The tables cast single values to int because QTest checks that a value streamed into a column
// has the declared type.
enum Adder
{
    Text,
    TableRow,
    LinkText,
    ErrorText,
    LinkAmount,
    ErrorAmount
};

// Adds one line; the message lines use AppMsg 1 and take the one text of args.
void Add(InfoMessages &info, int adder, const QStringList &args)
{
    const AppMsg message(AppMsg::ERR_FILENONVALIDO);
    switch (adder) {
    case Text:
        // value() returns an empty string past the end of the list, so a data row may list just
        // the texts it needs: {"Only a description"} adds a line whose amount is empty.
        info.AddText(args.value(0), args.value(1));
        break;
    case TableRow:
        info.AddTableRow(args.value(0), args.value(1), args.value(2), args.value(3), args.value(4),
                         args.value(5), args.value(6));
        break;
    case LinkText:
        info.AddLinkText(message, args.value(0));
        break;
    case ErrorText:
        info.AddErrorText(message, args.value(0));
        break;
    case LinkAmount:
        // For the two amount adders the text comes first and lands in the value field; for
        // LinkText and ErrorText it follows the message and lands in amount1.
        info.AddLinkAmount(args.value(0), message);
        break;
    case ErrorAmount:
        info.AddErrorAmount(args.value(0), message);
        break;
    }
}

// Sets just the fields that plain and message lines use; amounts two to four and the currency keep
// their defaults, so a comparison also proves that the adder left them alone. The expected kinds
// are 0 for plain, 1 for link and 2 for error.
InfoMessageEntry Entry(int kind, const QString &value, const QString &description,
                       const QString &link, const QString &amount1)
{
    InfoMessageEntry entry;
    entry.kind = kind;
    entry.value = value;
    entry.description = description;
    entry.link = link;
    entry.amount1 = amount1;
    return entry;
}

} // namespace

class InfoMessagesTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before every test function and again before every data row, so a row that
    // changes the colour setting or the separators, as negativeAmounts does, cannot influence the
    // next one.
    void init()
    {
        // Negative amounts in red, the default apostrophe and point.
        m_settings = std::make_unique<ImpostazioniBase>();
        m_settings->ShowNegativeNumbersInRed = true;
        // Just the raw pointer is handed over; m_settings stays the owner and has to outlive every
        // use of the global settings.
        SetImpostazioniBase(m_settings.get());
        DeleteAppLocaleInfo();
    }

    void cleanup()
    {
        DeleteAppLocaleInfo();
        // The global pointer is cleared before the object is destroyed, so it never refers to
        // freed settings.
        SetImpostazioniBase(nullptr);
        m_settings.reset();
    }

    void addersRecordTheirFields_data()
    {
        QTest::addColumn<int>("adder");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<InfoMessageEntry>("expected");

        QTest::newRow("text with amount") << int(Text) << QStringList{"Balance", "-12.50"}
                                          << Entry(0, QString(), "Balance", QString(), "-12.50");
        QTest::newRow("link text")
            << int(LinkText) << QStringList{"7"} << Entry(1, QString(), kFileText, kFileLink, "7");
        QTest::newRow("error text") << int(ErrorText) << QStringList{"-3"}
                                    << Entry(2, QString(), kFileText, kFileLink, "-3");
        QTest::newRow("link amount: the text is the value, no amount")
            << int(LinkAmount) << QStringList{"1020"}
            << Entry(1, "1020", kFileText, kFileLink, QString());
        QTest::newRow("error amount") << int(ErrorAmount) << QStringList{"1020"}
                                      << Entry(2, "1020", kFileText, kFileLink, QString());

        // kind is not set, so a table row must get the kind of a default entry. Each of the seven
        // arguments has a value of its own, which makes two swapped fields show up as a
        // difference.
        InfoMessageEntry row;
        row.value = QStringLiteral("V");
        row.description = QStringLiteral("D");
        row.amount1 = QStringLiteral("1");
        row.amount2 = QStringLiteral("2");
        row.currency = QStringLiteral("EUR");
        row.amount3 = QStringLiteral("3");
        row.amount4 = QStringLiteral("4");
        QTest::newRow("table row, seven fields in order")
            << int(TableRow) << QStringList{"V", "D", "1", "2", "EUR", "3", "4"} << row;
    }

    void addersRecordTheirFields()
    {
        QFETCH(int, adder);
        QFETCH(QStringList, args);
        QFETCH(InfoMessageEntry, expected);

        InfoMessages info;
        // The earlier line shows that an adder appends: the new entry must be at index 1 and the
        // list must hold two. The size is compared first because a failed QCOMPARE returns, before
        // at(1) could read past the end.
        info.AddText(QStringLiteral("earlier line"));
        Add(info, adder, args);
        QCOMPARE(info.GetEntries().size(), 2);
        QCOMPARE(info.GetEntries().at(1), expected);
    }

    void messageTextCarriesItsArguments()
    {
        InfoMessages info;
        info.AddErrorText(AppMsg(AppMsg::APERTURAFILE).AddArg(QStringLiteral("a.ac2")));
        QCOMPARE(info.GetEntries().at(0).description, QStringLiteral("Opening file: a.ac2"));
        QCOMPARE(info.GetEntries().at(0).link, QStringLiteral("AppMsg::APERTURAFILE"));
    }

    void rowShapes_data()
    {
        QTest::addColumn<int>("adder");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("row");

        const QString valueCell =
            QStringLiteral("<td class=\"value\" style=\"\" width=\"80\">1000</td>");
        const QString descrCell =
            QStringLiteral("<td class=\"descr\" style=\"\" width=\"150\">Cassa</td>");
        // The three bare cells fill the columns after the second amount. The row shapes add up to
        // seven columns: a description over two, two amounts and these three; or, with a value,
        // one plus six, or seven single cells.
        const QString emptyCells = QStringLiteral("<td></td><td></td><td></td>");

        QTest::newRow("description only spans seven columns")
            << int(Text) << QStringList{"Only a description"}
            << "<tr><td style=\"\" colspan=\"7\">Only a description</td></tr>";
        QTest::newRow("value without amounts: description spans six")
            << int(TableRow) << QStringList{"1000", "Cassa", "", "", "", "", ""}
            << "<tr>" + valueCell + "<td style=\"\" colspan=\"6\">Cassa</td></tr>";
        // 1234.5 -> 1'234.5; 1000000 -> 1'000'000; -20 has no group.
        QTest::newRow("value with amounts: seven cells")
            << int(TableRow) << QStringList{"1000", "Cassa", "1234.5", "-20", "CHF", "", "1000000"}
            << "<tr>" + valueCell + descrCell + Amount("1'234.5") + Amount("-20", "color:red") +
                   "<td class=\"currency\" align=\"right\" style=\"padding-left:20\">CHF</td>" +
                   Amount(QString()) + Amount("1'000'000") + "</tr>";
        QTest::newRow("value with a currency alone still has the amount cells")
            << int(TableRow) << QStringList{"1000", "Cassa", "", "", "EUR", "", ""}
            << "<tr>" + valueCell + descrCell + Amount(QString()) + Amount(QString()) +
                   "<td class=\"currency\" align=\"right\" style=\"padding-left:20\">EUR</td>" +
                   Amount(QString()) + Amount(QString()) + "</tr>";
        // The line has no style of its own, so the description cell's style is the lone semicolon;
        // an error line puts its colour in front of it. The amount -1234.5 is shown as -1'234.5
        // and gets its red from the sign, not from the line.
        QTest::newRow("no value, first amount: desr cell and three empty cells")
            << int(Text) << QStringList{"Total", "-1234.5"}
            << "<tr><td class=\"desr\" style=\";\" colspan=\"2\" width=\"150\">Total</td>" +
                   Amount("-1'234.5", "color:red") + Amount(QString()) + emptyCells + "</tr>";
        QTest::newRow("no value, only the third amount: the amount is not shown")
            << int(TableRow) << QStringList{"", "Descr", "", "", "", "5", ""}
            << "<tr><td style=\"\" colspan=\"7\">Descr</td></tr>";
        // Five filled fields do not make a row when value and description are both empty; the null
        // string makes Document return the empty table.
        QTest::newRow("neither value nor description: no row")
            << int(TableRow) << QStringList{"", "", "5", "6", "EUR", "7", "8"} << QString();
        QTest::newRow("link line") << int(LinkText) << QStringList{}
                                   << "<tr><td style=\"" + kBlue + "\" colspan=\"7\">" +
                                          Linked(kFileText, kFileLink, kBlue) + "</td></tr>";
        QTest::newRow("error line with a value")
            << int(ErrorAmount) << QStringList{"1020"}
            << "<tr><td class=\"value\" style=\"" + kRed + "\" width=\"80\">1020</td>" +
                   "<td style=\"" + kRed + "\" colspan=\"6\">" +
                   Linked(kFileText, kFileLink, kRed) + "</td></tr>";
        QTest::newRow("error line with an amount: the amount cell has no line style")
            << int(ErrorText) << QStringList{"0.05"}
            << "<tr><td class=\"desr\" style=\"" + kRed + ";\" colspan=\"2\" width=\"150\">" +
                   Linked(kFileText, kFileLink, kRed) + "</td>" + Amount("0.05") +
                   Amount(QString()) + emptyCells + "</tr>";
    }

    void rowShapes()
    {
        QFETCH(int, adder);
        QFETCH(QStringList, args);
        QFETCH(QString, row);

        InfoMessages info;
        Add(info, adder, args);
        QCOMPARE(info.GetHtml(), Document(row));
    }

    void emptyListIsAnEmptyTable()
    {
        QCOMPARE(InfoMessages().GetHtml(),
                 QStringLiteral("<html><head></head><body><table></table></body></html>"));
    }

    void errorsFirstThenLinksThenPlainLines()
    {
        // Lines go in as plain, link, plain, error, error and must come out as 4, 5, 2, 1, 3:
        // sorted by kind, with the order of adding kept inside each kind.
        InfoMessages info;
        info.AddText(QStringLiteral("plain 1"));
        info.AddLinkText(AppMsg(AppMsg::ERR_FILENONVALIDO));
        info.AddText(QStringLiteral("plain 2"));
        info.AddErrorText(AppMsg(AppMsg::APERTURAFILE).AddArg(QStringLiteral("a")));
        info.AddErrorAmount(QStringLiteral("9"), AppMsg(AppMsg::ERR_FILENONVALIDO));

        const QString html = info.GetHtml();
        const int error1 = html.indexOf(QStringLiteral("Opening file: a"));
        // The second error has the same text as the link line, so it is recognised by its value
        // cell, and the link line by the blue style that no other line here carries.
        const int error2 = html.indexOf(QStringLiteral(">9</td>"));
        const int link = html.indexOf(kBlue);
        const int plain1 = html.indexOf(QStringLiteral("plain 1"));
        const int plain2 = html.indexOf(QStringLiteral("plain 2"));
        // indexOf gives -1 for a text that is missing, and -1 would pass as coming before
        // everything else, so presence is checked before order.
        QVERIFY2(error1 >= 0 && error2 >= 0 && link >= 0 && plain1 >= 0 && plain2 >= 0,
                 qPrintable(html));
        QVERIFY2(error1 < error2 && error2 < link && link < plain1 && plain1 < plain2,
                 qPrintable(html));
        QCOMPARE(html.count(QStringLiteral("<tr>")), 5);
        QVERIFY2(!html.contains(QLatin1Char('\n')), "rows follow each other without breaks");
    }

    void negativeAmounts_data()
    {
        QTest::addColumn<bool>("inRed");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("cell");

        QTest::newRow("red, apostrophe and point") << true << "'"
                                                   << "."
                                                   << "-1234.5" << Amount("-1'234.5", "color:red");
        QTest::newRow("setting off: no style") << false << "'"
                                               << "."
                                               << "-1234.5" << Amount("-1'234.5");
        QTest::newRow("positive stays plain") << true << "'"
                                              << "."
                                              << "1234.5" << Amount("1'234.5");
        // No group right after the minus sign: -123456 has six digits, one group.
        QTest::newRow("no separator after the minus")
            << true << "'"
            << "."
            << "-123456" << Amount("-123'456", "color:red");
        // Amounts are entered without groups and with a point, whatever the locale. Here the point
        // becomes the group mark and the comma the decimal mark: 1234567 splits into 1.234.567 and
        // .89 turns into ,89.
        QTest::newRow("point and comma locale")
            << true << "."
            << ","
            << "-1234567.89" << Amount("-1.234.567,89", "color:red");
    }

    void negativeAmounts()
    {
        QFETCH(bool, inRed);
        QFETCH(QString, group);
        QFETCH(QString, point);
        QFETCH(QString, amount);
        QFETCH(QString, cell);

        m_settings->ShowNegativeNumbersInRed = inRed;
        // The returned object is changed in place and GetHtml must pick the change up; cleanup
        // deletes it again. Both separator columns need at least one character because at(0) has
        // no valid result for an empty string.
        AppLocaleInfo *locale = CreateAppLocaleInfo();
        locale->groupSeparator = group.at(0);
        locale->decimalPoint = point.at(0);

        InfoMessages info;
        info.AddText(QStringLiteral("Total"), amount);
        const QString expected = "<tr><td class=\"desr\" style=\";\" colspan=\"2\" width=\"150\">"
                                 "Total</td>" +
                                 cell + Amount(QString()) + "<td></td><td></td><td></td></tr>";
        QCOMPARE(info.GetHtml(), Document(expected));
    }

    void documentTextsCannotAddMarkup()
    {
        // An account description is the user's text: it must show as typed, and a "%2" in it
        // must not take the place of the link or the style.
        InfoMessages info;
        // Angle brackets, the ampersand and the quotes come out as entities, so the typed anchor
        // is shown as text. The percent marks pass through unchanged, even though other texts are
        // put into the row next to them.
        info.AddTableRow(QStringLiteral("<b>1000</b>"),
                         QStringLiteral("R&D <a href=\"x\">new</a> %2 %3"), QString(), QString(),
                         QString(), QString(), QString());
        QCOMPARE(info.GetHtml(),
                 Document(QStringLiteral(
                     "<tr><td class=\"value\" style=\"\" width=\"80\">&lt;b&gt;1000&lt;/b&gt;"
                     "</td><td style=\"\" colspan=\"6\">R&amp;D &lt;a href=&quot;x&quot;&gt;"
                     "new&lt;/a&gt; %2 %3</td></tr>")));
    }

    void messageWithoutTextIsNoLink()
    {
        InfoMessages info;
        info.AddLinkAmount(QStringLiteral("1000"), AppText(AppText::EMPTY));
        info.AddErrorAmount(QStringLiteral("2000"), AppMsg(kUndefinedAppMsg));
        QCOMPARE(info.GetEntries().at(0).link, QString());
        QCOMPARE(info.GetEntries().at(1).link, QString());
        // The missing text removes the anchor, not the kind: both rows keep the colour of their
        // kind, their description cell is empty, and the error 2000 still comes before the link
        // 1000 that was added first.
        QCOMPARE(info.GetHtml(),
                 Document("<tr><td class=\"value\" style=\"" + kRed +
                          "\" width=\"80\">2000</td><td style=\"" + kRed +
                          "\" colspan=\"6\"></td></tr>" + "<tr><td class=\"value\" style=\"" +
                          kBlue + "\" width=\"80\">1000</td><td style=\"" + kBlue +
                          "\" colspan=\"6\"></td></tr>"));
        QCOMPARE(info.GetHelpLink(), QString());
    }

    void helpLink_data()
    {
        // adders and codes run in parallel: entry i of codes is the message for entry i of adders.
        // Plain lines ignore theirs, and a 0 fills the place.
        QTest::addColumn<QList<int>>("adders");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("link");

        const int file = AppMsg::ERR_FILENONVALIDO;
        const int opening = AppMsg::APERTURAFILE;
        QTest::newRow("links only: the first")
            << QList<int>{Text, LinkText, LinkAmount} << QList<int>{0, opening, file}
            << "AppMsg::APERTURAFILE";
        QTest::newRow("an error added last wins")
            << QList<int>{LinkText, ErrorAmount} << QList<int>{file, opening}
            << "AppMsg::APERTURAFILE";
        // The first error has no reference and the link has one, yet the later error must win: an
        // error with a reference goes before a link. Without such an error, as in the next row,
        // the link is used.
        QTest::newRow("an error without reference is passed over")
            << QList<int>{ErrorText, LinkText, ErrorText}
            << QList<int>{kUndefinedAppMsg, file, opening} << "AppMsg::APERTURAFILE";
        QTest::newRow("error without reference, then a link")
            << QList<int>{ErrorText, LinkText} << QList<int>{kUndefinedAppMsg, file} << kFileLink;
        QTest::newRow("plain lines only")
            << QList<int>{Text, TableRow} << QList<int>{0, 0} << QString();
    }

    void helpLink()
    {
        QFETCH(QList<int>, adders);
        QFETCH(QList<int>, codes);
        QFETCH(QString, link);

        InfoMessages info;
        for (int i = 0; i < adders.size(); ++i) {
            const AppMsg message(codes.at(i));
            switch (adders.at(i)) {
            case Text:
                info.AddText(QStringLiteral("plain"));
                break;
            case TableRow:
                info.AddTableRow(QStringLiteral("1"), QStringLiteral("row"), QString(), QString(),
                                 QString(), QString(), QString());
                break;
            case LinkText:
                info.AddLinkText(message);
                break;
            case LinkAmount:
                info.AddLinkAmount(QStringLiteral("1"), message);
                break;
            case ErrorText:
                info.AddErrorText(message);
                break;
            case ErrorAmount:
                info.AddErrorAmount(QStringLiteral("1"), message);
                break;
            }
        }
        QCOMPARE(info.GetHelpLink(), link);
    }

    void statusAndSumTexts()
    {
        // Both texts start empty and are stored apart from the lines, so setting them must leave
        // the table empty.
        InfoMessages info;
        QCOMPARE(info.GetStatusText(), QString());
        QCOMPARE(info.GetSumText(), QString());
        info.SetStatusText(QStringLiteral("Row 3/10"));
        info.SetSumText(QStringLiteral("2 cells, sum 1'000.00"));
        QCOMPARE(info.GetStatusText(), QStringLiteral("Row 3/10"));
        QCOMPARE(info.GetSumText(), QStringLiteral("2 cells, sum 1'000.00"));
        QCOMPARE(info.GetHtml(), Document(QString()));
    }

private:
    std::unique_ptr<ImpostazioniBase> m_settings;
};

// The tests need no windows, so a QCoreApplication is enough. The moc file is included below
// because the class with Q_OBJECT is declared in this source file rather than in a header.
QTEST_GUILESS_MAIN(InfoMessagesTest)
#include "tst_infomessages.moc"
