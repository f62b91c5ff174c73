/*
 * Makes the QFont for a font request, in one of two ways fixed when the QtFont was made.
 * DeviceFont::SetFont gets the request first, so the font keeps the asked size even where the
 * QFont has another.
 */
#include "qtfont.h"

#include "pdfdevice.h"

#include <QHash>
#include <QRawFont>

#include <mutex>

namespace Report {

namespace {

// The family name Qt knows a face file by, read once per file.
QString FamilyOfFaceFile(const QString &path)
{
    // The lock covers lookup, file read and insert, as all threads share the cache. A file Qt
    // cannot read is kept with an empty name and not tried again.
    static std::mutex mutex;
    static QHash<QString, QString> families;
    const std::lock_guard<std::mutex> lock(mutex);
    auto known = families.constFind(path);
    if (known != families.constEnd())
        return known.value();
    const QString family = QRawFont(path, 10).familyName();
    families.insert(path, family);
    return family;
}

} // namespace

bool QtFont::SetFont(const QString &family_, float size_, bool bold_, bool italic_)
{
    DeviceFont::SetFont(family_, size_, bold_, italic_);
    if (!m_drawnAsPdf) {
        m_font = std::make_unique<QFont>(family_, int(size_), bold_ ? 75 : 50, italic_);
        return IsValid();
    }
    const QVector<PdfDevice::FontFile> faces = PdfDevice::FontChain(family_, bold_, italic_);
    const QString face = faces.isEmpty() ? QString() : FamilyOfFaceFile(faces.first().path);
    // -1 leaves Qt's default size, which stays when size_ is not positive.
    m_font = std::make_unique<QFont>(face.isEmpty() ? family_ : face, -1, bold_ ? 75 : 50, italic_);
    if (size_ > 0)
        m_font->setPointSizeF(double(size_));
    m_font->setKerning(false);
    m_font->setHintingPreference(QFont::PreferNoHinting);
    return IsValid();
}

bool QtFont::SetDefaultFont(float size_, bool bold_, bool italic_)
{
    return SetFont(QStringLiteral("Helvetica"), size_, bold_, italic_);
}

} // namespace Report
