/*
 * Turns the rows of a table into a tree of report items, and that tree into report nodes.
 * CreaItems walks the rows once from top to bottom, asks CreaParametri what each row is and
 * CreaItem for the matching item, and hangs it under the element that is open at that point.
 * CreaReport works on the finished tree, so it has to come after CreaItems.
 */
#include "reportsezioni.h"

#include "basenode.h"
#include "kdtabdati.h"
#include "listarighe.h"
#include "parametrireport.h"
#include "reportitembase.h"
#include "tiporiga.h"

#include <QVector>

#include <memory>

using Report::BaseNode;

ReportSezioni::ReportSezioni(int typeColumn, int flagsColumn)
    : m_colonnaTipo(typeColumn), m_colonnaFlags(flagsColumn)
{
}

ReportSezioni::~ReportSezioni() = default;

IReportItem *ReportSezioni::CreaItem(int row, ParametriReport *parameters, IReportItem *parent)
{
    IReportDati *dati = parent ? parent->GetDati() : nullptr;
    if (!parameters)
        return new ReportItemSezione(dati, row, nullptr, parent);
    const TriStateInt type = parameters->GetTipo();
    // Types 4 to 6 are the three heading depths that CreaItems nests; any other type that is set
    // becomes a section.
    if (type.IsSet() && type.value >= 4 && type.value <= 6)
        return new ReportItemTitolo(dati, row, parameters, parent);
    if (type.IsSet())
        return new ReportItemSezione(dati, row, parameters, parent);
    return new ReportItemRiga(dati, row, parameters, parent);
}

// The caller owns the result. A null result makes CreaItems drop the row.
ParametriReport *ReportSezioni::CreaParametri(const TipoRiga &row, int index)
{
    Q_UNUSED(index)
    return new ParametriReport(row.GetCampo(m_colonnaFlags), row.GetCampo(m_colonnaTipo));
}

bool ReportSezioni::CreaItems(const KDTabDati *table, IReportItem *root)
{
    if (!table || !root)
        return false;
    // The path of open elements: entry 0 is the root and stays, the last entry receives the next
    // item.
    QVector<IReportItem *> stack{root};
    // A heading or section goes under the nearest heading (or the root), never under a
    // section: that would print it as one of the section's rows.
    const auto popToTitle = [&stack]() {
        while (stack.size() > 1 && stack.last()->GetTipoItem() != 1)
            stack.removeLast();
    };
    // With the root, a "*" heading and a section open, a "**" row calls popTo(2): the section goes
    // and the new heading lands under the "*" one. With only the root and a section open there are
    // already two entries, so it is popToTitle that removes the section.
    const auto popTo = [&stack, &popToTitle](int entries) {
        while (stack.size() > entries)
            stack.removeLast();
        popToTitle();
    };
    bool skipping = false;
    bool firstTitle = true;
    const ListaRighe &rows = table->GetRighe();
    const int count = rows.GetCount();
    for (int i = 0; i < count; ++i) {
        const TipoRiga &row = rows.At(i);
        if (root->GetNumeroItems() == 0 && row.IsEmpty())
            continue;
        std::unique_ptr<ParametriReport> parameters(CreaParametri(row, i));
        if (!parameters)
            continue;
        if (parameters->HasTipo()) {
            skipping = false;
            const int type = parameters->GetTipo().value;
            switch (type) {
            // A hidden row makes no item, and the rows without type after it are skipped until the
            // next row that has one.
            case 2:
                popToTitle();
                skipping = true;
                continue;
            case 4:
                popTo(1);
                break;
            case 5:
                popTo(2);
                break;
            case 6:
                popTo(3);
                break;
            default:
                // Notes, any other text, and the sections the double-entry parameters number
                // beyond the headings.
                popToTitle();
                break;
            }
            // release() empties the local pointer, which is why the type was copied first. When no
            // item comes back, the stack stays at the heading above and takes the following rows.
            IReportItem *item = CreaItem(i, parameters.release(), stack.last());
            if (!item)
                continue;
            if (type == 4) {
                if (!firstTitle)
                    item->GetParametri()->GetParametriBase()->SetNuovaPagina(TriStateBool(true));
                firstTitle = false;
            }
            stack.last()->AddItem(item);
            stack.append(item);
            continue;
        }
        if (skipping)
            continue;
        // Rows directly below a heading need a section to hold them. Empty rows do not open one.
        if (stack.last()->GetTipoItem() == 1 && !row.IsEmpty()) {
            if (IReportItem *section = CreaItem(-1, nullptr, stack.last())) {
                stack.last()->AddItem(section);
                stack.append(section);
            }
        }
        if (IReportItem *item = CreaItem(i, parameters.release(), stack.last()))
            stack.last()->AddItem(item);
    }
    return true;
}

bool ReportSezioni::CreaReport(BaseNode *parent, IReportItem *root)
{
    if (!root)
        return true;
    int counter = 0;
    for (int i = 0; i < root->GetNumeroItems(); ++i) {
        IReportItem *item = root->GetItem(i);
        if (!item->IsVisibile())
            continue;
        if (BaseNode *node = item->CreaNodo(parent, 0)) {
            node->SetTestSection(QString::number(counter));
            const ParametriReport *parameters = item->GetParametri();
            if (!parameters->GetNuovaPagina().value && parameters->GetLivelloTitolo() == 1 &&
                counter > 0)
                node->AddClass(QStringLiteral("sectionAddSpaces"));
        }
        // Hidden items take no number, but a visible item without a node still does: if the second
        // of three visible items gives none, the nodes are numbered 0 and 2.
        ++counter;
    }
    return true;
}

void ReportSezioni::RaccogliItems(IReportItem *item, int type, QList<IReportItem *> &list)
{
    if (!item)
        return;
    // The tree is shallow (headings, sections, rows), but a plain stack costs nothing.
    QVector<IReportItem *> pending{item};
    while (!pending.isEmpty()) {
        IReportItem *current = pending.takeLast();
        const TriStateInt own = current->GetParametri()->GetTipo();
        if (own.IsSet() && own.value == type)
            list.append(current);
        // Pushed in reverse so that the first child is taken first, which keeps the list in tree
        // order.
        for (int i = current->GetNumeroItems() - 1; i >= 0; --i)
            pending.append(current->GetItem(i));
    }
}
