/*
 * Lays out a text one line at a time and paints that line. Layout picks a slice, m_count
 * characters from m_start, measures it and, when a wrapped text has more to show, returns a new
 * view for the rest. Paint draws the same slice, so Layout or SetLine has to come first. A field
 * view runs through the same code with the text its field resolves to. The font is kept for one
 * device serial and style, and the ascent is forgotten whenever the font changes.
 */
#include "textview.h"


#include "basenode.h"
#include "csscolor.h"
#include "cssoverflow.h"
#include "cssstyle.h"
#include "csstextdecoration.h"
#include "cssviewfont.h"
#include "fieldview.h"
#include "ibasedevice.h"
#include "layoutcontext.h"
#include "stylecolor.h"

#include <algorithm>
#include <array>

namespace Report {

namespace {

// The ascents of the last few device fonts asked for on this thread: the texts of a long
// table take a handful of fonts between them, and a device's answer is the same for a font
// for as long as the device keeps its serial (it owns its fonts until it goes).
double AscentOf(IBaseDevice *device, CssViewFont &font)
{
    IBaseFont *deviceFont = font.GetDeviceFont();
    // Without a device font there is no key to keep the ascent under, so the device is asked each
    // time.
    if (!deviceFont)
        return device->GetAscent(&font);
    struct Kept
    {
        quint64 device = 0;
        IBaseFont *font = nullptr;
        double ascent = 0;
    };
    // One store per thread needs no lock. Unused entries hold a null font and cannot match, as
    // deviceFont is not null here.
    thread_local std::array<Kept, 8> kept;
    thread_local size_t next = 0;
    const quint64 serial = device->GetSerial();
    for (const Kept &k : kept) {
        if (k.device == serial && k.font == deviceFont)
            return k.ascent;
    }
    const double ascent = device->GetAscent(&font);
    // Entries are replaced in turn: a ninth font overwrites the first.
    kept[next] = {serial, deviceFont, ascent};
    next = (next + 1) % kept.size();
    return ascent;
}

} // namespace

QString TextView::GetText() const
{
    return m_node ? m_node->GetText() : QString();
}

QString FieldView::GetText() const
{
    return GetField(m_node ? m_node->GetText() : QString());
}

QString FieldView::PendingField() const
{
    const QString name = m_node ? m_node->GetText() : QString();
    // A name is pending only while the field has no value; Paint then offers it to the device to
    // be filled in later.
    return HasField(name) ? QString() : name;
}

TextView *TextView::NewContinuation()
{
    return new TextView(m_node, m_styleSheet, m_parent);
}

// The continuation must be a field view too: its m_start counts characters of the resolved text,
// not of the field name held by the node.
TextView *FieldView::NewContinuation()
{
    return new FieldView(m_node, m_styleSheet, m_parent);
}

// Answers whether a line may end just before character p. Spaces, newlines and slashes open the
// next line, while a hyphen, point or comma stays on the line it ends. A digit after a point or
// comma forbids the break, so "12.50" stays whole but "a,b" may break before "b".
bool TextView::IsBreakPosition(const QString &text, int p) const
{
    if (p <= 0 || p >= text.size())
        return false;
    const QChar c = text.at(p);
    const QChar b = text.at(p - 1);
    if (c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QLatin1Char('\\') ||
        c == QLatin1Char('/'))
        return true;
    if (b == QLatin1Char('-'))
        return true;
    if (b == QLatin1Char('.') || b == QLatin1Char(','))
        return !c.isDigit();
    return false;
}

// Turns the number of characters that fit into the number to take, going back to the nearest
// break. In "hello world" with 7 fitting, the space at 5 is found and 5 is returned. A text that
// is not empty gives at least 1, even for a count of 0, so each continuation moves forward.
int TextView::WordBreak(const QString &text, int count) const
{
    const int length = text.size();
    if (length <= 1 || count >= length)
        return length;
    for (int p = count; p >= 1; --p) {
        if (IsBreakPosition(text, p))
            return p;
    }
    // The first word alone is too wide: it runs over up to the next break instead of being cut
    // inside. With 3 fitting, "hello world" still gives 5.
    for (int p = count + 1; p <= length - 1; ++p) {
        if (IsBreakPosition(text, p))
            return p;
    }
    return length;
}

AbstractView *TextView::Layout(IBaseDevice *device, LayoutContext *context,
                               const QSizeF &available, int &outFlags, int flags)
{
    m_size = QSizeF(0, 0);
    CssStyle *style = GetStyle();
    if (!style || !device)
        return nullptr;
    const QString text = GetText();
    if (m_start >= text.size())
        return nullptr;
    m_count = 0;
    m_truncated = false;
    CssViewFont &font = FontOn(device);
    const bool avoidBreak =
        style->GetBreak(CssStyle::PropLineBreakInside).IsAvoid();
    const bool hidden = (flags & 0x10) ||
                        style->GetOverflow().IsHidden();
    const QString rest = text.mid(m_start);
    // Set only by the wrapping branch at the end; the other branches return no continuation,
    // whatever they leave out.
    bool continues = false;
    if (hidden) {
        m_count = device->GetFittingLength(&font, rest, float(available.width()));
        m_count = std::clamp(m_count, 0, int(rest.size()));
        if (m_count < text.size()) {
            m_truncated = true;
            // The end of the text is kept instead of its beginning: of 8 characters with 5
            // fitting, m_start becomes 3.
            if (style->GetProperty(CssStyle::PropTextEllipsis) == QLatin1String("left"))
                m_start = text.size() - m_count;
            if (context)
                context->AddMessage({LayoutMessage::TextCut,
                                     m_node ? m_node->GetDataIndex() : -1, this, QString()});
        }
    } else if ((flags & 0x1) || avoidBreak) {
        // The rest goes on one line whatever the available width.
        m_count = rest.size();
    } else if (flags & 0x4) {
        // The count is the length of the longest word between spaces, without regard to the
        // available width; outFlags reports that the text is longer than that.
        int longest = 0;
        for (const QString &word : rest.split(QLatin1Char(' ')))
            longest = std::max(longest, int(word.size()));
        m_count = longest;
        if (m_count < text.size())
            outFlags |= 0x1;
    } else {
        const int fitting = device->GetFittingLength(&font, rest, float(available.width()));
        m_count = WordBreak(rest, fitting);
        continues = m_start + m_count < text.size();
    }
    const QString line = text.mid(m_start, m_count);
    const QPair<double, double> measured = device->GetTextSize(&font, line);
    m_size = GetOuterSize(QSizeF(measured.first, measured.second));
    if (continues) {
        // Spaces at the break are dropped so that the next line does not begin with them; if
        // nothing but spaces is left, no continuation is made.
        int i = m_start + m_count;
        while (i < text.size() && text.at(i) == QLatin1Char(' '))
            ++i;
        if (i < text.size()) {
            TextView *next = NewContinuation();
            next->m_start = i;
            next->AddClass(QStringLiteral("following-view"));
            return next;
        }
    }
    // Reached only when no continuation is returned, so a wrapped text counts one step, at its
    // last line.
    if (context)
        context->IncrLayoutStep(1);
    return nullptr;
}

// Leaves the view as if Layout had placed count characters from the start, without measuring.
// lineSize is the bare text size, and the outer size is worked out here. An empty text gets size
// zero, as in Layout.
void TextView::SetLine(IBaseDevice *device, const CssViewFont &font, int count,
                       const QSizeF &lineSize)
{
    m_start = 0;
    m_truncated = false;
    const bool empty = GetText().isEmpty();
    m_count = empty ? 0 : count;
    m_size = empty ? QSizeF(0, 0) : GetOuterSize(lineSize);
    // The font is the one this view would make from its style on that device.
    m_font = font;
    m_fontDevice = device->GetSerial();
    m_fontStyle = GetStyle();
    m_ascentKnown = false;
}

// True means that a layout at this width would take the same single line again. That can be told
// only if the last one took the whole text from its start, uncut, with a font still valid for this
// device and style; otherwise the answer is false.
bool TextView::KeepsWholeLine(IBaseDevice *device, double width)
{
    CssStyle *style = GetStyle();
    if (!style || !device || m_start != 0 || m_truncated || m_fontStyle != style ||
        m_fontDevice != device->GetSerial() || style->GetOverflow().IsHidden())
        return false;
    const QString text = GetText();
    if (text.isEmpty() || m_count != text.size())
        return false;
    if (style->GetBreak(CssStyle::PropLineBreakInside).IsAvoid())
        return true;
    // A text with nowhere to break stays whole however little of it fits: the device need
    // not be asked (most cells of a table hold one word, a number or an amount).
    bool breaks = false;
    for (int p = 1; p < text.size() && !breaks; ++p)
        breaks = IsBreakPosition(text, p);
    if (!breaks)
        return true;
    const int fitting = device->GetFittingLength(&m_font, text, float(width));
    return WordBreak(text, fitting) >= text.size();
}

double TextView::GetFirstBaseline(IBaseDevice *device)
{
    double ascent = 0;
    if (device) {
        // FontOn has to come before the test of m_ascentKnown, since it clears that flag when it
        // makes a new font.
        CssViewFont &font = FontOn(device);
        if (!m_ascentKnown) {
            m_ascent = AscentOf(device, font);
            m_ascentKnown = true;
        }
        ascent = m_ascent;
    }
    return double(m_scale) * (GetContentRect().y() + ascent);
}

// The device must not be null. The reference is to the view's own font, which a later call for
// another device or style replaces in place.
CssViewFont &TextView::FontOn(IBaseDevice *device)
{
    CssStyle *style = GetStyle();
    if (m_fontDevice != device->GetSerial() || m_fontStyle != style) {
        m_font = CssViewFont(device, this);
        m_fontDevice = device->GetSerial();
        m_fontStyle = style;
        m_ascentKnown = false;
    }
    return m_font;
}

void TextView::Paint(IBaseDevice *device)
{
    CssStyle *style = GetStyle();
    if (!style || !device)
        return;
    CssViewFont &font = FontOn(device);
    const QColor color = ColorOfStyle(*style, CssStyle::PropColor).color;
    const QString text = GetText();
    if (m_start >= text.size())
        return;
    QString line = text.mid(m_start, m_count);
    // The dots take the place of three characters, so the count stays as laid out: "abcde" becomes
    // "ab...", or "...de" when the left side is cut.
    if (m_truncated) {
        const QString dots = QStringLiteral("...");
        if (style->GetProperty(CssStyle::PropTextEllipsis) == QLatin1String("left"))
            line = line.size() < 3 ? dots : dots + line.mid(3);
        else
            line = line.size() < 3 ? dots : line.left(line.size() - 3) + dots;
    }
    PaintAnchors(device);
    // The returns above come before Save, so each Save meets its Restore. The two transforms move
    // the origin to the view and then to its content box, which is why the text is drawn at (0,
    // 0).
    device->Save();
    device->Transform(m_scale, 0, 0, m_scale, float(m_position.x()), float(m_position.y()));
    PaintBox(device);
    const QRectF r = GetContentRect();
    device->Transform(1, 0, 0, 1, float(r.x()), float(r.y()));
    const QString pending = PendingField();
    // The line is drawn here when the field has its value or the device declines to defer it.
    if (pending.isEmpty() || !device->DeferText(pending, QPointF(0, 0), &font, color))
        device->DrawText(line, QPointF(0, 0), &font, color, 0);
    const CssTextDecoration &decoration = style->GetTextDecoration();
    // Offsets and thickness grow with the height. At height 100 the line lies 20 below the ascent
    // and is 2 thick; a second line follows 3 lower, or 4 lower and 3.5 thick for the strong form.
    if (!decoration.IsNone()) {
        const double height = m_size.height();
        const double y = device->GetAscent(&font) + 0.2 * height;
        const double t = std::max(1.0, 0.02 * height);
        const QPointF from(0, y), to(m_size.width(), y);
        device->DrawLine(color, float(t), 0, from, to);
        if (decoration.IsDoubleUnderline()) {
            const int d = int(1.75 * t);
            device->DrawLine(color, float(t), 0, from + QPointF(0, d), to + QPointF(0, d));
        } else if (decoration.IsDoubleStrongUnderline()) {
            const int d = int(2.25 * t);
            device->DrawLine(color, float(1.75 * t), 0, from + QPointF(0, d), to + QPointF(0, d));
        }
    }
    device->Restore();
}

} // namespace Report
