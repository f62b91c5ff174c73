/*
 * Makes repeatable documents with a single transactions table, reads such documents back from
 * files and turns their rows into text for comparison. Genera and Carica both start from Vuoto, so
 * a generated and a loaded document have the same application id and the same kind of logic. Righe
 * reads the columns by the ids that Genera used to fill them.
 */
#include "librogenerato.h"

#include "filecartella.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "parametrinuovofile.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tipofileparsec.h"
#include "tiporiga.h"

#include <QDate>

#include <random>

namespace librogenerato {

namespace {

// Column ids, shared by the view, the generated rows and Righe; a changed id would no longer match
// files written before.
constexpr int kData = 1;
constexpr int kTesto = 2;
constexpr int kImporto = 3;
constexpr int kConto = 4;

class Logica final : public KivAction
{
public:
    using KivAction::KivAction;
    // Reports success without looking for a table, so a document without table 103 is not refused
    // here.
    bool AttachDataUnits() override { return true; }
};

// The logic keeps company with the document it was given by address. Returning the unique_ptr
// moves only the ownership, so that address stays valid.
std::unique_ptr<KivCartella> Vuoto()
{
    auto documento = std::make_unique<KivCartella>();
    documento->SetIdApplicazione(IdApplicazione(100, 110, 100));
    documento->SetAction(std::make_unique<Logica>(documento.get(), ParametriNuovoFile()));
    return documento;
}

} // namespace

// A number of zero or less gives a table without rows.
std::unique_ptr<KivCartella> Genera(quint32 seme, int transazioni)
{
    auto documento = Vuoto();
    documento->EnsureSystemTable();
    documento->SetMainTableId(kTabella);
    auto *tabella = new KDTabDati(documento.get(), kTabella);
    tabella->SetIdName(QStringLiteral("Transactions"));
    tabella->SetPersistent(true);
    tabella->SetPersistentRows(true);
    StruVista vista;
    vista.Number = 1;
    vista.InsertColumn(
        TipoDefCampo(QStringLiteral("Date"), kData, TipoDatoCampo(TipoDatoCampo::Date), 25), -1);
    vista.InsertColumn(
        TipoDefCampo(QStringLiteral("Description"), kTesto, TipoDatoCampo(TipoDatoCampo::Text), 80),
        -1);
    vista.InsertColumn(
        TipoDefCampo(QStringLiteral("Amount"), kImporto, TipoDatoCampo(TipoDatoCampo::Amount), 30),
        -1);
    vista.InsertColumn(
        TipoDefCampo(QStringLiteral("Account"), kConto, TipoDatoCampo(TipoDatoCampo::Text), 20),
        -1);
    StruTabella struttura;
    struttura.StoreView(vista);
    tabella->SetStruttura(struttura);

    static const char *const kParole[] = {"rent",   "salary", "fuel",  "office", "travel",
                                          "lunch",  "bank",   "tax",   "phone",  "repair",
                                          "refund", "fee",    "stock", "energy", "insurance"};
    // The C++ standard fixes the sequence this generator gives for a seed. Plain remainders are
    // used on it because the results of the library's distributions may differ between
    // implementations. Adding, removing or moving a draw changes the data that follow.
    std::mt19937 caso(seme);
    ListaRighe righe;
    righe.SetTipo(ListaRighe::TIPO_RIGHE);
    for (int i = 0; i < transazioni; ++i) {
        TipoRiga riga;
        // Offsets 0 to 364 reach from 1 January to 30 December, as 2024 is a leap year.
        const int giorno = static_cast<int>(caso() % 365);
        riga.SetCampo(kData,
                      QDate(2024, 1, 1).addDays(giorno).toString(QStringLiteral("yyyyMMdd")));
        // The remainder 15 must match the number of words in kParole. The running number i + 1
        // makes each description unique within the table.
        riga.SetCampo(kTesto, QStringLiteral("%1 %2 %3")
                                  .arg(QLatin1String(kParole[caso() % 15]),
                                       QLatin1String(kParole[caso() % 15]))
                                  .arg(i + 1));
        // The cast comes before the subtraction, since an unsigned result could not go below zero.
        // Amounts run from -10000.00 to 9999.99: a remainder of 1234567 gives 234567 and so
        // "2345.67".
        const int centesimi = static_cast<int>(caso() % 2000000) - 1000000;
        riga.SetCampo(kImporto, QString::number(centesimi / 100.0, 'f', 2));
        riga.SetCampo(kConto, QString::number(1000 + caso() % 90));
        righe.AppendRiga(riga, true);
    }
    tabella->SetRighe(righe);
    documento->AddDataUnit(tabella);
    return documento;
}

// Null stands for both a file that cannot be opened and one that fails to load.
std::unique_ptr<KivCartella> Carica(const QString &nome)
{
    auto documento = Vuoto();
    TipoFileParsec file(nome);
    if (!file.Apri(0, false))
        return nullptr;
    FileCartella lettore(documento.get(), &file);
    // The result is kept so that the file is closed after a failed load as well.
    const bool letto = lettore.Carica();
    file.Chiudi();
    return letto ? std::move(documento) : nullptr;
}

QStringList Righe(const KivCartella &documento)
{
    // A missing table gives the same empty list as a table without rows, so a comparison of two
    // empty lists does not show that the table exists.
    QStringList result;
    const KDTabDati *tabella = documento.GetTabDati(kTabella);
    if (!tabella)
        return result;
    for (int i = 0; i < tabella->GetRowCount(); ++i) {
        QStringList celle;
        for (int colonna : {kData, kTesto, kImporto, kConto}) {
            // A new string for each cell keeps the text of the previous cell from carrying over.
            QString testo;
            tabella->GetCampo(i, colonna, testo);
            celle << testo;
        }
        result << celle.join(QLatin1Char('|'));
    }
    return result;
}

} // namespace librogenerato
