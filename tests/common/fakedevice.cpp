/*
 * Stands in for a real drawing surface in report tests: text is measured by arithmetic on the font
 * size, and drawing operations become entries appended to one list. The measuring methods leave
 * that list alone, so measuring first does not disturb the expected calls. Coordinates are stored
 * as received: a recorded transform or clip changes nothing in later entries, and a test has to
 * work out its effect from their order.
 */
#include "fakedevice.h"


#include <cmath>

bool FakeFont::SetDefaultFont(float size_, bool bold_, bool italic_)
{
    // The family is set after the base call so that "Helvetica" is what stays. With that name only
    // the size can still make the font invalid.
    DeviceFont::SetDefaultFont(size_, bold_, italic_);
    family = QStringLiteral("Helvetica");
    return IsValid();
}

Report::IBaseImage *FakeDevice::CreateImage(const QString &path)
{
    // Counted before the base class is asked, so an attempt that yields no image counts as well.
    ++imageLoads;
    return BaseDevice::CreateImage(path);
}

QPair<double, double> FakeDevice::GetTextSize(Report::IBaseFont *font, const QString &text)
{
    if (!font || !font->IsValid())
        return {0, 0};
    return {0.5 * font->GetSize() * text.size(), double(font->GetSize())};
}

int FakeDevice::GetFittingLength(Report::IBaseFont *font, const QString &text, float width)
{
    // Without a usable font the whole text fits, in line with its measured size of zero; this also
    // keeps a size of 0 out of the division below.
    if (!font || !font->IsValid())
        return text.size();
    const double advance = 0.5 * font->GetSize();
    const int fit = int(std::floor(width / advance));
    // At size 10 a character takes 5, so a width of 32 gives 6.4 and six characters fit. The
    // bounds turn a negative width into 0 and stop at the text's length.
    return qBound(0, fit, int(text.size()));
}

float FakeDevice::GetAscent(Report::IBaseFont *font)
{
    return font && font->IsValid() ? 0.8f * font->GetSize() : 0;
}

void FakeDevice::DrawText(const QString &text, const QPointF &topLeft, Report::IBaseFont *font,
                          QColor color, int)
{
    DeviceCall call;
    call.op = QStringLiteral("DrawText");
    call.text = text;
    call.from = topLeft;
    call.color = color;
    call.width = font ? font->GetSize() : 0;
    calls.append(call);
}

void FakeDevice::DrawLine(QColor color, float width, int style, const QPointF &from,
                          const QPointF &to)
{
    DeviceCall call;
    call.op = QStringLiteral("DrawLine");
    call.color = color;
    call.width = width;
    call.style = style;
    call.from = from;
    call.to = to;
    calls.append(call);
}

void FakeDevice::FillPaintedRect(QColor color, const QRectF &rect)
{
    DeviceCall call;
    call.op = QStringLiteral("FillRect");
    call.color = color;
    call.rect = rect;
    calls.append(call);
}

void FakeDevice::DrawValidImage(Report::IBaseImage *image, const QRectF &rect)
{
    Q_UNUSED(image);
    DeviceCall call;
    call.op = QStringLiteral("DrawImage");
    call.rect = rect;
    calls.append(call);
}

void FakeDevice::Transform(float a, float b, float c, float d, float dx, float dy)
{
    DeviceCall call;
    call.op = QStringLiteral("Transform");
    call.matrix = {a, b, c, d, dx, dy};
    calls.append(call);
}

void FakeDevice::Save()
{
    DeviceCall call;
    call.op = QStringLiteral("Save");
    calls.append(call);
}

void FakeDevice::Restore()
{
    DeviceCall call;
    call.op = QStringLiteral("Restore");
    calls.append(call);
}

void FakeDevice::ClipRect(const QRectF &rect)
{
    DeviceCall call;
    call.op = QStringLiteral("ClipRect");
    call.rect = rect;
    calls.append(call);
}

void FakeDevice::AddBookmark(const QString &name, const QPointF &point)
{
    DeviceCall call;
    call.op = QStringLiteral("AddBookmark");
    call.text = name;
    call.from = point;
    calls.append(call);
}

void FakeDevice::AddLink(const QString &target, const QRectF &rect)
{
    DeviceCall call;
    call.op = QStringLiteral("AddLink");
    call.text = target;
    call.rect = rect;
    calls.append(call);
}

void FakeDevice::AddUrlLink(const QString &url, const QRectF &rect)
{
    // Filled like an AddLink entry, so only op tells the two apart.
    DeviceCall call;
    call.op = QStringLiteral("AddUrlLink");
    call.text = url;
    call.rect = rect;
    calls.append(call);
}
