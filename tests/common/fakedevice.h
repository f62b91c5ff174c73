#pragma once

// A drawing device for report tests: fixed metrics that do not depend on the fonts of the
// machine, and a record of every drawing call. Metrics, for a font of size s points:
// every character advances 0.5 × s, ascent 0.8 × s, descent 0.2 × s (a line is s high),
// leading 0. Expected geometry is computed by hand from these numbers.
#include "basedevice.h"
#include "devicefont.h"

#include <QList>
#include <QTransform>
#include <QVector>

struct DeviceCall
{
    QString op;  // "DrawText", "DrawLine", "FillRect", "DrawImage", "Transform", "Save",
                 // "Restore", "ClipRect", "AddBookmark", "AddLink", "AddUrlLink"
    QString text;  // drawn text, bookmark name, link target or URL; image: its path
    QColor color;
    float width = 0;  // line width; DrawText: font size
    int style = 0;    // line style
    QPointF from;     // DrawLine start, DrawText top-left, bookmark point
    QPointF to;
    QRectF rect;
    QVector<float> matrix;  // Transform: a, b, c, d, dx, dy
};

class FakeFont final : public Report::DeviceFont
{
public:
    void *GetNativeFont() const override { return const_cast<FakeFont *>(this); }
    // A family named "invalid" or a size of 0 or less cannot be made.
    bool IsValid() const override { return size > 0 && family != QLatin1String("invalid"); }
    // Like the Qt device, default fonts report "Helvetica".
    bool SetDefaultFont(float size, bool bold, bool italic) override;
};

class FakeDevice final : public Report::BaseDevice
{
public:
    Report::DeviceFont *CreateFont() override { return new FakeFont; }
    Report::IBaseImage *CreateImage(const QString &path) override;

    QPair<double, double> GetTextSize(Report::IBaseFont *font, const QString &text) override;
    int GetFittingLength(Report::IBaseFont *font, const QString &text, float width) override;
    float GetLeading(Report::IBaseFont *) override { return 0; }
    float GetAscent(Report::IBaseFont *font) override;
    void DrawText(const QString &text, const QPointF &topLeft, Report::IBaseFont *font,
                  QColor color, int reserved) override;
    void DrawLine(QColor color, float width, int style, const QPointF &from,
                  const QPointF &to) override;
    void Transform(float a, float b, float c, float d, float dx, float dy) override;
    void Save() override;
    void Restore() override;
    void ClipRect(const QRectF &rect) override;
    void AddBookmark(const QString &name, const QPointF &point) override;
    void AddLink(const QString &target, const QRectF &rect) override;
    void AddUrlLink(const QString &url, const QRectF &rect) override;

    QList<DeviceCall> calls;
    int imageLoads = 0;  // images created (read from disk)

protected:
    void FillPaintedRect(QColor color, const QRectF &rect) override;
    void DrawValidImage(Report::IBaseImage *image, const QRectF &rect) override;
};
