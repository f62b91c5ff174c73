// The "3.00" conversion and the steps every conversion of old files shares.
#include "conversionefilevecchi.h"
#include "conversionefilevecchi_p.h"

#include "appextention.h"
#include "cstringw.h"
#include "datibasecartella.h"
#include "filecartella.h"
#include "intestazionefile.h"
#include "kivrubrica.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tipofileparsec.h"

namespace kiv::conv {

void AttivaOpzioniIvaCassa(ContBase *logica, const KDTabDati *movimenti)
{
    if (!logica || !movimenti || !movimenti->GetRighe().AnyRowHasCampo(1020, 1021, 1022))
        return;
    // The cash book's VAT options of the cost centres: each of the three centres books the
    // amount with VAT, and a centre keeps the sign written in its cell (old books wrote it)
    // instead of following the account's. The kind, with or without VAT tables, stays the
    // one the file or the user chose.
    ContaDatiBase &dati = logica->DatiBaseConta();
    dati.CC1_RegIva_usaImporto = 1;
    dati.CC2_RegIva_usaImporto = 1;
    dati.CC3_RegIva_usaImporto = 1;
    dati.segnoCCisSegnoImporto = false;
}

void ImpostaMappeDoppia(ContBase *logica, const FileCartella &loader)
{
    if (!logica || !logica->IsContDoppia())
        return;
    // The double entry's three setting maps, in member order: the print variables take the
    // old records of type 14, the margins those of type 12, the texts those of type 13.
    logica->Variabili() = loader.GetCampiVecchi(14);
    logica->Margini() = loader.GetCampiVecchi(12);
    logica->Testi() = loader.GetCampiVecchi(13);
}

void ArrotondaImporti(KivCartella &cartella, ContBase *logica)
{
    if (!logica)
        return;
    const int decimali = cartella.GetDatiBase().decimaliImporto;
    const int metodo = cartella.GetDatiBase().arrotonda;
    const ContaDatiBase &dati = logica->GetDatiBaseConta();
    const auto arrotonda = [](KDTabDati *tabella, int colonna, int dec, int met) {
        if (tabella)
            tabella->ReformatNumbers(colonna, dec, met, false);
    };
    KDTabDati *conti = cartella.GetTabDati(100);
    KDTabDati *movimenti = cartella.GetTabDati(103);
    if (logica->IsContDoppia()) {
        arrotonda(conti, 1035, decimali, metodo);
        arrotonda(conti, 1037, decimali, metodo);
        arrotonda(movimenti, 1352, decimali, metodo);
        if (dati.MultiValuta) {
            const int decDivisa = dati.DecimaliImportiDivisa.decimals;
            const int metDivisa = dati.DecimaliImportiDivisa.method;
            arrotonda(conti, 1051, decDivisa, metDivisa);
            arrotonda(movimenti, 1371, decDivisa, metDivisa);
        } else {
            arrotonda(conti, 1024, decimali, metodo);
        }
    } else {
        KDTabDati *categorie = cartella.GetTabDati(101);
        arrotonda(categorie, 1035, decimali, metodo);
        arrotonda(categorie, 1037, decimali, metodo);
        arrotonda(conti, 1024, decimali, metodo);
        arrotonda(conti, 1035, decimali, metodo);
        arrotonda(conti, 1037, decimali, metodo);
        arrotonda(movimenti, 1351, decimali, metodo);
        arrotonda(movimenti, 1352, decimali, metodo);
    }
    logica->AddUndoTableStructures(nullptr);
}

void MappeRubrica(KivCartella &cartella, const FileCartella &loader)
{
    if (cartella.GetIdApplicazione().GetGroup() != 400)
        return;
    // In member order the address book's maps take the old records of types 11, 13, 12, 14:
    // the label layouts of print settings 0 and 1 (types 11 and 13) and the field
    // arrangements of the same two settings (types 12 and 14).
    std::array<ContCampo, 4> mappe = {loader.GetCampiVecchi(11), loader.GetCampiVecchi(13),
                                      loader.GetCampiVecchi(12), loader.GetCampiVecchi(14)};
    // Keys 27 and 28 of the two label layouts: the default and the minimum font size.
    for (size_t i : {size_t(0), size_t(1)}) {
        mappe[i].SetInt(27, 12);
        mappe[i].SetInt(28, 8);
    }
    // The field arrangements name columns by their old numbers, in a "4.00" file as in a
    // "3.00" one: they follow the tables' renumbering.
    for (size_t i : {size_t(2), size_t(3)}) {
        ContCampo &mappa = mappe[i];
        for (int chiave = 1; chiave <= 255; ++chiave) {
            bool numero = false;
            const int colonna = mappa[chiave].toInt(&numero);
            if (!numero)
                continue;
            int nuova = colonna;
            if (colonna >= 10 && colonna <= 255)
                nuova = colonna + 1000;
            else if (colonna >= 512 && colonna <= 999)
                nuova = colonna + 3584;
            else if (colonna >= 1000 && colonna <= 1030)
                nuova = colonna + 300;
            if (nuova != colonna)
                mappa.SetInt(chiave, nuova);
        }
    }
    ConversioneFileVecchi::ImpostaMappeRubrica(cartella, mappe);
}

void ConvertiCambi(KivCartella &cartella, bool doppia)
{
    kiv::conv::ModificaRighe(cartella.GetTabDati(105), false, [doppia](TipoRiga &riga) {
        const ContCampo &valori = riga.CampiValori();
        if (!valori.HasAnyValue(1010, 1015, 1014))
            return;
        const QString cambio = riga.GetCampo(1013);
        bool numero = false;
        const double valore = cambio.toDouble(&numero);
        if (numero && valore == 0.0) {
            riga.SetCampo(1013, QStringLiteral("-1"));
        } else if (!cambio.isEmpty()) {
            CStringW invertito(cambio);
            invertito.InvertiSegno();
            riga.SetCampo(1013, invertito);
        }
        if (doppia)
            riga.RemoveCampo(1019);
    });
}

} // namespace kiv::conv

namespace {

// The lock columns of today replace the old ones; the old lock values mean nothing now.
bool ConvertiColonneBlocco(KivCartella &vecchia, ContBase *logica)
{
    KDTabDati *movimenti = vecchia.GetTabDati(103);
    if (!movimenti)
        return false;
    const StruVista blocco = logica->DefineLockColumns();
    StruTabella struttura = movimenti->GetStruttura();
    for (int colonna : {1050, 1052}) {
        TipoDefCampo definizione;
        if (struttura.GetColonne().HasColumn(colonna) && blocco.GetDefCampo(colonna, definizione))
            struttura.SetDefCampoAll(definizione, true);
    }
    movimenti->SetStruttura(struttura);
    for (int colonna : {1050, 1052, 1051, 1053})
        kiv::conv::RimuoviColonnaDalleRighe(movimenti, colonna);
    return true;
}

// An income and expense book kept income, expense and their texts in four columns.
void ConvertiEntrateUscite300(KivCartella &vecchia)
{
    if (!vecchia.GetTabDati(100) || !vecchia.GetTabDati(101))
        return;
    kiv::conv::ModificaRighe(vecchia.GetTabDati(103), false, [](TipoRiga &riga) {
        QString a = riga.GetCampo(1350);
        const QString b = riga.GetCampo(1351);
        const QString c = riga.GetCampo(1352);
        QString d = riga.GetCampo(1353);
        QString t;
        if (!b.isEmpty()) {
            if (!c.isEmpty())
                d = c;
            t = b;
        } else if (!c.isEmpty()) {
            t = c;
            CStringW negativo(a);
            negativo.SetNegativo();
            a = negativo;
        }
        for (int colonna = 1350; colonna <= 1355; ++colonna)
            riga.RemoveCampo(colonna);
        riga.SetCampo(1351, a);
        riga.SetCampo(1350, d);
        riga.SetCampo(1357, t);
    });
}

// A multi-currency transaction in a foreign currency takes its currency's rate.
void CambiTransazioni300(KivCartella &nuova, const QString &divisaBase)
{
    KDTabDati *cambi = nuova.GetTabDati(105);
    if (!cambi)
        return;
    const ListaRighe &righeCambi = cambi->GetRighe();
    kiv::conv::ModificaRighe(nuova.GetTabDati(103), false,
                             [&righeCambi, &divisaBase](TipoRiga &riga) {
                                 const QString divisa = riga.GetCampo(1370);
                                 if (divisa.isEmpty() || divisa == divisaBase)
                                     return;
                                 int indice = -1;
                                 if (righeCambi.FindValue(1010, divisa, indice))
                                     riga.SetCampo(1373, righeCambi.At(indice).GetCampo(1013));
                             });
}

void TrasferisciDatiBase300(KivCartella &nuova, KivCartella &vecchia, const FileCartella &loader)
{
    DatiBaseCartella dati = nuova.GetDatiBase();
    const DatiBaseCartella &origine = vecchia.GetDatiBase();
    dati.intestazione1 = origine.intestazione1;
    dati.intestazione2 = origine.intestazione2;
    dati.decimaliImporto = origine.decimaliImporto;
    // The password the old file was opened with stays the document's (its stored form).
    dati.SetStoredPassword(origine.GetStoredPassword());
    nuova.SetDatiBase(dati, nullptr);

    ContBase *logica = kiv::conv::Conta(nuova);
    if (logica) {
        ContaDatiBase &conta = logica->DatiBaseConta();
        conta.DecimaliImportiDivisa.decimals = dati.decimaliImporto;
        conta.DecimaliImportiDivisa2.decimals = dati.decimaliImporto;
        const ContCampo &generali = loader.GetCampiVecchi(10);
        conta.DataInizio = generali[10];
        conta.DataFine = generali[11];
        if (logica->IsContDoppia()) {
            conta.DivisaBase = generali[30];
            conta.ContoUtiliDiCambio = generali[32];
            conta.ContoPerditeDiCambio = generali[33];
            kiv::conv::ImpostaMappeDoppia(logica, loader);
        } else if (logica->IsTipoCassa()) {
            kiv::conv::AttivaOpzioniIvaCassa(logica, vecchia.GetTabDati(103));
        }
    }
    kiv::conv::MappeRubrica(nuova, loader);

    nuova.ScriviDatiBase();
    if (KDTabDati *sistema = nuova.GetSystemTable()) {
        ListaRighe righe = sistema->GetRighe();
        righe.MergeSystemKeys(loader.GetRigheChiaviVecchie(), QStringLiteral("MAINWINDOW"),
                              QStringLiteral("PLACEMENT"), QString());
        sistema->SetRighe(righe);
    }
    nuova.LeggiDatiBase();
}

} // namespace

// ---- Hooks ---------------------------------------------------------------------------------

void ConversioneFileVecchi::Installa(KivCartMgr &manager)
{
    manager.SetOldFormatConverter(&ConversioneFileVecchi::Converti);
    manager.SetOldFileReader(&ConversioneFileVecchi::ConvertiVersione2);
}

void ConversioneFileVecchi::Installa()
{
    if (KivCartMgr *manager = ToolMgr::GetCartMgr())
        Installa(*manager);
}

bool ConversioneFileVecchi::Converti(FileCartella &loader)
{
    const int versione = loader.GetIntestazione().versioneFormato;
    if (versione == 0 || versione == 300)
        return Converti300(loader);
    if (versione == 400)
        return Converti400(loader);
    return false;
}

bool ConversioneFileVecchi::ImpostaMappeRubrica(KivCartella &cartella,
                                                const std::array<ContCampo, 4> &mappe)
{
    auto *rubrica = dynamic_cast<KivRubrica *>(cartella.GetAction());
    if (!rubrica)
        return false;
    // The address book's four setting maps in member order: the layouts of label print
    // settings 0 and 1, then the field arrangements of the same two settings.
    rubrica->CcStampa()[0] = mappe[0];
    rubrica->CcStampa()[1] = mappe[1];
    rubrica->CcDisposizioneCampi()[0] = mappe[2];
    rubrica->CcDisposizioneCampi()[1] = mappe[3];
    return true;
}

// ---- Shared steps --------------------------------------------------------------------------

void ConversioneFileVecchi::RinumeraColonneConta(KivCartella &cartella)
{
    ContBase *logica = kiv::conv::Conta(cartella);
    if (!logica)
        return;
    // Each renaming walks every row: only the numbers a table uses are renamed.
    const auto rinomina = [](KDTabDati *tabella, int primo, int ultimo, int nuovo) {
        const QSet<int> usate = FileCartella::ColonneUsate(*tabella);
        for (int c = primo; c <= ultimo; ++c) {
            if (usate.contains(c))
                tabella->ChangeColumnId(c, nuovo + c - primo);
        }
    };
    for (int id : {103, 120, 111}) {
        KDTabDati *tabella = cartella.GetTabDati(id);
        if (!tabella)
            continue;
        rinomina(tabella, 1013, 1014, 1050);
        rinomina(tabella, 1048, 1049, 1052);
        rinomina(tabella, 1025, 1025, 1100);
        rinomina(tabella, 1026, 1035, 1111);
        rinomina(tabella, 1036, 1046, 1130);
    }
    if (!logica->IsContDoppia())
        return;
    if (KDTabDati *conti = cartella.GetTabDati(100)) {
        rinomina(conti, 1350, 1359, 1050);
        rinomina(conti, 1370, 1372, 1070);
    }
}

void ConversioneFileVecchi::CopiaAliquoteIva(ContBase *logica)
{
    if (!logica || !logica->GetDocument())
        return;
    // The copy belongs to accountings whose transactions take the VAT code's amount type,
    // that is where the user does not set it per transaction.
    if (logica->GetDatiBaseConta().utenteModificaIvaImportoBaseIs)
        return;
    KivCartella &cartella = *logica->GetDocument();
    KDTabDati *movimenti = cartella.GetTabDati(103);
    KDTabDati *codici = cartella.GetTabDati(110);
    if (!movimenti || !codici)
        return;
    const ListaRighe &righeCodici = codici->GetRighe();
    kiv::conv::ModificaRighe(movimenti, false, [&righeCodici](TipoRiga &riga) {
        QString codice = riga.GetCampo(1111);
        if (codice.isEmpty())
            return;
        StripMinusSign(codice);
        int indice = -1;
        if (righeCodici.FindValue(1011, codice, indice))
            riga.SetCampo(1131, righeCodici.At(indice).GetCampo(1018));
    });
}

// ---- "3.00" --------------------------------------------------------------------------------

bool ConversioneFileVecchi::Converti300(FileCartella &loader)
{
    KivCartella *vecchia = loader.GetCartella();
    if (!vecchia || !loader.LeggiCartella300())
        return false;
    // Not tied to the old document, which goes once converted.
    kiv::conv::AnnunciaConversione(QStringLiteral("3.00"), nullptr);

    ParametriNuovoFile parametri(vecchia->GetIdApplicazione());
    parametri.arrotondamento = CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4;
    if (!kiv::conv::ChiediParametri(parametri))
        return false;
    kiv::conv::CartellaPropria nuova = kiv::conv::NuovaCartella(parametri);
    if (!nuova)
        return false;
    nuova->EnsureSystemTable();
    if (!TrasferisciDati300(*nuova, *vecchia, loader))
        return false;

    nuova->GetFile().SetNomeFile(loader.GetFile()->GetNomeFile());
    nuova->SetConverted(true);
    nuova->SetModified(true);
    // The document the loader was given is the caller's to destroy.
    loader.SetCartella(nuova.release());
    return loader.CompletaCaricamento();
}

bool ConversioneFileVecchi::TrasferisciDati300(KivCartella &nuova, KivCartella &vecchia,
                                               const FileCartella &loader)
{
    ContBase *logicaVecchia = kiv::conv::Conta(vecchia);
    FileCartella::RinumeraColonne(vecchia);
    RinumeraColonneConta(vecchia);

    if (logicaVecchia && !ConvertiColonneBlocco(vecchia, logicaVecchia))
        return false;
    const bool doppia = logicaVecchia && logicaVecchia->IsContDoppia();
    if (doppia || vecchia.GetIdApplicazione() == IdApplicazione(100, 200, 100))
        kiv::conv::ConvertiCambi(vecchia, doppia);
    TrasferisciDatiBase300(nuova, vecchia, loader);

    if (logicaVecchia && logicaVecchia->IsEntrateUscite())
        ConvertiEntrateUscite300(vecchia);
    if (logicaVecchia && logicaVecchia->IsCassaSemplice()) {
        if (KDTabDati *conti = vecchia.GetTabDati(100)) {
            if (!vecchia.GetTabDati(101))
                conti->SetId(101);
        }
        FileCartella::SpostaMarcaDichiva(vecchia);
    }

    ContBase *logica = kiv::conv::Conta(nuova);
    if (logica)
        logica->DatiBaseConta().utenteModificaIvaImportoBaseIs = false;
    nuova.InitNewDocument();
    nuova.CopyDataFrom(&vecchia, nuova.GetIdApplicazione().GetGroup() == 400 ? 1 : 0);
    if (!logica)
        return true;
    logica->AttachDataUnits();

    if (logica->IsContDoppia() && logica->GetDatiBaseConta().MultiValuta)
        CambiTransazioni300(nuova, logica->GetDatiBaseConta().DivisaBase);
    kiv::conv::ArrotondaImporti(nuova, logica);
    logica->AddCreditCardColumns();
    CopiaAliquoteIva(logica);
    logica->RecheckAll();
    nuova.ScriviDatiBase();
    return true;
}
