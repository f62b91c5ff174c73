/*
 * Turns a wildcard pattern into tokens once and then tests whole texts against them. SetPattern
 * replaces the tokens and decides whether the pattern is usable; ExactMatch walks text and tokens
 * side by side, asks MatchOne about single characters and returns to the last star on a mismatch.
 * An empty pattern is valid and matches only an empty text.
 */
#include "wildcardmatcher.h"

void WildcardMatcher::SetPattern(const QString &pattern)
{
    m_tokens.clear();
    m_valid = true;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        Token token;
        if (c == QLatin1Char('*')) {
            // A run of stars is one star.
            if (!m_tokens.isEmpty() && m_tokens.last().kind == Token::AnyRun)
                continue;
            token.kind = Token::AnyRun;
        } else if (c == QLatin1Char('?')) {
            token.kind = Token::AnyOne;
        } else if (c == QLatin1Char('[')) {
            int j = i + 1;
            token.kind = Token::Set;
            if (j < pattern.size() &&
                (pattern.at(j) == QLatin1Char('!') || pattern.at(j) == QLatin1Char('^'))) {
                token.negated = true;
                ++j;
            }
            // A "]" right after the opening is a member, not the end.
            bool first = true;
            bool closed = false;
            for (; j < pattern.size(); ++j) {
                const QChar m = pattern.at(j);
                if (m == QLatin1Char(']') && !first) {
                    closed = true;
                    break;
                }
                first = false;
                // Members are stored as pairs, a single one as a range of itself: [a-cx] gives
                // "acxx". A hyphen just before the closing bracket is an ordinary member.
                if (j + 2 < pattern.size() && pattern.at(j + 1) == QLatin1Char('-') &&
                    pattern.at(j + 2) != QLatin1Char(']')) {
                    token.ranges += m;
                    token.ranges += pattern.at(j + 2);
                    j += 2;
                } else {
                    token.ranges += m;
                    token.ranges += m;
                }
            }
            if (!closed) {
                m_tokens.clear();
                m_valid = false;
                return;
            }
            // Leaves i on the closing bracket, which the loop's own increment then passes.
            i = j;
        } else {
            token.ch = c;
        }
        m_tokens.append(token);
    }
}

bool WildcardMatcher::MatchOne(const Token &token, QChar c)
{
    switch (token.kind) {
    case Token::Literal:
        return token.ch == c;
    case Token::AnyOne:
        return true;
    case Token::Set: {
        bool inSet = false;
        for (int k = 0; k + 1 < token.ranges.size() && !inSet; k += 2)
            inSet = c >= token.ranges.at(k) && c <= token.ranges.at(k + 1);
        return inSet != token.negated;
    }
    // ExactMatch handles stars before it calls here, so this case only completes the switch.
    case Token::AnyRun:
        break;
    }
    return false;
}

bool WildcardMatcher::ExactMatch(const QString &text) const
{
    if (!m_valid)
        return false;
    const int tokenCount = m_tokens.size();
    const int length = text.size();
    int t = 0;
    int p = 0;
    // The token after the last star and the text position that star has reached.
    int starToken = -1;
    int starText = 0;
    while (t < length) {
        if (p < tokenCount && m_tokens.at(p).kind == Token::AnyRun) {
            starToken = ++p;
            starText = t;
        } else if (p < tokenCount && MatchOne(m_tokens.at(p), text.at(t))) {
            ++p;
            ++t;
        } else if (starToken >= 0) {
            // The star takes one more character and the tokens after it start again. For 1*20 on
            // 12020 the first 20 leaves text over, so the star grows to cover 20 and the second 20
            // matches.
            p = starToken;
            t = ++starText;
        } else {
            return false;
        }
    }
    // The text is used up, so only a star, which also matches nothing, may remain.
    while (p < tokenCount && m_tokens.at(p).kind == Token::AnyRun)
        ++p;
    return p == tokenCount;
}
