#pragma once

#include "ibaseimage.h"

#include <hpdf.h>

#include <QByteArray>
#include <QString>

namespace Report {

struct PdfErrorState;

// An image embedded in a PDF document. The file's signature, not its name, decides between
// PNG and JPEG, so "logo.jpeg" or a PNG saved as ".jpg" load as what they are.
class PdfImage : public IBaseImage
{
public:
    // errors: the document's error record, or none.
    PdfImage(HPDF_Doc document, const QString &path, PdfErrorState *errors = nullptr);

    void *GetNativeImage() const override { return m_image; }
    QPair<double, double> GetImageSize() const override;
    bool IsValid() const override;

    enum class Format { Unknown, Png, Jpeg };
    static Format FormatOf(const QByteArray &data);

private:
    HPDF_Doc m_document;
    HPDF_Image m_image = nullptr;
};

} // namespace Report
