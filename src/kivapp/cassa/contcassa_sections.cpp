/*
 * Gives section marks to an account or category table that has none, so that a report can use
 * them. PrepareReportSections works on a copy of the rows: it reads each row with an id or group
 * into a record, notes where a run of accounts, cost centres or segments begins, and asks
 * FindBlockTitleRow for the title above that run. The mark "*" goes on that title or on a newly
 * inserted row. The rows go back to the table only after its old state has been recorded for undo.
 * Insertions shift the loop index, which must follow them.
 */
#include "contcassa.h"

#include "columnids.h"
#include "contatext.h"
#include "gruppoundo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "operazioneundo.h"
#include "reportsemplicetext.h"
#include "stileriga.h"
#include "storiaundo.h"
#include "strutabella.h"
#include "struvista.h"
#include "tableresetguard.h"
#include "tipocontincassa.h"
#include "tiporiga.h"
#include "userdialogs.h"

#include <memory>

using namespace kiv::col;

namespace {

// The size part of a title row's style: 10 points, set explicitly.
constexpr int kTitleSizeCode = 100;

// Drops spaces and control characters (codes below 32), so a description made only of these counts
// as empty in the search for a title.
QString WithoutBlanks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c.unicode() >= 32)
            out.append(c);
    }
    return out;
}

bool HasAccountIdOrGroup(const TipoRiga &row)
{
    return row.HasCampo(CashAccounts::Account, CashAccounts::Group, CashAccounts::Gr);
}

// The three flags count as one kind: a run that passes from centre 1 to centre 2 stays one block.
bool IsCostCentreRow(const TipoContiBase &record)
{
    return record.isCostCentre1 || record.isCostCentre2 || record.isCostCentre3;
}

} // namespace

// The upper case matters: PrepareReportSections compares this text with upper-cased descriptions
// to see whether the title already stands in the table.
QString ContCassa::SectionTitleText(int tableId) const
{
    const int code = tableId == kiv::tab::Accounts ? ReportSempliceText::TXT_PATRIMONIO
                                                   : ReportSempliceText::TXT_RISULTATOGESTIONE;
    return ReportSempliceText(code).GetText(Language()).toUpper();
}

// True lets the report go on, with sections found or just set. False leaves the table unchanged:
// there is no table, document or row, or the user declined.
bool ContCassa::PrepareReportSections(KDTabDati *table, bool &ask)
{
    KivCartella *document = GetDocument();
    if (!table || !document || table->GetRowCount() == 0)
        return false;
    if (table->GetRighe().AnyRowHasCampo(Base::Section))
        return true;
    if (ask) {
        // Cleared through the reference before asking, so a caller that passes the same flag for
        // its next table causes no second question.
        ask = false;
        const int answer = kiv::GetUserDialogs().Ask(
            MissingSectionsQuestion().GetText(),
            kiv::UserDialogs::Yes | kiv::UserDialogs::No | kiv::UserDialogs::Cancel,
            kiv::UserDialogs::Yes);
        // Only No declines: the report is asked for, so anything else goes on.
        if (answer == kiv::UserDialogs::No)
            return false;
    }
    StoriaUndo &history = document->GetStoriaUndo();
    // This must come before the rows change, so that the step holds the old contents. The
    // release() call below hands the group over to the history.
    if (history.IsRecording()) {
        auto step = std::make_unique<GruppoUndo>(document,
                                                 ContaText(ContaText::UNDO_MODIFICASEZIONI));
        document->RecordTableForUndo(step.get(), table, false, false);
        // Section is made visible in view 1 below: the undo puts the views back too.
        OperazioneUndo *structure = step->AddOperation(OperazioneUndo::SISTEMA, table);
        structure->SetSavedStructure(table->GetStruttura());
        history.AddGroup(step.release());
    }

    ListaRighe rows = table->GetRighe();
    if (IsCassaSemplice() && table->GetId() == kiv::tab::Accounts) {
        // The plain cash book's one account heads its report; its view stays as it is.
        rows.SetCampo(0, Base::Section, QStringLiteral("*"));
        {
            kiv::TableResetGuard reset(table);
            table->SetRighe(rows);
        }
        document->SetModified(true);
        return true;
    }
    {
        const QString title = SectionTitleText(table->GetId());
        bool inAccounts = false;
        bool inCentres = false;
        bool inSegments = false;
        bool firstBlockDone = false;
        bool anyIdRow = false;
        for (int n = 0; n < rows.GetCount(); ++n) {
            const TipoRiga row = rows.At(n);
            if (!HasAccountIdOrGroup(row))
                continue;
            TipoContiCassa record;
            ReadAccountRow(table, n, row, record);
            bool blockStart = false;
            // The flags name the kind of the open block, and opening one kind closes the other
            // two. Accounts, then centres, then accounts again give three blocks, while a second
            // account in a run opens nothing.
            if (record.isAccount && !inAccounts) {
                inAccounts = true;
                inCentres = inSegments = false;
                blockStart = true;
            } else if (!record.isAccount && IsCostCentreRow(record) && !inCentres) {
                inCentres = true;
                inAccounts = inSegments = false;
                blockStart = true;
            } else if (!record.isAccount && !IsCostCentreRow(record) && record.isSegment &&
                       !inSegments) {
                inSegments = true;
                inAccounts = inCentres = false;
                blockStart = true;
            }
            if (blockStart) {
                const int h = FindBlockTitleRow(table, rows, n);
                if (h < 0 || h >= rows.GetCount()) {
                    if (firstBlockDone) {
                        TipoRiga opener;
                        opener.SetCampo(Base::Section, QStringLiteral("*"));
                        // The current row has moved down by one; without the step the loop would
                        // read it a second time.
                        if (rows.InsertAt(n, opener, true))
                            ++n;
                    } else {
                        // The first block gets the table's own title. If its first account is at
                        // row 0 and a heading and a blank row go in, n moves from 0 to 2, where
                        // that account now stands.
                        n += InsertSectionTitleRow(rows, title);
                        firstBlockDone = true;
                    }
                } else if (firstBlockDone) {
                    rows.SetCampo(h, Base::Section, QStringLiteral("*"));
                } else {
                    // A first title that reads differently stays unmarked, and the section title
                    // goes in at the top of the table.
                    if (rows.At(h).GetCampo(Accounts::Description).toUpper() == title)
                        rows.SetCampo(h, Base::Section, QStringLiteral("*"));
                    else
                        n += InsertSectionTitleRow(rows, title);
                    firstBlockDone = true;
                }
            }
            anyIdRow = true;
        }
        // No block was opened in this case, so only the first described row can be the title
        // already.
        if (!anyIdRow) {
            int described = -1;
            for (int i = 0; i < rows.GetCount() && described < 0; ++i) {
                if (!rows.At(i).GetCampo(Accounts::Description).isEmpty())
                    described = i;
            }
            if (described >= 0 &&
                rows.At(described).GetCampo(Accounts::Description).toUpper() == title)
                rows.SetCampo(described, Base::Section, QStringLiteral("*"));
            else
                InsertSectionTitleRow(rows, title);
        }
    }

    {
        kiv::TableResetGuard reset(table);
        table->SetRighe(rows);
        // Both the structure and the view are copies: the view must be stored in the structure,
        // and the structure set on the table, for the column to show.
        StruTabella structure = table->GetStruttura();
        StruVista view;
        structure.GetView(1, view);
        view.SetColumnVisible(Base::Section, true);
        structure.StoreView(view);
        structure.SetCurrentView(1);
        table->SetStruttura(structure);
    }
    document->SetModified(true);
    return true;
}

// Walks up from row i and returns the highest described row without id or group, or the nearest
// blank one when none is described. With "ASSETS" at row 0, a blank row 1 and the account at row
// 2, row 1 is taken first and row 0 then replaces it. The result is -1 for an index out of range,
// a row of no known kind or no such row above.
int ContCassa::FindBlockTitleRow(KDTabDati *table, const ListaRighe &rows, int i)
{
    if (i < 0 || i >= rows.GetCount())
        return -1;
    TipoContiCassa record;
    ReadAccountRow(table, i, rows.At(i), record);
    const bool centre = IsCostCentreRow(record);
    if (!record.isAccount && !centre && !record.isSegment)
        return -1;
    int result = -1;
    for (int j = i - 1; j >= 0; --j) {
        const TipoRiga &row = rows.At(j);
        const QString d = WithoutBlanks(row.GetCampo(Accounts::Description));
        if (HasAccountIdOrGroup(row)) {
            TipoContiCassa above;
            ReadAccountRow(table, j, row, above);
            // Only a row of another kind ends the walk; one of the same kind is stepped over.
            if ((record.isAccount && !above.isAccount) ||
                (centre && !IsCostCentreRow(above)) || (record.isSegment && !above.isSegment))
                break;
            continue;
        }
        if (!d.isEmpty())
            result = j;
        else if (result < 0)
            result = j;
    }
    return result;
}

// Returns the number of rows inserted at the top, 0 to 2, by which the caller must shift its own
// index. An empty list gets no heading.
int ContCassa::InsertSectionTitleRow(ListaRighe &rows, const QString &title)
{
    if (rows.GetCount() == 0)
        return 0;
    // Copied before the insertion, which puts the heading at row 0. It decides whether a blank row
    // is needed below the heading.
    const TipoRiga first = rows.At(0);
    TipoRiga heading;
    heading.SetCampo(Base::Section, QStringLiteral("*"));
    heading.SetCampo(Accounts::Description, title);
    heading.SetStile(StileRiga::MakeCode(kTitleSizeCode, true, false));
    int count = 0;
    if (rows.InsertAt(0, heading, true))
        ++count;
    if (!first.IsEmpty() && rows.InsertAt(1, TipoRiga(), true))
        ++count;
    return count;
}
