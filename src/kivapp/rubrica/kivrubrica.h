#pragma once

#include "contcampo.h"
#include "ipreferiti.h"
#include "kivaction.h"

#include <QString>

#include <array>

class KDTabDati;
class KivCartella;
class KivPairModel;
class ParametriNuovoFile;
class StruStampaEtichette;
class StruVista;

// The logic of the address-book documents: an address list, a label list with nine free
// fields, or a plain data list (the kind, set by the catalogue of document kinds right after
// construction). Each holds one main table, id 100, whose columns depend on the kind; the
// address-book window may add further tables with the base columns only.
//
// The label printout works with the compositions "RubricaStampaEtichette" (label layouts,
// StruStampaEtichette), which a new document gets with the predefined sheet formats. Files
// before 7.0.0 kept two label print settings in the system keys instead (section "RUBR", keys
// "ETIC1" and "ETIC2"); they are still read and written, and turned into the compositions
// "Label1" and "Label2" when such a file is opened.
//
// Owns nothing: its tables belong to the document, which also owns this logic. GUI thread.
class KivRubrica final : public KivAction
{
    Q_OBJECT
public:
    // Kinds of address book (the mode of the catalogue of document kinds).
    enum Tipo : int
    {
        ListaDati = 0,      // 400.100: no columns of its own
        ListaEtichette = 1, // 400.110: Field1 .. Field9
        ListaIndirizzi = 2, // 400.120: addresses
    };

    // Columns of the main table.
    enum Colonna : int
    {
        Code1 = 1000,
        Code2 = 1001,
        Code3 = 1002,
        Errors = 1050,
        // Address list.
        Acronym = 1010,
        Salutation = 1024,
        FirstName = 1011,
        LastName = 1009,
        Company = 1012,
        Address1 = 1014,
        Address2 = 1015,
        Address3 = 1016,
        Zip = 1017,
        Town = 1018,
        Province = 1019,
        Country = 1020,
        CountryCode = 1033,
        Language = 1032,
        Phone = 1022,
        MobilePhone = 1037,
        Fax = 1023,
        Email = 1026,
        Www = 1029,
        FiscalNumber = 1030,
        VatNumber = 1031,
        DateOfBirth = 1027,
        DateNotify = 1028,
        CreditLimit = 1035,
        RecurringAmount = 1036,
        BankName = 1040,
        BankAccount = 1041,
        BankClearing = 1042,
        Code = 1025,
        Notes = 1021,
        // Label list: Field1 .. Field9.
        Field1 = 1010,
        Field9 = 1018,
    };

    static constexpr int MainTableId = 100;
    // Tables added by the user take the first free id from here up.
    static constexpr int FirstAddedTableId = 2000;
    static const QString PreferitiEtichetteId; // "RubricaStampaEtichette"

    KivRubrica(KivCartella *document, const ParametriNuovoFile &params);
    ~KivRubrica() override;

    [[nodiscard]] int GetTipo() const { return m_tipo; }
    void SetTipo(int tipo) { m_tipo = tipo; }
    [[nodiscard]] KDTabDati *GetTabella() const { return m_tabella; }

    // A new document: the main table of the kind, with the predefined label formats.
    bool CreateDataUnits() override;
    // Text and date columns of the main table offer completion lists.
    bool IsSpecialColumn(int tableId, int row, int columnId) override;
    void HandleCellHook(int tableId, int row, int columnId, const QString &text, int cursorPosition,
                        bool filter, KivPairModel *model) override;
    IPreferiti GetPreferiti(const QString &name) override;
    void ReadPrintSettings() override;
    void WritePrintSettings() override;
    // An opened file: its table 100; false when it has none.
    bool AttachDataUnits() override;
    // A file saved before 7.0.0 gets the label formats of its kind and its two label print
    // settings as the compositions Label1 and Label2.
    void UpgradeDocument() override;

    // 2 when the main table has the e-mail column (an address list), else 1 when it has the
    // town column (a label list: its Field9), else 0; 0 without a main table.
    [[nodiscard]] int GetTipoTabella() const;
    [[nodiscard]] IPreferiti GetPreferitiEtichette() const;
    // Asks the name of a further table and adds it; null when cancelled, when the name is
    // shorter than 4 characters or already names a table (in any letter case).
    KDTabDati *NuovaTabella();
    // Label print setting 0 or 1 from or into a layout; false for any other index. Storing
    // a setting that differs marks the document modified.
    bool SalvaImpostazioneEtichette(int index, const StruStampaEtichette &layout);
    bool LeggiImpostazioneEtichette(int index, StruStampaEtichette &layout) const;
    // The two label print settings and their field arrangements as stored, index 0 and 1;
    // the conversion of old files sets them whole.
    [[nodiscard]] std::array<ContCampo, 2> &CcStampa() { return m_ccStampa; }
    [[nodiscard]] const std::array<ContCampo, 2> &CcStampa() const { return m_ccStampa; }
    [[nodiscard]] std::array<ContCampo, 2> &CcDisposizioneCampi() { return m_ccDisposizioneCampi; }
    [[nodiscard]] const std::array<ContCampo, 2> &CcDisposizioneCampi() const
    {
        return m_ccDisposizioneCampi;
    }
    // The predefined sheet formats of a data list, a label list and an address list, stored
    // as compositions in one undo step.
    void CreaFormatiBase();
    void CreaFormatiEtichette();
    void CreaFormatiIndirizzi();

private:
    [[nodiscard]] KDTabDati *CreaTabellaPrincipale();
    void CampiIndirizzi(StruVista &columns);
    void CampiEtichette(StruVista &columns);
    void CampiBase(StruVista &columns);
    void StoreFormats(const StruStampaEtichette &start, bool withEnvelopes);
    // A new document's print settings when it has none yet.
    void DefaultPrintSettings();
    void RiempiSmartFillTesto(int row, int columnId, const QString &filterText,
                              KivPairModel *model) const;
    void RiempiSmartFillData(const QString &typed, KivPairModel *model) const;

    // Owned by the document, which deletes its tables before this logic.
    KDTabDati *m_tabella = nullptr;
    std::array<ContCampo, 2> m_ccStampa;
    std::array<ContCampo, 2> m_ccDisposizioneCampi;
    int m_tipo = ListaDati;
};

// Installs the address-book logic in the catalogue of document kinds (its three kinds), so
// that the document manager can create and open address books. The program calls it once at
// start; calling it again changes nothing.
void RegisterKivRubrica();
