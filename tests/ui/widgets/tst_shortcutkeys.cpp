// The program's keys and help entry points: the key of every shortcut kind and its native
// text, the generated short-cut keys page, and where help requests go with and without a
// portal.
#include "contexthelp.h"
#include "dlghelppageviewer.h"
#include "kivtest.h"
#include "scripteddialogs.h"
#include "shortcutkeys.h"

#include <QApplication>
#include <QTextBrowser>

namespace {

// Checks the shortcut table, the HTML page generated from it and the routing of help requests.
// Expected key texts go through the same native rendering that the program's texts are compared
// with, so the tests hold on platforms that name keys differently. The help slots install a
// recording portal, or none, through a guard and count beeps with ScriptedDialogs, a beep being
// the sign that nothing could be opened.
QString Native(const QKeySequence &keys)
{
    return keys.toString(QKeySequence::NativeText);
}

// Records what the help requests ask of the portal.
class FakePortal final : public kiv::HelpPortal
{
public:
    // The request is recorded before the preset result is returned, so refused requests show up in
    // the lists too.
    bool OpenHelpTopic(const QString &topic, const QString &extra) override
    {
        topics.append(topic);
        extras.append(extra);
        return topicResult;
    }
    bool OpenPage(int page) override
    {
        pages.append(page);
        return pageResult;
    }
    QStringList topics;
    QStringList extras;
    QVector<int> pages;
    // Both results start as success; a test sets one to false to play a portal that cannot open
    // anything.
    bool pageResult = true;
    bool topicResult = true;
};

// Installs a portal for the length of a test function.
class PortalGuard
{
public:
    // SetHelpPortal() returns the portal it replaces, which the destructor installs again. This
    // also happens when a failing QCOMPARE returns early from the test, so one failure does not
    // leak a portal into the next slot.
    explicit PortalGuard(kiv::HelpPortal *portal) : m_before(kiv::SetHelpPortal(portal)) {}
    ~PortalGuard() { kiv::SetHelpPortal(m_before); }

private:
    kiv::HelpPortal *m_before;
};

} // namespace

class TestShortcutKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void kinds_data();
    void kinds();
    void twoKeySequenceText();
    void editCell();
    void pageFrame();
    void pageSections();
    void pageRows_data();
    void pageRows();
    void pageShownWithoutBlocking();
    void helpWithoutPortalBeeps();
    void helpThroughPortal();
    void cellHelp();
};

void TestShortcutKeys::initTestCase()
{
    KIV_TEST_INIT();
}

// Kinds are written as bare numbers, so renumbering them makes rows fail here even if the keys
// themselves stay the same.
void TestShortcutKeys::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("0 simple recheck") << 0 << QKeySequence(Qt::Key_F9);
    QTest::newRow("1 global recheck") << 1 << QKeySequence(Qt::SHIFT | Qt::Key_F9);
    QTest::newRow("2 copy from above") << 2 << QKeySequence(Qt::Key_F4);
    QTest::newRow("3 copy from above, next") << 3 << QKeySequence(Qt::SHIFT | Qt::Key_F4);
    QTest::newRow("4 column function") << 4 << QKeySequence(Qt::Key_F6);
    QTest::newRow("5 insert rows") << 5 << QKeySequence(Qt::CTRL | Qt::Key_Plus);
    QTest::newRow("6 add row") << 6
                               << QKeySequence(Qt::CTRL | Qt::Key_Enter, Qt::CTRL | Qt::Key_Return);
    QTest::newRow("7 copy rows") << 7 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    QTest::newRow("8 delete rows") << 8 << QKeySequence(Qt::CTRL | Qt::Key_Minus);
    QTest::newRow("9 paste rows") << 9 << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    QTest::newRow("10 go to row") << 10 << QKeySequence(Qt::Key_F5);
    QTest::newRow("11 go to linked row") << 11 << QKeySequence(Qt::SHIFT | Qt::Key_F5);
    QTest::newRow("12 next table") << 12 << QKeySequence(Qt::CTRL | Qt::Key_PageDown);
    QTest::newRow("13 next view") << 13 << QKeySequence(Qt::ALT | Qt::Key_PageDown);
    QTest::newRow("14 previous table") << 14 << QKeySequence(Qt::CTRL | Qt::Key_PageUp);
    QTest::newRow("15 previous view") << 15 << QKeySequence(Qt::ALT | Qt::Key_PageUp);
    // Standard keys are resolved by Qt for the running platform, so the expected sequence varies
    // with it just as the program's does.
    QTest::newRow("16 region left") << 16 << QKeySequence(QKeySequence::MoveToPreviousWord);
    QTest::newRow("17 region right") << 17 << QKeySequence(QKeySequence::MoveToNextWord);
    QTest::newRow("18 region down") << 18 << QKeySequence(Qt::CTRL | Qt::Key_Down);
    QTest::newRow("19 region up") << 19 << QKeySequence(Qt::CTRL | Qt::Key_Up);
    // The valid kinds are 0 to 19. One past the end, a negative and a far larger number must all
    // give an empty sequence rather than read outside the table.
    QTest::newRow("20 beyond the table") << 20 << QKeySequence();
    QTest::newRow("-1 negative") << -1 << QKeySequence();
    QTest::newRow("1000") << 1000 << QKeySequence();
}

// The last check compares two truth values: for kind 5 both are false, for kind 20 both are true.
// It therefore catches a valid kind without a key as well as an invalid kind with one.
void TestShortcutKeys::kinds()
{
    QFETCH(int, kind);
    QFETCH(QKeySequence, keys);
    QCOMPARE(GetShortcut(kind), keys);
    QCOMPARE(GetShortcutText(kind), Native(keys));
    // Every kind of the table has a key on every platform (16 and 17 are bound everywhere).
    QCOMPARE(GetShortcutText(kind).isEmpty(), kind < 0 || kind > 19);
}

void TestShortcutKeys::twoKeySequenceText()
{
    // The halves are rendered separately and joined by hand, which fixes the separator while
    // leaving the key names to the platform.
    const QString expected = Native(QKeySequence(Qt::CTRL | Qt::Key_Enter)) + QLatin1String(", ") +
                             Native(QKeySequence(Qt::CTRL | Qt::Key_Return));
    QCOMPARE(GetShortcutText(ShortcutAddRow), expected);
    // This is one sequence of two combinations, not a single combination, hence a count of 2.
    QCOMPARE(GetShortcut(ShortcutAddRow).count(), 2);
}

void TestShortcutKeys::editCell()
{
    // The edit key has a function of its own and is not one of the numbered kinds.
    QCOMPARE(ShortcutEditCell(), QKeySequence(Qt::Key_F2));
}

void TestShortcutKeys::pageFrame()
{
    const QString page = BuildShortcutPage();
    // The whole head is compared character by character, so any change to the page's styles or
    // title has to be made here too. On failure the first 400 characters are printed.
    QVERIFY2(page.startsWith(QLatin1String(
                 "<html>\n<head>\n<title>Short-cut Keys</title>\n<style type=\"text/css\">\n"
                 ".header { font-weight: bold; }\n"
                 ".keysequence { font-weight: bold; padding-right: 1em;}\n"
                 "tr.header td { padding-top: 1em; padding-bottom: 0.2em;}\n"
                 "</style>\n</head>\n<body>\n<h1>Short-cut Keys</h1>\n<table>\n")),
             qPrintable(page.left(400)));
    QVERIFY(page.endsWith(QLatin1String("</table>\n</body>\n</html>\n")));
}

// Header rows carry a class attribute and key rows do not, so the two counts never overlap: 6
// header rows and 5 + 19 + 22 + 11 + 14 + 1 = 72 key rows. Adding a shortcut to the page means
// raising the figure of its section.
void TestShortcutKeys::pageSections()
{
    const QString page = BuildShortcutPage();
    // Five key sections and the multimedia-keyboard note.
    QCOMPARE(page.count(QLatin1String("<tr class=\"header\">")), 6);
    const QStringList sections = {"Accounting Keys", "Editing Keys", "Moving keys",
                                  "Selection Keys", "Other Keys"};
    int from = 0;
    for (const QString &title : sections) {
        const QString header = QLatin1String("<tr class=\"header\">\n<td>") + title +
                               QLatin1String("</td>\n<td>Description</td>\n</tr>\n");
        // Each search starts where the previous header was found, so the titles must appear in the
        // listed order. A missing title gives -1, which fails the same check.
        const int at = page.indexOf(header, from);
        QVERIFY2(at > from, qPrintable(title));
        from = at;
    }
    // Checked apart from the loop because its second column has a different heading.
    QVERIFY(page.contains(QLatin1String("<tr class=\"header\">\n<td>Multimedia keyboard</td>\n"
                                        "<td>Is performed by</td>\n</tr>\n")));
    // Key rows: 5 accounting, 19 editing, 22 moving, 11 selection, 14 other and the note.
    QCOMPARE(page.count(QLatin1String("<tr>\n")), 5 + 19 + 22 + 11 + 14 + 1);
}

// Samples of the different ways a key cell is filled: a table kind, a plain key, a standard key, a
// modifier with a mouse action and fixed text.
void TestShortcutKeys::pageRows_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("description");
    QTest::newRow("recheck") << Native(QKeySequence(Qt::Key_F9)) << "Perform simple recheck.";
    QTest::newRow("add row") << GetShortcutText(ShortcutAddRow)
                             << "Add one row below position of cursor.";
    QTest::newRow("alt click") << Native(QKeySequence(Qt::ALT)) + QLatin1String(" Left click")
                               << "Display the Extract rows table or the Account card table "
                                  "when clicking on an account number.";
    QTest::newRow("full stop") << ". (Full stop/Period)"
                               << "On a date column insert the current date.";
    // Two keys passed to one sequence are rendered as both names joined by a comma, the form the
    // page uses here for alternatives.
    QTest::newRow("enter, tab") << Native(QKeySequence(Qt::Key_Enter, Qt::Key_Tab))
                                << "Confirming keyed-in text and advance one cell.";
    QTest::newRow("double click") << "Double click"
                                  << "Edit content of cell. Under the program options you can "
                                     "select to edit content of cell with a single click.";
    // A platform may have no binding for this standard key; the text is then empty and pageRows()
    // expects the unassigned cell.
    QTest::newRow("delete to end") << Native(QKeySequence(QKeySequence::DeleteEndOfLine))
                                   << "Delete text from the cursor point to the end of the cell.";
    QTest::newRow("next window") << Native(QKeySequence(QKeySequence::NextChild)) << "Next window.";
    QTest::newRow("select all") << Native(QKeySequence(QKeySequence::SelectAll))
                                << "Select entire table.";
    QTest::newRow("help") << Native(QKeySequence(QKeySequence::HelpContents)) << "View help.";
    QTest::newRow("function key") << "Funtion key (eg. F6)"
                                  << "Press the fn key as well as the corresponding function key "
                                     "(e.g. Fn+F6).";
}

void TestShortcutKeys::pageRows()
{
    QFETCH(QString, key);
    QFETCH(QString, description);
    // A key the platform leaves unbound shows "not assigned" in a plain cell.
    const QString keyCell =
        key.isEmpty() ? QStringLiteral("<td>not assigned</td>")
                      : QLatin1String("<td class=\"keysequence\">") + key + QLatin1String("</td>");
    // Key and description are matched as one row, so a correct description beside the wrong key
    // still fails.
    const QString row = QLatin1String("<tr>\n") + keyCell + QLatin1String("\n<td>") + description +
                        QLatin1String("</td>\n</tr>\n");
    QVERIFY2(BuildShortcutPage().contains(row), qPrintable(row));
}

void TestShortcutKeys::pageShownWithoutBlocking()
{
    QWidget parent;
    // The call must return with the viewer still open as a child of the parent, which is how it is
    // found below and why it goes away with the parent.
    ShowShortcutPage(&parent);
    const auto viewers = parent.findChildren<DlgHelpPageViewer *>();
    QCOMPARE(viewers.size(), 1);
    DlgHelpPageViewer *viewer = viewers.first();
    QVERIFY(viewer->isVisible());
    QVERIFY(!viewer->isModal());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Short-cut Keys"));
    // Looks at the rendered text, which shows that the page was really loaded into the viewer and
    // not just titled.
    QVERIFY(viewer->TextEdit()->toPlainText().contains(QLatin1String("Perform global recheck.")));
}

// The beep count adds up over the test: one for the topic, a second for the manual, which also
// reports failure by its return value.
void TestShortcutKeys::helpWithoutPortalBeeps()
{
    PortalGuard guard(nullptr);
    ScriptedDialogs dialogs;
    OpenHelpTopic(QStringLiteral("AppMsg::ERR_CELLAPROT"));
    QCOMPARE(dialogs.BeepCount(), 1);
    QCOMPARE(OpenManual(), false);
    QCOMPARE(dialogs.BeepCount(), 2);
}

void TestShortcutKeys::helpThroughPortal()
{
    FakePortal portal;
    // Declared after the portal so that it is destroyed first: the portal is uninstalled before it
    // ceases to exist.
    PortalGuard guard(&portal);
    ScriptedDialogs dialogs;
    OpenHelpTopic(QStringLiteral("DlgPageSetup"));
    QCOMPARE(portal.topics, QStringList{QStringLiteral("DlgPageSetup")});
    // A topic opened without extra text reaches the portal with an empty string.
    QCOMPARE(portal.extras, QStringList{QString()});
    QCOMPARE(OpenManual(), true);
    QCOMPARE(dialogs.BeepCount(), 0);
    // A browser that cannot be started: the user hears that nothing opened.
    portal.pageResult = false;
    QCOMPARE(OpenManual(), false);
    // The successful and the failed call both asked for page 2, so failure does not lead to
    // another page being tried.
    QCOMPARE(portal.pages, (QVector<int>{2, 2}));
    QCOMPARE(dialogs.BeepCount(), 1);
    portal.topicResult = false;
    OpenHelpTopic(QStringLiteral("DlgPageSetup"));
    // A refused topic adds one beep to the one from the failed manual.
    QCOMPARE(dialogs.BeepCount(), 2);
}

void TestShortcutKeys::cellHelp()
{
    FakePortal portal;
    PortalGuard guard(&portal);
    // An empty message id is turned down before the portal is asked.
    QCOMPARE(OpenCellHelp(QString()), false);
    QVERIFY(portal.topics.isEmpty());
    QCOMPARE(OpenCellHelp(QStringLiteral("ContaMsg::ERR_CONTONONESISTE")), true);
    // The id goes to the portal unchanged, its prefix included.
    QCOMPARE(portal.topics, QStringList{QStringLiteral("ContaMsg::ERR_CONTONONESISTE")});
}

QTEST_MAIN(TestShortcutKeys)
#include "tst_shortcutkeys.moc"
