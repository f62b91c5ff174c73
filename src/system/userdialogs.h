#pragma once

#include <QString>
#include <QStringList>

class DatiDefTabStampa;

namespace kiv {

// What a print dialog offers and what the user chose in it, as plain values: the printer by
// name, its orientation (1 landscape, 2 portrait) and paper in millimetres (as the paper
// size defines it, whatever the orientation), and the pages.
struct PrintChoice
{
    enum Range
    {
        AllPages,
        CurrentPage,
        PageRange
    };

    QString printerName;
    int orientation = 2;
    double paperWidthMm = 0;
    double paperHeightMm = 0;
    bool offerPageRange = false;
    int minPage = 1;
    int maxPage = 1;
    Range range = AllPages;
    int fromPage = 0;
    int toPage = 0;
    // A part of a table is selected: the dialog offers to print only it, preselected through
    // printSelection, which receives the choice.
    bool offerSelection = false;
    bool printSelection = false;
    // No printer is installed: the dialog offers to print into a PDF file, and pdfFile
    // receives the file chosen (empty when the user chose a printer after all).
    bool pdfOnly = false;
    QString pdfFile;
};

// Every question the program's logic asks the user goes through this one interface: message
// boxes, the password prompt, the notice of a new message, file choice and the beep. Logic
// code calls GetUserDialogs(); the application installs the widget implementation at start,
// tests install a scripted one. Signatures carry values only, so that no widget type reaches
// the logic libraries; the implementation picks the window to show over itself.
//
// The public operations are fixed: each question runs inside a pause of the progress service,
// so the busy cursor goes away and the time the user needs to answer is not counted as work,
// whatever implementation is installed. Implementations override the protected Do operations.
//
// Not owned by anyone here; GUI thread only.
class UserDialogs
{
public:
    // The same bit values as the widget toolkit's standard buttons, so the widget side converts
    // with a cast. Combine them with | for the buttons of a question.
    enum Button
    {
        NoButton = 0,
        Ok = 0x00000400,
        Save = 0x00000800,
        Open = 0x00002000,
        Yes = 0x00004000,
        YesToAll = 0x00008000,
        No = 0x00010000,
        NoToAll = 0x00020000,
        Abort = 0x00040000,
        Retry = 0x00080000,
        Ignore = 0x00100000,
        Close = 0x00200000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
        Help = 0x01000000,
    };

    // Also the toolkit's values.
    enum Icon
    {
        NoIcon = 0,
        Information = 1,
        Warning = 2,
        Critical = 3,
        Question = 4
    };

    virtual ~UserDialogs() = default;

    // Asks text with the given buttons and returns the button pressed; an empty title means
    // the application's name.
    [[nodiscard]] int Ask(const QString &text, int buttons, int defaultButton,
                          const QString &title = QString(), Icon icon = Question);
    // ok tells whether the user accepted; the text is meaningful only then.
    [[nodiscard]] QString AskPassword(const QString &prompt, bool &ok);
    // A whole number between minimum and maximum, starting on value; true when the user
    // accepted, and only then is value written.
    [[nodiscard]] bool AskInteger(const QString &label, int &value, int minimum, int maximum);
    // A line of text starting on text; true when the user accepted, and only then is text
    // written.
    [[nodiscard]] bool AskText(const QString &label, QString &text);
    // The notice of a new message: text is the message's full text, helpId its identity for
    // the help button (empty for a plain text). Returns true when the user ticked "don't warn".
    [[nodiscard]] bool ShowNotice(const QString &text, const QString &helpId);
    // Paths chosen by the user; empty when cancelled. filter is in the ";;"-separated form.
    [[nodiscard]] QString ChooseOpenFile(const QString &caption, const QString &dir,
                                         const QString &filter);
    [[nodiscard]] QString ChooseSaveFile(const QString &caption, const QString &dir,
                                         const QString &filter);
    // Several existing files at once, in the order the chooser gives them; empty when
    // cancelled.
    [[nodiscard]] QStringList ChooseOpenFiles(const QString &caption, const QString &dir,
                                              const QString &filter);
    // An existing folder, starting in dir; empty when cancelled.
    [[nodiscard]] QString ChooseDirectory(const QString &caption, const QString &dir);
    void Beep();

    // Report and print dialogs. Each answers true when the user accepted; only then do the
    // values passed in hold the user's choice.
    // The page setup of a printed table view, with the program's black-and-white setting.
    [[nodiscard]] bool EditPageSetup(DatiDefTabStampa &setup, bool &blackAndWhite,
                                     const QString &viewName);
    // The number of the first page and the text before every page number.
    [[nodiscard]] bool EditPageNumbering(int &firstNumber, QString &prefix);
    // The compositions of a report: the stored names, the current one in name; name receives
    // the composition chosen to open.
    [[nodiscard]] bool ManageCompositions(const QString &title, const QStringList &names,
                                          QString &name);
    // The name of an export file (proposed in fileName, relative names taken in dir) and
    // whether to open it once written.
    [[nodiscard]] bool ChooseSaveAndDisplay(QString &fileName, const QString &filter,
                                            const QString &dir, bool &display);
    [[nodiscard]] bool ChoosePrint(PrintChoice &choice);

protected:
    virtual int DoAsk(const QString &text, int buttons, int defaultButton, const QString &title,
                      Icon icon) = 0;
    virtual QString DoAskPassword(const QString &prompt, bool &ok) = 0;
    // Without an override the prompt counts as cancelled.
    virtual bool DoAskInteger(const QString &label, int &value, int minimum, int maximum);
    // Without an override the prompt counts as cancelled.
    virtual bool DoAskText(const QString &label, QString &text);
    virtual bool DoShowNotice(const QString &text, const QString &helpId) = 0;
    virtual QString DoChooseOpenFile(const QString &caption, const QString &dir,
                                     const QString &filter) = 0;
    virtual QString DoChooseSaveFile(const QString &caption, const QString &dir,
                                     const QString &filter) = 0;
    virtual void DoBeep() = 0;
    // Without an override the single-file choice answers, as a list of one or none.
    virtual QStringList DoChooseOpenFiles(const QString &caption, const QString &dir,
                                          const QString &filter);
    // Without an override the choice counts as cancelled.
    virtual QString DoChooseDirectory(const QString &caption, const QString &dir);
    // Without a user these cancel.
    virtual bool DoEditPageSetup(DatiDefTabStampa &setup, bool &blackAndWhite,
                                 const QString &viewName);
    virtual bool DoEditPageNumbering(int &firstNumber, QString &prefix);
    virtual bool DoManageCompositions(const QString &title, const QStringList &names,
                                      QString &name);
    virtual bool DoChooseSaveAndDisplay(QString &fileName, const QString &filter,
                                        const QString &dir, bool &display);
    virtual bool DoChoosePrint(PrintChoice &choice);
};

// Installs the dialogs every later question goes to and returns the ones installed before
// (null for the built-in default). Null installs the built-in default again, which answers
// every question with its default (the default button, cancel for passwords and files, no
// "don't warn") and writes the question to the standard error stream.
UserDialogs *SetUserDialogs(UserDialogs *dialogs);
// The installed dialogs, or the built-in default; never null.
UserDialogs &GetUserDialogs();

} // namespace kiv
