/*
 * Binds each shortcut kind to its key sequence and writes the HTML page that explains the keys to
 * the user. GetShortcut is the one table of bindings; GetShortcutText and the page's KindRow rows
 * read from it, so a binding changed there changes its shown text too. BuildShortcutPage drives a
 * PageWriter from top to bottom, each call appending to one string, and ShowShortcutPage hands the
 * finished string to a viewer. Rows given a literal or standard key bypass GetShortcut and have to
 * be kept in step by hand. Nothing is cached: key names and translations are looked up on each
 * call.
 */
#include "shortcutkeys.h"

#include "dlghelppageviewer.h"

#include <QCoreApplication>

namespace {

// Looks the text up at the moment of the call. The context has to stay equal to the one in the TR
// macro below, or the marked texts would not be found; a text without a translation comes back as
// it was passed.
QString TrShortcuts(const char *text)
{
    return QCoreApplication::translate("HelpShortcuts", text);
}

// For display only: the same sequence can read differently on another platform or in another
// language, so the result is no form to store or compare. An empty sequence gives an empty text,
// which Row relies on.
QString Native(const QKeySequence &sequence)
{
    return sequence.toString(QKeySequence::NativeText);
}

// The page is written line by line; every piece ends with a line break.
class PageWriter
{
public:
    // Appends the text as HTML, without escaping it, because the callers pass whole tags here.
    void Line(const QString &text)
    {
        m_page += text;
        m_page += QLatin1Char('\n');
    }
    // Takes texts that are already translated, unlike Section. A heading is an ordinary row of the
    // page's single table, so the columns line up across the sections.
    void Header(const QString &first, const QString &second)
    {
        Line(QStringLiteral("<tr class=\"header\">"));
        Line(QLatin1String("<td>") + first + QLatin1String("</td>"));
        Line(QLatin1String("<td>") + second + QLatin1String("</td>"));
        Line(QStringLiteral("</tr>"));
    }
    // Takes the untranslated source text and translates it here; passing a translated one would
    // look it up a second time.
    void Section(const char *title) { Header(TrShortcuts(title), TrShortcuts("Description")); }
    // A key without text (a standard key the platform does not bind) shows as not assigned.
    void Row(const QString &keyText, const char *description)
    {
        Line(QStringLiteral("<tr>"));
        // Only a real key text gets the "keysequence" class and so the bold style; "not assigned"
        // stays in normal weight.
        if (!keyText.isEmpty())
            Line(QLatin1String("<td class=\"keysequence\">") + keyText + QLatin1String("</td>"));
        else
            Line(QLatin1String("<td>") + TrShortcuts("not assigned") + QLatin1String("</td>"));
        Line(QLatin1String("<td>") + TrShortcuts(description) + QLatin1String("</td>"));
        Line(QStringLiteral("</tr>"));
    }
    void Row(const QKeySequence &keys, const char *description) { Row(Native(keys), description); }
    // A platform may bind several sequences to one standard key; the QKeySequence built from it
    // holds just the first, so the page names one key per row.
    void Row(QKeySequence::StandardKey key, const char *description)
    {
        Row(QKeySequence(key), description);
    }
    // Going by the kind keeps the page equal to what GetShortcut binds: ShortcutGlobalRecheck
    // gives SHIFT with F9, which a Linux desktop in English shows as "Shift+F9".
    void KindRow(int kind, const char *description) { Row(GetShortcutText(kind), description); }
    QString Page() const { return m_page; }

private:
    QString m_page;
};

} // namespace

// Takes a plain int, so a number outside ShortcutKind can reach the switch and ends in its
// default.
QKeySequence GetShortcut(int kind)
{
    switch (kind) {
    case ShortcutSimpleRecheck:
        return QKeySequence(Qt::Key_F9);
    case ShortcutGlobalRecheck:
        return QKeySequence(Qt::SHIFT | Qt::Key_F9);
    case ShortcutCopyFromAbove:
        return QKeySequence(Qt::Key_F4);
    case ShortcutCopyFromAboveNext:
        return QKeySequence(Qt::SHIFT | Qt::Key_F4);
    case ShortcutColumnFunction:
        return QKeySequence(Qt::Key_F6);
    case ShortcutInsertRows:
        return QKeySequence(Qt::CTRL | Qt::Key_Plus);
    case ShortcutAddRow:
        return QKeySequence(Qt::CTRL | Qt::Key_Enter, Qt::CTRL | Qt::Key_Return);
    case ShortcutCopyRows:
        return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    case ShortcutDeleteRows:
        return QKeySequence(Qt::CTRL | Qt::Key_Minus);
    case ShortcutPasteRows:
        return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    case ShortcutGotoRow:
        return QKeySequence(Qt::Key_F5);
    case ShortcutGotoLinkedRow:
        return QKeySequence(Qt::SHIFT | Qt::Key_F5);
    case ShortcutNextTable:
        return QKeySequence(Qt::CTRL | Qt::Key_PageDown);
    case ShortcutNextView:
        return QKeySequence(Qt::ALT | Qt::Key_PageDown);
    case ShortcutPreviousTable:
        return QKeySequence(Qt::CTRL | Qt::Key_PageUp);
    case ShortcutPreviousView:
        return QKeySequence(Qt::ALT | Qt::Key_PageUp);
    // Left and right take the platform's own word-movement keys, while down and up are fixed to
    // Ctrl with an arrow. The page's "Moving keys" section spells out these four again instead of
    // using KindRow, so a change here needs the same change there.
    case ShortcutRegionLeft:
        return QKeySequence(QKeySequence::MoveToPreviousWord);
    case ShortcutRegionRight:
        return QKeySequence(QKeySequence::MoveToNextWord);
    case ShortcutRegionDown:
        return QKeySequence(Qt::CTRL | Qt::Key_Down);
    case ShortcutRegionUp:
        return QKeySequence(Qt::CTRL | Qt::Key_Up);
    // For example, kind 20 gives an empty sequence, so GetShortcutText returns an empty text and a
    // KindRow for it would read "not assigned".
    default:
        return QKeySequence();
    }
}

QString GetShortcutText(int kind)
{
    return Native(GetShortcut(kind));
}

// This key has no ShortcutKind, so GetShortcut cannot return it. The page's "Edit content of
// cell." row names F2 itself and has to follow a change here.
QKeySequence ShortcutEditCell()
{
    return QKeySequence(Qt::Key_F2);
}

// The page's texts are marked here and looked up as the page is written.
#define TR(text) QT_TRANSLATE_NOOP("HelpShortcuts", text)

// The order of the calls is the order on the page, and every row has to come between the opening
// and the closing table line. TR only marks a text for the translation tools and yields it
// unchanged; the lookup happens later, inside Section and Row.
QString BuildShortcutPage()
{
    PageWriter w;
    w.Line(QStringLiteral("<html>"));
    w.Line(QStringLiteral("<head>"));
    w.Line(QLatin1String("<title>") + TrShortcuts("Short-cut Keys") + QLatin1String("</title>"));
    w.Line(QStringLiteral("<style type=\"text/css\">"));
    // The class names in these rules have to match the ones Header and Row write into their tags,
    // or the headings and keys lose their style.
    w.Line(QStringLiteral(".header { font-weight: bold; }"));
    w.Line(QStringLiteral(".keysequence { font-weight: bold; padding-right: 1em;}"));
    w.Line(QStringLiteral("tr.header td { padding-top: 1em; padding-bottom: 0.2em;}"));
    w.Line(QStringLiteral("</style>"));
    w.Line(QStringLiteral("</head>"));
    w.Line(QStringLiteral("<body>"));
    w.Line(QLatin1String("<h1>") + TrShortcuts("Short-cut Keys") + QLatin1String("</h1>"));
    w.Line(QStringLiteral("<table>"));

    w.Section(TR("Accounting Keys"));
    w.KindRow(ShortcutSimpleRecheck, TR("Perform simple recheck."));
    w.KindRow(ShortcutGlobalRecheck, TR("Perform global recheck."));
    w.KindRow(ShortcutColumnFunction,
              TR("This key executes different functions depending on the column the user is "
                 "working on. The functions are explained in the information window."));
    // A mouse click has no key sequence, so the text is put together by hand: the modifier's
    // native name, a space and the translated click.
    w.Row(Native(QKeySequence(Qt::ALT)) + QLatin1Char(' ') + TrShortcuts("Left click"),
          TR("Display the Extract rows table or the Account card table when clicking on an "
             "account number."));
    // A lone dot is easy to overlook, so its name follows in brackets: ". (Full stop/Period)" when
    // untranslated.
    w.Row(QStringLiteral(". (%1)").arg(TrShortcuts("Full stop/Period")),
          TR("On a date column insert the current date."));

    w.Section(TR("Editing Keys"));
    // This sequence serves only as text for the page: its two keys are printed one after the other
    // with a comma, as in "Enter, Tab".
    w.Row(QKeySequence(Qt::Key_Enter, Qt::Key_Tab),
          TR("Confirming keyed-in text and advance one cell."));
    w.Row(QKeySequence(Qt::ALT | Qt::Key_Enter),
          TR("Confirming keyed-in text and advance one row."));
    w.Row(QKeySequence(Qt::SHIFT | Qt::Key_Tab),
          TR("Confirming keyed-in text and return to previous cell."));
    w.Row(QKeySequence(Qt::Key_F2), TR("Edit content of cell."));
    // A QString argument selects the text overload of Row, so the words are shown as they are and
    // not parsed as the name of a key.
    w.Row(TrShortcuts("Double click"),
          TR("Edit content of cell. Under the program options you can select to edit content of "
             "cell with a single click."));
    w.Row(QKeySequence(Qt::Key_Backspace, Qt::Key_Space),
          TR("Delete content of current cell and edit the content."));
    w.Row(QKeySequence(Qt::Key_Backspace), TR("Delete preceding character."));
    w.Row(QKeySequence(Qt::Key_Delete), TR("Delete subsequent characters."));
    // Standard keys are resolved when the page is built, so these rows name what the running
    // platform binds for them.
    w.Row(QKeySequence::Copy, TR("Copy selected text or cells."));
    w.Row(QKeySequence::Paste, TR("Paste copied text or cells."));
    w.Row(QKeySequence::Delete, TR("Delete content of selection."));
    w.Row(QKeySequence::DeleteEndOfLine,
          TR("Delete text from the cursor point to the end of the cell."));
    w.KindRow(ShortcutCopyFromAbove, TR("Copy previous cell from same column."));
    w.KindRow(ShortcutCopyFromAboveNext,
              TR("Copy previous cell from same column and advance one cell."));
    w.KindRow(ShortcutCopyRows, TR("Copy selected rows."));
    w.KindRow(ShortcutPasteRows, TR("Insert copied rows."));
    w.KindRow(ShortcutDeleteRows, TR("Delete selected rows."));
    w.KindRow(ShortcutInsertRows, TR("Insert rows before position of cursor."));
    w.KindRow(ShortcutAddRow, TR("Add one row below position of cursor."));

    w.Section(TR("Moving keys"));
    w.Row(QKeySequence::MoveToPreviousChar, TR("Scroll towards left."));
    w.Row(QKeySequence::MoveToNextChar, TR("Scroll towards right."));
    w.Row(QKeySequence::MoveToPreviousLine, TR("Scroll up."));
    w.Row(QKeySequence::MoveToNextLine, TR("Scroll down."));
    w.Row(QKeySequence::MoveToPreviousPage, TR("Scroll up one screen page."));
    w.Row(QKeySequence::MoveToNextPage, TR("Scroll down one screen page."));
    w.Row(QKeySequence(Qt::Key_Home), TR("Scroll to beginning of row."));
    w.Row(QKeySequence(Qt::Key_End), TR("Scroll to end of row."));
    w.Row(QKeySequence(Qt::CTRL | Qt::Key_Home), TR("Scroll to top-left angle of table."));
    w.Row(QKeySequence(Qt::CTRL | Qt::Key_End), TR("Scroll to bottom-right angle of table."));
    // These four rows describe the region kinds (ShortcutRegionLeft to ShortcutRegionUp) with the
    // keys written out again; they have to name the same keys as GetShortcut.
    w.Row(QKeySequence::MoveToPreviousWord,
          TR("Moves towards left to the edge of the current data region."));
    w.Row(QKeySequence::MoveToNextWord,
          TR("Moves towards right to the edge of the current data region."));
    w.Row(QKeySequence(Qt::CTRL | Qt::Key_Up),
          TR("Moves up to the edge of the current data region."));
    w.Row(QKeySequence(Qt::CTRL | Qt::Key_Down),
          TR("Moves down to the edge of the current data region."));
    w.KindRow(ShortcutNextView, TR("Next view."));
    w.KindRow(ShortcutPreviousView, TR("Previous view."));
    w.KindRow(ShortcutNextTable, TR("Next table."));
    w.KindRow(ShortcutPreviousTable, TR("Previous table."));
    w.Row(QKeySequence::NextChild, TR("Next window."));
    w.Row(QKeySequence::PreviousChild, TR("Previous window."));
    w.KindRow(ShortcutGotoRow,
              TR("Scroll to desired row by keying in row number in active window."));
    w.KindRow(ShortcutGotoLinkedRow, TR("Go to original row."));

    w.Section(TR("Selection Keys"));
    w.Row(QKeySequence::SelectPreviousPage, TR("Select column moving upwards, page by page."));
    w.Row(QKeySequence::SelectNextPage, TR("Select column moving downwards, page by page."));
    w.Row(QKeySequence::SelectPreviousChar, TR("Select row to left."));
    w.Row(QKeySequence::SelectNextChar, TR("Select row to right."));
    w.Row(QKeySequence::SelectPreviousLine, TR("Select upper column."));
    w.Row(QKeySequence::SelectNextLine, TR("Select lower column."));
    w.Row(QKeySequence(Qt::SHIFT | Qt::Key_Home), TR("Select back to start of row."));
    w.Row(QKeySequence(Qt::SHIFT | Qt::Key_End), TR("Select forward to end of row."));
    w.Row(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Home), TR("Select back to top of table."));
    w.Row(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_End), TR("Select forward to end of table."));
    w.Row(QKeySequence::SelectAll, TR("Select entire table."));

    w.Section(TR("Other Keys"));
    w.Row(QKeySequence::Close, TR("Close active window."));
    // Where the platform binds no key to quit, this row stays on the page and reads "not
    // assigned"; the same holds for the other standard keys.
    w.Row(QKeySequence::Quit, TR("Exit program."));
    w.Row(QKeySequence::New, TR("New file."));
    w.Row(QKeySequence::Save, TR("Save."));
    w.Row(QKeySequence::Open, TR("Open."));
    w.Row(QKeySequence::Print, TR("Print."));
    w.Row(QKeySequence(Qt::Key_Escape), TR("Cancel operation."));
    w.Row(QKeySequence::Undo, TR("Undo operation."));
    w.Row(QKeySequence::Redo, TR("Redo operation."));
    w.Row(QKeySequence::Find, TR("Find."));
    w.Row(QKeySequence::FindNext, TR("Find next."));
    w.Row(QKeySequence::Bold, TR("Bold text."));
    w.Row(QKeySequence::Italic, TR("Italic text."));
    w.Row(QKeySequence::HelpContents, TR("View help."));

    // Header is called directly because Section would put "Description" over the second column,
    // and this part needs another heading.
    w.Header(TrShortcuts("Multimedia keyboard"), TrShortcuts("Is performed by"));
    w.Row(TrShortcuts("Funtion key (eg. F6)"),
          TR("Press the fn key as well as the corresponding function key (e.g. Fn+F6)."));

    w.Line(QStringLiteral("</table>"));
    w.Line(QStringLiteral("</body>"));
    w.Line(QStringLiteral("</html>"));
    return w.Page();
}

#undef TR

void ShowShortcutPage(QWidget *parent)
{
    // Created on the heap because show() returns at once and the window has to outlive this
    // function. Each call makes a new viewer with a freshly built page.
    auto *viewer = new DlgHelpPageViewer(parent);
    viewer->setWindowTitle(TrShortcuts("Short-cut Keys"));
    viewer->SetHtml(BuildShortcutPage());
    viewer->show();
}
