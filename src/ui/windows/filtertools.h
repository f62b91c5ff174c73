#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class ContBase;
class FilterContext;
class IFilter;
class KivDataWindow;

// Runs one script filter for the document window it was chosen in (or none) and does with its
// result what its task says: an import's result goes into the window's document, an export's
// into the file the user names, a command only reports its failure. Every question goes
// through kiv::UserDialogs. Nothing of a run stays behind: the temporary file of an import
// result is removed on every way out. GUI thread only.
class FilterTools
{
    Q_DECLARE_TR_FUNCTIONS(FilterTools)
public:
    static void RunFilter(IFilter *filter, KivDataWindow *window);
    // The document, table, cell and selection of the window's current table view; without a
    // window or table view no table, row -1 and the empty selection.
    static void SetCursorFromWindow(FilterContext &context, KivDataWindow *window);
    static bool RunCommandFilter(IFilter *filter, KivDataWindow *window);
    static bool RunExportFilter(IFilter *filter, KivDataWindow *window);
    static bool ApplyFilterResult(IFilter *filter, KivDataWindow *window);

    // The import of a result of tasks 2 to 6 (accounts, categories, transactions, exchange
    // rates, VAT codes) from its UTF-8 file; simple: the filter's output is simple
    // transactions. The default runs the accounting's importers; tests install their own.
    // Returns the one installed before.
    using ResultImporter = std::function<bool(ContBase &cont, int task, bool simple,
                                              const QString &fileName)>;
    static ResultImporter SetResultImporter(ResultImporter importer);
    static bool ImportResult(ContBase &cont, int task, bool simple, const QString &fileName);
};
