#pragma once

#include "carrotonda.h"
#include "datiselezionaperiodo.h"
#include "schedaconto_parametri.h"

#include <QMetaType>
#include <QString>

class ParametriNuovoFile;
class QDebug;

// The settings of an accounting as a whole, kept by its logic object. Fields with a stored
// key carry the key's name; the file kind (VAT, multi-currency, accounting kind, income and
// expense) is fixed by the logic's constructor and never stored. Plain value type.
class ContaDatiBase
{
public:
    ContaDatiBase() = default;
    // Defaults, then the five new-file options and both currency roundings from the
    // parameters.
    explicit ContaDatiBase(const ParametriNuovoFile &creation);

    bool operator==(const ContaDatiBase &other) const;
    bool operator!=(const ContaDatiBase &other) const { return !(*this == other); }

    // Kinds of accounting: 1 double entry, 2 cash book family, 0 neither.
    enum : int
    {
        KindNone = 0,
        KindDoubleEntry = 1,
        KindCashBook = 2
    };

    bool ConIva = false;
    bool MultiValuta = false;
    int TipoContabilita = KindNone;
    bool EntrateUscite = false;
    bool ConIndirizziInTabConti = false;
    bool ConCentriDiCosto = false;
    bool ConColonneDatev = false;
    bool ConDivisa2 = false;
    bool ConTabBudget = false;
    bool DeveRicalcolareTotali = false;
    bool DeveRicalcolareTutto = false;
    bool RicalcoloManuale = false;
    QString DataInizio;
    QString DataFine;
    QString ContoIva;
    QString RoundingIva;
    int CC1_RegIva_usaImporto = 0;
    int CC2_RegIva_usaImporto = 0;
    int CC3_RegIva_usaImporto = 0;
    bool utenteModificaIvaImportoBaseIs = false;
    QString BloccoRegistrazioni_ActualDate;
    QString BloccoRegistrazioni_Pw;
    // The progressive hash of the last locked row when the lock was set: without it, the
    // last locked rows could be deleted and the shorter chain would still verify.
    QString BloccoRegistrazioni_LastProgressive;
    bool DataRegistrazioneObbligatoria = true;
    bool segnoCCisSegnoImporto = false;
    QString NomeFileAnnoPrecedente;
    bool RiprendiDesMovAnnoPrec = false;
    QString HashFileAnnoPrecedente;
    QString DifferenzaSaldiIniziali;
    QString DifferenzaDareAvere;
    QString BudgetDifferenzaDareAvere;
    QString DivisaBase;
    QString Divisa2;
    CArrotonda DecimaliImportiDivisa2; // stored by its decimals
    QString ContoUtiliDiCambio;
    QString ContoPerditeDiCambio;
    CArrotonda DecimaliImportiDivisa; // stored by its decimals
    QString Divisa2_Molt;
    QString Divisa2_Cambio;
    bool CambioValidoDivisaBase = true;
    QString TestoImpostazioni; // copied with the settings of another document, not stored
    bool usaSegnoMenoComeSeparatoreSegmenti = true;
    QString DifferenzaMovimenti;
    QString csAddressCompany;
    QString csAddressName;
    QString csAddressStreet1;
    QString csAddressStreet2;
    QString csAddressZip;
    QString csAddressCity;
    QString csAddressRegion;
    QString csAddressCountry;
    QString csAddressWeb;
    QString csAddressEmail;
    QString csAddressPhone;
    QString csAddressFax;
    QString csAddressFiscalNumber;
    QString csAddressVatNumber;
    // The report records kept with the basic data: the cards of all accounts (group
    // "SCHEDACONTOTUTTE") and the period of the journal (group "GIORNALE").
    SchedaConto_Parametri schedaContoTutte;
    DatiSelezionaPeriodo periodoGiornale;
};

QDebug operator<<(QDebug debug, const ContaDatiBase &data);

Q_DECLARE_METATYPE(ContaDatiBase)
