// The conversion of version-2 files: read into a temporary document of the kind the file
// names, then moved into a new document through the kind's column mappings.
#include "conversionefilevecchi.h"
#include "conversionefilevecchi_p.h"

#include "cstringw.h"
#include "datibasecartella.h"
#include "filecartella.h"
#include "lettoreversione2.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tipofile.h"
#include "tipofileparsecver2.h"

#include <QHash>

namespace {

using Mappa = QHash<int, int>;

// Both bounds are inclusive in RigaMappata: columns 4096 and 8192 keep their number, while lower
// ones survive only through a mapping.
constexpr int kPrimaColonnaUtente = 4096;
constexpr int kUltimaColonnaUtente = 8192;

// A row of the old table with its values moved to the new column ids.
TipoRiga RigaMappata(const TipoRiga &origine, const Mappa &mappa)
{
    // The copy carries everything in the row besides its values, which are rebuilt below.
    // Collecting them in a separate container keeps a value just moved from being met again by the
    // loop under its new number.
    TipoRiga riga = origine;
    const ContCampo &vecchi = origine.CampiValori();
    ContCampo nuovi;
    // Column 0 serves both as the start of the walk and as its end mark, so a row without values
    // skips the loop.
    for (int c = vecchi.GetNextColonna(0); c != 0; c = vecchi.GetNextColonna(c)) {
        if (c >= kPrimaColonnaUtente && c <= kUltimaColonnaUtente) {
            nuovi.SetString(c, vecchi[c]);
            continue;
        }
        // A column the mapping lacks is dropped without an error. With the mapping of the double
        // entry's accounts, a value in column 3 goes to 1013, while one in column 6 is lost.
        const auto trovata = mappa.constFind(c);
        if (trovata != mappa.constEnd())
            nuovi.SetString(trovata.value(), vecchi[c]);
    }
    riga.SetCampiValori(nuovi);
    // Protection 2 is cleared in the moved row; any other protection stays as it was.
    if (riga.GetProtezione() == 2)
        riga.SetProtezione(0);
    return riga;
}

// The user's own columns (from 4096) that the new table lacks, taken into its column list.
void AggiungiColonneUtente(KivCartella &nuova, KDTabDati &destinazione, const KDTabDati &origine)
{
    // A local copy of view 0: the columns inserted below take effect only once StoreView and
    // SetStruttura have put it back.
    StruVista elenco;
    destinazione.GetStruttura().GetView(0, elenco);
    const StruVista &colonne = origine.GetStruttura().GetColonne();
    bool aggiunte = false;
    for (int i = 0; i < colonne.GetCount(); ++i) {
        const TipoDefCampo &definizione = colonne.At(i);
        // A column the new table already has keeps its own definition, and the old one is ignored.
        if (definizione.Number >= kPrimaColonnaUtente && !elenco.HasColumn(definizione.Number)) {
            elenco.InsertColumn(definizione, -1);
            aggiunte = true;
        }
    }
    if (!aggiunte)
        return;
    StruTabella struttura = destinazione.GetStruttura();
    struttura.StoreView(elenco);
    destinazione.SetStruttura(struttura);
    // Tables of one kind share their column list; tables of no kind (0) share nothing.
    if (destinazione.GetFirstInteger() != 0)
        nuova.ApplyColumnsToKind(destinazione.GetFirstInteger(), elenco);
}

ListaRighe SenzaRigheVuote(const ListaRighe &righe)
{
    // Goes from the last row to the first, so that removing one does not shift the rows still to
    // be looked at. A row is empty here when it holds no values at all.
    ListaRighe piene = righe;
    for (int i = piene.GetCount() - 1; i >= 0; --i) {
        if (piene.At(i).CampiValori().count() == 0)
            piene.RemoveAt(i);
    }
    return piene;
}

// Moves the rows of the old table into the new one through the mapping; the memorized rows
// without the columns of escluseMemorizzate.
bool SpostaTabella(KivCartella &temporanea, int idVecchio, KivCartella &nuova, int idNuovo,
                   const Mappa &mappa, const QList<int> &escluseMemorizzate = {})
{
    // False only when either table is missing, before anything has been changed. An old table
    // without rows still counts as moved and leaves the new table's rows alone.
    const KDTabDati *origine = temporanea.GetTabDati(idVecchio);
    KDTabDati *destinazione = nuova.GetTabDati(idNuovo);
    if (!origine || !destinazione)
        return false;
    // The user's columns join the list before the rows that carry their values are set.
    AggiungiColonneUtente(nuova, *destinazione, *origine);
    const ListaRighe &vecchie = origine->GetRighe();
    ListaRighe righe = destinazione->GetRighe();
    // The empty row a new table starts with does not stand before the rows moved in.
    if (vecchie.GetCount() > 0)
        righe = SenzaRigheVuote(righe);
    for (int i = 0; i < vecchie.GetCount(); ++i)
        righe.AppendRiga(RigaMappata(vecchie.At(i), mappa), true);
    destinazione->SetRighe(righe);
    // The rows above use the full mapping; the memorized ones get a reduced copy. Removing a
    // column the mapping does not hold has no effect, so callers may pass columns that are mapped
    // only for some documents.
    Mappa mappaMemorizzate = mappa;
    for (int colonna : escluseMemorizzate)
        mappaMemorizzate.remove(colonna);
    // Memorized rows are added after those the new table already has, with no removal of empty
    // ones.
    ListaRighe memorizzate = destinazione->GetRigheMemorizzate();
    const ListaRighe &vecchieMemorizzate = origine->GetRigheMemorizzate();
    for (int i = 0; i < vecchieMemorizzate.GetCount(); ++i)
        memorizzate.AppendRiga(RigaMappata(vecchieMemorizzate.At(i), mappaMemorizzate), true);
    destinazione->SetRigheMemorizzate(memorizzate);
    return true;
}

void TrimColonna(KDTabDati *tabella, int colonna)
{
    if (!tabella)
        return;
    // Works on a copy that is then set back. The memorized rows are not touched.
    ListaRighe righe = tabella->GetRighe();
    righe.TrimColumn(colonna);
    tabella->SetRighe(righe);
}

// The VAT code of each transaction from its old code and rate; a code VatCodes lacks is added.
void CodiciIvaDaMovimenti(KivCartella &nuova, const ContCampo &record)
{
    // Expects the transactions already moved, with the old code in 1111 and the old rate, sign
    // included, in 1112. Without VAT the double entry's mapping fills neither column, so the moved
    // rows are passed over.
    KDTabDati *movimenti = nuova.GetTabDati(103);
    KDTabDati *codici = nuova.GetTabDati(110);
    if (!movimenti || !codici)
        return;
    const bool soggetto = record.GetInt(12) <= 0;
    ListaRighe righeCodici = codici->GetRighe();
    kiv::conv::ModificaRighe(movimenti, false, [&](TipoRiga &riga) {
        // The new code joins the old code and the rate. Code "B" with rate "20" gives "B20", and
        // with "-20" it gives "B-20"; without an old code the same rates give "A20" and "V20".
        QString aliquota = riga.GetCampo(1112);
        const QString vecchio = riga.GetCampo(1111);
        if (aliquota.isEmpty())
            return;
        QString codice;
        const bool negativo = aliquota.startsWith(QLatin1Char('-'));
        if (negativo) {
            aliquota = aliquota.mid(1);
            codice = vecchio.isEmpty() ? QString(QStringLiteral("V") + aliquota)
                                       : QString(vecchio + QLatin1Char('-') + aliquota);
        } else {
            codice = vecchio.isEmpty() ? QString(QStringLiteral("A") + aliquota)
                                       : QString(vecchio + aliquota);
        }
        riga.SetCampo(1111, codice);
        int indice = -1;
        // The search runs on the local list that this same step extends, so two transactions with
        // the same code add it only once.
        if (codice.isEmpty() || righeCodici.FindValue(1011, codice, indice))
            return;
        TipoRiga nuovoCodice;
        nuovoCodice.SetCampo(1011, codice);
        // The rate is stored without its minus sign; for a negative rate the "X" in 1015 below
        // records the difference.
        nuovoCodice.SetCampo(1016, aliquota);
        nuovoCodice.SetCampo(1017, negativo ? record[11] : record[10]);
        if (negativo)
            nuovoCodice.SetCampo(1015, QStringLiteral("X"));
        if (soggetto)
            nuovoCodice.SetCampo(1018, QStringLiteral("1"));
        righeCodici.AppendRiga(nuovoCodice, true);
    });
    // Set once after the loop, since the new codes were gathered in a copy of the table's rows.
    codici->SetRighe(righeCodici);
}

bool ConvertiDoppia(KivCartella &temporanea, KivCartella &nuova, ContBase *logica,
                    const ContCampo &record)
{
    if (!temporanea.GetTabDati(100) || !temporanea.GetTabDati(101))
        return false;
    // A reference, so the values assigned here go straight into the accounting's own data.
    // DivisaBase is read again further down, when the exchange rates are copied.
    ContaDatiBase &conta = logica->DatiBaseConta();
    const bool multiValuta = conta.MultiValuta;
    if (multiValuta) {
        conta.DivisaBase = record[20];
        conta.ContoUtiliDiCambio = record[21];
        conta.ContoPerditeDiCambio = record[22];
    }

    // Old column numbers on the left, new ones on the right. Column 7 is moved only without
    // multiple currencies; with them, 40 and 41 are moved instead.
    Mappa conti = {{1, 1011}, {2, 1012}, {3, 1013}, {4, 1015}, {5, 1016},
                   {11, 1035}, {13, 1037}, {18, 1010}, {19, 1014}};
    if (multiValuta) {
        conti.insert(40, 1050);
        conti.insert(41, 1051);
    } else {
        conti.insert(7, 1024);
    }
    Mappa movimenti = {{1, 1010}, {2, 1011}, {3, 1012}, {4, 1350}, {5, 1351},  {6, 1352},
                       {7, 1020}, {8, 1021}, {25, 1015}, {26, 1016}, {27, 1017}};
    if (conta.ConIva) {
        movimenti.insert(13, 1111);
        movimenti.insert(9, 1112);
    }
    if (multiValuta) {
        movimenti.insert(40, 1370);
        movimenti.insert(41, 1371);
        movimenti.insert(42, 1372);
    }
    if (!SpostaTabella(temporanea, 100, nuova, 100, conti))
        return false;
    TrimColonna(nuova.GetTabDati(100), 1011);
    // Column 9 goes to 1112 in the transactions but is left out of the memorized rows. Column 10
    // is in no mapping here, so excluding it changes nothing.
    if (!SpostaTabella(temporanea, 101, nuova, 103, movimenti, {9, 10}))
        return false;
    // Unlike accounts and transactions, the exchange rates are optional: without either table the
    // conversion goes on, and the result of the move is not checked.
    if (multiValuta && nuova.GetTabDati(105) && temporanea.GetTabDati(110)) {
        const Mappa cambi = {{1, 1010}, {2, 1011}, {3, 1012}, {4, 1013},
                             {5, 1014}, {6, 1015}, {7, 1016}, {8, 1017}};
        SpostaTabella(temporanea, 110, nuova, 105, cambi);
    }
    // Needs the transactions in table 103, so it comes after their move.
    CodiciIvaDaMovimenti(nuova, record);
    logica->AttachDataUnits();
    if (multiValuta)
        logica->AddUndoTableStructures(nullptr);
    // Runs before table 105 is read below, so that the transactions take their values from the
    // rates already converted.
    kiv::conv::ConvertiCambi(nuova, true);
    if (multiValuta) {
        KDTabDati *tabellaCambi = nuova.GetTabDati(105);
        const ListaRighe righeCambi = tabellaCambi ? tabellaCambi->GetRighe() : ListaRighe();
        const QString base = conta.DivisaBase;
        kiv::conv::ModificaRighe(nuova.GetTabDati(103), false,
                                 [&righeCambi, &base](TipoRiga &riga) {
                                     // Only a currency that is filled in, differs from the base
                                     // currency and is found in table 105 gets a value in 1373,
                                     // taken from the first matching row's 1013. Other
                                     // transactions stay as they are.
                                     const QString divisa = riga.GetCampo(1370);
                                     int indice = -1;
                                     if (!divisa.isEmpty() && divisa != base &&
                                         righeCambi.FindValue(1010, divisa, indice))
                                         riga.SetCampo(1373, righeCambi.At(indice).GetCampo(1013));
                                 });
    }
    kiv::conv::ArrotondaImporti(nuova, logica);
    // Last, when rows, rates and rounding are all in place.
    logica->RecheckAll();
    return true;
}

bool ConvertiCassa(KivCartella &temporanea, KivCartella &nuova, ContBase *logica,
                   const ContCampo &record)
{
    // Three layouts of the old file are told apart here: income and expense, the one marked
    // "DICHIVA" in the record, and the plain cash book. Each has its own tables and mappings, and
    // a missing table ends the conversion.
    if (logica->IsEntrateUscite()) {
        if (!temporanea.GetTabDati(100) || !temporanea.GetTabDati(101) ||
            !temporanea.GetTabDati(102))
            return false;
        // Serves both account tables, 100 and 101. In the transactions, 1022 is only a parking
        // place for old column 6, and the step below empties it.
        const Mappa conti = {{1, 1010}, {2, 1011}, {3, 1014}, {4, 1012}, {5, 1024}, {9, 1035}};
        const Mappa movimenti = {{1, 1010}, {2, 1011}, {3, 1012},  {4, 1351}, {5, 1357},
                                 {6, 1022}, {7, 1350}, {8, 1020}, {20, 1111}};
        if (!SpostaTabella(temporanea, 100, nuova, 100, conti) ||
            !SpostaTabella(temporanea, 101, nuova, 101, conti) ||
            !SpostaTabella(temporanea, 102, nuova, 103, movimenti))
            return false;
        // The trimming of 1357 comes before the step below, which decides by whether that column
        // is empty.
        TrimColonna(nuova.GetTabDati(100), 1011);
        TrimColonna(nuova.GetTabDati(101), 1011);
        TrimColonna(nuova.GetTabDati(103), 1357);
        TrimColonna(nuova.GetTabDati(103), 1350);
        kiv::conv::ModificaRighe(nuova.GetTabDati(103), false, [](TipoRiga &riga) {
            // With 1357 "100" and 1022 "200", 1350 becomes "200" and the amount stays. With 1357
            // empty, 1022 "200" and amount "50", 1357 becomes "200" and the amount "-50". With
            // 1022 empty nothing changes.
            QString t = riga.GetCampo(1357);
            const QString s = riga.GetCampo(1022);
            QString a = riga.GetCampo(1351);
            QString d = riga.GetCampo(1350);
            if (!t.isEmpty() && !s.isEmpty()) {
                d = s;
            } else if (t.isEmpty() && !s.isEmpty()) {
                t = s;
                CStringW negativo(a);
                negativo.SetNegativo();
                a = negativo;
            }
            riga.SetCampo(1357, t);
            riga.SetCampo(1351, a);
            riga.SetCampo(1350, d);
            riga.RemoveCampo(1022);
        });
    } else if (record[2000] == QLatin1String("DICHIVA")) {
        if (!temporanea.GetTabDati(100) || !temporanea.GetTabDati(101))
            return false;
        // The old tables stand the other way round in this layout: 101 holds the codes, which go
        // to 110, and 100 holds the transactions.
        const Mappa codici = {{2, 1011}, {3, 1012}, {5, 1016}};
        const Mappa movimenti = {{1, 1010}, {2, 1011}, {3, 1012},
                                 {7, 1351}, {14, 1111}, {20, 1116}};
        if (!SpostaTabella(temporanea, 101, nuova, 110, codici) ||
            !SpostaTabella(temporanea, 100, nuova, 103, movimenti))
            return false;
        kiv::conv::ModificaRighe(nuova.GetTabDati(110), false, [](TipoRiga &riga) {
            // A rate of "-20" becomes "20" with "1" in column 1015; other rates are left alone.
            const QString aliquota = riga.GetCampo(1016);
            if (!aliquota.startsWith(QLatin1Char('-')))
                return;
            CStringW positivo(aliquota);
            positivo.SetPositivo();
            riga.SetCampo(1016, positivo);
            riga.SetCampo(1015, QStringLiteral("1"));
        });
    } else {
        if (!temporanea.GetTabDati(100) || !temporanea.GetTabDati(101))
            return false;
        // Here old table 100 goes to the new 101, not to the new 100 as in the income and expense
        // layout.
        const Mappa categorie = {{1, 1010}, {2, 1011}, {3, 1014}, {4, 1012},
                                 {6, 1026}, {7, 1027}, {8, 1025}, {9, 1035}};
        const Mappa movimenti = {{1, 1010}, {2, 1011}, {3, 1012}, {4, 1350}, {5, 1351},
                                 {6, 1352}, {7, 1353}, {8, 1020}, {16, 1111}};
        if (!SpostaTabella(temporanea, 100, nuova, 101, categorie) ||
            !SpostaTabella(temporanea, 101, nuova, 103, movimenti))
            return false;
    }
    logica->AttachDataUnits();
    logica->RecheckAll();
    // Looks at the cost-centre columns of the transactions, so it needs them already moved.
    kiv::conv::AttivaOpzioniIvaCassa(logica, nuova.GetTabDati(103));
    return true;
}

// The address book keeps its rows whole; its old low column numbers take free numbers from
// 4096.
bool ConvertiRubrica(KivCartella &temporanea, KivCartella &nuova)
{
    const KDTabDati *origine = temporanea.GetTabDati(100);
    KDTabDati *destinazione = nuova.GetTabDati(100);
    if (!origine || !destinazione)
        return false;
    // Must come before the column list is read below: the user's columns are then in it, and their
    // numbers count as taken when free ones are sought.
    AggiungiColonneUtente(nuova, *destinazione, *origine);
    ListaRighe righe = origine->GetRighe();
    ListaRighe memorizzate = origine->GetRigheMemorizzate();
    StruVista elenco;
    destinazione->GetStruttura().GetView(0, elenco);
    const StruVista &vecchie = origine->GetStruttura().GetColonne();
    StruVista nuove;
    for (int i = 0; i < vecchie.GetCount(); ++i) {
        const TipoDefCampo &vecchia = vecchie.At(i);
        if (vecchia.Number >= kPrimaColonnaUtente)
            continue;
        // Never below 4096, even when a lower number is free. Inserting the definition into elenco
        // marks the number as used before the next round asks for another.
        const int numero = qMax(elenco.NextFreeColumnId(), kPrimaColonnaUtente);
        // Rows, memorized rows and column definition must all take the same number, or the values
        // would lose their column.
        righe.RenameColumn(vecchia.Number, numero);
        memorizzate.RenameColumn(vecchia.Number, numero);
        TipoDefCampo definizione;
        definizione.Number = numero;
        definizione.Name = vecchia.Name;
        definizione.Header1 = vecchia.Header1;
        definizione.Visible = true;
        elenco.InsertColumn(definizione, -1);
        nuove.InsertColumn(definizione, -1);
    }
    // The old rows replace those of the new table, instead of being added to them as in
    // SpostaTabella.
    destinazione->SetRighe(righe);
    destinazione->SetRigheMemorizzate(memorizzate);
    StruTabella struttura = destinazione->GetStruttura();
    struttura.StoreView(elenco);
    // The other views get the columns too, hidden: a table reopened takes its column list
    // from its last view, and without them there the moved values would have no column.
    struttura.MergeColumns(nuove);
    destinazione->SetStruttura(struttura);
    return true;
}

bool ConvertiDati(KivCartella &temporanea, KivCartella &nuova, const ContCampo &record)
{
    // Documents with an accounting logic are told apart by that logic, the others by group and
    // number. A kind no branch handles returns false, which makes the whole conversion fail.
    if (ContBase *logica = kiv::conv::Conta(nuova)) {
        // Old account ids never used the minus sign to separate segments.
        logica->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
        if (logica->IsContDoppia())
            return ConvertiDoppia(temporanea, nuova, logica, record);
        if (logica->IsTipoCassa())
            return ConvertiCassa(temporanea, nuova, logica, record);
        return false;
    }
    const IdApplicazione tipo = nuova.GetIdApplicazione();
    if (tipo.GetGroup() == 100 && tipo.GetNumber() == 500) {
        const Mappa prospetto = {{31, 1010}, {2, 1012}, {33, 1014}, {35, 1018}, {36, 1019}};
        return SpostaTabella(temporanea, 100, nuova, 100, prospetto);
    }
    if (tipo.GetGroup() == 400)
        return ConvertiRubrica(temporanea, nuova);
    return false;
}

} // namespace

KivCartella *ConversioneFileVecchi::ConvertiVersione2(const QString &fileName)
{
    TipoFileParsecVer2 file(fileName);
    if (!file.Apri(0, false))
        return nullptr;
    LettoreVersione2 lettore(file);
    int gruppo = 0;
    int numero = 0;
    if (!lettore.LeggiInformazioni(gruppo, numero))
        return nullptr;
    const IdApplicazione tipo = LettoreVersione2::TipoDaVecchio(gruppo, numero);

    // Serves only to receive the old contents with their old column numbers. It is destroyed on
    // leaving the method, whatever the outcome.
    kiv::conv::CartellaPropria temporanea = kiv::conv::NuovaCartella(ParametriNuovoFile(tipo));
    if (!temporanea)
        return nullptr;
    ContCampo record;
    if (!lettore.LeggiContenuti(*temporanea, record))
        return nullptr;
    // Everything needed is now in temporanea and record; nothing below reads from the old file.
    file.Chiudi();
    kiv::conv::AnnunciaConversione(QStringLiteral("2.02"), nullptr);

    // The user's choices go into the settings through ToSettings. The new document is made from a
    // second set of parameters, which takes its decimals from the old file.
    ParametriNuovoFile scelti(tipo);
    scelti.arrotondamento = CArrotonda::ARROT_HALF_UP;
    if (!kiv::conv::ChiediParametri(scelti))
        return nullptr;
    scelti.ToSettings();
    ParametriNuovoFile parametri(tipo);
    // The old file's single number of decimals serves both kinds of amount: with 2 there, both get
    // 2.
    parametri.decimaliImporti = temporanea->GetDatiBase().decimaliImporto;
    parametri.decimaliImportiDivisa = temporanea->GetDatiBase().decimaliImporto;

    kiv::conv::CartellaPropria nuova = kiv::conv::NuovaCartella(parametri);
    if (!nuova)
        return nullptr;
    DatiBaseCartella dati = nuova->GetDatiBase();
    dati.intestazione1 = temporanea->GetDatiBase().intestazione1;
    dati.intestazione2 = temporanea->GetDatiBase().intestazione2;
    // The password the old file was opened with stays the document's (its stored form).
    dati.SetStoredPassword(temporanea->GetDatiBase().GetStoredPassword());
    // The base data were changed in a copy, so they have to be set back before the new document is
    // initialized.
    nuova->SetDatiBase(dati, nullptr);
    nuova->InitNewDocument();
    // The new document takes the old file's path, which is why saving it writes under the old
    // name.
    nuova->GetFile().SetNomeFile(TipoFile::NormalizzaPath(fileName));

    // On failure both documents are destroyed by their owners, and the caller gets null.
    if (!ConvertiDati(*temporanea, *nuova, record))
        return nullptr;
    // Comes after ConvertiDati, which still changes the accounting's base data, such as the base
    // currency.
    nuova->ScriviDatiBase();
    nuova->SetModified(true);
    nuova->SetConverted(true);
    // Ownership passes to the caller here; until this line every early return destroys the new
    // document.
    return nuova.release();
}
