/*
 * Prepares the options of the enhanced balance sheet, lets the user edit them and has the builder
 * compute and print the report. Each way in, whether loading, editing or resetting, first fills
 * the texts and column headers from the accounting, so that a composition read afterwards can
 * replace them. The builder holds the address of the options and therefore sees their current
 * values at each build.
 */
#include "doppiabasestampacreator.h"

#include "appglobals.h"
#include "cdate.h"
#include "contdoppia.h"
#include "cssstylesheet.h"
#include "cstringw.h"
#include "dlgdoppiabasestampa.h"
#include "documentnode.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "savedbookguard.h"
#include "stampabilancio.h"

DoppiaBaseStampaCreator::DoppiaBaseStampaCreator(ContDoppia *document, KivCartella *file)
    : m_document(document), m_file(file), m_opzioni(file),
      m_builder(std::make_unique<StampaBilancio>(document, &m_opzioni))
{
}

DoppiaBaseStampaCreator::~DoppiaBaseStampaCreator() = default;

// The caller must have checked the accounting. Stored texts win and end the method; the headers
// are made from dates only when there are none.
void DoppiaBaseStampaCreator::PreparaOpzioni()
{
    const ContCampo &testi = m_document->Testi();
    if (testi.count() > 0) {
        m_opzioni.ccTesti = testi;
        m_opzioni.LeggiDaContCampo(m_document->Variabili(), 0);
        return;
    }
    const ContaDatiBase &dati = m_document->GetDatiBaseConta();
    CStringW closing(dati.DataFine);
    (void)closing.ConvSNumToDate();
    m_opzioni.csInt_CurrentBil = closing;
    CStringW opening(dati.DataInizio);
    (void)opening.ConvSNumToDate();
    m_opzioni.csInt_PrecBil = opening;
    // An accounting that opens and closes in 2024 gets "2024" for the current column and "2023"
    // for the preceding one. Without a positive closing year the current header is emptied;
    // without a positive opening year the preceding one keeps its value.
    const int closingYear = CDate::GetAnno(dati.DataFine);
    m_opzioni.csInt_CurrentCE = closingYear > 0 ? QString::number(closingYear) : QString();
    const int openingYear = CDate::GetAnno(dati.DataInizio);
    if (openingYear > 0)
        m_opzioni.csInt_PrecCE = QString::number(openingYear - 1);
}

void DoppiaBaseStampaCreator::ReimpostaParametri()
{
    // The defaults come first, as they would otherwise wipe the texts just prepared.
    IReportCreator::ReimpostaParametri();
    if (m_document)
        PreparaOpzioni();
}

bool DoppiaBaseStampaCreator::CaricaPreferito(IPreferiti *store, const QString &name)
{
    // Shown without its dialog the report starts from the same texts and headers as with it;
    // a stored composition then replaces them.
    if (m_document)
        PreparaOpzioni();
    return IReportCreator::CaricaPreferito(store, name);
}

bool DoppiaBaseStampaCreator::ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent)
{
    if (!m_document || !store)
        return false;
    PreparaOpzioni();
    ContDoppia *document = m_document;
    ReportBilancioOpzioni *opzioni = &m_opzioni;
    const bool accepted = ModificaPreferitoComune(
        store, name, m_opzioni,
        [document, opzioni](QWidget *owner) -> std::unique_ptr<DlgBase> {
            // The dialog edits the creator's own options, not a copy.
            return std::make_unique<DlgDoppiabaseStampa>(document, opzioni, owner);
        },
        parent);
    if (accepted)
        nomePreferito = name;
    return accepted;
}

bool DoppiaBaseStampaCreator::CreaReport(Report::DocumentNode *output,
                                         Report::CssStyleSheet *styleSheet, const QSizeF &,
                                         const QMarginsF &margins)
{
    if (!m_document || !output || !styleSheet)
        return false;
    // The computation fills the chart's period columns and the print empties them again: a
    // saved book stays unmodified.
    SavedBookGuard saved(m_file);
    // The guard lives until the function returns, so it spans both the computation and the print
    // that empties the columns.
    m_builder->Calcola();
    if (m_builder->VerificaSerie()) {
        if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
            messages->SetMsgDisplay(true);
            for (const MsgBase &message : m_builder->GetMessaggi())
                messages->AddMsg(message, m_file);
        }
    }
    return m_builder->Stampa(output, styleSheet,
                             {margins.left(), margins.top(), margins.right(), margins.bottom()});
}

QString DoppiaBaseStampaCreator::GetTitoloReport()
{
    return TitoloDocumento(m_file, m_opzioni.csDescrizioneParametri);
}
