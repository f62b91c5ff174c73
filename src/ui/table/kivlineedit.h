#pragma once

#include "beforeqkeyevent.h"

#include <QLineEdit>
#include <QPoint>
#include <QPointer>
#include <QString>

class KivCompleter;
class QToolButton;

// The line editor of a table cell and, with its OK and Reset buttons, the main window's cell
// edit bar. Beyond QLineEdit it remembers the text it was opened with (Escape and Reset put it
// back), places the cursor where the edit was started (at the clicked character, or at the end
// for F2), types the system decimal separator with the keypad's decimal key, moves by words the
// program's way, mirrors every change into a second field and carries the completion popup.
//
// A cell editor is owned by its table widget's viewport; the edit bar by the main window's tool
// bar. Owns its completer and buttons, never its mirror. GUI thread only.
class KivLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit KivLineEdit(QWidget *parent = nullptr);
    ~KivLineEdit() override;

    void setCellEditor(bool on) { isCellEditor = on; }
    [[nodiscard]] bool cellEditor() const { return isCellEditor; }
    void setMirrorEditor(QLineEdit *mirror) { mirrorEditor = mirror; }
    void setOpeningText(const QString &text);
    [[nodiscard]] QString getOpeningText() const { return openingText; }
    // Also the opening text once there is one.
    void setEditText(const QString &text);
    // The opening text, else the framework's undo; the mirror follows.
    void restoreText();
    void setClickPosition(const QPoint &globalPos);
    void setCursorAtEnd();
    void setMacroChosen(bool on) { macroChosen = on; }
    [[nodiscard]] bool isMacroChosen() const { return macroChosen; }
    // Takes ownership; the previous completer is deleted.
    void setCompleter(KivCompleter *newCompleter);
    [[nodiscard]] KivCompleter *getCompleter() const { return completer; }
    void deleteCompleter();
    void addResetButton(bool onRight);
    void addOkButton(bool onRight);
    [[nodiscard]] QToolButton *getResetButton() const { return resetButton; }
    [[nodiscard]] QToolButton *getOkButton() const { return okButton; }

    // The edit bar drops its completer at the first focus-out after a bar edit started.
    bool lostFocusSinceBind = false;
    bool dropCompleterOnFocusOut = false;

public slots:
    void btnResetClicked();
    void btnOkClicked(QEvent *e);
    void btnOkClicked();
    void afterTextChanged(const QString &text);
    void emitEditDataSetted(const QString &text);

signals:
    void clickOk(QEvent *e);
    void clickReset();
    void gotFocus();
    void lostFocus();
    void editDataSetted(QString text);
    void beforeKeyPress(beforeQKeyEvent &e);
    void completionDone();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QToolButton *MakeButton(const QString &iconFile);
    void UpdateTextMargins();
    void PlaceCursorAtClick();
    void WordLeft();
    void WordRight();

    bool isCellEditor = false;
    QPoint clickPosition;
    bool placeCursorAtClick = false;
    bool placeCursorAtEnd = false;
    bool macroChosen = false;
    QToolButton *resetButton = nullptr;
    QToolButton *okButton = nullptr;
    bool buttonsOnRight = false;
    QPointer<QLineEdit> mirrorEditor;
    QString openingText;
    bool hasOpeningText = false;
    KivCompleter *completer = nullptr;
};
