#pragma once

#include <QPair>
#include <QString>

class LangModuleInfo;
class QDate;

// Operations on date texts. A date is kept everywhere as eight digits, year, month and day
// ("20140131", "07980615" for 15 June 798), so that two dates order correctly as texts; the
// empty text is the absent date. The class holds no data: every operation is static, takes
// its dates as texts and never fails loudly: a text of the wrong length or naming a day that
// does not exist gives an empty text or 0. TestaData is the one operation that tells whether
// a text is a valid date.
//
// "Today" comes from the program clock (kivclock.h). Names of days, months and periods are
// translated in the context "CDate", by the program's current translation or by the given
// language module. Stateless and reentrant apart from the translation lookup, which belongs to
// the GUI thread.
class CDate final
{
public:
    CDate() = delete;

    // Start and end of a period, in this order.
    using Periodo = QPair<QString, QString>;

    [[nodiscard]] static QString Oggi();
    [[nodiscard]] static int GetAnnoCorrente();
    [[nodiscard]] static int GetMeseCorrente();
    [[nodiscard]] static int GetGiornoCorrente();

    [[nodiscard]] static QString FromQDate(const QDate &date);
    [[nodiscard]] static QDate ToQDate(const QString &date);
    [[nodiscard]] static QString ComponiData(int anno, int mese, int giorno);
    [[nodiscard]] static QString ToIsoDate(const QString &date);
    [[nodiscard]] static QString FromIsoDate(const QString &text);

    [[nodiscard]] static int GetAnno(const QString &date);
    [[nodiscard]] static int GetMese(const QString &date);
    [[nodiscard]] static int GetGiorno(const QString &date);
    [[nodiscard]] static int GetTrimestre(const QString &date);
    // A two-digit year in the century that puts it at most ten years after the current year.
    [[nodiscard]] static int CompletaAnno(int anno);

    [[nodiscard]] static int GetUltimoGiornoMese(int anno, int mese);
    [[nodiscard]] static bool IsDataValida(int anno, int mese, int giorno);
    // True for a valid date or an absent one. An all-zero text is emptied, a longer text is
    // cut to eight digits and a shorter one is filled with "0" on the left (a three-digit
    // year as the date input writes it); a text with other characters stays as it is.
    [[nodiscard]] static bool TestaData(QString &date);

    [[nodiscard]] static QString AggiungiGiorni(const QString &date, int giorni);
    [[nodiscard]] static QString AggiungiMesi(const QString &date, int mesi);
    [[nodiscard]] static QString AggiungiAnni(const QString &date, int anni);
    // The next date of a repetition "15D", "4W", "13M", "10Y". With a reference date, month
    // and year steps move the day back up towards the reference's day as far as the month
    // allows, so a series started on the 31st keeps to month ends.
    [[nodiscard]] static QString AggiungiRipetizione(const QString &date, const QString &codice,
                                                     const QString &riferimento = QString());
    [[nodiscard]] static int ContaMesi(const QString &inizio, const QString &fine);

    // The year split into consecutive blocks of mesiPeriodo months (1 to 12) from January.
    [[nodiscard]] static int GetMesePeriodoInizio(int mese, int mesiPeriodo);
    [[nodiscard]] static int GetMesePeriodoFine(int mese, int mesiPeriodo);
    [[nodiscard]] static QString GetInizioPeriodo(const QString &date, int mesiPeriodo);
    [[nodiscard]] static QString GetFinePeriodo(const QString &date, int mesiPeriodo);
    [[nodiscard]] static QString GetFineMese(const QString &date);
    [[nodiscard]] static QString GetInizioMeseSuccessivo(const QString &date);
    // Period codes: a count and one of D, M, B (two months), Q, S, Y, in either order.
    [[nodiscard]] static QString StartPeriod(const QString &date, const QString &codice);
    [[nodiscard]] static QString EndPeriod(const QString &date, const QString &codice);

    // The year, month, quarter or semester that start and end cover exactly, else 0.
    [[nodiscard]] static int IsPeriodoAnno(const QString &inizio, const QString &fine);
    [[nodiscard]] static int IsPeriodoMese(const QString &inizio, const QString &fine);
    [[nodiscard]] static int IsPeriodoTrimestre(const QString &inizio, const QString &fine);
    [[nodiscard]] static int IsPeriodoSemestre(const QString &inizio, const QString &fine);

    // The period of the same kind and length that ends the day before the start.
    [[nodiscard]] static Periodo PeriodoPrecedente(const QString &inizio, const QString &fine);
    // The same period the given number of years earlier.
    [[nodiscard]] static Periodo GetPeriodoDaDate(const QString &inizio, const QString &fine,
                                                  int anni);

    [[nodiscard]] static QString GetNomeGiorno(int giorno, const LangModuleInfo *module = nullptr);
    [[nodiscard]] static QString GetNomeMese(int mese, const LangModuleInfo *module = nullptr);
    [[nodiscard]] static QString GetNomeMeseBreve(int mese, const LangModuleInfo *module = nullptr);
    [[nodiscard]] static QString GetNomeTrimestre(int trimestre,
                                                  const LangModuleInfo *module = nullptr);
    [[nodiscard]] static QString GetNomeTrimestreBreve(int trimestre,
                                                       const LangModuleInfo *module = nullptr);
    [[nodiscard]] static QString GetNomeSemestre(int semestre,
                                                 const LangModuleInfo *module = nullptr);
    [[nodiscard]] static QString GetNomeSemestreBreve(int semestre,
                                                      const LangModuleInfo *module = nullptr);
    [[nodiscard]] static QString GetNomeAnno(const LangModuleInfo *module = nullptr);
    [[nodiscard]] static QString GetNomeSettimana(const LangModuleInfo *module = nullptr);
    // "2. Quarter '14", "15 Jan / 20 Mar '14": the short form of a period for headers.
    [[nodiscard]] static QString DescriviPeriodo(const QString &inizio, const QString &fine,
                                                 bool breve = false,
                                                 const LangModuleInfo *module = nullptr);
};
