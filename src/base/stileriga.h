#pragma once

#include <QString>

class ListaContCampo;
class QFont;

// Row and column style codes: an integer holding a font size and the bold and italic bits.
// Rows and column definitions carry one each; views, exports and reports turn it into a font
// or a style name here. Static operations only; GUI thread (the font reads the settings).
//
// The size part is the code without the two bits: 80, 100, 120 or 140 for 8 to 14 points;
// any other value is the default size, 10 points, and normalises to 0.
class StileRiga
{
public:
    enum : int
    {
        Bold = 0x400,
        Italic = 0x800,
    };

    StileRiga() = delete;

    [[nodiscard]] static int MakeCode(int sizeCode, bool bold, bool italic);
    [[nodiscard]] static bool IsBold(int code) { return (code & Bold) != 0; }
    [[nodiscard]] static bool IsItalic(int code) { return (code & Italic) != 0; }
    // Default size, bold: the heading rows the document logic creates.
    [[nodiscard]] static constexpr int DefaultCode() { return Bold; }
    // 80, 100, 120, 140, or 0 for the default size.
    [[nodiscard]] static int SizeCode(int code);
    [[nodiscard]] static int SetBold(int code, bool bold);
    [[nodiscard]] static int SetItalic(int code, bool italic);
    // 8, 10, 12 or 14.
    [[nodiscard]] static int PointSize(int code);
    // The row's size, else the column's; bold or italic when either is.
    [[nodiscard]] static int Merge(int rowCode, int columnCode);
    // "s10b", "s0i", "s14"...: the cell style name of the exports; empty for the plain
    // default style.
    [[nodiscard]] static QString StyleName(int code);
    // The settings' font family, the code's point size scaled by zoom percent (10 when that
    // comes to nothing), bold and italic.
    [[nodiscard]] static QFont MakeFont(int code, int zoomPercent);
    // The choices of the style lists: key 1 the code (absent for the default), key 3 the
    // translated text. 16 entries, 17 with the default.
    [[nodiscard]] static ListaContCampo StyleChoices(bool withDefault);
};
