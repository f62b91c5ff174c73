#include "pdferror.h"

namespace Report {

QString PdfErrorState::GetErrorText() const
{
    return QStringLiteral("HPDF Error no ") + QString::number(error) + QStringLiteral(", ")
        + QString::number(detail);
}

void HPDF_STDCALL PdfErrorHandler(HPDF_STATUS error, HPDF_STATUS detail, void *userData)
{
    if (error == HPDF_INVALID_JPEG_DATA || error == HPDF_INVALID_PNG_IMAGE
        || error == HPDF_UNSUPPORTED_JPEG_FORMAT)
        return;
    auto *state = static_cast<PdfErrorState *>(userData);
    if (!state || state->HasError() || state->decodingImage || state->loadingFont)
        return;
    state->error = error;
    state->detail = detail;
    // A zero error with a detail would read as no error at all.
    if (state->error == 0)
        state->error = HPDF_STATUS(-1);
}

} // namespace Report
