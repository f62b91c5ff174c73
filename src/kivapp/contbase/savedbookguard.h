#pragma once

#include "datibasecartella.h"
#include "listarighe.h"
#include "strutabella.h"

#include <QVector>

#include <memory>

class ContaDatiBase;
class KivCartella;

// Keeps a saved book unmodified across a computation that writes its figures again without
// changing them: a full recheck, the balance sheet's period columns filled and emptied. The
// engine marks a table modified whenever its rows are written, equal or not; a book that was
// unmodified before and whose figures the computation left as they were is still the book on
// disk, and is marked unmodified again when the guard goes. A book that was modified stays
// so, and one whose figures changed keeps its mark.
//
// The figures compared are the document's base data, the rows and structure of every table
// the file keeps but the VAT summary (summed up again whenever shown) and the accounting's
// base data, without the calculated columns of the transactions: the copies share the rows until either side writes them, so taking them
// copies no row, and comparing reads each row once. The options a command keeps
// as its last-run entries (written without marking the book, kiv::WatchLastRunWrites) are
// taken into the figures it started from, so they neither keep nor undo a mark; options the
// user changed are a change of the book. GUI thread only; the document must outlive the
// guard.
//
// Put at the entry of each command that only reads the book (Create PDF, the exports, prints
// and previews).
class SavedBookGuard
{
public:
    explicit SavedBookGuard(KivCartella *document);
    ~SavedBookGuard();
    SavedBookGuard(const SavedBookGuard &) = delete;
    SavedBookGuard &operator=(const SavedBookGuard &) = delete;

    // Whether the book's figures are those it had when the guard was made (true for a book
    // that was modified already: nothing was taken then).
    [[nodiscard]] bool IsUnchanged() const;

    // The command kept the options it was offered among the system keys (a record of its
    // own, not a composition): they go into the figures it started from, like a last-run
    // entry of a composition list.
    void TakeSystemKeys();

private:
    struct Figures
    {
        struct Table
        {
            int id = 0;
            ListaRighe rows;
            StruTabella structure;
            // The transactions, whose calculated columns (the composite transaction's first
            // row, the probable contra account) the computations write without marking the
            // book: they are no figure of it.
            bool transactions = false;
            bool operator==(const Table &other) const;
        };
        DatiBaseCartella base;
        QVector<Table> tables;
        std::shared_ptr<const ContaDatiBase> accounting;

        static Figures Of(const KivCartella &document);
        bool operator==(const Figures &other) const;
    };

    // A last-run write to the document goes into the figures it started from.
    void TakeLastRunWrite(const QString &section, const QString &key, const QString &text);

    KivCartella *m_document;
    bool m_saved = false;
    Figures m_before;
    int m_watch = 0;
};
