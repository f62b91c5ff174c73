#pragma once

#include <QKeySequence>
#include <QString>

class QWidget;

// The program's own keys: each shortcut kind is bound to one fixed key sequence, used by the
// key handling of the table views and named in the texts of the accounting messages (the key
// that rechecks, the key that goes to a row ...). Also the generated "Short-cut Keys" page that
// lists every key of the program. Key texts always come from QKeySequence in the platform's
// native form, so they follow the platform's names and bindings. GUI thread only.
enum ShortcutKind : int
{
    ShortcutSimpleRecheck = 0,
    ShortcutGlobalRecheck = 1,
    ShortcutCopyFromAbove = 2,
    ShortcutCopyFromAboveNext = 3,
    ShortcutColumnFunction = 4,
    ShortcutInsertRows = 5,
    ShortcutAddRow = 6,
    ShortcutCopyRows = 7,
    ShortcutDeleteRows = 8,
    ShortcutPasteRows = 9,
    ShortcutGotoRow = 10,
    ShortcutGotoLinkedRow = 11,
    ShortcutNextTable = 12,
    ShortcutNextView = 13,
    ShortcutPreviousTable = 14,
    ShortcutPreviousView = 15,
    ShortcutRegionLeft = 16,
    ShortcutRegionRight = 17,
    ShortcutRegionDown = 18,
    ShortcutRegionUp = 19
};

// The sequence of a kind; empty for any other number.
[[nodiscard]] QKeySequence GetShortcut(int kind);
// The sequence of a kind in the platform's native text; empty for any other number.
[[nodiscard]] QString GetShortcutText(int kind);
// The key that starts editing a cell: F2.
[[nodiscard]] QKeySequence ShortcutEditCell();
// The "Short-cut Keys" page as HTML, one piece per line, texts in the program language.
[[nodiscard]] QString BuildShortcutPage();
// Shows the page in a help viewer over parent, without blocking.
void ShowShortcutPage(QWidget *parent);
