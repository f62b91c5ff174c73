#pragma once

#include <QString>

class QDebug;

// A dotted program version of up to four numbers. Plain value type; the empty
// version (all zero) stands for "no version".
class CProgrVersionNum
{
public:
    CProgrVersionNum() = default;
    explicit CProgrVersionNum(const QString &text) { Parse(text); }

    void Parse(const QString &text);
    bool IsValid() const { return major != 0; }
    QString GetVersionString() const;

    bool operator<(const CProgrVersionNum &other) const { return Compare(other) < 0; }
    bool operator>(const CProgrVersionNum &other) const { return Compare(other) > 0; }
    bool operator<=(const CProgrVersionNum &other) const { return Compare(other) <= 0; }
    bool operator>=(const CProgrVersionNum &other) const { return Compare(other) >= 0; }
    bool operator==(const CProgrVersionNum &other) const { return Compare(other) == 0; }
    bool operator!=(const CProgrVersionNum &other) const { return Compare(other) != 0; }

    int major = 0;
    int sub = 0;
    int minor = 0;
    int build = 0;

private:
    int Compare(const CProgrVersionNum &other) const;
};

QDebug operator<<(QDebug debug, const CProgrVersionNum &version);
