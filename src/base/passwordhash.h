#pragma once

#include <QByteArray>
#include <QString>

namespace kiv {

// The stored form of a document password: never the password itself, but a salted
// PBKDF2-HMAC-SHA256 key, written as "pbkdf2-sha256$<iterations>$<salt base64>$<key base64>".
// Anyone who reads a document file or its system keys learns nothing that opens another file
// protected by the same password. Plain functions; any thread.

inline constexpr int PasswordHashIterations = 100000;
inline constexpr int PasswordSaltBytes = 16;

// PBKDF2 with HMAC-SHA256 (RFC 8018); an iteration count below 1 or a length below 1 gives an
// empty result.
[[nodiscard]] QByteArray Pbkdf2Sha256(const QByteArray &password, const QByteArray &salt,
                                      int iterations, int length);

// The stored form of a password with a fresh random salt; an empty password stays empty
// (a document without password).
[[nodiscard]] QString HashPassword(const QString &password);
// The same with a given salt and count (a stored form must be reproducible to be checked).
[[nodiscard]] QString HashPassword(const QString &password, const QByteArray &salt, int iterations);
// Whether the text has the stored form's marker; any other non-empty text is a password
// kept in clear by an older program version.
[[nodiscard]] bool IsHashedPassword(const QString &stored);
// Whether the password matches a stored form. A clear text of an older version matches when
// equal; a hashed form that cannot be read never matches; the empty form matches only the
// empty password. The hashed comparison takes the same time whatever bytes differ.
[[nodiscard]] bool VerifyPassword(const QString &password, const QString &stored);

} // namespace kiv
