#pragma once

#include "icssstylesheet.h"

#include <QHash>
#include <QList>
#include <map>

#include <memory>
#include <unordered_set>
#include <vector>

namespace Report {

// Built-in default rules plus the rules a report adds (as objects or CSS text), kept in
// ascending specificity. A view's computed style merges the matching rules, resolves
// "inherit" from the parent view, turns font sizes into points (times the scale) and is
// cached under the view's chain of tags, ids and classes: a rule added later reaches an
// already computed view only after ResetToDefault.
class CssStyleSheet : public ICssStyleSheet
{
public:
    CssStyleSheet();
    ~CssStyleSheet() override;
    CssStyleSheet(const CssStyleSheet &) = delete;
    CssStyleSheet &operator=(const CssStyleSheet &) = delete;

    void Accept(ICssVisitor *visitor) override;
    CssStyle *GetStyle(const ICssNode *view) override;
    CssStyle *AddStyle(const CssSelector &selector) override;
    CssStyle *AddStyle(const QString &selector) override;
    void AddStyle(CssStyle *style) override;
    void ResetToDefault() override;
    void RemoveStyle(CssStyle *style) override;
    QString FindProperty(const ICssNode *node, int id) override;

    // Kept only strictly between 0.1 and 10.
    void SetScale(float scale);
    float GetScale() const { return m_scale; }
    // Every "}" closes one rule; text after the last one is ignored. A text longer than
    // MaxTextLength adds nothing and gives false: style text comes with documents and from
    // scripts, and a sheet of that size is no report's.
    bool ParseText(const QString &text);
    static constexpr int MaxTextLength = 1024 * 1024;
    QList<CssStyle *> FindStyles(const ICssNode *view) const;
    void ClearAll();
    // "a b c d" in millimetres, for the "margin" shorthand.
    static QString FormatMarginText(double a, double b, double c, double d);

    int GetRuleCount() const { return int(m_rules.size()); }
    // Whether any rule gives the property a value: when none does, no view has one, and a
    // walk through every view to collect it can be spared.
    bool DeclaresProperty(int id) const;
    static QString CacheKey(const ICssNode *view);
    // The keys of computed styles made so far in the program: one per style computed, none
    // for a view whose style is already known, however many views a document has.
    static quint64 KeysMade();
    // The levels (an element's tag, id and classes) written into keys so far in the program:
    // a view whose parent's style is known writes its own level alone, however deep it is.
    static quint64 LevelsKeyed();
    // The parents' styles checked so far in the program for the lookups of elements below
    // them: one for a new element whose parent's style is known, however deep it is.
    static quint64 ParentsChecked();

private:
    void BuildDefaults();
    CssStyle *LookUp(const ICssNode *view, bool aboveOthers);
    // By the key of every level, for elements that keep no style of their own.
    CssStyle *StyleByWholeKey(const ICssNode *view);
    // Works out and keeps the style of a key not seen yet; parent is the parent's style.
    CssStyle *Compute(const ICssNode *view, const QString &key, const CssStyle *parent);

    float m_scale = 1.0f;
    std::vector<std::unique_ptr<CssStyle>> m_rules;     // added, ascending specificity
    std::vector<std::unique_ptr<CssStyle>> m_defaults;  // built-in
    std::map<QString, std::unique_ptr<CssStyle>> m_computed;
    // The same styles by key for the lookup of every new view: a long key is hashed once
    // instead of compared against a dozen others that share its ending.
    QHash<QString, CssStyle *> m_computedByKey;
    // The same again by the parent's style and the element's own level, and the key of each:
    // a view below a known parent is found from its own level alone.
    QHash<const CssStyle *, QHash<QString, CssStyle *>> m_byParent;
    QHash<const CssStyle *, QString> m_keyOf;
    // The last levels met below each parent's style, compared by their words: most views
    // share their lists of classes with many others, so the level's text is not written.
    struct Level
    {
        QStringList pseudoClasses;
        QStringList classes;
        QString id;
        QString tag;
        CssStyle *style;
    };
    // A table row holds a cell of its own kind for each column, and its cells come in the
    // same order row after row: the search starts after the level found last, so each cell
    // is found at the first comparison, and enough are kept for a wide table's columns.
    struct LevelsOfParent
    {
        std::vector<Level> levels;
        size_t next = 0;
    };
    static constexpr int LevelsKeptPerParent = 48;
    QHash<const CssStyle *, LevelsOfParent> m_levels;
    // Styles that views keep are theirs only while the sheet's computed styles stay.
    quint64 m_generation = 0;
    std::unordered_set<const CssStyle *> m_owned; // the added rules, to own each once
    bool m_parsing = false;                         // ParseText orders its rules at the end
};

} // namespace Report
