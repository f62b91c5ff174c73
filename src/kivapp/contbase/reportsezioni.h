#pragma once

#include <QList>

class IReportItem;
class KDTabDati;
class ParametriReport;
class TipoRiga;

namespace Report {
class BaseNode;
} // namespace Report

// Builds the tree of an enhanced report from a table shaped like the chart of accounts (one
// row per heading, group, account or text line) and writes it as report nodes. The type
// column says what a row is ("*", "**", "***" headings, "#" notes, "#X" hidden, any other
// text a section); the flags column holds each row's own options for this report. The
// concrete reports derive from it and make their own items and default sections. GUI thread
// only.
class ReportSezioni
{
public:
    ReportSezioni(int typeColumn, int flagsColumn);
    virtual ~ReportSezioni();
    ReportSezioni(const ReportSezioni &) = delete;
    ReportSezioni &operator=(const ReportSezioni &) = delete;

    // The item of a row, under parent (whose provider it takes): a heading for "*", "**",
    // "***", a section for any other type, a row without type. Takes over the parameters.
    // Without parameters (the builder's default section) a section with empty ones.
    virtual IReportItem *CreaItem(int row, ParametriReport *parameters, IReportItem *parent);
    // New parameters from the row's flags and type texts.
    virtual ParametriReport *CreaParametri(const TipoRiga &row, int index);
    // The tree of the table's rows under root; false without table or root.
    virtual bool CreaItems(const KDTabDati *table, IReportItem *root);
    // The output of every visible child of root under parent, numbered in order.
    virtual bool CreaReport(Report::BaseNode *parent, IReportItem *root);

    // Appends every item of the subtree whose parameters have the type, item before children.
    static void RaccogliItems(IReportItem *item, int type, QList<IReportItem *> &list);

    [[nodiscard]] int GetColonnaTipo() const { return m_colonnaTipo; }
    [[nodiscard]] int GetColonnaFlags() const { return m_colonnaFlags; }

private:
    int m_colonnaTipo;
    int m_colonnaFlags;
};
