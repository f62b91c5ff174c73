/*
 * Turns signed period kinds into display names and repetition codes. Names come from a fixed table
 * or a "%1" pattern and pass through one translation helper, while codes are built from the number
 * alone and stay untranslated.
 */
#include "cperiod.h"

#include "langmoduleinfo.h"

#include <QCoreApplication>

namespace {

QString Traduci(const char *testo, const LangModuleInfo *module)
{
    if (module)
        return module->Translate("CPeriod", testo, nullptr);
    return QCoreApplication::translate("CPeriod", testo);
}

// QT_TRANSLATE_NOOP only marks the literals for extraction, so the lookup happens at each call, in
// the language then in use.
const struct
{
    int tipo;
    const char *nome;
} kNomiPeriodo[] = {
    {0, QT_TRANSLATE_NOOP("CPeriod", "None")},
    {1, QT_TRANSLATE_NOOP("CPeriod", "1 Month")},
    {2, QT_TRANSLATE_NOOP("CPeriod", "2 Months")},
    {3, QT_TRANSLATE_NOOP("CPeriod", "3 Months (Quarter)")},
    {4, QT_TRANSLATE_NOOP("CPeriod", "4 Months")},
    {6, QT_TRANSLATE_NOOP("CPeriod", "6 Months (Semester)")},
    {12, QT_TRANSLATE_NOOP("CPeriod", "Yearly")},
    {-7, QT_TRANSLATE_NOOP("CPeriod", "Weekly")},
    {-1, QT_TRANSLATE_NOOP("CPeriod", "Daily")},
};

} // namespace

QString CPeriod::GetNomePeriodo(int tipo, const LangModuleInfo *module)
{
    for (const auto &voce : kNomiPeriodo) {
        if (voce.tipo == tipo)
            return Traduci(voce.nome, module);
    }
    // A kind without a row, such as 5, ends here.
    return QString();
}

QString CPeriod::GetNomeGiorni(int giorni, const LangModuleInfo *module)
{
    // The number goes in after the lookup, because the key is the text with "%1".
    return Traduci(QT_TRANSLATE_NOOP("CPeriod", "%1 Days"), module).arg(giorni);
}

QString CPeriod::GetNomeMesi(int mesi, const LangModuleInfo *module)
{
    return Traduci(QT_TRANSLATE_NOOP("CPeriod", "%1 Months"), module).arg(mesi);
}

QString CPeriod::GetCodiceRipetizione(int tipo)
{
    // Widened first: the magnitude of the most negative int does not fit in an int.
    const qint64 n = tipo;
    if (n > 0)
        return QString::number(n) + QLatin1Char('M');
    // The sign moves into the letter: -2147483648 gives "2147483648D".
    if (n < 0)
        return QString::number(-n) + QLatin1Char('D');
    return QString();
}
