#pragma once

#include "cssborderwidth.h"
#include "cssalign.h"
#include "cssbreak.h"
#include "cssdisplay.h"
#include "cssfontsize.h"
#include "cssoverflow.h"
#include "cssposition.h"
#include "cssselector.h"
#include "csstextdecoration.h"
#include "cssvalign.h"
#include "icssstyle.h"

#include <QVector>

#include <atomic>

namespace Report {

// A selector and the texts of the properties 0 to 71. Shorthands ("font", "margin",
// "padding", "border" and its sides) are split when set and never stored themselves.
// Property names are matched exactly: "Color" is no property.
class CssStyle : public ICssStyle
{
public:
    enum Property
    {
        PropNone = 0,
        PropFont = 1,
        PropFontFamily = 2,
        PropFontSize = 3,
        PropFontStyle = 4,
        PropFontWeight = 5,
        PropMargin = 6,
        PropMarginTop = 7,
        PropMarginBottom = 8,
        PropMarginLeft = 9,
        PropMarginRight = 10,
        PropPadding = 11,
        PropPaddingTop = 12,
        PropPaddingBottom = 13,
        PropPaddingLeft = 14,
        PropPaddingRight = 15,
        PropHangingIdent = 16,
        PropTextAlign = 17,
        PropTextDecoration = 18,
        PropTextEllipsis = 19,
        PropVerticalAlign = 20,
        PropColor = 21,
        PropBackgroundColor = 22,
        PropBorder = 23,
        PropBorderTop = 24,
        PropBorderTopStyle = 25,
        PropBorderTopColor = 26,
        PropBorderTopWidth = 27,
        PropBorderBottom = 28,
        PropBorderBottomStyle = 29,
        PropBorderBottomColor = 30,
        PropBorderBottomWidth = 31,
        PropBorderLeft = 32,
        PropBorderLeftStyle = 33,
        PropBorderLeftColor = 34,
        PropBorderLeftWidth = 35,
        PropBorderRight = 36,
        PropBorderRightStyle = 37,
        PropBorderRightColor = 38,
        PropBorderRightWidth = 39,
        PropDisplay = 40,
        PropOverflow = 41,
        PropOverflowShrinkMax = 42,
        PropFloat = 43,
        PropWidth = 44,
        PropMaxWidth = 45,
        PropMinWidth = 46,
        PropFlexibleWidth = 47,
        PropWidthSym = 48,
        PropLayoutSym = 49,
        PropHeight = 50,
        PropPageBreakAfter = 51,
        PropColumnBreakAfter = 52,
        PropLineBreakAfter = 53,
        PropPageBreakBefore = 54,
        PropColumnBreakBefore = 55,
        PropLineBreakBefore = 56,
        PropPageBreakInside = 57,
        PropLineBreakInside = 58,
        PropSize = 59,
        PropContent = 60,
        PropMoveTo = 61,
        PropCopyTo = 62,
        PropClearContent = 63,
        PropPageClasses = 64,
        PropCounterReset = 65,
        PropPosition = 66,
        PropLeft = 67,
        PropTop = 68,
        PropRight = 69,
        PropBottom = 70,
        PropOrphans = 71,
        PropertyCount = 72
    };

    CssStyle();
    explicit CssStyle(const QString &selector);
    explicit CssStyle(const CssSelector &selector);

    void Accept(ICssVisitor *visitor) override;
    QString GetProperty(int id) const override;
    QList<int> GetPropertyIds() const override;
    bool Matches(const ICssNode *node) const override { return m_selector.Matches(node); }
    int Specificity() const override { return m_selector.Specificity(); }
    QString GetSelectorText() const override { return m_selector.ToText(); }
    const CssDisplay &GetDisplay() const override { return m_display; }
    const CssFontSize &GetFontSize() const override { return m_fontSize; }
    const CssLength &GetHeight() const override { return m_height; }
    const CssLength &GetWidth() const override { return m_width; }
    const CssPosition &GetPosition() const override { return m_position; }
    const CssLength &GetMarginLeft() const override { return m_marginLeft; }
    const CssLength &GetMarginTop() const override { return m_marginTop; }
    const CssLength &GetMarginRight() const override { return m_marginRight; }
    const CssLength &GetMarginBottom() const override { return m_marginBottom; }
    const CssBorderWidth &GetBorderLeftWidth() const override { return m_borderLeftWidth; }
    const CssBorderWidth &GetBorderTopWidth() const override { return m_borderTopWidth; }
    const CssBorderWidth &GetBorderRightWidth() const override { return m_borderRightWidth; }
    const CssBorderWidth &GetBorderBottomWidth() const override { return m_borderBottomWidth; }
    const CssLength &GetPaddingLeft() const override { return m_paddingLeft; }
    const CssLength &GetPaddingTop() const override { return m_paddingTop; }
    const CssLength &GetPaddingRight() const override { return m_paddingRight; }
    const CssLength &GetPaddingBottom() const override { return m_paddingBottom; }

    void SetProperty(int id, const QString &text);
    void SetPropertyByName(const QString &name, const QString &text);
    void ParseDeclarations(const QString &text);
    void ParseDeclaration(const QString &text);
    // "selector { declarations }": a block without "{" leaves the style empty.
    void ParseRule(const QString &text);

    // The font of every text measured and painted comes from these: read from the texts
    // once, when set, instead of searched again for each text.
    bool IsBold() const { return m_bold; }
    bool IsItalic() const { return m_italic; }
    // "font-family" up to its first comma (all of it without one); null when unset.
    const QString &GetFirstFontFamily() const { return m_firstFamily; }
    bool HasFurtherFontFamilies() const { return m_familyComma >= 0; }
    // Whether a "font-weight" or "font-style" text asks for bold or italic; each call counted
    // in FontWordsRead, how often the words were read in the whole program.
    static bool ReadsBold(const QString &weight);
    static bool ReadsItalic(const QString &slant);
    static quint64 FontWordsRead() { return s_fontWordsRead.load(); }

    // The break of a break property (page, column and line; before, after and inside) as
    // its text reads, read once when it is set: every view asks for its breaks at each page.
    // Any other id is read from its text at each call.
    CssBreak GetBreak(int id) const
    {
        if (id >= FirstBreakId && id <= LastBreakId)
            return m_breaks[id - FirstBreakId];
        return CssBreak(GetProperty(id));
    }

    // These too as their texts read, read once when set: every view, text and cell asks.
    const CssOverflow &GetOverflow() const { return m_overflow; }
    const CssAlign &GetTextAlign() const { return m_textAlign; }
    const CssTextDecoration &GetTextDecoration() const { return m_textDecoration; }
    const CssVAlign &GetVerticalAlign() const { return m_verticalAlign; }

    const CssSelector &GetSelector() const { return m_selector; }
    // Never the same for two styles of different properties in one run, never 0: what is
    // worked out from a style's properties may be kept under it where views of many pages,
    // made and freed, share the style.
    quint64 GetSerial() const { return m_serial; }
    // Id of a property name, 0 when unknown; name of an id, null when none.
    static int PropertyId(const QString &name);
    static QString PropertyName(int id);
    static bool IsShorthand(int id);

private:
    void SetTyped(int id, const QString &text);

    static constexpr int FirstBreakId = PropPageBreakAfter;
    static constexpr int LastBreakId = PropLineBreakInside;

    static quint64 NextSerial();

    quint64 m_serial = NextSerial();
    CssSelector m_selector;
    QVector<QString> m_texts;
    CssDisplay m_display;
    CssFontSize m_fontSize;
    CssLength m_height;
    CssLength m_width;
    CssPosition m_position;
    CssLength m_marginLeft, m_marginTop, m_marginRight, m_marginBottom;
    CssBorderWidth m_borderLeftWidth, m_borderTopWidth, m_borderRightWidth, m_borderBottomWidth;
    CssLength m_paddingLeft, m_paddingTop, m_paddingRight, m_paddingBottom;
    bool m_bold = false;
    bool m_italic = false;
    int m_familyComma = -1;
    QString m_firstFamily;
    static std::atomic<quint64> s_fontWordsRead;
    // Unset: as an unset (null) text reads.
    CssBreak m_breaks[LastBreakId - FirstBreakId + 1];
    CssOverflow m_overflow{QString()};
    CssAlign m_textAlign{QString()};
    CssTextDecoration m_textDecoration{QString()};
    CssVAlign m_verticalAlign{QString()};
};

} // namespace Report
