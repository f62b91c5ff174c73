#pragma once

#include <QString>

// Text of a byte sequence in the 32 symbols "A" to "Z" and "2" to "7", safe in file names,
// keys and identifiers. The bits are packed from the least significant end and no padding is
// written, so the text is not the RFC 4648 encoding of the same bytes; stored references
// depend on this exact packing. Stateless, usable from any thread.
class Base32
{
public:
    Base32() = delete;

    // One symbol per five bits, rounded up: n bytes give ceil(8n / 5) symbols. A null pointer
    // or a count of 0 or less gives an empty text.
    static QString Encode(const char *bytes, int count);
};
