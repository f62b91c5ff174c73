/*
 * Brings a loaded accounting document up to date in place, adding missing columns, dropping old
 * ones and rewriting settings and system keys. The entry point runs three step groups in ascending
 * version order, and inside a group the steps test a saved version again or look whether a column
 * is there. Column definitions come mainly from a template document that a group makes on first
 * need and gives back at its end. Rows and structures are changed on a copy that is then set back
 * into the table, so a change without that last call is lost. Later steps build on settings,
 * columns and keys left by earlier ones, so their order matters.
 */
#include "contbase.h"

#include "appglobals.h"
#include "apptext.h"
#include "classelistapreferiti.h"
#include "ipreferiti.h"
#include "reportbilancioopzioni.h"
#include "reportbilancioopzioni2_versione6.h"
#include "reportbilanciopergruppi_parametri.h"
#include "columnids.h"
#include "contatext.h"
#include "cdecimal.h"
#include "cprogrversionnum.h"
#include "cstringw.h"
#include "engineids.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "nomicampo.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

#include <algorithm>

using namespace kiv::col;

namespace {

// The 6.0.0 step moves keys into this section and the 7.0.1 step reads them from it, so both must
// use the same text.
const QString kPreferiti = QStringLiteral("PREFERITI");

// Strictly below: a file saved by 5.0.7 itself does not take a step limited by "5.0.7".
bool UpgBelow(const QString &version, const char *limit)
{
    // Compared as version numbers, because as plain text "10.0.0" would sort before "5.0.7".
    return CProgrVersionNum(version) < CProgrVersionNum(QLatin1String(limit));
}

// Strictly above: a file at exactly the limit is not above it and so still enters the group.
bool UpgAbove(const QString &version, const char *limit)
{
    return CProgrVersionNum(version) > CProgrVersionNum(QLatin1String(limit));
}

// A null table gives false, so optional tables can be passed. The negated test is then true for a
// null table, which is why callers asking for a missing column check the pointer first.
bool UpgHasColumn(const KDTabDati *table, int id)
{
    return table && table->GetStruttura().GetColonne().HasColumn(id);
}

// The template's definition of a column, hidden; false when the template lacks it.
bool UpgTemplateColumn(ContBase *fresh, int tableId, int columnId, TipoDefCampo &definition)
{
    // Without a template the answer is false and the definition stays as the caller made it, so a
    // failed template leaves the column out instead of adding an empty one.
    if (!fresh || !fresh->GetDocument())
        return false;
    const KDTabDati *table = fresh->GetDocument()->GetTabDati(tableId);
    if (!table || !table->GetStruttura().GetColonne().HasColumn(columnId))
        return false;
    definition = table->GetStruttura().GetColonne().GetDefCampoById(columnId);
    // Hidden in the caller's copy, so a new column does not show up in old views by itself. A step
    // that wants it seen turns it on in a chosen view, as UpgradeBefore790 does for Disable.
    definition.Visible = false;
    return true;
}

// The template table need not be the one being changed: the VAT summary and the account card take
// their columns from the template's Transactions. A null table or a column the template lacks
// makes this a no-op.
void UpgAddFromTemplate(ContBase *fresh, KDTabDati *table, int templateTableId, int columnId,
                        int afterId)
{
    TipoDefCampo definition;
    if (table && UpgTemplateColumn(fresh, templateTableId, columnId, definition))
        ContBase::AddColumnIfMissing(table, definition, afterId);
}

// Takes the values out of the rows as well as the definition out of the structure; dropping the
// definition alone would leave values that belong to no column. Does nothing for a null table or
// an absent column.
void UpgRemoveColumn(KDTabDati *table, int id)
{
    if (!UpgHasColumn(table, id))
        return;
    ListaRighe rows = table->GetRighe();
    rows.RemoveCampoAll(id);
    table->SetRighe(rows);
    StruTabella structure = table->GetStruttura();
    structure.RemoveColumnAll(id);
    table->SetStruttura(structure);
}

// The dash may stand anywhere in the text, so "1000-01" counts; the search stops at the first hit.
// A null table or one without rows gives false.
bool UpgAnyRowHasDash(const KDTabDati *table, int column)
{
    if (!table)
        return false;
    const ListaRighe &rows = table->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i)
        if (rows.At(i).GetCampo(column).contains(QLatin1Char('-')))
            return true;
    return false;
}

// Every system-key row whose part (column) equals from takes to.
void UpgRenameKeyPart(KDTabDati *system, int column, const QString &from, const QString &to)
{
    // The match looks at one key part and ignores the others: a rename of the key column reaches
    // rows of any section.
    if (!system)
        return;
    ListaRighe rows = system->GetRighe();
    // The rows are set back only after a real match, so a table without the old key is not
    // touched.
    bool changed = false;
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (rows.At(i).GetCampo(column) == from) {
            rows.SetCampo(i, column, to);
            changed = true;
        }
    }
    if (changed)
        system->SetRighe(rows);
}

// The template document of a step group: made when first asked for, released at the end.
class UpgTemplate
{
public:
    // Making the template is left to Get(), so a group whose steps need no column from it does not
    // pay for a whole new document.
    explicit UpgTemplate(ContBase *logic) : m_logic(logic) {}
    // Covers any way out of a group; after an explicit Release() the pointer is null and this does
    // nothing.
    ~UpgTemplate() { Release(); }
    // A copy would hold the same document and release it a second time.
    UpgTemplate(const UpgTemplate &) = delete;
    UpgTemplate &operator=(const UpgTemplate &) = delete;

    // May return null, so callers test the result or hand it to helpers that accept null.
    ContBase *Get()
    {
        if (!m_tried) {
            // Set before the attempt, so a failed creation is not repeated at each call. It also
            // stays set after Release(), from when Get() returns null: steps that need the
            // template must come before it.
            m_tried = true;
            m_fresh = m_logic->CreateFreshDocument();
        }
        return m_fresh;
    }
    void Release()
    {
        if (m_fresh && m_fresh->GetDocument())
            ToolMgr::GetCartMgr()->Release(m_fresh->GetDocument(), true);
        m_fresh = nullptr;
    }

private:
    // Not owned; it must outlive this object, which holds since the groups pass their own this.
    ContBase *m_logic;
    ContBase *m_fresh = nullptr;
    bool m_tried = false;
};

} // namespace

// A group is skipped only if both versions are above its limit. With limit 5.9.0, a file with
// highest version 7.0.2 but last saved by 5.0.4 still goes through it. No document means nothing
// to upgrade.
bool ContBase::NeedsUpgradeGroup(const char *limit) const
{
    const KivCartella *document = GetDocument();
    if (!document)
        return false;
    return !(UpgAbove(document->GetVersionMaxSaved(), limit) &&
             UpgAbove(document->GetVersionLastSaved(), limit));
}

void ContBase::UpgradeDocument()
{
    if (!GetDocument())
        return;
    // The order must stay ascending: UpgradeBefore590 sets ConIndirizziInTabConti, which
    // UpgradeBefore790 reads to decide on the language and country columns. A file with both
    // versions at 6.0.3 skips this group and runs the next two.
    if (NeedsUpgradeGroup("5.9.0"))
        UpgradeBefore590();
    if (NeedsUpgradeGroup("6.9.0"))
        UpgradeBefore690();
    if (NeedsUpgradeGroup("7.9.0"))
        UpgradeBefore790();
    // Not tied to a version: without the amount type column the setting is turned off whatever
    // program saved the file. It is not turned on here when the column exists.
    if (m_tabMovimenti && !UpgHasColumn(m_tabMovimenti, Transactions::VatAmountType))
        m_datiBase.utenteModificaIvaImportoBaseIs = false;
}

// Relies on UpgradeDocument having checked the document, as the pointer is used here without a
// test; the same holds for the two later groups.
void ContBase::UpgradeBefore590()
{
    KivCartella *document = GetDocument();
    // The two versions drive different steps. With last saved 5.0.4 and highest 5.0.6, the sign
    // step below 5.0.5 runs again, while the steps tested against the highest version are skipped.
    const QString lastSaved = document->GetVersionLastSaved();
    const QString maxSaved = document->GetVersionMaxSaved();
    UpgTemplate fresh(this);

    // The presence of the column decides, not a version. The accounts table answers for the
    // categories too, and a document without a VAT codes table gets neither column.
    if (m_tabConti && m_tabCodiciIva && !UpgHasColumn(m_tabConti, Accounts::GrVat)) {
        UpgAddFromTemplate(fresh.Get(), m_tabConti, kiv::tab::Accounts, Accounts::GrVat,
                           Accounts::VatCode);
        UpgAddFromTemplate(fresh.Get(), m_tabCategorie, kiv::tab::Categories, Accounts::GrVat,
                           Accounts::VatCode);
    }

    if (IsContDoppia() && UpgBelow(lastSaved, "5.0.7")) {
        // Before 5.0.7 the income statement printed under the balance sheet's column
        // headings: its own headings start as those, so that an old book prints as it did.
        // Only the two headings are written back: other keys of the group that do not read
        // back as they stand (a text where a number is kept) stay as the file holds them.
        ReportBilancioOpzioni options(document);
        options.LeggiDaContCampo(m_variabili, 0);
        ContCampo asRead;
        // Written back unchanged to get a baseline: whatever reading and writing alter by
        // themselves is in both lists, so the comparison below finds the two headings alone.
        options.ScriviInContCampo(asRead, 0);
        options.csInt_CurrentCE = options.csInt_CurrentBil;
        options.csInt_PrecCE = options.csInt_PrecBil;
        ContCampo changed;
        options.ScriviInContCampo(changed, 0);
        // The larger count is taken because a heading may lengthen or shorten the list, and a key
        // present in just one of the two must be compared too.
        const int last = std::max(asRead.GetMaxColonna(), changed.GetMaxColonna());
        for (int key = 1; key <= last; ++key) {
            if (changed.Valore(key) != asRead.Valore(key))
                m_variabili.SetString(key, changed.Valore(key));
        }
    }

    // This column is defined on the spot, so the step needs no template document.
    if (m_tabConti && UpgBelow(maxSaved, "5.0.4")) {
        TipoDefCampo fiscal(
            NomiCampo::FromCatalogue(ContaText(ContaText::CD_CONTI_NUMERO_FISCALE), Language()),
            Accounts::FiscalNumber, TipoDatoCampo(TipoDatoCampo::Text), 250);
        fiscal.System = true;
        fiscal.Visible = false;
        AddColumnIfMissing(m_tabConti, fiscal, Accounts::VatCode);
    }

    if (m_tabMovimenti && UpgBelow(lastSaved, "5.0.5")) {
        // A minus before the VAT code once meant a reversed taxable amount that was stored
        // positive; locked rows keep what their hash was made of.
        ListaRighe rows = m_tabMovimenti->GetRighe();
        bool changed = false;
        for (int i = 0; i < rows.GetCount(); ++i) {
            const TipoRiga &row = rows.At(i);
            // The minus in the VAT code marks the rows to turn, and the code itself keeps it.
            if (row.GetProtezione() == TipoRiga::PROT_BLOCCATA ||
                !row.GetCampo(Transactions::VatCode).startsWith(QLatin1Char('-')))
                continue;
            CStringW taxable(row.GetCampo(Transactions::VatTaxable));
            // A text that is no number is no amount to turn.
            const CDecimal value = taxable.ConvToDecimal();
            // Zero and negative amounts stay as they are. A code "-V80" with 100.00 gets -100.00,
            // and a second run finds the amount negative and leaves it, which matters as this step
            // can run again after an older program saves the file.
            if (taxable.isEmpty() || value.IsSpecial() || value <= CDecimal())
                continue;
            taxable.SetNegativo();
            rows.SetCampo(i, Transactions::VatTaxable, taxable);
            changed = true;
        }
        if (changed)
            m_tabMovimenti->SetRighe(rows);
    }

    // The settings are derived from the columns the file really has. A missing table leaves its
    // settings unchanged instead of turning them off.
    if (UpgBelow(maxSaved, "5.0.6")) {
        if (m_tabConti) {
            m_datiBase.ConIndirizziInTabConti = UpgHasColumn(m_tabConti, Accounts::Salutation);
            m_datiBase.ConDivisa2 = UpgHasColumn(m_tabConti, Accounts::BalanceCurrency2);
        }
        if (m_tabMovimenti)
            m_datiBase.ConCentriDiCosto = UpgHasColumn(m_tabMovimenti, Transactions::Cc1);
    }

    // The version is tested first so that the template is not made for files that do not need the
    // names.
    if (UpgBelow(maxSaved, "5.0.5") && fresh.Get())
        TakeXmlNamesFrom(fresh.Get());

    // No version test is needed, since the helper does nothing once the column is gone.
    UpgRemoveColumn(m_tabTotali, kiv::col::Totals::ObsoleteComputed);
    fresh.Release();
}

void ContBase::UpgradeBefore690()
{
    KivCartella *document = GetDocument();
    const QString lastSaved = document->GetVersionLastSaved();
    const QString maxSaved = document->GetVersionMaxSaved();
    UpgTemplate fresh(this);

    // What is missing is noted before any column is added, so the additions below cannot change
    // the answers. Transactions is the table looked at, and its answer holds for the three VAT
    // tables.
    const bool docTypeMissing = m_tabMovimenti && !UpgHasColumn(m_tabMovimenti, Transactions::DocType);
    bool nonDeductibleMissing = false;
    bool extraInfoMissing = false;
    // With an actual lock date set, the non-deductible and extra info columns are not added; the
    // document type columns do not depend on it.
    if (m_tabMovimenti && m_tabRiassuntoIva && m_datiBase.BloccoRegistrazioni_ActualDate.isEmpty()) {
        nonDeductibleMissing = !UpgHasColumn(m_tabMovimenti, Transactions::VatNonDeductible);
        extraInfoMissing = !UpgHasColumn(m_tabMovimenti, Transactions::VatExtraInfo);
    }
    // Entries may be null, as not every document has these tables; the helpers used in the loops
    // accept that.
    const QVector<KDTabDati *> vatTables = {m_tabMovimenti, m_tabRiassuntoIva, m_tabSchedaConto};
    if (nonDeductibleMissing && fresh.Get()) {
        TipoDefCampo percent;
        const bool havePercent = UpgTemplateColumn(fresh.Get(), kiv::tab::Transactions,
                                                   Transactions::VatPercentNonDeductible, percent);
        for (KDTabDati *table : vatTables) {
            UpgAddFromTemplate(fresh.Get(), table, kiv::tab::Transactions,
                               Transactions::VatNonDeductible,
                               Transactions::VatPercentNonDeductible);
            // A percentage column that already exists keeps its other attributes and takes just
            // the template's XML name.
            if (havePercent && UpgHasColumn(table, Transactions::VatPercentNonDeductible)) {
                StruTabella structure = table->GetStruttura();
                structure.SetColumnAttributeAll(Transactions::VatPercentNonDeductible,
                                                TipoDefCampo::AttrXmlName, percent.XmlName);
                table->SetStruttura(structure);
            }
        }
    }
    // DocType goes in first because DocInvoice is placed after it.
    if (docTypeMissing && fresh.Get()) {
        for (KDTabDati *table : vatTables) {
            UpgAddFromTemplate(fresh.Get(), table, kiv::tab::Transactions, Transactions::DocType,
                               Transactions::DocProtocol);
            UpgAddFromTemplate(fresh.Get(), table, kiv::tab::Transactions,
                               Transactions::DocInvoice, Transactions::DocType);
        }
    }
    if (extraInfoMissing && fresh.Get()) {
        for (KDTabDati *table : vatTables)
            UpgAddFromTemplate(fresh.Get(), table, kiv::tab::Transactions,
                               Transactions::VatExtraInfo, Transactions::VatCode);
    }

    KDTabDati *system = document->GetSystemTable();
    if (UpgBelow(lastSaved, "6.0.0")) {
        if (system) {
            ListaRighe rows = system->GetRighe();
            if (rows.RemoveSystemKeys(QStringLiteral("IMPORTACONTA"), QString(), QString()))
                system->SetRighe(rows);
        }
        // The view is checked first because a document may lack it; single-entry files keep their
        // section column as it is.
        if (IsContDoppia() && m_tabConti && m_tabConti->GetStruttura().HasView(1)) {
            StruTabella structure = m_tabConti->GetStruttura();
            structure.SetColumnVisibleInView(1, kiv::col::Base::Section, true);
            m_tabConti->SetStruttura(structure);
        }
        ResetPeriodColumns();
    }

    // One account such as "1000-01" in either table is enough to turn the setting off. Without a
    // dash it keeps the value it had.
    if (UpgBelow(maxSaved, "6.0.0") &&
        (UpgAnyRowHasDash(m_tabConti, Accounts::Account) ||
         UpgAnyRowHasDash(m_tabCategorie, Accounts::Account)))
        m_datiBase.usaSegnoMenoComeSeparatoreSegmenti = false;

    // Equality, not below: a file whose highest version is 5.0.9 or 6.0.1 skips these renames.
    // They come before the 7.0.1 step, which looks the settings up under the new section and ids.
    if (CProgrVersionNum(maxSaved) == CProgrVersionNum(QStringLiteral("6.0.0"))) {
        UpgRenameKeyPart(system, ListaRighe::SYSKEY_SEZIONE, QStringLiteral("REPORTAPP"),
                         kPreferiti);
        UpgRenameKeyPart(system, ListaRighe::SYSKEY_CHIAVE, QStringLiteral("BilReport1"),
                         QStringLiteral("ReportEnhancedSemplice"));
        UpgRenameKeyPart(system, ListaRighe::SYSKEY_CHIAVE, QStringLiteral("REPORT_CE"),
                         QStringLiteral("ReportEnhancedGruppi"));
        UpgRenameKeyPart(system, ListaRighe::SYSKEY_CHIAVE, QStringLiteral("RESOCONTO1"),
                         QStringLiteral("AccountingReport"));
    }

    if (m_tabMovimenti && UpgBelow(maxSaved, "6.0.4") &&
        UpgHasColumn(m_tabMovimenti, Transactions::DocLink)) {
        StruTabella structure = m_tabMovimenti->GetStruttura();
        structure.SetColumnAttributeAll(Transactions::DocLink, TipoDefCampo::AttrFormat,
                                        QStringLiteral(":link:symbol:"));
        m_tabMovimenti->SetStruttura(structure);
    }

    if (UpgBelow(maxSaved, "6.0.9")) {
        // Older versions wrote the archive lists under ids in another letter case. The
        // conversion of the values through Latin-1 that followed here is left out: it turned
        // every character outside Latin-1 into "?", and the values are already text.
        static const char *const renamed[][2] = {{"Archiviaexcel", "ArchiviaExcel"},
                                                 {"Archiviahtml", "ArchiviaHtml"},
                                                 {"Archiviaxml", "ArchiviaXml"},
                                                 {"Archiviapdf", "ArchiviaPdf"}};
        for (const auto &pair : renamed) {
            QString value;
            // An absent list creates no key under the new id; a list that is found replaces what
            // the new id held.
            if (document->GetSystemKey(value, kPreferiti, QLatin1String(pair[0]), QString()))
                document->SetSystemKey(value, kPreferiti, QLatin1String(pair[1]), QString());
        }
    }
    fresh.Release();
}

void ContBase::UpgradeBefore790()
{
    KivCartella *document = GetDocument();
    const QString lastSaved = document->GetVersionLastSaved();
    const QString maxSaved = document->GetVersionMaxSaved();
    UpgTemplate fresh(this);

    // Some columns depend on a setting as well: currency amounts need multi-currency, language and
    // country need addresses in the accounts table, and Disable in the VAT codes needs VAT.
    const bool currencyMissing =
        m_tabConti && m_datiBase.MultiValuta && !UpgHasColumn(m_tabConti, Accounts::DebitCurrency);
    const bool disableMissing = m_tabConti && !UpgHasColumn(m_tabConti, Accounts::Disable);
    const bool languageMissing = m_tabConti && m_datiBase.ConIndirizziInTabConti &&
                                 !UpgHasColumn(m_tabConti, Accounts::Language);
    const bool countryMissing = m_tabConti && m_datiBase.ConIndirizziInTabConti &&
                                !UpgHasColumn(m_tabConti, Accounts::CountryCode);
    const bool referenceMissing =
        m_tabMovimenti && !UpgHasColumn(m_tabMovimenti, Transactions::ExternalReference);
    const bool vatDisableMissing =
        m_tabCodiciIva && m_datiBase.ConIva && !UpgHasColumn(m_tabCodiciIva, VatCodes::Disable);
    // The template is asked for last, so a document with no gaps does not have one made.
    if ((currencyMissing || disableMissing || languageMissing || countryMissing ||
         referenceMissing || vatDisableMissing) &&
        fresh.Get()) {
        constexpr int ViewAccountsDisable = 18;
        constexpr int ViewVatCodesDisable = 10;
        if (disableMissing) {
            for (KDTabDati *table : {m_tabConti, m_tabCategorie}) {
                // Accounts and categories each take the column from their own template table,
                // unlike the VAT tables, which share Transactions.
                const int templateId = table == m_tabConti ? kiv::tab::Accounts : kiv::tab::Categories;
                UpgAddFromTemplate(fresh.Get(), table, templateId, Accounts::Disable,
                                   Accounts::Description);
                // Checked again after the attempt, because the template may lack the column. As it
                // arrives hidden, it is made visible in this one view.
                if (UpgHasColumn(table, Accounts::Disable)) {
                    StruTabella structure = table->GetStruttura();
                    structure.SetColumnVisibleInView(ViewAccountsDisable, Accounts::Disable, true);
                    table->SetStruttura(structure);
                }
            }
        }
        if (vatDisableMissing) {
            UpgAddFromTemplate(fresh.Get(), m_tabCodiciIva, kiv::tab::VatCodes, VatCodes::Disable,
                               VatCodes::Description);
            if (UpgHasColumn(m_tabCodiciIva, VatCodes::Disable)) {
                StruTabella structure = m_tabCodiciIva->GetStruttura();
                structure.SetColumnVisibleInView(ViewVatCodesDisable, VatCodes::Disable, true);
                m_tabCodiciIva->SetStruttura(structure);
            }
        }
        if (referenceMissing)
            UpgAddFromTemplate(fresh.Get(), m_tabMovimenti, kiv::tab::Transactions,
                               Transactions::ExternalReference, Transactions::DocLink);
        // Debit before credit: the credit column is placed after the debit one just added.
        if (currencyMissing) {
            UpgAddFromTemplate(fresh.Get(), m_tabConti, kiv::tab::Accounts,
                               Accounts::DebitCurrency, Accounts::Credit);
            UpgAddFromTemplate(fresh.Get(), m_tabConti, kiv::tab::Accounts,
                               Accounts::CreditCurrency, Accounts::DebitCurrency);
        }
        // Country before language, since the language column is placed after the country code.
        if (countryMissing)
            UpgAddFromTemplate(fresh.Get(), m_tabConti, kiv::tab::Accounts, Accounts::CountryCode,
                               Accounts::Country);
        if (languageMissing)
            UpgAddFromTemplate(fresh.Get(), m_tabConti, kiv::tab::Accounts, Accounts::Language,
                               Accounts::CountryCode);
    }

    if (UpgBelow(maxSaved, "7.0.1")) {
        RemoveObsoleteVatColumns();
        const QString oldSeries = QStringLiteral("ContiPerPeriodo_Parametri");
        const QString newSeries = QStringLiteral("SuddivisioneSerie_Parametri");
        // The stored settings are edited as plain text, whatever their inner format, and each
        // occurrence of the old name is replaced.
        for (const char *id : {"ReportEnhancedGruppi", "AccountingReport", "ReportEnhancedSemplice",
                               "ReportEnhancedGruppiJC"}) {
            QString value;
            // A missing or empty setting is passed over, so no key is created for a report that
            // was not set up.
            if (!document->GetSystemKey(value, kPreferiti, QLatin1String(id), QString()) ||
                value.isEmpty())
                continue;
            value.replace(oldSeries, newSeries, Qt::CaseSensitive);
            // The second name is replaced under this one id; the other three keep it if they
            // contain it.
            if (qstrcmp(id, "ReportEnhancedGruppiJC") == 0)
                value.replace(QStringLiteral("ReportBilancioOpzioni2JC"),
                              QStringLiteral("ReportBilancioPerGruppi_Parametri"),
                              Qt::CaseSensitive);
            document->SetSystemKey(value, kPreferiti, QLatin1String(id), QString());
        }
    }

    // A file below 7.0.0 is also below 7.0.1, so the conversion reads keys whose names were
    // already replaced above.
    if (UpgBelow(maxSaved, "7.0.0") && IsContDoppia() && m_tabConti)
        ConvertEnhancedGroupsOfVersion6();

    // Clears the values in the rows but keeps the column itself, unlike UpgRemoveColumn.
    if (m_tabConti && UpgBelow(lastSaved, "7.0.2")) {
        ListaRighe rows = m_tabConti->GetRighe();
        rows.RemoveCampoAll(kiv::col::Accounts::ReportKeepRows);
        m_tabConti->SetRighe(rows);
    }

    if (m_tabCambi && UpgBelow(lastSaved, "7.0.4")) {
        constexpr int ViewBase = 1;
        constexpr int ViewHistory = 13;
        StruTabella structure = m_tabCambi->GetStruttura();
        // An existing history view is kept as it is, which also makes a repeated run harmless;
        // without a base view there is nothing to copy.
        if (!structure.HasView(ViewHistory) && structure.HasView(ViewBase)) {
            StruVista history;
            structure.GetView(ViewBase, history);
            // The copy still carries the base view's number, so it is changed before the insert;
            // otherwise two views would share number 1.
            history.Number = ViewHistory;
            history.SetNames(
                NomiCampo::FromCatalogue(ContaText(ContaText::CAMBI_NOMEVISTA_STORICO), Language()),
                false);
            history.SetColumnVisible(ExchangeRates::Date, true);
            structure.InsertViewAt(1, history);
            m_tabCambi->SetStruttura(structure);
        }
    }

    // Runs after UpgradeBefore690, so a DocInvoice column added there gets these names too.
    // Headings already in the table are replaced, in the document's language.
    if (UpgBelow(lastSaved, "7.0.5")) {
        const NomiCampo names =
            NomiCampo::FromCatalogue(ContaText(ContaText::CD_MOV_DOC_INVOICE), Language());
        for (KDTabDati *table : {m_tabMovimenti, m_tabRiassuntoIva, m_tabSchedaConto, m_tabBudget}) {
            if (!UpgHasColumn(table, Transactions::DocInvoice))
                continue;
            StruTabella structure = table->GetStruttura();
            structure.SetColumnAttributeAll(Transactions::DocInvoice, TipoDefCampo::AttrHeader1,
                                            names.Header);
            // The catalogue's names have no second header line: an old one goes with them.
            structure.SetColumnAttributeAll(Transactions::DocInvoice, TipoDefCampo::AttrHeader2,
                                            QString());
            structure.SetColumnAttributeAll(Transactions::DocInvoice,
                                            TipoDefCampo::AttrDescription, names.Description);
            structure.SetColumnAttributeAll(Transactions::DocInvoice, TipoDefCampo::AttrName,
                                            names.Name);
            structure.SetColumnAttributeAll(Transactions::DocInvoice, TipoDefCampo::AttrXmlName,
                                            names.XmlName);
            table->SetStruttura(structure);
        }
    }
    fresh.Release();
}

// Reads the version 6 settings of the grouped report and stores them, converted, as one named
// entry among the favourites of its successor. Without old settings no entry is made; the old key
// is read and not removed here.
void ContBase::ConvertEnhancedGroupsOfVersion6()
{
    KivCartella *document = GetDocument();
    const QString oldId = QStringLiteral("ReportEnhancedGruppi");
    QString oldList;
    if (!document->GetSystemKey(oldList, kPreferiti, oldId, QString()) || oldList.isEmpty())
        return;
    ReportBilancioPerGruppi_Parametri parameters(document, 15000);
    IPreferiti store = GetPreferiti(QStringLiteral("ReportEnhancedGruppiJC"));
    AppText nameText(AppText::PREFERITI_DA_VERSIONE_PRECEDENTE);
    nameText.AddArg(QStringLiteral("6"));
    const QString name = nameText.GetText(Language());
    // An entry of that name is loaded first, so the conversion starts from what it holds instead
    // of from fresh parameters.
    if (store.EsistePreferito(name))
        store.GetParametriPreferito(name, parameters);
    ReportBilancioOpzioni2_Versione6 old(document);
    ClasseListaPreferiti oldCompositions;
    // Must come before the conversion, which takes its input from old; the list object itself is
    // not used afterwards.
    oldCompositions.LeggiDaSyskey(document, old, oldId);
    parameters.ConvertiDaVersione6(old, Language());
    store.SalvaPreferito(name, parameters);
    store.Salva(false);
}

// Goes by missing columns and not by version, so it can be called repeatedly. The two columns are
// tested separately: a document with just the percentage still gets the commission.
void ContBase::AddCreditCardColumns()
{
    if (!m_tabMovimenti)
        return;
    const QVector<KDTabDati *> tables = {m_tabMovimenti, m_tabRiassuntoIva, m_tabSchedaConto};
    // Transactions decides for the three tables; AddColumnIfMissing deals with one that already
    // has the column.
    if (!UpgHasColumn(m_tabMovimenti, Transactions::VatPercentCC)) {
        TipoDatoCampo type(TipoDatoCampo::Number);
        type.SetDecimals(2);
        type.SetMinValue(QStringLiteral("0"));
        TipoDefCampo percent(
            NomiCampo::FromCatalogue(ContaText(ContaText::CD_MOV_IVA_PERC_TRATTCC), Language()),
            Transactions::VatPercentCC, type, 150);
        percent.System = true;
        percent.Visible = false;
        for (KDTabDati *table : tables)
            AddColumnIfMissing(table, percent, Transactions::VatRateEffective);
    }
    if (!UpgHasColumn(m_tabMovimenti, Transactions::VatCommissionCC)) {
        TipoDatoCampo type(TipoDatoCampo::Amount);
        // Amounts follow the decimals and rounding of this document's base data; without a
        // document the type keeps its default rounding.
        if (const KivCartella *document = GetDocument())
            type.Rounding = CArrotonda(document->GetDatiBase().decimaliImporto,
                                       document->GetDatiBase().arrotonda);
        TipoDefCampo commission(
            NomiCampo::FromCatalogue(ContaText(ContaText::CD_MOV_IVA_IMPORTO_TRATTCC), Language()),
            Transactions::VatCommissionCC, type, 200);
        commission.System = true;
        // The commission is protected while the percentage above is not.
        commission.Protected = true;
        commission.Visible = false;
        // Placed after the percentage column, which is why that block comes first.
        for (KDTabDati *table : tables)
            AddColumnIfMissing(table, commission, Transactions::VatPercentCC);
    }
}

bool ContBase::CheckOldExchangeRates()
{
    return true;
}

// Copies XML names of tables and columns from another document, matching tables by unit id and
// columns by number. It adds no table or column, and anything without a counterpart keeps its
// name.
void ContBase::TakeXmlNamesFrom(ContBase *other)
{
    KivCartella *document = GetDocument();
    const KivCartella *source = other ? other->GetDocument() : nullptr;
    if (!document || !source)
        return;
    for (int i = 0; i < document->GetDataUnitCount(); ++i) {
        KivDataUnit *unit = document->DataUnitAt(i);
        if (!unit || !unit->IsTabDati())
            continue;
        const KDTabDati *model = source->GetTabDati(unit->GetId());
        if (!model)
            continue;
        // The cast rests on the IsTabDati() test above.
        auto *table = static_cast<KDTabDati *>(unit);
        // An empty name in the model does not wipe out the one the table has.
        if (!model->GetXmlName().isEmpty())
            table->SetXmlName(model->GetXmlName());
        const StruVista &modelColumns = model->GetStruttura().GetColonne();
        StruTabella structure = table->GetStruttura();
        bool changed = false;
        for (int c = 0; c < modelColumns.GetCount(); ++c) {
            const TipoDefCampo &definition = modelColumns.At(c);
            // Passed over are columns without a name in the model, columns this table lacks, and
            // names that already agree; the last keeps an up-to-date table from being set again.
            if (definition.XmlName.isEmpty() ||
                !structure.GetColonne().HasColumn(definition.Number) ||
                structure.GetColonne().GetDefCampoById(definition.Number).XmlName ==
                    definition.XmlName)
                continue;
            structure.SetColumnAttributeAll(definition.Number, TipoDefCampo::AttrXmlName,
                                            definition.XmlName);
            changed = true;
        }
        if (changed)
            table->SetStruttura(structure);
    }
}
