#pragma once

#include <QList>
#include <QString>

#include <memory>

class ContBase;
class ContaBaseWindow;
class IdApplicazione;
class IReportCreator;
class KDTabDati;
class KivCartella;
class TabDatiView;

// Steps that the double-entry and the cash-book windows share. GUI thread only.
namespace accountingwindow {

// The information box of an accounting without opening or closing date; true when one of
// them is missing (the display then stops).
bool DatesMissing(const ContBase &cont);

// The previous year's file chosen by the user, starting from the stored one, with the
// folder rule: a name that exists nowhere else is looked for in the document's folder.
// Empty when cancelled.
QString ChoosePreviousYearFile(ContaBaseWindow *window, const ContBase &cont);

// The document of the file, opened with one reference for the caller; null when it cannot be
// opened. The message list of document is cleared and the messages are shown from now on.
KivCartella *OpenPreviousYearFile(KivCartella *document, const QString &path);

// The list dialog of the target kinds (420 x 320), the document's kind selected; false when
// cancelled or nothing was chosen.
bool ChooseConversionKind(ContaBaseWindow *window, const IdApplicazione &current,
                          const QList<IdApplicazione> &kinds, IdApplicazione &chosen);

// A computed report table in the window: it carries the composition, its rows cannot be
// edited, and with restoreState the view takes its saved state back. The view, or null.
TabDatiView *ShowReportTable(ContaBaseWindow *window, KDTabDati *table, const QString &id,
                             const QString &name, bool restoreState);

// An enhanced report of a compositions id in the print preview: the composition loaded into
// the report's creator, edited first with flag bit 1 (stopped when cancelled), made the last
// selected and written back after the preview. False when the dates are missing, when no
// creator exists for the id (a beep) or when the edit was cancelled.
bool ShowEnhancedReport(ContaBaseWindow *window, ContBase &cont, const QString &id, QString name,
                        int flag);
// The same with the report's own creator (taken over; null beeps).
bool ShowEnhancedReport(ContaBaseWindow *window, ContBase &cont, const QString &id,
                        std::unique_ptr<IReportCreator> creator, QString name, int flag);

// The new year's document shown in its window, its basic settings edited, the caller's hold
// given back (the window holds it now) and the old document's folder as its default folder.
// The new document, or null when no window could show it (it is then closed).
KivCartella *ShowNewYear(ContaBaseWindow *window, KivCartella *newDocument);

} // namespace accountingwindow
