/*
 * Arranges child views in lines, measures the result and paints it. Layout settles the flags and
 * the size, Flow creates or reuses child views and places them, and whatever Flow hands back
 * becomes a continuation that Layout returns for its caller to place or delete. For shrinking
 * overflow, Shrink follows and may run Layout once more at a smaller scale. Child positions are
 * unscaled and relative to the content rectangle; Paint and the baseline methods apply m_scale, so
 * they rely on a finished layout. A block deletes the views in m_children, so a view must leave
 * one block's list before it joins another's.
 */
#include "blockview.h"

#include "basenode.h"
#include "cssalign.h"
#include "cssoverflow.h"
#include "cssposition.h"
#include "cssstyle.h"
#include "ibasedevice.h"
#include "layoutcontext.h"

#include <QVarLengthArray>

#include <algorithm>

namespace Report {

namespace {

// Half a point of tolerance: rounding must not push a fitting view to the next line.
constexpr double kFitTolerance = 0.5;

// A view without a style counts as static and stays in the normal flow.
bool IsPositioned(AbstractView *view)
{
    CssStyle *style = view->GetStyle();
    return style && !style->GetPosition().IsStatic();
}

bool IsAbsolute(AbstractView *view)
{
    CssStyle *style = view->GetStyle();
    return style && style->GetPosition().IsAbsolute();
}

bool IsBlockDisplay(AbstractView *view)
{
    CssStyle *style = view->GetStyle();
    return style && style->GetDisplay().IsBlock();
}

bool IsNoneDisplay(AbstractView *view)
{
    CssStyle *style = view->GetStyle();
    return style && style->GetDisplay().IsNone();
}

// An invalid length is treated like "auto", so callers fall back to the content or the space on
// offer.
bool IsSetLength(const CssLength &length)
{
    return length.Valid() && !length.Auto();
}

} // namespace

// The list is emptied before the children are deleted, so a RemoveChildView call arriving while
// one is being destroyed finds nothing and cannot alter the list being walked.
BlockView::~BlockView()
{
    const QList<AbstractView *> children = m_children;
    m_children.clear();
    qDeleteAll(children);
}

void BlockView::Invalidate()
{
    AbstractView::Invalidate();
    for (AbstractView *child : m_children)
        child->Invalidate();
}

// Flow calls this with false, because child blocks register themselves at the end of their own
// Flow; true walks the whole subtree.
void BlockView::RegisterContent(bool recursive)
{
    AbstractView::RegisterContent(recursive);
    if (recursive) {
        for (AbstractView *child : m_children)
            child->RegisterContent(true);
    }
}

void BlockView::CollectStringList(int propertyId, QStringList &list)
{
    AbstractView::CollectStringList(propertyId, list);
    for (AbstractView *child : m_children)
        child->CollectStringList(propertyId, list);
}

// Takes ownership: the destructor deletes the view. It does not take the view out of a former
// parent's list, which the caller must do first, as AdoptAll does. Null is ignored.
void BlockView::AddChildView(AbstractView *view)
{
    if (!view)
        return;
    view->SetParent(this);
    m_children.append(view);
}

// Anchors are painted before Save, in the parent's coordinates. The box is drawn after moving to
// this view's position and scaling, the children after a further shift to the content corner,
// which is the origin of their positions.
void BlockView::Paint(IBaseDevice *device)
{
    if (!device)
        return;
    PaintAnchors(device);
    device->Save();
    device->Transform(m_scale, 0, 0, m_scale, float(m_position.x()), float(m_position.y()));
    PaintBox(device);
    const QRectF content = GetContentRect();
    device->Transform(1, 0, 0, 1, float(content.x()), float(content.y()));
    // Read only: a row's list is often shared with a copy, and a detach copies it.
    for (AbstractView *child : qAsConst(m_children))
        child->Paint(device);
    device->Restore();
}

// A break set on this block wins; otherwise the first child's counts. As that child may ask its
// own first child, a break deep inside reaches the outermost block, where the flow can act on it.
CssBreak BlockView::GetPageBreakBefore()
{
    const CssBreak own = AbstractView::GetPageBreakBefore();
    if (!own.IsAuto() || m_children.isEmpty())
        return own;
    return m_children.first()->GetPageBreakBefore();
}

CssBreak BlockView::GetColumnBreakBefore()
{
    const CssBreak own = AbstractView::GetColumnBreakBefore();
    if (!own.IsAuto() || m_children.isEmpty())
        return own;
    return m_children.first()->GetColumnBreakBefore();
}

// The mirror of the break before: the last child decides when this block says "auto". Flow asks
// only after the view has been laid out, when its last child is known.
CssBreak BlockView::GetPageBreakAfter()
{
    const CssBreak own = AbstractView::GetPageBreakAfter();
    if (!own.IsAuto() || m_children.isEmpty())
        return own;
    return m_children.last()->GetPageBreakAfter();
}

CssBreak BlockView::GetColumnBreakAfter()
{
    const CssBreak own = AbstractView::GetColumnBreakAfter();
    if (!own.IsAuto() || m_children.isEmpty())
        return own;
    return m_children.last()->GetColumnBreakAfter();
}

// Adds the child's offset to the content top and scales the sum: top 5, child at 10 with baseline
// 8 and scale 0.5 give 11.5. Without children the content top stands in for a baseline.
double BlockView::GetFirstBaseline(IBaseDevice *device)
{
    const double top = GetContentRect().y();
    if (m_children.isEmpty())
        return m_scale * top;
    AbstractView *first = m_children.first();
    return m_scale * (top + first->GetPosition().y() + first->GetFirstBaseline(device));
}

double BlockView::GetLastBaseline(IBaseDevice *device)
{
    const double top = GetContentRect().y();
    if (m_children.isEmpty())
        return m_scale * top;
    // The last child's first baseline, as the layout has always measured it.
    AbstractView *last = m_children.last();
    return m_scale * (top + last->GetPosition().y() + last->GetFirstBaseline(device));
}

// An absolute block offers its whole size, inset by the offsets the view sets. With a size of 200
// by 100, left 20 and right 30 give x 20 and width 150. Other blocks use the base rule.
QRectF BlockView::GetPositionedRect(AbstractView *view)
{
    CssStyle *style = GetStyle();
    if (style && style->GetPosition().IsAbsolute()) {
        QRectF r(QPointF(0, 0), GetSize());
        CssStyle *own = view ? view->GetStyle() : nullptr;
        if (own) {
            auto length = [own](int id) { return CssLength(own->GetProperty(id)); };
            const QString set[] = {own->GetProperty(CssStyle::PropLeft),
                                   own->GetProperty(CssStyle::PropTop),
                                   own->GetProperty(CssStyle::PropRight),
                                   own->GetProperty(CssStyle::PropBottom)};
            if (!set[0].isNull()) {
                const double left = ResolveWidth(length(CssStyle::PropLeft));
                r.setX(r.x() + left);  // keeps the right edge: the width shrinks by left
            }
            if (!set[1].isNull()) {
                const double top = ResolveHeight(length(CssStyle::PropTop));
                r.setY(r.y() + top);
            }
            if (!set[2].isNull())
                r.setWidth(r.width() - ResolveWidth(length(CssStyle::PropRight)));
            if (!set[3].isNull())
                r.setHeight(r.height() - ResolveHeight(length(CssStyle::PropBottom)));
            // Applied last, so an explicit width or height overrides what the offsets left over,
            // while the left and top edges stay where they are.
            if (IsSetLength(own->GetWidth()))
                r.setWidth(ResolveWidth(own->GetWidth()));
            if (IsSetLength(own->GetHeight()))
                r.setHeight(ResolveHeight(own->GetHeight()));
        }
        return r;
    }
    return AbstractView::GetPositionedRect(view);
}

// Measures from the outermost edges, not from zero: children spanning 10 to 60 and 40 to 90 give a
// width of 80. Views positioned otherwise than absolutely still count. No countable child gives an
// empty size.
QSizeF BlockView::GetContentExtent()
{
    bool any = false;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (AbstractView *child : m_children) {
        if (IsAbsolute(child))
            continue;
        const QPointF p = child->GetPosition();
        const QSizeF s = child->GetSize();
        if (!any) {
            minX = p.x();
            maxX = p.x() + s.width();
            minY = p.y();
            maxY = p.y() + s.height();
            any = true;
        } else {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x() + s.width());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y() + s.height());
        }
    }
    return any ? QSizeF(maxX - minX, maxY - minY) : QSizeF(0, 0);
}

// Each view is removed here before it is added there, since both blocks delete what their lists
// hold.
void BlockView::AdoptAll(AbstractView *continuation, const QList<AbstractView *> &views)
{
    continuation->AddClass(QStringLiteral("following-view"));
    for (AbstractView *view : views) {
        RemoveChildView(view);
        continuation->AddChildView(view);
    }
}

// The continuation gets the same node, style sheet and parent but is not entered in the parent's
// child list. When it is laid out, Flow finds these views as existing children and goes on from
// the node of the first.
AbstractView *BlockView::CreateContinuation(const QList<AbstractView *> &views)
{
    auto *continuation = new BlockView(m_node, m_styleSheet, m_parent);
    AdoptAll(continuation, views);
    return continuation;
}

// Returns the part that did not fit, owned by the caller, or null when the block is complete or
// has no style. It can be run again on the same view, because Flow reuses the children already
// there.
AbstractView *BlockView::Layout(IBaseDevice *device, LayoutContext *context,
                                const QSizeF &available, int &outFlags, int flags)
{
    CssStyle *style = GetStyle();
    if (!style)
        return nullptr;
    QSizeF size = available;
    const CssOverflow &overflow = style->GetOverflow();
    // f is what the children see; flags stays as passed, because the widths recorded at the end
    // depend on what the caller asked for.
    int f = flags;
    if (overflow.IsHidden()) {
        f = (flags & ~ShrinkToFitWidth) | HiddenOverflow;
        if (size.height() > 0)
            f &= ~UnboundedHeight;
    } else if (overflow.IsShrink()) {
        // The first pass runs with unbounded height to learn the natural size. The second, already
        // scaled, must respect the height again.
        if (flags & ShrunkPass)
            f = flags & ~(HiddenOverflow | UnboundedHeight | ShrinkToFitWidth);
        else
            f = (flags & ~(HiddenOverflow | ShrinkToFitWidth)) | UnboundedHeight;
    }
    // Children flow in unscaled units, so a fixed size is divided by the scale: a width of 200 at
    // scale 0.5 gives them 400.
    const float scale = m_scale != 0 ? m_scale : 1.0f;
    // A width or height that is not a valid length counts as "auto".
    const bool widthAuto = !IsSetLength(style->GetWidth());
    const bool heightAuto = !IsSetLength(style->GetHeight());
    if (widthAuto) {
        if (style->GetDisplay().IsInline())
            f |= ShrinkToFitWidth;
    } else {
        size.setWidth(ResolveWidth(style->GetWidth()) / scale);
        f &= ~(PreferredWidthPass | ShrinkToFitWidth);
    }
    if (!heightAuto && !overflow.IsShrink()) {
        size.setHeight(ResolveHeight(style->GetHeight()) / scale);
        f &= ~UnboundedHeight;
    }
    m_size = size;  // children resolve percentages against it while they flow
    const QRectF content = ContentRect(size);
    const QList<AbstractView *> left =
        Flow(device, context, content.width(), content.height(), f, outFlags);
    AbstractView *remainder = nullptr;
    if (!left.isEmpty()) {
        // After a cancel nobody goes on with the leftover views, so they are deleted instead of
        // being put in a continuation.
        if (context && context->IsCancelled()) {
            for (AbstractView *view : left)
                RemoveChildView(view);
            qDeleteAll(left);
        } else {
            remainder = CreateContinuation(left);
        }
    }
    const QSizeF outer = GetOuterSize(GetContentExtent());
    if (f & (MinimumWidthPass | ShrinkToFitWidth))
        size.setWidth(outer.width());
    if (heightAuto)
        size.setHeight(outer.height());
    // Must be set before Shrink, whose second pass replaces it through a nested Layout.
    m_size = size;
    if (overflow.IsShrink())
        Shrink(device, context, available, outFlags, flags, remainder);
    PassContentListsUp();
    // Tests flags, not f: a fixed width clears the preferred pass for the children, yet the block
    // still has to report its width.
    if (flags & MinimumWidthPass) {
        m_minimumWidth = float(m_size.width());
        if (!(outFlags & OwnAlignment))
            m_preferredWidth = float(m_size.width());
    } else if (flags & PreferredWidthPass) {
        m_preferredWidth = float(m_size.width()) + ((outFlags & OwnAlignment) ? 1 : 0);
    }
    if (!remainder && context)
        context->IncrLayoutStep(1);
    return remainder;
}

// Finds the scale at which the content fits and, on the first pass, lays the block out again with
// it. The remainder is null afterwards in every case, so a shrinking block has no continuation.
void BlockView::Shrink(IBaseDevice *device, LayoutContext *context, const QSizeF &available,
                       int &outFlags, int flags, AbstractView *&remainder)
{
    CssStyle *style = GetStyle();
    const QSizeF natural = GetOuterSize(GetContentExtent());
    const double w = IsSetLength(style->GetWidth()) ? double(ResolveWidth(style->GetWidth()))
                                                    : available.width();
    const double h = IsSetLength(style->GetHeight()) ? double(ResolveHeight(style->GetHeight()))
                                                     : available.height();
    const QRectF target = ContentRect(QSizeF(w, h));
    // The second pass keeps the scale of the first unless it must shrink further.
    float scale = (flags & ShrunkPass) ? m_scale : 1.0f;
    bool again = false;
    // The smaller ratio of the two axes wins: a target width of 300 for a natural 400 gives 0.75.
    // Only the first pass may ask for another one, which limits the recursion to one level. An
    // empty target is skipped, as it would scale to zero.
    if (target.width() > 0 && natural.width() > target.width()) {
        scale = std::min(scale, float(target.width() / natural.width()));
        again = !(flags & ShrunkPass);
    }
    if (target.height() > 0 && natural.height() > target.height()) {
        scale = std::min(scale, float(target.height() / natural.height()));
        again = !(flags & ShrunkPass);
    }
    // Acts as a lower bound on the scale: with a limit of 0.8, a computed 0.75 becomes 0.8.
    // Content may then still not fit, and the second pass drops the rest.
    const CssLength limit(style->GetProperty(CssStyle::PropOverflowShrinkMax));
    if (scale != 1.0f && limit.Absolute() && limit.Value() > scale)
        scale = limit.Value();
    m_scale = scale;
    // The first pass's remainder and messages describe a layout about to be replaced. m_scale is
    // already set, because the nested Layout reads it.
    if (again) {
        delete remainder;
        remainder = nullptr;
        if (context)
            context->RemoveMessages(this);
        // Smaller scale means more room to flow in: 320 at 0.75 becomes about 426.7.
        const QSizeF smaller(available.width() / scale, available.height() / scale);
        AbstractView *second = Layout(device, context, smaller, outFlags, flags | ShrunkPass);
        delete second;
    } else if (remainder) {
        if (context)
            context->AddMessage({LayoutMessage::ContentDropped,
                                 m_node ? m_node->GetDataIndex() : -1, this, QString()});
        delete remainder;
        remainder = nullptr;
    }
}

// Places views one at a time and returns those left over, already taken out of m_children. "held"
// is the view in hand: it stays held while it is retried on a new line, and if the loop ends with
// it still held, it leads the leftovers. x, lineTop and lineAscent describe the current line,
// contentBottom the lowest edge so far, and referenceWidth the widest line.
QList<AbstractView *> BlockView::Flow(IBaseDevice *device, LayoutContext *context, double W,
                                      double H, int f, int &outFlags)
{
    CssStyle *style = GetStyle();
    static const NodeList noNodes;
    const NodeList *contentNodes = GetContentNodes();
    const NodeList &nodes = contentNodes ? *contentNodes : noNodes;
    // A copy, because the loop inserts into and removes from m_children while it walks this list.
    const QList<AbstractView *> existing = m_children;
    int ni = 0;
    int ei = 0;

    // On the stack for lines of a few views: every cell of every row flows its text here.
    QVarLengthArray<AbstractView *, 8> line, rightViews, centredViews;
    double x = 0, lineTop = 0, lineAscent = 0, contentBottom = 0, referenceWidth = 0;
    bool wrapped = false, first = true, stop = false, pageBreak = false;
    AbstractView *held = nullptr;
    bool heldIsNew = false;

    const CssBreak breakInside = style->GetBreak(CssStyle::PropLineBreakInside);
    const CssAlign &blockAlign = style->GetTextAlign();

    auto discard = [&](AbstractView *view) {
        RemoveChildView(view);
        delete view;
    };

    while (ni < nodes.size() || held || ei < existing.size()) {
        if (context && context->IsCancelled()) {
            if (held) {
                context->RemoveMessages(held);
                discard(held);
                held = nullptr;
            }
            break;
        }
        if (!held) {
            // Views from an earlier pass or handed over by a continuation come first; new ones are
            // made only for the nodes after them.
            if (ei < existing.size()) {
                held = existing.at(ei++);
                heldIsNew = false;
                // Further views of the same node are pieces of an earlier split. The first piece
                // is laid out afresh and produces its own rest, so keeping them would show content
                // twice.
                while (ei < existing.size() && existing.at(ei)->GetNode() == held->GetNode())
                    discard(existing.at(ei++));
                // Moves the node position past this view's node, so that a continuation does not
                // start again at the first node.
                const int at = nodes.indexOf(held->GetNode());
                if (at >= 0)
                    ni = at + 1;
            } else {
                held = CreateChildView(nodes.at(ni++), this);
                heldIsNew = true;
                if (!held)
                    continue;
                static const QStringList firstOfNode{QStringLiteral("first-child"),
                                                     QStringLiteral("first-view")};
                held->AddClasses(firstOfNode);
            }
            // The first view placed ignores its break: a continuation beginning with it would
            // otherwise break before it again and never advance.
            if (held->GetPageBreakBefore().IsAlways() && !(f & NoPageBreaks) && !first)
                pageBreak = true;
        }
        // The next view is fetched before this test so that it can head the leftovers and mark
        // where the continuation resumes. With nothing more to fetch, the loop ends without a
        // remainder.
        if (stop || pageBreak)
            break;
        AbstractView *view = held;
        if (IsNoneDisplay(view)) {
            discard(view);
            held = nullptr;
            continue;
        }
        // In the minimum width pass every view gets its own line, so the widest single view sets
        // the width.
        if (wrapped || view->GetLineBreakBefore().IsAlways() || IsBlockDisplay(view) ||
            (f & MinimumWidthPass)) {
            line.clear();
            x = 0;
            lineAscent = 0;
            lineTop = contentBottom;
            // Only lines begun by wrapping get the hanging indent. A relative indent counts in
            // font sizes: 2 at size 12 gives 24.
            if (wrapped) {
                const QString indentText = style->GetProperty(CssStyle::PropHangingIdent);
                if (!indentText.isNull()) {
                    const CssLength indent(indentText);
                    if (indent.Percentage())
                        x = indent.Value() * W;
                    else if (indent.GetUnit() == CssLength::UnitRelative)
                        x = double(indent.Value()) * style->GetFontSize().Value();
                    else
                        x = indent.Value();
                }
            }
            wrapped = false;
        }
        // Positioned views take no room: x, contentBottom and "first" stay as they are. What does
        // not fit their rectangle is deleted, not continued.
        if (IsPositioned(view)) {
            const QRectF r = GetPositionedRect(view);
            AbstractView *rest = view->Layout(device, context, r.size(), outFlags, f);
            view->SetPosition(r.topLeft());
            if (heldIsNew)
                AddChildView(view);
            delete rest;
            held = nullptr;
            continue;
        }
        // The layout below is a trial; this count lets its messages be withdrawn if the view is
        // tried again elsewhere.
        const int messagesBefore = context ? context->GetMessageCount() : 0;
        AbstractView *rest = view->Layout(device, context, QSizeF(W - x, H - lineTop), outFlags, f);
        const QSizeF size = view->GetSize();
        const double w = size.width(), h = size.height();
        const double a = view->GetFirstBaseline(device);
        // With W 100 and x 60, a width of 40.4 still fits and 40.5 does not. The height passes
        // unconditionally when it is unbounded or page breaks are off.
        const bool fitsHeight =
            H > lineTop + h - kFitTolerance || (f & (UnboundedHeight | NoPageBreaks));
        const bool fitsWidth = W > x + w - kFitTolerance;
        // An empty line never wraps, so a view wider than W is placed as it is instead of being
        // retried endlessly.
        const bool mayWrap = !(f & (PreferredWidthPass | MinimumWidthPass)) &&
                             !line.isEmpty() && !breakInside.IsAvoid();
        auto throwTrialAway = [&]() {
            delete rest;
            if (context)
                context->TruncateMessages(messagesBefore);
        };
        if (fitsHeight && !fitsWidth && mayWrap) {
            throwTrialAway();
            wrapped = true;
            continue;  // the same view again, on a new line
        }
        if (!fitsHeight) {
            // The first view is placed even when it is too tall; otherwise each continuation would
            // pass it on again without progress. Later views try a fresh line first, then are
            // dropped under hidden overflow or left for the continuation.
            if (first) {
                stop = true;
            } else if (!line.isEmpty()) {
                throwTrialAway();
                wrapped = true;
                continue;
            } else if (f & HiddenOverflow) {
                delete rest;
                if (context)
                    context->AddMessage({LayoutMessage::ContentDropped,
                                         m_node ? m_node->GetDataIndex() : -1, this, QString()});
                discard(view);
                held = nullptr;
                break;
            } else {
                throwTrialAway();
                stop = true;
                continue;  // handed to the remainder
            }
        }

        // Placing the view.
        int align = blockAlign.GetValue();
        // A block child's own valid alignment overrides this block's for placing it. Right or
        // centre is also reported through outFlags, which affects the preferred width in Layout.
        if (IsBlockDisplay(view)) {
            CssStyle *own = view->GetStyle();
            if (own && !own->GetProperty(CssStyle::PropTextAlign).isNull()) {
                const CssAlign &ownAlign = own->GetTextAlign();
                if (ownAlign.Valid())
                    align = ownAlign.GetValue();
                if (ownAlign.IsRight() || ownAlign.IsCenter())
                    outFlags |= OwnAlignment;
            }
        }
        line.append(view);
        // Puts the view's baseline on the line's baseline; if its ascent is larger, the whole line
        // is lowered further down.
        view->SetPosition(QPointF(0, lineTop + lineAscent - a));
        // Right edges are kept at referenceWidth: the new view ends there and earlier ones on the
        // line move left by its width. Views of 30 and 20 first land at -20 and 10, after the
        // growth step at 0 and 30, and with W 100 finally at 50 and 80.
        if (align == 2) {  // right
            rightViews.append(view);
            view->MoveBy(float(referenceWidth), 0);
            for (AbstractView *v : line)
                v->MoveBy(float(-w), 0);
        } else if (align == 3) {  // center
            // As for right alignment, but with half the distances, so the line stays centred on
            // half of referenceWidth.
            centredViews.append(view);
            view->MoveBy(float((referenceWidth + x) / 2), 0);
            for (AbstractView *v : line)
                v->MoveBy(float(-w / 2), 0);
        } else {
            view->MoveBy(float(x), 0);
        }
        x += w;
        // A wider line moves the reference, so aligned views of all earlier lines have to follow
        // it.
        if (referenceWidth < x) {
            const double grow = x - referenceWidth;
            for (AbstractView *v : rightViews)
                v->MoveBy(float(grow), 0);
            for (AbstractView *v : centredViews)
                v->MoveBy(float(grow / 2), 0);
            referenceWidth = x;
        }
        // With a line ascent of 10 and a new one of 14, the new view sits 4 too high; moving the
        // line, including it, down by 4 restores the common baseline.
        if (lineAscent < a) {
            for (AbstractView *v : line)
                v->MoveBy(0, float(a - lineAscent));
            lineAscent = a;
        }
        contentBottom = std::max(contentBottom, lineTop + lineAscent - a + h);
        // A new view goes before the next existing child, which keeps m_children in document
        // order; painting and the break and baseline methods rely on first and last.
        if (heldIsNew) {
            view->SetParent(this);
            const int at = ei < existing.size() ? m_children.indexOf(existing.at(ei)) : -1;
            if (at >= 0)
                m_children.insert(at, view);
            else
                m_children.append(view);
        }
        held = nullptr;
        // The rest of an inline view carries on in a new line of this block. The rest of a block
        // view, or one that demands a page break, ends the flow and heads the leftovers, unless
        // page breaks are off.
        if (rest) {
            if ((rest->GetPageBreakBefore().IsAlways() || IsBlockDisplay(view)) &&
                !(f & NoPageBreaks))
                stop = true;
            held = rest;
            heldIsNew = true;
            wrapped = true;
        } else if (view->GetPageBreakAfter().IsAlways() &&
                   !(f & (UnboundedHeight | NoPageBreaks))) {
            pageBreak = true;
        }
        first = false;
    }

    RegisterContent(false);
    // Stretches the alignment from the widest line to the full width. It is skipped when the block
    // shrinks to its content, as the shift would leave an empty margin.
    if (!(f & (MinimumWidthPass | ShrinkToFitWidth)) && referenceWidth < W) {
        const double grow = W - referenceWidth;
        for (AbstractView *v : rightViews)
            v->MoveBy(float(grow), 0);
        for (AbstractView *v : centredViews)
            v->MoveBy(float(grow / 2), 0);
    }
    QList<AbstractView *> left;
    if (held) {
        RemoveChildView(held);
        left.append(held);
    }
    // Existing views not reached follow the held one in their old order, so the continuation keeps
    // the sequence.
    for (; ei < existing.size(); ++ei) {
        AbstractView *view = existing.at(ei);
        if (view == held)
            continue;
        RemoveChildView(view);
        left.append(view);
    }
    return left;
}

} // namespace Report
