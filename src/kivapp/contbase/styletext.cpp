/*
 * Holds the English texts used by the report styles, such as parameter labels, border and
 * alignment names and font lists, and looks them up by code. The constructor fills the message
 * from the catalogue entry with the given code, under the context "StyleText". The style builders
 * pass these codes when they register their parameters.
 */
#include "styletext.h"

namespace {

// Each entry pairs a code with a name and its English text. Parameter labels go from the area to
// the part to the kind of value, as in "Groups: Bottom border: Style", so that a border's style
// and its colour can be told apart.
constexpr MsgCatalogueEntry kEntries[] = {
    {0, "ORIENTATION_AUTO", "Auto", nullptr},
    {1, "ORIENTATION_LANDSCAPE", "Landscape", nullptr},
    {2, "ORIENTATION_PORTRAIT", "Portrait", nullptr},
    {3, "BORDERSTYLE_SOLID_1PX", "solid 1px", nullptr},
    {4, "BORDERSTYLE_SOLID_2PX", "solid 2px", nullptr},
    {5, "BORDERSTYLE_DASHED", "dashed", nullptr},
    {6, "BORDERSTYLE_DOTTED", "dotted", nullptr},
    {7, "BORDERSTYLE_DOUBLE", "double", nullptr},
    {8, "BORDERSTYLE_DOUBLE_STRONG", "double-strong", nullptr},
    {9, "BORDERSTYLE_NONE", "none", nullptr},
    {10, "ALLINEA_SIN", "Left", nullptr},
    {11, "ALLINEA_DES", "Right", nullptr},
    {12, "ALLINEA_CENTRO", "Center", nullptr},
    {13, "FONTFAMILY_SSERIF", "arial, helvetica, sans-serif", nullptr},
    {14, "FONTFAMILY_SERIF", "times, serif", nullptr},
    {15, "ACCOUNTS_COLOR_BORDER_BOTTOM", "Accounts: Bottom border: Color", nullptr},
    {16, "ACCOUNTS_BORDER_BOTTOM", "Accounts: Bottom border: Style", nullptr},
    {17, "ACCOUNTS_GROUPS_BORDER_BOTTOM", "Accounts and groups: Bottom border: Style", nullptr},
    {18, "COLUMN_AMOUNT_COLOR_BACKGROUND", "Amount Columns: Background: Color", nullptr},
    {19, "COLUMN_BALANCE_COLOR_BACKGROUND", "Balance column: Background: Color", nullptr},
    {20, "GROUPS_BORDER_TOP", "Groups: Top border: Style", nullptr},
    {21, "GROUPS_BORDER_BOTTOM", "Groups: Bottom border: Style", nullptr},
    {22, "GROUPS_TOTALS_COLOR_TEXT_BORDER", "Groups and totals: Text and border: Color", nullptr},
    {23, "GROUPS_TOTALS_COLOR_BACKGROUND", "Groups and totals: Background: Color", nullptr},
    {24, "GROUPS_COLOR_BACKGROUND", "Groups: Background: Color", nullptr},
    {25, "HEADER_COLOR_BACKGROUND", "Table: Header: Background: Color", nullptr},
    {26, "REPORT_COLOR_BORDER_BOTTOM", "Report: Bottom border: Color", nullptr},
    {27, "REPORT_FONT", "Report: Font name", nullptr},
    {28, "REPORT_COLOR_TEXT_BORDER", "Report: Text and border: Color", nullptr},
    {29, "REPORT_HEADER_ALIGNMENT", "Report: Header: Alignment", nullptr},
    {30, "TOTALS_BORDER_TOP", "Final totals: Top border: Style", nullptr},
    {31, "TOTALS_BORDER_BOTTOM", "Final totals: Bottom border: Style", nullptr},
    {32, "TOTALS_COLOR_BACKGROUND", "Final totals: Background: Color", nullptr},
    {33, "OPTIONS", "Options", nullptr},
    {34, "INLINE_STYLE", "Inline style", nullptr},
    {35, "SEGMENT_HEADER_CODE", "Code", nullptr},
    {36, "SEGMENT_HEADER_DESCRIPTION", "Description", nullptr},
    {37, "SEGMENT_HEADER_ALTTEXT", "Alternate Text", nullptr},
};
// Checked while compiling: a new entry has to stand at the place its code gives it, so one with
// code 38 goes after INLINE_STYLE and the segment headers, at the end.
static_assert(MsgCatalogueIsAscending(kEntries), "catalogue codes must ascend");

} // namespace

StyleText::StyleText(int code)
{
    FillFromCatalogue("StyleText", kEntries, code, -1);
}
