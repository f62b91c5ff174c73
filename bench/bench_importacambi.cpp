// Exchange rates imported from a text table into a multi-currency book whose rate table holds
// 1,000 current pairs and 10,000 dated rows: replacing the current rates from 1,000 pairs,
// then adding 1,000 new pairs of one date out of a table of 20,000 rows. Prints the median of
// five runs of each in milliseconds.
#include "appglobals.h"
#include "benchutil.h"
#include "columnids.h"
#include "contdoppia.h"
#include "importacambi.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "tiporiga.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace kiv::col;

namespace {

// Two imports run without a user interface: main installs an Options object, whose fields it
// changes between the measurements, and the importer's request for parameters is answered from
// them. Both text files are written before anything is measured. Every run first puts the rows of
// Table() back, because the import before it changed them; that reset lies inside the measured
// callback. The outcome of all ten imports gathers in ok, and the row count after the last one
// also decides the exit code.
class Options final : public kiv::ImportOptionsDialogs
{
public:
    bool EditImportaMov(ContBase &, ImportaMov_Parametri &, bool, bool) override { return true; }
    bool EditImportaCambi(ContBase &, ImportaCambi_Parametri &params,
                          const ListaContCampo &) override
    {
        // The two flags are always opposite, so a run either replaces or adds.
        params.opSostCambi = replace;
        params.opAddRighe = !replace;
        params.dataCambi = date;
        return true;
    }
    bool replace = true;
    QString date;
};

// Three-letter codes "A00" ... for pair i.
QString Code(int i)
{
    // Pair 1234 gives 12 for the letter and 34 for the digits, so "M34". Codes repeat after 2,600
    // pairs; the ranges used here, 0 to 999 and 1000 to 1999, stay distinct.
    return QString(QChar(QLatin1Char('A' + i / 100 % 26))) +
           QString::number(i % 100).rightJustified(2, QLatin1Char('0'));
}

ListaRighe Table()
{
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    for (int i = 0; i < 1000; ++i) {
        TipoRiga row;
        row.SetCampo(ExchangeRates::Currency, Code(i));
        row.SetCampo(ExchangeRates::CurrencyReference, QStringLiteral("CHF"));
        row.SetCampo(ExchangeRates::Multiplier, QStringLiteral("1"));
        row.SetCampo(ExchangeRates::Rate, QStringLiteral("1.5"));
        // Appended once before any date is set, as the current rate; the same row object then gets
        // ten dates, 20240110 to 20240119, which makes 11 rows per pair and 11,000 in all.
        rows.AppendRiga(row, true);
        for (int d = 0; d < 10; ++d) {
            row.SetCampo(ExchangeRates::Date, QStringLiteral("202401%1").arg(d + 10));
            rows.AppendRiga(row, true);
        }
    }
    return rows;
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
    ParametriNuovoFile params(IdApplicazione(100, 120, 100));
    params.decimaliImporti = 2;
    params.decimaliImportiDivisa = 2;
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    auto *logic = document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
    if (!logic || !logic->GetTabCambi())
        return 2;
    // Matches the reference currency of every row in Table() and in both text files.
    logic->DatiBaseConta().DivisaBase = QStringLiteral("CHF");

    QTemporaryDir dir;
    const QString replaceFile = dir.filePath(QStringLiteral("current.txt"));
    const QString addFile = dir.filePath(QStringLiteral("dated.txt"));
    {
        QByteArray text("Currency\tCurrencyReference\tMultiplier\tRate\tRateMin\tRateMax\n");
        // The codes are those of Table(), so each line has a stored pair to replace, at 1.6
        // instead of 1.5.
        for (int i = 0; i < 1000; ++i)
            text += Code(i).toLatin1() + "\tCHF\t1\t1.6\t1.55\t1.65\n";
        QFile file(replaceFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return 3;
    }
    {
        QByteArray text("Currency\tCurrencyReference\tMultiplier\tRate\tDate\n");
        for (int i = 0; i < 20000; ++i)
            text += Code(1000 + i % 1000).toLatin1() + "\tCHF\t1\t2.1\t2024" +
                    QByteArray::number(1001 + i / 1000) + "\n";
        QFile file(addFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return 4;
    }

    Options options;
    kiv::ImportOptionsDialogs *previous = kiv::SetImportOptionsDialogs(&options);
    bool ok = true;
    const double replaceMs = bench::MedianMs(5, [&] {
        logic->GetTabCambi()->SetRighe(Table());
        options.replace = true;
        ImportaCambi importer(logic, replaceFile, false);
        // The import stands before ok in the condition so that it runs even after an earlier
        // failure, which still stays recorded.
        ok = importer.ImportaTxtColHeader(true) && ok;
    });
    const double addMs = bench::MedianMs(5, [&] {
        logic->GetTabCambi()->SetRighe(Table());
        options.replace = false;
        options.date = QStringLiteral("20241010");
        ImportaCambi importer(logic, addFile, false);
        ok = importer.ImportaTxtColHeader(true) && ok;
    });
    const int rows = logic->GetTabCambi()->GetRowCount();
    // The installed pointer refers to a local object, so the previous one is put back before main
    // returns.
    kiv::SetImportOptionsDialogs(previous);
    ToolMgr::GetCartMgr()->Release(document, false);
    std::printf("replace 1,000 current rates (11,000-row table): %.1f ms\n", replaceMs);
    std::printf("add 1,000 pairs of one date from 20,000 rows: %.1f ms (table %d rows)\n", addMs,
                rows);
    DeleteAppGlobals();
    // 12,000 is the 11,000 rows of Table() plus the 1,000 pairs of the chosen date; any other
    // count, or a failed import, exits with 5 after the times are printed.
    return ok && rows == 12000 ? 0 : 5;
}
