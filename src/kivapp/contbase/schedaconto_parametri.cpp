/*
 * Moves the account card options between command parameters, numbered fields and memory, and
 * compares and prints them. The numbered form places every value at a fixed offset from the base
 * the caller chooses, and the reading and writing methods share the same constants. The base class
 * and the period store their own values in the same fields, the period from its own offset.
 */
#include "schedaconto_parametri.h"

#include "contcampo.h"
#include "parseflagletter.h"

#include <QDebug>

namespace {
// These offsets are the stored format: changing one would make values saved earlier unreadable
// under their old key. With base 2000 the account is at 3008 and the period starts from 3100.
constexpr int KeyWithoutTransactions = 1001;
constexpr int KeyOnePerPage = 1002;
constexpr int KeyRepeatHeaders = 1003;
constexpr int KeyLinesBeforeEnd = 1004;
constexpr int KeyAlphabetic = 1005;
constexpr int KeyAccount = 1008;
constexpr int KeyPeriod = 1100;
} // namespace

void SchedaConto_Parametri::LeggiDaParametriComando(const ParametriComando &parameters)
{
    const QString options = parameters.value(QStringLiteral("cmd_op"));
    kiv::ParseFlagLetter(options, QLatin1Char('A'), includiContiSenzaMovimenti);
    kiv::ParseFlagLetter(options, QLatin1Char('B'), unContoPerPagina);
    kiv::ParseFlagLetter(options, QLatin1Char('C'), ripetiIntestazioni);
    // A "cmd_p1" given empty clears the account; one left out keeps it.
    if (parameters.contains(QStringLiteral("cmd_p1")))
        csConto = parameters.value(QStringLiteral("cmd_p1"));
    // Here empty and absent both keep the present number. Text that is not a number gives 0,
    // because toInt returns 0 when it fails.
    const QString lines = parameters.value(QStringLiteral("cmd_p2"));
    if (!lines.isEmpty())
        righePrimaFinePagina = lines.toInt();
}

void SchedaConto_Parametri::LeggiDaContCampo(const ContCampo &fields, int base)
{
    ParametriDlgCC::LeggiDaContCampo(fields, base);
    // Flags are written as 1 or 0, but any value other than 0 reads as set.
    includiContiSenzaMovimenti = fields.GetInt(base + KeyWithoutTransactions) != 0;
    unContoPerPagina = fields.GetInt(base + KeyOnePerPage) != 0;
    ripetiIntestazioni = fields.GetInt(base + KeyRepeatHeaders) != 0;
    righePrimaFinePagina = fields.GetInt(base + KeyLinesBeforeEnd);
    ordineAlfabetico = fields.GetInt(base + KeyAlphabetic) != 0;
    fields.GetString(base + KeyAccount, csConto);
    periodo.LeggiDaContCampo(fields, base + KeyPeriod);
}

void SchedaConto_Parametri::ScriviInContCampo(ContCampo &fields, int base) const
{
    ParametriDlgCC::ScriviInContCampo(fields, base);
    fields.SetInt(base + KeyWithoutTransactions, includiContiSenzaMovimenti ? 1 : 0);
    fields.SetInt(base + KeyOnePerPage, unContoPerPagina ? 1 : 0);
    fields.SetInt(base + KeyRepeatHeaders, ripetiIntestazioni ? 1 : 0);
    fields.SetInt(base + KeyLinesBeforeEnd, righePrimaFinePagina);
    fields.SetInt(base + KeyAlphabetic, ordineAlfabetico ? 1 : 0);
    fields.SetString(base + KeyAccount, csConto);
    periodo.ScriviInContCampo(fields, base + KeyPeriod);
}

// Also compares listaConti and schedaConMovimenti, which the numbered form leaves out, so a record
// read back can differ from the one written.
bool SchedaConto_Parametri::operator==(const SchedaConto_Parametri &other) const
{
    return ParametriDlgCC::operator==(other) && listaConti == other.listaConti &&
           csConto == other.csConto &&
           includiContiSenzaMovimenti == other.includiContiSenzaMovimenti &&
           unContoPerPagina == other.unContoPerPagina &&
           ripetiIntestazioni == other.ripetiIntestazioni &&
           righePrimaFinePagina == other.righePrimaFinePagina &&
           schedaConMovimenti == other.schedaConMovimenti &&
           ordineAlfabetico == other.ordineAlfabetico && periodo == other.periodo;
}

QDebug operator<<(QDebug debug, const SchedaConto_Parametri &record)
{
    QDebugStateSaver saver(debug);
    // With the default values the flags print as "falsetruetruefalse" and the lines as 3. The
    // account list and schedaConMovimenti are not shown, so records that compare unequal can print
    // alike.
    debug.nospace() << "SchedaConto_Parametri(account " << record.csConto << ", flags "
                    << record.includiContiSenzaMovimenti << record.unContoPerPagina
                    << record.ripetiIntestazioni << record.ordineAlfabetico << ", lines "
                    << record.righePrimaFinePagina << ", " << record.periodo << ')';
    return debug;
}
