/*
 * Turns CSS rule text into a style: ParseRule cuts off the selector, and the declarations in the
 * block go one by one through SetPropertyByName to SetProperty, where all writing ends.
 * SetProperty splits a shorthand into its single properties and calls itself for each of them. For
 * a single property it keeps the text, then lets SetTyped refresh the value read from that text,
 * then takes a new serial. A null text means unset and an empty one means set to nothing, and the
 * visitor and the id list rely on that difference.
 */
#include "cssstyle.h"

#include <atomic>

#include "cssborderstyle.h"
#include "csscolor.h"
#include "cssfontstyle.h"
#include "cssfontweigth.h"
#include "icssvisitor.h"

#include <QHash>
#include <QPair>

#include <algorithm>
#include <iterator>

namespace Report {

namespace {

// Indexed by the Property ids, so the order must follow the enum exactly: id 17 is "text-align"
// here and PropTextAlign there. Entry 0 stays null because PropNone has no name. A name left out
// would shift all later ones and end the table with a null.
const char *const kNames[CssStyle::PropertyCount] = {
    nullptr,
    "font",
    "font-family",
    "font-size",
    "font-style",
    "font-weight",
    "margin",
    "margin-top",
    "margin-bottom",
    "margin-left",
    "margin-right",
    "padding",
    "padding-top",
    "padding-bottom",
    "padding-left",
    "padding-right",
    "hanging-ident",
    "text-align",
    "text-decoration",
    "text-ellipsis",
    "vertical-align",
    "color",
    "background-color",
    "border",
    "border-top",
    "border-top-style",
    "border-top-color",
    "border-top-width",
    "border-bottom",
    "border-bottom-style",
    "border-bottom-color",
    "border-bottom-width",
    "border-left",
    "border-left-style",
    "border-left-color",
    "border-left-width",
    "border-right",
    "border-right-style",
    "border-right-color",
    "border-right-width",
    "display",
    "overflow",
    "overflow-shrink-max",
    "float",
    "width",
    "max-width",
    "min-width",
    "flexible-width",
    "width-sym",
    "layout-sym",
    "height",
    "page-break-after",
    "column-break-after",
    "line-break-after",
    "page-break-before",
    "column-break-before",
    "line-break-before",
    "page-break-inside",
    "line-break-inside",
    "size",
    "content",
    "move-to",
    "copy-to",
    "clear-content",
    "page-classes",
    "counter-reset",
    "position",
    "left",
    "top",
    "right",
    "bottom",
    "orphans",
};

using Pairs = QList<QPair<int, QString>>;

// Splits at spaces only, not at tabs or line ends. ParseDeclaration has already turned those into
// single spaces, but a caller of SetProperty must do so itself.
QStringList Tokens(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Four sides in the order top, right, bottom, left.
Pairs ExpandBox(const QString &text, int top, int right, int bottom, int left)
{
    const QStringList t = Tokens(text);
    QString v[4];  // top, right, bottom, left
    // A missing side takes the text of the opposite one, and a single text serves all four. "2px
    // 5px 1px" gives top 2px, right and left 5px, bottom 1px.
    switch (t.size()) {
    case 1:
        v[0] = v[1] = v[2] = v[3] = t[0];
        break;
    case 2:
        v[0] = v[2] = t[0];
        v[1] = v[3] = t[1];
        break;
    case 3:
        v[0] = t[0];
        v[1] = v[3] = t[1];
        v[2] = t[2];
        break;
    case 4:
        v[0] = t[0];
        v[1] = t[1];
        v[2] = t[2];
        v[3] = t[3];
        break;
    default:
        // No token, or more than four, gives no pairs, so the sides keep what they had.
        return {};
    }
    return {{top, v[0]}, {right, v[1]}, {bottom, v[2]}, {left, v[3]}};
}

// One border side: the ids of its style, colour and width.
Pairs ExpandSide(const QString &text, int style, int color, int width)
{
    // The tokens may come in any order, as each is sorted by what it reads as: colour first, then
    // line style, then width. A token that is none of these is dropped, and a part not named gets
    // no pair, so its earlier text stays.
    Pairs pairs;
    for (const QString &token : Tokens(text)) {
        if (CssColor(token).Valid())
            pairs.append({color, token});
        else if (CssBorderStyle::IsLineStyle(token))
            pairs.append({style, token});
        else if (CssBorderWidth(token).Valid())
            pairs.append({width, token});
    }
    return pairs;
}

Pairs ExpandLeft(const QString &text)
{
    return ExpandSide(text, CssStyle::PropBorderLeftStyle, CssStyle::PropBorderLeftColor,
                      CssStyle::PropBorderLeftWidth);
}

Pairs ExpandTop(const QString &text)
{
    return ExpandSide(text, CssStyle::PropBorderTopStyle, CssStyle::PropBorderTopColor,
                      CssStyle::PropBorderTopWidth);
}

Pairs ExpandRight(const QString &text)
{
    return ExpandSide(text, CssStyle::PropBorderRightStyle, CssStyle::PropBorderRightColor,
                      CssStyle::PropBorderRightWidth);
}

Pairs ExpandBottom(const QString &text)
{
    return ExpandSide(text, CssStyle::PropBorderBottomStyle, CssStyle::PropBorderBottomColor,
                      CssStyle::PropBorderBottomWidth);
}

// Later pairs overwrite earlier ones: the family ends as the last token that is no size,
// so "arial bold" leaves the family "bold" and "Times New Roman" leaves "Roman".
Pairs ExpandFont(const QString &text)
{
    Pairs pairs;
    for (const QString &token : Tokens(text)) {
        // These tests do not exclude each other: a token that reads as a weight or a style still
        // goes on to the size test, and so gives a second pair.
        if (CssFontWeigth(token).Valid())
            pairs.append({CssStyle::PropFontWeight, token});
        if (CssFontStyle(token).Valid())
            pairs.append({CssStyle::PropFontStyle, token});
        if (CssFontSize(token).Valid())
            pairs.append({CssStyle::PropFontSize, token});
        else
            pairs.append({CssStyle::PropFontFamily, token});
    }
    return pairs;
}

Pairs Expand(int id, const QString &text)
{
    // The cases must be the same ids as in IsShorthand. An id listed there but not here would give
    // no pairs, and its text would be lost without notice.
    switch (id) {
    case CssStyle::PropFont:
        return ExpandFont(text);
    case CssStyle::PropMargin:
        return ExpandBox(text, CssStyle::PropMarginTop, CssStyle::PropMarginRight,
                         CssStyle::PropMarginBottom, CssStyle::PropMarginLeft);
    case CssStyle::PropPadding:
        return ExpandBox(text, CssStyle::PropPaddingTop, CssStyle::PropPaddingRight,
                         CssStyle::PropPaddingBottom, CssStyle::PropPaddingLeft);
    case CssStyle::PropBorder:
        // The same text is read once for each side, so a border of three fitting tokens gives
        // twelve pairs.
        return ExpandLeft(text) + ExpandTop(text) + ExpandRight(text) + ExpandBottom(text);
    case CssStyle::PropBorderTop:
        return ExpandTop(text);
    case CssStyle::PropBorderBottom:
        return ExpandBottom(text);
    case CssStyle::PropBorderLeft:
        return ExpandLeft(text);
    case CssStyle::PropBorderRight:
        return ExpandRight(text);
    default:
        return {};
    }
}

// Keeps a property that was set to nothing apart from one never set: a null text becomes an empty
// one that is not null.
QString NonNull(const QString &text)
{
    return text.isNull() ? QString::fromLatin1("") : text;
}

} // namespace

namespace {

// Read from a null text once, at the first call, and then copied into the break slots of each new
// style, so that creating a style reads no break texts.
const CssBreak &UnsetBreak()
{
    static const CssBreak unset{QString()};
    return unset;
}

} // namespace

quint64 CssStyle::NextSerial()
{
    // Counting starts at 1, which keeps 0 free. Relaxed order is enough, because the numbers need
    // only differ and no other data is published through them.
    static std::atomic<quint64> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// The text list gets its full length here, all of it null. Any id below PropertyCount can then be
// used as an index without a further check, and reads as unset.
CssStyle::CssStyle() : m_texts(PropertyCount)
{
    std::fill(std::begin(m_breaks), std::end(m_breaks), UnsetBreak());
}

CssStyle::CssStyle(const QString &selector) : m_selector(selector), m_texts(PropertyCount)
{
    std::fill(std::begin(m_breaks), std::end(m_breaks), UnsetBreak());
}

CssStyle::CssStyle(const CssSelector &selector) : m_selector(selector), m_texts(PropertyCount)
{
    std::fill(std::begin(m_breaks), std::end(m_breaks), UnsetBreak());
}

int CssStyle::PropertyId(const QString &name)
{
    // Built at the first call and shared by all styles. It starts at id 1 because entry 0 of the
    // names is null.
    static const QHash<QString, int> ids = [] {
        QHash<QString, int> map;
        for (int id = 1; id < PropertyCount; ++id)
            map.insert(QString::fromLatin1(kNames[id]), id);
        return map;
    }();
    return ids.value(name, PropNone);
}

QString CssStyle::PropertyName(int id)
{
    if (id <= 0 || id >= PropertyCount)
        return QString();
    return QString::fromLatin1(kNames[id]);
}

// SetProperty relies on this to end its recursion: Expand gives only ids for which this is false,
// so it goes one level deep.
bool CssStyle::IsShorthand(int id)
{
    switch (id) {
    case PropFont:
    case PropMargin:
    case PropPadding:
    case PropBorder:
    case PropBorderTop:
    case PropBorderBottom:
    case PropBorderLeft:
    case PropBorderRight:
        return true;
    default:
        return false;
    }
}

void CssStyle::Accept(ICssVisitor *visitor)
{
    visitor->VisitStyleEnter(this);
    for (int id = 0; id < PropertyCount; ++id) {
        // Properties come in rising id order. One set to an empty text is visited too; only null
        // ones are skipped.
        if (!m_texts.at(id).isNull())
            visitor->VisitProperty(PropertyName(id), m_texts.at(id));
    }
    visitor->VisitStyleLeave(this);
}

std::atomic<quint64> CssStyle::s_fontWordsRead{0};

// Looks for the word anywhere in the text and minds the case, so "bolder" counts as bold too. The
// call is counted even when the text is empty.
bool CssStyle::ReadsBold(const QString &weight)
{
    ++s_fontWordsRead;
    return !weight.isEmpty() && weight.contains(QLatin1String("bold"));
}

bool CssStyle::ReadsItalic(const QString &slant)
{
    ++s_fontWordsRead;
    return !slant.isEmpty() && slant.contains(QLatin1String("italic"));
}

QString CssStyle::GetProperty(int id) const
{
    // An id out of range reads like an unset property. A shorthand id reads null as well, since
    // its text is never stored.
    if (id < 0 || id >= PropertyCount)
        return QString();
    return m_texts.at(id);
}

QList<int> CssStyle::GetPropertyIds() const
{
    QList<int> ids;
    for (int id = 0; id < PropertyCount; ++id) {
        if (!m_texts.at(id).isNull())
            ids.append(id);
    }
    return ids;
}

void CssStyle::SetProperty(int id, const QString &text)
{
    if (id < 0 || id >= PropertyCount)
        return;
    if (IsShorthand(id)) {
        // Each part passes through SetProperty again, so "margin: 0" stores four texts and takes
        // four serials. A shorthand that gives no pairs changes nothing, the serial included.
        for (const auto &pair : Expand(id, text))
            SetProperty(pair.first, pair.second);
        return;
    }
    // Since null is turned into empty here, a property once set cannot be made unset again by this
    // method.
    m_texts[id] = NonNull(text);
    SetTyped(id, m_texts.at(id));
    // Taken on every change, even to an equal text, so that results kept under the old serial are
    // not used for the new properties.
    m_serial = NextSerial();
}

void CssStyle::SetTyped(int id, const QString &text)
{
    if (id >= FirstBreakId && id <= LastBreakId) {
        // The eight break ids run from 51 to 58 without a gap and fill slots 0 to 7:
        // PropLineBreakAfter, 53, goes to slot 2. GetBreak counts the same way, so a new id among
        // them must be a break too.
        m_breaks[id - FirstBreakId] = CssBreak(text);
        return;
    }
    // The getters return these members without looking at the text again, so a property with a
    // typed member needs its case here or the member goes stale. The others, such as "color", live
    // as text alone.
    switch (id) {
    case PropOverflow:
        m_overflow = CssOverflow(text);
        break;
    case PropTextAlign:
        m_textAlign = CssAlign(text);
        break;
    case PropTextDecoration:
        m_textDecoration = CssTextDecoration(text);
        break;
    case PropVerticalAlign:
        m_verticalAlign = CssVAlign(text);
        break;
    case PropDisplay:
        m_display.Parse(text);
        break;
    case PropFontSize:
        m_fontSize.Parse(text);
        break;
    case PropHeight:
        m_height.Parse(text);
        break;
    case PropWidth:
        m_width.Parse(text);
        break;
    case PropPosition:
        m_position.Parse(text);
        break;
    case PropMarginLeft:
        m_marginLeft.Parse(text);
        break;
    case PropMarginTop:
        m_marginTop.Parse(text);
        break;
    case PropMarginRight:
        m_marginRight.Parse(text);
        break;
    case PropMarginBottom:
        m_marginBottom.Parse(text);
        break;
    case PropBorderLeftWidth:
        m_borderLeftWidth.Parse(text);
        break;
    case PropBorderTopWidth:
        m_borderTopWidth.Parse(text);
        break;
    case PropBorderRightWidth:
        m_borderRightWidth.Parse(text);
        break;
    case PropBorderBottomWidth:
        m_borderBottomWidth.Parse(text);
        break;
    case PropPaddingLeft:
        m_paddingLeft.Parse(text);
        break;
    case PropPaddingTop:
        m_paddingTop.Parse(text);
        break;
    case PropPaddingRight:
        m_paddingRight.Parse(text);
        break;
    case PropPaddingBottom:
        m_paddingBottom.Parse(text);
        break;
    case PropFontWeight:
        m_bold = ReadsBold(text);
        break;
    case PropFontStyle:
        m_italic = ReadsItalic(text);
        break;
    case PropFontFamily:
        // For "arial,helvetica" the comma is at 5 and the first family is "arial". Without a comma
        // the index is -1 and the whole text is taken. Nothing is trimmed here.
        m_familyComma = text.indexOf(QLatin1Char(','));
        m_firstFamily = m_familyComma < 0 ? text : text.left(m_familyComma);
        break;
    default:
        break;
    }
}

void CssStyle::SetPropertyByName(const QString &name, const QString &text)
{
    const int id = PropertyId(name);
    // An unknown name is ignored, so the other declarations of a block still count.
    if (id != PropNone)
        SetProperty(id, text);
}

void CssStyle::ParseDeclarations(const QString &text)
{
    // Set in the order written, so the later one wins: "margin: 0; margin-top: 5px" leaves the top
    // at 5px, the reverse order leaves it at 0.
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        ParseDeclaration(part);
}

void CssStyle::ParseDeclaration(const QString &text)
{
    const QString declaration = text.simplified();
    if (declaration.isEmpty())
        return;
    // Only the first colon divides, so a value may hold further ones. Without a colon the whole
    // text is the name and the value is empty: "color" alone sets that property to an empty text.
    const int colon = declaration.indexOf(QLatin1Char(':'));
    const QString name = (colon < 0 ? declaration : declaration.left(colon)).trimmed();
    const QString value = colon < 0 ? QString() : declaration.mid(colon + 1).trimmed();
    SetPropertyByName(name, NonNull(value));
}

void CssStyle::ParseRule(const QString &text)
{
    const int open = text.indexOf(QLatin1Char('{'));
    if (open < 0)
        return;
    // The search starts behind the "{", so a "}" before it does not count. Without a closing one
    // the block runs to the end of the text.
    int close = text.indexOf(QLatin1Char('}'), open + 1);
    if (close < 0)
        close = text.size();
    // CssStyleSheet orders its rules by specificity when they are added, so a rule must be parsed
    // before that.
    m_selector.Parse(text.left(open).simplified());
    // In "td { width: 5 }" the braces are at 3 and 14, so ten characters from 4 on are read. They
    // are added to what the style already holds; nothing is cleared first.
    ParseDeclarations(text.mid(open + 1, close - open - 1));
}

} // namespace Report
