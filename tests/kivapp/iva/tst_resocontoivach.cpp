// The Swiss VAT return by the effective method over the document's XML form: the figures the
// XQuery texts read, the checks of the VAT codes, the totals and their check against the
// accounting, the form's cells, the texts of the three languages, the heading and footer, the
// parameter lifecycle with its dialog, and bytes that are broken in every way we could think
// of. The bytes are hand-written files of tests/data/iva and the real export of a real book.
#include "kivtest.h"

#include "ivachreport.h"
#include "vatbook.h"

#include "applocaleinfo.h"
#include "cb_archiviato.h"
#include "cb_archiviato_parametri.h"
#include "ivachdialoghi.h"
#include "kivclock.h"
#include "resocontoivach2011.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using namespace ivachtest;

namespace {

// Reads a file of tests/data/iva, found through the KIV_TEST_DATA environment variable. A file
// that cannot be opened gives an empty array, not a failure, so a caller has to notice the
// emptiness itself; acceptance does so with its first check.
QByteArray Fixture(const char *name)
{
    // With KIV_TEST_DATA unset the path starts at "/iva/" and the open fails, so a missing setting
    // shows up as an empty fixture.
    QFile file(qEnvironmentVariable("KIV_TEST_DATA") + QStringLiteral("/iva/") +
               QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixture with one text replaced; the replaced text must be there.
QByteArray Variant(const QByteArray &base, const char *from, const char *to)
{
    QByteArray copy = base;
    // A text that is not found gives bytes that are no XML, with the sought text in them. The test
    // then fails on its figures or messages; without this a fixture that had changed would run
    // unaltered and a test could pass for the wrong reason.
    if (!copy.contains(from))
        return QByteArray("missing: ") + from;
    // Replaces each occurrence, not just the first. Where one place is meant, the text to find has
    // to be long enough to occur once.
    return copy.replace(from, to);
}

// Every text of the effective-method form in its three languages, copied from the form's
// published wording (blanks, apostrophes and the odd spelling as they stand there).
struct FormText
{
    // The key is plain Latin-1, while the three texts are UTF-8 from this source file. The tests
    // convert them accordingly, so the file has to stay saved as UTF-8.
    const char *key;
    const char *de;
    const char *fr;
    const char *it;
};

// 58 rows, in step with the counts checked in caricaTesti and texts. The numbering has gaps: there
// is no txt20 to txt26, no txt39 and no err3. A key added to the form's texts needs a row here
// too, or textsCoverTheWholeTable fails.
const FormText kFormTexts[] = {
    {"report-name",
     "MwSt.-Abrechnung (effektive Methode)",
     "Déclaration TVA (méthode effective)",
     "Dichiarazione IVA (metodo sull'effettivo)"},
    {"txt1",
     "Abrechnungsperiode: ",
     "Période de décompte: ",
     "Periodo di rendiconto: "},
    {"txt2",
     "MWST-Nr.: ",
     "N. TVA:",
     "N.IVA: "},
    {"txt3",
     "I. UMSATZ",
     "I. CHIFFRE D’AFFAIRES",
     "I. CIFRA D'AFFARI "},
    {"txt4",
     "(zitierte Artikel beziehen sich auf das Mehrwertsteuergesetz vom 12.06.2009)",
     "(les articles cités se réfèrent à la loi sur la TVA du 12 juin 2009)",
     "(i citati articoli si riferiscono alla legge federale del 12 giugno 2009 sull'IVA)"},
    {"txt5",
     "Ziffer",
     "Chiffre",
     "Cifra"},
    {"txt6",
     "Umsatz CHF",
     "Chiffre d’affaires CHF",
     "Cifra d'affari CHF"},
    {"txt7",
     "Umsatz CHF ",
     "Chiffre d’affaires CHF",
     "Cifra d'affari CHF"},
    {"txt8",
     "Total der vereinbarten bzw. vereinnahmten Entgelte (Art. 39), inkl. Entgelte aus Übertragungen im Meldeverfahren sowie aus Leistungen im Ausland",
     "Total des contre-prestations convenues ou reçues (art. 39), y c. celles provenant de transferts avec la procédure de déclaration et de prestations fournies à l’étranger<",
     "Totale delle controprestazioni convenute o ricevute (art. 39), incluse quelle inerenti a trasferimenti mediante procedura di notifica e a prestazioni all'estero"},
    {"txt9",
     "In Ziffer 200 enthaltene Entgelte aus nicht steuerbaren Leistungen (Art. 21), für welche nach Art. 22 optiert wird",
     "Contre-prestations contenues au ch. 200 provenant de prestations non imposables (art. 21) pour lesquelles il a été opté en vertu de l’art. 22",
     "Controprestazioni contenute nella cifra 200 conseguite con prestazioni non imponibili (art. 21) per la cui imposizione si è optato in virtù dell'art. 22"},
    {"txt10",
     "Abzüge",
     "Déductions",
     "Deduzioni"},
    {"txt11",
     "Von der Steuer befreite Leistungen (u.a. Exporte, Art. 23), von der Steuer befreite Leistungen an begünstigte Einrichtungen und Personen (Art. 107)",
     "Prestations exonérées (p. ex. exportations, art. 23), prestations exonérées fournies à des institutions et à des personnes bénéficiaires (art. 107)",
     "Prestazioni esenti dall'imposta (p. es. esportazioni; art. 23), prestazioni esenti a beneficiari istituzionali e persone beneficiarie (art. 107 cpv. 1 lett. a)"},
    {"txt12",
     "Leistungen im Ausland",
     "Prestations fournies à l’étranger",
     "Prestazioni all'estero"},
    {"txt13",
     "Übertragung im Meldeverfahren (Art. 38, bitte zusätzlich Form. 764 einreichen)",
     "Transferts avec la procédure de déclaration (art. 38, veuillez, s.v.p., joindre le formulaire N° 764)",
     "Trasferimenti mediante procedura di notifica (art. 38; vogliate p.f. inoltrare anche il modulo n. 764)"},
    {"txt14",
     "Nicht steuerbare Leistungen (Art. 21), für die nicht nach Art. 22 optiert wird",
     "Prestations non imposables (art. 21) pour lesquelles il n’a pas été opté selon l’art. 22",
     "Prestazioni non imponibili (art. 21) per la cui imposizione non si è optato in virtù dell'art. 22"},
    {"txt15",
     "Entgeltsminderungen",
     "Diminutions de la contre-prestation",
     "Diminuzioni della controprestazione"},
    {"txt16",
     "Diverses .................................................",
     "Divers .................................................",
     "Diversi ................................................."},
    {"txt17",
     "Total Ziff. 220 bis 280",
     "Total ch. 220 à 280",
     "Totale cifre 220-280"},
    {"txt18",
     "Steuerbarer Gesamtumsatz (Ziff. 200 abzüglich Ziff. 289)",
     "Total du chiffre d’affaires imposable (ch. 200 moins ch. 289)",
     "Cifra d'affari imponibile complessiva (cifra 200, dedotta la cifra 289)"},
    {"txt19",
     "II. STEUERBERECHNUNG",
     "II. CALCUL DE L’IMPÔT",
     "II. CALCOLO DELL'IMPOSTA"},
    {"txt27",
     "Steuer CHF / Rp.",
     "Impôt CHF / ct.",
     "Imposta/cts"},
    {"txt28",
     "Vorsteuer auf Material- und Dienstleistungsaufwand",
     "Impôt préalable grevant les coûts en matériel et en prestations de services",
     "Imposta precedente su costi del materiale e prestazioni di servizi"},
    {"txt29",
     "Vorsteuer auf Investitionen und übrigem Betriebsaufwand",
     "Impôt préalable grevant les investissements et autres charges d’exploitation",
     "Imposta precedente su investimenti e altri costi d'esercizio"},
    {"txt30",
     "Einlageentsteuerung (Art. 32, bitte detaillierte Aufstellung beilegen)",
     "Dégrèvement ultérieur de l’impôt préalable (art. 32, veuillez, s.v.p., joindre un relevé détaillé)",
     "Sgravio fiscale successivo (art. 32; vogliate p.f. allegare una distinta dettagliata)"},
    {"txt31",
     "Vorsteuerkorrekturen: gemischte Verwendung (Art. 30), Eigenverbrauch (Art. 31)",
     "Corrections de l’impôt préalable: double affectation (art. 30), prestations à soi-même (art. 31)",
     "Correzioni dell'imposta precedente: doppia utilizzazione (art. 30), consumo proprio (art. 31)"},
    {"txt32",
     "Vorsteuerkürzungen: Nicht-Entgelte wie Subventionen, Kurtaxen usw. (Art. 33 Abs. 2)",
     "Réductions de la déduction de l’impôt préalable: prestations n’étant pas considérées comme des contre-prestations, comme subventions, taxes de séjour, etc. (art. 33, al. 2)",
     "Riduzioni della deduzione dell'imposta precedente: non controprestazioni come sussidi, tasse di soggiorno ecc. (art. 33 cpv. 2)"},
    {"txt33",
     "Total Ziff. 400 bis 420",
     "Total ch. 400 à 420",
     "Totale cifra 400-420"},
    {"txt34",
     "An die Eidg. Steuerverwaltung zu bezahlender Betrag",
     "Montant à payer à l’Administration fédérale des contributions",
     "Importo da versare all'Amministrazione federale delle contribuzioni"},
    {"txt35",
     "Guthaben der steuerpflichtigen Person",
     "Solde en faveur de l’assujetti",
     "Credito del contribuente"},
    {"txt36",
     "Resultat Kivano MwSt.-Totalsummen",
     "Résultat total TVA calculé par le programme Kivano",
     "Risultato Kivano Totale IVA"},
    {"txt37",
     "Betrag, welcher dem ESTV zu bezahlen ist, im Formular berechnet",
     "Montant à payer calculé par ce formulaire",
     "Importo da pagare all'AFC calcolato nel formulario"},
    {"txt38",
     "Zur Kontrolle muss die Summe gleich Null sein",
     "Pour contrôle la somme doit donner 0",
     "Somma di controllo deve essere uguale a 0"},
    {"txt40",
     "Version ",
     "Version ",
     "Versione "},
    {"txt41",
     "III. ANDERE MITTELFLÜSSE (Art. 18 Abs. 2)",
     "III. AUTRES MOUVEMENTS DE FONDS (art. 18, al. 2)",
     "III. ALTRI FLUSSI DI MEZZI FINANZIARI (art. 18 cpv. 2)"},
    {"txt42",
     "Subventionen, Kurtaxen u.Ä., Entsorgungs- und Wasserwerkbeiträge (Bst. a-c)",
     "Subventions, taxes de séjour et similaires, contributions versées aux établissements chargés de l’élimination des déchets et de l’approvisionnement en eau (let. a à c)",
     "Sussidi, tasse di soggiorno e simili, contributi per lo smaltimento dei rifiuti e le aziende fornitrici d'acqua (lett. a-c)"},
    {"txt43",
     "Spenden, Dividenden, Schadenersatz usw. (Bst. d-l)",
     "Les dons, les dividendes, les dédommagements, etc. (let. d à l)",
     "Doni, dividendi, risarcimenti dei danni ecc. (lett. d-l)"},
    {"txt44",
     "Satz",
     "Taux",
     "Aliquota"},
    {"txt45",
     "Normal",
     "Normal",
     "normale"},
    {"txt46",
     "Reduziert",
     "Réduit",
     "ridotta"},
    {"txt47",
     "Beherbergung",
     "Spécial pour l’hébergement",
     "speciale per l'alloggio"},
    {"txt48",
     "Bezugsteuer",
     "Impôt sur les acquisitions",
     "Imposta sull'acquisto"},
    {"txt49",
     "Leistungen CHF ab 01.01.2011",
     "Prestations CHF dès le 01.01.2011",
     "Prestazioni CHF dal 01.01.2011"},
    {"txt50",
     "Steuer CHF/Rp. ab 01.01.2011",
     "Impôt CHF/ct. dès le 01.01.2011",
     "Imposta CHF/cts. dal 01.01.2011"},
    {"txt51",
     "Leistungen CHF bis 31.12.2010",
     "Prestations CHF jusqu'au 31.12.2010",
     "Prestazioni CHF fino al 31.12.2010"},
    {"txt52",
     "Steuer CHF/Rp. bis 31.12.2010",
     "Impôt CHF/ct. jusqu'au 31.12.2010",
     "Imposta CHF/cts. fino al 31.12.2010"},
    {"txt53",
     "Total geschuldete Steuer (Ziff. 300 bis 381)",
     "Total de l’impôt dû (ch. 300 à 381)",
     "Totale dell'imposta dovuta (cifre 300-381)"},
    {"err0",
     "ACHTUNG: Die roten Zeilen zeigen Differenzen die von einer falsche Eingabe der MwSt/USt Ziffern in der MwSt/USt Tabelle verursacht ist.",
     "ATTENTION: les lignes marquées en rouge indiques des différences dues à une insertion fausse des chiffres TVA dans la table TVA",
     "ATTENZIONE: Le linee marcate in rosso indicano delle divergenze di calcolo dovute ad un inserimento non corretto delle cifre iva di riferimento nella tabella Codici Iva."},
    {"nota0",
     "Bedienungsanleitung",
     "Mode d'emplois",
     "Istruzioni d'uso"},
    {"nota1",
     "Um das Formular zu verwenden, müssen Sie in der Tabelle MwSt/USt Spalte 'Gr1' die entsprechenden MwSt/USt Ziffern eingeben. Für jedem MwST/USt Code ist es möglich mehr Ziffern einzugeben, die Ziffern müssen durch ';' getrennt werden.",
     "Pour utiliser le formulaire vous devez inséré dans la table TVA colonne 'Gr1' les correspondantes chiffres TVA pour chaque code TVA. Ils est possible d'inséré plusieurs chiffres par code, dans ce cas il faut séparé les chiffres avec ';'.",
     "Per utilizzare il formulario devono venir inserite nella tabella IVA colonna 'Gr1' per ogni codice IVA le corrispondenti cifre di riferimento. Per ogni codice è possibile inserire più cifre separate da un punto e virgola ';'."},
    {"nota2",
     "Diese Ziffern sind einzutragen (Saldi werden aus der Buchhaltung gelesen);",
     "Ces chiffres doivent être insérées dans la table TVA (les montants vont être repris);",
     "Queste cifre devono essere inserite nella tabella IVA (valori ripresi dalla contabilità);"},
    {"nota3",
     "Es ist nicht notwendig diese Ziffern einzutragen (Saldi werden berechnet);",
     "Il n'est pas nécessaire d'inséré ces chiffres dans la table TVA (montants calculés);",
     "Non è necessario inserire queste cifre nella tabella IVA (valori calcolati);"},
    {"err1",
     "Exportierte Daten unvollständig: die Tabelle Datei-Infos fehlt",
     "Donnes exportées incomplètes: la table Info fichier manque",
     "Dati esportati incompleti: esportare la tabella Informazioni sul file"},
    {"err2",
     "Exportierte Daten unvollständig: die Tabelle MwSt/USt Zusammenfassung fehlt",
     "Donnes exportées incomplètes: la table Résumé TVA manque",
     "Dati esportati incompleti: esportare la tabella Riassunto IVA"},
    {"err4",
     "Tabelle MwSt/USt, MwSt/USt Code '%1': MwSt/USt Ziffer fehlt",
     "Table TVA, code TVA '%1': manque la chiffre TVA correspondante",
     "Tabella IVA, codice IVA '%1': manca la cifra di riferimento"},
    {"err5",
     "Exportierte Daten unvollständig: die Tabelle  MwSt/USt Codes fehlt",
     "Donnes exportées incomplètes: la table Codes TVA manque",
     "Dati esportati incompleti: esportare la tabella Codici IVA"},
    {"err6",
     "Die Spalten Gr und Group fehlen in der Tabelle MwSt/USt Zusammenfassung: konvertieren Sie Ihre Buchhaltung mit dem Befehl 'Werkzeuge - Arbeitsmappe in neue konvertieren'",
     "Les colonnes Gr et Group manquent dans la table Résumé TVA: convertissez s.v.p. votre fichier avec la commande 'Outils - Convertir fichier'",
     "Mancano le colonne gr e group nella tabella riassunto iva: convertire la propria contabilità con il comando 'Strumenti - Converti in un nuovo file'"},
    {"err7",
     "Der MwSt/Ust Code '%1' in der effektive Abrechnung ist nicht gültig",
     "Le code TVA '%1' ne peut pas être utilisé dans le décompte effectif",
     "Codice IVA '%1' non utilizzabile con la dichiarazione IVA sull'effettivo"},
    {"err8",
     "Die Ziffer 299 entspricht nicht der Totalsumme der steuerpflichtigen Leistungen (Ziffern 300-341)",
     "La chiffre 299 ne correspond pas au total des prestations imposables (chiffres 300-341)",
     "La cifra 299 non corrisponde al totale delle prestazioni imponibili (cifre 300-341)"},
};

// The messages the plug-in itself can put into its error list, in the language now loaded. err0 is
// left out because it is the red warning inside the form: checkSum finds it among the document's
// warnings while the error list stays empty.
QStringList ErrTexts(const ResocontoIvaChBase &plugin)
{
    QStringList texts;
    for (const char *key : {"err1", "err2", "err4", "err5", "err6", "err7", "err8"})
        texts << plugin.testi.value(QString::fromLatin1(key));
    return texts;
}

// Messages of the processor, that is every message that is not a text of the form.
QStringList ProcessorMessages(const ResocontoIvaChBase &plugin, const QStringList &errors)
{
    QStringList own;
    // Cuts a text before its placeholder, because the reported message has a VAT code in that
    // place: err7 in German is compared as "Der MwSt/Ust Code '". A text without "%1" gives index
    // -1, and left(-1) returns the whole string.
    for (const QString &text : ErrTexts(plugin))
        own << text.left(text.indexOf(QLatin1String("%1")));
    QStringList result;
    for (const QString &error : errors) {
        bool ours = false;
        // A key that is not loaded gives an empty prefix, and every string starts with the empty
        // string. Without the emptiness check such a gap would claim all the errors and hide the
        // processor's messages.
        for (const QString &prefix : own)
            ours = ours || (!prefix.isEmpty() && error.startsWith(prefix));
        if (!ours)
            result << error;
    }
    return result;
}

// The dialog of the tests: answers with the period given, or cancels.
class ScriptedIvaChDialogs final : public ResocontoIvaChDialoghi
{
public:
    // Stands in for the user. The call is counted and its arguments kept before the answer is
    // given, so a test can look at the bounds and the plug-in of a cancelled dialog as well.
    bool ModificaPeriodoEffettivo(DatiSelezionaPeriodo &period, const DatiSelezionaPeriodo &bounds,
                                  IReportPlugin *plugin, QWidget *) override
    {
        ++calls;
        seenBounds = bounds;
        seenPlugin = plugin;
        // Cancelling returns before the period is touched, which lets modificaParametri check that
        // the earlier selection survives.
        if (!accept)
            return false;
        // Two empty dates stand for "no period chosen". If just one is empty, the pair still goes
        // to SetPeriodo as it is.
        if (start.isEmpty() && end.isEmpty())
            period.Reset();
        else
            period.SetPeriodo(start, end);
        return true;
    }

    // Cancel is the default answer; a test has to set this to true before the dialog accepts.
    bool accept = false;
    QString start;
    QString end;
    int calls = 0;
    // A copy of the bounds, so that they can be compared after ModificaParametri has returned.
    DatiSelezionaPeriodo seenBounds;
    // Kept for comparing its address; the dialog does not own the plug-in.
    IReportPlugin *seenPlugin = nullptr;
};

// Installs a dialog provider for the length of a scope and puts the former one back at its end,
// also when a failed check returns early from the test. Guards have to end in the reverse order of
// their creation, which nested scopes give by themselves.
class ScopedDialogs
{
public:
    // The setter hands back the provider it replaces, and that one is kept for the destructor. A
    // null pointer is allowed and means that no dialog is installed.
    explicit ScopedDialogs(ResocontoIvaChDialoghi *dialogs)
        : m_previous(SetResocontoIvaChDialoghi(dialogs))
    {
    }
    // The provider is still installed until this runs, so it has to live longer than the guard:
    // declare the dialogs object first and the guard after it.
    ~ScopedDialogs() { SetResocontoIvaChDialoghi(m_previous); }
    // A copy would restore the former provider a second time, possibly after another one had been
    // installed.
    ScopedDialogs(const ScopedDialogs &) = delete;
    ScopedDialogs &operator=(const ScopedDialogs &) = delete;

private:
    // Not owned, and null when nothing was installed before.
    ResocontoIvaChDialoghi *m_previous;
};

// A new plug-in carries a default CArrotonda, as the constructor test shows. The expected texts
// such as "13'500.00" need two decimals rounded half up, so tests that compare amounts call this
// before the figures are calculated or printed.
void TwoDecimals(ResocontoIvaChBase &plugin)
{
    plugin.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
}

} // namespace

// Tests build their own plug-in, so that figures, messages and parameters do not leak from one to
// the next. They work at two levels: some run the whole report over XML bytes, others fill the
// figure records by hand and call single steps such as CalcolaTotali or BuildVatReport.
class TestResocontoIvaCh : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests and fixes the number format they expect: an apostrophe between
    // thousands and a point before the decimals, whatever the machine's own settings are.
    void initTestCase()
    {
        KIV_TEST_INIT();
        AppLocaleInfo *info = CreateAppLocaleInfo();
        // A failed check returns from the function, so the null pointer is not used in the lines
        // below.
        QVERIFY(info);
        info->groupSeparator = QLatin1Char('\'');
        info->decimalPoint = QLatin1Char('.');
        info->dateFormat = QStringLiteral("dd.MM.yy");
    }

    // The counterpart of CreateAppLocaleInfo in initTestCase; the locale data has to last for the
    // whole run, as the amounts are formatted with it.
    void cleanupTestCase() { DeleteAppLocaleInfo(); }

    // Qt Test calls this before each test function and again before each of its data rows, but
    // after the matching _data function. A _data function can therefore not count on m_fixture,
    // which is why badInput_data reads the file itself.
    void init() { m_fixture = Fixture("effettivo.xml"); }

    // The fixture of tests/data/iva/effettivo.xml, figure by figure.
    void acceptance()
    {
        // Stops here when the file was not found, rather than with a long list of wrong cells.
        QVERIFY(!m_fixture.isEmpty());
        // The footer prints the current day; the fixed clock makes it 14.12.2026 on whatever day
        // the test runs.
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
        ResocontoIvaCh2011 plugin;
        TwoDecimals(plugin);
        const Resoconto r = Run(plugin, &m_fixture);
        // Messages are checked in two places, the plug-in's own list and the report document that
        // shows them to the reader.
        QCOMPARE(plugin.errori, QStringList());
        QCOMPARE(r.errors, QStringList());
        // 23 figures and "xxx", the accounting's total, 8 totals.
        QCOMPARE(int(plugin.cifre.size()), 33);
        // 200: V80 + V25 + EXP = 10000 + 2000 + 1500; 289 = 220 = EXP; 299 = 13500 - 1500.
        // 399 = 800 + 50; 479 = -(240 + 40); payable 850 - 280 = 570; the accounting -570.
        const QMap<QString, QString> expected = {
            {"TVA_200", "13'500.00"},    {"TVA_220", "1'500.00"},       {"TVA_289", "1'500.00"},
            {"TVA_299", "12'000.00"},    {"TVA_301_TAX", "10'000.00"},  {"TVA_301_POST", "800.00"},
            {"TVA_311_TAX", "2'000.00"}, {"TVA_311_POST", "50.00"},     {"TVA_399", "850.00"},
            {"TVA_400", "240.00"},       {"TVA_405", "40.00"},          {"TVA_410", "0.00"},
            {"TVA_479", "280.00"},       {"TVA_500", "570.00"},         {"TVA_510", "0.00"},
            {"TVA_KIV_TOT", "-570.00"},  {"TVA_AMOUNT_TOT", "570.00"},  {"TVA_KIV_REP_DIF", "0.00"},
            {"TVA_205", "0.00"},         {"TVA_300_TAX", "0.00"},       {"TVA_910", "0.00"}};
        // Asking the map for a missing cell gives an empty text. None of the expected texts is
        // empty, so a cell that has vanished fails here as surely as a wrong amount.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(r.cells.value(it.key()).text, it.value());
        // The difference cell carries a second class for its state, "normal" or "error"; ordinary
        // amounts such as TVA_200 have "amount" alone.
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").classes, (QStringList{"amount", "normal"}));
        QCOMPARE(r.cells.value("TVA_200").classes, QStringList{"amount"});
        QCOMPARE(r.warnings, QStringList());
        // Section I 10 marks, II 25, III 2, the result table 3.
        QCOMPARE(r.cells.size(), 40);
        QCOMPARE(r.period, QStringLiteral("Abrechnungsperiode: 01.01.2024 - 31.12.2024"));
        QCOMPARE(r.values.value("PeriodBegin"), QStringLiteral("01.01.2024"));
        QCOMPARE(r.values.value("PeriodEnd"), QStringLiteral("31.12.2024"));
        QCOMPARE(r.heading, (QStringList{"Example Ltd, Lugano",
                                         "MwSt.-Abrechnung (effektive Methode)",
                                         "Version 20121030ef_de"}));
        QCOMPARE(r.values.value("ReportVersion"), QStringLiteral("20121030ef_de"));
        QCOMPARE(r.footer, QStringLiteral("14.12.2026 - page-nr"));
        QCOMPARE(r.styles, 21);
        QCOMPARE(plugin.GetOrientamento(), 2);
    }

    // The processor reads variables lazily; the figures must not depend on the order of the
    // rows.
    void rowOrder()
    {
        ResocontoIvaCh2011 plugin;
        TwoDecimals(plugin);
        // The same plug-in makes both runs, so the second has to rebuild its figures from nothing
        // for the cells to agree.
        const Resoconto before = Run(plugin, &m_fixture);
        QByteArray reversed = m_fixture;
        for (const char *table : {"VatCodes", "VatReport"}) {
            const QByteArray open = QByteArray("<Table ID=\"") + table + "\">";
            // "<RowList>" has 9 characters; the tenth is the line break after it. The cut thus
            // starts at the first row and ends before "</RowList>", which works because the
            // fixture has LF line ends and one row to a line.
            const int start = reversed.indexOf("<RowList>", reversed.indexOf(open)) + 10;
            const int end = reversed.indexOf("</RowList>", start);
            QList<QByteArray> rows = reversed.mid(start, end - start).split('\n');
            // The text ends with a line break, so the split leaves an empty last piece. Reversed,
            // it would become a blank first line.
            rows.removeAll(QByteArray());
            std::reverse(rows.begin(), rows.end());
            reversed.replace(start, end - start, rows.join('\n') + '\n');
        }
        // Makes sure the rows really moved; otherwise the comparison below would set the fixture
        // against itself.
        QVERIFY(reversed != m_fixture);
        const Resoconto after = Run(plugin, &reversed);
        QCOMPARE(plugin.errori, QStringList());
        for (auto it = before.cells.cbegin(); it != before.cells.cend(); ++it)
            QCOMPARE(after.cells.value(it.key()).text, it.value().text);
        // Every code with amounts is checked, the last one too.
        reversed.replace("<Gr1>200;301</Gr1>", "<Gr1>200;301;999</Gr1>");
        (void)Run(plugin, &reversed);
        QStringList errors = plugin.errori;
        // Figure 299 is not the subject here, so its message is taken out before the exact
        // comparison.
        errors.removeAll(plugin.testi.value("err8"));
        // QString(...) makes a copy first, because replace changes the string it is called on. The
        // single message names the code V80, not the figure 999 that caused it.
        QCOMPARE(errors, QStringList{QString(plugin.testi.value("err7")).replace("%1", "V80")});
    }

    // The form against the accounting, and figure 299 against the rate figures.
    void checkSum()
    {
        ResocontoIvaCh2011 plugin;
        TwoDecimals(plugin);
        // Alters the accounting's total alone. The form still computes 570 to pay, so its
        // difference has to become 570 - 560 = 10.
        QByteArray bytes = Variant(m_fixture, "<VatBalance>-570<", "<VatBalance>-560<");
        Resoconto r = Run(plugin, &bytes);
        // 570 - 560.
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").text, QStringLiteral("10.00"));
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").classes, (QStringList{"amount", "error"}));
        // The disagreement is shown as a red line and a warning inside the form; it adds nothing
        // to the error list, as the next check confirms.
        QCOMPARE(r.warnings, QStringList{plugin.testi.value("err0")});
        QCOMPARE(plugin.errori, QStringList());

        // A further code on 200 only: 299 becomes 12,100 against 12,000 of 301 and 311.
        bytes = Variant(m_fixture, "</RowList>\n</Table>\n<Table ID=\"VatReport\">",
                        "<Row ID=\"6\"><VatCode>X</VatCode><Gr1>200</Gr1></Row>\n</RowList>\n"
                        "</Table>\n<Table ID=\"VatReport\">");
        // The row of amounts is tied to its VAT code by the group name, "_c_" followed by the
        // code. It goes in before the "_tot_" row, and these bytes start again from the unchanged
        // fixture, so the accounting's total is back at -570.
        bytes = Variant(bytes, "<Row ID=\"6\"><Group>_tot_",
                        "<Row ID=\"7\"><Group>_c_X</Group><VatTaxable>100</VatTaxable></Row>\n"
                        "<Row ID=\"6\"><Group>_tot_");
        r = Run(plugin, &bytes);
        QCOMPARE(r.cells.value("TVA_299").text, QStringLiteral("12'100.00"));
        // 200 is a valid figure, so the code X itself draws no err7. The one complaint is that 299
        // = 12,100 while the rate figures add up to 12,000.
        QCOMPARE(plugin.errori, QStringList{plugin.testi.value("err8")});
        QCOMPARE(r.errors, plugin.errori);
    }

    // The limit lies at one cent: 0.01 and -0.01 count as errors, anything nearer to zero as
    // normal.
    void checkSumState_data()
    {
        QTest::addColumn<double>("difference");
        QTest::addColumn<QString>("state");
        QTest::newRow("plus one cent") << 0.01 << "error";
        QTest::newRow("minus one cent") << -0.01 << "error";
        // At two decimals 0.0099 would be rounded to 0.01, yet the state has to be normal. The
        // state must therefore come from the raw value and not from the printed one.
        QTest::newRow("just below") << 0.0099 << "normal";
        QTest::newRow("just above minus") << -0.0099 << "normal";
        QTest::newRow("zero") << 0.0 << "normal";
        // Comparisons with NaN are false, so a condition that looks for a difference that is too
        // large would let it through as normal. The row demands that a result which is no number
        // is shown as an error.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "error";
    }

    // Sets the difference by hand and skips CalcolaTotali, so that BuildVatReport alone decides on
    // the class and the warning.
    void checkSumState()
    {
        QFETCH(double, difference);
        QFETCH(QString, state);
        ResocontoIvaCh2011 plugin;
        TwoDecimals(plugin);
        plugin.ListaCifre();
        ResocontoIvaCifra record(QStringLiteral("TVA_KIV_REP_DIF"));
        record.vatAmount = difference;
        plugin.cifre.push_back(record);
        Report::DocumentNode document;
        plugin.BuildVatReport(&document);
        Resoconto r;
        Read(&document, r);
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").classes, (QStringList{"amount", state}));
        // The warning text and the red class go together: one warning in the error state, none
        // otherwise.
        QCOMPARE(r.warnings.size(), state == QLatin1String("error") ? 1 : 0);
    }

    // ListaCifre creates the form's figures but not the totals, so both the difference and 299
    // have no record here. The form has to be drawn all the same, with empty cells.
    void checkSumWithoutRecord()
    {
        ResocontoIvaCh2011 plugin;
        plugin.ListaCifre();
        Report::DocumentNode document;
        plugin.BuildVatReport(&document);
        Resoconto r;
        Read(&document, r);
        // Without a record there is nothing to judge, so the cell gets neither "normal" nor
        // "error", and no warning appears.
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").classes, QStringList{"amount"});
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").text, QString());
        QCOMPARE(r.warnings, QStringList());
        // A missing figure keeps its cell, class and mark.
        QCOMPARE(r.cells.value("TVA_299").classes, QStringList{"amount"});
        QVERIFY(r.cells.contains("TVA_299"));
        QCOMPARE(r.cells.value("TVA_299").text, QString());
    }

    // The rate figures are set to 12,000 in the test. 12,000.004 is the same amount at two
    // decimals and must pass; 12,000.01 is a cent too much and must be reported.
    void figure299_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("message");
        QTest::newRow("same at cents") << 12000.004 << false;
        QTest::newRow("one cent more") << 12000.01 << true;
        QTest::newRow("equal") << 12000.0 << false;
    }

    void figure299()
    {
        QFETCH(double, total);
        QFETCH(bool, message);
        ResocontoIvaCh2011 plugin;
        TwoDecimals(plugin);
        plugin.ListaCifre();
        // 301 and 311 get 10,000 + 2,000 = 12,000 taxable, the sum that 299 is held against. The
        // other records stay at zero.
        for (ResocontoIvaCifra &record : plugin.cifre) {
            if (record.code == QLatin1String("301"))
                record.vatTaxable = 10000;
            if (record.code == QLatin1String("311"))
                record.vatTaxable = 2000;
        }
        // ListaCifre makes no record for 299. In a normal run CalcolaTotali supplies it; adding it
        // by hand lets the test pick totals the calculation would not give.
        ResocontoIvaCifra figure(QStringLiteral("299"));
        figure.vatTaxable = total;
        plugin.cifre.push_back(figure);
        // The return value is true when the totals agree, the opposite of the "message" column.
        // The list of errors is checked as well, so a false result without a message would also
        // fail.
        QCOMPARE(plugin.VerificaCifra299(), !message);
        QCOMPARE(plugin.errori.size(), message ? 1 : 0);
    }

    // The records hold tax due as positive and input tax as negative, so their sum is the amount
    // payable. Figure 500 shows it when it is positive, figure 510 shows it without its sign when
    // it is negative, and the other one of the two stays at 0.00.
    void amountPayable_data()
    {
        QTest::addColumn<double>("due");
        QTest::addColumn<double>("input");
        QTest::addColumn<double>("accounting");
        QTest::addColumn<QString>("pay");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("difference");
        // 301 posted 10, 400 posted -15: payable -5, a credit of 5.
        QTest::newRow("credit") << 10.0 << -15.0 << 5.0 << "0.00" << "5.00" << "0.00";
        // 20 - 8 = 12 to pay.
        QTest::newRow("to pay") << 20.0 << -8.0 << -12.0 << "12.00" << "0.00" << "0.00";
        // No accounting total: the difference is the payable amount.
        QTest::newRow("no total") << 20.0 << -8.0 << 0.0 << "12.00" << "0.00" << "12.00";
    }

    void amountPayable()
    {
        QFETCH(double, due);
        QFETCH(double, input);
        QFETCH(double, accounting);
        ResocontoIvaCh2011 plugin;
        TwoDecimals(plugin);
        plugin.ListaCifre();
        // Just one figure on each side is filled; with the rest at zero the payable amount is due
        // plus input.
        for (ResocontoIvaCifra &record : plugin.cifre) {
            if (record.code == QLatin1String("301"))
                record.vatPosted = due;
            if (record.code == QLatin1String("400"))
                record.vatPosted = input;
        }
        // This record has to be in the list before CalcolaTotali runs, because the difference is
        // calculated there: payable plus accounting, as in 12 + (-12) = 0. The accounting's total
        // has the opposite sign of the form's.
        ResocontoIvaCifra total(QStringLiteral("TVA_KIV_TOT"));
        total.vatAmount = accounting;
        plugin.cifre.push_back(total);
        // The totals are stored as further records. BuildVatReport prints what it finds in the
        // list, so it has to come after this call.
        plugin.CalcolaTotali();
        Report::DocumentNode document;
        plugin.BuildVatReport(&document);
        Resoconto r;
        Read(&document, r);
        QTEST(r.cells.value("TVA_500").text, "pay");
        QTEST(r.cells.value("TVA_510").text, "credit");
        QTEST(r.cells.value("TVA_KIV_REP_DIF").text, "difference");
    }

    // The rows probe the grouping of thousands and the sign, the two places where a formatted
    // amount easily goes wrong.
    void formattaImporto_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("millions") << 1234567.5 << "1'234'567.50";
        QTest::newRow("negative whole") << -123.0 << "-123.00";
        QTest::newRow("zero") << 0.0 << "0.00";
        // -0.004 is rounded to zero, and the result must not keep the minus sign as "-0.00".
        QTest::newRow("rounds to zero") << -0.004 << "0.00";
        QTest::newRow("negative thousands") << -1234.5 << "-1'234.50";
        // The minus sign must not be counted as a digit when the thousands are grouped, or three
        // digits would come out as "-'123.45".
        QTest::newRow("no separator after minus") << -123.45 << "-123.45";
    }

    void formattaImporto()
    {
        QFETCH(double, value);
        ResocontoIvaCh2011 plugin;
        TwoDecimals(plugin);
        QTEST(plugin.FormattaImporto(value), "text");
    }

    // Records set directly: negation, zeros, a duplicate code.
    void cells()
    {
        ResocontoIvaCh2011 plugin;
        TwoDecimals(plugin);
        // Order matters: ListaCifre sets up the empty records that CalcolaTotali then adds up.
        // Without any amounts every total is zero.
        plugin.ListaCifre();
        plugin.CalcolaTotali();
        {
            // The first of two documents. The inner block keeps its names apart from those of the
            // second, which is built after the records have been changed.
            Report::DocumentNode document;
            plugin.BuildVatReport(&document);
            Resoconto r;
            Read(&document, r);
            // Counts the cells that show 0.00: the form's 40 marks less the accounting's total,
            // which has no record and is checked separately above.
            int amounts = 0;
            // No record for the accounting's total: the cell is there all the same, empty,
            // with its class and its mark.
            QVERIFY(r.cells.contains(QStringLiteral("TVA_KIV_TOT")));
            QCOMPARE(r.cells.value("TVA_KIV_TOT").text, QString());
            QCOMPARE(r.cells.value("TVA_KIV_TOT").classes, QStringList{"amount"});
            for (auto it = r.cells.cbegin(); it != r.cells.cend(); ++it) {
                if (it.key() == QLatin1String("TVA_KIV_TOT"))
                    continue;
                // Some cells, such as TVA_400, show their record with the sign turned round. A
                // negated zero has to print as "0.00" too, without a minus.
                QCOMPARE(it.value().text, QStringLiteral("0.00"));
                ++amounts;
            }
            QCOMPARE(amounts, 39);
        }
        // The first record is that of figure 200. Renaming it leaves 200 without a record and puts
        // a 300 in front of the one ListaCifre made.
        plugin.cifre.front().code = QStringLiteral("300");
        plugin.cifre.front().vatTaxable = 7;
        for (ResocontoIvaCifra &record : plugin.cifre) {
            if (record.code == QLatin1String("400"))
                record.vatPosted = -1500;
        }
        ResocontoIvaCifra second(QStringLiteral("300"));
        second.vatTaxable = 9;
        // Now three records bear the code 300, holding 7, 0 and 9. The cell takes the first, 7.00,
        // and neither the last nor the sum of 16.
        plugin.cifre.push_back(second);
        Report::DocumentNode document;
        // CalcolaTotali is not called again, so the changed records reach the form directly and
        // the totals keep their earlier zeros.
        plugin.BuildVatReport(&document);
        Resoconto r;
        Read(&document, r);
        // Input tax is stored as negative and shown as positive: -1,500 becomes 1'500.00.
        QCOMPARE(r.cells.value("TVA_400").text, QStringLiteral("1'500.00"));
        QCOMPARE(r.cells.value("TVA_300_TAX").text, QStringLiteral("7.00"));
        // 200 lost its record: an empty cell that keeps its class and its mark.
        QVERIFY(r.cells.contains(QStringLiteral("TVA_200")));
        QCOMPARE(r.cells.value("TVA_200").text, QString());
        QCOMPARE(r.cells.value("TVA_200").classes, QStringList{"amount"});
    }

    // Each row changes one text of the fixture, mostly the Gr1 of the code EXP, and names the
    // messages this must bring. %1 is filled in with the code, so the column stays empty for
    // messages without a placeholder.
    void checks_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QStringList>("keys");   // err keys expected, in order
        QTest::addColumn<QString>("code");       // the %1 of the last message
        // "xxx" marks a code that is deliberately kept out of the form, so it is accepted although
        // it has amounts.
        QTest::newRow("xxx: no message")
            << QByteArray("<Gr1>200;220</Gr1>") << QByteArray("<Gr1>xxx</Gr1>") << QStringList()
            << QString();
        // One valid figure does not excuse an unknown one beside it. The code is reported because
        // of 999, and the message names EXP rather than the figure.
        QTest::newRow("300;999") << QByteArray("<Gr1>200;220</Gr1>")
                                 << QByteArray("<Gr1>300;999</Gr1>") << QStringList{"err7"}
                                 << "EXP";
        // Blanks are not trimmed: the second part is " 301", which is not a known figure, so the
        // code is reported.
        QTest::newRow("blank after semicolon")
            << QByteArray("<Gr1>200;220</Gr1>") << QByteArray("<Gr1>300; 301</Gr1>")
            << QStringList{"err7"} << "EXP";
        // Kept as the form has always read Gr1: a figure counts wherever its number occurs,
        // so "2200" feeds 200 and 220; the check of the figures reports such a code.
        QTest::newRow("2200") << QByteArray("<Gr1>200;220</Gr1>") << QByteArray("<Gr1>2200</Gr1>")
                              << QStringList{"err7"} << "EXP";
        // Removing the element altogether differs from filling it wrongly: a code with amounts and
        // no figure brings err4 instead of err7.
        QTest::newRow("amounts without Gr1")
            << QByteArray("<Gr1>200;220</Gr1>") << QByteArray() << QStringList{"err4"} << "EXP";
        // The amounts table keeps its Group column but loses Gr; the check wants both to be
        // declared.
        QTest::newRow("Group without Gr")
            << QByteArray("<Field ID=\"Gr\"/>") << QByteArray() << QStringList{"err6"}
            << QString();
        QTest::newRow("no FileInfo, no VatCodes")
            << QByteArray("<Table ID=\"FileInfo\">") << QByteArray("<Table ID=\"Other\">")
            << QStringList{"err1"} << QString();
    }

    void checks()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QStringList, keys);
        QFETCH(QString, code);
        ResocontoIvaCh2011 plugin;
        TwoDecimals(plugin);
        QByteArray bytes = Variant(m_fixture, from.constData(), to.constData());
        // A row has room for one replacement, so this case makes its second one here. err5 is
        // added after err1, since the comparison also covers the order of the messages.
        if (QByteArray(QTest::currentDataTag()).startsWith("no FileInfo")) {
            bytes = Variant(bytes, "<Table ID=\"VatCodes\">", "<Table ID=\"Codes\">");
            keys << "err5";
        }
        const Resoconto r = Run(plugin, &bytes);
        QStringList expected;
        for (const QString &key : keys)
            expected << QString(plugin.testi.value(key)).replace(QLatin1String("%1"), code);
        // The form still shows what was found; err8 may follow from a figure moved away.
        QStringList errors = plugin.errori;
        errors.removeAll(plugin.testi.value("err8"));
        QCOMPARE(errors, expected);
        // The rest of the numbers are those of the unchanged fixture: 10,000 + 2,000 + 1,500 =
        // 13,500 on figure 200 and 1,500 on figure 220.
        if (QByteArray(QTest::currentDataTag()) == "2200") {
            QCOMPARE(r.cells.value("TVA_200").text, QStringLiteral("13'500.00"));
            QCOMPARE(r.cells.value("TVA_220").text, QStringLiteral("1'500.00"));
        }
        if (QByteArray(QTest::currentDataTag()).startsWith("xxx")) {
            // EXP's 1500 is nowhere: 200 = 12000, 220 = 0.
            QCOMPARE(r.cells.value("TVA_200").text, QStringLiteral("12'000.00"));
            QCOMPARE(r.cells.value("TVA_220").text, QStringLiteral("0.00"));
        }
    }

    // The table is renamed rather than cut out, which keeps the XML well formed while a search for
    // its ID finds nothing. Amounts are not compared here, so the rounding is left at its default.
    void checksOfTables()
    {
        // The VAT report by periods stands in for the table; Group without Gr gives err6
        // only.
        ResocontoIvaCh2011 plugin;
        QByteArray bytes = Variant(m_fixture, "<Table ID=\"VatReport\">", "<Table ID=\"Nothing\">");
        bytes = Variant(bytes, "</AC2>", "<VatReportPeriods/></AC2>");
        (void)Run(plugin, &bytes);
        QCOMPARE(plugin.errori, QStringList());
        // The same bytes without the element for periods: now the missing table is reported, which
        // proves that the element above had made the difference.
        bytes = Variant(m_fixture, "<Table ID=\"VatReport\">", "<Table ID=\"Nothing\">");
        (void)Run(plugin, &bytes);
        QCOMPARE(plugin.errori, QStringList{plugin.testi.value("err2")});
    }

    // The end of the period comes from the closing date. When the file has none, the date of the
    // latest transaction takes its place. Dates are returned without dashes, so 2024-11-30 becomes
    // 20241130.
    void dates()
    {
        ResocontoIvaCh2011 plugin;
        QByteArray bytes = Variant(
            m_fixture, "<Row ID=\"4\"><IdXml>ClosureDate</IdXml><Value>31.12.2024</Value><ValueXml>2024-12-31</ValueXml></Row>",
            "<Row ID=\"4\"><IdXml>DateLatestTransaction</IdXml><Value>30.11.2024</Value><ValueXml>2024-11-30</ValueXml></Row>");
        plugin.SetDatiXml(&bytes);
        // The filler words show that both arguments are really written; a date that was left alone
        // would still read "keep".
        QString start = QStringLiteral("keep");
        QString end = QStringLiteral("keep");
        QVERIFY(plugin.ResocontoIvaDateContabilita(start, end));
        QCOMPARE(start, QStringLiteral("20240101"));
        QCOMPARE(end, QStringLiteral("20241130"));
        // A document without any dates still returns true, and the start keeps the value it had
        // from the call before.
        QByteArray none("<AC2/>");
        plugin.SetDatiXml(&none);
        QVERIFY(plugin.ResocontoIvaDateContabilita(start, end));
        QCOMPARE(start, QStringLiteral("20240101"));
    }

    // The expected rows are the cells of the page heading from top to bottom. A comma joins
    // company and city when both are there.
    void heading_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QStringList>("rows");
        const QString name = QStringLiteral("MwSt.-Abrechnung (effektive Methode)");
        const QString version = QStringLiteral("Version 20121030ef_de");
        QTest::newRow("both") << "Example Ltd" << "Lugano" << "" << QStringList{"Example Ltd, Lugano", name, version};
        QTest::newRow("city") << "" << "Lugano" << "" << QStringList{"Lugano", name, version};
        QTest::newRow("name") << "Example Ltd" << "" << "" << QStringList{"Example Ltd", name, version};
        // With neither name nor city the first row stays, with an empty text, so the heading keeps
        // its three rows.
        QTest::newRow("none") << "" << "" << "" << QStringList{"", name, version};
        // The VAT number gets a row of its own, present when there is a number. The two blanks are
        // intended: one ends the German text txt2 and one stands before the number.
        QTest::newRow("vat number") << "A" << "" << "CHE-1"
                                    << QStringList{"A", "MWST-Nr.:  CHE-1", name, version};
    }

    // Fills the plug-in's fields directly and builds the heading alone, so no XML and no query
    // takes part.
    void heading()
    {
        QFETCH(QString, company);
        QFETCH(QString, city);
        QFETCH(QString, vat);
        ResocontoIvaCh2011 plugin;
        plugin.ditta = company;
        plugin.localita = city;
        plugin.numeroIva = vat;
        plugin.versione = QStringLiteral("20121030ef_de");
        Report::DocumentNode document;
        plugin.ResocontoIvaIntestazione(&document);
        QStringList rows;
        // Collects the text of the td cells in document order and passes over the table and row
        // nodes around them.
        Walk(document.GetHeader(), [&rows](const Report::BaseNode *n) {
            if (n->GetTag() == QLatin1String("td"))
                rows << n->GetText();
        });
        QTEST(rows, "rows");
    }

    void caricaTesti_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::newRow("fr_CH") << "fr_CH" << "Déclaration TVA (méthode effective)" << "20121030ef_fr";
        // A language without texts of its own falls back to German, yet the version still ends in
        // the language that was asked for. The empty locale behaves likewise and leaves nothing
        // after the underscore.
        QTest::newRow("en_US") << "en_US" << "MwSt.-Abrechnung (effektive Methode)" << "20121030ef_en";
        QTest::newRow("empty") << "" << "MwSt.-Abrechnung (effektive Methode)" << "20121030ef_";
        QTest::newRow("it_CH") << "it_CH" << "Dichiarazione IVA (metodo sull'effettivo)" << "20121030ef_it";
    }

    void caricaTesti()
    {
        QFETCH(QString, locale);
        ResocontoIvaCh2011 plugin;
        // The constructor has already loaded German. The language is chosen before the run, and
        // the run has to keep it.
        plugin.CaricaTesti(locale);
        const Resoconto r = Run(plugin, &m_fixture);
        QTEST(plugin.testi.value("report-name"), "name");
        QTEST(plugin.versione, "version");
        // Loading a language over another must not leave additional keys behind.
        QCOMPARE(plugin.testi.size(), 58);
    }

    // Texts of each language that a careless copy would change.
    void texts_data()
    {
        // Rows come in two groups: hand-picked texts whose tags name what is peculiar about them,
        // and below them the whole of kFormTexts with generated tags. A text in both groups is
        // tested twice, but the picked row says at once what was lost.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("de err5 two blanks") << "de" << "err5"
            << "Exportierte Daten unvollständig: die Tabelle  MwSt/USt Codes fehlt";
        QTest::newRow("de txt7 trailing blank") << "de" << "txt7" << "Umsatz CHF ";
        QTest::newRow("de err7") << "de" << "err7"
            << "Der MwSt/Ust Code '%1' in der effektive Abrechnung ist nicht gültig";
        QTest::newRow("fr txt3 typographic apostrophe") << "fr" << "txt3"
            << QString::fromUtf8("I. CHIFFRE D\u2019AFFAIRES");
        QTest::newRow("fr txt8 ends with <") << "fr" << "txt8"
            << QString::fromUtf8("Total des contre-prestations convenues ou reçues (art. 39), y c. celles provenant de transferts avec la procédure de déclaration et de prestations fournies à l\u2019étranger<");
        QTest::newRow("fr txt2 no blank") << "fr" << "txt2" << "N. TVA:";
        QTest::newRow("fr err1 Donnes") << "fr" << "err1"
            << "Donnes exportées incomplètes: la table Info fichier manque";
        QTest::newRow("it txt3 trailing blank") << "it" << "txt3" << "I. CIFRA D'AFFARI ";
        QTest::newRow("it txt45") << "it" << "txt45" << "normale";
        QTest::newRow("it err6") << "it" << "err6"
            << "Mancano le colonne gr e group nella tabella riassunto iva: convertire la propria contabilità con il comando 'Strumenti - Converti in un nuovo file'";
        QTest::newRow("de nota1") << "de" << "nota1"
            << "Um das Formular zu verwenden, müssen Sie in der Tabelle MwSt/USt Spalte 'Gr1' die entsprechenden MwSt/USt Ziffern eingeben. Für jedem MwST/USt Code ist es möglich mehr Ziffern einzugeben, die Ziffern müssen durch ';' getrennt werden.";
        // The whole table, each key in each language.
        for (const FormText &row : kFormTexts) {
            // Pairs each language with its column of the row, so one row of the table gives three
            // data rows, tagged for instance "table fr txt8".
            const std::pair<const char *, const char *> languages[] = {
                {"de", row.de}, {"fr", row.fr}, {"it", row.it}};
            for (const auto &language : languages)
                QTest::addRow("table %s %s", language.first, row.key)
                    << QString::fromLatin1(language.first) << QString::fromLatin1(row.key)
                    << QString::fromUtf8(language.second);
        }
    }

    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        ResocontoIvaCh2011 plugin;
        plugin.CaricaTesti(language);
        QTEST(plugin.testi.value(key), "text");
        // Every language has the same keys.
        int de = 0;
        int fr = 0;
        int it = 0;
        // The function returns an array and writes its length into the second argument. The keys
        // in the array are UTF-16, hence fromUtf16 below.
        const TestoChiave *tde = ResocontoIvaCh2011Testi(QStringLiteral("de"), de);
        const TestoChiave *tfr = ResocontoIvaCh2011Testi(QStringLiteral("fr"), fr);
        const TestoChiave *tit = ResocontoIvaCh2011Testi(QStringLiteral("it"), it);
        QCOMPARE(de, 58);
        // The equal lengths have to be established before the loop, since it reads the French and
        // Italian arrays up to the German length. A failed QCOMPARE leaves the function, so the
        // loop is not reached.
        QCOMPARE(fr, de);
        QCOMPARE(it, de);
        // Compares position by position: the three arrays must list their keys in the same order,
        // not merely hold the same ones.
        for (int i = 0; i < de; ++i) {
            QCOMPARE(QString::fromUtf16(tfr[i].key), QString::fromUtf16(tde[i].key));
            QCOMPARE(QString::fromUtf16(tit[i].key), QString::fromUtf16(tde[i].key));
        }
    }

    // The loaded texts are exactly the table's keys, in every language.
    void textsCoverTheWholeTable()
    {
        QStringList expected;
        for (const FormText &row : kFormTexts)
            expected << QString::fromLatin1(row.key);
        // Both lists are sorted because the table follows the form, while the map returns its keys
        // in its own order. Comparing whole lists finds a missing key as well as one too many.
        expected.sort();
        for (const char *language : {"de", "fr", "it"}) {
            ResocontoIvaCh2011 plugin;
            plugin.CaricaTesti(QLatin1String(language));
            QStringList keys = plugin.testi.keys();
            keys.sort();
            QCOMPARE(keys, expected);
        }
    }

    // Two runs: the figures are rebuilt, and the messages are not repeated.
    void lifecycle()
    {
        ResocontoIvaCh2011 plugin;
        TwoDecimals(plugin);
        QByteArray bytes = Variant(m_fixture, "<Gr1>200;220</Gr1>", "<Gr1>200;220;999</Gr1>");
        Resoconto first = Run(plugin, &bytes);
        // 33 after the first run and 33 after the second; a list that was not cleared would have
        // grown.
        QCOMPARE(int(plugin.cifre.size()), 33);
        QCOMPARE(first.errors.size(), 1);
        Resoconto second = Run(plugin, &bytes);
        QCOMPARE(int(plugin.cifre.size()), 33);
        QCOMPARE(second.errors, first.errors);

        // Without bytes the report holds the footer alone.
        ResocontoIvaCh2011 fresh;
        // A null pointer means no bytes were given at all. That is different from an empty array,
        // for which the heading is still expected in CheckSurvives.
        const Resoconto empty = Run(fresh, nullptr);
        QCOMPARE(empty.bodyChildren, 0);
        QCOMPARE(empty.heading, QStringList());
        QVERIFY(!empty.footer.isEmpty());
    }

    // Goes through the dialog's outcomes in turn with one plug-in: none installed, cancelled,
    // cancelled over broken bytes, accepted without a period, accepted with one. The steps build
    // on each other, so their order matters.
    void modificaParametri()
    {
        ResocontoIvaCh2011 plugin;
        // A copy, because accepting the dialog empties the bytes, and m_fixture is needed for
        // comparison and for filling them again.
        QByteArray bytes = m_fixture;
        // The plug-in keeps the address, not the contents. Later changes to this variable are what
        // the plug-in sees, and the variable has to outlive its use.
        plugin.SetDatiXml(&bytes);
        // A message and a selection from before the call, neither of them the default, so that any
        // change made by a cancelled dialog becomes visible.
        plugin.errori = QStringList{QStringLiteral("earlier")};
        plugin.selezionePeriodo.SetPeriodo(QStringLiteral("20240201"), QStringLiteral("20240229"));
        const QMap<QString, QString> parameters = plugin.parametriComando;
        // Nothing installed: no dialog, nothing changes.
        {
            ScopedDialogs none(nullptr);
            QVERIFY(!plugin.ModificaParametri(nullptr));
        }
        ScriptedIvaChDialogs dialogs;
        ScopedDialogs installed(&dialogs);
        QVERIFY(!plugin.ModificaParametri(nullptr));
        QCOMPARE(dialogs.calls, 1);
        // The cast brings both pointers to the interface type that the dialog received.
        QCOMPARE(dialogs.seenPlugin, static_cast<IReportPlugin *>(&plugin));
        // The bounds offered to the user are those of the accounting year in the file, not the
        // February chosen earlier.
        QCOMPARE(dialogs.seenBounds.csPeriodo_DataInizio, QStringLiteral("20240101"));
        QCOMPARE(dialogs.seenBounds.csPeriodo_DataFine, QStringLiteral("20241231"));
        QVERIFY(!dialogs.seenBounds.periodoSpecificato);
        QCOMPARE(plugin.selezionePeriodo.GetDataInizio(), QStringLiteral("20240201"));
        QCOMPARE(plugin.parametriComando, parameters);
        QCOMPARE(plugin.errori, QStringList{QStringLiteral("earlier")});
        QCOMPARE(bytes, m_fixture);
        // Bytes the processor rejects add no message when the dialog is cancelled.
        QByteArray broken("<AC2");
        plugin.SetDatiXml(&broken);
        QVERIFY(!plugin.ModificaParametri(nullptr));
        QCOMPARE(plugin.errori, QStringList{QStringLiteral("earlier")});
        // Back to the good bytes; otherwise the plug-in would go on reading the broken ones.
        plugin.SetDatiXml(&bytes);

        dialogs.accept = true;
        QVERIFY(plugin.ModificaParametri(nullptr));
        // Looking up a missing parameter also gives an empty string, so its presence is checked
        // first. Accepting without dates must store both parameters, empty.
        QVERIFY(plugin.parametriComando.contains("period_begin"));
        QCOMPARE(plugin.parametriComando.value("period_begin"), QString());
        QCOMPARE(plugin.parametriComando.value("period_end"), QString());
        // Accepting clears the earlier message, which cancelling had left in place.
        QCOMPARE(plugin.errori, QStringList());
        // The array is emptied through the stored address once the dialog is accepted, while a
        // cancelled one leaves it as it was.
        QVERIFY(bytes.isEmpty());

        // Refills the variable the plug-in points to; SetDatiXml need not be called again.
        bytes = m_fixture;
        dialogs.start = QStringLiteral("20240101");
        dialogs.end = QStringLiteral("20240331");
        QVERIFY(plugin.ModificaParametri(nullptr));
        QCOMPARE(plugin.parametriComando.value("period_begin"), QStringLiteral("20240101"));
        QCOMPARE(plugin.parametriComando.value("period_end"), QStringLiteral("20240331"));
        // The three parameters of the constructor and the two of the period. Accepting twice
        // replaces the period's values and adds no further entries.
        QCOMPARE(plugin.parametriComando.size(), 5);
        // The stored parameters are the period's own element, read back as written.
        ResocontoIvaCh2011 other;
        QVERIFY(other.LeggiParametri(plugin.ScriviParametri()));
        QCOMPARE(other.selezionePeriodo.GetDataFine(), QStringLiteral("20240331"));
        QCOMPARE(plugin.GetId(), QStringLiteral("RESOCONTOIVACH2011"));
    }

    // A stored composition that cannot be read leaves the period as it was.
    void garbledComposition_data()
    {
        QTest::addColumn<QString>("xml");
        // Three kinds of damage besides the empty text: XML that breaks off, well-formed XML with
        // foreign elements, and text that is not XML.
        QTest::newRow("cut") << "<RESOCONTOIVACH2011><DatiSelezionaPeriodo><csPeriodo_Data";
        QTest::newRow("other element") << "<Something><Else>1</Else></Something>";
        QTest::newRow("empty") << "";
        QTest::newRow("text") << "20240101";
    }

    void garbledComposition()
    {
        QFETCH(QString, xml);
        ResocontoIvaCh2011 plugin;
        plugin.selezionePeriodo.SetPeriodo(QStringLiteral("20240201"), QStringLiteral("20240229"));
        // A copy of the whole period object, so the comparison covers more than the two dates.
        const DatiSelezionaPeriodo before = plugin.selezionePeriodo;
        QDomDocument document;
        (void)document.setContent(xml);
        // The result is true even when nothing could be read, so a caller cannot tell from it
        // whether a period was loaded.
        QVERIFY(plugin.LeggiParametri(document.documentElement()));
        QCOMPARE(plugin.selezionePeriodo, before);
    }

    void constructor()
    {
        ResocontoIvaCh2011 plugin;
        // These options go to the exporter through GetParametri; RealExport relies on them to get
        // bytes the form can be filled from.
        QCOMPARE(plugin.parametriComando,
                 (QMap<QString, QString>{{"export_include", "ABcdefgHilmn"},
                                         {"export_op_xml", "abc"},
                                         {"vat_op", "abCdefg"}}));
        QCOMPARE(plugin.lingua, QStringLiteral("de"));
        QCOMPARE(plugin.testi.value("txt1"), QStringLiteral("Abrechnungsperiode: "));
        QCOMPARE(plugin.arrotondamento, CArrotonda());
        QVERIFY(!plugin.datiXml);
        // A parameter without a name is ignored, so the count remains at three.
        plugin.SetParametro(QString(), QStringLiteral("x"));
        QCOMPARE(plugin.parametriComando.size(), 3);
    }

    // The real export of a real book: a sale of 10,800.00 at 8 % due and a purchase of
    // 3,240.00 at 8 % recoverable.
    void realExport()
    {
        // Has to exist before RealExport opens a book, and stays alive until the end of the test.
        vattest::Globals globals;
        QVERIFY(globals.ok);
        QByteArray bytes = RealExport();
        // RealExport reports a failure as an empty array. This check separates a failed export
        // from wrong figures.
        QVERIFY(bytes.contains("<AC2"));
        ResocontoIvaCh2011 plugin;
        TwoDecimals(plugin);
        const Resoconto r = Run(plugin, &bytes);
        QCOMPARE(plugin.errori, QStringList());
        // 10,800 / 1.08 = 10,000 taxable, 800 VAT; 3,240 / 1.08 = 3,000, 240 input tax.
        QCOMPARE(r.cells.value("TVA_200").text, QStringLiteral("10'000.00"));
        QCOMPARE(r.cells.value("TVA_299").text, QStringLiteral("10'000.00"));
        QCOMPARE(r.cells.value("TVA_301_POST").text, QStringLiteral("800.00"));
        QCOMPARE(r.cells.value("TVA_400").text, QStringLiteral("240.00"));
        // 800 of tax due less 240 of input tax. The accounting reaches the same sum with the
        // opposite sign, so the difference is zero.
        QCOMPARE(r.cells.value("TVA_500").text, QStringLiteral("560.00"));
        QCOMPARE(r.cells.value("TVA_KIV_TOT").text, QStringLiteral("-560.00"));
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").text, QStringLiteral("0.00"));
        QCOMPARE(r.cells.value("TVA_KIV_REP_DIF").classes, (QStringList{"amount", "normal"}));
        QCOMPARE(r.period, QStringLiteral("Abrechnungsperiode: 01.01.2024 - 31.12.2024"));
    }

    // The flag says whether the query processor itself must complain. The plug-in's own texts,
    // such as a missing table, do not count, because CheckSurvives filters them out.
    void badInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("processor");  // a message of the processor is expected
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("<AC2") << QByteArray("<AC2") << true;
        QTest::newRow("not XML") << QByteArray("Account;Amount\n1000;12.50\n") << true;
        // Well-formed XML with another root: the queries run and simply find nothing, so the
        // processor has no reason for a message.
        QTest::newRow("wrong root") << QByteArray("<?xml version=\"1.0\"?><Books><Table ID=\"VatReport\"/></Books>") << false;
        QTest::newRow("VatReport without FieldList")
            << Variant(Fixture("effettivo.xml"), "<Field ID=\"Group\"/><Field ID=\"Gr\"/>", "") << false;
        // The element is there but cannot be read as a number, so the error arises while the query
        // is evaluated and not while the XML is parsed.
        QTest::newRow("abc taxable")
            << Variant(Fixture("effettivo.xml"), "<VatTaxable>10000<", "<VatTaxable>abc<") << true;
        // The apostrophe belongs to printed amounts. In the data it makes the value as unreadable
        // as letters do.
        QTest::newRow("1'000 taxable")
            << Variant(Fixture("effettivo.xml"), "<VatTaxable>10000<", "<VatTaxable>1'000<") << true;
    }

    void badInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, processor);
        // The data rows know just "expected" and "none"; the third value, -1 for either, serves
        // the random damage in badInputCuts.
        CheckSurvives(bytes, processor ? 1 : 0);
    }

    void badInputCuts()
    {
        vattest::Globals globals;
        QVERIFY(globals.ok);
        const QByteArray real = RealExport();
        QVERIFY(real.size() > 2000);
        // Cuts the export at regular distances, starting with nothing at all. Where a cut falls
        // decides whether the processor complains, hence -1. A failed check ends that one call of
        // CheckSurvives and is still counted as a failure of the test.
        for (int at = 0; at < real.size(); at += 509)
            CheckSurvives(real.left(at), -1);
        // The fixed seed gives the same damage on each run, so a failing round can be repeated.
        QRandomGenerator random(20261214);
        for (int round = 0; round < 20; ++round) {
            QByteArray flipped = real;
            // Flips one bit of one byte, eight times over. data() detaches the copy from the
            // shared array first, so the real export stays intact for the next round.
            for (int i = 0; i < 8; ++i)
                flipped.data()[random.bounded(flipped.size())] ^= char(1 << random.bounded(8));
            CheckSurvives(flipped, -1);
        }
    }

    // An external entity in the DOCTYPE is never read.
    void externalEntity()
    {
        // The entity points to a file that really exists and can be read. Otherwise the mark would
        // be absent merely because there was nothing to find.
        QTemporaryDir dir;
        QFile secret(dir.filePath("secret.txt"));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("SECRET-MARK");
        // Closing writes the buffered text out, so the mark is in the file before the report runs.
        secret.close();
        const QByteArray bytes =
            "<?xml version=\"1.0\"?><!DOCTYPE AC2 [<!ENTITY x SYSTEM \"file://" +
            secret.fileName().toUtf8() +
            "\">]><AC2><Table ID=\"FileInfo\"><RowList><Row><IdXml>Company</IdXml><Value>&x;"
            "</Value></Row></RowList></Table></AC2>";
        ResocontoIvaCh2011 plugin;
        QByteArray copy = bytes;
        const Resoconto r = Run(plugin, &copy);
        // The entity stands in the company's value, so a resolved one would turn up here, in the
        // heading built from it, or in a message that quotes the input.
        QVERIFY(!plugin.ditta.contains("SECRET"));
        for (const QString &row : r.heading)
            QVERIFY(!row.contains("SECRET"));
        for (const QString &error : plugin.errori)
            QVERIFY(!error.contains("SECRET"));
        QCOMPARE(copy, bytes);
    }

    void oversized()
    {
        // Written by hand with just what the form needs: one code that is due, and a field list
        // with Group and Gr, without which err6 would be reported.
        QByteArray bytes = "<AC2><Table ID=\"VatCodes\"><RowList><Row><VatCode>V</VatCode><Gr1>200;301</Gr1>"
                           "<IsDue>1</IsDue></Row></RowList></Table><Table ID=\"VatReport\"><FieldList>"
                           "<Field ID=\"Group\"/><Field ID=\"Gr\"/></FieldList><RowList>";
        // All the rows belong to the same code, so their amounts have to be added up. Tax due is
        // negative in the exported data and positive on the form.
        for (int i = 0; i < 20000; ++i)
            bytes += "<Row><Group>_c_V</Group><VatTaxable>1</VatTaxable><VatPosted>-0.08</VatPosted></Row>";
        bytes += "</RowList></Table></AC2>";
        // Its time (within 10 s) is measured by bench/bench_vatreturn.
        ResocontoIvaCh2011 plugin;
        TwoDecimals(plugin);
        const Resoconto r = Run(plugin, &bytes);
        // 20,000 x 1 taxable; 20,000 x 0.08 VAT.
        QCOMPARE(r.cells.value("TVA_200").text, QStringLiteral("20'000.00"));
        QCOMPARE(r.cells.value("TVA_301_POST").text, QStringLiteral("1'600.00"));
    }

private:
    // The bytes of effettivo.xml, read anew before each test; tests that alter them work on a
    // copy.
    QByteArray m_fixture;

    // A double-entry book with V80 (due, 8.0, Gr1 "200;301") and M80 (recoverable, 8.0,
    // Gr1 "400"), exported with the plug-in's command parameters.
    static QByteArray RealExport()
    {
        using namespace kiv::col;
        // The book lives in this holder until the function returns, so the export has to be
        // finished, and its bytes handed back, before then.
        vattest::Holder book(IdApplicazione::FromString(QStringLiteral("100.110")));
        if (!book.Logic())
            return QByteArray();
        // V80 is marked as due and M80 is not, which makes the latter recoverable. The Gr1 values
        // tie the codes to the form's figures: the sale to 200 and 301, the purchase to 400.
        const QVector<TipoRiga> codes = {
            vattest::Row({{VatCodes::VatCode, "V80"}, {VatCodes::IsDue, "1"},
                          {VatCodes::VatRate, "8.0"}, {VatCodes::Gr1, "200;301"},
                          {VatCodes::VatAccount, "2200"}}),
            vattest::Row({{VatCodes::VatCode, "M80"}, {VatCodes::VatRate, "8.0"},
                          {VatCodes::Gr1, "400"}, {VatCodes::VatAccount, "1170"}})};
        // The amounts include the tax: 10,800.00 is 10,000 plus 8 %, and 3,240.00 is 3,000 plus 8
        // %.
        const QVector<TipoRiga> moves = {
            vattest::DoubleEntryMove("sale", "20240110", "V80", "1000", "3000", "10800.00"),
            vattest::DoubleEntryMove("purchase", "20240115", "M80", "4000", "1000", "3240.00")};
        if (!vattest::FillDoubleEntry(book.Logic(), codes, moves))
            return QByteArray();
        ResocontoIvaCh2011 plugin;
        CB_ArchiviaTo archive(book.document, 2);
        archive.ImpostaNomeFileDefault();
        // Hands the plug-in's own parameters to the exporter, so the file has the content the form
        // asks for in use, not one chosen for the test.
        archive.GetParametri()->LeggiDaParametriComando(plugin.GetParametri());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!archive.Esegui(buffer))
            return QByteArray();
        return buffer.data();
    }

    // The whole run over bad bytes: a report with its footer, at most one processor message
    // per query routine, the bytes untouched. processor: 1 at least one message expected,
    // 0 none, -1 either.
    void CheckSurvives(const QByteArray &bytes, int processor)
    {
        ResocontoIvaCh2011 plugin;
        TwoDecimals(plugin);
        // The run gets a copy, so the comparison after it can tell whether the plug-in wrote to
        // its input.
        QByteArray copy = bytes;
        const Resoconto r = Run(plugin, &copy);
        QCOMPARE(copy, bytes);
        QVERIFY(!r.footer.isEmpty());
        // Company, report name and version are there even when nothing could be read; the first of
        // them may then be empty. A VAT number would add a fourth row.
        QCOMPARE(r.heading.size() >= 3, true);
        // Takes out the plug-in's own messages about missing tables or codes, which broken bytes
        // bring about quite properly.
        const QStringList messages = ProcessorMessages(plugin, plugin.errori);
        // Seven routines query the bytes.
        QVERIFY2(messages.size() <= 7, qPrintable(messages.join('|')));
        // The tag of the data row is given as the text of the failure, since the bytes themselves
        // would be of little help there.
        if (processor == 1)
            QVERIFY2(!messages.isEmpty(), QTest::currentDataTag());
        // The processor's words without its markup.
        for (const QString &message : messages)
            QVERIFY2(!message.contains(QLatin1Char('<')) || !message.contains(QLatin1String("xhtml")),
                     qPrintable(message));
        if (processor == 0)
            QCOMPARE(messages, QStringList());
        // A figure from the totals may be missing, but what is printed must look like an amount. A
        // text such as "nan" has no decimal point and fails.
        for (const char *mark : {"TVA_200", "TVA_299", "TVA_500"}) {
            const QString text = r.cells.value(mark).text;
            QVERIFY2(text.isEmpty() || text.contains(QLatin1Char('.')), qPrintable(text));
        }
    }
};

// Starts a core application without a graphical interface, so widgets cannot be created here. That
// is why the dialog is scripted and ModificaParametri gets a null parent.
QTEST_GUILESS_MAIN(TestResocontoIvaCh)

#include "tst_resocontoivach.moc"
