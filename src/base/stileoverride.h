#pragma once

#include <QMetaType>

class QDebug;

// A change of style codes requested by a Format command: each of bold, italic and size is
// changed only when its flag is set. Plain value type.
class StileOverride
{
public:
    void Clear() { *this = StileOverride(); }
    void SetBold(bool value)
    {
        setBold = true;
        bold = value;
    }
    void SetItalic(bool value)
    {
        setItalic = true;
        italic = value;
    }
    void SetSize(int sizeCode)
    {
        setSize = true;
        size = sizeCode;
    }

    // The code with the requested changes: size first, then italic, then bold.
    [[nodiscard]] int Apply(int code) const;

    bool operator==(const StileOverride &other) const
    {
        return setBold == other.setBold && bold == other.bold && setItalic == other.setItalic &&
               italic == other.italic && setSize == other.setSize && size == other.size;
    }
    bool operator!=(const StileOverride &other) const { return !(*this == other); }

    bool setBold = false;
    bool bold = false;
    bool setItalic = false;
    bool italic = false;
    bool setSize = false;
    // Size code; normalised when applied.
    int size = 0;
};

QDebug operator<<(QDebug debug, const StileOverride &change);

Q_DECLARE_METATYPE(StileOverride)
