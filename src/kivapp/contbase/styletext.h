#pragma once

#include "msgbase.h"

// Texts of the report styles: the page orientations, the border styles, alignments and font
// families the style page offers, the labels of the style parameters and the kinds of
// segment heading. Built on the stack from a code, like every catalogue (see MsgBase); a
// code without an entry keeps the context only.
class StyleText : public MsgBase
{
public:
    enum Code : int
    {
        ORIENTATION_AUTO = 0,
        ORIENTATION_LANDSCAPE = 1,
        ORIENTATION_PORTRAIT = 2,
        BORDERSTYLE_SOLID_1PX = 3,
        BORDERSTYLE_SOLID_2PX = 4,
        BORDERSTYLE_DASHED = 5,
        BORDERSTYLE_DOTTED = 6,
        BORDERSTYLE_DOUBLE = 7,
        BORDERSTYLE_DOUBLE_STRONG = 8,
        BORDERSTYLE_NONE = 9,
        ALLINEA_SIN = 10,
        ALLINEA_DES = 11,
        ALLINEA_CENTRO = 12,
        FONTFAMILY_SSERIF = 13,
        FONTFAMILY_SERIF = 14,
        ACCOUNTS_COLOR_BORDER_BOTTOM = 15,
        ACCOUNTS_BORDER_BOTTOM = 16,
        ACCOUNTS_GROUPS_BORDER_BOTTOM = 17,
        COLUMN_AMOUNT_COLOR_BACKGROUND = 18,
        COLUMN_BALANCE_COLOR_BACKGROUND = 19,
        GROUPS_BORDER_TOP = 20,
        GROUPS_BORDER_BOTTOM = 21,
        GROUPS_TOTALS_COLOR_TEXT_BORDER = 22,
        GROUPS_TOTALS_COLOR_BACKGROUND = 23,
        GROUPS_COLOR_BACKGROUND = 24,
        HEADER_COLOR_BACKGROUND = 25,
        REPORT_COLOR_BORDER_BOTTOM = 26,
        REPORT_FONT = 27,
        REPORT_COLOR_TEXT_BORDER = 28,
        REPORT_HEADER_ALIGNMENT = 29,
        TOTALS_BORDER_TOP = 30,
        TOTALS_BORDER_BOTTOM = 31,
        TOTALS_COLOR_BACKGROUND = 32,
        OPTIONS = 33,
        INLINE_STYLE = 34,
        SEGMENT_HEADER_CODE = 35,
        SEGMENT_HEADER_DESCRIPTION = 36,
        SEGMENT_HEADER_ALTTEXT = 37,
    };

    explicit StyleText(int code);
};
