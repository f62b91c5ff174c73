/*
 * Extends QLineEdit with a remembered opening text, one-shot cursor placement, word moves and
 * optional OK and Reset buttons. A key passes first to the beforeKeyPress listeners, then through
 * the keypad separator, the clipboard keys and the configured shortcuts; what is left goes to the
 * OK button or to QLineEdit. Text changes reach the mirror through textChanged, and restoreText
 * also writes it directly. Cursor requests must be made before the focus arrives, because
 * focusInEvent consumes them.
 */
#include "kivlineedit.h"

#include "appicons.h"
#include "applocaleinfo.h"
#include "kivcompleter.h"
#include "shortcutkeys.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

namespace {

// An unset shortcut does not match a typed key, and one made of two chords gives only a partial
// match, which counts as no match here.
bool Matches(const QKeySequence &typed, const QKeySequence &key)
{
    return typed.matches(key) == QKeySequence::ExactMatch;
}

bool IsBlank(QChar c)
{
    return c.isSpace();
}

bool IsPunctOrSymbol(QChar c)
{
    return c.isPunct() || c.isSymbol();
}

// The underscore is punctuation to QChar, so a_b counts as two words with a sign between them.
bool IsWordChar(QChar c)
{
    return !IsBlank(c) && !IsPunctOrSymbol(c);
}

QChar SystemDecimalPoint()
{
    if (const AppLocaleInfo *info = GetAppLocaleInfo()) {
        if (!info->decimalPoint.isNull())
            return info->decimalPoint;
    }
    return QLocale::system().decimalPoint();
}

} // namespace

KivLineEdit::KivLineEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &KivLineEdit::afterTextChanged);
}

KivLineEdit::~KivLineEdit()
{
    delete completer;
    completer = nullptr;
    mirrorEditor = nullptr;
}

// Does not touch the shown text. The flag is separate from the string so that an empty opening
// text can be restored too.
void KivLineEdit::setOpeningText(const QString &text)
{
    openingText = text;
    hasOpeningText = true;
}

void KivLineEdit::setEditText(const QString &text)
{
    setText(text);
    if (hasOpeningText)
        openingText = text;
}

void KivLineEdit::restoreText()
{
    if (hasOpeningText)
        setText(openingText);
    else
        undo();
    // setText emits textChanged only on a real change, so a mirror that has drifted from this text
    // is brought back here.
    if (mirrorEditor)
        mirrorEditor->setText(text());
}

void KivLineEdit::setClickPosition(const QPoint &globalPos)
{
    clickPosition = globalPos;
    placeCursorAtClick = true;
}

void KivLineEdit::setCursorAtEnd()
{
    placeCursorAtEnd = true;
    placeCursorAtClick = false;
}

// The early return matters: without it, passing the present completer again would delete it and
// keep a dangling pointer. Null just drops the old one.
void KivLineEdit::setCompleter(KivCompleter *newCompleter)
{
    if (completer == newCompleter)
        return;
    delete completer;
    completer = newCompleter;
    if (completer)
        connect(completer, &KivCompleter::completionDone, this, &KivLineEdit::completionDone);
}

void KivLineEdit::deleteCompleter()
{
    delete completer;
    completer = nullptr;
}

// clickReset follows the restoring, so its receivers already read the restored text.
void KivLineEdit::btnResetClicked()
{
    restoreText();
    if (hasOpeningText)
        setText(openingText);
    emit clickReset();
}

void KivLineEdit::btnOkClicked(QEvent *e)
{
    emit clickOk(e);
}

// A click on the button has no key event to pass on, so receivers of clickOk must accept null.
void KivLineEdit::btnOkClicked()
{
    emit clickOk(nullptr);
}

void KivLineEdit::afterTextChanged(const QString &text)
{
    if (mirrorEditor)
        mirrorEditor->setText(text);
}

void KivLineEdit::emitEditDataSetted(const QString &text)
{
    emit editDataSetted(text);
}

// Skips blanks, then a run of signs, then a word, but stops after the signs if blanks came first.
// In "ab, cd" the cursor goes from 6 to 4, then over the blank and the comma to 2, then to 0.
void KivLineEdit::WordLeft()
{
    const QString t = text();
    int pos = cursorPosition();
    bool blanks = false;
    while (pos > 0 && IsBlank(t.at(pos - 1))) {
        --pos;
        blanks = true;
    }
    if (pos > 0 && IsPunctOrSymbol(t.at(pos - 1))) {
        while (pos > 0 && IsPunctOrSymbol(t.at(pos - 1)))
            --pos;
        if (blanks) {
            setCursorPosition(pos);
            return;
        }
    }
    while (pos > 0 && IsWordChar(t.at(pos - 1)))
        --pos;
    setCursorPosition(pos);
}

// Mirrors WordLeft, but also takes the blanks after the word, so the cursor lands where the next
// word starts. In "ab, cd" it goes from 0 to 2, then to 4, then to 6.
void KivLineEdit::WordRight()
{
    const QString t = text();
    const int n = t.size();
    int pos = cursorPosition();
    bool blanks = false;
    while (pos < n && IsBlank(t.at(pos))) {
        ++pos;
        blanks = true;
    }
    if (pos < n && IsPunctOrSymbol(t.at(pos))) {
        while (pos < n && IsPunctOrSymbol(t.at(pos)))
            ++pos;
        if (blanks) {
            setCursorPosition(pos);
            return;
        }
    }
    while (pos < n && IsWordChar(t.at(pos)))
        ++pos;
    while (pos < n && IsBlank(t.at(pos)))
        ++pos;
    setCursorPosition(pos);
}

void KivLineEdit::keyPressEvent(QKeyEvent *event)
{
    beforeQKeyEvent before;
    before.event = event;
    emit beforeKeyPress(before);
    if (before.handled)
        return;

    const int key = event->key();
    if (event->modifiers().testFlag(Qt::KeypadModifier) && key == Qt::Key_Period) {
        // The separator of the system, whatever character the keyboard layout puts there.
        insert(QString(SystemDecimalPoint()));
        event->accept();
        return;
    }

    // The clipboard keys come before the configured shortcuts, so a shortcut set to the same keys
    // does not act in this editor.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        cut();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }

    // Without the keypad flag, the arrows of the keypad match shortcuts too.
    const QKeySequence typed(int(event->modifiers() & ~Qt::KeypadModifier) | key);
    bool taken = false;
    if (Matches(typed, GetShortcut(ShortcutColumnFunction))) {
        taken = true;
    } else if (Matches(typed, GetShortcut(ShortcutCopyFromAbove)) ||
               Matches(typed, GetShortcut(ShortcutCopyFromAboveNext))) {
        restoreText();
        taken = true;
    }
    if (taken) {
        // The view's command runs after the editor has put its text back.
        if (isCellEditor && parentWidget()) {
            // Posted, so the key is delivered only after this handler has returned; the event
            // queue owns the event and deletes it.
            QCoreApplication::postEvent(
                parentWidget(),
                new QKeyEvent(QEvent::KeyPress, key, event->modifiers(), QString(), false, 1));
        }
        event->accept();
        return;
    }

    if (Matches(typed, GetShortcut(ShortcutRegionLeft))) {
        WordLeft();
        event->accept();
        return;
    }
    if (Matches(typed, GetShortcut(ShortcutRegionRight))) {
        WordRight();
        event->accept();
        return;
    }

    // Escape does not return here: once the text is restored, the key still reaches QLineEdit.
    if (key == Qt::Key_Escape) {
        restoreText();
        if (mirrorEditor)
            mirrorEditor->setText(text());
        if (resetButton)
            btnResetClicked();
    }

    // With an OK button these keys stop here, so QLineEdit emits no returnPressed for them.
    if (okButton && (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
                     key == Qt::Key_Enter)) {
        emit clickOk(event);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// For right-aligned or centred text the empty space before it is subtracted from the click, which
// is then looked up as in left-aligned text. With width 200, text 50 and cx 4, right alignment
// shifts by 146, so a click at 160 is looked up at 14; centring shifts by 71.
void KivLineEdit::PlaceCursorAtClick()
{
    QPoint p = mapFromGlobal(clickPosition);
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    if (!(horizontal & (Qt::AlignLeft | Qt::AlignJustify)) && horizontal != 0) {
        const int tw = fontMetrics().boundingRect(text()).width();
        setCursorPosition(0);
        const int cx = cursorRect().right();
        const int w = width();
        const int shift = (horizontal & Qt::AlignRight) ? w - cx - tw : w / 2 - tw / 2 - cx;
        p.rx() -= shift;
    }
    setCursorPosition(cursorPositionAt(p));
}

// A click position wins over the request for the end, and both are cleared, so neither acts on a
// later focus.
void KivLineEdit::focusInEvent(QFocusEvent *event)
{
    if (placeCursorAtClick) {
        placeCursorAtClick = false;
        PlaceCursorAtClick();
    } else if (placeCursorAtEnd) {
        placeCursorAtEnd = false;
        end(false);
    }
    placeCursorAtClick = false;
    placeCursorAtEnd = false;
    if (!isReadOnly() && isEnabled()) {
        if (resetButton)
            resetButton->show();
        if (okButton)
            okButton->show();
    }
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

void KivLineEdit::focusOutEvent(QFocusEvent *event)
{
    if (resetButton)
        resetButton->hide();
    if (okButton)
        okButton->hide();
    lostFocusSinceBind = true;
    QLineEdit::focusOutEvent(event);
    if (dropCompleterOnFocusOut)
        deleteCompleter();
    emit lostFocus();
}

QToolButton *KivLineEdit::MakeButton(const QString &iconFile)
{
    // The library is static: its pictures are registered by the widgets that show them.
    Q_INIT_RESOURCE(kivanoplugins);
    auto *button = new QToolButton(this);
    const QPixmap pixmap(iconFile);
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.size());
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral(
        "QToolButton { border: none; padding: 1px; } QToolButton::hover {margin-bottom:2px } "
        "QToolButton::pressed {margin-top:2px }"));
    button->hide();
    return button;
}

// Keeps room for two buttons of this width even when there is one. With a frame of 2 and buttons
// 20 wide the padding is 2 + 40 + 1 = 43. The style sheet set here replaces the editor's whole
// previous one.
void KivLineEdit::UpdateTextMargins()
{
    QToolButton *b = okButton ? okButton : resetButton;
    if (!b)
        return;
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int pad = frame + 2 * b->sizeHint().width() + 1;
    setStyleSheet(QString(buttonsOnRight ? QStringLiteral("padding-right: %1px;")
                                         : QStringLiteral("padding-left: %1px;"))
                      .arg(pad));
    const QSize hint = minimumSizeHint();
    const QSize buttonHint = b->sizeHint();
    setMinimumSize(qMax(hint.width(), buttonHint.width()),
                   qMax(hint.height(), buttonHint.height()));
}

void KivLineEdit::addResetButton(bool onRight)
{
    // One flag serves both buttons, so the last one added decides the side for both.
    buttonsOnRight = onRight;
    delete resetButton;
    resetButton = MakeButton(QStringLiteral(":/kivanoplugins/cancel.png"));
    connect(resetButton, &QToolButton::clicked, this, &KivLineEdit::btnResetClicked);
    UpdateTextMargins();
}

void KivLineEdit::addOkButton(bool onRight)
{
    buttonsOnRight = onRight;
    delete okButton;
    okButton = MakeButton(QStringLiteral(":/kivanoplugins/button_ok.png"));
    connect(okButton, &QToolButton::clicked, this, [this] { btnOkClicked(); });
    UpdateTextMargins();
    // On the left, Reset has to be added first, since only this step puts OK beside it. On the
    // right, resizeEvent places both.
    if (resetButton)
        okButton->move(resetButton->sizeHint().width(), 0);
}

void KivLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    if (!buttonsOnRight)
        return;
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // With right at 199, a frame of 2 and buttons 20 wide, Reset goes to 177 and OK to 157.
    const int right = rect().right();
    if (resetButton)
        resetButton->move(right - resetButton->sizeHint().width() - frame, 0);
    if (okButton) {
        int x = right - okButton->sizeHint().width() - frame;
        if (resetButton)
            x -= resetButton->sizeHint().width();
        okButton->move(x, 0);
    }
}

void KivLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    auto tr = [](const char *text) { return QCoreApplication::translate("KivLineEdit", text); };
    QAction *copyAction = menu.addAction(tr("Copy"), this, &QLineEdit::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setIcon(LoadAppIcon("copy"));
    QAction *cutAction = menu.addAction(tr("Cut"), this, &QLineEdit::cut);
    cutAction->setShortcut(QKeySequence::Cut);
    cutAction->setIcon(LoadAppIcon("cut"));
    QAction *pasteAction = menu.addAction(tr("Paste"), this, &QLineEdit::paste);
    pasteAction->setShortcut(QKeySequence::Paste);
    pasteAction->setIcon(LoadAppIcon("paste"));
    menu.addSeparator();
    QAction *selectAllAction = menu.addAction(tr("Select all"), this, &QLineEdit::selectAll);
    selectAllAction->setShortcut(QKeySequence::SelectAll);
    menu.exec(event->globalPos());
}
