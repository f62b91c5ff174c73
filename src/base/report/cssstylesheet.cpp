#include "cssstylesheet.h"

#include "cssstyle.h"
#include "icssnode.h"
#include "icssvisitor.h"

#include <algorithm>
#include <atomic>

namespace Report {

CssStyleSheet::CssStyleSheet()
{
    ClearAll();
    BuildDefaults();
}

CssStyleSheet::~CssStyleSheet() = default;

void CssStyleSheet::BuildDefaults()
{
    auto add = [this](CssStyle *style) { m_defaults.emplace_back(style); };

    auto *any = new CssStyle(QStringLiteral("*"));
    for (int id : {CssStyle::PropMarginTop, CssStyle::PropMarginBottom, CssStyle::PropMarginLeft,
                   CssStyle::PropMarginRight, CssStyle::PropPaddingTop,
                   CssStyle::PropPaddingBottom, CssStyle::PropPaddingLeft,
                   CssStyle::PropPaddingRight})
        any->SetProperty(id, QStringLiteral("0"));
    any->SetProperty(CssStyle::PropVerticalAlign, QStringLiteral("baseline"));
    any->SetProperty(CssStyle::PropBackgroundColor, QStringLiteral("transparent"));
    for (int id : {CssStyle::PropBorderTopStyle, CssStyle::PropBorderBottomStyle,
                   CssStyle::PropBorderLeftStyle, CssStyle::PropBorderRightStyle})
        any->SetProperty(id, QStringLiteral("none"));
    for (int id : {CssStyle::PropBorderTopColor, CssStyle::PropBorderBottomColor,
                   CssStyle::PropBorderLeftColor, CssStyle::PropBorderRightColor})
        any->SetProperty(id, QStringLiteral("transparent"));
    for (int id : {CssStyle::PropBorderTopWidth, CssStyle::PropBorderBottomWidth,
                   CssStyle::PropBorderLeftWidth, CssStyle::PropBorderRightWidth})
        any->SetProperty(id, QStringLiteral("medium"));
    any->SetProperty(CssStyle::PropDisplay, QStringLiteral("block"));
    any->SetProperty(CssStyle::PropOverflow, QStringLiteral("auto"));
    any->SetProperty(CssStyle::PropWidth, QStringLiteral("auto"));
    any->SetProperty(CssStyle::PropHeight, QStringLiteral("auto"));
    any->SetProperty(CssStyle::PropHangingIdent, QStringLiteral("0"));
    any->SetProperty(CssStyle::PropPosition, QStringLiteral("static"));
    for (int id : {CssStyle::PropFontFamily, CssStyle::PropFontSize, CssStyle::PropFontStyle,
                   CssStyle::PropFontWeight, CssStyle::PropTextAlign,
                   CssStyle::PropTextDecoration, CssStyle::PropTextEllipsis, CssStyle::PropColor,
                   CssStyle::PropLineBreakInside, CssStyle::PropPageBreakInside})
        any->SetProperty(id, QStringLiteral("inherit"));
    add(any);

    auto *body = new CssStyle(QStringLiteral("body"));
    body->SetProperty(CssStyle::PropFontFamily, QStringLiteral("arial,helvetica"));
    body->SetProperty(CssStyle::PropFontSize, QStringLiteral("10"));
    body->SetProperty(CssStyle::PropFontStyle, QStringLiteral("normal"));
    body->SetProperty(CssStyle::PropFontWeight, QStringLiteral("normal"));
    body->SetProperty(CssStyle::PropTextAlign, QStringLiteral("left"));
    body->SetProperty(CssStyle::PropTextDecoration, QStringLiteral("none"));
    body->SetProperty(CssStyle::PropColor, QStringLiteral("black"));
    body->SetProperty(CssStyle::PropWidth, QStringLiteral("100%"));
    body->SetProperty(CssStyle::PropLineBreakInside, QStringLiteral("auto"));
    body->SetProperty(CssStyle::PropPageBreakInside, QStringLiteral("auto"));
    body->SetProperty(CssStyle::PropPosition, QStringLiteral("absolute"));
    add(body);

    auto *page = new CssStyle(QStringLiteral("@page"));
    page->SetProperty(CssStyle::PropPosition, QStringLiteral("absolute"));
    add(page);

    for (const char *tag : {"phead", "pfoot"}) {
        auto *frame = new CssStyle(QString::fromLatin1(tag));
        frame->SetProperty(CssStyle::PropWidth, QStringLiteral("100%"));
        add(frame);
    }
    for (const char *tag : {"span", "field"}) {
        auto *inlineRule = new CssStyle(QString::fromLatin1(tag));
        inlineRule->SetProperty(CssStyle::PropDisplay, QStringLiteral("inline"));
        add(inlineRule);
    }

    auto *br = new CssStyle(QStringLiteral("br"));
    br->SetProperty(CssStyle::PropLineBreakBefore, QStringLiteral("always"));
    add(br);

    CssSelector pageBreak;
    pageBreak.AddClass(QStringLiteral("pagebreakbefore"));
    auto *breakRule = new CssStyle(pageBreak);
    breakRule->SetProperty(CssStyle::PropPageBreakBefore, QStringLiteral("always"));
    add(breakRule);

    auto *td = new CssStyle(QStringLiteral("td"));
    td->SetProperty(CssStyle::PropPadding, QStringLiteral("2px 0.em 1px 0.2em"));
    add(td);
}

void CssStyleSheet::Accept(ICssVisitor *visitor)
{
    visitor->VisitSheetEnter(this);
    const int set = visitor->GetStyleSet();
    if (set == ICssVisitor::BuiltInRules || set == ICssVisitor::AllStyles) {
        for (const auto &style : m_defaults)
            style->Accept(visitor);
    }
    if (set == ICssVisitor::AddedRules || set == ICssVisitor::AllStyles) {
        for (const auto &style : m_rules)
            style->Accept(visitor);
    }
    if (set == ICssVisitor::ComputedStyles || set == ICssVisitor::AllStyles) {
        for (const auto &entry : m_computed)
            entry.second->Accept(visitor);
    }
    visitor->VisitSheetLeave(this);
}

namespace {

std::atomic<quint64> g_keysMade{0};
std::atomic<quint64> g_levelsKeyed{0};
std::atomic<quint64> g_parentsChecked{0};
// Taken anew whenever a style others below were checked against is let go.
std::atomic<quint64> g_checkRound{1};
// Every sheet and every reset of one takes a number of its own, so a style a view kept from
// another sheet, or from before the reset, is never taken for one of this sheet's.
std::atomic<quint64> g_nextGeneration{1};

void WriteLevel(const ICssNode *level, QString &key)
{
    for (const QString &name : level->GetPseudoClasses()) {
        key += name;
        key += QLatin1Char(':');
    }
    for (const QString &name : level->GetClassList()) {
        key += name;
        key += QLatin1Char('.');
    }
    const QString id = level->GetId();
    if (!id.isEmpty()) {
        key += id;
        key += QLatin1Char('#');
    }
    key += level->GetTag();
    g_levelsKeyed.fetch_add(1, std::memory_order_relaxed);
}

// Written into a buffer the caller keeps: a view is looked up far more often than its style
// is new, and a key of some levels, made afresh for each lookup, cost more than the lookup.
void WriteKey(const ICssNode *view, QString &key)
{
    key.resize(0);
    for (const ICssNode *level = view; level; level = level->GetParent()) {
        if (level != view)
            key += QLatin1Char(' ');
        WriteLevel(level, key);
    }
}

} // namespace

QString CssStyleSheet::CacheKey(const ICssNode *view)
{
    QString key;
    key.reserve(160);
    WriteKey(view, key);
    return key;
}

quint64 CssStyleSheet::KeysMade()
{
    return g_keysMade.load();
}

quint64 CssStyleSheet::LevelsKeyed()
{
    return g_levelsKeyed.load();
}

quint64 CssStyleSheet::ParentsChecked()
{
    return g_parentsChecked.load();
}

void StyleMemo::StylesBelowChanged()
{
    g_checkRound.fetch_add(1, std::memory_order_relaxed);
}

quint64 StyleMemo::CheckRound()
{
    return g_checkRound.load(std::memory_order_relaxed);
}

bool CssStyleSheet::DeclaresProperty(int id) const
{
    for (const auto *rules : {&m_rules, &m_defaults}) {
        for (const std::unique_ptr<CssStyle> &rule : *rules) {
            const QString text = rule->GetProperty(id);
            // "inherit" alone hands down what an ancestor has, and none has anything.
            if (!text.isNull() && text != QLatin1String("inherit"))
                return true;
        }
    }
    return false;
}

CssStyle *CssStyleSheet::GetStyle(const ICssNode *view)
{
    return view ? LookUp(view, false) : nullptr;
}

CssStyle *CssStyleSheet::LookUp(const ICssNode *view, bool aboveOthers)
{
    if (aboveOthers)
        g_parentsChecked.fetch_add(1, std::memory_order_relaxed);
    StyleMemo *memo = view->StyleMemoFor(this);
    if (!memo)
        return StyleByWholeKey(view);
    if (aboveOthers)
        memo->aboveOthers = true;
    // Read before the levels above are: a style let go while they are checked makes this
    // check count for the round that was current then.
    const quint64 round = StyleMemo::CheckRound();
    if (memo->known && memo->generation == m_generation && memo->checkedAt == round)
        return memo->style;
    // The key of a view is its own level followed by its parent's key, so the parent's style
    // (kept on the parent, checked the same way up to the root) stands for all the levels
    // above.
    const ICssNode *parentView = view->GetParent();
    const CssStyle *parent = parentView ? LookUp(parentView, true) : nullptr;
    if (memo->known && memo->generation == m_generation && memo->parent == parent) {
        memo->checkedAt = round;
        return memo->style;
    }
    LevelsOfParent &kept = m_levels[parent];
    std::vector<Level> &levels = kept.levels;
    const QStringList &pseudoClasses = view->GetPseudoClasses();
    const QStringList &classes = view->GetClassList();
    const QString id = view->GetId();
    const QString tag = view->GetTag();
    CssStyle *style = nullptr;
    const size_t count = levels.size();
    for (size_t n = 0, i = kept.next; n < count; ++n, ++i) {
        if (i == count)
            i = 0;
        const Level &level = levels[i];
        if (level.classes == classes && level.pseudoClasses == pseudoClasses &&
            level.tag == tag && level.id == id) {
            style = level.style;
            kept.next = i + 1 == count ? 0 : i + 1;
            break;
        }
    }
    if (!style) {
        // Only the layout's thread computes styles; the buffer keeps its room between
        // lookups.
        thread_local QString own;
        own.resize(0);
        WriteLevel(view, own);
        QHash<QString, CssStyle *> &below = m_byParent[parent];
        style = below.value(own);
        if (!style) {
            QString key(own.constData(), own.size());
            if (parent) {
                key += QLatin1Char(' ');
                key += m_keyOf.value(parent);
            }
            style = m_computedByKey.value(key);
            if (!style)
                style = Compute(view, key, parent);
            below.insert(QString(own.constData(), own.size()), style);
        }
        if (int(levels.size()) < LevelsKeptPerParent) {
            levels.push_back({pseudoClasses, classes, id, tag, style});
            kept.next = 0;
        }
    }
    memo->style = style;
    memo->parent = parent;
    memo->generation = m_generation;
    memo->checkedAt = round;
    memo->known = true;
    return style;
}

CssStyle *CssStyleSheet::StyleByWholeKey(const ICssNode *view)
{
    thread_local QString scratch;
    WriteKey(view, scratch);
    if (CssStyle *found = m_computedByKey.value(scratch))
        return found;
    // A copy of its own: the parent's lookup below writes the buffer again, and a key the
    // cache shared with the buffer would make the next write allocate.
    const QString key(scratch.constData(), scratch.size());
    const ICssNode *parentView = view->GetParent();
    return Compute(view, key, parentView ? LookUp(parentView, true) : nullptr);
}

CssStyle *CssStyleSheet::Compute(const ICssNode *view, const QString &key, const CssStyle *parent)
{
    ++g_keysMade;
    CssStyle *style = new CssStyle;
    m_computed.emplace(key, std::unique_ptr<CssStyle>(style));
    m_computedByKey.insert(key, style);
    m_keyOf.insert(style, key);

    const QList<CssStyle *> rules = FindStyles(view);
    for (int r = rules.size() - 1; r >= 0; --r) {
        const CssStyle *rule = rules.at(r);
        const QList<int> ids = rule->GetPropertyIds();
        for (int i = ids.size() - 1; i >= 0; --i) {
            const int id = ids.at(i);
            if (!style->GetProperty(id).isNull())
                continue;
            const QString text = rule->GetProperty(id);
            if (text == QLatin1String("inherit") && parent) {
                const QString inherited = parent->GetProperty(id);
                if (!inherited.isNull())
                    style->SetProperty(id, inherited);
            } else if (id == CssStyle::PropFontSize) {
                const CssFontSize size(text);
                const QString parentSize = parent ? parent->GetProperty(id) : QString();
                float points;
                if (size.RelativeToFont() && !parentSize.isNull())
                    points = parent->GetFontSize().Value() * size.Value();
                else
                    points = m_scale * size.Value();
                style->SetProperty(id, QString::number(double(points), 'g', 6));
            } else {
                style->SetProperty(id, text);
            }
        }
    }
    return style;
}

CssStyle *CssStyleSheet::AddStyle(const CssSelector &selector)
{
    auto *style = new CssStyle(selector);
    AddStyle(style);
    return style;
}

CssStyle *CssStyleSheet::AddStyle(const QString &selector)
{
    return AddStyle(CssSelector(selector));
}

namespace {

bool LessSpecific(const std::unique_ptr<CssStyle> &a, const std::unique_ptr<CssStyle> &b)
{
    return a->Specificity() < b->Specificity();
}

} // namespace

void CssStyleSheet::AddStyle(CssStyle *style)
{
    if (!style || !m_owned.insert(style).second)
        return;  // owned once
    if (m_parsing) {
        // ParseText sorts its rules in once it has read them all.
        m_rules.emplace_back(style);
        return;
    }
    // The rules are always in order, so the new one goes after the last rule of its
    // specificity, where a stable sort of the whole list would put it; sorting the whole list
    // again for every rule made a large sheet take minutes.
    const int specificity = style->Specificity();
    const auto at = std::upper_bound(
        m_rules.begin(), m_rules.end(), specificity,
        [](int value, const std::unique_ptr<CssStyle> &rule) { return value < rule->Specificity(); });
    m_rules.emplace(at, style);
}

void CssStyleSheet::ClearAll()
{
    m_generation = g_nextGeneration.fetch_add(1);
    m_byParent.clear();
    m_keyOf.clear();
    m_levels.clear();
    m_computedByKey.clear();
    m_computed.clear();
    m_rules.clear();
    m_owned.clear();
    m_defaults.clear();
}

void CssStyleSheet::ResetToDefault()
{
    ClearAll();
    BuildDefaults();
}

void CssStyleSheet::RemoveStyle(CssStyle *style)
{
    for (auto it = m_rules.begin(); it != m_rules.end(); ++it) {
        if (it->get() == style) {
            m_owned.erase(style);
            it->release();
            m_rules.erase(it);
            return;
        }
    }
}

QString CssStyleSheet::FindProperty(const ICssNode *node, int id)
{
    for (const auto *rules : {&m_rules, &m_defaults}) {
        for (auto it = rules->rbegin(); it != rules->rend(); ++it) {
            if ((*it)->Matches(node)) {
                const QString text = (*it)->GetProperty(id);
                if (!text.isNull())
                    return text;
            }
        }
    }
    return QString();
}

void CssStyleSheet::SetScale(float scale)
{
    if (double(scale) > 0.1 && scale < 10)
        m_scale = scale;
}

bool CssStyleSheet::ParseText(const QString &text)
{
    if (text.size() > MaxTextLength)
        return false;
    // Each rule still goes through AddStyle, but the sheet puts them in order once, after the
    // last one: sorted among themselves, then merged after the earlier rules of equal
    // specificity, the order that adding them one by one gives.
    const auto before = std::ptrdiff_t(m_rules.size());
    m_parsing = true;
    int start = 0;
    for (int end = text.indexOf(QLatin1Char('}')); end >= 0;
         end = text.indexOf(QLatin1Char('}'), start)) {
        auto *style = new CssStyle;
        style->ParseRule(text.mid(start, end - start + 1));
        AddStyle(style);
        start = end + 1;
    }
    m_parsing = false;
    const auto middle = m_rules.begin() + before;
    std::stable_sort(middle, m_rules.end(), LessSpecific);
    std::inplace_merge(m_rules.begin(), middle, m_rules.end(), LessSpecific);
    return true;
}

QList<CssStyle *> CssStyleSheet::FindStyles(const ICssNode *view) const
{
    QList<CssStyle *> found;
    for (const auto *rules : {&m_defaults, &m_rules}) {
        for (const auto &style : *rules) {
            if (style->Matches(view))
                found.append(style.get());
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const CssStyle *a, const CssStyle *b) {
        return a->Specificity() < b->Specificity();
    });
    return found;
}

QString CssStyleSheet::FormatMarginText(double a, double b, double c, double d)
{
    QStringList parts;
    for (double value : {a, b, c, d})
        parts.append(QString::number(value, 'g', 6) + QStringLiteral("mm"));
    return parts.join(QLatin1Char(' '));
}

} // namespace Report
