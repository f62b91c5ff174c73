/*
 * Puts the questions of the program logic to the user through modal dialogs and returns the
 * answers. Where values travel through reference parameters, the current ones prefill the dialog,
 * and the page setup, numbering and save dialogs have theirs written back only after acceptance.
 * DoChoosePrint differs, as it reports the printer's state after a cancel too. Apart from the
 * message boxes, the dialogs take the active window as their parent.
 */
#include "widgetuserdialogs.h"

#include "dlgavvisamessaggi.h"
#include "dlgdeftabstampa.h"
#include "dlgnumerazionepagina.h"
#include "dlgsaveanddisplay.h"
#include "cprogrversion.h"
#include "inputdialog.h"
#include "kivmessagebox.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace kiv {

namespace {

QString TitleOr(const QString &title)
{
    return title.isEmpty() ? GetAppName() : title;
}

} // namespace

// The logic's questions are the widgets' own boxes, so that both look and behave alike.
int WidgetUserDialogs::DoAsk(const QString &text, int buttons, int defaultButton,
                             const QString &title, Icon icon)
{
    // The numbers are cast unchanged, so the caller's button and icon values must equal those of
    // QMessageBox. A set of 0 buttons becomes a single OK.
    const auto set = static_cast<QMessageBox::StandardButtons>(buttons ? buttons : Ok);
    const auto preferred = static_cast<QMessageBox::StandardButton>(defaultButton);
    // Only an untitled question takes this path; a question with a title, or another icon, goes
    // through ShowMessageBox, where an empty title becomes the application name.
    if (icon == Question && title.isEmpty())
        return KivMessageBox::Question(text, set, preferred, nullptr);
    return kiv::ShowMessageBox(static_cast<QMessageBox::Icon>(icon), TitleOr(title), text, set,
                               preferred, nullptr, true);
}

QString WidgetUserDialogs::DoAskPassword(const QString &prompt, bool &ok)
{
    QString password;
    // The standard prompt, or none, uses the overload that takes no prompt. A refusal returns an
    // empty text, so only ok tells it from an empty password that was accepted.
    ok = prompt.isEmpty() || prompt == QLatin1String("Enter password")
             ? InputDialog::GetPassword(password, QApplication::activeWindow())
             : InputDialog::GetPassword(prompt, password, QApplication::activeWindow());
    return ok ? password : QString();
}

bool WidgetUserDialogs::DoAskInteger(const QString &label, int &value, int minimum, int maximum)
{
    return InputDialog::GetInteger(label, value, minimum, maximum, QApplication::activeWindow());
}

bool WidgetUserDialogs::DoAskText(const QString &label, QString &text)
{
    return InputDialog::GetText(label, text, QApplication::activeWindow());
}

bool WidgetUserDialogs::DoShowNotice(const QString &text, const QString &helpId)
{
    DlgAvvisaMessaggi notice(text, helpId, QApplication::activeWindow());
    notice.exec();
    // The result of exec is not used: the check box counts however the notice was closed.
    return notice.IsDontWarnChecked();
}

QString WidgetUserDialogs::DoChooseOpenFile(const QString &caption, const QString &dir,
                                            const QString &filter)
{
    // Cancelling gives an empty string; the other file choosers likewise give an empty string or
    // list.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, dir, filter);
}

QStringList WidgetUserDialogs::DoChooseOpenFiles(const QString &caption, const QString &dir,
                                                 const QString &filter)
{
    return QFileDialog::getOpenFileNames(QApplication::activeWindow(), caption, dir, filter);
}

QString WidgetUserDialogs::DoChooseSaveFile(const QString &caption, const QString &dir,
                                            const QString &filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, dir, filter);
}

QString WidgetUserDialogs::DoChooseDirectory(const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, dir,
                                             QFileDialog::ShowDirsOnly);
}

void WidgetUserDialogs::DoBeep()
{
    QApplication::beep();
}

bool WidgetUserDialogs::DoEditPageSetup(DatiDefTabStampa &setup, bool &blackAndWhite,
                                        const QString &viewName)
{
    DlgDefTabStampa dialog(setup, blackAndWhite, viewName, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    setup = dialog.GetDatiDefTabStampa();
    blackAndWhite = dialog.GetStampaBW();
    return true;
}

bool WidgetUserDialogs::DoEditPageNumbering(int &firstNumber, QString &prefix)
{
    DlgNumerazionePagina dialog(QApplication::activeWindow());
    dialog.SetNumeroIniziale(firstNumber);
    dialog.SetPrefisso(prefix);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    firstNumber = dialog.GetNumeroIniziale();
    prefix = dialog.GetPrefisso();
    return true;
}

bool WidgetUserDialogs::DoChooseSaveAndDisplay(QString &fileName, const QString &filter,
                                               const QString &dir, bool &display)
{
    // The incoming fileName is handed to the dialog and replaced below only on acceptance; display
    // is pure output, its incoming value is not read.
    DlgSaveAndDisplay dialog(fileName, filter, dir, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    fileName = dialog.GetFileName();
    display = dialog.IsDisplayChecked();
    return true;
}

// Loads choice into a QPrinter, lets the dialog edit that printer and reads the result back into
// choice. The reading back also runs after a cancel, so the caller must go by the return value
// before using choice.
bool WidgetUserDialogs::DoChoosePrint(PrintChoice &choice)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(choice.printerName);
    // Only 1 means landscape; other values print upright and come back as 2, so an incoming 0 does
    // not survive.
    printer.setPageOrientation(choice.orientation == 1 ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
    if (choice.paperWidthMm > 0 && choice.paperHeightMm > 0)
        printer.setPageSize(QPageSize(QSizeF(choice.paperWidthMm, choice.paperHeightMm),
                                      QPageSize::Millimeter));
    if (choice.pdfOnly) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(choice.pdfFile);
    }
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
    // A table printed directly has no pages to choose from yet; it offers its selection.
    options.setFlag(QAbstractPrintDialog::PrintCurrentPage, !choice.offerSelection);
    options.setFlag(QAbstractPrintDialog::PrintPageRange, choice.offerPageRange);
    options.setFlag(QAbstractPrintDialog::PrintSelection, choice.offerSelection);
    dialog.setOptions(options);
    if (choice.offerSelection && choice.printSelection)
        printer.setPrintRange(QPrinter::Selection);
    if (choice.offerPageRange) {
        dialog.setMinMax(choice.minPage, choice.maxPage);
        // The range starts as the whole span: with pages 1 to 12 the fields begin at 1 and 12.
        dialog.setFromTo(choice.minPage, choice.maxPage);
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    choice.printerName = printer.printerName();
    choice.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 2;
    // The size is that of the sheet before rotation: A4 gives 210 by 297 mm in landscape too, with
    // the orientation kept apart.
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    choice.paperWidthMm = paper.width();
    choice.paperHeightMm = paper.height();
    switch (printer.printRange()) {
    case QPrinter::CurrentPage:
        choice.range = PrintChoice::CurrentPage;
        break;
    case QPrinter::PageRange:
        choice.range = PrintChoice::PageRange;
        break;
    // A chosen selection also lands here and is reported as AllPages, so printSelection below has
    // to be checked along with range.
    default:
        choice.range = PrintChoice::AllPages;
        break;
    }
    choice.fromPage = printer.fromPage();
    choice.toPage = printer.toPage();
    choice.printSelection = printer.printRange() == QPrinter::Selection;
    // Goes by the final output format: picking a real printer empties the name, and PDF output
    // chosen in the dialog fills it even if pdfOnly was not set.
    choice.pdfFile = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                  : QString();
    return accepted;
}

} // namespace kiv
