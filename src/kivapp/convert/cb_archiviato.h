#pragma once

#include "archiviato.h"
#include "cb_archiviato_parametri.h"

#include <QSizeF>
#include <QString>

#include <functional>

class ContBase;
class QTextStream;
namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// The archive of a whole accounting in one output file and one run: the enhanced balance
// sheets (PDF only), the tables switched on in their chosen views, the accounts and
// categories by periods, the VAT report of every VAT period, one account card per account
// and the file information, as its CB_ArchiviaTo_parametri say. Every table and block goes
// into its own pending text and the device is written only at the end, so a cancelled or
// failed run writes nothing. The Transactions carry the account-card columns while they are
// written and get their own definitions back afterwards, whatever the outcome. The document
// keeps the recomputed VAT report, the last account cards and the rebuilt file information.
// One run per object; GUI thread only.
class CB_ArchiviaTo : public ArchiviaTo
{
public:
    // Builds the enhanced balance sheet of the accounting with the named composition (the
    // store keeps its parameters when it lacks the name) into an empty report and style
    // sheet for pages of the given size; false when nothing was built.
    using CreaReportBilancio =
        std::function<bool(ContBase &accounting, const QString &composition,
                           Report::DocumentNode *report, Report::CssStyleSheet *styleSheet,
                           const QSizeF &pageSize)>;

    CB_ArchiviaTo(KivCartella *document, int formato);
    ~CB_ArchiviaTo() override;

    bool EseguiExport(QIODevice &device) override;
    [[nodiscard]] bool DaEsportare(const KDTabDati *table) const override;
    // The progress steps the run adds: the file information, every item and the blocks on.
    [[nodiscard]] int IncludiStat() const override;

    [[nodiscard]] virtual int GetVistaTabella(const KDTabDati *table) const;
    // The number of the table's view named by the item's choice; 0, the base view, when
    // there is no such item, choice or view.
    [[nodiscard]] virtual int GetVistaElemento(int itemId, const KDTabDati *table) const;
    [[nodiscard]] virtual bool IsElementoIncluso(int itemId) const;

    [[nodiscard]] CB_ArchiviaTo_parametri *GetParametri() const;
    [[nodiscard]] ContBase *GetContBase() const;

    // The builder of the enhanced balance sheets; returns the one it replaces. Without one
    // the archive writes no balance sheet.
    static CreaReportBilancio SetCreaReportBilancio(CreaReportBilancio creator);

private:
    bool Passi(QIODevice &device);
    // A progress step; false once the user cancelled.
    bool Passo(const QString &text = QString());
    void ScriviBilancio(int itemId);
    bool ScriviPeriodi(QTextStream &out);
    bool ScriviIvaPeriodi(QTextStream &out);
    bool ScriviSchede(QTextStream &out);
    bool ScriviInBuffer(KDTabDati *table, int viewId);
};
