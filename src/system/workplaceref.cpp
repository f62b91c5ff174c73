/*
 * Builds and checks installation references from two MD5 digests, one of the current moment and
 * one of a folder path. The global functions supply the user's own folder to those in kiv.
 */
#include "workplaceref.h"

#include "base32.h"
#include "kivclock.h"

#include <QCryptographicHash>
#include <QStandardPaths>

namespace {

QString Md5Base32(const QByteArray &bytes)
{
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    return Base32::Encode(digest.constData(), digest.size());
}

} // namespace

namespace kiv {

QString WorkplaceDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString GetWorkplaceRef(const QString &dataFolder)
{
    const QString moment = kiv::CurrentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    return Md5Base32(moment.toLatin1()).left(10) + Md5Base32(dataFolder.toLatin1()).mid(10, 6);
}

bool IsValidWorkplaceRef(const QString &ref, const QString &dataFolder)
{
    if (ref.isEmpty())
        return false;
    // Only the folder part is compared, as the fresh reference carries another moment. A reference
    // too short to have all six characters fails.
    return ref.mid(10, 6) == GetWorkplaceRef(dataFolder).mid(10, 6);
}

} // namespace kiv

QString GetWorkplaceRef()
{
    return kiv::GetWorkplaceRef(kiv::WorkplaceDataFolder());
}

bool IsValidWorkplaceRef(const QString &ref)
{
    return kiv::IsValidWorkplaceRef(ref, kiv::WorkplaceDataFolder());
}
