#pragma once

#include <QDialog>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QTimer>

#include <memory>

#include "pagepreviewwidget.h"

class IPreferiti;
class IReportCreator;
class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPrinter;
class QStatusBar;
class WdgProgress;

namespace Report {
class CssStyleSheet;
class DocumentNode;
class ReportQtOut;
} // namespace Report

namespace kiv {
class OperationInputGuard;
}

// The window in which every report is previewed before it is printed or exported: the laid
// out pages with navigation, zoom and page arrangement, printing, the exports (PDF, HTML,
// Excel-HTML, clipboard), page numbering, the report's settings and its compositions.
//
// It either shows a finished document with its style sheet (given by the caller, not owned),
// or asks a report creator to build the report, and then owns the document and style sheet
// and builds them again whenever the settings, the composition, the paper or the page
// numbering change. Layouts report progress through the program's progress service; the
// status bar shows it once a layout lasts, and the user may cancel there. A cancelled layout
// leaves no pages.
//
// A long document is shown from its first page: that page is laid out and shown at once, the
// rest in slices of the event loop behind it, the page count growing, the progress in the
// status bar, where a cancel keeps the whole pages laid out so far. Printing, exports and
// settings wait for the end. A page number beyond those laid out is gone to once its page is
// there.
//
// Each page is kept as a recording of its painting once it is laid out (its views go), and
// the page view paints only the pages in sight, keeping a few as pictures: the memory of a
// preview grows by a few dozen kilobytes a page. Closing the window gives its pages back.
//
// Every question goes through the program's dialogs seam. The creator and the composition
// store are not owned and must outlive the window. GUI thread only.
class DlgPrintPreview2 : public QDialog, private PreviewPageSource
{
    Q_OBJECT
public:
    static constexpr int ShowProgressAfterMs = 4000;
    static constexpr int PollIntervalMs = 200;
    static constexpr int NoteDurationMs = 2000;
    // Documents of more layout steps (about one per view) than this are laid out behind
    // their first page; smaller ones at once, in one go.
    static constexpr int BackgroundLayoutSteps = 20000;
    // The time one slice of the layout behind the first page may take.
    static constexpr int LayoutSliceMs = 40;
    // The share of the screen's free area a window opened for the first time takes: enough
    // to show a whole page fitted, leaving the program's own window in sight around it.
    static constexpr double DefaultScreenShare = 0.8;

    DlgPrintPreview2(Report::DocumentNode *document, Report::CssStyleSheet *styleSheet,
                     QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    DlgPrintPreview2(IReportCreator *creator, IPreferiti *compositions, QWidget *parent = nullptr,
                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~DlgPrintPreview2() override;

    // The title shown and proposed as export name instead of the document's own.
    void SetReportTitle(const QString &title);
    // The folder proposed for export files.
    void SetDirectory(const QString &directory) { m_directory = directory; }
    // Tests shorten the wait between two looks at a running layout; PollIntervalMs by default.
    void SetPollInterval(int ms) { m_pollIntervalMs = ms; }
    // Tests lay small documents out behind their first page; BackgroundLayoutSteps by default.
    void SetBackgroundLayoutSteps(int steps) { m_backgroundSteps = steps; }
    // Whether the pages after the first are still being laid out.
    [[nodiscard]] bool IsLayingOutBehind() const { return m_behind; }
    // Builds and lays the report out, then runs the window modally; 0 without showing it
    // when the layout was cancelled.
    int Exec();
    void setVisible(bool visible) override;

    [[nodiscard]] QPrinter *GetPrinter() const { return m_printer.get(); }
    [[nodiscard]] Report::ReportQtOut *GetOutput() const { return m_output.get(); }
    [[nodiscard]] PagePreviewWidget *GetPreview() const { return m_preview; }
    // A page asked for beyond those laid out, gone to once it is; 0 when none.
    [[nodiscard]] int GetWantedPage() const { return m_wantedPage; }
    [[nodiscard]] WdgProgress *GetProgressWidget() const { return m_progress; }
    [[nodiscard]] QStatusBar *GetStatusBar() const;
    [[nodiscard]] QComboBox *GetZoomBox() const { return m_zoomBox; }
    [[nodiscard]] Report::DocumentNode *GetDocument() const { return m_document; }
    [[nodiscard]] int GetFirstPageNumber() const { return m_firstPage; }
    [[nodiscard]] QString GetPagePrefix() const { return m_pagePrefix; }

signals:
    void paintRequested(QPrinter *printer);

protected slots:
    void _q_exportPdf();
    void _q_exportHtml();
    void _q_exportExcel();
    void _q_exportClipboard();
    void _q_gestisciPreferiti();
    void _q_fit(QAction *action);
    void _q_navigate(QAction *action);
    void _q_editParameters();
    void _q_editPageNumbering();
    void _q_pageNumEdited();
    void _q_print();
    void _q_previewChanged();
    void _q_selezionaPreferito(const QString &id, const QString &nome);
    void _q_setMode(QAction *action);
    void _q_zoomIn();
    void _q_zoomOut();
    void _q_zoomFactorChanged();
    void paintDocument(QPrinter *printer);
    void progressBarHide(const QString &text);
    void progressBarShow();
    void progressBarShowDelayed();
    void progressBarUpdate(const QString &text, int progress);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape ends the dialog without a close event: the window state is stored here too.
    void done(int result) override;

private:
    void PreparePreviewPages() override;
    int GetPreviewPageCount() const override;
    QSizeF GetPreviewPageSize(int page) const override;
    void PaintPreviewPage(int page, QImage &image) override;
    // The window is closed: its pages, pictures and (made by the creator) document go, and
    // the memory they took goes back to the system.
    void ReleaseMemory();
    void Init();
    void CreateActions();
    void BuildWindow();
    void RebuildReport();
    void LayoutReport();
    // Rebuilds and lays out with the commands disabled.
    void RebuildBusy();
    // Rebuilds and lays out, unless a layout is running already.
    void Prepare();
    [[nodiscard]] int GetOrientamento() const;
    [[nodiscard]] QSizeF GetPageSize() const;
    [[nodiscard]] QString GetReportTitle() const;
    void SetBusy(bool busy);
    // The commands that need every page: off while the layout goes on behind the first.
    void SetPagesComplete(bool complete);
    void LayoutSlice();
    void StopLayoutBehind();
    void LayoutFinished();
    void PostLayoutMessages();
    void SetFitMode(bool on);
    void UpdateNavigation();
    void UpdatePageCount();
    void UpdateZoomText();
    void UpdateTitle();
    // The shown name of the composition in use: "Default" for the default one.
    [[nodiscard]] QString GetCompositionName() const;
    void UpdateCompositionsAction();
    void ApplyComposition(const QString &name, bool withDialog);
    void Export(int fileType);
    // The window as it was closed last; the first time, or with no size kept, a share of
    // the screen.
    void RestoreWindowState();
    void SizeToShowAPage();
    void StoreWindowState();

    std::unique_ptr<QPrinter> m_printer;
    bool m_prepared = false;
    QTimer m_progressTimer;
    int m_pollIntervalMs = PollIntervalMs;
    QString m_reportTitle;
    bool m_busy = false;
    bool m_layoutRunning = false;
    int m_backgroundSteps = BackgroundLayoutSteps;
    bool m_behind = false;
    bool m_inSlice = false;
    QTimer m_sliceTimer;
    PagePreviewWidget *m_preview = nullptr;
    int m_wantedPage = 0;
    int m_shownCount = -1; // the page count the page edit was set up for
    QLineEdit *m_pageEdit = nullptr;
    QLabel *m_pageCountLabel = nullptr;
    QComboBox *m_zoomBox = nullptr;
    WdgProgress *m_progress = nullptr;
    QMainWindow *m_mainWindow = nullptr;

    QActionGroup *m_navGroup = nullptr;
    QAction *m_nextPage = nullptr;
    QAction *m_prevPage = nullptr;
    QAction *m_firstPageAction = nullptr;
    QAction *m_lastPage = nullptr;
    QActionGroup *m_fitGroup = nullptr;
    QAction *m_fitWidth = nullptr;
    QAction *m_fitPage = nullptr;
    QAction *m_lastFit = nullptr;
    QActionGroup *m_zoomGroup = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QActionGroup *m_modeGroup = nullptr;
    QAction *m_singleMode = nullptr;
    QAction *m_facingMode = nullptr;
    QAction *m_overviewMode = nullptr;
    QActionGroup *m_printGroup = nullptr;
    QAction *m_export = nullptr;
    QAction *m_exportPdf = nullptr;
    QAction *m_exportHtml = nullptr;
    QAction *m_exportExcel = nullptr;
    QAction *m_exportClipboard = nullptr;
    QAction *m_print = nullptr;
    QAction *m_pageNumbering = nullptr;
    QAction *m_settings = nullptr;
    QAction *m_compositionsAction = nullptr;
    QAction *m_close = nullptr;
    class MenuPreferiti *m_compositionsMenu = nullptr;

    IReportCreator *m_creator = nullptr;
    IPreferiti *m_compositions = nullptr;
    QString m_directory;
    std::unique_ptr<Report::ReportQtOut> m_output;
    Report::DocumentNode *m_document = nullptr;
    Report::CssStyleSheet *m_styleSheet = nullptr;
    int m_firstPage = 1;
    QString m_pagePrefix;
    std::unique_ptr<kiv::OperationInputGuard> m_guard;
};
