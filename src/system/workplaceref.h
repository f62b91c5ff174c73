#pragma once

#include <QString>

// The installation reference sent with portal requests. Its first 10 characters come from the
// moment it was made, the last 6 from the user's application-data folder, so a reference
// copied into another user's settings stops being valid there. GUI thread (the clock and
// the standard paths are process-wide).

// 16 characters: Base32 of the MD5 of the local date-time "yyyyMMddhhmmsszzz" (first 10
// symbols), then symbols 10 to 15 of the Base32 of the MD5 of the data folder's path.
QString GetWorkplaceRef();
// False for an empty reference; otherwise whether its characters 10 to 15 are those this
// user's data folder gives.
bool IsValidWorkplaceRef(const QString &ref);

namespace kiv {

// The same two operations for a given data folder instead of the user's own.
QString GetWorkplaceRef(const QString &dataFolder);
bool IsValidWorkplaceRef(const QString &ref, const QString &dataFolder);
// The folder the two operations above use for the current user.
QString WorkplaceDataFolder();

} // namespace kiv
