#pragma once

// What a Swiss VAT return put into its report document, read back as plain values: the
// amount cells by their test mark, the error paragraphs, the heading, the period line, the
// footer and the warning. The report tree is walked as the layout engine would.
#include "cssstylesheet.h"
#include "documentnode.h"
#include "resocontoivach.h"
#include "virtualnode.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace ivachtest {

struct Cella
{
    QString text;
    QStringList classes;
};

struct Resoconto
{
    QMap<QString, Cella> cells;  // by data-test-node
    QStringList errors;          // ERROR0, ERROR1 ... in order
    QStringList heading;         // the heading table's cells
    QMap<QString, QString> values;  // data-test-value-* anywhere
    QString period;
    QString footer;
    QStringList warnings;        // texts of paragraphs of class "warnings"
    int bodyChildren = 0;
    int styles = 0;
};

inline void Walk(const Report::BaseNode *node, const std::function<void(const Report::BaseNode *)> &f)
{
    if (!node)
        return;
    f(node);
    for (const Report::BaseNode *child : node->GetChildren())
        Walk(child, f);
}

inline void Read(const Report::BaseNode *node, Resoconto &out)
{
    Walk(node, [&out](const Report::BaseNode *n) {
        const QString mark = n->GetAttribute(QStringLiteral("data-test-node"));
        if (mark.startsWith(QLatin1String("ERROR")))
            out.errors << n->GetText();
        else if (!mark.isEmpty())
            out.cells.insert(mark, {n->GetText(), n->GetClassList()});
        for (const QString &name : n->GetAttributeNames()) {
            if (name.startsWith(QLatin1String("data-test-value-")))
                out.values.insert(name.mid(16), n->GetAttribute(name));
        }
        if (n->GetClassList().contains(QLatin1String("period")))
            out.period = n->GetText();
        if (n->GetClassList().contains(QLatin1String("warnings")))
            out.warnings << n->GetText();
    });
}

// Runs the plug-in over the bytes (none when null) into a fresh document.
inline Resoconto Run(ResocontoIvaChBase &plugin, QByteArray *bytes)
{
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    const int before = sheet.GetRuleCount();
    plugin.SetDatiXml(bytes);
    plugin.Esegui(&document, &sheet, QSizeF(595, 842), QMarginsF());
    Resoconto out;
    out.styles = sheet.GetRuleCount() - before;
    Read(&document, out);
    Walk(document.GetHeader(), [&out](const Report::BaseNode *n) {
        if (n->GetTag() == QLatin1String("td"))
            out.heading << n->GetText();
    });
    Read(document.GetHeader(), out);
    Walk(document.GetFooter(), [&out](const Report::BaseNode *n) {
        if (n->GetTag() == QLatin1String("p"))
            out.footer = n->GetText();
    });
    out.bodyChildren = document.GetChildren().size();
    return out;
}

} // namespace ivachtest
