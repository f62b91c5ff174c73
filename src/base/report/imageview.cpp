/*
 * Sizes and paints an image whose path is the text of its node. Layout fixes the size and Paint
 * draws into the content rectangle that follows from it; both ask the device for the image by
 * path, and the view keeps no pointer to it. Without an image the size is zero.
 */
#include "imageview.h"

#include "basenode.h"
#include "cssstyle.h"
#include "ibasedevice.h"
#include "ibaseimage.h"
#include "layoutcontext.h"

#include <algorithm>

namespace Report {

AbstractView *ImageView::Layout(IBaseDevice *device, LayoutContext *context,
                                const QSizeF &available, int &, int)
{
    QSizeF size(0, 0);
    IBaseImage *image = device && m_node ? device->GetImage(m_node->GetText()) : nullptr;
    if (image) {
        const QPair<double, double> pixels = image->GetImageSize();
        const QSizeF natural = GetOuterSize(QSizeF(pixels.first, pixels.second));
        CssStyle *style = GetStyle();
        // Width and height are decided separately: with a natural size of 200 × 100 and only a
        // width of 50 set, the result is 50 × 100.
        const bool widthSet = style && style->GetWidth().Valid() && !style->GetWidth().Auto();
        const bool heightSet =
            style && style->GetHeight().Valid() && !style->GetHeight().Auto();
        size.setWidth(widthSet ? double(ResolveWidth(style->GetWidth())) : natural.width());
        size.setHeight(heightSet ? double(ResolveHeight(style->GetHeight())) : natural.height());
        if ((natural.width() > available.width() || natural.height() > available.height()) &&
            natural.width() > 0 && natural.height() > 0) {
            // The smaller factor makes both sides fit: 400 × 300 in 200 × 200 gives 0.5 and 0.67,
            // so 200 × 150. The checks above for sizes over zero keep the division valid.
            const double k = std::min(available.width() / natural.width(),
                                      available.height() / natural.height());
            size *= k;
        }
    }
    SetSize(size);
    if (context)
        context->IncrLayoutStep(1);
    return nullptr;
}

void ImageView::Paint(IBaseDevice *device)
{
    if (!device)
        return;
    // Painted before the transform, so still in the caller's coordinates.
    PaintAnchors(device);
    device->Save();
    device->Transform(m_scale, 0, 0, m_scale, float(m_position.x()), float(m_position.y()));
    PaintBox(device);
    const QRectF content = GetContentRect();
    // An invalid image is passed on too, as the device then draws the placeholder.
    if (IBaseImage *image = m_node ? device->GetImage(m_node->GetText()) : nullptr)
        device->DrawImage(image, content);
    device->Restore();
}

double ImageView::GetFirstBaseline(IBaseDevice *)
{
    return double(m_scale) * GetContentRect().y();
}

double ImageView::GetLastBaseline(IBaseDevice *)
{
    return double(m_scale) * (GetContentRect().y() + m_size.height());
}

// Takes ownership: the caller must not use the views afterwards.
AbstractView *ImageView::CreateContinuation(const QList<AbstractView *> &views)
{
    qDeleteAll(views);
    return nullptr;
}

} // namespace Report
