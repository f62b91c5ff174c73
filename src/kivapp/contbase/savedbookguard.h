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
// The figures compared are the document's base data, every table's rows and structure and
// the accounting's base data: the copies share the rows until either side writes them, so
// taking them copies no row, and comparing reads each row once. GUI thread only; the document
// must outlive the guard.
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

private:
    struct Figures
    {
        struct Table
        {
            int id = 0;
            ListaRighe rows;
            StruTabella structure;
            bool operator==(const Table &other) const
            {
                return id == other.id && rows == other.rows && structure == other.structure;
            }
        };
        DatiBaseCartella base;
        QVector<Table> tables;
        std::shared_ptr<const ContaDatiBase> accounting;

        static Figures Of(const KivCartella &document);
        bool operator==(const Figures &other) const;
    };

    KivCartella *m_document;
    bool m_saved = false;
    Figures m_before;
};
