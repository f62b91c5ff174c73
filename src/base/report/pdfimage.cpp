#include "pdfimage.h"

#include "pdferror.h"

#include <QImage>

namespace Report {

PdfImage::Format PdfImage::FormatOf(const QByteArray &data)
{
    static const char png[] = "\x89PNG\r\n\x1a\n";
    if (data.startsWith(QByteArray::fromRawData(png, 8)))
        return Format::Png;
    if (data.size() >= 3 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xD8
        && uchar(data[2]) == 0xFF)
        return Format::Jpeg;
    return Format::Unknown;
}

PdfImage::PdfImage(HPDF_Doc document, const QString &path, PdfErrorState *errors)
    : m_document(document)
{
    if (!m_document || path.isEmpty())
        return;
    const QByteArray data = ReadImageFile(path);
    const Format format = FormatOf(data);
    if (format == Format::Unknown)
        return;
    // libharu's PNG reader aborts the whole program on a damaged file (libpng errors are
    // not caught there): only data that Qt decodes is handed on.
    if (QImage::fromData(data, format == Format::Png ? "PNG" : "JPEG").isNull())
        return;
    const auto *bytes = reinterpret_cast<const HPDF_BYTE *>(data.constData());
    const bool wasDecoding = errors ? errors->decodingImage : false;
    if (errors)
        errors->decodingImage = true;
    switch (format) {
    case Format::Png:
        m_image = HPDF_LoadPngImageFromMem(m_document, bytes, HPDF_UINT(data.size()));
        break;
    case Format::Jpeg:
        m_image = HPDF_LoadJpegImageFromMem(m_document, bytes, HPDF_UINT(data.size()));
        break;
    case Format::Unknown:
        break;
    }
    if (errors)
        errors->decodingImage = wasDecoding;
    // Undecodable data leaves libharu's error set; clear it so that the run goes on with the
    // placeholder.
    if (!m_image && HPDF_GetError(m_document) != HPDF_OK)
        HPDF_ResetError(m_document);
}

QPair<double, double> PdfImage::GetImageSize() const
{
    if (!m_image)
        return {18, 20};
    const HPDF_Point size = HPDF_Image_GetSize(m_image);
    return {double(size.x), double(size.y)};
}

bool PdfImage::IsValid() const
{
    return m_image && HPDF_Image_GetWidth(m_image) != 0 && HPDF_Image_GetHeight(m_image) != 0;
}

} // namespace Report
