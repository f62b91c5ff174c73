/*
 * Builds the flat-rate report dialog from a page of rates and a page for the period, both working
 * on the one record passed in. The four public lock methods each pass a figure constant through
 * Disabilita to the rates page, which uses it as a row index. The order of those constants
 * therefore has to agree with the row table of that page.
 */
#include "dlgivachasaldo.h"

#include "contexthelp.h"
#include "ireportplugin.h"
#include "resocontoivachasaldo2011.h"
#include "resocontoivachasaldoparam.h"
#include "tabivachasaldo.h"
#include "tabselezionaperiodo.h"

#include <QCoreApplication>

DlgIvaChASaldo::DlgIvaChASaldo(IReportPlugin *plugin, ResocontoIvaChASaldoParam *parameters,
                               const DatiSelezionaPeriodo &bounds, QWidget *parent)
    : DlgTabBase(parent), m_plugin(plugin)
{
    setObjectName(QStringLiteral("DlgIvaChASaldo"));
    setWindowTitle(GetTitle());
    m_tabAliquote = new TabIvaChASaldo(parameters, this);
    AddTabUsingTitle(m_tabAliquote);
    // Without a record the period page gets a null pointer, since the address of a member must not
    // be formed from a null record.
    m_tabPeriodo =
        new TabSelezionaPeriodo(parameters ? &parameters->periodo : nullptr, bounds, this);
    AddTabUsingTitle(m_tabPeriodo);
}

DlgIvaChASaldo::~DlgIvaChASaldo() = default;

QString DlgIvaChASaldo::GetTitle()
{
    return QCoreApplication::translate("DlgIvaChASaldo",
                                       "Swiss VAT tax report - flat tax rate method");
}

void DlgIvaChASaldo::Disabilita(int figura)
{
    // The QPointer turns null by itself once the page is deleted.
    if (m_tabAliquote)
        m_tabAliquote->DisabilitaAliquota(figura);
}

void DlgIvaChASaldo::DisabilitaAliquota1()
{
    Disabilita(ResocontoIvaChASaldo2011::Figura321);
}

void DlgIvaChASaldo::DisabilitaAliquota2()
{
    Disabilita(ResocontoIvaChASaldo2011::Figura331);
}

void DlgIvaChASaldo::DisabilitaAliquota1_2010()
{
    Disabilita(ResocontoIvaChASaldo2011::Figura320);
}

void DlgIvaChASaldo::DisabilitaAliquota2_2010()
{
    Disabilita(ResocontoIvaChASaldo2011::Figura330);
}

void DlgIvaChASaldo::helpRequested()
{
    if (m_plugin)
        OpenHelpTopic(m_plugin->GetId());
}
