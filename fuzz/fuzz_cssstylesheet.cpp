// Style text from reports and scripts goes straight into the style sheet: any bytes must
// parse without a crash, and the computed style of a small tree must stay answerable.
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "paragraphnode.h"
#include "sectionnode.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    Report::CssStyleSheet sheet;
    sheet.ParseText(text);
    Report::DocumentNode document;
    auto *div = new Report::SectionNode(QStringLiteral("a b"));
    div->SetId(QStringLiteral("d"));
    document.AddChild(div);
    Report::ParagraphNode *paragraph = div->AddParagraph(QStringLiteral("t"), QStringLiteral("x"));
    Report::CssStyle *style = sheet.GetStyle(paragraph);
    for (int id = 0; id < Report::CssStyle::PropertyCount; ++id)
        style->GetProperty(id);
    sheet.FindProperty(paragraph, Report::CssStyle::PropColor);
    Report::CssStyle declarations;
    declarations.ParseDeclarations(text);
    return 0;
}
