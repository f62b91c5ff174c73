#pragma once

#include "dlgtabbase.h"

class ContaDatiBase;
class ContBase;
class DatiBaseCartella;

// "File and accounting properties" of an accounting: the headers, period and basic currency,
// the options, the company address, the second currency (only for files that keep one), the
// VAT settings (only for files with VAT), the language, the password and the free texts. The
// pages edit copies of the document's base data and of the accounting data, which the window
// applies as one undo step after OK; the document is never touched while the dialog is open.
// The dialog opens on the page stored in the base data when there is such a page. Built on
// the stack and run with exec(); the copies must outlive it. GUI thread only.
class DlgContBaseImpostazioniBase : public DlgTabBase
{
    Q_OBJECT
public:
    // Cash books and income and expense files.
    DlgContBaseImpostazioniBase(DatiBaseCartella &datiBase, ContaDatiBase &datiConta,
                                ContBase *cont, QWidget *parent = nullptr);

    QString GetTitle() override;
    // The page the dialog opened on.
    [[nodiscard]] int GetPaginaIniziale() const { return paginaIniziale; }

protected:
    // The pages in their order; doubleEntry chooses the foreign-currency page.
    void AggiungiPagine(DatiBaseCartella &datiBase, ContaDatiBase &datiConta, ContBase *cont,
                        bool doubleEntry);

    struct DoubleEntry
    {
    };
    DlgContBaseImpostazioniBase(DoubleEntry, QWidget *parent);

private:
    int paginaIniziale = 0;
};

// The same dialog for a double-entry file, whose second currency has the page "Foreign
// currency" with the exchange-rate profit and loss accounts.
class DlgDoppiaBaseImpostazioniBase : public DlgContBaseImpostazioniBase
{
    Q_OBJECT
public:
    DlgDoppiaBaseImpostazioniBase(DatiBaseCartella &datiBase, ContaDatiBase &datiConta,
                                  ContBase *cont, QWidget *parent = nullptr);

    QString GetTitle() override;
};
