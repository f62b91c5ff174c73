#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: the product picture, the version lines, the home page (only when a web site
// is set: the program has no address of its own to show), the rights notice
// and the libraries the program uses, with two buttons that show the legal notices and the
// credits over it. Borderless and application-modal; Close or a mouse press anywhere in it
// closes it. Built on the stack by the main window and run with exec(); GUI thread only.
class DlgAbout : public QDialog
{
    Q_OBJECT
public:
    explicit DlgAbout(QWidget *parent = nullptr);

    // The product's own texts, kept together here: they are ours to word. The home page is
    // the web site the settings name ("WebSiteAddress"); empty without one.
    static QString HomePage();
    static QString RightsNotice();
    static QString PatentNotice();
    static QString TrademarkNotice();
    static QStringList Contributors();
    // The thanks above the contributors in the credits.
    static QString ThanksNotice();
    // The paragraph naming the libraries with their run-time versions.
    static QString LibraryCredits();

protected slots:
    void Patents();
    void Credits();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
