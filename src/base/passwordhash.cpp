/*
 * Turns passwords into salted PBKDF2-HMAC-SHA256 records and checks entered passwords against
 * them. A record holds the marker, iteration count, salt and derived key separated by dollar
 * signs, so checking repeats the derivation with the values the record carries. HashPassword and
 * VerifyPassword must therefore agree on field order, text encoding and key length.
 */
#include "passwordhash.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace {

// Stored records are recognised by this prefix; after a change, existing ones would be compared as
// plain text and stop matching.
const QLatin1String HashMarker("pbkdf2-sha256");
constexpr int KeyLength = 32;
constexpr int Sha256Block = 64;
// A stored count is read back from a file: bounded, so a crafted file cannot make the check
// run for hours.
constexpr int MaxIterations = 10000000;

// HMAC-SHA256 with the key pads prepared once: PBKDF2 computes it many times with one key.
class HmacSha256
{
public:
    explicit HmacSha256(QByteArray key)
    {
        // HMAC needs a key of exactly one block: a 100-byte key is first hashed to 32 bytes, then
        // padded with zeros to 64, while a 64-byte key is used as it is.
        if (key.size() > Sha256Block)
            key = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
        key.append(QByteArray(Sha256Block - key.size(), '\0'));
        m_inner = key;
        m_outer = key;
        for (int i = 0; i < Sha256Block; ++i) {
            m_inner[i] = static_cast<char>(m_inner[i] ^ 0x36);
            m_outer[i] = static_cast<char>(m_outer[i] ^ 0x5c);
        }
    }

    // Hashes the inner pad with the message, then the outer pad with that digest. Both steps share
    // m_hash, so each starts with a reset, and one object must not serve two threads at once.
    QByteArray Mac(const QByteArray &message)
    {
        m_hash.reset();
        m_hash.addData(m_inner);
        m_hash.addData(message);
        const QByteArray inner = m_hash.result();
        m_hash.reset();
        m_hash.addData(m_outer);
        m_hash.addData(inner);
        return m_hash.result();
    }

private:
    QByteArray m_inner;
    QByteArray m_outer;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

// The encoding is part of the record format: another one would give different keys for passwords
// with non-ASCII characters.
QByteArray PasswordBytes(const QString &password)
{
    return password.toUtf8();
}

bool ConstantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Differences are gathered over the whole length instead of stopping at the first, so the time
    // taken does not show how many leading bytes match.
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

QByteArray kiv::Pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                             int length)
{
    if (iterations < 1 || length < 1)
        return QByteArray();
    HmacSha256 hmac(password);
    QByteArray result;
    result.reserve(length);
    // Each block yields 32 bytes, so a length of 40 takes two blocks, cut from 64 bytes at the
    // end. Numbering starts at 1, and the number is appended to the salt with its high byte first,
    // as PBKDF2 requires.
    for (quint32 block = 1; result.size() < length; ++block) {
        QByteArray first = salt;
        first.append(static_cast<char>((block >> 24) & 0xff));
        first.append(static_cast<char>((block >> 16) & 0xff));
        first.append(static_cast<char>((block >> 8) & 0xff));
        first.append(static_cast<char>(block & 0xff));
        QByteArray u = hmac.Mac(first);
        QByteArray t = u;
        // The first MAC above already counts as one iteration, so a count of 1 skips this loop and
        // a count of 3 runs it twice.
        for (int i = 1; i < iterations; ++i) {
            u = hmac.Mac(u);
            for (int j = 0; j < t.size(); ++j)
                t[j] = static_cast<char>(t[j] ^ u[j]);
        }
        result.append(t);
    }
    result.truncate(length);
    return result;
}

QString kiv::HashPassword(const QString &password)
{
    if (password.isEmpty())
        return QString();
    // A fresh salt from the system generator gives the same password a different record each time,
    // so records cannot be compared with each other; use VerifyPassword.
    QByteArray salt(PasswordSaltBytes, '\0');
    QRandomGenerator *random = QRandomGenerator::system();
    for (int i = 0; i < salt.size(); ++i)
        salt[i] = static_cast<char>(random->bounded(256));
    return HashPassword(password, salt, PasswordHashIterations);
}

QString kiv::HashPassword(const QString &password, const QByteArray &salt, int iterations)
{
    if (password.isEmpty())
        return QString();
    const QByteArray key = Pbkdf2Sha256(PasswordBytes(password), salt, iterations, KeyLength);
    // The Base64 alphabet has no dollar sign, so splitting the record always gives four parts.
    return HashMarker + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
           QString::fromLatin1(key.toBase64());
}

bool kiv::IsHashedPassword(const QString &stored)
{
    return stored.startsWith(HashMarker + QLatin1Char('$'));
}

bool kiv::VerifyPassword(const QString &password, const QString &stored)
{
    if (stored.isEmpty())
        return password.isEmpty();
    if (!IsHashedPassword(stored))
        return password == stored;
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4)
        return false;
    // A count that is not a number or overflows int clears ok, and the record is refused before
    // any derivation starts.
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations < 1 || iterations > MaxIterations)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    // Only the length this program writes: a longer key from a crafted file would multiply
    // the work.
    if (expected.size() != KeyLength)
        return false;
    const QByteArray key = Pbkdf2Sha256(PasswordBytes(password), salt, iterations, expected.size());
    return ConstantTimeEqual(key, expected);
}
