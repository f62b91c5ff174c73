#include "base32.h"

namespace {

constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

} // namespace

QString Base32::Encode(const char *bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return QString();

    QString result;
    result.reserve(static_cast<int>((static_cast<qint64>(count) * 8 + 4) / 5));

    // At most 4 bits stay behind after each byte, so 12 bits is the widest the buffer gets.
    quint32 buffer = 0;
    int bits = 0;
    for (int i = 0; i < count; ++i) {
        buffer |= static_cast<quint32>(static_cast<quint8>(bytes[i])) << bits;
        bits += 8;
        while (bits >= 5) {
            result += QLatin1Char(kAlfabeto[buffer & 0x1F]);
            buffer >>= 5;
            bits -= 5;
        }
    }
    if (bits > 0)
        result += QLatin1Char(kAlfabeto[buffer & 0x1F]);
    return result;
}
