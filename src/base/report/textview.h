#pragma once

#include "boxview.h"
#include "cssviewfont.h"

namespace Report {

// One line of a text: the characters from start, count of them. A text that goes on is
// answered as a continuation view starting after the line (spaces skipped). Lines break
// before a space, line feed, slash or backslash, after a hyphen, and after a full stop or
// comma not followed by a digit.
class TextView : public BoxView
{
public:
    using BoxView::BoxView;

    void Paint(IBaseDevice *device) override;
    AbstractView *Layout(IBaseDevice *device, LayoutContext *context, const QSizeF &available,
                         int &outFlags, int flags) override;
    double GetFirstBaseline(IBaseDevice *device) override;
    double GetLastBaseline(IBaseDevice *device) override { return GetFirstBaseline(device); }
    void AddChildView(AbstractView *) override {}
    const QList<AbstractView *> &GetChildren() const override { return m_noChildren; }
    bool RemoveChildView(AbstractView *) override { return false; }

    // How many characters to keep on a line when count of them fit.
    virtual int WordBreak(const QString &text, int count) const;
    virtual QString GetText() const;
    // The field whose value nobody holds yet while the text is painted (the page count of a
    // document written page by page), else empty.
    virtual QString PendingField() const { return QString(); }
    virtual bool IsBreakPosition(const QString &text, int position) const;

    int GetStart() const { return m_start; }
    int GetCount() const { return m_count; }
    bool IsTruncated() const { return m_truncated; }
    // The first count characters on one line, in that font on that device, as a layout pass
    // that puts them alone on the line leaves the text, the line's size given by the device;
    // a text of no characters takes no room.
    void SetLine(IBaseDevice *device, const CssViewFont &font, int count, const QSizeF &lineSize);
    // Whether a layout pass in that width, lines free to wrap and nothing cut, would leave the
    // view as it is: the whole text on one line, in the font it was measured in on that
    // device. Such a pass then changes nothing but the layout's steps.
    bool KeepsWholeLine(IBaseDevice *device, double width);

protected:
    // A view of the same class for the rest of the text.
    virtual TextView *NewContinuation();

    int m_start = 0;
    int m_count = 0;
    bool m_truncated = false;

private:
    // The font of the text on that device as its style now asks.
    CssViewFont &FontOn(IBaseDevice *device);

    QList<AbstractView *> m_noChildren;
    // The font and its ascent last worked out, with the device and style they came from: a
    // text is measured, asked for its baselines several times while its row places its cells,
    // and painted, each time in the same font.
    quint64 m_fontDevice = 0;
    CssStyle *m_fontStyle = nullptr;
    CssViewFont m_font{nullptr, nullptr};
    bool m_ascentKnown = false;
    double m_ascent = 0;
};

} // namespace Report
