#pragma once

#include "iparametrieditor.h"
#include "prospettoparam.h"
#include "singleentryjournal_param.h"

#include <QString>

#include <functional>
#include <memory>

class ContBase;
class DlgTabBase;
class IReportCreator;
class KDTabDati;
class QWidget;

// The accounting report by accounts and periods (composition id "AccountingReport") and the
// enhanced reports, as the accounting windows of the document kinds run them.
//
// The run is installed once (the program installs the report engine at start, see
// accountingreportengine.h); without one the windows keep the report command disabled and a
// run yields no table. Tests install the engine or their own. The run answers the report table of tableId (100 the accounts, 101 the categories of a
// cash book) built on the parameters, owned by the accounting's document; null when the run
// fails. Returns the run installed before.
using AccountingReportRun =
    std::function<KDTabDati *(ContBase &cont, const ProspettoParam &param, int tableId)>;
AccountingReportRun SetAccountingReportRun(AccountingReportRun run);
[[nodiscard]] bool AccountingReportAvailable();
// Null while no run is installed.
KDTabDati *RunAccountingReport(ContBase &cont, const ProspettoParam &param, int tableId);

// The parameters of the accounting report of one accounting and their compositions, edited in
// the report's own option dialog. The accounting logic is not owned and must outlive the
// editor.
class ProspettoEditor : public IParametriEditor
{
public:
    // The dialog on the live parameters, opened on the page shown last; that page is
    // remembered whatever the answer, and what the dialog wrote at once stays after a cancel.
    // True when accepted.
    bool ModificaParametri(QWidget *parent) override;
    // The stored composition in the dialog with the composition page, on fresh parameters.
    // Accepted: the live parameters take them and they are stored under the name typed; a new
    // name replaces the old composition, except the default one, which stays beside the new
    // one. Cancelled: only the page shown last is remembered.
    bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent) override;
    ParametriDlgXML *GetParametri() override { return &m_parametri; }
    [[nodiscard]] const ProspettoParam &GetProspettoParam() const { return m_parametri; }
    // The report table the parameters show; null when the run fails or shows no table.
    virtual KDTabDati *CreaTabella() = 0;

protected:
    explicit ProspettoEditor(ContBase *cont);
    // The report's option dialog on parameters; null without an accounting of the kind.
    [[nodiscard]] virtual std::unique_ptr<DlgTabBase> CreaDialogo(ProspettoParam *parametri,
                                                                  QWidget *parent) = 0;
    // The options the dialog shows for those loaded, as OK on it unchanged writes them,
    // recorded in the store as the options a first run offers.
    void OffriOpzioniDialogo(IPreferiti *store, const ProspettoParam &loaded, QWidget *parent);

    ContBase *m_cont;
    ProspettoParam m_parametri;
};

class DoppiaBaseProspettoEditor final : public ProspettoEditor
{
public:
    explicit DoppiaBaseProspettoEditor(ContBase *cont) : ProspettoEditor(cont) {}
    // The accounts table of the double-entry report.
    KDTabDati *CreaTabella() override;

protected:
    [[nodiscard]] std::unique_ptr<DlgTabBase> CreaDialogo(ProspettoParam *parametri,
                                                          QWidget *parent) override;
};

class ContCassaProspettoEditor final : public ProspettoEditor
{
public:
    explicit ContCassaProspettoEditor(ContBase *cont) : ProspettoEditor(cont) {}
    // The accounts table for tabIdVisibile 100, the categories table for 101, else none.
    KDTabDati *CreaTabella() override;

protected:
    [[nodiscard]] std::unique_ptr<DlgTabBase> CreaDialogo(ProspettoParam *parametri,
                                                          QWidget *parent) override;
};

// The single-entry journal's parameters and their compositions. The accounting logic is not
// owned and must outlive the editor.
class SingleEntryJournalEditor final : public IParametriEditor
{
public:
    explicit SingleEntryJournalEditor(ContBase *cont) : m_cont(cont) {}
    // The stored composition in the journal's dialog with the composition page, on fresh
    // parameters: accepted, they become the editor's and are stored under the name typed (a
    // new name renames the composition, except the default one, which stays); cancelled,
    // only the page shown last is remembered.
    bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent) override;
    ParametriDlgXML *GetParametri() override { return &m_parametri; }
    [[nodiscard]] ContBase *GetContBase() const { return m_cont; }

private:
    ContBase *m_cont;
    SingleEntryJournal_Param m_parametri;
};
