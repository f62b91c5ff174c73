#pragma once

#include <QString>
#include <QVector>

// Whole-value wildcard matching of account selectors: "*" any run of characters ("/"
// included), "?" one character, "[set]" one character of the set ("a-z" ranges, a leading
// "!" or "^" negates), anything else itself, case-sensitive. A pattern with an unclosed "["
// matches nothing. Matching keeps only the last star to fall back on, so it takes at most
// pattern length times text length steps whatever the pattern.
class WildcardMatcher
{
public:
    WildcardMatcher() = default;
    explicit WildcardMatcher(const QString &pattern) { SetPattern(pattern); }

    void SetPattern(const QString &pattern);
    [[nodiscard]] bool IsValid() const { return m_valid; }
    [[nodiscard]] bool ExactMatch(const QString &text) const;

private:
    struct Token
    {
        enum Kind : char
        {
            Literal,
            AnyOne,
            AnyRun,
            Set
        };
        Kind kind = Literal;
        bool negated = false;
        QChar ch;
        // Set: pairs of first and last character of each range.
        QString ranges;
    };

    [[nodiscard]] static bool MatchOne(const Token &token, QChar c);

    QVector<Token> m_tokens;
    bool m_valid = false;
};
