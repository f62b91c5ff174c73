/*
 * Adds section codes to a chart of accounts that has none, once the user agrees.
 * AddMissingSections works on a copy of the rows: AssignSectionsFromGroups walks it from the
 * bottom up and gives text rows a code taken from the data rows below them, calling
 * InsertSideTitle where a balance or income heading may be due. CleanSections then walks the copy
 * from the top down and drops repeated codes, so it has to run second. The table, the undo history
 * and the modified flag are touched only when the copy ends up different.
 */
#include "contbase.h"

#include "columnids.h"
#include "contatext.h"
#include "gruppoundo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "stileriga.h"
#include "storiaundo.h"
#include "strutturapianoconti.h"
#include "tiporiga.h"
#include "userdialogs.h"

#include <memory>

using namespace kiv::col;

namespace {

// An entry of the double-entry catalogues, which live above this library: the same context,
// key and source text, so it translates and compares as the catalogue's own entry does.
MsgBase DoubleEntryCatalogueEntry(const char *context, const char *key, const char *source)
{
    MsgBase entry;
    entry.context = context;
    entry.msgId = key;
    entry.sourceText = source;
    return entry;
}

// Blank: nothing left after removing every space and every control character.
bool IsBlankText(const QString &text)
{
    // A tab (9) is below 32 and counts as blank, while a no-break space (160) counts as text. An
    // empty string is blank.
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c.unicode() >= 32)
            return false;
    }
    return true;
}

bool IsChartDataRow(const TipoRiga &row)
{
    return row.HasCampo(Accounts::Account, Accounts::Group, Accounts::Gr) ||
           row.HasCampo(Accounts::BClass);
}

// Of the rows already in the chart, only these are given a code by AssignSectionsFromGroups.
bool IsChartTextRow(const TipoRiga &row)
{
    return !IsBlankText(row.GetCampo(Accounts::Description)) && !IsChartDataRow(row);
}

// Classes 1 and 2 form one side, 3 and 4 the other; InsertSideTitle adds a heading only where the
// side changes.
bool IsBalanceClass(const QString &c)
{
    return c == QLatin1String("1") || c == QLatin1String("2");
}

bool IsIncomeClass(const QString &c)
{
    return c == QLatin1String("3") || c == QLatin1String("4");
}

} // namespace

MsgBase ContBase::MissingSectionsQuestion()
{
    return DoubleEntryCatalogueEntry(
        "DoppiaMsg", "MANCANO_SEZIONI_AGGIUNGI",
        "No sections in accounting plan. \nDo you want to have it automatically added?");
}

MsgBase ContBase::SideHeadingText(bool incomeStatement)
{
    return incomeStatement
               ? DoubleEntryCatalogueEntry("DoppiaText", "TXT_CONTOECONOMICO", "Income statement")
               : DoubleEntryCatalogueEntry("DoppiaText", "TXT_BILANCIO", "Balance");
}

// Returns true only when changed rows were stored. A missing document or table, a single row that
// already has a section, an answer other than Yes and an unchanged result all return false and
// leave the table as it was.
bool ContBase::AddMissingSections()
{
    KivCartella *document = GetDocument();
    if (!document || !m_tabConti || m_tabConti->GetRighe().AnyRowHasCampo(Base::Section))
        return false;
    const int answer = kiv::GetUserDialogs().Ask(
        MissingSectionsQuestion().GetText(),
        kiv::UserDialogs::Yes | kiv::UserDialogs::No | kiv::UserDialogs::Cancel,
        kiv::UserDialogs::Yes);
    if (answer != kiv::UserDialogs::Yes)
        return false;
    // The passes work on a copy, so that the result can be compared with the table and the table
    // still holds its old rows when the undo step is recorded.
    ListaRighe rows = m_tabConti->GetRighe();
    AssignSectionsFromGroups(rows);
    CleanSections(rows);
    // A chart without heading rows takes no section: nothing is recorded, nothing is marked
    // for saving, and the caller is not told sections were added.
    if (rows == m_tabConti->GetRighe())
        return false;
    StoriaUndo &history = document->GetStoriaUndo();
    if (history.IsRecording()) {
        auto step = std::make_unique<GruppoUndo>(document,
                                                 ContaText(ContaText::UNDO_MODIFICASEZIONI));
        // Has to come before SetRighe, while the table still holds the rows that an undo must
        // bring back.
        document->RecordTableForUndo(step.get(), m_tabConti, false, false);
        history.AddGroup(step.release());
    }
    m_tabConti->SetRighe(rows);
    m_tabConti->NotifyViewColumnDataChanged(Base::Section);
    // Changed rows must be offered for saving whoever asked for the sections.
    document->SetModified(true);
    return true;
}

// Goes from the last row to the first, so that data rows are met before the text row above them.
// pending carries the code found on the way up until a text row takes it: with a text row over
// accounts of class 1, the accounts set pending to 1 and the text row receives 1, provided it
// stands at or above topRow. Rows are inserted only below i, so the indexes still to be visited do
// not move.
void ContBase::AssignSectionsFromGroups(ListaRighe &rows) const
{
    StrutturaPianoConti structure(Accounts::Group, Accounts::Gr, Accounts::BClass,
                                  Accounts::Account);
    structure.BuildChartStructure(rows);
    const QVector<int> top = structure.GetListaGruppi();
    // With no group, -1 makes the test i <= topRow fail for every row, so all text rows are marked
    // with an asterisk.
    const int topRow = top.isEmpty() ? -1 : top.constFirst();

    QString given;   // the code last given to a text row
    QString pending; // the code the next text row above takes
    QString side;    // the class whose side heading is still to be put in
    bool fromClass = false;
    for (int i = rows.GetCount() - 1; i >= 0; --i) {
        const TipoRiga &row = rows.At(i);
        if (IsChartTextRow(row)) {
            if (!pending.isEmpty() && i <= topRow) {
                rows.SetCampo(i, Base::Section, pending);
                given = pending;
                // Only a code read from a class can call for a side heading; the fallback code 01
                // leaves side empty.
                side = fromClass ? pending : QString();
                pending.clear();
                fromClass = false;
            } else {
                rows.SetCampo(i, Base::Section, QStringLiteral("*"));
                if (given.isEmpty()) {
                    // A heading without a code below it gets a row that opens its section.
                    TipoRiga opener;
                    // A single digit is padded, so a pending 1 opens its section as 01; a longer
                    // code is used unchanged.
                    opener.SetCampo(Base::Section, pending.size() == 1   ? QLatin1Char('0') + pending
                                                   : pending.isEmpty() ? QStringLiteral("01")
                                                                       : pending);
                    rows.InsertAt(i + 1, opener, true);
                }
                // An asterisk row starts over. Clearing side means that the section below gets no
                // inserted side heading, since this row already stands above it.
                given.clear();
                side.clear();
                pending.clear();
            }
            continue;
        }
        const QString bClass = row.GetCampo(Accounts::BClass);
        // The first data row above a section coded from a class marks where the previous block
        // ends, so a side heading belongs right below it. side is cleared whether or not a heading
        // was inserted, so the question is put once per section.
        if (pending.isEmpty() && !side.isEmpty() && IsChartDataRow(row)) {
            InsertSideTitle(rows, side, given, i);
            side.clear();
            pending.clear();
        } else if (pending.isEmpty()) {
            if (!bClass.isEmpty()) {
                pending = bClass;
                fromClass = true;
            } else if (row.HasCampo(Accounts::Gr)) {
                // 01 is provisional: a class met further up replaces it, while a pending class is
                // kept until a text row uses it.
                pending = QStringLiteral("01");
                fromClass = false;
            }
        } else if (!fromClass && !bClass.isEmpty()) {
            pending = bClass;
            fromClass = true;
        }
    }
    // Handles a section still waiting for its side heading when the walk reaches the top; with
    // side empty the call changes nothing.
    InsertSideTitle(rows, side, given, 0);
}

// Compares side with the nearest class at or above row and inserts a heading only when the two lie
// on different sides. Side 3 under class 2 gets the income heading, side 1 with no class above
// gets the balance heading, and side 2 under class 1 gets none.
void ContBase::InsertSideTitle(ListaRighe &rows, const QString &side, QString &given,
                               int row) const
{
    QString above;
    for (int i = qMin(row, rows.GetCount() - 1); i >= 0; --i) {
        above = rows.At(i).GetCampo(Accounts::BClass);
        if (!above.isEmpty())
            break;
    }
    bool income = false;
    if (IsIncomeClass(side) && !IsIncomeClass(above))
        income = true;
    else if (!(IsBalanceClass(side) && !IsBalanceClass(above)))
        return;
    TipoRiga heading;
    heading.SetCampo(Base::Section, QStringLiteral("*"));
    heading.SetCampo(Accounts::Description, SideHeadingText(income).GetText(Language()));
    heading.SetStile(StileRiga::DefaultCode());
    // The blank row goes in first, so the heading lands at row + 2, directly above what used to be
    // row + 1.
    rows.InsertAt(row + 1, TipoRiga(), true);
    rows.InsertAt(row + 2, heading, true);
    // With given empty, an asterisk row further up inserts an opener row of its own, unless
    // another text row takes a code first.
    given.clear();
}

// For each coded row k the inner loop looks down for the row that settles whether k keeps its
// code: a coded row without text, or a row with a class. Of two asterisk rows above the same class
// 1 accounts, the first keeps its mark and the second loses it. Income classes are tracked
// separately, and codes 1 to 4 are each kept at their first occurrence.
void ContBase::CleanSections(ListaRighe &rows) const
{
    QString current;
    bool headingBeforeBalance = false;
    bool headingBeforeIncome = false;
    bool seen[4] = {false, false, false, false};
    bool headingTextMoved = false;
    int k = 0;
    while (k < rows.GetCount()) {
        const QString s0 = rows.At(k).GetCampo(Base::Section);
        if (s0.isEmpty()) {
            ++k;
            continue;
        }
        int next = k + 1;
        for (int j = k + 1; j < rows.GetCount(); ++j) {
            const TipoRiga &row = rows.At(j);
            const QString b = row.GetCampo(Accounts::BClass);
            QString s = row.GetCampo(Base::Section);
            const QString d = row.GetCampo(Accounts::Description);
            // Rows that directly follow with the same code lose it. A row with another code, or
            // with none, replaces current and so ends the run.
            if (!current.isEmpty()) {
                if (s == current) {
                    // A repeated code goes; the row is no section's row any more.
                    rows.RemoveCampoAt(j, Base::Section);
                    s.clear();
                } else {
                    current = s;
                }
            }
            if (!s.isEmpty() && IsBlankText(d)) {
                // The section's row has no text: the heading's text moves down to it.
                rows.SetCampo(j, Accounts::Description, rows.At(k).GetCampo(Accounts::Description));
                rows.RemoveCampoAt(k, Accounts::Description);
                current = s;
                // The first asterisk row whose text moved down keeps its mark; later ones lose it,
                // as does one whose text went to another asterisk row.
                if (s0 == QLatin1String("*")) {
                    if (headingTextMoved || s == QLatin1String("*"))
                        rows.RemoveCampoAt(k, Base::Section);
                    else
                        headingTextMoved = true;
                }
                // Row j now has its text and code settled, so the outer loop goes on after it.
                next = j + 1;
                break;
            }
            if (b.isEmpty())
                continue;
            bool decided = true;
            if (s0 == QLatin1String("*") && (IsBalanceClass(b) || IsIncomeClass(b))) {
                bool &flag = IsBalanceClass(b) ? headingBeforeBalance : headingBeforeIncome;
                if (flag) {
                    rows.RemoveCampoAt(k, Base::Section);
                } else {
                    flag = true;
                    current = QStringLiteral("*");
                }
            } else if (s0.size() == 1 && s0.at(0) >= QLatin1Char('1') &&
                       s0.at(0) <= QLatin1Char('4')) {
                // Codes 1 to 4 map to the indexes 0 to 3.
                bool &flag = seen[s0.at(0).unicode() - '1'];
                if (flag) {
                    rows.RemoveCampoAt(k, Base::Section);
                } else {
                    flag = true;
                    current = s0;
                }
            } else {
                // A code such as 01, or an asterisk over a class outside 1 to 4, is not settled by
                // this row, so the search goes on downwards.
                decided = false;
            }
            if (decided)
                break;
        }
        k = next;
    }
}
