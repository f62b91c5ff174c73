/*
 * Moves an accounting on to its next year and copies settings and stored compositions from one
 * accounting to another. GetPreferiti opens the store for one composition name on the document,
 * and ResetCompositionPeriods goes through two such stores to clear their periods.
 * UpdateCompositionsForNewYear shifts the dates, the year in the texts and the budget rows, and
 * calls that reset last. CopyPreferitiFrom works on two levels: the fields of m_datiBase, and the
 * PREFERITI rows of the system table, which it merges key by key and then tidies through
 * IPreferiti.
 */
#include "contbase.h"

#include "apptext.h"
#include "cdate.h"
#include "columnids.h"
#include "cstringw.h"
#include "datibasecartella.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "langmoduleinfo.h"
#include "listarighe.h"
#include "prospettoparam.h"
#include "riassuntoiva_parametri.h"

using namespace kiv::col;

// The name alone selects the store; the chain below only finds a title for it. A name outside the
// chain still gets a store, with an empty title.
IPreferiti ContBase::GetPreferiti(const QString &name)
{
    LangModuleInfo *language = Language();
    // With no language module the source text itself becomes the title, so a null language is
    // allowed here.
    const auto translated = [language](const char *text) {
        return language ? language->Translate("ContBase", text) : QString::fromLatin1(text);
    };
    const QString exportText = AppText(AppText::ARCHIVIA).GetText(language);
    QString title;
    if (name == QLatin1String("SingleEntryJournal"))
        title = translated(QT_TRANSLATE_NOOP("ContBase", "Single entry journal"));
    else if (name == QLatin1String("AccountingReport") || name == QLatin1String("RiassuntoIva"))
        title = translated(QT_TRANSLATE_NOOP("ContBase", "Report"));
    else if (name == QLatin1String("ArchiviaExcel"))
        title = exportText + QStringLiteral("Excel");
    else if (name == QLatin1String("ArchiviaPdf"))
        title = exportText + QStringLiteral("Pdf");
    else if (name == QLatin1String("ArchiviaXml"))
        title = exportText + QStringLiteral("Xml");
    else if (name == QLatin1String("ArchiviaHtml"))
        title = QStringLiteral("Html");
    return IPreferiti(GetDocument(), name, title);
}

// Each call adds one more year to whatever the document holds, so calling it twice for the same
// change would move everything by two years.
void ContBase::UpdateCompositionsForNewYear()
{
    KivCartella *document = GetDocument();
    if (!document)
        return;
    // The year is read before the dates move, because the texts still carry the old one: an end
    // date beginning with 2024 gives 2024 to look for and 2025 to put in. A date shorter than four
    // characters counts as year 0.
    const QString endDate = m_datiBase.DataFine;
    const int year = endDate.size() >= 4 ? endDate.left(4).toInt() : 0;
    if (!m_datiBase.DataInizio.isEmpty())
        m_datiBase.DataInizio = CDate::AggiungiAnni(m_datiBase.DataInizio, 1);
    if (!m_datiBase.DataFine.isEmpty())
        m_datiBase.DataFine = CDate::AggiungiAnni(m_datiBase.DataFine, 1);

    // Without a year in the end date there is nothing to move on: replacing "0" by "1"
    // would change any number of the texts.
    if (year > 0) {
        const QString from = QString::number(year);
        const QString to = QString::number(year + 1);
        DatiBaseCartella data = document->GetDatiBase();
        const QString title = CStringW::ReplaceFirst(data.intestazione1, from, to);
        const QString subtitle = CStringW::ReplaceFirst(data.intestazione2, from, to);
        // The basic data is a local copy, so new headings take effect only through SetDatiBase;
        // when neither heading held the year, the document is left untouched.
        if (title != data.intestazione1 || subtitle != data.intestazione2) {
            data.intestazione1 = title;
            data.intestazione2 = subtitle;
            document->SetDatiBase(data, nullptr);
        }
        // Zero both starts the walk and ends it. SetString rewrites only the column the walk has
        // just returned, so no column is added while walking.
        for (int column = m_testi.GetNextColonna(0); column != 0;
             column = m_testi.GetNextColonna(column)) {
            QString text;
            m_testi.GetString(column, text);
            const QString changed = CStringW::ReplaceFirst(text, from, to);
            if (changed != text)
                m_testi.SetString(column, changed);
        }
    }

    if (m_tabBudget) {
        // The dates are changed in a copy of the rows and given back in one SetRighe. Empty dates
        // stay empty, so a budget row without an end does not gain one.
        ListaRighe rows = m_tabBudget->GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i) {
            for (const int column : {Transactions::Date, Budget::DateEnd}) {
                const QString date = rows.At(i).GetCampo(column);
                if (!date.isEmpty())
                    rows.SetCampo(i, column, CDate::AggiungiAnni(date, 1));
            }
        }
        m_tabBudget->SetRighe(rows);
    }
    // The memorized transactions are replaced by an empty list, whether or not a year was found
    // above.
    if (m_tabMovimenti)
        m_tabMovimenti->SetRigheMemorizzate(ListaRighe());
    ResetCompositionPeriods();
}

void ContBase::ResetCompositionPeriods()
{
    // A period chosen for last year would select nothing in the new one: the document's own
    // account-card parameters and journal period start unset, like every stored composition.
    m_datiBase.schedaContoTutte.periodo.Reset();
    m_datiBase.periodoGiornale.Reset();
    IPreferiti vat = GetPreferiti(QStringLiteral("RiassuntoIva"));
    // Each composition is loaded, loses its period and is stored under its own name, so its other
    // parameters survive. One that cannot be read is skipped and stays as it was.
    for (const QString &name : vat.GetListaPreferiti()) {
        RiassuntoIva_Parametri params;
        if (!vat.GetParametriPreferito(name, params))
            continue;
        params.periodo.Reset();
        vat.SalvaPreferito(name, params);
    }
    // The store is saved once, after the loop has put all changed compositions back.
    vat.Salva(false);
    // Reports need a loop of their own: their parameter type differs and keeps the period one
    // level deeper, in paramContiPeriodo.
    IPreferiti report = GetPreferiti(QStringLiteral("AccountingReport"));
    for (const QString &name : report.GetListaPreferiti()) {
        ProspettoParam params;
        if (!report.GetParametriPreferito(name, params))
            continue;
        params.paramContiPeriodo.periodo.Reset();
        report.SalvaPreferito(name, params);
    }
    report.Salva(false);
}

// Nothing is changed when the other document is null, has no ContBase action, or is this same
// accounting.
void ContBase::CopyPreferitiFrom(KivCartella *other, int flag)
{
    KivCartella *document = GetDocument();
    auto *source = other ? qobject_cast<ContBase *>(other->GetAction()) : nullptr;
    if (!document || !source || source == this)
        return;

    // Any flag other than 0 keeps this accounting's own variables, margins and texts; everything
    // below is copied whatever the flag is.
    if (flag == 0) {
        m_variabili = source->m_variabili;
        m_margini = source->m_margini;
        m_testi = source->m_testi;
    }

    const ContaDatiBase data = source->GetDatiBaseConta();
    m_datiBase.DataInizio = data.DataInizio;
    m_datiBase.DataFine = data.DataFine;
    m_datiBase.ContoIva = data.ContoIva;
    m_datiBase.RoundingIva = data.RoundingIva;
    m_datiBase.CC1_RegIva_usaImporto = data.CC1_RegIva_usaImporto;
    m_datiBase.CC2_RegIva_usaImporto = data.CC2_RegIva_usaImporto;
    m_datiBase.CC3_RegIva_usaImporto = data.CC3_RegIva_usaImporto;
    m_datiBase.DataRegistrazioneObbligatoria = data.DataRegistrazioneObbligatoria;
    m_datiBase.usaSegnoMenoComeSeparatoreSegmenti = data.usaSegnoMenoComeSeparatoreSegmenti;
    // The test is on the receiving side: a double-entry accounting keeps its own value here.
    if (!IsContDoppia())
        m_datiBase.segnoCCisSegnoImporto = data.segnoCCisSegnoImporto;
    const bool sameFileType = document->GetDatiBase().tipoFile == other->GetDatiBase().tipoFile;
    if (sameFileType) {
        m_datiBase.NomeFileAnnoPrecedente = data.NomeFileAnnoPrecedente;
        m_datiBase.RiprendiDesMovAnnoPrec = data.RiprendiDesMovAnnoPrec;
    }
    m_datiBase.DivisaBase = data.DivisaBase;
    // Both sides must be multi-currency: otherwise this accounting would get values for a second
    // currency that one of them does not keep. The exchange profit and loss accounts also need a
    // double-entry receiver.
    if (m_datiBase.MultiValuta && data.MultiValuta) {
        m_datiBase.Divisa2 = data.Divisa2;
        m_datiBase.Divisa2_Molt = data.Divisa2_Molt;
        m_datiBase.Divisa2_Cambio = data.Divisa2_Cambio;
        m_datiBase.CambioValidoDivisaBase = data.CambioValidoDivisaBase;
        if (IsContDoppia()) {
            m_datiBase.ContoUtiliDiCambio = data.ContoUtiliDiCambio;
            m_datiBase.ContoPerditeDiCambio = data.ContoPerditeDiCambio;
        }
    }
    m_datiBase.periodoGiornale = data.periodoGiornale;
    m_datiBase.schedaContoTutte = data.schedaContoTutte;

    const QString section = QStringLiteral("PREFERITI");
    // This is a merge, not a replacement: compositions of this document whose keys the source
    // lacks stay in place.
    if (const KDTabDati *otherSystem = other->GetSystemTable()) {
        document->EnsureSystemTable();
        const ListaRighe &rows = otherSystem->GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i) {
            const TipoRiga &row = rows.At(i);
            if (row.GetCampo(ListaRighe::SYSKEY_SEZIONE) != section)
                continue;
            const QString key = row.GetCampo(ListaRighe::SYSKEY_CHIAVE);
            const QString subKey = row.GetCampo(ListaRighe::SYSKEY_SOTTOCHIAVE);
            const QString value = row.GetCampo(ListaRighe::SYSKEY_VALORE);
            // An empty value in the source takes the key out of this document instead of storing
            // an empty one.
            if (!value.isEmpty()) {
                document->SetSystemKey(value, section, key, subKey);
            } else if (KDTabDati *system = document->GetSystemTable()) {
                // The removal works on a copy of the rows, so the table changes only when SetRighe
                // gives them back, and that is done only if something was removed.
                ListaRighe own = system->GetRighe();
                if (own.RemoveSystemKeys(section, key, subKey))
                    system->SetRighe(own);
            }
        }
    }

    if (!sameFileType) {
        // The default composition of one kind of file does not suit another.
        QStringList ids;
        if (const KDTabDati *system = document->GetSystemTable()) {
            const ListaRighe &rows = system->GetRighe();
            for (int i = 0; i < rows.GetCount(); ++i)
                if (rows.At(i).GetCampo(ListaRighe::SYSKEY_SEZIONE) == section)
                    ids << rows.At(i).GetCampo(ListaRighe::SYSKEY_CHIAVE);
        }
        // One id can own several rows with different subkeys. Without this step the same store
        // would be opened and saved once per row.
        ids.removeDuplicates();
        const QString defaultName = QStringLiteral("__default__");
        for (const QString &id : ids) {
            IPreferiti store(document, id, QString());
            if (store.EsistePreferito(defaultName))
                store.EliminaPreferito(defaultName);
            // A store left without compositions is not saved; its keys are removed from the
            // section instead, so one that held only __default__ leaves nothing behind.
            if (!store.GetListaPreferiti().isEmpty()) {
                store.Salva(false);
            } else if (KDTabDati *system = document->GetSystemTable()) {
                ListaRighe own = system->GetRighe();
                if (own.RemoveSystemKeys(section, id, QString()))
                    system->SetRighe(own);
            }
        }
    }

    m_datiBase.csAddressCompany = data.csAddressCompany;
    m_datiBase.csAddressName = data.csAddressName;
    m_datiBase.csAddressStreet1 = data.csAddressStreet1;
    m_datiBase.csAddressStreet2 = data.csAddressStreet2;
    m_datiBase.csAddressZip = data.csAddressZip;
    m_datiBase.csAddressCity = data.csAddressCity;
    m_datiBase.csAddressRegion = data.csAddressRegion;
    m_datiBase.csAddressCountry = data.csAddressCountry;
    m_datiBase.csAddressWeb = data.csAddressWeb;
    m_datiBase.csAddressEmail = data.csAddressEmail;
    m_datiBase.csAddressPhone = data.csAddressPhone;
    m_datiBase.csAddressFax = data.csAddressFax;
    m_datiBase.csAddressFiscalNumber = data.csAddressFiscalNumber;
    m_datiBase.csAddressVatNumber = data.csAddressVatNumber;
}
