/*
 * Fills a caller's map with the form texts of the flat-rate return in one language. The three
 * public functions differ only in the language they hand to Riempi, which gathers the effective
 * method's texts in a temporary map, lays the flat-rate rows over them and copies out the keys
 * that ResocontoIvaASaldoChiavi lists. That list decides what reaches the caller: a text under an
 * unlisted key is dropped without notice.
 */
#include "resocontoivachasaldo2011.h"

#include "resocontoivach2011.h"

#include <QString>
#include <QStringList>

// The texts in which the flat-rate form differs from the effective one, transcribed as the
// administration and the first versions of the form wrote them, spelling included; every
// other text is the effective method's of the same language.
namespace {

struct TestoASaldo
{
    const char16_t *key;
    const char16_t *italian;
    const char16_t *french;
    const char16_t *german;
};

// A new row takes effect only if its key also falls in a range of ResocontoIvaASaldoChiavi. The %1
// in err7 is the place of the VAT code, so each translation has to keep it.
const TestoASaldo kPropri[] = {
    {u"report-name", u"Dichiarazione IVA (metodo dell'aliquota saldo/aliquote forfetarie)",
     u"Déclaration TVA (selon taux de la dette fiscale nette/taux forfaitaires)",
     u"MwSt.-Abrechnung (Saldosteuersatz/Pauschalsteuersatz)"},
    {u"txt28", u"Computo dell'imposta secondo il modulo n. 1050",
     u"Mise en compte de l'impôt selon le formulaire n. 1050",
     u"Steueranrechnung gemäss Formular Nr. 1050"},
    {u"txt29", u"Computo dell'imposta secondo il modulo n. 1055",
     u"Mise en compte de l'impôt selon le formulaire n. 1055",
     u"Steueranrechnung gemäss Formular Nr. 1055"},
    {u"txt33", u"Totale cifra 470-471", u"Total ch. 470 à 471", u"Total Ziff. 470 bis 471"},
    {u"txt45", u"1. aliquota", u"1. taux", u"1. Satz"},
    {u"txt46", u"2. aliquota", u"2. taux", u"2. Satz"},
    {u"txt53", u"Totale dell'imposta dovuta (cifre 320-381)",
     u"Total de l\u2019impôt dû (ch. 320 à 381)", u"Total geschuldete Steuer (Ziff. 320 bis 381)"},
    {u"txt54", u"Importo aliquote IVA da registrare in contabilità",
     u"Montant taux TVA à enregistrer en comptabilité",
     u"Betrag der MWST-Sätze, welcher zu buchen ist"},
    {u"txt55", u"Importo IVA calcolato in automatico in Kivano",
     u"Montant TVA calculé automatiquement en Kivano",
     u"MWST-Betrag automatisch in Kivano berechnet"},
    {u"err7", u"Codice IVA '%1' non utilizzabile con la dichiarazione IVA a saldo",
     u"Le code TVA '%1' ne peut pas être utilisé dans le décompte taux de la dette fiscale "
     u"nette/taux forfaitaires",
     u"Der MwSt/Ust Code '%1' in der Abrechnung Saldosteuersatz/Pauschalsatz ist nicht gültig"},
    {u"err8",
     u"La cifra 299 non corrisponde al totale delle prestazioni imponibili (cifre 320-331)",
     u"La chiffre 299 ne correspond pas au total des prestations imposables (chiffres 320-331)",
     u"Die Ziffer 299 entspricht nicht der Totalsumme der steuerpflichtigen Leistungen (Ziffern "
     u"320-331)"},
};

// The values index the language codes in Riempi, so both must stay in the same order: Francese is
// 1 and picks "fr".
enum Lingua
{
    Italiano,
    Francese,
    Tedesco
};

void Riempi(QMap<QString, QString> &texts, Lingua language)
{
    static const char *const codes[] = {"it", "fr", "de"};
    int count = 0;
    const TestoChiave *effective =
        ResocontoIvaCh2011Testi(QString::fromLatin1(codes[language]), count);
    QMap<QString, QString> shared;
    for (int i = 0; i < count; ++i)
        shared.insert(QString::fromUtf16(effective[i].key), QString::fromUtf16(effective[i].text));
    // Must come after the effective texts: insert replaces the value of a key already there, so
    // txt45 ends up with the wording of kPropri.
    for (const TestoASaldo &own : kPropri) {
        const char16_t *text = language == Italiano   ? own.italian
                               : language == Francese ? own.french
                                                      : own.german;
        shared.insert(QString::fromUtf16(own.key), QString::fromUtf16(text));
    }
    // A listed key that neither source has yields an empty string, which still overwrites what the
    // caller's map held under it.
    for (const QString &key : ResocontoIvaASaldoChiavi())
        texts.insert(key, shared.value(key));
}

} // namespace

QStringList ResocontoIvaASaldoChiavi()
{
    QStringList keys{QStringLiteral("report-name")};
    // Both ends are included: range("err", 4, 8) appends err4 to err8. The numbers between two
    // ranges, such as txt9, txt39 or err3, are left out on purpose of the copy and stay as the
    // caller had them.
    const auto range = [&keys](const char *prefix, int first, int last) {
        for (int i = first; i <= last; ++i)
            keys << QString::fromLatin1(prefix) + QString::number(i);
    };
    range("txt", 1, 8);
    range("txt", 10, 19);
    range("txt", 27, 29);
    range("txt", 33, 38);
    range("txt", 40, 46);
    range("txt", 48, 55);
    range("err", 0, 2);
    range("err", 4, 8);
    range("nota", 0, 3);
    return keys;
}

void ResocontoIvaASaldoTestiItaliano(QMap<QString, QString> &texts)
{
    Riempi(texts, Italiano);
}

void ResocontoIvaASaldoTestiFrancese(QMap<QString, QString> &texts)
{
    Riempi(texts, Francese);
}

void ResocontoIvaASaldoTestiTedesco(QMap<QString, QString> &texts)
{
    Riempi(texts, Tedesco);
}
