/*
 * Packs and unpacks style codes and turns them into fonts, export style names and the entries of a
 * choice list. The setters and Merge take a code apart and rebuild it with MakeCode instead of
 * flipping a bit. Sizes pass through NormaliseSize on the way in and out, so an unknown size
 * collapses to 0 wherever it came from.
 */
#include "stileriga.h"

#include "contcampo.h"
#include "impostazionibase.h"
#include "listacontcampo.h"

#include <QCoreApplication>
#include <QFont>

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP markers, or translate() finds no entry and
// returns the source text.
const char *const kContext = "StileRiga";
constexpr int kFlags = StileRiga::Bold | StileRiga::Italic;
constexpr int kDefaultPointSize = 10;
constexpr int kWeightBold = 75;
constexpr int kWeightNormal = 50;
constexpr int kChoiceKeyCode = 1;
constexpr int kChoiceKeyText = 3;

const int kSizes[] = {80, 100, 120, 140};

// Parallel to kSizes: text i names size i. StyleChoices walks both with a fixed count of 4, so the
// three change together.
const char *const kSizeTexts[] = {
    QT_TRANSLATE_NOOP("StileRiga", "8 points"),
    QT_TRANSLATE_NOOP("StileRiga", "10 points"),
    QT_TRANSLATE_NOOP("StileRiga", "12 points"),
    QT_TRANSLATE_NOOP("StileRiga", "14 points"),
};

int NormaliseSize(int size)
{
    // Exact matches only: 110 gives 0, not the nearest size.
    for (const int known : kSizes) {
        if (size == known)
            return size;
    }
    return 0;
}

QString Translate(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

} // namespace

int StileRiga::MakeCode(int sizeCode, bool bold, bool italic)
{
    return NormaliseSize(sizeCode) | (bold ? Bold : 0) | (italic ? Italic : 0);
}

int StileRiga::SizeCode(int code)
{
    // Only the two style bits are masked off, so any other stray bit makes the size unknown: 0x400
    // + 120 gives 120, but 0x400 + 121 gives 0.
    return NormaliseSize(code & ~kFlags);
}

int StileRiga::SetBold(int code, bool bold)
{
    return MakeCode(SizeCode(code), bold, IsItalic(code));
}

int StileRiga::SetItalic(int code, bool italic)
{
    return MakeCode(SizeCode(code), IsBold(code), italic);
}

int StileRiga::PointSize(int code)
{
    const int size = SizeCode(code);
    return size == 0 ? kDefaultPointSize : size / 10;
}

int StileRiga::Merge(int rowCode, int columnCode)
{
    const int rowSize = SizeCode(rowCode);
    // A row size of 0 counts as unset: a row at 100 overrides a column at 140, while a row at 0
    // takes the 140.
    return MakeCode(rowSize != 0 ? rowSize : SizeCode(columnCode),
                    IsBold(rowCode) || IsBold(columnCode),
                    IsItalic(rowCode) || IsItalic(columnCode));
}

QString StileRiga::StyleName(int code)
{
    const int size = SizeCode(code);
    if (size == 0 && !IsBold(code) && !IsItalic(code))
        return QString();
    QString name = QLatin1Char('s') + QString::number(size / 10);
    if (IsBold(code))
        name += QLatin1Char('b');
    if (IsItalic(code))
        name += QLatin1Char('i');
    return name;
}

QFont StileRiga::MakeFont(int code, int zoomPercent)
{
    QFont font;
    if (const ImpostazioniBase *settings = GetImpostazioniBase())
        font.setFamily(settings->FontName);
    int points = zoomPercent * PointSize(code) / 100;
    // QFont does not accept a point size of zero or less. The integer division can reach it: 9
    // percent of 10 points is 90 / 100, so 0, and becomes 10.
    if (points <= 0)
        points = kDefaultPointSize;
    font.setPointSize(points);
    font.setWeight(IsBold(code) ? kWeightBold : kWeightNormal);
    font.setItalic(IsItalic(code));
    return font;
}

ListaContCampo StileRiga::StyleChoices(bool withDefault)
{
    ListaContCampo list;
    if (withDefault) {
        ContCampo entry;
        entry.SetString(kChoiceKeyText, Translate(QT_TRANSLATE_NOOP("StileRiga", "Default style")));
        list.Append(entry);
    }
    const QString bold = Translate(QT_TRANSLATE_NOOP("StileRiga", "bold"));
    const QString italic = Translate(QT_TRANSLATE_NOOP("StileRiga", "italic"));
    for (int i = 0; i < 4; ++i) {
        const int size = kSizes[i];
        const QString sizeText = Translate(kSizeTexts[i]);
        // Adding the bits equals or-ing them, because the sizes, at most 140, lie below 0x400.
        const struct
        {
            int code;
            QString text;
        } variants[] = {
            {size, sizeText},
            {size + Bold, sizeText + QLatin1Char(' ') + bold},
            {size + Italic, sizeText + QLatin1Char(' ') + italic},
            {size + Bold + Italic, sizeText + QLatin1Char(' ') + bold + QLatin1Char(' ') + italic},
        };
        for (const auto &variant : variants) {
            ContCampo entry;
            entry.SetInt(kChoiceKeyCode, variant.code);
            entry.SetString(kChoiceKeyText, variant.text);
            list.Append(entry);
        }
    }
    return list;
}
