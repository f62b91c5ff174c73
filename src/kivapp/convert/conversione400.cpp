// The "4.00" conversion: the document read is converted in place; its base data come from the
// old system keys and its accounting tables are completed from a fresh document of its kind.
#include "conversionefilevecchi.h"
#include "conversionefilevecchi_p.h"

#include "contcassa.h"
#include "cstringw.h"
#include "datibasecartella.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "languagedll.h"
#include "langmoduleinfo.h"
#include "schedaconto_parametri.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"

namespace {

// These name the section and main keys under which the old system keys hold their values; a value
// is reached through section, key and subkey. kContaDatiBase is also used at the end to write a
// key in the converted document.
const QString kCartella = QStringLiteral("CARTELLA");
const QString kDatiBaseCartella = QStringLiteral("DATIBASECARTELLA");
const QString kContaDatiBase = QStringLiteral("CONTADATIBASE");

// A definition of the reference table with Visible cleared; false when it has none.
bool DefinizioneRiferimento(const KDTabDati *riferimento, int colonna, TipoDefCampo &definizione)
{
    // A null reference table counts the same as a column without a definition, so callers can pass
    // the result of GetTabDati unchecked.
    if (!riferimento || !riferimento->GetStruttura().GetColonne().GetDefCampo(colonna, definizione))
        return false;
    // Copied columns arrive hidden, so completing a table does not add visible columns by itself;
    // MostraInVista then turns on chosen ones, view by view.
    definizione.Visible = false;
    return true;
}

// Copies the definition of colonna from the reference and places it right after dopo. Nothing
// happens when the table is null or the reference lacks the column.
void InserisciDopo(KDTabDati *tabella, const KDTabDati *riferimento, int colonna, int dopo)
{
    TipoDefCampo definizione;
    if (!tabella || !DefinizioneRiferimento(riferimento, colonna, definizione))
        return;
    // The structure is edited as a copy and takes effect only through SetStruttura; the other
    // helpers here follow the same pattern.
    StruTabella struttura = tabella->GetStruttura();
    struttura.InsertColumnAfterAll(definizione, dopo);
    tabella->SetStruttura(struttura);
}

// Overwrites a definition the table already has. A column absent from the table is left absent, so
// this never adds one; InserisciDopo does that.
void Sostituisci(KDTabDati *tabella, const KDTabDati *riferimento, int colonna)
{
    TipoDefCampo definizione;
    if (!tabella || !tabella->GetStruttura().GetColonne().HasColumn(colonna) ||
        !DefinizioneRiferimento(riferimento, colonna, definizione))
        return;
    StruTabella struttura = tabella->GetStruttura();
    struttura.SetDefCampoAll(definizione, false);
    tabella->SetStruttura(struttura);
}

void MostraInVista(KDTabDati *tabella, int vista, std::initializer_list<int> colonne)
{
    if (!tabella)
        return;
    StruTabella struttura = tabella->GetStruttura();
    for (int colonna : colonne)
        struttura.SetColumnVisibleInView(vista, colonna, true);
    tabella->SetStruttura(struttura);
}

bool Presente(const KDTabDati *tabella, int colonna)
{
    return tabella && tabella->GetStruttura().GetColonne().HasColumn(colonna);
}

// Presence is reported apart from the value, because a key stored with empty text must still
// overwrite a default, while a missing key must leave it alone. The value is asked for only when
// the key exists.
QString Chiave(const ListaRighe &righe, const QString &sezione, const QString &chiave,
               const QString &sottochiave, bool &presente)
{
    QString valore;
    presente = righe.SystemKeyExists(sezione, chiave, sottochiave) &&
               righe.GetSystemKey(valore, sezione, chiave, sottochiave);
    return valore;
}

// The transactions, and the tables that show transactions, completed from the reference.
bool CompletaTabelleConta(KivCartella &cartella, KivCartella &riferimento, ContBase *logica)
{
    // Pairs of table id and display group; a table the document lacks is skipped. Table 103, for
    // instance, goes to group 3.
    static const int ordine[][2] = {{100, 1}, {101, 2}, {103, 3}, {150, 5},
                                    {110, 6}, {105, 7}, {120, 8}, {111, 9}};
    for (const auto &coppia : ordine) {
        if (KDTabDati *tabella = cartella.GetTabDati(coppia[0]))
            tabella->SetDisplayGroup(coppia[1]);
    }
    // Table 103 is required on both sides: it is the one whose missing columns decide the steps
    // below, and its counterpart supplies the definitions. Without either, the conversion fails.
    KDTabDati *movimenti = cartella.GetTabDati(103);
    const KDTabDati *movimentiRif = riferimento.GetTabDati(103);
    if (!movimenti || !movimentiRif)
        return false;

    // Rounding settings are read once here and captured by the row edit below: base amounts follow
    // the document's decimals and method, currency amounts follow those of the accounting data.
    const ContaDatiBase &conta = logica->GetDatiBaseConta();
    const bool multiValuta = logica->IsContDoppia() && conta.MultiValuta;
    const int decimali = cartella.GetDatiBase().decimaliImporto;
    const int metodo = cartella.GetDatiBase().arrotonda;
    const CArrotonda divisa = conta.DecimaliImportiDivisa;
    const QString divisaBase = conta.DivisaBase;
    kiv::conv::ModificaRighe(movimenti, false, [&](TipoRiga &riga) {
        for (int colonna : {1050, 1052, 1051, 1053})
            riga.RemoveCampo(colonna);
        // Only the first eight characters are kept, so a value like 20240131120000 becomes
        // 20240131; shorter or equal values are not touched.
        const QString data = riga.GetCampo(1010);
        if (data.size() > 8)
            riga.SetCampo(1010, data.left(8));
        // Amounts are rewritten with the decimals in force only for multi-currency double entry.
        // An empty amount is skipped, so it does not turn into a number.
        if (multiValuta) {
            QString importo = riga.GetCampo(1352);
            if (!importo.isEmpty())
                riga.SetCampoNumero(1352, importo, decimali, metodo, 0);
            QString importoDivisa = riga.GetCampo(1371);
            if (!importoDivisa.isEmpty())
                riga.SetCampoNumero(1371, importoDivisa, divisa.decimals, divisa.method, 0);
            // Read again after the rewriting above, so the two amounts are compared as rounded
            // texts. With 1352 and 1371 both at 100.00 and 1370 empty, the row gets the base
            // currency; with 100.00 and 95.00 the field stays empty.
            const QString base = riga.GetCampo(1352);
            if (!base.isEmpty() && !riga.GetCampo(1371).isEmpty() &&
                riga.GetCampo(1370).isEmpty() && base == riga.GetCampo(1371))
                riga.SetCampo(1370, divisaBase);
        }
        riga.RemoveCampo(1023);
    });

    KDTabDati *riassunto = cartella.GetTabDati(111);
    KDTabDati *scheda = cartella.GetTabDati(120);
    // A simple cash book loses columns 1360 and 1361, and the minimum value on 1351 and 1352 is
    // cleared. This touches tables 103 and 111 but not the account card, table 120.
    if (logica->IsCassaSemplice()) {
        for (KDTabDati *tabella : {movimenti, riassunto}) {
            if (!tabella)
                continue;
            StruTabella struttura = tabella->GetStruttura();
            struttura.RemoveColumnAll(1360);
            struttura.RemoveColumnAll(1361);
            struttura.SetColumnAttributeAll(1351, TipoDefCampo::AttrMinValue, QString());
            struttura.SetColumnAttributeAll(1352, TipoDefCampo::AttrMinValue, QString());
            tabella->SetStruttura(struttura);
        }
    }

    // The three tables that show transactions are changed together so that their columns stay
    // aligned. Tables 120 and 111 may be null, which perTutte filters out.
    const QVector<KDTabDati *> tabelle = {movimenti, scheda, riassunto};
    const auto perTutte = [&tabelle](const std::function<void(KDTabDati *)> &f) {
        for (KDTabDati *tabella : tabelle) {
            if (tabella)
                f(tabella);
        }
    };
    // Whether a group of columns is missing is judged on table 103 alone, and the change is then
    // applied to all three tables. Each test runs before its own insertions, so it still sees the
    // old structure.
    if (!Presente(movimenti, 1052)) {
        perTutte([movimentiRif](KDTabDati *t) {
            Sostituisci(t, movimentiRif, 1050);
            Sostituisci(t, movimentiRif, 1051);
            InserisciDopo(t, movimentiRif, 1052, 1050);
            InserisciDopo(t, movimentiRif, 1053, 1051);
        });
        // The inserted columns are hidden, and the replaced ones took a hidden definition too, so
        // view 13 has to be told to show them. Column 1053 is left out and stays hidden there.
        MostraInVista(movimenti, 13, {1050, 1052, 1051});
    }
    if (!Presente(movimenti, 1015)) {
        // Each after 1025 in turn: the result reads 1025, 1015, 1016, 1017, 1018.
        perTutte([movimentiRif](KDTabDati *t) {
            for (int colonna : {1018, 1017, 1016, 1015})
                InserisciDopo(t, movimentiRif, colonna, 1025);
        });
    }
    if (!Presente(movimenti, 1019)) {
        // Both go after 1011, the later one closer to it: the result reads 1011, 1019, 1024.
        perTutte([movimentiRif](KDTabDati *t) {
            InserisciDopo(t, movimentiRif, 1024, 1011);
            InserisciDopo(t, movimentiRif, 1019, 1011);
        });
    }
    // The credit card columns are added only when both the summary and the card table exist. The
    // logic is attached to the tables first, so that it works on the ones just changed.
    if (riassunto && scheda) {
        logica->AttachDataUnits();
        logica->AddCreditCardColumns();
        perTutte([movimentiRif](KDTabDati *t) { InserisciDopo(t, movimentiRif, 1142, 1113); });
    }
    if (!Presente(movimenti, 1025)) {
        perTutte([movimentiRif](KDTabDati *t) {
            Sostituisci(t, movimentiRif, 1051);
            Sostituisci(t, movimentiRif, 1053);
            Sostituisci(t, movimentiRif, 1022);
            // Column 1047 must go from the structure and from the rows: dropping the definition
            // alone would leave its values in the rows. The structure is stored before the rows
            // are edited.
            StruTabella struttura = t->GetStruttura();
            struttura.RemoveColumnAll(1047);
            t->SetStruttura(struttura);
            kiv::conv::RimuoviColonnaDalleRighe(t, 1047);
            // Column 1027 is anchored on 1019, which the earlier block adds when it is missing, so
            // that block has to run before this one.
            InserisciDopo(t, movimentiRif, 1027, 1019);
            InserisciDopo(t, movimentiRif, 1026, 1012);
            InserisciDopo(t, movimentiRif, 1025, 1022);
        });
    }

    // The accounts table is completed from the reference's own table 100, not from the
    // transactions. If the reference has none, the helpers leave the table as it is.
    if (KDTabDati *conti = cartella.GetTabDati(100)) {
        const KDTabDati *contiRif = riferimento.GetTabDati(100);
        if (!Presente(conti, 1034)) {
            Sostituisci(conti, contiRif, 1033);
            InserisciDopo(conti, contiRif, 1034, 1032);
            MostraInVista(conti, 15, {1033, 1034});
        }
        // These definitions are refreshed whatever the age of the table, but only where the column
        // exists.
        for (int colonna : {1013, 1041, 1040})
            Sostituisci(conti, contiRif, colonna);
        // Column 1042 is added and shown in view 18 only for documents that also have table 110.
        if (cartella.GetTabDati(110)) {
            InserisciDopo(conti, contiRif, 1042, 1012);
            MostraInVista(conti, 18, {1042});
        }
    }
    // Table 110 takes the reference's structure whole, unlike the others, which are patched column
    // by column; its rows stay as they are.
    if (KDTabDati *codici = cartella.GetTabDati(110)) {
        if (const KDTabDati *codiciRif = riferimento.GetTabDati(110))
            codici->SetStruttura(codiciRif->GetStruttura());
    }
    // Structures have changed since the last attachment, so the logic is attached again before the
    // VAT rates are copied through it.
    logica->AttachDataUnits();
    ConversioneFileVecchi::CopiaAliquoteIva(logica);
    return true;
}

} // namespace

// Reads the old file into the loader's document, converts it in place, rebuilds it as a new
// document when it is marked DICHIVA, then completes loading. A false return from any stage stops
// the rest, and the conversion is announced only at the end.
bool ConversioneFileVecchi::Converti400(FileCartella &loader)
{
    KivCartella *cartella = loader.GetCartella();
    if (!cartella || !loader.LeggiCartella400())
        return false;
    if (!ConvertiInPosto400(*cartella, loader))
        return false;

    // A document with this mark is not kept: a new one is created with the same parameters and
    // rounding, and only its properties, password, file name and the rows of tables 103 and 110
    // are carried over.
    if (cartella->GetProperties()[2000] == QLatin1String("DICHIVA")) {
        ParametriNuovoFile parametri;
        parametri.FromCartella(cartella, ParametriNuovoFile::KeepRounding);
        kiv::conv::CartellaPropria nuova = kiv::conv::NuovaCartella(parametri);
        if (!nuova)
            return false;
        nuova->CopyPropertiesFrom(cartella, 0);
        {
            // The properties leave the password behind; the report stays as protected as
            // the file it comes from.
            DatiBaseCartella dati = nuova->GetDatiBase();
            dati.SetStoredPassword(cartella->GetDatiBase().GetStoredPassword());
            nuova->SetDatiBase(dati, nullptr);
        }
        // The document is initialised before the rows are copied, because the loop needs its
        // tables to be there; a table missing on either side is skipped.
        nuova->InitNewDocument();
        for (int id : {103, 110}) {
            KDTabDati *destinazione = nuova->GetTabDati(id);
            const KDTabDati *origine = cartella->GetTabDati(id);
            if (destinazione && origine)
                destinazione->SetRighe(origine->GetRighe());
        }
        nuova->GetFile().SetNomeFile(loader.GetFile()->GetNomeFile());
        nuova->SetConverted(true);
        nuova->ScriviDatiBase();
        // The local pointer moves to the new document before ownership passes to the loader, so
        // the recheck and the announcement below work on the document that stays. After release,
        // nuova no longer owns it.
        cartella = nuova.get();
        loader.SetCartella(nuova.release());
    }

    if (!loader.CompletaCaricamento())
        return false;
    // Rechecking waits until loading is complete and runs on the final document; one without logic
    // skips it.
    if (KivAction *logica = cartella->GetAction())
        logica->RecheckAll();
    kiv::conv::AnnunciaConversione(QStringLiteral("4.00"), cartella);
    return true;
}

// Works directly on the document, so a false return leaves it partly converted and the caller must
// give up on it. The order matters: kind, column numbers, base data, table ids, then names and
// columns from the reference.
bool ConversioneFileVecchi::ConvertiInPosto400(KivCartella &cartella, const FileCartella &loader)
{
    // The old kinds with a second currency are the multi-currency kinds today; the logic is
    // made anew for the kind the document becomes.
    const IdApplicazione tipo = cartella.GetIdApplicazione();
    const bool secondaDivisa =
        tipo.GetGroup() == 100 && (tipo.GetNumber() == 140 || tipo.GetNumber() == 150);
    if (secondaDivisa) {
        // The number drops by 20 within the same group and version: 140 becomes 120 and 150
        // becomes 130.
        const IdApplicazione nuovo(100, tipo.GetNumber() - 20, tipo.GetVersion());
        ParametriNuovoFile parametri(nuovo);
        // The kind is set before the logic is created, since CreaAction receives the document and
        // the logic must match its new kind.
        cartella.SetIdApplicazione(nuovo);
        std::unique_ptr<KivAction> logica = GruppiApplicazioni::CreaAction(&cartella, parametri);
        if (!logica)
            return false;
        cartella.SetAction(std::move(logica));
    }

    // Renumbering comes before anything else touches the tables, as all later steps address
    // columns by their new numbers.
    FileCartella::RinumeraColonne(cartella);
    RinumeraColonneConta(cartella);
    for (int i = 0; i < cartella.GetDataUnitCount(); ++i) {
        KivDataUnit *unit = cartella.DataUnitAt(i);
        if (!unit || !unit->IsTabDati())
            continue;
        auto *tabella = static_cast<KDTabDati *>(unit);
        // Rows are taken as a copy, stripped of field 3 and stored back; without SetRighe the
        // table would keep the field.
        ListaRighe righe = tabella->GetRighe();
        righe.RemoveCampoAll(3);
        tabella->SetRighe(righe);
    }

    // The base data must be in place before the reference is created, because the reference takes
    // its parameters from this document.
    DatiBaseDaChiavi(cartella, loader);

    ContBase *logica = kiv::conv::Conta(cartella);
    if (logica && logica->IsTipoCassa()) {
        // The old accounts table of a cash book moves to id 101 and a fresh table takes id 100.
        // This happens only when 101 is free, so an existing table is not doubled. It precedes the
        // reference steps, which pair tables by id.
        KDTabDati *vecchiConti = cartella.GetTabDati(100);
        auto *cassa = dynamic_cast<ContCassa *>(logica);
        if (vecchiConti && cassa && !cartella.GetTabDati(101)) {
            vecchiConti->SetId(101);
            if (KDTabDati *conti = cassa->CreateAccountsTable(100))
                cartella.AddDataUnit(conti);
        }
        FileCartella::SpostaMarcaDichiva(cartella);
    }

    // The reference is a fresh document built with this one's parameters and rounding; it serves
    // as a model for names, definitions and the rates table.
    ParametriNuovoFile parametri;
    parametri.FromCartella(&cartella, ParametriNuovoFile::KeepRounding);
    kiv::conv::CartellaPropria riferimento = kiv::conv::NuovaCartella(parametri);
    if (!riferimento)
        return false;
    bool ok = true;
    if (ContBase *logicaRif = kiv::conv::Conta(*riferimento)) {
        // Set before InitNewDocument, so that the reference is initialised with the option already
        // off.
        logicaRif->DatiBaseConta().utenteModificaIvaImportoBaseIs = false;
        riferimento->InitNewDocument();
        // Names are aligned first, while the tables hold only their old columns; those inserted
        // afterwards bring the reference's names with their definitions.
        NomiDaRiferimento(cartella, *riferimento);
        if (logica) {
            ok = CompletaTabelleConta(cartella, *riferimento, logica);
            // The rates table is built only for the kinds that had a second currency, and only if
            // the accounting tables were completed.
            if (ok && secondaDivisa)
                TabellaCambiDaDatiBase(cartella, *riferimento);
        }
    }
    // The reference was never listed: it goes with this frame.
    return ok;
}

// Moves the settings from the old system keys into the document's base data and accounting data,
// then rewrites the system table from them. Keys not read here are dropped, except the window
// placement.
void ConversioneFileVecchi::DatiBaseDaChiavi(KivCartella &cartella, const FileCartella &loader)
{
    cartella.EnsureSystemTable();
    KDTabDati *sistema = cartella.GetSystemTable();
    if (!sistema)
        return;
    // The old rows are copied before the table is emptied, and all lookups below read the copy.
    // Emptying the table first keeps old keys from mixing with those written by ScriviDatiBase.
    const ListaRighe vecchie = sistema->GetRighe();
    ListaRighe vuota;
    vuota.SetTipo(ListaRighe::TIPO_RIGHE);
    sistema->SetRighe(vuota);

    // One flag is shared by all lookups and overwritten by each call, so it must be tested right
    // after the lookup it belongs to. A missing key leaves the current value unchanged.
    bool presente = false;
    const auto testo = [&vecchie, &presente](const QString &sezione, const QString &chiave,
                                             const char *sottochiave) {
        return Chiave(vecchie, sezione, chiave, QLatin1String(sottochiave), presente);
    };

    DatiBaseCartella dati = cartella.GetDatiBase();
    ContBase *logica = kiv::conv::Conta(cartella);
    QString valore = testo(kCartella, kDatiBaseCartella, "Intestazione1");
    if (presente)
        dati.intestazione1 = valore;
    valore = testo(kCartella, kDatiBaseCartella, "Intestazione2");
    if (presente)
        dati.intestazione2 = valore;
    valore = testo(kCartella, kDatiBaseCartella, "PW");
    if (presente)
        dati.SetPassword(valore);
    valore = testo(kCartella, kDatiBaseCartella, "DecimaliImporto");
    if (presente)
        dati.decimaliImporto = valore.toInt();
    valore = testo(kCartella, kDatiBaseCartella, "ArrotondaSu05");
    if (presente) {
        // The logic is given the same rounding value as the base data, so that the two agree.
        dati.arrotonda = valore.toInt();
        if (logica)
            logica->SetArrotondaSu05(dati.arrotonda);
    }
    valore = testo(kCartella, kDatiBaseCartella, "StileDefault");
    if (presente)
        dati.stileDefault = valore.toInt();
    valore = testo(kCartella, kDatiBaseCartella, "LangID_current");
    // A language id of 0, which is also what toInt gives for unreadable text, is ignored, and the
    // locale already set remains.
    if (presente && valore.toInt() != 0)
        dati.SetCurrentLocale(QLocaleFromLangId(valore.toInt()));
    valore = testo(kCartella, kDatiBaseCartella, "LangID_creazione");
    if (presente && valore.toInt() != 0)
        dati.SetCreationLocale(QLocaleFromLangId(valore.toInt()));
    valore = testo(kCartella, kDatiBaseCartella, "NazioneNr");
    if (presente)
        dati.nazione = valore.toInt();
    // The base data are stored before the accounting part, whose fields are changed in place
    // through a reference and need no such step.
    cartella.SetDatiBase(dati, nullptr);

    if (logica) {
        ContaDatiBase &conta = logica->DatiBaseConta();
        const auto imposta = [&](const char *chiave, const char *sottochiave, QString &campo) {
            const QString letto = testo(kContaDatiBase, QLatin1String(chiave), sottochiave);
            if (presente)
                campo = letto;
        };
        // Any nonzero number reads as true; a present key with empty or non-numeric text reads as
        // false, while a missing key keeps the field's value.
        const auto flag = [&](const char *chiave, const char *sottochiave, bool &campo) {
            const QString letto = testo(kContaDatiBase, QLatin1String(chiave), sottochiave);
            if (presente)
                campo = letto.toInt() != 0;
        };
        // Only the number of decimals comes from the keys; the rounding method in the same
        // CArrotonda is left alone.
        const auto decimali = [&](const char *sottochiave, CArrotonda &campo) {
            const QString letto = testo(kContaDatiBase, QStringLiteral("DIVISA"), sottochiave);
            if (presente)
                campo.decimals = letto.toInt();
        };
        imposta("PERIODOCONTA", "DataInizio", conta.DataInizio);
        imposta("PERIODOCONTA", "DataFine", conta.DataFine);
        flag("PERIODOCONTA", "DataRegistrazioneObbligatoria", conta.DataRegistrazioneObbligatoria);
        imposta("DIVISA", "DivisaBase", conta.DivisaBase);
        imposta("DIVISA", "Divisa2", conta.Divisa2);
        decimali("DecimaliImportiDivisa", conta.DecimaliImportiDivisa);
        decimali("DecimaliImportiDivisa2", conta.DecimaliImportiDivisa2);
        imposta("DIVISA", "ContoUtiliDiCambio", conta.ContoUtiliDiCambio);
        imposta("DIVISA", "ContoPerditeDiCambio", conta.ContoPerditeDiCambio);
        imposta("DIVISA", "Divisa2_Molt", conta.Divisa2_Molt);
        imposta("DIVISA", "Divisa2_Cambio", conta.Divisa2_Cambio);
        flag("DIVISA", "CambioValidoDivisaBase", conta.CambioValidoDivisaBase);
        imposta("VARIA", "NomeFileAnnoPrecedente", conta.NomeFileAnnoPrecedente);

        // The account-card options of the cards of all accounts: the account text is
        // cleared, and the two options the card parameters have by default come from a fresh
        // record. The option set to column 1010 and the flag for charts of more than 200
        // accounts have no member in the accounting logic: nothing carries them.
        const SchedaConto_Parametri predefiniti;
        conta.schedaContoTutte.csConto.clear();
        conta.schedaContoTutte.includiContiSenzaMovimenti = predefiniti.includiContiSenzaMovimenti;
        conta.schedaContoTutte.unContoPerPagina = predefiniti.unContoPerPagina;

        kiv::conv::ImpostaMappeDoppia(logica, loader);
        if (logica->IsTipoCassa()) {
            kiv::conv::AttivaOpzioniIvaCassa(logica, cartella.GetTabDati(103));
            FileCartella::SpostaMarcaDichiva(cartella);
        }
    }
    kiv::conv::MappeRubrica(cartella, loader);

    // Writes the collected data as new keys into the emptied system table, so it must follow all
    // the assignments above.
    cartella.ScriviDatiBase();
    cartella.SetVersionCreated(QStringLiteral("40000"));
    // Of the old system keys only the main window's placement survives.
    ListaRighe righe = sistema->GetRighe();
    righe.MergeSystemKeys(vecchie, QStringLiteral("MAINWINDOW"), QStringLiteral("PLACEMENT"),
                          QString());
    sistema->SetRighe(righe);
    cartella.LeggiDatiBase();
}

// Pairs tables, columns and views with the reference by number and takes over their names. Tables
// the reference lacks are left untouched.
void ConversioneFileVecchi::NomiDaRiferimento(KivCartella &cartella, KivCartella &riferimento)
{
    const LangModuleInfo *lingua = cartella.GetCreationLanguageInfo();
    const LangModuleInfo *linguaRif = riferimento.GetCreationLanguageInfo();
    // Visible column names are replaced only when both documents were created in the same
    // language, otherwise they would change language. XML names are set in either case.
    const bool stessaLingua =
        lingua && linguaRif && lingua->GetLocale() == linguaRif->GetLocale();
    for (int i = 0; i < cartella.GetDataUnitCount(); ++i) {
        KivDataUnit *unit = cartella.DataUnitAt(i);
        if (!unit || !unit->IsTabDati())
            continue;
        auto *tabella = static_cast<KDTabDati *>(unit);
        const KDTabDati *tabellaRif = riferimento.GetTabDati(tabella->GetId());
        if (!tabellaRif)
            continue;
        if (!tabellaRif->GetName().isEmpty()) {
            tabella->SetIdName(tabellaRif->GetName());
            tabella->SetXmlName(CStringW::ToIdentifier(tabellaRif->GetXmlName()));
        }

        StruTabella struttura = tabella->GetStruttura();
        const StruTabella &strutturaRif = tabellaRif->GetStruttura();
        struttura.SetColumnAttributeAll(1, TipoDefCampo::AttrSystemProtected, QStringLiteral("1"));
        // The loop runs on a copy of the column list, so changing attributes in struttura does not
        // disturb it.
        const StruVista colonne = struttura.GetColonne();
        for (int c = 0; c < colonne.GetCount(); ++c) {
            const TipoDefCampo &propria = colonne.At(c);
            TipoDefCampo rif;
            QString nome = propria.Name;
            // A column unknown to the reference keeps its own name and gets an XML name derived
            // from it; one found there takes both from the reference.
            QString nomeXml = CStringW::ToIdentifier(propria.Name);
            if (strutturaRif.GetColonne().GetDefCampo(propria.Number, rif)) {
                nome = rif.Name;
                nomeXml = rif.XmlName;
            }
            if (stessaLingua)
                struttura.SetColumnAttributeAll(propria.Number, TipoDefCampo::AttrName, nome);
            struttura.SetColumnAttributeAll(propria.Number, TipoDefCampo::AttrXmlName, nomeXml);
        }

        // Each view takes its XML name and system flag from the reference's view of its
        // number; the column list stays what it is.
        StruVista elenco = struttura.GetColonne();
        for (int v = 0; v < struttura.GetViewCount(); ++v) {
            StruVista vista = struttura.ViewAt(v);
            StruVista vistaRif;
            strutturaRif.GetView(vista.Number, vistaRif);
            // An empty XML name means the reference has nothing to offer for this view, which then
            // stays as it is.
            if (vistaRif.XmlName.isEmpty())
                continue;
            vista.XmlName = vistaRif.XmlName;
            vista.System = vistaRif.System;
            if (vista.Number == elenco.Number) {
                elenco.XmlName = vista.XmlName;
                elenco.System = vista.System;
            }
            // Removing the view and inserting it at the same index replaces it without changing
            // the order or the count the loop relies on.
            struttura.RemoveView(vista.Number);
            struttura.InsertViewAt(v, vista);
        }
        if (struttura.GetViewCount() > 0 && struttura.HasView(elenco.Number))
            struttura.StoreView(elenco);
        tabella->SetStruttura(struttura);
    }
}

// Gives the document the reference's rates table and moves the second currency's settings into it
// as a row. It does nothing when either logic is missing, the reference is not double entry or it
// has no table 105.
void ConversioneFileVecchi::TabellaCambiDaDatiBase(KivCartella &cartella, KivCartella &riferimento)
{
    ContBase *logica = kiv::conv::Conta(cartella);
    ContBase *logicaRif = kiv::conv::Conta(riferimento);
    const KDTabDati *cambiRif = riferimento.GetTabDati(105);
    if (!logica || !logicaRif || !logicaRif->IsContDoppia() || !cambiRif)
        return;
    // An existing rates table is removed first, so that the document does not end up with two
    // tables of id 105.
    if (KDTabDati *esistente = cartella.GetTabDati(105))
        cartella.RemoveDataUnit(esistente);
    auto *cambi = new KDTabDati(&cartella, 105);
    cambi->AssignProperties(const_cast<KDTabDati *>(cambiRif));
    cambi->SetStruttura(cambiRif->GetStruttura());
    cambi->SetRighe(cambiRif->GetRighe());
    cambi->SetRigheMemorizzate(cambiRif->GetRigheMemorizzate());
    cartella.AddDataUnit(cambi);

    ContaDatiBase &conta = logica->DatiBaseConta();
    // The values are copied out before the fields are cleared, because conta is a reference to the
    // live accounting data and the row below still needs them.
    const QString divisaBase = conta.DivisaBase;
    const QString divisa2 = conta.Divisa2;
    const int decimali2 = conta.DecimaliImportiDivisa2.decimals;
    const QString moltiplicatore = conta.Divisa2_Molt;
    const QString cambio = conta.Divisa2_Cambio;
    // The second currency's settings now live in the rates table's first row.
    conta.DecimaliImportiDivisa2.decimals = 0;
    conta.Divisa2_Molt.clear();
    conta.Divisa2_Cambio.clear();

    // The row links the base currency in 1018 to the second one in 1010. The old rate fills both
    // 1014 and 1015, and the decimals move to 1022: with 2 decimals the row holds "2" while the
    // accounting data hold 0.
    TipoRiga riga;
    riga.SetCampo(1018, divisaBase);
    riga.SetCampo(1010, divisa2);
    riga.SetCampo(1013, moltiplicatore);
    riga.SetCampo(1014, cambio);
    riga.SetCampo(1015, cambio);
    riga.SetCampo(1020, QStringLiteral("1"));
    riga.SetCampo(1022, QString::number(decimali2));
    // Inserted at index 0, ahead of the rows copied from the reference.
    cambi->InsertRighe(0, riga, true);
    logica->AttachDataUnits();
    // The base data are written before the decimals key is emptied: in the opposite order this
    // call would put the 0 back.
    cartella.ScriviDatiBase();
    // An emptied key is written as empty text, not as a 0.
    cartella.SetSystemKey(QString(), kContaDatiBase, QStringLiteral("DIVISA"),
                          QStringLiteral("DecimaliImportiDivisa2"));
}
