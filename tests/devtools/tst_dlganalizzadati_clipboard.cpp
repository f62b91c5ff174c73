// The data-analysis dialog's copy of the filtered table: the six formats in their order, the
// plain text, HTML and RTF forms cell by cell, the identity of the copy, and a paste of the
// text into a table reproducing every cell.
#include "analisifixture.h"
#include "analizzadatiproxymodel.h"
#include "areaselezione.h"
#include "dlganalizzadati.h"
#include "kivtest.h"
#include "kivtestkind.h"
#include "tablemodelfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPushButton>

#include <memory>

using namespace analisitest;

// Each slot builds its own model and dialog, so the only things they share are the application
// name set in initTestCase and the system clipboard. Two slots go through the clipboard; the
// others that read a copy take the QMimeData straight from CreaDatiCopia.
class TestDlgAnalizzaDatiClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void formatsInOrder();
    void emptyTableGivesTheHeaderRow();
    void rtfOfBraces();
    void cellForms_data();
    void cellForms();
    void copiesWhatTheFiltersKeepAlsoWhileGrouped();
    void identityIsACounter();
    void pastedTextReproducesEveryCell();
};

void TestDlgAnalizzaDatiClipboard::initTestCase()
{
    KIV_TEST_INIT();
    // formatsInOrder expects this name back under kivAppName, so it has to be set before the first
    // copy is made.
    QCoreApplication::setApplicationName(QStringLiteral("KivanoTest"));
}

void TestDlgAnalizzaDatiClipboard::formatsInOrder()
{
    const auto model = SixRows();
    DlgAnalizzaDati dialog(model.get());
    // The click goes through the real button, so this also checks that the copy reaches the
    // clipboard and not only that CreaDatiCopia builds it.
    dialog.findChild<QPushButton *>(QStringLiteral("btnCopyToClipboard"))->click();
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime);
    // Only the first six entries are compared: their order is fixed, while further formats after
    // them would not fail the test.
    QCOMPARE(mime->formats().mid(0, 6),
             (QStringList{"kivAppName", "kivAppPid", "kivTableId", "text/plain", "text/html",
                          "text/rtf"}));
    QCOMPARE(mime->data(QStringLiteral("kivAppName")), QByteArray("KivanoTest"));
    QCOMPARE(mime->data(QStringLiteral("kivAppPid")),
             QByteArray::number(QCoreApplication::applicationPid()));
    QCOMPARE(QString::fromLatin1(mime->data(QStringLiteral("kivTableId"))), dialog.GetIdTabella());
    // Header row first, then the six rows; no line feed after the last.
    QCOMPARE(mime->text().split(QLatin1Char('\n')).size(), 7);
    QVERIFY(mime->text().startsWith(QLatin1String("Date\tDescription\tAmount\n20240101\tRent\t100.00\n")));
    QVERIFY(mime->text().endsWith(QLatin1String("20240106\tSalary rest\t10.00")));
}

void TestDlgAnalizzaDatiClipboard::emptyTableGivesTheHeaderRow()
{
    const auto model = MakeModel({}, {"H1", "H2", "H3"});
    DlgAnalizzaDati dialog(model.get());
    const std::unique_ptr<QMimeData> mime = dialog.CreaDatiCopia();
    QCOMPARE(mime->text(), QStringLiteral("H1\tH2\tH3"));
    QCOMPARE(mime->html(), QStringLiteral("<html><body><table><tr><td>H1</td><td>H2</td>"
                                          "<td>H3</td></tr></table></body></html>"));
    // In RTF each table row opens with \trowd, each cell runs from \intbl to \cell, and \row
    // closes the row. The header is written as an ordinary row, so a table without data still
    // gives one complete row.
    QCOMPARE(mime->data(QStringLiteral("text/rtf")),
             QByteArray("\\trowd \n\\intbl H1 \\cell \n\\intbl H2 \\cell \n\\intbl H3 \\cell \n"
                        "\\row \n"));
}

void TestDlgAnalizzaDatiClipboard::rtfOfBraces()
{
    const auto model = MakeModel({{"a{b}"}}, {"Name"});
    DlgAnalizzaDati dialog(model.get());
    const std::unique_ptr<QMimeData> mime = dialog.CreaDatiCopia();
    // Braces are RTF's groups: unescaped they would end the reader's table.
    QCOMPARE(mime->data(QStringLiteral("text/rtf")),
             QByteArray("\\trowd \n\\intbl Name \\cell \n\\row \n"
                        "\\trowd \n\\intbl a\\{b\\} \\cell \n\\row \n"));
}

void TestDlgAnalizzaDatiClipboard::cellForms_data()
{
    // One input cell and its three expected forms. The rtf value includes the space that follows
    // the content, because that space is missing for an empty cell.
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("euro sign") << QString(QChar(0x20AC)) << QString(QChar(0x20AC))
                               << QString(QChar(0x20AC)) << QByteArray("\\u8364? ");
    // The cell holds three characters, a\b. The backslash starts RTF's control words, so it is
    // doubled there and left alone in the other two forms.
    QTest::newRow("backslash") << "a\\b" << "a\\b" << "a\\b" << QByteArray("a\\\\b ");
    QTest::newRow("less-than and ampersand")
        << "a<b&c" << "a<b&c" << "a&lt;b&amp;c" << QByteArray("a<b&c ");
    // The text form wraps the cell in quotes and doubles those inside: say "hi" becomes "say
    // ""hi""". Without the doubling the first inner quote would end the cell on reading.
    QTest::newRow("quotes unchanged in HTML")
        << "say \"hi\"" << "\"say \"\"hi\"\"\"" << "say \"hi\"" << QByteArray("say \"hi\" ");
    // A bare tab would split the cell into two columns on a paste, so the text form quotes it;
    // HTML and RTF mark their cells otherwise and keep the tab as it is.
    QTest::newRow("tab is quoted") << "a\tb" << "\"a\tb\"" << "a\tb" << QByteArray("a\tb ");
    QTest::newRow("line feed is quoted")
        << "l1\nl2" << "\"l1\nl2\"" << "l1\nl2" << QByteArray("l1\nl2 ");
    QTest::newRow("carriage return is quoted")
        << "l1\rl2" << "\"l1\rl2\"" << "l1\rl2" << QByteArray("l1\rl2 ");
    QTest::newRow("e acute above 127") << QString(QChar(0xE9)) << QString(QChar(0xE9))
                                       << QString(QChar(0xE9)) << QByteArray("\\u233? ");
    // The NUL is built from a QChar because a plain string literal would end at it. Text and HTML
    // keep both characters; RTF keeps only the x.
    QTest::newRow("NUL dropped in RTF")
        << QString(QChar(0)) + "x" << QString(QChar(0)) + "x" << QString(QChar(0)) + "x"
        << QByteArray("x ");
    // Without content there is no trailing space either, so the RTF cell reads \intbl, one space,
    // \cell.
    QTest::newRow("empty cell") << "" << "" << "" << QByteArray();
}

void TestDlgAnalizzaDatiClipboard::cellForms()
{
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(QByteArray, rtf);
    // The cell sits between p and q so that a wrong separator or a missing quote would also shift
    // its neighbours and show up in the comparison.
    const auto model = MakeModel({{"p", cell, "q"}}, {"A", "B", "C"});
    DlgAnalizzaDati dialog(model.get());
    const std::unique_ptr<QMimeData> mime = dialog.CreaDatiCopia();
    QCOMPARE(mime->text(), "A\tB\tC\np\t" + text + "\tq");
    QCOMPARE(mime->html(), "<html><body><table><tr><td>A</td><td>B</td><td>C</td></tr><tr>"
                           "<td>p</td><td>" + html + "</td><td>q</td></tr></table></body></html>");
    // No space is written before the \cell that follows rtf, since the fragment brings its own.
    const QByteArray rows = "\\trowd \n\\intbl A \\cell \n\\intbl B \\cell \n\\intbl C \\cell \n"
                            "\\row \n\\trowd \n\\intbl p \\cell \n\\intbl " + rtf +
                            "\\cell \n\\intbl q \\cell \n\\row \n";
    QCOMPARE(mime->data(QStringLiteral("text/rtf")), rows);
}

void TestDlgAnalizzaDatiClipboard::copiesWhatTheFiltersKeepAlsoWhileGrouped()
{
    const auto model = SixRows();
    DlgAnalizzaDati dialog(model.get());
    SelectCells(dialog.GetTableView(), {{0, kDescription}});
    dialog.findChild<QPushButton *>(QStringLiteral("btnNascondi"))->click();
    // The first hide removed the Rent row, so row 0 is now a different one and the cell must be
    // selected again before grouping.
    SelectCells(dialog.GetTableView(), {{0, kDescription}});
    dialog.findChild<QPushButton *>(QStringLiteral("btnRaggruppa"))->click();
    // Without this check the comparison below would also pass if the grouping had never taken
    // place. The expected text lists the four remaining rows singly, without those of 20240101 and
    // 20240104.
    QVERIFY(dialog.IsRaggruppato());
    const std::unique_ptr<QMimeData> mime = dialog.CreaDatiCopia();
    QCOMPARE(mime->text(), QStringLiteral("Date\tDescription\tAmount\n"
                                          "20240102\tSalary\t2000.00\n"
                                          "20240103\tSales\t50.00\n"
                                          "20240105\tInsurance\t80.00\n"
                                          "20240106\tSalary rest\t10.00"));
}

void TestDlgAnalizzaDatiClipboard::identityIsACounter()
{
    const auto model = SixRows();
    DlgAnalizzaDati first(model.get());
    DlgAnalizzaDati second(model.get());
    QVERIFY(first.GetIdTabella() != second.GetIdTabella());
    for (const DlgAnalizzaDati *dialog : {&first, &second}) {
        const QString id = dialog->GetIdTabella();
        // The identity must not be the dialog's address, neither at full width nor cut to 32 bits,
        // signed or unsigned.
        QVERIFY(id != QString::number(quintptr(dialog)));
        QVERIFY(id != QString::number(qint32(quintptr(dialog))));
        QVERIFY(id != QString::number(quint32(quintptr(dialog))));
        bool ok = false;
        // The conversion stands left of the && so that ok is set before it is read.
        QVERIFY(id.toLongLong(&ok) > 0 && ok);
    }
}

void TestDlgAnalizzaDatiClipboard::pastedTextReproducesEveryCell()
{
    using namespace kivtest;
    const QString euro(QChar(0x20AC));
    // The paste's reader gives back every cell exactly, tabs and line breaks included.
    const auto any = MakeModel({{"a\tb", "say \"hi\""}, {"l1\nl2", "\"q\"\t\"\r\n"}}, {"H1", "H2"});
    DlgAnalizzaDati anyDialog(any.get());
    // The header comes back as the first row. The last cell combines quotes, a tab and a CR LF
    // pair, so it needs quoting and doubling at once.
    QCOMPARE(KivTableModel::ParseClipboardText(anyDialog.CreaDatiCopia()->text()),
             (QList<QStringList>{{"H1", "H2"}, {"a\tb", "say \"hi\""}, {"l1\nl2", "\"q\"\t\"\r\n"}}));

    // Pasted into text columns of a table, the copy fills each cell with its text.
    const auto source = MakeModel({{"say \"hi\"", "x<y&z " + euro}, {"\"quoted\"", "a & b"}},
                                  {"Notes", "Account"});
    DlgAnalizzaDati dialog(source.get());
    const std::unique_ptr<QMimeData> copy = dialog.CreaDatiCopia();
    // Three rows exist beforehand, one for the copied header and two for the data, each with only
    // its document column filled.
    ModelFixture fixture({{{KivTestKind::COL_DOC, "1"}}, {{KivTestKind::COL_DOC, "2"}},
                          {{KivTestKind::COL_DOC, "3"}}});
    // Only the text goes on the clipboard, so the paste reads the text form.
    auto *plain = new QMimeData;
    plain->setText(copy->text());
    // The clipboard takes ownership of the object, so it is not deleted here.
    QApplication::clipboard()->setMimeData(plain);
    KivTableModel *model = fixture.model.get();
    QItemSelectionModel selection(model);
    const QModelIndex target = model->index(0, C_NOTES);
    selection.setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    QModelIndex last;
    // The paste starts at target and reports through last the cell where it ended, which is
    // checked at the end.
    model->PasteFromClipboard(target, AreaSelezione(&selection), &last, false);

    const auto cell = [&](int row, int column) {
        return model->index(row, column).data(Qt::EditRole).toString();
    };
    QCOMPARE(cell(0, C_NOTES), QStringLiteral("Notes"));
    QCOMPARE(cell(0, C_ACCOUNT), QStringLiteral("Account"));
    QCOMPARE(cell(1, C_NOTES), QStringLiteral("say \"hi\""));
    QCOMPARE(cell(1, C_ACCOUNT), "x<y&z " + euro);
    // A cell with quotes of its own travels as """quoted""" and must come back with exactly one
    // pair.
    QCOMPARE(cell(2, C_NOTES), QStringLiteral("\"quoted\""));
    QCOMPARE(cell(2, C_ACCOUNT), QStringLiteral("a & b"));
    // Three rows by two columns from row 0 end in row 2, in the second pasted column.
    QCOMPARE(last, model->index(2, C_ACCOUNT));
}

// The dialogs and the clipboard need a full QApplication, which this macro creates before running
// the slots.
QTEST_MAIN(TestDlgAnalizzaDatiClipboard)

#include "tst_dlganalizzadati_clipboard.moc"
