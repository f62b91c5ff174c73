#pragma once

// Texts of many scripts, for the tests that check an output writes any text unchanged:
// Latin Extended letters no single code page has together, Greek, Cyrillic, Hebrew,
// half-width katakana with Chinese and Korean, Vietnamese and currency signs.
#include <QString>
#include <QVector>

namespace kivtest {

struct ScriptText
{
    const char *name;
    QString text;
};

inline QVector<ScriptText> ScriptTexts()
{
    return {
        {"polish", QStringLiteral("\u0141\u00F3d\u017A Sp\u00F3\u0142ka z o.o.")},
        {"czech", QStringLiteral("\u017Dlu\u0165ou\u010Dk\u00FD k\u016F\u0148")},
        {"hungarian", QStringLiteral("\u0150r\u00FClt \u00DCgyv\u00E9d")},
        {"turkish", QStringLiteral("\u0130stanbul A\u011F\u0131r")},
        {"greek", QStringLiteral("\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC")},
        {"cyrillic", QStringLiteral("\u041A\u0438\u0440\u0438\u043B\u043B\u0438\u0446\u0430")},
        {"hebrew", QStringLiteral("\u05E2\u05D1\u05E8\u05D9\u05EA")},
        {"cjk", QStringLiteral("\uFF71\uFF72\uFF73 \u6F22\u5B57 \uD55C\uAD6D\uC5B4")},
        {"vietnamese", QStringLiteral("Ti\u1EBFng Vi\u1EC7t")},
        {"currencies", QStringLiteral("\u20AC \u00A3 \u00A5 \u20B9 \u20BF")},
    };
}

} // namespace kivtest
