// The VAT summary of the standard book (1,000 accounts, 100,000 transactions, about one in five
// with a VAT code), rechecked first so that the VAT columns are written: with the default
// options (every VAT transaction kept under its totals) and with "abCdefg" (totals per code
// only, as the XML archive asks for the VAT returns). Prints the median of several runs in
// milliseconds (wall clock and this thread's processor time), and the median of each phase
// of the run (wall clock).
//
//   --runs N      runs of each measure (default 5); 0 builds and rechecks the book only, so
//                 that an instruction count of the whole program can be taken without them
//   --only NAME   "default" or "totals": one of the two measures
//   --dump FILE   instead of measuring, writes the whole VatReport table (every row's
//                 numbers, marks and cells) after runs with many options over variants of the
//                 book, for comparing two builds row for row
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "columnids.h"
#include "contdoppia.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "riassuntoiva.h"
#include "riassuntoiva_parametri.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <QVector>

#include <cstdio>

namespace {

void Measure(const char *name, ContDoppia *logic, const RiassuntoIva_Parametri &options,
             int kRuns)
{
    bool ok = true;
    QVector<QVector<double>> phases;
    const auto [ms, cpu] = bench::MedianWallCpu(kRuns, [&] {
        RiassuntoIva summary(logic, options, QString());
        ok = summary.computeVatSummary() && ok;
        phases.append(summary.PhaseMs());
    });
    std::printf("%-28s %8.1f ms wall, %8.1f ms processor  (%d rows)%s\n", name, ms, cpu,
                logic->GetTabRiassuntoIva()->GetRowCount(), ok ? "" : "  FAILED");
    static const char *const names[] = {"1-2 prepare",  "3-4 codes, top rows", "5 select",
                                        "6 VAT numbers", "7 VAT amounts",       "8-9 rows",
                                        "10 totals",    "11 balance",          "12 protect, store"};
    for (int p = 0; p < 9; ++p) {
        QVector<double> values;
        for (const QVector<double> &run : phases)
            values.append(run.value(p));
        std::printf("    %-24s %8.2f ms\n", names[p], bench::Median(values));
    }
}

void DumpCells(QTextStream &out, const ContCampo &cells)
{
    for (const ContCampoVoce &cell : cells)
        out << ' ' << cell.colonna << '=' << cell.valore;
}

void DumpTable(QTextStream &out, const QString &title, ContDoppia *logic,
               const RiassuntoIva_Parametri &options)
{
    RiassuntoIva summary(logic, options, QString());
    const bool ok = summary.computeVatSummary();
    KDTabDati *report = logic->GetTabRiassuntoIva();
    const ListaRighe &rows = report->GetRighe();
    out << "## " << title << (ok ? "" : " FAILED") << " rows " << rows.GetCount() << " counter "
        << rows.GetContatore() << " kind " << rows.GetTipo() << '\n';
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        out << i << ": n" << row.GetNumero() << " o" << row.GetRigaOrigine() << " p"
            << row.GetProtezione() << " s" << row.GetStile() << " f" << int(row.GetFlag()) << " i"
            << row.GetIntero1() << ',' << row.GetIntero2() << ',' << row.GetIntero3() << " st"
            << row.GetStato() << " t" << row.GetTesto() << " |";
        DumpCells(out, row.CampiValori());
        out << " |";
        DumpCells(out, row.CampiSecondari());
        out << '\n';
    }
}

RiassuntoIva_Parametri Options(const QString &letters, const QStringList &more = {})
{
    RiassuntoIva_Parametri options;
    RiassuntoIva_Parametri::ParametriComando parameters{{QStringLiteral("vat_op"), letters}};
    for (int i = 0; i + 1 < more.size(); i += 2)
        parameters.insert(more.at(i), more.at(i + 1));
    options.LeggiDaParametriComando(parameters);
    return options;
}

// Many options over the book as it is, then over the book with user groups on the codes,
// values that are no numbers, rows without a date, and a lock date.
bool Dump(ContDoppia *logic, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    const QVector<QPair<QString, RiassuntoIva_Parametri>> runs = {
        {"default", RiassuntoIva_Parametri()},
        {"abCdefg", Options(QStringLiteral("abCdefg"))},
        {"AB", Options(QStringLiteral("AB"))},
        {"ABcd", Options(QStringLiteral("ABcd"))},
        {"Abcd", Options(QStringLiteral("Abcd"))},
        {"AbCd", Options(QStringLiteral("AbCd"))},
        {"aBCD", Options(QStringLiteral("aBCD"))},
        {"E", Options(QStringLiteral("E"))},
        {"EB", Options(QStringLiteral("EB"))},
        {"H", Options(QStringLiteral("H"))},
        {"F V1;D3", Options(QStringLiteral("F"), {"vat_text", "V1;D3"})},
        {"FB V2", Options(QStringLiteral("FB"), {"vat_text", "V2"})},
        {"G GD", Options(QStringLiteral("G"), {"group_text", "GD"})},
        {"GE GD", Options(QStringLiteral("GE"), {"group_text", "GD"})},
        {"period", Options(QStringLiteral("A"), {"period_begin", "2024-02-01", "period_end",
                                                 "2024-05-31"})},
        {"sort Description", Options(QStringLiteral("A"), {"vat_sort", "Description"})},
        {"sort Debit", Options(QStringLiteral("AB"), {"vat_sort", "Debit"})},
    };
    const auto all = [&](const QString &book) {
        for (const auto &run : runs)
            DumpTable(out, book + QStringLiteral(" / ") + run.first, logic, run.second);
    };
    all(QStringLiteral("standard"));

    // User groups: the codes under GD (due) and GR (recoverable), both under GT.
    ListaRighe codes = logic->GetTabCodiciIva()->GetRighe();
    for (int i = 0; i < codes.GetCount(); ++i)
        codes.SetCampo(i, kiv::col::VatCodes::Gr,
                       codes.At(i).GetCampo(kiv::col::VatCodes::IsDue).isEmpty()
                           ? QStringLiteral("GR")
                           : QStringLiteral("GD"));
    TipoRiga group;
    group.SetCampo(kiv::col::VatCodes::Group, QStringLiteral("GD"));
    group.SetCampo(kiv::col::VatCodes::Description, QStringLiteral("Due"));
    group.SetCampo(kiv::col::VatCodes::Gr, QStringLiteral("GT"));
    codes.AppendRiga(group, true);
    group.SetCampo(kiv::col::VatCodes::Group, QStringLiteral("GR"));
    group.SetCampo(kiv::col::VatCodes::Description, QStringLiteral("Recoverable"));
    codes.AppendRiga(group, true);
    group.SetCampo(kiv::col::VatCodes::Group, QStringLiteral("GT"));
    group.SetCampo(kiv::col::VatCodes::Description, QStringLiteral("All"));
    group.SetCampo(kiv::col::VatCodes::Gr, QString());
    codes.AppendRiga(group, true);
    codes.SetCampo(2, kiv::col::VatCodes::VatRate, QStringLiteral("abc"));
    logic->GetTabCodiciIva()->SetRighe(codes);

    // Rows of older files: amounts that are no numbers, no date, an unknown code, a total's
    // mark.
    ListaRighe moves = logic->GetTabMovimenti()->GetRighe();
    int changed = 0;
    for (int i = 0; i < moves.GetCount() && changed < 40; ++i) {
        if (moves.At(i).GetCampo(kiv::col::Transactions::VatCode).isEmpty())
            continue;
        switch (changed % 6) {
        case 0:
            moves.SetCampo(i, kiv::col::Transactions::VatTaxable, QStringLiteral("x1000"));
            break;
        case 1:
            moves.SetCampo(i, kiv::col::Transactions::VatPosted, QStringLiteral("4O.00"));
            break;
        case 2:
            moves.SetCampo(i, kiv::col::Transactions::Date, QString());
            break;
        case 3:
            moves.SetCampo(i, kiv::col::Transactions::VatCode, QStringLiteral("ZZ"));
            break;
        case 4:
            moves.SetCampo(i, kiv::col::Transactions::VatPosted, QStringLiteral("12.345"));
            break;
        default:
            // A transaction row that carries a total's mark.
            moves.SetCampo(i, kiv::col::VatReport::Group, QStringLiteral("XX"));
            break;
        }
        ++changed;
    }
    logic->GetTabMovimenti()->SetRighe(moves);
    all(QStringLiteral("groups, odd rows"));
    logic->DatiBaseConta().BloccoRegistrazioni_ActualDate = QStringLiteral("20240301");
    all(QStringLiteral("lock"));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    QCoreApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    ContDoppia *logic = bigledger::NewBook();
    if (!logic)
        return 1;
    int runs = 5;
    QString only, dump;
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments.at(i) == QLatin1String("--runs"))
            runs = arguments.at(i + 1).toInt();
        else if (arguments.at(i) == QLatin1String("--only"))
            only = arguments.at(i + 1);
        else if (arguments.at(i) == QLatin1String("--dump"))
            dump = arguments.at(i + 1);
    }
    logic->RecheckAll();
    int withVat = 0;
    const ListaRighe &moves = logic->GetTabMovimenti()->GetRighe();
    for (int i = 0; i < moves.GetCount(); ++i)
        withVat += moves.At(i).GetCampo(kiv::col::Transactions::VatCode).isEmpty() ? 0 : 1;
    std::printf("%d transactions, %d with a VAT code\n", moves.GetCount(), withVat);

    if (!dump.isEmpty()) {
        if (!Dump(logic, dump))
            return 1;
    } else if (runs > 0) {
        if (only.isEmpty() || only == QLatin1String("default"))
            Measure("default options", logic, RiassuntoIva_Parametri(), runs);
        if (only.isEmpty() || only == QLatin1String("totals"))
            Measure("\"abCdefg\" (totals only)", logic, Options(QStringLiteral("abCdefg")), runs);
    }

    ToolMgr::GetCartMgr()->Release(logic->GetDocument(), false);
    DeleteAppGlobals();
    return 0;
}
