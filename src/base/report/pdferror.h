#pragma once

#include <hpdf.h>

#include <QString>

namespace Report {

// The first libharu error of a PDF document's life. libharu reports errors through a C
// callback; an exception thrown there would cross C frames, so the callback only records
// the error here (reached through libharu's user-data pointer) and returns, and every
// operation that called libharu checks the record afterwards and stops.
struct PdfErrorState
{
    HPDF_STATUS error = 0;
    HPDF_STATUS detail = 0;
    // Set while an image is decoded: whatever libharu finds wrong in image data only makes
    // that image the placeholder.
    bool decodingImage = false;
    // Set while a TrueType face is loaded: a face libharu refuses is only left out of the
    // chain, the file goes on with the next face.
    bool loadingFont = false;

    bool HasError() const { return error != 0 || detail != 0; }
    // "HPDF Error no " + error number + ", " + detail number.
    QString GetErrorText() const;
};

// The handler to give HPDF_New with a PdfErrorState as user data. Invalid PNG and JPEG
// data stays silent: the image loader handles it itself and the run goes on.
void HPDF_STDCALL PdfErrorHandler(HPDF_STATUS error, HPDF_STATUS detail, void *userData);

} // namespace Report
