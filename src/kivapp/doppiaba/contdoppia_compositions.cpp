/*
 * Offers the two enhanced balance sheet reports and carries their saved compositions over to a new
 * year. Both jobs share the two id strings: GetPreferiti turns an id into a titled entry, and the
 * year change uses the same id to find the compositions stored under it. Each composition is
 * loaded into a parameter object, its period is reset, the year in its header texts is moved on
 * and it is saved back, before the base class does its own update.
 */
#include "contdoppia.h"

#include "cdate.h"
#include "classelistapreferiti.h"
#include "cstringw.h"
#include "ipreferiti.h"
#include "kivcartella.h"
#include "langmoduleinfo.h"
#include "reportbilancioopzioni.h"
#include "reportbilanciopergruppi_parametri.h"

namespace {

// The ids also serve as keys of the saved compositions, so a changed string would no longer find
// those already stored in a document.
const QString kEnhancedSimple = QStringLiteral("ReportEnhancedSemplice");
const QString kEnhancedGroups = QStringLiteral("ReportEnhancedGruppiJC");

// Every composition of the id, in list order, read into parameters, changed by update and
// stored back under its name; the list is written back only when it holds compositions.
template <class Parameters, class Make, class Update>
void UpdateEachComposition(KivCartella *document, const QString &id, Make make, Update update)
{
    ClasseListaPreferiti list(document, id);
    const QStringList names = list.GetListaPreferitiContenuti();
    if (names.isEmpty())
        return;
    for (const QString &name : names) {
        // A new object for each name keeps values read for one composition from leaking into the
        // next.
        Parameters parameters = make();
        // A composition that cannot be read is neither updated nor saved, so default values do not
        // replace it.
        if (!list.GetParametriDelPreferito(name, parameters))
            continue;
        update(parameters);
        list.SalvaFavorito(name, parameters);
    }
    list.SalvaInSyskey(document, id);
}

} // namespace

IPreferiti ContDoppia::GetPreferiti(const QString &name)
{
    if (name == kEnhancedGroups)
        return CreaReportEnhancedGruppiJC();
    if (name == kEnhancedSimple)
        return CreaReportEnhancedSemplice();
    // Any other id is left to the base class.
    return ContBase::GetPreferiti(name);
}

IPreferiti ContDoppia::CreaReportEnhancedSemplice()
{
    LangModuleInfo *language = Language();
    // The macro only marks the literal for translation and yields it unchanged; the lookup happens
    // at run time with the same context. Without a language module the English text is shown.
    const char *title = QT_TRANSLATE_NOOP("ContDoppia", "Enhanced Report");
    return IPreferiti(GetDocument(), kEnhancedSimple,
                      language ? language->Translate("ContDoppia", title)
                               : QString::fromLatin1(title));
}

IPreferiti ContDoppia::CreaReportEnhancedGruppiJC()
{
    LangModuleInfo *language = Language();
    const char *title = QT_TRANSLATE_NOOP("ContDoppia", "Enhanced balance sheet per groups");
    return IPreferiti(GetDocument(), kEnhancedGroups,
                      language ? language->Translate("ContDoppia", title)
                               : QString::fromLatin1(title));
}

void ContDoppia::UpdateCompositionsForNewYear()
{
    KivCartella *document = GetDocument();
    if (document) {
        const int year = CDate::GetAnno(GetDatiBaseConta().DataFine);
        // Without a year in the end date the headers keep their texts: replacing "0" by "1"
        // would change any number they hold.
        const QString from = QString::number(year);
        const QString to = QString::number(year + 1);
        // With an end date in 2024, "Balance 31.12.2024" becomes "Balance 31.12.2025". The year is
        // tested here and not around the whole update, so the periods are reset even when no year
        // is known.
        const auto shift = [year, &from, &to](QString &text) {
            if (year > 0)
                text = CStringW::ReplaceFirst(text, from, to);
        };

        UpdateEachComposition<ReportBilancioOpzioni>(
            document, kEnhancedSimple, [document] { return ReportBilancioOpzioni(document); },
            [&shift](ReportBilancioOpzioni &options) {
                options.periodo.Reset();
                for (QString *text :
                     {&options.csIntestazione1, &options.csIntestazione2, &options.csIntestazione3,
                      &options.csIntestazione4, &options.csInt_CurrentBil,
                      &options.csInt_CurrentBilPeriodo, &options.csInt_CurrentCE,
                      &options.csInt_CurrentCEPeriodo, &options.csInt_PrecBil,
                      &options.csInt_PrecCE})
                    shift(*text);
            });
        UpdateEachComposition<ReportBilancioPerGruppi_Parametri>(
            document, kEnhancedGroups,
            [document] { return ReportBilancioPerGruppi_Parametri(document, 15000); },
            [&shift](ReportBilancioPerGruppi_Parametri &options) {
                options.paramContiPeriodo.periodo.Reset();
                for (QString *text :
                     {&options.csIntestazione1, &options.csIntestazione2, &options.csIntestazione3,
                      &options.csIntestazione4, &options.csIntestazione4Periodo})
                    shift(*text);
            });
    }
    // Outside the document check, so the base class runs in either case.
    ContBase::UpdateCompositionsForNewYear();
}
