#include "pdfdevice.h"

#include "pdferror.h"
#include "pdffont.h"
#include "pdfimage.h"

#include <QTextCodec>

#include <algorithm>

namespace Report {

namespace {

struct EncodingInfo
{
    int id;
    const char *codec;
    const char *encoder;
};

// In the order the encodings are tried for a text.
const EncodingInfo kEncodings[] = {
    {1, "Windows-1252", "CP1252"},   {2, "Windows-1251", "CP1251"},
    {3, "ISO 8859-6", "ISO8859-6"},  {4, "ISO 8859-7", "ISO8859-7"},
    {5, "ISO 8859-8", "ISO8859-8"},  {6, "ISO 8859-11", "ISO8859-11"},
    {7, "Windows-1258", "CP1258"},   {8, "GBK", "GBK-EUC-H"},
    {9, "EUC-JP", "EUC-H"},          {10, "EUC-KR", "KSC-EUC-H"},
};

const EncodingInfo &InfoOf(int encoding)
{
    for (const EncodingInfo &info : kEncodings) {
        if (info.id == encoding)
            return info;
    }
    return kEncodings[0];
}

struct Candidate
{
    int id;
    QTextCodec *codec;
};

// Built once per run; a codec this Qt lacks is no candidate.
const std::vector<Candidate> &Candidates()
{
    static const std::vector<Candidate> candidates = [] {
        std::vector<Candidate> list;
        for (const EncodingInfo &info : kEncodings) {
            if (QTextCodec *codec = QTextCodec::codecForName(info.codec))
                list.push_back({info.id, codec});
        }
        return list;
    }();
    return candidates;
}

QTextCodec *CodecOf(int encoding)
{
    for (const Candidate &candidate : Candidates()) {
        if (candidate.id == encoding)
            return candidate.codec;
    }
    return QTextCodec::codecForName("Windows-1252");
}

// Whether the codec writes every character of the text, without replacements.
bool CanEncode(QTextCodec *codec, const QString &text)
{
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    codec->fromUnicode(text.constData(), text.size(), &state);
    return state.invalidChars == 0;
}

float Channel(int value)
{
    return float(value) / 255.0f;
}

} // namespace

PdfDevice::PdfDevice(HPDF_Doc document, int reserved, PdfErrorState *errors)
    : m_document(document), m_errors(errors), m_reserved(reserved)
{
}

PdfDevice::~PdfDevice()
{
    qDeleteAll(m_images);
    m_images.clear();
    m_fonts.clear();
}

bool PdfDevice::HasError() const
{
    return m_errors && m_errors->HasError();
}

bool PdfDevice::HasCodec(int encoding)
{
    const auto &list = Candidates();
    return std::any_of(list.begin(), list.end(),
                       [encoding](const Candidate &c) { return c.id == encoding; });
}

const char *PdfDevice::EncoderName(int encoding)
{
    return InfoOf(encoding).encoder;
}

int PdfDevice::ChooseEncoding(const QString &text, PdfDevice *loader)
{
    if (text.isEmpty())
        return 1;
    const QString normalized = text.normalized(QString::NormalizationForm_C);
    for (const Candidate &candidate : Candidates()) {
        if (!CanEncode(candidate.codec, normalized))
            continue;
        if (loader && candidate.id >= 8)
            loader->LoadResources(candidate.id);
        return candidate.id;
    }
    return 0;
}

QByteArray PdfDevice::TextToBytes(const QString &text, int encoding)
{
    if (text.isEmpty())
        return QByteArray();
    return CodecOf(encoding)->fromUnicode(text.normalized(QString::NormalizationForm_C));
}

bool PdfDevice::AreResourcesLoaded(int encoding) const
{
    switch (encoding) {
    case 8:
        return m_chineseLoaded;
    case 9:
        return m_japaneseLoaded;
    case 10:
        return m_koreanLoaded;
    default:
        return false;
    }
}

void PdfDevice::LoadResources(int encoding)
{
    if (!m_document || HasError())
        return;
    if (encoding == 8 && !m_chineseLoaded) {
        m_chineseLoaded = true;
        HPDF_UseCNSEncodings(m_document);
        HPDF_UseCNSFonts(m_document);
    } else if (encoding == 9 && !m_japaneseLoaded) {
        m_japaneseLoaded = true;
        HPDF_UseJPEncodings(m_document);
        HPDF_UseJPFonts(m_document);
    } else if (encoding == 10 && !m_koreanLoaded) {
        m_koreanLoaded = true;
        HPDF_UseKREncodings(m_document);
        HPDF_UseKRFonts(m_document);
    }
}

PdfFont *PdfDevice::GetEncodedFont(const QString &family, float size, bool bold, bool italic,
                                   int encoding)
{
    for (const auto &font : m_fonts) {
        if (font->MatchesEncoded(family, size, bold, italic, encoding))
            return font.get();
    }
    if (!m_document || HasError())
        return nullptr;
    auto font = std::make_unique<PdfFont>(m_document);
    font->SetFont(family, size, bold, italic);
    font->SetEncoding(encoding);
    if (!font->Load() || HasError())
        return nullptr;
    m_fonts.push_back(std::move(font));
    return m_fonts.back().get();
}

IBaseFont *PdfDevice::GetFont(const QString &family, float size, bool bold, bool italic)
{
    return GetEncodedFont(family, size, bold, italic, 0);
}

IBaseFont *PdfDevice::GetDefaultFont(float size, bool bold, bool italic)
{
    return GetEncodedFont(QString(), size, bold, italic, 0);
}

IBaseImage *PdfDevice::GetImage(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    auto found = m_images.constFind(path);
    if (found != m_images.constEnd())
        return found.value();
    auto *image = new PdfImage(HasError() ? nullptr : m_document, path, m_errors);
    m_images.insert(path, image);
    return image;
}

HPDF_Page PdfDevice::CurrentPage() const
{
    if (!m_document || HasError())
        return nullptr;
    return HPDF_GetCurrentPage(m_document);
}

HPDF_Page PdfDevice::PreparePage(bool force)
{
    HPDF_Page page = CurrentPage();
    if (!page)
        return nullptr;
    const bool prepared =
        std::find(m_preparedPages.begin(), m_preparedPages.end(), page) != m_preparedPages.end();
    if (!prepared) {
        m_preparedPages.push_back(page);
        HPDF_Page_Concat(page, 1, 0, 0, 1, 0, HPDF_Page_GetHeight(page));
    } else if (force) {
        // Move the origin to the new top edge instead of stacking a second translation.
        const HPDF_TransMatrix matrix = HPDF_Page_GetTransMatrix(page);
        HPDF_Page_Concat(page, 1, 0, 0, 1, 0, HPDF_Page_GetHeight(page) - matrix.y);
    }
    return HasError() ? nullptr : page;
}

QPointF PdfDevice::ToPageSpace(HPDF_Page page, const QPointF &point) const
{
    const HPDF_TransMatrix m = HPDF_Page_GetTransMatrix(page);
    const double x = point.x(), y = -point.y();
    return QPointF(m.a * x + m.c * y + m.x, m.b * x + m.d * y + m.y);
}

HPDF_Page PdfDevice::NewPage(double width, double height)
{
    if (!m_document || HasError())
        return nullptr;
    HPDF_Page page = HPDF_AddPage(m_document);
    if (!page || HasError())
        return nullptr;
    HPDF_Page_SetWidth(page, HPDF_REAL(width));
    HPDF_Page_SetHeight(page, HPDF_REAL(height));
    return HasError() ? nullptr : page;
}

void PdfDevice::SetPageSize(double width, double height)
{
    HPDF_Page page = CurrentPage();
    if (!page)
        return;
    HPDF_Page_SetWidth(page, HPDF_REAL(width));
    HPDF_Page_SetHeight(page, HPDF_REAL(height));
    if (!HasError())
        PreparePage(true);
}

void PdfDevice::Finish()
{
    ResolveLinks();
}

void PdfDevice::ResolveLinks()
{
    for (const Link &link : m_links) {
        if (!m_document || HasError())
            break;
        HPDF_Destination destination = m_bookmarks.value(link.target);
        if (!destination)
            continue;
        const HPDF_Rect rect = {link.left, link.bottom, link.right, link.top};
        HPDF_Page_CreateLinkAnnot(link.page, rect, destination);
    }
    m_links.clear();
}

HPDF_Page PdfDevice::PrepareText(IBaseFont *font, const QString &text, PdfFont *&pdfFont,
                                 QByteArray &bytes)
{
    if (!font)
        return nullptr;
    HPDF_Page page = CurrentPage();
    if (!page)
        return nullptr;
    const int encoding = ChooseEncoding(text, this);
    pdfFont = GetEncodedFont(font->GetFamily(), font->GetSize(), font->IsBold(),
                             font->IsItalic(), encoding);
    if (!pdfFont || HasError())
        return nullptr;
    bytes = TextToBytes(text, encoding);
    HPDF_Page_SetFontAndSize(page, static_cast<HPDF_Font>(pdfFont->GetNativeFont()),
                             pdfFont->GetSize());
    return HasError() ? nullptr : page;
}

QPair<double, double> PdfDevice::GetTextSize(IBaseFont *font, const QString &text)
{
    PdfFont *pdfFont = nullptr;
    QByteArray bytes;
    HPDF_Page page = PrepareText(font, text, pdfFont, bytes);
    if (!page)
        return {0, 0};
    const double width = HPDF_Page_TextWidth(page, bytes.constData());
    if (HasError())
        return {0, 0};
    return {width, double(pdfFont->GetSize())};
}

int PdfDevice::GetFittingLength(IBaseFont *font, const QString &text, float width)
{
    PdfFont *pdfFont = nullptr;
    QByteArray bytes;
    HPDF_Page page = PrepareText(font, text, pdfFont, bytes);
    if (!page)
        return text.size();
    const HPDF_UINT fitting =
        HPDF_Page_MeasureText(page, bytes.constData(), width, HPDF_FALSE, nullptr);
    if (HasError() || fitting == 0)
        return text.size();
    const HPDF_TextWidth measured =
        HPDF_Font_TextWidth(static_cast<HPDF_Font>(pdfFont->GetNativeFont()),
                            reinterpret_cast<const HPDF_BYTE *>(bytes.constData()), fitting);
    return HasError() ? text.size() : int(measured.numchars);
}

float PdfDevice::GetLeading(IBaseFont *font)
{
    if (!font || !font->GetNativeFont() || HasError())
        return 0;
    const HPDF_Box box = HPDF_Font_GetBBox(static_cast<HPDF_Font>(font->GetNativeFont()));
    const float size = font->GetSize();
    return size + size * (box.top + box.bottom) / 1000.0f;
}

float PdfDevice::GetAscent(IBaseFont *font)
{
    if (!font || !font->GetNativeFont() || HasError())
        return 0;
    return float(HPDF_Font_GetAscent(static_cast<HPDF_Font>(font->GetNativeFont())))
        * font->GetSize() / 1000.0f;
}

void PdfDevice::DrawText(const QString &text, const QPointF &topLeft, IBaseFont *font,
                         QColor color, int)
{
    if (!PreparePage())
        return;
    PdfFont *pdfFont = nullptr;
    QByteArray bytes;
    HPDF_Page page = PrepareText(font, text, pdfFont, bytes);
    if (!page)
        return;
    HPDF_Page_SetRGBFill(page, Channel(color.red()), Channel(color.green()),
                         Channel(color.blue()));
    HPDF_Page_BeginText(page);
    HPDF_Page_TextOut(page, HPDF_REAL(topLeft.x()),
                      HPDF_REAL(-(topLeft.y() + GetAscent(pdfFont))), bytes.constData());
    HPDF_Page_EndText(page);
}

void PdfDevice::DrawLine(QColor color, float width, int style, const QPointF &from,
                         const QPointF &to)
{
    HPDF_Page page = PreparePage();
    if (!page)
        return;
    HPDF_Page_SetRGBStroke(page, Channel(color.red()), Channel(color.green()),
                           Channel(color.blue()));
    HPDF_Page_SetLineWidth(page, width);
    HPDF_Page_SetLineCap(page, HPDF_ROUND_END);
    static const HPDF_UINT16 dashed[] = {3};
    static const HPDF_UINT16 dotted[] = {1};
    if (style == 1)
        HPDF_Page_SetDash(page, dashed, 1, 0);
    else if (style == 2)
        HPDF_Page_SetDash(page, dotted, 1, 0);
    else
        HPDF_Page_SetDash(page, nullptr, 0, 0);
    HPDF_Page_MoveTo(page, HPDF_REAL(from.x()), HPDF_REAL(-from.y()));
    HPDF_Page_LineTo(page, HPDF_REAL(to.x()), HPDF_REAL(-to.y()));
    HPDF_Page_Stroke(page);
}

void PdfDevice::FillRect(QColor color, const QRectF &rect)
{
    if (!IsPaintedColor(color))
        return;
    HPDF_Page page = PreparePage();
    if (!page)
        return;
    HPDF_Page_SetRGBFill(page, Channel(color.red()), Channel(color.green()),
                         Channel(color.blue()));
    HPDF_Page_Rectangle(page, HPDF_REAL(rect.x()), HPDF_REAL(-rect.y() - rect.height()),
                        HPDF_REAL(rect.width()), HPDF_REAL(rect.height()));
    HPDF_Page_Fill(page);
}

void PdfDevice::DrawImage(IBaseImage *image, const QRectF &rect)
{
    if (!image || !image->IsValid()) {
        DrawMissingImage(*this, rect);
        return;
    }
    HPDF_Page page = PreparePage();
    if (!page)
        return;
    HPDF_Page_DrawImage(page, static_cast<HPDF_Image>(image->GetNativeImage()),
                        HPDF_REAL(rect.x()), HPDF_REAL(-rect.y() - rect.height()),
                        HPDF_REAL(rect.width()), HPDF_REAL(rect.height()));
}

void PdfDevice::Transform(float a, float b, float c, float d, float dx, float dy)
{
    HPDF_Page page = PreparePage();
    if (page)
        HPDF_Page_Concat(page, a, -b, -c, d, dx, -dy);
}

void PdfDevice::Save()
{
    HPDF_Page page = PreparePage();
    if (page)
        HPDF_Page_GSave(page);
}

void PdfDevice::Restore()
{
    HPDF_Page page = CurrentPage();
    if (page)
        HPDF_Page_GRestore(page);
}

void PdfDevice::ClipRect(const QRectF &rect)
{
    HPDF_Page page = PreparePage();
    if (!page)
        return;
    HPDF_Page_Rectangle(page, HPDF_REAL(rect.x()), HPDF_REAL(-rect.y() - rect.height()),
                        HPDF_REAL(rect.width()), HPDF_REAL(rect.height()));
    HPDF_Page_Clip(page);
    HPDF_Page_EndPath(page);
}

void PdfDevice::AddBookmark(const QString &name, const QPointF &point)
{
    HPDF_Page page = PreparePage();
    if (!page || m_bookmarks.contains(name))
        return;
    HPDF_Destination destination = HPDF_Page_CreateDestination(page);
    if (!destination || HasError())
        return;
    HPDF_Destination_SetFitH(destination, HPDF_REAL(ToPageSpace(page, point).y() + 30));
    if (!HasError())
        m_bookmarks.insert(name, destination);
}

void PdfDevice::AddLink(const QString &target, const QRectF &rect)
{
    HPDF_Page page = PreparePage();
    if (!page)
        return;
    const QPointF first = ToPageSpace(page, rect.topLeft());
    const QPointF second = ToPageSpace(page, rect.bottomRight());
    m_links.push_back({target, page, float(first.x()), float(second.y()), float(second.x()),
                       float(first.y())});
}

void PdfDevice::AddUrlLink(const QString &url, const QRectF &rect)
{
    HPDF_Page page = PreparePage();
    if (!page)
        return;
    const QPointF first = ToPageSpace(page, rect.topLeft());
    const QPointF second = ToPageSpace(page, rect.bottomRight());
    const HPDF_Rect area = {float(first.x()), float(second.y()), float(second.x()),
                            float(first.y())};
    HPDF_Annotation annotation =
        HPDF_Page_CreateURILinkAnnot(page, area, url.toUtf8().constData());
    if (annotation && !HasError())
        HPDF_LinkAnnot_SetBorderStyle(annotation, 0, 0, 0);
}

} // namespace Report
